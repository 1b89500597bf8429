/*
 * Drives a countdown label through simulated seconds and checks its text, its colour and the
 * single notice it gives on reaching a chosen value. The fixture supplies the word patterns, a
 * helper puts a countdown into the scene, and the driver moves time on. Because creation already
 * takes one step, the expected values are one less than the seconds passed in, or one more when
 * counting up.
 */
#include "ui/CountDownTTF.h"
#include "data/LocalizeUtil.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/ui/ScriptEventRecorder.h"
#include "tests/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kDay = 86400;
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kRed(255, 0, 0);

class Listener : public engine::Node {
public:
    static Listener* create() { return engine::createAutoreleased<Listener>(); }
    // Stores the counter as it stands during the call, so a test sees both how often the callback
    // ran and at what value.
    void onFire(CountDownTTF* sender) { fired.push_back(sender->counter()); }
    std::vector<int> fired;
};

class CountDownTTFTest : public widgettest::WidgetTest {
protected:
    // The two patterns differ in their arguments: the first takes days, hours and minutes, the
    // second a day count alone. They are in place before a test creates its first countdown.
    CountDownTTFTest() {
        LocalizeUtil::resetForTests();
        assets.write("content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "  <key>CountDownTTF_1</key>\n  <string>%d天%d时%d分</string>\n"
                                         "  <key>CountDownTTF_2</key>\n  <string>%d天</string>\n"
                                         "</dict>\n</plist>\n");
    }
    // Time reaches a countdown through the scene, so tests that advance the clock use this helper.
    // The mode table reads its labels straight after creation and needs no parent.
    CountDownTTF* add(int seconds, int mode, const char* prefix = nullptr, int countUp = 0) {
        CountDownTTF* countdown = CountDownTTF::create(seconds, mode, prefix, countUp);
        scene()->addChild(countdown);
        return countdown;
    }
    static std::string shown(CountDownTTF* countdown) { return countdown->label()->string(); }
};

TEST_F(CountDownTTFTest, ShowsEachModeFromTheFirstStep) {
    struct Case {
        const char* name;
        int seconds; // creation takes the first step: one second less is shown
        int mode;
        const char* text;
        engine::Color3 colour;
    };
    // Traced: 3725 becomes 3724, which is 1 h, 2 min and 4 s. The clock has no day part, so a day
    // and an hour show as 25 hours. Mode 2 rounds any remainder up to a further day, even 10 s,
    // while exactly 86400 stays at one day; below a day it falls back to the words of mode 0.
    // Words are green from a day up and red below.
    const Case cases[] = {
        {"clock with hours", 3725, 1, "01:02:04", {255, 255, 255}},
        {"clock past a day", kDay + 3600 + 60 + 1, 1, "25:01:00", {255, 255, 255}},
        {"clock under an hour", 62, 1, "01:01", {255, 255, 255}},
        {"words from a day", 2 * kDay + 1, 0, "2天0时0分", kGreen},
        {"words under a day", 3700 + 1, 0, "0天1时1分", kRed},
        {"days, hours left over", kDay + 5 * 3600 + 10 + 1, 2, "2天", kGreen},
        {"days, a minute left over", kDay + 60 + 1, 2, "2天", kGreen},
        {"days, seconds left over", kDay + 10 + 1, 2, "2天", kGreen},
        {"exactly a day", kDay + 1, 2, "1天", kGreen},
        {"mode 2 under a day", 3700 + 1, 2, "0天1时1分", kRed},
        {"an unknown mode", 100, 7, "00:00", {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountDownTTF* countdown = CountDownTTF::create(c.seconds, c.mode, nullptr, 0);
        EXPECT_EQ(c.text, shown(countdown));
        EXPECT_EQ(c.colour, countdown->label()->color());
    }
    CountDownTTF* prefixed = CountDownTTF::create(3725, 1, "剩余 ", 0);
    EXPECT_EQ("剩余 01:02:04", shown(prefixed));
}

TEST_F(CountDownTTFTest, StepsOncePerSecondAndShowsZeroAtTheEnd) {
    CountDownTTF* countdown = add(3725, 1);
    EXPECT_EQ("01:02:04", shown(countdown));
    driver.advance(1.f);
    EXPECT_EQ("01:02:03", shown(countdown));
    // Stopped, it keeps its value.
    countdown->stopCD();
    // Time that passes while stopped is not caught up later: after the restart, one second takes
    // 01:02:03 to 01:02:02.
    driver.advance(2.f);
    EXPECT_EQ("01:02:03", shown(countdown));
    countdown->startCD();
    driver.advance(1.f);
    EXPECT_EQ("01:02:02", shown(countdown));

    Listener* listener = Listener::create();
    scene()->addChild(listener);
    widgettest::ScriptEventRecorder scripts;
    CountDownTTF* ending = add(2, 1, "剩余 ");
    ending->setCDSelector(listener, CountDownTTF::callback(&Listener::onFire), 0);
    const int handler = scripts.handler();
    ending->registerScriptHandler(handler);
    EXPECT_EQ("剩余 00:01", shown(ending));
    driver.advance(1.f);
    // At zero the prefix is dropped as well, so the text is the bare clock.
    EXPECT_EQ("00:00", shown(ending));
    EXPECT_EQ(std::vector<int>{0}, listener->fired);
    EXPECT_EQ(1, scripts.count());
    // The script handler is released once it has fired; the three further seconds below bring no
    // second call to it or to the listener.
    EXPECT_FALSE(scripts.isHeld(handler));
    driver.advance(3.f);
    EXPECT_EQ("00:00", shown(ending));
    EXPECT_EQ(std::vector<int>{0}, listener->fired);
    EXPECT_EQ(1, scripts.count());
}

TEST_F(CountDownTTFTest, FiresOnceAtItsValueAlsoCountingUp) {
    struct Case {
        const char* name;
        int seconds;
        int countUp;
        int fireValue;
        int firesAfterSeconds;
    };
    // Creation moves 3 up to 4, so 5 comes after one second; it moves 8 down to 7, so 5 comes
    // after two. A countdown created at 0 reports on its first tick, not during creation. Counting
    // up from 0 stays at 0 and never meets 5, which the -1 stands for.
    const Case cases[] = {
        {"counting up past 5", 3, 1, 5, 1},
        {"counting down past 5", 8, 0, 5, 2},
        {"created at 0", 0, 0, 0, 1},
        {"counting up from 0 never moves", 0, 1, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener* listener = Listener::create();
        scene()->addChild(listener);
        CountDownTTF* countdown = add(c.seconds, 1, nullptr, c.countUp);
        countdown->setCDSelector(listener, CountDownTTF::callback(&Listener::onFire), c.fireValue);
        // Six seconds run well past each firing, so a repeated call would show as a size of 2.
        for (int second = 1; second <= 6; ++second) {
            driver.advance(1.f);
            const bool fired = c.firesAfterSeconds > 0 && second >= c.firesAfterSeconds;
            EXPECT_EQ(fired ? 1u : 0u, listener->fired.size()) << "after " << second << " s";
        }
        if (c.firesAfterSeconds > 0) {
            EXPECT_EQ(c.fireValue, listener->fired.front());
        }
        countdown->removeFromParent();
    }

    // A target that is gone is not called.
    Listener* gone = Listener::create();
    // This listener is not added to the scene, so no parent keeps it alive once the reference is
    // reset. The countdown must still reach 00:00 with its target gone.
    engine::Retained<Listener> keep(gone);
    CountDownTTF* countdown = add(2, 1);
    countdown->setCDSelector(gone, CountDownTTF::callback(&Listener::onFire), 0);
    keep.reset();
    driver.advance(2.f);
    EXPECT_EQ("00:00", shown(countdown));
}

} // namespace
