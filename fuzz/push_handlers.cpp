// Server messages reaching the global handlers through the real dispatch: each input names one of
// the identifiers the handlers are registered for (or one of the state updates every response
// passes) and carries the body bytes; the message centre's dispatch tick hands it to the
// pre-dispatch and the observers as a received frame would be.
#include "data/ConfigDataHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "engine/base/RefCounted.h"
#include "fuzz/FuzzSupport.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"

#include <vector>

namespace {

std::vector<int> identifiers() {
    std::vector<int> all = GCScheduleHelper::identifiersBeforeScripts();
    const std::vector<int>& after = GCScheduleHelper::identifiersAfterScripts();
    all.insert(all.end(), after.begin(), after.end());
    // The state updates of the pre-dispatch (module x 10000 + command).
    for (int each :
         {200019, 300002, 400004, 400005, 500008, 700011, 800001, 1500002, 2000000, 2900000, 3900003, 3900004})
        all.push_back(each);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    static const std::vector<int> ids = [] {
        ConfigDataHelper::sharedConfigDataHelper();
        GlobalDataHelper::sharedGlobalDataHelper();
        MessageCenter::shared()->ensureDispatching();
        GCResponseHelper::installPreDispatch();
        GCResponseHelper::sharedGCResponseHelper();
        GCScheduleHelper::sharedGCScheduleHelper();
        return identifiers();
    }();
    fuzzsupport::Input input(data, size);
    const int id = ids[input.byte() % ids.size()];
    const int extra = input.byte() % 3 - 1;
    MessageCenter::shared()->addMessage(new ResponseData(id / 10000, id % 10000, extra, input.rest()));
    MessageCenter::shared()->dispatchOne();
    engine::ReleasePool::shared().drain();
    // A fresh store now and then, as after a return to the login, so that lists do not pile up.
    static unsigned runs = 0;
    if (++runs % 512 == 0)
        GlobalDataHelper::purgeGlobalData();
    return 0;
}
