/*
 * Keeps a screen's table of replies and carries each incoming reply through it. Rows are added
 * first and then adjusted through their chained setters, while enter and exit switch the table's
 * registration with the message center on and off. An arriving reply is matched to a row by module
 * and command, then passes the row's before action, the refused check and finally the decoding
 * handler. The entered flag ties these together: it decides whether a new row registers at once
 * and whether exit has anything to undo.
 */
#include "net/Replies.h"

#include "engine/base/Log.h"
#include "net/MessageCenter.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

Replies::Row& Replies::Row::parseLog(const char* format) {
    // Null brings back the default wording, so the format is never built from a null pointer.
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

Replies::Row& Replies::Row::alsoRefused() {
    takesRefused = true;
    return *this;
}

Replies::Refusal Replies::Row::refusal() const {
    // The order matches updateViewForMessage: alsoRefused wins over a line or an action, and a row
    // with both a line and an action counts as Acted.
    if (takesRefused)
        return Refusal::Handled;
    if (refusedAction)
        return Refusal::Acted;
    if (!refusedLine.empty())
        return Refusal::Logged;
    return Refusal::Dropped;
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

std::string Replies::demangled(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete; on
    // failure the raw name is used instead.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && plain ? std::string(plain.get()) : std::string(name);
    static const std::string anonymous = "(anonymous namespace)::";
    if (text.rfind(anonymous, 0) == 0)
        text.erase(0, anonymous.size());
    return text;
}

Replies::Row& Replies::add(int module, int command, std::string typeName, std::string screenName,
                           std::function<void(const std::function<void()>&)> guarded,
                           std::function<bool(ResponseData&)> handle) {
    // Each row has its own heap allocation, so the reference returned for chaining stays valid
    // when rows_ grows.
    auto row = std::make_unique<Row>();
    row->module = module;
    row->command = command;
    row->typeName = std::move(typeName);
    row->screenName = std::move(screenName);
    row->guarded = std::move(guarded);
    row->handle = std::move(handle);
    rows_.push_back(std::move(row));
    // Before enter the row is only stored. Example: module 250, command 7 registers as 250 * 10000
    // + 7 = 2500007.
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

const Replies::Row* Replies::rowOf(int module, int command) const {
    // With two rows for the same module and command, the one added first answers.
    for (const auto& row : rows_)
        if (row->module == module && row->command == command)
            return row.get();
    return nullptr;
}

Replies::Refusal Replies::refusalOf(int module, int command) const {
    const Row* row = rowOf(module, command);
    return row ? row->refusal() : Refusal::Dropped;
}

std::string Replies::screenName() const {
    return rows_.empty() ? std::string() : rows_.front()->screenName;
}

void Replies::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    const Row* found = rowOf(response->getEvent1(), response->getEvent2());
    if (!found)
        return;
    // An action or the handler may close the screen and with it this table: they run from copies,
    // and nothing of the table is used once one ran.
    const Row row = *found;
    if (row.beforeAction)
        row.guarded(row.beforeAction);
    // A refused request is no success: only a row that reads the state itself gets the reply.
    if (response->getState() == kRefusedState && !row.takesRefused) {
        if (!row.refusedLine.empty())
            engine::log("%s", row.refusedLine.c_str());
        else if (!row.refusedAction)
            engine::log("%s: refused reply %d/%d dropped", row.screenName.c_str(), row.module, row.command);
        if (row.refusedAction)
            row.guarded(row.refusedAction);
        return;
    }
    // These refer to the local copy of the row, so they outlive a handler that destroys the table.
    const std::string& typeName = row.typeName;
    const std::string& format = row.parseFormat;
    if (row.handle(*response))
        return;
    std::string line = format;
    // Only the first %s is replaced; a format without one is logged as it stands.
    const std::size_t at = line.find("%s");
    if (at != std::string::npos)
        line.replace(at, 2, typeName);
    engine::log("%s", line.c_str());
}
