/*
 * Lets the player pick an appearance from a horizontal strip and turns the choice into one of two
 * requests. The selection is an index into the filtered list, not into the design table, so row
 * lookups go through that list. Touching a cell redraws the picture, name, price, bonus and button
 * for the new row. The change button first asks a question, and its yes comes back into the same
 * callback under a second tag, where the bag decides between using an item and paying. Both
 * replies end in one handler that closes the popup.
 */
#include "character/PetInforChangeLayer.h"

#include "bag.pb.h"
#include "character/MountSupport.h"
#include "character/PetInforLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "pet.pb.h"
#include "records/BagObject.h"
#include "records/PetObject.h"
#include "records/RecordLists.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

namespace {

constexpr int kPanelPriority = 15;
constexpr const char* kSheet = "pet_change";

// Appearance and item rows share the id in "a"; the item row leads on to the icon and the bonus.
XDataDictionary* itemRowOf(XDataDictionary* row) {
    return design::findRow(design::config()->itemArray, "a", design::cellInt(row, "a"));
}

} // namespace

bool PetInforChangeLayer::init() {
    if (!engine::Layer::init())
        return false;
    const XDataArray* models = design::config()->petModelArray;
    // Table positions are stored, not rows. If "k" reads 0, 168, 0, 300, the list is 1 and 3, and
    // selecting cell 1 means table row 3. A missing table leaves the list empty.
    for (int i = 0; models && i < models->count(); ++i)
        if (design::cellInt(design::rowAt(models, i), "k") > 0)
            listed_.push_back(i);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    screenkit::sprite(this, "pet_bianshenbg.png", {0.f, 50.f});
    screenkit::sprite(this, "com_line_short.png", {0.f, -180.f});
    XDataDictionary* first = selectedRow();
    mount::figure(this, "pet_info_model_" + design::cellText(first, "b") + ".png", {0.f, 130.f}, 1, kPictureTag);
    helper->addBMLabel(this, design::cellText(first, "c").c_str(), {-90.f, 220.f}, 0.8f, kNameTag);
    // These figures stand until showBonus finds a bonus row for the selected appearance.
    const int defaults[3] = {200, 300, 1000};
    for (int i = 0; i < 3; ++i) {
        const float y = 40.f - 30.f * i;
        const std::string key = "PetInforChangeLayer_" + std::to_string(3 + i);
        helper->addBMLabel(this, texts::get(key.c_str()), {80.f, y}, 0.8f);
        if (auto* value = screenkit::label(this, "+" + std::to_string(defaults[i]), {150.f, y}))
            value->setTag(kBonusTag + i);
    }
    screenkit::picture(this, "ui/com/icon_yuanbao.png", {-150.f, -220.f});
    if (auto* price = screenkit::label(this, std::to_string(kFirstPrice), {-110.f, -220.f}))
        price->setTag(kPriceTag);
    change_ = screenkit::textButton(
        this, texts::get("PetInforChangeLayer_1"), {yinni ? 140.f : 120.f, -220.f}, kChangeTag,
        [this](engine::MenuItem*) { menuCallBack(kChangeTag); }, kPanelPriority);
    screenkit::label(this, texts::get("PetInforChangeLayer_2"), {yinni ? 10.f : 0.f, -220.f});
    // Both calls need the nodes made above: the bonus labels are found by tag, and updateButton
    // does nothing while change_ is null.
    showBonus(first);
    updateButton(first);
    // A width of 420 shows four cells of 105, and the x of -210 centres the strip on the popup.
    table_ = engine::TableView::create(this, engine::Size(420.f, 100.f));
    table_->setDirection(engine::ScrollDirection::Horizontal);
    table_->setTouchPriority(kPanelPriority);
    table_->setDelegate(this);
    table_->setPosition(-210.f, -140.f);
    addChild(table_, 2);
    // The list must be filled and the delegate set before this, as the table draws its cells from
    // them.
    table_->reloadData();
    replies_.on(110, 8, this, &PetInforChangeLayer::onChanged).whenRefused("PetInforChangeLayer: the change was refused");
    replies_.on(80, 8, this, &PetInforChangeLayer::onChanged).whenRefused("PetInforChangeLayer: the change was refused");
    return true;
}

void PetInforChangeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetInforChangeLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Gives null for an empty list or an index out of range; menuCallBack, updateButton and
// confirmationText check for that.
XDataDictionary* PetInforChangeLayer::selectedRow() const {
    if (selected_ < 0 || selected_ >= int(listed_.size()))
        return nullptr;
    return design::rowAt(design::config()->petModelArray, listed_[selected_]);
}

void PetInforChangeLayer::showBonus(XDataDictionary* row) {
    // The bonus is two lookups away: the appearance's item row, then the bufferArray row whose "a"
    // equals the item's "f". If either is missing, the labels keep the figures they had.
    XDataDictionary* item = itemRowOf(row);
    XDataDictionary* bonus =
        item ? design::findRow(design::config()->bufferArray, "a", design::cellInt(item, "f")) : nullptr;
    if (!bonus)
        return;
    const char* columns[3] = {"f", "h", "j"};
    for (int i = 0; i < 3; ++i)
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kBonusTag + i)))
            label->setString("+" + std::to_string(design::cellInt(bonus, columns[i])));
}

void PetInforChangeLayer::updateButton(XDataDictionary* row) {
    if (!change_ || !row)
        return;
    const bool hasColumn = row->valueForKey("l") != nullptr;
    // The button is off in one case: the "l" column exists, holds 0, and the bag has no such item.
    // With "l" at 0 and one item in the bag it is on. A null row leaves the button as it was.
    const bool enabled = !hasColumn || design::cellInt(row, "l") != 0 ||
                         GameHelper::sharedGameHelper()->getItemNum(design::cellInt(row, "a")) > 0;
    change_->setEnabled(enabled);
}

engine::Size PetInforChangeLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(105.f, 100.f);
}

unsigned PetInforChangeLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(listed_.size());
}

engine::TableCell* PetInforChangeLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still carries the box, icon and frame of its former index, so it is emptied
    // before being filled again.
    cell->removeAllChildren(true);
    if (engine::Sprite* box = engine::Sprite::createFromFile("ui/com/box_bg.png")) {
        box->setPosition(52.f, 50.f);
        cell->addChild(box);
    }
    XDataDictionary* row =
        index < listed_.size() ? design::rowAt(design::config()->petModelArray, listed_[index]) : nullptr;
    if (XDataDictionary* item = itemRowOf(row))
        if (engine::Sprite* icon = engine::Sprite::createFromFile("ui/item/" + design::cellText(item, "b") + ".png")) {
            icon->setPosition(52.f, 50.f);
            icon->setScale(0.9f);
            cell->addChild(icon, 1);
        }
    if (engine::Sprite* frame = screenkit::sprite(cell, "item_selected.png", {52.f, 50.f}, 2)) {
        frame->setTag(kSelectionTag);
        // Each cell gets a frame but shows it just for the selected index, so moving the selection
        // needs a reload of the strip.
        frame->setVisible(int(index) == selected_);
    }
    return cell;
}

void PetInforChangeLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    if (!cell || cell->index() >= listed_.size())
        return;
    // Set before anything is redrawn, because selectedRow and the cells made by the reload below
    // both read it.
    selected_ = int(cell->index());
    XDataDictionary* row = selectedRow();
    mount::replaceFigure(this, kPictureTag, "pet_info_model_" + design::cellText(row, "b") + ".png");
    if (auto* price = dynamic_cast<engine::SystemFontLabel*>(childByTag(kPriceTag)))
        price->setString(std::to_string(design::cellInt(row, "k")));
    showBonus(row);
    updateButton(row);
    // The name label is replaced, not rewritten. Removing the old one first leaves a single node
    // under kNameTag.
    if (engine::Node* name = childByTag(kNameTag))
        name->removeFromParent(true);
    GameHelper::sharedGameHelper()->addBMLabel(this, design::cellText(row, "c").c_str(), {-90.f, 220.f}, 0.8f,
                                               kNameTag);
    if (table_) {
        // The scroll offset is saved and put back around the reload, so the strip stays where the
        // player had moved it.
        const engine::Point offset = table_->contentOffset();
        table_->reloadData();
        table_->setContentOffset(offset);
    }
}

std::string PetInforChangeLayer::confirmationText() const {
    XDataDictionary* row = selectedRow();
    const PetObject* pet = screenkit::store()->mainPetObject;
    if (!row || !pet)
        return "";
    const bool owned = GameHelper::sharedGameHelper()->getItemNum(design::cellInt(row, "a")) > 0;
    // The free models are tested first, so a pet on model 20901 gets text 6 or the price text even
    // if the selected row has the same model. Other pets get 7 or 8 for the model they already
    // wear, and 9 or 10 for a different one; the lower number of each pair is for an owned item.
    if (pet->model == kFreeModels[0] || pet->model == kFreeModels[1])
        return owned ? std::string(texts::get("PetInforChangeLayer_6")) : texts::format("appDefine_1", {kFirstPrice});
    if (pet->model == design::cellInt(row, "b"))
        return texts::get(owned ? "PetInforChangeLayer_7" : "PetInforChangeLayer_8");
    return texts::get(owned ? "PetInforChangeLayer_9" : "PetInforChangeLayer_10");
}

void PetInforChangeLayer::menuCallBack(int tag) {
    XDataDictionary* row = selectedRow();
    if (!row)
        return;
    if (tag == kChangeTag) {
        // Nothing is sent yet. The dialog's yes calls this method again with kConfirmTag, and the
        // row is then looked up afresh.
        if (YesNoDialog* dialog =
                YesNoDialog::createYesNoDialog(confirmationText(), this, [](engine::Node* target, engine::Node*) {
                    if (auto* popup = dynamic_cast<PetInforChangeLayer*>(target))
                        popup->menuCallBack(kConfirmTag);
                })) {
            dialog->setTag(kConfirmTag);
            dialog->show();
        }
        return;
    }
    if (tag != kConfirmTag)
        return;
    const int itemId = design::cellInt(row, "a");
    // Ownership is checked again after the yes, so the bag at that moment decides the request, not
    // the wording of the question.
    if (GameHelper::sharedGameHelper()->getItemNum(itemId) > 0) {
        // The first stack of the item as the bag holds it now.
        const XDataArray* bag = screenkit::store()->bagDataArray;
        const BagObject* entry = nullptr;
        for (int i = 0; bag && i < bag->count() && !entry; ++i)
            if (const BagObject* cell = recordlists::at<BagObject>(bag, i); cell && cell->sysId == itemId)
                entry = cell;
        // The request names a bag cell, so without a valid index nothing is sent. Returning here
        // also keeps an owned item from falling through to the paid request.
        if (!entry || entry->gridIndex < 0) {
            engine::log("PetInforChangeLayer: no bag cell holds appearance item %d", itemId);
            return;
        }
        game::GBag::Msg_80_8 request;
        request.set_gridindex(entry->gridIndex);
        request.set_num(1);
        SocketHelper::sharedSocketHelper()->sendMessage(80, 8, request, Loading::Quick);
        return;
    }
    if (pending_) {
        engine::log("PetInforChangeLayer: a paid change is outstanding, not sent again");
        return;
    }
    // Set before sending, so a second yes while the first paid request is open stops at the check
    // above. onChanged clears it. The item request does not use this flag.
    pending_ = true;
    game::GPet::Msg_110_8 request;
    request.set_modelid(design::cellInt(row, "b"));
    SocketHelper::sharedSocketHelper()->sendMessage(110, 8, request, Loading::Quick);
}

void PetInforChangeLayer::onChanged(const ResponseData&) {
    pending_ = false;
    PetInforLayer* page = nullptr;
    // Climbs from the popup to the nearest pet page. This has to happen while the popup is still
    // attached, since the parent chain is the sole route to the page.
    for (engine::Node* up = parent(); up && !page; up = up->parent())
        page = dynamic_cast<PetInforLayer*>(up);
    if (page)
        page->updateValues();
    SceneManager::sharedSceneManager()->changePetModel();
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* frame = dynamic_cast<BaseTipLayer*>(up)) {
            // Removing the frame takes this popup with it and may destroy both, so it is the last
            // step, and the break keeps the loop from reading the parent of a removed node.
            frame->removeFromParent(true);
            break;
        }
}
