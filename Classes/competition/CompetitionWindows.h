#pragma once

// Registers the windows, tabs and parts of Classes/competition (the rankings, the tower floor scene,
// the sect-master ladder) in the window registry.
class CompetitionWindows {
public:
    static void registerAll();
};
