/*
 * Turns the server's list of applicants into table rows and the two buttons of a row into
 * requests. Entering the page asks for the list, and its reply refills applicants_, from which
 * refresh() redraws the table or shows a placeholder. A button runs answer(), which notes the
 * applicant and sends the request. The accepted reply shows a tip and asks for the list again, so
 * a row goes away only when a new list arrives, never by local removal.
 */
#include "social/GangApplyLayer.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "script/ScriptConstants.h"
#include "social/GangMemberActions.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include "family.pb.h"

#include <string>

namespace {

// Column centres in the row's space.
constexpr float kNameX = 230.f;
constexpr float kLevelX = 430.f;
constexpr float kPowerX = 600.f;
constexpr float kRejectX = 780.f;
constexpr float kApproveX = 920.f;
// The heading stands midway between the two button columns: (780 + 920) / 2 = 850.
constexpr float kActionsX = 850.f;
constexpr int kButtonPriority = 27;

const gangtable::Title kTitles[] = {{"角,色,名,称", kNameX}, {"等,级", kLevelX}, {"战,力", kPowerX}, {"操,作", kActionsX}};

} // namespace

GangApplyLayer* GangApplyLayer::create() {
    return screenkit::create<GangApplyLayer>();
}

GangApplyLayer::~GangApplyLayer() {
    // The array owns its records, so they have to be cleared before the member itself is
    // destroyed.
    recordlists::clear(&applicants_);
}

bool GangApplyLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    table_ = gangtable::build(this, kTitles);
    // refresh() uses table_ without a check, so a page without a table must not come into being.
    if (!table_)
        return false;
    replies_.on(120, 46, this, &GangApplyLayer::onApplicants);
    replies_.on(120, 42, this, &GangApplyLayer::onApproved).whenRefused("GangApplyLayer: the approval was refused");
    replies_.on(120, 48, this, &GangApplyLayer::onRejected).whenRefused("GangApplyLayer: the rejection was refused");
    return true;
}

void GangApplyLayer::onEnter() {
    engine::Layer::onEnter();
    // The handlers registered in init() are entered before the request goes out, so that its
    // answer finds them.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 46, Loading::None);
}

void GangApplyLayer::onExit() {
    replies_.exit();
    // Gives back the sheet that init() loaded.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void GangApplyLayer::onApplicants(const game::GFamily::Msg_120_46_& reply) {
    // The old records are replaced here, so a pointer from applicantAt() must not be kept from one
    // reply to the next.
    recordlists::refill<RoleObject>(&applicants_, reply.rolelist());
    refresh();
}

void GangApplyLayer::refresh() {
    gangtable::reload(table_, applicants_.count());
    const bool filled = applicants_.count() > 0;
    // Removed on every refresh, whether or not the list is filled: a filled list must not keep the
    // placeholder, and a second empty list must not stack another one on top.
    removeChildByTag(kEmptyTag, true);
    if (filled)
        return;
    engine::Layer* placeholder = engine::Layer::create();
    addChild(placeholder, 2, kEmptyTag);
    // Moves picture and text together, keeping the picture 150 to the left of the text: at -150
    // and 0 without the shift, at -50 and 100 with it.
    const float shift = GameHelper::sharedGameHelper()->isYinni() ? 100.f : 0.f;
    screenkit::sprite(placeholder, "com_lost.png", {shift - 150.f, 0.f});
    screenkit::LabelStyle style;
    style.size = 32.f;
    screenkit::label(placeholder, texts::get("GangApply_5"), {shift, 0.f}, style);
}

RoleObject* GangApplyLayer::applicantAt(int row) const {
    return recordlists::at<RoleObject>(&applicants_, row);
}

engine::Size GangApplyLayer::cellSizeForTable(engine::TableView*) {
    return {kTableWidth, kCellHeight};
}

unsigned GangApplyLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(applicants_.count());
}

engine::TableCell* GangApplyLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    const RoleObject* applicant = applicantAt(int(index));
    // A row without a record still yields a cell, left empty.
    if (!applicant)
        return cell;
    gangtable::drawPlayer(cell, applicant->job, applicant->name, applicant->magicStatus, kNameX);
    const float y = kCellHeight / 2.f;
    screenkit::label(cell, std::to_string(applicant->level), {kLevelX, y});
    screenkit::label(cell, std::to_string(applicant->strength), {kPowerX, y});
    // The permission is read while the cell is built, so a changed post shows on the buttons only
    // after the table is loaded again.
    const bool allowed = GameHelper::sharedGameHelper()->gangPermissionBool(gangmember::viewerPost(),
                                                                            scriptconstants::kPermission_ApplyMember);
    const int row = int(index);
    struct Action {
        const char* key;
        int tag;
        float x;
    };
    for (const Action& action :
         {Action{"GangApply_1", kRejectTag, kRejectX}, Action{"GangApply_2", kApproveTag, kApproveX}}) {
        // The handler keeps the row number and not the record, because records are replaced with
        // every reply; answer() looks the record up when the button is pressed.
        engine::MenuItem* button = screenkit::textButton(
            cell, texts::get(action.key), {action.x, y}, action.tag,
            [this, row](engine::MenuItem* sender) {
                if (sender)
                    answer(row, sender->tag());
            },
            kButtonPriority);
        // Without the permission the buttons stay visible but cannot be pressed.
        if (button)
            button->setEnabled(allowed);
    }
    return cell;
}

void GangApplyLayer::answer(int row, int tag) {
    const RoleObject* applicant = applicantAt(row);
    // The tag chooses the request below, where anything but a reject counts as an approval, so
    // unknown tags have to be dropped here.
    if (!applicant || (tag != kRejectTag && tag != kApproveTag))
        return;
    lastRow_ = row;
    lastName_ = applicant->name;
    game::GFamily::Msg_120_42 approve;
    game::GFamily::Msg_120_48 reject;
    // Both messages get the id, but only the one that matches the tag is sent.
    approve.set_rid(applicant->rid);
    reject.set_rid(applicant->rid);
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (tag == kRejectTag)
        socket->sendMessage(120, 48, reject, Loading::Quick);
    else
        socket->sendMessage(120, 42, approve, Loading::Quick);
}

void GangApplyLayer::onApproved(const ResponseData&) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangApply_3"));
    SocketHelper::sharedSocketHelper()->sendMessage(120, 46, Loading::None);
}

void GangApplyLayer::onRejected(const ResponseData&) {
    // The name is chosen by a player and goes into a formatted text, so it is escaped to keep its
    // characters from being read as markup.
    SceneManager::sharedSceneManager()->showQuickTip(
        texts::format("GangApply_4", {RichTextHelper::escapeText(lastName_)}));
    SocketHelper::sharedSocketHelper()->sendMessage(120, 46, Loading::None);
}
