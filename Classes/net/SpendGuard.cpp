/*
 * Keeps a spending request from going out twice while its answer is outstanding. A send is refused
 * while the guard is pending; otherwise the request goes to the socket, and a result that is not
 * negative arms the guard, which sets the flag and registers it with the message center.
 * Dispatched responses then arrive in updateViewForMessage, which disarms on the request's pair,
 * the answer pair or a matching notice. Flag and registration change together, so an unarmed guard
 * receives nothing.
 */
#include "net/SpendGuard.h"

#include "engine/base/Log.h"
#include "net/MessageCenter.h"
#include "net/Replies.h"
#include "net/ResponseData.h"

#include "main.pb.h"

namespace {

constexpr int kNoticeModule = 2;
constexpr int kNoticeCommand = 1;
constexpr int kRefusedWithReply = 1;

} // namespace

// The answer pair starts equal to the request pair, so it adds nothing until answeredBy changes
// it. A null owner gets a fallback name because a std::string must not be built from null.
SpendGuard::SpendGuard(int module, int command, const char* owner)
    : module_(module), command_(command), answerModule_(module), answerCommand_(command), owner_(owner ? owner : "SpendGuard") {}

// Unregisters a guard that is still armed, so the message center keeps no pointer to a destroyed
// observer.
SpendGuard::~SpendGuard() {
    clear();
}

SpendGuard& SpendGuard::answeredBy(int module, int command) {
    answerModule_ = module;
    answerCommand_ = command;
    return *this;
}

bool SpendGuard::refuseWhilePending() const {
    if (!pending_)
        return false;
    engine::log("%s: (%d, %d) is still waiting for its answer", owner_.c_str(), module_, command_);
    return true;
}

bool SpendGuard::arm() {
    if (refuseWhilePending())
        return false;
    pending_ = true;
    MessageCenter* center = MessageCenter::shared();
    center->addNetObserver(this, Replies::idOf(module_, command_), Replies::idOf(kNoticeModule, kNoticeCommand));
    // When both pairs are equal the registration above already covers the answer.
    if (answerModule_ != module_ || answerCommand_ != command_)
        center->addNetObserver(this, Replies::idOf(answerModule_, answerCommand_));
    return true;
}

void SpendGuard::armAfter(int sendResult) {
    // Nothing reached the connection (disconnected, or the body did not encode): no answer will come.
    if (sendResult < 0)
        return;
    // Arming after the send misses no reply: the receive thread queues responses, and the dispatch
    // tick hands them out later.
    arm();
}

bool SpendGuard::send(const google::protobuf::MessageLite& body, Loading loading) {
    if (refuseWhilePending())
        return false;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const int result = loading == Loading::None ? socket->sendMessage(module_, command_, body)
                                                : socket->sendMessage(module_, command_, body, loading);
    armAfter(result);
    return result >= 0;
}

bool SpendGuard::send(Loading loading) {
    if (refuseWhilePending())
        return false;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const int result =
        loading == Loading::None ? socket->sendMessage(module_, command_) : socket->sendMessage(module_, command_, loading);
    armAfter(result);
    return result >= 0;
}

void SpendGuard::clear() {
    if (!pending_)
        return;
    pending_ = false;
    MessageCenter::forgetObserver(this);
}

void SpendGuard::updateViewForMessage(ResponseData* response) {
    if (!response || !pending_)
        return;
    const int module = response->getEvent1();
    const int command = response->getEvent2();
    if ((module == module_ && command == command_) || (module == answerModule_ && command == answerCommand_)) {
        clear();
        return;
    }
    if (module != kNoticeModule || command != kNoticeCommand)
        return;
    game::GMsg::Msg_2_1 notice;
    // For a guard on (320, 8), a notice with keys 320 and 9 is ignored and the guard stays armed.
    if (!notice.ParseFromString(response->getBuffer()) || notice.key1() != module_ || notice.key2() != command_)
        return;
    // Status 1 posts the body back as the refused reply, which clears the guard in its turn: the
    // screen's own rows see that reply with the guard still armed.
    if (notice.status() != kRefusedWithReply)
        clear();
}
