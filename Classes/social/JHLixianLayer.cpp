/*
 * Builds the card board once in init and then lets the server's replies drive it. A deal (message
 * 18) turns up five cards and sets inPlay_; touches put cards face down, changeCards sends the
 * hand for exchange (15), and a claim (16) ends the hand in onClaimed. A bought hand (17) claims
 * itself through the timed lingjiang. Touches and card replies share turnCards, whose animation
 * depends on inPlay_ and on whether the cards still lie stacked, so both must be right before it
 * is called. The pending flags hold back a second exchange or hand purchase until the reply is in,
 * and animating() holds back the buttons.
 */
#include "social/JHLixianLayer.h"

#include "card.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "social/CardRewardObject.h"
#include "ui/BaseTipLayer.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using engine::Point;

const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kCaption(250, 200, 60);
// The price of a paid exchange when "jianghuPrice" has no row for it.
constexpr int kDefaultExchangePrice = 5;
// The delays below follow the sequences built in turnCards. A deal from the pile takes 1 + 0.2 +
// 0.2 = 1.4 s, a flip in place 0.2 + 0.2 = 0.4 s, and the gather-and-spread 2.8 s, whose new faces
// appear after 2.6 s. Change the flip or move time and the delays need a new look.
constexpr float kFlipSeconds = 0.2f;
constexpr float kMoveSeconds = 1.f;
constexpr float kRewardAfterStacked = 1.4f;
constexpr float kRewardAfterShuffle = 2.5f;
constexpr float kClaimAfterPlay = 0.4f;

void showTip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get(key));
}

// A picture file (the money icons) on the parent; nothing without the file.
void picture(engine::Node* parent, const char* path, const Point& at) {
    if (engine::Sprite* icon = TextureHelper::shared()->getSpriteFromFile(path)) {
        icon->setPosition(at);
        parent->addChild(icon, 1);
    }
}

engine::SystemFontLabel* amountLabel(engine::Node* parent, int amount, const Point& at) {
    return screenkit::label(parent, std::to_string(amount), at, {24.f, kWhite, screenkit::kLeft}, 1);
}

// Rows are matched by index: flag n of a CardRewardObject belongs to row n of this table, so the
// order of the rows matters.
XDataArray* patterns() {
    return design::config()->jianghuPaiArray;
}

} // namespace

JHLixianLayer* JHLixianLayer::create() {
    return screenkit::create<JHLixianLayer>();
}

// Defined here because reward_ is a unique_ptr to a class that the header only declares; deleting
// it needs the full type.
JHLixianLayer::~JHLixianLayer() = default;

bool JHLixianLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Loaded before the board is filled, because the pictures below are looked up by frame name.
    // onExit releases it again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const Point centre = screenkit::visibleCentre();
    helper->addTitleLayerBgWithTitle(this, "江,湖,历,险", Point(centre.x, centre.y + 13.f), 1.f, 0, -1);

    board_ = screenkit::frameOrBlank("com_bottom_bg.png");
    board_->setPosition(centre);
    addChild(board_, 0);
    const engine::Size size = board_->contentSize();

    engine::Sprite* plate = screenkit::frameOrBlank("JHLX_cishu_bg.png");
    plate->setAnchorPoint(Point(1.f, 1.f));
    plate->setPosition(size.width - 50.f, size.height - 10.f);
    board_->addChild(plate, 6);
    const engine::Size plateSize = plate->contentSize();
    helper->addBMLabel(plate, texts::get("JHLixian_1"), Point(plateSize.width / 2.f - 20.f, plateSize.height / 2.f),
                       0.8f);
    count_ = screenkit::label(plate, "", Point(plateSize.width / 2.f + 100.f, plateSize.height / 2.f), {32.f});
    // Comes after count_ exists, so that the label gets its number, and before the status line
    // below, which prints plays_.
    setPlays(screenkit::store()->roleOneDayObject->cardCount);

    screenkit::label(board_, texts::get("JHLixian_2"), Point(770.f, 450.f), {24.f}, 6);
    helper->addHelpButton(board_, kHelpId, Point(size.width, size.height), kButtonPriority, 6);

    // Passes the pressed item on, since menuCallback picks the action from the sender's tag.
    const GameHelper::MenuHandler handler = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
            screen->menuCallback(sender);
    };
    helper->AddTextMenu(texts::get("JHLixian_3"), kButtonPriority, board_, this,
                        [](engine::Node* target, engine::MenuItem*) {
                            if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
                                screen->showJiangliTip();
                        },
                        120, 40, kRewardTableTag, kRewardTableTag, 2);

    // The five cards start on the same spot. stacked() reads this pile to tell the first deal from
    // later ones.
    for (int i = 0; i < kCards; ++i) {
        cards_[i] = screenkit::frameOrBlank(kBackFrame);
        cards_[i]->setPosition(size.width / 2.f, size.height / 2.f);
        board_->addChild(cards_[i], 1, kFirstCardTag + i);
    }

    screenkit::sprite(board_, "com_title_bg_long.png", Point(size.width / 2.f, 100.f));
    status_ = screenkit::label(board_, texts::format("JHLixian_4", {plays_}), Point(size.width / 2.f, 100.f), {28.f},
                               1);

    // Deal, claim, free exchange and paid exchange lie on the same place, so no more than one of
    // them may be visible at a time. The holder and its item get the same tag, which button()
    // relies on.
    const int middle = int(size.width / 2.f);
    helper->AddTextMenu(texts::get("CJGReward_1"), kButtonPriority, board_, this, handler, middle, 40, kDealTag,
                        kDealTag, 2);
    helper->AddTextMenu(texts::get("LoginAward_12"), kButtonPriority, board_, this, handler, middle, 40, kClaimTag,
                        kClaimTag, 2);
    helper->AddTextMenu(texts::get("JHLixian_5"), kButtonPriority, board_, this, handler, middle, 40,
                        kFreeExchangeTag, kFreeExchangeTag, 2);
    helper->AddTextMenu(texts::get("JHLixian_6"), kButtonPriority, board_, this, handler, middle, 40,
                        kPaidExchangeTag, kPaidExchangeTag, 2);
    for (int tag : {kClaimTag, kFreeExchangeTag, kPaidExchangeTag})
        if (engine::Node* hidden = menu(tag))
            hidden->setVisible(false);
    helper->AddTextMenu(texts::get("JHLixian_7"), kButtonPriority, board_, this, handler, int(size.width - 120.f), 40,
                        kFinishedHandTag, kFinishedHandTag, 2);
    // Needs the buttons made above: it finds deal and finished hand by tag in order to disable
    // them.
    if (plays_ == 0)
        showPlaysStatus();

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    // The exchange and hand flags are cleared in before() and not in the handlers, because the
    // handlers return early on an unreadable card string and would leave the flag set.
    replies_.on(120, 14, this, &JHLixianLayer::onPlays);
    replies_.on(120, 15, this, &JHLixianLayer::onExchanged).before([this] { exchangePending_ = false; });
    // A refused claim leaves the hand in play; the claim button comes back after the retry time.
    replies_.on(120, 16, this, &JHLixianLayer::onClaimed).whenRefused("JHLixianLayer: the claim was refused");
    replies_.on(120, 17, this, &JHLixianLayer::onFinishedHand).before([this] { handPending_ = false; });
    replies_.on(120, 18, this, &JHLixianLayer::onDealt);
    return true;
}

void JHLixianLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The frame is searched here and not in init, where the layer has no parent yet. Its close
    // click goes to quitScene, so that a hand in play asks the player before the screen closes.
    for (engine::Node* up = parent(); up; up = up->parent()) {
        if (auto* frame = dynamic_cast<FuncFullScreenLayer*>(up)) {
            frame->addCloseClickEvent(this, [](engine::Node* target, FuncFullScreenLayer*) {
                if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
                    screen->quitScene();
            });
            break;
        }
    }
}

void JHLixianLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void JHLixianLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    engine::Layer::onExit();
}

// The holder of a button, the node to show or hide; the item inside it, from button(), is the one
// to enable or disable. Null before init has made the board.
engine::Node* JHLixianLayer::menu(int tag) const {
    return board_ ? board_->childByTag(tag) : nullptr;
}

engine::MenuItem* JHLixianLayer::button(int tag) const {
    engine::Node* holder = menu(tag);
    return holder ? dynamic_cast<engine::MenuItem*>(holder->childByTag(tag)) : nullptr;
}

std::string JHLixianLayer::faceFrame(int value) {
    return "JHLX_Ico_MM" + std::to_string(value) + ".png";
}

// "3,1,4,1,5" has 2 * 5 - 1 = 9 characters and passes; "10,1,4,1,5" has 10 and fails. The values
// are written after the whole text has passed, so a false leaves them untouched.
bool JHLixianLayer::parseCards(const std::string& text, std::array<int, kCards>* values) {
    // "d,d,d,d,d": digits at the even places, commas between them.
    if (text.size() != 2 * kCards - 1)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i % 2 == 1 ? c != ',' : (c < '0' || c > '9'))
            return false;
    }
    for (int i = 0; i < kCards; ++i)
        (*values)[i] = text[2 * i] - '0';
    return true;
}

// The three replies that carry cards come through here before their handlers change anything, so a
// bad string leaves the cards and the play count as they were.
bool JHLixianLayer::cardsOf(const std::string& text, const char* reply, std::array<int, kCards>* values) const {
    if (parseCards(text, values))
        return true;
    engine::log("JHLixianLayer: the cards \"%s\" of %s are not five single digits; the reply is ignored",
                text.c_str(), reply);
    return false;
}

// True until the last running card has reached turnCardsFinish. menuCallback ignores its senders
// meanwhile, the answers of the two tagged dialogs included.
bool JHLixianLayer::animating() const {
    return std::any_of(animating_.begin(), animating_.end(), [](bool on) { return on; });
}

// Also true before the first deal, when the five values are 0, so the callers check inPlay_ first.
bool JHLixianLayer::allEqual() const {
    return std::all_of(values_.begin(), values_.end(), [this](int v) { return v == values_[0]; });
}

// Two cards of a spread row are one card width apart, while in the pile their x is the same; the
// small tolerance is for float rounding. Ask before turnCards, which starts the cards moving.
bool JHLixianLayer::stacked() const {
    return std::fabs(cards_[0]->position().x - cards_[1]->position().x) < 0.000001f;
}

// The count is written back to the day's record, from which init reads it when the screen is
// opened again. A negative count becomes 0.
void JHLixianLayer::setPlays(int plays) {
    plays_ = std::max(0, plays);
    screenkit::store()->roleOneDayObject->cardCount = plays_;
    if (count_)
        count_->setString(std::to_string(plays_));
}

void JHLixianLayer::showPlaysStatus() {
    const bool left = plays_ > 0;
    if (status_)
        status_->setString(left ? texts::format("JHLixian_4", {plays_}) : std::string(texts::get("JHLixian_8")));
    for (int tag : {kDealTag, kFinishedHandTag})
        if (engine::MenuItem* item = button(tag))
            item->setEnabled(left);
}

// freeExchanges_ counts down past zero and so gives the row: 0 is row 0, -1 is row 1. Beyond the
// table the last row stays in force: with 3 rows, -5 gives min(5, 2) = row 2. While free exchanges
// are left it is the price of row 0.
int JHLixianLayer::paidExchangePrice() const {
    XDataArray* prices = design::config()->jianghuPriceArray;
    const int rows = prices ? prices->count() : 0;
    if (rows == 0)
        return kDefaultExchangePrice;
    const int row = std::min(std::max(0, -freeExchanges_), rows - 1);
    XDataDictionary* price = design::rowAt(prices, row);
    return price ? design::cellInt(price, "b") : kDefaultExchangePrice;
}

void JHLixianLayer::menuCallback(engine::Node* sender) {
    // A card in motion already has its new value and side in the arrays, so a request now would
    // speak of a hand the player does not see yet.
    if (!sender || animating())
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const std::string yes = texts::get("GangActDonate_9");
    const std::string no = texts::get("GangActDonate_10");
    switch (sender->tag()) {
    case kDealTag:
        if (plays_ > 0)
            dealGuard_.send(Loading::Quick);
        else
            showTip("JHLixian_10");
        break;
    case kFreeExchangeTag:
        changeCards();
        break;
    // The paid exchange sends the same request as the free one. The yes calls changeCards
    // directly, so this dialog needs no tag of its own.
    case kPaidExchangeTag:
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("JHLixian_11", {paidExchangePrice()}), yes, no, this,
                [](engine::Node* target, engine::Node*) {
                    if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
                        screen->changeCards();
                },
                kDialogKind))
            dialog->show();
        break;
    // claimPending_ stops the cards from being turned until onClaimed. The button is disabled
    // against a second press; if no reply has come after 3 s, resetMenu enables it again.
    case kClaimTag:
        claimPending_ = true;
        if (engine::MenuItem* item = button(kClaimTag))
            item->setEnabled(false);
        scheduleOnce("resetMenu", [this](float) { resetMenu(); }, kClaimRetrySeconds);
        socket->sendMessage(120, 16, Loading::Quick);
        break;
    case kFinishedHandTag: {
        // With no plays left a hand can still be bought while one is in play, but not from an
        // empty table.
        if (plays_ <= 0 && !inPlay_) {
            showTip("JHLixian_10");
            break;
        }
        // Five equal cards are neither exchanged nor replaced; onTouchBegan shows the same tip for
        // them.
        if (inPlay_ && allEqual()) {
            showTip("JHLixian_12");
            break;
        }
        const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(kHandPriceId);
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("JHLixian_13", {price}), yes, no, this,
                [](engine::Node* target, engine::Node* answered) {
                    if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
                        screen->menuCallback(answered);
                },
                kDialogKind)) {
            // The answer comes back through menuCallback, and this tag leads it to the case below
            // that sends the purchase.
            dialog->setTag(kFinishedHandDialogTag);
            dialog->show();
        }
        break;
    }
    case kFinishedHandDialogTag:
        // Keeps a second yes from buying another hand before the reply to the first has arrived.
        if (handPending_)
            break;
        handPending_ = true;
        socket->sendMessage(120, 17, Loading::Quick);
        break;
    case kLeaveDialogTag: {
        // Closing the full-screen frame can release this layer while its own method still runs;
        // the extra reference keeps it alive to the end of the case.
        engine::Retained<JHLixianLayer> keep(this);
        // Leaving in the middle of a hand claims its reward, so the message goes out before the
        // screen closes.
        if (inPlay_)
            socket->sendMessage(120, 16, Loading::Quick);
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        break;
    }
    default:
        break;
    }
}

void JHLixianLayer::changeCards() {
    if (exchangePending_)
        return;
    exchangePending_ = true;
    // A 0 marks a card to be exchanged. With the values 3,1,4,1,5 and the second and fourth card
    // face down, the request says "3,0,4,0,5". The values are single digits from parseCards, so
    // the text is 9 characters long and fits the buffer.
    int shown[kCards];
    for (int i = 0; i < kCards; ++i)
        shown[i] = faceUp_[i] ? values_[i] : 0;
    char style[32];
    std::snprintf(style, sizeof style, "%d,%d,%d,%d,%d", shown[0], shown[1], shown[2], shown[3], shown[4]);
    game::GCard::Msg_120_15 request;
    request.set_cardstyle(style);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 15, request, Loading::Quick);
}

void JHLixianLayer::setFrame(engine::Node* sender, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(sender);
    if (!sprite)
        return;
    // A frame name that is not found leaves the old picture on the card.
    if (engine::SpriteFrame* shown = screenkit::frameNamed(frame))
        sprite->showFrame(shown);
}

void JHLixianLayer::turnCardsFinish(engine::Node* sender) {
    // Card tags start at 200, so tag 203 is position 3. A null sender or a foreign tag falls
    // outside the range and clears nothing.
    const int position = sender ? sender->tag() - kFirstCardTag : -1;
    if (position >= 0 && position < kCards)
        animating_[position] = false;
}

// Starts one card's animation. With inPlay_ set, the card flips in place to its other side;
// otherwise it is dealt and ends face up. The value and the side are stored at once while the
// picture follows, so code that runs right after this call reads the final state.
void JHLixianLayer::turnCards(int position, int value, bool touched) {
    if (position < 0 || position >= kCards)
        return;
    engine::Sprite* card = cards_[position];
    animating_[position] = true;
    values_[position] = value;
    auto show = [this, card](const std::string& frame) {
        return engine::CallAction::create([this, card, frame] { setFrame(card, frame); });
    };
    auto finish = engine::CallAction::create([this, card] { turnCardsFinish(card); });
    const std::string face = faceFrame(value);
    std::vector<engine::TimedAction*> steps;
    if (inPlay_) {
        // Toggled before the frames are chosen, so the flip shows the new side at the moment the
        // card is narrowed to nothing.
        faceUp_[position] = faceUp_[position] ? 0 : 1;
        steps = {engine::ScaleAction::to(kFlipSeconds, 0.f, 1.f), show(faceUp_[position] ? face : kBackFrame),
                 engine::ScaleAction::to(kFlipSeconds, 1.f, 1.f), finish};
    } else {
        faceUp_[position] = 1;
        // Position 2 stays in the middle: cards 150 wide move by -300, -150, 0, 150 and 300.
        const Point spread(float(position - 2) * card->contentSize().width, 0.f);
        if (stacked()) {
            steps = {engine::MoveAction::by(kMoveSeconds, spread), engine::ScaleAction::to(kFlipSeconds, 0.f, 1.f),
                     show(face), engine::ScaleAction::to(kFlipSeconds, 1.f, 1.f), finish};
        } else {
            const engine::Size size = board_->contentSize();
            // Cards still spread from the last hand turn to their backs, gather at the board's
            // centre and spread again. The scale of -1 mirrors the back, and the later step
            // through 0 to 1 sets the card upright with its new face.
            steps = {engine::ScaleAction::to(kFlipSeconds, 0.f, 1.f),
                     show(kBackFrame),
                     engine::ScaleAction::to(kFlipSeconds, -1.f, 1.f),
                     engine::MoveAction::to(kMoveSeconds, Point(size.width / 2.f, size.height / 2.f)),
                     engine::MoveAction::by(kMoveSeconds, spread),
                     engine::ScaleAction::to(kFlipSeconds, 0.f, 1.f),
                     show(face),
                     engine::ScaleAction::to(kFlipSeconds, 1.f, 1.f),
                     finish};
        }
    }
    card->runAction(engine::SequenceAction::create(steps));
    // For turns that come from a reply, the handler sets the buttons itself.
    if (touched)
        showExchangeMenus();
}

// Exactly one of claim, free and paid exchange is left visible: claim when no card is face down,
// otherwise free while freeExchanges_ is 1 or more, and paid from 0 downwards.
void JHLixianLayer::showExchangeMenus() {
    const bool allUp = std::all_of(faceUp_.begin(), faceUp_.end(), [](int up) { return up != 0; });
    auto set = [this](int tag, bool visible) {
        if (engine::Node* holder = menu(tag))
            holder->setVisible(visible);
    };
    if (allUp) {
        set(kFreeExchangeTag, false);
        set(kPaidExchangeTag, false);
        set(kClaimTag, true);
        return;
    }
    set(kClaimTag, false);
    set(kFreeExchangeTag, freeExchanges_ >= 1);
    set(kPaidExchangeTag, freeExchanges_ < 1);
}

bool JHLixianLayer::onTouchBegan(engine::Touch* touch) {
    // Touches on the board are the screen's; the frame's back button beside it shares the priority.
    const Point at = board_->touchToLocal(touch);
    const engine::Size size = board_->contentSize();
    // False leaves a touch outside the board to others. A touch on the board is taken even when no
    // card can be turned.
    if (at.x < 0.f || at.y < 0.f || at.x > size.width || at.y > size.height)
        return false;
    // No card turns while the server answers for the hand: the reply replaces the cards sent face down.
    if (!inPlay_ || exchangePending_ || handPending_ || claimPending_)
        return true;
    if (allEqual()) {
        showTip("JHLixian_12");
        return true;
    }
    for (int i = 0; i < kCards; ++i) {
        const engine::Sprite* card = cards_[i];
        // A card's position is its centre, so the hit area reaches half its size to either side.
        // The first card hit ends the search, and one still turning ignores the touch.
        const engine::Size half(card->contentSize().width / 2.f, card->contentSize().height / 2.f);
        const Point& p = card->position();
        if (at.x >= p.x - half.width && at.x <= p.x + half.width && at.y >= p.y - half.height &&
            at.y <= p.y + half.height) {
            if (!animating_[i])
                turnCards(i, values_[i], true);
            break;
        }
    }
    return true;
}

// Builds the panel anew in place of the old one. A null reward gives an empty panel with both sums
// 0, used to clear the last hand's result while the cards are shuffled.
void JHLixianLayer::drawRewardPanel(const CardRewardObject* reward) {
    board_->removeChildByTag(kRewardPanelTag);
    const engine::Size size = board_->contentSize();
    engine::Node* panel = engine::Node::create();
    panel->setPosition(size.width / 2.f - 20.f, size.height);
    board_->addChild(panel, 3, kRewardPanelTag);
    if (engine::Sprite* back = screenkit::sprite(panel, "JHLX_item.png", Point(0.f, -5.f))) {
        back->setAnchorPoint(Point(0.5f, 1.f));
    }
    sumC_ = 0;
    sumD_ = 0;
    std::string names;
    if (reward) {
        for (int row = 0; row < CardRewardObject::kShownRows; ++row) {
            // A flag of 1 means the hand has this pattern. Flagged patterns add up: two rows with
            // 10 and 5 in column "c" give sumC_ = 15.
            if (reward->flagOfRow(row) != 1)
                continue;
            XDataDictionary* pattern = design::rowAt(patterns(), row);
            sumC_ += design::cellInt(pattern, "c");
            sumD_ += design::cellInt(pattern, "d");
            names += design::cellText(pattern, "b") + "  ";
        }
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(panel, texts::get("JHLixian_15"), Point(-300.f, -50.f), 0.8f);
    screenkit::label(panel, names, Point(-200.f, -50.f), {24.f, kWhite, screenkit::kLeft}, 1);
    helper->addBMLabel(panel, texts::get("JHLixian_16"), Point(-300.f, -90.f), 0.8f);
    picture(panel, "ui/moneyicon/moneyicon_9.png", Point(-180.f, -90.f));
    amountLabel(panel, sumD_, Point(-140.f, -90.f));
    picture(panel, "ui/moneyicon/moneyicon_3.png", Point(20.f, -90.f));
    amountLabel(panel, sumC_, Point(60.f, -90.f));
}

// Draws whatever reward_ holds at the moment of the call, so the handlers set or clear it first.
void JHLixianLayer::addRewardLayer() {
    drawRewardPanel(reward_.get());
}

void JHLixianLayer::xipaiCallback() {
    addRewardLayer();
}

// Runs by timer after a bought hand has been shown: it draws the reward and claims it without a
// button press. onClaimed then ends the hand as usual.
void JHLixianLayer::lingjiang() {
    addRewardLayer();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 16, Loading::Quick);
}

void JHLixianLayer::resetMenu() {
    // An answered claim has cleared the flag, and onClaimed has enabled the button itself.
    if (!claimPending_)
        return;
    if (engine::MenuItem* item = button(kClaimTag))
        item->setEnabled(true);
}

void JHLixianLayer::showJiangliTip() {
    BaseTipLayer* tip = BaseTipLayer::create(15, kBaseTipLeft, true);
    if (!tip)
        return;
    engine::Sprite* back = screenkit::frameOrBlank("JHLX_jiangli_bg.png");
    int i = 0;
    for (XDataDictionary* row : design::rows(patterns())) {
        // The rows run downwards 60 apart: row 0 at 450, row 3 at 270. As on the reward panel,
        // column "d" stands beside moneyicon_9 and column "c" beside moneyicon_3.
        const float y = 450.f - 60.f * float(i++);
        screenkit::label(back, design::cellText(row, "b"), Point(10.f, y), {28.f, kCaption, screenkit::kLeft}, 1);
        picture(back, "ui/moneyicon/moneyicon_9.png", Point(170.f, y));
        screenkit::label(back, std::to_string(design::cellInt(row, "d")), Point(200.f, y),
                         {28.f, kWhite, screenkit::kLeft}, 1);
        picture(back, "ui/moneyicon/moneyicon_3.png", Point(300.f, y));
        screenkit::label(back, std::to_string(design::cellInt(row, "c")), Point(330.f, y),
                         {28.f, kWhite, screenkit::kLeft}, 1);
    }
    tip->addSubLayer(back);
    const engine::Size size = board_->contentSize();
    // The tip is a child of the board but is shifted by the difference of the two centres: with a
    // board 900 wide and a visible centre at x = 480, by 450 - 480 = -30.
    tip->setPosition(size.width / 2.f - screenkit::visibleCentre().x, size.height / 2.f - screenkit::visibleCentre().y);
    board_->addChild(tip, 10);
}

// Without a hand in play the screen closes at once. Otherwise the yes reaches menuCallback under
// kLeaveDialogTag, which claims the hand and then closes.
void JHLixianLayer::quitScene() {
    engine::log("quitScene");
    if (!inPlay_) {
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        return;
    }
    if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
            texts::get("JHLixian_9"), texts::get("GangActDonate_9"), texts::get("GangActDonate_10"), this,
            [](engine::Node* target, engine::Node* answered) {
                if (auto* screen = dynamic_cast<JHLixianLayer*>(target))
                    screen->menuCallback(answered);
            })) {
        dialog->setTag(kLeaveDialogTag);
        dialog->show();
    }
}

void JHLixianLayer::showRewardLayer() {
    if (engine::Node* panel = board_->childByTag(kRewardPanelTag))
        panel->setVisible(true);
}

void JHLixianLayer::hideRewardLayer() {
    if (engine::Node* panel = board_->childByTag(kRewardPanelTag))
        panel->setVisible(false);
}

void JHLixianLayer::showRewardOfIndex(int row, int line) {
    XDataDictionary* pattern = design::rowAt(patterns(), row);
    if (!pattern) {
        engine::log("JHLixianLayer: \"jianghuPai\" has no row %d", row);
        return;
    }
    // A missing panel has to be made before the sums grow, because drawing it sets them to zero
    // again.
    if (!board_->childByTag(kRewardPanelTag))
        addRewardLayer();
    engine::Node* panel = board_->childByTag(kRewardPanelTag);
    const int c = design::cellInt(pattern, "c");
    const int d = design::cellInt(pattern, "d");
    sumC_ += c;
    sumD_ += d;
    const float y = -30.f * float(line) - 30.f;
    const screenkit::LabelStyle style{24.f, kWhite, screenkit::kLeft};
    screenkit::label(panel, design::cellText(pattern, "b"), Point(-200.f, y), style, 1);
    screenkit::label(panel, texts::format("Dart_14", {c}), Point(0.f, y), style, 1);
    screenkit::label(panel, texts::format("JHLixian_14", {d}), Point(200.f, y), style, 1);
}

void JHLixianLayer::chenghaoCallback() {
    BaseTipLayer* tip = BaseTipLayer::create(15, kBaseTipRight, true);
    if (!tip)
        return;
    // If the title popup cannot be made, the tip is still shown, without content.
    if (engine::Node* title =
            WindowRegistry::shared().createPart(WindowRegistry::kTitlePopup, nullptr, screenkit::role()->title))
        tip->addSubLayer(title);
    const engine::Size size = board_->contentSize();
    tip->setPosition(size.width / 2.f - screenkit::visibleCentre().x, size.height / 2.f - screenkit::visibleCentre().y);
    board_->addChild(tip, 15);
}

// --- Replies ---------------------------------------------------------------------------------------

void JHLixianLayer::onPlays(const game::GCard::Msg_120_14_& reply) {
    setPlays(reply.cardtimes());
}

void JHLixianLayer::onDealt(const game::GCard::Msg_120_18_& reply) {
    std::array<int, kCards> values{};
    if (!cardsOf(reply.cardstyle(), "the deal", &values))
        return;
    // A new hand starts again with its two free exchanges, whatever the last one had used up.
    freeExchanges_ = kFreeExchanges;
    if (engine::Node* deal = menu(kDealTag))
        deal->setVisible(false);
    if (engine::Node* claim = menu(kClaimTag))
        claim->setVisible(true);
    setPlays(reply.cardtimes());
    // Read before the loop, since turning the cards moves them out of the pile; the choice of the
    // reward delay below still needs the old answer.
    const bool wasStacked = stacked();
    // False makes turnCards deal the cards instead of flipping them in place. It is set back to
    // true at the end, which opens the hand for touches.
    inPlay_ = false;
    for (int i = 0; i < kCards; ++i)
        turnCards(i, values[i], false);
    if (wasStacked) {
        reward_ = std::make_unique<CardRewardObject>(reply.cardreward());
        scheduleOnce("xipaiCallback", [this](float) { xipaiCallback(); }, kRewardAfterStacked);
    } else {
        // The panel is emptied first, so that the last hand's reward does not stand there during
        // the shuffle. The new reward then waits in reward_ for the timer.
        reward_.reset();
        addRewardLayer();
        reward_ = std::make_unique<CardRewardObject>(reply.cardreward());
        scheduleOnce("xipaiCallback", [this](float) { xipaiCallback(); }, kRewardAfterShuffle);
    }
    if (status_)
        status_->setString(texts::format("JHLixian_17", {kFreeExchanges}));
    inPlay_ = true;
}

void JHLixianLayer::onExchanged(const game::GCard::Msg_120_15_& reply) {
    std::array<int, kCards> values{};
    if (!cardsOf(reply.cardstyle(), "the exchange", &values))
        return;
    // Counted down before the status line is set: 2 becomes 1, still free; 1 becomes 0, and the
    // line then shows the price from row 0.
    --freeExchanges_;
    for (int tag : {kFreeExchangeTag, kPaidExchangeTag})
        if (engine::Node* hidden = menu(tag))
            hidden->setVisible(false);
    if (engine::Node* claim = menu(kClaimTag))
        claim->setVisible(true);
    // Cards left face up keep their values. The others flip up with the new ones, after which no
    // card is face down and the claim button is the right one to show.
    for (int i = 0; i < kCards; ++i)
        if (!faceUp_[i])
            turnCards(i, values[i], false);
    reward_ = std::make_unique<CardRewardObject>(reply.cardreward());
    addRewardLayer();
    reward_.reset();
    if (!status_)
        return;
    if (freeExchanges_ > 0) {
        status_->setString(texts::format("JHLixian_17", {freeExchanges_}));
    } else if (XDataDictionary* price = design::rowAt(design::config()->jianghuPriceArray, -freeExchanges_)) {
        status_->setString(texts::format("JHLixian_18", {design::cellInt(price, "b")}));
    }
}

// Ends a hand claimed by the button or by lingjiang. The cards stay spread with their faces up, so
// the next deal takes the longer path through the centre.
void JHLixianLayer::onClaimed(const game::GCard::Msg_120_16_&) {
    inPlay_ = false;
    claimPending_ = false;
    unschedule("resetMenu");
    if (engine::Node* claim = menu(kClaimTag))
        claim->setVisible(false);
    // Enabled again while hidden, ready for the next hand, since the press had disabled it.
    if (engine::MenuItem* item = button(kClaimTag))
        item->setEnabled(true);
    for (int tag : {kFreeExchangeTag, kPaidExchangeTag})
        if (engine::Node* hidden = menu(tag))
            hidden->setVisible(false);
    if (engine::Node* deal = menu(kDealTag))
        deal->setVisible(true);
    showPlaysStatus();
}

void JHLixianLayer::onFinishedHand(const game::GCard::Msg_120_17_& reply) {
    std::array<int, kCards> values{};
    if (!cardsOf(reply.cardstyle(), "the finished hand", &values))
        return;
    setPlays(reply.cardtimes());
    const bool wasStacked = stacked();
    for (int i = 0; i < kCards; ++i) {
        // In play turnCards toggles the side, so starting from 0 makes the card end face up, even
        // one that was face up already.
        faceUp_[i] = 0;
        turnCards(i, values[i], false);
    }
    showPlaysStatus();
    // The delay fits the animation that turnCards chose: 0.4 s for a flip in place, 1.4 s from the
    // pile, 2.5 s through the centre.
    const bool playing = inPlay_;
    reward_ = std::make_unique<CardRewardObject>(reply.cardreward());
    if (playing) {
        scheduleOnce("lingjiang", [this](float) { lingjiang(); }, kClaimAfterPlay);
    } else if (wasStacked) {
        scheduleOnce("lingjiang", [this](float) { lingjiang(); }, kRewardAfterStacked);
    } else {
        // Clears the shown panel by passing null, which leaves reward_ untouched for lingjiang to
        // draw later.
        drawRewardPanel(nullptr);
        scheduleOnce("lingjiang", [this](float) { lingjiang(); }, kRewardAfterShuffle);
    }
}
