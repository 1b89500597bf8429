#pragma once

#include "chat.pb.h"
#include "engine/scene/Node.h"
#include "marry.pb.h"
#include "net/NetObserver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

// The text of a world notice: column b of the notice's row of "世界公告表" with each "{XXX}"
// replaced, from the left, by the parameters in order (each escaped for the rich-text mark-up);
// parameters beyond the placeholders are ignored. Null when there is no row; the caller owns the
// result.
std::string* getstring(int id, const std::vector<std::string>& parameters);

// The row of small notice buttons of the main interface: rewards, friend blessings, a marriage
// proposal, notices, an attack on the player, the daily announcement, a finished bounty task,
// unread friend messages, fight and equipment-look notices. The row is rebuilt from scratch on every
// change; a press opens the matching screen or dialog.
class MainUITipsNode : public engine::Node, public NetObserver {
public:
    static constexpr const char* kAnnouncementDayKey = "current_gonggao_day";
    static constexpr const char* kNoticeTable = "世界公告表";
    static constexpr int kHelpTag = 61;
    static constexpr int kAnnouncementHelp = 68;

    static MainUITipsNode* create(int priority, bool giftMode);
    ~MainUITipsNode() override;
    using engine::Node::init;
    bool init(int priority, bool giftMode);

    void updateTipsUI();
    void addTipToTipsNode(const std::string& text);
    void setNodeEnable(bool enabled);
    void showTipsUI();
    void hideTipsUI();
    void closeDialog();
    static bool isDisplayGonggaoButton();
    static bool hasTheRewardTaskToGet();
    void marriedTick();
    static void removeNode(engine::Node* node);
    void menuCallback(engine::MenuItem* sender);

    void updateViewForMessage(ResponseData* response) override;
    void onEnter() override;
    void onExit() override;

    engine::Menu* menu() const { return menu_; }
    // The tags of the row's buttons, in order.
    std::vector<int> buttonTags() const;
    const std::vector<std::string>& notices() const { return notices_; }
    std::int64_t fightFileId() const { return fightFileId_; }
    bool marriagePending() const { return marriagePending_; }

private:
    // "hh:mm" of the server clock in local time.
    static void localTime(int& hour, int& minute);
    void scheduleMarriedTick(std::int64_t endTime);
    std::string noticeText() const;

    engine::Menu* menu_ = nullptr;
    int noticeId_ = 0;
    std::int64_t fightFileId_ = -1;
    std::vector<std::string> parameters_;
    bool marriagePending_ = false;
    std::vector<std::string> notices_;
    int priority_ = 0;
    bool enabled_ = true;
    std::unique_ptr<game::GMarry::Msg_270_11_> proposal_;
    std::unique_ptr<game::GMarry::Msg_270_13_> marriage_;
    bool giftMode_ = false;
    bool friendFight_ = false;
    bool lookEquip_ = false;
};
