// The pictures of the shops: the hot badge and the mystery shop's plates and realm buttons (drawn
// into the shared atlas), the market's sheet and the black market's backdrop; all drawn here.
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/Painter.h"

#include <functional>
#include <string>
#include <vector>

namespace demopack {

namespace {

using engine::Color4;

const Color4 kGold(240, 200, 100, 255), kGoldDark(150, 100, 30, 255), kInk(40, 25, 20, 255);
const Color4 kIvory(250, 240, 215, 255), kRed(190, 45, 35, 255);

struct Drawn {
    std::string name;
    int w, h;
    std::function<void(Painter&)> draw;
};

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

void plate(Painter& p, const Color4& top, const Color4& bottom) {
    p.roundBox(0, 0, p.width(), p.height(), 12, kGoldDark, kGoldDark);
    p.roundBox(3, 3, p.width() - 6, p.height() - 6, 10, top, bottom);
}

} // namespace

void drawShopCommonFrames(Canvas& atlas, Shelf& shelf, std::vector<Frame>& frames) {
    const std::vector<Drawn> common = {
        {"hot.png", 56, 28,
         [](Painter& p) {
             p.roundBox(0, 0, 56, 28, 8, kRed, Color4(140, 25, 20, 255));
             p.text("热卖", 28, 14, 16, kIvory, true, 1, kInk);
         }},
        // Wide enough for its two separators (420), between the goods and the window's edge.
        {"mystic_right_bg.png", 412, 520, [](Painter& p) { plate(p, Color4(50, 36, 70, 235), Color4(26, 18, 40, 235)); }},
        {"mystic_btn_bg.png", 260, 110, [](Painter& p) { plate(p, Color4(70, 46, 32, 240), Color4(38, 24, 16, 240)); }},
        {"mystic_btn_mijing_n.png", 250, 100,
         [](Painter& p) { p.roundBox(0, 0, 250, 100, 12, Color4(90, 60, 120, 90), Color4(50, 30, 70, 90)); }},
        {"mystic_btn_mijing_s.png", 250, 100,
         [](Painter& p) {
             p.roundBox(0, 0, 250, 100, 12, kGold, kGoldDark);
             p.roundBox(4, 4, 242, 92, 10, Color4(120, 80, 160, 160), Color4(70, 40, 100, 160));
         }},
        // The chosen row's glow in place of the rows' plate (the rows scale both by 2 to 1000 x 76),
        // its texts showing through.
        {"item_bg_1_s.png", 500, 38,
         [](Painter& p) {
             p.roundBox(0, 0, 500, 38, 8, Color4(255, 210, 100, 150), Color4(255, 210, 100, 150));
             p.roundBox(2, 1, 496, 36, 7, Color4(200, 140, 50, 90), Color4(150, 100, 30, 90));
         }},
    };
    for (Frame& f : drawAll(atlas, shelf, common))
        frames.push_back(f);
    // The glyphs of the market's titles: the banners of its pages (style 1) and the sell page's
    // title (style 2).
    const std::pair<int, std::vector<const char*>> glyphs[] = {
        {1, {"物", "品", "单", "价", "总", "下", "架", "时", "间"}},
        {2, {"请", "双", "击", "要", "出", "售", "的", "物", "品"}},
    };
    for (const auto& [style, characters] : glyphs)
        for (const char* glyph : characters) {
            // The sell page's nine glyphs fit the short title bar.
            const int side = style == 1 ? 40 : 30;
            Frame f = shelf.take(atlas, std::string(glyph) + std::to_string(style) + ".png", side, side);
            Painter(atlas, f).text(glyph, side / 2, side / 2, style == 1 ? 30.f : 24.f,
                                   style == 1 ? Color4(255, 220, 120, 255) : kIvory, true, 2, kInk);
            frames.push_back(f);
        }
}

std::vector<AtlasPlan> shopAtlases() {
    std::vector<AtlasPlan> atlases;
    // The market's own sheet: the seal on its banners.
    atlases.push_back({"market", 128, 64, [](Canvas& atlas) {
                           Shelf shelf;
                           return drawAll(atlas, shelf,
                                          {{"market_seal.png", 60, 60, [](Painter& p) {
                                                p.circle(30, 30, 28, kRed);
                                                p.text("市", 30, 30, 28, kIvory, true, 1, kInk);
                                            }}});
                       }});
    // The black market's backdrop under its plates (at 55 px below the centre): from just above
    // the second row to the event line, with a separator under the second, third and last rows.
    atlases.push_back(picture("ui/market", "blackmarket_bg", ".png", 1000, 420, [](Canvas& canvas) {
        Painter p(canvas, 0, 0, 1000, 420);
        plate(p, Color4(46, 30, 40, 230), Color4(20, 12, 18, 230));
        for (int row = 0; row < 3; ++row)
            p.box(20, 120 + 117 * row, 960, 2, kGoldDark);
    }));
    return atlases;
}

} // namespace demopack
