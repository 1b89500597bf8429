/*
 * Subscribes one long-lived observer to a fixed set of (module, command) pairs and hands each
 * arriving response to the matching handler. Registration runs in two passes with the script hook
 * between them, so the order of the calls matters. Dispatch is a switch over the same packed
 * identifier that registration uses. Closing a loading box is not part of the dispatch: handlers
 * that answer a waiting request call it themselves.
 */
#include "net/GCScheduleHelper.h"

#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/MessageCenter.h"
#include "net/NetViews.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"

using namespace gcschedule;

const std::vector<int>& GCScheduleHelper::identifiersBeforeScripts() {
    static const std::vector<int> ids = {id(10, 1), id(10, 2), id(20, 1), id(20, 15)};
    return ids;
}

// A new push needs an entry here and a ROUTE line in updateViewForMessage. With the ROUTE line
// alone this class does not subscribe to it; with the entry alone the message falls through to the
// default case.
const std::vector<int>& GCScheduleHelper::identifiersAfterScripts() {
    static const std::vector<int> ids = {
        id(70, 1),   id(70, 5),   id(50, 8),   id(2, 1),   id(2, 2),    id(60, 3),   id(220, 1),  id(110, 11),
        id(150, 6),  id(220, 2),  id(220, 3),  id(60, 1),  id(60, 5),   id(80, 6),   id(20, 22),  id(160, 1),
        id(160, 2),  id(160, 4),  id(460, 6),  id(460, 7), id(250, 10), id(250, 11), id(160, 6),  id(50, 11),
        id(100, 15), id(370, 0),  id(370, 1),  id(370, 3), id(370, 4),  id(370, 5),  id(20, 2),   id(20, 3),
        id(20, 5),   id(110, 9),  id(40, 9),   id(390, 3), id(450, 4),  id(250, 3),  id(300, 1),  id(200, 6),
        id(250, 7),  id(370, 8),  id(250, 13), id(80, 4),  id(60, 2),   id(70, 8),   id(120, 35), id(120, 11),
        id(120, 38), id(120, 39), id(380, 1),  id(270, 8), id(270, 13), id(270, 14), id(410, 5),  id(120, 56),
        id(20, 25),  id(100, 0),  id(100, 1),  id(100, 2), id(100, 14), id(370, 10), id(250, 9),  id(250, 15),
        id(660, 1),  id(40, 17),  id(110, 24)};
    return ids;
}

GCScheduleHelper* GCScheduleHelper::sharedGCScheduleHelper() {
    // The object is created with new and held by a static pointer, so its destructor does not run
    // at program exit. The script hook runs inside this first call, and code reached from it must
    // not call sharedGCScheduleHelper again before the constructor has returned.
    static GCScheduleHelper* helper = new GCScheduleHelper();
    return helper;
}

GCScheduleHelper::GCScheduleHelper() {
    registerIdentifiers();
}

GCScheduleHelper::~GCScheduleHelper() {
    unregisterIdentifiers();
}

void GCScheduleHelper::registerIdentifiers() {
    MessageCenter* center = MessageCenter::shared();
    for (int each : identifiersBeforeScripts())
        center->addNetObserverList(this, {each});
    // A failed script hook is logged and nothing more; the loop below still runs, so the native
    // handlers keep working without the scripts.
    if (!views().addScriptObservers())
        engine::log("lua的全局监听事件初始失败,导致所有lua的全局数据更新失败!");
    for (int each : identifiersAfterScripts())
        center->addNetObserverList(this, {each});
}

void GCScheduleHelper::unregisterIdentifiers() {
    views().removeScriptObservers();
    // Removal goes by observer, not by identifier, so it needs neither of the two lists and stays
    // right when they change.
    MessageCenter::shared()->removeNetObserverEverywhere(this);
}

void GCScheduleHelper::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    // The case labels need id() to be a compile-time constant, and two ROUTE lines for the same
    // pair would not compile. A response with events 120 and 35 gives id(120, 35) and ends in
    // schedule120_35.
    switch (id(response->getEvent1(), response->getEvent2())) {
// The macro supplies the break, so a ROUTE line cannot fall into the next one. Several pairs may
// name one handler: 100,0, 100,1, 100,2 and 100,14 share schedule100_0, which has to read
// getEvent2 where they differ.
#define ROUTE(m, c, handler)                                                                                           \
    case id(m, c):                                                                                                     \
        handler(response);                                                                                             \
        break;
        ROUTE(2, 1, schedule2_1)
        ROUTE(2, 2, schedule2_2)
        ROUTE(10, 1, schedule10_1)
        ROUTE(10, 2, schedule10_2)
        ROUTE(20, 1, schedule20_1)
        ROUTE(20, 2, schedule20_2)
        ROUTE(20, 3, schedule20_3)
        ROUTE(20, 5, schedule20_5)
        ROUTE(20, 15, schedule20_15)
        ROUTE(20, 22, schedule20_22)
        ROUTE(20, 25, schedule20_25)
        ROUTE(40, 9, schedule40_9)
        ROUTE(40, 17, schedule40_17)
        ROUTE(50, 8, schedule50_8)
        ROUTE(50, 11, schedule50_11)
        ROUTE(60, 1, schedule60_1)
        ROUTE(60, 2, schedule60_2)
        ROUTE(60, 3, schedule60_3)
        ROUTE(60, 5, schedule60_5)
        ROUTE(70, 1, schedule70_1)
        ROUTE(70, 5, schedule70_5)
        ROUTE(70, 8, schedule70_8)
        ROUTE(80, 4, schedule80_4)
        ROUTE(80, 6, schedule80_6)
        ROUTE(100, 0, schedule100_0)
        ROUTE(100, 1, schedule100_0)
        ROUTE(100, 2, schedule100_0)
        ROUTE(100, 14, schedule100_0)
        ROUTE(100, 15, schedule100_15)
        ROUTE(110, 9, schedule110_9)
        ROUTE(110, 11, schedule110_11)
        ROUTE(110, 24, schedule110_24)
        ROUTE(120, 11, schedule120_11)
        ROUTE(120, 35, schedule120_35)
        ROUTE(120, 38, schedule120_38)
        ROUTE(120, 39, schedule120_39)
        ROUTE(120, 56, schedule120_56)
        ROUTE(150, 6, schedule150_6)
        ROUTE(160, 1, schedule160_1)
        ROUTE(160, 2, schedule160_4)
        ROUTE(160, 4, schedule160_4)
        ROUTE(160, 6, schedule160_6)
        ROUTE(200, 6, schedule200_6)
        ROUTE(220, 1, schedule220_1)
        ROUTE(220, 2, schedule220_2)
        ROUTE(220, 3, schedule220_3)
        ROUTE(250, 3, schedule250_3)
        ROUTE(250, 7, schedule250_7)
        ROUTE(250, 9, schedule250_9)
        ROUTE(250, 10, schedule250_10)
        ROUTE(250, 11, schedule250_11)
        ROUTE(250, 13, schedule250_13)
        ROUTE(250, 15, schedule250_15)
        ROUTE(270, 8, schedule270_8)
        ROUTE(270, 13, schedule270_13)
        ROUTE(270, 14, schedule270_14)
        ROUTE(300, 1, schedule300_1)
        ROUTE(370, 0, schedule370_0)
        ROUTE(370, 1, schedule370_1)
        ROUTE(370, 3, schedule370_3)
        ROUTE(370, 4, schedule370_4)
        ROUTE(370, 5, schedule370_5)
        ROUTE(370, 8, schedule370_8)
        ROUTE(370, 10, schedule370_10)
        ROUTE(380, 1, schedule380_1)
        ROUTE(410, 5, schedule410_5)
        ROUTE(450, 4, schedule450_4)
        ROUTE(460, 6, schedule460_6)
        ROUTE(460, 7, schedule460_7)
        ROUTE(660, 1, schedule660_1)
#undef ROUTE
    default: // 390,3 is registered but has no handler
        break;
    }
}

void GCScheduleHelper::hideLoadingBox(int module, int command) {
    NetViews& net = NetViews::shared();
    // The two kinds are tested independently, so one call can close both boxes, one or none. If
    // the long box waits for 10,1 and the quick one for another pair, a call with 10,1 closes the
    // long box and leaves the quick one open.
    for (int kind : {SocketHelper::kLongLoading, SocketHelper::kQuickLoading})
        if (net.takeAwaitedReply(kind, module, command))
            net.hideLoading(kind);
}
