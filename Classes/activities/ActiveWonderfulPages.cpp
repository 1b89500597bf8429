/*
 * Builds the five event pages: gift code, recharge rules, recharge totals, link and award list.
 * Each init stores the event id, builds the fixed parts in onLoadResource and then fills the
 * changing ones in updateData. They share a header that finds its labels by tag, so drawing it
 * again replaces them. Award states live in the store, where status 0 means claimable and 1
 * claimed. A claim runs from the row's button to message 370/2, and its reply updates the store
 * record first, then the row, and then tells the rest of the game.
 */
#include "activities/ActiveWonderfulPages.h"

#include "activities/GoodsRecords.h"
#include "activity.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/InputEditText.h"
#include "ui/SceneManager.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/UILinkHelper.h"
#include "ui/XItemView.h"

#include <string>

namespace {

using screenkit::store;

const engine::Color3 kTimeColour(250, 200, 60);

XDataDictionary* eventRow(int eventId) {
    return design::findRow(design::config()->ActivityTaskArray, "a", eventId);
}

// The time label and the description label of every page; false when the event has no row.
bool header(engine::Node* page, int eventId, bool linkPage) {
    // Both labels are removed before they are made again, so the init sequence, which draws the
    // header twice, does not leave two copies on top of each other.
    page->removeChildByTag(wonderful::kTimeTag);
    page->removeChildByTag(wonderful::kDescriptionTag);
    const std::string time = GameHelper::sharedGameHelper()->getWonderfulActivityTime(eventId);
    if (engine::SystemFontLabel* label =
            screenkit::label(page, texts::format("ActWon_1", {time}), engine::Point(-440.f, 300.f),
                             {24.f, kTimeColour, screenkit::kLeft}))
        label->setTag(wonderful::kTimeTag);
    XDataDictionary* row = eventRow(eventId);
    const std::string description = design::cellText(row, "f");
    engine::SystemFontLabel* label = nullptr;
    // A link page has a single larger line, placed higher up. The other pages need room for longer
    // text and get a box of 550 by 150 that is anchored at its left middle.
    if (linkPage) {
        label = screenkit::label(page, description, engine::Point(-390.f, 255.f), {32.f, {255, 255, 255},
                                                                                     screenkit::kLeft});
    } else {
        label = engine::SystemFontLabel::create(description, screenkit::kDefaultFont, 24.f, engine::Size(550.f, 150.f),
                                                engine::TextAlignment::Left, engine::VerticalTextAlignment::Center);
        if (label) {
            label->setAnchorPoint(engine::Point(0.f, 0.5f));
            label->setPosition(-390.f, 200.f);
            page->addChild(label);
        }
    }
    if (label)
        label->setTag(wonderful::kDescriptionTag);
    return row != nullptr;
}

// Removes every child of the node with the tag.
void removeTagged(engine::Node* node, int tag) {
    // One removal may not be enough when several children carry the tag, so it repeats until the
    // lookup finds nothing. A null node ends the loop at once.
    while (node && node->childByTag(tag))
        node->removeChildByTag(tag);
}

// Hands out the store's own record, so a status written through the pointer is seen by every later
// lookup. Null means the store has no record of this award, and callers treat that as not
// claimable.
ActiveOpenAwardObject* awardOf(int awardId) {
    XDataArray* list = store()->openActiveAwardArray;
    const int index = recordlists::indexOf(list, &ActiveOpenAwardObject::awardId, awardId);
    return index >= 0 ? recordlists::at<ActiveOpenAwardObject>(list, index) : nullptr;
}

// Shared by the create methods of all pages; the cast requires a page to have an init that takes
// the event id and returns bool.
template <class Page> Page* makePage(int eventId) {
    return screenkit::createWith(static_cast<bool (Page::*)(int)>(&Page::init), eventId);
}

} // namespace

// ---- gift code ----------------------------------------------------------------------------------

ActiveWonderfulCdkeyLayer* ActiveWonderfulCdkeyLayer::create(int eventId) {
    return makePage<ActiveWonderfulCdkeyLayer>(eventId);
}

// Gives back the reference taken in onLoadResource. The field is null when its creation failed or
// init stopped early.
ActiveWonderfulCdkeyLayer::~ActiveWonderfulCdkeyLayer() {
    if (codeField_)
        codeField_->release();
}

bool ActiveWonderfulCdkeyLayer::init(int eventId) {
    if (!engine::Layer::init())
        return false;
    eventId_ = eventId;
    setPosition(screenkit::visibleCentre());
    onLoadResource();
    updateData();
    replies_.on(370, 6, this, &ActiveWonderfulCdkeyLayer::onRedeemed)
        .whenRefused("ActiveWonderfulCdkeyLayer: the gift code was refused");
    return true;
}

void ActiveWonderfulCdkeyLayer::onLoadResource() {
    header(this, eventId_, false);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, texts::get("ActWon_3"), engine::Point(-400.f, 132.f), 0.8f);
    screenkit::sprite(this, "jingcai_cdkey_input.png", engine::Point(-120.f, 80.f));
    codeField_ = InputEditText::create(28, texts::get("ActWon_4"), screenkit::kDefaultFont, 32.f,
                                       engine::TextAlignment::Center, 400, kCodeLimit);
    if (codeField_) {
        // The page keeps its own reference besides the one the child list holds, so codeField_
        // stays valid for menuCallBack even if the field leaves the tree. The destructor releases
        // it.
        codeField_->retain();
        codeField_->setPosition(-120.f, 80.f);
        addChild(codeField_, 1);
    }
    screenkit::textButton(this, texts::get("Diamond_7"), engine::Point(-120.f, -10.f), wonderful::kButtonTag, this,
                          &ActiveWonderfulCdkeyLayer::menuCallBack, 47);
}

// Redraws only the header, so a code that is already typed in survives the update.
void ActiveWonderfulCdkeyLayer::updateData() {
    header(this, eventId_, false);
}

// An empty code is answered with a tip and nothing is sent. The text goes out exactly as typed;
// blanks are not trimmed, so a code of blanks counts as filled in.
void ActiveWonderfulCdkeyLayer::menuCallBack(engine::MenuItem*) {
    const std::string code = codeField_ ? codeField_->text() : std::string();
    if (code.empty()) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("ActWon_5"));
        return;
    }
    game::GActivity::Msg_370_6 request;
    request.set_code(code);
    SocketHelper::sharedSocketHelper()->sendMessage(370, 6, request, Loading::Quick);
}

// Only confirms with a tip; the field keeps its text, and what the code brought is not shown here.
void ActiveWonderfulCdkeyLayer::onRedeemed(const game::GActivity::Msg_370_6_&) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("ActWon_6"));
}

void ActiveWonderfulCdkeyLayer::onEnter() {
    // The base class enters first and the replies follow; onExit undoes the two in reverse order.
    engine::Layer::onEnter();
    replies_.enter();
}

void ActiveWonderfulCdkeyLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// ---- recharge rules and totals -------------------------------------------------------------------

ActiveWonderfulChargeLayer* ActiveWonderfulChargeLayer::create(int eventId) {
    return makePage<ActiveWonderfulChargeLayer>(eventId);
}

bool ActiveWonderfulChargeLayer::init(int eventId) {
    if (!engine::Layer::init())
        return false;
    eventId_ = eventId;
    setPosition(screenkit::visibleCentre());
    onLoadResource();
    updateData();
    return true;
}

void ActiveWonderfulChargeLayer::onLoadResource() {
    header(this, eventId_, false);
    screenkit::sprite(this, "jincai_chargerule.png", engine::Point(-105.f, 5.f));
    // The amount is read from the store once, while the page is built. updateData redraws only the
    // header, so a later change shows when the page is created anew.
    screenkit::label(this, texts::format("ActWon_7", {store()->stagingRebatesYuanBao}), engine::Point(-100.f, -170.f));
}

void ActiveWonderfulChargeLayer::updateData() {
    header(this, eventId_, false);
}

ActiveWonderfulInfoLayer* ActiveWonderfulInfoLayer::create(int eventId) {
    return makePage<ActiveWonderfulInfoLayer>(eventId);
}

bool ActiveWonderfulInfoLayer::init(int eventId) {
    if (!engine::Layer::init())
        return false;
    eventId_ = eventId;
    setPosition(screenkit::visibleCentre());
    onLoadResource();
    updateData();
    return true;
}

void ActiveWonderfulInfoLayer::onLoadResource() {
    header(this, eventId_, false);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The caption starts 30 units further right when isYinni holds, while the lines below it keep
    // their place.
    const float x = helper->isYinni() ? -315.f : -345.f;
    helper->addBMLabel(this, texts::get("ActWon_8"), engine::Point(x, 132.f), 0.8f);
    // Both totals are copied from the role into label text here and are not followed afterwards,
    // as updateData touches only the header.
    RoleObject* role = screenkit::role();
    const screenkit::LabelStyle left{24.f, {255, 255, 255}, screenkit::kLeft};
    screenkit::label(this, texts::format("ActWon_10", {role->useChargeYuanbao}), engine::Point(-300.f, 85.f), left);
    screenkit::label(this, texts::format("ActWon_9", {role->chargeYuanbao}), engine::Point(-300.f, 55.f), left);
    screenkit::label(this, texts::get("ActWon_11"), engine::Point(-130.f, -20.f), {24.f});
}

void ActiveWonderfulInfoLayer::updateData() {
    header(this, eventId_, false);
}

// ---- link ---------------------------------------------------------------------------------------

ActiveWonderfulLinkLayer* ActiveWonderfulLinkLayer::create(int eventId) {
    return makePage<ActiveWonderfulLinkLayer>(eventId);
}

bool ActiveWonderfulLinkLayer::init(int eventId) {
    if (!engine::Layer::init())
        return false;
    eventId_ = eventId;
    setPosition(screenkit::visibleCentre());
    // The button has to exist before updateData runs, because the glow is attached to it there.
    onLoadResource();
    updateData();
    return true;
}

void ActiveWonderfulLinkLayer::onLoadResource() {
    header(this, eventId_, true);
    button_ = GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", 28, this, this,
        GameHelper::menuHandler(&ActiveWonderfulLinkLayer::menuCallBack), engine::Point(-120.f, 50.f),
        wonderful::kButtonTag, 0);
}

// One gift of the event with status 0 is enough. A gift whose award has no record in the store is
// passed over, so an event without any records gives false.
bool ActiveWonderfulLinkLayer::hasRewardToget(int eventId) {
    for (XDataDictionary* gift : design::rows(design::config()->ActivityLibaoArray)) {
        if (design::cellInt(gift, "e") != eventId)
            continue;
        const ActiveOpenAwardObject* award = awardOf(design::cellInt(gift, "a"));
        if (award && award->status == 0)
            return true;
    }
    return false;
}

// Events 110 and 228 depend on the charges left in their lottery data, and missing data counts as
// no glow. Other events are judged by their gifts. The window's list applies similar tests to its
// entries, so a change to the two special ids concerns both places.
bool ActiveWonderfulLinkLayer::glows() const {
    if (eventId_ == 110)
        return store()->chongzhiLotteryData && store()->chongzhiLotteryData->chargeCount >= 1;
    if (eventId_ == 228)
        return store()->lotteryData && store()->lotteryData->chargeCount >= 1;
    return hasRewardToget(eventId_);
}

// Without a design row there is no link to show, so the method stops after the header and linkId_
// keeps its value.
void ActiveWonderfulLinkLayer::updateData() {
    if (!header(this, eventId_, true))
        return;
    linkId_ = design::cellInt(eventRow(eventId_), "o");
    // The previous icon is taken away first, so repeated updates do not stack icons, and none
    // remains if the new link has no row.
    removeChildByTag(wonderful::kLinkIconTag);
    if (XDataDictionary* link = design::findRow(design::config()->UIIDsArray, "a", linkId_)) {
        // The picture name is built from column "g" of the link's row: a value of 12 gives
        // "funcbtn_12.png".
        const std::string frame = "funcbtn_" + std::to_string(design::cellInt(link, "g")) + ".png";
        if (engine::Sprite* icon = screenkit::sprite(this, frame, engine::Point(-120.f, 50.f), 1))
            icon->setTag(wonderful::kLinkIconTag);
    }
    // The effect is requested only while the button has no child with tag 0, which keeps repeated
    // updates from piling up effects. It is centred by halving the button's size.
    if (button_ && glows() && !button_->childByTag(0))
        GameHelper::sharedGameHelper()->setBlinkAction(button_, engine::Point(button_->contentSize().width / 2.f,
                                                                              button_->contentSize().height / 2.f),
                                                       0, 1.8f);
}

void ActiveWonderfulLinkLayer::menuCallBack(engine::MenuItem*) {
    // Copied to a local because closing the full-screen layer can destroy this page; after that
    // call no member may be read.
    const int link = linkId_;
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    UILinkHelper::shared()->gotoTheLayer(link);
}

// ---- award list ---------------------------------------------------------------------------------

ActiveWonderfulListLayer* ActiveWonderfulListLayer::create(int eventId) {
    return makePage<ActiveWonderfulListLayer>(eventId);
}

bool ActiveWonderfulListLayer::init(int eventId) {
    if (!engine::Layer::init())
        return false;
    eventId_ = eventId;
    setPosition(screenkit::visibleCentre());
    // The position in gifts_ is the row number used everywhere else: for the row's height, for its
    // tags and for finding the gift of a pressed button. The third matching gift is row 2 and its
    // button carries kClaimTagBase + 2. Reordering gifts_ after the rows are built would break
    // that link.
    for (XDataDictionary* row : design::rows(design::config()->ActivityLibaoArray))
        if (design::cellInt(row, "e") == eventId)
            gifts_.push_back({design::cellInt(row, "a"), design::cellText(row, "d"), design::cellText(row, "f")});
    // The full height of all rows is needed here for the container and the scroll view, and again
    // in onEnter for the start offset.
    containerHeight_ = kRowHeight * int(gifts_.size());
    container_ = engine::Layer::create();
    container_->setContentSize(engine::Size(745.f, float(containerHeight_)));
    scrollView_ = SliderScrollViewNode::create(engine::Size(745.f, 350.f), container_, 28, float(containerHeight_), 0,
                                               nullptr, kSliderScrollViewDirectionVertical);
    if (!scrollView_)
        return false;
    scrollView_->setSliderOffset(engine::Point(15.f, 0.f));
    scrollView_->setPosition(-475.f, -198.f);
    addChild(scrollView_, 1);
    onLoadResource();
    // Creates the buttons and badges already, while the goods and titles wait for onEnter, when
    // the page has a parent to show item tips on.
    updateData();
    replies_.on(370, 1, this, &ActiveWonderfulListLayer::onAwardPush);
    replies_.on(370, 5, this, &ActiveWonderfulListLayer::onAwardsRemoved);
    replies_.on(370, 2, this, &ActiveWonderfulListLayer::onClaimed)
        .whenRefused("ActiveWonderfulListLayer: the claim was refused, nothing changes");
    replies_.on(370, 10, this, &ActiveWonderfulListLayer::onRankNames);
    return true;
}

void ActiveWonderfulListLayer::onLoadResource() {
    header(this, eventId_, false);
    if (eventId_ == kChargeNamesEvent) {
        if (engine::SystemFontLabel* label = screenkit::label(
                this, texts::format("ActWon_14", {screenkit::role()->chargeYuanbao}), engine::Point(-190.f, 200.f),
                {28.f, {255, 255, 255}, screenkit::kLeft}))
            label->setTag(wonderful::kDescriptionTag);
    }
    // Only the two ranking events get this button. Its tag is the event id, but openRanking
    // decides by eventId_.
    if (eventId_ == kRechargeRankEvent || eventId_ == kConsumeRankEvent)
        screenkit::textButton(this, texts::get("RankLayer_8"), engine::Point(120.f, 200.f), eventId_, this,
                              &ActiveWonderfulListLayer::openRanking, 28);
}

void ActiveWonderfulListLayer::updateData() {
    // The recharge label of event 234 shares the description's tag; the header leaves it alone.
    if (eventId_ != kChargeNamesEvent)
        header(this, eventId_, false);
    updateStatus();
}

// Adds the fixed part of each row: line, medal, goods and title. It does not clear anything, so a
// second call would double the rows; onEnter guards against that with itemsAdded_.
void ActiveWonderfulListLayer::addItem(engine::Node* container) {
    if (!container)
        return;
    XDataArray* rebates = design::table(wonderful::kRebateTable);
    // The tip of an item is shown on the parent when there is one, so it is not tied to this
    // page's own node. That is why the method runs from onEnter and not from init.
    engine::Node* tipHost = parent() ? parent() : this;
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
        const Gift& gift = gifts_[i];
        const float y = rowTop(int(i));
        screenkit::sprite(container, "com_line_long.png", engine::Point(370.f, y - 118.f), -5, 0.75f);
        float x = 65.f;
        // In the consumption ranking the medal takes the first place of the row, so the goods
        // start at 155 instead of 65. The place is given up only if the rebate table has a row for
        // the award.
        if (eventId_ == kConsumeRankEvent) {
            if (XDataDictionary* rebate = design::findRow(rebates, "e", gift.awardId)) {
                if (engine::Sprite* medal =
                        activitypictures::file(container, "ui/item/46257.png", engine::Point(65.f, y - 75.f)))
                    medal->setScale(0.8f);
                if (engine::SystemFontLabel* rank =
                        screenkit::label(container, texts::format("RankLayer_7", {design::cellInt(rebate, "d")}),
                                         engine::Point(65.f, y - 105.f), {24.f}))
                    rank->setScale(0.8f);
                x += 90.f;
            }
        }
        for (const goodsrecords::Record& record : goodsrecords::parse(gift.items)) {
            XItemView* cell = XItemView::create(goodsrecords::field(record, 1), goodsrecords::field(record, 4));
            // A record that yields no view is skipped before x moves on, so the remaining goods
            // close up without a gap.
            if (!cell)
                continue;
            cell->setScale(0.7f);
            cell->setPosition(x, y - 80.f);
            cell->TouchToShowInfo(tipHost, 20, kBaseTipLeft);
            container->addChild(cell);
            x += 90.f;
        }
        if (engine::SystemFontLabel* title = screenkit::label(container, gift.title, engine::Point(40.f, y - 20.f),
                                                              {28.f, {255, 255, 255}, screenkit::kLeft}))
            title->setTag(kTitleTagBase + int(i));
    }
}

// Brings every row in line with the store by removing its state nodes and making them again, so it
// can be called at any time and any number of times. Claimed rows get a badge; the others get a
// button, which is enabled and glows only at status 0. An award without a record therefore shows a
// disabled button.
void ActiveWonderfulListLayer::updateStatus() {
    if (!container_)
        return;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
        const int row = int(i);
        removeTagged(container_, kClaimTagBase + row);
        removeTagged(container_, kGlowTagBase + row);
        const float y = rowTop(row);
        const ActiveOpenAwardObject* award = awardOf(gifts_[i].awardId);
        if (award && award->status == 1) {
            if (engine::Sprite* badge = screenkit::sprite(container_, "com_yilingqu.png", engine::Point(650.f, y - 60.f), 5))
                badge->setTag(kClaimTagBase + row);
            continue;
        }
        if (award && award->status == 0)
            helper->setButtonBlinkAction(container_, engine::Point(650.f, y - 80.f), kGlowTagBase + row, 1.f, 110);
        // The row number travels in the tag: the button of row 2 has kClaimTagBase + 2, and
        // menuCallBack subtracts the base to get 2 back.
        engine::MenuItem* claim = helper->AddTextMenu(
            texts::get("Diamond_7"), 47, container_, this, GameHelper::menuHandler(&ActiveWonderfulListLayer::menuCallBack),
            650, int(y - 80.f), kClaimTagBase + row, kClaimTagBase + row);
        if (claim)
            claim->setEnabled(award && award->status == 0);
    }
}

// Changes a single row after a claim instead of rebuilding them all. Only status 1 alters the
// picture; any other value leaves the row as it is. The search ends at the first match, so an
// award id is expected once in gifts_.
void ActiveWonderfulListLayer::updateStatus(int awardId, int status) {
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
        if (gifts_[i].awardId != awardId)
            continue;
        if (status == 1 && container_) {
            removeTagged(container_, kClaimTagBase + int(i));
            removeTagged(container_, kGlowTagBase + int(i));
            if (engine::Sprite* badge = screenkit::sprite(container_, "com_yilingqu.png",
                                                          engine::Point(650.f, rowTop(int(i)) - 60.f), 5))
                badge->setTag(kClaimTagBase + int(i));
        }
        return;
    }
}

// Writes the names of the first three places into the titles of the first three rows; with two
// gifts it stops after row 1. The titles must have been added by addItem before, and a row without
// one is skipped.
void ActiveWonderfulListLayer::updateRankName() {
    if (!container_)
        return;
    XDataArray* names = store()->chargeRankArray;
    const char* places[] = {"LoginAward_2", "LoginAward_3", "LoginAward_4"};
    for (int i = 0; i < 3 && i < int(gifts_.size()); ++i) {
        auto* title = dynamic_cast<engine::SystemFontLabel*>(container_->childByTag(kTitleTagBase + i));
        if (!title)
            continue;
        // A missing list, a list that is too short and an empty name all lead to the gift's own
        // title, which also replaces a name written earlier.
        const XDataObject* slot = names && i < names->count() ? names->objectAtIndex(i) : nullptr;
        const std::string name = slot ? slot->getString() : std::string();
        if (!name.empty())
            title->setString(texts::format("ActWon_2", {texts::get(places[i]), name}));
        else
            title->setString(gifts_[std::size_t(i)].title);
    }
}

void ActiveWonderfulListLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int row = sender->tag() - kClaimTagBase;
    // A tag outside the rows is ignored, so the index below stays in range.
    if (row < 0 || row >= int(gifts_.size()))
        return;
    game::GActivity::Msg_370_2 request;
    // The server is told the award id, not the row. Nothing changes on the page until the reply
    // arrives in onClaimed.
    request.set_awardid(gifts_[std::size_t(row)].awardId);
    SocketHelper::sharedSocketHelper()->sendMessage(370, 2, request, Loading::Quick);
}

void ActiveWonderfulListLayer::openRanking(engine::MenuItem*) {
    const char* function = eventId_ == kRechargeRankEvent ? "openRechargeRankLayer" : "openConsumeRankLayer";
    // The script receives the pointer as "engine::Layer", so it is converted to exactly that type
    // first; with several base classes the address could otherwise differ.
    LuaHelper::sharedLuaHelper()->callLuaFunction(function, "o", "engine::Layer", static_cast<engine::Layer*>(this));
}

void ActiveWonderfulListLayer::onEnter() {
    engine::Layer::onEnter();
    // The layer can enter more than once, but the rows are added and the scroll position is set
    // only the first time, so a later return keeps the place the player scrolled to.
    if (!itemsAdded_) {
        itemsAdded_ = true;
        addItem(container_);
        updateStatus();
        if (scrollView_ && scrollView_->getScrollView())
            scrollView_->getScrollView()->setContentOffset(
                engine::Point(0.f, 350.f - float(containerHeight_) < 0.f ? 350.f - float(containerHeight_) : 0.f));
    }
    // Names already in the store are shown at once, after addItem has made the titles they go
    // into.
    if (eventId_ == kChargeNamesEvent && store()->hasGetChargeRankData)
        updateRankName();
    // Comes before the request below, so the page is already listening when the names arrive.
    replies_.enter();
    if (eventId_ == kChargeNamesEvent && !store()->hasGetChargeRankData)
        SocketHelper::sharedSocketHelper()->sendMessage(370, 10, Loading::Quick);
}

void ActiveWonderfulListLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// The message content is not used; the rows are redrawn from the award records in the store.
void ActiveWonderfulListLayer::onAwardPush(const game::GActivity::Msg_370_1_&) {
    updateStatus();
}

void ActiveWonderfulListLayer::onAwardsRemoved(const game::GActivity::Msg_370_5_&) {
    updateStatus();
}

void ActiveWonderfulListLayer::onClaimed(const game::GActivity::Msg_370_2_& reply) {
    const game::MActiveAwardData& data = reply.mactiveawarddata();
    if (ActiveOpenAwardObject* award = awardOf(data.awardid())) {
        // The store record is written before the row is redrawn and the notification is posted, so
        // listeners that look up the award find the new status. If the store has no such award,
        // all three steps are left out.
        award->status = data.status();
        updateStatus(data.awardid(), data.status());
        engine::NotificationCenter::shared().post(wonderful::kClaimedNotification);
    }
    // Worked out again after each claim reply, even when the award was unknown, and after the
    // status is stored, so the icon of function 4400 reflects the claim just made.
    GlobalHandlerViews::shared().setBlinkState(4400, store()->isWonderfulActiveIconNeedToBlink(2), 0);
}

void ActiveWonderfulListLayer::onRankNames(const game::GActivity::Msg_370_10_&) {
    // The names are read from the store, not from the reply, so the flag has to be set before they
    // can be shown. Other events ignore the message because their titles are not player names.
    if (eventId_ == kChargeNamesEvent && store()->hasGetChargeRankData)
        updateRankName();
}
