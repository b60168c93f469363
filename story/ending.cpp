// The character endings: what the ladder's winner wished for, typed over two or three pictures
// that slide into place and cross-fade at their cue pages.
#include "story/story.h"

#include "story/story_local.h"

#include "arenas/arenas.h"
#include "characters/characters.h"
#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/game.h"

#include <GL/gl.h>

#include <cstring>
#include <iterator>

constexpr f32 SLIDE_DISTANCE = 16.0f;
constexpr f32 END_FADE = 0.9f;
constexpr EndingSlide UP = ENDING_SLIDE_UP, DOWN = ENDING_SLIDE_DOWN, LEFT = ENDING_SLIDE_LEFT, RIGHT = ENDING_SLIDE_RIGHT;

const EndingPicture ending_scripts[][ENDING_PICTURES] = {
    // per picture: entry, slide, cue page, fade ticks, rectangle (left, right, top, bottom)
    {{"finales/jasonf1.jpg", RIGHT, 0, 480, {-9, 9, 7, -6.5f}}, {"finales/jasonf2.jpg", LEFT, 3, 640, {-9, 9, 7, -6.5f}}},
    {{"finales/odiseof1.jpg", RIGHT, 0, 360, {-9, 9, 6.5f, -7}}, {"finales/odiseof2.jpg", LEFT, 6, 640, {-9, 9, 7, -6.5f}},
     {"finales/odiseof3.jpg", DOWN, 14, 640, {-9, 9, 7, -10}}},
    {{"finales/atalantaf1.jpg", DOWN, 0, 480, {-9, 9, 7, -15}}, {"finales/atalantaf2.jpg", LEFT, 7, 640, {-10, 10, 8, -8}}},
    {{"finales/perseof1.jpg", RIGHT, 0, 360, {-9, 9, 6.5f, -7}}, {"finales/perseof2.jpg", LEFT, 6, 640, {-9, 9, 7, -6.5f}},
     {"finales/perseof3.jpg", UP, 22, 800, {-9, 9, 10, -7}}},
    {{"finales/hipolitaf1.jpg", RIGHT, 0, 360, {-9, 9, 6.5f, -7}}, {"finales/hipolitaf2.jpg", LEFT, 6, 640, {-9, 9, 7, -6.5f}},
     {"finales/hipolitaf3.jpg", DOWN, 11, 640, {-9, 9, 7, -14}}},
    {{"finales/polifemof1.jpg", DOWN, 0, 480, {-9, 9, 7, -11}}, {"finales/polifemof2.jpg", DOWN, 5, 640, {-9, 9, 7, -11}}},
    {{"finales/minotaurof1.jpg", RIGHT, 0, 360, {-9, 9, 6.5f, -7}}, {"finales/minotaurof2.jpg", UP, 2, 480, {-9, 9, 14, -7}},
     {"finales/minotaurof3.jpg", LEFT, 7, 640, {-9, 9, 6.5f, -7}}},
    {{"finales/medusaf1.jpg", RIGHT, 0, 360, {-9, 9, 6.5f, -7}}, {"finales/medusaf2.jpg", DOWN, 4, 480, {-9, 9, 7, -14}},
     {"finales/medusaf3.jpg", LEFT, 11, 640, {-9, 9, 7, -6.5f}}},
    {{"finales/esfingef1.jpg", UP, 0, 480, {-9, 9, 15, -7}}, {"finales/esfingef2.jpg", LEFT, 3, 640, {-9, 9, 7, -6.5f}}},
    {{"finales/hidraf1.jpg", LEFT, 0, 480, {-9, 9, 6.5f, -6.5f}}, {"finales/hidraf2.jpg", RIGHT, 5, 480, {-9, 9, 6.5f, -6.5f}}},
    {{"finales/aresf1.jpg", RIGHT, 0, 480, {-8.5f, 8.5f, 7, -6.5f}}, {"finales/aresf2.jpg", DOWN, 4, 640, {-9, 9, 7, -11}}},
    {{"finales/atropof1.jpg", RIGHT, 0, 480, {-8.5f, 8.5f, 7.5f, -7}}, {"finales/atropof2.jpg", LEFT, 7, 480, {-9, 9, 7, -6.5f}}},
};
static_assert(std::size(ending_scripts) == CHARACTER_COUNT, "one ending per character");

const char *ending_text(int character)
{
    return character >= 0 && character < CHARACTER_COUNT ? ending_texts[character] : "";
}

// Screen lifetime: the picture script of the running ending, filled by its loader from
// ending_scripts, and where it stands.
u32 ending_script_modes[ENDING_MAX_PICTURES];
f32 ending_script_fade_ticks[ENDING_MAX_PICTURES];
f32 ending_quad_left[ENDING_MAX_PICTURES], ending_quad_right[ENDING_MAX_PICTURES];
f32 ending_quad_top[ENDING_MAX_PICTURES], ending_quad_bottom[ENDING_MAX_PICTURES];
u32 story_picture_index;
f32 story_picture_fade;     // 0..1
u32 ending_draw_mode;
u32 ending_texture, ending_prev_texture;
f32 ending_prev_left, ending_prev_right, ending_prev_top, ending_prev_bottom;
i32 ending_last_change = -1;

i32 ending_winner()
{
    i32 id = game_mode == GAME_MODE_ARCADE_P1 ? p1_character : game_mode == GAME_MODE_ARCADE_P2 ? p2_character : 0;
    return id >= 0 && id < CHARACTER_COUNT ? id : 0;
}

static int ending_picture_count(int id)
{
    int count = 0;
    while (count < ENDING_PICTURES && ending_scripts[id][count].entry)
        count++;
    return count;
}

// Picture k of the running script from a picture of the source table (an empty one clears it).
static void ending_script_set(int k, const EndingPicture &picture)
{
    ending_script_modes[k] = picture.mode;
    ending_script_fade_ticks[k] = picture.fade_ticks;
    ending_quad_left[k] = picture.rect.left;
    ending_quad_right[k] = picture.rect.right;
    ending_quad_top[k] = picture.rect.top;
    ending_quad_bottom[k] = picture.rect.bottom;
}

void ending_script_begin(int id)
{
    if (id < 0 || id >= CHARACTER_COUNT)
        return;
    story_text_start(ending_texts[id]);
    int count = ending_picture_count(id);
    for (int k = 0; k < ENDING_MAX_PICTURES; k++)
        ending_script_set(k, k < count ? ending_scripts[id][k] : EndingPicture{});
    for (int k = 0; k < count; k++)
        story_cue_pages[k] = ending_scripts[id][k].cue_page;
    story_cue_pages[count] = STORY_CUE_NONE;
    story_picture_fade = 0.0f;
    ending_last_change = -1;
    story_picture_index = 0;
    ending_draw_mode = ending_script_modes[0];
    ending_texture = 0;
    ending_prev_texture = 0;
}

// The pictures into slots 0..2, then the text and the script; 2 at the first picture missing.
static int ending_load(int id)
{
    for (int k = 0; k < ending_picture_count(id); k++)
        if (!story_slot_load(k, ending_scripts[id][k].entry, TEXTURE_MIPMAP_RGBA_FULL))
            return 2;
    ending_script_begin(id);
    return 0;
}

int ending_load_jason() { return ending_load(CHARACTER_JASON); }
int ending_load_odysseus() { return ending_load(CHARACTER_ODYSSEUS); }
int ending_load_atalanta() { return ending_load(CHARACTER_ATALANTA); }
int ending_load_perseus() { return ending_load(CHARACTER_PERSEUS); }
int ending_load_hippolyte() { return ending_load(CHARACTER_HIPPOLYTE); }
int ending_load_polyphemus() { return ending_load(CHARACTER_POLYPHEMUS); }
int ending_load_minotaur() { return ending_load(CHARACTER_MINOTAUR); }
int ending_load_medusa() { return ending_load(CHARACTER_MEDUSA); }
int ending_load_sphinx() { return ending_load(CHARACTER_SPHINX); }
int ending_load_hydra() { return ending_load(CHARACTER_HYDRA); }
int ending_load_ares() { return ending_load(CHARACTER_ARES); }
int ending_load_atropos() { return ending_load(CHARACTER_ATROPOS); }

static int (*const ending_loaders[])() = {
    ending_load_jason,  ending_load_odysseus, ending_load_atalanta, ending_load_perseus,
    ending_load_hippolyte, ending_load_polyphemus, ending_load_minotaur, ending_load_medusa,
    ending_load_sphinx, ending_load_hydra,    ending_load_ares,     ending_load_atropos,
};
static_assert(std::size(ending_loaders) == CHARACTER_COUNT, "one loader per character");

void story_fight_pictures_release(bool with_fighters_extras)
{
    if (with_fighters_extras) {
        texture_table_delete(divine_textures, DIVINE_TEXTURE_COUNT);
        divine_texture_count = 0;
        texture_table_delete(projectile_textures, PROJECTILE_TEXTURE_COUNT);
        title_textures_free();
    }
    texture_table_delete(skin_textures, SKIN_TEXTURE_COUNT);
    skin_texture_count = 0;
    texture_table_delete(screen_textures, SCREEN_TEXTURES);
    screen_texture_count = 0;
    texture_table_delete(stage_textures, STAGE_TEXTURE_SLOTS);
    stage_texture_count = 0;
}

int ending_start()
{
    music_stop();
    if (music_play("musica/tavrosk2.ogg") != 0)
        return 1;
    story_fight_pictures_release(true);
    if (ending_loaders[ending_winner()]() != 0) {
        quit_request = 1;
        return 1;
    }
    game_state = STATE_CHARACTER_ENDING;
    return 0;
}

// After the ending: the credits at the difficulty that skips the faction endings, or for a
// side's leader, who has no faction to end for; else the faction that won.
static int ending_next_screen()
{
    if (difficulty == DIFFICULTY_NORMAL)
        return credits_roll_start();
    switch (character_rules_of(ending_winner()).faction) {
    case FACTION_ARES: return faction_ending_start_ares();
    case FACTION_HEROES: return faction_ending_start_heroes();
    default: return credits_roll_start();
    }
}

static void ending_leave()
{
    latch_start[0] = latch_start[1] = 1;   // a Start still held does not skip what follows
    if (ending_next_screen() != 0) {
        quit_request = 1;
        load_error = 1;
    }
}

static void ending_picture_change()
{
    u32 k = story_picture_index;
    ending_last_change = static_cast<i32>(k);
    ending_prev_left = ending_quad_left[k];
    ending_prev_right = ending_quad_right[k];
    ending_prev_top = ending_quad_top[k];
    ending_prev_bottom = ending_quad_bottom[k];
    story_picture_fade = 0.0f;
    story_picture_index = k + 1;
    ending_draw_mode = ending_script_modes[k + 1];
    ending_prev_texture = ending_texture;
    ending_texture++;
}

// The current picture, clamped to the script's room, and whether it is the last.
static u32 ending_current(bool *last)
{
    u32 k = story_picture_index < ENDING_MAX_PICTURES - 1 ? story_picture_index : ENDING_MAX_PICTURES - 2;
    *last = story_cue_pages[k + 1] == STORY_CUE_NONE;
    return k;
}

bool ending_told()
{
    bool last = false;
    ending_current(&last);
    return last && story_chars_typed + 1 >= std::strlen(story_text) && story_picture_fade > END_FADE;
}

void ending_step()
{
    bool last = false;
    u32 k = ending_current(&last);
    f32 ticks = ending_script_fade_ticks[k] > 0.0f ? ending_script_fade_ticks[k] : 1.0f;
    story_picture_fade += 1.0f / ticks;
    if (story_picture_fade > 1.0f)
        story_picture_fade = 1.0f;
    if (story_typewriter_step() && static_cast<i32>(story_page) == story_cue_pages[k + 1] &&
        static_cast<i32>(k) != ending_last_change && !last)
        ending_picture_change();
}

bool ending_wait_step()
{
    return ++story_ticks > ENDING_START_WAIT;
}

void ending_tick()
{
    if (story_end_wait_over() || story_start_pressed()) {
        ending_leave();
        return;
    }
    if (ending_told()) {
        if (story_end_stamp == 0)
            story_end_stamp = story_ticks;
        return;
    }
    ending_step();
}

// The line of its own that tells of the profile this win put up for sale, above the pictures,
// centred by its measured width. The pictures fill the screen and their detail runs to the top
// (Jason's palace roof stands right there), so the line sits on a dark band of its own that
// hides whatever the picture holds under it.
constexpr const char *OFFER_LINE = "PROFILE NOW ON SALE IN THE SHOP";
constexpr f32 OFFER_LINE_Y = 18.0f, OFFER_LINE_Z = -70.0f;
constexpr f32 OFFER_BAND_MARGIN = 1.0f;   // round the glyph quads, in the line's units
constexpr f32 OFFER_BAND_ALPHA = 0.8f;

StoryRect ending_offer_band()
{
    f32 width = font_text_width(FONT_TEXT, OFFER_LINE), height = font_layouts[FONT_TEXT].quad_height;
    f32 to_pictures = STORY_EYE_DISTANCE / -OFFER_LINE_Z;   // the line lies at depth 70, the pictures at 20
    return {(-0.5f * width - OFFER_BAND_MARGIN) * to_pictures, (0.5f * width + OFFER_BAND_MARGIN) * to_pictures,
            (OFFER_LINE_Y + height + OFFER_BAND_MARGIN) * to_pictures, (OFFER_LINE_Y - OFFER_BAND_MARGIN) * to_pictures};
}

static void offer_line_draw()
{
    StoryRect band = ending_offer_band();
    f32 to_line = -OFFER_LINE_Z / STORY_EYE_DISTANCE;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 0.0f, OFFER_BAND_ALPHA);
    screen_rect_fill(band.left * to_line, band.top * to_line, band.right * to_line, band.bottom * to_line, OFFER_LINE_Z);
    glPopMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    print_text(-0.5f * font_text_width(FONT_TEXT, OFFER_LINE), OFFER_LINE_Y, OFFER_LINE_Z, "%s", OFFER_LINE);
}

// A picture's rectangle as four corners about the origin, for the shared picture drawer.
static void ending_corners(f32 corners[4][3], const StoryRect &r)
{
    const f32 rect[4][3] = {{r.left, r.top, 0}, {r.left, r.bottom, 0}, {r.right, r.bottom, 0}, {r.right, r.top, 0}};
    std::memcpy(corners, rect, sizeof rect);
}

void ending_slide_offset(f32 *dx, f32 *dy)
{
    f32 s = SLIDE_DISTANCE * (1.0f - story_picture_fade);
    *dx = ending_draw_mode == ENDING_SLIDE_LEFT ? s : ending_draw_mode == ENDING_SLIDE_RIGHT ? -s : 0.0f;
    *dy = ending_draw_mode == ENDING_SLIDE_UP ? -s : ending_draw_mode == ENDING_SLIDE_DOWN ? s : 0.0f;
}

StoryRect ending_quad_rect(u32 k)
{
    if (k >= ENDING_MAX_PICTURES)
        k = ENDING_MAX_PICTURES - 1;
    return {ending_quad_left[k], ending_quad_right[k], ending_quad_top[k], ending_quad_bottom[k]};
}

StoryRect ending_prev_quad_rect()
{
    return {ending_prev_left, ending_prev_right, ending_prev_top, ending_prev_bottom};
}

StoryRect ending_current_rect()
{
    f32 dx, dy;
    ending_slide_offset(&dx, &dy);
    StoryRect r = ending_quad_rect(story_picture_index);
    return {r.left + dx, r.right + dx, r.top + dy, r.bottom + dy};
}

void ending_draw()
{
    static const f32 origin[3] = {0, 0, 0};
    f32 f = story_picture_fade;
    f32 a = 1.0f - f < 0.0f ? 0.0f : 1.0f - f;
    story_screen_state_set();
    f32 corners[4][3];
    ending_corners(corners, ending_current_rect());
    story_picture_draw(ending_texture, corners, origin, story_picture_index == 0 ? f : 1.0f);
    if (ending_texture > 0) {
        ending_corners(corners, ending_prev_quad_rect());
        story_picture_draw(ending_prev_texture, corners, origin, a);
    }
    glEnable(GL_BLEND);
    story_lines_draw();
    if (ladder_profile_offered)
        offer_line_draw();
}
