#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>

// A portal on a map: an animated door, with a caption, that takes the player to another scene (kind 5) or to the
// dungeon selection (kind 8).
class JumpPoint : public engine::Sprite {
public:
    static constexpr int kScenePortal = 5;
    static constexpr int kDungeonPortal = 8;

    // A portal with its caption.
    static JumpPoint* create(int targetId, int kind);
    // A dungeon portal without caption.
    static JumpPoint* create(int targetId);
    using engine::Sprite::init;
    bool init(int targetId, int kind) { return JumpPointinit(targetId, kind); }
    bool init(int targetId) { return JumpPointinit(targetId); }
    virtual bool JumpPointinit(int targetId);
    virtual bool JumpPointinit(int targetId, int kind);

    int getTargetID() const { return targetId_; }
    int getType() const { return kind_; }
    // The caption text; empty for a portal made without caption.
    const char* getLableName() const { return caption_.c_str(); }
    // The enter rectangle (x - 80, y - 60, 160, 120) around the portal's position.
    engine::Rect getRect() const;

private:
    bool setUp(int targetId, int kind);

    int targetId_ = 0;
    int kind_ = kDungeonPortal;
    std::string caption_;
};
