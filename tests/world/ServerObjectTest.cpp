#include "world/ServerObject.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerObject, TextFormReadsEveryRecordInTurn) {
    struct Case {
        const char* text;
        const char* result;
        bool hasError;
    };
    const Case cases[] = {
        {"1.2.3.4_8001_7_north_1", "1.2.3.4_8001_7_north_1", false},
        {"1.2.3.4__8001_7_north_1", "1.2.3.4_8001_7_north_1", false}, // empty pieces are skipped
        {"a_1_2_b_3,c_4_5_d_6", "c_4_5_d_6", false},                  // a later record overwrites
        {"5.6.7.8_9000", "5.6.7.8_9000_0__0", true},                  // missing fields read as empty
        {",,a_1_2_b_3,", "a_1_2_b_3", false},
    };
    for (const Case& c : cases) {
        ServerObject server;
        server.copyFromString(c.text);
        EXPECT_EQ(c.result, server.objectToString()) << c.text;
        EXPECT_EQ(c.hasError, server.getHasError()) << c.text;
    }
}

TEST(ServerObject, MissingFieldsAreLoggedByName) {
    testsupport::LogCapture log;
    ServerObject server;
    server.copyFromString("host_80");
    EXPECT_TRUE(log.contains("ServerObject::copyFromString : servernum is null"));
    EXPECT_TRUE(log.contains("ServerObject::copyFromString : servername is null"));
    EXPECT_TRUE(log.contains("ServerObject::copyFromString : status is null"));
    EXPECT_FALSE(log.contains("host is null"));
}

TEST(ServerObject, EmptyTextChangesNothing) {
    testsupport::LogCapture log;
    ServerObject server;
    server.setHost("kept");
    server.copyFromString("");
    server.copyFromString(nullptr);
    EXPECT_EQ("kept_6000_1__0", server.objectToString());
    EXPECT_FALSE(server.getHasError());
    EXPECT_EQ(2u, log.count("ServerObject::copyFromString : string len = 0"));
}

TEST(ServerObject, CopyTakesEverythingButTheErrorFlag) {
    ServerObject broken;
    broken.copyFromString("h_1");
    ServerObject copy;
    copy.copyFrom(&broken);
    EXPECT_EQ(broken.objectToString(), copy.objectToString());
    EXPECT_FALSE(copy.getHasError());
}

} // namespace
