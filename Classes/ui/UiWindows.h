#pragma once

// The toolkit's registration function: the frames and parts that Classes/ui builds for other
// subsystems to find in the window registry.
class UiWindows {
public:
    static void registerAll();
};
