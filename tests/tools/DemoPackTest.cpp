// The demo package as the client reads it: demopack writes it into a temporary folder, the folder
// becomes the client's asset folder, and the pictures the figures, the city interface, the NPC
// dialogue and the fight ask for are loaded through the client's own loaders.
#include "battle/BattleData.h"
#include "battle/BattleUnit.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/Texts.h"
#include "engine/base/FileUtils.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/image/Texture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFontLabel.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "main/MainUIBtnData.h"
#include "main/MainUITLHeadNode.h"
#include "main/OnlineRewardLayer.h"
#include "social/GangActiveXiulianLayer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/TextureHelper.h"
#include "world/BaseMapLayer.h"
#include "world/BaseRole.h"
#include "world/MapData.h"
#include "world/NPCRole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DemoPackTest : public toolkit::ToolkitTest {
protected:
    static void SetUpTestSuite() {
        package_ = std::make_unique<testsupport::TempFolder>();
        const char* build = std::getenv("GAME_BUILD_DIR");
        const std::string program = std::string(build ? build : ".") + "/tools/demopack/demopack";
        ASSERT_TRUE(fs::exists(program)) << "demopack is not built at " << program;
        const testsupport::ChildProcess::Result result = testsupport::ChildProcess::run(
            {program, package_->path() + "assets"}, package_->path(), testsupport::ChildProcess::Options(), 120);
        ASSERT_EQ(result.code, 0) << result.out << result.err;
    }
    static void TearDownTestSuite() { package_.reset(); }

    DemoPackTest() {
        engine::FileUtils::shared().setSearchPaths({root()});
        TextureHelper::shared();
    }

    static std::string root() { return package_->path() + "assets/"; }

    // Reads the package's design file through the game's loader; gives how many files it held.
    static int readDesignFile() {
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        config->resetForTests();
        const int count = config->startOpenConfigFile();
        for (int i = 0; i < count; ++i)
            config->readNextFile();
        config->endOpenConfigFile();
        return count;
    }

    static std::unique_ptr<testsupport::TempFolder> package_;
};

std::unique_ptr<testsupport::TempFolder> DemoPackTest::package_;

// Whether any pixel of the frame's rectangle is not fully transparent.
bool drawsSomething(const engine::SpriteFrame& frame) {
    const engine::Image& pixels = *frame.texture()->pixels();
    const engine::Rect& r = frame.rect();
    for (int y = int(r.origin.y); y < int(r.origin.y + r.size.height); ++y)
        for (int x = int(r.origin.x); x < int(r.origin.x + r.size.width); ++x)
            if (pixels.pixelAt(x, y).a != 0)
                return true;
    return false;
}

TEST_F(DemoPackTest, EveryAtlasLoadsWithFramesInsideItsTextureThatDrawSomething) {
    int atlases = 0, frames = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        if (entry.path().extension() != ".plist")
            continue;
        const std::string relative = fs::relative(entry.path(), root()).string();
        engine::Retained<engine::StringDictionary> contents(engine::PropertyList::readFile(relative));
        const engine::StringDictionary* named = contents->dictionaryFor("frames");
        if (!named)
            continue; // a text table
        ++atlases;
        engine::FrameAtlas& cache = engine::FrameAtlas::shared();
        ASSERT_TRUE(cache.loadAtlas(relative)) << relative;
        for (const std::string& name : named->keys()) {
            engine::SpriteFrame* frame = cache.frameNamed(name);
            EXPECT_NE(frame, nullptr) << relative << ": " << name;
            if (!frame)
                continue;
            const engine::Rect& r = frame->rect();
            const engine::Texture& texture = *frame->texture();
            EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.size.width > 0 && r.size.height > 0 &&
                        r.origin.x + r.size.width <= float(texture.pixelWidth()) &&
                        r.origin.y + r.size.height <= float(texture.pixelHeight()))
                << relative << ": " << name << " lies outside its " << texture.pixelWidth() << "x"
                << texture.pixelHeight() << " texture";
            EXPECT_TRUE(drawsSomething(*frame)) << relative << ": " << name << " is empty";
            ++frames;
        }
        cache.removeAllFrames();
    }
    EXPECT_GE(atlases, 30);
    EXPECT_GE(frames, 400);
    // The fight's numbers are bitmap fonts: every digit and sign has a glyph.
    for (const char* font : {"fonts/number_red.fnt", "fonts/number_green.fnt"}) {
        engine::BitmapFontLabel* number = engine::BitmapFontLabel::create("+1234567890-", font);
        ASSERT_NE(number, nullptr) << font;
        EXPECT_GT(number->contentSize().width, 12 * 10.f) << font;
    }
}

// The animations each figure layer plays, as the figure classes build them from the sheets.
TEST_F(DemoPackTest, FiguresOfTheDemoWorldFindTheirOwnSheetsAndEveryAnimationTheyPlay) {
    const struct {
        const char* what;
        BaseRoleType kind;
        int model, sex, job;
    } layers[] = {
        {"player on the map", kBaseRoleMapBody, 0, 1, 1},
        {"player's weapon on the map", kBaseRoleMapWeapon, 0, 1, 1},
        {"other player", kBaseRoleMapBody, 0, 2, 2},
        {"other player's weapon", kBaseRoleMapWeapon, 0, 2, 2},
        {"player in a fight", kBaseRoleFightHuman, 0, 1, 1},
        {"player's weapon in a fight", kBaseRoleFightWeapon, 1, 1, 1},
        {"other player in a fight", kBaseRoleFightHuman, 0, 2, 2},
        {"other player's weapon in a fight", kBaseRoleFightWeapon, 1, 2, 2},
        {"the bandit", kBaseRoleEnemy, 53001, 0, 0},
    };
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.what);
        std::unique_ptr<ResFileData> sheet(
            TextureHelper::shared()->getBaseRoleRes(layer.kind, layer.model, layer.sex, layer.job));
        EXPECT_TRUE(sheet->isFileEixt && !sheet->isFallback) << sheet->fileName;
        engine::Retained<BaseRole> figure(
            BaseRole::create(BaseRoleDataSource::create(layer.kind, layer.model, layer.sex, layer.job, 0)));
        ASSERT_NE(figure.get(), nullptr);
        std::vector<std::pair<const char*, engine::Animation*>> played;
        switch (layer.kind) {
        case kBaseRoleMapBody:
            played.push_back({"meditation", figure->meditation.get()});
            [[fallthrough]];
        case kBaseRoleMapWeapon:
            for (BaseRole::Slot slot : {BaseRole::kSlotUpDiagonal, BaseRole::kSlotDownDiagonal}) {
                played.push_back({"idle", figure->idle[slot].get()});
                played.push_back({"run", figure->run[slot].get()});
            }
            break;
        case kBaseRoleFightHuman:
        case kBaseRoleFightWeapon:
            for (BaseRole::Slot slot : {BaseRole::kSlotUpDiagonal, BaseRole::kSlotDownDiagonal})
                played.push_back({"idle", figure->idle[slot].get()});
            played.insert(played.end(), {{"hit A", figure->hitA.get()},
                                         {"hit B", figure->hitB.get()},
                                         {"death A", figure->deathA.get()},
                                         {"death B", figure->deathB.get()},
                                         {"attack side 2", figure->actions[0].get()},
                                         {"attack side 1", figure->actions[1].get()}});
            break;
        default:
            played.insert(played.end(), {{"idle", figure->idle[BaseRole::kSlotDownDiagonal].get()},
                                         {"hit", figure->hitA.get()},
                                         {"attack", figure->actions[0].get()}});
            break;
        }
        for (const auto& [name, animation] : played) {
            ASSERT_NE(animation, nullptr) << name;
            // The placeholder of a missing sheet is one frame; walking and breathing take more.
            if (std::string(name) == "idle" || std::string(name) == "run") {
                EXPECT_GE(animation->frameCount(), 2u) << name;
            }
        }
    }
    // A body and its weapon are two layers of one figure: their frames must stay in step.
    engine::Retained<BaseRole> body(BaseRole::create(BaseRoleDataSource::create(kBaseRoleFightHuman, 0, 1, 1, 0)));
    engine::Retained<BaseRole> weapon(BaseRole::create(BaseRoleDataSource::create(kBaseRoleFightWeapon, 1, 1, 1, 0)));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(body->actions[i]->frameCount(), weapon->actions[i]->frameCount());
    // The quest NPC's figure and portrait.
    ASSERT_TRUE(engine::FrameAtlas::shared().loadAtlas("npc/50001.plist", "npc/50001.pvr.gz"));
    EXPECT_NE(engine::FrameAtlas::shared().frameNamed("50001_1.png"), nullptr);
    EXPECT_NE(TextureHelper::shared()->getSpriteFromFile("ui/npchead/50001.pvr.gz"), nullptr);
}

TEST_F(DemoPackTest, CityInterfaceDialogueAndFightFindTheirFrames) {
    TextureHelper& textures = *TextureHelper::shared();
    for (const char* atlas : {"mainui", "taskPanl", "tipbtn", OnlineRewardLayer::kSheet, "com_ui", "com_ui1",
                              "npc_talk_bg", "button_effect", MainUITLHeadNode::kVipAtlas})
        textures.addSpriteFramesWithPVRGZFile(atlas);
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    for (const char* atlas :
         {"ui/task/npcNormalTalk.plist", "ui/task/taskBtn.plist", "ui/task/taskPoint.plist",
          "ui/task/autoWayfinding.plist", "FightScene/BattleFaceUI.plist", "FightScene/Fight_Number.plist",
          "FightScene/SkillNameBG.plist", "FightScene/Fight_PassFight.plist", "FightScene/FightStart.plist",
          "FightScene/FightVictory.plist", "FightScene/FightFalse.plist", "FightScene/FightLoad.plist",
          "FightScene/nuqibuffer2.plist", "effect/30002.plist", "effect/31001.plist", "ui/touch_target.plist"})
        ASSERT_TRUE(cache.loadAtlas(atlas)) << atlas;
    // Every button of the top row shows its own icon, not the stand-in of unknown functions.
    for (int id : MainUIBtnData::kAllTopRow)
        EXPECT_EQ(MainUIBaseMenuNodeNew::iconFrameName(id), "funcbtn_" + std::to_string(id) + ".png");
    const std::vector<std::string> names = {
        // The city interface and its nodes.
        "funcbtn_0.png", "funcbtn_5000.png", "funcbtn_3700.png", "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png",
        "funcbtn_openFnuc_bg.png", "funcbtn_openFnuc_slider.png", "funcbtn_btn_gongneng_n.png",
        "funcbtn_btn_gongneng_s.png", "chat_bg.png", "com_chat_bg.png", "com_layer_bg.png",
        "taskPanl_progress_button.png", "taskPanl_progress.png", "taskPanl_progressBg.png",
        "taskPanl_rightbutton_n.png", "taskPanl_rightbutton_s.png", "taskPanl_rightbutton_right.png",
        "taskPanl_rightbutton_left.png", "taskPanl_button_n.png", "taskPanl_button_s.png", "taskPanl_up_arrow.png",
        "taskPanl_down_arrow.png", "tipbtn_bg.png", "tipbtn_ico_gift.png", "tipbtn_ico_friend.png",
        "tipbtn_ico_mail.png", "tipbtn_ico_attack.png", "tipbtn_ico_chat.png", "onlineR_bg.png", "btn_close_n.png",
        "btn_close_s.png", "mui_head_bg1.png", "mui_pro_hp.png", "mui_pro_tili.png", "mui_role_ava_1_1.png",
        "mui_vip_n_1.png", "mui_vip_v10_1.png", "button_effect_1_0.png", "task_anmi1_11.png", "task_anmi2_11.png",
        "touch_target_5.png",
        // The quest marks over the NPC, the quest tracker and the dialogue.
        "310_0.png", "320_1.png", "330_0.png", "taskBtn_bg_n1.png", "taskBtn_tanhao1.png", "taskBtn_type_100.png",
        "autoWayfinding_0.png", "npcNormaltalk_bg.png", "npcNormaltalk_minhgzi.png", "npcNormaltalk_xiamian.png",
        "npc_talk_bg.png", "dialog_head_1_1.png",
        // The fight.
        "Skill_BackGround.png", "PowerFull.png", "HP.png", "MP.png", "Power_Progress.png", "FightTitle.png", "y9.png",
        "SkillNameBG0.png", "SkillNameLight_6.png", "Fight_PassFight_n.png", "FightStart_0.png", "FightVictory_0.png",
        "FightFalse_0.png", "FightLoad_0.png", "nuqibuffer_0.png", "30002_0_0.png", "31001_1_5.png"};
    for (const std::string& name : names)
        EXPECT_NE(cache.frameNamed(name), nullptr) << name;
    for (const char* file :
         {"FightScene/background4.pvr.gz", "FightScene/ZhenFa/StandingRound.pvr.gz",
          "FightScene/ZhenFa/Zhen_TianShi.pvr.gz", "FightScene/yinying.png", "FightScene/BattleFace1.png",
          "FightScene/BattleFace2.png", "FightScene/baoji.png", "ui/task/closeTalkMenu.pvr.gz", "ui/com/btn_n.png",
          "ui/com/btn_red_n.png", "ui/com/fightingTip.png", "ui/icon_light.png", "fonts/zl_num_small.png"})
        EXPECT_NE(textures.getSpriteFromFile(file), nullptr) << file;
}

// What a player meets first has its pictures: the loading screen's retry question comes before the
// shared sheets are loaded, so its frame and title are on the first sheet; a quick tip's strip is
// centred on the point its text is centred on (325, 18); the close buttons draw a cross, not a plain
// plate; and the city's music is there.
TEST_F(DemoPackTest, TheFirstScreensFindTheirDialogFrameTipStripCloseCrossAndMusic) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    cache.removeAllFrames();
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("ui_loading");
    for (const char* name : {"quick_loading.png", "dialog_bg.png", "提1.png", "示1.png"}) {
        const engine::SpriteFrame* frame = cache.frameNamed(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(drawsSomething(*frame)) << name;
    }
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("com_ui");
    const engine::SpriteFrame* strip = cache.frameNamed("tiptext_bg.png");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->originalSize().width, 650.f);
    EXPECT_EQ(strip->originalSize().height, 36.f);
    // The close cross: the centre of the plate is light, its edge half way up is the plate's red.
    for (const char* name : {"com_btn_back_n.png", "com_btn_back_s.png"}) {
        const engine::SpriteFrame* button = cache.frameNamed(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Image& pixels = *button->texture()->pixels();
        const engine::Rect& r = button->rect();
        const engine::Color4 centre =
            pixels.pixelAt(int(r.origin.x + r.size.width / 2), int(r.origin.y + r.size.height / 2));
        const engine::Color4 side = pixels.pixelAt(int(r.origin.x + r.size.width / 2), int(r.origin.y + 12));
        EXPECT_GT(centre.g, 150) << name << ": no cross";
        EXPECT_LT(side.g, 100) << name;
    }
    EXPECT_TRUE(engine::FileUtils::shared().exists("music/13101.mp3"));
}

// Pictures drawn at the size their screens lay them out for: a text button's picture as wide as the
// rectangle the button stretches (110 x 60), the report form's frame that its scale stretches to
// exactly 790 x 350, plates as wide and as high as the texts the screens place on them, and the
// ranking rows' plate wider than the corners a nine-slice of it keeps (400 x 52); the header bar of
// the seat and cart lists reaching past their outer column titles, the rows' plate that their texts
// stand on (twice its size: 1000 x 76), the share targets' plate between the page list and the
// backdrop's edge, the diamond tabs' backdrop ending inside the frame, the pavilion's free-count plate
// above the screen's bottom edge and the activeness reward plate inside its panel; the first-recharge
// backdrop holding its recharge button, the boss map's toggles inside the screen's right edge, the
// bounty board's plate keeping its corner help button inside the frame, the mystery shop's right panel
// as wide as its separators, and the assistant's and activeness rows inside their cells; the towers'
// selection plate under the window's title and their cards holding their rewards.
TEST_F(DemoPackTest, PicturesTakeTheSizesTheirScreensLayOut) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    cache.removeAllFrames();
    TextureHelper& textures = *TextureHelper::shared();
    for (const char* atlas : {"ui_loading", "mainui", "com_ui1", "com_screen", "com_screen_2", "com_screen_3", "rank",
                              "arenaNew", "assistant", "assistant_worldexp", "zhangmenren", "share", "diamond", "cangjingge",
                              "shouchong", "boss_ui", "rewardtask", "mystic", "zhenxing", "gang", "gang_infor",
                              "gang_donate", "gang_manyhero", "pet_horse", "person_jm", "pet_info", "server_select",
                              "pve", "JHLixian", "person_tm"})
        textures.addSpriteFramesWithPVRGZFile(atlas);
    ASSERT_TRUE(cache.loadAtlas("ui/task/taskBtn.plist"));
    const struct {
        const char* name;
        float width, height;
    } frames[] = {{"dialog_bg.png", 564.f, 290.f},     {"chat_bg.png", 120.f, 20.f},
                  {"rank_info_bg.png", 300.f, 230.f},  {"rank_btn_1_n.png", 460.f, 64.f},
                  {"rank_btn_4_s.png", 460.f, 64.f},   {"arenaNew_award_bg.png", 400.f, 100.f},
                  {"arenaNew_name.png", 200.f, 70.f},  {"assistant_guide_n.png", 430.f, 100.f},
                  {"ZMR_infolayer.png", 540.f, 420.f}, {"assistant_worldexp _exp_bg.png", 200.f, 130.f},
                  {"com_title_bg_long.png", 960.f, 56.f}, {"com_line_short2.png", 500.f, 38.f},
                  {"share_item_bg.png", 600.f, 124.f},   {"diamond_tequan_bg.png", 400.f, 264.f},
                  {"CJG_tips_bg.png", 300.f, 110.f},     {"shouchong_bg.png", 1020.f, 460.f},
                  {"shouchong_cz_n.png", 130.f, 70.f},   {"com_btn_hide.png", 50.f, 50.f},
                  {"com_btn_tuoguan.png", 110.f, 56.f},  {"rewardtask_bg.png", 970.f, 540.f},
                  {"mystic_right_bg.png", 412.f, 520.f}, {"assistant_item_bg.png", 400.f, 70.f},
                  // The chosen row's glow over the rows' plate, both scaled by 2 to 1000 x 76; the
                  // input box between two buttons.
                  {"item_bg_1_s.png", 500.f, 38.f},      {"com_input_bg.png", 116.f, 50.f},
                  // The quest button's dungeon face, scaled by 1.8 50 points from the screen's edge;
                  // a window's title bar, which the stage select puts 335 above the screen's middle.
                  {"taskBtn_fuben_n.png", 70.f, 70.f},   {"com_layer_bg_title.png", 400.f, 50.f},
                  // The right tabs of the rankings and the bag, 490 points right of the page's centre,
                  // inside the window's frame.
                  {"com_tab_right_n.png", 40.f, 90.f}, {"com_tab_right_s.png", 40.f, 90.f},
                  // The mount's advancing panels below their page's top edge; its forge slots clear of
                  // their level captions.
                  {"pet_horse_background2.png", 460.f, 390.f}, {"pet_horse_equip_1.png", 44.f, 44.f},
                  // The meridians' buttons, their completion inside them; the raise buttons below the
                  // help button.
                  {"person_jm_circle_0.png", 72.f, 72.f}, {"btn_c_add_n.png", 52.f, 52.f},
                  // The bag's equipment plate under its top corner cells; the pet's picture plate below
                  // its name and level.
                  {"com_pack_bg_left.png", 440.f, 352.f}, {"pet_info_petbg.png", 400.f, 320.f},
                  // The cards of two columns 460 apart (and of the lists 438 wide), their title bars and
                  // stock boxes inside them.
                  {"tableview_cell_bg_n.png", 436.f, 120.f}, {"title_bg.png", 300.f, 40.f},
                  {"mystic_num_bg.png", 72.f, 60.f},
                  // The formation's panel at twice its size and its cells, 180 apart in a row, 110 a row.
                  {"zhenxing_bg.png", 500.f, 280.f},   {"zhenxing_pos_2_1.png", 150.f, 80.f},
                  // The guild info page's columns side by side in its 1020 (the activity circles four in
                  // a row 140 apart), and the guild list's beast inside its panel.
                  {"gang_infor_left_bg.png", 420.f, 330.f}, {"gang_infor_right_bg.png", 520.f, 330.f},
                  {"gang_infor_xuanyan.png", 560.f, 110.f}, {"gang_pic.png", 260.f, 260.f},
                  // The donation log's box below the level caption.
                  {"gang_donate_bg.png", 400.f, 440.f},
                  // The many heroes' seats 150 apart: the ring holds its avatar and name, the join
                  // buttons leave a gap between them.
                  {"gang_manyhero_head.png", 130.f, 130.f}, {"gang_manyhero_join_n.png", 130.f, 56.f},
                  // The half-panel title bar holds the task board's seven-letter title and the award
                  // list's column titles 65 to 360 across its panel; the side tip's panel is no taller
                  // than the 560-high window panel under the friend's card.
                  {"com_title_bg_short.png", 440.f, 50.f}, {"com_tip_Layer_bg.png", 470.f, 560.f},
                  // The arena's record buttons, 50 apart; the server list's buttons, two columns 320
                  // apart with a name 100 left and a status 128 right of the middle; its group tabs,
                  // 146 apart in their strip.
                  {"arenaNew_win.png", 46.f, 46.f},    {"arenaNew_lost.png", 46.f, 46.f},
                  {"server_select_lineR.png", 276.f, 60.f}, {"server_select_big_n.png", 140.f, 64.f},
                  // The guide's chosen topic framed round its 430 wide row, both inside the 450 x 104
                  // cell (centred 215 and 222 in); a world-experience amount's strip ending at its
                  // icon's foot.
                  {"assistant_guide_s.png", 444.f, 104.f}, {"icon_black.png", 80.f, 20.f},
                  // The towers' selection plate at twice its size (960 x 540, the help button on its
                  // corner); a tier's card over its rewards 165 below its middle, and its frame.
                  {"pve_bg.png", 480.f, 270.f}, {"pve_TTFLayer.png", 310.f, 416.f},
                  {"pve_xuanzhong.png", 310.f, 424.f},
                  // The card-flip adventure's cards, between the caption above them and the status bar
                  // below, back and faces alike.
                  {"JHLX_Ico_KP.png", 116.f, 160.f}, {"JHLX_Ico_MM8.png", 116.f, 160.f},
                  // The re-roll page's attribute panel inside the forge's left half; the destiny page's
                  // halves 476 apart with the bag's page arrow inside, its two buttons 140 apart side by
                  // side and the stars as wide as their name and level.
                  {"xilian_bg.png", 340.f, 320.f},          {"person_tianming_R_bg.png", 470.f, 520.f},
                  {"person_tm_btn1_n.png", 130.f, 56.f},    {"person_tm_btn2_n.png", 130.f, 56.f},
                  {"tm_1.png", 100.f, 100.f},
                  // The fashion page's backdrop (at twice its size) and its cards, the name inside them.
                  {"fashion_bg.png", 500.f, 270.f},         {"fashion_item.png", 140.f, 146.f}};
    for (const auto& f : frames) {
        const engine::SpriteFrame* frame = cache.frameNamed(f.name);
        ASSERT_NE(frame, nullptr) << f.name;
        EXPECT_EQ(frame->originalSize().width, f.width) << f.name;
        EXPECT_EQ(frame->originalSize().height, f.height) << f.name;
    }
    // A rating's unlit stars are dark, its lit ones gold.
    for (const auto& [file, lit] : {std::pair{"ui/com/icon_star_n.png", false}, {"ui/com/icon_star_s.png", true}}) {
        engine::Sprite* star = textures.getSpriteFromFile(file);
        ASSERT_NE(star, nullptr) << file;
        const engine::Image& pixels = *star->texture()->pixels();
        const engine::Color4 middle = pixels.pixelAt(pixels.width() / 2, pixels.height() / 2);
        EXPECT_EQ(lit, middle.r > 200 && middle.g > 150) << file << ": " << int(middle.r) << "," << int(middle.g);
    }
    const struct {
        const char* file;
        float width, height;
    } files[] = {{"ui/com/btn_n.png", 110.f, 60.f}, {"ui/com/btn_s.png", 110.f, 60.f}, {"ui/com/btn_red_n.png", 110.f, 60.f},
                 {"ui/com/btn_red_s.png", 110.f, 60.f}, {"ui/com/btn_gray_n.png", 110.f, 60.f},
                 // The friend request rows' bar holds the row's text and both answer buttons (to 940).
                 {"ui/func/chat/chat_input_bg.png", 900.f, 84.f},
                 // The mail form's switch fits its word beside the thumb and stays left of the caption
                 // 30 right of its middle.
                 {"ui/func/mail/switch-on.png", 54.f, 24.f}, {"ui/func/mail/switch-mask.png", 54.f, 24.f},
                 {"ui/func/mail/switch-thumb.png", 16.f, 24.f},
                 // A mail row's plate clear of the left tabs, the power's sign clear of the power
                 // 70 right of it, the badge inside the row.
                 {"ui/func/friends/friend_cell_normal.png", 440.f, 120.f},
                 {"ui/func/friends/friend_attack.png", 44.f, 44.f}, {"ui/func/friends/friend_icon.png", 40.f, 40.f},
                 // The blessing's reward box holds the gift's price in its top band, above its goods;
                 // the friend search's box ends left of its button and right of the window's tabs.
                 {"ui/func/friends/friendsbless_bg.png", 430.f, 160.f},
                 {"ui/func/friends/friend_search_bg.png", 740.f, 90.f},
                 // The assessment rows inside their 450 x 106 cells, centred 215 in.
                 {"ui/assistant/btn_assess_bg_n.png", 430.f, 96.f}, {"ui/assistant/btn_assess_bg_s.png", 430.f, 96.f}};
    for (const auto& f : files) {
        engine::Sprite* picture = textures.getSpriteFromFile(f.file);
        ASSERT_NE(picture, nullptr) << f.file;
        EXPECT_EQ(picture->contentSize().width, f.width) << f.file;
        EXPECT_EQ(picture->contentSize().height, f.height) << f.file;
    }
    engine::Sprite* activenessRow = textures.getSpriteFromFile("ui/assistant/active_item_bg.png");
    ASSERT_NE(activenessRow, nullptr);
    EXPECT_EQ(activenessRow->contentSize().width, 400.f);
    EXPECT_EQ(activenessRow->contentSize().height, 70.f);
    engine::Sprite* rewardPlate = textures.getSpriteFromFile("ui/assistant/active_bg.png");
    ASSERT_NE(rewardPlate, nullptr);
    EXPECT_EQ(rewardPlate->contentSize().width, 440.f);
    EXPECT_EQ(rewardPlate->contentSize().height, 440.f);
    cache.removeAllFrames();
}

// The luminance of a colour as the contrast of texts is reckoned (sRGB, 0 black to 1 white).
double luminance(const engine::Color4& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The text buttons and the mail switches carry white words: every pixel where a word lies (the part
// of the picture the case names, in fractions of its size) gives white a contrast of 3 or more.
TEST_F(DemoPackTest, WhiteCaptionsReadOnTheirButtonsAndSwitches) {
    TextureHelper& textures = *TextureHelper::shared();
    const struct {
        const char* file;
        double left, top, right, bottom;
    } cases[] = {
        // The caption stands in the middle of the stretched button, its rim aside.
        {"ui/func/friends/friend_search_normal.png", 0.15, 0.15, 0.85, 0.85},
        {"ui/func/friends/friend_search_press.png", 0.15, 0.15, 0.85, 0.85},
        // The word of a side stands between the side's end and the thumb (16 of 54).
        {"ui/func/mail/switch-on.png", 0.05, 0.1, 0.65, 0.9},
        {"ui/func/mail/switch-off.png", 0.35, 0.1, 0.95, 0.9},
    };
    for (const auto& c : cases) {
        engine::Sprite* picture = textures.getSpriteFromFile(c.file);
        ASSERT_NE(picture, nullptr) << c.file;
        const engine::SpriteFrame& frame = *picture->shownFrame();
        const engine::Image& pixels = *frame.texture()->pixels();
        const engine::Rect& r = frame.rect();
        double lowest = 21.0;
        int seeThrough = 0;
        for (int y = int(r.size.height * c.top); y < int(r.size.height * c.bottom); ++y)
            for (int x = int(r.size.width * c.left); x < int(r.size.width * c.right); ++x) {
                const engine::Color4 p = pixels.pixelAt(int(r.origin.x) + x, int(r.origin.y) + y);
                if (p.a < 255)
                    ++seeThrough;
                else
                    lowest = std::min(lowest, 1.05 / (luminance(p) + 0.05));
            }
        EXPECT_EQ(seeThrough, 0) << c.file << " shows what lies beneath it under its word";
        EXPECT_GE(lowest, 3.0) << c.file;
    }
}

// Texts the screens write in a colour of their own read on the part of the picture they stand on
// (a contrast of 3 or more at every pixel there, in fractions of the picture's size): the report
// form's grey prompt near the top of its frame, the world-experience page's grey note on the lower
// part of the window's bottom plate, the tower guardians' cyan names on their floor's sky, and the
// pet's white level on its spot at the lower left of the pet's face.
TEST_F(DemoPackTest, TextsInTheirOwnColoursReadOnThePicturesUnderThem) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    cache.removeAllFrames();
    TextureHelper& textures = *TextureHelper::shared();
    const struct {
        const char* atlas;
        const char* frame;
        engine::Color4 text;
        double left, top, right, bottom;
    } cases[] = {
        {"com_ui1", "dialog_bg.png", engine::Color4(100, 100, 100, 255), 0.05, 0.05, 0.95, 0.3},
        {"com_screen", "com_bottom_bg.png", engine::Color4(102, 102, 102, 255), 0.1, 0.6, 0.9, 0.9},
        {"ttf_bg1", "ttf_bg1.jpg", engine::Color4(0, 240, 255, 255), 0.1, 0.05, 0.9, 0.3},
        {"mainui", "mui_pet_ava_20901.png", engine::Color4(255, 255, 255, 255), 0.2, 0.62, 0.34, 0.8},
    };
    for (const auto& c : cases) {
        textures.addSpriteFramesWithPVRGZFile(c.atlas);
        const engine::SpriteFrame* frame = cache.frameNamed(c.frame);
        ASSERT_NE(frame, nullptr) << c.frame;
        const engine::Image& pixels = *frame->texture()->pixels();
        const engine::Rect& r = frame->rect();
        double lowest = 21.0;
        for (int y = int(r.size.height * c.top); y < int(r.size.height * c.bottom); ++y)
            for (int x = int(r.size.width * c.left); x < int(r.size.width * c.right); ++x) {
                const engine::Color4 p = pixels.pixelAt(int(r.origin.x) + x, int(r.origin.y) + y);
                const double a = luminance(p), b = luminance(c.text);
                lowest = std::min(lowest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
        EXPECT_GE(lowest, 3.0) << c.frame;
    }
    cache.removeAllFrames();
}

// A title drawn letter by letter ("帮,会,列,表") finds a picture of each letter in both styles in the
// sheet loaded with the resources: every such title in the client's sources.
TEST_F(DemoPackTest, EveryTitleOfTheClientFindsItsGlyphsInBothStyles) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    cache.removeAllFrames();
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("com_ui2");
    const char* fixtures = std::getenv("GAME_FIXTURES");
    const fs::path sources = fs::path(fixtures ? fixtures : ".") / ".." / ".." / "Classes";
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    // Two or more CJK characters (three bytes each in UTF-8) between commas, as a whole literal.
    const std::regex title("\"((?:[\xE4-\xE9][\x80-\xBF]{2},)+[\xE4-\xE9][\x80-\xBF]{2})\"");
    int titles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), title), end; it != end; ++it) {
            ++titles;
            const std::string glyphs = (*it)[1].str();
            for (std::size_t at = 0; at < glyphs.size(); at += 4)
                for (const char* style : {"1", "2"}) {
                    const std::string name = glyphs.substr(at, 3) + style + ".png";
                    EXPECT_NE(cache.frameNamed(name), nullptr) << name << " of " << glyphs << " in " << entry.path();
                }
        }
    }
    EXPECT_GT(titles, 40);
    cache.removeAllFrames();
}

// The texts as the client's text tables read them: the whole file parses (a text holding the
// rich-text mark-up's "<" and ">" does not break the ones after it), formats fill in, and the
// server texts come from their own file.
TEST_F(DemoPackTest, TextsReadBackWholeThroughTheClientsTextTables) {
    LocalizeUtil::resetForTests();
    EXPECT_STREQ(texts::get("ChatMain_1"), "</cpur[私聊]>");
    EXPECT_STREQ(texts::get("LoginScene_1"), "客户端版本 %s");
    EXPECT_STREQ(texts::get("ZhongJiLayer_8"), "领取成功");
    EXPECT_EQ(texts::format("Arena_4", {1, 10}), "第1-10名");
    EXPECT_EQ(texts::format("UseGoldBuyItem_1", {"强化石", 2, 5}), "强化石不足(还差2个,共需5个),是否花费元宝购买?");
    EXPECT_STRNE(texts::server("10_12"), "10_12");
    // The chat preview names a line's channel as the chat window's tab of that channel does.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::string(texts::get(("MainUIChatNode_" + std::to_string(i + 1)).c_str())),
                  "[" + std::string(texts::get(("ChatMain_" + std::to_string(6 + i)).c_str())) + "]")
            << i;
    LocalizeUtil::resetForTests();
}

// The design file read by the game's loader: the atlases the game scene loads hold the frames the
// screens share and the items' icons, a screen's own atlas holds its frames, and every item and
// piece of equipment of the tables has the picture its icon number names.
TEST_F(DemoPackTest, TheScreensFindTheirFramesAndEveryItemItsPicture) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    ASSERT_GT(readDesignFile(), 20);

    TextureHelper& textures = *TextureHelper::shared();
    int sceneAtlases = 0;
    for (XDataDictionary* row : design::rows("GameSceneRes")) {
        textures.addSpriteFramesWithPVRGZFile(design::cellText(row, "b").c_str());
        ++sceneAtlases;
    }
    EXPECT_GE(sceneAtlases, 3);
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    for (const char* name : {"com_left_bg.png", "com_tab_n.png", "pro_340_red.png", "person_head_2_1.png",
                             "icon_zhiye_4.png", "46071.png", "90101.png"})
        EXPECT_NE(cache.frameNamed(name), nullptr) << name;
    textures.addSpriteFramesWithPVRGZFile("chat");
    EXPECT_NE(cache.frameNamed("chat_input_bg.png"), nullptr);

    int pictures = 0;
    for (XDataArray* table : {config->itemArray, config->equipArray})
        for (XDataDictionary* row : design::rows(table)) {
            const std::string file = "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png";
            EXPECT_NE(textures.getSpriteFromFile(file.c_str()), nullptr) << file;
            ++pictures;
        }
    EXPECT_GE(pictures, 20);
    cache.removeAllFrames();
    config->resetForTests();
}

// The guild cultivation page reads each of its six skills' row at every level up to the highest,
// with the bonus it shows under 当前 and 下级.
TEST_F(DemoPackTest, EveryCultivationSkillFindsItsRowAtEveryLevel) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    readDesignFile();
    for (int skill : {200, 300, 100, 600, 400, 500})
        for (int level = 0; level <= GangActiveXiulianLayer::kTopLevel; ++level) {
            // The row's key is the skill id plus the level; its bonus records end with the value shown.
            XDataDictionary* row = design::findRow(design::table(GangActiveXiulianLayer::kTable), "a", skill + level);
            ASSERT_NE(row, nullptr) << skill << " " << level;
            EXPECT_NE(design::cellText(row, "e").find('_'), std::string::npos) << skill << " " << level;
            EXPECT_GT(design::cellInt(row, "d"), 0) << skill << " " << level;
        }
    config->resetForTests();
}

// A dungeon stage is played on its map picture laid out as the dungeon map lays it: tiles 1280 x
// 960 apart, scaled by 2 unless the map's tiles are full size, the last row and column ending at
// the map's bottom and right edges. Every stage's tiles are there and cover the map without a gap.
TEST_F(DemoPackTest, EveryStageIsDrawnOnTilesThatCoverItsMap) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    readDesignFile();
    constexpr int kTileWidth = 1280, kTileHeight = 960;
    int stages = 0;
    for (XDataDictionary* row : design::rows("CopyMap")) {
        if (design::cellInt(row, "t") != 1)
            continue;
        ++stages;
        const int picture = design::cellInt(row, "b");
        const MapData map(picture);
        ASSERT_GT(map.width, 0) << picture;
        ASSERT_GT(map.height, 0) << picture;
        const float scale = BaseMapLayer::isFullSizeTileMap(picture) ? 1.f : 2.f;
        const int columns = (map.width + kTileWidth - 1) / kTileWidth, rows = (map.height + kTileHeight - 1) / kTileHeight;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const std::string file = "map/" + std::to_string(picture) + "/" + std::to_string(r) + "_" +
                                         std::to_string(c) + ".jpg";
                engine::Sprite* tile = TextureHelper::shared()->getSpriteFromFile(file.c_str());
                ASSERT_NE(tile, nullptr) << file;
                EXPECT_EQ(tile->contentSize().width * scale, float(std::min(kTileWidth, map.width - c * kTileWidth)))
                    << file;
                EXPECT_EQ(tile->contentSize().height * scale, float(std::min(kTileHeight, map.height))) << file;
            }
    }
    EXPECT_GE(stages, 8);
    config->resetForTests();
}

// A figure stands with its feet on its position: the frames are trimmed pictures moved up by half
// their height, so a wrong offset shows as a figure floating over or sunk into the ground.
TEST_F(DemoPackTest, FigureStandsOnItsPosition) {
    BaseRole* body = BaseRole::create(BaseRoleDataSource::create(kBaseRoleMapBody, 0, 1, 1, 0));
    ASSERT_NE(body, nullptr);
    body->playAnimation(Idle);
    body->setPosition(640.f, 300.f);
    scene()->addChild(body);
    driver.step();
    const engine::Image frame = testsupport::renderFrame();
    auto drawnInRows = [&](int fromY, int toY) {
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = 590; x < 690; ++x)
                if (frame.pixelAt(x, frame.height() - 1 - y).r > 0 || frame.pixelAt(x, frame.height() - 1 - y).b > 0)
                    ++count;
        return count;
    };
    EXPECT_GT(drawnInRows(300, 320), 20);  // the feet
    EXPECT_GT(drawnInRows(380, 400), 200); // the robe
    EXPECT_EQ(drawnInRows(260, 298), 0);   // nothing below the ground line
    EXPECT_EQ(drawnInRows(430, 460), 0);   // and the head is not stretched far above
}

// The demo fight's two sides as the fight scene builds them: each shows its figure over its shadow
// (the player on the own side, the bandit on the other, the only side a monster's sheet is for).
TEST_F(DemoPackTest, BothSidesOfTheDemoFightShowTheirFigures) {
    BattleUnitData player;
    player.bid = 1;
    player.type = BattleUnit::kTypeRole;
    player.direction = 1;
    player.position = 11;
    player.sex = 1;
    player.job = 1;
    player.hp = player.hpMax = 100;
    BattleUnitData bandit;
    bandit.bid = 2;
    bandit.type = BattleUnit::kTypeMonster;
    bandit.direction = 2;
    bandit.position = 11;
    bandit.sysId = 53001;
    bandit.hp = bandit.hpMax = 600;
    for (const BattleUnitData& record : {player, bandit}) {
        SCOPED_TRACE(record.bid);
        engine::Retained<BattleUnit> unit(BattleUnit::create());
        unit->initData(record);
        unit->setPosition(640.f, 300.f);
        scene()->addChild(unit.get());
        driver.step();
        driver.step();
        const engine::Image frame = testsupport::renderFrame();
        int drawn = 0;
        for (int y = 320; y < 400; ++y)
            for (int x = 600; x < 680; ++x) {
                const engine::Color4 c = frame.pixelAt(x, frame.height() - 1 - y);
                if (c.r + c.g + c.b > 60)
                    ++drawn;
            }
        EXPECT_GT(drawn, 400);
        unit->removeFromParent(true);
    }
}

} // namespace
