#pragma once

// The fight's art and design data, made in a temporary folder: sprite sheets whose frames are
// solid squares, single pictures, a bitmap font of digits and signs, and the skill table.

#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "ui/TextureHelper.h"

#include "configwriter/ConfigWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battletest {

// An atlas of size x size frames side by side whose metadata names the picture beside it.
inline std::string atlasPlist(const std::vector<std::string>& frameNames, const std::string& texture, int size) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    int x = 0;
    const std::string s = std::to_string(size);
    for (const std::string& name : frameNames) {
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" + s + "," + s +
               "}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{" + s + "," + s +
               "}</string></dict>\n";
        x += size;
    }
    xml += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           texture + "</string></dict>\n";
    return xml + "</dict></plist>\n";
}

// Names "<prefix><first>.png" ... "<prefix><first + count - 1>.png".
inline std::vector<std::string> numbered(const std::string& prefix, int count, int first = 0) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i)
        names.push_back(prefix + std::to_string(i) + ".png");
    return names;
}

// A folder of art used as the package, and the caches emptied before and after.
class BattleArt {
public:
    BattleArt() {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        TextureHelper::shared();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        resetCaches();
    }
    ~BattleArt() {
        resetCaches();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().resetForTests();
    }
    BattleArt(const BattleArt&) = delete;
    BattleArt& operator=(const BattleArt&) = delete;

    static void resetCaches() {
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
    }

    // "<base>.plist" and "<base>.png" in the package: the frames in one colour each, cycling.
    void sheet(const std::string& base, const std::vector<std::string>& frames, int size = 16,
               std::vector<engine::Color4> colours = {engine::Color4(255, 255, 255, 255)}) const {
        const std::string name = base.substr(base.find_last_of('/') + 1) + ".png";
        folder.write("package/" + base + ".plist", atlasPlist(frames, name, size));
        engine::Image picture(size * static_cast<int>(frames.size()), size);
        for (int f = 0; f < static_cast<int>(frames.size()); ++f)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    picture.setPixel(f * size + x, y, colours[std::size_t(f) % colours.size()]);
        folder.write("package/" + base + ".png", picture.encodePng());
    }

    // A single picture: PNG, or a gzip-compressed PVR for a ".pvr.gz" name.
    void picture(const std::string& path, int width, int height,
                 const engine::Color4& colour = engine::Color4(255, 255, 255, 255)) const {
        if (path.size() > 7 && path.compare(path.size() - 7, 7, ".pvr.gz") == 0)
            folder.write("package/" + path,
                         picturefiles::gzip(picturefiles::pvr3(engine::PixelFormat::RGBA8888, width, height,
                                                               picturefiles::solid(width, height, colour))));
        else
            folder.write("package/" + path, picturefiles::png(width, height, colour));
    }

    // A bitmap font "fonts/<name>.fnt" of the digits and "+", "-", glyphs 10 x 16 in one colour.
    void digitFont(const std::string& name, const engine::Color4& colour) const {
        const std::string chars = "0123456789+-";
        std::string fnt = "info face=\"n\" size=16\ncommon lineHeight=20 base=16 scaleW=120 scaleH=16 pages=1 "
                          "packed=0\npage id=0 file=\"" +
                          name + ".png\"\nchars count=12\n";
        engine::Image picture(120, 16);
        picture.fill(engine::Color4(0, 0, 0, 0));
        for (std::size_t i = 0; i < chars.size(); ++i) {
            fnt += "char id=" + std::to_string(int(chars[i])) + " x=" + std::to_string(i * 10) +
                   " y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n";
            // A glyph is a bar pattern of its own so that numbers differ on screen.
            for (int y = 2; y < 14; ++y)
                for (int x = 1; x < 9; ++x)
                    if ((x + y + int(i)) % 3 != 0)
                        picture.setPixel(int(i) * 10 + x, y, colour);
        }
        folder.write("package/fonts/" + name + ".fnt", fnt);
        folder.write("package/fonts/" + name + ".png", picture.encodePng());
    }

    // The design file with these tables, loaded.
    void designTables(const std::vector<configwriter::Table>& tables) const {
        std::string bytes, error;
        ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
        folder.write("package/config", bytes);
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        for (int i = config->startOpenConfigFile(); i > 0; --i)
            config->readNextFile();
        config->endOpenConfigFile();
    }

    // A "FightSkill" table: rows of (id, owner kind, name, choreography, step length in tenths,
    // release effect, hit effect, attack animation, sound).
    struct Skill {
        int id;
        int kind;
        const char* name;
        int choreography;
        int tenths;
        int release = 0;
        int hit = 0;
        int attack = 0;
        int sound = 0;
    };
    static configwriter::Table skillTable(const std::vector<Skill>& skills) {
        std::vector<std::vector<configwriter::Cell>> rows;
        for (const Skill& s : skills)
            rows.push_back(
                {s.id, s.kind, s.name, s.choreography, s.release, s.hit, 0, s.attack, 0, s.tenths, 0, s.sound, 0});
        std::vector<signed char> types(13, configwriter::kIntegerColumn);
        types[2] = configwriter::kTextColumn;
        return configwriter::Table{"FightSkill", types, rows};
    }

    testsupport::TempFolder folder;
};

} // namespace battletest
