/*
 * Deletes stale files below loaddir/ by two routes. deleteDownloadFile takes names from a design
 * table and passes each through confinedDownloadPath, since table text could point elsewhere;
 * deleteOldData uses the fixed list below and skips that check. Both end in removeIfPresent, which
 * unlinks single files and leaves folders alone.
 */
#include "app/FixHelper.h"

#include "app/DownloadManager.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "records/GlobalDataHelper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kOldDataFiles[] = {
    "loaddir/config",           "loaddir/tip_cn.plist",     "loaddir/content_cn.plist", "loaddir/fonts/bfonts.png",
    "loaddir/fonts/bfonts.fnt", "loaddir/fonts/xfonts.png", "loaddir/fonts/xfonts.fnt",
};

// The real path of an existing folder, empty when it cannot be resolved.
std::string realFolder(const std::string& path) {
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return std::string();
    std::string real(buffer);
    // The closing slash makes the prefix test in confinedDownloadPath stop at a folder boundary:
    // "/w/loaddir2/" does not begin with "/w/loaddir/", but it would begin with "/w/loaddir".
    if (real.empty() || real.back() != '/')
        real += '/';
    return real;
}

} // namespace

FixHelper* FixHelper::sharedFixHelper() {
    static FixHelper instance;
    return &instance;
}

// Checks the name twice: first as text, component by component, then against the real folders on
// disk. "fonts/../../a" fails at its second component; "fonts/a.png" passes the text check and
// then needs fonts/ to exist, as a parent that cannot be resolved also gives an empty result.
std::string FixHelper::confinedDownloadPath(const std::string& name) {
    if (name.empty() || name[0] == '/')
        return std::string();
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return std::string();
        start = end + 1;
    }
    const std::string root = engine::FileUtils::shared().writablePath() + "loaddir/";
    const std::string full = root + name;
    const std::string realRoot = realFolder(root);
    if (realRoot.empty())
        return std::string();
    // The folder that holds the file, with every link on the way resolved, must lie inside.
    const std::size_t slash = full.find_last_of('/');
    const std::string realParent = realFolder(full.substr(0, slash + 1));
    if (realParent.empty() || realParent.compare(0, realRoot.size(), realRoot) != 0)
        return std::string();
    return full;
}

void FixHelper::removeIfPresent(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, and unlink removes the link, not its target. A missing path or
    // a folder is passed over silently.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return;
    if (::unlink(path.c_str()) != 0)
        engine::log("can not remove file[%s]", path.c_str());
}

void FixHelper::deleteDownloadFile() {
    GlobalDataObject* switches = GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject;
    if (!switches || !switches->isDeleteDownloadFile)
        return;
    XDataArray* table = design::table("deleteFilePath");
    if (!table)
        return;
    for (int i = 0; i < table->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        XDataDictElement* cell = row ? row->valueForKey("a") : nullptr;
        if (!cell)
            continue;
        const std::string name = cell->getString();
        const std::string path = confinedDownloadPath(name);
        if (path.empty()) {
            if (!name.empty())
                engine::log("deleteFilePath: skipped \"%s\" (not a path inside loaddir/)", name.c_str());
            continue;
        }
        removeIfPresent(path);
    }
}

void FixHelper::deleteOldData() {
    const std::string& writable = engine::FileUtils::shared().writablePath();
    for (const char* name : kOldDataFiles)
        removeIfPresent(writable + name);
}

void FixHelper::deleteOldDataWhenNewClientVersion() {
    // The version is 0 until a network version file has been read, and 0 counts as old. A version
    // of 5 still deletes, 6 keeps the files.
    if (DownloadManager::shared()->getDataVersion() <= 5)
        deleteOldData();
}
