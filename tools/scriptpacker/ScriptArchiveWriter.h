#pragma once

#include <string>

namespace scriptpacker {

// Writes a zip archive entry by entry with minizip's writer. Entries added with a password use the
// traditional zip encryption (applied by ZipCipher to the compressed bytes, which minizip then
// writes raw with the encrypted flag), which the client's loader opens with its archive password.
class ScriptArchiveWriter {
public:
    enum class Method { Deflate, Store };

    ScriptArchiveWriter() = default;
    ~ScriptArchiveWriter();
    ScriptArchiveWriter(const ScriptArchiveWriter&) = delete;
    ScriptArchiveWriter& operator=(const ScriptArchiveWriter&) = delete;

    // Creates (or replaces) the archive file; its folder must exist.
    bool open(const std::string& path);
    // One file entry under the name; an empty password writes it unencrypted.
    bool addFile(const std::string& name, const std::string& bytes, const std::string& password,
                 Method method = Method::Deflate);
    // A folder entry (the name gets a trailing "/").
    bool addFolder(const std::string& name);
    bool close();
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& text);

    void* zip_ = nullptr;
    std::string error_;
};

} // namespace scriptpacker
