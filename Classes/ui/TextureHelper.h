#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {
class Sprite;
class SpriteGroup;
class SpriteFrame;
} // namespace engine

// The answer of TextureHelper::getBaseRoleRes: the atlas a role sprite loads.
class ResFileData {
public:
    // A file was found (in the package or in the download folder).
    bool isFileEixt = false;
    // The atlas to load: the relative path when packaged, the full path when downloaded, the fallback atlas of the kind
    // when nothing was found.
    std::string fileName;
    // Set when fileName is the fallback of the kind because no file was found.
    bool isFallback = false;
};

// Loads and unloads the sprite atlases of the interface, the dungeon maps and the role parts, always preferring the
// copy that an update placed in the writable folder's "loaddir/" over the packaged one, and makes icon sprites for
// skills and goods from the design tables. A stateless singleton, created on first use and reachable from scripts. Main
// thread only.
class TextureHelper {
public:
    static TextureHelper* shared();

    // Interface atlases "ui/pvr/<name>.plist" with their ".pvr.gz" textures.
    void addSpriteFramesWithPVRGZFile(const char* name);
    void removeSpriteFramesAndPVRGZTexture(const char* name);
    // A new sprite batch node of the atlas's texture when that texture is already loaded; null otherwise. Loads
    // nothing.
    engine::SpriteGroup* addSpriteGroupWithPVRGZFile(const char* name, std::size_t capacity);

    // Dungeon map atlases "ui/fuben/<id>.plist" with their ".pvr.gz" textures.
    void addSpriteFramesWithFubenFile(int fubenId);
    void removeSpriteFramesAndFubenTexture(int fubenId);

    // Interface atlases with a plain picture "ui/pvr/<name>.png"; no download copy.
    void addSpriteFramesWithPNGFile(const char* name);
    void removeSpriteFramesAndPNGTexture(const char* name);

    // The frame of that name in the frame cache, or null.
    engine::SpriteFrame* getSpriteFrameByName(const char* name);

    // The icon of a skill: the frame "<column r of its "Skill技能表" row>.png"; null without a row.
    engine::Sprite* getSkillSpriteFromSkillId(int skillId);
    engine::SpriteFrame* getSkillSpriteFrameFromSkillId(int skillId);
    // The icon of an item or a piece of equipment: the frame "<icon id>.png"; null when the id is of neither kind or
    // has no row.
    engine::Sprite* getItemSpriteFromSkillId(int goodsId);
    engine::SpriteFrame* getItemSpriteFrameFromSkillId(int goodsId);

    // A new sprite of the picture file found through the search paths, else of the copy under "loaddir/"; null when
    // neither exists.
    engine::Sprite* getSpriteFromFile(const char* path);

    // The atlas of a role part: `kind` is the kind of a role data source (0 to 14) and first, second and third its
    // first three values. A new record that the caller owns.
    ResFileData* getBaseRoleRes(int kind, int first, int second, int third);

private:
    TextureHelper();

    // How many loads of each interface sheet ("ui/pvr/<name>") are not yet unloaded.
    std::map<std::string, int> sheetHolders_;
};
