/*
 * Builds the role creation scene and answers its buttons, with selectedSlot_ as the state the rest
 * hangs on. init picks the front slot at random and gives every slot a node placed by its distance
 * from the front; playRoleAction changes the slot and moves those nodes. The job texts, the sex of
 * a random name and the sex and job in the request are all derived from the same slot. yesClicked
 * checks the name before it sends (10, 1), and onCreated handles the reply. Reply handling and the
 * kit's delegate role start when the enter transition ends and stop in onExit.
 */
#include "world/CreateRoleSceneNew.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/AndroidSDKHelper.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XLoadingBox.h"
#include "ui/YesNoDialog.h"
#include "world/LoginScene.h"

#include "account.pb.h"

#include <chrono>
#include <cstdio>

namespace {

// One place on the carousel. The position is relative to the centre of the visible area, z decides
// which figure covers which, and figureOffset is added to the figure's position inside its node.
struct CarouselPlace {
    engine::Point position;
    float scale;
    uint8_t opacity;
    int z;
    engine::Point figureOffset;
};

// Indexed by carouselPosition: 0 is the front, 1 and 2 lie on the right going back, 3 is the rear,
// and 4 and 5 come forward again on the left. init puts the side tap buttons at entries 1 and 5,
// so the order of the rows matters beyond the drawing.
const CarouselPlace kPlaces[CreateRoleSceneNew::kSlotCount] = {
    {{0.f, -110.f}, 1.00f, 255, 4, {0.f, 0.f}},    {{420.f, -20.f}, 0.67f, 204, 3, {0.f, 0.f}},
    {{230.f, 100.f}, 0.50f, 127, 2, {-10.f, 0.f}}, {{0.f, 130.f}, 0.45f, 76, 1, {0.f, 0.f}},
    {{-230.f, 100.f}, 0.50f, 127, 2, {0.f, 0.f}},  {{-420.f, -20.f}, 0.67f, 204, 3, {-20.f, 0.f}},
};

// onExit unloads the last two; "ui_loading" stays loaded when the scene goes.
const char* const kAtlases[] = {"ui_loading", "new_createrole_bg2", "new_createrole_res"};

// The format must hold exactly one integer conversion: "nCreateroleRes_role%d.png" with 3 gives
// "nCreateroleRes_role3.png". A result longer than 63 characters would be cut, not overflow the
// buffer.
std::string frameName(const char* format, int value) {
    char name[64];
    std::snprintf(name, sizeof(name), format, value);
    return name;
}

// The length in bytes of the UTF-8 sequence at `i` and its code point; 0 when it is ill-formed.
size_t utf8Sequence(const std::string& text, size_t i, uint32_t& codePoint) {
    // The caller must pass an index inside the text. codePoint has a meaning only when the
    // returned length is not 0.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // The leads 0xC0 and 0xC1 are left out because they could only spell code points below
        // 0x80, which take one byte. minimum applies the same rule to the longer forms after
        // decoding.
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte in lead position, 0xC0, 0xC1 or a byte above 0xF4 cannot start a
        // sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is ill-formed; testing it here keeps the loop
    // below inside the string.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits. For E4 BD A0 the lead leaves 0x4, the next byte
        // makes it 0x13D and the last one 0x4F60.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, values past the end of Unicode and the surrogate range. E0 80 80,
    // for example, decodes to 0, which is below the minimum of 0x800 for three bytes.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Splits a cell such as "x;y;;z" into x, y and z. A missing row or cell gives an empty list, which
// randomName takes as nothing to draw from.
std::vector<std::string> namePieces(XDataDictionary* row, const char* column) {
    std::vector<std::string> pieces;
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    if (!cell)
        return pieces;
    // The pieces are string views, so the cell's text is held in a local for the whole loop and
    // each piece is copied into a string of its own.
    const std::string text = cell->getString();
    using Split = StringSplitHelper;
    for (std::string_view piece : Split::pieces(text, ";", Split::EmptyPieces::Skip))
        pieces.emplace_back(piece);
    return pieces;
}

} // namespace

CreateRoleSceneNew* CreateRoleSceneNew::create() {
    return engine::createAutoreleased<CreateRoleSceneNew>();
}

std::mt19937& CreateRoleSceneNew::generator() {
    // A function-local static is built on the first call, so the clock is read once and later
    // calls continue the same sequence.
    static std::mt19937 instance(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return instance;
}

// Walks the name one UTF-8 sequence at a time and counts code points, not bytes: five Chinese
// characters take 15 bytes and still pass a limit of 5. The limit is compared after the walk, so a
// name that is both too long and badly formed comes back as Refused.
CreateRoleSceneNew::NameCheck CreateRoleSceneNew::checkName(const std::string& name, int limit) {
    if (name.empty())
        return NameCheck::Empty;
    int characters = 0;
    for (size_t i = 0; i < name.size();) {
        uint32_t codePoint = 0;
        const size_t length = utf8Sequence(name, i, codePoint);
        if (length == 0)
            return NameCheck::Refused;
        if (codePoint < 0x80) {
            const unsigned char c = static_cast<unsigned char>(codePoint);
            // ASCII: letters and digits only (the C locale's classes).
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return NameCheck::Refused;
        } else if (codePoint <= 0x9F) {
            return NameCheck::Refused; // C1 control characters
        }
        ++characters;
        // A well-formed sequence is at least one byte long, so the loop always moves forward and
        // ends exactly at the end of the name.
        i += length;
    }
    return characters > limit ? NameCheck::TooLong : NameCheck::Accepted;
}

CreateRoleSceneNew::~CreateRoleSceneNew() {
    // Clears the delegate just when it is still this scene, since another scene may have taken the
    // role by now. onExit does the same; this covers a scene destroyed without it.
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
}

bool CreateRoleSceneNew::init() {
    if (!engine::Scene::init())
        return false;
    // The handler is registered here but starts to work with replies_.enter(), once the transition
    // is over.
    replies_.on(10, 1, this, &CreateRoleSceneNew::onCreated).whenRefused("CreateRoleSceneNew: role creation refused");
    // The atlases must be loaded before the first frameSprite call below, which looks its frames
    // up by name.
    for (const char* atlas : kAtlases)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(atlas);
    for (const CarouselPlace& place : kPlaces) {
        slotPositions_.push_back(place.position);
        roleOffsets_.push_back(place.figureOffset);
    }
    // The draw gives 0 to 5, and the added 1 makes it a slot number from 1 to 6.
    selectedSlot_ = 1 + static_cast<int>(std::uniform_int_distribution<int>(0, kSlotCount - 1)(generator()));
    readNameLists();

    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float cx = origin.x + visible.width / 2.f, cy = origin.y + visible.height / 2.f, bottom = origin.y;
    const engine::Point centre(cx, cy);

    if (engine::Sprite* background = screenkit::frameSprite("nCreaterole_bg.png")) {
        background->setPosition(centre);
        addChild(background, 0);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // With slot 3 in front, slot 3 gets place 0, slot 4 place 1 on the right and slot 2 place
        // (2 - 3 + 6) % 6 = 5 on the left.
        const CarouselPlace& place = kPlaces[carouselPosition(slot, selectedSlot_)];
        engine::Node* node = engine::Node::create();
        // A missing picture leaves out just that sprite. The node is still made and stored, so the
        // link between slot number and index in roleNodes_ holds.
        if (engine::Sprite* platformSprite = screenkit::frameSprite("nCreateroleRes_platform.png")) {
            platformSprite->setPosition(0.f, -70.f);
            platformSprite->setOpacity(place.opacity);
            node->addChild(platformSprite, 0, kPlatformTag);
        }
        if (engine::Sprite* figure = screenkit::frameSprite(frameName("nCreateroleRes_role%d.png", slot))) {
            figure->setPosition(place.figureOffset.x, 200.f + place.figureOffset.y);
            figure->setOpacity(place.opacity);
            node->addChild(figure, 0, kFigureTag);
        }
        node->setPosition(centre + place.position);
        node->setScale(place.scale);
        addChild(node, place.z);
        // Stored in slot order, so slot n is at index n - 1, which roleNode relies on. The list
        // holds its own reference to the node.
        roleNodes_.emplace_back(node);
    }

    GameHelper* helper = GameHelper::sharedGameHelper();
    const GameHelper::MenuHandler clicked = GameHelper::menuHandler(&CreateRoleSceneNew::menuClicked);
    // The tag is what menuClicked switches on, so two buttons with the same tag act alike. The
    // lambda captures locals of init by reference and must not outlive it.
    auto button = [&](const char* normal, const char* selected, const engine::Point& at, int tag) {
        helper->AddSpriteFrameMenu(normal, selected, kButtonPriority, this, this, clicked, at, tag, tag, 5);
    };
    button("nCreateroleRes_BtnL_n.png", "nCreateroleRes_BtnL_s.png", engine::Point(cx - 280.f, cy - 150.f),
           kLeftArrowTag);
    button("nCreateroleRes_BtnR_n.png", "nCreateroleRes_BtnR_s.png", engine::Point(cx + 280.f, cy - 150.f),
           kRightArrowTag);
    // These tap areas lie over the left and right neighbours of the front figure, 130 above their
    // places. They stay put while the figures turn, so a tap always brings forward whichever
    // figure stands there.
    button("nCreateroleRes_Btn.png", nullptr, centre + slotPositions_[5] + engine::Point(0.f, 130.f), kLeftFigureTag);
    button("nCreateroleRes_Btn.png", nullptr, centre + slotPositions_[1] + engine::Point(0.f, 130.f), kRightFigureTag);
    // Made with the picture of job 1 just to have a sprite to work on; showJobTexts below swaps in
    // the front slot's job. Without this sprite there would be nothing for it to change.
    if (engine::Sprite* title = screenkit::frameSprite(frameName("nCreateroleRes_Text_%d.png", 1))) {
        title->setPosition(cx - 150.f, cy + 230.f);
        addChild(title, 5, kJobTitleTag);
    }
    if (engine::Sprite* text = screenkit::frameSprite(frameName("nCreateroleRes_Desc_%d.png", 1))) {
        text->setPosition(cx + 200.f, cy - 10.f);
        addChild(text, 5, kJobDescriptionTag);
    }
    showJobTexts();
    if (engine::Sprite* banner = screenkit::frameSprite("nCreateroleRes_banner.png")) {
        banner->setAnchorPoint(engine::Point(0.5f, 1.f));
        banner->setPosition(cx, bottom + 105.f);
        addChild(banner, 0);
    }
    // The input background carries the random name tag too, so a tap that reaches it draws a new
    // name.
    button("nCreateroleRes_InputBg.png", nullptr, engine::Point(cx + 30.f, bottom + 140.f), kRandomNameTag);
    button("nCreateroleRes_random_n.png", "nCreateroleRes_random_s.png", engine::Point(cx + 120.f, bottom + 140.f),
           kRandomNameTag);

    // The name field: a tap on it opens the keyboard (its menu is asked before the buttons).
    nameLimit_ = helper->isYinni() ? kYinniNameLimit : kNameLimit;
    // The field starts empty; the first random name arrives when the enter transition has
    // finished.
    nameField_ = engine::TextField::create("", engine::Size(200.f, 40.f), engine::TextAlignment::Center,
                                           screenkit::kDefaultFont, 30);
    // Makes the scene decide in onTextFieldInsertText whether typed text gets into the field.
    nameField_->setDelegate(this);
    engine::TextField* field = nameField_;
    engine::LabelMenuItem* fieldItem =
        engine::LabelMenuItem::create(nameField_, [field](engine::MenuItem*) { field->attachToInputMethod(); });
    fieldItem->setPosition(cx, bottom + 140.f);
    engine::Menu* fieldMenu = engine::Menu::create({fieldItem});
    fieldMenu->setPosition(engine::Point(0.f, 0.f));
    fieldMenu->setTouchPriority(0);
    addChild(fieldMenu, 5);

    button("nCreateroleRes_Start_n.png", "nCreateroleRes_Start_s.png", engine::Point(cx, bottom + 45.f), kStartTag);
    button("nCreateroleRes_R_n.png", "nCreateroleRes_R_s.png", engine::Point(cx - 471.f, bottom + 35.f), kBackTag);

    SocketHelper::sharedSocketHelper()->sendMessage(10, 4);
    return true;
}

void CreateRoleSceneNew::readNameLists() {
    XDataArray* table = design::config()->randomNameArray;
    for (int sex = 0; sex < 2; ++sex) {
        // Row 0 serves sex 1 and row 1 sex 2, the same index randomName uses. A missing table, a
        // short one or a row of another type becomes null and ends in empty lists.
        XDataDictionary* row =
            table && sex < table->count() ? dynamic_cast<XDataDictionary*>(table->objectAtIndex(sex)) : nullptr;
        firstNames_[sex] = namePieces(row, "a");
        secondNames_[sex] = namePieces(row, "b");
    }
}

// Slots count from 1. A number outside the built nodes gives null instead of reading past the
// list.
engine::Node* CreateRoleSceneNew::roleNode(int slot) const {
    if (slot < 1 || slot > static_cast<int>(roleNodes_.size()))
        return nullptr;
    return roleNodes_[static_cast<size_t>(slot - 1)].get();
}

void CreateRoleSceneNew::showJobTexts() {
    // Two neighbouring slots share a job: slots 3 and 4 give (3 + 1) / 2 = 2 and (4 + 1) / 2 = 2.
    // Turning between them leaves the title and description as they were.
    const int job = jobOfSlot(selectedSlot_);
    engine::SpriteFrame* title =
        TextureHelper::shared()->getSpriteFrameByName(frameName("nCreateroleRes_Text_%d.png", job).c_str());
    engine::SpriteFrame* text =
        TextureHelper::shared()->getSpriteFrameByName(frameName("nCreateroleRes_Desc_%d.png", job).c_str());
    // When the frame or the sprite is missing, the picture on screen simply stays.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(childByTag(kJobTitleTag)); sprite && title)
        sprite->showFrame(title);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(childByTag(kJobDescriptionTag)); sprite && text)
        sprite->showFrame(text);
}

void CreateRoleSceneNew::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    replies_.enter();
    // Taken here and not in init, so a scene that is built but never shown does not receive the
    // kit's callbacks.
    AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(this);
    AndroidSDK::AndroidSDKHelper::shared()->showSdkFloatButton(false);
    // Draws for the slot init put in front. Turning the carousel later does not draw again, so a
    // typed name survives the turn.
    randomName();
}

void CreateRoleSceneNew::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("new_createrole_bg2");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("new_createrole_res");
    replies_.exit();
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
    // Undoes the hiding done when the scene was entered.
    AndroidSDK::AndroidSDKHelper::shared()->showSdkFloatButton(true);
    engine::Scene::onExit();
}

void CreateRoleSceneNew::menuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    // An arrow and the figure on its side do the same thing: left goes to the previous slot, right
    // to the next.
    switch (sender->tag()) {
    case kLeftArrowTag:
    case kLeftFigureTag:
        playRoleAction(false);
        break;
    case kRightArrowTag:
    case kRightFigureTag:
        playRoleAction(true);
        break;
    case kRandomNameTag:
        randomName();
        break;
    case kStartTag:
        yesClicked();
        break;
    case kBackTag:
        backToLogin();
        break;
    default:
        break;
    }
}

void CreateRoleSceneNew::playRoleAction(bool next) {
    // Changed first, because the places and texts below are worked out from the new front slot.
    // Going from slot 1 to 2, slot 2 moves from place 1 to 0 and slot 1 from place 0 to (1 - 2 +
    // 6) % 6 = 5, so the figures travel left.
    selectedSlot_ = next ? nextSlot(selectedSlot_) : previousSlot(selectedSlot_);
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Point centre =
        engine::Director::shared().visibleOrigin() + engine::Point(visible.width / 2.f, visible.height / 2.f);
    for (int r = 1; r <= static_cast<int>(roleNodes_.size()); ++r) {
        engine::Node* node = roleNode(r);
        const CarouselPlace& place = kPlaces[carouselPosition(r, selectedSlot_)];
        // A second tap during a turn drops the unfinished motion; the node then starts from
        // wherever it is, with no two moves pulling at it.
        node->stopAllActions();
        node->runAction(engine::ParallelAction::create({engine::MoveAction::to(kTurnSeconds, centre + place.position),
                                                        engine::ScaleAction::to(kTurnSeconds, place.scale),
                                                        engine::FadeAction::to(kTurnSeconds, place.opacity)}));
        // The drawing order switches at once, while position, scale and opacity take kTurnSeconds.
        changeChildZOrder(node, place.z);
        // init set the opacity on the platform and figure sprites themselves, so they get their
        // own fade next to the node's. A sprite that was never made is skipped.
        for (int tag : {kFigureTag, kPlatformTag}) {
            if (engine::Node* part = node->childByTag(tag)) {
                part->stopAllActions();
                part->runAction(engine::FadeAction::to(kTurnSeconds, place.opacity));
            }
        }
    }
    showJobTexts();
}

void CreateRoleSceneNew::randomName() {
    // Sexes count from 1 and the lists from 0: slot 4 has sex 2 and reads index 1.
    const int sex = sexOfSlot(selectedSlot_) - 1;
    const std::vector<std::string>& first = firstNames_[sex];
    const std::vector<std::string>& second = secondNames_[sex];
    // Besides leaving the field alone, this guards the draws below: size() - 1 on an empty list
    // would wrap round to a huge index.
    if (first.empty() || second.empty() || !nameField_)
        return;
    std::mt19937& random = generator();
    const std::string& a = first[std::uniform_int_distribution<size_t>(0, first.size() - 1)(random)];
    const std::string& b = second[std::uniform_int_distribution<size_t>(0, second.size() - 1)(random)];
    // Replaces whatever was typed. yesClicked checks a drawn name against the limit just like a
    // typed one.
    nameField_->setString(a + b);
}

// Returning true refuses the text and false lets the field handle it. A line break is let through
// here, as is an empty or missing text.
bool CreateRoleSceneNew::onTextFieldInsertText(engine::TextField* field, const char* text, int length) {
    if (!field || !text || length <= 0 || text[0] == '\n')
        return false;
    // Refuses what would take the name beyond its limit.
    const std::string typed(text, static_cast<size_t>(length));
    // Counts characters by skipping UTF-8 continuation bytes, which have the form 10xxxxxx; a
    // three-byte character adds 1.
    size_t added = 0;
    for (unsigned char c : typed)
        added += (c & 0xC0) != 0x80;
    // With a limit of 5 and four characters in the field, one more gives 5 and passes, while two
    // give 6 and are refused together; nothing is trimmed to fit.
    return field->characterCount() + added > static_cast<size_t>(nameLimit_);
}

void CreateRoleSceneNew::yesClicked() {
    const std::string name = nameField_ ? nameField_->string() : std::string();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Just an accepted name goes on to the request. A forbidden character and too great a length
    // share one tip.
    switch (checkName(name, nameLimit_)) {
    case NameCheck::Empty:
        scenes->showQuickTip(texts::get("CreateRole_1"));
        return;
    case NameCheck::Refused:
    case NameCheck::TooLong:
        scenes->showQuickTip(texts::get("CreateRole_2"));
        return;
    case NameCheck::Accepted:
        break;
    }
    game::GAccount::Msg_10_1 request;
    request.set_name(name);
    // The front slot supplies both values: slot 5 sends sex 1 and job (5 + 1) / 2 = 3.
    request.set_sex(sexOfSlot(selectedSlot_));
    request.set_job(jobOfSlot(selectedSlot_));
    SocketHelper::sharedSocketHelper()->sendMessage(10, 1, request, Loading::Long);
    scenes->showLongLoading();
}

// A refused creation comes back as a server notice re-posted with the error flag: its tip is shown
// and the box closed by the global handler, the reply table drops it and the scene stays usable.
void CreateRoleSceneNew::onCreated(const ResponseData&) {
    if (XLoadingBox* box = XLoadingBox::createLongLoading())
        addChild(box, kReplyBoxZ);
    // Set on the shared configuration whether or not a box could be made.
    design::config()->isRoleCreated = true;
}

void CreateRoleSceneNew::onAndroidLogoutCallback() {
    // The scene changes when the player presses the button, not when the callback arrives. The
    // handler captures nothing and gets the scene back as its target, checked by the cast.
    YesNoDialog* dialog = YesNoDialog::createNoDialog("您已经注销账号,需要返回游戏登录界面!", "好的", this,
                                                      [](engine::Node* target, engine::Node*) {
                                                          if (auto* scene = dynamic_cast<CreateRoleSceneNew*>(target))
                                                              scene->backToLogin();
                                                      });
    if (dialog)
        dialog->showTop();
}

void CreateRoleSceneNew::backToLogin() {
    // If no login scene can be made, this one stays on screen.
    if (LoginScene* login = LoginScene::create())
        engine::Director::shared().replace(login);
}
