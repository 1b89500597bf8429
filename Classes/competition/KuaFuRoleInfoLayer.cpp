/*
 * Builds the whole panel once, in init, from the text map of a single ranking entry. Two small
 * readers fetch texts and numbers from the map, and two placing helpers skip whatever could not be
 * created, so a missing picture leaves a gap and the rest still appears. The sheets loaded in init
 * are released in onExit.
 */
#include "competition/KuaFuRoleInfoLayer.h"

#include "competition/ArenaRules.h"
#include "competition/RoleFigure.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XNameLabel.h"

#include <cstdlib>

namespace {

using engine::Point;
constexpr const char* kSheets[] = {"big_role", "fashion_role", "chibangxingxiang"};

std::string text(const ArenaRankLayer::Entry& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? std::string() : found->second;
}

// A missing key gives an empty text, which atoi turns into 0, as it does any text that does not
// start with a number; "57" gives 57.
int number(const ArenaRankLayer::Entry& entry, const char* key) {
    return std::atoi(text(entry, key).c_str());
}

// The anchor is the lower left corner, so a longer number grows to the right and its start stays
// in place.
void addBottomLeft(engine::Node* parent, engine::Node* node, const Point& at) {
    if (!node)
        return;
    node->setAnchorPoint(Point(0.f, 0.f));
    node->setPosition(at);
    parent->addChild(node);
}

// Returns null, with nothing added, for an empty frame name or one that yields no sprite.
engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const Point& at, float scale) {
    engine::Sprite* sprite = frame.empty() ? nullptr : engine::Sprite::createFromFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

KuaFuRoleInfoLayer* KuaFuRoleInfoLayer::create(const ArenaRankLayer::Entry& entry) {
    return screenkit::create<KuaFuRoleInfoLayer>(entry);
}

bool KuaFuRoleInfoLayer::init(const ArenaRankLayer::Entry& entry) {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    screenkit::sprite(this, "mui_zhan_bg.png", Point(-108.f, 180.f));
    GameHelper::sharedGameHelper()->addBMLabel(this, texts::get("RoleInfoLayer_1"), Point(57.f, 230.f), 0.8f);

    const std::string name = text(entry, "name");
    const int job = number(entry, "job");
    const int sex = number(entry, "sex");
    const int fashionId = number(entry, "fashionId");
    const int wingModel = number(entry, "wingModel");
    const int magicStatus = number(entry, "magicStatus");
    const int strength = number(entry, "strength");
    const int level = number(entry, "level");
    const int soulLevel = number(entry, "soulLevel");

    removeChildByTag(kContentTag);
    engine::Layer* content = engine::Layer::create();
    // This shift brings the figure to the middle of the panel: the body at 235 lands at -3, the
    // wings at 260 at 22.
    content->setPosition(-238.f, 0.f);
    addChild(content, 0, kContentTag);
    addFrame(content, "mui_job_" + std::to_string(job) + ".png", Point(50.f, 230.f), 1.f);
    arena::addSoulEffect(content, soulLevel, Point(260.f, 100.f), 2.f);
    // The wings go in before the body, so that the body is drawn over them.
    addFrame(content, RoleFigure::wingFrame(wingModel), Point(260.f, -70.f), RoleFigure::kWingScale);
    addFrame(content, RoleFigure::bodyFrame(fashionId, job, sex), Point(235.f, 0.f), 1.f);
    if (XNameLabel* label = XNameLabel::create(name, 0, magicStatus, 24)) {
        label->setAnchor(Point(0.f, 0.f));
        label->setPosition(80.f, 215.f);
        content->addChild(label);
    }
    // The picture holds the digits in cells of 20 by 26, starting with '0'. The strength has
    // passed through number, so an absent value prints as 0.
    addBottomLeft(content,
                  engine::CharMapLabel::create(std::to_string(strength), "fonts/zl_num_small.png", 20, 26, '0'),
                  Point(70.f, 170.f));
    addBottomLeft(content, engine::SystemFontLabel::create(std::to_string(level), screenkit::kDefaultFont, 24.f), Point(345.f, 215.f));
    return true;
}

void KuaFuRoleInfoLayer::onEnter() {
    engine::Layer::onEnter();
}

void KuaFuRoleInfoLayer::onExit() {
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}
