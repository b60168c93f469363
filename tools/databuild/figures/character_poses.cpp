// The fighters' key frames: a pose per key of every move, made from the same key-frame tables
// the sequencer runs, so that swings swing through the keys where the attack window is open, kicks kick, falls
// fall. Every key a move can show is posed; keys no move shows stay the identity.
// Here the cycles (standing, walking, spinning), the one-way moves a fighter steps, guards and
// blocks in, and the writing of every key; each other kind of move has a file of its own:
// attacks in attack_poses.cpp, blows taken and falls in struck_poses.cpp, victories in
// victory_poses.cpp, and the weapons' holds between blows in weapon_holds.cpp. The moves are
// built from the kit in pose_kit.cpp; the Sphinx's and the Hydra's own poses are in
// sphinx_poses.cpp and hydra_poses.cpp.
#include "tools/databuild/figures/pose_kit.h"

#include "combat/combat.h"

#include <algorithm>
#include <cmath>
#include <vector>

// ---- moves -----------------------------------------------------------------------------
constexpr f32 SPIN_DROP = 0.8f;   // units of a 20-unit figure

// The profile's weapon forearm is raised before the chest, what it holds pointing forward and
// up: folded up to the shoulder, the weapon stood by the face. Degrees.
constexpr f32 PROFILE_FORE = 80.0f;

// A cyclic move at phase 0..1 of its loop.
static FigurePose pose_cycle(PoseKind kind, f32 phase)
{
    f32 s = std::sin(phase * TWO_PI), c = std::cos(phase * TWO_PI);
    FigurePose p = stance();
    switch (kind) {
    case POSE_IDLE:
        lean(p, PART_CHEST, 5 + 2.5f * s);
        arm_r(p, 2 * s, ARM_HANG_OUT, 0, 20 + 4 * s, 5);
        p.shift.z = -0.3f - 0.2f * (1 - c);
        return p;
    case POSE_WALK:
    case POSE_WALK_BACK: {
        // A short stride: the front foot of a walker come up to its opponent stops short of the
        // other's feet.
        f32 d = kind == POSE_WALK ? 1.0f : -1.0f;
        legs(p, 18 * s * d, -22 * (1 + c * d) * 0.5f - 5, -18 * s * d, -22 * (1 - c * d) * 0.5f - 5);
        arm_l(p, -12 * s * d, ARM_HANG_OUT, 0, 20, 5);
        p.shift.z = -0.3f - 0.3f * std::fabs(c);
        return p;
    }
    case POSE_PROFILE:
        arm_r(p, 40, 35, 0, PROFILE_FORE + 5 * s, 0);
        arm_l(p, 15, 45, 0, 95, 0);
        lean(p, PART_CHEST, -5);
        lean(p, PART_HEAD, -5 + 3 * s, 0, 10);
        return p;
    case POSE_CHARGE:
        lean(p, PART_CHEST, 35);
        lean(p, PART_HEAD, 30);
        arm_r(p, 60, ARM_HANG_OUT, 0, 40, 0);
        arm_l(p, -20, ARM_HANG_OUT, 0, 40, 0);
        legs(p, 45 * s, -35 * (1 + c) * 0.5f - 10, -45 * s, -35 * (1 - c) * 0.5f - 10);
        p.shift = {0, -1.0f, -0.6f - 0.4f * std::fabs(c)};
        return p;
    case POSE_SPIN:
        // Low as it turns: leaning toward the camera its head stood over the life bars.
        lean(p, PART_CHEST, 15);
        p.shift.z -= SPIN_DROP;
        arm_r(p, 90, 80, 0, 0, 0);
        arm_l(p, 90, 80, 0, 0, 0);
        lean(p, PART_PELVIS, 0, 0, 360 * phase);
        return p;
    default:
        return p;
    }
}

// ---- one-way moves -----------------------------------------------------------------------
// Each runs from t = 0 (the move's first key) to 1 (its last).

// A dash forward or back: leaning into it, the legs striding once.
constexpr f32 DASH_BACK_HAND = -40.0f;   // degrees
static FigurePose pose_dash(PoseKind kind, f32 t)
{
    FigurePose base = stance();
    f32 d = kind == POSE_DASH ? 1.0f : -1.0f;
    lean(base, PART_CHEST, 22 * d);
    arm_hang(base, false, 25 - 45 * d, 50);
    // Dashing back, the free fist turns what it holds up behind: trailed down as between
    // blows, a blade lay along the leg striding back as the fight's camera sees it.
    if (d < 0)
        turn(base, PART_HAND_L, HANG_HAND_BACK + DASH_BACK_HAND);
    FigurePose stride[2] = {base, base};
    legs(stride[0], 50 * d, -40, -35 * d, -30);
    legs(stride[1], -30 * d, -40, 45 * d, -30);
    return pose_path(stride, 2, t);
}

// Springing up into the tuck, the legs drawn up higher at the top.
static FigurePose pose_jump(f32 t)
{
    FigurePose rise = stance();
    legs(rise, 15, -5, -5, -5);
    arm_r(rise, 70, 20, 0, 30, 10);
    FigurePose path[3] = {rise, tuck(), tuck()};
    legs(path[2], 90, -120, 80, -115);
    return pose_path(path, 3, t);
}

// Touching down on bent knees, then settling into the crouch.
static FigurePose pose_landing(f32 t)
{
    FigurePose land = stance();
    kneel(land, 45, -80, 2.5f);
    FigurePose path[2] = {land, crouch()};
    return pose_path(path, 2, t);
}

// How far a crouch held between blows sits back over the heels (units of a 20-unit figure):
// knees and skirts crouched at the crouching attacks' place stood in the knees of an opponent
// crouching as close. The attacks start from their own crouch and keep their reach.
constexpr f32 CROUCH_REST_BACK = 0.4f;

static FigurePose crouch_at_rest()
{
    FigurePose p = crouch();
    p.shift.y += CROUCH_REST_BACK;
    return p;
}

// Crouched, the bare fists guard before the chest, the elbows drawn back: held up before the
// shoulders, they stood in the head of a beast lunging low into its blow. Degrees.
constexpr f32 GUARD_CROUCH_ELBOWS = -45.0f, GUARD_CROUCH_FOREARMS = 160.0f;

static FigurePose guard_crouched()
{
    FigurePose p = crouch_at_rest();
    arm_r(p, GUARD_CROUCH_ELBOWS, 20, 0, GUARD_CROUCH_FOREARMS, 0);
    arm_l(p, GUARD_CROUCH_ELBOWS, 20, 0, GUARD_CROUCH_FOREARMS, 0);
    return p;
}

// How far a blow taken on the guard pushes its fighter back, where it holds the guard again
// (units of a 20-unit figure): held again where it stood, the fists and what they hold stood
// in the knees and thighs of one who lunged into the blow.
constexpr f32 BLOCK_PUSHED_BACK = 2.8f;
constexpr f32 BLOCK_LEAN_BACK = -12.0f, BLOCK_CROUCH_HELD_LEAN = -10.0f;   // degrees

// A blow taken on the guard, standing or crouched: pushed back leaning away, then held again
// there; crouched, still leaning a little away (bowed as the crouch bows, the guard stood in
// the thighs of one lunging at it).
static FigurePose pose_block(PoseKind kind, f32 t)
{
    FigurePose held = kind == POSE_BLOCK ? guard(stance()) : guard_crouched();
    held.shift.y += BLOCK_PUSHED_BACK;
    FigurePose pushed = held;
    lean(pushed, PART_CHEST, BLOCK_LEAN_BACK);
    if (kind == POSE_BLOCK_CROUCH)
        lean(held, PART_CHEST, BLOCK_CROUCH_HELD_LEAN);
    FigurePose path[2] = {pushed, held};
    return pose_path(path, 2, t);
}

// A one-way move at t = 0 (its first key) to 1 (its last).
static FigurePose pose_sequence(PoseKind kind, f32 t)
{
    switch (kind) {
    case POSE_DASH:
    case POSE_DASH_BACK: return pose_dash(kind, t);
    case POSE_JUMP: return pose_jump(t);
    case POSE_LANDING: return pose_landing(t);
    case POSE_CROUCH: return crouch_at_rest();
    case POSE_GUARD: return guard(stance());
    case POSE_GUARD_CROUCH: return guard_crouched();
    case POSE_BLOCK:
    case POSE_BLOCK_CROUCH: return pose_block(kind, t);
    default: return pose_struck(kind, t);
    }
}

static FigurePose human_pose(const PosedMove &m, int k)
{
    PoseKind kind = pose_kind(m.action);
    int span = m.hi - m.lo;
    f32 t = move_progress(m, k);
    switch (kind) {
    case POSE_IDLE:
    case POSE_WALK:
    case POSE_WALK_BACK:
    case POSE_PROFILE:
    case POSE_CHARGE:
    case POSE_SPIN:
        return pose_cycle(kind, static_cast<f32>(k - m.lo) / (span + 1));
    case POSE_STUNNED:
        return pose_stunned(k - m.lo);
    case POSE_FLURRY:
        return pose_flurry(k - m.lo, t);
    default:
        break;
    }
    if (pose_is_attack(kind))
        return pose_attack(kind, k, m.lo, m.hi, m.a0, m.a1);
    return pose_sequence(kind, t);
}
// ---- writing the keys ----------------------------------------------------------------
void figure_write_pose(FigureRig *rig, int key, const FigurePose &p, f32 unit)
{
    std::vector<EsqTurn> turns;
    for (size_t bone = 0; bone < rig->parts.size(); bone++) {
        FigurePart part = rig->parts[bone];
        if (part == PART_EDGE)
            continue;
        const FigureAngles &a = p.part[part];
        if (a.ax != 0.0f || a.ay != 0.0f || a.az != 0.0f)
            turns.push_back({static_cast<int>(bone), a.ax, a.ay, a.az});
    }
    esq_set_pose(rig->skeleton, key, turns.data(), static_cast<int>(turns.size()));
    esq_set_shift(rig->skeleton, key, rig->bone_of[PART_PELVIS],
                  {p.shift.x * unit, p.shift.y * unit, p.shift.z * unit});
    // The Hydra's lost heads shrink into their necks' roots (never to nothing: a zero scale
    // would collapse the bone's matrix).
    for (int h = 0; h < FIGHTER_HEAD_COUNT; h++) {
        int neck = rig->bone_of[hydra_neck(h)];
        if (neck >= 0 && h >= p.heads_shown)
            esq_set_scale(rig->skeleton, key, neck, {0.05f, 0.05f, 0.05f});
        int head = rig->bone_of[hydra_head(h)];
        if (head >= 0 && p.heads_grown > 0.0f)
            esq_set_scale(rig->skeleton, key, head, {p.heads_grown, p.heads_grown, p.heads_grown});
    }
}

// The heads a Hydra key shows: its bank's, but the fixed keys are shared by every bank; the
// knock-out comes only once the last head is spent, the other fixed poses show the whole beast.
static int hydra_heads_shown(const PosedMove &m, int bank_heads)
{
    if (!m.fixed)
        return bank_heads;
    return m.action == ACTION_KO ? 1 : FIGHTER_HEAD_COUNT;
}

// A body on its back rests on its back's depth, which grows with its girth: a broad figure
// laid at the lying pose's height sank its back and its kilt's band into the floor. The lift
// follows how far the hips have tipped back, so the keys on its feet keep their feet down.
constexpr f32 LYING_LIFT = 0.45f;             // units of a 20-unit figure
constexpr f32 LYING_LIFT_PER_GIRTH = 1.7f;    // more for each girth over 1

static void lying_lift(FigurePose &p, const FigureStyle &style)
{
    FigurePose flat = {};
    lean(flat, PART_PELVIS, -90);
    f32 tipped = std::clamp(p.part[PART_PELVIS].ax / flat.part[PART_PELVIS].ax, 0.0f, 1.0f);
    p.shift.z += tipped * (LYING_LIFT + LYING_LIFT_PER_GIRTH * (style.girth - 1.0f));
}

// Writes key `key` of a move as the move stands at its own key k, unless a move before it
// wrote that key already.
static void pose_key(FigureRig *rig, int id, std::vector<bool> &posed, const PosedMove &m, int key, int k, int heads)
{
    if (key < 0 || key >= ESQ_KEYS || posed[key])
        return;
    posed[key] = true;
    const FigureStyle &style = figure_styles[id];
    bool hydra = style.body == BODY_HYDRA;
    PoseKind kind = pose_kind(m.action);
    FigurePose p = hydra ? hydra_pose(m, k, hydra_heads_shown(m, heads))
                   : kind == POSE_WIN_1 || kind == POSE_WIN_2 ? pose_win(kind, move_progress(m, k), id)
                                                              : human_pose(m, k);
    if (style.body == BODY_SPHINX) {
        sphinx_fall(kind, move_progress(m, k), &p);
        sphinx_adapt(p, kind);
    }
    if (!hydra)
        p.heads_shown = FIGHTER_HEAD_COUNT;
    rest_stoop(p, id, kind);
    weapons_at_rest(p, kind, style);
    weapons_hung(p, kind, style);
    weapon_kick_arms(p, kind, id, m, k);
    if (style.body == BODY_HUMAN)
        lying_lift(p, style);
    figure_write_pose(rig, key, p, style.height / FIGURE_HEIGHT);
}

void figure_pose_keys(int id, FigureRig *rig)
{
    const FigureStyle &style = figure_styles[id];
    std::vector<bool> posed(ESQ_KEYS, false);
    posed[0] = true;   // the captured pose
    std::vector<PosedMove> moves = character_moves(id);
    int banks = style.body == BODY_HYDRA ? FIGHTER_HEAD_COUNT : 1;
    // A move that ends with the key past its last shown in full hands that key its own last
    // pose, even where the next move starts on it: the next starts from a still figure, this
    // one would pop. Then every move's own keys; then the keys a move shows past them (a
    // landing's held key, the pair a special ends on) take the pose of the move's nearest key,
    // where no move owns them, so that no move ever snaps into the rest pose.
    for (int pass = 0; pass < 3; pass++)
        for (int b = 0; b < banks; b++) {
            int heads = FIGHTER_HEAD_COUNT - b, offset = HYDRA_BANK_BY_HEADS[heads];
            for (const PosedMove &m : moves) {
                if (m.fixed && offset != 0)
                    continue;
                int bank = m.fixed ? 0 : offset;
                if (pass == 0 && m.ends_past_in_full)
                    pose_key(rig, id, posed, m, m.hi + 1 + bank, m.hi, heads);
                if (pass == 1)
                    for (int k = m.lo; k <= m.hi; k++)
                        pose_key(rig, id, posed, m, k + bank, k, heads);
                for (int i = 0; pass == 2 && i < m.outer_count; i++)
                    pose_key(rig, id, posed, m, m.outer[i] + bank, std::clamp(m.outer[i], m.lo, m.hi), heads);
            }
        }
}
