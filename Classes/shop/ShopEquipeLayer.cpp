/*
 * Shows one shop equipment in a popup and lets the player buy a single piece of it. Setup copies
 * the good, lays out the view once and registers the handler for the 130/2 reply. A press on the
 * buy button only opens a confirmation dialog; its answer sends the request, and the reply closes
 * the popup. The purchase guard ties these steps together: while a purchase is pending, further
 * presses are ignored, and a reply counts only if one is pending. The quality read from the design
 * row during layout also decides later which confirmation is asked.
 */
#include "shop/ShopEquipeLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/ShopObject.h"
#include "shop/ShopLayer.h"
#include "shop/ShopPopups.h"
#include "shop/ShopRows.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XYesNoTipDialog.h"

#include "store.pb.h"

#include <cstdio>

namespace {

const engine::Color3 kCaption(250, 200, 60);
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kNote(4, 255, 0);
const engine::Color3 kNotWorn(128, 128, 128);

// Scans the player's equipment list for a slot whose `sysId` equals the id. A missing list or an
// empty slot counts as not worn.
bool isWorn(int equipmentId) {
    XDataArray* worn = screenkit::store()->equipDataArray;
    for (int i = 0; worn && i < worn->count(); ++i)
        if (const auto* slot = recordlists::at<BagObject>(worn, i); slot && slot->sysId == equipmentId)
            return true;
    return false;
}

// Reads one integer cell of the parsed attribute text: the record by index, then its value by
// position. A missing record or cell gives 0, so callers cannot tell an absent value from a real
// zero.
int field(engine::ObjectArray* records, int record, int position) {
    const auto* fields = records && record < int(records->count())
                             ? dynamic_cast<engine::IntDictionary*>(records->at(std::size_t(record)))
                             : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

float fieldFloat(engine::ObjectArray* records, int record, int position) {
    const auto* fields = records && record < int(records->count())
                             ? dynamic_cast<engine::IntDictionary*>(records->at(std::size_t(record)))
                             : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->floatValue() : 0.f;
}

} // namespace

ShopEquipeLayer* ShopEquipeLayer::create(ShopObject* good, int kind) {
    return screenkit::createWith(&ShopEquipeLayer::initwithShop, good, kind);
}

ShopEquipeLayer::~ShopEquipeLayer() = default;

// Each parsed record holds an attribute id at position 0 and its value at position 1; the id finds
// the design row that supplies the name and the format. In the percent case the small nudge away
// from zero keeps truncation from losing a point: 0.53 as a float times 100 is about 52.999996,
// which would print 52, but with 0.0001 added it prints 53. Plain values are cut to whole numbers,
// so 12.9 prints 12.
std::vector<std::string> ShopEquipeLayer::attributeLines(const std::string& attributes) {
    std::vector<std::string> lines;
    engine::ObjectArray* records = GameHelper::sharedGameHelper()->cutStringToArray(attributes);
    const int count = records ? int(records->count()) : 0;
    for (int r = 0; r < count; ++r) {
        XDataDictionary* attribute = design::findRow(design::config()->attributeArray, "a", field(records, r, 0));
        if (!attribute)
            continue;
        const std::string name = design::cellText(attribute, "b");
        const float value = fieldFloat(records, r, 1);
        char text[160];
        if (design::cellInt(attribute, "c") == 2)
            std::snprintf(text, sizeof text, "%s  +%d%%", name.c_str(), int(value * 100.f + (value >= 0 ? 1e-4f : -1e-4f)));
        else
            std::snprintf(text, sizeof text, "%s  %d", name.c_str(), int(value));
        lines.emplace_back(text);
    }
    return lines;
}

// Outside kind 2 the quality plays no part. In kind 2 a quality below 3 gives an empty key, which
// `menuCallBack` takes as a good that cannot be bought here.
std::string ShopEquipeLayer::confirmationKey(int kind, int quality) {
    if (kind != 2)
        return "appDefine_1";
    return quality == 3 ? "ShopEquipeLayer_12" : quality >= 4 ? "ShopEquipeLayer_13" : "";
}

bool ShopEquipeLayer::initwithShop(ShopObject* good, int kind) {
    if (!engine::Layer::init() || !good)
        return false;
    // The popup owns this copy, and `OnUIDeal` and both buy steps read it without a null check, so
    // it has to be set before the layout runs.
    shopObject_.reset(good->copy());
    shopKind_ = kind;
    OnUIDeal();
    replies_.on(130, 2, this, &ShopEquipeLayer::onBought)
        .whenRefused("ShopEquipeLayer: the purchase was refused");
    return true;
}

void ShopEquipeLayer::OnUIDeal() {
    const ShopObject& good = *shopObject_;
    const engine::Point centre = screenkit::visibleCentre();
    // The offset depends on the visible centre: a centre of (480, 320) puts the layer at (-140,
    // -190).
    setPosition(100.f - centre.x / 2.f, -30.f - centre.y / 2.f);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // This call also fills `quality_`, so it must come before the icon, the item picture and the
    // set search below, and before any press on the buy button.
    XDataDictionary* row = shoprows::goodRow(good.goodId, &quality_);

    const int icon = shopKind_ == 2 ? ShopLayer::moneyIcon(2, quality_) : 1;
    screenkit::picture(this, "ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png", {280.f, 500.f});
    screenkit::label(this, std::to_string(good.realityPrice), {310.f, 500.f}, {28.f, kWhite, screenkit::kLeft});
    screenkit::label(this, helper->getItemNameById(good.goodId), {20.f, 500.f},
                     {34.f, design::config()->getItemColor(good.goodId), screenkit::kLeft});
    shoprows::itemPicture(this, row, quality_, {70.f, 410.f});
    screenkit::label(this, texts::get("ShopEquipeLayer_6"), {140.f, 440.f}, {24.f, kCaption, screenkit::kLeft});
    screenkit::label(this, design::cellText(row, "d"), {240.f, 440.f}, {24.f, kWhite, screenkit::kLeft});
    screenkit::label(this, texts::get("ShopEquipeLayer_7"), {140.f, 400.f}, {24.f, kCaption, screenkit::kLeft});
    const int part = design::cellInt(row, "e");
    // The range check keeps the built key within the part names. The keys from `ShopEquipeLayer_6`
    // on are other texts of this popup, so a part of 6 would show a caption as its value.
    if (part >= 1 && part <= 5)
        screenkit::label(this, texts::get(("ShopEquipeLayer_" + std::to_string(part)).c_str()), {240.f, 400.f},
                         {24.f, kWhite, screenkit::kLeft});

    screenkit::sprite(this, "com_line_short.png", {220.f, 360.f});
    screenkit::label(this, texts::get("ShopEquipeLayer_8"), {25.f, 335.f}, {24.f, kCaption, screenkit::kLeft});
    // `y` moves down 30 for each attribute line and then places whatever follows. Three lines
    // leave it at 210, so the next heading stands at 200.
    float y = 300.f;
    for (const std::string& line : attributeLines(design::cellText(row, "h"))) {
        screenkit::label(this, line, {40.f, y}, {24.f, kWhite, screenkit::kLeft});
        y -= 30.f;
    }

    if (shopKind_ == 2) {
        const int setFlag = design::cellInt(row, "p");
        if (setFlag == 2 || setFlag == 3) {
            screenkit::label(this, texts::get("ShopEquipeLayer_10"), {25.f, y - 10.f}, {24.f, kCaption, screenkit::kLeft});
            const int setNumber = design::cellInt(row, "o");
            int shown = 0;
            // Lists the pieces that share this good's quality and set number, in design order, up
            // to `kMaxSetNames`. They fill a grid of three columns: the fifth name has `shown` 4,
            // so it goes to column 1 of row 1, at x 170 and 75 below `y`.
            for (XDataDictionary* piece : design::rows(design::config()->equipArray)) {
                if (shown >= kMaxSetNames)
                    break;
                if (design::cellInt(piece, "j") != quality_ || design::cellInt(piece, "o") != setNumber)
                    continue;
                const int id = design::cellInt(piece, "a");
                const float px = 40.f + 130.f * float(shown % 3);
                const float py = y - 45.f - 30.f * float(shown / 3);
                screenkit::label(this, helper->getItemNameById(id), {px, py},
                                 {22.f, isWorn(id) ? design::config()->getItemColor(id) : kNotWorn, screenkit::kLeft});
                // Counts only pieces that were drawn, so skipped rows leave no gap in the grid.
                ++shown;
            }
        }
    } else {
        screenkit::label(this, texts::get("ShopEquipeLayer_11"), {25.f, y - 10.f}, {22.f, kNote, screenkit::kLeft});
    }

    // The button carries `kBuyTag`, which `menuCallBack` checks before it reacts.
    helper->AddTextMenu(texts::get("ShopEquipeLayer_9"), kTouchPriority, this, this,
                        GameHelper::menuHandler(&ShopEquipeLayer::menuCallBack), int(centre.x / 2.f - 100.f),
                        int(centre.y / 2.f - 190.f), kBuyTag, -1);
}

void ShopEquipeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void ShopEquipeLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Asks for confirmation and sends nothing itself. A good with `sortId` 0 is ignored, because that
// id is what the request names the good by.
void ShopEquipeLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kBuyTag || shopObject_->sortId == 0 || purchaseGuard_.pending())
        return;
    const std::string key = confirmationKey(shopKind_, quality_);
    if (key.empty()) {
        engine::log("ShopEquipeLayer: equipment %d of quality %d cannot be bought here", shopObject_->goodId, quality_);
        return;
    }
    XYesNoTipDialog* dialog =
        XYesNoTipDialog::createYesNoDialog(texts::format(key.c_str(), {shopObject_->realityPrice}), this,
                                           YesNoDialog::action(&ShopEquipeLayer::dialogConfirmed), kDialogKind);
    if (dialog) {
        // `dialogConfirmed` accepts only a sender with this tag, so the dialog must have it before
        // it is shown.
        dialog->setTag(kDialogTag);
        dialog->show();
    }
}

// The pending check is repeated here because a purchase may have started between the press and the
// confirmation. The request always asks for one piece.
void ShopEquipeLayer::dialogConfirmed(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || purchaseGuard_.pending())
        return;
    game::GStore::Msg_130_2 request;
    request.set_sortid(shopObject_->sortId);
    request.set_buynum(1);
    purchaseGuard_.send(request, Loading::Quick);
}

void ShopEquipeLayer::onBought(const game::GStore::Msg_130_2_&) {
    // Only the answer to its own purchase closes the popup.
    if (!purchaseGuard_.pending())
        return;
    shoppopups::closeFrame(this);
}
