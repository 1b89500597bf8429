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

long long totalOf(int quantity, int price) {
    return static_cast<long long>(quantity) * price;
}

} // namespace

MysticBuyLayer* MysticBuyLayer::create(int index) {
    return screenkit::createWith(&MysticBuyLayer::initwithShop, index);
}

MysticBuyLayer::~MysticBuyLayer() {
    if (numberField_)
        numberField_->release();
}

bool MysticBuyLayer::initwithShop(int index) {
    const MysticObject* listed = recordlists::at<MysticObject>(screenkit::store()->MysticMoreArray, index);
    if (!engine::Layer::init() || !listed)
        return false;
    good_.reset(listed->copy());
    const engine::Point centre = screenkit::visibleCentre();
    setPosition(100.f - centre.x / 2.f, -30.f - centre.y / 2.f);
    replies_.on(140, 6, this, &MysticBuyLayer::onBought)
        .parseLog("parse %s error!")
        .before([this] { pending_ = false; });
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

    const float rowY = centre.y / 2.f - 90.f;
    helper->AddPicBtnMenu("btn_icon_minus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&MysticBuyLayer::menuCallBack), int(centre.x / 2.f - 250.f),
                          int(rowY), kMinusTag, 0);
    helper->AddPicBtnMenu("btn_icon_plus.png", kTouchPriority, this, this,
                          GameHelper::menuHandler(&MysticBuyLayer::menuCallBack), int(centre.x / 2.f - 70.f), int(rowY),
                          kPlusTag, 0);
    if (engine::Sprite* count = screenkit::sprite(this, "com_count_bg.png", {centre.x / 2.f - 160.f, rowY}))
        count->setScale(0.5f);
    numberField_ = XNumberField::create(kTouchPriority, 25.f, 50);
    if (!numberField_)
        return false;
    numberField_->retain();
    numberField_->setMaxNum(good_->maxNum);
    numberField_->setString("1");
    numberField_->setPosition(centre.x / 2.f - 160.f, rowY);
    addChild(numberField_, 1);
    screenkit::picture(this, "ui/moneyicon/moneyicon_1.png", {340.f, rowY});
    total_ = screenkit::label(this, std::to_string(totalOf(1, good_->price)), {370.f, rowY},
                              {28.f, kWhite, screenkit::kLeft});
    if (total_)
        total_->setTag(kTotalTag);
    helper->AddTextMenu(texts::get("MysticBuyLayer_5"), kTouchPriority, this, this,
                        GameHelper::menuHandler(&MysticBuyLayer::menuCallBack), int(centre.x / 2.f - 100.f),
                        int(centre.y / 2.f - 190.f), kBuyTag, -1);
    return true;
}

void MysticBuyLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared().addObserver(this, XNumberInputLayer::kNotification,
                                                     [this](engine::RefCounted*) { updateInput(); });
    replies_.enter();
}

void MysticBuyLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, XNumberInputLayer::kNotification);
    replies_.exit();
    engine::Layer::onExit();
}

int MysticBuyLayer::quantity() const {
    return numberField_ ? numberField_->getNumber() : 0;
}

void MysticBuyLayer::updateInput() {
    if (total_)
        total_->setString(std::to_string(totalOf(quantity(), good_->price)));
}

void MysticBuyLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || !numberField_)
        return;
    int count = quantity();
    switch (sender->tag()) {
    case kMinusTag:
        if (count > 1)
            --count;
        break;
    case kPlusTag:
        if (count < good_->maxNum)
            ++count;
        break;
    case kBuyTag: {
        if (pending_)
            return;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {totalOf(count, good_->price)}), this,
                YesNoDialog::action(&MysticBuyLayer::dialogConfirmed), kDialogKind)) {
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

void MysticBuyLayer::dialogConfirmed(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || pending_)
        return;
    const int count = quantity();
    if (count < 1) {
        engine::log("MysticBuyLayer: no quantity to buy of good %d", good_->goodId);
        return;
    }
    game::GMystery::Msg_140_6 request;
    request.set_sortid(good_->sortId);
    request.set_buynum(count);
    SocketHelper::sharedSocketHelper()->sendMessage(140, 6, request, Loading::Quick);
    pending_ = true;
}

void MysticBuyLayer::onBought(const game::GMystery::Msg_140_6_& reply) {
    GlobalDataHelper* data = screenkit::store();
    recordlists::refill<MysticObject>(data->MysticMoreArray, reply.shoppinglist());
    if (reply.loglist_size() > 0)
        recordlists::refill<MysticLogObject>(data->MysticLogArray, reply.loglist());
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* window = dynamic_cast<MysticGoodsLayer*>(up)) {
            window->updateData();
            break;
        }
    shoppopups::closeFrame(this);
}
