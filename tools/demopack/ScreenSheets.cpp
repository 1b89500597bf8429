// The names of the screens' pictures, atlas by atlas: what each screen's atlas holds, what the
// common atlases hold (frames several screens share, loaded with the game scene), the single
// pictures opened by path, and the item icons. How each looks follows from its name
// (ScreenPictures.cpp).
#include "tools/demopack/ScreenPictures.h"
#include "tools/demopack/ScreenTables.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace demopack {

// Turns fixed lists of picture names into the atlas plans the packer draws, and tells the game
// scene which of them to load. screenAtlases passes each list through packed, which measures the
// pictures, tries them on a shelf and starts another sheet when one is full. A plan carries a
// name, a size and a function that draws the pictures later, so no picture is drawn while the
// plans are built. screenSceneAtlases repeats the same packing of the common frames to learn how
// many sheets they take, so the two must agree on packing and on sheet names.
const char* const kScreenCommonAtlas = "com_screen";
// Unlike the common frames, the item icons go into one atlas whose height grows with their number,
// so this name never gets a numbered suffix.
const char* const kItemIconAtlas = "com_items";

namespace {

using SheetNames = std::vector<std::string>;

// The order here is the packing order: frames are placed one after another, and those that no
// longer fit open a further sheet. Moving or adding a name can therefore shift later frames to
// another sheet. The scene's list of atlases follows by itself, because screenSceneAtlases packs
// this same list again. Some names, such as "gang_pic.png", also stand in a screen's own sheet
// below and are drawn in both places.
const SheetNames kCommonFrames = {
    // The quick buttons of the tower floor's frame (the pet, the mount and the formation).
    "funcbtn_1190.png", "funcbtn_1210.png", "funcbtn_1220.png",
    "funcbtn_3.png", "funcbtn_1.png", "funcbtn_2.png", "funcbtn_4.png", "funcbtn_6.png", "funcbtn_7.png", "funcbtn_8.png", "funcbtn_9.png", "funcbtn_10.png",
    "funcbtn_11.png", "funcbtn_12.png", "funcbtn_13.png", "funcbtn_7700.png", "funcbtn_9000.png", "funcbtn_9700.png",
    "funcbtn_9900.png", "active_icon_5.png", "active_icon_6.png", "gang_pic.png",
    "ad_big2.jpg", "arenaNew_cloud1.png", "arenaNew_cloud2.png", "arenaNew_name.png", "bag_border1.png",
    "bag_border2.png", "bag_border3.png", "bag_border4.png", "bag_border5.png", "bag_border6.png", "bag_border7.png",
    "banner_bg.png", "box_bg_equip1.png", "box_bg_equip10.png", "box_bg_equip11.png", "box_bg_equip12.png",
    "box_bg_equip2.png", "box_bg_equip3.png", "box_bg_equip4.png", "box_bg_equip5.png", "box_bg_equip6.png",
    "box_bg_equip7.png", "box_bg_equip8.png", "box_bg_equip9.png", "btn_circle_n.png", "btn_circle_s.png",
    "btn_icon_left.png", "btn_icon_minus.png", "btn_icon_plus.png", "btn_icon_right.png", "chat_person_bg.png",
    "com_bg_baoshi.png", "com_bg_juanzhou.png", "com_bg_wupin.png", "com_bg_zhuangbei.png", "com_bottom_bg.png",
    "com_btn_Up_n.png", "com_btn_Up_s.png", "com_btn_plus_n.png", "com_btn_plus_s.png", "com_btn_qingjiao_d.png",
    "com_btn_qingjiao_n.png", "com_btn_qingjiao_s.png", "com_btn_subtract_n.png", "com_btn_subtract_s.png",
    "com_btn_xinxi_n.png", "com_btn_xinxi_s.png", "com_circle.png", "com_circle_40.png", "com_circle_lock_40.png",
    "com_count_bg.png", "com_finish.png", "com_friendsFight_n.png", "com_friendsFight_s.png", "com_icon_ketupo.png",
    "com_input_bg.png", "com_input_bg2.png", "com_left_bg.png", "com_line.png", "com_line_long.png",
    "com_line_short.png", "com_lost.png", "com_pack_bg_left.png", "com_tab_n.png", "com_tab_right_n.png",
    "com_tab_right_s.png", "com_tab_s.png", "com_title_bg_long.png", "com_title_bg_short.png", "com_weijihuo.png",
    "com_yilingqu.png", "com_yimanji.png", "com_zhandou.png", "create_bg.jpg", "fashion_bg.png", "fashion_item.png",
    "fashion_s.png", "forge_btn_suo_n.png", "forge_btn_suo_s.png", "funcbtn_1120.png", "funcbtn_1170.png",
    "funcbtn_12000.png", "funcbtn_12001.png", "funcbtn_12003.png", "funcbtn_12004.png", "funcbtn_12005.png",
    "funcbtn_bg.png", "funcbtn_btn_lock.png", "gang_build_1.png", "gang_build_2.png", "gang_build_3.png",
    "gang_build_4.png", "gang_build_5.png", "gang_build_6.png", "gang_build_7.png", "gang_build_8.png",
    "gang_donate_0.png", "gang_donate_1.png", "gang_donate_2.png", "gang_infor_input.png", "horse_card_1_n.png",
    "horse_card_2_n.png", "horse_card_3_n.png", "ico_role_equip.png", "ico_zhan_down.png", "ico_zhan_up.png",
    "icon_arrowright2.png", "icon_black.png", "icon_yinliang.png", "icon_yuanbao.png", "icon_zhiye_1.png",
    "icon_zhiye_2.png", "icon_zhiye_3.png", "icon_zhiye_4.png", "item_circle_selected.png", "item_lock.png",
    "item_selected.png", "levelup_0.png", "levelup_1.png", "levelup_2.png", "levelup_3.png", "levelup_4.png",
    "levelup_5.png", "lianlu.png", "mui_job_1.png", "mui_job_2.png", "mui_job_3.png", "mui_job_4.png",
    "mui_zhan_bg.png", "nCreateroleRes_Btn.png", "nCreateroleRes_BtnL_n.png", "nCreateroleRes_BtnL_s.png",
    "nCreateroleRes_BtnR_n.png", "nCreateroleRes_BtnR_s.png", "nCreateroleRes_InputBg.png", "nCreateroleRes_R_n.png",
    "nCreateroleRes_R_s.png", "nCreateroleRes_Start_n.png", "nCreateroleRes_Start_s.png",
    "nCreateroleRes_banner.png", "nCreateroleRes_platform.png", "nCreateroleRes_random_n.png",
    "nCreateroleRes_random_s.png", "nCreaterole_bg.png", "person_head_1_1.png", "person_head_1_2.png",
    "person_head_2_1.png", "person_head_2_2.png", "person_head_3_1.png", "person_head_3_2.png",
    "person_head_4_1.png", "person_head_4_2.png", "person_head_bg.png", "pet_horse_model_24501.png",
    "pet_horse_model_24502.png", "pet_horse_model_24503.png", "pet_horse_model_24504.png",
    "pet_horse_model_24505.png", "pet_horse_model_24506.png", "pet_horse_model_24507.png", "pet_horse_model_24508.png", "pet_info_model_20701.png", "pet_info_model_20901.png",
    "pet_info_model_20906.png", "pet_sk_star0.png", "pet_sk_star1.png", "pet_sk_star2.png", "pet_sk_star3.png",
    "pet_sk_star4.png", "pet_sk_star5.png", "pro_280_bg.png", "pro_280_blu.png", "pro_280_yel.png", "pro_340_bg.png",
    "pro_340_blu.png", "pro_340_gre.png", "pro_340_red.png", "pro_340_yel.png", "pro_422_gre.png", "pro_bg_422.png",
    "pro_dart.png", "pro_dart_bg.png", "qianghua_star_0_n.png", "qianghua_star_0_s.png", "qianghua_star_1_n.png",
    "qianghua_star_1_s.png", "qianghua_star_2_n.png", "qianghua_star_2_s.png", "qianghua_star_3_n.png",
    "qianghua_star_3_s.png", "quick_tip_bg.png", "rank_btn_1_n.png", "rank_btn_1_s.png", "rank_btn_2_n.png",
    "rank_btn_2_s.png", "rank_btn_3_n.png", "rank_btn_3_s.png", "rank_btn_4_n.png", "rank_btn_4_s.png",
    "tableview_cell_bg2_s.png", "tableview_cell_bg_n.png", "tableview_cell_bg_s.png", "tianming_icon1.png",
    "tianming_icon2.png", "tianming_icon3.png", "tianming_icon4.png", "tianming_icon5.png", "tm_1.png", "tm_10.png",
    "tm_11.png", "tm_12.png", "tm_2.png", "tm_3.png", "tm_4.png", "tm_5.png", "tm_6.png", "tm_7.png", "tm_8.png",
    "tm_9.png", "toggle_close.png", "toggle_open.png", "xilian_bg.png", "zhanli.png", "zhongji_arms_1.png",
    "zli_num_jia.png", "zli_num_jian.png", "zli_txt_zhan.png"};

// Each entry pairs an atlas name with the frames in it, in packing order. An empty list still
// yields an atlas: screenAtlases gives it a single frame named after the atlas. The names are used
// exactly as typed, inner spaces included, since they serve both to choose the look and to name
// the frame. A picture may stand in several atlases, as "big_role_1_1.png" does in "big_role" and
// in the sheet of its own.
const std::vector<std::pair<const char*, SheetNames>> kScreenSheets = {
    {"active_icon",
     {
         "com_kelingqu.png", "funcbtn_3630.png", "active_icon_1.png", "active_icon_7000.png", "active_icon_7200.png",
         "active_icon_15101.png"}},
    // The cross-server arena's background last: the two full-screen backgrounds do not fit one
    // sheet with the rest, and what does not fit goes to a second sheet the arena never loads.
    {"arenaNew",
     {
         "arenaNew_award_bg.png", "arenaNew_bg.png", "arenaNew_bottom_bg.png", "arenaNew_btn_challenge.png",
         "arenaNew_btn_plus_n.png", "arenaNew_btn_plus_s.png", "arenaNew_btn_shop.png", "arenaNew_kf_jfshop.png",
         "arenaNew_lost.png", "arenaNew_remain_textBg.png", "arenaNew_win.png", "arenaNew_kf_bg.png"}},
    {"assistant",
     {
         "assistant_guide_n.png", "assistant_guide_s.png", "assistant_item_bg.png", "assistant_right_item.png",
         "assistant_guide_0.png", "assistant_guide_1.png", "assistant_guide_2.png", "assistant_guide_3.png",
         "assistant_guide_4.png"}},
    {"assistant_worldexp",
     {
         "assistant_worldexp _btn_100_n.png", "assistant_worldexp _btn_100_s.png",
         "assistant_worldexp _btn_70_n.png", "assistant_worldexp _btn_70_s.png", "assistant_worldexp _exp_bg.png",
         "assistant_worldexp _item_bg.png"}},
    {"bazhu_bg",
     {
         "bazhu_bg.jpg"}},
    {"big_role",
     {
         "com_married.png", "big_role_1_1.png", "big_role_1_2.png", "big_role_2_1.png", "big_role_2_2.png",
         "big_role_3_1.png", "big_role_3_2.png", "big_role_4_1.png", "big_role_4_2.png"}},
    {"big_role_1_1",
     {
         "big_role_1_1.png"}},
    {"big_role_1_2",
     {
         "big_role_1_2.png"}},
    {"big_role_2_1",
     {
         "big_role_2_1.png"}},
    {"big_role_2_2",
     {
         "big_role_2_2.png"}},
    {"big_role_3_1",
     {
         "big_role_3_1.png"}},
    {"big_role_3_2",
     {
         "big_role_3_2.png"}},
    {"big_role_4_1",
     {
         "big_role_4_1.png"}},
    {"big_role_4_2",
     {
         "big_role_4_2.png"}},
    {"bug", {}},
    {"chat",
     {
         "chat_btn_biaoqing_n.png", "chat_btn_biaoqing_s.png", "chat_em_bg_n.png", "chat_em_bg_s.png",
         "chat_input_bg.png", "chat_mini_bg.png"}},
    {"chibangxingxiang",
     {
         "chibangxingxiang_1.png", "chibangxingxiang_2.png", "chibangxingxiang_3.png"}},
    {"com_btn", {}},
    {"createrole_res",
     {
         "inputbg.png"}},
    {"fashion",
     {
         "fashion_1.png", "fashion_2.png", "fashion_3.png"}},
    {"fashion_role",
     {
         "fashion_role_1.png", "fashion_role_2.png", "fashion_role_3.png"}},
    {"forge_gemstone", {}},
    {"forging_effect", {}},
    {"gang",
     {
         "btn_icon_ok.png", "com_btn_search_n.png", "com_btn_search_s.png", "funcbtn_7700.png", "funcbtn_9000.png",
         "funcbtn_9700.png", "funcbtn_9900.png", "gang_pic.png", "item_bg_2_s.png"}},
    {"gang_building",
     {
         "gang_build_bg.png", "gang_build_noopen.png", "gang_build_select.png"}},
    {"gang_donate",
     {
         "gang_donate_bg.png", "gang_tili.png"}},
    {"gang_infor",
     {
         "gang_infor_btn_xiulian.png", "gang_infor_circle_lock.png", "gang_infor_circle_n.png",
         "gang_infor_circle_s.png", "gang_infor_left_bg.png", "gang_infor_right_bg.png", "gang_infor_xuanyan.png"}},
    {"gang_manyhero",
     {
         "gang_manyhero_bg.png", "gang_manyhero_call_n.png", "gang_manyhero_call_s.png", "gang_manyhero_head.png",
         "gang_manyhero_join_n.png", "gang_manyhero_join_s.png"}},
    {"gang_xl",
     {
         "gang_xl_0.png", "gang_xl_1.png", "gang_xl_2.png", "gang_xl_3.png", "gang_xl_4.png", "gang_xl_5.png"}},
    {"gangbuild_effect", {}},
    {"horse_change",
     {
         "horse_bianshen_attr_bg.png", "horse_bianshen_bg.png"}},
    {"item_effect", {}},
    {"JHLixian",
     {
         "JHLX_Ico_KP.png", "JHLX_cishu_bg.png", "JHLX_item.png", "JHLX_jiangli_bg.png", "JHLX_Ico_MM1.png",
         "JHLX_Ico_MM2.png", "JHLX_Ico_MM3.png", "JHLX_Ico_MM4.png", "JHLX_Ico_MM5.png", "JHLX_Ico_MM6.png",
         "JHLX_Ico_MM7.png", "JHLX_Ico_MM8.png"}},
    {"lingqi",
     {
         "lingqi_arrow.png", "lingqi_boss.png", "lingqi_item_bar.png", "lingqi_item_bar_s.png", "lingqi_kedu_bg.png",
         "lingqi_kedu_bg2.png", "lingqi_pic.png", "lingqi_kedu_0.png", "lingqi_kedu_1.png", "lingqi_kedu_2.png",
         "lingqi_kedu_3.png", "lingqi_kedu_4.png"}},
    {"loudSpeaker",
     {
         "loudSpeaker_icon.png", "loudSpeaker_effect_0.png", "loudSpeaker_effect_1.png", "loudSpeaker_effect_2.png"}},
    {"mystic",
     {
         "mystic_num_bg.png", "title_bg.png"}},
    {"new_createrole_bg2", {}},
    {"new_createrole_res", {}},
    {"numInput",
     {
         "numInput_del_n.png", "numInput_del_s.png", "numInput_num_0_n.png", "numInput_num_0_s.png",
         "numInput_num_n.png", "numInput_num_s.png"}},
    {"person_jm",
     {
         "btn_c_add_d.png", "btn_c_add_n.png", "btn_c_add_s.png", "person_jm_bg.png", "person_jm_select.png",
         "person_jm_circle_0.png", "person_jm_circle_1.png", "person_jm_circle_2.png", "person_jm_circle_3.png",
         "person_jm_circle_4.png", "person_jm_circle_5.png"}},
    {"person_ng",
     {
         "taskBtn_keling.png", "taskBtn_wancheng.png", "person_neigong_sp_0.png", "person_neigong_sp_1.png",
         "person_neigong_sp_2.png", "person_neigong_sp_3.png"}},
    {"person_tm",
     {
         "com_circle_lock.png", "icon_arrowleft.png", "icon_arrowright.png", "person_tianming_L_bg.png",
         "person_tianming_R_bg.png", "person_tm_MingShu.png", "person_tm_arrow.png", "person_tm_btn1_d.png",
         "person_tm_btn1_n.png", "person_tm_btn1_s.png", "person_tm_btn2_d.png", "person_tm_btn2_n.png",
         "person_tm_btn2_s.png", "person_tm_btnC_n.png", "person_tm_btnC_s.png"}},
    {"pet_change",
     {
         "pet_bianshen_arrow_left.png", "pet_bianshen_arrow_right.png", "pet_bianshenbg.png"}},
    {"pet_effect_bg",
     {
         "com_icon_tanxi.png"}},
    {"pet_effect_light", {}},
    {"pet_horse",
     {
         "com_arrow_levelUp.png", "pet_horse_arrow.png", "pet_horse_background.png", "pet_horse_background2.png",
         "pet_horse_background_LeftBottom.png", "pet_horse_jingqingqidai.png", "pet_horse_equip_0.png",
         "pet_horse_equip_1.png", "pet_horse_equip_2.png", "pet_horse_equip_3.png"}},
    {"pet_info",
     {
         "pet_info_petbg.png"}},
    {"pet_nd",
     {
         "pet_neidan_btnAdd_n.png", "pet_neidan_btn_item.png", "pet_neidan_left.png", "pet_neidan_level_2_1.png",
         "pet_neidan_level_3_1.png", "pet_neidan_level_4_1.png", "pet_neidan_level_5_1.png",
         "pet_neidan_level_6_1.png", "pet_neidan_level_7_1.png", "pet_neidan_level_1_1.png"}},
    {"pet_sk", {}},
    {"pve",
     {
         "com_tongguan.png", "pve_TTFLayer.png", "pve_TTFLayer_02.png", "pve_WASLayer.png", "pve_WASLayer_02.png",
         "pve_bg.png", "pve_xuanzhong.png", "pve_lock_1.png", "pve_lock_2.png", "pve_lock_3.png", "pve_lock_4.png"}},
    {"rank",
     {
         "rank_info_bg.png", "rank_pet_chengzhang.png", "rank_pet_zizhi.png"}},
    {"settingBase",
     {
         "settingBase_head.png", "settingBase_progress_bg.png", "settingBase_progress_head_L.png",
         "settingBase_progress_head_R.png", "settingBase_progress_n.png"}},
    {"shop", {}},
    {"team",
     {
         "team_duizhang.png", "team_icon_dao.png", "team_icon_yi.png", "team_icon_zhiye.png", "team_infobg.png"}},
    {"tongtianfeng",
     {
         "TTF_bazhu_bg.png", "TTF_btn_bazhubang_n.png", "TTF_btn_bazhubang_s.png", "TTF_cengshu_bg.png",
         "TTF_touxiang_bg.png"}},
    // The backgrounds of the first tower's five sections of floors, one sheet each.
    {"ttf_bg1", {"ttf_bg1.jpg"}},
    {"ttf_bg2", {"ttf_bg2.jpg"}},
    {"ttf_bg3", {"ttf_bg3.jpg"}},
    {"ttf_bg4", {"ttf_bg4.jpg"}},
    {"ttf_bg5", {"ttf_bg5.jpg"}},
    {"worldmap",
     {
         "worldmap.jpg"}},
    {"zhangmenren",
     {
         "ZMR_BG.jpg", "ZMR_btn_n.png", "ZMR_btn_s.png", "ZMR_infolayer.png", "ZMR_plat.png", "fuben_qipao2.png"}},
    {"zhenxing",
     {
         "zhenxing_bg.png", "zhenxing_leader.png", "zhenxing_lock.png", "zx_box_2.png", "zhenxing_pos_0_0.png",
         "zhenxing_pos_0_1.png", "zhenxing_pos_1_0.png", "zhenxing_pos_1_1.png", "zhenxing_pos_2_0.png",
         "zhenxing_pos_2_1.png"}},
    {"zhongji",
     {
         "zhongji_circle.png", "zhongji_line.png", "zhongji_chip_1.png", "zhongji_chip_2.png", "zhongji_chip_3.png",
         "zhongji_chip_4.png", "zhongji_chip_lock_1.png", "zhongji_chip_lock_2.png", "zhongji_chip_lock_3.png",
         "zhongji_chip_lock_4.png"}},
    // The market's search button (its sheet's other pictures are the shop's part of the package).
    {"market",
     {
         "com_btn_search_n.png", "com_btn_search_s.png"}},
};

// Each path is split by filePicture, so an entry needs a folder, and a dot in its file name. Only
// the file name decides size and look: the three "box_bg.png" entries under "ui/com", "ui/pack"
// and "ui/skill" come out as the same picture.
const SheetNames kScreenFiles = {
    "ui/assistant/icon_7000.png", "ui/assistant/icon_7200.png", "ui/assistant/icon_15101.png", "ui/item/46310.png",
    "fonts/number.png", "fonts/zl_num_green.png", "fonts/zl_num_red.png", "fonts/zl_num_yellow.png",
    "ui/assistant/btn_assess_bg_n.png", "ui/assistant/btn_assess_bg_s.png", "ui/assistant/icon_assess_0.png",
    "ui/assistant/icon_assess_1.png", "ui/assistant/icon_assess_2.png", "ui/assistant/icon_assess_3.png",
    "ui/assistant/icon_assess_4.png", "ui/bar_btn.png", "ui/bar_btn_sel.png", "ui/btn/TAB2.png",
    "ui/btn/btn_180_n.png", "ui/btn/btn_180_s.png", "ui/com/box_bg.png", "ui/com/btn_gongneng_n.png",
    "ui/com/btn_gongneng_s.png", "ui/com/com_layer_bg.png", "ui/com/icon_fanye_n.png", "ui/com/icon_fanye_s.png",
    "ui/com/icon_selected_fang.png", "ui/com/icon_selected_gou.png", "ui/com/icon_star_n.png",
    "ui/com/icon_star_s.png", "ui/com/icon_yinliang.png", "ui/com/icon_yuanbao.png", "ui/com/zuan.png",
    "ui/door0_0.png", "ui/func/chat/chat_input_bg.png", "ui/func/friends/friend_attack.png",
    "ui/func/friends/friend_cell_normal.png", "ui/func/friends/friend_head.png",
    "ui/func/friends/friend_head_2_2.png", "ui/func/friends/friend_heart.png", "ui/func/friends/friend_icon.png",
    "ui/func/friends/friend_icon1.png", "ui/func/friends/friend_normal_tab.png",
    "ui/func/friends/friend_press_tab.png", "ui/func/friends/friend_search_bg.png",
    "ui/func/friends/friend_search_normal.png", "ui/func/friends/friend_search_press.png",
    "ui/func/friends/friends_readdata_normal.png", "ui/func/friends/friends_readdata_press.png",
    "ui/func/friends/friendsbless_bg.png", "ui/func/mail/switch-mask.png", "ui/func/mail/switch-off.png",
    "ui/func/mail/switch-on.png", "ui/func/mail/switch-thumb.png", "ui/leftbtn/TAB2.png", "ui/market/input_bg.png",
    "ui/minipop.png", "ui/moneyicon/moneyicon_1.png", "ui/moneyicon/moneyicon_11.png",
    "ui/moneyicon/moneyicon_18.png", "ui/moneyicon/moneyicon_2.png", "ui/moneyicon/moneyicon_21.png",
    "ui/moneyicon/moneyicon_3.png", "ui/moneyicon/moneyicon_4.png", "ui/moneyicon/moneyicon_5.png",
    "ui/moneyicon/moneyicon_9.png", "ui/moneyicon/moneyview_bg.png", "ui/pack/box_bg.png", "ui/pack/box_bg_lock.png",
    "ui/pack/ico_jiehun.png", "ui/pack/icon_taozhuang.png", "ui/pack/icon_zhuangtai.png", "ui/shop/head_bg.png",
    "ui/skill/box_bg.png", "ui/skill/skill_test.png", "ui/task/CollectingProgress1.png",
    "ui/task/CollectingProgress2.png", "ui/task/HoldAndDragLeft.pvr.gz", "ui/task/HoldAndDragRight.pvr.gz",
    "ui/task/btnTRTipsBg.pvr.gz", "ui/task/click_hand.pvr.gz", "ui/task/dian.pvr.gz",
    "ui/task/qipao_background.pvr.gz", "ui/task/qipao_huoqutianm.pvr.gz", "ui/task/qipao_shuangji.pvr.gz",
    "ui/task/qipao_xuexijineng.pvr.gz", "ui/task/sliderbtn.png", "ui/task/talkBg.pvr.gz"};

// The icons of the items the screens name and those of the design tables.
std::vector<int> itemIcons() {
    // These ids come first, then those from screenItemIcons that are not in the list yet. The
    // search covers ids already added too, so an id repeated in the tables is kept once. The order
    // carries over to the icon atlas, where it is the order in which the icons are handed to the
    // drawing code.
    std::vector<int> icons = {41001, 46011, 46051, 46061, 46071, 46251, 46382, 46413, 49001, 500000};
    for (int icon : screenItemIcons())
        if (std::find(icons.begin(), icons.end(), icon) == icons.end())
            icons.push_back(icon);
    return icons;
}

// Serves both as the widest sheet width and as the height at which packed starts another sheet. It
// should stay a power of two: heights are rounded up to one afterwards, so a limit of 2000, for
// example, would let a sheet 1990 tall grow to 2048, past the limit.
constexpr int kMaxSide = 2048;

// Doubles from 64 until the value fits, so the result is a power of two and at least 64, also for
// zero: 64 stays 64, 65 becomes 128 and 1300 becomes 2048. There is no upper bound here, so
// callers have to keep the value within reason; above 2 to the power of 30 the doubling would
// overflow an int.
int roundedUp(int value) {
    int side = 64;
    while (side < value)
        side *= 2;
    return side;
}

// Splits the names into atlases no taller than the largest side, each as small as its shelves.
std::vector<std::pair<SheetNames, std::pair<int, int>>> packed(const SheetNames& names) {
    // A first pass over the names only measures, because the width has to be settled before
    // anything can be placed. The second pass then places every picture at that width.
    int widest = 0;
    long area = 0;
    for (const std::string& name : names) {
        int w = 0, h = 0;
        pictureSize(name, w, h);
        widest = std::max(widest, w);
        // Two extra pixels are counted each way, so an 80 by 80 picture weighs 82 times 82, which
        // is 6724. The product is taken in long, as the sum over a long list grows much faster
        // than any single side.
        area += long(w + 2) * long(h + 2);
    }
    // Either a wide picture or a large total area moves the sheet up a step. The limits on the
    // widest picture lie just below the sheet widths, so one of 500 still fits 512 and one of 1000
    // still fits 1024. By area, thirty pictures of 80 by 80 make 201720, under the limit of
    // 204800, and stay at 512; the thirty-first brings 208444 and the width becomes 1024.
    const int width = widest > 1000 || area > 700L * 1024 ? kMaxSide : widest > 500 || area > 200L * 1024 ? 1024 : 512;
    // Starts with one sheet so that back() is valid for the first name. With no names at all that
    // sheet would come back with width 0, as the width is only written when a picture is placed;
    // screenAtlases avoids this by replacing an empty list with a one-frame list.
    std::vector<std::pair<SheetNames, std::pair<int, int>>> sheets(1);
    // A trial canvas with the real width but only one pixel of height. It is dropped on return,
    // and what matters is the position the shelf hands back.
    Canvas probe(width, 1);
    Shelf shelf;
    for (const std::string& name : names) {
        int w = 0, h = 0;
        pictureSize(name, w, h);
        // The position is used only to find where the sheet ends and is not stored. Drawing later
        // receives just the names and the sheet size, so it has to place the same names in the
        // same order and with the same sizes to stay inside that size.
        Frame f = shelf.take(probe, name, w, h);
        // A picture placed at y 1990 with a height of 80 would end at 2070, so it goes to a new
        // sheet. The shelf must be replaced as well, or the next position would carry on below the
        // full sheet. The second position is not checked again, so each picture by itself must be
        // no taller than the limit. Later names all follow to the new sheet, even if a small one
        // would still fit the old one.
        if (f.y + h > kMaxSide) {
            sheets.emplace_back();
            shelf = Shelf();
            f = shelf.take(probe, name, w, h);
        }
        sheets.back().first.push_back(name);
        // Takes the larger of the old and the new bottom edge, because a shorter picture can
        // follow a taller one on the same shelf: after one ending at 300, another ending at 80
        // must leave the height at 300.
        sheets.back().second = {width, std::max(sheets.back().second.second, f.y + h)};
    }
    // Rounding waits until all pictures are placed, since the height is still growing before that.
    // The width needs none, as the three possible widths are powers of two already.
    for (auto& sheet : sheets)
        sheet.second.second = roundedUp(sheet.second.second);
    return sheets;
}

// Adds one plan for each sheet the names need. The first keeps the plain name, which is the one a
// screen asks for, and further sheets are numbered from 2: "com_screen", "com_screen_2",
// "com_screen_3". screenSceneAtlases builds the same names on its own, so a change to the scheme
// has to be made in both.
void addSheet(std::vector<AtlasPlan>& atlases, const std::string& name, const SheetNames& names) {
    std::vector<std::pair<SheetNames, std::pair<int, int>>> sheets = packed(names);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // A copy for the drawing function to capture by value. That function runs after this one
        // has returned, when the local list of sheets is gone.
        SheetNames part = sheets[i].first;
        const std::string atlas = i == 0 ? name : name + "_" + std::to_string(i + 1);
        atlases.push_back({atlas, sheets[i].second.first, std::max(64, sheets[i].second.second),
                           [part](Canvas& canvas) { return drawNamedFrames(canvas, part); }});
    }
}

// "ui/com/box_bg.png" -> folder "ui/com", name "box_bg", extension ".png".
AtlasPlan filePicture(const std::string& path) {
    // The last slash ends the folder, so the folder may have several levels.
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    const std::string file = path.substr(slash + 1);
    // Searches from the front so that a double extension stays whole: "dian.pvr.gz" gives "dian"
    // and ".pvr.gz". A file name without a dot would make the substr below throw, as its start
    // would lie past the end.
    const std::size_t dot = file.find('.');
    int w = 0, h = 0;
    pictureSize(file, w, h);
    // The closure holds its own copy of the file name, because the plan outlives this call.
    return picture(folder, file.substr(0, dot), file.substr(dot), w, h,
                   [file](Canvas& canvas) { drawNamedPicture(canvas, file); });
}

// Every item picture is 80 by 80 and named by its id, so icon 41001 in "ui/item" becomes
// "ui/item/41001.png". The look comes from the id through drawItemPicture, not from a file name as
// in filePicture.
AtlasPlan itemPicture(const std::string& folder, int icon) {
    return picture(folder, std::to_string(icon), ".png", 80, 80, [icon](Canvas& canvas) { drawItemPicture(canvas, icon); });
}

} // namespace

// Finds the number of common sheets by packing the common frames again instead of keeping a count,
// so it can be called before or after screenAtlases. The result depends only on the fixed list and
// the picture sizes, which keeps it in step with the plans.
std::vector<std::string> screenSceneAtlases() {
    std::vector<std::string> names;
    // The numbering must match addSheet: index 0 has no suffix and index 1 gives "_2". A name that
    // differed would ask the scene for an atlas no plan makes.
    for (std::size_t i = 0; i < packed(kCommonFrames).size(); ++i)
        names.push_back(i == 0 ? std::string(kScreenCommonAtlas) : kScreenCommonAtlas + std::string("_") + std::to_string(i + 1));
    names.push_back(kItemIconAtlas);
    return names;
}

// Collects the plans in a fixed order: common frames, screen sheets, single pictures, then item
// icons. Nothing is drawn yet; each plan holds the function that will do it.
std::vector<AtlasPlan> screenAtlases() {
    std::vector<AtlasPlan> atlases;
    addSheet(atlases, kScreenCommonAtlas, kCommonFrames);
    for (const auto& [name, frames] : kScreenSheets)
        addSheet(atlases, name, frames.empty() ? SheetNames{std::string(name) + "_sheet.png"} : frames);
    for (const std::string& path : kScreenFiles)
        atlases.push_back(filePicture(path));
    // Builds the eight portrait paths from "friend_head_1_1.png" to "friend_head_4_2.png", job
    // first and then sex.
    for (int job = 1; job <= 4; ++job)
        for (int sex = 1; sex <= 2; ++sex)
            atlases.push_back(filePicture("ui/func/friends/friend_head_" + std::to_string(job) + "_" +
                                          std::to_string(sex) + ".png"));
    // Item icons: the pictures the screens open by path, and the frames of the icon atlas the
    // game scene loads.
    const std::vector<int> icons = itemIcons();
    // The same list feeds these single pictures and the icon atlas below, so an icon opened by
    // path also exists as a frame.
    for (int icon : icons)
        atlases.push_back(itemPicture("ui/item", icon));
    // This picture goes to the "ui/pack" folder, which the loop above does not fill.
    atlases.push_back(itemPicture("ui/pack", 10521));
    // The height allows for rows of 12 icons at 82 pixels, 984 of the 1024 across. The added row
    // covers a remainder: 130 icons give 11 rows, 902 pixels, rounded up to 1024. This atlas does
    // not go through packed and is not split; up to 287 icons it stays within 2048, while 288 make
    // 25 rows, 2050 pixels, and the height becomes 4096. The list is captured by value because
    // drawing happens after this function returns.
    atlases.push_back({kItemIconAtlas, 1024, roundedUp(int(icons.size() / 12 + 1) * 82),
                       [icons](Canvas& canvas) { return drawItemIcons(canvas, icons, ".png"); }});
    return atlases;
}

} // namespace demopack
