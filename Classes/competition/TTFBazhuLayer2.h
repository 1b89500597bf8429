#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <array>
#include <memory>

class LayerBazhuObject;
class XDataArray;
namespace engine {
class MenuItem;
class Touch;
} // namespace engine
namespace game::MTower {
class Msg_240_2_;
class Msg_240_6_;
} // namespace game::MTower

// The overlord board of the first tower: the seats of floors 60 (top row) down to 12 with their
// holders' heads and names and the holders' strength. Opened for viewing from the tower selection
// (kind 1) or, with a challenge button per row, from the floor scene (kind 2), where the team's
// leader challenges for a seat; the fight itself is played by the floor scene. The board is added
// to the game scene above the full-screen frame and removes itself with its back button.
//
// A seat is kept by its floor: entries of other floors in a list or a reply are dropped (logged).
class TTFBazhuLayer2 : public engine::Layer {
public:
    static constexpr int kViewOnly = 1;
    static constexpr int kWithChallenge = 2;
    static constexpr int kSeatFloors = 5;
    static constexpr int kFloorStep = 12;
    static constexpr int kSeatsPerRow = 3;
    static constexpr int kTouchPriority = 30;
    static constexpr int kMenuPriority = 20;
    static constexpr int kBackTag = 100;
    static constexpr int kFirstChallengeTag = 110;
    static constexpr int kRowsTag = 200;

    // Takes over the seat list (its objects and the list itself); null when init fails.
    static TTFBazhuLayer2* create(XDataArray* seats, int kind);
    ~TTFBazhuLayer2() override;
    using engine::Layer::init;
    bool init(XDataArray* seats, int kind);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Redraws the seat rows; the own seat floor becomes the seat the player holds now.
    void updateBazhu();
    // Dispatches on the sender's tag (dialogs pass themselves).
    void menuCallback(engine::Node* sender);

    // The floor of a row (0 at the top) and of a challenge button's tag.
    static int floorOfRow(int row) { return kFloorStep * (kSeatFloors - row); }
    static int floorOfChallengeTag(int tag) { return 1380 - kFloorStep * tag; }
    // The seat index of an overlord floor, -1 for any other floor.
    static int seatIndex(int floor);

    int kind() const { return kind_; }
    int ownSeatFloor() const { return ownSeatFloor_; }
    // The seat of the floor, null when the board has none for it.
    const LayerBazhuObject* seat(int floor) const;
    bool loadedSheet() const { return loadedSheet_; }

private:
    void challenge(int floor);
    void sendSeize(int floor);
    void setSeat(std::unique_ptr<LayerBazhuObject> seat);
    void onSeize(const game::MTower::Msg_240_2_& reply);
    void onSeat(const game::MTower::Msg_240_6_& reply);

    Replies replies_;
    std::array<std::unique_ptr<LayerBazhuObject>, kSeatFloors> seats_;
    int kind_ = kViewOnly;
    int ownSeatFloor_ = 0;
    int askedSeatFloor_ = 0;
    bool loadedSheet_ = false;
};
