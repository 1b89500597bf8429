/*
 * Builds and sends the two web requests behind a player report, and reads their answers. Sign-in
 * and report both go through the same steps: formBody encodes the fields, post finds the address
 * and hands an HTTP request to the shared client. The result reaches the caller's completion,
 * which can pass the response body to parseAnswer. A caller signs in first, because requestSend
 * needs the token from that answer. The class holds no state; role, server, clock, host and salt
 * are read from shared objects at each call.
 */
#include "main/CustomerServiceReport.h"

#include "data/GameSettings.h"
#include "data/MD5.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

std::string CustomerServiceReport::signature(const std::string& roleName, long long roleId, int serverId,
                                             long long timeMs, const std::string& salt) {
    // The parts are joined without separators: name "Ann", role 7, server 3, time 1000 and salt
    // "x" are hashed as "Ann731000x". Changing the order or the number format changes the digest.
    return MD5::hex(roleName + std::to_string(roleId) + std::to_string(serverId) + std::to_string(timeMs) + salt);
}

std::string CustomerServiceReport::formEncode(const std::string& value) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Three output bytes per input byte is the worst case ("%XX"), so the loop never has to grow
    // the string.
    out.reserve(value.size() * 3);
    // Reading bytes as unsigned keeps c >> 4 within 0 to 15 for bytes from 0x80 up; a signed char
    // could index before the start of kHex. The UTF-8 bytes C3 A9 become "%C3%A9", and "a b&"
    // becomes "a+b%26".
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string CustomerServiceReport::formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& field : fields) {
        // Each field adds at least its "=", so the body is empty only before the first one and no
        // "&" leads or trails.
        if (!body.empty())
            body += '&';
        // Only the value is encoded; the key is written as it stands, so keys must already be
        // plain form-safe text.
        body += field.first + '=' + formEncode(field.second);
    }
    return body;
}

CustomerServiceReport::Answer CustomerServiceReport::parseAnswer(const std::string& body) {
    Answer answer;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // Malformed JSON, an empty body or a top-level value that is not an object returns the default
    // answer, whose parsed is false, so succeeded() fails.
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject())
        return answer;
    answer.parsed = true;
    const Json::Value& status = root["s"];
    // Both 1 and "1" are accepted for "s". A missing or differently typed "s" leaves status 0, and
    // text that is not a number also gives 0 through atoi.
    if (status.isInt())
        answer.status = status.asInt();
    else if (status.isString())
        answer.status = std::atoi(status.asCString());
    // A "d" of another type leaves data empty without making the answer count as unparsed.
    if (root["d"].isString())
        answer.data = root["d"].asString();
    return answer;
}

std::string CustomerServiceReport::interfaceAddress() {
    GameSettings* settings = GameSettings::shared();
    std::string host = settings->getString(kHostKey, "");
    if (host.empty()) {
        engine::log("CustomerServiceReport: no customer-service host is set (%s)", kHostKey);
        return std::string();
    }
    // kPath begins with a slash, so trailing ones are dropped first: a host ending in "//" still
    // gives a single slash before the path.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    // The prefix test is case-sensitive and runs on the trimmed host, so the scheme must be
    // written in lowercase.
    const bool secure = host.compare(0, 8, "https://") == 0;
    const bool plain = host.compare(0, 7, "http://") == 0;
    if (!secure && !(plain && settings->getBool(kAllowHttpKey, false))) {
        engine::log("CustomerServiceReport: the customer-service host must be an https address");
        return std::string();
    }
    return host + kPath;
}

// True means only that the request was handed to the client; network and server failures are left
// to the completion. False means the completion was not passed on and will not run.
bool CustomerServiceReport::post(const std::string& tag, const std::string& body, engine::RefCounted* target,
                                 engine::HttpRequest::Completion completion) {
    const std::string address = interfaceAddress();
    if (address.empty())
        return false;
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl(address);
    request->addHeader("Content-Type: application/x-www-form-urlencoded");
    request->setBody(body);
    request->setTag(tag);
    request->setTarget(target);
    request->setCompletion(std::move(completion));
    engine::log("CustomerServiceReport: %s to %s", tag.c_str(), address.c_str());
    engine::HttpClient::shared().send(request);
    return true;
}

bool CustomerServiceReport::requestSignIn(engine::RefCounted* target, engine::HttpRequest::Completion completion) {
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    // The name is signed as raw text and encoded later by formBody, so the digest covers the
    // decoded value.
    const std::string name = state->mainRoleObject->name;
    const long long roleId = static_cast<long long>(state->mainRoleObject->rid);
    const int serverId = SocketHelper::sharedSocketHelper()->getCurrServer()->getServerNum();
    // The clock is read once because the "time" field and the signature must carry the same
    // number.
    const long long time = static_cast<long long>(state->serverTime.value());
    const std::string salt = GameHelper::sharedGameHelper()->effectiveCustomerService().salt;
    return post(kSignInTag,
                formBody({{"ac", "1001"},
                          {"uid", std::to_string(roleId)},
                          {"uname", name},
                          {"sid", std::to_string(serverId)},
                          {"time", std::to_string(time)},
                          {"sign", signature(name, roleId, serverId, time, salt)}}),
                target, std::move(completion));
}

bool CustomerServiceReport::requestSend(const std::string& token, int kindCode, const std::string& title,
                                        const std::string& content, engine::RefCounted* target,
                                        engine::HttpRequest::Completion completion) {
    return post(kSendTag,
                formBody({{"ac", "5"},
                          {"sinfo", token},
                          {"ptype", std::to_string(kindCode)},
                          {"title", title},
                          {"content", content}}),
                target, std::move(completion));
}
