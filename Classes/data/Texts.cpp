/*
 * Forwards the text look-ups to the shared LocalizeUtil: get and format use its content methods,
 * server uses getStringForKey.
 */
#include "data/Texts.h"

namespace texts {

const char* get(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

const char* server(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getStringForKey(key);
}

std::string format(const char* key, std::initializer_list<TextArg> args) {
    return LocalizeUtil::sharedLocalizeUtil()->formatContentForKey(key, args);
}

} // namespace texts
