// The global push handlers register the login replies and the role pushes before the scripts'
// global observers and every other identifier after them; the scripts' hooks run at registration
// and at unregistration.
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "script/NetObserverLayer.h"
#include "tests/support/ScriptTestSupport.h"

#include <algorithm>
#include <set>

namespace {

class GlobalHandlerRegistrationTest : public scripttest::ScriptFixture {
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

TEST_F(GlobalHandlerRegistrationTest, NativeHandlersComeBeforeTheScriptsForLoginAndRoleOnly) {
    // A recording script observer registered by the scripts' hook for one identifier of each group.
    ASSERT_EQ(run("received = {}\n"
                  "function addLuaGCScheduleEvent()\n"
                  "  if not observer then\n"
                  "    observer = NetObserverLayer:create()\n"
                  "    observer:retain()\n"
                  "    observer:registerScriptNetObserver(function(module, command)\n"
                  "      received[#received + 1] = module .. ',' .. command\n"
                  "    end)\n"
                  "  end\n"
                  "  observer:addNetObserver(200015)\n"
                  "  observer:addNetObserver(700001)\n"
                  "end\n"
                  "function removeLuaGCScheduleEvent()\n"
                  "  observer:removeNetObserver(200015)\n"
                  "  observer:removeNetObserver(700001)\n"
                  "  observer:release()\n"
                  "  observer = nil\n"
                  "end"),
              "");
    GCResponseHelper::sharedGCResponseHelper();
    GCScheduleHelper* helper = GCScheduleHelper::sharedGCScheduleHelper();
    helper->registerIdentifiers(); // the order is the same however often it runs

    const auto& before = GCScheduleHelper::identifiersBeforeScripts();
    const auto& after = GCScheduleHelper::identifiersAfterScripts();
    EXPECT_EQ(4u, before.size());
    EXPECT_EQ(67u, after.size());
    std::set<int> all(before.begin(), before.end());
    all.insert(after.begin(), after.end());
    EXPECT_EQ(71u, all.size());
    for (int id : all) {
        const std::vector<NetObserver*> observers = MessageCenter::shared()->observersFor(id);
        EXPECT_EQ(1, std::count(observers.begin(), observers.end(), helper)) << id;
    }

    const std::vector<NetObserver*> role = MessageCenter::shared()->observersFor(200015);
    const std::vector<NetObserver*> scene = MessageCenter::shared()->observersFor(700001);
    ASSERT_EQ(2u, role.size());
    ASSERT_EQ(2u, scene.size());
    EXPECT_EQ(helper, role[0]);
    EXPECT_EQ(helper, scene[1]);
    EXPECT_EQ(role[1], scene[0]); // the script observer

    auto* response = new ResponseData(70, 1, 0, std::string());
    MessageCenter::shared()->dealMessage(response);
    response->release();
    EXPECT_EQ(eval("received[1]"), "70,1");

    helper->unregisterIdentifiers();
    EXPECT_EQ(eval("observer"), "nil");
    for (int id : all)
        EXPECT_FALSE(MessageCenter::shared()->hasEntry(id)) << id;
}

} // namespace
