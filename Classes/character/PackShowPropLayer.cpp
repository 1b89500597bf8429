/*
 * Draws the description of an ordinary item directly onto the layer, in a single pass through
 * init. The upper block, with name, icon, level and kind, uses fixed coordinates; below it a local
 * cursor c moves down by the space that the description and effect texts need. The cursor is not
 * kept after init, so the layer reports no height of its own and callers have the constant
 * kHeight.
 */
#include "character/PackShowPropLayer.h"

#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "data/XDataDictionary.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <algorithm>

namespace {

constexpr float kLine = 35.f;
const engine::Color3 kCaption(250, 200, 60);

// Takes an explicit y, because this layer has no shared row cursor as a member; the caller passes
// either a fixed coordinate or y().
engine::SystemFontLabel* addText(engine::Node* parent, const std::string& content, float x, float y, float anchorX,
                                 float size = 24.f) {
    auto* label = engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

engine::SystemFontLabel* addCaption(engine::Node* parent, const char* key, float x, float y, float anchorX) {
    engine::SystemFontLabel* label = addText(parent, texts::get(key), x, y, anchorX);
    label->setColor(kCaption);
    return label;
}

// A text in a box whose top-left corner is at (x, y).
engine::SystemFontLabel* addBoxText(engine::Node* parent, const std::string& content, float x, float y, float width,
                                    float height) {
    auto* label = engine::SystemFontLabel::create(content, screenkit::kDefaultFont, 24.f, engine::Size(width, height),
                                                  engine::TextAlignment::Left);
    label->setAnchorPoint({0.f, 1.f});
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

int utf8Length(const std::string& text) {
    // Counts the bytes that do not begin a UTF-8 continuation (bits 10xxxxxx), which gives
    // characters instead of bytes: a three-byte character counts once.
    return int(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

PackShowPropLayer* PackShowPropLayer::create(BagObject* item) {
    return screenkit::create<PackShowPropLayer>(item);
}

bool PackShowPropLayer::init(BagObject* item) {
    if (!engine::Layer::init())
        return false;
    // A missing item or row leaves an empty layer and still returns true, so create does not fail
    // for it.
    XDataDictionary* row = item ? pack::itemRow(item->sysId) : nullptr;
    if (!row)
        return true;
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    const int quality = design::cellInt(row, "n");

    engine::SystemFontLabel* name = addText(this, helper->getItemNameById(item->sysId), 20.f, 500.f, 0.f, 34.f);
    helper->setTextColor(name, quality);
    float c = 1.f;
    const float top = 480.f;
    // Captures c by reference, so each call uses the current cursor: c = 1 gives 445, and c = 4
    // gives 340.
    auto y = [&]() { return top - kLine * c; };

    // The icon in its cell frame, with the quality frame and the bound mark.
    const float iconY = top - kLine * (c + 1.f);
    pack::addSprite(this, "ui/com/box_bg.png", 70.f, iconY);
    engine::Sprite* icon = engine::Sprite::createFromFile(pack::itemPicture(design::cellInt(row, "b")));
    if (!icon)
        icon = engine::Sprite::createFromFile("ui/item/500000.png");
    if (icon) {
        icon->setPosition(70.f, iconY);
        addChild(icon, 1);
        // The frame takes the quality after conversion by getFinishColorByColorId, while the name
        // above is coloured with the raw quality.
        helper->setBagColor(icon, helper->getFinishColorByColorId(quality));
        if (item->bind == 1)
            pack::addSprite(icon, "item_lock.png", 20.f, 70.f, 5);
    }

    const float valueX = yinni ? 220.f : 200.f;
    addCaption(this, "PackShowPropLayer_1", 200.f, 445.f, 1.f);
    addText(this, std::to_string(design::cellInt(row, "h")), valueX, 445.f, 0.f);
    const std::string kindText = design::cellText(row, "t");
    engine::SystemFontLabel* kindCaption = addCaption(this, "PackShowPropLayer_2", 200.f, 410.f, 1.f);
    // The box hangs from its top edge at 425, 15 above the caption's centre at 410, so that the
    // first line sits level with the caption and further lines run downwards.
    engine::SystemFontLabel* kindValue = addBoxText(this, kindText, valueX, 425.f, 250.f, 100.f);
    // A cell holding "0" stands for no kind text. The labels are hidden, and since this block has
    // fixed positions nothing below moves up.
    if (kindText == "0") {
        kindCaption->setVisible(false);
        kindValue->setVisible(false);
    }

    c += 3.f;
    pack::addSprite(this, "com_line_short.png", 220.f, y());
    c += 0.7f;

    addCaption(this, "PackShowPropLayer_3", 25.f, y(), 0.f);
    if (XColorText* description = XColorText::create(design::cellText(row, "s"), 24, 340)) {
        // A description 66 high is placed at y() - 18 and advances the cursor by two lines. The
        // minimum of 1 keeps a short text from pulling the next section onto its row.
        const float height = float(description->getHeight());
        description->setPosition(260.f, y() + 15.f - height / 2.f);
        addChild(description);
        c += std::max(1.f, height / 33.f);
    } else {
        c += 1.f;
    }

    const std::string effect = design::cellText(row, "x");
    if (effect != "0") {
        addCaption(this, "PackShowPropLayer_4", 25.f, y(), 0.f);
        addBoxText(this, effect, yinni ? 130.f : 90.f, y() + 15.f, 340.f, 250.f);
        // The box height is not measured but estimated at 24 units per character in a width of
        // 340. Thirty characters give 720 / 340 = 2 in integer division, so the cursor moves 0.8 x
        // 2 + 1 = 2.6 lines.
        c += 0.8f * float(utf8Length(effect) * 24 / 340) + 1.f;
    }

    addCaption(this, "PackShowPropLayer_5", 25.f, y(), 0.f);
    // The money picture may be missing; the price is written regardless.
    if (engine::Sprite* money = pack::addSprite(this, "ui/moneyicon/moneyicon_2.png", 150.f, y()))
        money->setAnchorPoint({0.f, 0.5f});
    addText(this, std::to_string(design::cellInt(row, "g")), 200.f, y(), 0.f);
    c += 1.f;
    pack::addSprite(this, "com_line_short.png", 220.f, y());
    return true;
}
