/*
 * Builds and runs a page with two eight-slot star rings side by side on a sliding strip, a paged
 * bag on the right, and a row of five icons with sell, gather and buy buttons below. What it draws
 * comes from the shared store and from script globals; button presses send requests of group 200,
 * and the handlers registered in init redraw from the store when the replies arrive. The drag
 * layer works on the same sprite arrays the page and the bag fill, so those arrays are cleared,
 * refilled or handed over again with each redraw. A touch goes to the drag layer if it lands on a
 * box or star of the shown ring, and otherwise slides the strip between the rings.
 */
#include "character/PersonTianMingLayer.h"

#include "character/PackSupport.h"
#include "character/PersonRightPackLayer.h"
#include "character/PersonTianMingInfoLayer.h"
#include "character/TianMingSprite.h"
#include "data/ConfigDataHelper.h"
#include "data/RichTextHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"
#include "script/LuaHelper.h"
#include "tianming.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/SimpleClipLayer.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <memory>
#include <string>

namespace {

// Paired by index with the y values below, in the ring node's own coordinates. Slot 0 is at the
// upper right (-178, 197) and the numbers run clockwise to slot 7 at (-293, 197). Slot i shows
// entry i of the ring's list, so changing the order here moves stars on screen without moving them
// in the data.
const float kSlotX[PersonTianMingLayer::kRingSlots] = {-178.f, -98.f, -98.f, -183.f, -298.f, -383.f, -383.f, -293.f};
const float kSlotY[PersonTianMingLayer::kRingSlots] = {197.f, 100.f, -15.f, -90.f, -90.f, 0.f, 118.f, 197.f};
// Label text only: the request sent for an icon carries its index and no price, so a change here
// alters just what is shown.
const char* const kPrices[PersonTianMingLayer::kIcons] = {"4000", "6000", "8000", "10000", "20000"};
const char* const kSheets[] = {"person_tm", "pet_info"};
constexpr const char* kGuideTexture = "ui/task/HoldAndDragLeft.pvr.gz";
constexpr int kHelpId = 15;
const engine::Point kRingCaptionAt(-238.f, -30.f);
constexpr int kPaidIconPriceId = 84;
constexpr int kPaidTipKind = 32;
constexpr int kLitState = 1;
constexpr float kSwipeY = 270.f;
constexpr float kShowRingSeconds = 0.5f;
// The world rectangle in which a touch may swipe the rings (bounds excluded).
constexpr float kSwipeLeft = 173.f, kSwipeRight = 630.f, kSwipeBottom = 319.f, kSwipeTop = 772.f;

// Takes ownership of the element the script helper returns and frees it on leaving. A global that
// is not there counts as 0.
int scriptInt(const char* name) {
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    return value ? value->intValue() : 0;
}

// Decodes a reply body, logging the message type's line when it does not decode.
template <class Message> bool decode(const ResponseData& response, Message& message, const char* type) {
    if (message.ParseFromString(response.getBuffer()))
        return true;
    engine::log("parse %s error", type);
    return false;
}

// The cast lets the handler ignore a target that is null or of another class, so one handler
// serves all the buttons of the page.
GameHelper::MenuHandler pageHandler() {
    return [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* page = dynamic_cast<PersonTianMingLayer*>(target))
            page->menuCallBack(sender);
    };
}

} // namespace

// Any value other than 2 gives the role's list. The pointer is fetched from the store at each call
// and not kept, so a redraw sees the list the store holds at that moment.
XDataArray* PersonTianMingLayer::ringList(int ring) {
    return ring == 2 ? screenkit::store()->TMPetArray : screenkit::store()->TMLeftArray;
}

// There is no bounds check: slot must be from 0 to kRingSlots - 1.
engine::Point PersonTianMingLayer::slotCentre(int slot) {
    return {kSlotX[slot], kSlotY[slot]};
}

// Fails when the base layer, the bag or the drag layer cannot be made; most pictures are optional
// and are checked one by one. The order matters: the drag layer is given the ring sprite array and
// the bag's container, so both must exist before it, and the first drawing needs the rings, icons
// and bag in place.
bool PersonTianMingLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // The sheets come first because the sprites below are made from their frames by name. onExit
    // releases them.
    for (const char* sheet : kSheets)
        sheets_.load(sheet);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    ringSprites_.reset(engine::ObjectArray::create());

    swipe_ = engine::Node::create();
    swipe_->setPosition(kRingWidth, kSwipeY);
    // The clip's offset cancels the strip's starting position, so the role ring, at 0 in the
    // strip, lands on the page's own origin. With the strip moved to x 0, the pet ring takes that
    // place instead: -kRingWidth + 0 + kRingWidth = 0. These two strip positions are the ones
    // showRing slides to.
    if (SimpleClipLayer* clip = SimpleClipLayer::create(swipe_, kRingWidth, 540.f)) {
        clip->setPosition(-kRingWidth, -kSwipeY);
        addChild(clip, 0);
    } else {
        addChild(swipe_, 0);
    }
    roleRing_ = engine::Node::create();
    petRing_ = engine::Node::create();
    petRing_->setPosition(kRingWidth, 0.f);
    swipe_->addChild(roleRing_);
    swipe_->addChild(petRing_);
    buildRing(roleRing_, false);
    buildRing(petRing_, true);

    // The strip opens on the role ring, so there is nothing further left to point at yet; showRing
    // switches both arrows afterwards.
    if (engine::Node* left = screenkit::sprite(this, "icon_arrowleft.png", {-460.f, 55.f}, 3)) {
        left->setTag(kLeftArrowTag);
        left->setVisible(false);
    }
    if (engine::Node* right = screenkit::sprite(this, "icon_arrowright.png", {-20.f, 55.f}, 3))
        right->setTag(kRightArrowTag);

    engine::Sprite* rightBack = screenkit::sprite(this, "person_tianming_R_bg.png", {238.f, 54.f}, -10);
    bag_ = PersonRightPackLayer::create(nullptr);
    if (!bag_)
        return false;
    addChild(bag_, 0);
    // The drag layer receives the arrays themselves. OpenCircle refills the ring array in place,
    // while onState passes the bag's array again after each reload.
    drag_.reset(DragViewLayer::create(this, ringSprites_.get(), bag_->container(), bag_->itemArray(),
                                      engine::Rect(0.f, -150.f, 470.f, 550.f)));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), 5);
    if (engine::Node* left = screenkit::sprite(this, "icon_arrowleft.png", {20.f, 55.f}, 3)) {
        left->setTag(kBagLeftArrowTag);
        left->setVisible(false);
    }
    if (engine::Node* right = screenkit::sprite(this, "icon_arrowright.png", {460.f, 55.f}, 3))
        right->setTag(kBagRightArrowTag);

    GameHelper* helper = GameHelper::sharedGameHelper();
    // The button that lights the fourth icon lies over it: made first, it takes the touches there.
    if (engine::MenuItem* buy = helper->AddSpriteFrameMenu("person_tm_btnC_n.png", "person_tm_btnC_s.png",
                                                           kButtonPriority, this, this, pageHandler(), {30.f, -185.f},
                                                           kBuyTag, kBuyTag))
        buy->setVisible(false);
    // The icons stand 136 apart, from x -416 for the first to x 128 for the fifth. Each starts
    // grey, and updateIcon brightens the ones the store marks as lit. The arrow is drawn between
    // neighbours, so the last icon has none.
    for (int i = 0; i < kIcons; ++i) {
        const float x = -416.f + 136.f * float(i);
        helper->AddImageMenu("ui/skill/box_bg.png", "ui/skill/box_bg.png", kButtonPriority, this, this, pageHandler(),
                             {x, -215.f}, kIconButtonTag + i, kIconMenuTag + i);
        if (engine::Sprite* box = engine::Sprite::createFromFile("ui/skill/box_bg.png")) {
            box->setPosition(x, -215.f);
            addChild(box, 1, kIconBoxTag + i);
        }
        if (engine::Sprite* icon =
                screenkit::sprite(this, ("tianming_icon" + std::to_string(i + 1) + ".png").c_str(), {x, -215.f}, 2)) {
            icon->setTag(kIconTag + i);
            icon->setColor(engine::Color3(100, 100, 100));
        }
        screenkit::sprite(this, "icon_black.png", {x, -250.f}, 1);
        if (engine::Sprite* silver = engine::Sprite::createFromFile("ui/com/icon_yinliang.png")) {
            silver->setPosition(x + 32.f, -250.f);
            silver->setScale(0.8f);
            addChild(silver, 2);
        }
        screenkit::label(this, kPrices[i], {x - 18.f, -250.f}, {24.f}, 2);
        if (i + 1 < kIcons)
            screenkit::sprite(this, "person_tm_arrow.png", {x + 70.f, -215.f}, 1);
    }
    // The first tag goes to the button and is the one menuCallBack reads; the second goes to the
    // menu node around it. updateButtonStatue needs both to reach the button.
    helper->AddSpriteFrameMenu("person_tm_btn2_n.png", "person_tm_btn2_s.png", "person_tm_btn2_d.png", kButtonPriority,
                               this, this, pageHandler(), {395.f, -215.f}, kSellTag, kSellMenuTag);
    helper->AddSpriteFrameMenu("person_tm_btn1_n.png", "person_tm_btn1_s.png", "person_tm_btn1_d.png", kButtonPriority,
                               this, this, pageHandler(), {255.f, -215.f}, kGatherTag, kGatherMenuTag);
    // Puts the help button on the right edge of the bag's background. Without that picture the
    // half width is 0 and the button sits at x 238.
    const float halfBack = rightBack ? rightBack->contentSize().width / 2.f : 0.f;
    helper->addHelpButton(this, kHelpId, {238.f + halfBack, 270.f}, kButtonPriority, 5);

    // State fetched earlier is drawn at once. Otherwise onEnter requests it and onState does this
    // first drawing.
    if (screenkit::store()->isGetTMIconData) {
        updateIcon();
        OpenCircle();
        bag_->loadScrollLayerData(1);
    }

    replies_.on(200, 0, this, &PersonTianMingLayer::onState);
    // alsoRefused passes refused replies to the handler as well. This is needed because the sell
    // and gather buttons are disabled when a request goes out, and a refusal must bring them back.
    // Command 8, the paid icon, has no handler here: its result shows up as a state reply carrying
    // the icon list.
    replies_.on(200, 1, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 2, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 3, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 4, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 5, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 7, this, &PersonTianMingLayer::onGather).alsoRefused();
    replies_.on(200, 12, this, &PersonTianMingLayer::onSeal);
    replies_.on(200, 13, this, &PersonTianMingLayer::onDevoured).alsoRefused();
    replies_.on(200, 14, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 15, this, &PersonTianMingLayer::onRefusedDraw).alsoRefused();
    replies_.on(200, 16, this, &PersonTianMingLayer::onDevoured).alsoRefused();
    return true;
}

// Builds the fixed parts of a ring and shows all eight slots locked until drawRing replaces them
// with real data. The tags given here are how drawRing, updateSeal and updatePoints find the nodes
// later. The two rings differ only by the figure added for the pet.
void PersonTianMingLayer::buildRing(engine::Node* ring, bool pet) {
    screenkit::sprite(ring, "person_tianming_L_bg.png", {-238.f, 54.f}, -10);
    for (int i = 0; i < kRingSlots; ++i)
        if (engine::Node* lock = screenkit::sprite(ring, "com_circle_lock.png", slotCentre(i), 1))
            lock->setTag(kRingSlotTag + i);
    // In the ring, between its two lowest slots and above their level labels.
    screenkit::label(ring, texts::get("PersonTianMingLayer_1"), kRingCaptionAt, {24.f});
    if (engine::Node* seal = screenkit::label(ring, texts::format("PersonTianMingLayer_2", {scriptInt("g_tmFLLevel")}),
                                              {-390.f, 240.f}, {24.f, {255, 255, 255}, screenkit::kLeft}))
        seal->setTag(kSealLabelTag);
    // Under the labels of its row: the seal and points texts are drawn over it.
    screenkit::sprite(ring, "person_tm_MingShu.png", {-110.f, 240.f}, -1);
    if (engine::Node* points = screenkit::label(ring, std::to_string(scriptInt("g_tianmingMingshu")), {-80.f, 240.f},
                                                {24.f, {255, 255, 255}, screenkit::kLeft}))
        points->setTag(kPointsLabelTag);
    if (pet)
        screenkit::sprite(ring, "pet_info_model_20901.png", {-218.f, 54.f}, 8, 0.8f);
}

void PersonTianMingLayer::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the request below is sent, so its reply finds a handler. onExit ends
    // it.
    replies_.enter();
    if (!screenkit::store()->isGetTMIconData)
        SocketHelper::sharedSocketHelper()->sendMessage(200, 0, Loading::Long);
}

void PersonTianMingLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<PersonTianMingLayer*>(page))
            self->TutorialFinish();
    });
}

void PersonTianMingLayer::onExit() {
    replies_.exit();
    sheets_.releaseAll();
    // The guide's picture is loaded by the hand this page shows; only a page that showed it lets it go.
    if (guideStep_ != 0)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kGuideTexture);
    engine::Layer::onExit();
}

// Hides the function bar's guide node and places a hand, with a bubble attached, at the first
// icon. guideStep_ goes from 0 (no guide) to 1 (hand shown), then to 2 once an icon is pressed.
void PersonTianMingLayer::TutorialFinish() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (auto* bar = dynamic_cast<FunctionLayer*>(scenes->getFuncLayer()))
        bar->hideTutorialNode();
    // Set before the hand is created, so onExit lets the guide texture go even when no hand came
    // back.
    guideStep_ = 1;
    engine::Node* hand = scenes->createHandPointNode(0);
    if (!hand)
        return;
    if (engine::Node* bubble = scenes->createHandPointNode(1)) {
        bubble->setPosition(30.f, 80.f);
        hand->addChild(bubble, 1);
    }
    hand->setPosition(-388.f, -215.f);
    addChild(hand, 1000);
    // Held weakly because the node tree owns the hand; menuCallBack checks that it still exists
    // before hiding it.
    hand_ = engine::WeakNodeRef(hand);
}

// ---- Drawing ---------------------------------------------------------------------------------

void PersonTianMingLayer::updateIcon() {
    // The array must hold an entry for each of the five icons. It is read from the store and not
    // from a reply, so the store has to be up to date before this is called.
    const int* states = screenkit::store()->TMIconArray;
    for (int i = 0; i < kIcons; ++i) {
        // The box takes the picture in its place: made again, it would be drawn over the dark
        // strip and the price under the icon.
        if (auto* box = dynamic_cast<engine::Sprite*>(childByTag(kIconBoxTag + i)))
            if (engine::Sprite* picture = engine::Sprite::createFromFile("ui/com/box_bg.png"))
                box->showFrame(picture->shownFrame());
        if (auto* icon = dynamic_cast<engine::Sprite*>(childByTag(kIconTag + i)))
            icon->setColor(states[i] == kLitState ? engine::Color3(255, 255, 255) : engine::Color3(100, 100, 100));
    }
    // The buy menu and its button share one tag, hence the two lookups: the first finds the menu
    // in the page, the second the button inside it. The button is shown only while the fourth
    // icon, index 3, is unlit.
    if (engine::Node* menu = childByTag(kBuyTag))
        if (engine::Node* buy = menu->childByTag(kBuyTag))
            buy->setVisible(states[3] != kLitState);
}

// The array is emptied first because drawRing appends to it. Sprites of both rings end up in the
// same array, so code that reads it must look at a sprite's parent to know its ring.
void PersonTianMingLayer::OpenCircle() {
    ringSprites_->clear();
    drawRing(roleRing_, ringList(1));
    drawRing(petRing_, ringList(2));
}

// Redraws one ring from its list. An id below 1 or a missing entry gives a locked slot, 1 an open
// but empty box, and 2 or more a box with a star on it. Boxes and stars also go into ringSprites_,
// which makes them known to the drag layer; locked slots do not.
void PersonTianMingLayer::drawRing(engine::Node* ring, XDataArray* list) {
    for (int i = 0; i < kRingSlots; ++i) {
        // Loops until nothing is found, because a locked slot's picture and its label carry the
        // same tag and a single lookup would leave one of them behind.
        for (int tag : {kRingSlotTag + i, kRingStarTag + i})
            while (engine::Node* old = ring->childByTag(tag))
                old->removeFromParent(true);
    }
    for (int i = 0; i < kRingSlots; ++i) {
        // A ring shorter than eight shows its missing slots locked.
        const TianMingObject* slot = recordlists::at<TianMingObject>(list, i);
        const int id = slot ? slot->id : 0;
        if (id < 1) {
            engine::Sprite* lock = screenkit::sprite(ring, "com_circle_lock.png", slotCentre(i), 1);
            if (!lock)
                continue;
            lock->setTag(kRingSlotTag + i);
            const engine::Rect bounds = lock->boundsInParent();
            // The number shown is 15 + 5 * i: 15 under the first slot, 20 under the second and 50
            // under the eighth. The anchor at the top middle makes the text hang 5 below the lock.
            if (engine::Node* label =
                    screenkit::label(ring, texts::format("PersonTianMingLayer_7", {15 + 5 * i}),
                                     {bounds.midX(), bounds.minY() - 5.f}, {24.f, {255, 255, 255}, {0.5f, 1.f}}, 2))
                label->setTag(kRingSlotTag + i);
            continue;
        }
        DragDropSprite* box = DragDropSprite::create(screenkit::frameNamed("com_circle.png"), kDragDropEmptySlot);
        if (!box)
            continue;
        // The base added to the slot number lets SimpleTouchEvent tell a ring slot from a bag
        // cell, since it takes indexes above 999 as ring slots. The base therefore has to be at
        // least 1000, and bag indexes have to stay at 999 or below.
        box->setIndex(kRingIndexBase + i);
        box->setPosition(slotCentre(i));
        ring->addChild(box, 1, kRingSlotTag + i);
        ringSprites_->add(box);
        // An id of 1 is an open slot without a star, so the box keeps its empty-slot role and no
        // star is drawn.
        if (id < 2)
            continue;
        box->setRole(kDragDropSlot);
        if (TianMingSprite* star = TianMingSprite::create(slot)) {
            star->setIndex(kRingIndexBase + i);
            star->setPosition(slotCentre(i));
            ring->addChild(star, 2, kRingStarTag + i);
            ringSprites_->add(star);
        }
    }
}

// Both rings show the same number, so both labels are rewritten, including the one out of sight.
// Otherwise the old value would appear after a swipe.
void PersonTianMingLayer::updatePoints() {
    const std::string points = std::to_string(scriptInt("g_tianmingMingshu"));
    for (engine::Node* ring : {roleRing_, petRing_})
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(ring->childByTag(kPointsLabelTag)))
            label->setString(points);
}

void PersonTianMingLayer::updateSeal() {
    const std::string seal = texts::format("PersonTianMingLayer_2", {scriptInt("g_tmFLLevel")});
    for (engine::Node* ring : {roleRing_, petRing_})
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(ring->childByTag(kSealLabelTag)))
            label->setString(seal);
}

// Remembers the wish and applies it to the sell and gather buttons; the icon buttons are not
// touched. Requests that switch them off rely on the reply handlers to switch them on again.
void PersonTianMingLayer::setButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    updateButtonStatue();
}

void PersonTianMingLayer::updateButtonStatue() {
    for (auto [menuTag, itemTag] : {std::pair{kSellMenuTag, kSellTag}, std::pair{kGatherMenuTag, kGatherTag}})
        if (engine::Node* menu = childByTag(menuTag))
            if (auto* item = dynamic_cast<engine::MenuItem*>(menu->childByTag(itemTag)))
                item->setEnabled(buttonsEnabled_);
}

// ---- Buttons ---------------------------------------------------------------------------------

void PersonTianMingLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (tag >= kIconButtonTag && tag < kIconButtonTag + kIcons) {
        const int icon = tag - kIconButtonTag;
        // An unlit icon sends nothing. The index in the request counts from 0, so the third icon
        // sends 2.
        if (screenkit::store()->TMIconArray[icon] == kLitState) {
            setButtonsEnabled(false);
            game::GTianMing::Msg_200_1 request;
            request.set_icoindex(icon);
            request.set_type(1);
            socket->sendMessage(200, 1, request, Loading::Quick);
        }
        // The guide moves on at the first press of any icon, whether or not that icon was lit.
        if (guideStep_ == 1) {
            guideStep_ = 2;
            if (engine::Node* hand = hand_.get())
                hand->setVisible(false);
            engine::Node* blank = engine::Node::create();
            blank->setPosition(0.f, 190.f);
            addChild(blank, 1000);
        }
        return;
    }
    switch (tag) {
    case kSellTag:
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::get("PersonTianMingLayer_8"), this, [](engine::Node* target, engine::Node*) {
                    auto* page = dynamic_cast<PersonTianMingLayer*>(target);
                    if (!page)
                        return;
                    // The buttons go off only once the player confirms, so closing the dialog
                    // without confirming leaves nothing to restore.
                    page->setButtonsEnabled(false);
                    SocketHelper::sharedSocketHelper()->sendMessage(200, 2, Loading::Quick);
                }))
            dialog->show();
        return;
    case kGatherTag:
        setButtonsEnabled(false);
        socket->sendMessage(200, 7, Loading::Quick);
        return;
    case kBuyTag:
        // Tests the fifth icon, index 4, although the button lies over the fourth: if the fifth is
        // lit, a tip is shown and no purchase is offered.
        if (screenkit::store()->TMIconArray[4] == kLitState) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonTianMingLayer_9"));
            return;
        }
        if (paidIconPending_) {
            engine::log("PersonTianMingLayer: the icon bought is still on its way, not bought again");
            return;
        }
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("PersonTianMingLayer_10",
                              {GameHelper::sharedGameHelper()->getConstantPriceFromID(kPaidIconPriceId)}),
                this,
                [](engine::Node* target, engine::Node*) {
                    if (auto* page = dynamic_cast<PersonTianMingLayer*>(target))
                        page->sendPaidIcon();
                },
                kPaidTipKind))
            dialog->show();
        return;
    default:
        return;
    }
}

// Checks the flag again because time passes between opening the dialog and confirming it, and a
// second confirmation must not send a second purchase. The flag is set before sending and is
// cleared by onState when a state reply brings icons.
void PersonTianMingLayer::sendPaidIcon() {
    if (paidIconPending_)
        return;
    paidIconPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(200, 8, Loading::Quick);
}

// ---- Touches: switching rings ----------------------------------------------------------------

bool PersonTianMingLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Point world = touch->location();
    if (!(world.x > kSwipeLeft && world.x < kSwipeRight && world.y > kSwipeBottom && world.y < kSwipeTop))
        return false;
    // A touch on a ring's box or star belongs to the drag layer.
    for (engine::RefCounted* object : *ringSprites_) {
        // Both rings' sprites are in the array, so those of the ring not shown are skipped. The
        // drop rectangle is in the ring's coordinates, which is why the world point is converted
        // through the parent. Returning false leaves the touch unclaimed by this layer.
        auto* sprite = dynamic_cast<DragDropSprite*>(object);
        if (sprite && sprite->parent() == ringNode(shownRing_) &&
            sprite->dropRect().containsPoint(sprite->parent()->worldToLocal(world)))
            return false;
    }
    touchStart_ = world;
    return true;
}

void PersonTianMingLayer::onTouchMoved(engine::Touch* touch) {
    // Follows the finger sideways by the change since the last event. The strip is not limited
    // here; the slide started on release brings it to one of its two resting positions.
    const float dx = touch->location().x - touch->previousLocation().x;
    swipe_->setPosition(swipe_->positionX() + dx, kSwipeY);
}

void PersonTianMingLayer::onTouchEnded(engine::Touch* touch) {
    // Measures the whole drag from where it began. A long pull to the right shows the role ring
    // and a long pull to the left the pet ring. For a shorter one the strip's own position
    // decides: at x 300 it goes to the role ring, at x 100 to the pet ring.
    const float d = touch->location().x - touchStart_.x;
    if (d > kSwipeDistance)
        showRing(1);
    else if (d < -kSwipeDistance)
        showRing(2);
    else
        showRing(swipe_->positionX() > 235.f ? 1 : 2);
}

void PersonTianMingLayer::showRing(int ring) {
    // Stops a slide still running, so that two moves do not pull the strip to different places.
    swipe_->stopAllActions();
    swipe_->runAction(engine::MoveAction::to(kShowRingSeconds, {ring == 1 ? kRingWidth : 0.f, kSwipeY}));
    // Changes at once, not when the half-second slide ends, so touches during the slide already
    // count for the new ring.
    shownRing_ = ring;
    if (engine::Node* left = childByTag(kLeftArrowTag))
        left->setVisible(ring == 2);
    if (engine::Node* right = childByTag(kRightArrowTag))
        right->setVisible(ring == 1);
}

// ---- The drag layer --------------------------------------------------------------------------

void PersonTianMingLayer::ViewMoveEvent(const engine::Point& point, int kind) {
    // The bag handles the movement first, because the arrows below depend on the page it ends on.
    bag_->viewMove(point, kind);
    const int page = bag_->currentPage();
    if (engine::Node* left = childByTag(kBagLeftArrowTag))
        left->setVisible(page > 0);
    if (engine::Node* right = childByTag(kBagRightArrowTag))
        right->setVisible(page < PersonRightPackLayer::kPages - 1);
}

void PersonTianMingLayer::SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    // The star wins over the box beneath it; both carry the same index in a ring. An index of
    // kRingIndexBase + 3 means entry 3 of the shown ring, and an index of 12 means entry 12 of the
    // bag.
    DragDropSprite* tapped = item ? item : slot;
    if (!tapped)
        return;
    const int index = tapped->index();
    const bool inRing = index > 999;
    const int entry = inRing ? index - kRingIndexBase : index;
    const TianMingObject* star = recordlists::at<TianMingObject>(
        inRing ? ringList(shownRing_) : screenkit::store()->TMRightArray, entry);
    // The smallest id that counts as a star differs: in a ring 1 means an open empty slot, so a
    // star starts at 2, while in the bag it starts at 1.
    if (!star || star->id < (inRing ? 2 : 1))
        return;
    const int popupTag = inRing ? kRingPopupTag : kBagPopupTag;
    // Replaces the popup on the same side only, so one bag popup and one ring popup can be open
    // together.
    removePopup(popupTag);
    BaseTipLayer* frame = BaseTipLayer::create(16, inRing ? kBaseTipRight : kBaseTipLeft, true);
    PersonTianMingInfoLayer* popup =
        PersonTianMingInfoLayer::create(inRing ? PersonTianMingInfoLayer::kFromRing : PersonTianMingInfoLayer::kFromBag,
                                        shownRing_, entry);
    if (!frame || !popup)
        return;
    frame->addSubLayer(popup);
    addChild(frame, kPopupZ, popupTag);
}

void PersonTianMingLayer::DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) {
    drag_->setChangeBoxs(DragViewLayer::kPutBack);
}

void PersonTianMingLayer::settleDrop(int decision) {
    // Only acts while the drag layer awaits a decision.
    drag_->setChangeBoxs(decision);
}

void PersonTianMingLayer::removePopup(int tag) {
    while (engine::Node* popup = childByTag(tag))
        popup->removeFromParent(true);
}

// ---- Replies ---------------------------------------------------------------------------------

void PersonTianMingLayer::onState(const game::GTianMing::Msg_200_0_& reply) {
    // After events 3, 4 and 5 the dragged picture is dropped, since the redraw below shows the
    // star where it now belongs. This comes before the bag and rings are rebuilt, while the
    // sprites of the drop are still there.
    const int event = reply.event2();
    if (event == 3 || event == 4 || event == 5)
        settleDrop(DragViewLayer::kRemove);
    // The bag builds its new sprites first and the drag layer is then given the resulting array;
    // in the other order it would keep working on the earlier sprites.
    bag_->loadScrollLayerData(1);
    drag_->replaceViewArray(bag_->itemArray());
    OpenCircle();
    // A reply without icons leaves both the icons and the pending purchase as they were.
    if (reply.icolist_size() > 0) {
        updateIcon();
        paidIconPending_ = false;
    }
    updatePoints();
    // The stars the popups showed may have moved: they close rather than act on another star.
    removePopup(kBagPopupTag);
    removePopup(kRingPopupTag);
}

// The replies of the draws, the sale and the moves share their first steps: a refused one only
// brings the buttons back and takes its popup away.
void PersonTianMingLayer::onRefusedDraw(const ResponseData& response) {
    // One handler serves several commands, told apart by this number. Within the switch, a body
    // that does not decode just skips its tip or drop decision; the popup and button steps at the
    // end still run.
    const int command = response.getEvent2();
    const bool refused = response.getState() == Replies::kRefusedState;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (!refused) {
        switch (command) {
        case 1: {
            game::GTianMing::Msg_200_1_ reply;
            if (!decode(response, reply, "game::GTianMing::Msg_200_1_"))
                break;
            if (reply.state() == 1) {
                scenes->showQuickTip(texts::format("PersonTianMingLayer_11", {reply.sliver()}));
            } else if (reply.state() == 2) {
                // Finds the star's design row by its id in column "a"; column "c" picks the colour
                // and "d" gives the name. The name is escaped because the tip is rich text, where
                // markup characters in it would be read as markup. An unknown id shows no tip.
                XDataDictionary* row = design::findRow(design::config()->tianmingArray, "a", reply.id());
                if (row)
                    scenes->showQuickTip(texts::format(
                        "PersonTianMingLayer_12",
                        {GameHelper::sharedGameHelper()->getItemColorStr(design::cellInt(row, "c")),
                         RichTextHelper::escapeText(design::cellText(row, "d"))}));
            }
            break;
        }
        case 2: {
            game::GTianMing::Msg_200_2_ reply;
            if (!decode(response, reply, "game::GTianMing::Msg_200_2_"))
                break;
            if (reply.state() == 1)
                scenes->showQuickTip(texts::get("PersonTianMingLayer_13"));
            else if (reply.state() == 2)
                scenes->showQuickTip(texts::get("PersonTianMingLayer_14"));
            break;
        }
        case 3: {
            game::GTianMing::Msg_200_3_ reply;
            if (decode(response, reply, "game::GTianMing::Msg_200_3_") && reply.state() == 1) {
                settleDrop(DragViewLayer::kPutBack);
                scenes->showQuickTip(texts::get("PersonTianMingLayer_15"));
            }
            break;
        }
        case 4:
        case 14: {
            game::GTianMing::Msg_200_4_ reply; // 200/14 has the same single field
            if (decode(response, reply, command == 4 ? "game::GTianMing::Msg_200_4_" : "game::GTianMing::Msg_200_14_") &&
                reply.state() == 1)
                settleDrop(DragViewLayer::kPutBack);
            break;
        }
        case 5:
        case 15: {
            game::GTianMing::Msg_200_5_ reply; // 200/15 has the same single field
            if (decode(response, reply, command == 5 ? "game::GTianMing::Msg_200_5_" : "game::GTianMing::Msg_200_15_") &&
                reply.state() == 1)
                settleDrop(DragViewLayer::kPutBack);
            break;
        }
        default:
            break;
        }
    }
    // Commands 4 and 14 belong to the bag popup, 5 and 15 to the ring popup. This stands outside
    // the refusal check, so the popup closes whatever the outcome.
    if (command == 4 || command == 14)
        removePopup(kBagPopupTag);
    if (command == 5 || command == 15)
        removePopup(kRingPopupTag);
    setButtonsEnabled(true);
}

void PersonTianMingLayer::onGather(const ResponseData& response) {
    if (response.getState() != Replies::kRefusedState) {
        game::GTianMing::Msg_200_7_ reply;
        if (decode(response, reply, "game::GTianMing::Msg_200_7_")) {
            if (reply.tianminglist_size() > 0) {
                std::string tip = texts::get("PersonTianMingLayer_16");
                bool first = true;
                // The list is bounded by what the server sent; each star is looked up once.
                for (const game::MTianMObj& star : reply.tianminglist()) {
                    // A star without a design row is left out, and the comma is added only before
                    // a later star that was found, so a skipped one leaves no stray separator. Two
                    // known stars give the opening text, the first name, a comma, the second name
                    // and a final "!".
                    XDataDictionary* row = design::findRow(design::config()->tianmingArray, "a", star.id());
                    if (!row)
                        continue;
                    if (!first)
                        tip += ",";
                    first = false;
                    tip += std::string("</c") +
                           GameHelper::sharedGameHelper()->getItemColorStr(design::cellInt(row, "c")) +
                           RichTextHelper::escapeText(design::cellText(row, "d")) + ">";
                }
                // When none of the stars had a row the flag is still true and no tip appears,
                // instead of an opening text with no names after it.
                if (!first) {
                    tip += "!";
                    SceneManager::sharedSceneManager()->showQuickTip(tip);
                }
            } else if (reply.getsliver() >= 1) {
                SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonTianMingLayer_17"));
            }
        }
    }
    // Reached after a refusal or an undecodable body too, so the buttons switched off by the press
    // come back in each case.
    setButtonsEnabled(true);
}

// The reply's content is not used: the level is read from the script global, which must already
// hold the new value when this runs.
void PersonTianMingLayer::onSeal(const ResponseData&) {
    updateSeal();
}

// Serves commands 13 and 16. Success closes the full-screen function layer, while the ring popup
// goes away whether the request was accepted or refused.
void PersonTianMingLayer::onDevoured(const ResponseData& response) {
    const bool refused = response.getState() == Replies::kRefusedState;
    if (!refused)
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
    removePopup(kRingPopupTag);
    if (refused)
        setButtonsEnabled(true);
}
