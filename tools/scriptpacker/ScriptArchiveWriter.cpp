/*
 * Builds a zip archive through minizip while doing the compression and encryption of file entries
 * itself. The calls run open, then addFile and addFolder in any mix, then close, which writes the
 * central directory a reader needs. Each file entry goes from plain bytes to deflated or stored
 * bytes, then through ZipCipher when a password is given, and is handed over raw. All methods
 * share the one zip handle and leave the reason for a failure in the error text.
 */
#include "tools/scriptpacker/ScriptArchiveWriter.h"

#include "tools/scriptpacker/ZipCipher.h"

#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <ctime>

namespace scriptpacker {

namespace {

// Stamps entries with the current local time. The year is given in full, so a tm_year of 124
// becomes 2024, while the month stays counted from 0 as minizip takes it.
zip_fileinfo fileInfo() {
    zip_fileinfo info{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

// Negative window bits give a bare deflate stream without zlib's header and checksum, the form a
// zip entry holds.
bool deflateRaw(const std::string& in, std::string& out) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // The bound covers the worst case, so a single Z_FINISH call can end the stream; the string is
    // cut to the real length afterwards.
    out.resize(deflateBound(&stream, static_cast<uLong>(in.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

ScriptArchiveWriter::~ScriptArchiveWriter() {
    close();
}

bool ScriptArchiveWriter::fail(const std::string& text) {
    error_ = text;
    return false;
}

bool ScriptArchiveWriter::open(const std::string& path) {
    close();
    zip_ = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    return zip_ ? true : fail("can not create " + path);
}

bool ScriptArchiveWriter::addFile(const std::string& name, const std::string& bytes, const std::string& password,
                                  Method method) {
    if (!zip_)
        return fail("archive not open");
    // Taken over the plain bytes, before compression: the encryption header and the entry's
    // closing record both need this value.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    // Compressed here and written raw, so that the encryption is ours (see ZipCipher).
    std::string stored;
    if (method == Method::Deflate) {
        if (!deflateRaw(bytes, stored))
            return fail("can not compress " + name);
    } else {
        stored = bytes;
    }
    // Encryption must follow compression, because encrypted bytes look random and would hardly
    // shrink.
    if (!password.empty())
        stored = ZipCipher::encryptEntry(password, stored, static_cast<std::uint32_t>(crc));
    zip_fileinfo info = fileInfo();
    const int zipMethod = method == Method::Deflate ? Z_DEFLATED : 0;
    const int level = method == Method::Deflate ? Z_DEFAULT_COMPRESSION : 0;
    const uLong encrypted = password.empty() ? 0 : 1; // general purpose flag bit 0
    // The 1 after the level selects raw mode and the null password keeps minizip from encrypting a
    // second time; the flag tells readers that the entry is encrypted.
    if (zipOpenNewFileInZip4_64(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, zipMethod, level, 1,
                                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, encrypted, 0) != ZIP_OK)
        return fail("can not add " + name);
    const bool written =
        stored.empty() || zipWriteInFileInZip(zip_, stored.data(), static_cast<unsigned>(stored.size())) == ZIP_OK;
    // In raw mode minizip never sees the plain content, so its size and CRC are passed in here.
    // The entry is closed even after a failed write.
    const bool closed = zipCloseFileInZipRaw64(zip_, bytes.size(), crc) == ZIP_OK;
    return written && closed ? true : fail("can not write " + name);
}

bool ScriptArchiveWriter::addFolder(const std::string& name) {
    if (!zip_)
        return fail("archive not open");
    const std::string folder = !name.empty() && name.back() == '/' ? name : name + "/";
    zip_fileinfo info = fileInfo();
    if (zipOpenNewFileInZip64(zip_, folder.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) != ZIP_OK)
        return fail("can not add " + folder);
    return zipCloseFileInZip(zip_) == ZIP_OK ? true : fail("can not add " + folder);
}

bool ScriptArchiveWriter::close() {
    if (!zip_)
        return true;
    const bool closed = zipClose(zip_, nullptr) == ZIP_OK;
    // Cleared even when closing failed, so that a later close or the destructor does not use the
    // released handle again.
    zip_ = nullptr;
    return closed ? true : fail("can not finish the archive");
}

} // namespace scriptpacker
