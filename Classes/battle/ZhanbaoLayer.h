#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <string>

// Asks whether to watch a battle report again. Yes asks the server for the replay; the replay
// report that answers it starts the fight scene. Only a replay report (isVideo set) that
// arrives while the request is pending is taken: another fight report leaves the prompt as it is.
namespace game::GScene {
class Msg_70_8_;
}

class ZhanbaoLayer : public engine::Layer {
public:
    static ZhanbaoLayer* createWithText(const char* text, long long recordId);
    using engine::Layer::init;
    bool initWithText(const char* text, long long recordId);

    // Yes: sends the replay request.
    void menuCallback(engine::Node* sender = nullptr);
    // No: removes the layer.
    void close(engine::Node* sender = nullptr);

    void onEnter() override;
    void onExit() override;

    long long recordId() const { return recordId_; }
    bool isWaiting() const { return waiting_; }

private:
    // The fight report (70, 8): the replay this prompt asked for starts the fight.
    void onReport(const game::GScene::Msg_70_8_& report);

    long long recordId_ = 0;
    bool waiting_ = false;
    Replies replies_;
};
