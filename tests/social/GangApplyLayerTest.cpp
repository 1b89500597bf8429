// The guild's applications page (left tab 49): the list of (120, 46) with its placeholder, the
// buttons of a post with and without the right to handle applications, and the answers with
// their tips and the reload.

#include "social/GangApplyLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "tests/social/GuildFixture.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"

#include "object.pb.h"

#include <string>
#include <vector>

namespace {

// Feeds applicant lists to the guild's applications page as server answers and checks what the
// page shows and sends back. Each test connects first, opens the tab, then delivers a list with
// applicants(), since the rows exist only once a list has come. Row buttons are found by tag
// inside a cell and pressed, and the requests recorded for the connection tell which applicant was
// named. The viewer's post is set before the page opens wherever a test depends on it.
class GangApplyLayerTest : public guildtest::GuildMemberPagesTest {
protected:
    GangApplyLayer* show() { return openTab<GangApplyLayer>(); }
    static game::MRoleObj applicant(std::int64_t rid, const std::string& name) {
        game::MRoleObj role;
        role.set_id(rid);
        role.set_name(name);
        role.set_job(2);
        role.set_level(45);
        role.set_strength(12345);
        return role;
    }
    // An empty vector still makes a well-formed message, one without entries, which is how the
    // tests reach the placeholder.
    void applicants(const std::vector<game::MRoleObj>& roles) {
        game::GFamily::Msg_120_46_ message;
        for (const auto& role : roles)
            *message.add_rolelist() = role;
        reply(120, 46, message);
    }
    // The search stays inside one row's cell because the same two tags recur in each row; a search
    // over the whole page could return another row's button.
    static engine::MenuItem* rowButton(GangApplyLayer* page, unsigned row, int tag) {
        engine::TableCell* cell = page->table()->getTableView()->cellAtIndex(row);
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(cell))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    // A body that does not parse marks the test failed but does not stop it; the id returned is
    // then not to be relied on.
    static std::int64_t ridOf(const testserver::Request& request) {
        game::GFamily::Msg_120_42 body; // (120, 48) carries the same field
        EXPECT_TRUE(body.ParseFromString(request.body));
        return body.rid();
    }
};

TEST_F(GangApplyLayerTest, AnEmptyListShowsThePlaceholderAndTakesNoTouches) {
    connect();
    GangApplyLayer* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1u, sent(120, 46).size());
    applicants({});
    engine::Node* placeholder = byTag(GangApplyLayer::kEmptyTag, page);
    ASSERT_NE(nullptr, placeholder);
    EXPECT_NE(nullptr, byText("暂无申请", placeholder));
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());

    // The same page takes a second list, so the placeholder must go and the table must accept
    // touches again.
    applicants({applicant(7, "甲"), applicant(8, "乙")});
    EXPECT_EQ(nullptr, byTag(GangApplyLayer::kEmptyTag, page));
    EXPECT_TRUE(page->table()->getTableView()->receivesTouches());
    ASSERT_EQ(2, page->applicantCount());
    engine::TableCell* first = page->table()->getTableView()->cellAtIndex(0);
    for (const char* text : {"甲", "45", "12345"})
        EXPECT_NE(nullptr, byText(text, first)) << text;
    EXPECT_NE(nullptr, buttonWithText("拒绝", first));
    EXPECT_NE(nullptr, buttonWithText("同意", first));

    // Both bytes have the continuation bit set, so the first protobuf tag does not end and parsing
    // fails. The two rows already shown must survive that.
    replyBytes(120, 46, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_46_ error"));
    EXPECT_EQ(2, page->applicantCount());
    // The children are counted because a lookup by tag would not notice a second placeholder.
    applicants({});
    EXPECT_EQ(1u, testsupport::childrenWithTag(page, GangApplyLayer::kEmptyTag).size());
}

TEST_F(GangApplyLayerTest, OnlyAPostAllowedToHandleApplicationsMayAnswer) {
    connect();
    const struct {
        int post;
        bool allowed;
    } cases[] = {{1, true}, {2, true}, {4, false}, {3, false}};
    for (const auto& c : cases) {
        viewerPost(c.post);
        GangApplyLayer* page = show();
        ASSERT_NE(page, nullptr);
        applicants({applicant(7, "甲")});
        // Both buttons exist for each post; the right to answer changes only whether they are
        // enabled.
        for (int tag : {GangApplyLayer::kRejectTag, GangApplyLayer::kApproveTag}) {
            engine::MenuItem* button = rowButton(page, 0, tag);
            ASSERT_NE(nullptr, button);
            EXPECT_EQ(c.allowed, button->isEnabled()) << "post " << c.post << ", button " << tag;
        }
        page->removeFromParent(true);
    }
    // A disabled button sends nothing.
    viewerPost(4);
    GangApplyLayer* page = show();
    applicants({applicant(7, "甲")});
    tap(rowButton(page, 0, GangApplyLayer::kRejectTag));
    EXPECT_TRUE(sent(120, 48).empty());
}

TEST_F(GangApplyLayerTest, AnswersNameTheRowsApplicantAndReloadTheList) {
    connect();
    viewerPost(1);
    GangApplyLayer* page = show();
    ASSERT_NE(page, nullptr);
    // The second name carries colour markup, which the expected tip repeats unchanged.
    applicants({applicant(7, "甲"), applicant(8, "<c=ff0000>乙</c>"), applicant(9, "丙")});

    tap(rowButton(page, 1, GangApplyLayer::kRejectTag));
    ASSERT_EQ(1u, sent(120, 48).size());
    // Row 1 must send its applicant's id, 8, and not the row number.
    EXPECT_EQ(8, ridOf(sent(120, 48).front()));
    EXPECT_EQ(1, page->lastRow());
    // The list changes before the answer comes: the tip still names the one rejected.
    applicants({applicant(9, "丙")});
    replyBytes(120, 48, "");
    EXPECT_TRUE(tipShown("已拒绝<c=ff0000>乙</c>的申请")) << (tips().empty() ? "" : tips().back());
    // One request came from opening the page, the second from the answered rejection.
    EXPECT_EQ(2u, sent(120, 46).size());

    press(rowButton(page, 0, GangApplyLayer::kApproveTag));
    ASSERT_EQ(1u, sent(120, 42).size());
    // Row 0 now holds applicant 9 of the replaced list, so the id must come from the current rows.
    EXPECT_EQ(9, ridOf(sent(120, 42).front()));
    replyBytes(120, 42, "");
    EXPECT_TRUE(tipShown("已同意"));
    EXPECT_EQ(3u, sent(120, 46).size());

    // A refused approval is logged and causes no reload: the count of list requests stays at 3.
    replyBytes(120, 42, "", Replies::kRefusedState);
    EXPECT_TRUE(log.contains("GangApplyLayer: the approval was refused"));
    EXPECT_EQ(3u, sent(120, 46).size());
}

} // namespace
