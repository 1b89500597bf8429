/*
 * Fills a listing from its protocol message, values unchanged; `cost` stays the total, not divided
 * by `amount`.
 */
#include "records/MarketObject.h"

MarketObject::MarketObject(const game::MMarketGood& message)
    : id(message.id()), goodId(message.goodid()), name(message.name()), cost(message.cost()),
      amount(message.amount()), stopTime(message.stoptime()), moneyType(message.moneytype()),
      onSell(message.onsell()), type(message.type()) {}
