/*
 * Works out which suit level the worn pieces reach and shows its bonuses next to those of the
 * following level. init first fixes the index and reads both rows, and onLoadResource then draws
 * from these members alone, so it has to run last. Both columns are drawn in full, and a side
 * without a suit is hidden afterwards through its tags and covered by a picture.
 */
#include "character/PersonTaozhuangLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/RecordLists.h"
#include "ui/GameHelper.h"

#include <algorithm>
#include <string>

namespace {

// The worn pieces of a suit: body indices 1 to 9 (the fashion, 10, does not count).
constexpr int kSuitPieces = 9;
// Must stay in ascending order: the search keeps the last threshold that is met.
constexpr int kThresholds[] = {4, 6, 8, 9, 10};
// The search for the lowest level starts here, so nine pieces at level 12 still count as 10, which
// is enough for the last threshold.
constexpr int kStartLevel = 10;
// The order is that of SuitValues: the strengthening level first, then the bonuses in the order of
// their text lines.
constexpr const char* kBonusColumns[] = {"b", "i", "k", "g", "m"};
constexpr float kLeftColumn = -200.f;
constexpr float kRightColumn = 20.f;

} // namespace

int PersonTaozhuangLayer::getCurrTaozhuangLevelIndex() {
    const XDataArray* worn = screenkit::store()->equipDataArray;
    int lowest = kStartLevel;
    // An empty slot counts as level 0, so one missing piece is enough for -1. Eight pieces at
    // level 9 and one at 6 give a lowest level of 6 and index 1.
    for (int slot = 0; slot < kSuitPieces; ++slot) {
        const BagObject* piece = recordlists::at<BagObject>(worn, slot);
        const int level = piece && piece->sysId != 0 && piece->eaObject ? piece->eaObject->strengthLevel : 0;
        lowest = std::min(lowest, level);
    }
    int index = -1;
    for (int i = 0; i < int(std::size(kThresholds)); ++i)
        if (lowest >= kThresholds[i])
            index = i;
    return index;
}

PersonTaozhuangLayer::SuitValues PersonTaozhuangLayer::suitRow(int suitLevel) {
    SuitValues values{};
    // A suit level without a row gives five zeros, so callers need no check.
    XDataDictionary* row = design::findRow(design::table(kSuitTable), "a", suitLevel);
    if (!row)
        return values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = design::cellInt(row, kBonusColumns[i]);
    return values;
}

bool PersonTaozhuangLayer::init() {
    if (!engine::Layer::init())
        return false;
    index_ = getCurrTaozhuangLevelIndex();
    // Table rows count from 1 and the index from 0: index 1 reads rows 2 and 3. At index -1 the
    // first column asks for row 0, and at index 4 the second asks for row 6; those columns are
    // hidden.
    current_ = suitRow(index_ + 1);
    next_ = suitRow(index_ + 2);
    onLoadResource();
    return true;
}

void PersonTaozhuangLayer::onLoadResource() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const float indent = helper->isYinni() ? -20.f : 0.f;
    helper->addBMLabel(this, texts::get("PersonTaozhuangLayer_5"), {kLeftColumn + 90.f, 240.f}, 0.8f,
                       kCurrentHeadingTag);
    helper->addBMLabel(this, texts::get("PersonTaozhuangLayer_6"), {kRightColumn + 90.f, 240.f}, 0.8f,
                       kNextHeadingTag);

    struct Column {
        float x;
        const SuitValues& values;
        int levelTag;
        int lineTag;
        int quality;
        bool coloured;
    };
    // The values are references to the members, not copies. The next column goes uncoloured at the
    // top index, where it is hidden anyway.
    const Column columns[] = {
        {kLeftColumn, current_, kCurrentLevelTag, kCurrentLineTag, index_ + 1, true},
        {kRightColumn, next_, kNextLevelTag, kNextLineTag, index_ + 2, index_ <= 3},
    };
    for (const Column& column : columns) {
        engine::SystemFontLabel* heading =
            helper->addBMLabel(this, texts::format("PersonTaozhuangLayer_7", {column.values[0]}).c_str(),
                               {column.x + indent, 190.f}, 0.8f, column.levelTag);
        if (heading)
            heading->setAnchorPoint(screenkit::kLeft);
        // j serves both as text number and as value index, which fits because value 0 is the level
        // in the heading. The tags start at lineTag + 0, as hideTagged expects, and the lines run
        // from y 150 down to 30.
        for (int j = 1; j <= 4; ++j) {
            const std::string key = "PersonTaozhuangLayer_" + std::to_string(j);
            engine::SystemFontLabel* line =
                screenkit::label(this, texts::format(key.c_str(), {column.values[std::size_t(j)]}),
                                 {column.x, 190.f - 40.f * float(j)}, {24.f, {255, 255, 255}, screenkit::kLeft});
            if (!line)
                continue;
            line->setTag(column.lineTag + j - 1);
            if (column.coloured)
                helper->setTextColor(line, column.quality);
        }
    }

    screenkit::sprite(this, "com_line_short.png", {0.f, -20.f});
    helper->addBMLabel(this, texts::get("PersonTaozhuangLayer_8"), {kLeftColumn + 40.f, -50.f}, 0.8f);
    const char* explanations[] = {"PersonTaozhuangLayer_9", "PersonTaozhuangLayer_10"};
    float y = -110.f;
    for (const char* key : explanations) {
        engine::SystemFontLabel* text = engine::SystemFontLabel::create(texts::get(key), screenkit::kDefaultFont, 22.f,
                                                                        {400.f, 150.f}, engine::TextAlignment::Left);
        if (text) {
            text->setAnchorPoint({0.f, 1.f});
            text->setPosition(kLeftColumn, y + 20.f);
            addChild(text);
        }
        // Compares pointers, not texts: key is a copy of the array's own element. It puts a single
        // divider between the two explanations, at y -170.
        if (key == explanations[0])
            screenkit::sprite(this, "com_line_short.png", {0.f, y - 60.f});
        y -= 100.f;
    }

    // Has to follow the loop above, since the labels are found by the tags given there.
    if (index_ < 0) {
        hideTagged(kCurrentLevelTag, kCurrentLineTag);
        screenkit::sprite(this, "com_weijihuo.png", {kLeftColumn + 90.f, 120.f}, 1);
    }
    if (index_ >= kTopIndex) {
        hideTagged(kNextLevelTag, kNextLineTag);
        screenkit::sprite(this, "com_yimanji.png", {kRightColumn + 90.f, 120.f}, 1);
    }
}

void PersonTaozhuangLayer::hideTagged(int levelTag, int lineTag) {
    if (engine::Node* heading = childByTag(levelTag))
        heading->setVisible(false);
    for (int j = 0; j < 4; ++j)
        if (engine::Node* line = childByTag(lineTag + j))
            line->setVisible(false);
}
