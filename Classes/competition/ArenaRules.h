#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CompeteFirstRObject;
class CompeteRecordObject;
namespace engine {
class MenuItem;
class Node;
} // namespace engine
namespace game::GScene {
class Msg_70_8_;
}

// The rules the arena and the cross-server arena share: which opponents stand where, how a fight
// record reads, the reward bands and point brackets of the design tables, and which fight report
// belongs to the screen.
namespace arena {

constexpr int kBattleType = 1;
constexpr int kCrossBattleType = 24;
// The design height: below it the stages are squeezed vertically.
constexpr float kDesignHeight = 854.f;
// Three hours: a record younger than this reads as recent.
constexpr std::int64_t kRecentSeconds = 10800;
// The best arena rank that may enter the cross-server arena.
constexpr int kCrossEntryRank = 50;
constexpr const char* kRewardTable = "竞技场奖励";
constexpr const char* kItemTable = "401Item";
constexpr const char* kBracketTable = "跨服竞技场排名";

// The price of one more challenge: 5 for the first four bought today, 10 from the fifth on. The
// server charges it and refuses a buy it cannot cover; the dialog only names it.
constexpr int buyPrice(int boughtToday) {
    return boughtToday < 5 ? 5 : 10;
}

// The stage's vertical squeeze at a visible height: 1, or height / 854 below 854.
float squeeze(float visibleHeight);

// The edges of the visible area relative to its centre, where the arena screens stand.
struct Edges {
    float left, right, top, bottom, height;
};
Edges visibleEdges();
// The two clouds that drift across both arenas for ever.
void addClouds(engine::Node* parent);

// The indexes of the opponent list that are drawn, highest first onto slot 0; first > last draws none.
struct Range {
    int first = 0;
    int last = -1;
};
// Up to five of the list: with six or more one is left out, the last when the player is unranked or
// the first opponent does not stand below the player, else the first.
Range drawRange(int count, int playerRank, int firstOpponentRank);

// The six places of the arena's stage and the eight of the cross-server stage.
std::vector<engine::Point> arenaSlots(float visibleHeight);
std::vector<engine::Point> crossSlots(float visibleHeight);
// The place of the k-th figure drawn: past the last place, the last one.
engine::Point slotAt(const std::vector<engine::Point>& slots, int k);

// An opponent as the stage draws it.
struct Figure {
    std::string name;
    int order = 0;
    int level = 0;
    int job = 0;
    int sex = 0;
    int magicStatus = 0;
    int fashionId = 0;
    int wingModel = 0;
    int soulLevel = 0;
};
// Where the plate, the name and the rank stand below the figure.
struct PlateOffsets {
    float plate;
    float name;
    float rank;
};
using Handler = std::function<void(engine::Node* target, engine::MenuItem* sender)>;
// Draws opponent `index` at the place: soul effect, wings, the figure button (item tag 100 + index,
// menu tag 12350 + index, its width scaled with the squeeze so it keeps its proportions), the
// name plate button (300 + index), the name and the rank. Returns the figure button or null.
engine::MenuItem* addFigure(engine::Node* stage, engine::Node* target, const Handler& handler, int index,
                            const engine::Point& at, const Figure& figure, float squeezeY, const PlateOffsets& offsets);
// Whether the soul files of a soul model are present: its own in the package or under the
// writable folder's "loaddir/", or "role/soul/soul_1.plist" in the package.
bool soulFilesPresent(int soulModel);
// The soul effect of a soul level at the place and scale; null when there is none.
engine::Node* addSoulEffect(engine::Node* parent, int soulLevel, const engine::Point& at, float scale);

// A fight record as one line of the bottom panel.
bool isWon(int type, int battleResult);
struct RecordLine {
    std::string text; // "." for a record of another type
    bool won = false;
};
RecordLine recordLine(const CompeteRecordObject& record, std::int64_t serverMs);
// The first-place line, or empty when there is no news.
std::string firstPlaceLine(const CompeteFirstRObject* first);

using Records = std::vector<std::unique_ptr<CompeteRecordObject>>;
// The arena's list, oldest first: the new record goes last and, from two records on, the oldest goes.
void addNewestLast(Records& records, std::unique_ptr<CompeteRecordObject> record);
// The cross-server list, newest first: the new record goes first and, from two on, the oldest goes.
void addNewestFirst(Records& records, std::unique_ptr<CompeteRecordObject> record);

// The icon number of the reward of a band row: its column "d", third record, second field, looked up
// in "401Item"; 0 when any piece is missing.
int rewardIcon(int bandId);
// The band whose icon the arena shows for a rank (column "a" of the first row whose "c" is at least
// the rank; the last row above 5000); -1 when no row fits.
int iconBand(int rank);
// The bands of the reward popup.
struct Bands {
    int current = -1;
    int next = -1;
    bool beyond = false; // the rank lies past every band
};
Bands bandsFor(int rank);

// The points of the cross-server bracket of a rank and of the next better bracket (the best
// bracket's own); 0 outside the table or without the row.
int bracketPoints(int rank);
int nextBracketPoints(int rank);

// The fight reports a screen has asked for: its own challenge or replay, of its battle type.
class FightWait {
public:
    explicit FightWait(int battleType) : battleType_(battleType) {}
    void challengeSent() { challenge_ = true; }
    void replaySent() { replay_ = true; }
    void challengeRefused() { challenge_ = false; }
    bool challengeOutstanding() const { return challenge_; }
    bool replayOutstanding() const { return replay_; }
    // Whether the report answers what is outstanding; the answered wait ends.
    bool accept(const game::GScene::Msg_70_8_& report);

private:
    int battleType_;
    bool challenge_ = false;
    bool replay_ = false;
};

} // namespace arena
