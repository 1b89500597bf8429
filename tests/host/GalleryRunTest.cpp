// The gallery over a registry of its own: windows that are clean, that leave a timer, an observer or
// themselves behind, that cannot be closed with their frame's back button, and that miss texts and
// pictures; each is opened, closed through the touch path and judged.
#include "host/GalleryRun.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "host/LayoutCheck.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "records/ChatObject.h"
#include "records/GlobalDataHelper.h"
#include "social/ChatLoudSpeakerNode.h"
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/ColorTextLine.h"
#include "ui/FullScreenLayer.h"
#include "ui/ScreenKit.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

// What the leaky windows hold on to beyond their close.
struct Holders {
    struct Observer : NetObserver {
        void updateViewForMessage(ResponseData*) override {}
    } observer;
    engine::Retained<engine::Node> timerTarget{engine::Node::create()};
    engine::Retained<engine::Node> kept;
};
Holders* holders = nullptr;

class CleanWindow : public engine::Layer {};

class TimerWindow : public engine::Layer {
public:
    void onEnter() override {
        engine::Layer::onEnter();
        engine::Director::shared().scheduler().schedule(
            holders->timerTarget.get(), "poll", [](float) {}, 1.f);
    }
};

class ObserverWindow : public engine::Layer {
public:
    void onEnter() override {
        engine::Layer::onEnter();
        MessageCenter::shared()->addNetObserver(&holders->observer, 2500007);
    }
};

class KeptWindow : public engine::Layer {
public:
    void onEnter() override {
        engine::Layer::onEnter();
        holders->kept.reset(this);
    }
};

// Swallows every touch before the frame's back button can take it.
class TrapWindow : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init())
            return false;
        setReceivesTouches(true);
        setTouchPriority(18);
        setSwallowsTouches(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override { return true; }
};

// Its frame's back button asks first (a yes and a no button, or only a button that leaves); the
// answer that leaves closes the frame.
template <bool OneButton> class AskingWindow : public engine::Layer {
public:
    void onEnter() override {
        engine::Layer::onEnter();
        if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
            frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
                auto leave = [](engine::Node*, engine::Node*) { SceneManager::sharedSceneManager()->closeFullScreenLayer(); };
                YesNoDialog* ask = OneButton ? YesNoDialog::createNoDialog("离开吗?", "离开", target, leave)
                                             : YesNoDialog::create("离开吗?", "确定", "取消", target, leave, nullptr);
                if (ask)
                    ask->show();
            });
    }
};

class MissingWindow : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init())
            return false;
        screenkit::label(this, texts::get("Gone_1"), {300.f, 300.f});
        screenkit::sprite(this, "nowhere.png", {100.f, 100.f});
        return true;
    }
};

// A text under a picture of its own window drawn above it.
class CoveredTextWindow : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init())
            return false;
        screenkit::label(this, "被盖住的字", {640.f, 480.f});
        screenkit::sprite(this, "cover_box.png", {640.f, 480.f}, 1);
        return true;
    }
};

// A loudspeaker line that keeps the texts queued on it.
class LoudSpeakerLine : public engine::Node, public ColorTextLine {
public:
    void addColorText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

template <class Window> void registerWindow(int id) {
    WindowRegistry::shared().registerWindow(id, [] { return screenkit::create<Window>(); });
}

class GalleryRunTest : public testsupport::ScreenTest {
protected:
    GalleryRunTest() {
        holders = &holders_;
        frames({"com_btn_back_n.png", "com_btn_back_s.png"}, 80, 80);
        WindowRegistry::shared().resetForTests();
        FullScreenLayer::registerPart();
    }
    ~GalleryRunTest() override {
        MessageCenter::shared()->removeNetObserverEverywhere(&holders_.observer);
        engine::Director::shared().scheduler().unscheduleAll(holders_.timerTarget.get());
        holders = nullptr;
    }

    // Runs the gallery to its end; the visits by function id.
    std::map<int, host::GalleryRun::Visit> run(bool strict, bool* ok) {
        host::GalleryRun::Options options;
        options.contentIsFault = strict;
        return run(options, ok);
    }
    std::map<int, host::GalleryRun::Visit> run(host::GalleryRun::Options options, bool* ok) {
        host::GalleryRun::Calls calls;
        calls.touch = [this](int phase, float x, float y) {
            if (phase == 0)
                touch.begin({x, y});
            else
                touch.end({x, y});
        };
        calls.writeFrame = [this](const std::string& path) {
            if (atShot)
                atShot(path);
            return true;
        };
        options.settleFrames = 3;
        options.closeFrames = 3;
        options.leftoverWaitFrames = 10;
        host::GalleryRun gallery(folder.path(), calls, options);
        int frame = 0;
        // Each frame as long as the host makes it.
        while (frame < 2000 && (driver.stepBy(gallery.frameSeconds(driver.frameInterval())), gallery.afterFrame(++frame))) {
        }
        EXPECT_LT(frame, 2000) << "the gallery did not end";
        *ok = gallery.finish();
        std::map<int, host::GalleryRun::Visit> visits;
        for (const host::GalleryRun::Visit& visit : gallery.visits())
            visits[visit.entry.id] = visit;
        EXPECT_EQ(gallery.visits().size(), WindowRegistry::shared().entries().size());
        return visits;
    }

    Holders holders_;
    testsupport::TempFolder folder;
    // Runs as each screenshot is written, with its path.
    std::function<void(const std::string&)> atShot;
};

TEST_F(GalleryRunTest, ClosesEachWindowAsAPlayerDoesAndNamesWhatItLeftBehind) {
    registerWindow<CleanWindow>(9001);
    registerWindow<TimerWindow>(9002);
    registerWindow<ObserverWindow>(9003);
    registerWindow<KeptWindow>(9004);
    registerWindow<TrapWindow>(9005);
    bool ok = true;
    std::map<int, host::GalleryRun::Visit> visits = run(false, &ok);
    EXPECT_FALSE(ok);

    for (const auto& [id, visit] : visits)
        EXPECT_TRUE(visit.visited) << id;
    const host::GalleryRun::Visit& clean = visits[9001];
    EXPECT_TRUE(clean.opened);
    EXPECT_EQ("CleanWindow", clean.name);
    EXPECT_EQ("back button", clean.closedBy);
    EXPECT_FALSE(clean.leftSomething());
    EXPECT_EQ(1, visits[9002].timersLeft);
    EXPECT_EQ(1, visits[9003].observersLeft);
    EXPECT_EQ(0, visits[9003].repliesLeft);
    EXPECT_EQ(1, visits[9004].keptAlive);
    EXPECT_FALSE(visits[9004].leftOnScreen);
    const host::GalleryRun::Visit& trap = visits[9005];
    EXPECT_TRUE(trap.leftOnScreen);
    EXPECT_NE(std::string::npos, trap.closedBy.find("3 taps")) << trap.closedBy;
    EXPECT_NE(std::string::npos, trap.closedBy.find("taken off")) << trap.closedBy;
    // Taken off, so that the next entry opens over the city alone.
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());

    // One row per entry, the screenshots named by id and class.
    std::ifstream table(folder.path() + "gallery.tsv");
    std::string line, text;
    int rows = -1;
    while (std::getline(table, line)) {
        ++rows;
        text += line + "\n";
    }
    EXPECT_EQ(int(visits.size()), rows);
    EXPECT_NE(std::string::npos, text.find("9001-CleanWindow.png")) << folder.path() << "\n" << text;
}

// A close that asks first is answered through the touch path as a player who means to leave: the
// yes button, or the one button a box has; the box goes with the window and nothing stays.
TEST_F(GalleryRunTest, AQuestionOnClosingIsAnsweredToLeave) {
    registerWindow<AskingWindow<false>>(9011);
    registerWindow<AskingWindow<true>>(9012);
    bool ok = false;
    std::map<int, host::GalleryRun::Visit> visits = run(false, &ok);
    EXPECT_TRUE(ok);
    for (const auto& [id, answered] : {std::pair<int, const char*>{9011, "back button, its question answered yes"},
                                       {9012, "back button, its question answered with its one button"}}) {
        const host::GalleryRun::Visit& visit = visits[id];
        EXPECT_TRUE(visit.opened) << id;
        EXPECT_EQ(0u, visit.closedBy.find(answered)) << visit.closedBy;
        EXPECT_FALSE(visit.leftSomething()) << id << ": " << visit.nodesLeft << " nodes";
    }
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));
}

TEST_F(GalleryRunTest, MissingTextsAndPicturesAreListedAndFailOnlyWhenStrict) {
    registerWindow<MissingWindow>(9010);
    for (bool strict : {false, true}) {
        bool ok = false;
        const host::GalleryRun::Visit visit = run(strict, &ok)[9010];
        EXPECT_EQ(!strict, ok);
        EXPECT_FALSE(visit.leftSomething());
        EXPECT_TRUE(visit.missingContent());
        EXPECT_EQ(std::vector<std::string>{"Gone_1"}, visit.rawKeys);
        EXPECT_NE(visit.missingFrames.end(),
                  std::find(visit.missingFrames.begin(), visit.missingFrames.end(), "nowhere.png"));
        // The text table reports a key once: the first visit saw its line.
        if (!strict) {
            EXPECT_EQ(std::vector<std::string>{"Gone_1"}, visit.missingTexts);
        }
    }
}

// The layout check at each screenshot: its count per rule in gallery.tsv, its rows in layout.tsv;
// a finding fails the gallery only when the switch names its rule and the exception list does not
// name the finding.
TEST_F(GalleryRunTest, LayoutFindingsAreTabledAndFailOnlyWhenStrictAndNotListed) {
    frames({"cover_box.png"}, 80, 60);
    registerWindow<CoveredTextWindow>(9020);
    const std::string exceptions = folder.path() + "layout-exceptions.tsv";
    std::ofstream(exceptions) << "entry\trule\tmatch\treason\n9020\th\tCoveredTextWindow\tthe box is the text's lid\n";
    struct {
        const char* strict;
        std::string list;
        bool ok;
        const char* listedAs;
    } const table[] = {
        {"none", "", true, ""},
        {"all", "", false, ""},
        {"a-h", "", false, ""},
        // The rule of the finding is not among the strict ones.
        {"a-g,i-r", "", true, ""},
        {"all", exceptions, true, "the box is the text's lid"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string("strict ") + row.strict + ", list " + row.list);
        host::GalleryRun::Options options;
        std::string error;
        ASSERT_TRUE(host::LayoutCheck::readRules(row.strict, options.strictRules, error)) << error;
        options.layoutExceptions = row.list;
        bool ok = !row.ok;
        const host::GalleryRun::Visit visit = run(options, &ok)[9020];
        EXPECT_EQ(row.ok, ok);
        ASSERT_EQ(1u, visit.layout.size());
        EXPECT_EQ(1, visit.layoutCount(host::LayoutCheck::kTextCovered));
        EXPECT_EQ(row.listedAs, visit.layout[0].listedAs);

        std::ifstream table(folder.path() + "gallery.tsv");
        std::string header, line;
        std::getline(table, header);
        std::getline(table, line);
        EXPECT_NE(std::string::npos, header.find("\th_text_covered\ti_text_hidden")) << header;
        EXPECT_EQ(header.size() - std::string("\tr_date_1970").size(), header.rfind("\tr_date_1970")) << header;
        // The last columns count the findings of rules a to r.
        const std::string counts = "\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
        EXPECT_EQ(line.size() - counts.size(), line.rfind(counts)) << line;
        std::ifstream rows(folder.path() + "layout.tsv");
        std::getline(rows, header);
        std::getline(rows, line);
        EXPECT_EQ(0u, line.find("9020-CoveredTextWindow\th\ttext_covered\tengine::SystemFontLabel\t\t")) << line;
        EXPECT_NE(std::string::npos, line.find("CoveredTextWindow/engine::SystemFontLabel\t")) << line;
        EXPECT_EQ(line.size() - std::string(row.listedAs).size(), line.rfind(row.listedAs)) << line;
    }
    // A list that does not read fails the gallery whatever the switch.
    std::ofstream(exceptions) << "9020\tz\t*\tno such rule\n";
    host::GalleryRun::Options options;
    options.layoutExceptions = exceptions;
    bool ok = true;
    run(options, &ok);
    EXPECT_FALSE(ok);
}

// The loudspeaker line the login brings stands above every window for its ten seconds: the city's
// shot shows it, and the first entry opens only once it has ended.
TEST_F(GalleryRunTest, TheFirstEntryOpensOnceTheLoginsLoudspeakerLineHasEnded) {
    registerWindow<CleanWindow>(9001);
    ChatLoudSpeakerNode* line = ChatLoudSpeakerNode::create();
    ASSERT_NE(nullptr, line);
    scene()->addChild(line, 100);
    line->addColorText("</cyel路过的侠客> : 收购强化石");
    std::map<std::string, bool> lineAtShot;
    atShot = [&](const std::string& path) {
        lineAtShot[path.substr(path.rfind('/') + 1)] = testsupport::firstNodeOfType<ChatLoudSpeakerNode>(scene()) != nullptr;
    };
    bool ok = false;
    const host::GalleryRun::Visit visit = run(false, &ok)[9001];
    EXPECT_TRUE(ok);
    EXPECT_TRUE(visit.opened);
    EXPECT_TRUE(lineAtShot["city.png"]);
    EXPECT_EQ(1u, lineAtShot.count("9001-CleanWindow.png"));
    for (const auto& [shot, shown] : lineAtShot)
        EXPECT_TRUE(shot == "city.png" || !shown) << shot;
}

// The parts the city already shows one of are shown in place of the city's own, which is hidden
// while the part is and shown again after its close: the frames' chat preview and the main
// interface. The loudspeaker line is made by the overlay host with the newest loudspeaker message
// of the chat, and the reward-claim list opens in the plain full-screen frame, as the tip row opens it.
TEST_F(GalleryRunTest, PartsOfTheCityStandInForItsOwnAndOpenAsTheGameOpensThem) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Retained<MainUILayer> hud(MainUILayer::create());
    ASSERT_NE(nullptr, hud.get());
    scenes->addGameSceneLayer(hud.get(), MainUILayer::kLayerTag);
    scenes->setMainUILayer(hud.get());
    driver.step();
    ASSERT_NE(nullptr, hud->getMainUIChatNode());
    ChatObject* said = new ChatObject();
    said->name = "路过的侠客";
    said->chatData = "收购强化石<5>";
    GlobalDataHelper::sharedGlobalDataHelper()->chatInfoLoudspeakerArray->addObject(said);
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(FullScreenLayer::kChatPreviewPart, [](engine::Node*, int) { return engine::Node::create(); });
    registry.registerPart("MainUILayer", [](engine::Node*, int) { return engine::Node::create(); });
    registry.registerPart(WindowRegistry::kChatLoudSpeaker, [](engine::Node*, int) -> engine::Node* {
        return screenkit::create<LoudSpeakerLine>();
    });
    registry.registerPart("LingjiangLayer", [](engine::Node*, int) { return engine::Layer::create(); });
    std::map<std::string, std::vector<bool>> shownAtShot;
    std::vector<std::string> loudSpeaker;
    bool claimsInFrame = false;
    atShot = [&](const std::string& path) {
        shownAtShot[path].assign({hud->getMainUIChatNode()->isVisible(), hud->isVisible()});
        if (path.find("ChatLoudSpeakerNode") != std::string::npos)
            if (LoudSpeakerLine* line = testsupport::firstNodeOfType<LoudSpeakerLine>(scene()))
                loudSpeaker = line->texts;
        if (path.find("LingjiangLayer") != std::string::npos)
            claimsInFrame = scenes->getFullScreenLayer() != nullptr;
    };
    bool ok = false;
    run(false, &ok);
    EXPECT_TRUE(ok);
    const std::string shots = folder.path();
    EXPECT_EQ((std::vector<bool>{false, true}), shownAtShot[shots + "part-MainUIChatNode.png"]);
    EXPECT_EQ((std::vector<bool>{true, false}), shownAtShot[shots + "part-MainUILayer.png"]);
    EXPECT_EQ((std::vector<bool>{true, true}), shownAtShot[shots + "part-LingjiangLayer.png"]);
    EXPECT_TRUE(hud->getMainUIChatNode()->isVisible());
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ((std::vector<std::string>{"</cyel路过的侠客> : " + RichTextHelper::escapeText("收购强化石<5>")}),
              loudSpeaker);
    EXPECT_TRUE(claimsInFrame);
    scenes->setMainUILayer(nullptr);
}

} // namespace
