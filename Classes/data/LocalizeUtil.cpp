/*
 * Finds texts by key in two dictionaries, loaded together when the single object is first asked
 * for. Both getters and both format functions go through lookUp, which falls back to the key and
 * notes it in a set per file so that the gap is logged once.
 */
#include "data/LocalizeUtil.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Values.h"

#include <memory>

namespace {
std::unique_ptr<LocalizeUtil>& instance() {
    static std::unique_ptr<LocalizeUtil> shared;
    return shared;
}
} // namespace

LocalizeUtil* LocalizeUtil::sharedLocalizeUtil() {
    std::unique_ptr<LocalizeUtil>& shared = instance();
    if (!shared)
        shared.reset(new LocalizeUtil());
    return shared.get();
}

// Destroys the object and lets go of its dictionaries, so object and text pointers obtained
// earlier must not be used afterwards.
void LocalizeUtil::resetForTests() {
    instance().reset();
}

LocalizeUtil::LocalizeUtil() {
    serverTexts_ = load(serverFile_);
    contentTexts_ = load(contentFile_);
}

engine::StringDictionary* LocalizeUtil::load(const std::string& fileName) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/" + fileName;
    // A downloaded file replaces the packaged one whole: a key it lacks is not looked for in the
    // package.
    const std::string path = files.exists(downloaded) ? downloaded : files.fullPathFor(fileName);
    // Never null: a missing or broken file gives an empty dictionary (and a log line).
    return engine::PropertyList::readFile(path);
}

const char* LocalizeUtil::lookUp(const engine::StringDictionary* texts, const char* key, const std::string& fileName,
                                 std::set<std::string>& reported) {
    if (!key)
        return "";
    const auto* text = texts ? texts->getAs<engine::StringValue>(key) : nullptr;
    if (text && !text->text().empty())
        return text->text().c_str();
    // The key stands in for its text; said once per key so a package's gaps can be found.
    if (reported.insert(key).second)
        engine::log("LocalizeUtil: no text for key \"%s\" in %s", key, fileName.c_str());
    // This is the caller's own pointer, so it lasts only as long as the caller keeps the key.
    return key;
}

const char* LocalizeUtil::getContentForKey(const char* key) {
    return lookUp(contentTexts_.get(), key, contentFile_, reportedContent_);
}

const char* LocalizeUtil::getStringForKey(const char* key) {
    return lookUp(serverTexts_.get(), key, serverFile_, reportedServer_);
}

std::string LocalizeUtil::formatContentForKey(const char* key, std::initializer_list<TextArg> args) {
    const char* text = getContentForKey(key);
    // With a null key both the text and the key handed on are empty.
    return TextFormatter::format(text, args, key ? key : "");
}

std::string LocalizeUtil::formatStringForKey(const char* key, std::initializer_list<TextArg> args) {
    const char* text = getStringForKey(key);
    return TextFormatter::format(text, args, key ? key : "");
}
