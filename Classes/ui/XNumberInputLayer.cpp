/*
 * Lays out the keypad as one node of buttons and turns each press into an edit of the number
 * field. init loads the picture sheet, builds the keys on a grid and gives each the tag 50 plus
 * its value; numberClicked reads the value back from that tag. The field is held by a weak
 * reference and looked up again on every use. onTouchBegan sees the touches the keys leave over
 * and closes the keypad when they fall outside the key block.
 */
#include "ui/XNumberInputLayer.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XNumberField.h"

#include <algorithm>

namespace {

constexpr float kKeyWidth = 120.f;
constexpr float kKeyHeight = 110.f;
constexpr float kGap = 10.f;

} // namespace

XNumberInputLayer* XNumberInputLayer::create(XNumberField* field) {
    return engine::createAutoreleased<XNumberInputLayer>(field);
}

// Callers test the result for null, since the reference does not keep the field alive.
XNumberField* XNumberInputLayer::field() const {
    return field_.as<XNumberField>();
}

engine::NineSliceButton* XNumberInputLayer::button(const std::string& title, const char* font, const char* normalFrame,
                                                   const char* selectedFrame, float width, float height) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(title, font, 70.f);
    engine::NineSliceSprite* normal = engine::NineSliceSprite::createFromFrameName(normalFrame);
    if (normal)
        normal->setPreferredSize(engine::Size(width, height));
    engine::NineSliceButton* key = engine::NineSliceButton::create(label, normal);
    if (!key)
        return nullptr;
    // A missing frame for the pressed state only leaves out that background; the key is still
    // made.
    if (engine::NineSliceSprite* selected = engine::NineSliceSprite::createFromFrameName(selectedFrame)) {
        selected->setPreferredSize(engine::Size(width, height));
        key->setBackgroundForState(selected, engine::ControlState::Highlighted);
    }
    key->setTitleColorForState(engine::Color3(255, 255, 255), engine::ControlState::Highlighted);
    // The key keeps the size set below whatever its title measures, so the grid stays even.
    key->setAdjustsBackgroundToTitle(false);
    key->setPreferredSize(engine::Size(width, height));
    // Keys are asked before the layer (-31 against -30). The layer swallows touches and claims
    // those on the key block, so with the order reversed no press would reach a key.
    key->setTouchPriority(kKeyPriority);
    // The handler holds a weak reference, so a press that arrives after the keypad is gone does
    // nothing.
    engine::WeakNodeRef self(this);
    key->addHandler(engine::kControlTouchUpInside, [self](engine::Control* sender, engine::ControlEvent) {
        if (auto* keypad = self.as<XNumberInputLayer>())
            keypad->numberClicked(sender);
    });
    return key;
}

engine::NineSliceButton* XNumberInputLayer::standardButtonWithTitle(const char* title) {
    return button(title ? title : "", "Helvetica-Bold", "numInput_num_n.png", "numInput_num_s.png", kKeyWidth,
                  kKeyHeight);
}

bool XNumberInputLayer::init(XNumberField* field) {
    if (!engine::Layer::init())
        return false;
    // The sheet has to be loaded before the keys are built, because they look up their frames by
    // name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    setTouchPriority(kPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    field_.reset(field);

    engine::Node* keys = engine::Node::create();
    addChild(keys, 1, kKeyNodeTag);
    // Rows from the bottom up; "C" has no key.
    static const char* const kTitles[4][3] = {{"C", "0", "X"}, {"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
    // Values matching the titles above: 10 is the wide zero, 11 an empty place, 12 delete. They
    // become the tags, so they must agree with the branches of numberClicked.
    static const int kValues[4][3] = {{11, 10, 12}, {7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    float right = 0.f;
    float top = 0.f;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int value = kValues[row][column];
            engine::NineSliceButton* key = nullptr;
            // Row 1, column 2 (the "9") gives x = 60 + 130 * 2 = 320 and y = 55 + 120 * 1 = 175.
            engine::Point centre(kKeyWidth / 2.f + (kKeyWidth + kGap) * float(column),
                                 kKeyHeight / 2.f + (kKeyHeight + kGap) * float(row));
            engine::Size size(kKeyWidth, kKeyHeight);
            if (value == 11) {
                // The wide zero fills this place as well as its own.
                continue;
            } else if (value == 10) {
                // Two columns and the gap between them: 2 * 120 + 10 = 250. Its centre moves to x
                // = 125, so that it starts at the left edge of column 0.
                size = engine::Size(2.f * kKeyWidth + kGap, kKeyHeight);
                key = button("0", "Helvetica-Bold", "numInput_num_0_n.png", "numInput_num_0_s.png", size.width,
                             size.height);
                centre = engine::Point(size.width / 2.f, kKeyHeight / 2.f);
            } else if (value == 12) {
                key = button(" ", screenkit::kDefaultFont, "numInput_del_n.png", "numInput_del_s.png", kKeyWidth,
                             kKeyHeight);
            } else {
                key = standardButtonWithTitle(kTitles[row][column]);
            }
            if (!key)
                continue;
            key->setPosition(centre);
            keys->addChild(key, 0, kKeyTagBase + value);
            // The far edges of the keys made so far. With all keys present they end at 320 + 60 =
            // 380 and 415 + 55 = 470, the block size that onTouchBegan tests against.
            right = std::max(right, centre.x + size.width / 2.f);
            top = std::max(top, centre.y + size.height / 2.f);
        }
    }
    keys->setContentSize(engine::Size(right, top));
    keys->setAnchorPoint(engine::Point(0.5f, 0.5f));
    keys->setPosition(screenkit::visibleCentre());
    if (engine::Sprite* background = screenkit::frameSprite("com_tip_Layer_bg.png")) {
        background->setPosition(screenkit::visibleCentre());
        addChild(background, 0);
    }
    return true;
}

void XNumberInputLayer::numberClicked(engine::Node* sender) {
    // Tag 57 gives 7. A null sender gives -1, which matches no branch, yet the notification is
    // still posted.
    const int value = sender ? sender->tag() - kKeyTagBase : -1;
    // The edit and the notification run other code that may let go of the keypad; this keeps it
    // alive until the method returns.
    engine::Retained<XNumberInputLayer> keep(this);
    if (XNumberField* target = field()) {
        if (value >= 0 && value <= 9) {
            // insertText stops at the line feed, so of the two bytes passed only the digit is
            // appended.
            const std::string digit = std::to_string(value) + "\n";
            target->insertText(digit.c_str(), 2);
        } else if (value == 10) {
            target->insertText("0", 1);
        } else if (value == 11) {
            target->setString("");
        } else if (value == 12) {
            target->deleteBackward();
        }
    }
    engine::NotificationCenter::shared().post(kNotification);
}

bool XNumberInputLayer::onTouchBegan(engine::Touch* touch) {
    if (engine::Node* keys = keyNode()) {
        // The test is made in the layer's own space, where the key block is placed. A touch in a
        // gap between keys counts as inside and is claimed without effect; one on the background
        // picture beyond the block closes the keypad.
        const engine::Point local = touchToLocal(touch);
        const engine::Size size = keys->contentSize();
        const engine::Point anchor = keys->anchorPoint();
        const engine::Rect area(keys->positionX() - size.width * anchor.x, keys->positionY() - size.height * anchor.y,
                                size.width, size.height);
        if (area.containsPoint(local))
            return true;
    }
    // Removal from the parent may drop the last reference while this method is still running.
    engine::Retained<XNumberInputLayer> keep(this);
    XNumberField* target = field();
    // The delegate is told while the keypad is still in the scene, and not at all when the field
    // is gone.
    if (target && target->delegate)
        target->delegate->numberfieldCloseLayerEvnet(target);
    removeFromParent(true);
    // The closing touch is claimed too, so it does not also press something beneath the keypad.
    return true;
}

void XNumberInputLayer::onExit() {
    // Counterpart of the load in init.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}
