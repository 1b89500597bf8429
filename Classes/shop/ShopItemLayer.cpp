/*
 * Fills the purchase popup of a shop item and supplies the parts of buying that depend on the
 * shop. Setup copies the good, fixes its unit price, draws the item's lines and hands a layout to
 * the base class for the quantity row. The base class gets the confirmation text, the good's id
 * and the sending of the request from the overrides here. When a 130/2 reply arrives, a step ahead
 * of the handlers notes whether it answers this popup's own purchase, and the popup closes only in
 * that case.
 */
#include "shop/ShopItemLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ShopObject.h"
#include "shop/ShopLayer.h"
#include "shop/ShopPopups.h"
#include "shop/ShopRows.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include "store.pb.h"

namespace {

const engine::Color3 kCaption(250, 200, 60);
const engine::Color3 kWhite(255, 255, 255);
const engine::Point kRightAnchor(1.f, 0.5f);
const engine::Point kTopLeft(0.f, 1.f);

} // namespace

ShopItemLayer* ShopItemLayer::create(ShopObject* good, int kind) {
    return screenkit::createWith(&ShopItemLayer::initwithShop, good, kind);
}

// The time left is divided down to whole seconds, so 999 left gives 0 and the normal price, while
// 1000 gives 1 and, with a VIP level above 0, the reduced one. The role is read only for kind 1.
int ShopItemLayer::unitPriceFor(const ShopObject& good, int kind) {
    if (kind != 1)
        return good.realityPrice;
    const RoleObject* role = screenkit::role();
    const long long secondsLeft = (role->vipTime - static_cast<long long>(screenkit::store()->serverTime)) / 1000;
    return role->vipLevel > 0 && secondsLeft > 0 ? good.realityPrice : good.originPrice;
}

// An empty key means no purchase: kind 2 with a quality below 3, or a kind outside 1 to 5.
// `confirmationText` turns it into an empty text.
std::string ShopItemLayer::confirmationKey(int kind, int quality) {
    switch (kind) {
    case 5:
        return "ShopItemLayer_5";
    case 3:
        return "ShopItemLayer_6";
    case 2:
        return quality >= 4 ? "ShopItemLayer_8" : quality == 3 ? "ShopItemLayer_7" : "";
    case 1:
    case 4:
        return "appDefine_1";
    default:
        return "";
    }
}

bool ShopItemLayer::initwithShop(ShopObject* good, int kind) {
    if (!engine::Layer::init() || !good)
        return false;
    shopObject_.reset(good->copy());
    shopKind_ = kind;
    // The price is fixed once here. The label and `unitPrice()` both use this number, so they
    // still agree if VIP time runs out while the popup is open.
    unitPrice_ = unitPriceFor(*good, kind);
    const engine::Point centre = screenkit::visibleCentre();
    setPosition(100.f - centre.x / 2.f, -30.f - centre.y / 2.f);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Fills `quality_` as well, which the icon below and the later confirmation key depend on.
    XDataDictionary* row = shoprows::goodRow(good->goodId, &quality_);

    const int icon = ShopLayer::moneyIcon(kind, quality_);
    screenkit::picture(this, "ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png", {280.f, 500.f});
    screenkit::label(this, std::to_string(unitPrice_), {310.f, 500.f}, {28.f, kWhite, screenkit::kLeft});
    if (engine::SystemFontLabel* name =
            screenkit::label(this, helper->getItemNameById(good->goodId), {20.f, 500.f}, {34.f, kWhite, screenkit::kLeft}))
        name->setColor(design::config()->getItemColor(good->goodId));
    shoprows::itemPicture(this, row, quality_, {70.f, 410.f});

    // The item's lines: its level, its use, its description (rich text) and its source; a text of
    // "0" leaves the line and its caption out.
    float y = 445.f;
    // `y` moves only when a line is drawn, so if the first text is "0" the second takes its place
    // at 445. Only "0" hides a line; an empty text still draws its caption.
    auto line = [&](const char* caption, const std::string& value) {
        if (value == "0")
            return;
        screenkit::label(this, texts::get(caption), {200.f, y}, {24.f, kCaption, kRightAnchor});
        screenkit::label(this, value, {205.f, y}, {24.f, kWhite, screenkit::kLeft});
        y -= 35.f;
    };
    line("ShopEquipeLayer_6", design::cellText(row, "h"));
    line("ShopItemLayer_1", design::cellText(row, "t"));
    screenkit::sprite(this, "com_line_short.png", {220.f, 350.f});
    // Running height of the lower block, lowered by the description so that the source line starts
    // beneath it.
    float below = 320.f;
    const std::string description = design::cellText(row, "s");
    if (description != "0") {
        screenkit::label(this, texts::get("ShopItemLayer_2"), {25.f, below}, {24.f, kCaption, screenkit::kLeft});
        if (XColorText* rich = XColorText::create(description, 24, 340)) {
            // Half the text's height is taken off, so a taller description is placed lower. With a
            // height of 60 it is set at 320 + 15 - 30 = 305, and `below` drops by 70 to 250.
            rich->setPosition(260.f, below + 15.f - float(rich->getHeight()) / 2.f);
            addChild(rich);
            below -= float(rich->getHeight()) + 10.f;
        } else {
            // Without the rich text its caption is already drawn, so one line of space is still
            // used up.
            below -= 35.f;
        }
    }
    const std::string source = design::cellText(row, "x");
    if (source != "0") {
        screenkit::label(this, texts::get("ShopItemLayer_3"), {25.f, below}, {24.f, kCaption, screenkit::kLeft});
        // Anchored at its top left, so a source text of several lines grows downwards from beside
        // its caption.
        screenkit::label(this, source, {90.f, below + 15.f}, {24.f, kWhite, kTopLeft});
    }

    // The controls are placed from the visible centre. For (480, 320) the minus button is at x
    // -10, the field at 80 and the plus button at 170, all at y 70.
    Layout layout;
    layout.rowY = centre.y / 2.f - 90.f;
    layout.minusX = centre.x / 2.f - 250.f;
    layout.plusX = centre.x / 2.f - 70.f;
    layout.fieldX = centre.x / 2.f - 160.f;
    layout.totalX = 370.f;
    layout.totalIcon = "ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png";
    layout.buyX = centre.x / 2.f - 100.f;
    layout.buyY = centre.y / 2.f - 190.f;
    layout.touchPriority = kTouchPriority;
    layout.buyText = texts::get("ShopItemLayer_4");
    if (!addQuantityRow(layout))
        return false;
    // Any answer to its own purchase closes the popup, also a refusal or a body that does not decode
    // (that one on the next frame: the reply table is still handling it).
    replies_.on(130, 2, this, &ShopItemLayer::onBought)
        .before([this] {
            // The answer's ownership is noted before the handlers run, and `closeAfterAnswer` goes
            // by this flag instead of asking again.
            closing_ = purchasePending();
            // This is the fallback for a reply that reaches neither handler. When one of them does
            // run, it cancels this timer and closes at once.
            if (closing_)
                scheduleOnce("ShopItemLayer.close", [this](float) { shoppopups::closeFrame(this); }, 0.f);
        })
        .whenRefused("ShopItemLayer: the purchase was refused", [this] { closeAfterAnswer(); });
    return true;
}

// An empty result stands for a good that cannot be bought: it has no `sortId` or no confirmation
// key. The text takes only the total, so the count is unused.
std::string ShopItemLayer::confirmationText(int, long long total) const {
    if (shopObject_->sortId == 0)
        return "";
    const std::string key = confirmationKey(shopKind_, quality_);
    if (key.empty()) {
        engine::log("ShopItemLayer: good %d of quality %d cannot be bought here", shopObject_->goodId, quality_);
        return "";
    }
    return texts::format(key.c_str(), {total});
}

int ShopItemLayer::goodId() const {
    return shopObject_->goodId;
}

// The request names the good by its `sortId`, not by its `goodId`.
void ShopItemLayer::sendPurchase(int count) {
    game::GStore::Msg_130_2 request;
    request.set_sortid(shopObject_->sortId);
    request.set_buynum(count);
    purchase_.send(request, Loading::Quick);
}

void ShopItemLayer::onBought(const game::GStore::Msg_130_2_&) {
    // The bag and the money follow from the server's pushes.
    closeAfterAnswer();
}

// Clearing the flag and the timer before closing means one answer closes the frame only once.
void ShopItemLayer::closeAfterAnswer() {
    if (!closing_)
        return;
    closing_ = false;
    unschedule("ShopItemLayer.close");
    shoppopups::closeFrame(this);
}
