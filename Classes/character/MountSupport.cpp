/*
 * Gives the mount screens their common pieces: reads of the player's records, buttons and figure
 * sprites, and a parser for number lists. The record reads go to the shared store on each call.
 * The two figure functions belong together: figure places a tagged sprite on a parent, and
 * replaceFigure later finds it by that tag.
 */
#include "character/MountSupport.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/RecordLists.h"
#include "ui/SceneManager.h"

#include <cstdlib>

namespace mount {

HorseObject* horse() {
    return screenkit::store()->mainHorseObject;
}

int bagCount(int itemId) {
    const XDataArray* bag = screenkit::store()->bagDataArray;
    int have = 0;
    // Stacks of one item add up over cells, so 5 and 3 give 8. An id of 0 or less counts as none,
    // and a cell with a negative number adds nothing.
    for (int i = 0; bag && i < bag->count(); ++i)
        if (const BagObject* cell = recordlists::at<BagObject>(bag, i); cell && itemId > 0 && cell->sysId == itemId)
            have += cell->num > 0 ? cell->num : 0;
    return have;
}

engine::MenuItem* imageButton(engine::Node* parent, const char* picture, const engine::Point& at, int tag, int priority,
                              screenkit::Tap onTap) {
    // Called once for each of the button's two faces, because a node can have one parent and so
    // cannot serve as both.
    auto face = [picture]() -> engine::Node* {
        return engine::FrameAtlas::shared().frameNamed(picture) ? engine::Sprite::createFromFrameName(picture)
                                                                : engine::Sprite::createFromFile(picture);
    };
    engine::Node* normal = parent ? face() : nullptr;
    if (!normal) {
        engine::log("mount: no picture %s for button %d", picture, tag);
        return nullptr;
    }
    engine::MenuItem* item = engine::SpriteMenuItem::create(normal, face(), nullptr, std::move(onTap));
    if (!item)
        return nullptr;
    item->setTag(tag);
    item->setPosition(at);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(priority);
    menu->setPosition(0.f, 0.f);
    parent->addChild(menu, 1, tag);
    return item;
}

engine::Node* figure(engine::Node* parent, const std::string& frame, const engine::Point& at, int z, int tag) {
    if (!parent)
        return nullptr;
    // The empty sprite still carries the tag, which replaceFigure needs to find the place later.
    engine::Sprite* shown =
        screenkit::frameNamed(frame) ? engine::Sprite::createFromFrameName(frame) : engine::Sprite::create();
    if (!shown)
        return nullptr;
    shown->setPosition(at);
    parent->addChild(shown, z, tag);
    return shown;
}

void replaceFigure(engine::Node* parent, int tag, const std::string& frame) {
    engine::Node* old = parent ? parent->childByTag(tag) : nullptr;
    if (!old || !screenkit::frameNamed(frame))
        return;
    engine::Sprite* figure = engine::Sprite::createFromFrameName(frame);
    if (!figure)
        return;
    figure->setPosition(old->position());
    figure->setVisible(old->isVisible());
    // Place, visibility and z are read before the removal, since the old sprite may be destroyed
    // by it.
    const int z = old->zOrder();
    old->removeFromParent(true);
    parent->addChild(figure, z, tag);
}

std::vector<int> numbersOf(const std::string& list) {
    std::vector<int> numbers;
    std::string part;
    // Runs one step past the end, where a made-up comma closes the last number. Empty parts are
    // skipped, so "12_3,,45" gives 12, 3 and 45.
    for (size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == ',' || c == '_') {
            if (!part.empty())
                numbers.push_back(std::atoi(part.c_str()));
            part.clear();
        } else {
            part += c;
        }
    }
    return numbers;
}

void forgingEffect(engine::Node* node, const engine::Point& at, const std::string& text, const engine::Point& textAt) {
    SceneManager::sharedSceneManager()->ShowAnimate(1, "forge_an_", 5, 9, node, at, 100, text.c_str(), textAt);
}

} // namespace mount
