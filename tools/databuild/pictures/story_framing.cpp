// The story pictures' frames, read from the story's own scripts: the builder plays the opening
// story, both faction endings and the twelve character endings tick by tick with the game's
// own tables and steps (no pictures, no tunes), and notes for each picture where the screen
// shows it while the lines it is the picture on top for are typed. Moving a quad in a script
// re-frames its picture by itself.
#include "tools/databuild/pictures/story_frames.h"

#include "story/story.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

constexpr int SCREEN_W = 640, SCREEN_H = 480;
constexpr f32 TOP_ALPHA = 0.01f;       // pictures this close in alpha are on top together
constexpr f32 SIDE_BY_SIDE = 0.5f;     // pictures this strong share the screen
constexpr f32 NEARLY_IN = 0.9f;        // an ending's picture this far in is framed as in place
constexpr f32 NARROWEST = 0.05f;       // a window narrower than this (of the picture) is a fault
constexpr f32 SLIDING_SHOWS = 0.5f;    // a picture sliding in that shows this much of itself (across
                                       // and down) while a line is read frames its cast there too
constexpr f32 SLIDE_ROOM = 0.45f;      // ...while that leaves its cast this much room at rest
// An ending's first picture comes in alone over black while its first lines are read: whatever
// of it shows then frames its cast, so that whoever they name is on the screen as they are read;
// unless that and the part shown at rest meet in a strip so thin (under OPENING_ROOM of the
// picture, or under OPENING_OF_REST of the rest across or down) that the cast stands small over
// a screen of bare ground for the whole of its rest (a picture sliding its whole width or height): then
// the cast is framed for the rest, and comes into the screen as the picture slides in, its
// speaker first where the row stands them on the side the picture comes in from.
constexpr f32 OPENING_SHOWS = 0.25f, OPENING_ROOM = 0.2f, OPENING_OF_REST = 0.62f;
constexpr f32 LAID_OVER = 0.5f;        // a picture over a ground this strong is laid over it
constexpr f32 FADES_FIRST = 0.3f;      // a ground this much fainter than its picture is gone
constexpr int SCRIPT_TICKS = 30000;    // more than the longest script takes
constexpr int SIZE_STEP = 64;          // picture sizes are multiples of this
constexpr f32 COVERS = 0.5f;           // a picture this strong beyond an edge hides the black there
constexpr f32 EDGE_IN = 0.02f;         // an edge this far inside the screen (story units) shows
constexpr int EDGE_SAMPLES = 24;       // points looked at along an edge

// One picture on the screen in one tick: its whole rectangle (both halves of a picture in
// two), the part of it a quad draws, its alpha and its drawing order.
struct OnScreen {
    const char *entry;
    StoryRect whole, drawn;
    f32 alpha;
    int order;
    bool settled;    // an ending's picture nearly in (or a quad: always)
    bool at_rest;    // an ending's picture in place, or where the ending leaves it (a quad: always)
    bool fading_out;
};

// What the walk learns of one picture.
struct Seen {
    const char *entry = nullptr;
    f32 width = 0, height = 0;
    bool subject = false, shown = false;
    SceneWindow window = {0, 1, 0, 1}, shown_window = {0, 1, 0, 1};
    bool slid = false;                       // read over while sliding in
    bool opening = false;                    // an ending's first picture
    SceneWindow slide_window = {0, 1, 0, 1};  // what of it shows then, at every such line
    bool on_screen = false;
    int arrived = -1;                  // the walk's tick it first stood side by side with others
    SceneWindow seen = {0, 1, 0, 1};   // the union of what the screen shows of it at rest (never while it slides)
    f32 shade_v0 = 1, shade_v1 = 0;
    f32 need_w = 0, need_h = 0;     // the largest it stands on the screen, pixels
    u8 panel = PANEL_NONE;          // its edges the screen ever shows against black
    bool ending = false;
    bool over_ground = false, outlives = false;
    const char *laid_over = nullptr;
    f32 last_alpha = 0;             // its alpha the tick before (a quad's picture)
};

static std::vector<Seen> seen;
static int walk_ticks;   // the ticks observed over all the walks

static Seen &seen_of(const char *entry)
{
    for (Seen &s : seen)
        if (std::strcmp(s.entry, entry) == 0)
            return s;
    seen.push_back({});
    seen.back().entry = entry;
    return seen.back();
}

static bool has_cast(const char *entry)
{
    const SceneRow *row = story_scene_row(entry);
    return row && row->figures[0].who < WHO_COUNT;
}

// A picture with a ground of its own (one drawn over another brings only its figures).
static bool has_ground(const char *entry)
{
    const SceneRow *row = story_scene_row(entry);
    return !row || row->backdrop != BACKDROP_CLEAR;
}

static SceneWindow window_meet(const SceneWindow &a, const SceneWindow &b)
{
    return {std::max(a.u0, b.u0), std::min(a.u1, b.u1), std::max(a.v0, b.v0), std::min(a.v1, b.v1)};
}

// The screen region the cast may use: the screen, above the narration, and in a character
// ending below the offer band.
static StoryRect free_screen(bool ending)
{
    StoryRect lines = story_lines_band();
    StoryRect r = {-STORY_SCREEN_HALF_W, STORY_SCREEN_HALF_W, STORY_SCREEN_HALF_H, lines.top};
    if (ending)
        r.top = std::min(r.top, ending_offer_band().bottom);
    return r;
}

// The part of `drawn` inside `room` and between the x limits, as a window on `whole`.
static SceneWindow window_on(const StoryRect &whole, const StoryRect &drawn, const StoryRect &room, f32 x0, f32 x1)
{
    f32 l = std::max({drawn.left, room.left, x0}), r = std::min({drawn.right, room.right, x1});
    f32 t = std::min(drawn.top, room.top), b = std::max(drawn.bottom, room.bottom);
    f32 w = whole.right - whole.left, h = whole.top - whole.bottom;
    return {(l - whole.left) / w, (r - whole.left) / w, (whole.top - t) / h, (whole.top - b) / h};
}

// Pictures with figures shown side by side share the screen by their middles: each keeps the
// part nearer its own middle than any other's, so no figure stands on another's. A picture
// on its way out gives way to what replaces it. Figures laid into a scene (`laid_in`: over a
// ground) keep their places when others are laid in after them: those step in front.
static void cell_of(const std::vector<OnScreen> &shown, size_t i, bool laid_in, f32 *x0, f32 *x1)
{
    *x0 = -1e9f, *x1 = 1e9f;
    f32 mine = (shown[i].whole.left + shown[i].whole.right) * 0.5f;
    int arrived = seen_of(shown[i].entry).arrived;
    for (size_t j = 0; j < shown.size(); j++) {
        if (j == i || shown[j].alpha < SIDE_BY_SIDE || shown[j].fading_out || !has_cast(shown[j].entry))
            continue;
        if (laid_in && seen_of(shown[j].entry).arrived > arrived)
            continue;
        const StoryRect &a = shown[i].drawn, &b = shown[j].drawn;
        if (a.right <= b.left || b.right <= a.left)
            continue;
        f32 theirs = (shown[j].whole.left + shown[j].whole.right) * 0.5f;
        if (std::fabs(theirs - mine) < 0.01f)
            continue;
        f32 mid = (mine + theirs) * 0.5f;
        if (theirs < mine)
            *x0 = std::max(*x0, mid);
        else
            *x1 = std::min(*x1, mid);
    }
}

// The strongest earlier picture with a ground under the middle of picture i, and its alpha.
static f32 ground_under(const std::vector<OnScreen> &shown, size_t i, const char **entry)
{
    f32 cx = (shown[i].drawn.left + shown[i].drawn.right) * 0.5f, cy = (shown[i].drawn.top + shown[i].drawn.bottom) * 0.5f;
    f32 best = 0.0f;
    for (size_t j = 0; j < shown.size(); j++) {
        const StoryRect &r = shown[j].drawn;
        if (shown[j].order >= shown[i].order || std::strcmp(shown[j].entry, shown[i].entry) == 0 || !has_ground(shown[j].entry) ||
            cx < r.left || cx > r.right || cy < r.bottom || cy > r.top || shown[j].alpha <= best)
            continue;
        best = shown[j].alpha;
        *entry = shown[j].entry;
    }
    return best;
}

// What the screen shows of a picture on it at all: how large it stands and (once it stands
// still) which part of it shows. What shows only while it slides in is not at rest: the
// builder may fade that into the black, never what the screen shows at rest.
static void seen_widen(Seen *s, const OnScreen &o)
{
    const StoryRect screen = {-STORY_SCREEN_HALF_W, STORY_SCREEN_HALF_W, STORY_SCREEN_HALF_H, -STORY_SCREEN_HALF_H};
    SceneWindow all = window_on(o.whole, o.drawn, screen, -1e9f, 1e9f);
    if (o.at_rest)
        s->seen = s->on_screen ? SceneWindow{std::min(s->seen.u0, all.u0), std::max(s->seen.u1, all.u1),
                                             std::min(s->seen.v0, all.v0), std::max(s->seen.v1, all.v1)}
                               : all;
    s->on_screen = s->on_screen || o.at_rest;
    s->need_w = std::max(s->need_w, s->width / (2.0f * STORY_SCREEN_HALF_W) * SCREEN_W);
    s->need_h = std::max(s->need_h, s->height / (2.0f * STORY_SCREEN_HALF_H) * SCREEN_H);
}

// Whether another picture with a ground of its own, strong enough to hide the black, covers
// the point x, y.
static bool covered(const std::vector<OnScreen> &shown, size_t i, f32 x, f32 y)
{
    for (size_t j = 0; j < shown.size(); j++) {
        const StoryRect &r = shown[j].drawn;
        if (j != i && shown[j].alpha >= COVERS && has_ground(shown[j].entry) && x >= r.left && x <= r.right &&
            y >= r.bottom && y <= r.top)
            return true;
    }
    return false;
}

// Whether the picture's edge at `at` (x for a side, y for the top or bottom; `out` the way
// out of the picture) shows on the screen with black beyond some of it, along `from` to `to`.
static bool edge_on_black(const std::vector<OnScreen> &shown, size_t i, bool side, f32 at, f32 out, f32 from, f32 to)
{
    f32 half = side ? STORY_SCREEN_HALF_W : STORY_SCREEN_HALF_H, across = side ? STORY_SCREEN_HALF_H : STORY_SCREEN_HALF_W;
    from = std::max(from, -across), to = std::min(to, across);
    if (std::fabs(at) > half - EDGE_IN || to <= from)
        return false;
    for (int k = 0; k < EDGE_SAMPLES; k++) {
        f32 along = from + (to - from) * (k + 0.5f) / EDGE_SAMPLES, beyond = at + out * EDGE_IN;
        if (!(side ? covered(shown, i, beyond, along) : covered(shown, i, along, beyond)))
            return true;
    }
    return false;
}

// The edges of picture i the screen shows against black now (ScenePanel flags): the edges of
// the whole picture, where the part of it drawn reaches them (the cut between two halves is
// no edge of the picture).
static u8 edges_on_black(const std::vector<OnScreen> &shown, size_t i)
{
    const StoryRect &w = shown[i].whole, &d = shown[i].drawn;
    constexpr f32 SAME = 0.001f;
    u8 panel = PANEL_NONE;
    if (std::fabs(d.left - w.left) < SAME && edge_on_black(shown, i, true, w.left, -1.0f, w.bottom, w.top))
        panel |= PANEL_LEFT;
    if (std::fabs(d.right - w.right) < SAME && edge_on_black(shown, i, true, w.right, 1.0f, w.bottom, w.top))
        panel |= PANEL_RIGHT;
    if (edge_on_black(shown, i, false, w.top, 1.0f, d.left, d.right))
        panel |= PANEL_TOP;
    if (edge_on_black(shown, i, false, w.bottom, -1.0f, d.left, d.right))
        panel |= PANEL_BOTTOM;
    return panel;
}

// An ending's first lines are read while its picture still slides in: what shows of it then,
// when that is a good part of it, is where its cast had best stand, seen then and at rest.
static void slide_note(Seen *s, const OnScreen &o, const StoryRect &room, bool opening)
{
    SceneWindow w = window_on(o.whole, o.drawn, room, -1e9f, 1e9f);
    f32 least = opening ? OPENING_SHOWS : SLIDING_SHOWS;
    s->opening = s->opening || opening;
    if (w.u1 - w.u0 < least || w.v1 - w.v0 < least)
        return;
    s->slide_window = s->slid ? window_meet(s->slide_window, w) : w;
    s->slid = true;
}

// What one tick shows, noted against each picture on the screen; `moment`: a line's last word
// has just been typed, and what the screen shows of the pictures now is what frames them.
static void observe(const std::vector<OnScreen> &shown, bool ending, bool moment, bool opening = false)
{
    f32 top = 0.0f;
    walk_ticks++;
    // Every picture's record before any is held (cell_of reads the others'), and its arrival.
    for (const OnScreen &o : shown) {
        top = std::max(top, o.alpha);
        Seen &s = seen_of(o.entry);
        if (s.arrived < 0 && o.alpha >= SIDE_BY_SIDE)
            s.arrived = walk_ticks;
    }
    StoryRect room = free_screen(ending), lines = story_lines_band();
    for (size_t i = 0; i < shown.size(); i++) {
        const OnScreen &o = shown[i];
        Seen &s = seen_of(o.entry);
        s.width = o.whole.right - o.whole.left, s.height = o.whole.top - o.whole.bottom;
        s.ending = s.ending || ending;
        if (o.alpha <= 0.0f)
            continue;
        seen_widen(&s, o);
        if (o.alpha >= STORY_SHOWN_ALPHA && o.settled)
            s.panel |= edges_on_black(shown, i);
        const char *under = nullptr;
        f32 ground = ground_under(shown, i, &under);
        if (o.alpha >= STORY_SHOWN_ALPHA && ground >= LAID_OVER) {
            s.over_ground = true;
            s.laid_over = under;
        }
        if (s.over_ground && o.alpha >= 0.5f && ground < o.alpha - FADES_FIRST)
            s.outlives = true;
        if (moment && ending && !o.settled && o.alpha >= STORY_SHOWN_ALPHA)
            slide_note(&s, o, room, opening && i == 0);
        // A quad's picture fading in frames its cast from the tick it shows, as well as when
        // the lines are read over it: a picture that comes in large and draws back (the hall)
        // shows its cast whole from the first.
        bool appears = !ending && s.last_alpha < STORY_SHOWN_ALPHA && o.alpha >= STORY_SHOWN_ALPHA;
        s.last_alpha = o.alpha;
        if (!(moment || appears) || o.alpha < STORY_SHOWN_ALPHA || !o.settled)
            continue;
        f32 x0 = -1e9f, x1 = 1e9f;
        if (!ending && has_cast(o.entry))   // an ending's pictures replace each other, never stand side by side
            cell_of(shown, i, s.over_ground, &x0, &x1);
        // The cast is framed into the whole picture: a picture in two halves shows its other
        // half a page later, and the figures standing there wait for it.
        SceneWindow w = window_on(o.whole, o.whole, room, x0, x1);
        f32 h = o.whole.top - o.whole.bottom;
        s.shade_v0 = std::min(s.shade_v0, (o.whole.top - lines.top) / h);
        s.shade_v1 = std::max(s.shade_v1, (o.whole.top - lines.bottom) / h);
        s.shown_window = s.shown ? window_meet(s.shown_window, w) : w;
        s.shown = true;
        if (o.alpha >= top - TOP_ALPHA || appears) {
            s.window = s.subject ? window_meet(s.window, w) : w;
            s.subject = true;
        }
    }
}

// ---- the quad scripts ----------------------------------------------------------------------------
// The quads on the screen now, the two halves of one picture as that picture.
static std::vector<OnScreen> quads_shown(const char *const slots[])
{
    StoryShown quads[STORY_QUADS];
    int count = story_quads_shown(slots, quads);
    std::vector<OnScreen> shown;
    for (int i = 0; i < count; i++)
        shown.push_back({quads[i].entry, quads[i].whole, quads[i].drawn, quads[i].alpha, quads[i].quad, true, true,
                         quads[i].fading_out});
    return shown;
}

static void quad_script_walk(u8 kind)
{
    const StoryScript &script = story_scripts[kind];
    const char *slots[STORY_SLOTS] = {};
    story_script_begin(kind);
    story_slots_note(&script.scenes[0], slots);
    int last = -1;
    for (int t = 0; t < SCRIPT_TICKS && !story_told(); t++) {
        if (story_screen_step()) {
            if (story_scene < script.scene_count)
                story_slots_note(&script.scenes[story_scene], slots);
            story_scene_apply();
        }
        observe(quads_shown(slots), false, story_line_moment(&last));
    }
}

// ---- the character endings -------------------------------------------------------------------
// `told`: the ending is over, its last picture left where it stands.
static std::vector<OnScreen> ending_shown(int id, bool told)
{
    std::vector<OnScreen> shown;
    f32 f = story_picture_fade;
    const char *current = ending_texture < ENDING_PICTURES ? ending_scripts[id][ending_texture].entry : nullptr;
    // The picture coming in shows as much as its fade: the first fades in, a later one is
    // uncovered by the one going out, drawn over it at the rest.
    if (current)
        shown.push_back({current, ending_current_rect(), ending_current_rect(), f, 0, f >= NEARLY_IN, f >= 1.0f || told, false});
    const char *previous = ending_prev_texture < ENDING_PICTURES ? ending_scripts[id][ending_prev_texture].entry : nullptr;
    if (ending_texture > 0 && previous)
        shown.push_back({previous, ending_prev_quad_rect(), ending_prev_quad_rect(), 1.0f - f, 1, true, true, true});
    return shown;
}

static void ending_walk(int id)
{
    ending_script_begin(id);
    int last = -1;
    for (int t = 0; t < SCRIPT_TICKS; t++) {
        if (!ending_wait_step())
            continue;
        // The last picture stays where the ending leaves it, slid in or not.
        if (ending_told()) {
            observe(ending_shown(id, true), true, false);
            break;
        }
        ending_step();
        observe(ending_shown(id, false), true, story_line_moment(&last), ending_texture == 0);
    }
}

// ---- the shapes --------------------------------------------------------------------------------
static int long_side(const Seen &s)
{
    f32 aspect = s.width / s.height;
    f32 need = aspect >= 1.0f ? std::max(s.need_w, s.need_h * aspect) : std::max(s.need_h, s.need_w / aspect);
    int side = static_cast<int>(std::ceil(need / SIZE_STEP)) * SIZE_STEP;
    return std::clamp(side, STORY_PICTURE_SIZE, STORY_PICTURE_MAX);
}

// The window kept in from each edge the screen ever shows against black by half the fade's
// longest reach, so no figure stands cut by that edge or in a fade while the picture slides
// in; as it was where that leaves too little.
static SceneWindow window_clear_of_fade(const SceneWindow &w, u8 panel)
{
    constexpr f32 KEEP = SCENE_FINISH_REACH * 0.5f;
    SceneWindow in = w;
    if (panel & PANEL_LEFT)
        in.u0 = std::max(in.u0, KEEP);
    if (panel & PANEL_RIGHT)
        in.u1 = std::min(in.u1, 1.0f - KEEP);
    if (panel & PANEL_TOP)
        in.v0 = std::max(in.v0, KEEP);
    if (panel & PANEL_BOTTOM)
        in.v1 = std::min(in.v1, 1.0f - KEEP);
    return in.u1 - in.u0 < NARROWEST || in.v1 - in.v0 < NARROWEST ? w : in;
}

static StoryQuadShape shape_of(const Seen &s)
{
    SceneWindow w = s.subject ? s.window : s.shown ? s.shown_window : SCENE_WHOLE;
    if (s.slid) {
        SceneWindow both = window_meet(w, s.slide_window);
        f32 room = s.opening ? OPENING_ROOM : SLIDE_ROOM;
        // An opening picture whose slide and rest meet in too thin a strip (the Sphinx's, tall
        // and sliding up its whole height) keeps the window of its rest: its cast comes up into
        // the screen with the slide. That is the script's slide, not a fault of the picture.
        f32 of_rest = s.opening ? OPENING_OF_REST : 0.0f;
        if (both.u1 - both.u0 >= std::max(room, of_rest * (w.u1 - w.u0)) &&
            both.v1 - both.v0 >= std::max(room, of_rest * (w.v1 - w.v0)))
            w = both;
    }
    if (w.u1 - w.u0 < NARROWEST || w.v1 - w.v0 < NARROWEST) {
        fprintf(stderr, "databuild: %s: the part the screen shows while its lines are typed is %.2f by %.2f of it; framed into the part it shows at all\n",
                s.entry, w.u1 - w.u0, w.v1 - w.v0);
        w = s.shown ? s.shown_window : SCENE_WHOLE;
        if (w.u1 - w.u0 < NARROWEST || w.v1 - w.v0 < NARROWEST)
            w = SCENE_WHOLE;
    }
    StoryGround ground = STORY_GROUND_SCENE;
    const SceneRow *row = story_scene_row(s.entry);
    if (row && row->backdrop == BACKDROP_CLEAR)
        ground = s.outlives ? STORY_GROUND_OWN : STORY_GROUND_NONE;
    // Figures laid over a ground bring no edge of their own: the ground has them. Figures alone
    // on black get their pool of light; figures on a ground of their own, their edges faded.
    u8 panel = ground == STORY_GROUND_NONE && s.over_ground ? static_cast<u8>(PANEL_NONE) : s.panel;
    if (ground != STORY_GROUND_NONE)
        w = window_clear_of_fade(w, panel);
    f32 shade0 = std::clamp(s.shade_v0, 0.0f, 1.0f), shade1 = std::clamp(s.shade_v1, 0.0f, 1.0f);
    SceneWindow seen = s.on_screen ? window_meet(s.seen, SCENE_WHOLE) : SCENE_WHOLE;
    return {s.entry, s.width, s.height, {w.u0, w.u1, w.v0, w.v1, shade0, shade1, ground, seen, panel}, long_side(s),
            ground == STORY_GROUND_OWN ? s.laid_over : nullptr};
}

const std::vector<StoryQuadShape> &story_quad_shapes()
{
    static std::vector<StoryQuadShape> shapes;
    if (!shapes.empty())
        return shapes;
    seen.clear();
    walk_ticks = 0;
    for (u8 kind : {STORY_INTRO, STORY_ARES_WON, STORY_HEROES_WON})
        quad_script_walk(kind);
    for (int id = 0; id < CHARACTER_COUNT; id++)
        ending_walk(id);
    std::sort(seen.begin(), seen.end(), [](const Seen &a, const Seen &b) { return std::strcmp(a.entry, b.entry) < 0; });
    for (const Seen &s : seen)
        shapes.push_back(shape_of(s));
    return shapes;
}
