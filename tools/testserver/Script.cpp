#include "tools/testserver/Script.h"

#include "tools/testserver/Frames.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testserver {

Script& Script::expect(int module, int command) {
    Step step;
    step.kind = Step::Kind::Expect;
    step.module = module;
    step.command = command;
    steps_.push_back(step);
    return *this;
}

Script& Script::expect(int module, int command, const std::string& body) {
    expect(module, command);
    steps_.back().body = Step::Body::Exact;
    steps_.back().bytes = body;
    return *this;
}

Script& Script::expectNoBody(int module, int command) {
    expect(module, command);
    steps_.back().body = Step::Body::Absent;
    return *this;
}

Script& Script::write(std::string bytes, std::vector<size_t> splitAt) {
    Step step;
    step.kind = Step::Kind::Write;
    step.bytes = std::move(bytes);
    step.splits = std::move(splitAt);
    step.milliseconds = kSplitGapMs;
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::reply(int module, int command, const std::optional<std::string>& body,
                      const std::optional<int64_t>& serverTime) {
    return write(frame(module, command, body, serverTime));
}

Script& Script::pause(int milliseconds) {
    Step step;
    step.kind = Step::Kind::Pause;
    step.milliseconds = milliseconds;
    steps_.push_back(step);
    return *this;
}

Script& Script::close() {
    Step step;
    step.kind = Step::Kind::Close;
    steps_.push_back(step);
    return *this;
}

Script& Script::await(int module, int command) {
    Step step;
    step.kind = Step::Kind::Await;
    step.module = module;
    step.command = command;
    steps_.push_back(step);
    return *this;
}

Script& Script::answer(int module, int command, std::string bytes) {
    Step step;
    step.kind = Step::Kind::Answer;
    step.module = module;
    step.command = command;
    step.bytes = std::move(bytes);
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::hold() {
    Step step;
    step.kind = Step::Kind::Hold;
    steps_.push_back(step);
    return *this;
}

namespace {

// A whole decimal number from `low` to `high`; false for anything else (overflow included).
bool toInt(const std::string& text, long long& value, long long low = INT32_MIN, long long high = INT32_MAX) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE && value >= low && value <= high;
}

// A server time in milliseconds: any 64-bit value.
bool toTime(const std::string& text, long long& value) {
    return toInt(text, value, INT64_MIN, INT64_MAX);
}

// Reads "M C [HEX|-|none] [time=MS]" from the words after the keyword.
bool readFrameWords(const std::vector<std::string>& words, bool allowNone, int& module, int& command, Step::Body& body,
                    std::string& bytes, std::optional<int64_t>& time, std::string& error) {
    long long m = 0;
    long long c = 0;
    if (words.size() < 3 || !toInt(words[1], m) || !toInt(words[2], c)) {
        error = "expected a module and a command";
        return false;
    }
    module = static_cast<int>(m);
    command = static_cast<int>(c);
    body = Step::Body::Any;
    for (size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i];
        long long value = 0;
        if (word.rfind("time=", 0) == 0) {
            if (!toTime(word.substr(5), value)) {
                error = "bad time";
                return false;
            }
            time = value;
        } else if (word == "-") {
            body = Step::Body::Exact;
            bytes.clear();
        } else if (word == "none" && allowNone) {
            body = Step::Body::Absent;
        } else if (fromHex(word, bytes)) {
            body = Step::Body::Exact;
        } else {
            error = "bad word '" + word + "'";
            return false;
        }
    }
    return true;
}

} // namespace

bool Script::parse(const std::string& text, Script& script, std::string& error) {
    Script parsed;
    std::string pending;
    auto flush = [&](std::vector<size_t> splits = {}) {
        if (!pending.empty())
            parsed.write(pending, std::move(splits));
        pending.clear();
    };
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        const std::string& keyword = words[0];
        std::string problem;
        int module = 0;
        int command = 0;
        Step::Body body = Step::Body::Any;
        std::string bytes;
        std::optional<int64_t> time;
        if (keyword == "expect") {
            flush();
            if (readFrameWords(words, true, module, command, body, bytes, time, problem)) {
                if (body == Step::Body::Exact)
                    parsed.expect(module, command, bytes);
                else if (body == Step::Body::Absent)
                    parsed.expectNoBody(module, command);
                else
                    parsed.expect(module, command);
            }
        } else if (keyword == "frame" || keyword == "reply") {
            if (readFrameWords(words, false, module, command, body, bytes, time, problem)) {
                pending += frame(module, command,
                                 body == Step::Body::Exact ? std::optional<std::string>(bytes) : std::nullopt, time);
                if (keyword == "reply")
                    flush();
            }
        } else if (keyword == "raw") {
            std::string hex;
            for (size_t i = 1; i < words.size(); ++i)
                hex += words[i];
            if (words.size() < 2 || !fromHex(hex, bytes))
                problem = "bad raw bytes";
            else
                pending += bytes;
        } else if (keyword == "flush") {
            std::vector<size_t> splits;
            for (size_t i = 1; i < words.size() && problem.empty(); ++i) {
                if (words[i].rfind("split=", 0) != 0) {
                    problem = "bad word '" + words[i] + "'";
                    break;
                }
                std::istringstream offsets(words[i].substr(6));
                for (std::string offset; std::getline(offsets, offset, ',');) {
                    long long value = 0;
                    if (!toInt(offset, value, 0, static_cast<long long>(pending.size()))) {
                        problem = "bad split offset '" + offset + "' (0 to " + std::to_string(pending.size()) + ")";
                        break;
                    }
                    splits.push_back(static_cast<size_t>(value));
                }
            }
            if (problem.empty())
                flush(std::move(splits));
        } else if (keyword == "pause") {
            long long value = 0;
            if (words.size() != 2 || !toInt(words[1], value, 0, kMaxPauseMs)) {
                problem = "expected a pause in milliseconds (0 to " + std::to_string(kMaxPauseMs) + ")";
            } else {
                flush();
                parsed.pause(static_cast<int>(value));
            }
        } else if (keyword == "close" && words.size() == 1) {
            flush();
            parsed.close();
        } else if (keyword == "await") {
            long long first = 0;
            long long second = 0;
            if (words.size() != 3 || !toInt(words[1], first) || !toInt(words[2], second)) {
                problem = "expected a module and a command";
            } else {
                flush();
                parsed.await(static_cast<int>(first), static_cast<int>(second));
            }
        } else if (keyword == "answer") {
            long long first = 0;
            long long second = 0;
            if (words.size() != 3 || !toInt(words[1], first) || !toInt(words[2], second)) {
                problem = "expected a module and a command";
            } else if (pending.empty()) {
                problem = "no frames to answer with";
            } else {
                parsed.answer(static_cast<int>(first), static_cast<int>(second), pending);
                pending.clear();
            }
        } else if (keyword == "hold" && words.size() == 1) {
            flush();
            parsed.hold();
        } else {
            problem = "unknown step '" + keyword + "'";
        }
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    flush();
    script = std::move(parsed);
    return true;
}

bool Script::load(const std::string& path, Script& script, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return parse(content.str(), script, error);
}

} // namespace testserver
