/*
 * Holds the pieces a lottery screen builds on: reading prizes from a design table, frame loops and
 * the list of winners. prizes turns a table cell into records, which awardText writes as text and
 * drawBulletins uses to name what was won. The functions keep no state of their own; nodes and
 * arrays come from the caller.
 */
#include "activities/LotteryParts.h"

#include "activities/GoodsRecords.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "records/BulletinObject.h"
#include "records/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <algorithm>
#include <cstdio>

namespace lotteryparts {

namespace {
constexpr float kFrameDelay = 0.15f;
// Shared by drawing and appending, so the list is trimmed to the number of lines shown.
constexpr int kMaxLines = 10;
} // namespace

// Fields 0, 1 and 4 of each record fill Prize in the order of its members, and the others are
// dropped. No record is filtered out by job or length.
std::vector<Prize> prizes(const XDataDictionary* row, const char* column) {
    std::vector<Prize> result;
    for (const goodsrecords::Record& record : goodsrecords::parse(design::cellText(row, column)))
        result.push_back({goodsrecords::field(record, 0), goodsrecords::field(record, 1),
                          goodsrecords::field(record, 4)});
    return result;
}

// Id 501, count 2, kind 1 followed by id 7, count 10, kind 2 gives "501_2_1,7_10_2". No prizes
// give an empty text, which callers can test.
std::string awardText(const std::vector<Prize>& prizes) {
    std::string text;
    for (const Prize& prize : prizes) {
        char record[48];
        std::snprintf(record, sizeof record, "%d_%d_%d", prize.id, prize.count, prize.kind);
        if (!text.empty())
            text += ',';
        text += record;
    }
    return text;
}

// Frames are numbered from 0, so a count of 10 tries 0 to 9. Missing ones are skipped and shorten
// the loop; null means none was found, so the sheet must be loaded beforehand.
engine::Action* frameLoop(const char* prefix, int count) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
        if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
            frames.push_back(frame);
    }
    if (frames.empty())
        return nullptr;
    return engine::LoopAction::create(
        engine::AnimateAction::create(engine::Animation::createFromFrames(frames, kFrameDelay)));
}

engine::Node* loopSprite(engine::Node* parent, const char* prefix, int count, const engine::Point& at, int z) {
    engine::Action* loop = frameLoop(prefix, count);
    if (!loop || !parent)
        return nullptr;
    char first[96];
    std::snprintf(first, sizeof first, "%s0.png", prefix);
    // Frame 0 may be missing although others exist, hence the blank fallback.
    engine::Sprite* sprite = screenkit::frameOrBlank(first);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    sprite->runAction(loop);
    return sprite;
}

void drawBulletins(engine::Node* holder, const XDataArray* bulletins, const XDataArray* prizeTable,
                   const char* prizeColumn, const LineStyle& style) {
    if (!holder)
        return;
    // Cleared before the list is looked at, so a null list leaves the holder empty.
    holder->removeAllChildren();
    const int lines = bulletins ? std::min(bulletins->count(), kMaxLines) : 0;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < lines; ++i) {
        auto* line = recordlists::at<BulletinObject>(bulletins, i);
        if (!line)
            continue;
        const float y = style.firstY - style.step * float(i);
        screenkit::label(holder, line->roleName, {style.nameX, y}, {style.fontSize, {255, 255, 255}, screenkit::kLeft});
        // The bulletin's gift is a 1-based row of the prize table.
        const std::vector<Prize> won =
            line->goodId >= 1 ? prizes(design::rowAt(prizeTable, line->goodId - 1), prizeColumn) : std::vector<Prize>();
        // The name drawn above stays even when the prize can't be resolved.
        if (won.empty())
            continue;
        const char* qualityColumn = "";
        // Used as a test that the id is known; the column it reports is not needed here.
        if (!ConfigDataHelper::sharedConfigDataHelper()->goodsRow(won.front().id, &qualityColumn))
            continue;
        char text[256];
        // The amount is the bulletin's own buyNum, not the count in the prize table.
        std::snprintf(text, sizeof text, "%s x %d", helper->getItemNameById(won.front().id).c_str(), line->buyNum);
        screenkit::label(holder, text, {style.prizeX, y},
                         {style.fontSize, helper->getItemColor(helper->getItemColorById(won.front().id)),
                          screenkit::kLeft});
    }
}

void appendBulletin(XDataArray* list, XDataArray* from, int index) {
    if (!list || !from || index < 0 || index >= from->count())
        return;
    XDataObject* line = from->objectAtIndex(index);
    // Removed with false because the same object moves on to the other list and must stay alive.
    from->removeObjectAtIndex(index, false);
    list->addObject(line);
    // The oldest lines stand at the front: an eleventh entry pushes out index 0.
    while (list->count() > kMaxLines)
        list->removeObjectAtIndex(0, true);
}

void refreshWelfareBlink() {
    GlobalHandlerViews::shared().updateFuliButtonBlink();
}

} // namespace lotteryparts
