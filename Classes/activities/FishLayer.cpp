/*
 * Builds the fishing screen and keeps it in step with the server through command group 330. init
 * lays out the nodes, binds the reply handlers and asks for the current state with command 7.
 * onOpened then either offers the start button or sends command 1 to pick up fishing already under
 * way, and onStarted fills in the counters, the log and the player's fisher. A one-second timer
 * turns two stored end times, in milliseconds of server time, into countdown texts. placedFishers_
 * decides which fisher is placed next, its entry 0 standing for the player.
 */
#include "activities/FishLayer.h"

#include "activities/FishGrabLayer.h"
#include "activities/FishInfoLayer.h"
#include "activities/MyfishLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/ServerClock.h"
#include "data/Texts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "fishing.pb.h"
#include "net/SocketHelper.h"
#include "records/FishLogObject.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"
#include "world/MapManager.h"

#include <cstdio>

namespace {

using engine::Point;

const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kYellow(255, 255, 0);
const engine::Color3 kRed(255, 0, 0);
const engine::Color3 kBlue(0, 180, 255);
// The layer swallows the touches it is offered, so the buttons need numbers that are served ahead
// of its own 50. Moving a button behind it would let the layer take that button's touches.
constexpr int kButtonPriority = 49;
constexpr int kSmallButtonPriority = 47;
constexpr int kTouchPriority = 50;
constexpr int kHelpId = 9;
constexpr int kLogFontSize = 28;
constexpr int kLogWidth = 400;
constexpr const char* kTimerKey = "FishLayer::nextfishtimeUpdate";

struct Visible {
    float left, right, top, bottom, cx, cy, height;
};
// Edges include the visible origin, so the layout follows the visible area when it does not start
// at zero: origin (0, 80) and size 640 x 960 give bottom 80, top 1040 and cy 560. The braces fill
// the fields in their declared order.
Visible visible() {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return {origin.x,
            origin.x + size.width,
            origin.y + size.height,
            origin.y,
            origin.x + size.width / 2.f,
            origin.y + size.height / 2.f,
            size.height};
}

// Switches to wider label offsets in init, where the text in front of a number needs more room,
// for example x 145 instead of 85 for the title.
bool yinni() {
    return GameHelper::sharedGameHelper()->isYinni();
}
void send(int command) {
    SocketHelper::sharedSocketHelper()->sendMessage(330, command, Loading::Quick);
}
engine::SystemFontLabel* plainLabel(engine::Node* parent, const std::string& text, const Point& at,
                                    const engine::Color3& colour, float size = 28.f, int z = 0) {
    return screenkit::label(parent, text, at, {size, colour}, z);
}
// Null when there is no full screen layer or it is of another type, so callers must test the
// result.
FullScreenLayer* frame() {
    return dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
}

// Colour names for the log text templates, picked by column "n" of the item row. Qualities outside
// 2 to 5, including the 0 or 1 of a plain item, come out white.
const char* colourWord(int quality) {
    switch (quality) {
    case 2: return "gre";
    case 3: return "blu";
    case 4: return "pur";
    case 5: return "ora";
    default: return "whi";
    }
}

} // namespace

FishLayer* FishLayer::create() {
    return screenkit::create<FishLayer>();
}

// The entries of all three lists are made with new in this class and nothing else here deletes
// them, so the lists are emptied with true.
FishLayer::~FishLayer() {
    fishingLogList_.removeAllObjects(true);
    basketList_.removeAllObjects(true);
    placedFishers_.removeAllObjects(true);
}

bool FishLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The sheet has to be loaded before the first sprite below is built from its frames; onExit
    // drops it again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    startTipShown_ = false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const Visible v = visible();

    // The picture is drawn at twice its size. On a screen lower than 960 only its height is
    // squeezed: 800 gives screenScale_ 0.833 and a vertical scale of 1.667. The same factor pulls
    // in the panels' 320 point offsets, here to about 267, and it stays 1 on taller screens.
    if (engine::Sprite* background = screenkit::sprite(this, "fish_bg.jpg", Point(v.cx, v.cy), 0, 2.f)) {
        if (v.height < 960.f) {
            screenScale_ = v.height / 960.f;
            background->setScaleY(2.f * screenScale_);
        }
    } else if (v.height < 960.f) {
        screenScale_ = v.height / 960.f;
    }

    // The title bar; without its picture its labels stand on an empty node in its place.
    engine::Node* title = screenkit::sprite(this, "fish_title_bg.png", Point(v.left + 155.f, v.top - 95.f), 1);
    if (!title) {
        title = engine::Node::create();
        title->setPosition(v.left + 155.f, v.top - 95.f);
        addChild(title, 1);
    }
    const float titleY = title->contentSize().height / 2.f;
    helper->addBMLabel(title, texts::get("Fish_14"), Point(yinni() ? 145.f : 85.f, titleY), 0.8f);
    onlineLabel_ = plainLabel(title, texts::format("Fish_15", {0}), Point(yinni() ? 325.f : 195.f, titleY), kWhite);
    helper->addHelpButton(this, kHelpId, Point(v.left + 40.f, v.top - 95.f), kSmallButtonPriority, 1);

    addStandingFigure();
    // Entry 0 of the fisher list stands for the player, so the others count from 1 and their tags
    // from kFisherTag + 1. updateFisher and removeAllFishers both rely on it.
    auto* ownSex = new XDataObject();
    ownSex->intValue = screenkit::role()->sex;
    placedFishers_.addObject(ownSex);

    // The grab and basket buttons, each picture carrying its number badge.
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Point());
    menu->setTouchPriority(kButtonPriority);
    addChild(menu, 1);
    // Each row holds the address of the label member it fills, so one loop can build both buttons
    // and still set grabCountLabel_ and basketCountLabel_. Both must end up non-null, since the
    // reply handlers write to them unchecked.
    const struct {
        int tag;
        float x;
        const char* picture;
        engine::SystemFontLabel** badge;
    } buttons[] = {{kGrabButtonTag, v.right - 200.f, "fish_btn_0521.png", &grabCountLabel_},
                   {kBasketButtonTag, v.right - 70.f, "fish_btn_0520.png", &basketCountLabel_}};
    for (const auto& button : buttons) {
        engine::MenuItem* item = helper->AddSpriteFrameMenu(
            "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", kButtonPriority, menu, this,
            GameHelper::menuHandler(&FishLayer::menuCallback), Point(button.x, v.top - 70.f), button.tag, 0);
        if (!item) {
            // Without the button's picture there is no button; its number still shows in its place.
            engine::Node* holder = engine::Node::create();
            holder->setPosition(button.x, v.top - 70.f);
            addChild(holder, 1);
            *button.badge = plainLabel(holder, "0", Point(20.f, 20.f), kYellow);
            continue;
        }
        const engine::Size itemSize = item->contentSize();
        engine::Sprite* picture =
            screenkit::sprite(item, button.picture, Point(itemSize.width / 2.f, itemSize.height / 2.f), 1);
        // The badge hangs on the picture when there is one, otherwise on the button itself, so a
        // missing picture costs neither the button nor its number.
        engine::Node* holder = picture ? static_cast<engine::Node*>(picture) : item;
        const engine::Size size = holder->contentSize();
        engine::Node* badge = screenkit::sprite(holder, "fish_numicon.png", Point(size.width - 10.f, size.height - 10.f), 1);
        *button.badge = plainLabel(badge ? badge : holder, "0", Point(20.f, 20.f), kYellow);
    }

    // The information panel: experience, status, the catch countdown and the grab cooldown line.
    engine::Node* info = screenkit::sprite(this, "fish_tips_bg2.png", Point(v.cx, v.cy + 320.f * screenScale_), 0);
    if (!info) {
        info = engine::Node::create();
        info->setPosition(v.cx, v.cy + 320.f * screenScale_);
        addChild(info, 0);
    }
    const engine::Size infoSize = info->contentSize();
    const float mid = infoSize.width / 2.f;
    expLabel_ = plainLabel(info, texts::format("Fish_16", {0LL}), Point(mid, 110.f), kYellow);
    statusLabel_ = plainLabel(info, "", Point(mid - 30.f, infoSize.height / 2.f), kWhite);
    nextCatchLabel_ = plainLabel(info, "", Point(mid + (yinni() ? 180.f : 100.f), infoSize.height / 2.f), kBlue);
    // Cooldown text, time and speed-up button share this parent, so one setVisible call shows or
    // hides them together. It starts hidden until onOpened learns that grabs are left.
    grabCooldownNode_ = engine::Node::create();
    grabCooldownNode_->setVisible(false);
    info->addChild(grabCooldownNode_, 1);
    plainLabel(grabCooldownNode_, texts::get("Fish_17"), Point(mid - 25.f, 30.f), kWhite);
    grabCooldownLabel_ = plainLabel(grabCooldownNode_, "00:00", Point(mid + (yinni() ? 150.f : 100.f), 30.f), kRed);
    speedUpButton_ = helper->AddSpriteFrameMenu("btn_icon_speed.png", "btn_icon_speed.png", kSmallButtonPriority,
                                                grabCooldownNode_, this, GameHelper::menuHandler(&FishLayer::menuCallback),
                                                Point(mid + 200.f, 40.f), kSpeedUpTag, 0);

    // Ticks from the start, also before fishing has begun: with nextFishingTime_ still 0 the catch
    // time lies far in the past and its label is left alone.
    schedule(kTimerKey, [this](float) { nextfishtimeUpdate(); }, 1.f);

    logPanel_ = screenkit::sprite(this, "fish_tips_bg.png", Point(v.cx, v.cy - 320.f * screenScale_), 0);
    if (!logPanel_) {
        logPanel_ = engine::Node::create();
        logPanel_->setPosition(v.cx, v.cy - 320.f * screenScale_);
        addChild(logPanel_, 0);
    }
    logPanel_->setVisible(false);
    helper->AddTextMenu(texts::get("Dart_21"), kButtonPriority, logPanel_, this,
                        GameHelper::menuHandler(&FishLayer::menuCallback), 530, 36, kLogButtonTag, 0, 1);

    // The handlers are bound before command 7 goes out, so its answer finds onOpened ready.
    // Everything they touch has been created above, which is why this block stands last.
    replies_.on(330, 7, this, &FishLayer::onOpened);
    replies_.on(330, 1, this, &FishLayer::onStarted);
    replies_.on(330, 2, this, &FishLayer::onBasket);
    replies_.on(330, 4, this, &FishLayer::onGrabbed);
    replies_.on(330, 9, this, &FishLayer::onPush);
    replies_.on(330, 11, this, &FishLayer::onCooldownCleared);
    replies_.on(330, 12, this, &FishLayer::onFishingOver);
    send(7);
    return true;
}

void FishLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // Pairs with setLoadAllOthersRoleFlag in onExit: the other players' figures are dropped from
    // the map while this screen is up and flagged for loading again when it leaves.
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void FishLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void FishLayer::onExit() {
    replies_.exit();
    // The grab screen and the catch popup stand on the running scene, outside the frame: they go
    // with the screen that opened them.
    if (engine::Node* popup = popup_.get())
        popup->removeFromParent();
    popup_.reset();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    engine::Layer::onExit();
}

// Claiming the touch, together with the swallow flag set in init, keeps taps on empty parts of the
// screen from reaching what lies below.
bool FishLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// Clears tag 200 first, so calling it again replaces the figure. The player's fisher uses the same
// tag, which is how addFisher at index 0 takes this figure's place once fishing starts.
void FishLayer::addStandingFigure() {
    const Visible v = visible();
    removeChildByTag(kFisherTag);
    const RoleObject* role = screenkit::role();
    // The empty name and the zeros leave out the name, the mount and the wing and soul levels;
    // only job, sex and fashion shape the figure.
    MainRole* figure = MainRole::create(role->job, role->sex, "", 0, role->fashionId, 0, 0);
    if (!figure)
        return;
    figure->setPosition(v.cx, v.cy);
    addChild(figure, 2, kFisherTag);
    figure->playAnimation();
    figure->setDirection(Down_Right);
}

// ---- Replies ------------------------------------------------------------------------------------

void FishLayer::onOpened(const game::GFishing::Msg_330_7_& reply) {
    // Answer to command 7. A next fishing time of 0 means the player is not fishing and gets the
    // start button; with another value the screen goes straight on to command 1.
    onlineLabel_->setString(texts::format("Fish_15", {reply.onlinecount()}));
    grabCountLabel_->setString(std::to_string(reply.robcount()));
    // Without grabs left the cooldown line stays hidden, whatever cooldown time the reply carries.
    if (reply.robcount() > 0) {
        nextRobTime_ = reply.nextrobtime();
        grabCooldownNode_->setVisible(true);
        if (ServerClock::now() < nextRobTime_) {
            showSpeedUp(true);
            // Fills in the remaining time at once instead of leaving "00:00" until the next tick.
            nextfishtimeUpdate();
        } else {
            showSpeedUp(false);
        }
    }
    basketCountLabel_->setString(std::to_string(reply.fishcount()));
    nextFishingTime_ = reply.nextfishingtime();
    const std::vector<int> sexes(reply.fishersex().begin(), reply.fishersex().end());
    const Visible v = visible();
    if (nextFishingTime_ == 0) {
        // The tag test keeps a second answer from stacking another start button on the first.
        if (!childByTag(kStartTag))
            GameHelper::sharedGameHelper()->AddTextMenu(texts::get("Fish_22"), kButtonPriority, this, this,
                                                        GameHelper::menuHandler(&FishLayer::menuCallback),
                                                        static_cast<int>(v.cx),
                                                        static_cast<int>(v.cy - 320.f * screenScale_), kStartTag,
                                                        kStartTag, 1);
        statusLabel_->setString(texts::get("Fish_23"));
        statusLabel_->setColor(kRed);
        // The others already fishing are shown to an idle player too; the standing figure at index
        // 0 is not touched by this call.
        updateFisher(reply.onlinecount(), false, sexes);
        fishingLogList_.removeAllObjects(true);
        return;
    }
    // Set before command 1 is sent, so that onStarted does not follow this tip with its own
    // "Fish_21".
    startTipShown_ = true;
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("Fish_24"));
    send(1);
    logPanel_->setVisible(true);
    statusLabel_->setString(texts::get("Fish_20"));
    statusLabel_->setColor(kWhite);
    nextCatchLabel_->setString("00:00");
    updateFisher(reply.onlinecount(), false, sexes);
}

// Serves both a fresh start from the button and the resume from onOpened. It stores the next catch
// time, from which the timer's following tick replaces the "00:00" set here.
void FishLayer::onStarted(const game::GFishing::Msg_330_1_& reply) {
    onlineLabel_->setString(texts::format("Fish_15", {reply.onlinecount()}));
    statusLabel_->setString(texts::get("Fish_20"));
    statusLabel_->setColor(kWhite);
    nextCatchLabel_->setString("00:00");
    grabCountLabel_->setString(std::to_string(reply.robcount()));
    setExp(reply.fishingexp());
    nextFishingTime_ = reply.nextfishingtime();
    // With own set, the list of sexes is ignored, so the empty one passed here removes nobody.
    updateFisher(reply.onlinecount(), true, {});
    logPanel_->setVisible(true);
    if (reply.rolefishinglog_size() > 0) {
        for (const game::GFishing::MFishingLog& line : reply.rolefishinglog())
            appendLog(line);
        // Drawn once after the whole batch, since only the last line is visible.
        showLatestLine();
    }
    if (!startTipShown_) {
        startTipShown_ = true;
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("Fish_21"));
    }
}

void FishLayer::onBasket(const game::GFishing::Msg_330_2_& reply) {
    setExp(reply.fishingexp());
    nextFishingTime_ = reply.nextfishingtime();
    // The reply carries the whole basket, so the list is rebuilt rather than extended, and the
    // badge shows the new entry count.
    basketList_.removeAllObjects(true);
    for (int id : reply.fishbasket()) {
        auto* fish = new XDataObject();
        fish->intValue = id;
        basketList_.addObject(fish);
    }
    basketCountLabel_->setString(std::to_string(basketList_.count()));
}

void FishLayer::onGrabbed(const game::GFishing::Msg_330_4_& reply) {
    appendLog(reply.fishinglog());
    showLatestLine();
}

void FishLayer::onPush(const game::GFishing::Msg_330_9_& push) {
    // One push carries either a log line or news of the fishers. A log line ends the handling
    // here, so the online count of such a push is not read.
    if (push.has_rolefishinglog()) {
        appendLog(push.rolefishinglog());
        showLatestLine();
        return;
    }
    // A push without sexes changes nothing, not even the online count.
    if (push.fishersex_size() > 0) {
        onlineLabel_->setString(texts::format("Fish_15", {push.onlinecount()}));
        updateFisher(push.onlinecount(), false, std::vector<int>(push.fishersex().begin(), push.fishersex().end()));
    }
}

void FishLayer::showSpeedUp(bool shown) {
    if (speedUpButton_)
        speedUpButton_->setVisible(shown);
}

// Answer to the paid speed-up. A zero end time makes getGrabCD return 0, and the timer then keeps
// the button hidden and the text at "00:00".
void FishLayer::onCooldownCleared(const ResponseData&) {
    showSpeedUp(false);
    grabCooldownLabel_->setString("00:00");
    nextRobTime_ = 0;
}

void FishLayer::onFishingOver(const ResponseData&) {
    // The timer goes first: nextFishingTime_ keeps its value, so a later tick could write a time
    // into the catch label cleared below.
    unschedule(kTimerKey);
    grabCooldownNode_->setVisible(false);
    logPanel_->setVisible(false);
    onlineLabel_->setString(texts::format("Fish_15", {0}));
    setExp(0);
    nextCatchLabel_->setString("");
    statusLabel_->setString("");
    grabCountLabel_->setString("0");
    basketCountLabel_->setString("0");
    if (childByTag(kOwnLabelTag))
        removeChildByTag(kOwnLabelTag);
    // Every fisher picture goes, however many the server had reported.
    removeAllFishers();
    // Must follow removeAllFishers, which also clears tag 200 and would take the standing figure
    // away again.
    addStandingFigure();
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("Fish_25"));
}

void FishLayer::removeAllFishers() {
    // Pictures go before the entries, because the list's count is what bounds the tags: with three
    // entries, tags 200, 201 and 202 are cleared.
    for (int index = 0; index < placedFishers_.count(); ++index)
        if (childByTag(kFisherTag + index))
            removeChildByTag(kFisherTag + index);
    // Only the player's own entry stays: the others are placed afresh by the next list.
    while (placedFishers_.count() > 1)
        placedFishers_.removeLastObject(true);
}

// ---- The log ------------------------------------------------------------------------------------

void FishLayer::appendLog(const game::GFishing::MFishingLog& line) {
    fishingLogList_.addObject(new FishLogObject(line));
}

// Turns a log record into rich text. An empty string comes back for a null line, an item without a
// table row or a type other than 0, 1 and 2, and callers have to cope with it.
std::string FishLayer::logText(const FishLogObject* line) {
    if (!line)
        return std::string();
    // fishId is looked up as an item id directly, while fishPicture takes an id of the fishing
    // table and finds the item through it. The two kinds of id are not interchangeable.
    XDataDictionary* item = design::findRow(ConfigDataHelper::sharedConfigDataHelper()->itemArray, "a", line->fishId);
    if (!item)
        return std::string();
    // Item and player names are escaped because the result is parsed as rich text; markup
    // characters in a name would otherwise be read as formatting.
    const std::string name = RichTextHelper::escapeText(GameHelper::sharedGameHelper()->getItemNameById(line->fishId));
    const char* colour = colourWord(design::cellInt(item, "n"));
    switch (line->type) {
    case 0: return texts::format("Fish_11", {colour, name});
    case 1: return texts::format("Fish_12", {RichTextHelper::escapeText(line->name), colour, name});
    case 2: return texts::format("Fish_13", {RichTextHelper::escapeText(line->name), colour, name});
    default: return std::string();
    }
}

// An index outside the list yields an empty string, so a caller may ask without checking the count
// first.
std::string FishLayer::getTextAtIndex(int index) const {
    if (index < 0 || index >= fishingLogList_.count())
        return std::string();
    return logText(dynamic_cast<FishLogObject*>(fishingLogList_.objectAtIndex(index)));
}

// Swaps the single line on the log panel. The old node is removed and its pointer cleared first,
// so latestLogNode_ stays null when the log is empty or no text node could be made.
void FishLayer::showLatestLine() {
    if (latestLogNode_) {
        latestLogNode_->removeFromParent();
        latestLogNode_ = nullptr;
    }
    if (fishingLogList_.count() == 0)
        return;
    if (XColorText* text = XColorText::create(getTextAtIndex(fishingLogList_.count() - 1), kLogFontSize, kLogWidth)) {
        text->setPosition(250.f, 36.f);
        logPanel_->addChild(text, 1);
        latestLogNode_ = text;
    }
}

// Follows two tables: with a fishing row 3 whose "b" is 5001 and an item row 5001 whose "b" is
// 700, the path is "ui/item/700.png" and itemId becomes 5001.
std::string FishLayer::fishPicture(int fishId, int* itemId) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* fish = design::findRow(config->fishingArray, "a", fishId);
    if (!fish)
        return std::string();
    const int id = design::cellInt(fish, "b");
    XDataDictionary* item = design::findRow(config->itemArray, "a", id);
    if (!item)
        return std::string();
    // Written only once both rows are found. On an empty result the caller's variable keeps its
    // old value, so it should be set beforehand.
    if (itemId)
        *itemId = id;
    char path[48];
    std::snprintf(path, sizeof path, "ui/item/%d.png", design::cellInt(item, "b"));
    return path;
}

// ---- Counters -----------------------------------------------------------------------------------

std::string FishLayer::minutesAndSeconds(std::int64_t seconds) {
    // Negative times count as zero, because a negative remainder would print a minus sign in both
    // halves. 125 gives "02:05" and 3725 gives "62:05".
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Runs each second and also straight from onOpened. It recomputes both texts from the stored end
// times instead of counting down, so a late or skipped tick causes no drift.
void FishLayer::nextfishtimeUpdate() {
    const std::int64_t now = ServerClock::now();
    const std::int64_t toCatch = (nextFishingTime_ - now) / 1000;
    // Once the catch time has passed, the label keeps its last text until a reply brings a new
    // time. Division cuts toward zero, so up to 999 ms past still gives 0 and writes "00:00".
    if (toCatch >= 0)
        nextCatchLabel_->setString(minutesAndSeconds(toCatch));
    const std::int64_t toGrab = (nextRobTime_ - now) / 1000;
    // Less than a full second counts as finished: 999 ms left gives 0, which hides the button and
    // shows "00:00", while 1000 ms still shows "00:01".
    if (toGrab < 1) {
        showSpeedUp(false);
        grabCooldownLabel_->setString("00:00");
    } else {
        grabCooldownLabel_->setString(minutesAndSeconds(toGrab));
    }
}

// Hides the cooldown line when the last grab is used up, but does not bring it back for a positive
// count; onOpened is what shows it.
void FishLayer::setGrabTimes(int count) {
    grabCountLabel_->setString(std::to_string(count));
    if (count <= 0)
        grabCooldownNode_->setVisible(false);
}

// Starts a cooldown locally, without waiting for the server. The text "02:00" has to match
// kGrabCooldown, 120000 ms, as the next tick computes from the latter.
void FishLayer::setGrabCD() {
    showSpeedUp(true);
    grabCooldownLabel_->setString("02:00");
    nextRobTime_ = ServerClock::now() + kGrabCooldown;
}

// Milliseconds left. 0 stands for no cooldown known, and the value turns negative once a stored
// time has passed, so test for greater than zero.
std::int64_t FishLayer::getGrabCD() const {
    return nextRobTime_ == 0 ? 0 : nextRobTime_ - ServerClock::now();
}

void FishLayer::setExp(long long exp) {
    expLabel_->setString(texts::format("Fish_16", {exp}));
}

// ---- Fishers ------------------------------------------------------------------------------------

void FishLayer::updateFisher(int, bool own, const std::vector<int>& sexes) {
    // The online count is left unnamed because the length of sexes alone decides how many others
    // are placed.
    const Visible v = visible();
    const Point centre(v.cx, v.cy + 10.f);
    if (own) {
        // Index 0 has the tag of the standing figure, so addFisher removes that figure and puts
        // the fishing one in its place.
        addFisher(screenkit::role()->sex, 1, centre, 0);
        if (!childByTag(kOwnLabelTag))
            plainLabel(this, texts::get("Fish_18"), centre + Point(0.f, 100.f), kYellow, 24.f, 3)->setTag(kOwnLabelTag);
        return;
    }
    // Fishers already placed stay where they are; only the new ones of a longer list are added.
    for (int k = placedFishers_.count(); k <= static_cast<int>(sexes.size()); ++k) {
        // Index 0 belongs to the player and has no element in sexes. Skipping it keeps sexes[k -
        // 1] from reading before the start of the vector if the list were ever empty.
        if (k == 0)
            continue;
        const int sex = sexes[k - 1];
        // Odd places go up and to the right, even ones down and to the left, in growing pairs: k =
        // 1 stands at +(120, 50), k = 2 at -(120, 50), k = 3 at +(240, 100) and k = 4 at -(240,
        // 100). The facing k % 2 matches the side.
        const Point at = k % 2 == 1 ? centre + Point(60.f * k + 60.f, 25.f * k + 25.f)
                                    : centre - Point(60.f * k, 25.f * k);
        auto* placed = new XDataObject();
        placed->intValue = sex;
        placedFishers_.addObject(placed);
        addFisher(sex, k % 2, at, k);
    }
}

void FishLayer::addFisher(int sex, int facing, const Point& at, int index) {
    // A picture already at this index is replaced, so repeated calls do not stack fishers under
    // one tag.
    if (childByTag(kFisherTag + index))
        removeChildByTag(kFisherTag + index);
    char name[48];
    std::snprintf(name, sizeof name, "fish_%d_%d000.png", sex, facing);
    engine::Sprite* fisher = screenkit::frameOrBlank(name);
    fisher->setPosition(at);
    addChild(fisher, 2, kFisherTag + index);
    std::vector<engine::SpriteFrame*> frames;
    // For sex 1 and facing 1 these are "fish_1_1000.png" and "fish_1_1001.png". At half a second
    // each they loop once a second; with neither frame found the still picture stays.
    for (int f = 0; f < 2; ++f) {
        std::snprintf(name, sizeof name, "fish_%d_%d00%d.png", sex, facing, f);
        if (engine::SpriteFrame* frame = screenkit::frameNamed(name))
            frames.push_back(frame);
    }
    if (!frames.empty())
        fisher->runAction(engine::LoopAction::create(
            engine::AnimateAction::create(engine::Animation::createFromFrames(frames, 0.5f))));
    if (engine::Sprite* shadow = engine::Sprite::createFromFile("FightScene/yinying.png")) {
        shadow->setScaleX(1.2f);
        const engine::Size size = fisher->contentSize();
        shadow->setPosition(size.width / 2.f, 0.f);
        // The negative order draws the shadow behind the fisher, centred on its lower edge.
        fisher->addChild(shadow, -1);
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

void FishLayer::openPopup(engine::Node* popup) {
    // Puts a popup on the running scene rather than in this layer, so it lies outside the frame.
    // Without a popup or a scene nothing changes, and an open popup stays.
    engine::Node* scene = engine::Director::shared().runningScene();
    if (!popup || !scene)
        return;
    // One popup at a time. The reference is weak, so a popup that has already closed itself reads
    // as null here and in onExit.
    if (engine::Node* previous = popup_.get())
        previous->removeFromParent();
    if (FullScreenLayer* host = frame())
        host->hideCloseBtn(true);
    scene->addChild(popup, kPopupZ);
    popup_.reset(popup);
}

void FishLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kGrabButtonTag:
        openPopup(FishGrabLayer::createWithFather(this));
        break;
    case kBasketButtonTag:
        openPopup(MyfishLayer::createWithFather(this));
        break;
    case kLogButtonTag:
        // The list layer receives a pointer to the live log, not a copy, so this screen has to
        // outlive it.
        if (FishInfoLayer* list = FishInfoLayer::createWithList(&fishingLogList_, this))
            SceneManager::sharedSceneManager()->openSubFullScreenLayer(list, 28);
        break;
    case kStartTag:
        // The button goes before the command is sent, so a second press cannot start fishing
        // twice.
        if (childByTag(kStartTag))
            removeChildByTag(kStartTag);
        send(1);
        break;
    case kSpeedUpTag:
        confirmSpeedUp();
        break;
    default:
        break;
    }
}

void FishLayer::confirmSpeedUp() {
    // The paid speed-up waits for its answer (its reply, or the server's refusal, also one without a
    // reply), whatever the loading box does: no new question meanwhile.
    if (speedUpGuard_.pending())
        return;
    // The price is looked up for each question, so the dialog shows the current one.
    const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(kSpeedUpPriceId);
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
        texts::format("Fish_19", {price}), texts::get("GangActDonate_9"), texts::get("GangActDonate_10"), this,
        [](engine::Node* target, engine::Node*) {
            // The target arrives as a plain node; the cast must succeed before the guard sends the
            // purchase, and onCooldownCleared handles the answer.
            auto* screen = dynamic_cast<FishLayer*>(target);
            if (screen)
                screen->speedUpGuard_.send(Loading::Quick);
        });
    if (!dialog)
        return;
    dialog->setTag(kSpeedUpDialogTag);
    dialog->show();
}
