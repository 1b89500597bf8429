#pragma once

#include <string>

class MarketObject;
class XDataArray;

// What the market's pages share: the store's listing list, its records, the figures of a listing
// and its name in mark-up.
namespace marketrows {

XDataArray* listings();
MarketObject* listingAt(int index);
int listingCount();

// The unit price of a listing: whole when the total divides evenly, else with two decimals; "-"
// for a listing without a count.
std::string unitPrice(int cost, int amount);
// "</c<colour><name>>x<amount>", the name escaped; empty for an id in neither table.
std::string nameText(const MarketObject& listing);
// The currency icon frame of a listing: "icon_yuanbao.png" (16) or "icon_yinliang.png" (18).
const char* currencyIcon(int moneyType);

} // namespace marketrows
