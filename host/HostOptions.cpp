/*
 * Turns the command line into the option fields the host runs by. One pass over the arguments
 * stores each value as it is read, with paths made absolute and folders ended by a slash. Once all
 * arguments are read, the gaps are filled from the default data folder, and the rules that tie one
 * option to another are checked, so the order of options on the command line does not matter to
 * them. The first problem ends the parse with false and a message in the caller's error string.
 */
#include "host/HostOptions.h"

#include "host/LayoutCheck.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

namespace {

// Reads a whole decimal number within low and high, both included, and leaves out untouched on
// failure. The cast to int loses nothing because the largest bound a caller passes is 100000000.
bool parseInt(const std::string& text, long low, long high, int& out) {
    // strtol reads an empty text as 0 without setting errno, and end would then point at the
    // terminator, so an empty value would pass wherever 0 is in range.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // end stops at the first character that is not part of the number: "12x" leaves it at the x
    // and is refused.
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = int(value);
    return true;
}

// Callers append file names straight to the result, so the slash must be there. An empty path
// stays empty, since adding a slash would turn it into the root folder.
std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// A path given on the command line, made absolute against the working directory: the client
// resolves relative names through its search paths, not the directory the host was started in.
std::string absolute(const std::string& path) {
    // An empty path stays empty, so the defaults at the end of parse still apply to it. A path
    // that is already absolute is returned exactly as typed.
    if (path.empty() || path[0] == '/')
        return path;
    // With an error code the call reports failure here instead of throwing, and the path is then
    // kept as typed.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // The clean-up works on the text alone, so the file need not exist: "../a.json" given in
    // /work/run becomes /work/a.json.
    return error ? path : full.lexically_normal().string();
}

} // namespace

std::string HostOptions::defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as if it were unset. With /d the result is
    // /d/game-client/; with only HOME=/home/u it is /home/u/.local/share/game-client/.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return asFolder(base) + "game-client/";
}

// The adjacent literals join into one string that lives as long as the program, so the caller must
// not free it. The defaults named in it are written by hand and must change together with those in
// parse.
const char* HostOptions::usage() {
    return "usage: game-host [options]\n"
           "  --assets DIR          the package's asset folder (default: <data>/assets/)\n"
           "  --writable DIR        the writable folder (default: <data>/writable/)\n"
           "  --settings FILE       the settings file the client reads, a JSON object (default:\n"
           "                        settings.json in the writable folder, else in the asset folder)\n"
           "  --size WxH            the surface size in pixels (default 1280x720)\n"
           "  --headless            no window: run frames and write screenshots only (needed\n"
           "                        where there is no display)\n"
           "  --frames N            exit after N frames (headless default 60)\n"
           "  --screenshot N:FILE   write the frame after N frames as a PNG file (repeatable;\n"
           "                        N at most the frame count)\n"
           "  --session FILE        play a session script: milestones found in the log, touches and\n"
           "                        back keys (headless only), a screenshot of each milestone; the\n"
           "                        run ends with the session (default frames: no limit)\n"
           "  --session-shots DIR   the folder of the session's screenshots (default: the\n"
           "                        writable folder's \"session/\")\n"
           "  --limit SECONDS       the session's time limit (default: the script's \"limit\" line\n"
           "                        headless, none at the window)\n"
           "  --help-session        the session script language, with an example\n"
           "  --gallery DIR         after the session (which must bring the player to the city),\n"
           "                        open every window, tab and part of the window registry one at a\n"
           "                        time, write DIR/<id>-<name>.png and DIR/gallery.tsv, and fail\n"
           "                        on an entry not visited, a script error or what a closed window\n"
           "                        left behind (needs --session)\n"
           "  --gallery-strict      missing texts, pictures and design tables fail the gallery too\n"
           "  --gallery-layout-exceptions FILE\n"
           "                        the layout findings the gallery accepts (rows of entry, rule,\n"
           "                        match and reason); DIR/layout.tsv lists every finding\n"
           "  --gallery-layout-strict RULES\n"
           "                        a layout finding of these rules (letters and ranges such as\n"
           "                        a-h, or all) that the exception list does not name fails the\n"
           "                        gallery\n"
           "  --session-layout FILE check the layout at each milestone's screenshot and write one\n"
           "                        row per finding to FILE\n"
           "  --session-layout-exceptions FILE\n"
           "                        the layout findings the session accepts (as the gallery's)\n"
           "  --session-layout-strict RULES\n"
           "                        a finding of these rules that the exception list does not name\n"
           "                        fails the session\n"
           "  --help                this text\n"
           "<data> is $XDG_DATA_HOME/game-client or ~/.local/share/game-client.\n";
}

bool HostOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The reference stays bound to the option's own element, so messages still name the option
        // after value has moved i on.
        const std::string& option = arguments[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own
        // step then lands on the next option. The argument is taken whatever it looks like, even
        // when it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            headless = true;
        } else if (option == "--help" || option == "-h") {
            help = true;
        } else if (option == "--help-session") {
            helpSession = true;
        } else if (option == "--limit") {
            if (!value(text))
                return false;
            if (!parseInt(text, 1, 1000000L, limitSeconds)) {
                error = "bad time limit \"" + text + "\" (whole seconds from 1 to 1000000)";
                return false;
            }
        } else if (option == "--assets") {
            if (!value(text))
                return false;
            assetFolder = asFolder(absolute(text));
            assetFolderGiven = true;
        } else if (option == "--writable") {
            if (!value(text))
                return false;
            writableFolder = asFolder(absolute(text));
        } else if (option == "--settings") {
            if (!value(text))
                return false;
            settingsFile = absolute(text);
        } else if (option == "--session") {
            if (!value(text))
                return false;
            sessionFile = absolute(text);
        } else if (option == "--session-shots") {
            if (!value(text))
                return false;
            sessionShots = asFolder(absolute(text));
        } else if (option == "--gallery") {
            if (!value(text))
                return false;
            galleryFolder = asFolder(absolute(text));
        } else if (option == "--gallery-strict") {
            galleryStrict = true;
        } else if (option == "--gallery-layout-exceptions") {
            if (!value(text))
                return false;
            galleryLayoutExceptions = absolute(text);
        } else if (option == "--gallery-layout-strict" || option == "--session-layout-strict") {
            if (!value(text))
                return false;
            std::string why;
            // Both strict options share this branch; the option's name picks which rule list is
            // filled.
            if (!LayoutCheck::readRules(text, option == "--gallery-layout-strict" ? galleryLayoutStrict : sessionLayoutStrict,
                                        why)) {
                error = option + ": " + why;
                return false;
            }
        } else if (option == "--session-layout") {
            if (!value(text))
                return false;
            sessionLayout = absolute(text);
        } else if (option == "--session-layout-exceptions") {
            if (!value(text))
                return false;
            sessionLayoutExceptions = absolute(text);
        } else if (option == "--frames") {
            if (!value(text))
                return false;
            if (!parseInt(text, 0, 100000000L, frames)) {
                error = "bad frame count \"" + text + "\"";
                return false;
            }
            framesGiven = true;
        } else if (option == "--size") {
            if (!value(text))
                return false;
            const std::size_t x = text.find('x');
            // The text is split at the first x: "800x600" gives 800 and 600, while "800x600x2"
            // fails because "600x2" is not a number. The npos test must come first, as the other
            // two use x as a position.
            if (x == std::string::npos || !parseInt(text.substr(0, x), 1, 16384, width) ||
                !parseInt(text.substr(x + 1), 1, 16384, height)) {
                error = "bad size \"" + text + "\" (expected WxH)";
                return false;
            }
        } else if (option == "--screenshot") {
            if (!value(text))
                return false;
            const std::size_t colon = text.find(':');
            Screenshot shot;
            // Only the first colon splits, so a file name may hold more of them: "30:a:b.png" is
            // frame 30 and file a:b.png. An empty file name is refused.
            if (colon == std::string::npos || !parseInt(text.substr(0, colon), 1, 100000000L, shot.frame) ||
                colon + 1 >= text.size()) {
                error = "bad screenshot \"" + text + "\" (expected N:FILE)";
                return false;
            }
            shot.path = absolute(text.substr(colon + 1));
            screenshots.push_back(shot);
        } else {
            error = "unknown option \"" + option + "\"";
            return false;
        }
    }
    const std::string data = defaultDataFolder();
    if (assetFolder.empty())
        assetFolder = data + "assets/";
    if (writableFolder.empty())
        writableFolder = data + "writable/";
    // Needs the writable folder settled just above, as the default is built on it.
    if (!sessionFile.empty() && sessionShots.empty())
        sessionShots = writableFolder + "session/";
    if (!galleryFolder.empty() && sessionFile.empty()) {
        error = "--gallery needs --session (the session brings the player to the city)";
        return false;
    }
    // A negative frame count stands for no limit. A session ends its run itself, so only a
    // headless run without one needs a default.
    if (headless && frames < 0 && sessionFile.empty())
        frames = 60;
    if (!sessionLayout.empty() && sessionFile.empty()) {
        error = "--session-layout checks a session's milestones; it needs --session FILE";
        return false;
    }
    if (limitSeconds > 0 && sessionFile.empty()) {
        error = "--limit is the time limit of a session; it needs --session FILE";
        return false;
    }
    // Runs after the headless default is set, so a headless run without a session or --frames
    // refuses frame 90, being past 60, and accepts 60 itself. With no frame limit there is nothing
    // to compare against.
    for (const Screenshot& shot : screenshots)
        if (frames >= 0 && shot.frame > frames) {
            error = "screenshot frame " + std::to_string(shot.frame) + " is after the last frame (" +
                    std::to_string(frames) + ")";
            return false;
        }
    return true;
}

} // namespace host
