/*
 * Copies a server record and converts it to and from one line of text; the reader assigns fields
 * in the order the writer joins them, so both must change together.
 */
#include "net/ServerObject.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <vector>

void ServerObject::copyFrom(const ServerObject* other) {
    // A null source leaves the record unchanged.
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
    const std::string whole = text ? text : "";
    if (whole.empty()) {
        engine::log("ServerObject::copyFromString : string len = 0");
        return;
    }
    // Without a comma, find gives npos and substr keeps the whole text.
    const std::string record = whole.substr(0, whole.find(','));
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= record.size()) {
        const size_t end = record.find('_', start);
        const std::string piece = record.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Skipping an empty piece moves later fields up one place: "a__7" gives "a", "7".
        if (!piece.empty())
            fields.push_back(piece);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Text with no leading number gives 0, which overwrites the old value, unlike a missing field.
    auto number = [](const std::string& field) { return static_cast<int>(std::strtol(field.c_str(), nullptr, 10)); };
    // "a_8001_7" sets host, port 8001 and number 7, and keeps name and status.
    if (fields.size() > 0)
        host_ = fields[0];
    if (fields.size() > 1)
        port_ = number(fields[1]);
    if (fields.size() > 2)
        serverNum_ = number(fields[2]);
    if (fields.size() > 3)
        serverName_ = fields[3];
    if (fields.size() > 4)
        status_ = number(fields[4]);
}
