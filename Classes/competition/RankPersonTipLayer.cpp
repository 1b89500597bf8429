/*
 * Builds a side-by-side comparison of a given role and the player's own values from
 * GlobalDataHelper. The work happens in init, which fills the other player's column first and the
 * player's own second; attributeAt fixes one row order for both, and arrowFor picks the mark
 * beside a row. Once built, the labels hold plain text and nothing is refreshed. The guide button
 * leads to menuCallBack, which takes down the surrounding popup and screens before it opens
 * another page.
 */
#include "competition/RankPersonTipLayer.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "data/LocalizeUtil.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "records/FightAttObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"
#include "ui/BaseTipLayer.h"

#include <string>

namespace {

// The label is returned so that the caller can colour it after it has been attached. An anchor of
// (0, 0.5) lets the text grow to the right from the point, while (0.5, 0.5) centres it there.
engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Point& at,
                                  const engine::Point& anchor) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A frame that cannot be found leaves a gap in the layout and does not stop the build.
void addFrame(engine::Node* parent, const char* frame, const engine::Point& at) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame)) {
        sprite->setPosition(at);
        parent->addChild(sprite);
    }
}

} // namespace

RankPersonTipLayer* RankPersonTipLayer::create(RoleObject* role) {
    return screenkit::create<RankPersonTipLayer>(role);
}

// Row j is captioned with the text key numbered j + 1, so a change of order here must be matched
// in those texts. A row outside 0 to 8 gives 0.
int RankPersonTipLayer::attributeAt(const FightAttObject& a, int row) {
    const int values[kAttributeCount] = {a.hp, a.atk, a.def, a.hit, a.dodge, a.bomb, a.bombDamg, a.block, a.atkSpeed};
    return row >= 0 && row < kAttributeCount ? values[row] : 0;
}

// With 120 for the other and 100 for the player the result is kBehindArrow; with 100 against 120
// it is kAheadArrow.
const char* RankPersonTipLayer::arrowFor(int other, int mine) {
    return other > mine ? kBehindArrow : other < mine ? kAheadArrow : nullptr;
}

bool RankPersonTipLayer::init(RoleObject* role) {
    if (!engine::Layer::init() || !role) {
        if (!role)
            engine::log("RankPersonTipLayer: no role to compare");
        return false;
    }
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    const FightAttObject* columns[2] = {role->fightAttr, store->mainAddAttObject};
    const int power[2] = {role->strength, store->strengthValue};
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    // Column 0 is the other player and column 1 the player. The base x is -110 and then 100, the
    // title x -145 and then 45.
    for (int c = 0; c < 2; ++c) {
        const float base = -110.f + 210.f * static_cast<float>(c);
        const float title = -145.f + 190.f * static_cast<float>(c);
        addLabel(this, texts->getContentForKey(c == 0 ? "RankPersonTipLayer_10" : "RankPersonTipLayer_11"), 28.f,
                 engine::Point(title, 220.f), engine::Point(0.f, 0.5f))
            ->setColor(engine::Color3(0, 255, 0));
        for (int j = 0; j < kAttributeCount; ++j) {
            const float y = 170.f - 35.f * static_cast<float>(j);
            const std::string key = "RankPersonTipLayer_" + std::to_string(j + 1);
            addLabel(this, texts->getContentForKey(key.c_str()), 24.f, engine::Point(base - 70.f, y),
                     engine::Point(0.5f, 0.5f))
                ->setColor(engine::Color3(255, 119, 0));
            const int value = attributeAt(*columns[c], j);
            addLabel(this, std::to_string(value), 24.f, engine::Point(base - 20.f, y), engine::Point(0.f, 0.5f));
            // Only the player's column is marked, and its value is compared with the same row of
            // column 0.
            if (c == 1)
                if (const char* arrow = arrowFor(attributeAt(*columns[0], j), value))
                    addFrame(this, arrow, engine::Point(200.f, y));
        }
        addFrame(this, "mui_zhan_bg.png", engine::Point(base, -160.f));
        engine::CharMapLabel* digits =
            engine::CharMapLabel::create(std::to_string(power[c]), "fonts/zl_num_small.png", 20, 26, '0');
        if (digits) {
            digits->setAnchorPoint(engine::Point(0.f, 0.5f));
            digits->setPosition(base - 65.f, -160.f);
            addChild(digits);
        }
    }
    if (store->isSceneCanBeChange())
        GameHelper::sharedGameHelper()->AddTextMenu(texts->getContentForKey("RankPersonTipLayer_12"), kGuidePriority,
                                                    this, this, GameHelper::menuHandler(&RankPersonTipLayer::menuCallBack),
                                                    0, -225, kGuideTag, 0);
    return true;
}

void RankPersonTipLayer::menuCallBack(engine::MenuItem*) {
    // Removing the popup frame deletes this tip: nothing of it is touched afterwards.
    engine::Node* frame = parent();
    // The tip may sit several nodes below its popup, so the parents are climbed until a
    // BaseTipLayer is met. If none is found the direct parent is removed instead.
    while (frame && !dynamic_cast<BaseTipLayer*>(frame))
        frame = frame->parent();
    if (!frame)
        frame = parent();
    if (frame)
        frame->removeFromParent(true);
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->removeFuncLayer();
    manager->closeFullScreenLayer();
    GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(4100, 4140);
}
