/*
 * Checks the two kinds of main screen button: their icons, light, number badge and progress ring,
 * and the removal of their content. The fixture registers named frames, and the tests compare
 * frame pointers from the atlas, so no pixels are examined. An icon id selects the frame
 * "funcbtn_<id>.png", with frame 0 standing in for an id that has none. Changing the icon to id 0
 * is different: it empties the node for good, and the calls after it must do nothing.
 */
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIBaseMenuNode.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainUIButtonNodeTest : public toolkit::ToolkitTest {
protected:
    MainUIButtonNodeTest() {
        // Each frame is 100 x 100, which is where the icon position (50, 50) in the second test
        // comes from. Ids 4321 and 9876 have no frame here on purpose, to reach the fallback.
        for (const char* name : {"funcbtn_0.png", "funcbtn_1100.png", "funcbtn_1200.png", "funcbtn_btn_bg.png",
                                 "funcbtn_btn_bg_s.png", "funcbtn_openFnuc_bg.png", "funcbtn_openFnuc_slider.png"})
            frame(name, 100, 100);
    }
    static engine::SpriteFrame* frameOf(const char* name) { return engine::FrameAtlas::shared().frameNamed(name); }
    // A null node or one that is not a sprite gives a null frame, so a missing image fails the
    // comparison with a registered frame instead of crashing.
    static engine::SpriteFrame* shown(engine::Node* image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite ? sprite->shownFrame() : nullptr;
    }
    // Counts children on the light's z order instead of asking lightNode(), which would not reveal
    // a second light added by a repeated call.
    static int lights(engine::Node* node) {
        int count = 0;
        for (engine::Node* child : node->children())
            count += child->zOrder() == MainUIBaseMenuNodeNew::kLightZ;
        return count;
    }
};

TEST_F(MainUIButtonNodeTest, IconsLightsAndBadges) {
    int pressed = 0;
    MainUIBaseMenuNodeNew* known =
        MainUIBaseMenuNodeNew::create(59, 1100, 1100, [&](engine::MenuItem* sender) { pressed = sender->tag(); });
    MainUIBaseMenuNodeNew* unknown = MainUIBaseMenuNodeNew::create(59, 4321, 4321);
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(known->getMenuItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->tag(), 1100);
    EXPECT_EQ(known->menu()->touchPriority(), 59);
    EXPECT_EQ(shown(item->normalImage()), frameOf("funcbtn_1100.png"));
    // The selected image is shifted by 2 and -3, so a pressed button visibly moves.
    EXPECT_EQ(item->selectedImage()->position(), engine::Point(2, -3));
    EXPECT_EQ(shown(dynamic_cast<engine::SpriteMenuItem*>(unknown->getMenuItem())->normalImage()),
              frameOf("funcbtn_0.png"));
    scene()->addChild(known);
    driver.step();
    // The tap needs the node in the scene and one frame run before it. The node's origin is
    // converted to world coordinates, so the tap lands on the button wherever the node stands.
    touch.tap(at(known->localToWorld({0, 0}).x, known->localToWorld({0, 0}).y));
    driver.step();
    EXPECT_EQ(pressed, 1100);

    known->openLightAnimation();
    known->openLightAnimation();
    EXPECT_EQ(lights(known), 1);
    EXPECT_FLOAT_EQ(known->lightNode()->scale(), 1.5f);
    known->closeLightAnimation();
    EXPECT_EQ(lights(known), 0);

    known->hideTagNumber(); // nothing before the first show
    EXPECT_EQ(known->badge(), nullptr);
    known->showTagNumber(3);
    engine::Sprite* badge = known->badge();
    known->showTagNumber(12);
    // The first show creates the badge and later ones reuse it. The same pointer proves that going
    // from 3 to 12 only changed the label.
    EXPECT_EQ(known->badge(), badge);
    EXPECT_EQ(known->badgeLabel()->string(), "12");
    EXPECT_EQ(known->badgeLabel()->position(), engine::Point(40, 30));
    // Hiding keeps the badge and its label as invisible nodes, so the pointer stays usable and the
    // next show makes the same badge visible again.
    known->hideTagNumber();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(known->badgeLabel()->isVisible());
    known->showTagNumber(5);
    EXPECT_TRUE(badge->isVisible());

    known->changeSpriteWithId(1200);
    EXPECT_EQ(shown(item->normalImage()), frameOf("funcbtn_1200.png"));
    known->changeSpriteWithId(9876);
    EXPECT_EQ(shown(item->normalImage()), frameOf("funcbtn_0.png"));
    // A negative id is treated like an unknown one and shows the fallback icon; only 0 removes the
    // content.
    known->changeSpriteWithId(-1);
    EXPECT_EQ(shown(item->normalImage()), frameOf("funcbtn_0.png"));

    // Icon 0 takes the whole content away; later calls find no menu.
    known->changeSpriteWithId(0);
    EXPECT_EQ(known->childCount(), 0u);
    EXPECT_EQ(known->getMenuItem(), nullptr);
    // None of these calls may bring content back, not even a change to the valid icon 1100. The
    // item and badge pointers taken earlier are no longer used, as the nodes they belonged to have
    // been removed.
    known->openLightAnimation();
    known->showTagNumber(4);
    known->changeSpriteWithId(1100);
    known->setEnabled(false);
    EXPECT_EQ(known->childCount(), 0u);
    EXPECT_FALSE(known->isVisible());
}

TEST_F(MainUIButtonNodeTest, OlderButtonStylesAndTheProgressRing) {
    struct Case {
        int style;
        const char* background;
        bool ring;
        float iconScale;
    };
    // Styles 0 and 1 have a background image, and style 1 adds the ring and shrinks the icon to
    // 0.6. Style 2 has no background, so its item is not a SpriteMenuItem and the cast below gives
    // null.
    for (const Case& c : {Case{0, "funcbtn_btn_bg.png", false, 1.f}, Case{1, "funcbtn_openFnuc_bg.png", true, 0.6f},
                          Case{2, nullptr, false, 1.f}}) {
        MainUIBaseMenuNode* node = MainUIBaseMenuNode::create(41, 1100, 1100, c.style);
        engine::MenuItem* item = node->getMenuItem();
        ASSERT_NE(item, nullptr);
        auto* images = dynamic_cast<engine::SpriteMenuItem*>(item);
        EXPECT_EQ(images != nullptr, c.background != nullptr) << c.style;
        if (images) {
            EXPECT_EQ(shown(images->normalImage()), frameOf(c.background)) << c.style;
        }
        engine::Node* icon = item->childByTag(MainUIBaseMenuNode::kIconTag);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->scale(), c.iconScale);
        // With a background the icon sits at the middle of the 100 x 100 frame; without one it
        // sits at the item's origin.
        EXPECT_EQ(icon->position(), c.style <= 1 ? engine::Point(50, 50) : engine::Point(0, 0));
        EXPECT_EQ(node->progressRing() != nullptr, c.ring);

        // Called for every style, since setting progress on a button without a ring has to be
        // harmless.
        node->setProgress(99.5f);
        if (c.ring) {
            EXPECT_FLOAT_EQ(node->progressRing()->percentage(), 99.5f);
        }
        node->setProgress(100.f); // a full ring shows empty
        if (c.ring) {
            EXPECT_FLOAT_EQ(node->progressRing()->percentage(), 0.f);
        }

        node->changeSpriteWithId(1200);
        // The icon is looked up by its tag again, so the check holds whether the change swaps the
        // frame or replaces the child.
        EXPECT_EQ(shown(item->childByTag(MainUIBaseMenuNode::kIconTag)), frameOf("funcbtn_1200.png"));
        node->openLightAnimation();
        node->openLightAnimation();
        EXPECT_NE(node->lightNode(), nullptr);
        // The label is added just before the content is removed, so the child count of 0 below
        // also shows that the label and the light went with it.
        node->addNextOpenLable();
        node->changeSpriteWithId(0);
        EXPECT_EQ(node->getMenuItem(), nullptr);
        // With the content gone, progress and badge calls must neither fail nor add a child.
        node->setProgress(50.f);
        node->showTagNumber(2);
        EXPECT_EQ(node->childCount(), 0u);
    }
}

} // namespace
