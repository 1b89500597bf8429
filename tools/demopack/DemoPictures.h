// The atlases of the demo package, each drawn by code.
#pragma once

#include "tools/demopack/DemoCanvas.h"

#include <vector>

namespace demopack {

// The loading screen, the login screen, the server list and the shared window pictures.
std::vector<AtlasPlan> shellAtlases();

// The figures: players' bodies and weapons, the quest NPC, the monster, shadows and quest marks.
std::vector<AtlasPlan> figureAtlases();

// A player's portrait in the frame: the head and shoulders (a frame taller than wide is the large
// portrait of a dialogue, a square one the small round one of the head panel).
void drawPortrait(Canvas& atlas, const Frame& frame, int job, int sex);

// The main interface of the city: function buttons, head panel, tips, chat, quest panel.
std::vector<AtlasPlan> hudAtlases();

// The NPC dialogue and the quest screens it opens.
std::vector<AtlasPlan> talkAtlases();

// The fight: battlefield, fight interface, numbers, effects and the result.
std::vector<AtlasPlan> fightAtlases();

// The activity and welfare screens: their sheets and pictures (ActivityPictures.cpp).
std::vector<AtlasPlan> activityAtlases();
// The common window pictures these screens share, drawn into the always-loaded shared atlas.
void drawActivityCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames);

// The escort's sheets and quality icons (EscortPictures.cpp), and the shared window pictures its
// screens show, drawn into the shared atlas.
std::vector<AtlasPlan> escortAtlases();
void drawEscortCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames);
// The dungeon screens: the chapter atlas, the quest bubble and their pictures, and their frames of
// the shared atlas (DungeonPictures.cpp).
std::vector<AtlasPlan> dungeonAtlases();
void drawDungeonCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames);

// The sheets of fishing and the bounty board, the pictures of the fish, pills and boxes
// (FishPictures.cpp), and the shared window pictures of idle play, drawn into the shared atlas.
std::vector<AtlasPlan> fishAtlases();
void drawFishCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames);
// The shops' sheets and pictures (ShopPictures.cpp), and the shared window pictures their screens
// show, drawn into the shared atlas.
std::vector<AtlasPlan> shopAtlases();
void drawShopCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames);

// The wheel lotteries, the group buy, recharge, the first-recharge bonus, the diamond privileges
// and VIP (LotteryPictures.cpp).
std::vector<AtlasPlan> lotteryAtlases();

} // namespace demopack
