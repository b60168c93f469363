// The fighters' key frames: a pose per key of every move, made from the same key-frame tables
// the sequencer runs, so that swings swing through the keys where the attack window is open, kicks kick, falls
// fall. Every key a move can show is posed; keys no move shows stay the identity.
// The moves are built from the kit in pose_kit.cpp; the Sphinx's and the Hydra's own poses are
// in sphinx_poses.cpp and hydra_poses.cpp.
#include "tools/databuild/figures/pose_kit.h"

#include "combat/combat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

// The four poses of an attack: wound up, striking (start and end of the open window) and
// following through.
struct AttackPoses {
    FigurePose wind, strike_from, strike_to, follow;
};

static AttackPoses attack_chop(FigurePose base)
{
    AttackPoses a = {base, base, base, base};
    arm_r(a.wind, 165, 5, 0, 40, 65);
    lean(a.strike_from, PART_CHEST, 10);
    arm_r(a.strike_from, 110, 0, 0, 15, -10);
    lean(a.strike_to, PART_CHEST, 20);
    arm_r(a.strike_to, 80, 0, 0, 15, 0);
    lean(a.follow, PART_CHEST, 15);
    arm_r(a.follow, 45, 0, 0, 20, 20);
    a.strike_from.shift.y = -1.0f;
    a.strike_to.shift.y = -1.5f;
    a.follow.shift.y = -1.0f;
    return a;
}

// The thrust winds up from the hip, the elbow drawn back and the weapon level under the arm:
// drawn back by the shoulder, a spear held near its middle ran its butt across its bearer's
// head as the fight's camera sees it. Degrees.
constexpr f32 THRUST_WIND_ELBOW = -30.0f, THRUST_WIND_FORE = 100.0f, THRUST_WIND_HAND = 20.0f;

static AttackPoses attack_thrust()
{
    FigurePose base = stance();
    AttackPoses a = {base, base, base, base};
    arm_r(a.wind, THRUST_WIND_ELBOW, 30, 0, THRUST_WIND_FORE, THRUST_WIND_HAND);
    lean(a.wind, PART_CHEST, 10, 0, 25);
    for (FigurePose *p : {&a.strike_from, &a.strike_to}) {
        arm_r(*p, 88, 0, 0, 20, 0);
        lean(*p, PART_CHEST, 15, 0, -10);
        legs(*p, 55, -55, -25, -5);
        p->shift = {0, -1.5f, -0.8f};
    }
    a.strike_to.shift.y = -2.0f;
    arm_r(a.follow, 70, 0, 0, 20, 10);
    lean(a.follow, PART_CHEST, 10);
    a.follow.shift.y = -2.0f;
    return a;
}

// A horizontal sweep; dir 1 from the figure's right across to its left, -1 back. Wound up or
// following through with the arm turned across to the figure's left, the fist holds the weapon
// up with the swing (let hang from it, a great axe lay over its bearer's thigh as the fight's
// camera sees it; held up so on the other side, it rose over the head). Swung from the air,
// the legs tucked up far below, it follows through as it hangs: held up, a club rose over the
// head. Degrees.
constexpr f32 SLASH_HAND_UP = 20.0f;
// Following through, the forearm bends but little: bent up further, a great axe's head came
// by its bearer's face. Degrees.
constexpr f32 SLASH_FOLLOW_FORE = 20.0f;

static AttackPoses attack_slash(FigurePose base, f32 pitch, f32 dir, f32 hand_up = SLASH_HAND_UP)
{
    AttackPoses a = {base, base, base, base};
    arm_r(a.wind, pitch - 10, 0, 55 * dir, 20, dir < 0 ? hand_up - 20 : -20);
    lean(a.wind, PART_CHEST, 10, 0, 35 * dir);
    arm_r(a.strike_from, pitch, 0, 20 * dir, 0, -10);
    lean(a.strike_from, PART_CHEST, 10, 0, 10 * dir);
    arm_r(a.strike_to, pitch, 0, -30 * dir, 0, -10);
    lean(a.strike_to, PART_CHEST, 10, 0, -30 * dir);
    arm_r(a.follow, pitch - 15, 0, -50 * dir, SLASH_FOLLOW_FORE, dir > 0 ? hand_up : 0);
    lean(a.follow, PART_CHEST, 10, 0, -35 * dir);
    a.strike_from.shift.y = a.strike_to.shift.y = -1.0f;
    return a;
}

// The rising blow winds up low with the weapon out from the hip and trailing back: rolled in
// before the thighs, a spear went through the knelt legs, and pointed down before them it lay
// over the front leg as the fight's camera sees it. Degrees (below 0 out).
constexpr f32 RISING_WIND_OUT = -20.0f, RISING_WIND_HAND = -60.0f;

static AttackPoses attack_rising()
{
    FigurePose low = stance();
    kneel(low, 35, -50, 1.5f);
    AttackPoses a = {low, stance(), stance(), stance()};
    arm_r(a.wind, 15, RISING_WIND_OUT, 0, 10, RISING_WIND_HAND);
    lean(a.wind, PART_CHEST, 20);
    arm_r(a.strike_from, 95, 0, 0, 0, 0);
    arm_r(a.strike_to, 160, 0, 0, 0, 0);
    arm_r(a.follow, 150, 10, 0, 30, 10);
    return a;
}

// How far a standing kick sinks on its standing knee, degrees (the thigh forward, the shin back
// twice as far): kicked from a straight leg, the kicker's head stood over the life bars at
// the closest distance.
constexpr f32 KICK_SINK = 30.0f;

static void kick_sink(FigurePose &p)
{
    turn(p, PART_THIGH_L, KICK_SINK);
    turn(p, PART_SHIN_L, -2 * KICK_SINK);
    turn(p, PART_FOOT_L, KICK_SINK);
    p.shift.z -= 2 * STOOP_LEG * (1 - std::cos(KICK_SINK * TWO_PI / 360));
}

// A kick from a base pose: thigh and shin of the kicking leg chambered, then driven out.
static AttackPoses attack_kick(FigurePose base, f32 chamber, f32 thigh, f32 shin, f32 step, f32 lean_back, bool sink)
{
    if (sink)
        kick_sink(base);
    AttackPoses a = {base, base, base, base};
    turn(a.wind, PART_THIGH_R, chamber);
    turn(a.wind, PART_SHIN_R, -110);
    lean(a.wind, PART_CHEST, -lean_back * 0.5f);
    for (FigurePose *p : {&a.strike_from, &a.strike_to}) {
        turn(*p, PART_THIGH_R, thigh);
        turn(*p, PART_SHIN_R, shin);
        turn(*p, PART_FOOT_R, -30);
        lean(*p, PART_CHEST, -lean_back);
        p->shift.y = -step;
    }
    a.strike_to.shift.y = -step - 0.5f;
    turn(a.follow, PART_THIGH_R, chamber);
    turn(a.follow, PART_SHIN_R, -100);
    a.follow.shift.y = -step * 0.5f;
    return a;
}

// A weapon kicker's arms in its kicks, degrees.
constexpr f32 KICK_WEAPON_FOREARM = 20.0f, KICK_WEAPON_HAND = 5.0f;

// The sweep's arms go out from the sides, up off the floor: trailed behind at the hips, what
// they held stood in the sweeping leg as it swung round. Degrees.
// The fists hold what they hold out level before them: pointed on down from the arms, or back,
// it lay over the sweeping leg or the thighs as the fight's camera sees them.
constexpr f32 SWEEP_ARMS_OUT = -40.0f, SWEEP_ARMS_UP = 50.0f, SWEEP_HANDS_UP = 70.0f;

static AttackPoses attack_sweep()
{
    FigurePose base = crouch();
    kneel(base, 75, -125, 5.0f);
    arm_r(base, SWEEP_ARMS_UP, SWEEP_ARMS_OUT, 0, 0, SWEEP_HANDS_UP);
    arm_l(base, SWEEP_ARMS_UP, SWEEP_ARMS_OUT, 0, 0, SWEEP_HANDS_UP);
    AttackPoses a = {base, base, base, base};
    turn(a.wind, PART_THIGH_R, 80, 0, 60);
    turn(a.wind, PART_SHIN_R, -20);
    turn(a.strike_from, PART_THIGH_R, 85, 0, 10);
    turn(a.strike_from, PART_SHIN_R, 0);
    turn(a.strike_to, PART_THIGH_R, 85, 0, -20);
    turn(a.strike_to, PART_SHIN_R, 0);
    turn(a.follow, PART_THIGH_R, 70, 0, -60);
    turn(a.follow, PART_SHIN_R, -40);
    return a;
}

static AttackPoses attack_cast()
{
    FigurePose base = stance();
    AttackPoses a = {base, base, base, base};
    arm_r(a.wind, 140, 10, 0, 60, 0);
    arm_l(a.wind, 60, 10, 0, 40, 0);
    lean(a.wind, PART_CHEST, -10);
    for (FigurePose *p : {&a.strike_from, &a.strike_to}) {
        arm_r(*p, 90, 0, 0, 0, -20);
        arm_l(*p, 90, 0, 0, 0, 0);
        lean(*p, PART_CHEST, 15);
        p->shift.y = -1.0f;
    }
    arm_r(a.follow, 60, 5, 0, 20, 0);
    arm_l(a.follow, 55, 5, 0, 20, 0);
    return a;
}

static AttackPoses attack_stomp()
{
    FigurePose base = stance();
    AttackPoses a = {base, base, base, base};
    legs(a.wind, 90, -90, -5, -5);
    arm_r(a.wind, 150, 10, 0, 30, 0);
    for (FigurePose *p : {&a.strike_from, &a.strike_to}) {
        legs(*p, 25, -25, -10, -10);
        arm_r(*p, 60, 0, 0, 0, 30);
        lean(*p, PART_CHEST, 30);
        p->shift.z = -1.5f;
    }
    return a;
}

static AttackPoses attack_leap()
{
    FigurePose low = crouch();
    FigurePose air = tuck();
    AttackPoses a = {low, air, air, air};
    arm_r(a.strike_from, 170, 5, 0, 10, 0);
    a.strike_from.shift.z = 1.5f;
    arm_r(a.strike_to, 80, 0, 0, 0, 0);
    lean(a.strike_to, PART_CHEST, 30);
    legs(a.strike_to, -20, -30, -30, -20);
    arm_r(a.follow, 60, 0, 0, 10, 10);
    lean(a.follow, PART_CHEST, 25);
    return a;
}

// The blow swung from the air swings level: swung lower, the weapon lay over the tucked legs
// as the fight's camera sees them. Degrees.
constexpr f32 SLASH_AIR_PITCH = 80.0f;

static AttackPoses attack_poses(PoseKind kind)
{
    switch (kind) {
    case POSE_CHOP: return attack_chop(stance());
    case POSE_THRUST: return attack_thrust();
    case POSE_CHOP_CROUCH: return attack_chop(crouch());
    case POSE_CHOP_AIR: return attack_chop(tuck());
    case POSE_SLASH: return attack_slash(stance(), 65, 1);
    case POSE_BACKSLASH: return attack_slash(stance(), 70, -1);
    case POSE_RISING: return attack_rising();
    case POSE_SLASH_CROUCH: return attack_slash(crouch(), 70, 1);
    case POSE_SLASH_AIR: return attack_slash(tuck(), SLASH_AIR_PITCH, 1, 0.0f);
    case POSE_KICK: return attack_kick(stance(), 85, 90, -10, 1.5f, 20, true);
    case POSE_KICK_HIGH: return attack_kick(stance(), 95, 110, 0, 2.5f, 30, true);
    case POSE_KICK_CROUCH: return attack_kick(crouch(), 40, 85, 0, 1.0f, 5, false);
    case POSE_SWEEP: return attack_sweep();
    case POSE_KICK_AIR: return attack_kick(tuck(), 60, 50, 0, 0.5f, 10, false);
    case POSE_CAST: return attack_cast();
    case POSE_STOMP: return attack_stomp();
    default: return attack_leap();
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

// The arms a blow flings out from the sides (a roll below 0 swings a hanging arm out: above
// 0 the arms crossed before the chest and the weapons over the knees).
constexpr f32 HIT_ARMS_OUT = -25.0f, EDGE_ARMS_OUT = -30.0f;   // degrees
// A blow throws the arms back with the body: the upper arms behind the shoulders, the forearms
// a little bent, the fists turned so that what they hold trails down and behind. Flung
// forward, the swords, clubs and bows of the struck came out through the back of the one who
// struck at the closest distance. Degrees.
constexpr f32 HIT_ARMS_BACK = -35.0f, HIT_FOREARMS = 25.0f, HIT_HANDS_BACK = -50.0f;

static void arms_thrown_back(FigurePose &p, f32 out)
{
    arm_r(p, HIT_ARMS_BACK, out, 0, HIT_FOREARMS, HIT_HANDS_BACK);
    arm_l(p, HIT_ARMS_BACK, out, 0, HIT_FOREARMS, HIT_HANDS_BACK);
}

// Struck, standing or crouched: thrown back, the arms flung back, then halfway home again.
static FigurePose pose_hit(PoseKind kind, f32 t)
{
    FigurePose base = stance();
    FigurePose struck = kind == POSE_HIT ? base : crouch();
    lean(struck, PART_CHEST, -20);
    lean(struck, PART_HEAD, -20);
    arms_thrown_back(struck, HIT_ARMS_OUT);
    struck.shift.y = 1.0f;
    // Halfway home the body, the arms still back: come forward with it, what they hold swung
    // into the one who struck.
    FigurePose home = pose_blend(struck, kind == POSE_HIT ? base : crouch(), 0.5f);
    arms_thrown_back(home, HIT_ARMS_OUT);
    FigurePose path[2] = {struck, home};
    return pose_path(path, 2, t);
}

// Struck in the air: from the tuck, arched back.
static FigurePose pose_hit_air(f32 t)
{
    FigurePose arched = tuck();
    lean(arched, PART_PELVIS, -30);
    legs(arched, -20, -30, -10, -40);
    arm_r(arched, 150, 30, 0, 10, 0);
    FigurePose path[2] = {tuck(), arched};
    return pose_path(path, 2, t);
}

constexpr f32 KO_FEET_POINTED = -65.0f, KO_FEET_OPEN = 35.0f;   // degrees

// Knocked down: struck, falling and lying; from a knock-down the fighter sits up and crouches,
// from a knock-out he stays down.
static FigurePose pose_fall(PoseKind kind, f32 t)
{
    FigurePose base = stance();
    FigurePose struck = base, falling = base;
    lean(struck, PART_CHEST, -25);
    arms_thrown_back(struck, HIT_ARMS_OUT);
    struck.shift.y = 1.0f;
    lean(falling, PART_PELVIS, -50);
    legs(falling, 40, -60, 30, -50);
    arms_thrown_back(falling, HIT_ARMS_OUT);
    falling.shift = {0, 2.5f, -3.5f};
    if (kind == POSE_KO) {
        // Out cold, the feet fall open and point away, so a sandal's wings lie along the
        // floor instead of standing up from the toes.
        FigurePose out = lying();
        turn(out, PART_FOOT_R, KO_FEET_POINTED, KO_FEET_OPEN);
        turn(out, PART_FOOT_L, KO_FEET_POINTED, KO_FEET_OPEN);
        FigurePose path[4] = {struck, falling, out, out};
        return pose_path(path, 4, t);
    }
    FigurePose up = sitting_up(), low = crouch();
    arms_thrown_back(up, HIT_ARMS_OUT);
    arms_thrown_back(low, HIT_ARMS_OUT);
    FigurePose path[5] = {struck, falling, lying(), up, low};
    return pose_path(path, 5, t);
}

// Slammed against the arena's edge, the arms flung back, bounced off it and down into the
// crouch, settled back from the one who struck (units of a 20-unit figure): bounced forward
// into a crouch at its x, the shoulders stood in the knees of a striker lunging in its blow.
constexpr f32 EDGE_SETTLE_BACK = 1.0f;
static FigurePose pose_edge_hit(f32 t)
{
    FigurePose base = stance();
    FigurePose slammed = base, bounced = base;
    lean(slammed, PART_CHEST, -30);
    arms_thrown_back(slammed, EDGE_ARMS_OUT);
    slammed.shift.y = 1.5f;
    lean(bounced, PART_CHEST, 10);
    arms_thrown_back(bounced, EDGE_ARMS_OUT);
    FigurePose low = crouch();
    arms_thrown_back(low, HIT_ARMS_OUT);
    low.shift.y += EDGE_SETTLE_BACK;
    FigurePose path[4] = {slammed, bounced, low, low};
    return pose_path(path, 4, t);
}

// Thrown against the edge in the air: flipped over, down, and up again.
static FigurePose pose_edge_hit_air(f32 t)
{
    FigurePose thrown = tuck(), flipped = tuck();
    lean(thrown, PART_PELVIS, -60);
    thrown.shift.z = 2.0f;
    lean(flipped, PART_PELVIS, -140);
    flipped.shift.z = 1.0f;
    FigurePose path[5] = {thrown, flipped, lying(), sitting_up(), crouch()};
    return pose_path(path, 5, t);
}

// Time over: slumped, head down, the knees giving.
static FigurePose pose_time_over()
{
    FigurePose base = stance();
    lean(base, PART_CHEST, 25);
    lean(base, PART_HEAD, 30);
    arms_hang(base, 5, 10);
    kneel(base, 15, -25, 0.6f);
    return base;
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
    case POSE_HIT:
    case POSE_HIT_CROUCH: return pose_hit(kind, t);
    case POSE_HIT_AIR: return pose_hit_air(t);
    case POSE_KNOCKDOWN:
    case POSE_KO: return pose_fall(kind, t);
    case POSE_EDGE_HIT: return pose_edge_hit(t);
    case POSE_EDGE_HIT_AIR: return pose_edge_hit_air(t);
    case POSE_TIME_OVER: return pose_time_over();
    default: return stance();
    }
}

// The stun's sway and the flurry's alternating blows go key by key.
static FigurePose pose_alternating(PoseKind kind, int step, f32 t)
{
    f32 side = (step & 1) ? 1.0f : -1.0f;
    FigurePose p = stance();
    if (kind == POSE_STUNNED) {
        lean(p, PART_CHEST, 10, 12 * side);
        lean(p, PART_HEAD, 10, 18 * side);
        arms_hang(p, 5, 10);
        kneel(p, 20, -30, 0.8f);
        return p;
    }
    AttackPoses slash = attack_slash(stance(), 75, side);
    FigurePose blow = pose_blend(slash.strike_from, slash.strike_to, 0.5f);
    blow.shift.y = -1.0f - t;
    return blow;
}

// The attack's pose at key k of lo..hi, striking through keys a0..a1.
static FigurePose pose_attack(PoseKind kind, int k, int lo, int hi, int a0, int a1)
{
    AttackPoses a = attack_poses(kind);
    if (k <= lo)
        return a.wind;
    if (k < a0)
        return pose_blend(a.wind, a.strike_from, static_cast<f32>(k - lo) / (a0 - lo));
    // A window of one key is open only on the step into it: that step carries the whole blow.
    if (k <= a1)
        return pose_blend(a.strike_from, a.strike_to, a1 > a0 ? static_cast<f32>(k - a0) / (a1 - a0) : 1.0f);
    FigurePose rest =
        kind == POSE_KICK_AIR || kind == POSE_CHOP_AIR || kind == POSE_SLASH_AIR ? tuck() : a.follow;
    return pose_blend(a.follow, rest, hi > a1 + 1 ? static_cast<f32>(k - a1 - 1) / (hi - a1 - 1) : 0.0f);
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
    case POSE_FLURRY:
        return pose_alternating(kind, k - m.lo, t);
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

// ---- weapons between blows -----------------------------------------------------------
// Between blows no weapon is held out at the opponent: held level at chest height a blade or
// spear stood past the near side of a fighter come as close as the push-apart allows, and a
// blade held up by the shoulder leaning back ran across its bearer's face as the fight's
// camera sees it. A blade stands upright before the belly, its point below the chin; a
// spear, a bow, a club or a great axe hangs from the fist at the side, its head or point low
// and behind (held up, or on the shoulder, it crossed its bearer's head), and trails level
// behind in a crouch, where it would go through the floor, the arm that carries it a little
// out from the hip (hung from a fist before the hip, the shaft ran down through the thigh and
// across behind the other leg); a spindle hangs low, out from the hip as well; a shield hangs
// at the side and comes before the chest, faced to the front, to guard, and before the knees in
// a crouch. Attacks start from their own wind-up and keep their reach.
enum WeaponRest : u8 {
    REST_NONE,           // the arm as the move poses it (a bare hand, a paw)
    REST_BLADE,
    REST_HANG,
    REST_LOW,
    REST_SHIELD
};

static WeaponRest weapon_rest(FigureWeapon weapon)
{
    switch (weapon) {
    case WEAPON_SWORD:
    case WEAPON_SHEARS: return REST_BLADE;
    case WEAPON_SPEAR:
    case WEAPON_BOW:
    case WEAPON_CLUB:
    case WEAPON_AXE: return REST_HANG;
    case WEAPON_THREAD: return REST_LOW;
    case WEAPON_SHIELD:
    case WEAPON_MIRROR_SHIELD: return REST_SHIELD;
    default: return REST_NONE;
    }
}

// The moves a fighter stands, walks, guards and blocks in, and how it holds its weapons in
// them: standing, guarding standing, or crouched.
enum RestHold : u8 {
    HOLD_NONE,
    HOLD_STAND,
    HOLD_GUARD,
    HOLD_CROUCH
};

static RestHold rest_hold(PoseKind kind)
{
    switch (kind) {
    case POSE_IDLE:
    case POSE_WALK:
    case POSE_WALK_BACK: return HOLD_STAND;
    case POSE_GUARD:
    case POSE_BLOCK: return HOLD_GUARD;
    case POSE_CROUCH:
    case POSE_GUARD_CROUCH:
    case POSE_BLOCK_CROUCH: return HOLD_CROUCH;
    default: return HOLD_NONE;
    }
}

// One arm's turns at rest: upper arm (pitch, roll: in before the hip, below 0 out from it),
// forearm (pitch, and its turn about its own length: a shield on it faces the opponent), hand.
// The three pitches together are the weapon's own: 180 stands it upright, 0 hangs it straight
// down, below 0 swings its end back.
struct ArmRest {
    f32 upper, roll, fore, twist, hand;
};

// The upper arm's pitch is the arm's own, whatever the chest's lean: a crouch that bows the
// chest forward does not carry the weapon out with it (the shoulder still goes forward).
// Guarding standing, blades come up before the belly, their points below the chin (held
// upright, a point stood before the nose); between blows they trail behind, and crouched,
// guarding or not, level behind: crouched, a blade before the chest stood before the face
// or, leaning forward, in an opponent crouching as close.
//                                     stand and walk          guard and block         crouched
static const ArmRest arm_rests[][3] = {
    {{0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0}},        // REST_NONE (unused)
    {{-30, -8, 10, 0, -25}, {0, 15, 40, 0, 125},  {-30, -8, 0, 0, -60}},   // REST_BLADE
    {{-45, -8, 5, 0, -30}, {-45, -8, 5, 0, -30},  {-50, -8, 0, 0, -50}},   // REST_HANG: low behind, level in a crouch
    {{-35, -8, 5, 0, -40}, {-35, -8, 5, 0, -40},  {-50, -8, 0, 0, -50}},   // REST_LOW: as REST_HANG
    {{-5, 12, 20, 0, 0},   {15, -10, 95, 90, 0},  {25, -10, 70, 90, 0}},   // REST_SHIELD: side; front; before the knees
};

static void arm_at_rest(FigurePose &p, WeaponRest rest, RestHold hold, f32 chest, bool left)
{
    if (rest == REST_NONE)
        return;
    const ArmRest &a = arm_rests[rest][hold - HOLD_STAND];
    arm_of(p, left, a.upper + chest, a.roll, 0, a.fore, a.hand);
    turn(p, left ? PART_FOREARM_L : PART_FOREARM_R, a.fore, 0, a.twist);
}

// How far the chest is bowed forward, degrees.
static f32 chest_bowed(const FigurePose &p)
{
    return -pitch_of(p, PART_CHEST);   // a lean forward is a pitch back
}

static void weapons_at_rest(FigurePose &p, PoseKind kind, const FigureStyle &style)
{
    RestHold hold = rest_hold(kind);
    if (style.body != BODY_HUMAN || hold == HOLD_NONE)
        return;
    const f32 chest = chest_bowed(p);
    arm_at_rest(p, weapon_rest(style.weapon), hold, chest, false);
    arm_at_rest(p, weapon_rest(style.second_weapon), hold, chest, true);
}

// An arm a move leaves hanging as between blows (a kick, a stagger, a fall) holds a spear, a
// bow, a club or an axe as it hangs at rest, drawn back behind the hip: hung with the sword's
// hold, a spear held near its middle lay with its butt over the front thigh and its point over
// the back leg as the fight's camera sees them.
static void weapons_hung(FigurePose &p, PoseKind kind, const FigureStyle &style)
{
    if (style.body != BODY_HUMAN || rest_hold(kind) != HOLD_NONE)
        return;
    const f32 chest = chest_bowed(p);
    for (int side = 0; side < 2; side++) {
        const WeaponRest rest = weapon_rest(side ? style.second_weapon : style.weapon);
        if ((rest == REST_HANG || rest == REST_LOW) && p.hangs[side] != ARM_POSED)
            arm_at_rest(p, REST_HANG, p.hangs[side] == ARM_TRAILING ? HOLD_CROUCH : HOLD_STAND, chest, side != 0);
    }
}

// The victory camera starts behind the winner, on the far side from the loser, and swings
// round toward the arena's front. The win keys turn the winner (the whole figure, about the
// pelvis) to face the middle of that swing, so the camera, which stays as the fight has it,
// sees the winner's face from the side to the front and never the back. Degrees; the first
// victory (the loser at the winner's left on screen) turns to the figure's left.
constexpr f32 WIN_TURN = 120.0f;

static FigurePose win_turned(FigurePose p, f32 yaw)
{
    FigureAngles kept = p.part[PART_PELVIS];
    lean(p, PART_PELVIS, 0, 0, yaw);
    p.part[PART_PELVIS].ax += kept.ax;
    p.part[PART_PELVIS].ay += kept.ay;
    p.part[PART_PELVIS].az += kept.az;
    return p;
}

// Through a victory what a hand holds hangs out from the hip, a shield at the side. The
// victory camera swings round the winner's front: held upright before the belly, or swung up
// with the other fist, a second sword crossed its bearer's face as the camera looks up at it;
// hung close by the thigh as between blows, a weapon lay over the legs as the camera saw it
// from either side of the front.
constexpr f32 WIN_HOLD_OUT = -25.0f;   // the upper arm's roll, degrees: below 0 out from the hip

// The hanging arm's roll and its forearm's and fist's pitches, degrees, by how the weapon rests.
struct WinHold {
    f32 roll, fore, hand;
};
static const WinHold win_holds[] = {
    {0, 0, 0},                              // REST_NONE (unused)
    {WIN_HOLD_OUT, 20, HANG_HAND_BACK},     // REST_BLADE: pointing down and behind
    {WIN_HOLD_OUT, 5, -30},                 // REST_HANG: turned back as a blade, a spear ran across behind the legs
    {WIN_HOLD_OUT, 15, 0},                  // REST_LOW: hanging
    {ARM_HANG_OUT, 20, HANG_HAND_BACK},     // REST_SHIELD: at the side
};
static_assert(std::size(win_holds) == REST_SHIELD + 1, "one row per way of resting");

static void win_hold(FigurePose &p, FigureWeapon weapon, bool left)
{
    WeaponRest rest = weapon_rest(weapon);
    if (rest == REST_NONE)
        return;
    const WinHold &h = win_holds[rest];
    arm_of(p, left, 0, h.roll, 0, h.fore, h.hand);
}

// The weapon arm is raised out at the side, never before the body: the camera's swing stays
// within about sixty degrees of the winner's front, so a fist raised to the front or across
// passed before the face or over the head on one side of the swing, while one raised at the
// side stands off the head on both. Rolls in degrees, below 0 out from the hip: the first
// victory raises it high, the second thrusts it up and out. The raised arm leans a little
// forward: where the first victory's last key also opens the second, that camera starts
// further round on the winner's left, and from there an arm raised square at the side stood
// straight behind the head, a spear's butt over the helmet.
constexpr f32 WIN_RAISED_ROLL = -150.0f, WIN_RAISED_FORWARD = 15.0f;
constexpr f32 WIN_BRANDISH_ROLL = -130.0f;

// The arm is up by the middle of a victory and held there while the camera swings: raised
// through the whole of it, an axe stood out level from the Minotaur's side, through the
// fighter beside him, in a story picture that shows him part way.
constexpr int WIN_PATH_POSES = 3;   // the start, then the raised pose twice

// The first victory: the weapon arm raised high, the other fist before the chest.
static FigurePose pose_win_1(const FigurePose &rest, f32 t, FigureWeapon second)
{
    FigurePose raised = rest;
    arm_r(raised, WIN_RAISED_FORWARD, WIN_RAISED_ROLL, 0, 0, 0);
    arm_l(raised, 15, 45, 0, 95, 0);
    win_hold(raised, second, true);
    lean(raised, PART_CHEST, -8);
    FigurePose path[WIN_PATH_POSES] = {rest, raised, raised};
    return win_turned(pose_path(path, WIN_PATH_POSES, t), -WIN_TURN);
}

// The second victory: the weapon thrust up and out, the other hand on the hip. The camera
// ends on the figure's left, so the left arm stays low: a salute's forearm across the brow, or
// a left arm raised, hid the face, and the head behind it read as the back of one.
static FigurePose pose_win_2(const FigurePose &rest, f32 t, FigureWeapon second)
{
    FigurePose brandish = rest;
    arm_r(brandish, 0, WIN_BRANDISH_ROLL, 0, 20, 0);
    arm_l(brandish, -10, -35, 0, 75, 0);
    win_hold(brandish, second, true);
    lean(brandish, PART_CHEST, -5);
    FigurePose path[WIN_PATH_POSES] = {rest, brandish, brandish};
    return win_turned(pose_path(path, WIN_PATH_POSES, t), WIN_TURN);
}

// How a fighter stands for its victory. The victory camera ends low, looking up at a man's
// middle: stood up straight, the top of the head and the helmet's crest rose out of the top of
// the picture, so most keep their knees bent as at rest. At the giant it looks up at his head,
// and sinks less: his knees bent as at rest sank his face down onto the call under it.
enum WinStand : u8 { WIN_AS_AT_REST, WIN_FULL_HEIGHT };
static const WinStand win_stands[] = {
    WIN_AS_AT_REST,    // Jason
    WIN_AS_AT_REST,    // Odysseus
    WIN_AS_AT_REST,    // Atalanta
    WIN_AS_AT_REST,    // Perseus
    WIN_AS_AT_REST,    // Hippolyte
    WIN_FULL_HEIGHT,   // Polyphemus
    WIN_AS_AT_REST,    // Minotaur
    WIN_AS_AT_REST,    // Medusa
    WIN_AS_AT_REST,    // Sphinx (her own: she rears up)
    WIN_AS_AT_REST,    // Hydra (no victory pose)
    WIN_AS_AT_REST,    // Ares
    WIN_AS_AT_REST,    // Atropos
};
static_assert(std::size(win_stands) == CHARACTER_COUNT, "one row per character");

// A victory starts from the fighter's own stand, its weapons hung out from the hips, the head
// held up: a head bowed as at rest showed the camera's start, behind the winner, its back.
static FigurePose pose_win(PoseKind kind, f32 t, int id)
{
    FigurePose rest = stance();
    if (win_stands[id] == WIN_AS_AT_REST)
        rest_stoop(rest, id, POSE_IDLE);
    lean(rest, PART_HEAD, 0);
    win_hold(rest, figure_styles[id].weapon, false);
    win_hold(rest, figure_styles[id].second_weapon, true);
    const FigureWeapon second = figure_styles[id].second_weapon;
    return kind == POSE_WIN_1 ? pose_win_1(rest, t, second) : pose_win_2(rest, t, second);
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

// One whose kicks strike with its weapon kicks with its arms hung as they always hung, the
// fists turned on with the forearms, so that the weapon's points stand where its kicks reach
// while they strike; wound up and following through, the weapon hangs as between blows (held
// so through the whole kick, a club lay over its bearer's legs as the fight's camera sees them).
static void weapon_kick_arms(FigurePose &p, PoseKind kind, int id, const PosedMove &m, int k)
{
    if (!hit_kicks_with_weapon(id) || !pose_is_kick(kind) || kind == POSE_KICK_AIR || k < m.a0 || k > m.a1)
        return;
    arm_r(p, 0, ARM_HANG_OUT, 0, KICK_WEAPON_FOREARM, KICK_WEAPON_HAND);
    arm_l(p, 0, ARM_HANG_OUT, 0, KICK_WEAPON_FOREARM, KICK_WEAPON_HAND);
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
