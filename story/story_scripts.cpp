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

constexpr int ARES_LAST_SCENE = 7, HEROES_LAST_SCENE = 4;
constexpr u32 FROZEN = 0, FADING = QUAD_FADE, DRIFTING = QUAD_FADE | QUAD_MOVE;
constexpr StoryPicture NO_PICTURE = {-1, 0, nullptr};
static_assert(STORY_SLOTS <= SCREEN_TEXTURES && STORY_SLOTS <= 8 * sizeof(StoryScene::release_mask),
              "a release mask's bit for each story slot");

// The kinds of row a quad script has, each setting only its own fields of quad `quad` when
// scene `scene` (0: the start) runs.
// A picture: slot, half width and height, place x, y, z (alpha 0), flags, alpha step per tick
// and velocity per tick.
constexpr StoryQuadEvent quad_shows(u8 scene, u8 quad, u8 slot, f32 half_w, f32 half_h, f32 x, f32 y, f32 z,
                                    u32 flags, f32 step, f32 vx, f32 vy, f32 vz)
{
    return {scene, quad, QUAD_SETS_ALL, slot, half_w, half_h, x, y, z, flags, step, vx, vy, vz};
}
// A picture that stands unseen and still until a later scene moves it.
constexpr StoryQuadEvent quad_still(u8 scene, u8 quad, u8 slot, f32 half_w, f32 half_h, f32 x, f32 y, f32 z)
{
    return quad_shows(scene, quad, slot, half_w, half_h, x, y, z, FROZEN, 0, 0, 0, 0);
}
// New flags, alpha step and velocity for the picture the quad holds.
constexpr StoryQuadEvent quad_moves(u8 scene, u8 quad, u32 flags, f32 step, f32 vx, f32 vy, f32 vz)
{
    return {scene, quad, QUAD_SETS_MOTION, 0, 0, 0, 0, 0, 0, flags, step, vx, vy, vz};
}
// A new alpha step only: the quad fades in (above 0) or out (below) as its flags allow.
constexpr StoryQuadEvent quad_fades(u8 scene, u8 quad, f32 step)
{
    return {scene, quad, QUAD_SETS_STEP, 0, 0, 0, 0, 0, 0, 0, step, 0, 0, 0};
}
// New flags only (FROZEN keeps the quad at the alpha it reached).
constexpr StoryQuadEvent quad_flags(u8 scene, u8 quad, u32 flags)
{
    return {scene, quad, QUAD_SETS_FLAGS, 0, 0, 0, 0, 0, 0, flags, 0, 0, 0, 0};
}
// New flags and alpha step, the velocity kept.
constexpr StoryQuadEvent quad_flags_fades(u8 scene, u8 quad, u32 flags, f32 step)
{
    return {scene, quad, QUAD_SETS_FLAGS | QUAD_SETS_STEP, 0, 0, 0, 0, 0, 0, flags, step, 0, 0, 0};
}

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
    {SLOTS(0, 9), {{0, 0, STORY_HALF_LEFT}, NO_PICTURE}, 9, 20},                    // 15: the clash
    {0, {{1, 0, STORY_HALF_RIGHT}, NO_PICTURE}, 9, 21},                             // 16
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
    // the start: the three Moirae wait unseen for their pages
    quad_still(0, 0, 4, 8, 8, 5, 0, -8),
    quad_still(0, 1, 3, 8, 8, -6, 0, -8),
    quad_still(0, 2, 2, 8, 8, 0, -1, 0),
    quad_moves(1, 0, DRIFTING, 0.0025f, 0, -0.0005f, 0.005f),
    quad_moves(2, 1, DRIFTING, 0.005f, 0, -0.001f, 0.005f),
    quad_moves(3, 2, DRIFTING, 0.01f, 0, -0.001f, 0.005f),
    quad_fades(4, 0, -0.01f),
    quad_fades(4, 1, -0.01f),
    quad_fades(4, 2, -0.01f),
    // Olympus and Ares
    quad_shows(5, 0, 5, 9, 8, 0, -1, -5, DRIFTING, 0.01f, 0, 0.0005f, 0.005f),
    quad_shows(5, 1, 6, 7.5f, 8, 0.5f, 0, 0, DRIFTING, 0.01f, 0, -0.002f, 0.005f),
    quad_fades(10, 0, -0.01f),
    quad_fades(10, 1, -0.01f),
    // the gods in their hall
    quad_shows(11, 0, 8, 25, 20, 5, 0, -2, DRIFTING, 0.01f, 0, 0, -0.05f),
    quad_shows(11, 1, 2, 7, 8, 5, -1, 0, DRIFTING, 0.01f, 0, 0, -0.05f),
    quad_shows(11, 2, 3, 4, 8, 9, -1, 8, DRIFTING, 0.01f, 0, 0, -0.05f),
    quad_shows(11, 3, 9, 7, 8, 2, -1, 8, DRIFTING, 0.01f, 0, 0, -0.05f),
    quad_shows(11, 4, 7, 5, 8, -3, -1, 10, DRIFTING, 0.01f, 0, 0, -0.05f),
    // KEEP: the five gods stay at whatever alpha they reached
    quad_flags(12, 0, FROZEN),
    quad_flags(12, 1, FROZEN),
    quad_flags(12, 2, FROZEN),
    quad_flags(12, 3, FROZEN),
    quad_flags(12, 4, FROZEN),
    quad_still(12, 5, 11, 4, 8, 0, -1, -1),
    quad_shows(12, 6, 10, 8, 8, -6, 0, 0, DRIFTING, 0.01f, 0.0025f, 0, 0),
    quad_moves(13, 5, DRIFTING, 0.01f, 0.001f, 0, 0),
    quad_flags(13, 6, FROZEN),
    // Zeus among the champions, then the clash
    quad_flags_fades(14, 0, FADING, -0.01f),
    quad_flags_fades(14, 1, FADING, -0.01f),
    quad_flags_fades(14, 2, FADING, -0.01f),
    quad_flags_fades(14, 3, FADING, -0.01f),
    quad_flags_fades(14, 4, FADING, -0.01f),
    quad_flags_fades(14, 5, FADING, -0.01f),
    quad_flags_fades(14, 6, FADING, -0.01f),
    quad_shows(14, 7, 12, 10, 8, 0, 0, 0, FADING, 0.01f, 0, 0, 0),
    quad_shows(15, 8, 13, 8.25f, 8, -4, 0, 0, FADING, 0.01f, 0, 0, 0),
    quad_fades(16, 7, -0.01f),
    quad_fades(16, 8, -0.005f),
    quad_shows(17, 0, 0, 4, 8, -4, 0, -5, FADING, 0.005f, 0, 0, 0),
    quad_shows(17, 1, 1, 4, 8, 4, 0, -5, FROZEN, 0.005f, 0, 0, 0),
    quad_flags(18, 1, FADING),
    quad_fades(19, 0, -0.002f),
    quad_fades(19, 1, -0.002f),
    // the forge
    quad_shows(20, 0, 8, 8.25f, 8, 0, 0, 0, DRIFTING, 0.005f, -0.001f, 0, 0),
    quad_shows(20, 1, 9, 8.25f, 8, 5, 0, 2, DRIFTING, 0.005f, -0.005f, 0, 0),
    // the six heroes' portraits
    quad_fades(21, 0, -0.005f),
    quad_fades(21, 1, -0.005f),
    quad_shows(21, 2, 2, 2, 4, -2, 4, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_shows(21, 3, 3, 1, 4, 2, 4, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_shows(21, 4, 4, 2, 4, -5, 0, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_shows(21, 5, 5, 1, 4, 5, 0, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_shows(21, 6, 6, 2, 4, -2, -4, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_shows(21, 7, 7, 2, 4, 2, -4, -2, DRIFTING, 0.005f, 0, 0, 0.01f),
    quad_fades(22, 2, -0.005f),
    quad_fades(22, 3, -0.005f),
    quad_fades(22, 4, -0.005f),
    quad_fades(22, 5, -0.005f),
    quad_fades(22, 6, -0.005f),
    quad_fades(22, 7, -0.005f),
    // the Moirae again, one per speaker
    quad_shows(23, 0, 8, 8, 8, 4, -1, -1, DRIFTING, 0.0025f, 0, 0.0005f, -0.01f),
    quad_still(23, 1, 9, 8, 8, -4, -1, -1),
    quad_shows(23, 2, 10, 8, 8, 0, -1, 0, FROZEN, 0, 0, 0, 0.01f),
    quad_fades(24, 0, -0.005f),
    quad_moves(24, 1, DRIFTING, 0.005f, 0, 0.001f, -0.01f),
    quad_fades(25, 1, -0.005f),
    quad_moves(25, 2, DRIFTING, 0.01f, 0, 0.001f, -0.01f),
    quad_fades(26, 2, -0.005f),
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
    quad_still(0, 0, 0, 10.25f, 8, 0, 0, -3),
    quad_still(0, 1, 1, 8.25f, 8, 6, 0, -2),
    quad_moves(1, 0, DRIFTING, 0.01f, -0.0005f, 0, 0),
    quad_moves(1, 1, DRIFTING, 0.01f, -0.001f, 0, 0),
    quad_flags_fades(2, 1, DRIFTING, -0.005f),
    quad_flags_fades(3, 0, DRIFTING, -0.005f),
    quad_shows(4, 2, 3, 4.25f, 8, 3, 0, -2, DRIFTING, 0.001f, 0.0001f, 0, 0),
    quad_shows(4, 3, 2, 6.25f, 8, 0, -0.5f, -8, FADING, 0.05f, 0, 0, 0),
    quad_shows(5, 0, 5, 4.25f, 8, 6, 0, -2, DRIFTING, 0.001f, -0.0001f, 0, 0),
    quad_shows(5, 1, 4, 9.25f, 8, 0, 0, -2, DRIFTING, 0.005f, 0, 0, 0),
    quad_flags_fades(6, 0, DRIFTING, -0.005f),
    quad_flags_fades(6, 1, DRIFTING, -0.005f),
    quad_shows(7, 2, 6, 7.25f, 8, 0, 0, 2.5f, DRIFTING, 0.005f, 0, 0.001f, 0),
};

static const StoryQuadEvent heroes_quad_events[] = {
    quad_still(0, 0, 0, 10.25f, 8, 0, 0, -4),
    quad_still(0, 1, 1, 4.25f, 8, -6, 0, -2),
    quad_shows(0, 2, 2, 9.25f, 8, 0, 0, -2, FADING, 0, 0, 0, 0),   // beyond the count until scene 3
    quad_moves(1, 0, DRIFTING, 0.0025f, -0.0005f, 0, 0),
    quad_moves(1, 1, DRIFTING, 0.0025f, 0.001f, 0, 0),
    quad_fades(2, 0, -0.05f),
    quad_fades(2, 1, -0.05f),
    quad_moves(3, 2, DRIFTING, 0.1f, 0, 0, 0.005f),
    quad_fades(4, 2, -0.01f),
    quad_shows(4, 3, 3, 9.25f, 8, -1, 0, 0, DRIFTING, 0.0025f, 0.001f, 0, 0),   // its alpha still 0 from the start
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
    for (int slot = 0; slot < STORY_SLOTS; slot++)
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

void story_slots_note(const StoryScene *scene, const char *slots[])
{
    for (int slot = 0; slot < STORY_SLOTS; slot++)
        if (scene->release_mask & (1u << slot))
            slots[slot] = nullptr;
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
    bool seen_before = into->alpha >= STORY_SHOWN_ALPHA, seen_now = half.alpha >= STORY_SHOWN_ALPHA;
    if (seen_now && !seen_before)
        into->drawn = half.drawn;
    else if (seen_now)
        into->drawn = {std::min(into->drawn.left, half.drawn.left), std::max(into->drawn.right, half.drawn.right),
                       std::max(into->drawn.top, half.drawn.top), std::min(into->drawn.bottom, half.drawn.bottom)};
    into->alpha = std::max(into->alpha, half.alpha);
    into->fading_out = into->fading_out && half.fading_out;
}

// Quad i as the picture it shows; false for no picture or a logo.
static bool story_quad_shown(u32 i, const char *const slots[], StoryShown *out)
{
    const StoryQuad &q = story_quads[i];
    const char *entry = q.texture < STORY_SLOTS ? slots[q.texture] : nullptr;
    if (!entry || std::strncmp(entry, "titulo/", 7) == 0)
        return false;
    StoryRect r = story_quad_rect(&q), whole = r;
    f32 w = r.right - r.left;
    if (std::strcmp(entry, STORY_HALF_LEFT) == 0)
        whole.right += w;
    if (std::strcmp(entry, STORY_HALF_RIGHT) == 0) {
        whole.left -= w;
        entry = STORY_HALF_LEFT;
    }
    bool fading_out = (q.flags & QUAD_FADE) && q.alpha_step < 0.0f;
    *out = {entry, whole, r, q.alpha, static_cast<int>(i), fading_out};
    return true;
}

int story_quads_shown(const char *const slots[], StoryShown out[])
{
    int count = 0;
    for (u32 i = 0; i < story_quad_count && i < STORY_QUADS; i++) {
        StoryShown half;
        if (!story_quad_shown(i, slots, &half))
            continue;
        int same = 0;
        while (same < count && std::strcmp(out[same].entry, half.entry) != 0)
            same++;
        if (same == count)
            out[count++] = half;
        else
            story_halves_join(&out[same], half);
    }
    return count;
}
