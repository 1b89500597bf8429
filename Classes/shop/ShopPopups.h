#pragma once

namespace engine {
class Node;
}

// What the shop's two popups share: closing the side frame that holds them.
namespace shoppopups {

// Removes the nearest side frame (`BaseTipLayer`) above the node; false when there is none.
bool closeFrame(engine::Node* popup);

} // namespace shoppopups
