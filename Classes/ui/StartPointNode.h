#pragma once

#include "engine/scene/Node.h"

namespace engine {
class SpriteGroup;
}

// A level out of a fixed count as lit stars (kinds 0 and 2) or diamonds (kind 1), from x = 0
// to the right, over a row of unlit stars for kinds 0 and 2.
class StartPointNode : public engine::Node {
public:
    // Null when the count is below 1 or the kind has no lit picture (or it does not load).
    static StartPointNode* create(int kind, int count, int spacing, int level);
    using engine::Node::init;
    bool init(int kind, int count, int spacing, int level);
    virtual bool initStartPoint(int kind, int count, int spacing, int level);

    // 0 <= level <= count; other levels change nothing.
    void showStart(int level);
    int getNowlevel() const { return level_; }

    engine::SpriteGroup* litRow() const { return lit_; }
    engine::SpriteGroup* unlitRow() const { return unlit_; }

private:
    void addLit(int level);

    int count_ = 0;
    int spacing_ = 0;
    int level_ = 0;
    engine::SpriteGroup* lit_ = nullptr;
    engine::SpriteGroup* unlit_ = nullptr;
};
