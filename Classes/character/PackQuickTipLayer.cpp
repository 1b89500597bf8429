/*
 * Builds a small panel around one bag event and turns its single button into a server request or a
 * window change. The kind given to init decides the texts, whether an item is drawn and the button
 * tag, and that tag alone picks the branch in btnClicked. Item kinds keep a copy of the record,
 * and liveRecord compares that copy with the store before a branch uses the item. After a click
 * the panel removes itself, whether or not something was sent. While it is on stage a notification
 * shows or hides it.
 */
#include "character/PackQuickTipLayer.h"

#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "ui/SceneManager.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "bag.pb.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "equip.pb.h"
#include "net/SocketHelper.h"
#include "skill.pb.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "ui/YesNoDialog.h"

#include <cstdlib>

namespace {

constexpr int kWornFashionIndex = 9;
constexpr int kDaySeconds = 86400;

struct KindText {
    const char* message;
    const char* button;
};

// Message and button text of kinds 1 to 8.
const KindText kTexts[] = {
    {"PackQuickTipLayer_2", "PackQuickTipLayer_3"},   {"PackQuickTipLayer_4", "PackQuickTipLayer_5"},
    {"PackQuickTipLayer_6", "PackQuickTipLayer_7"},   {"PackQuickTipLayer_8", "PackQuickTipLayer_9"},
    {"PackQuickTipLayer_10", "PackQuickTipLayer_11"}, {"PackQuickTipLayer_12", "PackQuickTipLayer_13"},
    {"PackQuickTipLayer_17", "PackQuickTipLayer_19"}, {"PackQuickTipLayer_18", "PackQuickTipLayer_19"},
};

// Looked up by name on each call. renew matches column "a" with the duration in seconds and reads
// the price from column "b".
XDataArray* fashionChargeTable() {
    return design::table("时装收费表");
}

// The fashion piece sits at index 9 of the worn list, not in the bag, so kind 5 reads it here and
// ignores the grid index it was created with.
BagObject* wornFashion() {
    return recordlists::at<BagObject>(screenkit::store()->equipDataArray, kWornFashionIndex);
}

} // namespace

PackQuickTipLayer* PackQuickTipLayer::create(int kind, int gridIndex) {
    return screenkit::create<PackQuickTipLayer>(kind, gridIndex);
}

// Repeats the removal done in onExit: the observer captures this, so it must not outlive the
// layer.
PackQuickTipLayer::~PackQuickTipLayer() {
    engine::NotificationCenter::shared().removeObserver(this, kVisibilityNotification);
}

// Kind 3 gives 13 and kind 8 gives 18, while 0 or 9 gives 0. The result must stay in step with the
// cases of btnClicked, and a non-zero result also guards the index into kTexts.
int PackQuickTipLayer::buttonTagOf(int kind) {
    return kind >= 1 && kind <= 8 ? 10 + kind : 0;
}

// These are the kinds whose action needs a record. Kinds 3, 7 and 8 only open a window, so they
// get a title instead of an icon and a name.
bool PackQuickTipLayer::showsItem(int kind) {
    return kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 6;
}

// Builds the whole panel once; later changes in the bag do not redraw it. Only a failing base init
// returns false. A missing record or picture just leaves that part out.
bool PackQuickTipLayer::init(int kind, int gridIndex) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    gridIndex_ = gridIndex;
    engine::log("PackQuickTipLayer: type = %d, gIdx = %d", kind, gridIndex);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    background_ = pack::addSprite(this, "quick_tip_bg.png", 0.f, 0.f);

    GameHelper* helper = GameHelper::sharedGameHelper();
    int shownId = 0;
    if (showsItem(kind)) {
        const BagObject* held = kind == 5 ? wornFashion() : pack::bagRecord(gridIndex);
        if (held)
            record_.copyFrom(held);
        // Without an item the message and button are still added, shownId stays 0, and a click on
        // an item action later ends in liveRecord returning null.
        if (record_.sysId != 0) {
            shownId = record_.sysId;
            if (engine::Sprite* cell = pack::addSprite(this, "ui/com/box_bg.png", -113.f, 50.f, 1)) {
                const std::string picture = pack::itemPicture(helper->getItemModleById(record_.sysId));
                if (engine::Sprite* icon = engine::Sprite::createFromFile(picture)) {
                    // The icon is a child of the cell, so half the cell's size centres it in the
                    // cell's own coordinates.
                    icon->setPosition(cell->contentSize().width / 2.f, cell->contentSize().height / 2.f);
                    cell->addChild(icon);
                }
            }
            std::string name = helper->getItemNameById(record_.sysId);
            // A stack of 5 reads as the name followed by "x5"; a single piece shows the name
            // alone.
            if (record_.num > 1)
                name += "x" + std::to_string(record_.num);
            auto* label = engine::SystemFontLabel::create(name, screenkit::kDefaultFont, 28.f, engine::Size(200.f, 100.f),
                                                          engine::TextAlignment::Left);
            label->setPosition(-53.f, 70.f);
            label->setColor(ConfigDataHelper::sharedConfigDataHelper()->getItemColor(record_.sysId));
            addChild(label, 1);
        }
    } else if (kind == 3 || kind == 7 || kind == 8) {
        const char* title = kind == 7   ? "PackQuickTipLayer_15"
                            : kind == 8 ? "PackQuickTipLayer_16"
                                        : "PackQuickTipLayer_1";
        auto* label = engine::SystemFontLabel::create(texts::get(title), screenkit::kDefaultFont, 30.f);
        label->setPosition(0.f, 50.f);
        addChild(label, 1);
    }

    const int buttonTag = buttonTagOf(kind);
    // Any kind outside 1 to 8 takes the first message and a null button text, which is not read
    // because buttonTag is 0. The local variable may share its name with the namespace: lookup
    // before :: skips variables.
    const KindText texts = buttonTag ? kTexts[kind - 1] : KindText{"PackQuickTipLayer_2", nullptr};
    auto* message = engine::SystemFontLabel::create(texts::get(texts.message), screenkit::kDefaultFont, 24.f);
    if (background_) {
        message->setPosition(173.f, 100.f);
        background_->addChild(message, 1);
    } else {
        addChild(message, 1);
    }
    const auto handler = GameHelper::menuHandler(&PackQuickTipLayer::btnClicked);
    if (buttonTag)
        helper->AddGreenTextMenu(texts::get(texts.button), kButtonPriority, this, this, handler, 0, -75, buttonTag,
                                 kind == 5 ? kRenewMenuTag : 0);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, this, this, handler,
                               {163.f, 116.5f}, kCloseTag, 0);
    setTag(kTagBase + shownId);
    // The starting state is read from the scene manager because the observer is added only in
    // onEnter and hears nothing sent before that.
    setVisible(SceneManager::sharedSceneManager()->quickTipVisibility() == 1);
    return true;
}

void PackQuickTipLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared().addObserver(this, kVisibilityNotification,
                                                     [this](engine::RefCounted* object) { showQuickTip(object); });
}

void PackQuickTipLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, kVisibilityNotification);
    engine::Layer::onExit();
}

// Claims a touch only inside the background, edges included, so that it is swallowed there and
// passes on elsewhere. A hidden tip claims nothing.
bool PackQuickTipLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !background_ || !touch)
        return false;
    const engine::Point local = background_->worldToLocal(touch->location());
    const engine::Size size = background_->contentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}

// Only an integer value of 1 shows the tip. Null, another type or another number hides it, as the
// cast then gives null or the comparison fails.
void PackQuickTipLayer::showQuickTip(engine::RefCounted* object) {
    auto* value = dynamic_cast<engine::IntegerValue*>(object);
    setVisible(value && value->intValue() == 1);
}

// The bag may have changed since the copy was made, so the same position must still hold the same
// sysId and unitId with at least one piece left. The result points into the store's own list: use
// it at once and do not keep it.
BagObject* PackQuickTipLayer::liveRecord() const {
    if (record_.sysId == 0)
        return nullptr;
    BagObject* now = kind_ == 5 ? wornFashion() : pack::bagRecord(record_.gridIndex);
    if (!now || now->sysId != record_.sysId || now->unitId != record_.unitId || now->num < 1) {
        engine::log("PackQuickTipLayer: item %d is no longer there, nothing sent", record_.sysId);
        return nullptr;
    }
    return now;
}

// The close button's tag, 20, matches no case and goes straight to the removal at the end. Only a
// null sender leaves the tip in place.
void PackQuickTipLayer::btnClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    switch (sender->tag()) {
    case 11:
        if (const BagObject* live = liveRecord()) {
            game::GEquip::Msg_40_2 request;
            request.set_gridindex(live->gridIndex);
            socket->sendMessage(40, 2, request);
        }
        break;
    case 12:
        if (const BagObject* live = liveRecord()) {
            game::GBag::Msg_80_8 request;
            request.set_gridindex(live->gridIndex);
            // Asks for the whole stack, with the count from the live record: if the copy said 3
            // and the cell now holds 5, 5 is sent.
            request.set_num(live->num);
            socket->sendMessage(80, 8, request);
        }
        break;
    case 13:
        scenes->removeFuncLayer();
        if (engine::Node* window = TabLayer::create(1120, -1))
            scenes->openFullScreenLayer(window, 0);
        break;
    case 14:
        if (const BagObject* live = liveRecord()) {
            // Column "f" of the item row names the skill. Below 1 nothing is sent, yet the tip
            // still closes.
            const int skillId = design::cellInt(pack::itemRow(live->sysId), "f");
            if (skillId >= 1) {
                game::GSkill::Msg_30_3 request;
                request.set_skillid(skillId);
                socket->sendMessage(30, 3, request, Loading::Quick);
            }
        }
        break;
    case 15:
        sender->setEnabled(false);
        renew();
        break;
    case 16:
        upgradeSkill();
        break;
    case 17:
        scenes->gotoFunctionLayer(3100, 3120);
        break;
    case 18:
        if (engine::Node* window = TabLayer::create(1210, -1))
            scenes->openFullScreenLayer(window, 0);
        break;
    default:
        break;
    }
    // Must stay last, since removal can destroy the layer and no member may be touched afterwards.
    removeFromParent(true);
}

// Goes from the piece's duration in column "r" to its price row and then to a question. Without a
// live piece or a price row no dialog opens.
void PackQuickTipLayer::renew() {
    const BagObject* live = liveRecord();
    if (!live)
        return;
    const int duration = design::cellInt(pack::equipRow(live->sysId), "r");
    XDataArray* charges = fashionChargeTable();
    XDataDictionary* charge =
        charges ? ConfigDataHelper::sharedConfigDataHelper()->findDictWithInt(charges, "a", duration) : nullptr;
    if (!charge) {
        engine::log("PackQuickTipLayer: no renewal price for %d seconds", duration);
        return;
    }
    const std::string price = design::cellText(charge, "b");
    // The duration is in seconds and the question shows whole days: 604800 / 86400 gives 7, and
    // 90000 gives 1, as the division drops the rest.
    const std::string question = texts::format("PackQuickTipLayer_14", {price, duration / kDaySeconds});
    // The tip closes at once; the answer reads the worn slot when it comes.
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
        question, engine::Director::shared().runningScene(), [](engine::Node*, engine::Node*) {
            // The callback captures nothing from the tip, which is already removed by the time an
            // answer can come, so it must fetch the fashion again.
            const BagObject* fashion = wornFashion();
            if (!fashion || fashion->sysId == 0) {
                engine::log("PackQuickTipLayer: no worn fashion to renew");
                return;
            }
            game::GEquip::Msg_40_10 request;
            // The piece is named by its unitId here, while the other equipment request sends a
            // grid index.
            request.set_fashionequipid(fashion->unitId);
            SocketHelper::sharedSocketHelper()->sendMessage(40, 10, request);
        });
    if (dialog) {
        dialog->setTag(kRenewConfirmTag);
        dialog->show();
    }
}

// Walks the role's skills in list order and sends one request for the first that takes this item
// as material and whose level demand the role meets. A missing table or skill list skips the loop
// and ends in the log line.
void PackQuickTipLayer::upgradeSkill() {
    const BagObject* live = liveRecord();
    if (!live)
        return;
    GlobalDataHelper* state = screenkit::store();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataArray* table = config->skillInfoArray;
    const int level = state->mainRoleObject->level;
    XDataArray* skills = state->roleSkillArray;
    for (int i = 0; table && skills && i < skills->count(); ++i) {
        const RoleSkillObject* skill = recordlists::at<RoleSkillObject>(skills, i);
        if (!skill)
            continue;
        const bool fresh = skill->skillLevel == 0 && skill->addLevel == 0;
        // The level demand comes from the row that counts added levels, the material from the row
        // that does not. With id 100, skillLevel 3 and addLevel 2, column "ar" is read from row
        // 105 and column "w" from row 103.
        const int next = fresh ? skill->id : skill->id + skill->skillLevel + skill->addLevel;
        const int need = design::cellInt(config->findDictWithInt(table, "a", next), "ar");
        // Text that is not a number becomes 0, which cannot match, because liveRecord never
        // returns a record with sysId 0.
        const int material = std::atoi(
            design::cellText(config->findDictWithInt(table, "a", skill->id + skill->skillLevel), "w").c_str());
        if (level >= need && material == live->sysId && GameHelper::sharedGameHelper()->getItemNum(live->sysId) > 0) {
            game::GSkill::Msg_30_4 request;
            request.set_skillid(skill->id);
            SocketHelper::sharedSocketHelper()->sendMessage(30, 4, request, Loading::Quick);
            return;
        }
    }
    engine::log("PackQuickTipLayer: no skill takes item %d now", live->sysId);
}
