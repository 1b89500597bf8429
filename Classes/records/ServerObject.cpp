/*
 * Writes a server entry as one line of text, reads it back and copies it between records. The two
 * text directions mirror each other only while host and name contain neither "_" nor ",", because
 * nothing is escaped. The error flag is raised by reading and by nothing else here, and copying
 * leaves the target's own flag as it was.
 */
#include "records/ServerObject.h"

#include "data/StringSplitHelper.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <string_view>
#include <vector>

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
    // Empty records are skipped; inside a record every "_" counts, so an empty field keeps the
    // positions of the fields after it and flags the record.
    using Split = StringSplitHelper;
    for (std::string_view record : Split::pieces(text, ",", Split::EmptyPieces::Skip)) {
        const std::vector<std::string_view> fields = Split::pieces(record, "_", Split::EmptyPieces::Keep);
        // The index also picks the log line, so it must stay within the five entries of kMissing.
        // For "h__3_East_1" field(1) is empty: it logs the port line, the port becomes 0, and
        // "East" is still found at index 3.
        auto field = [&](size_t index) -> std::string {
            if (index < fields.size() && !fields[index].empty())
                return std::string(fields[index]);
            engine::log("%s", kMissing[index]);
            hasError_ = true;
            return std::string();
        };
        host_ = field(0);
        // atoi gives 0 for empty or non-numeric text; only the empty case raises the flag.
        port_ = std::atoi(field(1).c_str());
        serverNum_ = std::atoi(field(2).c_str());
        serverName_ = field(3);
        status_ = std::atoi(field(4).c_str());
    }
}
