#pragma once

#include "engine/scene/Layer.h"
#include "ui/ScreenKit.h"

#include <array>

// The strengthening-suit popup of the character sheet: the suit level that the nine worn pieces
// reach together (the lowest strengthening level among them) with its four bonuses beside the next
// suit level. Read once from the worn list and "403强化套装表" when built.
class PersonTaozhuangLayer : public engine::Layer {
public:
    static constexpr const char* kSuitTable = "403强化套装表";
    static constexpr int kCurrentHeadingTag = 100;
    static constexpr int kNextHeadingTag = 101;
    static constexpr int kCurrentLevelTag = 150;
    static constexpr int kNextLevelTag = 151;
    static constexpr int kCurrentLineTag = 200;
    static constexpr int kNextLineTag = 250;
    static constexpr int kTopIndex = 4;

    static PersonTaozhuangLayer* create() { return screenkit::create<PersonTaozhuangLayer>(); }
    bool init() override;
    void onLoadResource();

    // The suit level index: -1 below the first threshold, up to 4 for the top suit.
    static int getCurrTaozhuangLevelIndex();

    // The five values of a suit row: its strengthening level, then the four bonuses.
    using SuitValues = std::array<int, 5>;
    static SuitValues suitRow(int suitLevel);

private:
    void hideTagged(int levelTag, int lineTag);

    int index_ = -1;
    SuitValues current_{};
    SuitValues next_{};
};
