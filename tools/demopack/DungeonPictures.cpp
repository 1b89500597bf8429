// The pictures of the dungeon stage select and the sweep window: the chapter atlas with its stage
// plates, the quest bubble, the arrows, option circles and goods cells, all drawn here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255);

// A stage plate: a framed scene of hills under a sky, the stage's number in a seal.
void stagePlate(Painter& p, int number) {
    const int w = p.width(), h = p.height();
    p.roundBox(0, 0, w, h, 14, kGoldDark, kGoldDark);
    p.roundBox(5, 5, w - 10, h - 10, 11, Color4(110, 150, 190, 255), Color4(200, 190, 150, 255));
    const Color4 hills[] = {Color4(70, 110, 80, 255), Color4(50, 90, 60, 255)};
    p.polygon({{5, h - 60.0}, {60, 70}, {120, h - 60.0}}, hills[number % 2]);
    p.polygon({{60, h - 60.0}, {130, 95}, {w - 5.0, h - 60.0}}, hills[(number + 1) % 2]);
    p.box(5, h - 60, w - 10, 55, Color4(120, 90, 60, 255));
    p.circle(w / 2.0, h - 34.0, 24, Color4(170, 40, 30, 255));
    p.text(std::to_string(number), w / 2.0, h - 34.0, 26.f, kIvory, true, 2, kInk);
}

} // namespace

void drawDungeonCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    Frame left = shelf.take(atlas, "icon_arrowleft.png", 44, 80);
    Painter(atlas, left).polygon({{40, 4}, {4, 40}, {40, 76}}, kGold);
    frames.push_back(left);
    Frame right = shelf.take(atlas, "icon_arrowright.png", 44, 80);
    Painter(atlas, right).polygon({{4, 4}, {40, 40}, {4, 76}}, kGold);
    frames.push_back(right);
    for (bool on : {false, true}) {
        Frame circle = shelf.take(atlas, on ? "btn_circle_s.png" : "btn_circle_n.png", 44, 44);
        Painter p(atlas, circle);
        p.circle(22, 22, 20, kGoldDark);
        p.circle(22, 22, 16, Color4(40, 25, 18, 255));
        if (on)
            p.circle(22, 22, 10, kGold);
        frames.push_back(circle);
    }
    Frame black = shelf.take(atlas, "icon_black.png", 90, 26);
    Painter(atlas, black).roundBox(0, 0, 90, 26, 8, Color4(0, 0, 0, 170), Color4(0, 0, 0, 170));
    frames.push_back(black);
    // The fight button over a dungeon monster: two crossed blades on a red disc.
    Frame fight = shelf.take(atlas, "com_zhandou.png", 64, 64);
    Painter pf(atlas, fight);
    pf.circle(32, 32, 30, kGoldDark);
    pf.circle(32, 32, 26, Color4(170, 40, 30, 255));
    pf.line(16, 16, 48, 48, 6, kIvory);
    pf.line(48, 16, 16, 48, 6, kIvory);
    frames.push_back(fight);
    // The help button: an "i" in a gold ring.
    for (bool pressed : {false, true}) {
        Frame help = shelf.take(atlas, pressed ? "com_btn_xinxi_s.png" : "com_btn_xinxi_n.png", 64, 64);
        Painter p(atlas, help);
        p.circle(32, 32, 30, kGoldDark);
        p.circle(32, 32, 25, pressed ? Color4(70, 110, 170, 255) : Color4(50, 90, 150, 255));
        p.text("i", 32, 32, 36.f, kIvory, true, 2, kInk);
        frames.push_back(help);
    }
    for (const char* glyph : {"副", "本"}) {
        Frame f = shelf.take(atlas, std::string(glyph) + "1.png", 48, 48);
        Painter(atlas, f).text(glyph, 24, 24, 38.f, Color4(255, 220, 120, 255), true, 2, Color4(70, 35, 10, 255));
        frames.push_back(f);
    }
}

std::vector<AtlasPlan> dungeonAtlases() {
    std::vector<AtlasPlan> atlases;
    // The chapter atlas of chapter 201 (atlas 200): its nine stage plates, named by stage id.
    AtlasPlan chapter{"200", 1024, 512, [](Canvas& atlas) {
                          std::vector<Frame> frames;
                          Shelf shelf;
                          for (int stage = 1; stage <= 9; ++stage) {
                              Frame f = shelf.take(atlas, std::to_string(20100 + stage) + ".png", 180, 220);
                              Painter p(atlas, f);
                              stagePlate(p, stage);
                              frames.push_back(f);
                          }
                          return frames;
                      }};
    chapter.folder = "ui/fuben";
    atlases.push_back(chapter);
    // The quest bubble over a stage and its bobbing mark.
    AtlasPlan bubble{"fuben_qipao", 256, 128, [](Canvas& atlas) {
                         std::vector<Frame> frames;
                         Shelf shelf;
                         Frame cloud = shelf.take(atlas, "fuben_qipao2.png", 130, 100);
                         Painter pc(atlas, cloud);
                         pc.ellipse(65, 45, 60, 40, Color4(250, 245, 225, 240));
                         pc.polygon({{30, 70}, {20, 98}, {55, 78}}, Color4(250, 245, 225, 240));
                         frames.push_back(cloud);
                         Frame mark = shelf.take(atlas, "fuben_qipao3.png", 36, 48);
                         Painter pm(atlas, mark);
                         pm.text("!", 18, 24, 44.f, Color4(220, 60, 40, 255), true, 2, kInk);
                         frames.push_back(mark);
                         return frames;
                     }};
    bubble.folder = "ui/task";
    bubble.extension = ".png";
    atlases.push_back(bubble);
    // The portal's door: a ring of light turning in four steps.
    AtlasPlan door{"door_anmi", 512, 128, [](Canvas& atlas) {
                       std::vector<Frame> frames;
                       Shelf shelf;
                       for (int step = 0; step < 4; ++step) {
                           Frame f = shelf.take(atlas, "0_" + std::to_string(step) + ".png", 120, 100);
                           Painter p(atlas, f);
                           p.ellipse(60, 60, 56, 30, Color4(90, 160, 230, 120));
                           p.ring(60, 60, 40 + 4 * step, 5, Color4(170, 220, 255, 220));
                           p.ellipse(60, 40, 18, 30, Color4(220, 240, 255, 90));
                           frames.push_back(f);
                       }
                       return frames;
                   }};
    door.folder = "ui";
    door.extension = ".png";
    atlases.push_back(door);
    // The monster list's background and the silver of a sweep result.
    atlases.push_back(picture("ui/com", "textbg", ".png", 420, 160, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 420, 160);
        p.roundBox(0, 0, 420, 160, 12, Color4(30, 20, 14, 210), Color4(20, 12, 8, 210));
    }));
    atlases.push_back(picture("ui/pack", "box_bg", ".png", 100, 100, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 100, 100);
        p.roundBox(0, 0, 100, 100, 10, kGoldDark, kGoldDark);
        p.roundBox(4, 4, 92, 92, 8, Color4(60, 40, 28, 255), Color4(35, 22, 15, 255));
    }));
    atlases.push_back(picture("ui/item", "46251", ".png", 72, 72, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 72, 72);
        p.ellipse(36, 40, 30, 20, Color4(200, 200, 210, 255));
        p.ellipse(36, 34, 20, 12, Color4(235, 235, 245, 255));
        p.text("银", 36, 38, 24.f, kInk);
    }));
    return atlases;
}

} // namespace demopack
