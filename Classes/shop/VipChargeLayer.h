#pragma once

#include "engine/scene/Layer.h"
#include "net/AndroidSDKHelper.h"
#include "net/NetObserver.h"

#include <string>

namespace engine {
class HttpResponse;
class MenuItem;
} // namespace engine

// The recharge page (tab 3170 of the shop window 3100): four packs of yuanbao. A pack's button asks
// the server API for a bill number, hands the payment to the publisher's kit, and forwards the kit's
// receipt to the game server (670/1) on the channel that needs it; the server verifies the receipt
// and credits the yuanbao, which arrive with the role pushes. While shown the page is the kit's
// delegate and keeps the windows open across a return from the kit.
class VipChargeLayer : public engine::Layer, public NetObserver, public AndroidSDK::AndroidSDKHelperDelegate {
public:
    static constexpr int kFunctionId = 3170;
    static constexpr int kPacks = 4;
    static constexpr int kPackYuanbao[kPacks] = {10, 100, 1000, 10000};
    static constexpr int kKitNumber = 100;
    static constexpr int kReceiptChannel = 10001;
    static constexpr const char* kRequestTag = "requestServerList";
    static constexpr const char* kOperation = "mod=shouyoupay&op=gamepp&";

    static VipChargeLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onLoadResourse();

    void menuCallBack(engine::MenuItem* sender);
    void requestPPPayBillNo(int yuanbao);
    void onHttpRequestCompleted(engine::HttpResponse* response);
    void onAndroidPaySuccess(bool ok, const std::string& receipt) override;
    void updateViewForMessage(ResponseData*) override {}

    // The money price of a pack for the kit: a tenth of its yuanbao.
    static float priceOf(int yuanbao) { return float(yuanbao / 10); }
    // The query of the bill request (after the operation), its values percent-encoded.
    static std::string billQuery(int yuanbao, const std::string& openId, int zoneId);

    int payYuanbao() const { return payYuanbao_; }
    int chargePackIndex() const { return chargePackIndex_; }
    bool billPending() const { return billPending_; }

private:
    // One bill request until its answer (or its failure) came back, whatever the loading box does.
    bool billPending_ = false;
    int payYuanbao_ = 0;
    int chargePackIndex_ = 0;
};
