#pragma once

#include "data/XDataObject.h"

#include <string>

// One game server entry: host, port, server number, name and status. Its text form
// "host_port_number_name_status" comes from the server API's lists, is persisted as the chosen
// server, and describes the connection's current server.
class ServerObject : public XDataObject {
public:
    ServerObject() = default;

    void setHost(const char* host) { host_ = host ? host : ""; }
    void setServerName(const char* name) { serverName_ = name ? name : ""; }
    void setPort(int port) { port_ = port; }
    void setServerNum(int number) { serverNum_ = number; }
    void setStatus(int status) { status_ = status; }
    const std::string& getHost() const { return host_; }
    const std::string& getServerName() const { return serverName_; }
    int getPort() const { return port_; }
    int getServerNum() const { return serverNum_; }
    int getStatus() const { return status_; }
    // Set when a text form being read had an empty or missing field.
    bool getHasError() const { return hasError_; }

    // Copies host, port, number, name and status (not the error flag).
    void copyFrom(const ServerObject* other);
    // "%s_%d_%d_%s_%d": host, port, number, name, status.
    std::string objectToString() const;
    // Reads a text form: records separated by "," (empty records skipped), fields by "_" (every
    // separator counts, so an empty field keeps the positions of the others). Each record in turn
    // sets host, port, number, name and status, so the last record wins; an empty or missing field
    // is taken as empty (or 0), logged, and sets the error flag. An empty text only logs.
    void copyFromString(const char* text);

private:
    std::string host_;
    int port_ = 6000;
    int serverNum_ = 1;
    std::string serverName_;
    int status_ = 0;
    bool hasError_ = false;
};
