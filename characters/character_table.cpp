// The cast by character id: every per-character table of loading and animation hangs off
// one module row, defined beside that character's tables; and the fighters' rules, one row
// each, for the shared code that must know what sets a fighter apart.
#include "characters/characters.h"

#include <iterator>

const CharacterModule *const character_modules[] = {
    &jason_module,      &odysseus_module, &atalanta_module, &perseus_module,
    &hippolyte_module,  &polyphemus_module, &minotaur_module, &medusa_module,
    &sphinx_module,     &hydra_module,    &ares_module,     &atropos_module,
};
static_assert(std::size(character_modules) == CHARACTER_COUNT, "one module per character");

void character_animate(Fighter *fighter, Skeleton *skeleton, Skeleton *blur)
{
    if (fighter->character >= CHARACTER_COUNT)
        return;
    sequencer_step(&character_modules[fighter->character]->sequence, fighter, skeleton, blur);
}

// The computer's own damage factors on Hard, in its row.
constexpr f32 CPU_HARD_PERSEUS_VS_ATALANTA = 1.28f;
constexpr f32 CPU_HARD_SPHINX = 1.25f;

// Victory spiral heights: the spiral looks at a bigger body's chest.
constexpr f32 VICTORY_LOOK_REGULAR = 10.0f;
constexpr f32 VICTORY_LOOK_LARGE = 15.0f;
constexpr f32 VICTORY_LOOK_GIANT = 20.0f;

const CharacterRules character_rules[] = {
    {   // Jason
        FACTION_HEROES,                // faction
        STAGE_ATHENS,                  // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_MOVES,               // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        1,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Odysseus
        FACTION_HEROES,                // faction
        STAGE_TROY,                    // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_NONE,                // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Atalanta
        FACTION_HEROES,                // faction
        STAGE_ARCADIA,                 // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Perseus
        FACTION_HEROES,                // faction
        STAGE_ATHENS2,                 // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_ATALANTA,            // cpu_hard_rival
        CPU_HARD_PERSEUS_VS_ATALANTA,  // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Hippolyte
        FACTION_ARES,                  // faction
        STAGE_THEATRE,                 // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        "hipo failed!\n",              // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Polyphemus
        FACTION_HEROES,                // faction
        STAGE_CRETE,                   // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_GIANT,            // camera_build
        VICTORY_LOOK_GIANT,            // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Minotaur
        FACTION_ARES,                  // faction
        STAGE_LABYRINTH,               // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_LARGE,            // camera_build
        VICTORY_LOOK_LARGE,            // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        nullptr,                       // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        "minotauro failed!\n",         // ladder_fail_line
        "2minotauro failed!\n",        // side2_fail_line
    },
    {   // Medusa
        FACTION_ARES,                  // faction
        STAGE_ATHENS2,                 // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_LARGE,            // camera_build
        VICTORY_LOOK_LARGE,            // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        &unlocked_medusa,              // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Sphinx
        FACTION_ARES,                  // faction
        STAGE_THEBES,                  // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_LARGE,            // camera_build
        VICTORY_LOOK_LARGE,            // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        CPU_HARD_SPHINX,               // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        &unlocked_sphinx,              // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Hydra
        FACTION_ARES,                  // faction
        STAGE_HADES,                   // home_stage
        1,                             // home_fixed
        1,                             // wide_start
        CAMERA_BUILD_HYDRA,            // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_NONE,                // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        1,                             // head_bars
        0,                             // end_poses
        &unlocked_hydra,               // unlock_flag
        0,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Ares
        FACTION_LEADERS,               // faction
        STAGE_TEMPLE,                  // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        &unlocked_ares,                // unlock_flag
        1,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
    {   // Atropos
        FACTION_LEADERS,               // faction
        STAGE_HADES,                   // home_stage
        0,                             // home_fixed
        0,                             // wide_start
        CAMERA_BUILD_REGULAR,          // camera_build
        VICTORY_LOOK_REGULAR,          // victory_height
        CPU_SCALE_ALL,                 // cpu_scaling
        0.0f,                          // cpu_hard_factor
        CHARACTER_NONE,                // cpu_hard_rival
        0.0f,                          // cpu_hard_rival_factor
        0,                             // head_bars
        1,                             // end_poses
        &unlocked_atropos,             // unlock_flag
        1,                             // secret
        0,                             // load_fails_as_arena
        nullptr,                       // ladder_fail_line
        nullptr,                       // side2_fail_line
    },
};
static_assert(std::size(character_rules) == CHARACTER_COUNT, "one rules row per character");

// An unknown id: a hero with nothing special about it.
static const CharacterRules common_rules = {
    FACTION_HEROES,                  // faction
    STAGE_ATHENS,                    // home_stage
    0,                               // home_fixed
    0,                               // wide_start
    CAMERA_BUILD_REGULAR,            // camera_build
    VICTORY_LOOK_REGULAR,            // victory_height
    CPU_SCALE_ALL,                   // cpu_scaling
    0.0f,                            // cpu_hard_factor
    CHARACTER_NONE,                  // cpu_hard_rival
    0.0f,                            // cpu_hard_rival_factor
    0,                               // head_bars
    1,                               // end_poses
    nullptr,                         // unlock_flag
    0,                               // secret
    0,                               // load_fails_as_arena
    nullptr,                         // ladder_fail_line
    nullptr,                         // side2_fail_line
};

const CharacterRules &character_rules_of(int id)
{
    return id >= 0 && id < CHARACTER_COUNT ? character_rules[id] : common_rules;
}

const CharacterRules *character_either(int a, int b, u8 CharacterRules::*flag)
{
    if (character_rules_of(a).*flag)
        return &character_rules_of(a);
    if (character_rules_of(b).*flag)
        return &character_rules_of(b);
    return nullptr;
}

bool character_unlocked(int id)
{
    const u8 *flag = character_rules_of(id).unlock_flag;
    return !flag || *flag;
}
