#pragma once

#include "engine/scene/Layer.h"

#include <string>

class BagObject;
class XDataDictionary;

// The description of a piece of equipment in its tip, top to bottom: name and strength, icon, level
// and job, the time left on a timed fashion, the strengthening stars, base attributes with their
// strengthening bonus, the strengthening attribute, refining, the washing skill, extra attributes,
// four gem slots, the suit and the price. It reports its height so that the tip can scroll it. The
// record is only read while building.
class PackShowEquipNewLayer : public engine::Layer {
public:
    static constexpr float kTop = 1000.f;
    static constexpr float kLine = 35.f;
    static constexpr int kFashionType = 11;
    static constexpr int kGemSlots = 4;
    static constexpr const char* kGemSealTable = "宝石封灵表";
    static constexpr const char* kGemSealGlobal = "g_bsFLLevel";

    // contentFlag 1 shows the timed-fashion countdown and the suit; 0 leaves them out.
    static PackShowEquipNewLayer* create(BagObject* item, int contentFlag);
    using engine::Layer::init;
    bool init(BagObject* item, int contentFlag);

    // 35 x lines + 100.
    int getHeight() const;
    float lines() const { return line_; }
    // The node holding every row, moved down so that the rows end at the bottom of the height.
    engine::Node* rows() const { return rows_; }

private:
    float rowY() const { return kTop - kLine * line_; }
    engine::Node* addText(const std::string& text, float x, float anchorX, float size = 24.f);
    engine::Node* addCaption(const char* key);
    engine::Node* addRich(const std::string& markup, float x, int width);
    void separator();

    void nameRow(const BagObject& item, XDataDictionary* row, int quality);
    void iconRows(const BagObject& item, XDataDictionary* row, int quality, bool timedFashion);
    void baseAttributes(const BagObject& item, XDataDictionary* row, bool timedFashion);
    void strengthening(const BagObject& item, XDataDictionary* row);
    void refining(const BagObject& item, XDataDictionary* row);
    void washingSkill(const BagObject& item);
    void extraAttributes(const BagObject& item);
    void gems(const BagObject& item, int quality);
    void suit(XDataDictionary* row);
    void price(XDataDictionary* row);

    engine::Node* rows_ = nullptr;
    float line_ = 0.f;
    float valueX_ = 130.f;
    bool yinni_ = false;
};
