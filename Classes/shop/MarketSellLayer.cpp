/*
 * Runs the market's sell page, where a double tap in the bag fills the sell slot and a button
 * sends the offer to the server. Touches reach it through the drag view's delegate calls, and a
 * sprite's index tells a bag cell from the slot. The chosen record is held as a copy, and clearing
 * or replacing it goes through clearChoice, which keeps the copy, the picture and the slot's role
 * in step. Figures are polled from the two number fields while the page is on stage. After a send,
 * the button stays blocked until the reply handling releases it.
 */
#include "shop/MarketSellLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "shop/ShopRows.h"
#include "ui/BagGridPanel.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/RightDragBaseLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XNumberField.h"

#include "market.pb.h"

#include <cstdio>

namespace {

constexpr const char* kPriceKey = "MarketSellLayer.price";
constexpr const char* kSilverIcon = "ui/com/icon_yinliang.png";
constexpr const char* kYuanbaoIcon = "ui/com/icon_yuanbao.png";
constexpr const char* kChargeIcon = "ui/moneyicon/moneyicon_3.png";
constexpr int kToggleZ = 2;
constexpr int kTogglePriority = 28;
constexpr int kFieldPriority = 29;
constexpr int kSellPriority = 15;
constexpr int kPanelZ = -3;
constexpr int kDragZ = -2;
// The item shown for an id of neither kind or missing from its table.
constexpr int kUnknownPicture = 41001;

const engine::Point kSlotAt(-358.f, 140.f);
const engine::Point kQuantityAt(-118.f, 140.f);
constexpr float kQuantityBoxWidth = 180.f;
const engine::Point kTotalAt(-190.f, -30.f);
const engine::Rect kBagArea(0.f, -210.f, 470.f, 480.f);
// The captions "MarketSellLayer_1" to "_5": currency, total price, unit price, charge, five-percent line.
const float kCaptionY[] = {40.f, -30.f, -100.f, -170.f, -230.f};
constexpr float kCaptionX = -400.f;
constexpr float kIconX = -320.f;
constexpr float kFigureX = -295.f;

std::string figure(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

MarketSellLayer* MarketSellLayer::create() {
    return screenkit::create<MarketSellLayer>();
}

// The drag view is reference counted and may outlive this page, so its plain pointer back to the
// page is cleared here.
MarketSellLayer::~MarketSellLayer() {
    if (dragView_)
        dragView_->delegate = nullptr;
}

bool MarketSellLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // The list has to exist before layout, which adds the slot to it and hands it to the drag
    // view.
    dragSprites_.reset(engine::ObjectArray::create());
    layout();
    replies_.on(170, 4, this, &MarketSellLayer::onListed)
        .before([this] { listing_ = false; })
        .whenRefused("MarketSellLayer: the listing was refused");
    return true;
}

void MarketSellLayer::layout() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    slot_ = DragDropSprite::create("ui/pack/box_bg.png", kDragDropEmptySlot);
    if (slot_) {
        slot_->setIndex(kSlotIndex);
        slot_->setPosition(kSlotAt);
        addChild(slot_, 1);
        dragSprites_->add(slot_);
    }
    // The input box as wide as the field's touch area, inside the left panel.
    if (engine::Sprite* box = screenkit::sprite(this, "com_input_bg.png", kQuantityAt, 1))
        if (box->contentSize().width > kQuantityBoxWidth)
            box->setScaleX(kQuantityBoxWidth / box->contentSize().width);
    quantity_ = XNumberField::create(kFieldPriority, 25.f, 140);
    if (quantity_) {
        quantity_->setPosition(kQuantityAt);
        addChild(quantity_, 2, kQuantityTag);
    }

    // The bag grid comes from the character folder; without it the page still lists nothing.
    engine::Node* panel = WindowRegistry::shared().createPart(BagGridPanel::kPartName, nullptr, kBagMode);
    // One node has to be both types: the panel side supplies the container and items for dragging,
    // the grid side the records behind the cells.
    bagPanel_ = dynamic_cast<RightDragBaseLayer*>(panel);
    bagGrid_ = dynamic_cast<BagGridPanel*>(panel);
    if (bagPanel_ && bagGrid_) {
        addChild(bagPanel_, kPanelZ);
        dragView_.reset(
            DragViewLayer::create(this, dragSprites_.get(), bagPanel_->container(), bagPanel_->itemArray(), kBagArea));
    } else {
        engine::log("MarketSellLayer: no bag panel \"%s\"", BagGridPanel::kPartName);
        // If just one of the casts worked, the other pointer is dropped too, so the two are either
        // both set or both null.
        bagPanel_ = nullptr;
        bagGrid_ = nullptr;
        dragView_.reset(DragViewLayer::create(this, dragSprites_.get()));
    }
    if (dragView_) {
        dragView_->delegate = this;
        addChild(dragView_.get(), kDragZ);
    }

    screenkit::sprite(this, "com_left_bg.png", {-238.f, 0.f}, -1);
    screenkit::sprite(this, "com_title_bg_short.png", {-238.f, 240.f});
    helper->addTextSpriteBannerTitle(this, "请,双,击,要,出,售,的,物,品", {-238.f, 240.f}, 1.f, -1, 1);
    for (int i = 0; i < 5; ++i) {
        const std::string key = "MarketSellLayer_" + std::to_string(i + 1);
        helper->addBMLabel(this, texts::get(key.c_str()), {kCaptionX, kCaptionY[i]}, 0.9f);
    }

    addCurrencyToggle(kSilverItem, kSilverMenu, "MarketSellLayer_7", {-300.f, kCaptionY[0]});
    addCurrencyToggle(kYuanbaoItem, kYuanbaoMenu, "MarketSellLayer_8", {-150.f, kCaptionY[0]});

    screenkit::sprite(this, "com_input_bg2.png", kTotalAt, 1);
    total_ = XNumberField::create(kFieldPriority, 25.f, 280);
    if (total_) {
        total_->setMaxNum(kTotalMaximum);
        total_->setPosition(kTotalAt);
        addChild(total_, 2, kTotalTag);
    }
    screenkit::picture(this, kChargeIcon, {kIconX, kCaptionY[3]}, 1);
    const screenkit::LabelStyle figureStyle{25.f, {255, 255, 255}, screenkit::kLeft};
    // The labels start at "0" and get their tags here. setFigure later finds them by tag alone, so
    // a label without its tag would never change.
    for (auto [tag, y] : {std::pair{kUnitPriceTag, kCaptionY[2]}, std::pair{kChargeTag, kCaptionY[3]},
                          std::pair{kFivePercentTag, kCaptionY[4]}})
        if (engine::SystemFontLabel* shown = screenkit::label(this, "0", {kFigureX, y}, figureStyle, 1))
            shown->setTag(tag);
    // Has to follow the toggles, which it looks up by tag. It also creates the three currency
    // icons, which don't exist before this call.
    setCurrency(false);

    screenkit::textButton(
        this, texts::get("MarketSellLayer_6"), {-90.f, -220.f}, kSellTag,
        [this](engine::MenuItem* sender) { menuCallBack(sender); }, kSellPriority);
}

// Builds one currency choice as a toggle inside a menu of its own. The picture order matters:
// index 0 is the empty circle and index 1 the selected one, as setCurrency expects.
void MarketSellLayer::addCurrencyToggle(int item, int menu, const char* textKey, const engine::Point& at) {
    auto* off = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_n.png"));
    auto* on = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_s.png"));
    engine::ToggleMenuItem* toggle =
        engine::ToggleMenuItem::create({off, on}, [this](engine::MenuItem* sender) { menuCallBack(sender); });
    if (!toggle)
        return;
    // The item's tag is what menuCallBack switches on, while the menu's tag below lets
    // currencyToggle find the holder first.
    toggle->setTag(item);
    toggle->setPosition(at);
    engine::Menu* holder = engine::Menu::create({toggle});
    holder->setTouchPriority(kTogglePriority);
    holder->setPosition(engine::Point());
    addChild(holder, kToggleZ, menu);
    screenkit::label(this, texts::get(textKey), at + engine::Point(30.f, 0.f),
                     {25.f, {255, 255, 255}, screenkit::kLeft}, kToggleZ);
}

// Looks up the menu among the page's children, then the toggle inside it. The result is null if
// either is missing, for instance when the toggle couldn't be created.
engine::ToggleMenuItem* MarketSellLayer::currencyToggle(bool yuanbao) const {
    engine::Node* menu = childByTag(yuanbao ? kYuanbaoMenu : kSilverMenu);
    return menu ? dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(yuanbao ? kYuanbaoItem : kSilverItem))
                : nullptr;
}

void MarketSellLayer::setIcon(int tag, const engine::Point& at) {
    // The old icon goes first, so that the tag never names two children and the picture for the
    // other currency doesn't stay underneath.
    removeChildByTag(tag);
    if (engine::Sprite* icon = screenkit::picture(this, payInYuanbao_ ? kYuanbaoIcon : kSilverIcon, at, 1))
        icon->setTag(tag);
}

// Makes the two separate toggles act as one choice. Both indexes are written on each call, so
// whichever was tapped, one ends up selected and the other not.
void MarketSellLayer::setCurrency(bool yuanbao) {
    // Set before the icons are rebuilt, because setIcon reads this flag to pick the picture.
    payInYuanbao_ = yuanbao;
    if (engine::ToggleMenuItem* silver = currencyToggle(false))
        silver->setSelectedIndex(yuanbao ? 0 : 1);
    if (engine::ToggleMenuItem* gold = currencyToggle(true))
        gold->setSelectedIndex(yuanbao ? 1 : 0);
    // Total, unit price and five-percent line follow the currency. The charge keeps the fixed icon
    // that layout gave it.
    setIcon(kTotalIconTag, {kIconX, kCaptionY[1]});
    setIcon(kUnitIconTag, {kIconX, kCaptionY[2]});
    setIcon(kFivePercentIconTag, {kIconX, kCaptionY[4]});
}

void MarketSellLayer::setFigure(int tag, const std::string& text) {
    if (auto* shown = dynamic_cast<engine::SystemFontLabel*>(childByTag(tag)))
        shown->setString(text);
}

void MarketSellLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The fields are read five times a second instead of reporting each change. The timer runs
    // only between onEnter and onExit.
    schedule(
        kPriceKey, [this](float) { updatePrice(); }, kPriceInterval);
}

void MarketSellLayer::onExit() {
    unschedule(kPriceKey);
    replies_.exit();
    engine::Layer::onExit();
}

void MarketSellLayer::updatePrice() {
    const int quantity = quantity_ ? quantity_->getNumber() : 0;
    const int total = total_ ? total_->getNumber() : 0;
    // Besides guarding the division below, this leaves the labels as they are while a number is
    // missing. They return to "0" through resetLeftData.
    if (quantity <= 0 || total <= 0)
        return;
    const double price = double(total);
    // A total of 1234 for 5 pieces shows a unit price of "246.80" and a charge of "24" in silver
    // or "24680" in yuanbao.
    setFigure(kUnitPriceTag, figure("%.2f", price / double(quantity)));
    // Silver pays a fiftieth of the total, whole silver only; yuanbao twenty times the total.
    setFigure(kChargeTag, figure("%.0f", payInYuanbao_ ? price * 20.0 : double(total / 50)));
    // Below 20 the line is held at zero, since rounding would otherwise turn 19 * 0.05 = 0.95 into
    // "1". At 20 it shows "1", and 1234 gives 61.7, shown as "62".
    setFigure(kFivePercentTag, figure("%.0f", total >= 20 ? price * 0.05 : 0.0));
}

// Empties the slot only, leaving currency, fields and figures to resetLeftData. The picture has to
// leave the drag list as well as the page, or the list would still name a sprite that is no longer
// shown.
void MarketSellLayer::clearChoice() {
    if (engine::Node* picture = childByTag(kChosenPictureTag)) {
        dragSprites_->remove(picture);
        picture->removeFromParent(true);
    }
    chosenItem_.reset();
    if (slot_)
        slot_->setRole(kDragDropEmptySlot);
}

void MarketSellLayer::resetLeftData() {
    clearChoice();
    setCurrency(false);
    if (quantity_)
        quantity_->setString("");
    if (total_)
        total_->setString("");
    for (int tag : {kUnitPriceTag, kChargeTag, kFivePercentTag})
        setFigure(tag, "0");
}

void MarketSellLayer::choose(int cell) {
    // Runs before the checks, so double-tapping an empty cell or a bound item also takes the
    // earlier choice off the slot.
    clearChoice();
    const BagObject* record = bagGrid_ ? bagGrid_->displayedRecord(cell) : nullptr;
    if (!record || record->sysId == 0)
        return;
    if (record->bind == 1) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketSellLayer_11"));
        return;
    }
    // A copy keeps the choice independent of the grid's own records, which are reloaded after a
    // successful listing.
    chosenItem_.reset(record->copy());
    int quality = 1;
    const XDataDictionary* row = shoprows::goodRow(record->sysId, &quality);
    const std::string picture =
        row ? shoprows::picturePath(row) : "ui/item/" + std::to_string(kUnknownPicture) + ".png";
    // Whatever goodRow left in the variable, an unknown item is drawn with quality 1.
    if (!row)
        quality = 1;
    if (DragDropSprite* shown = DragDropSprite::create(picture.c_str(), kDragDropItem)) {
        // Sharing the slot's index puts the picture on the slot side of the index tests in the
        // touch handlers, so tapping either means the chosen item.
        shown->setIndex(kSlotIndex);
        shown->setBagColor(quality);
        shown->setPosition(kSlotAt);
        addChild(shown, 2, kChosenPictureTag);
        dragSprites_->add(shown);
    }
    if (slot_)
        slot_->setRole(kDragDropSlot);
    // Offers the whole stack as the starting quantity, which the player can still edit.
    if (quantity_)
        quantity_->setString(std::to_string(record->num));
}

void MarketSellLayer::menuCallBack(engine::MenuItem* sender, unsigned) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kSilverItem:
        setCurrency(false);
        break;
    case kYuanbaoItem:
        setCurrency(true);
        break;
    case kSellTag: {
        // Without an item, or with a request still open, the press is ignored without a tip.
        if (!chosenItem_ || listing_)
            return;
        const int total = total_ ? total_->getNumber() : 0;
        const int quantity = quantity_ ? quantity_->getNumber() : 0;
        // The total is checked first, so with both fields empty only the tip about the total
        // appears.
        if (total <= 0) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketSellLayer_9"));
            return;
        }
        if (quantity <= 0) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketSellLayer_10"));
            return;
        }
        // The quantity may exceed the grid's count: the server decides.
        game::GMarket::Msg_170_4 request;
        // The request names the item by its bag position, taken from the copy made when it was
        // chosen.
        request.set_girdindex(chosenItem_->gridIndex);
        request.set_sellnum(quantity);
        request.set_moneytype(payInYuanbao_ ? kYuanbao : kSilver);
        request.set_cost(total);
        SocketHelper::sharedSocketHelper()->sendMessage(170, 4, request, Loading::Quick);
        listing_ = true;
        break;
    }
    default:
        break;
    }
}

// A refusal changes nothing on the page, so item, quantity and price stay for another try. Only
// response 1 reloads the grid and clears the left side.
void MarketSellLayer::onListed(const game::GMarket::Msg_170_4_& reply) {
    if (reply.response() != 1) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketSellLayer_13"));
        return;
    }
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("MarketSellLayer_12"));
    if (bagGrid_)
        bagGrid_->loadScrollLayerData(1);
    resetLeftData();
}

void MarketSellLayer::ViewMoveEvent(const engine::Point& point, int kind) {
    // Passes on the three listed kinds and drops the rest, as well as everything when there is no
    // bag panel.
    if (bagPanel_ && (kind == 0 || kind == 1 || kind == -1))
        bagPanel_->viewMove(point, kind);
}

void MarketSellLayer::SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    // The picture wins over the slot beneath it, and an empty cell falls back to its slot.
    DragDropSprite* touched = item ? item : slot;
    if (!touched)
        return;
    BagObject* record = nullptr;
    if (touched->index() >= kSlotIndex)
        record = chosenItem_.get();
    else if (bagGrid_)
        record = bagGrid_->displayedRecord(touched->index());
    // The tip's page keeps a copy of the record.
    SceneManager::sharedSceneManager()->showItemInfo(16, kBaseTipLeft, record, this);
}

void MarketSellLayer::DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    DragDropSprite* touched = item ? item : slot;
    if (!touched)
        return;
    // Indexes below 1000 are bag cells, so 12 chooses cell 12, while 1000 means the sell slot.
    // Double-tapping an empty slot does nothing, so numbers already typed survive.
    if (touched->index() < kSlotIndex)
        choose(touched->index());
    else if (chosenItem_)
        resetLeftData();
}

// Dragging never chooses or lists an item. Whatever the sprites involved, the release is answered
// with kPutBack, and choosing is left to the double tap.
void MarketSellLayer::DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) {
    if (dragView_)
        dragView_->setChangeBoxs(DragViewLayer::kPutBack);
}
