#pragma once

#include "records/BagObject.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class MenuItem;
}
class SliderScrollViewNode;

// The body of every item and equipment tip: the scrolling description of one bag record and, when
// asked for, its action buttons (use, sell, equip, unequip, renew, synthesis). It lives in a side tip
// frame and owns a copy of the record it was opened with; an action is sent only while the bag cell
// still holds that piece.
class ShowPropScrollViewLayer : public engine::Layer {
public:
    static constexpr int kItemPage = 1;

    // Button tags, also the confirmation tags of their questions.
    static constexpr int kUseTag = 10;
    static constexpr int kSellTag = 11;
    static constexpr int kEquipTag = 12;
    static constexpr int kUnequipTag = 13;
    static constexpr int kRenewTag = 14;
    static constexpr int kSynthesisTag = 15;
    static constexpr int kRenewConfirmTag = 10;
    static constexpr int kSellConfirmTag = 22;
    static constexpr int kPetCardConfirmTag = 27;
    static constexpr int kUseConfirmTag = 29;
    static constexpr int kButtonPriority = 15;
    static constexpr int kHostDialogZ = 10;
    static constexpr float kButtonY = -230.f;

    struct Button {
        int x;
        int tag;
        bool operator==(const Button& other) const { return x == other.x && tag == other.tag; }
    };

    static ShowPropScrollViewLayer* createWithButton(int buttons, BagObject* item, int kind);
    static ShowPropScrollViewLayer* createWithButton(int contentFlag, int buttons, BagObject* item, int kind);
    using engine::Layer::init;
    bool init(int contentFlag, int buttons, BagObject* item, int kind);

    // The buttons a record gets on a page of the kind, left to right.
    static std::vector<Button> buttonsFor(const BagObject& item, int kind);

    void function_menuitem(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);
    static bool isPetChangeCard(int itemId);
    void dealPetChangeCard(int itemId);

    int kind() const { return kind_; }
    int contentFlag() const { return contentFlag_; }
    const BagObject& item() const { return item_; }
    engine::Node* content() const { return content_; }
    SliderScrollViewNode* scroller() const { return scroller_; }

private:
    // The tip frame that holds this page, and the screen that holds the frame.
    engine::Node* frame() const;
    engine::Node* host() const;
    void close();
    void showOnHost(engine::Node* dialog);
    void ask(const std::string& question, int tag);
    void sendUse();
    void sendSell();

    int kind_ = kItemPage;
    int contentFlag_ = 1;
    BagObject item_;
    engine::Node* content_ = nullptr;
    SliderScrollViewNode* scroller_ = nullptr;
};
