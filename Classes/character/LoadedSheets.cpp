/*
 * Keeps the names of the loaded sheets in a list, so that a name is loaded once while held and
 * releaseAll gives back exactly those, doing nothing when called again.
 */
#include "character/LoadedSheets.h"

#include "ui/TextureHelper.h"

#include <algorithm>

void LoadedSheets::load(const std::string& name) {
    if (name.empty() || holds(name))
        return;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(name.c_str());
    names_.push_back(name);
}

void LoadedSheets::releaseAll() {
    for (const std::string& name : names_)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(name.c_str());
    names_.clear();
}

bool LoadedSheets::holds(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}
