#pragma once

#include "engine/scene/Node.h"

#include <vector>

// The row of currencies at the top of a function window: for each chosen currency type a
// background plate, the currency's icon and the amount the player holds. The amounts are read
// when the currencies are chosen and on updateMoneyData; nothing refreshes the bar by itself.
class MoneyView : public engine::Node {
public:
    // The four token items whose bag counts currency types 13 to 16 show.
    static constexpr int kFirstTokenItem = 46252;
    static constexpr int kLastTokenItem = 46255;
    // Tag of the amount label of the currency at position i: kAmountTag + i.
    static constexpr int kAmountTag = 10;
    // Horizontal place of the first plate and the step between plates.
    static constexpr float kFirstPlateX = -335.f;
    static constexpr float kPlateStep = 225.f;

    static MoneyView* create();
    bool init() override;

    // Replaces the currencies by the types up to the first 0 (or the end of the list); an empty
    // list, or one starting with 0, empties the bar.
    void setMoneyType(const std::vector<int>& types);
    // Writes the current amount of every shown currency into its label.
    void updateMoneyData();

    // The amount the player holds of a currency type; 0 for a type without an amount.
    static long long getMoneyData(int type);
    // The summed count of the bag entries holding the item.
    static int getLingPaiNum(int itemId);

    int count() const { return static_cast<int>(types_.size()); }
    const std::vector<int>& types() const { return types_; }
    engine::Node* container() const { return container_; }

private:
    std::vector<int> types_;
    engine::Node* container_ = nullptr;
};
