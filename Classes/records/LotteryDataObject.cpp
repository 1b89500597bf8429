/*
 * Builds the record of one wheel lottery from its reply and frees both lists with it. The
 * delegated constructor creates the lists before the message is read into them.
 */
#include "records/LotteryDataObject.h"

#include "records/BulletinObject.h"
#include "records/RecordLists.h"

LotteryDataObject::LotteryDataObject() : bulletinArray(new XDataArray()), giftList(new XDataArray()) {}

LotteryDataObject::LotteryDataObject(const game::GChargeLottery::Msg_390_1_& message) : LotteryDataObject() {
    hasData = true;
    yuanbao = message.yanbao();
    chargeCount = message.chargecount();
    // With twelve lines in the reply, entries 0 to 9 are taken and entry 9 ends up in front.
    for (int i = 0; i < message.bulletin_size() && i < kMaxBulletins; ++i)
        bulletinArray->insertObject(new BulletinObject(message.bulletin(i)), 0);
    recordlists::appendInts(giftList, message.giftlist());
}

LotteryDataObject::~LotteryDataObject() {
    recordlists::clear(bulletinArray);
    recordlists::clear(giftList);
    delete bulletinArray;
    delete giftList;
}
