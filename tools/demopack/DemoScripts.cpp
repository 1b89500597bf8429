/*
 * Packs a folder of script modules into a password-protected archive, reads that archive back and
 * stores it as the one entry of a zip, then writes a small JSON file carrying the zip's size. The
 * steps depend on their order, since each one reads what the step before has written. A failed
 * pack, read or zip step ends the run with false before the version file is touched.
 */
#include "tools/demopack/DemoScripts.h"

#include "data/GameSettings.h"
#include "tools/demopack/DemoCanvas.h"
#include "tools/scriptpacker/ScriptArchiveWriter.h"
#include "tools/scriptpacker/ScriptPacker.h"

namespace fs = std::filesystem;

namespace demopack {

bool packResources(const fs::path& out, const fs::path& work, std::string& error) {
    // The modules and their order file are kept in the source tree (DEMO_SCRIPTS_DIR).
    const fs::path scripts = DEMO_SCRIPTS_DIR;
    const fs::path archive = work / "spt.p";
    std::error_code made;
    fs::create_directories(work, made);
    if (!scriptpacker::packFolder(scripts.string(), (scripts / "order.json").string(), archive.string(),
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
    // Rounds up to whole thousands of bytes: 2500 bytes give 3. The size is read after close(),
    // when the zip is complete.
    const long long kilobytes = (long long)(fs::file_size(package) + 999) / 1000;
    return writeFile(out / "zip_file" / "n_version.txt",
                     "{\"resources\":[{\"v\":1,\"m\":" + std::to_string(kilobytes) + "}],\"data_ver\":7}\n");
}

} // namespace demopack
