// The quad scripts of the opening story and the faction endings run as tables: each scene's
// rows set fields of its quads, one short loop applies them, and one step moves the screen a
// tick; the game, the data builder and the tests all run the scripts through these.
#include "story/story.h"

#include "story/story_local.h"

#include "engine/engine.h"
#include "game/game.h"

#include <iterator>

constexpr int INTRO_LAST_SCENE = 26, ARES_LAST_SCENE = 7, HEROES_LAST_SCENE = 4;
constexpr u32 FROZEN = 0, FADING = QUAD_FADE, DRIFTING = QUAD_FADE | QUAD_MOVE;
constexpr u8 ALL = QUAD_SETS_ALL, MOTION = QUAD_SETS_MOTION, STEP = QUAD_SETS_STEP, FLAGS = QUAD_SETS_FLAGS;
constexpr u8 FLAGS_STEP = QUAD_SETS_FLAGS | QUAD_SETS_STEP;
constexpr StoryPicture NO_PICTURE = {-1, 0, nullptr};

// ---- the opening story -------------------------------------------------------------------------
constexpr u16 SLOTS(int first, int last)
{
    return static_cast<u16>(((1u << (last + 1)) - 1) & ~((1u << first) - 1));
}

static const StoryScene intro_script_scenes[] = {
    // release, loads (slot, level 0 only, entry), quads, next cue
    {0, {{INTRO_SLOT_MAKER_LOGO, 0, "titulo/intro_brisvale.jpg"}, {INTRO_SLOT_GAME_LOGO, 1, "titulo/logov.jpg"},
         {2, 0, "intro/atropos01.tga"}, {3, 0, "intro/laquesis02.tga"}, {4, 0, "intro/cloto01.tga"}}, 3, 3},   // 0: the start
    {0, {NO_PICTURE}, 3, 4},                                                       // 1: Clotho
    {0, {{5, 0, "intro/olimpo01.tga"}, NO_PICTURE}, 3, 5},                          // 2: Lachesis
    {0, {{6, 0, "intro/ares02.tga"}, NO_PICTURE}, 3, 7},                            // 3: Atropos
    {0, {NO_PICTURE}, 3, 8},                                                       // 4: they fade
    {SLOTS(2, 4), {{2, 0, "intro/ares01.tga"}, NO_PICTURE}, 2, 9},                  // 5: Olympus, Ares
    {0, {{3, 0, "intro/artemisa01.tga"}, NO_PICTURE}, 2, 10},                       // 6
    {0, {{7, 0, "intro/hades01.tga"}, NO_PICTURE}, 2, 11},                          // 7
    {0, {{8, 0, "intro/olimpo03.tga"}, NO_PICTURE}, 2, 12},                         // 8
    {0, {{9, 0, "intro/apolo01.tga"}, NO_PICTURE}, 2, 13},                          // 9
    {0, {NO_PICTURE}, 2, 14},                                                      // 10
    {SLOTS(5, 6), {{10, 0, "intro/zeus02.tga"}, NO_PICTURE}, 5, 15},                // 11: the gods
    {0, {{11, 0, "intro/hera02.tga"}, NO_PICTURE}, 7, 16},                          // 12: Hera
    {0, {{12, 0, "intro/olimpo02.tga"}, NO_PICTURE}, 7, 17},                        // 13
    {0, {{13, 0, "intro/zeus03.tga"}, NO_PICTURE}, 8, 18},                          // 14
    {SLOTS(0, 9), {{0, 0, "intro/clash00.tga"}, NO_PICTURE}, 9, 20},                // 15: the clash
    {0, {{1, 0, "intro/clash01.tga"}, NO_PICTURE}, 9, 21},                          // 16
    {SLOTS(10, 10) | SLOTS(12, 12), {{8, 0, "intro/hefesto01.tga"}, NO_PICTURE}, 2, 23},   // 17
    {0, {{9, 0, "intro/hefesto02.tga"}, NO_PICTURE}, 2, 24},                        // 18
    {0, {{2, 0, "intro/jason.tga"}, {3, 0, "intro/atalanta.tga"}, {4, 0, "intro/odiseo.tga"}, NO_PICTURE}, 2, 25},  // 19
    {0, {{5, 0, "intro/hipolita.tga"}, {6, 0, "intro/perseo.tga"}, {7, 0, "intro/polifemo.tga"}, NO_PICTURE}, 2, 26},  // 20
    {0, {{10, 0, "intro/atropos01.tga"}, NO_PICTURE}, 8, 27},                       // 21: the heroes
    {0, {{9, 0, "intro/laquesis02.tga"}, NO_PICTURE}, 8, 28},                       // 22
    {SLOTS(0, 7), {{8, 0, "intro/cloto01.tga"}, NO_PICTURE}, 3, 29},                // 23: the Moirae
    {0, {NO_PICTURE}, 3, 30},                                                      // 24
    {0, {NO_PICTURE}, 3, 31},                                                      // 25
    {0, {NO_PICTURE}, 3, STORY_CUE_NONE},                                          // 26
};
static_assert(std::size(intro_script_scenes) == INTRO_LAST_SCENE + 1, "one row per scene and the start");

static const StoryQuadEvent intro_quad_events[] = {
    // scene quad sets slot half w, h   x, y, z        flags   step     velocity x, y, z
    // the start: the three Moirae wait unseen for their pages
    {0, 0, ALL, 4, 8, 8,       5, 0, -8,      FROZEN, 0,       0, 0, 0},
    {0, 1, ALL, 3, 8, 8,       -6, 0, -8,     FROZEN, 0,       0, 0, 0},
    {0, 2, ALL, 2, 8, 8,       0, -1, 0,      FROZEN, 0,       0, 0, 0},
    {1, 0, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.0025f, 0, -0.0005f, 0.005f},
    {2, 1, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.005f, 0, -0.001f, 0.005f},
    {3, 2, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.01f, 0, -0.001f, 0.005f},
    {4, 0, STEP, 0, 0, 0,      0, 0, 0,       0, -0.01f,       0, 0, 0},
    {4, 1, STEP, 0, 0, 0,      0, 0, 0,       0, -0.01f,       0, 0, 0},
    {4, 2, STEP, 0, 0, 0,      0, 0, 0,       0, -0.01f,       0, 0, 0},
    // Olympus and Ares
    {5, 0, ALL, 5, 9, 8,       0, -1, -5,     DRIFTING, 0.01f, 0, 0.0005f, 0.005f},
    {5, 1, ALL, 6, 7.5f, 8,    0.5f, 0, 0,    DRIFTING, 0.01f, 0, -0.002f, 0.005f},
    {10, 0, STEP, 0, 0, 0,     0, 0, 0,       0, -0.01f,       0, 0, 0},
    {10, 1, STEP, 0, 0, 0,     0, 0, 0,       0, -0.01f,       0, 0, 0},
    // the gods in their hall
    {11, 0, ALL, 8, 25, 20,    5, 0, -2,      DRIFTING, 0.01f, 0, 0, -0.05f},
    {11, 1, ALL, 2, 7, 8,      5, -1, 0,      DRIFTING, 0.01f, 0, 0, -0.05f},
    {11, 2, ALL, 3, 4, 8,      9, -1, 8,      DRIFTING, 0.01f, 0, 0, -0.05f},
    {11, 3, ALL, 9, 7, 8,      2, -1, 8,      DRIFTING, 0.01f, 0, 0, -0.05f},
    {11, 4, ALL, 7, 5, 8,      -3, -1, 10,    DRIFTING, 0.01f, 0, 0, -0.05f},
    // KEEP: the five gods stay at whatever alpha they reached
    {12, 0, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    {12, 1, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    {12, 2, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    {12, 3, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    {12, 4, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    {12, 5, ALL, 11, 4, 8,     0, -1, -1,     FROZEN, 0,       0, 0, 0},
    {12, 6, ALL, 10, 8, 8,     -6, 0, 0,      DRIFTING, 0.01f, 0.0025f, 0, 0},
    {13, 5, MOTION, 0, 0, 0,   0, 0, 0,       DRIFTING, 0.01f, 0.001f, 0, 0},
    {13, 6, FLAGS, 0, 0, 0,    0, 0, 0,       FROZEN, 0,       0, 0, 0},
    // Zeus among the champions, then the clash
    {14, 0, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 1, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 2, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 3, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 4, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 5, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 6, FLAGS_STEP, 0, 0, 0, 0, 0, 0,     FADING, -0.01f,  0, 0, 0},
    {14, 7, ALL, 12, 10, 8,    0, 0, 0,       FADING, 0.01f,   0, 0, 0},
    {15, 8, ALL, 13, 8.25f, 8, -4, 0, 0,      FADING, 0.01f,   0, 0, 0},
    {16, 7, STEP, 0, 0, 0,     0, 0, 0,       0, -0.01f,       0, 0, 0},
    {16, 8, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {17, 0, ALL, 0, 4, 8,      -4, 0, -5,     FADING, 0.005f,  0, 0, 0},
    {17, 1, ALL, 1, 4, 8,      4, 0, -5,      FROZEN, 0.005f,  0, 0, 0},
    {18, 1, FLAGS, 0, 0, 0,    0, 0, 0,       FADING, 0,       0, 0, 0},
    {19, 0, STEP, 0, 0, 0,     0, 0, 0,       0, -0.002f,      0, 0, 0},
    {19, 1, STEP, 0, 0, 0,     0, 0, 0,       0, -0.002f,      0, 0, 0},
    // the forge
    {20, 0, ALL, 8, 8.25f, 8,  0, 0, 0,       DRIFTING, 0.005f, -0.001f, 0, 0},
    {20, 1, ALL, 9, 8.25f, 8,  5, 0, 2,       DRIFTING, 0.005f, -0.005f, 0, 0},
    // the six heroes' portraits
    {21, 0, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {21, 1, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {21, 2, ALL, 2, 2, 4,      -2, 4, -2,     DRIFTING, 0.005f, 0, 0, 0.01f},
    {21, 3, ALL, 3, 1, 4,      2, 4, -2,      DRIFTING, 0.005f, 0, 0, 0.01f},
    {21, 4, ALL, 4, 2, 4,      -5, 0, -2,     DRIFTING, 0.005f, 0, 0, 0.01f},
    {21, 5, ALL, 5, 1, 4,      5, 0, -2,      DRIFTING, 0.005f, 0, 0, 0.01f},
    {21, 6, ALL, 6, 2, 4,      -2, -4, -2,    DRIFTING, 0.005f, 0, 0, 0.01f},
    {21, 7, ALL, 7, 2, 4,      2, -4, -2,     DRIFTING, 0.005f, 0, 0, 0.01f},
    {22, 2, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {22, 3, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {22, 4, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {22, 5, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {22, 6, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {22, 7, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    // the Moirae again, one per speaker
    {23, 0, ALL, 8, 8, 8,      4, -1, -1,     DRIFTING, 0.0025f, 0, 0.0005f, -0.01f},
    {23, 1, ALL, 9, 8, 8,      -4, -1, -1,    FROZEN, 0,       0, 0, 0},
    {23, 2, ALL, 10, 8, 8,     0, -1, 0,      FROZEN, 0,       0, 0, 0.01f},
    {24, 0, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {24, 1, MOTION, 0, 0, 0,   0, 0, 0,       DRIFTING, 0.005f, 0, 0.001f, -0.01f},
    {25, 1, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
    {25, 2, MOTION, 0, 0, 0,   0, 0, 0,       DRIFTING, 0.01f, 0, 0.001f, -0.01f},
    {26, 2, STEP, 0, 0, 0,     0, 0, 0,       0, -0.005f,      0, 0, 0},
};

// ---- the faction endings ----------------------------------------------------------------------
static const StoryScene ares_script_scenes[] = {
    // release, loads (slot, level 0 only, entry), quads, next cue
    {0, {{0, 0, "finales/fina_01.tga"}, {1, 0, "finales/fina_02.tga"}, NO_PICTURE}, 2, 1},   // the start
    {0, {{2, 0, "finales/fina_03.tga"}, NO_PICTURE}, 2, 4},
    {0, {{3, 0, "finales/fina_04.tga"}, NO_PICTURE}, 2, 7},
    {0, {{4, 0, "finales/fina_05.tga"}, NO_PICTURE}, 2, 9},
    {0, {{5, 0, "finales/fina_06.tga"}, NO_PICTURE}, 4, 13},
    {0, {{6, 0, "finales/fina_07.tga"}, NO_PICTURE}, 2, 15},
    {0, {{6, 0, "finales/fina_07.tga"}, NO_PICTURE}, 2, 16},   // KEEP: loaded again, as the scene always did
    {0, {NO_PICTURE}, 3, STORY_CUE_NONE},
};
static_assert(std::size(ares_script_scenes) == ARES_LAST_SCENE + 1, "the start and seven scenes");

static const StoryScene heroes_script_scenes[] = {
    {0, {{0, 0, "finales/finz_01.tga"}, {1, 0, "finales/finz_02.tga"}, {2, 0, "finales/finz_03.tga"}}, 2, 1},
    {0, {NO_PICTURE}, 2, 3},
    {0, {NO_PICTURE}, 2, 4},
    {0, {{3, 0, "finales/finz_04.tga"}, NO_PICTURE}, 3, 7},
    {0, {NO_PICTURE}, 4, STORY_CUE_NONE},
};
static_assert(std::size(heroes_script_scenes) == HEROES_LAST_SCENE + 1, "the start and four scenes");

static const StoryQuadEvent ares_quad_events[] = {
    // scene quad sets slot half w, h   x, y, z        flags   step     velocity x, y, z
    {0, 0, ALL, 0, 10.25f, 8,  0, 0, -3,      FROZEN, 0,        0, 0, 0},
    {0, 1, ALL, 1, 8.25f, 8,   6, 0, -2,      FROZEN, 0,        0, 0, 0},
    {1, 0, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.01f,  -0.0005f, 0, 0},
    {1, 1, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.01f,  -0.001f, 0, 0},
    {2, 1, FLAGS_STEP, 0, 0, 0, 0, 0, 0,      DRIFTING, -0.005f, 0, 0, 0},
    {3, 0, FLAGS_STEP, 0, 0, 0, 0, 0, 0,      DRIFTING, -0.005f, 0, 0, 0},
    {4, 2, ALL, 3, 4.25f, 8,   3, 0, -2,      DRIFTING, 0.001f, 0.0001f, 0, 0},
    {4, 3, ALL, 2, 6.25f, 8,   0, -0.5f, -8,  FADING, 0.05f,    0, 0, 0},
    {5, 0, ALL, 5, 4.25f, 8,   6, 0, -2,      DRIFTING, 0.001f, -0.0001f, 0, 0},
    {5, 1, ALL, 4, 9.25f, 8,   0, 0, -2,      DRIFTING, 0.005f, 0, 0, 0},
    {6, 0, FLAGS_STEP, 0, 0, 0, 0, 0, 0,      DRIFTING, -0.005f, 0, 0, 0},
    {6, 1, FLAGS_STEP, 0, 0, 0, 0, 0, 0,      DRIFTING, -0.005f, 0, 0, 0},
    {7, 2, ALL, 6, 7.25f, 8,   0, 0, 2.5f,    DRIFTING, 0.005f, 0, 0.001f, 0},
};

static const StoryQuadEvent heroes_quad_events[] = {
    // scene quad sets slot half w, h   x, y, z        flags   step     velocity x, y, z
    {0, 0, ALL, 0, 10.25f, 8,  0, 0, -4,      FROZEN, 0,        0, 0, 0},
    {0, 1, ALL, 1, 4.25f, 8,   -6, 0, -2,     FROZEN, 0,        0, 0, 0},
    {0, 2, ALL, 2, 9.25f, 8,   0, 0, -2,      FADING, 0,        0, 0, 0},   // beyond the count until scene 3
    {1, 0, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.0025f, -0.0005f, 0, 0},
    {1, 1, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.0025f, 0.001f, 0, 0},
    {2, 0, STEP, 0, 0, 0,      0, 0, 0,       0, -0.05f,        0, 0, 0},
    {2, 1, STEP, 0, 0, 0,      0, 0, 0,       0, -0.05f,        0, 0, 0},
    {3, 2, MOTION, 0, 0, 0,    0, 0, 0,       DRIFTING, 0.1f,   0, 0, 0.005f},
    {4, 2, STEP, 0, 0, 0,      0, 0, 0,       0, -0.01f,        0, 0, 0},
    {4, 3, ALL, 3, 9.25f, 8,   -1, 0, 0,      DRIFTING, 0.0025f, 0.001f, 0, 0},   // its alpha still 0 from the start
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
static_assert(std::size(story_scripts) == STORY_INTRO + 1, "one script per story kind");

static void story_quad_event_apply(const StoryQuadEvent *e)
{
    if (e->quad >= STORY_QUADS)
        return;
    StoryQuad *q = &story_quads[e->quad];
    if (e->sets & QUAD_SETS_PICTURE)
        story_quad_set(e->quad, e->slot, e->half_w, e->half_h, e->x, e->y, e->z, 0.0f, q->flags, q->alpha_step,
                       q->velocity[0], q->velocity[1], q->velocity[2]);
    if (e->sets & QUAD_SETS_FLAGS)
        q->flags = e->flags;
    if (e->sets & QUAD_SETS_STEP)
        q->alpha_step = e->alpha_step;
    if (e->sets & QUAD_SETS_VELOCITY) {
        q->velocity[0] = e->vx;
        q->velocity[1] = e->vy;
        q->velocity[2] = e->vz;
    }
}

void story_scene_apply()
{
    if (story_kind > STORY_INTRO)
        return;
    const StoryScript *script = &story_scripts[story_kind];
    if (story_scene >= script->scene_count)
        return;
    for (u32 i = 0; i < script->event_count; i++)
        if (script->events[i].scene == story_scene)
            story_quad_event_apply(&script->events[i]);
    story_quad_count = script->scenes[story_scene].quad_count;
    story_cue_pages[story_scene] = script->scenes[story_scene].next_cue;
}

void story_script_begin(u8 kind)
{
    if (kind > STORY_INTRO)
        return;
    story_scenes_reset(kind);
    story_text_start(story_scripts[kind].text);
    story_scene_apply();
}

bool story_screen_step()
{
    story_quads_step();
    return story_typewriter_step() && story_cue_due();
}

bool story_scene_pictures_load(const StoryScene *scene)
{
    for (int slot = 0; slot < 16; slot++)
        if (scene->release_mask & (1u << slot))
            story_slot_release(slot);
    for (const StoryPicture &picture : scene->loads) {
        if (picture.slot < 0 || !picture.entry)
            break;
        int mode = picture.clamp_rgb ? TEXTURE_CLAMP_RGB : TEXTURE_MIPMAP_RGBA_FULL;
        if (!story_slot_load(picture.slot, picture.entry, mode))
            return false;
    }
    return true;
}

int story_script_start(u8 kind, const char *tune, bool release_fight_pictures, int state)
{
    story_kind = kind;
    music_stop();
    if (music_play(tune) != 0) {
        load_error = 1;
        return 1;
    }
    story_scenes_reset(kind);
    story_ticks = 0;
    if (release_fight_pictures)
        story_fight_pictures_release(false);
    if (!story_scene_pictures_load(&story_scripts[kind].scenes[0])) {
        load_error = 1;
        return 2;
    }
    story_script_begin(kind);
    game_state = state;
    return 0;
}

StoryRect story_quad_rect(const StoryQuad *q)
{
    f32 s = STORY_EYE_DISTANCE / (STORY_EYE_DISTANCE - q->position[2]);
    return {(q->position[0] + q->corners[0][0]) * s, (q->position[0] + q->corners[2][0]) * s,
            (q->position[1] + q->corners[0][1]) * s, (q->position[1] + q->corners[2][1]) * s};
}
