// The scene manager's effect animations and the new-item pop-up check.

#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "ui/XZhanliChangeLabel.h"
#include "data/DesignRows.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The full level-up set of 15 frames plays for 15 x 0.15 = 2.25 s; with the fade-out, its sprite
// leaves the scene after 2.75 s.
constexpr float kFrameAnimationDelay = 0.15f;
constexpr float kForgingFrameDelay = 0.05f;
constexpr float kFadeOut = 0.5f;
constexpr int kLevelupFrames = 15;
constexpr int kTaskFrames = 12;
// The sprite of the forging effect takes the caller's z, but its label stays at this one, so a
// sprite given a z above 6 is drawn over the text.
constexpr int kForgingLabelZ = 6;
// The body slots in the order of the worn-equipment list.
constexpr int kSlotOrder[] = {5, 2, 3, 4, 7, 6, 8, 9, 1, 11};
// Items used at once from the bag.
constexpr int kUsableItemKinds[] = {6, 330, 331, 332, 335, 353};
// In column "e" of an equipment row this value lifts the job restriction; other values must equal
// the role's job.
constexpr int kAnyJob = 5;

// The origin is added because the visible area need not start at (0, 0): an origin of (0, 40) with
// a size of 960 x 560 gives (480, 320).
engine::Point visibleCentre() {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return engine::Point(origin.x + size.width / 2.f, origin.y + size.height / 2.f);
}

// A pattern may hold at most two integer conversions; with a single one, b is passed and ignored.
// Text beyond 95 characters is cut off.
std::string format(const char* pattern, int a, int b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// The fade-out that ends every effect, then the removal of its node.
engine::TimedAction* fadeAndRemove() {
    // Each call builds a new action, to be placed last in a sequence because it removes the node.
    // The callback looks the manager up when it runs instead of capturing it, so an effect that
    // outlives a purged manager holds no stale pointer.
    return engine::SequenceAction::create(
        {engine::FadeAction::out(kFadeOut), engine::CallAction::createWithNode([](engine::Node* node) {
             SceneManager::sharedSceneManager()->removeSp(node);
         })});
}

} // namespace

engine::Node* SceneManager::lowerRightNode() const {
    engine::Node* main = mainUILayer_.get();
    return main ? mainInterface().lowerRightNode(main) : nullptr;
}

// --- Frame animations ------------------------------------------------------------------------

void SceneManager::playFrameAnimation(const std::vector<std::string>& frames, const engine::Point& offset,
                                      float scale) {
    engine::Node* scene = gameScene_.get();
    if (!scene) {
        engine::log("SceneManager: no game scene for the animation %s", frames.empty() ? "" : frames[0].c_str());
        return;
    }
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    std::vector<engine::SpriteFrame*> shown;
    // Names without a frame in the atlas are skipped, so a gap shortens the animation instead of
    // stopping it.
    for (const std::string& name : frames)
        if (engine::SpriteFrame* frame = atlas.frameNamed(name))
            shown.push_back(frame);
    // The sprite is built from the first name, so that frame must exist even when later ones do.
    // Passing this check also means that the list of shown frames is not empty.
    if (frames.empty() || !atlas.frameNamed(frames[0])) {
        engine::log("SceneManager: no sprite frame %s", frames.empty() ? "" : frames[0].c_str());
        return;
    }
    engine::Sprite* sprite = engine::Sprite::createFromFrame(atlas.frameNamed(frames[0]));
    const engine::Point centre = visibleCentre();
    sprite->setPosition(centre.x + offset.x, centre.y + offset.y);
    sprite->setScale(scale);
    scene->addChild(sprite, kEffectZ);
    engine::Animation* animation = engine::Animation::createFromFrames(shown, kFrameAnimationDelay);
    sprite->runAction(engine::SequenceAction::create({engine::AnimateAction::create(animation), fadeAndRemove()}));
}

void SceneManager::playLevelupAnimation() {
    const int count = GameHelper::sharedGameHelper()->isYinni() ? kLevelupFrames - 1 : kLevelupFrames;
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        std::string name = format("levelup_%d.png", i);
        // Stops at the first gap, where playFrameAnimation alone would skip it: with frames 0 to 9
        // present and 10 missing, ten names are kept and the animation lasts 1.5 s.
        if (!engine::FrameAtlas::shared().frameNamed(name))
            break;
        frames.push_back(std::move(name));
    }
    if (frames.empty())
        frames.push_back("levelup_0.png"); // logged as missing
    playFrameAnimation(frames, engine::Point(0.f, 100.f), 1.5f);
}

void SceneManager::playTaskAnimation(int kind) {
    const int count = GameHelper::sharedGameHelper()->isYinni() ? kTaskFrames - 1 : kTaskFrames;
    // The opening frame is named apart from the loop, which therefore starts at 1. Kind 2 gives
    // task_anmi2_0.png, then task_anmi2_1.png up to task_anmi2_11.png with the full count.
    std::vector<std::string> frames = {kind == 2 ? "task_anmi2_0.png" : "task_anmi1_0.png"};
    for (int i = 1; i < count; ++i)
        frames.push_back(format("task_anmi%d_%d.png", kind, i));
    playFrameAnimation(frames, engine::Point(0.f, 260.f), 1.2f);
}

void SceneManager::ShowAnimate(int type, const char* name, int first, int last, engine::Node* node,
                               const engine::Point& point, int z, const char* text, const engine::Point& textPoint) {
    if (!node || !name) {
        engine::log("SceneManager: a forging effect without a node or a name");
        return;
    }
    static const char* const sheets[] = {"ui/forging/forge_an.plist", "ui/forging/forge_f.plist",
                                         "ui/forging/forge_s.plist"};
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    // The sheet has to be loaded before the frame lookups below. A type outside 1 to 3 loads
    // nothing, so its frames must already be in the atlas.
    if (type >= 1 && type <= 3)
        atlas.loadAtlas(sheets[type - 1]);
    // The tag is derived from both points, so the same call finds its nodes again. Points (100,
    // 200) and (100, 260) give 2400 + 100 + 100 + 3120 = 5720 for the sprite and 5721 for the
    // label; other children of the node must not use these tags.
    const int tag = int(12.f * point.y + point.x + textPoint.x + 12.f * textPoint.y);

    std::vector<engine::SpriteFrame*> frames;
    // Both bounds are included: first 1 and last 10 ask for ten frames, which play for 0.5 s
    // before the fade-out.
    for (int i = first; i <= last; ++i)
        if (engine::SpriteFrame* frame = atlas.frameNamed(name + std::to_string(i) + ".png"))
            frames.push_back(frame);
    engine::Node* sprite = node->childByTag(tag);
    if (sprite) {
        // The earlier run still has its fade-out and removal queued. Without this stop they would
        // take the sprite away in the middle of the new run, and a fade already begun would leave
        // it partly transparent, hence the opacity reset.
        sprite->stopAllActions();
        sprite->setOpacity(255);
    } else {
        const std::string firstFrame = name + std::to_string(first) + ".png";
        if (!atlas.frameNamed(firstFrame)) {
            engine::log("SceneManager: no sprite frame %s", firstFrame.c_str());
            return;
        }
        sprite = engine::Sprite::createFromFrameName(firstFrame);
        sprite->setPosition(point);
        sprite->setScale(3.f);
        node->addChild(sprite, z, tag);
    }
    sprite->runAction(engine::SequenceAction::create(
        {engine::AnimateAction::create(engine::Animation::createFromFrames(frames, kForgingFrameDelay)),
         fadeAndRemove()}));

    const std::string words = text ? text : "";
    engine::Node* label = node->childByTag(tag + 1);
    // The cast makes sure that the child under this tag really is a label before its text is
    // changed; when there is none, a new one is made.
    if (auto* existing = dynamic_cast<engine::SystemFontLabel*>(label)) {
        // An earlier run may have moved the label up by as much as 200, so it has to go back to
        // its starting point before it rises again.
        existing->setPosition(textPoint);
        existing->setString(words);
        existing->setOpacity(255);
        existing->stopAllActions();
    } else {
        engine::SystemFontLabel* made = engine::SystemFontLabel::create(words, "Arial-BoldMT", 32.f);
        made->setPosition(textPoint);
        made->setColor(engine::Color3(250, 200, 60));
        node->addChild(made, kForgingLabelZ, tag + 1);
        label = made;
    }
    // The label waits 0.5 s, rises 200 in 1 s and fades for 0.5 s, so it is gone after 2 s. Its
    // timing does not depend on the number of sprite frames.
    label->runAction(engine::SequenceAction::create(
        {engine::DelayAction::create(0.5f), engine::MoveAction::by(1.f, engine::Point(0.f, 200.f)), fadeAndRemove()}));
}

void SceneManager::playZhanliAnimation(int oldValue, int newValue) {
    if (oldValue == newValue)
        return;
    engine::Node* scene = gameScene_.get();
    if (!scene) {
        engine::log("SceneManager: no game scene for the combat power change");
        return;
    }
    // The old label goes before the new one is created, so a failed creation leaves no label on
    // the scene.
    if (engine::Node* running = scene->childByTag(kZhanliTag))
        scene->removeChild(running, true);
    XZhanliChangeLabel* label = XZhanliChangeLabel::create(oldValue, newValue);
    if (!label)
        return;
    const engine::Point centre = visibleCentre();
    label->setPosition(centre.x, centre.y - 180.f);
    scene->addChild(label, kZhanliTag, kZhanliTag);
    label->startPlay();
}

// --- New-item pop-up -------------------------------------------------------------------------

void SceneManager::showPackQuickTip(int kind, int gridIndex) {
    engine::Node* host = lowerRightNode();
    if (!host) {
        engine::log("SceneManager: no main interface for the new-item pop-up of grid %d", gridIndex);
        return;
    }
    engine::Node* tip = WindowRegistry::shared().createPairPart(WindowRegistry::kPackQuickTip, kind, gridIndex);
    if (!tip)
        return;
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    // The offsets are counted from the lower-right corner of the visible area: with origin (0, 0)
    // and a width of 960 the tip stands at (667, 246.5).
    tip->setPosition(origin.x + size.width - 293.f, origin.y + 246.5f);
    // No tag is passed here, yet checkPackQuickTip recognises a pop-up by its item tag, so that
    // test relies on the tip carrying the tag itself.
    host->addChild(tip, kPackQuickTipZ);
}

void SceneManager::checkPackQuickTip(BagObject* item) {
    if (!item || item->sysId == 0)
        return;
    const int itemId = item->sysId;
    const int gridIndex = item->gridIndex;
    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::Node* host = lowerRightNode();
    // Duplicates are judged by item id, not by grid: item 1001 is looked up under tag 24469, and a
    // second stack of it adds no pop-up while the first is still shown.
    if (host && host->childByTag(itemId + kPackQuickTipTagBase))
        return;

    GlobalDataHelper* data = GlobalDataHelper::sharedGlobalDataHelper();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int level = data->mainRoleObject->level;
    const int job = data->mainRoleObject->job;
    switch (helper->getGameSystemIdType(itemId)) {
    case GameHelper::kEquipmentKind: {
        XDataDictionary* row = config->findDictWithInt(config->equipArray, "a", itemId);
        if (!row)
            return;
        const int requiredJob = design::cellInt(row, "e");
        if (level < design::cellInt(row, "d") || (requiredJob != kAnyJob && requiredJob != job))
            return;
        const int slot = design::cellInt(row, "f");
        // The position of the slot in kSlotOrder is also the index into equipDataArray, so the two
        // orders must match. Slot 7 is found at position 4 and is compared with the fifth worn
        // record.
        const int* found = std::find(std::begin(kSlotOrder), std::end(kSlotOrder), slot);
        if (found == std::end(kSlotOrder))
            return;
        const BagObject* worn =
            recordlists::at<BagObject>(data->equipDataArray, int(std::distance(std::begin(kSlotOrder), found)));
        // An empty slot ends the check without a pop-up, as does a worn piece without hasAddAtt,
        // whose strength is then never read.
        if (!worn || !worn->hasAddAtt)
            return;
        // Equal strength does not count as better; the new piece must be strictly stronger.
        if (worn->eaObject->strength < item->eaObject->strength)
            showPackQuickTip(1, gridIndex);
        return;
    }
    case GameHelper::kItemKind: {
        XDataDictionary* row = config->findDictWithInt(config->itemArray, "a", itemId);
        if (!row || level < design::cellInt(row, "h"))
            return;
        const int kind = design::cellInt(row, "d");
        if (std::find(std::begin(kUsableItemKinds), std::end(kUsableItemKinds), kind) != std::end(kUsableItemKinds)) {
            showPackQuickTip(2, gridIndex);
        } else if (kind == 130) {
            showPackQuickTip(4, gridIndex);
        } else if (kind == 131) {
            const int owned = helper->getItemNum(itemId);
            XDataArray* skills = data->roleSkillArray;
            for (int i = 0; skills && i < skills->count(); ++i) {
                const RoleSkillObject* skill = recordlists::at<RoleSkillObject>(skills, i);
                if (!skill)
                    continue;
                const bool learnt = skill->skillLevel > 0 || skill->addLevel > 0;
                // The level requirement is read from the row of the effective level, bonus
                // included: id 5000 with skillLevel 3 and addLevel 2 reads row 5005. A skill not
                // learnt yet reads its base row 5000.
                const int next = learnt ? skill->id + skill->skillLevel + skill->addLevel : skill->id;
                const int need = design::cellInt(config->findDictWithInt(config->skillInfoArray, "a", next), "ar");
                // The book is taken from the row without the bonus levels, 5003 in the same
                // example, because addLevel is left out of the sum here.
                const int book =
                    design::cellInt(config->findDictWithInt(config->skillInfoArray, "a", skill->id + skill->skillLevel), "w");
                if (level >= need && book == itemId && owned > 0) {
                    showPackQuickTip(6, gridIndex);
                    // Leaving at the first matching skill keeps one book from opening several
                    // pop-ups.
                    return;
                }
            }
        }
        return;
    }
    default:
        return;
    }
}
