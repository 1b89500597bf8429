/*
 * Offers the actions on one guild member as a single grid of text buttons, first those for the
 * viewer's post and then those for the relation to the member. Each button's tag is its id plus
 * the base of its group, and operateCallback chooses the action by that tag. Post changes,
 * expelling and the 120/54 action leave the popup open until their reply closes it, while the
 * other actions close it at once. The member's id and name are copied at the start, and the later
 * steps work from these copies.
 */
#include "social/GangTipNewlayer.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataObject.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/GangMemberObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "social/ChatMainLayer.h"
#include "social/GangMemberActions.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

#include "family.pb.h"

#include <memory>

namespace {

// Texts of the post buttons 1 to 7 and of the relation buttons 0 to 6.
const char* const kPostTexts[] = {"GangTip_1", "GangTip_5",    "GangTip_2",   "GangTipNew_1",
                                  "GangTip_3", "GangTipNew_2", "GangTipNew_3"};
// Indexed directly by the ids that relationButtonsFor returns, so the order here must follow those
// ids.
const char* const kRelationTexts[] = {"GangTip_7",  "GangTip_14", "GangTip_9", "GangTip_10",
                                      "GangTip_11", "GangTip_13", "GangTip_12"};
// Must equal the number of post texts: postButtonsOf lets ids through up to this value, and
// initWithNormal then reads the text at id - 1.
constexpr int kPostButtonCount = 7;

constexpr float kLeftX = -100.f;
constexpr float kRightX = 100.f;
constexpr float kTopY = 200.f;
constexpr float kRowStep = 80.f;

// The post-button ids of the viewer's post: none for a post without a row, an empty list or one
// whose first id is 0; ids without a button are left out.
std::vector<int> postButtonsOf(int post) {
    std::vector<int> ids;
    // The returned array is owned here and freed on every way out; the ids are copied from it
    // first.
    std::unique_ptr<XDataArray> listed(GameHelper::sharedGameHelper()->getDutyButtons(post));
    if (!listed)
        return ids;
    for (int i = 0; i < listed->count(); ++i) {
        const int id = listed->objectAtIndex(i)->intValue;
        // Only a 0 in first place means no buttons. A list of 0, 3 gives none, while 3, 0, 9 gives
        // just 3 and logs the other two. Leaving by break, not return, lets the clean-up after the
        // loop run.
        if (i == 0 && id == 0)
            break;
        if (id >= 1 && id <= kPostButtonCount)
            ids.push_back(id);
        else
            engine::log("GangTipNewlayer: post %d lists the button %d, which does not exist", post, id);
    }
    recordlists::clear(listed.get());
    return ids;
}

} // namespace

GangTipNewlayer* GangTipNewlayer::create(GangMemberObject* member) {
    return screenkit::createWith(&GangTipNewlayer::initWithNormal, member);
}

// The order of the ids is the order on screen, which is why 5 may stand before 4.
std::vector<int> GangTipNewlayer::relationButtonsFor(int relation) {
    switch (relation) {
    case 1:
        return {0, 1, 4, 6};
    case 2:
        return {0, 5, 6};
    default:
        return {0, 1, 5, 4};
    }
}

bool GangTipNewlayer::initWithNormal(GangMemberObject* member) {
    if (!engine::Layer::init() || !member)
        return false;
    // Copied so that the callbacks don't depend on the member record, which may be gone once the
    // member list has loaded again.
    memberId_ = member->rid;
    memberName_ = member->name;
    postButtons_ = postButtonsOf(gangmember::viewerPost());
    relationButtons_ = relationButtonsFor(GameHelper::sharedGameHelper()->getFriendType(memberId_));
    // The position runs on through both loops, so the relation buttons follow without a gap: after
    // three post buttons the first of them takes position 3, at x 100, y 120.
    int position = 0;
    for (int id : postButtons_)
        addButton(texts::get(kPostTexts[id - 1]), id + kPostTagBase, position++);
    for (int id : relationButtons_)
        addButton(texts::get(kRelationTexts[id]), id + kRelationTagBase, position++);
    replies_.on(120, 9, this, &GangTipNewlayer::onPostChanged)
        .whenRefused("GangTipNewlayer: the post change was refused");
    // Expelling has its own message but ends like a post change, so both replies share one
    // handler.
    replies_.on(120, 26, this, &GangTipNewlayer::onPostChanged)
        .whenRefused("GangTipNewlayer: expelling the member was refused");
    replies_.on(120, 54, this, &GangTipNewlayer::onMemberAction)
        .whenRefused("GangTipNewlayer: the member action was refused");
    return true;
}

void GangTipNewlayer::addButton(const std::string& text, int tag, int position) {
    const engine::Point at(position % 2 == 0 ? kLeftX : kRightX, kTopY - kRowStep * float(position / 2));
    screenkit::textButton(this, text, at, tag, this, &GangTipNewlayer::operateCallback, kButtonPriority);
}

void GangTipNewlayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void GangTipNewlayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void GangTipNewlayer::operateCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    // closeFrame can remove the popup while this handler is still running; the hold keeps the
    // object valid until the function returns.
    engine::Retained<GangTipNewlayer> keep(this);
    switch (sender->tag()) {
    case kHandOverTag: {
        // The question is rich text, so the name is escaped to keep characters in it from being
        // read as markup.
        const std::string question = texts::format("GangTipNew_5", {RichTextHelper::escapeText(memberName_)});
        // Handing over is the one action that asks first; the appointment is sent from
        // yesNoDialogClicked.
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                question, this, YesNoDialog::action(&GangTipNewlayer::yesNoDialogClicked))) {
            dialog->setTag(kHandOverDialogTag);
            dialog->show();
        }
        return;
    }
    case kViceMasterTag:
        gangmember::appoint(memberId_, gangmember::kViceMaster);
        return;
    case kElderTag:
        gangmember::appoint(memberId_, gangmember::kElder);
        return;
    case kWarGodTag:
        gangmember::appoint(memberId_, gangmember::kWarGod);
        return;
    case kMemberTag:
        gangmember::appoint(memberId_, gangmember::kMember);
        return;
    case kMemberActionTag: {
        game::GFamily::Msg_120_54 request;
        request.set_rid(memberId_);
        SocketHelper::sharedSocketHelper()->sendMessage(120, 54, request, Loading::None);
        return;
    }
    case kExpelTag: {
        game::GFamily::Msg_120_26 request;
        request.set_rid(memberId_);
        SocketHelper::sharedSocketHelper()->sendMessage(120, 26, request, Loading::Quick);
        return;
    }
    case kLookTag:
        gangmember::showRoleCard(gangmember::hostOf(this), memberId_);
        break;
    case kChatTag:
        openPrivateChat();
        return;
    case kBlacklistTag:
        gangmember::blacklist(memberId_);
        break;
    case kBefriendTag:
        gangmember::befriend(memberId_);
        break;
    case kUnfriendTag:
        gangmember::unfriend(memberId_);
        break;
    default:
        return;
    }
    // Reached only by the actions that break out of the switch: look, blacklist, befriend and
    // unfriend. The others return earlier because they wait for a reply or an answer, or, like the
    // chat, close the frame themselves.
    closeFrame();
}

void GangTipNewlayer::yesNoDialogClicked(engine::Node* sender) {
    // The tag ties the answer to the hand-over question, so a sender with another tag changes
    // nothing.
    if (sender && sender->tag() == kHandOverDialogTag)
        gangmember::appoint(memberId_, gangmember::kMaster);
}

void GangTipNewlayer::openPrivateChat() {
    GlobalDataHelper* store = screenkit::store();
    // The chat partner is put in the store before the chat layer is created, so that the layer can
    // find it there from the start.
    store->chatrid = memberId_;
    store->chatRoleName = memberName_;
    // The popup goes with the guild window (the caller keeps it alive until it returns).
    closeFrame();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (ChatMainLayer* chat = ChatMainLayer::create(false, kPrivateChatTab))
        scenes->openFullScreenLayer(chat, kChatFrameKind);
    // Runs after the chat has been opened, and also when it couldn't be created.
    scenes->removeFuncLayer();
}

void GangTipNewlayer::onPostChanged(const ResponseData&) {
    // Starts the reload while the popup is still in place, since closeFrame may end its life.
    gangmember::reloadMembers();
    closeFrame();
}

void GangTipNewlayer::onMemberAction(const ResponseData&) {
    // Shown through the scene manager and not as a child of the popup, so that closing the popup
    // doesn't take the tip with it.
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangTipNew_4"));
    closeFrame();
}

// Removes the surrounding side frame when there is one, as taking out the popup alone would leave
// the frame on screen. Code that goes on using the popup after this call needs a hold on it.
void GangTipNewlayer::closeFrame() {
    if (BaseTipLayer* frame = gangmember::frameOf(this))
        frame->removeFromParent(true);
    else
        removeFromParent(true);
}
