#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Whether the requests a screen made were answered, read from the client's log: a request is the
// line "sendMessage : Event[M,C]" and its answer a line "Receive from Server :Event(M,C)" (the
// replies of the protocol carry their request's module and command). The receiving thread may log
// an answer before the sender logs its request, so a request counts as answered when as many
// answers of its kind came since the restart as requests (a notice of that kind counts as one).
// Lines may come from any thread.
class RequestWatch {
public:
    void noteLogLine(const std::string& line);
    // Forgets what was asked and answered before now.
    void restart();
    // Every request since the restart has had its answer (also when none was made).
    bool answered() const;
    // The requests still waiting for their answer, as "M,C".
    std::vector<std::string> waiting() const;

private:
    mutable std::mutex mutex_;
    // Per request: the requests less the answers.
    std::map<std::pair<int, int>, int> waiting_;
};

} // namespace host
