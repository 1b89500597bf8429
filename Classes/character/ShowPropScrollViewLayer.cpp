/*
 * Lays out the description of one bag record and turns taps on its buttons into server requests,
 * questions or further dialogs. init builds the page and takes its buttons from buttonsFor; a tap
 * reaches function_menuitem, which acts at once or goes through ask, whose answer comes back to
 * yesNoDialogClicked and is told apart by the dialog's tag. Everything works from item_, a copy
 * that can go stale, so the bag or the worn list is consulted again before a request is sent. Most
 * paths end in close, which takes down the whole tip with this layer in it, so nothing may touch a
 * member after it.
 */
#include "character/ShowPropScrollViewLayer.h"

#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/SceneManager.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "bag.pb.h"
#include "records/EquipAttrObject.h"
#include "character/PackShowChangeNameLayer.h"
#include "character/PackShowDialogLayer.h"
#include "character/PackShowEquipNewLayer.h"
#include "character/PackShowPropLayer.h"
#include "character/PackSupport.h"
#include "records/PetObject.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "equip.pb.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/TabLayer.h"
#include "ui/YesNoDialog.h"

namespace {

constexpr int kGuildRenameCard = 49120;
constexpr int kRoleRenameCard = 49121;
constexpr int kAskingUseKind = 250;
constexpr int kFashionType = 11;
constexpr int kDaySeconds = 86400;
constexpr float kContentWidth = 460.f;

XDataArray* fashionChargeTable() {
    return design::table("时装收费表");
}

// Null stands both for a table that is not loaded and for an item without a row, so in either case
// the item is treated as an ordinary one.
XDataDictionary* petModelRow(int itemId) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return config->petModelArray ? config->findDictWithInt(config->petModelArray, "a", itemId) : nullptr;
}

// Decides whether selling a single piece asks first. Colour 3 with strengthLevel 0 sells at once;
// colour 4, or colour 1 with strengthLevel 1, brings up the question.
bool valuable(const BagObject& item) {
    return GameHelper::sharedGameHelper()->getItemColorById(item.sysId) > 3 || item.eaObject->strengthLevel > 0;
}

// The body index (1 and up) of the last worn record of the unit, 0 when none holds it.
int wornBodyIndex(std::int64_t unitId) {
    XDataArray* worn = screenkit::store()->equipDataArray;
    int found = 0;
    // The scan runs to the end, so with matches at positions 0 and 3 the result is 4. Results are
    // one-based, which leaves 0 free to mean not worn.
    for (int i = 0; worn && i < worn->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(worn, i);
        if (record && record->sysId != 0 && record->unitId == unitId)
            found = i + 1;
    }
    return found;
}

std::string formatted(const char* key, std::initializer_list<TextArg> args) {
    return texts::format(key, args);
}

} // namespace

ShowPropScrollViewLayer* ShowPropScrollViewLayer::createWithButton(int buttons, BagObject* item, int kind) {
    return createWithButton(1, buttons, item, kind);
}

ShowPropScrollViewLayer* ShowPropScrollViewLayer::createWithButton(int contentFlag, int buttons, BagObject* item,
                                                                   int kind) {
    return screenkit::create<ShowPropScrollViewLayer>(contentFlag, buttons, item, kind);
}

// Fails on a null item, or when the content or the scroller can't be made. The item is copied
// before the content is created because the content is given a pointer to item_, not to the
// caller's record.
bool ShowPropScrollViewLayer::init(int contentFlag, int buttons, BagObject* item, int kind) {
    if (!engine::Layer::init() || !item)
        return false;
    kind_ = kind;
    contentFlag_ = contentFlag;
    item_.copyFrom(item);
    // The equipment state too when the record is not marked as equipment: the sale question reads its
    // strengthening either way.
    item_.eaObject->copyFrom(item->eaObject);

    float height = PackShowPropLayer::kHeight;
    if (kind_ == kItemPage) {
        content_ = PackShowPropLayer::create(&item_);
    } else {
        // An equipment page reports its own height, while an item page keeps the fixed kHeight.
        // The scroller needs the right value both for its range and for the starting offset.
        PackShowEquipNewLayer* equipment = PackShowEquipNewLayer::create(&item_, contentFlag_);
        if (equipment)
            height = float(equipment->getHeight());
        content_ = equipment;
    }
    if (!content_)
        return false;
    content_->setAnchorPoint({0.f, 0.f});
    content_->setContentSize(engine::Size(kContentWidth, height));

    // Only the value 1 asks for buttons. They sit at y -230, so the view is then 60 shorter and
    // placed 55 higher to leave them room.
    const bool withButtons = buttons == 1;
    const engine::Size view(kContentWidth, withButtons ? 440.f : 500.f);
    scroller_ = SliderScrollViewNode::create(view, content_, 0, height, 1, nullptr, kSliderScrollViewDirectionVertical);
    if (!scroller_)
        return false;
    scroller_->setPosition(-230.f, withButtons ? -200.f : -255.f);
    scroller_->setSliderOffset({18.f, 0.f});
    addChild(scroller_);
    if (engine::ScrollView* scroll = scroller_->getScrollView()) {
        // Starts at the top of the text: content 700 high in a view of 440 gets offset -260, which
        // lines up the two upper edges. Shorter content, say 300, gets 140 and is still aligned at
        // the top.
        scroll->setContentOffset({0.f, view.height - height});
        if (kind_ == kItemPage)
            scroll->setReceivesTouches(false);
    }
    if (kind_ == kItemPage)
        scroller_->setSliderVisiable(false);

    if (!withButtons)
        return true;
    // Indexed by tag minus kUseTag, so the order must follow the tag values 10 to 15 and not the
    // numbers in the keys: kUnequipTag is 13 and takes entry 3, the key ending in 5. A new button
    // tag needs its text at the matching place.
    static const char* const kTexts[] = {"ShowPropScrollViewLayer_1", "ShowPropScrollViewLayer_2",
                                         "ShowPropScrollViewLayer_3", "ShowPropScrollViewLayer_5",
                                         "ShowPropScrollViewLayer_4", "ForHeCheng_2"};
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (const Button& button : buttonsFor(item_, kind_))
        helper->AddTextMenu(texts::get(kTexts[button.tag - kUseTag]), kButtonPriority, this, this,
                            GameHelper::menuHandler(&ShowPropScrollViewLayer::function_menuitem), button.x,
                            int(kButtonY), button.tag, 0);
    return true;
}

std::vector<ShowPropScrollViewLayer::Button> ShowPropScrollViewLayer::buttonsFor(const BagObject& item, int kind) {
    if (kind == kItemPage) {
        XDataDictionary* row = pack::itemRow(item.sysId);
        if (!row)
            return {};
        const bool sellable = design::cellInt(row, "l") == 1;
        const bool usable = design::cellInt(row, "m") == 1;
        // Also depends on the state of the game at the moment of the call, so the same record can
        // get this button on one opening and not on the next.
        const bool synthesis = design::cellInt(row, "j") > 0 && screenkit::store()->isSceneCanBeChange();
        // The cases run from the most conditions to the fewest, because the plain sellable test
        // would otherwise catch the combinations too. Three buttons stand at -150, 0 and 150, two
        // at -90 and 90, a single one at 0.
        if (sellable && usable && synthesis)
            return {{-150, kUseTag}, {0, kSynthesisTag}, {150, kSellTag}};
        if (sellable && usable)
            return {{-90, kUseTag}, {90, kSellTag}};
        if (sellable && synthesis)
            return {{-90, kSynthesisTag}, {90, kSellTag}};
        if (sellable)
            return {{0, kSellTag}};
        if (usable && synthesis)
            return {{-90, kUseTag}, {90, kSynthesisTag}};
        if (usable)
            return {{0, kUseTag}};
        return {};
    }
    XDataDictionary* row = pack::equipRow(item.sysId);
    const bool fashion = design::cellInt(row, "f", 1) == kFashionType;
    const bool sellable = design::cellInt(row, "i") == 1;
    // Worn is decided by unitId, the identity of the piece, and is tested before the sale flag. A
    // worn piece therefore offers neither sale nor equipping, whatever its row allows.
    const bool worn =
        recordlists::findFirst(screenkit::store()->equipDataArray, &BagObject::unitId, item.unitId) != nullptr;
    if (worn)
        return fashion ? std::vector<Button>{{-90, kUnequipTag}, {90, kRenewTag}}
                       : std::vector<Button>{{0, kUnequipTag}};
    if (sellable && fashion)
        return {{-140, kEquipTag}, {0, kRenewTag}, {140, kSellTag}};
    if (sellable)
        return {{-90, kEquipTag}, {90, kSellTag}};
    if (fashion)
        return {{-90, kEquipTag}, {90, kRenewTag}};
    return {{0, kEquipTag}};
}

// Two steps up the tree, past the panel this layer was added to. Null while the layer is not
// attached that deep, which close and host both allow for.
engine::Node* ShowPropScrollViewLayer::frame() const {
    engine::Node* panel = parent();
    return panel ? panel->parent() : nullptr;
}

engine::Node* ShowPropScrollViewLayer::host() const {
    engine::Node* tip = frame();
    return tip ? tip->parent() : nullptr;
}

// Removing the frame can destroy this layer, so a caller must return right afterwards. Without a
// frame just the layer itself is removed.
void ShowPropScrollViewLayer::close() {
    if (engine::Node* tip = frame())
        tip->removeFromParent(true);
    else
        removeFromParent(true);
}

// Adds the dialog to the screen behind and not to the tip, so that it outlives close. It has to
// run before close, since the screen is found through the parent chain that close breaks.
void ShowPropScrollViewLayer::showOnHost(engine::Node* dialog) {
    engine::Node* screen = host();
    if (!dialog || !screen) {
        engine::log("ShowPropScrollViewLayer: no screen to show the dialog on");
        return;
    }
    screen->addChild(dialog, kHostDialogZ);
}

// Leaves the tip open, because this layer is the target of the answer. The tag must be one that
// yesNoDialogClicked knows, or the answer does nothing.
void ShowPropScrollViewLayer::ask(const std::string& question, int tag) {
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
        question, this, YesNoDialog::action(&ShowPropScrollViewLayer::yesNoDialogClicked));
    if (!dialog)
        return;
    dialog->setTag(tag);
    dialog->show();
}

// The request names only a cell and a count, not the piece. Without the stillHolds check, a bag
// that changed while the tip was open would have whatever now lies in that cell used.
void ShowPropScrollViewLayer::sendUse() {
    if (!pack::stillHolds(item_, 1))
        return;
    game::GBag::Msg_80_8 request;
    request.set_gridindex(item_.gridIndex);
    request.set_num(1);
    SocketHelper::sharedSocketHelper()->sendMessage(80, 8, request, Loading::Quick);
}

// Carries just the cell as well, so it relies on the same check as sendUse to keep another piece
// from being sold.
void ShowPropScrollViewLayer::sendSell() {
    if (!pack::stillHolds(item_, 1))
        return;
    game::GBag::Msg_80_3 request;
    request.set_gridindex(item_.gridIndex);
    request.set_num(1);
    SocketHelper::sharedSocketHelper()->sendMessage(80, 3, request, Loading::Quick);
}

void ShowPropScrollViewLayer::function_menuitem(engine::MenuItem* sender) {
    if (!sender)
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const int id = item_.sysId;
    switch (sender->tag()) {
    case kUseTag:
        // Stacks branch off before the special cards are looked at: two pet change cards go to
        // PackShowDialogLayer, and only a single one reaches dealPetChangeCard. If the cell has
        // changed, the tip closes and no dialog appears.
        if (item_.num >= 2) {
            if (pack::stillHolds(item_, 1))
                showOnHost(PackShowDialogLayer::create(item_.gridIndex, PackShowDialogLayer::kUse));
            close();
            return;
        }
        // Doesn't close here, since dealPetChangeCard may need the tip to stay open for its
        // question.
        if (isPetChangeCard(id)) {
            dealPetChangeCard(id);
            return;
        }
        if (id == kGuildRenameCard || id == kRoleRenameCard) {
            showOnHost(PackShowChangeNameLayer::create(id == kGuildRenameCard ? PackShowChangeNameLayer::kGuild
                                                                              : PackShowChangeNameLayer::kRole));
            close();
            return;
        }
        if (pack::itemKind(id) == kAskingUseKind) {
            ask(formatted("ShowPropScrollViewLayer_10", {GameHelper::sharedGameHelper()->getItemNameById(id)}),
                kUseConfirmTag);
            return;
        }
        sendUse();
        close();
        return;
    case kSellTag:
        if (item_.num >= 2) {
            if (pack::stillHolds(item_, 1))
                showOnHost(PackShowDialogLayer::create(item_.gridIndex, PackShowDialogLayer::kSell));
            close();
            return;
        }
        if (valuable(item_)) {
            ask(texts::get("ShowPropScrollViewLayer_6"), kSellConfirmTag);
            return;
        }
        sendSell();
        close();
        return;
    case kEquipTag:
        if (pack::stillHolds(item_, 1)) {
            game::GEquip::Msg_40_2 request;
            request.set_gridindex(item_.gridIndex);
            socket->sendMessage(40, 2, request, Loading::Quick);
        }
        close();
        return;
    case kUnequipTag: {
        // Request 40/3 names a body position, not a bag cell, so the position is looked up in the
        // worn list at the time of the tap. With 0 nothing is sent, but the tip closes all the
        // same.
        const int bodyIndex = wornBodyIndex(item_.unitId);
        if (bodyIndex > 0) {
            game::GEquip::Msg_40_3 request;
            request.set_bodyindex(bodyIndex);
            socket->sendMessage(40, 3, request, Loading::Quick);
        } else {
            engine::log("ShowPropScrollViewLayer: item %d is no longer worn, nothing sent", id);
        }
        close();
        return;
    }
    case kRenewTag: {
        // The duration is both the key into the charge table and, in whole days, part of the
        // question: 604800 seconds give 7, and 90000 give 1 because the division drops the rest.
        const int duration = design::cellInt(pack::equipRow(id), "r");
        XDataArray* charges = fashionChargeTable();
        XDataDictionary* charge =
            charges ? ConfigDataHelper::sharedConfigDataHelper()->findDictWithInt(charges, "a", duration) : nullptr;
        // Without an equipment row or a matching charge there is no price to ask about, so the tap
        // does nothing and the tip stays open.
        if (!pack::equipRow(id) || !charge)
            return;
        ask(formatted("ShowPropScrollViewLayer_7", {design::cellText(charge, "b"), duration / kDaySeconds}),
            kRenewConfirmTag);
        return;
    }
    case kSynthesisTag: {
        SceneManager* scenes = SceneManager::sharedSceneManager();
        // Closing the window releases this tip: nothing of it is used afterwards.
        scenes->closeFullScreenLayer();
        if (engine::Node* window = TabLayer::create(1320, -1))
            scenes->openFullScreenLayer(window, 0);
        return;
    }
    default:
        return;
    }
}

// Reads only the dialog's tag, so any call with a known tag counts as consent. kRenewConfirmTag
// has the same value as kUseTag, which does no harm because buttons and dialogs go through
// separate switches.
void ShowPropScrollViewLayer::yesNoDialogClicked(engine::Node* dialog) {
    if (!dialog)
        return;
    switch (dialog->tag()) {
    case kRenewConfirmTag:
        // Renewal identifies the piece by unitId, so it works for one that is worn as well as for
        // one still in its bag cell. A piece found in neither place sends nothing.
        if (wornBodyIndex(item_.unitId) > 0 || pack::stillHolds(item_, 1)) {
            game::GEquip::Msg_40_10 request;
            request.set_fashionequipid(item_.unitId);
            SocketHelper::sharedSocketHelper()->sendMessage(40, 10, request, Loading::Quick);
        }
        break;
    case kSellConfirmTag:
        sendSell();
        break;
    case kPetCardConfirmTag:
    case kUseConfirmTag:
        sendUse();
        break;
    default:
        return;
    }
    // Reached even when the checks above held the request back, so an answered question always
    // takes the tip down.
    close();
}

bool ShowPropScrollViewLayer::isPetChangeCard(int itemId) {
    return petModelRow(itemId) != nullptr;
}

// Uses the card at once when the main pet's model is one of the two listed or 0; other positive
// models lead to a question first.
void ShowPropScrollViewLayer::dealPetChangeCard(int itemId) {
    const int model = screenkit::store()->mainPetObject->model;
    if (model == 20906 || model == 20901 || model == 0) {
        sendUse();
        close();
        return;
    }
    // Zero was dealt with above, so only a negative model stops here, with the tip left open.
    if (model < 1)
        return;
    const int cardModel = design::cellInt(petModelRow(itemId), "b");
    // The wording depends on whether the card would give the model the pet already has. Both
    // questions share one tag, because the answer leads to the same sendUse.
    ask(texts::get(model == cardModel ? "ShowPropScrollViewLayer_8" : "ShowPropScrollViewLayer_9"), kPetCardConfirmTag);
}
