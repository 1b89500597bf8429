#pragma once

#include "records/ServerObject.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <json/value.h>

namespace engine {
class HttpResponse;
class RefCounted;
} // namespace engine

// The game's HTTP server API as the login uses it: the address of a query (the base address with
// the command, the API key and the fixed number, then the operation and its parameters), the GET
// itself with its reply logging, the JSON replies and their "server" lists, and the automatic
// choice of a current server from a list. The key and the fixed number never reach a log line.
// Main thread only.
class ServerApi {
public:
    using Completion = std::function<void(engine::HttpResponse* response)>;

    // The full address: "<base>?cmd=101002&key=<key>&randnum=<number>&" + operation + parameters.
    static std::string address(const std::string& operationAndParameters);
    // The address as log lines show it: without the key and the fixed number.
    static std::string loggedAddress(const std::string& operationAndParameters);
    // The operation part of the server-list query, with the transport id of the settings.
    static std::string serverListOperation();
    // The query of the server list's first page for the open id, with as many servers a page as the
    // global switches give (50 without them).
    static std::string serverListQuery(const std::string& openId);

    // Sends the GET with the tag; the target (may be null) is retained until the reply. On the main
    // thread the reply logs "<tag> completed" (when the tag is not empty) and "response code: %d",
    // then runs the completion.
    static void get(const std::string& operationAndParameters, const std::string& tag, engine::RefCounted* target,
                    Completion completion);

    // Whether the request failed. A failed one hides the long loading, shows the quick tip of the
    // text key (none for null) and logs "response failed" and the error text.
    static bool failed(engine::HttpResponse* response, const char* tipKey);

    // The body as a JSON object; false when it does not parse as one.
    static bool parseReply(const std::string& body, Json::Value& reply);
    // "ret" as an integer; -1 when it is missing or not a number.
    static int replyCode(const Json::Value& reply);

    // A host name (labels of letters, digits and inner hyphens, at most 253 characters) or an IPv4
    // or IPv6 address.
    static bool isValidHost(const std::string& host);
    // An entry read without an empty field, with a port from 1 to 65535 and a valid host.
    static bool isUsable(const ServerObject& entry);
    // The entries of a "server" text ("," between entries, empty pieces skipped), each read on its
    // own; the entries that are not usable are logged and left out.
    static std::vector<std::unique_ptr<ServerObject>> usableEntries(const std::string& serverText);

    // The login scene's choice from a list: with `randomShow` and more than one entry, a random one
    // of the entries of status 1, else (none of status 1) the first; otherwise the first. False for
    // an empty list.
    static bool chooseServer(const std::vector<std::unique_ptr<ServerObject>>& entries, bool randomShow,
                             std::mt19937& generator, ServerObject& chosen);
    // The generator of the login's random choices, seeded once from the clock.
    static std::mt19937& generator();
};
