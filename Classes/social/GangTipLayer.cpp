/*
 * Builds a popup of picture buttons for one guild member and carries out the tapped action. init
 * chooses one table of entries by the viewer's post and one by the member's relation, and gives
 * every button its entry's tag. operateCallback knows a button by that tag alone, so the tables,
 * the tags adjusted in init and the switch must be changed together. The reply to a post change
 * arrives in onAppointed, which loads the members again.
 */
#include "social/GangTipLayer.h"

#include "data/Texts.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "social/GangMemberActions.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

namespace {

constexpr float kLeftX = -100.f;
constexpr float kRightX = 100.f;
constexpr float kRowStep = 80.f;
constexpr float kPostTop = 200.f;
constexpr float kRelationTop = -40.f;

using Entry = GangTipLayer::Entry;

// The order of the entries in these tables is the order on screen, left to right and then down,
// and the hundreds digit of a tag tells which table it came from.
const Entry kMasterPosts[] = {
    {"GangTip_1", 100}, {"GangTip_2", 101}, {"GangTip_3", 102}, {"GangTip_4", 103}, {"GangTip_5", 104}};
const Entry kViceMasterPosts[] = {{"GangMember_6", 200}, {"GangMember_5", 201}, {"GangTip_4", 202}};
const Entry kWarGodPosts[] = {{"GangTip_4", 300}};
const Entry kFriendActions[] = {{"GangTip_7", 400},  {"GangTip_8", 401},  {"GangTip_9", 402},
                                {"GangTip_10", 403}, {"GangTip_11", 404}, {"GangTip_12", 405}};
const Entry kBlacklistActions[] = {{"GangTip_7", 600}, {"GangTip_13", 601}, {"GangTip_12", 602}};
const Entry kOtherActions[] = {
    {"GangTip_7", 500}, {"GangTip_13", 501}, {"GangTip_14", 502}, {"GangTip_9", 503}, {"GangTip_11", 504}};

// Even positions go left and odd ones right, with a new row after each pair: position 3 with top
// 200 lands at x 100, y 200 - 80 = 120.
engine::Point slot(int position, float top) {
    return {position % 2 == 0 ? kLeftX : kRightX, top - kRowStep * float(position / 2)};
}

} // namespace

GangTipLayer* GangTipLayer::create(std::int64_t memberId) {
    return screenkit::create<GangTipLayer>(memberId);
}

bool GangTipLayer::init(std::int64_t memberId) {
    if (!engine::Layer::init())
        return false;
    memberId_ = memberId;
    // A post without a case adds no post section. The relation section keeps its own top at -40
    // either way; the largest post table, with five entries, ends at y 40 and so stays above it.
    switch (screenkit::store()->gangDuty) {
    case gangmember::kMaster:
        addSection(kMasterPosts, kPostTop);
        break;
    case gangmember::kViceMaster:
        addSection(kViceMasterPosts, kPostTop);
        break;
    case gangmember::kWarGod:
        addSection(kWarGodPosts, kPostTop);
        break;
    default:
        break;
    }
    const int relation = GameHelper::sharedGameHelper()->getFriendType(memberId_);
    if (relation == 1) {
        addSection(kFriendActions, kRelationTop);
        // The two middle actions are hidden and the last two take their row.
        for (int tag : {402, 403})
            if (engine::NineSliceButton* hidden = button(tag))
                hidden->setVisible(false);
        // The friend buttons were laid out at y -40, -120 and -200. Moving 404 and 405 up by 80
        // puts them at -120, the row that 402 and 403 left.
        for (int tag : {404, 405})
            if (engine::NineSliceButton* moved = button(tag))
                moved->setPosition(moved->positionX(), moved->positionY() + kRowStep);
    } else if (relation == 2) {
        addSection(kBlacklistActions, kRelationTop);
    } else {
        addSection(kOtherActions, kRelationTop);
        for (int tag : {502, 503})
            if (engine::NineSliceButton* hidden = button(tag))
                hidden->setVisible(false);
        // 504 is the fifth entry, at the left of y -200; it moves to -120, into the place of the
        // hidden 502.
        if (engine::NineSliceButton* moved = button(504))
            moved->setPosition(moved->positionX(), moved->positionY() + kRowStep);
    }
    replies_.on(120, 9, this, &GangTipLayer::onAppointed).whenRefused("GangTipLayer: the post change was refused");
    return true;
}

// The place comes from the entry's index, so a button that can't be created leaves its slot empty
// and doesn't shift the ones after it.
void GangTipLayer::addButton(const Entry& entry, int position, float top) {
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(texts::get(entry.textKey), screenkit::kDefaultFont, kLabelSize);
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create(kNormalPicture);
    engine::NineSliceButton* button = label ? engine::NineSliceButton::create(label, normal) : nullptr;
    if (!button)
        return;
    // The pressed picture is optional: without it the button is still added, just with no
    // background set for the highlighted state.
    if (engine::NineSliceSprite* pressed = engine::NineSliceSprite::create(kPressedPicture)) {
        pressed->setPreferredSize({kButtonWidth, kButtonHeight});
        button->setBackgroundForState(pressed, engine::ControlState::Highlighted);
    }
    // Keeps the background from fitting itself to the caption, so that the fixed size set next
    // holds for short and long texts alike.
    button->setAdjustsBackgroundToTitle(false);
    button->setPreferredSize({kButtonWidth, kButtonHeight});
    button->setTouchPriority(kButtonPriority);
    button->setTag(entry.tag);
    button->setPosition(slot(position, top));
    button->addHandler(engine::kControlTouchUpInside,
                       [this](engine::Control* sender, engine::ControlEvent) { operateCallback(sender); });
    addChild(button);
}

// Searches the layer's direct children. A tag of a section that wasn't added gives null, so
// callers test the result; a hidden button is still found.
engine::NineSliceButton* GangTipLayer::button(int tag) const {
    return dynamic_cast<engine::NineSliceButton*>(childByTag(tag));
}

void GangTipLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void GangTipLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void GangTipLayer::operateCallback(engine::Node* sender) {
    if (!sender)
        return;
    // An action may lead to the popup being removed while its own handler runs; the hold keeps the
    // layer alive until the switch is done.
    engine::Retained<GangTipLayer> keep(this);
    switch (sender->tag()) {
    case 100:
        gangmember::appoint(memberId_, gangmember::kMaster);
        break;
    case 101:
        gangmember::appoint(memberId_, gangmember::kWarGod);
        break;
    case 102:
        gangmember::appoint(memberId_, gangmember::kMember);
        break;
    case 103:
        // Expelling takes the same road as an appointment, with kExpel in place of a post.
        gangmember::appoint(memberId_, kExpel);
        break;
    case 104:
        gangmember::appoint(memberId_, gangmember::kViceMaster);
        break;
    // This action stands in both the friend table and the table for other members under different
    // tags, as does the blacklist action with 404 and 504.
    case 400:
    case 500:
        gangmember::showRoleCard(gangmember::hostOf(this), memberId_);
        break;
    case 404:
    case 504:
        gangmember::blacklist(memberId_);
        break;
    case 405:
        gangmember::unfriend(memberId_);
        break;
    case 501:
        gangmember::befriend(memberId_);
        break;
    default:
        break;
    }
}

// Nothing is read from the reply: the new posts come with the reloaded list. The popup itself
// stays open.
void GangTipLayer::onAppointed(const ResponseData&) {
    gangmember::reloadMembers();
}
