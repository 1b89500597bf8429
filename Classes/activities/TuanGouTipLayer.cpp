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

    float y = 445.f;
    screenkit::label(this, texts::get("TuanGouTipLayer_1"), {200.f, y}, {24.f, kCaption, {1.f, 0.5f}});
    screenkit::label(this, std::to_string(design::cellInt(row, "h")), {200.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
    const std::string t = design::cellText(row, "t");
    if (t != "0") {
        y -= 35.f;
        screenkit::label(this, texts::get("TuanGouTipLayer_2"), {200.f, y}, {24.f, kCaption, {1.f, 0.5f}});
        screenkit::label(this, t, {200.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
    }
    screenkit::label(this, texts::get("TuanGouTipLayer_3"), {25.f, 315.f}, {24.f, kCaption, screenkit::kLeft});
    if (XColorText* rich = XColorText::create(design::cellText(row, "s"), 24, 340)) {
        rich->setPosition(260.f, 330.f - float(rich->getHeight()) / 2.f);
        addChild(rich);
    }
    const std::string x = design::cellText(row, "x");
    if (x != "0") {
        screenkit::label(this, texts::get("TuanGouTipLayer_4"), {25.f, 240.f}, {24.f, kCaption, screenkit::kLeft});
        screenkit::label(this, x, {110.f, 240.f}, {24.f, {255, 255, 255}, screenkit::kLeft});
    }

    const float rowY = 160.f;
    helper->AddPicBtnMenu("btn_icon_minus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&TuanGouTipLayer::menuCallBack), 60, int(rowY), kMinusTag, 0);
    helper->AddPicBtnMenu("btn_icon_plus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&TuanGouTipLayer::menuCallBack), 240, int(rowY), kPlusTag, 0);
    if (engine::Sprite* box = screenkit::sprite(this, "com_count_bg.png", {150.f, rowY}))
        box->setScaleX(0.5f);
    numberField_ = XNumberField::create(kTouchPriority, 25.f, 50);
    if (!numberField_)
        return false;
    numberField_->setMaxNum(maxCount_);
    numberField_->setString("1");
    numberField_->setPosition(150.f, rowY);
    addChild(numberField_, 1);
    filePicture(this, moneyIcon(moneyKind_), {300.f, rowY});
    totalLabel_ = screenkit::label(this, std::to_string(total()), {330.f, rowY}, {28.f, {255, 255, 255}, screenkit::kLeft});
    if (totalLabel_)
        totalLabel_->setTag(kTotalTag);
    helper->AddTextMenu(texts::get("TuanGouTipLayer_5"), kTouchPriority, this, this,
                        GameHelper::menuHandler(&TuanGouTipLayer::menuCallBack), 210, 70, kBuyTag, -1);
    replies_.on(380, 2, this, &TuanGouTipLayer::onPurchased)
        .whenRefused("TuanGouTipLayer: the purchase was refused", [this] { pending_ = false; });
    return true;
}

void TuanGouTipLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared().addObserver(this, XNumberInputLayer::kNotification,
                                                     [this](engine::RefCounted*) { updateInput(); });
    replies_.enter();
}

void TuanGouTipLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, XNumberInputLayer::kNotification);
    replies_.exit();
    engine::Layer::onExit();
}

int TuanGouTipLayer::quantity() const {
    return numberField_ ? numberField_->getNumber() : 0;
}

long long TuanGouTipLayer::total() const {
    return static_cast<long long>(quantity()) * salePrice_;
}

void TuanGouTipLayer::updateInput() {
    if (totalLabel_)
        totalLabel_->setString(std::to_string(total()));
}

void TuanGouTipLayer::menuCallBack(engine::MenuItem* sender) {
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
        if (count < maxCount_)
            ++count;
        break;
    case kBuyTag: {
        if (pending_ || (moneyKind_ != 1 && moneyKind_ != 2))
            return;
        const std::string text =
            texts::format(moneyKind_ == 1 ? "appDefine_1" : "TuanGouTipLayer_6", {total()});
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                text, this, YesNoDialog::action(&TuanGouTipLayer::dialogConfirmed), kDialogKind)) {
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

void TuanGouTipLayer::dialogConfirmed(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || pending_)
        return;
    const int count = quantity();
    if (count < 1) {
        engine::log("TuanGouTipLayer: no quantity to buy of good %d", saleItemId_);
        return;
    }
    game::GGroupBuy::Msg_380_2 request;
    request.set_goodsid(saleItemId_);
    request.set_goodsnub(count);
    // One purchase until its reply: a second yes sends nothing.
    pending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(380, 2, request, Loading::Quick);
}

void TuanGouTipLayer::onPurchased(const ResponseData&) {
    pending_ = false;
    engine::Node* popup = parent() ? parent()->parent() : nullptr;
    if (popup)
        popup->removeFromParent();
    else
        removeFromParent();
}
