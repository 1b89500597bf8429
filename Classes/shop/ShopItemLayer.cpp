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

long long totalOf(int quantity, int unitPrice) {
    return static_cast<long long>(quantity) * unitPrice;
}

} // namespace

ShopItemLayer* ShopItemLayer::create(ShopObject* good, int kind) {
    return screenkit::createWith(&ShopItemLayer::initwithShop, good, kind);
}

ShopItemLayer::~ShopItemLayer() {
    if (numberField_)
        numberField_->release();
}

int ShopItemLayer::unitPriceFor(const ShopObject& good, int kind) {
    if (kind != 1)
        return good.realityPrice;
    const RoleObject* role = screenkit::role();
    const long long secondsLeft = (role->vipTime - static_cast<long long>(screenkit::store()->serverTime)) / 1000;
    return role->vipLevel > 0 && secondsLeft > 0 ? good.realityPrice : good.originPrice;
}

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
    unitPrice_ = unitPriceFor(*good, kind);
    const engine::Point centre = screenkit::visibleCentre();
    setPosition(100.f - centre.x / 2.f, -30.f - centre.y / 2.f);
    GameHelper* helper = GameHelper::sharedGameHelper();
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
    float below = 320.f;
    const std::string description = design::cellText(row, "s");
    if (description != "0") {
        screenkit::label(this, texts::get("ShopItemLayer_2"), {25.f, below}, {24.f, kCaption, screenkit::kLeft});
        if (XColorText* rich = XColorText::create(description, 24, 340)) {
            rich->setPosition(260.f, below + 15.f - float(rich->getHeight()) / 2.f);
            addChild(rich);
            below -= float(rich->getHeight()) + 10.f;
        } else {
            below -= 35.f;
        }
    }
    const std::string source = design::cellText(row, "x");
    if (source != "0") {
        screenkit::label(this, texts::get("ShopItemLayer_3"), {25.f, below}, {24.f, kCaption, screenkit::kLeft});
        screenkit::label(this, source, {90.f, below + 15.f}, {24.f, kWhite, kTopLeft});
    }

    const float rowY = centre.y / 2.f - 90.f;
    helper->AddPicBtnMenu("btn_icon_minus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&ShopItemLayer::menuCallBack), int(centre.x / 2.f - 250.f),
                          int(rowY), kMinusTag, 0);
    helper->AddPicBtnMenu("btn_icon_plus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&ShopItemLayer::menuCallBack), int(centre.x / 2.f - 70.f), int(rowY),
                          kPlusTag, 0);
    if (engine::Sprite* count = screenkit::sprite(this, "com_count_bg.png", {centre.x / 2.f - 160.f, rowY}))
        count->setScaleX(0.5f);
    numberField_ = XNumberField::create(kTouchPriority, 25.f, 50);
    if (!numberField_)
        return false;
    numberField_->retain();
    numberField_->setMaxNum(kMaxQuantity);
    numberField_->setString("1");
    numberField_->setPosition(centre.x / 2.f - 160.f, rowY);
    addChild(numberField_, 1);
    screenkit::picture(this, "ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png", {340.f, rowY});
    total_ = screenkit::label(this, std::to_string(totalOf(1, unitPrice_)), {370.f, rowY},
                              {28.f, kWhite, screenkit::kLeft});
    if (total_)
        total_->setTag(kTotalTag);
    helper->AddTextMenu(texts::get("ShopItemLayer_4"), kTouchPriority, this, this,
                        GameHelper::menuHandler(&ShopItemLayer::menuCallBack), int(centre.x / 2.f - 100.f),
                        int(centre.y / 2.f - 190.f), kBuyTag, -1);
    // Any answer to its own purchase closes the popup, also a refusal or a body that does not decode
    // (that one on the next frame: the reply table is still handling it).
    replies_.on(130, 2, this, &ShopItemLayer::onBought)
        .before([this] {
            closing_ = pending_;
            pending_ = false;
            if (closing_)
                scheduleOnce("ShopItemLayer.close", [this](float) { shoppopups::closeFrame(this); }, 0.f);
        })
        .whenRefused("ShopItemLayer: the purchase was refused", [this] { closeAfterAnswer(); });
    return true;
}

void ShopItemLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared().addObserver(this, XNumberInputLayer::kNotification,
                                                     [this](engine::RefCounted*) { updateInput(); });
    replies_.enter();
}

void ShopItemLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, XNumberInputLayer::kNotification);
    replies_.exit();
    engine::Layer::onExit();
}

int ShopItemLayer::quantity() const {
    return numberField_ ? numberField_->getNumber() : 0;
}

void ShopItemLayer::updateInput() {
    if (total_)
        total_->setString(std::to_string(totalOf(quantity(), unitPrice_)));
}

void ShopItemLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || !numberField_)
        return;
    int count = quantity();
    switch (sender->tag()) {
    case kMinusTag:
        engine::log("nowNum %d", count);
        if (count > 1)
            --count;
        break;
    case kPlusTag:
        if (count <= kMaxQuantity - 1)
            ++count;
        break;
    case kBuyTag: {
        if (shopObject_->sortId == 0 || pending_)
            return;
        const std::string key = confirmationKey(shopKind_, quality_);
        if (key.empty()) {
            engine::log("ShopItemLayer: good %d of quality %d cannot be bought here", shopObject_->goodId, quality_);
            return;
        }
        XYesNoTipDialog* dialog =
            XYesNoTipDialog::createYesNoDialog(texts::format(key.c_str(), {totalOf(count, unitPrice_)}), this,
                                               YesNoDialog::action(&ShopItemLayer::dialogConfirmed), kDialogKind);
        if (dialog) {
            dialog->setTag(kDialogTag);
            dialog->show();
        }
        return;
    }
    default:
        return;
    }
    numberField_->setString(std::to_string(count));
    updateInput();
}

void ShopItemLayer::dialogConfirmed(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || pending_)
        return;
    const int count = quantity();
    if (count < 1) {
        engine::log("ShopItemLayer: no quantity to buy of good %d", shopObject_->goodId);
        return;
    }
    game::GStore::Msg_130_2 request;
    request.set_sortid(shopObject_->sortId);
    request.set_buynum(count);
    SocketHelper::sharedSocketHelper()->sendMessage(130, 2, request, Loading::Quick);
    pending_ = true;
}

void ShopItemLayer::onBought(const game::GStore::Msg_130_2_&) {
    // The bag and the money follow from the server's pushes.
    closeAfterAnswer();
}

void ShopItemLayer::closeAfterAnswer() {
    if (!closing_)
        return;
    closing_ = false;
    unschedule("ShopItemLayer.close");
    shoppopups::closeFrame(this);
}
