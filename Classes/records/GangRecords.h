#pragma once

#include <cstdint>

class GlobalDataHelper;
class XDataDictionary;
namespace game::GFamily {
class Msg_120_2_;
}

// The guild's text limits count UTF-8 characters, not bytes.

// The number of characters of a UTF-8 text: the bytes that are not continuation bytes (10xxxxxx)
// up to the terminating zero; 0 for a null text.
int gangCalcCharCount(const char* text);
// The byte offset at which character n (counted from 1) begins, that is the byte length of the
// first n - 1 characters; the whole byte length when the text has fewer than n characters. Cutting
// a text to this length never splits a character.
int getGangCalcChar(const char* text, int n);

// The player's own guild records in the store and the one reset of everything fetched per guild.
namespace gangrecords {

// The row of the guild base table "帮会基础表" for the guild level (its column "c" is the member
// limit); null for a level without a row.
XDataDictionary* baseRow(int level);

// Merges a guild-info reply (120, 2): its `family` into `gangObject` and its `roleMember` into
// `mainGangObject`, each only when the reply carries it, by the records' merges (a number the reply
// carries as 0 is never applied). `gangDuty` follows the membership's post. Merging the same reply
// twice changes nothing, so every page that asks for (120, 2) merges its own reply.
void mergeGuildInfo(const game::GFamily::Msg_120_2_& reply);

// The leader reward was taken (120, 47): the one number the merge cannot lower.
void clearLeaderReward();

// Forgets what is fetched once per guild: the building levels return to the five defaults, the
// cultivation list is emptied and both fetched-once flags are cleared, so the building and the
// cultivation screens ask the server again.
void resetFetchedGuildData(GlobalDataHelper* store);

// The player has no guild: the role's `gangId` 0, `gangObject` and `mainGangObject` back to their
// defaults (the records themselves stay, others may hold them), `gangDuty` 0, and the fetched data
// reset as above.
void clearGuild(GlobalDataHelper* store);

} // namespace gangrecords
