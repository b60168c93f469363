// The pose kit: the table that gives every move its kind of look, the limb turns and blends
// the poses are written with, the base stances, and the moves as the sequencer's tables give
// them (their keys and where their attack window opens). The poses of the moves themselves are
// in character_poses.cpp and the files of each kind of move beside it; a change here changes
// every fighter's poses.
#include "tools/databuild/figures/pose_kit.h"

#include <cmath>
#include <iterator>
#include <vector>

constexpr f32 UNITS_PER_DEGREE = 256.0f / 360.0f;

// The engine turns a bone by its key angles through the game library's quaternions; these
// signs make the pose tables below read as written: a positive pitch swings a hanging limb
// toward the figure's front (-y), a positive roll swings a hanging limb in toward the figure's
// middle (a right arm toward +x: measured on the posed figures, a roll of 12 hangs the hands
// before the thighs), a positive yaw turns the front toward the figure's right.
constexpr f32 PITCH_SIGN = 1.0f;
constexpr f32 ROLL_SIGN = 1.0f;
constexpr f32 YAW_SIGN = 1.0f;

struct ActionPose {
    i32 action;
    PoseKind kind;
};

// How each move looks; the special moves by their own ids.
static const ActionPose action_poses[] = {
    {ACTION_IDLE, POSE_IDLE},
    {ACTION_WALK_FORWARD, POSE_WALK},
    {ACTION_WALK_BACK, POSE_WALK_BACK},
    {ACTION_DASH_FORWARD, POSE_DASH},
    {ACTION_DASH_BACK, POSE_DASH_BACK},
    {ACTION_JUMP, POSE_JUMP},
    {ACTION_LANDING, POSE_LANDING},
    {ACTION_CROUCH, POSE_CROUCH},
    {ACTION_GUARD_STAND, POSE_GUARD},
    {ACTION_BLOCK_STAND, POSE_BLOCK},
    {ACTION_BLOCK_STAND_B, POSE_BLOCK},
    {ACTION_GUARD_CROUCH, POSE_GUARD_CROUCH},
    {ACTION_BLOCK_CROUCH, POSE_BLOCK_CROUCH},
    {ACTION_BLOCK_CROUCH_B, POSE_BLOCK_CROUCH},
    {ACTION_HIT_STAND, POSE_HIT},
    {ACTION_HIT_STAND_B, POSE_HIT},
    {ACTION_HIT_CROUCH, POSE_HIT_CROUCH},
    {ACTION_HIT_CROUCH_B, POSE_HIT_CROUCH},
    {ACTION_HIT_AIR, POSE_HIT_AIR},
    {ACTION_HIT_AIR_B, POSE_HIT_AIR},
    {ACTION_HARD_SWING, POSE_CHOP},
    {ACTION_HARD_SWING_FORWARD, POSE_THRUST},
    {ACTION_HARD_SWING_CROUCH, POSE_CHOP_CROUCH},
    {ACTION_HARD_SWING_AIR, POSE_CHOP_AIR},
    {ACTION_LOW_SWING, POSE_SLASH},
    {ACTION_LOW_SWING_2, POSE_BACKSLASH},
    {ACTION_LOW_SWING_3, POSE_RISING},
    {ACTION_LOW_SWING_CROUCH, POSE_SLASH_CROUCH},
    {ACTION_LOW_SWING_AIR, POSE_SLASH_AIR},
    {ACTION_KICK, POSE_KICK},
    {ACTION_KICK_FORWARD, POSE_KICK_HIGH},
    {ACTION_KICK_CROUCH, POSE_KICK_CROUCH},
    {ACTION_KICK_SWEEP, POSE_SWEEP},
    {ACTION_KICK_AIR, POSE_KICK_AIR},
    {ACTION_KNOCKDOWN, POSE_KNOCKDOWN},
    {ACTION_EDGE_HIT, POSE_EDGE_HIT},
    {ACTION_EDGE_HIT_AIR, POSE_EDGE_HIT_AIR},
    {ACTION_STUNNED, POSE_STUNNED},
    {ACTION_KO, POSE_KO},
    {ACTION_WIN_1, POSE_WIN_1},
    {ACTION_WIN_2, POSE_WIN_2},
    {ACTION_TIME_OVER, POSE_TIME_OVER},
    {ACTION_PROFILE_POSE, POSE_PROFILE},
    {ACTION_PETRIFIED, POSE_IDLE},
    {ACTION_HEAD_LOST, POSE_HEAD_LOST},
    {ACTION_JASON_SPECIAL1, POSE_RISING},
    {ACTION_JASON_SPECIAL2, POSE_SPIN},
    {ACTION_ATALANTA_SPECIAL1, POSE_LEAP},
    {ACTION_HYDRA_SPECIAL1, POSE_CHOP},
    {ACTION_ODYSSEUS_SPECIAL1, POSE_THRUST},
    {ACTION_PERSEUS_SPECIAL1, POSE_FLURRY},
    {ACTION_PERSEUS_SPECIAL2, POSE_LEAP},
    {ACTION_ARES_SPECIAL1, POSE_STOMP},
    {ACTION_HIPPOLYTE_SPECIAL1, POSE_LEAP},
    {ACTION_POLYPHEMUS_SPECIAL1, POSE_CHOP},
    {ACTION_SPHINX_SPECIAL1, POSE_LEAP},
    {ACTION_ATROPOS_SPECIAL1, POSE_LEAP},
    {ACTION_ODYSSEUS_SPECIAL2, POSE_CAST},
    {ACTION_HIPPOLYTE_SPECIAL2, POSE_SPIN},
    {ACTION_ATALANTA_SPECIAL2, POSE_RISING},
    {ACTION_SPHINX_SPECIAL2, POSE_CAST},
    {ACTION_POLYPHEMUS_SPECIAL2, POSE_STOMP},
    {ACTION_MEDUSA_SPECIAL1, POSE_CAST},
    {ACTION_MEDUSA_SPECIAL2, POSE_CAST},
    {ACTION_ATROPOS_SPECIAL2, POSE_FLURRY},
    {ACTION_ARES_SPECIAL2, POSE_CAST},
    {ACTION_MINOTAUR_SPECIAL2, POSE_CHARGE},
    {ACTION_MINOTAUR_SPECIAL1, POSE_FLURRY},
};

PoseKind pose_kind(int action)
{
    for (const ActionPose &row : action_poses)
        if (row.action == action)
            return row.kind;
    return POSE_IDLE;
}

bool pose_is_attack(PoseKind kind)
{
    return kind >= POSE_CHOP;
}

bool pose_is_kick(PoseKind kind)
{
    return kind >= POSE_KICK && kind <= POSE_KICK_AIR;
}

// ---- building poses ------------------------------------------------------------------
static bool part_is_left(FigurePart part)
{
    return part == PART_UPPER_ARM_L || part == PART_FOREARM_L || part == PART_HAND_L ||
           part == PART_THIGH_L || part == PART_SHIN_L || part == PART_FOOT_L || part == PART_WING_L;
}

// A limb's turn in degrees: pitch to the front, roll inward (mirrored on the left side), yaw
// turning its front to the figure's right.
void turn(FigurePose &p, FigurePart part, f32 pitch, f32 roll, f32 yaw)
{
    f32 side = part_is_left(part) ? -1.0f : 1.0f;
    p.part[part] = {pitch * PITCH_SIGN * UNITS_PER_DEGREE, roll * side * ROLL_SIGN * UNITS_PER_DEGREE,
                    yaw * YAW_SIGN * UNITS_PER_DEGREE};
}

// The body's turn: leaning forward tips what stands above the joint to the front.
void lean(FigurePose &p, FigurePart part, f32 forward, f32 side, f32 twist)
{
    turn(p, part, -forward, side, twist);
}

f32 pitch_of(const FigurePose &p, FigurePart part)
{
    return p.part[part].ax / (PITCH_SIGN * UNITS_PER_DEGREE);
}

void pitch_set(FigurePose &p, FigurePart part, f32 pitch)
{
    p.part[part].ax = pitch * PITCH_SIGN * UNITS_PER_DEGREE;
}

FigurePose pose_blend(const FigurePose &a, const FigurePose &b, f32 t)
{
    FigurePose out = a;
    for (int i = 0; i < PART_COUNT; i++) {
        out.part[i].ax = a.part[i].ax + (b.part[i].ax - a.part[i].ax) * t;
        out.part[i].ay = a.part[i].ay + (b.part[i].ay - a.part[i].ay) * t;
        out.part[i].az = a.part[i].az + (b.part[i].az - a.part[i].az) * t;
    }
    out.shift = {a.shift.x + (b.shift.x - a.shift.x) * t, a.shift.y + (b.shift.y - a.shift.y) * t,
                 a.shift.z + (b.shift.z - a.shift.z) * t};
    out.heads_shown = a.heads_shown;
    for (int side = 0; side < 2; side++)
        out.hangs[side] = a.hangs[side] == b.hangs[side] ? a.hangs[side] : static_cast<u8>(ARM_POSED);
    return out;
}

// Blends along a list of poses spread evenly over t = 0..1.
FigurePose pose_path(const FigurePose *poses, int count, f32 t)
{
    if (count == 1 || t <= 0.0f)
        return poses[0];
    if (t >= 1.0f)
        return poses[count - 1];
    f32 at = t * (count - 1);
    int i = static_cast<int>(at);
    return pose_blend(poses[i], poses[i + 1], at - i);
}

void legs(FigurePose &p, f32 thigh_r, f32 shin_r, f32 thigh_l, f32 shin_l)
{
    turn(p, PART_THIGH_R, thigh_r);
    turn(p, PART_SHIN_R, shin_r);
    turn(p, PART_THIGH_L, thigh_l);
    turn(p, PART_SHIN_L, shin_l);
}

// Feet flat under bent knees (shift in units of a 20-unit figure, scaled when written).
void kneel(FigurePose &p, f32 thigh, f32 shin, f32 drop)
{
    legs(p, thigh, shin, thigh, shin);
    turn(p, PART_FOOT_R, -(thigh + shin));
    turn(p, PART_FOOT_L, -(thigh + shin));
    p.shift.z = -drop;
}

void arm_r(FigurePose &p, f32 upper, f32 roll, f32 yaw, f32 fore, f32 hand)
{
    turn(p, PART_UPPER_ARM_R, upper, roll, yaw);
    turn(p, PART_FOREARM_R, fore);
    turn(p, PART_HAND_R, hand);
    p.hangs[0] = ARM_POSED;
}

void arm_l(FigurePose &p, f32 upper, f32 roll, f32 yaw, f32 fore, f32 hand)
{
    turn(p, PART_UPPER_ARM_L, upper, roll, yaw);
    turn(p, PART_FOREARM_L, fore);
    turn(p, PART_HAND_L, hand);
    p.hangs[1] = ARM_POSED;
}

void arm_of(FigurePose &p, bool left, f32 upper, f32 roll, f32 yaw, f32 fore, f32 hand)
{
    if (left)
        arm_l(p, upper, roll, yaw, fore, hand);
    else
        arm_r(p, upper, roll, yaw, fore, hand);
}

void arm_hang(FigurePose &p, bool left, f32 upper, f32 fore)
{
    arm_of(p, left, upper, ARM_HANG_OUT, 0, fore, HANG_HAND_BACK);
    p.hangs[left] = ARM_HANGING;
}

void arms_hang(FigurePose &p, f32 upper, f32 fore)
{
    arm_hang(p, false, upper, fore);
    arm_hang(p, true, upper, fore);
}

// Between blows the free hands hang by the hips, the forearms a little raised: fists held up
// before the chest stood in the chest of an opponent come as close as the push-apart allows.
// The arms hang a little back and the fists turn back, so that what a hanging hand holds
// trails down and behind the legs (turned on with the forearm, a blade or a club went down
// through its bearer's thigh; hung from beside the hip, a spear held near its middle lay across
// both legs as the fight's camera sees them). Degrees.
constexpr f32 STANCE_ARMS_BACK = -25.0f;

FigurePose stance()
{
    FigurePose p = {};
    lean(p, PART_CHEST, 5);
    arms_hang(p, STANCE_ARMS_BACK, 20);
    legs(p, 15, -15, -10, -5);
    p.shift = {0, 0, -0.3f};
    return p;
}

// Knees spread wide, as a wrestler squats: knees pushed straight ahead stood in the knees of
// an opponent crouching as close.
constexpr f32 CROUCH_KNEE_SPREAD = 50.0f;

// Crouched, the hanging arms go back with the fists, so that what they hold trails level
// behind (hung down from the hips, a spear or a bow went through the bent legs).
constexpr f32 CROUCH_ARMS_BACK = -30.0f, CROUCH_HANDS_BACK = -60.0f;   // degrees

FigurePose crouch()
{
    FigurePose p = stance();
    lean(p, PART_CHEST, 15);
    arm_r(p, CROUCH_ARMS_BACK, ARM_HANG_OUT, 0, 0, CROUCH_HANDS_BACK);
    arm_l(p, CROUCH_ARMS_BACK, ARM_HANG_OUT, 0, 0, CROUCH_HANDS_BACK);
    p.hangs[0] = p.hangs[1] = ARM_TRAILING;
    kneel(p, 65, -115, 4.2f);
    turn(p, PART_THIGH_R, 65, 0, CROUCH_KNEE_SPREAD);
    turn(p, PART_THIGH_L, 65, 0, -CROUCH_KNEE_SPREAD);
    return p;
}

// Tucked in the air, the fists drawn up before the chest turn what they hold forward: upright
// from them, a bow or a blade stood by the face as the fight's camera sees it. Degrees.
constexpr f32 TUCK_HAND_R = -40.0f, TUCK_HAND_L = -60.0f;

FigurePose tuck()
{
    FigurePose p = stance();
    legs(p, 80, -110, 70, -100);
    arm_r(p, 120, 20, 0, 40, TUCK_HAND_R);
    arm_l(p, 120, 20, 0, 40, TUCK_HAND_L);
    return p;
}

// The fists come up before the shoulders, elbows in by the ribs and a little behind them,
// forearms raised steeply: forearms held out level reached into an opponent's guard, and fists
// held out before the shoulders stood in the head of one lunging into its blow.
FigurePose guard(FigurePose p)
{
    arm_r(p, -15, 20, 0, 150, 0);
    arm_l(p, -15, 20, 0, 150, 0);
    return p;
}

// Out from the sides (a roll below 0 takes a hanging arm out): rolled in, the hands lay on the
// belly and the weapons over the knees.
constexpr f32 LYING_ARMS_OUT = -55.0f;
constexpr f32 LYING_FOREARM_TWIST = 90.0f;
constexpr f32 LYING_HAND_TWIST = 90.0f;

// Flat on the back, the arms lying along the body a little out from it with whatever they
// hold on the ground beside the legs: arms flung up over the head stood the weapons up in the
// air. The upper arms slope down to the floor from the shoulders, the hands turn the weapons
// level just above it.
FigurePose lying()
{
    FigurePose p = stance();
    lean(p, PART_PELVIS, -90);
    lean(p, PART_CHEST, 0);
    arm_r(p, -6, LYING_ARMS_OUT, 0, 0, 4);
    arm_l(p, -6, LYING_ARMS_OUT, 0, 0, 4);
    // Turned on their long axes: a shield on the forearm and an axe's blade lie flat.
    turn(p, PART_FOREARM_L, 0, 0, LYING_FOREARM_TWIST);
    turn(p, PART_HAND_R, 4, 0, LYING_HAND_TWIST);
    lean(p, PART_HEAD, 30);   // chin to chest: a helmet's crest or a hood stays off the floor
    legs(p, 10, -5, 5, -10);
    p.shift = {0, 3.0f, -8.8f};
    return p;
}

FigurePose sitting_up()
{
    FigurePose p = crouch();
    lean(p, PART_PELVIS, -25);
    p.shift = {0, 2.0f, -5.5f};
    return p;
}

// ---- standing at rest --------------------------------------------------------------------
// At the closest distance the push-apart allows the fight's camera stands so near that a
// figure standing tall puts the top of its head behind the life bars: each fighter stands
// between blows with its knees bent, the hips sat back over the heels, and those with horns,
// a crest or wings on the head bow it as well. The crouches are low enough as they are.
struct RestStoop {
    f32 knees;            // degrees: thighs forward, shins back twice as far, feet level
    f32 chest, head;      // degrees bowed forward
};
//                                    knees chest head
static const RestStoop rest_stoops[] = {
    {16, 0, 0},       // Jason
    {20, 0, 0},       // Odysseus
    {10, 0, 0},       // Atalanta
    {32, 0, 0},       // Perseus
    {16, 0, 0},       // Hippolyte
    {25, 0, 10},      // Polyphemus
    {32, 0, 0},       // Minotaur
    {23, 0, 0},       // Medusa
    {0, 0, 0},        // Sphinx
    {0, 0, 0},        // Hydra
    {30, 0, 30},      // Ares
    {15, 0, 0},       // Atropos
};
static_assert(std::size(rest_stoops) == CHARACTER_COUNT, "one row per character");
constexpr f32 STOOP_SIT_BACK = 0.5f;

// The rest poses, the dashes and the blows struck standing: a blow struck from a stance
// upright again put the striker's head over the life bars.
static bool pose_stands_at_rest(PoseKind kind)
{
    switch (kind) {
    case POSE_IDLE:
    case POSE_WALK:
    case POSE_WALK_BACK:
    case POSE_GUARD:
    case POSE_BLOCK:
    case POSE_DASH:
    case POSE_DASH_BACK:
    case POSE_SPIN:
    case POSE_CHARGE:
    case POSE_FLURRY:
    case POSE_CHOP:
    case POSE_THRUST:
    case POSE_SLASH:
    case POSE_BACKSLASH:
    case POSE_RISING:
    case POSE_CAST:
    case POSE_STOMP: return true;
    default: return false;
    }
}

static void turn_more(FigurePose &p, FigurePart part, f32 pitch)
{
    FigurePose d = {};
    turn(d, part, pitch);
    p.part[part].ax += d.part[part].ax;
}

void rest_stoop(FigurePose &p, int id, PoseKind kind)
{
    const RestStoop &s = rest_stoops[id];
    if (!pose_stands_at_rest(kind))
        return;
    for (FigurePart thigh : {PART_THIGH_R, PART_THIGH_L})
        turn_more(p, thigh, s.knees);
    for (FigurePart shin : {PART_SHIN_R, PART_SHIN_L})
        turn_more(p, shin, -2 * s.knees);
    for (FigurePart foot : {PART_FOOT_R, PART_FOOT_L})
        turn_more(p, foot, s.knees);
    turn_more(p, PART_CHEST, -s.chest);
    turn_more(p, PART_HEAD, -s.head);
    // The hips sit back by half as far as the knees come forward: the knees of a fighter
    // walking up stood in its opponent's, and the feet set back as far stood out of reach of
    // a sweep.
    p.shift.z -= 2 * STOOP_LEG * (1 - std::cos(s.knees * TWO_PI / 360));
    p.shift.y += STOOP_SIT_BACK * STOOP_LEG * std::sin(s.knees * TWO_PI / 360);
}

// ---- moves and their keys ----------------------------------------------------------------
// Where a move without window columns strikes: its second key up to its middle.
static void guessed_window(int lo, int hi, int *a0, int *a1)
{
    *a0 = lo + 1 <= hi ? lo + 1 : hi;
    *a1 = lo + (hi - lo + 1) / 2;
    if (*a1 < *a0)
        *a1 = *a0;
}

f32 move_progress(const PosedMove &m, int k)
{
    return m.hi > m.lo ? static_cast<f32>(k - m.lo) / (m.hi - m.lo) : 1.0f;
}

std::vector<PosedMove> character_moves(int id)
{
    const CharacterSequence &seq = character_modules[id]->sequence;
    std::vector<PosedMove> moves;
    for (int i = 0; i < seq.block_count; i++) {
        const SeqBlock &b = seq.blocks[i];
        PosedMove move = {b.action, b.lo, b.hi, 1, 0, (b.flags & SEQ_FIXED_KEYS) != 0, {}, 0, false};
        move.outer_count = sequencer_outer_keys(&b, move.outer);
        move.ends_past_in_full = !(b.flags & SEQ_LOOP) && (b.end & END_PHASE_ONE) && !(b.end & (END_HOLD | END_TO_KEY));
        sequencer_window_keys(&b, &move.a0, &move.a1);
        if (move.a0 > move.a1)
            guessed_window(b.lo, b.hi, &move.a0, &move.a1);
        moves.push_back(move);
    }
    return moves;
}
