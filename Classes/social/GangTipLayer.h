#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class NineSliceButton;
class Node;
} // namespace engine

// A second member popup for the guild's members, on plain picture buttons: a post section by the
// viewer's post as the store keeps it in `gangDuty` (the master appoints, hands over and expels;
// the vice master and the war god see their captions) and a relation section by the member's
// relation (look at the card, the friend actions). An appointment has the member list load again.
class GangTipLayer : public engine::Layer {
public:
    static constexpr int kButtonPriority = 15;
    static constexpr float kButtonWidth = 200.f;
    static constexpr float kButtonHeight = 60.f;
    static constexpr float kLabelSize = 32.f;
    static constexpr const char* kNormalPicture = "ui/func/friends/friends_readdata_normal.png";
    static constexpr const char* kPressedPicture = "ui/func/friends/friends_readdata_press.png";
    // The post that expels a member.
    static constexpr int kExpel = -1;

    static GangTipLayer* create(std::int64_t memberId);
    using engine::Layer::init;
    bool init(std::int64_t memberId);
    void onEnter() override;
    void onExit() override;

    void operateCallback(engine::Node* sender);

    std::int64_t memberId() const { return memberId_; }
    // The button of the tag, or null.
    engine::NineSliceButton* button(int tag) const;

    // One button of a section: its text and tag.
    struct Entry {
        const char* textKey;
        int tag;
    };

private:
    // Lays the entries out two to a row from the top y down, 80 apart.
    template <std::size_t N> void addSection(const Entry (&entries)[N], float top) {
        for (std::size_t i = 0; i < N; ++i)
            addButton(entries[i], int(i), top);
    }
    void addButton(const Entry& entry, int position, float top);
    void onAppointed(const ResponseData& reply);

    Replies replies_;
    std::int64_t memberId_ = 0;
};
