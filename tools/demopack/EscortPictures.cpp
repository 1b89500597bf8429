// The pictures of the escort: the road's landscape sheet "dart_bg", the sheet "dart" of the carts
// (eight wheel turns of each of the four qualities), the panels and buttons of the main screen and
// the cart choice, the shared window pictures these screens show and the quality icons; all drawn
// here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

constexpr double kPi = 3.14159265358979;
const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255), kRed(190, 45, 35, 255), kGreen(60, 150, 80, 255);
// The cart qualities: white, green, blue, purple.
const Color4 kQuality[] = {Color4(225, 225, 215, 255), Color4(80, 190, 90, 255), Color4(70, 130, 230, 255),
                           Color4(170, 80, 220, 255)};

// One picture of a sheet, held as data until the sheet is drawn. The draw function works in the
// picture's own coordinates, from (0, 0) to (w, h). Many of the functions below write these sizes
// out again as plain numbers, so a change of w or h has to be made in both places.
struct Drawn {
    std::string name;
    int w, h;
    std::function<void(Painter&)> draw;
};

// Takes a place on the shelf for each picture and paints it there at once, in list order; the
// returned frames keep that order. The shelf belongs to the caller, so pictures can be added to an
// atlas that already holds others.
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

// Nothing is painted here: the plan carries the list and paints it when its function is called.
// The list is moved into that function because the plan outlives this call. The shelf is made
// inside, so each drawing starts from an empty one.
AtlasPlan sheet(const std::string& name, int width, int height, std::vector<Drawn> pictures) {
    return {name, width, height, [pictures = std::move(pictures)](Canvas& atlas) {
                Shelf shelf;
                return drawAll(atlas, shelf, pictures);
            }};
}

void panel(Painter& p, const Color4& top = Color4(70, 46, 32, 240), const Color4& bottom = Color4(38, 24, 16, 240)) {
    // The rim is what the second box leaves uncovered: inset by 3 on each side, it is 234 x 134 in
    // a 240 x 140 panel. Its corners are rounder by 2 less so that they follow the outer ones.
    p.roundBox(0, 0, p.width(), p.height(), 12, kGoldDark, kGoldDark);
    p.roundBox(3, 3, p.width() - 6, p.height() - 6, 10, top, bottom);
}

void roundButton(Painter& p, const Color4& colour, const std::string& word, bool pressed) {
    // Centre, radii and letter size all come from the width, so the picture has to be square. At
    // 56 wide the centre is 28, the rim's radius 27 and the face's 24. Only the face's colour
    // depends on the pressed state, so rim and word stay put when the two pictures are swapped.
    const double c = p.width() / 2.0;
    p.circle(c, c, c - 1, kGoldDark);
    p.circle(c, c, c - 4, pressed ? shade(colour, 0.25) : colour);
    p.text(word, c, c, float(p.width()) * 0.42f, kIvory, true, 2, kInk);
}

// A cart seen from the side: a box of the quality's colour with a banner, two wheels whose spokes
// stand at the turn, and a horse in front.
void cartPicture(Painter& p, int quality, int turn) {
    // The quality indexes the colours directly and must be 0 to 3, counted from 0, unlike the
    // design table's 1 to 4.
    const Color4 body = kQuality[quality];
    // Places are fractions of the picture's size, so the same drawing serves the 140 x 90 road
    // frames and the 180 x 116 cards of the cart choice. Line widths and the leg's swing are fixed
    // pixels and do not grow with it.
    const double w = p.width(), h = p.height();
    // The horse.
    p.ellipse(w * 0.82, h * 0.52, w * 0.13, h * 0.13, Color4(120, 80, 50, 255));
    p.circle(w * 0.95, h * 0.38, h * 0.08, Color4(120, 80, 50, 255));
    // The legs swing opposite ways and change over with each turn: feet apart on even turns,
    // together on odd ones. With eight turns the change also holds from the last frame back to the
    // first.
    const double step = (turn % 2) ? 4 : -4;
    p.line(w * 0.74, h * 0.6, w * 0.74 + step, h * 0.86, 4, Color4(90, 60, 40, 255));
    p.line(w * 0.9, h * 0.6, w * 0.9 - step, h * 0.86, 4, Color4(90, 60, 40, 255));
    // The box and its banner.
    p.roundBox(w * 0.06, h * 0.28, w * 0.6, h * 0.42, 6, shade(body, 0.1), shade(body, -0.35));
    p.box(w * 0.1, h * 0.06, 3, h * 0.26, kInk);
    p.polygon({{w * 0.1 + 3, h * 0.06}, {w * 0.34, h * 0.12}, {w * 0.1 + 3, h * 0.2}}, kRed);
    p.text("镖", w * 0.36, h * 0.49, float(h) * 0.26f, kIvory, true, 2, kInk);
    // The wheels.
    for (double cx : {w * 0.18, w * 0.54}) {
        // The wheels come after the box because they overlap it: the box ends at 0.70 of the
        // height, the wheels begin at 0.61.
        const double cy = h * 0.78, r = h * 0.17;
        p.ring(cx, cy, r, 4, kInk);
        for (int s = 0; s < 3; ++s) {
            // Three diameters 60 degrees apart make six spokes, and each turn adds 15 degrees.
            // Four turns add 60, which gives the same wheel again, so frame 7 (105 degrees,
            // looking like 45) runs on into frame 0 without a jump. As y grows downwards, the
            // wheel rolls to the right, towards the horse.
            const double a = kPi / 3 * s + turn * kPi / 12;
            p.line(cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r, 2, kInk);
        }
    }
}

std::vector<Drawn> landscape() {
    return {
        {"dart_bg_sky.png", 720, 380, [](Painter& p) { p.gradient(Color4(110, 170, 230, 255), Color4(215, 230, 240, 255)); }},
        {"dart_bg_mountain.png", 716, 150,
         [](Painter& p) {
             for (int m = 0; m < 5; ++m) {
                 // Peaks stand 150 apart on bases 200 wide, so neighbours overlap by 50. The range
                 // runs from -10 to 790, past both edges of the 716-wide picture, so no slope ends
                 // inside it.
                 const double x = m * 150.0 - 10, top = 20 + (m % 2) * 35;
                 p.polygon({{x, 150}, {x + 95, top}, {x + 200, 150}}, Color4(90, 120, 140, 255));
                 p.polygon({{x + 80, top + 18}, {x + 95, top}, {x + 112, top + 20}}, Color4(235, 240, 245, 255));
             }
         }},
        {"dart_bg_floor.png", 716, 210,
         [](Painter& p) {
             // The grass under the panel's countdown and the insurance caption: dark enough for them.
             p.gradient(Color4(70, 100, 45, 255), Color4(50, 80, 30, 255));
             p.box(0, 40, 716, 150, Color4(190, 160, 110, 255));
             // Marks 30 long with gaps of 30; the last runs from 670 to 700, inside the 716.
             for (int i = 0; i < 12; ++i)
                 p.box(i * 60 + 10, 112, 30, 4, Color4(160, 130, 85, 255));
         }},
        {"dart_bg_tree.png", 716, 90,
         [](Painter& p) {
             for (int t = 0; t < 8; ++t) {
                 const double x = t * 90 + 40;
                 p.box(x - 4, 55, 8, 35, Color4(100, 70, 40, 255));
                 // The crown is painted over the top of the trunk: it reaches down to 68, while
                 // the trunk starts at 55. The green steps through 110, 125 and 140 so that
                 // neighbouring trees differ.
                 p.circle(x, 40, 28, Color4(50, 110 + (t % 3) * 15, 50, 255));
             }
         }},
    };
}

std::vector<Drawn> dartSheet() {
    // The order is the 32 road frames, named by quality and then wheel turn, the fixed parts, and
    // the four cards. The painting functions capture q and i by value, since they run after these
    // loops have ended.
    std::vector<Drawn> pictures;
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i < 8; ++i)
            pictures.push_back({"dart_" + std::to_string(q) + "_" + std::to_string(i) + ".png", 140, 90,
                                [q, i](Painter& p) { cartPicture(p, q, i); }});
    const std::vector<Drawn> parts = {
        {"dart_car_title.png", 130, 30,
         [](Painter& p) {
             p.roundBox(0, 0, 130, 30, 10, Color4(180, 60, 40, 235), Color4(120, 30, 20, 235));
             p.text("我的镖车", 65, 15, 18, kIvory, true, 1, kInk);
         }},
        {"dart_bottom_bg.png", 1280, 130,
         [](Painter& p) {
             p.gradient(Color4(60, 40, 28, 230), Color4(30, 20, 14, 245));
             p.box(0, 0, 1280, 3, kGoldDark);
             p.box(0, 62, 1280, 2, alpha(kGoldDark, 160));
         }},
        {"dart_list_bg.png", 100, 100,
         [](Painter& p) {
             p.circle(50, 50, 46, Color4(150, 40, 30, 255));
             p.ring(50, 50, 46, 4, kGold);
             p.text("劫镖", 50, 50, 28, kIvory, true, 2, kInk);
         }},
        {"dart_pro_bg.png", 600, 30, [](Painter& p) { p.roundBox(0, 0, 600, 30, 12, kInk, Color4(20, 12, 8, 255)); }},
        {"dart_pro.png", 592, 22,
         [](Painter& p) { p.roundBox(0, 0, 592, 22, 10, Color4(250, 200, 70, 255), Color4(200, 120, 30, 255)); }},
        {"dart_pro_top.png", 600, 30,
         [](Painter& p) {
             // Only four edges 3 thick are painted and the middle is left alone, so that a bar
             // beneath stays visible. The fill picture, 592 x 22, is 4 smaller on each side than
             // this 600 x 30 frame.
             p.box(0, 0, 600, 3, kGold);
             p.box(0, 27, 600, 3, kGold);
             p.box(0, 0, 3, 30, kGold);
             p.box(597, 0, 3, 30, kGold);
         }},
        {"dart_speed1_n.png", 56, 56, [](Painter& p) { roundButton(p, kGreen, "速", false); }},
        {"dart_speed1_s.png", 56, 56, [](Painter& p) { roundButton(p, kGreen, "速", true); }},
        {"dart_speed2_n.png", 56, 56, [](Painter& p) { roundButton(p, Color4(200, 120, 30, 255), "达", false); }},
        {"dart_speed2_s.png", 56, 56, [](Painter& p) { roundButton(p, Color4(200, 120, 30, 255), "达", true); }},
        {"dart_infor_bg.png", 240, 140, [](Painter& p) { panel(p); }},
        {"dart_bao.png", 40, 40, [](Painter& p) { roundButton(p, Color4(60, 120, 190, 255), "保", false); }},
        {"dart_horse_bg.png", 200, 200, [](Painter& p) { panel(p, Color4(90, 62, 42, 240), Color4(55, 36, 24, 240)); }},
        {"dart_horse_select.png", 212, 212,
         [](Painter& p) {
             for (int edge = 0; edge < 4; ++edge) {
                 // Even edges lie across and odd ones stand upright; the first two sit at 0 and
                 // the last two at 206, giving top, left, bottom, right. The 6-thick edges leave
                 // 200 x 200 free, the size of the card's ground.
                 const double a = edge < 2 ? 0 : 206;
                 p.box(edge % 2 ? a : 0, edge % 2 ? 0 : a, edge % 2 ? 6 : 212, edge % 2 ? 212 : 6,
                       Color4(255, 220, 90, 255));
             }
         }},
        {"dart_horse_bottom_bg.png", 2000, 180,
         [](Painter& p) { p.roundBox(0, 0, 2000, 180, 20, Color4(70, 46, 32, 220), Color4(38, 24, 16, 220)); }},
    };
    pictures.insert(pictures.end(), parts.begin(), parts.end());
    for (int q = 0; q < 4; ++q)
        pictures.push_back({"dart_horse_" + std::to_string(q) + ".png", 180, 116,
                            [q](Painter& p) { cartPicture(p, q, 0); }});
    return pictures;
}

} // namespace

// Unlike the escort's own sheets, these are painted at once, into the atlas and shelf passed in,
// and their frames are added behind those already in the list. The atlas has to be wide enough for
// the 1000-wide title strip.
void drawEscortCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    const std::vector<Drawn> common = {
        {"btn_circle_n.png", 40, 40,
         [](Painter& p) {
             p.circle(20, 20, 18, kInk);
             p.ring(20, 20, 18, 3, kGold);
         }},
        {"btn_circle_s.png", 40, 40,
         [](Painter& p) {
             p.circle(20, 20, 18, kInk);
             p.ring(20, 20, 18, 3, kGold);
             p.circle(20, 20, 10, Color4(110, 220, 90, 255));
         }},
        {"com_win.png", 60, 60, [](Painter& p) { roundButton(p, kGreen, "胜", false); }},
        {"com_lost.png", 60, 60, [](Painter& p) { roundButton(p, Color4(110, 110, 110, 255), "败", false); }},
        {"com_title_bg_long.png", 1000, 50,
         [](Painter& p) { p.roundBox(0, 0, 1000, 50, 12, Color4(120, 70, 30, 255), Color4(80, 40, 15, 255)); }},
        {"com_count_bg.png", 200, 44, [](Painter& p) { p.roundBox(0, 0, 200, 44, 12, kGoldDark, kInk); }},
        // A row's plate: the lists lay it at the middle of their 80-high rows, scaled by 2, and write the
        // row's texts on it; its gold edge at the bottom parts one row from the next.
        {"com_line_short2.png", 500, 38,
         [](Painter& p) {
             // Scaled by 2, the plate is 76 high in a row of 80, and its edge is 4 thick.
             p.box(0, 2, 500, 34, Color4(0, 0, 0, 40));
             p.box(0, 36, 500, 2, kGoldDark);
         }},
        {"com_btn_xinxi_n.png", 50, 50, [](Painter& p) { roundButton(p, Color4(60, 120, 190, 255), "?", false); }},
        {"com_btn_xinxi_s.png", 50, 50, [](Painter& p) { roundButton(p, Color4(60, 120, 190, 255), "?", true); }},
    };
    for (Frame& f : drawAll(atlas, shelf, common))
        frames.push_back(f);
}

std::vector<AtlasPlan> escortAtlases() {
    std::vector<AtlasPlan> atlases;
    // Each landscape strip is wider than half the sheet, so no two fit side by side; stacked,
    // their heights come to 830 of the 1024.
    atlases.push_back(sheet("dart_bg", 1024, 1024, landscape()));
    // The width is set by the 2000-wide ground of the cart choice.
    atlases.push_back(sheet("dart", 2048, 1024, dartSheet()));
    // The quality icons of the cart list (quality + 12), also the money bar of the cart-list tabs.
    for (int q = 0; q < 4; ++q)
        atlases.push_back(picture("ui/moneyicon", "moneyicon_" + std::to_string(q + 13), ".png", 36, 36,
                                  [q](Canvas& canvas) {
                                      // q counts from 0 and the quality from 1, so q + 13 in the
                                      // name is the quality + 12: white is 13, purple 16.
                                      Painter p(canvas, 0, 0, 36, 36);
                                      roundButton(p, kQuality[q], "镖", false);
                                  }));
    return atlases;
}

} // namespace demopack
