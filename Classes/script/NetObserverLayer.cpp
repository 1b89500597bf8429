/*
 * Connects MessageCenter with one script function. The layer adds itself to MessageCenter for
 * chosen ids, and updateViewForMessage passes a response on to the stored handler; one that comes
 * while no handler is held is only logged.
 */
#include "script/NetObserverLayer.h"

#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "script/LuaHelper.h"

NetObserverLayer* NetObserverLayer::create() {
    return engine::createAutoreleased<NetObserverLayer>();
}

NetObserverLayer::~NetObserverLayer() {
    // The layer must leave MessageCenter before it is gone, whatever ids it was added for.
    MessageCenter::shared()->removeNetObserverEverywhere(this);
    unregisterScriptNetObserver();
}

void NetObserverLayer::addNetObserver(int id) {
    MessageCenter::shared()->addNetObserver(this, id);
}

void NetObserverLayer::removeNetObserver(int id) {
    MessageCenter::shared()->removeNetObserver(this, id);
}

void NetObserverLayer::registerScriptNetObserver(int handler) {
    unregisterScriptNetObserver();
    scriptHandler_ = handler;
}

void NetObserverLayer::unregisterScriptNetObserver() {
    // Zero stands for no handler, so calling this twice releases the handler once.
    if (scriptHandler_ != 0)
        engine::ScriptEngine::removeScriptHandler(scriptHandler_);
    scriptHandler_ = 0;
}

void NetObserverLayer::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    engine::log("Lua-Log NetObserverLayer::updateViewForMessage [%d,%d]", response->getEvent1(), response->getEvent2());
    if (scriptHandler_ != 0)
        LuaHelper::sharedLuaHelper()->executeNetMessageEvent(scriptHandler_, response);
}
