#pragma once

#include "records/BagObject.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}
class InputEditText;

// The quantity dialog of a stacked bag item: chooses how many to use (80/8) or to sell (80/3).
// It keeps its own copy of the bag record it was opened for, and sends only while the cell still
// holds that piece with enough of it.
class PackShowDialogLayer : public engine::Layer {
public:
    enum OpenType { kUse = 0, kSell = 1 };

    static constexpr int kPlusTag = 100;
    static constexpr int kMinusTag = 101;
    static constexpr int kMaxTag = 102;
    static constexpr int kActionTag = 200;
    static constexpr int kCloseTag = 300;
    static constexpr int kUseConfirmTag = 29;
    static constexpr int kInputLimit = 4;
    static constexpr int kButtonPriority = 15;

    static PackShowDialogLayer* create(int gridIndex, OpenType kind);
    using engine::Layer::init;
    bool init(int gridIndex, OpenType kind);

    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);
    void closeCallBack();
    // Takes the typed quantity, clamped to 1 to the record's count, and shows it again.
    void updateInputText();

    bool onTouchBegan(engine::Touch* touch) override;

    int quantity() const { return quantity_; }
    OpenType kind() const { return kind_; }
    const BagObject& record() const { return record_; }
    InputEditText* input() const { return input_; }

private:
    void showQuantity();
    void send();

    OpenType kind_ = kUse;
    BagObject record_;
    int quantity_ = 1;
    InputEditText* input_ = nullptr;
};
