#include "host/SessionScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

bool readInt(const std::string& word, int& value) {
    if (word.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    if (*end || number < 0 || number > 1000000)
        return false;
    value = int(number);
    return true;
}

// A surface coordinate: a finite number of pixels within the largest surface the host opens.
bool readCoordinate(const std::string& word, float& value) {
    if (word.empty())
        return false;
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return !*end && std::isfinite(value) && value >= 0.f && value <= float(SessionScript::kMaxCoordinate);
}

// Reads "touch X Y" or "back" from the rest of the line.
bool readAction(std::istringstream& words, SessionScript::Action& action) {
    std::string kind, x, y, extra;
    words >> kind;
    if (kind == "back") {
        action.kind = SessionScript::Action::Kind::Back;
    } else if (kind == "touch") {
        action.kind = SessionScript::Action::Kind::Touch;
        words >> x >> y;
        if (!readCoordinate(x, action.x) || !readCoordinate(y, action.y))
            return false;
    } else {
        return false;
    }
    return !(words >> extra);
}

} // namespace

int SessionScript::milestoneIndex(const std::string& name) const {
    for (size_t i = 0; i < milestones.size(); ++i)
        if (milestones[i].name == name)
            return int(i);
    return -1;
}

bool SessionScript::parse(const std::string& text, SessionScript& script, std::string& error) {
    SessionScript result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int laterSettle = -1; // a settle line after the first milestone: for the milestones after it
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword))
            continue;
        bool ok = true;
        if (keyword == "milestone") {
            Milestone milestone;
            words >> milestone.name;
            std::getline(words >> std::ws, milestone.logText);
            while (!milestone.logText.empty() && (milestone.logText.back() == ' ' || milestone.logText.back() == '\r'))
                milestone.logText.pop_back();
            milestone.settleFrames = laterSettle;
            ok = !milestone.name.empty() && !milestone.logText.empty() && result.milestoneIndex(milestone.name) < 0;
            if (ok)
                result.milestones.push_back(milestone);
        } else if (keyword == "stop") {
            std::string text;
            std::getline(words >> std::ws, text);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
                text.pop_back();
            ok = !text.empty();
            if (ok)
                result.stopTexts.push_back(text);
        } else if (keyword == "at" || keyword == "after") {
            Action action;
            std::string frame;
            if (keyword == "after") {
                words >> action.after;
                ok = result.milestoneIndex(action.after) >= 0;
            }
            words >> frame;
            ok = ok && readInt(frame, action.frame) && readAction(words, action);
            if (ok)
                result.actions.push_back(action);
        } else if (keyword == "settle" || keyword == "limit") {
            std::string value, extra;
            int number = 0;
            words >> value;
            ok = readInt(value, number) && !(words >> extra) && (keyword == "settle" || number > 0);
            if (keyword == "settle" && result.milestones.empty())
                result.settleFrames = number;
            else if (keyword == "settle")
                laterSettle = number;
            else
                result.limitSeconds = number;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "session line " + std::to_string(number) + " is not understood: " + line;
            return false;
        }
    }
    script = std::move(result);
    return true;
}

int SessionScript::settleFramesOf(size_t i) const {
    return i < milestones.size() && milestones[i].settleFrames >= 0 ? milestones[i].settleFrames : settleFrames;
}

bool SessionScript::load(const std::string& path, SessionScript& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the session file " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), script, error);
}

} // namespace host
