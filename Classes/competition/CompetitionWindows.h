#pragma once

// Registers the windows and parts of Classes/competition (the tower floor scene, the sect-master
// ladder) in the window registry.
class CompetitionWindows {
public:
    static void registerAll();
};
