/*
 * Reads the player's battle record and lays the chapter's stages out as buttons on one wide node
 * that a scroll view pages through. initWithData gathers the ids and the page count first, then
 * lets makeChildlayer build the buttons, and turns to startPage last because the build may change
 * it. A button carries its stage id as tag and its page as user data, and the two stage handlers
 * compare that page with the scroll view's current one before they act. TaskManager supplies the
 * quest stage that gets the bubble, and its automatic task is stopped when the screen has opened
 * and when it is closed by button.
 */
#include "activities/FuBenSelectLayer.h"

#include "activities/FuBenSaoDangLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "records/CopyStatusObj.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "scene.pb.h"
#include "ui/FuBenScrollView.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "world/BangTaskData.h"
#include "world/TaskManager.h"

#include <algorithm>

namespace {
constexpr const char* kBubbleAtlas = "ui/task/fuben_qipao.plist";
constexpr const char* kBubbleTexture = "ui/task/fuben_qipao.png";

// Null when the store has no battle record, so both loops over the list test it first.
XDataArray* copyList() {
    RoleBattleObject* battle = screenkit::store()->roleBattleObject;
    return battle ? battle->copyList : nullptr;
}
} // namespace

FuBenSelectLayer* FuBenSelectLayer::createWithData(int chapterId) {
    return screenkit::createWith(&FuBenSelectLayer::initWithData, chapterId);
}

// Mirrors the load in initWithData under the same condition. The id is still 0 if the base init
// failed, and then nothing is released.
FuBenSelectLayer::~FuBenSelectLayer() {
    if (chapterAtlasId > 0)
        TextureHelper::shared()->removeSpriteFramesAndFubenTexture(chapterAtlasId);
}

// The first entry with the id decides. A result of 0 can also mean that the record is missing or
// that the stage really has status 0.
int FuBenSelectLayer::stageStatus(int stageId) {
    XDataArray* list = copyList();
    for (int i = 0; list && i < list->count(); ++i)
        if (auto* stage = dynamic_cast<CopyStatusObj*>(list->objectAtIndex(i)); stage && stage->id == stageId)
            return stage->status;
    return 0;
}

bool FuBenSelectLayer::initWithData(int chapterId) {
    if (!engine::Layer::init())
        return false;
    entering = false;
    startPage = 0;
    sweepAllowed = screenkit::role()->level >= kSweepLevel;
    setPosition(0.f, 35.f);

    if (XDataArray* list = copyList())
        for (int i = 0; i < list->count(); ++i)
            if (auto* stage = dynamic_cast<CopyStatusObj*>(list->objectAtIndex(i)); stage && stage->sceneId == chapterId)
                stageList.push_back(stage->id);
    stageCount = int(stageList.size());
    // Rounds up without a remainder test: 8 stages give 7 / 8 + 1 = 1 page, 9 give 8 / 8 + 1 = 2.
    // An empty chapter still gets one blank page, so startPage never becomes -1.
    pageCount = stageCount > 0 ? (stageCount - 1) / kStagesPerPage + 1 : 1;
    // Only the default; makeChildlayer overwrites it when it finds a quest stage, so this must
    // stay ahead of that call.
    startPage = pageCount - 1;

    // Drops the last two digits, so chapter 1203 uses atlas 1200. Ids below 100 give 0, which
    // means no atlas is loaded or released.
    chapterAtlasId = chapterId - chapterId % 100;
    if (chapterAtlasId > 0)
        TextureHelper::shared()->addSpriteFramesWithFubenFile(chapterAtlasId);

    const engine::Point centre = screenkit::visibleCentre();
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "副,本", centre, 1.f, 0, 0);
    helper->addHelpButton(this, kHelpId, centre + engine::Point(530.f, 318.f), kButtonPriority, 5);

    pageDots = LittlePointNode::create(0, pageCount, 25);
    if (pageDots) {
        pageDots->setPosition(centre - engine::Point(0.f, 266.f));
        addChild(pageDots, 20);
    }
    // Needs stageList, stageCount and sweepAllowed in their final state, since they decide which
    // buttons are built.
    stageLayer = makeChildlayer();
    scrollView = FuBenScrollView::create(engine::Size(kPageWidth, 500.f), stageLayer, kScrollPriority, pageCount,
                                         int(kPageWidth));
    if (!scrollView)
        return false;
    scrollView->setPosition(centre - engine::Point(450.f, 250.f));
    scrollView->setDelegate(this);
    scrollView->pageDots = pageDots;
    addChild(scrollView, 1);

    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", kButtonPriority, this, this,
                               GameHelper::menuHandler(&FuBenSelectLayer::function_close),
                               engine::Point(origin.x + visible.width - 60.f, origin.y + 60.f), kBackTag, kBackTag, 5);

    // With a single page the arrows are not created.
    if (pageCount > 1) {
        scrollView->leftArrow = screenkit::sprite(this, "icon_arrowleft.png", centre - engine::Point(476.f, 0.f), 5);
        scrollView->rightArrow = screenkit::sprite(this, "icon_arrowright.png", centre + engine::Point(476.f, 0.f), 5);
        if (scrollView->leftArrow)
            scrollView->leftArrow->setTag(kLeftArrowTag);
        if (scrollView->rightArrow)
            scrollView->rightArrow->setTag(kRightArrowTag);
    }
    // Comes after the dots and arrows are attached and startPage is final.
    scrollView->showPage(startPage);
    engine::log("FuBenSelectLayer: chapter %d, %d stage(s) on %d page(s)", chapterId, stageCount, pageCount);
    return true;
}

engine::Node* FuBenSelectLayer::makeChildlayer() {
    engine::Layer* layer = engine::Layer::create();
    engine::Menu* stages = engine::Menu::create();
    stages->setPosition(0.f, 0.f);
    stages->setTouchPriority(kStagePriority);
    stages->setTag(kStageMenuTag);
    layer->addChild(stages, 5);

    TaskManager* tasks = TaskManager::sharedTask();
    XDataArray* copyMap = design::config()->copyMapArray;
    // Places stages row by row, four to a row and two rows to a page. For k = 13 that is page 1,
    // slot 5, row 1, column 1, so x = 900 + 112 + 225 = 1237 and y = 370 - 250 = 120.
    for (int k = 0; k < stageCount; ++k) {
        const int id = stageList[std::size_t(k)];
        const int page = k / kStagesPerPage;
        const int slot = k % kStagesPerPage;
        const int row = slot / 4;
        const int column = slot % 4;
        const float x = kPageWidth * float(page) + 112.f + 225.f * float(column);
        // The page rides along in the user data as an integer, never as a pointer.
        void* pageData = reinterpret_cast<void*>(static_cast<std::intptr_t>(page));

        const std::string frame = std::to_string(id) + ".png";
        auto* button = engine::SpriteMenuItem::create(screenkit::frameOrBlank(frame), screenkit::frameOrBlank(frame),
                                                      nullptr,
                                                      [this](engine::MenuItem* sender) { function_select(sender); });
        button->setTag(id);
        button->setUserData(pageData);
        button->setPosition(x, 370.f - 250.f * float(row));
        stages->addChild(button);
        if (XDataDictionary* stageRow = design::findRow(copyMap, "a", id))
            screenkit::label(button, design::cellText(stageRow, "c"), {90.f, 200.f}, {28.f});

        // The status is looked up afresh by id because stageList holds ids only. The button has
        // the same tag and user data as the stage button, so function_saodang can read both in the
        // same way as function_select.
        if (sweepAllowed && stageStatus(id) == 2) {
            engine::MenuItem* sweep = screenkit::textButton(
                layer, texts::get("FuBen_9"), {x, 280.f - 250.f * float(row)}, id, this,
                &FuBenSelectLayer::function_saodang, kButtonPriority);
            if (sweep) {
                sweep->setUserData(pageData);
                if (engine::Node* menu = sweep->parent())
                    menu->setTag(kSweepMenuTag);
            }
        }

        // Only the quest of the kind now selected for automatic play counts; with any other
        // selection no stage gets a bubble.
        bool questStage = false;
        if (tasks->autoTaskSelect == TaskManager::kAutoTaskSelect_Main)
            questStage = tasks->nowMainTask && tasks->nowMainTask->sceneId == id;
        else if (tasks->autoTaskSelect == TaskManager::kAutoTaskSelect_Bang)
            questStage = tasks->nowBangTask && tasks->nowBangTask->isNowfubenIdInBang(id);
        if (questStage) {
            engine::Node* bubble = mainTaskPaoPao(column);
            bubble->setPosition(kPageWidth * float(page) + 12.f + 225.f * float(column), 270.f - 250.f * float(row));
            bubble->setTag(kBubbleTag);
            layer->addChild(bubble, 7);
            // If several stages match, the last one in list order decides the opening page.
            startPage = page;
        }
    }
    return layer;
}

// Returns a plain node as holder, so the caller can place and tag it without touching the sprites'
// own offsets. A missing frame leaves the holder empty or without its mark.
engine::Node* FuBenSelectLayer::mainTaskPaoPao(int column) {
    engine::Node* node = engine::Node::create();
    engine::FrameAtlas::shared().loadAtlas(kBubbleAtlas, kBubbleTexture);
    if (engine::Sprite* bubble = screenkit::sprite(node, "fuben_qipao2.png", {90.f, 90.f})) {
        bubble->setAnchorPoint(engine::Point(0.f, 0.f));
        // In the last column the bubble is mirrored and anchored at its right corner, so it
        // extends left, away from the page's right edge.
        if (column == 3) {
            bubble->setFlippedX(true);
            bubble->setAnchorPoint(engine::Point(1.f, 0.f));
        }
        if (engine::Sprite* mark = screenkit::sprite(bubble, "fuben_qipao3.png", {97.f, 56.f})) {
            // Both moves are relative and cancel out, 10 up and 10 down in one second each, so the
            // endless loop does not drift.
            engine::MoveAction* up = engine::MoveAction::by(1.f, engine::Point(0.f, 10.f));
            mark->runAction(engine::LoopAction::create(
                engine::SequenceAction::create({up, engine::MoveAction::by(1.f, engine::Point(0.f, -10.f))})));
        }
    }
    // The frames are looked up by name only while the two sprites are made, so this must stay
    // below both; the next call loads the atlas again.
    engine::FrameAtlas::shared().removeFramesOfAtlas(kBubbleAtlas);
    return node;
}

void FuBenSelectLayer::show() {
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->addMainUILayer(this, kMainUITag);
}

void FuBenSelectLayer::function_select(engine::MenuItem* sender) {
    if (!sender || !scrollView)
        return;
    const int page = int(reinterpret_cast<std::intptr_t>(sender->userData()));
    // During a swipe, buttons of a neighbouring page can be under the finger; they are ignored.
    // The entering flag blocks a second request while one is under way.
    if (page != scrollView->currentPage || entering)
        return;
    entering = true;
    engine::log("申请进副本id %d", sender->tag());
    game::GScene::Msg_70_5 request;
    request.set_state(0);
    request.set_sceneid(sender->tag());
    // Holds a reference until the function returns, so the object outlives a removal from its
    // parent and the flag can still be written.
    engine::Retained<FuBenSelectLayer> keep(this);
    if (SceneManager::sharedSceneManager()->sendMessageSwitchScenes(70, 5, request, 1))
        removeFromParent();
    else
        entering = false;
}

// Unlike entering a stage, this leaves the select screen in place and sends nothing itself; the
// request is left to the sweep window.
void FuBenSelectLayer::function_saodang(engine::MenuItem* sender) {
    if (!sender || !scrollView)
        return;
    const int page = int(reinterpret_cast<std::intptr_t>(sender->userData()));
    engine::log("扫荡 %d,%d", scrollView->currentPage, page);
    if (page != scrollView->currentPage)
        return;
    engine::log("扫荡到副本id %d", sender->tag());
    if (FuBenSaoDangLayer* sweep = FuBenSaoDangLayer::create(sender->tag()))
        sweep->show();
}

void FuBenSelectLayer::function_close(engine::MenuItem*) {
    TaskManager* tasks = TaskManager::sharedTask();
    tasks->stopAutoTask();
    tasks->isStopByOpenUI = false;
    removeFromParent();
}

void FuBenSelectLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchPriority(kSwallowPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
}

bool FuBenSelectLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// The guide is hidden only once the transition is over, and guideHidden_ notes that this screen
// did it.
void FuBenSelectLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    TaskManager* tasks = TaskManager::sharedTask();
    tasks->stopAutoTask();
    tasks->isStopByOpenUI = false;
    if (screenkit::store()->isTutorial)
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer()) {
            guide->setVisible(false);
            guideHidden_ = true;
        }
}

void FuBenSelectLayer::onExit() {
    setReceivesTouches(false);
    // Shows the guide again only if this screen hid it and the tutorial is still on; a tutorial
    // that ended meanwhile stays hidden.
    if (guideHidden_ && screenkit::store()->isTutorial)
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
            guide->setVisible(true);
    guideHidden_ = false;
    engine::Layer::onExit();
}
