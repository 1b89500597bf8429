/*
 * Shows the world-level page and keeps it in step with three server replies. Those replies rewrite
 * the option states, amounts and find-back records, then call update, which rebuilds the changing
 * part of the page from these members. Button tags carry both the kind of action and an index, so
 * one callback serves all the buttons, and the confirm dialog hands the same tag on to the code
 * that sends the paid request. The fixed art and the list are set up once in init, and data is
 * requested when the page enters the scene.
 */
#include "main/AssistantWorldExpLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "ui/FuBenScrollView.h"
#include "engine/ui/SystemFontLabel.h"
#include "findExp.pb.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>
#include <cstdio>

namespace {

// Loaded in init and released in onExit; both loops walk this one array, so a sheet added here is
// handled at both ends.
constexpr const char* kSheets[] = {"com_btn", "assistant_worldexp", "active_icon"};
// Prices of the three paid options. The free option has no entry, so the index is the option
// number minus one.
constexpr int kPrices[] = {10, 50, 100};
// Captions by option position, in the order onWorldData fills states_: free, low, mid, high.
constexpr const char* kOptionTexts[] = {"AssWorldExp_7", "AssWorldExp_8", "AssWorldExp_9", "AssWorldExp_10"};

// The style of a number set from its lower-left corner.
screenkit::LabelStyle cornerStyle(float size) {
    return {size, engine::Color3(255, 255, 255), engine::Point(0.f, 0.f)};
}

// Both callers store the new record count in findExpCount before they call this.
void refreshWelfareBlink() {
    GlobalHandlerViews::shared().updateFuliButtonBlink();
}

} // namespace

AssistantWorldExpLayer* AssistantWorldExpLayer::create() {
    return screenkit::create<AssistantWorldExpLayer>();
}

// From 100000 up the amount is shown in units of 10000, rounded to a whole number and not cut off:
// 126000 gives 12.6 and so "13W". Smaller amounts, negative ones included, are printed in full.
std::string AssistantWorldExpLayer::amountText(std::int64_t amount) {
    char buffer[48];
    if (amount >= 100000)
        std::snprintf(buffer, sizeof buffer, "%.0fW", double(amount) / 10000.0);
    else
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(amount));
    return buffer;
}

bool AssistantWorldExpLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    screenkit::sprite(this, "com_layer_bg.png", {0.f, 6.f});
    // Children are placed relative to this point, so x 0 is the middle of the visible area and
    // negative y lies below it.
    setPosition(screenkit::visibleCentre());
    worldType_ = -1;
    worldLevel_ = -1;
    // The paged list: two entries a page; paging snaps by whole pages of the view's width.
    list_ = FuBenScrollView::create(engine::Size(900.f, 200.f), engine::Layer::create(), 29, 0, 1000);
    // OnUIDeal and update use list_ without checking it, so the page must not come into being
    // without a list.
    if (!list_)
        return false;
    list_->setPosition(-450.f, -235.f);
    // The handlers are registered once here; onEnter and onExit switch them on and off with the
    // page's time in the scene.
    replies_.on(300, 1, this, &AssistantWorldExpLayer::onWorldData);
    replies_.on(300, 3, this, &AssistantWorldExpLayer::onClaimed);
    replies_.on(300, 2, this, &AssistantWorldExpLayer::onFoundBack);
    OnUIDeal();
    return true;
}

// Builds what does not depend on server data. It runs once, from init, after list_ has been
// created.
void AssistantWorldExpLayer::OnUIDeal() {
    // Order 10 puts the list above the background art and the dynamic layer, which are added at
    // lower orders; the page dots go above it at 20.
    addChild(list_, 10);
    if (engine::Sprite* bottom = screenkit::frameSprite("com_bottom_bg.png")) {
        bottom->setPosition(0.f, 0.f);
        addChild(bottom);
        const engine::Size size = bottom->contentSize();
        GameHelper::sharedGameHelper()->addHelpButton(bottom, 11, {size.width, size.height}, 27, 1);
    }
    screenkit::sprite(this, "com_title_bg_long.png", {0.f, 240.f});
    screenkit::sprite(this, "com_title_bg_long.png", {0.f, -10.f});
    for (float x : {-330.f, -110.f, 110.f, 330.f})
        screenkit::sprite(this, "assistant_worldexp _exp_bg.png", {x, 150.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, texts::get("AssWorldExp_1"), {0.f, 240.f}, 1.f);
    helper->addBMLabel(this, texts::get("AssWorldExp_2"), {0.f, -10.f}, 1.f);
    addChild(engine::Layer::create(), 0, kDynamicTag);
}

// Rebuilds the options, the list and the two number labels from the members. Nothing is patched in
// place, so a handler changes the members first and then calls this.
void AssistantWorldExpLayer::update() {
    // The old layer goes before the new one takes the same tag. kDynamicTag has the same value as
    // kGoldTag, but the gold buttons are added to the list's content layer and not directly to
    // this page.
    removeChildByTag(kDynamicTag, true);
    engine::Layer* part = engine::Layer::create();
    addChild(part, 0, kDynamicTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool allowed = screenkit::role()->level >= kMinLevel;
    // Captures nothing: the page comes in as the target node and is cast back, so a target of
    // another type is ignored.
    auto handler = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* self = dynamic_cast<AssistantWorldExpLayer*>(target))
            self->menuCallBack(sender);
    };

    // states_ is empty until the first 300/1 reply, so no option is drawn before then. The limit
    // of 4 matches the captions and the four frames drawn in OnUIDeal.
    for (std::size_t i = 0; i < states_.size() && i < 4; ++i) {
        // Gives -330, -110, 110 and 330, the same positions as the frames behind the icons.
        const float x = -330.f + 220.f * float(i);
        if (engine::Sprite* icon =
                engine::Sprite::createFromFile(worldType_ != 0 ? "ui/item/46382.png" : "ui/item/46251.png")) {
            icon->setPosition(x, 150.f);
            part->addChild(icon);
        }
        screenkit::sprite(part, "icon_black.png", {x, 118.f});
        // An option without an amount at its position shows none.
        if (i < amounts_.size())
            screenkit::label(part, amountText(amounts_[i]), {x, 118.f}, {24.f}, 2);
        const char* caption = nullptr;
        bool enabled = false;
        // State 1 can be claimed and shows the option's own caption, though the button stays
        // disabled below the minimum level. State 0, which onClaimed also sets, and state -1 show
        // a fixed caption on a disabled button. Another value leaves the option without a button.
        switch (states_[i]) {
        case 1:
            caption = kOptionTexts[i];
            enabled = allowed;
            break;
        case 0:
            caption = "AssWorldExp_12";
            break;
        case -1:
            caption = "AssWorldExp_11";
            break;
        default:
            break;
        }
        if (!caption)
            continue;
        // The tag is kOptionTag plus the option index: 100 is the free option, 101 to 103 the paid
        // ones. menuCallBack depends on this layout.
        if (engine::MenuItem* button = helper->AddTextMenu(texts::get(caption), kButtonPriority, part, this, handler,
                                                           int(x), 50, kOptionTag + int(i), -1))
            button->setEnabled(enabled);
    }

    // Summed again on each rebuild. Below the minimum level the list part is skipped, so the total
    // label shows 0.
    total_ = 0;
    if (!allowed) {
        engine::SystemFontLabel* note = screenkit::label(part, texts::get("AssWorldExp_13"), {0.f, -150.f}, {28.f});
        note->setColor(engine::Color3(102, 102, 102));
    } else {
        const int count = int(records_.size());
        // Rounds up so that an odd last record gets its own page: 5 records give 3 pages, none
        // gives 0.
        pages_ = (count + 1) / 2;
        engine::Layer* content = engine::Layer::create();
        if (pages_ > 0) {
            XDataArray* table = design::table("经验找回数值表");
            for (int k = 0; k < count; ++k) {
                const FindBackRecord& record = records_[std::size_t(k)];
                // Each page is 900 wide, the width of the list view, and holds two entries 450
                // apart. Record 3 lies on the second page, right side: 263 + 900 + 450 = 1613. The
                // integer division k / 2 picks the page.
                const float d = 263.f + 900.f * float(k / 2) + 450.f * float(k % 2);
                screenkit::sprite(content, "assistant_worldexp _item_bg.png", {d - 33.f, 100.f});
                // The record's index is added to the tag base. Silver tags run from 1000 and gold
                // tags from 2000, so an index must stay below 1000 for the two ranges to remain
                // apart.
                helper->AddSpriteFrameMenu("assistant_worldexp _btn_70_n.png", "assistant_worldexp _btn_70_s.png",
                                           kButtonPriority, content, this, handler, {d - 75.f, 45.f}, kSilverTag + k,
                                           0);
                helper->AddSpriteFrameMenu("assistant_worldexp _btn_100_n.png", "assistant_worldexp _btn_100_s.png",
                                           kButtonPriority, content, this, handler, {d + 95.f, 45.f}, kGoldTag + k, 0);
                helper->addBMLabel(content, texts::get("AssWorldExp_14"), {d - 80.f, 160.f}, 0.7f);
                helper->addBMLabel(content, texts::get("AssWorldExp_15"), {d - 80.f, 125.f}, 0.7f);
                screenkit::label(content, std::to_string(record.level), {d, 145.f}, cornerStyle(28.f));
                // A negative id has no row to look up and gets a fixed picture. Other ids need a
                // row in the design table for their icon; without one, neither the icon nor the
                // experience is drawn and the amount is left out of the total.
                if (record.id < 0) {
                    screenkit::label(content, std::to_string(record.exp), {d, 110.f}, cornerStyle(28.f));
                    screenkit::sprite(content, "funcbtn_3630.png", {d - 200.f, 100.f});
                    total_ += record.exp;
                } else if (XDataDictionary* row = design::findRow(table, "a", record.id)) {
                    screenkit::label(content, std::to_string(record.exp), {d, 110.f}, cornerStyle(28.f));
                    screenkit::sprite(content, "funcbtn_btn_bg.png", {d - 200.f, 100.f});
                    const std::string icon = "funcbtn_" + std::to_string(design::cellInt(row, "g")) + ".png";
                    screenkit::sprite(content, icon.c_str(), {d - 200.f, 100.f});
                    total_ += record.exp;
                }
            }
        } else {
            screenkit::sprite(content, "com_lost.png", {helper->isYinni() ? -720.f : -570.f, 100.f});
            screenkit::label(content, texts::get("AssWorldExp_16"), {-420.f, 100.f}, {32.f});
        }
        // The new content replaces the old, and the view goes back to the first page, since the
        // number of pages may have changed.
        list_->setContainer(content);
        list_->changeContentSize(pages_);
        list_->currentPage = 0;
        // Cleared before the old dots are removed, so the list does not keep a pointer to a node
        // that is gone.
        list_->pageDots = nullptr;
        removeChildByTag(kDotsTag, true);
        if (pages_ > 0) {
            // The dots are children of the page and not of the dynamic layer, because they must
            // lie above the list. That is why they have their own tag and are removed separately.
            if (LittlePointNode* dots = LittlePointNode::create(0, pages_, 25)) {
                dots->setPosition(0.f, -250.f);
                addChild(dots, 20, kDotsTag);
                list_->pageDots = dots;
            }
        }
    }
    helper->addBMLabel(part, texts::format("AssWorldExp_17", {static_cast<long long>(total_)}).c_str(), {300.f, -10.f},
                       0.7f);
    helper->addBMLabel(part, texts::format("AssWorldExp_18", {worldLevel_}).c_str(), {300.f, 240.f}, 1.f);
}

// Asks before anything is spent. The tag travels through the dialog unchanged, and
// yesNoDialogClicked works out the action from it again.
void AssistantWorldExpLayer::confirm(int tag, const std::string& message) {
    // A weak reference, because the page may be gone by the time the dialog is answered; the
    // callback then does nothing.
    engine::WeakNodeRef self(this);
    XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
        message, this,
        [self, tag](engine::Node*, engine::Node*) {
            if (auto* page = self.as<AssistantWorldExpLayer>())
                page->yesNoDialogClicked(tag);
        },
        kConfirmKind);
    if (!dialog)
        return;
    dialog->setTag(tag);
    dialog->show();
}

// Sorts the button by tag range: the free claim is sent at once, while the paid options and both
// find-back buttons go through confirm. Below the minimum level a touch brings a tip and nothing
// else, which also covers the find-back buttons.
void AssistantWorldExpLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (screenkit::role()->level < kMinLevel) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("AssWorldExp_3"));
        return;
    }
    const int tag = sender->tag();
    if (tag == kOptionTag) {
        game::GFindExp::Msg_300_3 request;
        request.set_type(0);
        // The free claim spends nothing: it goes out as it is.
        SocketHelper::sharedSocketHelper()->sendMessage(300, 3, request, Loading::Quick);
    } else if (tag > kOptionTag && tag <= kOptionTag + 3) {
        // Tag 102 is the second paid option and reads kPrices[1], so the dialog names a price of
        // 50.
        confirm(tag, texts::format("AssWorldExp_4", {kPrices[tag - kOptionTag - 1]}));
    } else if (tag >= kSilverTag && tag < kSilverTag + 1000) {
        const std::size_t k = std::size_t(tag - kSilverTag);
        if (k < records_.size())
            confirm(tag, texts::format("AssWorldExp_5", {records_[k].silverCost}));
    } else if (tag >= kGoldTag && tag < kGoldTag + 1000) {
        const std::size_t k = std::size_t(tag - kGoldTag);
        if (k < records_.size())
            confirm(tag, texts::format("AssWorldExp_6", {records_[k].goldCost}));
    }
}

// Sends the confirmed request. Tag 2003, for example, falls in the gold range, gives index 3 and
// is sent with payway 2; silver is sent with payway 1.
void AssistantWorldExpLayer::yesNoDialogClicked(int tag) {
    if (tag >= kOptionTag && tag < kOptionTag + 100) {
        game::GFindExp::Msg_300_3 request;
        // The type sent is the option index, the same number onClaimed uses to find the state to
        // change.
        request.set_type(tag - kOptionTag);
        claimGuard_.send(request, Loading::Quick);
        return;
    }
    const bool silver = tag >= kSilverTag && tag < kSilverTag + 1000;
    const bool gold = tag >= kGoldTag && tag < kGoldTag + 1000;
    if (!silver && !gold)
        return;
    const std::size_t k = std::size_t(tag - (silver ? kSilverTag : kGoldTag));
    // A reply may have shortened records_ while the dialog was open, so the index is checked again
    // before use.
    if (k >= records_.size()) {
        engine::log("AssistantWorldExpLayer: no find-back record %zu", k);
        return;
    }
    game::GFindExp::Msg_300_2 request;
    request.set_id(records_[k].id);
    request.set_payway(silver ? 1 : 2);
    request.set_time(records_[k].time);
    findBackGuard_.send(request, Loading::Quick);
}

// Replaces the earlier data completely. The vectors are emptied first, so a second reply does not
// append to the first.
void AssistantWorldExpLayer::onWorldData(const game::GFindExp::Msg_300_1_& message) {
    states_.clear();
    records_.clear();
    amounts_.clear();
    worldLevel_ = message.worldlevel();
    // The record is filled by position, so these values must follow the field order of
    // FindBackRecord, with the gold cost before the silver cost.
    for (const game::GFindExp::MFindExpData& entry : message.explist())
        records_.push_back(
            {entry.id(), entry.level(), entry.time(), entry.exp(), entry.yuanbaocost(), entry.silvercost()});
    const game::GFindExp::MWorldExpData& world = message.worldexp();
    worldType_ = world.type();
    // The position in this vector is the option number used by the captions, the button tags and
    // the claim type, so the order must not change.
    states_ = {world.free(), world.low(), world.mid(), world.high()};
    for (std::int64_t value : world.values())
        amounts_.push_back(value);
    screenkit::store()->findExpCount = int(records_.size());
    refreshWelfareBlink();
    update();
}

// The reply's type is used as an index into states_, so it is checked at both ends; type 2 turns
// the mid option to state 0. With an unknown type the page is redrawn with its states unchanged.
void AssistantWorldExpLayer::onClaimed(const game::GFindExp::Msg_300_3_& message) {
    if (message.type() >= 0 && std::size_t(message.type()) < states_.size())
        states_[std::size_t(message.type())] = 0;
    update();
}

// The reply names an id and not a list position, so the records are searched. Removing one moves
// the later records up, and update must then give the buttons tags that match the new positions.
void AssistantWorldExpLayer::onFoundBack(const game::GFindExp::Msg_300_2_& message) {
    const int id = message.id();
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [id](const FindBackRecord& record) { return record.id == id; }),
                   records_.end());
    screenkit::store()->findExpCount = int(records_.size());
    refreshWelfareBlink();
    update();
}

// The handlers are switched on before the request goes out, so that they are ready when its answer
// arrives.
void AssistantWorldExpLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(300, 1, Loading::Long);
}

// Stops the replies first, so that no handler redraws the page while its sheets are being
// released.
void AssistantWorldExpLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}
