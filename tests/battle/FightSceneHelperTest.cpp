/*
 * Checks how skill ids turn into names, effects, sounds and step lengths, and which defaults apply
 * when the table has no answer. One path encodes rows into a binary config file, loads it through
 * ConfigDataHelper and queries FightSceneHelper; the other parses a CSV file straight into
 * SkillData. The config helper is shared, so it is reset on both sides of a test, and a table must
 * be loaded before the FightSceneHelper that reads it is created.
 */
#include "battle/FightSceneHelper.h"

#include "data/CSVParse.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "tests/support/TempFolder.h"

#include "configwriter/ConfigWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using configwriter::Cell;

// Columns "a" to "m"; "c" is the name.
std::vector<Cell> skillRow(int id, int kind, const char* name, int choreography, int release, int hit, int action,
                           int tenths, int sound) {
    // The fixed 7, 8, 9 and 10 fill columns that no expectation uses. Being non-zero, they make a
    // lookup that is off by one column show up: action 2 would read as 7 or 8.
    return {id, kind, name, choreography, release, hit, 7, action, 8, tenths, 9, sound, 10};
}

class FightSceneHelperTest : public ::testing::Test {
protected:
    // Files written below package/ are found by their bare names through the search path. The
    // reset keeps a table from an earlier test out of this one.
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    }
    void TearDown() override {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // A failed ASSERT here leaves only this function, so the calling test would go on without a
    // table.
    void loadSkillTable(const std::vector<std::vector<Cell>>& rows) {
        std::vector<signed char> types(13, configwriter::kIntegerColumn);
        types[2] = configwriter::kTextColumn;
        configwriter::Table table{"FightSkill", types, rows};
        std::string bytes, error;
        ASSERT_TRUE(configwriter::encode({table}, bytes, &error)) << error;
        folder.write("package/config", bytes);
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        // The start call returns how many files are to be read; each gets one readNextFile before
        // the loading is closed.
        for (int i = config->startOpenConfigFile(); i > 0; --i)
            config->readNextFile();
        config->endOpenConfigFile();
    }

    testsupport::TempFolder folder;
};

TEST_F(FightSceneHelperTest, LooksUpTheTableWithDefaultsForTheNormalAttackAndMissingSkills) {
    loadSkillTable({
        skillRow(31801, 2, "横扫千军", 3, 31811, 31812, 2, 25, 501), skillRow(40001, 6, "旧名", 1, 0, 0, 0, 10, 0),
        skillRow(40001, 6, "灵兽扑击", 2, 0, 32001, 1, 15, 502), // a later row replaces the earlier
        skillRow(0, 9, "普攻行", 4, 99, 99, 3, 50, 99),          // the normal attack keeps its defaults
    });
    FightSceneHelper helper;
    // Four rows make three skills, because the second 40001 row takes the place of the first.
    EXPECT_EQ(helper.skills().count(), 3);

    struct Case {
        int skill;
        std::string name;
        int job, rang, release, effect, action, music;
        float seconds;
    };
    // Step lengths are stored in tenths, so 25 becomes 2.5 s. Id 0 takes only its choreography, 4,
    // from its row: the row's 50 tenths are ignored for the fixed 2.0 s.
    const Case cases[] = {
        {31801, "横扫千军", 2, 3, 31811, 31812, 2, 501, 2.5f},
        {40001, "灵兽扑击", 6, 2, 0, 32001, 1, 502, 1.5f},
        {0, "", 0, 4, 0, 30001, 0, 0, 2.0f},     // choreography is looked up like any id
        {12345, "", 0, 1, 0, 30001, 0, 0, 3.0f}, // not in the table: melee, 3 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(helper.skillID_to_name(c.skill), c.name);
        EXPECT_EQ(helper.skillID_to_job(c.skill), c.job);
        EXPECT_EQ(helper.skillID_to_Rang(c.skill), c.rang);
        EXPECT_EQ(helper.skillID_to_releaseSWF(c.skill), c.release);
        EXPECT_EQ(helper.skillID_to_effectSWF(c.skill), c.effect);
        EXPECT_EQ(helper.skillID_to_action(c.skill), c.action);
        EXPECT_EQ(helper.skillID_to_music(c.skill), c.music);
        EXPECT_FLOAT_EQ(helper.mainStepDelayTime(c.skill), c.seconds);
    }
}

TEST_F(FightSceneHelperTest, WithoutATableEverySkillTakesTheDefaults) {
    FightSceneHelper helper;
    EXPECT_EQ(helper.skills().count(), 0);
    // With no row for id 0, even the choreography falls back to 1, where the loaded table above
    // gave 4.
    EXPECT_EQ(helper.skillID_to_Rang(0), 1);
    EXPECT_EQ(helper.skillID_to_effectSWF(31801), 30001);
    EXPECT_FLOAT_EQ(helper.mainStepDelayTime(0), 2.0f);
    EXPECT_FLOAT_EQ(helper.mainStepDelayTime(31801), 3.0f);
}

TEST_F(FightSceneHelperTest, CsvTableRowsFromTheThirdLine) {
    folder.write("package/skill.csv", "id,kind,name,d,e,f,g,h,i,j,k,l,m\n"
                                      "1,2,title,3,4,5,6,7,8,9,10,11,12\n"
                                      "31801,2,横扫千军,3,31811,31812,0,2,0,25,0,501,0\n"
                                      "31802,4,\"破, 军\",1,0,30002,0,1,0,12,0,0,0\n");
    CSVParse csv;
    ASSERT_EQ(csv.openFile("skill.csv"), 1);
    SkillData data;
    data.initDictionary(csv);
    EXPECT_EQ(data.count(), 2);
    // The second line has id 1 and would parse as a row; its absence shows that the two heading
    // lines are skipped.
    EXPECT_EQ(data.find(1), nullptr);
    const SkillUnitData* first = data.find(31801);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "横扫千军");
    EXPECT_EQ(first->stepTenths, 25);
    EXPECT_EQ(first->soundId, 501);
    const SkillUnitData* second = data.find(31802);
    ASSERT_NE(second, nullptr);
    // The quoted comma stays inside the name. Were it taken as a separator, the later columns
    // would shift and the hit effect would no longer be 30002.
    EXPECT_EQ(second->name, "破, 军");
    EXPECT_EQ(second->hitEffect, 30002);
}

} // namespace
