// The scripts' observer layer: a script function registered on the layer receives the responses of
// the identifiers the layer observes, payload bytes included.
#include "script/NetObserverLayer.h"
#include "engine/base/RefCounted.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "tests/support/ScriptTestSupport.h"

#include <string>

namespace {

// Hands one response to the registry's observers, as a dispatch tick does.
void deliver(int module, int command, int extra, const std::string& payload) {
    // The holder keeps the response alive for the call and gives up its reference on return, so a
    // script handler must copy what it wants to keep.
    auto response = engine::makeRetained<ResponseData>(module, command, extra, payload);
    MessageCenter::shared()->dealMessage(response.get());
}

class NetObserverLayerTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
    }
    void TearDown() override {
        MessageCenter::shared()->removeAllMessage();
        ScriptFixture::TearDown();
    }
};

TEST_F(NetObserverLayerTest, AScriptHandlerReceivesTheResponsesOfItsIdentifiers) {
    // The script retains the layer so that it outlasts the pool. Lua counts bytes from 1, so
    // string.byte(payload, 2) reads the zero byte in the middle; with the length 3 the entry
    // becomes "340,5,1,3,0", which shows that the payload is not cut at the zero.
    ASSERT_EQ(run("received = {}\n"
                  "observer = NetObserverLayer:create()\n"
                  "observer:retain()\n"
                  "observer:registerScriptNetObserver(function(module, command, extra, payload)\n"
                  "  received[#received + 1] = module .. ',' .. command .. ',' .. extra .. ',' .. #payload ..\n"
                  "      ',' .. string.byte(payload, 2)\n"
                  "end)\n"
                  "observer:addNetObserver(3400005)"),
              "");
    deliver(340, 5, 1, std::string("\x08\x00\x12", 3));
    // Command 6 was not registered, so the count stays at 1.
    deliver(340, 6, 0, std::string("\x08\x01", 2));
    EXPECT_EQ(eval("#received"), "1");
    EXPECT_EQ(eval("received[1]"), "340,5,1,3,0");
    EXPECT_TRUE(log_.contains("Lua-Log NetObserverLayer::updateViewForMessage [340,5]"));

    ASSERT_EQ(run("observer:removeNetObserver(3400005)"), "");
    deliver(340, 5, 0, std::string("\x08\x02", 2));
    EXPECT_EQ(eval("#received"), "1");
    // Balances the retain in the script above.
    ASSERT_EQ(run("observer:release()"), "");
}

TEST_F(NetObserverLayerTest, ALayerWithoutAHandlerOnlyLogsAndADestroyedOneIsForgotten) {
    NetObserverLayer* layer = NetObserverLayer::create();
    layer->addNetObserver(200015);
    // Handler 0 stands for no script function: the response is logged and nothing is called.
    layer->registerScriptNetObserver(0);
    deliver(20, 15, 0, std::string());
    EXPECT_TRUE(log_.contains("Lua-Log NetObserverLayer::updateViewForMessage [20,15]"));
    // Nothing retained this layer, so draining the pool destroys it. Its registration has to
    // vanish with it, since the test never removes it, and the pointer must not be used
    // afterwards.
    engine::ReleasePool::shared().drain();
    EXPECT_TRUE(MessageCenter::shared()->observersFor(200015).empty());
}

} // namespace
