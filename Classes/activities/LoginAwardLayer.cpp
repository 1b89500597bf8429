/*
 * Shows the login award screen and claims the current day's reward. OnUIDeal draws the fixed
 * background once, while update rebuilds the seven day cells and the featured reward under one
 * tagged node from the shared store. The claim button sends (250, 14) through menuCallBack; an
 * accepted reply reaches onClaimed, which marks the day in the store and calls update again. The
 * store holds the login count and the day states, so the layer itself keeps just its mode and the
 * featured row index. Replies are registered in init but listened for between onEnter and onExit.
 */
#include "activities/LoginAwardLayer.h"

#include "activities/GoodsRecords.h"
#include "award.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"
#include "world/TaskManager.h"

#include <cstdio>

namespace {

using screenkit::store;

constexpr const char* kSheets[] = {"loginAward", "item_effect"};

// Without frames nothing is added, so a missing animation costs the shine and leaves the cell as
// it is. The z order of 10 puts the shine above the cell, which is added with the default order.
void addEffect(engine::Node* parent, const engine::Point& at, bool bright) {
    engine::Animation* frames =
        AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.15f, bright ? "item_effect2_" : "item_effect_");
    if (!frames || frames->frameCount() == 0)
        return;
    engine::Sprite* shine = engine::Sprite::create();
    shine->setPosition(at);
    parent->addChild(shine, 10);
    shine->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
}

// Returns null when the day has no goods or the cell can't be made, which lets update leave out
// the shine of the featured reward.
XItemView* goodsCell(engine::Node* parent, engine::Node* tipHost, const LoginAwardLayer::Goods& goods,
                     const engine::Point& at) {
    if (!goods.found)
        return nullptr;
    XItemView* cell = XItemView::create(goods.id, goods.count);
    if (!cell)
        return nullptr;
    cell->setBindSpVisible(goods.bound);
    cell->TouchToShowInfo(tipHost, LoginAwardLayer::kTouchPriority, kBaseTipLeft);
    cell->setPosition(at);
    parent->addChild(cell);
    return cell;
}

// A missing array or an index outside it also gives 0, the same value as an unclaimed day. Compare
// the array's count first, as update does, before reading 0 as claimable.
int dayState(int index) {
    XDataArray* days = store()->LeiJiDayArray;
    XDataObject* day = days && index >= 0 && index < days->count() ? days->objectAtIndex(index) : nullptr;
    return day ? day->intValue : 0;
}

} // namespace

LoginAwardLayer* LoginAwardLayer::create(int mode) {
    return screenkit::createWith(static_cast<bool (LoginAwardLayer::*)(int)>(&LoginAwardLayer::init), mode);
}

LoginAwardLayer::~LoginAwardLayer() = default;

// The first fitting record wins, whichever of the two lengths it has. For job 2, a six-field
// record ending in 1 is passed over and a following five-field record is taken. From that record
// field 1 is the id, field 4 the count and a non-zero field 3 means bound. No match returns the
// defaults, with found false.
LoginAwardLayer::Goods LoginAwardLayer::goodsFor(const std::string& cell, int job) {
    for (const goodsrecords::Record& record : goodsrecords::parse(cell)) {
        const bool forJob = record.size() == 6 && goodsrecords::field(record, 5) == job;
        if (!forJob && record.size() != 5)
            continue;
        return {goodsrecords::field(record, 1), goodsrecords::field(record, 4), goodsrecords::field(record, 3) != 0, true};
    }
    return {};
}

bool LoginAwardLayer::init(int mode) {
    if (!engine::Layer::init())
        return false;
    mode_ = mode;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    setPosition(screenkit::visibleCentre());
    OnUIDeal();
    update();
    replies_.on(250, 14, this, &LoginAwardLayer::onClaimed)
        .whenRefused("LoginAwardLayer: the claim was refused, nothing changes");
    replies_.on(250, 13, this, &LoginAwardLayer::onState);
    return true;
}

void LoginAwardLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "累,计,登,陆", engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::sprite(this, "loginAward_bg.png", engine::Point(0.f, 0.f), 0, 2.f);
    screenkit::sprite(this, "loginAward_text_bg.png", engine::Point(270.f, 0.f));
    helper->addBMLabel(this, texts::get("LoginAward_1"), engine::Point(-230.f, -60.f), 0.9f);
}

void LoginAwardLayer::update() {
    // The old content must go first, or each claim would stack a second set of cells and labels
    // over the previous one.
    removeChildByTag(kContentTag);
    engine::Layer* content = engine::Layer::create();
    addChild(content, 1, kContentTag);
    GlobalDataHelper* data = store();
    XDataArray* table = design::config()->leiji7riArray;
    const int job = screenkit::role()->job;
    const int states = data->LeiJiDayArray ? data->LeiJiDayArray->count() : 0;
    // Stops at the table's end or after kDays rows. The columns are 120 apart, from x = -360 for i
    // = 0 to x = 360 for i = 6.
    for (int i = 0; table && i < table->count() && i < kDays; ++i) {
        const float x = -360.f + 120.f * float(i);
        const Goods goods = goodsFor(design::cellText(design::rowAt(table, i), "b"), job);
        goodsCell(content, this, goods, engine::Point(x, -140.f));
        // The day names start at LoginAward_2, because LoginAward_1 is the fixed caption: i = 0
        // reads LoginAward_2 and i = 6 reads LoginAward_8.
        const std::string dayName = texts::get(("LoginAward_" + std::to_string(i + 2)).c_str());
        screenkit::label(content, texts::format("LoginAward_9", {dayName}), engine::Point(x, -210.f));
        if (states > 6 && dayState(i) == 1)
            screenkit::sprite(content, "com_yilingqu.png", engine::Point(x, -150.f), 0, 0.6f);
        addEffect(content, engine::Point(x, -140.f), i == 1 || i == 6);
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(content, texts::format("LoginAward_10", {data->LeiJiloginCount}).c_str(),
                       engine::Point(0.f, 230.f), 1.f);

    featured_ = 0;
    const int day = data->LeiJiloginCount;
    // The login count is 1-based and the states are 0-based. With a count of 3 and seven states,
    // dayState(2) decides: 0 features row 2 with the claim button, otherwise row 3 is featured
    // with a notice. On day 7 there is no next row, so row 6 stays with the claimed mark. A count
    // of 0, or fewer states than the count, leaves row 0 featured without a button.
    if (day >= 1 && states >= day) {
        if (dayState(day - 1) == 0) {
            featured_ = day - 1;
            helper->AddGreenTextMenu(texts::get("LoginAward_12"), kTouchPriority, content, this,
                                     GameHelper::menuHandler(&LoginAwardLayer::menuCallBack), 0, 0, kClaimTag, kClaimTag,
                                     10);
        } else if (day == kDays) {
            featured_ = kDays - 1;
            screenkit::sprite(content, "com_yilingqu.png", engine::Point(0.f, 0.f));
        } else {
            featured_ = day;
            screenkit::label(content, texts::get("LoginAward_11"), engine::Point(0.f, 30.f));
        }
    }
    XDataDictionary* row = design::rowAt(table, featured_);
    const Goods goods = goodsFor(design::cellText(row, "b"), job);
    if (goodsCell(content, this, goods, engine::Point(0.f, 150.f)))
        addEffect(content, engine::Point(0.f, 150.f), featured_ == 1 || featured_ == 6);
    const int kind = helper->getGameSystemIdType(goods.id);
    // The name and description need the id to exist in the table of its kind. For other kinds or
    // an unknown id the text is left out, though the cell above may already be drawn.
    const bool known = (kind == 1 && design::findRow(design::config()->equipArray, "a", goods.id)) ||
                       (kind == 2 && design::findRow(design::config()->itemArray, "a", goods.id));
    if (goods.found && known && row) {
        char line[256];
        std::snprintf(line, sizeof line, "%s*%d", helper->getItemNameById(goods.id).c_str(), goods.count);
        screenkit::label(content, line, engine::Point(100.f, 170.f), {28.f, {255, 255, 255}, screenkit::kLeft});
        screenkit::label(content, design::cellText(row, "c"), engine::Point(100.f, 120.f),
                         {28.f, {255, 255, 0}, screenkit::kLeft});
    }
}

void LoginAwardLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kClaimTag)
        return;
    game::GAward::Msg_250_14 request;
    // The index sent is 0-based, so a count of 3 sends 2. The button exists only after update has
    // found a count of at least 1, which keeps the index from going below 0.
    request.set_awardindex(store()->LeiJiloginCount - 1);
    SocketHelper::sharedSocketHelper()->sendMessage(250, 14, request, Loading::Long);
}

// The reply's content is not read: the claimed day is worked out again from the store's login
// count, the same way as for the request. The store is changed before update, which would
// otherwise offer the claim again.
void LoginAwardLayer::onClaimed(const ResponseData&) {
    GlobalDataHelper* data = store();
    const int day = data->LeiJiloginCount;
    if (day >= 1 && data->LeiJiDayArray && data->LeiJiDayArray->count() >= day) {
        auto* claimed = new XDataObject();
        claimed->setIntValue(1);
        data->LeiJiDayArray->replaceObjectAtIndex(day - 1, claimed, true);
    }
    update();
    // Closing comes last because it may take this layer away; nothing after it may use a member.
    if (mode_ == 0)
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

void LoginAwardLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void LoginAwardLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    // The role is checked before its level is read, as the screen can also leave when no role is
    // present.
    if (screenkit::role() && screenkit::role()->level == 1)
        TaskManager::sharedTask()->startAutoTask();
    engine::Layer::onExit();
}
