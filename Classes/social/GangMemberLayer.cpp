/*
 * Shows the guild's members in a table and opens a popup for the one touched. init builds the
 * table through gangtable and registers for the 120/19 reply; onEnter sends that request, and
 * onMembers refills members_, which the table callbacks read through memberAt. The selection is a
 * row index marked by a tagged highlight sprite, so it stands for a position and not for a
 * particular member. A change to members_ has to be followed by update, or the table keeps showing
 * the old list.
 */
#include "social/GangMemberLayer.h"

#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GangMemberObject.h"
#include "records/RecordLists.h"
#include "social/GangMemberActions.h"
#include "social/GangTipNewlayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include "family.pb.h"

#include <ctime>
#include <string>

namespace {

// Column centres in the row's space.
constexpr float kNameX = 190.f;
constexpr float kPostX = 360.f;
constexpr float kLevelX = 480.f;
constexpr float kContributeX = 610.f;
constexpr float kTotalX = 750.f;
constexpr float kLoginX = 900.f;

const gangtable::Title kTitles[] = {{"玩,家,名,称", kNameX},       {"职,位", kPostX},     {"等,级", kLevelX},
                         {"当,前,帮,贡", kContributeX}, {"总,帮,贡", kTotalX}, {"登,陆", kLoginX}};

// The last login as "%d-%02d-%02d" in local time.
std::string loginDate(std::int64_t milliseconds) {
    // time_t counts seconds here, so the milliseconds are cut down first: 1500 becomes 1.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so the values 124, 0 and 5 print as 2024-01-05.
    std::snprintf(text, sizeof text, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

} // namespace

GangMemberLayer* GangMemberLayer::create() {
    return screenkit::create<GangMemberLayer>();
}

GangMemberLayer::~GangMemberLayer() {
    // The list owns its records, so a pointer obtained from memberAt must not be used once the
    // layer is gone.
    recordlists::clear(&members_);
}

bool GangMemberLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    table_ = gangtable::build(this, kTitles);
    if (!table_)
        return false;
    replies_.on(120, 19, this, &GangMemberLayer::onMembers);
    // members_ is still empty here, so this reload leaves touches and scrollbar off until the
    // first reply fills the list.
    update();
    return true;
}

void GangMemberLayer::onEnter() {
    engine::Layer::onEnter();
    // Replies are entered before the request goes out, so that the handler is listening when the
    // answer comes.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 19, Loading::None);
}

void GangMemberLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void GangMemberLayer::onMembers(const game::GFamily::Msg_120_19_& reply) {
    recordlists::refill<GangMemberObject>(&members_, reply.memberlist());
    // The row index survives a reload while it still fits: with row 7 selected and 5 members left
    // it falls back to 0, as it does for an empty list.
    if (selected_ >= members_.count())
        selected_ = 0;
    update();
}

void GangMemberLayer::update() {
    gangtable::reload(table_, members_.count());
}

GangMemberObject* GangMemberLayer::memberAt(int row) const {
    return recordlists::at<GangMemberObject>(&members_, row);
}

engine::Size GangMemberLayer::cellSizeForTable(engine::TableView*) {
    return {kTableWidth, kCellHeight};
}

unsigned GangMemberLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(members_.count());
}

engine::TableCell* GangMemberLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    if (const GangMemberObject* member = memberAt(int(index)))
        drawRow(cell, *member);
    // Cells are created anew on each call, so a row that is built again needs its highlight put
    // back here.
    if (int(index) == selected_)
        if (engine::Sprite* highlight =
                screenkit::sprite(cell, "item_bg_2_s.png", {kTableWidth / 2.f, kCellHeight / 2.f}, kHighlightZ))
            highlight->setTag(kHighlightTag);
    return cell;
}

void GangMemberLayer::drawRow(engine::TableCell* cell, const GangMemberObject& member) const {
    gangtable::drawPlayer(cell, member.job, member.name, member.magicStatus, kNameX);
    const float y = kCellHeight / 2.f;
    if (const char* post = gangmember::postTextKey(member.duty))
        screenkit::label(cell, texts::get(post), {kPostX, y});
    screenkit::label(cell, std::to_string(member.level), {kLevelX, y});
    screenkit::label(cell, std::to_string(member.contribute), {kContributeX, y});
    screenkit::label(cell, std::to_string(member.totalContribute), {kTotalX, y});
    // State 1 shows a green caption and state 2 the last login; any other value leaves the column
    // blank.
    if (member.onlineState == 1) {
        screenkit::LabelStyle green;
        green.colour = engine::Color3(0, 255, 0);
        screenkit::label(cell, texts::get("GangMember_7"), {kLoginX, y}, green);
    } else if (member.onlineState == 2) {
        screenkit::label(cell, loginDate(member.lastLoginTime), {kLoginX, y});
    }
}

void GangMemberLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    const int row = int(cell->index());
    GangMemberObject* member = memberAt(row);
    if (!member)
        return;
    // This must run before selected_ changes, because selected_ finds the old cell. A row out of
    // view may have no cell and then needs no removal; touching the same row again removes its
    // highlight first, so it does not get two.
    if (engine::TableCell* old = table->cellAtIndex(unsigned(selected_)))
        old->removeChildByTag(kHighlightTag, true);
    selected_ = row;
    if (engine::Sprite* highlight =
            screenkit::sprite(cell, "item_bg_2_s.png", {kTableWidth / 2.f, kCellHeight / 2.f}, kHighlightZ))
        highlight->setTag(kHighlightTag);
    // The check follows the highlighting, so one's own row is selected too although no popup
    // opens.
    if (member->rid == screenkit::role()->rid) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangMember_1"));
        return;
    }
    BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
    GangTipNewlayer* popup = GangTipNewlayer::create(member);
    if (!frame || !popup)
        return;
    // The popup goes into the frame and the frame onto this page, so hostOf called with the popup
    // leads back to the page.
    frame->addSubLayer(popup);
    addChild(frame, 10);
}
