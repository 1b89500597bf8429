// The paging bar of the list pages: its previous and next buttons, enabled as the page asks, the page
// counter over its background, one bar per page however often it is rebuilt, and taps that reach the
// page only through an enabled button.
#include "ui/PagingBar.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first test reads the expected counter position and background scale back from this layout,
// so the numbers can change without touching its assertions. The coordinates are relative to the
// page, because the bar is a child of it.
const pagingbar::Layout kLayout{"Paging_previous", "Paging_next", {-300.f, -200.f},
                                {300.f, -200.f},   {0.f, -200.f}, 2.f};

class PagingBarTest : public testsupport::ScreenTest {
protected:
    // The button texts and the background frame are registered here because show() builds the bar
    // later. The two button texts are also what the first test searches for.
    PagingBarTest() {
        texts({{"Paging_previous", "上一页"}, {"Paging_next", "下一页"}});
        frames({"com_count_bg.png"});
        page_ = engine::Layer::create();
        page_->setPosition(screenkit::visibleCentre());
        scene()->addChild(page_.get(), 5);
    }

    // The bar as a list page builds it for page `shown` of `pages`.
    void show(int shown, int pages) {
        // Previous needs a page before the shown one and next needs a page after it: 2 of 3
        // enables both, 1 of 3 only next, 1 of 1 neither.
        pagingbar::add(page_.get(), kLayout, shown > 1, shown < pages,
                       std::to_string(shown) + "/" + std::to_string(pages),
                       [this](engine::MenuItem* sender) { tapped.push_back(sender ? sender->tag() : -1); });
        driver.step();
    }
    // Looked up anew on each call, since show() may replace the bar. A pointer kept across two
    // calls of show() could be stale.
    engine::Node* bar() const { return page_->childByTag(pagingbar::kTag); }
    // Gives null both when the tag is absent and when the node under it is no menu item.
    engine::MenuItem* button(int tag) const { return dynamic_cast<engine::MenuItem*>(byTag(tag, bar())); }

    // Holds the page for the whole test, independently of the scene that also parents it.
    engine::Retained<engine::Layer> page_;
    // Tags of the senders in tap order. They pile up over several calls of show() until a test
    // clears them.
    std::vector<int> tapped;
};

TEST_F(PagingBarTest, ButtonsAndCounterFollowThePageAtTheFirstAMiddleAndTheLastPage) {
    struct Case {
        int page;
        const char* counter;
        bool previous;
        bool next;
    };
    // The cases run on one page without a reset, so the second and third also check that a rebuild
    // leaves nothing behind.
    const Case cases[] = {{1, "1/3", false, true}, {2, "2/3", true, true}, {3, "3/3", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        show(c.page, 3);
        // Rebuilt in place: one bar on the page, above the list.
        ASSERT_NE(nullptr, bar());
        EXPECT_EQ(1u, testsupport::childrenWithTag(page_.get(), pagingbar::kTag).size());
        // Counts children of whatever tag, so a leftover that lost its tag would show too.
        EXPECT_EQ(1u, page_->children().size());
        EXPECT_EQ(pagingbar::kZ, bar()->zOrder());

        ASSERT_NE(nullptr, button(pagingbar::kPreviousTag));
        ASSERT_NE(nullptr, button(pagingbar::kNextTag));
        // The lookup by tag and the one by text must meet in the same node, which catches swapped
        // labels or swapped tags.
        EXPECT_EQ(button(pagingbar::kPreviousTag), buttonWithText("上一页", bar()));
        EXPECT_EQ(button(pagingbar::kNextTag), buttonWithText("下一页", bar()));
        EXPECT_EQ(c.previous, button(pagingbar::kPreviousTag)->isEnabled());
        EXPECT_EQ(c.next, button(pagingbar::kNextTag)->isEnabled());

        auto* counter = dynamic_cast<engine::SystemFontLabel*>(byTag(pagingbar::kCounterTag, bar()));
        ASSERT_NE(nullptr, counter);
        EXPECT_EQ(c.counter, counter->string());
        EXPECT_EQ(kLayout.counterAt, counter->position());
        // Walks the whole page and not just the bar, so a counter that an earlier case left
        // elsewhere is counted.
        int counters = 0;
        page_->walk([&](engine::Node* node) { counters += node->tag() == pagingbar::kCounterTag ? 1 : 0; });
        EXPECT_EQ(1, counters) << "the previous page's counter is gone";
    }
    // The counter's background is the bar's own picture, stretched as the layout asks.
    engine::Sprite* back = nullptr;
    // A label can pass the cast to Sprite as well, so labels are excluded and the background
    // remains.
    for (engine::Node* child : bar()->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && !dynamic_cast<engine::SystemFontLabel*>(child))
            back = sprite;
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(kLayout.counterAt, back->position());
    EXPECT_FLOAT_EQ(kLayout.counterBackScale, back->scaleX());
}

TEST_F(PagingBarTest, OnlyAnEnabledButtonReachesThePage) {
    show(1, 3);
    tap(button(pagingbar::kPreviousTag));
    EXPECT_TRUE(tapped.empty()) << "previous is disabled on the first page";
    tap(button(pagingbar::kNextTag));
    // Comparing the whole list also proves that one tap makes one call.
    EXPECT_EQ(std::vector<int>{pagingbar::kNextTag}, tapped);

    show(3, 3);
    // Drops the next tag recorded on the first page, so that the empty check below speaks of the
    // last page.
    tapped.clear();
    tap(button(pagingbar::kNextTag));
    EXPECT_TRUE(tapped.empty()) << "next is disabled on the last page";
    tap(button(pagingbar::kPreviousTag));
    EXPECT_EQ(std::vector<int>{pagingbar::kPreviousTag}, tapped);
}

TEST_F(PagingBarTest, ASinglePageDisablesBothAndANullPageIsNothing) {
    show(1, 1);
    EXPECT_FALSE(button(pagingbar::kPreviousTag)->isEnabled());
    EXPECT_FALSE(button(pagingbar::kNextTag)->isEnabled());
    EXPECT_NE(nullptr, byText("1/1", bar()));
    // Nothing is asserted here: the check is that the call returns when there is no page to build
    // on.
    pagingbar::add(nullptr, kLayout, true, true, "1/1", [](engine::MenuItem*) {});
}

} // namespace
