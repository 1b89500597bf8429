// Sprite atlases: a property list of frames read against a texture of 64 x 32, then every frame
// drawn into a picture, so that a frame the reader let through outside its texture shows.
#include "engine/base/PropertyList.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Texture* texture = [] {
        fuzzsupport::folder();
        engine::Image picture(64, 32);
        picture.fill(engine::Color4(1, 2, 3, 4));
        fuzzsupport::writeFile("sheet.png", picture.encodePng());
        engine::Texture* t = engine::TextureLibrary::shared().loadTexture("sheet.png");
        t->retain();
        return t;
    }();
    fuzzsupport::writeFile("sheet.plist", data, size);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    if (atlas.loadAtlas("sheet.plist", texture)) {
        engine::StringDictionary* plist = engine::PropertyList::readFile("sheet.plist");
        const engine::StringDictionary* frames = plist->dictionaryFor("frames");
        const engine::Image& pixels = *texture->pixels();
        if (!frames)
            __builtin_trap(); // an atlas without frames must not load
        for (const auto& item : *frames) {
            const engine::SpriteFrame* frame = atlas.frameNamed(item.first);
            if (!frame)
                continue;
            const engine::Rect& r = frame->rect();
            const float w = frame->isRotated() ? r.size.height : r.size.width;
            const float h = frame->isRotated() ? r.size.width : r.size.height;
            // Read the frame's last pixel as drawing would: straight from the pixel rows.
            if (w >= 1.f && h >= 1.f) {
                const int x = int(std::floor(r.origin.x + w - 1)), y = int(std::floor(r.origin.y + h - 1));
                if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height())
                    __builtin_trap();
            }
        }
    }
    atlas.removeAllFrames();
    engine::ReleasePool::shared().drain();
    return 0;
}
