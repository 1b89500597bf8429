#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include "scene.pb.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class NineSliceButton;
class Sprite;
class TableCell;
} // namespace engine
class FriendObject;
class SliderTableViewNode;

// Rows of players two to a row, as the friend pages show them: row r holds list positions 2r and
// 2r + 1 after `firstRows` leading rows without players; a last row of an odd count holds only
// its left player.
namespace friendrows {
constexpr float kRowWidth = 1000.f;
constexpr float kRowHeight = 130.f;
constexpr float kRightHalfX = 470.f;
// Rows needed for the count of players.
int rowsFor(int players);
// The list position of the half (0 left, 1 right) of the row; -1 for no player there.
int positionAt(int row, int half, int players, int firstRows = 0);
// The half of a row a point in the row's space falls in: 0 left, 1 right.
int halfAt(float x);
constexpr int kLeftBackgroundTag = 2;
constexpr int kRightBackgroundTag = 3;
// The page's table of rows, 520 high at (-500, -262) of the page (the page its data source and
// delegate), its scrollbar moved left by the offset; null when it cannot be made.
SliderTableViewNode* addTable(engine::Layer* page, engine::TableViewDataSource* source,
                              engine::TableViewDelegate* delegate, int touchPriority, float sliderOffsetX = -16.f);
template <class Page> SliderTableViewNode* addTable(Page* page, int touchPriority, float sliderOffsetX = -16.f) {
    return addTable(page, page, page, touchPriority, sliderOffsetX);
}
// The half's background (selected or not), tagged for `highlight`.
engine::Sprite* drawBackground(engine::TableCell* cell, int half, bool selected);
// The name (with its magic status) over the fighting power, in the half of the row.
void drawNameAndPower(engine::TableCell* cell, int half, const std::string& name, int magicStatus, int strength);
// Whether the touch in the table falls on the background of the half of the cell.
bool touchesBackground(engine::TableView* table, engine::TableCell* cell, int half);
// Draws the player in the half of the row: background (selected or not), head, online caption when
// asked, name, fighting power and the friend marker. With `knownLooksOnly` the head and the caption
// are drawn only for a class of 1 to 3 and a sex of 1 or 2.
void drawPlayer(engine::TableCell* cell, const FriendObject& player, int half, bool selected, bool onlineCaption,
                bool knownLooksOnly = false);
// Every shown row's halves back to the normal background, then the half of the cell selected; the
// backgrounds are the children of these tags.
void highlight(engine::TableView* table, int rows, engine::TableCell* cell, int half,
               int leftTag = kLeftBackgroundTag, int rightTag = kRightBackgroundTag);
// Opens the player action popup of the touched player in a side frame added to the page at z: on
// the right-hand side for a left player, on the left for a right player.
void openCard(engine::Node* page, FriendObject* player, int half, int z = 0);
constexpr int kCardFramePriority = 16;
// The friend screens' nine-slice button: a white label over the picture files (the pressed one
// while held) stretched to the size; the handler gets the button.
engine::NineSliceButton* nineSliceButton(const std::string& text, float fontSize, const char* normal,
                                         const char* pressed, const engine::Size& size, int touchPriority, int tag,
                                         std::function<void(engine::Node* sender)> onClick);
} // namespace friendrows

// The friend list page (left tab 21): friends online first, two to a row, each with a fight button.
// The page keeps role ids only and reads `friendsList` again on each push and draw.
class FriendsListLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 21;
    static constexpr int kTablePriority = 28;
    static constexpr int kButtonPriority = 27;
    static constexpr int kHelpId = 54;
    static constexpr int kEmptyTag = 10000;
    static constexpr int kCardZ = 10;
    static constexpr int kLeftBackgroundTag = friendrows::kLeftBackgroundTag;
    static constexpr int kRightBackgroundTag = friendrows::kRightBackgroundTag;

    static FriendsListLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Rebuilds the shown ids from `friendsList`: online (1) first, in reverse of their order, then
    // every other entry as offline in its order.
    void Update();
    // The empty state: the note shown and the table inert without friends, removed otherwise.
    void zeroDeal();
    void friendFightBtn(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    const std::vector<std::int64_t>& shownIds() const { return ids_; }
    // The shown position of the selected player, -1 for none.
    int selected() const;
    bool fightRequested() const { return fightRequested_; }

private:
    // The record of the shown position, read from the store now; null when it is gone.
    FriendObject* friendAt(int position) const;
    void cellItem(engine::TableCell* cell, int position, int half);
    void onFriends(const ResponseData& response);
    void onBattle(const game::GScene::Msg_70_8_& report);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    std::vector<std::int64_t> ids_;
    int rows_ = 0;
    // The selected player, kept by role id so that the highlight follows him across reorders.
    std::optional<std::int64_t> selectedRid_;
    bool fightRequested_ = false;
};
