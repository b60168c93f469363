// How the fighters hold their weapons between blows: standing, walking, guarding, crouched,
// and on an arm a move leaves hanging.
#include "tools/databuild/figures/pose_kit.h"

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
WeaponRest weapon_rest(FigureWeapon weapon)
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

void weapons_at_rest(FigurePose &p, PoseKind kind, const FigureStyle &style)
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
void weapons_hung(FigurePose &p, PoseKind kind, const FigureStyle &style)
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
