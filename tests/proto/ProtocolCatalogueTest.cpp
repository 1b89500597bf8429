// The protocol library as a whole: every definition file of the protocol is compiled into
// it under its own name and package, and together the files declare the 811 message
// classes the client and the server exchange.
#include "ResourcesUpdate.pb.h"
#include "account.pb.h"
#include "activity.pb.h"
#include "apple.pb.h"
#include "award.pb.h"
#include "bag.pb.h"
#include "bfDelivery.pb.h"
#include "boss.pb.h"
#include "bug.pb.h"
#include "cangjingge.pb.h"
#include "card.pb.h"
#include "chargelottery.pb.h"
#include "chat.pb.h"
#include "command.pb.h"
#include "compete.pb.h"
#include "delivery.pb.h"
#include "equip.pb.h"
#include "family.pb.h"
#include "familytask.pb.h"
#include "findExp.pb.h"
#include "fishing.pb.h"
#include "flower.pb.h"
#include "forge.pb.h"
#include "friend.pb.h"
#include "groupbuy.pb.h"
#include "hang.pb.h"
#include "head.pb.h"
#include "horse.pb.h"
#include "hsmedia.pb.h"
#include "jijin.pb.h"
#include "kfAccount.pb.h"
#include "kfCompete.pb.h"
#include "kfDelivery.pb.h"
#include "kfHsMedia.pb.h"
#include "kfMutilCompete.pb.h"
#include "kfObject.pb.h"
#include "lianyun.pb.h"
#include "magic.pb.h"
#include "main.pb.h"
#include "market.pb.h"
#include "marry.pb.h"
#include "mutilCompete.pb.h"
#include "mystery.pb.h"
#include "object.pb.h"
#include "personCompete.pb.h"
#include "pet.pb.h"
#include "qifu.pb.h"
#include "rank.pb.h"
#include "recharge.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "share.pb.h"
#include "skill.pb.h"
#include "store.pb.h"
#include "task.pb.h"
#include "team.pb.h"
#include "through.pb.h"
#include "tianming.pb.h"
#include "tower.pb.h"
#include "vip.pb.h"
#include "wulin.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// One row per definition file. All three tests read these rows: the first compares the two type
// names, the other two use the file name to find the sources on disk, so a new definition file
// needs a row here before the catalogue agrees with the folder again.
struct DefinitionFile {
    // File name without folder or extension. It is compared with the stem of the files on disk and
    // gets ".proto" appended when the source is opened, so spelling and case must match, as in
    // "ResourcesUpdate".
    const char* file;
    // The type name of one class of the file, read from its shared default instance:
    // it links the file's generated code and shows its package.
    std::string typeName;
    // Full type name written out by hand. The other side of the comparison is a std::string, so
    // the characters are compared and not the pointers.
    const char* expected;
};

// The table is a function-local static: it is built on the first call, when the default instances
// are asked for their names, and every later call returns the same rows.
const std::vector<DefinitionFile>& definitionFiles() {
    using namespace game;
    // The using directive above lets rows drop the "game::" prefix. The jijin row is the
    // exception: its class lives in the global namespace, hence the leading "::" and an expected
    // name with no package at all.
    static const std::vector<DefinitionFile> files = {
        {"account", GAccount::MLoginData::default_instance().GetTypeName(), "game.GAccount.MLoginData"},
        {"activity", GActivity::Msg_370_2::default_instance().GetTypeName(), "game.GActivity.Msg_370_2"},
        {"apple", GApple::Msg_660_1::default_instance().GetTypeName(), "game.GApple.Msg_660_1"},
        {"award", GAward::Msg_250_3_::default_instance().GetTypeName(), "game.GAward.Msg_250_3_"},
        {"bag", GBag::Msg_80_1_::default_instance().GetTypeName(), "game.GBag.Msg_80_1_"},
        {"bfDelivery", GBFDelivery::Msg_720_6_::default_instance().GetTypeName(), "game.GBFDelivery.Msg_720_6_"},
        {"boss", MBoss::Msg_290_0_::default_instance().GetTypeName(), "game.MBoss.Msg_290_0_"},
        {"bug", GBug::Msg_420_1::default_instance().GetTypeName(), "game.GBug.Msg_420_1"},
        {"cangjingge", GCangJingGe::Msg_280_1::default_instance().GetTypeName(), "game.GCangJingGe.Msg_280_1"},
        {"card", GCard::MCardReward::default_instance().GetTypeName(), "game.GCard.MCardReward"},
        {"chargelottery", GChargeLottery::Msg_390_1::default_instance().GetTypeName(), "game.GChargeLottery.Msg_390_1"},
        {"chat", GChat::Msg_60_2_::default_instance().GetTypeName(), "game.GChat.Msg_60_2_"},
        {"command", GCommand::Msg_3_1::default_instance().GetTypeName(), "game.GCommand.Msg_3_1"},
        {"compete", GCompete::Msg_190_0_::default_instance().GetTypeName(), "game.GCompete.Msg_190_0_"},
        {"delivery", GDelivery::Msg_260_7_::default_instance().GetTypeName(), "game.GDelivery.Msg_260_7_"},
        {"equip", GEquip::Msg_40_1_::default_instance().GetTypeName(), "game.GEquip.Msg_40_1_"},
        {"family", GFamily::MFamilyMember::default_instance().GetTypeName(), "game.GFamily.MFamilyMember"},
        {"familytask", GFamilyTask::Msg_460_1::default_instance().GetTypeName(), "game.GFamilyTask.Msg_460_1"},
        {"findExp", GFindExp::Msg_300_1_::default_instance().GetTypeName(), "game.GFindExp.Msg_300_1_"},
        {"fishing", GFishing::Msg_330_7_::default_instance().GetTypeName(), "game.GFishing.Msg_330_7_"},
        {"flower", GFlower::Msg_230_1::default_instance().GetTypeName(), "game.GFlower.Msg_230_1"},
        {"forge", GForge::Msg_90_1::default_instance().GetTypeName(), "game.GForge.Msg_90_1"},
        {"friend", GFriend::MFriendMemo::default_instance().GetTypeName(), "game.GFriend.MFriendMemo"},
        {"groupbuy", GGroupBuy::Msg_380_1_::default_instance().GetTypeName(), "game.GGroupBuy.Msg_380_1_"},
        {"hang", GHang::Msg_220_8_::default_instance().GetTypeName(), "game.GHang.Msg_220_8_"},
        {"head", MHead::Msg_210_1::default_instance().GetTypeName(), "game.MHead.Msg_210_1"},
        {"horse", GHorse::Msg_150_1::default_instance().GetTypeName(), "game.GHorse.Msg_150_1"},
        {"hsmedia", GHsMedia::MHsCombatData::default_instance().GetTypeName(), "game.GHsMedia.MHsCombatData"},
        {"jijin", ::Msg_400_1_::default_instance().GetTypeName(), "Msg_400_1_"},
        {"kfAccount", GKFAccount::Msg_10000_1::default_instance().GetTypeName(), "game.GKFAccount.Msg_10000_1"},
        {"kfCompete", GKFCompete::MKFCompeteRole::default_instance().GetTypeName(), "game.GKFCompete.MKFCompeteRole"},
        {"kfDelivery", GKFDelivery::Msg_10030_0::default_instance().GetTypeName(), "game.GKFDelivery.Msg_10030_0"},
        {"kfHsMedia", GKFHsMedia::MKFHsMedia::default_instance().GetTypeName(), "game.GKFHsMedia.MKFHsMedia"},
        {"kfMutilCompete", GKFMutilCompete::Msg_10001_1::default_instance().GetTypeName(),
         "game.GKFMutilCompete.Msg_10001_1"},
        {"kfObject", KFRole::default_instance().GetTypeName(), "game.KFRole"},
        {"lianyun", GLianYun::Msg_670_1::default_instance().GetTypeName(), "game.GLianYun.Msg_670_1"},
        {"magic", GMagic::MMagicGift::default_instance().GetTypeName(), "game.GMagic.MMagicGift"},
        {"main", GMsg::CMsg::default_instance().GetTypeName(), "game.GMsg.CMsg"},
        {"market", GMarket::Msg_170_1::default_instance().GetTypeName(), "game.GMarket.Msg_170_1"},
        {"marry", GMarry::Msg_270_1::default_instance().GetTypeName(), "game.GMarry.Msg_270_1"},
        {"mutilCompete", GMutilCompete::Msg_340_1::default_instance().GetTypeName(), "game.GMutilCompete.Msg_340_1"},
        {"mystery", GMystery::Msg_140_1_::default_instance().GetTypeName(), "game.GMystery.Msg_140_1_"},
        {"object", MFriendData::default_instance().GetTypeName(), "game.MFriendData"},
        {"personCompete", GPerosnCompete::Msg_710_0_::default_instance().GetTypeName(),
         "game.GPerosnCompete.Msg_710_0_"},
        {"pet", GPet::Msg_110_1::default_instance().GetTypeName(), "game.GPet.Msg_110_1"},
        {"qifu", GQiFu::Msg_410_1::default_instance().GetTypeName(), "game.GQiFu.Msg_410_1"},
        {"rank", GRank::Msg_180_1::default_instance().GetTypeName(), "game.GRank.Msg_180_1"},
        {"recharge", GRecharge::Msg_440_1::default_instance().GetTypeName(), "game.GRecharge.Msg_440_1"},
        {"ResourcesUpdate", GResources::Msg_590_1::default_instance().GetTypeName(), "game.GResources.Msg_590_1"},
        {"role", GRole::Msg_20_1_::default_instance().GetTypeName(), "game.GRole.Msg_20_1_"},
        {"scene", GScene::Msg_70_8_::default_instance().GetTypeName(), "game.GScene.Msg_70_8_"},
        {"share", GShare::Msg_450_1::default_instance().GetTypeName(), "game.GShare.Msg_450_1"},
        {"skill", GSkill::Msg_30_2_::default_instance().GetTypeName(), "game.GSkill.Msg_30_2_"},
        {"store", GStore::Msg_130_1::default_instance().GetTypeName(), "game.GStore.Msg_130_1"},
        {"task", GTask::Msg_160_0_::default_instance().GetTypeName(), "game.GTask.Msg_160_0_"},
        {"team", GTeam::Msg_100_0::default_instance().GetTypeName(), "game.GTeam.Msg_100_0"},
        {"through", GThrough::Msg_310_5::default_instance().GetTypeName(), "game.GThrough.Msg_310_5"},
        {"tianming", GTianMing::MTianMingIcon::default_instance().GetTypeName(), "game.GTianMing.MTianMingIcon"},
        {"tower", MTower::Msg_240_4_::default_instance().GetTypeName(), "game.MTower.Msg_240_4_"},
        {"vip", GVIP::Msg_320_1::default_instance().GetTypeName(), "game.GVIP.Msg_320_1"},
        {"wulin", GWuLin::Msg_430_3_::default_instance().GetTypeName(), "game.GWuLin.Msg_430_3_"},
    };
    return files;
}

// The source folder of the definition files, beside the test fixtures (or, run by hand
// without the test environment, beside this source file).
std::filesystem::path definitionFolder() {
    // getenv returns null when the variable is not set, and a path must not be built from null, so
    // the pointer is tested before use.
    const char* fixtures = std::getenv("GAME_FIXTURES");
    // Both branches climb two levels. With GAME_FIXTURES=/w/tests/fixtures the root is
    // /w/tests/fixtures/../.., that is /w; from this source file, the parent folder tests/proto
    // leads two levels up to the same place. A relative __FILE__ is resolved against the working
    // directory.
    const std::filesystem::path root = fixtures ? std::filesystem::path(fixtures) / ".." / ".."
                                                : std::filesystem::path(__FILE__).parent_path() / ".." / "..";
    // The ".." parts are folded as text, without touching the disk, so a folder that does not
    // exist raises no error here. The tests check for it themselves.
    return (root / "Classes" / "proto").lexically_normal();
}

// Message declarations of a definition file ("message Name {"), outside comments and
// string literals.
int countMessages(const std::filesystem::path& file) {
    // A file that cannot be opened yields an empty text and so a count of 0, not an error. In the
    // total it then shows up as a shortfall, with "=0" beside the file's name.
    std::ifstream in(file);
    // Reads the whole file, white space included. The extra parentheses around the first argument
    // keep the compiler from taking the line for a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Receives words, single punctuation characters, and one placeholder for each string literal.
    // No token is empty, so looking at its first character later is valid.
    std::vector<std::string> tokens;
    // The loop header does not advance; each branch must move i forward itself or the loop would
    // not end.
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            // Stops on the line break, which the last branch then skips. On a last line without
            // one, find returns npos and min turns that into the end of the text.
            i = std::min(text.find('\n', i), text.size());
        } else if (text.compare(i, 2, "/*") == 0) {
            i = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
        } else if (text[i] == '"') {
            // Same pattern with a one-character delimiter: an unclosed literal ends at size - 1 +
            // 1.
            i = std::min(text.find('"', i + 1), text.size() - 1) + 1;
            // The placeholder keeps the literal's position, so the words on its two sides do not
            // become neighbours. It begins with a quote and therefore cannot pass as a message
            // name.
            tokens.emplace_back("\"\"");
        } else if (isWord(text[i])) {
            // Takes the longest run of word characters, so a name such as "messageType" stays one
            // token and does not equal "message".
            std::size_t end = i;
            while (end < text.size() && isWord(text[end]))
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        } else {
            // Punctuation is split character by character, so "message A{" and "message A {" give
            // the same three tokens.
            if (!std::isspace(static_cast<unsigned char>(text[i])))
                tokens.emplace_back(1, text[i]);
            ++i;
        }
    }
    int count = 0;
    // Adding 2 to k, and not subtracting it from the unsigned size, keeps the test right for fewer
    // than three tokens. In "message A { message B { } optional int32 message = 1; }" the count is
    // 2: the nested declaration counts, the field called message does not, as "=" follows it.
    for (std::size_t k = 0; k + 2 < tokens.size(); ++k)
        if (tokens[k] == "message" && isWord(tokens[k + 1][0]) && tokens[k + 2] == "{")
            ++count;
    return count;
}

TEST(ProtocolCatalogue, EveryDefinitionFileIsBuiltUnderItsPackage) {
    // Fixes the number of rows, so a row dropped together with its file, or one added, stops the
    // test until this figure is changed too.
    ASSERT_EQ(definitionFiles().size(), 61u);
    // EXPECT lets the loop go on after a mismatch, so one run reports every file whose package or
    // class name differs.
    for (const auto& f : definitionFiles())
        EXPECT_EQ(f.typeName, f.expected) << f.file;
}

// Compares the table with the folder in both directions.
TEST(ProtocolCatalogue, TheDefinitionFolderHoldsExactlyTheProtocolFiles) {
    const std::filesystem::path folder = definitionFolder();
    // Must come before the iteration: directory_iterator throws when the folder cannot be opened,
    // while this failure prints the path that was tried.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no definition folder at " << folder;
    std::set<std::string> present;
    // Looks at the folder itself and not into subfolders; entries with another extension are
    // ignored.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".proto")
            present.insert(entry.path().stem().string());
    // A set drops repeated names. A row entered twice in place of another still shows, because the
    // replaced file turns up as unexpected.
    std::set<std::string> expected;
    for (const auto& f : definitionFiles())
        expected.insert(f.file);
    // Two passes name the culprit on either side: renaming flower.proto to blossom.proto reports
    // flower as missing and blossom as unexpected.
    for (const auto& name : expected)
        EXPECT_TRUE(present.count(name)) << "missing " << name << ".proto";
    for (const auto& name : present)
        EXPECT_TRUE(expected.count(name)) << "unexpected " << name << ".proto";
}

// Counts declarations in the source text, nested ones included, and does not ask the generated
// code.
TEST(ProtocolCatalogue, TheFilesDeclareAllMessageClasses) {
    const std::filesystem::path folder = definitionFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no definition folder at " << folder;
    int total = 0;
    std::string perFile;
    // Walks the table and not the folder, so a file without a row adds nothing to the total.
    for (const auto& f : definitionFiles()) {
        const int count = countMessages(folder / (std::string(f.file) + ".proto"));
        total += count;
        // Collects a " name=count" entry per file, which is printed only when the total is wrong.
        perFile += std::string(" ") + f.file + "=" + std::to_string(count);
    }
    // Only the sum is checked: moving a message from one file to another leaves it at 811, while
    // adding or removing one means changing this number.
    EXPECT_EQ(total, 811) << "per file:" << perFile;
}

} // namespace
