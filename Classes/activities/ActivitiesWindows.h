#pragma once

// Registers the windows, tabs and parts of Classes/activities (the activity lists and events, the
// escort, the dungeons and the world boss, fishing and idle cultivation, the lotteries) in the
// window registry.
class ActivitiesWindows {
public:
    static void registerAll();
};
