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

Replies::Row& Replies::Row::whenRefused(const char* line, std::function<void()> action) {
    whenRefused(line);
    refusedAction = std::move(action);
    return *this;
}

Replies::Row& Replies::Row::before(std::function<void()> action) {
    beforeAction = std::move(action);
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

Replies::Row& Replies::add(int module, int command, std::string typeName,
                           std::function<void(const std::function<void()>&)> guarded,
                           std::function<bool(ResponseData&)> handle) {
    auto row = std::make_unique<Row>();
    row->module = module;
    row->command = command;
    row->typeName = std::move(typeName);
    row->guarded = std::move(guarded);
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
    // An action or the handler may close the screen and with it this table: they run from copies,
    // and nothing of the table is used once one ran.
    const Row row = *found;
    if (row.beforeAction)
        row.guarded(row.beforeAction);
    const bool refusable = !row.refusedLine.empty() || row.refusedAction;
    if (refusable && response->getState() == kRefusedState) {
        if (!row.refusedLine.empty())
            engine::log("%s", row.refusedLine.c_str());
        if (row.refusedAction)
            row.guarded(row.refusedAction);
        return;
    }
    const std::string& typeName = row.typeName;
    const std::string& format = row.parseFormat;
    if (row.handle(*response))
        return;
    std::string line = format;
    const std::size_t at = line.find("%s");
    if (at != std::string::npos)
        line.replace(at, 2, typeName);
    engine::log("%s", line.c_str());
}
