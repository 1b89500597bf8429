#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class Node;
class Sprite;
class SpriteFrame;
class SystemFontLabel;
class Touch;
} // namespace engine
namespace game::GCangJingGe {
class Msg_280_2_;
class Msg_280_4_;
} // namespace game::GCangJingGe

// The card-flip reward of the scripture pavilion, over the pavilion screen: up to six reward cards
// face up; the player may turn up to four face down and pay to throw them away (280/6), then the
// cards are shuffled face down and one is drawn (280/2); a second after the draw the screen closes
// with 280/3 and the award list is emptied.
class CJGRewardLayer : public engine::Layer {
public:
    static constexpr int kCards = 6;
    static constexpr int kMaxTurnedDown = 4;
    static constexpr int kCardTagBase = 120;
    static constexpr int kCardLabelTagBase = 110;
    static constexpr int kThrowTag = 103;
    static constexpr int kThrowDialogTag = 105;
    static constexpr int kHolderTag = 106;
    static constexpr int kDrawHintTag = 107;
    static constexpr int kFirstRewardItem = 46150;
    static constexpr int kLastRewardItem = 46157;
    static constexpr int kRemovePay[kMaxTurnedDown] = {10, 25, 45, 95};
    static constexpr int kSpendingTipKind = 17;

    enum Phase { kChoosing = 0, kDrawing = 1, kDrawn = 2 };

    static CJGRewardLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void turnCards(int position, int itemId);
    void finishTurn(engine::Node* card);
    void setFrame(engine::Node* sprite, engine::SpriteFrame* frame);
    void quitScene();
    void menuCallback(engine::MenuItem* sender);
    void dialogCallback(engine::Node* sender);
    void shuffle();

    // The card picture of a reward item: "CJG_reward_<id - 46150>.png", clamped to 0 to 7.
    static std::string rewardFrame(int itemId);
    int cardCount() const { return cards_; }
    engine::Sprite* card(int i) const { return cardSprites[i]; }
    engine::Node* holder() const { return holder_; }

    int cardFaceUp[kCards] = {};
    int cardItemIds[kCards] = {};
    bool cardTurning[kCards] = {};
    int cardDiscarded[kCards] = {};
    int drawCount = 0;
    int turnedDownCount = 0;
    int discardCount = 0;
    bool inputLocked = false;
    int selectedCard = 0;
    int phase = kChoosing;
    bool throwPending = false;
    engine::SystemFontLabel* noticeLabel = nullptr;

private:
    void onDraw(const game::GCangJingGe::Msg_280_2_& message);
    void onDiscarded(const game::GCangJingGe::Msg_280_4_& message);
    void onShuffled(const ResponseData& response);
    void sendThrowAway();
    void cardLabel(int i, bool faceUp);
    void stamp(int i, float y, int z);
    void removeLabelsOfKeptCards();
    float cardX(int i) const { return -475.f + 190.f * float(i); }

    engine::Node* holder_ = nullptr;
    engine::Sprite* cardSprites[kCards] = {};
    engine::MenuItem* throwButton_ = nullptr;
    int cards_ = 0;
    SpendGuard drawGuard_{280, 2, "CJGRewardLayer"};
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
