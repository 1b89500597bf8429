#pragma once

#include "engine/base/Geometry.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

class HorseObject;
namespace engine {
class MenuItem;
class Node;
} // namespace engine

// Pieces shared by the mount pages and panels.
namespace mount {

// The player's mount record, or null before the login data; read where used, never kept.
HorseObject* horse();
// The bag's count of an item id over every cell that holds it.
int bagCount(int itemId);
// An image button (a frame of that name, else a picture file) in a menu of its own at a touch
// priority, tagged like the button; null with a log line when the picture is missing.
engine::MenuItem* imageButton(engine::Node* parent, const char* picture, const engine::Point& at, int tag, int priority,
                              screenkit::Tap onTap);
// The figure sprite of a page: the frame's sprite, or an empty sprite holding the place (and the
// tag) until a redraw finds a frame that is loaded.
engine::Node* figure(engine::Node* parent, const std::string& frame, const engine::Point& at, int z, int tag);
// Replaces the sprite tagged on the parent by one of the frame, keeping its place and z; nothing
// changes when the frame is not loaded.
void replaceFigure(engine::Node* parent, int tag, const std::string& frame);
// The integers of a list of records ("a_b,c_d"), in order.
std::vector<int> numbersOf(const std::string& list);
// Plays the forging effect of the mount screens on a node.
void forgingEffect(engine::Node* node, const engine::Point& at, const std::string& text, const engine::Point& textAt);

} // namespace mount
