#include "host/LayoutCheck.h"

#include "data/TextInfo.h"
#include "engine/image/Image.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/BaseTipLayer.h"
#include "ui/RichTextOneLine.h"
#include "ui/StrokeLabel.h"
#include "ui/XColorText.h"
#include "ui/XLoadingBox.h"
#include "ui/XTextImageSprite.h"
#include "ui/XTipView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

namespace host {

namespace {

using engine::Node;
using engine::Point;
using engine::Rect;

// Pixels a text or picture may pass an edge or another text by (rounding, outlines).
constexpr float kSlack = 4.f;
// A pixel of less alpha than this draws nothing (for the drawn rectangle of a picture).
constexpr int kInkAlpha = 24;
// A quad more transparent than this draws nothing.
constexpr float kShownAlpha = 0.04f;
// A picture at least this opaque hides what lies below it; one less opaque is a highlight.
constexpr float kOpaque = 0.75f;
// A fill of the whole surface at least this opaque is a window's dimming or backdrop.
constexpr float kDimAlpha = 0.3f;
// The share of a text or popup that may be hidden before it counts as covered.
constexpr float kCoveredShare = 0.25f;
// The largest part of a picture scanned for its drawn rectangle; a larger one counts whole.
constexpr long kMostScannedPixels = 512L * 512L;
// The most a plain plate's colour (the sum of its channels) changes along a row of its middle.
constexpr int kPlainRange = 60;
// A label plate is this many times as wide as it is high at least, and no higher than this.
constexpr float kPlateAspect = 1.5f;
constexpr float kMostPlateHeight = 100.f;
// The share of a text a picture must be drawn under to be the plate the text is drawn on.
constexpr float kPlateShare = 2.f / 3.f;
// A stroke or shadow: the same text this many pixels off at most.
constexpr float kShadowOffset = 6.f;
// The share of a text's ink that its own nodes (or the city's pictures, for the city's texts) may
// hide before it counts as hidden.
constexpr float kHiddenInkShare = 0.1f;
// The least contrast a text needs against what lies beneath it, and the share of its ink (or of
// one letter's worth of it) that may stand below that.
constexpr float kLeastContrast = 3.f;
constexpr float kFaintShare = 0.5f;
constexpr float kFaintLetterShare = 0.75f;
// A picture no thicker than this is a line (a row's separator), no row of its own.
constexpr float kLineThickness = 8.f;
// A panel: a picture at least this large each way.
constexpr float kPanelSize = 200.f;
// Cells: siblings of one class whose drawn sizes differ by no more than this; the least cells of a
// column or grid judged empty, and the least size of a cell.
constexpr float kSameSize = 2.f;
constexpr std::size_t kLeastListCells = 3;
constexpr float kLeastCellSize = 40.f;

const char* const kNames[LayoutCheck::kRuleCount] = {
    "text_over_text", "off_surface", "text_beyond_plate", "empty_title",  "waiting",      "popup_under",
    "city_above",     "text_covered", "text_hidden",     "text_faint",   "city_overlap", "plate_over_plate",
    "cut_by_frame",   "empty_list",   "placeholder",     "count_beyond", "long_time",    "date_1970"};

// The title bars of the frames: a title text or picture is drawn on them.
const char* const kTitleBars[] = {"com_layer_bg_title.png", "com_title_bg_short.png", "com_title_bg_long.png",
                                  "title_bg.png", "fish_title_bg.png"};
bool isEmpty(const Rect& r) {
    return !(r.size.width > 0.f) || !(r.size.height > 0.f);
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

Rect unite(const Rect& a, const Rect& b) {
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    return a.unionWith(b);
}

float area(const Rect& r) {
    return isEmpty(r) ? 0.f : r.size.width * r.size.height;
}

Rect boundsOf(const Point* points, int count) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

const engine::Image* imageOf(const engine::DrawQuad& quad) {
    if (quad.image)
        return quad.image.get();
    return quad.texture ? quad.texture->pixels().get() : nullptr;
}

enum class Kind { Text, Button, Picture };

// One drawn quad, in surface pixels.
struct Piece {
    const engine::DrawQuad* quad = nullptr;
    int order = 0;
    Point corners[4];
    bool clipped = false;
    Rect clip;
    // What it draws: the rectangle of its visible pixels, inside its clip, and the same before the
    // clip; the node whose clip rectangle it is drawn in (null: none, or a mask).
    Rect shown;
    Rect ink;
    const Node* clipNode = nullptr;
    float alpha = 1.f;
    bool additive = false;
    int item = -1;
};

// What the rules look at: a text (a label, or a stroke or rich-text label with everything in it),
// a button (a menu item or control with its pictures), or a picture.
struct Item {
    const Node* node = nullptr;
    Kind kind = Kind::Picture;
    // The window or popup it belongs to (an index of the roots), kCity, or kIgnored (the loading
    // box and the tips, which the rules do not judge).
    int root = -1;
    bool canvas = false;
    std::vector<int> pieces;
    Rect shown;
    int first = 0, last = 0;
    std::string text;
};
constexpr int kCity = -1;
constexpr int kIgnored = -2;

struct Root {
    const Node* node = nullptr;
    bool popup = false;
};

bool isLabel(const Node* node) {
    return dynamic_cast<const engine::SystemFontLabel*>(node) || dynamic_cast<const engine::BitmapFontLabel*>(node) ||
           dynamic_cast<const engine::CharMapLabel*>(node);
}

bool isTextContainer(const Node* node) {
    return dynamic_cast<const StrokeLabel*>(node) || dynamic_cast<const XColorText*>(node) ||
           dynamic_cast<const RichTextOneLine*>(node);
}

std::string unitsText(const std::vector<TextInfo>& units) {
    std::string text;
    for (const TextInfo& unit : units)
        if (unit.isText())
            text += unit.text;
    return text;
}

std::string textOf(const Node* node) {
    if (auto* label = dynamic_cast<const engine::SystemFontLabel*>(node))
        return label->string();
    if (auto* label = dynamic_cast<const engine::BitmapFontLabel*>(node))
        return label->string();
    if (auto* label = dynamic_cast<const engine::CharMapLabel*>(node))
        return label->string();
    if (auto* label = dynamic_cast<const StrokeLabel*>(node))
        return label->getString();
    if (auto* rich = dynamic_cast<const XColorText*>(node))
        return unitsText(rich->units());
    if (auto* line = dynamic_cast<const RichTextOneLine*>(node))
        return unitsText(line->units());
    return {};
}

bool endsWithName(const std::string& path, const std::string& name) {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// Whether the piece shows one of the named pictures (a file, or a frame of an atlas).
template <std::size_t N> bool showsPicture(const Piece& piece, const char* const (&names)[N]) {
    const engine::DrawQuad& quad = *piece.quad;
    const engine::SpriteFrame* frame = nullptr;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(quad.node))
        frame = sprite->shownFrame();
    else if (auto* slices = dynamic_cast<const engine::NineSliceSprite*>(quad.node))
        frame = slices->frame();
    for (const char* name : names) {
        if (quad.texture && endsWithName(quad.texture->key(), name))
            return true;
        if (frame && engine::FrameAtlas::shared().frameNamed(name) == frame)
            return true;
    }
    return false;
}

// A solid picture whose middle is one plain colour or a top-to-bottom shading: a plate that shows no
// label or icon of its own (a text or icon drawn into it changes the colour along its rows).
bool plainPlate(const Piece& piece) {
    const engine::DrawQuad& quad = *piece.quad;
    const engine::Image* image = imageOf(quad);
    if (quad.triangle)
        return false;
    if (!image || image->empty())
        return true;
    constexpr int kColumns = 16, kRows = 6;
    const Point* tc = quad.texCoords;
    int solid = 0;
    int widest = 0;
    for (int j = 0; j < kRows; ++j) {
        int low = 255 * 3, high = 0;
        for (int i = 0; i < kColumns; ++i) {
            const float s = 0.2f + 0.6f * (float(i) + 0.5f) / float(kColumns);
            const float t = 0.2f + 0.6f * (float(j) + 0.5f) / float(kRows);
            const Point at = tc[0] + (tc[1] - tc[0]) * s + (tc[2] - tc[0]) * t;
            const int x = std::clamp(int(std::floor(at.x)), 0, image->width() - 1);
            const int y = std::clamp(int(std::floor(at.y)), 0, image->height() - 1);
            const uint8_t* px = image->row(y) + std::size_t(x) * 4;
            if (px[3] >= 200)
                ++solid;
            const int level = px[0] + px[1] + px[2];
            low = std::min(low, level);
            high = std::max(high, level);
        }
        widest = std::max(widest, high - low);
    }
    return solid >= kColumns * kRows * 9 / 10 && widest <= kPlainRange;
}

// The relative luminance of a colour (channels 0 to 1, sRGB).
float luminance(const float rgb[3]) {
    float l[3];
    for (int i = 0; i < 3; ++i)
        l[i] = rgb[i] <= 0.03928f ? rgb[i] / 12.92f : std::pow((rgb[i] + 0.055f) / 1.055f, 2.4f);
    return 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
}

float contrast(const float a[3], const float b[3]) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float blendFactor(engine::BlendFactor f, const float src[4], const float dst[3], int channel) {
    using F = engine::BlendFactor;
    switch (f) {
    case F::Zero:
        return 0.f;
    case F::One:
        return 1.f;
    case F::SourceColor:
        return src[std::min(channel, 3)];
    case F::OneMinusSourceColor:
        return 1.f - src[std::min(channel, 3)];
    case F::SourceAlpha:
        return src[3];
    case F::OneMinusSourceAlpha:
        return 1.f - src[3];
    case F::DestinationColor:
        return channel < 3 ? dst[channel] : 1.f;
    case F::OneMinusDestinationColor:
        return channel < 3 ? 1.f - dst[channel] : 0.f;
    case F::DestinationAlpha:
        return 1.f;
    case F::OneMinusDestinationAlpha:
        return 0.f;
    }
    return 1.f;
}

// The colour over `dst` after the source colour is blended on it (the surface is opaque).
void blendOnto(float dst[3], const float src[4], const engine::BlendFunction& blend) {
    float out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = std::min(1.f, src[c] * blendFactor(blend.source, src, dst, c) +
                                   dst[c] * blendFactor(blend.destination, src, dst, c));
    std::copy(out, out + 3, dst);
}

// A text key shown as itself ("ChatMain_6"), a format pattern left in a text, or a placeholder word.
bool placeholderText(const std::string& text) {
    static const std::regex key("[A-Za-z][A-Za-z0-9]*_[0-9]+");
    static const std::regex pattern("%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|ll|l|z)?[diouxXfFeEgGcs@]|%[0-9]+\\$[ds@]|\\{[0-9]+\\}");
    static const std::regex word("(content|title|name|desc|text|label|test|placeholder|null|nil|undefined|todo|xxx)[0-9]*",
                                 std::regex::icase);
    return std::regex_match(text, key) || std::regex_search(text, pattern) || std::regex_match(text, word);
}

// A count "a/b" of the text with a greater than b.
bool countBeyond(const std::string& text) {
    static const std::regex count("(^|[^0-9/.:])([0-9]{1,9}) ?/ ?([0-9]{1,9})(?![0-9/])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), count); it != std::sregex_iterator(); ++it)
        if (std::stoll((*it)[2]) > std::stoll((*it)[3]))
            return true;
    return false;
}

// A clock of a time left past what its hours and minutes count: "h:mm:ss" of 24 hours or more, or
// "h:mm" of 60 or more (which no count of minutes and seconds reaches).
bool longTime(const std::string& text) {
    static const std::regex clock("(^|[^0-9:])([0-9]{1,9}):([0-5][0-9])(:([0-5][0-9]))?(?![0-9:])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), clock); it != std::sregex_iterator(); ++it) {
        const long long hours = std::stoll((*it)[2]);
        if ((*it)[4].matched ? hours >= 24 : hours >= 60)
            return true;
    }
    return false;
}

// A date of the year 1970 (the start of the clock: a time that was never set).
bool date1970(const std::string& text) {
    static const std::regex year("(^|[^0-9])1970 ?(年|[-/.] ?[0-9])|[0-9] ?[-/.] ?[0-9]{1,2} ?[-/.] ?1970([^0-9]|$)");
    return std::regex_search(text, year);
}

// The drawing of the running scene, taken apart for the rules.
class Drawing {
public:
    Drawing(const std::vector<Root>& roots) : roots_(roots) {
        const engine::FrameGeometry geometry = engine::FrameGeometry::ofDirector();
        surface_ = Rect(0.f, 0.f, float(geometry.width), float(geometry.height));
        toPixels_ = geometry.designToPixels;
        for (std::size_t i = 0; i < roots_.size(); ++i)
            rootIndex_[roots_[i].node] = int(i);
        if (Node* scene = engine::Director::shared().runningScene())
            engine::DrawPass::shared().collect(scene, list_);
        takeApart();
    }

    const Rect& surface() const { return surface_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Root>& roots() const { return roots_; }

    // How opaque the piece draws at the surface point.
    float alphaAt(const Piece& piece, const Point& p) const {
        if (piece.clipped && !piece.clip.containsPoint(p))
            return 0.f;
        const Point o = piece.corners[engine::DrawQuad::BottomLeft];
        const Point e1 = piece.corners[engine::DrawQuad::BottomRight] - o;
        const Point e2 = piece.corners[engine::DrawQuad::TopLeft] - o;
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::fabs(det) < 1e-6f)
            return 0.f;
        const Point d = p - o;
        const float s = (d.x * e2.y - d.y * e2.x) / det;
        const float t = (e1.x * d.y - e1.y * d.x) / det;
        if (s < 0.f || s > 1.f || t < 0.f || t > 1.f || (piece.quad->triangle && s + t > 1.f))
            return 0.f;
        const engine::Image* image = imageOf(*piece.quad);
        if (!image || image->empty())
            return piece.alpha;
        const Point* tc = piece.quad->texCoords;
        const Point at = tc[0] + (tc[1] - tc[0]) * s + (tc[2] - tc[0]) * t;
        const int x = std::clamp(int(std::floor(at.x)), 0, image->width() - 1);
        const int y = std::clamp(int(std::floor(at.y)), 0, image->height() - 1);
        return piece.alpha * float(image->row(y)[std::size_t(x) * 4 + 3]) / 255.f;
    }

    // The colour the piece lays on the surface point before blending (its picture's pixel times its
    // colour, each channel 0 to 1); false where it draws nothing.
    bool colourAt(const Piece& piece, const Point& p, float rgba[4]) const {
        if (piece.clipped && !piece.clip.containsPoint(p))
            return false;
        const Point o = piece.corners[engine::DrawQuad::BottomLeft];
        const Point e1 = piece.corners[engine::DrawQuad::BottomRight] - o;
        const Point e2 = piece.corners[engine::DrawQuad::TopLeft] - o;
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::fabs(det) < 1e-6f)
            return false;
        const Point d = p - o;
        const float s = (d.x * e2.y - d.y * e2.x) / det;
        const float t = (e1.x * d.y - e1.y * d.x) / det;
        if (s < 0.f || s > 1.f || t < 0.f || t > 1.f || (piece.quad->triangle && s + t > 1.f))
            return false;
        const engine::Color4F& c = piece.quad->color;
        rgba[0] = c.r;
        rgba[1] = c.g;
        rgba[2] = c.b;
        rgba[3] = c.a;
        const engine::Image* image = imageOf(*piece.quad);
        if (!image || image->empty())
            return true;
        const Point* tc = piece.quad->texCoords;
        const Point at = tc[0] + (tc[1] - tc[0]) * s + (tc[2] - tc[0]) * t;
        const int x = std::clamp(int(std::floor(at.x)), 0, image->width() - 1);
        const int y = std::clamp(int(std::floor(at.y)), 0, image->height() - 1);
        const uint8_t* px = image->row(y) + std::size_t(x) * 4;
        for (int i = 0; i < 4; ++i)
            rgba[i] *= float(px[i]) / 255.f;
        return true;
    }

    // The points of a grid over the rectangle (about one every 3 pixels, at most 24 x 12).
    static std::vector<Point> samples(const Rect& r) {
        std::vector<Point> points;
        if (isEmpty(r))
            return points;
        const int nx = std::clamp(int(std::ceil(r.size.width / 3.f)), 1, 24);
        const int ny = std::clamp(int(std::ceil(r.size.height / 3.f)), 1, 12);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                points.emplace_back(r.minX() + (float(i) + 0.5f) * r.size.width / float(nx),
                                    r.minY() + (float(j) + 0.5f) * r.size.height / float(ny));
        return points;
    }

    // The points of a finer grid over a text (about one every 3 pixels, at most 64 x 12) where its
    // own pieces draw: its ink.
    std::vector<Point> inkPoints(const Item& text) const {
        std::vector<Point> points;
        const Rect& r = text.shown;
        if (isEmpty(r))
            return points;
        const int nx = std::clamp(int(std::ceil(r.size.width / 3.f)), 1, 64);
        const int ny = std::clamp(int(std::ceil(r.size.height / 3.f)), 1, 12);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const Point p(r.minX() + (float(i) + 0.5f) * r.size.width / float(nx),
                              r.minY() + (float(j) + 0.5f) * r.size.height / float(ny));
                for (int k : text.pieces)
                    if (pieces_[std::size_t(k)].shown.containsPoint(p) &&
                        alphaAt(pieces_[std::size_t(k)], p) * 255.f >= float(kInkAlpha)) {
                        points.push_back(p);
                        break;
                    }
            }
        return points;
    }

    // The rectangle from the node's origin to `size` in its own space, in surface pixels.
    Rect designToPixels(const Node* node, const engine::Size& size) const {
        const Point corners[4] = {toPixels_.apply(node->localToWorld(Point(0.f, 0.f))),
                                  toPixels_.apply(node->localToWorld(Point(size.width, 0.f))),
                                  toPixels_.apply(node->localToWorld(Point(0.f, size.height))),
                                  toPixels_.apply(node->localToWorld(Point(size.width, size.height)))};
        return boundsOf(corners, 4);
    }

private:
    void takeApart() {
        std::vector<Rect> clips;
        std::vector<const Node*> clipNodes;
        bool inMask = false, maskInverted = false;
        Rect maskBounds;
        int order = 0;
        for (const engine::DrawCommand& command : list_.commands()) {
            switch (command.kind) {
            case engine::DrawCommandKind::PushClipRect: {
                const Rect& w = command.rect;
                const Point corners[4] = {
                    toPixels_.apply(Point(w.minX(), w.minY())), toPixels_.apply(Point(w.maxX(), w.minY())),
                    toPixels_.apply(Point(w.minX(), w.maxY())), toPixels_.apply(Point(w.maxX(), w.maxY()))};
                const Rect r = boundsOf(corners, 4);
                clips.push_back(clips.empty() ? r : intersection(clips.back(), r));
                clipNodes.push_back(command.node);
                break;
            }
            case engine::DrawCommandKind::BeginMask:
                inMask = true;
                maskInverted = command.inverted;
                maskBounds = Rect();
                break;
            case engine::DrawCommandKind::EndMask:
                inMask = false;
                if (maskInverted)
                    clips.push_back(clips.empty() ? surface_ : clips.back());
                else
                    clips.push_back(clips.empty() ? maskBounds : intersection(clips.back(), maskBounds));
                clipNodes.push_back(nullptr);
                break;
            case engine::DrawCommandKind::PopClip:
                if (!clips.empty()) {
                    clips.pop_back();
                    clipNodes.pop_back();
                }
                break;
            case engine::DrawCommandKind::Quad: {
                const engine::DrawQuad& quad = command.quad;
                Point corners[4];
                for (int i = 0; i < 4; ++i)
                    corners[i] = toPixels_.apply(quad.corners[i]);
                if (inMask) {
                    maskBounds = unite(maskBounds, boundsOf(corners, quad.triangle ? 3 : 4));
                    break;
                }
                ++order;
                if (quad.color.a < kShownAlpha || !quad.node)
                    break;
                Piece piece;
                piece.quad = &quad;
                piece.order = order;
                std::copy(std::begin(corners), std::end(corners), piece.corners);
                piece.alpha = quad.color.a;
                piece.additive = quad.blend.destination == engine::BlendFactor::One;
                piece.clipped = !clips.empty();
                if (piece.clipped) {
                    piece.clip = clips.back();
                    piece.clipNode = clipNodes.back();
                }
                piece.ink = inkOf(quad, piece.corners);
                piece.shown = piece.clipped ? intersection(piece.ink, piece.clip) : piece.ink;
                if (isEmpty(piece.shown))
                    break;
                piece.item = itemOf(quad.node);
                Item& item = items_[std::size_t(piece.item)];
                if (item.pieces.empty())
                    item.first = order;
                item.last = order;
                item.shown = unite(item.shown, piece.shown);
                item.pieces.push_back(int(pieces_.size()));
                pieces_.push_back(piece);
                break;
            }
            }
        }
    }

    // The rectangle of the quad's visible pixels.
    Rect inkOf(const engine::DrawQuad& quad, const Point (&corners)[4]) {
        const Rect whole = boundsOf(corners, quad.triangle ? 3 : 4);
        const engine::Image* image = imageOf(quad);
        if (!image || image->empty() || quad.triangle || (!quad.image && quad.texture->opaque()))
            return whole;
        const Point* tc = quad.texCoords;
        const Rect region = boundsOf(tc, 4);
        const int x0 = std::clamp(int(std::floor(region.minX())), 0, image->width());
        const int x1 = std::clamp(int(std::ceil(region.maxX())), 0, image->width());
        const int y0 = std::clamp(int(std::floor(region.minY())), 0, image->height());
        const int y1 = std::clamp(int(std::ceil(region.maxY())), 0, image->height());
        if (x1 <= x0 || y1 <= y0)
            return Rect();
        if (long(x1 - x0) * long(y1 - y0) > kMostScannedPixels)
            return whole;
        const auto key = std::make_tuple(image, x0, y0, x1, y1);
        auto found = inkCache_.find(key);
        if (found == inkCache_.end()) {
            int ix0 = x1, ix1 = x0, iy0 = y1, iy1 = y0;
            for (int y = y0; y < y1; ++y) {
                const uint8_t* row = image->row(y);
                for (int x = x0; x < x1; ++x)
                    if (row[std::size_t(x) * 4 + 3] >= kInkAlpha) {
                        ix0 = std::min(ix0, x);
                        ix1 = std::max(ix1, x + 1);
                        iy0 = std::min(iy0, y);
                        iy1 = std::max(iy1, y + 1);
                    }
            }
            const Rect ink = ix1 > ix0 ? Rect(float(ix0), float(iy0), float(ix1 - ix0), float(iy1 - iy0)) : Rect();
            found = inkCache_.emplace(key, ink).first;
        }
        const Rect& ink = found->second;
        if (isEmpty(ink))
            return Rect();
        // From picture pixels back to the quad: the picture is an affine image of the quad's sides.
        const Point a = tc[1] - tc[0], b = tc[2] - tc[0];
        const float det = a.x * b.y - a.y * b.x;
        if (std::fabs(det) < 1e-6f)
            return whole;
        const Point o = corners[0], e1 = corners[1] - o, e2 = corners[2] - o;
        const Point inkCorners[4] = {
            {ink.minX(), ink.minY()}, {ink.maxX(), ink.minY()}, {ink.minX(), ink.maxY()}, {ink.maxX(), ink.maxY()}};
        Point placed[4];
        for (int i = 0; i < 4; ++i) {
            const Point d = inkCorners[i] - tc[0];
            const float s = std::clamp((d.x * b.y - d.y * b.x) / det, 0.f, 1.f);
            const float t = std::clamp((a.x * d.y - a.y * d.x) / det, 0.f, 1.f);
            placed[i] = o + e1 * s + e2 * t;
        }
        return boundsOf(placed, 4);
    }

    int itemOf(const Node* node) {
        auto found = itemIndex_.find(node);
        if (found != itemIndex_.end())
            return found->second;
        const Node* container = nullptr;
        const Node* label = nullptr;
        const Node* button = nullptr;
        const Node* canvas = nullptr;
        const Node* glyphTitle = nullptr;
        int root = kCity;
        bool ignored = false;
        for (const Node* n = node; n; n = n->parent()) {
            if (isTextContainer(n))
                container = n;
            if (!label && isLabel(n))
                label = n;
            if (!button && (dynamic_cast<const engine::MenuItem*>(n) || dynamic_cast<const engine::Control*>(n)))
                button = n;
            if (!canvas && dynamic_cast<const engine::OffscreenCanvas*>(n))
                canvas = n;
            if (!glyphTitle && dynamic_cast<const XTextImageSprite*>(n))
                glyphTitle = n;
            if (dynamic_cast<const XLoadingBox*>(n) || dynamic_cast<const XTipView*>(n))
                ignored = true;
            if (root == kCity)
                if (auto r = rootIndex_.find(n); r != rootIndex_.end())
                    root = r->second;
        }
        Item item;
        item.root = ignored ? kIgnored : root;
        if (container || label) {
            item.kind = Kind::Text;
            item.node = container ? container : label;
            item.text = textOf(item.node);
        } else if (glyphTitle) {
            item.node = glyphTitle;
        } else if (canvas) {
            item.node = canvas;
            item.canvas = true;
        } else if (button) {
            item.kind = Kind::Button;
            item.node = button;
        } else {
            item.node = node;
        }
        int index;
        if (auto same = itemIndex_.find(item.node); same != itemIndex_.end()) {
            index = same->second;
        } else {
            index = int(items_.size());
            items_.push_back(std::move(item));
            itemIndex_[items_.back().node] = index;
        }
        itemIndex_[node] = index;
        return index;
    }

    std::vector<Root> roots_;
    std::unordered_map<const Node*, int> rootIndex_;
    engine::DrawList list_;
    Rect surface_;
    engine::AffineTransform toPixels_;
    std::vector<Piece> pieces_;
    std::vector<Item> items_;
    std::unordered_map<const Node*, int> itemIndex_;
    std::map<std::tuple<const engine::Image*, int, int, int, int>, Rect> inkCache_;
};

bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}

bool related(const Node* a, const Node* b) {
    return a == b || isAncestor(a, b) || isAncestor(b, a);
}

// A stroke or shadow of a text: the same text, drawn a few pixels off.
bool ownShadow(const Item& a, const Item& b) {
    if (a.text.empty() || a.text != b.text)
        return false;
    return std::fabs(a.shown.midX() - b.shown.midX()) <= kShadowOffset &&
           std::fabs(a.shown.midY() - b.shown.midY()) <= kShadowOffset &&
           std::fabs(a.shown.size.width - b.shown.size.width) <= 2.f * kShadowOffset &&
           std::fabs(a.shown.size.height - b.shown.size.height) <= 2.f * kShadowOffset;
}

// A baked outline of a text (a canvas picture a few pixels around it).
bool strokeOf(const Item& picture, const Item& text) {
    if (!picture.canvas)
        return false;
    const Rect& p = picture.shown;
    const Rect& t = text.shown;
    const float edge = 2.f * kShadowOffset;
    return std::fabs(p.minX() - t.minX()) <= edge && std::fabs(p.maxX() - t.maxX()) <= edge &&
           std::fabs(p.minY() - t.minY()) <= edge && std::fabs(p.maxY() - t.maxY()) <= edge;
}

bool spansSurface(const Rect& r, const Rect& surface) {
    return r.minX() <= surface.minX() + kSlack && r.maxX() >= surface.maxX() - kSlack &&
           r.minY() <= surface.minY() + kSlack && r.maxY() >= surface.maxY() - kSlack;
}

std::string pathOf(const Node* node) {
    std::vector<std::string> parts;
    const Node* scene = engine::Director::shared().runningScene();
    for (const Node* n = node; n && n != scene; n = n->parent()) {
        std::string part = LayoutCheck::className(n);
        if (n->tag() != Node::kNoTag)
            part += "#" + std::to_string(n->tag());
        parts.push_back(std::move(part));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::string rectText(const Rect& r) {
    char text[80];
    std::snprintf(text, sizeof text, "%d,%d %dx%d", int(std::lround(r.minX())), int(std::lround(r.minY())),
                  int(std::lround(r.size.width)), int(std::lround(r.size.height)));
    return text;
}

// The other node of a finding: its class and tag, its text, and where it is drawn.
std::string describe(const Item* item) {
    if (!item)
        return {};
    const Node* node = item->node;
    std::string text = LayoutCheck::className(node);
    if (node->tag() != Node::kNoTag)
        text += "#" + std::to_string(node->tag());
    if (!item->text.empty())
        text += " \"" + item->text + "\"";
    char rect[80];
    std::snprintf(rect, sizeof rect, " at %d,%d %dx%d", int(std::lround(item->shown.minX())),
                  int(std::lround(item->shown.minY())), int(std::lround(item->shown.size.width)),
                  int(std::lround(item->shown.size.height)));
    return text + rect;
}

LayoutCheck::Finding findingOf(int rule, const Node* node, const Rect& rect, const Item* other) {
    LayoutCheck::Finding finding;
    finding.rule = rule;
    finding.nodeClass = LayoutCheck::className(node);
    finding.tag = node->tag();
    finding.path = pathOf(node);
    finding.rect = rect;
    finding.other = describe(other);
    return finding;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

} // namespace

char LayoutCheck::letter(int rule) {
    return rule >= 0 && rule < kRuleCount ? char('a' + rule) : '?';
}

const char* LayoutCheck::name(int rule) {
    return rule >= 0 && rule < kRuleCount ? kNames[rule] : "";
}

int LayoutCheck::ruleNamed(const std::string& text) {
    for (int rule = 0; rule < kRuleCount; ++rule)
        if (text == std::string(1, letter(rule)) || text == kNames[rule])
            return rule;
    return -1;
}

std::string LayoutCheck::className(const engine::Node* node) {
    int status = 0;
    const char* mangled = typeid(*node).name();
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    static const std::string anonymous = "(anonymous namespace)::";
    if (name.rfind(anonymous, 0) == 0)
        name.erase(0, anonymous.size());
    return name;
}

bool LayoutCheck::readRules(const std::string& text, std::vector<bool>& rules, std::string& error) {
    std::vector<bool> read(kRuleCount, false);
    const std::string all = trimmed(text);
    if (all == "all") {
        read.assign(kRuleCount, true);
    } else if (all != "none") {
        std::size_t start = 0;
        const std::string last(1, letter(kRuleCount - 1));
        for (;;) {
            const std::size_t comma = all.find(',', start);
            const std::string part = trimmed(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            auto ruleOf = [](char c) { return c >= 'a' && c < char('a' + kRuleCount) ? c - 'a' : -1; };
            bool ok = !part.empty();
            if (ok && part.size() == 3 && part[1] == '-') {
                const int from = ruleOf(part[0]), to = ruleOf(part[2]);
                ok = from >= 0 && to >= from;
                for (int rule = from; ok && rule <= to; ++rule)
                    read[std::size_t(rule)] = true;
            } else {
                for (char c : part)
                    ok = ok && ruleOf(c) >= 0;
                for (char c : part)
                    if (ok)
                        read[std::size_t(ruleOf(c))] = true;
            }
            if (!ok) {
                error = "\"" + part + "\" names no rules (letters a to " + last + ", ranges such as a-h, all or none)";
                return false;
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    rules = read;
    return true;
}

std::string LayoutCheck::tableHeader() {
    return "entry\trule\trule_name\tclass\ttag\tpath\tx\ty\twidth\theight\tother\texception\n";
}

std::string LayoutCheck::tableRow(const std::string& entry, const Finding& f) {
    auto clean = [](std::string text) {
        std::replace(text.begin(), text.end(), '\t', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    char rect[96];
    std::snprintf(rect, sizeof rect, "%d\t%d\t%d\t%d", int(std::lround(f.rect.minX())), int(std::lround(f.rect.minY())),
                  int(std::lround(f.rect.size.width)), int(std::lround(f.rect.size.height)));
    return clean(entry) + "\t" + letter(f.rule) + "\t" + name(f.rule) + "\t" + clean(f.nodeClass) + "\t" +
           (f.tag == engine::Node::kNoTag ? std::string() : std::to_string(f.tag)) + "\t" + clean(f.path) + "\t" +
           rect + "\t" + clean(f.other) + "\t" + clean(f.listedAs) + "\n";
}

std::string LayoutCheck::countsText(const std::vector<Finding>& findings) {
    int perRule[kRuleCount] = {};
    for (const Finding& finding : findings)
        if (finding.rule >= 0 && finding.rule < kRuleCount)
            ++perRule[finding.rule];
    std::string text = std::to_string(findings.size()) + " (";
    for (int rule = 0; rule < kRuleCount; ++rule)
        text += std::string(rule ? ", " : "") + letter(rule) + " " + std::to_string(perRule[rule]);
    return text + ")";
}

std::vector<LayoutCheck::Exception> LayoutCheck::readExceptions(const std::string& text,
                                                                std::vector<std::string>& errors) {
    std::vector<Exception> exceptions;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#' || (number == 1 && line.rfind("entry\t", 0) == 0))
            continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(trimmed(line.substr(start, tab - start)));
        cells.push_back(trimmed(line.substr(start)));
        Exception exception;
        if (cells.size() >= 4) {
            exception.entry = cells[0];
            exception.rule = ruleNamed(cells[1]);
            exception.match = cells[2];
            exception.reason = cells[3];
        }
        if (cells.size() < 4 || exception.entry.empty() || exception.rule < 0 || exception.match.empty() ||
            exception.reason.empty()) {
            errors.push_back("line " + std::to_string(number) + ": \"" + line + "\" (entry, rule a to " +
                             std::string(1, letter(kRuleCount - 1)) + ", match and reason, separated by tabs)");
            continue;
        }
        exceptions.push_back(std::move(exception));
    }
    return exceptions;
}

const LayoutCheck::Exception* LayoutCheck::listed(const std::vector<Exception>& exceptions,
                                                  const std::vector<std::string>& entryNames, const Finding& finding) {
    for (const Exception& exception : exceptions)
        if ((exception.entry == "*" ||
             std::find(entryNames.begin(), entryNames.end(), exception.entry) != entryNames.end()) &&
            exception.rule == finding.rule &&
            (exception.match == "*" || finding.nodeClass == exception.match ||
             finding.path.find(exception.match) != std::string::npos))
            return &exception;
    return nullptr;
}

std::vector<LayoutCheck::Finding> LayoutCheck::check(const std::vector<engine::Node*>& window,
                                                     const std::vector<engine::Node*>& popups) {
    return check(window, popups, Context());
}

std::vector<LayoutCheck::Finding> LayoutCheck::check(const std::vector<engine::Node*>& window,
                                                     const std::vector<engine::Node*>& popups,
                                                     const Context& context) {
    std::vector<Finding> findings;
    Node* scene = engine::Director::shared().runningScene();
    if (!scene)
        return findings;
    std::vector<Root> roots;
    for (Node* node : window)
        if (node)
            roots.push_back({node, false});
    for (Node* node : popups)
        if (node && !dynamic_cast<XLoadingBox*>(node))
            roots.push_back({node, true});
    // A side tip opened on a window (an item's tip, a player's card) is a popup over it, whatever
    // node of the window holds it: it covers the window's texts by design, and must itself stand
    // above the window.
    for (Node* node : window)
        if (node)
            node->walk([&roots, node](Node* n) {
                if (n != node && dynamic_cast<BaseTipLayer*>(n) && n->isVisibleInTree())
                    roots.push_back({n, true});
            });
    const Drawing drawing(roots);
    const Rect& surface = drawing.surface();
    const std::vector<Piece>& pieces = drawing.pieces();
    const std::vector<Item>& items = drawing.items();
    auto inEntry = [](const Item& item) { return item.root >= 0; };
    auto inWindow = [&roots](const Item& item) { return item.root >= 0 && !roots[std::size_t(item.root)].popup; };

    // The share of the points hidden by opaque pieces that `covers` accepts, drawn after `after`
    // (and before `before`); the item that hid the most.
    auto hiddenShare = [&](const std::vector<Point>& points, int after, int before,
                           const std::function<bool(const Piece&)>& covers, int* coverItem) {
        if (points.empty())
            return 0.f;
        Rect around = boundsOf(points.data(), int(points.size()));
        around = Rect(around.minX() - 1.f, around.minY() - 1.f, around.size.width + 2.f, around.size.height + 2.f);
        std::vector<const Piece*> candidates;
        for (const Piece& piece : pieces)
            if (piece.order > after && piece.order < before && !piece.additive && piece.alpha >= kOpaque &&
                piece.shown.intersects(around) && covers(piece))
                candidates.push_back(&piece);
        if (candidates.empty())
            return 0.f;
        std::map<int, int> byItem;
        int hidden = 0;
        for (const Point& p : points)
            for (const Piece* piece : candidates)
                if (piece->shown.containsPoint(p) && drawing.alphaAt(*piece, p) >= kOpaque) {
                    ++hidden;
                    ++byItem[piece->item];
                    break;
                }
        if (coverItem) {
            *coverItem = -1;
            int most = 0;
            for (const auto& [item, count] : byItem)
                if (count > most) {
                    most = count;
                    *coverItem = item;
                }
        }
        return float(hidden) / float(points.size());
    };
    auto itemAt = [&items](int index) { return index >= 0 ? &items[std::size_t(index)] : nullptr; };

    std::vector<int> texts;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::Text && inEntry(items[i]))
            texts.push_back(int(i));

    // a: text over text.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Item* lower = &items[std::size_t(texts[i])];
            const Item* upper = &items[std::size_t(texts[j])];
            if (upper->first < lower->first)
                std::swap(lower, upper);
            const Rect overlap = intersection(lower->shown, upper->shown);
            if (overlap.size.width <= kSlack || overlap.size.height <= kSlack || ownShadow(*lower, *upper) ||
                related(lower->node, upper->node))
                continue;
            // The lower text hidden there by a picture between the two is not seen under the other.
            const float hidden = hiddenShare(
                Drawing::samples(overlap), lower->last, upper->first,
                [&items](const Piece& piece) { return items[std::size_t(piece.item)].kind != Kind::Text; }, nullptr);
            if (hidden < 0.5f)
                findings.push_back(findingOf(kTextOverText, upper->node, upper->shown, lower));
        }

    // b: off the surface. A picture as wide (or high) as the surface is a backdrop on that axis;
    // what lies on a picture already off the surface is counted with it.
    auto offSurface = [&surface](const Rect& r) {
        const bool backdropX = r.size.width >= surface.size.width - 2.f * kSlack;
        const bool backdropY = r.size.height >= surface.size.height - 2.f * kSlack;
        return (!backdropX && (r.minX() < surface.minX() - kSlack || r.maxX() > surface.maxX() + kSlack)) ||
               (!backdropY && (r.minY() < surface.minY() - kSlack || r.maxY() > surface.maxY() + kSlack));
    };
    std::vector<const Item*> off;
    for (const Item& item : items)
        if (inEntry(item) && offSurface(item.shown))
            off.push_back(&item);
    for (const Item* item : off) {
        const bool onAnother = std::any_of(off.begin(), off.end(), [item](const Item* under) {
            return under != item && under->root == item->root && under->kind != Kind::Text &&
                   under->first < item->first &&
                   area(intersection(under->shown, item->shown)) >= 0.9f * area(item->shown);
        });
        if (!onAnother)
            findings.push_back(findingOf(kOffSurface, item->node, item->shown, nullptr));
    }

    // c: text beyond its plate: the last picture of its window drawn before it that is drawn (not a
    // ring or frame around it) under most of it.
    auto drawnUnder = [&](const Item& picture, const std::vector<Point>& points) {
        int on = 0;
        for (const Point& p : points)
            for (int k : picture.pieces)
                if (pieces[std::size_t(k)].shown.containsPoint(p) &&
                    drawing.alphaAt(pieces[std::size_t(k)], p) >= 0.5f) {
                    ++on;
                    break;
                }
        return points.empty() ? 0.f : float(on) / float(points.size());
    };
    for (int t : texts) {
        const Item& text = items[std::size_t(t)];
        const std::vector<Point> points = Drawing::samples(text.shown);
        const Item* plate = nullptr;
        for (const Item& picture : items) {
            if (picture.kind == Kind::Text || picture.root != text.root || picture.last >= text.first ||
                (plate && picture.last < plate->last) || spansSurface(picture.shown, surface) ||
                strokeOf(picture, text) || area(intersection(picture.shown, text.shown)) < 0.5f * area(text.shown) ||
                drawnUnder(picture, points) < kPlateShare)
                continue;
            plate = &picture;
        }
        if (!plate)
            continue;
        const Rect& p = plate->shown;
        const Rect& r = text.shown;
        const float overrun =
            std::max({p.minX() - r.minX(), r.maxX() - p.maxX(), p.minY() - r.minY(), r.maxY() - p.maxY()});
        if (overrun > kSlack)
            findings.push_back(findingOf(kTextBeyondPlate, text.node, r, plate));
    }

    // d: an empty title bar, a label plate with nothing on it: no text or picture of the entry drawn
    // after it with its middle on it (a picture much larger than it, or a backdrop, is no title).
    auto somethingOn = [&](const Rect& bar, int after) {
        for (const Piece& piece : pieces) {
            if (piece.order <= after || !inEntry(items[std::size_t(piece.item)]) ||
                spansSurface(piece.shown, surface) || area(piece.shown) > 1.5f * area(bar) ||
                !bar.containsPoint(piece.shown.center()))
                continue;
            return true;
        }
        return false;
    };
    for (const Item& item : items) {
        if (!inEntry(item) || item.kind == Kind::Text)
            continue;
        // The bar: the pieces of the node that shows a title bar. The plate of a button: its
        // picture drawn last, when that is a plain solid plate (no label or icon of its own).
        const Node* shows = nullptr;
        for (int p : item.pieces)
            if (item.kind == Kind::Picture && showsPicture(pieces[std::size_t(p)], kTitleBars)) {
                shows = pieces[std::size_t(p)].quad->node;
                break;
            }
        if (item.kind == Kind::Button) {
            const Piece& top = pieces[std::size_t(item.pieces.back())];
            const Rect& r = top.shown;
            // The shape of a label plate (round and square buttons, slots and thumbs carry none).
            if (r.size.width >= kPlateAspect * r.size.height && r.size.height <= kMostPlateHeight && plainPlate(top))
                shows = top.quad->node;
        }
        if (!shows)
            continue;
        Rect bar;
        int last = 0;
        for (int p : item.pieces)
            if (pieces[std::size_t(p)].quad->node == shows) {
                bar = unite(bar, pieces[std::size_t(p)].shown);
                last = std::max(last, pieces[std::size_t(p)].order);
            }
        if (!somethingOn(bar, last))
            findings.push_back(findingOf(kEmptyTitle, item.node, bar, nullptr));
    }

    // e: waiting.
    scene->walk([&](Node* node) {
        if (dynamic_cast<XLoadingBox*>(node) && node->isVisibleInTree())
            findings.push_back(findingOf(kWaiting, node, surface, nullptr));
    });

    // f: a popup under its window.
    for (std::size_t r = 0; r < roots.size(); ++r) {
        if (!roots[r].popup)
            continue;
        Rect shown;
        int first = std::numeric_limits<int>::max();
        for (const Item& item : items)
            if (item.root == int(r)) {
                shown = unite(shown, item.shown);
                first = std::min(first, item.first);
            }
        std::vector<Point> drawn;
        for (const Point& p : Drawing::samples(shown)) {
            for (const Item& item : items) {
                if (item.root != int(r) || !item.shown.containsPoint(p))
                    continue;
                bool here = false;
                for (int k : item.pieces)
                    here = here || drawing.alphaAt(pieces[std::size_t(k)], p) >= kOpaque;
                if (here) {
                    drawn.push_back(p);
                    break;
                }
            }
        }
        int cover = -1;
        const float hidden = hiddenShare(
            drawn, first, std::numeric_limits<int>::max(),
            [&](const Piece& piece) { return inWindow(items[std::size_t(piece.item)]); }, &cover);
        if (hidden > kCoveredShare)
            findings.push_back(findingOf(kPopupUnder, roots[r].node, shown, itemAt(cover)));
    }

    // g: the city above a full-screen window.
    int dimmedAt = 0;
    const Item* dimmer = nullptr;
    for (const Piece& piece : pieces) {
        const Item& by = items[std::size_t(piece.item)];
        if (inWindow(by) && piece.alpha >= kDimAlpha && spansSurface(piece.shown, surface) &&
            (!dimmedAt || piece.order < dimmedAt)) {
            dimmedAt = piece.order;
            dimmer = &by;
        }
    }
    if (dimmedAt)
        for (const Item& item : items) {
            if (item.root != kCity || item.last <= dimmedAt)
                continue;
            std::vector<Point> drawn;
            const Rect onSurface = intersection(item.shown, surface);
            for (const Point& p : Drawing::samples(onSurface))
                for (int k : item.pieces) {
                    const Piece& piece = pieces[std::size_t(k)];
                    if (piece.order > dimmedAt && piece.shown.containsPoint(p) && drawing.alphaAt(piece, p) >= 0.5f) {
                        drawn.push_back(p);
                        break;
                    }
                }
            if (drawn.empty())
                continue;
            // Left visible: the window's own pictures drawn over it do not hide most of it.
            const float hidden = hiddenShare(
                drawn, item.first, std::numeric_limits<int>::max(),
                [&](const Piece& piece) { return inEntry(items[std::size_t(piece.item)]); }, nullptr);
            if (hidden < 0.75f)
                findings.push_back(findingOf(kCityAbove, item.node, onSurface, dimmer));
        }

    // h: text covered.
    for (int t : texts) {
        const Item& text = items[std::size_t(t)];
        int cover = -1;
        const float hidden = hiddenShare(
            Drawing::samples(text.shown), text.last, std::numeric_limits<int>::max(),
            [&](const Piece& piece) {
                const Item& by = items[std::size_t(piece.item)];
                return by.kind != Kind::Text && by.root == text.root && !strokeOf(by, text) &&
                       !related(by.node, text.node) && !related(piece.quad->node, text.node);
            },
            &cover);
        if (hidden > kCoveredShare)
            findings.push_back(findingOf(kTextCovered, text.node, text.shown, itemAt(cover)));
    }

    // The ink of each text, and the share of it that opaque pieces accepted by `covers`, drawn
    // after the text, hide.
    std::map<int, std::vector<Point>> inks;
    auto inkOfText = [&](int t) -> const std::vector<Point>& {
        auto found = inks.find(t);
        if (found == inks.end())
            found = inks.emplace(t, drawing.inkPoints(items[std::size_t(t)])).first;
        return found->second;
    };
    auto ownCover = [&](const Item& text, const Piece& piece) {
        const Item& by = items[std::size_t(piece.item)];
        return by.kind != Kind::Text && !strokeOf(by, text) &&
               (related(by.node, text.node) || related(piece.quad->node, text.node));
    };

    // i: text hidden under its own nodes' pictures (what h leaves to its own nodes).
    for (int t : texts) {
        const Item& text = items[std::size_t(t)];
        int cover = -1;
        const float hidden = hiddenShare(
            inkOfText(t), text.last, std::numeric_limits<int>::max(),
            [&](const Piece& piece) { return items[std::size_t(piece.item)].root == text.root && ownCover(text, piece); },
            &cover);
        if (hidden > kHiddenInkShare)
            findings.push_back(findingOf(kTextHidden, text.node, text.shown, itemAt(cover)));
    }

    // j: text faint against what lies beneath its ink (its stroke or shadow, where it has one).
    for (int t : texts) {
        const Item& text = items[std::size_t(t)];
        // Glyph pictures of bitmap fonts carry colours and outlines of their own.
        if (dynamic_cast<const engine::BitmapFontLabel*>(text.node) || dynamic_cast<const engine::CharMapLabel*>(text.node))
            continue;
        // A shadow is not read: the text drawn over it is.
        if (std::any_of(texts.begin(), texts.end(), [&](int u) {
                return u != t && items[std::size_t(u)].first > text.first && ownShadow(items[std::size_t(u)], text);
            }))
            continue;
        const std::vector<Point>& ink = inkOfText(t);
        if (ink.empty())
            continue;
        // What is drawn beneath it: the pieces before its last one that reach it.
        std::vector<const Piece*> beneath;
        for (const Piece& piece : pieces)
            if (piece.order < text.last && piece.shown.intersects(text.shown))
                beneath.push_back(&piece);
        // Its stroke or shadow: its own glyphs drawn before its last ones (an outlined text), a
        // shadow of the same text, or a baked outline.
        bool stroked = false;
        float stroke[3] = {0.f, 0.f, 0.f};
        for (const Piece* piece : beneath) {
            const Item& by = items[std::size_t(piece->item)];
            const bool own = piece->item == t && dynamic_cast<const engine::SystemFontLabel*>(piece->quad->node) &&
                             piece->order < text.last;
            if (!stroked && (own || (by.kind == Kind::Text && ownShadow(by, text) && by.first < text.first))) {
                stroked = true;
                stroke[0] = piece->quad->color.r;
                stroke[1] = piece->quad->color.g;
                stroke[2] = piece->quad->color.b;
            }
        }
        // A baked outline around it, drawn before or after it.
        for (const Piece& piece : pieces) {
            if (stroked || !piece.shown.intersects(text.shown) || !strokeOf(items[std::size_t(piece.item)], text))
                continue;
            for (const Point& p : ink) {
                float rgba[4];
                if (drawing.colourAt(piece, p, rgba) && rgba[3] >= 0.5f) {
                    stroked = true;
                    std::copy(rgba, rgba + 3, stroke);
                    break;
                }
            }
        }
        // Per ink point: the glyph's colour on top, and the colour of everything drawn before it.
        std::vector<bool> faint;
        std::vector<float> at;
        for (const Point& p : ink) {
            const Piece* glyph = nullptr;
            for (int k : text.pieces) {
                const Piece& piece = pieces[std::size_t(k)];
                if (dynamic_cast<const engine::SystemFontLabel*>(piece.quad->node) && piece.shown.containsPoint(p) &&
                    drawing.alphaAt(piece, p) * 255.f >= float(kInkAlpha))
                    glyph = &piece;
            }
            if (!glyph)
                continue;
            float below[3] = {0.f, 0.f, 0.f};
            for (const Piece* piece : beneath) {
                float rgba[4];
                if (piece->order < glyph->order && piece->shown.containsPoint(p) && drawing.colourAt(*piece, p, rgba))
                    blendOnto(below, rgba, piece->quad->blend);
            }
            const float colour[3] = {glyph->quad->color.r, glyph->quad->color.g, glyph->quad->color.b};
            faint.push_back(contrast(colour, below) < kLeastContrast && !(stroked && contrast(colour, stroke) >= kLeastContrast));
            at.push_back(p.x);
        }
        if (faint.empty())
            continue;
        const long faintCount = std::count(faint.begin(), faint.end(), true);
        bool isFaint = float(faintCount) > kFaintShare * float(faint.size());
        // A letter's worth: a stretch as wide as the text is high.
        const float letter = std::max(text.shown.size.height, 1.f);
        for (float x0 = text.shown.minX(); !isFaint && x0 < text.shown.maxX(); x0 += letter / 2.f) {
            int inLetter = 0, faintInLetter = 0;
            for (std::size_t k = 0; k < faint.size(); ++k)
                if (at[k] >= x0 && at[k] < x0 + letter) {
                    ++inLetter;
                    faintInLetter += faint[k] ? 1 : 0;
                }
            isFaint = inLetter >= 4 && float(faintInLetter) > kFaintLetterShare * float(inLetter);
        }
        if (isFaint)
            findings.push_back(findingOf(kTextFaint, text.node, text.shown, nullptr));
    }

    // k: texts of the city over texts, and the city's texts under its pictures, where seen.
    auto cityText = [](const Item& item) { return item.root == kCity; };
    std::vector<int> drawnTexts;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::Text && items[i].root != kIgnored)
            drawnTexts.push_back(int(i));
    // The share of the points hidden by anything drawn after `after`.
    auto coveredAfter = [&](const std::vector<Point>& points, int after) {
        return hiddenShare(points, after, std::numeric_limits<int>::max(), [](const Piece&) { return true; }, nullptr);
    };
    for (std::size_t i = 0; i < drawnTexts.size(); ++i)
        for (std::size_t j = i + 1; j < drawnTexts.size(); ++j) {
            const Item* lower = &items[std::size_t(drawnTexts[i])];
            const Item* upper = &items[std::size_t(drawnTexts[j])];
            if (!cityText(*lower) && !cityText(*upper))
                continue;
            if (upper->first < lower->first)
                std::swap(lower, upper);
            // Only where the surface shows them: the city runs on past the screen's edges.
            const Rect overlap = intersection(intersection(lower->shown, upper->shown), surface);
            if (overlap.size.width <= kSlack || overlap.size.height <= kSlack || ownShadow(*lower, *upper) ||
                related(lower->node, upper->node))
                continue;
            const std::vector<Point> points = Drawing::samples(overlap);
            const float between = hiddenShare(
                points, lower->last, upper->first,
                [&items](const Piece& piece) { return items[std::size_t(piece.item)].kind != Kind::Text; }, nullptr);
            if (between < 0.5f && coveredAfter(points, upper->last) < 0.5f)
                findings.push_back(findingOf(kCityOverlap, upper->node, upper->shown, lower));
        }
    for (int t : drawnTexts) {
        const Item& text = items[std::size_t(t)];
        if (!cityText(text))
            continue;
        std::vector<Point> ink;
        for (const Point& p : inkOfText(t))
            if (surface.containsPoint(p))
                ink.push_back(p);
        if (ink.empty())
            continue;
        int cover = -1;
        const float hidden = hiddenShare(
            ink, text.last, std::numeric_limits<int>::max(),
            [&](const Piece& piece) {
                const Item& by = items[std::size_t(piece.item)];
                return by.root == kCity && by.kind != Kind::Text && !strokeOf(by, text);
            },
            &cover);
        if (hidden <= kHiddenInkShare)
            continue;
        // Seen: what the entry draws over the city does not hide most of it.
        const float underEntry = hiddenShare(
            ink, text.last, std::numeric_limits<int>::max(),
            [&](const Piece& piece) { return items[std::size_t(piece.item)].root >= 0; }, nullptr);
        if (underEntry < 0.5f)
            findings.push_back(findingOf(kCityOverlap, text.node, text.shown, itemAt(cover)));
    }

    std::unordered_map<const Node*, int> itemOfNode;
    for (std::size_t i = 0; i < items.size(); ++i)
        itemOfNode[items[i].node] = int(i);
    auto itemIndexOf = [&itemOfNode](const Node* node) -> std::optional<int> {
        auto found = itemOfNode.find(node);
        return found == itemOfNode.end() ? std::nullopt : std::optional<int>(found->second);
    };
    // The nodes' drawn rectangles (their items' and their descendants'), and where each starts.
    std::unordered_map<const Node*, Rect> drawnRect;
    // The same before any clip cuts it (cells a clip cuts are cells of the same size all the same).
    std::unordered_map<const Node*, Rect> uncutRect;
    std::unordered_map<const Node*, int> drawnFirst;
    std::unordered_map<const Node*, int> rootOf;
    for (const Item& item : items) {
        if (item.root == kIgnored)
            continue;
        Rect uncut;
        for (int k : item.pieces)
            uncut = unite(uncut, pieces[std::size_t(k)].ink);
        for (const Node* n = item.node; n; n = n->parent()) {
            drawnRect[n] = unite(drawnRect[n], item.shown);
            uncutRect[n] = unite(uncutRect[n], uncut);
            auto first = drawnFirst.find(n);
            if (first == drawnFirst.end() || item.first < first->second)
                drawnFirst[n] = item.first;
            rootOf[n] = item.root;
        }
    }
    auto rectOf = [&drawnRect](const Node* n) {
        auto found = drawnRect.find(n);
        return found == drawnRect.end() ? Rect() : found->second;
    };
    // The cells: groups of siblings of the entry of one class and drawn size (no texts), and the
    // cells of a table view; each with its parent.
    struct Cells {
        const Node* parent = nullptr;
        std::vector<const Node*> members;
        bool table = false;
    };
    std::vector<Cells> cellGroups;
    std::vector<const Node*> parents;
    for (const auto& [node, rect] : drawnRect)
        if (node->parent() && rootOf[node] >= 0)
            parents.push_back(node->parent());
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (const Node* parent : parents) {
        // The figures of a sprite batch (a road's carts, a fight's figures) stand where they walk.
        if (dynamic_cast<const engine::SpriteGroup*>(parent))
            continue;
        const bool table = dynamic_cast<const engine::TableView*>(parent->parent()) != nullptr;
        std::vector<Cells> groups;
        for (const Node* child : parent->children()) {
            const Rect r = rectOf(child);
            if (isEmpty(r) || isLabel(child) || isTextContainer(child))
                continue;
            if (table && dynamic_cast<const engine::TableCell*>(child)) {
                if (groups.empty() || !groups.front().table)
                    groups.insert(groups.begin(), Cells{parent, {}, true});
                groups.front().members.push_back(child);
                continue;
            }
            const std::string name = LayoutCheck::className(child);
            const Rect uncut = uncutRect[child];
            auto same = std::find_if(groups.begin(), groups.end(), [&](const Cells& g) {
                const Rect o = uncutRect[g.members.front()];
                return !g.table && LayoutCheck::className(g.members.front()) == name &&
                       std::fabs(o.size.width - uncut.size.width) <= kSameSize &&
                       std::fabs(o.size.height - uncut.size.height) <= kSameSize;
            });
            if (same == groups.end())
                groups.push_back(Cells{parent, {child}, false});
            else
                same->members.push_back(child);
        }
        for (Cells& g : groups)
            if (g.members.size() >= 2)
                cellGroups.push_back(std::move(g));
    }

    // l: plate over plate. A card laid flat is its plate and the smaller siblings drawn after it
    // that stand on it.
    auto cardOf = [&](const Cells& g, const Node* member) {
        Rect card = rectOf(member);
        const Rect plate = card;
        auto own = itemIndexOf(member);
        if (!own || items[std::size_t(*own)].kind != Kind::Picture)
            return card;
        for (const Node* sibling : g.parent->children()) {
            const Rect r = rectOf(sibling);
            if (sibling == member || isEmpty(r) || std::find(g.members.begin(), g.members.end(), sibling) != g.members.end() ||
                drawnFirst[sibling] < drawnFirst[member] || area(r) >= area(plate) || !plate.containsPoint(r.center()) ||
                area(intersection(r, plate)) < 0.5f * area(r))
                continue;
            card = unite(card, r);
        }
        return card;
    };
    for (const Cells& g : cellGroups) {
        std::vector<Rect> cards;
        for (const Node* member : g.members)
            cards.push_back(cardOf(g, member));
        for (std::size_t a = 0; a < g.members.size(); ++a)
            for (std::size_t b = a + 1; b < g.members.size(); ++b) {
                const Rect overlap = intersection(cards[a], cards[b]);
                const Rect ra = rectOf(g.members[a]), rb = rectOf(g.members[b]);
                // Pictures laid one on another at one place are the layers of one cell.
                const bool layers = std::fabs(ra.midX() - rb.midX()) <= kSlack && std::fabs(ra.midY() - rb.midY()) <= kSlack;
                if (overlap.size.width <= kSlack || overlap.size.height <= kSlack || layers ||
                    !ra.intersects(surface) || !rb.intersects(surface))
                    continue;
                const bool bLater = drawnFirst[g.members[b]] > drawnFirst[g.members[a]];
                const Node* upper = bLater ? g.members[b] : g.members[a];
                const Node* lower = bLater ? g.members[a] : g.members[b];
                const auto lowerItem = itemIndexOf(lower);
                LayoutCheck::Finding finding = findingOf(kPlateOverPlate, upper, rectOf(upper), nullptr);
                finding.other = lowerItem ? describe(&items[std::size_t(*lowerItem)])
                                          : LayoutCheck::className(lower) + " at " + rectText(cards[bLater ? a : b]);
                findings.push_back(std::move(finding));
            }
    }

    // m: a cell, tab or panel past the picture it is drawn on, or cut by a clip.
    std::vector<const Node*> framed;
    for (const Cells& g : cellGroups)
        framed.insert(framed.end(), g.members.begin(), g.members.end());
    const std::size_t cellCount = framed.size();
    for (const Item& item : items)
        if (inEntry(item) && item.kind == Kind::Picture && item.shown.size.width >= kPanelSize &&
            item.shown.size.height >= kPanelSize && !spansSurface(item.shown, surface) &&
            item.shown.size.width < surface.size.width - 2.f * kSlack)
            framed.push_back(item.node);
    const std::vector<const Node*> cellNodes(framed.begin(), framed.begin() + std::ptrdiff_t(cellCount));
    std::sort(framed.begin(), framed.end());
    framed.erase(std::unique(framed.begin(), framed.end()), framed.end());
    // A node laid on the panel inside a button of it (a menu item or a control between them).
    auto onButtonOf = [](const Node* panel, const Node* node) {
        for (const Node* n = node; n && n != panel; n = n->parent())
            if (dynamic_cast<const engine::MenuItem*>(n) || dynamic_cast<const engine::Control*>(n))
                return true;
        return false;
    };
    for (const Node* cell : framed) {
        // A cell is judged whole; a panel is its picture and what is laid on it, its buttons aside (a
        // help button on a plate's corner stands over the frame's rim, it does not cut the plate).
        const bool panel = std::find(cellNodes.begin(), cellNodes.end(), cell) == cellNodes.end();
        Rect r = rectOf(cell);
        if (panel) {
            r = Rect();
            for (const Item& item : items)
                if (item.root >= 0 && (item.node == cell || isAncestor(cell, item.node)) && !onButtonOf(cell, item.node))
                    r = unite(r, item.shown);
        }
        const int root = rootOf[cell];
        if (isEmpty(r) || root < 0)
            continue;
        const int first = drawnFirst[cell];
        const std::vector<Point> points = Drawing::samples(r);
        const Item* plate = nullptr;
        for (const Item& picture : items) {
            if (picture.kind == Kind::Text || picture.root != root || picture.last >= first ||
                (plate && picture.last < plate->last) || spansSurface(picture.shown, surface) ||
                isAncestor(cell, picture.node) || area(picture.shown) <= area(r) ||
                area(intersection(picture.shown, r)) < 0.5f * area(r) || drawnUnder(picture, points) < kPlateShare)
                continue;
            plate = &picture;
        }
        bool cut = false;
        if (plate) {
            const Rect& p = plate->shown;
            cut = std::max({p.minX() - r.minX(), r.maxX() - p.maxX(), p.minY() - r.minY(), r.maxY() - p.maxY()}) > kSlack;
        }
        // The clips its pieces are cut by, past the content of a scroll view.
        const Node* clipper = nullptr;
        for (std::size_t k = 0; !cut && k < pieces.size(); ++k) {
            const Piece& piece = pieces[k];
            if (!piece.clipped || !piece.clipNode || !(piece.quad->node == cell || isAncestor(cell, piece.quad->node)) ||
                (panel && onButtonOf(cell, piece.quad->node)))
                continue;
            const Rect& ink = piece.ink;
            const Rect& clip = piece.clip;
            float past[4] = {clip.minX() - ink.minX(), ink.maxX() - clip.maxX(), clip.minY() - ink.minY(),
                             ink.maxY() - clip.maxY()};
            if (auto* scroll = dynamic_cast<const engine::ScrollView*>(piece.clipNode)) {
                // Only what no scrolling brings into view: past the content's own edge.
                const Rect content = drawing.designToPixels(scroll->container(), scroll->container()->contentSize());
                const float beyond[4] = {content.minX() - ink.minX(), ink.maxX() - content.maxX(),
                                         content.minY() - ink.minY(), ink.maxY() - content.maxY()};
                for (int side = 0; side < 4; ++side)
                    past[side] = std::min(past[side], beyond[side]);
            }
            if (*std::max_element(past, past + 4) > kSlack) {
                cut = true;
                clipper = piece.clipNode;
            }
        }
        if (cut) {
            LayoutCheck::Finding finding = findingOf(kCutByFrame, cell, r, plate);
            if (clipper)
                finding.other = LayoutCheck::className(clipper) + " (its clip)";
            findings.push_back(std::move(finding));
        }
    }

    // n: an empty list in a window whose requests were answered: a scroll view with no row drawn in
    // it, or a column or grid of like cells with nothing on any of them. What a row shows: a text,
    // or a solid picture that is no plain plate (an icon); a line or a frame is none.
    // Its middle and the middles of its quarters.
    auto middles = [](const Rect& r) {
        return std::array<Point, 5>{r.center(), Point(r.minX() + r.size.width / 4.f, r.minY() + r.size.height / 4.f),
                                    Point(r.maxX() - r.size.width / 4.f, r.minY() + r.size.height / 4.f),
                                    Point(r.minX() + r.size.width / 4.f, r.maxY() - r.size.height / 4.f),
                                    Point(r.maxX() - r.size.width / 4.f, r.maxY() - r.size.height / 4.f)};
    };
    auto shows = [&](const Item& item) {
        if (item.kind == Kind::Text || dynamic_cast<const XTextImageSprite*>(item.node))
            return true;
        const Rect& r = item.shown;
        if (r.size.width <= kLineThickness || r.size.height <= kLineThickness)
            return false;
        const auto at = middles(r);
        for (int k : item.pieces) {
            const Piece& piece = pieces[std::size_t(k)];
            if (plainPlate(piece))
                continue;
            for (const Point& p : at)
                if (piece.shown.containsPoint(p) && drawing.alphaAt(piece, p) >= 0.5f)
                    return true;
        }
        return false;
    };
    // A frame clear inside (the chosen card's frame laid over it) is no panel: what it frames is
    // drawn under it.
    auto clearInside = [&](const Item& item) {
        const auto at = middles(item.shown);
        for (int k : item.pieces) {
            const Piece& piece = pieces[std::size_t(k)];
            for (const Point& p : at)
                if (piece.shown.containsPoint(p) && drawing.alphaAt(piece, p) >= 0.5f)
                    return false;
        }
        return true;
    };
    if (context.answered) {
        for (const Root& root : roots)
            const_cast<Node*>(root.node)->walk([&](Node* node) {
                auto* scroll = dynamic_cast<engine::ScrollView*>(node);
                if (!scroll || !scroll->isVisibleInTree() || !scroll->container())
                    return;
                const Rect view = intersection(drawing.designToPixels(scroll, scroll->viewSize()), surface);
                if (view.size.width < kLeastCellSize || view.size.height < kLeastCellSize)
                    return;
                const bool rows = std::any_of(items.begin(), items.end(), [&](const Item& item) {
                    return isAncestor(scroll->container(), item.node) && item.shown.intersects(view) && shows(item);
                });
                if (!rows)
                    findings.push_back(findingOf(kEmptyList, scroll, view, nullptr));
            });
        for (const Cells& g : cellGroups) {
            if (g.table || g.members.size() < kLeastListCells || rootOf[g.members.front()] < 0)
                continue;
            const Rect first = rectOf(g.members.front());
            if (first.size.width < kLeastCellSize || first.size.height < kLeastCellSize)
                continue;
            bool filled = false;
            Rect all;
            for (const Node* member : g.members) {
                const Rect r = rectOf(member);
                all = unite(all, r);
                for (const Item& item : items) {
                    if (item.root != rootOf[member] || !r.containsPoint(item.shown.center()) || area(item.shown) > area(r) + 1.f)
                        continue;
                    if (shows(item)) {
                        filled = true;
                        break;
                    }
                }
                if (filled)
                    break;
            }
            if (!filled)
                findings.push_back(findingOf(kEmptyList, g.parent, all, nullptr));
        }
        // A panel with nothing on it: no text or icon outside a button, and fewer than three buttons.
        auto inButton = [](const Node* node) {
            for (const Node* n = node; n; n = n->parent())
                if (dynamic_cast<const engine::MenuItem*>(n) || dynamic_cast<const engine::Control*>(n))
                    return true;
            return false;
        };
        for (const Item& panel : items) {
            if (!inEntry(panel) || panel.kind != Kind::Picture || panel.shown.size.width < kPanelSize ||
                panel.shown.size.height < kPanelSize || spansSurface(panel.shown, surface) || shows(panel) ||
                clearInside(panel))
                continue;
            int buttons = 0;
            bool filled = false;
            for (const Item& item : items) {
                if (&item == &panel || item.root != panel.root || item.first < panel.first ||
                    area(item.shown) >= area(panel.shown) || !panel.shown.containsPoint(item.shown.center()))
                    continue;
                if (item.kind == Kind::Button)
                    ++buttons;
                else if (!inButton(item.node) && shows(item))
                    filled = true;
            }
            if (!filled && buttons < 3)
                findings.push_back(findingOf(kEmptyList, panel.node, panel.shown, nullptr));
        }
    }

    // o to r: what the texts say. The city's texts count on its own shot (no window), the entry's on
    // every shot.
    for (int t : drawnTexts) {
        const Item& text = items[std::size_t(t)];
        if (text.text.empty() || (cityText(text) && !roots.empty()))
            continue;
        if (coveredAfter(Drawing::samples(text.shown), text.last) >= 0.5f)
            continue;
        if (placeholderText(text.text))
            findings.push_back(findingOf(kPlaceholder, text.node, text.shown, nullptr));
        if (countBeyond(text.text))
            findings.push_back(findingOf(kCountBeyond, text.node, text.shown, nullptr));
        if (longTime(text.text))
            findings.push_back(findingOf(kLongTime, text.node, text.shown, nullptr));
        if (date1970(text.text))
            findings.push_back(findingOf(kDate1970, text.node, text.shown, nullptr));
    }
    return findings;
}

} // namespace host
