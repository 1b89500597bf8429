#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

namespace engine {
class MenuItem;
}
class InputEditText;

// The rename dialog of the rename cards: a new guild name (120/56) or role name (20/25), asked once
// more before it is sent. Any answer of the server closes it and has the bag grid reload.
class PackShowChangeNameLayer : public engine::Layer {
public:
    static constexpr int kGuild = 1;
    static constexpr int kRole = 2;

    static constexpr int kCloseTag = 100;
    static constexpr int kConfirmTag = 101;
    static constexpr int kCancelTag = 102;
    static constexpr int kButtonPriority = 15;
    static constexpr const char* kSheet = "createrole_res";

    static PackShowChangeNameLayer* create(int kind);
    using engine::Layer::init;
    bool init(int kind);

    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);
    // Any answer to the rename, an error notice too.
    void onRenamed(const ResponseData& response);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int kind() const { return kind_; }
    InputEditText* input() const { return input_; }

private:
    void close();

    int kind_ = kRole;
    InputEditText* input_ = nullptr;
    // The name asked about, sent as typed on yes.
    std::string asked_;
    Replies replies_;
};
