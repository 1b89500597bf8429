#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

// One step of what the server does on a connection.
struct Step {
    enum class Kind {
        Expect, // read one request frame and compare it
        Write,  // write bytes, in pieces cut at the split offsets
        Pause,  // wait a while
        Close,  // end the connection from the server side (an orderly close)
        Hold,   // never answer: read and record requests until the client goes away
        Await,  // read and record requests until one of the module and command comes
        Answer, // from here on, answer every request of the module and command with `bytes`
    };
    enum class Body { Any, Absent, Exact };

    Kind kind = Kind::Hold;
    int module = 0;
    int command = 0;
    Body body = Body::Any;
    std::string bytes;          // the expected body (Exact) or the bytes to write
    std::vector<size_t> splits; // offsets into `bytes` where a new write starts
    int milliseconds = 0;       // Pause: the wait; Write: the gap between pieces
};

// What the server does on a connection, step by step. A script that runs out holds the connection
// (as Hold). Builders return the script for chaining.
class Script {
public:
    // The gap between the pieces of a split write, long enough for the client to read each piece on
    // its own.
    static constexpr int kSplitGapMs = 30;
    // The longest pause of a script: longer than any wait of a test or of the demo.
    static constexpr int kMaxPauseMs = 600000;

    Script& expect(int module, int command);
    Script& expect(int module, int command, const std::string& body);
    Script& expectNoBody(int module, int command);
    // One write of the bytes (several frames may be joined), cut at the offsets.
    Script& write(std::string bytes, std::vector<size_t> splitAt = {});
    // One frame in a write of its own.
    Script& reply(int module, int command, const std::optional<std::string>& body = std::nullopt,
                  const std::optional<int64_t>& serverTime = std::nullopt);
    Script& pause(int milliseconds);
    Script& close();
    Script& hold();
    // Reads and records requests until one of (module, command) comes, however long the client
    // takes and whatever it sends before: the next step answers a player's action.
    Script& await(int module, int command);
    // From this step on, each request of (module, command) the server reads, in whatever step, is
    // answered with the bytes (frames joined): a standing answer to an action the player may take
    // at any time, or again and again, without holding up the steps after it.
    Script& answer(int module, int command, std::string bytes);

    const std::vector<Step>& steps() const { return steps_; }

    // The text form, one step per line ('#' starts a comment):
    //   expect M C [HEX|-|none]      any body / exactly these bytes / empty body / no body field
    //   frame M C [HEX|-] [time=MS]  appends a frame to the pending write
    //   raw HEX                      appends raw bytes to the pending write
    //   flush [split=O1,O2,...]      writes the pending bytes (cut at the offsets)
    //   reply M C [HEX|-] [time=MS]  a frame in a write of its own
    //   await M C                    the next request of M C, others before it recorded only
    //   answer M C                   the pending bytes, not written now, answer every later
    //                                request of M C
    //   pause MS | close | hold
    // Pending bytes are written before any other step and at the end. Modules and commands are
    // 32-bit numbers, times 64-bit ones, split offsets lie within the pending bytes and pauses
    // within kMaxPauseMs. False with a message naming the line on a malformed line or a number
    // beyond its bound.
    static bool parse(const std::string& text, Script& script, std::string& error);
    static bool load(const std::string& path, Script& script, std::string& error);

private:
    std::vector<Step> steps_;
};

} // namespace testserver
