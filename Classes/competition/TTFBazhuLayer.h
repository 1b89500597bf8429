#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <array>
#include <memory>

class LayerBazhuObject;
class MainRole;
class XDataArray;
namespace engine {
class MenuItem;
class Touch;
} // namespace engine
namespace game::MTower {
class Msg_240_2_;
} // namespace game::MTower

// The older overlord board: the holders of the five seats standing on five platforms of one
// picture, with a challenge button beside every seat below the player's tower progress. It keeps
// the seat list, the player's own seat floor and the last seat won; a won seat moves the player's
// figures from the seat given up to the new one.
class TTFBazhuLayer : public engine::Layer {
public:
    static constexpr int kSeatFloors = 5;
    static constexpr int kFloorStep = 12;
    static constexpr int kHolders = 3;
    static constexpr int kTouchPriority = 30;
    static constexpr int kMenuPriority = 29;
    static constexpr int kHelpId = 49;
    static constexpr int kBackTag = 100;
    static constexpr int kDesignWidth = 960;

    // Takes over the seat list; null when init fails.
    static TTFBazhuLayer* create(XDataArray* seats, int ownSeatFloor);
    ~TTFBazhuLayer() override;
    using engine::Layer::init;
    bool init(XDataArray* seats, int ownSeatFloor) { return initWithBazhuList(seats, ownSeatFloor); }
    bool initWithBazhuList(XDataArray* seats, int ownSeatFloor);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The platform of seat index 0 to 4 (floor / 12 - 1), from the visible area at the time of the call.
    static engine::Point rolePoint(int index);
    // The x offset of holder i on its platform: 0, -90, +90.
    static float holderOffset(int i) { return 90.f * float(i / 2 - i % 2); }

    void showBazhu();
    // Redraws the figures and the challenge button of the floor's seat.
    void updateBazhu(int floor);
    void tiaozhanCallback(engine::Node* sender);
    // The dialog's yes: challenges the dialog's floor.
    void tiaozhan(engine::Node* sender);
    void closeDialog(engine::Node*) {}
    void closeLayer(engine::Node* sender);

    int ownSeatFloor() const { return ownSeatFloor_; }
    float screenScale() const { return screenScale_; }
    const LayerBazhuObject* seat(int floor) const;
    const LayerBazhuObject* lastWonSeat() const { return lastWon_; }
    MainRole* figure(int floor, int holder) const;
    engine::MenuItem* challengeButton(int floor) const;

private:
    static int seatIndex(int floor);
    void sendSeize(int floor);
    void onSeize(const game::MTower::Msg_240_2_& reply);

    Replies replies_;
    std::array<std::unique_ptr<LayerBazhuObject>, kSeatFloors> seats_;
    int ownSeatFloor_ = 0;
    float screenScale_ = 1.f;
    engine::Node* container_ = nullptr;
    const LayerBazhuObject* lastWon_ = nullptr;
    std::array<std::array<engine::WeakNodeRef, kHolders>, kSeatFloors> figures_;
    std::array<engine::WeakNodeRef, kSeatFloors> buttons_;
};
