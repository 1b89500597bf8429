#pragma once

// The screen test fixture: a screen opened as the game opens it (the window registry filled as at
// start-up, the scene manager's full-screen host), replies delivered through the real response queue
// and dispatch tick (the global pre-dispatch and push handlers installed), taps through the real
// touch path, and what the client sent read from a test server on 127.0.0.1. Reading what was sent
// never sleeps: a heartbeat is sent as a barrier, and once the server has it every request sent
// before it has been recorded too.
//
//     class MyScreenTest : public testsupport::ScreenTest {};
//     TEST_F(MyScreenTest, Claims) {
//         connect();
//         auto* screen = open<MyScreen>();
//         tap(buttonWithText("领取"));
//         EXPECT_EQ(1u, sent(250, 8).size());
//         reply(250, 8, replyBody);
//     }

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/TouchInjector.h"
#include "tests/ui/ToolkitFixture.h"
#include "tools/testserver/TestServer.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Queues a reply and runs dispatch ticks (one frame each) until the queue has handed it out; the
// frames run are bounded by what was queued, not by a guess.
void deliverReply(FrameDriver& driver, int module, int command, const std::string& body, int state = 0);
void deliverReply(FrameDriver& driver, int module, int command, const google::protobuf::MessageLite& body,
                  int state = 0);
// Runs dispatch ticks until the response queue is empty (what the receive thread or a handler queued).
void drainReplies(FrameDriver& driver);
// Waits for what the receive thread queues and hands it out, until the condition holds or nothing
// more came within the time-out; the condition's result.
bool awaitReplies(FrameDriver& driver, const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
// Taps the centre of the node through the touch dispatchers and runs a frame; fails the test when
// the node is null.
void tapNode(TouchInjector& touch, FrameDriver& driver, engine::Node* node);

// The client's connection to a test server: the server runs the script (by default it records every
// request and never answers), the socket helper is connected to it, and `sent()` gives the requests.
// Ending it closes the connection, waits for the receive thread and stops the server.
class ServerConnection {
public:
    explicit ServerConnection(testserver::Script script = testserver::Script().hold(), bool gatewayHeader = false);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Starts the server and connects; false (with a test failure) when either fails.
    bool open(FrameDriver& driver);
    void close();
    bool isOpen() const { return server_ != nullptr; }
    testserver::TestServer& server() { return *server_; }

    // Every request the client sent so far, heartbeats left out, once the server has read them all.
    std::vector<testserver::Request> sent();
    // Those of one module and command.
    std::vector<testserver::Request> sent(int module, int command);
    // Sends a heartbeat and waits until the server has read it: every request before it is recorded.
    bool barrier();

private:
    testserver::Script script_;
    bool gatewayHeader_;
    std::unique_ptr<testserver::TestServer> server_;
    int barriers_ = 0;
};

// The fixture of screen tests: the toolkit's running scene on the manual clock, a fresh game state
// and design data, an empty text table (see `texts`), the pictures of the standard buttons, the game scene and a main interface layer set
// on the scene manager, every folder's windows and hooks registered as at start-up, and the global
// handlers installed.
class ScreenTest : public toolkit::ToolkitTest {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // Writes the interface texts (key, text) and reloads the text tables.
    void texts(const std::vector<std::pair<std::string, std::string>>& entries);
    // Sprite frames of these names (plain pictures of the size), for the frames a screen places.
    void frames(std::initializer_list<const char*> names, int width = 40, int height = 40);

    // Opens the window of the function id as the game does (the scene manager's route; an id it does
    // not route opens as registered, in the full-screen frame of its kind) and runs a frame; the
    // screen of that type now on the running scene, or null.
    template <class Screen> Screen* open(int functionId = Screen::kFunctionId) {
        openWindow(functionId);
        return firstNodeOfType<Screen>(scene());
    }
    void openWindow(int functionId);

    // The tab page of the id as a window's tab frame builds it (through the window registry), centred
    // on the running scene over the main interface, after a frame; null (with a test failure) when the
    // id builds no page of that type.
    template <class Page> Page* openTab(int tabId = Page::kFunctionId) {
        auto* page = dynamic_cast<Page*>(createTab(tabId));
        EXPECT_NE(nullptr, page) << "tab " << tabId;
        return page ? showTab(page) : nullptr;
    }

    // A reply through the queue and dispatch tick.
    void reply(int module, int command, const google::protobuf::MessageLite& body, int state = 0) {
        deliverReply(driver, module, command, body, state);
    }
    void replyBytes(int module, int command, const std::string& bytes, int state = 0) {
        deliverReply(driver, module, command, bytes, state);
    }

    // Taps the centre of the node through the touch dispatchers, then runs a frame. Fails the test
    // when the node is null.
    void tap(engine::Node* node);
    // Taps the point of the node, in the node's own coordinates, the same way.
    void tapAt(engine::Node* node, const engine::Point& local);

    // Connects the client to a recording test server.
    void connect(testserver::Script script = testserver::Script().hold());
    std::vector<testserver::Request> sent() { return connection().sent(); }
    std::vector<testserver::Request> sent(int module, int command) { return connection().sent(module, command); }
    ServerConnection& connection();

    // Nodes of the running scene (or of `root`): the first with the tag, depth first; the label
    // showing exactly the text; the menu item whose picture shows the text.
    engine::Node* byTag(int tag, engine::Node* root = nullptr) const;
    engine::SystemFontLabel* byText(const std::string& text, engine::Node* root = nullptr) const;
    engine::MenuItem* buttonWithText(const std::string& text, engine::Node* root = nullptr) const;

    // The text shown under the node: its labels and rich texts in order; empty for null.
    static std::string textBelow(engine::Node* node);
    // The quick tips shown so far, oldest first, and whether one shows exactly the text.
    static std::vector<std::string> tips();
    static bool tipShown(const std::string& text);

    LogCapture log;

private:
    static engine::Node* createTab(int tabId);
    template <class Page> Page* showTab(Page* page) {
        placeTab(page);
        return page;
    }
    void placeTab(engine::Node* page);

    engine::Retained<engine::Node> mainUI_;
    std::unique_ptr<ServerConnection> connection_;
};

} // namespace testsupport
