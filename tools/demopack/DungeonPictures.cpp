// The pictures of the dungeon stage select and the sweep window: the chapter atlas with its stage
// plates, the quest bubble, the arrows, option circles and goods cells, all drawn here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"
#include "tools/demopack/ScreenPictures.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

// Shared by the plates, icons and panels below, so changing one of these recolours many pictures
// at once. The usual pairing is a dark gold box or disc with a smaller fill on top, and ivory
// glyphs outlined in ink.
const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255);

// A stage plate: a framed scene of hills under a sky, the stage's number in a seal. The stage
// select writes the stage's name in white 20 below the plate's top: it stands on a dark strip.
void stagePlate(Painter& p, int number) {
    // The layers are painted from back to front: border, sky, name strip, hills, ground, seal. The
    // vertical positions of the ground and seal are measured up from the bottom edge, while the
    // hill peaks are fixed, so a plate much smaller than 180 by 220 would distort the hills.
    const int w = p.width(), h = p.height();
    p.roundBox(0, 0, w, h, 14, kGoldDark, kGoldDark);
    p.roundBox(5, 5, w - 10, h - 10, 11, Color4(110, 150, 190, 255), Color4(200, 190, 150, 255));
    p.roundBox(5, 5, w - 10, 38, 11, Color4(60, 36, 24, 255), Color4(40, 24, 16, 255));
    const Color4 hills[] = {Color4(70, 110, 80, 255), Color4(50, 90, 60, 255)};
    // The parity of the number swaps the two greens, so neighbouring stages differ: stage 1 has
    // the darker green on the left, stage 2 on the right. Both hills stand on h - 60, exactly
    // where the ground box begins.
    p.polygon({{5, h - 60.0}, {60, 70}, {120, h - 60.0}}, hills[number % 2]);
    p.polygon({{60, h - 60.0}, {130, 95}, {w - 5.0, h - 60.0}}, hills[(number + 1) % 2]);
    p.box(5, h - 60, w - 10, 55, Color4(120, 90, 60, 255));
    p.circle(w / 2.0, h - 34.0, 24, Color4(170, 40, 30, 255));
    p.text(std::to_string(number), w / 2.0, h - 34.0, 26.f, kIvory, true, 2, kInk);
}

// A shelf that starts under the frames already drawn.
Shelf below(const std::vector<Frame>& frames) {
    // Used after drawNamedFrames, which places its frames without handing back a shelf. The new
    // shelf starts 2 below the lowest bottom edge: a frame at y 10 with height 60 moves it to at
    // least 72. With no frames it keeps its default start.
    Shelf shelf;
    for (const Frame& f : frames)
        shelf.y = std::max(shelf.y, f.y + f.h + 2);
    return shelf;
}

// The boss's head: a dark medallion with a horned mask, and the track its bars lie on.
void bossHead(Painter& p, bool guild) {
    const int w = p.width();
    // The track is painted before the medallion, which reaches from x 6 to 134 and so covers the
    // track's left end at 120; the two look joined. In the 520 wide frame the track is 390 by 36,
    // leaving room for the 360 by 26 bars of the same sheet.
    p.roundBox(120, 70, w - 130, 36, 10, Color4(30, 20, 16, 230), Color4(20, 12, 10, 230));
    p.circle(70, 70, 64, kGoldDark);
    // The guild flag changes just this fill, purple instead of red; the mask and horns are the
    // same for both heads.
    p.circle(70, 70, 58, guild ? Color4(60, 40, 90, 255) : Color4(90, 30, 24, 255));
    p.polygon({{30, 40}, {22, 6}, {52, 30}}, kIvory);
    p.polygon({{110, 40}, {118, 6}, {88, 30}}, kIvory);
    p.ellipse(70, 78, 34, 38, Color4(200, 170, 120, 255));
    p.ellipse(56, 70, 8, 5, Color4(220, 40, 30, 255));
    p.ellipse(84, 70, 8, 5, Color4(220, 40, 30, 255));
    p.box(54, 94, 32, 6, kInk);
}

// The card of a reward: a framed slip with the item's seal and its number.
void rewardCard(Painter& p, int number) {
    const int w = p.width(), h = p.height();
    p.roundBox(0, 0, w, h, 12, kGoldDark, kGoldDark);
    p.roundBox(5, 5, w - 10, h - 10, 9, Color4(250, 235, 200, 255), Color4(220, 190, 140, 255));
    const Color4 seals[] = {Color4(200, 60, 40, 255),  Color4(60, 140, 200, 255), Color4(80, 170, 90, 255),
                            Color4(170, 80, 200, 255), Color4(220, 160, 40, 255), Color4(60, 60, 60, 255),
                            Color4(200, 90, 140, 255), Color4(120, 110, 220, 255)};
    // There are eight seal colours, so the cards 0 to 7 each get their own and a card 8 would
    // repeat the first. The number must not be negative, as the remainder is used directly as an
    // index.
    p.circle(w / 2.0, h / 2.0 - 10, 40, seals[number % 8]);
    p.text("经", w / 2.0, h / 2.0 - 10, 40.f, kIvory, true, 2, kInk);
    // The printed number is one higher than the one in the file name: CJG_reward_0.png shows 1 and
    // CJG_reward_7.png shows 8.
    p.text(std::to_string(number + 1), w / 2.0, h - 26.0, 24.f, kInk);
}

} // namespace

// The atlas, shelf and frame list belong to the caller. Each picture takes its place from the
// shelf, is painted there and is then appended to the list, so pictures drawn by others into the
// same atlas stay apart as long as they use the same shelf.
void drawDungeonCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    // The function icons of the world boss and the pavilion in the activity lists.
    for (const auto& [name, glyph] : {std::pair{"funcbtn_8200.png", "魔"}, {"funcbtn_7900.png", "经"}}) {
        int w = 0, h = 0;
        // The size is looked up by name instead of being fixed here, so the discs and the glyph
        // scale with the shorter side. For an icon of 80 by 80 the radii are 38 and 34, which
        // leaves a gold rim of 4, and the glyph is 36 high.
        pictureSize(name, w, h);
        Frame icon = shelf.take(atlas, name, w, h);
        Painter p(atlas, icon);
        p.circle(w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 2, kGoldDark);
        p.circle(w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 6, Color4(120, 40, 30, 255));
        p.text(glyph, w / 2.0, h / 2.0, float(std::min(w, h)) * 0.45f, kIvory, true, 2, kInk);
        frames.push_back(icon);
    }
    // The two arrows are mirror images in frames of equal size, with a margin of 4 around the
    // triangle; a change to one shape needs the mirrored change in the other.
    Frame left = shelf.take(atlas, "icon_arrowleft.png", 44, 80);
    Painter(atlas, left).polygon({{40, 4}, {4, 40}, {40, 76}}, kGold);
    frames.push_back(left);
    Frame right = shelf.take(atlas, "icon_arrowright.png", 44, 80);
    Painter(atlas, right).polygon({{4, 4}, {40, 40}, {4, 76}}, kGold);
    frames.push_back(right);
    for (bool on : {false, true}) {
        // Both states have the same size and the same ring, so exchanging one picture for the
        // other does not shift the option. The gold dot is the whole difference.
        Frame circle = shelf.take(atlas, on ? "btn_circle_s.png" : "btn_circle_n.png", 44, 44);
        Painter p(atlas, circle);
        p.circle(22, 22, 20, kGoldDark);
        p.circle(22, 22, 16, Color4(40, 25, 18, 255));
        if (on)
            p.circle(22, 22, 10, kGold);
        frames.push_back(circle);
    }
    Frame black = shelf.take(atlas, "icon_black.png", 90, 26);
    // Passing the same colour twice gives a flat strip; the alpha of 170 out of 255 lets about a
    // third of the background show through.
    Painter(atlas, black).roundBox(0, 0, 90, 26, 8, Color4(0, 0, 0, 170), Color4(0, 0, 0, 170));
    frames.push_back(black);
    // The fight button over a dungeon monster: two crossed blades on a red disc.
    Frame fight = shelf.take(atlas, "com_zhandou.png", 64, 64);
    Painter pf(atlas, fight);
    // The discs come first, as the blades lie on top of them. The blade ends are about 22.6 from
    // the centre, which keeps them within the red disc of radius 26.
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
        // The pressed state differs by a lighter blue alone; ring, letter and frame size stay the
        // same.
        p.circle(32, 32, 25, pressed ? Color4(70, 110, 170, 255) : Color4(50, 90, 150, 255));
        p.text("i", 32, 32, 36.f, kIvory, true, 2, kInk);
        frames.push_back(help);
    }
    for (const char* glyph : {"副", "本"}) {
        // The character itself is part of the frame name, as in "副1.png", so the encoding of this
        // source file decides the name the sheet contains.
        Frame f = shelf.take(atlas, std::string(glyph) + "1.png", 48, 48);
        Painter(atlas, f).text(glyph, 24, 24, 38.f, Color4(255, 220, 120, 255), true, 2, Color4(70, 35, 10, 255));
        frames.push_back(f);
    }
}

// Each entry pairs a name and a size with a function that paints on the canvas it is given; the
// sheets also return their frames. The functions capture nothing or capture by value, so they do
// not depend on local variables of this method and can run after it has returned.
std::vector<AtlasPlan> dungeonAtlases() {
    std::vector<AtlasPlan> atlases;
    // The chapter atlas of chapter 201 (atlas 200): its nine stage plates, named by stage id.
    AtlasPlan chapter{"200", 1024, 512, [](Canvas& atlas) {
                          // Five plates of 180 fit across the width of 1024, so the nine take two
                          // rows, 440 of the 512 in height before any gaps. An eleventh plate
                          // would need a third row, for which the sheet is too low.
                          std::vector<Frame> frames;
                          Shelf shelf;
                          for (int stage = 1; stage <= 9; ++stage) {
                              // The frame name is the stage id: stage 1 gives 20101.png and stage
                              // 9 gives 20109.png. The plate itself shows the short number.
                              Frame f = shelf.take(atlas, std::to_string(20100 + stage) + ".png", 180, 220);
                              Painter p(atlas, f);
                              stagePlate(p, stage);
                              frames.push_back(f);
                          }
                          return frames;
                      }};
    // The folder is set before push_back, because the list stores a copy and later changes to the
    // local plan would not reach it. The extension keeps its default here, while the two plans
    // after this one set theirs.
    chapter.folder = "ui/fuben";
    atlases.push_back(chapter);
    // The quest bubble over a stage and its bobbing mark.
    AtlasPlan bubble{"fuben_qipao", 256, 128, [](Canvas& atlas) {
                         std::vector<Frame> frames;
                         Shelf shelf;
                         Frame cloud = shelf.take(atlas, "fuben_qipao2.png", 130, 100);
                         Painter pc(atlas, cloud);
                         pc.ellipse(65, 45, 60, 40, Color4(250, 245, 225, 240));
                         // The tail's two upper corners lie inside the ellipse, so the tail joins
                         // the cloud without a gap; both need the same colour to read as one
                         // shape.
                         pc.polygon({{30, 70}, {20, 98}, {55, 78}}, Color4(250, 245, 225, 240));
                         frames.push_back(cloud);
                         // The mark is a frame of its own instead of part of the cloud, so that it
                         // can move over the cloud without it.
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
                           // The ring's radius grows by 4 a step, 40, 44, 48 and 52, while the two
                           // ellipses stay put; this is the only difference between the four
                           // frames.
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
        // The painter's area repeats the size given to picture() and has to be changed together
        // with it.
        Painter p(canvas, 0, 0, 420, 160);
        p.roundBox(0, 0, 420, 160, 12, Color4(30, 20, 14, 210), Color4(20, 12, 8, 210));
    }));
    atlases.push_back(picture("ui/pack", "box_bg", ".png", 100, 100, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 100, 100);
        p.roundBox(0, 0, 100, 100, 10, kGoldDark, kGoldDark);
        // Inset by 4 on each side, 92 out of 100, so the gold box beneath remains visible as a
        // border.
        p.roundBox(4, 4, 92, 92, 8, Color4(60, 40, 28, 255), Color4(35, 22, 15, 255));
    }));
    // The boss event's interface (sheet "boss_ui"): the heads, the four bars, the panels and toggles.
    atlases.push_back({"boss_ui", 1024, 1024, [](Canvas& atlas) {
                           std::vector<Frame> frames = drawNamedFrames(
                               atlas, {"funcbtn_btn_sm_n.png", "funcbtn_btn_sm_s.png", "com_btn_hide.png",
                                       "com_btn_show.png", "com_btn_tuoguan.png", "com_btn_quxiao.png",
                                       "funcbtn_1100.png"});
                           // The shelf is made after the named frames exist, since it takes its
                           // start from their positions; made earlier, it would hand out places
                           // they already occupy.
                           Shelf shelf = below(frames);
                           for (bool guild : {false, true}) {
                               // Two heads of 520 do not fit side by side in 1024, so they take
                               // two rows.
                               Frame f = shelf.take(atlas, guild ? "gang_monster_head.png" : "boss_head.png", 520, 140);
                               Painter p(atlas, f);
                               bossHead(p, guild);
                               frames.push_back(f);
                           }
                           const Color4 bars[] = {Color4(220, 50, 40, 255), Color4(230, 140, 40, 255),
                                                  Color4(230, 210, 60, 255), Color4(90, 190, 80, 255)};
                           for (int n = 1; n <= 4; ++n) {
                               char name[32];
                               // Two digits are used in the name, boss_hp_01.png to
                               // boss_hp_04.png; the number counts from 1 while the colour array
                               // counts from 0, hence n - 1.
                               std::snprintf(name, sizeof name, "boss_hp_%02d.png", n);
                               Frame f = shelf.take(atlas, name, 360, 26);
                               Painter p(atlas, f);
                               // The second colour is the first with its channels halved, such as
                               // 220, 50, 40 to 110, 25, 20. Alpha is written as 255 and not
                               // halved, so the bar stays opaque.
                               p.roundBox(0, 0, 360, 26, 8, bars[n - 1], Color4(bars[n - 1].r / 2, bars[n - 1].g / 2,
                                                                                  bars[n - 1].b / 2, 255));
                               frames.push_back(f);
                           }
                           Frame info = shelf.take(atlas, "boss_info_bg.png", 460, 140);
                           Painter pi(atlas, info);
                           pi.roundBox(0, 0, 460, 140, 16, Color4(40, 26, 18, 220), Color4(25, 16, 10, 220));
                           frames.push_back(info);
                           // The dividing line at y 240 leaves 240 of the height above it for the
                           // rows and 58 below it.
                           Frame leader = shelf.take(atlas, "boss_leader_bg.png", 440, 300);
                           Painter pl(atlas, leader);
                           pl.roundBox(0, 0, 440, 300, 16, Color4(30, 20, 40, 210), Color4(18, 12, 26, 210));
                           // Between the five ranking rows and the player's own line at the bottom.
                           pl.box(20, 240, 400, 2, kGoldDark);
                           frames.push_back(leader);
                           return frames;
                       }});
    // The scripture pavilion's sheet "cangjingge": the tower, its floors, the cursor, the cards.
    atlases.push_back({"cangjingge", 2048, 1024, [](Canvas& atlas) {
                           std::vector<Frame> frames =
                               drawNamedFrames(atlas, {"CJG_title.png", "CJG_tips_bg.png", "CJG_point.png",
                                                       "CJG_shop_icon.png", "CJG_reward_bg.png", "CJG_qipai.png"});
                           Shelf shelf = below(frames);
                           Frame bg = shelf.take(atlas, "CJG_bg.jpg", 640, 480);
                           Painter pb(atlas, bg);
                           pb.roundBox(0, 0, 640, 480, 0, Color4(70, 90, 120, 255), Color4(120, 100, 70, 255));
                           // The hills have their feet at y 400, where the ground box begins, so
                           // no sky shows between them.
                           pb.polygon({{0, 400}, {160, 250}, {330, 400}}, Color4(60, 80, 70, 255));
                           pb.polygon({{300, 400}, {500, 220}, {640, 400}}, Color4(50, 70, 60, 255));
                           pb.box(0, 400, 640, 80, Color4(90, 70, 50, 255));
                           frames.push_back(bg);
                           Frame tower = shelf.take(atlas, "CJG_louti.png", 300, 460);
                           Painter pt(atlas, tower);
                           for (int floor = 0; floor < 5; ++floor) {
                               // Storeys are built from the bottom up, 90 apart and each 14
                               // narrower per side. Floor 0 has y 370 and a wall 260 wide that
                               // ends at the frame's lower edge of 460; floor 4 has y 10, inset 56
                               // and a wall 148 wide. A sixth storey would start above the frame.
                               const double y = 460 - 90.0 * (floor + 1), inset = 14.0 * floor;
                               pt.roundBox(20 + inset, y + 20, 260 - 2 * inset, 70, 6, Color4(150, 50, 40, 255),
                                           Color4(110, 35, 30, 255));
                               // The roof is painted after its wall and overlaps it by 4, which
                               // hides the wall's top edge, and it juts out 20 on both sides. Its
                               // peak at y is just where the wall of the storey above ends.
                               pt.polygon({{inset, y + 24}, {150, y}, {300 - inset, y + 24}}, Color4(60, 50, 40, 255));
                           }
                           frames.push_back(tower);
                           for (int floor = 1; floor <= 5; ++floor)
                               for (bool on : {false, true}) {
                                   // Floor 3 gives CJG_level3_n.png and CJG_level3_s.png, equal in
                                   // size and differing in colour, so a switch of state does not
                                   // move the button.
                                   Frame f = shelf.take(atlas, "CJG_level" + std::to_string(floor) + (on ? "_s.png" : "_n.png"),
                                                        120, 64);
                                   Painter p(atlas, f);
                                   p.roundBox(0, 0, 120, 64, 12, on ? Color4(240, 190, 80, 255) : Color4(120, 80, 50, 255),
                                              on ? Color4(200, 140, 40, 255) : Color4(80, 50, 30, 255));
                                   p.text(std::to_string(floor) + "层", 60, 32, 28.f, kIvory, true, 2, kInk);
                                   frames.push_back(f);
                               }
                           for (int card = 0; card <= 7; ++card) {
                               Frame f = shelf.take(atlas, "CJG_reward_" + std::to_string(card) + ".png", 150, 200);
                               Painter p(atlas, f);
                               rewardCard(p, card);
                               frames.push_back(f);
                           }
                           // The card's back has the same 150 by 200 size and border as the
                           // fronts, so the two can take each other's place when a card is turned.
                           Frame back = shelf.take(atlas, "CJG_Ico_KP.png", 150, 200);
                           Painter pk(atlas, back);
                           pk.roundBox(0, 0, 150, 200, 12, kGoldDark, kGoldDark);
                           pk.roundBox(5, 5, 140, 190, 9, Color4(120, 30, 30, 255), Color4(70, 15, 15, 255));
                           pk.ring(75, 100, 40, 6, kGold);
                           frames.push_back(back);
                           return frames;
                       }});
    for (const char* name : {"moneyicon_17"})
        atlases.push_back(picture("ui/moneyicon", name, ".png", 40, 40, [name](Canvas& canvas) {
            // The picture is looked up by its full path here, while picture() takes folder, name
            // and extension separately, so both spellings must agree. The captured name points to
            // a string literal, which stays valid after the loop ends.
            drawNamedPicture(canvas, std::string("ui/moneyicon/") + name + ".png");
        }));
    // 46251 is the experience pill of the shops and the reward lists: drawn as a good, not as silver.
    for (int item : {46257, 46221, 46251})
        atlases.push_back(picture("ui/item", std::to_string(item), ".png", 72, 72,
                                  [item](Canvas& canvas) { drawItemPicture(canvas, item); }));
    return atlases;
}

} // namespace demopack
