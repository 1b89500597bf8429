/*
 * Opens the screen that a link id stands for, by reading the link's row in the UIIDs table and
 * branching on its column "c". The row's other columns supply the arguments: a main menu button, a
 * function window, a script function, or a window id that openOneWindows looks up in kWindows and
 * creates through the window registry.
 */
#include "ui/UILinkHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "records/GlobalDataHelper.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

#include <string>

namespace {

// The windows a link can open directly. Their creators are registered in the window registry
// under these window ids, which lie above every function id.
enum class Needs { Nothing, Pet, Mount };
struct LinkWindow {
    int windowId;
    Needs needs;
    bool centred; // placed at the visible centre; otherwise where the window puts itself
    int frameKind;
};
// Window ids must be unique here: the search does not stop at a match, so a later duplicate would
// win.
const LinkWindow kWindows[] = {
    {12102, Needs::Pet, true, 2},      {12103, Needs::Pet, true, 2},      {12202, Needs::Mount, true, 2},
    {13102, Needs::Nothing, true, 2},  {13103, Needs::Nothing, true, 2},  {14008, Needs::Nothing, false, 0},
    {15008, Needs::Nothing, false, 0}, {15101, Needs::Nothing, false, 0},
};

} // namespace

UILinkHelper* UILinkHelper::m_UILinkHelper = nullptr;

UILinkHelper* UILinkHelper::shared() {
    // One initialiser fills both the local and the public static, which is null until the first
    // call.
    static UILinkHelper* instance = m_UILinkHelper = new UILinkHelper();
    return instance;
}

// Returns 0 only when the table or row is missing. A 1 means the row was found, even if its kind
// is unknown or the window did not open.
int UILinkHelper::gotoTheLayer(int linkId) {
    engine::log("UILinkHelper::gotoTheLayer---%d", linkId);
    ConfigDataHelper* config = design::config();
    XDataArray* table = config->UIIDsArray;
    XDataDictionary* row = table ? config->findDictWithInt(table, "a", linkId) : nullptr;
    if (!row)
        return 0;
    switch (design::cellInt(row, "c")) {
    case kMainUIButton: {
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(design::cellInt(row, "d"), design::cellInt(row, "e"));
        break;
    }
    case kFunctionWindow:
        SceneManager::sharedSceneManager()->gotoFullScreenLayer(design::cellInt(row, "f"));
        break;
    case kOwnWindow:
        openOneWindows(design::cellInt(row, "d"));
        break;
    case kScriptScreen: {
        const XDataDictElement* function = row->valueForKey("i");
        const std::string name = function ? function->getString() : std::string();
        // An empty cell calls nothing, yet the link still counts as handled.
        if (!name.empty())
            LuaHelper::sharedLuaHelper()->callLuaFunction(name.c_str(), nullptr);
        break;
    }
    default:
        break;
    }
    return 1;
}

void UILinkHelper::openOneWindows(int windowId) {
    const LinkWindow* entry = nullptr;
    for (const LinkWindow& window : kWindows)
        if (window.windowId == windowId)
            entry = &window;
    if (!entry)
        return;
    const GlobalDataHelper* state = screenkit::store();
    // Without the pet or mount it needs, a window is silently not opened; 12102, for example,
    // requires isHasPet.
    if ((entry->needs == Needs::Pet && !state->isHasPet) || (entry->needs == Needs::Mount && !state->isHasHorse))
        return;
    engine::Node* window = WindowRegistry::shared().createWindow(windowId);
    if (!window)
        return;
    // The position is set before the window is handed to the scene manager.
    if (entry->centred)
        window->setPosition(screenkit::visibleCentre());
    SceneManager::sharedSceneManager()->openFullScreenLayer(window, entry->frameKind);
}
