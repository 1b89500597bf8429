/*
 * Plays frame animations on a sprite and checks after each step which frame it shows. The fixture
 * cuts a small picture into four frames and starts the sprite on a fifth, smaller one, so that a
 * restored original can be told from the animation's own frames. Time moves by 0.125 s a step,
 * which lets the expected sequences be counted out by hand. The last tests cover building
 * animations from engine arrays and the shared library that keeps them by name.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
namespace pf = picturefiles;

class AnimateTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver{0.125f};
    testsupport::TempFolder folder;
    Retained<Node> root{Node::create()};
    std::vector<Retained<SpriteFrame>> frames;
    Retained<SpriteFrame> original;
    Sprite* sprite = nullptr;

    void SetUp() override {
        // The library is shared by the whole process, so it is emptied before and after each test
        // to keep textures from leaking into the next one.
        TextureLibrary::shared().resetForTests();
        Texture* texture = TextureLibrary::shared().loadTexture(folder.write("walk.png", pf::png(64, 16)));
        ASSERT_NE(texture, nullptr);
        // Four squares side by side, at x = 0, 16, 32 and 48, fill the 64 by 16 picture.
        for (int i = 0; i < 4; ++i)
            frames.emplace_back(SpriteFrame::create(texture, Rect(float(16 * i), 0, 16, 16)));
        original.reset(SpriteFrame::create(texture, Rect(0, 0, 8, 8)));
        root->onEnter();
        sprite = Sprite::createFromFrame(original.get());
        root->addChild(sprite);
    }
    void TearDown() override {
        root->onExit();
        root->removeAllChildren();
        TextureLibrary::shared().resetForTests();
    }

    // Takes the first `count` frames, so `count` may be at most 4. The result is not held by the
    // caller: use it in the same frame or keep it in a Retained.
    Animation* animationOf(std::size_t count, float delay, unsigned loops = 1) {
        std::vector<SpriteFrame*> list;
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(frames[i].get());
        return Animation::createFromFrames(list, delay, loops);
    }

    // The index of the frame the sprite shows; -1 for the original one.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->shownFrame() == frames[i].get())
                return int(i);
        // -2 stands for a frame that is neither one of the four nor the original, which no test
        // expects.
        return sprite->shownFrame() == original.get() ? -1 : -2;
    }

    // Steps first and looks afterwards, so entry i is what the sprite shows after (i + 1) * 0.125
    // s.
    std::vector<int> shownPerFrame(int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            driver.step();
            seen.push_back(shown());
        }
        return seen;
    }
};

TEST_F(AnimateTest, ShowsEachFrameWhenItsTimeComesAndRestoresTheOriginalWhenAsked) {
    for (bool restores : {false, true}) {
        SCOPED_TRACE(restores);
        Animation* animation = animationOf(4, 0.25f);
        animation->setRestoresOriginalFrame(restores);
        EXPECT_FLOAT_EQ(animation->duration(), 1.f);
        sprite->runAction(AnimateAction::create(animation));
        // A frame is shown from the very moment its time begins: at 0.25 s the second one is
        // already up. At 1 s, the eighth step, the animation ends on its last frame or goes back
        // to the original.
        EXPECT_EQ(shownPerFrame(8), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, restores ? -1 : 3}));
        EXPECT_EQ(sprite->runningActionCount(), 0u);
        // The sprite takes its size from the shown frame, 16 by 16 for the animation and 8 by 8
        // for the original.
        EXPECT_EQ(sprite->contentSize(), restores ? Size(8, 8) : Size(16, 16));
        // Puts the original back by hand, because the round without restoring leaves the sprite on
        // the last frame.
        sprite->showFrame(original.get());
    }
}

TEST_F(AnimateTest, LoopsStartOverAtTheFirstFrame) {
    sprite->runAction(AnimateAction::create(animationOf(2, 0.125f, 2)));
    // Two frames of 0.125 s played twice last 0.5 s. The second round starts at 0.25 s with frame
    // 0, and the end at 0.5 s stays on frame 1 and does not wrap.
    EXPECT_EQ(shownPerFrame(4), (std::vector<int>{1, 0, 1, 1}));

    sprite->runAction(LoopAction::create(AnimateAction::create(animationOf(3, 0.125f))));
    // Here the end of a round is also the start of the next, so at 0.375 s frame 0 is shown and
    // not the last frame.
    EXPECT_EQ(shownPerFrame(7), (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
}

TEST_F(AnimateTest, ALongFrameEndsOnTheLastFrameOrTheRestoredOne) {
    sprite->runAction(AnimateAction::create(animationOf(4, 0.1f)));
    driver.stepBy(5.f);
    EXPECT_EQ(shown(), 3);

    Animation* restoring = animationOf(4, 0.1f);
    restoring->setRestoresOriginalFrame(true);
    sprite->showFrame(original.get());
    sprite->runAction(
        SequenceAction::create({AnimateAction::create(restoring), AnimateAction::create(animationOf(2, 1))}));
    // The first animation uses 0.4 s, and the 0.1 s left over puts the second on its first frame.
    // A restore that came later would show -1.
    driver.stepBy(0.5f);
    EXPECT_EQ(shown(), 0) << "the restore came before the next animation started";
}

TEST_F(AnimateTest, StoppingEarlyRestoresAndDestroyingTheSpriteMidwayIsSafe) {
    // Held here because it is used again after several steps.
    Retained<Animation> animation(animationOf(4, 0.25f));
    animation->setRestoresOriginalFrame(true);
    sprite->runAction(AnimateAction::create(animation.get()));
    driver.steps(3);
    EXPECT_EQ(shown(), 1);
    sprite->stopAllActions();
    EXPECT_EQ(shown(), -1);

    sprite->runAction(AnimateAction::create(animation.get()));
    driver.steps(2);
    WeakNodeRef weak(sprite);
    // The action must not keep its sprite alive: the parent's reference was the last one. `sprite`
    // dangles from here on.
    root->removeChild(sprite, false); // leaves the action paused on a node that now goes away
    EXPECT_FALSE(weak);
    driver.steps(4);
}

TEST_F(AnimateTest, AnAnimationWithoutFramesShowsNothingAndOtherTargetsAreLeftAlone) {
    // A null entry is dropped, which leaves an animation without frames; it ends within one step
    // and does not touch the sprite.
    Animation* empty = Animation::createFromFrames(std::vector<SpriteFrame*>{nullptr}, 0.1f);
    EXPECT_EQ(empty->frameCount(), 0u);
    sprite->runAction(AnimateAction::create(empty));
    driver.step();
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    Node* plain = Node::create();
    root->addChild(plain);
    testsupport::LogCapture log;
    plain->runAction(AnimateAction::create(animationOf(2, 0.1f)));
    driver.steps(3);
    EXPECT_TRUE(log.contains("not a sprite"));
    EXPECT_EQ(AnimateAction::create(nullptr), nullptr);
}

TEST_F(AnimateTest, AnimationsFromEngineArraysKeepOnlyFrames) {
    ObjectArray* list = ObjectArray::create();
    list->add(frames[2].get());
    list->add(StringValue::create("not a frame"));
    list->add(frames[0].get());
    Animation* animation = Animation::createFromFrames(list, 0.2f, 3);
    // The string is skipped and the order of the others is kept, so frame 2 comes first.
    ASSERT_EQ(animation->frameCount(), 2u);
    EXPECT_EQ(animation->frames()[0].frame.get(), frames[2].get());
    // The duration includes the loops: 2 frames * 0.2 s * 3 = 1.2 s.
    EXPECT_FLOAT_EQ(animation->duration(), 1.2f);
}

TEST_F(AnimateTest, TheAnimationCacheKeepsAnimationsByName) {
    AnimationLibrary& cache = AnimationLibrary::shared();
    cache.resetForTests();
    Animation* walk = animationOf(2, 0.1f);
    cache.addAnimation(walk, "walk");
    driver.step();
    EXPECT_EQ(cache.animationNamed("walk"), walk) << "held by the cache after the release pool drained";
    Animation* run = animationOf(3, 0.1f);
    cache.addAnimation(run, "walk");
    EXPECT_EQ(cache.animationNamed("walk"), run);
    {
        testsupport::LogCapture log;
        // A null animation must leave the entry under that name as it is, neither replacing nor
        // removing it.
        cache.addAnimation(nullptr, "walk");
    }
    EXPECT_EQ(cache.animationNamed("walk"), run);
    cache.removeAnimation("walk");
    EXPECT_EQ(cache.animationNamed("walk"), nullptr);
    // Zero after one removal also shows that the second add replaced the entry and did not put
    // another beside it.
    EXPECT_EQ(cache.animationCount(), 0u);
}

} // namespace
