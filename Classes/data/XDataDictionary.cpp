/*
 * Represents a table row whose cells are found by column key. Cells built by setColumns sit in one
 * memory block together with their long texts, and a bit mask tells which columns are present;
 * cells added later are separate heap objects in a sorted list. A key is in one of the two places,
 * never both, because storing a cell under a column key clears that column first. Block cells are
 * destroyed with the block and must never reach delete, while listed cells are owned and deleted
 * by the row. Changes to existing cells move the shared cell revision.
 */
#include "data/XDataDictionary.h"

#include "data/XDataDictElement.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <new>

namespace {
bool keyBefore(const std::pair<std::string, XDataDictElement*>& entry, std::string_view key) {
    return std::string_view(entry.first) < key;
}
} // namespace

XDataDictionary::~XDataDictionary() {
    removeAllObjects();
    freeBlock();
}

// Spreadsheet-style keys: "c" gives 2, "z" 25, "aa" 26 and "az" 51. Other keys, such as "ba" or
// "A", give -1 and can live only in the held list.
int XDataDictionary::columnOfKey(std::string_view key) {
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        return key[0] - 'a';
    if (key.size() == 2 && key[0] == 'a' && key[1] >= 'a' && key[1] <= 'z')
        return 26 + (key[1] - 'a');
    return -1;
}

XDataDictElement* XDataDictionary::slots() const {
    return static_cast<XDataDictElement*>(block_);
}

bool XDataDictionary::ownsSlot(const XDataDictElement* cell) const {
    return block_ && cell >= slots() && cell < slots() + width_;
}

// The two counts can be added because no key is in both places. A null cell stored in the held
// list counts as well.
int XDataDictionary::count() const {
    return static_cast<int>(std::bitset<64>(present_).count() + (held_ ? held_->size() : 0));
}

std::vector<XDataDictionary::Entry>::iterator XDataDictionary::findHeld(std::string_view key) const {
    auto it = std::lower_bound(held_->begin(), held_->end(), key, keyBefore);
    return it != held_->end() && it->first == key ? it : held_->end();
}

XDataDictElement* XDataDictionary::valueForKey(std::string_view key) const {
    if (held_ && !held_->empty()) {
        auto it = findHeld(key);
        if (it != held_->end())
            return it->second;
    }
    const int column = columnOfKey(key);
    // The width test comes before the shift and keeps the index inside the block.
    if (column < 0 || column >= width_ || !(present_ >> column & 1))
        return nullptr;
    return slots() + column;
}

// The slot remains a constructed, empty cell until freeBlock(), so pointers to it stay valid but
// read as empty. release() must precede setEmpty(), since it needs the old tag and pointer.
void XDataDictionary::clearSlot(int column) {
    present_ &= ~(std::uint64_t{1} << column);
    XDataDictElement& slot = slots()[column];
    slot.release();
    slot.setEmpty();
}

void XDataDictionary::deleteIfNotHeld(XDataDictElement* cell) {
    // A slot is part of the block and was not made by a plain new, so delete must not see it.
    if (!cell || ownsSlot(cell))
        return;
    if (held_) {
        for (const Entry& entry : *held_) {
            if (entry.second == cell)
                return;
        }
    }
    delete cell;
}

void XDataDictionary::setObject(XDataDictElement* cell, std::string_view key) {
    XDataDictElement::noteRowCellChange();
    const int column = columnOfKey(key);
    // With columns a and b present, storing the cell of a under "b" copies its text into b and
    // leaves a unchanged.
    if (cell && ownsSlot(cell)) {
        // One of this row's own cells: its text goes under the key.
        if (column >= 0 && column < width_ && (present_ >> column & 1)) {
            XDataDictElement& target = slots()[column];
            if (&target != cell) {
                const std::string text(cell->view());
                target.setString(text.data(), text.size());
            }
            return;
        }
        // The held list deletes its cells, so it gets a heap copy instead of the slot itself.
        auto* copy = new XDataDictElement();
        const std::string text(cell->view());
        copy->setString(text.data(), text.size());
        cell = copy;
    }
    if (column >= 0 && column < width_ && (present_ >> column & 1))
        clearSlot(column);
    if (!held_)
        held_ = std::make_unique<std::vector<Entry>>();
    // Without the mark, a later setString on this cell would not move the revision and indexes
    // would miss the change.
    if (cell)
        cell->markHeldByRow();
    auto it = std::lower_bound(held_->begin(), held_->end(), key, keyBefore);
    if (it != held_->end() && it->first == key) {
        XDataDictElement* old = it->second;
        it->second = cell;
        // Checked after the entry was overwritten: the old cell survives if another key still
        // refers to it.
        if (old != cell)
            deleteIfNotHeld(old);
        return;
    }
    held_->emplace(it, std::string(key), cell);
}

void XDataDictionary::removeObjectForKey(std::string_view key) {
    if (held_) {
        auto it = findHeld(key);
        if (it != held_->end()) {
            XDataDictElement::noteRowCellChange();
            XDataDictElement* old = it->second;
            held_->erase(it);
            deleteIfNotHeld(old);
            return;
        }
    }
    const int column = columnOfKey(key);
    if (column >= 0 && column < width_ && (present_ >> column & 1)) {
        XDataDictElement::noteRowCellChange();
        clearSlot(column);
    }
}

void XDataDictionary::removeAllObjects() {
    // A row with nothing in it returns without moving the revision.
    if (present_ == 0 && !held_)
        return;
    XDataDictElement::noteRowCellChange();
    for (int column = 0; column < width_; ++column) {
        if (present_ >> column & 1)
            clearSlot(column);
    }
    if (!held_)
        return;
    std::vector<XDataDictElement*> cells;
    cells.reserve(held_->size());
    for (const Entry& entry : *held_)
        cells.push_back(entry.second);
    // The list is dropped before its cells are deleted. They can be deleted without an ownsSlot
    // check, because setObject never puts a slot into the list.
    held_.reset();
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (XDataDictElement* cell : cells)
        delete cell;
}

void XDataDictionary::freeBlock() {
    // The cells were built by placement new, so their destructors are called by hand; this frees
    // texts they allocated after the row was built. Absent columns below the width are constructed
    // cells too. With no block the width is 0 and deleting null does nothing.
    for (int column = 0; column < width_; ++column)
        slots()[column].~XDataDictElement();
    ::operator delete(block_);
    block_ = nullptr;
    width_ = 0;
    present_ = 0;
}

// The old block is freed before the new texts are read, so they must not point into this row's own
// cells.
void XDataDictionary::setColumns(const ColumnText* columns, int count) {
    removeAllObjects();
    freeBlock();
    count = std::clamp(count, 0, kMaxColumns);
    // The texts end at their first zero byte; those that do not fit in a cell go after the cells.
    std::uint32_t lengths[kMaxColumns];
    int width = 0;
    std::size_t textBytes = 0;
    for (int column = 0; column < count; ++column) {
        const ColumnText& text = columns[column];
        if (!text.present)
            continue;
        const void* zero = text.bytes ? std::memchr(text.bytes, 0, text.length) : nullptr;
        // A present column with null bytes becomes an empty cell, for which valueForKey returns a
        // cell; an absent column gives null.
        lengths[column] = !text.bytes ? 0
                          : zero      ? static_cast<std::uint32_t>(static_cast<const char*>(zero) - text.bytes)
                                      : text.length;
        if (lengths[column] > XDataDictElement::kInlineCapacity)
            textBytes += lengths[column] + 1;
        // The width ends at the last present column: with only a and d present it is 4, and the
        // slots for b and c exist but are not marked present.
        width = column + 1;
    }
    if (width == 0)
        return;
    const std::size_t cellBytes = sizeof(XDataDictElement) * static_cast<std::size_t>(width);
    // Cells come first, which keeps them aligned, and the long texts follow. Three cells and one
    // text of 20 characters need 48 + 21 = 69 bytes.
    block_ = ::operator new(cellBytes + textBytes);
    width_ = static_cast<std::uint8_t>(width);
    char* texts = static_cast<char*>(block_) + cellBytes;
    for (int column = 0; column < width; ++column) {
        XDataDictElement* slot = new (slots() + column) XDataDictElement();
        slot->markHeldByRow();
        const ColumnText& text = columns[column];
        if (!text.present)
            continue;
        present_ |= std::uint64_t{1} << column;
        const std::uint32_t length = lengths[column];
        if (length > XDataDictElement::kInlineCapacity) {
            std::memcpy(texts, text.bytes, length);
            texts[length] = '\0';
            // Marked as borrowed, so the cell never tries to free a piece of the block, even when
            // its text is replaced later.
            slot->initFromRow(texts, length, true);
            texts += length + 1;
        } else if (length > 0) {
            // A present but empty text needs no call: the new cell already reads as empty.
            slot->initFromRow(text.bytes, length, false);
        }
    }
}
