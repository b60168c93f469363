// Every pair of fighters face to face at the closest distance the push-apart allows, in every
// key of their stand, walk, guard, block, crouch and crouching guard: nothing of one stands
// inside the other, and nothing a fighter holds stands inside its own head or body; struck or
// guarding against a blow, no arm or weapon goes into the one who struck; and in no key at all
// does a weapon go through its bearer's head or legs. A figure is
// measured by its own mesh: each closed part (a bone's connected surface: a head, a thigh, a
// blade, a shield) is bounded by its hull, taken as thirteen pairs of parallel planes round its
// posed vertices; a piece of the other figure meets it when one of its edges crosses inside
// all the pairs at once.
#include "characters/characters.h"
#include "combat/combat.h"
#include "combat/combat_local.h"
#include "game/game.h"
#include "support/data_set.h"
#include "support/fight_flow_fixture.h"
#include "support/model_fixtures.h"
#include "support/test_paths.h"
#include "tools/databuild/figures/character_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The hulls' plane directions: the three axes, the six face diagonals and the four corner
// diagonals of a cube.
constexpr int HULL_AXES = 13;
static const f32 hull_axes[HULL_AXES][3] = {
    {1, 0, 0},  {0, 1, 0},  {0, 0, 1},  {1, 1, 0},  {1, -1, 0}, {1, 0, 1},  {1, 0, -1},
    {0, 1, 1},  {0, 1, -1}, {1, 1, 1},  {1, 1, -1}, {1, -1, 1}, {1, -1, -1},
};
// How deep an edge must go into a hull to count, world units: surfaces that only graze.
constexpr f32 HULL_GRAZE = 0.15f;
// How deep a struck fighter's arm or weapon may go into its striker's body, world units: a
// hand flung back may brush the striker's arm-side shoulder, a blade may not come out of a back.
constexpr f32 REACTION_MARGIN = 0.5f;
// How deep, as the camera sees it, a weapon may lie over its bearer's head or legs, world units:
// a blade hanging by the hip may touch the thigh's edge seen from the side.
constexpr f32 OWN_VIEW_MARGIN = 0.4f;
// How far before a leg (toward the eye) and behind it, world units, a weapon lying over it as
// the camera sees it still counts: drawn over the leg up to a step before it, a blade reads as
// through it (Jason's lower sword, swung hard, passed 2 to 3 units before his front leg); one
// the leg hides, its ends seen on both sides, reads as behind it. Over the head it counts at
// any depth.
constexpr f32 OWN_VIEW_BEFORE = 3.0f;
constexpr f32 OWN_VIEW_BEHIND = 0.5f;
// How far off the head's outline, world units, a weapon must stay as the camera sees it: a
// blade's point held just before the nose reads as touching it.
constexpr f32 OWN_VIEW_HEAD_CLEAR = 0.5f;
// Rest poses a fighter shows while the other walks up to it.
static const int close_actions[] = {ACTION_IDLE,         ACTION_WALK_FORWARD, ACTION_WALK_BACK,     ACTION_GUARD_STAND,
                                    ACTION_BLOCK_STAND,  ACTION_BLOCK_STAND_B, ACTION_CROUCH,       ACTION_GUARD_CROUCH,
                                    ACTION_BLOCK_CROUCH, ACTION_BLOCK_CROUCH_B};

// Those who carry a shield on the left forearm (the HIT_ZONE_FOREARM_L bone).
static const bool close_shield[] = {false, true, false, true, false, false, false, false, false, false, false, false};
static_assert(std::size(close_shield) == CHARACTER_COUNT, "one row per character");
static const int crouch_actions[] = {ACTION_CROUCH, ACTION_GUARD_CROUCH, ACTION_BLOCK_CROUCH, ACTION_BLOCK_CROUCH_B};

// Whether a fighter's hands hold what it fights with: one whose bars show the head in play
// fights with its heads, its forearm zones are necks.
static bool close_hands(int id)
{
    return !character_rules_of(id).head_bars;
}

// One closed part of a figure: its bone and its vertices.
struct ClosePart {
    int bone;
    std::vector<int> vertices;
};

// A part's hull in one pose: the span of its vertices along each direction.
struct Hull {
    f32 lo[HULL_AXES], hi[HULL_AXES];
};

// A figure, posed at each of its rest keys, facing +x from the origin.
struct CloseFigure {
    std::vector<ClosePart> parts;
    std::vector<std::pair<int, int>> edges;            // vertex pairs
    std::vector<int> head_parts, hand_vertices;
    std::vector<int> shield_parts, leg_vertices;       // the left forearm's parts; thighs and shins
    std::vector<int> body_parts, held_vertices;        // trunk, head and legs; what the hands hold
    std::vector<int> keys;                             // its rest keys
    std::vector<std::vector<f32>> pos;                  // per key, 3 per vertex
    std::vector<int> swing_keys;                        // every key its blows show
    std::vector<std::vector<f32>> swing_pos;
    std::vector<int> arm_vertices;                      // the arms, with all they hold
    std::vector<int> reaction_keys;                     // every key its hit, guard and fall reactions show
    std::vector<int> reaction_action;                   // the reaction each shows in
    std::vector<std::vector<f32>> reaction_pos;
    std::set<int> fall_keys;                            // the reaction keys of the fall a sweep causes
    std::vector<int> strike_keys;                       // the keys its blows strike through
    std::vector<std::vector<f32>> strike_pos;
    std::vector<std::vector<int>> strike_body;          // per strike key, its body's parts less the blow's
    std::set<int> sweep_keys;                           // the strike keys of its sweep
    std::vector<int> vertex_bone;
    Fighter fighter;                                    // its push-apart sizes and tuned step
};

static int find_root(std::vector<int> &up, int v)
{
    while (up[v] != v)
        v = up[v] = up[up[v]];
    return v;
}

// The figure's closed parts: its triangles joined where they share a corner, or a corner at
// the same rest place (a seam of the painting), one bone at a time.
static std::vector<ClosePart> figure_parts(const Model *m)
{
    std::vector<int> up(m->vertex_count);
    std::iota(up.begin(), up.end(), 0);
    std::map<std::tuple<int, int, int, int>, int> seen;
    for (int v = 0; v < m->vertex_count; v++) {
        const f32 *p = m->rest_pos[v];
        auto key = std::make_tuple(static_cast<int>(m->bone_a[v]), static_cast<int>(std::lround(p[0] * 1000)),
                                   static_cast<int>(std::lround(p[1] * 1000)), static_cast<int>(std::lround(p[2] * 1000)));
        auto found = seen.emplace(key, v);
        up[find_root(up, v)] = find_root(up, found.first->second);
    }
    for (int i = 0; i < m->polygon_count; i++) {
        const u16 *c = m->polygons[i].corner;
        for (int k = 1; k < 3; k++)
            if (m->bone_a[c[k]] == m->bone_a[c[0]])
                up[find_root(up, c[k])] = find_root(up, c[0]);
    }
    std::map<int, int> part_of;
    std::vector<ClosePart> parts;
    for (int v = 0; v < m->vertex_count; v++) {
        auto found = part_of.emplace(find_root(up, v), static_cast<int>(parts.size()));
        if (found.second)
            parts.push_back({m->bone_a[v], {}});
        parts[found.first->second].vertices.push_back(v);
    }
    return parts;
}

static std::vector<std::pair<int, int>> figure_edges(const Model *m)
{
    std::set<std::pair<int, int>> edges;
    for (int i = 0; i < m->polygon_count; i++)
        for (int k = 0; k < 3; k++) {
            int a = m->polygons[i].corner[k], b = m->polygons[i].corner[(k + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    return {edges.begin(), edges.end()};
}

static bool bone_under(const Skeleton *s, int bone, int top)
{
    // Bone 0 is the root: its parent field means nothing.
    for (int b = bone; b >= 0 && b < s->bone_count; b = b ? s->bones[b].parent : -1)
        if (b == top)
            return true;
    return false;
}

// The head's parts (the bone of the head's hit zone) and the vertices of the hands with all
// they hold (the bones below the forearm zones).
static void figure_head_and_hands(int id, const Model *m, const Skeleton *s, CloseFigure *f)
{
    const HitZoneRow *zones = character_modules[id]->hit_zones;
    int head = m->bone_a[zones[HIT_ZONE_HEAD].vertex];
    for (size_t i = 0; i < f->parts.size(); i++)
        if (f->parts[i].bone == head)
            f->head_parts.push_back(static_cast<int>(i));
    for (size_t i = 0; i < f->parts.size(); i++)
        if (close_shield[id] && f->parts[i].bone == m->bone_a[zones[HIT_ZONE_FOREARM_L].vertex])
            f->shield_parts.push_back(static_cast<int>(i));
    for (int v = 0; v < m->vertex_count; v++)
        for (int z : {HIT_ZONE_SHIN_R, HIT_ZONE_SHIN_L}) {
            int shin = m->bone_a[zones[z].vertex];
            if (m->bone_a[v] == shin || m->bone_a[v] == s->bones[shin].parent)
                f->leg_vertices.push_back(v);
        }
    if (!close_hands(id))
        return;
    for (int v = 0; v < m->vertex_count; v++)
        for (int z : {HIT_ZONE_FOREARM_R, HIT_ZONE_FOREARM_L})
            if (m->bone_a[v] != m->bone_a[zones[z].vertex] && bone_under(s, m->bone_a[v], m->bone_a[zones[z].vertex]))
                f->hand_vertices.push_back(v);
}

// A hand's own reach from its wrist, in a 20-unit figure: what lies further out is held (a
// fist closes round its grip and bends round the body by design).
constexpr f32 CLOSE_HAND_REACH = 2.2f;

// The parts of the trunk, the head and the legs (every bone not under an upper arm), and the
// vertices the hands hold past their own reach (m posed: a part keeps its shape in any pose).
static void figure_body_and_held(int id, const Model *m, const Skeleton *s, CloseFigure *f)
{
    const HitZoneRow *zones = character_modules[id]->hit_zones;
    const int arms[2] = {s->bones[m->bone_a[zones[HIT_ZONE_FOREARM_R].vertex]].parent,
                         s->bones[m->bone_a[zones[HIT_ZONE_FOREARM_L].vertex]].parent};
    for (size_t i = 0; i < f->parts.size(); i++)
        if (!bone_under(s, f->parts[i].bone, arms[0]) && !bone_under(s, f->parts[i].bone, arms[1]))
            f->body_parts.push_back(static_cast<int>(i));
    for (int v = 0; close_hands(id) && v < m->vertex_count; v++)
        if (bone_under(s, m->bone_a[v], arms[0]) || bone_under(s, m->bone_a[v], arms[1]))
            f->arm_vertices.push_back(v);
    f32 height = 0.0f;
    for (int v = 0; v < m->vertex_count; v++)
        height = std::max(height, m->rest_pos[v][2]);
    const f32 reach = CLOSE_HAND_REACH * height / FIGURE_HEIGHT;
    for (int v : f->hand_vertices) {
        f32 wrist[3];
        skeleton_bone_point(s, m->bone_a[v], wrist);
        const f32 d[3] = {m->pos[v][0] - wrist[0], m->pos[v][1] - wrist[1], m->pos[v][2] - wrist[2]};
        if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) > reach)
            f->held_vertices.push_back(v);
    }
}

// The figure's vertices at a key, 3 a vertex: its front is model -y, turned to face +x as the
// fight turns side one.
static std::vector<f32> figure_posed(Model *m, Skeleton *s, int key)
{
    model_pose_at(m, s, key);
    std::vector<f32> p(static_cast<size_t>(m->vertex_count) * 3);
    for (int v = 0; v < m->vertex_count; v++) {
        p[3 * v] = -m->pos[v][1];
        p[3 * v + 1] = m->pos[v][0];
        p[3 * v + 2] = m->pos[v][2];
    }
    return p;
}

// Whether a block's blow is struck from the air: a jumping attack, or a move that takes its
// fighter off the floor. There the fighter rises on the jump's arc and the camera lifts and
// draws back with it, so the floor's close range does not show it.
static bool block_strikes_from_air(const CharacterSequence &sequence, const SeqBlock &block)
{
    if (block.action == ACTION_HARD_SWING_AIR || block.action == ACTION_LOW_SWING_AIR || block.action == ACTION_KICK_AIR)
        return true;
    for (int i = 0; i < sequence.event_count; i++)
        if (sequence.events[i].action == block.action && sequence.events[i].code == SEQ_AIRBORNE)
            return true;
    return false;
}

// A blow a fighter strikes standing or crouched (a block whose attack window opens): its block,
// the keys its window is open through, and the banks it plays in.
struct FloorBlow {
    const SeqBlock *block;
    int first, last;
    std::set<int> banks;
};

static std::vector<FloorBlow> floor_blows(const CharacterSequence &sequence)
{
    const std::set<int> banks(std::begin(sequence.bank_by_heads), std::end(sequence.bank_by_heads));
    std::vector<FloorBlow> blows;
    for (int i = 0; i < sequence.block_count; i++) {
        const SeqBlock &block = sequence.blocks[i];
        int first, last;
        sequencer_window_keys(&block, &first, &last);
        if (first > last || block_strikes_from_air(sequence, block))
            continue;
        blows.push_back({&block, first, last, (block.flags & SEQ_FIXED_KEYS) ? std::set<int>{0} : banks});
    }
    return blows;
}

// Every key of the blows a fighter strikes standing or crouched, in every bank they play in.
static std::set<int> figure_blow_keys(const CharacterSequence &sequence)
{
    std::set<int> keys;
    for (const FloorBlow &blow : floor_blows(sequence)) {
        int outer[SEQ_OUTER_KEYS];
        const int outer_count = sequencer_outer_keys(blow.block, outer);
        for (int bank : blow.banks) {
            for (int key = blow.block->lo; key <= blow.block->hi; key++)
                keys.insert(key + bank);
            for (int k = 0; k < outer_count; k++)
                keys.insert(outer[k] + bank);
        }
    }
    return keys;
}

// The reactions of a fighter struck at the closest distance by a blow from the floor: a hit or
// a guard that holds, standing or crouched, and slammed back against the arena's edge (the
// twins share their blocks' keys). A sweep knocks it down instead.
static const int reaction_actions[] = {ACTION_HIT_STAND, ACTION_HIT_CROUCH, ACTION_BLOCK_STAND, ACTION_BLOCK_CROUCH,
                                       ACTION_EDGE_HIT};
static const int fall_actions[] = {ACTION_KNOCKDOWN};

// The parts a block's blow strikes with (a kick's leg, the weapon; a kick struck with the
// weapon's points still swings the leg): each point's limb, from its bone up to the trunk that
// carries the head, with all that limb holds. The Hydra strikes with its whole body: it lunges
// it at the opponent to reach with its heads, so all that hangs from its root goes with them.
static std::set<int> figure_blow_parts(int id, const SeqBlock &block, const Model *m, const Skeleton *s,
                                       const CloseFigure &f)
{
    const HitCharacter &rules = hit_characters[id];
    const bool kick = melee_move(block.action).kick;
    std::vector<int> points;
    for (int k = 0; rules.heads && k < FIGHTER_HEAD_COUNT + 2; k++)
        points.push_back(HIT_HEAD_ATTACK_ZONE + k);
    for (int k = 0; !rules.heads && k < 2; k++) {
        if (kick)
            points.push_back(HIT_KICK_ZONE + k);
        if (!kick || hit_kicks_with_weapon(id))
            points.push_back(HIT_WEAPON_ZONE + k);
    }
    const HitZoneRow *zones = character_modules[id]->hit_zones;
    std::set<int> trunk;
    for (int b = m->bone_a[zones[HIT_ZONE_HEAD].vertex]; !rules.heads && b > 0 && b < s->bone_count; b = s->bones[b].parent)
        trunk.insert(b);
    std::set<int> parts;
    const int root = rules.heads ? 0 : 1;
    for (int z : points)
        for (int b = m->bone_a[zones[z].vertex]; b >= root && b < s->bone_count && !trunk.count(b); b = b ? s->bones[b].parent : -1)
            for (size_t i = 0; i < f.parts.size(); i++)
                if (bone_under(s, f.parts[i].bone, b))
                    parts.insert(static_cast<int>(i));
    return parts;
}

// The keys a fighter's blows from the floor strike through while their attack window is open,
// in every bank they play in, each with the parts its blow strikes with; its sweep's keys also
// in f->sweep_keys.
static std::map<int, std::set<int>> figure_strikes(int id, const Model *m, const Skeleton *s, CloseFigure *f)
{
    std::map<int, std::set<int>> strikes;
    for (const FloorBlow &blow : floor_blows(character_modules[id]->sequence)) {
        const std::set<int> parts = figure_blow_parts(id, *blow.block, m, s, *f);
        for (int bank : blow.banks)
            for (int key = blow.first; key <= blow.last; key++) {
                strikes[key + bank].insert(parts.begin(), parts.end());
                if (blow.block->action == ACTION_KICK_SWEEP)
                    f->sweep_keys.insert(key + bank);
            }
    }
    return strikes;
}

static void figure_measure_reactions(int id, Model *m, Skeleton *s, CloseFigure *f)
{
    const CharacterSequence &sequence = character_modules[id]->sequence;
    f->fall_keys = sequence_action_keys(sequence, std::vector<int>(std::begin(fall_actions), std::end(fall_actions)));
    for (int action : reaction_actions)
        for (int key : sequence_action_keys(sequence, {action})) {
            f->reaction_keys.push_back(key);
            f->reaction_action.push_back(f->fall_keys.count(key) ? ACTION_KNOCKDOWN : action);
        }
    for (int key : f->fall_keys) {
        f->reaction_keys.push_back(key);
        f->reaction_action.push_back(ACTION_KNOCKDOWN);
    }
    for (int key : f->reaction_keys)
        f->reaction_pos.push_back(figure_posed(m, s, key));
    for (const auto &strike : figure_strikes(id, m, s, f)) {
        f->strike_keys.push_back(strike.first);
        f->strike_pos.push_back(figure_posed(m, s, strike.first));
        std::vector<int> body;
        for (int part : f->body_parts)
            if (!strike.second.count(part))
                body.push_back(part);
        f->strike_body.push_back(body);
    }
}

static bool figure_measure(ArchiveHandle archive, int id, CloseFigure *f)
{
    std::string model_entry, skeleton_entry;
    character_figure_entries(character_modules[id], &model_entry, &skeleton_entry);
    LoadedFigure loaded;
    if (!figure_load(archive, model_entry.c_str(), skeleton_entry.c_str(), &loaded))
        return false;
    Model *m = loaded.model;
    f->parts = figure_parts(m);
    f->edges = figure_edges(m);
    f->vertex_bone.assign(m->bone_a, m->bone_a + m->vertex_count);
    figure_head_and_hands(id, m, loaded.skeleton, f);
    const std::set<int> keys = sequence_action_keys(character_modules[id]->sequence,
                                                    std::vector<int>(std::begin(close_actions), std::end(close_actions)));
    f->keys.assign(keys.begin(), keys.end());
    for (int key : f->keys)
        f->pos.push_back(figure_posed(m, loaded.skeleton, key));
    figure_body_and_held(id, m, loaded.skeleton, f);
    const std::set<int> swings = figure_blow_keys(character_modules[id]->sequence);
    f->swing_keys.assign(swings.begin(), swings.end());
    for (int key : f->swing_keys)
        f->swing_pos.push_back(figure_posed(m, loaded.skeleton, key));
    figure_measure_reactions(id, m, loaded.skeleton, f);
    f->fighter = {};
    character_fighter_tuned(id, (test_data_set_dir() + "/" + character_modules[id]->tuning_file).c_str(), &f->fighter);
    return true;
}

static f32 closest(const CloseFigure &a, const CloseFigure &b)
{
    return fighters_closest_distance(&a.fighter, &b.fighter);
}

static f32 dot(const f32 *n, const f32 *p)
{
    return n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
}

// The part's hull in one pose; `turned` for the figure facing -x (side two), `at` its x.
static Hull part_hull(const ClosePart &part, const std::vector<f32> &pos, bool turned, f32 at)
{
    Hull h;
    std::fill(std::begin(h.lo), std::end(h.lo), 1e9f);
    std::fill(std::begin(h.hi), std::end(h.hi), -1e9f);
    for (int v : part.vertices) {
        const f32 *q = &pos[3 * v];
        const f32 p[3] = {turned ? at - q[0] : at + q[0], turned ? -q[1] : q[1], q[2]};
        for (int a = 0; a < HULL_AXES; a++) {
            f32 d = dot(hull_axes[a], p);
            h.lo[a] = std::min(h.lo[a], d);
            h.hi[a] = std::max(h.hi[a], d);
        }
    }
    return h;
}

// Whether the segment p..q goes deeper than the graze into the hull: it is clipped to each
// pair of planes in turn and something must be left. Seen from the side (along y, as the
// fight's camera looks) only the planes that stand across the view count: the hull reaches
// toward the eye and away from it without end.
static bool segment_in_hull(const f32 *p, const f32 *q, const Hull &h, bool side_view, f32 graze = HULL_GRAZE)
{
    f32 t0 = 0.0f, t1 = 1.0f;
    for (int a = 0; a < HULL_AXES && t0 <= t1; a++) {
        if (side_view && hull_axes[a][1] != 0.0f)
            continue;
        f32 length = std::sqrt(dot(hull_axes[a], hull_axes[a]));
        f32 lo = h.lo[a] + graze * length, hi = h.hi[a] - graze * length;
        f32 dp = dot(hull_axes[a], p), dq = dot(hull_axes[a], q);
        if (lo > hi)
            return false;
        if (dp == dq) {
            if (dp < lo || dp > hi)
                return false;
            continue;
        }
        f32 ta = (lo - dp) / (dq - dp), tb = (hi - dp) / (dq - dp);
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    return t0 <= t1;
}

// The first edge of `edges` (positions `pos`, side one) inside one of the hulls: its first
// vertex and the hull's index, or -1.
static std::pair<int, int> edges_in_hulls(const std::vector<std::pair<int, int>> &edges, const std::vector<f32> &pos,
                                          const std::vector<Hull> &hulls, bool side_view, f32 graze = HULL_GRAZE)
{
    Hull all = hulls[0];
    for (const Hull &h : hulls)
        for (int a = 0; a < 3; a++) {
            all.lo[a] = std::min(all.lo[a], h.lo[a]);
            all.hi[a] = std::max(all.hi[a], h.hi[a]);
        }
    for (const auto &e : edges) {
        const f32 *p = &pos[3 * e.first], *q = &pos[3 * e.second];
        bool near = true;
        for (int a = 0; a < 3 && near; a++)
            near = (side_view && a == 1) || (std::max(p[a], q[a]) >= all.lo[a] && std::min(p[a], q[a]) <= all.hi[a]);
        if (!near)
            continue;
        for (size_t i = 0; i < hulls.size(); i++)
            if (segment_in_hull(p, q, hulls[i], side_view, graze))
                return {e.first, static_cast<int>(i)};
    }
    return {-1, -1};
}

// Whether the segment p..q, in a frame seen along +y, lies over the hull deeper than `margin`
// across the view where it passes no more than `before` nearer the eye than the hull, or
// `behind` further: a blade far before a leg reads as before it, one beside the leg as through it.
static bool segment_over_hull(const f32 *p, const f32 *q, const Hull &h, f32 margin, f32 before, f32 behind)
{
    const f32 lo = h.lo[1] - before, hi = h.hi[1] + behind;
    f32 t0 = 0.0f, t1 = 1.0f;
    if (p[1] == q[1]) {
        if (p[1] < lo || p[1] > hi)
            return false;
    } else {
        const f32 ta = (lo - p[1]) / (q[1] - p[1]), tb = (hi - p[1]) / (q[1] - p[1]);
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        if (t0 > t1)
            return false;
    }
    f32 a[3], b[3];
    for (int k = 0; k < 3; k++) {
        a[k] = p[k] + (q[k] - p[k]) * t0;
        b[k] = p[k] + (q[k] - p[k]) * t1;
    }
    return segment_in_hull(a, b, h, true, margin);
}

// The measure on a unit cube's corners: an edge through the cube meets its hull, one beside it,
// above it or grazing its face does not; seen from the side (along y), an edge passing in
// front of the cube or along its face meets it too.
TEST(CloseRangeMeasure, AnEdgeMeetsAHullOnlyWhereItGoesInside)
{
    ClosePart cube = {0, {0, 1, 2, 3, 4, 5, 6, 7}};
    std::vector<f32> pos;
    for (int v = 0; v < 8; v++)
        pos.insert(pos.end(), {static_cast<f32>(v & 1), static_cast<f32>(v >> 1 & 1), static_cast<f32>(v >> 2 & 1)});
    const Hull hull = part_hull(cube, pos, false, 0.0f);
    struct Case {
        const char *what;
        f32 p[3], q[3];
        bool met, met_from_side;
    };
    const Case cases[] = {
        {"through the middle", {-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, true, true},
        {"beside it", {1.3f, -0.5f, 0.5f}, {1.3f, 0.2f, 0.5f}, false, false},
        {"along a face", {-1, 0.05f, 0.5f}, {2, 0.05f, 0.5f}, false, true},
        {"in front of it", {-1, -3, 0.5f}, {2, -3, 0.5f}, false, true},
        {"above it", {-1, 0.5f, 1.5f}, {2, 0.5f, 1.5f}, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(segment_in_hull(c.p, c.q, hull, false), c.met) << c.what;
        EXPECT_EQ(segment_in_hull(c.p, c.q, hull, true), c.met_from_side) << c.what << ", from the side";
    }
    // Seen from the side (along +y), an edge over the cube counts only as near to it in depth
    // as asked, before it and behind it each.
    struct Near {
        const char *what;
        f32 p[3], q[3], before, behind;
        bool over;
    };
    const Near nears[] = {
        {"across its middle", {-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, 0.0f, 0.0f, true},
        {"three before it, asked for one", {-1, -3, 0.5f}, {2, -3, 0.5f}, 1.0f, 4.0f, false},
        {"three before it, asked for four", {-1, -3, 0.5f}, {2, -3, 0.5f}, 4.0f, 0.0f, true},
        {"three behind it, asked for one", {-1, 4, 0.5f}, {2, 4, 0.5f}, 4.0f, 1.0f, false},
        {"three behind it, asked for four", {-1, 4, 0.5f}, {2, 4, 0.5f}, 0.0f, 4.0f, true},
        {"slanting from far before it to behind it", {-1, -9, 0.5f}, {2, 9, 0.5f}, 0.0f, 0.0f, true},
        {"over its edge only", {-1, 0.5f, 0.5f}, {0.1f, 0.5f, 0.5f}, 0.0f, 0.0f, false},
    };
    for (const Near &c : nears)
        EXPECT_EQ(segment_over_hull(c.p, c.q, hull, 0.15f, c.before, c.behind), c.over) << c.what;
}

class CloseRange : public ::testing::Test {
protected:
    static CloseFigure figures[CHARACTER_COUNT];
    static bool loaded;

    static void SetUpTestSuite()
    {
        test_maths_setup();
        ArchiveHandle archive = data_set_archive_open();
        loaded = archive != nullptr;
        for (int id = 0; loaded && id < CHARACTER_COUNT; id++)
            loaded = figure_measure(archive, id, &figures[id]);
        archive_close(archive);
    }

    void SetUp() override { ASSERT_TRUE(loaded) << "make the data set first (tavrosk-databuild)"; }
};
CloseFigure CloseRange::figures[CHARACTER_COUNT];
bool CloseRange::loaded = false;

static std::string fighter_name(int id)
{
    return character_modules[id]->directory;
}

// Side one's fighter a, side two's b, every rest key of each against every rest key of the
// other: the first edge of a found inside a part of b, per pair.
TEST_F(CloseRange, NoFighterStandsInsideItsOpponentAtTheClosestDistance)
{
    for (int a = 0; a < CHARACTER_COUNT; a++)
        for (int b = 0; b < CHARACTER_COUNT; b++) {
            const CloseFigure &fa = figures[a], &fb = figures[b];
            const f32 distance = closest(fa, fb);
            std::string fault;
            for (size_t kb = 0; kb < fb.keys.size() && fault.empty(); kb++) {
                std::vector<Hull> hulls;
                for (const ClosePart &part : fb.parts)
                    hulls.push_back(part_hull(part, fb.pos[kb], true, distance));
                for (size_t ka = 0; ka < fa.keys.size() && fault.empty(); ka++) {
                    auto found = edges_in_hulls(fa.edges, fa.pos[ka], hulls, false);
                    if (found.first < 0)
                        continue;
                    std::ostringstream out;
                    const f32 *p = &fa.pos[ka][3 * found.first];
                    out << "key " << fa.keys[ka] << " bone " << fa.vertex_bone[found.first] << " at (" << p[0] << ", "
                        << p[1] << ", " << p[2] << ") inside key " << fb.keys[kb] << " bone "
                        << fb.parts[found.second].bone;
                    fault = out.str();
                }
            }
            EXPECT_TRUE(fault.empty()) << fighter_name(a) << " against " << fighter_name(b) << " at " << distance
                                       << ": " << fault;
        }
}

// The edges of `edges` with both ends among `vertices`.
static std::vector<std::pair<int, int>> edges_among(const std::vector<std::pair<int, int>> &edges,
                                                    const std::vector<int> &vertices)
{
    std::set<int> among(vertices.begin(), vertices.end());
    std::vector<std::pair<int, int>> out;
    for (const auto &e : edges)
        if (among.count(e.first) && among.count(e.second))
            out.push_back(e);
    return out;
}

// The struck fighter's arm edges (side one, `struck`) found inside the striker's body (side
// two, `striker`, at `distance`) seen from the side, every reaction key against every strike
// key that can cause it: the first fault of each reaction, or empty.
static std::string reaction_faults(const CloseFigure &struck, const CloseFigure &striker, f32 distance,
                                   const std::vector<std::pair<int, int>> &arms)
{
    std::map<int, std::string> faults;
    for (size_t ks = 0; ks < striker.strike_keys.size(); ks++) {
        std::vector<Hull> body;
        for (int part : striker.strike_body[ks])
            body.push_back(part_hull(striker.parts[part], striker.strike_pos[ks], true, distance));
        if (body.empty())
            continue;
        const bool sweep = striker.sweep_keys.count(striker.strike_keys[ks]) != 0;
        for (size_t kr = 0; kr < struck.reaction_keys.size(); kr++) {
            const int action = struck.reaction_action[kr];
            if ((action == ACTION_KNOCKDOWN && !sweep) || faults.count(action))
                continue;
            auto found = edges_in_hulls(arms, struck.reaction_pos[kr], body, true, REACTION_MARGIN);
            if (found.first < 0)
                continue;
            std::ostringstream out;
            const f32 *p = &struck.reaction_pos[kr][3 * found.first];
            out << " [action " << action << " key " << struck.reaction_keys[kr] << ": bone "
                << struck.vertex_bone[found.first] << " at (" << p[0] << ", " << p[2] << ") inside blow key "
                << striker.strike_keys[ks] << " bone " << striker.parts[striker.strike_body[ks][found.second]].bone << "]";
            faults[action] = out.str();
        }
    }
    std::string all;
    for (const auto &fault : faults)
        all += fault.second;
    return all;
}

// Struck at the closest distance, a fighter is thrown back from the blow, its arms and what
// they hold drawn back, up or down to the side: as the fight's camera sees the two from the
// side, none of them goes into the body of the one who struck, standing in the key of the blow
// that caused the reaction (its own blow may reach into the struck body). Flung forward,
// Jason's swords came out through Atalanta's back and Polyphemus' club through Jason; a guard
// held up where it stood stood in the thighs of one lunging into a thrust.
TEST_F(CloseRange, AStruckFightersArmsAndWeaponStayOutOfItsStriker)
{
    for (int a = 0; a < CHARACTER_COUNT; a++) {
        const std::vector<std::pair<int, int>> arms = edges_among(figures[a].edges, figures[a].arm_vertices);
        for (int b = 0; b < CHARACTER_COUNT && !arms.empty(); b++) {
            const std::string fault = reaction_faults(figures[a], figures[b], closest(figures[a], figures[b]), arms);
            EXPECT_TRUE(fault.empty()) << fighter_name(a) << " struck by " << fighter_name(b) << ": " << fault;
        }
    }
}

// Crouched, a shield stands before the knees: no thigh or shin comes through it (the knees
// spread wide once poked out through the front of a shield held at the side).
TEST_F(CloseRange, ACrouchedShieldStandsBeforeTheKnees)
{
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        const CloseFigure &f = figures[id];
        if (f.shield_parts.empty())
            continue;
        const std::set<int> crouched = sequence_action_keys(
            character_modules[id]->sequence, std::vector<int>(std::begin(crouch_actions), std::end(crouch_actions)));
        const std::vector<std::pair<int, int>> legs = edges_among(f.edges, f.leg_vertices);
        ASSERT_FALSE(legs.empty()) << fighter_name(id);
        for (size_t k = 0; k < f.keys.size(); k++) {
            if (!crouched.count(f.keys[k]))
                continue;
            std::vector<Hull> shield;
            for (int part : f.shield_parts)
                shield.push_back(part_hull(f.parts[part], f.pos[k], false, 0.0f));
            EXPECT_LT(edges_in_hulls(legs, f.pos[k], shield, false).first, 0) << fighter_name(id) << " key " << f.keys[k];
        }
    }
}

// What a fighter holds (and the hand holding it) keeps clear of its own head in every rest key,
// as the fight's camera sees the fighter from its side: a blade held up leaning back once ran
// from the fists across the face and past the back of the head.
TEST_F(CloseRange, NoFighterHoldsItsWeaponInsideItsOwnHead)
{
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        const CloseFigure &f = figures[id];
        if (f.hand_vertices.empty())
            continue;
        const std::vector<std::pair<int, int>> held = edges_among(f.edges, f.hand_vertices);
        for (size_t k = 0; k < f.keys.size(); k++) {
            std::vector<Hull> heads;
            for (int part : f.head_parts)
                heads.push_back(part_hull(f.parts[part], f.pos[k], false, 0.0f));
            auto found = edges_in_hulls(held, f.pos[k], heads, true);
            EXPECT_LT(found.first, 0) << fighter_name(id) << " key " << f.keys[k] << " bone "
                                      << (found.first >= 0 ? f.vertex_bone[found.first] : -1);
        }
    }
}

// What a fighter holds keeps clear of its own trunk, head and legs in every rest key: a spear,
// a bow or a club hung from a fist by the hip once ran down through its bearer's thigh and
// across behind the other leg, and the Sphinx's claws, her forepaws raised to guard, curled
// into her own breast.
TEST_F(CloseRange, NoFighterHoldsItsWeaponThroughItsOwnBody)
{
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        const CloseFigure &f = figures[id];
        const std::vector<std::pair<int, int>> held = edges_among(f.edges, f.held_vertices);
        for (size_t k = 0; k < f.keys.size() && !held.empty(); k++) {
            std::vector<Hull> body;
            for (int part : f.body_parts)
                body.push_back(part_hull(f.parts[part], f.pos[k], false, 0.0f));
            auto found = edges_in_hulls(held, f.pos[k], body, false);
            EXPECT_LT(found.first, 0) << fighter_name(id) << " key " << f.keys[k] << ": bone "
                                      << (found.first >= 0 ? f.vertex_bone[found.first] : -1) << " through bone "
                                      << (found.first >= 0 ? f.parts[f.body_parts[found.second]].bone : -1);
        }
    }
}

// Every key any block of a fighter shows, in every bank.
static std::set<int> figure_every_key(const CharacterSequence &sequence)
{
    std::vector<int> actions;
    for (int i = 0; i < sequence.block_count; i++)
        actions.push_back(sequence.blocks[i].action);
    return sequence_action_keys(sequence, actions);
}

// The parts of the head (the head hit zone's bone) and of the legs (the thighs over the shins'
// zones, with all below them).
static std::vector<int> figure_head_and_legs(int id, const Model *m, const Skeleton *s, const CloseFigure &f)
{
    const HitZoneRow *zones = character_modules[id]->hit_zones;
    std::vector<int> parts = f.head_parts;
    for (size_t i = 0; i < f.parts.size(); i++)
        for (int z : {HIT_ZONE_SHIN_R, HIT_ZONE_SHIN_L})
            if (bone_under(s, f.parts[i].bone, s->bones[m->bone_a[zones[z].vertex]].parent))
                parts.push_back(static_cast<int>(i));
    return parts;
}

// The eye's slope of a world point: its height over its depth in the fight camera's frame
// (looking from camera_eye at camera_centre, z up).
static f32 camera_slope(const f32 p[3])
{
    f32 forward[3], to[3];
    for (int k = 0; k < 3; k++) {
        forward[k] = camera_centre[k] - camera_eye[k];
        to[k] = p[k] - camera_eye[k];
    }
    f32 length = std::sqrt(dot(forward, forward));
    for (f32 &f : forward)
        f /= length;
    const f32 up[3] = {-forward[2] * forward[0], -forward[2] * forward[1], 1.0f - forward[2] * forward[2]};
    return dot(to, up) / std::sqrt(dot(up, up)) / dot(to, forward);
}

// What placing the camera changes of the game's globals, kept for the tests that run after.
struct CameraGlobals {
    Fighter fighters[2];
    u8 paused, shake;
    i32 free_camera, game_state, stage_id;
    f32 eye[3], centre[3], up_z, yaw, term, shake_phase, head_phase, distance;
};

static CameraGlobals camera_globals_keep()
{
    CameraGlobals g = {{fighters[0], fighters[1]}, paused, camera_shake, free_camera, game_state, stage_id,
                       {camera_eye[0], camera_eye[1], camera_eye[2]}, {camera_centre[0], camera_centre[1], camera_centre[2]},
                       camera_up_z, camera_yaw, camera_term, camera_shake_phase, camera_head_phase, fighter_distance};
    return g;
}

static void camera_globals_restore(const CameraGlobals &g)
{
    std::copy(g.fighters, g.fighters + 2, fighters);
    paused = g.paused;
    camera_shake = g.shake;
    free_camera = g.free_camera;
    game_state = g.game_state;
    stage_id = g.stage_id;
    std::copy(g.eye, g.eye + 3, camera_eye);
    std::copy(g.centre, g.centre + 3, camera_centre);
    camera_up_z = g.up_z;
    camera_yaw = g.yaw;
    camera_term = g.term;
    camera_shake_phase = g.shake_phase;
    camera_head_phase = g.head_phase;
    fighter_distance = g.distance;
}

// The fight's camera for side one's a and side two's b at `distance` about x = 0, in a
// running fight.
static void camera_place(int a, int b, f32 distance)
{
    paused = 0;
    free_camera = 0;
    game_state = STATE_FIGHT;
    stage_id = STAGE_ATHENS;
    fight_camera_face_off(a, b, distance);
}

// The highest slope of a figure's vertices (or of those of `parts` only) over the poses, placed
// at x facing +x or -x.
static f32 figure_top_slope(const CloseFigure &f, const std::vector<std::vector<f32>> &poses, f32 x, bool turned,
                            const std::vector<int> *parts = nullptr)
{
    std::vector<int> vertices;
    for (size_t i = 0; parts && i < parts->size(); i++)
        vertices.insert(vertices.end(), f.parts[(*parts)[i]].vertices.begin(), f.parts[(*parts)[i]].vertices.end());
    if (!parts)
        for (size_t v = 0; v < f.vertex_bone.size(); v++)
            vertices.push_back(static_cast<int>(v));
    f32 most = -1e9f;
    for (const std::vector<f32> &pos : poses)
        for (int v : vertices) {
            const f32 *q = &pos[3 * v];
            const f32 p[3] = {turned ? x - q[0] : x + q[0], turned ? -q[1] : q[1], q[2]};
            most = std::max(most, camera_slope(p));
        }
    return most;
}

// At the closest distance both fighters stand whole on the screen below the life bars: their
// highest points, through the fight's own camera, stay under the bars' lower edge; through
// every key of their blows their heads do (Polyphemus' head once went off the top of the screen
// in his overhead blow). The bars are drawn in the eye's frame at their depth through the same
// projection, so what stands below them does so at every window size the launcher offers.
TEST_F(CloseRange, BothHeadsStayBelowTheLifeBarsAtTheClosestDistance)
{
    const CameraGlobals kept = camera_globals_keep();
    const f32 bars = HUD_BARS_BOTTOM / HUD_DEPTH;
    for (int a = 0; a < CHARACTER_COUNT; a++)
        for (int b = 0; b < CHARACTER_COUNT; b++) {
            const f32 distance = closest(figures[a], figures[b]);
            camera_place(a, b, distance);
            for (int side = 0; side < 2; side++) {
                const CloseFigure &f = figures[side ? b : a];
                const f32 x = side ? distance * 0.5f : -distance * 0.5f;
                const std::string who = fighter_name(side ? b : a) + (side ? " (side two) against " : " (side one) against ") +
                                        fighter_name(side ? a : b);
                EXPECT_LT(figure_top_slope(f, f.pos, x, side != 0), bars) << who;
                EXPECT_LT(figure_top_slope(f, f.swing_pos, x, side != 0, &f.head_parts), bars) << who << ", its head in its blows";
            }
        }
    camera_globals_restore(kept);
}

// The posed vertices turned so that an eye looking along `look` looks along +y, where the side
// view of segment_in_hull judges only what stands across the view.
static std::vector<f32> figure_seen_along(const std::vector<f32> &pos, const f32 look[3])
{
    const f32 flat = std::hypot(look[0], look[1]), length = std::hypot(flat, look[2]);
    const f32 c = look[1] / flat, s = look[0] / flat;            // the turn about z
    const f32 cp = flat / length, sp = -look[2] / length;         // then the tilt down
    std::vector<f32> out(pos.size());
    for (size_t v = 0; v + 2 < pos.size(); v += 3) {
        const f32 x = pos[v] * c - pos[v + 1] * s, y = pos[v] * s + pos[v + 1] * c, z = pos[v + 2];
        out[v] = x;
        out[v + 1] = y * cp - z * sp;
        out[v + 2] = y * sp + z * cp;
    }
    return out;
}

// Where the fight's camera looks, in the figure's own frame, at side one's a and side two's b
// standing at the closest distance: one look for each side the figure can stand on.
static void fight_looks(int a, int b, f32 distance, std::vector<std::array<f32, 3>> *looks)
{
    camera_place(a, b, distance);
    const f32 x = -distance * 0.5f;
    const f32 look[3] = {x - camera_eye[0], -camera_eye[1], camera_centre[2] - camera_eye[2]};
    looks->push_back({look[0], look[1], look[2]});
    camera_place(b, a, distance);   // the figure on side two, turned to face -x
    looks->push_back({-(-x - camera_eye[0]), camera_eye[1], camera_centre[2] - camera_eye[2]});
}

// The win keys the victory camera shows, each with where the camera looks then, in the
// winner's own frame, through the whole spiral of both victories.
static std::vector<std::pair<int, std::array<f32, 3>>> victory_looks(int id)
{
    std::vector<std::pair<int, std::array<f32, 3>>> out;
    if (!character_rules_of(id).end_poses)
        return out;
    for (int loser_left = 0; loser_left < 2; loser_left++) {
        fight_fixture_reset(id, CHARACTER_JASON);
        fighters[0].pos_x = 0;
        fighters[1].pos_x = loser_left ? -20.0f : 20.0f;
        fighters[1].action = ACTION_KO;   // else the loser's orbit runs too and takes the camera
        round_victory_start(0);
        const CharacterSequence &sequence = character_modules[id]->sequence;
        const SeqBlock *block = nullptr;
        for (int i = 0; i < sequence.block_count; i++)
            if (sequence.blocks[i].action == fighter_skeletons[0]->action)
                block = &sequence.blocks[i];
        if (!block)
            continue;
        for (int tick = 1; tick <= 200; tick++) {
            round_victory_tick();
            const f32 turn = (HEADING_FACING_RIGHT - fighters[0].heading) * 3.14159265f / 180.0f;
            const f32 wx = camera_centre[0] - camera_eye[0], wy = camera_centre[1] - camera_eye[1];
            const std::array<f32, 3> look = {wx * std::cos(turn) - wy * std::sin(turn),
                                             wx * std::sin(turn) + wy * std::cos(turn), camera_centre[2] - camera_eye[2]};
            out.push_back({block->lo + (block->hi - block->lo) * tick / 200, look});
        }
    }
    return out;
}

// What a fighter holds stays out of its own head and legs in every key it shows, blows, falls
// and victories among them, both in the figure and as the camera that shows the key sees it:
// the fight's camera at the closest distance against every opponent, the victory camera
// through its spiral for the win keys. A club, a spear or a bow hung from a fist turned on with
// the forearm went down through its bearer's legs stunned, landing and crouched; Jason's lower
// sword, swung hard, passed 2 to 3 units before his front leg yet down through it on the
// screen, and later trailed over his back calf; a sword held up crossed his face at "YOU WIN!",
// and crouched against Polyphemus, as the camera looks down on the giant's fight, his upright
// blade reached his chin; a spear held near its middle laid its butt over its bearer's head
// raised and over the thighs hung low.
TEST_F(CloseRange, NoFighterCarriesItsWeaponThroughItsOwnHeadOrLegsInAnyKey)
{
    const CameraGlobals kept = camera_globals_keep();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr);
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        const CloseFigure &f = figures[id];
        const std::vector<std::pair<int, int>> held = edges_among(f.edges, f.held_vertices);
        if (held.empty())
            continue;
        std::string model_entry, skeleton_entry;
        character_figure_entries(character_modules[id], &model_entry, &skeleton_entry);
        LoadedFigure loaded;
        ASSERT_TRUE(figure_load(archive, model_entry.c_str(), skeleton_entry.c_str(), &loaded)) << model_entry;
        const std::vector<int> own = figure_head_and_legs(id, loaded.model, loaded.skeleton, f);
        std::vector<std::array<f32, 3>> fight;
        for (int b = 0; b < CHARACTER_COUNT; b++)
            fight_looks(id, b, closest(f, figures[b]), &fight);
        std::map<int, std::vector<std::array<f32, 3>>> looks;
        for (const auto &seen : victory_looks(id))
            looks[seen.first].push_back(seen.second);
        std::set<int> victory_keys;
        for (const auto &key_looks : looks)
            victory_keys.insert(key_looks.first);
        // Key 0 is never shown as the file holds it: each new action first captures the pose
        // it starts from into key 0.
        for (int key : figure_every_key(character_modules[id]->sequence))
            if (key != 0 && !looks.count(key))
                looks[key] = fight;
        for (const auto &key_looks : looks) {
            const int key = key_looks.first;
            const std::vector<f32> pos = figure_posed(loaded.model, loaded.skeleton, key);
            std::vector<Hull> hulls;
            for (int part : own)
                hulls.push_back(part_hull(f.parts[part], pos, false, 0.0f));
            auto found = edges_in_hulls(held, pos, hulls, false);
            EXPECT_LT(found.first, 0) << fighter_name(id) << " key " << key << ": bone "
                                      << (found.first >= 0 ? f.vertex_bone[found.first] : -1) << " through bone "
                                      << (found.first >= 0 ? f.parts[own[found.second]].bone : -1);
            for (const auto &look : key_looks.second) {
                const std::vector<f32> seen = figure_seen_along(pos, look.data());
                hulls.clear();
                for (int part : own)
                    hulls.push_back(part_hull(f.parts[part], seen, false, 0.0f));
                found = {-1, -1};
                for (const auto &e : held)
                    for (size_t i = 0; i < hulls.size() && found.first < 0; i++) {
                        const bool over_head = i < f.head_parts.size();
                        if (segment_over_hull(&seen[3 * e.first], &seen[3 * e.second], hulls[i],
                                              over_head ? -OWN_VIEW_HEAD_CLEAR : OWN_VIEW_MARGIN,
                                              over_head ? 1e9f : OWN_VIEW_BEFORE, over_head ? 1e9f : OWN_VIEW_BEHIND))
                            found = {e.first, static_cast<int>(i)};
                    }
                if (found.first < 0)
                    continue;
                ADD_FAILURE() << fighter_name(id) << " key " << key << (victory_keys.count(key) ? ", as the victory" : ", as the fight")
                              << " shows it along (" << look[0] << ", " << look[1] << ", " << look[2] << "): bone "
                              << f.vertex_bone[found.first] << " over bone " << f.parts[own[found.second]].bone
                              << (found.second < static_cast<int>(f.head_parts.size()) ? ", its head" : ", a leg");
                break;
            }
        }
    }
    archive_close(archive);
    camera_globals_restore(kept);
}
