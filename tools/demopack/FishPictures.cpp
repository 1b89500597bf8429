// The pictures of fishing, idle play and the bounty board: the river sheet "fish" with the fishers
// (two frames of each sex and facing), the bounty board's sheet "rewardtask" and its chest-opening
// sheet, the fish, pill and chest pictures, and the shared pictures of the idle panel; all drawn
// here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <functional>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

// Shared palette of the pictures below. kGoldDark serves as the rim of panels, buttons and item
// pictures, and kInk as the last argument of most text calls.
const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255), kRed(190, 45, 35, 255), kGreen(60, 150, 80, 255);
const Color4 kWater(50, 110, 160, 255), kDeepWater(30, 70, 120, 255);
// Indexed by quality minus one, while the tables count quality from 1 to 5. A fish of quality 2
// takes kQuality[1], the green. Index 5 is out of bounds.
const Color4 kQuality[] = {Color4(225, 225, 215, 255), Color4(80, 190, 90, 255), Color4(70, 130, 230, 255),
                           Color4(170, 80, 220, 255), Color4(240, 150, 40, 255)};

// One picture of a sheet: its frame name, its size in pixels and the code that paints it. The
// lists below fill it by position, so the order of the fields matters.
struct Drawn {
    std::string name;
    int w, h;
    std::function<void(Painter&)> draw;
};

// Only builds the plan. The list moves into the lambda, because painting happens when the plan's
// function is called, after this call has returned. The Shelf is made inside the lambda, so each
// run starts with an empty one.
AtlasPlan sheet(const std::string& name, int width, int height, std::vector<Drawn> pictures) {
    return {name, width, height, [pictures = std::move(pictures)](Canvas& atlas) {
                Shelf shelf;
                std::vector<Frame> frames;
                for (const Drawn& d : pictures) {
                    // The frame taken here is both the area the painter works in and the entry
                    // handed back, so the picture and its entry can't drift apart. Frames come
                    // back in list order.
                    Frame f = shelf.take(atlas, d.name, d.w, d.h);
                    Painter p(atlas, f);
                    d.draw(p);
                    frames.push_back(f);
                }
                return frames;
            }};
}

// For a picture that is a file of its own and not a frame of a sheet. The size and the draw
// function are captured by value, since the plan outlives this call.
AtlasPlan file(const std::string& folder, const std::string& name, int w, int h, std::function<void(Painter&)> draw) {
    return picture(folder, name, ".png", w, h, [w, h, draw = std::move(draw)](Canvas& canvas) {
        Painter p(canvas, 0, 0, w, h);
        draw(p);
    });
}

void panel(Painter& p, const Color4& top = Color4(70, 46, 32, 235), const Color4& bottom = Color4(38, 24, 16, 235)) {
    // The full box goes first and the inner one, inset by 3 on each side, covers its middle. What
    // stays visible is a rim 3 pixels wide.
    p.roundBox(0, 0, p.width(), p.height(), 12, kGoldDark, kGoldDark);
    p.roundBox(3, 3, p.width() - 6, p.height() - 6, 10, top, bottom);
}

void roundButton(Painter& p, const Color4& colour, const std::string& word, bool pressed = false) {
    // Centre and radii come from the width alone, so the picture must be square. At 30 across, c
    // is 15, the rim's radius 14, the face's 11 and the word's size 12.6.
    const double c = p.width() / 2.0;
    p.circle(c, c, c - 1, kGoldDark);
    p.circle(c, c, c - 4, pressed ? shade(colour, 0.25) : colour);
    p.text(word, c, c, float(p.width()) * 0.42f, kIvory, true, 2, kInk);
}

// A fisher on the bank: the coat by sex, sitting with the rod held out to the facing's side; the
// second frame lifts the rod's tip.
void fisher(Painter& p, int sex, int facing, int frame) {
    const double w = p.width(), h = p.height();
    // Any sex other than 1 or 2 gets the green coat; the sheet draws sex 0 this way.
    const Color4 coat = sex == 2 ? Color4(200, 90, 120, 255) : sex == 1 ? Color4(70, 100, 180, 255)
                                                                         : Color4(90, 140, 90, 255);
    // Facing 0 holds the rod to the left, any other value to the right.
    const double side = facing ? 1.0 : -1.0;
    // The rod and its line.
    const double tipX = w / 2 + side * w * 0.48, tipY = frame ? h * 0.12 : h * 0.2;
    p.line(w / 2 + side * 6, h * 0.55, tipX, tipY, 3, Color4(120, 80, 40, 255));
    // The lower end stays at 0.8 of the height in both frames, so only the upper end follows the
    // tip.
    p.line(tipX, tipY, tipX, h * 0.8, 1, Color4(230, 230, 230, 200));
    // Body, head and hat.
    p.roundBox(w * 0.3, h * 0.42, w * 0.4, h * 0.4, 10, shade(coat, 0.1), shade(coat, -0.3));
    p.circle(w / 2, h * 0.34, w * 0.13, Color4(240, 205, 170, 255));
    // Drawn after the head, so that the hat's brim covers the top of it.
    p.polygon({{w * 0.24, h * 0.3}, {w / 2, h * 0.14}, {w * 0.76, h * 0.3}}, Color4(200, 170, 90, 255));
    p.box(w * 0.32, h * 0.82, w * 0.36, h * 0.08, shade(coat, -0.5));
}

// A fish of the quality's colour.
void fishPicture(Painter& p, const Color4& colour) {
    const double w = p.width(), h = p.height();
    p.roundBox(0, 0, w, h, 8, kGoldDark, kGoldDark);
    p.roundBox(3, 3, w - 6, h - 6, 6, Color4(40, 60, 80, 255), Color4(20, 30, 45, 255));
    p.ellipse(w * 0.45, h / 2, w * 0.28, h * 0.18, colour);
    // The tail's point, at 0.7 of the width, lies slightly inside the body's ellipse, which
    // reaches 0.73, so no gap shows between them.
    p.polygon({{w * 0.7, h / 2}, {w * 0.88, h * 0.32}, {w * 0.88, h * 0.68}}, colour);
    p.circle(w * 0.3, h * 0.46, 3, kInk);
}

// A pill: a round pellet of the colour in a small gourd.
void pillPicture(Painter& p, const Color4& colour, const std::string& word) {
    const double w = p.width(), h = p.height();
    p.roundBox(0, 0, w, h, 8, kGoldDark, kGoldDark);
    p.roundBox(3, 3, w - 6, h - 6, 6, Color4(50, 34, 24, 255), Color4(30, 20, 14, 255));
    p.circle(w / 2, h * 0.55, w * 0.28, colour);
    // The smaller circle overlaps the top of the larger one, which gives the gourd its waist. The
    // word comes last so that neither covers it.
    p.circle(w / 2, h * 0.25, w * 0.14, shade(colour, -0.2));
    p.text(word, w / 2, h * 0.56, float(h) * 0.3f, kIvory, true, 2, kInk);
}

std::vector<Drawn> fishSheet() {
    std::vector<Drawn> pictures = {
        {"fish_bg.jpg", 640, 480,
         [](Painter& p) {
             p.gradient(Color4(120, 170, 210, 255), Color4(170, 200, 220, 255));
             p.box(0, 150, 640, 330, kWater);
             for (int i = 0; i < 14; ++i)
                 p.box(20 + (i * 83) % 600, 180 + i * 21, 60, 2, Color4(140, 190, 230, 180));
             // Painted after the ripples, it hides those from y 400 down: i = 11 to 13, at y 411
             // to 453.
             p.box(0, 400, 640, 80, kDeepWater);
             for (int m = 0; m < 5; ++m) {
                 // Each hill is 160 wide but the step is 140, so neighbours overlap by 20. The
                 // five run from x -20 to 700 and span the whole 640. Their feet stand at y 150,
                 // where the water begins.
                 const double x = m * 140.0 - 20;
                 p.polygon({{x, 150}, {x + 80, 70 + (m % 2) * 25}, {x + 160, 150}}, Color4(90, 120, 110, 255));
             }
         }},
        {"fish_title_bg.png", 300, 60, [](Painter& p) { panel(p, Color4(120, 70, 30, 240), Color4(80, 40, 15, 240)); }},
        {"fish_tips_bg.png", 640, 72, [](Painter& p) { panel(p); }},
        {"fish_tips_bg2.png", 560, 140, [](Painter& p) { panel(p); }},
        {"fish_btn_0520.png", 70, 70, [](Painter& p) { roundButton(p, kGreen, "篓"); }},
        {"fish_btn_0521.png", 70, 70, [](Painter& p) { roundButton(p, Color4(200, 120, 30, 255), "抢"); }},
        {"fish_numicon.png", 36, 36, [](Painter& p) { p.circle(18, 18, 17, kRed); }},
        {"fish_infocell.png", 420, 70,
         [](Painter& p) { p.roundBox(0, 0, 420, 70, 10, Color4(90, 60, 40, 230), Color4(60, 40, 25, 230)); }},
    };
    // Twelve pictures, named by sex, facing and frame: sex 2, facing 1, frame 1 gives
    // "fish_2_1001.png". The lambdas copy the three loop variables, which are gone by the time
    // they run.
    for (int sex = 0; sex <= 2; ++sex)
        for (int facing = 0; facing < 2; ++facing)
            for (int frame = 0; frame < 2; ++frame)
                pictures.push_back({"fish_" + std::to_string(sex) + "_" + std::to_string(facing) + "00" +
                                        std::to_string(frame) + ".png",
                                    80, 120, [sex, facing, frame](Painter& p) { fisher(p, sex, facing, frame); }});
    return pictures;
}

std::vector<Drawn> rewardSheet() {
    std::vector<Drawn> pictures = {
        // 970 wide: the help button on its top-right corner stays inside the window's frame.
        {"rewardtask_bg.png", 970, 540, [](Painter& p) { panel(p, Color4(60, 40, 28, 230), Color4(35, 22, 15, 230)); }},
        {"rewardtask_icon_scroe.png", 30, 30, [](Painter& p) { roundButton(p, Color4(200, 60, 60, 255), "赏"); }},
        {"rewardtask_icon_exp.png", 30, 30, [](Painter& p) { roundButton(p, kGreen, "经"); }},
        // The finish-now button of a running task is centred 63 points right of where the task's
        // countdown starts: its left part is a dark window for the countdown, its word on the right.
        {"rewardtask_btn_jiasu_n.png", 220, 50,
         [](Painter& p) { p.roundBox(0, 0, 220, 50, 12, Color4(200, 120, 30, 255), Color4(140, 70, 20, 255));
                          // The button's middle is x 110, so the countdown starts at 110 - 63 =
                          // 47, which is 7 inside this window (x 40 to 130).
                          p.roundBox(40, 8, 90, 34, 8, Color4(40, 24, 12, 255), Color4(40, 24, 12, 255));
                          p.text("立即完成", 174, 25, 20, kIvory, true, 2, kInk); }},
        {"rewardtask_btn_jiasu_s.png", 220, 50,
         [](Painter& p) { p.roundBox(0, 0, 220, 50, 12, Color4(230, 150, 50, 255), Color4(170, 90, 30, 255));
                          // Same window and word position as in the "_n" picture, so the countdown
                          // fits either one.
                          p.roundBox(40, 8, 90, 34, 8, Color4(50, 30, 15, 255), Color4(50, 30, 15, 255));
                          p.text("立即完成", 174, 25, 20, kIvory, true, 2, kInk); }},
        {"rewardtask_yilingqu.png", 100, 44,
         [](Painter& p) { p.ring(50, 22, 20, 3, kRed); p.text("已领取", 50, 22, 20, kRed, true); }},
    };
    // The file names count from 1 and the palette from 0, hence q - 1 inside.
    for (int q = 1; q <= 5; ++q)
        pictures.push_back({"rewardtask_ling" + std::to_string(q) + ".png", 110, 110, [q](Painter& p) {
                                p.ring(55, 55, 52, 6, kQuality[q - 1]);
                                p.text("令", 55, 55, 48, kQuality[q - 1], true, 2, kInk);
                            }});
    return pictures;
}

std::vector<Drawn> chestOpening() {
    std::vector<Drawn> pictures;
    for (int f = 0; f < 4; ++f)
        pictures.push_back({"baoXiangOpen_effect_" + std::to_string(f) + ".png", 160, 160, [f](Painter& p) {
                                // The glow grows through 30, 45, 60 and 75 while its alpha falls
                                // through 200, 160, 120 and 80. Half the picture is 80, so a fifth
                                // frame, with radius 90, would not fit.
                                const double r = 30 + f * 15;
                                p.circle(80, 80, r, Color4(255, 220, 90, 200 - f * 40));
                                p.roundBox(50, 70, 60, 45, 6, Color4(170, 90, 30, 255), Color4(110, 50, 15, 255));
                                // The lid rises 6 a frame, from y 70 to 52. It is 10 high, so it
                                // lies on the chest's top edge at first and clears it from f = 2.
                                p.box(50, 70 - f * 6, 60, 10, kGold);
                            }});
    return pictures;
}

} // namespace

// Adds to an atlas that the caller is already filling, unlike the sheets above, and paints at
// once. The shelf must be the one used for the caller's earlier frames, since it carries the
// places already taken; the new frames go on the end of the caller's list.
void drawFishCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    const std::vector<Drawn> common = {
        {"btn_icon_speed.png", 50, 50, [](Painter& p) { roundButton(p, Color4(60, 120, 190, 255), "速"); }},
        {"btn_icon_close.png", 50, 50, [](Painter& p) { roundButton(p, kRed, "弃"); }},
        {"com_dialog_bg.png", 500, 320, [](Painter& p) { panel(p); }},
    };
    std::vector<Drawn> all = common;
    // Best first: kind 1 has the colour of quality 4, kind 2 of quality 3 and kind 3 of quality 2.
    const Color4 seats[] = {Color4(170, 80, 220, 255), Color4(70, 130, 230, 255), Color4(80, 190, 90, 255)};
    for (int kind = 1; kind <= 3; ++kind)
        all.push_back({"hang_lingqi" + std::to_string(kind) + ".png", 80, 80, [kind, c = seats[kind - 1]](Painter& p) {
                           p.circle(40, 40, 38, kGoldDark);
                           p.circle(40, 40, 34, c);
                           p.text("灵", 40, 40, 34, kIvory, true, 2, kInk);
                           (void)kind;
                       }});
    for (const Drawn& d : all) {
        Frame f = shelf.take(atlas, d.name, d.w, d.h);
        Painter p(atlas, f);
        d.draw(p);
        frames.push_back(f);
    }
}

// Returns plans only; no pixel is painted here. The item pictures are named by the ids that
// fishTables() gives as their pictures, so the two must change together.
std::vector<AtlasPlan> fishAtlases() {
    std::vector<AtlasPlan> atlases;
    atlases.push_back(sheet("fish", 1024, 1024, fishSheet()));
    atlases.push_back(sheet("rewardtask", 1024, 1024, rewardSheet()));
    atlases.push_back(sheet("baoXiangOpen_effect", 512, 512, chestOpening()));
    // The fish (by quality), the pills and the bounty chest.
    for (int f = 0; f < 4; ++f)
        atlases.push_back(file("ui/item", std::to_string(46701 + f), 72, 72,
                               [f](Painter& p) { fishPicture(p, kQuality[f + 1]); }));
    const char* idleWords[] = {"初", "中", "高", "特"};
    // Colours rise with the id: 46615 takes kQuality[1], quality 2, and 46618 takes kQuality[4],
    // quality 5, as in the item table.
    for (int i = 0; i < 4; ++i)
        atlases.push_back(file("ui/item", std::to_string(46615 + i), 72, 72,
                               [i, w = std::string(idleWords[i])](Painter& p) { pillPicture(p, kQuality[i + 1], w); }));
    atlases.push_back(file("ui/item", "46300", 72, 72, [](Painter& p) { pillPicture(p, kQuality[3], "灵"); }));
    // Here the order is reversed, because the item table lists the best pill first: 43061 has
    // quality 5 and takes kQuality[4], 43064 has quality 2 and takes kQuality[1].
    for (int i = 0; i < 4; ++i)
        atlases.push_back(file("ui/item", std::to_string(43061 + i), 72, 72,
                               [i](Painter& p) { pillPicture(p, kQuality[4 - i], "经"); }));
    atlases.push_back(file("ui/item", "46388", 72, 72, [](Painter& p) {
        p.roundBox(8, 24, 56, 40, 6, Color4(170, 90, 30, 255), Color4(110, 50, 15, 255));
        // The lid covers the body's top edge, and the clasp below hangs from the lid's foot at y
        // 30, centred on x 36, the middle of the picture.
        p.box(8, 20, 56, 10, kGold);
        p.box(32, 30, 8, 12, kGold);
    }));
    return atlases;
}

} // namespace demopack
