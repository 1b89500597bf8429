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

// A button or plate: a rounded box shaded from `top` to `bottom` with a gold rim.
void drawPlate(Canvas& atlas, const Frame& f, engine::Color4 top, engine::Color4 bottom) {
    const double radius = std::min(f.h / 3.0, 18.0);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const double cx = std::clamp(double(x), radius, f.w - 1 - radius);
            const double cy = std::clamp(double(y), radius, f.h - 1 - radius);
            const double outside = std::hypot(x - cx, y - cy) - radius;
            if (outside > 0)
                continue;
            const double t = double(y) / f.h;
            engine::Color4 c(mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 235);
            if (outside > -3)
                c = engine::Color4(235, 195, 100, 255);
            atlas.set(f.x + x, f.y + y, c);
        }
}

// The login screen: its background (a valley under a dawn sky, drawn at the design size) in one
// atlas, the start and server buttons, the name plate and the server frame in another.
std::vector<Frame> drawLoginBackground(Canvas& atlas) {
    const Frame background{"create_bg.jpg", 0, 0, 1280, 960};
    for (int y = 0; y < background.h; ++y)
        for (int x = 0; x < background.w; ++x) {
            const double t = double(y) / background.h;
            engine::Color4 c(mix(240, 60, t), mix(170, 70, t), mix(110, 120, t), 255);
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
    // A sword across the name plate, and an arrow on the server button.
    const Frame& plate = plates[4].first;
    for (int i = 40; i < plate.w - 40; ++i)
        for (int w = -2; w <= 2; ++w)
            atlas.set(plate.x + i, plate.y + plate.h / 2 + w + (i - plate.w / 2) / 12,
                      engine::Color4(225, 230, 240, 255));
    for (const Frame* button : {&plates[2].first, &plates[3].first})
        for (int i = 0; i < 18; ++i)
            for (int j = -i; j <= i; ++j)
                atlas.set(button->x + 50 + i, button->y + button->h / 2 + j / 2, engine::Color4(245, 220, 140, 255));
    return frames;
}

struct PlateSpec {
    const char* name;
    int w, h;
    engine::Color4 top, bottom;
};

// Plates packed in rows into the atlas.
std::vector<Frame> drawPlates(Canvas& atlas, const std::vector<PlateSpec>& specs) {
    std::vector<Frame> frames;
    int x = 0, y = 0, rowHeight = 0;
    for (const PlateSpec& spec : specs) {
        if (x + spec.w > atlas.width) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        const Frame frame{spec.name, x, y, spec.w, spec.h};
        drawPlate(atlas, frame, spec.top, spec.bottom);
        frames.push_back(frame);
        x += spec.w + 2;
        rowHeight = std::max(rowHeight, spec.h);
    }
    return frames;
}

// The server list's pictures and the shared window pictures.
std::vector<Frame> drawServerSelectAtlas(Canvas& atlas) {
    const engine::Color4 panel(40, 32, 30, 255), panelLow(20, 15, 14, 255);
    const engine::Color4 line(70, 60, 50, 255), lineLow(40, 34, 30, 255);
    const engine::Color4 lit(170, 120, 50, 255), litLow(110, 70, 30, 255);
    return drawPlates(atlas, {{"server_select_bg.png", 1000, 620, panel, panelLow},
                              {"server_select_lineR.png", 300, 60, line, lineLow},
                              {"server_select_lineR_s.png", 300, 60, lit, litLow},
                              {"server_select_big_n.png", 230, 64, line, lineLow},
                              {"server_select_big_s.png", 230, 64, lit, litLow},
                              {"server_select_lineL.png", 230, 56, line, lineLow},
                              {"server_select_lineL_s.png", 230, 56, lit, litLow}});
}

std::vector<Frame> drawCommonAtlas(Canvas& atlas) {
    const engine::Color4 dim(10, 10, 16, 255), red(190, 50, 40, 255), darkRed(110, 20, 20, 255);
    return drawPlates(atlas, {{"com_layer_bg.png", 1020, 640, dim, dim},
                              {"com_btn_back_n.png", 90, 90, red, darkRed},
                              {"com_btn_back_s.png", 90, 90, darkRed, red},
                              {"tiptext_bg.png", 500, 60, dim, dim},
                              {"quick_loading.png", 64, 64, engine::Color4(235, 195, 100, 255), darkRed}});
}

std::string atlasPlist(const std::vector<Frame>& frames, const std::string& textureFile = "big_loading.pvr.gz") {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const Frame& f : frames) {
        char size[64];
        std::snprintf(size, sizeof size, "{%d,%d}", f.w, f.h);
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string><key>offset</key><string>{0,0}</string>" +
               "<key>rotated</key><false/><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }
    return xml +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           textureFile + "</string></dict></dict></plist>\n";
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
        {"LoginScene_6", "流畅"},
        {"ServerSelectNLayer_1", "最近登录"},
        {"ServerSelectNLayer_2", "服务器列表"},
        {"ServerSelectNLayer_3", "%d-%d区"},
        {"ServerSelectNLayer_5", "流畅"},
        {"ServerSelectNLayer_6", "繁忙"},
        {"ServerSelectNLayer_7", "爆满"},
        {"ServerSelectNLayer_10", "%d-%d区"},
        {"ServerSelectNLayer_11", "推荐"},
        {"LoginScene_7", "繁忙"},
        {"LoginScene_8", "爆满"},
        {"LoginScene_16", "请先登录账号"},
        {"LoginScene_17", "服务器维护中"},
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
    // The login screen's two atlases.
    Canvas loginBackground(2048, 1024), login(1024, 512);
    const std::vector<Frame> backgroundFrames = drawLoginBackground(loginBackground);
    const std::vector<Frame> loginFrames = drawLoginAtlas(login);
    Canvas serverSelect(1024, 1024), common(1024, 1024);
    const std::vector<Frame> serverSelectFrames = drawServerSelectAtlas(serverSelect);
    const std::vector<Frame> commonFrames = drawCommonAtlas(common);
    auto packedTexture = [](const Canvas& canvas) {
        return picturefiles::gzip(
            picturefiles::pvr3(engine::PixelFormat::RGBA8888, canvas.width, canvas.height, canvas.pixels));
    };
    const fs::path work = out / ".demopack-work";
    std::error_code ignored;
    fs::remove_all(work, ignored);
    const bool written =
        writeFile(out / "content_cn.plist", plistOfTexts(interfaceTexts())) &&
        writeFile(out / "tip_cn.plist", plistOfTexts({})) &&
        writeFile(out / "ui" / "pvr" / "big_loading.plist", atlasPlist(frames)) &&
        writeFile(out / "ui" / "pvr" / "big_loading.pvr.gz", texture) &&
        writeFile(out / "ui" / "pvr" / "new_createrole_bg.plist",
                  atlasPlist(backgroundFrames, "new_createrole_bg.pvr.gz")) &&
        writeFile(out / "ui" / "pvr" / "new_createrole_bg.pvr.gz", packedTexture(loginBackground)) &&
        writeFile(out / "ui" / "pvr" / "new_login.plist", atlasPlist(loginFrames, "new_login.pvr.gz")) &&
        writeFile(out / "ui" / "pvr" / "new_login.pvr.gz", packedTexture(login)) &&
        writeFile(out / "ui" / "pvr" / "server_select.plist", atlasPlist(serverSelectFrames, "server_select.pvr.gz")) &&
        writeFile(out / "ui" / "pvr" / "server_select.pvr.gz", packedTexture(serverSelect)) &&
        writeFile(out / "ui" / "pvr" / "com_ui.plist", atlasPlist(commonFrames, "com_ui.pvr.gz")) &&
        writeFile(out / "ui" / "pvr" / "com_ui.pvr.gz", packedTexture(common));
    if (!written || !packResources(out, work, error)) {
        std::fprintf(stderr, "demopack: %s\n", error.empty() ? "cannot write the package" : error.c_str());
        fs::remove_all(work, ignored);
        return 1;
    }
    fs::remove_all(work, ignored);
    std::printf("demopack: wrote %s\n", out.string().c_str());
    return 0;
}
