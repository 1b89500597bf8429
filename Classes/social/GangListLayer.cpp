/*
 * Lists guilds page by page, finds one by rank, and lets the player apply, withdraw or open the
 * founding dialog. Rows come from two replies, a page (120, 37) or a search (120, 40); takeRows()
 * replaces rows_ with them and reloads the table, whose callbacks build the cells from rows_.
 * Show() decides which of three bars stands above the table, and UpdateInterFace() redraws the
 * paging bar. currentPage_ survives a search, so going back asks for the same page again. While
 * guideLight_ is set, lights blink on the create button and the row buttons until a button is
 * used.
 */
#include "social/GangListLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GangObject.h"
#include "records/GangRecords.h"
#include "social/GangChange.h"
#include "social/GangCreateLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"

#include <string>

namespace {

constexpr float kTableWidth = 685.f;
constexpr float kTableHeight = 400.f;
// Five rows fit into the table's height of 400.
constexpr float kCellHeight = 80.f;
const engine::Point kTableAt(-250.f, -215.f);
constexpr float kBarY = 215.f;
// The paging bar's buttons (60 high) end 5 above the bottom panel's lower edge (290 below the middle).
constexpr float kPagingY = -255.f;
const engine::Point kCreateAt(-420.f, -210.f);
// The columns of a row.
constexpr float kRankX = 60.f;
constexpr float kNameX = 220.f;
constexpr float kLevelX = 380.f;
constexpr float kMembersX = 480.f;
constexpr float kButtonX = 610.f;

const engine::Color3 kCaption(250, 200, 60);

// The cast gives null when the current layer is of another type or there is none, so callers test
// the result before use.
FunctionLayer* functionLayer() {
    return dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
}

// "members/limit" with the member limit of the guild's level; the member count alone for a level
// without a row of the base table.
std::string membersText(const GangObject& guild) {
    XDataDictionary* row = gangrecords::baseRow(guild.level);
    if (!row)
        return std::to_string(guild.memberCount);
    return std::to_string(guild.memberCount) + "/" + std::to_string(design::cellInt(row, "c"));
}

// The caller's tag is what later finds the light for removal. It is raised to kLightZ so that it
// is drawn over the button it marks.
engine::Sprite* blinkingLight(engine::Node* parent, const engine::Point& at, int tag) {
    engine::Sprite* light = GameHelper::sharedGameHelper()->setBlinkAction(parent, at, tag, 1.f);
    if (light)
        light->setZOrder(GangListLayer::kLightZ);
    return light;
}

} // namespace

GangListLayer* GangListLayer::create() {
    return screenkit::create<GangListLayer>();
}

GangListLayer::~GangListLayer() = default;

bool GangListLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("gang");
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();

    helper->addTitleLayerBgWithTitle(this, "帮,会,列,表", {0.f, 6.f}, 1.f, 0, -2);
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, -10.f}, -1);
    screenkit::sprite(this, "gang_pic.png", {-420.f, 80.f});
    // Remembered so that TutorialFinish() can put its light on the same spot.
    createButtonAt_ = kCreateAt;
    screenkit::textButton(this, texts::get("GangList_1"), kCreateAt, kCreateTag, this, &GangListLayer::menuCallBack,
                          kButtonPriority);
    if (XColorText* note = XColorText::create(texts::get("GangList_4"), 24, 220)) {
        // Centred in the left column, between the panel's edge (-510) and the list (-250).
        note->setPosition(-380.f, -100.f);
        addChild(note);
    }

    table_ = SliderTableViewNode::create(this, {kTableWidth, kTableHeight}, kTablePriority, 1, nullptr,
                                         kSliderTableViewDirectionVertical);
    // Without a table the list is of no use and init() fails, whereas a missing rank field is
    // tolerated and tested for wherever it is used.
    if (!table_)
        return false;
    table_->setPosition(kTableAt);
    addChild(table_);

    // The three bars over the table.
    headerBar_ = engine::Node::create();
    addChild(headerBar_, 2, kHeaderBarTag);
    const char* columns[] = {"排,名", "帮,会,名,称", "等,级", "人,数"};
    const float columnX[] = {kRankX, kNameX, kLevelX, kMembersX};
    // The column positions count from a row's left edge, but the bar is placed in the layer, so
    // the table's x is added. The rank title lands at -250 + 60 = -190, right above the rank at 60
    // in its cell.
    for (int i = 0; i < 4; ++i)
        helper->addTextSpriteBannerTitle(headerBar_, columns[i], {kTableAt.x + columnX[i], kBarY}, 1.f, 0, 0);
    helper->AddSpriteFrameMenu("com_btn_search_n.png", "com_btn_search_s.png", kButtonPriority, headerBar_, this,
                               GameHelper::menuHandler(&GangListLayer::menuCallBack),
                               {kTableAt.x + kButtonX, kBarY}, kSearchTag, 0);

    searchBar_ = engine::Node::create();
    addChild(searchBar_, 2, kSearchBarTag);
    screenkit::sprite(searchBar_, "com_count_bg.png", {0.f, kBarY});
    // One step below the button priority, as with the row buttons. Show() switches the field's
    // touches off whenever its bar is hidden.
    rankField_ = XNumberField::create(kButtonPriority - 1, texts::get("GangList_2"), screenkit::kDefaultFont,
                                      24.f, 160);
    if (rankField_) {
        rankField_->setMaxNum(kMaxRank);
        rankField_->setPosition(0.f, kBarY);
        searchBar_->addChild(rankField_);
    }
    screenkit::textButton(searchBar_, texts::get("GangList_3"), {200.f, kBarY}, kFindTag, this,
                          &GangListLayer::menuCallBack, kButtonPriority);

    // The back button takes the place of the search button at the same spot, and Show() makes sure
    // that one of the two bars at most is visible.
    resultBar_ = engine::Node::create();
    addChild(resultBar_, 2, kResultBarTag);
    screenkit::textButton(resultBar_, texts::get("GangAward_7"), {kTableAt.x + kButtonX, kBarY}, kBackTag, this,
                          &GangListLayer::menuCallBack, kButtonPriority);

    replies_.on(120, 37, this, &GangListLayer::onPage);
    replies_.on(120, 3, this, &GangListLayer::onJoined);
    replies_.on(120, 41, this, &GangListLayer::onWithdrawn).whenRefused("GangListLayer: the withdrawal was refused");
    replies_.on(120, 40, this, &GangListLayer::onSearch);

    // The first call needs all three bars, so it comes after they are built. The other two put the
    // paging bar and the empty table into a proper state before the first page arrives.
    Show(kHeaderMode);
    UpdateInterFace(false);
    reloadTable();
    return true;
}

void GangListLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // Asks for currentPage_, so a list that enters the scene again refreshes the page it was on.
    requestPage(SocketHelper::kLongLoading);
}

void GangListLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void GangListLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("gang");
    engine::Layer::onExit();
}

// Exactly one bar matches each of the three modes. The rows are not touched here, so a caller that
// needs other rows has to request them as well.
void GangListLayer::Show(int mode) {
    mode_ = mode;
    headerBar_->setVisible(mode == kHeaderMode);
    resultBar_->setVisible(mode == kResultMode);
    searchBar_->setVisible(mode == kSearchMode);
    if (rankField_)
        rankField_->setCanTouch(mode == kSearchMode);
}

void GangListLayer::UpdateInterFace(bool searchResult) {
    static const pagingbar::Layout kPaging{"GangAwardList_2", "GangAwardList_3", {-120.f, kPagingY}, {340.f, kPagingY},
                                           {110.f, kPagingY}};
    // A search result, or a total of zero or less, is shown as the single page "1/1" with the next
    // arrow off. On page 2 of 5 the counter reads "2/5" and both arrows work; on page 5 of 5 only
    // the previous one does.
    const bool nothing = searchResult || totalPages_ <= 0;
    const std::string counter =
        nothing ? std::string("1/1") : std::to_string(currentPage_) + "/" + std::to_string(totalPages_);
    pagingbar::add(this, kPaging, !searchResult && currentPage_ > 1, !nothing && currentPage_ < totalPages_, counter,
                   [this](engine::MenuItem* sender) { menuCallBack(sender); });
}

void GangListLayer::TutorialFinish() {
    // The flag is set before the reload at the end, because rowButton() reads it while the cells
    // are rebuilt and adds a light to each button.
    guideLight_ = true;
    if (FunctionLayer* bar = functionLayer())
        bar->hideTutorialNode();
    // An earlier light is removed first, so a repeated call doesn't stack a second one.
    removeChildByTag(kCreateLightTag, true);
    blinkingLight(this, createButtonAt_, kCreateLightTag);
    reloadTable();
}

// Clearing the flag before the reload is what makes the rebuilt rows come up without lights.
void GangListLayer::hideGuideLight() {
    guideLight_ = false;
    removeChildByTag(kCreateLightTag, true);
    if (FunctionLayer* bar = functionLayer())
        bar->TutorialNodeToClosdMenu();
    reloadTable();
}

// Sends currentPage_ as it stands, so callers change the page first. The rows and the counter
// follow when onPage() gets the answer.
void GangListLayer::requestPage(int loadingKind) {
    game::GFamily::Msg_120_37 request;
    request.set_page(currentPage_);
    request.set_pagesize(kPageSize);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 37, request, loadingKind);
}

void GangListLayer::menuCallBack(engine::MenuItem* sender) {
    // The creation dialog swallows touches at a lower priority than the list's own buttons, so the
    // list leaves them alone while it is open (one dialog, one paid founding).
    if (!sender || childByTag(kCreateDialogTag))
        return;
    switch (sender->tag()) {
    case kCreateTag:
        if (GangCreateLayer* dialog = GangCreateLayer::create()) {
            dialog->setPosition(0.f, -5.f);
            addChild(dialog, 20, kCreateDialogTag);
        }
        break;
    case kPreviousTag:
        // The limits are tested here as well as in the paging bar, which is redrawn when an answer
        // comes and may lag behind currentPage_ until then.
        if (currentPage_ > 1) {
            --currentPage_;
            requestPage(SocketHelper::kLongLoading);
        }
        break;
    case kNextTag:
        if (currentPage_ < totalPages_) {
            ++currentPage_;
            requestPage(SocketHelper::kLongLoading);
        }
        break;
    case kSearchTag:
        Show(kSearchMode);
        break;
    case kFindTag:
        // With a rank entered, the search bar stays until onSearch() switches to the results. With
        // an empty field the header simply returns, and no request is needed because the rows are
        // still those of the page.
        if (rankField_ && !rankField_->getString().empty()) {
            game::GFamily::Msg_120_40 request;
            request.set_rank(rankField_->getNumber());
            SocketHelper::sharedSocketHelper()->sendMessage(120, 40, request, Loading::Quick);
        } else {
            Show(kHeaderMode);
        }
        if (rankField_)
            rankField_->setString("");
        break;
    // The rows still hold the search result, so the page has to be fetched again along with the
    // change of bar.
    case kBackTag:
        Show(kHeaderMode);
        requestPage(SocketHelper::kQuickLoading);
        break;
    default:
        break;
    }
    // Using a button ends the guide, whichever button it was.
    if (guideLight_)
        hideGuideLight();
}

void GangListLayer::takeRows(const google::protobuf::RepeatedPtrField<game::MFamilyObj>& list) {
    // The reload must follow in the same call: the table asks for cells by index into rows_, and
    // the old indexes no longer fit.
    rows_.clear();
    for (const game::MFamilyObj& entry : list)
        rows_.push_back(std::make_unique<GangObject>(entry));
    reloadTable();
}

void GangListLayer::reloadTable() {
    if (!table_)
        return;
    table_->getTableView()->reloadData();
    // An empty list takes no touches and hides its slider, as there is nothing to scroll.
    const bool any = !rows_.empty();
    table_->getTableView()->setReceivesTouches(any);
    table_->setSliderVisiable(any);
}

void GangListLayer::onPage(const game::GFamily::Msg_120_37_& reply) {
    // The total is stored before UpdateInterFace(), which works out the counter and the arrows
    // from it.
    totalPages_ = reply.totalpage();
    takeRows(reply.familylist());
    UpdateInterFace(false);
}

void GangListLayer::onSearch(const game::GFamily::Msg_120_40_& reply) {
    Show(kResultMode);
    takeRows(reply.familylist());
    // Passing true switches both arrows off. currentPage_ and totalPages_ stay as they were for
    // the way back.
    UpdateInterFace(true);
}

void GangListLayer::onJoined(const game::GFamily::Msg_120_3_& reply) {
    // An answer without a guild, or with id 0, changes nothing and the list stays open.
    if (!reply.has_family() || reply.family().id() == 0) {
        engine::log("GangListLayer: the join answer names no guild");
        return;
    }
    // The membership is recorded before the guild window opens. After closeFullScreenLayer() only
    // locals and free functions are used, since this list may be gone.
    gangchange::joined(reply.family().id());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showQuickTip(texts::get("GangList_8"));
    scenes->closeFullScreenLayer();
    gangchange::openGuildWindow();
}

void GangListLayer::onWithdrawn(const ResponseData&) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangList_9"));
    // The row's state comes from the server, so the page is asked for again instead of changing
    // the button here.
    requestPage(SocketHelper::kLongLoading);
}

engine::Size GangListLayer::cellSizeForTable(engine::TableView*) {
    return {kTableWidth, kCellHeight};
}

unsigned GangListLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_.size());
}

engine::TableCell* GangListLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    // An index past the rows gets an empty cell, so the table still receives a valid object.
    if (index >= rows_.size())
        return cell;
    const GangObject& guild = *rows_[index];
    screenkit::sprite(cell, "com_line.png", {kTableWidth / 2.f, 2.f});
    screenkit::LabelStyle style;
    style.size = 24.f;
    style.colour = kCaption;
    const float y = kCellHeight / 2.f;
    screenkit::label(cell, std::to_string(guild.rank), {kRankX, y}, style);
    style.colour = engine::Color3(255, 255, 255);
    screenkit::label(cell, guild.name, {kNameX, y}, style);
    screenkit::label(cell, std::to_string(guild.level), {kLevelX, y}, style);
    screenkit::label(cell, membersText(guild), {kMembersX, y}, style);
    // The row's index is passed along with the guild because the button keeps the index; the
    // reference is used during building alone.
    rowButton(cell, guild, int(index));
    return cell;
}

void GangListLayer::rowButton(engine::TableCell* cell, const GangObject& guild, int index) {
    const char* key = nullptr;
    bool enabled = false;
    // States 1 and 3 give a working button, to apply and to withdraw. State 2 shows its own text
    // and state 4 the same text as 3, both disabled. Other values leave the row without a button
    // and without a light.
    switch (guild.joinState) {
    case 1:
        key = "GangList_5";
        enabled = true;
        break;
    case 2:
        key = "GangList_6";
        break;
    case 3:
        key = "GangList_7";
        enabled = true;
        break;
    case 4:
        key = "GangList_7";
        break;
    default:
        return;
    }
    const engine::Point at(kButtonX, kCellHeight / 2.f);
    // The button's callback holds a weak reference, so a tap that comes after the list is
    // destroyed finds null and does nothing.
    engine::WeakNodeRef self(this);
    engine::MenuItem* button = screenkit::textButton(
        cell, texts::get(key), at, kRowButtonTag,
        [self, index](engine::MenuItem*) {
            if (auto* list = self.as<GangListLayer>())
                list->rowButtonTapped(index);
        },
        kButtonPriority - 1);
    if (button)
        button->setEnabled(enabled);
    if (guideLight_)
        blinkingLight(cell, at, kRowLightTag);
}

void GangListLayer::rowButtonTapped(int index) {
    // The index was stored when the cell was built, and rows_ may have been replaced by a shorter
    // list since, so the range is checked at the tap. The open founding dialog blocks row buttons
    // here just as it blocks the others in menuCallBack().
    if (index < 0 || index >= int(rows_.size()) || childByTag(kCreateDialogTag))
        return;
    const GangObject& guild = *rows_[std::size_t(index)];
    // The state is read again from the row now at this index, so the request fits the current
    // data. States other than 1 and 3 send nothing.
    if (guild.joinState == 1) {
        game::GFamily::Msg_120_3 request;
        request.set_familyid(guild.gangId);
        SocketHelper::sharedSocketHelper()->sendMessage(120, 3, request, Loading::Quick);
    } else if (guild.joinState == 3) {
        game::GFamily::Msg_120_41 request;
        request.set_familyid(guild.gangId);
        SocketHelper::sharedSocketHelper()->sendMessage(120, 41, request, Loading::Quick);
    }
    if (guideLight_)
        hideGuideLight();
}
