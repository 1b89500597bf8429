#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "net/Replies.h"
#include "platform/KitDelegate.h"

#include <random>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Node;
} // namespace engine

// The scene in which a player without a role on the chosen server creates one: six figures (three
// jobs, two sexes) on a turning carousel, a name field with random names drawn from the design
// table "randomName", and the start button that sends (10, 1). The reply's login data starts the
// game through the global handlers; a refused creation (a server notice re-posted as (10, 1) with
// the error flag) leaves the scene usable. The back button returns to a new login scene.
class CreateRoleSceneNew : public engine::Scene, public platform::KitDelegate, public engine::TextFieldDelegate {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kLeftArrowTag = 700;
    static constexpr int kRightArrowTag = 701;
    static constexpr int kLeftFigureTag = 702;
    static constexpr int kRightFigureTag = 703;
    static constexpr int kRandomNameTag = 704;
    static constexpr int kStartTag = 10;
    static constexpr int kBackTag = 17;
    static constexpr int kJobTitleTag = 664;
    static constexpr int kJobDescriptionTag = 665;
    static constexpr int kFigureTag = 11;
    static constexpr int kPlatformTag = 22;
    static constexpr int kButtonPriority = 28;
    static constexpr int kReplyBoxZ = 100;
    static constexpr float kTurnSeconds = 0.2f;
    // Name limits in characters: the Indonesian edition takes longer names.
    static constexpr int kNameLimit = 5;
    static constexpr int kYinniNameLimit = 10;

    // The outcome of the name check.
    enum class NameCheck { Accepted, Empty, Refused, TooLong };

    static CreateRoleSceneNew* create();
    ~CreateRoleSceneNew() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onAndroidLogoutCallback() override;
    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;

    // Job 1 to 3 and sex 1 or 2 of a slot; the slot after and before one (6 wraps to 1, 1 to 6); the
    // carousel position of a slot's figure when `front` is in front.
    static int jobOfSlot(int slot) { return (slot + 1) / 2; }
    static int sexOfSlot(int slot) { return slot % 2 == 1 ? 1 : 2; }
    static int nextSlot(int slot) { return slot % kSlotCount + 1; }
    static int previousSlot(int slot) { return (slot + kSlotCount - 2) % kSlotCount + 1; }
    static int carouselPosition(int slot, int front) { return (slot - front + kSlotCount) % kSlotCount; }
    // Empty; an ASCII punctuation, space or control character, a C1 control or text that is not
    // valid UTF-8; more characters than the limit.
    static NameCheck checkName(const std::string& name, int limit);
    // The generator of the random names and of the first front slot, seeded once from the clock.
    static std::mt19937& generator();

    // The buttons (by the sender's tag).
    void menuClicked(engine::MenuItem* sender);
    // Turns the carousel to the next or the previous slot.
    void playRoleAction(bool next);
    // Draws a random name of the front slot's sex into the field (unchanged when a list is empty).
    void randomName();
    // Checks the name and sends (10, 1).
    void yesClicked();

    int selectedSlot() const { return selectedSlot_; }
    engine::TextField* nameField() const { return nameField_; }
    int nameLimit() const { return nameLimit_; }
    engine::Node* roleNode(int slot) const;

private:
    // The accepted creation (10, 1): the long loading box until the login data starts the game.
    void onCreated(const ResponseData& reply);

    Replies replies_;
    void readNameLists();
    void showJobTexts();
    void backToLogin();

    int selectedSlot_ = 1;
    int nameLimit_ = kNameLimit;
    std::vector<engine::Point> slotPositions_;
    std::vector<engine::Point> roleOffsets_;
    std::vector<engine::Retained<engine::Node>> roleNodes_;
    std::vector<std::string> firstNames_[2];
    std::vector<std::string> secondNames_[2];
    engine::TextField* nameField_ = nullptr;
};
