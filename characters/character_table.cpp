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
    // faction, home stage, home fixed, wide start, camera build, victory look, cpu scaling,
    //   Hard factor, Hard rival, rival factor;
    //   head bars, end poses, unlock flag, secret, fails as arena, ladder failure, side two failure
    {FACTION_HEROES,  STAGE_ATHENS,    0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_MOVES, 0.0f,            CHARACTER_NONE,     0.0f,  // Jason
     0, 1, nullptr,           0, 1, nullptr,               nullptr},
    {FACTION_HEROES,  STAGE_TROY,      0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_NONE,  0.0f,            CHARACTER_NONE,     0.0f,  // Odysseus
     0, 1, nullptr,           0, 0, nullptr,               nullptr},
    {FACTION_HEROES,  STAGE_ARCADIA,   0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Atalanta
     0, 1, nullptr,           0, 0, nullptr,               nullptr},
    {FACTION_HEROES,  STAGE_ATHENS2,   0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL,   0.0f,            CHARACTER_ATALANTA, CPU_HARD_PERSEUS_VS_ATALANTA,  // Perseus
     0, 1, nullptr,           0, 0, nullptr,               nullptr},
    {FACTION_ARES,    STAGE_THEATRE,   0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Hippolyte
     0, 1, nullptr,           0, 0, "hipo failed!\n",      nullptr},
    {FACTION_HEROES,  STAGE_CRETE,     0, 0, CAMERA_BUILD_GIANT,   VICTORY_LOOK_GIANT,   CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Polyphemus
     0, 1, nullptr,           0, 0, nullptr,               nullptr},
    {FACTION_ARES,    STAGE_LABYRINTH, 0, 0, CAMERA_BUILD_LARGE,   VICTORY_LOOK_LARGE,   CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Minotaur
     0, 1, nullptr,           0, 0, "minotauro failed!\n", "2minotauro failed!\n"},
    {FACTION_ARES,    STAGE_ATHENS2,   0, 0, CAMERA_BUILD_LARGE,   VICTORY_LOOK_LARGE,   CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Medusa
     0, 1, &unlocked_medusa,  0, 0, nullptr,               nullptr},
    {FACTION_ARES,    STAGE_THEBES,    0, 0, CAMERA_BUILD_LARGE,   VICTORY_LOOK_LARGE,   CPU_SCALE_ALL,   CPU_HARD_SPHINX, CHARACTER_NONE,     0.0f,  // Sphinx
     0, 1, &unlocked_sphinx,  0, 0, nullptr,               nullptr},
    {FACTION_ARES,    STAGE_HADES,     1, 1, CAMERA_BUILD_HYDRA,   VICTORY_LOOK_REGULAR, CPU_SCALE_NONE,  0.0f,            CHARACTER_NONE,     0.0f,  // Hydra
     1, 0, &unlocked_hydra,   0, 0, nullptr,               nullptr},
    {FACTION_LEADERS, STAGE_TEMPLE,    0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Ares
     0, 1, &unlocked_ares,    1, 0, nullptr,               nullptr},
    {FACTION_LEADERS, STAGE_HADES,     0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL,   0.0f,            CHARACTER_NONE,     0.0f,  // Atropos
     0, 1, &unlocked_atropos, 1, 0, nullptr,               nullptr},
};
static_assert(std::size(character_rules) == CHARACTER_COUNT, "one rules row per character");

// An unknown id: a hero with nothing special about it.
static const CharacterRules common_rules = {
    FACTION_HEROES, STAGE_ATHENS, 0, 0, CAMERA_BUILD_REGULAR, VICTORY_LOOK_REGULAR, CPU_SCALE_ALL, 0.0f,
    CHARACTER_NONE, 0.0f, 0, 1, nullptr, 0, 0, nullptr, nullptr};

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
