// The quad scripts of the opening story and the faction endings run as tables: each scene's
// rows set fields of its quads, one short loop applies them, and one step moves the screen a
// tick; the game, the data builder and the tests all run the scripts through these.
#include "story/story.h"

#include "story/story_local.h"

#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/game.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Index of each faction ending's last scene; each static_assert below checks that its table has
// that many rows plus the start.
constexpr int ARES_LAST_SCENE = 7, HEROES_LAST_SCENE = 4;
// Flag sets for the quad rows: FROZEN clears both bits, so the quad keeps its alpha and place;
// FADING lets the alpha step run; DRIFTING also lets the velocity move it.
constexpr u32 FROZEN = 0, FADING = QUAD_FADE, DRIFTING = QUAD_FADE | QUAD_MOVE;
// Terminates a scene's loads list: story_scene_pictures_load and story_slots_note both stop at the
// first entry whose slot is negative or whose entry is null.
constexpr StoryPicture NO_PICTURE = {-1, 0, nullptr};
// Every story slot must be a screen texture, and must have its own bit in a scene's release mask,
// or the slot loops below would test bits that do not exist.
static_assert(STORY_SLOTS <= SCREEN_TEXTURES && STORY_SLOTS <= 8 * sizeof(StoryScene::release_mask),
              "a release mask's bit for each story slot");

// The kinds of row a quad script has, each setting only its own fields of quad `quad` when
// scene `scene` (0: the start) runs.
// A picture: slot, half width and height, place x, y, z (alpha 0), flags, alpha step per tick
// and velocity per tick.
constexpr StoryQuadEvent quad_shows(u8 scene, u8 quad, u8 slot, f32 half_w, f32 half_h, f32 x, f32 y, f32 z,
                                    u32 flags, f32 step, f32 vx, f32 vy, f32 vz)
{
    // Carries every field; story_quad_event_apply places the picture at alpha 0 and then sets its
    // flags, step and velocity from this row.
    return {scene, quad, QUAD_SETS_ALL, slot, half_w, half_h, x, y, z, flags, step, vx, vy, vz};
}
// A picture that stands unseen and still until a later scene moves it.
constexpr StoryQuadEvent quad_still(u8 scene, u8 quad, u8 slot, f32 half_w, f32 half_h, f32 x, f32 y, f32 z)
{
    // A FROZEN quad with a zero step keeps alpha 0, so the picture is loaded and placed but unseen
    // until a quad_moves or quad_flags row for a later scene starts it.
    return quad_shows(scene, quad, slot, half_w, half_h, x, y, z, FROZEN, 0, 0, 0, 0);
}
// New flags, alpha step and velocity for the picture the quad holds.
constexpr StoryQuadEvent quad_moves(u8 scene, u8 quad, u32 flags, f32 step, f32 vx, f32 vy, f32 vz)
{
    // The zeros in the picture fields are never read: story_quad_event_apply only takes slot, size
    // and place when `sets` has QUAD_SETS_PICTURE.
    return {scene, quad, QUAD_SETS_MOTION, 0, 0, 0, 0, 0, 0, flags, step, vx, vy, vz};
}
// A new alpha step only: the quad fades in (above 0) or out (below) as its flags allow.
constexpr StoryQuadEvent quad_fades(u8 scene, u8 quad, f32 step)
{
    // The flags and velocity fields here are zero but are not applied. At -0.01 per tick, a quad
    // at alpha 1 reaches 0 after 100 ticks, if its flags let it fade.
    return {scene, quad, QUAD_SETS_STEP, 0, 0, 0, 0, 0, 0, 0, step, 0, 0, 0};
}
// New flags only (FROZEN keeps the quad at the alpha it reached).
constexpr StoryQuadEvent quad_flags(u8 scene, u8 quad, u32 flags)
{
    // Only the flags are applied. Moving a quad to FROZEN halts both its fade and its drift at
    // their current values.
    return {scene, quad, QUAD_SETS_FLAGS, 0, 0, 0, 0, 0, 0, flags, 0, 0, 0, 0};
}
// New flags and alpha step, the velocity kept.
constexpr StoryQuadEvent quad_flags_fades(u8 scene, u8 quad, u32 flags, f32 step)
{
    // Used to fade quads out that a FROZEN row had halted, since a bare step would not run while
    // the flags stay FROZEN.
    return {scene, quad, QUAD_SETS_FLAGS | QUAD_SETS_STEP, 0, 0, 0, 0, 0, 0, flags, step, 0, 0, 0};
}

// ---- the opening story -------------------------------------------------------------------------
constexpr u16 SLOTS(int first, int last)
{
    // Builds a mask with bits first..last set. For SLOTS(2, 4): (1<<5)-1 is 31, ~((1<<2)-1) clears
    // bits 0 and 1, giving 28 (bits 2, 3, 4). The shifts need last below 31, and the u16 cast
    // keeps only bits 0..15.
    return static_cast<u16>(((1u << (last + 1)) - 1) & ~((1u << first) - 1));
}

// The opening story's picture slots, each named for the picture it holds while the quads
// show it. A slot takes a new picture once a scene has released it, so most have several
// names; the logos' are in story_local.h.
constexpr int INTRO_SLOT_ATROPOS = 2, INTRO_SLOT_LACHESIS = 3, INTRO_SLOT_CLOTHO = 4;   // the Moirae, a page each
// Olympus and the climbing Ares use slots 5 and 6 until scene 11 releases them for Zeus risen.
constexpr int INTRO_SLOT_OLYMPUS = 5, INTRO_SLOT_ARES_CLIMBS = 6;                       // Ares climbs to Zeus
// Slots 2 to 4 are reused here once scene 5 has released the three Moirae's pages.
constexpr int INTRO_SLOT_ARES_ENTHRONED = 2, INTRO_SLOT_ARTEMIS = 3, INTRO_SLOT_HADES = 7, INTRO_SLOT_HALL = 8,
              INTRO_SLOT_APOLLO = 9;                                                   // the gods in their hall
// Slots 10 and 12 are released again at scene 17.
constexpr int INTRO_SLOT_ZEUS_RISEN = 10, INTRO_SLOT_HERA = 11;                          // Hera between them
constexpr int INTRO_SLOT_THRONE = 12, INTRO_SLOT_CHAMPIONS = 13;                         // the champions called
// Reuse slots 0 and 1, which held the logos, after scene 15 releases slots 0 to 9.
constexpr int INTRO_SLOT_CLASH_LEFT = 0, INTRO_SLOT_CLASH_RIGHT = 1;                     // one picture in two halves
// Slots 8 and 9 take these without a release bit, because story_slot_load releases what a slot
// held.
constexpr int INTRO_SLOT_CROWDS = 8, INTRO_SLOT_ATHENA = 9;                              // heaven watches a champion
// Slots 2 to 7 were freed by scene 15's release, and scene 23 releases them again.
constexpr int INTRO_SLOT_JASON = 2, INTRO_SLOT_ATALANTA = 3, INTRO_SLOT_ODYSSEUS = 4, INTRO_SLOT_HIPPOLYTE = 5,
              INTRO_SLOT_PERSEUS = 6, INTRO_SLOT_POLYPHEMUS = 7;                        // the six heroes
// Loaded in scenes 21 to 23 into slots whose earlier pictures were released at scene 17 or are
// replaced by story_slot_load.
constexpr int INTRO_SLOT_CLOTHO_AGAIN = 8, INTRO_SLOT_LACHESIS_AGAIN = 9, INTRO_SLOT_ATROPOS_AGAIN = 10;

// Each row is indexed by scene. Its quad_count limits how many leading quads are live, so a quad
// set by an event only counts once a scene's count reaches it. For example, scene 11 has count 5
// (quads 0..4), scene 12 raises it to 7 for Hera and Zeus, and scene 17 drops it to 2 for the
// clash halves.
static const StoryScene intro_script_scenes[] = {
    // release, loads (slot, level 0 only, entry), quads, next cue
    {0,
     {{INTRO_SLOT_MAKER_LOGO, 0, "titulo/intro_brisvale.jpg"}, {INTRO_SLOT_GAME_LOGO, 1, "titulo/logov.jpg"},
      {INTRO_SLOT_ATROPOS, 0, "intro/atropos01.tga"}, {INTRO_SLOT_LACHESIS, 0, "intro/laquesis02.tga"},
      {INTRO_SLOT_CLOTHO, 0, "intro/cloto01.tga"}},
     3, 3},   // 0: the start
    {0, {NO_PICTURE}, 3, 4},   // 1: Clotho
    {0, {{INTRO_SLOT_OLYMPUS, 0, "intro/olimpo01.tga"}, NO_PICTURE}, 3, 5},   // 2: Lachesis
    {0, {{INTRO_SLOT_ARES_CLIMBS, 0, "intro/ares02.tga"}, NO_PICTURE}, 3, 7},   // 3: Atropos
    {0, {NO_PICTURE}, 3, 8},   // 4: they fade
    {SLOTS(INTRO_SLOT_ATROPOS, INTRO_SLOT_CLOTHO),
     {{INTRO_SLOT_ARES_ENTHRONED, 0, "intro/ares01.tga"}, NO_PICTURE}, 2, 9},   // 5: Olympus, Ares
    {0, {{INTRO_SLOT_ARTEMIS, 0, "intro/artemisa01.tga"}, NO_PICTURE}, 2, 10},   // 6
    {0, {{INTRO_SLOT_HADES, 0, "intro/hades01.tga"}, NO_PICTURE}, 2, 11},   // 7
    {0, {{INTRO_SLOT_HALL, 0, "intro/olimpo03.tga"}, NO_PICTURE}, 2, 12},   // 8
    {0, {{INTRO_SLOT_APOLLO, 0, "intro/apolo01.tga"}, NO_PICTURE}, 2, 13},   // 9
    {0, {NO_PICTURE}, 2, 14},   // 10
    {SLOTS(INTRO_SLOT_OLYMPUS, INTRO_SLOT_ARES_CLIMBS),
     {{INTRO_SLOT_ZEUS_RISEN, 0, "intro/zeus02.tga"}, NO_PICTURE}, 5, 15},   // 11: the gods
    {0, {{INTRO_SLOT_HERA, 0, "intro/hera02.tga"}, NO_PICTURE}, 7, 16},   // 12: Hera
    {0, {{INTRO_SLOT_THRONE, 0, "intro/olimpo02.tga"}, NO_PICTURE}, 7, 17},   // 13
    {0, {{INTRO_SLOT_CHAMPIONS, 0, "intro/zeus03.tga"}, NO_PICTURE}, 8, 18},   // 14
    {SLOTS(INTRO_SLOT_MAKER_LOGO, INTRO_SLOT_APOLLO),
     {{INTRO_SLOT_CLASH_LEFT, 0, STORY_HALF_LEFT}, NO_PICTURE}, 9, 20},   // 15: the clash
    {0, {{INTRO_SLOT_CLASH_RIGHT, 0, STORY_HALF_RIGHT}, NO_PICTURE}, 9, 21},   // 16
    {SLOTS(INTRO_SLOT_ZEUS_RISEN, INTRO_SLOT_ZEUS_RISEN) | SLOTS(INTRO_SLOT_THRONE, INTRO_SLOT_THRONE),
     {{INTRO_SLOT_CROWDS, 0, "intro/hefesto01.tga"}, NO_PICTURE}, 2, 23},   // 17
    {0, {{INTRO_SLOT_ATHENA, 0, "intro/hefesto02.tga"}, NO_PICTURE}, 2, 24},   // 18
    {0,
     {{INTRO_SLOT_JASON, 0, "intro/jason.tga"}, {INTRO_SLOT_ATALANTA, 0, "intro/atalanta.tga"},
      {INTRO_SLOT_ODYSSEUS, 0, "intro/odiseo.tga"}, NO_PICTURE},
     2, 25},   // 19
    {0,
     {{INTRO_SLOT_HIPPOLYTE, 0, "intro/hipolita.tga"}, {INTRO_SLOT_PERSEUS, 0, "intro/perseo.tga"},
      {INTRO_SLOT_POLYPHEMUS, 0, "intro/polifemo.tga"}, NO_PICTURE},
     2, 26},   // 20
    {0, {{INTRO_SLOT_ATROPOS_AGAIN, 0, "intro/atropos01.tga"}, NO_PICTURE}, 8, 27},   // 21: the heroes
    {0, {{INTRO_SLOT_LACHESIS_AGAIN, 0, "intro/laquesis02.tga"}, NO_PICTURE}, 8, 28},   // 22
    {SLOTS(INTRO_SLOT_CLASH_LEFT, INTRO_SLOT_POLYPHEMUS),
     {{INTRO_SLOT_CLOTHO_AGAIN, 0, "intro/cloto01.tga"}, NO_PICTURE}, 3, 29},   // 23: the Moirae
    {0, {NO_PICTURE}, 3, 30},   // 24
    {0, {NO_PICTURE}, 3, 31},   // 25
    {0, {NO_PICTURE}, 3, STORY_CUE_NONE},   // 26
};
// story_scene_apply and story_scene_pictures_load index this table by scene, so every scene from 0
// to INTRO_LAST_SCENE needs a row.
static_assert(std::size(intro_script_scenes) == INTRO_LAST_SCENE + 1, "one row per scene and the start");

// story_scene_apply scans this whole table on every scene and applies rows whose scene matches, in
// table order. Grouping by scene is for reading only, but within a scene, two rows for the same
// quad run in the order listed.
static const StoryQuadEvent intro_quad_events[] = {
    //                            the picture (alpha 0)                                    its motion, per tick
    //               scene  quad  slot                       half w  half h     x   y   z  flags       alpha       vx        vy      vz
    // the start: the three Moirae wait unseen for their pages
    quad_still(          0,    0, INTRO_SLOT_CLOTHO,              8,      8,    5,  0, -8),
    quad_still(          0,    1, INTRO_SLOT_LACHESIS,            8,      8,   -6,  0, -8),
    quad_still(          0,    2, INTRO_SLOT_ATROPOS,             8,      8,    0, -1,  0),
    quad_moves(          1,    0,                                                          DRIFTING, 0.0025f,       0, -0.0005f, 0.005f),
    quad_moves(          2,    1,                                                          DRIFTING,  0.005f,       0,  -0.001f, 0.005f),
    quad_moves(          3,    2,                                                          DRIFTING,   0.01f,       0,  -0.001f, 0.005f),
    quad_fades(          4,    0,                                                                     -0.01f),
    quad_fades(          4,    1,                                                                     -0.01f),
    quad_fades(          4,    2,                                                                     -0.01f),
    // Olympus and Ares
    quad_shows(          5,    0, INTRO_SLOT_OLYMPUS,             9,      8,    0, -1, -5, DRIFTING,   0.01f,       0,  0.0005f, 0.005f),
    quad_shows(          5,    1, INTRO_SLOT_ARES_CLIMBS,      7.5f,      8, 0.5f,  0,  0, DRIFTING,   0.01f,       0,  -0.002f, 0.005f),
    quad_fades(         10,    0,                                                                     -0.01f),
    quad_fades(         10,    1,                                                                     -0.01f),
    // the gods in their hall
    quad_shows(         11,    0, INTRO_SLOT_HALL,               25,     20,    5,  0, -2, DRIFTING,   0.01f,       0,        0, -0.05f),
    quad_shows(         11,    1, INTRO_SLOT_ARES_ENTHRONED,      7,      8,    5, -1,  0, DRIFTING,   0.01f,       0,        0, -0.05f),
    quad_shows(         11,    2, INTRO_SLOT_ARTEMIS,             4,      8,    9, -1,  8, DRIFTING,   0.01f,       0,        0, -0.05f),
    quad_shows(         11,    3, INTRO_SLOT_APOLLO,              7,      8,    2, -1,  8, DRIFTING,   0.01f,       0,        0, -0.05f),
    quad_shows(         11,    4, INTRO_SLOT_HADES,               5,      8,   -3, -1, 10, DRIFTING,   0.01f,       0,        0, -0.05f),
    // KEEP: the five gods stay at whatever alpha they reached
    quad_flags(         12,    0,                                                          FROZEN),
    quad_flags(         12,    1,                                                          FROZEN),
    quad_flags(         12,    2,                                                          FROZEN),
    quad_flags(         12,    3,                                                          FROZEN),
    quad_flags(         12,    4,                                                          FROZEN),
    quad_still(         12,    5, INTRO_SLOT_HERA,                4,      8,    0, -1, -1),
    quad_shows(         12,    6, INTRO_SLOT_ZEUS_RISEN,          8,      8,   -6,  0,  0, DRIFTING,   0.01f, 0.0025f,        0,      0),
    quad_moves(         13,    5,                                                          DRIFTING,   0.01f,  0.001f,        0,      0),
    quad_flags(         13,    6,                                                          FROZEN),
    // Zeus among the champions, then the clash
    quad_flags_fades(   14,    0,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    1,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    2,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    3,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    4,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    5,                                                          FADING,    -0.01f),
    quad_flags_fades(   14,    6,                                                          FADING,    -0.01f),
    quad_shows(         14,    7, INTRO_SLOT_THRONE,             10,      8,    0,  0,  0, FADING,     0.01f,       0,        0,      0),
    quad_shows(         15,    8, INTRO_SLOT_CHAMPIONS,       8.25f,      8,   -4,  0,  0, FADING,     0.01f,       0,        0,      0),
    quad_fades(         16,    7,                                                                     -0.01f),
    quad_fades(         16,    8,                                                                    -0.005f),
    quad_shows(         17,    0, INTRO_SLOT_CLASH_LEFT,          4,      8,   -4,  0, -5, FADING,    0.005f,       0,        0,      0),
    quad_shows(         17,    1, INTRO_SLOT_CLASH_RIGHT,         4,      8,    4,  0, -5, FROZEN,    0.005f,       0,        0,      0),
    quad_flags(         18,    1,                                                          FADING),
    quad_fades(         19,    0,                                                                    -0.002f),
    quad_fades(         19,    1,                                                                    -0.002f),
    // heaven's crowds watch a champion
    quad_shows(         20,    0, INTRO_SLOT_CROWDS,          8.25f,      8,    0,  0,  0, DRIFTING,  0.005f, -0.001f,        0,      0),
    quad_shows(         20,    1, INTRO_SLOT_ATHENA,          8.25f,      8,    5,  0,  2, DRIFTING,  0.005f, -0.005f,        0,      0),
    // the six heroes' portraits
    quad_fades(         21,    0,                                                                    -0.005f),
    quad_fades(         21,    1,                                                                    -0.005f),
    quad_shows(         21,    2, INTRO_SLOT_JASON,               2,      4,   -2,  4, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_shows(         21,    3, INTRO_SLOT_ATALANTA,            1,      4,    2,  4, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_shows(         21,    4, INTRO_SLOT_ODYSSEUS,            2,      4,   -5,  0, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_shows(         21,    5, INTRO_SLOT_HIPPOLYTE,           1,      4,    5,  0, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_shows(         21,    6, INTRO_SLOT_PERSEUS,             2,      4,   -2, -4, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_shows(         21,    7, INTRO_SLOT_POLYPHEMUS,          2,      4,    2, -4, -2, DRIFTING,  0.005f,       0,        0,  0.01f),
    quad_fades(         22,    2,                                                                    -0.005f),
    quad_fades(         22,    3,                                                                    -0.005f),
    quad_fades(         22,    4,                                                                    -0.005f),
    quad_fades(         22,    5,                                                                    -0.005f),
    quad_fades(         22,    6,                                                                    -0.005f),
    quad_fades(         22,    7,                                                                    -0.005f),
    // the Moirae again, one per speaker
    quad_shows(         23,    0, INTRO_SLOT_CLOTHO_AGAIN,        8,      8,    4, -1, -1, DRIFTING, 0.0025f,       0,  0.0005f, -0.01f),
    quad_still(         23,    1, INTRO_SLOT_LACHESIS_AGAIN,      8,      8,   -4, -1, -1),
    quad_shows(         23,    2, INTRO_SLOT_ATROPOS_AGAIN,       8,      8,    0, -1,  0, FROZEN,         0,       0,        0,  0.01f),
    quad_fades(         24,    0,                                                                    -0.005f),
    quad_moves(         24,    1,                                                          DRIFTING,  0.005f,       0,   0.001f, -0.01f),
    quad_fades(         25,    1,                                                                    -0.005f),
    quad_moves(         25,    2,                                                          DRIFTING,   0.01f,       0,   0.001f, -0.01f),
    quad_fades(         26,    2,                                                                    -0.005f),
};

// ---- the faction endings ----------------------------------------------------------------------
// Their picture slots, named as the opening story's: Ares' ending loads a picture a slot, the
// heroes' likewise.
constexpr int ARES_SLOT_CHAMPIONS = 0, ARES_SLOT_CLIMB = 1, ARES_SLOT_ATROPOS = 2, ARES_SLOT_ENTHRONED = 3,
              ARES_SLOT_KNEELS = 4, ARES_SLOT_ZEUS = 5, ARES_SLOT_MOIRAE = 6;
// The heroes' ending loads all four of its slots and never releases any of them in its script.
constexpr int HEROES_SLOT_ARES_FLEES = 0, HEROES_SLOT_VICTORS = 1, HEROES_SLOT_HALL = 2, HEROES_SLOT_ARES_WAITS = 3;

// Same layout as the opening story's table. Scene 4 raises the count to 4 for the enthroned Ares
// and Atropos, and the other scenes show two or three quads.
static const StoryScene ares_script_scenes[] = {
    // release, loads (slot, level 0 only, entry), quads, next cue
    {0, {{ARES_SLOT_CHAMPIONS, 0, "finales/fina_01.tga"}, {ARES_SLOT_CLIMB, 0, "finales/fina_02.tga"}, NO_PICTURE},
     2, 1},   // the start
    {0, {{ARES_SLOT_ATROPOS, 0, "finales/fina_03.tga"}, NO_PICTURE}, 2, 4},
    {0, {{ARES_SLOT_ENTHRONED, 0, "finales/fina_04.tga"}, NO_PICTURE}, 2, 7},
    {0, {{ARES_SLOT_KNEELS, 0, "finales/fina_05.tga"}, NO_PICTURE}, 2, 9},
    {0, {{ARES_SLOT_ZEUS, 0, "finales/fina_06.tga"}, NO_PICTURE}, 4, 13},
    {0, {{ARES_SLOT_MOIRAE, 0, "finales/fina_07.tga"}, NO_PICTURE}, 2, 15},
    {0, {{ARES_SLOT_MOIRAE, 0, "finales/fina_07.tga"}, NO_PICTURE}, 2, 16},   // KEEP: loaded again, as the scene always did
    {0, {NO_PICTURE}, 3, STORY_CUE_NONE},
};
// Row count checked against ARES_LAST_SCENE, because the scene index runs from 0 to
// ARES_LAST_SCENE.
static_assert(std::size(ares_script_scenes) == ARES_LAST_SCENE + 1, "the start and seven scenes");

// The start loads three pictures but counts only two quads. Quad 2 stays out of the drawn and
// reported set until scene 3 raises the count to 3.
static const StoryScene heroes_script_scenes[] = {
    {0,
     {{HEROES_SLOT_ARES_FLEES, 0, "finales/finz_01.tga"}, {HEROES_SLOT_VICTORS, 0, "finales/finz_02.tga"},
      {HEROES_SLOT_HALL, 0, "finales/finz_03.tga"}},
     2, 1},
    {0, {NO_PICTURE}, 2, 3},
    {0, {NO_PICTURE}, 2, 4},
    {0, {{HEROES_SLOT_ARES_WAITS, 0, "finales/finz_04.tga"}, NO_PICTURE}, 3, 7},
    {0, {NO_PICTURE}, 4, STORY_CUE_NONE},
};
// Row count checked against HEROES_LAST_SCENE.
static_assert(std::size(heroes_script_scenes) == HEROES_LAST_SCENE + 1, "the start and four scenes");

// At scene 5, quads 0 and 1 are set again with new pictures. That restarts them at alpha 0 and
// replaces the fading champions and climb.
static const StoryQuadEvent ares_quad_events[] = {
    //                            the picture (alpha 0)                                its motion, per tick
    //               scene  quad  slot                 half w  half h  x      y     z  flags       alpha        vx      vy  vz
    quad_still(          0,    0, ARES_SLOT_CHAMPIONS, 10.25f,      8, 0,     0,   -3),
    quad_still(          0,    1, ARES_SLOT_CLIMB,      8.25f,      8, 6,     0,   -2),
    quad_moves(          1,    0,                                                      DRIFTING,   0.01f, -0.0005f,      0,  0),
    quad_moves(          1,    1,                                                      DRIFTING,   0.01f,  -0.001f,      0,  0),
    quad_flags_fades(    2,    1,                                                      DRIFTING, -0.005f),
    quad_flags_fades(    3,    0,                                                      DRIFTING, -0.005f),
    quad_shows(          4,    2, ARES_SLOT_ENTHRONED,  4.25f,      8, 3,     0,   -2, DRIFTING,  0.001f,  0.0001f,      0,  0),
    quad_shows(          4,    3, ARES_SLOT_ATROPOS,    6.25f,      8, 0, -0.5f,   -8, FADING,     0.05f,        0,      0,  0),
    quad_shows(          5,    0, ARES_SLOT_ZEUS,       4.25f,      8, 6,     0,   -2, DRIFTING,  0.001f, -0.0001f,      0,  0),
    quad_shows(          5,    1, ARES_SLOT_KNEELS,     9.25f,      8, 0,     0,   -2, DRIFTING,  0.005f,        0,      0,  0),
    quad_flags_fades(    6,    0,                                                      DRIFTING, -0.005f),
    quad_flags_fades(    6,    1,                                                      DRIFTING, -0.005f),
    quad_shows(          7,    2, ARES_SLOT_MOIRAE,     7.25f,      8, 0,     0, 2.5f, DRIFTING,  0.005f,        0, 0.001f,  0),
};

// Quad 2's FADING row at the start has a zero step, so it holds alpha 0 until scene 3 gives it a
// 0.1 step per tick.
static const StoryQuadEvent heroes_quad_events[] = {
    //                            the picture (alpha 0)                              its motion, per tick
    //               scene  quad  slot                    half w  half h   x  y   z  flags       alpha        vx  vy      vz
    quad_still(          0,    0, HEROES_SLOT_ARES_FLEES, 10.25f,      8,  0, 0, -4),
    quad_still(          0,    1, HEROES_SLOT_VICTORS,     4.25f,      8, -6, 0, -2),
    quad_shows(          0,    2, HEROES_SLOT_HALL,        9.25f,      8,  0, 0, -2, FADING,         0,        0,  0,      0),   // beyond the count until scene 3
    quad_moves(          1,    0,                                                    DRIFTING, 0.0025f, -0.0005f,  0,      0),
    quad_moves(          1,    1,                                                    DRIFTING, 0.0025f,   0.001f,  0,      0),
    quad_fades(          2,    0,                                                               -0.05f),
    quad_fades(          2,    1,                                                               -0.05f),
    quad_moves(          3,    2,                                                    DRIFTING,    0.1f,        0,  0, 0.005f),
    quad_fades(          4,    2,                                                               -0.01f),
    quad_shows(          4,    3, HEROES_SLOT_ARES_WAITS,  9.25f,      8, -1, 0,  0, DRIFTING, 0.0025f,   0.001f,  0,      0),   // its alpha still 0 from the start
};


// Indexed by StoryKind: Ares' ending, the heroes', the opening story.
const StoryScript story_scripts[] = {
    {"ares-won", faction_text_ares, ares_script_scenes, std::size(ares_script_scenes), ares_quad_events,
     std::size(ares_quad_events)},
    {"heroes-won", faction_text_heroes, heroes_script_scenes, std::size(heroes_script_scenes), heroes_quad_events,
     std::size(heroes_quad_events)},
    {"intro", intro_narration, intro_script_scenes, std::size(intro_script_scenes), intro_quad_events,
     std::size(intro_quad_events)},
};
// story_scene_apply and story_script_begin index this table by kind after checking against
// STORY_INTRO, so STORY_INTRO must be the last kind.
static_assert(std::size(story_scripts) == STORY_INTRO + 1, "one script per story kind");

// Applies one row to its quad, touching only the fields its `sets` bits name.
static void story_quad_event_apply(const StoryQuadEvent *e)
{
    // A row naming a quad past the quad array is ignored rather than written out of bounds.
    if (e->quad >= STORY_QUADS)
        return;
    // Taken before the picture is set, so the motion fields below overwrite the quad through the
    // same pointer.
    StoryQuad *q = &story_quads[e->quad];
    // The picture is placed first at alpha 0, with the quad's current flags, step and velocity
    // passed through. The later checks then replace only the motion fields that this row sets.
    if (e->sets & QUAD_SETS_PICTURE)
        story_quad_set(e->quad, e->slot, e->half_w, e->half_h, e->x, e->y, e->z, 0.0f, q->flags, q->alpha_step,
                       q->velocity[0], q->velocity[1], q->velocity[2]);
    // A flags-only row leaves the step and velocity as they were, so a halted quad resumes its old
    // fade if the flags are restored.
    if (e->sets & QUAD_SETS_FLAGS)
        q->flags = e->flags;
    if (e->sets & QUAD_SETS_STEP)
        q->alpha_step = e->alpha_step;
    // All three velocity components are replaced together; no row sets one axis alone.
    if (e->sets & QUAD_SETS_VELOCITY) {
        q->velocity[0] = e->vx;
        q->velocity[1] = e->vy;
        q->velocity[2] = e->vz;
    }
}

// Sets up the quads for the current scene of the current story. It runs every event row tagged
// with story_scene, then takes the scene's live quad count and cue.
void story_scene_apply()
{
    // A kind past STORY_INTRO has no script, and nothing is changed.
    if (story_kind > STORY_INTRO)
        return;
    const StoryScript *script = &story_scripts[story_kind];
    // A scene index past the table, such as one stepped beyond the last scene, leaves the quads as
    // they are.
    if (story_scene >= script->scene_count)
        return;
    for (u32 i = 0; i < script->event_count; i++)
        if (script->events[i].scene == story_scene)
            story_quad_event_apply(&script->events[i]);
    // Set after the rows, so quads placed this scene but at an index at or above the count stay
    // out of story_quads_shown until a later scene raises it.
    story_quad_count = script->scenes[story_scene].quad_count;
    // Stored under the scene just applied, keyed by story_scene, for whatever reads
    // story_cue_pages to know when the next scene is due.
    story_cue_pages[story_scene] = script->scenes[story_scene].next_cue;
}

// Resets the scene state for this kind, starts its text, then applies the rows of the scene
// story_scene names after the reset. It loads no pictures; story_script_start does that first.
void story_script_begin(u8 kind)
{
    if (kind > STORY_INTRO)
        return;
    story_scenes_reset(kind);
    story_text_start(story_scripts[kind].text);
    story_scene_apply();
}

// Advances the screen one tick. Returns true only when the typewriter step reports true and a cue
// is also due.
bool story_screen_step()
{
    // The quads move and fade every tick, whatever the text does.
    story_quads_step();
    // The && means story_cue_due is only asked once story_typewriter_step returns true.
    return story_typewriter_step() && story_cue_due();
}

// Frees the slots in the scene's release mask before any load. A slot both released and loaded is
// released twice, once here and once inside story_slot_load.
bool story_scene_pictures_load(const StoryScene *scene)
{
    for (int slot = 0; slot < STORY_SLOTS; slot++)
        if (scene->release_mask & (1u << slot))
            story_slot_release(slot);
    // Stops at NO_PICTURE. A list with no terminator runs over the whole loads array.
    for (const StoryPicture &picture : scene->loads) {
        if (picture.slot < 0 || !picture.entry)
            break;
        // A nonzero clamp_rgb picks TEXTURE_CLAMP_RGB, as for the game logo in the opening story's
        // start. Every other picture loads as mipmapped RGBA.
        int mode = picture.clamp_rgb ? TEXTURE_CLAMP_RGB : TEXTURE_MIPMAP_RGBA_FULL;
        // Stops at the first failure. Pictures loaded earlier in the list stay in their slots, and
        // later ones are not tried.
        if (!story_slot_load(picture.slot, picture.entry, mode))
            return false;
    }
    return true;
}

// Starts a scripted screen in a fixed order: tune, scene reset, optional release of the fight's
// pictures, scene 0's pictures, script begin, then game_state. Each failure returns before
// game_state changes.
int story_script_start(u8 kind, const char *tune, bool release_fight_pictures, int state)
{
    // Set before anything can fail, so story_kind already names the new story on either error
    // return.
    story_kind = kind;
    music_stop();
    // A nonzero result from music_play is a failure. It returns 1 before the scenes are reset or
    // any picture is touched.
    if (music_play(tune) != 0) {
        load_error = 1;
        return 1;
    }
    // Reset here as well as in story_script_begin, so the state is fresh before scene 0's pictures
    // load.
    story_scenes_reset(kind);
    story_ticks = 0;
    // The fight's pictures go before scene 0's load, so old textures do not sit beside the new
    // ones. Passing false keeps the fighters' extras.
    if (release_fight_pictures)
        story_fight_pictures_release(false);
    // Only scene 0's pictures load here. On failure it returns 2 with the tune already playing and
    // the scenes reset.
    if (!story_scene_pictures_load(&story_scripts[kind].scenes[0])) {
        load_error = 1;
        return 2;
    }
    // Runs the start scene's quad rows over the pictures just loaded.
    story_script_begin(kind);
    // Only reached on success, so on an error the caller stays in its previous state.
    game_state = state;
    return 0;
}

// Projects a quad's corners to the screen plane. The scale s is the eye distance over the distance
// from the eye to the quad. For an eye distance of 20, a quad at z -5 scales by 20/25 = 0.8, and
// one at z 10 by 2. z must stay short of the eye distance.
StoryRect story_quad_rect(const StoryQuad *q)
{
    // Larger z is nearer the eye, so pictures with positive z, such as the gods at z 8 and 10, are
    // drawn larger.
    f32 s = STORY_EYE_DISTANCE / (STORY_EYE_DISTANCE - q->position[2]);
    return {(q->position[0] + q->corners[0][0]) * s, (q->position[0] + q->corners[2][0]) * s,
            (q->position[1] + q->corners[0][1]) * s, (q->position[1] + q->corners[2][1]) * s};
}

// Replays a scene's releases and loads onto a table of entry names instead of textures, in the
// same order and with the same terminator as story_scene_pictures_load. Run scene by scene from
// the start, it tracks which picture each slot holds. The table needs STORY_SLOTS entries.
void story_slots_note(const StoryScene *scene, const char *slots[])
{
    for (int slot = 0; slot < STORY_SLOTS; slot++)
        if (scene->release_mask & (1u << slot))
            slots[slot] = nullptr;
    // Loads are noted after releases, so a slot both released and loaded ends up named, as the
    // textures end up loaded.
    for (const StoryPicture &p : scene->loads) {
        if (p.slot < 0 || !p.entry)
            break;
        slots[p.slot] = p.entry;
    }
}

// Two halves of one picture shown at once: what the screen shows of it is what shows of
// either half that is looked at.
static void story_halves_join(StoryShown *into, const StoryShown &half)
{
    // Each half counts as seen only at or above STORY_SHOWN_ALPHA.
    bool seen_before = into->alpha >= STORY_SHOWN_ALPHA, seen_now = half.alpha >= STORY_SHOWN_ALPHA;
    // A half that becomes seen replaces the drawn area of an unseen one. When both are seen the
    // areas are merged: the smaller left, the larger right, the larger top, the smaller bottom. An
    // unseen half leaves the drawn area alone.
    if (seen_now && !seen_before)
        into->drawn = half.drawn;
    else if (seen_now)
        into->drawn = {std::min(into->drawn.left, half.drawn.left), std::max(into->drawn.right, half.drawn.right),
                       std::max(into->drawn.top, half.drawn.top), std::min(into->drawn.bottom, half.drawn.bottom)};
    // The pair's alpha is the brighter half's, and its quad index stays the first half's.
    into->alpha = std::max(into->alpha, half.alpha);
    // The pair counts as fading out only when both halves are.
    into->fading_out = into->fading_out && half.fading_out;
}

// Quad i as the picture it shows; false for no picture or a logo.
static bool story_quad_shown(u32 i, const char *const slots[], StoryShown *out)
{
    // Quad i as it stands now. story_quads_shown only asks for indexes below story_quad_count.
    const StoryQuad &q = story_quads[i];
    // A texture index outside the story slots, or a slot noted empty, gives no entry and the quad
    // is skipped.
    const char *entry = q.texture < STORY_SLOTS ? slots[q.texture] : nullptr;
    // Entries under "titulo/" (the two logos) are left out; the 7 is that prefix's length.
    if (!entry || std::strncmp(entry, "titulo/", 7) == 0)
        return false;
    // `r` is what this quad draws, and `whole` is the area the full picture would cover. The two
    // differ only for the clash halves.
    StoryRect r = story_quad_rect(&q), whole = r;
    f32 w = r.right - r.left;
    // A left half stretches its whole area right by its own width. For a half 8 wide drawn from -8
    // to 0, whole runs -8 to 8.
    if (std::strcmp(entry, STORY_HALF_LEFT) == 0)
        whole.right += w;
    // A right half stretches left instead, and is renamed to the left half's entry so
    // story_quads_shown finds and joins the two.
    if (std::strcmp(entry, STORY_HALF_RIGHT) == 0) {
        whole.left -= w;
        entry = STORY_HALF_LEFT;
    }
    // Fading out means the fade runs (QUAD_FADE set) with a negative step; a FROZEN quad with a
    // negative step does not count.
    bool fading_out = (q.flags & QUAD_FADE) && q.alpha_step < 0.0f;
    *out = {entry, whole, r, q.alpha, static_cast<int>(i), fading_out};
    return true;
}

// Lists the pictures the live quads show, one per distinct entry. Quads showing the same entry,
// such as the clash's two halves, are joined into one. `out` needs room for the lesser of
// story_quad_count and STORY_QUADS.
int story_quads_shown(const char *const slots[], StoryShown out[])
{
    int count = 0;
    // Bounded by both the scene's live count and the quad array.
    for (u32 i = 0; i < story_quad_count && i < STORY_QUADS; i++) {
        StoryShown half;
        if (!story_quad_shown(i, slots, &half))
            continue;
        // A linear search by entry name finds a picture already listed. With at most STORY_QUADS
        // entries this stays small.
        int same = 0;
        while (same < count && std::strcmp(out[same].entry, half.entry) != 0)
            same++;
        // The first quad of a picture keeps its place and index, and later quads with the same
        // entry merge into it.
        if (same == count)
            out[count++] = half;
        else
            story_halves_join(&out[same], half);
    }
    // Counts distinct pictures, not quads. A lone right half still counts as one picture under the
    // left half's entry.
    return count;
}
