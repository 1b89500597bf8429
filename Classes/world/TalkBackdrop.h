#pragma once

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The frame of the full-screen talk boxes (the task talk of an NPC and the story talk): the talk
// picture along the bottom, its mirrored band along the top, and the hint in the top right corner.
class TalkBackdrop {
public:
    // Hides the auto-task box and adds the frame to the layer; the hint is the text of the key.
    // Returns the bottom picture, which the talk box places its words by. A missing frame logs
    // one line with the owner's name and leaves an empty sprite in its place.
    static engine::Sprite* addTo(engine::Node* layer, const char* hintKey, const char* owner);
};
