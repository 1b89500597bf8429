/*
 * Resolves the paths of atlases, pictures and role parts, loads and unloads their frames and
 * textures, and turns design table ids into icon frames. The helpers in the anonymous namespace
 * build paths and names; the methods hand these to the shared FrameAtlas and TextureLibrary. Loads
 * of the ".pvr.gz" interface sheets are counted in sheetHolders_, so each one has to be paired
 * with one unload; dungeon and PNG atlases are not counted. The icon getters request no atlas
 * themselves: skill icons rely on the sheets the constructor loads, goods icons on a sheet loaded
 * beforehand.
 */
#include "ui/TextureHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace {

// The overloads differ only in the number of ints, which must match the conversions in the
// pattern. A longer result is cut to 255 characters, since snprintf reserves the last byte for the
// terminator.
std::string format(const char* pattern, int a) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

std::string format(const char* pattern, int a, int b) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

std::string format(const char* pattern, int a, int b, int c) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// The frames file and texture of an atlas that an update may have replaced: the download copy when its frames file
// exists, else the packaged pair.
struct AtlasFiles {
    std::string frames;
    std::string texture;
    bool downloaded = false;
};

// Tests only the download's frames file, then takes both paths from the same place, so frames and
// texture never come from different copies. Folder "ui/pvr/" and base "guild" give
// "ui/pvr/guild.plist", or the same path under "loaddir/" in the writable folder. The packaged
// pair is returned untested; callers that care check it themselves.
AtlasFiles atlasFiles(const std::string& folder, const std::string& base) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string download = files.writablePath() + "loaddir/" + folder + base;
    if (files.exists(download + ".plist"))
        return {download + ".plist", download + ".pvr.gz", true};
    return {folder + base + ".plist", folder + base + ".pvr.gz", false};
}

// Removes every frame of the cached texture of that path and the texture itself.
void unloadTexture(const std::string& texturePath) {
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    engine::Texture* texture = textures.findTexture(texturePath);
    if (!texture)
        return;
    // The frames are found through the texture pointer, so they go first, while the library still
    // holds the texture.
    engine::FrameAtlas::shared().removeFramesOfTexture(texture);
    textures.removeTexture(texture);
}

XDataDictionary* goodsRow(int goodsId) {
    // The lookup also wants a place for a quality column; icons have no use for it, so the local
    // is dropped.
    const char* qualityColumn = "";
    return design::config()->goodsRow(goodsId, &qualityColumn);
}

// "<the int of the cell>.png", or empty without a row.
std::string iconFrameName(const XDataDictionary* row, const char* column) {
    if (!row)
        return std::string();
    // A row without the cell still yields a name, "0.png", whereas no row yields an empty one.
    // Only the empty name makes the callers return null without a lookup.
    const XDataDictElement* cell = row->valueForKey(column);
    return format("%d.png", cell ? cell->intValue() : 0);
}

std::string skillIconFrameName(int skillId) {
    ConfigDataHelper* config = design::config();
    return iconFrameName(config->findDictWithInt(config->skillInfoArray, "a", skillId), "r");
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::FrameAtlas::shared().frameNamed(name);
}

engine::Sprite* spriteOfFrame(const std::string& name) {
    return name.empty() ? nullptr : screenkit::frameSprite(name);
}

} // namespace

TextureHelper* TextureHelper::shared() {
    // Created by the first call and never deleted, so that first call also pays for the
    // constructor's atlas loads.
    static TextureHelper* instance = new TextureHelper();
    return instance;
}

TextureHelper::TextureHelper() {
    // The skill icons stay loaded for the whole run.
    engine::FrameAtlas& frames = engine::FrameAtlas::shared();
    frames.loadAtlas("ui/com/skills.plist", "ui/com/skills.png");
    frames.loadAtlas("ui/pvr/pet_skill_icon.plist", "ui/pvr/pet_skill_icon.pvr.gz");
}

void TextureHelper::addSpriteFramesWithPVRGZFile(const char* name) {
    if (!name || !*name)
        return;
    const AtlasFiles atlas = atlasFiles("ui/pvr/", name);
    // A downloaded pair was already found by atlasFiles, so only the packaged one needs this test.
    // Leaving here counts no holder.
    if (!atlas.downloaded && !engine::FileUtils::shared().exists(atlas.frames)) {
        engine::log("TextureHelper: no atlas %s", atlas.frames.c_str());
        return;
    }
    // A sheet whose texture is gone (never loaded, or dropped with the cache) is held afresh.
    const bool held = engine::TextureLibrary::shared().findTexture(atlas.texture) != nullptr;
    // The texture lookup has to come before this load, or a first load could look like a sheet
    // that was already held.
    engine::FrameAtlas::shared().loadAtlas(atlas.frames, atlas.texture);
    // A new name starts at 0 here. The first load sets 1, and a second one while the texture is
    // still cached makes it 2.
    int& holders = sheetHolders_[name];
    holders = held ? holders + 1 : 1;
}

void TextureHelper::removeSpriteFramesAndPVRGZTexture(const char* name) {
    if (!name || !*name)
        return;
    // A sheet two screens loaded (a window opened from another, both pages of the guild) stays
    // until the last of them lets it go: the one that closes first must not take the other's frames.
    auto holders = sheetHolders_.find(name);
    // The decrement happens inside the condition, and only when an entry exists. With a count of
    // 2, the first unload leaves 1 and returns; the second reaches 0, drops the entry and unloads.
    // A name without an entry skips the counting and goes straight to the unload.
    if (holders != sheetHolders_.end() && --holders->second > 0)
        return;
    if (holders != sheetHolders_.end())
        sheetHolders_.erase(holders);
    // Uses the same path rule as the load, because the texture is looked up by that path; when
    // none is cached, nothing happens.
    unloadTexture(atlasFiles("ui/pvr/", name).texture);
}

engine::SpriteGroup* TextureHelper::addSpriteGroupWithPVRGZFile(const char* name, std::size_t capacity) {
    if (!name || !*name)
        return nullptr;
    const AtlasFiles atlas = atlasFiles("ui/pvr/", name);
    if (!atlas.downloaded && !engine::FileUtils::shared().exists(atlas.frames))
        return nullptr;
    // Creating a group adds no holder, so the caller still needs its own load of the sheet for as
    // long as it counts on it.
    engine::Texture* texture = engine::TextureLibrary::shared().findTexture(atlas.texture);
    return texture ? engine::SpriteGroup::createFromTexture(texture, capacity) : nullptr;
}

// No holder is counted for dungeon maps: one removal unloads the atlas however many times it was
// added. Id 7 gives the base path "ui/fuben/7".
void TextureHelper::addSpriteFramesWithFubenFile(int fubenId) {
    const AtlasFiles atlas = atlasFiles("ui/fuben/", std::to_string(fubenId));
    engine::FrameAtlas::shared().loadAtlas(atlas.frames, atlas.texture);
}

void TextureHelper::removeSpriteFramesAndFubenTexture(int fubenId) {
    unloadTexture(atlasFiles("ui/fuben/", std::to_string(fubenId)).texture);
}

void TextureHelper::addSpriteFramesWithPNGFile(const char* name) {
    if (!name || !*name)
        return;
    const std::string base = std::string("ui/pvr/") + name;
    engine::FrameAtlas::shared().loadAtlas(base + ".plist", base + ".png");
}

void TextureHelper::removeSpriteFramesAndPNGTexture(const char* name) {
    if (!name || !*name)
        return;
    const std::string base = std::string("ui/pvr/") + name;
    // Frames are removed by the path of their frames file and the texture by its key, so both
    // strings must be built exactly as in the loading method. As there is no count, the first
    // removal takes the atlas away for every user.
    engine::FrameAtlas::shared().removeFramesOfAtlas(base + ".plist");
    engine::TextureLibrary::shared().removeTextureByKey(base + ".png");
}

engine::SpriteFrame* TextureHelper::getSpriteFrameByName(const char* name) {
    return name ? frameNamed(name) : nullptr;
}

engine::Sprite* TextureHelper::getSkillSpriteFromSkillId(int skillId) {
    return spriteOfFrame(skillIconFrameName(skillId));
}

engine::SpriteFrame* TextureHelper::getSkillSpriteFrameFromSkillId(int skillId) {
    return frameNamed(skillIconFrameName(skillId));
}

// Takes a goods id, not a skill id: the row comes from goodsRow and its column "b" holds the
// number of the icon frame.
engine::Sprite* TextureHelper::getItemSpriteFromSkillId(int goodsId) {
    return spriteOfFrame(iconFrameName(goodsRow(goodsId), "b"));
}

engine::SpriteFrame* TextureHelper::getItemSpriteFrameFromSkillId(int goodsId) {
    return frameNamed(iconFrameName(goodsRow(goodsId), "b"));
}

engine::Sprite* TextureHelper::getSpriteFromFile(const char* path) {
    if (!path || !*path)
        return nullptr;
    engine::FileUtils& files = engine::FileUtils::shared();
    // The path as given is tried before the "loaddir/" copy, the reverse of the order in
    // atlasFiles.
    if (files.exists(path))
        return engine::Sprite::createFromFile(path);
    const std::string downloaded = files.writablePath() + "loaddir/" + path;
    if (files.exists(downloaded))
        return engine::Sprite::createFromFile(downloaded);
    return nullptr;
}

// Builds a wanted path and a fallback for the kind, then reports which one applies. isFileEixt and
// isFallback are never both set.
ResFileData* TextureHelper::getBaseRoleRes(int kind, int first, int second, int third) {
    auto* result = new ResFileData();
    std::string path;
    std::string fallback;
    switch (kind) {
    case 0:
    case 2:
        // The values go in reverse order: first 5, second 2, third 1 give "role/role1_2_5.plist",
        // with "role/role1_2_0.plist" as the fallback.
        path = format("role/role%d_%d_%d.plist", third, second, first);
        fallback = format("role/role%d_%d_%d.plist", third, second, 0);
        break;
    case 1:
    case 3:
        path = format("role/Pet/pet_%d.plist", first);
        fallback = format("role/Pet/pet_%d.plist", 20701);
        break;
    case 4:
        path = format("npc/%d.plist", first);
        fallback = "role/baseTestNodeAnimate.plist";
        break;
    case 5:
        path = format("enemy/%d.plist", first);
        fallback = format("enemy/%d.plist", 53001);
        break;
    case 6:
        path = format("weapon/weapon%d_%d_%d.plist", third, second, first);
        fallback = format("weapon/weapon%d_%d_%d.plist", third, second, 1);
        break;
    case 7:
        path = format("role/rider/rider_%d.plist", first);
        fallback = format("role/rider/rider_%d.plist", 24501);
        break;
    case 8:
        path = format("role/mapweapen/mapweapen_%d_%d.plist", third, second);
        // This kind has no substitute, so when the file is missing the same path comes back with
        // isFallback set.
        fallback = path;
        break;
    case 9:
    case 10:
        path = format("wings/wings_%d.plist", first);
        fallback = format("wings/wings_%d.plist", 1);
        break;
    case 11:
    case 12:
        path = format("role/soul/soul_%d.plist", first);
        fallback = format("role/soul/soul_%d.plist", 1);
        break;
    case 13:
    case 14:
        path = format("role/sprite/sprite_%d.plist", first);
        fallback = format("role/sprite/sprite_%d.plist", 12304);
        break;
    default:
        engine::log("TextureHelper::getBaseRoleRes: unknown role part kind %d", kind);
        // The record of an unknown kind has an empty fileName and both flags false, so callers
        // must check for that before loading.
        return result;
    }
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/" + path;
    if (files.exists(path)) {
        result->isFileEixt = true;
        result->fileName = path;
    } else if (files.exists(downloaded)) {
        result->isFileEixt = true;
        result->fileName = downloaded;
    } else {
        // The fallback is not tested for existence; isFileEixt staying false tells the caller that
        // no file was confirmed.
        result->fileName = fallback;
        result->isFallback = true;
    }
    return result;
}
