#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include "family.pb.h"

namespace engine {
class MenuItem;
}
class InputEditText;

// The founding dialog over the guild list: the guild name (at most 10 characters), the cost, and
// the founding button, which asks for a confirmation and then founds the guild (120, 1). Founding
// is paid, so it is sent once: the button and the confirmation do nothing while a confirmation is
// open or a founding waits for its reply. The dialog swallows every touch below it.
class GangCreateLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 48;
    static constexpr int kButtonPriority = 47;
    static constexpr int kNameLimit = 10;
    static constexpr int kCloseTag = 0;
    static constexpr int kFoundTag = 1;

    static GangCreateLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallBack(engine::MenuItem* sender);
    // The "yes" of the confirmation.
    void yesNoDialogClicked(engine::Node* sender);

    InputEditText* nameField() const { return name_; }
    bool founding() const { return founding_; }

private:
    void onFounded(const game::GFamily::Msg_120_1_& reply);
    SpendGuard foundGuard_{120, 1, "GangCreateLayer"};

    Replies replies_;
    InputEditText* name_ = nullptr;
    engine::WeakNodeRef confirmation_;
    bool founding_ = false;
};
