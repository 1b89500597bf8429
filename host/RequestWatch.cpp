/*
 * Keeps one signed counter per module and command pair: a logged request adds one, a logged answer
 * takes one away, and a pair is open only while its counter is above zero. One mutex guards the
 * counters, so lines can be noted while another thread asks.
 */
#include "host/RequestWatch.h"

#include <cstdio>

namespace host {

void RequestWatch::noteLogLine(const std::string& line) {
    int module = 0, command = 0;
    const std::size_t sent = line.find("sendMessage : Event[");
    const std::size_t received = line.find("Receive from Server :Event(");
    if (sent != std::string::npos && std::sscanf(line.c_str() + sent, "sendMessage : Event[%d,%d]", &module, &command) == 2) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++waiting_[{module, command}];
    } else if (received != std::string::npos &&
               std::sscanf(line.c_str() + received, "Receive from Server :Event(%d,%d)", &module, &command) == 2) {
        // The receiving thread may log the answer before the sender logs its request.
        std::lock_guard<std::mutex> lock(mutex_);
        // An answer noted first leaves -1, and its request then brings the pair to 0. Zero and
        // negative counters stay in the map until restart().
        --waiting_[{module, command}];
    }
}

void RequestWatch::restart() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.clear();
}

bool RequestWatch::answered() const {
    return waiting().empty();
}

std::vector<std::string> RequestWatch::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> requests;
    for (const auto& [request, count] : waiting_)
        if (count > 0)
            requests.push_back(std::to_string(request.first) + "," + std::to_string(request.second));
    return requests;
}

} // namespace host
