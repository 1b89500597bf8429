/*
 * Builds the guild spirit window and keeps it in step with the server. The nodes are made once in
 * init, and the replies then only store the pool value and call updateData, which redraws
 * everything that changes. The stage is worked out again from the pool at each redraw, and the
 * ruler, arrow and boss name all follow from it. A tap on a row moves the selection, and the
 * contribute button sends the token id of the selected grade. The selected grade and the stage
 * serve as array indices, so both must stay in range.
 */
#include "social/LingqiContributeLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"

#include "family.pb.h"

#include <string>

namespace {

constexpr const char* kAtlas = "lingqi";
constexpr float kLeftX = -250.f;
constexpr float kRulerX = -470.f;
// The lower end of the ruler. The boundary above stage k lies at -170 + 62 * k, so the five
// segments reach up to 140.
constexpr float kRulerBaseY = -170.f;
// The captions' row at the top of the left part: the ruler's on the left, the screen's own to the
// right of the spirit value.
constexpr float kCaptionY = 230.f;
constexpr float kCaptionX = -150.f;
// Below kCellZ, so the selection bar is drawn behind the labels and icons of the row it marks.
constexpr int kSelectionZ = 3;
constexpr int kCellZ = 4;

} // namespace

// Indexed by stage - 1, since stages count from 1.
const engine::Color3 LingqiContributeLayer::kStageColours[kStageCount] = {
    {255, 255, 255}, {4, 255, 0}, {51, 204, 255}, {222, 69, 199}, {255, 119, 0}};

LingqiContributeLayer* LingqiContributeLayer::create() {
    return screenkit::create<LingqiContributeLayer>();
}

// Rows run downwards from grade 0: y is 190, 62, -66 and -194. The bars, their contents and the
// selection bar are all placed from this point, so they move together.
engine::Point LingqiContributeLayer::rowCentre(int grade) {
    return engine::Point(230.f, 190.f - kRowSpacing * float(grade));
}

bool LingqiContributeLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // The frames have to be loaded before the sprites below ask for them by name; onExit removes
    // them again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kAtlas);
    for (int i = 0; i < kStageCount; ++i)
        bossNames_[i] = texts::get(("LingqiCon_" + std::to_string(1 + i)).c_str());

    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "灵,气,捐,献", engine::Point(0.f, 13.f), 1.f, -1, 0);
    // The bottom background lies under everything the screen puts on it after it (the contribute
    // button among them).
    engine::Sprite* bottom = screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, 0);
    // With the background present the button becomes its child and is placed from its size, 40 in
    // from the far edges. Otherwise it hangs on the layer itself, with a position relative to the
    // layer's origin. The cast gives both branches of the conditional one pointer type.
    helper->addHelpButton(bottom ? static_cast<engine::Node*>(bottom) : this, kHelpId,
                          bottom ? engine::Point(bottom->contentSize().width - 40.f, bottom->contentSize().height - 40.f)
                                 : engine::Point(440.f, 250.f),
                          kButtonPriority, 2);
    screenkit::label(this, texts::get("LingqiCon_6"), {kCaptionX, kCaptionY}, {28.f, {250, 200, 60}}, 2);
    if (engine::Sprite* picture = screenkit::sprite(this, "lingqi_pic.png", {kLeftX, 20.f}, 2))
        picture->setTag(kPictureTag);
    screenkit::sprite(this, "lingqi_boss.png", {kLeftX, 40.f}, 3);
    bossName_ = StrokeLabel::create(bossNames_[0], screenkit::kDefaultFont, 28.f, 1.8f);
    if (bossName_) {
        bossName_->setPosition(kLeftX, -140.f);
        addChild(bossName_, 4, kBossNameTag);
    }
    screenkit::textButton(this, texts::get("LingqiCon_7"), {kLeftX, -225.f}, kContributeTag, this,
                          &LingqiContributeLayer::menuCallBack, kButtonPriority);
    screenkit::sprite(this, "com_num_icon.png", {kLeftX + 75.f, -200.f}, 5);
    countLabel_ = screenkit::label(this, "0", {kLeftX + 75.f, -200.f}, {24.f, {255, 255, 0}}, 6);
    countLabel_->setTag(kCountTag);

    // Both backings are centred on the full ruler height: -170 + 62 * 5 / 2 = -15.
    screenkit::sprite(this, "lingqi_kedu_bg.png", {kRulerX, kRulerBaseY + kStageHeight * kStageCount / 2.f}, 10);
    screenkit::sprite(this, "lingqi_kedu_bg2.png", {kRulerX, kRulerBaseY + kStageHeight * kStageCount / 2.f}, 10);
    // The segments get a node of their own, so that updateKeduRule can clear all its children
    // without touching the backings.
    ruler_ = engine::Node::create();
    ruler_->setPosition(kRulerX, kRulerBaseY);
    addChild(ruler_, 11);
    // The ruler's caption over the ruler, the spirit value right after it.
    engine::SystemFontLabel* rulerCaption = screenkit::label(
        this, texts::get("LingqiCon_8"), {kRulerX - 20.f, kCaptionY}, {28.f, {250, 200, 60}, screenkit::kLeft}, 2);
    // The value starts 12 past the measured end of the caption, so a longer translation pushes it
    // along. A caption 100 wide gives -490 + 100 + 12 = -378.
    const float valueX = kRulerX - 20.f + (rulerCaption ? rulerCaption->contentSize().width : 0.f) + 12.f;
    spiritLabel_ = screenkit::label(this, "0", {valueX, kCaptionY}, {28.f, {255, 255, 255}, screenkit::kLeft}, 2);
    spiritLabel_->setTag(kSpiritTag);

    addRightItems();
    selectionBar_ = screenkit::frameOrBlank("lingqi_item_bar_s.png");
    addChild(selectionBar_, kSelectionZ);
    // The bar must exist by now, because select moves it. Starting on the highest grade held means
    // the contribute button has a grade to send before any row is tapped.
    select(getHighestLingIndex());

    arrow_ = screenkit::frameOrBlank("lingqi_arrow.png");
    addChild(arrow_, 12);
    arrowLabel_ = screenkit::label(arrow_, std::to_string(kStageThresholds[1]), {70.f, 0.f},
                                   {24.f, {255, 255, 255}, screenkit::kLeft});
    arrowLabel_->setTag(kArrowLabelTag);
    // Needs the ruler node, the arrow and its label made above. It draws stage 1 from the initial
    // member values; the counts and payouts keep their placeholder texts until the first reply
    // runs updateData.
    updateKeduRule();
    updateBossNameColor();

    replies_.on(120, 34, this, &LingqiContributeLayer::onSpirit);
    replies_.on(120, 13, this, &LingqiContributeLayer::onHandedIn);
    replies_.on(120, 36, this, &LingqiContributeLayer::onPoolChanged);
    return true;
}

// The replies are entered before the request goes out, so its answer cannot come ahead of that
// step.
void LingqiContributeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 34, Loading::Long);
}

void LingqiContributeLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kAtlas);
    engine::Layer::onExit();
}

// Builds the fixed parts of the four rows. The tags carry the grade: menuCallBack takes it back
// out of kRowTag + grade, and updateData finds the payout and gain labels by theirs. The token
// cell over the box is left to updateData, because its count changes.
void LingqiContributeLayer::addRightItems() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int grade = 0; grade < kGradeCount; ++grade) {
        const engine::Point at = rowCentre(grade);
        helper->AddSpriteFrameMenu("lingqi_item_bar.png", nullptr, kRowPriority, this, this,
                                   GameHelper::menuHandler(&LingqiContributeLayer::menuCallBack), at, kRowTag + grade, 0, 2);
        if (engine::Sprite* box = TextureHelper::shared()->getSpriteFromFile("ui/com/box_bg.png")) {
            box->setPosition(at.x - 150.f, at.y);
            addChild(box, kCellZ);
        }
        screenkit::label(this, texts::get("LingqiCon_9"), {at.x - 80.f, at.y + 25.f},
                         {24.f, {250, 200, 60}, screenkit::kLeft}, kCellZ);
        if (engine::Sprite* coin = TextureHelper::shared()->getSpriteFromFile("ui/item/46382.png")) {
            coin->setPosition(at.x + 50.f, at.y + 25.f);
            coin->setScale(0.45f);
            addChild(coin, kCellZ);
        }
        screenkit::label(this, "0", {at.x + 75.f, at.y + 25.f}, {24.f, {255, 255, 255}, screenkit::kLeft}, kCellZ)
            ->setTag(kPayoutTag + grade);
        if (engine::Sprite* money = TextureHelper::shared()->getSpriteFromFile("ui/moneyicon/moneyicon_11.png")) {
            money->setPosition(at.x - 60.f, at.y - 25.f);
            addChild(money, kCellZ);
        }
        screenkit::label(this, "1", {at.x - 30.f, at.y - 25.f}, {24.f, {255, 255, 255}, screenkit::kLeft}, kCellZ)
            ->setTag(kGainTag + grade);
    }
}

int LingqiContributeLayer::getLingPaiNum(int itemId) const {
    return GameHelper::sharedGameHelper()->getItemNum(itemId);
}

// Searches from the top, so the first hit is the highest: a bag with 46253 and 46254 gives 2.
// Grade 0 needs no test, being the result either way.
int LingqiContributeLayer::getHighestLingIndex() const {
    for (int grade = kGradeCount - 1; grade >= 1; --grade)
        if (getLingPaiNum(kTokenIds[grade]) > 0)
            return grade;
    return 0;
}

// The tests run from the highest band down and the first match wins, so their order matters. Level
// 59 gives 3 and level 60 gives 5; 4 is never returned.
int LingqiContributeLayer::getLingqiValue() const {
    const int level = screenkit::role()->level;
    if (level >= 60)
        return 5;
    if (level >= 55)
        return 3;
    if (level >= 45)
        return 2;
    if (level >= 27)
        return 1;
    return 0;
}

const char* LingqiContributeLayer::payoutColumn(int handInsLeft) {
    // The table has columns for three hand-ins left down to none; more than three pays as three.
    if (handInsLeft >= 3)
        return "b";
    if (handInsLeft == 2)
        return "c";
    return "d";
}

// The loop has no early exit and relies on the thresholds rising, so the last one reached decides.
// A spirit of 6000 passes 2500 and 5000 but not 7500, which gives stage 3. A negative spirit stays
// at 1, so stage - 1 is a valid index for any input.
int LingqiContributeLayer::stageFor(int spirit) {
    int stage = 1;
    for (int i = 1; i < kStageCount; ++i)
        if (spirit >= kStageThresholds[i])
            stage = i + 1;
    return stage;
}

// An out-of-range grade changes nothing. This keeps selected_ fit for indexing kTokenIds and lets
// menuCallBack pass on a tag without checking it first.
void LingqiContributeLayer::select(int grade) {
    if (grade < 0 || grade >= kGradeCount)
        return;
    selected_ = grade;
    selectionBar_->setPosition(rowCentre(grade));
}

// Redraws from the store and spirit_, so it can be called after any reply. It uses the labels and
// the arrow without null checks and therefore must not run before init has made them.
void LingqiContributeLayer::updateData() {
    const int left = screenkit::store()->roleOneDayObject->familyLingQiCount;
    countLabel_->setString(std::to_string(left));
    spiritLabel_->setString(std::to_string(spirit_));

    for (int grade = 0; grade < kGradeCount; ++grade) {
        // The old cell goes first; without this each redraw would stack another cell with the same
        // tag on the row.
        removeChildByTag(kTokenCellTag + grade, true);
        if (XItemView* cell = XItemView::create(kTokenIds[grade], getLingPaiNum(kTokenIds[grade]))) {
            cell->setPosition(rowCentre(grade) + engine::Point(-150.f, 0.f));
            addChild(cell, kCellZ + 1, kTokenCellTag + grade);
            cell->TouchToShowInfo(this, kRowPriority, kBaseTipRight);
        }
    }

    // The payout row is the one whose column "a" matches the role level. When there is none, the
    // payout labels keep their previous text.
    if (XDataDictionary* row = design::findRow(design::config()->lingqiWuhunArray, "a", screenkit::role()->level)) {
        const int base = design::cellInt(row, payoutColumn(left));
        // The cast drops the fraction: a base of 101 shows as 126, 151, 176 and 202 for grades 0
        // to 3.
        for (int grade = 0; grade < kGradeCount; ++grade)
            if (auto* amount = dynamic_cast<engine::SystemFontLabel*>(childByTag(kPayoutTag + grade)))
                amount->setString(std::to_string(static_cast<int>(base * kPayoutFactors[grade])));
    }
    for (int grade = 0; grade < kGradeCount; ++grade)
        if (auto* gain = dynamic_cast<engine::SystemFontLabel*>(childByTag(kGainTag + grade)))
            gain->setString("1");

    // updateKeduRule only ever hides the arrow, so it is shown again here in case the pool has
    // dropped below the last stage.
    arrow_->setVisible(true);
    // Must come before the two calls below, which both read stage_.
    stage_ = stageFor(spirit_);
    updateKeduRule();
    updateBossNameColor();
}

// stage_ counts from 1 and the thresholds from 0, so kStageThresholds[stage_] is the start of the
// next stage. At stage 2 the arrow reads 5000 and sits at y -170 + 124 = -46. At stage 5 that
// index would run past the array, so the arrow is hidden instead.
void LingqiContributeLayer::updateKeduRule() {
    if (stage_ >= kStageCount) {
        arrow_->setVisible(false);
    } else {
        arrowLabel_->setString(std::to_string(kStageThresholds[stage_]));
        arrow_->setPosition(kRulerX + 30.f, kRulerBaseY + kStageHeight * float(stage_));
    }
    // All segments are replaced, not just added to, because the picture changes with the stage.
    // Stage 3 draws "lingqi_kedu_2.png" three times, centred at 31, 93 and 155 above the ruler's
    // base.
    ruler_->removeAllChildren(true);
    const std::string segment = "lingqi_kedu_" + std::to_string(stage_ - 1) + ".png";
    for (int k = 0; k < stage_; ++k)
        if (engine::Sprite* piece = screenkit::sprite(ruler_, segment, {0.f, kStageHeight * (float(k) + 0.5f)}))
            piece->setTag(kSegmentTag + k);
}

void LingqiContributeLayer::updateBossNameColor() {
    if (!bossName_)
        return;
    bossName_->setString(bossNames_[stage_ - 1]);
    bossName_->setColor(kStageColours[stage_ - 1]);
}

// Serves the contribute button and the four rows, told apart by tag. Tag 502 selects grade 2.
// Sending changes no local value; the window waits for the replies.
void LingqiContributeLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kContributeTag) {
        game::GFamily::Msg_120_13 request;
        request.set_lingpai(kTokenIds[selected_]);
        handInGuard_.send(request, Loading::Quick);
        return;
    }
    select(tag - kRowTag);
}

// A reply without the field leaves the last known pool in place but still redraws.
void LingqiContributeLayer::onSpirit(const game::GFamily::Msg_120_34_& reply) {
    if (reply.has_currentlingqi())
        spirit_ = reply.currentlingqi();
    updateData();
}

void LingqiContributeLayer::onHandedIn(const game::GFamily::Msg_120_13_& reply) {
    // The pool itself follows the pushes (120, 36); this reply only tells what the hand-in gave.
    if (reply.has_currentlingqi()) {
        // Here the field holds the gain, not the pool, so it must not be written to spirit_. A
        // gain of 0 picks a text without a number.
        const int gained = reply.currentlingqi();
        SceneManager::sharedSceneManager()->showQuickTip(gained != 0 ? texts::format("LingqiCon_10", {gained})
                                                                     : std::string(texts::get("LingqiCon_11")));
    }
    // Redraws even when the reply has no gain, which picks up the store's current daily count and
    // token numbers.
    updateData();
}

void LingqiContributeLayer::onPoolChanged(const game::GFamily::Msg_120_36_& reply) {
    if (reply.has_currentlingqi())
        spirit_ = reply.currentlingqi();
    updateData();
}
