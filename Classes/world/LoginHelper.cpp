/*
 * Builds the open id from the kit's channel and user id, and fills the login request from what
 * ConfigDataHelper holds. genOpenId has to run before doLoginAndReconnect if the request is to
 * carry a fresh open id and uin.
 */
#include "world/LoginHelper.h"

#include "data/ConfigDataHelper.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "net/AndroidSDKHelper.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"

#include "account.pb.h"

LoginHelper* LoginHelper::shared() {
    static LoginHelper* instance = new LoginHelper();
    return instance;
}

void LoginHelper::installServices() {
    // The hook asks for the channel on every call, so it keeps no old value.
    GameHelper::sharedGameHelper()->services().gameAccount = [] { return LoginHelper::shared()->getGameAccount(); };
}

int LoginHelper::getGameAccount() {
    return AndroidSDK::AndroidSDKHelper::shared()->getGameAccount();
}

std::string LoginHelper::getZelkUAID() {
    return AndroidSDK::AndroidSDKHelper::shared()->getZelkUAID();
}

std::string LoginHelper::getZelkUWID() {
    return AndroidSDK::AndroidSDKHelper::shared()->getZelkUWID();
}

void LoginHelper::genOpenId(const char* uid) {
    const std::string id = uid ? uid : "";
    const int channel = getGameAccount();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->setUin(id.c_str());
    // For uid "42", channel 18 gives "18vesmor42" and channel 11001 gives "11001pelk42". A null
    // uid counts as empty, and the open id then still has its channel and middle part.
    const std::string openId = std::to_string(channel) + (channel == kOwnOpenIdChannel ? "pelk" : "vesmor") + id;
    config->setOpenId(openId.c_str());
    engine::log("openid = %s", openId.c_str());
    // Posted last, so observers already find the new uin and open id in the configuration.
    engine::NotificationCenter::shared().post(kOpenIdNotification);
}

void LoginHelper::doLoginAndReconnect(bool relogin, const char*) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const std::string token = PlatformHelper::shared()->getPushDeviceToken();
    const std::string mac = PlatformHelper::shared()->getMac();
    const int channel = getGameAccount();

    game::GAccount::Msg_10_2 request;
    request.set_zoneid(socket->getCurrServer()->getServerNum());
    request.set_clientversion(GameHelper::sharedGameHelper()->getClientVersion());
    // Optional fields are left unset when their value is empty, here and for the identity fields
    // below.
    if (!token.empty())
        request.set_pushdevicetoken(token);
    if (!mac.empty()) {
        request.set_mac(mac);
        request.set_umacid(mac);
    }
    if (relogin)
        request.set_relogin(1);
    request.set_platformid(getZelkUAID());
    request.set_terminaltype(getZelkUWID());
    request.set_uadid("0");
    request.set_usite("0");
    request.set_opid(1);
    request.set_accountsystem(channel);
    if (!config->openId.empty())
        request.set_openid(config->openId);
    if (!config->openKey.empty())
        request.set_token(config->openKey);
    // On the combined channel a uin "42" with game id "7" is sent as "42##7"; other channels send
    // the uin alone.
    if (!config->uin.empty())
        request.set_uin(channel == kCombinedUinChannel ? config->uin + "##" + config->gameId : config->uin);
    socket->sendMessage(10, 2, request, SocketHelper::kLongLoading);
}
