#pragma once

// The guild's member and application pages with their popups: the design tables of the posts and
// the guild levels written as a design file and loaded as at start-up, the texts and pictures of
// the pages, and readers of what the quick tips show.

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/scene/Node.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GangMemberObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gangtests {

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

// Posts of the permission table: the master holds every permission and every post button, the
// vice master handles applications and appoints three posts, a member lists "0", an elder lists no
// button; the war god (3) has no row.
inline configwriter::Table permissionTable() {
    return {"帮会职位权限表",
            {I, T, T, T, T, T},
            {
                {1, "", "", "1,2,3,4,5,6,7,8,9,10,11,12", "", "1,2,3,4,5,6,7"},
                {2, "", "", "4_1,7_1", "", "3,4,5,6"},
                {4, "", "", "3", "", "0,2"},
                {5, "", "", "", "", ""},
            }};
}

inline configwriter::Table levelTable() {
    return {"帮会基础表", {I, I, I}, {{1, 0, 20}, {2, 0, 30}}};
}

class GangPagesTest : public testsupport::ScreenTest {
protected:
    GangPagesTest() {
        std::string bytes, error;
        EXPECT_TRUE(configwriter::encode({permissionTable(), levelTable()}, bytes, &error)) << error;
        assets.write("config", bytes);
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        const int tables = config->startOpenConfigFile();
        EXPECT_EQ(2, tables);
        for (int i = 0; i < tables; ++i)
            config->readNextFile();
        config->endOpenConfigFile();

        texts({{"GangMember_1", "这是你自己"},
               {"GangMember_2", "帮主"},
               {"GangMember_3", "副帮主"},
               {"GangMember_4", "战神"},
               {"GangMember_5", "帮众"},
               {"GangMember_6", "长老"},
               {"GangMember_7", "在线"},
               {"GangTip_1", "转让帮主"},
               {"GangTip_2", "任命长老"},
               {"GangTip_3", "任命帮众"},
               {"GangTip_4", "逐出帮会"},
               {"GangTip_5", "任命副帮主"},
               {"GangTip_7", "查看"},
               {"GangTip_8", "送花"},
               {"GangTip_9", "组队"},
               {"GangTip_10", "切磋"},
               {"GangTip_11", "拉黑"},
               {"GangTip_12", "删除好友"},
               {"GangTip_13", "加为好友"},
               {"GangTip_14", "私聊"},
               {"GangTipNew_1", "任命战神"},
               {"GangTipNew_2", "禁言"},
               {"GangTipNew_3", "踢出"},
               {"GangTipNew_4", "操作成功"},
               {"GangTipNew_5", "确定把帮主转让给%s吗?"},
               {"GangApply_1", "拒绝"},
               {"GangApply_2", "同意"},
               {"GangApply_3", "已同意"},
               {"GangApply_4", "已拒绝%s的申请"},
               {"GangApply_5", "暂无申请"}});
        frames({"com_bottom_bg.png", "com_line_short.png", "item_bg_2_s.png", "icon_zhiye_1.png", "icon_zhiye_2.png",
                "com_lost.png", "com_tip_Layer_bg.png", "btn_close_n.png", "btn_close_s.png"});
        picture("ui/func/friends/friends_readdata_normal.png", 200, 60);
        picture("ui/func/friends/friends_readdata_press.png", 200, 60);
        screenkit::role()->rid = kOwnId;
    }

    static constexpr std::int64_t kOwnId = 5001;

    // The viewer's own post, as the membership record of the store holds it.
    static void viewerPost(int post) { screenkit::store()->mainGangObject->duty = post; }

    static game::GFamily::MFamilyMember member(std::int64_t rid, const std::string& name, int duty, int online = 1) {
        game::GFamily::MFamilyMember m;
        m.set_rid(rid);
        m.set_name(name);
        m.set_job(1);
        m.set_duty(duty);
        m.set_level(30);
        m.set_contribute(120);
        m.set_totalcontribute(900);
        m.set_onlinestate(online);
        return m;
    }

    // A tap on a popup's button after the loading box of the last request went, as its reply takes it away.
    void press(engine::Node* button) {
        SceneManager::sharedSceneManager()->hideQuickLoading();
        SceneManager::sharedSceneManager()->hideLongLoading();
        tap(button);
    }

    // The text under a node: its labels and rich texts in order.
    static std::string textBelow(engine::Node* node) {
        std::string text;
        if (!node)
            return text;
        node->walk([&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n))
                text += label->string();
            if (auto* rich = dynamic_cast<XColorText*>(n))
                for (std::size_t i = 0; i < rich->labelCount(); ++i)
                    text += rich->label(i)->string();
        });
        return text;
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> shown;
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                shown.push_back(textBelow(strip.get()));
        return shown;
    }
    static bool tipShown(const std::string& text) {
        for (const std::string& tip : tips())
            if (tip == text)
                return true;
        return false;
    }
};

} // namespace gangtests
