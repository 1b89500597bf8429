/*
 * Builds a console of number fields, buttons and switches that turns input into text commands for
 * the server or acts directly on the running client. A button's tag selects its action in
 * yesClicked, which reads the fields, rejects values below 1 and passes the finished text to
 * sendCommand. The server's answer comes back through the net observer, registered while the page
 * is in the scene, and ends in a tip or a log line. Creating the page also runs a short check of
 * the Lua state, whose results go to the log and standard output.
 */
#include "main/CMDLayer.h"

#if GAME_DEVELOPER_TOOLS

#include "command.pb.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/MainUILayer.h"
#include "main/SettingPageHelper.h"
#include "net/MessageCenter.h"
#include "net/Replies.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "script/LuaHelper.h"
#include "script/luacpp/luacpp.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberField.h"
#include "world/BaseMapLayer.h"
#include "world/MapManager.h"

#include <cstdio>

namespace {

// Used both to add and to remove the observer; the two calls must name the same value.
constexpr int kConsoleReply = 30001; // (3, 1)

// Attribute numbers 1 to 16 and the command each one sends.
const char* const kAttributeCommands[] = {
    "20 2 20 %d", "20 2 29 %d", "20 3 %d",    "20 2 17 %d", "20 2 18 %d",  "20 2 16 %d", "20 2 21 %d",  "20 2 32 %d",
    "20 2 31 %d", "20 2 80 %d", "20 2 90 %d", "20 2 91 %d", "20 2 254 %d", "20 2 37 %d", "20 2 255 %d", "20 2 256 %d",
};

// Fills a pattern that takes one or two ints. With a single %d the second argument is ignored, as
// printf functions do with surplus arguments. Text beyond 63 characters would be cut off, so
// patterns must stay short.
std::string format(const char* pattern, int first, int second = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

// Takes a text key, not the text itself.
void tip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(SettingPageHelper::text(key));
}

} // namespace

CMDLayer* CMDLayer::create() {
    return engine::createAutoreleased<CMDLayer>();
}

// Number 3 with value 50 reads entry 2 and gives "20 3 50". The field accepts numbers up to 99, so
// 17 to 99 can be typed; they fall back to the first entry, and 20 with value 5 gives "20 2 20 5".
std::string CMDLayer::attributeCommand(int number, int value) {
    const bool known = number >= 1 && number <= 16;
    return format(kAttributeCommands[known ? number - 1 : 0], value);
}

bool CMDLayer::init() {
    if (!engine::Layer::init())
        return false;
    setReceivesTouches(true);
    const engine::Point c = screenkit::visibleCentre();
    // Turns an offset from the visible centre into a point in this layer. It holds c by reference,
    // which is fine because it is used only inside init.
    auto at = [&c](float x, float y) { return engine::Point(c.x + x, c.y + y); };

    // The page stands in a window about 1020 x 640 around the centre: three rows of number fields
    // (a label, a field, a second label and field), the two switches below them, then the buttons
    // in two rows, the three that send a row's command above the four tools.
    constexpr float kLabelX = -400, kFieldX = -195, kSecondLabelX = 65, kSecondFieldX = 270;
    // Items: id and count.
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_19"), 32, at(kLabelX, 250));
    // The third argument is the largest number the field is given, here 99999 for the id; the
    // count below is given 99.
    addField(kItemIdField, 30, 99999, at(kFieldX, 250));
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_1"), 32, at(kSecondLabelX, 250));
    addField(kItemCountField, 32, 99, at(kSecondFieldX, 250));
    // Attributes: number and value.
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_3"), 30, at(-100, 195));
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_4"), 32, at(kLabelX, 140));
    addField(kAttributeField, 30, 99, at(kFieldX, 140));
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_1"), 32, at(kSecondLabelX, 140));
    addField(kAttributeValueField, 30, 9999999, at(kSecondFieldX, 140));
    // Pets.
    SettingPageHelper::addLabel(this, SettingPageHelper::text("CMD_6"), 32, at(kLabelX, 60));
    addField(kPetIdField, 30, 9999999, at(kFieldX, 60));
    // Switches and tools.
    AddControlBtn(SettingPageHelper::text("CMD_8").c_str(), at(-150, -40), 1, false);
    // Tags 1 and 2 are what boolValueChanged tells the switches apart by.
    AddControlBtn(SettingPageHelper::text("CMD_9").c_str(), at(400, -40), 2, false);
    // Tags 11 to 17 must match the cases in yesClicked. The first three buttons read the fields
    // above; the other four need no input.
    AddBtn(SettingPageHelper::text("CMD_2").c_str(), at(-300, -140), 11);
    AddBtn(SettingPageHelper::text("CMD_5").c_str(), at(0, -140), 12);
    AddBtn(SettingPageHelper::text("CMD_7").c_str(), at(300, -140), 13);
    AddBtn(SettingPageHelper::text("CMD_10").c_str(), at(-375, -240), 14);
    AddBtn(SettingPageHelper::text("CMD_11").c_str(), at(-125, -240), 15);
    AddBtn(SettingPageHelper::text("CMD_12").c_str(), at(125, -240), 16);
    AddBtn(SettingPageHelper::text("CMD_13").c_str(), at(375, -240), 17);

    // Returns no result, so what the check finds in the scripts does not decide whether init
    // succeeds.
    checkScripts();
    return true;
}

// Paired with onExit: the message centre is handed this object itself, so the observer is
// registered just for the time the page is in the scene.
void CMDLayer::onEnter() {
    engine::Layer::onEnter();
    MessageCenter::shared()->addNetObserver(this, kConsoleReply);
}

void CMDLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kConsoleReply);
    engine::Layer::onExit();
}

// The background goes in at the default order and the field at order 1, so the digits are drawn
// over the picture. A missing picture does not stop the field from being added.
void CMDLayer::addField(int tag, float fontSize, int maximum, const engine::Point& point) {
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/market/input_bg.png")) {
        background->setPosition(point);
        addChild(background);
    }
    XNumberField* field = XNumberField::create(29, fontSize, 340);
    // Nothing is stored for a field that could not be created; field then returns null for its tag
    // and numberIn gives 0.
    if (!field)
        return;
    field->setMaxNum(maximum);
    field->setPosition(point);
    addChild(field, 1, tag);
    fields_[tag] = field;
}

XNumberField* CMDLayer::field(int tag) const {
    auto found = fields_.find(tag);
    return found == fields_.end() ? nullptr : found->second;
}

engine::Node* CMDLayer::button(int tag) const {
    auto found = buttons_.find(tag);
    return found == buttons_.end() ? nullptr : found->second;
}

// A missing field reads as 0, which yesClicked rejects like any other number below 1, so no
// command goes out with a made-up value.
int CMDLayer::numberIn(int tag) const {
    XNumberField* found = field(tag);
    return found ? found->getNumber() : 0;
}

// The click handler keeps a plain pointer to this page; the button is a child of the page. The map
// entry is what button looks up, since a search by child tag could meet a number field with the
// same tag.
void CMDLayer::AddBtn(const char* text, const engine::Point& point, int tag) {
    engine::NineSliceButton* button = SettingPageHelper::createBarButton(
        text, 32, engine::Size(220, 80), 29, [this](engine::Node* sender) { yesClicked(sender); });
    if (!button)
        return;
    button->setPosition(point);
    addChild(button, 1, tag);
    buttons_[tag] = button;
}

void CMDLayer::AddControlBtn(const char* text, const engine::Point& point, int tag, bool) {
    // Every switch starts off (its first state).
    SettingPageHelper::addSwitch(this, text, point, tag, "toggle_open.png", "toggle_close.png",
                                 [this](engine::MenuItem* sender) { boolValueChanged(sender); });
}

// Wraps the text in a 3/1 message; the outcome arrives later in updateViewForMessage.
void CMDLayer::sendCommand(const std::string& command) {
    game::GCommand::Msg_3_1 message;
    message.set_command(command);
    SocketHelper::sharedSocketHelper()->sendMessage(3, 1, message);
}

// The sender's tag picks the action. The three cases that read fields check them first and return
// with a tip, so an incomplete entry sends nothing.
void CMDLayer::yesClicked(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case 11: {
        const int id = numberIn(kItemIdField);
        const int count = numberIn(kItemCountField);
        if (id < 1 || count < 1) {
            tip("CMD_14");
            return;
        }
        // Id 1001 with count 5 becomes "80 1 1001 5".
        const std::string command = format("80 1 %d %d", id, count);
        engine::log("%s", command.c_str());
        sendCommand(command);
        break;
    }
    case 12: {
        const int number = numberIn(kAttributeField);
        const int value = numberIn(kAttributeValueField);
        if (number < 1 || value < 1) {
            tip("CMD_15");
            return;
        }
        // Only the lower bound is checked here; attributeCommand deals with numbers above 16.
        sendCommand(attributeCommand(number, value));
        break;
    }
    case 13: {
        const int pet = numberIn(kPetIdField);
        if (pet < 1) {
            tip("CMD_16");
            return;
        }
        sendCommand(format("110 1 %d", pet));
        break;
    }
    case 14:
        // The cast gives null when there is no main interface or it is of another type; that case
        // is logged and nothing is opened.
        if (auto* mainUI = dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer()))
            mainUI->testOpenAllFunction();
        else
            engine::log("CMDLayer: no main interface to open the functions of");
        break;
    case 15:
        sendCommand("20 4");
        break;
    case 16:
        // The current function layer is taken down before the script is asked to open its own
        // screen.
        SceneManager::sharedSceneManager()->removeFuncLayer();
        LuaHelper::sharedLuaHelper()->callLuaFunction("openPetEquipmentLayer", "");
        break;
    case 17:
        // Loads the script files into the Lua state that is already running, so no new state is
        // created.
        LuaHelper::sharedLuaHelper()->loadAllLuaFile(engine::ScriptEngine::shared()->state());
        tip("CMD_17");
        break;
    default:
        break;
    }
}

// Index 1 is the switch's second state and means on. Switches start at the first state, which is
// off.
void CMDLayer::boolValueChanged(engine::MenuItem* sender) {
    auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!toggle)
        return;
    const bool on = toggle->selectedIndex() == 1;
    GlobalDataHelper* state = screenkit::store();
    if (toggle->tag() == 1) {
        state->isTestPassFight = on;
    } else if (toggle->tag() == 2) {
        // The flag is stored before the map is asked to reset the role's speed, so the reset runs
        // with the new setting in place. Without a map the flag is still kept.
        state->isDebugMoveSpeed = on;
        if (BaseMapLayer* map = MapManager::sharedMapManager()->mapLayer())
            map->resetMainRoleSpeed();
    }
}

// Ignores a null response and any event pair other than 3/1, then separates refused commands from
// the rest.
void CMDLayer::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 3 || response->getEvent2() != 1)
        return;
    // A refused command did not run: no tip that it did.
    if (response->getState() == Replies::kRefusedState) {
        engine::log("CMDLayer: the command was refused");
        return;
    }
    tip("CMD_18");
}

// Reads a few values from the running scripts and logs them. It does nothing when there is no Lua
// state, and it notes the stack height so that the stack can be put back as it was.
void CMDLayer::checkScripts() {
    lua_State* state = engine::ScriptEngine::shared()->state();
    if (!state)
        return;
    const int top = lua_gettop(state);
    std::puts("-------call lua function---------");
    // A failed call reaches this code as a thrown string; it is printed and the remaining checks
    // go on.
    try {
        const int result = luacpp::call<int>(state, "NetEvent", 30, 4);
        engine::log("call lua function result : %d", result);
    } catch (const std::string& problem) {
        std::puts(problem.c_str());
    }
    // Drops whatever the call left on the stack, on success and after a failure alike.
    lua_settop(state, top);

    lua_getglobal(state, "Account");
    const luacpp::luaObject account = luacpp::popvalue<luacpp::luaObject>(state);
    engine::log("balance = %d", account.Get<int>("balance"));
    engine::log("2.2 = %f", account.Get<double>(2.2));
    engine::log("--------测试多重table--------");

    // lua_getglobal pushes the value and popvalue takes it off again, so the two must stay
    // together to keep the stack level.
    lua_getglobal(state, "roleData");
    const luacpp::luaObject role = luacpp::popvalue<luacpp::luaObject>(state);
    // The fields are read only when the object is not empty, and the nested pet object is tested
    // in the same way.
    if (!role.empty()) {
        engine::log("level = %d", role.Get<int>("level"));
        engine::log("name = %s", role.Get<std::string>("name").c_str());
        engine::log("exp = %d", role.Get<int>("exp"));
        const luacpp::luaObject pet = role.Get<luacpp::luaObject>("pet");
        if (!pet.empty()) {
            engine::log("pet level = %d", pet.Get<int>("level"));
            engine::log("pet name = %s", pet.Get<std::string>("name").c_str());
        }
    }
    // Lua reports its memory in two parts: whole kilobytes, and the remaining bytes below 1024.
    // Values of 300 and 512 are logged as 300.500K.
    const int kilobytes = lua_gc(state, LUA_GCCOUNT, 0);
    const int bytes = lua_gc(state, LUA_GCCOUNTB, 0);
    engine::log("Lua占用的内存:%.3fK", double(kilobytes) + double(bytes) / 1024.0);
    lua_settop(state, top);
}

#endif
