#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"

// The scripts' observer of server responses: a layer that registers for message identifiers and
// hands every response it receives to one script function (module, command, extra flag, payload).
class NetObserverLayer : public engine::Layer, public NetObserver {
public:
    static NetObserverLayer* create();
    ~NetObserverLayer() override;

    void addNetObserver(int id);
    void removeNetObserver(int id);
    // Stores the script handler, releasing the one held before.
    void registerScriptNetObserver(int handler);
    // Releases the held script handler, if any.
    void unregisterScriptNetObserver();
    int scriptHandler() const { return scriptHandler_; }

    void updateViewForMessage(ResponseData* response) override;

private:
    int scriptHandler_ = 0;
};
