// The pictures of the activity lists, events pages, sign-in, login award, reward claims, seven-day
// targets and share for gifts: panels, stamps, day cells, buttons and icons, all drawn here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

// The palette the pictures share: kGoldDark makes the rims, kInk the dark outline under words, and
// kIvory the words on buttons and icons. Changing one of them changes pictures in several atlases
// at once.
const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255), kRed(190, 45, 35, 255), kGreen(60, 150, 80, 255);
// An alpha of 245 lets a trace of the scene through a panel. Callers that want another ground pass
// their own pair of colours to panel.
const Color4 kPanelTop(70, 46, 32, 245), kPanelBottom(38, 24, 16, 245);

// A framed panel: a gold rim around a dark shaded inside.
void panel(Painter& p, const Color4& top = kPanelTop, const Color4& bottom = kPanelBottom) {
    // The rim is no stroke: the full box is filled with gold first and the inside is laid over it,
    // 4 smaller on each side. The order matters, since the gold box drawn second would cover the
    // inside. The inner radius of 11 against 14 keeps the rim even round the corners.
    p.roundBox(0, 0, p.width(), p.height(), 14, kGoldDark, kGoldDark);
    p.roundBox(4, 4, p.width() - 8, p.height() - 8, 11, top, bottom);
}

// A round stamp with a word on it.
void stamp(Painter& p, const Color4& colour, const std::string& word) {
    // The radius comes from the width alone, while the word's size comes from the height. A 96 by
    // 96 stamp gets rings of radius 45 and 36 and a word about 31 high.
    const double c = p.width() / 2.0, r = p.width() / 2.0 - 3;
    p.ring(c, p.height() / 2.0, r, 5, colour);
    p.ring(c, p.height() / 2.0, r - 9, 2, colour);
    p.text(word, c, p.height() / 2.0, float(p.height()) * 0.32f, colour);
}

// A button plate with its word.
void button(Painter& p, const std::string& word, bool pressed) {
    // Built like panel, with a rim of 3. The size is read from the painter, so one function serves
    // plates from 110 by 52 to 300 by 78.
    p.roundBox(0, 0, p.width(), p.height(), 12, kGoldDark, kGoldDark);
    // The pressed plate is the lighter of the two. The normal and pressed pictures differ in these
    // colours only, so a button keeps its shape when a screen swaps them.
    p.roundBox(3, 3, p.width() - 6, p.height() - 6, 10, pressed ? Color4(200, 120, 40, 255) : Color4(170, 90, 30, 255),
               pressed ? Color4(140, 70, 20, 255) : Color4(110, 50, 15, 255));
    // An empty word leaves a bare plate, as the tabs and the event and share buttons use it, where
    // the words are not part of the picture.
    if (!word.empty())
        p.text(word, p.width() / 2.0, p.height() / 2.0, float(p.height()) * 0.45f, kIvory, true, 2, kInk);
}

// An icon: a coloured disc with a rim and a word.
void icon(Painter& p, const Color4& colour, const std::string& word) {
    // Half the width serves as the middle on both axes, so an icon must be square, as the callers'
    // sizes are.
    const double c = p.width() / 2.0;
    // Two discs, the larger one first, leave a rim 4 wide: at 90 by 90 the middle is 45 and the
    // radii are 43 and 39.
    p.circle(c, c, c - 2, kGoldDark);
    p.circle(c, c, c - 6, colour);
    // A faint white highlight up and to the left of the middle. It comes before the word, so that
    // it does not veil the word.
    p.ellipse(c - c * 0.2, c - c * 0.45, c * 0.4, c * 0.16, Color4(255, 255, 255, 70));
    p.text(word, c, c, float(p.width()) * 0.3f, kIvory, true, 2, kInk);
}

// One picture of a sheet, kept as a recipe: the frame name the plist will carry, its size, and the
// function that paints it once the shelf has found it a place. The function sees a painter set on
// its own frame, so it draws from 0, 0 wherever the frame lies.
struct Drawn {
    std::string name;
    int w, h;
    std::function<void(Painter&)> draw;
};

// Takes a place for each picture in list order, paints it there, and returns the frames in that
// same order. The shelf comes by reference because it remembers what is taken: several calls with
// one shelf fill one atlas side by side, as drawActivityCommonFrames does.
std::vector<Frame> drawAll(Canvas& atlas, Shelf& shelf, const std::vector<Drawn>& pictures) {
    std::vector<Frame> frames;
    for (const Drawn& d : pictures) {
        Frame f = shelf.take(atlas, d.name, d.w, d.h);
        Painter p(atlas, f);
        d.draw(p);
        frames.push_back(f);
    }
    return frames;
}

// Makes a plan only; nothing is painted until the plan's draw function is called. The list is
// moved into that function, so the plan owns it after activityAtlases has returned. The shelf is
// made inside, so that a second drawing would start again from an empty atlas.
AtlasPlan sheet(const std::string& name, int width, int height, std::vector<Drawn> pictures) {
    return {name, width, height, [pictures = std::move(pictures)](Canvas& atlas) {
                Shelf shelf;
                return drawAll(atlas, shelf, pictures);
            }};
}

// The counterpart of sheet for a picture that is a file of its own. It goes through picture, which
// returns no frames, so writeAtlas writes the texture without a plist. The painter covers the
// whole canvas, which lets the same panel, button and icon functions serve both kinds.
AtlasPlan file(const std::string& folder, const std::string& name, const std::string& extension, int w, int h,
               std::function<void(Painter&)> draw) {
    return picture(folder, name, extension, w, h, [w, h, draw = std::move(draw)](Canvas& canvas) {
        Painter p(canvas, 0, 0, w, h);
        draw(p);
    });
}

// Six colours, indexed directly by several loops below and by a modulo of 6 for the activity list.
// Removing an entry would push the loops that run to index 5 past the end.
const Color4 kIconColours[] = {Color4(180, 50, 40, 255), Color4(50, 90, 170, 255), Color4(50, 130, 80, 255),
                               Color4(120, 60, 150, 255), Color4(190, 140, 30, 255), Color4(40, 130, 140, 255)};

} // namespace

// Adds to an atlas that the caller owns and may have begun already: places come from the caller's
// shelf, and the new frames are appended to the caller's list, leaving the earlier entries alone.
void drawActivityCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    const std::vector<Drawn> common = {
        {"com_left_bg.png", 460, 560, [](Painter& p) { panel(p); }},
        {"com_bottom_bg.png", 1000, 540, [](Painter& p) { panel(p, Color4(44, 31, 22, 245), Color4(16, 11, 8, 245)); }},
        {"com_line_long.png", 900, 4, [](Painter& p) { p.box(0, 0, 900, 4, kGoldDark); }},
        {"com_line_short.png", 420, 4, [](Painter& p) { p.box(0, 0, 420, 4, kGoldDark); }},
        {"com_title_bg_short.png", 440, 50,
         [](Painter& p) { p.roundBox(0, 0, 440, 50, 10, Color4(120, 70, 30, 255), Color4(80, 40, 15, 255)); }},
        {"com_yilingqu.png", 96, 96, [](Painter& p) { stamp(p, kRed, "已领"); }},
        {"com_finish.png", 96, 96, [](Painter& p) { stamp(p, kGreen, "完成"); }},
        {"com_keling.png", 96, 96, [](Painter& p) { stamp(p, Color4(230, 170, 40, 255), "可领"); }},
        {"funcbtn_bg.png", 100, 100, [](Painter& p) { p.ring(50, 50, 46, 5, kGold); }},
        {"funcbtn_btn_lock.png", 100, 100,
         [](Painter& p) {
             // A padlock on a dark disc: the body, then the shackle as a ring round y 42. The
             // ring's lower part reaches over the top of the body, which starts at 46, and has the
             // body's upper colour, so the two join.
             p.circle(50, 50, 44, Color4(60, 60, 60, 220));
             p.roundBox(32, 46, 36, 28, 5, Color4(200, 180, 120, 255), Color4(150, 120, 60, 255));
             p.ring(50, 42, 12, 5, Color4(200, 180, 120, 255));
         }},
        {"item_lock.png", 40, 40,
         [](Painter& p) {
             // The same padlock at a smaller size and without the disc, so that whatever lies
             // under it stays visible around it.
             p.roundBox(10, 18, 20, 16, 3, Color4(200, 180, 120, 255), Color4(150, 120, 60, 255));
             p.ring(20, 16, 7, 3, Color4(200, 180, 120, 255));
         }},
        {"com_tab_n.png", 150, 60, [](Painter& p) { button(p, "", false); }},
        {"com_tab_s.png", 150, 60, [](Painter& p) { button(p, "", true); }},
        {"pro_280_bg.png", 280, 24, [](Painter& p) { p.roundBox(0, 0, 280, 24, 10, kInk, kInk); }},
        {"pro_280_red.png", 280, 24,
         [](Painter& p) { p.roundBox(0, 0, 280, 24, 10, Color4(220, 70, 50, 255), Color4(150, 30, 20, 255)); }},
    };
    // The returned list is a temporary that lives until the loop ends, so its frames must be
    // copied into the caller's list here.
    for (Frame& f : drawAll(atlas, shelf, common))
        frames.push_back(f);
    // The title glyphs of these windows (style 1), as the title pictures are made of them.
    for (const char* glyph : {"签", "到", "累", "计", "登", "陆", "领", "奖", "七", "日", "目", "标", "第", "一", "二",
                              "三", "四", "五", "六", "天", "分", "享", "有", "礼"}) {
        // The frame name is the character itself followed by the style number, for example 签1.png,
        // so a title can be put together by looking up its characters one after another. A new
        // title needs its missing characters added to the list above.
        Frame f = shelf.take(atlas, std::string(glyph) + "1.png", 48, 48);
        Painter(atlas, f).text(glyph, 24, 24, 38.f, Color4(255, 220, 120, 255), true, 2, Color4(70, 35, 10, 255));
        frames.push_back(f);
    }
    // Qualities count from 1 and the colours from 0, so quality 5, that of the treasure chest in
    // the goods table, takes entry 4, the orange. The colour list must stay as long as the loop
    // runs.
    for (int quality = 1; quality <= 7; ++quality) {
        const Color4 colours[] = {Color4(200, 200, 200, 255), Color4(80, 200, 90, 255),  Color4(70, 130, 230, 255),
                                  Color4(170, 80, 220, 255),  Color4(240, 160, 40, 255), Color4(230, 60, 50, 255),
                                  Color4(250, 220, 80, 255)};
        const Color4 colour = colours[quality - 1];
        for (Frame& f : drawAll(atlas, shelf, {{"bag_border" + std::to_string(quality) + ".png", 84, 84,
                                                [colour](Painter& p) {
                                                    // Four bars of 4 along the edges leave the middle 76
                                                    // by 76 unpainted, which keeps the goods icon inside
                                                    // the border free.
                                                    p.box(0, 0, 84, 4, colour);
                                                    p.box(0, 80, 84, 4, colour);
                                                    p.box(0, 0, 4, 84, colour);
                                                    p.box(80, 0, 4, 84, colour);
                                                }}}))
            frames.push_back(f);
    }
}

// Builds the list of plans in memory without painting or writing anything. Because the painting
// functions run later, they hold copies of loop counters, colours and words; a reference to a
// local of this function would be dead by then. Pictures looked up by frame name go through sheet,
// single files through file.
std::vector<AtlasPlan> activityAtlases() {
    std::vector<AtlasPlan> atlases;
    // The activity lists: the icons of the listed functions.
    std::vector<Drawn> gang;
    // The numbers are those in the function column of the as_activeTask table in
    // ActivityTables.cpp. A row added there needs an entry here to have an icon of its own.
    const std::pair<int, const char*> functions[] = {{7000, "武"}, {7100, "镖"}, {7200, "塔"}, {7300, "赏"}, {7601, "首"},
                                                     {7602, "火"}, {8820, "奖"}, {9200, "钓"}, {7801, "经"},
                                                     {8700, "市"}};
    int n = 0;
    for (const auto& [id, word] : functions) {
        // There are more functions than colours, so the modulo starts the colours over: the tenth
        // function has n at 9 and gets colour 3.
        const Color4 colour = kIconColours[n++ % 6];
        gang.push_back({"funcbtn_" + std::to_string(id) + ".png", 90, 90,
                        [colour, w = std::string(word)](Painter& p) { icon(p, colour, w); }});
    }
    // Ten icons 90 wide do not fit one row of 512, as five make 450 already; the height of 256
    // leaves room for the second row.
    atlases.push_back(sheet("gang", 512, 256, gang));

    // The sign-in calendar.
    atlases.push_back(sheet(
        "signIn", 1024, 512,
        {{"signIn_calendar_bg.png", 447, 258,
          [](Painter& p) { panel(p, Color4(230, 212, 165, 255), Color4(205, 185, 135, 255)); }},
         {"signIn_currentMonth.png", 60, 46,
          [](Painter& p) { p.roundBox(0, 0, 60, 46, 5, Color4(250, 240, 210, 255), Color4(235, 220, 180, 255)); }},
         {"signIn_no_currentMonth.png", 60, 46,
          [](Painter& p) { p.roundBox(0, 0, 60, 46, 5, Color4(170, 155, 125, 255), Color4(150, 135, 105, 255)); }},
         {"signIn_today.png", 63, 50, [](Painter& p) {
              // The mark for today is a hollow frame, so the day's number stays readable inside
              // it. At 63 by 50 it is slightly larger than the 60 by 46 day cell it goes round.
              const Color4 green(60, 170, 70, 255);
              p.box(0, 0, 63, 4, green);
              p.box(0, 46, 63, 4, green);
              p.box(0, 0, 4, 50, green);
              p.box(59, 0, 4, 50, green);
          }},
         {"signIn_circle.png", 46, 46, [](Painter& p) { p.ring(23, 23, 20, 4, Color4(210, 40, 30, 230)); }},
         {"signIn_input.png", 110, 40, [](Painter& p) { p.roundBox(0, 0, 110, 40, 8, kGoldDark, kInk); }}}));

    // The login award. Its text picture, right of the middle between the featured goods' lines and
    // the row of days, is a scroll that tells what the screen gives.
    atlases.push_back(sheet("loginAward", 1024, 512,
                            {{"loginAward_bg.png", 500, 290, [](Painter& p) { panel(p); }},
                             {"loginAward_text_bg.png", 420, 190, [](Painter& p) {
                                  // The sheet of the scroll runs from 8 to 182 and the two rods
                                  // cover 0 to 12 and 178 to 190. They overlap it by 4, so the
                                  // rods must come after the sheet to hide its ends.
                                  p.roundBox(0, 8, 420, 174, 12, Color4(90, 60, 40, 200), Color4(60, 40, 25, 200));
                                  p.roundBox(0, 0, 420, 12, 6, kGold, kGoldDark);
                                  p.roundBox(0, 178, 420, 12, 6, kGold, kGoldDark);
                                  // The two lines stand at 68 and 124, evenly about the middle of
                                  // the 190 high picture.
                                  p.text("连续登录七天", 210, 68, 34, kGold, true, 2, kInk);
                                  p.text("天天有好礼", 210, 124, 34, kGold, true, 2, kInk);
                              }}}));

    // The goods glow: a ring that pulses.
    std::vector<Drawn> effects;
    // Twelve frames in two runs of six: item_effect_0 to 5 in blue, then item_effect2_0 to 5 in
    // gold. The number at the end of the name is the step of the animation.
    for (int bright = 0; bright < 2; ++bright)
        for (int i = 0; i < 6; ++i)
            effects.push_back({std::string(bright ? "item_effect2_" : "item_effect_") + std::to_string(i) + ".png", 100, 100,
                               [bright, i](Painter& p) {
                                   // The alpha rises and falls again over the six steps: 80, 105,
                                   // 130, 130, 105, 80. The last step is as faint as the first, so
                                   // the loop closes without a flash, while the radius grows from
                                   // 40 to 45.
                                   const int alpha = 80 + 25 * (i < 3 ? i : 5 - i);
                                   p.ring(50, 50, 40 + i, 4, bright ? Color4(255, 200, 60, alpha) : Color4(120, 200, 255, alpha));
                               }});
    atlases.push_back(sheet("item_effect", 1024, 256, effects));

    // The reward claim list.
    atlases.push_back(sheet("lingjiang", 512, 128,
                            {{"LJ_btn_lingqu_n.png", 130, 64, [](Painter& p) { button(p, "领取", false); }},
                             {"LJ_btn_lingqu_s.png", 130, 64, [](Painter& p) { button(p, "领取", true); }}}));

    // The seven-day targets.
    std::vector<Drawn> seven = {
        // The strip's ground lets the day buttons behind it show through; above them (70 below its
        // middle) it tells what the days give.
        {"sevenday_backbg.png", 1000, 520, [](Painter& p) {
             panel(p, Color4(80, 40, 30, 90), Color4(40, 20, 15, 90));
             // Both lines, at 110 and 185, stay in the upper half of the 520 high strip, clear of
             // the day buttons lower down.
             p.text("七日目标 每日一礼", 500, 110, 44, kGold, true, 3, kInk);
             p.text("每天完成当天的目标,即可领取丰厚奖励", 500, 185, 30, kIvory, true, 2, kInk);
         }},
        {"sevenday_select_n.png", 110, 110, [](Painter& p) { icon(p, Color4(170, 80, 30, 255), "目标"); }},
        {"sevenday_select_s.png", 110, 110, [](Painter& p) { icon(p, Color4(210, 120, 40, 255), "目标"); }},
        {"sevenday_label_bg.png", 560, 300,
         [](Painter& p) { p.roundBox(0, 0, 560, 300, 12, Color4(90, 60, 40, 200), Color4(60, 40, 25, 200)); }},
        {"sevenday_gou_s.png", 40, 40, [](Painter& p) { p.line(8, 20, 17, 30, 6, kGreen), p.line(17, 30, 33, 9, 6, kGreen); }},
        {"sevenday_gou_n.png", 40, 40, [](Painter& p) { p.ring(20, 20, 15, 3, Color4(150, 140, 120, 255)); }},
    };
    const char* dayWords[] = {"一", "二", "三", "四", "五", "六", "七"};
    // The day number names the frame and, less one, picks the word: day 3 gives sevenday_bg3.png
    // with 第三天 on it. The word is kept as a std::string, which the joining with 第 and 天 below
    // needs.
    for (int d = 1; d <= 7; ++d)
        seven.push_back({"sevenday_bg" + std::to_string(d) + ".png", 480, 260, [word = std::string(dayWords[d - 1])](Painter& p) {
                             panel(p, Color4(90, 50, 35, 245), Color4(50, 28, 18, 245));
                             p.text("第" + word + "天", 70, 40, 26, Color4(250, 210, 120, 255));
                         }});
    // The strip of 1000 by 520 and seven day pictures of 480 by 260 call for the large sheet; four
    // day pictures side by side already take 1920.
    atlases.push_back(sheet("sevenday_1", 2048, 2048, seven));

    // Share for gifts.
    std::vector<Drawn> share = {
        {"share_bg.png", 500, 290, [](Painter& p) { panel(p); }},
        {"share_btn_huodong_n.png", 300, 78, [](Painter& p) { button(p, "", false); }},
        {"share_btn_huodong_s.png", 300, 78, [](Painter& p) { button(p, "", true); }},
        // A target's plate stands 192 right of the screen's middle: 600 wide, it runs from just right of
        // the page list to just inside the backdrop's right edge.
        {"share_item_bg.png", 600, 124,
         [](Painter& p) { p.roundBox(0, 0, 600, 124, 12, Color4(90, 60, 40, 220), Color4(60, 40, 25, 220)); }},
    };
    // These letters are the picture names in the f column of the share targets table, so both
    // places must change together.
    const char* shareWords[] = {"a", "b", "c"};
    // The .jpg ending is only part of the frame name in the plist; the pixels lie in the sheet's
    // texture like the others. The colours are entries 2 to 4, to tell the three targets apart.
    for (int i = 0; i < 3; ++i)
        share.push_back({"share_" + std::string(shareWords[i]) + ".jpg", 100, 100,
                         [i](Painter& p) { icon(p, kIconColours[i + 2], "享"); }});
    atlases.push_back(sheet("share", 1024, 1024, share));

    // The events pages.
    atlases.push_back(sheet("jingcai", 1024, 1024,
                            {{"jingcai_cdkey_input.png", 420, 56, [](Painter& p) { p.roundBox(0, 0, 420, 56, 10, kGoldDark, kInk); }},
                             {"jincai_chargerule.png", 600, 300, [](Painter& p) { panel(p); }},
                             {"jingcai_btn_huodong_n.png", 180, 80, [](Painter& p) { button(p, "", false); }},
                             {"jingcai_btn_huodong_s.png", 180, 80, [](Painter& p) { button(p, "", true); }}}));

    // Files of the activeness pages, the goods cells and the times badge. The reward plate stands 45
    // above the right panel's middle: 440 high, it holds the four rows of slots inside the panel.
    atlases.push_back(file("ui/assistant", "active_bg", ".png", 440, 440, [](Painter& p) { panel(p); }));
    atlases.push_back(file("ui/assistant", "active_item_bg", ".png", 400, 70, [](Painter& p) {
        p.roundBox(0, 0, 400, 70, 10, Color4(90, 60, 40, 230), Color4(60, 40, 25, 230));
    }));
    atlases.push_back(file("ui/assistant", "get_bg", ".png", 110, 44, [](Painter& p) { stamp(p, kGreen, "可领"); }));
    atlases.push_back(file("ui/assistant", "btn_canyu_n", ".png", 110, 52, [](Painter& p) { button(p, "参与", false); }));
    atlases.push_back(file("ui/assistant", "btn_canyu_s", ".png", 110, 52, [](Painter& p) { button(p, "参与", true); }));
    const char* entryWords[] = {"镖", "塔", "赏", "帮", "钓", "经"};
    // Counting starts at 1 because the file names do: icon_1 to icon_6 answer the icon column of
    // the daily activeness table.
    for (int i = 1; i <= 6; ++i)
        atlases.push_back(file("ui/assistant", "icon_" + std::to_string(i), ".png", 60, 60,
                               [i, w = std::string(entryWords[i - 1])](Painter& p) { icon(p, kIconColours[i - 1], w); }));
    atlases.push_back(file("ui/shop", "head_bg", ".png", 96, 96, [](Painter& p) {
        p.roundBox(0, 0, 96, 96, 10, kGoldDark, kGoldDark);
        p.roundBox(4, 4, 88, 88, 8, Color4(50, 34, 24, 255), Color4(30, 20, 14, 255));
    }));
    // The cell is 84 by 84, the size of the quality borders in the common atlas, so a border can
    // lie exactly over it.
    atlases.push_back(file("ui/com", "box_bg", ".png", 84, 84, [](Painter& p) {
        p.roundBox(0, 0, 84, 84, 8, kGoldDark, kGoldDark);
        p.roundBox(3, 3, 78, 78, 6, Color4(50, 34, 24, 255), Color4(30, 20, 14, 255));
    }));
    atlases.push_back(file("ui/com", "com_layer_bg", ".png", 1000, 600, [](Painter& p) { panel(p); }));
    // The extension decides the format: textureBytes packs a .pvr.gz with premultiplied colours,
    // where the .png files keep theirs as drawn.
    atlases.push_back(file("ui/task", "btnTRTipsBg", ".pvr.gz", 36, 36, [](Painter& p) { p.circle(18, 18, 17, kRed); }));
    // The toolkit's shared pictures these screens show: the list thumb, the goods count digits and
    // the money bar of the tab windows.
    atlases.push_back(file("ui/task", "sliderbtn", ".png", 16, 60, [](Painter& p) {
        p.roundBox(0, 0, 16, 60, 7, kGold, kGoldDark);
    }));
    // The count digits fill their 20-point cells (segments from edge to edge), so that "12" reads
    // as one number and not as "1 2".
    atlases.push_back(file("fonts", "number", ".png", 240, 26, [](Painter& p) {
        // One letter per stroke: a top, b and c right side, d bottom, e and f left side, g middle.
        // Their order within a string has no effect on the picture, so a 7 is simply a, b and c.
        static const char* const kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                                  "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
        // The first pass draws the whole strip in dark strokes 6 wide, the second in light ones 3
        // wide, leaving an outline of 1.5 on either side. Doing both passes stroke by stroke would
        // let the dark end of one stroke cut into the light end of its neighbour.
        for (int pass = 0; pass < 2; ++pass) {
            const double w = pass == 0 ? 6 : 3;
            const Color4 c = pass == 0 ? kInk : kIvory;
            // The strip has twelve cells of 20: the dot in the first, the slash in the second,
            // then the digits 0 to 9. That is the order of the character codes 46 to 57, so a cell
            // can be found by subtracting 46 from the code.
            p.circle(10, 22, pass == 0 ? 3.5 : 2, c);
            p.line(36, 3, 24, 23, w, c);
            for (int digit = 0; digit < 10; ++digit) {
                // A 1 stands in the middle of its cell, so that it keeps the spacing of the others.
                const double x0 = 20.0 * (digit + 2), t = 3, m = 13, b = 23;
                // The strokes' middles lie 3 inside the cell, half the dark width, so the outline
                // just reaches the cell's edges. For digit 4 the cell starts at 120 and the sides
                // stand at 123 and 137; for a 1 both fall on 70, the middle of its cell.
                const double l = digit == 1 ? x0 + 10 : x0 + 3, r = digit == 1 ? x0 + 10 : x0 + 17;
                for (const char* segment = kSegments[digit]; *segment; ++segment) {
                    // Segments stop short of the corners, so that a 0 reads as a digit, not a box.
                    const double g = 2;
                    // With these numbers the upper side strokes run from 5 to 12 and the lower
                    // ones from 14 to 21, and the level ones stop 2 short of either side. The
                    // default case is g, the middle bar.
                    switch (*segment) {
                    case 'a': p.line(l + g, t, r - g, t, w, c); break;
                    case 'b': p.line(r, t + g, r, m - g / 2, w, c); break;
                    case 'c': p.line(r, m + g / 2, r, b - g, w, c); break;
                    case 'd': p.line(l + g, b, r - g, b, w, c); break;
                    case 'e': p.line(l, m + g / 2, l, b - g, w, c); break;
                    case 'f': p.line(l, t + g, l, m - g / 2, w, c); break;
                    default: p.line(l + g, m, r - g, m, w, c); break;
                    }
                }
            }
        }
    }));
    atlases.push_back(file("ui/moneyicon", "moneyview_bg", ".png", 200, 40, [](Painter& p) {
        p.roundBox(0, 0, 200, 40, 12, Color4(40, 28, 20, 220), Color4(20, 14, 10, 220));
    }));
    const char* moneyWords[] = {"元", "银", "绑", "券"};
    // The number that names the file also picks the colour, so the four icons take entries 1 to 4
    // and leave out the red at 0.
    for (int m = 1; m <= 4; ++m)
        atlases.push_back(file("ui/moneyicon", "moneyicon_" + std::to_string(m), ".png", 36, 36,
                               [m, w = std::string(moneyWords[m - 1])](Painter& p) { icon(p, kIconColours[m], w); }));
    const char* goodsWords[] = {"丹", "心", "石", "票", "经", "箱"};
    // The file names are 46001 to 46006, the icon numbers in the 401Item table, and the words
    // follow the goods in that order: 46004 is the silver note, 票.
    for (int i = 0; i < 6; ++i)
        atlases.push_back(file("ui/item", std::to_string(46001 + i), ".png", 72, 72,
                               [i, w = std::string(goodsWords[i])](Painter& p) { icon(p, kIconColours[i], w); }));
    // The pieces of the divine weapons, the ultimate goals' rewards, and the first profession's weapon.
    for (int job = 1; job <= 3; ++job)
        atlases.push_back(file("ui/item", std::to_string(44000 + job), ".png", 72, 72,
                               [](Painter& p) { icon(p, kIconColours[4], "碎"); }));
    // The number is the icon given in the 901Equipment row of the weapon 龙渊. It shares its colour
    // with the pieces, so that they are seen to belong together.
    atlases.push_back(file("ui/item", "90151", ".png", 72, 72, [](Painter& p) { icon(p, kIconColours[4], "剑"); }));
    return atlases;
}

} // namespace demopack
