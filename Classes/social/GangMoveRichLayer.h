#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <optional>

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine
class XNumberField;

// The panel for moving guild funds: how much of the funds may be moved (the funds less ten times
// column "b" of the guild level's "帮会基础表" row), a number field for the amount up to that and
// a confirm button. The button sends nothing and the panel answers 120/47 with nothing.
class GangMoveRichLayer : public engine::Layer {
public:
    static constexpr const char* kGuildTable = "帮会基础表";
    static constexpr int kConfirmTag = 103;
    static constexpr int kAmountLabelTag = 200;
    static constexpr int kTouchPriority = 15;

    static GangMoveRichLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void menuCallBack(engine::MenuItem* sender);

    // The funds that may be moved now; nothing without a row for the guild's level. Negative when
    // the funds are below what the level keeps.
    static std::optional<int> movableRiches();

    XNumberField* amountField() const { return field_; }
    int movable() const { return movable_; }

private:
    void onMoved(const ResponseData& response);

    Replies replies_;
    XNumberField* field_ = nullptr;
    int movable_ = 0;
};
