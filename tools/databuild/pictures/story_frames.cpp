// The story pictures rendered from their scene rows into the frames the scripts give them
// (story_framing.cpp), full colour, with the narration's rows darkened so the typed lines stay
// legible over them.
#include "tools/databuild/pictures/story_frames.h"

#include "tools/databuild/pictures/scene_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

const StoryQuadShape &story_shape(const char *entry)
{
    static const StoryQuadShape whole = {"", 1, 1, {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, STORY_GROUND_SCENE, SCENE_WHOLE, PANEL_NONE},
                                         STORY_PICTURE_SIZE, nullptr};
    for (const StoryQuadShape &shape : story_quad_shapes())
        if (strcmp(shape.entry, entry) == 0)
            return shape;
    return whole;
}

void story_canvas_size(const StoryQuadShape &shape, int *width, int *height)
{
    f32 aspect = shape.width / shape.height;
    int side = shape.long_side;
    *width = aspect >= 1.0f ? side : static_cast<int>(std::lround(side * aspect));
    *height = aspect >= 1.0f ? static_cast<int>(std::lround(side / aspect)) : side;
}

const SceneRow *story_scene_row(const char *entry)
{
    const struct {
        const SceneRow *rows;
        int count;
    } tables[] = {{intro_scenes, intro_scene_count}, {ending_scenes, ending_scene_count}, {faction_scenes, faction_scene_count}};
    for (const auto &table : tables)
        for (int i = 0; i < table.count; i++)
            if (table.rows[i].entry && strcmp(table.rows[i].entry, entry) == 0)
                return &table.rows[i];
    return nullptr;
}

constexpr f32 STORY_SHADE = 0.5f;       // the narration rows' light
constexpr f32 STORY_SHADE_SOFT = 0.03f; // the shade's soft edges, picture heights
constexpr f32 STORY_OFFER_SHADE = 0.7f;
constexpr f32 STORY_EDGE_DIM = 0.4f;         // the light lost toward the quad's edge off the window
constexpr f32 STORY_EDGE_DIM_REACH = 0.08f;  // ... over this much past the window, picture sizes

// How far inside the rows v0..v1 the texture row v lies: 1 inside, 0 outside, soft between.
static f32 story_rows_in(f32 v0, f32 v1, f32 v)
{
    return paint_smooth(v0 - STORY_SHADE_SOFT, v0 + STORY_SHADE_SOFT, v) *
           (1.0f - paint_smooth(v1 - STORY_SHADE_SOFT, v1 + STORY_SHADE_SOFT, v));
}

// Darkens the narration's rows, softly at their edges, and on a character ending's picture
// also the rows above the window, where the offer of a profile is typed over it in white. What
// lies off the window of an opaque picture shows only while it slides in: it dims a little
// toward the quad's edge, so the edge that comes first is never the brightest line it brings.
static void story_shade(PaintCanvas &c, const StoryFrame &frame, bool offer_band)
{
    bool opaque = frame.ground == STORY_GROUND_SCENE;
    for (int y = 0; y < c.h; y++) {
        f32 v = (y + 0.5f) / c.h;
        f32 row = 1.0f;
        if (frame.shade_v1 > frame.shade_v0)
            row -= (1.0f - STORY_SHADE) * story_rows_in(frame.shade_v0, frame.shade_v1, v);
        if (offer_band)
            row = std::min(row, 1.0f - (1.0f - STORY_OFFER_SHADE) * (1.0f - paint_smooth(frame.v0 - STORY_SHADE_SOFT, frame.v0, v)));
        for (int x = 0; x < c.w; x++) {
            f32 u = (x + 0.5f) / c.w, k = row;
            if (opaque) {
                f32 off = std::max({frame.seen.u0 - u, u - frame.seen.u1, frame.seen.v0 - v, v - frame.seen.v1});
                k *= 1.0f - STORY_EDGE_DIM * paint_smooth(0.0f, STORY_EDGE_DIM_REACH, off);
            }
            PaintColour &p = paint_pixel(c, x, y);
            p = paint_alpha(paint_shade(p, k), p.a);
        }
    }
}

constexpr f32 STORY_OWN_GROUND_REACH = 0.25f;   // the own ground's reach past the cast, picture sizes
constexpr f32 STORY_OWN_GROUND_EDGE = 0.04f;    // its fall inside the window and the quad's edges

// How far an edge of a ground of its own falls to nothing. Along an edge the screen also shows
// against black, the darker half of the vignette's reach (over black that is the vignette,
// and over the picture under it the two grounds melt into each other instead of meeting in a
// dark band), outside the window: the framing keeps the cast that far in from such an edge,
// and a figure standing in the fall would fade with it, its head cut by the picture's edge.
// Elsewhere a sliver inside the window and the quad's edges.
constexpr f32 STORY_OWN_GROUND_PANEL_FALL = SCENE_FINISH_REACH * 0.5f;

static f32 own_ground_fall(u8 panel, u8 edge)
{
    return panel & edge ? STORY_OWN_GROUND_PANEL_FALL : STORY_OWN_GROUND_EDGE;
}

// Where the ground along an edge is gone (`out`: -1 for the left or top edge, 1 for the right
// or bottom), its fall running inward from there: a sliver's at the edge of the part it
// reaches to (kept off the quad's edge), a finished edge's a fall short of it, ending at it.
static f32 own_ground_from(u8 panel, u8 edge, f32 reach_edge, f32 out)
{
    if (panel & edge)
        return std::clamp(reach_edge + out * STORY_OWN_GROUND_PANEL_FALL, 0.0f, 1.0f);
    return out < 0.0f ? std::max(reach_edge, STORY_OWN_GROUND_EDGE) : std::min(reach_edge, 1.0f - STORY_OWN_GROUND_EDGE);
}

constexpr f32 STORY_SKY_CLEAR = 0.05f;   // a row this little covered is nothing: no sky
constexpr f32 STORY_SKY_FULL = 0.95f;    // a row this much covered is the sky's top
constexpr int STORY_SKY_EDGE_ROWS = 4;   // the sky's ragged edge between the two, at most
constexpr f32 STORY_SKY_BAND_MOST = 0.25f;   // a clear band deeper than this, of the height, is a sky of its own

// The share of row y (rows from the top) the scene covers.
static f32 story_row_covered(const std::vector<u8> &rgba, int width, int y)
{
    int covered = 0;
    for (int x = 0; x < width; x++)
        covered += rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] >= 128;
    return static_cast<f32>(covered) / static_cast<f32>(width);
}

// An opaque picture whose scene stops short of its top (an arena's sky ending below the
// frame) would show a band of black across the picture where the screen shows it at rest.
// The band takes the colour of the sky's top row beneath it, column by column, as if the sky
// went on. A scene with no sky (the stars) has no band ending in a covered row and keeps its
// black.
static void story_sky_close(std::vector<u8> *rgba, int width, int height)
{
    int band = 0;
    while (band < height && story_row_covered(*rgba, width, band) < STORY_SKY_CLEAR)
        band++;
    int sky = band;
    while (sky < height && sky < band + STORY_SKY_EDGE_ROWS && story_row_covered(*rgba, width, sky) < STORY_SKY_FULL)
        sky++;
    if (band == 0 || band > height * STORY_SKY_BAND_MOST || sky >= height || story_row_covered(*rgba, width, sky) < STORY_SKY_FULL)
        return;
    for (int y = 0; y < sky; y++)
        for (int x = 0; x < width; x++) {
            u8 *p = &(*rgba)[(static_cast<size_t>(y) * width + x) * 4];
            const u8 *top = &(*rgba)[(static_cast<size_t>(sky) * width + x) * 4];
            f32 a = p[3] / 255.0f;
            for (int c = 0; c < 3; c++)
                p[c] = static_cast<u8>(std::lround(p[c] * a + top[c] * (1.0f - a)));
            p[3] = 255;
        }
}

// A picture drawn over one that fades first keeps a ground of its own: its figures over the
// ground of the picture it lies over, opaque round the cast and fading out softly past it, so
// it meets that picture while both show and still stands on something once it is gone.
static bool story_own_ground(const SceneRow *row, const StoryQuadShape &shape, const SceneWindow &window, int width,
                             int height, std::vector<u8> *rgba, SceneWindow *cast, std::vector<SceneFigureFell> *figures)
{
    const SceneRow *under = shape.laid_over ? story_scene_row(shape.laid_over) : nullptr;
    SceneRow grounded = *row;
    grounded.backdrop = under && under->backdrop != BACKDROP_CLEAR ? under->backdrop : static_cast<u8>(BACKDROP_SKY);
    grounded.stage = under ? under->stage : -1;
    if (!scene_render(&grounded, width, height, &window, false, rgba, cast, figures))
        return false;
    // Nothing of it along the quad's own edges (it adds no edge to the picture it lies over),
    // nor above or below the part the screen shows while its lines are read; across, it
    // reaches as far as the screen ever shows it, past the part its cast shares with others.
    const SceneWindow &seen = shape.frame.seen;
    const u8 panel = shape.frame.panel;
    const SceneWindow inner = {own_ground_from(panel, PANEL_LEFT, seen.u0, -1.0f), own_ground_from(panel, PANEL_RIGHT, seen.u1, 1.0f),
                               own_ground_from(panel, PANEL_TOP, window.v0, -1.0f),
                               own_ground_from(panel, PANEL_BOTTOM, window.v1, 1.0f)};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            f32 u = (x + 0.5f) / width, v = (y + 0.5f) / height;
            f32 off = std::max({cast->u0 - u, u - cast->u1, cast->v0 - v, v - cast->v1, 0.0f});
            // How far past the start of the nearest edge's fall, 1 at the edge of what shows.
            f32 out = std::max({(inner.u0 - u) / own_ground_fall(panel, PANEL_LEFT), (u - inner.u1) / own_ground_fall(panel, PANEL_RIGHT),
                                (inner.v0 - v) / own_ground_fall(panel, PANEL_TOP), (v - inner.v1) / own_ground_fall(panel, PANEL_BOTTOM)});
            f32 a = (1.0f - paint_smooth(0.0f, STORY_OWN_GROUND_REACH, off)) * (1.0f - paint_smooth(-1.0f, 0.0f, out));
            (*rgba)[(static_cast<size_t>(y) * width + x) * 4 + 3] = static_cast<u8>(255.0f * a);
        }
    return true;
}

bool story_scene_picture(const SceneRow *row, const StoryQuadShape &shape, bool offer_band, PaintCanvas *out,
                         SceneWindow *cast, std::vector<SceneFigureFell> *figures)
{
    int width = 0, height = 0;
    story_canvas_size(shape, &width, &height);
    const StoryFrame &frame = shape.frame;
    const SceneWindow window = {frame.u0, frame.u1, frame.v0, frame.v1};
    bool over = frame.ground == STORY_GROUND_NONE || frame.ground == STORY_GROUND_OWN;
    std::vector<u8> rgba;
    SceneWindow fell = {};
    bool made = frame.ground == STORY_GROUND_OWN ? story_own_ground(row, shape, window, width, height, &rgba, &fell, figures)
                                                 : scene_render(row, width, height, &window, over, &rgba, &fell, figures);
    if (!made)
        return false;
    if (frame.ground == STORY_GROUND_SCENE)
        story_sky_close(&rgba, width, height);
    // A ground of its own is finished by its own fall (story_own_ground), not darkened.
    if (frame.ground != STORY_GROUND_OWN)
        scene_panel_finish(&rgba, width, height, frame.panel, frame.ground == STORY_GROUND_NONE, window, frame.seen);
    if (cast)
        *cast = fell;
    *out = paint_canvas(width, height, paint_rgb(0, 0, 0));
    for (int i = 0; i < width * height; i++) {
        const u8 *p = &rgba[static_cast<size_t>(i) * 4];
        // An opaque quad shows black where its scene leaves the ground clear.
        f32 a = p[3] / 255.0f;
        out->px[i] = over ? PaintColour{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, a}
                          : paint_rgb(static_cast<int>(p[0] * a), static_cast<int>(p[1] * a), static_cast<int>(p[2] * a));
    }
    story_shade(*out, frame, offer_band);
    return true;
}
