// Every window, tab and part of the registry opened as the game opens it, and every reply identifier
// it registers answered by the server's error notice (2, 1) with status 1: the global handlers post
// the refused request's body back as the reply in the refused state. A screen, through its reply
// table or observing by itself, shows nothing new and sends nothing for it, except on the rows that
// say what a refused reply does (listed below); a table's row that drops it says so in one line.
#include "main.pb.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "net/ResponseData.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Kind = WindowRegistry::Entry::Kind;
using Refusal = Replies::Refusal;

// The rows whose refused reply has behaviour of its own that shows: the member function reads the
// state (alsoRefused), or the row's action changes the screen. Every other row, those whose action
// only forgets a pending request included, leaves the screen as it was.
struct Declared {
    const char* screen;
    int module;
    int command;
    // False for a screen that no registry entry opens by itself (a dialogue of the map, a popup of
    // the item tip, the tower's floor, the formation of a player outside a team).
    bool opened = true;
};
const Declared kDeclared[] = {
    // The dragged item goes back to its cell.
    {"PackLayer", 80, 2},
    {"PackLayer", 40, 2},
    {"PackLayer", 40, 3},
    // The forging pages act on a refusal as on a reply.
    {"ForgingQiangHuaLayer", 90, 1},
    {"ForgingJiChengLayer", 90, 2},
    {"ForgingHeChengLayer", 90, 3},
    {"ForgingGemstoneLayer", 90, 4},
    {"ForgingGemstoneLayer", 90, 5},
    {"ForgingGemstoneLayer", 90, 6},
    {"ForgingXiLianLayer", 90, 7},
    {"ForgingMakeLayer", 90, 8},
    {"ForgingShengPinLayer", 90, 9},
    {"ForgingJingLianLayer", 90, 10},
    {"ForgingJingXiLayer", 90, 11},
    // The inner-power page redraws.
    {"PersonNeiGongLayer", 20, 3},
    // The renaming dialog closes on any answer.
    {"PackShowChangeNameLayer", 20, 25, false},
    {"PackShowChangeNameLayer", 120, 56, false},
    // The formation puts the moved figures back.
    {"PersonZhenXingLayer", 20, 20, false},
    {"PersonZhenXingLayer", 100, 14, false},
    {"PersonZhenXingLayer2", 20, 20},
    {"PersonZhenXingLayer2", 100, 14},
    // The destiny screen brings its buttons back and takes its popups away.
    {"PersonTianMingLayer", 200, 1},
    {"PersonTianMingLayer", 200, 2},
    {"PersonTianMingLayer", 200, 3},
    {"PersonTianMingLayer", 200, 4},
    {"PersonTianMingLayer", 200, 5},
    {"PersonTianMingLayer", 200, 7},
    {"PersonTianMingLayer", 200, 13},
    {"PersonTianMingLayer", 200, 14},
    {"PersonTianMingLayer", 200, 15},
    {"PersonTianMingLayer", 200, 16},
    // The tower's sweep stops and its buttons come back.
    {"TTFFightLayer", 240, 4, false},
    // The NPC dialogue closes.
    {"NPCTalkLayer", 160, 1, false},
    {"NPCTalkLayer", 160, 2, false},
};

bool declared(const std::string& screen, int module, int command) {
    return std::any_of(std::begin(kDeclared), std::end(kDeclared), [&](const Declared& row) {
        return screen == row.screen && module == row.module && command == row.command;
    });
}

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? plain.get() : name;
}

std::string typeName(const engine::Node* node) {
    return demangled(typeid(*node).name());
}

std::string className(const NetObserver* observer) {
    return demangled(typeid(*observer).name());
}

// The tree as drawn: every visible node with its class, tag, frame, text, place, size, scale,
// colour and opacity, one line each, children indented below their parent.
void dumpNode(const engine::Node* node, int depth, std::ostringstream& out) {
    if (!node->isVisible())
        return;
    char place[200];
    std::snprintf(place, sizeof place, " @%.1f,%.1f %.1fx%.1f s%.2f,%.2f r%.1f o%d c%d,%d,%d", node->position().x,
                  node->position().y, node->contentSize().width, node->contentSize().height, node->scaleX(),
                  node->scaleY(), node->rotation(), int(node->opacity()), int(node->color().r), int(node->color().g),
                  int(node->color().b));
    out << std::string(std::size_t(depth) * 2, ' ') << typeName(node) << " #" << node->tag() << place;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        out << " frame " << static_cast<const void*>(sprite->shownFrame());
    if (const auto* label = dynamic_cast<const engine::SystemFontLabel*>(node))
        out << " \"" << label->string() << "\"";
    if (const auto* label = dynamic_cast<const engine::BitmapFontLabel*>(node))
        out << " \"" << label->string() << "\"";
    out << "\n";
    for (const engine::Node* child : node->children())
        dumpNode(child, depth + 1, out);
}

std::string dump(const engine::Node* root) {
    std::ostringstream out;
    if (root)
        dumpNode(root, 0, out);
    return out.str();
}

std::string entryKey(const WindowRegistry::Entry& entry) {
    switch (entry.kind) {
    case Kind::Window:
        return "window " + std::to_string(entry.id);
    case Kind::Variant:
        return "window " + std::to_string(entry.id) + " variant " + std::to_string(entry.variant);
    case Kind::Tab:
        return "tab " + std::to_string(entry.id);
    default:
        return std::string(WindowRegistry::kindName(entry.kind)) + " " + entry.name;
    }
}

class RefusedRepliesTest : public testsupport::ScreenTest {
protected:
    // The observers registered now, reply tables and screens that observe by themselves, with their
    // identifiers.
    static std::set<std::pair<int, NetObserver*>> observersNow() {
        std::set<std::pair<int, NetObserver*>> observers;
        for (const auto& registration : MessageCenter::shared()->registrations())
            observers.insert(registration);
        return observers;
    }

    // Opens the entry as the game does; false when it has no way to open here.
    bool openEntry(const WindowRegistry::Entry& entry) {
        WindowRegistry& registry = WindowRegistry::shared();
        SceneManager* scenes = SceneManager::sharedSceneManager();
        switch (entry.kind) {
        case Kind::Window:
            openWindow(entry.id);
            return true;
        case Kind::Variant:
            if (engine::Node* window = registry.createWindowVariant(entry.id, entry.variant))
                scenes->openFullScreenLayer(window, 0);
            driver.step();
            return true;
        case Kind::Tab:
            if (engine::Node* page = registry.createTab(entry.id)) {
                page->setPosition(engine::Director::shared().visibleOrigin());
                scenes->openFullScreenLayer(page, 0);
            }
            driver.step();
            return true;
        case Kind::Part:
            // The login scene replaces the running scene; the frames are empty without a window.
            if (entry.name == WindowRegistry::kLoginScene || entry.name == WindowRegistry::kFullScreenFrame ||
                entry.name == WindowRegistry::kSubFullScreenFrame || entry.name == WindowRegistry::kFuncFullScreenFrame)
                return false;
            if (engine::Node* part = registry.createPart(entry.name, nullptr, 0))
                scene()->addChild(part, 900);
            driver.step();
            return true;
        default:
            return false;
        }
    }

    // Takes off everything the entry put on the scene and the main interface.
    void closeEntry(const std::vector<engine::Node*>& before) {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        std::vector<engine::Retained<engine::Node>> fresh;
        for (engine::Node* node : scene()->children())
            if (std::find(before.begin(), before.end(), node) == before.end())
                fresh.emplace_back(node);
        for (auto& node : fresh)
            if (node->parent())
                node->removeFromParent(true);
        hideLoading();
        driver.step();
    }

    void hideLoading() {
        SceneManager::sharedSceneManager()->hideQuickLoading();
        SceneManager::sharedSceneManager()->hideLongLoading();
        driver.stepBy(0.f);
    }

    // The error notice (2, 1) with status 1 for the pair, through the queue; the dispatch tick is
    // run by hand until the queue is empty (the notice, then the reply it posts), without time
    // passing, so that nothing of the screen moves on its own meanwhile.
    void refuse(int module, int command) {
        game::GMsg::Msg_2_1 notice;
        notice.set_key1(module);
        notice.set_key2(command);
        notice.set_status(Replies::kRefusedState);
        notice.set_msgbody(std::string());
        MessageCenter* center = MessageCenter::shared();
        center->addMessage(new ResponseData(2, 1, 0, notice.SerializeAsString()));
        for (int tick = 0; tick < 100 && center->waitForEntries(std::chrono::milliseconds(0)); ++tick)
            center->dispatchOne();
        driver.stepBy(0.f);
    }
};

TEST_F(RefusedRepliesTest, NoScreenTakesARefusedReplyForASuccess) {
    connect();
    driver.steps(2);
    const std::vector<engine::Node*> cityNodes = scene()->children();
    const std::set<std::pair<int, NetObserver*>> cityObservers = observersNow();

    std::set<std::string> declaredMet;
    int screensOpened = 0;
    int rowsChecked = 0;
    for (const WindowRegistry::Entry& entry : WindowRegistry::shared().entries()) {
        const std::string key = entryKey(entry);
        SCOPED_TRACE(key);
        if (!openEntry(entry))
            continue;
        driver.steps(3);
        std::vector<std::pair<int, NetObserver*>> rows;
        for (const auto& row : observersNow())
            if (!cityObservers.count(row))
                rows.push_back(row);
        if (!rows.empty())
            ++screensOpened;
        for (const auto& [id, observer] : rows) {
            // An earlier refusal may have closed the screen and its observer with it.
            if (!observersNow().count({id, observer}))
                continue;
            const int module = id / 10000;
            const int command = id % 10000;
            auto* table = dynamic_cast<Replies*>(observer);
            const std::string screen = table ? table->screenName() : className(observer);
            const std::string row = screen + " " + std::to_string(module) + "/" + std::to_string(command);
            // A screen that observes by itself tells a refusal apart on its own.
            const Refusal refusal = table ? table->refusalOf(module, command) : Refusal::Logged;
            if (declared(screen, module, command)) {
                EXPECT_TRUE(refusal == Refusal::Handled || refusal == Refusal::Acted)
                    << row << " is listed but does nothing of its own with a refusal";
                declaredMet.insert(row);
                continue;
            }
            EXPECT_NE(Refusal::Handled, refusal) << row << " takes refused replies but is not listed here";
            // The notice closes a loading box that waits for its pair: the global handlers' part.
            hideLoading();
            const std::string before = dump(scene());
            const std::size_t sentBefore = sent().size();
            log.clear();
            refuse(module, command);
            EXPECT_EQ(before, dump(scene())) << row << ": a refused reply changed the screen";
            EXPECT_EQ(sentBefore, sent().size()) << row << ": a refused reply sent a request";
            if (refusal == Refusal::Dropped) {
                EXPECT_TRUE(log.contains(screen + ": refused reply " + std::to_string(module) + "/" +
                                         std::to_string(command) + " dropped"))
                    << row;
            }
            ++rowsChecked;
        }
        closeEntry(cityNodes);
    }
    // Every listed row is met, so the list stays the list of what the screens do.
    for (const Declared& row : kDeclared) {
        if (!row.opened)
            continue;
        const std::string name = std::string(row.screen) + " " + std::to_string(row.module) + "/" +
                                 std::to_string(row.command);
        EXPECT_TRUE(declaredMet.count(name)) << name << " is listed but no opened screen registered it";
    }
    std::printf("refused replies: %d screens, %d rows dropped a refusal, %zu rows say what it does\n", screensOpened,
                rowsChecked, declaredMet.size());
    EXPECT_GT(rowsChecked, 100);
}

} // namespace
