/*
 * Checks the keyed list helpers on small hand-made lists: finding, removing, and copying into a
 * held record or appending. The key is passed as a pointer to a member, so the same helpers work
 * with FriendObject::rid and ActiveOpenAwardObject::awardId. Records are made on the heap, handed
 * to an OwnedList, and then compared by address, count and order.
 */
#include "records/RecordLists.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActivityRewardObject.h"
#include "records/FashionObject.h"
#include "records/FriendObject.h"
#include "records/ShareTaskObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

FriendObject* friendWith(std::int64_t rid, int level) {
    auto* record = new FriendObject();
    record->rid = rid;
    record->level = level;
    return record;
}

ActiveOpenAwardObject* award(int awardId, int status) {
    auto* record = new ActiveOpenAwardObject();
    record->awardId = awardId;
    record->status = status;
    return record;
}

// Flattens the list into pairs so that one comparison covers both contents and order. The result
// of at is not checked for null, so the list may hold award records only.
std::vector<std::pair<int, int>> awards(const XDataArray& list) {
    std::vector<std::pair<int, int>> values;
    for (int i = 0; i < list.count(); ++i) {
        const auto* record = recordlists::at<ActiveOpenAwardObject>(&list, i);
        values.emplace_back(record->awardId, record->status);
    }
    return values;
}

// Releases the records when the test's scope ends, also when a failed ASSERT leaves it early. A
// record must therefore not be deleted separately or sit in two such lists.
struct OwnedList : XDataArray {
    ~OwnedList() { recordlists::clear(this); }
};

TEST(RecordListsTest, KeyedLookupAndRemovalTakeTheFirstMatch) {
    OwnedList friends;
    // This key needs 64 bits; cut to 32 it would become 0 and the lookup below would miss it.
    friends.addObject(friendWith(1LL << 40, 10));
    friends.addObject(new XDataObject()); // an entry of another type is passed over
    friends.addObject(friendWith(7, 20));
    friends.addObject(friendWith(7, 30));
    EXPECT_EQ(2, recordlists::indexOf(&friends, &FriendObject::rid, 7));
    EXPECT_EQ(0, recordlists::indexOf(&friends, &FriendObject::rid, 1LL << 40));
    EXPECT_EQ(nullptr, recordlists::findFirst(&friends, &FriendObject::rid, 8));

    // Takes out index 2 only. The second record with rid 7 moves up and is the one found next,
    // with level 30.
    EXPECT_TRUE(recordlists::removeFirst(&friends, &FriendObject::rid, 7));
    ASSERT_EQ(3, friends.count());
    EXPECT_EQ(30, recordlists::findFirst(&friends, &FriendObject::rid, 7)->level);
    EXPECT_FALSE(recordlists::removeFirst(&friends, &FriendObject::rid, 99));
    EXPECT_EQ(3, friends.count());
}

TEST(RecordListsTest, KeyedUpdatesCopyIntoTheHeldRecordOrAppend) {
    OwnedList list;
    list.addObject(award(1, 0));
    recordlists::copyIntoOrAppend(&list, &ActiveOpenAwardObject::awardId, award(2, 0));
    ActiveOpenAwardObject* held = recordlists::at<ActiveOpenAwardObject>(&list, 0);
    // The same address coming back shows that the new status was written into the held record, so
    // pointers to it survive an update and the order stays 1, 2.
    EXPECT_EQ(held, recordlists::copyIntoOrAppend(&list, &ActiveOpenAwardObject::awardId, award(1, 1)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}), awards(list));

    OwnedList shares;
    auto* share = new ShareTaskObject();
    share->shareId = 4;
    shares.addObject(share);
    auto* fresh = new ShareTaskObject();
    fresh->shareId = 4;
    fresh->shareState = 3;
    EXPECT_EQ(share, recordlists::copyIntoOrAppend(&shares, &ShareTaskObject::shareId, fresh));
    EXPECT_EQ(3, share->shareState);

    OwnedList fashions;
    auto* look = new FashionObject();
    look->fashionId = 51001;
    // With no match in the list, the passed record itself is added and returned.
    EXPECT_EQ(look, recordlists::copyIntoOrAppend(&fashions, &FashionObject::fashionId, look));
    EXPECT_EQ(1, fashions.count());
    EXPECT_EQ(nullptr, recordlists::copyIntoOrAppend(&fashions, &FashionObject::fashionId,
                                                     static_cast<FashionObject*>(nullptr)));
}

TEST(RecordListsTest, ReplacingAnEntryMovesItToTheEnd) {
    OwnedList rewards;
    for (int id : {1, 2, 3}) {
        auto* reward = new ActivityRewardObject();
        reward->id = id;
        rewards.addObject(reward);
    }
    auto* fresh = new ActivityRewardObject();
    fresh->id = 2;
    fresh->rewardId = 9;
    // Removing comes before adding: in the other order, a list without an old entry for this id
    // would lose the fresh record instead.
    recordlists::removeFirst(&rewards, &ActivityRewardObject::id, fresh->id);
    rewards.addObject(fresh);
    std::vector<int> order;
    for (int i = 0; i < rewards.count(); ++i)
        order.push_back(recordlists::at<ActivityRewardObject>(&rewards, i)->id);
    EXPECT_EQ((std::vector<int>{1, 3, 2}), order);
    EXPECT_EQ(9, recordlists::findFirst(&rewards, &ActivityRewardObject::id, 2)->rewardId);
}

} // namespace
