// The pictures of the wheel lotteries, the group buy, the recharge page, the first-recharge bonus,
// the diamond privileges and the VIP screens: their sheets ("lottery", "lucklottery", "tuangou",
// "chongzhi_effect", "vip", "shouchong", "diamond", "openDiamond") and the VIP level digits; all
// drawn here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

// These constants live at namespace scope, so the drawing lambdas below use them without capturing
// them; colours and words passed in as parameters do have to be captured.
const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255), kRed(200, 50, 40, 255), kPurple(150, 70, 200, 255);
const Color4 kGreen(60, 160, 80, 255), kBlue(60, 120, 200, 255);

// One picture of a sheet: its frame name, its size in pixels and the code that paints it. `draw`
// runs later, when the atlas is painted, so it must hold its own copies of whatever it needs; a
// reference to a parameter or loop variable would dangle by then.
struct Drawn {
    std::string name;
    int w, h;
    std::function<void(Painter&)> draw;
};

// Turns a list of pictures into a plan for one atlas. Nothing is painted here: the list moves into
// the returned closure, which owns it from then on and paints when it is called with the canvas.
AtlasPlan sheet(const std::string& name, int width, int height, std::vector<Drawn> pictures) {
    // The shelf and the frame list are made anew inside the closure, so a second run does not
    // continue from the places the first one took.
    return {name, width, height, [pictures = std::move(pictures)](Canvas& atlas) {
                Shelf shelf;
                std::vector<Frame> frames;
                for (const Drawn& d : pictures) {
                    // The place is taken first, because the painter is built on that frame and the
                    // picture's own code counts from 0,0 within it. Frames come back in the order
                    // of the list.
                    Frame f = shelf.take(atlas, d.name, d.w, d.h);
                    Painter p(atlas, f);
                    d.draw(p);
                    frames.push_back(f);
                }
                return frames;
            }};
}

// Fills the whole picture with dark gold, then lays the gradient over it 3 pixels in, which leaves
// the gold as a border. A 160 x 64 button gets an inner box of 154 x 58. The inner radius is 2
// smaller, so `radius` has to stay above 2.
void plate(Painter& p, const Color4& top, const Color4& bottom, double radius = 12) {
    p.roundBox(0, 0, p.width(), p.height(), radius, kGoldDark, kGoldDark);
    p.roundBox(3, 3, p.width() - 6, p.height() - 6, radius - 2, top, bottom);
}

// A button with a word: lighter when not pressed.
Drawn button(const std::string& name, int w, int h, const Color4& colour, const std::string& word, bool pressed) {
    return {name, w, h, [colour, word, pressed](Painter& p) {
                // Both states run from a lighter top to a darker bottom: +0.15 to the plain colour
                // when released, -0.25 to -0.45 when pressed. The lettering follows the height,
                // about 27 for a 64-pixel button.
                plate(p, pressed ? shade(colour, -0.25) : shade(colour, 0.15), pressed ? shade(colour, -0.45) : colour);
                p.text(word, p.width() / 2.0, p.height() / 2.0, float(p.height()) * 0.42f, kIvory, true, 2, kInk);
            }};
}

// A round draw button: a gold disc with the word.
Drawn drawButton(const std::string& name, bool pressed, const Color4& colour) {
    // The size is fixed because the circles use absolute numbers: centre 95, outer radius 93 and
    // face radius 86, which leaves a 7-pixel rim. Another size would need these changed together.
    return {name, 190, 190, [pressed, colour](Painter& p) {
                p.circle(95, 95, 93, kGoldDark);
                p.circle(95, 95, 86, pressed ? shade(colour, -0.3) : colour);
                p.ring(95, 95, 70, 3, alpha(kGold, 200));
            }};
}

// Rays of light around a centre, turning when the sprite turns.
Drawn rays(const std::string& name, int size, const Color4& colour) {
    return {name, size, size, [size, colour](Painter& p) {
                const double c = size / 2.0;
                // Twelve strokes stand 30 degrees apart and run from 0.55 to 0.95 of the half
                // size. At size 200 they start 55 pixels from the centre and end at 95, which
                // keeps the tips off the picture's edge; i = 3 gives the vertical stroke from y
                // 155 to 195.
                for (int i = 0; i < 12; ++i) {
                    const double a = 3.14159265358979 / 6 * i;
                    p.line(c + std::cos(a) * c * 0.55, c + std::sin(a) * c * 0.55, c + std::cos(a) * c * 0.95,
                           c + std::sin(a) * c * 0.95, 6, alpha(colour, 170));
                }
            }};
}

Drawn bar(const std::string& name, int w, int h, const Color4& top, const Color4& bottom) {
    // A corner radius of half the height makes the ends full half circles, 15 for a 30-pixel bar.
    return {name, w, h, [top, bottom](Painter& p) { p.roundBox(0, 0, p.width(), p.height(), p.height() / 2.0, top, bottom); }};
}

Drawn label(const std::string& name, int w, int h, const std::string& word, const Color4& colour) {
    // The letter size comes from the height alone (50 high gives 35), so a longer word needs a
    // larger `w`.
    return {name, w, h, [word, colour](Painter& p) { p.text(word, p.width() / 2.0, p.height() / 2.0, float(p.height()) * 0.7f, colour, true, 2, kInk); }};
}

std::vector<Drawn> lotterySheet() {
    // The bar is 8 pixels smaller than its background both ways (412 x 22 against 420 x 30), so
    // centred on it, it leaves a 4-pixel rim. The rays are 200 wide against the button's 190 and
    // reach a little past it.
    return {
        drawButton("lottery_btn_cj_n.png", false, Color4(220, 80, 50, 255)),
        drawButton("lottery_btn_cj_s.png", true, Color4(220, 80, 50, 255)),
        rays("lottery_btn_cj_effect.png", 200, kGold),
        label("lottery_btn_label.png", 120, 50, "抽奖", kIvory),
        button("lottery_btn_cz_n.png", 160, 64, kRed, "去充值", false),
        button("lottery_btn_cz_s.png", 160, 64, kRed, "去充值", true),
        button("lottery_btn_xf_s.png", 160, 64, kBlue, "去消费", false),
        bar("lottery_pro_bg.png", 420, 30, kInk, Color4(20, 12, 8, 255)),
        // A deep amber, so that the white count over it reads at better than 3:1.
        bar("lottery_pro_bar.png", 412, 22, Color4(190, 110, 30, 255), Color4(140, 70, 20, 255)),
    };
}

std::vector<Drawn> luckSheet() {
    return {
        drawButton("lucklottery_btn_cj_n.png", false, kPurple),
        drawButton("lucklottery_btn_cj_s.png", true, kPurple),
        rays("lucklottery_btn_cj_effect.png", 200, Color4(230, 180, 255, 255)),
    };
}

std::vector<Drawn> chargeEffect() {
    std::vector<Drawn> frames;
    // The index is captured by value, since the loop is over before the frames are painted.
    for (int i = 0; i < 8; ++i)
        frames.push_back({"chongzhi_effect_" + std::to_string(i) + ".png", 180, 80, [i](Painter& p) {
                              // The centre of the glow moves 20 pixels per frame, from 20 in frame
                              // 0 to 160 in frame 7, so the frames in order sweep it across the
                              // 180-pixel width, starting and ending 20 from the sides.
                              const double x = 20 + i * 20;
                              // The wide faint ellipse goes down first and the narrow brighter one
                              // over it, for a soft edge around a bright core.
                              p.ellipse(x, 40, 26, 30, Color4(255, 240, 170, 90));
                              p.ellipse(x, 40, 10, 24, Color4(255, 255, 230, 150));
                          }});
    return frames;
}

std::vector<Drawn> vipSheet() {
    std::vector<Drawn> pictures = {
        {"vip_bottom_bg.png", 210, 250, [](Painter& p) { plate(p, Color4(80, 50, 34, 240), Color4(40, 26, 18, 240)); }},
        label("vip_charge_title.png", 360, 60, "充值元宝", kGold),
        {"vip_icon.png", 90, 60, [](Painter& p) {
             plate(p, Color4(240, 190, 60, 255), Color4(190, 120, 20, 255), 14);
             p.text("VIP", 45, 30, 30, kIvory, true, 2, kInk);
         }},
        bar("vip_progressbar_bg.png", 460, 30, kInk, Color4(20, 12, 8, 255)),
        bar("vip_progressbar.png", 452, 22, Color4(190, 110, 30, 255), Color4(140, 70, 20, 255)),
        {"vip_wuhun_item_bg.png", 400, 115, [](Painter& p) { plate(p, Color4(70, 48, 32, 240), Color4(42, 28, 18, 240)); }},
        {"vip_wuhun_bg.png", 96, 96, [](Painter& p) {
             // The dark face has radius 42 and the tier pictures below have discs of radius 36, so
             // one centred here keeps a 6-pixel dark ring around it.
             p.circle(48, 48, 46, kGoldDark);
             p.circle(48, 48, 42, kInk);
         }},
        {"vip_wuhun_select.png", 412, 127, [](Painter& p) {
             // Four opaque strips form a frame with an untouched middle. At 412 x 127 it is 12
             // larger both ways than vip_wuhun_item_bg (400 x 115), so its 6-pixel strips lie just
             // outside a centred item. The 121 and 406 are the size less the strip, and change
             // with it.
             const Color4 edge(255, 220, 90, 255);
             p.box(0, 0, 412, 6, edge);
             p.box(0, 121, 412, 6, edge);
             p.box(0, 0, 6, 127, edge);
             p.box(406, 0, 6, 127, edge);
         }},
        {"vip_wuhun_right_bg.png", 470, 560, [](Painter& p) { plate(p, Color4(62, 42, 30, 235), Color4(34, 22, 16, 235)); }},
        label("vip_line_new.png", 60, 28, "新", kRed),
    };
    // Indexed by t - 1, so the array needs as many colours as the loop below has tiers.
    const Color4 tiers[] = {kGreen, kBlue, kPurple};
    for (int t = 1; t <= 3; ++t) {
        const Color4 c = tiers[t - 1];
        pictures.push_back({"vip_wuhun_" + std::to_string(t) + ".png", 80, 80, [c, t](Painter& p) {
                                p.circle(40, 40, 36, c);
                                // The last branch takes any tier other than 1 and 2, so a fourth
                                // tier would also read "年" unless it gets a case here.
                                p.text(std::string(t == 1 ? "七" : t == 2 ? "月" : "年"), 40, 40, 34, kIvory, true, 2, kInk);
                            }});
    }
    for (int n = 1; n <= 4; ++n)
        pictures.push_back({"vip_yb" + std::to_string(n) + ".png", 120, 90, [n](Painter& p) {
                                // Picture n shows n + 1 pieces, from two in vip_yb1 to five in
                                // vip_yb4. Later pieces lie over earlier ones, 15 to the right, 6
                                // higher and a step darker; the fifth is centred at 90, 36.
                                for (int k = 0; k < n + 1; ++k)
                                    p.ellipse(30 + k * 15, 60 - k * 6, 26, 16, shade(kGold, -0.1 * k));
                            }});
    return pictures;
}

// The first-recharge screen's backdrop, 100 left of the middle: wide enough that the recharge or claim
// button (340 right of the middle) stands inside it and the close button (400 right, 160 up) on its
// right edge; its title and line above the gifts.
std::vector<Drawn> shouchongSheet() {
    return {
        {"shouchong_bg.png", 1020, 460, [](Painter& p) {
             plate(p, Color4(120, 40, 30, 245), Color4(60, 18, 14, 245), 20);
             // The lettering is centred at 560, not at the picture's middle of 510. With the
             // backdrop 100 left of the screen's middle, that puts the words 50 left of it.
             p.text("首充大礼", 560, 70, 60, kGold, true, 3, kInk);
             p.text("首次充值任意金额即可领取", 560, 140, 28, kIvory, true, 1, kInk);
         }},
        button("shouchong_cz_n.png", 130, 70, kRed, "去充值", false),
        button("shouchong_cz_s.png", 130, 70, kRed, "去充值", true),
        button("shouchong_lq_n.png", 130, 70, kGreen, "领取", false),
        button("shouchong_lq_s.png", 130, 70, kGreen, "领取", true),
    };
}

std::vector<Drawn> diamondSheet() {
    std::vector<Drawn> pictures = {
        {"diamond_tab_n.png", 170, 120, [](Painter& p) { plate(p, Color4(70, 48, 32, 240), Color4(42, 28, 18, 240)); }},
        {"diamond_tab_s.png", 170, 120, [](Painter& p) { plate(p, Color4(150, 90, 40, 250), Color4(100, 55, 20, 250)); }},
        // The tabs' backdrops, drawn twice their size 20 below the middle: 528 high, they end inside the
        // frame's bottom edge.
        {"diamond_tequan_bg.png", 400, 264, [](Painter& p) { plate(p, Color4(58, 40, 30, 230), Color4(30, 20, 15, 230)); }},
        {"diamond_shengji_bg.png", 400, 264, [](Painter& p) { plate(p, Color4(58, 40, 30, 230), Color4(30, 20, 15, 230)); }},
        {"diamond_xinshou_bg.png", 400, 264, [](Painter& p) { plate(p, Color4(58, 40, 30, 230), Color4(30, 20, 15, 230)); }},
        {"diamond_item_shengji.png", 760, 72, [](Painter& p) { plate(p, Color4(80, 56, 38, 230), Color4(50, 34, 24, 230), 10); }},
        {"diamond_chongwu2.png", 160, 160, [](Painter& p) {
             // The body is painted before the head, and the eyes last, because later shapes cover
             // earlier ones.
             p.ellipse(80, 100, 60, 45, Color4(240, 160, 60, 255));
             p.circle(80, 50, 34, Color4(250, 180, 80, 255));
             p.circle(68, 46, 5, kInk);
             p.circle(92, 46, 5, kInk);
         }},
    };
    // The first column is the start of the frame name, the second the word on it. The stems do not
    // share one prefix, so they are written out in full.
    const char* tabs[][2] = {{"wuhun_tequan", "特权"}, {"diamond_meiri", "每日"}, {"diamond_shengji", "升级"},
                             {"diamond_xinshou", "新手"}};
    for (const auto& tab : tabs)
        for (int on = 0; on < 2; ++on)
            pictures.push_back(label(std::string(tab[0]) + "_" + std::to_string(on) + ".png", 110, 44, tab[1],
                                     on ? kGold : Color4(190, 170, 140, 255)));
    // Levels count from 1 to 10 inclusive and the number becomes part of the frame name, from
    // wuhun_n_l1.png to wuhun_n_l10.png.
    for (int level = 1; level <= 10; ++level)
        pictures.push_back(label("wuhun_n_l" + std::to_string(level) + ".png", 90, 40, "VIP" + std::to_string(level), kGold));
    return pictures;
}

// The VIP digits "0".."9", 29 x 40 each, from "0".
void drawVipDigits(Canvas& canvas) {
    for (int digit = 0; digit < 10; ++digit) {
        // Each digit gets its own 29-pixel cell: 0 starts at x 0 and 9 at 261, ending at 290, the
        // strip width given to `picture` below. The cell width, the text centre of 14.5 and that
        // 290 must change together.
        Painter p(canvas, digit * 29, 0, 29, 40);
        p.text(std::to_string(digit), 14.5, 20, 36, Color4(255, 215, 90, 255), true, 2, kInk);
    }
}

} // namespace

// Collects the plans; the sheets' pictures are painted later, when a plan's closure runs. An atlas
// size must leave room for its whole list, so check it when adding or enlarging a picture.
std::vector<AtlasPlan> lotteryAtlases() {
    std::vector<AtlasPlan> atlases;
    atlases.push_back(sheet("lottery", 1024, 512, lotterySheet()));
    atlases.push_back(sheet("lucklottery", 1024, 256, luckSheet()));
    atlases.push_back(sheet("tuangou", 128, 64, {label("tuangou_title.png", 120, 50, "团购", kGold)}));
    // Eight frames of 180 need 1440 pixels, more than one row of 1024 holds. Five fit side by
    // side, so they take at least two rows, 160 of the 256 pixels in height.
    atlases.push_back(sheet("chongzhi_effect", 1024, 256, chargeEffect()));
    atlases.push_back(sheet("vip", 2048, 1024, vipSheet()));
    // The backdrop is 1020 wide, which leaves 4 pixels beside it, so the buttons have to go below.
    // 460 + 70 is already 530, too much for a height of 512.
    atlases.push_back(sheet("shouchong", 1024, 1024, shouchongSheet()));
    atlases.push_back(sheet("diamond", 2048, 1024, diamondSheet()));
    // The offer's picture, 50 left of the middle: its close button (450 right of the middle) sits on
    // its right edge; the privileges it offers are written on it.
    atlases.push_back(sheet("openDiamond", 1024, 512, {{"openDiamond_bg.png", 960, 420, [](Painter& p) {
                                                            plate(p, Color4(60, 40, 100, 245), Color4(30, 18, 60, 245), 20);
                                                            p.text("开通钻石特权", 480, 80, 48, kGold, true, 3, kInk);
                                                            // The array sits inside the lambda, so the closure
                                                            // has nothing to capture. The loop below counts to 3
                                                            // to match it and sets the lines at y 170, 235 and
                                                            // 300.
                                                            const char* lines[] = {"每日领取武魂礼包", "升级即得升级礼包",
                                                                                   "专属宠物伴你闯荡江湖"};
                                                            for (int i = 0; i < 3; ++i)
                                                                p.text(lines[i], 480, 170 + 65 * i, 30, kIvory, true, 2, kInk);
                                                        }}}));
    // The digits do not go through `sheet`: they are one 290 x 40 strip without a named frame per
    // digit, so a digit is found by its position.
    atlases.push_back(picture("fonts", "vip_number", ".png", 290, 40, drawVipDigits));
    return atlases;
}

} // namespace demopack
