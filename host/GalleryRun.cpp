/*
 * Works through the window registry's entries one at a time over the running city: opens the
 * entry, writes its picture, closes it and measures what remains. `afterFrame` is the engine of
 * it, a state machine called after each drawn frame; it waits by frame numbers and moves from the
 * city's own picture through opening, settling, closing and measuring to the next entry. Opened
 * nodes are held by weak references, since closing may free them. A replaced log sink collects
 * what the client reports meanwhile, and each entry's `Visit` gathers the results that
 * `writeTable` and `finish` turn into tables and a verdict.
 */
#include "host/GalleryRun.h"
#include "host/MissingContent.h"

#include "character/PersonLayer.h"
#include "competition/TTFFightLayer.h"
#include "data/XDataArray.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "main/MainUITLHeadNode.h"
#include "main/MainWindows.h"
#include "net/MessageCenter.h"
#include "net/Replies.h"
#include "records/BagObject.h"
#include "records/ChatObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/SceneRoleObject.h"
#include "social/ChatLoudSpeakerNode.h"
#include "shop/MarketSellLayer.h"
#include "ui/BagGridPanel.h"
#include "ui/BaseTipLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/FunctionLayer.h"
#include "data/RichTextHelper.h"
#include "ui/SceneManager.h"
#include "ui/SubFullScreenLayer.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"
#include "ui/XBanner.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>

namespace host {

namespace {

using Kind = WindowRegistry::Entry::Kind;

// The log sink the gallery replaced, written through so the log stays whole.
engine::LogSink previousSink;

// The z order of the parts the gallery puts over the city: above the main interface.
constexpr int kPartZ = 900;
// Share of the pixels that must differ for a screenshot to count as showing something.
constexpr double kDifferingShare = 0.005;
// The back taps a close tries before the gallery takes the screen off itself.
constexpr int kMostBackTaps = 3;

std::string typeName(const engine::Node* node) { return LayoutCheck::className(node); }

// The first layer below the nodes that is the game's own and not a frame around a screen: the screen.
engine::Node* screenOf(const std::vector<engine::Node*>& nodes) {
    // Frames are passed over but their children are still searched: a `TabLayer` inside a
    // `FullScreenLayer` leads on to the page within. Names are compared exactly, so a class
    // derived from a frame counts as a screen.
    static const char* const kFrames[] = {"FullScreenLayer", "SubFullScreenLayer", "FuncFullScreenLayer",
                                          "TabLayer",        "LeftTabLayer",       "MoneyView",
                                          "FunctionLayer",   "BaseTipLayer",       "XTipView"};
    // The first layer of the game's own classes (a screen); none when only frames opened.
    for (engine::Node* root : nodes) {
        std::vector<engine::Node*> queue{root};
        // The queue grows while it is read, which makes the search breadth-first: the layer
        // nearest to the root wins, and an earlier root is searched fully before the next.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::string name = typeName(queue[i]);
            const bool frame = name.rfind("engine::", 0) == 0 ||
                               std::find(std::begin(kFrames), std::end(kFrames), name) != std::end(kFrames);
            if (!frame && dynamic_cast<engine::Layer*>(queue[i]))
                return queue[i];
            for (engine::Node* child : queue[i]->children())
                queue.push_back(child);
        }
    }
    return nullptr;
}

// Climbs from the node to the root, so a node that lives on after its removal gives false. The
// climb stops before null, so without a running scene the answer is false too.
bool inRunningScene(engine::Node* node) {
    engine::Node* scene = engine::Director::shared().runningScene();
    for (engine::Node* up = node; up; up = up->parent())
        if (up == scene)
            return true;
    return false;
}

// The back button of a frame the game puts a window in, or null.
engine::MenuItem* backButtonOf(engine::Node* node) {
    // A `FunctionLayer` hands out its back menu, whose first child is the button. The other frames
    // are looked up by two tags, first the menu among the frame's children and then the item in
    // the menu. A missing piece at any stage gives null, and `close` then looks for another way.
    engine::Node* menu = nullptr;
    int itemTag = 0;
    if (auto* frame = dynamic_cast<FunctionLayer*>(node)) {
        if (engine::Menu* back = frame->backMenu())
            return back->childCount() ? dynamic_cast<engine::MenuItem*>(back->children().front()) : nullptr;
    } else if (dynamic_cast<FullScreenLayer*>(node)) {
        menu = node->childByTag(FullScreenLayer::kBackMenuTag);
        itemTag = FullScreenLayer::kBackItemTag;
    } else if (dynamic_cast<FuncFullScreenLayer*>(node)) {
        menu = node->childByTag(FuncFullScreenLayer::kBackMenuTag);
        itemTag = FuncFullScreenLayer::kBackItemTag;
    } else if (dynamic_cast<SubFullScreenLayer*>(node)) {
        menu = node->childByTag(SubFullScreenLayer::kBackMenuTag);
        itemTag = SubFullScreenLayer::kBackItemTag;
    }
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(itemTag)) : nullptr;
}

// The question boxes now on the running scene.
std::vector<engine::Node*> dialogsNow() {
    std::vector<engine::Node*> dialogs;
    if (engine::Node* scene = engine::Director::shared().runningScene())
        scene->walk([&dialogs](engine::Node* node) {
            if (dynamic_cast<YesNoDialog*>(node) || dynamic_cast<XYesNoTipDialog*>(node))
                dialogs.push_back(node);
        });
    return dialogs;
}

// The button a player taps to confirm in a question box: yes, or the only one it has.
engine::Node* confirmButtonOf(engine::Node* dialog) {
    engine::Node* yes = nullptr;
    engine::Node* no = nullptr;
    if (auto* box = dynamic_cast<YesNoDialog*>(dialog)) {
        yes = box->yesButton();
        no = box->noButton();
    } else if (auto* tipBox = dynamic_cast<XYesNoTipDialog*>(dialog)) {
        yes = tipBox->yesButton();
        no = tipBox->noButton();
    }
    // Visibility is tested up the whole tree: a box with one button may still own the other one,
    // hidden.
    if (yes && yes->isVisibleInTree())
        return yes;
    return no && no->isVisibleInTree() ? no : nullptr;
}

// A text key shown as itself: the key spellings of the text tables ("ChatMain_6").
bool looksLikeKey(const std::string& text) {
    // The whole text must fit, with exactly one underscore and digits at the end: "Level 5_2"
    // fails on the space and "Chat_Main_6" on its second underscore. The pattern is built once and
    // kept.
    static const std::regex key("[A-Za-z0-9]+_[0-9]+");
    return std::regex_match(text, key);
}

// The lines of the quick tips now shown.
std::vector<std::string> quickTips() {
    std::vector<std::string> lines;
    if (XTipView* tips = SceneManager::sharedSceneManager()->quickTipView())
        tips->walk([&lines](engine::Node* node) {
            if (auto* line = dynamic_cast<XColorText*>(node)) {
                std::string text;
                // A coloured line is stored in pieces, which are put together again so that `open`
                // can compare and quote whole lines.
                for (const TextInfo& unit : line->units())
                    text += unit.text;
                lines.push_back(text);
            }
        });
    return lines;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Keeps the order of first appearance, which the tables show.
void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}


// Window 12 gives "12", its variant 3 gives "12v3" and tab 5 gives "tab5". The remaining kinds
// have only their kind's name, which several entries can share, so files and table rows add the
// entry's name.
std::string entryKey(const WindowRegistry::Entry& entry) {
    switch (entry.kind) {
    case Kind::Window:
        return std::to_string(entry.id);
    case Kind::Variant:
        return std::to_string(entry.id) + "v" + std::to_string(entry.variant);
    case Kind::Tab:
        return "tab" + std::to_string(entry.id);
    default:
        return WindowRegistry::kindName(entry.kind);
    }
}

// File names keep to letters, digits and a few marks.
std::string fileSafe(const std::string& text) {
    // The cast matters, because `isalnum` is undefined for negative values and a plain `char` may
    // be negative. "Rank (all)" becomes "Rank__all_"; two names that differ only in replaced
    // characters come out the same.
    std::string safe;
    for (char c : text)
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return safe;
}

} // namespace

// Script errors are left out on purpose of this sum: `finish` judges them separately, and they
// fail the run whatever `contentIsFault` says.
bool GalleryRun::Visit::missingContent() const {
    return !missingTexts.empty() || !missingFiles.empty() || !missingFrames.empty() || !missingTables.empty() ||
           !rawKeys.empty();
}

int GalleryRun::Visit::layoutCount(int rule) const {
    return int(std::count_if(layout.begin(), layout.end(),
                             [rule](const LayoutCheck::Finding& finding) { return finding.rule == rule; }));
}

// One remaining trace of any sort is enough; `finish` fails the run for it.
bool GalleryRun::Visit::leftSomething() const {
    return nodesLeft > 0 || repliesLeft > 0 || observersLeft > 0 || timersLeft > 0 || leftOnScreen || keptAlive > 0;
}

GalleryRun::GalleryRun(std::string folder, Calls calls, Options options)
    : folder_(std::move(folder)), calls_(std::move(calls)), options_(options) {
    if (!folder_.empty() && folder_.back() != '/')
        folder_ += '/';
    // One visit per entry, in the registry's order; `current_` later walks the same order. An
    // entry without a name keeps an empty one until `open` takes it from the screen's class.
    for (const WindowRegistry::Entry& entry : WindowRegistry::shared().entries()) {
        Visit visit;
        visit.entry = entry;
        visit.name = entry.name;
        visits_.push_back(std::move(visit));
    }
    // The sink captures `this`, so the destructor has to put the old one back. The replaced sink
    // is kept in a variable of the file, which allows for one gallery at a time.
    previousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        onLogLine(std::string(line));
        if (previousSink)
            previousSink(level, line);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    if (!options_.layoutExceptions.empty()) {
        // An unreadable file and bad entries in it end up in the same list. The gallery still runs
        // with what could be read, but `finish` returns false when the list is not empty.
        std::string text;
        if (!engine::FileUtils::shared().readAll(options_.layoutExceptions, text))
            exceptionErrors_.push_back("cannot read " + options_.layoutExceptions);
        else
            layoutExceptions_ = LayoutCheck::readExceptions(text, exceptionErrors_);
        for (const std::string& error : exceptionErrors_)
            engine::logAt(engine::LogLevel::Error, "game-host: gallery layout exceptions %s: %s",
                          options_.layoutExceptions.c_str(), error.c_str());
    }
    engine::log("game-host: gallery of %zu entries into %s", visits_.size(), folder_.c_str());
}

GalleryRun::~GalleryRun() {
    // Must happen before the object is gone, since the installed sink calls into it.
    engine::setLogSink(previousSink);
    previousSink = nullptr;
}

void GalleryRun::onLogLine(const std::string& line) {
    requests_.noteLogLine(line);
    // The lock covers log lines from other threads; `afterFrame` clears and takes `lines_` under
    // the same mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
}

bool GalleryRun::strict(int rule) const {
    // A rule outside the list is not strict: with three entries in `strictRules`, rule 3 gives
    // false, and so does a negative one.
    return rule >= 0 && std::size_t(rule) < options_.strictRules.size() && options_.strictRules[std::size_t(rule)];
}

// Takes the picture of the client's state that `measure` compares before and after an entry. The
// per-class numbers do not decide anything; they only name what has grown.
GalleryRun::Counts GalleryRun::countNow() {
    Counts counts;
    // The tip and banner views are the city's own, made when first used and kept: not counted.
    std::function<void(engine::Node*)> count = [&](engine::Node* node) {
        // Returning here leaves out the whole subtree, not just the view itself.
        if (dynamic_cast<XTipView*>(node) || dynamic_cast<XBanner*>(node))
            return;
        ++counts.nodes;
        ++counts.nodeClasses[typeName(node)];
        for (engine::Node* child : node->children())
            count(child);
    };
    if (engine::Node* scene = engine::Director::shared().runningScene())
        count(scene);
    // Waiting replies are registered as observers too. They are counted apart because a reply left
    // over means a request still open, not a window that forgot to unregister.
    for (const auto& [id, observer] : MessageCenter::shared()->registrations()) {
        if (dynamic_cast<Replies*>(observer))
            ++counts.replies;
        else
            ++counts.observers;
    }
    const engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    counts.timers = long(scheduler.timerCount() + scheduler.updateCount());
    return counts;
}

// Lists the places where the game hangs its windows, so that two lists taken at different times
// show what has been put up. The result holds plain pointers and is meant for immediate use or for
// comparison.
std::vector<engine::Node*> GalleryRun::hostedNow() {
    std::vector<engine::Node*> nodes;
    SceneManager* manager = SceneManager::sharedSceneManager();
    engine::Node* hosts[] = {engine::Director::shared().runningScene(), manager->getGameScene(),
                             manager->getMainUILayer()};
    for (std::size_t i = 0; i < std::size(hosts); ++i) {
        // Two of the hosts may be the same node, so a host already seen earlier in the array is
        // skipped; otherwise its children would be listed twice.
        if (!hosts[i] || std::find(hosts, hosts + i, hosts[i]) != hosts + i)
            continue;
        for (engine::Node* child : hosts[i]->children())
            nodes.push_back(child);
    }
    // The main interface's own corners hold pop-ups too (the new-item pop-up).
    if (engine::Node* main = manager->getMainUILayer())
        for (engine::Node* child : main->children())
            for (engine::Node* grandChild : child->children())
                nodes.push_back(grandChild);
    return nodes;
}

// `before` is only compared by address and never followed, so it may hold nodes that have been
// freed since. That is what lets `afterFrame` pass a list taken many frames ago.
std::vector<engine::Node*> GalleryRun::appeared(const std::vector<engine::Node*>& before) const {
    SceneManager* manager = SceneManager::sharedSceneManager();
    // The tips and banners the city shows by itself are not the entry's screen.
    const engine::Node* own[] = {manager->quickTipView(), manager->noticeView(), manager->roleBanner(),
                                 manager->activityBanner()};
    std::vector<engine::Node*> fresh;
    for (engine::Node* node : hostedNow())
        if (std::find(before.begin(), before.end(), node) == before.end() &&
            std::find(std::begin(own), std::end(own), node) == std::end(own) && !dynamic_cast<XTipView*>(node))
            fresh.push_back(node);
    return fresh;
}

// Each kind of entry has its own routes, tried in turn until one puts a new node on a host; the
// text of that route goes into the table. A route that changes nothing is simply followed by the
// next. The function does not wait: it judges by what is there when the opener returns.
void GalleryRun::open(Visit& visit) {
    SceneManager* manager = SceneManager::sharedSceneManager();
    WindowRegistry& registry = WindowRegistry::shared();
    engine::Node* scene = engine::Director::shared().runningScene();
    const WindowRegistry::Entry& entry = visit.entry;
    std::vector<engine::Node*> fresh;
    // Runs one way of opening; true when a screen appeared.
    auto tryRoute = [&](const std::string& route, const std::function<void()>& opener) {
        // Both lists must be taken before the opener runs, since only the difference tells a new
        // window or tip from one already there.
        const std::vector<engine::Node*> before = hostedNow();
        const std::vector<std::string> tipsBefore = quickTips();
        opener();
        fresh = appeared(before);
        // A tip instead of a window says what the player lacks (a level, a pet, a guild).
        for (const std::string& tip : quickTips())
            if (std::find(tipsBefore.begin(), tipsBefore.end(), tip) == tipsBefore.end())
                addOnce(visit.otherErrors, route + " answered with the tip \"" + tip + "\"");
        // The route is recorded only on success. Tips from a failed route stay in `otherErrors`,
        // where they explain why it failed.
        if (fresh.empty())
            return false;
        visit.route = route;
        return true;
    };
    auto overCity = [scene](engine::Node* node) {
        // A factory that returned null adds nothing, so the route ends as one that opened nothing.
        if (node && scene)
            scene->addChild(node, kPartZ);
    };
    // The content of a side tip, as the chat, the guild and the rankings show a player's card and
    // the character sheet a title or a marriage.
    auto inSideTip = [&](engine::Node* content, tBaseTipPosition side) {
        if (!content || !scene)
            return;
        // The content is added to the tip before the manager shows it, so the tip is complete when
        // it appears.
        if (BaseTipLayer* tip = BaseTipLayer::create(16, side, true)) {
            tip->addSubLayer(content);
            manager->showFullScreenTipLayer(tip);
        }
    };
    auto* mainInterface = dynamic_cast<MainUILayer*>(manager->getMainUILayer());
    // The city's own counterpart of a part is hidden while the part is shown, so that it is not
    // drawn twice; close() shows it again.
    auto putAway = [this](engine::Node* node) {
        // Only a visible node is hidden and remembered; one that the city had hidden already must
        // not be shown by `close`.
        if (node && node->isVisible()) {
            node->setVisible(false);
            putAway_.emplace_back(node);
        }
    };
    switch (entry.kind) {
    // The order runs from the ways a player would take to the direct one, so the table tells how
    // the window is really reached. Each success leaves the switch; the last route builds the
    // window by itself, and its result is not tested because nothing follows it.
    case Kind::Window: {
        const int id = entry.id;
        if (mainInterface && tryRoute("main interface", [&] { mainInterface->deelWithAllFunction(id, 0); }))
            break;
        if (tryRoute("function window", [&] { manager->gotoFullScreenLayer(id); }))
            break;
        if (tryRoute("link", [&] { UILinkHelper::shared()->openOneWindows(id); }))
            break;
        // Checked first, because a function bar is of use only for an id that has a page in it.
        if (TabLayer::showsPage(id) && tryRoute("function bar", [&] {
                if (FunctionLayer* bar =
                        FunctionLayer::createWithArray({id}, id, 0, FunctionLayer::tFunctionLayerType_MainUI))
                    manager->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
            }))
            break;
        tryRoute("alone in the full-screen frame of its registered kind (no route of the main interface, the "
                 "function opener, a link or a function bar opened it)",
                 [&] {
                     // Starts with the registered frame kind and is handed over by address, so the
                     // frame is chosen by the value it holds after the window was made.
                     int kind = entry.frameKind;
                     if (engine::Node* window = registry.createWindow(id, &kind)) {
                         if (kind == SceneManager::kFuncFullScreenKind)
                             manager->openFuncFullScreenLayer(window);
                         else
                             manager->openFullScreenLayer(window, kind);
                     }
                 });
        break;
    }
    case Kind::Variant:
        tryRoute("variant in the full-screen frame", [&] {
            if (engine::Node* window = registry.createWindowVariant(entry.id, entry.variant))
                manager->openFullScreenLayer(window, 0);
        });
        break;
    case Kind::Tab: {
        // Zero means that no window's tab strip lists this tab. With a window found, the tab opens
        // inside its strip, as a player sees it; the direct way below is for the rest or for a
        // strip that did not appear.
        const int function = TabLayer::functionWithTab(entry.id);
        if (function != 0 && tryRoute("tab of window " + std::to_string(function),
                                      [&] { manager->openFullScreenLayer(TabLayer::create(function, entry.id), 0); }))
            break;
        tryRoute("page opened directly in the full-screen frame (no tab strip lists it)", [&] {
            // The page stands at the centre of the visible area, where a strip of tabs puts its pages.
            if (engine::Node* page = registry.createTab(entry.id)) {
                const engine::Director& director = engine::Director::shared();
                page->setPosition(director.visibleOrigin().x + director.visibleSize().width / 2.f,
                                  director.visibleOrigin().y + director.visibleSize().height / 2.f);
                manager->openFullScreenLayer(page, 0);
            }
        });
        break;
    }
    case Kind::Part:
        if (entry.name == WindowRegistry::kLoginScene) {
            // A route is set without opening anything, so the table gives the reason and the entry
            // counts as visited but not opened.
            visit.route = "not opened: the scene the shell hands over to after the resources (played by the session)";
            break;
        }
        if (entry.name == WindowRegistry::kFullScreenFrame) {
            tryRoute("empty frame", [&] { manager->openFullScreenLayer(engine::Layer::create(), 0); });
        } else if (entry.name == WindowRegistry::kSubFullScreenFrame) {
            tryRoute("empty frame over an empty full-screen frame", [&] {
                // The first layer is there for the second to lie on; both count as opened, and
                // `close` may then need one back tap for each.
                manager->openFullScreenLayer(engine::Layer::create(), 0);
                manager->openSubFullScreenLayer(engine::Layer::create(), 0);
            });
        } else if (entry.name == WindowRegistry::kFuncFullScreenFrame) {
            tryRoute("empty frame", [&] { manager->openFuncFullScreenLayer(engine::Layer::create()); });
        } else if (entry.name == WindowRegistry::kTowerFightLayer) {
            // The floor is passed as the part's argument, and the frame kind is the layer's own
            // constant.
            tryRoute("the tower floor of the held team at floor 1", [&] {
                manager->openFullScreenLayer(registry.createPart(entry.name, nullptr, 1), TTFFightLayer::kFrameKind);
            });
        } else if (entry.name == WindowRegistry::kTitlePopup || entry.name == PersonLayer::kMarriageTipPart) {
            // The title is passed to both parts, but the route's text names it only for the title
            // pop-up.
            const int title = GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->title;
            tryRoute("in a side tip" + (entry.name == WindowRegistry::kTitlePopup
                                            ? " for the player's title " + std::to_string(title)
                                            : std::string()),
                     [&] { inSideTip(registry.createPart(entry.name, nullptr, title), kBaseTipLeft); });
        } else if (entry.name == WindowRegistry::kChatWindow) {
            const int channel = GlobalDataHelper::sharedGlobalDataHelper()->chatTabIndex;
            tryRoute("the chat preview's way: in a full-screen frame of kind 8", [&] {
                if (engine::Node* chat = registry.createPart(entry.name, nullptr, channel))
                    manager->openFullScreenLayer(chat, 8);
            });
        } else if (entry.name == WindowRegistry::kChatWindowInFrame) {
            const int channel = GlobalDataHelper::sharedGlobalDataHelper()->chatTabIndex;
            tryRoute("the chat preview's way in a window: over an empty full-screen frame", [&] {
                manager->openFullScreenLayer(engine::Layer::create(), 0);
                engine::Node* frame = manager->getFullScreenLayer();
                // Frame, chat and holder depend on one another: a null at any step skips the rest,
                // and only the empty frame is left open.
                engine::Node* chat = frame ? registry.createPart(entry.name, nullptr, channel) : nullptr;
                if (SubFullScreenLayer* holder = chat ? SubFullScreenLayer::create(chat, 48) : nullptr) {
                    holder->setMenuTouch(44);
                    frame->addChild(holder, 20);
                }
            });
        } else if (entry.name == MainUILayer::kFriendsOnekeyAddPart || entry.name == "FriendsBlessingLayer" ||
                   entry.name == "LingjiangLayer") {
            // The claim list opens from the tip row in the plain full-screen frame, like the blessings.
            const int kind = entry.name == MainUILayer::kFriendsOnekeyAddPart ? 4 : 0;
            tryRoute("in a full-screen frame of kind " + std::to_string(kind), [&] {
                if (engine::Node* screen = registry.createPart(entry.name, nullptr, 0))
                    manager->openFullScreenLayer(screen, kind);
            });
        } else if (entry.name == WindowRegistry::kGangXiulianPart) {
            tryRoute("the guild page's way: in the light full-screen frame", [&] {
                if (engine::Node* screen = registry.createPart(entry.name, nullptr, 0))
                    manager->openFuncFullScreenLayer(screen);
            });
        } else if (entry.name == WindowRegistry::kAutoTaskBox) {
            tryRoute("the auto-walk box", [&] { manager->showAutoTaskBox(); });
        } else if (entry.name == BagGridPanel::kPartName) {
            tryRoute("over the city at the visible centre, as the market's sell page holds it (its mode 1)", [&] {
                engine::Node* panel = registry.createPart(entry.name, nullptr, MarketSellLayer::kBagMode);
                const engine::Director& director = engine::Director::shared();
                if (panel)
                    panel->setPosition(director.visibleOrigin().x + director.visibleSize().width / 2.f,
                                       director.visibleOrigin().y + director.visibleSize().height / 2.f);
                overCity(panel);
            });
        } else if (entry.name == WindowRegistry::kChatLoudSpeaker) {
            // The overlay host makes the line and queues the newest loudspeaker message on it, as the
            // chat handler does with a player's message (the line alone shows only its stand-in text).
            tryRoute("the overlay host's, with the newest loudspeaker message", [&] {
                GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
                XDataArray* lines = store->chatInfoLoudspeakerArray;
                // The newest message is the last of the array; an absent or empty array gives
                // null, and the route then writes a log line instead.
                const auto* last = lines && lines->count() > 0
                                       ? dynamic_cast<ChatObject*>(lines->objectAtIndex(lines->count() - 1))
                                       : nullptr;
                if (last)
                    manager->showChatLoudSpeaker("</cyel" + RichTextHelper::escapeText(last->name) + "> : " +
                                                 RichTextHelper::escapeText(last->chatData));
                else
                    engine::log("game-host: gallery: no loudspeaker message to show");
            });
        } else if (entry.name == FullScreenLayer::kChatPreviewPart) {
            // A frame puts the main interface's own preview away and shows its own at the origin.
            tryRoute("over the city at the visible origin, where the frames place it, the main interface's own "
                     "put away",
                     [&] {
                         engine::Node* chat = registry.createPart(entry.name, nullptr, 0);
                         if (chat)
                             chat->setPosition(engine::Director::shared().visibleOrigin());
                         // The city's own preview is hidden only after the new one was made, so a
                         // failed creation leaves the city as it was.
                         if (chat && mainInterface)
                             putAway(mainInterface->getMainUIChatNode());
                         overCity(chat);
                     });
        } else if (entry.name == MainUILayer::kHeadPart) {
            tryRoute("over the city, the main interface's own head panel put away", [&] {
                engine::Node* head = registry.createPart(entry.name, nullptr, 0);
                if (head && mainInterface)
                    putAway(mainInterface->headNode());
                overCity(head);
            });
        } else if (entry.name == MainWindows::kMainUILayerPart) {
            tryRoute("over the city in place of the city's own main interface", [&] {
                engine::Node* main = registry.createPart(entry.name, nullptr, 0);
                // The same order as for the preview: without a replacement, the main interface
                // stays visible.
                if (main)
                    putAway(mainInterface);
                overCity(main);
            });
        } else {
            tryRoute("part over the city", [&] { overCity(registry.createPart(entry.name, nullptr, 0)); });
        }
        break;
    case Kind::ItemPage: {
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        // The bag is searched before the equipment, and both loops stop at the first record with
        // an id other than 0. An absent list is passed over, as is an object of another class.
        BagObject* record = nullptr;
        for (XDataArray* list : {store->bagDataArray, store->equipDataArray})
            for (int i = 0; list && !record && i < list->count(); ++i)
                if (auto* item = dynamic_cast<BagObject*>(list->objectAtIndex(i)); item && item->sysId != 0)
                    record = item;
        if (record)
            tryRoute("item tip of bag item " + std::to_string(record->sysId),
                     [&] { manager->showItemInfo(-1, kBaseTipLeft, record, scene); });
        else
            visit.route = "not opened: the bag holds no item to show";
        break;
    }
    case Kind::PairPart:
        if (entry.name == WindowRegistry::kPackQuickTip)
            tryRoute("new-item pop-up", [&] { manager->showPackQuickTip(1, 0); });
        else
            tryRoute("pair part over the city", [&] { overCity(registry.createPairPart(entry.name, 1, 0)); });
        break;
    case Kind::RolePart: {
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        // The first other player in the scene is preferred; 0 stands for none found. Then the
        // player's own id is used, so the part can open in an empty scene too.
        long long roleId = 0;
        XDataArray* roles = store->sceneRoleArray;
        for (int i = 0; roles && roleId == 0 && i < roles->count(); ++i)
            if (auto* role = dynamic_cast<SceneRoleObject*>(roles->objectAtIndex(i)))
                roleId = role->id;
        const bool other = roleId != 0;
        if (!other && store->mainRoleObject)
            roleId = store->mainRoleObject->rid;
        const tBaseTipPosition side =
            entry.name == WindowRegistry::kRoleInfoPopupRightTips ? kBaseTipLeft : kBaseTipRight;
        tryRoute(std::string("in a side tip, about ") + (other ? "the other player " : "the player ") +
                     std::to_string(roleId),
                 [&] { inSideTip(registry.createRolePart(entry.name, roleId), side); });
        break;
    }
    }
    // `fresh` holds the result of the last route tried, so it is empty when none worked.
    visit.opened = !fresh.empty();
    screen_.reset();
    if (visit.opened) {
        engine::Node* screen = screenOf(fresh);
        screen_.reset(screen);
        if (screen && visit.name.empty())
            visit.name = typeName(screen);
    } else if (visit.route.empty()) {
        visit.route = "nothing opened";
    }
    if (visit.name.empty())
        visit.name = WindowRegistry::kindName(entry.kind);
    // Only weak references are kept: the client owns the nodes and may free them when the entry
    // closes, or even while it settles.
    opened_.clear();
    for (engine::Node* node : fresh)
        opened_.emplace_back(node);
}

// Splits what is on screen in two: the nodes `open` found that are still in the scene, and the
// nodes that have come since `cityHosted_` was taken without being among them.
void GalleryRun::checkLayout(Visit& visit) {
    std::vector<engine::Node*> window, popups;
    for (const engine::WeakNodeRef& ref : opened_)
        if (engine::Node* node = ref.get(); node && inRunningScene(node))
            window.push_back(node);
    // What a tap or a reply put up after the window opened.
    for (engine::Node* node : appeared(cityHosted_))
        if (std::find(window.begin(), window.end(), node) == window.end())
            popups.push_back(node);
    LayoutCheck::Context context;
    context.answered = requests_.answered();
    visit.layout = LayoutCheck::check(window, popups, context);
    // An exception can name the entry in two ways, by its key or by its picture's name without the
    // ending, such as "12" or "12-RankLayer".
    const std::vector<std::string> names{entryKey(visit.entry), visit.shot.substr(0, visit.shot.rfind('.'))};
    // A listed finding is not removed but marked with its reason. It still appears in the table,
    // and `finish` leaves it out of the faults.
    for (LayoutCheck::Finding& finding : visit.layout)
        if (const LayoutCheck::Exception* exception = LayoutCheck::listed(layoutExceptions_, names, finding))
            finding.listedAs = exception->reason;
}

void GalleryRun::checkCity() {
    // Empty lists stand for the city without an entry. This runs before the first entry opens, so
    // the city's own findings are kept apart from those of the windows.
    cityLayout_ = LayoutCheck::check({}, {});
    for (LayoutCheck::Finding& finding : cityLayout_)
        if (const LayoutCheck::Exception* exception = LayoutCheck::listed(layoutExceptions_, {"city"}, finding))
            finding.listedAs = exception->reason;
}

void GalleryRun::shoot(Visit& visit) {
    // The name has to be set before `checkLayout`, which builds an exception name from it. Tab 5
    // with the name "BagPage" is written as "tab5-BagPage.png".
    visit.shot = fileSafe(entryKey(visit.entry)) + "-" + fileSafe(visit.name) + ".png";
    if (!calls_.writeFrame(folder_ + visit.shot))
        addOnce(visit.otherErrors, "the screenshot could not be written");
    checkLayout(visit);
    // A text key shown as itself on the opened screens.
    for (const engine::WeakNodeRef& ref : opened_)
        if (engine::Node* node = ref.get())
            node->walk([&visit](engine::Node* n) {
                // Only labels visible through the whole tree count, as a hidden one is not seen by
                // a player.
                if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n);
                    label && label->isVisibleInTree() && looksLikeKey(label->string()))
                    addOnce(visit.rawKeys, label->string());
            });
    const engine::Image* frame = calls_.frame ? calls_.frame() : nullptr;
    // Without a city picture of the same byte count there is nothing to compare, so any frame that
    // is not empty passes as different.
    if (!frame || frame->empty() || city_.empty() || frame->byteCount() != city_.byteCount()) {
        visit.differs = frame && !frame->empty();
        return;
    }
    // Four bytes make a pixel; the comparison takes the first three and leaves out alpha.
    const std::size_t pixels = frame->byteCount() / 4;
    std::size_t differing = 0;
    const uint8_t* a = frame->pixels();
    const uint8_t* b = city_.pixels();
    for (std::size_t i = 0; i < pixels; ++i)
        if (a[4 * i] != b[4 * i] || a[4 * i + 1] != b[4 * i + 1] || a[4 * i + 2] != b[4 * i + 2])
            ++differing;
    // For a frame of 1000x500, more than 2500 of the 500000 pixels must differ.
    visit.differs = double(differing) > kDifferingShare * double(pixels);
}

// Returns true when a tap was begun, which the caller must end through `Phase::Release`. False
// means that there was nothing to tap and the nodes were taken off directly.
bool GalleryRun::close(Visit& visit) {
    // What `open` put away comes back first, before any tap, so the city is whole again when the
    // leftovers are counted. On a repeated close the list is already empty.
    for (const engine::WeakNodeRef& ref : putAway_)
        if (engine::Node* node = ref.get())
            node->setVisible(true);
    putAway_.clear();
    // The frame's back button, as a player taps it; what has none is taken off the scene.
    for (const engine::WeakNodeRef& ref : opened_) {
        engine::Node* node = ref.get();
        if (!node)
            continue;
        engine::Point world;
        const char* how = nullptr;
        // The tap goes to the button's centre, worked out in its own coordinates and then turned
        // into the design's.
        if (engine::MenuItem* back = backButtonOf(node); back && back->isVisibleInTree()) {
            const engine::Size size = back->contentSize();
            world = back->localToWorld(engine::Point(size.width / 2.f, size.height / 2.f));
            how = "back button";
        } else if (auto* tip = dynamic_cast<BaseTipLayer*>(node)) {
            // A side tip closes with a touch on the other half of the screen.
            const engine::Point centre = engine::Director::shared().visibleOrigin() +
                                         engine::Point(engine::Director::shared().visibleSize().width / 2.f,
                                                       engine::Director::shared().visibleSize().height / 2.f);
            // For a tip on the left, the touch goes half of this width to the right of the centre:
            // 300 gives a point 150 to the right. A tip on the other side gets 150 to the left.
            const float half = float(BaseTipLayer::halfWidthFor(engine::Director::shared().visibleSize().height));
            world = centre + engine::Point(tip->side() == kBaseTipLeft ? half / 2.f : -half / 2.f, 0.f);
            how = "a touch beside the tip";
        }
        if (how) {
            // Touches are given in surface pixels, so the point is converted back. It is stored
            // because the release a frame later must hit the same spot.
            const engine::Point screen = engine::Director::shared().designToScreen(world);
            tapX_ = screen.x;
            tapY_ = screen.y;
            calls_.touch(0, tapX_, tapY_);
            // One call makes one tap at most; the count limits the repeats in `afterFrame` and is
            // written into the table from the second tap on.
            ++closeTaps_;
            visit.closedBy = closeTaps_ == 1 ? how : std::string(how) + ", " + std::to_string(closeTaps_) + " taps";
            return true;
        }
    }
    bool takenOff = false;
    for (const engine::WeakNodeRef& ref : opened_)
        if (engine::Node* node = ref.get(); node && node->parent()) {
            // Reached only when no opened node offered a way to close. A node may go with its
            // parent earlier in this loop, which the weak reference shows as null.
            node->removeFromParent(true);
            takenOff = true;
        }
    if (takenOff)
        visit.closedBy += std::string(visit.closedBy.empty() ? "" : ", then ") + "taken off (no back button)";
    return false;
}

// Answers one question box per call and begins a tap that `Phase::Release` ends. Boxes that were
// there before the close belong to the entry itself and are left alone.
bool GalleryRun::answerDialog(Visit& visit) {
    for (engine::Node* dialog : dialogsNow()) {
        const bool earlier = std::any_of(dialogsBefore_.begin(), dialogsBefore_.end(),
                                         [dialog](const engine::WeakNodeRef& ref) { return ref.get() == dialog; });
        engine::Node* button = earlier || !dialog->isVisibleInTree() ? nullptr : confirmButtonOf(dialog);
        if (!button)
            continue;
        const engine::Size size = button->contentSize();
        const engine::Point screen = engine::Director::shared().designToScreen(
            button->localToWorld(engine::Point(size.width / 2.f, size.height / 2.f)));
        tapX_ = screen.x;
        tapY_ = screen.y;
        calls_.touch(0, tapX_, tapY_);
        ++dialogAnswers_;
        // Recorded as known now, so a box that stays up after its answer is not tapped again.
        dialogsBefore_.emplace_back(dialog);
        const auto* box = dynamic_cast<YesNoDialog*>(dialog);
        visit.closedBy += std::string(", its question answered ") +
                          (box && button == box->yesButton() ? "yes" : "with its one button") +
                          (box ? " (\"" + box->message() + "\")" : std::string());
        return true;
    }
    return false;
}

// Returns whether the client is back at the state before the entry. Results are stored only when
// it is, or when `final` says that the waiting is over, so a passing state in between does not
// reach the table.
bool GalleryRun::measure(Visit& visit, bool final) {
    const Counts now = countNow();
    bool onScreen = false;
    for (const engine::WeakNodeRef& ref : opened_)
        if (engine::Node* node = ref.get(); node && inRunningScene(node))
            onScreen = true;
    // Fewer than before is accepted, because the city itself may drop nodes or timers meanwhile.
    const bool clean = now.nodes <= before_.nodes && now.replies <= before_.replies &&
                       now.observers <= before_.observers && now.timers <= before_.timers && !onScreen;
    if (clean || final) {
        visit.grownNodes.clear();
        for (const auto& [name, count] : now.nodeClasses) {
            auto was = before_.nodeClasses.find(name);
            // A class not seen before counts as 0. With 3 nodes of a class before and 5 now, "+2"
            // follows its name. One class can grow while the total does not, so this list may have
            // entries with `nodesLeft` at 0.
            const long grown = count - (was == before_.nodeClasses.end() ? 0 : was->second);
            if (grown > 0)
                visit.grownNodes.push_back(name + "+" + std::to_string(grown));
        }
        visit.nodesLeft = std::max(0L, now.nodes - before_.nodes);
        visit.repliesLeft = std::max(0L, now.replies - before_.replies);
        visit.observersLeft = std::max(0L, now.observers - before_.observers);
        visit.timersLeft = std::max(0L, now.timers - before_.timers);
        visit.leftOnScreen = onScreen;
    }
    return clean;
}

namespace {

engine::Node* loadingBox(int tag) {
    // Looks only at the scene's direct children, and gives null when no scene runs.
    engine::Node* scene = engine::Director::shared().runningScene();
    return scene ? scene->childByTag(tag) : nullptr;
}

bool loudspeakerShown() {
    engine::Node* scene = engine::Director::shared().runningScene();
    bool shown = false;
    if (scene)
        scene->walk([&shown](engine::Node* node) {
            if (dynamic_cast<ChatLoudSpeakerNode*>(node))
                shown = true;
        });
    return shown;
}

// The longest the gallery waits for the loudspeaker line, in seconds of the game's clock: its
// queue's texts are shown a few seconds each, the last for ten.
constexpr float kLoudspeakerWaitSeconds = 60.f;

} // namespace

// Lengthens the game's time step while the gallery merely waits, so timers in the game run out in
// fewer frames. This holds for the loudspeaker line and for the quick loading box; in the other
// phases the normal step is used, so windows behave as usual.
float GalleryRun::frameSeconds(float normal) const {
    if (phase_ == Phase::Quiet)
        return options_.loadingStepSeconds;
    return phase_ == Phase::Settle && loadingBox(SceneManager::kQuickLoadingTag) ? options_.loadingStepSeconds : normal;
}

// Does the work of one phase per call and returns; false means that the gallery is over. For an
// entry the path is Open, Settle, Release, AfterClose, with Release skipped when nothing was
// tapped and repeated for further taps.
bool GalleryRun::afterFrame(int frame) {
    switch (phase_) {
    case Phase::City:
        // Zero means not yet set. Called first at frame 200 with 30 settle frames, the city's
        // picture is taken at frame 230.
        if (due_ == 0)
            due_ = frame + options_.settleFrames;
        if (frame < due_)
            return true;
        // The picture is copied, since the later frames are compared with it in `shoot`.
        if (const engine::Image* shown = calls_.frame ? calls_.frame() : nullptr)
            city_ = *shown;
        calls_.writeFrame(folder_ + "city.png");
        checkCity();
        phase_ = Phase::Quiet;
        // Turns the waiting time into frames: a step of 0.5 s gives 60 / 0.5 = 120. The lower
        // bound of 0.01 keeps a step of 0 from dividing by zero.
        due_ = frame + int(std::ceil(kLoudspeakerWaitSeconds / std::max(0.01f, options_.loadingStepSeconds)));
        return true;
    case Phase::Quiet:
        if (loudspeakerShown() && frame < due_)
            return true;
        if (loudspeakerShown())
            engine::log("game-host: gallery: the loudspeaker line still shows after %g s; the entries open under it",
                        double(kLoudspeakerWaitSeconds));
        phase_ = Phase::Open;
        return true;
    case Phase::Open: {
        if (current_ >= visits_.size()) {
            phase_ = Phase::Done;
            return false;
        }
        Visit& visit = visits_[current_];
        {
            // Cleared right before the opening, so the lines collected afterwards belong to this
            // entry.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.clear();
        }
        // Written before the opening and removed by `finish`: when the run breaks off, the file
        // still names the entry that was being visited.
        engine::FileUtils::shared().writeAll(folder_ + "visiting.txt", entryKey(visit.entry) + " " + visit.name + "\n");
        // Both have to be taken before `open`: the counts for `measure`, the hosted nodes for
        // finding pop-ups and strays.
        before_ = countNow();
        cityHosted_ = hostedNow();
        visit.visited = true;
        // The requests the entry makes from its opening on.
        requests_.restart();
        open(visit);
        engine::log("game-host: gallery %zu/%zu %s %s: %s", current_ + 1, visits_.size(), entryKey(visit.entry).c_str(),
                    visit.name.c_str(), visit.route.c_str());
        // With nothing opened there is nothing to settle, so one frame is enough.
        due_ = frame + (visit.opened ? options_.settleFrames : 1);
        phase_ = Phase::Settle;
        return true;
    }
    case Phase::Settle: {
        if (frame < due_)
            return true;
        Visit& visit = visits_[current_];
        // A long box waits for a reply that the server sends: the shot waits for it too.
        if (loadingBox(SceneManager::kLongLoadingTag)) {
            const auto now = std::chrono::steady_clock::now();
            // This wait is measured by the steady clock and not in frames, because a server needs
            // real time however fast the frames run. The start is noted once, when the box is
            // first seen.
            if (!longWaiting_) {
                longWaiting_ = true;
                longWaitSince_ = now;
            }
            if (std::chrono::duration<double>(now - longWaitSince_).count() < options_.longLoadingWaitSeconds)
                return true;
        }
        longWaiting_ = false;
        // A request without an answer: the window shows its empty state once the box is gone.
        if (loadingBox(SceneManager::kQuickLoadingTag) && loadingWait_ < options_.loadingWaitFrames) {
            // Counted in frames, which `frameSeconds` stretches while this box is up, so the box's
            // own time passes quickly.
            ++loadingWait_;
            return true;
        }
        if (loadingWait_ > 0 && !loadingBox(SceneManager::kQuickLoadingTag))
            visit.route += " (no reply to its request)";
        // Reset for the next entry, which gets the full wait again.
        loadingWait_ = 0;
        // Comes before the boxes are hidden, so the picture shows the state the waiting ended in.
        if (visit.opened)
            shoot(visit);
        if (loadingBox(SceneManager::kLongLoadingTag) || loadingBox(SceneManager::kQuickLoadingTag)) {
            // A long box closes the connection when its time is up; the window is closed first.
            addOnce(visit.otherErrors, "a loading box still waits for a reply");
            SceneManager::sharedSceneManager()->hideLongLoading();
            SceneManager::sharedSceneManager()->hideQuickLoading();
        }
        // From here on the close is counted, and the boxes already up are remembered so that only
        // later ones are answered.
        closeTaps_ = 0;
        dialogAnswers_ = 0;
        dialogsBefore_.clear();
        for (engine::Node* dialog : dialogsNow())
            dialogsBefore_.emplace_back(dialog);
        phase_ = close(visit) ? Phase::Release : Phase::AfterClose;
        closeStarted_ = frame;
        return true;
    }
    case Phase::Release:
        // The release follows a frame after the press, at the stored point, so the client sees a
        // tap spread over two frames.
        calls_.touch(1, tapX_, tapY_);
        phase_ = Phase::AfterClose;
        return true;
    case Phase::AfterClose: {
        Visit& visit = visits_[current_];
        // Gives a closing animation or a follow-up question time to appear before anything is
        // judged. Each further tap sets `closeStarted_` anew and so starts this wait again.
        if (frame < closeStarted_ + options_.closeFrames)
            return true;
        // A close that asks first (leave the tower?) is answered as a player who means to leave.
        if (dialogAnswers_ < kMostBackTaps && answerDialog(visit)) {
            phase_ = Phase::Release;
            closeStarted_ = frame;
            return true;
        }
        // A frame over a frame closes one back tap at a time, as a player taps back twice.
        bool stillShown = false;
        for (const engine::WeakNodeRef& ref : opened_)
            if (engine::Node* node = ref.get(); node && inRunningScene(node))
                stillShown = true;
        // A first close without a tap leaves the count at 0 and is not repeated. Otherwise up to 3
        // taps are made, so two frames, one over the other, need two rounds.
        if (stillShown && closeTaps_ > 0 && closeTaps_ < kMostBackTaps) {
            phase_ = close(visit) ? Phase::Release : Phase::AfterClose;
            closeStarted_ = frame;
            return true;
        }
        // What the close itself brought up (a guide walking the player to a quest's NPC and its
        // dialogue) is no part of the entry: noted and taken off, so the next entry opens over the city.
        std::vector<engine::WeakNodeRef> strays;
        for (engine::Node* node : appeared(cityHosted_))
            strays.emplace_back(node);
        for (const engine::WeakNodeRef& stray : strays) {
            // Taking one off may take others with it.
            engine::Node* node = stray.get();
            bool opened = false;
            // Nodes of the entry itself are not strays; if they remain, `measure` reports them as
            // left on screen.
            for (const engine::WeakNodeRef& ref : opened_)
                opened = opened || ref.get() == node;
            if (!node || opened || !node->parent())
                continue;
            addOnce(visit.otherErrors, "the close brought up " + typeName(node) + " (taken off)");
            node->removeFromParent(true);
        }
        // With a close at frame 100, 20 close frames and 60 for leftovers, the frames from 120 on
        // are measured and frame 180 is the last chance.
        const bool final = frame >= closeStarted_ + options_.closeFrames + options_.leftoverWaitFrames;
        // A clean state moves on at once; otherwise the function comes back each frame until the
        // last one.
        if (!measure(visit, final) && !final)
            return true;
        std::vector<engine::Node*> watched{screen_.get()};
        for (const engine::WeakNodeRef& ref : opened_)
            watched.push_back(ref.get());
        std::sort(watched.begin(), watched.end());
        // The screen can also be one of the opened nodes; sorting and removing doubles makes sure
        // that it is counted once.
        watched.erase(std::unique(watched.begin(), watched.end()), watched.end());
        for (engine::Node* node : watched)
            if (node && !inRunningScene(node))
                ++visit.keptAlive;
        if (visit.leftOnScreen) {
            // Taken off so that the next entry opens over the city alone.
            for (const engine::WeakNodeRef& ref : opened_)
                if (engine::Node* node = ref.get(); node && node->parent())
                    node->removeFromParent(true);
            visit.closedBy += ", then taken off";
        }
        // What the log said while the entry was open.
        std::vector<std::string> lines;
        {
            // The lines are swapped out so that the lock is held only briefly and not while they
            // are examined.
            std::lock_guard<std::mutex> lock(mutex_);
            lines.swap(lines_);
        }
        // The gallery's own lines are skipped, as they repeat entry names and messages and could
        // be taken for the client's.
        for (const std::string& line : lines) {
            if (line.rfind("game-host: gallery", 0) == 0)
                continue;
            bool matched = false;
            for (const hostlog::Missing& missing : hostlog::missingContentIn(line)) {
                // The list is picked by the number of `missing.kind`, so the order here must match
                // that enumeration: texts, files, frames, tables.
                std::vector<std::string> Visit::*const lists[] = {&Visit::missingTexts, &Visit::missingFiles,
                                                                  &Visit::missingFrames, &Visit::missingTables};
                addOnce(visit.*lists[int(missing.kind)], missing.item);
                matched = true;
            }
            // Script errors and unknown windows are looked for only in lines that named no missing
            // content, so one line is not reported twice.
            if (!matched && line.find("[LUA ERROR]") != std::string::npos)
                addOnce(visit.scriptErrors, line);
            else if (!matched && line.find("no window for ") != std::string::npos)
                addOnce(visit.otherErrors, line);
        }
        // Written after each entry, so a run that breaks off still leaves the results so far.
        writeTable();
        ++current_;
        phase_ = Phase::Open;
        return true;
    }
    case Phase::Done:
        return false;
    }
    return false;
}

// Writes three tables from the whole state each time, replacing the earlier ones. Entries not yet
// visited appear with 0 under "visited".
void GalleryRun::writeTable() const {
    std::string table =
        "entry\tkind\tname\troute\tvisited\topened\tdiffers\tshot\tclosed_by\tnodes_left\treplies_left\t"
        "observers_left\ttimers_left\tleft_on_screen\tkept_alive\tgrown_nodes\tmissing_texts\traw_keys\tmissing_files\t"
        "missing_frames\tmissing_tables\tscript_errors\tother_errors";
    // The columns of the rules are appended here and in the rows below by the same loop, which
    // keeps the two in step.
    for (int rule = 0; rule < LayoutCheck::kRuleCount; ++rule)
        table += std::string("\t") + LayoutCheck::letter(rule) + "_" + LayoutCheck::name(rule);
    table += "\n";
    // A tab or a line break within a value would shift the columns or split the row, so both
    // become spaces.
    auto clean = [](std::string text) {
        std::replace(text.begin(), text.end(), '\t', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    for (const Visit& v : visits_) {
        table += entryKey(v.entry) + "\t" + WindowRegistry::kindName(v.entry.kind) + "\t" + clean(v.name) + "\t" +
                 clean(v.route) + "\t" + (v.visited ? "1" : "0") + "\t" + (v.opened ? "1" : "0") + "\t" +
                 (v.differs ? "1" : "0") + "\t" + v.shot + "\t" + v.closedBy + "\t" + std::to_string(v.nodesLeft) +
                 "\t" + std::to_string(v.repliesLeft) + "\t" + std::to_string(v.observersLeft) + "\t" +
                 std::to_string(v.timersLeft) + "\t" + (v.leftOnScreen ? "1" : "0") + "\t" +
                 std::to_string(v.keptAlive) + "\t" + clean(joined(v.grownNodes)) + "\t" +
                 clean(joined(v.missingTexts)) + "\t" + clean(joined(v.rawKeys)) + "\t" +
                 clean(joined(v.missingFiles)) + "\t" + clean(joined(v.missingFrames)) + "\t" +
                 clean(joined(v.missingTables)) + "\t" + clean(joined(v.scriptErrors)) + "\t" +
                 clean(joined(v.otherErrors));
        for (int rule = 0; rule < LayoutCheck::kRuleCount; ++rule)
            table += "\t" + std::to_string(v.layoutCount(rule));
        table += "\n";
    }
    engine::FileUtils::shared().writeAll(folder_ + "gallery.tsv", table);

    // One row per layout finding, in surface pixels from the top-left corner.
    std::string layout = LayoutCheck::tableHeader();
    for (const LayoutCheck::Finding& f : cityLayout_)
        layout += LayoutCheck::tableRow("city", f);
    for (const Visit& v : visits_)
        for (const LayoutCheck::Finding& f : v.layout)
            layout += LayoutCheck::tableRow(v.shot.substr(0, v.shot.rfind('.')), f);
    engine::FileUtils::shared().writeAll(folder_ + "layout.tsv", layout);

    // Every missing thing once, with the entries that missed it: the package's to-do list.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> missing;
    for (const Visit& v : visits_) {
        const std::string label = entryKey(v.entry) + " " + v.name;
        // The labels become the first column of "missing.tsv"; a new list of `Visit` that should
        // appear there needs a line here.
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"text", &v.missingTexts},   {"raw key", &v.rawKeys},     {"file", &v.missingFiles},
            {"frame", &v.missingFrames}, {"table", &v.missingTables}, {"script error", &v.scriptErrors}};
        for (const auto& [kind, list] : lists)
            for (const std::string& item : *list)
                addOnce(missing[{kind, clean(item)}], label);
    }
    std::string missingTable = "kind\titem\tentries\n";
    for (const auto& [key, entries] : missing)
        missingTable += key.first + "\t" + key.second + "\t" + clean(joined(entries)) + "\n";
    engine::FileUtils::shared().writeAll(folder_ + "missing.tsv", missingTable);
}

bool GalleryRun::finish() {
    writeTable();
    int opened = 0, differing = 0;
    // Starts with the city's findings, so they count in the totals and towards the verdict like
    // those of the entries.
    std::vector<LayoutCheck::Finding> findings = cityLayout_;
    std::vector<std::string> notVisited, notOpened, scriptErrors, missing, leftBehind;
    for (const Visit& v : visits_) {
        const std::string label = entryKey(v.entry) + " " + v.name;
        opened += v.opened ? 1 : 0;
        differing += v.differs ? 1 : 0;
        // An entry not visited fails the run. One that was visited but did not open is only
        // logged, with its route as the reason.
        if (!v.visited)
            notVisited.push_back(label);
        else if (!v.opened)
            notOpened.push_back(label + " (" + v.route + ")");
        if (!v.scriptErrors.empty())
            scriptErrors.push_back(label);
        if (v.missingContent())
            missing.push_back(label);
        if (v.leftSomething())
            leftBehind.push_back(label);
        findings.insert(findings.end(), v.layout.begin(), v.layout.end());
    }
    int listed = 0, unlisted = 0, failing = 0;
    std::string strictRules;
    for (int rule = 0; rule < LayoutCheck::kRuleCount; ++rule)
        if (strict(rule))
            strictRules += LayoutCheck::letter(rule);
    for (const LayoutCheck::Finding& finding : findings) {
        listed += finding.listedAs.empty() ? 0 : 1;
        unlisted += finding.listedAs.empty() ? 1 : 0;
        // A finding fails the run only when no exception lists it and its rule is strict; the
        // others are just counted.
        failing += finding.listedAs.empty() && strict(finding.rule) ? 1 : 0;
    }
    engine::FileUtils::shared().removeFile(folder_ + "visiting.txt");
    // Missing content matters only with `contentIsFault`, and a faulty exception list fails the
    // run even without findings.
    const bool ok = notVisited.empty() && scriptErrors.empty() && leftBehind.empty() &&
                    (!options_.contentIsFault || missing.empty()) && exceptionErrors_.empty() && failing == 0;
    // The temporary strings behind the `c_str()` calls live until the end of this statement, so
    // the call must stay one expression.
    engine::log("game-host: gallery visited %zu of %zu entries, %d opened, %d differ from the city; "
                "not visited: %s; not opened: %s; script errors: %s; missing texts or pictures: %s; "
                "left something behind: %s; table in %sgallery.tsv; layout findings (the city's own shot and the "
                "entries'): %s, %d listed as exceptions%s, %d not listed%s, rows in %slayout.tsv",
                visits_.size() - notVisited.size(), visits_.size(), opened, differing,
                notVisited.empty() ? "none" : joined(notVisited).c_str(),
                notOpened.empty() ? "none" : joined(notOpened).c_str(),
                scriptErrors.empty() ? "none" : joined(scriptErrors).c_str(),
                missing.empty() ? "none" : joined(missing).c_str(),
                leftBehind.empty() ? "none" : joined(leftBehind).c_str(), folder_.c_str(),
                LayoutCheck::countsText(findings).c_str(), listed,
                exceptionErrors_.empty() ? "" : " (the exception list does not read)", unlisted,
                strictRules.empty() ? ""
                                    : (" (" + std::to_string(failing) + " of rules " + strictRules + ", a fault)").c_str(),
                folder_.c_str());
    return ok;
}

} // namespace host
