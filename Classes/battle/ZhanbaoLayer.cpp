/*
 * Links a yes/no dialog to the replay of a fight. Creating the layer hands the dialog to the scene
 * manager; yes sends message (70, 9) with the record id and sets waiting_, and a matching (70, 8)
 * report closes the layer and opens the fight scene. The reply handler is registered at init and
 * follows the layer's onEnter and onExit.
 */
#include "battle/ZhanbaoLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "net/SocketHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

#include "scene.pb.h"

ZhanbaoLayer* ZhanbaoLayer::createWithText(const char* text, long long recordId) {
    return screenkit::createWith(&ZhanbaoLayer::initWithText, text, recordId);
}

bool ZhanbaoLayer::initWithText(const char* text, long long recordId) {
    if (!engine::Layer::init())
        return false;
    recordId_ = recordId;
    replies_.on(70, 8, this, &ZhanbaoLayer::onReport);
    YesNoDialog* dialog = YesNoDialog::create(
        text ? text : "", texts::get("ZhanbaoLayer_1"), texts::get("ZhanbaoLayer_2"), this,
        YesNoDialog::action(&ZhanbaoLayer::menuCallback), YesNoDialog::action(&ZhanbaoLayer::close));
    if (!dialog)
        return false;
    SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
    return true;
}

void ZhanbaoLayer::menuCallback(engine::Node*) {
    game::GScene::Msg_70_9 request;
    request.set_fileid(recordId_);
    // A negative result means that nothing was sent, so waiting_ keeps its value and a failed
    // request doesn't make the prompt accept a report.
    if (SocketHelper::sharedSocketHelper()->sendMessage(70, 9, request, Loading::Quick) >= 0)
        waiting_ = true;
}

void ZhanbaoLayer::close(engine::Node*) {
    removeFromParent(true);
}

void ZhanbaoLayer::onReport(const game::GScene::Msg_70_8_& report) {
    if (!waiting_ || report.isvideo() == 0) {
        engine::log("ZhanbaoLayer: a fight report that answers no replay request of this prompt; left alone");
        return;
    }
    waiting_ = false;
    // Removing the layer may destroy it, so the line after this uses only the report and the scene
    // manager, no members.
    close();
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void ZhanbaoLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void ZhanbaoLayer::onExit() {
    // Leaves in the reverse order of onEnter(): replies first, then the base layer.
    replies_.exit();
    engine::Layer::onExit();
}
