/*
 * Builds the purchase popup for one good of the guild shop and handles the reply to the order. The
 * popup keeps the good's id and looks the record up in the store's gangShopArray whenever its
 * stock or price is asked for; opening_ replaces that lookup only while build runs. The height of
 * the texts is estimated as a running number of lines, from which the elements below are placed.
 * onPurchased writes the reply into the store first, then refreshes the shop page and finally
 * removes the frame around the popup.
 */
#include "social/GangShopItemLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangRecords.h"
#include "records/GangShopObject.h"
#include "records/GlobalDataHelper.h"
#include "social/GangShopLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include "family.pb.h"

#include <string>

namespace {

// A picture that cannot be loaded is logged and gives null, so the popup still opens without it; a
// caller that uses the result has to check it.
engine::Sprite* fileSprite(engine::Node* parent, const std::string& path, const engine::Point& at) {
    engine::Sprite* picture = TextureHelper::shared()->getSpriteFromFile(path.c_str());
    if (!picture) {
        engine::log("GangShopItemLayer: no picture %s", path.c_str());
        return nullptr;
    }
    picture->setPosition(at);
    parent->addChild(picture);
    return picture;
}

// A label of the popup in Arial; a box size of zero leaves the label one line.
engine::SystemFontLabel* text(engine::Node* parent, const std::string& content, float size, const engine::Point& at,
                              const engine::Point& anchor, const engine::Color3& colour = engine::Color3(255, 255, 255),
                              const engine::Size& box = engine::Size(0.f, 0.f)) {
    engine::SystemFontLabel* label =
        box.width > 0.f ? engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size, box,
                                                          engine::TextAlignment::Left)
                        : engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size);
    if (!label)
        return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

const engine::Color3 kCaption(250, 200, 60);
const engine::Point kRightAnchor(1.f, 0.5f);
const engine::Point kTopLeft(0.f, 1.f);

} // namespace

GangShopItemLayer* GangShopItemLayer::create(GangShopObject* good) {
    return screenkit::createWith<GangShopItemLayer>(&GangShopItemLayer::initwithShop, good);
}

float GangShopItemLayer::descriptionLines(int descriptionLength) {
    // Estimates the lines from the character count, the font size 24 and the text width 340. The
    // integer division drops the fraction before the 0.8 is applied: 50 characters give 1200 / 340
    // = 3, so 2.4 + 4.7 + 1 = 8.1 lines, and 0 characters give 5.7.
    return (float(descriptionLength * 24 / 340) * 0.8f + 4.7f) + 1.f;
}

float GangShopItemLayer::withExtraLines(float lines, int extraLength) {
    // Adds a further text to the running figure: 30 characters give 720 / 340 = 2, so 8.1 lines
    // become 8.1 + 1.6 + 1 = 10.7.
    return lines + float(extraLength * 24 / 340) * 0.8f + 1.f;
}

GangShopObject* GangShopItemLayer::good() const {
    // During build the good passed in answers directly, whether or not the store's list contains
    // it.
    if (opening_)
        return opening_;
    // Without a list, or when the good is no longer in it, the result is null, which maxQuantity
    // and unitPrice turn into 0.
    XDataArray* list = screenkit::store()->gangShopArray;
    for (int i = 0; list && i < list->count(); ++i)
        if (auto* entry = dynamic_cast<GangShopObject*>(list->objectAtIndex(i)); entry && entry->goodId == goodId_)
            return entry;
    return nullptr;
}

bool GangShopItemLayer::initwithShop(GangShopObject* shown) {
    if (!engine::Layer::init() || !shown)
        return false;
    // The id is stored before build, which chooses the design table and the row by it.
    goodId_ = shown->goodId;
    opening_ = shown;
    const bool built = build(shown);
    // Cleared whether or not build succeeded, so that later calls look the good up by id and no
    // pointer to a record of the store is kept.
    opening_ = nullptr;
    return built;
}

bool GangShopItemLayer::build(GangShopObject* shown) {
    const engine::Point centre = screenkit::visibleCentre();
    const float cx = centre.x;
    const float cy = centre.y;
    setPosition(100.f - cx / 2.f, -30.f - cy / 2.f);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();

    // An equipment good has no "401Item" row: its name, picture and quality come from
    // "901Equipment" and the item's own lines are left out.
    const bool equipment = helper->getGameSystemIdType(goodId_) == GameHelper::kEquipmentKind;
    XDataDictionary* row = equipment ? design::findRow(design::config()->equipArray, "a", goodId_)
                                     : design::findRow(design::config()->itemArray, "a", goodId_);
    // The quality is in column j for equipment and n for items, so the column has to follow the
    // same test as the row.
    const int quality = design::cellInt(row, equipment ? "j" : "n");

    fileSprite(this, "ui/moneyicon/moneyicon_9.png", {yinni ? 340.f : 280.f, 500.f});
    text(this, std::to_string(shown->bangGong), 28.f, {yinni ? 370.f : 310.f, 500.f}, screenkit::kLeft);
    if (engine::SystemFontLabel* name = text(this, helper->getItemNameById(goodId_), 34.f, {20.f, 500.f},
                                             screenkit::kLeft))
        helper->setTextColor(name, quality);

    fileSprite(this, "ui/com/box_bg.png", {70.f, 410.f});
    // The picture is named after column b. The border takes its position from the picture and is
    // therefore added only when there is one.
    if (engine::Sprite* picture =
            fileSprite(this, "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png", {70.f, 410.f})) {
        const std::string border = "bag_border" + std::to_string(helper->getFinishColorByColorId(quality)) + ".png";
        screenkit::sprite(this, border, picture->position(), 1);
    }

    // Equipment skips the texts below, so the figure starts at 5.7, the value for no characters,
    // and the closing divider still has its place.
    float lines = descriptionLines(0);
    if (!equipment) {
        text(this, texts::get("GangShopItem_1"), 24.f, {yinni ? 190.f : 200.f, 445.f}, kRightAnchor, kCaption);
        text(this, std::to_string(design::cellInt(row, "h")), 24.f, {200.f, 445.f}, screenkit::kLeft);
        const std::string t = design::cellText(row, "t");
        // The text "0" marks a column with nothing to show, so caption and value are both left
        // out.
        if (t != "0") {
            text(this, texts::get("GangShopItem_2"), 24.f, {yinni ? 190.f : 200.f, 410.f}, kRightAnchor, kCaption);
            // This value hangs from its top-left corner and wraps in its box, so it starts 15
            // above the caption's middle to bring its first line level with the caption.
            text(this, t, 24.f, {200.f, 425.f}, kTopLeft, engine::Color3(255, 255, 255), {250.f, 100.f});
        }
    }
    screenkit::sprite(this, "com_line_short.png", {220.f, 340.f});
    if (!equipment) {
        text(this, texts::get("GangShopItem_3"), 24.f, {25.f, 315.5f}, screenkit::kLeft, kCaption);
        const std::string description = design::cellText(row, "s");
        if (XColorText* rich = XColorText::create(description, 24, 340)) {
            // Half the height is taken off 330.5 to hold the top edge in place: a height of 60
            // gives y 300.5.
            rich->setPosition(260.f, 330.5f - float(rich->getHeight()) / 2.f);
            addChild(rich);
        }
        // The figure is replaced and not added to, since descriptionLines already includes the
        // fixed part.
        lines = descriptionLines(gangCalcCharCount(description.c_str()));
        const std::string x = design::cellText(row, "x");
        if (x != "0") {
            // With yinni set this block has fixed heights; otherwise it moves down by kLineHeight
            // for each line estimated so far.
            text(this, texts::get("GangShopItem_4"), 24.f, yinni ? engine::Point(25.f, 200.f)
                                                                 : engine::Point(25.f, 480.f - kLineHeight * lines),
                 screenkit::kLeft, kCaption);
            text(this, x, 24.f, yinni ? engine::Point(110.f, 215.f) : engine::Point(90.f, 495.f - kLineHeight * lines),
                 kTopLeft, engine::Color3(255, 255, 255), {340.f, 250.f});
            // The figure grows only after the block is placed, because the block's own position
            // depends on the lines above it.
            lines = withExtraLines(lines, gangCalcCharCount(x.c_str()));
        }
    }
    // The divider closes the texts, so it needs the final figure, including the extra text if
    // there was one.
    screenkit::sprite(this, "com_line_short.png", {220.f, 480.f - kLineHeight * lines});

    Layout layout;
    layout.rowY = cy / 2.f - 90.f;
    // The field sits midway between the two buttons, 90 from each: offsets -250, -160 and -70.
    layout.minusX = cx / 2.f - 250.f;
    layout.plusX = cx / 2.f - 70.f;
    layout.fieldX = cx / 2.f - 160.f;
    layout.totalX = 370.f;
    layout.totalIcon = "ui/moneyicon/moneyicon_9.png";
    layout.buyX = cx / 2.f - 100.f;
    layout.buyY = cy / 2.f - 190.f;
    layout.touchPriority = kTouchPriority;
    layout.buyText = texts::get("GangShopItem_5");
    if (!addQuantityRow(layout))
        return false;
    // Registered only after the quantity row exists; a failed row makes build, and with it
    // initwithShop, return false.
    replies_.on(120, 45, this, &GangShopItemLayer::onPurchased)
        .whenRefused("GangShopItemLayer: the purchase was refused");
    return true;
}

int GangShopItemLayer::maxQuantity() const {
    const GangShopObject* shown = good();
    return shown ? shown->goodNub : 0;
}

int GangShopItemLayer::unitPrice() const {
    const GangShopObject* shown = good();
    return shown ? shown->bangGong : 0;
}

std::string GangShopItemLayer::confirmationText(int, long long total) const {
    return texts::format("GangShopItem_6", {total});
}

void GangShopItemLayer::sendPurchase(int count) {
    // Only the id and the count are sent, not the price; the remaining stock and the contribution
    // come back in the reply.
    game::GFamily::Msg_120_45 request;
    request.set_goodid(goodId_);
    request.set_goodnub(count);
    purchase_.send(request, Loading::Quick);
}

void GangShopItemLayer::onPurchased(const game::GFamily::Msg_120_45_& reply) {
    XDataArray* list = screenkit::store()->gangShopArray;
    for (int i = 0; list && i < list->count(); ++i) {
        auto* entry = dynamic_cast<GangShopObject*>(list->objectAtIndex(i));
        if (entry && entry->goodId == reply.goodid()) {
            // Both figures are taken from the reply as they are, with no subtraction here, so the
            // store ends up with the server's numbers.
            entry->goodNub = reply.goodnub();
            screenkit::role()->familyContribute = reply.banggong();
        }
    }
    BaseTipLayer* frame = nullptr;
    GangShopLayer* page = nullptr;
    // The walk keeps the nearest frame and goes on until it meets the shop page or runs out of
    // parents, so either may stay null.
    for (engine::Node* up = parent(); up; up = up->parent()) {
        if (!frame)
            frame = dynamic_cast<BaseTipLayer*>(up);
        if ((page = dynamic_cast<GangShopLayer*>(up)))
            break;
    }
    // The refresh follows the writes to the store, so the page can pick up the new figures.
    if (page)
        page->updateDate();
    // This has to stay the last step: removing the frame takes the popup with it and may destroy
    // it, so no member may be used afterwards.
    if (frame)
        frame->removeFromParent(true);
}
