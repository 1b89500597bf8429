#pragma once

#include <string>
#include <vector>

namespace host {

// The input of a scripted session: the milestones it is to reach and the touches and keys that
// play it. The text form, one entry per line ('#' starts a comment):
//   milestone NAME TEXT...          reached at the first log line that contains TEXT ("^TEXT":
//                                   that starts with TEXT)
//   at FRAME touch X Y              a tap (down at FRAME, up one frame later), surface pixels
//   at FRAME back                   the back key
//   after NAME FRAMES touch X Y     the same, FRAMES frames after milestone NAME was reached
//   after NAME FRAMES back
//   stop TEXT...                    a log line with TEXT ends the session (a dead end: the client
//                                   cannot go further), once the screenshots due are written
//   settle FRAMES                   frames between a milestone's log line and its screenshot (10):
//                                   before the first milestone for every milestone, after one for
//                                   the milestones listed after it (a screen that takes longer to
//                                   come to rest)
//   limit SECONDS                   the session gives up after this long (60)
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
        enum class Kind { Touch, Back };
        Kind kind = Kind::Touch;
        // The milestone the frame counts from, "" for the start of the run.
        std::string after;
        int frame = 0;
        float x = 0.f;
        float y = 0.f;
    };

    std::vector<Milestone> milestones;
    std::vector<Action> actions;
    std::vector<std::string> stopTexts;
    int settleFrames = 10;
    double limitSeconds = 60.0;

    // False with a message naming the line on a malformed line, an unknown or repeated milestone.
    static bool parse(const std::string& text, SessionScript& script, std::string& error);
    static bool load(const std::string& path, SessionScript& script, std::string& error);
    // The index of the milestone of that name, or -1.
    int milestoneIndex(const std::string& name) const;
    // The frames between milestone i's log line and its screenshot.
    int settleFramesOf(size_t i) const;
};

} // namespace host
