#pragma once

#include <string>
#include <vector>

namespace host {

// The input of a scripted session: the milestones it is to reach and the touches, keys and
// screenshots that play it. The text form is described by `help()` (game-host --help-session).
// Milestones are listed in the order a player reaches them. FRAMES and SECONDS are whole numbers
// from 0 to 1000000, X and Y from 0 to kMaxCoordinate.
struct SessionScript {
    // The largest surface coordinate: the host opens surfaces of at most 16384 pixels a side.
    static constexpr int kMaxCoordinate = 16384;

    struct Milestone {
        std::string name;
        std::string logText;
        int settleFrames = -1; // -1: the script's settleFrames
    };
    struct Action {
        // Touch: a tap at x, y. Node: a tap at the centre of the visible node tagged `node`.
        // Back: the back key. Shot: a screenshot named `name`.
        enum class Kind { Touch, Node, Back, Shot };
        Kind kind = Kind::Touch;
        // The milestone the frame counts from, "" for the start of the run.
        std::string after;
        int frame = 0;
        float x = 0.f;
        float y = 0.f;
        int node = 0;
        std::string name;
        // The script's line, for the log.
        int line = 0;
    };

    std::vector<Milestone> milestones;
    std::vector<Action> actions;
    std::vector<std::string> stopTexts;
    int settleFrames = 10;
    double limitSeconds = 60.0;

    // False with "session line N: what is wrong" on a malformed line, an unknown command, a bad
    // argument, an unknown or repeated milestone or a repeated screenshot name; the script is then
    // left as it was.
    static bool parse(const std::string& text, SessionScript& script, std::string& error);
    static bool load(const std::string& path, SessionScript& script, std::string& error);
    // The index of the milestone of that name, or -1.
    int milestoneIndex(const std::string& name) const;
    // The frames between milestone i's log line and its screenshot.
    int settleFramesOf(size_t i) const;
    // The script language, with an example.
    static const char* help();
};

} // namespace host
