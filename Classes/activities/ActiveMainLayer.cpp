/*
 * Turns design rows into a list page and opens what its go buttons name. initWithData first maps
 * activity ids to their status, then filters the design table into rows_, and only then creates
 * the table view, whose callbacks read rows_ by index. Each go button carries its row's id as tag,
 * and menuCallBack_goto looks the row up by it to run a script or open a window. The guild kind
 * stops early, without table or atlas. Two flags gathered while reading the rows tell BlinkEndBtn
 * what to light shortly after entry.
 */
#include "activities/ActiveMainLayer.h"

#include "activities/ActiveMainObject.h"
#include "activities/ActivityScripts.h"
#include "activities/GoodsRecords.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/ActivityStatusObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "world/TutorialLayer.h"

#include <string>

namespace {

using screenkit::store;

constexpr const char* kAtlas = "gang";
constexpr float kCellWidth = 910.f;
constexpr float kCellHeight = 130.f;
const engine::Point kIconAt(62.f, 65.f);

// Without a role the level is 0, so every row that needs a level of 1 or more is listed as locked.
int roleLevel() {
    return screenkit::role() ? screenkit::role()->level : 0;
}
bool inGuild() {
    return screenkit::role() && screenkit::role()->gangId != 0;
}

// The status row of a listed activity: its text and whether the go button is shown and enabled.
struct StatusLook {
    std::string text;
    bool button = false;
    bool enabled = false;
    bool glow = false;
};
// Maps an activity's status to its look: 0, 1 and 3 show a disabled button, 2 and 4 an enabled one
// with a glow, and an unknown value neither text nor button. Only status 1 takes its text from the
// design row.
StatusLook lookOf(const ActiveMainObject& row) {
    switch (row.status) {
    case 0:
        return {texts::get("ActMain_3"), true, false, false};
    case 1:
        return {row.statusText, true, false, false};
    case 2:
    case 4:
        return {texts::get("ActMain_4"), true, true, true};
    case 3:
        return {texts::get("ActMain_5"), true, false, false};
    default:
        return {};
    }
}

} // namespace

ActiveMainLayer* ActiveMainLayer::create(int kind) {
    return screenkit::createWith(&ActiveMainLayer::initWithData, kind);
}

ActiveMainLayer::~ActiveMainLayer() = default;

bool ActiveMainLayer::initWithData(int kind) {
    if (!engine::Layer::init())
        return false;
    listKind_ = kind;
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "com_bottom_bg.png", engine::Point(0.f, 6.f), 1);

    // Should a type appear twice, the later entry's status stays in the map.
    for (int i = 0; i < store()->updateActivityList->count(); ++i)
        if (auto* status = recordlists::at<ActivityStatusObject>(store()->updateActivityList, i))
            statusByActivity_[status->type] = status->status;

    // Returns before the atlas is loaded and the table made, so tableView_ stays null and list()
    // returns null on this page.
    if (kind == kGuildKind) {
        screenkit::label(this, texts::get("ActMain_1"), engine::Point(0.f, 10.f), {25.f}, 2);
        // Strictly above 30: a player of level 30 sees the text alone, one of level 31 also the
        // button.
        if (roleLevel() > kGuildButtonLevel)
            screenkit::textButton(this, texts::get("ActMain_2"), engine::Point(-70.f, 0.f), kGuildButtonTag, this,
                                  &ActiveMainLayer::menuCallBack_enterBangHui, kButtonPriority);
        return true;
    }

    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    const int level = roleLevel();
    std::vector<engine::Retained<ActiveMainObject>> open;
    std::vector<engine::Retained<ActiveMainObject>> locked;
    for (XDataDictionary* row : design::rows(design::config()->asActiveTaskArray)) {
        const int rowKind = design::cellInt(row, "b");
        const int id = design::cellInt(row, "c");
        const int openLevel = design::cellInt(row, "e");
        const auto known = statusByActivity_.find(id);
        // Tested before the filter on the page's kind, so each list page learns of running
        // activities of kinds 1 and 2, whichever kind it shows. A row counts when the role has
        // reached its level and its status is 2.
        if ((rowKind == 1 || rowKind == 2) && level >= openLevel && known != statusByActivity_.end() &&
            known->second == 2)
            (rowKind == 1 ? kindOneRunning_ : kindTwoRunning_) = true;
        if (rowKind != kind)
            continue;
        ActiveMainObject* entry = ActiveMainObject::create(id, openLevel, design::cellText(row, "f").c_str());
        if (!entry)
            continue;
        if (kind == 1 || kind == 2) {
            entry->statusText = design::cellText(row, "g");
            // Without an entry in the map the status keeps its default 0, which lookOf shows as a
            // disabled button.
            if (design::cellInt(row, "l") == 1) {
                entry->hasStatus = true;
                if (known != statusByActivity_.end())
                    entry->status = known->second;
            }
        }
        entry->isLua = design::cellInt(row, "j");
        if (entry->isLua == 1)
            entry->luaFunc = design::cellText(row, "k");
        (level >= openLevel ? open : locked).emplace_back(entry);
    }
    // Both groups keep the table's order: at level 40, rows opening at 50, 10 and 30 are listed as
    // 10, 30, 50.
    rows_ = std::move(open);
    rows_.insert(rows_.end(), locked.begin(), locked.end());

    tableView_ = SliderTableViewNode::create(this, engine::Size(kCellWidth, 520.f), kListPriority, 0, nullptr,
                                             kSliderTableViewDirectionVertical);
    if (!tableView_)
        return false;
    tableView_->setSliderOffset(engine::Point(24.f, 0.f));
    tableView_->setPosition(-450.f, -255.f);
    addChild(tableView_, 2);
    return true;
}

void ActiveMainLayer::onEnter() {
    engine::Layer::onEnter();
    // The callback runs 0.3 seconds later, when the page may already be gone; the weak reference
    // then gives null and nothing happens.
    engine::WeakNodeRef self(this);
    scheduleOnce("ActiveMainLayer.blink", [self](float) {
        if (auto* page = dynamic_cast<ActiveMainLayer*>(self.get()))
            page->BlinkEndBtn();
    }, 0.3f);
}

void ActiveMainLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (listKind_ == 0 && !store()->isInFullScreenLayer)
        screenkit::guideStepOnEnter(this);
}

void ActiveMainLayer::onExit() {
    // The guild page did not load the atlas, so it must not remove it.
    if (listKind_ != kGuildKind)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    engine::Layer::onExit();
}

void ActiveMainLayer::BlinkEndBtn() {
    auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
    if (!bar)
        return;
    if (kindTwoRunning_)
        bar->playLightAnimation(4230);
    // The light for kind 1 also needs guild membership, the one for kind 2 does not.
    if (kindOneRunning_ && inGuild())
        bar->playLightAnimation(4220);
}

void ActiveMainLayer::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->hideTutorialNode();
    tutorialShown_ = true;
    if (TutorialLayer* guide = TutorialLayer::current()) {
        handPointer_ = guide->createHandPointNode(0);
        if (handPointer_) {
            handPointer_->setPosition(390.f, 180.f);
            // The pointer is a child of this page, far above the list's z of 2.
            addChild(handPointer_, 1000, kHandPointerTag);
        }
    }
}

engine::Size ActiveMainLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned ActiveMainLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_.size());
}

engine::TableCell* ActiveMainLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell still holds the nodes of the row it showed before.
    cell->removeAllChildren(true);
    if (index >= rows_.size())
        return cell;
    const ActiveMainObject& row = *rows_[index];
    if (engine::Sprite* line = screenkit::sprite(cell, "com_line_long.png", engine::Point()))
        line->setAnchorPoint(engine::Point(0.f, 0.f));
    screenkit::sprite(cell, "funcbtn_bg.png", kIconAt);
    // Created empty; the branches below fill it, and for open rows without a status it stays
    // blank.
    engine::SystemFontLabel* status =
        screenkit::label(cell, "", engine::Point(156.f, 40.f), {26.f, engine::Color3(255, 255, 255), {0.f, 1.f}});
    if (status)
        status->setOpacity(120);
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto goButton = [&](bool enabled) {
        engine::MenuItem* go = screenkit::textButton(cell, texts::get("AssistantAct_2"), engine::Point(840.f, 60.f),
                                                     row.id, this, &ActiveMainLayer::menuCallBack_goto,
                                                     kButtonPriority);
        if (go)
            go->setEnabled(enabled);
    };
    // A locked row gets the lock and the level it needs, but no go button, so it cannot be clicked
    // through.
    if (roleLevel() < row.openLevel) {
        screenkit::sprite(cell, "funcbtn_btn_lock.png", kIconAt);
        if (status)
            status->setString(texts::format("ActMain_6", {row.openLevel}));
    } else {
        screenkit::sprite(cell, "funcbtn_" + std::to_string(row.id) + ".png", kIconAt);
        if (listKind_ == 0 || listKind_ == 3) {
            // Zero times left only hides the badge; the go button stays enabled.
            const int left = store()->ActiveToLeftTimes(row.id);
            if (left > 0) {
                activitypictures::file(cell, "ui/task/btnTRTipsBg.pvr.gz", engine::Point(106.f, 106.f), 4);
                screenkit::label(cell, std::to_string(left), engine::Point(106.f, 106.f), {25.f}, 5);
            }
            goButton(true);
        } else if (row.hasStatus) {
            const StatusLook look = lookOf(row);
            if (status)
                status->setString(look.text);
            // The running activity's glow stands at z 5, under the status badge and button.
            if (look.glow)
                if (engine::Sprite* glow = helper->setBlinkAction(cell, kIconAt, -1, 1.5f))
                    cell->changeChildZOrder(glow, 5);
            if (look.button)
                goButton(look.enabled);
        } else {
            goButton(true);
        }
    }
    engine::SystemFontLabel* desc = engine::SystemFontLabel::create(
        row.desc, screenkit::kDefaultFont, 30.f, engine::Size(580.f, 100.f), engine::TextAlignment::Left,
        engine::VerticalTextAlignment::Center);
    if (desc) {
        desc->setPosition(440.f, 80.f);
        cell->addChild(desc);
    }
    return cell;
}

void ActiveMainLayer::menuCallBack_goto(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int id = sender->tag();
    const ActiveMainObject* row = nullptr;
    for (const auto& entry : rows_)
        if (entry->id == id) {
            row = entry.get();
            break;
        }
    if (!row)
        return;
    // Closing the layers below can release this page while row still points into rows_; the
    // reference keeps both alive until the method returns.
    engine::Retained<ActiveMainLayer> keep(this);
    SceneManager* manager = SceneManager::sharedSceneManager();
    if (row->isLua && !row->luaFunc.empty()) {
        const std::string function = row->luaFunc;
        // The windows are closed only for a callable name; with any other the call is still made,
        // but the page stays.
        if (!activityscripts::isCallableName(function)) {
            activityscripts::callByDesignName("ActiveMainLayer", function);
            return;
        }
        manager->removeFuncLayer();
        manager->closeFullScreenLayer();
        activityscripts::callByDesignName("ActiveMainLayer", function);
        return;
    }
    // A row without a script opens the window whose id equals its own; below 7000 the click does
    // nothing.
    if (id >= kFirstWindowId) {
        // The page may stand in the activity menu's function bar, which lies above the full-screen
        // frames: the window would open hidden under it, so the bar goes as well.
        manager->removeFuncLayer();
        manager->closeFullScreenLayer();
        manager->gotoFullScreenLayer(id);
    }
}

void ActiveMainLayer::menuCallBack_enterBangHui(engine::MenuItem*) {
    // Keeps the page alive until the click is handled, since removing the bar or the frame can
    // release it.
    engine::Retained<ActiveMainLayer> keep(this);
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->removeFuncLayer();
    manager->closeFullScreenLayer();
    if (engine::Node* list = WindowRegistry::shared().createWindowVariant(1500, WindowRegistry::kGangListVariant))
        manager->openFullScreenLayer(list, 0);
}
