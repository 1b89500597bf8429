#pragma once

#include "data/XDataObject.h"

#include <string>
#include <utility>

// One line of the VIP level comparison: the privilege at the lower level, at the higher level, and
// how it changes between them.
class VipTeQuanPoint : public XDataObject {
public:
    static constexpr int kUnchanged = 0;
    static constexpr int kNew = 1;
    static constexpr int kRaised = 2;

    VipTeQuanPoint() = default;
    VipTeQuanPoint(std::string left, int changeKind, std::string right)
        : leftText(std::move(left)), kind(changeKind), rightText(std::move(right)) {}

    std::string leftText;
    int kind = kUnchanged;
    std::string rightText;
};
