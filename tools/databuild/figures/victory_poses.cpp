// The fighters' victories: turned to the victory camera's swing, the weapon arm raised high or
// thrust up and out, what the hands hold hung out from the hips.
#include "tools/databuild/figures/pose_kit.h"

#include <iterator>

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
FigurePose pose_win(PoseKind kind, f32 t, int id)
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
