/*
 * Turns ranks, records and design rows into what the two arena screens show, and draws the
 * opponents on their stage. Apart from FightWait, which carries its two flags from a sent request
 * to the matching report, the functions keep no state: screens pass in ranks and lists, and table
 * rows are read afresh on each call. For the stage, a screen picks indexes with drawRange, places
 * with slotAt and draws with addFigure, which loads sheets on demand. The band and bracket lookups
 * scan rows from the top and take the first whose upper rank "c" reaches the rank, so they rely on
 * rows sorted from best to worst.
 */
#include "competition/ArenaRules.h"

#include "competition/CompeteObjects.h"
#include "competition/RoleFigure.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "scene.pb.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XNameLabel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace arena {

namespace {

constexpr int kButtonPriority = 49;
const engine::Color3 kRankColour(250, 200, 60);

bool frameLoaded(const std::string& frame) {
    return TextureHelper::shared()->getSpriteFrameByName(frame.c_str()) != nullptr;
}

// The frame, loading its sheet first when it is not in the cache; empty when it is still missing.
std::string frameFromSheet(const std::string& frame, const char* sheet) {
    if (!frameLoaded(frame))
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    // Looked up a second time because the sheet may be absent or lack this frame; callers take the
    // empty string as "draw nothing".
    return frameLoaded(frame) ? frame : std::string();
}

// Gathers the row pointers into a vector so that callers can reach the first and last row
// directly; front() and back() need a non-empty result, so callers test for that first.
std::vector<XDataDictionary*> tableRows(const char* name) {
    std::vector<XDataDictionary*> rows;
    for (XDataDictionary* row : design::rows(name))
        rows.push_back(row);
    return rows;
}

} // namespace

// For example, a visible height of 427 gives 0.5, while 854 and anything taller give 1.
float squeeze(float visibleHeight) {
    return visibleHeight < kDesignHeight ? visibleHeight / kDesignHeight : 1.f;
}

Edges visibleEdges() {
    const engine::Size size = engine::Director::shared().visibleSize();
    return {-size.width / 2.f, size.width / 2.f, size.height / 2.f, -size.height / 2.f, size.height};
}

void addClouds(engine::Node* parent) {
    auto drift = [parent](const char* frame, const engine::Point& from, const engine::Point& to, float seconds) {
        engine::Sprite* cloud = screenkit::sprite(parent, frame, from, 1);
        // The cloud runs there and back at the same speed, so one loop lasts 40 seconds for the
        // first cloud and 20 for the second, and ends where it began, without a jump. A cloud
        // whose sprite could not be made is skipped.
        if (cloud)
            cloud->runAction(engine::LoopAction::create(engine::SequenceAction::create(
                {engine::MoveAction::to(seconds, to), engine::MoveAction::to(seconds, from)})));
    };
    drift("arenaNew_cloud1.png", {-1500.f, 0.f}, {1500.f, 0.f}, 20.f);
    drift("arenaNew_cloud2.png", {800.f, 100.f}, {-800.f, 100.f}, 10.f);
}

// With six opponents, an unranked player (rank 0) gets indexes 0 to 4. A player ranked 10 whose
// first opponent is ranked 12 gets 1 to 5, but with a first opponent ranked 8 gets 0 to 4 again.
// An empty list returns the default range, whose first lies above its last, so a loop over it does
// nothing.
Range drawRange(int count, int playerRank, int firstOpponentRank) {
    if (count <= 0)
        return {};
    if (count <= 5)
        return {0, count - 1};
    if (playerRank == 0 || firstOpponentRank <= playerRank)
        return {0, count - 2};
    return {1, count - 1};
}

std::vector<engine::Point> arenaSlots(float visibleHeight) {
    const float low = visibleHeight < kDesignHeight ? -20.f : -70.f;
    // Five places share the low row, 230 apart; the sixth stands above the rightmost one. On a
    // screen below the design height the row sits 50 higher.
    return {{-460.f, low}, {-230.f, low}, {0.f, low}, {230.f, low}, {460.f, low}, {460.f, 200.f}};
}

std::vector<engine::Point> crossSlots(float visibleHeight) {
    const float low = visibleHeight < kDesignHeight ? -30.f : -70.f;
    return {{0.f, 310.f},  {-330.f, 200.f}, {330.f, 200.f}, {-460.f, low},
            {-230.f, low}, {0.f, low},      {230.f, low},   {460.f, low}};
}

engine::Point slotAt(const std::vector<engine::Point>& slots, int k) {
    // This test must come before the clamp: with no slots the upper bound would be -1, below the
    // lower bound, which std::clamp does not allow. A negative k lands on the first place.
    if (slots.empty())
        return {};
    return slots[static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(slots.size()) - 1))];
}

bool soulFilesPresent(int soulModel) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const std::string own = "role/soul/soul_" + std::to_string(soulModel) + ".plist";
    if (helper->isExistFile(own.c_str()))
        return true;
    const engine::FileUtils& files = engine::FileUtils::shared();
    // The writable path is tested for being empty first, since otherwise the joined name would be
    // looked up as a plain relative path.
    if (!files.writablePath().empty() && files.exists(files.writablePath() + "loaddir/" + own))
        return true;
    return helper->isExistFile("role/soul/soul_1.plist");
}

engine::Node* addSoulEffect(engine::Node* parent, int soulLevel, const engine::Point& at, float scale) {
    if (!parent || soulLevel <= 0)
        return nullptr;
    // The level picks the model, and the model number names both the files and the sheet. A level
    // or model of 0 or less means no effect.
    const int soul = RoleFigure::soulModel(soulLevel);
    if (soul <= 0 || !soulFilesPresent(soul))
        return nullptr;
    engine::log("current soulId = %d", soul);
    const std::string sheet = "lianhun_act_" + std::to_string(soul);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet.c_str());
    // The sprite has to be made between loading and removing the sheet, because it is looked up by
    // frame name. The removal below also runs when the sprite could not be made, so the sheet does
    // not stay in the cache either way.
    engine::Sprite* effect = engine::Sprite::createFromFrameName(sheet + "_0.png");
    if (effect) {
        effect->setPosition(at);
        effect->setScale(scale);
        parent->addChild(effect);
    }
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet.c_str());
    return effect;
}

engine::MenuItem* addFigure(engine::Node* stage, engine::Node* target, const Handler& handler, int index,
                            const engine::Point& at, const Figure& figure, float squeezeY,
                            const PlateOffsets& offsets) {
    if (!stage)
        return nullptr;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The soul effect and the wings are added ahead of the body; both are optional, and a missing
    // one does not stop the rest of the figure.
    addSoulEffect(stage, figure.soulLevel, at + engine::Point(20.f, 100.f), 1.f);
    if (figure.wingModel > 0) {
        const std::string wing =
            frameFromSheet("chibangxingxiang_" + std::to_string(figure.wingModel) + ".png", "chibangxingxiang");
        if (engine::Sprite* wings = wing.empty() ? nullptr : engine::Sprite::createFromFrameName(wing)) {
            wings->setPosition(at + engine::Point(20.f, -70.f));
            stage->addChild(wings);
        }
    }
    const std::string fashion = "fashion_role_" + std::to_string(figure.fashionId) + ".png";
    const std::string plain = "big_role_" + std::to_string(figure.job) + "_" + std::to_string(figure.sex) + ".png";
    // Only the sheet of the wanted picture is loaded here. If the fashion frame is still missing,
    // the choice below falls back to the plain picture when that frame is already in the cache.
    if (figure.fashionId != 0)
        frameFromSheet(fashion, "fashion_role");
    else
        frameFromSheet(plain, "big_role");
    std::string body;
    // The two kinds of picture need different scales, 0.65 for a fashion and 0.5 for a plain role,
    // so the scale is chosen together with the frame.
    float scale = 0.f;
    if (figure.fashionId != 0 && frameLoaded(fashion)) {
        body = fashion;
        scale = 0.65f;
    } else if (frameLoaded(plain)) {
        body = plain;
        scale = 0.5f;
    }
    engine::MenuItem* button = nullptr;
    if (!body.empty()) {
        button = helper->AddSpriteFrameMenu(body.c_str(), body.c_str(), kButtonPriority, stage, target, handler, at,
                                            100 + index, 12350 + index);
        if (button) {
            // setScale sets both axes, so it has to run before the width is narrowed. With a
            // squeeze of 0.5 a plain figure ends at 0.25 wide and 0.5 high in the stage's own
            // units.
            button->setScale(scale);
            if (squeezeY < 1.f)
                button->setScaleX(scale * squeezeY);
        }
    }
    // The plate, name and rank are drawn even when no body frame was found, so the opponent can
    // still be tapped through the plate while the function returns null.
    helper->AddSpriteFrameMenu("arenaNew_name.png", "arenaNew_name.png", kButtonPriority, stage, target, handler,
                               at - engine::Point(0.f, offsets.plate), 300 + index, 0);
    char name[256];
    // snprintf cuts an overlong name to fit the buffer and still ends it with a null byte.
    std::snprintf(name, sizeof name, "%s Lv%d", figure.name.c_str(), figure.level);
    if (XNameLabel* label = XNameLabel::create(name, 0, figure.magicStatus, 24)) {
        label->setPosition(at - engine::Point(0.f, offsets.name));
        stage->addChild(label, 2);
    }
    engine::SystemFontLabel* rank = engine::SystemFontLabel::create(std::to_string(figure.order), screenkit::kDefaultFont, 24.f);
    rank->setColor(kRankColour);
    rank->setPosition(at - engine::Point(0.f, offsets.rank));
    stage->addChild(rank, 2);
    return button;
}

bool isWon(int type, int battleResult) {
    // The meaning of the result flips with the record type: for type 1 a non-zero result is a win,
    // for type 2 zero is. A record of another type never counts as won.
    return (type == 1 && battleResult != 0) || (type == 2 && battleResult == 0);
}

RecordLine recordLine(const CompeteRecordObject& record, std::int64_t serverMs) {
    RecordLine line;
    line.won = isWon(record.type, record.battleResult);
    // Both times are in milliseconds and the division drops the remainder: 10,799,999 ms gives
    // 10799 seconds and still reads as recent, 10,800,000 ms does not. A record stamped later than
    // the server time gives an age of zero or less and reads as recent too.
    const std::int64_t age = (serverMs - record.challgenTime) / 1000;
    const std::string time = texts::get(age < kRecentSeconds ? "Arena_13" : "Arena_14");
    const std::string result = texts::get(line.won ? "Arena_17" : "Arena_18");
    std::string movement;
    switch (record.orderStatus) {
    case 0:
        movement = texts::get("Arena_19");
        break;
    case 1:
        movement = texts::get("Arena_20");
        break;
    case 2:
        movement = texts::get("Arena_21");
        break;
    // An unknown status leaves the movement text empty, and the line is built without it.
    default:
        break;
    }
    // The name is escaped because it goes into a rich text line, where characters typed by a
    // player could otherwise be read as markup.
    const std::string name = RichTextHelper::escapeText(record.targetName);
    if (record.type == 1)
        line.text = texts::format("Arena_22", {time, name, result, movement});
    else if (record.type == 2)
        line.text = texts::format("Arena_23", {time, name, result, movement});
    else
        line.text = ".";
    return line;
}

std::string firstPlaceLine(const CompeteFirstRObject* first) {
    if (!first || first->challengeName.empty())
        return std::string();
    return texts::format(
        "Arena_12", {RichTextHelper::escapeText(first->challengeName), RichTextHelper::escapeText(first->targetName)});
}

void addNewestLast(Records& records, std::unique_ptr<CompeteRecordObject> record) {
    records.push_back(std::move(record));
    // One record goes in and at most one comes out, so a list that starts with two or fewer never
    // grows past two.
    if (records.size() > 2)
        records.erase(records.begin());
}

void addNewestFirst(Records& records, std::unique_ptr<CompeteRecordObject> record) {
    records.insert(records.begin(), std::move(record));
    if (records.size() > 2)
        records.pop_back();
}

int rewardIcon(int bandId) {
    XDataDictionary* band = design::findRow(design::table(kRewardTable), "a", bandId);
    if (!band)
        return 0;
    using Split = StringSplitHelper;
    std::vector<std::string> rewards;
    // With "1_10_5,1_20_5,1_30_5" in the column, the third record is "1_30_5" and its second field
    // gives item 30. Empty records are skipped here, but empty fields are kept in the next split
    // so that the field positions do not shift.
    Split::forEachPiece(design::cellText(band, "d"), ",", Split::EmptyPieces::Skip,
                        [&rewards](std::string_view piece) { rewards.emplace_back(piece); });
    if (rewards.size() < 3) {
        engine::log("arena: the reward list of band %d holds %d records", bandId, static_cast<int>(rewards.size()));
        return 0;
    }
    std::vector<std::string> fields;
    Split::forEachPiece(rewards[2], "_", Split::EmptyPieces::Keep,
                        [&fields](std::string_view piece) { fields.emplace_back(piece); });
    if (fields.size() < 2)
        return 0;
    const int item = std::atoi(fields[1].c_str());
    XDataDictionary* row = design::findRow(design::table(kItemTable), "a", item);
    return row ? design::cellInt(row, "b") : 0;
}

int iconBand(int rank) {
    const std::vector<XDataDictionary*> rows = tableRows(kRewardTable);
    if (rows.empty())
        return -1;
    // This shortcut applies only above 5000; a lower rank that lies past the last row's "c" falls
    // through the loop and gives -1.
    if (rank > 5000)
        return design::cellInt(rows.back(), "a");
    for (XDataDictionary* row : rows)
        if (design::cellInt(row, "c") >= rank)
            return design::cellInt(row, "a");
    return -1;
}

Bands bandsFor(int rank) {
    Bands bands;
    const std::vector<XDataDictionary*> rows = tableRows(kRewardTable);
    if (rows.empty())
        return bands;
    for (XDataDictionary* row : rows)
        if (design::cellInt(row, "c") >= rank) {
            bands.current = design::cellInt(row, "a");
            break;
        }
    const int best = design::cellInt(rows.front(), "a");
    // Band ids are taken to run without gaps from best to worst, so the next better band is the id
    // minus one, and the best band is its own next.
    bands.next = bands.current == best ? bands.current : bands.current - 1;
    // No row matched in this case, so both values set above are replaced: the band to reach is the
    // last one, and current becomes 1. With upper ranks 1, 10 and 50 for bands 1 to 3, rank 30
    // gives current 3 and next 2, while rank 60 gives beyond, next 3 and current 1.
    if (design::cellInt(rows.back(), "c") < rank) {
        bands.beyond = true;
        bands.next = design::cellInt(rows.back(), "a");
        bands.current = 1;
    }
    return bands;
}

namespace {

// The bracket id of a rank; -1 outside the table.
int bracketOf(int rank, const std::vector<XDataDictionary*>& rows) {
    // The outer limits are the first row's lower rank "b" and the last row's upper rank "c", so a
    // rank below the first bracket is refused instead of falling into it.
    if (rows.empty() || rank < design::cellInt(rows.front(), "b") || rank > design::cellInt(rows.back(), "c"))
        return -1;
    for (XDataDictionary* row : rows)
        if (design::cellInt(row, "c") >= rank)
            return design::cellInt(row, "a");
    return -1;
}

int pointsOf(int bracket) {
    XDataDictionary* row = bracket < 0 ? nullptr : design::findRow(design::table(kBracketTable), "a", bracket);
    return row ? design::cellInt(row, "d") : 0;
}

} // namespace

int bracketPoints(int rank) {
    return pointsOf(bracketOf(rank, tableRows(kBracketTable)));
}

int nextBracketPoints(int rank) {
    const std::vector<XDataDictionary*> rows = tableRows(kBracketTable);
    const int bracket = bracketOf(rank, rows);
    if (bracket < 0)
        return 0;
    // As with the bands, the better bracket is found by subtracting one from the id; an id without
    // a row yields 0 points.
    return pointsOf(bracket != design::cellInt(rows.front(), "a") ? bracket - 1 : bracket);
}

// The two waits are independent: a replay report ends only the replay wait and a fight report only
// the challenge wait. A report of another battle type changes nothing, and a second report for the
// same request is turned down because the first has cleared the flag.
bool FightWait::accept(const game::GScene::Msg_70_8_& report) {
    if (report.battletype() != battleType_)
        return false;
    if (report.isvideo() != 0) {
        if (!replay_)
            return false;
        replay_ = false;
        return true;
    }
    if (!challenge_)
        return false;
    challenge_ = false;
    return true;
}

} // namespace arena
