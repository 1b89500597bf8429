// The screens of the character, social, competition, activities and shop folders under what a
// hostile server and a restless player can do. The first byte picks a registered window or tab of
// those folders, a part of the activities and shop folders (the list read from the window
// registry), the dungeon stage select a city portal opens, or the dungeon or boss map as a scene
// change builds it (the map manager's change of map, kinds 2 and 4, over the design rows and map
// files written once at start); the game opens it as it opens its windows, and then the input is
// a script of steps: replies and pushes of any identifier the open screens observe, with any state
// and body, through the real response queue and dispatch tick; taps on the buttons shown, taps and
// drags anywhere, the back key, and time passing. Each run ends by drawing a frame with the
// software rasteriser and closing everything; the game state, the scene manager and the director
// start afresh for every input, so a crash found is a crash of that input alone.
//
// Input: [screen] [package] then steps of [kind] [operands...]; the package's lowest bit puts the
// pictures of the standard buttons in the asset folder (without them every button is missing):
//   0 reply     [identifier index] [state] [length] [body bytes]
//   1 tap       [button index]            (the enabled menu items and buttons shown, in tree order)
//   2 tap point [x] [y]                   (scaled to the frame)
//   3 drag      [x0] [y0] [x1] [y1]
//   4 back key
//   5 time      [frames]
#include "activities/ActivitiesWindows.h"
#include "activities/WorldBossMapLayer.h"
#include "app/GameWindows.h"
#include "character/CharacterWindows.h"
#include "competition/CompetitionWindows.h"
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/base/UserDefaults.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"
#include "fuzz/FuzzSupport.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "shop/ShopWindows.h"
#include "social/SocialWindows.h"
#include "tests/world/MapFileBuilder.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "world/BaseMapLayer.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr float kWidth = 1280.f;
constexpr float kHeight = 960.f;
constexpr float kFrame = 1.f / 30.f;
constexpr int kMostSteps = 48;
constexpr int kMostFramesPerStep = 90;

struct Screen {
    enum class Kind { Window, Tab, Part, DungeonSelect, DungeonMap, BossMap };
    Kind kind;
    int id;
    std::string part;
};

// The design rows and map files of the dungeon and boss maps: a chapter of two stages over one
// map, and the boss event's map with its boss.
constexpr int kChapter = 301;
constexpr int kStage = kChapter * 100 + 1;
constexpr int kDungeonMap = MapManager::kDungeonPictureFallback;
constexpr int kBossMap = WorldBossMapLayer::kWorldBossMap;

const char* const kButtonPictures[] = {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png",
                                       "ui/com/btn_red_n.png", "ui/com/btn_red_s.png", "ui/com/box_bg.png"};

const char* const kEmptyTexts = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict></dict></plist>\n";

// The windows and tabs that the folders register, read from the registry: only theirs are
// registered, then every folder's as at start-up. The character, social and competition folders
// come first (inputs kept from before the other two were added pick the same screens), then the
// windows, tabs and parts of the activities and shop folders, then the dungeon and boss maps.
std::vector<Screen> screensOfTheFolders() {
    WindowRegistry& registry = WindowRegistry::shared();
    std::vector<Screen> screens;
    auto add = [&](bool withParts) {
        for (const WindowRegistry::Entry& entry : registry.entries()) {
            if (entry.kind == WindowRegistry::Entry::Kind::Window)
                screens.push_back({Screen::Kind::Window, entry.id, {}});
            else if (entry.kind == WindowRegistry::Entry::Kind::Tab)
                screens.push_back({Screen::Kind::Tab, entry.id, {}});
            else if (withParts && entry.kind == WindowRegistry::Entry::Kind::Part)
                screens.push_back({Screen::Kind::Part, 0, entry.name});
        }
        registry.resetForTests();
    };
    registry.resetForTests();
    CharacterWindows::registerAll();
    SocialWindows::registerAll();
    CompetitionWindows::registerAll();
    add(false);
    ActivitiesWindows::registerAll();
    ShopWindows::registerAll();
    add(true);
    screens.push_back({Screen::Kind::DungeonSelect, kChapter, {}});
    screens.push_back({Screen::Kind::DungeonMap, kStage, {}});
    screens.push_back({Screen::Kind::BossMap, kBossMap, {}});
    return screens;
}

// The design file of the maps' rows, read through the design-data loader, and the map files with
// one tile picture each.
void writeMapData() {
    using configwriter::Cell;
    constexpr signed char I = configwriter::kIntegerColumn;
    constexpr signed char T = configwriter::kTextColumn;
    // Columns a to t: id, picture map, name, ... , exits (n), monsters (q), chapter (r), map kind (t).
    std::vector<signed char> columns(20, I);
    columns[2] = columns[13] = columns[16] = T;
    auto stage = [&](int id, int map, const char* name, const char* exits, const char* monsters, int chapter,
                     int kind) {
        std::vector<Cell> row(columns.size(), Cell(0));
        row[0] = id;
        row[1] = map;
        row[2] = name;
        row[13] = exits;
        row[16] = monsters;
        row[17] = chapter;
        row[19] = kind;
        return row;
    };
    const configwriter::Table copyMap{
        "CopyMap",
        columns,
        {stage(kStage, kDungeonMap, "山道", "0_0_1400_500,0_0_300_500", "1_50002_700_500,1_50003_740_500", kChapter, 1),
         stage(kStage + 1, kDungeonMap, "山寨", "0_0_1400_500", "1_50004_1000_500", kChapter, 1),
         stage(kBossMap, kBossMap, "论剑台", "0_0_1800_700", "1_58100_900_700", 0, 2)}};
    const configwriter::Table npcs{"NPC",
                                   {I, T, I, I, I, I},
                                   {{50002, "山贼", 5, 0, 0, 53001},
                                    {50003, "山贼头目", 5, 0, 0, 53001},
                                    {50004, "寨主", 5, 0, 0, 53001},
                                    {58100, "天魔", 5, 0, 0, 53001}}};
    const configwriter::Table constants{"参数常量表", {I, I}, {{22, 50}, {23, 20}}};
    std::string bytes;
    if (!configwriter::encode({copyMap, npcs, constants}, bytes, nullptr))
        return;
    fuzzsupport::writeFile("config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();

    engine::Image tile(8, 8);
    tile.fill(engine::Color4(60, 90, 60, 255));
    for (const auto& [map, name, width, height] :
         {std::tuple{kDungeonMap, "山道", 1600, 1000}, std::tuple{kBossMap, "论剑台", 2000, 1500}}) {
        const std::string folderOfMap = "map/" + std::to_string(map) + "/";
        fuzzsupport::writeFile(folderOfMap + "phoneConfig", mapFile(map, name, width, height, {}, {}));
        fuzzsupport::writeFile(folderOfMap + "0_0.jpg", tile.encodePng());
    }
}

// A fresh game as the screen tests set it up: a running scene on the manual clock with the main
// interface layer, an empty store, every folder's windows and hooks, the global handlers.
void startAfresh(engine::Retained<engine::Layer>& mainUI) {
    engine::Director& director = engine::Director::shared();
    director.resetForTests();
    SceneManager::purgeSceneManager();
    MessageCenter::shared()->removeAllMessage();
    GlobalDataHelper::purgeGlobalData();
    TaskManager::purgeTaskData();
    MapManager::purgeMapManager();
    GlobalHandlerViews::shared().reset();
    GameHelper::sharedGameHelper()->services() = GameHelper::Services();
    engine::UserDefaults::shared().resetStore();
    engine::FrameAtlas::shared().resetForTests();
    engine::TextureLibrary::shared().resetForTests();
    ConfigDataHelper::sharedConfigDataHelper()->frameSize = engine::Size(kWidth, kHeight);
    ConfigDataHelper::sharedConfigDataHelper()->isInGame = false;
    director.setFrameSize(kWidth, kHeight);
    director.setDesignResolution(kWidth, kHeight, engine::FitPolicy::Cover);
    engine::Scene* scene = engine::Scene::create();
    director.start(scene);
    director.step(kFrame);
    MessageCenter::shared()->ensureDispatching();
    WindowRegistry::shared().resetForTests();
    GameWindows::registerAll();
    GCResponseHelper::installPreDispatch();
    GCResponseHelper::sharedGCResponseHelper();
    GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
    mainUI.reset(engine::Layer::create());
    scene->addChild(mainUI.get(), 1);
    SceneManager::sharedSceneManager()->setGameScene(scene);
    SceneManager::sharedSceneManager()->setMainUILayer(mainUI.get());
    MapManager::sharedMapManager()->setGameScene(scene);
}

void open(const Screen& screen, engine::Layer* mainUI) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Scene* scene = engine::Director::shared().runningScene();
    switch (screen.kind) {
    case Screen::Kind::Tab:
        if (engine::Node* page = WindowRegistry::shared().createTab(screen.id)) {
            page->setPosition(screenkit::visibleCentre());
            scene->addChild(page, 3);
        }
        return;
    case Screen::Kind::Part:
        // The idle panel as the main interface shows it; the other parts as popups over it.
        if (screen.part == WindowRegistry::kHangInfoLayer)
            scenes->showHangInfo();
        else if (engine::Node* part = WindowRegistry::shared().createPart(screen.part, nullptr, 0)) {
            part->setPosition(screenkit::visibleCentre());
            mainUI->addChild(part, 10);
        }
        return;
    case Screen::Kind::DungeonSelect:
        GameHelper::sharedGameHelper()->services().openDungeonSelect(screen.id);
        return;
    case Screen::Kind::DungeonMap:
    case Screen::Kind::BossMap:
        // A scene change from the map shown before (a placeholder here) to the stage's or the boss's map.
        scene->addChild(engine::Node::create(), 0, BaseMapLayer::kGameSceneTag);
        GlobalHandlerViews::shared().changeMap(
            screen.id, screen.kind == Screen::Kind::DungeonMap ? kDungeonMap : kBossMap, 400, 500,
            screen.kind == Screen::Kind::DungeonMap ? kMapLayerDungeon : kMapLayerWorldBoss);
        return;
    case Screen::Kind::Window:
        break;
    }
    engine::Node* before = scenes->getFullScreenLayer();
    const std::vector<engine::Node*> shownBefore = scene->children();
    scenes->gotoFullScreenLayer(screen.id);
    const bool routed = scenes->getFullScreenLayer() != before || scene->children() != shownBefore;
    if (!routed) {
        int frameKind = 0;
        if (engine::Node* window = WindowRegistry::shared().createWindow(screen.id, &frameKind))
            scenes->openFullScreenLayer(window, frameKind);
    }
}

// The identifiers that something observes now (modules are multiples of 10).
std::vector<int> observedIdentifiers() {
    std::vector<int> ids;
    MessageCenter* center = MessageCenter::shared();
    for (int module = 10; module <= 500; module += 10)
        for (int command = 0; command < 100; ++command)
            if (center->hasEntry(module * 10000 + command) && !center->observersFor(module * 10000 + command).empty())
                ids.push_back(module * 10000 + command);
    return ids;
}

// The menu items and buttons that take a tap now, in tree order.
std::vector<engine::Node*> buttons() {
    std::vector<engine::Node*> found;
    engine::Director::shared().runningScene()->walk([&found](engine::Node* node) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(node); item && item->isEnabled() && item->isVisible())
            found.push_back(node);
        else if (auto* control = dynamic_cast<engine::Control*>(node); control && control->isVisible())
            found.push_back(node);
    });
    return found;
}

void touch(engine::TouchPhase phase, const engine::Point& screen) {
    engine::Director& director = engine::Director::shared();
    engine::TouchPoint point;
    point.id = 0;
    point.location = director.screenToDesign(screen);
    director.touchDispatcher().handleTouches(phase, {point});
}

engine::Point pointOf(fuzzsupport::Input& input) {
    const float x = float(input.byte()) / 255.f * kWidth;
    const float y = float(input.byte()) / 255.f * kHeight;
    return {x, y};
}

void step() {
    engine::Director::shared().step(kFrame);
    engine::ReleasePool::shared().drain();
}

void drawFrame() {
    auto rasterizer = std::make_unique<engine::SoftwareRasterizer>();
    engine::Renderer::shared().setBackend(std::move(rasterizer));
    engine::Renderer::shared().drawFrame();
    engine::Renderer::shared().setBackend(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzsupport::folder();
    static const std::vector<Screen> screens = [] {
        fuzzsupport::writeFile("content_cn.plist", kEmptyTexts);
        fuzzsupport::writeFile("tip_cn.plist", kEmptyTexts);
        engine::Image picture(60, 60);
        picture.fill(engine::Color4(200, 150, 90, 255));
        for (const char* name : kButtonPictures)
            fuzzsupport::writeFile(std::string("buttons/") + name, picture.encodePng());
        LocalizeUtil::resetForTests();
        writeMapData();
        return screensOfTheFolders();
    }();
    if (screens.empty() || size == 0)
        return 0;
    static engine::Retained<engine::Layer> mainUI;
    fuzzsupport::Input input(data, size);
    const Screen& screen = screens[input.byte() % screens.size()];
    const bool withButtons = input.byte() & 1;
    engine::FileUtils::shared().setSearchPaths(withButtons ? std::vector<std::string>{folder + "buttons/", folder}
                                                           : std::vector<std::string>{folder});
    startAfresh(mainUI);
    open(screen, mainUI.get());
    step();
    for (int steps = 0; steps < kMostSteps && !input.empty(); ++steps) {
        switch (input.byte() % 6) {
        case 0: {
            const std::vector<int> ids = observedIdentifiers();
            const int id = ids.empty() ? 0 : ids[input.byte() % ids.size()];
            const int state = input.byte() % 3 - 1;
            const std::string body = input.take(input.byte());
            if (id == 0)
                break;
            MessageCenter::shared()->addMessage(new ResponseData(id / 10000, id % 10000, state, body));
            while (MessageCenter::shared()->queuedCount() > 0)
                step();
            break;
        }
        case 1: {
            const std::vector<engine::Node*> shown = buttons();
            const uint8_t pick = input.byte();
            if (shown.empty())
                break;
            engine::Node* node = shown[pick % shown.size()];
            const engine::Size extent = node->contentSize();
            const engine::Point centre = node->localToWorld({extent.width / 2.f, extent.height / 2.f});
            const engine::Point at = engine::Director::shared().designToScreen(centre);
            touch(engine::TouchPhase::Began, at);
            touch(engine::TouchPhase::Ended, at);
            step();
            break;
        }
        case 2: {
            const engine::Point at = pointOf(input);
            touch(engine::TouchPhase::Began, at);
            touch(engine::TouchPhase::Ended, at);
            step();
            break;
        }
        case 3: {
            const engine::Point from = pointOf(input);
            const engine::Point to = pointOf(input);
            touch(engine::TouchPhase::Began, from);
            for (int i = 1; i <= 4; ++i) {
                touch(engine::TouchPhase::Moved, from.lerp(to, float(i) / 4.f));
                step();
            }
            touch(engine::TouchPhase::Ended, to);
            step();
            break;
        }
        case 4:
            engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
            step();
            break;
        default: {
            const int frames = input.byte() % kMostFramesPerStep + 1;
            for (int i = 0; i < frames; ++i)
                step();
            break;
        }
        }
    }
    drawFrame();
    // Everything goes: the windows, the scene and what the store holds.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    step();
    MapManager::purgeMapManager();
    mainUI.reset();
    engine::Director::shared().resetForTests();
    SceneManager::purgeSceneManager();
    MessageCenter::shared()->removeAllMessage();
    GlobalDataHelper::purgeGlobalData();
    engine::ReleasePool::shared().drain();
    return 0;
}
