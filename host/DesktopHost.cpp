/*
 * Runs the client on a desktop, from the folders and settings to the exit code. `run` prepares the
 * folders, has the settings read, installs the software rasterizer and the bridge, and then hands
 * over to the headless loop or the window loop. Both loops do the same after a drawn frame: write
 * the screenshots due, then ask `sessionGoesOn` whether to continue, which also switches from the
 * session to the gallery. The rasterizer, the bridge and the client's entry are shared by
 * reference or pointer, so `run` takes things down in a fixed order once the loop has returned.
 */
#include "host/DesktopHost.h"

#include "app/ClientEntry.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "net/AndroidSDKHelper.h"
#include "platform/DesktopHostBridge.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#if GAME_HOST_WITH_SDL
#include <SDL.h>
#endif
#if GAME_HOST_WITH_MIXER
#include "host/SdlMixerAudioBackend.h"
#endif

namespace host {

// The steps build on each other: the writable folder must exist and take a file before it becomes
// the engine's writable path and the first search folder. File names are appended to it directly,
// so `options_.writableFolder` has to end with a slash.
bool DesktopHost::prepareFolders() {
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.createFolder(options_.writableFolder)) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot create the writable folder %s",
                      options_.writableFolder.c_str());
        return false;
    }
    // The client saves its downloads, its defaults and its logs there: a folder that exists but
    // takes no file fails now, not at the first save.
    const std::string probe = options_.writableFolder + ".game-host-write-check";
    // The probe is empty and is removed at once; a failure of either step ends the run.
    if (!files.writeAll(probe, "") || !files.removeFile(probe)) {
        engine::logAt(engine::LogLevel::Error, "game-host: the writable folder %s cannot be written",
                      options_.writableFolder.c_str());
        return false;
    }
    files.setWritablePath(options_.writableFolder);
    if (!files.folderExists(options_.assetFolder)) {
        // A folder named on the command line that is not there is a mistake; the default one is
        // optional (the client then runs without the package's files).
        if (options_.assetFolderGiven) {
            engine::logAt(engine::LogLevel::Error, "game-host: the asset folder %s does not exist",
                          options_.assetFolder.c_str());
            return false;
        }
        engine::log("game-host: no asset folder at %s", options_.assetFolder.c_str());
    }
    // Downloads in the writable folder's "loaddir/" come before the package's own assets.
    files.setSearchPaths({options_.writableFolder + "loaddir/", options_.assetFolder});
    engine::log("game-host: assets %s, writable %s", options_.assetFolder.c_str(), options_.writableFolder.c_str());
    return true;
}

bool DesktopHost::checkSettings() {
    // The file given on the command line is the one the client reads; without one the client
    // looks "settings.json" up in the writable folder, then in the asset folder.
    GameSettings* settings = GameSettings::shared();
    settings->useFile(options_.settingsFile);
    std::string problem;
    if (!settings->reload(&problem)) {
        engine::logAt(engine::LogLevel::Error, "game-host: settings file: %s; the host stops", problem.c_str());
        return false;
    }
    if (!settings->sourcePath().empty())
        engine::log("game-host: settings from %s", settings->sourcePath().c_str());
    return true;
}

void DesktopHost::configureBridge(platform::DesktopHostBridge& bridge) {
    // What a phone's host and kit would answer, as text by Java method name.
    static const char* const kAnswers[][2] = {
        {"getGameInstallChannel", "hostInstallChannel"},
        {"getPushDeviceToken", "hostPushDeviceToken"},
        {"getMid", "hostMid"},
        {"getDeviceId", "hostDeviceId"},
        {"getMac", "hostMac"},
        {"sdkGetZelkuaid", "kitUaid"},
        {"sdkGetZelkuwid", "kitUwid"},
        {"sdkGetGameAcount", "kitGameAccount"},
    };
    GameSettings* settings = GameSettings::shared();
    for (const auto& answer : kAnswers)
        if (settings->has(answer[1])) {
            // The integer reading is only the fallback text: a setting read as 12 gives
            // `getString` the default "12". A key the settings lack leaves the bridge without an
            // answer for that method.
            const int number = settings->getInt(answer[1], 0);
            bridge.answers[answer[0]] = settings->getString(answer[1], std::to_string(number));
        }
    // The kit's login answers at once with the account of the settings, as a phone's kit would
    // after the player logged in.
    if (settings->has("kitLoginUid"))
        bridge.reactions["sdkLogin"] = [] {
            // The settings are looked up when the login is called, not when the reaction is
            // installed, so the values current at that moment are used.
            GameSettings* values = GameSettings::shared();
            AndroidSDK::AndroidSDKHelper::postLoginSuccess(values->getString("kitLoginUid", ""),
                                                           values->getString("kitLoginKey", ""),
                                                           values->getString("kitLoginGameId", ""));
        };
}

// Goes through the whole list instead of stopping at the first miss, so the log names each lost
// picture. After 100 frames a shot for frame 120 is reported and one for frame 100 is not.
bool DesktopHost::allScreenshotsTaken(int frames) const {
    bool ok = true;
    for (const HostOptions::Screenshot& shot : options_.screenshots)
        if (shot.frame > frames) {
            engine::logAt(engine::LogLevel::Error, "game-host: the run ended after %d frame(s), before frame %d for %s",
                          frames, shot.frame, shot.path.c_str());
            ok = false;
        }
    return ok;
}

bool DesktopHost::takeScreenshots(int frame, const engine::SoftwareRasterizer& rasterizer) {
    // A failed write is remembered but does not stop the loop, so other shots of the same frame
    // are still tried.
    bool ok = true;
    for (const HostOptions::Screenshot& shot : options_.screenshots)
        if (shot.frame == frame) {
            if (rasterizer.writeFramePng(shot.path))
                engine::log("game-host: frame %d written to %s", frame, shot.path.c_str());
            else
                ok = false;
        }
    return ok;
}

// Called before the client is launched, so a script that does not load or a folder that cannot be
// made ends the run early. Without a session file it succeeds and leaves `session_` null, which
// `sessionGoesOn` and `finishSession` take as nothing to wait for.
bool DesktopHost::startSession(ClientEntry& entry, const engine::SoftwareRasterizer& rasterizer, bool scripted) {
    if (options_.sessionFile.empty())
        return true;
    SessionScript script;
    std::string error;
    if (!SessionScript::load(options_.sessionFile, script, error)) {
        engine::logAt(engine::LogLevel::Error, "game-host: %s", error.c_str());
        return false;
    }
    if (!engine::FileUtils::shared().createFolder(options_.sessionShots)) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot create the session's screenshot folder %s",
                      options_.sessionShots.c_str());
        return false;
    }
    // The callbacks hold `entry` and `rasterizer` by reference, so the session must be gone before
    // the rasterizer is; `run` resets it first.
    SessionRun::Calls calls;
    calls.touch = [&entry](int phase, float x, float y) {
        entry.touch(phase == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended, 0, x, y);
    };
    calls.backKey = [&entry] { entry.backKey(); };
    calls.writeFrame = [&rasterizer](const std::string& path) { return rasterizer.writeFramePng(path); };
    calls.nodeCentre = &SessionRun::visibleNodeCentre;
    // A person at the window takes the time they need: only --limit limits them.
    if (options_.limitSeconds > 0)
        script.limitSeconds = options_.limitSeconds;
    else if (!scripted)
        script.limitSeconds = 0;
    // The text stands as it is when the limit is 0; a limit of 90 turns it into "a limit of 90 s".
    char limit[48] = "no time limit";
    if (script.limitSeconds > 0)
        std::snprintf(limit, sizeof limit, "a limit of %.0f s", script.limitSeconds);
    engine::log("game-host: session %s, %zu milestone(s), %zu input(s), %s%s", options_.sessionFile.c_str(),
                script.milestones.size(), script.actions.size(), limit, scripted ? "" : " (played at the window)");
    // Made before the session, which receives only a plain pointer to it.
    if (!options_.sessionLayout.empty())
        sessionLayout_ = std::make_unique<SessionLayout>(options_.sessionLayout, options_.sessionLayoutExceptions,
                                                         options_.sessionLayoutStrict);
    // `script` is moved from here, so the log line above has to read its counts first.
    session_ = std::make_unique<SessionRun>(std::move(script), options_.sessionShots, std::move(calls), scripted,
                                            sessionLayout_.get());
    return true;
}

// Once the gallery exists it alone decides, and the session is no longer asked. Without a session
// the answer is true, and the frame count or the window ends the run. When the session is over,
// the run stops here unless a gallery folder was given and the session succeeded.
bool DesktopHost::sessionGoesOn(int frame, const engine::SoftwareRasterizer& rasterizer) {
    if (gallery_)
        return gallery_->afterFrame(frame);
    if (!session_ || session_->afterFrame(frame))
        return true;
    if (options_.galleryFolder.empty())
        return false;
    // The gallery starts over the city the session brought the player to.
    sessionResult_ = session_->finish() ? 1 : 0;
    // The summary has been taken by now. Its result stays in `sessionResult_`, so that
    // `finishSession` does not ask for it a second time.
    if (sessionResult_ == 0)
        return false;
    if (!engine::FileUtils::shared().createFolder(options_.galleryFolder)) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot create the gallery's folder %s",
                      options_.galleryFolder.c_str());
        // The session itself went well, but a gallery that cannot start must fail the run, so its
        // result is overwritten.
        sessionResult_ = 0;
        return false;
    }
    GalleryRun::Calls calls;
    calls.touch = [](int phase, float x, float y) {
        ClientEntry::shared().touch(phase == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended, 0, x, y);
    };
    // Both callbacks refer to the rasterizer; `run` resets the gallery before it gives up the
    // renderer's backend.
    calls.writeFrame = [&rasterizer](const std::string& path) { return rasterizer.writeFramePng(path); };
    calls.frame = [&rasterizer] { return &rasterizer.frame(); };
    GalleryRun::Options galleryOptions;
    galleryOptions.contentIsFault = options_.galleryStrict;
    galleryOptions.strictRules = options_.galleryLayoutStrict;
    galleryOptions.layoutExceptions = options_.galleryLayoutExceptions;
    gallery_ = std::make_unique<GalleryRun>(options_.galleryFolder, std::move(calls), galleryOptions);
    return true;
}

bool DesktopHost::finishSession() {
    // A stored result wins: 1 is success and 0 is failure. At -1 the session is asked now, and a
    // run without a session counts as success.
    bool ok = sessionResult_ >= 0 ? sessionResult_ == 1 : (!session_ || session_->finish());
    if (!options_.galleryFolder.empty() && !gallery_) {
        engine::logAt(engine::LogLevel::Error,
                      "game-host: the gallery did not start: the session did not reach its end");
        ok = false;
    }
    // `finish` stands on the left so that it runs and reports even when `ok` is already false.
    if (gallery_)
        ok = gallery_->finish() && ok;
    return ok;
}

// The folders come before the settings because the settings file may be looked up in them. Nothing
// has been installed when one of these steps fails, so the early return needs no teardown.
int DesktopHost::run() {
    if (!prepareFolders() || !checkSettings())
        return 1;
    auto rasterizerOwner = std::make_unique<engine::SoftwareRasterizer>();
    // The renderer takes over ownership in the next line. This reference stays in use for the
    // loops and the callbacks until the backend is replaced at the end.
    engine::SoftwareRasterizer& rasterizer = *rasterizerOwner;
    engine::Renderer::shared().setBackend(std::move(rasterizerOwner));

    platform::DesktopHostBridge bridge;
    configureBridge(bridge);
    // The bridge lives on this function's stack and is installed by address, so it must be
    // uninstalled before the function returns.
    platform::HostBridge::install(&bridge);
    ClientEntry& entry = ClientEntry::shared();

    int code = options_.headless ? runHeadless(entry, rasterizer) : runWindow(entry, rasterizer);

    engine::Director& director = engine::Director::shared();
    // A loop can stop on a frame count, a finished session or a failed start with the director
    // still going. It is asked to end and then stepped once with 0 seconds, so no game time
    // passes.
    if (!director.hasEnded()) {
        director.end();
        director.step(0.f);
    }
    // The scripts' state closes with the run: what the scripts still hold (the values and objects
    // they made) is collected and freed, as at the end of any program that runs them.
    engine::ScriptEngine::purgeSharedEngine();
    platform::HostBridge::install(nullptr);
    // The gallery's and the session's callbacks refer to the rasterizer, and the session points at
    // the layout check. Hence the order: gallery, session, layout check, and the renderer's
    // backend last.
    gallery_.reset();
    session_.reset();
    sessionLayout_.reset();
    engine::AudioEngine::shared().setBackend(nullptr);
    engine::Renderer::shared().setBackend(nullptr);
    return code;
}

int DesktopHost::runHeadless(ClientEntry& entry, engine::SoftwareRasterizer& rasterizer) {
    // `true` marks the session as scripted, which keeps the script's own time limit unless the
    // options give one. The script is loaded before the client starts.
    if (!startSession(entry, rasterizer, true) || !entry.nativeInit(options_.width, options_.height))
        return 1;
    engine::log("game-host: headless, surface %dx%d, %d frame(s)", options_.width, options_.height, options_.frames);
    bool ok = true;
    int ran = 0;
    // Without a frame count a session runs until it is over.
    for (int frame = 1; options_.frames < 0 || frame <= options_.frames; ++frame) {
        // The interval is read anew for each frame, so a change by the client takes effect at
        // once. There is no waiting here: game time advances by `dt` however fast the loop runs.
        float dt = float(engine::Director::shared().frameInterval());
        if (gallery_)
            dt = gallery_->frameSeconds(dt);
        // A frame that ends the director is not counted, so `ran` is the number of frames that
        // were drawn.
        if (!entry.frame(dt))
            break;
        ++ran;
        // The call comes before `&& ok`, so one failed picture does not suppress later ones.
        ok = takeScreenshots(frame, rasterizer) && ok;
        if (!sessionGoesOn(frame, rasterizer))
            break;
    }
    engine::log("game-host: ran %d frame(s)", ran);
    if (!options_.framesGiven && options_.screenshots.empty() && options_.sessionFile.empty())
        engine::log("game-host: headless run of %d frame(s) done, nothing written; --frames N runs longer, "
                    "--screenshot N:FILE writes a frame, --session FILE plays a session script",
                    ran);
    // `ok` comes last, so an earlier failed picture does not keep these checks from running.
    ok = allScreenshotsTaken(ran) && finishSession() && ok;
    return ok ? 0 : 1;
}

#if GAME_HOST_WITH_SDL

namespace {

// The window's first size: the surface scaled to fit 90% of the display.
void initialWindowSize(int width, int height, int& w, int& h) {
    SDL_Rect bounds;
    // Set before the query, so the surface's own size is the answer when the display's bounds
    // cannot be read.
    w = width;
    h = height;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return;
    // The 1.0 keeps a small surface from being enlarged. A 1000x2000 surface on a 2000x1000
    // display gives 1.8 by width and 0.45 by height; the smallest wins, so the window is 450x900.
    const double scale = std::min({1.0, bounds.w * 0.9 / width, bounds.h * 0.9 / height});
    w = std::max(1, int(width * scale));
    h = std::max(1, int(height * scale));
}

// SDL falls back to a driver that shows nothing (an off-screen or dummy one) when there is no
// display; only a driver asked for by name in SDL_VIDEODRIVER may be one of those.
bool hasDisplay() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen)
        return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

} // namespace

int DesktopHost::runWindow(ClientEntry& entry, engine::SoftwareRasterizer& rasterizer) {
    // SDL must be started first: the current video driver that `hasDisplay` asks for is known only
    // after that.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !hasDisplay()) {
        engine::logAt(engine::LogLevel::Error, "game-host: no display; use --headless, or run under a virtual display with "
                      "xvfb-run (%s)",
                      SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int w = 0, h = 0;
    initialWindowSize(options_.width, options_.height, w, h);
    SDL_Window* window =
        SDL_CreateWindow("game-host", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    // Each step is tried only when the one before it worked, so the single test of `texture` below
    // covers the window, the renderer and the texture.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                                        options_.width, options_.height)
                                    : nullptr;
    // Works at any stage, since the objects that were not made are null. They go in the reverse
    // order of creation, and the audio backend is dropped before SDL shuts down.
    auto cleanup = [&] {
        if (texture)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_StopTextInput();
        engine::AudioEngine::shared().setBackend(nullptr);
        SDL_Quit();
    };
    if (!texture) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot open the window (%s)", SDL_GetError());
        cleanup();
        return 1;
    }
    // The frame is letterboxed into the window; mouse positions come back in frame pixels.
    SDL_RenderSetLogicalSize(renderer, options_.width, options_.height);
#if GAME_HOST_WITH_MIXER
    // When no audio backend opens, the engine's current one is left alone and the window still
    // runs.
    if (auto audio = SdlMixerAudioBackend::open())
        engine::AudioEngine::shared().setBackend(std::move(audio));
#endif
    SDL_StartTextInput();
    engine::log("game-host: window %dx%d showing a %dx%d surface", w, h, options_.width, options_.height);

    // `false` says that a person plays the session, so no time limit holds unless the options set
    // one.
    if (!startSession(entry, rasterizer, false) || !entry.nativeInit(options_.width, options_.height)) {
        cleanup();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    // Taken after the launch, so the time spent starting the client does not count towards the
    // first frame.
    Clock::time_point last = Clock::now();
    bool ok = true, running = true, mouseDown = false;
    int frames = 0;
    while (running) {
        SDL_Event event;
        // The queue is emptied before the frame, so the frame sees the input that has arrived. A
        // quit still lets the rest of the queue through but prevents another frame.
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    entry.touch(engine::TouchPhase::Began, 0, float(event.button.x), float(event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts as a touch only while the left button is down, since a finger has
                // no hovering state.
                if (mouseDown)
                    entry.touch(engine::TouchPhase::Moved, 0, float(event.motion.x), float(event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen is dropped, so `Ended` always follows a
                // `Began`.
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    entry.touch(engine::TouchPhase::Ended, 0, float(event.button.x), float(event.button.y));
                }
                break;
            case SDL_KEYDOWN:
                switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    entry.backKey();
                    break;
                case SDLK_MENU:
                case SDLK_F2:
                    entry.menuKey();
                    break;
                case SDLK_BACKSPACE:
                    entry.deleteBackward();
                    break;
                // SDL's text events carry no line break for the return key, so it is sent from
                // here.
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    entry.insertText("\n");
                    break;
                default:
                    break;
                }
                break;
            case SDL_TEXTINPUT:
                entry.insertText(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    entry.pause();
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         event.window.event == SDL_WINDOWEVENT_RESTORED)
                    entry.resume();
                break;
            default:
                break;
            }
        }
        const double interval = engine::Director::shared().frameInterval();
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        // `last` is set to now and not moved on by one interval, so a late frame is not followed
        // by a burst of catch-up frames. With an interval of 20 ms, 50 ms elapsed is passed on as
        // 50 ms, while 100 ms is above the limit of 80 and counts as 20.
        if (running && elapsed >= interval) {
            last = now;
            // A long stall (a dragged window, a debugger) counts as one interval, not a jump.
            const float dt = float(elapsed > 4 * interval ? interval : elapsed);
            if (!entry.frame(dt)) {
                running = false;
            } else {
                ++frames;
                ok = takeScreenshots(frames, rasterizer) && ok;
                // The texture was made with the surface's size and a byte-wise RGBA format, so the
                // rows are copied as they are. An empty frame leaves the previous picture in the
                // texture.
                const engine::Image& frame = rasterizer.frame();
                if (!frame.empty())
                    SDL_UpdateTexture(texture, nullptr, frame.pixels(), int(frame.rowBytes()));
                // The black clear paints the bars beside the letterboxed picture.
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderCopy(renderer, texture, nullptr, nullptr);
                SDL_RenderPresent(renderer);
                // The frame limit is tested first; on the last allowed frame the session is not
                // asked any more.
                if ((options_.frames >= 0 && frames >= options_.frames) || !sessionGoesOn(frames, rasterizer))
                    running = false;
            }
        } else {
            // A short sleep keeps the loop from using a whole core while it waits for the next
            // frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    engine::log("game-host: ran %d frame(s) in the window", frames);
    // The summaries are written before `cleanup`, while the window and the session's objects still
    // exist.
    ok = allScreenshotsTaken(frames) && finishSession() && ok;
    cleanup();
    return ok ? 0 : 1;
}

#else

// Has the signature of the SDL form, so `run` needs no condition of its own and a window run ends
// with exit code 1.
int DesktopHost::runWindow(ClientEntry&, engine::SoftwareRasterizer&) {
    engine::logAt(engine::LogLevel::Error, "game-host: built without SDL2; only --headless runs");
    return 1;
}

#endif

} // namespace host
