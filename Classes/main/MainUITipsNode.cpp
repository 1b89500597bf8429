/*
 * Collects things that want the player's attention and shows them as a row of icon buttons, each
 * of which opens a screen, a dialog or a script layer. Server pushes enter through
 * updateViewForMessage, which stores what they carry in members and calls updateTipsUI; that
 * method rebuilds the menu from those members, shared lists, script variables and a saved day
 * number. A press goes to menuCallback, which picks the action by the button's tag, and several
 * cases then drop the stored state and rebuild the row. init must run before the first rebuild,
 * because it loads the atlas. The net observers and the shared refresh hook are set up in onEnter
 * and taken down in onExit.
 */
#include "main/MainUITipsNode.h"

#include "battle/ZhanbaoLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "equip.pb.h"
#include "family.pb.h"
#include "main/MainUILayerSupport.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/Replies.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "records/TaskObject.h"
#include "script/LuaHelper.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/HelpLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"

#include <cstdio>

namespace {

// Names the one-shot timer that ends a marriage notice; scheduling and cancelling must use the
// same key.
constexpr const char* kMarriedKey = "marriedTick";
constexpr const char* kAtlas = "tipbtn";
// Messages this node observes, each written as event1 * 10000 + event2, the form
// updateViewForMessage switches on. A new message needs both an entry here and a case there.
constexpr int kIds[] = {500008, 1200055, 600004, 2700011, 2700015, 2700002, 2700013, 500021, 400013};

GlobalDataHelper* store() {
    return screenkit::store();
}

int todayOfMonth() {
    return GameHelper::sharedGameHelper()->getLocatTimeFromServerTime().tm_mday;
}

// A list that was never created counts as empty.
bool notEmpty(XDataArray* list) {
    return list && list->count() > 0;
}

// A screen that another subsystem builds, opened in the full-screen frame.
void openFullScreen(const char* part) {
    // When no screen is built for the name, nothing opens.
    if (engine::Node* screen = WindowRegistry::shared().createPart(part, nullptr, 0))
        SceneManager::sharedSceneManager()->openFullScreenLayer(screen, 0);
}

engine::Node* light() {
    engine::Sprite* sprite = engine::Sprite::create();
    // Without the animation the sprite is still returned, just with nothing running on it, so
    // callers can add the result unchecked.
    if (engine::Animation* frames =
            AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/icon_light", 0.1f, "iconlight_"))
        sprite->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
    sprite->setPosition(35.f, 40.f);
    return sprite;
}

} // namespace

// Fills the placeholders in one pass from left to right. With "{XXX} beats {XXX}" and the
// parameters "Al" and "Bo", the first is found at 0 and the search resumes at 2; the second is
// found at 9, giving "Al beats Bo". If parameters run out first, the remaining placeholders stay
// in the text.
std::string* getstring(int id, const std::vector<std::string>& parameters) {
    ConfigDataHelper* config = design::config();
    // The notice table has a member of its own: the design loader keeps it there, not by its name.
    XDataDictionary* row = config ? design::findRow(config->worldNoticeArray, "a", id) : nullptr;
    if (!row)
        return nullptr;
    XDataDictElement* cell = row->valueForKey("b");
    // A row without the cell gives an empty string, not null, so callers have two "no text"
    // results to handle.
    auto* text = new std::string(cell ? cell->getString() : std::string());
    static const std::string kPlaceholder = "{XXX}";
    std::size_t from = 0;
    for (const std::string& parameter : parameters) {
        const std::size_t at = text->find(kPlaceholder, from);
        if (at == std::string::npos)
            break;
        const std::string safe = RichTextHelper::escapeText(parameter);
        text->replace(at, kPlaceholder.size(), safe);
        // Resuming behind the inserted text keeps a parameter that itself contains the placeholder
        // from being filled by the next one.
        from = at + safe.size();
    }
    return text;
}

MainUITipsNode* MainUITipsNode::create(int priority, bool giftMode) {
    return screenkit::create<MainUITipsNode>(priority, giftMode);
}

// Repeats the removal done in onExit, so that no registration is left pointing at a destroyed
// node.
MainUITipsNode::~MainUITipsNode() {
    for (int id : kIds)
        MessageCenter::shared()->removeNetObserver(this, id);
}

bool MainUITipsNode::init(int priority, bool giftMode) {
    if (!engine::Node::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    priority_ = priority;
    giftMode_ = giftMode;
    enabled_ = true;
    // The value has three meanings: negative is no fight notice, 0 is a fight without a report
    // file (button 102, a plain dialog), and above 0 is the report to open (button 101).
    fightFileId_ = -1;
    return true;
}

bool MainUITipsNode::isDisplayGonggaoButton() {
    // Days of the month start at 1, so the default 0 matches none of them and the button shows
    // until an announcement day has been saved.
    return todayOfMonth() != engine::UserDefaults::shared().getInteger(kAnnouncementDayKey, 0);
}

bool MainUITipsNode::hasTheRewardTaskToGet() {
    XDataArray* tasks = store()->rewardTaskArray;
    for (int i = 0; tasks && i < tasks->count(); ++i) {
        auto* task = dynamic_cast<TaskObject*>(tasks->objectAtIndex(i));
        // Status 3 is the one that counts as a reward waiting to be collected.
        if (task && task->status == 3)
            return true;
    }
    return false;
}

std::vector<int> MainUITipsNode::buttonTags() const {
    std::vector<int> tags;
    if (menu_) {
        for (engine::Node* item : menu_->children())
            tags.push_back(item->tag());
    }
    return tags;
}

// Can run at any time after init, even from a press on the row itself. The old menu is detached
// and the raw pointer cleared before the new one is built, so menu_ never refers to a removed
// menu.
void MainUITipsNode::updateTipsUI() {
    if (menu_) {
        menu_->removeFromParent(true);
        menu_ = nullptr;
    }
    struct Tip {
        int tag;
        const char* icon;
    };
    // The order of the checks below is the order of the buttons in the row.
    std::vector<Tip> tips;
    GlobalDataHelper* g = store();
    const bool rewards = notEmpty(g->activityRewardList);
    // Gift mode has the single button 100, present whether or not rewards are waiting; the light
    // added further down tells the two cases apart.
    if (giftMode_) {
        tips.push_back({100, "tipbtn_ico_gift.png"});
    } else {
        if (notEmpty(g->friendsBlessArray))
            tips.push_back({105, "tipbtn_ico_friend.png"});
        if (marriagePending_)
            tips.push_back({106, "tipbtn_ico_friend.png"});
        if (!notices_.empty())
            tips.push_back({103, "tipbtn_ico_mail.png"});
        if (fightFileId_ > 0)
            tips.push_back({101, "tipbtn_ico_attack.png"});
        if (fightFileId_ == 0)
            tips.push_back({102, "tipbtn_ico_attack.png"});
        if (rewards)
            tips.push_back({100, "tipbtn_ico_gift.png"});
        if (isDisplayGonggaoButton())
            tips.push_back({109, "tipbtn_ico_mail.png"});
        if (hasTheRewardTaskToGet())
            tips.push_back({110, "tipbtn_ico_gift.png"});
        if (mainui::scriptInt("g_friendMessageCount") > 0)
            tips.push_back({111, "tipbtn_ico_chat.png"});
        // Needs both the script's flag and the push seen by this node; either one alone shows no
        // button. The equipment-look check below works the same way.
        if (mainui::scriptInt("g_hasNeedUpdateFriFightMsg") == 1 && friendFight_)
            tips.push_back({112, "tipbtn_ico_attack.png"});
        if (mainui::scriptInt("g_hasNeedUpdateLookEquipMsg") == 1 && lookEquip_)
            tips.push_back({108, "tipbtn_ico_mail.png"});
    }

    std::vector<engine::MenuItem*> items;
    // The button callbacks hold a weak reference, so a press that arrives after this node is gone
    // does nothing.
    engine::WeakNodeRef self(this);
    for (const Tip& tip : tips) {
        engine::Sprite* normal = screenkit::frameSprite("tipbtn_bg.png");
        engine::Sprite* selected = screenkit::frameSprite("tipbtn_bg.png");
        // A missing background frame is replaced by an empty sprite for the normal picture, while
        // the selected one may stay null.
        auto* item = engine::SpriteMenuItem::create(normal ? normal : engine::Sprite::create(), selected, nullptr,
                                                    [self](engine::MenuItem* sender) {
                                                        if (auto* node = self.as<MainUITipsNode>())
                                                            node->menuCallback(sender);
                                                    });
        item->setTag(tip.tag);
        if (engine::Sprite* icon = screenkit::frameSprite(tip.icon)) {
            icon->setPosition(40.f, 40.f);
            item->addChild(icon, 0);
        }
        // Outside gift mode each button is lit, since it exists because something is pending. In
        // gift mode the light depends on there being rewards.
        if (!giftMode_ || rewards)
            item->addChild(light(), 1);
        items.push_back(item);
    }
    menu_ = engine::Menu::create(items);
    menu_->setTouchPriority(priority_);
    const mainui::Edges e = mainui::edges();
    menu_->setPosition(e.L + e.Cx, e.B + 210.f);
    menu_->alignItemsHorizontally();
    addChild(menu_);
    // A new menu knows nothing of an earlier setNodeEnable(false), and pushes can rebuild the row
    // while it is disabled, so the state is applied again here.
    if (!enabled_) {
        menu_->setVisible(false);
        menu_->setEnabled(false);
    }
}

void MainUITipsNode::localTime(int& hour, int& minute) {
    const std::tm local = GameHelper::sharedGameHelper()->getLocatTimeFromServerTime();
    hour = local.tm_hour;
    minute = local.tm_min;
}

// Puts the server time in front and an exclamation mark behind: at 9:05 the text "Hi" becomes
// "</cred09:05> Hi!". The two-digit padding keeps the stamps equally wide.
void MainUITipsNode::addTipToTipsNode(const std::string& text) {
    int hour = 0, minute = 0;
    localTime(hour, minute);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "</cred%02d:%02d> ", hour, minute);
    notices_.push_back(stamp + text + "!");
    updateTipsUI();
}

// Sets the node and its menu together and remembers the state for later rebuilds; a call that
// changes nothing returns early.
void MainUITipsNode::setNodeEnable(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    setVisible(enabled);
    if (menu_) {
        menu_->setVisible(enabled);
        menu_->setEnabled(enabled);
    }
}

// Changes just the node's own visibility. After setNodeEnable(false) the menu stays hidden and
// disabled, because enabled_ and the menu are not touched.
void MainUITipsNode::showTipsUI() {
    setVisible(true);
}

void MainUITipsNode::hideTipsUI() {
    setVisible(false);
}

// Drops the collected notices, so button 103 is gone after the rebuild.
void MainUITipsNode::closeDialog() {
    notices_.clear();
    updateTipsUI();
}

// Ends the marriage notice, either from the timer or directly when the end time has already
// passed. The stored messages are kept; just the button goes.
void MainUITipsNode::marriedTick() {
    unschedule(kMarriedKey);
    marriagePending_ = false;
    updateTipsUI();
}

void MainUITipsNode::removeNode(engine::Node* node) {
    if (node)
        node->removeFromParent(true);
}

// Shows the marriage button until endTime, given on the same scale as the server clock. Cancelling
// the old timer first means a newer message replaces the earlier deadline.
void MainUITipsNode::scheduleMarriedTick(std::int64_t endTime) {
    store()->MarriedEndTime = endTime;
    marriagePending_ = true;
    updateTipsUI();
    unschedule(kMarriedKey);
    // Whole seconds, with the rest cut off: an end of 90500 against a clock of 60000 gives 30.
    // Less than one second left gives 0 and takes the immediate path below.
    const std::int64_t delay = (endTime - store()->serverTime.value()) / 1000;
    // An end time already passed clears the notice at once.
    if (delay <= 0) {
        marriedTick();
        return;
    }
    engine::WeakNodeRef self(this);
    scheduleOnce(
        kMarriedKey,
        [self](float) {
            if (auto* node = self.as<MainUITipsNode>())
                node->marriedTick();
        },
        float(delay));
}

// Takes ownership of the string from getstring. If the notice has no row or an empty text, its
// number is shown instead, for example "7" for notice 7.
std::string MainUITipsNode::noticeText() const {
    std::unique_ptr<std::string> text(getstring(noticeId_, parameters_));
    if (!text || text->empty())
        return std::to_string(noticeId_);
    return *text;
}

// Cases that call updateTipsUI remove the menu holding the pressed item, so sender must not be
// used after that call.
void MainUITipsNode::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    SceneManager* manager = SceneManager::sharedSceneManager();
    LuaHelper* lua = LuaHelper::sharedLuaHelper();
    switch (sender->tag()) {
    case 100:
        openFullScreen("LingjiangLayer");
        break;
    case 101: {
        const std::string text = noticeText();
        if (ZhanbaoLayer* report = ZhanbaoLayer::createWithText(text.c_str(), fightFileId_))
            addChild(report);
        // The notice is used up by one press: -1 removes the button on the rebuild, even if no
        // report layer was created. The id has to be passed on above before it is reset.
        fightFileId_ = -1;
        updateTipsUI();
        break;
    }
    case 102: {
        const std::string text = noticeText();
        if (YesNoDialog* dialog = YesNoDialog::createNoDialog(text, texts::get("MainUITipsNode_1")))
            dialog->show();
        fightFileId_ = -1;
        updateTipsUI();
        break;
    }
    case 103: {
        // The notices are handed over before the list is cleared; the other order would open an
        // empty list.
        GameHelper::sharedGameHelper()->services().openFriendApplyList(notices_);
        notices_.clear();
        updateTipsUI();
        break;
    }
    case 105:
        manager->removeFuncLayer();
        openFullScreen("FriendsBlessingLayer");
        break;
    case 106:
        // A proposal takes precedence when both messages are held, and a rid of 0 counts as
        // nobody. The letters in "lisi" line up with the four arguments that follow, so the two
        // must be changed together.
        if (proposal_ && proposal_->rid() != 0) {
            lua->callLuaFunction("openMarriedAskedLayer", "lisi", static_cast<long long>(proposal_->rid()),
                                 proposal_->ringid(), proposal_->name().c_str(), proposal_->level());
        } else if (marriage_ && marriage_->rid() != 0) {
            lua->callLuaFunction("openMarriedAskedLayer", "lisi", static_cast<long long>(marriage_->rid()),
                                 marriage_->ringid(), marriage_->name().c_str(), marriage_->level());
        }
        break;
    case 108:
        lua->callLuaFunction("openLookEquipNotifyLayer", "");
        updateTipsUI();
        lookEquip_ = false;
        break;
    case 109: {
        engine::Node* scene = manager->getGameScene();
        // A second press brings the open announcement forward instead of stacking another.
        if (engine::Node* open = scene ? scene->childByTag(kHelpTag) : nullptr) {
            // Detached without cleanup, because the same node is added back on the next line.
            open->removeFromParent(false);
            scene->addChild(open, kHelpTag, kHelpTag);
        } else if (scene) {
            if (HelpLayer* help = HelpLayer::create(kAnnouncementHelp))
                scene->addChild(help, kHelpTag, kHelpTag);
        }
        // The day must be saved before the rebuild, since isDisplayGonggaoButton reads it to
        // decide whether the button is still due.
        engine::UserDefaults::shared().setInteger(kAnnouncementDayKey, todayOfMonth());
        engine::UserDefaults::shared().flush();
        updateTipsUI();
        break;
    }
    case 110:
        openFullScreen("RewardTaskMainLayer");
        break;
    case 111:
        manager->removeFuncLayer();
        lua->callLuaFunction("openFriendMessageLayer", "");
        break;
    case 112:
        lua->callLuaFunction("openFriendLearnByFightLayer", "");
        updateTipsUI();
        friendFight_ = false;
        break;
    default:
        break;
    }
}

// Each case parses first and changes members afterwards, so a body that fails to parse leaves the
// row as it was.
void MainUITipsNode::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    // What this node shows are pushes, never the answer to a request: one in the refused state is
    // no notice to show.
    if (response->getState() == Replies::kRefusedState) {
        engine::log("MainUITipsNode: refused reply %d/%d dropped", response->getEvent1(), response->getEvent2());
        return;
    }
    const std::string body = response->getBuffer();
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    int hour = 0, minute = 0;
    // Joins the two event numbers into one key: 60 and 4 give 600004. This is unambiguous as long
    // as the second number stays below 10000.
    switch (response->getEvent1() * 10000 + response->getEvent2()) {
    case 600004: {
        game::GChat::Msg_60_4_ message;
        if (!message.ParseFromString(body)) {
            engine::log("parse game::GChat::Msg_60_4_ error");
            return;
        }
        noticeId_ = message.id();
        fightFileId_ = message.battlefileid();
        parameters_.clear();
        // A negative file id shows no fight button, so its parameters are not kept.
        if (fightFileId_ >= 0)
            parameters_.assign(message.paramvalue().begin(), message.paramvalue().end());
        updateTipsUI();
        break;
    }
    case 1200055: {
        game::GFamily::Msg_120_55_ message;
        if (!message.ParseFromString(body)) {
            engine::log("parse game::GFriend::Msg_120_55_ error");
            return;
        }
        localTime(hour, minute);
        // The name comes from a player and goes into rich text, so it is escaped to keep its
        // characters from being read as mark-up.
        notices_.push_back(texts->formatContentForKey("MainUITipsNode_5",
                                                      {hour, minute, RichTextHelper::escapeText(message.rolename())}));
        updateTipsUI();
        break;
    }
    case 2700015: {
        game::GMarry::Msg_270_15_ message;
        if (!message.ParseFromString(body)) {
            engine::log("parse game::GMarry::Msg_270_15_ error");
            return;
        }
        localTime(hour, minute);
        notices_.push_back(
            texts->formatContentForKey("MainUITipsNode_6", {hour, minute, RichTextHelper::escapeText(message.name())}));
        updateTipsUI();
        break;
    }
    case 2700011: {
        // Parsed into a fresh object, so that a failed parse does not damage the proposal already
        // held.
        auto message = std::make_unique<game::GMarry::Msg_270_11_>();
        if (!message->ParseFromString(body)) {
            engine::log("parse game::GMarry::Msg_270_11_ error");
            return;
        }
        // Read before the move, which leaves message null.
        const std::int64_t end = message->endtime();
        proposal_ = std::move(message);
        scheduleMarriedTick(end);
        break;
    }
    case 2700013: {
        auto message = std::make_unique<game::GMarry::Msg_270_13_>();
        if (!message->ParseFromString(body)) {
            engine::log("parse game::GMarry::Msg_270_13_ error");
            return;
        }
        // Other states are ignored entirely: the stored message, the timer and the button stay as
        // they are.
        if (message->state() != 1)
            return;
        const std::int64_t end = message->endtime();
        marriage_ = std::move(message);
        scheduleMarriedTick(end);
        break;
    }
    // Needs no body; the arrival alone withdraws the button. A timer still running does no harm,
    // as marriedTick merely clears the same flag and rebuilds.
    case 2700002:
        marriagePending_ = false;
        updateTipsUI();
        break;
    case 500021:
        // The push counts if the script's variable is already 1 when it arrives; otherwise it is
        // dropped and not remembered.
        if (mainui::scriptInt("g_hasNeedUpdateFriFightMsg") == 1) {
            friendFight_ = true;
            updateTipsUI();
        }
        break;
    case 400013:
        if (mainui::scriptInt("g_hasNeedUpdateLookEquipMsg") == 1) {
            lookEquip_ = true;
            updateTipsUI();
        }
        break;
    default:
        break;
    }
}

// The row that installed the global handlers' refresh hook (the one on screen).
static MainUITipsNode* hookOwner = nullptr;

void MainUITipsNode::onEnter() {
    engine::Node::onEnter();
    for (int id : kIds)
        MessageCenter::shared()->addNetObserver(this, id);
    engine::WeakNodeRef self(this);
    // There is a single shared hook, so the row that entered last receives the refreshes. The weak
    // reference turns a late call into a no-op.
    GlobalHandlerViews::shared().updateTipsUI = [self]() {
        if (auto* node = self.as<MainUITipsNode>())
            node->updateTipsUI();
    };
    hookOwner = this;
}

void MainUITipsNode::onExit() {
    for (int id : kIds)
        MessageCenter::shared()->removeNetObserver(this, id);
    unschedule(kMarriedKey);
    // When a new row enters before the old one leaves, the hook already belongs to the new row.
    // The ownership check keeps the old row's exit from clearing it.
    if (hookOwner == this) {
        GlobalHandlerViews::shared().updateTipsUI = nullptr;
        hookOwner = nullptr;
    }
    // Releases the atlas that init loaded.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    engine::Node::onExit();
}
