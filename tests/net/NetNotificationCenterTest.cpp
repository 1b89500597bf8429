/*
 * Posts a response under a name and checks that the observer gets an equal but separate object,
 * and that it gets nothing once removed.
 */
#include "net/NetNotificationCenter.h"

#include "engine/base/RefCounted.h"
#include "net/ResponseData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NetNotificationCenter, ObserversReceiveTheirOwnCopyOfTheResponse) {
    NetNotificationCenter* center = NetNotificationCenter::sharedNetNotificationCenter();
    int target = 0;
    ResponseData* seen = nullptr;
    std::string payload;
    center->addNCCObserver("netTest", &target, [&](engine::RefCounted* object) {
        seen = dynamic_cast<ResponseData*>(object);
        if (seen)
            payload = seen->getBuffer();
    });

    // The length is given because the zero byte in the middle would otherwise cut the string to
    // one byte.
    auto* response = new ResponseData(110, 9, 1, std::string("\x08\x00\x10", 3));
    center->postNCCNotification("netTest", response);
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen, response);
    EXPECT_EQ(seen->getEvent1(), 110);
    EXPECT_EQ(seen->getEvent2(), 9);
    EXPECT_EQ(seen->getState(), 1);
    EXPECT_EQ(payload, std::string("\x08\x00\x10", 3));
    response->release();

    seen = nullptr;
    // Posting null must not crash; the cast in the observer turns a null object into null.
    center->postNCCNotification("netTest", nullptr);
    EXPECT_EQ(seen, nullptr);
    center->removeNCCObserver("netTest", &target);
    response = new ResponseData(110, 9, std::string());
    center->postNCCNotification("netTest", response);
    EXPECT_EQ(seen, nullptr);
    response->release();
    // Comes last because the checks above still read the received copy after the post has
    // returned.
    engine::ReleasePool::shared().drain();
}

} // namespace
