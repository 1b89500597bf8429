/*
 * Runs the mystery shop screen on lists kept in the store. Replies refill those lists, and the two
 * plates are then thrown away and rebuilt from them, so a plate holds no state of its own. Button
 * presses arrive in menuCallBack by tag; paid actions pass through a confirmation dialog that
 * carries the same tag to yesNoDialogClicked, which sends the request through its spend guard. A
 * refresh that is free and loses no precious slot skips the dialog. The goods window opens from
 * replies, after the shopping list has been refilled.
 */
#include "shop/MysticLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/MysticLogObject.h"
#include "records/MysticObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "shop/MysticGoodsLayer.h"
#include "shop/ShopRows.h"
#include "ui/AnimationHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "world/TutorialLayer.h"

#include "mystery.pb.h"

#include <string>

namespace {

using screenkit::store;

const engine::Color3 kRed(255, 0, 0);
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kYellow(255, 255, 0);
const engine::Point kRefreshAt(-360.f, -170.f);

// Read from the store at each use; nothing in this class lowers the count after a refresh.
int freeRefreshes() {
    return store()->roleOneDayObject->mysteryFreeRefreshCount;
}

MysticObject* slotAt(XDataArray* list, int index) {
    return recordlists::at<MysticObject>(list, index);
}

XDataDictionary* itemRow(int goodId) {
    return design::findRow(design::config()->itemArray, "a", goodId);
}

// Null when the current function layer is missing or of another type, so callers test it before
// use.
FunctionLayer* functionBar() {
    return dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
}

// The item's picture with its quality frame over the box, when the picture file exists.
void itemPicture(engine::Node* parent, XDataDictionary* row, const engine::Point& at) {
    // A quality of 0 or less is drawn as 1; a quality of 4 stays 4.
    const int quality = design::cellInt(row, "n");
    shoprows::itemPicture(parent, row, quality > 0 ? quality : 1, at);
}

} // namespace

MysticLayer* MysticLayer::create() {
    return screenkit::create<MysticLayer>();
}

bool MysticLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Both sets of frames are loaded before OnUIDeal and the plates make their sprites; onExit
    // removes them again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("mystic");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("item_effect");
    setPosition(screenkit::visibleCentre());
    OnUIDeal();
    // Lists from an earlier visit are drawn at once. On the first visit the plates wait for
    // onShop.
    if (store()->isGetMysticData) {
        LeftPlate();
        RightPlate();
    }
    if (freeRefreshes() > 0)
        GameHelper::sharedGameHelper()->setButtonBlinkAction(this, kRefreshAt, kHighlightTag, 1.f, 0);
    replies_.on(140, 1, this, &MysticLayer::onShop);
    replies_.on(140, 2, this, &MysticLayer::onShoppingList);
    replies_.on(140, 3, this, &MysticLayer::onSlotBought);
    replies_.on(140, 4, this, &MysticLayer::onRefreshed);
    // The special purchase opens the goods window and redraws the left plate also when its body
    // does not decode.
    // The special purchase was made even when its list does not decode: the goods window then opens
    // on the list as it was, on the next frame (the reply table is still handling the reply).
    replies_.on(140, 5, this, &MysticLayer::onSpecial)
        .before([this] {
            // This timer is the fallback for a body that does not decode. onSpecial cancels it by
            // the same name and opens the window itself, so a decoded reply does not open two; a
            // refusal cancels it as well.
            scheduleOnce("MysticLayer.special", [this](float) {
                openGoodsWindow();
                LeftPlate();
            }, 0.f);
        })
        .whenRefused("MysticLayer: the special purchase was refused", [this] { unschedule("MysticLayer.special"); });
    replies_.on(140, 6, this, &MysticLayer::onBought).parseLog("parse %s error!");
    return true;
}

void MysticLayer::OnUIDeal() {
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
    if (engine::Sprite* right = screenkit::sprite(this, "mystic_right_bg.png", {300.f, 0.f}, -1)) {
        // The title hangs 30 below the upper edge of the background, which is centred on y 0: a
        // picture 500 high gives top 250 and the title at 220.
        const float top = right->contentSize().height / 2.f;
        GameHelper::sharedGameHelper()->addBMLabel(this, texts::get("MysticLayer_1"), {300.f, top - 30.f}, 0.8f);
    }
    screenkit::sprite(this, "com_line_short.png", {300.f, -30.f});
    screenkit::sprite(this, "com_line_short.png", {300.f, 220.f});
}

void MysticLayer::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the requests below go out, so that their answers find the reply
    // table active.
    replies_.enter();
    if (!store()->isGetMysticData) {
        SocketHelper* socket = SocketHelper::sharedSocketHelper();
        // The shopping list is asked for before the shop data on purpose: onShoppingList opens the
        // goods window once isGetMysticData is set, and onShop sets it. Answered in this order,
        // the first list is just stored, and onShop then draws the goods button from it. The other
        // way round, the goods window would pop up on the first visit.
        socket->sendMessage(140, 2, Loading::Long);
        socket->sendMessage(140, 1, Loading::Long);
    }
}

void MysticLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void MysticLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("mystic");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("item_effect");
    engine::Layer::onExit();
}

// Hides the function bar's tutorial node even when no guide is running, then puts a hand over the
// refresh button. A second call adds no second hand, because handPointer_ is kept after the first.
void MysticLayer::TutorialFinish() {
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
    TutorialLayer* guide = TutorialLayer::current();
    if (!guide || handPointer_)
        return;
    handPointer_ = guide->createHandPointNode(0);
    if (handPointer_) {
        handPointer_->setPosition(kRefreshAt);
        addChild(handPointer_, 1000);
    }
}

void MysticLayer::Update(int plate) {
    if (plate == 1)
        LeftPlate();
    else if (plate == 2)
        RightPlate();
}

// Rebuilds the whole left plate. The old one is removed by its tag first, so repeated calls do not
// stack plates, and any pointer to a button of the old plate is void afterwards.
void MysticLayer::LeftPlate() {
    removeChildByTag(kLeftPlateTag);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 1, kLeftPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* slots = store()->MysticLeftArray;
    // The slots are drawn only for a list of exactly six; otherwise the buttons and prices below
    // still appear.
    if (slots && slots->count() == kSlots) {
        const float rows[3] = {190.f, 60.f, -70.f};
        const float columns[2] = {-320.f, -40.f};
        for (int i = 0; i < kSlots; ++i) {
            const MysticObject* slot = slotAt(slots, i);
            // Slots run left to right, then down: index 3 takes column 1 and row 1, at (-40, 60).
            const engine::Point at(columns[i % 2], rows[i / 2]);
            screenkit::sprite(plate, "mystic_btn_bg.png", at);
            XDataDictionary* row = slot ? itemRow(slot->goodId) : nullptr;
            // A slot without a good, or with a good unknown to the item table, keeps its bare
            // background and gets no button, so it cannot be pressed.
            if (!row)
                continue;
            // The tag carries the slot's index: slot 3 has tag 103, and the callbacks subtract
            // kSlotTagBase to get 3 back.
            helper->AddSpriteFrameMenu("mystic_btn_mijing_n.png", "mystic_btn_mijing_s.png", kButtonPriority, plate,
                                       this, GameHelper::menuHandler(&MysticLayer::menuCallBack), at, kSlotTagBase + i,
                                       0);
            screenkit::label(plate, helper->getItemNameById(slot->goodId), {at.x - 10.f, at.y},
                             {24.f, design::config()->getItemColor(slot->goodId), screenkit::kLeft}, 2);
            screenkit::sprite(plate, "icon_yuanbao.png", {at.x + 5.f, at.y - 30.f}, 2);
            // Too little yuanbao just turns the price red; the slot can still be pressed.
            const bool short_ = screenkit::role()->yuanBao < slot->price;
            screenkit::label(plate, std::to_string(slot->price), {at.x + 25.f, at.y - 45.f},
                             {24.f, short_ ? kRed : kWhite, {0.f, 0.f}}, 2);
            itemPicture(plate, row, {at.x - 70.f, at.y});
        }
    }
    const int left = freeRefreshes();
    if (engine::MenuItem* refreshButton = screenkit::textButton(
            plate, texts::get(left > 0 ? "MysticLayer_4" : "MysticLayer_5"), kRefreshAt, kRefreshTag, this,
            &MysticLayer::menuCallBack, kButtonPriority)) {
        (void)refreshButton;
        if (left > 0) {
            screenkit::sprite(plate, "com_num_icon.png", {-290.f, -155.f}, 3);
            screenkit::label(plate, std::to_string(left), {-290.f, -155.f}, {22.f, kYellow}, 4);
        }
    }
    screenkit::textButton(plate, texts::get("MysticLayer_6"), {-158.f, -170.f}, kSpecialTag, this,
                          &MysticLayer::menuCallBack, kButtonPriority);
    // The button is live only while the shopping list has goods. That is why onShoppingList and
    // onSpecial redraw this plate after refilling the list.
    if (engine::MenuItem* goods = screenkit::textButton(plate, texts::get("MysticLayer_7"), {30.f, -170.f}, kGoodsTag,
                                                        this, &MysticLayer::menuCallBack, kButtonPriority))
        goods->setEnabled(store()->MysticMoreArray && store()->MysticMoreArray->count() > 0);
    // The two fixed prices stand under their buttons even while free refreshes are left.
    screenkit::sprite(plate, "icon_yuanbao.png", {-385.f, -230.f});
    screenkit::label(plate, std::to_string(kRefreshPrice), {-360.f, -230.f}, {24.f, kWhite, screenkit::kLeft});
    screenkit::sprite(plate, "icon_yuanbao.png", {-230.f, -230.f});
    screenkit::label(plate, std::to_string(kSpecialPrice), {-205.f, -230.f}, {24.f, kWhite, screenkit::kLeft});
}

// Rebuilds the featured treasures and the purchase notices together, so a reply that changes
// either one calls this. A treasure list of another length than six leaves out the treasures but
// not the notices.
void MysticLayer::RightPlate() {
    removeChildByTag(kRightPlateTag);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 2, kRightPlateTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* treasures = store()->MysticRightArray;
    if (treasures && treasures->count() == kSlots) {
        const float columns[3] = {190.f, 300.f, 410.f};
        const float rows[2] = {150.f, 40.f};
        for (int i = 0; i < kSlots; ++i) {
            const MysticObject* treasure = slotAt(treasures, i);
            XDataDictionary* row = treasure ? itemRow(treasure->goodId) : nullptr;
            if (!row)
                continue;
            // Treasures run down first, then right, unlike the slots: index 3 takes column 1 and
            // row 1, at (300, 40), while index 2 sits above it at (300, 150).
            const engine::Point at(columns[i / 2], rows[i % 2]);
            helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", kButtonPriority, plate, this,
                                 GameHelper::menuHandler(&MysticLayer::menuCallBack), at, kTreasureTagBase + i, 0);
            itemPicture(plate, row, at);
            engine::Animation* frames = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.2f, "item_effect_");
            // Without animation frames the treasure is still shown and can be pressed; it just has
            // no shine.
            if (frames && frames->frameCount() > 0) {
                engine::Sprite* shine = engine::Sprite::create();
                shine->setPosition(at);
                plate->addChild(shine, 3);
                shine->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
            }
        }
    }
    XDataArray* notices = store()->MysticLogArray;
    // Each notice takes the line of its index, 40 apart: index 0 at y -60, index 2 at y -140. One
    // without a record leaves its line empty, and the number of lines is not capped here.
    for (int i = 0; notices && i < notices->count(); ++i) {
        const auto* notice = recordlists::at<MysticLogObject>(notices, i);
        if (!notice)
            continue;
        // The buyer's name is the server's text: it enters the mark-up escaped.
        const std::string text = texts::format(
            "MysticLayer_8", {RichTextHelper::escapeText(notice->roleName),
                              design::config()->getThingsColorString(notice->goodId),
                              RichTextHelper::escapeText(helper->getItemNameById(notice->goodId)), notice->buyNum});
        if (XColorText* line = XColorText::create(text, 25, 350)) {
            line->setPosition(320.f, -60.f - 40.f * float(i));
            plate->addChild(line);
        }
    }
}

// Walks the slots in order and joins the coloured names of the precious ones. Every piece ends in
// a comma, the last one too. An empty result means that no slot is precious, and refresh relies on
// that to choose its path.
std::string MysticLayer::preciousText() {
    std::string text;
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* slots = store()->MysticLeftArray;
    for (int i = 0; slots && i < slots->count(); ++i) {
        const MysticObject* slot = slotAt(slots, i);
        if (!slot || slot->precious == 0)
            continue;
        const int quality = design::cellInt(itemRow(slot->goodId), "n");
        // The name is escaped because it stands inside mark-up, where a special character of its
        // own could end the colour piece early.
        text += std::string("</c") + helper->getItemColorStr(quality) +
                RichTextHelper::escapeText(helper->getItemNameById(slot->goodId)) + ">,";
    }
    return text;
}

// Sorts presses by tag: 100 to 105 are slots, 500 to 505 treasures, and 200, 300 and 400 the three
// lower buttons. Buying a slot or the special purchase only raises a dialog here; the request
// leaves from yesNoDialogClicked.
void MysticLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag >= kSlotTagBase && tag < kSlotTagBase + kSlots) {
        const MysticObject* slot = slotAt(store()->MysticLeftArray, tag - kSlotTagBase);
        if (!slot || pending())
            return;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {slot->price}), this, YesNoDialog::action(&MysticLayer::yesNoDialogClicked),
                kRealmKind)) {
            // The dialog takes over the button's tag, by which yesNoDialogClicked knows what was
            // confirmed.
            dialog->setTag(tag);
            dialog->show();
        }
    } else if (tag == kRefreshTag) {
        refresh();
    } else if (tag == kSpecialTag) {
        if (pending())
            return;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {kSpecialPrice}), this,
                YesNoDialog::action(&MysticLayer::yesNoDialogClicked), kSpecialKind)) {
            dialog->setTag(kSpecialTag);
            dialog->show();
        }
    } else if (tag == kGoodsTag) {
        // Asking for the list costs nothing, so it needs no guard and no dialog. The window opens
        // when onShoppingList gets the answer.
        SocketHelper::sharedSocketHelper()->sendMessage(140, 2, Loading::Quick);
    } else if (tag >= kTreasureTagBase && tag < kTreasureTagBase + kSlots) {
        if (const MysticObject* treasure = slotAt(store()->MysticRightArray, tag - kTreasureTagBase))
            SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, treasure->goodId, this);
    }
}

// Four cases: free with no precious slot sends at once; free with precious slots warns first; paid
// asks with the price; paid with precious slots asks with the warning text instead.
void MysticLayer::refresh() {
    if (pending())
        return;
    if (store()->isTutorial && handPointer_) {
        // The hand is hidden, not removed, so handPointer_ stays valid and TutorialFinish will not
        // make another.
        handPointer_->setVisible(false);
        if (FunctionLayer* bar = functionBar())
            bar->TutorialNodeToClosdMenu();
    }
    const std::string precious = preciousText();
    if (freeRefreshes() > 0) {
        if (precious.empty()) {
            refresh_.send(Loading::Quick);
            return;
        }
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::format("MysticLayer_2", {precious}), this,
                                                      YesNoDialog::action(&MysticLayer::yesNoDialogClicked))) {
            dialog->setTag(kRefreshTag);
            dialog->show();
        }
        // Ends the free case even if no dialog could be made, so a free refresh never falls
        // through to the paid question.
        return;
    }
    const std::string text =
        precious.empty() ? texts::format("appDefine_1", {kRefreshPrice}) : texts::format("MysticLayer_3", {precious});
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            text, this, YesNoDialog::action(&MysticLayer::yesNoDialogClicked), kRealmKind)) {
        dialog->setTag(kRefreshTag);
        dialog->show();
    }
}

// The single place where confirmed requests are sent. pending is tested again, since another
// request may have started while the dialog was open.
void MysticLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender || pending())
        return;
    const int tag = sender->tag();
    if (tag >= kSlotTagBase && tag < kSlotTagBase + kSlots) {
        // The slot is looked up anew, because a reply may have refilled the list while the dialog
        // was open. Index and sortId both come from the list as it stands now.
        const MysticObject* slot = slotAt(store()->MysticLeftArray, tag - kSlotTagBase);
        if (!slot)
            return;
        game::GMystery::Msg_140_3 request;
        request.set_index(tag - kSlotTagBase);
        request.set_sortid(slot->sortId);
        slotBuy_.send(request, Loading::Quick);
    } else if (tag == kRefreshTag) {
        // Free and paid refreshes send the same message, with no body to tell them apart.
        refresh_.send(Loading::Quick);
    } else if (tag == kSpecialTag) {
        special_.send(Loading::Quick);
    }
}

// The new window reads MysticMoreArray while it is being created, so callers refill the list
// before this call.
void MysticLayer::openGoodsWindow() {
    if (MysticGoodsLayer* window = MysticGoodsLayer::create())
        SceneManager::sharedSceneManager()->openFuncFullScreenLayer(window);
}

void MysticLayer::onShop(const game::GMystery::Msg_140_1_& reply) {
    GlobalDataHelper* data = store();
    // From here on onEnter no longer asks for the data, and a shopping list that arrives opens the
    // goods window.
    data->isGetMysticData = true;
    recordlists::refill<MysticObject>(data->MysticLeftArray, reply.goodlist());
    recordlists::refill<MysticObject>(data->MysticRightArray, reply.treasurelist());
    recordlists::refill<MysticLogObject>(data->MysticLogArray, reply.loglist());
    engine::log("请求秘境 : %d", reply.goodlist_size());
    LeftPlate();
    RightPlate();
}

// Serves two requests: the one from onEnter, which comes before the shop data and is only stored,
// and the one from the goods button, which also opens the window.
void MysticLayer::onShoppingList(const game::GMystery::Msg_140_2_& reply) {
    recordlists::refill<MysticObject>(store()->MysticMoreArray, reply.shoppinglist());
    if (store()->isGetMysticData) {
        LeftPlate();
        openGoodsWindow();
    }
}

void MysticLayer::onSlotBought(const game::GMystery::Msg_140_3_& reply) {
    recordlists::refill<MysticObject>(store()->MysticLeftArray, reply.goodlist());
    // A reply without notices leaves the old ones on show instead of clearing them.
    if (reply.loglist_size() > 0)
        recordlists::refill<MysticLogObject>(store()->MysticLogArray, reply.loglist());
    LeftPlate();
    RightPlate();
}

void MysticLayer::onRefreshed(const game::GMystery::Msg_140_4_& reply) {
    engine::log("单次刷新 : %d", reply.goodlist_size());
    recordlists::refill<MysticObject>(store()->MysticLeftArray, reply.goodlist());
    LeftPlate();
    if (FunctionLayer* bar = functionBar()) {
        engine::log("my-function");
        bar->stopLightAnimation();
    }
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    // Counts on the store already holding the new number of free refreshes when this reply is
    // handled. At 0 the shop bar's blinking and the highlight go; at 1 or more the blinking is set
    // again.
    if (freeRefreshes() < 1) {
        views.setBlinkState(kShopBar, false, 0);
        if (FunctionLayer* bar = functionBar())
            bar->stopLightAnimation();
        // The highlight is a child of this layer, not of the left plate, so redrawing the plate
        // above did not take it away.
        removeChildByTag(kHighlightTag);
    } else {
        views.setBlinkState(kShopBar, true, 0);
    }
}

void MysticLayer::onSpecial(const game::GMystery::Msg_140_5_& reply) {
    // Cancels the fallback set up in init before opening the window here; otherwise a second
    // window would open on the next frame.
    unschedule("MysticLayer.special");
    recordlists::refill<MysticObject>(store()->MysticMoreArray, reply.shoppinglist());
    openGoodsWindow();
    LeftPlate();
}

// The request belongs to MysticBuyLayer; this screen takes just the notices from the answer, and
// so redraws the right plate alone.
void MysticLayer::onBought(const game::GMystery::Msg_140_6_& reply) {
    // The buy popup replaces the shopping list; the shop shows the new notices.
    if (reply.loglist_size() > 0)
        recordlists::refill<MysticLogObject>(store()->MysticLogArray, reply.loglist());
    RightPlate();
}
