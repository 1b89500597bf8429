/*
 * Shows the blessing room's level and donation log on the left and three grades with rewards, cost
 * and button on the right, and sends the donation the player confirms. Everything drawn hangs
 * under one content node that rebuild discards and makes anew, so log lines have to be added after
 * it. Entering the screen starts a chain: 120, 2 is sent, its answer sends 120, 27, and that
 * answer brings the room's level and the log. A button press passes the checks in menuCallBack,
 * then a dialog, then donate, and paidPending_ holds back a second paid donation until an answer
 * or a refusal.
 */
#include "social/GangActivieDonateLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangArchitectureObject.h"
#include "records/GangRecords.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using screenkit::store;

constexpr const char* kSheet = "gang_donate";
constexpr float kLeftX = -screenkit::kPanelOffset;
constexpr float kRightX = screenkit::kPanelOffset;
// The first grade's title bar and the level caption, inside the top of the panels (560 high).
constexpr float kTop = 240.f;
// Puts the three title bars at y 240, 65 and -110.
constexpr float kGradeSpacing = 175.f;
constexpr float kLogSpacing = 50.f;
// The lowest log line of the left panel's log box: older entries below it are not drawn.
constexpr float kLogBottom = -200.f;
// The help button on the right panel's upper right corner (the panel is 470 x 560), a little above it,
// so that the button stands clear of the first grade's title bar (440 x 50 at kTop).
const engine::Point kHelpAt(kRightX + 235.f, 290.f);
constexpr int kLogFontSize = 25;
constexpr int kLogWidth = 300;
// A VIP time less than this far ahead of the server clock has run out.
constexpr long long kVipMarginMs = 1000;

struct Grade {
    const char* title;
    int vipLevel;
    const char* nameKey;
};
// Indexed from 0, while button tags and the donation's type count from 1: tag 2 belongs to index
// 1.
constexpr Grade kGradeRows[GangActivieDonateLayer::kGrades] = {
    {"十,里,香", 0, "GangActDonate_5"},
    {"百,里,香", 1, "GangActDonate_6"},
    {"千,里,香", 2, "GangActDonate_7"},
};
// The reward columns of "帮会基础表" with their icons: stamina, contribution, prestige.
struct Reward {
    const char* column;
    const char* icon;
    // Whether the icon is a picture file of its own rather than a frame of an atlas.
    bool file;
};
constexpr Reward kRewards[] = {
    {"h", "gang_tili.png", false},
    {"k", "ui/moneyicon/moneyicon_9.png", true},
    {"i", "ui/moneyicon/moneyicon_5.png", true},
};

using Pieces = StringSplitHelper::EmptyPieces;

// An unknown type gives null, which drawLog turns into an empty grade name, so the line still
// appears.
const char* logGradeKey(int type) {
    switch (type) {
    case 1:
        return "GangActDonate_14";
    case 2:
        return "GangActDonate_15";
    case 3:
        return "GangActDonate_16";
    default:
        return nullptr;
    }
}

// A building without a record counts as level 1, the same value roomLevel_ starts with.
int buildingLevel(int id) {
    const GangArchitectureObject* found =
        recordlists::findFirst(store()->gangBuildLevelArray, &GangArchitectureObject::id, id);
    return found ? found->level : 1;
}

} // namespace

std::string GangActivieDonateLayer::rewardAmount(int level, const char* column, int index) {
    XDataDictionary* row = design::findRow(design::config()->gangBuildingArray, "a", level);
    if (!row)
        return std::string();
    // Kept in a named string because the pieces are views into it; they would dangle if the text
    // were a temporary.
    const std::string cell = design::cellText(row, column);
    // The position in the cell is the grade, so empty pieces are kept: in "10,,30" index 2 must
    // still give 30, and dropping the gap would move 30 to index 1.
    const std::vector<std::string_view> amounts = StringSplitHelper::pieces(cell, ",", Pieces::Keep);
    // The sign is tested before the conversion, since a negative index would become a huge
    // unsigned one. A cell with too few amounts gives an empty string.
    return index >= 0 && std::size_t(index) < amounts.size() ? std::string(amounts[std::size_t(index)]) : std::string();
}

// The first grade has its own sentence and the paid ones share another with their name filled in:
// 2 takes the name of index 1. Anything outside 1 to 3 gives an empty string.
std::string GangActivieDonateLayer::confirmationText(int grade) {
    if (grade == 1)
        return texts::format("GangActDonate_8", {texts::get("GangActDonate_5")});
    const int index = grade - 1;
    if (index < 1 || index >= kGrades)
        return std::string();
    return texts::format("GangActDonate_12", {texts::get(kGradeRows[index].nameKey)});
}

bool GangActivieDonateLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Loaded before rebuild, which creates sprites from frames by name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // A first value from the store, so that the screen can be drawn at once; onRoom replaces it
    // when the server sends a level.
    roomLevel_ = buildingLevel(kBlessingRoom);
    rebuild();
    replies_.on(120, 2, this, &GangActivieDonateLayer::onGuild);
    replies_.on(120, 27, this, &GangActivieDonateLayer::onRoom);
    // A refusal has to clear the flag too. Otherwise donate would turn away each later paid
    // donation for as long as this screen exists.
    replies_.on(120, 12, this, &GangActivieDonateLayer::onDonated)
        .whenRefused("GangActivieDonateLayer: the donation was refused", [this] { paidPending_ = false; });
    return true;
}

void GangActivieDonateLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 2, Loading::Long);
}

void GangActivieDonateLayer::onExit() {
    // Stops the handlers before the sheet is removed, as they would rebuild the content from its
    // frames.
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Draws from roomLevel_ and the role's VIP level as they are now, so a caller with a new room
// level sets it first. The old log lines go with the old node, and a caller that wants them calls
// drawLog afterwards.
void GangActivieDonateLayer::rebuild() {
    removeChildByTag(kContentTag);
    engine::Layer* content = engine::Layer::create();
    addChild(content, 0, kContentTag);

    // The left panel: the room's level and the log lines.
    screenkit::sprite(content, "com_left_bg.png", engine::Point(kLeftX, 0.f));
    screenkit::sprite(content, "gang_donate_bg.png", engine::Point(kLeftX, 0.f), 1);
    if (engine::SystemFontLabel* caption = screenkit::label(content, texts::format("GangActDonate_1", {roomLevel_}),
                                                            engine::Point(kLeftX, kTop), {28.f, {250, 200, 60}}, 2))
        caption->setTag(kLevelCaptionTag);

    // The right panel: one block per grade.
    screenkit::sprite(content, "com_left_bg.png", engine::Point(kRightX, 0.f));
    for (int index = 0; index < kGrades; ++index)
        drawGrade(content, index, kTop - kGradeSpacing * float(index));
    GameHelper::sharedGameHelper()->addHelpButton(content, kHelpId, kHelpAt,
                                                  kButtonPriority, 3);
}

// The index counts from 0 and selects the grade's row, its picture, its place in the reward cells
// and its cost row.
void GangActivieDonateLayer::drawGrade(engine::Node* content, int index, float top) {
    const Grade& grade = kGradeRows[index];
    const float x = kRightX;
    screenkit::sprite(content, "com_title_bg_short.png", engine::Point(x, top), 1);
    // The title is drawn letter by letter, as every title written with commas between its letters.
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(content, grade.title, engine::Point(x, top), 1.f, 0, 2);
    screenkit::sprite(content, "gang_donate_" + std::to_string(index) + ".png", engine::Point(x - 160.f, top - 80.f),
                      1);

    // The rewards of the room's level.
    float rewardX = x - 90.f;
    // The rewards stand side by side, 100 apart, at x - 90, x + 10 and x + 110, each amount 20 to
    // the right of its icon's centre.
    for (const Reward& reward : kRewards) {
        if (reward.file)
            screenkit::picture(content, reward.icon, engine::Point(rewardX, top - 50.f), 1, 0.6f);
        else
            screenkit::sprite(content, reward.icon, engine::Point(rewardX, top - 50.f), 1, 0.6f);
        screenkit::label(content, rewardAmount(roomLevel_, reward.column, index),
                         engine::Point(rewardX + 20.f, top - 50.f), {24.f, {255, 255, 255}, screenkit::kLeft}, 2);
        rewardX += 100.f;
    }

    // The cost: each record of kind and amount shows its icon and amount in the one place.
    const engine::Point costAt(x - 90.f, top - 90.f);
    screenkit::label(content, texts::get("GangActDonate_2"), costAt, {24.f, {250, 200, 60}, screenkit::kLeft}, 2);
    // The cost row is taken by position and not by a key, so the table's rows must stand in the
    // order of the grades.
    XDataDictionary* costRow = design::rowAt(design::config()->gangDonateArray, index);
    // A record such as "18_5000" draws the silver icon and 5000. The views stay valid inside the
    // callback, because the temporary cell text lives until the whole call has ended.
    StringSplitHelper::forEachPiece(design::cellText(costRow, "b"), ",", Pieces::Skip, [&](std::string_view record) {
        const std::vector<std::string_view> fields = StringSplitHelper::pieces(record, "_", Pieces::Skip);
        // Leaves only this record; the remaining pieces are still visited.
        if (fields.size() < 2)
            return;
        // atoi needs a terminated string, which a view into the cell is not, hence the copy. Text
        // that is no number gives 0, which matches neither kind, so the amount appears without an
        // icon.
        const int kind = std::atoi(std::string(fields[0]).c_str());
        const char* icon = kind == kSilverKind ? "icon_yinliang.png" : kind == kGoldKind ? "icon_yuanbao.png" : nullptr;
        if (icon)
            screenkit::sprite(content, icon, engine::Point(costAt.x + 90.f, costAt.y), 2, 0.6f);
        screenkit::label(content, std::string(fields[1]), engine::Point(costAt.x + 110.f, costAt.y),
                         {24.f, {255, 255, 255}, screenkit::kLeft}, 2);
    });
    screenkit::label(content, texts::format("GangActDonate_3", {grade.vipLevel}), engine::Point(x - 90.f, top - 130.f),
                     {22.f, {255, 255, 255}, screenkit::kLeft}, 2);

    // Room for "VIP", the longest int with its sign (11 characters) and the terminator, 15 in all.
    char vip[16];
    std::snprintf(vip, sizeof vip, "VIP%d", grade.vipLevel);
    // A role below the grade's VIP level reads the level it needs, "VIP2" on the third grade, in
    // place of the usual button text.
    const std::string buttonText = screenkit::role()->vipLevel < grade.vipLevel ? vip : texts::get("GangActDonate_4");
    screenkit::textButton(content, buttonText, engine::Point(x + 150.f, top - 100.f), index + 1, this,
                          &GangActivieDonateLayer::menuCallBack, kButtonPriority);
}

// Only adds lines and removes none, so it must follow a rebuild, or the new lines would lie over
// the old ones.
void GangActivieDonateLayer::drawLog(const google::protobuf::RepeatedPtrField<game::GFamily::MBlessLog>& lines) {
    engine::Node* content = childByTag(kContentTag);
    if (!content)
        return;
    // The reply's last entry at the top, as many as the panel holds.
    float y = kTop - 60.f;
    // Starts at y 180 and goes down by 50, so the eighth line stands at -170 and a ninth, at -220,
    // would fall below the limit. An empty list draws nothing.
    for (int i = lines.size() - 1; i >= 0 && y >= kLogBottom; --i) {
        const game::GFamily::MBlessLog& entry = lines.Get(i);
        const char* gradeKey = logGradeKey(entry.type());
        // The name is text typed by a player and the line is parsed for markup, so it is escaped
        // to be shown as written.
        const std::string line = texts::format(
            "GangActDonate_17", {RichTextHelper::escapeText(entry.name()), gradeKey ? texts::get(gradeKey) : ""});
        if (XColorText* text = XColorText::create(line, kLogFontSize, kLogWidth)) {
            text->setPosition(kLeftX, y);
            content->addChild(text, 3);
        }
        // Moved on even if the text could not be created, so the other lines keep their places.
        y -= kLogSpacing;
    }
}

void GangActivieDonateLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int grade = sender->tag();
    // The tag is used as the grade from here on, so anything outside 1 to 3 stops here.
    if (grade < 1 || grade > kGrades)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    const bool paid = grade >= 2;
    // Both times are in milliseconds: with 999 left the tip appears, with 1000 the press goes on.
    // The first grade skips this check.
    if (paid && screenkit::role()->vipTime - store()->serverTime.value() < kVipMarginMs) {
        scenes->showQuickTip(texts::get("GangActDonate_13"));
        return;
    }
    // The allowance is shared by all grades, and 0 means that none is left today.
    if (store()->roleOneDayObject->familyBlessCount == 0) {
        scenes->showQuickTip(texts::get("GangActDonate_11"));
        return;
    }
    // The dialog is answered after this method has returned, so the grade is captured by value.
    // The screen is reached through the target passed to the callback, and nothing is sent if that
    // is not this type of screen.
    YesNoDialog* dialog = YesNoDialog::create(
        confirmationText(grade), texts::get("GangActDonate_9"), texts::get("GangActDonate_10"), this,
        [grade](engine::Node* target, engine::Node*) {
            if (auto* screen = dynamic_cast<GangActivieDonateLayer*>(target))
                screen->donate(grade);
        },
        nullptr);
    if (!dialog)
        return;
    dialog->setTag(grade);
    dialog->show();
}

void GangActivieDonateLayer::donate(int grade) {
    const bool paid = grade >= 2;
    // Tested after the confirmation, right before sending. The first grade is neither held back by
    // the flag nor sets it.
    if (paid && paidPending_) {
        engine::log("GangActivieDonateLayer: grade %d is still being donated", grade);
        return;
    }
    game::GFamily::Msg_120_12 request;
    request.set_type(grade);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 12, request, Loading::Quick);
    // Combined with the old value, so that a free donation sent while a paid one is waiting does
    // not clear the flag.
    paidPending_ = paidPending_ || paid;
}

void GangActivieDonateLayer::onGuild(const game::GFamily::Msg_120_2_& reply) {
    rebuild();
    gangrecords::mergeGuildInfo(reply);
    // Until this is answered the panel shows the level known so far and no log lines.
    SocketHelper::sharedSocketHelper()->sendMessage(120, 27, Loading::Quick);
}

void GangActivieDonateLayer::onRoom(const game::GFamily::Msg_120_27_& reply) {
    // Set before rebuild, which uses it for the caption and the reward amounts. A reply without
    // the field keeps the level already known.
    if (reply.has_bleesrommlv())
        roomLevel_ = reply.bleesrommlv();
    rebuild();
    drawLog(reply.loglist());
}

void GangActivieDonateLayer::onDonated(const game::GFamily::Msg_120_12_& reply) {
    paidPending_ = false;
    // The reply brings its own log list, so the lines are redrawn from it without asking for the
    // room again.
    rebuild();
    drawLog(reply.loglist());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Each gain has its own tip, shown only if the server filled in that field, so one donation
    // can raise up to three.
    if (reply.has_gettili())
        scenes->showQuickTip(texts::format("GangActDonate_18", {reply.gettili()}));
    if (reply.has_getcontribute())
        scenes->showQuickTip(texts::format("GangActDonate_19", {reply.getcontribute()}));
    if (reply.has_getshengwang())
        scenes->showQuickTip(texts::format("GangActDonate_20", {reply.getshengwang()}));
}
