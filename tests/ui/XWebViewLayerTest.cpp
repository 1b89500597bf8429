/*
 * Checks how a web page view is placed, loaded and removed through the host, using a recording
 * host that lists the calls it gets as text. XWebViewLayer turns a size in design units into
 * screen pixels, then sends displayWebView followed by updateURL. WebViewLayer owns the window
 * side: creating it shows the page, and leaving the scene sends removeWebView.
 */
#include "ui/XWebViewLayer.h"

#include "platform/RecordingHostBridge.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/WebViewLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class XWebViewLayerTest : public toolkit::ToolkitTest {
protected:
    XWebViewLayerTest() {
        // A 1920 x 1080 screen showing 1280 x 720 design units.
        engine::Director& director = engine::Director::shared();
        // Cover takes the larger ratio, max(1920 / 1280, 1080 / 960) = 1.5 pixels per design unit.
        // Of the 960 units of height 1080 / 1.5 = 720 are visible.
        director.setFrameSize(1920.f, 1080.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
    }
    // The caller owns the result. A test that drops it destroys the holder at the end of the
    // statement, and the exact call lists below show that this alone sends no removeWebView().
    static std::unique_ptr<XWebViewLayer> show(const char* url, float width, float height) {
        return std::unique_ptr<XWebViewLayer>(
            XWebViewLayer::showWebView(url, engine::Size(width, height), engine::Point(640.f, 400.f), false));
    }

    platform::RecordingHostBridge host;
    testsupport::LogCapture log;
};

TEST_F(XWebViewLayerTest, ThePageIsPlacedInScreenPixelsAndLoaded) {
    auto holder = show("https://agreement.example/terms", 900.f, 500.f);
    ASSERT_NE(nullptr, holder);
    // The size is 900 * 1.5 = 1350 by 500 * 1.5 = 750, and the origin centres it on the screen:
    // (1920 - 1350) / 2 = 285 and (1080 - 750) / 2 = 165.
    EXPECT_EQ(
        (std::vector<std::string>{"displayWebView(285,165,1350,750)", "updateURL(https://agreement.example/terms)"}),
        host.calls);
    EXPECT_TRUE(log.contains("center(285.00,165.00)"));
    EXPECT_TRUE(log.contains("size(1350.00,750.00)"));
    holder->removeWebView();
    EXPECT_EQ("removeWebView()", host.calls.back());

    // A page larger than the visible area: a negative origin, passed on as is; a fraction of a
    // pixel is cut toward zero.
    host.calls.clear();
    // 1300.4 * 1.5 = 1950.6 becomes 1950, and (1920 - 1950.6) / 2 = -15.3 becomes -15, where
    // rounding down would give -16.
    show("http://a.example/", 1300.4f, 800.f);
    EXPECT_EQ("displayWebView(-15,-60,1950,1200)", host.calls.at(0));

    // An older host without displayWebView still gets the address.
    host.calls.clear();
    host.missing = {"displayWebView"};
    show("https://a.example/", 900.f, 500.f);
    EXPECT_EQ(std::vector<std::string>{"updateURL(https://a.example/)"}, host.calls);
    EXPECT_TRUE(log.contains("jni:displayWebView 函数不存在"));
}

TEST_F(XWebViewLayerTest, OnlyWebAddressesReachTheHost) {
    const std::vector<std::pair<const char*, bool>> addresses = {
        {"https://a.example/x?y=1", true},
        {"HTTP://A.EXAMPLE", true},
        {"file:///data/secret", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent", false},
        {"", false},
        {"https://", false},
        {"ftp://a.example", false},
    };
    for (const auto& [url, allowed] : addresses) {
        SCOPED_TRACE(url);
        host.calls.clear();
        // A refused address still yields a holder, so callers cannot tell from the result; the
        // refusal shows only in the empty call list and the log.
        EXPECT_NE(nullptr, show(url, 900.f, 500.f));
        EXPECT_EQ(allowed ? 2u : 0u, host.calls.size());
    }
    EXPECT_TRUE(log.contains("XWebViewLayer: refused a web address that is not http or https"));
    EXPECT_FALSE(log.contains("secret")); // the refused address itself is not logged

    // No host at all: nothing is called.
    platform::HostBridge::install(nullptr);
    EXPECT_NE(nullptr, show("https://a.example/", 900.f, 500.f));
    platform::HostBridge::install(&host);
}

TEST_F(XWebViewLayerTest, TheWindowShowsTheViewFromCreationAndRemovesItWhenItLeaves) {
    WebViewLayer* window = WebViewLayer::create("https://agreement.example/", engine::Size(900.f, 500.f));
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(engine::Point(640.f, 480.f), window->position());
    EXPECT_EQ(2u, host.calls.size());
    EXPECT_EQ(nullptr, window->holder()->parent()); // not in the scene

    scene()->addChild(window);
    driver.step();
    EXPECT_EQ(2u, host.calls.size());
    // The holder has no parent, so removing nodes from the scene does not reach it. The window
    // itself has to tell the host when it leaves.
    scene()->removeChild(window, true);
    EXPECT_EQ("removeWebView()", host.calls.back());
    EXPECT_TRUE(log.contains("onexxxit"));

    // Leaving with the whole scene does the same.
    host.calls.clear();
    scene()->addChild(WebViewLayer::create("https://agreement.example/", engine::Size(900.f, 500.f)));
    driver.step();
    switchScene();
    EXPECT_EQ("removeWebView()", host.calls.back());
}

} // namespace
