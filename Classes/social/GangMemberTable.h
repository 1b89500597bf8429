#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <string>

namespace engine {
class TableCell;
}
class SliderTableViewNode;

// The table the guild window's member and applications pages share: column titles over a table of
// players a row, the first row at the top, each row opening with its divider, class icon and name.
namespace gangtable {

constexpr int kTablePriority = 28;
constexpr float kWidth = 1000.f;
constexpr float kHeight = 480.f;
constexpr float kCellHeight = 77.f;

// A column title ("等,级": the banner's characters) centred at x in the row's space.
struct Title {
    const char* text;
    float x;
};

// The page's background, the titles and the table (the page its data source and delegate), added
// to the page; null when the table cannot be made.
template <class Page, std::size_t N> SliderTableViewNode* build(Page* page, const Title (&titles)[N]);
SliderTableViewNode* build(engine::Layer* page, const Title* titles, std::size_t count,
                           engine::TableViewDataSource* source, engine::TableViewDelegate* delegate);

// Reloads the table for the number of rows: the first row at the top, touches and the scrollbar
// only when there are rows.
void reload(SliderTableViewNode* table, int rows);

// The row's divider, the player's class icon and the name (with its magic status) at nameX.
void drawPlayer(engine::TableCell* cell, int job, const std::string& name, int magicStatus, float nameX);

template <class Page, std::size_t N> SliderTableViewNode* build(Page* page, const Title (&titles)[N]) {
    return build(page, titles, N, page, page);
}

} // namespace gangtable
