// The scene renderer: one row of a scene table drawn as the fight draws its figures in an
// arena, in full colour. The cast is framed by its bounds into the part of the picture the
// screen shows, then the row's camera turns, raises and shifts the view; the backdrop is an
// arena (the row's own, or the one that stands for a sky, a sea, a hall...), laid in with the
// props the backdrop asks for, and lit and tinted to its hour.
#include "tools/databuild/pictures/scene_render.h"

#include "tools/databuild/figures/scene_figures.h"
#include "tools/databuild/pictures/scene_overlap.h"

#include "characters/characters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

constexpr f32 SCENE_DEGREES = 3.14159265f / 180.0f;
constexpr f32 SCENE_WINDOW_FOV = 30.0f;     // the window's vertical field of view, degrees
constexpr f32 SCENE_MARGIN = 1.18f;         // the cast's bounds times this fill the window
constexpr f32 SCENE_SHADOW = 0.34f;         // a figure's shadow radius, in its own heights
constexpr int SCENE_EXTRAS = 5;             // props a backdrop lays in beside the row's own

// ---- backdrops ---------------------------------------------------------------------------------
// What stands for each backdrop: the arena behind (the row's own for BACKDROP_ARENA), the
// props it lays in (relative to the cast's middle and size), the light, and the colour the
// whole picture is multiplied by for its hour.
struct BackdropExtra {
    u8 prop;                // SceneProp, PROP_NONE for none
    f32 x, y, z;            // from the cast's feet middle, in cast heights
    f32 scale;              // in cast heights over the prop's own size of about 20
};
struct BackdropLook {
    i8 stage;               // StageId, -1: none (or the row's for BACKDROP_ARENA)
    BackdropExtra extras[SCENE_EXTRAS];
    f32 ambient, diffuse;
    f32 tint[3];
};
constexpr BackdropExtra NO_EXTRA = {PROP_NONE, 0, 0, 0, 0};
static const BackdropLook backdrop_looks[] = {
    // stage          extras                                                           ambient diffuse tint
    {-1,              {NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},                                      0.40f, 0.65f, {1.0f, 1.0f, 1.0f}},    // clear
    {-1,              {NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},                                      0.38f, 0.62f, {1.0f, 1.0f, 1.0f}},    // arena
    {STAGE_ARCADIA,   {{PROP_CLOUD, -2.2f, 7.0f, 3.4f, 1.6f}, {PROP_CLOUD, 2.6f, 8.0f, 3.9f, 2.0f}, NO_EXTRA, NO_EXTRA, NO_EXTRA}, 0.42f, 0.62f, {1.0f, 1.0f, 1.05f}},   // sky
    {STAGE_ATHENS,    {{PROP_CLOUD, -1.5f, 0.2f, -0.1f, 1.5f}, {PROP_CLOUD, 1.6f, 0.5f, -0.1f, 1.7f}, {PROP_TEMPLE, 0.0f, 11.0f, 0.0f, 1.3f},
                       {PROP_CLOUD, -2.6f, 3.0f, -0.2f, 2.6f}, {PROP_CLOUD, 2.8f, 3.4f, -0.2f, 2.8f}}, 0.42f, 0.62f, {1.05f, 1.0f, 0.95f}},   // Olympus
    {STAGE_TEMPLE,    {NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},                                      0.40f, 0.60f, {1.05f, 1.0f, 0.92f}},  // the hall of the gods
    {STAGE_CRETE,     {NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},                                      0.40f, 0.62f, {0.95f, 1.0f, 1.05f}},  // the sea
    {STAGE_ARCADIA,   {{PROP_TREE, -1.5f, 1.5f, 0.0f, 1.4f}, {PROP_TREE, 1.4f, 2.0f, 0.0f, 1.6f}, NO_EXTRA, NO_EXTRA, NO_EXTRA}, 0.38f, 0.60f, {0.95f, 1.02f, 0.92f}},  // the wood
    {STAGE_ATHENS,    {{PROP_CLOUD, -1.5f, 0.2f, -0.1f, 1.5f}, {PROP_CLOUD, 1.6f, 0.5f, -0.1f, 1.7f}, {PROP_TEMPLE, 0.0f, 11.0f, 0.0f, 1.3f},
                       {PROP_MOON, -1.3f, 4.0f, 2.0f, 0.6f}, {PROP_CLOUD, -2.6f, 3.0f, -0.2f, 2.6f}}, 0.30f, 0.55f, {0.45f, 0.52f, 0.88f}},  // Olympus by night
    {STAGE_HADES,     {NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},                                      0.32f, 0.60f, {0.85f, 0.65f, 0.6f}},  // the underworld
    {STAGE_LABYRINTH, {{PROP_BRAZIER, -1.0f, 1.0f, 0.0f, 0.9f}, {PROP_BRAZIER, 1.0f, 1.0f, 0.0f, 0.9f}, NO_EXTRA, NO_EXTRA, NO_EXTRA}, 0.35f, 0.65f, {1.15f, 0.85f, 0.6f}},   // the forge
    {STAGE_THEBES,    {{PROP_COLUMN, -1.3f, 1.2f, 0.0f, 1.4f}, {PROP_COLUMN, 1.3f, 1.2f, 0.0f, 1.4f}, NO_EXTRA, NO_EXTRA, NO_EXTRA}, 0.38f, 0.62f, {1.05f, 0.95f, 0.88f}},  // a palace
    {-1,              {{PROP_STARS, 0.0f, 2.0f, -0.8f, 0.9f}, NO_EXTRA, NO_EXTRA, NO_EXTRA, NO_EXTRA},              0.36f, 0.62f, {0.85f, 0.9f, 1.05f}},  // the stars
};
static_assert(std::size(backdrop_looks) == BACKDROP_COUNT, "one look per backdrop");

// ---- what the picture holds ---------------------------------------------------------------------
// Room for every figure, a throne under each, the row's props and the backdrop's.
constexpr int SCENE_ITEMS = SCENE_FIGURES * 2 + SCENE_PROPS + SCENE_EXTRAS;
struct SceneDrawn {
    FigureModel models[SCENE_ITEMS];
    FigureInScene items[SCENE_ITEMS];
    SceneItemTag tags[SCENE_ITEMS];       // what each is, for the mesh test
    int count;
    f32 lo[3], hi[3];       // the framed bounds, world units
    f32 whole_lo[3], whole_hi[3];   // the bounds of all it frames, whole (a half-length cast's too)
};

static void bounds_clear(f32 lo[3], f32 hi[3])
{
    for (int k = 0; k < 3; k++) {
        lo[k] = 1e9f;
        hi[k] = -1e9f;
    }
}

// Widens lo..hi by the model-space box mlo..mhi as placed: turned about z, then moved.
static void bounds_add_box(f32 lo[3], f32 hi[3], const f32 mlo[3], const f32 mhi[3], const ModelPlacement &at)
{
    f32 c = std::cos(at.heading * SCENE_DEGREES), s = std::sin(at.heading * SCENE_DEGREES);
    for (int corner = 0; corner < 4; corner++) {
        f32 x = corner & 1 ? mhi[0] : mlo[0], y = corner & 2 ? mhi[1] : mlo[1];
        f32 wx = at.pos_x + x * c - y * s, wy = at.pos_y + x * s + y * c;
        lo[0] = std::min(lo[0], wx), hi[0] = std::max(hi[0], wx);
        lo[1] = std::min(lo[1], wy), hi[1] = std::max(hi[1], wy);
    }
    lo[2] = std::min(lo[2], at.pos_z + mlo[2]);
    hi[2] = std::max(hi[2], at.pos_z + mhi[2]);
}

// Widens lo..hi by a model's posed bounds as placed.
static void bounds_add_placed(f32 lo[3], f32 hi[3], const FigureModel *model, const ModelPlacement &at)
{
    f32 mlo[3], mhi[3];
    figure_render_bounds(model, mlo, mhi);
    bounds_add_box(lo, hi, mlo, mhi, at);
}

// What the mesh test leaves out: what a figure stands or sits on (its ground, touched by its
// feet, not passed through: a rock, a cloud, steps), and light (sparks, the stars).
static bool scene_prop_untested(int prop)
{
    return prop == PROP_CLOUD || prop == PROP_ROCK || prop == PROP_WATER || prop == PROP_PLINTH || prop == PROP_SPARKS ||
           prop == PROP_STARS || prop == PROP_STEPS;
}

static void scene_drawn_free(SceneDrawn *drawn)
{
    for (int i = 0; i < drawn->count; i++)
        figure_render_free(&drawn->models[i]);
    drawn->count = 0;
}

// Adds one loaded model at its place, scaled; casts a shadow when `shadow` says so.
static void scene_drawn_place(SceneDrawn *drawn, f32 x, f32 y, f32 z, f32 heading, f32 scale, bool shadow)
{
    FigureModel *model = &drawn->models[drawn->count];
    if (scale > 0.0f && scale != 1.0f)
        figure_render_scale(model, scale);
    f32 lo[3], hi[3];
    figure_render_bounds(model, lo, hi);
    FigureInScene &item = drawn->items[drawn->count++];
    item.figure = model;
    item.placement = {x, y, z, 0, 0, heading};
    item.shadow_radius = shadow ? SCENE_SHADOW * (hi[2] - lo[2]) : 0.0f;
}

// The figure's size over a 20-unit figure's.
static f32 scene_figure_unit(const SceneFigure &f)
{
    return scene_figure_style(f.who).height / FIGURE_HEIGHT * (f.scale > 0.0f ? f.scale : 1.0f);
}

static bool scene_enthroned(const SceneFigure &f)
{
    return f.action < 0 && f.pose == SCENE_ENTHRONED;
}

// The throne an enthroned figure brings, sized to it, where it sits.
static bool scene_throne_load(SceneDrawn *drawn, const SceneFigure &f)
{
    if (!scene_prop_load(PROP_THRONE, &drawn->models[drawn->count]))
        return false;
    drawn->tags[drawn->count] = {true, false, PROP_THRONE, static_cast<i8>(drawn->count + 1), 1.0f};
    scene_drawn_place(drawn, f.x, f.y, 0.0f, f.heading, scene_figure_unit(f), true);
    bounds_add_placed(drawn->lo, drawn->hi, &drawn->models[drawn->count - 1], drawn->items[drawn->count - 1].placement);
    return true;
}

static bool scene_cast_load(SceneDrawn *drawn, const SceneRow *row)
{
    bounds_clear(drawn->lo, drawn->hi);
    for (const SceneFigure &f : row->figures) {
        if (f.who >= WHO_COUNT)
            break;
        if (scene_enthroned(f) && !scene_throne_load(drawn, f))
            return false;
        if (!scene_figure_load(&f, archive_entries, &drawn->models[drawn->count]))
            return false;
        f32 z = scene_enthroned(f) ? SCENE_THRONE_FOOTING * scene_figure_unit(f) : f.z;
        drawn->tags[drawn->count] = {true, true, f.who, -1, f.scale > 0.0f ? f.scale : 1.0f};
        scene_drawn_place(drawn, f.x, f.y, z, f.heading, f.scale, !scene_enthroned(f) && f.z <= 0.0f);
        bounds_add_placed(drawn->lo, drawn->hi, &drawn->models[drawn->count - 1], drawn->items[drawn->count - 1].placement);
    }
    return true;
}

// The row's props, where it puts them; framed with the cast on a picture drawn over another
// (there they are what it brings, with the figures), and framed alone when there is no cast.
static bool scene_props_load(SceneDrawn *drawn, const SceneRow *row, bool clear)
{
    bool framed = clear || drawn->count == 0;
    for (const ScenePropAt &p : row->props) {
        if (p.prop == PROP_NONE || p.prop >= PROP_COUNT)
            break;
        if (!scene_prop_load(p.prop, &drawn->models[drawn->count]))
            return false;
        bool grounded = p.z <= 0.0f && p.prop != PROP_THREAD && p.prop != PROP_WATER;
        drawn->tags[drawn->count] = {!scene_prop_untested(p.prop), false, p.prop, -1, 1.0f};
        scene_drawn_place(drawn, p.x, p.y, p.z, p.heading, p.scale, grounded);
        if (framed)
            bounds_add_placed(drawn->lo, drawn->hi, &drawn->models[drawn->count - 1], drawn->items[drawn->count - 1].placement);
    }
    if (drawn->count == 0) {   // nothing at all: frame a figure's height of empty ground
        const f32 lo[3] = {-8, -4, 0}, hi[3] = {8, 4, 20};
        std::copy(lo, lo + 3, drawn->lo);
        std::copy(hi, hi + 3, drawn->hi);
    }
    return true;
}

// The backdrop's own props, placed by the framed bounds.
static bool scene_extras_load(SceneDrawn *drawn, const BackdropLook &look)
{
    f32 size = drawn->hi[2] - drawn->lo[2];
    f32 mx = (drawn->lo[0] + drawn->hi[0]) * 0.5f, my = (drawn->lo[1] + drawn->hi[1]) * 0.5f;
    for (const BackdropExtra &e : look.extras) {
        if (e.prop == PROP_NONE)
            continue;
        if (!scene_prop_load(e.prop, &drawn->models[drawn->count]))
            return false;
        drawn->tags[drawn->count] = {false, false, e.prop, -1, 1.0f};
        scene_drawn_place(drawn, mx + e.x * size, my + e.y * size, drawn->lo[2] + e.z * size, 0.0f,
                          e.scale * size / FIGURE_HEIGHT, e.z <= 0.0f);
    }
    return true;
}

// Keeps the bounds whole for the record of where the cast fell; a half-length row then frames
// only the top of them, so the rest of its figures runs on past the window's foot.
static void scene_framed_share(SceneDrawn *drawn, const SceneRow *row)
{
    std::copy(drawn->lo, drawn->lo + 3, drawn->whole_lo);
    std::copy(drawn->hi, drawn->hi + 3, drawn->whole_hi);
    if (row->framing != FRAME_HALF_LENGTH)
        return;
    drawn->lo[2] = drawn->hi[2] - HALF_LENGTH_SHARE * (drawn->hi[2] - drawn->lo[2]);
    // Seen from the front: what it holds out toward the eye or back may run past the frame.
    drawn->lo[1] = drawn->hi[1] = (drawn->lo[1] + drawn->hi[1]) * 0.5f;
}

// ---- the camera --------------------------------------------------------------------------------
// The shot that frames the bounds into the window of a width x height picture, then applies
// the row's camera: the eye turned round the cast by yaw and raised by rise, the view moved
// back by zoom and shifted by side and lift (window widths and heights). The whole picture
// is drawn with one perspective whose middle is not the window's: the camera is moved
// sideways, not turned, so the cast lands in the window unskewed across; up and down it is
// tilted, so the eye never sinks under the ground.
static FigureShot scene_camera(const SceneDrawn *drawn, const SceneCamera &cam, int width, int height,
                               const SceneWindow &w, const BackdropLook &look)
{
    f32 size[3], middle[3];
    for (int k = 0; k < 3; k++) {
        size[k] = drawn->hi[k] - drawn->lo[k];
        middle[k] = (drawn->lo[k] + drawn->hi[k]) * 0.5f;
    }
    f32 yaw = cam.yaw * SCENE_DEGREES;
    f32 across = std::fabs(size[0] * std::cos(yaw)) + std::fabs(size[1] * std::sin(yaw));
    f32 window_aspect = (w.u1 - w.u0) * width / ((w.v1 - w.v0) * height);
    f32 t = std::tan(SCENE_WINDOW_FOV * 0.5f * SCENE_DEGREES);
    f32 zoom = cam.zoom > 0.0f ? cam.zoom : 1.0f;
    f32 reach = std::max(size[2] * 0.5f / t, across * 0.5f / (t * window_aspect)) * SCENE_MARGIN / zoom;
    f32 distance = reach + std::fabs(size[0] * std::sin(yaw)) * 0.5f + std::fabs(size[1] * std::cos(yaw)) * 0.5f;
    f32 forward[3] = {std::sin(yaw), -std::cos(yaw), 0.0f};   // from the cast toward the eye, level
    f32 eye[3] = {middle[0] + forward[0] * distance, middle[1] + forward[1] * distance, middle[2] + cam.rise * size[2]};
    f32 look_at[3] = {middle[0], middle[1], middle[2]};
    // The view's axes: right along the ground, up square to the line of sight.
    f32 sight[3] = {look_at[0] - eye[0], look_at[1] - eye[1], look_at[2] - eye[2]};
    f32 sl = std::sqrt(sight[0] * sight[0] + sight[1] * sight[1] + sight[2] * sight[2]);
    for (f32 &v : sight)
        v /= sl;
    f32 right[3] = {std::cos(yaw), std::sin(yaw), 0.0f};
    f32 up[3] = {right[1] * sight[2] - right[2] * sight[1], right[2] * sight[0] - right[0] * sight[2],
                 right[0] * sight[1] - right[1] * sight[0]};
    // The window at the cast's distance, and where its middle lies on the whole picture.
    f32 window_h = 2.0f * sl * t, window_w = window_h * window_aspect;
    f32 picture_half_h = window_h * 0.5f / (w.v1 - w.v0), picture_half_w = picture_half_h * width / height;
    f32 cx = w.u0 + w.u1 - 1.0f, cy = 1.0f - (w.v0 + w.v1);
    f32 move_right = cam.side * window_w - cx * picture_half_w, move_up = cam.lift * window_h - cy * picture_half_h;
    // Across, the eye moves; up and down it tilts instead, so that a window high in the
    // picture (above the narration) looks down onto the ground before the cast rather than
    // from under it.
    for (int k = 0; k < 3; k++) {
        eye[k] += right[k] * move_right;
        look_at[k] += right[k] * move_right + up[k] * move_up;
    }
    f32 fov = 2.0f * std::atan(t / (w.v1 - w.v0)) / SCENE_DEGREES;
    f32 light[3] = {-0.5f * std::cos(yaw) - std::sin(yaw) * 0.3f, -0.5f * std::sin(yaw) + std::cos(yaw) * -1.0f, 0.9f};
    FigureShot shot = {width, height, {}, {}, fov, {light[0], light[1], light[2]}, look.ambient, look.diffuse};
    std::copy(eye, eye + 3, shot.eye);
    std::copy(look_at, look_at + 3, shot.centre);
    return shot;
}

// Where the box lo..hi falls on the picture once the row's camera has turned, raised and
// shifted the view: 0..1 across and down it.
static SceneWindow scene_box_extent(const f32 lo[3], const f32 hi[3], const FigureShot &shot)
{
    f32 f[3] = {shot.centre[0] - shot.eye[0], shot.centre[1] - shot.eye[1], shot.centre[2] - shot.eye[2]};
    f32 fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]), rl = std::sqrt(f[0] * f[0] + f[1] * f[1]);
    const f32 r[3] = {f[1] / rl, -f[0] / rl, 0.0f};
    for (f32 &v : f)
        v /= fl;
    const f32 u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
    f32 t = std::tan(shot.fov_y * 0.5f * SCENE_DEGREES), aspect = static_cast<f32>(shot.width) / shot.height;
    SceneWindow extent = {1e9f, -1e9f, 1e9f, -1e9f};
    for (int corner = 0; corner < 8; corner++) {
        f32 d[3];
        for (int k = 0; k < 3; k++)
            d[k] = (corner >> k & 1 ? hi[k] : lo[k]) - shot.eye[k];
        f32 depth = d[0] * f[0] + d[1] * f[1] + d[2] * f[2];
        f32 x = (d[0] * r[0] + d[1] * r[1] + d[2] * r[2]) / (depth * t * aspect);
        f32 y = (d[0] * u[0] + d[1] * u[1] + d[2] * u[2]) / (depth * t);
        extent.u0 = std::min(extent.u0, (x + 1.0f) * 0.5f), extent.u1 = std::max(extent.u1, (x + 1.0f) * 0.5f);
        extent.v0 = std::min(extent.v0, (1.0f - y) * 0.5f), extent.v1 = std::max(extent.v1, (1.0f - y) * 0.5f);
    }
    return extent;
}

static SceneWindow scene_cast_extent(const SceneDrawn *drawn, const FigureShot &shot)
{
    return scene_box_extent(drawn->lo, drawn->hi, shot);
}

// The bones of a figure's heads (one, or the Hydra's four), by its rig.
static std::vector<int> scene_head_bones(int who)
{
    static const i8 no_edges[4] = {-1, -1, -1, -1};
    FigureRig rig;
    if (who < CHARACTER_COUNT)
        figure_rig(who, &rig);
    else
        figure_rig_of(scene_figure_style(who), no_edges, &rig);
    std::vector<int> bones;
    for (FigurePart part : {PART_HEAD, PART_HEAD_0, PART_HEAD_1, PART_HEAD_2, PART_HEAD_3})
        if (rig.bone_of[part] >= 0)
            bones.push_back(rig.bone_of[part]);
    return bones;
}

// Where the figure's tallest head falls on the picture (nothing when it has none).
static SceneWindow scene_head_extent(const FigureModel *figure, const ModelPlacement &at, int who, const FigureShot &shot)
{
    SceneWindow tallest = {0.5f, 0.5f, 0.5f, 0.5f};
    const Model *model = figure->model;
    for (int bone : scene_head_bones(who)) {
        f32 mlo[3], mhi[3], lo[3], hi[3];
        bounds_clear(mlo, mhi);
        for (int v = 0; v < model->vertex_count; v++)
            if (model->bone_a[v] == bone)
                for (int k = 0; k < 3; k++)
                    mlo[k] = std::min(mlo[k], model->pos[v][k]), mhi[k] = std::max(mhi[k], model->pos[v][k]);
        if (mlo[0] > mhi[0])
            continue;
        bounds_clear(lo, hi);
        bounds_add_box(lo, hi, mlo, mhi, at);
        SceneWindow head = scene_box_extent(lo, hi, shot);
        if (head.v1 - head.v0 > tallest.v1 - tallest.v0)
            tallest = head;
    }
    return tallest;
}

// Where each figure and its head fall on the picture, in the order of the row's cast, and how
// much of its head the rest of the picture leaves seen.
static void scene_figure_extents(const SceneDrawn *drawn, const FigureShot &shot, const FigureArena *arena,
                                 std::vector<SceneFigureFell> *out)
{
    out->clear();
    std::vector<FigureHeadBones> heads;
    for (int i = 0; i < drawn->count; i++) {
        if (!drawn->tags[i].figure)
            continue;
        f32 lo[3], hi[3];
        bounds_clear(lo, hi);
        bounds_add_placed(lo, hi, &drawn->models[i], drawn->items[i].placement);
        u8 who = drawn->tags[i].kind;
        out->push_back({who, scene_box_extent(lo, hi, shot),
                        scene_head_extent(&drawn->models[i], drawn->items[i].placement, who, shot), 1.0f});
        FigureHeadBones head = {i, {}, 0};
        for (int bone : scene_head_bones(who))
            if (head.bone_count < FIGURE_HEAD_BONES)
                head.bones[head.bone_count++] = bone;
        heads.push_back(head);
    }
    std::vector<f32> seen(heads.size());
    figure_render_heads_seen(drawn->items, drawn->count, &shot, arena, heads.data(), static_cast<int>(heads.size()),
                             seen.data());
    for (size_t k = 0; k < out->size(); k++)
        (*out)[k].head_seen = seen[k];
}

// How far the cast reaches from the window's middle, in window half sizes (1: to its edge).
static f32 scene_cast_reach(const SceneWindow &cast, const SceneWindow &w)
{
    f32 mid_u = (w.u0 + w.u1) * 0.5f, mid_v = (w.v0 + w.v1) * 0.5f, half_u = (w.u1 - w.u0) * 0.5f, half_v = (w.v1 - w.v0) * 0.5f;
    return std::max({(mid_u - cast.u0) / half_u, (cast.u1 - mid_u) / half_u, (mid_v - cast.v0) / half_v,
                     (cast.v1 - mid_v) / half_v});
}

// The pictures of this run whose framing is at fault, each said on stderr when it is found.
static int framing_faults;

const char *scene_cast_past(const SceneWindow &cast, const SceneWindow &w)
{
    constexpr f32 SLACK = 0.075f;   // of the picture's size
    return cast.u0 < w.u0 - SLACK ? "left" : cast.u1 > w.u1 + SLACK ? "right" : cast.v0 < w.v0 - SLACK ? "top"
           : cast.v1 > w.v1 + SLACK ? "bottom" : nullptr;
}

// Says which side of the window the cast's bounds run past with the row's own camera, and by
// how much the row's zoom would have to shrink to hold them: a fault of the row's camera, which
// fails the build. The picture is still made, the camera drawn back to hold them, so that the
// sheets show it.
static void scene_framing_check(const SceneRow *row, const SceneWindow &cast, const SceneWindow &w)
{
    const char *past = scene_cast_past(cast, w);
    if (!past)
        return;
    framing_faults++;
    fprintf(stderr, "databuild: %s: the cast runs past the %s of the part the screen shows (its zoom times %.2f holds it)\n",
            row->entry, past, 1.0f / scene_cast_reach(cast, w));
}

bool scene_framing_all_clear()
{
    if (framing_faults > 0)
        fprintf(stderr, "databuild: %d faults in the framing of the painted pictures (above)\n", framing_faults);
    return framing_faults == 0;
}

// The shot the picture is made with: the row's camera, drawn back (and then its shift eased
// toward the middle) until the whole cast stands inside the window, so that what the screen
// shows of the picture holds every figure whatever the row asks. `extent`: where the cast fell.
static FigureShot scene_shot_held(const SceneDrawn *drawn, const SceneRow *row, int width, int height, const SceneWindow &w,
                                  const BackdropLook &look, SceneWindow *extent)
{
    constexpr int PASSES = 8, ZOOM_PASSES = 4;
    constexpr f32 INSIDE = 0.98f;
    SceneCamera cam = row->camera;
    if (cam.zoom <= 0.0f)
        cam.zoom = 1.0f;
    FigureShot shot = scene_camera(drawn, cam, width, height, w, look);
    *extent = scene_cast_extent(drawn, shot);
    for (int pass = 0; pass < PASSES && row->figures[0].who < WHO_COUNT; pass++) {
        f32 reach = scene_cast_reach(*extent, w);
        if (reach <= INSIDE)
            break;
        cam.zoom *= INSIDE / reach;
        if (pass >= ZOOM_PASSES) {   // the shift itself carries the cast past the edge
            cam.side *= 0.5f;
            cam.lift *= 0.5f;
        }
        shot = scene_camera(drawn, cam, width, height, w, look);
        *extent = scene_cast_extent(drawn, shot);
    }
    return shot;
}

// The whole picture in the backdrop's colour of light.
static void scene_tint(std::vector<u8> *rgba, const f32 tint[3])
{
    for (size_t i = 0; i < rgba->size(); i += 4)
        for (int k = 0; k < 3; k++)
            (*rgba)[i + k] = static_cast<u8>(std::min(255.0f, (*rgba)[i + k] * tint[k]));
}

// The arena of a stage, read once for all the pictures of a build (the offscreen context
// lives as long as the builder); null after a message when it cannot be read.
static const FigureArena *scene_arena(int stage)
{
    static FigureArena arenas[STAGE_COUNT];
    static bool tried[STAGE_COUNT];
    if (!tried[stage]) {
        tried[stage] = true;
        if (!figure_arena_load(&arenas[stage], stage, archive_entries))
            arenas[stage] = {};
    }
    return arenas[stage].model ? &arenas[stage] : nullptr;
}

bool scene_render(const SceneRow *row, int width, int height, const SceneWindow *window, bool clear,
                  std::vector<u8> *rgba, SceneWindow *cast, std::vector<SceneFigureFell> *figures)
{
    if (!figure_render_start())
        return false;
    int backdrop = clear || row->backdrop >= BACKDROP_COUNT ? static_cast<int>(BACKDROP_CLEAR) : row->backdrop;
    const BackdropLook &look = backdrop_looks[backdrop];
    int stage = backdrop == BACKDROP_ARENA ? row->stage : look.stage;
    SceneDrawn drawn = {};
    bool ok = scene_cast_load(&drawn, row) && scene_props_load(&drawn, row, backdrop == BACKDROP_CLEAR) &&
              scene_extras_load(&drawn, look);
    const FigureArena *arena = ok && stage >= 0 && stage < STAGE_COUNT ? scene_arena(stage) : nullptr;
    if (stage >= 0 && !arena)
        ok = false;
    if (ok) {
        scene_framed_share(&drawn, row);
        if (row->figures[0].who < WHO_COUNT)   // an empty scene frames no one
            scene_framing_check(row, scene_cast_extent(&drawn, scene_camera(&drawn, row->camera, width, height, *window, look)),
                                *window);
        SceneWindow extent = {};
        FigureShot shot = scene_shot_held(&drawn, row, width, height, *window, look, &extent);
        scene_overlap_check(row->entry, drawn.items, drawn.tags, drawn.count, shot.eye);
        if (cast)
            *cast = row->figures[0].who < WHO_COUNT ? scene_box_extent(drawn.whole_lo, drawn.whole_hi, shot)
                                                    : SceneWindow{0.5f, 0.5f, 0.5f, 0.5f};
        figure_render_draw_scene(drawn.items, drawn.count, &shot, arena, rgba);
        if (figures)
            scene_figure_extents(&drawn, shot, arena, figures);
        scene_tint(rgba, look.tint);
    } else {
        fprintf(stderr, "databuild: cannot render the scene %s\n", row->entry);
    }
    scene_drawn_free(&drawn);
    return ok;
}
