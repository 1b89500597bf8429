/*
 * Unpacks one black market message into plain values, keeping only the item id and count from each
 * grid of its goods list.
 */
#include "records/BlackMarketObject.h"

BlackMarketObject::BlackMarketObject(const game::MBlackMarketData& message)
    : id(message.id()), storageAmount(message.storageamount()), buyLimit(message.buylimit()),
      orignalPrice(message.orignalprice()), currentPrice(message.currentprice()) {
    goods.reserve(std::size_t(message.goodlist_size()));
    for (const game::MBagGrid& grid : message.goodlist())
        goods.push_back({grid.sysid(), grid.num()});
}
