/*
 * Runs repeated sweeps of one dungeon stage and shows what the latest ones yielded. Pressing start
 * turns the chosen option into a number of sweeps and sends the first request (70/10); each reply
 * becomes a SaoDangInfo, is drawn in the FuBenAwardNode rows, and schedules the next request after
 * a pause, so requests follow replies one at a time. The flag sweeping and the counter sweepsLeft
 * steer this loop, while results holds the rewards on display. The loop ends when the count runs
 * out, the bag is full or stop is pressed, and the start button then returns.
 */
#include "activities/FuBenSaoDangLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "scene.pb.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"

#include <cstdlib>
#include <sstream>

namespace {

// Reads one field of a parsed record list. A null list, an index past the end, a record that is
// not an IntDictionary or a missing field all give null, so callers can probe positions without
// checking the list first.
const engine::StringValue* fieldValue(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    return fields ? fields->getAs<engine::StringValue>(position) : nullptr;
}

// Falls back to 0 for whatever fieldValue cannot find, so a missing field and a stored 0 look the
// same to the caller.
int fieldInt(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const engine::StringValue* value = fieldValue(records, record, position);
    return value ? value->intValue() : 0;
}

// Drops empty pieces, so "a,,b" gives two pieces and an empty text gives none. Later pieces move
// up when one is dropped, so an index counts the non-empty pieces only.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator))
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

// Relies on atoi stopping at the first character that is not a digit: "12_3" gives 12 without
// splitting the record. Null or text without a leading number gives 0.
int firstField(const char* record) {
    return record ? std::atoi(record) : 0;
}

} // namespace

// --- SaoDangInfo ---

SaoDangInfo::SaoDangInfo(const game::GScene::Msg_70_10_& reply)
    : exp(reply.exp()), silver(reply.silver()), bagFull(reply.bagfull()), expValue(reply.expvalue()),
      expItemId(reply.expitemid()) {
    // Silver goes in first because cell 0 of FuBenAwardNode is the one built with the silver count
    // label; the reward items follow from index 1.
    items.push_back({kSilverId, kSilverId, silver});
    engine::log("item str = %s", reply.itemreward().c_str());
    const std::string merged = dealWithSameItemData(reply.itemreward().c_str());
    engine::log("item dealSameItemStr = %s", merged.c_str());
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Records are merged before this parse, so the limit of three below counts distinct ids and
    // not repeated drops. With silver the list holds four entries at most.
    engine::ObjectArray* records = helper->cutStringToArray(merged);
    for (std::size_t i = 0; records && i < records->count() && i < 3; ++i) {
        Item item;
        item.id = fieldInt(records, i, 0);
        item.count = fieldInt(records, i, 1);
        item.icon = kUnknownIcon;
        const int kind = helper->getGameSystemIdType(item.id);
        // The kind decides which table holds the icon: 2 looks in the item table, 1 in the
        // equipment table. Another kind, or an id without a row, keeps kUnknownIcon, so the entry
        // still appears with its count.
        XDataArray* table = kind == 2 ? design::config()->itemArray : kind == 1 ? design::config()->equipArray : nullptr;
        if (XDataDictionary* row = table ? design::findRow(table, "a", item.id) : nullptr)
            item.icon = design::cellInt(row, "b");
        items.push_back(item);
    }
}

// Compares the leading ids only, so "7_1" and "7_5" count as the same item whatever their other
// fields hold.
bool SaoDangInfo::isSameItemID(const char* a, const char* b) {
    return firstField(a) == firstField(b);
}

// Folds records with the same id into one, keeping the order of first appearance. The tally counts
// records and takes the place of field 1: "7_1,9_1,7_1" becomes "7_2,9_1". Further fields come
// from the first record seen for that id. Null or empty text gives an empty string.
std::string SaoDangInfo::dealWithSameItemData(const char* rewardText) {
    if (!rewardText || !*rewardText)
        return std::string();
    struct Kept {
        std::string record;
        int tally = 1;
    };
    std::vector<Kept> kept;
    for (const std::string& record : split(rewardText, ',')) {
        bool found = false;
        for (Kept& entry : kept)
            if (isSameItemID(entry.record.c_str(), record.c_str())) {
                ++entry.tally;
                found = true;
                break;
            }
        if (!found)
            kept.push_back({record, 1});
    }
    std::string merged;
    for (const Kept& entry : kept) {
        if (!merged.empty())
            merged += ',';
        std::vector<std::string> fields = split(entry.record, '_');
        // A record without a second field has no place for the tally, so it passes through
        // unchanged.
        if (fields.size() < 2) {
            merged += entry.record;
            continue;
        }
        fields[1] = std::to_string(entry.tally);
        for (std::size_t i = 0; i < fields.size(); ++i)
            merged += (i ? "_" : "") + fields[i];
    }
    return merged;
}

// --- FuBenAwardNode ---

FuBenAwardNode* FuBenAwardNode::create() {
    return screenkit::create<FuBenAwardNode>();
}

// Builds the row once with placeholder values and tags on every part that changes; update then
// finds those parts by tag. A tag altered here must be altered there too, since a failed lookup is
// skipped silently.
bool FuBenAwardNode::init() {
    if (!engine::Node::init())
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (engine::SystemFontLabel* number = helper->addBMLabel(this, texts::format("FuBen_1", {0}).c_str(),
                                                             engine::Point(90.f, 160.f), 0.8f))
        number->setTag(kNumberTag);
    screenkit::label(this, texts::format("FuBen_2", {0}), {15.f, 128.f}, {24.f, {255, 255, 255}, screenkit::kLeft})
        ->setTag(kExpTag);
    screenkit::label(this, texts::format("FuBen_3", {0}), {450.f, 128.f}, {24.f, {255, 255, 255}, {1.f, 0.5f}})
        ->setTag(kBonusTag);
    for (int j = 0; j < kCells; ++j) {
        engine::Sprite* cell = engine::Sprite::createFromFile("ui/pack/box_bg.png");
        // An empty sprite stands in when the picture fails to load, so the cell and its tag exist
        // and its children have a parent.
        if (!cell)
            cell = engine::Sprite::create();
        cell->setPosition(60.f + 110.f * float(j), 60.f);
        cell->setTag(kCellTag + j);
        addChild(cell);
        if (engine::Sprite* picture = engine::Sprite::createFromFile("ui/item/46251.png")) {
            picture->setPosition(50.f, 50.f);
            picture->setTag(kPictureTag);
            cell->addChild(picture);
        }
        if (j == 0) {
            screenkit::sprite(cell, "icon_black.png", {50.f, 15.f});
            screenkit::label(cell, "", {50.f, 15.f}, {24.f})->setTag(kSilverCountTag);
        } else if (StrokeLabel* count = StrokeLabel::create("", screenkit::kDefaultFont, 24.f, 1.8f,
                                                             engine::Color3(0, 0, 0))) {
            count->setPosition(50.f, 10.f);
            count->setTag(kCountTag);
            // Order 1 keeps the count above the item picture, which update removes and adds again
            // at the default order.
            cell->addChild(count, 1);
        }
    }
    return true;
}

// Refills an existing row, so it can be called again with another result. Null info leaves the row
// as it was.
void FuBenAwardNode::update(int number, const SaoDangInfo* info) {
    if (!info)
        return;
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kNumberTag)))
        label->setString(texts::format("FuBen_1", {number}));
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kExpTag)))
        label->setString(texts::format("FuBen_2", {info->exp}));
    if (auto* bonus = dynamic_cast<engine::SystemFontLabel*>(childByTag(kBonusTag))) {
        // expValue is a percentage with 100 as the plain rate, so the label shows only the part
        // above it: 125 is written as 25, while 100 hides the label. The four listed values pick a
        // colour; others leave the current colour in place.
        bonus->setVisible(info->expValue >= 101);
        if (info->expValue >= 101) {
            bonus->setString(texts::format("FuBen_3", {info->expValue - 100}));
            switch (info->expValue) {
            case 125: bonus->setColor({255, 255, 255}); break;
            case 150: bonus->setColor({4, 255, 0}); break;
            case 175: bonus->setColor({51, 204, 255}); break;
            case 200: bonus->setColor({222, 69, 199}); break;
            default: break;
            }
        }
    }
    for (int j = 0; j < kCells; ++j) {
        engine::Node* cell = childByTag(kCellTag + j);
        if (!cell)
            continue;
        // Cells beyond the end of the item list are hidden, not removed, because a later result
        // may need them again.
        const bool shown = std::size_t(j) < info->items.size();
        cell->setVisible(shown);
        if (!shown)
            continue;
        const SaoDangInfo::Item& item = info->items[std::size_t(j)];
        cell->removeChildByTag(kPictureTag);
        if (engine::Sprite* picture = engine::Sprite::createFromFile("ui/item/" + std::to_string(item.icon) + ".png")) {
            picture->setPosition(50.f, 50.f);
            picture->setTag(kPictureTag);
            cell->addChild(picture);
        }
        const std::string count = std::to_string(item.count);
        // A cell carries either the silver label or the stroked one, so one of these two lookups
        // finds nothing and the other writes the count.
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(cell->childByTag(kSilverCountTag)))
            label->setString(count);
        if (auto* label = dynamic_cast<StrokeLabel*>(cell->childByTag(kCountTag)))
            label->setString(count);
    }
}

// --- FuBenSaoDangLayer ---

FuBenSaoDangLayer* FuBenSaoDangLayer::create(int copyId) {
    return screenkit::createWith(&FuBenSaoDangLayer::init, copyId);
}

// Builds the panels before anything that hangs on them: the option menus go into the right panel,
// and setButtonStatue looks that panel up and then the menus in it by tag. The result rows start
// hidden until a reply fills them.
bool FuBenSaoDangLayer::init(int stage) {
    if (!engine::Layer::init())
        return false;
    copyId = stage;
    selectedOption = 0;
    sweeping = false;
    sweepNumber = 0;
    const engine::Point centre = screenkit::visibleCentre();
    screenkit::sprite(this, "com_layer_bg.png", centre + engine::Point(0.f, 10.f));
    engine::Sprite* left = screenkit::frameOrBlank("com_left_bg.png");
    left->setPosition(centre - engine::Point(238.f, 0.f));
    left->setTag(kLeftPanelTag);
    addChild(left);
    engine::Sprite* right = screenkit::frameOrBlank("com_left_bg.png");
    right->setPosition(centre + engine::Point(238.f, 0.f));
    right->setTag(kRightPanelTag);
    addChild(right);

    const float rowY[kShownResults] = {560.f, 385.f, 210.f};
    for (int i = 0; i < kShownResults; ++i)
        if (FuBenAwardNode* row = FuBenAwardNode::create()) {
            row->setPosition(175.f, rowY[i]);
            row->setTag(kRowTag + i);
            row->setVisible(false);
            addChild(row, 2);
        }

    if (engine::SystemFontLabel* heading = screenkit::label(right, texts::get("FuBen_4"), {100.f, 500.f}))
        heading->setScale(0.85f);
    engine::Sprite* monsters = engine::Sprite::createFromFile("ui/com/textbg.png");
    if (!monsters)
        monsters = engine::Sprite::create();
    monsters->setPosition(238.f, 400.f);
    right->addChild(monsters);
    if (XDataDictionary* stageRow = design::findRow(design::config()->copyMapArray, "a", copyId)) {
        engine::ObjectArray* records = GameHelper::sharedGameHelper()->cutStringToArray(design::cellText(stageRow, "q"));
        for (std::size_t i = 0; records && i < records->count(); ++i) {
            // Field 1 of each "q" record is the id of the monster. The line height follows the
            // record index, so record 2 sits at 120 - 60 = 60, and an id without a row leaves its
            // line blank.
            XDataDictionary* npc = design::findRow(design::config()->npcArray, "a", fieldInt(records, i, 1));
            if (npc)
                screenkit::label(monsters, design::cellText(npc, "b"), {20.f, 120.f - 30.f * float(i)},
                                 {28.f, {255, 255, 255}, screenkit::kLeft});
        }
    }

    screenkit::label(right, texts::get("FuBen_5"), {100.f, 280.f});
    const char* optionKeys[3] = {"FuBen_6", "FuBen_7", "FuBen_8"};
    for (int i = 0; i < 3; ++i) {
        auto* off = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_n.png"));
        auto* on = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_s.png"));
        auto* toggle =
            engine::ToggleMenuItem::create({off, on}, [this](engine::MenuItem* sender) { ButtonSelector(sender); });
        // The tag doubles as the option number that ButtonSelector stores in selectedOption.
        // Option 0 starts switched on to match the value set at the top of init.
        toggle->setTag(i);
        toggle->setSelectedIndex(i == 0 ? 1 : 0);
        engine::Menu* menu = engine::Menu::create({toggle});
        menu->setTag(kOptionMenuTag + i);
        menu->setTouchPriority(kButtonPriority);
        menu->setPosition(70.f, 230.f - 60.f * float(i));
        toggle->setPosition(0.f, 0.f);
        right->addChild(menu);
        screenkit::label(right, texts::get(optionKeys[i]), {120.f, 230.f - 60.f * float(i)},
                         {32.f, {255, 255, 255}, screenkit::kLeft});
    }
    setButtonStatue();

    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "com_btn_back_n.png", "com_btn_back_s.png", kButtonPriority, this, this,
        GameHelper::menuHandler(&FuBenSaoDangLayer::function_close),
        engine::Point(origin.x + visible.width - 60.f, origin.y + 90.f), kBackTag, kBackTag, kBackTag);

    replies_.on(70, 10, this, &FuBenSaoDangLayer::updateViewForMessage).parseLog("parse msg_70_10 error!");
    return true;
}

void FuBenSaoDangLayer::show() {
    SceneManager::sharedSceneManager()->addMainUILayer(this, kMainUITag);
}

// Makes the three toggles behave as one choice. All three are written, including the tapped one,
// so tapping the option already chosen leaves it on.
void FuBenSaoDangLayer::ButtonSelector(engine::MenuItem* sender) {
    if (!sender)
        return;
    selectedOption = sender->tag();
    for (int i = 0; i < 3; ++i)
        if (engine::Node* menu = rightPanel() ? rightPanel()->childByTag(kOptionMenuTag + i) : nullptr)
            if (auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(i)))
                toggle->setSelectedIndex(i == selectedOption ? 1 : 0);
}

void FuBenSaoDangLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kStartTag) {
        // Integer division gives the number of whole sweeps the stamina covers. Option 0 uses them
        // all, option 1 asks for one, and the last asks for exactly ten: with 9 affordable it
        // yields 0 and only the tip appears.
        const int affordable = screenkit::role()->tili / kStaminaPerSweep;
        if (selectedOption == 0)
            sweepsLeft = affordable;
        else if (selectedOption == 1)
            sweepsLeft = affordable > 0 ? 1 : 0;
        else
            sweepsLeft = affordable > 9 ? 10 : 0;
        if (sweepsLeft < 1) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("FuBen_11"));
            return;
        }
        sweeping = true;
        results.clear();
        sweepNumber = 0;
        sendSweep();
        setButtonStatue();
    } else if (sender->tag() == kStopTag) {
        sweeping = false;
        // Cancels a request still waiting for its pause. A reply to one already sent is still
        // shown, and updateViewForMessage then schedules nothing because sweeping is false.
        unschedule("qingjiaoUpdate");
        setButtonStatue();
    }
}

void FuBenSaoDangLayer::sendSweep() {
    game::GScene::Msg_70_10 request;
    request.set_copyid(copyId);
    request.set_isbagfullstop(1);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 10, request, Loading::None);
}

void FuBenSaoDangLayer::qingjiaoUpdate(float) {
    if (sweeping)
        sendSweep();
}

// Brings the right panel in line with sweeping: swaps the start and stop button and locks the
// options during a run. Call it after each change of sweeping, as it reads the flag only at that
// moment.
void FuBenSaoDangLayer::setButtonStatue() {
    engine::Node* panel = rightPanel();
    if (!panel)
        return;
    // The start or stop button sits alone in its menu: the menu goes with it.
    std::vector<engine::Node*> buttonMenus;
    // Menus are gathered first and removed afterwards, because removing a child while walking the
    // child list would change the list under the loop.
    for (engine::Node* child : panel->children())
        if (child->childByTag(kStartTag) || child->childByTag(kStopTag))
            buttonMenus.push_back(child);
    for (engine::Node* menu : buttonMenus)
        menu->removeFromParent();
    const int tag = sweeping ? kStopTag : kStartTag;
    screenkit::textButton(panel, texts::get(sweeping ? "FuBen_12" : "FuBen_9"), {238.f, 50.f}, tag, this,
                          &FuBenSaoDangLayer::menuCallBack, kButtonPriority);
    for (int i = 0; i < 3; ++i)
        if (auto* menu = dynamic_cast<engine::Menu*>(panel->childByTag(kOptionMenuTag + i)))
            menu->setEnabled(!sweeping);
}

// Handles one finished sweep. The result is stored and sweepNumber raised before updateLeftView,
// which derives the row numbers from both. With sweepsLeft at 3, the replies bring it to 2, 1 and
// 0, and only the first two schedule another request, making three sweeps in all.
void FuBenSaoDangLayer::updateViewForMessage(const game::GScene::Msg_70_10_& reply) {
    results.push_back(std::make_unique<SaoDangInfo>(reply));
    ++sweepNumber;
    if (results.size() > std::size_t(kShownResults))
        results.erase(results.begin());
    updateLeftView();
    --sweepsLeft;
    if (reply.bagfull() == 1) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("FuBen_10"));
        sweeping = false;
        setButtonStatue();
    } else if (sweepsLeft >= 1 && sweeping) {
        scheduleOnce("qingjiaoUpdate", [this](float dt) { qingjiaoUpdate(dt); }, kNextSweepSeconds);
    } else {
        sweeping = false;
        setButtonStatue();
    }
}

void FuBenSaoDangLayer::updateLeftView() {
    // Gives the number of the oldest result on display. Up to the third sweep the rows read 1, 2,
    // 3; after the fifth, results holds sweeps 3 to 5 and base is 5 - 2 = 3.
    const int base = sweepNumber < 4 ? 1 : sweepNumber - 2;
    for (int i = 0; i < kShownResults; ++i) {
        auto* row = dynamic_cast<FuBenAwardNode*>(childByTag(kRowTag + i));
        if (!row)
            continue;
        const bool shown = std::size_t(i) < results.size();
        row->setVisible(shown);
        if (shown)
            row->update(i + base, results[std::size_t(i)].get());
    }
}

void FuBenSaoDangLayer::function_close(engine::MenuItem*) {
    removeFromParent();
}

void FuBenSaoDangLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchPriority(kSwallowPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    replies_.enter();
}

void FuBenSaoDangLayer::onExit() {
    replies_.exit();
    setReceivesTouches(false);
    engine::Layer::onExit();
}

// Claims every touch that reaches the layer; together with the swallowing set in onEnter, this
// keeps touches from passing to whatever lies beneath.
bool FuBenSaoDangLayer::onTouchBegan(engine::Touch*) {
    return true;
}
