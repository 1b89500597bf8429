/*
 * Shows the purchase popup for one good of the mystic shop and sends the order for the chosen
 * quantity. Initialisation copies the listed record, draws its details from the item table and
 * hands a layout to the base class, which adds the quantity row. The overrides supply the limit,
 * the price, the confirmation text and the request, all read from that copy. The reply refills the
 * store's lists, refreshes the goods window above the popup and closes the frame last.
 */
#include "shop/MysticBuyLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/MysticLogObject.h"
#include "records/MysticObject.h"
#include "records/RecordLists.h"
#include "shop/MysticGoodsLayer.h"
#include "shop/ShopPopups.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include "mystery.pb.h"

namespace {

const engine::Color3 kCaption(250, 200, 60);
const engine::Color3 kWhite(255, 255, 255);
const engine::Point kRightAnchor(1.f, 0.5f);

} // namespace

MysticBuyLayer* MysticBuyLayer::create(int index) {
    return screenkit::createWith(&MysticBuyLayer::initwithShop, index);
}

MysticBuyLayer::MysticBuyLayer() : PurchasePopup(140, 6, "MysticBuyLayer") {}

MysticBuyLayer::~MysticBuyLayer() = default;

bool MysticBuyLayer::initwithShop(int index) {
    const MysticObject* listed = recordlists::at<MysticObject>(screenkit::store()->MysticMoreArray, index);
    // An index without a record makes creation fail, so later methods can use good_ without a null
    // check.
    if (!engine::Layer::init() || !listed)
        return false;
    // The popup needs its own copy because onBought refills the array this record comes from.
    good_.reset(listed->copy());
    const engine::Point centre = screenkit::visibleCentre();
    setPosition(100.f - centre.x / 2.f, -30.f - centre.y / 2.f);
    replies_.on(140, 6, this, &MysticBuyLayer::onBought)
        .parseLog("parse %s error!");
    // A good missing from the item table leaves the popup empty, without a buy button.
    XDataDictionary* row = design::findRow(design::config()->itemArray, "a", good_->goodId);
    if (!row)
        return true;
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::picture(this, "ui/moneyicon/moneyicon_1.png", {280.f, 500.f});
    screenkit::label(this, std::to_string(good_->price), {310.f, 500.f}, {28.f, kWhite, screenkit::kLeft});
    const int quality = design::cellInt(row, "n");
    if (engine::SystemFontLabel* name = screenkit::label(this, helper->getItemNameById(good_->goodId), {20.f, 500.f},
                                                         {34.f, kWhite, screenkit::kLeft}))
        helper->setTextColor(name, quality);
    screenkit::picture(this, "ui/com/box_bg.png", {70.f, 410.f});
    const std::string path = "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png";
    if (engine::Sprite* picture = screenkit::picture(this, path, {70.f, 410.f}))
        screenkit::sprite(this, "bag_border" + std::to_string(helper->getFinishColorByColorId(quality)) + ".png",
                          picture->position(), 1);
    // The table writes "0" for no value, here and in the source column below, and the captions are
    // then left out along with the text.
    const std::string use = design::cellText(row, "t");
    if (use != "0") {
        screenkit::label(this, texts::get("MysticBuyLayer_1"), {200.f, 445.f}, {24.f, kCaption, kRightAnchor});
        screenkit::label(this, std::to_string(design::cellInt(row, "h")), {205.f, 445.f},
                         {24.f, kWhite, screenkit::kLeft});
        screenkit::label(this, texts::get("MysticBuyLayer_2"), {200.f, 410.f}, {24.f, kCaption, kRightAnchor});
        screenkit::label(this, use, {205.f, 410.f}, {24.f, kWhite, screenkit::kLeft});
    }
    float y = 320.f;
    screenkit::label(this, texts::get("MysticBuyLayer_3"), {25.f, y}, {24.f, kCaption, screenkit::kLeft});
    // The text's height decides where the next line goes. With a height of 60 the text is placed
    // at 320 + 15 - 30 = 305, and y drops by 75 to 245 for the source line.
    if (XColorText* rich = XColorText::create(design::cellText(row, "s"), 24, 340)) {
        rich->setPosition(260.f, y + 15.f - float(rich->getHeight()) / 2.f);
        addChild(rich);
        y -= float(rich->getHeight()) + 15.f;
    }
    const std::string source = design::cellText(row, "x");
    if (source != "0") {
        screenkit::label(this, texts::get("MysticBuyLayer_4"), {25.f, y}, {24.f, kCaption, screenkit::kLeft});
        screenkit::label(this, source, {90.f, y}, {24.f, kWhite, screenkit::kLeft});
    }

    // The half-centre terms cancel those subtracted in setPosition. In the parent's coordinates
    // minusX therefore comes to 100 - 250 = -150 on a screen of any size, and changing one side
    // alone would make the row drift with the resolution.
    Layout layout;
    layout.rowY = centre.y / 2.f - 90.f;
    layout.minusX = centre.x / 2.f - 250.f;
    layout.plusX = centre.x / 2.f - 70.f;
    layout.fieldX = centre.x / 2.f - 160.f;
    layout.countScaleY = 0.5f;
    layout.totalX = 370.f;
    layout.totalIcon = "ui/moneyicon/moneyicon_1.png";
    layout.buyX = centre.x / 2.f - 100.f;
    layout.buyY = centre.y / 2.f - 190.f;
    layout.touchPriority = kTouchPriority;
    layout.buyText = texts::get("MysticBuyLayer_5");
    // The result of building the row is also the result of the initialisation, so a failure there
    // fails the whole popup.
    return addQuantityRow(layout);
}

int MysticBuyLayer::maxQuantity() const {
    return good_->maxNum;
}

int MysticBuyLayer::unitPrice() const {
    return good_->price;
}

// The text mentions only the total, so the count is ignored.
std::string MysticBuyLayer::confirmationText(int, long long total) const {
    return texts::format("appDefine_1", {total});
}

int MysticBuyLayer::goodId() const {
    return good_->goodId;
}

void MysticBuyLayer::sendPurchase(int count) {
    game::GMystery::Msg_140_6 request;
    // The order names the good by the listing's sortId, not by the goodId used for the item table.
    request.set_sortid(good_->sortId);
    request.set_buynum(count);
    purchase_.send(request, Loading::Quick);
}

void MysticBuyLayer::onBought(const game::GMystery::Msg_140_6_& reply) {
    GlobalDataHelper* data = screenkit::store();
    recordlists::refill<MysticObject>(data->MysticMoreArray, reply.shoppinglist());
    // A reply without log entries leaves the stored log as it was instead of emptying it.
    if (reply.loglist_size() > 0)
        recordlists::refill<MysticLogObject>(data->MysticLogArray, reply.loglist());
    // Climbs to the nearest goods window, if there is one, and has it redraw. The lists must be
    // refilled by then, or it would show the state before the purchase.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* window = dynamic_cast<MysticGoodsLayer*>(up)) {
            window->updateData();
            break;
        }
    // Stays last: the search above needs the popup still attached to its parents, and closing the
    // frame may end the popup's life.
    shoppopups::closeFrame(this);
}
