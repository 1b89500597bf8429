/*
 * Draws a grid of formation cells with the figures of the player or the team on them, and turns a
 * finished drag into a request to the server. A full redraw starts from the shared store: the old
 * figures are thrown away, and new ones are recorded in figures_ with the code of their cell.
 * Touches work with cell indexes, records and messages with codes, and the formation helpers
 * convert between the two. A dropped figure stays where it was released until a reply redraws the
 * page or puts it back, so draggedCode_ has to outlive the drag itself.
 */
#include "character/PersonZhenXingLayer2.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/PetObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/TeamDataObject.h"
#include "records/TeamPetObject.h"
#include "records/TeamRoleObject.h"
#include "role.pb.h"
#include "team.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XNameLabel.h"
#include "world/MainRole.h"
#include "world/Pet.h"

#include <string>

namespace {

const engine::Point kFirstCell(-290.f, 10.f);
const engine::Point kButtonPlace(330.f, 200.f);
constexpr int kMembersMenu = 201;
constexpr int kApplyMenu = 202;
constexpr int kLockTag = 40;
constexpr Direction kFacing = Up_Left; // facing 5
constexpr float kFigureScale = 0.8f;
constexpr float kLeaderGap = 4.f;
const engine::Point kLeaderSignAlone(0.f, 160.f); // above the head of a figure without a name
constexpr const char* kTickKey = "PersonZhenXingLayer2::tick";

// Integer division gives the row, so each row of three cells has its own picture: index 7 asks for
// zhenxing_pos_2_0.png when occupied and zhenxing_pos_2_1.png when empty.
std::string cellFrame(int index, bool occupied) {
    return "zhenxing_pos_" + std::to_string(index / 3) + (occupied ? "_0.png" : "_1.png");
}

// Gives null for a missing team, a missing list, an index outside it or an entry of another type,
// so callers need only one test.
TeamRoleObject* memberAt(const TeamDataObject* team, int k) {
    if (!team || !team->menberList || k < 0 || k >= team->menberList->count())
        return nullptr;
    return dynamic_cast<TeamRoleObject*>(team->menberList->objectAtIndex(k));
}

int memberCount(const TeamDataObject* team) {
    return team && team->menberList ? team->menberList->count() : 0;
}

// member must not be null. A pet record with model 0 counts as no pet.
bool hasPet(const TeamRoleObject* member) {
    return member->teampet && member->teampet->model > 0;
}

// The leader's sign stands above the head at the height of the name, just right of its letters, so
// that it covers none of them, nor the figure on the cell up to the left, the nearest one.
void markLeader(MainRole* figure) {
    engine::Sprite* sign = screenkit::sprite(figure, "zhenxing_leader.png", kLeaderSignAlone, 5);
    if (!sign || !figure->nameLb)
        return;
    engine::Node* name = figure->nameLb->container()->childByTag(XNameLabel::kNameTag);
    if (!name)
        return;
    // The name's right edge goes through world space into the figure's own coordinates, which
    // takes in the offset and scale of the nodes between them. With that edge at 30 and a sign 20
    // wide, x becomes 30 + 4 + 10 = 44.
    const float right = figure->worldToLocal(name->localToWorld({name->contentSize().width, 0.f})).x;
    sign->setPosition(right + kLeaderGap + sign->contentSize().width / 2.f, figure->nameLb->position().y);
}

} // namespace

bool PersonZhenXingLayer2::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kTeamAtlas);
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -2);
    screenkit::sprite(this, "zhenxing_bg.png", {0.f, 0.f}, -1, 2.f);
    screenkit::label(this, texts::get("PersonZhenXingLayer2_1"), {-450.f, -260.f},
                     {24.f, {255, 255, 255}, screenkit::kLeft});
    // The place in cells_ is the cell index throughout this class, while the tag holds the code.
    // Several methods index cells_ directly, so init fails rather than leave a gap in it.
    for (int i = 0; i < formation::kCellCount; ++i) {
        // A cell without its picture stays an empty sprite (the frame policy logged it).
        engine::Sprite* sprite = engine::Sprite::createFromFrame(screenkit::frameNamed(cellFrame(i, false)));
        if (!sprite)
            sprite = engine::createAutoreleased<engine::Sprite>();
        if (!sprite)
            return false;
        sprite->setPosition(formation::cellPosition(i, kFirstCell));
        sprite->setTag(formation::codeOfIndex(i));
        addChild(sprite, 0);
        cells_.push_back(sprite);
    }
    // One lock over each cell of the third row.
    for (int i = 6; i < formation::kCellCount; ++i)
        if (engine::Node* lock =
                screenkit::sprite(this, "zhenxing_lock.png", formation::cellPosition(i, kFirstCell), 2)) {
            lock->setTag(kLockTag);
            locks_.push_back(lock);
        }
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto onButton = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* page = dynamic_cast<PersonZhenXingLayer2*>(target))
            page->menuCallback(sender);
    };
    // Both buttons take the same place, as updateTeamviewMenu shows at most one of them.
    membersButton_ = helper->AddTextMenu(texts::get("PersonZhenXingLayer2_2"), 27, this, this, onButton,
                                         int(kButtonPlace.x), int(kButtonPlace.y), kMembersButton, kMembersMenu);
    applyButton_ = helper->AddTextMenu(texts::get("PersonZhenXingLayer2_3"), 15, this, this, onButton,
                                       int(kButtonPlace.x), int(kButtonPlace.y), kApplyButton, kApplyMenu);
    // These two use cells_, locks_ and the button pointers, so they run after all of those are
    // set.
    updateZhenXing();
    updateTeamviewMenu();

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setReceivesTouches(true);
    // alsoRefused brings refusals to the handler too, which needs them to undo a drop already
    // shown on screen.
    replies_.on(20, 20, this, &PersonZhenXingLayer2::onSoloFormation).alsoRefused();
    replies_.on(100, 8, this, &PersonZhenXingLayer2::onKicked);
    replies_.on(100, 14, this, &PersonZhenXingLayer2::onTeam).alsoRefused();
    replies_.on(100, 19, this, &PersonZhenXingLayer2::ignore);
    replies_.on(100, 20, this, &PersonZhenXingLayer2::ignore);
    return true;
}

void PersonZhenXingLayer2::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonZhenXingLayer2::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The step waits while a full-screen frame holds the guide back.
    if (!screenkit::store()->isInFullScreenLayer)
        screenkit::guideStepOnEnter(this);
}

void PersonZhenXingLayer2::onExit() {
    replies_.exit();
    unschedule(kTickKey);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kTeamAtlas);
    engine::Layer::onExit();
}

void PersonZhenXingLayer2::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->TutorialNodeToClosdMenu();
}

engine::Sprite* PersonZhenXingLayer2::cell(int index) const {
    return index >= 0 && index < int(cells_.size()) ? cells_[index] : nullptr;
}

// The parent test leaves out a node that figures_ still retains but that has been taken off the
// page.
engine::Node* PersonZhenXingLayer2::figureOn(int code) const {
    for (const Figure& figure : figures_)
        if (figure.code == code && figure.node->parent() == this)
            return figure.node.get();
    return nullptr;
}

// A team of one counts here and is drawn from the team's list, while updateTeamviewMenu asks for
// two members before it shows a button.
bool PersonZhenXingLayer2::inTeam() const {
    return screenkit::store()->teamdata != nullptr;
}

bool PersonZhenXingLayer2::isLeader() const {
    const TeamRoleObject* first = memberAt(screenkit::store()->teamdata, 0);
    return first && first->rid == screenkit::role()->rid;
}

// ---- Drawing ---------------------------------------------------------------------------------

void PersonZhenXingLayer2::updateZhenXing() {
    for (engine::Node* lock : locks_)
        lock->setVisible(!inTeam());
    if (inTeam())
        updateZhenXingTeam();
    else
        updateZhenXingSelf();
}

// The drag state goes together with the figures, because the held node is no longer on the page
// after this. Cells return to the empty picture, and placeFigure marks the taken ones again.
void PersonZhenXingLayer2::clearFigures() {
    for (const Figure& figure : figures_)
        figure.node->removeFromParent();
    figures_.clear();
    for (int i = 0; i < int(cells_.size()); ++i)
        showCell(i, false);
    draggedIndex_ = -1;
    draggedCode_ = 0;
}

// Accepts null, so callers can pass on the result of a create call unchecked; the cell then stays
// marked empty.
void PersonZhenXingLayer2::placeFigure(engine::Node* figure, int code) {
    if (!figure)
        return;
    const int index = formation::indexOfCode(code);
    figure->setPosition(cells_[index]->position());
    figure->setScale(kFigureScale);
    addChild(figure, 0);
    figures_.push_back({code, engine::Retained<engine::Node>(figure)});
    showCell(index, true);
}

void PersonZhenXingLayer2::updateZhenXingSelf() {
    clearFigures();
    GlobalDataHelper* state = screenkit::store();
    // solo_ is a working copy that a drop changes ahead of the reply. The record keeps the last
    // accepted codes, so loading it here discards a move that was not accepted.
    solo_ = {state->roleBattleObject->roleLocation, state->roleBattleObject->petLocation};
    const RoleObject* role = screenkit::role();
    MainRole* figure = MainRole::create(role->job, role->sex, role->name.c_str(), 0, role->fashionId, 0, 0);
    if (figure)
        figure->setDirection(kFacing);
    placeFigure(figure, solo_.role);
    if (state->isHasPet && state->mainPetObject)
        placeFigure(Pet::create(nullptr, state->mainPetObject->getName(), state->mainPetObject->model), solo_.pet);
}

void PersonZhenXingLayer2::updateZhenXingTeam() {
    clearFigures();
    const TeamDataObject* team = screenkit::store()->teamdata;
    const int count = memberCount(team);
    for (int k = 0; k < count; ++k) {
        const TeamRoleObject* member = memberAt(team, k);
        if (!member)
            continue;
        MainRole* figure = MainRole::create(member->job, member->sex, member->getname(), 0, member->fashionId, 0, 0);
        if (figure) {
            figure->setDirection(kFacing);
            // k is the position in the full list, so a skipped entry at 0 does not hand the sign
            // to the next member. A lone member gets no sign.
            if (k == 0 && count > 1)
                markLeader(figure);
        }
        placeFigure(figure, member->formationLocation);
        if (hasPet(member)) {
            const std::string name =
                texts::format("PersonZhenXingLayer2_4", {member->getname(), member->teampet->getname()});
            placeFigure(Pet::create(nullptr, name.c_str(), member->teampet->model), member->teampet->formationLocation);
        }
    }
}

void PersonZhenXingLayer2::showCell(int index, bool occupied) {
    if (engine::Sprite* sprite = cell(index))
        if (engine::SpriteFrame* frame = screenkit::frameNamed(cellFrame(index, occupied)))
            sprite->showFrame(frame);
}

// ---- Buttons ---------------------------------------------------------------------------------

long long PersonZhenXingLayer2::applySecondsLeft() const {
    // The division cuts milliseconds toward zero: 2500 left gives 2, and both 999 left and 500
    // past give 0. The result turns negative only a full second past the time, or at once when
    // there is no team.
    const TeamDataObject* team = screenkit::store()->teamdata;
    return team ? (team->applyTime - screenkit::store()->serverTime.value()) / 1000 : -1;
}

void PersonZhenXingLayer2::setApplyCaption(long long seconds) {
    // The number shows only while the button is disabled, so setEnabled has to run before this
    // method. At 0 an enabled button reads the normal text and a disabled one reads 0.
    const std::string caption =
        seconds >= 0 && applyButton_ && !applyButton_->isEnabled() ? std::to_string(seconds) : texts::get("PersonZhenXingLayer2_3");
    GameHelper::sharedGameHelper()->updateTextMenu(this, kApplyButton, kApplyMenu, caption.c_str());
}

void PersonZhenXingLayer2::updateTeamviewMenu() {
    // Stopping the old countdown first keeps a repeated call from leaving it running, also when
    // the team has shrunk to one member or is gone.
    unschedule(kTickKey);
    const TeamDataObject* team = screenkit::store()->teamdata;
    const bool large = memberCount(team) > 1;
    // A button whose picture is missing was not made (the builder logged it): the rest still shows.
    if (membersButton_)
        membersButton_->setVisible(large && isLeader());
    if (applyButton_)
        applyButton_->setVisible(large && !isLeader());
    if (!large)
        return;
    const long long seconds = applySecondsLeft();
    if (applyButton_)
        applyButton_->setEnabled(seconds <= 0);
    setApplyCaption(seconds);
    if (seconds > 0)
        schedule(
            kTickKey, [this](float) { tick(); }, 1.f);
}

// Runs about once a second. Starting from 3500 ms the caption goes 3, 2, 1, 0, then 0 again at 500
// past; at 1500 past the result is -1 and the button opens.
void PersonZhenXingLayer2::tick() {
    const long long seconds = applySecondsLeft();
    if (seconds >= 0) {
        setApplyCaption(seconds);
        return;
    }
    if (applyButton_)
        applyButton_->setEnabled(true);
    setApplyCaption(seconds);
    unschedule(kTickKey);
}

void PersonZhenXingLayer2::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kMembersButton) {
        teamOpera();
    } else if (tag == kApplyButton) {
        // The apply has no body and no reply to wait for.
        SocketHelper::sharedSocketHelper()->sendMessage(100, 18);
    } else if (tag >= kKickButton) {
        // The offset in the tag is the place in the member list: tag 105 means member 2. A place
        // past the end of the present list gives null, and nothing is sent.
        const TeamRoleObject* member = memberAt(screenkit::store()->teamdata, tag - kKickButton);
        if (!member)
            return;
        game::GTeam::Msg_100_8 request;
        request.set_targetid(member->rid);
        SocketHelper::sharedSocketHelper()->sendMessage(100, 8, request, Loading::Quick);
    }
}

void PersonZhenXingLayer2::teamOpera() {
    // The reference is weak, so a popup that has closed itself no longer counts as open and a new
    // one can be made.
    if (memberList_.isChildOf(this))
        return;
    BaseTipLayer* popup = BaseTipLayer::create(16, kBaseTipRight, true);
    if (!popup)
        return;
    engine::Node* content = engine::Node::create();
    content->setPosition({240.f, 0.f});
    screenkit::sprite(content, "com_title_bg_short.png", {0.f, 240.f}, 1);
    screenkit::label(content, texts::get("PersonZhenXingLayer2_5"), {0.f, 240.f}, {28.f, {255, 255, 0}}, 2);
    screenkit::sprite(content, "team_infobg.png", {0.f, -200.f}, 1);
    screenkit::label(content, texts::get("PersonZhenXingLayer2_6"), {0.f, -180.f}, {24.f}, 2);
    screenkit::label(content, texts::get("PersonZhenXingLayer2_7"), {0.f, -220.f}, {24.f}, 2);
    const TeamDataObject* team = screenkit::store()->teamdata;
    const int count = memberCount(team);
    static const char* const kJobIcons[] = {"team_icon_dao.png", "team_icon_zhiye.png", "team_icon_yi.png"};
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int k = 0; k < count; ++k) {
        const TeamRoleObject* member = memberAt(team, k);
        if (!member)
            continue;
        const float y = 170.f - 90.f * float(k);
        screenkit::sprite(content, "com_line.png", {0.f, y - 45.f}, 1);
        // Jobs count from 1 and the icons from 0; a job outside 1 to 3 gets a row without an icon.
        if (member->job >= 1 && member->job <= 3)
            screenkit::sprite(content, kJobIcons[member->job - 1], {-180.f, y}, 1);
        screenkit::label(content, member->name, {-130.f, y + 15.f}, {28.f, {255, 255, 255}, screenkit::kLeft}, 1);
        screenkit::label(content, "Lv" + std::to_string(member->level), {-130.f, y - 20.f},
                         {28.f, {255, 255, 255}, screenkit::kLeft}, 1);
        // The leader's row has no kick button. The others sit in content but have the page as
        // target, so a press arrives in menuCallback with the member's place in its tag.
        if (k > 0)
            helper->AddTextMenu(
                texts::get("PersonZhenXingLayer2_8"), 15, content, this,
                [](engine::Node* target, engine::MenuItem* sender) {
                    if (auto* page = dynamic_cast<PersonZhenXingLayer2*>(target))
                        page->menuCallback(sender);
                },
                150, int(y), kKickButton + k, 300 + k);
    }
    popup->addSubLayer(content);
    popup->setTag(kMemberListTag);
    addChild(popup, 100);
    memberList_.reset(popup);
}

// ---- Dragging --------------------------------------------------------------------------------

int PersonZhenXingLayer2::cellAt(const engine::Point& point) const {
    // point is in the page's coordinates. Where bounding boxes overlap the lower index wins, and
    // -1 means no cell.
    for (int i = 0; i < int(cells_.size()); ++i)
        if (cells_[i]->boundsInParent().containsPoint(point))
            return i;
    return -1;
}

bool PersonZhenXingLayer2::onTouchBegan(engine::Touch* touch) {
    // A second finger does not replace the figure already held. The result is true in every case,
    // so the touch keeps coming here even when it picked nothing up.
    if (draggedIndex_ >= 0)
        return true;
    const engine::Point point = worldToLocal(touch->location());
    const int index = cellAt(point);
    if (index < 0)
        return true;
    // The figure is chosen by the touched cell, not by its picture: touching a head that reaches
    // over another cell picks up what stands on that other cell.
    const int code = formation::codeOfIndex(index);
    engine::Node* figure = figureOn(code);
    if (!figure)
        return true;
    draggedIndex_ = index;
    draggedCode_ = code;
    figure->setPosition(point);
    figure->setZOrder(1);
    return true;
}

void PersonZhenXingLayer2::onTouchMoved(engine::Touch* touch) {
    if (draggedIndex_ < 0)
        return;
    const engine::Point point = worldToLocal(touch->location());
    if (engine::Node* figure = figureOn(draggedCode_))
        figure->setPosition(point);
    const int candidates = inTeam() ? formation::kCellCount : formation::kSoloCells;
    // The cell under the finger shows as taken; another is cleared if it is the source or holds no
    // figure. Dragging from 2 over an empty 4 to 5 lights 4, then clears it and lights 5, while 2
    // stays empty. The source needs its own test because the held figure keeps its code, so
    // figureOn still finds it there.
    for (int i = 0; i < candidates; ++i) {
        if (cells_[i]->boundsInParent().containsPoint(point))
            showCell(i, true);
        else if (i == draggedIndex_ || !figureOn(formation::codeOfIndex(i)))
            showCell(i, false);
    }
}

void PersonZhenXingLayer2::onTouchEnded(engine::Touch* touch) {
    if (draggedIndex_ < 0)
        return;
    const int source = draggedCode_;
    const int from = draggedIndex_;
    const int target = cellAt(worldToLocal(touch->location()));
    if (target < 0 || target == from) {
        cancleChange();
        return;
    }
    if (inTeam())
        dropTeam(source, formation::codeOfIndex(target));
    else
        dropSolo(source, formation::codeOfIndex(target));
}

void PersonZhenXingLayer2::onTouchCancelled(engine::Touch*) {
    if (draggedIndex_ >= 0)
        cancleChange();
}

// Members other than the leader can pick a figure up, but their drop is turned down here.
void PersonZhenXingLayer2::dropTeam(int source, int target) {
    if (!isLeader()) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonZhenXingLayer2_9"));
        cancleChange();
        return;
    }
    const TeamDataObject* team = screenkit::store()->teamdata;
    std::vector<formation::MemberCells> members;
    for (int k = 0; k < memberCount(team); ++k)
        if (const TeamRoleObject* member = memberAt(team, k))
            members.push_back(
                {member->rid, member->formationLocation, hasPet(member) ? member->teampet->formationLocation : 0});
    const std::string text = formation::teamFormation(members, source, target);
    if (text.empty()) {
        cancleChange();
        return;
    }
    engine::log("team formation : %s", text.c_str());
    // Ends the drag but keeps draggedCode_, by which cancleChange finds the figure if the server
    // refuses.
    draggedIndex_ = -1;
    game::GTeam::Msg_100_9 request;
    request.set_formation(text);
    SocketHelper::sharedSocketHelper()->sendMessage(100, 9, request, Loading::Quick);
}

void PersonZhenXingLayer2::dropSolo(int source, int target) {
    if (formation::isLockedSoloCode(target) || (source != solo_.role && source != solo_.pet)) {
        cancleChange();
        return;
    }
    // solo_ changes at once, the record only in onSoloFormation. The request carries both codes
    // even if one of them did not move.
    formation::soloMove(solo_, source == solo_.role, target);
    draggedIndex_ = -1;
    game::GRole::Msg_20_20 request;
    request.set_rolelocation(solo_.role);
    request.set_petlocation(solo_.pet);
    SocketHelper::sharedSocketHelper()->sendMessage(20, 20, request, Loading::Quick);
}

// Works from the codes in figures_, which a drag does not change, so the source cell is marked
// taken again although its figure is drawn elsewhere. It relies on draggedCode_ and not on
// draggedIndex_, so it also serves a refusal that comes after the drag has ended.
void PersonZhenXingLayer2::cancleChange() {
    for (int i = 0; i < int(cells_.size()); ++i)
        showCell(i, figureOn(formation::codeOfIndex(i)) != nullptr);
    if (engine::Node* figure = figureOn(draggedCode_)) {
        figure->setPosition(cells_[formation::indexOfCode(draggedCode_)]->position());
        figure->setZOrder(0);
    }
    draggedIndex_ = -1;
}

// ---- Replies ---------------------------------------------------------------------------------

void PersonZhenXingLayer2::onSoloFormation(const ResponseData& reply) {
    RoleBattleObject* battle = screenkit::store()->roleBattleObject;
    if (reply.getState() == Replies::kRefusedState) {
        cancleChange();
        solo_ = {battle->roleLocation, battle->petLocation};
        return;
    }
    // The record has to be written before the redraw, because updateZhenXingSelf loads solo_ from
    // it.
    battle->roleLocation = solo_.role;
    battle->petLocation = solo_.pet;
    updateZhenXingSelf();
}

// The open list shows the old members, and its kick tags are places in that list, so it is closed
// and built anew on the next press.
void PersonZhenXingLayer2::onKicked(const game::GTeam::Msg_100_8_&) {
    if (memberList_.isChildOf(this))
        memberList_.get()->removeFromParent();
    memberList_.reset();
}

void PersonZhenXingLayer2::onTeam(const game::GTeam::Msg_100_14_&, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        cancleChange();
        return;
    }
    // Nothing is read from the message: both calls draw from the store, which must hold the new
    // team by now. If the team is gone, updateZhenXing picks the solo drawing.
    updateTeamviewMenu();
    updateZhenXing();
}
