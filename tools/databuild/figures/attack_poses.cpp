// The fighters' attacks: each kind wound up, striking through the keys of its open window and
// following through, and the flurry's alternating blows; the arms of those whose kicks strike
// with the weapon. A change here changes that blow for every fighter that strikes it.
#include "tools/databuild/figures/pose_kit.h"

#include "combat/combat.h"

#include <cmath>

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

// The flurry's blows alternate key by key, `step` keys into the move.
FigurePose pose_flurry(int step, f32 t)
{
    f32 side = (step & 1) ? 1.0f : -1.0f;
    AttackPoses slash = attack_slash(stance(), 75, side);
    FigurePose blow = pose_blend(slash.strike_from, slash.strike_to, 0.5f);
    blow.shift.y = -1.0f - t;
    return blow;
}

// The attack's pose at key k of lo..hi, striking through keys a0..a1.
FigurePose pose_attack(PoseKind kind, int k, int lo, int hi, int a0, int a1)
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

// One whose kicks strike with its weapon kicks with its arms hung as they always hung, the
// fists turned on with the forearms, so that the weapon's points stand where its kicks reach
// while they strike; wound up and following through, the weapon hangs as between blows (held
// so through the whole kick, a club lay over its bearer's legs as the fight's camera sees them).
void weapon_kick_arms(FigurePose &p, PoseKind kind, int id, const PosedMove &m, int k)
{
    if (!hit_kicks_with_weapon(id) || !pose_is_kick(kind) || kind == POSE_KICK_AIR || k < m.a0 || k > m.a1)
        return;
    arm_r(p, 0, ARM_HANG_OUT, 0, KICK_WEAPON_FOREARM, KICK_WEAPON_HAND);
    arm_l(p, 0, ARM_HANG_OUT, 0, KICK_WEAPON_FOREARM, KICK_WEAPON_HAND);
}
