/*
 * Builds the scrolling description of one equipment piece as rows of labels and sprites under a
 * single node, rows_. The member line_ is the shared vertical cursor: a section draws at rowY()
 * and then advances line_, so the call order in init is the order on screen. Sections look up
 * their design rows by id or by position and return early when the data is absent, most of them
 * without using up a line. At the end init shifts rows_ by the final line_, and getHeight()
 * derives from the same value, so the height means something only once init has run.
 */
#include "character/PackShowEquipNewLayer.h"

#include "records/BagObject.h"
#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/EquipAddAttrObject.h"
#include "records/EquipAttrObject.h"
#include "records/EquipHoleObject.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "script/LuaHelper.h"
#include "ui/CountDownTTF.h"
#include "ui/QHStarPointNode.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace {

const engine::Color3 kCaption(250, 200, 60);
const engine::Color3 kGrey(166, 166, 166);
const engine::Color3 kGreen(4, 255, 0);
const engine::Color3 kOrange(255, 119, 0);
const engine::Color3 kGemName(51, 204, 255);
const engine::Color3 kExpired(200, 50, 50);

// Formats of this file's own, never of the text tables.
std::string fixed(const char* format, ...) {
    // The result is cut at 255 bytes, because vsnprintf stops at the buffer size. The returned
    // string is a copy, so the local buffer may go out of scope.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::string formatted(const char* key, std::initializer_list<TextArg> args) {
    return texts::format(key, args);
}

XDataDictionary* rowAt(XDataArray* table, int position) {
    // Looks up by position in the table, unlike rowWithId, which searches column "a". A position
    // outside the table or an element that is not a dictionary gives null, so callers can pass a
    // level straight from a record.
    if (!table || position < 0 || position >= table->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(table->objectAtIndex(position));
}

XDataDictionary* rowWithId(XDataArray* table, int id) {
    return table ? ConfigDataHelper::sharedConfigDataHelper()->findDictWithInt(table, "a", id) : nullptr;
}

// The refining column of an equipment type (1 to 9), null for another type.
const char* refiningColumn(int type) {
    // The letters follow the type number and not the alphabet: type 1 reads "h", type 5 reads "i",
    // type 9 reads "n". Reordering them would show another type's values. A type outside the
    // range, such as kFashionType (11), gets null and so no refining section.
    static const char* const kColumns[] = {"h", "j", "m", "p", "i", "l", "o", "k", "n"};
    return type >= 1 && type <= 9 ? kColumns[type - 1] : nullptr;
}

// The attribute-id and value columns of a strengthening kind (1 to 4).
bool strengtheningColumns(int kind, const char*& id, const char*& value) {
    // Kind 3 yields "j" for the attribute id and "k" for its value. On false both output pointers
    // are left untouched, so the result has to be tested before they are used.
    static const char* const kPairs[][2] = {{"d", "e"}, {"g", "h"}, {"j", "k"}, {"m", "n"}};
    if (kind < 1 || kind > 4)
        return false;
    id = kPairs[kind - 1][0];
    value = kPairs[kind - 1][1];
    return true;
}

} // namespace

PackShowEquipNewLayer* PackShowEquipNewLayer::create(BagObject* item, int contentFlag) {
    return screenkit::create<PackShowEquipNewLayer>(item, contentFlag);
}

int PackShowEquipNewLayer::getHeight() const {
    // The cast drops the fraction: 10 lines give 450, and half a line more gives 467 from 467.5. A
    // layer without rows reports 100.
    return int(kLine * line_ + 100.f);
}

// Places text on the current row without moving line_, so several calls can share one row; the
// caller advances the cursor afterwards. An anchorX of 0 makes the text start at x, 1 makes it end
// there.
engine::Node* PackShowEquipNewLayer::addText(const std::string& content, float x, float anchorX, float size) {
    auto* label = engine::SystemFontLabel::create(content, screenkit::kDefaultFont, size);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(x, rowY());
    rows_->addChild(label);
    return label;
}

// The caption ends at valueX_, so the values beside it start to the right of that x. It leaves
// line_ alone, which puts the first value on the caption's own row.
engine::Node* PackShowEquipNewLayer::addCaption(const char* key) {
    engine::Node* caption = addText(texts::get(key), valueX_, 1.f);
    caption->setColor(kCaption);
    return caption;
}

// Returns null when the markup yields no text node, so a caller that wants to use the node must
// test it. Like addText it does not advance the row.
engine::Node* PackShowEquipNewLayer::addRich(const std::string& markup, float x, int width) {
    XColorText* text = XColorText::create(markup, 24, width);
    if (!text)
        return nullptr;
    text->setPosition(x, rowY());
    rows_->addChild(text);
    return text;
}

// Takes 0.7 of a line, 24.5 units, so sections sit closer to the rule than two text rows sit to
// each other.
void PackShowEquipNewLayer::separator() {
    pack::addSprite(rows_, "com_line_short.png", 220.f, rowY());
    line_ += 0.7f;
}

bool PackShowEquipNewLayer::init(BagObject* item, int contentFlag) {
    if (!engine::Layer::init())
        return false;
    // rows_ is created before the lookup, so rows() is valid even for a layer that stays empty.
    rows_ = engine::Node::create();
    addChild(rows_);
    // A null item or an id without an equipment row still counts as success: the layer is simply
    // empty. Past this point the helpers read item->eaObject directly, so a record with an
    // equipment row must carry one.
    XDataDictionary* row = item ? pack::equipRow(item->sysId) : nullptr;
    if (!row)
        return true;
    yinni_ = GameHelper::sharedGameHelper()->isYinni();
    // Must be set before the first section, since the captions and most values are placed relative
    // to valueX_.
    valueX_ = yinni_ ? 160.f : 130.f;
    const int quality = design::cellInt(row, "j");
    const bool timedFashion = design::cellInt(row, "f") == kFashionType;

    // The order of these calls is the layout. Each section starts where the previous one left
    // line_, so moving a call moves its rows.
    nameRow(*item, row, quality);
    iconRows(*item, row, quality, timedFashion && contentFlag != 0);
    // The stars are optional, but their line is consumed either way, which keeps the separator in
    // the same place.
    if (auto* stars =
            QHStarPointNode::create(item->eaObject->breakthroughLevel, 30, item->eaObject->strengthLevel, 0.7f)) {
        stars->setPosition(150.f, rowY());
        rows_->addChild(stars);
    }
    line_ += 1.f;
    separator();
    baseAttributes(*item, row, timedFashion);
    strengthening(*item, row);
    if (quality >= 5)
        refining(*item, row);
    washingSkill(*item);
    separator();
    extraAttributes(*item);
    gems(*item, quality);
    if (contentFlag != 0 && design::cellInt(row, "o") > 0)
        suit(row);
    price(row);
    // Moves the rows so that the cursor ends 50 above the layer's origin. With 20 lines the shift
    // is -250: the name row goes from 1000 to 750, and the reported height of 800 leaves 50 above
    // it.
    rows_->setPosition(0.f, -(kTop - (kLine * line_ + 50.f)));
    return true;
}

void PackShowEquipNewLayer::nameRow(const BagObject& item, XDataDictionary* row, int quality) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    std::string name = helper->getItemNameById(item.sysId);
    // From the first breakthrough level on, the plain name is wrapped in a text template; level 0
    // keeps it as it is.
    if (item.eaObject->breakthroughLevel >= 1)
        name = formatted("PackShowEquipNewLayer_1", {name});
    engine::Node* label = addText(name, 20.f, 0.f, 34.f);
    helper->setTextColor(label, quality);
    pack::addSprite(rows_, "mui_zhan_bg.png", valueX_ + 250.f, rowY());
    // A stored strength of 0 counts as not set, and the design row's column "t" is shown instead.
    const int strength = item.eaObject->strength != 0 ? item.eaObject->strength : design::cellInt(row, "t");
    if (auto* number = engine::CharMapLabel::create(std::to_string(strength), "fonts/zl_num_small.png", 20, 26, '0')) {
        number->setAnchorPoint({0.f, 0.5f});
        number->setPosition(valueX_ + 190.f, rowY());
        rows_->addChild(number, 1);
    }
    line_ += 1.f;
}

void PackShowEquipNewLayer::iconRows(const BagObject& item, XDataDictionary* row, int quality, bool countdown) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The icon stands beside the two caption rows that follow.
    const float iconY = kTop - kLine * (line_ + 1.5f);
    // With line_ at 1 after the name, iconY is 1000 - 35 x 2.5 = 912.5, halfway between the level
    // row at 930 and the job row at 895.
    if (engine::Sprite* cell = pack::addSprite(rows_, "ui/com/box_bg.png", 70.f, iconY)) {
        // The picture becomes a child of the cell, so its position is in the cell's own
        // coordinates and not in those of rows_. The lock in turn hangs on the picture and follows
        // it.
        const engine::Point middle(cell->contentSize().width / 2.f, cell->contentSize().height / 2.f);
        engine::Sprite* picture = engine::Sprite::createFromFile(pack::itemPicture(design::cellInt(row, "b")));
        if (!picture)
            picture = engine::Sprite::createFromFile("ui/item/500000.png");
        if (picture) {
            picture->setPosition(middle);
            cell->addChild(picture, 1);
            if (item.bind == 1)
                pack::addSprite(picture, "item_lock.png", 20.f, 70.f, 5);
        }
        helper->setBagColor(cell, quality);
    }
    // Leaves one row beside the upper part of the icon empty, so the level and job rows centre on
    // it.
    line_ += 1.f;

    // Both captions end at captionX while their values start at 200; the yinni layout leaves a gap
    // of 20 between them.
    const float captionX = yinni_ ? 180.f : 200.f;
    engine::Node* level = addText(texts::get("PackShowEquipNewLayer_2"), captionX, 1.f);
    level->setColor(kCaption);
    addText(std::to_string(design::cellInt(row, "d")), 200.f, 0.f);
    if (countdown) {
        // The division truncates, so a remainder of 999 becomes 0 and shows the expired text,
        // while 1000 becomes 1 and starts the clock. Either one shares the level row,
        // right-aligned at 420.
        const long long left = (item.eaObject->fashionCDTime - screenkit::store()->serverTime.value()) / 1000;
        if (left < 1) {
            addText(texts::get("PackShowEquipNewLayer_10"), 420.f, 1.f)->setColor(kExpired);
        } else if (CountDownTTF* clock = CountDownTTF::create(int(left), 2, texts::get("PackShowEquipNewLayer_9"), 0)) {
            clock->setFontSize(24);
            clock->setLabelAnchorPoint({1.f, 0.5f});
            clock->setPosition(420.f, rowY());
            rows_->addChild(clock);
        }
    }
    line_ += 1.f;
    engine::Node* job = addText(texts::get("PackShowEquipNewLayer_3"), captionX, 1.f);
    job->setColor(kCaption);
    // Jobs 1 to 5 map to text keys 4 to 8, so job 2 reads PackShowEquipNewLayer_5. Other ids print
    // an empty value, but the row is still used.
    const int jobId = design::cellInt(row, "e");
    const std::string key = "PackShowEquipNewLayer_" + std::to_string(jobId + 3);
    addText(jobId >= 1 && jobId <= 5 ? texts::get(key.c_str()) : "", 200.f, 0.f);
    line_ += 1.f;
}

void PackShowEquipNewLayer::baseAttributes(const BagObject& item, XDataDictionary* row, bool timedFashion) {
    addCaption("PackShowEquipNewLayer_11");
    const int progress = item.eaObject->strengthProgress;
    const auto list = pack::records(design::cellText(row, "h"));
    for (const auto& record : list) {
        XDataDictionary* attribute = pack::attributeRow(int(pack::field(record, 0)));
        const double value = pack::field(record, 1);
        const int kind = design::cellInt(attribute, "c");
        const std::string name = design::cellText(attribute, "b");
        if (kind == 1)
            addText(fixed("%s  %d", name.c_str(), int(value)), valueX_ + 20.f, 0.f);
        else if (kind == 2)
            addText(fixed("%s  +%d%%", name.c_str(), int(value * 100.0)), valueX_ + 20.f, 0.f);
        // The bonus is progress percent of the base value: 200 at progress 30 shows +60. For kind
        // 2, 0.25 at progress 50 gives 12.5 percent, shown as 12.5% on a timed fashion and cut to
        // 12% elsewhere.
        if (progress > 0) {
            const double bonus = value * progress / 100.0;
            std::string shown;
            if (kind == 2)
                shown =
                    timedFashion && value < 1.0 ? fixed("%.1f%%", bonus * 100.0) : fixed("%.1d%%", int(bonus * 100.0));
            else
                shown = fixed("%d", int(bonus));
            addText("+" + shown, valueX_ + 200.f, 0.f)->setColor(kCaption);
        }
        line_ += 1.f;
    }
    // The caption is already drawn, so without records a line is still consumed; otherwise the
    // next section would be drawn over it.
    if (list.empty())
        line_ += 1.f;
}

void PackShowEquipNewLayer::strengthening(const BagObject& item, XDataDictionary* row) {
    // Below level 7 there is no section. All lookups come before the caption, so a failed one
    // leaves neither a lone caption nor a gap.
    const int level = item.eaObject->strengthLevel;
    if (level < 7)
        return;
    const char* idColumn = nullptr;
    const char* valueColumn = nullptr;
    // The strengthening level is the row's position in the table, not an id to search for. Column
    // "p" of the equipment row then picks which pair of columns in that row applies.
    XDataDictionary* strength = rowAt(ConfigDataHelper::sharedConfigDataHelper()->qianghuaAttrArray, level);
    if (!strength || !strengtheningColumns(design::cellInt(row, "p"), idColumn, valueColumn))
        return;
    XDataDictionary* attribute = pack::attributeRow(design::cellInt(strength, idColumn));
    if (!attribute)
        return;
    addCaption("PackShowEquipNewLayer_12");
    const std::string name = design::cellText(attribute, "b");
    // The value is printed as stored, so a percentage here is a whole number, unlike the fractions
    // in the base attributes.
    const int value = design::cellInt(strength, valueColumn);
    addRich(fixed(design::cellInt(attribute, "c") == 2 ? "%s  </cyel+%d%%>" : "%s  </cyel+%d>", name.c_str(), value),
            valueX_ + 144.f, 250);
    line_ += 1.f;
}

void PackShowEquipNewLayer::refining(const BagObject& item, XDataDictionary* row) {
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->jinglianArray;
    // As with strengthening, the refining level is a table position. A level beyond the table, or
    // a type without a refining column, leaves the whole section out.
    XDataDictionary* current = rowAt(table, item.eaObject->jinglianLevel);
    const char* column = refiningColumn(design::cellInt(row, "f"));
    if (!current || !column)
        return;
    // Integer division rounds the equipment level down to a multiple of ten: 57 becomes 50.
    const int band = design::cellInt(row, "d") / 10 * 10;
    int cap = 0;
    // There is no early exit, so the last row whose "b" is within the band decides the cap. The
    // result therefore depends on the row order of the table.
    for (int i = 0; table && i < table->count(); ++i) {
        XDataDictionary* each = rowAt(table, i);
        if (each && design::cellInt(each, "b") <= band)
            cap = design::cellInt(each, "a");
    }
    addCaption("PackShowEquipNewLayer_13");
    int shown = 0;
    for (const auto& record : pack::records(design::cellText(current, column))) {
        XDataDictionary* attribute = pack::attributeRow(int(pack::field(record, 0)));
        if (!attribute)
            continue;
        const bool percent = design::cellInt(attribute, "c") == 2;
        const int value = int(pack::field(record, 1));
        // Below the cap the value goes through a text template; at or above the cap it is printed
        // bare. With a cap of 8, level 7 uses the template and level 8 does not.
        const std::string valueText =
            item.eaObject->jinglianLevel < cap
                ? formatted(percent ? "PackShowEquipNewLayer_15" : "PackShowEquipNewLayer_14", {value})
                : fixed(percent ? "+%d%%" : "+%d", value);
        addRich(fixed("%s  </cyel%s>", design::cellText(attribute, "b").c_str(), valueText.c_str()), valueX_ + 169.f,
                300);
        line_ += 1.f;
        ++shown;
    }
    // Records with an unknown attribute are skipped without a row. If none remain, the caption
    // still needs its line.
    if (shown == 0)
        line_ += 1.f;
}

void PackShowEquipNewLayer::washingSkill(const BagObject& item) {
    const int skillId = item.eaObject->xilianSkillId;
    // Id 0 means that no skill was washed in. Both this and an unknown id return before anything
    // is drawn.
    if (skillId == 0)
        return;
    XDataDictionary* skill = rowWithId(ConfigDataHelper::sharedConfigDataHelper()->skillInfoArray, skillId);
    if (!skill)
        return;
    addCaption("PackShowEquipNewLayer_16");
    addRich(fixed("%s  </cyel+%d>", design::cellText(skill, "c").c_str(), design::cellInt(skill, "y")), valueX_ + 144.f,
            250);
    line_ += 1.f;
}

void PackShowEquipNewLayer::extraAttributes(const BagObject& item) {
    // The section's closing separator is skipped together with its rows, so a piece without extras
    // does not get two rules in succession.
    XDataArray* extras = item.eaObject->addArray;
    if (!extras || extras->count() == 0)
        return;
    addCaption("PackShowEquipNewLayer_17");
    line_ += 1.f;
    for (int i = 0; i < extras->count(); ++i) {
        const EquipAddAttrObject* extra = recordlists::at<EquipAddAttrObject>(extras, i);
        if (!extra)
            continue;
        // An unknown attribute type still gets a row, with a substitute text as its name.
        XDataDictionary* attribute = pack::attributeRow(extra->type);
        addText(attribute ? design::cellText(attribute, "b") : std::string(texts::get("PackShowEquipNewLayer_18")),
                30.f, 0.f);
        addText(fixed(design::cellInt(attribute, "c") == 2 ? "+%d%%" : "+%d", extra->value), 100.f, 0.f);
        // Ten stars is a special case: a text replaces the number and the row turns orange instead
        // of the caption colour.
        const std::string star =
            extra->star == 10 ? std::string(texts::get("PackShowEquipNewLayer_19")) : std::to_string(extra->star);
        addText(formatted("PackShowEquipNewLayer_20", {star}), valueX_ + 100.f, 0.f)
            ->setColor(extra->star == 10 ? kOrange : kCaption);
        line_ += 1.f;
    }
    separator();
}

void PackShowEquipNewLayer::gems(const BagObject& item, int quality) {
    addCaption("PackShowEquipNewLayer_21");
    line_ += 1.f;
    // The unique_ptr takes ownership of the returned element and deletes it on leaving the method,
    // so the level is copied out at once. Without a value the seal level is 0.
    std::unique_ptr<XDataDictElement> seal(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(kGemSealGlobal));
    const int sealLevel = seal ? seal->intValue() : 0;
    XDataDictionary* sealRow = rowWithId(design::table(kGemSealTable), sealLevel);
    // Each record pairs a gem level with a bonus percentage; the loop below searches it for the
    // level of each mounted gem.
    const auto percents = pack::records(design::cellText(sealRow, "c"));
    XDataArray* holes = item.eaObject->holeArray;
    const float circleX = yinni_ ? 30.f : 60.f;
    // The slot count is fixed, so the section has the same height whatever the piece holds. No
    // hole record means a locked slot, a record with sysId below 1 an open but empty one, and the
    // rest hold a gem.
    for (int k = 0; k < kGemSlots; ++k) {
        const EquipHoleObject* hole = recordlists::at<EquipHoleObject>(holes, k);
        if (!hole) {
            pack::addSprite(rows_, "com_circle_lock_40.png", circleX, rowY());
            // The unlock hint depends on quality: below 3 uses "gre" with text 23, exactly 3 "blu"
            // with text 24, above 3 "pur" with text 25.
            const char* colour = quality < 3 ? "gre" : quality == 3 ? "blu" : "pur";
            const char* need = quality < 3    ? "PackShowEquipNewLayer_23"
                               : quality == 3 ? "PackShowEquipNewLayer_24"
                                              : "PackShowEquipNewLayer_25";
            addRich(formatted("PackShowEquipNewLayer_26", {colour, texts::get(need)}), yinni_ ? 318.f : 368.f, 540);
        } else if (hole->sysId < 1) {
            pack::addSprite(rows_, "com_circle_40.png", 60.f, rowY());
            addRich(texts::get("PackShowEquipNewLayer_22"), 368.f, 540);
        } else {
            pack::addSprite(rows_, "com_circle_40.png", 60.f, rowY());
            XDataDictionary* gem = pack::itemRow(hole->sysId);
            if (gem) {
                if (engine::Sprite* picture =
                        pack::addSprite(rows_, pack::itemPicture(design::cellInt(gem, "b")).c_str(), 60.f, rowY(), 1))
                    picture->setScale(0.35f);
            }
            XDataDictionary* attribute = pack::attributeRow(design::cellInt(gem, "e"));
            if (attribute) {
                const int gemLevel = design::cellInt(gem, "o");
                addText(fixed("%s Lv%d", design::cellText(attribute, "b").c_str(), gemLevel), 100.f, 0.f)
                    ->setColor(kGemName);
                const double value = design::cellFloat(gem, "f");
                const int kind = design::cellInt(attribute, "c");
                // The flag separates a listed bonus of 0, which is still printed in brackets, from
                // a gem level that has no record, which prints the value alone.
                bool found = false;
                double percent = 0.0;
                for (const auto& record : percents)
                    if (int(pack::field(record, 0)) == gemLevel) {
                        percent = pack::field(record, 1);
                        found = true;
                        break;
                    }
                // A gem of value 200 with a 10 percent bonus shows +200(+20); for kind 2 a value
                // of 10 shows +10%(+1.0%). An attribute of another kind keeps the plain "+0".
                std::string markup = "+0";
                if (kind == 1)
                    markup = found ? fixed("</cyel+%d></cgre(+%.0f)>", int(value), value * percent / 100.0)
                                   : fixed("</cyel+%d>", int(value));
                else if (kind == 2)
                    markup = found ? fixed("</cyel+%d%%></cgre(+%.1f%%)>", int(value), value * percent / 100.0)
                                   : fixed("</cyel+%d%%>", int(value));
                addRich(markup, 430.f, 400);
            }
        }
        // Slots are 42 units apart instead of 35, which gives the circles more room than text rows
        // have.
        line_ += 1.2f;
    }
    separator();
}

void PackShowEquipNewLayer::suit(XDataDictionary* row) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int suitId = design::cellInt(row, "o");
    XDataDictionary* bonuses = rowWithId(config->taoZhuangAttsArray, suitId);
    const auto records = pack::records(design::cellText(bonuses, "c"));
    // Without a bonus row or records the suit is left out entirely, before the caption is drawn.
    if (!bonuses || records.empty())
        return;
    addCaption("PackShowEquipNewLayer_27");
    line_ += 1.f;
    XDataArray* table = config->equipArray;
    XDataArray* worn = screenkit::store()->equipDataArray;
    int shown = 0;
    int wornCount = 0;
    const float columns[] = {30.f, 180.f, 330.f};
    // Scans the equipment table for pieces with the same suit id in column "o" and stops after
    // six. The scan fixes the display order, and wornCount covers just the pieces listed here.
    for (int i = 0; table && i < table->count() && shown < 6; ++i) {
        XDataDictionary* piece = rowAt(table, i);
        if (!piece || design::cellInt(piece, "o") != suitId)
            continue;
        const int pieceId = design::cellInt(piece, "a");
        // Names fill three columns row by row while line_ stays put: the fifth piece (shown = 4)
        // lands in the second row at x 180.
        const float y = kTop - kLine * (line_ + float(shown / 3));
        auto* name =
            engine::SystemFontLabel::create(GameHelper::sharedGameHelper()->getItemNameById(pieceId), screenkit::kDefaultFont, 24.f);
        name->setAnchorPoint({0.f, 0.5f});
        name->setPosition(columns[shown % 3], y);
        // A piece counts as worn when some equipped record has the same sysId.
        const bool isWorn = recordlists::findFirst(worn, &BagObject::sysId, pieceId) != nullptr;
        name->setColor(isWorn ? config->getItemColor(pieceId) : kGrey);
        rows_->addChild(name);
        if (isWorn)
            ++wornCount;
        ++shown;
    }
    // Reserves two rows even when three or fewer names were placed, so the bonuses start at a
    // fixed distance.
    line_ += 2.f;
    // At most three bonus tiers are listed. The piece count stays green, while the attribute turns
    // green once enough is worn: a tier of 4 is grey with 3 worn pieces.
    for (std::size_t i = 0; i < 3 && i < records.size(); ++i) {
        const auto& record = records[i];
        const int count = int(pack::field(record, 0));
        XDataDictionary* attribute = pack::attributeRow(int(pack::field(record, 1)));
        const int value = int(pack::field(record, 2));
        addText(formatted("PackShowEquipNewLayer_28", {count}), 30.f, 0.f)->setColor(kGreen);
        addText(fixed(design::cellInt(attribute, "c") == 2 ? "%s +%d%%" : "%s +%d",
                      design::cellText(attribute, "b").c_str(), value),
                200.f, 0.f)
            ->setColor(wornCount >= count ? kGreen : kGrey);
        line_ += 1.f;
    }
    separator();
}

void PackShowEquipNewLayer::price(XDataDictionary* row) {
    addText(texts::get("PackShowEquipNewLayer_29"), 25.f, 0.f)->setColor(kCaption);
    pack::addSprite(rows_, "ui/moneyicon/moneyicon_2.png", 150.f, rowY());
    addText(std::to_string(design::cellInt(row, "l")), 200.f, 0.f);
    // The price is the last section, and its line must be counted before init computes the shift
    // from line_.
    line_ += 1.f;
}
