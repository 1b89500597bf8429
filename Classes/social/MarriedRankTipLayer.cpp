/*
 * Requests another player's marriage by role id and draws the tip when the answer arrives. The
 * layer stays empty between init and the reply, which reaches AllInterFace through
 * updateViewForMessage and replies_. That handler takes the ring and intimacy from the message and
 * uses the shared marriage level functions to lay out the current level on the left and the next
 * one on the right.
 */
#include "social/MarriedRankTipLayer.h"

#include "ui/GameHelper.h"
#include "data/Texts.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "social/MarriageLevels.h"
#include "ui/ScreenKit.h"

#include <string>

namespace {

// A frame name that yields no sprite is passed over, so the rest of the tip is still drawn.
void addFrame(engine::Node* parent, const char* frame, float x, float y, int z = 0) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame)) {
        sprite->setPosition(x, y);
        parent->addChild(sprite, z);
    }
}

void addPicture(engine::Node* parent, const char* text, float x, float y) {
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(parent, text, engine::Point(x, y), 1.f, 0, 0);
}

} // namespace

MarriedRankTipLayer* MarriedRankTipLayer::create(long long rid) {
    return screenkit::create<MarriedRankTipLayer>(rid);
}

bool MarriedRankTipLayer::init(long long rid) {
    if (!engine::Layer::init())
        return false;
    rid_ = rid;
    // The handler is registered before the request goes out, so the reply has its receiver
    // whenever it comes.
    replies_.on(270, 16, this, &MarriedRankTipLayer::AllInterFace);
    game::GMarry::Msg_270_16 request;
    request.set_rid(rid);
    SocketHelper::sharedSocketHelper()->sendMessage(270, 16, request, Loading::Quick);
    return true;
}

void MarriedRankTipLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

// Undoes onEnter in reverse order: the replies stop before the layer itself leaves.
void MarriedRankTipLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void MarriedRankTipLayer::updateViewForMessage(ResponseData* response) {
    replies_.updateViewForMessage(response);
}

void MarriedRankTipLayer::AllInterFace(const game::GMarry::Msg_270_16_& message) {
    using namespace marriagelevels;
    // Ring id 0 returns before the children are removed, so a tip already drawn by an earlier
    // reply stays on screen.
    const int ringId = message.ringid();
    if (ringId == 0)
        return;
    // A later reply draws the tip anew instead of over the first.
    removeAllChildren();
    addRing(this, ringId, this, kRingTipPriority);
    // Sex 1 and 2 pick the wording of the partner line. Another value leaves the key null and the
    // line out, while the ring and levels are still drawn.
    const char* partnerKey = message.sex() == 1 ? "MarriedRankTipLayer_1"
                             : message.sex() == 2 ? "MarriedRankTipLayer_2"
                                                  : nullptr;
    if (partnerKey) {
        engine::SystemFontLabel* partner = addLabel(this, texts::format(partnerKey, {message.name()}), -50.f, 170.f, 28.f);
        partner->setColor(engine::Color3(250, 200, 60));
    }
    addFrame(this, "com_line_short.png", 0.f, 180.f, -1);

    // An empty marriage table gives -1, and the tip then ends with the ring, the partner and the
    // dividing line.
    const int index = levelIndex(message.intimacy());
    if (index < 0)
        return;
    XDataDictionary* current = row(index);
    addPicture(this, "当,前,等,级", -150.f, 100.f);
    addLabel(this, texts::format("MarriedRankTipLayer_3", {cell(current, "a")}), -80.f, 100.f, 24.f);
    addPicture(this, "亲,密,度", -165.f, 60.f);
    addLabel(this, std::to_string(message.intimacy()), -110.f, 60.f, 24.f);
    addBonusLines(this, current, ringId, -110.f, 20.f, 40.f);

    // There is no next level when the current row is marked with bound -1 or is the last in the
    // table. Both cases end in the else branch, which puts one picture in place of the right
    // column.
    if (XDataDictionary* next = cell(current, "c") == -1 ? nullptr : row(index + 1)) {
        addPicture(this, "下,级,等,级", 60.f, 100.f);
        addLabel(this, texts::format("MarriedRankTipLayer_3", {cell(next, "a")}), 130.f, 100.f, 24.f);
        addPicture(this, "亲,密,度", 45.f, 60.f);
        // The left column shows the intimacy from the reply, while this one shows column "b" of
        // the next row, the value that belongs to that level.
        addLabel(this, std::to_string(cell(next, "b")), 100.f, 60.f, 24.f);
        addBonusLines(this, next, ringId, 100.f, 20.f, 40.f);
    } else {
        addFrame(this, "com_yimanji.png", 110.f, 0.f);
    }
}
