#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/NewcomerPictures.h"

#include "tools/demopack/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace demopack {
namespace {

// The loading screen's pictures, placed in one 1024 x 1024 atlas.
std::vector<Frame> drawLoadingAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    // The frame over the whole screen (shown at twice its size): a dark border and the holder of
    // the progress bar; the rest is clear.
    const Frame background{"loading_bg.png", 0, 0, 640, 480};
    for (int y = 0; y < background.h; ++y)
        for (int x = 0; x < background.w; ++x) {
            const int edge = std::min({x, y, background.w - 1 - x, background.h - 1 - y});
            engine::Color4 c(0, 0, 0, 0);
            if (edge < 10)
                c = engine::Color4(mix(60, 110, edge / 10.0), mix(40, 80, edge / 10.0), 20, 255);
            else if (edge < 12)
                c = engine::Color4(220, 180, 90, 255);
            if (y >= 372 && y < 388 && x >= 180 && x < 460)
                c = engine::Color4(30, 20, 15, 230);
            atlas.set(background.x + x, background.y + y, c);
        }
    frames.push_back(background);
    // The picture: night sky over hills and a moon.
    const Frame poster{"ad_big2.jpg", 0, 480, 1024, 500};
    for (int y = 0; y < poster.h; ++y)
        for (int x = 0; x < poster.w; ++x) {
            const double t = double(y) / poster.h;
            engine::Color4 c(mix(18, 80, t), mix(22, 44, t), mix(60, 96, t), 255);
            const double dx = x - 760.0, dy = y - 120.0;
            if (dx * dx + dy * dy < 60.0 * 60.0)
                c = engine::Color4(250, 240, 205, 255);
            else if ((x * 7919 + y * 104729) % 613 == 0)
                c = engine::Color4(230, 230, 255, 255);
            const double hill = 330 + 40 * std::sin(x / 70.0) + 20 * std::sin(x / 21.0 + 1);
            if (y > hill)
                c = engine::Color4(mix(24, 10, t), mix(50, 24, t), mix(44, 30, t), 255);
            atlas.set(poster.x + x, poster.y + y, c);
        }
    frames.push_back(poster);
    // The bar's fill: gold, brighter along its middle.
    const Frame bar{"loadingBar.png", 0, 990, 532, 22};
    for (int y = 0; y < bar.h; ++y)
        for (int x = 0; x < bar.w; ++x) {
            const double t = 1.0 - std::abs(y - bar.h / 2.0) / (bar.h / 2.0);
            atlas.set(bar.x + x, bar.y + y, engine::Color4(mix(180, 255, t), mix(120, 220, t), mix(20, 90, t), 255));
        }
    frames.push_back(bar);
    // Six frames of a twinkling star.
    for (int i = 0; i <= 5; ++i) {
        const Frame star{"loading_star_" + std::to_string(i) + ".png", 660 + i * 40, 0, 32, 32};
        const double size = 6 + 2 * i;
        for (int y = 0; y < star.h; ++y)
            for (int x = 0; x < star.w; ++x) {
                const double d = std::abs(x - 16.0) + std::abs(y - 16.0);
                if (d < size)
                    atlas.set(star.x + x, star.y + y,
                              engine::Color4(255, 250, mix(120, 255, d / size), std::uint8_t(255 - 150 * d / size)));
            }
        frames.push_back(star);
    }
    // A small sword lying on the bar's holder: drawn in the top rows of its picture, whose centre
    // is the bar's, so that it rests above the bar instead of crossing it.
    const Frame sword{"sword.png", 660, 40, 48, 48};
    const engine::Color4 blade(225, 230, 240, 255), edge(130, 140, 155, 255), gold(220, 170, 60, 255),
        grip(110, 60, 30, 255);
    for (int x = 14; x < 46; ++x) {
        const int half = x < 40 ? 2 : std::max(0, (46 - x) / 3);
        for (int dy = -half; dy <= half; ++dy)
            atlas.set(sword.x + x, sword.y + 6 + dy, std::abs(dy) == half ? edge : blade);
    }
    for (int y = 1; y <= 11; ++y)
        for (int x = 11; x <= 13; ++x)
            atlas.set(sword.x + x, sword.y + y, gold);
    for (int x = 4; x <= 10; ++x)
        for (int y = 5; y <= 7; ++y)
            atlas.set(sword.x + x, sword.y + y, grip);
    for (int y = 4; y <= 8; ++y)
        for (int x = 1; x <= 3; ++x)
            atlas.set(sword.x + x, sword.y + y, gold);
    frames.push_back(sword);
    return frames;
}

// The login screen: its background (a valley under a dawn sky, drawn at the design size) in one
// atlas, the start and server buttons, the name plate and the server frame in another. The sky is
// still night blue at the top, where the white version labels stand, and glows towards the hills.
std::vector<Frame> drawLoginBackground(Canvas& atlas) {
    const Frame background{"create_bg.jpg", 0, 0, 1280, 960};
    for (int y = 0; y < background.h; ++y)
        for (int x = 0; x < background.w; ++x) {
            const double t = double(y) / background.h, dawn = std::min(1.0, t / 0.45);
            engine::Color4 c(mix(30, 240, dawn), mix(30, 150, dawn), mix(70, 100, dawn), 255);
            const double far = 430 + 60 * std::sin(x / 130.0) + 25 * std::sin(x / 37.0 + 2);
            const double near = 620 + 80 * std::sin(x / 210.0 + 1) + 20 * std::sin(x / 53.0);
            if (y > far)
                c = engine::Color4(mix(90, 60, t), mix(80, 60, t), mix(120, 90, t), 255);
            if (y > near)
                c = engine::Color4(mix(40, 20, t), mix(70, 40, t), mix(50, 30, t), 255);
            const double dx = x - 980.0, dy = y - 260.0;
            if (dx * dx + dy * dy < 70.0 * 70.0)
                c = engine::Color4(255, 235, 190, 255);
            atlas.set(background.x + x, background.y + y, c);
        }
    return {background};
}

std::vector<Frame> drawLoginAtlas(Canvas& atlas) {
    const engine::Color4 red(190, 50, 40, 255), darkRed(110, 20, 20, 255);
    const engine::Color4 blue(60, 80, 140, 255), darkBlue(25, 30, 70, 255);
    const std::vector<std::pair<Frame, std::pair<engine::Color4, engine::Color4>>> plates = {
        {{"nlogin_startgame_n.png", 0, 0, 320, 96}, {red, darkRed}},
        {{"nlogin_startgame_s.png", 0, 100, 320, 96}, {darkRed, red}},
        {{"nlogin_servers_n.png", 330, 0, 130, 64}, {blue, darkBlue}},
        {{"nlogin_servers_s.png", 330, 70, 130, 64}, {darkBlue, blue}},
        {{"nlogin_name.png", 0, 200, 520, 170}, {engine::Color4(70, 40, 30, 255), engine::Color4(30, 15, 10, 255)}},
        {{"nlogin_frame.png", 0, 380, 600, 84}, {engine::Color4(30, 30, 40, 255), engine::Color4(10, 10, 20, 255)}},
    };
    std::vector<Frame> frames;
    for (const auto& [frame, colours] : plates) {
        drawPlate(atlas, frame, colours.first, colours.second);
        frames.push_back(frame);
    }
    // An arrow on the server button.
    const Frame& plate = plates[4].first;
    for (const Frame* button : {&plates[2].first, &plates[3].first})
        for (int i = 0; i < 18; ++i)
            for (int j = -i; j <= i; ++j)
                atlas.set(button->x + 50 + i, button->y + button->h / 2 + j / 2, engine::Color4(245, 220, 140, 255));
    // The game's title on the plate, and the start button's caption.
    const engine::Color4 gold(250, 215, 120, 255), ink(40, 20, 10, 255), ivory(255, 245, 225, 255);
    Painter(atlas, plate).text("仗剑江湖", plate.w / 2.0, plate.h / 2.0 - 4, 84, gold, true, 4, ink);
    for (const Frame* button : {&plates[0].first, &plates[1].first})
        Painter(atlas, *button).text("开始游戏", button->w / 2.0, button->h / 2.0, 44, ivory, true, 3, darkRed);
    return frames;
}

// The login screen's weather: a band of cloud over the top, and two drifting wisps of mist (six
// frames each, "login_effect_right_0.png" ... for the looping animations). The screen puts the
// band's middle 10 points below its top edge, at 1.428 times its size: the clouds hang in the
// band's lower half, so none of them reaches past the top edge, and they drift in from the left,
// clear of the version labels at the top right.
std::vector<Frame> drawLoginEffectAtlas(Canvas& atlas) {
    std::vector<Frame> frames;
    const Frame cloud{"login_effect_cloud_01.png", 0, 0, 900, 150};
    Painter sky(atlas, cloud);
    for (int i = 0; i < 10; ++i) {
        const double x = 40 + i * 62.0, y = 112 + 6 * std::sin(i * 1.7);
        sky.ellipse(x, y, 62 + 10 * std::sin(i * 2.3), 30 + 4 * std::cos(i), engine::Color4(255, 250, 245, 70));
    }
    frames.push_back(cloud);
    Shelf shelf{0, 160, 0};
    for (const char* side : {"right", "left"})
        for (int i = 0; i < 6; ++i) {
            const Frame wisp = shelf.take(atlas, std::string("login_effect_") + side + "_" + std::to_string(i) + ".png",
                                          220, 110);
            Painter p(atlas, wisp);
            // Inside the frame whatever the drift: the frame's edge would cut it.
            const double drift = (side[0] == 'r' ? -1 : 1) * i * 4.0;
            for (int k = 0; k < 4; ++k)
                p.ellipse(64 + k * 30 + drift, 55 + 12 * std::sin(k + i * 0.5), 40 - k * 5, 22,
                          engine::Color4(255, 255, 255, std::uint8_t(40 + 6 * std::abs(3 - i))));
            frames.push_back(wisp);
        }
    return frames;
}

// The server list's pictures and the shared window pictures. A server's button is dark enough for
// the dark red of a busy or full server's name and status, and 276 wide: its name and status stand
// inside it, the two columns 320 apart keep a gap, and the recent server's button starts clear of
// its caption on the left. The group tabs stand 146 apart, each inside its place of the strip.
std::vector<Frame> drawServerSelectAtlas(Canvas& atlas) {
    const engine::Color4 panel(40, 32, 30, 255), panelLow(20, 15, 14, 255);
    const engine::Color4 line(70, 60, 50, 255), lineLow(40, 34, 30, 255);
    const engine::Color4 server(30, 26, 22, 255), serverLow(16, 13, 11, 255);
    const engine::Color4 lit(170, 120, 50, 255), litLow(110, 70, 30, 255);
    return drawPlates(atlas, {{"server_select_bg.png", 1000, 620, panel, panelLow},
                              {"server_select_lineR.png", 276, 60, server, serverLow},
                              {"server_select_lineR_s.png", 276, 60, lit, litLow},
                              {"server_select_big_n.png", 140, 64, line, lineLow},
                              {"server_select_big_s.png", 140, 64, lit, litLow},
                              {"server_select_lineL.png", 230, 56, line, lineLow},
                              {"server_select_lineL_s.png", 230, 56, lit, litLow}});
}

// The waiting mark turns: a ring of dots that fade along it, drawn over the plate's place.
void drawWaitingMark(Canvas& atlas, const Frame& f) {
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            atlas.set(f.x + x, f.y + y, engine::Color4(0, 0, 0, 0));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6, cx = f.w / 2.0 + 24 * std::cos(a), cy = f.h / 2.0 + 24 * std::sin(a);
        const double r = 3 + i * 0.25;
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r)
                    atlas.set(f.x + x, f.y + y, engine::Color4(245, 215, 130, std::uint8_t(60 + i * 16)));
    }
}

std::vector<Frame> drawCommonAtlas(Canvas& atlas) {
    const engine::Color4 dim(10, 10, 16, 255), red(190, 50, 40, 255), darkRed(110, 20, 20, 255);
    std::vector<Frame> frames =
        drawPlates(atlas, {{"com_layer_bg.png", 1020, 640, dim, dim},
                           {"com_btn_back_n.png", 90, 90, red, darkRed},
                           {"com_btn_back_s.png", 90, 90, darkRed, red},
                           // A quick tip's text is centred on the point (325, 18) of its strip.
                           {"tiptext_bg.png", 650, 36, dim, dim},
                           {"quick_loading.png", 64, 64, engine::Color4(235, 195, 100, 255), darkRed}});
    drawWaitingMark(atlas, frames.back());
    drawCloseCross(atlas, frames[1], false);
    drawCloseCross(atlas, frames[2], true);
    return frames;
}

// The first atlas of the start: the waiting mark the loading boxes turn, and the dialog frame with
// its title for the questions of the loading screen.
std::vector<Frame> drawUiLoadingAtlas(Canvas& atlas) {
    Shelf shelf;
    const Frame mark = shelf.take(atlas, "quick_loading.png", 64, 64);
    drawWaitingMark(atlas, mark);
    std::vector<Frame> frames = drawStartDialogPictures(atlas, shelf);
    frames.insert(frames.begin(), mark);
    return frames;
}

// Every character the client's window titles and banners are drawn with: a title drawn letter by
// letter ("帮,会,列,表") finds one picture per character and style, so the package draws them all.
constexpr const char kTitleCharacters[] =
    "一七万三下两个丹主二五享亲人价任会位作信值充公六几出击分列则到制前副力加务助励包"
    "十千协单卷卸历友双号名告周品售器四团在基备外天奖好字安宣家密富寺属峰帮幸序度当性"
    "怪总息悬战户手抽择捐排提操数新日时昵更有本杀权架标武气江法消添湖灵物特献率玩用登"
    "百的目示礼神积称第等签累级线经职色行表装要规角言计议请贡财购费资赏轴载运选通里量"
    "金银间陆险领额香验魂";

// The characters of a UTF-8 text, one string each.
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// The glyph pictures of window titles (style 1, "<glyph>1.png", on a frame's title bar) and banners
// (style 2, on the plates and column heads of a page), in gold. This sheet is loaded with the
// resources and stays: every screen finds its title's glyphs here, a screen's own sheet may
// draw some of them again.
std::vector<Frame> drawTitleGlyphs(Canvas& atlas) {
    std::vector<Frame> frames;
    Shelf shelf;
    for (int style = 1; style <= 2; ++style)
        for (const std::string& glyph : charactersOf(kTitleCharacters)) {
            const int size = style == 1 ? 48 : 32;
            const Frame frame = shelf.take(atlas, glyph + std::to_string(style) + ".png", size, size);
            Painter(atlas, frame)
                .text(glyph, size / 2.0, size / 2.0, float(size) * 0.8f, engine::Color4(255, 220, 120, 255), true, 2,
                      engine::Color4(70, 35, 10, 255));
            frames.push_back(frame);
        }
    return frames;
}

// A skill's icon: a round badge with a stroke of its colour.
void drawSkillIcon(Canvas& atlas, const Frame& f, const engine::Color4& colour) {
    Painter p(atlas, f);
    p.roundBox(2, 2, f.w - 4, f.h - 4, 12, shade(colour, 0.2), shade(colour, -0.5));
    p.ring(f.w / 2.0, f.h / 2.0, f.w / 2.0 - 3, 3, engine::Color4(230, 190, 100, 255));
    p.line(f.w * 0.25, f.h * 0.75, f.w * 0.75, f.h * 0.25, 7, engine::Color4(250, 245, 230, 255));
}

// The icons of the demo's skills (frames "<icon>.png"): the player's sword arc and the bandit's club.
std::vector<Frame> drawSkillIcons(Canvas& atlas) {
    const Frame sword{"31001.png", 0, 0, 80, 80}, club{"36001.png", 82, 0, 80, 80};
    drawSkillIcon(atlas, sword, engine::Color4(70, 110, 190, 255));
    drawSkillIcon(atlas, club, engine::Color4(150, 90, 40, 255));
    return {sword, club};
}

// The pet's skill icon.
std::vector<Frame> drawPetSkillIcons(Canvas& atlas) {
    const Frame bite{"27001.png", 0, 0, 80, 80};
    drawSkillIcon(atlas, bite, engine::Color4(60, 150, 80, 255));
    return {bite};
}

} // namespace

std::vector<AtlasPlan> shellAtlases() {
    return {
        {"big_loading", 1024, 1024, drawLoadingAtlas},
        {"ui_loading", 1024, 512, drawUiLoadingAtlas},
        {"new_createrole_bg", 2048, 1024, drawLoginBackground},
        {"new_login", 1024, 512, drawLoginAtlas},
        {"login_effect", 1024, 512, drawLoginEffectAtlas},
        {"server_select", 1024, 1024, drawServerSelectAtlas},
        {"com_ui", 1024, 1024, drawCommonAtlas},
        {"com_ui2", 1024, 1024, drawTitleGlyphs},
        {"skills", 256, 128, drawSkillIcons, "ui/com", ".png"},
        {"pet_skill_icon", 128, 128, drawPetSkillIcons},
    };
}

} // namespace demopack
