#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>
#include <vector>

class BagObject;
class XDataDictionary;
class DragDropSprite;

// Shared pieces of the bag pages: design look-ups, the cell geometry of the item grids, the check
// that a bag cell still holds the record a page was opened with, and the guide check of the pages.
namespace pack {

// Cell numbers above this are worn slots (1000 + slot).
constexpr int kWornBase = 1000;
constexpr int kWornSlots = 10;
constexpr int kCellsPerPage = 16;
constexpr float kCellStep = 110.f;
constexpr float kPageWidth = 440.f;
// Touch priority of the side tip frame and of the dialogs that take every touch.
constexpr int kTipPriority = 16;

constexpr const char* kUpdateRightLayer = "updatePackRightLayer";
constexpr const char* kUpdateStrength = "updatePackLayerStrengthValue";
constexpr const char* kUpdateName = "updatePackLayerNameValue";

XDataDictionary* itemRow(int id);
XDataDictionary* equipRow(int id);
XDataDictionary* attributeRow(int id);
bool isEquipment(int id);
bool isItem(int id);
// Column "d" of the item's "401Item" row; 0 without a row.
int itemKind(int id);

// The icon number and quality of an item or piece: columns "b" and "n" of "401Item" for items, "b"
// and "j" of "901Equipment" for equipment; the fallback icon with quality 1 for any other id or a
// missing row.
struct Look {
    int icon = 0;
    int quality = 1;
    bool found = false;
};
Look lookOf(int sysId, int fallbackIcon);
std::string itemPicture(int icon);

// The records of a list cell: split at every "," and each record at every "_", empty pieces skipped.
std::vector<std::vector<std::string>> records(const std::string& cell);
// A field of a record as a number (0 when missing).
double field(const std::vector<std::string>& record, std::size_t index);

// The centre of cell n of a paged grid in its container: pages of 4 x 4 cells side by side.
engine::Point gridCellCentre(int n);

// The bag record at a grid index, or null.
BagObject* bagRecord(int gridIndex);
// True while the bag cell of the copy still holds the same piece (unit id and item id) with at
// least `count` of it: the cell may hold another item by the time a tip or dialog acts.
bool stillHolds(const BagObject& copy, int count);

// A sprite of a frame name (or a picture file when no frame has the name) at a place, or null.
engine::Sprite* addSprite(engine::Node* parent, const char* name, float x, float y, int z = 0, int tag = -1);
// An item icon as a drag sprite in the item role, with its count, quality frame and bound mark.
DragDropSprite* itemSprite(const BagObject& record, const Look& look, bool showCount);

// The guide condition shared by the bag pages: a guide step is pending, the map is a city, the
// step leads to `step` and no full-screen frame holds the guide back.
bool guideStepReady(int step);
// When the guide condition holds, hands the step to the guide overlay, which counts it done and runs
// `action` with the page while the page still exists.
void finishGuideStep(engine::Node* page, int step, std::function<void(engine::Node* page)> action);

} // namespace pack
