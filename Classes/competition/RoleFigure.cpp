/*
 * Chooses the pictures of a role's body, wings and soul effect and adds them to a parent node. The
 * frame functions answer with an empty string when a picture is not loaded, and addFrame turns
 * that into a null sprite, so a missing piece is skipped without stopping the others. Body and
 * wing sheets must be loaded by the caller beforehand; the soul sheet is loaded here on demand.
 */
#include "competition/RoleFigure.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "ui/TextureHelper.h"

namespace {

bool loaded(const std::string& frame) {
    return TextureHelper::shared()->getSpriteFrameByName(frame.c_str()) != nullptr;
}

engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const engine::Point& at, float scale) {
    engine::Sprite* sprite = frame.empty() ? nullptr : engine::Sprite::createFromFrameName(frame.c_str());
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

std::string RoleFigure::bodyFrame(int fashionId, int job, int sex) {
    if (fashionId != 0) {
        std::string fashion = "fashion_role_" + std::to_string(fashionId) + ".png";
        if (loaded(fashion))
            return fashion;
    }
    // With fashion 7 not loaded, job 2 and sex 1, the search falls through to "big_role_2_1.png";
    // if that is not loaded either, the result is empty.
    std::string plain = "big_role_" + std::to_string(job) + "_" + std::to_string(sex) + ".png";
    return loaded(plain) ? plain : std::string();
}

bool RoleFigure::isFashionFrame(const std::string& frame) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    return frame.rfind("fashion_role_", 0) == 0;
}

std::string RoleFigure::wingFrame(int wingModel) {
    if (wingModel <= 0)
        return std::string();
    std::string frame = "chibangxingxiang_" + std::to_string(wingModel) + ".png";
    return loaded(frame) ? frame : std::string();
}

int RoleFigure::soulModel(int soulLevel) {
    if (soulLevel <= 0)
        return 0;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataArray* table = design::table(kSoulTable);
    XDataDictionary* row = table ? config->findDictWithInt(table, "b", soulLevel) : nullptr;
    XDataDictElement* cell = row ? row->valueForKey("j") : nullptr;
    return cell ? cell->intValue() : 0;
}

engine::Sprite* RoleFigure::addFigure(engine::Node* parent, int fashionId, int job, int sex, int wingModel,
                                      const engine::Point& wingsAt, const engine::Point& bodyAt) {
    if (!parent)
        return nullptr;
    // The wings are added first so that the body, added with the same default order, is drawn over
    // them. Their result is ignored, since a figure without wings is normal.
    addFrame(parent, wingFrame(wingModel), wingsAt, kWingScale);
    return addFrame(parent, bodyFrame(fashionId, job, sex), bodyAt, 1.f);
}

engine::Sprite* RoleFigure::addSoulEffect(engine::Node* parent, int soulLevel, const engine::Point& at) {
    const int soul = soulModel(soulLevel);
    if (!parent || soul <= 0)
        return nullptr;
    GameHelper* helper = GameHelper::sharedGameHelper();
    const std::string files = "role/soul/soul_" + std::to_string(soul) + ".plist";
    // One of the two files is enough to go on: the one of this soul or the one of soul 1. They are
    // only tested for presence here.
    if (!helper->isExistFile(files.c_str()) && !helper->isExistFile("role/soul/soul_1.plist"))
        return nullptr;
    engine::log("current soulId = %d", soul);
    const std::string sheet = "lianhun_act_" + std::to_string(soul);
    // The sheet has to be in the cache before addFrame looks up its "_0" frame.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet.c_str());
    engine::Sprite* effect = addFrame(parent, sheet + "_0.png", at, 1.f);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet.c_str());
    return effect;
}
