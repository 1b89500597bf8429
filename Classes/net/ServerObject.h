#pragma once

#include <string>

// One game server record: host, port, server number, name and status, with the persisted text form
// "host_port_number_name_status".
class ServerObject {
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

    void copyFrom(const ServerObject* other);
    // "%s_%d_%d_%s_%d": host, port, number, name, status.
    std::string objectToString() const;
    // Reads the text form: the first ","-separated record, its "_"-separated fields (empty pieces
    // skipped) giving host, port, number, name and status in that order; a field that is missing
    // leaves its value. An empty text only logs.
    void copyFromString(const char* text);

private:
    std::string host_;
    int port_ = 6000;
    int serverNum_ = 1;
    std::string serverName_;
    int status_ = 0;
};
