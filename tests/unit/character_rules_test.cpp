// The fighters' rules rows: every column in its range, and the "either fighter" query that
// the fight load, the round reset, the summon camera and the select screens share.
#include "characters/characters.h"

#include <gtest/gtest.h>

#include <string>

TEST(CharacterRules, EveryRowIsInRange)
{
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        SCOPED_TRACE("character " + std::to_string(id));
        const CharacterRules &r = character_rules[id];
        EXPECT_LE(r.faction, FACTION_LEADERS);
        EXPECT_TRUE(r.home_stage >= 0 && r.home_stage < STAGE_COUNT);
        EXPECT_LE(r.camera_build, CAMERA_BUILD_HYDRA);
        EXPECT_GT(r.victory_height, 0.0f);
        EXPECT_LE(r.cpu_scaling, CPU_SCALE_NONE);
        EXPECT_TRUE(r.cpu_hard_rival == CHARACTER_NONE || (r.cpu_hard_rival >= 0 && r.cpu_hard_rival < CHARACTER_COUNT));
        EXPECT_EQ(r.cpu_hard_rival != CHARACTER_NONE, r.cpu_hard_rival_factor > 0.0f) << "a rival comes with its factor";
        if (r.secret) {
            EXPECT_NE(r.unlock_flag, nullptr) << "only a character that can be locked hides";
        }
    }
}

// Side one's row first; an unknown id has nothing special; neither side: null.
TEST(CharacterRules, EitherFighterFindsTheRowThatSetsTheFlag)
{
    const CharacterRules *hydra = &character_rules[CHARACTER_HYDRA];
    ASSERT_TRUE(hydra->home_fixed);
    EXPECT_EQ(character_either(CHARACTER_HYDRA, CHARACTER_JASON, &CharacterRules::home_fixed), hydra);
    EXPECT_EQ(character_either(CHARACTER_JASON, CHARACTER_HYDRA, &CharacterRules::home_fixed), hydra);
    EXPECT_EQ(character_either(CHARACTER_JASON, CHARACTER_ARES, &CharacterRules::home_fixed), nullptr);
    EXPECT_EQ(character_either(-1, CHARACTER_COUNT, &CharacterRules::wide_start), nullptr);
    EXPECT_EQ(character_rules_of(CHARACTER_COUNT).cpu_scaling, CPU_SCALE_ALL);
    EXPECT_TRUE(character_unlocked(CHARACTER_JASON));
    const u8 kept = unlocked_medusa;
    unlocked_medusa = 0;
    EXPECT_FALSE(character_unlocked(CHARACTER_MEDUSA));
    unlocked_medusa = 1;
    EXPECT_TRUE(character_unlocked(CHARACTER_MEDUSA));
    unlocked_medusa = kept;
}
