#pragma once

#include "engine/net/HttpRequest.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class RefCounted;
}

// The customer-service web interface that player reports go to: a signed sign-in that answers a
// server token, then the report that carries it. Both are form-encoded POSTs to
// "<host>/sy.kf.api.index.php" and answer JSON objects whose "s" is 1 on success. The host and
// the signature's salt are settings ("customerServiceHost", "customerServiceSalt"); the salt is
// never logged and neither is a request body. Only https hosts are used, unless the setting
// "customerServiceAllowHttp" is true (a local test server).
class CustomerServiceReport {
public:
    static constexpr const char* kPath = "/sy.kf.api.index.php";
    static constexpr const char* kHostKey = "customerServiceHost";
    static constexpr const char* kAllowHttpKey = "customerServiceAllowHttp";
    static constexpr const char* kSignInTag = "signIn_tag";
    static constexpr const char* kSendTag = "send_tag";

    // What an answer held: whether it was a JSON object, its "s" and its "d".
    struct Answer {
        bool parsed = false;
        int status = 0;
        std::string data;
        bool succeeded() const { return parsed && status == 1; }
    };

    // The lowercase hexadecimal MD5 digest of name, role id, server id, time and salt, concatenated.
    static std::string signature(const std::string& roleName, long long roleId, int serverId, long long timeMs,
                                 const std::string& salt);
    // The value as an HTML form encodes it: letters, digits and "*-._" stay, a space becomes "+",
    // every other byte "%XX".
    static std::string formEncode(const std::string& value);
    // "k1=v1&k2=v2..." in the order given, each value form-encoded.
    static std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);
    static Answer parseAnswer(const std::string& body);

    // The interface address; empty, with a log line, when no host is set or the host is not https
    // (and http is not allowed).
    static std::string interfaceAddress();

    // Sends the sign-in of the current role (name, id, game server, server clock); false, with
    // nothing sent, without an address. The target is kept alive until the completion has run.
    static bool requestSignIn(engine::RefCounted* target, engine::HttpRequest::Completion completion);
    // Sends a report with the token of the sign-in.
    static bool requestSend(const std::string& token, int kindCode, const std::string& title,
                            const std::string& content, engine::RefCounted* target,
                            engine::HttpRequest::Completion completion);

private:
    static bool post(const std::string& tag, const std::string& body, engine::RefCounted* target,
                     engine::HttpRequest::Completion completion);
};
