/*
 * Builds a window with one row for maps and one for models, each with a label for the missing size
 * and a button, and keeps the two sizes in kilobytes. Both sizes start at 0. Once the entering
 * transition ends, the version check runs, and on success its callback sums the missing packages
 * and rewrites the labels. A button press reads those stored sums: below 1 it shows a tip,
 * otherwise it puts the matching download screen on the game scene and closes the full-screen
 * window.
 */
#include "app/MapModelDownloadLayer.h"

#include "app/DownloadManager.h"
#include "app/MMDownloadLayer.h"
#include "app/PackageDownloadLayer.h"
#include "data/LocalizeUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

namespace {

LocalizeUtil* texts() {
    return LocalizeUtil::sharedLocalizeUtil();
}

// A frame name that yields no sprite is skipped silently, so the rest of the window is still
// built.
void addSprite(engine::Node* parent, const char* frame, float x, float y) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame)) {
        sprite->setPosition(x, y);
        parent->addChild(sprite);
    }
}

// Sizes are in kilobytes; an empty list gives 0, which the labels and buttons treat as nothing
// missing.
int sumOfSizes(const std::vector<VersionInfo>& packages) {
    int total = 0;
    for (const VersionInfo& package : packages)
        total += package.size;
    return total;
}

} // namespace

MapModelDownloadLayer* MapModelDownloadLayer::create() {
    return engine::createAutoreleased<MapModelDownloadLayer>();
}

bool MapModelDownloadLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Paired with the removal in onExit, which uses the same sheet name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("gang");
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "下,载,有,礼", engine::Point(0.f, 13.f), 1.f, -1, 0);
    addSprite(this, "com_bottom_bg.png", 0.f, 6.f);
    const bool yinni = helper->isYinni();
    struct Row {
        const char* icon;
        const char* caption;
        float y;
        int sizeTag;
        int buttonTag;
    };
    // The size tags let showSize find its label again; the button tags are what buttonClicked
    // receives. Both sets must stay distinct per row.
    const Row rows[] = {{"funcbtn_2200.png", "MapModelDownloadLayer_1", 200.f, kMapSizeTag, kMapButtonTag},
                        {"funcbtn_1170.png", "MapModelDownloadLayer_4", 30.f, kModelSizeTag, kModelButtonTag}};
    for (const Row& row : rows) {
        addSprite(this, "funcbtn_bg.png", -390.f, row.y);
        addSprite(this, row.icon, -390.f, row.y);
        if (StrokeLabel* caption = StrokeLabel::create(texts()->getContentForKey(row.caption), screenkit::kDefaultFont, 28.f)) {
            caption->setPosition(-320.f, row.y + 30.f);
            addChild(caption);
        }
        // Starts with the same text showSize uses for a size below 1, so the row reads that way
        // until a check succeeds.
        if (auto* size =
                engine::SystemFontLabel::create(texts()->getContentForKey("MapModelDownloadLayer_2"), screenkit::kDefaultFont, 28.f)) {
            // Anchored at the left edge, so the label keeps its start at x = -320 when showSize
            // sets a longer text.
            size->setAnchorPoint(engine::Point(0.f, 0.5f));
            size->setPosition(-320.f, row.y - 30.f);
            size->setTag(row.sizeTag);
            addChild(size);
        }
        // The button sits 10 to the left and 20 higher when isYinni is true: the map row at y 200
        // gets its button at (370, 220) instead of (380, 200).
        helper->AddTextMenu(texts()->getContentForKey("MapModelDownloadLayer_3"), kMenuPriority, this, this,
                            GameHelper::menuHandler(&MapModelDownloadLayer::buttonClicked), yinni ? 370 : 380,
                            int(row.y) + (yinni ? 20 : 0), row.buttonTag, kMenuTag);
        addSprite(this, "com_line_long.png", 0.f, row.y - 85.f);
    }
    return true;
}

void MapModelDownloadLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    const std::string folder = PackageDownloadLayer::resourceFolderUrl();
    // Without a resource host there is nothing to fetch, so this takes the same path as a failed
    // check.
    if (folder.empty()) {
        onChecked(false);
        return;
    }
    // The callback holds a reference, so the layer outlives the request even if the window is
    // closed meanwhile; isRunning then keeps a late answer from touching a window that has left
    // the scene.
    engine::Retained<MapModelDownloadLayer> self(this);
    DownloadManager::shared()->checkMapAndModelUpdate(folder + "mm_version.txt", [self](bool succeeded) {
        if (self->isRunning())
            self->onChecked(succeeded);
    });
}

void MapModelDownloadLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("gang");
    engine::Layer::onExit();
}

// A failed check leaves the stored sizes and labels as they were. On a first check that means both
// stay 0 and the buttons answer with the tip.
void MapModelDownloadLayer::onChecked(bool succeeded) {
    if (!succeeded) {
        engine::log("network checked error");
        return;
    }
    engine::log("network checked");
    missingMapKb_ = sumOfSizes(MMDownloadLayer::missingPackages(MMDownloadLayer::kMapKind));
    missingModelKb_ = sumOfSizes(MMDownloadLayer::missingPackages(MMDownloadLayer::kModelKind));
    showSize(kMapSizeTag, missingMapKb_);
    showSize(kModelSizeTag, missingModelKb_);
}

void MapModelDownloadLayer::showSize(int tag, int kilobytes) {
    auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(tag));
    if (!label)
        return;
    // Below 1 gives the grey default text. Up to and including 1000 the whole number is shown,
    // above it the size divided by 1000: 1000 stays 1000, 1500 becomes 1.5.
    if (kilobytes < 1) {
        label->setString(texts()->getContentForKey("MapModelDownloadLayer_2"));
        label->setColor(engine::Color3(166, 166, 166));
        return;
    }
    label->setString(kilobytes > 1000
                         ? texts()->formatContentForKey("MapModelDownloadLayer_8", {double(kilobytes) / 1000.0})
                         : texts()->formatContentForKey("MapModelDownloadLayer_7", {kilobytes}));
    label->setColor(engine::Color3(0, 255, 0));
}

void MapModelDownloadLayer::buttonClicked(engine::MenuItem* sender) {
    // A null sender gives tag 0, which matches neither button and ends in the return below.
    const int tag = sender ? sender->tag() : 0;
    engine::log("tag = %d", tag);
    const bool maps = tag == kMapButtonTag;
    if (!maps && tag != kModelButtonTag)
        return;
    if ((maps ? missingMapKb_ : missingModelKb_) < 1) {
        SceneManager::sharedSceneManager()->showQuickTip(
            texts()->getContentForKey(maps ? "MapModelDownloadLayer_5" : "MapModelDownloadLayer_6"));
        return;
    }
    MMDownloadLayer* layer = MMDownloadLayer::create(maps ? MMDownloadLayer::kMapKind : MMDownloadLayer::kModelKind);
    if (!layer)
        return;
    SceneManager* manager = SceneManager::sharedSceneManager();
    // The download screen belongs to the game scene, not to this window, so it goes on after the
    // window closes. Closing comes last because it may release this layer; use no member after it.
    manager->addGameSceneLayer(layer, kDownloadLayerTag);
    manager->closeFullScreenLayer();
}
