/*
 * Runs the team screen of one team kind: a paged list of joinable teams on the left and the
 * player's own team on the right. Buttons only send requests; the panels change when a reply
 * arrives, and the reply handlers end in updateMyteamView for the held team, leaveDone for its
 * loss or replaceTeams for the list. The held team lives in the global store and is read from
 * there at each use, while the screen keeps just its page numbers, the listed teams, the leader
 * flag and the countdown flag. Replies are registered once in initWithType but switched on in
 * onEnter and off in onExit. A leader's enter button is held back by a countdown, and the entry
 * reply closes this screen before the next one opens.
 */
#include "competition/TeamLayer.h"

#include "competition/TTFFightLayer.h"
#include "competition/TowerSelectLayer.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/TeamDataObject.h"
#include "records/TeamObject.h"
#include "records/TeamRoleObject.h"
#include "script/LuaHelper.h"
#include "team.pb.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

#include <cstdio>
#include <limits>
#include <string>

namespace {

using engine::Point;

constexpr const char* kSheet = "team";
const engine::Color3 kYellow(255, 255, 0);
constexpr float kRowWidth = 460.f;
constexpr float kRowHeight = 80.f;

// Fetched anew at each use, because replies replace or clear the stored record and a pointer kept
// across them could go stale. Null means the player has no team.
TeamDataObject* heldTeam() {
    return screenkit::store()->teamdata;
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

// A panel picture at the position, or an empty node of the panel's size without the frame.
engine::Node* panelAt(engine::Node* parent, const Point& at) {
    // The fallback keeps the layout intact when the frame is missing: children are placed in panel
    // coordinates around x = 240, half of the 480 width, and the 0.5 anchor puts the given
    // position at the panel's middle.
    if (engine::Node* panel = screenkit::sprite(parent, "com_left_bg.png", at, 1))
        return panel;
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(480.f, 520.f));
    panel->setAnchorPoint(Point(0.5f, 0.5f));
    panel->setPosition(at);
    parent->addChild(panel, 1);
    return panel;
}

void titleBar(engine::Node* panel, const char* key) {
    const engine::Size size = panel->contentSize();
    engine::Sprite* bar = screenkit::sprite(panel, "com_title_bg_short.png", Point(size.width / 2.f, size.height - 5.f), 2);
    if (!bar) {
        screenkit::label(panel, texts::get(key), Point(size.width / 2.f, size.height - 30.f), {28.f, kYellow}, 2);
        return;
    }
    // Anchored at its top middle, the bar hangs down from 5 below the panel's upper edge, whatever
    // its own height. Without the bar frame the text is put straight on the panel instead.
    bar->setAnchorPoint(Point(0.5f, 1.f));
    const engine::Size barSize = bar->contentSize();
    screenkit::label(bar, texts::get(key), Point(barSize.width / 2.f, barSize.height / 2.f), {28.f, kYellow});
}

// Null for a kind without a title; initWithType then adds no title background at all.
const char* titleOfKind(int kind) {
    switch (kind) {
    case 1:
        return "通,天,峰";
    case 2:
        return "万,安,寺";
    case 5:
        return "帮,会,战";
    default:
        return nullptr;
    }
}

// Null for an unknown job; the member's row is then drawn without an icon.
const char* classIcon(int job) {
    switch (job) {
    case 1:
        return "team_icon_dao.png";
    case 2:
        return "team_icon_zhiye.png";
    case 3:
        return "team_icon_yi.png";
    default:
        return nullptr;
    }
}

// The row of "功能邀请表" of a team kind.
int inviteRow(int kind) {
    // Kind 5 gives row 2 and kind 2 gives row 3; every other kind, kind 1 included, falls to row
    // 0.
    return kind == 5 ? 2 : kind == 2 ? 3 : 0;
}

} // namespace

TeamLayer* TeamLayer::creatWithType(int kind) {
    return screenkit::create<TeamLayer>(kind);
}

// The table holds this screen as a plain delegate, so the link is cut in case the table outlives
// it. The check covers a screen destroyed before initWithType got as far as building the table.
TeamLayer::~TeamLayer() {
    if (table_)
        table_->setDelegate(nullptr);
}

// Finds a button by a double lookup: the menu under a panel and the item inside that menu carry
// the same tag, which is why the tag is passed repeatedly when a button is added. The member rows'
// buttons sit one level deeper, in the team node. With a shared tag, as for several invite
// buttons, the first match wins. Null when the button does not exist at the moment, so callers
// must check.
engine::MenuItem* TeamLayer::button(int tag) const {
    for (engine::Node* parent : {static_cast<engine::Node*>(listPanel_), static_cast<engine::Node*>(teamPanel_),
                                 teamPanel_ ? teamPanel_->childByTag(kTeamNodeTag) : nullptr}) {
        if (!parent)
            continue;
        if (engine::Node* menu = parent->childByTag(tag))
            if (auto* item = dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)))
                return item;
    }
    return nullptr;
}

// Builds both panels, then registers the replies, then fills in a team that may already be held.
// That last step comes at the end because it reloads the table and looks up buttons, which must
// exist by then.
bool TeamLayer::initWithType(int kind) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // All the fixed buttons share this handler, and menuCallback tells them apart by tag alone, so
    // a new button needs a tag that collides with no other case there.
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* screen = dynamic_cast<TeamLayer*>(target))
            screen->menuCallback(sender);
    };
    const Point centre = screenkit::visibleCentre();
    if (const char* title = titleOfKind(kind_))
        helper->addTitleLayerBgWithTitle(this, title, Point(centre.x, centre.y + 30.f), 1.f, -1, 0);

    // The panels are 480 wide, so offsets of 240 to either side of the centre make them meet in
    // the middle.
    listPanel_ = panelAt(this, Point(centre.x - 240.f, centre.y));
    titleBar(listPanel_, "TeamLayer_1");
    if (engine::SystemFontLabel* empty = screenkit::label(listPanel_, texts::get("TeamLayer_2"), Point(240.f, 240.f),
                                                          {28.f, kYellow}))
        empty->setTag(kEmptyLabelTag);
    // Starts disabled because there is nothing before the first page; onPage switches it with each
    // page change.
    if (engine::MenuItem* previous = helper->AddTextMenu(texts::get("TeamLayer_3"), kListPriority, listPanel_, this,
                                                         forward, 90, 50, kPreviousPageTag, kPreviousPageTag,
                                                         kPreviousPageTag))
        previous->setEnabled(false);
    helper->AddTextMenu(texts::get("TeamLayer_4"), kListPriority, listPanel_, this, forward, 380, 50, kNextPageTag,
                        kNextPageTag, kNextPageTag);
    engine::Node* pageBox = screenkit::sprite(listPanel_, "com_input_bg.png", Point(240.f, 50.f));
    if (pageBox)
        pageBox->setTag(kPageBoxTag);
    // The page label hangs in the input box, or in the panel when the box frame is missing. onPage
    // repeats this choice to find the label again, so both places must change together.
    engine::Node* pageParent = pageBox ? pageBox : listPanel_;
    if (engine::SystemFontLabel* page =
            screenkit::label(pageParent, "1", pageBox ? Point(58.f, 25.f) : Point(240.f, 50.f)))
        page->setTag(kPageLabelTag);
    table_.reset(screenkit::topDownTable(listPanel_, this, this, engine::Size(kRowWidth, 400.f), kTablePriority,
                                         Point(0.f, 85.f), 3));

    teamPanel_ = panelAt(this, Point(centre.x + 240.f, centre.y));
    titleBar(teamPanel_, "TeamLayer_5");
    if (engine::SystemFontLabel* noTeam = screenkit::label(teamPanel_, texts::get("TeamLayer_6"), Point(240.f, 350.f),
                                                           {28.f, kYellow}))
        noTeam->setTag(kNoTeamLabelTag);
    if (engine::Sprite* info = screenkit::sprite(teamPanel_, "team_infobg.png", Point(240.f, 5.f)))
        info->setAnchorPoint(Point(0.5f, 0.f));
    if (kind_ == 1 || kind_ == 2) {
        screenkit::label(teamPanel_, texts::get("TeamLayer_7"), Point(30.f, 170.f), {24.f, {255, 255, 255}, screenkit::kLeft});
        screenkit::label(teamPanel_, texts::get("TeamLayer_8"), Point(30.f, 120.f), {24.f, {255, 255, 255}, screenkit::kLeft});
    }
    helper->AddTextMenu(texts::get("TeamLayer_9"), kPanelPriority, teamPanel_, this, forward, 120, 50, kCreateTeamTag,
                        kCreateTeamTag, kCreateTeamTag);
    helper->AddTextMenu(texts::get("TeamLayer_10"), kPanelPriority, teamPanel_, this, forward, 360, 50,
                        kRequestTeamTag, kRequestTeamTag, kRequestTeamTag);
    // Visibility is set on the parent, the menu, while enabling is set on the item. The button
    // stays hidden until updateMyteamView finds that the player leads.
    if (engine::MenuItem* enter = helper->AddTextMenu(texts::get("TeamLayer_11"), kPanelPriority, teamPanel_, this,
                                                      forward, 240, 50, kEnterTag, kEnterTag, kEnterTag))
        enter->parent()->setVisible(false);

    replies_.on(100, 0, this, &TeamLayer::onTeam);
    replies_.on(100, 1, this, &TeamLayer::onTeam);
    replies_.on(100, 2, this, &TeamLayer::onTeam);
    replies_.on(100, 3, this, &TeamLayer::onPage);
    replies_.on(100, 5, this, &TeamLayer::onRefresh); // the change itself comes as 100/14
    replies_.on(100, 6, this, &TeamLayer::onLeft);
    replies_.on(100, 12, this, &TeamLayer::onRefresh);
    replies_.on(100, 13, this, &TeamLayer::onDissolved);
    replies_.on(100, 14, this, &TeamLayer::onTeam);
    replies_.on(100, 16, this, &TeamLayer::onLeaderNotice);
    replies_.on(240, 0, this, &TeamLayer::onTowerEntry);
    replies_.on(470, 0, this, &TeamLayer::onGangWarEntry);
    updateMyteamView();
    return true;
}

void TeamLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // Routes the frame's close button to quitSceneCallback, so that closing while a team is held
    // asks first.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<TeamLayer*>(target))
                screen->quitSceneCallback();
        });
    // The first page request skips requestPage and leaves requestedPage_ alone; as long as that
    // equals currentPage_, onPage takes the reply as a refresh.
    game::GTeam::Msg_100_3 request;
    request.set_type(kind_);
    request.set_page(currentPage_);
    SocketHelper::sharedSocketHelper()->sendMessage(100, 3, request, Loading::Long);
}

void TeamLayer::onExit() {
    replies_.exit();
    // The countdown flag is dropped together with its timer, so the two never disagree.
    unschedule("tick");
    counting_ = false;
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Claims every touch; with swallowing switched on in initWithType, touches do not go on to what
// lies beneath the screen.
bool TeamLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// ---- The own team ------------------------------------------------------------------------------

void TeamLayer::setEnterShown(bool shown) {
    if (engine::MenuItem* enter = button(kEnterTag))
        enter->parent()->setVisible(shown);
    for (int tag : {kCreateTeamTag, kRequestTeamTag})
        if (engine::MenuItem* item = button(tag))
            item->parent()->setVisible(!shown);
}

// Redraws the own team from the stored record. It returns early without a team or with an empty
// one and leaves the old rows standing, so losing a team must go through leaveDone, which clears
// them.
void TeamLayer::updateMyteamView() {
    const TeamDataObject* team = heldTeam();
    if (!team || team->menberList->count() == 0)
        return;
    engine::Node* node = teamPanel_->childByTag(kTeamNodeTag);
    // The node is kept and only emptied, so repeated team replies do not stack rows on top of each
    // other.
    if (node) {
        node->removeAllChildren();
    } else {
        node = engine::Node::create();
        node->setTag(kTeamNodeTag);
        teamPanel_->addChild(node, 4);
    }
    const std::int64_t self = screenkit::role()->rid;
    const auto* first = recordlists::at<TeamRoleObject>(team->menberList, 0);
    // Leadership is not a stored flag of the team: whoever stands first in the member list leads.
    // A change of order in the list therefore changes the buttons on the next redraw.
    leader_ = first && first->rid == self;
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* screen = dynamic_cast<TeamLayer*>(target))
            screen->menuCallback(sender);
    };
    // Rows stand 90 apart from the top, at y = 440, 350, 260. A slot without a member gets an
    // invite button instead of a name.
    for (int i = 0; i < kMembers; ++i) {
        const float y = 440.f - 90.f * float(i);
        const auto* member =
            i < team->menberList->count() ? recordlists::at<TeamRoleObject>(team->menberList, i) : nullptr;
        if (!member) {
            screenkit::label(node, texts::get("TeamLayer_18"), Point(80.f, y), {28.f, kYellow, screenkit::kLeft});
            helper->AddTextMenu(texts::get("TeamLayer_19"), kListPriority, node, this, forward, 380, int(y), kInviteTag,
                                kInviteTag, kInviteTag);
            continue;
        }
        screenkit::sprite(node, "com_line_short.png", Point(240.f, y));
        if (const char* icon = classIcon(member->job))
            screenkit::sprite(node, icon, Point(40.f, y));
        screenkit::label(node, member->name, Point(80.f, y), {28.f, {255, 255, 255}, screenkit::kLeft});
        char level[24];
        std::snprintf(level, sizeof level, "Lv%d", member->level);
        screenkit::label(node, level, Point(220.f, y), {28.f, {255, 255, 255}, screenkit::kLeft});
        // The own row offers leaving, and only a leader sees kick buttons on the others. The slot
        // is encoded in the tag: the member in slot 2 gets kFirstKickTag + 2, which menuCallback
        // turns back into 2.
        if (member->rid == self)
            helper->AddTextMenu(texts::get("TeamLayer_16"), kListPriority, node, this, forward, 380, int(y), kLeaveTag,
                                kLeaveTag, kLeaveTag);
        else if (leader_)
            helper->AddTextMenu(texts::get("TeamLayer_17"), kListPriority, node, this, forward, 380, int(y),
                                kFirstKickTag + i, kFirstKickTag + i, kFirstKickTag + i);
    }
    for (int tag : {kCreateTeamTag, kRequestTeamTag})
        if (engine::MenuItem* item = button(tag))
            item->parent()->setVisible(false);
    if (leader_) {
        if (engine::MenuItem* enter = button(kEnterTag)) {
            enter->parent()->setVisible(true);
            // Disabled first, because tick enables it again only if no waiting time is left.
            enter->setEnabled(false);
        }
        // Called directly so that the text is right at once instead of after a second. It also
        // sets counting_, which decides whether the timer is needed.
        tick();
        if (counting_)
            schedule("tick", [this](float) { tick(); }, 1.f);
    } else {
        unschedule("tick");
        counting_ = false;
        if (engine::MenuItem* enter = button(kEnterTag))
            enter->parent()->setVisible(false);
    }
    if (engine::Node* noTeam = teamPanel_->childByTag(kNoTeamLabelTag))
        noTeam->setVisible(false);
    // The list depends on the held team too: the row of the own team shows a disabled button
    // instead of a join button.
    table_->reloadData();
}

// Writes the remaining seconds on the enter button, or ends the countdown, restores the text and
// enables the button. Without a team or an entry time the difference is not positive and the
// button opens at once.
void TeamLayer::tick() {
    const TeamDataObject* team = heldTeam();
    const std::int64_t entry = team ? team->familyEntryTime : 0;
    // Whole seconds, rounded toward zero: 12500 gives 12, while 999 gives 0 and already counts as
    // finished here.
    const std::int64_t remaining = (entry - screenkit::store()->serverTime.value()) / 1000;
    if (remaining > 0) {
        counting_ = true;
        char text[32];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(remaining));
        GameHelper::sharedGameHelper()->updateTextMenu(teamPanel_, kEnterTag, kEnterTag, text);
        return;
    }
    counting_ = false;
    unschedule("tick");
    GameHelper::sharedGameHelper()->updateTextMenu(teamPanel_, kEnterTag, kEnterTag, texts::get("TeamLayer_11"));
    if (engine::MenuItem* enter = button(kEnterTag))
        enter->setEnabled(true);
}

// The one place that returns the screen to the state without a team, used for leaving and for
// dissolving. The stored team must be cleared before the table reloads, or the old team's row
// would still be drawn as the own one.
void TeamLayer::leaveDone() {
    teamPanel_->removeChildByTag(kTeamNodeTag);
    screenkit::store()->setTeamData(nullptr);
    leader_ = false;
    counting_ = false;
    unschedule("tick");
    setEnterShown(false);
    if (engine::Node* noTeam = teamPanel_->childByTag(kNoTeamLabelTag))
        noTeam->setVisible(true);
    table_->reloadData();
}

// ---- Buttons -----------------------------------------------------------------------------------

void TeamLayer::requestPage(int page) {
    requestedPage_ = page;
    game::GTeam::Msg_100_3 request;
    request.set_type(kind_);
    request.set_page(requestedPage_);
    SocketHelper::sharedSocketHelper()->sendMessage(100, 3, request, Loading::Quick);
}

void TeamLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    switch (tag) {
    case kCreateTeamTag: {
        game::GTeam::Msg_100_0 request;
        request.set_type(kind_);
        socket->sendMessage(100, 0, request, Loading::Quick);
        return;
    }
    case kRequestTeamTag: {
        game::GTeam::Msg_100_2 request;
        request.set_type(kind_);
        socket->sendMessage(100, 2, request, Loading::Quick);
        return;
    }
    case kNextPageTag:
        // No upper limit is known here. Asking past the last page is harmless to the view, because
        // onPage drops an empty answer.
        requestPage(currentPage_ + 1);
        return;
    case kPreviousPageTag:
        if (currentPage_ >= 2)
            requestPage(currentPage_ - 1);
        return;
    case kLeaveTag:
        socket->sendMessage(100, 6, Loading::Quick);
        return;
    case kInviteTag:
        GameHelper::sharedGameHelper()->sendChatText(inviteRow(kind_));
        return;
    case kEnterTag:
        // Kind 5 has its own entry message and its own check of the entry time; the other kinds
        // ask for the tower.
        if (kind_ != 5) {
            socket->sendMessage(240, 0, Loading::Quick);
            return;
        }
        if (const TeamDataObject* team = heldTeam()) {
            const std::int64_t ahead = team->familyEntryTime - screenkit::store()->serverTime.value();
            // Compared before dividing, so this is stricter than tick: with 999 left the button is
            // already enabled, but a click still gets the tip.
            if (ahead > 0) {
                showTip(texts::format("TeamLayer_15", {static_cast<long long>(ahead / 1000)}));
                return;
            }
        }
        socket->sendMessage(470, 0, Loading::Quick);
        return;
    default:
        break;
    }
    // The member is looked up in the team as it is at the click, not as it was when the row was
    // drawn, and its rid is what goes to the server.
    if (tag >= kFirstKickTag && tag < kFirstKickTag + kMembers) {
        const TeamDataObject* team = heldTeam();
        const auto* member = team ? recordlists::at<TeamRoleObject>(team->menberList, tag - kFirstKickTag) : nullptr;
        if (!member)
            return;
        game::GTeam::Msg_100_5 request;
        request.set_targetid(member->rid);
        socket->sendMessage(100, 5, request, Loading::Quick);
    }
}

// ---- Team list ---------------------------------------------------------------------------------

engine::Size TeamLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kRowWidth, kRowHeight);
}

// Also switches the "empty" label, so each reload that asks for the count keeps it right. A short
// list is padded to kMinRows with blank rows, but an empty one gives no rows, leaving room for the
// label.
unsigned TeamLayer::numberOfCellsInTableView(engine::TableView*) {
    const bool empty = teams_.empty();
    if (engine::Node* label = listPanel_ ? listPanel_->childByTag(kEmptyLabelTag) : nullptr)
        label->setVisible(empty);
    if (empty)
        return 0;
    return teams_.size() < kMinRows ? kMinRows : unsigned(teams_.size());
}

engine::TableCell* TeamLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still carries the children of the row it showed before.
    cell->removeAllChildren();
    screenkit::sprite(cell, "com_line_short.png", Point(230.f, 40.f));
    // A padding row: it gets only the separator line and must not reach into teams_.
    if (index >= teams_.size())
        return cell;
    const TeamObject& row = *teams_[index];
    screenkit::sprite(cell, "team_duizhang.png", Point(40.f, 40.f));
    screenkit::label(cell, row.name, Point(80.f, 40.f), {28.f, {255, 255, 255}, screenkit::kLeft});
    char count[24];
    std::snprintf(count, sizeof count, "%d/3", row.memberCount);
    screenkit::label(cell, count, Point(240.f, 40.f), {28.f, kYellow, screenkit::kLeft});
    GameHelper* helper = GameHelper::sharedGameHelper();
    const TeamDataObject* team = heldTeam();
    // Teams hold three. This test comes before the one for the own team, so an own team with three
    // members is shown as full.
    if (row.memberCount > 2) {
        if (engine::MenuItem* full = helper->AddGreenTextMenu(texts::get("TeamLayer_23"), kListPriority, cell, nullptr,
                                                              nullptr, 380, 40, 0, 0))
            full->setEnabled(false);
    } else if (team && team->teamId == row.teamId) {
        if (engine::MenuItem* own = helper->AddTextMenu(texts::get("TeamLayer_24"), kListPriority, cell, nullptr,
                                                        nullptr, 380, 40, 0, 0))
            own->setEnabled(false);
    } else {
        const int teamId = row.teamId;
        // Added in a wider type because the sum could overflow an int for a large team id; such a
        // row falls back to the plain first tag. Joining is unaffected, since the handler captures
        // the team id and never reads the tag.
        const long long tag = static_cast<long long>(kFirstJoinTag) + teamId;
        const int joinTag = tag <= std::numeric_limits<int>::max() ? int(tag) : kFirstJoinTag;
        helper->AddTextMenu(texts::get("TeamLayer_25"), kListPriority, cell, this,
                            [teamId](engine::Node*, engine::MenuItem*) {
                                game::GTeam::Msg_100_1 request;
                                request.set_teamid(teamId);
                                SocketHelper::sharedSocketHelper()->sendMessage(100, 1, request, Loading::Quick);
                            },
                            380, 40, joinTag, joinTag);
    }
    return cell;
}

// Replaces the listed teams and reloads at once, since cells read teams_ by index. Rows beyond
// kMaxRows are logged and dropped.
void TeamLayer::replaceTeams(const game::GTeam::Msg_100_3_& reply) {
    teams_.clear();
    const int rows = reply.teamlist_size();
    if (rows > kMaxRows)
        engine::log("TeamLayer: %d teams on one page, the first %d shown", rows, kMaxRows);
    for (int i = 0; i < rows && i < kMaxRows; ++i)
        teams_.push_back(std::make_unique<TeamObject>(reply.teamlist(i)));
    table_->reloadData();
}

// ---- Replies -----------------------------------------------------------------------------------

void TeamLayer::onTeam(const ResponseData&) {
    // The global handler has replaced the held team already.
    updateMyteamView();
}

void TeamLayer::onPage(const game::GTeam::Msg_100_3_& reply) {
    // Equal numbers mean a refresh of the shown page, where an empty answer is valid and empties
    // the list.
    if (requestedPage_ == currentPage_) {
        replaceTeams(reply);
        return;
    }
    // An empty answer to a page change means that there is no such page. On page 2, asking for 3
    // sets requestedPage_ back to 2 and keeps the rows, so the next reply is taken as a refresh
    // again.
    if (reply.teamlist_size() == 0) {
        requestedPage_ = currentPage_;
        return;
    }
    currentPage_ = requestedPage_;
    engine::Node* pageBox = listPanel_->childByTag(kPageBoxTag);
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>((pageBox ? pageBox : listPanel_)->childByTag(kPageLabelTag)))
        label->setString(std::to_string(currentPage_));
    if (engine::MenuItem* previous = button(kPreviousPageTag))
        previous->setEnabled(currentPage_ != 1);
    replaceTeams(reply);
}

void TeamLayer::onLeft(const ResponseData&) {
    leaveDone();
}

void TeamLayer::onRefresh(const ResponseData& response) {
    // Two events arrive here, and only 12 asks for the shown page again.
    if (response.getEvent2() == 12)
        requestPage(currentPage_);
}

void TeamLayer::onDissolved(const game::GTeam::Msg_100_13_& push) {
    leaveDone();
    if (push.status() == 1)
        showTip(texts::get("TeamLayer_20"));
    else if (push.status() == 2)
        showTip(texts::get("TeamLayer_21"));
}

// Gives the tip only; the buttons of a new leader come from updateMyteamView, which goes by the
// member order.
void TeamLayer::onLeaderNotice(const game::GTeam::Msg_100_16_& push) {
    if (push.isleader() == 1)
        showTip(texts::get("TeamLayer_22"));
}

void TeamLayer::onTowerEntry(const game::MTower::Msg_240_0_& reply) {
    if (reply.type() != 1 && reply.type() != 2)
        return;
    // The team must not change while its tower opens, so leaving and kicking are disabled first.
    for (int tag : {kLeaveTag, kFirstKickTag, kFirstKickTag + 1, kFirstKickTag + 2})
        if (engine::MenuItem* item = button(tag))
            item->setEnabled(false);
    TeamDataObject* team = heldTeam();
    if (!team)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // This screen closes before the floor scene is created, and afterwards only locals and the
    // stored team are used. If no scene can be made for the team, nothing is opened in its place.
    scenes->closeFullScreenLayer();
    if (TTFFightLayer* floor = TTFFightLayer::createWithTeam(heldTeam()))
        scenes->openFullScreenLayer(floor, kTowerFrameKind);
}

void TeamLayer::onGangWarEntry(const ResponseData&) {
    // Copied before closing, so that nothing is read from this object afterwards.
    const bool leader = leader_;
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    LuaHelper::sharedLuaHelper()->callLuaFunction("openGangWarLayer", "b", leader);
}

// ---- Closing -----------------------------------------------------------------------------------

void TeamLayer::quitSceneCallback() {
    // With a team held, leaving the screen also means leaving the team, so it takes a
    // confirmation; without one the screen closes at once.
    if (heldTeam()) {
        if (YesNoDialog* dialog = YesNoDialog::create(texts::get("TeamLayer_12"), texts::get("TeamLayer_13"),
                                                      texts::get("TeamLayer_14"), this,
                                                      YesNoDialog::action(&TeamLayer::quitAnswered), nullptr)) {
            dialog->setTag(kQuitDialogTag);
            dialog->show();
        }
        return;
    }
    SocketHelper::sharedSocketHelper()->sendMessage(100, 11, Loading::None);
    closeLayer();
}

void TeamLayer::quitAnswered(engine::Node*) {
    // Cleared here without waiting for the answer to the leave request, because the screen closes
    // right away and would not handle it.
    screenkit::store()->setTeamData(nullptr);
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    socket->sendMessage(100, 6, Loading::Quick);
    socket->sendMessage(100, 11, Loading::None);
    closeLayer();
}

void TeamLayer::closeLayer() {
    const int kind = kind_;
    // Keeps this object alive until the function returns, even if closing the screen drops the
    // last other reference. The kind is copied for the next step, where kinds 1 and 2 return to
    // their tower screen and others just close.
    engine::Retained<TeamLayer> self(this);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->closeFullScreenLayer();
    engine::Node* tower = nullptr;
    if (kind == 1)
        tower = TTFLayer::create();
    else if (kind == 2)
        tower = WASLayer::create();
    if (tower)
        scenes->openFullScreenLayer(tower, 0);
}
