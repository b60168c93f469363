// The winner as a player sees it at "YOU WIN!": a real knock-out on the built data set, with
// the fighters where the fight left them, the victory camera stepped by the logic tick and the
// fight's own frame drawn. Through the camera's whole swing the face is what it sees: most of
// the front of the winner's head in view (a Hydra's: of the heads it still shows), and more of
// it than of the back, told by the depth buffer of both fighters drawn as the fight draws them; and
// the whole head stands in the frame, above the rows where the round's call prints "YOU WIN!".
// The frames are written to the scratch folder to look at (kept when a test fails).
#include "arenas/arenas.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "engine/engine.h"
#include "game/game.h"
#include "support/draw_fixtures.h"
#include "support/gl_context.h"
#include "support/model_fixtures.h"
#include "support/test_paths.h"
#include "support/tick_harness.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

constexpr int HEAD_BONE = 2;              // pelvis, chest, head: the figure kit's third bone
constexpr int HYDRA_HEAD_STEP = 2;        // the Hydra's: body, then each neck and its head, so heads 2, 4, 6, 8
constexpr f32 HEAD_END_SHARE = 0.25f;     // the front or back quarter of the head, nose to nape
constexpr int VICTORY_TICKS = 200;        // the camera's swing
constexpr f32 FIGHT_X = 6.0f;             // each side this far from the middle: a blow apart
constexpr double MARKER_SLACK = 0.3;      // world units: a marker this far behind the drawn surface is on it
constexpr int INK_LEVEL = 64;             // a red this bright over black is the call's ink
constexpr f32 SERPENT_SIDE_ON = 0.5f;     // sine of the angle off the line of sight: 30 degrees

class VictoryView : public GlTest {
protected:
    ArchiveHandle saved_archive = nullptr;
    Skeleton summon_blocks[FIGHTER_SLOTS] = {};
    std::string scratch;

    void SetUp() override
    {
        GlTest::SetUp();
        test_maths_setup();
        picture_library_start();
        saved_archive = asset_archive;
        asset_archive = archive_open(test_data_archive_path().c_str());
        ASSERT_NE(asset_archive, nullptr) << TEST_NO_DATA_SET;
        draw_caps_set(true, 2, true);
        draw_gl_reset();
        screen_width = GL_TEST_WIDTH;
        screen_height = GL_TEST_HEIGHT;
        ASSERT_EQ(masked_polys_alloc(), 1);
        tex_blob_shadow = built_texture("misc/sombra.jpg", TEXTURE_CLAMP_RGB);
        font_letters_texture = built_texture("misc/textb.tga", TEXTURE_MIPMAP_RGBA_FULL);
        ASSERT_EQ(fonts_build(), 1);
        scratch = test_scratch_dir("victory-view");
    }

    void TearDown() override
    {
        match_free();
        masked_polys_free();
        glDeleteTextures(1, &tex_blob_shadow);
        glDeleteTextures(1, &font_letters_texture);
        tex_blob_shadow = font_letters_texture = 0;
        fonts_free();
        for (Skeleton *&block : summon_skeletons)
            block = nullptr;
        for (Skeleton &block : summon_blocks)
            skeleton_bones_free(&block);
        archive_close(asset_archive);
        asset_archive = saved_archive;
        timer_logic_rate_set(LOGIC_TICK_60HZ);
        game_state = STATE_EXIT_SCREEN;
    }

    void match_free()
    {
        character_models_free();
        stage_textures_delete();
        stage_models_free();
        stage_light = nullptr;
        stage_skeleton = nullptr;
    }

    // A versus round of `winner` on side `side` against `loser`, the two a blow apart facing
    // each other (or each on the other's starting side, as after a jump over), and the loser's
    // life gone (a Hydra's last head): the fight tick's hit code knocks it out and the round's
    // end sets up the victory. A Hydra always fights in Hades.
    void knock_out(int winner, int loser, int side, bool swapped)
    {
        const StageId stage = winner == CHARACTER_HYDRA || loser == CHARACTER_HYDRA ? STAGE_HADES : STAGE_ATHENS;
        match_free();
        harness_reset();
        for (int s = 0; s < FIGHTER_SLOTS; s++)
            summon_skeletons[s] = &summon_blocks[s];
        glow_effect = 0;
        shadow_quality = 0;
        stage_id = stage;
        ASSERT_EQ(load_arena(stage), 0);
        p1_character = side == 0 ? winner : loser;
        p2_character = side == 0 ? loser : winner;
        ASSERT_EQ(load_character(p1_character, 0, 0), 0);
        ASSERT_EQ(load_character(p2_character, 1, 0), 0);
        game_mode = GAME_MODE_VERSUS;
        rounds_to_win = 1;
        p1_round_wins = p2_round_wins = rounds_played = 0;
        reset_round();
        fighters[0].pos_x = swapped ? FIGHT_X : -FIGHT_X;
        fighters[1].pos_x = swapped ? -FIGHT_X : FIGHT_X;
        game_state = STATE_FIGHT;
        harness_run(30);   // both standing at rest, turned to face each other
        Fighter *down = &fighters[1 - side];
        down->life = 0.0f;
        down->heads_left = 1;
        down->head_life[0] = 0.0f;
        ASSERT_GE(harness_run_until(400, [] { return game_state == STATE_MATCH_OVER; }), 0);
        ASSERT_EQ(victory_done, 0);
    }
};

// The bones of the heads the winner shows: the figure kit's one head, or each head a Hydra
// still has.
static std::vector<int> head_bones(int side)
{
    if (!character_rules_of(fighters[side].character).head_bars)
        return {HEAD_BONE};
    std::vector<int> bones;
    for (int h = 0; h < fighters[side].heads_left; h++)
        bones.push_back(HEAD_BONE + HYDRA_HEAD_STEP * h);
    return bones;
}

// Each head's vertices nearest its front (face, snout) and its back (nape) in the rest pose,
// where every figure faces -y.
static void head_ends(const Model *m, const std::vector<int> &bones, std::vector<int> *front, std::vector<int> *back)
{
    for (int bone : bones) {
        f32 lo = 1e9f, hi = -1e9f;
        for (int v = 0; v < m->vertex_count; v++)
            if (m->bone_a[v] == bone) {
                lo = std::min(lo, m->rest_pos[v][1]);
                hi = std::max(hi, m->rest_pos[v][1]);
            }
        f32 reach = (hi - lo) * HEAD_END_SHARE;
        for (int v = 0; v < m->vertex_count; v++) {
            if (m->bone_a[v] != bone)
                continue;
            if (m->rest_pos[v][1] < lo + reach)
                front->push_back(v);
            if (m->rest_pos[v][1] > hi - reach)
                back->push_back(v);
        }
    }
}

static double point_distance(const GLdouble p[3], const GLdouble q[3])
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

static double eye_distance(const GLdouble p[3])
{
    const GLdouble eye[3] = {camera_eye[0], camera_eye[1], camera_eye[2]};
    return point_distance(p, eye);
}

// The fight camera's view as GL holds it, to carry model points to window pixels.
struct CameraView {
    GLdouble model_view[16], projection[16];
    GLint viewport[4];
};

static CameraView camera_view_read()
{
    CameraView view;
    camera_view_load();
    glGetDoublev(GL_MODELVIEW_MATRIX, view.model_view);
    glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    return view;
}

// Vertex v of the winner's posed model, where the fight places it in the world.
static void marker_world(int side, int v, GLdouble world[3])
{
    const Fighter *f = &fighters[side];
    const f32 *p = fighter_models[side]->pos[v];
    f32 c = std::cos(f->heading * 3.14159265f / 180.0f), s = std::sin(f->heading * 3.14159265f / 180.0f);
    world[0] = f->pos_x + p[0] * c - p[1] * s;
    world[1] = f->pos_y + p[0] * s + p[1] * c;
    world[2] = f->pos_z + p[2];
}

// The share of the markers (posed model points of the winner) that the camera sees, with the
// fighters drawn into the depth buffer: a marker counts where nothing stands before it.
static f32 seen_share(int side, const std::vector<int> &markers)
{
    std::vector<float> depth(GL_TEST_WIDTH * GL_TEST_HEIGHT);
    glReadPixels(0, 0, GL_TEST_WIDTH, GL_TEST_HEIGHT, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    const CameraView view = camera_view_read();
    int seen = 0;
    for (int v : markers) {
        GLdouble world[3], x, y, z;
        marker_world(side, v, world);
        gluProject(world[0], world[1], world[2], view.model_view, view.projection, view.viewport, &x, &y, &z);
        int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= GL_TEST_WIDTH || py >= GL_TEST_HEIGHT)
            continue;
        // Depths are far from linear: compare the marker's distance from the eye with that of
        // the surface drawn at its pixel.
        GLdouble surface[3];
        gluUnProject(x, y, depth[py * GL_TEST_WIDTH + px], view.model_view, view.projection, view.viewport, &surface[0],
                     &surface[1], &surface[2]);
        if (eye_distance(world) <= eye_distance(surface) + MARKER_SLACK)
            seen++;
    }
    return markers.empty() ? 0.0f : static_cast<f32>(seen) / markers.size();
}

static void centroid_world(int side, const std::vector<int> &markers, GLdouble c[3])
{
    c[0] = c[1] = c[2] = 0.0;
    for (int v : markers) {
        GLdouble world[3];
        marker_world(side, v, world);
        for (int a = 0; a < 3; a++)
            c[a] += world[a] / markers.size();
    }
}

// How far the heads lie across the camera's line of sight, on the mean of the heads: the sine
// of the angle between each head's line from nape to snout and the line from the eye to it. A
// serpent's head reads by the length of its jaws; looking straight at the camera it is a dot.
static f32 heads_side_on(int side, const std::vector<int> &bones)
{
    f32 sum = 0.0f;
    for (int bone : bones) {
        std::vector<int> front, back;
        head_ends(fighter_models[side], {bone}, &front, &back);
        GLdouble snout[3], nape[3], axis[3], sight[3];
        centroid_world(side, front, snout);
        centroid_world(side, back, nape);
        for (int a = 0; a < 3; a++) {
            axis[a] = snout[a] - nape[a];
            sight[a] = nape[a] - camera_eye[a];
        }
        const GLdouble cross[3] = {axis[1] * sight[2] - axis[2] * sight[1], axis[2] * sight[0] - axis[0] * sight[2],
                                   axis[0] * sight[1] - axis[1] * sight[0]};
        const GLdouble origin[3] = {0, 0, 0};
        sum += static_cast<f32>(point_distance(cross, origin) /
                                (point_distance(axis, origin) * point_distance(sight, origin)));
    }
    return bones.empty() ? 0.0f : sum / bones.size();
}

// Window pixels (GL's, counted up from the bottom row) of a stretch of the screen.
struct ScreenBox {
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
};

// Where the winner's heads stand on the screen: the box round every vertex of them.
static ScreenBox head_on_screen(int side, const std::vector<int> &bones)
{
    const Model *m = fighter_models[side];
    const CameraView view = camera_view_read();
    ScreenBox box;
    for (int v = 0; v < m->vertex_count; v++) {
        if (std::find(bones.begin(), bones.end(), m->bone_a[v]) == bones.end())
            continue;
        GLdouble world[3], x, y, z;
        marker_world(side, v, world);
        gluProject(world[0], world[1], world[2], view.model_view, view.projection, view.viewport, &x, &y, &z);
        box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y), std::max(box.top, y)};
    }
    return box;
}

// The rows the result call's ink covers: the game's own round calls, drawn alone over black
// in the state the knock-out left (a versus match over prints nothing else).
static ScreenBox result_call_rows()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    round_calls_draw();
    const std::vector<u8> rgba = window_pixels();
    ScreenBox rows;
    for (int y = 0; y < GL_TEST_HEIGHT; y++)
        for (int x = 0; x < GL_TEST_WIDTH; x++)
            if (rgba[(y * GL_TEST_WIDTH + x) * 4] > INK_LEVEL) {
                rows.bottom = std::min<double>(rows.bottom, y);
                rows.top = std::max<double>(rows.top, y + 1);
            }
    return rows;
}

// Both fighters, as the fight draws them, into a cleared depth buffer: the loser too may stand
// before the winner's face.
static void fighters_depth_draw()
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_view_set(camera_eye, camera_centre, camera_up_z);
    frame_3d_begin();
    glEnable(GL_LIGHTING);
    masked_count = 0;
    fighter_draw(0);
    fighter_draw(1);
    glFinish();
}

// A drawn frame, its rows from the top, written as a JPEG to look at.
static void frame_save(const std::vector<u8> &rgba, const std::string &path)
{
    std::vector<u8> rows(rgba.size());
    size_t row = GL_TEST_WIDTH * 4;
    for (int y = 0; y < GL_TEST_HEIGHT; y++)
        std::copy(&rgba[y * row], &rgba[y * row] + row, &rows[(GL_TEST_HEIGHT - 1 - y) * row]);
    Bytes jpeg;
    if (jpeg_write(jpeg, GL_TEST_WIDTH, GL_TEST_HEIGHT, rows.data(), 90))
        file_write(path.c_str(), jpeg);
}

static int failures_so_far()
{
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// Every winner against every loser, the Hydra among both, through the camera's swing to its
// end (a HARD SWING skips to the results with the camera where it stands): the face in view,
// not hidden behind an arm or a neck or turned away, and the whole head in the frame above the
// call's rows, not cut by the frame's edge or printed over. Each pair is fought with the loser
// on either hand of the winner, on the sides the round starts them or swapped; which side
// wins alternates from pair to pair, so every winner wins on both sides. A win pose plays
// through the swing's first half, so the first ticks are looked at closest.
TEST_F(VictoryView, TheCameraSeesTheWinnersFace)
{
    const int seen_at[] = {1, VICTORY_TICKS / 4, VICTORY_TICKS / 2, VICTORY_TICKS};
    for (int winner = 0; winner < CHARACTER_COUNT; winner++)
        for (int loser = 0; loser < CHARACTER_COUNT; loser++)
            for (bool swapped : {false, true}) {
                const int side = (winner + loser) % 2;
                const std::string name = std::string(character_modules[winner]->directory) + "-beats-" +
                                         character_modules[loser]->directory + "-side" + std::to_string(side + 1) +
                                         (swapped ? "-swapped" : "");
                SCOPED_TRACE(name);
                knock_out(winner, loser, side, swapped);
                if (HasFatalFailure())
                    return;
                const std::vector<int> bones = head_bones(side);
                std::vector<int> front, back;
                head_ends(fighter_models[side], bones, &front, &back);
                ASSERT_FALSE(front.empty() || back.empty());
                const ScreenBox call = result_call_rows();
                ASSERT_LT(call.bottom, call.top) << "no call printed";
                int done = 0;
                for (int tick : seen_at) {
                    harness_run(tick - done);
                    done = tick;
                    draw_frame();
                    const std::vector<u8> frame = window_pixels();
                    const int failures_before = failures_so_far();
                    const ScreenBox head = head_on_screen(side, bones);
                    fighters_depth_draw();
                    f32 face = seen_share(side, front), nape = seen_share(side, back);
                    SCOPED_TRACE(testing::Message() << "tick " << tick << ": face seen " << face << ", back of the head "
                                                    << nape << "; head at x " << head.left << ".." << head.right << ", y "
                                                    << head.bottom << ".." << head.top << ", call's rows " << call.bottom
                                                    << ".." << call.top);
                    EXPECT_GT(face, 0.5f) << "the face hidden";
                    EXPECT_GT(face, nape) << "seen from behind";
                    EXPECT_TRUE(head.left >= 0 && head.right <= GL_TEST_WIDTH && head.top <= GL_TEST_HEIGHT)
                        << "the head cut by the frame's edge";
                    EXPECT_GT(head.bottom, call.top) << "the head down in the call's rows";
                    if (bones.size() > 1) {
                        EXPECT_GT(heads_side_on(side, bones), SERPENT_SIDE_ON) << "the heads end-on to the camera";
                    }
                    // Writing every frame took a third of the run: the Hydra's fights and the failures.
                    if (failures_so_far() != failures_before || winner == CHARACTER_HYDRA || loser == CHARACTER_HYDRA)
                        frame_save(frame, scratch + "/" + name + "-tick" + std::to_string(tick) + ".jpg");
                }
            }
}
