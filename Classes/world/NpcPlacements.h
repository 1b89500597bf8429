#pragma once

#include <unordered_map>

// Where the NPCs of each scene stand, read from the scene's map file the first time a scene is asked
// for and kept: a guild task list names many NPC targets over a few scenes, and each scene's map is
// read once however many targets stand on it. Filled at start-up as the guild-task targets' finder.
class NpcPlacements {
public:
    // The placements the guild-task targets read; `install` starts them afresh.
    static NpcPlacements& shared();
    // Empties the shared placements and makes them the guild-task targets' NPC finder.
    static void install();

    // The first placement of the NPC on the scene's map, in file coordinates; false when the scene
    // has no map file of its own or its map does not place the NPC.
    bool find(int sceneId, int npcId, int* x, int* y);
    // Map files read so far.
    int mapReads() const { return mapReads_; }
    void clear();

private:
    struct Place {
        int x = 0;
        int y = 0;
    };
    // Scene id to its NPCs' first placements; a scene whose map could not be read has none.
    std::unordered_map<int, std::unordered_map<int, Place>> scenes_;
    int mapReads_ = 0;
};
