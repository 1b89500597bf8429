#include "net/Replies.h"

#include "engine/base/Log.h"
#include "net/MessageCenter.h"

Replies::Row& Replies::Row::parseLog(const char* format) {
    parseFormat = format ? format : kParseError;
    return *this;
}

Replies::Row& Replies::Row::whenRefused(const char* line) {
    refusedLine = line ? line : "";
    return *this;
}

Replies::~Replies() {
    exit();
}

std::string Replies::cppTypeName(const std::string& protoName) {
    std::string name;
    for (char c : protoName) {
        if (c == '.')
            name += "::";
        else
            name += c;
    }
    return name;
}

Replies::Row& Replies::add(int module, int command, std::string typeName, std::function<bool(ResponseData&)> handle) {
    auto row = std::make_unique<Row>();
    row->module = module;
    row->command = command;
    row->typeName = std::move(typeName);
    row->handle = std::move(handle);
    rows_.push_back(std::move(row));
    if (entered_)
        MessageCenter::shared()->addNetObserver(this, idOf(module, command));
    return *rows_.back();
}

void Replies::enter() {
    MessageCenter* center = MessageCenter::shared();
    for (const auto& row : rows_)
        center->addNetObserver(this, idOf(row->module, row->command));
    entered_ = true;
}

void Replies::exit() {
    if (!entered_)
        return;
    entered_ = false;
    MessageCenter::forgetObserver(this);
}

void Replies::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    const Row* found = nullptr;
    for (const auto& row : rows_) {
        if (row->module == response->getEvent1() && row->command == response->getEvent2()) {
            found = row.get();
            break;
        }
    }
    if (!found)
        return;
    if (!found->refusedLine.empty() && response->getState() == kRefusedState) {
        engine::log("%s", found->refusedLine.c_str());
        return;
    }
    // The handler may close the screen and with it this table: it runs from a copy, and nothing of
    // the table is used once it ran.
    const std::function<bool(ResponseData&)> handle = found->handle;
    const std::string typeName = found->typeName;
    const std::string format = found->parseFormat;
    if (handle(*response))
        return;
    std::string line = format;
    const std::size_t at = line.find("%s");
    if (at != std::string::npos)
        line.replace(at, 2, typeName);
    engine::log("%s", line.c_str());
}
