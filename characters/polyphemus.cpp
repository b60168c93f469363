// Polyphemus: his assets, hit zones and key-frame table. Poseidon's wave answers his summon;
// his specials are 1010 and 1018 (the stomp, which leaves a shock standing on the ground).
#include "characters/characters.h"

#include <iterator>

// The rows use the same layout as Perseus's load table. The three projectile texture rows, indexes
// 0 to 2, match the projectile_texture_total of 3 in his module. The LOAD_PROJECTILE_COUNT row
// carries no path. Skin 0 is his only skin row without a second path. Skin 3 and the blade blur
// are his .tga rows and use RGBA modes; every other texture row uses an RGB mode.
static const LoadStep polyphemus_load_steps[] = {
    // kind                index mode                  entry                          alternate
    {LOAD_MODEL,                0, -1,                   "polifemo/polifemo.emd",         nullptr},
    {LOAD_SKELETON,             0, -1,                   "polifemo/polifemo.esq",         nullptr},
    {LOAD_BLUR_SKELETON,        0, -1,                   "polifemo/polifemoblur.esq",     nullptr},
    {LOAD_SUMMON_MODEL,         0, -1,                   "divine/wave.emd",               nullptr},
    {LOAD_SUMMON_SKELETON,      0, -1,                   "divine/wave.esq",               nullptr},
    {LOAD_DIVINE_TEXTURE,       0, TEXTURE_MIPMAP_RGB,   "divine/wave1.jpg",              nullptr},
    {LOAD_DIVINE_TEXTURE,       1, TEXTURE_MIPMAP_RGB,   "divine/wave2.jpg",              nullptr},
    {LOAD_DIVINE_TEXTURE,       2, TEXTURE_MIPMAP_RGB,   "divine/poseidon.jpg",           nullptr},
    {LOAD_DIVINE_TEXTURE,       3, TEXTURE_MIPMAP_RGB,   "divine/wave3.jpg",              nullptr},
    {LOAD_PROJECTILE_TEXTURE,   0, TEXTURE_CLAMP_RGB,    "proyectiles/polifemo11.jpg",    nullptr},
    {LOAD_PROJECTILE_TEXTURE,   1, TEXTURE_CLAMP_RGB,    "proyectiles/polifemo12.jpg",    nullptr},
    {LOAD_PROJECTILE_TEXTURE,   2, TEXTURE_CLAMP_RGB,    "proyectiles/polifemo13.jpg",    nullptr},
    {LOAD_PROJECTILE_COUNT,     1, -1,                   nullptr,                         nullptr},
    {LOAD_SKIN,                 0, TEXTURE_MIPMAP_RGB,   "polifemo/polifemo_1.jpg",       nullptr},
    {LOAD_SKIN,                 1, TEXTURE_MIPMAP_RGB,   "polifemo/polifemo_2.jpg",       "polifemo/polifemo_ce2.jpg"},
    {LOAD_SKIN,                 2, TEXTURE_MIPMAP_RGB,   "polifemo/polifemo_3.jpg",       "polifemo/polifemo_ce3.jpg"},
    {LOAD_SKIN,                 3, TEXTURE_MIPMAP_RGBA,  "polifemo/polifemo_4.tga",       "polifemo/polifemo_ce4.tga"},
    {LOAD_SKIN,                 4, TEXTURE_MIPMAP_RGB,   "polifemo/polifemo_5.jpg",       "polifemo/polifemo_ce5.jpg"},
    {LOAD_BLADE_BLUR,           0, TEXTURE_CLAMP_RGBA,   "polifemo/polifemo_bladeblur.tga", nullptr},
};

// Eleven rows, each an integer and a float, kept in listed order. The module passes this array
// with no count, so its length must equal MODEL_HIT_ZONES. His last four floats are all 8.0,
// against 2.5 to 6.0 in Perseus's table.
static const HitZoneRow polyphemus_hit_zones[] = {
    {1672, 2.0f}, {1675, 4.0f}, {1676, 4.0f}, {1673, 3.0f}, {1674, 3.0f}, {1677, 4.0f},
    {1678, 4.0f}, {1681, 8.0f}, {1682, 8.0f}, {1679, 8.0f}, {1680, 8.0f},
};
// Stops the build if a row is added or dropped.
static_assert(std::size(polyphemus_hit_zones) == MODEL_HIT_ZONES, "eleven hit zones");

// Blocks in the order they are tested, the idle block first; columns as in Jason's table.
static const SeqBlock polyphemus_blocks[] = {
    SEQ_IDLE_BLOCK,
    //                                                   keys           key time     at the end                                  entry       attack window
    // action                    twin                    lo   hi  upto  ticks  rate  flags                          key  action  ticks  key  first  later  shut  flags
    {ACTION_WALK_FORWARD,        SEQ_NO_TWIN,             5,   8,    0,    18,    0, END_NONE,                        0, 0,         10,   0,     0,     0,    0, SEQ_LOOP | SEQ_STEP_CALM},
    {ACTION_WALK_BACK,           SEQ_NO_TWIN,             9,  12,    0,    18,    0, END_NONE,                        0, 0,         10,   0,     0,     0,    0, SEQ_LOOP | SEQ_STEP_CALM},
    {ACTION_JUMP,                SEQ_NO_TWIN,            19,  21,    0,    20,   -1, END_NONE,                        0, 0,          0,   0,     0,     0,    0, SEQ_LOOP | SEQ_STEP_CALM},
    SEQ_LANDING_BLOCK,
    SEQ_CROUCH_BLOCK,
    SEQ_DASH_FORWARD_BLOCK,
    SEQ_DASH_BACK_BLOCK,
    {ACTION_GUARD_STAND,         SEQ_NO_TWIN,            23,  23,    0,    -1,   -1, END_HOLD | END_ATTACK_STATE_0,  23, 0,          8,   0,     0,     0,    0, 0},
    // His two stand blocks share their keys but not their times.
    {ACTION_BLOCK_STAND,         SEQ_NO_TWIN,            23,  24,    0,    10,   -1, END_HOLD,                       24, 0,          4,   0,     0,     0,    0, SEQ_STEP_CALM},
    {ACTION_BLOCK_STAND_B,       SEQ_NO_TWIN,            23,  24,    0,    15,   -1, END_HOLD,                       24, 0,         15,   0,     0,     0,    0, SEQ_STEP_CALM},
    {ACTION_GUARD_CROUCH,        SEQ_NO_TWIN,            25,  25,    0,    -1,   -1, END_HOLD | END_ATTACK_STATE_0,  25, 0,          4,   0,     0,     0,    0, 0},
    {ACTION_BLOCK_CROUCH,        ACTION_BLOCK_CROUCH_B,  26,  27,    0,    10,   -1, END_HOLD,                       27, 0,          4,   0,     0,     0,    0, SEQ_STEP_CALM},
    SEQ_HIT_STAND_BLOCK,
    SEQ_HIT_CROUCH_BLOCK,
    // KEEP: the hard swing opens its window two wide and keeps it open up to its idle.
    {ACTION_HARD_SWING,          SEQ_NO_TWIN,            83,  86,    0,    10,    6, END_IDLE,                        1, 0,          0,   0,     2,     1,    0, SEQ_ENTRY_FROM_0},
    {ACTION_HARD_SWING_FORWARD,  SEQ_NO_TWIN,            87,  90,    0,     8,    7, END_IDLE,                        1, 0,          0,   0,     1,     0,   89, SEQ_ENTRY_FROM_0},
    // The crouching attacks end in plain idle, only on the crouch's key.
    {ACTION_HARD_SWING_CROUCH,   SEQ_NO_TWIN,           104, 107,    0,     7,    8, END_IDLE,                       18, 0,          0,   0,     0,     1,  106, SEQ_ENTRY_FROM_0},
    {ACTION_HARD_SWING_AIR,      SEQ_NO_TWIN,           111, 113,    0,     8,    9, END_AIR_ATTACK,                113, 0,          0,   0,     1,     0,    0, 0},
    {ACTION_KICK,                SEQ_NO_TWIN,            91,  93,    0,    10,   10, END_IDLE,                        1, 0,          0,   0,     1,     1,    0, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_FORWARD,        SEQ_NO_TWIN,            94,  97,    0,    10,   11, END_IDLE,                        1, 0,          0,   0,     0,     1,   96, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_CROUCH,         SEQ_NO_TWIN,            98, 100,    0,    12,   12, END_IDLE,                       18, 0,          0,   0,     1,     0,   99, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_SWEEP,          SEQ_NO_TWIN,           108, 110,    0,    14,   13, END_IDLE,                       18, 0,          0,   0,     1,     0,  109, SEQ_ENTRY_FROM_0},
    {ACTION_KICK_AIR,            SEQ_NO_TWIN,           117, 119,    0,     8,   14, END_AIR_ATTACK,                119, 0,          0,   0,     1,     0,    0, 0},
    SEQ_HIT_AIR_BLOCK,
    {ACTION_LOW_SWING,           SEQ_NO_TWIN,            80,  82,    0,    12,    1, END_IDLE,                        1, 0,          0,   0,     1,     0,   81, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_2,         SEQ_NO_TWIN,            77,  79,    0,    10,    2, END_IDLE,                        1, 0,          0,   0,     1,     0,   78, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_CROUCH,    SEQ_NO_TWIN,           101, 103,    0,    12,    4, END_IDLE,                       18, 0,          0,   0,     1,     0,  102, SEQ_ENTRY_FROM_0},
    {ACTION_LOW_SWING_AIR,       SEQ_NO_TWIN,           114, 116,    0,     8,    5, END_AIR_ATTACK,                116, 0,          0,   0,     1,     0,  115, SEQ_ENTRY_FROM_0},
    {ACTION_KNOCKDOWN,           SEQ_NO_TWIN,            36,  42,    0,     8,   -1, END_SETTLE,                     42, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_EDGE_HIT,            SEQ_NO_TWIN,            43,  50,    0,     8,   -1, END_SETTLE,                     50, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_EDGE_HIT_AIR,        SEQ_NO_TWIN,            68,  76,    0,    10,   -1, END_SETTLE,                     76, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_STUNNED,             SEQ_NO_TWIN,            51,  59,    0,     8,   -1, END_SETTLE_IDLE,                59, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_KO,                  SEQ_NO_TWIN,            60,  67,    0,    10,   -1, END_HOLD,                       67, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_WIN_1,               SEQ_NO_TWIN,           120, 124,    0,    40,   -1, END_HOLD,                      124, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_WIN_2,               SEQ_NO_TWIN,           125, 129,    0,    40,   -1, END_HOLD,                      129, 0,          0,   0,     0,     0,    0, 0},
    {ACTION_TIME_OVER,           SEQ_NO_TWIN,           130, 130,    0,    -1,   -1, END_HOLD,                      130, 0,         10,   0,     0,     0,    0, 0},
    {ACTION_POLYPHEMUS_SPECIAL1, SEQ_NO_TWIN,           131, 133,    0,    12,   15, END_SPECIAL,                     1, 0,          0,   0,     1,     0,  132, 0},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_NO_TWIN,           134, 138,    0,    35,   16, END_SPECIAL_HELD,              138, 0,          0,   0,     0,     0,    0, SEQ_ENTRY_FROM_0},
    SEQ_PROFILE_BLOCK,
    SEQ_PETRIFIED_BLOCK,
};

// Keys are tested with the bank added, which is 0 for him. A step's events run in table order,
// after the block has set its key time. HARD_SWING_FORWARD steps 87 to 88, 88 to 89 and 89 to 90,
// each at 8 rated by factor 7. On the step from 89, the event replaces that time with 12, so only
// the last step takes a different time. KO sets camera_shake to 4 when a step lands on 64.
static const SeqEvent polyphemus_events[] = {
    // action                    when         test              key  event               a         b
    {ACTION_HARD_SWING_FORWARD,  SEQ_ON_STEP, SEQ_FROM_IS,       89, SEQ_KEY_TICKS,      12,        SEQ_NO_RATE},
    {ACTION_KO,                  SEQ_ON_STEP, SEQ_TO_IS,         64, SEQ_CAMERA_SHAKE,    4,        0},
    // The stomp: quick steps that may hit at each, then the long one that leaves the shock.
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_FROM_AT_MOST,  136, SEQ_KEY_TICKS,       6,        16},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_ANY_KEY,        0, SEQ_WINDOW_CLEAR,    0,        0},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_ANY_KEY,        0, SEQ_HIT_LOCK_CLEAR,  0,        0},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_FROM_IS,      137, SEQ_LAUNCH,          0,        0},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_FROM_IS,      137, SEQ_SAMPLE,          SFX_LAND, 127},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_FROM_IS,      137, SEQ_SAMPLE,          SFX_LAND, 127},
    {ACTION_POLYPHEMUS_SPECIAL2, SEQ_ON_STEP, SEQ_FROM_IS,      137, SEQ_CAMERA_SHAKE,    2,        0},
};

// The stomp's shock stands where it was placed and fades.
static const SeqLaunch polyphemus_launches[] = {
    // move                       kind              flat set ahead  height size                  speed rate         decay
    {ACTION_POLYPHEMUS_SPECIAL2, PROJECTILE_STILL, 1,   0,  17.0f, 14.5f, {10.0f, 15.0f, 20.0f}, 0.0f, SEQ_NO_RATE, 0.025f},
};

// The name matches his asset folder, and has_followups is 0 where Perseus has 1. The launch list
// holds the single row the stomp's launch event uses as row 0. That row places a still projectile
// 17 units ahead of pos_x in his facing direction, at his pos_y and a height of 14.5, with a size
// of 10 by 15 by 20. Its speed is 0 whatever its rate, its decay 0.025, and its life starts at 1.
// Counts come from std::size, and the five zero bank offsets keep his keys as written.
const CharacterModule polyphemus_module = {
    "polifemo",
    "data/polyphemus.txt",
    12,                        // body_half_width
    6,                         // body_height
    0.15f,                     // walk_speed
    0,                         // has_followups
    3,                         // projectile_texture_total
    nullptr,                   // tuning_log
    polyphemus_hit_zones,
    polyphemus_load_steps,
    static_cast<int>(std::size(polyphemus_load_steps)),
    {polyphemus_blocks, static_cast<int>(std::size(polyphemus_blocks)), polyphemus_events,
     static_cast<int>(std::size(polyphemus_events)), polyphemus_launches,
     static_cast<int>(std::size(polyphemus_launches)), {0, 0, 0, 0, 0}},
};

// Passes his character id to the shared loader, with slot and alt_skin unchanged, and returns the
// loader's result.
int polyphemus_load(int slot, int alt_skin) { return load_character(CHARACTER_POLYPHEMUS, slot, alt_skin); }

// Meant to be called once per logic tick. His walks step at 18 rated by factor 0, against 8 for
// Perseus. His jump has no upto, so the step bound is hi 21 and the loop wraps from 21 back to 19
// instead of holding, each step a constant 20. His guard blocks end with END_ATTACK_STATE_0, which
// sets attack_state back to ATTACK_STATE_NORMAL. His crouching attacks end on key 18 with end
// action 0.
void polyphemus_animate(Fighter *fighter, Skeleton *skeleton, Skeleton *blur)
{
    // A trace of the stomp: ENTRY_FROM_0 leaves key_from 0 and key_to 134. Steps then run 134 to
    // 135, 135 to 136 and 136 to 137, each at a key time of 6 rated by 16; the event overrides the
    // block's 35. The step 137 to 138 keeps the full 35 rated by 16, and on it the shock is
    // launched, the SFX_LAND rows play and camera_shake becomes 2. Every step zeroes the window
    // and hit lock, so neither carries from one step to the next. The step from 138 passes hi and
    // runs the END_SPECIAL_HELD end.
    sequencer_step(&polyphemus_module.sequence, fighter, skeleton, blur);
}
