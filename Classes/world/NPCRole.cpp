/*
 * Builds an NPC's figure from its configuration row and hangs a quest symbol over it. NPCInit
 * reads the row, adds label and shadow, then makes either an animated BaseRole for monster kinds
 * or, through buildNpcSheet, a sprite looping over sheet frames with a placeholder as last resort.
 * The symbol is separate: addSymbol creates or changes it, buildSymbolAnimation fills it,
 * removeSymbol drops it, and the three share symbol_ and symbolKind_.
 */
#include "world/NPCRole.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/StringSplitHelper.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"
#include "world/BaseRole.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The pattern must hold exactly one int conversion; results beyond 127 characters are cut.
std::string format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string formatTwo(const char* pattern, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

void loop(engine::Node* target, const std::vector<engine::SpriteFrame*>& frames, float delay) {
    target->runAction(
        engine::LoopAction::create(engine::AnimateAction::create(engine::Animation::createFromFrames(frames, delay))));
}

} // namespace

NPCRole* NPCRole::create(int npcId) {
    return engine::createAutoreleased<NPCRole>(npcId);
}

bool NPCRole::isMonsterKind(int kind) {
    // The gaps matter: 10, 16 and 18 are not monsters and get a sprite sheet instead.
    return (kind >= 4 && kind <= 9) || (kind >= 11 && kind <= 15) || kind == 17 || kind == 19 || kind == 28 ||
           kind == 29;
}

bool NPCRole::NPCInit(int npcId) {
    if (!engine::Node::init())
        return false;
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    // Textures loaded while the figure is built use 16 bits per pixel. The default is global and
    // is put back at the end, so a return in between would leave later loads in this format.
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    ConfigDataHelper* config = design::config();
    // A missing table is treated like a missing row: init still succeeds, only without label or
    // figure.
    XDataDictionary* row = config->npcArray ? config->findDictWithInt(config->npcArray, "a", npcId) : nullptr;
    if (!row) {
        engine::log("NPCRole: no NPC row for id %d, the figure stays empty", npcId);
    } else {
        id_ = design::cellInt(row, "a");
        engine::SystemFontLabel* label =
            engine::SystemFontLabel::create(design::cellText(row, "b"), screenkit::kDefaultFont, 30);
        label->setPosition(0, 140);
        label->setColor(engine::Color3(0, 240, 255));
        addChild(label, 12);

        kind_ = design::cellInt(row, "c");
        const std::string listText = design::cellText(row, "e");
        // An empty cell and the text "0" both mean no list, so listE_ stays unset.
        if (!listText.empty() && listText != "0")
            listE_.reset(StringSplitHelper::sharedHelper()->split(listText, ","));
        model_ = design::cellInt(row, "f");
        headId_ = design::cellInt(row, "g");
        mirrored_ = design::cellInt(row, "o");
        talkText_ = design::cellText(row, "h");
        name_ = design::cellText(row, "b");

        if (engine::Sprite* shadow = engine::Sprite::createFromFile("FightScene/yinying.png")) {
            shadow->setScaleX(1.2f);
            addChild(shadow, -5);
        }
        if (isMonsterKind(kind_)) {
            BaseRole* figure = nullptr;
            // This one id ignores the model in its row and uses the fixed pet model, for the
            // figure as well as for textureFile_.
            if (npcId == kMonsterPetNpc) {
                figure = BaseRole::create(BaseRoleDataSource::createWithId(kBaseRoleMapPet, kMonsterPetModel));
                textureFile_ = format("role/Pet/pet_%d.pvr.gz", kMonsterPetModel);
            } else {
                figure = BaseRole::create(BaseRoleDataSource::createWithId(kBaseRoleEnemy, model_));
                textureFile_ = format("enemy/%d.pvr.gz", model_);
            }
            if (figure) {
                figure->setPosition(0, 0);
                addChild(figure, 10, kMonsterTag);
                figure->playAnimation();
                figure->setFlippedX(mirrored_ != 0);
            }
            // This model gets its name 70 higher than the 140 set above.
            if (model_ == 59000)
                label->setPosition(0, 210);
        } else {
            buildNpcSheet();
        }
    }
    range_ = kRangeDistance;
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    return true;
}

void NPCRole::buildNpcSheet() {
    engine::FileUtils& files = engine::FileUtils::shared();
    std::string sheet = format("npc/%d.plist", model_);
    std::string texture = format("npc/%d.pvr.gz", model_);
    // The packaged sheet comes first and the downloaded one is used only when it is absent. Sheet
    // and texture switch together, so they always come from the same place.
    if (!files.exists(sheet)) {
        engine::log("use loaddir npc res!");
        sheet = files.writablePath() + "loaddir/" + sheet;
        texture = files.writablePath() + "loaddir/" + texture;
    }
    textureFile_ = texture;
    engine::Sprite* figure = engine::Sprite::create();
    // Added before frames are looked up, so the tagged child exists even when no picture is found.
    addChild(figure, 10, kFigureTag);
    figure->setFlippedX(mirrored_ != 0);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    if (files.exists(sheet)) {
        engine::Retained<engine::StringDictionary> contents(engine::PropertyList::readFile(sheet));
        // A list that cannot be read or lacks this key is not loaded. The frame search below still
        // runs and may end at the placeholder.
        if (contents && contents->has("metadata"))
            atlas.loadAtlas(sheet, texture);
    }
    std::vector<engine::SpriteFrame*> frames;
    // Frames must be numbered from 0 without gaps: with 0, 1 and 3 present, only the first two
    // play.
    for (int i = 0;; ++i) {
        engine::SpriteFrame* frame = atlas.frameNamed(formatTwo("%d_%d.png", model_, i));
        if (!frame)
            break;
        frames.push_back(frame);
    }
    if (!frames.empty()) {
        loop(figure, frames, 1.0f);
        return;
    }
    engine::Texture* placeholder = engine::TextureLibrary::shared().loadTexture("role/baseTestNodeAnimate.pvr.gz");
    if (!placeholder) {
        engine::log("NPCRole: no frames for NPC model %d and no placeholder picture", model_);
        return;
    }
    loop(figure,
         {engine::SpriteFrame::create(placeholder, engine::Rect(0, 0, 57, 130), false, engine::Point(0, 65),
                                      engine::Size(57, 130))},
         10.f);
}

engine::Rect NPCRole::getNpcRect() const {
    // The box is centred on x and rises from the node's position: at (200, 100) it spans x 160 to
    // 240 and y 100 to 220, in the parent's space.
    return engine::Rect(position().x - 40, position().y, 80, 120);
}

engine::Rect NPCRole::getEnemyRect() const {
    return engine::Rect(position().x - 50, position().y, 100, 150);
}

void NPCRole::addSymbol(int kind) {
    if (symbol_) {
        // Asking again for the shown kind changes nothing, so the running animation does not
        // restart.
        if (kind == symbolKind_)
            return;
        symbolKind_ = kind;
        // The old loop must end first, or two animations would set frames on the same sprite.
        symbol_->stopAllActions();
        buildSymbolAnimation();
        return;
    }
    symbolKind_ = kind_ == 3 ? 3 : kind;
    symbol_ = engine::Sprite::create();
    symbol_->setPosition(0, 195);
    symbol_->setScale(1.6f);
    addChild(symbol_);
    buildSymbolAnimation();
}

void NPCRole::buildSymbolAnimation() {
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    atlas.loadAtlas("ui/task/taskPoint.plist");
    // Kind 3 gives 340, so the frames are 340_0.png and 340_1.png.
    const int number = 310 + 10 * symbolKind_;
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 2; ++i)
        if (engine::SpriteFrame* frame = atlas.frameNamed(formatTwo("%d_%d.png", number, i)))
            frames.push_back(frame);
    if (!frames.empty()) {
        // Shows a picture at once, before the loop takes its first step.
        symbol_->showFrame(frames[0]);
        loop(symbol_, frames, 0.4f);
    } else {
        engine::log("NPCRole: no frames for the quest symbol %d", symbolKind_);
    }
    // The names leave the shared atlas again, which is why each build has to load the sheet anew.
    atlas.removeFramesOfAtlas("ui/task/taskPoint.plist");
}

void NPCRole::removeSymbol() {
    if (symbol_)
        removeChild(symbol_, true);
    // With the pointer cleared, the next addSymbol builds a new sprite; calling this without a
    // symbol is harmless.
    symbol_ = nullptr;
    symbolKind_ = -1;
}
