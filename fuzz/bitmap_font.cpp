// Bitmap fonts (.fnt text): the font read against page pictures of 64 x 64, then every glyph
// checked to lie inside its page, as drawing reads it from there.
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/text/BitmapFont.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pages = [] {
        fuzzsupport::folder();
        engine::Image picture(64, 64);
        picture.fill(engine::Color4(255, 255, 255, 255));
        for (const char* name : {"page0.png", "page1.png", "number_green.png"})
            fuzzsupport::writeFile(name, picture.encodePng());
        return true;
    }();
    (void)pages;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto font = engine::BitmapFont::parse(text, fuzzsupport::folder(), "fuzz");
    if (font) {
        for (char32_t c = 0; c < 128; ++c) {
            const engine::BitmapFont::Glyph* g = font->glyph(c);
            if (!g)
                continue;
            const engine::Texture* page = font->page(g->page);
            if (!page || !(g->rect.origin.x + g->rect.size.width <= float(page->pixelWidth())) ||
                !(g->rect.origin.y + g->rect.size.height <= float(page->pixelHeight())))
                __builtin_trap();
            font->advance(c);
            font->kerning(c, c + 1);
        }
    }
    engine::ReleasePool::shared().drain();
    return 0;
}
