#include "battle/ZhanbaoLayer.h"

#include "data/LocalizeUtil.h"
#include "engine/base/Log.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/SceneManager.h"
#include "ui/YesNoDialog.h"

#include "scene.pb.h"

ZhanbaoLayer* ZhanbaoLayer::createWithText(const char* text, long long recordId) {
    ZhanbaoLayer* layer = new ZhanbaoLayer();
    if (!layer->initWithText(text, recordId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ZhanbaoLayer::initWithText(const char* text, long long recordId) {
    if (!engine::Layer::init())
        return false;
    recordId_ = recordId;
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    YesNoDialog* dialog = YesNoDialog::create(
        text ? text : "", texts->getContentForKey("ZhanbaoLayer_1"), texts->getContentForKey("ZhanbaoLayer_2"), this,
        YesNoDialog::action(&ZhanbaoLayer::menuCallback), YesNoDialog::action(&ZhanbaoLayer::close));
    if (!dialog)
        return false;
    SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
    return true;
}

void ZhanbaoLayer::menuCallback(engine::Node*) {
    game::GScene::Msg_70_9 request;
    request.set_fileid(recordId_);
    if (SocketHelper::sharedSocketHelper()->sendMessage(70, 9, request, SocketHelper::kQuickLoading) >= 0)
        waiting_ = true;
}

void ZhanbaoLayer::close(engine::Node*) {
    removeFromParent(true);
}

void ZhanbaoLayer::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 70 || response->getEvent2() != 8)
        return;
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromArray(response->payloadBytes(), response->getLen())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    if (!waiting_ || report.isvideo() == 0) {
        engine::log("ZhanbaoLayer: a fight report that answers no replay request of this prompt; left alone");
        return;
    }
    waiting_ = false;
    // The layer may go with its removal; it stays alive until the fight is handed over.
    engine::Retained<ZhanbaoLayer> keep(this);
    close();
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void ZhanbaoLayer::onEnter() {
    engine::Layer::onEnter();
    MessageCenter::shared()->addNetObserver(this, kReplayReportId);
}

void ZhanbaoLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kReplayReportId);
    engine::Layer::onExit();
}
