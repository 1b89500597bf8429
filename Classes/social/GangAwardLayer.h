#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/XNumberField.h"

#include <vector>

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine
namespace game::GFamily {
class Msg_120_49_;
class Msg_120_50_;
} // namespace game::GFamily
class GangAwardListLayer;

// The guild's weekly awards (page 1550 of the guild window): the rules, the four amounts (the
// contribution threshold and the first, second and third award) as number fields that only a post
// with the week-award permission edits, reset and save (120/50, at most ten changes a week), and on
// the right the members ranked by this week's contribution, built from the first 120/49 reply.
class GangAwardLayer : public engine::Layer, public XNumberFieldDelegate {
public:
    static constexpr int kFunctionId = 1550;
    static constexpr int kFieldTag = 100;
    static constexpr int kSaveTag = 200;
    static constexpr int kResetTag = 300;
    static constexpr int kButtonPriority = 28;
    static constexpr int kFieldPriority = 15;
    static constexpr int kWeekAwardPermission = 10;
    static constexpr int kMaxChanges = 9;
    static constexpr int kAmountCount = 4;

    static GangAwardLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void UpdataValue();
    void menuCallBack(engine::MenuItem* sender);
    void numberfieldCloseLayerEvnet(XNumberField* field) override;

    XNumberField* field(int i) const;
    engine::MenuItem* saveButton() const;
    engine::MenuItem* resetButton() const;
    engine::SystemFontLabel* costLabel() const { return cost_; }
    GangAwardListLayer* memberList() const;
    const std::vector<int>& amounts() const { return amounts_; }
    int weekChangeCount() const { return changes_; }

private:
    void OnUIDeal();
    static bool mayEdit();
    bool amountsKnown() const { return int(amounts_.size()) >= kAmountCount; }
    void onAwards(const game::GFamily::Msg_120_49_& reply);
    void onSaved(const game::GFamily::Msg_120_50_& reply);

    Replies replies_;
    bool saving_ = false; // a paid save waits for its answer
    std::vector<int> amounts_;
    int changes_ = 0;
    bool listPending_ = true;
    engine::SystemFontLabel* cost_ = nullptr;
    engine::MenuItem* save_ = nullptr;
    engine::MenuItem* reset_ = nullptr;
};
