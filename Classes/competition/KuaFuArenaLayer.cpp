/*
 * Runs the cross-server arena as a cycle of request, stored reply and redraw. Entering asks for
 * the whole state, and onOpen fills the opponents, records, rank, points and news that the three
 * draw methods read. Button taps come back through menuCallBack as tags, which it turns into list
 * indexes and requests. Some replies only update the stored state, and the end of a cross-server
 * fight then redraws everything. The fight wait is told of each challenge or replay before its
 * request goes out, and later decides whether an incoming fight report opens the battle scene.
 */
#include "competition/KuaFuArenaLayer.h"

#include "battle/FightScene.h"
#include "compete.pb.h"
#include "competition/ArenaLayer.h"
#include "competition/ArenaRankLayer.h"
#include "competition/CompeteObjects.h"
#include "data/ServerClock.h"
#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "kfCompete.pb.h"
#include "net/SocketHelper.h"
#include "personCompete.pb.h"
#include "records/RoleOneDayObject.h"
#include "scene.pb.h"
#include "script/ScriptWindows.h"
#include "ui/FullScreenLayer.h"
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

// Loaded by init and released by onExit; both walk this list, so a sheet added here is handled at
// both ends.
constexpr const char* kSheets[] = {"arenaNew", "big_role", "fashion_role", "chibangxingxiang"};
const engine::Color3 kWhite(255, 255, 255);

// The values are matched by position, so their order must follow arena::Figure. The id, strength
// and magic level are left out: a challenge takes the id from opponents_ by index instead.
arena::Figure figureOf(const MKFCompeteRoleObject& role) {
    return {role.name,        role.order,     role.level,     role.job,      role.sex,
            role.magicStatus, role.fashionId, role.wingModel, role.soulLevel};
}

void addRichText(engine::Node* parent, const std::string& text, int size, const Point& at, int z = 0) {
    if (XColorText* rich = XColorText::create(text, size, 1000)) {
        rich->setPosition(at);
        parent->addChild(rich, z);
    }
}

} // namespace

KuaFuArenaLayer* KuaFuArenaLayer::create() {
    return screenkit::create<KuaFuArenaLayer>();
}

// The order matters: squeeze_ must be known and stage_ must exist before OnUIDeal, which places
// the background by the one and adds the other to the screen. The reply handlers are set up here,
// once, and onEnter and onExit switch them on and off.
bool KuaFuArenaLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    setPosition(screenkit::visibleCentre());
    const arena::Edges e = arena::visibleEdges();
    squeeze_ = arena::squeeze(e.height);
    places_ = arena::crossSlots(e.height);
    stage_ = engine::Node::create();
    // Only the height is scaled, and only downwards: a squeeze of 0.9 draws the stage at nine
    // tenths of its height, while 1 or more leaves it as it is.
    if (squeeze_ < 1.f)
        stage_->setScaleY(squeeze_);
    GameHelper::sharedGameHelper()->addHelpButton(this, 87, Point(e.left + 40.f, e.top - 140.f), kButtonPriority, 1);
    OnUIDeal();

    replies_.on(710, 0, this, &KuaFuArenaLayer::onOpen);
    // menuCallBack tells wait_ about a challenge before sending it, so a refusal has to be
    // reported to wait_ as well.
    replies_.on(710, 1, this, &KuaFuArenaLayer::onChallenge)
        .whenRefused("KuaFuArenaLayer: the challenge was refused", [this] { wait_.challengeRefused(); });
    replies_.on(710, 2, this, &KuaFuArenaLayer::onRanking);
    replies_.on(710, 3, this, &KuaFuArenaLayer::onOpponents);
    replies_.on(710, 4, this, &KuaFuArenaLayer::onRecord);
    replies_.on(710, 5, this, &KuaFuArenaLayer::onFirstRecord);
    // The before step clears the flag that yesNoDialogClicked sets; while it is set, no further
    // buy can be sent.
    replies_.on(710, 9, this, &KuaFuArenaLayer::onBought)
        .before([this] { buyPending_ = false; })
        .whenRefused("KuaFuArenaLayer: the buy was refused");
    replies_.on(710, 10, this, &KuaFuArenaLayer::onPoints);
    replies_.on(70, 8, this, &KuaFuArenaLayer::onFightReport);
    return true;
}

// On a squeezed stage the picture moves up by half of what it exceeds the design height: 100 units
// taller means 50 up. With the sprite anchored at its middle, its lower edge then stays half a
// design height below the stage's origin.
void KuaFuArenaLayer::addBackground() {
    engine::Sprite* background = screenkit::sprite(stage_.get(), "arenaNew_kf_bg.png", Point(), -1);
    if (background && squeeze_ < 1.f)
        background->setPosition(0.f, (background->contentSize().height - arena::kDesignHeight) / 2.f);
}

// The background is put up here so that the stage is not bare until the first reply; drawStage
// replaces it later.
void KuaFuArenaLayer::OnUIDeal() {
    addBackground();
    addChild(stage_.get());
    arena::addClouds(this);
}

void KuaFuArenaLayer::onEnter() {
    engine::Layer::onEnter();
    // The handlers are switched on before the request is sent, so that they are in place when its
    // answer arrives.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(710, 0, Loading::Long);
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [this](engine::RefCounted* object) {
                                                         // An object that is not an IntegerValue, or none at
                                                         // all, counts as battle type 0.
                                                         auto* type = dynamic_cast<engine::IntegerValue*>(object);
                                                         updateViewWhenEndFight(type ? type->intValue() : 0);
                                                     });
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
    // The close button belongs to the surrounding frame, so its click is routed to
    // quitSceneCallback, which leads back to the arena. Without a FullScreenLayer as the current
    // frame, nothing is hooked up.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<KuaFuArenaLayer*>(target))
                screen->quitSceneCallback();
        });
}

void KuaFuArenaLayer::onExit() {
    replies_.exit();
    SocketHelper::sharedSocketHelper()->sendMessage(710, 6, Loading::None);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    // The observer's lambda holds a bare pointer to this screen, so it must be removed before the
    // screen can be destroyed.
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    engine::Layer::onExit();
}

void KuaFuArenaLayer::quitSceneCallback() {
    // Closing the full-screen layer can drop the last other reference to this screen while its own
    // method is still running; the extra reference keeps it alive until the return.
    [[maybe_unused]] engine::Retained<KuaFuArenaLayer> keep(this);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->closeFullScreenLayer();
    scenes->gotoFullScreenLayer(ArenaLayer::kFunctionId);
}

// Shows the outcome of a fight once it is over. onChallenge stores the new rank and record without
// drawing them, so this redraw is what brings them to the screen; ends of other battle types are
// ignored.
void KuaFuArenaLayer::updateViewWhenEndFight(int battleType) {
    if (battleType != arena::kCrossBattleType)
        return;
    update(1);
    update(2);
    update(3);
}

// ---- Drawing -----------------------------------------------------------------------------------

void KuaFuArenaLayer::update(int part) {
    switch (part) {
    case 1:
        drawStage();
        break;
    case 2:
        drawRecords();
        break;
    case 3:
        drawPanel();
        break;
    default:
        break;
    }
}

void KuaFuArenaLayer::drawStage() {
    // This removes the background along with the figures, which is why it is added again at once.
    stage_->removeAllChildren();
    addBackground();
    const auto handler = GameHelper::menuHandler(&KuaFuArenaLayer::menuCallBack);
    for (std::size_t i = 0; i < opponents_.size(); ++i)
        arena::addFigure(stage_.get(), this, handler, int(i), arena::slotAt(places_, int(i)), figureOf(*opponents_[i]),
                         squeeze_, {120.f, 115.f, 140.f});
}

void KuaFuArenaLayer::drawRecords() {
    const arena::Edges e = arena::visibleEdges();
    // The old layer is found by its tag and removed first; otherwise every redraw would stack
    // another one on top.
    removeChildByTag(kRecordsTag);
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(e.left, e.bottom);
    addChild(layer, 3, kRecordsTag);
    if (engine::Sprite* plate = screenkit::sprite(layer, "arenaNew_bottom_bg.png", Point()))
        plate->setPosition(plate->contentSize().width / 2.f - 2.f, plate->contentSize().height / 2.f - 10.f);
    const std::string news = arena::firstPlaceLine(first_.get());
    if (!news.empty())
        addRichText(layer, news, 28, Point(580.f, 140.f));
    // Read once, so that all rows measure their age against the same moment.
    const std::int64_t now = ServerClock::now();
    const auto handler = GameHelper::menuHandler(&KuaFuArenaLayer::menuCallBack);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Rows go downwards in steps of 60: record 0 sits at 90, record 1 at 30.
        const float y = 90.f - 60.f * float(i);
        const arena::RecordLine line = arena::recordLine(*records_[i], now);
        addRichText(layer, line.text, 25, Point(580.f, y));
        const char* frame = line.won ? "arenaNew_win.png" : "arenaNew_lost.png";
        // The won or lost picture is itself the replay button. Its tag is 400 plus the record's
        // index, which menuCallBack subtracts again.
        GameHelper::sharedGameHelper()->AddSpriteFrameMenu(frame, frame, kButtonPriority, layer, this, handler,
                                                           Point(50.f, y), 400 + int(i), 0);
    }
}

void KuaFuArenaLayer::drawPanel() {
    const arena::Edges e = arena::visibleEdges();
    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&KuaFuArenaLayer::menuCallBack);
    removeChildByTag(kPanelTag);
    engine::Node* panel = engine::Node::create();
    panel->setPosition(e.right - 300.f, e.top - 280.f);
    addChild(panel, 4, kPanelTag);
    helper->AddSpriteFrameMenu("arenaNew_kf_jfshop.png", "arenaNew_kf_jfshop.png", kButtonPriority, panel, this,
                               handler, Point(200.f, 160.f), kShopTag, 0);
    helper->AddTextMenu(texts::get("Arena_40"), kButtonPriority, panel, this, handler, 190, 80, kRankingTag, 0);
    helper->AddTextMenu(texts::get("Arena_33"), kButtonPriority, panel, this, handler, 210, 0, kRequestTag, 0);
    screenkit::sprite(panel, "arenaNew_remain_textBg.png", Point(70.f, 240.f));
    // The count comes from the shared store and not from a member of this screen, so redrawing the
    // panel shows whatever the store holds at that moment.
    screenkit::label(panel, std::to_string(screenkit::store()->roleOneDayObject->leftKFCompeteCount),
                     Point(145.f, 240.f), {32.f, kWhite, screenkit::kLeft});
    helper->AddSpriteFrameMenu("arenaNew_btn_plus_n.png", "arenaNew_btn_plus_s.png", kButtonPriority, panel, this,
                               handler, Point(250.f, 240.f), kBuyTag, 0);

    removeChildByTag(kAwardTag);
    engine::Node* award = screenkit::sprite(this, "arenaNew_award_bg.png", Point(e.left + 270.f, e.top - 50.f), 4);
    // Without the picture, an empty node takes its place at the same position and depth, so the
    // texts below still have a parent and the tag still finds the box on the next redraw.
    if (!award) {
        award = engine::Node::create();
        award->setPosition(e.left + 270.f, e.top - 50.f);
        addChild(award, 4);
    }
    award->setTag(kAwardTag);
    addRichText(award, texts::format("Arena_36", {calculateCurPoint(rank_)}), 28, Point(510.f, 75.f), 10);
    // Rank 0, the value before the first reply, gets no number; the two lines about points are
    // drawn in any case.
    if (rank_ != 0)
        screenkit::label(award, std::to_string(rank_), Point(115.f, 75.f), {32.f});
    addRichText(award, texts::format("Arena_37", {calculateNextPoint(rank_)}), 28, Point(510.f, 20.f), 10);
}

// ---- Buttons -----------------------------------------------------------------------------------

void KuaFuArenaLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    // The index is checked against the current list: with five opponents tag 103 selects index 3,
    // with three it matches no branch. Figures start at 100 and the fixed buttons at 201, so more
    // than 101 opponents would run into the button tags.
    if (tag >= 100 && tag < 100 + int(opponents_.size())) {
        game::GPerosnCompete::Msg_710_1 request;
        request.set_targetid(opponents_[tag - 100]->id);
        // Told before the message leaves, so that wait_ already expects the fight when a reply or
        // report comes in.
        wait_.challengeSent();
        socket->sendMessage(710, 1, request, Loading::Quick);
    } else if (tag >= 400 && tag < 400 + int(records_.size())) {
        game::GScene::Msg_70_9 request;
        request.set_fileid(records_[tag - 400]->battleFileId);
        wait_.replaySent();
        socket->sendMessage(70, 9, request, Loading::Quick);
    } else if (tag == kShopTag) {
        scriptwindows::openKuafuShopLayer(points_);
    } else if (tag == kBuyTag) {
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::get("Arena_39"), this, YesNoDialog::action(&KuaFuArenaLayer::yesNoDialogClicked), 10)) {
            // yesNoDialogClicked recognises the dialog by this tag. Its value equals that of the
            // first record button, but the two reach different callbacks and cannot be confused.
            dialog->setTag(kBuyDialogTag);
            dialog->show();
        }
    } else if (tag == kRequestTag) {
        socket->sendMessage(710, 11, Loading::Quick);
    } else if (tag == kRankingTag) {
        socket->sendMessage(710, 2, Loading::Quick);
    }
}

void KuaFuArenaLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender || sender->tag() != kBuyDialogTag || buyPending_)
        return;
    // One paid buy at a time: a second yes before the reply sends nothing.
    buyPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(710, 9, Loading::Quick);
}

// ---- Replies -----------------------------------------------------------------------------------

void KuaFuArenaLayer::onOpen(const game::GPerosnCompete::Msg_710_0_& reply) {
    // The lists are emptied first because this reply comes more than once, on entering and again
    // after each buy; appending would show everybody twice.
    opponents_.clear();
    records_.clear();
    for (const game::GKFCompete::MKFCompeteRole& role : reply.challengelist())
        opponents_.push_back(std::make_unique<MKFCompeteRoleObject>(role));
    for (const game::GCompete::MCompeteRecord& record : reply.recordlist())
        records_.push_back(std::make_unique<CompeteRecordObject>(record));
    rank_ = reply.kfcompeteorder();
    // From here on first_ is not null: a reply without the news yields a record of zeros and empty
    // names.
    first_ = std::make_unique<CompeteFirstRObject>(reply.firstrecord());
    points_ = reply.point();
    update(1);
    update(2);
    update(3);
}

// Stores the result without drawing it. If the rank goes from 12 to 9, the panel is not redrawn
// here, so the result is not given away before the fight has been shown. A reply that cannot be
// parsed changes nothing.
void KuaFuArenaLayer::onChallenge(const ResponseData& response) {
    game::GPerosnCompete::Msg_710_1_ reply;
    if (!reply.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GPerosnCompete::Msg_710_1_ error");
        return;
    }
    arena::addNewestFirst(records_, std::make_unique<CompeteRecordObject>(reply.competerecord()));
    rank_ = reply.competeorder();
    continuousWins_ = reply.competecontinuwin();
}

// Each role becomes a map of texts, numbers included, because the ranking's entries are read by
// key. KuaFuRoleInfoLayer looks up these same names, and a key renamed here would read there as
// empty or 0.
void KuaFuArenaLayer::onRanking(const game::GPerosnCompete::Msg_710_2_& reply) {
    ArenaRankLayer::Entries entries;
    for (const game::GKFCompete::MKFCompeteRole& role : reply.orderlist())
        entries.push_back({{"id", std::to_string(role.id())},
                           {"level", std::to_string(role.level())},
                           {"name", role.name()},
                           {"job", std::to_string(role.job())},
                           {"sex", std::to_string(role.sex())},
                           {"fashionId", std::to_string(role.fashionid())},
                           {"wingModel", std::to_string(role.wingmodel())},
                           {"magicLevel", std::to_string(role.magiclevel())},
                           {"magicStatus", std::to_string(role.magicstatus())},
                           {"strength", std::to_string(role.strength())},
                           {"soulLevel", std::to_string(role.soullevel())}});
    if (ArenaRankLayer* list = ArenaRankLayer::create(entries, true))
        SceneManager::sharedSceneManager()->openSubFullScreenLayer(list, 48);
}

// Replaces the opponents without touching the stage; the next update(1), from onOpen or the end of
// a cross-server fight, draws them.
void KuaFuArenaLayer::onOpponents(const game::GPerosnCompete::Msg_710_3_& push) {
    opponents_.clear();
    for (const game::GKFCompete::MKFCompeteRole& role : push.challengelist())
        opponents_.push_back(std::make_unique<MKFCompeteRoleObject>(role));
}

void KuaFuArenaLayer::onRecord(const game::GPerosnCompete::Msg_710_4_& push) {
    // The record's rank is the cross-server rank; the arena's own rank is not touched.
    auto record = std::make_unique<CompeteRecordObject>(push.competerecord());
    // The rank must be read before the next line, which moves the record away and leaves the
    // pointer null.
    rank_ = record->order;
    arena::addNewestFirst(records_, std::move(record));
    update(2);
    update(3);
}

void KuaFuArenaLayer::onFirstRecord(const game::GPerosnCompete::Msg_710_5_& push) {
    first_ = std::make_unique<CompeteFirstRObject>(push.firstrecord());
    // The news line is drawn together with the records, so part 2 is enough.
    update(2);
}

void KuaFuArenaLayer::onBought(const ResponseData&) {
    update(3);
    // Nothing else brings the new count of challenges: the arena is asked again.
    SocketHelper::sharedSocketHelper()->sendMessage(710, 0, Loading::Quick);
}

void KuaFuArenaLayer::onPoints(const game::GPerosnCompete::Msg_710_10_& push) {
    // No redraw is needed: the points are not shown on this screen, only handed to the shop when
    // it is opened.
    points_ = push.point();
}

void KuaFuArenaLayer::onFightReport(const ResponseData& response) {
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    // A report that wait_ does not accept is dropped, so a fight this screen did not ask for does
    // not switch the scene from here.
    if (wait_.accept(report))
        SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}
