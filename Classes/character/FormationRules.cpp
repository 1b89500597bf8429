/*
 * Converts between cell indices and two-digit position codes, and works out who changes places
 * when a figure is dropped on a cell. The solo path edits a pair of codes in place, while the team
 * path reads the members and returns a new string. Nothing is kept between calls.
 */
#include "character/FormationRules.h"

namespace formation {

int codeOfIndex(int index) {
    if (index < 0 || index >= kCellCount)
        index = 0;
    return (index / 3 + 1) * 10 + 3 - index % 3;
}

int indexOfCode(int code) {
    // Undoes codeOfIndex: index 4 gives (1 + 1) x 10 + 3 - 1 = 22, and 22 gives 2 x 3 - 2 = 4
    // again.
    const int index = (code / 10) * 3 - code % 10;
    return index >= 0 && index < kCellCount ? index : 0;
}

bool isLockedSoloCode(int code) {
    return code >= 30 && code <= 39;
}

engine::Point cellPosition(int index, const engine::Point& first) {
    const float row = static_cast<float>(index / 3);
    const float column = static_cast<float>(index % 3);
    return {first.x + 110.f * row + 180.f * column, first.y - 110.f * row + 55.f * column};
}

bool soloMove(SoloCodes& codes, bool movingRole, int target) {
    if (isLockedSoloCode(target))
        return false;
    if (movingRole) {
        // The displaced figure must take the mover's old code before that code is overwritten:
        // with role 13 and pet 22, moving the role to 22 ends as role 22 and pet 13.
        if (codes.pet == target)
            codes.pet = codes.role;
        codes.role = target;
    } else {
        if (codes.role == target)
            codes.role = codes.pet;
        codes.pet = target;
    }
    return true;
}

namespace {

void appendEntry(std::string& text, const MemberCells& member) {
    if (!text.empty())
        text += '|';
    // "%lld_%d_%d": role id, role cell, pet cell.
    text += std::to_string(member.rid);
    text += '_';
    text += std::to_string(member.role);
    text += '_';
    text += std::to_string(member.pet);
}

} // namespace

std::string teamFormation(const std::vector<MemberCells>& members, int source, int target) {
    std::size_t mover = members.size();
    // A pet cell of 0 stands for no pet, so it must not match a source of 0.
    for (std::size_t k = 0; k < members.size() && mover == members.size(); ++k)
        if (members[k].role == source || (members[k].pet != 0 && members[k].pet == source))
            mover = k;
    if (mover == members.size())
        return {};

    std::string text;
    MemberCells moved = members[mover];
    if (moved.role == source) {
        if (moved.pet != 0 && moved.pet == target)
            moved.pet = source;
        moved.role = target;
    } else {
        if (moved.role == target)
            moved.role = source;
        moved.pet = target;
    }
    appendEntry(text, moved);
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (k == mover)
            continue;
        MemberCells other = members[k];
        if (other.role == target)
            other.role = source;
        else if (other.pet != 0 && other.pet == target)
            other.pet = source;
        appendEntry(text, other);
    }
    return text;
}

} // namespace formation
