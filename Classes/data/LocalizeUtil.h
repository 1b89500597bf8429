#pragma once

#include "data/TextFormatter.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefCounted.h"

#include <initializer_list>
#include <set>
#include <string>

// The texts shown to the player, by key: the interface texts of "content_cn.plist" and the
// texts of the server's notices of "tip_cn.plist" (two separate name spaces). Each file is read
// from the writable folder's "loaddir/" when an update put it there, else from the package.
// A missing key, or one whose text is empty, yields the key itself. Main thread only.
class LocalizeUtil {
public:
    static LocalizeUtil* sharedLocalizeUtil();

    // The interface text; valid for the life of the program (or the caller's own key).
    const char* getContentForKey(const char* key);
    // The server text; the same rules.
    const char* getStringForKey(const char* key);

    // The interface or server text used as a format with these arguments, checked placeholder by
    // placeholder (TextFormatter); the key itself when the text does not fit the arguments.
    std::string formatContentForKey(const char* key, std::initializer_list<TextArg> args);
    std::string formatStringForKey(const char* key, std::initializer_list<TextArg> args);

    // Forgets the loaded texts; the next sharedLocalizeUtil() loads both files again (tests only).
    static void resetForTests();

private:
    LocalizeUtil();
    static engine::StringDictionary* load(const std::string& fileName);
    static const char* lookUp(const engine::StringDictionary* texts, const char* key, const std::string& fileName,
                              std::set<std::string>& reported);

    engine::Retained<engine::StringDictionary> serverTexts_;
    engine::Retained<engine::StringDictionary> contentTexts_;
    std::string serverFile_ = "tip_cn.plist";
    std::string contentFile_ = "content_cn.plist";
    // The keys already reported as having no text.
    std::set<std::string> reportedServer_;
    std::set<std::string> reportedContent_;
};
