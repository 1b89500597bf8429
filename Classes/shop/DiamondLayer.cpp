/*
 * Builds a tabbed gift screen and a small popup that opens another screen. The tabbed layer sorts
 * its gift rows once in init, requests the gift states when it enters, and redraws through
 * changeLayer after a tab switch or a reply. Drawing code turns stored statuses into buttons or
 * stamps, and menuCallback tells the presses apart by tag. A claim only sends a request; the
 * stored status changes when the reply arrives. Until the first gift list arrives diamondData_ is
 * null, so the drawing code and the handlers test it before use.
 */
#include "shop/DiamondLayer.h"

#include "data/DesignRows.h"
#include "data/StringSplitHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "magic.pb.h"
#include "net/SocketHelper.h"
#include "records/DiamondDataObject.h"
#include "records/GlobalDataHelper.h"
#include "records/MagicGiftObject.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include <cstdio>
#include <cstdlib>

namespace {

using engine::Point;

constexpr const char* kSheet = "diamond";
const engine::Color3 kGold(250, 200, 60);
const engine::Color3 kGrey(100, 100, 100);
const engine::Color3 kWhite(255, 255, 255);

// One reward item of a gift; a field that its record lacks stays 0.
struct Goods {
    int id = 0;
    int count = 0;
};
// Takes the second field of each record in column "e" as the id and the fifth as the count. A
// record with fields 9, 1001, 0, 0, 5 gives id 1001 and count 5; one with just three fields keeps
// its id and gets count 0.
std::vector<Goods> goodsOf(const XDataDictionary* row) {
    std::vector<Goods> goods;
    for (const auto& record : StringSplitHelper::records(design::cellText(row, "e")))
        goods.push_back({record.size() > 1 ? std::atoi(record[1].c_str()) : 0,
                         record.size() > 4 ? std::atoi(record[4].c_str()) : 0});
    return goods;
}

// The left edge of the privilege tab's section texts: their 310 px descriptions end before the
// claim buttons centred at 750.
constexpr float kSectionX = 370.f;

// Converts a visible-screen position into an offset for children of tabRoot_, which itself stands
// at the visible centre. With a centre of (568, 320), the point (750, 650) becomes (182, 330).
// Nodes added to the layer itself, such as giftTable_, must not go through this.
Point screenToCentre(float x, float y) {
    const Point centre = screenkit::visibleCentre();
    return Point(x - centre.x, y - centre.y);
}

std::string diamondName() {
    return texts::get("Diamond_2");
}

} // namespace

DiamondLayer* DiamondLayer::create() {
    return screenkit::create<DiamondLayer>();
}

DiamondLayer::~DiamondLayer() = default;

// The sprite sheet is loaded before changeLayer, because the tabs are built from its frames. This
// first build runs without gift data, so it shows texts and tabs but no claimable gifts.
bool DiamondLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Rows keep their table order, and later code depends on it: a daily row is found by vip level
    // minus one, and a level row's index is encoded in its button tag. Rows of other kinds are
    // left out of both lists.
    for (XDataDictionary* row : design::rows(kGiftTable)) {
        const int kind = design::cellInt(row, "c");
        if (kind == 2)
            dailyRows_.push_back(row);
        else if (kind == 3)
            levelRows_.push_back(row);
    }
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    const Point centre = screenkit::visibleCentre();
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "武,魂", Point(centre.x, centre.y + 30.f), 1.f, -1, 0);
    changeLayer();
    replies_.on(360, 2, this, &DiamondLayer::onGifts);
    replies_.on(360, 1, this, &DiamondLayer::onClaimed);
    replies_.on(360, 3, this, &DiamondLayer::onPet);
    return true;
}

// The reply handlers are switched on before the request goes out, so the answer finds a listener.
// Asking again on entry also refreshes states that changed while the layer was away.
void DiamondLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    setTouchPriority(50);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    SocketHelper::sharedSocketHelper()->sendMessage(360, 2, Loading::Quick);
}

void DiamondLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Levels 0 and 1 both map to the first row, so a player without a level still sees the first daily
// gift. Level 3 gives index 2; a level beyond the rows gives null, which callers and claimRow
// check for.
XDataDictionary* DiamondLayer::dailyRowOfLevel() const {
    const int vip = screenkit::role()->vipLevel;
    const std::size_t index = vip > 0 ? std::size_t(vip - 1) : 0;
    return index < dailyRows_.size() ? dailyRows_[index] : nullptr;
}

void DiamondLayer::stamp(engine::Node* parent, const Point& at, float scale) {
    if (engine::Sprite* done = screenkit::sprite(parent, "com_yilingqu.png", at, 5))
        done->setScale(scale);
}

// The tag decides which branch of menuCallback handles the press, so it must be one that is known
// there. The position is cut to whole numbers, for example 182.5 to 182. Callers that restyle the
// button first test the result for null.
engine::MenuItem* DiamondLayer::claimButton(engine::Node* parent, int tag, const Point& at) {
    return GameHelper::sharedGameHelper()->AddTextMenu(texts::get("Diamond_7"), kPriority, parent, this,
                                                       GameHelper::menuHandler(&DiamondLayer::menuCallback), int(at.x),
                                                       int(at.y), tag, tag, 5);
}

// Throws away the current tab's nodes and builds them again from currentTab_ and diamondData_.
// State must therefore be updated before this is called, and no pointer to a node under tabRoot_
// may be kept across it.
void DiamondLayer::changeLayer() {
    // The table is a child of the layer, not of tabRoot_, so removing tabRoot_ would leave it on
    // screen. The pointer is cleared because the tabs without a table do not set it again, and the
    // next rebuild would then act on a table already removed.
    if (giftTable_) {
        giftTable_->removeFromParent();
        giftTable_ = nullptr;
    }
    if (tabRoot_)
        tabRoot_->removeFromParent();
    tabRoot_ = engine::Node::create();
    tabRoot_->setPosition(screenkit::visibleCentre());
    addChild(tabRoot_, 1);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The order must follow the tab tags counted up from kPrivilegeTab, since the loop pairs label
    // i with tag kPrivilegeTab + i.
    constexpr const char* kLabels[] = {"wuhun_tequan_%d.png", "diamond_meiri_%d.png", "diamond_shengji_%d.png",
                                       "diamond_xinshou_%d.png"};
    // The tabs stand 130 apart from the top down, at heights 680, 550, 420 and 290.
    for (int i = 0; i < 4; ++i) {
        const int tag = kPrivilegeTab + i;
        const bool current = tag == currentTab_;
        engine::MenuItem* tab = helper->AddSpriteFrameMenu(
            current ? "diamond_tab_s.png" : "diamond_tab_n.png", "diamond_tab_s.png", kPriority, tabRoot_, this,
            GameHelper::menuHandler(&DiamondLayer::menuCallback), screenToCentre(360.f, 680.f - 130.f * float(i)), tag,
            tag, 2);
        if (!tab)
            continue;
        // Anchoring at the middle of the right edge makes x = 360 the right border of the tab,
        // whatever the width of its picture.
        tab->setAnchorPoint(Point(1.f, 0.5f));
        char label[40];
        // The number in the name selects the picture variant: the current tab's first label
        // becomes wuhun_tequan_1.png, otherwise wuhun_tequan_0.png.
        std::snprintf(label, sizeof label, kLabels[i], current ? 1 : 0);
        screenkit::sprite(tab, label, {90.f, 70.f}, 1);
    }
    // The default branch also serves kPrivilegeTab, so an unknown tab value falls back to the
    // privilege page.
    switch (currentTab_) {
    case kDailyTab: showMeiriLayer(); break;
    case kLevelTab: showShengjiLayer(); break;
    case kNewbieTab: showXinshouLayer(); break;
    default: showTequanLayer(); break;
    }
    addDiamondMenu();
}

// Runs after the tab content on each rebuild, so all four tabs carry the recharge button. Its x
// depends on two conditions: 710 at level 0 or 750 beside the level text, plus 100 when isYinni()
// holds, which gives 710, 750, 810 or 850.
void DiamondLayer::addDiamondMenu() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int vip = screenkit::role()->vipLevel;
    const bool yinni = helper->isYinni();
    float buttonX = 710.f;
    if (vip > 0) {
        screenkit::label(tabRoot_, texts::format("Diamond_3", {diamondName(), vip}),
                         screenToCentre(yinni ? 530.f : 500.f, 255.f), {28.f, {200, 50, 50}}, 3);
        buttonX = 750.f;
    }
    if (yinni)
        buttonX += 100.f;
    const Point at = screenToCentre(buttonX, 255.f);
    helper->AddTextMenu(texts::get("Diamond_4"), 41, tabRoot_, this, GameHelper::menuHandler(&DiamondLayer::menuCallback),
                        int(at.x), int(at.y), kRechargeTag, kRechargeTag, 3);
}

// Draws the pet offer for two tabs. The newbie positions are already offsets from the centre,
// while the privilege ones are screen positions that are converted, so parent has to be a node
// standing at the visible centre.
void DiamondLayer::petBlock(engine::Node* parent, bool newbieTab) {
    // On the privilege tab the pet stands in the right column, above its title, lines and claim,
    // clear of the claim column at 750 and of the recharge button below it.
    const Point picture = newbieTab ? Point(250.f, 30.f) : screenToCentre(965.f, 600.f);
    const Point title = newbieTab ? Point(250.f, 150.f) : screenToCentre(965.f, 490.f);
    const float lineX = newbieTab ? 330.f : screenToCentre(920.f, 0.f).x;
    float y = newbieTab ? 110.f : screenToCentre(0.f, 450.f).y;
    screenkit::sprite(parent, "diamond_chongwu2.png", picture, 2);
    screenkit::label(parent, texts::get(newbieTab ? "Diamond_18" : "Diamond_12"), title, {32.f, kGold}, 3);
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    // The first line takes the name on the newbie tab alone, and the second takes it on both tabs
    // unless isYinni() holds; the other three are plain text. On the newbie tab the lines step
    // down by 30 from 110 to -10.
    for (const char* key : {"Diamond_13", "Diamond_14", "Diamond_15", "Diamond_16", "Diamond_17"}) {
        const bool named = std::string(key) == "Diamond_13" ? newbieTab : (std::string(key) == "Diamond_14" && !yinni);
        const std::string text = named ? texts::format(key, {diamondName()}) : std::string(texts::get(key));
        const bool gold = newbieTab || std::string(key) == "Diamond_13";
        screenkit::label(parent, text, {lineX, y}, {24.f, gold ? kGold : kWhite, screenkit::kLeft}, 3);
        y -= 30.f;
    }
    // The texts above need no server data, but the claim state does, so it is left out until the
    // gift list has arrived.
    if (!diamondData_)
        return;
    // On the privilege tab the claim stands under the five lines, not over their last two.
    const Point at = newbieTab ? Point(400.f, 30.f) : screenToCentre(1000.f, 280.f);
    // A status other than these two draws neither button nor stamp.
    if (diamondData_->petStatus == DiamondDataObject::kPetClaimable)
        claimButton(parent, kPetClaimTag, at);
    else if (diamondData_->petStatus == DiamondDataObject::kPetClaimed)
        stamp(parent, at);
}

// Shows four offers on one page, each with its own claim state. Each rebuild reads the states
// afresh, so a claim made on another tab shows here too.
void DiamondLayer::showTequanLayer() {
    if (engine::Sprite* back = screenkit::sprite(tabRoot_, "diamond_tequan_bg.png", {80.f, -20.f}, 1))
        back->setScale(2.f);
    const std::string name = diamondName();
    auto section = [&](const char* title, const std::string& text, const Point& at) {
        screenkit::label(tabRoot_, texts::get(title), at, {32.f, kGold, screenkit::kLeft}, 3);
        // The text is 310 wide and centred on its origin, so adding 155 lines its left edge up
        // with the title. A text 60 high gets its middle 58 below the title's middle, 28 plus half
        // its height.
        if (XColorText* rich = XColorText::create(text, 24, 310)) {
            // Its first line starts 28 below the title's middle (the rich text is centred on its
            // origin), so a title and its description of one or two lines do not touch.
            rich->setPosition(at.x + 155.f, at.y - 28.f - float(rich->getFactHeight()) / 2.f);
            tabRoot_->addChild(rich, 3);
        }
    };
    // 1. The newbie gift.
    section("Diamond_5", texts::format("Diamond_6", {name, name}), screenToCentre(kSectionX, 680.f));
    // The newbie gift is taken by its position, the first in the server's list, whereas the daily
    // and level gifts are looked up by id.
    if (diamondData_)
        if (const MagicGiftObject* gift = diamondData_->giftAt(0)) {
            if (gift->status == MagicGiftObject::kClaimed)
                stamp(tabRoot_, screenToCentre(750.f, 650.f));
            else if (gift->status == MagicGiftObject::kClaimable)
                claimButton(tabRoot_, kNewbieClaimTag, screenToCentre(750.f, 650.f));
        }
    // 2. The daily gift of the level.
    section("Diamond_8", texts::format("Diamond_9", {name, 10}), screenToCentre(kSectionX, 540.f));
    const int vip = screenkit::role()->vipLevel;
    // Draws no claim state unless the vip level is below the number of gifts received and both the
    // row and its gift are found.
    if (diamondData_ && vip < diamondData_->gifts->count())
        if (XDataDictionary* row = dailyRowOfLevel())
            if (const MagicGiftObject* gift = diamondData_->giftWithId(design::cellInt(row, "a"))) {
                const Point at = screenToCentre(750.f, 510.f);
                if (gift->status == MagicGiftObject::kUnreachable) {
                    // An unreachable gift still shows its button, greyed and disabled, so the
                    // player sees that there is something to claim later.
                    if (engine::MenuItem* button = claimButton(tabRoot_, kDailyClaimTag, at)) {
                        button->setColor(kGrey);
                        button->setEnabled(false);
                    }
                } else if (gift->status == MagicGiftObject::kClaimed) {
                    stamp(tabRoot_, at);
                } else if (gift->status == MagicGiftObject::kClaimable) {
                    claimButton(tabRoot_, kDailyClaimTag, at);
                }
            }
    // 3. The level-up gifts: the first claimable one, else the last state seen.
    section("Diamond_10", texts::get("Diamond_11"), screenToCentre(kSectionX, 400.f));
    const Point levelAt = screenToCentre(750.f, 370.f);
    // Starting at unreachable makes the page show the greyed button while there is no gift data.
    // With states claimed, claimed, unreachable the last one wins and the button is grey; with all
    // claimed the stamp is shown.
    int remembered = MagicGiftObject::kUnreachable;
    bool claimable = false;
    // The test of diamondData_ in the condition keeps the loop from running before the first gift
    // list has arrived.
    for (std::size_t i = 0; diamondData_ && i < levelRows_.size(); ++i) {
        const MagicGiftObject* gift = diamondData_->giftWithId(design::cellInt(levelRows_[i], "a"));
        if (!gift)
            continue;
        if (gift->status == MagicGiftObject::kClaimable) {
            // The row index travels in the tag, and menuCallback subtracts the base to find the
            // row again. If the first row is claimed and the second claimable, the tag is
            // kLevelClaimTagBase + 1.
            claimButton(tabRoot_, kLevelClaimTagBase + int(i), levelAt);
            claimable = true;
            break;
        }
        if (gift->status == MagicGiftObject::kUnreachable || gift->status == MagicGiftObject::kClaimed)
            remembered = gift->status;
    }
    if (!claimable) {
        if (remembered == MagicGiftObject::kUnreachable) {
            // The plain base tag is enough here, because the button is disabled just below.
            if (engine::MenuItem* button = claimButton(tabRoot_, kLevelClaimTagBase, levelAt)) {
                button->setColor(kGrey);
                button->setEnabled(false);
            }
        } else {
            stamp(tabRoot_, levelAt);
        }
    }
    // 4. The pet.
    petBlock(tabRoot_, false);
}

// Serves the daily and the level tab alike. The table gets its content through
// numberOfCellsInTableView and tableCellAtIndex, which read currentTab_, so that must be set
// before the table is created and reloaded.
void DiamondLayer::showMeiriLayer() {
    if (engine::Sprite* back = screenkit::sprite(tabRoot_, "diamond_shengji_bg.png", {80.f, -20.f}, 1))
        back->setScale(2.f);
    giftTable_ = SliderTableViewNode::create(this, engine::Size(800.f, 452.f), 28, 0, nullptr,
                                             kSliderTableViewDirectionVertical);
    if (!giftTable_)
        return;
    giftTable_->setSliderOffset(Point(20.f, 0.f));
    giftTable_->setPosition(335.f, 295.f);
    // Added to the layer above tabRoot_, hence the plain position here and the separate removal in
    // changeLayer.
    addChild(giftTable_, 2);
    if (giftTable_->getTableView())
        giftTable_->getTableView()->reloadData();
}

// The two tabs differ in their cells alone, and cellItem chooses those by currentTab_.
void DiamondLayer::showShengjiLayer() {
    showMeiriLayer();
}

void DiamondLayer::showXinshouLayer() {
    if (engine::Sprite* back = screenkit::sprite(tabRoot_, "diamond_xinshou_bg.png", {80.f, -20.f}, 1))
        back->setScale(2.f);
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(tabRoot_, "新,手,礼,包", Point(-100.f, 220.f), 1.f, -1, 2);
    // The rewards come from the design row whose column "a" is 1, the same id that menuCallback
    // sends to claim this gift.
    const std::vector<Goods> goods = goodsOf(design::findRow(design::table(kGiftTable), "a", 1));
    // Lays the items out four to a row, 100 apart across and 120 down. Item 5 falls in the second
    // column of the second row, at (-110, 20).
    for (std::size_t k = 0; k < goods.size(); ++k)
        if (XItemView* cell = XItemView::create(goods[k].id, goods[k].count)) {
            cell->setPosition(-210.f + 100.f * float(k % 4), 140.f - 120.f * float(k / 4));
            cell->TouchToShowInfo(tabRoot_, 48, kBaseTipRight);
            tabRoot_->addChild(cell, 3);
        }
    if (diamondData_)
        if (const MagicGiftObject* gift = diamondData_->giftAt(0)) {
            if (gift->status == MagicGiftObject::kClaimed)
                stamp(tabRoot_, {-80.f, -120.f});
            else if (gift->status == MagicGiftObject::kClaimable)
                claimButton(tabRoot_, kNewbieClaimTag, {-60.f, -120.f});
        }
    petBlock(tabRoot_, true);
}

// The counts are fixed constants and not the sizes of the row lists, which is why cellItem checks
// its index against the rows.
unsigned DiamondLayer::numberOfCellsInTableView(engine::TableView*) {
    if (currentTab_ == kDailyTab)
        return kDailyCells;
    if (currentTab_ == kLevelTab)
        return kLevelCells;
    return 0;
}

// A reused cell still holds the children of the row it showed before, so it is emptied before
// being filled; without that, old items and buttons would lie under the new ones.
engine::TableCell* DiamondLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    cellItem(cell, index);
    return cell;
}

// Fills an empty cell for the current tab. An index without a design row leaves a cell with just
// its background, plus the level picture on the daily tab.
void DiamondLayer::cellItem(engine::TableCell* cell, unsigned index) {
    screenkit::sprite(cell, "diamond_item_shengji.png", {380.f, 0.f});
    const int vip = screenkit::role()->vipLevel;
    // Draws a row's rewards from left to right at three-quarter size, 75 apart, so the third
    // stands at x = 280. The caller decides whether they are grey and which side the info tip
    // opens on.
    auto items = [&](const XDataDictionary* row, bool grey, tBaseTipPosition side) {
        const std::vector<Goods> goods = goodsOf(row);
        for (std::size_t k = 0; k < goods.size(); ++k)
            if (XItemView* item = XItemView::create(goods[k].id, goods[k].count)) {
                item->setScale(0.75f);
                item->setPosition(130.f + 75.f * float(k), 38.f);
                item->TouchToShowInfo(cell, 48, side);
                if (grey)
                    item->setItemSpriteColor(kGrey);
                cell->addChild(item, 2);
            }
    };
    if (currentTab_ == kDailyTab) {
        char level[32];
        // Pictures count from 1 and cells from 0, so the first cell uses wuhun_n_l1.png.
        std::snprintf(level, sizeof level, "wuhun_n_l%u.png", index + 1);
        screenkit::sprite(cell, level, {60.f, 38.f}, 1);
        if (index >= dailyRows_.size())
            return;
        const XDataDictionary* row = dailyRows_[index];
        // Just the row of the player's exact level is coloured and can show a claim: level 3
        // matches index 2. At level 0 no row matches and all of them are grey.
        const bool own = vip == int(index) + 1;
        items(row, !own, kBaseTipRight);
        if (!own || !diamondData_)
            return;
        if (const MagicGiftObject* gift = diamondData_->giftWithId(design::cellInt(row, "a"))) {
            if (gift->status == MagicGiftObject::kClaimed)
                stamp(cell, {700.f, 38.f});
            else if (gift->status == MagicGiftObject::kClaimable)
                if (engine::MenuItem* button = claimButton(cell, kDailyClaimTag, {700.f, 38.f}))
                    button->setScale(0.8f);
        }
        return;
    }
    if (index >= levelRows_.size())
        return;
    const XDataDictionary* row = levelRows_[index];
    char level[32];
    std::snprintf(level, sizeof level, "Lv%d", design::cellInt(row, "d"));
    screenkit::label(cell, level, {30.f, 38.f}, {24.f, kGold, screenkit::kLeft}, 1);
    // The id lookup is tried only when the list holds more than index + 11 gifts, so the first row
    // needs at least 12. Otherwise the gift counts as absent.
    const MagicGiftObject* gift =
        diamondData_ && diamondData_->gifts->count() > int(index) + 11 ? diamondData_->giftWithId(design::cellInt(row, "a"))
                                                                        : nullptr;
    const int status = gift ? gift->status : 0;
    if (status == MagicGiftObject::kUnreachable)
        screenkit::label(cell, texts::get("Diamond_19"), {700.f, 38.f}, {24.f, kGrey}, 2);
    else if (status == MagicGiftObject::kClaimed)
        stamp(cell, {700.f, 38.f});
    else if (status == MagicGiftObject::kClaimable)
        if (engine::MenuItem* button = claimButton(cell, kLevelClaimTagBase + int(index), {700.f, 38.f}))
            button->setScale(0.8f);
    // An absent gift is tested separately, so its items turn grey whatever value the status fell
    // back to.
    items(row, status == MagicGiftObject::kUnreachable || !gift, kBaseTipLeft);
}

// Checks the stored status again at the time of the press, so a missing row, an unknown gift or
// one no longer claimable sends nothing. The status is left alone here; onClaimed sets it from the
// reply.
void DiamondLayer::claimRow(const XDataDictionary* row) {
    if (!diamondData_ || !row)
        return;
    const MagicGiftObject* gift = diamondData_->giftWithId(design::cellInt(row, "a"));
    if (!gift || gift->status != MagicGiftObject::kClaimable)
        return;
    game::GMagic::Msg_360_1 request;
    // Despite its name, this field carries the id of the gift to claim.
    request.set_magicstatus(gift->giftId);
    SocketHelper::sharedSocketHelper()->sendMessage(360, 1, request, Loading::Quick);
}

// Receives the presses of all the buttons on this layer. The tag is copied first because a tab
// switch removes the pressed button's parent tree, after which sender must not be used.
void DiamondLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag >= kPrivilegeTab && tag <= kNewbieTab) {
        // Pressing the tab that is already open does nothing, which avoids a needless rebuild.
        if (tag != currentTab_) {
            currentTab_ = tag;
            changeLayer();
        }
        return;
    }
    if (tag == kDailyClaimTag) {
        claimRow(dailyRowOfLevel());
    } else if (tag >= kLevelClaimTagBase && tag < kLevelClaimTagBase + kLevelCells) {
        const std::size_t index = std::size_t(tag - kLevelClaimTagBase);
        if (index < levelRows_.size())
            claimRow(levelRows_[index]);
    } else if (tag == kNewbieClaimTag) {
        game::GMagic::Msg_360_1 request;
        request.set_magicstatus(1);
        SocketHelper::sharedSocketHelper()->sendMessage(360, 1, request, Loading::Quick);
    } else if (tag == kPetClaimTag) {
        SocketHelper::sharedSocketHelper()->sendMessage(360, 3, Loading::Quick);
    } else if (tag == kRechargeTag) {
        // Closing the full-screen layer may release this one while its own callback is still
        // running; the extra reference keeps it alive until the branch ends.
        [[maybe_unused]] engine::Retained<DiamondLayer> keep(this);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(3100, 3170);
    }
}

// Replaces the whole data object, so gift pointers obtained from the previous one become invalid.
// The drawing methods fetch them anew during the rebuild.
void DiamondLayer::onGifts(const game::GMagic::Msg_360_2_& reply) {
    diamondData_ = std::make_unique<DiamondDataObject>(reply);
    for (int i = 0; i < diamondData_->gifts->count(); ++i)
        if (const MagicGiftObject* gift = diamondData_->giftAt(i)) {
            engine::log("obj->id = %d", gift->giftId);
            engine::log("obj->status = %d", gift->status);
        }
    changeLayer();
}

// Takes over the status the server reports instead of assuming the claim succeeded. A reply for an
// unknown id, or one before the first list, changes no gift but still redraws.
void DiamondLayer::onClaimed(const game::GMagic::Msg_360_1_& reply) {
    if (diamondData_)
        if (MagicGiftObject* gift = diamondData_->giftWithId(reply.magicgift().id()))
            gift->status = reply.magicgift().status();
    changeLayer();
}

// The pet has a single status outside the gift list, so no id is looked up. Without a gift list
// the value is dropped.
void DiamondLayer::onPet(const game::GMagic::Msg_360_3_& reply) {
    if (diamondData_)
        diamondData_->petStatus = reply.petstatus();
    changeLayer();
}

// ---- The offer popup ---------------------------------------------------------------------------

OpenDiamondLayer* OpenDiamondLayer::create() {
    return screenkit::create<OpenDiamondLayer>();
}

bool OpenDiamondLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("openDiamond");
    // The layer itself is moved to the visible centre, so its children take offsets from there:
    // the close button lies 450 to the right and 200 up.
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "openDiamond_bg.png", {-50.f, 50.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->AddTextMenu(texts::get("OpenDiamondLayer_1"), 47, this, this,
                        GameHelper::menuHandler(&OpenDiamondLayer::menuCallback), 0, -180, kOpenTag, kOpenTag, 2);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", 47, this, this,
                               GameHelper::menuHandler(&OpenDiamondLayer::menuCallback), Point(450.f, 200.f), kCloseTag,
                               kCloseTag, 2);
    setTouchPriority(50);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

// Hides the tutorial node while the popup is open and records having done so, so that onExit
// restores just what this layer hid.
void OpenDiamondLayer::onEnter() {
    engine::Layer::onEnter();
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    if (screenkit::store()->isTutorial && services.isCityMap()) {
        hidGuide_ = true;
        services.taskMenuSetTutorialNodeShow(false);
    }
}

void OpenDiamondLayer::onExit() {
    // Tests the flag and not the tutorial conditions again, since those may have changed while the
    // popup was open. Clearing it keeps a later exit from showing the node a second time.
    if (hidGuide_) {
        hidGuide_ = false;
        GameHelper::sharedGameHelper()->services().taskMenuSetTutorialNodeShow(true);
    }
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("openDiamond");
    engine::Layer::onExit();
}

void OpenDiamondLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Both branches close the full-screen layer, which may release this popup; the reference keeps
    // it valid until the callback returns.
    [[maybe_unused]] engine::Retained<OpenDiamondLayer> keep(this);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (sender->tag() == kOpenTag) {
        scenes->openMoZuan();
        scenes->closeFullScreenLayer();
    } else if (sender->tag() == kCloseTag) {
        scenes->closeFullScreenLayer();
    }
}
