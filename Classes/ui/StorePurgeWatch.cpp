/*
 * Closes screens when the game-state store is purged. Each watch lists its screen in one shared
 * vector and observes the purge notification from construction to destruction. The handler skips
 * screens that are not running, then climbs from the screen to the window frame that holds it and
 * removes that frame.
 */
#include "ui/StorePurgeWatch.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"

#include <algorithm>

namespace {

// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised.
std::vector<engine::Node*>& watchedScreens() {
    static std::vector<engine::Node*> all;
    return all;
}

} // namespace

StorePurgeWatch::StorePurgeWatch(engine::Node* screen) : screen_(screen) {
    watchedScreens().push_back(screen_);
    engine::NotificationCenter::shared().addObserver(this, GlobalDataHelper::kPurgeNotification,
                                                     [this](engine::RefCounted*) { onPurge(); });
}

StorePurgeWatch::~StorePurgeWatch() {
    engine::NotificationCenter::shared().removeObserver(this, GlobalDataHelper::kPurgeNotification);
    auto& screens = watchedScreens();
    // Erases a single entry, so a screen with two watches stays listed until both are gone.
    if (auto it = std::find(screens.begin(), screens.end(), screen_); it != screens.end())
        screens.erase(it);
}

void StorePurgeWatch::onPurge() {
    if (!screen_ || !screen_->isRunning())
        return;
    engine::log("StorePurgeWatch: the game state is purged; a page that shows its records closes");
    // Closing can destroy the screen and the watch inside it, so nothing that uses members may
    // follow.
    closeWindowOf(screen_);
}

void StorePurgeWatch::closeWindowOf(engine::Node* node) {
    if (!node)
        return;
    // The screen stays alive until its window has gone, whatever holds it.
    engine::Retained<engine::Node> keep(node);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Node* game = scenes->getGameScene();
    engine::Node* running = engine::Director::shared().runningScene();
    engine::Node* mainInterface = scenes->getMainUILayer();
    // A frame counts only when it hangs directly under the game scene or the running scene and has
    // one of the three tags; the same tag deeper in the tree is passed over. The climb stops at
    // the main interface, so a screen placed inside it is removed alone.
    for (engine::Node* n = node; n && n != mainInterface; n = n->parent()) {
        engine::Node* parent = n->parent();
        if (!parent || (parent != game && parent != running))
            continue;
        switch (n->tag()) {
        case SceneManager::kFullScreenTag:
        case SceneManager::kFuncLayerTag:
        case SceneManager::kFuncFullScreenTag:
            n->removeFromParent(true);
            return;
        default:
            break;
        }
    }
    node->removeFromParent(true);
}

std::vector<engine::Node*> StorePurgeWatch::runningScreens() {
    std::vector<engine::Node*> running;
    for (engine::Node* screen : watchedScreens())
        if (screen && screen->isRunning())
            running.push_back(screen);
    return running;
}
