/*
 * Drives the arena screen from server replies. init() builds the fixed parts and registers the
 * handlers, onEnter() asks for the opening data with 190/0, and the replies fill challengers_,
 * records_, first_ and the role records shared with other screens. update() then redraws a part
 * from that state, so handlers store first and draw afterwards. Buttons share menuCallBack(),
 * which turns an item's tag into an action or a list index. A fight starts when a 70/8 report
 * arrives and wait_ accepts it, so wait_ must be told of each challenge or replay before its
 * report comes in.
 */
#include "competition/ArenaLayer.h"

#include "battle/FightScene.h"
#include "compete.pb.h"
#include "competition/ArenaBoxLayer.h"
#include "competition/ArenaRankLayer.h"
#include "competition/CompeteObjects.h"
#include "competition/KuaFuArenaLayer.h"
#include "competition/RoleInfoLayer.h"
#include "data/DesignRows.h"
#include "data/ServerClock.h"
#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "scene.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"
#include "world/MapManager.h"

#include <string>

namespace {

using engine::Point;

// Loaded in init() and released in onExit() from this one list, so a sheet added here is covered
// at both ends.
constexpr const char* kSheets[] = {"arenaNew", "big_role", "fashion_role", "chibangxingxiang"};
const engine::Color3 kCaption(250, 200, 60);

// The record lives in the shared store, not in this layer. A rank written here is what
// ArenaRankLayer later shows as the player's own.
RoleBattleObject* battle() {
    return screenkit::store()->roleBattleObject;
}
RoleOneDayObject* daily() {
    return screenkit::store()->roleOneDayObject;
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

// Depth-first search that tests the node itself before its children and returns the first match. A
// null node, such as an absent running scene, gives null, so callers have one check to make.
FunctionLayer* findFunctionLayer(engine::Node* node) {
    if (!node)
        return nullptr;
    if (auto* layer = dynamic_cast<FunctionLayer*>(node))
        return layer;
    for (engine::Node* child : node->children())
        if (FunctionLayer* layer = findFunctionLayer(child))
            return layer;
    return nullptr;
}

// The values are matched by position, so their order has to follow the declaration of
// arena::Figure. Swapping two integers here would still compile.
arena::Figure figureOf(const CompeteRoleObject& role) {
    return {role.name,        role.order,     role.level,     role.job,      role.sex,
            role.magicStatus, role.fashionId, role.wingModel, role.soulLevel};
}

} // namespace

ArenaLayer* ArenaLayer::create() {
    return screenkit::create<ArenaLayer>();
}

// The order matters: squeeze_ and stage_ must be set before OnUIDeal(), because addBackground()
// reads both. The reply handlers are registered here once, while onEnter() and onExit() switch
// replies_ on and off.
bool ArenaLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    // The layer's origin sits at the centre of the visible area, and the arena::Edges values are
    // used as child coordinates measured from it.
    setPosition(screenkit::visibleCentre());
    const arena::Edges e = arena::visibleEdges();
    squeeze_ = arena::squeeze(e.height);
    slots_ = arena::arenaSlots(e.height);
    stage_ = engine::Node::create();
    // Only the height is scaled, and only when the factor is below 1. The panels and buttons hang
    // on the layer itself, not on stage_, so they keep their proportions.
    if (squeeze_ < 1.f)
        stage_->setScaleY(squeeze_);
    GameHelper::sharedGameHelper()->addHelpButton(this, 42, Point(e.left + 40.f, e.top - 140.f), kButtonPriority, 1);
    OnUIDeal();

    replies_.on(190, 0, this, &ArenaLayer::onOpen);
    // challenge() tells wait_ before it sends, so a refusal has to be reported as well, or wait_
    // would go on expecting a report for a fight that was turned down.
    replies_.on(190, 1, this, &ArenaLayer::onChallenge).whenRefused("ArenaLayer: the challenge was refused", [this] {
        wait_.challengeRefused();
    });
    replies_.on(190, 2, this, &ArenaLayer::onClearTime);
    replies_.on(190, 4, this, &ArenaLayer::onRanking);
    replies_.on(190, 6, this, &ArenaLayer::onOpponents);
    replies_.on(190, 7, this, &ArenaLayer::onRecord);
    replies_.on(190, 8, this, &ArenaLayer::onFirstPlace);
    // Clears the flag set by yesNoDialogClicked(), which lets the player confirm another buy.
    replies_.on(190, 9, this, &ArenaLayer::onBought)
        .before([this] { buyPending_ = false; })
        .whenRefused("ArenaLayer: the buy was refused");
    replies_.on(70, 8, this, &ArenaLayer::onFightReport);
    return true;
}

// On a squeezed stage the picture is moved up by half of what it has beyond the design height: one
// 100 units taller goes up 50. For a sprite anchored at its centre, this puts the lower edge half
// a design height below the stage's origin, so the surplus is at the top.
void ArenaLayer::addBackground() {
    engine::Sprite* background = screenkit::sprite(stage_.get(), "arenaNew_bg.png", Point(), -1);
    if (background && squeeze_ < 1.f)
        background->setPosition(0.f, (background->contentSize().height - arena::kDesignHeight) / 2.f);
}

// Adds what update() doesn't rebuild: the stage node, the rewards button and the clouds. The
// background is drawn here too, so the stage isn't bare while the reply to 190/0 is on its way.
void ArenaLayer::OnUIDeal() {
    const arena::Edges e = arena::visibleEdges();
    addBackground();
    addChild(stage_.get());
    GameHelper::sharedGameHelper()->AddImageMenu(
        "ui/com/btn_gongneng_n.png", "ui/com/btn_gongneng_s.png", kButtonPriority, this, this,
        GameHelper::menuHandler(&ArenaLayer::menuCallBack), Point(e.left + 50.f, e.top - 50.f), kRewardsTag, 0, 2);
    arena::addClouds(this);
}

// replies_ is entered before the request goes out, so the handlers are in place when the answer
// comes.
void ArenaLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(190, 0, Loading::Long);
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [this](engine::RefCounted* object) {
                                                         // The notification carries the battle type as an
                                                         // IntegerValue. A missing object, or one of another
                                                         // class, counts as type 0.
                                                         auto* type = dynamic_cast<engine::IntegerValue*>(object);
                                                         updateViewWhenEndFight(type ? type->intValue() : 0);
                                                     });
    // Paired with setLoadAllOthersRoleFlag() in onExit(), which asks for the other players on the
    // map again when this screen goes.
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void ArenaLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

// Undoes onEnter() and also releases the sheets that init() loaded. Message 190/5 tells the server
// that the screen is closing; init() registers no handler for it, so nothing here waits for an
// answer.
void ArenaLayer::onExit() {
    replies_.exit();
    SocketHelper::sharedSocketHelper()->sendMessage(190, 5, Loading::None);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    engine::Layer::onExit();
}

// Starts the guided first challenge. guideState_ goes from 0 to 1 here, when the pointing hand
// appears, and from 1 to 2 in challenge(), which hides it.
void ArenaLayer::TutorialFinish() {
    if (FunctionLayer* functions = findFunctionLayer(engine::Director::shared().runningScene()))
        functions->hideTutorialNode();
    guideState_ = 1;
    // A hand from an earlier call goes first, so repeated calls don't stack them. guideHand_ is a
    // weak reference; the layer owns the hand as its child.
    removeChild(guideHand_.get());
    if (engine::Node* hand = SceneManager::sharedSceneManager()->createHandPointNode(0)) {
        hand->setPosition(465.f, -10.f);
        addChild(hand, 1000);
        guideHand_.reset(hand);
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void ArenaLayer::update(int part) {
    switch (part) {
    case 1:
        drawStage();
        break;
    case 2:
        drawBottom();
        break;
    case 3:
        drawPanels();
        break;
    default:
        break;
    }
}

// Rebuilds the stage from challengers_. removeAllChildren() takes the background too, hence the
// second addBackground(). With an empty list the method stops there, which also protects the
// front() call below.
void ArenaLayer::drawStage() {
    stage_->removeAllChildren();
    addBackground();
    const int count = static_cast<int>(challengers_.size());
    if (count == 0)
        return;
    const arena::Range range = arena::drawRange(count, battle()->competeOrder, challengers_.front()->order);
    const auto handler = GameHelper::menuHandler(&ArenaLayer::menuCallBack);
    // The slots are filled from the end of the range: for a range of 0 to 5, challengers_[5]
    // stands in slot 0 and challengers_[0] in slot 5. addFigure() is given the list index i, not
    // the slot k, because menuCallBack() reads tags as indices into challengers_.
    int k = 0;
    for (int i = range.last; i >= range.first; --i, ++k)
        arena::addFigure(stage_.get(), this, handler, i, arena::slotAt(slots_, k), figureOf(*challengers_[i]), squeeze_,
                         {150.f, 135.f, 165.f});
}

// Replaces the whole bottom panel. All its contents hang on one layer tagged kBottomTag, so
// removing that layer clears the previous drawing in one step.
void ArenaLayer::drawBottom() {
    const arena::Edges e = arena::visibleEdges();
    removeChildByTag(kBottomTag);
    engine::Layer* panel = engine::Layer::create();
    addChild(panel, 3, kBottomTag);
    // Anchored at its lower left corner, so the plate fills out from the screen corner whatever
    // the picture's size.
    if (engine::Sprite* plate = screenkit::sprite(panel, "arenaNew_bottom_bg.png", Point(e.left, e.bottom)))
        plate->setAnchorPoint(Point(0.f, 0.f));
    const std::string news = arena::firstPlaceLine(first_.get());
    if (!news.empty())
        if (XColorText* text = XColorText::create(news, 28, 1000)) {
            text->setPosition(e.left + 580.f, e.bottom + 140.f);
            panel->addChild(text);
        }
    // Read once, so the ages of all the records are measured from the same moment.
    const std::int64_t now = ServerClock::now();
    const auto handler = GameHelper::menuHandler(&ArenaLayer::menuCallBack);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Rows go downwards in steps of 50: record 0 is 90 above the bottom edge and record 1 is
        // 40 above it. The newest record is last in records_, so it takes the lowest row.
        const float y = e.bottom + 90.f - 50.f * float(i);
        const arena::RecordLine line = arena::recordLine(*records_[i], now);
        if (XColorText* text = XColorText::create(".", 25, 1000)) {
            text->setColorText(line.text);
            text->setPosition(e.left + 580.f, y);
            panel->addChild(text);
        }
        // The won or lost badge is also the replay button. Its tag is 400 plus the record's index,
        // which menuCallBack() turns back into the record.
        const char* frame = line.won ? "arenaNew_win.png" : "arenaNew_lost.png";
        GameHelper::sharedGameHelper()->AddSpriteFrameMenu(frame, frame, kButtonPriority, panel, this, handler,
                                                           Point(e.left + 50.f, y), 400 + int(i), 0);
    }
}

// Rebuilds the right-hand and top panels from the shared records, so callers must update those
// before calling update(3).
void ArenaLayer::drawPanels() {
    const arena::Edges e = arena::visibleEdges();
    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&ArenaLayer::menuCallBack);
    removeChildByTag(kRightTag);
    engine::Node* right = engine::Node::create();
    right->setPosition(e.right - 300.f, e.top - 280.f);
    addChild(right, 4, kRightTag);
    helper->AddSpriteFrameMenu("arenaNew_btn_challenge.png", "arenaNew_btn_challenge.png", kButtonPriority, right, this,
                               handler, Point(-25.f, 240.f), kRankingTag, 0);
    helper->AddSpriteFrameMenu("arenaNew_btn_shop.png", "arenaNew_btn_shop.png", kButtonPriority, right, this, handler,
                               Point(200.f, 240.f), kShopTag, 0);
    screenkit::sprite(right, "arenaNew_remain_textBg.png", Point(70.f, 160.f));
    screenkit::label(right, std::to_string(daily()->competeCount), Point(145.f, 160.f),
                     {32.f, engine::Color3(255, 255, 255), screenkit::kLeft});
    helper->AddSpriteFrameMenu("arenaNew_btn_plus_n.png", "arenaNew_btn_plus_s.png", kButtonPriority, right, this,
                               handler, Point(250.f, 160.f), kBuyTag, 0);
    // The cross-server button needs three things together: a 1 in cell "l" of the first GlobalData
    // row, a loaded role record, and a level that reaches constant 169. The role is tested before
    // its level is read.
    XDataDictionary* global = design::rowAt(design::table("GlobalData"), 0);
    const RoleObject* role = screenkit::role();
    if (design::cellInt(global, "l") == 1 && role && role->level >= helper->getConstantPriceFromID(169))
        helper->AddTextMenu(texts::get("Arena_31"), kButtonPriority, right, this, handler, 200, 80, kCrossButtonTag, 0);

    removeChildByTag(kTopTag);
    engine::Node* top = screenkit::sprite(this, "arenaNew_award_bg.png", Point(e.left + 320.f, e.top - 50.f), 4);
    // Without the plate picture, an empty node takes its place at the same position and depth, so
    // the labels below still have a parent and the next redraw still finds something under
    // kTopTag.
    if (!top) {
        top = engine::Node::create();
        top->setPosition(e.left + 320.f, e.top - 50.f);
        addChild(top, 4);
    }
    top->setTag(kTopTag);
    screenkit::label(top, texts::get("Arena_24"), Point(100.f, 75.f), {28.f, kCaption, screenkit::kLeft}, 10);
    // Rank 0 means there is no rank to show, so the caption stands without a number.
    if (battle()->competeOrder != 0)
        screenkit::label(top, std::to_string(battle()->competeOrder), Point(245.f, 75.f),
                         {32.f, engine::Color3(255, 255, 255), screenkit::kLeft});
    screenkit::label(top, texts::get("Arena_25"), Point(100.f, 20.f), {28.f, kCaption, screenkit::kLeft}, 10);
    picItem(top);
}

// Swaps the icon of the player's reward: the rank gives a band, the band an icon id, and id 1234
// would load ui/item/1234.png. The old icon goes first, so id 0 leaves the place empty. The icon
// is a child of the layer under its own tag, not of the node passed in, and sits at the same point
// as the rewards button.
void ArenaLayer::picItem(engine::Node*) {
    removeChildByTag(kRewardIconTag);
    const int icon = arena::rewardIcon(arena::iconBand(battle()->competeOrder));
    if (icon == 0)
        return;
    const std::string path = "ui/item/" + std::to_string(icon) + ".png";
    if (engine::Sprite* picture = TextureHelper::shared()->getSpriteFromFile(path.c_str())) {
        const arena::Edges e = arena::visibleEdges();
        picture->setPosition(e.left + 50.f, e.top - 50.f);
        addChild(picture, 2, kRewardIconTag);
    }
}

// ---- Buttons -----------------------------------------------------------------------------------

void ArenaLayer::menuCallBack(engine::MenuItem* sender) {
    // While an opponent's card is open, popupLock_ silences all the buttons that report here.
    // Otherwise the tag decides: with six challengers, 103 challenges index 3, 303 shows the card
    // of index 3, and 401 replays the second record. The bounds follow the current list sizes, so
    // a tag beyond the end of a list isn't used as an index.
    if (!sender || popupLock_)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (tag >= 100 && tag < 100 + int(challengers_.size())) {
        challenge(tag - 100);
    } else if (tag >= 300 && tag < 300 + int(challengers_.size())) {
        showInfo(tag - 300);
    } else if (tag >= 400 && tag < 400 + int(records_.size())) {
        game::GScene::Msg_70_9 request;
        request.set_fileid(records_[tag - 400]->battleFileId);
        // A replay is answered by the same 70/8 report as a fight, so wait_ has to know that one
        // was asked for before onFightReport() sees it.
        wait_.replaySent();
        socket->sendMessage(70, 9, request, Loading::Quick);
    } else if (tag == kBuyTag) {
        const RoleOneDayObject* day = daily();
        // With no buys left the player gets a tip and no dialog, so no 190/9 request can follow.
        if (day->canBuyCompeteCount == 0) {
            showTip(texts::get("Arena_11"));
            return;
        }
        // The price depends on how many buys were already made today, so it is worked out afresh
        // for each dialog. The tag set below is how yesNoDialogClicked() recognises this dialog;
        // it equals the first replay tag, but the two go to different callbacks.
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("Arena_10", {day->canBuyCompeteCount, arena::buyPrice(day->buyCompeteCount)}), this,
                YesNoDialog::action(&ArenaLayer::yesNoDialogClicked), 10)) {
            dialog->setTag(kBuyDialogTag);
            dialog->show();
        }
    } else if (tag == kRankingTag) {
        socket->sendMessage(190, 4, Loading::Quick);
    } else if (tag == kShopTag) {
        SceneManager::sharedSceneManager()->gotoFunctionLayer(3100, 3160);
    } else if (tag == kCrossButtonTag) {
        openCrossServer();
    } else if (tag == kRewardsTag) {
        if (ArenaBoxLayer* box = ArenaBoxLayer::create()) {
            const arena::Edges e = arena::visibleEdges();
            box->setPosition(e.left + 250.f, e.top - 370.f);
            addChild(box, 15);
        }
    }
}

// The index must be valid for challengers_; menuCallBack() checks it. Both flags are 0 here, while
// a challenge from the ranking list sends 1 for each.
void ArenaLayer::challenge(int index) {
    game::GCompete::Msg_190_1 request;
    request.set_targetid(challengers_[index]->id);
    request.set_isacctime(0);
    request.set_order(0);
    wait_.challengeSent();
    SocketHelper::sharedSocketHelper()->sendMessage(190, 1, request, Loading::Quick);
    // Runs for the first challenge after TutorialFinish() and not again, because the state moves
    // on to 2. The hand is hidden rather than removed.
    if (guideState_ == 1) {
        guideState_ = 2;
        if (engine::Node* hand = guideHand_.get())
            hand->setVisible(false);
        if (FunctionLayer* functions = findFunctionLayer(engine::Director::shared().runningScene()))
            functions->TutorialNodeToClosdMenu();
    }
}

void ArenaLayer::showInfo(int index) {
    RoleInfoLayer* card = RoleInfoLayer::create(challengers_[index]->id, 1, 1, false);
    // The frame is made only if the card exists, and the lock is set only once both do. Locking
    // earlier would leave the buttons dead after a failure, since the unlock comes from the
    // frame's close event.
    BaseTipLayer* frame = card ? BaseTipLayer::create(16, kBaseTipRight, true) : nullptr;
    if (!frame)
        return;
    popupLock_ = true;
    frame->addSubLayer(card);
    frame->addCloseClickEvent(this, [](engine::Node* target, engine::Node*) {
        if (auto* screen = dynamic_cast<ArenaLayer*>(target))
            screen->unlockTipsLayer();
    });
    addChild(frame, 20);
}

void ArenaLayer::openCrossServer() {
    // A larger number is a worse rank, so the player is turned away when the rank lies beyond
    // kCrossEntryRank; a rank equal to it still gets in.
    if (battle()->competeOrder > arena::kCrossEntryRank) {
        showTip(texts::get("Arena_32"));
        return;
    }
    // Closing the full-screen layer may drop the last outside reference to this screen, and
    // removeChildByTag() still has to run on it afterwards. The extra reference lasts until the
    // method returns.
    [[maybe_unused]] engine::Retained<ArenaLayer> keep(this);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->closeFullScreenLayer();
    removeChildByTag(kCrossTag);
    if (KuaFuArenaLayer* cross = KuaFuArenaLayer::create()) {
        cross->setTag(kCrossTag);
        scenes->openFullScreenLayer(cross, kFrameKind);
    }
}

void ArenaLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender || sender->tag() != kBuyDialogTag || buyPending_)
        return;
    // One paid buy at a time: a second yes before the reply sends nothing.
    buyPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(190, 9, Loading::Quick);
}

// Draws what onChallenge() and onOpponents() stored without drawing. Ends of other battle types
// are ignored.
void ArenaLayer::updateViewWhenEndFight(int battleType) {
    if (battleType != arena::kBattleType)
        return;
    update(1);
    update(2);
    update(3);
}

// ---- Replies -----------------------------------------------------------------------------------

void ArenaLayer::onOpen(const game::GCompete::Msg_190_0_& reply) {
    // The reply is a full snapshot, so both lists are emptied first; otherwise a second opening
    // would double them.
    challengers_.clear();
    records_.clear();
    for (const game::GCompete::MCompeteRole& role : reply.challengelist())
        challengers_.push_back(std::make_unique<CompeteRoleObject>(role));
    for (const game::GCompete::MCompeteRecord& record : reply.recordlist())
        records_.push_back(std::make_unique<CompeteRecordObject>(record));
    // The last record is the newest, and its order is the player's current rank. With no records,
    // the rank already in the store stands.
    if (!records_.empty())
        battle()->competeOrder = records_.back()->order;
    first_ = std::make_unique<CompeteFirstRObject>(reply.firstrecord());
    update(1);
    update(2);
    update(3);
}

// Stores the new rank, time and record but draws nothing; the screen catches up in
// updateViewWhenEndFight(). If parsing fails, all the stored values stay as they were.
void ArenaLayer::onChallenge(const ResponseData& response) {
    game::GCompete::Msg_190_1_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GCompete::Msg_190_1_ error");
        return;
    }
    battle()->competeTime = reply.competetime();
    arena::addNewestLast(records_, std::make_unique<CompeteRecordObject>(reply.competerecord()));
    battle()->competeOrder = reply.competeorder();
}

void ArenaLayer::onClearTime(const game::GCompete::Msg_190_2_& reply) {
    showTip(texts::get("Arena_7"));
    battle()->competeTime = reply.competetime();
    update(3);
}

// Turns each role into a map of strings, the form ArenaRankLayer takes. The keys "id", "level" and
// "name" must match the ones it looks up.
void ArenaLayer::onRanking(const game::GCompete::Msg_190_4_& reply) {
    ArenaRankLayer::Entries entries;
    for (const game::GCompete::MCompeteRole& role : reply.orderlist())
        entries.push_back(
            {{"id", std::to_string(role.id())}, {"level", std::to_string(role.level())}, {"name", role.name()}});
    ArenaRankLayer* list = ArenaRankLayer::create(entries);
    if (!list)
        return;
    // The list is handed to the scene manager, not added here, so it may outlive this screen. The
    // weak reference makes the callback do nothing in that case.
    list->setChallengeSent([self = engine::WeakNodeRef(this)] {
        if (auto* screen = self.as<ArenaLayer>())
            screen->challengeSentFromList();
    });
    SceneManager::sharedSceneManager()->openSubFullScreenLayer(list, 48);
}

void ArenaLayer::onOpponents(const game::GCompete::Msg_190_6_& push) {
    // The new opponents are stored without a redraw; the stage shows them at the next update(1),
    // for instance after a fight.
    challengers_.clear();
    for (const game::GCompete::MCompeteRole& role : push.challengelist())
        challengers_.push_back(std::make_unique<CompeteRoleObject>(role));
}

void ArenaLayer::onRecord(const game::GCompete::Msg_190_7_& push) {
    auto record = std::make_unique<CompeteRecordObject>(push.competerecord());
    // The rank has to be read before the record is moved into the list, because the pointer is
    // null afterwards.
    battle()->competeOrder = record->order;
    arena::addNewestLast(records_, std::move(record));
    update(2);
    update(3);
}

void ArenaLayer::onFirstPlace(const game::GCompete::Msg_190_8_& push) {
    first_ = std::make_unique<CompeteFirstRObject>(push.firstrecord());
    update(2);
}

// The reply carries the new totals, not differences, so they overwrite the day's counts. update(3)
// then shows the new number of challenges.
void ArenaLayer::onBought(const ResponseData& response) {
    game::GCompete::Msg_190_9_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GCompete::Msg_190_9_ error");
        return;
    }
    showTip(texts::get("Arena_8"));
    RoleOneDayObject* day = daily();
    day->competeCount = reply.competecount();
    day->buyCompeteCount = reply.buycompetecount();
    day->canBuyCompeteCount = reply.canbuycompetecount();
    update(3);
}

void ArenaLayer::onFightReport(const ResponseData& response) {
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    // Reports that wait_ doesn't accept are dropped here, so a 70/8 that this screen isn't waiting
    // for doesn't change the scene.
    if (wait_.accept(report))
        SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}
