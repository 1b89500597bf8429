/*
 * Pins down the text form of a server record, host_port_number_name_status with commas between
 * records, through reading, printing and copying. Reading reuses one object for the whole text, so
 * the last non-empty record wins. Faults show in two ways, as the error flag and as a logged line,
 * while the fields that could be read are kept.
 */
#include "records/ServerObject.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerObject, TextFormReadsEveryRecordInTurn) {
    struct Case {
        const char* text;
        const char* result;
        bool hasError;
        const char* logged; // a line the reading logs, or null
    };
    const Case cases[] = {
        {"h_6000_5_Name_1", "h_6000_5_Name_1", false, nullptr},
        {"1.2.3.4_8001_7_north_1", "1.2.3.4_8001_7_north_1", false, nullptr},
        // Four fields: the status is missing.
        {"h_6000_5_Name", "h_6000_5_Name_0", true, "ServerObject::copyFromString : status is null"},
        // An empty piece keeps the positions of the fields after it.
        {"h__5_N_1", "h_0_5_N_1", true, "ServerObject::copyFromString : port is null"},
        {"_6000_5_N_1", "_6000_5_N_1", true, "ServerObject::copyFromString : host is null"},
        {"a_1_2_b_3,c_4_5_d_6", "c_4_5_d_6", false, nullptr}, // a later record overwrites
        {"5.6.7.8_9000", "5.6.7.8_9000_0__0", true, "ServerObject::copyFromString : servername is null"},
        {",,a_1_2_b_3,", "a_1_2_b_3", false, nullptr}, // empty records are skipped
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a line logged by an earlier case can't satisfy this
        // one.
        testsupport::LogCapture log;
        ServerObject server;
        server.copyFromString(c.text);
        EXPECT_EQ(c.result, server.objectToString()) << c.text;
        EXPECT_EQ(c.hasError, server.getHasError()) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.text;
        }
    }
}

TEST(ServerObject, RoundTripKeepsEveryField) {
    ServerObject server;
    server.copyFromString("h_6000_5_Name_1");
    EXPECT_EQ("h", server.getHost());
    EXPECT_EQ(6000, server.getPort());
    EXPECT_EQ(5, server.getServerNum());
    EXPECT_EQ("Name", server.getServerName());
    EXPECT_EQ(1, server.getStatus());
    ServerObject again;
    // The temporary string lives until the end of the statement, which covers the whole reading.
    again.copyFromString(server.objectToString().c_str());
    EXPECT_EQ(server.objectToString(), again.objectToString());
    EXPECT_FALSE(again.getHasError());
}

TEST(ServerObject, EmptyTextChangesNothing) {
    testsupport::LogCapture log;
    ServerObject server;
    server.setHost("kept");
    server.copyFromString("");
    server.copyFromString(nullptr);
    // Port 6000, number 1, an empty name and status 0 are what a new object starts with; reading a
    // record with missing fields would have put 0 over the port or number.
    EXPECT_EQ("kept_6000_1__0", server.objectToString());
    EXPECT_FALSE(server.getHasError());
    // One line for the empty text and one for the null pointer.
    EXPECT_EQ(2u, log.count("ServerObject::copyFromString : string len = 0"));
}

TEST(ServerObject, CopyTakesEverythingButTheErrorFlag) {
    ServerObject broken;
    // Only host and port are given, so the source has its error flag set while its remaining
    // fields hold empty values.
    broken.copyFromString("h_1");
    ServerObject copy;
    copy.copyFrom(&broken);
    EXPECT_EQ(broken.objectToString(), copy.objectToString());
    EXPECT_FALSE(copy.getHasError());
}

} // namespace
