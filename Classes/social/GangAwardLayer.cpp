/*
 * Lets a permitted post edit four award amounts and save them to the server. The page is first
 * built with zeros, then filled by the (120, 49) reply sent for on entering. amounts_ holds what
 * the server last reported while the fields hold the player's edits, so reset copies amounts_ back
 * into the fields and save compares the two. Both replies replace amounts_ and changes_ and then
 * call UpdataValue(), which reads them.
 */
#include "social/GangAwardLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangMemberObject.h"
#include "records/GlobalDataHelper.h"
#include "social/GangAwardListLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"

#include "family.pb.h"

#include <string>

namespace {

// In the order of the fields, which is also the order of amounts_ and of the values set in the
// save request.
const char* const kCaptions[GangAwardLayer::kAmountCount] = {"GangAward_2", "GangAward_3", "GangAward_4",
                                                              "GangAward_5"};

} // namespace

GangAwardLayer* GangAwardLayer::create() {
    return screenkit::create<GangAwardLayer>();
}

bool GangAwardLayer::mayEdit() {
    const GangMemberObject* own = screenkit::store()->mainGangObject;
    // Without an own membership record nothing may be edited.
    return own && GameHelper::sharedGameHelper()->gangPermissionBool(own->duty, kWeekAwardPermission);
}

bool GangAwardLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("gang_infor");
    // Makes the next (120, 49) reply build the member list.
    listPending_ = true;
    amounts_.clear();
    OnUIDeal();
    replies_.on(120, 49, this, &GangAwardLayer::onAwards).whenRefused("GangAwardLayer: the awards were refused");
    // This step is the only place that lifts the block set by a save; onSaved() does not touch
    // saving_.
    replies_.on(120, 50, this, &GangAwardLayer::onSaved)
        .before([this] { saving_ = false; })
        .whenRefused("GangAwardLayer: the awards were not saved");
    return true;
}

void GangAwardLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::twoPanelBackdrop(this);
    screenkit::sprite(this, "com_title_bg_short.png", {-238.f, 240.f});
    helper->addTextSpriteBannerTitle(this, "奖,励,规,则", {-238.f, 240.f}, 1.f, -1, 1);
    if (XColorText* rules = XColorText::create(texts::get("GangAward_1"), 28, 400)) {
        rules->setPosition(-238.f, 130.f);
        addChild(rules);
    }
    screenkit::sprite(this, "com_line_short.png", {-238.f, 50.f});
    screenkit::sprite(this, "com_line_short.png", {-238.f, -100.f});

    const bool editable = mayEdit();
    for (int i = 0; i < kAmountCount; ++i) {
        // The four rows stand at 20, -30, -80 and -130.
        const float y = 20.f - 50.f * float(i);
        helper->addBMLabel(this, texts::get(kCaptions[i]), {-378.f, y}, 0.7f);
        if (engine::Sprite* frame = screenkit::sprite(this, "gang_infor_input.png", {-158.f, y}))
            frame->setScaleX(1.3f);
        const std::string icon = "ui/moneyicon/moneyicon_" + std::to_string(i == 0 ? 9 : 2) + ".png";
        if (engine::Sprite* money = TextureHelper::shared()->getSpriteFromFile(icon.c_str())) {
            money->setPosition(-263.f, y);
            addChild(money);
        }
        XNumberField* amount = XNumberField::create(kFieldPriority, 25.f, 200);
        if (!amount)
            continue;
        amount->setMaxNum(9999999);
        amount->setAnchorPoint({0.f, 0.5f});
        amount->setString("0");
        amount->setPosition(-238.f, y);
        amount->delegate = this;
        amount->setCanTouch(editable);
        // The tags run from 100 to 103 and are how field() finds a field again; they must stay
        // clear of the button tags 200 and 300.
        addChild(amount, 1, kFieldTag + i);
    }

    cost_ = screenkit::label(this, texts::format("GangAward_6", {5}), {-438.f, -220.f}, {28.f, {255, 255, 255}, screenkit::kLeft});
    const auto handler = GameHelper::menuHandler(&GangAwardLayer::menuCallBack);
    reset_ = helper->AddTextMenu(texts::get("GangAward_7"), kButtonPriority, this, this, handler, -348, -220,
                                 kResetTag, kResetTag);
    // There is nothing to reset until a field has been closed.
    if (reset_)
        reset_->setVisible(false);
    save_ = helper->AddTextMenu(texts::format("GangAward_8", {0}).c_str(), kButtonPriority, this, this, handler, -128,
                                -220, kSaveTag, kSaveTag);
    if (save_)
        save_->setEnabled(editable);
}

void GangAwardLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 49, Loading::Long);
}

void GangAwardLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("gang_infor");
    engine::Layer::onExit();
}

XNumberField* GangAwardLayer::field(int i) const {
    // Null when the field could not be made or the index is out of range, so callers check the
    // result.
    return dynamic_cast<XNumberField*>(childByTag(kFieldTag + i));
}

engine::MenuItem* GangAwardLayer::saveButton() const {
    return save_;
}

engine::MenuItem* GangAwardLayer::resetButton() const {
    return reset_;
}

GangAwardListLayer* GangAwardLayer::memberList() const {
    // The list is added without a tag, so it is found by its type.
    for (engine::Node* child : children())
        if (auto* list = dynamic_cast<GangAwardListLayer*>(child))
            return list;
    return nullptr;
}

void GangAwardLayer::UpdataValue() {
    // Bounded by the reply as well: if it brings fewer than four amounts, the remaining fields
    // keep their text.
    for (int i = 0; i < kAmountCount && i < int(amounts_.size()); ++i)
        if (XNumberField* amount = field(i))
            amount->setString(std::to_string(amounts_[i]));
    GameHelper::sharedGameHelper()->updateTextMenu(this, kSaveTag, kSaveTag,
                                                   texts::format("GangAward_8", {changes_}).c_str());
    // changes_ counts the changes already made this week, so with 9 the button still allows the
    // tenth, and with 10 it is disabled.
    if (save_)
        save_->setEnabled(mayEdit() && changes_ <= kMaxChanges);
}

void GangAwardLayer::numberfieldCloseLayerEvnet(XNumberField*) {
    // Reset and the cost text share the lower left corner, so one is hidden whenever the other is
    // shown. Closing a field is enough for the swap, even if its number stayed the same.
    if (reset_)
        reset_->setVisible(true);
    if (cost_)
        cost_->setVisible(false);
}

void GangAwardLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kResetTag) {
        if (reset_)
            reset_->setVisible(false);
        if (cost_)
            cost_->setVisible(true);
        // Before the first reply there is nothing to go back to, and reading amounts_ would run
        // past its end.
        if (amountsKnown())
            for (int i = 0; i < kAmountCount; ++i)
                if (XNumberField* amount = field(i))
                    amount->setString(std::to_string(amounts_[i]));
        return;
    }
    // A save needs known amounts to compare with, and a second press is ignored while the first
    // waits for its answer.
    if (sender->tag() != kSaveTag || !amountsKnown() || saving_)
        return;
    int shown[kAmountCount] = {};
    bool unchanged = true;
    for (int i = 0; i < kAmountCount; ++i) {
        XNumberField* amount = field(i);
        shown[i] = amount ? amount->getNumber() : 0;
        unchanged = unchanged && shown[i] == amounts_[i];
    }
    // Equal amounts are not sent, so they use up none of the week's changes.
    if (unchanged) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangAward_9"));
        return;
    }
    game::GFamily::Msg_120_50 request;
    request.set_contribute(shown[0]);
    request.set_firstreward(shown[1]);
    request.set_secondreward(shown[2]);
    request.set_thirdreward(shown[3]);
    // Set before sending, so that no further press can slip in ahead of the reply.
    saving_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(120, 50, request, Loading::Long);
}

void GangAwardLayer::onAwards(const game::GFamily::Msg_120_49_& reply) {
    amounts_.assign(reply.rewards().begin(), reply.rewards().end());
    // Only the first reply builds the list; a later one, after the page is entered again, renews
    // the amounts alone.
    if (listPending_) {
        auto* members = new XDataArray();
        for (const game::GFamily::MFamilyMember& entry : reply.memberrank())
            members->addObject(new GangMemberObject(entry));
        // create() takes over the array even when it fails, so it must not be deleted here.
        if (GangAwardListLayer* list = GangAwardListLayer::create(reply.mycontribute(), members))
            addChild(list, 2);
        listPending_ = false;
    }
    // Set before UpdataValue(), which writes the count on the save button and decides whether it
    // is enabled.
    changes_ = reply.weekrewardcount();
    UpdataValue();
}

void GangAwardLayer::onSaved(const game::GFamily::Msg_120_50_& reply) {
    // The fields are then filled from the server's answer, not from what was typed.
    amounts_.assign(reply.rewards().begin(), reply.rewards().end());
    changes_ = reply.weekrewardcount();
    UpdataValue();
    if (cost_) {
        // The figure rises by 5 with each change: after 2 changes it is 2 * 5 + 5 = 15.
        cost_->setString(texts::format("GangAward_6", {changes_ * 5 + 5}));
        cost_->setVisible(true);
    }
    if (reset_)
        reset_->setVisible(false);
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangAward_10"));
}
