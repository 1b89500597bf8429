/*
 * Keeps up to three images as children and shows one of them according to the item's enabled and
 * selected state. The image setters go through replace, and they and the state changes finish with
 * showImages, which works out the visibility afresh.
 */
#include "engine/ui/SpriteMenuItem.h"

#include "engine/base/Log.h"

namespace engine {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createAutoreleased<SpriteMenuItem>(normal, selected, disabled, std::move(callback));
}

bool SpriteMenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) {
        logAt(LogLevel::Error, "menu item: no normal image");
        return false;
    }
    if (!MenuItem::init(std::move(callback)))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::replace(Node*& slot, Node* image) {
    // Without this check, setting the same image again would remove it from the item below.
    if (image == slot)
        return;
    // A null image skips this step, so the call just empties the slot.
    if (image) {
        image->setAnchorPoint(Point());
        addChild(image);
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
}

void SpriteMenuItem::setNormalImage(Node* image) {
    // The normal image is the fallback in showImages and gives the item its size, so it can be
    // exchanged but not taken away.
    if (!image) {
        logAt(LogLevel::Error, "menu item: ignored a null normal image");
        return;
    }
    replace(normal_, image);
    setContentSize(image->contentSize());
    showImages();
}

void SpriteMenuItem::setSelectedImage(Node* image) {
    replace(selected_, image);
    showImages();
}

void SpriteMenuItem::setDisabledImage(Node* image) {
    replace(disabled_, image);
    showImages();
}

void SpriteMenuItem::select() {
    // The base runs first because showImages reads the state.
    MenuItem::select();
    showImages();
}

void SpriteMenuItem::unselect() {
    MenuItem::unselect();
    showImages();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void SpriteMenuItem::showImages() {
    Node* shown = normal_;
    // Disabled wins over selected: a selected item that is disabled and has no disabled image
    // shows the normal one.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setVisible(image == shown);
}

} // namespace engine
