#pragma once

#include "engine/base/RefCounted.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The buff sprites of one fighter: which of the ten buff kinds it shows, and their looping sprites
// in front of (z 5) and behind (z -1) the figure. Owned by the unit it draws on.
class BattleBuff {
public:
    static constexpr int kKindCount = 10;

    explicit BattleBuff(engine::Node* unit);
    ~BattleBuff();
    BattleBuff(const BattleBuff&) = delete;
    BattleBuff& operator=(const BattleBuff&) = delete;

    // The kind of a buff id: 1-9 for the id ranges the fight shows, 0 for any other id.
    static int intBufferDic(int id);

    // Shows exactly the kinds of the given buff ids: kinds no longer carried go, new ones come.
    void dealwithBuffer(int count, const int* ids);
    void dealwithBuffer(const std::vector<int>& ids) { dealwithBuffer(static_cast<int>(ids.size()), ids.data()); }
    void addBuffer(int kind);
    void removeBuffer(int kind);
    void removeAllBuffer();

    bool isShown(int kind) const { return kind >= 0 && kind < kKindCount && shown_[kind]; }
    // The number of buff sprites on the unit.
    int spriteCount() const { return static_cast<int>(front_.size() + back_.size()); }
    engine::Sprite* frontSprite(int kind) const;
    engine::Sprite* backSprite(int kind) const;

private:
    // A looping sprite of the frames "<frame>_0_<n>.png" of the sheet, added to the unit; null
    // when the sheet has none of them.
    engine::Sprite* addLoopingSprite(int sheet, int frame, int z);

    engine::Node* unit_;
    std::array<bool, kKindCount> shown_{};
    std::map<int, engine::Retained<engine::Sprite>> front_;
    std::map<int, engine::Retained<engine::Sprite>> back_;
};
