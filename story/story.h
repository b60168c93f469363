// story.h: typewriter and picture quads, opening story, endings, credits roll; used by game/
// and frontend/ (the biography viewer types into the same record).
#pragma once

#include "base/base.h"

// ---- the story record, StoryText: its fields are the plain globals below (typewriter.cpp)
constexpr int STORY_TEXT_SIZE = 10240;       // the longest text and its NUL fit with room
constexpr int STORY_LINE_SIZE = 256;
constexpr int STORY_LINES = 3;
constexpr int STORY_CUES = 50;
constexpr int STORY_QUADS = 10;
constexpr i32 STORY_CUE_NONE = -1;           // no further scene or picture

enum StoryKind : u8 {
    STORY_ARES_WON = 0,
    STORY_HEROES_WON = 1,
    STORY_INTRO = 2
};

// Flags of a picture quad; either fade bit enables the fade.
constexpr u32 QUAD_MOVE = 0x01;
constexpr u32 QUAD_FADE = 0x0a;

// One textured rectangle of a story screen, in view space 20 units in front of the eye.
struct StoryQuad {
    f32 corners[4][3];   // top-left, bottom-left, bottom-right, top-right, about position
    f32 position[3];
    u32 texture;         // slot of screen_textures
    f32 alpha;           // 0..1
    u32 flags;           // QUAD_MOVE, QUAD_FADE
    f32 alpha_step;      // per tick
    f32 velocity[3];     // per tick
};

// Screen lifetime: each story screen's start (and the biography's entry) resets what it uses.
extern char story_text[STORY_TEXT_SIZE];     // the text being told, NUL-terminated
extern const char *story_read_ptr;           // next character to consume
extern char story_lines[STORY_LINES][STORY_LINE_SIZE];
extern u32 story_chars_typed;                // typed characters and consumed line breaks
extern u32 story_line;                       // line being typed, 0..2; 3: the page is full
extern u32 story_page;                       // pages completed since the start
extern u32 story_tick_divider;               // 0..9 (the biography: 0..15)
extern u32 story_scene;                      // 0 before the first cue
extern i32 story_last_cue_page;              // -1 after a start
extern i32 story_cue_pages[STORY_CUES];      // page of the next scene or picture, STORY_CUE_NONE
extern StoryQuad story_quads[STORY_QUADS];
// The entry each picture slot of screen_textures was last loaded from by a story screen; null
// for a slot it released (SCREEN_TEXTURES entries). Read by the tests of the pictures' shapes.
extern const char *story_slot_entries[];
extern u32 story_quad_count;                 // quads 0..count-1 are stepped and drawn
extern u8 story_kind;                        // StoryKind
// Ticks since the credits roll or an ending started; the logic tick adds 1 before each of
// their steps (not in the opening story).
extern u32 story_ticks;
extern u32 story_end_stamp;                  // story_ticks when the end was first met; 0 not yet

// Copies a screen's text (cut to what the record holds) and resets the typing: lines empty,
// counters 0, the read pointer at the start.
void story_text_start(const char *text);
// The opening story's and faction endings' extra reset: kind, scene 0, no cue yet, every cue
// entry and quad zeroed, no quads.
void story_scenes_reset(u8 kind);
// Sets quad i to a centred rectangle half_w by half_h at (x, y, z) showing slot, with the
// given alpha, flags, alpha step and velocity; a later scene changes single fields directly.
void story_quad_set(int i, u32 slot, f32 half_w, f32 half_h, f32 x, f32 y, f32 z, f32 alpha, u32 flags,
                    f32 alpha_step, f32 vx, f32 vy, f32 vz);
// ---- the quad scripts of the opening story and the faction endings (story_scripts.cpp) ---
// What a script row sets on its quad: its picture (slot, half size, place, alpha 0), its flags,
// its alpha step, its velocity; the fields a row does not set keep their values.
constexpr u8 QUAD_SETS_PICTURE = 0x01, QUAD_SETS_FLAGS = 0x02, QUAD_SETS_STEP = 0x04, QUAD_SETS_VELOCITY = 0x08;
constexpr u8 QUAD_SETS_MOTION = QUAD_SETS_FLAGS | QUAD_SETS_STEP | QUAD_SETS_VELOCITY;
constexpr u8 QUAD_SETS_ALL = QUAD_SETS_PICTURE | QUAD_SETS_MOTION;

// One row of a quad script: what a scene (0: the start) does to one quad.
struct StoryQuadEvent {
    u8 scene;
    u8 quad;
    u8 sets;             // QUAD_SETS_ bits
    u8 slot;             // of screen_textures
    f32 half_w, half_h;
    f32 x, y, z;
    u32 flags;           // QUAD_MOVE, QUAD_FADE
    f32 alpha_step;      // per tick
    f32 vx, vy, vz;      // per tick
};

// The slots of screen_textures a story scene loads into and releases, 0..15 (a bit each in
// a scene's release mask).
constexpr int STORY_SLOTS = 16;
// A picture a scene loads into a slot of screen_textures (slot -1 ends a list).
struct StoryPicture {
    i8 slot;
    u8 clamp_rgb;        // 1: loaded level 0 only, without alpha (the game's logo); 0: mipmapped
    const char *entry;
};

// What a scene (row 0: the start) does to the picture slots, how many quads it runs and the
// page of the next scene.
struct StoryScene {
    u16 release_mask;            // slots released before the loads, a bit per slot
    StoryPicture loads[5];
    u32 quad_count;
    i32 next_cue;                // STORY_CUE_NONE after the last
};

// A quad script: its text, its scenes (the start first) and the rows of its quads.
struct StoryScript {
    const char *name;            // for the builder's sheets: "intro", "ares-won", "heroes-won"
    const char *text;
    const StoryScene *scenes;
    u32 scene_count;             // the start and every scene
    const StoryQuadEvent *events;
    u32 event_count;
};
extern const StoryScript story_scripts[];    // one per StoryKind

// Resets the record for the script of `kind`, copies its text and sets up its start: its
// quads, their count and the first cue. No picture is loaded and no tune started.
void story_script_begin(u8 kind);
// Applies scene story_scene of the running script to the quads: its rows, its quad count, the
// next cue. The pictures it loads are the caller's.
void story_scene_apply();
// One tick of the quads and the typing, then the cue test: true when a new scene is due
// (story_scene advanced; its pictures are to be loaded, then story_scene_apply run).
bool story_screen_step();

// How the story screens' perspective shows a point of a story quad: its place on the screen
// plane of the pictures (script z 0), in story units. A quad's corners project to the
// rectangle left, right, top, bottom (its corners are a centred rectangle).
constexpr f32 STORY_EYE_DISTANCE = 20.0f;   // from the eye to script z 0
// The screen's half size at script z 0, story units (the view's 35 degrees, 4:3). KEEP: what
// view_half_width and view_half_height give at that depth (8.40776, 6.30598), rounded as the
// story pictures were framed by it: the exact values move every story picture's frame by a
// fraction of a pixel and so change its bytes. A test holds the two together.
constexpr f32 STORY_SCREEN_HALF_W = 8.4077f, STORY_SCREEN_HALF_H = 6.3058f;
struct StoryRect {
    f32 left, right, top, bottom;
};
StoryRect story_quad_rect(const StoryQuad *q);

// ---- what a quad script's screen shows, for the builder's framing and the tests ----------
// The opening story's forge and Atropos: one picture in two halves on two quads.
constexpr const char *STORY_HALF_LEFT = "intro/clash00.tga", *STORY_HALF_RIGHT = "intro/clash01.tga";
// A picture fainter than this is not looked at: the builder frames, and the tests judge, only
// the pictures at least this strong.
constexpr f32 STORY_SHOWN_ALPHA = 0.3f;
// One picture on the screen now: its whole rectangle (both halves of the picture in two), the
// part of it its quads draw, its alpha, its first quad and whether it is fading out.
struct StoryShown {
    const char *entry;       // the left half's for the picture in two
    StoryRect whole, drawn;
    f32 alpha;
    int quad;
    bool fading_out;
};
// Notes in slots (STORY_SLOTS entries) which picture each slot holds once `scene` has run.
void story_slots_note(const StoryScene *scene, const char *slots[]);
// The pictures the running script's quads show now by the slots noted, the halves of one
// picture as one and the logos left out: how many were written to out (STORY_QUADS room).
int story_quads_shown(const char *const slots[], StoryShown out[]);

// One typing tick (a character every 5 ticks); true when a new page was started in it.
bool story_typewriter_step();
// True once per line, in the tick its last word is typed (only its pause spaces or its break
// remain): the moment a reader has the whole line. `last` holds the line already reported
// (-1 at a screen's start). For the builder's boards and the tests of the story's pages.
bool story_line_moment(int *last);
// True when nothing but pauses and breaks remains of the page on screen.
bool story_page_words_done();
// True when the page just started is a cue of the current scene (and marks it run).
bool story_cue_due();
// One tick of the first story_quad_count quads: move, fade, alpha kept in 0..1.
void story_quads_step();
// True once the last scene has started and everything but the final line break is typed.
bool story_told();
// The music's fall to silence over the 240 ticks after the end stamp; elapsed ticks in.
int story_music_fade_volume(u32 elapsed);
// STATE_INTRO and STATE_FACTION_ENDING: the logos (opening story), the quads, the lines.
void story_screen_draw();
void story_lines_draw();
// The rows the three lines are printed in, story units at the pictures' depth (the screen's
// width across).
StoryRect story_lines_band();

// ---- opening story (intro.cpp) ------------------------------------------------------------
// Starts it: 0, or 1 when its tune fails, 2 when a picture fails (load_error set on both).
int intro_start();
// Runs scene story_scene: 0, or 2 when one of its pictures fails to load.
int intro_next_scene();
// The narration, as typed.
extern const char intro_narration[];

// ---- opening story and endings (intro.cpp, ending.cpp, faction_ending.cpp) ---------------
// One step each of STATE_INTRO, STATE_CHARACTER_ENDING and STATE_FACTION_ENDING; each may
// change game_state, which ends the logic tick.
void intro_tick();
void ending_tick();
void faction_ending_tick();

// ---- character endings (ending.cpp) -------------------------------------------------------
// Screen lifetime: the page of the credits roll, or the picture of a character ending.
extern u32 story_picture_index;
extern f32 story_picture_fade;               // the current ending picture's progress, 0..1
// Ticks of black before a character ending's first step: the logic tick counts story_ticks
// past them before it runs ending_tick.
constexpr u32 ENDING_START_WAIT = 120;
// One tick of that wait, as the logic tick counts it in STATE_CHARACTER_ENDING: story_ticks
// + 1, and true once the wait is over, when the ending steps in this tick. The logic tick,
// the builder's walks and the tests all count through it.
bool ending_wait_step();
// How an ending's picture comes in: it starts 16 units off its place on that side's way.
enum EndingSlide : u32 {
    ENDING_SLIDE_UP = 0,
    ENDING_SLIDE_DOWN = 1,
    ENDING_SLIDE_LEFT = 2,
    ENDING_SLIDE_RIGHT = 3
};
// One picture of an ending's source table: how it comes in, from which page, how fast, and
// where it lies (story units at the pictures' depth).
struct EndingPicture {
    const char *entry;       // null: no such picture
    EndingSlide mode;
    i32 cue_page;
    f32 fade_ticks;
    StoryRect rect;
};
constexpr int ENDING_PICTURES = 3;           // the most an ending has
constexpr int ENDING_MAX_PICTURES = 4;       // the running script's room
extern const EndingPicture ending_scripts[][ENDING_PICTURES];   // CHARACTER_COUNT rows
// Screen lifetime: the running ending's picture script, which its loader fills from
// ending_scripts (pictures past the last are zero) and the tick and the drawer run on: picture
// k's slide, its ticks to slide in and fade, and its rectangle, story units at the pictures'
// depth.
extern u32 ending_script_modes[ENDING_MAX_PICTURES];        // EndingSlide
extern f32 ending_script_fade_ticks[ENDING_MAX_PICTURES];
extern f32 ending_quad_left[ENDING_MAX_PICTURES], ending_quad_right[ENDING_MAX_PICTURES];
extern f32 ending_quad_top[ENDING_MAX_PICTURES], ending_quad_bottom[ENDING_MAX_PICTURES];
// Screen lifetime: the slots of the picture shown and of the one fading out, and the rectangle
// of the one fading out.
extern u32 ending_texture, ending_prev_texture;
extern f32 ending_prev_left, ending_prev_right, ending_prev_top, ending_prev_bottom;
extern u32 ending_draw_mode;                 // how the current picture slides in (EndingSlide)
// Picture k's rectangle in the running script (k past the script's room: its last), and the
// rectangle of the picture fading out.
StoryRect ending_quad_rect(u32 k);
StoryRect ending_prev_quad_rect();
// The ladder's winner by the game mode: side one's or side two's character, Jason otherwise.
i32 ending_winner();
// Starts the winner's ending: 0, or 1 when its tune or its loader fails (quit_request set on
// a loader failure).
int ending_start();
// One loader per character: its pictures, text and picture script; 0, or 2 at a missing picture.
int ending_load_jason();
int ending_load_odysseus();
int ending_load_atalanta();
int ending_load_perseus();
int ending_load_hippolyte();
int ending_load_polyphemus();
int ending_load_minotaur();
int ending_load_medusa();
int ending_load_sphinx();
int ending_load_hydra();
int ending_load_ares();
int ending_load_atropos();
// STATE_CHARACTER_ENDING's picture and lines.
void ending_draw();
// How far the current picture lies from its place while it slides in, story units (0, 0 once
// it is in); read by ending_draw and by the tests of the pictures' edges.
void ending_slide_offset(f32 *dx, f32 *dy);
// The current picture's rectangle where the screen shows it now, slide included.
StoryRect ending_current_rect();
// Writes a character's text and picture script and resets the running picture, without
// loading its pictures (the loaders load them first).
void ending_script_begin(int character);
// True once the last picture is in (its fade past 0.9) and its text typed.
bool ending_told();
// One step of the picture's fade and the typing, with the change of picture at its cue: what
// ending_tick runs when no way out and no end holds.
void ending_step();
// The dark band the offer of a profile is printed on, story units at the pictures' depth.
StoryRect ending_offer_band();
// A character's ending as typed ("" for an id out of range).
const char *ending_text(int character);

// ---- faction endings (faction_ending.cpp) ------------------------------------------------
// Start Ares' or the heroes' ending: 0, or 1 when its tune fails, 2 when a picture fails (the
// load error set on both).
int faction_ending_start_ares();
int faction_ending_start_heroes();
// Runs scene story_scene of the running ending: 0, or 2 when a picture fails to load.
int faction_ending_next_scene();
// Ares' (STORY_ARES_WON) or the heroes' ending as typed.
const char *faction_ending_text(u8 kind);

// ---- credits roll (credits_roll.cpp) ----------------------------------------------------
// Starts the roll (STATE_CREDITS, set even on failure); 1 when its tune cannot start, else 0.
int credits_roll_start();
// One step of the roll; its end enters STATE_CREDITS_EARNED.
void credits_roll_tick();
// The page the roll shows, white on black.
void credits_roll_draw();
// One line of a page; capital lines use the capital font, whose backslash is its word gap.
struct CreditLine {
    u8 page;
    u8 capital;
    const char *text;
    f32 x, y;             // CREDIT_CENTRED: centred on x = 0; CREDIT_COLUMN: see below
};
constexpr f32 CREDIT_CENTRED = 1000.0f;
// A line of a page's left-aligned column, the column centred on x = 0 as one block (its
// widest line sets where all of them start).
constexpr f32 CREDIT_COLUMN = 2000.0f;
constexpr f32 CREDIT_CAPITAL_Z = -90.0f, CREDIT_TEXT_Z = -70.0f;
extern const CreditLine credit_lines[];   // credit_line_count rows, page by page
extern const int credit_line_count;
// Where credit line i starts, in its font's units at its depth.
f32 credit_line_x(int i);
