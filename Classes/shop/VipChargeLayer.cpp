/*
 * Sells four packs of yuanbao in two asynchronous steps. A pack's button calls
 * `requestPPPayBillNo`, which asks the server for a bill number and shows the loading box;
 * `onHttpRequestCompleted` checks the answer and passes the bill with the role's data to the
 * payment kit. The kit reports back through `onAndroidPaySuccess`, for which the page must be the
 * kit's delegate, as it is between `onEnter` and `onExit`. Nothing here changes the role's
 * yuanbao.
 */
#include "shop/VipChargeLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/PercentEncoding.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "lianyun.pb.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "world/LoginHelper.h"
#include "world/ServerApi.h"

#include <json/value.h>

#include <cinttypes>
#include <cstdio>

namespace {

using engine::Point;

constexpr const char* kSheet = "vip";
constexpr int kButtonPriority = 28;

} // namespace

VipChargeLayer* VipChargeLayer::create() {
    return screenkit::create<VipChargeLayer>();
}

// For 100 yuanbao, id "abc" and zone 3 this gives "&yuanbao=100&openid=abc&zoneid=3&sdk=100".
// `kOperation` itself ends with "&", so the joined query holds "&&" at the seam. Only the id is
// encoded, as the other values are plain integers.
std::string VipChargeLayer::billQuery(int yuanbao, const std::string& openId, int zoneId) {
    // The fields follow the operation after one more "&", as the server has always been sent them.
    return "&yuanbao=" + std::to_string(yuanbao) + "&openid=" + engine::percentEncode(openId) +
           "&zoneid=" + std::to_string(zoneId) + "&sdk=" + std::to_string(kKitNumber);
}

bool VipChargeLayer::init() {
    if (!engine::Layer::init())
        return false;
    // With the page at the visible centre, the coordinates in `onLoadResourse` count from the
    // middle of the screen.
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    onLoadResourse();
    return true;
}

void VipChargeLayer::onLoadResourse() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (engine::Sprite* back = screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f})) {
        const engine::Size size = back->contentSize();
        helper->addHelpButton(this, 48, Point(size.width / 2 - 30.f, size.height / 2 - 30.f), kButtonPriority, 1);
    }
    screenkit::sprite(this, "vip_charge_title.png", {0.f, 105.f}, 1);
    for (int n = 1; n <= kPacks; ++n) {
        // Four columns 228 apart, symmetric about the centre: -342, -114, 114 and 342.
        const float x = -342.f + 228.f * float(n - 1);
        screenkit::sprite(this, "vip_bottom_bg.png", {x, -120.f}, 1);
        char picture[32];
        std::snprintf(picture, sizeof picture, "vip_yb%d.png", n);
        screenkit::sprite(this, picture, {x, -60.f}, 2);
        if (engine::SystemFontLabel* amount =
                screenkit::label(this, texts::format("VipChargeLayer_1", {kPackYuanbao[n - 1]}), {x, -150.f}, {28.f}, 2))
            amount->setScale(0.8f);
        // The pack number `n`, from 1 to 4, is the item's tag, and `menuCallBack` reads the pack
        // from it. Arrays are indexed with `n - 1`.
        helper->AddTextMenu(texts::get("VipChargeLayer_2"), kButtonPriority, this, this,
                            GameHelper::menuHandler(&VipChargeLayer::menuCallBack), int(x), -205, n, -1, 2);
    }
}

void VipChargeLayer::onEnter() {
    engine::Layer::onEnter();
    PlatformHelper::shared()->setRechargeScreenShown(true);
    AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(this);
}

void VipChargeLayer::onExit() {
    PlatformHelper::shared()->setRechargeScreenShown(false);
    AndroidSDK::AndroidSDKHelper* kit = AndroidSDK::AndroidSDKHelper::shared();
    // Another object may have become the delegate since `onEnter`; only this page's own
    // registration is cleared, so that the newer one keeps getting its callbacks.
    if (kit->getAndroidSDKHelperDelegate() == this)
        kit->setAndroidSDKHelperDelegate(nullptr);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void VipChargeLayer::menuCallBack(engine::MenuItem* sender) {
    // The tag becomes an array index below, so anything outside 1 to `kPacks` is dropped here.
    if (!sender || sender->tag() < 1 || sender->tag() > kPacks)
        return;
    chargePackIndex_ = sender->tag();
    requestPPPayBillNo(kPackYuanbao[chargePackIndex_ - 1]);
}

void VipChargeLayer::requestPPPayBillNo(int yuanbao) {
    // While a bill is awaited, a further call returns before it touches `payYuanbao_`, so the
    // price handed to the kit is that of the amount the bill was requested for.
    if (billPending_) {
        engine::log("VipChargeLayer: a bill request is still waiting for its answer");
        return;
    }
    billPending_ = true;
    payYuanbao_ = yuanbao;
    const int zone = SocketHelper::sharedSocketHelper()->getCurrServer()->getServerNum();
    const std::string query =
        std::string(kOperation) + billQuery(yuanbao, ConfigDataHelper::sharedConfigDataHelper()->openId, zone);
    // The address and the query (the key, the fixed number, the player's values) stay out of the log.
    engine::log("url = (bill request)");
    // The page can be closed before the answer arrives, so the callback holds only a weak
    // reference. If the page is gone, the answer is dropped and just the loading box, which
    // outlives the page, is taken down.
    engine::WeakNodeRef self(this);
    ServerApi::get(query, kRequestTag, this, [self](engine::HttpResponse* response) {
        if (auto* page = self.as<VipChargeLayer>())
            page->onHttpRequestCompleted(response);
        else
            SceneManager::sharedSceneManager()->hideLongLoading();
    });
    SceneManager::sharedSceneManager()->showLongLoading();
}

void VipChargeLayer::onHttpRequestCompleted(engine::HttpResponse* response) {
    // Cleared ahead of every check, so a failed or unreadable answer still lets the player press a
    // pack again.
    billPending_ = false;
    if (!response)
        return;
    if (ServerApi::failed(response, "VipChargeLayer_5"))
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    Json::Value reply;
    if (!ServerApi::parseReply(response->body(), reply)) {
        engine::log("VipChargeLayer: the bill reply is not a JSON object");
        scenes->hideLongLoading();
        return;
    }
    const int code = ServerApi::replyCode(reply);
    // Any code but 0 is a refusal by the server: the player gets a tip, and the kit is not opened.
    if (code != 0) {
        engine::log("Result: ret = %d", code);
        scenes->showQuickTip(texts::get("VipChargeLayer_5"));
        scenes->hideLongLoading();
        return;
    }
    const Json::Value& bill = reply["rst"];
    // The bill number must be a JSON string; a bare number or a missing "rst" ends the purchase
    // here.
    if (!bill.isString()) {
        engine::log("VipChargeLayer: the bill reply holds no bill number");
        scenes->hideLongLoading();
        return;
    }
    engine::log("VipChargeLayer: bill number received");
    const RoleObject* role = screenkit::role();
    const ServerObject* server = SocketHelper::sharedSocketHelper()->getCurrServer();
    // A 64-bit id needs at most 20 characters with its sign, so 32 leave room for the terminator.
    char roleId[32];
    std::snprintf(roleId, sizeof roleId, "%" PRId64, role->rid);
    const std::string openId = ConfigDataHelper::sharedConfigDataHelper()->openId;
    const std::string billNo = bill.asString();
    // The kit gets the price and a pack index counted from 0: the second pack, 100 yuanbao, goes
    // out as price 10 and index 1.
    AndroidSDK::AndroidSDKHelper::shared()->showPay(
        priceOf(payYuanbao_), chargePackIndex_ - 1, server->getServerNum(), openId.c_str(), roleId, billNo.c_str(),
        role->yuanBao, role->vipLevel, role->level, role->gangName.c_str(), role->name.c_str(),
        server->getServerName().c_str());
    scenes->hideLongLoading();
}

void VipChargeLayer::onAndroidPaySuccess(bool ok, const std::string& receipt) {
    const int channel = LoginHelper::shared()->getGameAccount();
    // The receipt stays out of the log: the server verifies it and credits the price it knows.
    engine::log("VipChargeLayer::onAndroidPaySuccess---%zu bytes---%d", receipt.size(), channel);
    // A payment the kit reports as failed has no receipt to verify.
    if (!ok) {
        engine::log("VipChargeLayer: the kit reports the payment failed; no receipt sent");
        return;
    }
    // On other channels a successful payment ends here, with no receipt sent to the game server.
    if (channel != kReceiptChannel)
        return;
    game::GLianYun::Msg_670_1 request;
    request.set_data(receipt);
    SocketHelper::sharedSocketHelper()->sendMessage(670, 1, request, Loading::None);
}
