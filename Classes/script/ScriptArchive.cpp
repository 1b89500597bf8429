#include "script/ScriptArchive.h"

#include "data/GameSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "script/ScriptArchiveCipher.h"

#include <json/json.h>
#include <unzip.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>

namespace {

constexpr int kEntryNameSize = 512;
constexpr int kReadChunk = 8192;

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

std::string baseName(const char* name) {
    const std::string full(name);
    const std::string::size_type slash = full.rfind('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

// Reads the current entry raw (as stored, in chunks of 8192 bytes); false (logged) on a read error.
bool readRaw(void* archive, const char* name, std::string& raw) {
    char chunk[kReadChunk];
    for (;;) {
        const int read = unzReadCurrentFile(archive, chunk, sizeof(chunk));
        if (read == 0)
            break;
        if (read < 0) {
            engine::log("can not read zip file %s, error code is %d", name, read);
            unzCloseCurrentFile(archive);
            return false;
        }
        raw.append(chunk, static_cast<size_t>(read));
    }
    unzCloseCurrentFile(archive);
    return true;
}

enum class Inflated { Whole, Damaged, BeyondLimit };

// Inflates raw deflate data in chunks of 8192 bytes, never to more than `limit` bytes.
Inflated inflateRaw(const std::string& in, std::size_t limit, std::string& out, int& zlibResult) {
    z_stream stream{};
    zlibResult = inflateInit2(&stream, -MAX_WBITS);
    if (zlibResult != Z_OK)
        return Inflated::Damaged;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    char chunk[kReadChunk];
    Inflated outcome = Inflated::Damaged;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        zlibResult = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        if (produced > limit - out.size()) {
            outcome = Inflated::BeyondLimit;
            break;
        }
        out.append(chunk, produced);
        if (zlibResult == Z_STREAM_END)
            outcome = Inflated::Whole;
    } while (zlibResult == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    inflateEnd(&stream);
    if (outcome == Inflated::Damaged && zlibResult == Z_OK)
        zlibResult = Z_DATA_ERROR; // the data ended before the stream did
    return outcome;
}

// Reads the current entry with the password: opened raw, decrypted, inflated and checked against
// its CRC. Nothing inflates beyond the entry's declared size, an entry may not declare more than
// kMaxScriptEntrySize and the archive's entries together not more than kMaxScriptArchiveSize
// (`total` counts what the earlier entries took). False (logged as the loader's open or read
// failure) when any of that fails.
bool readEntry(void* archive, const unz_file_info64& info, const char* name, const std::string& password,
               std::size_t& total, std::string& content) {
    if (info.uncompressed_size > kMaxScriptEntrySize || info.compressed_size > kMaxScriptEntrySize + 64) {
        engine::log("can not read zip file %s: it declares more than the %zu bytes an entry may hold", name,
                    kMaxScriptEntrySize);
        return false;
    }
    const auto declared = static_cast<std::size_t>(info.uncompressed_size);
    if (declared > kMaxScriptArchiveSize - total) {
        engine::log("can not read zip file %s: the archive holds more than %zu bytes", name, kMaxScriptArchiveSize);
        return false;
    }
    total += declared;
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(archive, &method, &level, 1) != UNZ_OK) {
        engine::log("can not open file %s", name);
        return false;
    }
    std::string stored;
    if (!readRaw(archive, name, stored))
        return false;
    if (info.flag & 1) {
        ScriptArchiveCipher cipher(password);
        // With a data descriptor (flag bit 3) the check byte is the high byte of the DOS time.
        const auto check = static_cast<std::uint8_t>((info.flag & 8) ? (info.dosDate >> 8) & 0xff : info.crc >> 24);
        if (!cipher.openEntry(stored, check)) {
            engine::log("can not open file %s", name);
            return false;
        }
        stored = cipher.decryptRest(stored);
    }
    if (method == Z_DEFLATED) {
        int result = Z_OK;
        switch (inflateRaw(stored, declared, content, result)) {
        case Inflated::Whole:
            break;
        case Inflated::BeyondLimit:
            engine::log("can not read zip file %s: it inflates beyond its declared %zu bytes", name, declared);
            return false;
        case Inflated::Damaged:
            engine::log("can not read zip file %s, error code is %d", name, result);
            return false;
        }
    } else if (method == 0) {
        content = std::move(stored);
    } else {
        engine::log("can not read zip file %s, error code is %d", name, UNZ_BADZIPFILE);
        return false;
    }
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    if (crc != info.crc || content.size() != declared) {
        engine::log("can not read zip file %s, error code is %d", name, UNZ_CRCERROR);
        return false;
    }
    return true;
}

// The names listed under the key, in order; an absent key lists none.
std::vector<std::string> listedNames(const Json::Value& order, const char* key) {
    std::vector<std::string> names;
    const Json::Value& list = order[key];
    if (list.isNull())
        return names;
    if (!list.isArray()) {
        engine::log("%s: \"%s\" is not an array, ignored", kScriptOrderFileName, key);
        return names;
    }
    for (const Json::Value& name : list) {
        if (name.isString())
            names.push_back(name.asString());
        else
            engine::log("%s: an entry of \"%s\" is not a name, ignored", kScriptOrderFileName, key);
    }
    return names;
}

} // namespace

std::vector<LuaModule> getDataFromZip() {
    const std::string path = engine::FileUtils::shared().writablePath() + kScriptArchivePath;
    const std::string password = GameSettings::shared()->scriptArchivePassword();

    Archive archive(unzOpen64(path.c_str()));
    if (!archive) {
        engine::log("can not open downloaded zip file %s", path.c_str());
        return {};
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK) {
        engine::log("can not read file global info of %s", path.c_str());
        return {};
    }

    engine::log("start spt uncompressing");
    std::string orderText;
    std::map<std::string, std::string> modules;
    std::size_t total = 0;
    int status = unzGoToFirstFile(archive.get());
    while (status == UNZ_OK) {
        unz_file_info64 info{};
        char name[kEntryNameSize] = {0};
        if (unzGetCurrentFileInfo64(archive.get(), &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) {
            engine::log("can not read file info");
            return {};
        }
        name[kEntryNameSize - 1] = '\0';
        const size_t length = std::char_traits<char>::length(name);
        if (length == 0 || name[length - 1] != '/') {
            std::string content;
            if (!readEntry(archive.get(), info, name, password, total, content))
                return {};
            const std::string base = baseName(name);
            if (base == kScriptOrderFileName)
                orderText = std::move(content);
            else
                modules.emplace(base, std::move(content)); // the first entry of a base name stays
        }
        status = unzGoToNextFile(archive.get());
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        engine::log("can not read next file");
        return {};
    }
    engine::log("end spt uncompressing");
    archive.reset();

    if (orderText.empty()) {
        engine::log("can not find %s", kScriptOrderFileName);
        return {};
    }
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    Json::Value order;
    std::string errors;
    std::istringstream orderStream(orderText);
    if (!Json::parseFromStream(builder, orderStream, &order, &errors) || !order.isObject()) {
        engine::log("can not parse %s", kScriptOrderFileName);
        return {};
    }

    std::vector<LuaModule> result;
    for (const char* group : {"pb", "proto", "func"}) {
        for (const std::string& moduleName : listedNames(order, group)) {
            const std::string entry = moduleName + ".lua";
            const auto found = modules.find(entry);
            if (found == modules.end()) {
                engine::log("can not find %s content", entry.c_str());
                continue;
            }
            result.push_back({moduleName, found->second});
        }
    }
    return result;
}
