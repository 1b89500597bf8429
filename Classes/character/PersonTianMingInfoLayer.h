#pragma once

#include "engine/scene/Layer.h"
#include "ui/ScreenKit.h"

#include <string>

class TianMingObject;
namespace engine {
class MenuItem;
}

// The popup of one destiny star, in a side popup frame of the destiny-stars page: its name, level,
// experience, battle power and attribute, and the buttons to set it into the shown ring (a bag
// star) or to take it off or feed it other stars (a ring star). It keeps where the star is (bag
// cell or ring slot), never the star's record, and reads the star again when a button is pressed.
class PersonTianMingInfoLayer : public engine::Layer {
public:
    static constexpr int kFromBag = 1;
    static constexpr int kFromRing = 2;
    static constexpr int kTakeOffTag = 100;
    static constexpr int kDevourTag = 101;
    static constexpr int kSetInTag = 102;
    static constexpr int kButtonPriority = 15;
    static constexpr const char* kExpTable = "天命升级经验表";
    static constexpr const char* kSealTable = "天命封灵表";

    // source: kFromBag (index a bag cell) or kFromRing (index a slot of the ring); ring 1 the
    // role's, 2 the pet's.
    static PersonTianMingInfoLayer* create(int source, int ring, int index) {
        return screenkit::create<PersonTianMingInfoLayer>(source, ring, index);
    }
    using engine::Layer::init;
    bool init(int source, int ring, int index);
    void menuClicked(engine::MenuItem* sender);

    // The star shown, read from the game state now; null when it is gone.
    const TianMingObject* star() const;
    int source() const { return source_; }
    int ring() const { return ring_; }
    int index() const { return index_; }

    // The experience a star of the quality needs at the level (0 without a row).
    static int neededExp(int quality, int level);
    // The seal bonus in percent of a star level at the seal level (0 when not found).
    static double sealPercent(int sealLevel, int starLevel);
    // The value line of an attribute star.
    static std::string valueLine(const std::string& attribute, int value, int quality, double percent);

private:
    int source_ = kFromBag;
    int ring_ = 1;
    int index_ = 0;
};
