#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <string>

namespace engine {
class Menu;
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GTask {
class Msg_160_1_;
class Msg_160_2_;
} // namespace game::GTask

class NPCRole;
class StrokeLabel;
class XColorText;

// The dialogue with an NPC the character has reached: the NPC's own words (normal talk), the quest talk of the
// current main quest's NPC (offer and accept with (160, 1), take back with (160, 2), the player's answer after each
// reply), or the talk step of a guild quest (the NPC speaks, the player answers, the step is reported with (160, 17)).
//
// After a request the dialogue waits for its reply: touches meanwhile send nothing. When no reply came within 12 s a
// close button appears and the dialogue takes touches again. A reply carrying the error flag closes the dialogue.
// Only one dialogue exists at a time: it lives on the main interface under tag 51.
class NPCTalkLayer : public engine::Layer {
public:
    static constexpr int kTag = 51;
    static constexpr int kTouchPriority = 57;
    static constexpr int kButtonPriority = 56;
    static constexpr float kFallbackDelay = 12.f;
    static constexpr int kFallbackMenuTag = 10;

    enum Mode { kNormalTalk = 0, kQuestTalk = 1, kGuildTalk = 2 };

    static NPCTalkLayer* createWithData(NPCRole* npc);
    using engine::Layer::init;
    virtual bool initWithData(NPCRole* npc);
    bool init(NPCRole* npc) { return initWithData(npc); }
    ~NPCTalkLayer() override;

    // Adds the dialogue to the main interface at tag and z 51, unless a dialogue is already there.
    void show();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Stops automatic questing and removes the dialogue.
    void function_close(engine::MenuItem* sender);
    void showCloseMenu();
    // Switches the panel to the player's answer.
    void myTalk(bool second, int questId);
    void function_select();
    void function_bangselect();
    // Reports the guild step at once and closes.
    void function_bang(engine::MenuItem* sender);
    void removeTalkLayer() {}

    int mode() const { return mode_; }
    int step() const { return step_; }
    int questId() const { return questId_; }
    // A request was sent and neither its reply nor the fallback has come yet.
    bool isWaitingForReply() const { return waiting_; }
    const std::string& words() const { return words_; }
    std::string speakerName() const;
    engine::Sprite* head() const { return head_; }
    engine::Sprite* background() const { return background_; }
    engine::Menu* closeMenu() const { return closeMenu_; }
    const engine::Point& guildStep() const { return guildStep_; }

private:
    void initNormal(NPCRole* npc);
    void initTask(NPCRole* npc);
    void setWords(const std::string& text, const engine::Point& position, int width);
    void sendAndWait(int command);
    // Removes the dialogue from its parent (a plain close: automatic questing is left as it is).
    void close();
    // The replies of the quest talk: the quest accepted (160, 1) and handed in (160, 2).
    void onAccepted(const game::GTask::Msg_160_1_& reply);
    void onHandedIn(const game::GTask::Msg_160_2_& reply);
    // The end of either reply: the fallback is off and the NPCs' quest marks are redrawn.
    void replyArrived();

    int mode_ = kNormalTalk;
    int step_ = 0;
    int questId_ = 0;
    int questState_ = 0;
    int npcId_ = 0;
    bool waiting_ = false;
    bool closeTimerArmed_ = false;
    Replies replies_;
    engine::Point guildStep_{-1.f, -1.f};
    std::string words_;
    XColorText* text_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* head_ = nullptr;
    StrokeLabel* nameLabel_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
};
