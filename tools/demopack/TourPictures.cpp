// The chat window's atlas (its line panel, input bar, emote button and emotes), the tabs of the
// windows the tour opens, and the currency bar's plate and icons, drawn by code.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"
#include "tools/demopack/TourData.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace demopack {
namespace {

using engine::Color4;

const Color4 kRim(150, 100, 30, 255), kGold(240, 200, 100, 255), kPanel(24, 20, 18, 215);

// A framed panel: a dark fill and a thin gold rim.
void panel(Canvas& atlas, const Frame& f, const Color4& fill) {
    Painter p(atlas, f);
    p.roundBox(0, 0, f.w, f.h, 10, kRim, kRim);
    p.roundBox(3, 3, f.w - 6, f.h - 6, 8, shade(fill, 0.1), fill);
}

// A round face: yellow, with eyes and a mouth that change with the emote's number and frame.
void face(Canvas& atlas, const Frame& f, int emote, int step) {
    Painter p(atlas, f);
    const double c = f.w / 2.0, r = f.w / 2.0 - 2;
    p.circle(c, c, r, Color4(200, 140, 20, 255));
    p.circle(c, c, r - 2, Color4(255, 210, 60, 255));
    const double blink = (step % 3 == 2) ? 0.25 : 1.0;
    p.ellipse(c - r * 0.35, c - r * 0.2, r * 0.12, r * 0.18 * blink, Color4(60, 30, 10, 255));
    p.ellipse(c + r * 0.35, c - r * 0.2, r * 0.12, r * 0.18 * blink, Color4(60, 30, 10, 255));
    const double smile = (emote % 2 ? 1 : -1) * r * 0.12 * (1 + 0.2 * std::sin(step));
    p.line(c - r * 0.4, c + r * 0.35, c, c + r * 0.35 + smile, r * 0.1, Color4(150, 40, 20, 255));
    p.line(c, c + r * 0.35 + smile, c + r * 0.4, c + r * 0.35, r * 0.1, Color4(150, 40, 20, 255));
}

std::vector<Frame> drawChatAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame lines = shelf.take(atlas, "chat_mini_bg.png", 930, 430);
    panel(atlas, lines, Color4(30, 26, 22, 230));
    frames.push_back(lines);
    Frame input = shelf.take(atlas, "chat_input_bg.png", 860, 64);
    panel(atlas, input, Color4(240, 230, 205, 255));
    frames.push_back(input);
    for (bool pressed : {false, true}) {
        Frame f = shelf.take(atlas, pressed ? "chat_btn_biaoqing_s.png" : "chat_btn_biaoqing_n.png", 56, 56);
        face(atlas, f, 1, pressed ? 2 : 0);
        frames.push_back(f);
    }
    for (bool pressed : {false, true}) {
        Frame f = shelf.take(atlas, pressed ? "chat_em_bg_s.png" : "chat_em_bg_n.png", 84, 90);
        Painter p(atlas, f);
        p.roundBox(2, 2, f.w - 4, f.h - 4, 10, pressed ? kGold : Color4(90, 70, 50, 255),
                   pressed ? kRim : Color4(60, 45, 30, 255));
        frames.push_back(f);
    }
    // The emotes: "ani_NNN_K.png", six frames each.
    for (int emote = 1; emote <= 4; ++emote)
        for (int step = 0; step < 6; ++step) {
            char name[32];
            std::snprintf(name, sizeof name, "ani_%03d_%d.png", emote, step);
            Frame f = shelf.take(atlas, name, 40, 40);
            face(atlas, f, emote, step);
            frames.push_back(f);
        }
    return frames;
}

// The tabs of the windows' tab strips and of the chat window, not chosen and chosen.
std::vector<Frame> drawTabAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (bool chosen : {false, true}) {
        Frame f = shelf.take(atlas, chosen ? "com_tab_s.png" : "com_tab_n.png", 150, 96);
        Painter p(atlas, f);
        p.roundBox(2, 2, f.w - 4, f.h - 4, 14, kRim, kRim);
        p.roundBox(5, 5, f.w - 10, f.h - 10, 12, chosen ? Color4(210, 90, 50, 255) : Color4(90, 70, 55, 255),
                   chosen ? Color4(140, 40, 20, 255) : Color4(50, 40, 32, 255));
        frames.push_back(f);
    }
    // The worn slots' outlines, by slot type: a faint ring with the type's number of notches.
    for (int type = 1; type <= 11; ++type) {
        Frame f = shelf.take(atlas, "box_bg_equip" + std::to_string(type) + ".png", 80, 80);
        Painter p(atlas, f);
        p.ring(40, 40, 26, 3, Color4(200, 170, 120, 110));
        for (int i = 0; i < (type - 1) % 5 + 1; ++i)
            p.circle(24 + i * 8, 40, 2.5, Color4(200, 170, 120, 130));
        frames.push_back(f);
    }
    // The bound mark and the quality frames (1 white to 5 orange).
    Frame lock = shelf.take(atlas, "item_lock.png", 24, 24);
    {
        Painter p(atlas, lock);
        p.ring(12, 9, 6, 2.5, Color4(230, 200, 120, 255));
        p.roundBox(4, 10, 16, 12, 3, Color4(230, 190, 80, 255), Color4(170, 120, 40, 255));
    }
    frames.push_back(lock);
    const Color4 qualities[] = {Color4(220, 220, 220, 255), Color4(80, 210, 90, 255), Color4(70, 140, 255, 255),
                                Color4(190, 90, 240, 255), Color4(255, 150, 40, 255)};
    for (int q = 1; q <= 5; ++q) {
        Frame f = shelf.take(atlas, "bag_border" + std::to_string(q) + ".png", 88, 88);
        Painter p(atlas, f);
        p.roundBox(0, 0, 88, 88, 10, qualities[q - 1], shade(qualities[q - 1], -0.3));
        p.roundBox(4, 4, 80, 80, 8, Color4(0, 0, 0, 0), Color4(0, 0, 0, 0));
        for (int y = 5; y < 83; ++y)
            for (int x = 5; x < 83; ++x)
                atlas.set(f.x + x, f.y + y, Color4(0, 0, 0, 0));
        frames.push_back(f);
    }
    return frames;
}

// A bag cell: open, or locked (a padlock over it).
void drawCell(Canvas& c, bool locked) {
    Painter p(c, 0, 0, c.width, c.height);
    p.roundBox(1, 1, c.width - 2, c.height - 2, 10, Color4(95, 75, 55, 255), Color4(95, 75, 55, 255));
    p.roundBox(4, 4, c.width - 8, c.height - 8, 8, Color4(45, 35, 28, 255), Color4(30, 24, 20, 255));
    if (locked) {
        p.ring(c.width / 2.0, c.height * 0.42, 12, 4, Color4(150, 140, 130, 255));
        p.roundBox(c.width / 2.0 - 16, c.height * 0.45, 32, 24, 4, Color4(150, 140, 130, 255), Color4(100, 95, 90, 255));
    }
}

void drawMoneyPlate(Canvas& c) {
    Painter p(c, 0, 0, c.width, c.height);
    p.roundBox(0, 0, c.width, c.height, c.height / 2.0, Color4(10, 8, 6, 200), Color4(10, 8, 6, 200));
    p.roundBox(2, 2, c.width - 4, c.height - 4, c.height / 2.0 - 2, Color4(60, 45, 35, 230), Color4(30, 22, 16, 230));
}

// The currencies: 1 ingots (gold), 2 silver, 3 bound silver, 4 coupons.
void drawMoneyIcon(Canvas& c, int type) {
    Painter p(c, 0, 0, c.width, c.height);
    const Color4 colours[] = {Color4(250, 200, 40, 255), Color4(220, 225, 235, 255), Color4(160, 190, 210, 255),
                              Color4(220, 90, 70, 255)};
    const Color4 colour = colours[(type - 1) % 4];
    const double w = c.width, h = c.height;
    if (type == 1) {
        // An ingot: a boat shape with a round top.
        p.polygon({{w * 0.05, h * 0.45}, {w * 0.95, h * 0.45}, {w * 0.75, h * 0.85}, {w * 0.25, h * 0.85}},
                  shade(colour, -0.2));
        p.ellipse(w * 0.5, h * 0.42, w * 0.22, h * 0.2, colour);
    } else if (type == 4) {
        p.roundBox(w * 0.1, h * 0.25, w * 0.8, h * 0.5, 4, colour, shade(colour, -0.3));
        p.line(w * 0.35, h * 0.25, w * 0.35, h * 0.75, 2, Color4(255, 240, 220, 255));
    } else {
        p.circle(w / 2, h / 2, w * 0.42, shade(colour, -0.3));
        p.circle(w / 2, h / 2, w * 0.34, colour);
        p.box(w * 0.42, h * 0.42, w * 0.16, h * 0.16, shade(colour, -0.5));
    }
}

// The demo world's items and equipment, each on a square of its quality's colour.
enum class ItemShape { Sword, Helmet, Robe, Bracer, Pill, Stone, Gem, Scroll, Book };

void drawItem(Canvas& c, ItemShape shape, const Color4& colour) {
    Painter p(c, 0, 0, c.width, c.height);
    const double w = c.width, h = c.height;
    p.roundBox(2, 2, w - 4, h - 4, 10, shade(colour, 0.2), shade(colour, -0.4));
    const Color4 steel(215, 220, 230, 255), dark(60, 50, 45, 255), gold(230, 180, 60, 255);
    switch (shape) {
    case ItemShape::Sword:
        p.line(w * 0.25, h * 0.75, w * 0.78, h * 0.22, w * 0.09, steel);
        p.line(w * 0.2, h * 0.6, w * 0.4, h * 0.8, w * 0.07, gold);
        p.line(w * 0.16, h * 0.84, w * 0.28, h * 0.72, w * 0.08, dark);
        break;
    case ItemShape::Helmet:
        p.ellipse(w * 0.5, h * 0.5, w * 0.3, h * 0.28, steel);
        p.box(w * 0.18, h * 0.5, w * 0.64, h * 0.2, steel);
        p.box(w * 0.3, h * 0.56, w * 0.4, h * 0.06, dark);
        p.circle(w * 0.5, h * 0.22, w * 0.06, Color4(200, 40, 40, 255));
        break;
    case ItemShape::Robe:
        p.polygon({{w * 0.3, h * 0.2}, {w * 0.7, h * 0.2}, {w * 0.82, h * 0.82}, {w * 0.18, h * 0.82}},
                  Color4(90, 120, 180, 255));
        p.line(w * 0.5, h * 0.2, w * 0.5, h * 0.82, w * 0.04, gold);
        break;
    case ItemShape::Bracer:
        p.roundBox(w * 0.3, h * 0.2, w * 0.4, h * 0.6, 8, Color4(170, 110, 60, 255), Color4(110, 70, 35, 255));
        p.line(w * 0.3, h * 0.4, w * 0.7, h * 0.4, w * 0.04, dark);
        p.line(w * 0.3, h * 0.6, w * 0.7, h * 0.6, w * 0.04, dark);
        break;
    case ItemShape::Pill:
        p.circle(w * 0.5, h * 0.55, w * 0.24, Color4(200, 60, 50, 255));
        p.circle(w * 0.44, h * 0.48, w * 0.07, Color4(255, 200, 190, 255));
        break;
    case ItemShape::Stone:
        p.polygon({{w * 0.25, h * 0.6}, {w * 0.4, h * 0.28}, {w * 0.7, h * 0.3}, {w * 0.78, h * 0.62}, {w * 0.5, h * 0.78}},
                  Color4(150, 150, 160, 255));
        p.line(w * 0.4, h * 0.35, w * 0.55, h * 0.6, w * 0.03, Color4(240, 240, 255, 255));
        break;
    case ItemShape::Gem:
        p.polygon({{w * 0.2, h * 0.42}, {w * 0.35, h * 0.25}, {w * 0.65, h * 0.25}, {w * 0.8, h * 0.42}, {w * 0.5, h * 0.8}},
                  shade(colour, 0.5));
        p.line(w * 0.2, h * 0.42, w * 0.8, h * 0.42, w * 0.03, Color4(255, 255, 255, 200));
        break;
    case ItemShape::Scroll:
        // A rolled-out scroll between its two rods, lines of writing on it.
        p.box(w * 0.28, h * 0.22, w * 0.44, h * 0.56, Color4(235, 215, 170, 255));
        p.line(w * 0.22, h * 0.22, w * 0.78, h * 0.22, w * 0.07, Color4(120, 70, 35, 255));
        p.line(w * 0.22, h * 0.78, w * 0.78, h * 0.78, w * 0.07, Color4(120, 70, 35, 255));
        for (int i = 0; i < 3; ++i)
            p.line(w * 0.36, h * (0.36 + 0.12 * i), w * 0.64, h * (0.36 + 0.12 * i), w * 0.025, dark);
        break;
    case ItemShape::Book:
        // A bound book, its spine on the left and a title strip on its cover.
        p.roundBox(w * 0.26, h * 0.18, w * 0.5, h * 0.64, 4, shade(colour, 0.35), shade(colour, -0.1));
        p.box(w * 0.26, h * 0.18, w * 0.08, h * 0.64, dark);
        p.box(w * 0.44, h * 0.28, w * 0.2, h * 0.3, Color4(240, 230, 200, 255));
        break;
    }
}

// The full figures of the arena's opponents and the role's sheet, by job (1 red, 2 blue, 3 green)
// and sex: the portrait above a robe and boots.
std::vector<Frame> drawBigRoles(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    const Color4 robes[] = {Color4(170, 50, 40, 255), Color4(50, 90, 170, 255), Color4(50, 130, 80, 255)};
    for (int job = 1; job <= 3; ++job)
        for (int sex = 1; sex <= 2; ++sex) {
            Frame f = shelf.take(atlas, "big_role_" + std::to_string(job) + "_" + std::to_string(sex) + ".png", 240, 440);
            Painter p(atlas, f);
            const Color4 robe = robes[job - 1];
            p.ellipse(120, 425, 80, 12, Color4(0, 0, 0, 90));
            p.box(92, 330, 22, 90, Color4(50, 40, 35, 255));
            p.box(126, 330, 22, 90, Color4(50, 40, 35, 255));
            p.polygon({{70, 150}, {170, 150}, {sex == 2 ? 200.0 : 185.0, 350}, {sex == 2 ? 40.0 : 55.0, 350}}, robe);
            p.line(120, 150, 120, 350, 8, shade(robe, 0.5));
            p.line(70, 160, 40, 280, 22, robe);
            p.line(170, 160, 200, 280, 22, robe);
            p.line(200, 280, 222, 110, 7, Color4(215, 220, 230, 255));
            drawPortrait(atlas, Frame{"", f.x + 60, f.y + 20, 120, 150}, job, sex);
            frames.push_back(f);
        }
    return frames;
}

// The world map: land with a river and mountains ("worldmap.jpg", shown at twice its size) and a
// plate with the name of each of the six cities ("<city>.png").
const char* const kCityNames[] = {"青石镇", "落霞谷", "望月峰", "白鹭洲", "铁剑关", "云台山"};

std::vector<Frame> drawWorldMap(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    Frame land = shelf.take(atlas, "worldmap.jpg", 640, 480);
    {
        Painter p(atlas, land);
        p.gradient(Color4(120, 160, 90, 255), Color4(90, 130, 70, 255));
        p.line(-10, 300, 200, 260, 26, Color4(70, 120, 180, 255));
        p.line(200, 260, 420, 330, 26, Color4(70, 120, 180, 255));
        p.line(420, 330, 660, 280, 26, Color4(70, 120, 180, 255));
        for (int i = 0; i < 5; ++i) {
            const double x = 380 + i * 55, y = 120 - (i % 2) * 25;
            p.polygon({{x - 45, y + 50}, {x, y - 40}, {x + 45, y + 50}}, Color4(120, 105, 90, 255));
            p.polygon({{x - 14, y - 12}, {x, y - 40}, {x + 14, y - 12}}, Color4(240, 240, 245, 255));
        }
        for (int i = 0; i < 14; ++i)
            p.circle(40 + (i * 97) % 300, 60 + (i * 53) % 160, 16, Color4(50, 100, 50, 255));
    }
    frames.push_back(land);
    for (int i = 0; i < 6; ++i) {
        Frame f = shelf.take(atlas, std::to_string(13101 + 100 * i) + ".png", 150, 56);
        Painter p(atlas, f);
        p.roundBox(0, 0, f.w, f.h, 12, Color4(150, 100, 30, 255), Color4(150, 100, 30, 255));
        p.roundBox(3, 3, f.w - 6, f.h - 6, 10, Color4(250, 235, 200, 255), Color4(220, 195, 150, 255));
        p.text(kCityNames[i], f.w / 2.0, f.h / 2.0, 30, Color4(90, 40, 20, 255));
        frames.push_back(f);
    }
    return frames;
}

// The loudspeaker banner of the main interface: a glowing band in three frames, the banner and the
// horn.
std::vector<Frame> drawLoudSpeaker(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int i = 0; i < 3; ++i) {
        Frame f = shelf.take(atlas, "loudSpeaker_effect_" + std::to_string(i) + ".png", 640, 56);
        Painter p(atlas, f);
        p.roundBox(0, 0, f.w, f.h, 24, Color4(255, 190, 60, 70 + 30 * i), Color4(200, 90, 20, 70 + 30 * i));
        frames.push_back(f);
    }
    Frame banner = shelf.take(atlas, "banner_bg.png", 620, 44);
    {
        Painter p(atlas, banner);
        p.roundBox(0, 0, banner.w, banner.h, 20, Color4(40, 25, 15, 220), Color4(20, 12, 8, 220));
    }
    frames.push_back(banner);
    Frame horn = shelf.take(atlas, "loudSpeaker_icon.png", 48, 48);
    {
        Painter p(atlas, horn);
        p.polygon({{6, 18}, {18, 18}, {40, 4}, {40, 44}, {18, 30}, {6, 30}}, Color4(240, 190, 60, 255));
        p.ring(40, 24, 8, 2, Color4(255, 230, 150, 255));
    }
    frames.push_back(horn);
    return frames;
}

// The pet's figure on the map ("role/Pet/pet_<model>"): a small white fox standing (idle) and
// running, seen from the front (direction 3) and from behind (direction 1).
std::vector<Frame> drawPetSheet(Canvas& atlas) {
    std::vector<Frame> frames;
    int x = 0;
    for (const char* action : {"idle", "run"})
        for (int direction : {1, 3})
            for (int i = 0; i < 4; ++i) {
                Frame f{std::string(action) + "_" + std::to_string(direction) + "_" + std::to_string(i) + ".png",
                        x, 0, 96, 96};
                f.offsetY = 48;
                x += 96;
                Painter p(atlas, f);
                const bool running = std::string(action) == "run";
                const double hop = running ? (i % 2) * 6 : (i % 2) * 2, cx = 48, base = 90 - hop;
                const Color4 fur(245, 245, 240, 255), ear(240, 170, 150, 255), dark(50, 40, 40, 255);
                p.ellipse(cx, 92, 24, 5, Color4(0, 0, 0, 70));
                p.line(cx + 14, base - 20, cx + 32, base - 36 + (i % 2) * 4, 12, fur);
                p.ellipse(cx, base - 18, 20, 16, fur);
                for (int leg = -1; leg <= 1; leg += 2)
                    p.line(cx + leg * 10, base - 8, cx + leg * (running ? 13 - (i % 2) * 6 : 10), base, 6, fur);
                p.circle(cx - 2, base - 40, 15, fur);
                p.polygon({{cx - 16, base - 46}, {cx - 12, base - 64}, {cx - 4, base - 50}}, fur);
                p.polygon({{cx + 12, base - 46}, {cx + 8, base - 64}, {cx, base - 50}}, fur);
                p.polygon({{cx - 13, base - 49}, {cx - 11, base - 59}, {cx - 7, base - 51}}, ear);
                if (direction == 3) {
                    p.circle(cx - 8, base - 42, 2.2, dark);
                    p.circle(cx + 4, base - 42, 2.2, dark);
                    p.circle(cx - 2, base - 35, 2, dark);
                }
                frames.push_back(f);
            }
    return frames;
}

} // namespace

std::string worldMapPositions() {
    // The cities' places on the world map, from its centre (y upwards).
    const int places[][2] = {{-380, -120}, {-150, 150}, {200, 260}, {-20, -250}, {300, -60}, {480, 220}};
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (int i = 0; i < 6; ++i)
        xml += "  <key>" + std::to_string(13101 + 100 * i) + "</key>\n  <dict><key>pos</key><string>{" +
               std::to_string(places[i][0]) + "," + std::to_string(places[i][1]) + "}</string></dict>\n";
    return xml + "</dict>\n</plist>\n";
}

std::vector<AtlasPlan> tourAtlases() {
    std::vector<AtlasPlan> atlases;
    atlases.push_back({"chat", 1024, 1024, drawChatAtlas});
    atlases.push_back({"tourui", 512, 512, drawTabAtlas});
    atlases.push_back({"big_role", 1024, 1024, drawBigRoles});
    atlases.push_back({"worldmap", 1024, 1024, drawWorldMap});
    atlases.push_back({"loudSpeaker", 1024, 256, drawLoudSpeaker});
    // The strengthening's flash over the forged piece (frames "forge_s_0" to "forge_s_13"): a gold
    // ring that grows and fades, played three times its size on the slot 140 above the left half's
    // middle: at its largest it stays inside the half (280 high).
    AtlasPlan flash{"forge_s", 1024, 256, [](Canvas& canvas) {
                        std::vector<Frame> frames;
                        Shelf shelf;
                        for (int i = 0; i <= 13; ++i) {
                            const Frame f = shelf.take(canvas, "forge_s_" + std::to_string(i) + ".png", 120, 120);
                            Painter p(canvas, f);
                            const double t = i / 13.0;
                            const auto alpha = std::uint8_t(230 - 200 * t);
                            p.ring(60, 60, 14 + 30 * t, 8 - 5 * t, Color4(255, 220, 120, alpha));
                            p.circle(60, 60, 10 * (1 - t) + 2, Color4(255, 250, 220, alpha));
                            frames.push_back(f);
                        }
                        return frames;
                    }};
    flash.folder = "ui/forging";
    flash.extension = ".png";
    atlases.push_back(flash);
    // The count badge on a function button.
    atlases.push_back(picture("ui/task", "btnTRTipsBg", ".pvr.gz", 36, 36, [](Canvas& c) {
        Painter p(c, 0, 0, c.width, c.height);
        p.circle(18, 18, 17, Color4(120, 20, 15, 255));
        p.circle(18, 18, 15, Color4(220, 50, 40, 255));
    }));
    // The demo's pet (model 20901) and the figure the game falls back on for a pet it has no
    // picture of.
    for (int model : {20901, 20701}) {
        AtlasPlan pet{"pet_" + std::to_string(model), 2048, 96, drawPetSheet};
        pet.folder = "role/Pet";
        atlases.push_back(pet);
    }
    atlases.push_back(picture("ui/moneyicon", "moneyview_bg", ".png", 200, 46, drawMoneyPlate));
    for (int type = 1; type <= 4; ++type)
        atlases.push_back(picture("ui/moneyicon", "moneyicon_" + std::to_string(type), ".png", 40, 40,
                                  [type](Canvas& c) { drawMoneyIcon(c, type); }));
    atlases.push_back(picture("ui/pack", "box_bg", ".png", 92, 92, [](Canvas& c) { drawCell(c, false); }));
    atlases.push_back(picture("ui/pack", "box_bg_lock", ".png", 92, 92, [](Canvas& c) { drawCell(c, true); }));
    // The picture of an item the tables do not know.
    atlases.push_back(picture("ui/item", "500000", ".png", 80, 80, [](Canvas& c) {
        Painter p(c, 0, 0, c.width, c.height);
        p.roundBox(2, 2, c.width - 4, c.height - 4, 10, Color4(90, 90, 90, 255), Color4(50, 50, 50, 255));
        p.text("?", c.width / 2.0, c.height / 2.0, 48, Color4(230, 230, 230, 255));
    }));
    struct Item {
        int id;
        ItemShape shape;
        Color4 colour;
    };
    const Color4 white(150, 150, 150, 255), green(60, 150, 70, 255), blue(60, 100, 190, 255),
        purple(140, 70, 180, 255), orange(220, 120, 30, 255);
    for (const Item& item : {Item{90101, ItemShape::Sword, blue}, Item{90201, ItemShape::Helmet, green},
                             Item{90301, ItemShape::Robe, white}, Item{90401, ItemShape::Bracer, green},
                             Item{41001, ItemShape::Pill, white}, Item{46011, ItemShape::Stone, green},
                             Item{42001, ItemShape::Gem, Color4(200, 50, 40, 255)},
                             Item{42002, ItemShape::Gem, Color4(40, 140, 200, 255)},
                             // The bag's orange sword, the fine stone composed of five, the scroll
                             // of the bracers and the skill books the pet is fed.
                             Item{90105, ItemShape::Sword, orange}, Item{46012, ItemShape::Stone, blue},
                             Item{47001, ItemShape::Scroll, blue}, Item{46315, ItemShape::Book, green},
                             Item{46316, ItemShape::Book, blue}, Item{46317, ItemShape::Book, purple}})
        atlases.push_back(picture("ui/item", std::to_string(item.id), ".png", 80, 80,
                                  [item](Canvas& c) { drawItem(c, item.shape, item.colour); }));
    return atlases;
}

} // namespace demopack
