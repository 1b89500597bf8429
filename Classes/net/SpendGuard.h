#pragma once

#include "net/NetObserver.h"
#include "net/SocketHelper.h"

#include <string>

namespace google::protobuf {
class MessageLite;
}

// A request that spends (yuanbao, silver, points or items), sent once until the server has answered
// it. The loading box a send shows gives up after a few seconds without a reply, and a press after
// that would charge the player again; the guard stays armed until the answer of its own pair:
// the reply (also the refused reply the error notice posts back in the refused state) or an error
// notice (2, 1) that names the pair without posting a reply (a refusal that gets no reply at all). A send that
// did not reach the connection leaves it unarmed.
//
//     SpendGuard buy_{320, 8, "VipMainLayer"};
//     if (!buy_.send(request, Loading::Quick)) return;   // still waiting: nothing sent
//
// The guard watches the message center only while armed, after the rows of the screen's reply
// table, so the screen's handler of the reply runs first and sees the guard still armed.
class SpendGuard : public NetObserver {
public:
    SpendGuard(int module, int command, const char* owner);
    ~SpendGuard() override;
    SpendGuard(const SpendGuard&) = delete;
    SpendGuard& operator=(const SpendGuard&) = delete;

    // Sends the request with its loading box unless one is waiting; true when it went out. A
    // second send while armed logs "<owner>: (m, c) is still waiting for its answer" and sends nothing.
    bool send(const google::protobuf::MessageLite& body, Loading loading);
    // The same for a request without a body.
    bool send(Loading loading);
    // Arms the guard for a request the caller sends itself (a frame built by hand); false when one
    // is already waiting.
    bool arm();

    bool pending() const { return pending_; }
    // Disarms, for a screen that stops waiting on its own (its answer came another way).
    void clear();

    // A request without a reply of its own is answered by a push (the VIP activation by the role
    // push 20/15): that pair clears the guard too.
    SpendGuard& answeredBy(int module, int command);

    int module() const { return module_; }
    int command() const { return command_; }

    void updateViewForMessage(ResponseData* response) override;

private:
    bool refuseWhilePending() const;
    void armAfter(int sendResult);

    int module_;
    int command_;
    int answerModule_;
    int answerCommand_;
    std::string owner_;
    bool pending_ = false;
};
