/*
 * Turns the text of a session script into milestones, actions, stop texts and limits. load() reads
 * the file and hands it to parse(), which goes line by line, lets the small readers judge the
 * words and gives up at the first bad line with its number. Order matters: an "after" line can
 * name only a milestone listed above it, and a settle line after a milestone acts only on those
 * that follow. The caller's script is replaced only when the whole text is good. The run then uses
 * milestoneIndex and settleFramesOf for its timing.
 */
#include "host/SessionScript.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// The top of each whole number in a script, low enough that a frame number plus a count stays
// within int in a run of ordinary length. The error texts spell the number out.
constexpr int kMaxWhole = 1000000;

bool readInt(const std::string& word, int& value) {
    // strtol would take a sign or a leading space, so those are refused first: "+5" and "-0" are
    // both bad.
    if (word.empty() || word[0] == '+' || word[0] == '-' || word[0] == ' ')
        return false;
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    // "12x" leaves `end` at the 'x' and fails. A number too large for long comes back as the
    // largest long, which is above the limit, so it fails as well. `value` changes only on
    // success.
    if (*end || number < 0 || number > kMaxWhole)
        return false;
    value = int(number);
    return true;
}

// A surface coordinate: a finite number of pixels within the largest surface the host opens.
bool readCoordinate(const std::string& word, float& value) {
    if (word.empty())
        return false;
    char* end = nullptr;
    // "840.5" passes and "840px" stops at the 'p'. strtof also reads "inf" and "nan", which the
    // finite test refuses. `value` is written even when the word is bad, so callers must go by the
    // result.
    value = std::strtof(word.c_str(), &end);
    return !*end && std::isfinite(value) && value >= 0.f && value <= float(SessionScript::kMaxCoordinate);
}

// Milestone and screenshot names become file names: letters, digits, '-', '_' and '.', not first.
bool goodName(const std::string& name) {
    // Without a leading dot, and with '/' not among the allowed characters, a name stays a plain
    // file in the session's folder.
    if (name.empty() || name[0] == '.' || name.size() > 64)
        return false;
    // isalnum takes only values of unsigned char; a byte of a non-ASCII letter may be negative as
    // a char, hence the cast.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

std::string quoted(const std::string& word) {
    return "\"" + word + "\"";
}

// The rest of the line, without the spaces around it.
std::string restOf(std::istringstream& words) {
    std::string text;
    // A line with nothing left gives an empty text, which the callers report. Inner spaces are
    // kept, as they are part of the log text to find.
    std::getline(words >> std::ws, text);
    // The '\r' is what a file with Windows line ends leaves on each line.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Words for the range readCoordinate tests through SessionScript::kMaxCoordinate; the two must
// agree.
const char* const kCoordinates = "X and Y are surface pixels from 0 to 16384";

// Reads the action of an "at" or "after" line; "" when it is good, else what is wrong.
std::string readAction(std::istringstream& words, SessionScript::Action& action) {
    using Kind = SessionScript::Action::Kind;
    std::string kind, first, second, extra;
    words >> kind;
    if (kind.empty())
        return "the line names no action (touch X Y, tap X Y, tap node TAG, back or shot NAME)";
    if (kind == "back") {
        action.kind = Kind::Back;
    } else if (kind == "touch" || kind == "tap") {
        words >> first >> second;
        // Only "tap" knows the word node: "touch node 5" goes to the other branch and is reported
        // as a bad X "node".
        if (kind == "tap" && first == "node") {
            action.kind = Kind::Node;
            if (!readInt(second, action.node))
                return "tap node needs a tag, a whole number from 0 to 1000000, not " +
                       (second.empty() ? std::string("nothing") : quoted(second));
        } else {
            action.kind = Kind::Touch;
            // Tested before the values, so a missing number is reported as missing and not as a
            // bad empty word.
            if (first.empty() || second.empty())
                return kind + " needs X and Y (" + kCoordinates + ")";
            if (!readCoordinate(first, action.x))
                return kind + ": bad X " + quoted(first) + " (" + kCoordinates + ")";
            if (!readCoordinate(second, action.y))
                return kind + ": bad Y " + quoted(second) + " (" + kCoordinates + ")";
        }
    } else if (kind == "shot") {
        action.kind = Kind::Shot;
        words >> action.name;
        if (action.name.empty())
            return "shot needs a name";
        if (!goodName(action.name))
            return "bad shot name " + quoted(action.name) + " (letters, digits, '-', '_' and '.', not first)";
    } else {
        return "unknown action " + quoted(kind) + " (touch X Y, tap X Y, tap node TAG, back or shot NAME)";
    }
    // Shared by all actions: "back now" fails with unexpected "now" after the back.
    if (words >> extra)
        return "unexpected " + quoted(extra) + " after the " + kind;
    return "";
}

} // namespace

// The limits and defaults named here repeat values held in the code (kMaxWhole, kMaxCoordinate,
// the settle and limit defaults), so a change to one of them needs a change to this text.
const char* SessionScript::help() {
    return "A session script plays the client: one command per line, '#' starts a comment.\n"
           "  milestone NAME TEXT...     a milestone, reached at the first log line that contains TEXT\n"
           "                             (\"^TEXT\": that starts with TEXT); its screenshot NN-NAME.png\n"
           "                             is written once the screen has settled (NN: its place in the\n"
           "                             script). Milestones are listed in the order they are reached.\n"
           "  at FRAME ACTION            ACTION at frame FRAME of the run (1 = the first)\n"
           "  after NAME FRAMES ACTION   ACTION FRAMES frames after milestone NAME was reached\n"
           "  stop TEXT...               a log line with TEXT ends the session (a dead end), once the\n"
           "                             screenshots due are written\n"
           "  settle FRAMES              frames between a milestone's log line and its screenshot\n"
           "                             (10): before the first milestone for all of them, after a\n"
           "                             milestone for the milestones listed after it\n"
           "  limit SECONDS              the session gives up after this long (60); at the window\n"
           "                             (game-host without --headless) only --limit SECONDS limits it\n"
           "ACTION is one of:\n"
           "  touch X Y, tap X Y         a tap (down, then up one frame later) at surface pixels,\n"
           "                             0,0 the top left corner\n"
           "  tap node TAG               a tap at the centre of the first visible node with the tag in\n"
           "                             the running scene (the main interface's buttons are tagged\n"
           "                             with their function ids); it waits until such a node is there\n"
           "  back                       the back key\n"
           "  shot NAME                  a screenshot NAME.png now\n"
           "NAME: letters, digits, '-', '_' and '.'; FRAMES, SECONDS and TAG: whole numbers from 0 to\n"
           "1000000; X, Y: numbers from 0 to 16384. A line that is not understood stops the run with\n"
           "its number and what is wrong. Touches and keys are played headless only.\n"
           "Example:\n"
           "  settle 15\n"
           "  limit 45\n"
           "  stop no login scene is registered\n"
           "  milestone login requestServerList url=\n"
           "  milestone city 其他玩家加载完了\n"
           "  after login 50 touch 840 410\n"
           "  after city 80 tap node 2000\n"
           "  after city 120 shot city-menu\n"
           "  after city 130 back\n";
}

// A linear search; parse() keeps names unique, so there is at most one match.
int SessionScript::milestoneIndex(const std::string& name) const {
    for (size_t i = 0; i < milestones.size(); ++i)
        if (milestones[i].name == name)
            return int(i);
    return -1;
}

// `error` is set only on failure. A text with no commands is good and gives a script without
// milestones or actions.
bool SessionScript::parse(const std::string& text, SessionScript& script, std::string& error) {
    SessionScript result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int laterSettle = -1; // a settle line after the first milestone: for the milestones after it
    // Runs parallel to result.milestones, so the index of an earlier milestone also finds its line
    // for the message.
    std::vector<int> milestoneLines;
    std::vector<std::pair<std::string, int>> shotLines;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in an
        // editor.
        ++number;
        // Cuts at the first '#' wherever it stands, so a log text cannot contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword))
            continue;
        std::string wrong;
        if (keyword == "milestone") {
            Milestone milestone;
            words >> milestone.name;
            milestone.logText = restOf(words);
            // -1 means the script-wide value. For "settle 15", milestone a, "settle 30", milestone
            // b, the first settle sets the script-wide 15, a keeps -1 and settles for 15 frames,
            // and b gets 30.
            milestone.settleFrames = laterSettle;
            // Looked up before the milestone is added, or it would find itself.
            const int earlier = result.milestoneIndex(milestone.name);
            if (milestone.name.empty())
                wrong = "milestone needs a name and a log text";
            else if (!goodName(milestone.name))
                wrong = "bad milestone name " + quoted(milestone.name) +
                        " (letters, digits, '-', '_' and '.', not first)";
            else if (milestone.logText.empty() || milestone.logText == "^")
                wrong = "milestone " + milestone.name + " has no log text to wait for";
            else if (earlier >= 0)
                wrong = "milestone " + milestone.name + " is named twice (first on line " +
                        std::to_string(milestoneLines[size_t(earlier)]) + ")";
            if (wrong.empty()) {
                result.milestones.push_back(milestone);
                milestoneLines.push_back(number);
            }
        } else if (keyword == "stop") {
            const std::string text = restOf(words);
            if (text.empty())
                wrong = "stop needs the text of the log line that ends the session";
            else
                result.stopTexts.push_back(text);
        } else if (keyword == "at" || keyword == "after") {
            Action action;
            action.line = number;
            std::string frame;
            // For "at" the name stays empty, and SessionRun::dueFrame then takes the number as a
            // frame of the run and not as a distance from a milestone.
            if (keyword == "after") {
                words >> action.after;
                if (action.after.empty())
                    wrong = "after needs a milestone, a frame count and an action";
                else if (result.milestoneIndex(action.after) < 0)
                    wrong = "after names " + quoted(action.after) + ", no milestone listed before this line";
            }
            // The rest is read only after a good milestone name, so the first thing wrong on the
            // line is the one reported.
            if (wrong.empty()) {
                words >> frame;
                if (!readInt(frame, action.frame))
                    wrong = keyword + " needs a frame count, a whole number from 0 to 1000000, not " +
                            (frame.empty() ? std::string("nothing") : quoted(frame));
                else
                    wrong = readAction(words, action);
            }
            // Two shots of one name would write the same file, the second over the first. Names
            // get into shotLines only when new, so at most one entry matches.
            if (wrong.empty() && action.kind == Action::Kind::Shot)
                for (const auto& [name, line] : shotLines)
                    if (name == action.name)
                        wrong = "shot " + action.name + " is named twice (first on line " + std::to_string(line) +
                                ")";
            if (wrong.empty()) {
                if (action.kind == Action::Kind::Shot)
                    shotLines.emplace_back(action.name, number);
                result.actions.push_back(action);
            }
        } else if (keyword == "settle" || keyword == "limit") {
            std::string value, extra;
            int count = 0;
            words >> value;
            // A limit of 0 is refused because SessionRun reads 0 as no time limit; settle 0 is
            // allowed and means a screenshot in the frame the milestone is reached.
            if (!readInt(value, count) || (keyword == "limit" && count == 0))
                wrong = keyword + " needs a whole number from " + (keyword == "limit" ? "1" : "0") +
                        " to 1000000, not " + (value.empty() ? std::string("nothing") : quoted(value));
            else if (words >> extra)
                wrong = "unexpected " + quoted(extra) + " after the " + keyword;
            else if (keyword == "limit")
                result.limitSeconds = count;
            else if (result.milestones.empty())
                result.settleFrames = count;
            else
                laterSettle = count;
        } else {
            wrong = "unknown command " + quoted(keyword) + " (milestone, at, after, stop, settle or limit)";
        }
        if (!wrong.empty()) {
            error = "session line " + std::to_string(number) + ": " + wrong;
            return false;
        }
    }
    script = std::move(result);
    return true;
}

int SessionScript::settleFramesOf(size_t i) const {
    // 0 is a real setting, so only a negative value falls back to the script-wide one; so does an
    // index past the end.
    return i < milestones.size() && milestones[i].settleFrames >= 0 ? milestones[i].settleFrames : settleFrames;
}

bool SessionScript::load(const std::string& path, SessionScript& script, std::string& error) {
    // Binary mode leaves line ends as they are in the file; the word reading and restOf drop the
    // '\r'.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the session file " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file puts `text` in a failed state, but str() still gives "", which parses as an
    // empty script.
    text << in.rdbuf();
    if (!parse(text.str(), script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace host
