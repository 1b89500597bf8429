// demopack <folder>: writes the demo package of the desktop host into the folder: the design-data
// file "config", the interface texts "content_cn.plist" and "tip_cn.plist", the atlases below
// "ui/pvr" (all drawn here), the city map "map/13101" (its file and ground tiles), and the shipped resource package
// "zip_file/res1.zip" with its "zip_file/n_version.txt"; the package holds the script archive "spt/spt.p". Everything
// is made by code; nothing is taken from any game.
#include "configwriter/ConfigWriter.h"
#include "tools/demopack/DemoCanvas.h"
#include "tools/demopack/DemoMap.h"
#include "tools/demopack/DemoMerge.h"
#include "tools/demopack/DemoPictures.h"
#include "tools/demopack/NewcomerPictures.h"
#include "tools/demopack/DemoScripts.h"
#include "tools/demopack/DemoTables.h"
#include "tools/demopack/TourData.h"
#include "tools/demopack/ScreenPictures.h"
#include "tools/demopack/ScreenTexts.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace demopack;

namespace {

std::vector<AtlasPlan> allAtlases() {
    std::vector<AtlasPlan> atlases;
    for (auto part : {shellAtlases, figureAtlases, hudAtlases, talkAtlases, fightAtlases, screenAtlases, activityAtlases,
                      tourAtlases, escortAtlases, fishAtlases, shopAtlases, dungeonAtlases, lotteryAtlases})
        for (AtlasPlan& plan : part())
            atlases.push_back(std::move(plan));
    return atlases;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("usage: demopack <folder>\nWrites the desktop host's demo package into the folder.\n",
                   argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    const fs::path out = argv[1];
    std::string error;
    std::error_code made;
    fs::create_directories(out, made);
    // The tour's tables first: where two parts give a row of one key the first is kept, and the
    // tour's steps (the strengthening's stones and cost among them) are played on its rows.
    std::vector<configwriter::Table> tables = tourTables();
    for (configwriter::Table& table : designTables())
        tables.push_back(std::move(table));
    for (configwriter::Table& table : activityTables())
        tables.push_back(std::move(table));
    for (configwriter::Table& table : escortTables())
        tables.push_back(std::move(table));
    for (configwriter::Table& table : fishTables())
        tables.push_back(std::move(table));
    for (configwriter::Table& table : dungeonTables())
        tables.push_back(std::move(table));
    for (configwriter::Table& table : lotteryTables())
        tables.push_back(std::move(table));
    std::vector<std::pair<std::string, std::string>> texts = interfaceTexts();
    for (auto& text : screenTexts())
        texts.push_back(std::move(text));
    for (auto& text : activityTexts())
        texts.push_back(std::move(text));
    for (auto& text : tourTexts())
        texts.push_back(std::move(text));
    for (auto& text : escortTexts())
        texts.push_back(std::move(text));
    for (auto& text : fishTexts())
        texts.push_back(std::move(text));
    for (auto& text : shopTexts())
        texts.push_back(std::move(text));
    for (auto& text : dungeonTexts())
        texts.push_back(std::move(text));
    for (auto& text : lotteryTexts())
        texts.push_back(std::move(text));
    // The parts of the package may give rows of one table or one text each: one table and one text
    // per name are written.
    std::vector<std::string> notes;
    tables = mergeTables(std::move(tables), notes);
    texts = mergeTexts(std::move(texts), notes);
    for (const std::string& note : notes)
        std::fprintf(stderr, "demopack: %s\n", note.c_str());
    if (!configwriter::writeFile((out / "config").string(), tables, &error)) {
        std::fprintf(stderr, "demopack: %s\n", error.c_str());
        return 1;
    }
    bool written = writeFile(out / "content_cn.plist", plistOfTexts(texts)) &&
                   writeFile(out / "tip_cn.plist", plistOfTexts(screenServerTexts())) &&
                   writeFile(out / "map" / "worldmap" / "mappos.plist", worldMapPositions());
    // The city's music, by the name the game asks for: a short note (WAV data, which the mixer
    // recognises by its header whatever the name).
    written = written && writeFile(out / "music" / "13101.mp3", shortSoundWav(1.5, 392.0));
    // The fight's music and the sounds of a window opening and closing: short silent MPEG audio.
    for (const char* sound : {"music/battle.mp3", "music/effect/open.mp3", "music/effect/close.mp3"})
        written = written && writeFile(out / sound, silentMpegAudio(std::string(sound) == "music/battle.mp3" ? 2.0 : 0.3));
    std::vector<std::string> atlasNotes;
    const std::vector<AtlasPlan> atlases = mergeAtlases(allAtlases(), atlasNotes);
    for (const std::string& note : atlasNotes)
        std::fprintf(stderr, "demopack: %s\n", note.c_str());
    for (const AtlasPlan& atlas : atlases)
        written = written && writeAtlas(out, atlas);
    written = written && writeDungeonMaps(out);
    if (written && (!writeCityMap(out, error) || !writeStageGround(out, error))) {
        std::fprintf(stderr, "demopack: %s\n", error.c_str());
        return 1;
    }
    const fs::path work = out / ".demopack-work";
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!written || !packResources(out, work, error)) {
        std::fprintf(stderr, "demopack: %s\n", error.empty() ? "cannot write the package" : error.c_str());
        fs::remove_all(work, ignored);
        return 1;
    }
    fs::remove_all(work, ignored);
    std::printf("demopack: wrote %s\n", out.string().c_str());
    return 0;
}
