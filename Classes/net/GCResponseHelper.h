#pragma once

#include <string>

class ResponseData;

// The global pre-dispatch: it sees a copy of every response before the observers of its identifier
// and brings the player's state up to date for the twelve identifiers whose values every screen
// reads (role battle progress, skills, worn and bagged equipment, friends, dungeon states, the bag,
// the mount, the destiny stars, the world boss and the two lotteries). For every response except
// those of module 10 it then closes the loading box that waits for its (module, command).
class GCResponseHelper {
public:
    // Created on first use; creating it creates the global push handlers as well.
    static GCResponseHelper* sharedGCResponseHelper();
    // Installs the pre-dispatch into the message centre (the first response creates the helpers).
    static void installPreDispatch();

    // Applies the response's state update, closes the awaited boxes and releases the copy.
    void doGlobalThing(ResponseData* copy);
    // Closes each loading box whose awaited pair is (module, command) and resets that pair.
    void showLoading(int module, int command);
    void hideLoadingBox1();
    void hideLoadingBox2();

private:
    GCResponseHelper();
    void applyStateUpdate(int module, int command, const std::string& body);
};
