#pragma once

#include "app/LocalizeUtil.h"

#include <initializer_list>
#include <string>

// The one look-up of the text tables: the interface texts ("content" table) and the server texts
// ("tip" table), plain or filled in with arguments.
//
//     texts::get("AssistantAct_4");  texts::format("ZhongJiLayer_5", {stage});
namespace texts {

// The interface text of the key; the key itself when the table has none. Valid for the program's life.
const char* get(const char* key);
// The server text of the key, with the same rules.
const char* server(const char* key);
// The interface text used as a format with these arguments; the key when the text does not fit them.
std::string format(const char* key, std::initializer_list<TextArg> args);

} // namespace texts
