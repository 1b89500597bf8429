// The main interface of the city, drawn by code: the function buttons and their rings, the zoom
// button, the head panel, the quest panel's buttons and experience bar, the tip buttons, the chat
// preview, the online reward window, the quest banners and the tap marker on the map.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/NewcomerPictures.h"
#include "tools/demopack/Painter.h"

#include <cmath>
#include <string>

namespace demopack {
namespace {

using engine::Color4;
constexpr double kPi = 3.14159265358979;

const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255);

// The small pictures drawn on buttons, centred on (cx, cy) with the size s (about the radius).
enum class Glyph { Sword, Pouch, Scroll, Gem, Shield, Flag, Star, Coin, Book, Gourd, Bubble, Gift, Plus };

void drawGlyph(Painter& p, Glyph glyph, double cx, double cy, double s, const Color4& ink) {
    const Color4 dark = shade(ink, -0.6);
    switch (glyph) {
    case Glyph::Sword:
        p.line(cx - s * 0.7, cy + s * 0.7, cx + s * 0.7, cy - s * 0.7, s * 0.22, ink);
        p.line(cx - s * 0.55, cy + s * 0.15, cx - s * 0.15, cy + s * 0.55, s * 0.16, kGold);
        p.circle(cx - s * 0.78, cy + s * 0.78, s * 0.12, Color4(200, 40, 40, 255));
        break;
    case Glyph::Pouch:
        p.ellipse(cx, cy + s * 0.2, s * 0.6, s * 0.55, ink);
        p.polygon({{cx - s * 0.3, cy - s * 0.6},
                   {cx + s * 0.3, cy - s * 0.6},
                   {cx + s * 0.15, cy - s * 0.25},
                   {cx - s * 0.15, cy - s * 0.25}},
                  ink);
        p.line(cx - s * 0.3, cy - s * 0.28, cx + s * 0.3, cy - s * 0.28, s * 0.1, kGold);
        break;
    case Glyph::Scroll:
        p.box(cx - s * 0.5, cy - s * 0.55, s, s * 1.1, ink);
        p.ellipse(cx, cy - s * 0.6, s * 0.65, s * 0.14, dark);
        p.ellipse(cx, cy + s * 0.6, s * 0.65, s * 0.14, dark);
        for (int i = 0; i < 3; ++i)
            p.line(cx - s * 0.3, cy - s * 0.25 + i * s * 0.25, cx + s * 0.3, cy - s * 0.25 + i * s * 0.25, s * 0.07,
                   dark);
        break;
    case Glyph::Gem:
        p.polygon({{cx - s * 0.6, cy - s * 0.2},
                   {cx - s * 0.3, cy - s * 0.55},
                   {cx + s * 0.3, cy - s * 0.55},
                   {cx + s * 0.6, cy - s * 0.2},
                   {cx, cy + s * 0.65}},
                  ink);
        p.line(cx - s * 0.6, cy - s * 0.2, cx + s * 0.6, cy - s * 0.2, s * 0.06, dark);
        p.line(cx - s * 0.15, cy - s * 0.2, cx, cy + s * 0.6, s * 0.06, dark);
        break;
    case Glyph::Shield:
        p.polygon({{cx - s * 0.55, cy - s * 0.6},
                   {cx + s * 0.55, cy - s * 0.6},
                   {cx + s * 0.5, cy + s * 0.1},
                   {cx, cy + s * 0.7},
                   {cx - s * 0.5, cy + s * 0.1}},
                  ink);
        p.line(cx, cy - s * 0.45, cx, cy + s * 0.45, s * 0.12, dark);
        p.line(cx - s * 0.35, cy - s * 0.1, cx + s * 0.35, cy - s * 0.1, s * 0.12, dark);
        break;
    case Glyph::Flag:
        p.line(cx - s * 0.45, cy - s * 0.7, cx - s * 0.45, cy + s * 0.7, s * 0.1, dark);
        p.polygon({{cx - s * 0.4, cy - s * 0.65}, {cx + s * 0.6, cy - s * 0.45}, {cx - s * 0.4, cy}}, ink);
        break;
    case Glyph::Star: {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? s * 0.7 : s * 0.3, a = -kPi / 2 + i * kPi / 5;
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        p.polygon(points, ink);
        break;
    }
    case Glyph::Coin:
        p.circle(cx, cy, s * 0.62, ink);
        p.box(cx - s * 0.17, cy - s * 0.17, s * 0.34, s * 0.34, dark);
        break;
    case Glyph::Book:
        p.polygon(
            {{cx - s * 0.65, cy - s * 0.45}, {cx, cy - s * 0.3}, {cx, cy + s * 0.6}, {cx - s * 0.65, cy + s * 0.45}},
            ink);
        p.polygon(
            {{cx + s * 0.65, cy - s * 0.45}, {cx, cy - s * 0.3}, {cx, cy + s * 0.6}, {cx + s * 0.65, cy + s * 0.45}},
            shade(ink, -0.15));
        break;
    case Glyph::Gourd:
        p.circle(cx, cy + s * 0.25, s * 0.45, ink);
        p.circle(cx, cy - s * 0.32, s * 0.28, ink);
        p.line(cx, cy - s * 0.6, cx + s * 0.15, cy - s * 0.75, s * 0.1, dark);
        p.line(cx - s * 0.3, cy - s * 0.05, cx + s * 0.3, cy - s * 0.05, s * 0.08, Color4(200, 40, 40, 255));
        break;
    case Glyph::Bubble:
        p.ellipse(cx, cy - s * 0.1, s * 0.7, s * 0.5, ink);
        p.polygon({{cx - s * 0.35, cy + s * 0.25}, {cx - s * 0.05, cy + s * 0.3}, {cx - s * 0.5, cy + s * 0.7}}, ink);
        for (int i = -1; i <= 1; ++i)
            p.circle(cx + i * s * 0.3, cy - s * 0.1, s * 0.09, dark);
        break;
    case Glyph::Gift:
        p.box(cx - s * 0.55, cy - s * 0.2, s * 1.1, s * 0.8, ink);
        p.box(cx - s * 0.62, cy - s * 0.4, s * 1.24, s * 0.25, shade(ink, 0.2));
        p.box(cx - s * 0.1, cy - s * 0.4, s * 0.2, s * 1.0, Color4(210, 40, 40, 255));
        p.ellipse(cx - s * 0.25, cy - s * 0.55, s * 0.25, s * 0.14, Color4(210, 40, 40, 255));
        p.ellipse(cx + s * 0.25, cy - s * 0.55, s * 0.25, s * 0.14, Color4(210, 40, 40, 255));
        break;
    case Glyph::Plus:
        p.line(cx - s * 0.5, cy, cx + s * 0.5, cy, s * 0.25, ink);
        p.line(cx, cy - s * 0.5, cx, cy + s * 0.5, s * 0.25, ink);
        break;
    }
}

// A round button: a disc shaded in its colour, a gold rim, and the glyph in ivory.
void drawRoundButton(Painter& p, const Color4& colour, Glyph glyph, bool pressed = false) {
    const double c = p.width() / 2.0, r = p.width() / 2.0 - 2;
    p.circle(c, c + 2, r, Color4(0, 0, 0, 90));
    p.circle(c, c, r, kGoldDark);
    p.circle(c, c, r - 3, kGold);
    const Color4 top = pressed ? shade(colour, -0.3) : shade(colour, 0.25), bottom = shade(colour, -0.35);
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        p.circle(c, c - (r - 6) * 0.25 * t, (r - 6) * (1 - 0.55 * t),
                 Color4(mix(bottom.r, top.r, t), mix(bottom.g, top.g, t), mix(bottom.b, top.b, t), 255));
    }
    p.ellipse(c - r * 0.2, c - r * 0.5, r * 0.45, r * 0.18, Color4(255, 255, 255, 70));
    drawGlyph(p, glyph, c, c + 1, r * 0.62, kIvory);
}

struct Icon {
    int id;
    Glyph glyph;
    Color4 colour;
};

// The function buttons of the city: every id of the button rows and the zoom menu, and 0 for any
// other function.
std::vector<Icon> functionIcons() {
    const Color4 red(180, 50, 40, 255), blue(50, 90, 170, 255), green(50, 130, 80, 255), purple(120, 60, 150, 255);
    const Color4 brown(140, 90, 40, 255), teal(40, 130, 140, 255), gold(190, 140, 30, 255);
    return {{0, Glyph::Star, brown},     {1100, Glyph::Pouch, brown},   {1200, Glyph::Sword, red},
            {1300, Glyph::Shield, blue}, {1400, Glyph::Gourd, green},   {1500, Glyph::Flag, red},
            {1600, Glyph::Gem, purple},  {1700, Glyph::Book, teal},     {1800, Glyph::Scroll, brown},
            {2000, Glyph::Star, gold},   {2200, Glyph::Flag, purple},   {2500, Glyph::Coin, gold},
            {3100, Glyph::Scroll, red},  {3110, Glyph::Scroll, blue},   {3300, Glyph::Sword, purple},
            {3401, Glyph::Gift, red},    {3410, Glyph::Gift, green},    {3500, Glyph::Shield, green},
            {3600, Glyph::Star, red},    {3612, Glyph::Star, teal},     {3700, Glyph::Gift, gold},
            {3800, Glyph::Coin, red},    {4120, Glyph::Book, purple},   {4200, Glyph::Gem, blue},
            {4241, Glyph::Gem, teal},    {4400, Glyph::Flag, green},    {4402, Glyph::Flag, teal},
            {4500, Glyph::Book, red},    {4502, Glyph::Gourd, red},     {4504, Glyph::Gourd, blue},
            {4600, Glyph::Pouch, teal},  {4700, Glyph::Shield, purple}, {4800, Glyph::Sword, blue},
            {4900, Glyph::Coin, purple}, {4950, Glyph::Star, purple},   {5000, Glyph::Bubble, teal},
            {14000, Glyph::Pouch, blue}, {14001, Glyph::Plus, green}, {2100, Glyph::Gourd, teal},
            {4210, Glyph::Sword, red},   {4220, Glyph::Flag, green},    {4230, Glyph::Gem, gold},
            {4240, Glyph::Shield, purple},
            // The shop window's function bar: its yuanbao, escort, ticket, gold and prestige pages.
            {3120, Glyph::Coin, gold},   {3130, Glyph::Flag, red},      {3140, Glyph::Gift, red},
            {3150, Glyph::Gem, gold},    {3160, Glyph::Star, blue}};
}

// The interface atlas of the game scene (listed in its resource table).
std::vector<Frame> drawMainAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (const Icon& icon : functionIcons()) {
        Frame f = shelf.take(atlas, "funcbtn_" + std::to_string(icon.id) + ".png", 80, 80);
        Painter p(atlas, f);
        drawRoundButton(p, icon.colour, icon.glyph);
        frames.push_back(f);
    }
    // The ring behind a button, pressed and lit.
    for (const char* name : {"funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", "funcbtn_btn_bg_s2.png"}) {
        Frame f = shelf.take(atlas, name, 90, 90);
        Painter p(atlas, f);
        const bool lit = std::string(name).find("_s") != std::string::npos;
        p.circle(45, 45, 43, Color4(20, 15, 10, 150));
        p.ring(45, 45, 43, 4, lit ? Color4(255, 230, 140, 255) : kGoldDark);
        frames.push_back(f);
    }
    {
        Frame f = shelf.take(atlas, "funcbtn_openFnuc_bg.png", 110, 110);
        Painter p(atlas, f);
        for (int i = 0; i < 10; ++i)
            p.circle(55, 55, 54 - i * 3, Color4(255, 220, 120, 18));
        frames.push_back(f);
        Frame s = shelf.take(atlas, "funcbtn_openFnuc_slider.png", 110, 110);
        Painter q(atlas, s);
        for (int a = 0; a < 40; ++a) {
            const double t = a * kPi / 40;
            q.circle(55 + 50 * std::cos(t), 55 + 50 * std::sin(t), 3, Color4(255, 240, 180, std::uint8_t(60 + a * 4)));
        }
        frames.push_back(s);
    }
    // The zoom button: a gold disc with a lotus, closed and open.
    for (int open = 0; open < 2; ++open) {
        // 84 across: it stands 30 above the clock disc of the bottom-right corner and clears it.
        Frame f = shelf.take(atlas, open ? "funcbtn_btn_gongneng_s.png" : "funcbtn_btn_gongneng_n.png", 84, 84);
        Painter p(atlas, f);
        drawRoundButton(p, Color4(200, 120, 30, 255), Glyph::Plus, open == 1);
        if (open)
            p.line(25, 42, 59, 42, 9, kIvory);
        frames.push_back(f);
    }
    // The chat preview's ground and its strip.
    {
        // 120 wide: stretched five times it holds the longest line the preview shows.
        Frame f = shelf.take(atlas, "chat_bg.png", 120, 20);
        Painter(atlas, f).roundBox(0, 0, 120, 20, 3, Color4(10, 14, 20, 150), Color4(10, 14, 20, 190));
        frames.push_back(f);
        Frame s = shelf.take(atlas, "com_chat_bg.png", 200, 24);
        Painter q(atlas, s);
        for (int x = 0; x < 200; ++x)
            q.box(x, 0, 1, 24, Color4(30, 20, 10, std::uint8_t(170 - x * 170 / 200)));
        frames.push_back(s);
    }
    // The head panel: plate, portrait, bars and buttons.
    {
        // Drawn under the pieces the panel places on it (its own coordinates, y up, here y down
        // as 160 - y): the portrait (96 across from (21, 38)) in its ring, the hit-point track
        // under the bar at (124, 76) and the stamina track under the bar at (102, 47).
        Frame f = shelf.take(atlas, "mui_head_bg1.png", 420, 160);
        Painter p(atlas, f);
        p.roundBox(40, 30, 350, 100, 30, Color4(90, 40, 30, 230), Color4(40, 18, 14, 230));
        p.roundBox(40, 30, 350, 6, 3, kGold, kGold);
        p.circle(69, 74, 53, kGoldDark);
        p.circle(69, 74, 50, kGold);
        p.circle(69, 74, 47, Color4(40, 30, 30, 255));
        p.roundBox(121, 61, 180, 26, 10, Color4(20, 10, 10, 255), Color4(40, 20, 20, 255));
        p.roundBox(99, 96, 160, 20, 8, Color4(20, 10, 10, 255), Color4(40, 20, 20, 255));
        frames.push_back(f);
        Frame hp = shelf.take(atlas, "mui_pro_hp.png", 174, 20);
        Painter(atlas, hp).roundBox(0, 0, 174, 20, 8, Color4(240, 80, 60, 255), Color4(150, 20, 20, 255));
        frames.push_back(hp);
        Frame st = shelf.take(atlas, "mui_pro_tili.png", 154, 14);
        Painter(atlas, st).roundBox(0, 0, 154, 14, 6, Color4(120, 220, 90, 255), Color4(40, 130, 40, 255));
        frames.push_back(st);
        Frame ring = shelf.take(atlas, "mui_pro_c_exp.png", 108, 108);
        Painter(atlas, ring).ring(54, 54, 53, 6, Color4(120, 200, 255, 255));
        frames.push_back(ring);
        Frame power = shelf.take(atlas, "com_zhongzhanli.png", 36, 36);
        Painter pw(atlas, power);
        drawGlyph(pw, Glyph::Sword, 18, 18, 18, Color4(255, 210, 90, 255));
        frames.push_back(power);
        for (int pressed = 0; pressed < 2; ++pressed) {
            Frame plus = shelf.take(atlas, pressed ? "mui_btn_plus_s.png" : "mui_btn_plus_n.png", 40, 40);
            Painter pp(atlas, plus);
            drawRoundButton(pp, Color4(60, 150, 60, 255), Glyph::Plus, pressed == 1);
            frames.push_back(plus);
            // 76 across, centred at x 200 of the panel: clear of the privilege button at 110.
            Frame topUp = shelf.take(atlas, pressed ? "mui_cz_s.png" : "mui_cz_n.png", 76, 36);
            Painter pc(atlas, topUp);
            pc.roundBox(0, 0, 76, 36, 14, pressed ? kGoldDark : kGold, pressed ? kGold : kGoldDark);
            drawGlyph(pc, Glyph::Coin, 38, 18, 14, Color4(200, 40, 40, 255));
            frames.push_back(topUp);
        }
        // Portraits of the players for the panel.
        for (const auto& [job, sex] : {std::pair<int, int>{1, 1}, {2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 2}}) {
            Frame portrait =
                shelf.take(atlas, "mui_role_ava_" + std::to_string(job) + "_" + std::to_string(sex) + ".png", 96, 96);
            drawPortrait(atlas, portrait, job, sex);
            frames.push_back(portrait);
        }
        Frame pet = shelf.take(atlas, "mui_Pet_1.png", 70, 70);
        Painter pp(atlas, pet);
        pp.circle(35, 35, 34, kGoldDark);
        pp.circle(35, 35, 30, Color4(40, 30, 30, 255));
        frames.push_back(pet);
        Frame petRing = shelf.take(atlas, "mui_Pet_2.png", 70, 70);
        Painter(atlas, petRing).ring(35, 35, 34, 4, Color4(250, 200, 80, 255));
        frames.push_back(petRing);
        Frame petFace = shelf.take(atlas, "mui_pet_ava_20901.png", 56, 56);
        Painter pf(atlas, petFace);
        pf.circle(28, 30, 20, Color4(230, 160, 70, 255));
        pf.polygon({{12, 20}, {16, 4}, {24, 14}}, Color4(230, 160, 70, 255));
        pf.polygon({{44, 20}, {40, 4}, {32, 14}}, Color4(230, 160, 70, 255));
        pf.circle(21, 28, 2.5, kInk);
        pf.circle(35, 28, 2.5, kInk);
        // The pet's level is written 15 right of the face's left edge and 16 above its foot: on a
        // dark spot there.
        pf.circle(15, 40, 10, Color4(40, 30, 30, 255));
        frames.push_back(petFace);
    }
    // The meditation tip, the quest list's ground and the soul level marks beside names.
    {
        // Over a meditating player: "idle play" on its left, the bonus label at (300, 50) on its right.
        Frame f = shelf.take(atlas, "hang_tip_bg.png", 380, 80);
        Painter hang(atlas, f);
        hang.roundBox(0, 0, 380, 80, 20, Color4(20, 30, 40, 200), Color4(10, 15, 20, 200));
        hang.text("挂机中", 130, 30, 28.f, Color4(255, 225, 150, 255), true, 2, kInk);
        frames.push_back(f);
        Frame t = shelf.take(atlas, "activeTipsBg.png", 300, 200);
        Painter(atlas, t).roundBox(0, 0, 300, 200, 16, Color4(30, 25, 20, 200), Color4(15, 12, 10, 220));
        frames.push_back(t);
        for (int level = 0; level < 10; ++level) {
            Frame m = shelf.take(atlas, "wuhun_n_l" + std::to_string(level) + ".png", 30, 30);
            Painter pm(atlas, m);
            pm.circle(15, 15, 13, shade(Color4(120, 60, 200, 255), level * 0.05));
            drawGlyph(pm, Glyph::Star, 15, 15, 12, Color4(255, 230, 140, 255));
            frames.push_back(m);
        }
    }
    // The banners of a quest accepted (1) and completed (2): a ribbon that unrolls and a seal.
    for (int kind = 1; kind <= 2; ++kind)
        for (int i = 0; i < 12; ++i) {
            Frame f = shelf.take(atlas, "task_anmi" + std::to_string(kind) + "_" + std::to_string(i) + ".png", 260, 90);
            Painter p(atlas, f);
            const double open = std::min(1.0, (i + 1) / 6.0);
            const Color4 ribbon = kind == 1 ? Color4(170, 40, 30, 240) : Color4(200, 140, 30, 240);
            const double half = 120 * open;
            p.roundBox(130 - half, 22, 2 * half, 46, 6, shade(ribbon, 0.2), shade(ribbon, -0.2));
            p.box(130 - half, 26, 2 * half, 3, kGold);
            p.box(130 - half, 61, 2 * half, 3, kGold);
            if (open >= 1) {
                // The mark at the left end, the words beside it.
                const double glow = i >= 6 ? (i - 6) / 6.0 : 0;
                p.circle(42, 45, 30, Color4(255, 230, 150, std::uint8_t(200 - 120 * glow)));
                drawGlyph(p, kind == 1 ? Glyph::Scroll : Glyph::Star, 42, 45, 26,
                          kind == 1 ? kInk : Color4(170, 30, 20, 255));
                drawRibbonWords(atlas, f, kind == 1 ? "接受任务" : "任务完成", 155, 45);
            }
            frames.push_back(f);
        }
    return frames;
}

// The quest panel: the level and clock discs, the experience bar and the two panel buttons.
std::vector<Frame> drawTaskPanelAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame bar = shelf.take(atlas, "taskPanl_progress.png", 800, 12);
    Painter(atlas, bar).roundBox(0, 0, 800, 12, 5, Color4(255, 230, 120, 255), Color4(210, 150, 30, 255));
    frames.push_back(bar);
    Frame trough = shelf.take(atlas, "taskPanl_progressBg.png", 820, 18);
    Painter pt(atlas, trough);
    pt.roundBox(0, 0, 820, 18, 7, Color4(90, 60, 30, 255), Color4(60, 40, 20, 255));
    pt.roundBox(4, 3, 812, 12, 5, Color4(20, 12, 8, 255), Color4(35, 22, 14, 255));
    frames.push_back(trough);
    // 48 across: the chat button (60, 110 from the corner) and the zoom button (60, 90 from the
    // other corner) stand clear of the two discs in the bottom corners.
    Frame disc = shelf.take(atlas, "taskPanl_progress_button.png", 48, 48);
    Painter pd(atlas, disc);
    pd.circle(24, 24, 23.5, kGoldDark);
    pd.circle(24, 24, 21, kGold);
    pd.circle(24, 24, 18, Color4(140, 30, 30, 255));
    pd.circle(24, 20, 13, Color4(175, 50, 45, 255));
    frames.push_back(disc);
    for (int pressed = 0; pressed < 2; ++pressed) {
        Frame right = shelf.take(atlas, pressed ? "taskPanl_rightbutton_s.png" : "taskPanl_rightbutton_n.png", 80, 80);
        Painter pr(atlas, right);
        drawRoundButton(pr, Color4(60, 90, 150, 255), Glyph::Star, pressed == 1);
        frames.push_back(right);
        Frame quest = shelf.take(atlas, pressed ? "taskPanl_button_s.png" : "taskPanl_button_n.png", 80, 80);
        Painter pq(atlas, quest);
        drawRoundButton(pq, Color4(150, 60, 40, 255), Glyph::Scroll, pressed == 1);
        frames.push_back(quest);
    }
    struct Arrow {
        const char* name;
        double angle;
    };
    for (const Arrow& arrow : {Arrow{"taskPanl_rightbutton_right.png", 0}, Arrow{"taskPanl_rightbutton_left.png", kPi},
                               Arrow{"taskPanl_up_arrow.png", -kPi / 2}, Arrow{"taskPanl_down_arrow.png", kPi / 2}}) {
        Frame f = shelf.take(atlas, arrow.name, 24, 24);
        Painter p(atlas, f);
        const double c = std::cos(arrow.angle), s = std::sin(arrow.angle);
        auto at = [&](double x, double y) { return std::pair<double, double>{12 + x * c - y * s, 12 + x * s + y * c}; };
        p.polygon({at(10, 0), at(-7, -9), at(-7, 9)}, kIvory);
        frames.push_back(f);
    }
    return frames;
}

// The tip buttons above the chat: a round ground and the icons of their kinds.
std::vector<Frame> drawTipAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame ground = shelf.take(atlas, "tipbtn_bg.png", 80, 80);
    Painter pg(atlas, ground);
    pg.circle(40, 40, 36, Color4(30, 20, 15, 200));
    pg.ring(40, 40, 36, 3, kGold);
    frames.push_back(ground);
    const std::pair<const char*, Glyph> icons[] = {{"tipbtn_ico_gift.png", Glyph::Gift},
                                                   {"tipbtn_ico_friend.png", Glyph::Star},
                                                   {"tipbtn_ico_mail.png", Glyph::Scroll},
                                                   {"tipbtn_ico_attack.png", Glyph::Sword},
                                                   {"tipbtn_ico_chat.png", Glyph::Bubble}};
    for (const auto& [name, glyph] : icons) {
        Frame f = shelf.take(atlas, name, 52, 52);
        Painter p(atlas, f);
        drawGlyph(p, glyph, 26, 26, 24, Color4(255, 220, 120, 255));
        frames.push_back(f);
    }
    return frames;
}

// The online reward window and its close button.
std::vector<Frame> drawOnlineRewardAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame ground = shelf.take(atlas, "onlineR_bg.png", 640, 380);
    Painter p(atlas, ground);
    p.roundBox(0, 0, 640, 380, 24, kGoldDark, kGoldDark);
    p.roundBox(6, 6, 628, 368, 20, Color4(70, 40, 28, 245), Color4(35, 20, 14, 245));
    p.roundBox(20, 60, 600, 220, 12, Color4(25, 15, 10, 200), Color4(25, 15, 10, 200));
    frames.push_back(ground);
    return frames;
}

// Shared pictures kept for the whole run: the close button, the tip panel and number badge.
std::vector<Frame> drawSharedAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int pressed = 0; pressed < 2; ++pressed) {
        Frame f = shelf.take(atlas, pressed ? "btn_close_s.png" : "btn_close_n.png", 64, 64);
        Painter p(atlas, f);
        drawRoundButton(p, Color4(170, 40, 35, 255), Glyph::Plus, pressed == 1);
        // The plus turned into a cross.
        p.circle(32, 32, 22, pressed ? Color4(120, 28, 24, 255) : Color4(170, 40, 35, 255));
        p.line(21, 21, 43, 43, 7, kIvory);
        p.line(43, 21, 21, 43, 7, kIvory);
        frames.push_back(f);
    }
    // The side tip's panel: one half of the screen beside its centre (it stands 238 points off the
    // centre and takes the touches of a 500 x 600 half), tall enough for the tip's 460 x 500 page and
    // no taller than the 560-high panels of the windows whose pages open it.
    Frame tip = shelf.take(atlas, "com_tip_Layer_bg.png", 470, 560);
    Painter pt(atlas, tip);
    pt.roundBox(0, 0, 470, 560, 20, kGoldDark, kGoldDark);
    pt.roundBox(5, 5, 460, 550, 16, Color4(60, 36, 26, 255), Color4(30, 18, 12, 255));
    frames.push_back(tip);
    Frame badge = shelf.take(atlas, "com_num_icon.png", 30, 30);
    Painter pb(atlas, badge);
    pb.circle(15, 15, 14, Color4(220, 30, 30, 255));
    pb.ring(15, 15, 14, 2, kIvory);
    frames.push_back(badge);
    // A window's title bar, 300 above the window's middle with its glyph title on it: 50 high, so
    // that the stage select, which stands 35 higher, keeps it on a 720-high screen.
    Frame title = shelf.take(atlas, "com_layer_bg_title.png", 400, 50);
    Painter(atlas, title).roundBox(0, 0, 400, 50, 14, Color4(150, 40, 30, 255), Color4(90, 20, 15, 255));
    frames.push_back(title);
    // 564 x 290: the report form stretches it by 1.4007 and 1.2069 to cover 790 x 350. Nearly black
    // inside, so that the form's grey prompt reads on it as well as the white text typed there.
    Frame dialog = shelf.take(atlas, "dialog_bg.png", 564, 290);
    Painter pd(atlas, dialog);
    pd.roundBox(0, 0, 564, 290, 20, kGoldDark, kGoldDark);
    pd.roundBox(5, 5, 554, 280, 16, Color4(24, 16, 11, 250), Color4(16, 10, 7, 250));
    frames.push_back(dialog);
    drawActivityCommonFrames(atlas, shelf, frames);
    drawEscortCommonFrames(atlas, shelf, frames);
    drawFishCommonFrames(atlas, shelf, frames);
    drawShopCommonFrames(atlas, shelf, frames);
    drawDungeonCommonFrames(atlas, shelf, frames);
    return frames;
}

// A glint that sweeps over a button that wants a tap (style 1 round, style 2 wide).
std::vector<Frame> drawButtonEffectAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int style = 1; style <= 2; ++style)
        for (int i = 0; i < 8; ++i) {
            const int w = style == 1 ? 100 : 200, h = 100;
            Frame f =
                shelf.take(atlas, "button_effect_" + std::to_string(style) + "_" + std::to_string(i) + ".png", w, h);
            Painter p(atlas, f);
            const double pulse = std::sin(i * kPi / 8);
            if (style == 1)
                p.ring(50, 50, 44 + 4 * pulse, 5, Color4(255, 230, 140, std::uint8_t(80 + 150 * pulse)));
            else
                for (int k = 0; k < 3; ++k)
                    p.roundBox(8 - k * 3, 28 - k * 3, 184 + k * 6, 44 + k * 6, 20,
                               Color4(255, 230, 140, std::uint8_t(40 + 60 * pulse)),
                               Color4(255, 230, 140, std::uint8_t(40 + 60 * pulse)));
            frames.push_back(f);
        }
    return frames;
}

// The light that turns around a tip button.
std::vector<Frame> drawIconLight(Canvas& atlas) {
    std::vector<Frame> frames;
    for (int i = 0; i < 8; ++i) {
        Frame f{"iconlight_" + std::to_string(i) + ".png", i * 90, 0, 90, 90};
        Painter p(atlas, f);
        const double a = i * kPi / 4;
        for (int k = 0; k < 8; ++k)
            p.circle(45 + 36 * std::cos(a - k * 0.18), 45 + 36 * std::sin(a - k * 0.18), 5 - k * 0.5,
                     Color4(255, 240, 170, std::uint8_t(230 - k * 26)));
        frames.push_back(f);
    }
    return frames;
}

// The mark where the player tapped the ground: a ring that widens and fades.
std::vector<Frame> drawTouchTarget(Canvas& atlas) {
    std::vector<Frame> frames;
    for (int i = 0; i <= 5; ++i) {
        Frame f{"touch_target_" + std::to_string(i) + ".png", i * 80, 0, 80, 50};
        Painter p(atlas, f);
        const double t = i / 5.0;
        const std::uint8_t a = std::uint8_t(240 - 180 * t);
        for (double k = 0; k < 3; ++k)
            p.ellipse(40, 25, 14 + 24 * t + k, (14 + 24 * t + k) * 0.5, Color4(120, 255, 160, std::uint8_t(a / 4)));
        p.ellipse(40, 25, 6, 3, Color4(200, 255, 210, a));
        frames.push_back(f);
    }
    return frames;
}

// The digits of the fight power: "0".."9", 20 x 26 each, gold with a dark edge.
void drawPowerDigits(Canvas& canvas) {
    static const char* const kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                              "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    for (int digit = 0; digit < 10; ++digit) {
        Painter p(canvas, digit * 20, 0, 20, 26);
        for (int pass = 0; pass < 2; ++pass) {
            const double w = pass == 0 ? 5.5 : 3;
            const Color4 c = pass == 0 ? Color4(70, 30, 0, 255) : Color4(255, 215, 90, 255);
            for (const char* s = kSegments[digit]; *s; ++s) {
                // A 1 stands in the middle of its cell, so that "3510" keeps even spacing.
                const double l = digit == 1 ? 10 : 4, r = digit == 1 ? 10 : 16, t = 3, m = 13, b = 23;
                switch (*s) {
                case 'a':
                    p.line(l, t, r, t, w, c);
                    break;
                case 'b':
                    p.line(r, t, r, m, w, c);
                    break;
                case 'c':
                    p.line(r, m, r, b, w, c);
                    break;
                case 'd':
                    p.line(l, b, r, b, w, c);
                    break;
                case 'e':
                    p.line(l, m, l, b, w, c);
                    break;
                case 'f':
                    p.line(l, t, l, m, w, c);
                    break;
                case 'g':
                    p.line(l, m, r, m, w, c);
                    break;
                default:
                    break;
                }
            }
        }
    }
}

// The privilege button of the head panel (inactive 0, active 1) and its level badges 0..10.
std::vector<Frame> drawVipAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int active = 0; active < 2; ++active)
        for (int pressed = 0; pressed < 2; ++pressed) {
            // 92 across: the level badge the panel puts at x 72 inside it ends inside it.
            Frame f = shelf.take(
                atlas, std::string(pressed ? "mui_vip_s_" : "mui_vip_n_") + std::to_string(active) + ".png", 92, 36);
            Painter p(atlas, f);
            const Color4 top = active ? kGold : Color4(140, 140, 140, 255),
                         bottom = active ? kGoldDark : Color4(80, 80, 80, 255);
            p.roundBox(0, 0, 92, 36, 14, pressed ? bottom : top, pressed ? top : bottom);
            drawGlyph(p, Glyph::Gem, 22, 18, 13, active ? Color4(200, 40, 40, 255) : Color4(60, 60, 60, 255));
            frames.push_back(f);
        }
    for (int level = 0; level <= 10; ++level)
        for (int active = 0; active < 2; ++active) {
            Frame f =
                shelf.take(atlas, "mui_vip_v" + std::to_string(level) + "_" + std::to_string(active) + ".png", 28, 22);
            Painter p(atlas, f);
            p.roundBox(0, 0, 28, 22, 8, active ? Color4(200, 40, 40, 255) : Color4(90, 90, 90, 255),
                       active ? Color4(120, 20, 20, 255) : Color4(50, 50, 50, 255));
            for (int k = 0; k < std::min(level, 4); ++k)
                p.circle(5 + k * 6, 11, 2.0, kGold);
            if (level > 5)
                p.ring(34, 12, 5, 2, kGold);
            frames.push_back(f);
        }
    return frames;
}

} // namespace

std::vector<AtlasPlan> hudAtlases() {
    std::vector<AtlasPlan> atlases{
        {"mainui", 2048, 1024, drawMainAtlas},      {"taskPanl", 1024, 256, drawTaskPanelAtlas},
        {"tipbtn", 256, 192, drawTipAtlas},         {"onlineReward", 1024, 512, drawOnlineRewardAtlas},
        {"com_ui1", 2048, 4096, drawSharedAtlas},   {"button_effect", 1024, 512, drawButtonEffectAtlas},
        {"mainui_vip_res", 512, 128, drawVipAtlas},
    };
    AtlasPlan light{"icon_light", 1024, 128, drawIconLight};
    light.folder = "ui";
    light.extension = ".png";
    atlases.push_back(light);
    AtlasPlan target{"touch_target", 512, 64, drawTouchTarget};
    target.folder = "ui";
    target.extension = ".png";
    atlases.push_back(target);
    atlases.push_back(picture("fonts", "zl_num_small", ".png", 200, 26, drawPowerDigits));
    return atlases;
}

} // namespace demopack
