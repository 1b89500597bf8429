/*
 * Builds the title popup once in init, then rewrites its labels in place after a raise. Labels are
 * found again by tag, so the tag ranges and the two line counts taken at opening link init,
 * drawColumn and updateValues. A tap on the button only sends the request, and the displayed title
 * changes when the reply reaches onRaise. That handler writes the reply into the role record
 * first, then refreshes the popup, then the hosting sheet if it still exists.
 */
#include "character/PersonNameTouchLayer.h"

#include "character/PackSupport.h"
#include "character/PersonLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "role.pb.h"
#include "ui/GameHelper.h"
#include "ui/RichTextOneLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kCurrentX = -120.f;
constexpr float kNextX = 120.f;
constexpr float kLinesTop = 150.f;
constexpr float kLineStep = 40.f;

// Null when no row has this title id in column "a"; callers use that both for an unknown current
// title and to recognise the end of the ladder.
XDataDictionary* titleRow(int title) {
    return design::findRow(design::config()->titleArray, "a", title);
}

// The cast yields null when the tagged child is missing or is not a text label, so callers test
// the result before writing to it.
engine::SystemFontLabel* labelAt(engine::Node* parent, int tag) {
    return dynamic_cast<engine::SystemFontLabel*>(parent->childByTag(tag));
}

// A row of points: the caption (rich text), the achievement icon and the number, side by side
// from `left` as the caption's measured width gives; moved left as far as needed to end by `right`.
void pointsRow(engine::Node* parent, const std::string& caption, int points, int numberTag, float left, float right,
               float y) {
    constexpr float kGap = 8.f;
    RichTextOneLine* text = RichTextOneLine::create(caption, 24.f);
    const float textWidth = text ? float(text->getWidth()) : 0.f;
    // The number and icon are created at x 0 because their widths can only be read once they
    // exist; both get their real x further down.
    engine::SystemFontLabel* number =
        screenkit::label(parent, std::to_string(points), {0.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
    engine::Sprite* icon = screenkit::picture(parent, "ui/moneyicon/moneyicon_21.png", {0.f, y});
    // The drawn width is needed here, so the content width is multiplied by the sprite's scale.
    const float iconWidth = icon ? icon->contentSize().width * icon->scale() : 0.f;
    const float numberWidth = number ? number->contentSize().width : 0.f;
    // For example, with left 20, right 220, a caption of 150, an icon of 30 and a number of 40,
    // the row is 236 wide, so x becomes min(20, -16) = -16 and the number ends at 220. A row that
    // fits keeps x at left.
    const float x = std::min(left, right - (textWidth + kGap + iconWidth + kGap + numberWidth));
    if (text) {
        text->setPosition(x, y);
        parent->addChild(text);
    }
    // The icon is placed by its middle, hence the half width, while the caption and number are
    // placed by their left edge.
    if (icon)
        icon->setPosition(x + textWidth + kGap + iconWidth / 2.f, y);
    if (number) {
        number->setPosition(x + textWidth + kGap + iconWidth + kGap, y);
        number->setTag(numberTag);
    }
}

} // namespace

std::vector<std::string> PersonNameTouchLayer::bonusLines(const std::string& list) {
    std::vector<std::string> lines;
    // This default names the pairs that come before the first id with a row. It is declared
    // outside the loops, so the carried name also passes from one record to the next.
    std::string name = texts::get("PersonNameTouchLayer_3");
    for (const std::vector<std::string>& record : pack::records(list)) {
        std::string line;
        // Fields are read two at a time, and a last field without a partner is ignored: a record
        // of 3 fields gives one pair.
        for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
            if (XDataDictionary* attribute = pack::attributeRow(std::atoi(record[i].c_str())))
                name = design::cellText(attribute, "b");
            if (!line.empty())
                line += " ";
            line += texts::format("PersonNameTouchLayer_4", {name, std::atoi(record[i + 1].c_str())});
        }
        // A line is added for a record even if it held no complete pair, so the number of lines
        // equals the number of records, which the tag arithmetic counts on.
        lines.push_back(line);
    }
    return lines;
}

bool PersonNameTouchLayer::init(int titleId) {
    if (!engine::Layer::init())
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, texts::get("PersonNameTouchLayer_1"), {kCurrentX, 230.f}, 0.8f);
    helper->addBMLabel(this, texts::get("PersonNameTouchLayer_2"), {kNextX, 230.f}, 0.8f);

    // Without a row for the current title the left column stays empty and currentLines_ stays 0,
    // so the next title's lines start directly at kBonusLineTag.
    XDataDictionary* current = titleRow(titleId);
    if (current) {
        drawColumn(current, kCurrentX, kCurrentNameTag, kBonusLineTag);
        currentLines_ = int(bonusLines(design::cellText(current, "e")).size());
    }
    XDataDictionary* next = titleRow(titleId + 1);
    if (next) {
        // currentLines_ has to be set before this call, as it decides where the next title's line
        // tags begin. With 2 current lines, those use 300 and 301 and the next title starts at
        // 302.
        drawColumn(next, kNextX, kNextNameTag, kBonusLineTag + currentLines_);
        nextLines_ = int(bonusLines(design::cellText(next, "e")).size());
    }
    // The longer column sets the height of everything below it. With 2 and 3 lines, needY is 150 -
    // 120 - 20 = 10, the separator lies at -25 and the owned points at -60.
    const float needY = kLinesTop - kLineStep * float(std::max(currentLines_, nextLines_)) - 20.f;
    pointsRow(this, texts::get("PersonNameTouchLayer_5"), next ? design::cellInt(next, "d") : 0, kNeededTag,
              kNextX - 100.f, kNextX + 100.f, needY);
    if (!next)
        showTopOfLadder();

    screenkit::sprite(this, "com_line_short.png", {0.f, needY - 35.f});
    const float ownY = needY - 70.f;
    pointsRow(this, texts::get("PersonNameTouchLayer_8"), screenkit::role()->achievementPoint, kOwnedTag,
              kCurrentX - 100.f, kNextX + 100.f, ownY);
    engine::SystemFontLabel* explanation =
        engine::SystemFontLabel::create(texts::get("PersonNameTouchLayer_6"), screenkit::kDefaultFont, 22.f,
                                        {400.f, 90.f}, engine::TextAlignment::Left);
    // Anchored at its top left corner, the text block grows downwards from just under the owned
    // points, whatever height the columns pushed them to.
    explanation->setAnchorPoint({0.f, 1.f});
    explanation->setPosition(-200.f, ownY - 25.f);
    addChild(explanation);
    const float buttonX = helper->isYinni() ? 120.f : 150.f;
    screenkit::textButton(this, texts::get("PersonNameTouchLayer_7"), {buttonX, -240.f}, kRaiseTag, this,
                          &PersonNameTouchLayer::replaceTouched, kRaisePriority);

    // The handler is registered once here; onEnter and onExit switch the replies on and off with
    // the scene.
    replies_.on(20, 16, this, &PersonNameTouchLayer::onRaise)
        .whenRefused("PersonNameTouchLayer: the title raise was refused");
    return true;
}

void PersonNameTouchLayer::drawColumn(XDataDictionary* row, float x, int nameTag, int firstLineTag) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int quality = design::cellInt(row, "c");
    engine::SystemFontLabel* name = screenkit::label(this, design::cellText(row, "b"), {x, 190.f}, {32.f});
    name->setTag(nameTag);
    helper->setTextColor(name, quality);
    const std::vector<std::string> lines = bonusLines(design::cellText(row, "e"));
    // Lines run downwards and their tags upwards from firstLineTag: the third line has y 150 - 80
    // = 70 and tag firstLineTag + 2.
    for (std::size_t r = 0; r < lines.size(); ++r) {
        engine::SystemFontLabel* line =
            screenkit::label(this, lines[r], {x, kLinesTop - kLineStep * float(r)}, {24.f});
        line->setTag(firstLineTag + int(r));
        helper->setTextColor(line, quality);
    }
}

void PersonNameTouchLayer::showTopOfLadder() {
    // Both init and updateValues can get here, and the tag check keeps a second picture from being
    // stacked on the first.
    if (!childByTag(kTopPictureTag))
        if (engine::Sprite* top = screenkit::sprite(this, "com_yimanji.png", {kNextX, 150.f}, 1))
            top->setTag(kTopPictureTag);
}

void PersonNameTouchLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonNameTouchLayer::onExit() {
    // Replies are switched off before the base class leaves the scene, the reverse of onEnter.
    replies_.exit();
    engine::Layer::onExit();
}

void PersonNameTouchLayer::replaceTouched(engine::MenuItem*) {
    // The request carries no title id; the new title is taken from the reply.
    SocketHelper::sharedSocketHelper()->sendMessage(20, 16, Loading::Quick);
}

void PersonNameTouchLayer::onRaise(const game::GRole::Msg_20_16_& reply) {
    RoleObject* role = screenkit::role();
    // Fields absent from the reply leave the stored values as they are.
    if (reply.has_yueli())
        role->yueli = reply.yueli();
    if (reply.has_titleid())
        role->title = reply.titleid();
    if (reply.has_achievementpoint())
        role->achievementPoint = reply.achievementpoint();
    // The title is read from the role, not the reply, so this also works when the reply had no
    // title id. The role must be written first, because updateValues takes the owned points from
    // it.
    updateValues(role->title);
    if (auto* sheet = host_.as<PersonLayer>())
        sheet->updateChengHao();
}

void PersonNameTouchLayer::updateValues(int titleId) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (XDataDictionary* current = titleRow(titleId)) {
        const int quality = design::cellInt(current, "c");
        if (engine::SystemFontLabel* name = labelAt(this, kCurrentNameTag)) {
            name->setString(design::cellText(current, "b"));
            helper->setTextColor(name, quality);
        }
        const std::vector<std::string> lines = bonusLines(design::cellText(current, "e"));
        // The bound by currentLines_ keeps this loop inside the current title's tags. With 2 lines
        // at opening, tag 302 is already the next title's first line and would be overwritten by a
        // third.
        for (std::size_t r = 0; r < lines.size() && int(r) < currentLines_; ++r)
            if (engine::SystemFontLabel* line = labelAt(this, kBonusLineTag + int(r))) {
                line->setString(lines[r]);
                helper->setTextColor(line, quality);
            }
    }
    XDataDictionary* next = titleRow(titleId + 1);
    engine::SystemFontLabel* needed = labelAt(this, kNeededTag);
    if (next) {
        const int quality = design::cellInt(next, "c");
        if (engine::SystemFontLabel* name = labelAt(this, kNextNameTag)) {
            name->setString(design::cellText(next, "b"));
            helper->setTextColor(name, quality);
        }
        const std::vector<std::string> lines = bonusLines(design::cellText(next, "e"));
        for (std::size_t r = 0; r < lines.size() && int(r) < nextLines_; ++r)
            if (engine::SystemFontLabel* line = labelAt(this, kBonusLineTag + currentLines_ + int(r))) {
                line->setString(lines[r]);
                helper->setTextColor(line, quality);
            }
        if (needed)
            needed->setString(std::to_string(design::cellInt(next, "d")));
    } else {
        // At the top of the ladder the next title's labels are hidden, not removed, and the
        // picture takes their place.
        if (engine::Node* name = childByTag(kNextNameTag))
            name->setVisible(false);
        for (int r = 0; r < nextLines_; ++r)
            if (engine::Node* line = childByTag(kBonusLineTag + currentLines_ + r))
                line->setVisible(false);
        // Matches the 0 that init shows when there is no next title.
        if (needed)
            needed->setString("0");
        showTopOfLadder();
    }
    // Done in both cases, since a raise can change the owned points whether or not a further title
    // follows.
    if (engine::SystemFontLabel* owned = labelAt(this, kOwnedTag))
        owned->setString(std::to_string(screenkit::role()->achievementPoint));
}
