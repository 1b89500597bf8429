// The pictures of the screens reached from the main interface (character, social, competition,
// main-interface, world and toolkit screens), drawn by one small kit: the look of a picture -
// panel, button, tab, slot, bar, icon, portrait, ... - and its size follow from its name, so a
// screen's atlas is only a list of names. Item icons are drawn by id, portraits by job and sex.
#include "tools/demopack/ScreenPictures.h"

#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

const Color4 kGold(235, 195, 100, 255);
const Color4 kInk(40, 24, 16, 255);
const Color4 kIvory(250, 235, 200, 255);

// What a picture shows.
enum class Look {
    Panel,     // a window panel: dark plate with a gold rim
    Backdrop,  // a whole-screen scene: sky, hills and mist
    Banner,    // a title bar
    Header,    // a bar under column titles: a title bar without its end knobs, which the titles reach
    Line,      // a separator
    Button,    // a plate button (its state from the name's "_n", "_s", "_d")
    Round,     // a round button or radio ring
    Symbol,    // a round button with a sign (+, -, arrows, tick, lens, lock, ?)
    Tab,       // a tab, rounded at the top
    Icon,      // a round badge with a sign or a character
    Ring,      // a round frame, empty inside
    Halo,      // a selection ring around what it marks, clear inside
    Slot,      // a square item cell
    Bar,       // a progress bar's fill
    Trough,    // a progress bar's empty track
    Field,     // an input box
    Star,      // a star, lit or dark
    Arrow,     // an arrow
    Highlight, // a glowing selection frame, empty inside
    Portrait,  // a head and shoulders of a job and sex
    Figure,    // a standing figure of a job and sex
    Creature,  // a pet or a mount
    Stamp,     // a stamped word ("已领取", "战", ...)
    Toggle,    // an on/off switch
    Tile,      // a floor tile seen from above at a slant: a flat diamond
    Coin,      // a currency coin with its character
    Cell,      // a table row
    Mark,      // a small mark: a tick, a cross, a dot
};

// The picture's look and size, chosen by the first entry whose text the name holds.
struct Rule {
    const char* part;
    Look look;
    int w, h;
};

// Whole names first, then parts from the most particular to the most general.
const Rule kRules[] = {
    // Panels of known places.
    {"com_left_bg", Look::Panel, 460, 520},
    {"com_pack_bg_left", Look::Panel, 460, 520},
    {"com_bottom_bg", Look::Panel, 1000, 580},
    {"com_layer_bg", Look::Panel, 1020, 640},
    // The tower's sweep button: round, on the 100-point function backing it is centred on.
    {"com_btn_qingjiao", Look::Icon, 90, 90},
    // The boss map's ranking toggle, centred 29 px in from the right edge (an arrow out and back in),
    // its auto-fight toggle 60 px in, and its bonus buttons, which carry an item icon at their middle.
    {"com_btn_hide", Look::Symbol, 50, 50},
    {"com_btn_show", Look::Symbol, 50, 50},
    {"com_btn_tuoguan", Look::Button, 110, 56},
    {"com_btn_quxiao", Look::Button, 110, 56},
    {"funcbtn_btn_sm", Look::Round, 70, 70},
    {"dialog", Look::Panel, 560, 320},
    {"minipop", Look::Panel, 460, 300},
    {"quick_tip_bg", Look::Panel, 520, 260},
    {"chat_person_bg", Look::Panel, 260, 330},
    {"chat_mini_bg", Look::Panel, 960, 480},
    // The blessing's reward box: three item cells in a row across its lower 110 points, the gift's
    // price 60 above its middle within its top band.
    {"friendsbless_bg", Look::Panel, 430, 160},
    // The friend search's input box, centred 435 into the search row: it ends left of the search
    // button 890 in and, in the 0.9375 scale of a short screen's list, right of the window's tabs.
    {"friend_search_bg", Look::Panel, 740, 90},
    // The ranked pet's and mount's model stands on it, below the fighting power and the owner's name.
    {"rank_info_bg", Look::Panel, 300, 230},
    // The rows of the ranking tables: the rank, the name and the value stand on one plate; stretched
    // twice it spans a row of the wide tables (920).
    {"rank_btn_", Look::Cell, 460, 64},
    // The rings of the pet's aptitude and growth: the caption and the value stand inside.
    {"rank_pet_", Look::Ring, 90, 90},
    {"team_infobg", Look::Panel, 420, 120},
    // The guild info page's two columns over its declaration: the six values (420 wide) and the eight
    // activity circles, four in a row 140 apart (520 wide).
    {"gang_infor_left_bg", Look::Panel, 420, 330},
    {"gang_infor_right_bg", Look::Panel, 520, 330},
    // The activity circle of cultivation: a round sign on its circle, like the other activities'.
    {"gang_infor_btn_xiulian", Look::Icon, 80, 80},
    {"gang_infor_xuanyan", Look::Field, 560, 110},
    // The donation log's box, holding eight lines 50 points apart; its top below the level caption
    // (240 above the middle).
    {"gang_donate_bg", Look::Panel, 400, 440},
    {"gang_manyhero_bg", Look::Panel, 960, 520},
    {"gang_build_bg", Look::Panel, 960, 300},
    // The destiny page's halves, 476 apart: the bag's page arrow 222 right of the right half's
    // middle stands inside it.
    {"person_tianming_L_bg", Look::Panel, 470, 520},
    {"person_tianming_R_bg", Look::Panel, 470, 520},
    // Its two buttons, 140 apart, side by side.
    {"person_tm_btn1", Look::Button, 130, 56},
    {"person_tm_btn2", Look::Button, 130, 56},
    {"person_jm_bg", Look::Panel, 460, 520},
    // The inner-pill page: each pill's level picture sits on its round type button, and the
    // selection frame rings the selected button only, clear of the pill's texts to the right.
    {"pet_neidan_left", Look::Highlight, 120, 120},
    {"pet_neidan_btn_item", Look::Ring, 110, 110},
    {"pet_neidan_level_", Look::Icon, 80, 80},
    // The add button feeds one pill item: a plus, in the column of the finished rows' stamps.
    {"pet_neidan_btnAdd", Look::Symbol, 44, 44},
    {"pet_bianshenbg", Look::Panel, 460, 520},
    {"horse_bianshen_bg", Look::Panel, 460, 520},
    {"horse_bianshen_attr_bg", Look::Panel, 300, 140},
    {"pet_info_petbg", Look::Panel, 420, 300},
    {"pet_horse_background_LeftBottom", Look::Panel, 460, 160},
    {"pet_horse_background", Look::Panel, 460, 520},
    // The assistant's task and activeness rows: inside their 450 and 460 wide cells (centred 200 and
    // 210 in), no higher than the activeness rows' pitch.
    {"assistant_item_bg", Look::Cell, 400, 70},
    // The guide topics' rows: the topic's icon, title and subtitle stand on the plate, which its
    // 450 x 104 cell holds centred 215 in; the chosen topic's frame, centred 222 in, holds the plate.
    {"assistant_guide_n", Look::Cell, 430, 100},
    {"assistant_guide_s", Look::Highlight, 444, 104},
    {"assistant_right_item", Look::Panel, 460, 120},
    {"assistant_worldexp _item_bg", Look::Cell, 920, 140},
    // The frame of a world-experience option: its icon and amount; the title bar lies above, the button below.
    {"assistant_worldexp _exp_bg", Look::Panel, 200, 130},
    {"arenaNew_award_bg", Look::Panel, 560, 110},
    {"arenaNew_bottom_bg", Look::Panel, 1000, 200},
    {"arenaNew_remain_textBg", Look::Field, 260, 44},
    // The name plate under an arena figure: the name and level above, the rank below; a plain plate,
    // without a title bar's knobs at the ends of the name.
    {"arenaNew_name", Look::Cell, 200, 70},
    // The replay buttons of the fight records, one below the other 50 apart: a won and a lost fight.
    {"arenaNew_win", Look::Icon, 46, 46},
    {"arenaNew_lost", Look::Icon, 46, 46},
    // The card-flip adventure's cards: dealt 120 apart from the board's middle, under the caption
    // above them and over the status bar below; the back carries an emblem, a face its value.
    {"JHLX_Ico_KP", Look::Stamp, 116, 160},
    {"JHLX_Ico_MM", Look::Stamp, 116, 160},
    {"JHLX_jiangli_bg", Look::Panel, 300, 200},
    {"JHLX_cishu_bg", Look::Field, 260, 50},
    {"ZMR_infolayer", Look::Panel, 540, 420},
    {"ZMR_plat", Look::Slot, 260, 80},
    {"TTF_bazhu_bg", Look::Panel, 300, 400},
    {"TTF_cengshu_bg", Look::Banner, 260, 60},
    {"TTF_touxiang_bg", Look::Ring, 110, 110},
    // Drawn at half size: the tower floor shows its section's background at twice its size.
    {"ttf_bg", Look::Backdrop, 640, 360},
    // The spirit ruler: five stages of 62 points, one segment picture for each stage reached.
    {"lingqi_kedu_bg2", Look::Trough, 60, 330},
    {"lingqi_kedu_bg", Look::Trough, 60, 330},
    {"lingqi_kedu_", Look::Bar, 40, 62},
    {"lingqi_item_bar", Look::Cell, 420, 100},
    // The guild boss standing on its round altar.
    {"lingqi_pic", Look::Ring, 280, 280},
    {"lingqi_boss", Look::Creature, 240, 240},
    // The towers' selection: drawn at twice its size inside the window, the help button on its
    // corner (480, 270), below the window's title; a tier's card holds its three rewards 165 below
    // its middle; the chosen tier's frame goes round the card.
    {"pve_bg", Look::Panel, 480, 270},
    {"pve_TTFLayer", Look::Backdrop, 310, 416},
    {"pve_WASLayer", Look::Backdrop, 310, 416},
    {"settingBase_progress_bg", Look::Trough, 400, 24},
    {"settingBase_progress_n", Look::Bar, 400, 24},
    {"settingBase_progress_head", Look::Round, 30, 30},
    {"settingBase_head", Look::Round, 44, 44},
    // The stock box of a shop card: its number stands in the lower right, 10 right of the middle and
    // 20 below it, inside the box.
    {"mystic_num_bg", Look::Field, 72, 60},
    // The half-panel title bar carries column titles from end to end: no knobs at its ends.
    {"com_title_bg_short", Look::Header, 440, 50},
    {"title_bg", Look::Banner, 400, 60},
    // Drawn at twice its size, as large as the page's bottom panel: the nine cells and the hint at
    // the lower left lie inside its rim.
    {"zhenxing_bg", Look::Panel, 500, 280},
    // The formation's cells, 180 apart along a row and 110 from row to row: flat tiles that neither
    // touch each other nor leave the panel.
    {"zhenxing_pos_", Look::Tile, 150, 80},
    {"zx_box", Look::Slot, 120, 120},
    {"zhongji_circle", Look::Halo, 140, 140},
    // The goal chips carry their number in their lower part (8 left of the middle to 35 below it).
    {"zhongji_chip_lock", Look::Symbol, 76, 76},
    {"zhongji_chip", Look::Icon, 76, 76},
    {"zhongji_line", Look::Line, 6, 80},
    // The divine weapon's seal: a ring round the second goal's chip at its middle.
    {"zhongji_arms", Look::Ring, 170, 170},
    {"person_head_bg", Look::Ring, 120, 120},
    // Drawn at twice its size behind the fashion page: the figure on the left and the strip of four
    // cards on the right stand on it.
    {"fashion_bg", Look::Panel, 500, 270},
    {"fashion_item", Look::Slot, 150, 220},
    {"fashion_s", Look::Highlight, 150, 220},
    {"gang_build_noopen", Look::Highlight, 110, 110},
    {"gang_build_select", Look::Highlight, 110, 110},
    {"gang_build_", Look::Icon, 100, 100},
    {"gang_donate_", Look::Icon, 120, 120},
    // The guild list's emblem beast, 420 left of the middle: it stands inside the panel's edge (510).
    {"gang_pic", Look::Creature, 260, 260},
    // The many heroes' seats, 150 apart: a seated member's ring holds the avatar above its middle and
    // the name 45 below it; an empty seat's join or call button leaves a gap to the next one.
    {"gang_manyhero_head", Look::Ring, 130, 130},
    {"gang_manyhero_join", Look::Button, 130, 56},
    {"gang_manyhero_call", Look::Button, 130, 56},
    // The guild award's amount box, stretched 1.3 times from 158 left of the left panel's middle:
    // it ends inside the panel.
    {"gang_infor_input", Look::Field, 230, 44},
    // A locked activity place: a lock on the plain circle.
    {"gang_infor_circle_lock", Look::Symbol, 90, 90},
    {"gang_infor_circle", Look::Round, 90, 90},
    // The destiny-points sign just left of the points number of the ring's top row.
    {"person_tm_MingShu", Look::Icon, 40, 40},
    // Behind the re-roll page's attribute lines, inside the left half's panel (470 wide, 60 right of
    // its middle).
    {"xilian_bg", Look::Panel, 340, 320},
    {"lianlu", Look::Ring, 200, 200},
    {"banner_bg", Look::Banner, 700, 50},
    {"numInput_num", Look::Button, 90, 70},
    {"numInput_del", Look::Symbol, 90, 70},
    // The friend request rows' bar: the row's text (from 100) and its answer buttons (80 x 80, to 940)
    // lie on it. (The chat window's input bar of the same name is a frame of the chat atlas.)
    {"chat_input_bg", Look::Field, 900, 84},
    {"chat_em_bg", Look::Slot, 60, 60},
    {"inputbg", Look::Field, 320, 50},
    {"input_bg", Look::Field, 320, 50},
    {"com_count_bg", Look::Field, 220, 44},
    {"com_input_bg", Look::Field, 260, 50},
    {"moneyview_bg", Look::Field, 200, 40},
    {"com_title_bg_long", Look::Banner, 700, 56},
    {"com_line_long", Look::Line, 900, 4},
    {"com_line_short", Look::Line, 420, 4},
    {"com_line", Look::Line, 600, 4},
    {"com_bg_", Look::Ring, 160, 160},
    {"com_lost", Look::Creature, 160, 160},
    {"com_circle_lock_40", Look::Ring, 40, 40},
    {"com_circle_40", Look::Ring, 40, 40},
    {"com_circle_lock", Look::Ring, 90, 90},
    {"com_circle", Look::Ring, 90, 90},
    {"com_married", Look::Stamp, 60, 60},
    {"com_finish", Look::Stamp, 120, 56},
    {"com_kelingqu", Look::Stamp, 120, 56},
    {"com_yilingqu", Look::Stamp, 120, 56},
    {"com_tongguan", Look::Stamp, 120, 56},
    {"com_weijihuo", Look::Stamp, 120, 56},
    {"com_yimanji", Look::Stamp, 120, 56},
    {"com_zhandou", Look::Stamp, 64, 64},
    {"com_icon_ketupo", Look::Stamp, 56, 56},
    {"com_arrow_levelUp", Look::Arrow, 60, 40},
    {"com_tab_right", Look::Tab, 64, 130},
    {"com_tab", Look::Tab, 150, 64},
    {"TAB2", Look::Tab, 150, 64},
    {"normal_tab", Look::Tab, 150, 64},
    {"press_tab", Look::Tab, 150, 64},
    // The selected row's mark over a list row: a glowing frame, the row's content showing through.
    {"tableview_cell_bg2_s", Look::Highlight, 440, 100},
    {"tableview_cell", Look::Cell, 440, 90},
    // The ranking rows (500 wide, their texts from 85 to 370): the first three places' plates, and the
    // frame drawn over every row, faint and lit when the row is chosen.
    {"rank_btn_4", Look::Highlight, 460, 64},
    {"rank_btn_", Look::Cell, 460, 64},
    // The mail pages' rows (500 x 140, the plate's middle at 265): the head, the name and the power and
    // the texts of a mail stand on it, the badge at (470, 120) on its corner; its left end clear of
    // the page's left tabs.
    {"friend_cell", Look::Cell, 440, 120},
    {"toggle_", Look::Toggle, 100, 44},
    // The mail form's switches. The currency switch slides its two sides under a clear rim (the mask),
    // the thumb between the side's word (16 high, two characters) and the end; a mail-kind toggle shows
    // one side alone, left of its caption 30 right of its middle.
    {"switch-thumb", Look::Toggle, 16, 24},
    {"switch-", Look::Toggle, 54, 24},
    {"pro_340_bg", Look::Trough, 344, 24},
    {"pro_340_", Look::Bar, 340, 20},
    {"pro_280_bg", Look::Trough, 284, 24},
    {"pro_280_", Look::Bar, 280, 20},
    {"pro_422_", Look::Bar, 422, 20},
    {"pro_bg_", Look::Trough, 426, 24},
    {"pro_dart_bg", Look::Trough, 300, 22},
    {"pro_dart", Look::Bar, 300, 22},
    {"big_role_", Look::Figure, 260, 420},
    {"fashion_role_", Look::Figure, 260, 420},
    {"chibangxingxiang_", Look::Creature, 260, 260},
    {"head_", Look::Portrait, 96, 96},
    {"_ava_", Look::Portrait, 96, 96},
    {"moneyicon_", Look::Coin, 40, 40},
    {"icon_yinliang", Look::Coin, 40, 40},
    {"icon_yuanbao", Look::Coin, 40, 40},
    {"zuan", Look::Coin, 40, 40},
    {"zhanli", Look::Stamp, 60, 60},
    {"zli_txt", Look::Stamp, 50, 60},
    {"zli_num", Look::Mark, 40, 60},
    {"mui_zhan_bg", Look::Field, 260, 50},
    {"icon_zhiye_", Look::Icon, 56, 56},
    {"mui_job_", Look::Icon, 56, 56},
    {"tianming_icon", Look::Icon, 80, 80},
    {"team_icon", Look::Icon, 56, 56},
    {"team_duizhang", Look::Stamp, 56, 56},
    {"zhenxing_leader", Look::Stamp, 56, 56},
    {"zhenxing_lock", Look::Mark, 56, 56},
    {"item_lock", Look::Mark, 30, 30},
    // The dark strip over the foot of an icon that carries its count: 32 below the middle of an
    // icon of 80, it ends at the icon's foot.
    {"icon_black", Look::Mark, 80, 20},
    {"lock", Look::Symbol, 60, 60},
    {"selected", Look::Highlight, 100, 100},
    {"select", Look::Highlight, 100, 100},
    {"xuanzhong", Look::Highlight, 310, 424},
    {"bag_border", Look::Highlight, 96, 96},
    // An empty worn slot of the bag shows what its slot takes.
    {"box_bg_equip", Look::Slot, 90, 90},
    {"box_bg", Look::Slot, 96, 96},
    // The guild member list's selected row: a glowing frame around the whole row.
    {"item_bg_2_s", Look::Highlight, 980, 77},
    {"item_bg", Look::Slot, 96, 96},
    {"circle", Look::Round, 50, 50},
    {"star", Look::Star, 36, 36},
    {"plus", Look::Symbol, 60, 60},
    {"add", Look::Symbol, 60, 60},
    {"subtract", Look::Symbol, 60, 60},
    {"minus", Look::Symbol, 60, 60},
    // The text buttons of the friend requests and of the mail pages, stretched to 80 x 80 and 100 x 50:
    // a plain plate on which their white captions read.
    {"friend_search_normal", Look::Button, 100, 50},
    // The head on a mail form's friend row.
    {"friend_head.", Look::Portrait, 80, 80},
    {"friend_search_press", Look::Button, 100, 50},
    {"search", Look::Symbol, 60, 60},
    {"xinxi", Look::Symbol, 56, 56},
    {"btn_icon_", Look::Symbol, 60, 60},
    {"suo", Look::Symbol, 56, 56},
    {"fanye", Look::Symbol, 56, 56},
    {"_Up_", Look::Symbol, 56, 56},
    {"arrow", Look::Arrow, 44, 44},
    {"qipao", Look::Panel, 260, 110},
    {"talkBg", Look::Panel, 700, 180},
    {"TipsBg", Look::Panel, 300, 120},
    {"click_hand", Look::Arrow, 80, 80},
    {"dian", Look::Mark, 24, 24},
    {"HoldAndDrag", Look::Arrow, 120, 80},
    {"CollectingProgress1", Look::Trough, 300, 24},
    {"CollectingProgress2", Look::Bar, 300, 24},
    {"sliderbtn", Look::Round, 40, 40},
    {"door", Look::Icon, 120, 160},
    {"levelup_", Look::Stamp, 300, 120},
    {"loudSpeaker_effect", Look::Icon, 60, 60},
    {"funcbtn_", Look::Icon, 80, 80},
    {"model", Look::Creature, 260, 260},
    {".jpg", Look::Backdrop, 1136, 640},
    {"_bg.png", Look::Panel, 300, 200},
    {"btn_180", Look::Button, 180, 64},
    {"bar_btn", Look::Button, 200, 64},
    {"btn_gongneng", Look::Symbol, 90, 90},
    // The assessment rows: inside their 450 x 106 cells, centred 215 in.
    {"btn_assess", Look::Cell, 430, 96},
    {"readdata", Look::Button, 160, 56},
    {"friend_search", Look::Button, 140, 56},
    {"btn", Look::Button, 150, 60},
    {"_n.png", Look::Button, 150, 60},
    {"_s.png", Look::Button, 150, 60},
    {"icon", Look::Icon, 60, 60},
    {"ico", Look::Icon, 60, 60},
};

// Sizes of their own: the size a screen lays its picture out for, where the rule's would not fit.
struct Size {
    const char* name;
    int w, h;
};

const Size kSizes[] = {
    // The input box holds a page number or a short text centred at (58, 25), between the buttons
    // beside it.
    {"com_input_bg.png", 116, 50},
    {"1.png", 80, 80}, {"123.png", 64, 64}, {"2.png", 80, 80}, {"3.png", 80, 80}, {"4.png", 80, 80},
    {"41001.png", 80, 80}, {"46001.png", 64, 64}, {"46051.png", 80, 80}, {"46310.png", 90, 90},
    {"46413.png", 90, 90}, {"5.png", 80, 80}, {"500000.png", 80, 80}, {"502.png", 60, 60}, {"6.png", 80, 80},
    {"7.png", 90, 90}, {"CollectingProgress1.png", 100, 20}, {"CollectingProgress2.png", 100, 20},
    {"StandingRound.pvr.gz", 60, 30}, {"ZMR_infolayer.png", 540, 420}, {"Zhen_BaiNiao.pvr.gz", 240, 140},
    {"Zhen_HuDie.pvr.gz", 240, 140}, {"arenaNew_award_bg.png", 400, 100}, {"arenaNew_bg.png", 1280, 960},
    {"arenaNew_bottom_bg.png", 1000, 180}, {"arenaNew_btn_plus_s.png", 50, 50}, {"arenaNew_kf_bg.png", 1280, 960},
    {"background4.pvr.gz", 600, 340}, {"bar_btn.png", 60, 40}, {"bar_btn_sel.png", 60, 40}, {"box_bg.png", 90, 90},
    {"box_bg_lock.png", 96, 96}, {"btn_180_n.png", 180, 60}, {"btn_180_s.png", 180, 60},
    {"btn_c_add_d.png", 52, 52}, {"btn_c_add_n.png", 52, 52}, {"btn_c_add_s.png", 52, 52}, {"btn_close_n.png", 50, 50},
    {"btn_close_s.png", 50, 50}, {"btn_gongneng_n.png", 90, 90}, {"btn_gongneng_s.png", 90, 90},
    {"btn_gray_n.png", 60, 60}, {"btn_n.png", 60, 60}, {"btn_s.png", 60, 60}, {"chat_bg.png", 120, 20},
    {"com_bg_baoshi.png", 70, 70}, {"com_bg_zhuangbei.png", 70, 70}, {"com_bottom_bg.png", 1020, 560},
    {"com_btn_Up_n.png", 44, 44}, {"com_btn_Up_s.png", 44, 44}, {"com_btn_xinxi_n.png", 44, 44},
    {"com_btn_xinxi_s.png", 44, 44}, {"com_circle_40.png", 40, 40}, {"com_circle_lock_40.png", 40, 40},
    {"com_friendsFight_n.png", 56, 56}, {"com_friendsFight_s.png", 56, 56}, {"com_left_bg.png", 470, 560},
    {"com_line_short.png", 420, 4}, {"com_pack_bg_left.png", 440, 352}, {"com_tab_right_n.png", 40, 90},
    {"com_tab_right_s.png", 40, 90}, {"com_tip_Layer_bg.png", 470, 560},
    // The half-panel title bar: the task board's longest title (seven letters) and the guild award
    // list's column titles 65 to 360 across its 470-wide panel stand on it; twice as wide it spans the
    // guild ranking's 920-wide table.
    {"com_title_bg_short.png", 440, 50},
    // The header bar of the seat, cart and market lists: their column titles stand on it from 410 left
    // of its middle to 380 right of it, clear of its end knobs.
    {"com_title_bg_long.png", 960, 56},
    // The scripture pavilion's free-count plate stands 350 (scaled to the screen's height) below the
    // middle: low enough to end above the bottom edge.
    {"CJG_tips_bg.png", 300, 110},
    {"com_zhongzhanli.png", 36, 36}, {"dialog_bg.png", 300, 200}, {"digits.png", 200, 26}, {"em_106.png", 50, 50},
    // A fashion's card, 150 from the next, holds its picture and, 56 below the picture's middle, its
    // name; its bonuses stand below it, the selection frame rings it.
    {"fashion_item.png", 140, 146}, {"fashion_s.png", 146, 152}, {"fire.png", 32, 32},
    {"friend_head_1_1.png", 96, 96}, {"friend_head_2_2.png", 96, 96}, {"friend_heart.png", 90, 90},
    {"friend_icon1.png", 30, 30}, {"friends_readdata_normal.png", 200, 60},
    {"friend_attack.png", 44, 44}, {"friend_icon.png", 40, 40},
    {"friends_readdata_press.png", 200, 60}, {"funcbtn_0.png", 80, 80}, {"funcbtn_5000.png", 80, 80},
    {"funcbtn_btn_gongneng_n.png", 110, 110}, {"gang_infor_xuanyan.png", 560, 110}, {"ico_jiehun.png", 70, 70},
    {"ico_zhan_up.png", 16, 24}, {"icon_arrowleft.png", 30, 60}, {"icon_arrowright.png", 30, 60},
    {"icon_fanye_n.png", 14, 14}, {"icon_fanye_s.png", 14, 14}, {"icon_star_n.png", 24, 24},
    {"icon_star_s.png", 24, 24}, {"icon_taozhuang.png", 70, 70}, {"icon_yinliang.png", 30, 30},
    {"icon_yuanbao.png", 24, 24}, {"icon_zhiye_2.png", 40, 40}, {"icon_zhuangtai.png", 70, 70},
    {"item_lock.png", 24, 24}, {"item_selected.png", 100, 100}, {"lianhun_act_12_0.png", 80, 80},
    {"lianlu.png", 200, 200}, {"lingqi_item_bar.png", 420, 110}, {"lingqi_item_bar_s.png", 420, 110},
    {"minipop.png", 300, 120}, {"moneyicon_21.png", 24, 24}, {"moneyicon_3.png", 24, 24},
    {"moneyicon_9.png", 30, 30}, {"mui_btn_plus_n.png", 40, 40}, {"mui_cz_n.png", 60, 60},
    {"mui_head_bg1.png", 300, 140}, {"mui_pro_hp.png", 160, 16}, {"mui_pro_tili.png", 160, 16},
    {"mui_role_ava_3_1.png", 90, 90}, {"mui_vip_n_0.png", 70, 36}, {"mui_zhan_bg.png", 150, 30},
    {"number.png", 260, 26}, {"number_green.png", 64, 64}, {"person_head_2_1.png", 80, 80},
    {"person_head_bg.png", 96, 96}, {"person_jm_circle_0.png", 72, 72}, {"person_jm_circle_1.png", 72, 72},
    {"person_jm_circle_2.png", 72, 72}, {"person_jm_circle_3.png", 72, 72}, {"person_jm_circle_4.png", 72, 72},
    {"person_jm_circle_5.png", 72, 72}, {"pet_horse_arrow.png", 40, 24}, {"pet_horse_background.png", 400, 300},
    {"pet_horse_background2.png", 460, 390}, {"pet_horse_background_LeftBottom.png", 600, 200},
    {"pet_horse_equip_1.png", 44, 44}, {"pet_horse_equip_2.png", 44, 44}, {"pet_horse_equip_3.png", 44, 44},
    {"pet_info_petbg.png", 400, 320}, {"pro_340_bg.png", 340, 22},
    {"pro_340_blu.png", 340, 20}, {"pro_340_red.png", 340, 20}, {"pro_340_yel.png", 340, 20},
    {"tableview_cell_bg_n.png", 436, 120}, {"tableview_cell_bg_s.png", 436, 120}, {"taskPanl_progress.png", 800, 12},
    {"taskPanl_progressBg.png", 820, 18}, {"taskPanl_progress_button.png", 90, 90},
    {"taskPanl_rightbutton_n.png", 80, 86}, {"tipbtn_bg.png", 80, 80}, {"tipbtn_ico_mail.png", 50, 50},
    {"title_bg.png", 300, 40},
    // The destiny stars carry their name and level across their lower part, 50 in from the left.
    {"tm_1.png", 100, 100}, {"tm_2.png", 100, 100}, {"tm_3.png", 100, 100}, {"tm_4.png", 100, 100},
    {"tm_5.png", 100, 100}, {"tm_6.png", 100, 100}, {"tm_7.png", 100, 100}, {"tm_8.png", 100, 100},
    {"tm_9.png", 100, 100}, {"tm_10.png", 100, 100}, {"tm_11.png", 100, 100}, {"tm_12.png", 100, 100},
    {"zl_num_small.png", 100, 52}, {"zuan.png", 24, 24}, {"zx_box_2.png", 100, 60},
};

// Words stamped on pictures, and characters on coins and badges.
struct Word {
    const char* part;
    const char* text;
};

const Word kWords[] = {
    {"com_finish", "已完成"},    {"com_kelingqu", "可领取"},   {"com_yilingqu", "已领取"},
    {"com_tongguan", "已通关"},  {"com_weijihuo", "未激活"},   {"com_yimanji", "已满级"},
    {"com_bg_zhuangbei", "装"}, {"com_bg_baoshi", "宝"}, {"com_bg_juanzhou", "卷"}, {"com_bg_wupin", "物"},
    {"com_married", "婚"},       {"com_zhandou", "战"},        {"com_icon_ketupo", "破"},
    {"team_duizhang", "队长"},   {"zhenxing_leader", "帅"},    {"zhanli", "战"},
    {"zli_txt_zhan", "战"},      {"levelup_", "升级"},         {"moneyicon_1.", "银"},
    {"moneyicon_2.", "元"},      {"moneyicon_3.", "券"},       {"moneyicon_4.", "体"},
    {"moneyicon_5.", "声"},      {"moneyicon_9.", "贡"},       {"moneyicon_11.", "阅"},
    {"moneyicon_18.", "帮"},     {"moneyicon_21.", "成"},      {"icon_yinliang", "银"},
    {"icon_yuanbao", "元"},      {"zuan", "钻"},               {"zhiye_1", "刀"},
    {"zhiye_2", "剑"},           {"zhiye_3", "枪"},            {"zhiye_4", "医"},
    {"mui_job_1", "刀"},         {"mui_job_2", "剑"},          {"mui_job_3", "枪"},
    {"mui_job_4", "医"},         {"team_icon_dao", "刀"},      {"team_icon_yi", "医"},
    {"team_icon_zhiye", "职"},   {"gang_tili", "体"},          {"tianming_icon", "命"},
    {"ico_jiehun", "婚"},        {"icon_taozhuang", "套"},     {"icon_zhuangtai", "状"},
    {"gang_build_1", "殿"},      {"gang_build_2", "库"},       {"gang_build_3", "坊"},
    {"gang_build_4", "阁"},      {"gang_build_5", "堂"},       {"gang_build_6", "场"},
    {"gang_build_7", "楼"},      {"gang_build_8", "院"},       {"gang_donate_0", "十"},
    {"gang_donate_1", "百"},     {"gang_donate_2", "千"},      {"gang_xl_", "修"},
    {"person_neigong_sp_", "功"}, {"zhongji_arms", "兵"},      {"pve_TTFLayer", "通天塔"},
    {"pve_WASLayer", "万安寺"},  {"numInput_num_0", "0"},      {"numInput_del", "删"},
    {"funcbtn_1190", "阵"},      {"funcbtn_1210", "宠"},       {"funcbtn_1220", "骑"}, // the tower floor's frame
    // The settings' outside links: customer service, web site, forum, help and user agreement.
    {"funcbtn_12001", "客服"},   {"funcbtn_12003", "官网"},    {"funcbtn_12000", "论坛"},
    {"funcbtn_12004", "帮助"},   {"funcbtn_12005", "协议"},
    // The assistant's daily tasks, by their icon numbers.
    {"funcbtn_4.", "武"},        {"funcbtn_6.", "赏"},         {"funcbtn_7.", "灵"},
    {"funcbtn_8.", "塔"},        {"funcbtn_9.", "掌"},         {"funcbtn_10.", "钓"},
    {"funcbtn_11.", "镖"},       {"funcbtn_12.", "险"},        {"funcbtn_13.", "经"},
    // The guild info page's activities: the donation, the card-flip adventure, the many heroes and the
    // guild beast.
    {"funcbtn_9000", "捐"},      {"funcbtn_7700", "翻"},       {"funcbtn_9900", "侠"},
    {"funcbtn_9700", "兽"},
    {"funcbtn_", "功"},          {"door", "门"},               {"friend_attack", "战"},
    {"friendsFight", "战"},      {"com_btn_qingjiao", "扫荡"}, {"person_tm_btn2", "拾取"},
    {"person_tm_btn1", "占星"},  {"person_tm_btnC", "开启"},   {"gang_manyhero_join", "加入"},
    {"gang_manyhero_call", "召集"},
    {"pet_neidan_level_", "丹"},  {"person_tm_MingShu", "数"},
    {"icon_assess", "评"},        {"assistant_guide_", "引"},
    {"arenaNew_btn_shop", "商"}, {"arenaNew_kf_jfshop", "兑"}, {"arenaNew_btn_challenge", "战"},
    {"arenaNew_win", "胜"},      {"arenaNew_lost", "败"},
    {"TTF_btn_bazhubang", "榜"}, {"mystic", "秘"},             {"jingqingqidai", "敬请期待"},
    {"gang_infor_btn_xiulian", "修"}, {"taskBtn_keling", "领"}, {"taskBtn_wancheng", "完"},
    {"fuben_qipao", "…"},      {"ZMR_btn", "重置"},
    {"JHLX_Ico_KP", "侠"},       {"JHLX_Ico_MM1", "1"},        {"JHLX_Ico_MM2", "2"},
    {"JHLX_Ico_MM3", "3"},       {"JHLX_Ico_MM4", "4"},        {"JHLX_Ico_MM5", "5"},
    {"JHLX_Ico_MM6", "6"},       {"JHLX_Ico_MM7", "7"},        {"JHLX_Ico_MM8", "8"},
    {"com_btn_tuoguan", "托管"}, {"com_btn_quxiao", "取消"},
};

const char* wordFor(const std::string& name) {
    for (const Word& w : kWords)
        if (name.find(w.part) != std::string::npos)
            return w.text;
    return nullptr;
}

// A colour of its own for each name, so that neighbouring icons differ.
Color4 hueOf(const std::string& name, int lightness = 0) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    static const Color4 kHues[] = {Color4(200, 70, 50, 255),  Color4(60, 140, 200, 255), Color4(80, 170, 90, 255),
                                   Color4(170, 90, 200, 255), Color4(220, 160, 50, 255), Color4(60, 170, 170, 255),
                                   Color4(200, 90, 140, 255), Color4(150, 120, 80, 255)};
    return shade(kHues[h % 8], lightness / 100.0);
}

// The button state that the name's last part says.
enum class State { Normal, Pressed, Disabled };

State stateOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot);
    auto endsWith = [&stem](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return stem.size() >= n && stem.compare(stem.size() - n, n, tail) == 0;
    };
    if (endsWith("_s") || endsWith("_press") || endsWith("_sel") || endsWith("-on") || endsWith("open"))
        return State::Pressed;
    if (endsWith("_d") || endsWith("_lock") || endsWith("noopen"))
        return State::Disabled;
    return State::Normal;
}

// The numbers a name carries, in order ("person_head_2_1.png" -> 2, 1).
std::vector<int> numbersIn(const std::string& name) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < name.size();) {
        if (name[i] >= '0' && name[i] <= '9') {
            int value = 0;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9')
                value = value * 10 + (name[i++] - '0');
            numbers.push_back(value);
        } else {
            ++i;
        }
    }
    return numbers;
}

bool has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// A plate with a rim of the given colour and width.
void plate(Painter& p, double x, double y, double w, double h, double r, Color4 top, Color4 bottom, Color4 rim,
           double rimWidth) {
    p.roundBox(x, y, w, h, r, rim, shade(rim, -0.35));
    p.roundBox(x + rimWidth, y + rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, std::max(0.0, r - rimWidth), top,
               bottom);
}

void drawStar(Painter& p, double cx, double cy, double r, Color4 colour) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    p.polygon(points, colour);
}

// A sign in the middle of a w x h box, in the colour given.
void drawSign(Painter& p, const std::string& name, double w, double h, Color4 c) {
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.28, t = std::max(3.0, s * 0.35);
    if (has(name, "plus") || has(name, "add") || has(name, "Add")) {
        p.line(cx - s, cy, cx + s, cy, t, c);
        p.line(cx, cy - s, cx, cy + s, t, c);
    } else if (has(name, "subtract") || has(name, "minus") || has(name, "del")) {
        p.line(cx - s, cy, cx + s, cy, t, c);
    } else if (has(name, "left") || has(name, "fanye_n") || has(name, "btn_show")) {
        p.polygon({{cx - s, cy}, {cx + s * 0.7, cy - s}, {cx + s * 0.7, cy + s}}, c);
    } else if (has(name, "right") || has(name, "fanye_s") || has(name, "btn_hide")) {
        p.polygon({{cx + s, cy}, {cx - s * 0.7, cy - s}, {cx - s * 0.7, cy + s}}, c);
    } else if (has(name, "Up") || has(name, "up")) {
        p.polygon({{cx, cy - s}, {cx - s, cy + s * 0.7}, {cx + s, cy + s * 0.7}}, c);
    } else if (has(name, "ok")) {
        p.line(cx - s, cy, cx - s * 0.2, cy + s * 0.8, t, c);
        p.line(cx - s * 0.2, cy + s * 0.8, cx + s, cy - s * 0.8, t, c);
    } else if (has(name, "search")) {
        p.ring(cx - s * 0.2, cy - s * 0.2, s * 0.7, t * 0.7, c);
        p.line(cx + s * 0.3, cy + s * 0.3, cx + s, cy + s, t, c);
    } else if (has(name, "suo") || has(name, "lock")) {
        p.ring(cx, cy - s * 0.35, s * 0.55, t * 0.6, c);
        p.roundBox(cx - s * 0.8, cy - s * 0.1, s * 1.6, s * 1.1, 3, c, shade(c, -0.2));
    } else if (has(name, "xinxi")) {
        p.text("?", cx, cy, float(h * 0.6), c, true);
    } else if (has(name, "gongneng")) {
        for (int i = -1; i <= 1; ++i)
            p.line(cx - s, cy + i * s * 0.7, cx + s, cy + i * s * 0.7, t * 0.7, c);
    } else {
        p.circle(cx, cy, s * 0.5, c);
    }
}

// The parts of the mail form's switches, all as high as the switch and square-cornered, so that the
// sides sliding under the switch's rectangular clip leave no corner of the other side showing: the
// mask is a rim only (the switch draws it over its sides); the thumb an ivory block, behind which
// the other side's end slides; a side is a dark green ("-on") or grey plate with the block at the
// end where the thumb stops, so that a side alone shows the choice and a white word on it reads.
void drawMailSwitch(Canvas& canvas, const Frame& f, Painter& p, const std::string& name, bool on) {
    const double w = f.w, h = f.h;
    const Color4 rim(150, 115, 70, 255);
    auto knob = [&p, h](double x, double width) {
        p.box(x, 0, width, h, Color4(120, 105, 80, 255));
        p.roundBox(x + 1, 1, width - 2, h - 2, 2, kIvory, Color4(230, 210, 170, 255));
    };
    if (has(name, "mask")) {
        p.box(0, 0, w, h, rim);
        for (int y = 2; y < f.h - 2; ++y)
            for (int x = 2; x < f.w - 2; ++x)
                canvas.set(f.x + x, f.y + y, Color4(0, 0, 0, 0));
        return;
    }
    if (has(name, "thumb")) {
        knob(0, w);
        return;
    }
    int thumbW = 0, thumbH = 0;
    pictureSize("switch-thumb.png", thumbW, thumbH);
    p.roundBox(0, 0, w, h, 0, on ? Color4(40, 125, 40, 255) : Color4(95, 95, 95, 255),
               on ? Color4(25, 90, 25, 255) : Color4(60, 60, 60, 255));
    knob(on ? w - thumbW : 0, thumbW);
}

// Draws the named picture over the frame's rectangle of the canvas.
void drawNamed(Canvas& canvas, const Frame& f, const std::string& name, Look look) {
    Painter p(canvas, f);
    const double w = f.w, h = f.h;
    const State state = stateOf(name);
    const Color4 hue = hueOf(name);
    const char* word = wordFor(name);
    switch (look) {
    case Look::Panel: {
        // The window's bottom plate is darker than the panels that stand on it: the screens write
        // their grey notes on it. The halves of the bag and the forge carry the role's name in its
        // job's colour (a dark red for the first job) near their top: their plate is dark enough for
        // it to read.
        if (has(name, "com_bottom_bg"))
            drawPlate(canvas, f, Color4(44, 31, 22, 255), Color4(16, 11, 8, 255));
        else if (has(name, "com_left_bg"))
            drawPlate(canvas, f, Color4(38, 27, 20, 255), Color4(24, 16, 11, 255));
        else
            drawPlate(canvas, f, Color4(62, 44, 32, 255), Color4(30, 20, 14, 255));
        Painter inner(canvas, f.x + 6, f.y + 6, f.w - 12, f.h - 12);
        inner.roundBox(0, 0, f.w - 12, std::min(24.0, h / 6), 8, alpha(kGold, 40), alpha(kGold, 0));
        if (has(name, "xilian_bg")) {
            // The re-roll page's five attribute lines, 60 apart from 120 above the middle, each
            // on a strip with the place of its lock at the middle.
            for (int line = 0; line < 5; ++line) {
                const double y = h / 2 - 120 + 60 * line;
                p.roundBox(14, y - 24, w - 28, 48, 10, Color4(70, 50, 36, 255), Color4(52, 36, 26, 255));
                const Color4 lock(110, 90, 65, 255);
                p.ring(w / 2, y - 5, 7, 3, lock);
                p.roundBox(w / 2 - 11, y - 2, 22, 15, 3, lock, lock);
            }
        }
        break;
    }
    case Look::Backdrop: {
        // The towers' floors lie under a dusk sky, on which the guardians' cyan names read.
        const bool dusk = has(name, "ttf_bg") || has(name, "was_bg");
        p.gradient(shade(hue, dusk ? -0.15 : 0.35), shade(hue, -0.55));
        for (int layer = 0; layer < 3; ++layer) {
            std::vector<std::pair<double, double>> hills{{0, h}};
            const double base = h * (0.55 + 0.13 * layer);
            for (int i = 0; i <= 8; ++i)
                hills.emplace_back(w * i / 8, base - h * 0.12 * std::sin(i * 1.3 + layer * 2.1 + name.size()));
            hills.emplace_back(w, h);
            p.polygon(hills, alpha(shade(hue, -0.3 - 0.2 * layer), 200));
        }
        if (word)
            p.text(word, w / 2, h * 0.2, float(h * 0.12), kIvory, true, 3, kInk);
        break;
    }
    case Look::Banner: {
        plate(p, 0, 0, w, h, h / 3, Color4(150, 40, 30, 255), Color4(90, 20, 15, 255), kGold, 2);
        // The short title bar of a page's half carries titles of up to nine glyphs (the making
        // page's "请双击卸下制作卷轴"): its studs sit at its very ends.
        const bool roomy = has(name, "com_title_bg_short");
        const double inset = roomy ? h / 4 : h / 2, stud = roomy ? h / 8 : h / 6;
        p.circle(inset, h / 2, stud, kGold);
        p.circle(w - inset, h / 2, stud, kGold);
        break;
    }
    case Look::Header:
        plate(p, 0, 0, w, h, h / 3, Color4(150, 40, 30, 255), Color4(90, 20, 15, 255), kGold, 2);
        break;
    case Look::Line:
        if (w >= h) {
            for (int x = 0; x < f.w; ++x) {
                const double fade = std::min(1.0, std::min(x, f.w - 1 - x) / (w * 0.15 + 1));
                p.box(x, 0, 1, h, alpha(kGold, int(220 * fade)));
            }
        } else {
            p.box(0, 0, w, h, alpha(kGold, 200));
        }
        break;
    case Look::Button: {
        Color4 top = Color4(200, 70, 45, 255), bottom = Color4(120, 32, 20, 255);
        if (state == State::Pressed)
            top = shade(top, 0.25), bottom = shade(bottom, 0.25);
        if (state == State::Disabled)
            top = Color4(120, 120, 120, 255), bottom = Color4(70, 70, 70, 255);
        plate(p, 0, 0, w, h, std::min(h / 3, 16.0), top, bottom, kGold, 2.5);
        if (word)
            p.text(word, w / 2, h / 2, float(h * 0.5), kIvory, true, 2, kInk);
        break;
    }
    case Look::Round: {
        const double r = std::min(w, h) / 2 - 1;
        p.circle(w / 2, h / 2, r, state == State::Disabled ? Color4(90, 90, 90, 255) : kGold);
        p.circle(w / 2, h / 2, r - 3, Color4(50, 30, 20, 255));
        if (state == State::Pressed)
            p.circle(w / 2, h / 2, r * 0.5, Color4(250, 210, 90, 255));
        break;
    }
    case Look::Symbol: {
        const double r = std::min(w, h) / 2 - 1;
        const Color4 face = state == State::Pressed ? Color4(230, 120, 60, 255)
                            : state == State::Disabled ? Color4(110, 110, 110, 255)
                                                       : Color4(190, 80, 40, 255);
        p.circle(w / 2, h / 2, r, kGold);
        p.circle(w / 2, h / 2, r - 3, face);
        drawSign(p, name, w, h, kIvory);
        break;
    }
    case Look::Tab: {
        const bool on = state == State::Pressed;
        // The upright tabs on a grid's right edge carry black captions: their faces are light.
        const bool light = has(name, "tab_right");
        const Color4 top = on ? (light ? Color4(250, 215, 120, 255) : Color4(200, 150, 70, 255))
                              : (light ? Color4(205, 190, 155, 255) : Color4(90, 60, 40, 255));
        const Color4 bottom = on ? (light ? Color4(215, 170, 80, 255) : Color4(140, 90, 40, 255))
                                 : (light ? Color4(165, 145, 110, 255) : Color4(55, 35, 25, 255));
        plate(p, 0, 0, w, h + 12, 12, top, bottom, on ? kGold : Color4(150, 110, 60, 255), 2);
        break;
    }
    case Look::Icon: {
        const double r = std::min(w, h) / 2 - 2;
        if (has(name, "heart")) {
            // A plain heart: the intimacy is written on it in white.
            const Color4 red(190, 45, 70, 255);
            p.circle(w * 0.33, h * 0.38, w * 0.2, red);
            p.circle(w * 0.67, h * 0.38, w * 0.2, red);
            p.polygon({{w * 0.14, h * 0.45}, {w * 0.86, h * 0.45}, {w / 2, h * 0.9}}, red);
            break;
        }
        p.circle(w / 2, h / 2, r, kGold);
        p.circle(w / 2, h / 2, r - 3, state == State::Disabled ? Color4(90, 90, 90, 255) : hue);
        p.circle(w / 2 - r * 0.3, h / 2 - r * 0.35, r * 0.3, alpha(Color4(255, 255, 255, 255), 70));
        if (word)
            p.text(word, w / 2, h / 2, float(r * (std::strlen(word) > 3 ? 0.7 : 1.1)), kIvory, true, 2, kInk);
        else
            drawStar(p, w / 2, h / 2, r * 0.5, alpha(kIvory, 220));
        break;
    }
    case Look::Ring: {
        const double r = std::min(w, h) / 2 - 1;
        if (has(name, "lianlu")) {
            // The forge's furnace lies under the forging page's slots, stars and captions: a faint
            // emblem that every one of them stands out on.
            p.circle(w / 2, h / 2, r, alpha(Color4(20, 12, 8, 255), 90));
            p.ring(w / 2, h / 2, r - 2, 2.0, alpha(Color4(150, 110, 60, 255), 90));
            break;
        }
        p.circle(w / 2, h / 2, r, alpha(Color4(20, 12, 8, 255), 200));
        p.ring(w / 2, h / 2, r - 2, std::max(2.0, r * 0.08), kGold);
        if (has(name, "lock"))
            drawSign(p, "lock", w, h, Color4(200, 190, 170, 255));
        // The empty slot of a forging page says what it takes: equipment, a gem, a scroll, an item.
        if (has(name, "com_bg_") && word)
            p.text(word, w / 2, h / 2, float(std::min(r * 0.9, 32.0)), Color4(150, 115, 70, 255), true);
        break;
    }
    case Look::Halo: {
        const double r = std::min(w, h) / 2 - 1;
        p.ring(w / 2, h / 2, r - 2, std::max(3.0, r * 0.08), kGold);
        p.ring(w / 2, h / 2, r - 6, 2.0, alpha(Color4(255, 230, 120, 255), 120));
        break;
    }
    case Look::Slot: {
        const bool locked = has(name, "lock");
        plate(p, 0, 0, w, h, 8, locked ? Color4(60, 60, 60, 255) : Color4(55, 38, 28, 255),
              locked ? Color4(35, 35, 35, 255) : Color4(28, 18, 12, 255), Color4(160, 120, 70, 255), 2);
        if (locked)
            drawSign(p, "lock", w, h, Color4(170, 170, 170, 255));
        if (has(name, "box_bg_equip")) {
            // The worn slots by equipment type: a ring, the helmet, the robe, the bracers, the
            // weapon, the crown, the jade, the belt, the amulet, ..., the fashion.
            static const char* const kinds[] = {"", "戒", "盔", "衣", "腕", "兵", "冠", "佩", "带", "符", "饰", "装", "翼"};
            const std::vector<int> n = numbersIn(name);
            const int type = n.empty() ? 0 : n.back();
            if (type > 0 && type <= 12)
                p.text(kinds[type], w / 2, h / 2, float(h * 0.45), Color4(125, 100, 70, 255), true);
        }
        break;
    }
    case Look::Bar:
    case Look::Trough: {
        Color4 fill = Color4(70, 50, 40, 255);
        if (look == Look::Bar || has(name, "red") || has(name, "gre") || has(name, "yel") || has(name, "blu")) {
            // A yellow bar is a deep amber: the white count written across it (the strengthening's
            // chance, "90/100") reads on it.
            const bool yellow = has(name, "yel");
            fill = has(name, "red")   ? Color4(210, 50, 40, 255)
                   : has(name, "gre") ? Color4(70, 190, 60, 255)
                   : yellow           ? Color4(175, 120, 15, 255)
                   : has(name, "blu") ? Color4(60, 130, 220, 255)
                                      : Color4(230, 170, 60, 255);
            p.roundBox(0, 0, w, h, std::min(w, h) / 2, shade(fill, yellow ? 0.15 : 0.3), shade(fill, -0.25));
        } else {
            plate(p, 0, 0, w, h, std::min(w, h) / 2, Color4(30, 22, 18, 255), Color4(50, 38, 30, 255),
                  Color4(120, 90, 60, 255), 2);
        }
        break;
    }
    case Look::Field:
        plate(p, 0, 0, w, h, std::min(h / 3, 12.0), Color4(25, 18, 14, 235), Color4(40, 30, 22, 235),
              Color4(150, 115, 70, 255), 2);
        // The arena's box of the challenges left: its caption in the left part, the count from 205.
        if (has(name, "arenaNew_remain"))
            p.text("今日剩余次数", 100, h / 2, 24, Color4(250, 200, 60, 255), true);
        break;
    case Look::Star:
        // A star is dark in its normal picture ("..._n.png", the count's unlit places), lit in every
        // other ("..._s.png", or a star of its own).
        drawStar(p, w / 2, h / 2, std::min(w, h) / 2 - 1,
                 state == State::Pressed || !has(name, "_n.") ? Color4(255, 210, 60, 255) : Color4(90, 80, 70, 255));
        break;
    case Look::Arrow: {
        const Color4 c = Color4(250, 200, 70, 255);
        if (has(name, "left"))
            p.polygon({{0, h / 2}, {w, 0}, {w * 0.7, h / 2}, {w, h}}, c);
        else if (has(name, "hand"))
            p.polygon({{w / 2, 0}, {w, h * 0.6}, {w * 0.6, h * 0.6}, {w * 0.6, h}, {w * 0.4, h}, {w * 0.4, h * 0.6},
                       {0, h * 0.6}},
                      c);
        else if (has(name, "levelUp") || has(name, "up"))
            p.polygon({{w / 2, 0}, {w, h}, {w / 2, h * 0.7}, {0, h}}, Color4(90, 220, 80, 255));
        else
            p.polygon({{w, h / 2}, {0, 0}, {w * 0.3, h / 2}, {0, h}}, c);
        break;
    }
    case Look::Highlight: {
        // A frame not chosen ("_n") is drawn faint.
        const int strength = has(name, "_n.") ? 3 : 1;
        for (int i = 0; i < 5; ++i)
            p.roundBox(i, i, w - 2 * i, h - 2 * i, 10, alpha(Color4(255, 230, 90, 255), (200 - 40 * i) / strength),
                       alpha(Color4(255, 200, 60, 255), (200 - 40 * i) / strength));
        for (int y = 5; y < f.h - 5; ++y)
            for (int x = 5; x < f.w - 5; ++x)
                canvas.set(f.x + x, f.y + y, Color4(0, 0, 0, 0));
        break;
    }
    case Look::Portrait:
    case Look::Figure: {
        const std::vector<int> n = numbersIn(name);
        const int job = n.size() >= 2 ? std::clamp(n[n.size() - 2], 1, 4) : 1;
        const int sex = n.size() >= 2 ? std::clamp(n.back(), 1, 2) : 1;
        drawPortrait(canvas, f, job, sex);
        break;
    }
    case Look::Creature: {
        const Color4 body = hueOf(name, -10);
        p.ellipse(w / 2, h * 0.88, w * 0.35, h * 0.06, alpha(Color4(0, 0, 0, 255), 90));
        p.ellipse(w / 2, h * 0.6, w * 0.3, h * 0.22, body);
        p.circle(w * 0.7, h * 0.36, std::min(w, h) * 0.15, shade(body, 0.15));
        p.circle(w * 0.74, h * 0.33, std::min(w, h) * 0.03, kInk);
        for (double x : {0.32, 0.45, 0.58, 0.7})
            p.line(w * x, h * 0.72, w * x, h * 0.85, std::max(3.0, w * 0.04), shade(body, -0.3));
        break;
    }
    case Look::Stamp: {
        const Color4 red(200, 40, 30, 255);
        p.roundBox(0, 0, w, h, 8, alpha(red, 230), alpha(shade(red, -0.2), 230));
        p.roundBox(3, 3, w - 6, h - 6, 6, alpha(Color4(250, 230, 200, 255), 230), alpha(Color4(240, 215, 180, 255), 230));
        if (word)
            p.text(word, w / 2, h / 2, float(std::min(h * 0.55, w * 0.8 / std::max<std::size_t>(1, std::strlen(word) / 3))),
                   red, true);
        break;
    }
    case Look::Toggle: {
        const bool on = state == State::Pressed || has(name, "thumb");
        if (has(name, "switch-")) {
            drawMailSwitch(canvas, f, p, name, on);
            break;
        }
        if (has(name, "thumb")) {
            p.circle(w / 2, h / 2, std::min(w, h) / 2 - 1, kIvory);
            break;
        }
        p.roundBox(0, 0, w, h, h / 2, on ? Color4(80, 180, 70, 255) : Color4(90, 90, 90, 255),
                   on ? Color4(50, 130, 40, 255) : Color4(60, 60, 60, 255));
        p.circle(on ? w - h / 2 : h / 2, h / 2, h / 2 - 4, kIvory);
        break;
    }
    case Look::Tile: {
        // A free cell is dark with a gold rim, a taken one (name ending in "_0") lit.
        const bool taken = has(name, "_0.");
        const std::vector<std::pair<double, double>> outer{{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
        const std::vector<std::pair<double, double>> inner{{w / 2, 3}, {w - 6, h / 2}, {w / 2, h - 3}, {6, h / 2}};
        p.polygon(outer, taken ? kGold : Color4(160, 120, 70, 255));
        p.polygon(inner, taken ? Color4(150, 105, 50, 255) : Color4(55, 38, 28, 255));
        break;
    }
    case Look::Coin: {
        const double r = std::min(w, h) / 2 - 1;
        const bool silver = word && std::strcmp(word, "银") == 0;
        const Color4 metal = silver ? Color4(200, 205, 215, 255) : Color4(240, 190, 60, 255);
        p.circle(w / 2, h / 2, r, shade(metal, -0.35));
        p.circle(w / 2, h / 2, r - 2, metal);
        if (word)
            p.text(word, w / 2, h / 2, float(r * 1.2), shade(metal, -0.6), true);
        break;
    }
    case Look::Cell: {
        const bool on = state == State::Pressed;
        plate(p, 0, 0, w, h, 10, on ? Color4(110, 80, 45, 240) : Color4(60, 42, 30, 240),
              on ? Color4(80, 55, 30, 240) : Color4(40, 28, 20, 240), on ? kGold : Color4(120, 90, 60, 255), 2);
        break;
    }
    case Look::Mark: {
        if (has(name, "lock")) {
            drawSign(p, "lock", w, h, Color4(230, 200, 120, 255));
        } else if (has(name, "black")) {
            p.roundBox(0, 0, w, h, h / 2, Color4(0, 0, 0, 170), Color4(0, 0, 0, 170));
        } else if (has(name, "jia") || has(name, "jian")) {
            const Color4 c = has(name, "jian") ? Color4(220, 60, 50, 255) : Color4(80, 210, 70, 255);
            p.line(w * 0.2, h / 2, w * 0.8, h / 2, 6, c);
            if (!has(name, "jian"))
                p.line(w / 2, h * 0.25, w / 2, h * 0.75, 6, c);
        } else {
            p.circle(w / 2, h / 2, std::min(w, h) / 2 - 1, Color4(250, 210, 90, 255));
        }
        break;
    }
    }
}

Rule ruleFor(const std::string& name) {
    Rule found{"", Look::Icon, 60, 60};
    for (const Rule& rule : kRules)
        if (name.find(rule.part) != std::string::npos) {
            found = rule;
            break;
        }
    for (const Size& size : kSizes)
        if (name == size.name) {
            found.w = size.w;
            found.h = size.h;
        }
    return found;
}

// ---- Item icons -------------------------------------------------------------------------------

// An item's picture by its icon id: the first digits name its kind (1 weapons and armour, 4 pills,
// stones and books, 2 pets and mounts ...), the id its colour.
void drawItemIcon(Canvas& canvas, const Frame& f, int id) {
    Painter p(canvas, f);
    const double w = f.w, h = f.h;
    const Color4 hue = hueOf(std::to_string(id));
    plate(p, 0, 0, w, h, 10, shade(hue, -0.45), shade(hue, -0.7), shade(hue, 0.2), 3);
    const Color4 light = shade(hue, 0.45);
    const int kind = id / 10000;
    const int family = (id / 1000) % 10;
    if (kind == 1 || kind == 5) {
        // Equipment: a blade, a robe or a ring by the family digit.
        if (family % 3 == 0) {
            p.line(w * 0.25, h * 0.78, w * 0.75, h * 0.22, w * 0.09, light);
            p.line(w * 0.22, h * 0.6, w * 0.42, h * 0.8, w * 0.07, kGold);
        } else if (family % 3 == 1) {
            p.polygon({{w * 0.3, h * 0.2}, {w * 0.7, h * 0.2}, {w * 0.8, h * 0.8}, {w * 0.2, h * 0.8}}, light);
        } else {
            p.ring(w / 2, h / 2, w * 0.25, w * 0.08, light);
        }
    } else if (kind == 4) {
        if (family == 6 || family == 1) {
            // Stones and gems.
            p.polygon({{w / 2, h * 0.18}, {w * 0.8, h * 0.45}, {w / 2, h * 0.82}, {w * 0.2, h * 0.45}}, light);
            p.polygon({{w / 2, h * 0.18}, {w * 0.62, h * 0.45}, {w / 2, h * 0.82}}, alpha(Color4(255, 255, 255, 255), 90));
        } else if (family == 9) {
            // Books.
            p.roundBox(w * 0.25, h * 0.2, w * 0.5, h * 0.6, 4, light, shade(light, -0.3));
            p.line(w * 0.35, h * 0.2, w * 0.35, h * 0.8, 3, kInk);
        } else {
            // Pills and gourds.
            p.circle(w / 2, h * 0.6, w * 0.22, light);
            p.circle(w / 2, h * 0.33, w * 0.13, light);
            p.box(w * 0.46, h * 0.14, w * 0.08, h * 0.08, kGold);
        }
    } else if (id >= 500000) {
        // Money.
        p.circle(w / 2, h / 2, w * 0.3, Color4(240, 190, 60, 255));
        p.box(w * 0.42, h * 0.42, w * 0.16, h * 0.16, shade(hue, -0.6));
    } else {
        drawStar(p, w / 2, h / 2, w * 0.3, light);
    }
}

} // namespace

// ---- Atlases and files ------------------------------------------------------------------------

std::vector<Frame> drawNamedFrames(Canvas& canvas, const std::vector<std::string>& names) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (const std::string& name : names) {
        const Rule rule = ruleFor(name);
        Frame frame = shelf.take(canvas, name, rule.w, rule.h);
        drawNamed(canvas, frame, name, rule.look);
        frames.push_back(frame);
    }
    return frames;
}

std::vector<Frame> drawItemIcons(Canvas& canvas, const std::vector<int>& icons, const std::string& suffix) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int id : icons) {
        Frame frame = shelf.take(canvas, std::to_string(id) + suffix, 80, 80);
        drawItemIcon(canvas, frame, id);
        frames.push_back(frame);
    }
    return frames;
}

void pictureSize(const std::string& name, int& width, int& height) {
    const Rule rule = ruleFor(name);
    width = rule.w;
    height = rule.h;
}

void drawNamedPicture(Canvas& canvas, const std::string& name) {
    const Frame whole{name, 0, 0, canvas.width, canvas.height};
    drawNamed(canvas, whole, name, ruleFor(name).look);
}

void drawItemPicture(Canvas& canvas, int icon) {
    drawItemIcon(canvas, Frame{"", 0, 0, canvas.width, canvas.height}, icon);
}

} // namespace demopack
