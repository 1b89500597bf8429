#pragma once

#include <string>

// Turns the publisher kit's identifiers into the game's account identity (open id, uin) and sends
// the login request (10, 2). Stateless; the identity lives in ConfigDataHelper. Main thread only.
class LoginHelper {
public:
    static constexpr const char* kOpenIdNotification = "UpdateOpenId";
    // Channels with a behaviour of their own.
    static constexpr int kOwnOpenIdChannel = 11001;
    static constexpr int kCombinedUinChannel = 18;

    static LoginHelper* shared();

    // Installs GameHelper's channel hook (the edition switches ask it).
    void installServices();

    // The kit's channel account id; 0 without a host or a kit.
    int getGameAccount();
    std::string getZelkUAID();
    std::string getZelkUWID();
    // Stores the uid as the uin and the open id made from the channel and the uid, then posts
    // "UpdateOpenId".
    void genOpenId(const char* uid);
    // Sends (10, 2) with the long loading box awaiting it; `relogin` sets the re-login flag. The text
    // is not read.
    void doLoginAndReconnect(bool relogin, const char* text);

private:
    LoginHelper() = default;
};
