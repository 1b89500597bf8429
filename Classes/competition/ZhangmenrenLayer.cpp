/*
 * Runs a staircase climb in which the player's figure meets one master per floor, fought singly or
 * swept in a row. A challenge sends 210/1, takes the new progress from its reply and the battle
 * from 70/8, walks the figure up and opens the fight scene; the end notification then moves the
 * stairs on or puts the figure back. A sweep plays the rewards of 210/3 one step at a time. The
 * platforms are reused as a ring that starts at bottom_. lockPending_, challengePending_ and
 * sweeping_ together decide when the buttons come back.
 */
#include "competition/ZhangmenrenLayer.h"

#include "ui/GameHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "battle/FightScene.h"
#include "competition/ClimbSteps.h"
#include "competition/HeadRewardObject.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/PointArray.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "head.pb.h"
#include "net/SocketHelper.h"
#include "scene.pb.h"
#include "ui/FullScreenLayer.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using engine::Point;

constexpr const char* kSheet = "zhangmenren";
constexpr const char* kBubbleSheet = "ui/task/fuben_qipao.plist";
const engine::Color3 kCaption(250, 200, 60);
// One platform step up the staircase, and the whole staircase of six steps.
const Point kStep(-450.f, 305.f);
// Six times kStep: 6 * -450 = -2700 and 6 * 305 = 1830. It must change together with kStep and the
// number of platforms.
const Point kRecycle(-2700.f, 1830.f);
// Equals platformStart(1): 900 - 450 = 450 and -610 + 305 = -305.
const Point kPlayerStart(450.f, -305.f);
// In the platform's own space, since addNpc makes the master a child of its platform and he moves
// along with it.
const Point kMasterOnPlatform(270.f, 270.f);
// The walk up to the master before a fight.
const Point kToMaster(-350.f, 295.f);

RoleBattleObject* progress() {
    return screenkit::store()->roleBattleObject;
}
RoleOneDayObject* daily() {
    return screenkit::store()->roleOneDayObject;
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

float length(const Point& p) {
    return std::hypot(p.x, p.y);
}

} // namespace

ZhangmenrenLayer* ZhangmenrenLayer::createLayer() {
    return screenkit::create<ZhangmenrenLayer>();
}

// Index 0 is the lowest platform at (900, -610), index 2 lies on the staircase's origin and index
// 5 at (-1350, 915).
Point ZhangmenrenLayer::platformStart(int index) {
    return Point(900.f - 450.f * float(index), -610.f + 305.f * float(index));
}

engine::Sprite* ZhangmenrenLayer::platform(int index) const {
    return index >= 0 && index < kPlatforms ? platforms_[index].as<engine::Sprite>() : nullptr;
}

MainRole* ZhangmenrenLayer::playerFigure() const {
    return player_.as<MainRole>();
}

std::size_t ZhangmenrenLayer::masterCount() const {
    // A master whose node has gone stays in the list as an empty reference until removeFirstMaster
    // or onReset drops it, so the list's size can be larger than this count.
    return std::count_if(masters_.begin(), masters_.end(), [](const engine::WeakNodeRef& ref) { return bool(ref); });
}

engine::MenuItem* ZhangmenrenLayer::sweepButton() const {
    // The menu and the item inside it carry the same tag, hence the two lookups. Hiding acts on
    // the menu, enabling on the item.
    engine::Node* menu = childByTag(kSweepTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(kSweepTag)) : nullptr;
}

engine::MenuItem* ZhangmenrenLayer::resetButton() const {
    // This menu hangs under the info panel, not under the screen.
    engine::Node* panel = panel_.get();
    engine::Node* menu = panel ? panel->childByTag(kResetTag) : nullptr;
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(kResetTag)) : nullptr;
}

bool ZhangmenrenLayer::init() {
    if (!engine::Layer::init())
        return false;
    setReceivesTouches(true);
    setTouchPriority(49);
    setSwallowsTouches(true);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    engine::FrameAtlas::shared().loadAtlas(kBubbleSheet);

    const engine::Director& director = engine::Director::shared();
    const engine::Size size = director.visibleSize();
    const Point origin = director.visibleOrigin();
    const Point centre = screenkit::visibleCentre();
    const float top = origin.y + size.height;
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* screen = dynamic_cast<ZhangmenrenLayer*>(target))
            screen->menuCallback(sender);
    };

    screenkit::sprite(this, "ZMR_BG.jpg", centre, 0, 2.f);
    helper->addHelpButton(this, 3, Point(origin.x + 40.f, top - 40.f), 48, 10);
    if (engine::Sprite* sign = screenkit::sprite(this, "com_zhandou.png", Point(centre.x + 50.f, centre.y + 280.f))) {
        sign->setAnchorPoint(Point(0.5f, 1.f));
        sign->setTag(kFightSignTag);
        // The sign bobs 10 units down and up once a second. onTouchBegan reads its current bounds,
        // so the touch area moves with it.
        sign->runAction(engine::LoopAction::create(engine::SequenceAction::create(
            {engine::MoveAction::by(0.5f, Point(0.f, -10.f)), engine::MoveAction::by(0.5f, Point(0.f, 10.f))})));
    }
    if (engine::MenuItem* sweepItem = helper->AddSpriteFrameMenu(
            "com_btn_qingjiao_n.png", "com_btn_qingjiao_s.png", "com_btn_qingjiao_d.png", 48, this, this, forward,
            Point(origin.x + size.width - 60.f, origin.y + 290.f), kSweepTag, kSweepTag, 10))
        screenkit::sprite(sweepItem, "funcbtn_btn_bg.png", Point(50.f, 50.f), -1);

    // The info panel in the top-right corner.
    engine::Node* panel = screenkit::sprite(this, "ZMR_infolayer.png", Point(origin.x + size.width, top), 10);
    // Without the picture a plain node of 420 by 420 takes its place, so the labels and the reset
    // button still have a parent and a size to be laid out in.
    if (!panel) {
        panel = engine::Node::create();
        panel->setContentSize(engine::Size(420.f, 420.f));
        panel->setPosition(Point(origin.x + size.width, top));
        addChild(panel, 10);
    }
    // Anchored at its top right corner, the panel stays in the corner of the screen when scaled: a
    // visible height of 720 gives 720 / 960 = 0.75.
    panel->setAnchorPoint(Point(1.f, 1.f));
    if (size.height < 960.f)
        panel->setScale(size.height / 960.f);
    panel_.reset(panel);
    const float w = panel->contentSize().width;
    const float h = panel->contentSize().height;
    titleLabel_.reset(screenkit::label(panel, "", Point(w / 2.f, h - 35.f), {32.f, kCaption}));
    for (int i = 0; i < 6; ++i) {
        const std::string key = "ZhangmenrenLayer_" + std::to_string(i + 1);
        // Rows 0 to 3 sit at h - 70, h - 115, h - 160 and h - 205, level with valueY. Rows 4 and 5
        // drop another 10, to h - 260 and h - 305, level with the money icon and the text below
        // it.
        const float y = i < 4 ? h - 70.f - 45.f * float(i) : h - 80.f - 45.f * float(i);
        screenkit::label(panel, texts::get(key.c_str()), Point(100.f, y), {32.f});
    }
    const float valueY[4] = {h - 70.f, h - 115.f, h - 160.f, h - 205.f};
    for (int i = 0; i < 4; ++i)
        valueLabels_[i].reset(
            screenkit::label(panel, "", Point(180.f, valueY[i]), {32.f, engine::Color3(255, 255, 255), screenkit::kLeft}));
    if (engine::Sprite* money = TextureHelper::shared()->getSpriteFromFile("ui/moneyicon/moneyicon_11.png")) {
        money->setAnchorPoint(screenkit::kLeft);
        money->setPosition(180.f, h - 260.f);
        panel->addChild(money);
    }
    rewardLabel_.reset(screenkit::label(panel, "", Point(250.f, h - 260.f), {30.f}));
    screenkit::label(panel, texts::get("ZhangmenrenLayer_7"), Point(180.f, h - 305.f),
                     {screenkit::kDefaultFontSize, engine::Color3(255, 255, 255), screenkit::kLeft});
    screenkit::label(panel, texts::get("ZhangmenrenLayer_8"), Point(180.f, h - 350.f),
                     {screenkit::kDefaultFontSize, engine::Color3(255, 255, 255), screenkit::kLeft});
    helper->AddSpriteFrameMenu("ZMR_btn_n.png", "ZMR_btn_s.png", 48, panel, this, forward,
                               Point(w / 2.f + 100.f, h - 205.f), kResetTag, kResetTag);

    // The staircase: six platforms, the player one step above the lowest.
    if (size.height < 960.f)
        stairScale_ = size.height / 960.f;
    // Children are placed in unscaled staircase units, while the staircase itself moves in the
    // layer's units; hence the factor stairScale_ wherever it slides.
    engine::Node* stairs = engine::Node::create();
    stairs->setPosition(centre);
    stairs->setScale(stairScale_);
    addChild(stairs, 1);
    staircase_.reset(stairs);
    for (int i = 0; i < kPlatforms; ++i) {
        // The z order -i draws a lower platform over the one above it; updatePlat and resetPlat
        // keep to this order.
        engine::Sprite* plat = screenkit::sprite(stairs, "ZMR_plat.png", platformStart(i), -i);
        // A missing frame still gives an empty sprite, so the ring has a node at this index to
        // carry a master.
        if (!plat) {
            plat = engine::Sprite::create();
            plat->setPosition(platformStart(i));
            stairs->addChild(plat, -i);
        }
        plat->setFlippedX(true);
        platforms_[i].reset(plat);
    }
    const RoleObject* role = screenkit::role();
    if (MainRole* player = MainRole::create(role ? role->job : 1, role ? role->sex : 1, "", 0,
                                            role ? role->fashionId : 0, 0, 0)) {
        player->setPosition(kPlayerStart);
        // Undoes the staircase's scale so that the figure keeps its own size: at 0.75 the factor
        // is 1.333.
        player->setScale(1.f / stairScale_);
        player->setDirection(Direction(5));
        player->speed = kWalkSpeed;
        stairs->addChild(player, 2);
        player_.reset(player);
    }

    // The master to fight stands one step above the player and the next floor's master one step
    // higher.
    const int current = progress()->headCurrentLayer;
    addNpc(current, 0);
    addNpc(current + 1, 1);
    updateLevel(current);
    setMenuState(true);

    replies_.on(70, 8, this, &ZhangmenrenLayer::onFightReport);
    replies_.on(210, 1, this, &ZhangmenrenLayer::onProgress);
    // The pending flag is cleared in the before step and not in onResetReply, which leaves early
    // when the reply does not parse.
    replies_.on(210, 2, this, &ZhangmenrenLayer::onResetReply)
        .before([this] { resetPending_ = false; })
        .whenRefused("ZhangmenrenLayer: the reset was refused");
    replies_.on(210, 3, this, &ZhangmenrenLayer::onSweep);
    return true;
}

void ZhangmenrenLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [this](engine::RefCounted* object) {
                                                         // A notification without an integer counts as type
                                                         // 0; onFightEnd drops types other than its own.
                                                         auto* type = dynamic_cast<engine::IntegerValue*>(object);
                                                         onFightEnd(type ? type->intValue() : 0);
                                                     });
    // The frame's close button goes through quitSceneCallback, so that leaving during a sweep asks
    // first.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<ZhangmenrenLayer*>(target))
                screen->quitSceneCallback();
        });
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void ZhangmenrenLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void ZhangmenrenLayer::onExit() {
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::FrameAtlas::shared().removeFramesOfAtlas(kBubbleSheet);
    engine::Layer::onExit();
}

// ---- Floors ------------------------------------------------------------------------------------

void ZhangmenrenLayer::addNpc(int floor, int slot) {
    // Floors below 1 use the row of floor 1. A floor without a row gets no master.
    XDataDictionary* row = design::findRow(design::table(kFloorTable), "a", std::max(floor, 1));
    if (!row)
        return;
    NPCRole* master = NPCRole::create(design::cellInt(row, "b"));
    // Slot 0 is two platforms above the lowest, which is one above the player. With bottom_ at 5,
    // slot 1 gives (5 + 1 + 2) % 6 = 2.
    engine::Sprite* plat = platform((bottom_ + slot + 2) % kPlatforms);
    if (!master || !plat)
        return;
    master->setPosition(kMasterOnPlatform);
    // The minus sign mirrors the master; both factors undo the staircase's scale.
    master->setScaleX(-1.f / stairScale_);
    master->setScaleY(1.f / stairScale_);
    plat->addChild(master, 1);
    // Masters are added from the lower floor to the higher, so the front one is the next to be
    // fought; removeFirstMaster relies on this order.
    masters_.emplace_back(master);
}

void ZhangmenrenLayer::removeFirstMaster() {
    // Empty references go first. Otherwise one of them would be taken for the beaten master, who
    // would then stay on his platform.
    while (!masters_.empty() && !masters_.front())
        masters_.erase(masters_.begin());
    if (masters_.empty())
        return;
    if (engine::Node* master = masters_.front().get())
        master->removeFromParent();
    masters_.erase(masters_.begin());
}

void ZhangmenrenLayer::updateLevel(int floor) {
    floor = std::max(floor, 1);
    updateInfoLayer(floor);
    if (floor >= kFloorsPassed)
        passAllLevel();
}

void ZhangmenrenLayer::updateInfoLayer(int floor) {
    floor = std::max(floor, 1);
    auto setText = [](const engine::WeakNodeRef& ref, const std::string& text) {
        if (auto* label = ref.as<engine::SystemFontLabel>())
            label->setString(text);
    };
    setText(titleLabel_, texts::format("ZhangmenrenLayer_9", {floor}));
    const RoleOneDayObject* day = daily();
    char resets[32];
    // Resets made over the total: 1 made and 2 left show as 1/3. This comes before the row lookup,
    // so it is filled even on a floor without a row.
    std::snprintf(resets, sizeof resets, "%d/%d", day->haveResetHeadCount, day->haveResetHeadCount + day->resetHeadCount);
    setText(valueLabels_[3], resets);
    XDataDictionary* row = design::findRow(design::table(kFloorTable), "a", floor);
    if (!row) {
        for (int i = 0; i < 3; ++i)
            setText(valueLabels_[i], texts::get("ZhangmenrenLayer_10"));
        setText(rewardLabel_, "");
        return;
    }
    XDataDictionary* npc = design::findRow(design::config()->npcArray, "a", design::cellInt(row, "b"));
    setText(valueLabels_[0], design::cellText(row, "f"));
    setText(valueLabels_[1], design::cellText(npc, "b"));
    setText(valueLabels_[2], design::cellText(row, "d"));
    int reward = design::cellInt(row, "c");
    // A floor above headLayer adds column e to column c: with headLayer 7, floor 8 gets the extra
    // and floor 7 does not.
    if (progress()->headLayer < floor)
        reward += design::cellInt(row, "e");
    setText(rewardLabel_, std::to_string(reward));
}

void ZhangmenrenLayer::passAllLevel() {
    if (YesNoDialog* dialog = YesNoDialog::create(texts::get("ZhangmenrenLayer_11"), texts::get("ZhangmenrenLayer_11"),
                                                  texts::get("ZhangmenrenLayer_12"), this,
                                                  YesNoDialog::action(&ZhangmenrenLayer::menuCallback),
                                                  [](engine::Node* target, engine::Node*) {
                                                      if (auto* screen = dynamic_cast<ZhangmenrenLayer*>(target))
                                                          screen->quitScene();
                                                  })) {
        // This is the tag that menuCallback turns into reset(). The dialog is the way to a reset
        // here, because setMenuState keeps the reset button off from kFloorsPassed on.
        dialog->setTag(kResetTag);
        dialog->show();
    }
    if (engine::Node* sign = fightSign())
        sign->setVisible(false);
    if (engine::Node* menu = childByTag(kSweepTag))
        menu->setVisible(false);
}

// ---- Buttons -----------------------------------------------------------------------------------

void ZhangmenrenLayer::setMenuState(bool on) {
    // From kFloorsPassed on the controls go off whatever the caller asks. The sign is hidden
    // rather than disabled; challenge and onTouchBegan test its visibility, so hiding it also
    // stops new fights.
    if (progress()->headCurrentLayer >= kFloorsPassed)
        on = false;
    if (engine::Node* sign = fightSign())
        sign->setVisible(on);
    if (engine::MenuItem* item = sweepButton())
        item->setEnabled(on);
    if (engine::MenuItem* item = resetButton())
        item->setEnabled(on);
}

void ZhangmenrenLayer::lock() {
    setMenuState(false);
    // sweep uses the same timer name with 5 s; dropping a running timer makes the 3 s count from
    // this request.
    unschedule("resetMenu");
    scheduleOnce(
        "resetMenu", [this](float) { resetMenu(); }, 3.f);
    // Stands for a request without an answer. onFightReport and onSweep clear it, and the timer
    // then leaves the buttons alone.
    lockPending_ = true;
}

void ZhangmenrenLayer::resetMenu() {
    // With the flag still set the buttons come back, and a fight report that arrives later is
    // ignored because challengePending_ is off. With the flag cleared, a walk, fight or sweep may
    // still be running and switches the buttons on at its own end.
    if (lockPending_) {
        lockPending_ = false;
        challengePending_ = false;
        setMenuState(true);
    }
    if (engine::Node* panel = panel_.get())
        panel->removeChildByTag(kBubbleTag);
}

void ZhangmenrenLayer::menuCallback(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kFightSignTag:
        challenge();
        break;
    case kSweepTag:
        sweep();
        break;
    case kResetTag:
        reset();
        break;
    default:
        break;
    }
}

bool ZhangmenrenLayer::onTouchBegan(engine::Touch* touch) {
    // Only a touch on the sign is the screen's: any other goes on to the frame, whose close button
    // shares the screen's priority and whose ground swallows what its buttons do not take, so
    // nothing reaches the map either way.
    engine::Node* sign = fightSign();
    if (!sign || !sign->isVisible())
        return false;
    // The bounds and the touch are both in this layer's space. The area reaches 30 units past the
    // sign on either side: a box from x 400 with width 100 takes touches from 370 to 530.
    const engine::Rect box = sign->boundsInParent();
    const engine::Rect area(box.origin.x - 30.f, box.origin.y, box.size.width + 60.f, box.size.height);
    if (!area.containsPoint(touchToLocal(touch)))
        return false;
    challenge();
    return true;
}

void ZhangmenrenLayer::challenge() {
    engine::Node* sign = fightSign();
    if (!sign || !sign->isVisible())
        return;
    // A full bag gives a tip but does not stop the challenge.
    if (GameHelper::sharedGameHelper()->getPackLeftBox() < 1)
        showTip(texts::get("ZhangmenrenLayer_13"));
    removeChildByTag(kOverlayTag);
    // Hides the sign, so a second tap starts nothing while the request is out.
    lock();
    challengePending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(210, 1, Loading::Quick);
}

void ZhangmenrenLayer::onProgress(const game::MHead::Msg_210_1_& reply) {
    // onFightEnd later reads this value as the floor reached by a win.
    progress()->headCurrentLayer = reply.headcurrentlayer();
    progress()->headLayer = reply.headlayer();
}

void ZhangmenrenLayer::onFightReport(const ResponseData& response) {
    // Only the report of this screen's own challenge, a ladder battle, is kept.
    game::GScene::Msg_70_8_ report;
    if (!challengePending_ || !report.ParseFromString(response.getBuffer()) || report.battletype() != kBattleType)
        return;
    challengePending_ = false;
    // Keeps the 3 s timer from bringing the buttons back during the walk and the fight.
    lockPending_ = false;
    // The battle is kept as a copy because the fight opens after the walk, when this call is long
    // over. It then stays until onFightEnd, which ignores the end of a fight when none is stored.
    storedBattle_ = engine::Retained<ResponseData>(response.copyWithZone(), engine::adopt);
    MainRole* player = playerFigure();
    // Without a figure the wait is 0 and the fight opens with no walk.
    const float seconds =
        player ? climb::walkThen(this, player, player->position() + kToMaster, nullptr) : 0.f;
    climb::after(this, seconds, [this] {
        game::GScene::Msg_70_8_ stored;
        if (!storedBattle_ || !stored.ParseFromString(storedBattle_->getBuffer())) {
            engine::log("parse game::GScene::Msg_70_8_ error");
            return;
        }
        SceneManager::sharedSceneManager()->changeToBaFightScene(stored);
    });
}

void ZhangmenrenLayer::onFightEnd(int battleType) {
    if (battleType != kBattleType || !storedBattle_)
        return;
    // Taken into a local and cleared, so a second notification for the same fight returns at the
    // check above.
    engine::Retained<ResponseData> battle = storedBattle_;
    storedBattle_.reset();
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(battle->getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    MainRole* player = playerFigure();
    // Result 1 is a win. Otherwise the figure goes back by kToMaster to where its walk began, and
    // the masters stay.
    if (report.result().result() != 1) {
        if (player)
            player->setPosition(player->position() - kToMaster);
        setMenuState(true);
        return;
    }
    const int reached = progress()->headCurrentLayer;
    // bottom_ has not advanced yet, so the new master goes into slot 2 and stands in slot 1 once
    // updatePlat has turned the ring. When a win leads from floor 5 to 6, master 5 goes, 6 comes
    // next and 7 is added.
    removeFirstMaster();
    addNpc(reached + 1, 2);
    updateLevel(reached);
    // The walk has already covered kToMaster; the remaining (-100, 10) completes one kStep.
    if (player)
        player->setPosition(player->position() + (kStep - kToMaster));
    // The staircase slides back by the step the figure has gone up, so the figure ends at its
    // usual place on the screen. At scale 0.75 the slide is (337.5, -228.75).
    if (engine::Node* stairs = staircase())
        stairs->runAction(engine::SequenceAction::create(
            {engine::MoveAction::by(2.f, (Point() - kStep) * stairScale_),
             engine::CallAction::create([this] { updatePlat(); })}));
}

void ZhangmenrenLayer::updatePlat() {
    // During a sweep the buttons stay off; qingjiaoTick switches them on after the last reward.
    if (!sweeping_)
        setMenuState(true);
    engine::Sprite* lowest = platform(bottom_);
    engine::Node* stairs = staircase();
    if (lowest && stairs) {
        // The lowest platform becomes the highest. On the first turn platform 0 goes from (900,
        // -610) to (-1800, 1220), one step past platform 5, and its z order falls from 0 to -6,
        // behind platform 5 at -5.
        stairs->changeChildZOrder(lowest, lowest->zOrder() - kPlatforms);
        lowest->setPosition(lowest->position() + kRecycle);
    }
    // Must follow the move, which acts on the old lowest platform. From here on addNpc counts its
    // slots from one step higher.
    bottom_ = (bottom_ + 1) % kPlatforms;
}

void ZhangmenrenLayer::resetPlat() {
    engine::Node* stairs = staircase();
    // Undoes the ring's turns however many there were; they leave the platforms at ever higher
    // positions and lower z orders.
    for (int i = 0; i < kPlatforms; ++i)
        if (engine::Sprite* plat = platform(i)) {
            plat->setPosition(platformStart(i));
            if (stairs)
                stairs->changeChildZOrder(plat, -i);
        }
    bottom_ = 0;
    if (engine::Node* sign = fightSign())
        sign->setVisible(true);
    // passAllLevel hid this menu. setMenuState enables the item inside it but does not show the
    // menu, so it has to be shown here.
    if (engine::Node* menu = childByTag(kSweepTag))
        menu->setVisible(true);
}

// ---- Sweep -------------------------------------------------------------------------------------

void ZhangmenrenLayer::sweep() {
    if (GameHelper::sharedGameHelper()->getPackLeftBox() < 1)
        showTip(texts::get("ZhangmenrenLayer_13"));
    removeChildByTag(kOverlayTag);
    const RoleBattleObject* record = progress();
    // The request goes out below the best floor, for example at 3 with a best of 8, and also at
    // floor 1. At 8 with a best of 8 the bubble comes instead.
    if (record->headCurrentLayer < record->headLayer || record->headCurrentLayer <= 1) {
        lock();
        game::MHead::Msg_210_3 request;
        request.set_isbagfullstop(1);
        SocketHelper::sharedSocketHelper()->sendMessage(210, 3, request, Loading::Quick);
        return;
    }
    // Nothing beaten before to sweep: a bubble says so for 5 s.
    if (engine::MenuItem* item = sweepButton())
        item->setEnabled(false);
    // This time the timer holds back the sweep button alone; when it runs out, resetMenu also
    // removes the bubble.
    unschedule("resetMenu");
    scheduleOnce(
        "resetMenu", [this](float) { resetMenu(); }, 5.f);
    lockPending_ = true;
    showTip(texts::get("ZhangmenrenLayer_14"));
    engine::Node* panel = panel_.get();
    if (!panel || panel->childByTag(kBubbleTag))
        return;
    engine::Sprite* bubble =
        screenkit::sprite(panel, "fuben_qipao2.png", Point(10.f, panel->contentSize().height - 200.f), 10);
    if (!bubble)
        return;
    bubble->setTag(kBubbleTag);
    bubble->setAnchorPoint(Point(1.f, 0.f));
    bubble->setFlippedX(true);
    if (engine::SystemFontLabel* text = screenkit::label(bubble, texts::get("ZhangmenrenLayer_15"), Point(97.f, 60.f),
                                                         {28.f, engine::Color3(0, 0, 0)}))
        text->runAction(engine::LoopAction::create(engine::SequenceAction::create(
            {engine::MoveAction::by(1.f, Point(0.f, 10.f)), engine::MoveAction::by(1.f, Point(0.f, -10.f))})));
}

void ZhangmenrenLayer::onSweep(const game::MHead::Msg_210_3_& reply) {
    // The answer is here, so the timer no longer acts and the sweep itself decides when the
    // buttons return.
    lockPending_ = false;
    // The record jumps to the floor after the whole sweep, while the panel climbs reward by reward
    // in qingjiao.
    progress()->headCurrentLayer = reply.headcurrentlayer();
    if (reply.rewardlist_size() == 0) {
        setMenuState(true);
        return;
    }
    rewards_.clear();
    for (const game::MHead::MHeadReward& reward : reply.rewardlist())
        rewards_.push_back(std::make_unique<HeadRewardObject>(reward));
    if (MainRole* player = playerFigure())
        player->showFightTip();
    // Set before the first tick: it keeps updatePlat from switching the buttons on, makes reset
    // refuse and makes quitSceneCallback ask.
    sweeping_ = true;
    qingjiaoTick();
}

void ZhangmenrenLayer::qingjiaoTick() {
    // The end of the loop: qingjiao drops one reward per round until the list is empty.
    if (rewards_.empty()) {
        if (MainRole* player = playerFigure())
            player->hideFightTip();
        sweeping_ = false;
        setMenuState(true);
        showTip("清剿结束!");
        return;
    }
    // The master of the reward's floor stands in slot 0 and the next one in slot 1, so slot 2 gets
    // floor + 2. A reward of floor 4 brings master 6.
    addNpc(rewards_.front()->floor + 2, 2);
    // One step is about 543.6 units long. The figure walks up while the staircase slides the other
    // way in the same time, so on the screen the figure walks on the spot.
    const float seconds = length(kStep) / kWalkSpeed;
    if (MainRole* player = playerFigure())
        player->MoveToTarget(engine::PointArray::createWith({player->position() + kStep}));
    if (engine::Node* stairs = staircase())
        stairs->runAction(engine::MoveAction::by(seconds, (Point() - kStep) * stairScale_));
    // updatePlat must run before the next tick, whose new master is placed from the advanced
    // bottom_. The sequence runs on the layer, so stopping the staircase's actions does not end
    // it.
    runAction(engine::SequenceAction::create({
        engine::DelayAction::create(seconds),
        engine::CallAction::create([this] { qingjiao(); }),
        engine::CallAction::create([this] { updatePlat(); }),
        engine::DelayAction::create(0.5f),
        engine::CallAction::create([this] { qingjiaoTick(); }),
    }));
}

void ZhangmenrenLayer::qingjiao() {
    if (rewards_.empty())
        return;
    const HeadRewardObject& reward = *rewards_.front();
    removeFirstMaster();
    // The reward belongs to the floor just beaten, so the panel goes on to the one after it.
    updateLevel(reward.floor + 1);
    const std::vector<std::string> lines = climb::rewardTips(
        {"ZhangmenrenLayer_25", "ZhangmenrenLayer_26", "ZhangmenrenLayer_29"}, reward.exp, reward.expValue,
        {{"ZhangmenrenLayer_27", reward.yueLi}, {"ZhangmenrenLayer_28", reward.xinFa}}, reward.itemReward, false);
    if (!lines.empty())
        SceneManager::sharedSceneManager()->showQuickTipArray(lines);
    // Erased last, because reward refers to the object that is destroyed here.
    rewards_.erase(rewards_.begin());
}

// ---- Reset and leaving -------------------------------------------------------------------------

void ZhangmenrenLayer::reset() {
    // onReset stops the staircase and the figure but not the sweep's sequence on the layer, which
    // would go on adding masters to the fresh staircase.
    if (sweeping_)
        return;
    if (progress()->headCurrentLayer == 1) {
        showTip(texts::get("ZhangmenrenLayer_16"));
        return;
    }
    const RoleOneDayObject* day = daily();
    if (day->resetHeadCount <= 0) {
        showTip(texts::get("ZhangmenrenLayer_20"));
        return;
    }
    // The price comes from the number of resets already made. The request itself waits for the
    // dialog's yes.
    if (YesNoDialog* dialog = YesNoDialog::create(
            texts::format("ZhangmenrenLayer_17", {resetPrice(day->haveResetHeadCount)}),
            texts::get("ZhangmenrenLayer_18"), texts::get("ZhangmenrenLayer_19"), this,
            YesNoDialog::action(&ZhangmenrenLayer::sendReset), nullptr)) {
        dialog->setTag(kResetDialogTag);
        dialog->show();
    }
}

void ZhangmenrenLayer::sendReset(engine::Node*) {
    // One reset at a time: a second yes before the reply sends nothing.
    if (resetPending_)
        return;
    resetPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(210, 2, Loading::Quick);
}

void ZhangmenrenLayer::onResetReply(const ResponseData& response) {
    game::MHead::Msg_210_2_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::MHead::Msg_210_2_ error");
        return;
    }
    onReset(reply);
}

void ZhangmenrenLayer::onReset(const game::MHead::Msg_210_2_& reply) {
    showTip(texts::get("ZhangmenrenLayer_30"));
    const int current = reply.headcurrentlayer();
    // Stored before setMenuState, which reads it: with the old floor at kFloorsPassed the buttons
    // would stay off.
    progress()->headCurrentLayer = current;
    setMenuState(true);
    if (engine::Node* stairs = staircase()) {
        // The slide after a won fight may still be running when the reset was asked for in
        // passAllLevel's dialog. Left alone, it would call updatePlat afterwards and turn the
        // fresh ring one platform too far.
        stairs->stopAllActions();
        stairs->setPosition(screenkit::visibleCentre());
    }
    if (MainRole* player = playerFigure()) {
        // An unfinished walk would otherwise carry the figure away from its start.
        player->stopActionByTag(player->walkTag);
        player->setPosition(kPlayerStart);
    }
    // Comes before addNpc, which counts its slots from bottom_.
    resetPlat();
    for (engine::WeakNodeRef& master : masters_)
        if (engine::Node* node = master.get())
            node->removeFromParent();
    masters_.clear();
    addNpc(current, 0);
    addNpc(current + 1, 1);
    updateInfoLayer(current);
}

void ZhangmenrenLayer::quitSceneCallback() {
    if (!sweeping_) {
        quitScene();
        return;
    }
    if (YesNoDialog* dialog = YesNoDialog::create(texts::get("ZhangmenrenLayer_21"), texts::get("ZhangmenrenLayer_18"),
                                                  texts::get("ZhangmenrenLayer_19"), this,
                                                  [](engine::Node* target, engine::Node*) {
                                                      if (auto* screen = dynamic_cast<ZhangmenrenLayer*>(target))
                                                          screen->quitScene();
                                                  },
                                                  nullptr))
        dialog->show();
}

void ZhangmenrenLayer::quitScene() {
    // Closing the frame may release the last other reference to this screen; this one keeps it
    // alive until the method ends.
    [[maybe_unused]] engine::Retained<ZhangmenrenLayer> keep(this);
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}
