/*
 * Gives the forging pages their common frame: a candidate list on a panel, a drag layer over it,
 * and helpers for slots, buttons, tips, effects and gold offers. initPage builds the parts in a
 * fixed order and calls the page's own loadItemData on the way. The drag layer reports events back
 * through its delegate and shares touch_, so a slot or icon must be in that list to take part.
 * Reply handling is switched on in onEnter and off in onExit.
 */
#include "character/ForgingPage.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

#include <limits>

namespace {

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

} // namespace

// drag_ is a counted reference, so the layer may outlive the page; clearing the delegate keeps it
// from calling a destroyed object.
ForgingPage::~ForgingPage() {
    if (drag_)
        drag_->delegate = nullptr;
    recordlists::clear(candidates_.get());
}

// Returns false as soon as a needed part can't be made, and the caller must then give up its own
// init. A null atlas means the page has no picture set to load or release.
bool ForgingPage::initPage(const char* atlas, int dragZ) {
    if (!engine::Layer::init())
        return false;
    atlas_ = atlas ? atlas : "";
    if (!atlas_.empty())
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(atlas_.c_str());
    candidates_ = std::make_unique<XDataArray>();
    touch_.reset(engine::ObjectArray::create());
    pack::addSprite(this, "com_left_bg.png", -238.f, 0.f, -1);
    pack::addSprite(this, "lianlu.png", -238.f, 0.f, -1);
    // Virtual, so it runs the derived page's version. That version has to cope with panel_ still
    // being null and may rely on candidates_ and touch_.
    loadItemData();
    panel_ = ForgingRightEquipLayer::create(candidates_.get());
    if (!panel_)
        return false;
    addChild(panel_, 0);
    // Takes the panel's container and item array, so the panel must already exist.
    drag_.reset(DragViewLayer::create(this, touch_.get(), panel_->container(), panel_->itemArray(),
                                      engine::Rect(0.f, -270.f, 470.f, 550.f)));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), dragZ);
    return true;
}

void ForgingPage::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

// Undoes onEnter in reverse order, with the base class last.
void ForgingPage::onExit() {
    replies_.exit();
    if (!atlas_.empty())
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(atlas_.c_str());
    engine::Layer::onExit();
}

BagObject* ForgingPage::candidate(int cell) const {
    return recordlists::at<BagObject>(candidates_.get(), cell);
}

// Passes on only the kinds -1, 0 and 1; other values never reach the panel.
void ForgingPage::ViewMoveEvent(const engine::Point& point, int kind) {
    if (panel_ && (kind == 0 || kind == 1 || kind == -1))
        panel_->viewMove(point, kind);
}

// Answers each drop with kPutBack, so dragging alone changes nothing on a page that does not
// override this.
void ForgingPage::DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) {
    drag_->setChangeBoxs(DragViewLayer::kPutBack);
}

// Creates a box, adds it to the page and registers it in touch_. Returns null, with nothing added,
// if the box can't be created.
DragDropSprite* ForgingPage::addSlot(int index, const engine::Point& at, tXDragDropState role, int tag) {
    DragDropSprite* box = DragDropSprite::create("ui/com/box_bg.png", role);
    if (!box)
        return nullptr;
    box->setIndex(index);
    box->setPosition(at);
    addChild(box, 1, tag);
    touch_->add(box);
    return box;
}

// Shows an item known only by its id, using a temporary record with a count of 1. On null the
// background is untouched, because it is hidden only once the icon exists.
DragDropSprite* ForgingPage::showOnSlot(int sysId, const engine::Point& at, int tag, engine::Node* background) {
    const pack::Look look = pack::lookOf(sysId, ForgingRightEquipLayer::kUnknownIcon);
    if (!look.found)
        return nullptr;
    BagObject shown;
    shown.sysId = sysId;
    shown.num = 1;
    DragDropSprite* icon = pack::itemSprite(shown, look, false);
    if (!icon)
        return nullptr;
    if (background)
        background->setVisible(false);
    // The index follows the tag's distance from kSlotIconTag, so a tag two above it gives
    // kMainSlot + 2 and several slots can be told apart in the touch events.
    icon->setIndex(tag == kSlotIconTag ? kMainSlot : kMainSlot + (tag - kSlotIconTag));
    icon->setPosition(at);
    addChild(icon, 2, tag);
    touch_->add(icon);
    return icon;
}

// Takes the icon off and shows the background again; with no icon present only the background
// changes.
void ForgingPage::clearSlot(int tag, engine::Node* background) {
    if (engine::Node* icon = childByTag(tag)) {
        // Comes before the removal from the page, while the icon pointer is certain to be valid,
        // and leaves no entry for a removed icon.
        touch_->removeAll(icon);
        icon->removeFromParent(true);
    }
    if (background)
        background->setVisible(true);
}

// Builds a picture button in a menu of its own, so each button can have its own touch priority.
// Returns null if the picture is missing.
engine::MenuItem* ForgingPage::imageButton(const char* picture, const engine::Point& at, int tag, int priority,
                                           std::function<void(engine::MenuItem*)> onTap) {
    // Looks in the loaded atlases first and then for a file. It is called once per button state,
    // since a node can have only one parent.
    auto face = [picture]() -> engine::Node* {
        return engine::FrameAtlas::shared().frameNamed(picture) ? engine::Sprite::createFromFrameName(picture)
                                                                : engine::Sprite::createFromFile(picture);
    };
    engine::Node* normal = face();
    if (!normal) {
        engine::log("ForgingPage: no picture %s for button %d", picture, tag);
        return nullptr;
    }
    engine::MenuItem* item = engine::SpriteMenuItem::create(normal, face(), nullptr, std::move(onTap));
    if (!item)
        return nullptr;
    item->setTag(tag);
    item->setPosition(at);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(priority);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1);
    return item;
}

// The list holds copies, so the live record is looked up by unitId for the tip. If it is gone, the
// cell is still marked but no tip opens.
void ForgingPage::tipOfCell(int cell) {
    const BagObject* copy = candidate(cell);
    if (!copy || copy->sysId == 0)
        return;
    panel_->setSelectedSpPosition(cell);
    if (BagObject* live = forge::findByUnitId(copy->unitId))
        scenes()->showItemInfo(kTipPriority, 1, live, this);
}

// Prefers the live record and falls back to a tip by item id, for example when the last of a stack
// was used up.
void ForgingPage::tipOfRecord(std::int64_t unitId, int orFallbackId) {
    if (BagObject* live = forge::findByUnitId(unitId))
        scenes()->showItemInfo(kTipPriority, 2, live, this);
    else if (orFallbackId > 0)
        scenes()->showItemInfoFromId(kTipPriority, 2, orFallbackId, this);
}

// Replaces whatever holds the tag, so a repeated call updates the cell instead of stacking
// sprites. The sprite is not put in touch_ and therefore takes no part in dragging.
DragDropSprite* ForgingPage::materialSprite(int icon, int have, int need, int quality, const engine::Point& at,
                                            int tag) {
    if (engine::Node* old = childByTag(tag))
        old->removeFromParent(true);
    const std::string picture = icon > 0 ? pack::itemPicture(icon) : std::string("ui/com/box_bg.png");
    DragDropSprite* sprite = DragDropSprite::create(picture.c_str(), kDragDropItem, have, need);
    if (!sprite)
        return nullptr;
    if (quality > 0)
        sprite->setBagColor(quality);
    sprite->setPosition(at);
    addChild(sprite, 2, tag);
    return sprite;
}

// Returns true only if the dialog was shown; buy runs later, from the answer. With a price of 30
// and 4 missing the total is 120, which travels as the dialog's tag.
bool ForgingPage::offerGoldPurchase(int itemId, int missing, std::function<void()> buy) {
    const int price = forge::goldPrice(itemId);
    if (price < 0) {
        engine::log("ForgingPage: item %d has no price, no gold offer", itemId);
        return false;
    }
    // A price and a shortfall of the design data whose product fits no dialog: no offer.
    const long long product = static_cast<long long>(price) * missing;
    if (product > std::numeric_limits<int>::max()) {
        engine::log("ForgingPage: %d of item %d at %d cost more than can be paid, no gold offer", missing, itemId,
                    price);
        return false;
    }
    const int total = static_cast<int>(product);
    const std::string text =
        texts::format("UseGoldBuyItem_1", {GameHelper::sharedGameHelper()->getItemNameById(itemId), missing, total});
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
        text, this, [buy](engine::Node* target, engine::Node* sender) {
            if (auto* page = dynamic_cast<ForgingPage*>(target))
                page->answerGoldOffer(sender ? sender->tag() : 0, buy);
        });
    if (!dialog)
        return false;
    dialog->setTag(total);
    dialog->show();
    return true;
}

// Decides by the tag of the answered dialog. 0 leads to the recharge page, a total above the gold
// owned opens a second question, and otherwise buy runs. The gold is read at the time of the
// answer, not of the offer.
void ForgingPage::answerGoldOffer(int total, const std::function<void()>& buy) {
    if (total == 0) {
        scenes()->closeFullScreenLayer();
        scenes()->gotoFunctionLayer(kRechargeButton, kRechargeFunction);
        return;
    }
    if (total > screenkit::role()->yuanBao) {
        YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
            texts::get("UseGoldBuyItem_2"), this, [buy](engine::Node* target, engine::Node* sender) {
                if (auto* page = dynamic_cast<ForgingPage*>(target))
                    page->answerGoldOffer(sender ? sender->tag() : 0, buy);
            });
        if (dialog) {
            // Makes the answer to this second dialog come back as total 0, which takes the
            // recharge branch above.
            dialog->setTag(0);
            dialog->show();
        }
        return;
    }
    if (buy)
        buy();
}

void ForgingPage::playEffect(int kind, const char* prefix, int first, int last, const engine::Point& at,
                             const std::string& text, const engine::Point& textAt) {
    scenes()->ShowAnimate(kind, prefix, first, last, this, at, 5, text.c_str(), textAt);
}

// Removes a flash that is still playing, so quick repeats restart it under the one tag.
void ForgingPage::playForgingFlash() {
    if (engine::Node* old = childByTag(kFlashTag))
        old->removeFromParent(true);
    GameHelper::sharedGameHelper()->playAnimationOnce(this, "forging_effect_", 2.f, {-238.f, 0.f}, 5, kFlashTag);
}

// Gives null when the current function layer is absent or of another type, so callers must test
// the result.
FunctionLayer* ForgingPage::functionBar() {
    return dynamic_cast<FunctionLayer*>(scenes()->getFuncLayer());
}
