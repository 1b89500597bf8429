#pragma once

#include "net/NetObserver.h"

#include <string>
#include <vector>

class ResponseData;

namespace game {
namespace GAccount {
class MLoginData;
} // namespace GAccount
} // namespace game

// The one observer that is always registered: it receives the server's pushes and the replies no
// particular screen owns (result notices, login, role, pet, mount, idle, team, scene, fight report,
// bag, task, chat, friend, guild, marriage, activity, reward and shop state) and keeps the store,
// the task tracker, the main interface and the tips current. Created by the global pre-dispatch at
// the first response; it registers the login replies and the role pushes before the scripts' own
// global observers and everything else after them.
//
// The handlers live in one file per module group, all of this one class:
//   GCScheduleHelper.cpp       the identifiers and their registration order, the dispatch, the loading boxes
//   GCScheduleLogin.cpp        result notices (module 2) and login (module 10)
//   GCScheduleRole.cpp         the role record, combat values and inner arts (modules 20, 40, 110, 120_56),
//                              pets, mounts, idle cultivation and the team (110, 150, 220, 100)
//   GCScheduleScene.cpp        scenes and fight reports (module 70)
//   GCScheduleBag.cpp          the bag (module 80)
//   GCScheduleTasks.cpp        tasks (modules 160 and 460)
//   GCScheduleSocial.cpp       friends and chat (modules 50 and 60)
//   GCScheduleGuild.cpp        the guild, marriage and destiny stars (modules 120, 270 and 200)
//   GCScheduleActivities.cpp   activities, rewards and shops (modules 250, 300, 370, 380, 410, 450 and 660)
//   GCScheduleShared.h         what these files share (decoding, the store, texts, design-table cells)
// A new module's handlers go in a file of their own beside these.
class GCScheduleHelper : public NetObserver {
public:
    static GCScheduleHelper* sharedGCScheduleHelper();

    // The identifiers in registration order: those before the scripts' hook, then the others.
    static const std::vector<int>& identifiersBeforeScripts();
    static const std::vector<int>& identifiersAfterScripts();

    void updateViewForMessage(ResponseData* response) override;

    // Registers the identifiers around the scripts' hook "addLuaGCScheduleEvent" (the constructor
    // does this); registering again keeps one entry per identifier.
    void registerIdentifiers();
    // Calls the scripts' "removeLuaGCScheduleEvent" and unregisters every identifier (the
    // destructor does this; tests use it to leave the registry as they found it).
    void unregisterIdentifiers();

    // Closes, at once, each loading box that waits for (module, command) and resets its pair.
    void hideLoadingBox(int module, int command);
    // Fills the store from the login snapshot.
    void doStartGame(const game::GAccount::MLoginData& data);

    // The report id passed with the currency reports of the publisher kit.
    static constexpr int kCurrencyReportId = 1;

private:
    GCScheduleHelper();
    ~GCScheduleHelper() override;

    void schedule2_1(ResponseData* response);
    void schedule2_2(ResponseData* response);
    void schedule10_1(ResponseData* response);
    void schedule10_2(ResponseData* response);
    void schedule20_1(ResponseData* response);
    void schedule20_2(ResponseData* response);
    void schedule20_3(ResponseData* response);
    void schedule20_5(ResponseData* response);
    void schedule20_15(ResponseData* response);
    void schedule20_22(ResponseData* response);
    void schedule20_25(ResponseData* response);
    void schedule40_9(ResponseData* response);
    void schedule40_17(ResponseData* response);
    void schedule50_8(ResponseData* response);
    void schedule50_11(ResponseData* response);
    void schedule60_1(ResponseData* response);
    void schedule60_2(ResponseData* response);
    void schedule60_3(ResponseData* response);
    void schedule60_5(ResponseData* response);
    void schedule70_1(ResponseData* response);
    void schedule70_5(ResponseData* response);
    void schedule70_8(ResponseData* response);
    void schedule80_4(ResponseData* response);
    void schedule80_6(ResponseData* response);
    void schedule100_0(ResponseData* response);
    void schedule100_15(ResponseData* response);
    void schedule110_9(ResponseData* response);
    void schedule110_11(ResponseData* response);
    void schedule110_24(ResponseData* response);
    void schedule120_11(ResponseData* response);
    void schedule120_35(ResponseData* response);
    void schedule120_38(ResponseData* response);
    void schedule120_39(ResponseData* response);
    void schedule120_56(ResponseData* response);
    void schedule150_6(ResponseData* response);
    void schedule160_1(ResponseData* response);
    void schedule160_4(ResponseData* response);
    void schedule160_6(ResponseData* response);
    void schedule200_6(ResponseData* response);
    void schedule220_1(ResponseData* response);
    void schedule220_2(ResponseData* response);
    void schedule220_3(ResponseData* response);
    void schedule250_3(ResponseData* response);
    void schedule250_7(ResponseData* response);
    void schedule250_9(ResponseData* response);
    void schedule250_10(ResponseData* response);
    void schedule250_11(ResponseData* response);
    void schedule250_13(ResponseData* response);
    void schedule250_15(ResponseData* response);
    void schedule270_8(ResponseData* response);
    void schedule270_13(ResponseData* response);
    void schedule270_14(ResponseData* response);
    void schedule300_1(ResponseData* response);
    void schedule370_0(ResponseData* response);
    void schedule370_1(ResponseData* response);
    void schedule370_3(ResponseData* response);
    void schedule370_4(ResponseData* response);
    void schedule370_5(ResponseData* response);
    void schedule370_8(ResponseData* response);
    void schedule370_10(ResponseData* response);
    void schedule380_1(ResponseData* response);
    void schedule410_5(ResponseData* response);
    void schedule450_4(ResponseData* response);
    void schedule460_6(ResponseData* response);
    void schedule460_7(ResponseData* response);
    void schedule660_1(ResponseData* response);

    // Scene whose map files were missing and for which the fallback scene was already asked.
    int fallbackAskedFor_ = 0;
};
