/*
 * Runs the page that makes an item from a scroll in the bag, paid either with materials at a
 * silver price or with gold. loadItemData fills the candidate list, a double tap puts a candidate
 * on the slot through updateLeftView, and ButtonSelector receives the toggles, the make button and
 * the dialog's confirmation as tags. A making leaves through send and comes back in onMade, which
 * reloads the list and redraws the slot. selectedIndex_ is a position in that list, with -1 for an
 * empty slot.
 */
#include "character/ForgingMakeLayer.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "forge.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"
#include "world/TutorialLayer.h"

#include <cstdlib>

namespace {

const engine::Point kSlot(-238.f, 140.f);
const engine::Point kButton(-380.f, -220.f);
constexpr int kTogglePriority = 28;
constexpr int kHandZ = 1000;

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

// Cells stand 110 apart on one row: k = 0 gives x = -400 and k = 3 gives -400 + 330 = -70. The
// buttons, the locks and the material sprites all take their place from here, so they stay
// aligned.
engine::Point cellAt(int k) {
    return {-400.f + 110.f * static_cast<float>(k), -50.f};
}

XDataDictionary* makeRow(int scrollId) {
    return design::findRow(design::config()->makeItemArray, "a", scrollId);
}

} // namespace

namespace forge {

// Reads all numbers into one flat list and pairs them afterwards, so "_" and "," count alike as
// separators. "101_2,102_5" becomes 101, 2, 102, 5 and then (101, 2), (102, 5). An empty cell
// gives no pairs.
std::vector<std::pair<int, int>> makingMaterials(const std::string& cell) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // The bound includes cell.size(): after a trailing separator start equals the length, where
    // substr is still valid and returns an empty piece that is skipped.
    while (start <= cell.size()) {
        const std::size_t end = cell.find_first_of("_,", start);
        const std::string piece = cell.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            numbers.push_back(std::atoi(piece.c_str()));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<std::pair<int, int>> pairs;
    // Testing i + 1 keeps the read of the partner inside the list; with three numbers only i = 0
    // passes.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        pairs.emplace_back(numbers[i], numbers[i + 1]);
    return pairs;
}

} // namespace forge

ForgingMakeLayer::~ForgingMakeLayer() = default;

bool ForgingMakeLayer::init() {
    // Has to come first, since it creates the touch list that addSlot writes to. It also calls
    // loadItemData, at a time when none of the widgets below exist.
    if (!initPage(nullptr))
        return false;
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    helper->addTextSpriteBannerTitle(this, "请,双,击,卸,下,制,作,卷,轴", {-238.f, 240.f}, 1.f, -1, 1);
    addSlot(kMainSlot, kSlot, kDragDropEmptySlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_juanzhou.png", kSlot.x, kSlot.y, 1);
    screenkit::label(this, texts::get("ForMake_3"), {-238.f, 30.f});
    // The buttons carry tags 201 to 204 and stay for the life of the page, while the pictures at
    // the same places are replaced under tags of their own.
    for (int k = 0; k < kCells; ++k)
        imageButton("ui/pack/box_bg.png", cellAt(k), kCellButtonTag + k, kModeButtonPriority,
                    [this](engine::MenuItem* sender) { itemClicked(sender->tag()); });
    resetNeedItemView();

    std::vector<engine::MenuItem*> items;
    const float toggleX[] = {-420.f, -220.f};
    for (int i = 0; i < 2; ++i) {
        engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(
            {engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_n.png")),
             engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_s.png"))},
            [this](engine::MenuItem* sender) { ButtonSelector(sender->tag()); });
        // Gives 10000 and 10001, the values of kMaterialMode and kGoldMode, so ButtonSelector can
        // switch on the tag directly.
        toggle->setTag(kMaterialMode + i);
        toggle->setPosition(toggleX[i], -150.f);
        toggles_[i] = toggle;
        items.push_back(toggle);
    }
    // Each mode's caption is centred 90 right of its toggle, as the transfer page places its own,
    // so that it starts clear of the toggle's ring.
    screenkit::label(this, texts::get("ForMake_1"), {-330.f, -150.f}, {22.4f, {255, 255, 255}, {0.5f, 0.5f}});
    screenkit::label(this, texts::get("ForMake_2"), {-130.f, -150.f}, {22.4f, {255, 255, 255}, {0.5f, 0.5f}});
    engine::Menu* menu = engine::Menu::create(items);
    menu->setTouchPriority(kTogglePriority);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1, kMaterialMode);

    screenkit::textButton(this, texts::get("ForMake_4"), kButton, kMakeTag,
                          [this](engine::MenuItem*) { ButtonSelector(kMakeTag); });
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yuanbao.png", -250.f, -235.f, 1, kGoldIconTag);
    pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1, kSilverIconTag);
    const screenkit::LabelStyle style{screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft};
    // The gold and silver labels share one position; showMode keeps just one of them visible.
    if (engine::SystemFontLabel* gold = screenkit::label(this, "0", {-208.f, -235.f}, style))
        gold->setTag(kGoldLabelTag);
    if (engine::SystemFontLabel* silver = screenkit::label(this, "0", {-208.f, -235.f}, style))
        silver->setTag(kSilverLabelTag);
    // Needs the toggles and the tagged labels and icons, so it runs after all of them are in
    // place.
    showMode();
    // Refusals are routed to onMade as well, which is what clears goldPending_ when a making for
    // gold is turned down.
    replies_.on(90, 8, this, &ForgingMakeLayer::onMade).alsoRefused();
    return true;
}

void ForgingMakeLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<ForgingMakeLayer*>(page))
            self->TutorialFinish();
    });
}

// Starts the page's part of the guide. guideStep_ goes from 0 to 1 here, to 2 after a double tap
// that changes the slot, and to 3 when the make button is pressed.
void ForgingMakeLayer::TutorialFinish() {
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
    // Set before the pointer is created, so the steps still advance when no pointer can be shown;
    // the later steps test hand_ for null.
    guideStep_ = 1;
    TutorialLayer* guide = TutorialLayer::current();
    engine::Node* hand = guide ? guide->createHandPointNode(0) : nullptr;
    if (!hand) {
        engine::log("ForgingMakeLayer: no guide pointer");
        return;
    }
    hand->setPosition(100.f, 160.f);
    if (engine::Node* bubble = guide->createCharNode(0)) {
        bubble->setPosition(30.f, 70.f);
        hand->addChild(bubble, 3, kBubbleTag);
    }
    addChild(hand, kHandZ);
    // The page's child list holds the pointer too; this reference lets the later steps move or
    // hide it without a lookup.
    hand_.reset(hand);
}

// Brings the price display and both toggles in line with goldMode_. It dereferences toggles_
// unchecked, so it must not run before init has filled them.
void ForgingMakeLayer::showMode() {
    for (int tag : {kGoldLabelTag, kGoldIconTag})
        if (engine::Node* node = childByTag(tag))
            node->setVisible(goldMode_);
    for (int tag : {kSilverLabelTag, kSilverIconTag})
        if (engine::Node* node = childByTag(tag))
            node->setVisible(!goldMode_);
    // Index 1 is the selected picture. Both toggles are set on each call, so exactly one shows as
    // selected whichever was tapped.
    toggles_[0]->setSelectedIndex(goldMode_ ? 0 : 1);
    toggles_[1]->setSelectedIndex(goldMode_ ? 1 : 0);
}

// Rebuilds the candidates from the bag: records whose scroll row has 1 in column "c". Positions
// can shift here, so a cell number read earlier may name another record afterwards. Without loaded
// bag data the list ends up empty.
void ForgingMakeLayer::loadItemData() {
    XDataArray* list = candidates_.get();
    recordlists::clear(list);
    GlobalDataHelper* state = screenkit::store();
    XDataArray* bag = state->isGetBagData ? state->bagDataArray : nullptr;
    for (int i = 0; bag && i < bag->count(); ++i)
        if (const BagObject* record = recordlists::at<BagObject>(bag, i);
            record && record->sysId > 0 && design::cellInt(makeRow(record->sysId), "c") == 1)
            list->addObject(record->copy());
    // The first call comes from initPage before the panel is created; the panel is then built from
    // the filled list.
    if (panel_)
        panel_->loadScrollLayerData(1);
}

void ForgingMakeLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    // Indices below kMainSlot are positions in the candidate list; the slot and the icon on it
    // carry kMainSlot itself.
    if (item->index() < kMainSlot) {
        tipOfCell(item->index());
    } else if (const BagObject* entry = candidate(static_cast<int>(selectedIndex_))) {
        tipOfRecord(entry->unitId, entry->sysId);
    }
}

void ForgingMakeLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() >= kMainSlot) {
        resetLeftView();
    } else if (const BagObject* entry = candidate(item->index())) {
        selectedIndex_ = item->index();
        updateLeftView(entry);
    } else {
        // A tap on a cell without a record changes nothing and must not advance the guide either.
        return;
    }
    afterDoubleTap();
}

// Moves the guide pointer from the list to the make button and drops its speech bubble. Outside
// step 1 it does nothing, so later double taps leave the pointer alone.
void ForgingMakeLayer::afterDoubleTap() {
    if (guideStep_ != 1)
        return;
    guideStep_ = 2;
    if (engine::Node* hand = hand_.get()) {
        hand->setPosition(kButton);
        if (engine::Node* bubble = hand->childByTag(kBubbleTag))
            bubble->removeFromParent(true);
    }
}

// Redraws the slot, both prices and the material cells for one candidate. The old icon goes first,
// so a null entry leaves an empty slot.
void ForgingMakeLayer::updateLeftView(const BagObject* entry) {
    clearSlot(kSlotIconTag, slotBackground_);
    if (!entry)
        return;
    if (XDataDictionary* item = pack::itemRow(entry->sysId)) {
        engine::log("icon = %d,color = %d", design::cellInt(item, "b"), design::cellInt(item, "n"));
        const pack::Look look = pack::lookOf(entry->sysId, ForgingRightEquipLayer::kUnknownIcon);
        if (DragDropSprite* icon = pack::itemSprite(*entry, look, true)) {
            slotBackground_->setVisible(false);
            icon->setNumberVisible(true);
            icon->setIndex(kMainSlot);
            icon->setPosition(kSlot);
            addChild(icon, 2, kSlotIconTag);
            // Registering the icon lets a double tap on it reach DoubleTouchEvent, which takes the
            // scroll off; clearSlot undoes this entry.
            touch_->add(icon);
        }
    }
    XDataDictionary* row = makeRow(entry->sysId);
    if (!row)
        return;
    goldPrice_ = design::cellInt(row, "d");
    silverPrice_ = design::cellInt(row, "e");
    if (auto* gold = dynamic_cast<engine::SystemFontLabel*>(childByTag(kGoldLabelTag)))
        gold->setString(std::to_string(goldPrice_));
    if (auto* silver = dynamic_cast<engine::SystemFontLabel*>(childByTag(kSilverLabelTag)))
        silver->setString(std::to_string(silverPrice_));
    updataNeedItemView(forge::makingMaterials(design::cellText(row, "f")));
    // Paying with gold shows no materials, so the locks return. The call above has still set
    // materialIds_ and enough_.
    if (goldMode_)
        resetNeedItemView();
}

// Fills the cells and recomputes enough_, which starts true and is turned off by a single
// shortage: needs of 2 and 5 with 3 and 4 owned give false. Pairs beyond the four cells are
// neither drawn nor counted.
void ForgingMakeLayer::updataNeedItemView(const std::vector<std::pair<int, int>>& materials) {
    enough_ = true;
    resetNeedItemView();
    for (int k = 0; k < kCells && k < static_cast<int>(materials.size()); ++k) {
        const auto [id, amount] = materials[static_cast<std::size_t>(k)];
        if (engine::Node* lock = childByTag(kCellTag + k))
            lock->removeFromParent(true);
        materialIds_[k] = id;
        // No owned stack counts as 0, so an absent material is a shortage like any other.
        const std::unique_ptr<BagObject> owned = forge::ownedStack(id);
        const int have = owned ? owned->num : 0;
        if (have < amount)
            enough_ = false;
        if (XDataDictionary* item = pack::itemRow(id)) {
            engine::log("num = %d", have);
            materialSprite(design::cellInt(item, "b"), have, amount, design::cellInt(item, "n"), cellAt(k),
                           kCellTag + k);
        }
    }
}

// Puts a lock in each cell, removing whatever holds the tag first. Tags 500 to 503 thus name at
// most one node per cell, which the lookups by tag depend on.
void ForgingMakeLayer::resetNeedItemView() {
    for (int k = 0; k < kCells; ++k) {
        if (engine::Node* old = childByTag(kCellTag + k))
            old->removeFromParent(true);
        if (DragDropSprite* lock = DragDropSprite::create("ui/pack/box_bg_lock.png", kDragDropSlot)) {
            lock->setPosition(cellAt(k));
            addChild(lock, 2, kCellTag + k);
        }
    }
}

// Returns the page to the state without a scroll. The payment mode is kept, and so is
// goldPending_, because a request may still be waiting for its reply.
void ForgingMakeLayer::resetLeftView() {
    goldPrice_ = 0;
    silverPrice_ = 0;
    for (int tag : {kGoldLabelTag, kSilverLabelTag})
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(tag)))
            label->setString("0");
    if (selectedIndex_ != -1) {
        clearSlot(kSlotIconTag, slotBackground_);
        selectedIndex_ = -1;
    }
    for (int& id : materialIds_)
        id = 0;
    enough_ = false;
    resetNeedItemView();
}

// Takes taps from the toggles and the make button, and kConfirmTag from the gold dialog. Only the
// make button goes on below the switch.
void ForgingMakeLayer::ButtonSelector(int tag) {
    switch (tag) {
    case kMaterialMode:
        engine::log("one");
        goldMode_ = false;
        showMode();
        // Gold mode had replaced the materials with locks, so they are drawn again and enough_ is
        // worked out from the current stacks.
        if (const BagObject* entry = candidate(static_cast<int>(selectedIndex_)))
            updateLeftView(entry);
        return;
    case kGoldMode:
        engine::log("two");
        goldMode_ = true;
        showMode();
        resetNeedItemView();
        return;
    case kMakeTag:
        break;
    case kConfirmTag:
        send(true);
        return;
    default:
        return;
    }
    if (guideStep_ == 2) {
        guideStep_ = 3;
        if (engine::Node* hand = hand_.get())
            hand->setVisible(false);
        if (FunctionLayer* bar = functionBar())
            bar->TutorialNodeToClosdMenu();
    }
    if (!candidate(static_cast<int>(selectedIndex_))) {
        scenes()->showQuickTip(texts::get("ForMake_6"));
        return;
    }
    if (goldMode_) {
        // Stops a second dialog while a gold request is unanswered. send tests the same flag,
        // since a confirmation arrives later than this check.
        if (goldPending_) {
            engine::log("ForgingMakeLayer: a making for gold is outstanding, not sent again");
            return;
        }
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {goldPrice_}), this,
                [](engine::Node* target, engine::Node*) {
                    // The callback captures nothing and gets the page back as its target, coming
                    // in again through ButtonSelector.
                    if (auto* page = dynamic_cast<ForgingMakeLayer*>(target))
                        page->ButtonSelector(kConfirmTag);
                },
                kGoldTipKind)) {
            dialog->setTag(kConfirmTag);
            dialog->show();
        }
        return;
    }
    if (enough_)
        send(false);
    else
        scenes()->showQuickTip(texts::get("ForJingLian_10"));
}

// Looks the scroll up again at sending time, because the list may have been reloaded while the
// dialog was open.
void ForgingMakeLayer::send(bool useGold) {
    const BagObject* entry = candidate(static_cast<int>(selectedIndex_));
    if (!entry)
        return;
    if (useGold && goldPending_) {
        engine::log("ForgingMakeLayer: a making for gold is outstanding, not sent again");
        return;
    }
    game::GForge::Msg_90_8 request;
    request.set_useyuanbao(useGold);
    request.set_goodid(entry->sysId);
    // The "or" keeps an outstanding gold request marked when a making with materials is sent after
    // it.
    goldPending_ = goldPending_ || useGold;
    SocketHelper::sharedSocketHelper()->sendMessage(90, 8, request, Loading::Quick);
}

// Turns the button tag into a cell: 203 - 201 = 2. A cell whose id is 0 has no item and opens no
// tip.
void ForgingMakeLayer::itemClicked(int tag) {
    const int k = tag - kCellButtonTag;
    if (k >= 0 && k < kCells && materialIds_[k] > 0)
        scenes()->showItemInfoFromId(kTipPriority, 2, materialIds_[k], this);
}

// Handles success and refusal alike, apart from the effect, which plays only on success.
void ForgingMakeLayer::onMade(const ResponseData& response) {
    goldPending_ = false;
    const bool refused = response.getState() == Replies::kRefusedState;
    if (refused)
        engine::log("ForgingMakeLayer: the making was refused");
    // Must precede the lookup below, so that the entry and its count come from the reloaded list.
    loadItemData();
    if (!refused)
        playEffect(1, "forge_an_", 5, 9, kSlot, texts::get("ForMake_5"), {-238.f, 0.f});
    const BagObject* entry = candidate(static_cast<int>(selectedIndex_));
    if (selectedIndex_ != -1 && entry) {
        engine::log("bobj->num = %d", entry->num);
        if (entry->num > 0) {
            // Scrolls are left, so the slot stays filled and the owned amounts are counted anew,
            // ready for another making.
            updateLeftView(entry);
            return;
        }
    }
    resetLeftView();
}
