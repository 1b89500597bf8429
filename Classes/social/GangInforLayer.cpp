/*
 * Shows the player's guild and lets a permitted member edit its declaration, leave, or open an
 * activity. init() builds the nodes with empty values, onEnter() asks for (120, 2), and the first
 * answer is merged into the store's guild records, from which update() fills the labels and the
 * field. declaration_ holds the text being edited: the text field callbacks change it first and
 * then copy it to the field, and saving sends it. Button taps arrive in menuCallBack(), which
 * tells them apart by tag.
 */
#include "social/GangInforLayer.h"

#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GangRecords.h"
#include "script/LuaHelper.h"
#include "script/ScriptConstants.h"
#include "social/GangChange.h"
#include "social/GangListLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"

#include <string>

namespace {

// The page inside its bottom panel (1020 x 560). The window's left tab strip reaches 460 points left
// of the centre: every text starts right of it. Two columns stand side by side in the upper part, the
// guild's values on the left (from 460 to 40 left of the centre) and the activity panel on the right
// (from 20 left to 500 right, four circles 140 apart in a row); the declaration's 550-point field is
// wider than the left column and lies below both, beside the save and leave buttons.
constexpr float kLeftX = -250.f;
constexpr float kRightX = 240.f;
constexpr float kColumnsY = 105.f;
constexpr float kCaptionX = -440.f;
constexpr float kValueX = -300.f;
// Row i lies at 240 - 45 * i, so the six rows stand at 240, 195, 150, 105, 60 and 15.
constexpr float kFirstRowY = 240.f;
constexpr float kRowStep = 45.f;
const engine::Point kDeclarationTitleAt(-175.f, -100.f);
const engine::Point kDeclarationAt(-175.f, -190.f);
const engine::Point kSaveAt(135.f, -190.f);
const engine::Point kLeaveAt(380.f, -190.f);
constexpr float kCircleStep = 140.f;
constexpr float kCircleTopY = 150.f;
constexpr float kActivityTitleY = 240.f;
const engine::Color3 kCaption(250, 200, 60);

// The six activities of the panel, in slot order.
struct Activity {
    const char* icon;
    int tag;
};
// The position in this table is the slot on the panel, while the tag decides what a tap opens. The
// tags have a gap, so a tag can't be worked out from its slot: slot 5 carries tag 206.
constexpr Activity kActivities[] = {
    {"funcbtn_9000.png", GangInforLayer::kDonateTag},   {"funcbtn_7700.png", GangInforLayer::kAdventureTag},
    {"funcbtn_9900.png", GangInforLayer::kManyHeroesTag}, {"gang_infor_btn_xiulian.png", GangInforLayer::kXiulianTag},
    {"funcbtn_4120.png", GangInforLayer::kTasksTag},    {"funcbtn_9700.png", GangInforLayer::kBeastTag},
};
// Two more circles than activities: slots 6 and 7 are drawn locked. A seventh entry in kActivities
// would take over slot 6 with no change to the layout.
constexpr int kCircles = 8;

// The window each activity opens over the guild window (cultivation is a part, the beast a script).
int windowOf(int tag) {
    switch (tag) {
    case GangInforLayer::kDonateTag:
        return 9000;
    case GangInforLayer::kAdventureTag:
        return 7700;
    case GangInforLayer::kManyHeroesTag:
        return 9900;
    case GangInforLayer::kTasksTag:
        return 4120;
    // Zero stands for "no window", and openActivity() then does nothing. The cultivation and beast
    // tags are handled there before this function is asked.
    default:
        return 0;
    }
}

GangObject* guild() {
    return screenkit::store()->gangObject;
}
GangMemberObject* membership() {
    return screenkit::store()->mainGangObject;
}

// The duty is read from the player's own membership record at each call, so a changed duty takes
// effect on the buttons at the next update().
bool hasPermission(int permission) {
    return GameHelper::sharedGameHelper()->gangPermissionBool(membership()->duty, permission);
}

// Removes the last characters that hold at least `bytes` bytes, never a part of a character.
void deleteBack(std::string& text, int bytes) {
    // The first byte to drop. A count that is not positive or that reaches the text's size gives
    // 0, which empties the text.
    std::size_t cut = bytes > 0 && std::size_t(bytes) < text.size() ? text.size() - std::size_t(bytes) : 0;
    // In UTF-8 a continuation byte has the form 10xxxxxx, so the cut moves back to the lead byte
    // of its character. With two 3-byte characters and bytes = 1 the cut goes 5, 4, 3, and the
    // whole second character is removed.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.erase(cut);
}

} // namespace

GangInforLayer* GangInforLayer::create() {
    return screenkit::create<GangInforLayer>();
}

GangInforLayer::~GangInforLayer() = default;

bool GangInforLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Both sheets are loaded before OnUIDeal(), which builds sprites and buttons from frames by
    // name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("gang");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("gang_infor");
    setPosition(screenkit::visibleCentre());
    declaration_.clear();
    firstReplySeen_ = false;
    // OnUIDeal() returns nothing, so a null field_ is how init() learns that building stopped
    // halfway. Later code such as update() and saveDeclaration() relies on field_ being set.
    OnUIDeal();
    if (!field_)
        return false;
    replies_.on(120, 2, this, &GangInforLayer::onGuildInfo);
    replies_.on(120, 20, this, &GangInforLayer::onDeclarationSaved)
        .whenRefused("GangInforLayer: the declaration was refused");
    replies_.on(120, 4, this, &GangInforLayer::onLeft).whenRefused("GangInforLayer: leaving the guild was refused");
    replies_.on(120, 47, this, &GangInforLayer::onLeaderRewardTaken)
        .whenRefused("GangInforLayer: taking the leader reward was refused");
    return true;
}

void GangInforLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -2);
    screenkit::sprite(this, "gang_infor_left_bg.png", {kLeftX, kColumnsY}, -1);
    screenkit::sprite(this, "gang_infor_right_bg.png", {kRightX, kColumnsY}, -1);
    helper->addHelpButton(this, kHelpId, {kRightX + 225.f, kActivityTitleY}, kButtonPriority, 1);
    helper->addTextSpriteBannerTitle(this, "帮,会,宣,言", kDeclarationTitleAt, 1.f, 0, 1);
    helper->addTextSpriteBannerTitle(this, "帮,会,玩,法", {kRightX, kActivityTitleY}, 1.f, 0, 1);

    // Caption i, the value label tagged i and entry i of the array in update() belong together, so
    // a row has to be added or moved in all of them. The key numbers skip 6 and can't serve as the
    // index.
    const char* captions[] = {"GangInfo_1", "GangInfo_2", "GangInfo_3", "GangInfo_4", "GangInfo_5", "GangInfo_7"};
    // The value labels get a parent of their own, so their small tags 0 to 5 are looked up apart
    // from the page's other children.
    engine::Node* values = engine::Node::create();
    addChild(values, 1, kValuesTag);
    screenkit::LabelStyle caption;
    caption.colour = kCaption;
    caption.anchor = screenkit::kLeft;
    screenkit::LabelStyle value;
    value.anchor = screenkit::kLeft;
    for (int i = 0; i < 6; ++i) {
        const float y = kFirstRowY - kRowStep * float(i);
        screenkit::label(this, texts::get(captions[i]), {kCaptionX, y}, caption);
        if (engine::Node* label = screenkit::label(values, "", {kValueX, y}, value))
            label->setTag(i);
    }

    const auto handler = GameHelper::menuHandler(&GangInforLayer::menuCallBack);
    // The tag is passed twice because update() searches twice, first for the menu on the page and
    // then for the button inside that menu.
    helper->AddSpriteFrameMenu("gang_infor_xuanyan.png", "gang_infor_xuanyan.png", kButtonPriority, this, this,
                               handler, kDeclarationAt, kDeclarationTag, kDeclarationTag, 1);
    field_ = engine::TextField::create(texts::get("GangInfo_8"), {550.f, 100.f}, engine::TextAlignment::Left,
                                       screenkit::kDefaultFont, 24.f);
    if (!field_)
        return;
    // From here on typing and deleting go through this page's callbacks, which keep declaration_
    // and the field equal.
    field_->setDelegate(this);
    field_->setPosition(kDeclarationAt);
    addChild(field_, 2);
    helper->AddSpriteFrameMenu("btn_icon_ok.png", "btn_icon_ok.png", kButtonPriority, this, this, handler, kSaveAt,
                               kSaveTag, kSaveTag, 3);
    // Hidden until update() has checked the permission, so the button doesn't show before the
    // guild data has arrived.
    if (engine::Node* save = childByTag(kSaveTag))
        save->setVisible(false);
    screenkit::textButton(this, texts::get("GangInfo_9"), kLeaveAt, kLeaveTag, this, &GangInforLayer::menuCallBack,
                          kButtonPriority);
    buildActivityPanel();
}

void GangInforLayer::buildActivityPanel() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&GangInforLayer::menuCallBack);
    for (int slot = 0; slot < kCircles; ++slot) {
        // Four circles to a row, centred on kRightX; the -1.5 puts two on each side. Slot 0 lies
        // at (30, 150), slot 3 at (450, 150), and slot 5 at (240 + 140 * (1 - 1.5), 150 - 140) =
        // (170, 10).
        const engine::Point at(kRightX + kCircleStep * (float(slot % 4) - 1.5f),
                               kCircleTopY - kCircleStep * float(slot / 4));
        if (slot >= int(std::size(kActivities))) {
            screenkit::sprite(this, "gang_infor_circle_n.png", at, 1);
            screenkit::sprite(this, "gang_infor_circle_lock.png", at, 2);
            continue;
        }
        const Activity& activity = kActivities[slot];
        helper->AddSpriteFrameMenu("gang_infor_circle_n.png", "gang_infor_circle_s.png", kButtonPriority, this, this,
                                   handler, at, activity.tag, 0, 1);
        screenkit::sprite(this, activity.icon, at, 2);
    }
}

void GangInforLayer::onEnter() {
    engine::Layer::onEnter();
    // Entered before the request is sent, so the page is ready for the answer by the time it
    // comes.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 2, Loading::Long);
}

void GangInforLayer::onExit() {
    replies_.exit();
    // The keyboard is let go here because the field reports to this page, which is leaving the
    // scene.
    if (field_)
        field_->detachFromInputMethod();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("gang");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("gang_infor");
    engine::Layer::onExit();
}

void GangInforLayer::update() {
    const GangObject* own = guild();
    const GangMemberObject* member = membership();
    // Without the permission the declaration button stays visible but disabled, while the save
    // button disappears. Both are set before the row lookup, so the permission applies even if the
    // rest of the update is skipped.
    const bool mayEdit = hasPermission(scriptconstants::kPermission_Xuanyan);
    if (engine::Node* menu = childByTag(kDeclarationTag))
        if (auto* button = dynamic_cast<engine::MenuItem*>(menu->childByTag(kDeclarationTag)))
            button->setEnabled(mayEdit);
    if (engine::Node* save = childByTag(kSaveTag))
        save->setVisible(mayEdit);

    // A level without a row ends the update here: the labels, declaration_ and the field keep what
    // they had.
    XDataDictionary* row = gangrecords::baseRow(own->level);
    if (!row) {
        engine::log("GangInforLayer: no base row for guild level %d", own->level);
        return;
    }
    // In caption order. Pairs are joined with a slash: 12 members and a 30 in cell "c" show as
    // "12/30", and the last entry sets the role's contribution against the member's total.
    const std::string shown[] = {
        own->name,
        own->leader,
        std::to_string(own->level),
        std::to_string(own->memberCount) + "/" + std::to_string(design::cellInt(row, "c")),
        std::to_string(own->riches),
        std::to_string(screenkit::role()->familyContribute) + "/" + std::to_string(member->totalContribute),
    };
    if (engine::Node* values = childByTag(kValuesTag))
        for (int i = 0; i < 6; ++i)
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(values->childByTag(i)))
                label->setString(shown[i]);
    // Text that was typed but not saved is replaced here by the stored message.
    declaration_ = own->message;
    field_->setString(declaration_);
}

void GangInforLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kDeclarationTag:
        field_->attachToInputMethod();
        break;
    case kSaveTag:
        saveDeclaration();
        break;
    case kLeaveTag:
        askToLeave();
        break;
    // The activity buttons share this handler, so a tag not named above is passed on, and
    // openActivity() drops the ones it doesn't know.
    default:
        openActivity(sender->tag());
        break;
    }
}

void GangInforLayer::saveDeclaration() {
    // The length is checked at saving, not while typing. The result of getGangCalcChar() is used
    // as a size in bytes, and the field is rewritten so that the player sees exactly the text that
    // is sent.
    if (gangCalcCharCount(declaration_.c_str()) > kDeclarationChars) {
        declaration_.resize(std::size_t(getGangCalcChar(declaration_.c_str(), kDeclarationChars + 2)));
        field_->setString(declaration_);
    }
    game::GFamily::Msg_120_20 request;
    request.set_message(declaration_);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 20, request, Loading::Quick);
}

void GangInforLayer::askToLeave() {
    // An empty name is taken as "no guild to leave", and no dialog opens.
    const std::string name = guild()->name;
    if (name.empty())
        return;
    // The permission to dismiss the guild changes the wording of the question but not what
    // follows: both cases end in yesNoDialogClicked() with the same request.
    const char* key = hasPermission(scriptconstants::kPermission_DismissGang) ? "GangInfo_12" : "GangInfo_13";
    // The name is chosen by players, so it is escaped to keep its characters from being read as
    // rich text markup.
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::format(key, {RichTextHelper::escapeText(name)}), this,
                                                         YesNoDialog::action(&GangInforLayer::yesNoDialogClicked));
    if (dialog)
        SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
}

void GangInforLayer::yesNoDialogClicked(engine::Node*) {
    game::GFamily::Msg_120_4 request;
    // The id comes from the role, not from the guild record that supplied the name in the
    // question.
    request.set_familyid(screenkit::role()->gangId);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 4, request, Loading::Quick);
}

void GangInforLayer::openActivity(int tag) {
    WindowRegistry& registry = WindowRegistry::shared();
    engine::Node* window = nullptr;
    // There are three ways to open an activity: the beast through a script, which does its own
    // opening, cultivation as a registered part, and the others as a window by number. The last
    // two share the opening call at the end, which is skipped when the registry gives null.
    if (tag == kBeastTag) {
        LuaHelper::sharedLuaHelper()->callLuaFunction(kBeastFunction, "");
        return;
    }
    if (tag == kXiulianTag)
        window = registry.createPart(WindowRegistry::kGangXiulianPart, nullptr, 0);
    else if (const int id = windowOf(tag))
        window = registry.createWindow(id);
    else
        return;
    if (window)
        SceneManager::sharedSceneManager()->openFuncFullScreenLayer(window);
}

void GangInforLayer::onGuildInfo(const game::GFamily::Msg_120_2_& reply) {
    // Other guild screens ask for (120, 2) too; this page takes only the first answer.
    if (firstReplySeen_)
        return;
    // The merge has to come first, because update() reads the store and not the reply.
    gangrecords::mergeGuildInfo(reply);
    update();
    firstReplySeen_ = true;
}

void GangInforLayer::onLeft(const ResponseData&) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The name is copied and the tip shown before gangchange::left(), so the message doesn't
    // depend on what that call does to the guild record. Once the layers are being closed, only
    // locals are used, since this page may be gone by then.
    const std::string name = guild()->name;
    if (!name.empty())
        scenes->showQuickTip(texts::format("GangInfo_10", {RichTextHelper::escapeText(name)}));
    gangchange::left();
    scenes->removeFuncLayer();
    scenes->closeFullScreenLayer();
    if (GangListLayer* list = GangListLayer::create())
        scenes->openFullScreenLayer(list, 0);
}

void GangInforLayer::onDeclarationSaved(const ResponseData&) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangInfo_11"));
}

void GangInforLayer::onLeaderRewardTaken(const ResponseData&) {
    // The record is cleared before the redraw, which reads it from the store.
    gangrecords::clearLeaderReward();
    update();
}

bool GangInforLayer::onTextFieldInsertText(engine::TextField* field, const char* text, int length) {
    // A null text or a length of zero or less becomes an empty string, which leaves the
    // declaration as it was.
    const std::string typed = text && length > 0 ? std::string(text, std::size_t(length)) : std::string();
    // A newline arriving alone means "done" and closes the keyboard. One inside a longer piece,
    // such as "a\nb", is kept as text.
    if (typed == "\n") {
        field->detachFromInputMethod();
        return true;
    }
    declaration_ += typed;
    field->setString(declaration_);
    return true;
}

bool GangInforLayer::onTextFieldDeleteBackward(engine::TextField* field, const char*, int length) {
    deleteBack(declaration_, length);
    field->setString(declaration_);
    // keyboardDidShow() blanks the placeholder, so it has to be put back once the text is empty.
    if (declaration_.empty())
        field->setPlaceHolder(texts::get("GangInfo_8"));
    return true;
}

void GangInforLayer::keyboardWillShow(engine::KeyboardInfo&) {}

void GangInforLayer::keyboardDidShow(engine::KeyboardInfo&) {
    // The keyboard may have been raised for another input, so the field is left alone unless it is
    // the one attached.
    if (!field_ || !field_->isAttachedWithInputMethod())
        return;
    field_->setPlaceHolder("");
    field_->setColor(engine::Color3(255, 255, 255));
}

void GangInforLayer::keyboardWillHide(engine::KeyboardInfo&) {}

void GangInforLayer::keyboardDidHide(engine::KeyboardInfo&) {}
