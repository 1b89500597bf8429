#include "tools/demopack/DemoScripts.h"

#include "app/GameSettings.h"
#include "tools/demopack/DemoCanvas.h"
#include "tools/scriptpacker/ScriptArchiveWriter.h"
#include "tools/scriptpacker/ScriptPacker.h"

namespace fs = std::filesystem;

namespace demopack {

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

} // namespace demopack
