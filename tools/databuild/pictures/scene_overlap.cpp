// The scenes' mesh test: in every picture, no figure, nothing a figure holds and no prop
// passes through another figure or prop. Each triangle of each item, placed as the picture
// places it, is tested against the triangles of the other items that share a cell of a coarse
// grid with it; two triangles meet where an edge of one crosses the other. What a figure
// stands or sits on (a cloud, a rock, the sea) is its ground and is not tested; a figure's own
// parts overlap round its joints by design and are not tested against each other either.
// A thread is also tested as the camera sees it: one strung level before a figure, clear of
// it by a stride, still runs straight through its body in the picture.
#include "tools/databuild/pictures/scene_overlap.h"

#include "tools/databuild/figures/character_figures.h"
#include "tools/databuild/figures/scene_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

constexpr f32 OVERLAP_CELL = 2.0f;     // the grid's cell, world units
constexpr f32 OVERLAP_DEGREES = 3.14159265f / 180.0f;

static std::vector<SceneOverlapRecord> overlap_records;

// What of a human figure a triangle belongs to: its body (trunk, head, legs), what its hands
// hold (on a hand's bone, reaching past the hand), or the rest (arms, hands), which bends round
// the body by design. A figure's weapon is tested against its own body, but only past its
// hand's reach: a long blade's triangle runs from the fist to the tip, and the fist closing
// round its grip against the hip or chest is no fault, the blade through the chest is.
enum OverlapPart : u8 {
    PART_OTHER,
    PART_BODY,
    PART_HELD
};
constexpr f32 OVERLAP_HAND_REACH = 2.2f;   // a hand's reach from its joint, in a 20-unit figure

struct OverlapTriangle {
    f32 p[3][3];
    f32 lo[3], hi[3];
    int item;
    u8 part;        // OverlapPart
    f32 hand[3];    // held: the joint of the hand that holds it, placed as the picture places it
    f32 reach;      // held: the hand's reach, world units
};

// The figure part of each bone of a human figure, as its rig numbers them: a fighter's
// blade-trail edges take bone numbers of their own among its limbs' (its left leg, or its
// left arm, comes after them), a figure of the pictures has none. Empty for other figures.
static std::vector<FigurePart> overlap_bone_parts(const SceneItemTag &tag)
{
    static const i8 no_edges[4] = {-1, -1, -1, -1};
    if (!tag.figure || scene_figure_style(tag.kind).body != BODY_HUMAN)
        return {};
    FigureRig rig;
    if (tag.kind < CHARACTER_COUNT)
        figure_rig(tag.kind, &rig);
    else
        figure_rig_of(scene_figure_style(tag.kind), no_edges, &rig);
    return rig.parts;
}

static bool overlap_body_part(FigurePart part)
{
    switch (part) {
    case PART_PELVIS: case PART_CHEST: case PART_HEAD:
    case PART_THIGH_R: case PART_SHIN_R: case PART_FOOT_R:
    case PART_THIGH_L: case PART_SHIN_L: case PART_FOOT_L: return true;
    default: return false;
    }
}

static f32 distance(const f32 a[3], const f32 b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The part of the figure's triangle `polygon` (model space, posed and scaled by `scale`);
// `parts` the figure's bone parts. A held triangle's `hand` (model space) and `reach` are set.
static u8 overlap_part(const FigureModel *figure, const SceneItemTag &tag, const std::vector<FigurePart> &parts,
                       const Polygon &polygon, f32 scale, f32 hand[3], f32 *reach)
{
    const Model *model = figure->model;
    int bone = model->bone_a[polygon.corner[0]];
    if (bone < 0 || bone >= static_cast<int>(parts.size()))
        return PART_OTHER;
    if (overlap_body_part(parts[bone]))
        return PART_BODY;
    if (parts[bone] != PART_HAND_R && parts[bone] != PART_HAND_L)
        return PART_OTHER;
    skeleton_bone_point(&figure->skeleton, bone, hand);
    for (int k = 0; k < 3; k++)
        hand[k] *= scale;
    *reach = OVERLAP_HAND_REACH * scene_figure_style(tag.kind).height / FIGURE_HEIGHT * scale;
    for (int k = 0; k < 3; k++)
        if (distance(model->pos[polygon.corner[k]], hand) >= *reach)
            return PART_HELD;
    return PART_OTHER;   // the hand itself, and what it closes round
}

// The model-space point `v` turned (cosine c, sine s of the heading) and moved as `at` places it.
static void overlap_place(const ModelPlacement &at, f32 c, f32 s, const f32 v[3], f32 out[3])
{
    out[0] = at.pos_x + v[0] * c - v[1] * s;
    out[1] = at.pos_y + v[0] * s + v[1] * c;
    out[2] = at.pos_z + v[2];
}

// The item's drawn triangles, turned and moved as the picture places it.
static void overlap_triangles(const FigureInScene &item, const SceneItemTag &tag, int index,
                              std::vector<OverlapTriangle> *out)
{
    const Model *model = item.figure->model;
    const ModelPlacement &at = item.placement;
    const std::vector<FigurePart> parts = overlap_bone_parts(tag);
    f32 c = std::cos(at.heading * OVERLAP_DEGREES), s = std::sin(at.heading * OVERLAP_DEGREES);
    for (int i = 0; i < model->polygon_count; i++) {
        const Polygon &polygon = model->polygons[i];
        if (pass_group(polygon.pass) == PASS_GROUP_NEVER)
            continue;
        OverlapTriangle t = {};
        t.item = index;
        f32 hand[3] = {};
        t.part = overlap_part(item.figure, tag, parts, polygon, tag.scale, hand, &t.reach);
        for (int k = 0; k < 3; k++)
            overlap_place(at, c, s, model->pos[polygon.corner[k]], t.p[k]);
        overlap_place(at, c, s, hand, t.hand);
        for (int a = 0; a < 3; a++) {
            t.lo[a] = std::min({t.p[0][a], t.p[1][a], t.p[2][a]});
            t.hi[a] = std::max({t.p[0][a], t.p[1][a], t.p[2][a]});
        }
        out->push_back(t);
    }
}

static void sub(const f32 a[3], const f32 b[3], f32 out[3])
{
    for (int k = 0; k < 3; k++)
        out[k] = a[k] - b[k];
}

static void cross(const f32 a[3], const f32 b[3], f32 out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

static f32 dot(const f32 a[3], const f32 b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Whether the segment a..b passes through the triangle (strictly inside its span); where it
// does, `at` (when given) is the point.
static bool segment_crosses(const f32 a[3], const f32 b[3], const OverlapTriangle &t, f32 at[3] = nullptr)
{
    f32 dir[3], e1[3], e2[3], h[3], q[3], from[3];
    sub(b, a, dir);
    sub(t.p[1], t.p[0], e1);
    sub(t.p[2], t.p[0], e2);
    cross(dir, e2, h);
    f32 det = dot(e1, h);
    if (std::fabs(det) < 1e-9f)
        return false;
    f32 inv = 1.0f / det;
    sub(a, t.p[0], from);
    f32 u = dot(from, h) * inv;
    if (u < 0.0f || u > 1.0f)
        return false;
    cross(from, e1, q);
    f32 v = dot(dir, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return false;
    f32 along = dot(e2, q) * inv;
    if (along <= 0.0f || along >= 1.0f)
        return false;
    if (at)
        for (int k = 0; k < 3; k++)
            at[k] = a[k] + dir[k] * along;
    return true;
}

// Whether an edge of one triangle crosses the other at a point that counts: for what a hand
// holds against its own holder's body, one past the hand's reach (`held`: that triangle, or null).
static bool triangles_meet(const OverlapTriangle &a, const OverlapTriangle &b, const OverlapTriangle *held)
{
    for (int k = 0; k < 3; k++)
        if (a.hi[k] < b.lo[k] || b.hi[k] < a.lo[k])
            return false;
    for (int e = 0; e < 3; e++) {
        f32 at[3];
        if (segment_crosses(a.p[e], a.p[(e + 1) % 3], b, at) && (!held || distance(at, held->hand) >= held->reach))
            return true;
        if (segment_crosses(b.p[e], b.p[(e + 1) % 3], a, at) && (!held || distance(at, held->hand) >= held->reach))
            return true;
    }
    return false;
}

static long long overlap_cell_key(int x, int y, int z)
{
    return (static_cast<long long>(x + 4096) << 40) | (static_cast<long long>(y + 4096) << 20) | (z + 4096);
}

// Per pair of items (a * count + b, a < b): how many pairs of their triangles meet.
static std::vector<int> overlap_count(const std::vector<OverlapTriangle> &triangles, int count,
                                      const std::vector<bool> &tested)
{
    std::unordered_map<long long, std::vector<int>> cells;
    for (int i = 0; i < static_cast<int>(triangles.size()); i++) {
        const OverlapTriangle &t = triangles[i];
        int lo[3], hi[3];
        for (int k = 0; k < 3; k++) {
            lo[k] = static_cast<int>(std::floor(t.lo[k] / OVERLAP_CELL));
            hi[k] = static_cast<int>(std::floor(t.hi[k] / OVERLAP_CELL));
        }
        for (int x = lo[0]; x <= hi[0]; x++)
            for (int y = lo[1]; y <= hi[1]; y++)
                for (int z = lo[2]; z <= hi[2]; z++)
                    cells[overlap_cell_key(x, y, z)].push_back(i);
    }
    std::vector<int> hits(static_cast<size_t>(count) * count, 0);
    std::unordered_map<long long, bool> counted;   // a pair of triangles sharing several cells counts once
    for (const auto &cell : cells) {
        const std::vector<int> &list = cell.second;
        for (size_t i = 0; i < list.size(); i++)
            for (size_t j = i + 1; j < list.size(); j++) {
                const OverlapTriangle &a = triangles[list[i]], &b = triangles[list[j]];
                int lo = std::min(a.item, b.item), hi = std::max(a.item, b.item);
                bool own = lo == hi && a.part != b.part && a.part != PART_OTHER && b.part != PART_OTHER;
                if (lo == hi ? !own : !tested[lo * count + hi])
                    continue;
                long long key = static_cast<long long>(std::min(list[i], list[j])) * 1000003 + std::max(list[i], list[j]);
                const OverlapTriangle *held = !own ? nullptr : a.part == PART_HELD ? &a : &b;
                if (counted.count(key) || !triangles_meet(a, b, held))
                    continue;
                counted[key] = true;
                hits[lo * count + hi]++;
            }
    }
    return hits;
}

// ---- a thread as the camera sees it --------------------------------------------------------------
constexpr int THREAD_SAMPLES = 64;   // points looked at along a thread

// The two ends of a thread's axis (the farthest apart of its corners: a thin tube's rings).
static void thread_ends(const std::vector<OverlapTriangle> &triangles, int item, f32 a[3], f32 b[3])
{
    f32 best = -1.0f;
    std::vector<const f32 *> corners;
    for (const OverlapTriangle &t : triangles)
        if (t.item == item)
            for (int k = 0; k < 3; k++)
                corners.push_back(t.p[k]);
    for (size_t i = 0; i < corners.size(); i++)
        for (size_t j = i + 1; j < corners.size(); j++) {
            f32 d[3];
            sub(corners[i], corners[j], d);
            if (dot(d, d) > best) {
                best = dot(d, d);
                std::copy(corners[i], corners[i] + 3, a);
                std::copy(corners[j], corners[j] + 3, b);
            }
        }
}

// Whether the line of sight from the eye through `p`, and as far again past it, meets a
// triangle of the body of figure `item` (all of it for a figure with no human body).
static bool sight_meets_body(const f32 eye[3], const f32 p[3], const std::vector<OverlapTriangle> &triangles, int item,
                             bool human)
{
    f32 far[3], lo[3], hi[3];
    for (int k = 0; k < 3; k++) {
        far[k] = p[k] + (p[k] - eye[k]);
        lo[k] = std::min(eye[k], far[k]);
        hi[k] = std::max(eye[k], far[k]);
    }
    for (const OverlapTriangle &t : triangles) {
        if (t.item != item || (human && t.part != PART_BODY))
            continue;
        bool apart = false;
        for (int k = 0; k < 3; k++)
            apart = apart || t.hi[k] < lo[k] || hi[k] < t.lo[k];
        if (!apart && segment_crosses(eye, far, t))
            return true;
    }
    return false;
}

// Per pair (thread, figure) as overlap_count keeps them: how many of the points along the
// thread the picture shows over the figure's body.
static void thread_view_count(const std::vector<OverlapTriangle> &triangles, const SceneItemTag *tags, int count,
                              const f32 eye[3], std::vector<int> *hits)
{
    for (int a = 0; a < count; a++) {
        if (!tags[a].tested || tags[a].figure || tags[a].kind != PROP_THREAD)
            continue;
        f32 end0[3], end1[3];
        thread_ends(triangles, a, end0, end1);
        for (int b = 0; b < count; b++) {
            if (!tags[b].tested || !tags[b].figure)
                continue;
            bool human = !overlap_bone_parts(tags[b]).empty();
            int n = 0;
            for (int i = 0; i < THREAD_SAMPLES; i++) {
                f32 t = (i + 0.5f) / THREAD_SAMPLES, p[3];
                for (int k = 0; k < 3; k++)
                    p[k] = end0[k] + (end1[k] - end0[k]) * t;
                n += sight_meets_body(eye, p, triangles, b, human);
            }
            (*hits)[std::min(a, b) * count + std::max(a, b)] += n;
        }
    }
}

static const char *const prop_names[] = {"none", "throne", "altar", "anvil", "column", "temple", "brazier", "statue",
                                         "ship", "tree", "rock", "cloud", "sun", "moon", "thread", "water", "plinth", "sparks", "stars", "steps", "cold altar", "reeds"};
static_assert(std::size(prop_names) == PROP_COUNT, "one name per prop");

// A fighter by its model's entry, a picture figure by its own name, a prop by its kind's.
static std::string scene_item_name(const SceneItemTag &tag)
{
    if (!tag.figure)
        return tag.kind < PROP_COUNT ? prop_names[tag.kind] : "prop";
    if (tag.kind >= CHARACTER_COUNT)
        return picture_figures[tag.kind - WHO_PICTURE_FIRST].name;
    FigureSource source;
    figure_source_of(tag.kind, 0, &source);
    return source.model;
}

void scene_overlap_check(const char *entry, const FigureInScene *items, const SceneItemTag *tags, int count, const f32 eye[3])
{
    std::vector<OverlapTriangle> triangles;
    std::vector<bool> tested(static_cast<size_t>(count) * count, false);
    for (int a = 0; a < count; a++)
        for (int b = a + 1; b < count; b++)
            tested[a * count + b] = tags[a].tested && tags[b].tested && tags[a].seat_of != b && tags[b].seat_of != a &&
                                    (tags[a].figure || tags[b].figure || tags[a].kind == PROP_THREAD ||
                                     tags[b].kind == PROP_THREAD);
    for (int i = 0; i < count; i++)
        if (tags[i].tested)
            overlap_triangles(items[i], tags[i], i, &triangles);
    std::vector<int> hits = overlap_count(triangles, count, tested);
    std::vector<int> seen(static_cast<size_t>(count) * count, 0);
    if (eye)
        thread_view_count(triangles, tags, count, eye, &seen);
    SceneOverlapRecord record = {entry, {}};
    for (int a = 0; a < count; a++)
        for (int b = a; b < count; b++) {
            int n = hits[a * count + b], across = seen[a * count + b];
            if (across > 0) {
                char line[160];
                snprintf(line, sizeof line, "prop thread %d drawn across the body of figure %s %d (%d of %d points along it)",
                         tags[a].figure ? b : a, scene_item_name(tags[a].figure ? tags[a] : tags[b]).c_str(), tags[a].figure ? a : b,
                         across, THREAD_SAMPLES);
                fprintf(stderr, "databuild: %s: %s\n", entry, line);
                record.hits.push_back(line);
            }
            if (n == 0)
                continue;
            char line[160];
            if (a == b)
                snprintf(line, sizeof line, "what figure %s %d holds through its own body (%d places)",
                         scene_item_name(tags[a]).c_str(), a, n);
            else
                snprintf(line, sizeof line, "%s %s %d through %s %s %d (%d places)", tags[a].figure ? "figure" : "prop",
                         scene_item_name(tags[a]).c_str(), a, tags[b].figure ? "figure" : "prop",
                         scene_item_name(tags[b]).c_str(), b, n);
            fprintf(stderr, "databuild: %s: %s\n", entry, line);
            record.hits.push_back(line);
        }
    overlap_records.push_back(record);
}

const std::vector<SceneOverlapRecord> &scene_overlap_records()
{
    return overlap_records;
}

bool scene_overlap_all_clear()
{
    std::set<std::string> failed;   // a picture drawn twice (the shop's gallery tile) counts once
    for (const SceneOverlapRecord &record : overlap_records)
        if (!record.hits.empty())
            failed.insert(record.entry);
    if (!failed.empty())
        fprintf(stderr, "databuild: %zu painted pictures have something passing through a figure (their lines above, "
                        "and in figure-sheets/scene-overlaps.txt): move the figures or props of their scene rows\n",
                failed.size());
    return failed.empty();
}

bool scene_overlap_write(const std::string &path)
{
    FILE *out = fopen(path.c_str(), "w");
    if (!out)
        return false;
    for (const SceneOverlapRecord &record : overlap_records) {
        if (record.hits.empty())
            fprintf(out, "%s clear\n", record.entry.c_str());
        for (const std::string &hit : record.hits)
            fprintf(out, "%s %s\n", record.entry.c_str(), hit.c_str());
    }
    return fclose(out) == 0;
}
