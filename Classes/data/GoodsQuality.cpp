/*
 * Sorts goods ids into kinds and maps a quality number to a text tag and a label colour, each by a
 * switch without state.
 */
#include "data/GoodsQuality.h"

int GoodsQuality::kindOfId(int id) {
    // Integer division drops the last four digits: 45012 gives 4, an item, while 100000 gives 10
    // and is neither.
    switch (id / 10000) {
    case 4:
    case 6:
        return kItemKind;
    case 9:
        return kEquipmentKind;
    default:
        return kNeitherKind;
    }
}

const char* GoodsQuality::colorTag(int quality) {
    switch (quality) {
    case 2:
        return "gre";
    case 3:
        return "blu";
    case 4:
        return "pur";
    case 5:
    case 6:
        return "ora";
    case 7:
    case 8:
    case 9:
        return "red";
    case 10:
    case 11:
    case 12:
        return "gol";
    default:
        return "whi";
    }
}

// The cases group qualities as colorTag does; change both together so that tag and label agree.
engine::Color3 GoodsQuality::color(int quality) {
    switch (quality) {
    case 2:
        return {4, 255, 0};
    case 3:
        return {51, 204, 255};
    case 4:
        return {222, 69, 199};
    case 5:
    case 6:
        return {255, 119, 0};
    case 7:
    case 8:
    case 9:
        return {200, 50, 50};
    case 10:
    case 11:
    case 12:
        return {255, 255, 51};
    default:
        return {255, 255, 255};
    }
}
