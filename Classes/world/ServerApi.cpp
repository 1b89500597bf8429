#include "world/ServerApi.h"

#include "data/GameSettings.h"
#include "data/GlobalDataObject.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/PercentEncoding.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <json/json.h>

#include <arpa/inet.h>

#include <cctype>
#include <chrono>
#include <memory>

namespace {

constexpr const char* kCommand = "cmd=101002";

} // namespace

std::string ServerApi::address(const std::string& operationAndParameters) {
    GameSettings* settings = GameSettings::shared();
    return settings->serverApiAddress() + "?" + kCommand + "&key=" + settings->serverApiKey() +
           "&randnum=" + settings->serverApiRandnum() + "&" + operationAndParameters;
}

std::string ServerApi::loggedAddress(const std::string& operationAndParameters) {
    return GameSettings::shared()->serverApiAddress() + "?" + kCommand + "&" + operationAndParameters;
}

std::string ServerApi::serverListOperation() {
    return "mod=gamemsg&op=transdetail&transportid=" + std::to_string(GameSettings::shared()->serverApiTransportId()) +
           "&";
}

std::string ServerApi::serverListQuery(const std::string& openId) {
    GlobalDataObject* switches = screenkit::store()->globalDataObject;
    const int perPage = switches ? switches->maxServersNumPerPage : 50;
    return serverListOperation() + "page=1&number=" + std::to_string(perPage) +
           "&openid=" + engine::percentEncode(openId);
}

bool ServerApi::failed(engine::HttpResponse* response, const char* tipKey) {
    if (response->succeeded())
        return false;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->hideLongLoading();
    if (tipKey)
        scenes->showQuickTip(texts::get(tipKey));
    engine::log("response failed");
    engine::log("error buffer: %s", response->errorText().c_str());
    return true;
}

void ServerApi::get(const std::string& operationAndParameters, const std::string& tag, engine::RefCounted* target,
                    Completion completion) {
    engine::HttpRequest* request = engine::HttpRequest::createGet(
        address(operationAndParameters), tag, [tag, completion](engine::HttpResponse* response) {
            if (response) {
                if (!tag.empty())
                    engine::log("%s completed", tag.c_str());
                engine::log("response code: %ld", response->responseCode());
            }
            if (completion)
                completion(response);
        });
    request->setTarget(target);
    engine::HttpClient::shared().send(request);
}

bool ServerApi::parseReply(const std::string& body, Json::Value& reply) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    Json::Value value;
    if (!reader->parse(body.data(), body.data() + body.size(), &value, &errors) || !value.isObject())
        return false;
    reply = value;
    return true;
}

int ServerApi::replyCode(const Json::Value& reply) {
    const Json::Value& ret = reply["ret"];
    return ret.isInt() ? ret.asInt() : -1;
}

bool ServerApi::isValidHost(const std::string& host) {
    if (host.empty())
        return false;
    unsigned char address[16];
    if (inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1)
        return true;
    if (host.size() > 253)
        return false;
    // A name: dot-separated labels of 1 to 63 letters, digits and hyphens, no hyphen at either end;
    // a last label of digits only would be a malformed address.
    std::string_view rest = host;
    bool lastAllDigits = false;
    while (true) {
        const size_t dot = rest.find('.');
        const std::string_view label = rest.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        lastAllDigits = true;
        for (char c : label) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (!std::isalnum(u) && c != '-')
                return false;
            if (!std::isdigit(u))
                lastAllDigits = false;
        }
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    return !lastAllDigits;
}

bool ServerApi::isUsable(const ServerObject& entry) {
    return !entry.getHasError() && entry.getPort() >= 1 && entry.getPort() <= 65535 && isValidHost(entry.getHost());
}

std::vector<std::unique_ptr<ServerObject>> ServerApi::usableEntries(const std::string& serverText) {
    std::vector<std::unique_ptr<ServerObject>> entries;
    using Split = StringSplitHelper;
    for (std::string_view piece : Split::pieces(serverText, ",", Split::EmptyPieces::Skip)) {
        const std::string text(piece);
        auto entry = std::make_unique<ServerObject>();
        entry->copyFromString(text.c_str());
        if (!isUsable(*entry)) {
            engine::log("ServerApi: server entry \"%s\" is not usable, skipped", text.c_str());
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool ServerApi::chooseServer(const std::vector<std::unique_ptr<ServerObject>>& entries, bool randomShow,
                             std::mt19937& generator, ServerObject& chosen) {
    if (entries.empty())
        return false;
    const ServerObject* taken = entries.front().get();
    if (randomShow && entries.size() > 1) {
        std::vector<const ServerObject*> open;
        for (const auto& entry : entries)
            if (entry->getStatus() == 1)
                open.push_back(entry.get());
        if (!open.empty())
            taken = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(generator)];
    }
    chosen.copyFrom(taken);
    return true;
}

std::mt19937& ServerApi::generator() {
    static std::mt19937 instance(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return instance;
}
