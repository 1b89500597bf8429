/*
 * Stands in for player and server around the real singletons: replies enter the shared
 * MessageCenter queue and leave it during driver.step(), taps go through the touch injector, and
 * requests are read back from a local test server. drainReplies is the common step under
 * deliverReply, awaitReplies and ServerConnection::open. The fixture's constructor and destructor
 * reset the same process-wide state, so one test's leavings do not reach the next. A test calls
 * connect() before it asks for sent(), and sent() relies on barrier() to know the server has
 * caught up.
 */
#include "tests/support/ScreenFixture.h"

#include "app/GameWindows.h"
#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Layer.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/ServerObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"
#include "world/TaskManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace testsupport {

namespace {

// Keys and texts are inserted without XML escaping, so an ampersand or a less-than sign has to be
// passed already escaped. An empty list gives an empty dict, which is still a valid table.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : entries)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

bool isHeartbeat(const testserver::Request& request) {
    return request.module == SocketHelper::kHeartbeatModule && request.command == SocketHelper::kHeartbeatCommand;
}

} // namespace

void drainReplies(FrameDriver& driver) {
    MessageCenter* center = MessageCenter::shared();
    // One response per tick; a handler may queue more, which the loop then hands out too. A queue
    // that never empties is a fault of its own.
    constexpr int kMostTicks = 10000;
    // A zero time-out only polls, so the loop ends as soon as nothing is queued and never waits
    // for the network.
    for (int tick = 0; center->waitForEntries(std::chrono::milliseconds(0)); ++tick) {
        // The queue is polled before this check, so a queue emptied by exactly the 10000th step
        // still passes; the failure needs an entry left after 10000 steps.
        if (tick == kMostTicks) {
            ADD_FAILURE() << "the response queue did not empty";
            return;
        }
        driver.step();
    }
}

// The condition is tested before any wait, so one that already holds returns true without running
// a frame. The time-out applies to each wait and not to the whole call: with 5000 ms, replies
// arriving 4 seconds apart keep it going.
bool awaitReplies(FrameDriver& driver, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    MessageCenter* center = MessageCenter::shared();
    while (!condition()) {
        // After a quiet time-out the condition gets one last look, since it may have come true
        // during the wait.
        if (!center->waitForEntries(timeout))
            return condition();
        drainReplies(driver);
    }
    return true;
}

void tapNode(TouchInjector& touch, FrameDriver& driver, engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "nothing to tap";
        return;
    }
    const engine::Size size = node->contentSize();
    // The centre is taken in the node's own coordinates, so a 60 by 60 picture is tapped at (30,
    // 30) whatever its position or parents; localToWorld accounts for those.
    const engine::Point centre = node->localToWorld(engine::Point(size.width / 2.f, size.height / 2.f));
    touch.tap(TouchInjector::screenPointFor(centre));
    driver.step();
}

void deliverReply(FrameDriver& driver, int module, int command, const std::string& body, int state) {
    // Draining hands out everything queued, so replies already waiting and those queued by
    // handlers are dispatched in this call too.
    MessageCenter::shared()->addMessage(new ResponseData(module, command, state, body));
    drainReplies(driver);
}

void deliverReply(FrameDriver& driver, int module, int command, const google::protobuf::MessageLite& body,
                  int state) {
    deliverReply(driver, module, command, body.SerializeAsString(), state);
}

ServerConnection::ServerConnection(testserver::Script script, bool gatewayHeader)
    : script_(std::move(script)), gatewayHeader_(gatewayHeader) {}

ServerConnection::~ServerConnection() {
    close();
}

// Closing first lets the same object be opened again; script_ is a member and stays available for
// the next server.
bool ServerConnection::open(FrameDriver& driver) {
    close();
    server_ = std::make_unique<testserver::TestServer>(script_, gatewayHeader_);
    if (!server_->start()) {
        ADD_FAILURE() << "the test server did not start";
        // Clearing the pointer makes isOpen() false and turns the later close() into a no-op.
        server_.reset();
        return false;
    }
    ServerObject target;
    target.setHost("127.0.0.1");
    target.setPort(server_->port());
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    socket->setServerInfo(&target);
    // The connect blocks until it is decided; its event is queued for the dispatch tick.
    if (socket->startConnectThread() != 0 || !socket->isConnected()) {
        // server_ stays set on this path, so close() still shuts down both the socket and the
        // server.
        ADD_FAILURE() << "the client did not connect to the test server";
        return false;
    }
    // Sent before the queued connect event is dispatched, so it precedes whatever the handlers of
    // that event send.
    if (gatewayHeader_)
        GameHelper::sharedGameHelper()->sendTGWMsg();
    drainReplies(driver);
    return true;
}

// The order matters: the socket ends first, then the receive threads get up to 5 seconds to
// finish, and only then is the queue emptied, so that what they queued last is removed as well.
// Without a server nothing happens, which makes a second call harmless.
void ServerConnection::close() {
    if (!server_)
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    socket->exitConnectThread();
    socket->waitForReceiveThreads(std::chrono::milliseconds(5000));
    MessageCenter::shared()->removeAllMessage();
    server_->stop();
    server_.reset();
}

bool ServerConnection::barrier() {
    if (!server_) {
        ADD_FAILURE() << "no test server is connected";
        return false;
    }
    SocketHelper::sharedSocketHelper()->sendMessage(SocketHelper::kHeartbeatModule, SocketHelper::kHeartbeatCommand);
    // Counting up keeps an earlier heartbeat from satisfying a later barrier: the second call
    // waits for two. This relies on the server's request list keeping its old entries.
    const std::size_t expected = std::size_t(++barriers_);
    const bool arrived = server_->waitUntil([&] {
        std::size_t heartbeats = 0;
        for (const testserver::Request& request : server_->requests())
            heartbeats += isHeartbeat(request) ? 1 : 0;
        return heartbeats >= expected;
    });
    if (!arrived)
        ADD_FAILURE() << "the heartbeat barrier did not reach the test server";
    return arrived;
}

std::vector<testserver::Request> ServerConnection::sent() {
    std::vector<testserver::Request> found;
    // A failed barrier has already failed the test; the empty list then does not mean that nothing
    // was sent.
    if (!barrier())
        return found;
    for (const testserver::Request& request : server_->requests())
        if (!isHeartbeat(request))
            found.push_back(request);
    return found;
}

std::vector<testserver::Request> ServerConnection::sent(int module, int command) {
    std::vector<testserver::Request> found;
    for (const testserver::Request& request : sent())
        if (request.module == module && request.command == command)
            found.push_back(request);
    return found;
}

// Global state is cleared before handlers are installed and the scene is built. The queue is
// emptied before dispatching is ensured, so messages from an earlier test are not handed to this
// one's handlers.
ScreenTest::ScreenTest() {
    LocalizeUtil::resetForTests();
    texts({});
    engine::UserDefaults::shared().resetStore();
    GlobalDataHelper::purgeGlobalData();
    TaskManager::purgeTaskData();
    GlobalHandlerViews::shared().reset();
    GameHelper::sharedGameHelper()->services() = GameHelper::Services();
    MessageCenter::shared()->removeAllMessage();
    MessageCenter::shared()->ensureDispatching();
    GameWindows::registerAll();
    GCResponseHelper::installPreDispatch();
    GCResponseHelper::sharedGCResponseHelper();
    GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();

    // The pictures of the standard buttons.
    for (const char* name : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png", "ui/com/btn_red_n.png",
                             "ui/com/btn_red_s.png"})
        picture(name, 60, 60);

    // mainUI_ retains the layer for the fixture's lifetime. It sits at order 1, below the tab
    // pages that placeTab adds at 3.
    mainUI_ = engine::Layer::create();
    scene()->addChild(mainUI_.get(), 1);
    SceneManager::sharedSceneManager()->setGameScene(scene());
    SceneManager::sharedSceneManager()->setMainUILayer(mainUI_.get());
}

ScreenTest::~ScreenTest() {
    GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
    MessageCenter::shared()->setPreDispatch(nullptr);
    // Ended here explicitly because members are destroyed only after this body; the receive thread
    // must be done before the queue and the records are cleared.
    connection_.reset();
    MessageCenter::shared()->removeAllMessage();
    GameHelper::sharedGameHelper()->services() = GameHelper::Services();
    GlobalHandlerViews::shared().reset();
    TaskManager::purgeTaskData();
    GlobalDataHelper::purgeGlobalData();
    engine::UserDefaults::shared().resetStore();
}

// Each call rewrites the whole file, so entries from an earlier call are gone unless passed again,
// and the tip table is emptied. The reset makes the tables load from the new files.
void ScreenTest::texts(const std::vector<std::pair<std::string, std::string>>& entries) {
    assets.write("content_cn.plist", plist(entries));
    assets.write("tip_cn.plist", plist({}));
    LocalizeUtil::resetForTests();
}

void ScreenTest::frames(std::initializer_list<const char*> names, int width, int height) {
    for (const char* name : names)
        frame(name, width, height);
}

void ScreenTest::openWindow(int functionId) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Node* before = scenes->getFullScreenLayer();
    // A copy, because the route may change the scene's own list, and the comparison below needs
    // the old one.
    const std::vector<engine::Node*> shownBefore = scene()->children();
    scenes->gotoFullScreenLayer(functionId);
    // Routed ids open in the full-screen frame or in a layer of their own (the function frame) on the scene.
    const bool routed = scenes->getFullScreenLayer() != before || scene()->children() != shownBefore;
    if (!routed && WindowRegistry::shared().hasWindow(functionId)) {
        // An id the scene manager does not route: its registered window in the frame it asks for.
        int frameKind = 0;
        // A null window opens nothing and records no failure here; open() then returns null unless
        // such a screen is already on the scene.
        if (engine::Node* window = WindowRegistry::shared().createWindow(functionId, &frameKind))
            scenes->openFullScreenLayer(window, frameKind);
    }
    driver.step();
}

void ScreenTest::tap(engine::Node* node) {
    tapNode(touch, driver, node);
}

void ScreenTest::connect(testserver::Script script) {
    // The assignment destroys any former connection, closing the shared socket before open()
    // connects it again.
    connection_ = std::make_unique<ServerConnection>(std::move(script));
    connection_->open(driver);
}

ServerConnection& ScreenTest::connection() {
    if (!connection_) {
        ADD_FAILURE() << "the test did not connect";
        // An unopened connection keeps the returned reference valid; sent() on it adds a failure
        // and returns an empty list.
        connection_ = std::make_unique<ServerConnection>();
    }
    return *connection_;
}

engine::Node* ScreenTest::createTab(int tabId) {
    return WindowRegistry::shared().createTab(tabId);
}

void ScreenTest::placeTab(engine::Node* page) {
    page->setPosition(screenkit::visibleCentre());
    scene()->addChild(page, 3);
    driver.step();
}

void ScreenTest::tapAt(engine::Node* node, const engine::Point& local) {
    // The assertion leaves only this function, so the calling test continues after a null node.
    ASSERT_NE(nullptr, node) << "no node to tap";
    const engine::Point world = node->localToWorld(local);
    touch.tap(at(world.x, world.y));
    driver.step();
}

engine::Node* ScreenTest::byTag(int tag, engine::Node* root) const {
    return nodeWithTag(root ? root : scene(), tag);
}

engine::SystemFontLabel* ScreenTest::byText(const std::string& text, engine::Node* root) const {
    return labelWithText(root ? root : scene(), text);
}

engine::MenuItem* ScreenTest::buttonWithText(const std::string& text, engine::Node* root) const {
    for (engine::MenuItem* item : nodesOfType<engine::MenuItem>(root ? root : scene()))
        if (labelWithText(item, text))
            return item;
    return nullptr;
}

// Pieces are joined without a separator, in walk order: labels "3" and "/5" read as "3/5".
std::string ScreenTest::textBelow(engine::Node* node) {
    std::string text;
    if (!node)
        return text;
    node->walk([&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n))
            text += label->string();
        if (auto* rich = dynamic_cast<XColorText*>(n))
            for (std::size_t i = 0; i < rich->labelCount(); ++i)
                text += rich->label(i)->string();
    });
    return text;
}

std::vector<std::string> ScreenTest::tips() {
    std::vector<std::string> shown;
    if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
        for (const auto& strip : view->strips())
            shown.push_back(textBelow(strip.get()));
    return shown;
}

// The whole strip has to match, so "Not enough" does not find "Not enough gold".
bool ScreenTest::tipShown(const std::string& text) {
    const std::vector<std::string> shown = tips();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

} // namespace testsupport
