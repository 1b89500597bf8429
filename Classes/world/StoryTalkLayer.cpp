/*
 * Plays a scripted dialogue one table row at a time. initWithData builds the backdrop and labels,
 * then function_button looks up the row for storyId_ + line_, fills in portrait, name and words,
 * and starts the timer that clears lock_. A tap advances line_ and calls function_button again,
 * and the first number without a row takes the layer off its parent. onEnter hides the main
 * buttons; onExit brings them back and, for two stories, plays the power animation.
 */
#include "world/StoryTalkLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/PetObject.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "world/QuestServices.h"
#include "world/TalkBackdrop.h"

#include <cstdio>

namespace {

// One key serves both timers of the layer: the unlock after a line and the deferred removal of an
// empty story.
constexpr const char* kLockKey = "StoryTalkLayer.openlock";

struct Visible {
    float ox, oy, w, h, cx;
};

Visible visible() {
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const engine::Size s = director.visibleSize();
    return {o.x, o.y, s.width, s.height, o.x + s.width / 2.f};
}

engine::Sprite* frameSprite(const char* name) {
    if (engine::Sprite* sprite = screenkit::frameSprite(name))
        return sprite;
    // The empty sprite lets callers set anchor and position without a null test.
    engine::log("StoryTalkLayer: no frame %s", name);
    return engine::Sprite::create();
}

// The result is used without a null test, so the main role must be loaded before a line with a
// speaker below 100 is shown.
RoleObject* role() {
    return screenkit::store()->mainRoleObject;
}

} // namespace

bool StoryTalkLayer::initWithData(int storyId) {
    if (!engine::Layer::init())
        return false;
    storyId_ = storyId;
    lock_ = false;
    line_ = 1;
    const Visible v = visible();
    background_ = TalkBackdrop::addTo(this, "StoryTalkLayer_1", "StoryTalkLayer");

    // This placeholder and the one for text_ are overwritten by function_button below as soon as
    // the story has a first row.
    nameLabel_ = StrokeLabel::create("测试名字", screenkit::kDefaultFont, 30.f, 1.8f, engine::Color3(0, 0, 0));
    nameLabel_->setColor(engine::Color3(255, 255, 0));
    nameLabel_->setPosition(v.ox + 380.f, v.oy + 120.f);
    addChild(nameLabel_, 4);
    text_ = XColorText::create("测试对白", 30, screenkit::kDefaultFont, 800, engine::Color3(255, 255, 255));
    if (text_) {
        text_->setPosition(background_->position().x + 200.f, background_->position().y + 75.f);
        addChild(text_, 3);
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    // Must come last, since it writes to the background and labels made above.
    function_button();
    return true;
}

std::string StoryTalkLayer::speakerName() const {
    return nameLabel_->getString();
}

std::string StoryTalkLayer::NpcName(int speaker) {
    return texts::get(speaker == 1002 ? "StoryTalkLayer_3" : "StoryTalkLayer_2");
}

void StoryTalkLayer::function_button() {
    ConfigDataHelper* config = design::config();
    XDataDictionary* row = design::findRow(config->storyArray, "a", storyId_ + line_);
    if (!row) {
        // The story is over. Before the dialogue is on a scene (a story without its first line) the removal waits
        // for the first frame.
        engine::Retained<StoryTalkLayer> keep(this);
        // Removal may drop the parent's reference while this method still runs; keep holds the
        // layer until the return.
        if (parent())
            removeFromParent(true);
        else
            scheduleOnce(
                kLockKey, [this](float) { function_button(); }, 0.f);
        return;
    }
    // A missing speaker cell counts as speaker 0, which is the player's side, and a missing words
    // cell gives an empty line.
    XDataDictElement* speakerCell = row->valueForKey("b");
    XDataDictElement* wordsCell = row->valueForKey("c");
    const int speaker = speakerCell ? speakerCell->intValue() : 0;
    words_ = wordsCell ? wordsCell->getString() : std::string();
    createHead(speaker);
    const Visible v = visible();
    const engine::Point b = background_->position();
    engine::Point at;
    // Ids below 100 stand for the player, with name and portrait at the right and the words
    // shifted left; from 100 on it is an NPC at the left, with the picture flipped to match.
    if (speaker < 100) {
        background_->setFlippedX(false);
        nameLabel_->setString(role()->name);
        nameLabel_->setPosition(v.ox + v.w - 380.f, v.oy + 120.f);
        at = engine::Point(b.x - 100.f, b.y + 75.f);
    } else {
        background_->setFlippedX(true);
        nameLabel_->setString(NpcName(speaker));
        nameLabel_->setPosition(v.ox + 380.f, v.oy + 120.f);
        at = engine::Point(b.x + 200.f, b.y + 75.f);
    }
    if (text_) {
        text_->setColorText(words_);
        text_->setPosition(at);
    }
    scheduleOnce(
        kLockKey, [this](float) { openlock(); }, kLineLock);
}

// Keeps one sprite per speaker id and switches visibility instead of reloading. portraits_ holds
// plain pointers to children of this layer, so a portrait must not be removed on its own while its
// entry remains.
void StoryTalkLayer::createHead(int speaker) {
    auto found = portraits_.find(speaker);
    if (found != portraits_.end()) {
        // Hiding comes before showing because the same speaker may talk twice in a row; the other
        // order would leave that portrait hidden.
        if (currentHead_)
            currentHead_->setVisible(false);
        currentHead_ = found->second;
        currentHead_->setVisible(true);
        return;
    }
    const Visible v = visible();
    engine::Sprite* head = nullptr;
    if (speaker < 100) {
        char frame[48];
        // Job 2 and sex 1 give "dialog_head_2_1.png".
        std::snprintf(frame, sizeof frame, "dialog_head_%d_%d.png", role()->job, role()->sex);
        head = frameSprite(frame);
        head->setAnchorPoint(engine::Point(1.f, 0.f));
        head->setPosition(v.ox + v.w, v.oy);
    } else {
        char path[48];
        std::snprintf(path, sizeof path, "ui/npchead/%d.pvr.gz", speaker);
        head = TextureHelper::shared()->getSpriteFromFile(path);
        if (!head) {
            engine::log("StoryTalkLayer: no picture %s", path);
            // The empty sprite is stored like a real portrait, so a missing picture is logged once
            // per speaker and not loaded again.
            head = engine::Sprite::create();
        }
        head->setAnchorPoint(engine::Point(0.f, 0.f));
        head->setPosition(v.ox, v.oy);
    }
    head->setScale(1.8f);
    addChild(head, 1);
    if (currentHead_)
        currentHead_->setVisible(false);
    portraits_[speaker] = head;
    currentHead_ = head;
}

void StoryTalkLayer::onEnter() {
    engine::Layer::onEnter();
    entered_ = true;
    QuestServices::services().showMainUIButtons(false);
}

bool StoryTalkLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void StoryTalkLayer::onTouchEnded(engine::Touch*) {
    if (lock_)
        return;
    // Locks before the next line is shown, so further taps are ignored until the timer set by
    // function_button calls openlock.
    lock_ = true;
    line_ += 1;
    function_button();
}

void StoryTalkLayer::onExit() {
    engine::Layer::onExit();
    // Only an exit that follows onEnter restores the buttons and plays the animation.
    if (!entered_)
        return;
    entered_ = false;
    if (SceneManager::sharedSceneManager()->getMainUILayer())
        QuestServices::services().showMainUIButtons(true);
    GlobalDataHelper* data = screenkit::store();
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    const int power = data->strengthValue;
    const int pet = data->mainPetObject ? data->mainPetObject->strength : 0;
    if (storyId_ == kFirstMountStory) {
        const int mount = data->mainHorseObject ? data->mainHorseObject->strength : 0;
        QuestServices::services().removeMountAnimation();
        // The total here already counts the mount but not the pet. With power 1000, pet 200 and
        // mount 150 the animation runs from 1050 to 1200; in the pet story it runs from 1000 to
        // 1200.
        views.playZhanliAnimation(power + pet - mount, power + pet);
    } else if (storyId_ == kFirstPetStory) {
        views.playZhanliAnimation(power, power + pet);
        views.changePetModel();
    }
}
