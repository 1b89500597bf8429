#include "script/ScriptArchive.h"

#include "app/GameSettings.h"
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

// Inflates raw deflate data in chunks of 8192 bytes; the zlib error code, or Z_OK.
int inflateRaw(const std::string& in, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return Z_MEM_ERROR;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    char chunk[kReadChunk];
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof(chunk) - stream.avail_out);
    } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    inflateEnd(&stream);
    if (result == Z_STREAM_END)
        return Z_OK;
    return result == Z_OK ? Z_DATA_ERROR : result; // the data ended before the stream did
}

// Reads the current entry with the password: opened raw, decrypted, inflated and checked against
// its CRC. False (logged as the loader's open or read failure) when any of that fails.
bool readEntry(void* archive, const unz_file_info64& info, const char* name, const std::string& password,
               std::string& content) {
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
        const int result = inflateRaw(stored, content);
        if (result != Z_OK) {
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
    if (crc != info.crc || content.size() != info.uncompressed_size) {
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
            if (!readEntry(archive.get(), info, name, password, content))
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
