/*
 * Builds the city map from a position file, stands the player's figure at the current city and
 * turns a clicked button or a preset flight target into a timed walk. Either way targetCity_ is
 * set before walkTo, whose timer ends in RoleMoveEnd; that sends the scene request or offers a
 * download, then removes the layer. walking_ is set when a walk starts and is not cleared
 * afterwards, so later clicks are ignored until the layer goes.
 */
#include "world/WorldMapLayer.h"

#include "data/GlobalDataObject.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"
#include "world/BaseRole.h"
#include "world/BaseRoleDataSource.h"
#include "world/MapManager.h"

#include "scene.pb.h"

#include <cmath>

namespace {

constexpr const char* kSheet = "worldmap";
constexpr const char* kPositionsFile = "map/worldmap/mappos.plist";
constexpr const char* kArrivalKey = "WorldMapLayer::arrival";
constexpr float kWalkerOffset = -70.f;
constexpr int kGuideLevel = 25;

// A sprite of the frame; an empty sprite (with a log line) when the frame is not loaded.
engine::Sprite* frameSprite(const std::string& name) {
    if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
        return engine::Sprite::createFromFrame(frame);
    engine::log("WorldMapLayer: no frame %s", name.c_str());
    return engine::Sprite::create();
}

float distance(const engine::Point& a, const engine::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

WorldMapLayer* WorldMapLayer::create() {
    return engine::createAutoreleased<WorldMapLayer>(kModeChosen, 0);
}

WorldMapLayer* WorldMapLayer::createFlyScene(int cityId) {
    return engine::createAutoreleased<WorldMapLayer>(kModeFlight, cityId);
}

bool WorldMapLayer::initWithType(int mode, int cityId) {
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 255)))
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    mode_ = mode;
    GlobalDataHelper* store = screenkit::store();
    cityCount_ = store->globalDataObject->bigMapNum;
    walking_ = false;
    // cityOfScene drops the last two digits and adds 1: scene 13205 gives 13201, the same form as
    // the button tags below, so the two can be compared.
    currentCity_ = cityOfScene(MapManager::sharedMapManager()->sceneId);
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    engine::Director& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    const engine::Point origin = director.visibleOrigin();
    container_ = engine::Node::create();
    container_->setPosition(origin.x + visible.width / 2.f, origin.y + visible.height / 2.f);
    addChild(container_, 0);

    background_ = frameSprite("worldmap.jpg");
    background_->setPosition(0.f, 0.f);
    background_->setScale(2.f);
    yFactor_ = 1.f;
    if (visible.height < 960.f) {
        // A visible height of 768 gives 0.8: the background's y scale becomes 1.6 and the city
        // positions shrink by the same factor, which keeps the buttons on their places in the
        // picture.
        yFactor_ = visible.height / 960.f;
        background_->setScaleY(2.f * yFactor_);
    }
    container_->addChild(background_);

    backItem_ = engine::SpriteMenuItem::create(frameSprite("com_btn_back_n.png"), frameSprite("com_btn_back_s.png"),
                                               nullptr, [this](engine::MenuItem* sender) { menuItemClosed(sender); });
    backItem_->setTag(kBackItemTag);
    backItem_->setPosition(origin.x + visible.width - 60.f, origin.y + 90.f);
    backMenu_ = engine::Menu::create({backItem_});
    backMenu_->setTouchPriority(kMenuPriority);
    addChild(backMenu_, 3);

    engine::StringDictionary* positions = engine::PropertyList::readFile(kPositionsFile);
    std::vector<engine::MenuItem*> buttons;
    for (int i = 0; i < cityCount_; ++i) {
        // Ids step by 100: 13101, 13201, 13301 and so on. The id is at once the key in the
        // position file, the frame name and the button's tag.
        const int city = kFirstCity + 100 * i;
        // Stays at the default point when the file has no entry or no "pos" for the city.
        engine::Point at;
        if (auto* entry = positions->getAs<engine::StringDictionary>(std::to_string(city)))
            if (auto* pos = entry->getAs<engine::StringValue>("pos"))
                at = engine::pointFromString(pos->text());
        at.y *= yFactor_;
        cityPositions_[city] = at;
        const std::string frame = std::to_string(city) + ".png";
        engine::Sprite* selected = frameSprite(frame);
        // The pressed look is the same frame tinted grey, so a city needs just one picture.
        selected->setColor(engine::Color3(156, 156, 156));
        engine::MenuItem* button = engine::SpriteMenuItem::create(
            frameSprite(frame), selected, nullptr, [this](engine::MenuItem* sender) { menuItemCallBack(sender); });
        button->setTag(city);
        button->setPosition(at);
        buttons.push_back(button);
    }
    cityMenu_ = engine::Menu::create(buttons);
    cityMenu_->setTouchPriority(kMenuPriority);
    cityMenu_->setPosition(0.f, 0.f);
    container_->addChild(cityMenu_, 1);

    const RoleObject* role = store->mainRoleObject;
    walker_ = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapBody, role->fashionId, role->sex, role->job, 0));
    if (!walker_)
        return false;
    // The walk targets get the same offset of -70, so the figure stands at the same place below
    // each city's button.
    walker_->setPosition(cityPosition(currentCity_) + engine::Point(0.f, kWalkerOffset));
    walker_->playAnimation();
    walker_->setScale(0.7f);
    container_->addChild(walker_, 2);

    engine::log("WorldMapLayer: %d cities, the player in %d%s", cityCount_, currentCity_,
                mode_ == kModeFlight ? ", flying" : "");
    if (mode_ == kModeFlight) {
        backItem_->setVisible(false);
        backItem_->setEnabled(false);
        cityMenu_->setEnabled(false);
        // Set before the walk, because RoleMoveEnd reads the member when the timer fires.
        targetCity_ = cityId;
        walkTo(cityPosition(cityId) + engine::Point(0.f, kWalkerOffset), kFlightDelay);
    }
    return true;
}

engine::Point WorldMapLayer::cityPosition(int cityId) const {
    auto it = cityPositions_.find(cityId);
    return it == cityPositions_.end() ? engine::Point() : it->second;
}

void WorldMapLayer::walkTo(const engine::Point& target, float delay) {
    walking_ = true;
    // The speed is constant, so time grows with distance: 600 units at 300 per second take 2
    // seconds.
    const float seconds = distance(walker_->position(), target) / kWalkSpeed;
    engine::TimedAction* move = engine::MoveAction::to(seconds, target);
    if (delay > 0.f)
        walker_->runAction(engine::SequenceAction::create({engine::DelayAction::create(delay), move}));
    else
        walker_->runAction(move);
    walker_->playAnimation(Run);
    // The figure is mirrored when the target lies to its left; with equal x it is not.
    walker_->setFlippedX(walker_->positionX() > target.x);
    // Arrival comes from a timer, not from the move itself, and the extra 0.1 s lets the move
    // finish first. A flight over 600 units arrives after 2 + 0.4 + 0.1 = 2.5 seconds.
    scheduleOnce(
        kArrivalKey, [this](float) { RoleMoveEnd(); }, seconds + delay + 0.1f);
}

void WorldMapLayer::menuItemCallBack(engine::MenuItem* item) {
    // A click during a walk would start a second move on the same figure, and the current city
    // needs no walk.
    if (!item || walking_ || item->tag() == currentCity_)
        return;
    targetCity_ = item->tag();
    walkTo(item->position() + engine::Point(0.f, kWalkerOffset), 0.f);
}

void WorldMapLayer::menuItemClosed(engine::Node*) {
    if (walking_)
        return;
    removeSelf();
}

void WorldMapLayer::RoleMoveEnd() {
    // Without the map data of the target no scene request is sent; the player gets a dialog whose
    // callback opens the download.
    if (GameHelper::sharedGameHelper()->hasTheMapData(targetCity_)) {
        game::GScene::Msg_70_5 request;
        request.set_state(1);
        request.set_sceneid(targetCity_);
        SocketHelper::sharedSocketHelper()->sendMessage(70, 5, request, Loading::Long);
    } else {
        YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::get("WorldMapLayer_1"), this,
                                                             YesNoDialog::action(&WorldMapLayer::yesNoClickCallBack));
        if (dialog) {
            dialog->setTag(kDownloadDialogTag);
            dialog->show();
        }
    }
    // The layer goes after the short delay in both cases, without waiting for an answer from the
    // server or the player.
    runAction(engine::SequenceAction::create(
        {engine::DelayAction::create(kRemoveDelay), engine::RemoveSelfAction::create()}));
}

void WorldMapLayer::yesNoClickCallBack(engine::Node*) {
    GameHelper::sharedGameHelper()->services().openMapModelDownload();
}

void WorldMapLayer::removeSelf() {
    // Deferred to the action step: the back button's menu is still handling its touch here.
    runAction(engine::RemoveSelfAction::create());
}

bool WorldMapLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void WorldMapLayer::onEnter() {
    engine::ColorLayer::onEnter();
}

void WorldMapLayer::onExit() {
    GlobalDataHelper* store = screenkit::store();
    // The limit is inclusive: at level 25 closing the map still brings the guide back, at 26 it
    // does not.
    if (store->isTutorial && store->mainRoleObject->level <= kGuideLevel) {
        GameHelper::sharedGameHelper()->services().tutorialShowPointNode();
        if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
            guide->setVisible(true);
    }
    // Releases the sheet that initWithType loaded.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::ColorLayer::onExit();
}
