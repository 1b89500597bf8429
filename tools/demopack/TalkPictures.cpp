// The NPC dialogue and the quest screens it opens, drawn by code: the dialogue's grounds, the
// speakers' portraits, the close button, the text buttons shared by every window, and the quest
// tracker button beside the map.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <cmath>
#include <string>

namespace demopack {
namespace {

using engine::Color4;

const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kIvory(250, 240, 215, 255);
const Color4 kPaper(245, 232, 200, 255), kPaperDark(220, 200, 160, 255), kInk(50, 30, 20, 255);

// A paper panel with a wooden rod at each end.
void drawScrollPanel(Painter& p, double x, double y, double w, double h) {
    p.roundBox(x + 10, y, w - 20, h, 8, kPaper, kPaperDark);
    for (int i = 0; i < 3; ++i)
        p.line(x + 30, y + 14 + i * 5, x + w - 30, y + 14 + i * 5, 1, Color4(200, 170, 120, 160));
    p.roundBox(x, y - 4, 16, h + 8, 7, Color4(150, 90, 40, 255), Color4(90, 50, 20, 255));
    p.roundBox(x + w - 16, y - 4, 16, h + 8, 7, Color4(150, 90, 40, 255), Color4(90, 50, 20, 255));
}

// The normal dialogue (an NPC without a quest): a panel, a name plate and a lower band.
std::vector<Frame> drawNormalTalk(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame panel = shelf.take(atlas, "npcNormaltalk_bg.png", 700, 360);
    Painter pp(atlas, panel);
    pp.roundBox(0, 0, 700, 360, 26, kGoldDark, kGoldDark);
    pp.roundBox(6, 6, 688, 348, 22, Color4(60, 38, 28, 245), Color4(30, 18, 12, 245));
    drawScrollPanel(pp, 230, 70, 440, 220);
    frames.push_back(panel);
    Frame plate = shelf.take(atlas, "npcNormaltalk_minhgzi.png", 240, 54);
    Painter pl(atlas, plate);
    pl.roundBox(0, 0, 240, 54, 20, Color4(170, 45, 35, 255), Color4(100, 20, 15, 255));
    pl.roundBox(4, 4, 232, 4, 2, kGold, kGold);
    frames.push_back(plate);
    Frame lower = shelf.take(atlas, "npcNormaltalk_xiamian.png", 660, 60);
    Painter lo(atlas, lower);
    lo.roundBox(0, 0, 660, 60, 16, Color4(40, 25, 18, 230), Color4(20, 12, 8, 230));
    lo.box(20, 2, 620, 2, kGold);
    frames.push_back(lower);
    return frames;
}

// The quest dialogue: a dark band at the foot of the screen (also shown flipped at the top) and the
// players' large portraits that answer the NPC. The band fades in along its upper edge and is
// opaque below it, so the interface's corner buttons under the dialogue's words do not show through.
std::vector<Frame> drawQuestTalk(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame band = shelf.take(atlas, "npc_talk_bg.png", 600, 130);
    Painter pb(atlas, band);
    for (int y = 0; y < 130; ++y) {
        const double t = y / 129.0;
        pb.box(0, y, 600, 1,
               Color4(mix(40, 12, t), mix(26, 8, t), mix(20, 6, t), std::uint8_t(120 + 135 * std::min(1.0, t * 3))));
    }
    pb.box(0, 8, 600, 2, kGold);
    pb.box(0, 12, 600, 1, kGoldDark);
    frames.push_back(band);
    for (const auto& [job, sex] : {std::pair<int, int>{1, 1}, {2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 2}}) {
        Frame portrait =
            shelf.take(atlas, "dialog_head_" + std::to_string(job) + "_" + std::to_string(sex) + ".png", 240, 300);
        drawPortrait(atlas, portrait, job, sex);
        frames.push_back(portrait);
    }
    return frames;
}

// An NPC's portrait: the old master with his white beard, or the young guide.
void drawNpcHead(Canvas& canvas, bool master) {
    Painter p(canvas, 0, 0, canvas.width, canvas.height);
    const double cx = canvas.width / 2.0, cy = canvas.height * 0.36, s = canvas.width / 100.0;
    const Color4 robe = master ? Color4(120, 125, 140, 255) : Color4(220, 120, 60, 255);
    const Color4 hair = master ? Color4(225, 225, 230, 255) : Color4(35, 25, 25, 255);
    const Color4 skin(240, 205, 175, 255);
    p.polygon({{cx - 46 * s, canvas.height - 1.0},
               {cx - 30 * s, cy + 30 * s},
               {cx + 30 * s, cy + 30 * s},
               {cx + 46 * s, canvas.height - 1.0}},
              robe);
    p.line(cx - 10 * s, cy + 30 * s, cx + 12 * s, canvas.height - 1.0, 7 * s,
           master ? Color4(200, 60, 50, 255) : kIvory);
    if (!master)
        p.roundBox(cx - 26 * s, cy - 20 * s, 52 * s, 74 * s, 20 * s, hair, hair);
    p.circle(cx, cy, 24 * s, skin);
    p.ellipse(cx, cy - 14 * s, 25 * s, 13 * s, hair);
    p.circle(cx, cy - 32 * s, 10 * s, hair);
    p.ellipse(cx - 8 * s, cy + 2 * s, 2.6 * s, 3.4 * s, kInk);
    p.ellipse(cx + 8 * s, cy + 2 * s, 2.6 * s, 3.4 * s, kInk);
    if (master) {
        p.polygon({{cx - 14 * s, cy + 10 * s}, {cx + 14 * s, cy + 10 * s}, {cx, cy + 58 * s}},
                  Color4(240, 240, 245, 255));
        p.line(cx - 14 * s, cy - 6 * s, cx - 4 * s, cy - 7 * s, 3 * s, Color4(240, 240, 245, 255));
        p.line(cx + 4 * s, cy - 7 * s, cx + 14 * s, cy - 6 * s, 3 * s, Color4(240, 240, 245, 255));
    } else {
        p.line(cx - 4 * s, cy + 13 * s, cx + 4 * s, cy + 13 * s, 2 * s, Color4(190, 80, 70, 255));
        p.circle(cx + 18 * s, cy - 26 * s, 4 * s, Color4(220, 60, 60, 255));
    }
}

// A text button: a rounded plate that stretches (the middle third) to the caption's width.
void drawTextButton(Canvas& canvas, const Color4& top, const Color4& bottom) {
    Painter p(canvas, 0, 0, canvas.width, canvas.height);
    p.roundBox(0, 0, canvas.width, canvas.height, 18, kGoldDark, kGoldDark);
    p.roundBox(3, 3, canvas.width - 6, canvas.height - 6, 15, top, bottom);
    p.roundBox(10, 6, canvas.width - 20, 6, 3, Color4(255, 255, 255, 60), Color4(255, 255, 255, 20));
}

// The quest tracker button beside the map, its dungeon face, state marks and kind tags.
std::vector<Frame> drawTaskButton(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    const std::pair<const char*, bool> faces[] = {{"taskBtn_bg_n1.png", false}, {"taskBtn_bg_s1.png", true}};
    for (const auto& [name, pressed] : faces) {
        Frame f = shelf.take(atlas, name, 300, 110);
        Painter p(atlas, f);
        const Color4 top(60, 40, 28, 230);
        p.roundBox(0, 0, 300, 110, 18, pressed ? shade(top, -0.3) : top, shade(top, -0.5));
        p.roundBox(0, 0, 300, 4, 2, kGold, kGold);
        p.roundBox(0, 106, 300, 4, 2, kGoldDark, kGoldDark);
        frames.push_back(f);
    }
    // The dungeon face: a round button that the main interface puts 50 points from the right edge
    // and 80 below the top on a dungeon map, where it stands scaled by 1.8 (126 points across).
    for (const auto& [name, pressed] : {std::pair{"taskBtn_fuben_n.png", false}, std::pair{"taskBtn_fuben_s.png", true}}) {
        Frame f = shelf.take(atlas, name, 70, 70);
        Painter p(atlas, f);
        const Color4 face = pressed ? Color4(60, 40, 100, 255) : Color4(96, 66, 150, 255);
        p.circle(35, 35, 34, kGoldDark);
        p.circle(35, 35, 31, face);
        p.ring(35, 35, 31, 2, kGold);
        p.text("寻路", 35, 36, 20.f, Color4(255, 240, 200, 255), true, 1, Color4(30, 20, 40, 255));
        frames.push_back(f);
    }
    for (int state = 1; state <= 3; ++state) {
        Frame f = shelf.take(atlas, "taskBtn_tanhao" + std::to_string(state) + ".png", 20, 30);
        Painter p(atlas, f);
        const Color4 c = state == 3   ? Color4(255, 215, 40, 255)
                         : state == 2 ? Color4(200, 200, 210, 255)
                                      : Color4(255, 200, 60, 255);
        p.line(10, 4, 10, 18, 6, c);
        p.circle(10, 25, 3.5, c);
        frames.push_back(f);
    }
    const std::pair<int, Color4> kinds[] = {{1, Color4(200, 50, 40, 255)},
                                            {3, Color4(60, 130, 200, 255)},
                                            {4, Color4(60, 160, 80, 255)},
                                            {6, Color4(160, 80, 180, 255)},
                                            {100, Color4(120, 120, 120, 255)}};
    for (const auto& [kind, colour] : kinds) {
        Frame f = shelf.take(atlas, "taskBtn_type_" + std::to_string(kind) + ".png", 36, 36);
        Painter p(atlas, f);
        p.polygon({{18, 1}, {35, 18}, {18, 35}, {1, 18}}, kGold);
        p.polygon({{18, 5}, {31, 18}, {18, 31}, {5, 18}}, colour);
        frames.push_back(f);
    }
    return frames;
}

} // namespace

std::vector<AtlasPlan> talkAtlases() {
    std::vector<AtlasPlan> atlases;
    AtlasPlan normal{"npcNormalTalk", 1024, 512, drawNormalTalk};
    normal.folder = "ui/task";
    atlases.push_back(normal);
    atlases.push_back({"npc_talk_bg", 1024, 1024, drawQuestTalk});
    AtlasPlan button{"taskBtn", 1024, 256, drawTaskButton};
    button.folder = "ui/task";
    atlases.push_back(button);
    // The quest NPC's portrait, and the guide's of the first steps.
    atlases.push_back(picture("ui/npchead", "50001", ".pvr.gz", 200, 260, [](Canvas& c) { drawNpcHead(c, true); }));
    atlases.push_back(picture("ui/npchead", "51003", ".pvr.gz", 200, 260, [](Canvas& c) { drawNpcHead(c, false); }));
    atlases.push_back(picture("ui/task", "closeTalkMenu", ".pvr.gz", 44, 44, [](Canvas& c) {
        Painter p(c, 0, 0, 44, 44);
        p.circle(22, 22, 21, kGoldDark);
        p.circle(22, 22, 18, Color4(160, 40, 35, 255));
        p.line(14, 14, 30, 30, 5, kIvory);
        p.line(30, 14, 14, 30, 5, kIvory);
    }));
    // The guide's pointer: a gold arrow pointing up. The pointer holds it below the point it shows
    // and turns it towards the point, so its tip, at the top of the picture, faces the point.
    atlases.push_back(picture("ui/task", "arrow_5", ".pvr.gz", 60, 80, [](Canvas& c) {
        Painter p(c, 0, 0, 60, 80);
        p.polygon({{30, 2}, {2, 38}, {18, 38}, {18, 78}, {42, 78}, {42, 38}, {58, 38}}, kGoldDark);
        p.polygon({{30, 10}, {9, 34}, {22, 34}, {22, 74}, {38, 74}, {38, 34}, {51, 34}}, Color4(255, 215, 90, 255));
    }));
    atlases.push_back(picture("ui/task", "BreakTaskBg", ".png", 320, 60, [](Canvas& c) {
        Painter(c, 0, 0, 320, 60).roundBox(0, 0, 320, 60, 24, Color4(20, 30, 40, 200), Color4(10, 15, 25, 200));
    }));
    // The text buttons every window uses: plain, red, pressed and greyed. They are drawn as wide as the
    // part of the picture a text button stretches (110 x 60, its middle 20 columns stretched), so that
    // its right end is drawn and a label fits between its ends.
    const struct {
        const char* name;
        Color4 top, bottom;
    } buttons[] = {{"btn_n", Color4(70, 110, 170, 255), Color4(30, 50, 100, 255)},
                   {"btn_s", Color4(30, 50, 100, 255), Color4(70, 110, 170, 255)},
                   {"btn_red_n", Color4(200, 60, 45, 255), Color4(120, 25, 20, 255)},
                   {"btn_red_s", Color4(120, 25, 20, 255), Color4(200, 60, 45, 255)},
                   // Dark enough for the greyed caption (150, 150, 150) of a disabled button to read.
                   {"btn_gray_n", Color4(66, 66, 70, 255), Color4(40, 40, 44, 255)}};
    for (const auto& b : buttons) {
        const Color4 top = b.top, bottom = b.bottom;
        atlases.push_back(
            picture("ui/com", b.name, ".png", 110, 60, [top, bottom](Canvas& c) { drawTextButton(c, top, bottom); }));
    }
    return atlases;
}

} // namespace demopack
