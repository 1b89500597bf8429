#include "world/ServerObject.h"

#include "app/StringSplitHelper.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <vector>

namespace {

// The pieces that are not empty, in order: the text form skips empty pieces.
std::vector<std::string> nonEmpty(std::vector<std::string> pieces) {
    std::vector<std::string> kept;
    for (std::string& piece : pieces)
        if (!piece.empty())
            kept.push_back(std::move(piece));
    return kept;
}

} // namespace

void ServerObject::copyFrom(const ServerObject* other) {
    if (!other || other == this)
        return;
    host_ = other->host_;
    port_ = other->port_;
    serverNum_ = other->serverNum_;
    serverName_ = other->serverName_;
    status_ = other->status_;
}

std::string ServerObject::objectToString() const {
    return host_ + "_" + std::to_string(port_) + "_" + std::to_string(serverNum_) + "_" + serverName_ + "_" +
           std::to_string(status_);
}

void ServerObject::copyFromString(const char* text) {
    if (!text || !*text) {
        engine::log("ServerObject::copyFromString : string len = 0");
        return;
    }
    static const char* const kMissing[] = {
        "ServerObject::copyFromString : host is null",      "ServerObject::copyFromString : port is null",
        "ServerObject::copyFromString : servernum is null", "ServerObject::copyFromString : servername is null",
        "ServerObject::copyFromString : status is null",
    };
    StringSplitHelper* splitter = StringSplitHelper::sharedHelper();
    for (const std::string& record : nonEmpty(splitter->splitStd(text, ","))) {
        const std::vector<std::string> fields = nonEmpty(splitter->splitStd(record, "_"));
        auto field = [&](size_t index) -> std::string {
            if (index < fields.size())
                return fields[index];
            engine::log("%s", kMissing[index]);
            hasError_ = true;
            return std::string();
        };
        host_ = field(0);
        port_ = std::atoi(field(1).c_str());
        serverNum_ = std::atoi(field(2).c_str());
        serverName_ = field(3);
        status_ = std::atoi(field(4).c_str());
    }
}
