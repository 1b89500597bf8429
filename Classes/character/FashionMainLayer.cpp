/*
 * Draws the page from the fashion, bonus and role records in the shared store and keeps it in step
 * with them. init loads the picture sheets, works out the page count and registers the message
 * handlers before onLoadResource builds the nodes. A card is known by its index j: shown_[j] gives
 * its fashion id, and its picture and button are found again by a tag base plus j. Taps on wear or
 * light send a request and leave the records alone. A fashion push updates the store first and
 * then redraws cards and bonus values from it, while a role push redraws the figure.
 */
#include "character/FashionMainLayer.h"

#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "equip.pb.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/FashionObject.h"
#include "records/MKVObject.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kCardPriority = 28;
constexpr float kCardY = 246.f;
constexpr float kButtonY = 50.f;
constexpr int kShopBar = 3100;
constexpr int kShopFunction = 3120;
// Corner and size of the strip in the page's own coordinates. The scroll view and the touch test
// share them, so a touch counts when x is between -135 and 465 and y between -227 and 268.
const engine::Point kStripAt(-135.f, -227.f);
const engine::Size kStripSize(600.f, 495.f);
const engine::Color3 kGrey(100, 100, 100);
const engine::Color3 kWhite(255, 255, 255);
// The action button of card j is found by this tag (whatever it does).
constexpr int kActionTagBase = 5000;

XDataDictionary* infoRow(int fashionId) {
    return design::findRow(design::config()->fashionInfoArray, "a", fashionId);
}

FashionObject* fashionWithId(int fashionId) {
    return recordlists::findFirst<FashionObject>(screenkit::store()->fashionArray, &FashionObject::fashionId, fashionId);
}

// A null list holds nothing, so callers may pass a store list that has not been filled yet.
bool holdsItem(const XDataArray* list, int id) {
    for (int i = 0; list && i < list->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(list, i);
        if (record && record->sysId == id)
            return true;
    }
    return false;
}

// Whether a frame of the name is loaded (asked without the missing-frame line).
bool hasFrame(const std::string& name) {
    return engine::FrameAtlas::shared().frameNamed(name) != nullptr;
}

std::string figureFrame(int fashionId) {
    return "fashion_role_" + std::to_string(fashionId) + ".png";
}

RichTextOneLine* richText(engine::Node* parent, const std::string& text, const engine::Point& at, int tag = -1) {
    RichTextOneLine* line = RichTextOneLine::create(text, 24.f);
    if (!line)
        return nullptr;
    line->setPosition(at);
    parent->addChild(line, 1, tag);
    return line;
}

} // namespace

FashionMainLayer::~FashionMainLayer() = default;

// The fashion id is compared with item ids, so a fashion and the item that lights it share one
// number. Bag and equipment are both searched.
bool FashionMainLayer::hasFashion(int fashionId) {
    return holdsItem(screenkit::store()->bagDataArray, fashionId) ||
           holdsItem(screenkit::store()->equipDataArray, fashionId);
}

bool FashionMainLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : {"big_role", "fashion", "fashion_role"})
        sheets_.load(sheet);
    setPosition(screenkit::visibleCentre());
    const int count = screenkit::store()->fashionArray ? screenkit::store()->fashionArray->count() : 0;
    // Rounds up to whole pages: 9 fashions at 4 a page give (9 + 3) / 4 = 3, and no fashions give
    // 0. The count includes fashions that later get no card.
    pages_ = (count + kPerPage - 1) / kPerPage;
    // The answers to the two requests go to an empty handler; the visible change comes with the
    // pushes registered next.
    replies_.on(40, 6, this, &FashionMainLayer::onAnswer);
    replies_.on(40, 7, this, &FashionMainLayer::onAnswer);
    replies_.on(40, 8, this, &FashionMainLayer::onFashions).parseLog("%s error");
    replies_.on(20, 15, this, &FashionMainLayer::onRole).parseLog("%s error");
    onLoadResource();
    return true;
}

void FashionMainLayer::onEnter() {
    engine::Layer::onEnter();
    // onExit releases the sheets, so a page that is entered again has to load them here before a
    // push can redraw anything.
    for (const char* sheet : {"big_role", "fashion", "fashion_role"})
        sheets_.load(sheet);
    replies_.enter();
}

void FashionMainLayer::onExit() {
    replies_.exit();
    sheets_.releaseAll();
    engine::Layer::onExit();
}

void FashionMainLayer::onLoadResource() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (engine::Sprite* bottom = screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -2)) {
        const engine::Size size = bottom->contentSize();
        helper->addHelpButton(this, 12, {size.width / 2.f - 30.f, size.height / 2.f - 30.f}, 27, 5);
    }
    screenkit::sprite(this, "fashion_bg.png", {0.f, 0.f}, -1, 2.f);
    updateLeftModel();
    helper->addBMLabel(this, texts::get("FashionMain_1"), {-400.f, -170.f}, 0.8f);
    // Bonuses fill two columns row by row: index 3 lands at x -400 + 150 = -250 and y -210 - 30 =
    // -240. The value's tag uses the list index i even when an earlier attribute was skipped,
    // because updateAttrData finds the label by that same index.
    const XDataArray* bonuses = screenkit::store()->fashionAttrArray;
    for (int i = 0; bonuses && i < bonuses->count(); ++i) {
        const MKVObject* bonus = recordlists::at<MKVObject>(bonuses, i);
        XDataDictionary* attribute = bonus ? design::findRow(design::config()->attributeArray, "a", bonus->key) : nullptr;
        if (!attribute)
            continue;
        const float x = -400.f + 150.f * float(i % 2);
        const float y = -210.f - 30.f * float(i / 2);
        richText(this, "</cyel" + RichTextHelper::escapeText(design::cellText(attribute, "b")) + ">", {x, y});
        richText(this, "</cyel+" + std::to_string(bonus->value) + ">", {x + 60.f, y}, kBonusValueTagBase + i);
    }

    // The container is as wide as all pages together, so page_ times the page width selects what
    // the strip shows. It must exist before addItemsTopLayer, which puts the cards into it.
    container_ = engine::Layer::create();
    container_->setContentSize({kPageWidth * float(pages_), kStripSize.height});
    scroll_ = AutoAdjustScrollView::create(kStripSize, container_);
    if (!scroll_)
        return;
    scroll_->setPosition(kStripAt);
    scroll_->adjustDelegate = this;
    addChild(scroll_, 1);
    page_ = 1;
    addItemsTopLayer();
    dots_ = LittlePointNode::create(0, pages_, 25);
    if (dots_) {
        dots_->setPosition(165.f, -244.f);
        addChild(dots_, 2);
    }
}

// Works in two passes: first an empty card for each place on each page, then the contents for the
// fashions that can be shown. With 5 fashions there are 2 pages and 8 cards, and the last 3 stay
// empty; tapping those does nothing because cardTapped checks j against shown_.
void FashionMainLayer::addItemsTopLayer() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int j = 0; j < kPerPage * pages_; ++j)
        helper->AddSpriteFrameMenu("fashion_item.png", "fashion_item.png", kCardPriority, container_, this,
                                   [this, j](engine::Node*, engine::MenuItem*) { cardTapped(j); }, {cardX(j), kCardY},
                                   kCardTagBase + j, kCardTagBase + j);
    const XDataArray* fashions = screenkit::store()->fashionArray;
    // The frame starts on the first card and moves to the worn fashion's card if the loop meets
    // it. Without fashions it stays null, which is why its users test it.
    if (fashions && fashions->count() > 0)
        selection_ = screenkit::sprite(container_, "fashion_s.png", {cardX(0), kCardY}, 10);
    const int worn = screenkit::role()->fashionId;
    for (int i = 0; fashions && i < fashions->count(); ++i) {
        const FashionObject* fashion = recordlists::at<FashionObject>(fashions, i);
        if (!fashion)
            continue;
        XDataDictionary* row = infoRow(fashion->fashionId);
        const std::string pictureName = "fashion_" + std::to_string(fashion->fashionId) + ".png";
        if (!row || !hasFrame(pictureName))
            continue;
        // j counts the fashions shown so far, not the records read, so a fashion without a table
        // row or picture leaves no gap. If the second of three records is skipped, the third gets
        // j = 1.
        const int j = int(shown_.size());
        shown_.push_back(fashion->fashionId);
        const float x = cardX(j);
        engine::Sprite* picture = screenkit::sprite(container_, pictureName, {x, kCardY}, 2);
        if (picture)
            picture->setTag(kPictureTagBase + j);
        screenkit::label(container_, design::cellText(row, "e"), {x, 190.f}, {28.f}, 2);
        int r = 0;
        // A record becomes one line of text made of attribute id and value pairs. The k + 1 test
        // drops an id left without a value, and an attribute missing from the table keeps its
        // value with an empty name.
        for (const std::vector<std::string>& record : pack::records(design::cellText(row, "f"))) {
            std::string line;
            for (std::size_t k = 0; k + 1 < record.size(); k += 2) {
                XDataDictionary* attribute =
                    design::findRow(design::config()->attributeArray, "a", std::atoi(record[k].c_str()));
                const std::string name = attribute ? design::cellText(attribute, "b") : std::string();
                line += "</cyel" + RichTextHelper::escapeText(name) + "+" +
                        std::to_string(std::atoi(record[k + 1].c_str())) + ">";
            }
            // The width is known once the line exists, so it is placed first and then moved left
            // by half its width to centre it under the card.
            if (RichTextOneLine* text = richText(container_, line, {x, 160.f - 30.f * float(r)}))
                text->setPosition(x - float(text->getWidth()) / 2.f, 160.f - 30.f * float(r));
            ++r;
        }
        // The lit state is tested before the item is looked for, so a lit fashion can be worn even
        // if its item is no longer held. The other two cases grey the picture until
        // updateSingleItemFromPLayer turns it white.
        if (fashion->lightUpState != 0) {
            placeButton(j, Action::Wear, true);
        } else if (hasFashion(fashion->fashionId)) {
            if (picture)
                picture->setColor(kGrey);
            placeButton(j, Action::LightUp, true);
        } else {
            if (picture)
                picture->setColor(kGrey);
            // Buying is switched off by a cell that is present and 0. A missing cell leaves the
            // button enabled, so the presence test cannot be folded into the number test.
            const bool buyable = !(row->valueForKey("i") && design::cellInt(row, "i") == 0);
            placeButton(j, Action::Buy, buyable);
        }
        if (fashion->fashionId == worn && selection_)
            selection_->setPosition(x, kCardY);
    }
}

// Swaps the button of card j for one with the given action. The old one is found through
// kActionTagBase, which does not depend on the action, so a light-up button can be replaced by a
// wear button.
void FashionMainLayer::placeButton(int j, Action action, bool enabled) {
    if (engine::Node* old = container_->childByTag(kActionTagBase + j))
        old->removeFromParent(true);
    const char* key = action == Action::Wear ? "FashionMain_2" : action == Action::LightUp ? "FashionMain_3" : "GangShopItem_5";
    const int base = action == Action::Wear ? kWearTagBase : action == Action::LightUp ? kLightTagBase : kBuyTagBase;
    engine::MenuItem* button = screenkit::textButton(
        container_, texts::get(key), {cardX(j), kButtonY}, base + j,
        [this, action, j](engine::MenuItem*) { actionTapped(action, j); }, kCardPriority);
    if (!button)
        return;
    // The tag goes on the menu around the button, because the menu is the direct child of
    // container_ that childByTag looks for. Removing the menu takes the button with it.
    if (engine::Node* menu = button->parent())
        menu->setTag(kActionTagBase + j);
    button->setEnabled(enabled);
}

// Previews the fashion on the left and moves the frame. Nothing is sent, and the worn fashion
// stays as it is.
void FashionMainLayer::cardTapped(int j) {
    if (j < 0 || j >= int(shown_.size()))
        return;
    if (selection_)
        selection_->setPosition(cardX(j), kCardY);
    showFigure(figureFrame(shown_[std::size_t(j)]));
}

void FashionMainLayer::actionTapped(Action action, int j) {
    if (j < 0 || j >= int(shown_.size()))
        return;
    const int fashionId = shown_[std::size_t(j)];
    switch (action) {
    case Action::Buy: {
        SceneManager* scenes = SceneManager::sharedSceneManager();
        // Buying sends no message from here: it closes the full screen layer, opens the shop
        // function and returns before the selection step below.
        scenes->closeFullScreenLayer();
        scenes->gotoFunctionLayer(kShopBar, kShopFunction);
        return;
    }
    case Action::Wear: {
        game::GEquip::Msg_40_7 request;
        request.set_fashionid(fashionId);
        SocketHelper::sharedSocketHelper()->sendMessage(40, 7, request, Loading::Quick);
        break;
    }
    case Action::LightUp: {
        game::GEquip::Msg_40_6 request;
        request.set_fashionid(fashionId);
        // Lighting goes through the member set up for message 40/6, while wearing sends its
        // request directly.
        lightUpGuard_.send(request, Loading::Quick);
        break;
    }
    }
    // The frame moves as soon as the request is made, without waiting for the answer.
    if (selection_)
        selection_->setPosition(cardX(j), kCardY);
}

// The frame is looked up before the old figure is removed, so an unknown name leaves the current
// figure standing instead of an empty place.
void FashionMainLayer::showFigure(const std::string& frame) {
    if (!screenkit::frameNamed(frame))
        return;
    if (engine::Node* old = childByTag(kFigureTag))
        old->removeFromParent(true);
    if (engine::Sprite* figure = screenkit::sprite(this, frame, {-305.f, 50.f}, 1))
        figure->setTag(kFigureTag);
}

void FashionMainLayer::updateLeftModel() {
    const RoleObject* role = screenkit::role();
    const std::string fashion = figureFrame(role->fashionId);
    // The worn fashion's figure is tried first. With no fashion worn or no such frame, the plain
    // figure is named after job and sex: job 2 and sex 1 give big_role_2_1.png.
    if (role->fashionId != 0 && hasFrame(fashion)) {
        showFigure(fashion);
        return;
    }
    showFigure("big_role_" + std::to_string(role->job) + "_" + std::to_string(role->sex) + ".png");
}

// Turns card j into a lit one, reading the state from the store record. The record must therefore
// be updated before the call, as onFashions does; a fashion still unlit there is left alone.
void FashionMainLayer::updateSingleItemFromPLayer(int j) {
    if (j < 0 || j >= int(shown_.size()))
        return;
    const FashionObject* fashion = fashionWithId(shown_[std::size_t(j)]);
    if (!fashion || fashion->lightUpState == 0)
        return;
    if (auto* picture = dynamic_cast<engine::Sprite*>(container_->childByTag(kPictureTagBase + j)))
        picture->setColor(kWhite);
    placeButton(j, Action::Wear, true);
}

// Rewrites the values of the labels made by onLoadResource. Labels are not created here, so a
// bonus without one is passed over.
void FashionMainLayer::updateAttrData() {
    const XDataArray* bonuses = screenkit::store()->fashionAttrArray;
    for (int i = 0; bonuses && i < bonuses->count(); ++i) {
        const MKVObject* bonus = recordlists::at<MKVObject>(bonuses, i);
        if (auto* label = dynamic_cast<RichTextOneLine*>(childByTag(kBonusValueTagBase + i)); label && bonus)
            label->setTextString("</cyel+" + std::to_string(bonus->value) + ">");
    }
}

void FashionMainLayer::onFashions(const game::GEquip::Msg_40_8_& push) {
    for (const game::MFashionData& data : push.fashiondatalist()) {
        const FashionObject fresh(data);
        for (int j = 0; j < int(shown_.size()); ++j) {
            if (shown_[std::size_t(j)] != fresh.fashionId)
                continue;
            // The store record is brought up to date first because the card is redrawn from it. A
            // pushed fashion that has no card is passed over.
            if (FashionObject* held = fashionWithId(fresh.fashionId))
                held->copyFrom(&fresh);
            updateSingleItemFromPLayer(j);
        }
    }
    if (push.fashionlightupattrlist_size() == 0)
        return;
    XDataArray* bonuses = screenkit::store()->fashionAttrArray;
    // Pushed values replace the stored ones of the same attribute key; they are not added up, and
    // a key missing from the stored list is not inserted.
    for (const game::MK_VObj& entry : push.fashionlightupattrlist())
        for (int i = 0; bonuses && i < bonuses->count(); ++i)
            if (MKVObject* bonus = recordlists::at<MKVObject>(bonuses, i); bonus && bonus->key == entry.key())
                bonus->value = entry.value();
    updateAttrData();
}

// The push tells when to redraw, but the id is read from the stored role record, so that record
// has to be updated before this runs.
void FashionMainLayer::onRole(const game::GRole::Msg_20_15_& push) {
    if (!push.has_role() || !push.role().has_fashionid())
        return;
    if (screenkit::role()->fashionId != 0)
        showFigure(figureFrame(screenkit::role()->fashionId));
}

void FashionMainLayer::touchBegin(engine::Touch* touch) {
    // Cleared before the tests, so a touch that starts outside the strip cannot be finished by
    // touchEnd with an old start point.
    touching_ = false;
    if (!touch)
        return;
    const engine::Point at = worldToLocal(touch->location());
    const engine::Rect area(kStripAt.x, kStripAt.y, kStripSize.width, kStripSize.height);
    if (!area.containsPoint(at))
        return;
    touchStart_ = at;
    touching_ = true;
}

void FashionMainLayer::touchEnd(engine::Touch* touch) {
    if (!touch || !touching_)
        return;
    touching_ = false;
    const engine::Point at = worldToLocal(touch->location());
    const engine::Rect area(kStripAt.x, kStripAt.y, kStripSize.width, kStripSize.height);
    if (!area.containsPoint(at))
        return;
    const float d = at.x - touchStart_.x;
    // A move of more than 50 units turns the page and a shorter one slides the strip back to the
    // current page. A move of -80 goes one page on, 30 snaps back.
    if (std::fabs(d) > kSwipe)
        adjustScrollView(d);
    else if (scroll_)
        scroll_->setContentOffsetInDuration(scroll_->pageOffset(page_, kPageWidth), 0.5f);
}

// Moves at most one page, whatever the distance. page_ counts from 1, and the dots step in the
// same branches so that both stay in step. At the first or last page no branch is taken, and the
// strip glides back to where it was.
void FashionMainLayer::adjustScrollView(float dx) {
    if (!scroll_)
        return;
    // Stops what is still scheduled on the strip, so an unfinished slide does not compete with the
    // new one.
    scroll_->unscheduleAllCallbacks();
    if (dx < 0 && page_ < pages_) {
        ++page_;
        if (dots_)
            dots_->nextPoint();
    } else if (dx > 0 && page_ >= 2) {
        --page_;
        if (dots_)
            dots_->prevPoint();
    }
    scroll_->setContentOffsetInDuration(scroll_->pageOffset(page_, kPageWidth), 0.5f);
}
