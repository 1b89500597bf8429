#pragma once

#include <string>

#include "data/Hook.h"

// What the send path and the pre-dispatch show on the overlay host above them: the loading box of
// a send and the reply it waits for, and the tip of a send refused while disconnected. The awaited
// module and command stay fields of the overlay host (scripts and screens read them); the host
// fills these hooks at start-up.
class NetViews {
public:
    static NetViews& shared();
    // Empties every hook (tests).
    void reset() { *this = NetViews(); }

    // Records the reply a send waits for under its loading kind (SocketHelper::kLongLoading or
    // kQuickLoading) and shows that loading box.
    Hook<void(int loadingKind, int module, int command)> showLoading{"NetViews::showLoading", "SceneManager"};
    // Whether the loading box of the kind waits for this reply; when it does, the box waits for
    // nothing any more (the caller then hides it).
    Hook<bool(int loadingKind, int module, int command)> takeAwaitedReply{"NetViews::takeAwaitedReply", "SceneManager"};
    Hook<void(int loadingKind)> hideLoading{"NetViews::hideLoading", "SceneManager"};
    // A short tip over the game (the disconnected tip of a refused send).
    Hook<void(const std::string& text)> showQuickTip{"NetViews::showQuickTip", "SceneManager"};
};
