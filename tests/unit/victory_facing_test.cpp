// The winner's face: through the whole victory camera, every winner (but the Hydra, who has no
// victory pose) is seen from the side or the front, never from behind, in both victories: the
// win keys turn the figure toward the camera's swing. The facing is read from the built
// figure's shoulders in each key of its win block, placed as the victory places it.
#include "engine/engine.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "game/game.h"
#include "support/data_set.h"
#include "support/fight_flow_fixture.h"
#include "support/model_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

// A human (or the Sphinx's) rig: the bones the figure kit builds first.
constexpr int BONE_UPPER_ARM_R = 3, BONE_UPPER_ARM_L = 6;
constexpr f32 VICTORY_DEGREES = 3.14159265f / 180.0f;

// The figure's front in the ground plane, in the world, for a key of its skeleton: square to
// the line from its left shoulder to its right, turned by the fighter's heading.
static void facing_at(LoadedFigure &f, int key, f32 heading, f32 out[2])
{
    model_pose_at(f.model, f.skeleton, key);
    f32 r[3], l[3];
    skeleton_bone_point(f.skeleton, BONE_UPPER_ARM_R, r);
    skeleton_bone_point(f.skeleton, BONE_UPPER_ARM_L, l);
    f32 right[2] = {r[0] - l[0], r[1] - l[1]};
    f32 front[2] = {-right[1], right[0]};   // up x right: a figure facing -y has its right at -x
    f32 c = std::cos(heading * VICTORY_DEGREES), s = std::sin(heading * VICTORY_DEGREES);
    f32 x = front[0] * c - front[1] * s, y = front[0] * s + front[1] * c, n = std::hypot(x, y);
    out[0] = x / n;
    out[1] = y / n;
}

static bool figure_of(ArchiveHandle archive, int c, LoadedFigure *f)
{
    const CharacterModule *m = character_modules[c];
    const char *model = nullptr, *skeleton = nullptr;
    for (int i = 0; i < m->load_step_count; i++) {
        if (m->load_steps[i].kind == LOAD_MODEL)
            model = m->load_steps[i].entry;
        if (m->load_steps[i].kind == LOAD_SKELETON)
            skeleton = m->load_steps[i].entry;
    }
    return model && skeleton && figure_load(archive, model, skeleton, f);
}

static const SeqBlock *win_block(int c, int action)
{
    const CharacterModule *m = character_modules[c];
    for (int i = 0; i < m->sequence.block_count; i++)
        if (m->sequence.blocks[i].action == action)
            return &m->sequence.blocks[i];
    return nullptr;
}

TEST(VictoryFacing, TheCameraSeesEveryWinnerFromTheSideOrTheFront)
{
    test_maths_setup();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    for (int c = 0; c < CHARACTER_COUNT; c++) {
        if (!character_rules_of(c).end_poses)   // it stands idle: no win pose to turn
            continue;
        LoadedFigure figure;
        ASSERT_TRUE(figure_of(archive, c, &figure)) << c;
        for (int loser_left = 0; loser_left < 2; loser_left++) {
            SCOPED_TRACE(testing::Message() << "character " << c << (loser_left ? ", the loser on the left" : ", on the right"));
            fight_fixture_reset(c, CHARACTER_JASON);
            fighters[0].pos_x = 0;
            fighters[1].pos_x = loser_left ? -20.0f : 20.0f;
            fighters[1].action = ACTION_KO;   // else the loser's orbit runs too and takes the camera
            round_victory_start(0);
            const SeqBlock *block = win_block(c, fighter_skeletons[0]->action);
            ASSERT_NE(block, nullptr);
            f32 worst = 1.0f, sum = 0.0f;
            for (int tick = 1; tick <= 200; tick++) {
                round_victory_tick();
                int key = block->lo + (block->hi - block->lo) * tick / 200;
                f32 front[2];
                facing_at(figure, key, fighters[0].heading, front);
                f32 to_eye[2] = {camera_eye[0] - fighters[0].pos_x, camera_eye[1] - fighters[0].pos_y};
                f32 n = std::hypot(to_eye[0], to_eye[1]);
                f32 seen = (front[0] * to_eye[0] + front[1] * to_eye[1]) / n;
                worst = std::min(worst, seen);
                sum += seen;
            }
            EXPECT_GT(worst, -0.2f) << "seen from behind";
            EXPECT_GT(sum / 200, 0.5f) << "mostly from the front";
        }
    }
    archive_close(archive);
}
