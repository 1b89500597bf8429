/*
 * Turns a couple's intimacy into a row of the marriage table and draws the ring and bonus parts
 * that the marriage tips have in common. A tip asks levelIndex for the row number, fetches that
 * row and its successor with row, and hands them to addBonusLines, which formats the ring's column
 * through bonusLines. The table is fetched from the shared configuration at each call and nothing
 * is cached here. Absent tables, rows and cells turn into null, 0 or empty text, so the calls can
 * be chained without checks between them.
 */
#include "social/MarriageLevels.h"

#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/ui/SystemFontLabel.h"
#include "data/RichTextHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <cstdlib>

namespace marriagelevels {

namespace {

XDataArray* table() {
    return ConfigDataHelper::sharedConfigDataHelper()->marriageArray;
}

std::string text(XDataDictionary* row, const char* key) {
    XDataDictElement* element = row ? row->valueForKey(key) : nullptr;
    return element ? element->getString() : std::string();
}

// A null record or a position without a string value gives empty text, which atoi and atof in
// bonusLines read as 0.
std::string field(engine::IntDictionary* record, int position) {
    const engine::StringValue* value = record ? record->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->text() : std::string();
}

} // namespace

int rowCount() {
    XDataArray* rows = table();
    return rows ? rows->count() : 0;
}

// Null past the last row is relied on by the tips, which ask for index + 1 to learn whether a next
// level exists.
XDataDictionary* row(int index) {
    XDataArray* rows = table();
    if (!rows || index < 0 || index >= rows->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(rows->objectAtIndex(index));
}

int cell(XDataDictionary* level, const char* key) {
    XDataDictElement* element = level ? level->valueForKey(key) : nullptr;
    return element ? element->intValue() : 0;
}

int levelIndex(int intimacy) {
    const int count = rowCount();
    if (count == 0)
        return -1;
    int top = -1;
    for (int i = 0; i < count; ++i) {
        const int bound = cell(row(i), "c");
        // The row of bound -1 is remembered and not returned at once, so a later row with a
        // fitting bound still wins. If several rows have -1, the first of them counts.
        if (bound == -1) {
            if (top < 0)
                top = i;
            continue;
        }
        // The bound itself already belongs to the next level. With bounds 100, 300 and -1, an
        // intimacy of 99 gives row 0, 100 gives row 1, and 300 gives row 2 through the remembered
        // top row.
        if (bound > intimacy)
            return i;
    }
    return top >= 0 ? top : 0;
}

std::vector<std::string> bonusLines(XDataDictionary* level, int ringId) {
    const char* column = ringId == kRings[0] ? "d" : ringId == kRings[1] ? "e" : ringId == kRings[2] ? "f" : nullptr;
    std::vector<std::string> lines;
    if (!level || !column)
        return lines;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    engine::ObjectArray* records = GameHelper::sharedGameHelper()->cutStringToArray(text(level, column));
    for (unsigned j = 0; records && j < records->count(); ++j) {
        auto* record = dynamic_cast<engine::IntDictionary*>(records->at(j));
        const int attributeId = std::atoi(field(record, 0).c_str());
        std::string value = field(record, 1);
        // An attribute that isn't found stays null: its name becomes empty text and its kind reads
        // as 0, so the value is shown as written in the table.
        XDataDictionary* attribute =
            config->attributeArray ? config->findDictWithInt(config->attributeArray, "a", attributeId) : nullptr;
        if (cell(attribute, "c") == 2) {
            char percent[32];
            // Rounds to whole percent: "0.05" becomes "5%" and "0.126" becomes "13%".
            std::snprintf(percent, sizeof percent, "%.0f%%", std::atof(value.c_str()) * 100.0);
            value = percent;
        }
        lines.push_back("</cyel" + RichTextHelper::escapeText(text(attribute, "b")) + "> " +
                        RichTextHelper::escapeText(value));
    }
    return lines;
}

engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& content, float x, float y, float size) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size);
    label->setAnchorPoint(engine::Point(0.f, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// The name label is added even when no item cell could be made for the ring.
void addRing(engine::Node* parent, int ringId, engine::Node* tipHost, int tipPriority) {
    if (XItemView* ring = XItemView::create(ringId, -1)) {
        ring->setPosition(-150.f, 200.f);
        ring->TouchToShowInfo(tipHost, tipPriority, kBaseTipLeft);
        parent->addChild(ring, 1);
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::SystemFontLabel* name = addLabel(parent, helper->getItemNameById(ringId), -50.f, 220.f, 28.f);
    helper->setTextColor(name, helper->getItemColorById(ringId));
}

void addBonusLines(engine::Node* parent, XDataDictionary* level, int ringId, float x, float y, float step) {
    const std::vector<std::string> lines = bonusLines(level, ringId);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        if (XColorText* line = XColorText::create(lines[j], 24, 150)) {
            // With y 20 and step 40 the lines stand at 20, -20 and -60. The place follows the
            // line's index, so a line that can't be created leaves its gap.
            line->setPosition(x, y - step * static_cast<float>(j));
            parent->addChild(line);
        }
    }
}

} // namespace marriagelevels
