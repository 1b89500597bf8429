/*
 * Shows the inner-power entries on two plates that are thrown away and redrawn from the store
 * whenever the selection or the data changes. Entering the scene asks for the list, and its reply
 * draws both plates for the first time. A row tap changes the selection and redraws locally, while
 * the cultivate button sends a request whose reply is compared with the level and experience last
 * drawn on the right to choose an animation. The row buttons, highlight and cultivate button
 * belong to the page itself and so outlive the plates. A small guide state follows the tutorial
 * from the pointing hand to the first cultivation.
 */
#include "character/PersonNeiGongLayer.h"

#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/NeigongObject.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "world/TutorialLayer.h"

#include <string>

namespace {

constexpr float kLeftX = -238.f;
constexpr float kRightX = 238.f;
constexpr float kRowTop = 192.f;
constexpr float kRowStep = 128.f;
constexpr int kRowPriority = 29;
constexpr int kCultivatePriority = 28;
const engine::Color3 kGreen(4, 255, 0);
// Shared by the cultivate button and the guide hand, so the hand follows if the button is moved.
const engine::Point kCultivateAt(kRightX + 130.f, -230.f);

// Null when the scene manager's function layer is absent or of another type; callers check before
// using it.
FunctionLayer* functionBar() {
    return dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
}

// Kinds count from 0 and text keys from 1, so kinds 0 to 3 use keys 1 to 4. The attribute names
// follow at keys 5 to 8: kind 2 has its name at 3 and its attribute at 7.
std::string kindName(int kind) {
    return texts::get(("PersonNeiGongLayer_" + std::to_string(kind + 1)).c_str());
}

std::string attributeName(int kind) {
    return texts::get(("PersonNeiGongLayer_" + std::to_string(kind + 5)).c_str());
}

// Gives 192, 64, -64 and -192 for kinds 0 to 3. The buttons, highlight and left plate all use it,
// which keeps them aligned.
float rowY(int kind) {
    return kRowTop - kRowStep * float(kind);
}

} // namespace

// The kind is the position in the store's array, so the order of that array matters.
NeigongObject* PersonNeiGongLayer::entryOf(int kind) {
    return recordlists::at<NeigongObject>(screenkit::store()->neiGongArray, kind);
}

// The id stands for a kind at a certain level, not for the kind alone: RightPlate finds the next
// level's row under id + 1.
XDataDictionary* PersonNeiGongLayer::levelRow(int neigongId) {
    return design::findRow(design::config()->xinfaLevelArray, "a", neigongId);
}

bool PersonNeiGongLayer::init() {
    if (!engine::Layer::init())
        return false;
    sheets_.load(kSheet);
    setPosition(screenkit::visibleCentre());
    screenkit::twoPanelBackdrop(this, -10);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, 14, {kRightX + 200.f, 250.f}, 27, 1);
    // The row buttons stay on the page: a plate is rebuilt from their own taps.
    for (int kind = 0; kind < kKinds; ++kind)
        helper->AddSpriteFrameMenu("tableview_cell_bg_n.png", "tableview_cell_bg_n.png", kRowPriority, this, this,
                                   GameHelper::menuHandler(&PersonNeiGongLayer::menuCallBack), {kLeftX, rowY(kind)},
                                   kRowTagBase + kind, kRowTagBase + kind, 0);
    // Starts on row 0 to agree with the initial selected_. Its z of 10 puts it above the plates,
    // which are added at z 1.
    if (engine::Sprite* highlight = screenkit::sprite(this, "tableview_cell_bg2_s.png", {kLeftX, rowY(0)}, 10))
        highlight->setTag(kHighlightTag);
    screenkit::textButton(this, texts::get("PersonNeiGongLayer_9"), kCultivateAt, kCultivateTag, this,
                          &PersonNeiGongLayer::menuCallBack, kCultivatePriority);
    replies_.on(20, 2, this, &PersonNeiGongLayer::onList);
    // Refusals are delivered to this handler too, which is why onCultivate checks the response
    // state itself.
    replies_.on(20, 3, this, &PersonNeiGongLayer::onCultivate).alsoRefused();
    return true;
}

void PersonNeiGongLayer::onEnter() {
    engine::Layer::onEnter();
    // onExit releases the sheets, so they are loaded again here for a page that returns to the
    // scene.
    sheets_.load(kSheet);
    // Replies must be switched on before the list is requested, so that the handler is ready for
    // the answer.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(20, 2, Loading::Long);
}

void PersonNeiGongLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The callback receives the page as a plain node, so it is cast back before TutorialFinish is
    // called.
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<PersonNeiGongLayer*>(page))
            self->TutorialFinish();
    });
}

void PersonNeiGongLayer::onExit() {
    replies_.exit();
    sheets_.releaseAll();
    engine::Layer::onExit();
}

engine::Node* PersonNeiGongLayer::plate(int tag) {
    // Removing the old layer takes all its sprites and labels with it, so a redraw needs no
    // clean-up of single items. Whatever has to survive a redraw must be added to the page, not to
    // a plate.
    if (engine::Node* old = childByTag(tag))
        old->removeFromParent(true);
    engine::Node* layer = engine::Layer::create();
    addChild(layer, 1, tag);
    return layer;
}

void PersonNeiGongLayer::LeftPlate() {
    engine::Node* left = plate(kLeftPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    for (int kind = 0; kind < kKinds; ++kind) {
        const float y = rowY(kind);
        const NeigongObject* entry = entryOf(kind);
        XDataDictionary* row = entry ? levelRow(entry->neigongId) : nullptr;
        // A kind without an entry or a level row leaves its place blank and the other kinds are
        // still drawn.
        if (!row)
            continue;
        screenkit::sprite(left, "person_neigong_sp_" + std::to_string(kind) + ".png", {kLeftX - 160.f, y}, 1);
        helper->addBMLabel(left, kindName(kind).c_str(), {kLeftX - 60.f - (yinni ? 20.f : 0.f), y + 25.f},
                           yinni ? 0.8f : 0.9f, -1, 1);
        screenkit::label(left, "LV " + std::to_string(design::cellInt(row, "b")), {kLeftX + 60.f, y + 25.f},
                         {24.f}, 1);
        const std::string bonus = design::cellText(row, "e");
        // Only kind 3 shows its bonus as a percentage: a cell of "5" becomes "+5%" there and "+5"
        // for the others.
        screenkit::label(left, attributeName(kind) + "+" + bonus + (kind == 3 ? "%" : ""), {kLeftX - 60.f, y - 20.f},
                         {24.f, {255, 255, 255}, screenkit::kLeft}, 1);
    }
}

void PersonNeiGongLayer::RightPlate() {
    engine::Node* right = plate(kRightPlateTag);
    const NeigongObject* entry = entryOf(selected_);
    XDataDictionary* row = entry ? levelRow(entry->neigongId) : nullptr;
    // The old plate is already gone at this point, so a missing entry leaves the right side empty,
    // and the drawn level and experience keep their earlier values.
    if (!row) {
        engine::log("PersonNeiGongLayer: no entry or row for kind %d", selected_);
        return;
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    const int level = design::cellInt(row, "b");
    // These two record what the player currently sees; onCultivate compares the store with them to
    // tell a level gain from an experience gain.
    drawnLevel_ = level;
    drawnExp_ = entry->exp;
    const float shift = yinni ? 20.f : 0.f;
    screenkit::sprite(right, "person_neigong_sp_" + std::to_string(selected_) + ".png", {kRightX - 150.f + shift, 220.f});
    helper->addBMLabel(right, kindName(selected_).c_str(), {kRightX - 50.f + shift, 220.f}, yinni ? 0.8f : 1.f);
    screenkit::label(right, "LV " + std::to_string(level), {kRightX + 60.f + shift, 220.f}, {24.f});
    screenkit::sprite(right, "com_line_short.png", {kRightX, 170.f});
    helper->addBMLabel(right, texts::get("PersonNeiGongLayer_11"), {kRightX - 120.f, 130.f}, 0.8f);
    helper->addBMLabel(right, texts::get("PersonNeiGongLayer_12"), {kRightX + 90.f, 130.f}, 0.8f);
    screenkit::label(right, attributeName(selected_) + "+" + design::cellText(row, "e"), {kRightX - 120.f, 80.f},
                     {24.f});
    // The picture replaces the next bonus from level 100 on; level 99 still goes to the other
    // branch and reads the following row.
    if (level > kTopLevel) {
        screenkit::sprite(right, "com_yimanji.png", {kRightX + 90.f, 80.f});
    } else {
        XDataDictionary* next = levelRow(entry->neigongId + 1);
        screenkit::label(right, attributeName(selected_) + "+" + design::cellText(next, "e"), {kRightX + 90.f, 80.f},
                         {24.f, kGreen});
    }
    screenkit::sprite(right, "com_line_short.png", {kRightX, 30.f});
    helper->addBMLabel(right, texts::get("PersonNeiGongLayer_13"), {kRightX - 120.f, -20.f}, 0.8f);
    helper->addBMLabel(right, texts::get("PersonNeiGongLayer_14"), {kRightX - 120.f, -70.f}, 0.85f);
    screenkit::sprite(right, "icon_yinliang.png", {kRightX - 20.f, -70.f});
    // The cost comes from the current level's row, so it is the price of cultivating at this
    // level, not at the next.
    screenkit::label(right, std::to_string(design::cellInt(row, "c")), {kRightX + 10.f, -70.f},
                     {24.f, {255, 255, 255}, screenkit::kLeft});
}

void PersonNeiGongLayer::moveHighlight() {
    if (engine::Node* highlight = childByTag(kHighlightTag))
        highlight->setPosition(kLeftX, rowY(selected_));
}

// Serves the row buttons and the cultivate button alike, telling them apart by tag; other tags are
// ignored.
void PersonNeiGongLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag >= kRowTagBase && tag < kRowTagBase + kKinds) {
        // Tag 102 gives kind 2. The selection must be set before the calls below, as the highlight
        // and the right plate read it.
        selected_ = tag - kRowTagBase;
        moveHighlight();
        LeftPlate();
        RightPlate();
        return;
    }
    if (tag != kCultivateTag)
        return;
    const NeigongObject* entry = entryOf(selected_);
    // Nothing is sent for a kind that could not be drawn, such as before the list has arrived.
    if (!entry || !levelRow(entry->neigongId)) {
        engine::log("PersonNeiGongLayer: kind %d has nothing to cultivate", selected_);
        return;
    }
    game::GRole::Msg_20_3 request;
    request.set_neitype(selected_);
    cultivateGuard_.send(request, Loading::Quick);
    // State 1 means the guide is waiting for this tap. Moving to 2 makes the step run once, so
    // later taps just cultivate.
    if (guideState_ == 1) {
        guideState_ = 2;
        if (hand_)
            hand_->setVisible(false);
        if (FunctionLayer* bar = functionBar())
            bar->TutorialNodeToClosdMenu();
    }
}

void PersonNeiGongLayer::TutorialFinish() {
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
    // Set before the hand is created, so the guide still advances on the cultivate tap when no
    // hand could be shown.
    guideState_ = 1;
    TutorialLayer* guide = TutorialLayer::current();
    engine::Node* hand = guide ? guide->createHandPointNode(0) : nullptr;
    if (!hand) {
        engine::log("PersonNeiGongLayer: no guide hand to show");
        return;
    }
    // Placed 80 to the left of the button's centre, at x 368 - 80 = 288.
    hand->setPosition(kCultivateAt.x - 80.f, kCultivateAt.y);
    addChild(hand, 1000);
    // The page owns the hand as its child; this pointer is kept only to hide it later.
    hand_ = hand;
}

void PersonNeiGongLayer::onList(const ResponseData& response) {
    game::GRole::Msg_20_2_ list;
    // The parsed list is not read here: parsing only decides whether to redraw, and the plates
    // take their entries from the store.
    if (!list.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GRole::Msg_20_2_ error");
        return;
    }
    LeftPlate();
    RightPlate();
    // Set only after a list that could be parsed, so a bad reply leaves the flag untouched.
    screenkit::store()->isGetNeiGongDate = true;
}

void PersonNeiGongLayer::onCultivate(const ResponseData& response) {
    game::GRole::Msg_20_3_ reply;
    // The state is tested first, so a refused response is never parsed as a cultivation reply.
    const bool accepted = response.getState() != Replies::kRefusedState && reply.ParseFromString(response.getBuffer());
    if (accepted) {
        const NeigongObject* entry = entryOf(selected_);
        XDataDictionary* row = entry ? levelRow(entry->neigongId) : nullptr;
        SceneManager* scenes = SceneManager::sharedSceneManager();
        // The level is compared first and experience only if it did not rise. With level 4 and
        // experience 80 drawn, a store at level 5 plays the level text, while level 4 with
        // experience 95 plays the other text with 95, the new total and not the gain.
        if (row && design::cellInt(row, "b") > drawnLevel_)
            scenes->ShowAnimate(1, "forge_an_", 5, 9, this, {80.f, 190.f}, 100, texts::get("PersonNeiGongLayer_16"),
                                {80.f, 230.f});
        else if (row && entry->exp > drawnExp_)
            scenes->ShowAnimate(1, "forge_an_", 5, 9, this, {80.f, 190.f}, 100,
                                texts::format("PersonNeiGongLayer_15", {entry->exp}).c_str(), {80.f, 230.f});
    }
    // The redraw must come after the comparison, because RightPlate overwrites the drawn level and
    // experience. It also runs after a refusal or a failed parse, so the page always ends up
    // showing the store.
    LeftPlate();
    RightPlate();
}
