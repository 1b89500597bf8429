/*
 * Shows the battle formation as fixed drop slots with movable figure boxes on top, and turns a
 * drop into a request to the server. cells_ is shared with the drag layer and holds the slots
 * first, then the boxes, which each redraw replaces. DragReleaseEvent either puts the box back at
 * once or sends the new formation and leaves the drop unsettled. The reply handlers then settle it
 * with kPutBack or kMoveOrExchange, and on success redraw from the stored records. Whether
 * teamdata is set decides between the team and the solo form throughout.
 */
#include "character/PersonZhenXingLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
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
#include "ui/FunctionLayer.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "world/MainRole.h"
#include "world/Pet.h"

#include <string>

namespace {

const engine::Point kFirstCell(-300.f, 10.f);
const engine::Point kFigureInBox(83.f, 60.f);
constexpr float kFigureScale = 0.8f;
constexpr int kLockTag = 40;

// Gives null for a missing team, a missing list, an index out of range or an entry of another
// type, so callers need just one test.
TeamRoleObject* memberAt(const TeamDataObject* team, int k) {
    if (!team || !team->menberList || k < 0 || k >= team->menberList->count())
        return nullptr;
    return dynamic_cast<TeamRoleObject*>(team->menberList->objectAtIndex(k));
}

// Counts a missing team or list as 0, which makes the loops over members run zero times.
int memberCount(const TeamDataObject* team) {
    return team && team->menberList ? team->menberList->count() : 0;
}

// A pet record alone isn't enough; a model of 0 counts as having no pet.
bool hasPet(const TeamRoleObject* member) {
    return member->teampet && member->teampet->model > 0;
}

} // namespace

// The drag layer is reference-counted and may outlive this layer, so its pointer back to it is
// cleared here.
PersonZhenXingLayer::~PersonZhenXingLayer() {
    if (drag_)
        drag_->delegate = nullptr;
}

bool PersonZhenXingLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The atlas has to be loaded before the sprites and slots below ask for its frames; onExit
    // removes it again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "zhenxing_bg.png", {0.f, 0.f}, -1, 2.f);
    screenkit::label(this, "按住拖动调换位置.", {-450.f, -260.f}, {24.f, {255, 255, 255}, screenkit::kLeft});
    cells_.reset(engine::ObjectArray::create());
    drag_.reset(DragViewLayer::create(this, cells_.get()));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), 5);
    // The slots are added in index order, so entry i of cells_ is cell i, which cell() and addBox
    // rely on. The frame changes every three cells: i = 7 gives 7 / 3 = 2, so zhenxing_pos_2.png.
    for (int i = 0; i < formation::kCellCount; ++i) {
        const std::string frame = "zhenxing_pos_" + std::to_string(i / 3) + ".png";
        DragDropSprite* slot = DragDropSprite::create(screenkit::frameNamed(frame), kDragDropEmptySlot);
        // A slot without its picture is still created, because skipping one would shift the later
        // cells in the list.
        if (!slot)
            slot = DragDropSprite::create(static_cast<engine::SpriteFrame*>(nullptr), kDragDropEmptySlot);
        if (!slot)
            return false;
        // The slot carries the formation code, not the list index, so a drop target can be used
        // directly as a location.
        slot->setIndex(formation::codeOfIndex(i));
        slot->setPosition(formation::cellPosition(i, kFirstCell));
        addChild(slot, 0);
        cells_->add(slot);
    }
    // Locks cover the cells from index 6 on. They share one tag so that updateZhenXing can find
    // them all, showing them when alone and hiding them in a team.
    for (int i = 6; i < formation::kCellCount; ++i)
        if (engine::Node* lock =
                screenkit::sprite(this, "zhenxing_lock.png", formation::cellPosition(i, kFirstCell), 2))
            lock->setTag(kLockTag);
    // Needs the slots and locks made above: boxes take their positions from the slots.
    updateZhenXing();
    // Refusals are routed to the same handlers, since a refused drop also has to be settled by
    // putting the box back.
    replies_.on(20, 20, this, &PersonZhenXingLayer::onSoloFormation).alsoRefused();
    replies_.on(100, 14, this, &PersonZhenXingLayer::onTeam).alsoRefused();
    return true;
}

void PersonZhenXingLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonZhenXingLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!screenkit::store()->isInFullScreenLayer)
        screenkit::guideStepOnEnter(this);
}

void PersonZhenXingLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    // The hint's texture only when the guide loaded it.
    if (guideLoaded_)
        engine::TextureLibrary::shared().removeTextureByKey(kGuideTexture);
    engine::Layer::onExit();
}

// The bound is the number of cells, not the length of the list, so a movable box stored behind the
// slots is never returned as a cell.
DragDropSprite* PersonZhenXingLayer::cell(int index) const {
    return index >= 0 && index < formation::kCellCount ? dynamic_cast<DragDropSprite*>(cells_->at(index)) : nullptr;
}

void PersonZhenXingLayer::TutorialFinish() {
    auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
    if (bar)
        bar->hideTutorialNode();
    // Set before the hint is built, so the first formation sent still moves the guide on if the
    // hint's frames can't be found.
    guiding_ = true;
    // The hold-and-drag hint: frames 0, 1, 2, 2, 2 at 0.4 s, repeated; the atlas's frames leave the
    // cache once the animation holds them.
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    guideLoaded_ = atlas.loadAtlas(kGuideAtlas);
    std::vector<engine::SpriteFrame*> frames;
    for (int number : {0, 1, 2, 2, 2})
        if (engine::SpriteFrame* frame = atlas.frameNamed("HoldAndDragRight_" + std::to_string(number) + ".png"))
            frames.push_back(frame);
    engine::Animation* animation = frames.empty() ? nullptr : engine::Animation::createFromFrames(frames, 0.4f);
    engine::Sprite* hint = animation ? engine::Sprite::createFromFrame(frames.front()) : nullptr;
    atlas.removeFramesOfAtlas(kGuideAtlas);
    if (!hint) {
        engine::log("PersonZhenXingLayer: no frames in %s", kGuideAtlas);
        return;
    }
    hint->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
    addChild(hint, 1000);
    // Held weakly: the layer's child list owns the hint, and afterSend tests whether it still
    // exists.
    guideNode_ = engine::WeakNodeRef(hint);
}

// ---- Drawing ---------------------------------------------------------------------------------

void PersonZhenXingLayer::updateZhenXing() {
    const bool team = screenkit::store()->teamdata != nullptr;
    for (engine::Node* child : children())
        if (child->tag() == kLockTag)
            child->setVisible(!team);
    if (team)
        updateZhenXingTeam();
    else
        updateZhenXingSelf();
}

void PersonZhenXingLayer::clearBoxes() {
    // Cuts the list back to the slots, taking each box off the screen as well as out of the drag
    // layer's list.
    while (cells_->count() > std::size_t(formation::kCellCount)) {
        if (auto* box = dynamic_cast<engine::Node*>(cells_->at(cells_->count() - 1)))
            box->removeFromParent();
        cells_->removeAt(cells_->count() - 1);
    }
}

// The code decides where the box stands, while cellNumber is the value a later drop reads as its
// source. In a team both are the formation location; alone the number is kSoloRole or kSoloPet, so
// the drop can tell role from pet.
void PersonZhenXingLayer::addBox(engine::Node* figure, int code, int cellNumber, int tag) {
    DragDropSprite* box = DragDropSprite::create(screenkit::frameNamed("zx_box_2.png"), kDragDropItem);
    if (!box)
        box = DragDropSprite::create(static_cast<engine::SpriteFrame*>(nullptr), kDragDropItem);
    if (!box)
        return;
    box->setIndex(cellNumber);
    box->setPosition(cell(formation::indexOfCode(code))->position());
    if (figure) {
        figure->setPosition(kFigureInBox);
        figure->setScale(kFigureScale);
        box->addChild(figure, 1);
    }
    addChild(box, 1, tag);
    cells_->add(box);
}

void PersonZhenXingLayer::updateZhenXingSelf() {
    clearBoxes();
    GlobalDataHelper* state = screenkit::store();
    // solo_ is a working copy of the stored locations; a drop changes it before the server has
    // answered.
    solo_ = {state->roleBattleObject->roleLocation, state->roleBattleObject->petLocation};
    const RoleObject* role = screenkit::role();
    addBox(MainRole::create(role->job, role->sex, role->name.c_str(), 0, 0, 0, 0), solo_.role, kSoloRole, kRoleBoxTag);
    if (state->isHasPet && state->mainPetObject)
        addBox(Pet::create(nullptr, state->mainPetObject->getName(), state->mainPetObject->model), solo_.pet, kSoloPet,
               kRoleBoxTag + 1);
}

void PersonZhenXingLayer::updateZhenXingTeam() {
    clearBoxes();
    const TeamDataObject* team = screenkit::store()->teamdata;
    // The tags follow the member's place in the list: member 2 gets 3002 for the role and 3102 for
    // the pet. A skipped entry leaves its numbers unused.
    for (int k = 0; k < memberCount(team); ++k) {
        const TeamRoleObject* member = memberAt(team, k);
        if (!member)
            continue;
        addBox(MainRole::create(member->job, member->sex, member->getname(), 0, 0, 0, 0), member->formationLocation,
               member->formationLocation, kRoleBoxTag + k);
        if (hasPet(member))
            addBox(Pet::create(nullptr, member->teampet->getname(), member->teampet->model),
                   member->teampet->formationLocation, member->teampet->formationLocation, kPetBoxTag + k);
    }
}

// ---- Drops -----------------------------------------------------------------------------------

void PersonZhenXingLayer::DragReleaseEvent(DragDropSprite*, DragDropSprite* item, DragDropSprite* toSlot,
                                           DragDropSprite*) {
    // In a team an item's index is its own location, so equal values mean it was dropped where it
    // came from and nothing needs sending.
    if (!item || !toSlot || item->index() == toSlot->index()) {
        drag_->setChangeBoxs(DragViewLayer::kPutBack);
        return;
    }
    const int source = item->index();
    const int target = toSlot->index();
    const TeamDataObject* team = screenkit::store()->teamdata;
    if (team) {
        // Only the first member of the list may rearrange the team, so the player's own rid is
        // compared with that entry.
        const TeamRoleObject* first = memberAt(team, 0);
        if (!first || first->rid != screenkit::role()->rid) {
            SceneManager::sharedSceneManager()->showQuickTip("你不是队长，不能操作!");
            drag_->setChangeBoxs(DragViewLayer::kPutBack);
            return;
        }
        std::vector<formation::MemberCells> members;
        for (int k = 0; k < memberCount(team); ++k)
            if (const TeamRoleObject* member = memberAt(team, k))
                members.push_back(
                    {member->rid, member->formationLocation, hasPet(member) ? member->teampet->formationLocation : 0});
        const std::string text = formation::teamFormation(members, source, target);
        // An empty text means the move gives no formation to send, so the box goes back without a
        // request.
        if (text.empty()) {
            drag_->setChangeBoxs(DragViewLayer::kPutBack);
            return;
        }
        engine::log("team formation : %s", text.c_str());
        game::GTeam::Msg_100_9 request;
        request.set_formation(text);
        SocketHelper::sharedSocketHelper()->sendMessage(100, 9, request, Loading::Quick);
        // The box isn't settled here; that waits for the 100/14 reply in onTeam.
        afterSend();
        return;
    }
    // soloMove works on solo_, so the request below already carries the new locations. The stored
    // record stays unchanged until onSoloFormation sees the answer.
    if ((source != kSoloRole && source != kSoloPet) || !formation::soloMove(solo_, source == kSoloRole, target)) {
        drag_->setChangeBoxs(DragViewLayer::kPutBack);
        return;
    }
    game::GRole::Msg_20_20 request;
    request.set_rolelocation(solo_.role);
    request.set_petlocation(solo_.pet);
    SocketHelper::sharedSocketHelper()->sendMessage(20, 20, request, Loading::Quick);
    afterSend();
}

// Ends the guide step after the first formation sent. Clearing guiding_ makes later drops return
// early, so the function bar is told just once for each TutorialFinish.
void PersonZhenXingLayer::afterSend() {
    if (!guiding_)
        return;
    guiding_ = false;
    if (engine::Node* hand = guideNode_.get())
        hand->setVisible(false);
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->TutorialNodeToClosdMenu();
}

// ---- Replies ---------------------------------------------------------------------------------

void PersonZhenXingLayer::onSoloFormation(const ResponseData& reply) {
    RoleBattleObject* battle = screenkit::store()->roleBattleObject;
    if (reply.getState() == Replies::kRefusedState) {
        drag_->setChangeBoxs(DragViewLayer::kPutBack);
        // Takes back the change made at the drop; otherwise the next move would start from
        // locations the server refused.
        solo_ = {battle->roleLocation, battle->petLocation};
        return;
    }
    drag_->setChangeBoxs(DragViewLayer::kMoveOrExchange);
    // The record must be written before the redraw, because updateZhenXingSelf reads the locations
    // back from it.
    battle->roleLocation = solo_.role;
    battle->petLocation = solo_.pet;
    updateZhenXingSelf();
}

void PersonZhenXingLayer::onTeam(const game::GTeam::Msg_100_14_&, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        drag_->setChangeBoxs(DragViewLayer::kPutBack);
        return;
    }
    // The global handler has already replaced the team record with the pushed one.
    drag_->setChangeBoxs(DragViewLayer::kMoveOrExchange);
    // Goes through the general update rather than the team one, so the locks and the form shown
    // follow the current teamdata.
    updateZhenXing();
}
