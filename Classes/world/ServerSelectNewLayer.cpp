#include "world/ServerSelectNewLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/PercentEncoding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/LoginScene.h"
#include "world/ServerApi.h"

#include <json/value.h>

#include <algorithm>

namespace {

constexpr float kTabStep = 146.f;
// The strip of tabs: 800 x 150 around (0, 255); the first tab's centre 100 in from its left edge.
constexpr float kStripWidth = 800.f;
constexpr float kStripHeight = 150.f;
constexpr float kFirstTabInset = 100.f - kTabStep / 2.f;

struct StatusLook {
    const char* key;
    engine::Color3 colour;
    bool shown;
};

StatusLook statusLook(int status) {
    switch (status) {
    case 2:
        return {"ServerSelectNLayer_6", engine::Color3(200, 50, 50), true};
    case 3:
        return {"ServerSelectNLayer_7", engine::Color3(200, 50, 50), true};
    case 4:
        return {"ServerSelectNLayer_8", engine::Color3(255, 255, 255), true};
    default:
        return {"ServerSelectNLayer_5", engine::Color3(4, 255, 0), status == 1};
    }
}

} // namespace

ServerSelectNewLayer* ServerSelectNewLayer::create() {
    return engine::createAutoreleased<ServerSelectNewLayer>();
}

bool ServerSelectNewLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    setPosition(origin.x + visible.width / 2.f, origin.y + visible.height / 2.f);
    GameHelper* helper = GameHelper::sharedGameHelper();

    screenkit::sprite(this, "com_layer_bg.png", {0.f, 6.f});
    screenkit::sprite(this, "server_select_bg.png", {0.f, 0.f});
    screenkit::label(this, texts::get("ServerSelectNLayer_1"), {-80.f, 180.f});
    const GameHelper::MenuHandler chosen = GameHelper::menuHandler(&ServerSelectNewLayer::serverMenuClicked);
    recentButton_ =
        helper->AddSpriteFrameMenu("server_select_lineR.png", "server_select_lineR_s.png", kInnerPriority, this, this,
                                   chosen, engine::Point(120.f, 175.f), kRecentButtonTag, kRecentButtonTag);
    if (recentButton_)
        recentButton_->setVisible(false);
    recentName_ = screenkit::label(this, "", {120.f, 180.f});
    recentStatus_ = screenkit::label(this, "", {300.f, 180.f});
    screenkit::label(this, texts::get("ServerSelectNLayer_2"), {-330.f, 180.f});

    rangeTable_.reset(screenkit::topDownTable(this, this, this, engine::Size(250.f, 420.f), kInnerPriority,
                                              engine::Point(-455.f, -270.f), 0));
    rangeTable_->setBounceable(false);

    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", 20, this, this,
                               GameHelper::menuHandler(&ServerSelectNewLayer::closeMenuClicked),
                               engine::Point(visible.width / 2.f - 60.f, 60.f - visible.height / 2.f), kCloseButtonTag,
                               kCloseMenuTag);

    rightPane_ = engine::Node::create();
    addChild(rightPane_);

    // The group tabs: a sideways table clipped to the strip, so that every group can be reached.
    groupTable_.reset(engine::TableView::create(this, engine::Size(kStripWidth - kFirstTabInset, kStripHeight)));
    groupTable_->setDirection(engine::ScrollDirection::Horizontal);
    groupTable_->setBounceable(false);
    groupTable_->setTouchPriority(kInnerPriority);
    groupTable_->setDelegate(this);
    groupTable_->setPosition(-kStripWidth / 2.f + kFirstTabInset, 255.f - kStripHeight / 2.f);
    addChild(groupTable_.get());

    selectedGroup_ = 0;
    selectedRange_ = 0;
    return true;
}

void ServerSelectNewLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    SceneManager::sharedSceneManager()->showLongLoading();
    requestMyServerList();
}

bool ServerSelectNewLayer::onTouchBegan(engine::Touch*) {
    return true;
}

int ServerSelectNewLayer::groupCount() const {
    const int n = static_cast<int>(allServers_.size());
    return (n + kGroupSize - 1) / kGroupSize;
}

engine::Size ServerSelectNewLayer::cellSizeForTable(engine::TableView* table) {
    if (table == groupTable_.get())
        return engine::Size(kTabStep, kStripHeight);
    return engine::Size(250.f, 60.f);
}

unsigned ServerSelectNewLayer::numberOfCellsInTableView(engine::TableView* table) {
    if (table == groupTable_.get())
        return static_cast<unsigned>(groupCount());
    const int m = static_cast<int>(allServers_.size()) - kGroupSize * selectedGroup_;
    if (m < 1)
        return 0;
    return static_cast<unsigned>(std::min((m + kRangeSize - 1) / kRangeSize, kMaxRangeCells));
}

engine::TableCell* ServerSelectNewLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren();
    const int i = static_cast<int>(index);
    if (table == groupTable_.get()) {
        const float x = kTabStep / 2.f;
        screenkit::sprite(cell, "server_select_big_n.png", {x, 60.f});
        if (i == selectedGroup_)
            screenkit::sprite(cell, "server_select_big_s.png", {x, 60.f}, 2);
        // The first four groups have names of their own; later ones show their numbers.
        const std::string name =
            i < 4 ? std::string(texts::get(("ServerSelectNLayer_" + std::to_string(11 + i)).c_str()))
                  : texts::format("ServerSelectNLayer_3", {i * kGroupSize + 1, (i + 1) * kGroupSize});
        screenkit::label(cell, name, {x, 65.f}, {}, 5);
        return cell;
    }
    screenkit::sprite(cell, "server_select_lineL.png", {125.f, 20.f});
    if (i == selectedRange_)
        screenkit::sprite(cell, "server_select_lineL_s.png", {125.f, 20.f});
    screenkit::label(cell, texts::format("ServerSelectNLayer_3", {i * kRangeSize + 1, i * kRangeSize + kRangeSize}),
                     {125.f, 25.f});
    return cell;
}

void ServerSelectNewLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    if (table == groupTable_.get()) {
        selectGroup(static_cast<int>(cell->index()));
        return;
    }
    selectRange(static_cast<int>(cell->index()));
    engine::log("idx = %d", static_cast<int>(cell->index()));
}

void ServerSelectNewLayer::selectRange(int range) {
    selectedRange_ = range;
    updateRightServerList(range);
    const engine::Point offset = rangeTable_->contentOffset();
    rangeTable_->reloadData();
    rangeTable_->setContentOffset(offset, false);
}

void ServerSelectNewLayer::selectGroup(int group) {
    if (group == selectedGroup_ || group < 0 || group >= groupCount())
        return;
    selectedGroup_ = group;
    selectedRange_ = 0;
    const engine::Point offset = groupTable_->contentOffset();
    groupTable_->reloadData();
    groupTable_->setContentOffset(offset, false);
    rangeTable_->reloadData();
    updateRightServerList(0);
}

void ServerSelectNewLayer::showStatus(const ServerObject& server, engine::SystemFontLabel* name,
                                      engine::SystemFontLabel* status) {
    const StatusLook look = statusLook(server.getStatus());
    if (name) {
        name->setString(server.getServerName());
        name->setColor(look.colour);
    }
    if (status) {
        status->setString(texts::get(look.key));
        status->setColor(look.colour);
        status->setVisible(look.shown);
    }
}

void ServerSelectNewLayer::updateRightServerList(int index) {
    engine::log("index = %d", index);
    rightPane_->removeAllChildren();
    engine::SystemFontLabel* header = screenkit::label(
        rightPane_, texts::format("ServerSelectNLayer_10", {index * kRangeSize + 1, index * kRangeSize + 10}),
        {45.f, 110.f});
    header->setAnchorPoint(engine::Point(0.f, 0.5f));
    const int n = static_cast<int>(allServers_.size());
    const int first = index * kRangeSize + kGroupSize * selectedGroup_;
    GameHelper* helper = GameHelper::sharedGameHelper();
    const GameHelper::MenuHandler chosen = GameHelper::menuHandler(&ServerSelectNewLayer::serverMenuClicked);
    for (int k = 0; k < kRangeSize && first + k < n; ++k) {
        const int p = first + k;
        const float x = (k % 2) ? 320.f : 0.f;
        const float y = -70.f * static_cast<float>(k / 2);
        helper->AddSpriteFrameMenu("server_select_lineR.png", "server_select_lineR_s.png", kInnerPriority, rightPane_,
                                   this, chosen, engine::Point(x - 20.f, y + 40.f), p + kServerButtonBase,
                                   kServerMenuTag);
        engine::SystemFontLabel* name = screenkit::label(rightPane_, "", {x - 120.f, y + 45.f});
        name->setAnchorPoint(engine::Point(0.f, 0.5f));
        engine::SystemFontLabel* status = screenkit::label(rightPane_, "", {x + 80.f, y + 45.f});
        showStatus(*allServers_[static_cast<size_t>(p)], name, status);
    }
}

void ServerSelectNewLayer::serverMenuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    engine::log("serverMenuClicked: tag = %d", tag);
    const ServerObject* entry = nullptr;
    if (tag == kRecentButtonTag) {
        if (myServers_.empty())
            return;
        entry = myServers_.front().get();
    } else {
        const int index = tag - kServerButtonBase;
        if (allServers_.empty() || index < 0 || index >= static_cast<int>(allServers_.size()))
            return;
        entry = allServers_[static_cast<size_t>(index)].get();
    }
    // A server under maintenance cannot be entered: it does not become the current server.
    if (entry->getStatus() == kMaintenanceStatus) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("ServerSelectLayer_1"));
        return;
    }
    ServerObject copy;
    copy.copyFrom(entry);
    SocketHelper::sharedSocketHelper()->setServerInfo(&copy);
    engine::NotificationCenter::shared().post(LoginScene::kServerInfoNotification);
    engine::Retained<ServerSelectNewLayer> keep(this);
    removeFromParent(true);
}

void ServerSelectNewLayer::closeMenuClicked(engine::MenuItem*) {
    engine::Retained<ServerSelectNewLayer> keep(this);
    removeFromParent(true);
}

void ServerSelectNewLayer::requestMyServerList() {
    const std::string query =
        "mod=gamemsg&op=send&openid=" + engine::percentEncode(design::config()->openId) + "&num=2";
    engine::log("url = %s", ServerApi::loggedAddress(query).c_str());
    ServerApi::get(query, "getMyServerListUrl", this,
                   [this](engine::HttpResponse* response) { onMyServerListReply(response); });
}

void ServerSelectNewLayer::onMyServerListReply(engine::HttpResponse* response) {
    if (!response)
        return;
    if (ServerApi::failed(response, "ServerSelectLayer_2"))
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    Json::Value reply;
    if (ServerApi::parseReply(response->body(), reply)) {
        const int ret = ServerApi::replyCode(reply);
        if (ret == 0) {
            const std::string servers = reply["server"].isString() ? reply["server"].asString() : std::string();
            for (auto& entry : ServerApi::usableEntries(servers))
                myServers_.push_back(std::move(entry));
            if (!myServers_.empty()) {
                if (recentButton_)
                    recentButton_->setVisible(true);
                showStatus(*myServers_.front(), recentName_, recentStatus_);
            }
        } else if (ret != kNoRecentServer) {
            const std::string msg = reply["msg"].isString() ? reply["msg"].asString() : std::string();
            scenes->showQuickTip(texts::format("ServerSelectLayer_3", {ret}));
            engine::log("Result: ret = %d, msg = %s", ret, msg.c_str());
        }
    } else {
        engine::log("ServerSelectNewLayer: the recent server reply is not a JSON object");
    }
    scenes->hideLongLoading();
    requestServerList();
}

void ServerSelectNewLayer::requestServerList() {
    const std::string query = ServerApi::serverListQuery(design::config()->openId);
    engine::log("url = %s", ServerApi::loggedAddress(query).c_str());
    ServerApi::get(query, "getserverlist", this,
                   [this](engine::HttpResponse* response) { onServerListReply(response); });
}

void ServerSelectNewLayer::onServerListReply(engine::HttpResponse* response) {
    if (!response)
        return;
    if (ServerApi::failed(response, "ServerSelectLayer_4"))
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::log("result = %s", response->body().c_str());
    Json::Value reply;
    if (ServerApi::parseReply(response->body(), reply)) {
        const int ret = ServerApi::replyCode(reply);
        if (ret != 0) {
            scenes->showQuickTip(texts::format("ServerSelectLayer_5", {ret}));
            engine::log("Result: ret = %d", ret);
        } else {
            const std::string servers = reply["server"].isString() ? reply["server"].asString() : std::string();
            std::vector<std::unique_ptr<ServerObject>> entries = ServerApi::usableEntries(servers);
            allServers_.insert(allServers_.begin(), std::make_move_iterator(entries.begin()),
                               std::make_move_iterator(entries.end()));
            showNeedBtnAndUpdateData();
        }
    } else {
        engine::log("ServerSelectNewLayer: the server list reply is not a JSON object");
    }
    scenes->hideLongLoading();
}

void ServerSelectNewLayer::showNeedBtnAndUpdateData() {
    const int n = static_cast<int>(allServers_.size());
    // The last group that holds servers is selected, with the range of the last server.
    selectedGroup_ = n > 0 ? (n - 1) / kGroupSize : 0;
    selectedRange_ = n > 0 ? ((n - 1) % kGroupSize) / kRangeSize : 0;
    groupTable_->reloadData();
    // The selected tab in view.
    const float tabEnd = kTabStep * static_cast<float>(selectedGroup_ + 1);
    const float viewWidth = groupTable_->viewSize().width;
    if (tabEnd > viewWidth)
        groupTable_->setContentOffset(groupTable_->clampedOffset(engine::Point(viewWidth - tabEnd, 0.f)), false);
    rangeTable_->reloadData();
    updateRightServerList(selectedRange_);
}
