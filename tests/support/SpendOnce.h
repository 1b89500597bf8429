#pragma once

// The check of a request that spends: the player's gesture that sends it is made three times: once,
// again at once (a quick loading box, when the send shows one, takes that touch), and again after
// the quick loading box has given up (its spinner delay and its time-out run out on the manual
// clock, no reply having come). The caller then counts what reached the test server: one request.

#include "tests/support/FrameDriver.h"
#include "tests/support/NodeQueries.h"
#include "ui/XLoadingBox.h"

#include "main.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Runs frames until every quick loading box has removed itself; a box still there fails the test.
inline void outlastLoadingBox(FrameDriver& driver, engine::Node* scene) {
    driver.advance(XLoadingBox::kQuickSpinnerDelay + XLoadingBox::kQuickTimeout + 0.5f);
    EXPECT_EQ(nullptr, firstNodeOfType<XLoadingBox>(scene)) << "a loading box is still waiting";
}

inline void pressThrice(FrameDriver& driver, engine::Node* scene, const std::function<void()>& press) {
    press();
    press();
    outlastLoadingBox(driver, scene);
    press();
}

// The server's error notice (2, 1) refusing the request (module, command); status 1 also posts the
// body back as the refused reply.
inline game::GMsg::Msg_2_1 refusalNotice(int module, int command, int status = 0) {
    game::GMsg::Msg_2_1 notice;
    notice.set_key1(module);
    notice.set_key2(command);
    notice.set_status(status);
    return notice;
}

} // namespace testsupport
