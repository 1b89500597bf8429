/*
 * Collects the account data of the host platform and sends the login request to the game server.
 * genOpenId stores the uin and the open id in the shared config, and doLoginAndReconnect later
 * reads them from there, so it has to run first for the request to carry them. The host is asked
 * anew on each call, and nothing is cached in this class.
 */
#include "app/LoginHelper.h"

#include "app/ConfigDataHelper.h"
#include "app/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "net/SocketHelper.h"
#include "platform/HostBridge.h"

#include "account.pb.h"

LoginHelper* LoginHelper::shared() {
    // Created on first use and not deleted, so the pointer stays valid until the process ends.
    static LoginHelper* instance = new LoginHelper();
    return instance;
}

void LoginHelper::installServices() {
    // Lets users of GameHelper ask for the account without including this class. The lambda
    // queries the host at each call, so a later change of account is seen.
    GameHelper::sharedGameHelper()->services().gameAccount = [] { return LoginHelper::shared()->getGameAccount(); };
}

int LoginHelper::getGameAccount() {
    int account = 0;
    platform::HostBridge* host = platform::HostBridge::current();
    // 0 covers both a missing host and a host that has no account.
    if (!host || !host->gameAccount(account))
        return 0;
    return account;
}

std::string LoginHelper::getZelkUAID() {
    std::string uaid, uwid;
    platform::HostBridge* host = platform::HostBridge::current();
    // The host gives both ids in one call; this method keeps the first and getZelkUWID the second.
    if (!host || !host->publisherIds(uaid, uwid))
        return std::string();
    return uaid;
}

std::string LoginHelper::getZelkUWID() {
    std::string uaid, uwid;
    platform::HostBridge* host = platform::HostBridge::current();
    if (!host || !host->publisherIds(uaid, uwid))
        return std::string();
    return uwid;
}

void LoginHelper::genOpenId(const char* uid) {
    const std::string id = uid ? uid : "";
    const int channel = getGameAccount();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->setUin(id.c_str());
    // For uid "42" on channel 7 this gives "7vesmor42", or "7pelk42" if 7 is the own-open-id
    // channel. A null uid leaves just the channel and the tag.
    const std::string openId = std::to_string(channel) + (channel == kOwnOpenIdChannel ? "pelk" : "vesmor") + id;
    config->setOpenId(openId.c_str());
    engine::log("openid = %s", openId.c_str());
    // Posted after both ids are stored, so an observer reads the new values.
    engine::NotificationCenter::shared().post(kOpenIdNotification);
}

void LoginHelper::doLoginAndReconnect(bool relogin, const char*) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    platform::HostBridge* host = platform::HostBridge::current();
    std::string token, mac;
    if (host) {
        host->pushDeviceToken(token);
        host->macAddress(mac);
    }
    const int channel = getGameAccount();

    game::GAccount::Msg_10_2 request;
    // A current server must have been chosen before this call, as the pointer is used directly.
    request.set_zoneid(socket->getCurrServer()->getServerNum());
    request.set_clientversion(GameHelper::sharedGameHelper()->getClientVersion());
    // Here and below, an empty value leaves its field unset instead of sending an empty text.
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
    // On the combined channel uin "42" and game id "9" are sent as "42##9".
    if (!config->uin.empty())
        request.set_uin(channel == kCombinedUinChannel ? config->uin + "##" + config->gameId : config->uin);
    socket->sendMessage(10, 2, request, SocketHelper::kLongLoading);
}
