/*
 * Answers small questions shared across the game: it cuts record strings, looks up names,
 * qualities, guides and prices in the design tables, counts bag slots, formats times, checks files
 * and sends a few fixed requests. Many table queries share one pattern, finding a row by its
 * column a and reading cells with a default, and lists packed into a cell go through
 * cutStringToArray and recordField. Player state is read from GlobalDataHelper, while screen and
 * script actions go out through services_. installGlobalHandlerViews lends some of the queries to
 * the network handlers.
 */
#include "ui/GameHelper.h"

#include "chat.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/GameSettings.h"
#include "data/LocalizeUtil.h"
#include "data/MD5.h"
#include "data/ServerClock.h"
#include "data/StringSplitHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "data/XDataObject.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "engine/net/PercentEncoding.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "net/StreamDataOut.h"
#include "records/ActiveOpenObject.h"
#include "records/BagObject.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ServerObject.h"
#include "data/DesignRows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

ConfigDataHelper* config() {
    return ConfigDataHelper::sharedConfigDataHelper();
}

// The first row whose column "a" reads the value; null when the table or the row is missing.
XDataDictionary* rowWithId(XDataArray* table, int id) {
    return config()->findDictWithInt(table, "a", id);
}

XDataDictionary* dictionaryTableRow(const char* tableName, int id) {
    return rowWithId(design::table(tableName), id);
}

// The field at the position of a record made by cutStringToArray.
const engine::StringValue* recordField(const engine::RefCounted* record, int position) {
    // A null record, a record of another type or a position without a field gives null, which the
    // callers test before reading a value.
    const auto* fields = dynamic_cast<const engine::IntDictionary*>(record);
    return fields ? fields->getAs<engine::StringValue>(position) : nullptr;
}

std::tm localTimeOfSeconds(long long seconds) {
    std::tm local{};
    const std::time_t value = static_cast<std::time_t>(seconds);
    localtime_r(&value, &local);
    return local;
}

} // namespace

GameHelper* GameHelper::sharedGameHelper() {
    static GameHelper* instance = new GameHelper();
    return instance;
}

// --- Record strings ---

engine::ObjectArray* GameHelper::cutStringToArray(const char* text) {
    // Null text gives an empty list, not null, so callers can loop over the result at once.
    engine::ObjectArray* records = engine::ObjectArray::create();
    if (!text)
        return records;
    using Split = StringSplitHelper;
    // The text "101_5_1,102_3_2" gives two records, the first holding 101 at position 0, 5 at 1
    // and 1 at 2.
    Split::forEachPiece(text, ",", Split::EmptyPieces::Skip, [records](std::string_view record) {
        // The record and its fields are held by the array alone, not by the release pool.
        auto fields = engine::makeRetained<engine::IntDictionary>();
        std::int64_t position = 0;
        // Positions count the pieces kept, not the underscores: 101__1 has its second field at
        // position 1, not 2.
        Split::forEachPiece(record, "_", Split::EmptyPieces::Skip, [&fields, &position](std::string_view field) {
            fields->set(position++, engine::makeRetained<engine::StringValue>(std::string(field)).get());
        });
        records->add(fields.get());
    });
    return records;
}

// --- Items and qualities ---

void GameHelper::installGlobalHandlerViews() {
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.guideIdOfTask = [](int taskId) { return sharedGameHelper()->getGuideIdFromTaskId(taskId); };
    views.finishGuideIdOfTask = [](int taskId) { return sharedGameHelper()->getFinishGuideId(taskId); };
    views.mapFilesPresent = [](int sceneId) { return sharedGameHelper()->hasTheMapData(sceneId); };
    views.itemName = [](int goodsId) { return sharedGameHelper()->getItemNameById(goodsId); };
    views.isYinni = [] { return sharedGameHelper()->isYinni(); };
}

int GameHelper::getGameSystemIdType(int id) {
    return GoodsQuality::kindOfId(id);
}

namespace {

// The name of the column that holds the quality comes back along with the row, because it depends
// on the goods id; callers pass it on to the cell reader.
XDataDictionary* goodsRow(int id, const char** qualityColumn) {
    return config()->goodsRow(id, qualityColumn);
}

} // namespace

std::string GameHelper::getItemNameById(int id) {
    const char* qualityColumn = "";
    XDataDictionary* row = goodsRow(id, &qualityColumn);
    if (!row)
        return std::string();
    std::string name = design::cellText(row, "c");
    const int quality = design::cellInt(row, qualityColumn, 0);
    // Quality 7 appends "· " and the text of PackShowPropName_7; a name of quality 5 or lower
    // stays bare.
    if (quality >= 6) {
        const std::string key = "PackShowPropName_" + std::to_string(quality);
        name += "· ";
        name += LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key.c_str());
    }
    return name;
}

int GameHelper::getItemModleById(int id) {
    const char* qualityColumn = "";
    return design::cellInt(goodsRow(id, &qualityColumn), "b", 0);
}

int GameHelper::getItemColorById(int id) {
    const char* qualityColumn = "";
    XDataDictionary* row = goodsRow(id, &qualityColumn);
    return design::cellInt(row, qualityColumn, 0);
}

const char* GameHelper::getItemColorStr(int quality) {
    return GoodsQuality::colorTag(quality);
}

engine::Color3 GameHelper::getItemColor(int quality) {
    return GoodsQuality::color(quality);
}

int GameHelper::getFinishColorByColorId(int quality) {
    // Folds the finer qualities into fewer steps: 5 and 6 give 5, 8 gives 6, 11 gives 7. Values
    // outside 6 to 12, such as 4 or 13, pass through unchanged.
    if (quality == 6)
        return 5;
    if (quality >= 7 && quality <= 9)
        return 6;
    if (quality >= 10 && quality <= 12)
        return 7;
    return quality;
}

int GameHelper::getItemNum(int sysId) {
    const XDataArray* bag = GlobalDataHelper::sharedGlobalDataHelper()->bagDataArray;
    int total = 0;
    for (int i = 0; i < bag->count(); ++i) {
        const auto* grid = dynamic_cast<const BagObject*>(bag->objectAtIndex(i));
        // An item can fill several slots, so the counts add up: stacks of 20 and 5 give 25.
        if (grid && grid->sysId == sysId)
            total += grid->num;
    }
    return total;
}

int GameHelper::getPackLeftBox() {
    const XDataArray* bag = GlobalDataHelper::sharedGlobalDataHelper()->bagDataArray;
    int free = 0;
    for (int i = 0; i < bag->count(); ++i) {
        const auto* grid = dynamic_cast<const BagObject*>(bag->objectAtIndex(i));
        // A slot without an item carries sysId 0; an entry that is no BagObject is not counted as
        // free.
        if (grid && grid->sysId == 0)
            ++free;
    }
    return free;
}

namespace {

bool listHoldsRole(const XDataArray* list, long long roleId) {
    // The list is tested in the loop condition, so a null list simply holds nobody.
    for (int i = 0; list && i < list->count(); ++i) {
        const auto* record = dynamic_cast<const FriendObject*>(list->objectAtIndex(i));
        if (record && record->rid == roleId)
            return true;
    }
    return false;
}

} // namespace

int GameHelper::getFriendType(long long roleId) {
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    // Friends are checked first, so a role on both lists counts as a friend (1); 2 is the
    // blacklist, 0 neither.
    if (listHoldsRole(state->friendsList, roleId))
        return 1;
    if (listHoldsRole(state->friendBlackList, roleId))
        return 2;
    return 0;
}

// --- Guild posts ---

bool GameHelper::gangPermissionBool(int post, int permission) {
    XDataDictionary* row = rowWithId(config()->gangPermissionArray, post);
    if (!row)
        return false;
    // Only the first field of each record is compared: a cell of 1,3_2 grants 1 and 3, not 2.
    engine::ObjectArray* records = cutStringToArray(design::cellText(row, "d"));
    for (engine::RefCounted* record : *records) {
        const engine::StringValue* field = recordField(record, 0);
        if (field && field->intValue() == permission)
            return true;
    }
    return false;
}

XDataArray* GameHelper::getDutyButtons(int post) {
    XDataDictionary* row = rowWithId(config()->gangPermissionArray, post);
    // Null means the post has no row; a post whose cell is empty gets an empty array instead.
    if (!row)
        return nullptr;
    auto* buttons = new XDataArray();
    const std::string list = design::cellText(row, "f");
    for (std::string_view id : StringSplitHelper::pieces(list, ",", StringSplitHelper::EmptyPieces::Skip)) {
        auto* button = new XDataObject();
        button->setIntValue(std::atoi(std::string(id).c_str()));
        buttons->addObject(button);
    }
    return buttons;
}

// --- Times ---

std::string GameHelper::timeIntToStr(int seconds) {
    char text[48];
    // From one hour on the hours appear: 3725 gives 01:02:05, 125 gives 02:05. Hours are not cut
    // at a day, so 90000 gives 25:00:00.
    if (seconds / 3600 >= 1)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::tm GameHelper::getLocatTimeFromServerTime() {
    // The server clock runs in milliseconds, the C time functions in seconds.
    return localTimeOfSeconds(ServerClock::now() / 1000);
}

std::string GameHelper::getTimeString(long long milliseconds, bool withYear) {
    const std::tm local = localTimeOfSeconds(milliseconds / 1000);
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    // tm counts years from 1900 and months from 0, hence the additions. The two texts differ in
    // their number of values, six with the year and five without it.
    if (withYear)
        return texts->formatContentForKey("GameHelp_2", {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                         local.tm_hour, local.tm_min, local.tm_sec});
    return texts->formatContentForKey("GameHelp_3",
                                      {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

long long GameHelper::getTimestamp(const char* text) {
    if (!text || !*text)
        return 0;
    std::tm local{};
    // The fields read before a mismatch stay; the others are zero, as the format's reader leaves them.
    strptime(text, "%Y-%m-%d %H:%M:%S", &local);
    // -1 lets mktime work out whether daylight saving time applies; the zero left by the
    // initialiser would claim it does not and could shift the result by an hour. The result is in
    // seconds, whereas getTimeString takes milliseconds.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

std::string GameHelper::getWonderfulActivityTime(int activityId) {
    const XDataArray* open = GlobalDataHelper::sharedGlobalDataHelper()->openActiveArray;
    for (int i = 0; i < open->count(); ++i) {
        const auto* event = dynamic_cast<const ActiveOpenObject*>(open->objectAtIndex(i));
        // The first open entry with this id decides; with none the text is empty.
        if (!event || event->activeId != activityId)
            continue;
        LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
        switch (event->activeType) {
        case 0:
            return texts->getContentForKey("GameHelp_4");
        case 1:
            return texts->getContentForKey("GameHelp_5");
        case 2:
        case 3:
        case 4:
            return texts->formatContentForKey(
                "GameHelp_6", {getTimeString(event->beginTime, false), getTimeString(event->endTime, false)});
        default:
            return std::string();
        }
    }
    return std::string();
}

// --- Design-table queries ---

int GameHelper::getOpenActivityType(int activityId) {
    XDataDictionary* row = rowWithId(config()->ActivityTaskArray, activityId);
    // -1 tells a missing activity from a row whose type is 0 or absent.
    return row ? design::cellInt(row, "b", 0) : -1;
}

int GameHelper::getConstantPriceFromID(int id) {
    return design::cellInt(dictionaryTableRow("参数常量表", id), "b", 0);
}

int GameHelper::getTaskTimes(int id) {
    // -1 marks a missing count, so it can be told from a count of 0.
    return design::cellInt(dictionaryTableRow("日常次数", id), "b", -1);
}

int GameHelper::getGuideIdFromTaskId(int questId) {
    XDataDictionary* row = rowWithId(config()->questArray, questId);
    const XDataDictElement* cell = row ? row->valueForKey("p") : nullptr;
    if (!cell)
        return 0;
    engine::ObjectArray* records = cutStringToArray(cell->getCString());
    // The guide id is the second field of the first record: 2_1400,3_1500 gives 1400. A missing
    // field gives 0, which getFinishGuideId treats as no guide.
    const engine::StringValue* guide = recordField(records->first(), 1);
    return guide ? guide->intValue() : 0;
}

int GameHelper::getFinishGuideId(int questId) {
    const XDataArray* quests = config()->questArray;
    // Walks the quests in table order up to and including questId, and the last guide found wins:
    // with guides 5, 0, 8, 0 the fourth quest gives 8. An id that is not in the table runs through
    // to the last guide of the whole table.
    int reached = 0;
    for (int i = 0; i < quests->count(); ++i) {
        const auto* row = dynamic_cast<const XDataDictionary*>(quests->objectAtIndex(i));
        if (!row)
            continue;
        const int rowQuest = design::cellInt(row, "a", 0);
        const int guide = getGuideIdFromTaskId(rowQuest);
        if (guide > 0)
            reached = guide;
        if (rowQuest == questId)
            break;
    }
    // The role id in the key keeps the progress of several roles on one device apart.
    char key[64];
    std::snprintf(key, sizeof key, "local_finishGuideId_%lld",
                  static_cast<long long>(GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->rid));
    const int stored = engine::UserDefaults::shared().getInteger(key, 0);
    // The larger one is taken, so a stored progress ahead of the quest is not lost.
    return stored > reached ? stored : reached;
}

int GameHelper::getSevenDayState(int day) {
    const XDataObject* state = GlobalDataHelper::entryAtServerIndex(
        GlobalDataHelper::sharedGlobalDataHelper()->LeiJiDayArray, day, "LeiJiDayArray");
    // A day without an entry reads as state 0.
    return state ? state->intValue : 0;
}

// --- Files and edition ---

bool GameHelper::isExistFile(const char* path) {
    if (!path || !*path)
        return false;
    // Only through the search paths: a relative path that none of them holds is not looked for in
    // the process's working directory.
    const std::string full = engine::FileUtils::shared().fullPathForQuietly(path);
    // A relative path that comes back unchanged was found in none of the search paths.
    if (!engine::FileUtils::isAbsolute(path) && full == path)
        return false;
    std::FILE* file = std::fopen(full.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

bool GameHelper::hasTheMapData(int mapId) {
    // Only ids ending in 01 are checked: 1302 counts as present at once, while 1301 needs
    // map/1301/phoneConfig, either downloaded under loaddir or found by its relative path.
    if (mapId % 100 != 1)
        return true;
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string relative = "map/" + std::to_string(mapId) + "/phoneConfig";
    return files.exists(files.writablePath() + "loaddir/" + relative) || files.exists(relative);
}

bool GameHelper::isYinni() {
    // Without the channel login (an empty hook gives account 0) the standard edition.
    return services_.gameAccount() == kYinniGameAccount;
}

// --- Actions ---

void GameHelper::showAwardsInfo(const char* awardText) {
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    std::vector<std::string> tips;
    for (engine::RefCounted* record : *cutStringToArray(awardText)) {
        const engine::StringValue* idField = recordField(record, 0);
        const engine::StringValue* countField = recordField(record, 1);
        const engine::StringValue* kindField = recordField(record, 2);
        // A record needs id, count and kind, as in 101_5_1; a shorter one is passed over without
        // stopping the rest.
        if (!idField || !countField || !kindField)
            continue;
        const int id = idField->intValue();
        const int count = countField->intValue();
        switch (kindField->intValue()) {
        case 1:
        case 2: {
            // Both kinds name goods; an id without a name gives no tip.
            const std::string name = getItemNameById(id);
            if (!name.empty())
                tips.push_back(
                    texts->formatContentForKey("BangTask_13", {getItemColorStr(getItemColorById(id)), name, count}));
            break;
        }
        // Kinds 3 and 4 read the name from their own tables, and an id without a row there adds
        // nothing.
        case 3:
            if (XDataDictionary* row = rowWithId(config()->attributeArray, id))
                tips.push_back(texts->formatContentForKey("Lingjiang_3", {count, design::cellText(row, "b")}));
            break;
        case 4:
            if (XDataDictionary* row = rowWithId(config()->tianmingArray, id))
                tips.push_back(texts->formatContentForKey("GameHelp_1",
                                                          {getItemColorStr(design::cellInt(row, "c", 0)), design::cellText(row, "d")}));
            break;
        default:
            break;
        }
    }
    // The scene manager's quick-tip list: one quick tip per text, in order.
    for (const std::string& tip : tips)
        services_.showQuickTip(tip);
}

void GameHelper::sendChatText(int inviteId) {
    XDataDictionary* row = rowWithId(config()->funcInviteArray, inviteId);
    if (!row)
        return;
    // Column c supplies the chat type and column b the text; an invite id without a row has
    // already returned, so nothing is sent for it.
    game::GChat::Msg_60_1 request;
    request.set_type(design::cellInt(row, "c", 0));
    request.set_chatdata(design::cellText(row, "b"));
    SocketHelper::sharedSocketHelper()->sendMessage(60, 1, request);
}

void GameHelper::sendTGWMsg() {
    // Needs a current server, whose host and port go into the header.
    const ServerObject* server = SocketHelper::sharedSocketHelper()->getCurrServer();
    const std::string header =
        "tgw_l7_forward\r\nHost:" + server->getHost() + ":" + std::to_string(server->getPort()) + "\r\n\r\n";
    // The header goes out as plain text through the stream variant of sendMessage, not as a
    // numbered request; its empty last line closes it.
    StreamDataOut stream;
    stream.writeString(header.data(), static_cast<int>(header.size()), false);
    SocketHelper::sharedSocketHelper()->sendMessage(&stream);
}

void GameHelper::activeWonderfulOpenByLua(const char* functionName, engine::Node* node, int value) {
    services_.callScriptWithNodeAndInt(functionName, node, value);
}

void GameHelper::setMainUIIconBlinkState(int functionId, bool on, int value) {
    services_.setMainUIBlinkState(functionId, on, value);
}

void GameHelper::clearTeamData() {
    GlobalDataHelper::sharedGlobalDataHelper()->setTeamData(nullptr);
}

GameHelper::CustomerServiceSettings GameHelper::effectiveCustomerService() const {
    // The settings are taken as one set: a single non-empty field here means all three come from
    // here, even the empty ones, and none from GameSettings.
    if (!customerService_.pageAddress.empty() || !customerService_.portalAddress.empty() ||
        !customerService_.salt.empty())
        return customerService_;
    GameSettings* settings = GameSettings::shared();
    return {settings->getString("customerServicePageAddress", ""),
            settings->getString("customerServicePortalAddress", ""), settings->getString("customerServiceSalt", "")};
}

void GameHelper::openBugSystemView() {
    const CustomerServiceSettings customerService = effectiveCustomerService();
    // Needs the main role and a current server.
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    const std::string roleName = state->mainRoleObject->name;
    const std::string& openId = config()->openId;
    const std::string roleId = std::to_string(static_cast<long long>(state->mainRoleObject->rid));
    const int serverNumber = SocketHelper::sharedSocketHelper()->getCurrServer()->getServerNum();
    // Read once, so that the signature and the time parameter carry the same value.
    const long long serverClock = static_cast<long long>(state->serverTime.value());

    // The signature covers the values as they are; the address carries them percent-encoded, so that a name with
    // "&" or "=" cannot add or change a parameter.
    const std::string sign = MD5::hex(roleName + openId + roleId + std::to_string(serverNumber) +
                                      std::to_string(serverClock) + customerService.salt);
    // The address is cut in two where the signature belongs, so the log line can join the parts
    // without it.
    const std::string head = customerService.pageAddress + "?uname=" + engine::percentEncode(roleName);
    const std::string tail = "&sid=" + std::to_string(serverNumber) + "&time=" + std::to_string(serverClock) +
                             "&uid=" + engine::percentEncode(roleId) + "&openid=" + engine::percentEncode(openId) +
                             "&ac=1&cid=1";
    // Logged without the signature (nor, of course, the salt).
    engine::log("urlStr = %s", (head + tail).c_str());

    // When isYinni holds, the bare portal address is opened; the parameters and the signature go
    // to the customer-service page alone.
    const bool portal = isYinni();
    const std::string& address = portal ? customerService.portalAddress : customerService.pageAddress;
    if (address.empty()) {
        engine::log("GameHelper::openBugSystemView: no %s address is set",
                    portal ? "portal page" : "customer-service page");
        return;
    }
    services_.openBrowser((portal ? address : head + "&sign=" + sign + tail).c_str());
}
