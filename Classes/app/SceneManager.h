#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>

class XTimer;

// The host of every overlay (dialogs, loading boxes, quick tips, banners, windows). This is the
// part the network client uses so far: the awaited pairs of the two loading boxes, the loading-box
// and quick-tip entry points, and the server-clock timer it starts. The boxes and the tip view are
// not built yet: the entry points log what they would show.
class SceneManager : public engine::Node {
public:
    // The value of an awaited module or command when nothing is awaited.
    static constexpr int kNothingAwaited = -10;

    static SceneManager* sharedSceneManager();
    static void purgeSceneManager();

    // The long loading box (tag 1951) and the quick one (tag 1950).
    void showLongLoading();
    void hideLongLoading();
    void showQuickLoading();
    void hideQuickLoading();
    void showQuickTip(const std::string& text);

    // The (module, command) each loading box waits for; written by the send path and compared by
    // the global pre-dispatch.
    int longLoadingModule = kNothingAwaited;
    int longLoadingCommand = kNothingAwaited;
    int quickLoadingModule = kNothingAwaited;
    int quickLoadingCommand = kNothingAwaited;

private:
    SceneManager();
    ~SceneManager() override;

    engine::Retained<XTimer> serverClockTimer_;
};
