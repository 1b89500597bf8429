/*
 * Runs the dialogue with one NPC as a small state machine over mode_ and step_. initWithData picks
 * the mode and the opening step from TaskManager's current tasks, and show() then puts the layer
 * on the main interface. A quest talk goes from step 0 to 1 or from 2 to 3, and only a server
 * reply makes that move; touches send the request or end the talk. A guild talk goes from 4 to 5
 * on one touch and reports on the next. Normal talk has no steps and ends with its button.
 */
#include "world/NPCTalkLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "task.pb.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "world/NPCRole.h"
#include "world/QuestServices.h"
#include "world/TalkBackdrop.h"
#include "world/TaskManager.h"

#include <cstdio>

namespace {

// One key for the fallback timer: sendAndWait schedules under it, replyArrived and function_select
// cancel by it.
constexpr const char* kFallbackKey = "NPCTalkLayer.fallback";
constexpr const char* kNormalAtlas = "ui/task/npcNormalTalk.plist";
constexpr const char* kNormalTexture = "ui/task/npcNormalTalk.pvr.gz";

// Origin, size and centre of the visible area. The centre includes the origin: an origin x of 40
// and a width of 960 give cx = 520.
struct Visible {
    float ox, oy, w, h, cx, cy;
};

Visible visible() {
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const engine::Size s = director.visibleSize();
    return {o.x, o.y, s.width, s.height, o.x + s.width / 2.f, o.y + s.height / 2.f};
}

// The NPC's portrait picture; null for a head id of 0 or below, or when the picture is missing.
engine::Sprite* npcHead(int headId) {
    if (headId <= 0)
        return nullptr;
    char path[48];
    std::snprintf(path, sizeof path, "ui/npchead/%d.pvr.gz", headId);
    return TextureHelper::shared()->getSpriteFromFile(path);
}

// Finds the quest by its id in column "a" and reads one cell as text. A missing row or cell gives
// an empty string, so callers need no check.
std::string questText(int questId, const char* column) {
    ConfigDataHelper* config = design::config();
    XDataDictionary* row = config->findDictWithInt(config->questArray, "a", questId);
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->getString() : std::string();
}

// The colon becomes part of the label's string, so speakerName() returns it too, and myTalk has to
// add it again when it replaces the name.
StrokeLabel* nameLabel(const std::string& name) {
    StrokeLabel* label = StrokeLabel::create(name + ":", screenkit::kDefaultFont, 30.f, 1.8f, engine::Color3(0, 0, 0));
    label->setColor(engine::Color3(255, 255, 0));
    return label;
}

TaskManager* tasks() {
    return TaskManager::sharedTask();
}

} // namespace

NPCTalkLayer* NPCTalkLayer::createWithData(NPCRole* npc) {
    return engine::createAutoreleased<NPCTalkLayer>(npc);
}

// Only initNormal loads this texture, so only normal talk drops it. mode_ starts as kNormalTalk,
// so a dialogue whose init failed early takes this branch too.
NPCTalkLayer::~NPCTalkLayer() {
    if (mode_ == kNormalTalk)
        engine::TextureLibrary::shared().removeTextureByKey(kNormalTexture);
}

// Settles mode, step and words before the layer is shown. Its changes to TaskManager and the main
// interface are made here, even if show() later declines.
bool NPCTalkLayer::initWithData(NPCRole* npc) {
    if (!engine::Layer::init() || !npc)
        return false;
    if (engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer())
        main->removeChildByTag(10);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    closeTimerArmed_ = false;

    TaskManager* manager = tasks();
    // A head id of 1 or more that is already stored is kept.
    if (manager->preNpcHeadId < 1)
        manager->preNpcHeadId = npc->getHeadID();
    npcId_ = npc->getID();
    const MainTaskData* quest = manager->nowMainTask;
    // The main quest is tried first and the guild quest only when it does not match, so an NPC
    // wanted by both gives the quest talk.
    if (npcId_ == quest->npcId && quest->isReachLevel) {
        mode_ = kQuestTalk;
        questId_ = quest->taskId;
        questState_ = quest->status;
        manager->autoTaskSelect = TaskManager::kAutoTaskSelect_Main;
        // Status 3 opens at the hand-in, step 2; any other status opens at the offer, step 0.
        step_ = questState_ == 3 ? 2 : 0;
    }
    if (mode_ == kNormalTalk) {
        const engine::Point found = manager->nowBangTask->isNPCinBangTask(npcId_);
        // An x of -1 means no guild step for this NPC. Any other point is kept because initTask
        // needs it to look up the words.
        if (found.x != -1.f) {
            mode_ = kGuildTalk;
            step_ = 4;
            guildStep_ = found;
        }
    }
    if (mode_ == kNormalTalk)
        initNormal(npc);
    else
        initTask(npc);
    if (mode_ == kQuestTalk) {
        // Only quest talk has replies to wait for. A refusal closes the dialogue with step_
        // unchanged and does not stop automatic questing.
        replies_.on(160, 1, this, &NPCTalkLayer::onAccepted).whenRefused("任务接不到", [this] { close(); });
        replies_.on(160, 2, this, &NPCTalkLayer::onHandedIn).whenRefused("任务接不到", [this] { close(); });
    }
    return true;
}

void NPCTalkLayer::initNormal(NPCRole* npc) {
    const Visible v = visible();
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    atlas.loadAtlas(kNormalAtlas);
    engine::Sprite* panel = screenkit::frameOrBlank("npcNormaltalk_bg.png");
    panel->setPosition(v.cx, v.cy);
    addChild(panel, 0);
    engine::Sprite* plate = screenkit::frameOrBlank("npcNormaltalk_minhgzi.png");
    plate->setPosition(v.cx - 20.f, v.cy + 125.f);
    addChild(plate, 4);
    engine::Sprite* lower = screenkit::frameOrBlank("npcNormaltalk_xiamian.png");
    lower->setPosition(v.cx, v.cy - 135.f);
    addChild(lower, 1);
    // The three sprites are built by now, so the named frames can go; the texture stays until the
    // destructor.
    atlas.removeFramesOfAtlas(kNormalAtlas);

    if ((head_ = npcHead(npc->getHeadID()))) {
        head_->setAnchorPoint(engine::Point(0.5f, 0.f));
        head_->setPosition(v.cx - 215.f, v.cy - 80.f);
        addChild(head_, 1);
    }
    nameLabel_ = nameLabel(npc->name());
    nameLabel_->setPosition(plate->position());
    addChild(nameLabel_, 4);
    setWords(npc->talkText(), engine::Point(v.cx + 120.f, v.cy + 10.f), 400);
    // Touches on the layer do nothing in normal talk, so this button is the player's way out. It
    // also stops automatic questing.
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("NPCTalkLayer_1"), kButtonPriority, this, this,
                                                GameHelper::menuHandler(&NPCTalkLayer::function_close),
                                                int(v.cx + 230.f), int(v.cy - 128.f), 0, 0, 5);
}

void NPCTalkLayer::initTask(NPCRole* npc) {
    const Visible v = visible();
    background_ = TalkBackdrop::addTo(this, "NPCTalkLayer_2", "NPCTalkLayer");

    if ((head_ = npcHead(npc->getHeadID()))) {
        head_->setAnchorPoint(engine::Point(0.f, 0.f));
        head_->setPosition(v.ox, v.oy);
        head_->setScale(1.8f);
        addChild(head_, 1);
    }
    nameLabel_ = nameLabel(npc->name());
    nameLabel_->setPosition(v.ox + 380.f, v.oy + 150.f);
    addChild(nameLabel_, 4);

    // The NPC speaks at steps 0, 2 and 4. The player's answers at steps 1, 3 and 5 are filled in
    // later by myTalk.
    std::string words;
    if (step_ == 0)
        words = questText(questId_, "h");
    else if (step_ == 2)
        words = questText(questId_, "k");
    else if (step_ == 4)
        words = tasks()->nowBangTask->bangNpcTalk(guildStep_);
    const engine::Point b = background_->position();
    setWords(words, engine::Point(b.x + 140.f, b.y + 75.f), 800);
}

// Takes the old text away before adding the new one, so two never overlap. words_ keeps the raw
// string even when no label could be made and text_ is null.
void NPCTalkLayer::setWords(const std::string& text, const engine::Point& position, int width) {
    words_ = text;
    if (text_)
        text_->removeFromParent(true);
    text_ = XColorText::create(text, 30, screenkit::kDefaultFont, width, engine::Color3(255, 255, 255));
    if (text_) {
        text_->setPosition(position);
        addChild(text_, 3);
    }
}

std::string NPCTalkLayer::speakerName() const {
    return nameLabel_ ? nameLabel_->getString() : std::string();
}

// The layer comes autoreleased from createWithData, so one that is not added here lives on only if
// the caller retains it.
void NPCTalkLayer::show() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Node* main = scenes->getMainUILayer();
    if (!main) {
        engine::log("NPCTalkLayer: no main interface, the dialogue is not shown");
        return;
    }
    if (main->childByTag(kTag)) {
        engine::log("NPCTalkLayer: a dialogue is already open");
        return;
    }
    scenes->addMainUILayer(this, kTag);
    engine::log("NPCTalkLayer: the dialogue of NPC %d is open (quest %d, step %d)", npcId_, questId_, step_);
}

void NPCTalkLayer::onEnter() {
    engine::Layer::onEnter();
    // Quest and guild talk hide the main interface's buttons; onExit must undo this under the same
    // condition.
    if (mode_ != kNormalTalk)
        QuestServices::services().showMainUIButtons(false);
    if (mode_ == kQuestTalk)
        replies_.enter();
}

void NPCTalkLayer::onExit() {
    replies_.exit();
    // The main interface may already be gone when the dialogue leaves, and then there are no
    // buttons to bring back.
    if (mode_ != kNormalTalk && SceneManager::sharedSceneManager()->getMainUILayer())
        QuestServices::services().showMainUIButtons(true);
    engine::Layer::onExit();
}

// Claims every touch, which together with swallowing keeps taps from reaching what lies under the
// dialogue.
bool NPCTalkLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void NPCTalkLayer::onTouchEnded(engine::Touch*) {
    if (mode_ == kQuestTalk)
        function_select();
    else if (mode_ == kGuildTalk)
        function_bangselect();
}

// Leaving the parent can release the last reference, so keep holds the object until this method is
// done. Callers that go on after close() hold a reference of their own.
void NPCTalkLayer::close() {
    engine::Retained<NPCTalkLayer> keep(this);
    removeFromParent(true);
}

void NPCTalkLayer::function_close(engine::MenuItem*) {
    engine::Retained<NPCTalkLayer> keep(this);
    tasks()->stopAutoTask();
    close();
}

// Runs from the timer set in sendAndWait. step_ has not moved, so the next touch sends the same
// request again.
void NPCTalkLayer::showCloseMenu() {
    // The reply never came: the dialogue can be closed, and touched again.
    waiting_ = false;
    // The button is built once and stays, even if a late reply still arrives.
    if (closeMenu_)
        return;
    const Visible v = visible();
    engine::MenuItem* item =
        engine::ImageMenuItem::create("ui/task/closeTalkMenu.pvr.gz", "ui/task/closeTalkMenu.pvr.gz", std::string(),
                                      [this](engine::MenuItem* sender) { function_close(sender); });
    if (!item) {
        engine::log("NPCTalkLayer: no picture ui/task/closeTalkMenu.pvr.gz");
        item = engine::MenuItem::create([this](engine::MenuItem* sender) { function_close(sender); });
    }
    item->setScale(2.0f);
    closeMenu_ = engine::Menu::create({item});
    closeMenu_->setTouchPriority(kButtonPriority);
    closeMenu_->setPosition(v.ox + 120.f, v.oy + v.h - 190.f);
    addChild(closeMenu_, 10, kFallbackMenuTag);
}

// Moves the speaker from the left edge to the right one. In quest talk, second picks column "n"
// (after the hand-in) over "l" (after accepting); guild talk uses neither argument.
void NPCTalkLayer::myTalk(bool second, int questId) {
    const Visible v = visible();
    if (background_)
        background_->setFlippedX(false);
    RoleObject* role = screenkit::role();
    // The player's portrait replaces the NPC's, so an NPC without a portrait leaves the player
    // without one too. Job 2 and sex 1 give dialog_head_2_1.png.
    if (head_) {
        head_->removeFromParent(true);
        head_ = nullptr;
        char frame[48];
        std::snprintf(frame, sizeof frame, "dialog_head_%d_%d.png", role->job, role->sex);
        head_ = screenkit::frameOrBlank(frame);
        head_->setAnchorPoint(engine::Point(1.f, 0.f));
        head_->setPosition(v.ox + v.w, v.oy);
        head_->setScale(1.4f);
        addChild(head_, 1);
    }
    if (nameLabel_) {
        nameLabel_->setString(role->name + ":");
        nameLabel_->setPosition(v.ox + v.w - 380.f, v.oy + 150.f);
    }
    std::string words;
    if (mode_ == kQuestTalk)
        words = questText(questId, second ? "n" : "l");
    else if (mode_ == kGuildTalk)
        words = texts::get("NPCTalkLayer_3");
    const engine::Point b = background_ ? background_->position() : engine::Point(v.cx, v.oy);
    setWords(words, engine::Point(b.x - 130.f, b.y + 75.f), 800);
}

// Command 1 accepts the quest, any other value hands it in. step_ stays as it is until onAccepted
// or onHandedIn runs.
void NPCTalkLayer::sendAndWait(int command) {
    if (command == 1) {
        game::GTask::Msg_160_1 body;
        body.set_taskid(questId_);
        body.set_gridindex(-1);
        SocketHelper::sharedSocketHelper()->sendMessage(160, 1, body, Loading::Quick);
    } else {
        game::GTask::Msg_160_2 body;
        body.set_taskid(questId_);
        SocketHelper::sharedSocketHelper()->sendMessage(160, 2, body, Loading::Quick);
    }
    waiting_ = true;
    // Armed once per dialogue: a repeated request starts no second timer, as the close button is
    // already there by then.
    if (!closeTimerArmed_) {
        closeTimerArmed_ = true;
        scheduleOnce(
            kFallbackKey, [this](float) { showCloseMenu(); }, kFallbackDelay);
    }
    QuestServices::services().playTaskAnimation(command);
}

// One touch in a quest talk: even steps send a request, odd steps end the talk. keep is needed
// because code still runs after close().
void NPCTalkLayer::function_select() {
    engine::Retained<NPCTalkLayer> keep(this);
    TaskManager* manager = tasks();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Without this guard a second tap before the reply would send the same request twice.
    if ((step_ == 0 || step_ == 2) && waiting_) {
        engine::log("NPCTalkLayer: waiting for the reply to quest %d, touch ignored", questId_);
        return;
    }
    switch (step_) {
    case 0:
        sendAndWait(1);
        break;
    // The quest is accepted and the player's answer has been shown. Automatic questing goes on
    // before the dialogue closes.
    case 1:
        unschedule(kFallbackKey);
        if (manager->isAutoTask) {
            manager->startAutoTask();
            scenes->showAutoTaskBox();
        }
        close();
        break;
    case 2:
        sendAndWait(2);
        break;
    // After the hand-in the dialogue closes first, so onExit has restored the main buttons before
    // anything new opens. A guideId above 0 ends the step here, without resuming automatic
    // questing.
    case 3:
        unschedule(kFallbackKey);
        close();
        if (screenkit::store()->guideId > 0) {
            QuestServices::services().mainUINewFunctionOpen();
            return;
        }
        QuestServices::services().mainUINewActiveOpen();
        if (manager->isAutoTask) {
            engine::log("isReachLevel:%d", manager->nowMainTask->isReachLevel ? 1 : 0);
            // Automatic questing goes on only if the character has the level for the current main
            // quest; otherwise it stops and its box is hidden.
            if (manager->nowMainTask->isReachLevel) {
                manager->startAutoTask();
                scenes->showAutoTaskBox();
            } else {
                manager->stopAutoTask();
                scenes->hideAutoTaskBox();
            }
        }
        break;
    default:
        close();
        break;
    }
}

// The first touch only switches to the player's answer, the second reports the step. The dialogue
// closes without waiting for a reply, so waiting_ plays no part.
void NPCTalkLayer::function_bangselect() {
    engine::Retained<NPCTalkLayer> keep(this);
    if (step_ == 4) {
        step_ = 5;
        myTalk(true, 10001);
        return;
    }
    if (step_ != 5)
        return;
    game::GTask::Msg_160_17 body;
    body.set_npcid(npcId_);
    SocketHelper::sharedSocketHelper()->sendMessage(160, 17, body);
    // The step counts as done when the server's guild quest push says so; automatic questing goes on from there.
    TaskManager* manager = tasks();
    if (manager->isAutoTask)
        manager->resumeAfterBangStep = true;
    close();
}

// Unlike the second touch in function_bangselect, this works at any step and stops automatic
// questing instead of marking it to resume.
void NPCTalkLayer::function_bang(engine::MenuItem*) {
    engine::Retained<NPCTalkLayer> keep(this);
    game::GTask::Msg_160_17 body;
    body.set_npcid(npcId_);
    SocketHelper::sharedSocketHelper()->sendMessage(160, 17, body);
    tasks()->stopAutoTask();
    close();
}

// Only the arrival of the reply counts, its content is not read. The step check lets a repeated
// reply pass without changing the words: at step 1 it merely refreshes the marks.
void NPCTalkLayer::onAccepted(const game::GTask::Msg_160_1_&) {
    waiting_ = false;
    if (step_ == 0) {
        step_ = 1;
        myTalk(false, questId_);
    }
    replyArrived();
}

void NPCTalkLayer::onHandedIn(const game::GTask::Msg_160_2_&) {
    waiting_ = false;
    if (step_ == 2) {
        step_ = 3;
        myTalk(true, questId_);
    }
    replyArrived();
}

// Cancelling the timer keeps the close button from appearing while the player's answer is on
// screen.
void NPCTalkLayer::replyArrived() {
    unschedule(kFallbackKey);
    QuestServices::services().refreshNpcQuestMarks();
}
