/*
 * Runs a card page in two stages over the role's award list: the cards lie face up and some may be
 * turned down to be thrown away, then they are shuffled face down and one is drawn. The phase
 * decides what a touch does, and the replies of group 280 move the page on: 5 or 6 shuffles, 2
 * turns the drawn card to its prize, after which the page closes itself. One card index is shared
 * by the award list, the per-card arrays, the node tags and the requests.
 */
#include "activities/CJGRewardLayer.h"

#include "activities/CangjinggeLayer.h"
#include "cangjingge.pb.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/LotteryObject.h"
#include "records/RoleBattleObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>

namespace {

using engine::Point;

constexpr const char* kCardBack = "CJG_Ico_KP.png";
constexpr const char* kStamp = "CJG_qipai.png";
constexpr int kTouchPriority = 29;
constexpr int kButtonPriority = 28;
// Seconds for one half of a turn, the narrowing or the widening, so a whole turn takes 0.4 s.
constexpr float kTurnHalf = 0.2f;
constexpr float kShuffleMove = 0.5f;
const engine::Color3 kYellow(255, 255, 0);

XDataArray* awards() {
    return screenkit::store()->roleBattleObject->cangJingGeAwardList;
}

// Null for a missing list, an index out of range or an object of another type, so callers check
// the result before use.
LotteryObject* award(int i) {
    XDataArray* list = awards();
    return list && i >= 0 && i < list->count() ? dynamic_cast<LotteryObject*>(list->objectAtIndex(i)) : nullptr;
}

void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

// The face of a card, or its back when the picture is missing.
engine::SpriteFrame* faceOf(int itemId) {
    engine::SpriteFrame* face = screenkit::frameNamed(CJGRewardLayer::rewardFrame(itemId));
    return face ? face : screenkit::frameNamed(kCardBack);
}

} // namespace

CJGRewardLayer* CJGRewardLayer::create() {
    return screenkit::create<CJGRewardLayer>();
}

std::string CJGRewardLayer::rewardFrame(int itemId) {
    // Pictures are numbered from the first reward item: that item gives 0, the next one 1. Ids
    // outside the range take the nearest end, so an id below the first also shows picture 0.
    const int picture = std::clamp(itemId - kFirstRewardItem, 0, kLastRewardItem - kFirstRewardItem);
    return "CJG_reward_" + std::to_string(picture) + ".png";
}

bool CJGRewardLayer::init() {
    if (!engine::Layer::init())
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The cards, marks and texts sit in this holder; touches are converted to its space and the
    // marks are found again by tag.
    holder_ = engine::Node::create();
    holder_->setPosition(0.f, 0.f);
    addChild(holder_, 10, kHolderTag);
    screenkit::sprite(holder_, "CJG_reward_bg.png", Point(0.f, 0.f), 0, 2.f);
    screenkit::sprite(holder_, "com_title_bg_long.png", Point(0.f, 240.f), 0);
    helper->addTextSpriteTitle(holder_, "请,选,择,奖,励", Point(0.f, 240.f), 1.f, 0, 0);
    throwButton_ = helper->AddTextMenu(texts::get("CJGReward_1"), kButtonPriority, holder_, this,
                                       GameHelper::menuHandler(&CJGRewardLayer::menuCallback), 0, -220, kThrowTag,
                                       kThrowTag);
    if (engine::SystemFontLabel* hint =
            helper->addBMLabel(holder_, texts::get("CJGReward_3"), Point(0.f, -200.f), 0.8f, kDrawHintTag))
        hint->setVisible(false);

    XDataArray* list = awards();
    const int entries = list ? list->count() : 0;
    if (entries > kCards)
        engine::log("CJGRewardLayer: %d award entries, the first %d are shown", entries, kCards);
    cards_ = std::min(entries, kCards);
    // A single entry in state 3 is enough to open the page in the choosing phase; with none, or
    // with an empty list, it opens ready for the draw.
    bool choosing = false;
    for (int i = 0; i < cards_; ++i) {
        const LotteryObject* entry = award(i);
        const int state = entry ? entry->state : 0;
        // A missing entry counts as item 0, so its card still gets a sprite and the later loops
        // over cardSprites need no null check.
        cardItemIds[i] = std::min(entry ? entry->showGoodId : 0, kLastRewardItem);
        engine::SpriteFrame* face = faceOf(cardItemIds[i]);
        engine::Sprite* card = face ? engine::Sprite::createFromFrame(face) : screenkit::frameOrBlank(kCardBack);
        card->setPosition(cardX(i), 0.f);
        holder_->addChild(card, 1, kCardTagBase + i);
        cardSprites[i] = card;
        cardFaceUp[i] = 1;
        // State 2 is an entry already discarded: it carries the stamp instead of a label and
        // turnCards refuses to turn it.
        if (state == 2) {
            stamp(i, 0.f, 2);
            ++discardCount;
            cardDiscarded[i] = 1;
        } else {
            cardLabel(i, true);
        }
        choosing = choosing || state == 3;
    }
    if (!choosing) {
        for (int i = 0; i < cards_; ++i) {
            if (engine::SpriteFrame* back = screenkit::frameNamed(kCardBack))
                cardSprites[i]->showFrame(back);
            cardSprites[i]->setPosition(cardX(i), 20.f);
            cardFaceUp[i] = 0;
            // The label and the stamp share a tag, so only kept cards are cleared here; a
            // discarded one would lose its stamp.
            if (!cardDiscarded[i])
                holder_->removeChildByTag(kCardLabelTagBase + i);
        }
        phase = kDrawing;
        // The button's parent is hidden rather than the button alone, and shuffle does the same.
        if (throwButton_)
            throwButton_->parent()->setVisible(false);
        if (engine::Node* hint = holder_->childByTag(kDrawHintTag))
            hint->setVisible(true);
    } else {
        phase = kChoosing;
        if (discardCount > 3)
            removeLabelsOfKeptCards();
    }
    screenkit::LabelStyle style;
    noticeLabel = screenkit::label(holder_, "", Point(300.f, -220.f), style);

    replies_.on(280, 2, this, &CJGRewardLayer::onDraw).parseLog("parse game::GCangJingGe::Msg_280_2_ error");
    replies_.on(280, 4, this, &CJGRewardLayer::onDiscarded).parseLog("parse game::GCangJingGe::Msg_280_4_ error");
    // Both replies share one handler, which takes the raw response because it tells them apart by
    // the event number.
    replies_.on(280, 5, this, &CJGRewardLayer::onShuffled);
    replies_.on(280, 6, this, &CJGRewardLayer::onShuffled);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void CJGRewardLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void CJGRewardLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void CJGRewardLayer::cardLabel(int i, bool faceUp) {
    // Stamp and label use the same tag, so removing the old node first leaves a card with one mark
    // at most. It also drops the label that turnCards has merely hidden.
    holder_->removeChildByTag(kCardLabelTagBase + i);
    screenkit::LabelStyle style;
    style.size = 32.f;
    style.colour = kYellow;
    if (engine::SystemFontLabel* label =
            screenkit::label(holder_, texts::get(faceUp ? "CJGReward_4" : "CJGReward_7"),
                             Point(cardX(i), faceUp ? 80.f : 0.f), style, 1))
        label->setTag(kCardLabelTagBase + i);
}

void CJGRewardLayer::stamp(int i, float y, int z) {
    holder_->removeChildByTag(kCardLabelTagBase + i);
    if (engine::Sprite* mark = screenkit::sprite(holder_, kStamp, Point(cardX(i), y), z))
        mark->setTag(kCardLabelTagBase + i);
}

void CJGRewardLayer::removeLabelsOfKeptCards() {
    for (int i = 0; i < cards_; ++i)
        if (!cardDiscarded[i])
            holder_->removeChildByTag(kCardLabelTagBase + i);
}

bool CJGRewardLayer::onTouchBegan(engine::Touch* touch) {
    // Every path returns true, so the page claims the touch even when it is locked or no card is
    // hit; with swallowing on, the touch goes no further.
    if (!touch || inputLocked)
        return true;
    const Point point = holder_->worldToLocal(touch->location());
    int touched = -1;
    for (int i = 0; i < cards_ && touched < 0; ++i) {
        const engine::Size size = cardSprites[i]->contentSize();
        const Point at = cardSprites[i]->position();
        // A card's position is its centre, so the rectangle starts half a size before it: a 100 x
        // 140 card at (50, 20) spans x 0 to 100 and y -50 to 90.
        if (engine::Rect(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height).containsPoint(point))
            touched = i;
    }
    if (touched < 0)
        return true;
    if (phase == kChoosing) {
        // A card in mid-turn ignores touches until finishTurn clears its flag; the other cards can
        // still be turned.
        if (!cardTurning[touched])
            turnCards(touched, cardItemIds[touched]);
        return true;
    }
    // drawCount goes up when the answer arrives, so from then on a touch only shows the tip and
    // sends no request.
    if (drawCount > 0) {
        tip(texts::get("CJGReward_11"));
    } else {
        game::GCangJingGe::Msg_280_2 request;
        request.set_index(touched);
        // A draw waiting for its answer keeps its card: the answer turns that one.
        if (!drawGuard_.send(request, Loading::Quick))
            return true;
    }
    selectedCard = touched;
    return true;
}

void CJGRewardLayer::setFrame(engine::Node* sprite, engine::SpriteFrame* frame) {
    // A missing picture leaves the card showing what it had.
    if (auto* card = dynamic_cast<engine::Sprite*>(sprite); card && frame)
        card->showFrame(frame);
}

// Flips one card in the choosing phase. The flags and the count change at once and the animation
// follows, so a throw-away pressed in mid-turn already reckons with the new side.
void CJGRewardLayer::turnCards(int i, int itemId) {
    if (i < 0 || i >= cards_ || cardDiscarded[i])
        return;
    cardTurning[i] = true;
    bool toBack = false;
    if (cardFaceUp[i]) {
        // Only turning down is limited; turning back up is always possible and frees a place. No
        // animation runs on refusal, so the turning flag is cleared here instead of in finishTurn.
        if (turnedDownCount > kMaxTurnedDown - 1) {
            cardTurning[i] = false;
            tip(texts::get("CJGReward_8"));
            return;
        }
        ++turnedDownCount;
        cardFaceUp[i] = 0;
        toBack = true;
    } else {
        cardFaceUp[i] = 1;
        --turnedDownCount;
    }
    if (engine::Node* label = holder_->childByTag(kCardLabelTagBase + i))
        label->setVisible(false);
    engine::Sprite* card = cardSprites[i];
    // The callbacks run later from the action, so they hold the page weakly and do nothing once it
    // is gone.
    engine::WeakNodeRef self(this);
    card->stopAllActions();
    // The picture is swapped while the card has zero width, which makes the change look like a
    // flip.
    card->runAction(engine::SequenceAction::create(
        {engine::ScaleAction::to(kTurnHalf, 0.f, 1.f),
         engine::CallAction::createWithNode([self, toBack, itemId](engine::Node* node) {
             if (auto* layer = self.as<CJGRewardLayer>())
                 layer->setFrame(node, toBack ? screenkit::frameNamed(kCardBack) : faceOf(itemId));
         }),
         engine::ScaleAction::to(kTurnHalf, 1.f, 1.f), engine::CallAction::createWithNode([self](engine::Node* node) {
             if (auto* layer = self.as<CJGRewardLayer>())
                 layer->finishTurn(node);
         })}));
}

// Ends a turn in the choosing phase and the whole shuffle in the drawing phase. The callback hands
// over only the node, so the index is found by comparing sprites.
void CJGRewardLayer::finishTurn(engine::Node* card) {
    int i = 0;
    while (i < cards_ && cardSprites[i] != card)
        ++i;
    if (i == cards_)
        return;
    cardTurning[i] = false;
    if (phase == kChoosing) {
        cardLabel(i, cardFaceUp[i] != 0);
        return;
    }
    if (phase != kDrawing)
        return;
    // After a shuffle this one call settles all the cards: the discarded flags are read afresh
    // from the award list, the stamps go at y 20 where the cards now lie, and only then are
    // touches accepted again.
    for (int j = 0; j < cards_; ++j) {
        const LotteryObject* entry = award(j);
        cardDiscarded[j] = entry && entry->state == 2 ? 1 : 0;
        if (cardDiscarded[j])
            stamp(j, 20.f, 1);
    }
    inputLocked = false;
}

void CJGRewardLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kThrowTag || phase != kChoosing)
        return;
    // With no card turned down the request goes out at once; otherwise the price is confirmed
    // first. The price table is indexed from zero: one card down reads kRemovePay[0], three read
    // kRemovePay[2].
    if (turnedDownCount == 0) {
        sendThrowAway();
        return;
    }
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            texts::format("CJGReward_5", {kRemovePay[turnedDownCount - 1]}), texts::get("GangActDonate_9"),
            texts::get("GangActDonate_10"), this, YesNoDialog::action(&CJGRewardLayer::dialogCallback),
            kSpendingTipKind)) {
        dialog->setTag(kThrowDialogTag);
        dialog->show();
    }
}

void CJGRewardLayer::dialogCallback(engine::Node*) {
    sendThrowAway();
}

void CJGRewardLayer::sendThrowAway() {
    // The throw-away is paid: a second press before the reply sends nothing.
    if (throwPending || phase != kChoosing)
        return;
    // Cleared by onShuffled, whichever of the two replies arrives.
    throwPending = true;
    game::GCangJingGe::Msg_280_6 request;
    // Cards discarded before the page opened were never turned down, so their flag is still face
    // up and they are not listed.
    for (int i = 0; i < cards_; ++i)
        if (!cardFaceUp[i])
            request.add_discardindex(i);
    // With nothing to discard the message is sent without a body.
    if (request.discardindex_size() == 0)
        SocketHelper::sharedSocketHelper()->sendMessage(280, 6, Loading::Quick);
    else
        SocketHelper::sharedSocketHelper()->sendMessage(280, 6, request, Loading::Quick);
}

void CJGRewardLayer::onShuffled(const ResponseData& response) {
    // Event 6 answers the throw-away, which may have cost yuanbao, so only then is the pavilion's
    // amount refreshed.
    const bool thrown = response.getEvent2() == 6;
    throwPending = false;
    shuffle();
    if (thrown)
        if (auto* pavilion = dynamic_cast<CangjinggeLayer*>(parent()))
            pavilion->updateYuanbao();
}

// Turns the cards to their backs, gathers them at the centre and deals them out again. Input stays
// locked for the whole run of 0.2 + 0.2 + 0.5 + 0.5 = 1.4 s.
void CJGRewardLayer::shuffle() {
    inputLocked = true;
    phase = kDrawing;
    if (throwButton_)
        throwButton_->parent()->setVisible(false);
    if (engine::Node* hint = holder_->childByTag(kDrawHintTag))
        hint->setVisible(true);
    engine::WeakNodeRef self(this);
    for (int i = 0; i < cards_; ++i) {
        engine::Sprite* card = cardSprites[i];
        cardFaceUp[i] = 0;
        // Stopping a half-done turn also drops its callbacks, which could otherwise put a face
        // back on the card; the new sequence brings the width back to full.
        card->stopAllActions();
        std::vector<engine::TimedAction*> steps = {
            engine::ScaleAction::to(kTurnHalf, 0.f, 1.f),
            engine::CallAction::createWithNode([self](engine::Node* node) {
                if (auto* layer = self.as<CJGRewardLayer>())
                    layer->setFrame(node, screenkit::frameNamed(kCardBack));
            }),
            engine::ScaleAction::to(kTurnHalf, 1.f, 1.f), engine::MoveAction::to(kShuffleMove, Point(0.f, 0.f)),
            engine::MoveAction::to(kShuffleMove, Point(cardX(i), 20.f))};
        // The sequences start together and last equally long, so the end of the first card's
        // stands for all of them.
        if (i == 0)
            steps.push_back(engine::CallAction::createWithNode([self](engine::Node* node) {
                if (auto* layer = self.as<CJGRewardLayer>())
                    layer->finishTurn(node);
            }));
        card->runAction(engine::SequenceAction::create(steps));
    }
    // The marks are separate nodes and would stay behind while the cards move; finishTurn puts the
    // stamps back.
    for (int i = 0; i < kCards; ++i)
        holder_->removeChildByTag(kCardLabelTagBase + i);
    if (noticeLabel)
        noticeLabel->setString("");
    // Without cards no sequence runs and finishTurn is never called, so the lock is released here.
    if (cards_ == 0)
        inputLocked = false;
}

// Turns the chosen card to the item the server names, not to the face it showed earlier, and
// leaves it in view for a second before quitScene.
void CJGRewardLayer::onDraw(const game::GCangJingGe::Msg_280_2_& message) {
    phase = kDrawn;
    ++drawCount;
    const int goodId = message.lottery().goodid();
    if (LotteryObject* entry = award(selectedCard))
        entry->goodId = goodId;
    if (selectedCard >= 0 && selectedCard < cards_) {
        engine::Sprite* card = cardSprites[selectedCard];
        engine::WeakNodeRef self(this);
        card->stopAllActions();
        card->runAction(engine::SequenceAction::create(
            {engine::ScaleAction::to(kTurnHalf, 0.f, 1.f),
             engine::CallAction::createWithNode([self, goodId](engine::Node* node) {
                 if (auto* layer = self.as<CJGRewardLayer>())
                     layer->setFrame(node, faceOf(goodId));
             }),
             engine::ScaleAction::to(kTurnHalf, 1.f, 1.f), engine::DelayAction::create(1.f),
             engine::CallAction::create([self] {
                 if (auto* layer = self.as<CJGRewardLayer>())
                     layer->quitScene();
             })}));
    }
    tip(texts::format("CJGReward_9",
                      {RichTextHelper::escapeText(GameHelper::sharedGameHelper()->getItemNameById(goodId))}));
    if (noticeLabel)
        noticeLabel->setString("");
    if (engine::Node* hint = holder_->childByTag(kDrawHintTag))
        hint->setVisible(false);
}

// The message's content is not read: the discard applies to the card touched last.
void CJGRewardLayer::onDiscarded(const game::GCangJingGe::Msg_280_4_&) {
    if (selectedCard < 0 || selectedCard >= cards_)
        return;
    cardDiscarded[selectedCard] = 1;
    stamp(selectedCard, 20.f, 1);
    ++discardCount;
    if (discardCount > 3) {
        removeLabelsOfKeptCards();
        if (noticeLabel)
            noticeLabel->setString("");
    } else if (noticeLabel) {
        // The count is already raised, so the notice speaks of the next discard: after the first
        // it gets 2 and kRemovePay[1]. The branch above keeps the index at 3 or below.
        noticeLabel->setString(texts::format("CJGReward_10", {discardCount + 1, kRemovePay[discardCount]}));
    }
    if (auto* pavilion = dynamic_cast<CangjinggeLayer*>(parent()))
        pavilion->updateYuanbao();
}

void CJGRewardLayer::quitScene() {
    // The list is emptied so that a page created afterwards does not rebuild these cards from it.
    if (XDataArray* list = awards())
        list->removeAllObjects(true);
    SocketHelper::sharedSocketHelper()->sendMessage(280, 3);
    // Comes last, since the page may be destroyed once its parent lets go of it.
    removeFromParent();
}
