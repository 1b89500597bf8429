#pragma once

// Registers the windows and tabs of Classes/competition (the rankings) in the window registry.
class CompetitionWindows {
public:
    static void registerAll();
};
