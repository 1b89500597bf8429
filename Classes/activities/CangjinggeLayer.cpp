/*
 * Draws the tower from the role's stored battle record and turns taps into 280/1 requests. A
 * guardian's button runs through menuCallback and challenge, and through a paid question when no
 * free challenge is left, before send builds the request. A sweep is finished by the 280/1 reply
 * itself, while a fight goes on to the 70/8 report and ends with the fight-end notification, which
 * opens the reward after a win. Between these steps lastChallengeTag and lastFightResult hold what
 * the later handler needs, so they must be set before the request or the scene change.
 */
#include "activities/CangjinggeLayer.h"

#include "activities/CJGRewardLayer.h"
#include "cangjingge.pb.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/CJGDataObject.h"
#include "records/GlobalDataHelper.h"
#include "records/LotteryObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "scene.pb.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"

#include <algorithm>

namespace {

using engine::Point;

constexpr const char* kSheet = "cangjingge";
constexpr const char* kFightEnd = "FightEndNotification";
constexpr const char* kUnlockKey = "CangjinggeLayer::resetMenu";
constexpr int kTouchPriority = 49;
constexpr int kButtonPriority = 47;
constexpr int kHelpPriority = 27;
constexpr int kShopPriority = 46;
// Just the figure after the slash in the stamina label; nothing on this screen limits tili by it.
constexpr int kMaxStamina = 300;
constexpr float kMenuLockSeconds = 3.f;
const engine::Color3 kYellow(255, 255, 0);

struct Edges {
    float left, right, bottom, top;
};
// The screen sits at the centre of the visible area: its edges around (0, 0).
Edges edges() {
    // A visible size of 640 by 960 gives left -320, right 320, bottom -480 and top 480. This fits
    // because init moves the layer to the visible centre.
    const engine::Size size = engine::Director::shared().visibleSize();
    return {-size.width / 2.f, size.width / 2.f, -size.height / 2.f, size.height / 2.f};
}

RoleBattleObject* battle() {
    return screenkit::store()->roleBattleObject;
}

void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

// Floors count from 1 and records from 0, so floor 3 reads index 2. A missing list, a floor
// outside the list or an object of another type gives null, and updateNPC then leaves the floor
// without guardians.
const CJGDataObject* floorRecord(int floor) {
    XDataArray* floors = battle()->cangJingGeDataList;
    if (!floors || floor < 1 || floor > floors->count())
        return nullptr;
    return dynamic_cast<CJGDataObject*>(floors->objectAtIndex(floor - 1));
}

std::string floorFrame(int floor, bool selected) {
    return "CJG_level" + std::to_string(floor) + (selected ? "_s.png" : "_n.png");
}

} // namespace

CangjinggeLayer* CangjinggeLayer::create() {
    return screenkit::create<CangjinggeLayer>();
}

// onExit drops this observer as well; doing it here too keeps a destroyed layer from staying
// registered, whichever way it ends.
CangjinggeLayer::~CangjinggeLayer() {
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
}

// A record whose fangzhang is 2 or 3 counts as passed, and one more floor is open beyond the
// passed ones. Two passed of five records give 3; five passed give min(6, 5, 5) = 5. Without
// records the result is 0, which locks each floor.
int CangjinggeLayer::countUnlockedFloors() {
    XDataArray* floors = battle()->cangJingGeDataList;
    const int records = floors ? floors->count() : 0;
    int passed = 0;
    for (int i = 0; i < records; ++i)
        if (auto* record = dynamic_cast<CJGDataObject*>(floors->objectAtIndex(i));
            record && (record->fangzhang == 2 || record->fangzhang == 3))
            ++passed;
    return std::min({1 + passed, kFloors, records});
}

bool CangjinggeLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    const Edges e = edges();
    const float visibleHeight = e.top - e.bottom;
    GameHelper* helper = GameHelper::sharedGameHelper();

    if (engine::Sprite* background = screenkit::sprite(this, "CJG_bg.jpg", Point(0.f, 0.f), 0, 2.f)) {
        // A low view squeezes the doubled background in height alone: 800 high gives scale 0.833
        // and a vertical scale of about 1.67. The factor is kept in the member because the tip
        // strip and the guardians' places are multiplied by it too.
        if (visibleHeight < 960.f) {
            scale = visibleHeight / 960.f;
            background->setScaleY(2.f * scale);
        }
        const engine::Size size = background->contentSize();
        screenkit::sprite(background, "CJG_louti.png", Point(size.width / 2.f, size.height / 2.f));
    } else if (visibleHeight < 960.f) {
        // The factor is needed even when the background picture is missing, since the other
        // positions still depend on it.
        scale = visibleHeight / 960.f;
    }
    helper->addHelpButton(this, kHelpId, Point(e.left + 40.f, e.top - 80.f), kHelpPriority, 1);
    screenkit::sprite(this, "CJG_title.png", Point(e.right - 200.f, e.top - 90.f), 0);

    screenkit::LabelStyle plain;
    // If the strip's picture is missing, freeCountLabel stays null; updateLabels tests for that,
    // and the two money labels below are handled the same way.
    if (engine::Sprite* tips = screenkit::sprite(this, "CJG_tips_bg.png", Point(0.f, -350.f * scale), 10)) {
        const engine::Size size = tips->contentSize();
        freeCountLabel = screenkit::label(tips, "", Point(size.width / 2.f, size.height / 2.f), plain);
    }
    screenkit::LabelStyle money;
    money.colour = kYellow;
    money.anchor = screenkit::kLeft;
    if (engine::Sprite* icon =
            screenkit::picture(this, "ui/moneyicon/moneyicon_17.png", Point(e.left + 50.f, e.top - 30.f), 10))
        staminaLabel = screenkit::label(icon, "", Point(45.f, icon->contentSize().height / 2.f), money);
    if (engine::Sprite* icon =
            screenkit::picture(this, "ui/moneyicon/moneyicon_1.png", Point(e.left + 210.f, e.top - 30.f), 10))
        yuanbaoLabel = screenkit::label(icon, "", Point(45.f, icon->contentSize().height / 2.f), money);
    updateLabels();
    updateYuanbao();

    // The stored floor becomes an index into kFloorHeights and floorButtons, so 0 is raised to 1
    // and 6 lowered to 5. It is set before updateMaxLevel, which gives the current floor's button
    // its selected picture.
    currentFloor = std::clamp(battle()->cangJingGeFloor, 1, kFloors);
    updateMaxLevel();
    floorCursor = screenkit::frameOrBlank("CJG_point.png");
    floorCursor->setPosition(e.left + 250.f, e.bottom + kFloorHeights[currentFloor - 1]);
    addChild(floorCursor, 2);
    updateNPC(currentFloor);

    // A reward shown but never drawn opens again.
    XDataArray* awards = battle()->cangJingGeAwardList;
    // One award with a showGoodId is enough to count as shown, but one with a goodId anywhere in
    // the list counts as drawn and stops the reopening. A missing or empty list leaves both false.
    bool shown = false, drawn = false;
    for (int i = 0; awards && i < awards->count(); ++i)
        if (auto* award = dynamic_cast<LotteryObject*>(awards->objectAtIndex(i))) {
            shown = shown || award->showGoodId != 0;
            drawn = drawn || award->goodId != 0;
        }
    if (shown && !drawn)
        addReward();

    helper->AddSpriteFrameMenu("funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", kButtonPriority, this, this,
                               GameHelper::menuHandler(&CangjinggeLayer::shopCallback),
                               Point(e.right - 60.f, e.bottom + 200.f), 0, -1);
    screenkit::sprite(this, "CJG_shop_icon.png", Point(e.right - 60.f, e.bottom + 200.f), 1);

    replies_.on(70, 8, this, &CangjinggeLayer::onFightReport).parseLog("parse game::GCangJingGe::Msg_70_8_ error");
    replies_.on(280, 1, this, &CangjinggeLayer::onChallenge).parseLog("parse game::GCangJingGe::Msg_280_1_ error");
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void CangjinggeLayer::updateLabels() {
    if (freeCountLabel)
        freeCountLabel->setString(
            texts::format("Cangjingge_1", {screenkit::store()->roleOneDayObject->canCangJingGeCount}));
    if (staminaLabel)
        staminaLabel->setString(std::to_string(screenkit::role()->tili) + "/" + std::to_string(kMaxStamina));
}

void CangjinggeLayer::updateYuanbao() {
    if (yuanbaoLabel)
        yuanbaoLabel->setString(std::to_string(screenkit::role()->yuanBao));
}

void CangjinggeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // Dropped before it is added, so entering again cannot leave two observers that would each
    // open a reward for the same fight.
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    engine::WeakNodeRef self(this);
    engine::NotificationCenter::shared().addObserver(this, kFightEnd, [self](engine::RefCounted* object) {
        if (auto* layer = self.as<CangjinggeLayer>())
            layer->fightCallback(object);
    });
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void CangjinggeLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void CangjinggeLayer::TutorialFinish() {}

void CangjinggeLayer::onExit() {
    // The timer and the flag go together: with the timer cancelled and the flag still set, the
    // guardian buttons would stay dead after the screen is entered again.
    unschedule(kUnlockKey);
    menuLocked = false;
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    engine::Layer::onExit();
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
}

// Serves both to build and to refresh. The first call creates the five buttons and hangs a lock on
// the closed ones; later calls take the lock off floors that have opened, but do not put one back
// on.
void CangjinggeLayer::updateMaxLevel() {
    unlockedFloors = countUnlockedFloors();
    const Edges e = edges();
    for (int floor = 1; floor <= kFloors; ++floor) {
        engine::Sprite*& button = floorButtons[floor - 1];
        const bool locked = floor > unlockedFloors;
        if (!button) {
            button = screenkit::frameOrBlank(floorFrame(floor, floor == currentFloor));
            button->setPosition(e.left + 100.f, e.bottom + kFloorHeights[floor - 1]);
            addChild(button, 1, kFloorButtonTagBase + floor);
            if (locked)
                screenkit::sprite(button, "item_lock.png", Point(86.f, 20.f));
        } else if (!locked) {
            // The lock is the one child this screen gives a floor button, so clearing the children
            // removes just that.
            button->removeAllChildren();
        }
    }
}

// The old button gets its normal picture back while currentFloor still names it, so that step must
// come before the assignment. The guardians are not redrawn here; a caller that needs them follows
// with updateNPC.
void CangjinggeLayer::selectFloor(int floor) {
    if (engine::SpriteFrame* frame = screenkit::frameNamed(floorFrame(currentFloor, false)))
        floorButtons[currentFloor - 1]->showFrame(frame);
    currentFloor = floor;
    if (engine::SpriteFrame* frame = screenkit::frameNamed(floorFrame(floor, true)))
        floorButtons[floor - 1]->showFrame(frame);
    const Edges e = edges();
    floorCursor->setPosition(e.left + 250.f, e.bottom + kFloorHeights[floor - 1]);
}

bool CangjinggeLayer::onTouchBegan(engine::Touch* touch) {
    if (!touch)
        return false;
    // Only a touch on a floor button is taken: the frame's back button shares this priority, and
    // the frame itself keeps touches from the map below.
    for (int floor = 1; floor <= kFloors; ++floor) {
        engine::Sprite* button = floorButtons[floor - 1];
        if (!button)
            continue;
        const Point local = button->worldToLocal(touch->location());
        const engine::Size size = button->contentSize();
        if (!engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local))
            continue;
        // Floor f is open while f <= unlockedFloors.
        if (floor <= unlockedFloors && floor != currentFloor) {
            selectFloor(floor);
            updateNPC(floor);
        }
        // A touch on a locked floor or on the current one is taken as well, though it changes
        // nothing.
        return true;
    }
    return false;
}

// Clears the three figures and their buttons before looking at the record, so a floor without one
// ends up empty instead of showing the previous floor's guardians.
void CangjinggeLayer::updateNPC(int floor) {
    for (NPCRole*& figure : npcFigures)
        if (figure) {
            figure->removeFromParent();
            figure = nullptr;
        }
    // Both tags of a place are removed, because a guardian may have gone from challenge to sweep
    // since the last draw.
    for (int k = 0; k < 3; ++k) {
        removeChildByTag(kChallengeTag + k);
        removeChildByTag(kSweepTag + k);
    }
    const CJGDataObject* record = floorRecord(floor);
    if (!record)
        return;
    // Places, states and the index k share one order: wuseng, shouzuo, fangzhang. The NPC number,
    // the button tag and the type sent in the request are built from k, so reordering one array
    // breaks the others.
    const Point places[3] = {Point(170.f, -140.f * scale), Point(-175.f, 45.f * scale), Point(170.f, 220.f * scale)};
    const int states[3] = {record->wuseng, record->shouzuo, record->fangzhang};
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int k = 0; k < 3; ++k) {
        if (states[k] != 1 && states[k] != 3)
            continue;
        // Three numbers per floor: on floor 2 the guardian with k = 1 is 58000 + 3 + 1 = 58004. If
        // no figure can be made, the button below is still added.
        NPCRole* figure = NPCRole::create(kFirstGuardianNpc + 3 * (floor - 1) + k);
        if (figure) {
            figure->setPosition(places[k]);
            addChild(figure, 1);
            npcFigures[k] = figure;
        }
        // The hundreds tell challenge from sweep and the remainder is k: sweeping the third
        // guardian has tag 202. send and onChallenge take the tag apart again.
        const int tag = (states[k] == 1 ? kChallengeTag : kSweepTag) + k;
        helper->AddTextMenu(texts::get(states[k] == 1 ? "Arena_29" : "Cangjingge_2"), kButtonPriority, this, this,
                            GameHelper::menuHandler(&CangjinggeLayer::menuCallback), int(places[k].x),
                            int(places[k].y - 50.f), tag, tag, 2);
    }
}

void CangjinggeLayer::addReward() {
    if (CJGRewardLayer* reward = CJGRewardLayer::create())
        addChild(reward, kRewardZ);
}

void CangjinggeLayer::resetMenu() {
    menuLocked = false;
}

void CangjinggeLayer::menuCallback(engine::MenuItem* sender) {
    if (sender)
        challenge(sender->tag());
}

void CangjinggeLayer::challenge(int tag) {
    if (menuLocked)
        return;
    // The lock is lifted by the timer after three seconds, not by the reply, so it also holds
    // after the full-bag tip or a closed question.
    menuLocked = true;
    scheduleOnce(kUnlockKey, [this](float) { resetMenu(); }, kMenuLockSeconds);
    if (GameHelper::sharedGameHelper()->getPackLeftBox() <= 0) {
        tip(texts::get("Cangjingge_3"));
        return;
    }
    // Kept for onChallenge, which learns from this tag whether a sweep was asked for and of which
    // guardian.
    lastChallengeTag = tag;
    if (screenkit::store()->roleOneDayObject->canCangJingGeCount < 1) {
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::format("Cangjingge_4", {kPaidChallengePrice}), texts::get("GangActDonate_9"),
                texts::get("GangActDonate_10"), this, YesNoDialog::action(&CangjinggeLayer::dialogCallback))) {
            // The dialog carries the button's tag moved by 20, so 202 travels as 222 and
            // dialogCallback subtracts 20 before sending. Both sides must use the same offset.
            dialog->setTag(tag + kPaidDialogOffset);
            dialog->show();
        }
        return;
    }
    send(tag);
}

void CangjinggeLayer::dialogCallback(engine::Node* sender) {
    if (!sender)
        return;
    // The bag may have filled while the question was open: the reward needs a free cell.
    if (GameHelper::sharedGameHelper()->getPackLeftBox() <= 0) {
        tip(texts::get("Cangjingge_3"));
        return;
    }
    send(sender->tag() - kPaidDialogOffset);
}

// Tag 202 becomes type 3 with blitz 1, and tag 100 becomes type 1 with blitz 0. The floor is the
// one selected at the time of sending.
void CangjinggeLayer::send(int tag) {
    game::GCangJingGe::Msg_280_1 request;
    request.set_floor(currentFloor);
    request.set_type(tag % 100 + 1);
    request.set_blitz(tag >= kSweepTag ? 1 : 0);
    SocketHelper::sharedSocketHelper()->sendMessage(280, 1, request, Loading::Quick);
}

void CangjinggeLayer::onChallenge(const game::GCangJingGe::Msg_280_1_& message) {
    // Done before the result is tested, so the counters on screen are renewed after a refusal too.
    updateLabels();
    const bool sweep = lastChallengeTag >= kSweepTag;
    if (message.result() != 1) {
        if (sweep)
            tip(texts::get("Cangjingge_6"));
        return;
    }
    if (sweep)
        tip(texts::get("Cangjingge_5"));
    // Remainder 2 is the fangzhang guardian, the one whose defeat can open a floor. The selection
    // moves up just when a higher floor is open, so on the fifth floor it stays.
    if (lastChallengeTag % 100 == 2) {
        updateMaxLevel();
        if (currentFloor < unlockedFloors)
            selectFloor(currentFloor + 1);
    }
    // A sweep has no fight to wait for, so the reward opens here; after a challenge fightCallback
    // does both steps. updateNPC follows the selection above and so draws the new floor.
    if (sweep) {
        updateNPC(currentFloor);
        addReward();
    }
}

void CangjinggeLayer::onFightReport(const game::GScene::Msg_70_8_& report) {
    // Stored before the scene changes, for fightCallback to read afterwards. A report without a
    // result is stored as 0, which does not count as a win.
    lastFightResult = report.has_result() ? report.result().result() : 0;
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void CangjinggeLayer::fightCallback(engine::RefCounted* object) {
    // The notification is shared by other kinds of battle, so its number must be kPavilionBattle.
    // An absent object or one of another class fails the cast and is ignored.
    const auto* type = dynamic_cast<engine::IntegerValue*>(object);
    if (!type || type->value() != kPavilionBattle || lastFightResult != 1)
        return;
    updateNPC(currentFloor);
    addReward();
}

void CangjinggeLayer::shopCallback(engine::MenuItem*) {
    if (TabLayer* shop = TabLayer::create(kShopFunctionId, -1))
        SceneManager::sharedSceneManager()->openSubFullScreenLayer(shop, kShopPriority);
}
