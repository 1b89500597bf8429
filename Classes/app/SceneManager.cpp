/*
 * Creates the shared manager on first use, along with the server clock timer it owns, and tears it
 * down on purge. The loading box and quick tip methods write log lines.
 */
#include "app/SceneManager.h"

#include "engine/base/Log.h"
#include "net/XTimer.h"

namespace {
SceneManager* instance = nullptr;
}

SceneManager* SceneManager::sharedSceneManager() {
    // Later calls start the clock timer again. The pointer is set only after the constructor
    // returns, so the constructor must not call this method.
    if (!instance)
        instance = new SceneManager();
    else
        instance->serverClockTimer_->start();
    return instance;
}

void SceneManager::purgeSceneManager() {
    if (!instance)
        return;
    SceneManager* old = instance;
    // Cleared before the release, so nothing reaches the old manager through it during
    // destruction.
    instance = nullptr;
    old->release();
}

SceneManager::SceneManager() {
    onEnter();
    auto* timer = new XTimer(XTimer::kServerClock);
    serverClockTimer_ = timer;
    // Gives up the creating reference, leaving the manager's own.
    timer->release();
}

SceneManager::~SceneManager() {
    if (instance == this)
        instance = nullptr;
}

void SceneManager::showLongLoading() {
    engine::log("SceneManager: long loading box not available, awaiting [%d,%d]", longLoadingModule,
                longLoadingCommand);
}

void SceneManager::hideLongLoading() {
    engine::log("SceneManager: hide long loading box");
}

void SceneManager::showQuickLoading() {
    engine::log("SceneManager: quick loading box not available, awaiting [%d,%d]", quickLoadingModule,
                quickLoadingCommand);
}

void SceneManager::hideQuickLoading() {
    engine::log("SceneManager: hide quick loading box");
}

void SceneManager::showQuickTip(const std::string& text) {
    engine::log("SceneManager: quick tip view not available, tip: %s", text.c_str());
}
