// demopack <folder>: writes the demo package of the desktop host into the folder: the design-data
// file "config", the interface texts "content_cn.plist" and "tip_cn.plist", the loading screen's
// atlas "ui/pvr/big_loading" (drawn here), and the shipped resource package "zip_file/res1.zip"
// with its "zip_file/n_version.txt"; the package holds the script archive "spt/spt.p" with one
// script. Everything is made by code; nothing is taken from any game.
#include "app/GameSettings.h"
#include "configwriter/ConfigWriter.h"
#include "tests/support/PictureFiles.h"
#include "tools/scriptpacker/ScriptArchiveWriter.h"
#include "tools/scriptpacker/ScriptPacker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return bool(in);
}

std::string plistOfTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

// A picture drawn pixel by pixel into a region of the atlas.
struct Canvas {
    int width;
    int height;
    std::vector<engine::Color4> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), engine::Color4(0, 0, 0, 0)) {}
    void set(int x, int y, const engine::Color4& c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
    }
};

std::uint8_t mix(int a, int b, double t) {
    return std::uint8_t(std::clamp(int(std::lround(a + (b - a) * t)), 0, 255));
}

struct Frame {
    std::string name;
    int x, y, w, h;
};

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
    // The picture: night sky over hills, a moon and a banner.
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
            if (y > 50 && y < 120 && x > 80 && x < 420)
                c = engine::Color4(mix(130, 170, double(x - 80) / 340), 24, 24, 240);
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
    // A small sword: a blade on a guard.
    const Frame sword{"sword.png", 660, 40, 48, 48};
    for (int i = 6; i < 44; ++i)
        for (int w = -1; w <= 1; ++w)
            atlas.set(sword.x + i + w, sword.y + 47 - i, engine::Color4(220, 225, 235, 255));
    for (int i = -7; i <= 7; ++i)
        atlas.set(sword.x + 12 + i, sword.y + 35 + i, engine::Color4(160, 110, 40, 255));
    frames.push_back(sword);
    return frames;
}

std::string atlasPlist(const std::vector<Frame>& frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const Frame& f : frames) {
        char size[64];
        std::snprintf(size, sizeof size, "{%d,%d}", f.w, f.h);
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string><key>offset</key><string>{0,0}</string>" +
               "<key>rotated</key><false/><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }
    return xml + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                 "<key>textureFileName</key><string>big_loading.pvr.gz</string></dict></dict></plist>\n";
}

std::vector<configwriter::Table> designTables() {
    using configwriter::Table;
    const signed char I = configwriter::kIntegerColumn;
    const signed char T = configwriter::kTextColumn;
    return {
        Table{"加载提示",
              {I, T, T, T},
              {{1, "", "", "每次登录都能领取在线奖励。"}, {2, "", "", "组队挑战副本,收获更多。"}}},
        Table{"GlobalData", {I}, {{1}}},
        Table{"deleteFilePath", {T}, {}},
        Table{"demoMaps", {I, T}, {{10101, "青石镇"}, {10201, "落霞谷"}, {10301, "望月峰"}}},
        Table{"demoItems", {I, T, I}, {{40001, "回春丹", 1}, {40002, "清心丹", 2}}},
    };
}

std::vector<std::pair<std::string, std::string>> interfaceTexts() {
    return {
        {"LoginScene_1", "客户端版本 %s"},
        {"Download_1", "正在检查资源更新……"},
        {"Download_2", "正在解压游戏资源……"},
        {"Download_3", "无法获取资源版本,请检查网络后重试"},
        {"Download_4", "(首次安装)"},
        {"Download_5", "发现新资源 %s%s,是否下载?"},
        {"Download_6", "资源已是最新"},
        {"Download_7", "资源更新完成"},
        {"Download_8", "资源解压完成"},
        {"Download_9", "网络错误,请重试"},
        {"Download_10", "已下载 %.0fK / %.0fK (%.1fK/s)"},
        {"Download_11", "资源版本 %d"},
        {"GangActDonate_9", "确定"},
        {"GangActDonate_10", "取消"},
        {"LoadResSce_5", "正在连接服务器……"},
        {"LoadResSce_6", "正在检查资源……"},
        {"LoadResSce_8", "无法连接服务器,请重试"},
        {"LoadResSce_14", "正在加载配置 %d/%d"},
        {"LoadResSce_15", "正在准备游戏 %d/3"},
        {"Loading_1", "小提示:%s"},
        {"Loading_2", "正在加载……"},
    };
}

bool packResources(const fs::path& out, const fs::path& work, std::string& error) {
    const fs::path modules = work / "modules";
    writeFile(modules / "main.lua", "print(\"demo scripts started\")\n");
    writeFile(work / "order.json", "{\"pb\": [], \"proto\": [], \"func\": [\"main\"]}\n");
    const fs::path archive = work / "spt.p";
    if (!scriptpacker::packFolder(modules.string(), (work / "order.json").string(), archive.string(),
                                  GameSettings::kDefaultScriptArchivePassword, &error))
        return false;
    std::string archiveBytes;
    if (!readFile(archive, archiveBytes)) {
        error = "cannot read the script archive";
        return false;
    }
    const fs::path package = out / "zip_file" / "res1.zip";
    fs::create_directories(package.parent_path());
    scriptpacker::ScriptArchiveWriter zip;
    if (!zip.open(package.string()) || !zip.addFolder("spt") || !zip.addFile("spt/spt.p", archiveBytes, "") ||
        !zip.close()) {
        error = zip.error();
        return false;
    }
    const long long kilobytes = (long long)(fs::file_size(package) + 999) / 1000;
    return writeFile(out / "zip_file" / "n_version.txt",
                     "{\"resources\":[{\"v\":1,\"m\":" + std::to_string(kilobytes) + "}],\"data_ver\":7}\n");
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
    if (!configwriter::writeFile((out / "config").string(), designTables(), &error)) {
        std::fprintf(stderr, "demopack: %s\n", error.c_str());
        return 1;
    }
    Canvas atlas(1024, 1024);
    const std::vector<Frame> frames = drawLoadingAtlas(atlas);
    const std::string texture =
        picturefiles::gzip(picturefiles::pvr3(engine::PixelFormat::RGBA8888, atlas.width, atlas.height, atlas.pixels));
    const fs::path work = out / ".demopack-work";
    std::error_code ignored;
    fs::remove_all(work, ignored);
    const bool written = writeFile(out / "content_cn.plist", plistOfTexts(interfaceTexts())) &&
                         writeFile(out / "tip_cn.plist", plistOfTexts({})) &&
                         writeFile(out / "ui" / "pvr" / "big_loading.plist", atlasPlist(frames)) &&
                         writeFile(out / "ui" / "pvr" / "big_loading.pvr.gz", texture);
    if (!written || !packResources(out, work, error)) {
        std::fprintf(stderr, "demopack: %s\n", error.empty() ? "cannot write the package" : error.c_str());
        fs::remove_all(work, ignored);
        return 1;
    }
    fs::remove_all(work, ignored);
    std::printf("demopack: wrote %s\n", out.string().c_str());
    return 0;
}
