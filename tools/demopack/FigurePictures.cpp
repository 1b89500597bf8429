// The figures of the demo world, drawn by code: the players' bodies and weapons (map and fight
// frames in one sheet per job and sex), the quest NPC, the bandit monster, the shadow under every
// figure, the quest marks over NPCs and the path-finding hint.
//
// Frame names follow what the figure classes read: "<action>_<direction>_<n>.png". The sheets
// draw right-facing views; the engine mirrors them for the left-facing ones. Walking and standing,
// direction 3 is the front view (facing down) and 1 the back view (facing up). In a fight the own
// side stands at the bottom right facing up-left (back views: idle 1, and the mirrored frames of
// direction 0) and the other side at the top left facing down-right (front views: idle 3 and
// direction 1). A monster only ever fights on the other side: its frames face right.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace demopack {
namespace {

using engine::Color4;
constexpr double kPi = 3.14159265358979;

// Figure frames: 100 x 160 pixels, shown with their bottom edge on the figure's position.
constexpr int kFigureW = 128, kFigureH = 160;
// The figures are drawn on a 150-pixel frame and shown about 115 pixels tall.
constexpr double kFigureScale = 0.78;

struct Look {
    Color4 robe, trim, trousers, skin, hair;
    bool longHair;
    int weapon; // 1 sword, 2 spear, 3 staff
};

Look lookOf(int job, int sex) {
    const bool woman = sex == 2;
    switch (job) {
    case 2:
        return {Color4(200, 70, 90, 255),
                Color4(250, 210, 120, 255),
                Color4(90, 40, 60, 255),
                Color4(250, 215, 185, 255),
                Color4(40, 25, 30, 255),
                woman,
                2};
    case 3:
        return {Color4(70, 150, 110, 255),
                Color4(230, 230, 200, 255),
                Color4(40, 70, 60, 255),
                Color4(245, 210, 180, 255),
                Color4(30, 30, 35, 255),
                woman,
                3};
    default:
        return {Color4(60, 110, 190, 255),
                Color4(240, 240, 250, 255),
                Color4(40, 50, 80, 255),
                Color4(245, 205, 170, 255),
                Color4(25, 20, 20, 255),
                woman,
                1};
    }
}

enum class View { Front, Back };

// What a frame shows: the view, the legs' stride (-1..1), the body's lift, its lean (pixels at the
// head, + forwards), and where the weapon hand is and where the weapon points (radians, 0 = right,
// pi/2 = down).
struct Pose {
    View view = View::Front;
    double stride = 0, lift = 0, lean = 0;
    double handX = 64, handY = 100, weaponAngle = 1.9;
    bool lying = false, sitting = false, hurt = false;
};

constexpr double kCx = 64, kGround = 154;
// Hand positions of the poses are given for a figure centred at x = 50.
constexpr double kShift = kCx - 50;

void drawHead(Painter& p, const Look& look, const Pose& pose, double hx, double hy) {
    const Color4 hair = look.hair;
    if (pose.view == View::Back) {
        p.box(hx - 5, hy + 8, 10, 10, shade(look.skin, -0.15));
        p.circle(hx, hy - 1, 14.5, hair);
        p.circle(hx - 1, hy - 17, 6.5, shade(hair, 0.12));
        p.line(hx - 12, hy + 2, hx + 12, hy + 2, 2, shade(hair, 0.18));
    } else {
        if (look.longHair)
            p.roundBox(hx - 17, hy - 6, 16, 38, 7, hair, hair);
        p.circle(hx, hy, 14, look.skin);
        // Hair over the brow and a knot on top.
        p.ellipse(hx - 1, hy - 8, 15, 8, hair);
        p.circle(hx - 2, hy - 18, 6, hair);
        const double look_ = pose.view == View::Front ? 4 : 0;
        const Color4 eye(30, 25, 25, 255);
        if (pose.hurt) {
            p.line(hx - 6 + look_, hy - 1, hx - 2 + look_, hy + 2, 1.6, eye);
            p.line(hx + 3 + look_, hy - 1, hx + 7 + look_, hy + 2, 1.6, eye);
        } else {
            p.ellipse(hx - 5 + look_, hy + 1, 1.8, 2.4, eye);
            p.ellipse(hx + 5 + look_, hy + 1, 1.8, 2.4, eye);
        }
        p.line(hx - 2 + look_, hy + 8, hx + 3 + look_, hy + 8, 1.4, Color4(170, 80, 70, 255));
        p.circle(hx - 9 + look_, hy + 5, 2.5, Color4(240, 150, 140, 120));
        p.circle(hx + 9 + look_, hy + 5, 2.5, Color4(240, 150, 140, 120));
    }
}

// The arm that holds the weapon, from the shoulder to the hand.
void drawArm(Painter& p, const Look& look, double sx, double sy, double hx, double hy) {
    p.line(sx, sy, hx, hy, 9, shade(look.robe, -0.15));
    p.line(sx + (hx - sx) * 0.8, sy + (hy - sy) * 0.8, hx, hy, 9, look.trim);
    p.circle(hx, hy, 4.5, look.skin);
}

void drawBody(Painter& p, const Look& look, const Pose& pose) {
    const Color4 robeDark = shade(look.robe, -0.3);
    if (pose.lying) {
        // Fallen on the ground, head to the left.
        p.ellipse(kCx + 4, kGround - 10, 34, 11, look.robe);
        p.ellipse(kCx + 4, kGround - 6, 30, 6, robeDark);
        p.line(kCx + 30, kGround - 8, kCx + 46, kGround - 4, 8, look.trousers);
        p.line(kCx - 10, kGround - 14, kCx + 2, kGround - 22, 7, look.trim);
        p.circle(kCx - 34, kGround - 12, 13, look.skin);
        p.ellipse(kCx - 40, kGround - 14, 9, 12, look.hair);
        return;
    }
    const double bob = pose.lift;
    const double lean = pose.lean;
    const double hipY = 104 - bob, shoulderY = 60 - bob;
    const double topShift = lean, hipShift = lean * 0.3;
    if (pose.sitting) {
        p.ellipse(kCx, kGround - 10, 34, 12, look.trousers);
        p.polygon({{kCx - 16, shoulderY + 40},
                   {kCx + 16, shoulderY + 40},
                   {kCx + 26, kGround - 12},
                   {kCx - 26, kGround - 12}},
                  look.robe);
        p.polygon({{kCx - 16, shoulderY + 40},
                   {kCx + 16, shoulderY + 40},
                   {kCx + 20, kGround - 40},
                   {kCx - 20, kGround - 40}},
                  look.robe);
        p.box(kCx - 19, kGround - 44, 38, 7, look.trim);
        p.circle(kCx, kGround - 28, 6, look.skin);
        drawHead(p, look, pose, kCx, shoulderY + 22);
        return;
    }
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        const double swing = pose.stride * side * 12;
        const double footX = kCx + side * 7 + swing, footY = kGround - std::max(0.0, -swing) * 0.3;
        p.line(kCx + side * 6 + hipShift, hipY + 8, footX, footY - 6, 10, look.trousers);
        p.ellipse(footX + 3, footY - 3, 8, 4, Color4(35, 30, 30, 255));
    }
    // The far arm, behind the robe.
    const bool front = pose.view != View::Back;
    const double farX = kCx - 13 + topShift, nearX = kCx + 13 + topShift;
    p.line(farX, shoulderY + 6, farX - 5 - pose.stride * 6, shoulderY + 40, 9, shade(look.robe, -0.25));
    p.circle(farX - 5 - pose.stride * 6, shoulderY + 42, 4.5, look.skin);
    // Robe: shoulders to hem, with a trim down the front and a sash.
    p.polygon({{kCx - 17 + topShift, shoulderY},
               {kCx + 17 + topShift, shoulderY},
               {kCx + 24 + hipShift, hipY + 14},
               {kCx - 24 + hipShift, hipY + 14}},
              look.robe);
    p.polygon({{kCx - 24 + hipShift, hipY + 6},
               {kCx + 24 + hipShift, hipY + 6},
               {kCx + 25 + hipShift, hipY + 16},
               {kCx - 25 + hipShift, hipY + 16}},
              robeDark);
    if (front) {
        p.line(kCx - 4 + topShift, shoulderY + 2, kCx + 6 + hipShift, hipY + 12, 4, look.trim);
        p.line(kCx + 6 + topShift, shoulderY + 1, kCx - 2 + topShift, shoulderY + 14, 3, look.trim);
    } else {
        p.line(kCx + topShift, shoulderY + 4, kCx + hipShift, hipY + 12, 2, robeDark);
    }
    p.polygon({{kCx - 20 + hipShift * 0.7 + topShift * 0.3, hipY - 22},
               {kCx + 20 + hipShift * 0.7 + topShift * 0.3, hipY - 22},
               {kCx + 21 + hipShift, hipY - 14},
               {kCx - 21 + hipShift, hipY - 14}},
              look.trim);
    p.line(kCx + 10 + hipShift, hipY - 16, kCx + 14 + hipShift, hipY + 2, 3, shade(look.trim, -0.2));
    drawHead(p, look, pose, kCx + topShift * 1.1 + (pose.view == View::Front ? 2 : 0), shoulderY - 18);
    // The near arm holds the weapon (drawn in its own sheet).
    drawArm(p, look, nearX, shoulderY + 6, pose.handX + kShift + topShift * 0.5, pose.handY - bob);
}

void drawWeapon(Painter& p, int kind, const Pose& pose) {
    if (pose.lying) {
        // Dropped beside its owner.
        p.line(kCx + 8, kGround - 2, kCx + 48, kGround - 6, 3, Color4(200, 205, 215, 255));
        return;
    }
    if (pose.sitting)
        return;
    const double hx = pose.handX + kShift + pose.lean * 0.5, hy = pose.handY - pose.lift;
    const double ca = std::cos(pose.weaponAngle), sa = std::sin(pose.weaponAngle);
    const Color4 steel(215, 222, 235, 255), edge(250, 252, 255, 255), gold(230, 180, 60, 255);
    const Color4 wood(120, 75, 40, 255), red(210, 40, 40, 255);
    if (kind == 1) {
        // A straight sword: grip behind the hand, guard, long blade.
        p.line(hx - ca * 10, hy - sa * 10, hx, hy, 4, Color4(90, 50, 30, 255));
        p.line(hx - sa * 8, hy + ca * 8, hx + sa * 8, hy - ca * 8, 4, gold);
        p.line(hx + ca * 4, hy + sa * 4, hx + ca * 48, hy + sa * 48, 5, steel);
        p.line(hx + ca * 6, hy + sa * 6, hx + ca * 46, hy + sa * 46, 1.4, edge);
        p.circle(hx - ca * 12, hy - sa * 12, 3, red);
    } else if (kind == 2) {
        // A spear: a long shaft with a tassel under the blade.
        p.line(hx - ca * 44, hy - sa * 44, hx + ca * 38, hy + sa * 38, 4, wood);
        p.polygon({{hx + ca * 38 - sa * 5, hy + sa * 38 + ca * 5},
                   {hx + ca * 54, hy + sa * 54},
                   {hx + ca * 38 + sa * 5, hy + sa * 38 - ca * 5}},
                  steel);
        p.circle(hx + ca * 36, hy + sa * 36 + 4, 5, red);
        p.line(hx + ca * 36, hy + sa * 36, hx + ca * 32, hy + sa * 32 + 12, 3, red);
    } else {
        // A staff with a ring at its head.
        p.line(hx - ca * 30, hy - sa * 30, hx + ca * 56, hy + sa * 56, 4, wood);
        p.ring(hx + ca * 62, hy + sa * 62, 7, 2.5, gold);
    }
}

// The poses of each action of a player figure, by direction.
std::vector<Pose> posesOf(const std::string& action, int direction) {
    std::vector<Pose> poses;
    const bool walking = action == "idle" || action == "run";
    const View view =
        walking ? (direction == 3 ? View::Front : View::Back) : (direction == 1 ? View::Front : View::Back);
    auto base = [&]() {
        Pose p;
        p.view = view;
        return p;
    };
    if (action == "idle") {
        for (int i = 0; i < 2; ++i) {
            Pose p = base();
            p.lift = i;
            p.handX = 66;
            p.handY = 98;
            p.weaponAngle = -1.1;
            poses.push_back(p);
        }
    } else if (action == "run") {
        for (int i = 0; i < 4; ++i) {
            Pose p = base();
            p.stride = std::sin(i * kPi / 2);
            p.lift = i % 2 == 0 ? 0 : 3;
            p.lean = 3;
            p.handX = 64 - p.stride * 8;
            p.handY = 96;
            p.weaponAngle = 2.6;
            poses.push_back(p);
        }
    } else if (action == "action0") {
        const double reach[3][4] = {{-2, 48, 56, -2.2}, {10, 66, 70, -0.5}, {8, 66, 100, 0.5}};
        for (const auto& r : reach) {
            Pose p = base();
            p.lean = r[0];
            p.handX = r[1];
            p.handY = r[2];
            p.weaponAngle = r[3];
            p.stride = 0.6;
            poses.push_back(p);
        }
    } else if (action == "beAttack") {
        for (int i = 0; i < 2; ++i) {
            Pose p = base();
            p.lean = -6 - 4 * i;
            p.hurt = true;
            p.handX = 58;
            p.handY = 92;
            p.weaponAngle = -1.8;
            poses.push_back(p);
        }
    } else if (action == "death") {
        Pose p = base();
        p.lying = true;
        poses.push_back(p);
    } else if (action == "meditation") {
        Pose p = base();
        p.view = View::Front;
        p.sitting = true;
        poses.push_back(p);
    }
    return poses;
}

struct Sheet {
    const char* action;
    int direction;
};

// Lays the frames of the actions out in rows and draws each with `draw`.
std::vector<Frame> drawFigureSheet(Canvas& atlas, const std::vector<Sheet>& sheets,
                                   const std::function<void(Painter&, const Pose&)>& draw) {
    std::vector<Frame> frames;
    int x = 0, y = 0;
    for (const Sheet& sheet : sheets) {
        const std::vector<Pose> poses = posesOf(sheet.action, sheet.direction);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            if (x + kFigureW > atlas.width) {
                x = 0;
                y += kFigureH;
            }
            Frame frame{std::string(sheet.action) + "_" + std::to_string(sheet.direction) + "_" + std::to_string(i) +
                            ".png",
                        x, y, kFigureW, kFigureH};
            frame.offsetY = kFigureH / 2;
            Painter painter(atlas, frame);
            painter.scaleAbout(kFigureScale, kCx, kFigureH - 2);
            draw(painter, poses[i]);
            frames.push_back(frame);
            x += kFigureW;
        }
    }
    return frames;
}

const std::vector<Sheet>& mapSheets() {
    static const std::vector<Sheet> sheets{{"idle", 1}, {"idle", 3}, {"run", 1}, {"run", 3}};
    return sheets;
}

const std::vector<Sheet>& bodySheets() {
    static const std::vector<Sheet> sheets{{"idle", 1},       {"idle", 3},     {"run", 1},      {"run", 3},
                                           {"meditation", 0}, {"beAttack", 0}, {"beAttack", 1}, {"death", 0},
                                           {"death", 1},      {"action0", 0},  {"action0", 1}};
    return sheets;
}

// A weapon is hidden while its owner sits: its fight sheet has every action but the meditation.
const std::vector<Sheet>& weaponSheets() {
    static const std::vector<Sheet> sheets = [] {
        std::vector<Sheet> all;
        for (const Sheet& sheet : bodySheets())
            if (std::string(sheet.action) != "meditation")
                all.push_back(sheet);
        return all;
    }();
    return sheets;
}

AtlasPlan bodyAtlas(int job, int sex) {
    const Look look = lookOf(job, sex);
    AtlasPlan plan{"role" + std::to_string(job) + "_" + std::to_string(sex) + "_0", 1024, 640, [look](Canvas& atlas) {
                       return drawFigureSheet(atlas, bodySheets(),
                                              [&](Painter& p, const Pose& pose) { drawBody(p, look, pose); });
                   }};
    plan.folder = "role";
    return plan;
}

AtlasPlan weaponAtlas(int job, int sex, bool fight) {
    const int kind = lookOf(job, sex).weapon;
    const std::string name = fight ? "weapon" + std::to_string(job) + "_" + std::to_string(sex) + "_1"
                                   : "mapweapen_" + std::to_string(job) + "_" + std::to_string(sex);
    AtlasPlan plan{name, 1024, fight ? 640 : 320, [kind, fight](Canvas& atlas) {
                       return drawFigureSheet(atlas, fight ? weaponSheets() : mapSheets(),
                                              [&](Painter& p, const Pose& pose) { drawWeapon(p, kind, pose); });
                   }};
    plan.folder = fight ? "weapon" : "role/mapweapen";
    return plan;
}

// The quest NPC: an old master in a grey robe with a white beard, stroking it.
std::vector<Frame> drawMaster(Canvas& atlas, int model) {
    std::vector<Frame> frames;
    const Look look{Color4(120, 125, 140, 255),
                    Color4(200, 60, 50, 255),
                    Color4(60, 60, 70, 255),
                    Color4(240, 205, 175, 255),
                    Color4(225, 225, 230, 255),
                    false,
                    0};
    for (int i = 0; i < 4; ++i) {
        Frame frame{std::to_string(model) + "_" + std::to_string(i) + ".png", i * kFigureW, 0, kFigureW, kFigureH};
        frame.offsetY = kFigureH / 2;
        Painter p(atlas, frame);
        p.scaleAbout(kFigureScale, kCx, kFigureH - 2);
        Pose pose;
        pose.lift = i % 2;
        pose.handX = 56;
        pose.handY = 72 + (i == 2 ? 4 : 0);
        drawBody(p, look, pose);
        // Beard and brows.
        const double hx = kCx + 2 + 4, hy = 42 - pose.lift;
        p.polygon({{hx - 8, hy + 6}, {hx + 8, hy + 6}, {hx + 2, hy + 30 + (i == 2 ? 2 : 0)}},
                  Color4(240, 240, 245, 255));
        p.line(hx - 9, hy - 5, hx - 3, hy - 6, 2.5, Color4(240, 240, 245, 255));
        p.line(hx + 3, hy - 6, hx + 9, hy - 5, 2.5, Color4(240, 240, 245, 255));
        frames.push_back(frame);
    }
    return frames;
}

// The bandit: a burly figure in brown with a red headband and a broad blade, facing right.
std::vector<Frame> drawBandit(Canvas& atlas) {
    std::vector<Frame> frames;
    const Look look{Color4(140, 90, 50, 255),
                    Color4(70, 50, 30, 255),
                    Color4(60, 45, 35, 255),
                    Color4(215, 165, 120, 255),
                    Color4(30, 20, 15, 255),
                    false,
                    0};
    struct Step {
        const char* name;
        int count;
    };
    int x = 0;
    for (const Step& step : {Step{"idle_0_", 3}, Step{"beAttack_0_", 2}, Step{"action0_0_", 3}}) {
        for (int i = 0; i < step.count; ++i) {
            Frame frame{step.name + std::to_string(i) + ".png", x, 0, kFigureW, kFigureH};
            frame.offsetY = kFigureH / 2;
            x += kFigureW;
            Painter p(atlas, frame);
            p.scaleAbout(kFigureScale * 1.05, kCx, kFigureH - 2);
            Pose pose;
            pose.lift = i % 2;
            pose.handX = 68;
            pose.handY = 92;
            pose.weaponAngle = -1.3 + 0.1 * i;
            if (step.name[0] == 'b') {
                pose.lean = -6 - 3 * i;
                pose.hurt = true;
            } else if (step.name[0] == 'a') {
                pose.lean = 4 * i;
                pose.handX = 60 + 12 * i;
                pose.handY = 60 + 20 * i;
                pose.weaponAngle = -2.0 + 1.3 * i;
            }
            drawBody(p, look, pose);
            const double hx = kCx + 6 + pose.lean * 1.1, hy = 42 - pose.lift;
            // Headband, stubble and the broad blade.
            p.box(hx - 14, hy - 10, 28, 5, Color4(200, 30, 30, 255));
            p.line(hx - 14, hy - 8, hx - 24, hy - 2, 3, Color4(200, 30, 30, 255));
            p.ellipse(hx + 2, hy + 9, 8, 4, Color4(60, 40, 30, 160));
            const double bx = pose.handX + kShift + pose.lean * 0.5, by = pose.handY - pose.lift;
            const double ca = std::cos(pose.weaponAngle), sa = std::sin(pose.weaponAngle);
            p.line(bx - ca * 8, by - sa * 8, bx, by, 5, Color4(70, 40, 20, 255));
            p.polygon({{bx + ca * 4 - sa * 4, by + sa * 4 + ca * 4},
                       {bx + ca * 44 - sa * 9, by + sa * 44 + ca * 9},
                       {bx + ca * 50, by + sa * 50},
                       {bx + ca * 4 + sa * 3, by + sa * 4 - ca * 3}},
                      Color4(190, 195, 205, 255));
            frames.push_back(frame);
        }
    }
    return frames;
}

// The mark over an NPC with a quest, two frames that pulse: "!" to accept, "?" while it runs, a
// gold "?" to hand in, a grey "!" while the level is too low.
std::vector<Frame> drawQuestMarks(Canvas& atlas) {
    std::vector<Frame> frames;
    for (int status = 0; status <= 4; ++status) {
        const bool question = status == 1 || status == 2;
        const Color4 colour = status == 4   ? Color4(170, 170, 170, 255)
                              : status == 1 ? Color4(200, 200, 210, 255)
                                            : Color4(255, 215, 40, 255);
        for (int i = 0; i < 2; ++i) {
            Frame frame{std::to_string(310 + 10 * status) + "_" + std::to_string(i) + ".png", (status * 2 + i) * 40, 0,
                        40, 56};
            Painter p(atlas, frame);
            const double up = i * 3;
            const Color4 outline(90, 50, 10, 255);
            if (question) {
                for (const auto& [c, w] : {std::pair<Color4, double>{outline, 11}, {colour, 7}}) {
                    for (int a = 0; a <= 24; ++a) {
                        const double t = -kPi + a * (1.5 * kPi) / 24, t2 = t + 1.5 * kPi / 24;
                        p.line(20 + 9 * std::cos(t), 18 - up + 9 * std::sin(t), 20 + 9 * std::cos(t2),
                               18 - up + 9 * std::sin(t2), w, c);
                    }
                    p.line(20, 27 - up, 20, 34 - up, w, c);
                }
            } else {
                p.line(20, 8 - up, 20, 33 - up, 12, outline);
                p.line(20, 8 - up, 20, 33 - up, 8, colour);
            }
            p.circle(20, 45 - up, 6.5, outline);
            p.circle(20, 45 - up, 4.5, colour);
            frames.push_back(frame);
        }
    }
    return frames;
}

// "Finding the way": footprints appearing one after another on a plate.
std::vector<Frame> drawWayfinding(Canvas& atlas) {
    std::vector<Frame> frames;
    for (int i = 0; i < 4; ++i) {
        Frame frame{"autoWayfinding_" + std::to_string(i) + ".png", 0, i * 60, 240, 56};
        Painter p(atlas, frame);
        p.roundBox(0, 0, 240, 56, 26, Color4(20, 30, 40, 200), Color4(10, 15, 25, 200));
        p.ring(28, 28, 16, 3, Color4(240, 210, 120, 255));
        p.line(28, 28, 28 + 10 * std::cos(i * kPi / 2), 28 + 10 * std::sin(i * kPi / 2), 3, Color4(240, 210, 120, 255));
        for (int s = 0; s <= i; ++s)
            for (int foot = 0; foot < 2; ++foot)
                p.ellipse(70 + s * 40 + foot * 14, 22 + foot * 12, 6, 4, Color4(250, 240, 200, 230));
        frames.push_back(frame);
    }
    return frames;
}

} // namespace

void drawPortrait(Canvas& atlas, const Frame& frame, int job, int sex) {
    const Look look = lookOf(job, sex);
    Painter pr(atlas, frame);
    const int w = frame.w, h = frame.h;
    const bool big = h > w;
    const double s = w / 96.0, cx = w / 2.0, cy = big ? h * 0.38 : h * 0.45;
    if (!big)
        pr.circle(cx, cx, 46, Color4(230, 210, 170, 255));
    pr.polygon({{cx - 30 * s, h - 1.0}, {cx - 22 * s, cy + 22 * s}, {cx + 22 * s, cy + 22 * s}, {cx + 30 * s, h - 1.0}},
               look.robe);
    pr.line(cx - 8 * s, cy + 22 * s, cx + 6 * s, h - 1.0, 5 * s, look.trim);
    if (look.longHair)
        pr.roundBox(cx - 19 * s, cy - 14 * s, 38 * s, 50 * s, 14 * s, look.hair, look.hair);
    pr.circle(cx, cy, 18 * s, look.skin);
    pr.ellipse(cx, cy - 10 * s, 19 * s, 10 * s, look.hair);
    pr.circle(cx, cy - 24 * s, 7 * s, look.hair);
    pr.ellipse(cx - 6 * s, cy + 2 * s, 2 * s, 2.8 * s, Color4(30, 25, 25, 255));
    pr.ellipse(cx + 6 * s, cy + 2 * s, 2 * s, 2.8 * s, Color4(30, 25, 25, 255));
    pr.line(cx - 3 * s, cy + 10 * s, cx + 3 * s, cy + 10 * s, 1.6 * s, Color4(180, 80, 70, 255));
}

std::vector<AtlasPlan> figureAtlases() {
    std::vector<AtlasPlan> atlases;
    // The player (job 1, sex 1) and the other player walking in the city (job 2, sex 2).
    for (const auto& [job, sex] : {std::pair<int, int>{1, 1}, {2, 2}}) {
        atlases.push_back(bodyAtlas(job, sex));
        atlases.push_back(weaponAtlas(job, sex, false));
        atlases.push_back(weaponAtlas(job, sex, true));
    }
    AtlasPlan master{"50001", 512, 160, [](Canvas& atlas) { return drawMaster(atlas, 50001); }};
    master.folder = "npc";
    atlases.push_back(master);
    AtlasPlan bandit{"53001", 1024, 160, drawBandit};
    bandit.folder = "enemy";
    atlases.push_back(bandit);
    AtlasPlan marks{"taskPoint", 512, 64, drawQuestMarks};
    marks.folder = "ui/task";
    atlases.push_back(marks);
    AtlasPlan wayfinding{"autoWayfinding", 256, 256, drawWayfinding};
    wayfinding.folder = "ui/task";
    atlases.push_back(wayfinding);
    // The soft shadow under every figure.
    atlases.push_back(picture("FightScene", "yinying", ".png", 80, 28, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 80, 28);
        for (int i = 0; i < 6; ++i)
            p.ellipse(40, 14, 38 - i * 4, 12 - i * 1.5, Color4(0, 0, 0, 40));
    }));
    return atlases;
}

} // namespace demopack
