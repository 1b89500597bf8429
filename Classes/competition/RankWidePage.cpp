/*
 * Builds the fixed layout of a wide ranking page and draws its rows, while the derived class
 * supplies the texts and handles paging. initPage sets up the frame, table, headers and own-place
 * label once; after that the table asks tableCellAtIndex for rows, and that method takes the words
 * from rowTexts. Replies pass straight to replies_, which is entered and left together with the
 * scene. The "rank" sheet is loaded in initPage and released in onExit.
 */
#include "competition/RankWidePage.h"

#include "ui/GameHelper.h"
#include "ui/TextureHelper.h"
#include "competition/RankPageBase.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "ui/ScreenKit.h"

using namespace rankpages;

bool RankWidePage::initPage(const char* const headers[5], const char* caption, float captionX, float labelX) {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("rank");

    addFrame(this, "com_bottom_bg.png", {0.f, 0.f});
    if (engine::Sprite* title = addFrame(this, "com_title_bg_short.png", {0.f, 247.f}))
        title->setScaleX(2.f);
    table_ = screenkit::topDownTable(this, this, this, engine::Size(920.f, 360.f), kTablePriority,
                                     engine::Point(-460.f, -135.f), 1);
    table_->setBounceable(false);
    const float xs[5] = {-370.f, -200.f, 0.f, 180.f, 340.f};
    for (int i = 0; i < 5; ++i)
        addHeader(this, headers[i], {xs[i], 245.f});
    GameHelper::sharedGameHelper()->addBMLabel(this, text(caption), {captionX, -160.f}, 0.8f);
    // Created empty and anchored at its left edge, so whatever text is set later grows rightwards
    // from labelX.
    ownRank_ = engine::SystemFontLabel::create("", screenkit::kDefaultFont, 28.f);
    ownRank_->setAnchorPoint({0.f, 0.5f});
    ownRank_->setPosition(labelX, -160.f);
    addChild(ownRank_);
    return true;
}

void RankWidePage::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void RankWidePage::updateViewForMessage(ResponseData* response) {
    replies_.updateViewForMessage(response);
}

void RankWidePage::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("rank");
    engine::Layer::onExit();
}

engine::Size RankWidePage::cellSizeForTable(engine::TableView*) {
    return engine::Size(920.f, 70.f);
}

engine::TableCell* RankWidePage::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell still carries the sprites and labels of the row it showed before, so it is
    // emptied before being refilled.
    cell->removeAllChildren();
    const int row = static_cast<int>(index);
    const engine::Point at(460.f, 32.f);
    // Row 0 of the first page takes "rank_btn_1_n.png" and row 2 takes "rank_btn_3_n.png"; row 3,
    // or row 0 of a later page, gets the plain frame.
    if (onFirstPage() && row < 3) {
        const std::string frame = "rank_btn_" + std::to_string(row + 1) + "_n.png";
        if (engine::NineSliceSprite* back =
                engine::NineSliceSprite::createFromFrameName(frame, engine::Rect(400.f, 52.f, 1.f, 1.f))) {
            back->setPreferredSize(engine::Size(884.f, 69.f));
            back->setPosition(at);
            cell->addChild(back);
        }
    } else if (engine::Sprite* back = addFrame(cell, "rank_btn_4_n.png", at)) {
        back->setScaleX(2.f);
    }
    if (engine::Sprite* highlight = addFrame(cell, "rank_btn_4_n.png", at)) {
        highlight->setScaleX(2.f);
        highlight->setTag(kHighlightTag);
    }
    const std::vector<std::string> texts = rowTexts(row);
    const float xs[5] = {85.f, 255.f, 455.f, 635.f, 795.f};
    // Texts beyond the fifth are dropped, and an empty list leaves a row with its background only.
    for (std::size_t i = 0; i < texts.size() && i < 5; ++i)
        addLabel(cell, texts[i], 28.f, {xs[i], 32.f});
    return cell;
}
