/*
 * Shows the player's own marriage from the stored partner record and offers two actions, divorce
 * and sending flowers. Everything is drawn once in init, so later changes to the record don't
 * alter an open popup. Divorce runs from the button through a yes/no dialog to divorceGuard_, and
 * the matching reply closes the function layer. Flowers close that layer first and then open the
 * script window with the partner's values.
 */
#include "social/MarriedTipLayer.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "script/ScriptWindows.h"
#include "records/CouplesObject.h"
#include "social/MarriageLevels.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

#include <string>

namespace {

void addFrame(engine::Node* parent, const char* frame, float x, float y, int z = 0) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame)) {
        sprite->setPosition(x, y);
        parent->addChild(sprite, z);
    }
}

// A caption stands centred on its place, as every caption label does: its value is written from 55 to
// 70 right of that place, clear of it.
void addCaption(engine::Node* parent, const char* text, float x, float y) {
    GameHelper::sharedGameHelper()->addBMLabel(parent, text, engine::Point(x, y), 0.7f);
}

// Hands out the stored record itself and not a copy, so callers read whatever it holds at that
// moment.
CouplesObject* partner() {
    return GlobalDataHelper::sharedGlobalDataHelper()->couplesObject;
}

} // namespace

MarriedTipLayer* MarriedTipLayer::create() {
    // A partner id of 0 stands for unmarried. The check comes before construction, so callers must
    // be ready for null.
    if (partner()->rid == 0)
        return nullptr;
    return screenkit::create<MarriedTipLayer>();
}

bool MarriedTipLayer::init() {
    if (!engine::Layer::init())
        return false;
    using namespace marriagelevels;
    // Listens for the same message pair, 270 and 3, that divorceGuard_ is built with; the two have
    // to change together.
    replies_.on(270, 3, this, &MarriedTipLayer::onDivorced);
    const CouplesObject* couple = partner();
    const int ringId = couple->ringId;
    addRing(this, ringId, this, kRingTipPriority);
    addFrame(this, "com_line_short.png", 0.f, 180.f, -1);

    // With an empty marriage table the level part is left out, but the ring above and the buttons
    // below are still made.
    const int index = levelIndex(couple->intimacy);
    if (index >= 0) {
        // The highest level is taken from the number of rows, so a table of 10 rows reads
        // "Maks:Lv10".
        addLabel(this, "Maks:Lv" + std::to_string(rowCount()), -50.f, 180.f, 28.f);
        XDataDictionary* current = row(index);
        addCaption(this, "Skrg", -150.f, 100.f);
        addLabel(this, "Lv" + std::to_string(cell(current, "a")), -80.f, 100.f, 24.f);
        addCaption(this, "Brktnya", -165.f, 70.f);
        addLabel(this, std::to_string(couple->intimacy), -110.f, 70.f, 24.f);
        // Lines start at 40 and go down by 30, so a third bonus stands at -20, above the lower
        // dividing line at -100.
        addBonusLines(this, current, ringId, -110.f, 40.f, 30.f);

        // Bound -1 or a missing following row means there is nothing further to reach, and the
        // else branch shows a single picture instead.
        if (XDataDictionary* next = cell(current, "c") == -1 ? nullptr : row(index + 1)) {
            addCaption(this, "Brktnya", 60.f, 100.f);
            addLabel(this, "Lv" + std::to_string(cell(next, "a")), 130.f, 100.f, 24.f);
            addCaption(this, "Intimasi", 45.f, 70.f);
            addLabel(this, std::to_string(cell(next, "b")), 100.f, 70.f, 24.f);
            addBonusLines(this, next, ringId, 100.f, 40.f, 30.f);
        } else {
            addFrame(this, "com_yimanji.png", 110.f, 0.f);
        }
    }
    addFrame(this, "com_line_short.png", 0.f, -100.f, -1);

    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&MarriedTipLayer::menuCallBack);
    // Both buttons share one handler, and their tags alone decide what menuCallBack does.
    helper->AddTextMenu("Cerai", kButtonPriority, this, this, handler, -120, -200, kDivorceTag, 0);
    helper->AddTextMenu("Beri Bunga", kButtonPriority, this, this, handler, 120, -200, kFlowersTag, 0);
    return true;
}

void MarriedTipLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kDivorceTag) {
        YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
            kDivorceQuestion, this, [](engine::Node* target, engine::Node* dialogSender) {
                // The dialog hands its target back as a plain node, so it is cast before use; a
                // null or foreign target makes the answer do nothing.
                if (auto* popup = dynamic_cast<MarriedTipLayer*>(target))
                    popup->yesNoDialogClicked(dialogSender);
            });
        SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
    } else if (sender->tag() == kFlowersTag) {
        // Closing the function layer deletes this popup: the partner's values come from the store.
        SceneManager::sharedSceneManager()->removeFuncLayer();
        // Read again from the store after the layer is gone. No member of this object may be used
        // from here on, which is why partner is a free function.
        const CouplesObject* couple = partner();
        scriptwindows::openFlowerSendLayer(couple->intimacy, couple->job, couple->sex, couple->rid, couple->name);
    }
}

// Sends the divorce request and leaves the popup open; it closes in onDivorced, when the reply has
// come.
void MarriedTipLayer::yesNoDialogClicked(engine::Node*) {
    divorceGuard_.send(Loading::Quick);
}

void MarriedTipLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void MarriedTipLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void MarriedTipLayer::updateViewForMessage(ResponseData* response) {
    replies_.updateViewForMessage(response);
}

void MarriedTipLayer::onDivorced(const ResponseData&) {
    // Deletes this popup along with the layer, so it must stay the last statement.
    SceneManager::sharedSceneManager()->removeFuncLayer();
}
