#pragma once

#include <minizip/zip.h>
#include <zlib.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace apptest {

// Writes a zip archive entry by entry, as archivers of Unix systems record them (the mode of each
// entry in the upper half of its external attributes), so that tests can make folder entries,
// symbolic links and hostile names.
class ZipMaker {
public:
    struct Entry {
        std::string name;
        std::string bytes;
        // S_IFREG, S_IFDIR or S_IFLNK (the bytes of a link are its target).
        unsigned type = S_IFREG;
    };

    static bool write(const std::string& path, const std::vector<Entry>& entries) {
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        if (!zip)
            return false;
        bool ok = true;
        for (const Entry& entry : entries) {
            zip_fileinfo info{};
            const unsigned mode = entry.type | (entry.type == S_IFDIR ? 0755u : 0644u);
            info.external_fa = static_cast<uLong>(mode) << 16;
            const int versionMadeBy = (3 << 8) | 20; // Unix
            ok = ok && zipOpenNewFileInZip4(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                            Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                            nullptr, 0, versionMadeBy, 0) == ZIP_OK;
            if (ok && !entry.bytes.empty())
                ok = zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK;
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
        return zipClose(zip, nullptr) == ZIP_OK && ok;
    }

    static std::string read(const std::string& path) {
        std::string bytes;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                bytes.append(buffer, n);
            std::fclose(file);
        }
        return bytes;
    }
};

} // namespace apptest
