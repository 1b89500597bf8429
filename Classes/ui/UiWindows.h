#pragma once

// The toolkit's registration function: the frames and parts that Classes/ui builds for other
// subsystems to find in the window registry, and the shared helper's hooks that the host calls fill.
class UiWindows {
public:
    static void registerAll();
};
