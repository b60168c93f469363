// The Sphinx's poses: the human poses with her kicks dealt by a front paw, and her falls,
// throws and knock-out as a beast's, on her belly or low on her four legs, wings spread.
#include "tools/databuild/figures/pose_kit.h"

#include <algorithm>

// How far her crouch sits back from her x (units of a 20-unit figure).
constexpr f32 SPHINX_CROUCH_BACK = 0.8f;
// How far her whole body stands back from her x between blows: her breast, her face and her
// forepaws with their claws, a long beast's front stood at her x, stood in the belly and the
// shins of a man come as close as the push-apart allows. Her blows lunge from there.
constexpr f32 SPHINX_REST_BACK = 4.2f;

// Her forepaws raised to guard turn their claws up and forward: turned as a man's fists are,
// the claws curled back into her own breast.
constexpr f32 SPHINX_GUARD_PAW = -60.0f;
// She strikes with her claws, her head reared back out of the blow: lunging low with it, her
// head stood in the guard of one crouched before her. Degrees bowed.
constexpr f32 SPHINX_BLOW_HEAD = -45.0f;
// Her forelegs raised to guard come up from under her breast, their elbows drawn back: raised
// as a man's arms are, her paws stood in the shins of one lunging into the blow. Degrees.
constexpr f32 SPHINX_GUARD_LEG = -45.0f;

// Where she stands back between blows, and in the reactions to blows taken there: struck at
// her x, her forelegs and breast stood in the one who struck her.
static bool sphinx_at_rest(PoseKind kind)
{
    switch (kind) {
    case POSE_IDLE:
    case POSE_WALK:
    case POSE_WALK_BACK:
    case POSE_GUARD:
    case POSE_BLOCK:
    case POSE_CROUCH:
    case POSE_GUARD_CROUCH:
    case POSE_BLOCK_CROUCH:
    case POSE_HIT:
    case POSE_HIT_CROUCH:
    case POSE_KNOCKDOWN:
    case POSE_EDGE_HIT: return true;
    default: return false;
    }
}

// Her forelegs are legs: in her falls they stand in under her breast, not out from it as a
// man's arms hang (splayed out, her slam into the edge reached below the floor).
constexpr f32 SPHINX_FORELEGS_IN = 12.0f;   // degrees of roll

// Her victories: reared up on her hind legs, breast high and her face level at the height the
// victory camera aims at, the wings spread up and out beside her head, the tail lifted off the
// floor; in the first the right forepaw raised before her breast, the left hanging, in the
// second both held out low before her, spread. Sat on her haunches, her head stood so low that the camera's end, low and looking
// up, showed it at the bottom of the picture under the call. The forepaws stay below her face,
// the wings beside it. The turn of the victory stays. Degrees; the lift in units of a 20-unit
// figure, that sets the hind paws on the floor.
constexpr f32 SPHINX_REAR_UP = 70.0f;
constexpr f32 SPHINX_REAR_LIFT = 0.6f;
constexpr f32 SPHINX_HIND_THIGH = 40.0f;   // the knees forward of the hips, seen upright
constexpr f32 SPHINX_HIND_SHIN = -70.0f;   // the shins back under them

constexpr f32 SPHINX_REARED_PAW = -45.0f;   // degrees

static void sphinx_reared(FigurePose &p, PoseKind kind)
{
    f32 turned = p.part[PART_PELVIS].az;
    FigurePose reared = {};
    turn(reared, PART_PELVIS, SPHINX_REAR_UP);
    reared.part[PART_PELVIS].az = turned;
    lean(reared, PART_HEAD, SPHINX_REAR_UP);
    f32 thigh = SPHINX_HIND_THIGH - SPHINX_REAR_UP;
    legs(reared, thigh, SPHINX_HIND_SHIN, thigh, SPHINX_HIND_SHIN);
    turn(reared, PART_FOOT_R, -(SPHINX_HIND_THIGH + SPHINX_HIND_SHIN));
    turn(reared, PART_FOOT_L, -(SPHINX_HIND_THIGH + SPHINX_HIND_SHIN));
    // The forelegs reach down before her breast: raised higher, the claws stood by her face.
    if (kind == POSE_WIN_1) {
        arm_r(reared, SPHINX_REARED_PAW, SPHINX_FORELEGS_IN, 0, 20, -20);
        arm_l(reared, -55, SPHINX_FORELEGS_IN, 0, 30, 0);
    } else {
        arm_r(reared, SPHINX_REARED_PAW, -10, 0, 25, -20);
        arm_l(reared, SPHINX_REARED_PAW, -10, 0, 25, -20);
    }
    turn(reared, PART_WING_R, -60, 40);
    turn(reared, PART_WING_L, -60, 40);
    turn(reared, PART_TAIL, -40, 0, 25);
    reared.shift.z = SPHINX_REAR_LIFT;
    reared.heads_shown = p.heads_shown;
    p = reared;
}

// A foreleg is no arm: she cannot lift a paw over her head as a man lifts his fist. Wound up
// as a man winds up an overhead blow or a cast, the paw stood its claws over her own face as
// the fight's camera sees her from the side. In her blows a foreleg rises no higher than the
// rise before her, and the paw points up no further back than the reach (the upper leg's and
// the forearm's pitch together), the forearm giving way first: the paw is raised before her
// face and swipes down from there; the paw itself bends up no further than the paw's turn (a
// man's wind-up turns his fist back to lay his weapon level behind his head). Degrees.
constexpr f32 SPHINX_PAW_RISE = 90.0f;
constexpr f32 SPHINX_PAW_REACH = 140.0f;
constexpr f32 SPHINX_PAW_TURN = 20.0f;

static void paw_kept_low(FigurePose &p, FigurePart upper, FigurePart fore, FigurePart paw)
{
    const f32 upper_pitch = std::min(pitch_of(p, upper), SPHINX_PAW_RISE);
    pitch_set(p, upper, upper_pitch);
    pitch_set(p, fore, std::min(pitch_of(p, fore), SPHINX_PAW_REACH - upper_pitch));
    pitch_set(p, paw, std::min(pitch_of(p, paw), SPHINX_PAW_TURN));
}

// In the air the forelegs that strike no blow reach forward and down as a leaping cat's, the
// paws below her breast: tucked up to the breast as a man draws up his fists to jump, they
// covered her face from the side. Both in her jump; in her blows from the air and her leap the
// left, the right striking (in her kick from the air the left strikes as her leg, the right
// reaches). Degrees: the upper leg, the forearm, the paw.
constexpr f32 SPHINX_LEAP_UPPER = 45.0f, SPHINX_LEAP_FORE = 20.0f, SPHINX_LEAP_PAW = -20.0f;

static void sphinx_leaping_forelegs(FigurePose &p, PoseKind kind)
{
    const bool both = kind == POSE_JUMP;
    if (both || kind == POSE_KICK_AIR)
        arm_r(p, SPHINX_LEAP_UPPER, SPHINX_FORELEGS_IN, 0, SPHINX_LEAP_FORE, SPHINX_LEAP_PAW);
    if (both || kind == POSE_CHOP_AIR || kind == POSE_SLASH_AIR || kind == POSE_LEAP)
        arm_l(p, SPHINX_LEAP_UPPER, SPHINX_FORELEGS_IN, 0, SPHINX_LEAP_FORE, SPHINX_LEAP_PAW);
}

// The Sphinx crouches as a cat does, her chest held level and her haunches sunk back (a
// chest bowed forward as a man's stood her breast in the knees of an opponent crouching
// close), and kicks with her left front paw rather than a hind leg.
void sphinx_adapt(FigurePose &p, PoseKind kind)
{
    if (kind == POSE_WIN_1 || kind == POSE_WIN_2)
        sphinx_reared(p, kind);
    if (sphinx_at_rest(kind))
        p.shift.y += SPHINX_REST_BACK;
    if (kind == POSE_CROUCH || kind == POSE_GUARD_CROUCH || kind == POSE_BLOCK_CROUCH) {
        lean(p, PART_CHEST, 0);
        p.shift.y += SPHINX_CROUCH_BACK;
    }
    if (kind == POSE_GUARD || kind == POSE_BLOCK || kind == POSE_GUARD_CROUCH || kind == POSE_BLOCK_CROUCH) {
        turn(p, PART_UPPER_ARM_R, SPHINX_GUARD_LEG, 20);
        turn(p, PART_UPPER_ARM_L, SPHINX_GUARD_LEG, 20);
        turn(p, PART_HAND_R, SPHINX_GUARD_PAW);
        turn(p, PART_HAND_L, SPHINX_GUARD_PAW);
    }
    if (pose_is_attack(kind) && !pose_is_kick(kind))
        lean(p, PART_HEAD, SPHINX_BLOW_HEAD);
    sphinx_leaping_forelegs(p, kind);
    if (pose_is_attack(kind)) {
        paw_kept_low(p, PART_UPPER_ARM_R, PART_FOREARM_R, PART_HAND_R);
        paw_kept_low(p, PART_UPPER_ARM_L, PART_FOREARM_L, PART_HAND_L);
    }
    if (!pose_is_kick(kind))
        return;
    p.part[PART_UPPER_ARM_L] = p.part[PART_THIGH_R];
    p.part[PART_FOREARM_L] = p.part[PART_SHIN_R];
    p.part[PART_HAND_L] = {0, 0, 0};
    p.part[PART_THIGH_R] = p.part[PART_SHIN_R] = p.part[PART_FOOT_R] = {0, 0, 0};
}

// Her forelegs reach out before her, a little above the floor, so that the paws stand level
// under the wrists on their soles, the claws forward along the floor: bent up with the legs,
// the claws stood in the air. Degrees: each upper foreleg's turn to the front and its lower
// leg's beyond it, the two legs reaching as far, and her chest's lean forward.
constexpr f32 SPHINX_FALLEN_UPPER_R = 74.0f, SPHINX_FALLEN_LOWER_R = 20.0f;
constexpr f32 SPHINX_FALLEN_UPPER_L = 70.0f, SPHINX_FALLEN_LOWER_L = 24.0f;
constexpr f32 SPHINX_FALLEN_REACH = SPHINX_FALLEN_UPPER_R + SPHINX_FALLEN_LOWER_R;
static_assert(SPHINX_FALLEN_UPPER_L + SPHINX_FALLEN_LOWER_L == SPHINX_FALLEN_REACH, "one paw turn for both forelegs");
constexpr f32 SPHINX_FALLEN_CHEST = 6.0f;
// The paws' turn undoes the legs' reach and the chest's lean all but this much: each paw is
// left tipped up a little at its front, where the claws reach forward low, and they lie
// along the floor.
constexpr f32 SPHINX_FALLEN_CLAWS_UP = 9.0f;
constexpr f32 SPHINX_FALLEN_PAW = -(SPHINX_FALLEN_REACH - SPHINX_FALLEN_CHEST - SPHINX_FALLEN_CLAWS_UP);

// The Sphinx fallen: on her belly with the legs splayed along the ground, fore to the front
// and hind behind, her head slumped to one side, the wings spread limp above the ground and
// the tail lying out behind (shift in units of a 20-unit figure, as the human poses').
static FigurePose sphinx_fallen()
{
    FigurePose p = {};
    lean(p, PART_PELVIS, 0, 8);
    lean(p, PART_CHEST, SPHINX_FALLEN_CHEST, -4);
    lean(p, PART_HEAD, 35, 15, 30);
    arm_r(p, SPHINX_FALLEN_UPPER_R, 25, 0, SPHINX_FALLEN_LOWER_R, SPHINX_FALLEN_PAW);
    arm_l(p, SPHINX_FALLEN_UPPER_L, 30, 0, SPHINX_FALLEN_LOWER_L, SPHINX_FALLEN_PAW);
    legs(p, -88, 0, -85, 0);
    turn(p, PART_WING_R, -10, 70);
    turn(p, PART_WING_L, -10, 70);
    turn(p, PART_TAIL, 50, 0, 25);   // lying along the floor behind her, curled aside
    p.shift = {0, 0, -6.1f};
    return p;
}

static FigurePose sphinx_stance()
{
    FigurePose p = stance();
    arm_r(p, 0, SPHINX_FORELEGS_IN, 0, 20, 5);
    arm_l(p, 0, SPHINX_FORELEGS_IN, 0, 20, 5);
    return p;
}

// Low on her four legs, the legs slanted out under her as far as her body comes down.
static FigurePose sphinx_low()
{
    FigurePose p = stance();
    arm_r(p, 50, 10, 0, 0, -30);
    arm_l(p, 50, 10, 0, 0, -30);
    legs(p, -50, 0, -50, 0);
    p.shift.z = -2.0f;
    return p;
}

// Struck: reared back, head thrown up, the forelegs drawn back under her (reared with her
// breast, they swung up at the one who struck). Degrees.
constexpr f32 SPHINX_STRUCK_FORELEGS = -25.0f;

static FigurePose sphinx_struck()
{
    FigurePose p = sphinx_stance();
    lean(p, PART_CHEST, -15);
    lean(p, PART_HEAD, -20);
    arm_r(p, SPHINX_STRUCK_FORELEGS, SPHINX_FORELEGS_IN, 0, 20, 5);
    arm_l(p, SPHINX_STRUCK_FORELEGS, SPHINX_FORELEGS_IN, 0, 20, 5);
    p.shift.y = 1.0f;
    return p;
}

// Her knock-out: struck, sagging onto her legs, then down for good.
static FigurePose sphinx_knockout(f32 t)
{
    FigurePose down = sphinx_fallen();
    FigurePose path[4] = {sphinx_struck(), sphinx_low(), down, down};
    return pose_path(path, 4, t);
}

// How far back from where she stood a blow slams her into the edge (units of a 20-unit
// figure): slammed back less, her forepaws stood in the shins of one lunging into the blow.
constexpr f32 SPHINX_SLAMMED_BACK = 4.5f;
// Settled low after the slam on her forelegs slanted out before her, she stays further back:
// settled where she was slammed, her paws stood in the shins of one still in its blow.
constexpr f32 SPHINX_SETTLED_BACK = 6.5f;

// Her falls as a beast's: knocked off her paws she drops onto her belly and gets up on all
// fours, gathering her legs under her; thrown, she tumbles over onto her side in the air
// before she lands; slammed into the edge she crouches low on her four legs. False for the
// moves she makes as the others do.
bool sphinx_fall(PoseKind kind, f32 t, FigurePose *out)
{
    FigurePose down = sphinx_fallen();
    FigurePose low = sphinx_low();
    FigurePose struck = sphinx_struck();
    switch (kind) {
    case POSE_KO:
        *out = sphinx_knockout(t);
        return true;
    case POSE_KNOCKDOWN: {
        FigurePose path[5] = {struck, low, down, low, sphinx_stance()};
        *out = pose_path(path, 5, t);
        return true;
    }
    case POSE_EDGE_HIT: {
        FigurePose slammed = struck, bounced = sphinx_stance(), settled = low;
        lean(slammed, PART_PELVIS, 0, 12);
        slammed.shift.y = SPHINX_SLAMMED_BACK;
        lean(bounced, PART_CHEST, 12);
        settled.shift.y = SPHINX_SETTLED_BACK;
        FigurePose path[4] = {slammed, bounced, settled, settled};
        *out = pose_path(path, 4, t);
        return true;
    }
    case POSE_HIT_AIR:
    case POSE_EDGE_HIT_AIR: {
        // Rolled over her back in the air: her legs flail out to the sky's side, her head
        // and wings stay clear of the ground below.
        FigurePose thrown = struck, rolled = sphinx_stance();
        lean(thrown, PART_PELVIS, 0, 35);
        legs(thrown, 30, -20, -30, -10);
        thrown.shift.z = 2.0f;
        lean(rolled, PART_PELVIS, 0, 80);
        arm_r(rolled, 40, 30, 0, 20, 0);
        arm_l(rolled, 30, 30, 0, 30, 0);
        turn(rolled, PART_WING_R, -10, 40);
        turn(rolled, PART_WING_L, -10, 40);
        rolled.shift.z = 3.5f;
        if (kind == POSE_HIT_AIR) {
            FigurePose path[2] = {thrown, rolled};
            *out = pose_path(path, 2, t);
            return true;
        }
        FigurePose path[5] = {thrown, rolled, down, low, sphinx_stance()};
        *out = pose_path(path, 5, t);
        return true;
    }
    default:
        return false;
    }
}
