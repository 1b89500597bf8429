#pragma once

// The idle-information layer as the scene manager drives it: ending idle mode from the client side
// (the reconnect clean-up and the server's end of idling).
class HangInfoView {
public:
    virtual ~HangInfoView() = default;
    virtual void exitHangByClient() = 0;
};
