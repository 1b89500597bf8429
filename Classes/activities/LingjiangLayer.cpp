/*
 * Lists the rewards waiting in the game state's activityRewardList and sends claims for one of
 * them or for the lot. The table reads that shared list directly, and this screen removes an entry
 * when a reply names it, not when a button is pressed. The reply handlers show what was gained,
 * remove the entries and end in afterClaims, which reloads the table or closes the screen once the
 * list is empty. Reward texts are parsed into records, from which come the mark-up of a row and
 * the quick tips.
 */
#include "activities/LingjiangLayer.h"

#include "activities/GoodsRecords.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/ActivityRewardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "world/TutorialLayer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using screenkit::store;

constexpr const char* kSheet = "lingjiang";
constexpr const char* kPlaceholder = "{XXX}";

// Decides how a reward record is read: for these kinds field 1 is an item id and field 2 a count;
// otherwise the kind itself is the attribute's id and field 1 the amount.
bool isGoods(int kind) {
    return kind == 250 || kind == 251;
}

std::vector<std::string> parametersOf(const ActivityRewardObject& entry) {
    std::vector<std::string> values;
    for (int i = 0; entry.paramValue && i < entry.paramValue->count(); ++i)
        if (XDataObject* value = entry.paramValue->objectAtIndex(i))
            values.push_back(value->getString());
    return values;
}

XDataArray* rewards() {
    return store()->activityRewardList;
}

} // namespace

std::string LingjiangLayer::goodsLine(const std::string& reward) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    std::string line;
    // Reused for each record; snprintf keeps within the 512 bytes, so an overlong piece is cut
    // short.
    char piece[512];
    for (const goodsrecords::Record& record : goodsrecords::parse(reward)) {
        const int kind = goodsrecords::field(record, 0);
        if (isGoods(kind)) {
            const int id = goodsrecords::field(record, 1);
            XDataDictionary* item = design::findRow(design::config()->itemArray, "a", id);
            // An id missing from the design table drops just this record; the rest of the line is
            // still built.
            if (!item)
                continue;
            // Names are escaped so that characters with a mark-up meaning appear as text. A count
            // of 3 is written x3, while an attribute amount of 500 below is written +500.
            std::snprintf(piece, sizeof piece, "%s</c%s%s></cgrex%d>  ", "",
                          helper->getItemColorStr(design::cellInt(item, "n")),
                          RichTextHelper::escapeText(helper->getItemNameById(id)).c_str(),
                          goodsrecords::field(record, 2));
        } else {
            XDataDictionary* attribute = design::findRow(design::config()->attributeArray, "a", kind);
            if (!attribute)
                continue;
            std::snprintf(piece, sizeof piece, "%s%s</cgre+%d>  ", "",
                          RichTextHelper::escapeText(design::cellText(attribute, "b")).c_str(),
                          goodsrecords::field(record, 1));
        }
        line += piece;
    }
    return line;
}

// Fills placeholders from left to right: "{XXX} of {XXX}" with 3 and 10 gives "3 of 10". With too
// few values the remaining placeholders stay in the text, and surplus values are ignored.
std::string LingjiangLayer::describe(const std::string& pattern, const std::vector<std::string>& parameters) {
    std::string text = pattern;
    std::size_t from = 0;
    for (const std::string& value : parameters) {
        const std::size_t at = text.find(kPlaceholder, from);
        if (at == std::string::npos)
            break;
        const std::string shown = RichTextHelper::escapeText(value);
        text.replace(at, std::char_traits<char>::length(kPlaceholder), shown);
        // The search resumes behind the inserted value, so a value that itself contains the
        // placeholder is not filled in again.
        from = at + shown.size();
    }
    return text;
}

// Reads the records as goodsLine does, but leaves out kind 20 and takes the wording from the text
// table. A null entry, or one whose records match no design row, gives no lines.
std::vector<std::string> awardTipLines(const ActivityRewardObject* entry) {
    std::vector<std::string> lines;
    if (!entry)
        return lines;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (const goodsrecords::Record& record : goodsrecords::parse(entry->reward)) {
        const int kind = goodsrecords::field(record, 0);
        if (isGoods(kind)) {
            const int id = goodsrecords::field(record, 1);
            if (XDataDictionary* item = design::findRow(design::config()->itemArray, "a", id))
                lines.push_back(texts::format("Lingjiang_2", {helper->getItemColorStr(design::cellInt(item, "n")),
                                                              RichTextHelper::escapeText(helper->getItemNameById(id)),
                                                              goodsrecords::field(record, 2)}));
        } else if (kind != 20) {
            if (XDataDictionary* attribute = design::findRow(design::config()->attributeArray, "a", kind))
                lines.push_back(
                    texts::format("Lingjiang_3", {goodsrecords::field(record, 1),
                                                  RichTextHelper::escapeText(design::cellText(attribute, "b"))}));
        }
    }
    return lines;
}

void showAwardTip(ActivityRewardObject* entry) {
    const std::vector<std::string> lines = awardTipLines(entry);
    if (!lines.empty())
        SceneManager::sharedSceneManager()->showQuickTipArray(lines);
}

LingjiangLayer::~LingjiangLayer() = default;

bool LingjiangLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    const engine::Point centre = screenkit::visibleCentre();
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "领,奖", engine::Point(centre.x, centre.y + 30.f), 1.f, 0, 0);
    engine::Sprite* panel = screenkit::frameOrBlank("com_bottom_bg.png");
    panel->setPosition(centre);
    addChild(panel, 1);
    claimList_ = SliderTableViewNode::create(this, engine::Size(960.f, 440.f), 28, 0, nullptr,
                                             kSliderTableViewDirectionVertical);
    if (!claimList_)
        return false;
    claimList_->setSliderOffset(engine::Point(4.f, 0.f));
    claimList_->setPosition(centre.x - 480.f, centre.y - 180.f);
    addChild(claimList_, 2);
    const float half = panel->contentSize().width / 2.f;
    screenkit::sprite(panel, "com_line_long.png", engine::Point(half, 80.f));
    screenkit::textButton(panel, texts::get("Lingjiang_1"), engine::Point(half, 40.f), kClaimAllTag, this,
                          &LingjiangLayer::menuCallback, 47);
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    // Together with onTouchBegan, which accepts each touch, this keeps touches from reaching what
    // lies under the screen.
    setSwallowsTouches(true);
    replies_.on(20, 21, this, &LingjiangLayer::onClaimed).whenRefused("LingjiangLayer: the claim was refused");
    replies_.on(20, 24, this, &LingjiangLayer::onClaimedAll).whenRefused("LingjiangLayer: the claims were refused");
    return true;
}

void LingjiangLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void LingjiangLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    GlobalHandlerViews::shared().updateTipsUI();
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    // The service may be unset, so filled is tested before the call; keep the conditions in this
    // order.
    if (store()->isTutorial && services.mapLayerType.filled() && services.mapLayerType() == 1)
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->BackToMainUI(0);
    engine::Layer::onExit();
}

// Serves both the claim-all button and the row buttons. Row tags start at kClaimTagBase, above
// kClaimAllTag, so they cannot meet: tag 235 claims award id 35, tag 100 the whole list.
void LingjiangLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kClaimAllTag) {
        yijianTick();
        return;
    }
    game::GRole::Msg_20_21 request;
    request.set_id(sender->tag() - kClaimTagBase);
    SocketHelper::sharedSocketHelper()->sendMessage(20, 21, request, Loading::Quick);
}

void LingjiangLayer::yijianTick() {
    if (rewards()->count() == 0)
        return;
    SocketHelper::sharedSocketHelper()->sendMessage(20, 24, Loading::Quick);
}

engine::Size LingjiangLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(960.f, 110.f);
}

unsigned LingjiangLayer::numberOfCellsInTableView(engine::TableView*) {
    // With 2 rewards there are still 4 cells, the last two showing just a line; with 30 there are
    // 20, and the others move up as entries are claimed and the table reloads.
    return unsigned(std::clamp(rewards()->count(), kMinCells, kMaxCells));
}

engine::TableCell* LingjiangLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    cellItem(cell, index);
    return cell;
}

// The separating line is drawn before the lookup, so filler cells past the end of the list get it
// too.
void LingjiangLayer::cellItem(engine::TableCell* cell, unsigned index) {
    screenkit::sprite(cell, "com_line_long.png", engine::Point(480.f, 0.f));
    auto* entry = recordlists::at<ActivityRewardObject>(rewards(), int(index));
    if (!entry)
        return;
    // The claim button's tag carries the server's award id: an id the tag cannot carry gets no button.
    if (entry->id >= 0 && entry->id <= std::numeric_limits<int>::max() - kClaimTagBase)
        GameHelper::sharedGameHelper()->AddSpriteFrameMenu("LJ_btn_lingqu_n.png", "LJ_btn_lingqu_s.png", 47, cell, this,
                                                           GameHelper::menuHandler(&LingjiangLayer::menuCallback),
                                                           engine::Point(880.f, 55.f), kClaimTagBase + entry->id, 0);
    else
        engine::log("LingjiangLayer: award id %d out of range, no claim button", entry->id);
    if (XColorText* goods = XColorText::create(goodsLine(entry->reward), 28, 700)) {
        goods->setAnchorPoint(engine::Point(0.f, 0.5f));
        goods->setPosition(480.f, 80.f);
        cell->addChild(goods);
    }
    // A reward without a design row keeps what was drawn above and lacks just the icon and the
    // description.
    XDataDictionary* row = design::findRow(design::config()->activityRewardArray, "a", entry->rewardId);
    if (!row)
        return;
    screenkit::sprite(cell, "funcbtn_" + std::to_string(design::cellInt(row, "e")) + ".png", engine::Point(70.f, 55.f));
    if (XColorText* text = XColorText::create(describe(design::cellText(row, "d"), parametersOf(*entry)), 24, 700)) {
        text->setAnchorPoint(engine::Point(0.f, 0.5f));
        text->setPosition(480.f, 35.f);
        cell->addChild(text);
    }
}

// An id that is not listed shows no tip and removes nothing, but the view is refreshed all the
// same. For a listed one the tip comes before the removal because it reads the entry.
void LingjiangLayer::onClaimed(const game::GRole::Msg_20_21_& reply) {
    XDataArray* list = rewards();
    const int index = recordlists::indexOf(list, &ActivityRewardObject::id, reply.id());
    if (index >= 0) {
        showAwardTip(recordlists::at<ActivityRewardObject>(list, index));
        list->removeObjectAtIndex(index, true);
    }
    afterClaims();
}

// Works in two passes: the entries the reply names are gathered in claimedBatch_, then shown and
// removed one by one. The server's own tip, if there is one, is shown last.
void LingjiangLayer::onClaimedAll(const game::GRole::Msg_20_24_& reply) {
    hasClaimTip_ = reply.has_tip();
    claimTip_ = hasClaimTip_ ? std::string(texts::server(reply.tip().c_str())) : std::string();
    // Each replied id is looked up in the list, whatever the order the server names them in.
    XDataArray* list = rewards();
    claimedBatch_.clear();
    for (int id : reply.id()) {
        const int index = recordlists::indexOf(list, &ActivityRewardObject::id, id);
        auto* entry = index >= 0 ? recordlists::at<ActivityRewardObject>(list, index) : nullptr;
        // An id named twice must not lead to a second tip and removal of the same entry: listed
        // ids 7, 9, 7 give a batch of two. Ids not in the list are passed over.
        if (entry && std::find(claimedBatch_.begin(), claimedBatch_.end(), entry) == claimedBatch_.end())
            claimedBatch_.push_back(entry);
    }
    for (ActivityRewardObject* entry : claimedBatch_) {
        showAwardTip(entry);
        // Removal goes by pointer, as indexes would shift with each entry taken out.
        list->removeObject(entry, true);
    }
    claimedBatch_.clear();
    // afterClaims may close this screen and release the layer; the extra hold keeps the members
    // read below alive.
    engine::Retained<LingjiangLayer> keep(this);
    afterClaims();
    if (hasClaimTip_)
        SceneManager::sharedSceneManager()->showQuickTip(claimTip_);
}

// The common end of both claim replies. It can close the screen, so a caller that reads members
// afterwards must hold the layer, as onClaimedAll does.
void LingjiangLayer::afterClaims() {
    if (rewards()->count() > 0) {
        if (claimList_ && claimList_->getTableView())
            claimList_->getTableView()->reloadData();
    } else {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    }
}
