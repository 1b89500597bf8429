/*
 * A node that stores a help id and builds a picture button inside itself; a press reaches
 * menuCallback, which has SceneManager show the help layer for that id.
 */
#include "ui/HelpButton.h"

#include "engine/ui/MenuItem.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"

HelpButton* HelpButton::create(int helpId, const engine::Point& position, int touchPriority) {
    return engine::createAutoreleased<HelpButton>(helpId, position, touchPriority);
}

bool HelpButton::initWithID(int helpId, const engine::Point& position, int touchPriority) {
    if (!engine::Node::init())
        return false;
    helpId_ = helpId;
    // The node is both parent and target, so the position counts in its own space and presses are
    // ignored once it is gone.
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "com_btn_xinxi_n.png", "com_btn_xinxi_s.png", touchPriority, this, this,
        [](engine::Node* target, engine::MenuItem* sender) {
            if (auto* button = dynamic_cast<HelpButton*>(target))
                button->menuCallback(sender);
        },
        position, 0, 0);
    return true;
}

void HelpButton::menuCallback(engine::Node*) {
    SceneManager::sharedSceneManager()->showHelpLayer(helpId_);
}
