#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// Another player's full-body figure as the info popup, the ranking panel and the arena screens
// draw it: the fashion picture when the player wears a fashion whose frame is loaded, else the
// picture of class and sex; the wings of the wing model; the soul effect of the soul level.
// Every choice reads the frame cache, so a missing picture leaves its piece out.
class RoleFigure {
public:
    static constexpr const char* kSoulTable = "炼魂数据表";
    static constexpr float kWingScale = 1.5f;

    // The frame of the body: "fashion_role_<fashion>.png" when the fashion id is not 0 and that
    // frame is loaded, else "big_role_<job>_<sex>.png" when that one is; empty when neither is.
    static std::string bodyFrame(int fashionId, int job, int sex);
    // Whether bodyFrame picked the fashion picture.
    static bool isFashionFrame(const std::string& frame);
    // "chibangxingxiang_<model>.png" when the model is above 0 and the frame is loaded; else empty.
    static std::string wingFrame(int wingModel);
    // The soul model of a soul level (column "j" of the "炼魂数据表" row whose column "b" is the
    // level); 0 for level 0 or without table or row.
    static int soulModel(int soulLevel);

    // Adds the wings (scale 1.5) and then the body to the parent, each only when its frame is
    // loaded. Returns the body sprite, or null when no body picture is loaded.
    static engine::Sprite* addFigure(engine::Node* parent, int fashionId, int job, int sex, int wingModel,
                                     const engine::Point& wingsAt, const engine::Point& bodyAt);
    // Adds the first frame of the soul effect of the level ("lianhun_act_<s>_0.png", from its
    // sheet, loaded for the sprite and unloaded again) when its soul files are present; null else.
    static engine::Sprite* addSoulEffect(engine::Node* parent, int soulLevel, const engine::Point& at);
};
