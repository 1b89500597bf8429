#pragma once

// Registers the windows and parts of Classes/social in the window registry.
class SocialWindows {
public:
    // The player's own marriage popup (MarriedTipLayer), which the character sheet's marriage icon
    // puts into its side frame; null for an unmarried player.
    static constexpr const char* kMarriedTipPart = "MarriedTipLayer";
    static void registerAll();
};
