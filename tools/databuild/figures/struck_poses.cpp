// The fighters struck: thrown back by a blow standing, crouched or in the air, knocked down
// and out, slammed against the arena's edge, slumped at time over, swaying stunned.
#include "tools/databuild/figures/pose_kit.h"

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

FigurePose pose_struck(PoseKind kind, f32 t)
{
    switch (kind) {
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

// The stun's sway from side to side, `step` keys into the move.
FigurePose pose_stunned(int step)
{
    f32 side = (step & 1) ? 1.0f : -1.0f;
    FigurePose p = stance();
    lean(p, PART_CHEST, 10, 12 * side);
    lean(p, PART_HEAD, 10, 18 * side);
    arms_hang(p, 5, 10);
    kneel(p, 20, -30, 0.8f);
    return p;
}
