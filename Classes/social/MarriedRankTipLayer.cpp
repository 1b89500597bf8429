#include "social/MarriedRankTipLayer.h"

#include "app/GameHelper.h"
#include "app/LocalizeUtil.h"
#include "app/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "social/MarriageLevels.h"

#include <string>

namespace {

constexpr int kCoupleId = 2700016;

void addFrame(engine::Node* parent, const char* frame, float x, float y, int z = 0) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame)) {
        sprite->setPosition(x, y);
        parent->addChild(sprite, z);
    }
}

void addPicture(engine::Node* parent, const char* text, float x, float y) {
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(parent, text, engine::Point(x, y), 1.f, 0, 0);
}

std::string format(const char* key, std::initializer_list<TextArg> args) {
    return LocalizeUtil::sharedLocalizeUtil()->formatContentForKey(key, args);
}

} // namespace

MarriedRankTipLayer* MarriedRankTipLayer::create(long long rid) {
    auto* layer = new MarriedRankTipLayer();
    if (!layer->init(rid)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MarriedRankTipLayer::~MarriedRankTipLayer() {
    MessageCenter::shared()->removeNetObserver(this, kCoupleId);
}

bool MarriedRankTipLayer::init(long long rid) {
    if (!engine::Layer::init())
        return false;
    rid_ = rid;
    game::GMarry::Msg_270_16 request;
    request.set_rid(rid);
    SocketHelper::sharedSocketHelper()->sendMessage(270, 16, request, 2);
    return true;
}

void MarriedRankTipLayer::onEnter() {
    engine::Layer::onEnter();
    MessageCenter::shared()->addNetObserver(this, kCoupleId);
}

void MarriedRankTipLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kCoupleId);
    engine::Layer::onExit();
}

void MarriedRankTipLayer::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 270 || response->getEvent2() != 16)
        return;
    game::GMarry::Msg_270_16_ message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GMarry::Msg_270_16_ error");
        return;
    }
    AllInterFace(message);
}

void MarriedRankTipLayer::AllInterFace(const game::GMarry::Msg_270_16_& message) {
    using namespace marriagelevels;
    const int ringId = message.ringid();
    if (ringId == 0)
        return;
    // A later reply draws the tip anew instead of over the first.
    removeAllChildren();
    addRing(this, ringId, this, kRingTipPriority);
    const char* partnerKey = message.sex() == 1 ? "MarriedRankTipLayer_1"
                             : message.sex() == 2 ? "MarriedRankTipLayer_2"
                                                  : nullptr;
    if (partnerKey) {
        engine::SystemFontLabel* partner = addLabel(this, format(partnerKey, {message.name()}), -50.f, 170.f, 28.f);
        partner->setColor(engine::Color3(250, 200, 60));
    }
    addFrame(this, "com_line_short.png", 0.f, 180.f, -1);

    const int index = levelIndex(message.intimacy());
    if (index < 0)
        return;
    XDataDictionary* current = row(index);
    addPicture(this, "当,前,等,级", -150.f, 100.f);
    addLabel(this, format("MarriedRankTipLayer_3", {cell(current, "a")}), -80.f, 100.f, 24.f);
    addPicture(this, "亲,密,度", -165.f, 60.f);
    addLabel(this, std::to_string(message.intimacy()), -110.f, 60.f, 24.f);
    addBonusLines(this, current, ringId, -110.f, 20.f, 40.f);

    if (XDataDictionary* next = cell(current, "c") == -1 ? nullptr : row(index + 1)) {
        addPicture(this, "下,级,等,级", 60.f, 100.f);
        addLabel(this, format("MarriedRankTipLayer_3", {cell(next, "a")}), 130.f, 100.f, 24.f);
        addPicture(this, "亲,密,度", 45.f, 60.f);
        addLabel(this, std::to_string(cell(next, "b")), 100.f, 60.f, 24.f);
        addBonusLines(this, next, ringId, 100.f, 20.f, 40.f);
    } else {
        addFrame(this, "com_yimanji.png", 110.f, 0.f);
    }
}
