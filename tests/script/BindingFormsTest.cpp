// The binding's members as scripts call them: each form of a member whose forms differ in their
// arguments, the members that take a protocol object, who owns what a script makes, the nodes
// only scripts make, and the host calls that scripts may reach.
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "platform/RecordingHostBridge.h"
#include "records/FamilyTaskObject.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "world/BangTaskData.h"

#include "chargelottery.pb.h"
#include "object.pb.h"
#include "scene.pb.h"

#include <google/protobuf/message_lite.h>
#include <lua.hpp>
#include <tolua++.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Gives the tests a running script state and a director with a scene, plus a driver to move frames
// forward by hand.
class BindingFormsTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        // An empty scene is started and one frame run before the test body, as some tests put
        // nodes into the running scene.
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }

    // Hands the object to the scripts as the global of that name, as the bound type.
    void setGlobal(const char* name, void* object, const char* type) {
        // The pushed object stays owned by the C++ side: the collector frees the script's handle,
        // not the object. The caller must keep it alive for as long as scripts can reach the
        // global.
        tolua_pushusertype(state(), object, type);
        lua_setglobal(state(), name);
    }

    testsupport::FrameDriver frames;
};

// Every member that takes a protocol object by value: the named message fills the record (one
// field checked), and a message of another type is refused with the member's name.
TEST_F(BindingFormsTest, MembersThatTakeAProtocolObjectReadTheNamedMessage) {
    using Message = std::unique_ptr<google::protobuf::MessageLite>;
    // The message of the row, with its field set to 7 when `filled`.
    using Make = std::function<Message(bool filled)>;
    // One row for each member and message type. The code is the body of a Lua function, so it has
    // to return the value it reads back.
    struct Case {
        const char* type;
        Make make;
        const char* code; // reads back the field after the member took `msg` (`blank`: a default one)
        // The name that the binding puts in its error text. It is "new" for constructors, even
        // where the code calls new_local or the class itself.
        const char* member;
    };
    // The value 7 differs from defaults such as 0 and 1, so a record that ignored its message
    // would not pass. In the BagObject row the number sits in the nested grid message, and the
    // changeValue row first builds its task from the blank message, so the 7 can come from the
    // update alone.
    const Case cases[] = {
        {"game::MPetObj", [](bool filled) -> Message { auto m = std::make_unique<game::MPetObj>(); if (filled) { m->set_level(7); } return m; }, "return PetObject:new_local(msg).level", "new"},
        {"game::MPetObj", [](bool filled) -> Message { auto m = std::make_unique<game::MPetObj>(); if (filled) { m->set_level(7); } return m; },
         "local o = PetObject:new_local(); o:copyFromMsg(msg); return o.level", "copyFromMsg"},
        {"game::MFightAttrObj", [](bool filled) -> Message { auto m = std::make_unique<game::MFightAttrObj>(); if (filled) { m->set_hp(7); } return m; }, "return FightAttObject:new_local(msg).hp",
         "new"},
        {"game::MFightAttrObj", [](bool filled) -> Message { auto m = std::make_unique<game::MFightAttrObj>(); if (filled) { m->set_hp(7); } return m; },
         "local o = FightAttObject:new_local(); o:copyFromMsg(msg); return o.hp", "copyFromMsg"},
        {"game::MHorseObj", [](bool filled) -> Message { auto m = std::make_unique<game::MHorseObj>(); if (filled) { m->set_level(7); } return m; }, "return HorseObject(msg).level", "new"},
        {"game::MHorseModelData", [](bool filled) -> Message { auto m = std::make_unique<game::MHorseModelData>(); if (filled) { m->set_activatestate(7); } return m; },
         "return HorseModelObject:new_local(msg, 1).activateState", "new"},
        {"game::MFashionData", [](bool filled) -> Message { auto m = std::make_unique<game::MFashionData>(); if (filled) { m->set_fashionid(7); } return m; },
         "return FashionObject:new_local(msg).fashionId", "new"},
        {"game::MK_VObj", [](bool filled) -> Message { auto m = std::make_unique<game::MK_VObj>(); if (filled) { m->set_key(7); } return m; }, "return MKVObject:new_local(msg).key", "new"},
        {"game::MPetJingXiuDataObj", [](bool filled) -> Message { auto m = std::make_unique<game::MPetJingXiuDataObj>(); if (filled) { m->set_type(7); } return m; },
         "return PetJingxiuObject:new_local(msg).type", "new"},
        {"game::MGoodObj", [](bool filled) -> Message { auto m = std::make_unique<game::MGoodObj>(); if (filled) { m->mutable_grid()->set_num(7); } return m; }, "return BagObject:new_local(msg).num", "new"},
        {"game::MEquipAttr", [](bool filled) -> Message { auto m = std::make_unique<game::MEquipAttr>(); if (filled) { m->set_strengthlevel(7); } return m; },
         "return EquipAttrObject:new_local(msg).strengthLevel", "new"},
        {"game::MEquipAddAttr", [](bool filled) -> Message { auto m = std::make_unique<game::MEquipAddAttr>(); if (filled) { m->set_value(7); } return m; },
         "return EquipAddAttrObject:new_local(msg).value", "new"},
        {"game::MEquipHole", [](bool filled) -> Message { auto m = std::make_unique<game::MEquipHole>(); if (filled) { m->set_sysid(7); } return m; }, "return EquipHoleObject:new_local(msg).sysId",
         "new"},
        {"game::MTaskObj", [](bool filled) -> Message { auto m = std::make_unique<game::MTaskObj>(); if (filled) { m->set_finishcount(7); } return m; },
         "return TaskObject:new_local(msg).finishCount", "new"},
        {"game::MTargetData", [](bool filled) -> Message { auto m = std::make_unique<game::MTargetData>(); if (filled) { m->set_status(7); } return m; }, "return ZhongJiObject:new_local(msg).Status",
         "new"},
        {"game::MFamilyTaskData", [](bool filled) -> Message { auto m = std::make_unique<game::MFamilyTaskData>(); if (filled) { m->set_status(7); } return m; },
         "return FamilyTaskObject:new_local(msg).status", "new"},
        {"game::MFamilyTaskData", [](bool filled) -> Message { auto m = std::make_unique<game::MFamilyTaskData>(); if (filled) { m->set_status(7); } return m; },
         "local o = FamilyTaskObject:new_local(blank); o:changeValue(msg); return o.status", "changeValue"},
        {"game::MFriendData", [](bool filled) -> Message { auto m = std::make_unique<game::MFriendData>(); if (filled) { m->set_level(7); } return m; }, "return FriendObject:new_local(msg).level",
         "new"},
        {"game::MTeamData", [](bool filled) -> Message { auto m = std::make_unique<game::MTeamData>(); if (filled) { m->set_teamid(7); } return m; }, "return TeamDataObject:new_local(msg).teamId",
         "new"},
        {"game::MTeamRole", [](bool filled) -> Message { auto m = std::make_unique<game::MTeamRole>(); if (filled) { m->set_level(7); } return m; }, "return TeamRoleObject:new_local(msg).level",
         "new"},
        {"game::MTeamPet", [](bool filled) -> Message { auto m = std::make_unique<game::MTeamPet>(); if (filled) { m->set_level(7); } return m; }, "return TeamPetObject:new_local(msg).level", "new"},
        {"game::MOpenActiveData", [](bool filled) -> Message { auto m = std::make_unique<game::MOpenActiveData>(); if (filled) { m->set_activeid(7); } return m; },
         "return ActiveOpenObject:new_local(msg).activeId", "new"},
        {"game::MActiveAwardData", [](bool filled) -> Message { auto m = std::make_unique<game::MActiveAwardData>(); if (filled) { m->set_awardid(7); } return m; },
         "return ActiveOpenAwardObject:new_local(msg).awardId", "new"},
        {"game::MBulletin", [](bool filled) -> Message { auto m = std::make_unique<game::MBulletin>(); if (filled) { m->set_goodid(7); } return m; }, "return BulletinObject:new_local(msg).goodId",
         "new"},
        {"game::GChargeLottery::Msg_390_1_", [](bool filled) -> Message { auto m = std::make_unique<game::GChargeLottery::Msg_390_1_>(); if (filled) { m->set_chargecount(7); } return m; },
         "return LotteryDataObject:new_local(msg).chargeCount", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both messages live until the end of this round and are lent to the scripts under fixed
        // names.
        Message message = c.make(true);
        Message blank = c.make(false);
        setGlobal("msg", message.get(), c.type);
        setGlobal("blank", blank.get(), c.type);
        // eval takes an expression while the row holds statements, so they are wrapped in a
        // function that is called at once. The result comes back as text.
        EXPECT_EQ(eval("(function() " + std::string(c.code) + " end)()"), "7");
        // Another protocol type in its place: the member's own error (the message types differ).
        game::MK_VObj other;
        game::MPetObj otherPet;
        // A wrong type for each row: MK_VObj, except in the row that expects MK_VObj, which gets a
        // pet message. The blank global keeps its right type, so the error can come from msg
        // alone.
        if (std::string(c.type) == "game::MK_VObj")
            setGlobal("msg", &otherPet, "game::MPetObj");
        else
            setGlobal("msg", &other, "game::MK_VObj");
        // The error must name the member, which shows that the argument check of the binding
        // refused the message. The second run happens just on failure, to print the error text.
        EXPECT_NE(run(c.code).find(std::string("error in function '") + c.member + "'"), std::string::npos)
            << run(c.code);
        // Drops the script's handles while the messages still exist. tolua++ finds pushed objects
        // by address, so a handle left over could be met again when a later message is placed at
        // the same address.
        ASSERT_EQ(run("msg = nil; blank = nil; collectgarbage()"), "");
    }
}

TEST_F(BindingFormsTest, TheGuildTaskListAndTheFightReportTakeTheirMessages) {
    // The task list: the task of the message's id takes the message's values.
    BangTaskData* bang = BangTaskData::create();
    // Has the same id as the update below but no status, so a status of 1 afterwards can come from
    // the update alone.
    game::MFamilyTaskData existing;
    existing.set_id(4);
    bang->BangTaskArray->addObject(new FamilyTaskObject(existing));
    game::MFamilyTaskData update;
    update.set_id(4);
    update.set_status(1);
    setGlobal("bang", bang, "BangTaskData");
    setGlobal("msg", &update, "game::MFamilyTaskData");
    // The call goes through the script side, so it tests both the unpacking of the message
    // argument and the search for the task by its id.
    ASSERT_EQ(run("bang:changeBangTaskArray(msg)"), "");
    EXPECT_EQ(static_cast<FamilyTaskObject*>(bang->BangTaskArray->objectAtIndex(0))->status, 1);
    // Declared outside the two refusals because both of them lend it to the scripts: once in place
    // of the task message, once in place of the fight report.
    game::MK_VObj other;
    setGlobal("msg", &other, "game::MK_VObj");
    EXPECT_NE(run("bang:changeBangTaskArray(msg)").find("error in function 'changeBangTaskArray'"), std::string::npos);

    // The fight report reaches the fight the scene manager builds.
    int seenZhen = -1;
    // Takes the place of the code that builds a fight. It notes one field of the report and
    // returns no node; if it were never called, seenZhen would keep its -1.
    SceneManager::worldHooks().createFight = [&seenZhen](const game::GScene::Msg_70_8_& report) -> engine::Node* {
        seenZhen = report.myzhen();
        return nullptr;
    };
    game::GScene::Msg_70_8_ report;
    report.set_myzhen(3);
    setGlobal("report", &report, "game::GScene::Msg_70_8_");
    ASSERT_EQ(run("SceneManager:sharedSceneManager():changeToBaFightScene(report)"), "");
    EXPECT_EQ(seenZhen, 3);
    setGlobal("report", &other, "game::MK_VObj");
    EXPECT_NE(run("SceneManager:sharedSceneManager():changeToBaFightScene(report)")
                  .find("error in function 'changeToBaFightScene'"),
              std::string::npos);
    // The hooks are shared by the whole process and this one refers to a local of the test, so it
    // has to be taken out before the test returns.
    SceneManager::worldHooks().createFight = nullptr;
}

// A form registered after another is tried first; a call that fits only the earlier one reaches it.
TEST_F(BindingFormsTest, EachFormOfAMemberIsReached) {
    // Both are globals because each row runs as its own chunk and uses them again.
    ASSERT_EQ(run("g = GameHelper:sharedGameHelper(); parent = engine.Node:create()"), "");
    // The code is a function body, and its returned value is compared as text, which is why
    // numbers and booleans appear as strings here.
    struct Case {
        const char* code;
        const char* result;
    };
    // The results are chosen so that a wrong form would show. A label without a tag argument has
    // tag 0, the longer forms give 5 and then "6 9". For ResponseData, 30, 2 and the length 3 of
    // 'abc' join to "3023"; with the length given as 2, the same text is cut to "ab". The last row
    // passes a string among the numbers, which must raise an error and not be taken as a number.
    const Case cases[] = {
        {"local l = g:addBMLabel(parent, 'a', engine.Point(1, 2), 1); return l:tag()", "0"},
        {"local l = g:addBMLabel(parent, 'b', engine.Point(1, 2), 1, 5); return l:tag()", "5"},
        {"local l = g:addBMLabel(parent, 'c', engine.Point(1, 2), 1, 6, 9); return l:tag() .. ' ' .. l:zOrder()",
         "6 9"},
        {"g:addTitleLayerBgWithTitle(parent, '标,题', engine.Point(0, 13), 1); return 'reached'", "reached"},
        {"g:addTitleLayerBgWithTitle(parent, '标,题', engine.Point(0, 13), 1, 4, 2); return 'reached'", "reached"},
        {"return ResponseData:new_local():getLen()", "0"},
        {"local r = ResponseData:new_local(30, 2, 'abc'); return r:getEvent1() .. r:getEvent2() .. r:getLen()", "3023"},
        {"local r = ResponseData:new_local(30, 2, 5, 'ab'); return r:getState() .. ' ' .. r:getLen()", "5 2"},
        {"local r = ResponseData:new_local(30, 2, 1, 2, 'abc'); return r:getState() .. ' ' .. r:getData()", "1 ab"},
        {"local a = ResponseData:new_local(1, 2, 'xy'); local b = ResponseData:new_local(); b:copyFrom(a); "
         "return b:getEvent1() .. b:getData()",
         "1xy"},
        {"local e = XDataObject:new_local(); local a = XDataArray:new_local(); a:addObject(e); "
         "return XDataArray:new_local(a):count()",
         "1"},
        {"local o = XDataObject:new_local(); o:setString('word'); return o:getCString()", "word"},
        {"return XNumberField:create(1, 20, 100):getNumber()", "0"},
        {"return XNumberField:create(1, 'n', 'Arial', 20, 100):getNumber()", "0"},
        {"return XNumberField:create(1, 'n', engine.Size(100, 30), 0, 'Arial', 20, 100):getNumber()", "0"},
        {"return tolua.type(XColorText:create('a', 20, 100))", "XColorText"},
        {"return tolua.type(XColorText:create('a', 20, 'Arial', 100, engine.Color3(1, 2, 3)))", "XColorText"},
        {"return MainUIBaseMenuNode:create(1, 1001, 1, 0):getMenuItem() ~= nil", "true"},
        {"return MainUIBaseMenuNode:create(1, 1001, 1, function() end, 0):getMenuItem() ~= nil", "true"},
        {"return MainUIBaseMenuNodeNew:create(1, 1001, 1):getMenuItem() ~= nil", "true"},
        {"return MainUIBaseMenuNodeNew:create(1, 1001, 1, function() end):getMenuItem() ~= nil", "true"},
        {"return tolua.type(g:getLocatTimeFromServerTime().tm_year)", "number"},
        {"return FunctionLayer:createWithArray({1001, 1002}, 1001, 0, tFunctionLayerType_other) ~= nil", "true"},
        {"return FunctionLayer:createWithPriorityAndArray(30, {1001}, 1001) ~= nil", "true"},
        {"return pcall(FunctionLayer.createWithArray, FunctionLayer, {1001, 'x'}, 1001, 0, 0)", "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The code in the failure message is run again only when the comparison fails, so a
        // passing row runs once.
        EXPECT_EQ(eval("(function() " + std::string(c.code) + " end)()"), c.result) << run(c.code);
    }
}

// The button builders in their script forms: each form makes its button, and pressing it calls
// the script function with the pressed item.
TEST_F(BindingFormsTest, AScriptMadeButtonCallsItsFunctionWhenPressed) {
    // The buttons' pictures and sprite frames.
    engine::FileUtils::shared().setSearchPaths({folder_.path() + "package/"});
    // The pictures are written into the test's own folder, which is the search path at this point,
    // so the builders find them under their usual names.
    for (const char* file : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_red_n.png", "ui/com/btn_red_s.png",
                             "ui/com/btn_gray_n.png", "n.png", "s.png"})
        folder_.write(std::string("package/") + file, picturefiles::png(128, 64));
    // A small atlas description written by hand: a plist with one entry for each sprite frame,
    // closed when it is saved below.
    std::string atlas =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    int x = 0;
    // Three frames of 60 by 40 side by side at x 0, 60 and 120. They end at 180 and so fit into
    // the 256 by 64 picture.
    for (const char* frame : {"fn.png", "fs.png", "fd.png"}) {
        // The frame reads as origin, then size: fs.png becomes {{60,0},{60,40}}. With no offset
        // and a source size equal to the frame, nothing is trimmed.
        atlas += std::string("<key>") + frame + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                 ",0},{60,40}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{60,40}"
                 "</string></dict>\n";
        x += 60;
    }
    folder_.write("package/frames.plist", atlas + "</dict></dict></plist>\n");
    folder_.write("package/frames.png", picturefiles::png(256, 64));
    // The forms that use sprite frames cannot work without the atlas, so the test stops here if it
    // does not load.
    ASSERT_TRUE(engine::FrameAtlas::shared().loadAtlas("frames.plist", "frames.png"));
    // record(name) returns a function that adds "name:tag" to the global list. An entry therefore
    // shows both which function ran and which item it was given.
    ASSERT_EQ(run("g = GameHelper:sharedGameHelper(); parent = engine.Node:create(); pressed = {}\n"
                  "function record(name) return function(item) pressed[#pressed + 1] = name .. ':' .. item:tag() end end"),
              "");
    // Each form has its own function name and its own numbers. Of a pair such as 11, 21 the first
    // comes back as the tag, so arguments that slipped by one place would show in the list. The
    // forms differ in small ways, such as one parent or two and a last argument that may be left
    // out.
    const char* forms[] = {
        "g:AddTextMenu(1, 'a', 1, parent, parent, record('text1'), 0, 0, 11, 21, 0)",
        "g:AddTextMenu('a', 1, parent, parent, record('text2'), 0, 0, 12, 22, 0)",
        "g:AddTextMenu('a', 1, parent, record('text3'), 0, 0, 13, 23)",
        "g:AddGreenTextMenu('a', 1, parent, parent, record('green1'), 0, 0, 14, 24, 0)",
        "g:AddGreenTextMenu('a', 1, parent, parent, record('green2'), 0, 0, 15, 25)",
        "g:AddGreenTextMenu('a', 1, parent, record('green3'), 0, 0, 16, 26)",
        "g:AddImageMenu('n.png', 's.png', 1, parent, parent, record('image1'), engine.Point(0, 0), 17, 27)",
        "g:AddImageMenu('n.png', 's.png', 1, parent, parent, record('image2'), engine.Point(0, 0), 18, 28, 0)",
        "g:AddSpriteFrameMenu('fn.png', 'fs.png', 1, parent, parent, record('frame1'), engine.Point(0, 0), 19, 29)",
        "g:AddSpriteFrameMenu('fn.png', 'fs.png', 'fd.png', 1, parent, parent, record('frame2'), engine.Point(0, 0), "
        "20, 30, 0)",
        "g:AddPicBtnMenu('fn.png', 1, parent, parent, record('pic'), 0, 0, 31, 41)",
        "g:AddTTFMenu('a', 1, parent, parent, record('ttf'), 0, 0, 32, 42)",
    };
    int expected = 0;
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        ASSERT_EQ(run(std::string("item = ") + form), "");
        ASSERT_EQ(eval("tolua.type(item)"), "engine::MenuItem");
        // Presses the button directly, without a touch or a position on the screen.
        ASSERT_EQ(run("item:activate()"), "");
        ++expected;
        // The list grows by one for each press, so a function that is called twice or not at all
        // is caught at its own form.
        EXPECT_EQ(eval("#pressed"), std::to_string(expected));
    }
    // The joined list also shows the order and pairs each function with the tag of its own button.
    EXPECT_EQ(eval("table.concat(pressed, ' ')"),
              "text1:11 text2:12 text3:13 green1:14 green2:15 green3:16 image1:17 image2:18 frame1:19 frame2:20 "
              "pic:31 ttf:32");
    // The functions go with the buttons.
    const std::size_t before = engine::ScriptEngine::shared()->memoryInUse();
    // Every way to the buttons has to go before the collection: the parent's children, the parent
    // itself and the last item, which is still held as a global.
    ASSERT_EQ(run("parent:removeAllChildren(); parent = nil; item = nil; collectgarbage()"), "");
    frames.step();
    // Asks that memory has not grown, not for an exact amount. The list of presses and the helper
    // function are still held by the scripts.
    EXPECT_LE(engine::ScriptEngine::shared()->memoryInUse(), before);
    // The atlas and the textures are shared by the process and come from this test's folder, so
    // they must not be left for the next test.
    engine::FrameAtlas::shared().resetForTests();
    engine::TextureLibrary::shared().resetForTests();
}

// Objects a script makes with new_local or a class call go with the collector; those made with new
// stay until delete; singletons are never collected. (The sanitizer run reports a leak, a second
// delete or a use after free here.)
TEST_F(BindingFormsTest, ScriptMadeObjectsFollowTheirOwnership) {
    // These two messages are arguments for the rows that cannot be made without one. They are
    // locals of the test and outlive the script objects built from them.
    game::MTargetData target;
    game::MFamilyTaskData task;
    setGlobal("target", &target, "game::MTargetData");
    setGlobal("task", &task, "game::MFamilyTaskData");
    struct Case {
        const char* name;
        const char* arguments;
    };
    // The text between the brackets of the constructor call; most classes are made without
    // arguments.
    const Case cases[] = {
        {"ResponseData", ""},      {"XDataObject", ""},          {"XDataDictElement", ""},   {"XDataDictionary", ""},
        {"XDataArray", ""},        {"XColorText", ""},           {"XItemView", ""},          {"RoleObject", ""},
        {"BaseTipLayer", ""},      {"PetObject", ""},            {"FightAttObject", ""},     {"HorseObject", ""},
        {"ActiveOpenObject", ""},  {"ActiveOpenAwardObject", ""}, {"TeamDataObject", ""},    {"TeamRoleObject", ""},
        {"TeamPetObject", ""},     {"BulletinObject", ""},       {"LotteryDataObject", ""},  {"FriendObject", ""},
        {"UILinkHelper", ""},      {"XClippingLayer", ""},       {"BagObject", ""},          {"EquipAttrObject", ""},
        {"SliderScrollViewNode", ""}, {"FamilyTaskEveryObj", "1, 2"}, {"FamilyTaskObject", "task"},
        {"XTextImageSprite", ""},  {"ChatMainLayer", ""},        {"HorseModelObject", ""},   {"FashionObject", ""},
        {"MKVObject", ""},         {"PetJingxiuObject", ""},     {"RoleInfoLayer", ""},      {"ZhongJiObject", "target"},
        {"TaskObject", ""},        {"EquipAddAttrObject", ""},   {"EquipHoleObject", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three ways to make an object: new_local and the plain class call hand it to the
        // collector, while new leaves it to the script.
        const std::string make = std::string(c.name) + ":new_local(" + c.arguments + ")";
        const std::string call = std::string(c.name) + "(" + c.arguments + ")";
        const std::string keep = std::string(c.name) + ":new(" + c.arguments + ")";
        // Both references are dropped before the collection, so the two objects are freed within
        // this chunk and an error in a destructor shows at this row.
        ASSERT_EQ(run("local a = " + make + "; local b = " + call + "; a = nil; b = nil; collectgarbage()"), "");
        // rawget looks at the class's own table alone, so a delete inherited from a base does not
        // count.
        if (eval(std::string("rawget(") + c.name + ", 'delete') ~= nil") != "true")
            continue; // no delete: scripts make these only as their own (new_local or the call)
        ASSERT_EQ(run("kept = " + keep + "; collectgarbage()"), "");
        EXPECT_EQ(eval("tolua.type(kept)"), c.name);
        // The collection after delete must find nothing left to free; a handle that still owned
        // the object would free it a second time.
        ASSERT_EQ(run("kept:delete(); kept = nil; collectgarbage()"), "");
    }

    // An engine object: the script's reference goes once, with the collector.
    ASSERT_EQ(run("made = XTextImageSprite:new_local()"), "");
    // Takes the plain pointer out of the script's handle. The stack is put back at once, and the
    // global still holds the object.
    lua_getglobal(state(), "made");
    auto* node = static_cast<engine::Node*>(tolua_tousertype(state(), -1, nullptr));
    lua_pop(state(), 1);
    ASSERT_NE(node, nullptr);
    // The test's own reference lets the node outlive the script's, so that the count can be read
    // after the collection. Two means one for the script and one for the test.
    node->retain();
    ASSERT_EQ(node->referenceCount(), 2u);
    ASSERT_EQ(run("made = nil; collectgarbage()"), "");
    // Exactly one reference went with the handle. Still 2 would be a leak, and a count that fell
    // further would mean a second release.
    EXPECT_EQ(node->referenceCount(), 1u);
    // Gives back the reference taken above, the last one.
    node->release();

    // One made with new and added to the scene lives on there after the script's delete.
    ASSERT_EQ(run("n = XTextImageSprite:new(); holder = engine.Node:create(); holder:addChild(n); n:delete()"), "");
    // delete gave up the script's share, but the holder still has the node among its children, and
    // the handle n goes on working.
    EXPECT_EQ(eval("holder:childCount()"), "1");
    EXPECT_EQ(eval("tolua.type(n)"), "XTextImageSprite");
    ASSERT_EQ(run("holder:removeAllChildren()"), "");
    // Once the holder lets go, the node is gone while n still exists as a value. Using it must
    // raise an error that says so, not touch the freed node.
    EXPECT_NE(run("n:setTag(1)").find("destroyed object"), std::string::npos);
    // delete of a node the game owns frees nothing.
    ASSERT_EQ(run("owned = engine.Node:create(); holder:addChild(XTextImageSprite:create(1, 'a'), 0, 5)\n"
                  "holder:childByTag(5):delete()"),
              "");
    // The node with tag 5 came from create and belongs to the holder, so after the script's delete
    // it is still a child.
    EXPECT_EQ(eval("holder:childCount()"), "1");
    EXPECT_TRUE(log_.contains("delete of a XTextImageSprite that the game owns is ignored"));

    // Singletons stay whatever the scripts drop.
    const char* singletons[] = {"GameHelper:sharedGameHelper()",   "SocketHelper:sharedSocketHelper()",
                                "TextureHelper:shared()",          "ConfigDataHelper:sharedConfigDataHelper()",
                                "GlobalDataHelper:sharedGlobalDataHelper()", "LuaHelper:sharedLuaHelper()",
                                "LuaDataHelper:sharedLuaDataHelper()", "UILinkHelper:shared()",
                                "PlatformHelper:shared()",         "AnimationHelper:sharedAnimationHelper()",
                                "SceneManager:sharedSceneManager()", "TaskManager:sharedTask()",
                                "LocalizeUtil:sharedLocalizeUtil()", "MapManager:sharedMapManager()"};
    for (const char* singleton : singletons) {
        SCOPED_TRACE(singleton);
        // Three lookups are dropped and then collected. If the handle of a singleton were owned by
        // the script, the object would be freed here.
        ASSERT_EQ(run(std::string("for i = 1, 3 do local s = ") + singleton + " end; collectgarbage()"), "");
        // Two lookups must give the very same value; rawequal compares without a metamethod that
        // could make different handles look equal.
        EXPECT_EQ(eval(std::string("rawequal(") + singleton + ", " + singleton + ")"), "true");
    }
    // UILinkHelper has a delete for script-made objects, so this checks that calling it on the
    // shared one leaves that one in place, still equal to the class variable.
    ASSERT_EQ(run("UILinkHelper:shared():delete()"), "");
    EXPECT_EQ(eval("rawequal(UILinkHelper:shared(), UILinkHelper.m_UILinkHelper)"), "true");
    EXPECT_EQ(eval("rawequal(PlatformHelper:shared(), PlatformHelper.m_PlatformHelper)"), "true");
}

// The nodes that only scripts make: made, shown some frames, removed and collected; a script that
// still holds one gets an error, not freed memory.
TEST_F(BindingFormsTest, ScriptMadeWindowsShowAndGo) {
    ASSERT_EQ(run("scene = engine.Director and nil\n"
                  "windows = { NetObserverLayer:create(), MainUiRewardTimeNode:create(1),\n"
                  "  SMenu:create(engine.Rect(0, 0, 200, 100)),\n"
                  "  ActiveWonderfulListLayer:create(300), ActiveWonderfulCdkeyLayer:create(301),\n"
                  "  ActiveWonderfulLinkLayer:create(302), ActiveWonderfulInfoLayer:create(303),\n"
                  "  ActiveWonderfulChargeLayer:create(304) }"),
              "");
    // One entry for each window made above; the loop below then checks the entries one by one.
    ASSERT_EQ(eval("#windows"), "8");
    // The empty scene from SetUp becomes the parent of the windows, so that they take part in the
    // frames.
    engine::Scene* scene = engine::Director::shared().runningScene();
    ASSERT_NE(scene, nullptr);
    lua_getglobal(state(), "windows");
    const int count = static_cast<int>(lua_objlen(state(), -1));
    for (int i = 1; i <= count; ++i) {
        // The table stays on the stack during the loop. The entry is pushed above it and popped in
        // the same round, so -1 means the table again each time.
        lua_rawgeti(state(), -1, i);
        auto* node = static_cast<engine::Node*>(tolua_tousertype(state(), -1, nullptr));
        lua_pop(state(), 1);
        // tolua++ gives null for a value that is not an object, so a window that was not made
        // stops the test and shows its index.
        ASSERT_NE(node, nullptr) << i;
        scene->addChild(node);
    }
    lua_pop(state(), 1);
    // Some frames with the windows in the scene, so that their work on entering and on each frame
    // runs before they are removed.
    frames.steps(5);
    // The menu at index 3 must still be in the scene; it is the one used again after the removal.
    EXPECT_EQ(eval("windows[3]:parent() ~= nil"), "true");
    // Takes the windows out of the scene and drops the table, but keeps a handle to the third.
    // That handle must not keep the script's access to the window valid.
    ASSERT_EQ(run("for _, w in ipairs(windows) do w:removeFromParent() end; held = windows[3]; windows = nil\n"
                  "collectgarbage()"),
              "");
    frames.steps(2);
    // After the window has gone, the handle that is still held answers with an error instead of
    // reaching into the old node.
    EXPECT_NE(run("held:setTag(1)").find("destroyed object"), std::string::npos);
}

// A path that a script hands to the package installer stays inside the download folder; the
// browser opens only web addresses.
TEST_F(BindingFormsTest, HostCallsFromScriptsAreConfined) {
    // Created before the script runs, because it notes the calls that reach the platform.
    platform::RecordingHostBridge host;
    // Seven requests, of which two may pass. An absolute path, a path with ".." and one with a "."
    // part are refused, while the plain relative path is accepted. For the browser, the file and
    // javascript forms are refused and the web address goes through.
    ASSERT_EQ(run("p = PlatformHelper:shared()\n"
                  "p:installNewPackage('/sdcard/evil.apk')\n"
                  "p:installNewPackage('../../evil.apk')\n"
                  "p:installNewPackage('update/./x.apk')\n"
                  "p:installNewPackage('update/game.apk')\n"
                  "p:openBrowser('file:///data/data/game/settings')\n"
                  "p:openBrowser('javascript:alert(1)')\n"
                  "p:openBrowser('https://example.com/news')"),
              "");
    // Asserted, since the next lines read both entries; the count also shows that none of the five
    // refused requests reached the platform.
    ASSERT_EQ(host.calls.size(), 2u);
    // The accepted path is relative and is handed over with the download folder in front. No
    // separator is added between them here, so the folder's own text has to end with one.
    EXPECT_EQ(host.calls[0], "installNewPackage(" + PlatformHelper::downloadFolder() + "update/game.apk)");
    EXPECT_EQ(host.calls[1], "openBrowser(https://example.com/news)");
    // A refused path raises no script error, as the chunk above ends without one; the log line is
    // the trace it leaves.
    EXPECT_TRUE(log_.contains("refused to install a package outside the download folder"));
}

} // namespace
