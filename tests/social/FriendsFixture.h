#pragma once

// Set-up of the friend screens' tests: the card fixture (windows registered as at start-up, replies
// through the dispatch tick, a recording server, script window functions that record their calls),
// the texts and frames the friend pages and the player action popup draw, and players put into the
// friend lists.

#include "data/XDataArray.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsOperateLayer.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include "friend.pb.h"
#include "object.pb.h"
#include "role.pb.h"

#include <string>
#include <vector>

namespace friendstest {

class FriendsTest : public cardtest::CardTest {
protected:
    FriendsTest() {
        texts({{"FriList_1", "还没有好友"},
               {"FriBlack_1", "黑名单为空"},
               {"GangMember_7", "在线"},
               {"FriOpt_1", "确定删除好友%s吗？"},
               {"FriOpt_2", "确定离婚吗？"},
               {"FriOpt_3", "未知"},
               {"FriOpt_4", "职业：&lt;/c%s%s&gt;"},
               {"FriOpt_5", "帮派：%s"},
               {"FriOpt_6", "无帮派"},
               {"FriOpt_7", "位置：%s"},
               {"FriOpt_8", "位置未知"},
               {"FriOpt_9", "亲密度"},
               {"FriOpt_10", "恢复好友"},
               {"FriOpt_11", "移出黑名单"},
               {"FriOpt_12", "留言"},
               {"FriOpt_13", "离婚"},
               {"FriOpt_14", "求婚"},
               {"FriOpt_15", "确定将%s拉黑吗？"},
               {"GangTip_7", "查看"},
               {"GangTip_10", "送花"},
               {"GangTip_11", "拉黑"},
               {"GangTip_12", "删除好友"},
               {"GangTip_13", "加为好友"},
               {"GangTip_14", "私聊"},
               {"1110_3", "武者"},
               {"1110_4", "剑客"},
               {"1110_5", "术士"},
               {"1110_6", "医者"},
               {"YesNoDialog_1", "确定"},
               {"YesNoDialog_2", "取消"}});
        frames({"tableview_cell_bg_n.png", "tableview_cell_bg_s.png", "com_lost.png", "com_friendsFight_n.png",
                "com_friendsFight_s.png"});
    }

    static game::MFriendData player(std::int64_t rid, const std::string& name, int online, int level = 30,
                                    int sex = 1) {
        game::MFriendData data;
        data.set_rid(rid);
        data.set_name(name);
        data.set_job(1);
        data.set_sex(sex);
        data.set_online(online);
        data.set_level(level);
        return data;
    }
    static FriendObject* add(XDataArray* list, const game::MFriendData& data) {
        auto* entry = new FriendObject(data);
        list->addObject(entry);
        return entry;
    }
    static FriendObject* befriend(const game::MFriendData& data) { return add(screenkit::store()->friendsList, data); }
    static FriendObject* block(const game::MFriendData& data) { return add(screenkit::store()->friendBlackList, data); }

    // A page inside the function layer, as the friends window holds its pages.
    engine::Node* page() {
        if (!page_) {
            engine::Node* functionLayer = engine::Layer::create();
            scene()->addChild(functionLayer, 10, SceneManager::kFuncLayerTag);
            engine::Node* holder = engine::Layer::create();
            holder->setPosition(screenkit::visibleCentre());
            functionLayer->addChild(holder);
            page_.reset(holder);
        }
        return page_.get();
    }
    // The action popup of the player in its side frame on the page, as a list page opens it.
    FriendsOperateLayer* openCard(const game::MFriendData& data, int side = 2) {
        FriendObject record(data);
        BaseTipLayer* frame = BaseTipLayer::create(16, tBaseTipPosition(side), true);
        FriendsOperateLayer* card = FriendsOperateLayer::create(&record, side);
        if (!frame || !card)
            return nullptr;
        frame->addSubLayer(card);
        page()->addChild(frame);
        driver.step();
        // The reply to what the card asks for on enter would take the loading box away.
        SceneManager::sharedSceneManager()->hideQuickLoading();
        return card;
    }
    // Draws a blacklisted player's card from its role look-up.
    void answerRole(std::int64_t rid, const std::string& name, int level = 30) {
        game::GRole::Msg_20_6_ answer;
        *answer.mutable_target() = role(rid, name);
        answer.mutable_target()->set_level(level);
        reply(20, 6, answer);
    }
    static engine::Node* content(FriendsOperateLayer* card) {
        return card ? card->childByTag(FriendsOperateLayer::kContentTag) : nullptr;
    }
    // The card's buttons by slot: the tags in slot order (every slot taken in turn).
    static std::vector<int> buttonTags(FriendsOperateLayer* card) {
        std::vector<engine::MenuItem*> items = testsupport::nodesOfType<engine::MenuItem>(content(card));
        std::vector<int> bySlot(items.size(), 0);
        for (engine::MenuItem* item : items)
            for (std::size_t slot = 0; slot < items.size(); ++slot)
                if (item->position() ==
                    engine::Point(FriendsOperateLayer::slotX(int(slot)), FriendsOperateLayer::slotY(int(slot))))
                    bySlot[slot] = item->tag();
        return bySlot;
    }
    static engine::MenuItem* button(FriendsOperateLayer* card, int tag) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(content(card)))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    // Whether a side frame holding that popup is on the page.
    template <class Popup> Popup* framed() {
        for (BaseTipLayer* frame : testsupport::nodesOfType<BaseTipLayer>(page()))
            if (auto* popup = testsupport::firstNodeOfType<Popup>(frame))
                return popup;
        return nullptr;
    }

private:
    // Gone with the function layer.
    engine::WeakNodeRef page_;
};

} // namespace friendstest
