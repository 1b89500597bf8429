#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GCard {
class Msg_120_14_;
class Msg_120_15_;
class Msg_120_16_;
class Msg_120_17_;
class Msg_120_18_;
} // namespace game::GCard
class CardRewardObject;

// The card-flip adventure: five cards dealt by the server, turned face down by a touch and exchanged
// (twice for free in a play, then at the price of the next row of "jianghuPrice"), the hand's
// reward claimed; or a finished hand bought and claimed at once. The reward panel shows the
// patterns of the hand with their two amounts from "jianghuPai".
class JHLixianLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 7700;
    static constexpr int kCards = 5;
    static constexpr int kDealTag = 100;
    static constexpr int kFreeExchangeTag = 101;
    static constexpr int kPaidExchangeTag = 102;
    static constexpr int kClaimTag = 103;
    static constexpr int kFinishedHandTag = 104;
    static constexpr int kRewardTableTag = 105;
    static constexpr int kFinishedHandDialogTag = 107;
    static constexpr int kLeaveDialogTag = 108;
    static constexpr int kRewardPanelTag = 109;
    static constexpr int kFirstCardTag = 200;
    static constexpr int kTouchPriority = 18;
    static constexpr int kButtonPriority = 17;
    static constexpr int kDialogKind = 18;
    static constexpr int kHandPriceId = 45;
    static constexpr int kHelpId = 44;
    static constexpr int kFreeExchanges = 2;
    static constexpr float kClaimRetrySeconds = 3.f;
    static constexpr const char* kAtlas = "JHLixian";
    static constexpr const char* kBackFrame = "JHLX_Ico_KP.png";

    static JHLixianLayer* create();
    ~JHLixianLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void TutorialFinish() {}

    // The buttons and the yes of the two dialogs, by the sender's tag.
    void menuCallback(engine::Node* sender);
    // The exchange request: the face-down cards as 0; not sent again before its reply.
    void changeCards();
    void turnCards(int position, int value, bool touched);
    void turnCardsFinish(engine::Node* sender);
    void setFrame(engine::Node* sender, const std::string& frame);
    void addRewardLayer();
    void xipaiCallback();
    void lingjiang();
    void resetMenu();
    void showJiangliTip();
    void quitScene();
    bool onTouchBegan(engine::Touch* touch) override;

    // Not called by any element of the screen.
    void showRewardLayer();
    void hideRewardLayer();
    void showRewardOfIndex(int row, int line);
    void chenghaoCallback();

    // The face of a value.
    static std::string faceFrame(int value);
    // Five single digits split on ","; false for anything else.
    static bool parseCards(const std::string& text, std::array<int, kCards>* values);
    // The price of the next paid exchange.
    int paidExchangePrice() const;

    engine::Node* board() const { return board_; }
    engine::Sprite* card(int position) const { return cards_[position]; }
    int value(int position) const { return values_[position]; }
    bool faceUp(int position) const { return faceUp_[position] != 0; }
    bool animating() const;
    bool inPlay() const { return inPlay_; }
    int playsLeft() const { return plays_; }
    int freeExchanges() const { return freeExchanges_; }
    int rewardSumC() const { return sumC_; }
    int rewardSumD() const { return sumD_; }
    engine::SystemFontLabel* statusLabel() const { return status_; }
    engine::SystemFontLabel* countLabel() const { return count_; }
    engine::Node* menu(int tag) const;
    engine::MenuItem* button(int tag) const;

private:
    void setPlays(int plays);
    // The status line after a hand ended: the plays left, or none left with deal and hand disabled.
    void showPlaysStatus();
    void drawRewardPanel(const CardRewardObject* reward);
    void showExchangeMenus();
    bool allEqual() const;
    bool stacked() const;
    // The values of a reply's card string; false, with a log line, when it is not five single digits.
    bool cardsOf(const std::string& text, const char* reply, std::array<int, kCards>* values) const;
    void onPlays(const game::GCard::Msg_120_14_& reply);
    void onExchanged(const game::GCard::Msg_120_15_& reply);
    void onClaimed(const game::GCard::Msg_120_16_& reply);
    void onFinishedHand(const game::GCard::Msg_120_17_& reply);
    void onDealt(const game::GCard::Msg_120_18_& reply);
    SpendGuard dealGuard_{120, 18, "JHLixianLayer"};

    Replies replies_;
    engine::Node* board_ = nullptr;
    engine::SystemFontLabel* count_ = nullptr;
    engine::SystemFontLabel* status_ = nullptr;
    std::array<engine::Sprite*, kCards> cards_{};
    std::array<int, kCards> faceUp_{};
    std::array<int, kCards> values_{};
    std::array<bool, kCards> animating_{};
    int plays_ = 0;
    int freeExchanges_ = 0;
    int sumC_ = 0;
    int sumD_ = 0;
    bool inPlay_ = false;
    bool claimPending_ = false;
    bool exchangePending_ = false;
    bool handPending_ = false;
    std::unique_ptr<CardRewardObject> reward_;
};
