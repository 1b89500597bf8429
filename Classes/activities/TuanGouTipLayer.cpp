/*
 * Builds the purchase dialog for one item of the design table and sends the order for it. The
 * factory runs initwithShop, which stores the clamped arguments, draws the item's picture and
 * texts and then hands a Layout to the inherited quantity row. The overrides supply what that row
 * needs: the limit, the unit price, the confirmation text and the sending itself. The reply to
 * 380/2 closes the dialog together with the popup around it.
 */
#include "activities/TuanGouTipLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "groupbuy.pb.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include <string>

namespace {

using engine::Point;

const engine::Color3 kCaption(250, 200, 60);

// A picture that can't be loaded is logged and skipped, so the dialog still opens without it.
// Callers that go on to colour the result must test it for null first.
engine::Sprite* filePicture(engine::Node* parent, const std::string& path, const Point& at, int z = 0) {
    engine::Sprite* picture = TextureHelper::shared()->getSpriteFromFile(path.c_str());
    if (!picture) {
        engine::log("TuanGouTipLayer: no picture %s", path.c_str());
        return nullptr;
    }
    picture->setPosition(at);
    parent->addChild(picture, z);
    return picture;
}

// Kind 2 picks moneyicon_4.png and every other kind moneyicon_1.png, so an unknown kind still gets
// a picture.
std::string moneyIcon(int moneyKind) {
    return "ui/moneyicon/moneyicon_" + std::to_string(moneyKind == 2 ? 4 : 1) + ".png";
}

} // namespace

TuanGouTipLayer* TuanGouTipLayer::create(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice) {
    return screenkit::createWith<TuanGouTipLayer>(&TuanGouTipLayer::initwithShop, saleItemId, maxCount, moneyKind,
                                                  extra, salePrice);
}

TuanGouTipLayer::~TuanGouTipLayer() = default;

bool TuanGouTipLayer::initwithShop(int saleItemId, int maxCount, int moneyKind, int extra, int salePrice) {
    if (!engine::Layer::init())
        return false;
    saleItemId_ = saleItemId;
    // A limit of 0 or less becomes 1, which keeps the range from 1 to the limit from being empty.
    // A negative price is likewise raised to 0 below.
    maxCount_ = std::max(1, maxCount);
    moneyKind_ = moneyKind;
    extra_ = extra;
    salePrice_ = std::max(0, salePrice);
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataDictionary* row = design::findRow(design::config()->itemArray, "a", saleItemId_);
    const int quality = design::cellInt(row, "n");

    filePicture(this, moneyIcon(moneyKind_), {280.f, 500.f});
    screenkit::label(this, std::to_string(salePrice_), {310.f, 500.f}, {28.f, {255, 255, 255}, screenkit::kLeft});
    if (engine::SystemFontLabel* name =
            screenkit::label(this, helper->getItemNameById(saleItemId_), {20.f, 500.f}, {34.f, {255, 255, 255}, screenkit::kLeft}))
        helper->setTextColor(name, quality);
    filePicture(this, "ui/com/box_bg.png", {70.f, 410.f});
    if (engine::Sprite* icon =
            filePicture(this, "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png", {70.f, 410.f}, 1))
        helper->setBagColor(icon, quality);

    // Both caption lines share y: the first stands at 445, and the second moves down 35 to 410,
    // but only if the item has a value for it.
    float y = 445.f;
    screenkit::label(this, texts::get("TuanGouTipLayer_1"), {200.f, y}, {24.f, kCaption, {1.f, 0.5f}});
    screenkit::label(this, std::to_string(design::cellInt(row, "h")), {200.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
    const std::string t = design::cellText(row, "t");
    // The text "0" marks a value the item doesn't have, so caption and value are both left out;
    // column "x" below follows the same rule.
    if (t != "0") {
        y -= 35.f;
        screenkit::label(this, texts::get("TuanGouTipLayer_2"), {200.f, y}, {24.f, kCaption, {1.f, 0.5f}});
        screenkit::label(this, t, {200.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
    }
    screenkit::label(this, texts::get("TuanGouTipLayer_3"), {25.f, 315.f}, {24.f, kCaption, screenkit::kLeft});
    if (XColorText* rich = XColorText::create(design::cellText(row, "s"), 24, 340)) {
        // The position depends on the measured height, so it can be set only once the text exists:
        // a text 60 high is placed at y = 300.
        rich->setPosition(260.f, 330.f - float(rich->getHeight()) / 2.f);
        addChild(rich);
    }
    const std::string x = design::cellText(row, "x");
    if (x != "0") {
        screenkit::label(this, texts::get("TuanGouTipLayer_4"), {25.f, 240.f}, {24.f, kCaption, screenkit::kLeft});
        screenkit::label(this, x, {110.f, 240.f}, {24.f, {255, 255, 255}, screenkit::kLeft});
    }

    Layout layout;
    layout.rowY = 160.f;
    layout.minusX = 60.f;
    layout.plusX = 240.f;
    layout.fieldX = 150.f;
    layout.totalX = 330.f;
    layout.totalIcon = moneyIcon(moneyKind_);
    layout.buyX = 210.f;
    layout.buyY = 70.f;
    layout.touchPriority = kTouchPriority;
    layout.buyText = texts::get("TuanGouTipLayer_5");
    // Without the quantity row the dialog would be useless, so its failure makes the whole
    // creation fail, before any reply handler is registered.
    if (!addQuantityRow(layout))
        return false;
    replies_.on(380, 2, this, &TuanGouTipLayer::onPurchased)
        .whenRefused("TuanGouTipLayer: the purchase was refused");
    return true;
}

// Only money kinds 1 and 2 have a question text. The count isn't used: the total alone is put into
// the text.
std::string TuanGouTipLayer::confirmationText(int, long long total) const {
    if (moneyKind_ != 1 && moneyKind_ != 2)
        return "";
    return texts::format(moneyKind_ == 1 ? "appDefine_1" : "TuanGouTipLayer_6", {total});
}

void TuanGouTipLayer::sendPurchase(int count) {
    game::GGroupBuy::Msg_380_2 request;
    request.set_goodsid(saleItemId_);
    request.set_goodsnub(count);
    purchase_.send(request, Loading::Quick);
}

void TuanGouTipLayer::onPurchased(const ResponseData&) {
    // Inside a side popup the dialog's grandparent is the popup, so that is what has to go. With
    // no grandparent the dialog removes just itself. Nothing of the dialog is used after the
    // removal, since that can end its life.
    engine::Node* popup = parent() ? parent()->parent() : nullptr;
    if (popup)
        popup->removeFromParent();
    else
        removeFromParent();
}
