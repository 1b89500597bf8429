/*
 * Builds a strip of building slots spread over two pages, with a block of text and an upgrade
 * button under it, and redraws both from the store. init makes the nodes, tags the ones that
 * change later and registers the replies; onEnter then starts listening and asks for the building
 * list if the store does not have it yet. A tap goes through menuCallBack, which selects a
 * building or sends the upgrade request, while a swipe goes from touchBegin and touchEnd to
 * moveToPage. Levels are not kept here but read from the store at each redraw, so the reply
 * handlers only have to redraw.
 */
#include "social/GangActiveArchitectureLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/RecordLists.h"
#include "script/ScriptConstants.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"

#include "family.pb.h"

#include <cmath>
#include <cstdio>

namespace {

using screenkit::store;

constexpr const char* kSheets[] = {"gang_building", "gangbuild_effect"};
const engine::Color3 kCaptionColour(250, 200, 60);
// Where the scroll view's window starts on the page, and the bottom block under it.
const engine::Point kViewOrigin(-462.f, -170.f);
// The lines under the buildings' strip (which ends 150 below the middle): the level line, the three
// captions 42 apart and the upgrade button, the last of them above the page's bottom, 280 below.
constexpr float kBottomTop = -180.f;
constexpr float kCaptionSpacing = 42.f;
constexpr float kCaptionX = -140.f;
constexpr float kValueX = 10.f;
constexpr float kCostWidth = 450.f;
// The upgrade table's columns "b" to "f" hold the costs of buildings 1 to 5.
constexpr const char* kCostColumns[] = {"b", "c", "d", "e", "f"};

std::string levelText(int level) {
    char text[24];
    std::snprintf(text, sizeof text, "LV%d", level);
    return text;
}

} // namespace

GangArchitectureObject* GangActiveArchitectureLayer::building(int id) {
    return recordlists::findFirst(store()->gangBuildLevelArray, &GangArchitectureObject::id, id);
}

// A building that is not in the list counts as level 1, so the page can be drawn before the list
// has arrived.
int GangActiveArchitectureLayer::levelOf(int id) {
    const GangArchitectureObject* found = building(id);
    return found ? found->level : 1;
}

// Gives the centre of a slot in the content layer. Four spacings of 231 make one page of 924, so
// slots 0 to 3 (x 115 to 808) lie on the first page and slot 4, the fifth building, at 115 + 4 *
// 231 = 1039 on the second.
engine::Point GangActiveArchitectureLayer::slotPosition(int slot) {
    return engine::Point(kFirstSlotX + kSlotSpacing * float(slot), kSlotY);
}

bool GangActiveArchitectureLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    screenkit::sprite(this, "gang_build_bg.png", engine::Point(0.f, 0.f), -1);
    captions_[0] = texts::get("GangActArchitec_1");
    captions_[1] = texts::get("GangActArchitec_2");
    captions_[2] = texts::get("GangActArchitec_3");

    // The level line and the upgrade button.
    engine::SystemFontLabel* levelLine =
        screenkit::label(this, texts::get("GangActArchitec_4"), engine::Point(-440.f, kBottomTop),
                         {32.f, kCaptionColour, screenkit::kLeft});
    if (levelLine)
        levelLine->setTag(kLevelLineTag);
    upgrade_ = screenkit::textButton(this, texts::get("GangActArchitec_5"), engine::Point(360.f, kBottomTop - 45.f),
                                     kUpgradeTag, this, &GangActiveArchitectureLayer::menuCallBack, kButtonPriority);
    if (upgrade_) {
        if (engine::Node* menu = upgrade_->parent())
            menu->setTag(kUpgradeTag);
        // The right to upgrade is settled here, when the page is built: without a member record,
        // or with a duty that lacks the building permission, the button starts disabled.
        const GangMemberObject* member = store()->mainGangObject;
        upgrade_->setEnabled(member && GameHelper::sharedGameHelper()->gangPermissionBool(
                                           member->duty, scriptconstants::kPermission_Building));
    }

    // The three captions with their values.
    for (int i = 0; i < 3; ++i) {
        // The rows step down from -180: -180, -222 and -264. The first shares its height with the
        // level line, which stands further left.
        const float y = kBottomTop - kCaptionSpacing * float(i);
        screenkit::label(this, captions_[i], engine::Point(kCaptionX, y), {24.f, kCaptionColour, screenkit::kLeft});
        if (i < 2) {
            // The tags come out as 300 and 301, which updateBottomData looks up as kNameTag and
            // kEffectTextTag, so those two constants must stay consecutive.
            if (engine::SystemFontLabel* value =
                    screenkit::label(this, "", engine::Point(kValueX, y), {24.f, {255, 255, 255}, screenkit::kLeft}))
                value->setTag(kNameTag + i);
            continue;
        }
        // The third value is a coloured text in a box 450 wide. Placing its middle at 10 + 225 =
        // 235 lines its left edge up with the two values above.
        cost_ = XColorText::create(texts::get("GangActArchitec_6"), 24, int(kCostWidth));
        if (cost_) {
            cost_->setPosition(kValueX + kCostWidth / 2.f, y);
            addChild(cost_, 1, kCostTag);
        }
    }

    // The building slots in the content layer: five buildings and three places not yet open.
    content_ = engine::Layer::create();
    content_->setContentSize(engine::Size(kPageWidth * float(kPageCount), kViewHeight));
    std::vector<engine::MenuItem*> buttons;
    for (int slot = 0; slot < kSlots; ++slot) {
        const engine::Point at = slotPosition(slot);
        // Slots 5 to 7 are plain pictures without a button or a level label, so they cannot be
        // selected.
        if (slot >= kBuildings) {
            screenkit::sprite(content_, "gang_build_noopen.png", at);
            continue;
        }
        char frame[32];
        // Pictures count from 1 and slots from 0, the same shift as between a building's id and
        // its slot: slot 0 shows gang_build_1.png and stands for building 1.
        std::snprintf(frame, sizeof frame, "gang_build_%d.png", slot + 1);
        engine::SpriteMenuItem* button =
            engine::SpriteMenuItem::create(screenkit::frameOrBlank(frame), nullptr, nullptr,
                                           [this](engine::MenuItem* sender) { menuCallBack(sender); });
        if (!button)
            continue;
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(at);
        button->setTag(kSlotButtonTag + slot);
        buttons.push_back(button);
        // The button is anchored at its centre, so half its height reaches the lower edge and 20
        // more leaves a gap for the level label.
        const float below = button->contentSize().height / 2.f + 20.f;
        if (engine::SystemFontLabel* level =
                screenkit::label(content_, "LV1", engine::Point(at.x, at.y - below), {28.f, kCaptionColour}, 1))
            level->setTag(kSlotLevelTag + slot);
    }
    if (engine::Menu* menu = engine::Menu::create(buttons)) {
        menu->setPosition(0.f, 0.f);
        menu->setTouchPriority(kButtonPriority);
        content_->addChild(menu);
    }
    // The frame starts on slot 0 to agree with selected_, which starts at building 1.
    selection_ = screenkit::frameOrBlank("gang_build_select.png");
    selection_->setPosition(slotPosition(0));
    content_->addChild(selection_, 10);
    // The level labels must already be in content_, because they are found there by tag.
    setLevelLabels();

    // The swipeable window over the content, the page dots under it.
    scrollView_ = AutoAdjustScrollView::create(engine::Size(kPageWidth, kViewHeight), content_);
    // The touch and paging methods use scrollView_ without a check, so the page must not come into
    // being without it.
    if (!scrollView_)
        return false;
    scrollView_->setScrollContentSize(content_->contentSize());
    scrollView_->setTouchPriority(kViewPriority);
    scrollView_->setContentOffset(engine::Point(0.f, 0.f));
    scrollView_->setPosition(kViewOrigin);
    // The page is both delegates of the view: this one receives the scroll reports, the next one
    // the start and end of a touch, which decide about turning a page.
    scrollView_->setDelegate(this);
    scrollView_->adjustDelegate = this;
    addChild(scrollView_, 1);
    dots_ = LittlePointNode::create(1, kPageCount, 30);
    if (dots_) {
        dots_->setPosition(0.f, kViewOrigin.y + 20.f);
        addChild(dots_, 2);
    }

    // A refused list is asked for again on the next visit.
    replies_.on(120, 35, this, &GangActiveArchitectureLayer::onBuildings)
        .whenRefused("GangActiveArchitectureLayer: the building list was refused");
    replies_.on(120, 11, this, &GangActiveArchitectureLayer::onUpgraded);
    // Fills the lines from whatever the store holds now. It comes last because it finds the labels
    // by tag and uses cost_.
    updateBottomData();
    return true;
}

void GangActiveArchitectureLayer::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the request goes out, so that its answer finds the handlers in
    // place.
    replies_.enter();
    if (!store()->isGetGangBuildData)
        SocketHelper::sharedSocketHelper()->sendMessage(120, 35, Loading::Long);
}

void GangActiveArchitectureLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

// Only logs. The current page is not derived from the offset; page_ changes in adjustScrollView
// alone.
void GangActiveArchitectureLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (view)
        engine::log("GangActiveArchitectureLayer: the buildings scrolled to %.0f", view->contentOffset().x);
}

void GangActiveArchitectureLayer::setLevelLabels() {
    for (int slot = 0; slot < kBuildings; ++slot)
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(content_->childByTag(kSlotLevelTag + slot)))
            label->setString(levelText(levelOf(slot + 1)));
}

void GangActiveArchitectureLayer::setCostLine(const std::string& text) {
    if (cost_)
        cost_->setColorText(text);
}

void GangActiveArchitectureLayer::updateBottomData() {
    // The level line is set first and so stays right even when the selected building has no
    // description row and the method stops early, leaving the other lines as they were.
    const int level = levelOf(selected_);
    if (auto* levelLine = dynamic_cast<engine::SystemFontLabel*>(childByTag(kLevelLineTag)))
        levelLine->setString(texts::format("GangActArchitec_8", {level}));
    XDataDictionary* description = design::rowAt(design::config()->gangBuildingInfoArray, selected_ - 1);
    if (!description)
        return;
    if (auto* name = dynamic_cast<engine::SystemFontLabel*>(childByTag(kNameTag)))
        name->setString(design::cellText(description, "c"));
    if (auto* effect = dynamic_cast<engine::SystemFontLabel*>(childByTag(kEffectTextTag)))
        effect->setString(design::cellText(description, "d"));
    // The row index is the current level itself: a building at level 1 takes its cost from row 1,
    // the one after row 0. When there is no such row, the cost line shows a fixed text instead of
    // a price.
    XDataDictionary* next = design::rowAt(design::config()->gangBuildingupgradeArray, level);
    if (!next || selected_ < 1 || selected_ > kBuildings) {
        setCostLine(texts::get("GangActArchitec_11"));
        return;
    }
    // The range check above keeps this index inside the five columns: building 3 reads
    // kCostColumns[2], which is "d".
    const int cost = design::cellInt(next, kCostColumns[selected_ - 1]);
    const GangObject* guild = store()->gangObject;
    // Without a guild record the funds count as 0. Funds equal to the cost are enough: with a cost
    // of 500, 499 picks the first text and 500 the second.
    const int funds = guild ? guild->riches : 0;
    setCostLine(texts::format(funds < cost ? "GangActArchitec_9" : "GangActArchitec_10", {cost}));
}

void GangActiveArchitectureLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kUpgradeTag) {
        // Only the building's id is sent. Nothing on the page changes until onUpgraded runs.
        game::GFamily::Msg_120_11 request;
        request.set_building(selected_);
        upgradeGuard_.send(request, Loading::None);
        return;
    }
    if (tag < kSlotButtonTag || tag >= kSlotButtonTag + kBuildings)
        return;
    // The menu sits at the origin of content_, so a button's position can be used for the
    // selection frame unchanged.
    selection_->setPosition(sender->position());
    // Turns the tag back into an id that counts from 1: tag 502 gives 502 - 499 = 3.
    selected_ = tag - (kSlotButtonTag - 1);
    updateBottomData();
}

void GangActiveArchitectureLayer::touchBegin(engine::Touch* touch) {
    const engine::Point at = scrollView_->touchToLocal(touch);
    if (engine::Rect(0.f, 0.f, kPageWidth, kStripHeight).containsPoint(at))
        touchStart_ = at;
}

void GangActiveArchitectureLayer::touchEnd(engine::Touch* touch) {
    const engine::Point at = scrollView_->touchToLocal(touch);
    if (!engine::Rect(0.f, 0.f, kPageWidth, kStripHeight).containsPoint(at))
        return;
    // Negative means the finger moved left. From x 600 to 540 gives -60 and turns to the next
    // page; from 600 to 560 gives -40, which is within the limit of 50, so the strip glides back
    // to the current page.
    const float distance = at.x - touchStart_.x;
    if (std::fabs(distance) > kSwipeDistance) {
        adjustScrollView(distance);
        return;
    }
    scrollView_->stopScrolling();
    moveToPage(page_);
}

// page_ and the dots change together, which keeps them in step. On the first page a rightward
// swipe changes neither, and on the last a leftward one does the same; the final call then brings
// the strip back to where it belongs.
void GangActiveArchitectureLayer::adjustScrollView(float distance) {
    scrollView_->stopScrolling();
    if (distance < 0.f && page_ < kPageCount) {
        ++page_;
        if (dots_)
            dots_->nextPoint();
    } else if (distance > 0.f && page_ > 1) {
        --page_;
        if (dots_)
            dots_->prevPoint();
    }
    moveToPage(page_);
}

void GangActiveArchitectureLayer::moveToPage(int page) {
    scrollView_->setContentOffsetInDuration(scrollView_->pageOffset(page, kPageWidth), kPageSeconds);
}

// The reply itself is not read: the labels are drawn from the store, which must have taken in the
// list before this runs. Setting the flag stops onEnter from asking again.
void GangActiveArchitectureLayer::onBuildings(const game::GFamily::Msg_120_35_&) {
    setLevelLabels();
    store()->isGetGangBuildData = true;
    updateBottomData();
}

void GangActiveArchitectureLayer::onUpgraded(const game::GFamily::Msg_120_11_& reply) {
    // The id comes from the reply and not from selected_, because the player may have picked
    // another building while waiting.
    const int id = reply.building().building();
    if (!building(id) || id < 1 || id > kBuildings) {
        engine::log("GangActiveArchitectureLayer: building %d is not in the list", id);
        return;
    }
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangActArchitec_7"));
    setLevelLabels();
    playUpgradeEffect(id - 1);
    updateBottomData();
}

// Plays once over the slot and removes itself at the end. As a child of content_ it moves along
// with the building when the strip is scrolled.
void GangActiveArchitectureLayer::playUpgradeEffect(int slot) {
    engine::Animation* animation =
        AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, "gangbuild_effect_");
    engine::Sprite* effect = engine::Sprite::create();
    if (!effect || !animation)
        return;
    effect->setScale(2.f);
    effect->setPosition(slotPosition(slot));
    content_->addChild(effect, 10, kEffectTag);
    effect->runAction(
        engine::SequenceAction::create({engine::AnimateAction::create(animation), engine::RemoveSelfAction::create()}));
}
