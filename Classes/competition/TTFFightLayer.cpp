/*
 * Runs the climb through a tower: the team's figures stand before a guardian, fight it, walk
 * through a door and enter the next floor. A challenge, a seat fight and a sweep each send a
 * request and continue in the matching reply handler; a battle report is held in pendingFight_
 * until startFight plays it. onFightEnd then shows the death dialog, moves on or leaves.
 * moveToNextLevel and UpdateLevel change the floor, while currentFloor_ and sectionIndex_ choose
 * the guardian and the scenery. The death and application dialogs share openDialog_ and one
 * countdown.
 */
#include "competition/TTFFightLayer.h"

#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "records/RecordLists.h"
#include "records/RoleBazhuObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "battle/FightScene.h"
#include "competition/ClimbSteps.h"
#include "competition/LayerBazhuObject.h"
#include "records/TeamDataObject.h"
#include "records/TeamRoleObject.h"
#include "competition/TowerRewardObject.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/base/PointArray.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "scene.pb.h"
#include "team.pb.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"
#include "data/RichTextHelper.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "data/WindowRegistry.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// May be empty at run time, so onBoard tests it before calling.
Hook<engine::Node*(XDataArray* seats, int kind)> TTFFightLayer::createBoard{"TTFFightLayer::createBoard",
                                                                             "TTFBazhuLayer2"};

namespace {

using engine::Point;

// The values are positional and must follow the field order of Tower. Twelve floors per section
// and 60 floors make five sections, hence five points in each array. Kind 0 is only a base that
// towerWith overwrites.
const TTFFightLayer::Tower kTongtian = {
    0,
    "ttf_bg",
    12,
    60,
    56001,
    5,
    1,
    true,
    {Point(1280, 100), Point(1380, 0), Point(1380, -50), Point(1280, 220), Point(1230, -50)},
    {Point(-440, 330), Point(-360, 260), Point(-450, 360), Point(-440, 180), Point(-240, 70)},
    {Point(700, 480), Point(800, 360), Point(760, 440), Point(900, 440), Point(900, 220)},
    {Point(480, 560), Point(460, 500), Point(340, 560), Point(460, 560), Point(660, 420)},
    Point(30, -20),
};
// Six floors per section and 30 floors again give five sections, so the code can index both
// towers' point arrays in the same way.
const TTFFightLayer::Tower kWanan = {
    0,
    "was_bg",
    6,
    30,
    56101,
    7,
    55,
    false,
    {Point(-50, 0), Point(-50, 90), Point(-100, 250), Point(-100, 10), Point(-100, 50)},
    {Point(250, 240), Point(0, 10), Point(320, 0), Point(250, 150), Point(250, 180)},
    {Point(380, 380), Point(400, 320), Point(400, 350), Point(450, 300), Point(300, 270)},
    {Point(630, 560), Point(580, 410), Point(700, 400), Point(650, 460), Point(590, 490)},
    Point(-30, -20),
};

// Works on a copy, so the two base towers stay as they are and can serve several kinds.
TTFFightLayer::Tower towerWith(const TTFFightLayer::Tower& base, int kind, int firstGuardianId) {
    TTFFightLayer::Tower tower = base;
    tower.kind = kind;
    tower.firstGuardianId = firstGuardianId;
    return tower;
}

// Has to stay below the two bases: objects in one source file are initialised in the order they
// are defined, and these entries copy them. Kinds 1 and 4 share the scenery but differ in their
// guardian ids.
const TTFFightLayer::Tower kTowers[] = {
    towerWith(kTongtian, 1, 56001),
    towerWith(kTongtian, 4, 60001),
    towerWith(kWanan, 2, 56101),
    towerWith(kWanan, 6, 56101),
};

constexpr const char* kTowerSheet = "tongtianfeng";
constexpr const char* kBubbleSheet = "ui/task/fuben_qipao.plist";
constexpr const char* kFightEndKey = "TTFFightLayer";
const engine::Color3 kWarning(200, 50, 50);

GlobalDataHelper* store() {
    return screenkit::store();
}

engine::Size visibleSize() {
    return engine::Director::shared().visibleSize();
}
Point visibleOrigin() {
    return engine::Director::shared().visibleOrigin();
}

float distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Entry 0 of the member list is what this scene treats as the team's leader. The result is null
// without a team.
TeamRoleObject* firstMember() {
    TeamDataObject* team = store()->teamdata;
    return team ? recordlists::at<TeamRoleObject>(team->menberList, 0) : nullptr;
}

void loadPlistSheet(const char* path) {
    engine::FrameAtlas::shared().loadAtlas(path);
}
void unloadPlistSheet(const char* path) {
    engine::FrameAtlas::shared().removeFramesOfAtlas(path);
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

} // namespace

// Knows the kinds 1, 2, 4 and 6; null for others makes initWithTeam refuse the team.
const TTFFightLayer::Tower* TTFFightLayer::towerOfKind(int kind) {
    for (const Tower& tower : kTowers)
        if (tower.kind == kind)
            return &tower;
    return nullptr;
}

// Sets the figures apart around one spot. Slot 0 stays at (0, 0), slot 1 goes to (50, step), slot
// 2 to (15, -50) and slot 3 would be at (65, step - 50).
Point TTFFightLayer::memberOffset(int slot, float step) {
    const float odd = float(slot % 2);
    const float pair = float(slot / 2);
    return Point(50.f * odd + 15.f * pair, step * odd - 50.f * pair);
}

TTFFightLayer* TTFFightLayer::createWithTeam(TeamDataObject* team) {
    return screenkit::create<TTFFightLayer>(team);
}

TTFFightLayer* TTFFightLayer::createAtFloor(int floor) {
    TTFFightLayer* scene = createWithTeam(store()->teamdata);
    if (!scene)
        return nullptr;
    // Overrides the floor that initWithTeam took from the player's progress; floors below 1 become
    // 1.
    scene->currentFloor_ = std::max(floor, 1);
    scene->UpdateLevel();
    // UpdateLevel has just started the walk from the entry. This ends it, so the figures stand in
    // place as soon as the scene appears.
    scene->setRolePos();
    return scene;
}

TTFFightLayer::~TTFFightLayer() = default;

// Asked afresh each time rather than stored, so a change of leader counts at once. Without a team
// or a player record the answer is no.
bool TTFFightLayer::playerLeads() {
    TeamRoleObject* leader = firstMember();
    RoleObject* role = screenkit::role();
    return leader && role && leader->rid == role->rid;
}

// Reads the player's progress for the team's kind. It can differ from currentFloor_, the floor on
// show, and it can exceed the top floor once the tower is done. Without a team it falls back to 1.
int TTFFightLayer::getCurrLevel() {
    TeamDataObject* team = store()->teamdata;
    if (!team)
        return 1;
    switch (team->type) {
    case 1:
    case 4:
        return store()->roleBattleObject->tongTianCurLayer;
    case 2:
    case 6:
        return store()->roleBattleObject->wanAnCurLayer;
    default:
        return 1;
    }
}

// Sections count from 0 but the pictures from 1: section 0 of the first tower is "ttf_bg1", with
// the frame "ttf_bg1.jpg".
std::string TTFFightLayer::sectionSheet(int section) const {
    return std::string(tower_->prefix) + std::to_string(section + 1);
}

std::string TTFFightLayer::sectionFrame(int section) const {
    return sectionSheet(section) + ".jpg";
}

Point TTFFightLayer::doorPosition(int section) const {
    const Point centre = screenkit::visibleCentre();
    const Point door = tower_->door[section];
    // The table holds offsets from the screen's centre; the vertical one shrinks with the
    // background on narrow screens.
    return Point(centre.x + door.x, centre.y + door.y * screenScale_);
}

bool TTFFightLayer::initWithTeam(TeamDataObject* team) {
    if (!team) {
        engine::log("TTFFightLayer: no team, the tower scene is not opened");
        return false;
    }
    // Other methods use tower_ without a test, so a kind without a tower must fail here, before
    // anything is built.
    tower_ = towerOfKind(team->type);
    if (!tower_) {
        engine::log("TTFFightLayer: team kind %d has no tower, the tower scene is not opened", team->type);
        return false;
    }
    if (!engine::Layer::init())
        return false;
    towerKind_ = team->type;
    // Null records are skipped without leaving a gap, so a slot in members_ can be lower than the
    // index in the team's list.
    for (int i = 0; i < team->menberList->count() && int(members_.size()) < kMaxMembers; ++i) {
        const auto* record = recordlists::at<TeamRoleObject>(team->menberList, i);
        if (!record)
            continue;
        members_.push_back({record->rid, record->job, record->sex, record->fashionId, record->wingLevel,
                            record->soulLevel});
    }
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    engine::Node* container = engine::Node::create();
    addChild(container, 2, kContainerTag);
    // The container carries both the overlord panel and the board button, so hiding it removes
    // both from a tower without seats.
    container->setVisible(tower_->overlordPanel);

    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kTowerSheet);
    loadPlistSheet(kBubbleSheet);
    // shownSheet_ names the section sheet now loaded. showSection and onExit release by this name,
    // so it has to change together with the loading.
    shownSheet_ = sectionSheet(0);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(shownSheet_.c_str());

    const engine::Size size = visibleSize();
    const Point origin = visibleOrigin();
    const float top = origin.y + size.height;
    // A visible width of 800 gives 800 / 960 = 0.83 and a background scale of 1.67; from 960
    // upwards the scale is left alone.
    if (size.width < 960.f)
        screenScale_ = size.width / 960.f;
    if (engine::Sprite* background =
            screenkit::sprite(this, sectionFrame(0), screenkit::visibleCentre(), 0, 2.f * screenScale_))
        background->setTag(kBackgroundTag);

    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, tower_->helpId, Point(origin.x + 40.f, top - 40.f), kMenuPriority, 10);
    screenkit::sprite(this, "TTF_cengshu_bg.png", Point(origin.x + 150.f, top - 40.f));
    currentFloor_ = std::max(getCurrLevel(), 1);
    helper->addBMLabel(this, texts::format("TTFFightLayer_1", {currentFloor_}).c_str(),
                       Point(origin.x + 140.f, top - 40.f), 1.f, kFloorLabelTag);

    // The overlord panel with its three heads and the seize button, and the board button.
    const bool yinni = helper->isYinni();
    if (engine::Sprite* panel =
            screenkit::sprite(container, "TTF_bazhu_bg.png", Point(origin.x + size.width, top), 2, screenScale_)) {
        panel->setAnchorPoint(Point(1.f, 1.f));
        panel->setTag(kOverlordPanelTag);
        const float half = panel->contentSize().width / 2.f;
        // The head frames are listed from right to left, while updateBazhu counts from the left,
        // but the spots agree: -120, 30 and 180, or -80, 80 and 240 in the yinni layout. Both
        // places must be changed together.
        for (float dx : yinni ? std::array<float, 3>{240.f, 80.f, -80.f} : std::array<float, 3>{180.f, 30.f, -120.f})
            screenkit::sprite(panel, "TTF_touxiang_bg.png", Point(half + dx, 145.f));
        const Point seizeAt = yinni ? Point(panel->contentSize().width - 95.f, -30.f)
                                    : Point(panel->contentSize().width - 65.f, 145.f);
        helper->AddTextMenu(
            texts::get("TTFFightLayer_2"), kMenuPriority, panel, this,
            [](engine::Node* target, engine::MenuItem* sender) {
                if (auto* scene = dynamic_cast<TTFFightLayer*>(target))
                    scene->menuCallback(sender);
            },
            int(seizeAt.x), int(seizeAt.y), kSeizeTag, kSeizeTag);
    }
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* scene = dynamic_cast<TTFFightLayer*>(target))
            scene->menuCallback(sender);
    };
    if (engine::MenuItem* board = helper->AddSpriteFrameMenu(
            "TTF_btn_bazhubang_n.png", "TTF_btn_bazhubang_s.png", kMenuPriority, container, this, forward,
            Point(origin.x + size.width, top), kBoardTag, kBoardTag, 2))
        board->setAnchorPoint(Point(1.f, 1.f));
    // The panel and the board button take turns: floor 24 divides by 12 and shows the panel, floor
    // 25 shows the button. UpdateLevel repeats this choice later.
    if (currentFloor_ % tower_->floorsPerSection != 0) {
        if (engine::Node* panel = container->childByTag(kOverlordPanelTag))
            panel->setVisible(false);
    } else if (engine::Node* boardMenu = container->childByTag(kBoardTag)) {
        boardMenu->setVisible(false);
    }

    // figures_ and memberIds_ share the slot number. A figure that cannot be made leaves its slot
    // empty, which is why loops over the slots test figure(i).
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const Member& member = members_[i];
        MainRole* figure = MainRole::create(member.job, member.sex, "", 0, member.fashionId, member.wingLevel,
                                            member.soulLevel);
        if (!figure)
            continue;
        figure->setPosition(tower_->stand[0] + memberOffset(int(i)));
        addChild(figure, 2);
        figure->setDirection(Direction(tower_->facing));
        // qingjiaoTick computes its delays from kWalkSpeed, so the figures have to walk at this
        // speed.
        figure->speed = kWalkSpeed;
        figures_[i].reset(figure);
        memberIds_[i] = member.rid;
    }
    // Comes after the figures and sets the fight icon's visibility by whether the player leads.
    addNPC(currentFloor_);

    if (engine::MenuItem* sweep = helper->AddSpriteFrameMenu(
            "com_btn_qingjiao_n.png", "com_btn_qingjiao_s.png", "com_btn_qingjiao_d.png", kMenuPriority, this, this,
            forward, Point(origin.x + size.width - 60.f, origin.y + 300.f), kSweepTag, kSweepTag, 10))
        screenkit::sprite(sweep, "funcbtn_btn_bg.png", Point(50.f, 50.f), -1);
    // Hides the sweep button, fight icon and seize button from members who do not lead; the call
    // after it settles what is enabled.
    if (!playerLeads())
        setLeaderControls(false);
    setMenuState(true);

    // The team can already be dead when the scene opens, and then goes straight to the revive
    // question.
    if (team->statues == 1) {
        dead_ = true;
        reliveCount_ = team->reliveCount;
        showDeadDialog();
    }
    const RoleBuffObject* buffs = store()->roleBuffObject;
    if (currentFloor_ == 1 && buffs && (buffs->expDan.key == 0 || buffs->expDan.value == 0))
        if (engine::Node* pills = WindowRegistry::shared().createPart(kIdlePillPart, nullptr, 0))
            addChild(pills, 10);

    replies_.on(70, 8, this, &TTFFightLayer::onFightReport);
    replies_.on(100, 6, this, &TTFFightLayer::onTeamLeft);
    replies_.on(100, 14, this, &TTFFightLayer::onTeamChanged);
    replies_.on(100, 16, this, &TTFFightLayer::onLeaderNotice);
    replies_.on(100, 19, this, &TTFFightLayer::onApplication);
    replies_.on(100, 20, this, &TTFFightLayer::onApplicationAnswer);
    replies_.on(240, 1, this, &TTFFightLayer::onChallenge);
    replies_.on(240, 2, this, &TTFFightLayer::onSeize);
    replies_.on(240, 3, this, &TTFFightLayer::onRelive);
    // Refused replies are wanted here as well, since onSweep must then release the sweep button
    // that toggleSweep has pressed.
    replies_.on(240, 4, this, &TTFFightLayer::onSweep).alsoRefused();
    replies_.on(240, 6, this, &TTFFightLayer::onSeat);
    replies_.on(240, 7, this, &TTFFightLayer::onBoard);
    return true;
}

void TTFFightLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The frame's close button goes through the scene's own question, so that leaving also ends
    // the team membership.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* scene = dynamic_cast<TTFFightLayer*>(target))
                scene->quitSceneDialog();
        });
    // The posted object carries the battle type. Anything else becomes 0, which onFightEnd
    // ignores.
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [this](engine::RefCounted* object) {
                                                         auto* type = dynamic_cast<engine::IntegerValue*>(object);
                                                         onFightEnd(type ? type->intValue() : 0);
                                                     });
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void TTFFightLayer::onExit() {
    replies_.exit();
    // The team-dead and join-request dialogs stand on the running scene and only this scene closes
    // them: they go with it, whichever way the frame was closed.
    stopCountdown();
    closeOpenDialog();
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kTowerSheet);
    unloadPlistSheet(kBubbleSheet);
    // Releases the section shown last, which need not be the one loaded in initWithTeam.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(shownSheet_.c_str());
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    engine::Layer::onExit();
}

MainRole* TTFFightLayer::figure(int slot) const {
    return slot >= 0 && slot < kMaxMembers ? figures_[slot].as<MainRole>() : nullptr;
}

// Gives the id only while the slot still has its figure, and 0 for an empty or invalid slot.
std::int64_t TTFFightLayer::memberRoleId(int slot) const {
    return slot >= 0 && slot < kMaxMembers && figures_[slot] ? memberIds_[slot] : 0;
}

NPCRole* TTFFightLayer::guardian() const {
    return guardian_.as<NPCRole>();
}

// The helper puts the item inside a menu and both carry the same tag, so the tag is looked up
// twice: first the menu, then the item. The two getters below work alike, one or two parents
// deeper.
engine::MenuItem* TTFFightLayer::sweepButton() const {
    engine::Node* menu = childByTag(kSweepTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(kSweepTag)) : nullptr;
}

engine::MenuItem* TTFFightLayer::boardButton() const {
    engine::Node* container = childByTag(kContainerTag);
    engine::Node* menu = container ? container->childByTag(kBoardTag) : nullptr;
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(kBoardTag)) : nullptr;
}

engine::MenuItem* TTFFightLayer::seizeButton() const {
    engine::Node* container = childByTag(kContainerTag);
    engine::Node* panel = container ? container->childByTag(kOverlordPanelTag) : nullptr;
    engine::Node* menu = panel ? panel->childByTag(kSeizeTag) : nullptr;
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(kSeizeTag)) : nullptr;
}

// ---- Floors and figures ------------------------------------------------------------------------

void TTFFightLayer::addNPC(int floor) {
    if (NPCRole* old = guardian())
        old->removeFromParent();
    // Cleared before the early returns, so guardian() is null when the floor is above the top or
    // no figure can be made.
    guardian_.reset();
    if (floor > tower_->topFloor)
        return;
    // Ids run on from the tower's first guardian: floor 13 is 56013 in kind 1 and 60013 in kind 4.
    NPCRole* npc = NPCRole::create(floor + tower_->firstGuardianId - 1);
    if (!npc)
        return;
    npc->setPosition(tower_->guardian[sectionIndex_]);
    addChild(npc, 1);
    guardian_.reset(npc);
    if (engine::Sprite* icon = screenkit::sprite(npc, "com_zhandou.png", Point(0.f, 280.f), 1)) {
        icon->setAnchorPoint(Point(0.5f, 1.f));
        icon->setTag(kFightIconTag);
        // Down 10 and up 10 cancel out, so the looping icon does not drift away from its place.
        icon->runAction(engine::LoopAction::create(engine::SequenceAction::create(
            {engine::MoveAction::by(0.5f, Point(0.f, -10.f)), engine::MoveAction::by(0.5f, Point(0.f, 10.f))})));
        // Visibility is also the permission: onTouchBegan starts no fight from a hidden icon.
        icon->setVisible(playerLeads());
    }
}

void TTFFightLayer::showSection(int section) {
    const std::string before = shownSheet_;
    // Past the last floor the computed section is one too high: floor 61 gives 60 / 12 = 5. The
    // cap keeps the point arrays in range.
    sectionIndex_ = std::min(section, kLastSection);
    shownSheet_ = sectionSheet(sectionIndex_);
    // The new sheet is loaded and shown before the old one is released, so the background does not
    // lose the picture it is using.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(shownSheet_.c_str());
    if (auto* background = dynamic_cast<engine::Sprite*>(childByTag(kBackgroundTag))) {
        if (engine::SpriteFrame* frame = screenkit::frameNamed(sectionFrame(sectionIndex_)))
            background->showFrame(frame);
    }
    // The sheet of the section shown before goes, however far the climb jumped.
    if (before != shownSheet_)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(before.c_str());
}

// Brings the scene in line with currentFloor_, which the caller must have set: scenery, guardian,
// floor label, overlord panel and the walk in from the entry.
void TTFFightLayer::UpdateLevel() {
    removeChildByTag(kDoorTag);
    // A section ends with its overlord floor: 24 gives 23 / 12 = 1, and 25 gives 2. The test below
    // only moves forward, so a lower floor keeps the present scenery.
    const int target = (currentFloor_ - 1) / tower_->floorsPerSection;
    if (sectionIndex_ < target)
        showSection(target);
    // Gets the uncapped floor on purpose, so that no guardian appears after the top one.
    addNPC(currentFloor_);
    // From here on the floor is capped: at 61 the label and the overlord panel still belong to
    // floor 60.
    int shown = currentFloor_;
    if (shown > tower_->topFloor) {
        passLevel();
        shown = tower_->topFloor;
    }
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kFloorLabelTag)))
        label->setString(texts::format("TTFFightLayer_1", {shown}));
    if (tower_->overlordPanel) {
        engine::Node* container = childByTag(kContainerTag);
        engine::Node* panel = container ? container->childByTag(kOverlordPanelTag) : nullptr;
        engine::Node* boardMenu = container ? container->childByTag(kBoardTag) : nullptr;
        const bool overlordFloor = shown % tower_->floorsPerSection == 0;
        if (overlordFloor) {
            // The seat shown until the reply is that of this floor or none.
            if (floorSeat_ && floorSeat_->layer != shown)
                setSeat(nullptr);
            // Set before sending, because onSeat drops a seat whose floor does not match this one.
            askedSeatFloor_ = shown;
            game::MTower::Msg_240_6 request;
            request.set_layer(shown);
            SocketHelper::sharedSocketHelper()->sendMessage(240, 6, request, Loading::Quick);
        }
        if (panel)
            panel->setVisible(overlordFloor);
        if (boardMenu)
            boardMenu->setVisible(!overlordFloor);
    }
    // The members walk in from the section's entry, one behind the other.
    float longest = 0.f;
    for (int i = 0; i < kMaxMembers; ++i) {
        MainRole* walker = figure(i);
        if (!walker)
            continue;
        const Point entry = tower_->entry[sectionIndex_];
        const Point goal = tower_->stand[sectionIndex_] + memberOffset(i, 10.f);
        const float length = distance(entry, goal);
        Point start = entry;
        // Slot i starts 50 * i pixels behind the entry, on the extended line from its goal; slot 2
        // starts 100 behind. A zero length is excluded because of the division.
        if (length > 0.f)
            start = entry - (goal - entry) * (50.f * float(i) / length);
        walker->setPosition(start);
        longest = climb::walkSeconds(start, goal, walker->speed);
        walker->MoveToTarget(engine::PointArray::createWith({goal}));
    }
    // In a sweep the menus stay off between floors, and qingjiaoTick decides when they return.
    if (!sweepRunning_)
        scheduleOnce(
            "stopRuning", [this](float) { setMenuState(true); }, longest);
}

void TTFFightLayer::setRolePos() {
    placeAtStand();
}

void TTFFightLayer::placeAtStand() {
    for (int i = 0; i < kMaxMembers; ++i)
        if (MainRole* member = figure(i)) {
            // The walk must be stopped before the position is set, or it would go on moving the
            // figure away from the stand.
            member->stopActionByTag(member->walkTag);
            member->stopMoveAndIdle();
            member->setPosition(tower_->stand[sectionIndex_] + memberOffset(i));
        }
}

// Expects currentFloor_ to name the floor being entered already. The figures walk to the door, and
// UpdateLevel follows on their arrival.
void TTFFightLayer::moveToNextLevel() {
    if (NPCRole* old = guardian())
        old->removeFromParent();
    guardian_.reset();
    if (currentFloor_ > tower_->topFloor) {
        passLevel();
        return;
    }
    const Point door = doorPosition(sectionIndex_);
    engine::Node* doorNode =
        AnimationHelper::sharedAnimationHelper()->getAnimateSpriteWithRepeatAction("ui/door_anmi.plist", 0.2f, "0_");
    // An empty node stands in when the animation is missing, since the lines below need a node to
    // place and tag.
    if (!doorNode)
        doorNode = engine::Node::create();
    doorNode->setPosition(door);
    addChild(doorNode, 1, kDoorTag);
    // One walker alone carries the call to UpdateLevel; given to several, the floor would be set
    // up once for each of them.
    bool first = true;
    for (int i = 0; i < kMaxMembers; ++i) {
        MainRole* walker = figure(i);
        if (!walker)
            continue;
        if (first)
            climb::walkThen(this, walker, door, [this] { UpdateLevel(); });
        else
            climb::walkThen(this, walker, door, nullptr);
        first = false;
    }
    // Without any figure nobody reaches the door, so the next floor is set up directly.
    if (first)
        UpdateLevel();
}

// The end of the tower, reached from moveToNextLevel or from UpdateLevel once the floor lies above
// the top.
void TTFFightLayer::passLevel() {
    setLeaderControls(playerLeads());
    // Has to follow setLeaderControls, which has just made the sweep button visible again for a
    // leader.
    if (engine::Node* sweep = childByTag(kSweepTag))
        sweep->setVisible(false);
    if (NPCRole* npc = guardian())
        if (engine::Node* icon = npc->childByTag(kFightIconTag))
            icon->setVisible(false);
    setMenuState(true);
    YesNoDialog* dialog = nullptr;
    auto leave = YesNoDialog::action(&TTFFightLayer::quitSceneNode);
    // Kinds 1 and 4 get a dialog with two answers, the other kinds a message whose one button
    // leaves the scene.
    if (towerKind_ == 1 || towerKind_ == 4)
        dialog = YesNoDialog::create(texts::get("TTFFightLayer_33"), texts::get("TTFFightLayer_34"),
                                     texts::get("TTFFightLayer_35"), this, YesNoDialog::action(&TTFFightLayer::menuCallback),
                                     leave);
    else
        dialog = YesNoDialog::createNoDialog(texts::get(towerKind_ == 2 ? "TTFFightLayer_36" : "TTFFightLayer_37"),
                                             texts::get("TTFFightLayer_35"), this, leave);
    if (dialog)
        dialog->show();
}

void TTFFightLayer::setLeaderControls(bool leader) {
    if (engine::Node* sweep = childByTag(kSweepTag))
        sweep->setVisible(leader);
    if (NPCRole* npc = guardian())
        if (engine::Node* icon = npc->childByTag(kFightIconTag))
            icon->setVisible(leader);
    // Leading is not enough for the board button: it also respects the last state given to
    // setMenuState.
    if (engine::MenuItem* board = boardButton())
        board->setEnabled(leader && menusEnabled_);
    engine::Node* container = childByTag(kContainerTag);
    engine::Node* panel = container ? container->childByTag(kOverlordPanelTag) : nullptr;
    if (engine::Node* seizeMenu = panel ? panel->childByTag(kSeizeTag) : nullptr)
        seizeMenu->setVisible(leader);
}

void TTFFightLayer::setMenuState(bool on) {
    // While sweep mode is on the button must stay usable, as pressing it again is how the player
    // stops.
    if (engine::MenuItem* sweep = sweepButton())
        sweep->setEnabled(on || sweepMode_);
    // Keeps the wish before the leader test changes it. setSeat and onTeamChanged pass it in
    // again, so a member who becomes leader gets the right buttons.
    menusEnabled_ = on;
    if (!playerLeads())
        on = false;
    if (engine::MenuItem* board = boardButton())
        board->setEnabled(on);
    // Seizing waits until the seat of the shown floor is known.
    if (engine::MenuItem* seizeItem = seizeButton())
        seizeItem->setEnabled(on && floorSeat_ != nullptr);
}

// ---- Challenge and fights ----------------------------------------------------------------------

bool TTFFightLayer::onTouchBegan(engine::Touch* touch) {
    // Only a touch on the guardian's fight icon is the scene's: every other one goes on to the
    // frame's back and quick buttons, which take touches at the scene's own priority but were added
    // after it (the frame itself swallows what is left, so nothing reaches the city below).
    NPCRole* npc = guardian();
    engine::Node* icon = npc ? npc->childByTag(kFightIconTag) : nullptr;
    if (!icon || !icon->isVisible())
        return false;
    const engine::Size size = icon->contentSize();
    // The icon hangs from its top edge, so the area reaches down from its position and 30 wider on
    // both sides. An icon of 80 by 90 at (0, 280) answers from x -70 to 70 and y 190 to 280.
    const engine::Rect area(icon->positionX() - size.width / 2.f - 30.f, icon->positionY() - size.height,
                            size.width + 60.f, size.height);
    if (!area.containsPoint(npc->touchToLocal(touch)))
        return false;
    // The touch is claimed even when no fight may start, so tapping the icon during a sweep does
    // not reach something else.
    if (!sweepRunning_ && menusEnabled_)
        challenge();
    return true;
}

void TTFFightLayer::challenge() {
    setMenuState(false);
    removeChildByTag(kOverlayTag);
    // 0 marks a guardian fight and 1 a seat fight; onFightEnd climbs on only after the former.
    fightKind_ = 0;
    SocketHelper::sharedSocketHelper()->sendMessage(240, 1, Loading::Quick);
    challengePending_ = true;
    // If no report arrives in time, resetMenu gives the buttons back, so a lost answer does not
    // lock the scene.
    scheduleOnce(
        "resetMenu", [this](float) { resetMenu(); }, kChallengeWait);
}

void TTFFightLayer::resetMenu() {
    // onFightReport clears the flag, so once the fight is on its way the timer leaves the menus
    // off.
    if (challengePending_) {
        challengePending_ = false;
        setMenuState(true);
    }
    unschedule("resetMenu");
}

// Only stores the battle; playing it is left to startFight, called when the figures have reached
// the guardian or when the seat reply comes.
void TTFFightLayer::onFightReport(const ResponseData& response) {
    // Only the report of a fight this scene (or its board) asked for, of a tower battle, is kept.
    const bool awaited = challengePending_ || seatFightPending_ || board_.get() != nullptr;
    game::GScene::Msg_70_8_ report;
    if (!awaited || !report.ParseFromString(response.getBuffer()) || report.battletype() < 3 ||
        report.battletype() > 5)
        return;
    challengePending_ = false;
    // The copy outlives this callback. adopt hands its existing reference to the holder instead of
    // adding one, so it is released exactly once.
    pendingFight_ = engine::Retained<ResponseData>(response.copyWithZone(), engine::adopt);
}

void TTFFightLayer::onChallenge(const game::MTower::Msg_240_1_& reply) {
    if (GameHelper::sharedGameHelper()->getPackLeftBox() < 1)
        showTip(texts::get("TTFFightLayer_27"));
    // The outcome is recorded now but acted on in onFightEnd, after the player has watched the
    // battle.
    reliveCount_ = reply.relivecount();
    dead_ = reply.isdead() != 0;
    fightKind_ = 0;
    // The fight starts once the last member has walked up to the guardian.
    const Point front = tower_->guardian[sectionIndex_] + tower_->fightOffset;
    float wait = 0.f;
    for (int i = 0; i < kMaxMembers; ++i)
        if (MainRole* walker = figure(i))
            wait = climb::walkThen(this, walker, front, nullptr);
    climb::after(this, wait, [this] { startFight(); });
}

void TTFFightLayer::startFight() {
    // Without a stored report there is nothing to play, and the call has no effect.
    if (!pendingFight_)
        return;
    // The report is taken out before the scene changes, so the same battle cannot start twice.
    engine::Retained<ResponseData> fight = pendingFight_;
    pendingFight_.reset();
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(fight->getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
    // With result 1 the menus stay as they are; after a guardian fight UpdateLevel switches them
    // on again when the team has walked in.
    if (report.result().result() != 1)
        setMenuState(true);
}

// Continues the scene after a battle has been shown. It accepts the types 3 to 5, the same range
// as onFightReport.
void TTFFightLayer::onFightEnd(int battleType) {
    if (battleType < 3 || battleType > 5)
        return;
    // Death comes first: the team goes back to its stand and waits for the revive answer instead
    // of climbing.
    if (dead_) {
        placeAtStand();
        showDeadDialog();
        return;
    }
    // The player's record may have advanced during the fight, so the floor is read again before
    // the team moves.
    currentFloor_ = getCurrLevel();
    if (fightKind_ == 0) {
        moveToNextLevel();
    } else if (seatWon_ == 1 && ownSeatFloor_ == tower_->topFloor && ownSeatFloor_ < currentFloor_) {
        seatWon_ = 0;
        quitScene();
    }
}

// ---- Overlord seats ----------------------------------------------------------------------------

void TTFFightLayer::setSeat(std::unique_ptr<LayerBazhuObject> seat) {
    floorSeat_ = std::move(seat);
    updateBazhu();
    setMenuState(menusEnabled_);
}

void TTFFightLayer::updateBazhu() {
    engine::Node* container = childByTag(kContainerTag);
    engine::Node* panel = container ? container->childByTag(kOverlordPanelTag) : nullptr;
    if (!panel)
        return;
    // The old heads go before the test for a seat, so clearing the seat also clears the panel.
    for (int tag = kFirstHeadTag; tag < kFirstHeadTag + 3; ++tag)
        panel->removeChildByTag(tag);
    if (!floorSeat_)
        return;
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    const float half = panel->contentSize().width / 2.f;
    for (int i = 0; i < std::min(floorSeat_->roleBazhuList->count(), 3); ++i) {
        const auto* holder = recordlists::at<RoleBazhuObject>(floorSeat_->roleBazhuList, i);
        if (!holder)
            continue;
        char frame[64];
        std::snprintf(frame, sizeof frame, "person_head_%d_%d.png", holder->job, holder->sex);
        // Matches the head frames placed in initWithTeam: i = 0, 1, 2 gives -120, 30, 180 from the
        // middle, or -80, 80, 240.
        const Point at = yinni ? Point(half + 160.f * float(i) - 80.f, 145.f) : Point(half + 150.f * float(i) - 120.f, 145.f);
        engine::Node* head = screenkit::sprite(panel, frame, at, 2, 0.8f);
        // As an empty node still takes the tag and the name, the next redraw finds and removes it
        // like a real head.
        if (!head) {
            head = engine::Node::create();
            head->setPosition(at);
            head->setScale(0.8f);
            panel->addChild(head, 2);
        }
        head->setTag(kFirstHeadTag + i);
        if (StrokeLabel* name = StrokeLabel::create(holder->name, screenkit::kDefaultFont, 32.f, 1.8f,
                                                    engine::Color3(0, 0, 0))) {
            name->setPosition(head->contentSize().width / 2.f, 13.f);
            name->setColor(engine::Color3(255, 255, 0));
            head->addChild(name, 1);
        }
    }
}

void TTFFightLayer::onSeat(const game::MTower::Msg_240_6_& reply) {
    const int shown = std::min(currentFloor_, tower_->topFloor);
    // Drops late or foreign answers: once the team has climbed from 24 to 25 the reply for 24 no
    // longer fits, and the board's own requests for other floors end up here too.
    if (shown % tower_->floorsPerSection != 0 || askedSeatFloor_ == 0 || reply.layerbazhu().layer() != askedSeatFloor_) {
        engine::log("TTFFightLayer: the seat of floor %d was not asked for here", reply.layerbazhu().layer());
        return;
    }
    // In this reply the outer floor is taken as the player's own seat, 0 for none, while the inner
    // entry describes the seat on show.
    ownSeatFloor_ = reply.layer();
    setSeat(std::make_unique<LayerBazhuObject>(reply.layerbazhu()));
}

void TTFFightLayer::seize() {
    if (sweepRunning_)
        return;
    if (!floorSeat_) {
        engine::log("TTFFightLayer: the seat of floor %d is not known yet", currentFloor_);
        return;
    }
    TeamDataObject* team = store()->teamdata;
    const int members = team ? team->menberList->count() : 0;
    // The counts must match and each member must be a holder; a missing record counts as not
    // holding. No team and an empty seat also pass as equal, so nothing is sent then.
    bool allHold = members == floorSeat_->roleBazhuList->count();
    for (int i = 0; allHold && i < members; ++i) {
        const auto* member = recordlists::at<TeamRoleObject>(team->menberList, i);
        allHold = member && floorSeat_->heldBy(member->rid);
    }
    if (allHold) {
        showTip(texts::get("TTFFightLayer_3"));
        return;
    }
    // Taking a seat gives up the one already held, so this is asked first. The dialog's yes
    // returns through menuCallback to sendSeize.
    if (ownSeatFloor_ != 0) {
        if (YesNoDialog* dialog = YesNoDialog::create(texts::format("TTFFightLayer_4", {ownSeatFloor_}),
                                                      texts::get("TTFFightLayer_5"), texts::get("TTFFightLayer_6"),
                                                      this, YesNoDialog::action(&TTFFightLayer::menuCallback), nullptr)) {
            dialog->setTag(kSeizeDialogTag);
            dialog->show();
        }
        return;
    }
    sendSeize();
}

void TTFFightLayer::sendSeize() {
    fightKind_ = 1;
    // Must be set before sending, or onFightReport would discard the battle report as not asked
    // for.
    seatFightPending_ = true;
    game::MTower::Msg_240_2 request;
    // Progress can stand at 61 after the last guardian; the cap then asks for the seat of floor
    // 60.
    request.set_layer(std::min(getCurrLevel(), tower_->topFloor));
    request.set_replace(1);
    SocketHelper::sharedSocketHelper()->sendMessage(240, 2, request, Loading::Quick);
}

void TTFFightLayer::onSeize(const game::MTower::Msg_240_2_& reply) {
    // Set again here because a challenge from the board sends the same request without passing
    // through sendSeize. Otherwise onFightEnd could take the seat fight for a guardian fight.
    fightKind_ = 1;
    seatFightPending_ = false;
    startFight();
    if (reply.issuccess() == 1) {
        seatWon_ = 1;
        // Updated at once, since onFightEnd compares it with the top floor to decide whether the
        // scene can close.
        ownSeatFloor_ = reply.layerbazhu().layer();
        setSeat(std::make_unique<LayerBazhuObject>(reply.layerbazhu()));
    } else {
        seatWon_ = 0;
    }
}

void TTFFightLayer::openBoard() {
    SocketHelper::sharedSocketHelper()->sendMessage(240, 7, Loading::Quick);
}

void TTFFightLayer::onBoard(const game::MTower::Msg_240_7_& reply) {
    auto* seats = new XDataArray();
    const std::int64_t self = screenkit::role() ? screenkit::role()->rid : 0;
    for (const game::MTower::MLayerBaZhu& entry : reply.bazhulist()) {
        auto* seat = new LayerBazhuObject(entry);
        // Searches for the player's seat only while none is known; once one entry matches, later
        // ones do not replace it.
        if (ownSeatFloor_ < 1 && seat->heldBy(self))
            ownSeatFloor_ = seat->layer;
        seats->addObject(seat);
    }
    // The list has no taker in this case, so its entries and then the list itself are freed here.
    if (!createBoard) {
        engine::log("TTFFightLayer::createBoard: not available (filled by TTFBazhuLayer2)");
        recordlists::clear(seats);
        delete seats;
        return;
    }
    engine::Node* board = createBoard(seats, kBoardKind);
    // Nothing is freed on failure, because the board takes the list over as soon as it is created.
    if (!board)
        return;
    SceneManager::sharedSceneManager()->addGameSceneLayer(board, kBoardTagAndZ);
    // While the board exists, onFightReport also accepts the reports of fights started from it.
    board_.reset(board);
}

void TTFFightLayer::openFormation() {
    if (engine::Node* window = WindowRegistry::shared().createWindow(kFormationWindow))
        SceneManager::sharedSceneManager()->openSubFullScreenLayer(window, kFormationFrameKind);
}

// ---- Menu dispatcher ---------------------------------------------------------------------------

void TTFFightLayer::menuCallback(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kSweepTag:
        toggleSweep();
        break;
    case kFightIconTag:
        if (!sweepRunning_ && menusEnabled_ && guardian())
            challenge();
        break;
    case kBoardTag:
        openBoard();
        break;
    case kSeizeTag:
        seize();
        break;
    case kSeizeDialogTag:
        sendSeize();
        break;
    case kDeadDialogTag:
        SocketHelper::sharedSocketHelper()->sendMessage(240, 3, Loading::Quick);
        break;
    case kFormationTag:
        openFormation();
        break;
    case kApplicationDialogTag:
        answerApplication(1);
        break;
    default:
        break;
    }
}

void TTFFightLayer::quitSceneNode(engine::Node*) {
    quitScene();
}

// ---- Sweep -------------------------------------------------------------------------------------

void TTFFightLayer::fightTip(bool shown) {
    for (int i = 0; i < kMaxMembers; ++i)
        if (MainRole* member = figure(i)) {
            if (shown)
                member->showFightTip();
            else
                member->hideFightTip();
            // The tip belongs over one head: the first slot that still has a figure shows it, and
            // the same search finds it again for hiding.
            return;
        }
}

void TTFFightLayer::sendSweep() {
    game::MTower::Msg_240_4 request;
    request.set_isbagfullstop(1);
    SocketHelper::sharedSocketHelper()->sendMessage(240, 4, request, Loading::Long);
}

// sweepMode_ is what the player wants, sweepRunning_ tells that a batch of rewards is being played
// out. Switching off therefore does not cut a running batch short; qingjiaoTick finishes it and
// then stops.
void TTFFightLayer::toggleSweep() {
    engine::MenuItem* button = sweepButton();
    if (!sweepMode_) {
        setMenuState(false);
        sweepMode_ = true;
        if (button) {
            // setMenuState(false) ran while the mode was still off and has disabled this button
            // too, so it is switched on again by hand.
            button->setEnabled(true);
            button->select();
        }
        removeChildByTag(kOverlayTag);
        // If an earlier batch is still playing, no request is needed: qingjiaoTick sends the next
        // one when the batch is used up.
        if (!sweepRunning_)
            sendSweep();
    } else {
        setMenuState(true);
        sweepMode_ = false;
        if (button)
            button->unselect();
        fightTip(false);
    }
}

void TTFFightLayer::onSweep(const ResponseData& response) {
    // The request was refused, so the mode and the pressed button are put back and the menus
    // return.
    if (response.getState() == 1) {
        setMenuState(true);
        sweepMode_ = false;
        if (engine::MenuItem* button = sweepButton())
            button->unselect();
        return;
    }
    game::MTower::Msg_240_4_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::MTower::Msg_240_4_ error");
        return;
    }
    if (GameHelper::sharedGameHelper()->getPackLeftBox() < 1)
        showTip(texts::get("TTFFightLayer_27"));
    challengePending_ = false;
    // Death is known before the first reward is shown, but the dialog waits until qingjiaoTick has
    // played the whole batch.
    dead_ = reply.isdead() != 0;
    reliveCount_ = reply.relivecount();
    rewards_.clear();
    for (const game::MTower::MTowerReward& reward : reply.rewardlist())
        rewards_.push_back(std::make_unique<TowerRewardObject>(reward));
    fightTip(true);
    sweepRunning_ = true;
    qingjiaoTick();
}

// Plays one reward per call and schedules itself again, until the list is empty and the sweep
// either ends or asks for more.
void TTFFightLayer::qingjiaoTick() {
    if (rewards_.empty()) {
        sweepRunning_ = false;
        if (dead_)
            showDeadDialog();
        fightTip(false);
        if (sweepMode_) {
            // Nothing is left to sweep above the top floor, for example with progress 61 of 60, so
            // no further request goes out.
            if (tower_->topFloor < getCurrLevel())
                return;
            sendSweep();
        } else {
            setMenuState(true);
        }
        return;
    }
    const TowerRewardObject& reward = *rewards_.front();
    // The reward is for a beaten floor, so the team is headed for the next one. moveToNextLevel
    // and UpdateLevel rely on this value later in the sequence.
    currentFloor_ = reward.layer + 1;
    const Point stand = tower_->stand[sectionIndex_];
    const Point offset = tower_->guardian[sectionIndex_] + tower_->fightOffset - stand;
    int next = sectionIndex_;
    // Works out the section in which the coming walk ends: after floor 12 the target is 13, and 12
    // / 12 = 1 moves on, while after floor 11 the section stays.
    if (sectionIndex_ < (currentFloor_ - 1) / tower_->floorsPerSection)
        next = std::min(sectionIndex_ + 1, kLastSection);
    // Adds the way from the guardian to the door in this section and from the entry to the stand
    // in the next, which together set the pause before the next tick.
    const float walkLength = distance(doorPosition(sectionIndex_), tower_->guardian[sectionIndex_]) +
                             distance(tower_->stand[next], tower_->entry[next]);
    for (int i = 0; i < kMaxMembers; ++i)
        if (MainRole* walker = figure(i))
            walker->MoveToTarget(engine::PointArray::createWith({walker->position() + offset}));
    const float toGuardian = std::hypot(offset.x, offset.y) / kWalkSpeed;
    // Walk up, collect, pause a second, move on, then wait for both walks plus half a second. Too
    // short a wait would start the next floor while the team is still walking. The steps do not
    // use reward, because qingjiao erases it.
    runAction(engine::SequenceAction::create({
        engine::DelayAction::create(toGuardian),
        engine::CallAction::create([this] { qingjiao(); }),
        engine::DelayAction::create(1.f),
        engine::CallAction::create([this] { moveToNextLevel(); }),
        engine::DelayAction::create(walkLength / kWalkSpeed + 0.5f),
        engine::CallAction::create([this] { qingjiaoTick(); }),
    }));
}

// The beaten guardian disappears, and the first reward is shown and used up.
void TTFFightLayer::qingjiao() {
    if (NPCRole* old = guardian())
        old->removeFromParent();
    guardian_.reset();
    if (rewards_.empty())
        return;
    const TowerRewardObject& reward = *rewards_.front();
    const std::vector<std::string> lines = climb::rewardTips(
        {"TTFFightLayer_14", "TTFFightLayer_15", "TTFFightLayer_18"}, reward.exp, reward.expValue,
        {{"TTFFightLayer_16", reward.silver}, {"TTFFightLayer_17", reward.lingQi}}, reward.itemReward, true);
    SceneManager::sharedSceneManager()->showQuickTipArray(lines);
    // Must come last, as reward refers to this very element.
    rewards_.erase(rewards_.begin());
}

// ---- Death, team events and leaving ------------------------------------------------------------

void TTFFightLayer::closeOpenDialog() {
    if (auto* dialog = openDialog_.as<YesNoDialog>())
        dialog->closeDialog();
    openDialog_.reset();
    countdownLabel_.reset();
}

void TTFFightLayer::stopCountdown() {
    unschedule("tick");
}

void TTFFightLayer::startCountdown(int seconds, engine::Node* dialog, const Point& at, bool withScale) {
    // One counter and one "tick" timer serve both waiting dialogs, so only one of them can be
    // open; both openers call closeOpenDialog first.
    countdown_ = seconds;
    engine::SystemFontLabel* label =
        screenkit::label(dialog, std::to_string(countdown_), at,
                         {32.f, engine::Color3(255, 255, 255), withScale ? Point(0.5f, 0.5f) : screenkit::kLeft}, 2);
    if (label && withScale)
        label->setScale(0.8f);
    countdownLabel_.reset(label);
    schedule(
        "tick", [this](float) { tick(); }, 1.f);
}

void TTFFightLayer::showDeadDialog() {
    closeOpenDialog();
    const bool wanan = towerKind_ == 2 || towerKind_ == 6;
    const char* key = "TTFFightLayer_7";
    // Kinds 2 and 6 have two texts, depending on whether a free revival is left today.
    if (wanan)
        key = store()->roleOneDayObject->canWanAnFreeReviveCount >= 1 ? "TTFFightLayer_8" : "TTFFightLayer_9";
    YesNoDialog* dialog = YesNoDialog::create(texts::get(key), texts::get("TTFFightLayer_10"),
                                              texts::get("TTFFightLayer_11"), this,
                                              YesNoDialog::action(&TTFFightLayer::menuCallback),
                                              YesNoDialog::action(&TTFFightLayer::quitSceneNode));
    if (!dialog)
        return;
    dialog->setTag(kDeadDialogTag);
    // Pressing yes must not remove the dialog, because the revival may be refused. onRelive closes
    // it on success.
    dialog->setAutoRemove(false);
    dialog->show();
    openDialog_.reset(dialog);
    const Point centre = screenkit::visibleCentre();
    if (wanan)
        screenkit::label(dialog, texts::format("TTFFightLayer_12", {reliveCount_}), Point(centre.x, centre.y - 20.f),
                         {32.f, kWarning}, 2);
    startCountdown(kDeadCountdown, dialog, Point(centre.x + 132.f, centre.y - 92.f), true);
}

void TTFFightLayer::tick() {
    --countdown_;
    if (auto* label = countdownLabel_.as<engine::SystemFontLabel>()) {
        label->setString(std::to_string(countdown_));
        if (countdown_ <= 5)
            label->setColor(kWarning);
    }
    if (countdown_ > 0)
        return;
    // dead_ tells which dialog ran out: the death dialog leaves the scene, an application is
    // accepted. A countdown begun at 1 gets here after one second.
    if (dead_) {
        quitScene();
        return;
    }
    answerApplication(1);
}

void TTFFightLayer::relive() {
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            texts::get("TTFFightLayer_13"), texts::get("TTFFightLayer_5"), texts::get("TTFFightLayer_6"), this,
            YesNoDialog::action(&TTFFightLayer::menuCallback), kReliveTipKind)) {
        // Uses the tag of the death dialog, so its yes also sends the revive request through
        // menuCallback.
        dialog->setTag(kDeadDialogTag);
        dialog->show();
    }
}

void TTFFightLayer::onRelive(const game::MTower::Msg_240_3_& reply) {
    // Any other status leaves the dialog and its countdown standing, so the player can still
    // answer or run out of time.
    if (reply.status() != 0 && reply.status() != 1)
        return;
    // Cleared so that a later countdown is taken for an application and the next fight does not
    // end in the death dialog.
    dead_ = false;
    if (reply.status() == 0)
        showTip(texts::get("TTFFightLayer_28"));
    stopCountdown();
    closeOpenDialog();
}

void TTFFightLayer::showShenqingDialog(const std::string& name) {
    closeOpenDialog();
    YesNoDialog* dialog = YesNoDialog::create(
        texts::format("TTFFightLayer_19", {RichTextHelper::escapeText(name)}), texts::get("TTFFightLayer_20"),
        texts::get("TTFFightLayer_21"), this, YesNoDialog::action(&TTFFightLayer::menuCallback),
        [](engine::Node* target, engine::Node*) {
            if (auto* scene = dynamic_cast<TTFFightLayer*>(target))
                scene->closeShenqingDialog();
        });
    if (!dialog)
        return;
    dialog->setTag(kApplicationDialogTag);
    dialog->setAutoRemove(false);
    dialog->show();
    openDialog_.reset(dialog);
    const Point centre = screenkit::visibleCentre();
    screenkit::label(dialog, texts::get("TTFFightLayer_22"), Point(centre.x - 10.f, centre.y - 20.f),
                     {32.f, kWarning, Point(1.f, 0.5f)}, 2);
    // The deadline and the server clock are in milliseconds: 30500 ahead gives 30 seconds. The
    // limits of -1 and one day keep the cast to int in range, and an expired application is
    // answered at the first tick.
    const std::int64_t left = (applicationTime_ - store()->serverTime.value()) / 1000;
    startCountdown(int(std::clamp<std::int64_t>(left, -1, 24 * 3600)), dialog, Point(centre.x + 10.f, centre.y - 20.f),
                   false);
}

// Status 1 accepts, on yes or when time runs out; 2 declines.
void TTFFightLayer::answerApplication(int status) {
    closeOpenDialog();
    // Without this the timer would go on and answer the same application again.
    stopCountdown();
    game::GTeam::Msg_100_21 answer;
    answer.set_status(status);
    SocketHelper::sharedSocketHelper()->sendMessage(100, 21, answer, Loading::Quick);
}

void TTFFightLayer::closeShenqingDialog() {
    answerApplication(2);
}

void TTFFightLayer::onApplication(const game::GTeam::Msg_100_19_& push) {
    // Stored before the dialog is built, which computes its countdown from this time.
    applicationTime_ = push.applytime();
    showShenqingDialog(push.rolename());
}

void TTFFightLayer::onApplicationAnswer(const game::GTeam::Msg_100_20_& push) {
    showTip(texts::get(push.status() == 1 ? "TTFFightLayer_29" : "TTFFightLayer_30"));
}

void TTFFightLayer::onLeaderNotice(const game::GTeam::Msg_100_16_& push) {
    const std::string leader = RichTextHelper::escapeText(push.leadername());
    std::vector<const char*> keys;
    const int status = push.status();
    // Values 0 and 2 give a tip for status 1 alone; value 1 always adds the last text, after a
    // first one that depends on the status. Other values show nothing.
    switch (push.isleader()) {
    case 0:
    case 2:
        if (status == 1)
            keys = {"TTFFightLayer_24"};
        break;
    case 1:
        if (status == 1)
            keys = {"TTFFightLayer_24", "TTFFightLayer_26"};
        else if (status == 2)
            keys = {"TTFFightLayer_25", "TTFFightLayer_26"};
        else
            keys = {"TTFFightLayer_26"};
        break;
    default:
        break;
    }
    for (const char* key : keys)
        showTip(texts::format(key, {leader}));
}

void TTFFightLayer::onTeamLeft(const ResponseData&) {
    showTip(texts::get("TTFFightLayer_23"));
    // The server has already ended the membership, so the record is dropped and the frame closed
    // without sending a leave request.
    store()->setTeamData(nullptr);
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

// Removes the figures of members who are no longer in the pushed team. The others keep their
// slots, and no figure is made for a newcomer.
void TTFFightLayer::onTeamChanged(const game::GTeam::Msg_100_14_& push) {
    const auto& pushed = push.teamdata().memberlist();
    for (int i = 0; i < kMaxMembers; ++i) {
        if (!figures_[i])
            continue;
        const bool stays = std::any_of(pushed.begin(), pushed.end(),
                                       [&](const game::MTeamRole& role) { return role.rid() == memberIds_[i]; });
        if (!stays) {
            figures_[i].get()->removeFromParent();
            figures_[i].reset();
            memberIds_[i] = 0;
        }
    }
    members_.clear();
    // The list is rebuilt from the stored team record, while the figures above were compared with
    // the pushed one.
    if (TeamDataObject* team = store()->teamdata)
        for (int i = 0; i < team->menberList->count() && int(members_.size()) < kMaxMembers; ++i)
            if (const auto* record = recordlists::at<TeamRoleObject>(team->menberList, i))
                members_.push_back({record->rid, record->job, record->sex, record->fashionId, record->wingLevel,
                                    record->soulLevel});
    // The leader may have changed, so the visible controls are settled first and then which of
    // them are enabled.
    setLeaderControls(playerLeads());
    setMenuState(menusEnabled_);
    // Comes last, because playerLeads and the list above still read the team record.
    if (!push.has_teamdata() || pushed.empty())
        store()->setTeamData(nullptr);
}

void TTFFightLayer::quitSceneDialog() {
    // With the tower finished there is nothing to lose, so the scene closes without asking.
    if (tower_->topFloor < getCurrLevel()) {
        quitScene();
        return;
    }
    if (YesNoDialog* dialog = YesNoDialog::create(
            texts::get(sweepRunning_ ? "TTFFightLayer_32" : "TTFFightLayer_31"), texts::get("TTFFightLayer_5"),
            texts::get("TTFFightLayer_6"), this, YesNoDialog::action(&TTFFightLayer::quitSceneNode), nullptr))
        dialog->show();
}

void TTFFightLayer::quitScene() {
    // Closing the dialogs and the frame can drop the last reference to this scene while the method
    // still runs; the holder keeps it alive to the end.
    [[maybe_unused]] engine::Retained<TTFFightLayer> keep(this);
    // The leave request goes out only while a team is stored, and clearing it keeps a second call
    // from sending another.
    if (store()->teamdata) {
        SocketHelper::sharedSocketHelper()->sendMessage(100, 6, Loading::None);
        store()->setTeamData(nullptr);
    }
    stopCountdown();
    closeOpenDialog();
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}
