#pragma once

#include "engine/base/Geometry.h"
#include "ui/ScreenKit.h"

#include <string>

namespace engine {
class Node;
}

// The paging bar of the list pages (rankings, the guild list): a layer tagged 200000 at z 10 on the
// page holding the previous (tag 120) and next (121) text buttons and the page counter over
// "com_count_bg.png".
namespace pagingbar {

constexpr int kTag = 200000;
constexpr int kPreviousTag = 120;
constexpr int kNextTag = 121;
constexpr int kCounterTag = 200001;
constexpr int kZ = 10;
constexpr int kPriority = 29;

struct Layout {
    const char* previousKey; // text keys of the two buttons
    const char* nextKey;
    engine::Point previousAt;
    engine::Point nextAt;
    engine::Point counterAt;
    float counterBackScale = 1.f; // horizontal scale of the counter's background
    int priority = kPriority;     // touch priority of the buttons
};

// Replaces the page's bar by a new one; the buttons call `onTap` with themselves.
void add(engine::Node* page, const Layout& layout, bool previousEnabled, bool nextEnabled,
         const std::string& counter, const screenkit::Tap& onTap);

} // namespace pagingbar
