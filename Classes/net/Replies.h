#pragma once

#include "engine/base/RefCounted.h"
#include "net/NetObserver.h"
#include "net/ResponseData.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The replies a screen answers, one row each: module, command, message type and the member function
// that takes the decoded message. The table is a member of the screen; the screen's onEnter calls
// `enter()` (every row's identifier is registered with the message center) and its onExit calls
// `exit()`. A reply is decoded into the row's message type before the member function runs; a body
// that does not decode is logged in one place, in the row's words ("parse <type> error" unless the
// row says otherwise), and goes no further. A reply in the refused state (the global handlers post a
// refused request's body back as its reply) never reaches the member function unless the row says
// what a refusal does: its own line (`whenRefused`, with or without an action) or a member function
// that reads the state itself (`alsoRefused`). Any other row drops it with one line naming the screen
// and the reply. The screen is kept alive while its member function runs, so a handler that closes
// the screen returns safely.
//
//     replies_.on(250, 7, this, &AssistantActiveLayer::onActiveness);   // void onActiveness(const Msg_250_7_&)
//     replies_.on(160, 5, this, &ZhongJiLayer::onClaim).whenRefused("ZhongJiLayer: the claim was refused ...");
//     replies_.on(10, 2, this, &LoginScene::onLogin).before([this] { saveServerInfo(); });
//     replies_.on(160, 1, this, &NPCTalkLayer::onAccepted).whenRefused("...", [this] { close(); });
//     replies_.on(90, 1, this, &ForgingQiangHuaLayer::onStrengthen).alsoRefused();   // reads the state
class Replies : public NetObserver {
public:
    // The words of an undecodable body; %s is the message type with "::" between its names.
    static constexpr const char* kParseError = "parse %s error";
    // The reply state of an error notice the global handlers post back as the reply itself.
    static constexpr int kRefusedState = 1;

    // What a row does with a reply in the refused state.
    enum class Refusal {
        Dropped, // the default: one line naming the screen and the reply, nothing else
        Logged,  // the row's own line, nothing else
        Acted,   // the row's own line (if any), then its action
        Handled, // the member function takes it and reads the state itself
    };

    // The message-center identifier of a reply.
    static constexpr int idOf(int module, int command) { return module * 10000 + command; }

    // One row; its setters return the row so that they chain after `on`.
    class Row {
    public:
        // Another spelling of the undecodable-body line (a printf format with one %s for the type).
        Row& parseLog(const char* format);
        // A reply in the refused state is logged with this line and not decoded or handled.
        Row& whenRefused(const char* line);
        // The same, and the action runs after the line (the screen is kept alive while it runs).
        Row& whenRefused(const char* line, std::function<void()> action);
        // The member function also takes a reply in the refused state and tells it apart itself
        // (`ResponseData::getState()`), for a reply whose refusal has behaviour of its own.
        Row& alsoRefused();
        Refusal refusal() const;
        // An action run for every reply of the row before anything else: before the refused check
        // and the decoding, so also for a body that does not decode.
        Row& before(std::function<void()> action);

    private:
        friend class Replies;
        int module = 0;
        int command = 0;
        std::string typeName;
        std::string parseFormat = kParseError;
        std::string refusedLine;
        std::function<void()> refusedAction;
        std::function<void()> beforeAction;
        bool takesRefused = false;
        // The screen's class, for the line of a dropped refusal.
        std::string screenName;
        // Runs an action with the screen kept alive.
        std::function<void(const std::function<void()>&)> guarded;
        // Decodes into the message and calls the member function; false when the body did not decode.
        std::function<bool(ResponseData& response)> handle;
    };

    Replies() = default;
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;
    ~Replies() override;

    // A row whose member function takes the decoded message.
    template <class Screen, class Message>
    Row& on(int module, int command, Screen* screen, void (Screen::*method)(const Message&)) {
        return add(module, command, typeNameOf<Message>(), screenNameOf<Screen>(), guardOf(screen), [screen, method](ResponseData& response) {
            Message message;
            if (!message.ParseFromString(response.getBuffer()))
                return false;
            [[maybe_unused]] auto keep = retain(screen);
            (screen->*method)(message);
            return true;
        });
    }
    // A row whose member function also reads the reply itself (its state).
    template <class Screen, class Message>
    Row& on(int module, int command, Screen* screen, void (Screen::*method)(const Message&, const ResponseData&)) {
        return add(module, command, typeNameOf<Message>(), screenNameOf<Screen>(), guardOf(screen), [screen, method](ResponseData& response) {
            Message message;
            if (!message.ParseFromString(response.getBuffer()))
                return false;
            [[maybe_unused]] auto keep = retain(screen);
            (screen->*method)(message, response);
            return true;
        });
    }
    // A row without a body to decode.
    template <class Screen> Row& on(int module, int command, Screen* screen, void (Screen::*method)(const ResponseData&)) {
        return add(module, command, std::string(), screenNameOf<Screen>(), guardOf(screen), [screen, method](ResponseData& response) {
            [[maybe_unused]] auto keep = retain(screen);
            (screen->*method)(response);
            return true;
        });
    }

    // Registers every row with the message center (again after an exit); rows added later are
    // registered as they come while entered.
    void enter();
    // Takes the table out of the message center.
    void exit();
    bool entered() const { return entered_; }
    std::size_t rowCount() const { return rows_.size(); }
    // What the row of the reply does with a refusal; Dropped for a reply without a row.
    Refusal refusalOf(int module, int command) const;
    // The screen's class the rows belong to (the class of the first row's member function).
    std::string screenName() const;

    void updateViewForMessage(ResponseData* response) override;

    // "game.GAward.Msg_250_7_" as "game::GAward::Msg_250_7_".
    static std::string cppTypeName(const std::string& protoName);

private:
    template <class Message> static std::string typeNameOf() {
        return cppTypeName(Message::default_instance().GetTypeName());
    }
    template <class Screen> static std::string screenNameOf() { return demangled(typeid(Screen).name()); }
    static std::string demangled(const char* name);
    template <class Screen> static auto retain(Screen* screen) {
        if constexpr (std::is_base_of_v<engine::RefCounted, Screen>)
            return engine::Retained<Screen>(screen);
        else
            return 0;
    }
    template <class Screen> static std::function<void(const std::function<void()>&)> guardOf(Screen* screen) {
        return [screen](const std::function<void()>& action) {
            [[maybe_unused]] auto keep = retain(screen);
            action();
        };
    }
    Row& add(int module, int command, std::string typeName, std::string screenName,
             std::function<void(const std::function<void()>&)> guarded, std::function<bool(ResponseData&)> handle);
    const Row* rowOf(int module, int command) const;

    std::vector<std::unique_ptr<Row>> rows_;
    bool entered_ = false;
};
