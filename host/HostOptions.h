#pragma once

#include <string>
#include <vector>

namespace host {

// The command line of game-host.
struct HostOptions {
    struct Screenshot {
        int frame = 0; // after this many frames (1 = the first)
        std::string path;
    };

    // The package's asset folder and the writable folder (both end with "/"). Every path of the
    // command line is made absolute against the working directory.
    std::string assetFolder;
    // The asset folder was named with --assets (then it must exist).
    bool assetFolderGiven = false;
    std::string writableFolder;
    // The settings file handed to the client ("" = the client's own look-up).
    std::string settingsFile;
    // The surface in pixels.
    int width = 1280;
    int height = 720;
    bool headless = false;
    // Frames to run before exiting; -1 = until the window is closed (headless: 60).
    int frames = -1;
    bool framesGiven = false;
    std::vector<Screenshot> screenshots;
    // A session script (see SessionScript) and the folder for its milestone screenshots.
    std::string sessionFile;
    std::string sessionShots;
    // The session's time limit in seconds (0 = the script's headless, none at the window).
    int limitSeconds = 0;
    // The gallery's folder: after the session, every registered window is opened and shown (see
    // GalleryRun); "" = no gallery.
    std::string galleryFolder;
    // Missing texts, pictures and design tables fail the gallery too.
    bool galleryStrict = false;
    // The layout findings the gallery accepts ("" = none), and the rules whose findings fail it when
    // the list does not name them (none by default).
    std::string galleryLayoutExceptions;
    std::vector<bool> galleryLayoutStrict;
    // The session's layout check at each milestone's screenshot: its table ("" = no check), the
    // findings it accepts and the rules whose findings the list does not name fail the session.
    std::string sessionLayout;
    std::string sessionLayoutExceptions;
    std::vector<bool> sessionLayoutStrict;
    bool help = false;
    // Print the session script language.
    bool helpSession = false;

    // Parses the arguments (argv[0] excluded). False with `error` set on a bad argument.
    bool parse(const std::vector<std::string>& arguments, std::string& error);
    // The folder that holds the defaults: $XDG_DATA_HOME, else $HOME/.local/share, then
    // "game-client/".
    static std::string defaultDataFolder();
    static const char* usage();
};

} // namespace host
