#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>

namespace engine {
class MenuItem;
}

// The cumulative-login award: the seven login days with their goods and claim states, today's
// reward featured (or tomorrow's once today's is taken) and claimed with (250, 14). Mode 0 is the
// window that opens by itself and closes after the claim; mode 1 is opened by the player (3680).
class LoginAwardLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 3680;
    static constexpr const char* kPartName = "LoginAwardLayer";
    static constexpr const char* kDayTable = "累积登陆7天";
    static constexpr int kContentTag = 10000;
    static constexpr int kClaimTag = 600;
    static constexpr int kTouchPriority = 49;
    static constexpr int kDays = 7;

    struct Goods {
        int id = 0;
        int count = 0;
        bool bound = false;
        bool found = false;
    };

    static LoginAwardLayer* create(int mode);
    ~LoginAwardLayer() override;
    bool init(int mode);
    void OnUIDeal();
    void update();
    void menuCallBack(engine::MenuItem* sender);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    // The goods of a day's cell for a profession: the first record of six fields for that job or
    // of five fields for every job.
    static Goods goodsFor(const std::string& cell, int job);

    int mode() const { return mode_; }
    int featuredDay() const { return featured_; }
    engine::Node* content() const { return childByTag(kContentTag); }

private:
    void onClaimed(const ResponseData& reply);
    void onState(const ResponseData&) {}
    int mode_ = 0;
    int featured_ = 0;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
