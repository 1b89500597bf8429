/*
 * Shows the player's arena rank, the reward of its band and that of the next band, and closes on a
 * touch outside the panel. arena::bandsFor turns the rank into band ids, and addReward draws
 * either reward from the same table. The panel is kept in panel_ because onTouchBegan measures
 * touches against it.
 */
#include "competition/ArenaBoxLayer.h"

#include "competition/ArenaRules.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "records/RoleBattleObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"

namespace {

using engine::Point;
const engine::Color3 kYellow(255, 255, 0);

void addRichText(engine::Node* parent, const std::string& text, const Point& at) {
    if (XColorText* rich = XColorText::create(text, 24, 400)) {
        rich->setPosition(at);
        parent->addChild(rich);
    }
}

} // namespace

ArenaBoxLayer* ArenaBoxLayer::create() {
    return screenkit::create<ArenaBoxLayer>();
}

bool ArenaBoxLayer::init() {
    if (!engine::Layer::init())
        return false;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    engine::Node* panel = screenkit::sprite(this, "com_left_bg.png", Point(), -1);
    // Without the picture, an empty node of 476 by 560 centred on the origin takes its place. It
    // gives onTouchBegan bounds to test; with no panel, no touch would close the layer.
    if (!panel) {
        panel = engine::Node::create();
        panel->setContentSize(engine::Size(476.f, 560.f));
        panel->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(panel, -1);
    }
    panel_.reset(panel);
    for (float y : {190.f, 0.f, -210.f})
        screenkit::sprite(this, "com_line_short.png", Point(0.f, y));

    const int rank = screenkit::store()->roleBattleObject->competeOrder;
    screenkit::label(this, texts::format("Arena_1", {rank}), Point(-205.f, 225.f), {28.f, kYellow, screenkit::kLeft});
    const arena::Bands bands = arena::bandsFor(rank);
    screenkit::label(this, texts::get("Arena_2"), Point(-205.f, 170.f), {28.f, kYellow, screenkit::kLeft});
    // A rank beyond the bands gets a text in place of a reward, while the next band is still shown
    // below.
    if (bands.beyond)
        addRichText(this, texts::get("Arena_5"), Point(15.f, 80.f));
    else
        addReward(bands.current, Point(-150.f, 70.f), Point(120.f, 80.f));

    // When the next band has no row, the lower part stays empty.
    if (XDataDictionary* next = design::findRow(design::table(arena::kRewardTable), "a", bands.next)) {
        const int best = design::cellInt(next, "b");
        const int worst = design::cellInt(next, "c");
        const std::string heading =
            best == worst ? texts::format("Arena_3", {worst}) : texts::format("Arena_4", {best, worst});
        screenkit::label(this, heading, Point(-205.f, -30.f), {28.f, kYellow, screenkit::kLeft});
        addReward(bands.next, Point(-150.f, -130.f), Point(120.f, -120.f));
    }
    const float x = GameHelper::sharedGameHelper()->isYinni() ? 0.f : -50.f;
    screenkit::label(this, texts::get("Arena_6"), Point(x, -240.f), {24.f});
    return true;
}

void ArenaBoxLayer::addReward(int bandId, const Point& iconAt, const Point& textAt) {
    XDataDictionary* row = design::findRow(design::table(arena::kRewardTable), "a", bandId);
    if (!row)
        return;
    // An icon of 0 or a picture that can't be loaded leaves out just the picture; the reward text
    // is still added.
    if (const int icon = arena::rewardIcon(bandId)) {
        const std::string path = "ui/item/" + std::to_string(icon) + ".png";
        if (engine::Sprite* picture = TextureHelper::shared()->getSpriteFromFile(path.c_str())) {
            picture->setPosition(iconAt);
            addChild(picture);
        }
    }
    addRichText(this, design::cellText(row, "e"), textAt);
}

void ArenaBoxLayer::onEnter() {
    engine::Layer::onEnter();
}

void ArenaBoxLayer::onExit() {
    engine::Layer::onExit();
}

bool ArenaBoxLayer::onTouchBegan(engine::Touch* touch) {
    engine::Node* panel = panel_.get();
    // The panel is a child of this layer, so its bounds and the converted touch are in the same
    // coordinates.
    if (panel && !panel->boundsInParent().containsPoint(touchToLocal(touch))) {
        // Removal may drop the last reference to the layer while this method is still running, so
        // keep holds one until the block ends.
        [[maybe_unused]] engine::Retained<ArenaBoxLayer> keep(this);
        removeFromParent();
    }
    // Touches inside the panel are claimed too, so with swallowing switched on they don't reach
    // what lies below.
    return true;
}
