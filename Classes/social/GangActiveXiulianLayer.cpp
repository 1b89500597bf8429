/*
 * Draws two panels from the shared store: a scrolling list of six skills on the left, and the
 * selected skill's bonus, next bonus and costs on the right. Ids and levels are looked up in the
 * store at each drawing, so the reply handlers only have to redraw. init builds the fixed parts
 * and registers the handlers, and onEnter asks for the levels while the store is not marked as
 * holding them. selected_ links the two panels: menuCallBack changes it, both drawings read it,
 * and the upgrade request takes its skill id from it.
 */
#include "social/GangActiveXiulianLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GangXiulianObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"

#include "family.pb.h"
#include "role.pb.h"

#include <string>

namespace {

constexpr float kRightX = screenkit::kPanelOffset;
// Above the cell pictures and labels, which updateLeftView puts at z 2.
constexpr int kHighlightZ = 10;

// The frames of the screen's two atlases.
constexpr const char* kAtlases[] = {"person_ng", "gang_xl"};

// Having exactly the cost counts as enough: 500 of 500 gives "whi", 499 of 500 gives "red". The
// word is passed into the cost texts as their first argument.
const char* colourFor(long long have, long long cost) {
    return have < cost ? "red" : "whi";
}

// The second field of the last record.
std::string lastValue(const engine::ObjectArray* records) {
    // An empty list has to leave here, since the index below would become -1.
    if (!records || records->count() == 0)
        return std::string();
    // A record of another type turns into null through the cast and ends as an empty string, like
    // a record without a second field.
    const auto* last = dynamic_cast<const engine::IntDictionary*>(records->at(records->count() - 1));
    const engine::StringValue* value = last ? last->getAs<engine::StringValue>(1) : nullptr;
    return value ? value->text() : std::string();
}

} // namespace

GangActiveXiulianLayer* GangActiveXiulianLayer::create() {
    return screenkit::create<GangActiveXiulianLayer>();
}

// The list was created with this layer as an argument in init, so its scroll view must not keep a
// delegate that is being destroyed. list_ is still null if init stopped before creating it.
GangActiveXiulianLayer::~GangActiveXiulianLayer() {
    if (list_ && list_->getScrollView())
        list_->getScrollView()->setDelegate(nullptr);
}

bool GangActiveXiulianLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Loaded before any plate asks for frames by name. onExit walks the same array, so an atlas
    // added there is both loaded and removed.
    for (const char* atlas : kAtlases)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(atlas);
    // The text keys count from 1: index 0 takes name 1 and attribute 7, index 5 takes name 6 and
    // attribute 12. The two ranges touch, so a seventh skill would read the first attribute as its
    // name unless the keys were moved.
    for (int i = 0; i < kSkillCount; ++i) {
        skillNames_[i] = texts::get(("GangActXiulian_" + std::to_string(1 + i)).c_str());
        attributeNames_[i] = texts::get(("GangActXiulian_" + std::to_string(7 + i)).c_str());
    }

    screenkit::sprite(this, "com_layer_bg.png", {0.f, 0.f});
    screenkit::twoPanelBackdrop(this, 1);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, kHelpId, {kRightX + 190.f, 240.f}, kButtonPriority, 2);
    // The tag 300 lies outside the cell tags 100 to 105, which lets menuCallBack serve this button
    // and the list alike.
    helper->AddTextMenu(texts::get("GangActXiulian_13"), kButtonPriority, this, this,
                        GameHelper::menuHandler(&GangActiveXiulianLayer::menuCallBack), int(kRightX + 120.f), -250,
                        kUpgradeTag, -1, 10);

    content_ = engine::Layer::create();
    content_->setContentSize(engine::Size(kContentWidth, kContentHeight));
    list_ = SliderScrollViewNode::create(engine::Size(kContentWidth, kViewHeight), content_, kListPriority,
                                         kContentHeight, 1, this, kSliderScrollViewDirectionVertical);
    if (!list_)
        return false;
    list_->getScrollView()->setBounceable(false);
    // With y running upwards, the offset 510 - 770 = -260 lines up the content's top edge with the
    // top of the view, so the list opens at the first skill.
    list_->getScrollView()->setContentOffset(engine::Point(0.f, kViewHeight - kContentHeight));
    // Half the width and half the height are taken off to centre the view on the left panel, then
    // 10 more to lower it: y = -255 - 10 = -265.
    list_->setPosition(-screenkit::kPanelOffset - kContentWidth / 2.f, -kViewHeight / 2.f - 10.f);
    addChild(list_, 2);
    highlight_ = screenkit::sprite(content_, "tableview_cell_bg2_s.png", cellCentre(0), kHighlightZ);

    // A refused answer leaves the levels to be asked for again.
    replies_.on(120, 38, this, &GangActiveXiulianLayer::onLevels)
        .whenRefused("GangActiveXiulianLayer: the cultivation levels were refused");
    replies_.on(120, 39, this, &GangActiveXiulianLayer::onUpgraded);
    replies_.on(20, 15, this, &GangActiveXiulianLayer::onRole);
    // With the levels already in the store, onEnter sends no request, so no answer would come to
    // trigger the first drawing.
    if (screenkit::store()->isGetGangXiulianData)
        drawBothPlates();
    return true;
}

void GangActiveXiulianLayer::onEnter() {
    engine::Layer::onEnter();
    // Entered before the request goes out, so that the handlers are ready when its answer arrives.
    replies_.enter();
    if (!screenkit::store()->isGetGangXiulianData)
        SocketHelper::sharedSocketHelper()->sendMessage(120, 38, Loading::Long);
}

void GangActiveXiulianLayer::onExit() {
    // The replies are left first, so that no handler redraws the plates once their atlases are
    // gone.
    replies_.exit();
    for (const char* atlas : kAtlases)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(atlas);
    engine::Layer::onExit();
}

void GangActiveXiulianLayer::scrollViewDidScroll(engine::ScrollView* view) {
    engine::log("GangActiveXiulianLayer: the skill list scrolled to %.1f", view ? view->contentOffset().y : 0.f);
}

// Without a record the id comes from the fixed table, which keeps the list and the upgrade request
// usable before the levels arrive. An index outside 0 to 5 that has no record gives 0.
int GangActiveXiulianLayer::skillId(int index) const {
    XDataArray* skills = screenkit::store()->gangXiulianArray;
    if (auto* skill = dynamic_cast<GangXiulianObject*>(skills ? skills->objectAtIndex(index) : nullptr))
        return skill->id;
    return index >= 0 && index < kSkillCount ? gangXiulianIdArray[index] : 0;
}

int GangActiveXiulianLayer::skillLevel(int index) const {
    XDataArray* skills = screenkit::store()->gangXiulianArray;
    if (auto* skill = dynamic_cast<GangXiulianObject*>(skills ? skills->objectAtIndex(index) : nullptr))
        return skill->level;
    return 0;
}

// One table holds the rows of all skills, keyed by id plus level: an id of 100 at level 3 would be
// row 103. Levels run from 0 to 30, so ids must lie at least 31 apart for their rows not to
// collide.
XDataDictionary* GangActiveXiulianLayer::rowFor(int skillId, int level) {
    return design::findRow(design::config()->gangXiuLianArray, "a", skillId + level);
}

std::string GangActiveXiulianLayer::bonusOf(const XDataDictionary* row) {
    if (!row)
        return std::string();
    return lastValue(GameHelper::sharedGameHelper()->cutStringToArray(design::cellText(row, "e")));
}

// Cells are stacked downwards from the content's top: index 0 is centred at y = 770 - 64 = 706 and
// index 5 at 706 - 640 = 66. Six cells take 768 of the 770, so a change of cell height or skill
// count needs a new content height.
engine::Point GangActiveXiulianLayer::cellCentre(int index) const {
    return engine::Point(kContentWidth / 2.f, kContentHeight - kCellHeight / 2.f - kCellHeight * float(index));
}

void GangActiveXiulianLayer::drawBothPlates() {
    updateLeftView();
    updateRightView();
}

void GangActiveXiulianLayer::updateLeftView() {
    content_->removeAllChildren(true);
    // The highlight was a child of the content and went with the others. The pointer is cleared
    // until the end of this method makes a new one.
    highlight_ = nullptr;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < kSkillCount; ++i) {
        const engine::Point at = cellCentre(i);
        // The cell's background is itself the button, and its tag carries the list index back to
        // menuCallBack.
        helper->AddSpriteFrameMenu("tableview_cell_bg_n.png", nullptr, kButtonPriority, content_, this,
                                   GameHelper::menuHandler(&GangActiveXiulianLayer::menuCallBack), at, kCellTag + i, 0, 1);
        screenkit::sprite(content_, "gang_xl_" + std::to_string(i) + ".png", {at.x - 150.f, at.y}, 2);
        helper->addBMLabel(content_, skillNames_[i].c_str(), {at.x - 30.f, at.y + 25.f}, 0.9f, 0, 2);
        engine::SystemFontLabel* level = screenkit::label(content_, "LV0", {at.x + 120.f, at.y + 25.f}, {}, 2);
        engine::SystemFontLabel* bonus = screenkit::label(content_, texts::get("GangActXiulian_14"),
                                                          {at.x - 90.f, at.y - 25.f}, {24.f, {255, 255, 255}, screenkit::kLeft}, 2);
        const int skill = skillId(i);
        const int value = skillLevel(i);
        if (level)
            level->setString("Lv" + std::to_string(value));
        // Without a row for this id and level the label keeps the placeholder text it was created
        // with.
        if (XDataDictionary* row = rowFor(skill, value); row && bonus)
            bonus->setString(attributeNames_[i] + "+" + bonusOf(row));
    }
    highlight_ = screenkit::sprite(content_, "tableview_cell_bg2_s.png", cellCentre(selected_), kHighlightZ);
}

// Replaces the whole plate, found by its tag, so nothing from the previously selected skill can
// remain.
void GangActiveXiulianLayer::updateRightView() {
    removeChildByTag(kRightPlateTag, true);
    engine::Layer* plate = engine::Layer::create();
    plate->setPosition(kRightX, 0.f);
    addChild(plate, 3, kRightPlateTag);

    const int skill = skillId(selected_);
    const int level = skillLevel(selected_);
    shownLevel_ = level;
    XDataDictionary* current = rowFor(skill, level);
    // At level 29 this looks up the row of level 30; from level 30 on there is nothing to look up,
    // and a null here is then normal and not logged.
    XDataDictionary* next = level < kTopLevel ? rowFor(skill, level + 1) : nullptr;
    if (level < kTopLevel && !next)
        engine::log("GangActiveXiulianLayer: no row %d of \"%s\" for the next level", skill + level + 1, kTable);

    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(plate, "gang_xl_" + std::to_string(selected_) + ".png", {-150.f, 200.f});
    helper->addBMLabel(plate, skillNames_[selected_].c_str(), {-20.f, 220.f}, 0.9f);
    screenkit::label(plate, "LV" + std::to_string(level), {-20.f, 175.f});
    screenkit::sprite(plate, "com_line_short.png", {0.f, 130.f});
    screenkit::sprite(plate, "com_line_short.png", {0.f, -30.f});

    const screenkit::LabelStyle caption{26.f, {250, 200, 60}};
    screenkit::label(plate, texts::get("GangActXiulian_15"), {-110.f, 95.f}, caption);
    screenkit::label(plate, texts::get("GangActXiulian_16"), {110.f, 95.f}, caption);
    const std::string& attribute = attributeNames_[selected_];
    if (engine::Node* now = screenkit::label(plate, current ? attribute + "+" + bonusOf(current) : std::string(),
                                             {-110.f, 50.f}))
        now->setTag(kCurrentBonusTag);
    // The cast gives both branches one pointer type, since a sprite and a label do not convert to
    // each other. Either result gets the same tag, so the spot can be found at any level.
    engine::Node* then = level >= kTopLevel
                             ? static_cast<engine::Node*>(screenkit::sprite(plate, "com_yimanji.png", {110.f, 50.f}))
                             : screenkit::label(plate, next ? attribute + "+" + bonusOf(next) : std::string(),
                                                {110.f, 50.f});
    if (then)
        then->setTag(kNextBonusTag);

    screenkit::label(plate, texts::get("GangActXiulian_17"), {0.f, -65.f}, caption);
    // The price of the next step stands in the row of the level already reached. Without that row
    // both costs are 0.
    const int contributionCost = current ? design::cellInt(current, "d") : 0;
    const int silverCost = current ? design::cellInt(current, "c") : 0;
    RoleObject* role = screenkit::role();
    // Bound and unbound silver count together against the cost. The cast comes before the addition
    // so that the sum is made in 64 bits.
    const long long silver = static_cast<long long>(role->silver) + role->bindSilver;
    const std::string lines[3] = {
        texts::format("GangActXiulian_18", {colourFor(role->familyContribute, contributionCost), contributionCost}),
        texts::format("GangActXiulian_19", {role->familyContribute}),
        texts::format("GangActXiulian_20", {colourFor(silver, silverCost), silverCost}),
    };
    // The lines sit at y -110, -150 and -190 with tags 10, 11 and 12. A line that could not be
    // created leaves its place empty and does not move the others.
    for (int i = 0; i < 3; ++i) {
        if (XColorText* line = XColorText::create(lines[i], 28, 450)) {
            line->setPosition(0.f, -110.f - 40.f * float(i));
            plate->addChild(line, 1, kCostLineTag + i);
        }
    }
}

void GangActiveXiulianLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kUpgradeTag) {
        game::GFamily::Msg_120_39 request;
        // Only the skill's id is sent, read from the selection at the moment of the press.
        request.set_id(skillId(selected_));
        upgradeGuard_.send(request, Loading::Quick);
        return;
    }
    const int index = tag - kCellTag;
    // A press on the skill already selected is dropped, as there is nothing new to draw.
    if (index < 0 || index >= kSkillCount || index == selected_)
        return;
    // Set before the redraw, because both plates read it.
    selected_ = index;
    if (highlight_)
        highlight_->setPosition(cellCentre(index));
    drawBothPlates();
}

void GangActiveXiulianLayer::onLevels(const game::GFamily::Msg_120_38_&) {
    // The global handler has refilled `gangXiulianArray` before the screen hears of the reply.
    screenkit::store()->isGetGangXiulianData = true;
    drawBothPlates();
}

// The reply itself is not read. The new level is taken from the store, so the store must be up to
// date before this runs.
void GangActiveXiulianLayer::onUpgraded(const game::GFamily::Msg_120_39_&) {
    drawBothPlates();
}

void GangActiveXiulianLayer::onRole(const game::GRole::Msg_20_15_& reply) {
    // Of the two plates only the right one shows anything of the role, so the list stays as it is.
    if (reply.has_role() && reply.role().has_familycontribute())
        updateRightView();
}
