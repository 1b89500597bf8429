#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item shown by images (usually sprites): the normal image, and optionally a selected
// image (the pressed look) and a disabled image; an absent one falls back to the normal image.
// The images are children of the item, anchored at their lower-left corner; a position given to
// an image is kept (a pressed look may sit a little off). The item's size is the normal image's.
class SpriteMenuItem : public MenuItem {
public:
    static SpriteMenuItem* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = Callback());
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Replace an image (null removes a selected or disabled image; the normal one is required).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

private:
    void replace(Node*& slot, Node* image);
    void showImages();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace engine
