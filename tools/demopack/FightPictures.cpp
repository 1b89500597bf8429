// The fight, drawn by code: the battlefield of the city, the circles the fighters stand on and the
// formation mark, the fighters' life bars, the fight's interface (bars, round counter, skill
// banner, skip button), the numbers and marks that pop over fighters, the skill effects, the
// opening, start, victory and defeat animations, and the fight mark shown over a figure on the map.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <cmath>
#include <string>

namespace demopack {
namespace {

using engine::Color4;
constexpr double kPi = 3.14159265358979;

const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kIvory(250, 240, 215, 255);

// A star burst of `points` rays.
void burst(Painter& p, double cx, double cy, double outer, double inner, int points, const Color4& colour,
           double turn = 0) {
    std::vector<std::pair<double, double>> shape;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner, a = turn - kPi / 2 + i * kPi / points;
        shape.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    p.polygon(shape, colour);
}

// Seven-segment strokes of a digit or sign between (l, t) and (r, b).
void drawDigit(Painter& p, char ch, double l, double t, double r, double b, double width, const Color4& colour) {
    static const char* const kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                              "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    const double m = (t + b) / 2, c = (l + r) / 2;
    if (ch == '+') {
        p.line(l, m, r, m, width, colour);
        p.line(c, t + (b - t) * 0.2, c, b - (b - t) * 0.2, width, colour);
        return;
    }
    if (ch == '-') {
        p.line(l, m, r, m, width, colour);
        return;
    }
    if (ch < '0' || ch > '9')
        return;
    for (const char* s = kSegments[ch - '0']; *s; ++s) {
        switch (*s) {
        case 'a':
            p.line(l, t, r, t, width, colour);
            break;
        case 'b':
            p.line(r, t, r, m, width, colour);
            break;
        case 'c':
            p.line(r, m, r, b, width, colour);
            break;
        case 'd':
            p.line(l, b, r, b, width, colour);
            break;
        case 'e':
            p.line(l, m, l, b, width, colour);
            break;
        case 'f':
            p.line(l, t, l, m, width, colour);
            break;
        case 'g':
            p.line(l, m, r, m, width, colour);
            break;
        default:
            break;
        }
    }
}

// The battlefield outside the city: a grass field under a soft light with a trodden earth ring in
// the middle, stones and tufts, and trees along the top edge.
void drawBattlefield(Canvas& canvas) {
    Painter p(canvas, 0, 0, canvas.width, canvas.height);
    p.gradient(Color4(96, 130, 70, 255), Color4(60, 96, 50, 255));
    p.ellipse(320, 250, 250, 140, Color4(150, 120, 80, 150));
    p.ellipse(320, 250, 200, 105, Color4(165, 135, 90, 160));
    std::uint32_t seed = 7;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < 260; ++i) {
        const double x = next() * 640, y = 60 + next() * 420;
        const Color4 tuft = next() < 0.5 ? Color4(70, 110, 50, 200) : Color4(120, 160, 80, 200);
        p.line(x, y, x - 2, y - 5, 1.5, tuft);
        p.line(x, y, x + 2, y - 6, 1.5, tuft);
    }
    for (int i = 0; i < 18; ++i) {
        const double x = next() * 640, y = 120 + next() * 340, r = 3 + next() * 6;
        p.ellipse(x, y + 1, r, r * 0.6, Color4(60, 60, 60, 120));
        p.ellipse(x, y, r, r * 0.6, Color4(150, 150, 140, 255));
    }
    for (int i = 0; i < 12; ++i) {
        const double x = i * 56 + next() * 20, y = 30 + next() * 20, r = 30 + next() * 12;
        p.line(x, y, x, y + r * 1.2, 8, Color4(90, 60, 40, 255));
        p.circle(x, y, r, Color4(40, 80, 45, 255));
        p.circle(x - r * 0.3, y - r * 0.3, r * 0.6, Color4(60, 110, 60, 255));
    }
    for (int i = 0; i < 30; ++i)
        p.circle(next() * 640, 80 + next() * 400, 1.5, Color4(250, 230, 120, 220));
}

// The glowing circle a fighter stands on (scaled down by the fight).
void drawStandingRound(Canvas& canvas) {
    Painter p(canvas, 0, 0, canvas.width, canvas.height);
    const double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
    for (int i = 0; i < 4; ++i)
        p.ellipse(cx, cy, 90 - i * 6, 44 - i * 3, Color4(255, 230, 150, 20));
    for (double k = 0; k < 3; ++k) {
        const double rx = 86 - k, ry = 42 - k * 0.5;
        for (int a = 0; a < 120; ++a) {
            const double t = a * 2 * kPi / 120, t2 = t + 2 * kPi / 120;
            p.line(cx + rx * std::cos(t), cy + ry * std::sin(t), cx + rx * std::cos(t2), cy + ry * std::sin(t2), 2,
                   Color4(255, 225, 140, 200));
        }
    }
}

// The faint formation mark under one side: its slots joined by lines. The fight shows it at 1.5
// times its size centred on the middle slot, and the slots lie 120 x 70 apart along the grid's two
// directions: 80 x 46.67 in the picture, so that each fighter stands on a ring.
void drawFormation(Canvas& canvas) {
    Painter p(canvas, 0, 0, canvas.width, canvas.height);
    const double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
    const double dx = 120.0 / 1.5, dy = 70.0 / 1.5;
    const Color4 ink(255, 240, 190, 70);
    for (int r = -1; r <= 1; ++r)
        for (int c = -1; c <= 1; ++c) {
            const double x = cx + (r - c) * dx, y = cy + (r + c) * dy;
            p.ring(x, y, 10, 2, ink);
            if (c < 1)
                p.line(x, y, cx + (r - c - 1) * dx, cy + (r + c + 1) * dy, 1.5, ink);
            if (r < 1)
                p.line(x, y, cx + (r + 1 - c) * dx, cy + (r + 1 + c) * dy, 1.5, ink);
        }
}

// The bitmap fonts of damage (red, with "-") and healing (green, with "+").
std::vector<Frame> drawNumberFont(Canvas& atlas, const Color4& colour) {
    std::vector<Frame> glyphs;
    const std::string chars = "0123456789+-";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Frame g{std::string(1, chars[i]), int(i) * 26, 0, 26, 34};
        Painter p(atlas, g);
        drawDigit(p, chars[i], 6, 5, 20, 29, 7, Color4(40, 10, 5, 255));
        drawDigit(p, chars[i], 6, 5, 20, 29, 4, colour);
        glyphs.push_back(g);
    }
    return glyphs;
}

// A skill effect: `count` frames per direction of a growing, fading shape.
std::vector<Frame> drawEffect(Canvas& atlas, int id, int directions, int count, bool arc) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int direction = 0; direction < directions; ++direction)
        for (int n = 0; n < count; ++n) {
            Frame f = shelf.take(
                atlas, std::to_string(id) + "_" + std::to_string(direction) + "_" + std::to_string(n) + ".png", 128,
                128);
            Painter p(atlas, f);
            const double t = (n + 1.0) / count;
            const std::uint8_t fade = std::uint8_t(255 * (1 - 0.7 * t));
            if (arc) {
                // A white-blue sweep of a blade, turning the other way for the other direction.
                const double from = direction == 0 ? -2.4 : -0.7, sweep = (direction == 0 ? 1.7 : -1.7) * t;
                for (int k = 0; k < 24; ++k) {
                    const double a = from + sweep * k / 24, a2 = from + sweep * (k + 1) / 24;
                    const double w = 3 + 9 * std::sin(kPi * k / 24);
                    p.line(64 + 48 * std::cos(a), 64 + 48 * std::sin(a), 64 + 48 * std::cos(a2), 64 + 48 * std::sin(a2),
                           w + 4, Color4(120, 180, 255, std::uint8_t(fade / 2)));
                    p.line(64 + 48 * std::cos(a), 64 + 48 * std::sin(a), 64 + 48 * std::cos(a2), 64 + 48 * std::sin(a2),
                           w, Color4(235, 245, 255, fade));
                }
            } else {
                burst(p, 64, 64, 20 + 40 * t, 8 + 14 * t, 8, Color4(255, 230, 120, fade), n * 0.3);
                p.circle(64, 64, 14 * (1 - t) + 4, Color4(255, 255, 240, fade));
            }
            frames.push_back(f);
        }
    return frames;
}

// The interface pictures at the foot of the fight: skill ground, bars and the full-anger mark.
std::vector<Frame> drawFaceUi(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame ground = shelf.take(atlas, "Skill_BackGround.png", 520, 90);
    Painter pg(atlas, ground);
    pg.roundBox(0, 10, 520, 80, 30, Color4(40, 25, 18, 220), Color4(20, 12, 8, 220));
    pg.roundBox(0, 10, 520, 4, 2, kGold, kGold);
    frames.push_back(ground);
    Frame full = shelf.take(atlas, "PowerFull.png", 60, 60);
    Painter pf(atlas, full);
    burst(pf, 30, 30, 28, 14, 8, Color4(255, 140, 40, 255));
    frames.push_back(full);
    Frame hp = shelf.take(atlas, "HP.png", 24, 80);
    Painter(atlas, hp).roundBox(0, 0, 24, 80, 10, Color4(240, 80, 60, 255), Color4(150, 20, 20, 255));
    frames.push_back(hp);
    Frame mp = shelf.take(atlas, "MP.png", 24, 80);
    Painter(atlas, mp).roundBox(0, 0, 24, 80, 10, Color4(90, 150, 255, 255), Color4(30, 50, 160, 255));
    frames.push_back(mp);
    Frame anger = shelf.take(atlas, "Power_Progress.png", 200, 18);
    Painter(atlas, anger).roundBox(0, 0, 200, 18, 8, Color4(255, 200, 60, 255), Color4(220, 90, 20, 255));
    frames.push_back(anger);
    return frames;
}

// The round counter: its plaque and gold digits. The counter stands the turn's digits in the
// plaque's left half (40 and 10 left of its middle), so the plaque names the count in its right half:
// "01 回合".
std::vector<Frame> drawRoundNumbers(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    const Color4 digitGold(255, 220, 90, 255), digitInk(70, 30, 0, 255);
    Frame title = shelf.take(atlas, "FightTitle.png", 150, 48);
    Painter pt(atlas, title);
    pt.roundBox(0, 0, 150, 48, 16, Color4(120, 30, 25, 230), Color4(60, 12, 10, 230));
    pt.roundBox(4, 4, 142, 4, 2, kGold, kGold);
    if (!pt.text("回合", 114, 26, 26, kIvory, true, 2, digitInk))
        burst(pt, 122, 24, 14, 6, 5, kGold);
    frames.push_back(title);
    for (int d = 0; d < 10; ++d) {
        Frame f = shelf.take(atlas, "y" + std::to_string(d) + ".png", 28, 40);
        Painter p(atlas, f);
        if (!p.text(std::to_string(d), 14, 20, 34, digitGold, true, 2, digitInk)) {
            drawDigit(p, char('0' + d), 7, 6, 21, 34, 8, digitInk);
            drawDigit(p, char('0' + d), 7, 6, 21, 34, 4.5, digitGold);
        }
        frames.push_back(f);
    }
    return frames;
}

// The skill name banner and the light that runs along it.
std::vector<Frame> drawSkillBanner(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame banner = shelf.take(atlas, "SkillNameBG0.png", 420, 64);
    Painter pb(atlas, banner);
    pb.polygon({{0, 32}, {30, 4}, {390, 4}, {420, 32}, {390, 60}, {30, 60}}, Color4(30, 15, 10, 220));
    pb.polygon({{12, 32}, {34, 10}, {386, 10}, {408, 32}, {386, 54}, {34, 54}}, Color4(110, 30, 20, 230));
    frames.push_back(banner);
    for (int i = 0; i < 8; ++i) {
        Frame f = shelf.take(atlas, "SkillNameLight_" + std::to_string(i) + ".png", 420, 64);
        Painter p(atlas, f);
        const double x = 40 + i * 48;
        for (int k = 0; k < 6; ++k)
            p.ellipse(x, 32, 40 - k * 6, 20 - k * 3, Color4(255, 240, 180, 30));
        frames.push_back(f);
    }
    return frames;
}

// An animation of `count` frames named "<prefix><n>.png", each drawn by `draw(painter, t)` with t
// running from 0 to 1.
std::vector<Frame> drawAnimation(Canvas& atlas, const std::string& prefix, int count, int w, int h,
                                 const std::function<void(Painter&, double)>& draw) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int n = 0; n < count; ++n) {
        Frame f = shelf.take(atlas, prefix + std::to_string(n) + ".png", w, h);
        Painter p(atlas, f);
        draw(p, count > 1 ? double(n) / (count - 1) : 1.0);
        frames.push_back(f);
    }
    return frames;
}

// Two swords crossing with a flash: the fight begins.
void drawStart(Painter& p, double t) {
    const double a = 0.9 - 0.5 * std::min(1.0, t * 1.5);
    const Color4 steel(225, 230, 240, 255);
    p.circle(120, 60, 20 + 30 * t, Color4(255, 220, 120, std::uint8_t(200 * (1 - t * 0.6))));
    for (int side = -1; side <= 1; side += 2) {
        const double c = std::cos(a), s = std::sin(a);
        const double x0 = 120 - side * 80 * c, y0 = 100 - 80 * s + 40;
        p.line(x0, y0 - 40, 120 + side * 70 * c, 100 - 40 - 110 * s + 40, 9, steel);
        p.line(x0 - side * 8, y0 - 48, x0 + side * 8, y0 - 32, 6, kGold);
    }
}

// A gold seal with a laurel of stars: the fight is won.
void drawVictory(Painter& p, double t) {
    const double grow = std::min(1.0, 0.4 + t);
    burst(p, 120, 60, 58 * grow, 30 * grow, 12, Color4(255, 220, 110, 220), t);
    p.circle(120, 60, 34 * grow, Color4(200, 40, 30, 255));
    p.ring(120, 60, 34 * grow, 4, kGold);
    burst(p, 120, 60, 20 * grow, 8 * grow, 5, kGold);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k)
            p.ellipse(120 + side * (46 + k * 14) * grow, 80 - k * 10 * grow, 8 * grow, 4 * grow,
                      Color4(90, 170, 70, 255));
}

// A broken grey blade: the fight is lost.
void drawDefeat(Painter& p, double t) {
    const double gap = 6 + 10 * t;
    p.circle(120, 60, 44, Color4(40, 40, 50, 200));
    p.line(70, 90, 116 - gap, 56, 9, Color4(150, 150, 160, 255));
    p.line(124 + gap, 50, 170, 22, 9, Color4(150, 150, 160, 255));
    p.line(62, 84, 78, 100, 6, Color4(120, 100, 60, 255));
}

// The opening of a fight: ink rings that spread from the middle.
void drawOpening(Painter& p, double t) {
    for (int k = 0; k < 4; ++k) {
        const double r = 20 + (t * 200 + k * 40);
        p.ring(160, 120, std::min(r, 150.0), 10, Color4(20, 15, 10, std::uint8_t(200 - k * 40)));
    }
}

AtlasPlan in(const std::string& folder, AtlasPlan plan, const std::string& extension = ".pvr.gz") {
    plan.folder = folder;
    plan.extension = extension;
    return plan;
}

} // namespace

std::vector<AtlasPlan> fightAtlases() {
    std::vector<AtlasPlan> atlases;
    atlases.push_back(picture("FightScene", "background4", ".pvr.gz", 640, 480, drawBattlefield));
    atlases.push_back(picture("FightScene/ZhenFa", "StandingRound", ".pvr.gz", 180, 90, drawStandingRound));
    atlases.push_back(picture("FightScene/ZhenFa", "Zhen_TianShi", ".pvr.gz", 360, 220, drawFormation));
    // A fighter's life bar: the frame and the fill.
    atlases.push_back(picture("FightScene", "BattleFace1", ".png", 104, 14, [](Canvas& c) {
        Painter p(c, 0, 0, 104, 14);
        p.roundBox(0, 0, 104, 14, 6, Color4(20, 10, 8, 230), Color4(40, 20, 15, 230));
    }));
    atlases.push_back(picture("FightScene", "BattleFace2", ".png", 100, 10, [](Canvas& c) {
        Painter(c, 0, 0, 100, 10).roundBox(0, 0, 100, 10, 4, Color4(250, 90, 70, 255), Color4(170, 25, 20, 255));
    }));
    // Marks over a fighter: dodged, critical hit, critical heal, blocked.
    atlases.push_back(picture("FightScene", "shanbi", ".png", 90, 60, [](Canvas& c) {
        Painter p(c, 0, 0, 90, 60);
        for (int k = 0; k < 3; ++k)
            p.line(10 + k * 8, 14 + k * 14, 80 - k * 8, 10 + k * 14, 5, Color4(150, 220, 255, 230));
    }));
    atlases.push_back(picture("FightScene", "baoji", ".png", 80, 80, [](Canvas& c) {
        Painter p(c, 0, 0, 80, 80);
        burst(p, 40, 40, 38, 18, 9, Color4(255, 80, 30, 240));
        burst(p, 40, 40, 24, 12, 9, Color4(255, 220, 80, 255), 0.3);
    }));
    atlases.push_back(picture("FightScene", "jiaxuebaoji", ".png", 80, 80, [](Canvas& c) {
        Painter p(c, 0, 0, 80, 80);
        burst(p, 40, 40, 38, 18, 9, Color4(60, 200, 80, 240));
        burst(p, 40, 40, 24, 12, 9, Color4(220, 255, 160, 255), 0.3);
    }));
    atlases.push_back(picture("FightScene", "gedang", ".png", 64, 72, [](Canvas& c) {
        Painter p(c, 0, 0, 64, 72);
        p.polygon({{6, 6}, {58, 6}, {56, 36}, {32, 68}, {8, 36}}, Color4(150, 110, 50, 255));
        p.polygon({{12, 11}, {52, 11}, {50, 35}, {32, 60}, {14, 35}}, Color4(200, 170, 90, 255));
    }));
    atlases.push_back(picture("ui/com", "fightingTip", ".png", 64, 64, [](Canvas& c) {
        Painter p(c, 0, 0, 64, 64);
        p.circle(32, 32, 30, Color4(150, 30, 25, 220));
        p.line(16, 16, 48, 48, 5, Color4(230, 235, 245, 255));
        p.line(48, 16, 16, 48, 5, Color4(230, 235, 245, 255));
    }));
    AtlasPlan red{"number_red", 312, 34, [](Canvas& c) { return drawNumberFont(c, Color4(255, 70, 50, 255)); }};
    red.folder = "fonts";
    red.kind = PictureKind::BitmapFont;
    atlases.push_back(red);
    AtlasPlan green{"number_green", 312, 34, [](Canvas& c) { return drawNumberFont(c, Color4(90, 240, 90, 255)); }};
    green.folder = "fonts";
    green.kind = PictureKind::BitmapFont;
    atlases.push_back(green);
    // Skill effects: the hit flash and the sword arc.
    atlases.push_back(in("effect", {"30002", 1024, 128, [](Canvas& c) { return drawEffect(c, 30002, 1, 6, false); }}));
    atlases.push_back(in("effect", {"31001", 2048, 128, [](Canvas& c) { return drawEffect(c, 31001, 2, 6, true); }}));
    // The fight's interface.
    atlases.push_back(in("FightScene", {"BattleFaceUI", 1024, 128, drawFaceUi}, ".png"));
    atlases.push_back(in("FightScene", {"Fight_Number", 512, 64, drawRoundNumbers}, ".png"));
    atlases.push_back(in("FightScene", {"SkillNameBG", 2048, 256, drawSkillBanner}));
    atlases.push_back(
        in("FightScene",
           {"Fight_PassFight", 256, 64, [](Canvas& c) {
                std::vector<Frame> frames;
                // 96 x 40, shown at twice the size 120 below the top: clear of the round counter
                // above it.
                for (int pressed = 0; pressed < 2; ++pressed) {
                    Frame f{pressed ? "Fight_PassFight_s.png" : "Fight_PassFight_n.png", pressed * 128, 0, 96, 40};
                    Painter p(c, f);
                    p.roundBox(0, 0, 96, 40, 15, kGoldDark, kGoldDark);
                    p.roundBox(3, 3, 90, 34, 12, pressed ? Color4(90, 40, 30, 255) : Color4(170, 60, 40, 255),
                               pressed ? Color4(170, 60, 40, 255) : Color4(90, 40, 30, 255));
                    for (int k = 0; k < 2; ++k)
                        p.polygon({{30 + k * 19.0, 11}, {48 + k * 19.0, 20}, {30 + k * 19.0, 29}}, kIvory);
                    frames.push_back(f);
                }
                return frames;
            }}));
    atlases.push_back(in("FightScene", {"FightStart", 1024, 256, [](Canvas& c) {
                                            return drawAnimation(c, "FightStart_", 8, 240, 120, drawStart);
                                        }}));
    atlases.push_back(in("FightScene", {"FightVictory", 1024, 256, [](Canvas& c) {
                                            return drawAnimation(c, "FightVictory_", 8, 240, 120, drawVictory);
                                        }}));
    atlases.push_back(in("FightScene", {"FightFalse", 1024, 256, [](Canvas& c) {
                                            return drawAnimation(c, "FightFalse_", 6, 240, 120, drawDefeat);
                                        }}));
    atlases.push_back(in("FightScene", {"FightLoad", 1024, 512, [](Canvas& c) {
                                            return drawAnimation(c, "FightLoad_", 6, 320, 240, drawOpening);
                                        }}));
    // The glow of a fighter whose anger is full.
    atlases.push_back(in(
        "FightScene", {"nuqibuffer2", 1024, 128, [](Canvas& c) {
                           return drawAnimation(c, "nuqibuffer_", 6, 120, 120, [](Painter& p, double t) {
                               for (int k = 0; k < 5; ++k)
                                   p.ellipse(60, 80 - k * 6, 44 - k * 4 + 6 * t, 18 - k * 2, Color4(255, 120, 40, 40));
                           });
                       }}));
    return atlases;
}

} // namespace demopack
