/*
 * Gives the market pages read access to the store's shared listing array and turns a listing's
 * numbers into display text, keeping no state of its own.
 */
#include "shop/MarketRows.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "records/GlobalDataHelper.h"
#include "records/MarketObject.h"
#include "records/RecordLists.h"
#include "shop/ShopRows.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace marketrows {

XDataArray* listings() {
    return screenkit::store()->marketBuyArray;
}

MarketObject* listingAt(int index) {
    return recordlists::at<MarketObject>(listings(), index);
}

int listingCount() {
    XDataArray* list = listings();
    // A missing array counts as an empty one.
    return list ? list->count() : 0;
}

std::string unitPrice(int cost, int amount) {
    // Zero must leave here, because the remainder below would divide by it.
    if (amount <= 0)
        return "-";
    // 100 for 4 gives "25", while 100 for 3 gives "33.33".
    if (cost % amount == 0)
        return std::to_string(cost / amount);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(cost) / double(amount));
    return text;
}

std::string nameText(const MarketObject& listing) {
    if (!shoprows::goodRow(listing.goodId))
        return "";
    return std::string("</c") + design::config()->getThingsColorString(listing.goodId) +
           RichTextHelper::escapeText(listing.name) + ">x" + std::to_string(listing.amount);
}

const char* currencyIcon(int moneyType) {
    // Any type other than 16 gets the silver icon.
    return moneyType == 16 ? "icon_yuanbao.png" : "icon_yinliang.png";
}

} // namespace marketrows
