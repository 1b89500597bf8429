#pragma once

class ResponseData;

// Everything that receives server responses (screens, global handlers, the script observer layer)
// implements this. An observer that goes away while still registered is taken out of the message
// registry by this destructor, so the registry never calls a destroyed observer.
class NetObserver {
public:
    NetObserver() = default;
    NetObserver(const NetObserver&) = default;
    NetObserver& operator=(const NetObserver&) = default;
    virtual ~NetObserver();

    virtual void updateViewForMessage(ResponseData* response) = 0;
};
