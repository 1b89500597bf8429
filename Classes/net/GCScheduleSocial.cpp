/*
 * Turns friend and chat messages into quick tips, banners and lines in the stored chat lists. Each
 * handler decodes its message and returns without effect when that fails. Chat lines go through
 * addChatLine, which keeps the lists bounded, and one message may land in the common list as well
 * as in the list of its channel. Names and texts placed inside colour marks here are escaped
 * first.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/ChatObject.h"
#include "records/ChatPrivateObject.h"
#include "records/FriendObject.h"
#include "records/FriendsBlessObject.h"
#include "records/GlobalDataHelper.h"

#include "chat.pb.h"

#include <algorithm>
#include "friend.pb.h"

using namespace gcschedule;

namespace {

// Adds a chat line, dropping the oldest first when the list is full.
void addChatLine(XDataArray* list, XDataObject* line) {
    // The limit is 20 until the global data object exists, and also when its value is below 1. A
    // limit of 0 would keep the loop below running on an empty list, since a count of 0 still
    // meets it.
    int limit = store()->globalDataObject ? store()->globalDataObject->maxChatNum : 20;
    if (limit < 1)
        limit = 20;
    limit = std::min(limit, GlobalDataObject::kMostChatLines);
    // A loop rather than a single removal, because the limit may have shrunk since the last line.
    // With 23 lines and a limit of 20, four are removed and the new one makes 20.
    while (list->count() >= limit)
        list->removeObjectAtIndex(0, true);
    list->addObject(line);
}

} // namespace

// ---- friends and chat -------------------------------------------------------------------------

void GCScheduleHelper::schedule50_8(ResponseData* response) {
    game::GFriend::Msg_50_8_ message;
    if (!decode(message, response, "game::GFriend::Msg_50_8_"))
        return;
    const FriendObject other(message.friend_());
    const std::string name = RichTextHelper::escapeText(other.name);
    switch (message.operation()) {
    case 1:
        quickTip(formatted("GCSHelp_8", {name}));
        break;
    case 2:
    case 7:
        quickTip(formatted("GCSHelp_9", {name}));
        break;
    case 3:
    case 5:
        quickTip(formatted("GCSHelp_10", {name}));
        break;
    case 4:
    case 6:
        quickTip(formatted("GCSHelp_11", {name}));
        break;
    case 8:
        quickTip(formatted("GCSHelp_12", {name}));
        break;
    case 9: {
        // An online value of exactly 1 selects GCSHelp_14, anything else GCSHelp_15. When
        // isYinni() is true that text is the whole tip, formatted with the name; otherwise its
        // unformatted text becomes the second argument of GCSHelp_13.
        const char* state = other.online == 1 ? "GCSHelp_14" : "GCSHelp_15";
        if (views().isYinni())
            quickTip(formatted(state, {name}));
        else
            quickTip(formatted("GCSHelp_13", {name, content(state)}));
        break;
    }
    default:
        break;
    }
}

void GCScheduleHelper::schedule50_11(ResponseData* response) {
    game::GFriend::Msg_50_11_ message;
    if (!decode(message, response, "game::GFriend::Msg_50_11_"))
        return;
    recordlists::append<FriendsBlessObject>(store()->friendsBlessArray, message.blesslist());
    views().updateTipsUI();
}

void GCScheduleHelper::schedule60_1(ResponseData* response) {
    game::GChat::Msg_60_1_ message;
    if (!decode(message, response, "game::GChat::Msg_60_1_"))
        return;
    GlobalDataHelper* data = store();
    switch (message.type()) {
    case 1:
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        break;
    case 2:
        // Each list gets an object of its own, so trimming one list does not touch the line held
        // by the other.
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoGangArray, new ChatObject(message));
        break;
    case 3:
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoTeamArray, new ChatObject(message));
        break;
    case 4: {
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoLoudspeakerArray, new ChatObject(message));
        // Only the name stands inside the colour mark: name Ann with text hi gives "</cyelAnn> :
        // hi".
        const std::string line = "</cyel" + RichTextHelper::escapeText(message.name()) +
                                 "> : " + RichTextHelper::escapeText(message.chatdata());
        views().showChatLoudSpeaker(line);
        break;
    }
    default:
        break;
    }
}

void GCScheduleHelper::schedule60_2(ResponseData* response) {
    game::GChat::Msg_60_2_ message;
    if (!decode(message, response, "game::GChat::Msg_60_2_"))
        return;
    GlobalDataHelper* data = store();
    auto* line = new ChatPrivateObject(message);
    addChatLine(data->chatInfoPrivArray, line);
    // The common list's line is built from the private one, which must still exist here. It does,
    // because addChatLine removes old lines before it adds the new one.
    addChatLine(data->chatInfoAllArray, new ChatObject(line));
    // A chatrid of 0 means no private chat partner is set, so this sender becomes the partner.
    // Later senders leave an existing partner in place.
    if (data->chatrid == 0) {
        data->chatrid = message.sender();
        data->chatRoleName = message.name();
    }
}

void GCScheduleHelper::schedule60_3(ResponseData* response) {
    game::GChat::Msg_60_3_ message;
    if (!decode(message, response, "game::GChat::Msg_60_3_"))
        return;
    XDataDictionary* notice = row(ConfigDataHelper::sharedConfigDataHelper()->worldNoticeArray, "a", message.id());
    if (!notice) {
        engine::log("60,3: no world notice %d", message.id());
        return;
    }
    std::vector<std::string> values;
    for (const std::string& value : message.paramvalue())
        values.push_back("</cgre" + RichTextHelper::escapeText(value) + ">");
    // The values fill the marks in order: "{XXX} beat {XXX}" with Ann and Bob becomes "</cgreAnn>
    // beat </cgreBob>". The search resumes after each inserted value, so a mark inside a player's
    // text is not filled.
    const std::string text = fillMarks(design::cellText(notice, "b"), values);
    // Stays 0 when the row has no "d" cell, and the notice is then shown nowhere.
    int kind = 0;
    cellInt(notice, "d", kind);
    GlobalDataHelper* data = store();
    switch (kind) {
    case 1:
        views().showActivityBanner(text);
        break;
    case 2:
        views().showRoleBanner(text);
        break;
    case 3:
        addChatLine(data->chatInfoAllArray, new ChatObject(3, text.c_str()));
        break;
    case 4:
        addChatLine(data->chatInfoAllArray, new ChatObject(4, text.c_str()));
        addChatLine(data->chatInfoGangArray, new ChatObject(4, text.c_str()));
        break;
    default:
        break;
    }
}

void GCScheduleHelper::schedule60_5(ResponseData* response) {
    game::GChat::Msg_60_5_ message;
    if (!decode(message, response, "game::GChat::Msg_60_5_"))
        return;
    if (!message.content().empty())
        views().showActivityBanner("</cred" + RichTextHelper::escapeText(message.content()) + ">");
}
