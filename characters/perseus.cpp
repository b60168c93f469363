// Perseus: his assets, hit zones and key-frame table. Zeus' lightning answers his summon; his
// specials are 1006 and 1007, and he has the LOW SWING chain.
#include "characters/characters.h"

#include <iterator>

// Each row names what to load (kind), a slot number (index), a texture mode or -1 where the row
// loads no texture, the asset path, and either a second path or nullptr. Each row carries its own
// index, so the rows need not be in index order: skin 1 is listed before skin 0 here. Skin 1 is
// the only skin row with no second path. The model, skeleton, summon and divine rows and the blade
// blur have none either.
static const LoadStep perseus_load_steps[] = {
    // kind                index mode                  entry                          alternate
    {LOAD_MODEL,                0, -1,                   "perseo/perseo.emd",             nullptr},
    {LOAD_SKELETON,             0, -1,                   "perseo/perseo.esq",             nullptr},
    {LOAD_BLUR_SKELETON,        0, -1,                   "perseo/perseoblur.esq",         nullptr},
    {LOAD_SUMMON_MODEL,         3, -1,                   "divine/rayos.emd",              nullptr},
    {LOAD_SUMMON_SKELETON,      0, -1,                   "divine/rayos.esq",              nullptr},
    {LOAD_DIVINE_TEXTURE,       0, TEXTURE_MIPMAP_RGB,   "divine/electro1.jpg",           nullptr},
    {LOAD_DIVINE_TEXTURE,       1, TEXTURE_MIPMAP_RGB,   "divine/electro2.jpg",           nullptr},
    {LOAD_DIVINE_TEXTURE,       2, TEXTURE_MIPMAP_RGB,   "divine/zeus.jpg",               nullptr},
    {LOAD_DIVINE_TEXTURE,       3, TEXTURE_MIPMAP_RGB,   "divine/electric_joint.jpg",     nullptr},
    {LOAD_DIVINE_TEXTURE,       4, TEXTURE_MIPMAP_RGB,   "divine/nubes2.jpg",             nullptr},
    {LOAD_DIVINE_TEXTURE,       5, TEXTURE_MIPMAP_RGB,   "divine/nubes.jpg",              nullptr},
    {LOAD_SKIN,                 1, TEXTURE_MIPMAP_RGB,   "perseo/perseo_2.jpg",           nullptr},
    {LOAD_SKIN,                 0, TEXTURE_MIPMAP_RGB,   "perseo/perseo_1.jpg",           "perseo/perseo_ce1.jpg"},
    {LOAD_SKIN,                 2, TEXTURE_MIPMAP_RGBA,  "perseo/perseo_3.tga",           "perseo/perseo_ce3.tga"},
    {LOAD_SKIN,                 3, TEXTURE_MIPMAP_RGB,   "perseo/perseo_4.jpg",           "perseo/perseo_ce4.jpg"},
    {LOAD_SKIN,                 4, TEXTURE_MIPMAP_RGBA,  "perseo/perseo_5.tga",           "perseo/perseo_ce5.tga"},
    {LOAD_BLADE_BLUR,           0, TEXTURE_CLAMP_RGBA,   "perseo/perseo_bladeblur.tga",   nullptr},
};

// One row per hit zone, each an integer and a float. The rows are not sorted by their integers:
// 1990 and 1991 sit between 1985 and 1986. The module hands this array over without a count,
// unlike the load steps, so its length must stay fixed.
static const HitZoneRow perseus_hit_zones[] = {
    {1983, 1.0f}, {1984, 2.0f}, {1985, 3.0f}, {1990, 1.0f}, {1991, 1.0f}, {1986, 2.0f},
    {1988, 2.0f}, {1993, 6.0f}, {1992, 3.0f}, {1987, 2.5f}, {1989, 2.5f},
};
// Stops the build if a row is added or dropped, so this table and MODEL_HIT_ZONES cannot disagree.
static_assert(std::size(perseus_hit_zones) == MODEL_HIT_ZONES, "eleven hit zones");

// Blocks in the order they are tested, the idle block first; columns as in Jason's table.
// His crouching attacks end in the crouch (key 18), the Fighter already idle.
static const SeqBlock perseus_blocks[] = {
    SEQ_IDLE_BLOCK,
    //                                                  keys           key time     at the end                                entry       attack window
    // action                   twin                    lo   hi  upto  ticks  rate  flags                 key  action         ticks  key  first  later  shut  flags
    {ACTION_WALK_FORWARD,       SEQ_NO_TWIN,             5,   8,    0,     8,    0, END_NONE,               0, 0,                10,   0,     0,     0,    0, SEQ_LOOP | SEQ_STEP_CALM},
    SEQ_WALK_BACK_BLOCK,
    // KEEP: in the air the step from 20 to 21 replays until the action changes.
    {ACTION_JUMP,               SEQ_NO_TWIN,            19,  21,   20,    19,   -1, END_NONE,               0, 0,                 0,   0,     0,     0,    0, SEQ_LOOP | SEQ_STEP_CALM},
    SEQ_LANDING_BLOCK,
    SEQ_CROUCH_BLOCK,
    SEQ_DASH_FORWARD_BLOCK,
    SEQ_DASH_BACK_BLOCK,
    {ACTION_GUARD_STAND,        SEQ_NO_TWIN,            22,  22,    0,    -1,   -1, END_HOLD,              22, 0,                 8,   0,     0,     0,    0, SEQ_STEP_CALM},
    SEQ_BLOCK_STAND_BLOCK,
    {ACTION_GUARD_CROUCH,       SEQ_NO_TWIN,            25,  25,    0,    -1,   -1, END_HOLD,              25, 0,                 8,   0,     0,     0,    0, SEQ_STEP_CALM},
    {ACTION_BLOCK_CROUCH,       ACTION_BLOCK_CROUCH_B,  26,  27,    0,    15,   -1, END_HOLD,              27, 0,                15,   0,     0,     0,    0, SEQ_STEP_CALM},
    SEQ_HIT_STAND_BLOCK,
    SEQ_HIT_CROUCH_BLOCK,
    {ACTION_HARD_SWING,         SEQ_NO_TWIN,            46,  49,    0,     7,    6, END_IDLE,               1, 0,                 0,   0,     1,     0,   48, SEQ_ENTRY_FROM_0},
    {ACTION_HARD_SWING_FORWARD, SEQ_NO_TWIN,            42,  45,    0,     6,    7, END_IDLE,               1, 0,                 0,   0,     0,     1,   44, SEQ_ENTRY_FROM_0},
    {ACTION_HARD_SWING_CROUCH,  SEQ_NO_TWIN,           100, 103,    0,     8,    8, END_IDLE,              18, ACTION_CROUCH,     0,   0,     1,     0,  102, SEQ_ENTRY_FROM_0},
    {ACTION_HARD_SWING_AIR,     SEQ_NO_TWIN,           104, 107,    0,     5,    9, END_AIR_ATTACK,       107, 0,                 0,   0,     1,     0,  106, 0},
    {ACTION_KICK,               SEQ_NO_TWIN,            83,  85,    0,     8,   10, END_IDLE,               1, 0,                 0,   0,     1,     1,    0, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_FORWARD,       SEQ_NO_TWIN,            86,  89,    0,     6,   11, END_IDLE,               1, 0,                 0,   0,     0,     1,    0, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_CROUCH,        SEQ_NO_TWIN,            93,  95,    0,     6,   12, END_IDLE,              18, ACTION_CROUCH,     0,   0,     1,     0,   94, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_SWEEP,         SEQ_NO_TWIN,            96,  99,    0,     8,   13, END_IDLE,              18, ACTION_CROUCH,     0,   0,     1,     0,   98, SEQ_ENTRY_FROM_0},
    // KEEP: his airborne kick runs at a constant rate, not at a tuning factor.
    {ACTION_KICK_AIR,           SEQ_NO_TWIN,           111, 113,    0,    10,   -1, END_AIR_ATTACK,       113, 0,                 0,   0,     1,     0,    0, 0},
    SEQ_HIT_AIR_BLOCK,
    {ACTION_LOW_SWING,          SEQ_NO_TWIN,            36,  38,    0,     6,    1, END_IDLE,               1, 0,                 0,   0,     1,     0,   37, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_3,        SEQ_NO_TWIN,           156, 159,    0,     6,    3, END_IDLE,               1, 0,                 0,   0,     1,     0,  158, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_2,        SEQ_NO_TWIN,            39,  41,    0,     6,    2, END_IDLE,               1, 0,                 0,   0,     1,     0,   40, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_CROUCH,   SEQ_NO_TWIN,            90,  92,    0,    10,    4, END_IDLE,              18, ACTION_CROUCH,     0,   0,     1,     0,   91, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_AIR,      SEQ_NO_TWIN,           108, 110,    0,     8,    5, END_AIR_ATTACK,       110, 0,                 0,   0,     1,     0,  109, 0},
    {ACTION_KNOCKDOWN,          SEQ_NO_TWIN,            58,  65,    0,     6,   -1, END_SETTLE,            65, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_EDGE_HIT,           SEQ_NO_TWIN,            50,  57,    0,     8,   -1, END_SETTLE,            57, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_EDGE_HIT_AIR,       SEQ_NO_TWIN,            66,  74,    0,    10,   -1, END_SETTLE,            74, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_KO,                 SEQ_NO_TWIN,            75,  82,    0,    10,   -1, END_HOLD,              82, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_STUNNED,            SEQ_NO_TWIN,           114, 122,    0,     6,   -1, END_SETTLE_IDLE,      122, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_WIN_1,              SEQ_NO_TWIN,           123, 132,    0,    10,   -1, END_HOLD,             132, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_WIN_2,              SEQ_NO_TWIN,           133, 142,    0,    10,   -1, END_HOLD,             142, 0,                 0,   0,     0,     0,    0, 0},
    {ACTION_TIME_OVER,          SEQ_NO_TWIN,           143, 143,    0,    -1,   -1, END_HOLD,             143, 0,                10,   0,     0,     0,    0, 0},
    // The first special leaves the Fighter's action to the idle block's first step.
    {ACTION_PERSEUS_SPECIAL1,   SEQ_NO_TWIN,           144, 150,    0,     6,   15, END_SPECIAL_SKELETON, 150, ACTION_IDLE,       0,   0,     1,     0,    0, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_NO_TWIN,           151, 155,    0,     6,   16, END_AIRBORNE_HOLD,    155, 0,                 0,   0,     1,     0,  154, 0},
    SEQ_PROFILE_BLOCK,
    SEQ_PETRIFIED_BLOCK,
};

// An event fires only for the block whose main action it names, never for a twin. Events run in
// table order, after the block has set its key time and window for that step. Keys are tested with
// the bank added, which is 0 for him. KICK_FORWARD's first step is 86 to 87 and adds window_first
// 0, so the clear at key_to 87 wipes any window left from the previous action. His window then
// opens from the step to 88. KO sets camera_shake to 2 when a step lands on 80. SPECIAL1 runs from
// 144 to 150, and its hit lock clears on the step from 147 to 148.
static const SeqEvent perseus_events[] = {
    // action                   when          test              key  event               a   b
    {ACTION_KICK_FORWARD,       SEQ_ON_STEP,  SEQ_TO_IS,         87, SEQ_WINDOW_CLEAR,    0, 0},
    {ACTION_KO,                 SEQ_ON_STEP,  SEQ_TO_IS,         80, SEQ_CAMERA_SHAKE,    2, 0},
    // A second hit for the first special.
    {ACTION_PERSEUS_SPECIAL1,   SEQ_ON_STEP,  SEQ_FROM_IS,      147, SEQ_HIT_LOCK_CLEAR,  0, 0},
    // The second special takes him into the air from its entry, where the control code's
    // jump carries him; it may hit twice and hangs on its last key until the jump ends.
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_ENTRY, SEQ_ANY_KEY,        0, SEQ_HIT_LOCK_CLEAR,  0, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_ENTRY, SEQ_ANY_KEY,        0, SEQ_AIRBORNE,        0, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_STEP,  SEQ_FROM_IS,      151, SEQ_ATTACK_STATE,    1, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_STEP,  SEQ_FROM_IS,      153, SEQ_HIT_LOCK_CLEAR,  0, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_STEP,  SEQ_FROM_ABOVE,   153, SEQ_ATTACK_STATE,    0, 0},
    {ACTION_PERSEUS_SPECIAL2,   SEQ_ON_STEP,  SEQ_FROM_ABOVE,   153, SEQ_WINDOW_CLEAR,    0, 0},
};

// The name matches the folder prefix of his asset paths. projectile_texture_total is 0 and the
// launch list is nullptr with a count of 0, so he has no launch rows, and seq_launch would return
// at once for any row. Every table count comes from std::size, so adding a row keeps the counts
// right. The five trailing zeros are the bank offsets per head count; with all of them 0, his keys
// play exactly as written for any heads_left.
const CharacterModule perseus_module = {
    "perseo",
    "data/perseus.txt",
    9,                         // body_half_width
    6,                         // body_height
    0.35f,                     // walk_speed
    1,                         // has_followups
    0,                         // projectile_texture_total
    nullptr,                   // tuning_log
    perseus_hit_zones,
    perseus_load_steps,
    static_cast<int>(std::size(perseus_load_steps)),
    {perseus_blocks, static_cast<int>(std::size(perseus_blocks)), perseus_events,
     static_cast<int>(std::size(perseus_events)), nullptr, 0, {0, 0, 0, 0, 0}},
};

// Passes his character id to the shared loader. slot and alt_skin go through unchanged, and the
// loader's result is returned as is.
int perseus_load(int slot, int alt_skin) { return load_character(CHARACTER_PERSEUS, slot, alt_skin); }

// Meant to be called once per logic tick for his fighter, with the fighter's skeleton and its blur
// skeleton. The sequencer picks blocks by the skeleton's action, so this function chooses no moves
// itself. His jump block shows how upto works. With upto 20, a step can start only while key_to is
// 19 or 20. After the step from 20 to 21, a key_to of 21 neither steps nor re-enters, because 21
// lies inside 19..21. The pair therefore stays put while phase restarts roughly every 19 calls,
// rate -1 leaving the 19 unscaled.
void perseus_animate(Fighter *fighter, Skeleton *skeleton, Skeleton *blur)
{
    // A trace of SPECIAL2: the capture leaves key_to 0, so the entry sets key_to to 151, and its
    // entry events clear the hit lock and put him in the air. The first step, 151 to 152, sets
    // attack_state to 1 and adds window_first 1. The step 153 to 154 clears the hit lock for a
    // second hit. The step 154 to 155 passes the shut key 154, and its from-above-153 events zero
    // both attack_state and the window. The step from 155 passes hi and runs the end.
    sequencer_step(&perseus_module.sequence, fighter, skeleton, blur);
}
