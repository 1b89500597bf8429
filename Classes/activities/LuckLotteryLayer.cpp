/*
 * Shows a twelve-cell prize wheel, sends draw requests and plays the results one after another.
 * menuCallback sends a draw, onDraw queues the returned gift ids, and a repeating timer runs tick,
 * which moves the highlight toward the cell of the first queued gift, shows its award and removes
 * it. Once the queue is empty, finishAll stops the timer and gives the button back. While it holds
 * anything, changing the level and closing through quitSceneCallback are refused. Winner lines are
 * kept per level in the shared store, so a level shown again is drawn without a new request.
 */
#include "activities/LuckLotteryLayer.h"

#include "activities/LotteryParts.h"
#include "chargelottery.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "records/BulletinObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"

namespace {

using engine::Point;

// Loaded in init and released in onExit.
constexpr const char* kSheets[] = {"lucklottery", "item_effect", "chongzhi_effect"};
constexpr const char* kTick = "tick";
constexpr const char* kReset = "resetMenu";
// Bounds the loops over tabs_, which has three entries, so it must not exceed three.
constexpr int kLevels = GlobalDataHelper::kLuckLevels;

void tip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get(key));
}

// Index 0 is the off picture and 1 the on picture, the values selectTab and selectMode set. The
// click handler keeps a raw pointer to the screen, so the item must not outlive it.
engine::ToggleMenuItem* toggle(const char* off, const char* on, LuckLotteryLayer* screen) {
    auto* normal = engine::SpriteMenuItem::create(screenkit::frameOrBlank(off));
    auto* selected = engine::SpriteMenuItem::create(screenkit::frameOrBlank(on));
    return engine::ToggleMenuItem::create({normal, selected},
                                          [screen](engine::MenuItem* sender) { screen->menuCallback(sender); });
}

} // namespace

// Indexed by slot - 1, running right along the top row, down the right side, back along the bottom
// and up the left. Slot 5 is entry 4, (566, 573). The values are screen positions, so users
// subtract the visible centre, where contentNode_ sits.
const Point LuckLotteryLayer::kAwardPoints[wheel::kSlots] = {{245, 680}, {352, 680}, {459, 680}, {566, 680},
                                                              {566, 573}, {566, 466}, {566, 359}, {459, 359},
                                                              {352, 359}, {245, 359}, {245, 466}, {245, 573}};

LuckLotteryLayer* LuckLotteryLayer::create(int level) {
    return screenkit::createWith<LuckLotteryLayer>(&LuckLotteryLayer::init, level);
}

// The arrays are null when init stopped before creating them, hence the checks.
LuckLotteryLayer::~LuckLotteryLayer() {
    if (pendingResults_)
        pendingResults_->removeAllObjects(true);
    if (pendingBulletins_)
        pendingBulletins_->removeAllObjects(true);
}

// Doubles as the busy flag: above zero means results are still landing.
int LuckLotteryLayer::pendingCount() const {
    return pendingResults_ ? pendingResults_->count() : 0;
}

// Null until a list has been stored for the level, which is what makes changeLevel request one.
// luckLevel_ must be a valid index here, so it may not be called while init holds it at -1.
XDataArray* LuckLotteryLayer::levelList() const {
    return screenkit::store()->luckLotteryDatas[luckLevel_];
}

// Each level is paid from its own balance; the default branch serves level 0 and also the -1 set
// during init.
int LuckLotteryLayer::levelPoints() const {
    const RoleObject* role = screenkit::role();
    switch (luckLevel_) {
    case 1: return role->midPoint;
    case 2: return role->highPoint;
    default: return role->point;
    }
}

bool LuckLotteryLayer::init(int level) {
    if (!engine::Layer::init())
        return false;
    pendingResults_ = std::make_unique<XDataArray>();
    pendingBulletins_ = std::make_unique<XDataArray>();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const Point centre = screenkit::visibleCentre();
    helper->addHelpButton(this, 47, Point(centre.x + 470.f, centre.y + 270.f), 47, 5);

    contentNode_ = engine::Node::create();
    contentNode_->setPosition(centre);
    addChild(contentNode_, 1);
    helper->addTitleLayerBgWithTitle(contentNode_, "幸,运,抽,奖", Point(0.f, 13.f), 1.f, -1, 0);
    screenkit::sprite(contentNode_, "com_left_bg.png", {-238.f, 0.f});
    screenkit::sprite(contentNode_, "com_left_bg.png", {238.f, 0.f});
    if (engine::Sprite* banner = screenkit::sprite(contentNode_, "com_title_bg_short.png", {238.f, 240.f}))
        helper->addTextSpriteBannerTitle(banner, "抽,奖,信,息",
                                         Point(banner->contentSize().width / 2, banner->contentSize().height / 2),
                                         1.f, -1, 1);
    screenkit::sprite(contentNode_, "com_line_short.png", {238.f, -200.f});

    engine::Menu* tabMenu = engine::Menu::create();
    tabMenu->setTouchPriority(24);
    tabMenu->setPosition(Point(-530.f, 200.f));
    contentNode_->addChild(tabMenu, 3, kLevelTabTag);
    for (int i = 0; i < kLevels; ++i) {
        tabs_[i] = toggle("com_tab_n.png", "com_tab_s.png", this);
        tabs_[i]->setTag(kLevelTabTag + i);
        tabs_[i]->setPosition(0.f, -105.f * float(i));
        const engine::Size size = tabs_[i]->contentSize();
        char key[24];
        std::snprintf(key, sizeof key, "LuckLottery_%d", i + 1);
        screenkit::label(tabs_[i], texts::get(key), {size.width / 2, size.height / 2}, {32.f}, 1);
        tabMenu->addChild(tabs_[i]);
    }
    selectTab(0);

    // Stays hidden until a single draw starts; a ten-draw hides it again.
    selectFrame_ = screenkit::frameOrBlank("item_selected.png");
    selectFrame_->setPosition(kAwardPoints[0] - centre);
    selectFrame_->setVisible(false);
    contentNode_->addChild(selectFrame_, 2);
    if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
        selectFrame_->runAction(loop);
    engine::Node* lines = engine::Node::create();
    lines->setPosition(15.f, 165.f);
    contentNode_->addChild(lines, 2, kBulletinsTag);

    engine::Menu* modeMenu = engine::Menu::create();
    modeMenu->setTouchPriority(28);
    modeMenu->setPosition(Point());
    contentNode_->addChild(modeMenu, 3);
    const float labelX[2] = {-300.f, -100.f};
    for (int i = 0; i < 2; ++i) {
        screenkit::label(contentNode_, texts::get(i == 0 ? "LuckLottery_4" : "LuckLottery_5"), {labelX[i], -220.f},
                         {24.f});
        modes_[i] = toggle("btn_circle_n.png", "btn_circle_s.png", this);
        modes_[i]->setTag(kOneDrawTag + i);
        modes_[i]->setPosition(labelX[i] - 90.f, -220.f);
        modeMenu->addChild(modes_[i]);
    }
    selectMode(0);
    screenkit::label(contentNode_, texts::get("LuckLottery_6"), {helper->isYinni() ? 20.f : 50.f, -225.f}, {24.f});
    screenkit::picture(contentNode_, "ui/moneyicon/moneyicon_18.png", {130.f, -225.f});
    pointsLabel_ = screenkit::label(contentNode_, std::to_string(screenkit::role()->point), {160.f, -225.f},
                                    {24.f, {255, 255, 255}, screenkit::kLeft});

    drawButton_ = helper->AddSpriteFrameMenu("lucklottery_btn_cj_n.png", "lucklottery_btn_cj_s.png", 47, contentNode_,
                                             this, GameHelper::menuHandler(&LuckLotteryLayer::menuCallback),
                                             Point(-230.f, 40.f), kDrawTag, kDrawTag, 3);
    if (drawButton_) {
        const engine::Size size = drawButton_->contentSize();
        drawEffect_ = screenkit::sprite(drawButton_, "lucklottery_btn_cj_effect.png", {size.width / 2, size.height / 2});
        costIcon_ = screenkit::picture(drawButton_, "ui/moneyicon/moneyicon_18.png", {85.f, 50.f}, 1);
        costLabel_ = screenkit::label(drawButton_, "", {110.f, 50.f}, {24.f, {255, 255, 255}, screenkit::kLeft}, 1);
    }

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    // A refusal gives the button back at once instead of leaving it to the 3 s timer.
    replies_.on(390, 6, this, &LuckLotteryLayer::onDraw)
        .parseLog("parse game::GChargeLottery::Msg_390_6_ error")
        .whenRefused("LuckLotteryLayer: the draw was refused", [this] { resetMenu(); });
    replies_.on(390, 7, this, &LuckLotteryLayer::onBulletins).parseLog("parse game::GChargeLottery::Msg_390_7_ error");
    replies_.on(390, 8, this, &LuckLotteryLayer::onBulletinPush)
        .parseLog("parse game::GChargeLottery::Msg_390_8_ error");

    updateNeedJifen();
    luckLevel_ = -1;
    // Levels 0 and 1 can be opened; anything else, such as 2 or -1, falls back to 0, in line with
    // the third tab, which answers with a tip.
    changeLevel(level >= 0 && level < 2 ? level : 0);
    return true;
}

void LuckLotteryLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The frame's close button is routed through quitSceneCallback, so that it too is refused
    // while results are landing.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<LuckLotteryLayer*>(target))
                screen->quitSceneCallback();
        });
}

void LuckLotteryLayer::onExit() {
    replies_.exit();
    unschedule(kTick);
    unschedule(kReset);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    // Sending a draw hides the quick tips for the whole game, and the screen may leave before a
    // landing or resetMenu shows them again.
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    engine::Layer::onExit();
}

// Changes the look of the tabs and leaves luckLevel_ alone, so it can also put a clicked tab back
// after a refused change.
void LuckLotteryLayer::selectTab(int level) {
    for (int i = 0; i < kLevels; ++i)
        if (tabs_[i])
            tabs_[i]->setSelectedIndex(i == level ? 1 : 0);
}

// Mode 0 is one draw, 1 is ten. The price label is not touched, so a caller that changes the mode
// must follow with updateNeedJifen.
void LuckLotteryLayer::selectMode(int mode) {
    tenDrawMode_ = mode;
    for (int i = 0; i < 2; ++i)
        if (modes_[i])
            modes_[i]->setSelectedIndex(i == mode ? 1 : 0);
}

// Picks the price shown on the button: level 0 costs 5 or 50 for one or ten draws, level 1 costs
// 10 or 100. This is display only, as the request carries the level and the count but no price.
void LuckLotteryLayer::updateNeedJifen() {
    if (!costLabel_)
        return;
    const bool high = luckLevel_ >= 1;
    if (tenDrawMode_ == 1) {
        if (costIcon_)
            costIcon_->setVisible(true);
        costLabel_->setPosition(100.f, 50.f);
        // The ten-draw case is tested first, so a remaining lucky gift count changes the label of
        // a single draw on the lowest level and not that of ten draws.
        costLabel_->setString(high ? "x100" : "x50");
    } else if (luckLevel_ <= 0 && screenkit::store()->roleOneDayObject->luckyGiftCount > 0) {
        if (costIcon_)
            costIcon_->setVisible(false);
        costLabel_->setPosition(70.f, 50.f);
        costLabel_->setString(texts::get("LuckLottery_8"));
    } else {
        if (costIcon_)
            costIcon_->setVisible(true);
        costLabel_->setPosition(100.f, 50.f);
        costLabel_->setString(high ? "x10" : "x5");
    }
}

void LuckLotteryLayer::changeLevel(int level) {
    // Queued results belong to the level they were drawn on. Switching now would walk the
    // highlight over another level's cells and add the winner lines to another level's list.
    if (pendingCount() > 0) {
        tip("Lottery_4");
        selectTab(luckLevel_);
        return;
    }
    selectTab(level);
    luckLevel_ = level;
    if (pointsLabel_)
        pointsLabel_->setString(std::to_string(levelPoints()));
    const Point centre = screenkit::visibleCentre();
    XDataArray* table = design::table(kPrizeTable);
    for (int i = 0; i < wheel::kSlots; ++i) {
        // Removed before the row is checked, so a cell of the previous level does not stay behind
        // when the new row is skipped.
        contentNode_->removeChildByTag(kCellTagBase + i);
        // Each level owns twelve consecutive rows: level 1 reads rows 12 to 23. The row order
        // gives the cell its tag, while column "f" gives its place on the ring.
        XDataDictionary* row = design::rowAt(table, wheel::kSlots * level + i);
        const int slot = design::cellInt(row, "f");
        const std::vector<lotteryparts::Prize> prizes = lotteryparts::prizes(row, "d");
        if (prizes.empty() || !wheel::validSlot(slot))
            continue;
        // A record may hold several prizes; the cell shows the first, while a landing announces
        // them all through awardText.
        if (XItemView* cell = XItemView::create(prizes.front().id, prizes.front().count)) {
            cell->setPosition(kAwardPoints[slot - 1] - centre);
            cell->TouchToShowInfo(contentNode_, 48, kBaseTipRight);
            contentNode_->addChild(cell, 1, kCellTagBase + i);
        }
    }
    updateRewardLayer();
    // Asked once per level as long as the store keeps the list. The server counts kinds from 1, so
    // level 0 is kind 1.
    if (!levelList()) {
        game::GChargeLottery::Msg_390_7 request;
        request.set_kind(level + 1);
        SocketHelper::sharedSocketHelper()->sendMessage(390, 7, request, Loading::Quick);
    }
    updateNeedJifen();
}

// Draws from the stored list of the current level, so callers change that list first and then call
// this.
void LuckLotteryLayer::updateRewardLayer() {
    lotteryparts::LineStyle style;
    style.fontSize = 28.f;
    style.firstY = 19.f;
    style.step = 38.f;
    style.nameX = 20.f;
    style.prizeX = 180.f;
    lotteryparts::drawBulletins(contentNode_->childByTag(kBulletinsTag), levelList(), design::table(kPrizeTable), "d",
                                style);
}

void LuckLotteryLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kDrawTag: {
        // A draw still waiting for its answer (the button comes back after 3 s) is not sent again.
        if (drawGuard_.pending())
            return;
        // Fixed when the request is sent, so switching the mode before the answer arrives does not
        // change how the answer is played.
        drawCount_ = tenDrawMode_ == 1 ? 10 : 1;
        SceneManager::sharedSceneManager()->setQuickTipVisable(false);
        if (drawButton_)
            drawButton_->setEnabled(false);
        // Marks the wait for an answer. resetMenu acts only while this is set, and onDraw clears
        // it.
        buttonLocked_ = true;
        // Fallback for an answer that does not come: the button returns after 3 s, though
        // drawGuard_ can still hold back a second request.
        scheduleOnce(kReset, [this](float) { resetMenu(); }, kResetDelay);
        // Makes onBulletinPush hold the next push as the player's own lines instead of showing it
        // at once.
        awaitingOwnBulletins_ = true;
        game::GChargeLottery::Msg_390_6 request;
        request.set_kind(luckLevel_ + 1);
        request.set_count(drawCount_);
        drawGuard_.send(request, Loading::Quick);
        break;
    }
    case kShopTag: {
        // Closing the full-screen layer can drop the last reference to this object while its
        // method is still running, so one is held until the block ends.
        [[maybe_unused]] engine::Retained<LuckLotteryLayer> keep(this);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(3100, 0);
        break;
    }
    case kOneDrawTag:
    case kTenDrawTag:
        selectMode(sender->tag() - kOneDrawTag);
        updateNeedJifen();
        break;
    case kLevelTabTag:
    case kLevelTabTag + 1:
        // A click on the active tab changes no level, but the toggles are set again so that their
        // look matches luckLevel_.
        if (sender->tag() - kLevelTabTag == luckLevel_)
            selectTab(luckLevel_);
        else
            changeLevel(sender->tag() - kLevelTabTag);
        break;
    case kLevelTabTag + 2:
        tip("LuckLottery_7");
        selectTab(luckLevel_);
        break;
    default:
        break;
    }
}

// Reached from the 3 s timer and from a refused draw. The lock check keeps a late call from
// enabling the button while the wheel is already turning.
void LuckLotteryLayer::resetMenu() {
    if (buttonLocked_) {
        if (drawButton_)
            drawButton_->setEnabled(true);
        buttonLocked_ = false;
        SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    }
    unschedule(kReset);
}

void LuckLotteryLayer::quitSceneCallback() {
    if (pendingCount() > 0) {
        tip("Lottery_4");
        return;
    }
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

void LuckLotteryLayer::onDraw(const game::GChargeLottery::Msg_390_6_& reply) {
    unschedule(kReset);
    buttonLocked_ = false;
    // Disabled again because the 3 s fallback may have enabled it before this answer came.
    // finishAll turns it back on.
    if (drawButton_)
        drawButton_->setEnabled(false);
    updateNeedJifen();
    if (pointsLabel_)
        pointsLabel_->setString(std::to_string(levelPoints()));
    // A reply while results still land (one that came after the 3 s fallback) adds its results.
    const bool spinning = pendingCount() > 0;
    // Gift ids count from 1 and table rows from 0: gift 13 becomes row 12, the first row of level
    // 1.
    for (int gift : reply.giftid()) {
        auto* result = new XDataObject();
        result->intValue = gift - 1;
        pendingResults_->addObject(result);
    }
    if (drawEffect_)
        drawEffect_->runAction(engine::LoopAction::create(engine::RotateAction::by(3.f, 360.f)));
    // A running wheel keeps its mode, laps and timer; the new results just wait behind the queued
    // ones. Starting over here would restart the laps of the current result.
    if (!spinning) {
        if (drawCount_ == 10) {
            // Ten draws jump straight to each target every 0.8 s, so no walking highlight is
            // shown.
            selectFrame_->setVisible(false);
            mode_ = wheel::Mode::LuckyTen;
            spin_ = wheel::start(spin_.position, mode_);
        } else {
            selectFrame_->setVisible(true);
            // The glow animation is swapped for the plain frame while the highlight walks;
            // finishAll starts the glow again.
            selectFrame_->stopAllActions();
            if (engine::SpriteFrame* plain = screenkit::frameNamed("item_selected.png"))
                selectFrame_->showFrame(plain);
            mode_ = wheel::Mode::LuckyOne;
            // The walk continues from the cell where the last one stopped, with two fresh laps at
            // 0.1 s a tick.
            spin_ = wheel::start(spin_.position, mode_);
        }
        startTick();
    }
    lotteryparts::refreshWelfareBlink();
}

// The timer takes its interval when it is scheduled, so this must be called again whenever
// spin_.interval has changed.
void LuckLotteryLayer::startTick() {
    unschedule(kTick);
    schedule(kTick, [this](float) { tick(); }, spin_.interval);
}

void LuckLotteryLayer::tick() {
    // Also ends a draw whose reply listed no gifts: the first tick finds the queue empty and gives
    // the button back.
    if (pendingCount() == 0) {
        finishAll();
        return;
    }
    XDataArray* table = design::table(kPrizeTable);
    const int rowIndex = pendingResults_->objectAtIndex(0)->intValue;
    XDataDictionary* row = design::rowAt(table, rowIndex);
    const int slot = design::cellInt(row, "f");
    bool landed = false;
    // A gift that cannot be aimed at counts as landed at once. Otherwise it would stay at the head
    // of the queue and block closing and level changes.
    if (!row || !wheel::validSlot(slot)) {
        engine::log("LuckLotteryLayer: gift %d has no cell on the wheel", rowIndex + 1);
        landed = true;
    } else {
        // From cell 0 to slot 5 (cell 4) a single draw takes 28 ticks: the wraps at ticks 12 and
        // 24 use up the two laps, then four more steps reach the cell.
        const wheel::Step step = wheel::step(spin_, slot, mode_);
        selectFrame_->setPosition(kAwardPoints[spin_.position] - screenkit::visibleCentre());
        landed = step.landed;
        // In that example the step slows at cells 8 to 11 of the second round, raising the
        // interval from 0.1 to 0.3 s, and each rise needs a new timer.
        if (step.slowed && !landed)
            startTick();
    }
    if (!landed)
        return;
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    const std::string award = lotteryparts::awardText(lotteryparts::prizes(row, "d"));
    if (!award.empty())
        GameHelper::sharedGameHelper()->showAwardsInfo(award.c_str());
    // Each landing shows one of the held winner lines, so the list does not give away prizes that
    // have not landed yet.
    if (pendingBulletins_->count() > 0 && levelList()) {
        lotteryparts::appendBulletin(levelList(), pendingBulletins_.get(), 0);
        updateRewardLayer();
    }
    pendingResults_->removeObjectAtIndex(0, true);
    // Finishes on the last landing rather than a tick later. With more results queued the timer
    // runs on, and a single-draw wheel goes to the next target without new laps.
    if (pendingCount() == 0)
        finishAll();
}

void LuckLotteryLayer::finishAll() {
    if (drawButton_)
        drawButton_->setEnabled(true);
    if (drawEffect_) {
        drawEffect_->stopAllActions();
        // The turning effect can be stopped at any angle, so it is set upright again.
        drawEffect_->setRotation(0.f);
    }
    unschedule(kTick);
    // The highlight is visible here after a single draw; after ten draws it stays hidden.
    if (selectFrame_->isVisible()) {
        selectFrame_->stopAllActions();
        if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
            selectFrame_->runAction(loop);
    }
}

void LuckLotteryLayer::onBulletins(const game::GChargeLottery::Msg_390_7_& reply) {
    auto* list = new XDataArray();
    const int count = std::min(reply.bulletin_size(), 10);
    // Inserting at the front reverses the reply: A, B, C is stored as C, B, A. Later lines are
    // added at the end and dropped from the front, so reply entry 0 is dropped last. Entries past
    // the tenth are ignored.
    for (int i = 0; i < count; ++i)
        list->insertObject(new BulletinObject(reply.bulletin(i)), 0);
    // A reference to the store's own pointer, so the assignment below replaces the list in the
    // store. The old list is emptied and deleted first.
    XDataArray*& slot = screenkit::store()->luckLotteryDatas[luckLevel_];
    recordlists::clear(slot);
    delete slot;
    slot = list;
    updateRewardLayer();
}

// The first push after a draw is held in pendingBulletins_ for tick to show. Other pushes are
// shown at once if they are for the level on screen and its list has been loaded, and are dropped
// otherwise.
void LuckLotteryLayer::onBulletinPush(const game::GChargeLottery::Msg_390_8_& push) {
    if (awaitingOwnBulletins_) {
        recordlists::refill<BulletinObject>(pendingBulletins_.get(), push.bulletin());
    } else if (push.kind() == luckLevel_ + 1 && levelList()) {
        XDataArray* list = levelList();
        for (const game::MBulletin& line : push.bulletin()) {
            list->addObject(new BulletinObject(line));
            // Keeps the ten newest lines by dropping from the front.
            while (list->count() > 10)
                list->removeObjectAtIndex(0, true);
        }
        updateRewardLayer();
    }
    awaitingOwnBulletins_ = false;
}
