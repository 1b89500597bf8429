/*
 * Shows one star from the bag or from a ring and offers the actions that fit its place. The popup
 * stores only where the star lies, and star() looks the record up anew whenever it is needed. init
 * draws the details from the design tables and picks the buttons by source; menuClicked checks
 * that a star is still there, then sends a request or opens the devour layer. The ring number
 * selects both the list and the message number, so a star from the bag needs it too, as its
 * target.
 */
#include "character/PersonTianMingInfoLayer.h"

#include "character/PersonTianMingLayer.h"
#include "character/PersonTianMingTunshiLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/TextFormatter.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"
#include "script/LuaHelper.h"
#include "tianming.pb.h"
#include "ui/GameHelper.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/YesNoDialog.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Values of column "g" of the star row. The first kind gets strength, experience and its attribute
// bonus in init, the second a single line; another value gets neither.
constexpr int kAttributeStar = 1;
constexpr int kExpStar = 2;
const engine::Color3 kCaption(250, 200, 60);

int scriptInt(const char* name) {
    // The element returned by the script helper is owned here and freed on return. A global that
    // yields no element reads as 0.
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    return value ? value->intValue() : 0;
}

// Records separated by ",", fields by "_", empty pieces skipped.
std::vector<std::vector<std::string>> records(const std::string& text) {
    // "10_5,20_8" becomes two records, {10, 5} and {20, 8}. Dropping empty pieces moves later
    // fields forward, so "10__5" also gives {10, 5}.
    std::vector<std::vector<std::string>> out;
    std::stringstream all(text);
    std::string record;
    while (std::getline(all, record, ',')) {
        std::vector<std::string> fields;
        std::stringstream one(record);
        std::string field;
        while (std::getline(one, field, '_'))
            if (!field.empty())
                fields.push_back(field);
        if (!fields.empty())
            out.push_back(fields);
    }
    return out;
}

void addRichLine(engine::Node* parent, const std::string& text, const engine::Point& at) {
    if (RichTextOneLine* line = RichTextOneLine::create(text, 28.f)) {
        line->setPosition(at.x - float(line->getWidth()) / 2.f, at.y);
        parent->addChild(line, 1);
    }
}

} // namespace

const TianMingObject* PersonTianMingInfoLayer::star() const {
    // For a star in the bag the ring number plays no part in the lookup. The result is null when
    // the index no longer holds a record, so it is tested at both uses.
    XDataArray* list = source_ == kFromBag ? screenkit::store()->TMRightArray : PersonTianMingLayer::ringList(ring_);
    return recordlists::at<TianMingObject>(list, index_);
}

int PersonTianMingInfoLayer::neededExp(int quality, int level) {
    static const char* const kColumns[] = {"b", "c", "d", "e", "f", "g", "h"};
    // Qualities 1 to 7 choose columns "b" to "h", so quality 3 reads column "d" of the level's
    // row. Another quality needs 0, which also keeps the index inside the array.
    if (quality < 1 || quality > 7)
        return 0;
    return design::cellInt(design::rowAt(design::config()->tianmingExpArray, level), kColumns[quality - 1]);
}

double PersonTianMingInfoLayer::sealPercent(int sealLevel, int starLevel) {
    XDataDictionary* row = design::findRow(design::table(kSealTable), "a", sealLevel);
    if (!row)
        return 0.0;
    // Cell "c" pairs star levels with percentages. With "5_10,6_12" a star of level 6 gets 12; a
    // level that is not listed gets 0, as only an exact match counts. Records with a single field
    // are passed over.
    for (const std::vector<std::string>& record : records(design::cellText(row, "c")))
        if (record.size() > 1 && std::atoi(record[0].c_str()) == starLevel)
            return std::atof(record[1].c_str());
    return 0.0;
}

std::string PersonTianMingInfoLayer::valueLine(const std::string& attribute, int value, int quality, double percent) {
    // The name is escaped because it goes into rich text, where its characters could otherwise be
    // read as markup.
    const std::string name = RichTextHelper::escapeText(attribute);
    // The extra part appears only from quality 5 and from 1 percent on. A value of 200 with 12
    // percent shows (+24), rounded to a whole number.
    if (percent < 1.0 || quality < 5)
        return TextFormatter::format("</cgre%s %d>", {name, value}, name);
    return TextFormatter::format("</cgre%s %d(+%.0f)>", {name, value, double(value) * percent / 100.0}, name);
}

bool PersonTianMingInfoLayer::init(int source, int ring, int index) {
    if (!engine::Layer::init())
        return false;
    source_ = source;
    ring_ = ring;
    index_ = index;
    const TianMingObject* shown = star();
    XDataDictionary* row = shown ? design::findRow(design::config()->tianmingArray, "a", shown->id) : nullptr;
    // A star without a record or table row still gives a valid popup, but an empty one: this
    // returns before any label or button is made.
    if (!row) {
        engine::log("PersonTianMingInfoLayer: no star row for the star at %d of source %d", index, source);
        return true;
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int quality = design::cellInt(row, "c");
    const int perLevel = design::cellInt(row, "f");
    const std::string attribute =
        design::cellText(design::findRow(design::config()->attributeArray, "a", design::cellInt(row, "e")), "b");
    if (engine::SystemFontLabel* name = screenkit::label(this, design::cellText(row, "d"), {-150.f, 210.f}, {32.f}))
        helper->setTextColor(name, quality);
    // An id of 1 shows the bare circle; in menuClicked the same id marks an open ring slot with no
    // star in it.
    if (engine::Node* box = screenkit::sprite(this, "com_circle.png", {-150.f, 130.f}))
        if (shown->id > 1)
            screenkit::sprite(box, ("tm_" + std::to_string(shown->id) + ".png").c_str(), {48.f, 48.f}, 1);
    screenkit::label(this, texts::format("PersonTianMingInfoLayer_2", {shown->level}), {-70.f, 160.f},
                     {28.f, {255, 255, 255}, screenkit::kLeft});
    const int kind = design::cellInt(row, "g");
    if (kind == kAttributeStar) {
        screenkit::sprite(this, "mui_zhan_bg.png", {100.f, 210.f});
        if (engine::CharMapLabel* strength = engine::CharMapLabel::create(std::to_string(shown->strength),
                                                                          "fonts/zl_num_small.png", 20, 26, '0')) {
            strength->setAnchorPoint(screenkit::kLeft);
            strength->setPosition(40.f, 210.f);
            addChild(strength, 1);
        }
        screenkit::label(this,
                         texts::format("PersonTianMingInfoLayer_3", {shown->exp, neededExp(quality, shown->level)}),
                         {-70.f, 120.f}, {28.f, {255, 255, 255}, screenkit::kLeft});
        // The script global supplies the seal level, and the star's own level then picks the
        // percentage within that row.
        const double percent = sealPercent(scriptInt("g_tmFLLevel"), shown->level);
        addRichLine(this, texts::get("PersonTianMingInfoLayer_4"), {0.f, 40.f});
        // The total is level times gain per level: level 5 with 40 per level shows 200, before the
        // seal's extra part.
        addRichLine(this, valueLine(attribute, shown->level * perLevel, quality, percent), {50.f, 0.f});
        screenkit::label(this, texts::format("PersonTianMingInfoLayer_5", {attribute, perLevel}), {-200.f, -70.f},
                         {28.f, kCaption, screenkit::kLeft});
    } else if (kind == kExpStar) {
        screenkit::label(this, texts::format("PersonTianMingInfoLayer_6", {perLevel}), {-200.f, 20.f},
                         {28.f, kCaption, screenkit::kLeft});
    }
    auto handler = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* popup = dynamic_cast<PersonTianMingInfoLayer*>(target))
            popup->menuClicked(sender);
    };
    // The source decides the buttons: a bag star can be set in, a ring star taken off or used for
    // devouring.
    if (source_ == kFromBag) {
        helper->AddTextMenu(texts::get("PersonTianMingInfoLayer_7"), kButtonPriority, this, this, handler, -100, -200,
                            kSetInTag, kSetInTag);
    } else {
        helper->AddTextMenu(texts::get("PersonTianMingInfoLayer_8"), kButtonPriority, this, this, handler, -100, -200,
                            kTakeOffTag, kTakeOffTag);
        helper->AddTextMenu(texts::get("PersonTianMingInfoLayer_9"), kButtonPriority, this, this, handler, 100, -200,
                            kDevourTag, kDevourTag);
    }
    return true;
}

void PersonTianMingInfoLayer::menuClicked(engine::MenuItem* sender) {
    // Message numbers exist here for rings 1 and 2 only, so with another ring the buttons do
    // nothing.
    if (!sender || (ring_ != 1 && ring_ != 2))
        return;
    // The lists can change while the popup is open, so the star is looked up again before its
    // index is used.
    if (!star()) {
        engine::log("PersonTianMingInfoLayer: the star at %d is gone, nothing sent", index_);
        return;
    }
    XDataArray* ring = PersonTianMingLayer::ringList(ring_);
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    switch (sender->tag()) {
    case kTakeOffTag: {
        game::GTianMing::Msg_200_5 request; // 200/15 has the same fields
        request.set_formindex(index_);
        XDataArray* bag = screenkit::store()->TMRightArray;
        // The target is the index just past the last bag entry: 12 for a bag list of 12, and 0
        // without a list.
        request.set_toindex(bag ? bag->count() : 0);
        socket->sendMessage(200, ring_ == 1 ? 5 : 15, request, Loading::Quick);
        return;
    }
    case kSetInTag: {
        // Ids in a ring: above 0 the slot is open, exactly 1 is open and empty, above 1 it holds a
        // star. Ids 37, 1, 1, 0 give three open, one occupied and index 1 as the target. With no
        // empty open slot, or no ring list, the dialog appears and nothing is sent.
        int open = 0, occupied = 0, firstOpen = -1;
        const int count = ring ? ring->count() : 0;
        for (int i = 0; i < count; ++i) {
            const TianMingObject* slot = recordlists::at<TianMingObject>(ring, i);
            if (!slot)
                continue;
            open += slot->id > 0;
            occupied += slot->id > 1;
            if (slot->id == 1 && firstOpen < 0)
                firstOpen = i;
        }
        if (occupied < open && firstOpen >= 0) {
            game::GTianMing::Msg_200_4 request; // 200/14 has the same fields
            // index_ counts in the bag here, while toindex counts in the ring; taking off has it
            // the other way round.
            request.set_formindex(index_);
            request.set_toindex(firstOpen);
            socket->sendMessage(200, ring_ == 1 ? 4 : 14, request, Loading::Quick);
        } else if (YesNoDialog* dialog = YesNoDialog::createNoDialog(texts::get("PersonTianMingInfoLayer_10"))) {
            dialog->show();
        }
        return;
    }
    case kDevourTag:
        if (PersonTianMingTunshiLayer* devour = PersonTianMingTunshiLayer::create(ring_, index_)) {
            // The shift is relative to the position the layer gave itself. On a view lower than
            // 768 the two steps add up to (-3, -1).
            engine::Point at = devour->position() + engine::Point(0.f, -6.f);
            if (engine::Director::shared().visibleSize().height < 768.f)
                at = at + engine::Point(-3.f, 5.f);
            devour->setPosition(at);
            SceneManager::sharedSceneManager()->openFuncFullScreenLayer(devour);
        }
        return;
    default:
        return;
    }
}
