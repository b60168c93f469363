#include "engine/engine.h"
#include "support/test_paths.h"
#include "support/xvfb_game.h"

#include <allegro.h>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// The game library with its timer thread, as the engine start-up leaves it; needs the display.
static void library_start()
{
    ASSERT_TRUE(test_display_start());
    ASSERT_EQ(install_allegro(SYSTEM_AUTODETECT, &errno, atexit), 0) << allegro_error;
    ASSERT_EQ(install_timer(), 0);
}

// Logic ticks owed per second of wall time, counted over about one second.
static double logic_rate()
{
    logic_ticks_pending = 0;
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int ticks = logic_ticks_pending.exchange(0);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return ticks / elapsed.count();
}

TEST(Clock, LogicTickRunsSixtyTimesASecondAndThirtyInTheSlowMotion)
{
    ASSERT_NO_FATAL_FAILURE(library_start());
    ASSERT_EQ(timers_install(), 1);
    int seconds_before = seconds_counter;
    double normal = logic_rate();
    EXPECT_GE(normal, 55.0);
    EXPECT_LE(normal, 65.0);
    timer_logic_rate_set(LOGIC_TICK_30HZ);
    double slow = logic_rate();
    EXPECT_GE(slow, 27.0);
    EXPECT_LE(slow, 33.0);
    timer_logic_rate_set(LOGIC_TICK_60HZ);
    double restored = logic_rate();
    EXPECT_GE(restored, 55.0);
    EXPECT_LE(restored, 65.0);
    EXPECT_GE(seconds_counter - seconds_before, 2) << "the seconds timer runs beside it";
    timers_remove();
}

// A built tune through the game library's own audio stream (a silent one where the machine
// has no sound device), fed once per tick for a few seconds.
TEST(MusicPlayer, BuiltTunePlaysAndStaysFedForSeconds)
{
    ASSERT_NO_FATAL_FAILURE(library_start());
    reserve_voices(8, 0);
    install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);  // may fail: the music still plays
    std::string dir = test_scratch_dir("music-xvfb");
    snprintf(base_dir, sizeof base_dir, "%s/", dir.c_str());
    mkdir((dir + "/data").c_str(), 0755);
    asset_archive = archive_open(test_data_archive_path().c_str());
    ASSERT_NE(asset_archive, nullptr) << TEST_NO_DATA_SET;
    music_volume = 64;
    ASSERT_EQ(music_play("musica/titulo.ogg"), 0);
    for (int tick = 0; tick < 4 * TICKS_PER_SECOND; tick++) {
        music_poll();
        ASSERT_NE(music_stream, nullptr) << "tick " << tick;
        ASSERT_NE(music_audio_stream, nullptr);
        rest(1000 / TICKS_PER_SECOND);
    }
    music_stop();
    EXPECT_EQ(test_read_text(dir + "/data/initlog.txt"), "") << "the player logged a failure";
    archive_close(asset_archive);
    asset_archive = nullptr;
}

// The real program: the title tune starts with the title menu and keeps the game running; the
// shutdown stops the music, the Ogg layer and the timers, in that order.
TEST(MusicPlayer, TitleTuneRunsUntilTheOrderedShutdown)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "title-tune"));
    ASSERT_TRUE(game_start_playing(&run));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(game_focus(&run, 5.0)) << "the game ended: its title tune did not start";
    ASSERT_TRUE(game_stop(&run));
    EXPECT_EQ(run.exit_status, 0);
    std::string log = game_read_text(&run, "data/initlog.txt");
    EXPECT_TRUE(texts_in_order(log, {"\n -QORN successfully initialized!\n", "liberar engine\n",
                                     "musica off\nalogg off\ntimers off\n", "allegro cerrado\n"}))
        << log;
    EXPECT_EQ(log.find("Couldn't"), std::string::npos) << log;
}

// ---- the round clock across a stop ----------------------------------------------------------

// Where the round clock's tens digit stands in a 640 x 480 window (the first-run size).
constexpr int CLOCK_TENS_LEFT = 292, CLOCK_TENS_TOP = 20, CLOCK_TENS_WIDTH = 24, CLOCK_TENS_HEIGHT = 28;
constexpr int DIGIT_INK_LEVEL = 200;   // the digits are white inside a black outline
constexpr int DIGIT_INK_LEAST = 40;    // pixels of ink a drawn digit has at the least
constexpr int STOP_SECONDS = 12;       // past any ones digit: a burst would change the tens

// The white pixels of the clock's tens digit in the run's newest screenshot, after one more F1.
static ::testing::AssertionResult clock_tens_ink(GameRun *run, std::vector<bool> *ink)
{
    size_t count = game_screenshots(run).size() + 1;
    ::testing::AssertionResult step = game_key_hold(run, "F1", KEY_HOLD_MS);
    if (step)
        step = game_wait_screenshots(run, count);
    Picture picture = {};
    if (step)
        step = screenshot_decode(game_screenshots(run).back(), &picture);
    if (!step)
        return step;
    ink->assign(CLOCK_TENS_WIDTH * CLOCK_TENS_HEIGHT, false);
    for (int y = 0; y < CLOCK_TENS_HEIGHT; y++)
        for (int x = 0; x < CLOCK_TENS_WIDTH; x++) {
            const u8 *p = &picture.pixels[((CLOCK_TENS_TOP + y) * picture.width + CLOCK_TENS_LEFT + x) * 4];
            (*ink)[y * CLOCK_TENS_WIDTH + x] = p[0] > DIGIT_INK_LEVEL && p[1] > DIGIT_INK_LEVEL && p[2] > DIGIT_INK_LEVEL;
        }
    picture_free(&picture);
    return ::testing::AssertionSuccess();
}

// How alike two digits' ink is: shared pixels over the pixels of either (1 the same, 0 apart).
static double ink_likeness(const std::vector<bool> &a, const std::vector<bool> &b)
{
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); i++) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

static int ink_count(const std::vector<bool> &ink)
{
    int n = 0;
    for (bool on : ink)
        n += on;
    return n;
}

// A game stopped for seconds in a fight (SIGSTOP, a suspended laptop) goes on where it was
// when it resumes: the round clock moves by about the time it played, not by the stop's length
// in one burst. Read through the clock's tens digit: caught just after it changed, a stop
// longer than ten seconds played back would change it again, and a resumed game does not.
TEST(Clock, AStoppedFightResumesWhereItWasWithoutPlayingTheStopInABurst)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "clock-stop"));
    ASSERT_TRUE(game_start_playing(&run));
    // A versus fight: two idle players, so no knock-out ends the round meanwhile.
    ASSERT_TRUE(game_versus_picks(&run));
    ASSERT_TRUE(game_wait_settled(&run, SCREEN_WAIT_MS));
    ASSERT_TRUE(game_key_hold(&run, "z", KEY_HOLD_MS));   // the stage select's first arena
    ASSERT_TRUE(game_wait_settled(&run, 2 * SCREEN_WAIT_MS));
    ASSERT_TRUE(game_key_hold(&run, "z", KEY_HOLD_MS));   // cuts the intro cameras short
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the round is called

    std::vector<bool> first, changed;
    ASSERT_TRUE(clock_tens_ink(&run, &first));
    ASSERT_GE(ink_count(first), DIGIT_INK_LEAST) << "no clock where it should stand";
    for (int poll = 0;; poll++) {
        ASSERT_LT(poll, 60) << "the clock's tens digit never changed";
        ASSERT_TRUE(clock_tens_ink(&run, &changed));
        if (ink_likeness(first, changed) < 0.6)
            break;
    }
    kill(run.pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(STOP_SECONDS));
    kill(run.pid, SIGCONT);
    std::vector<bool> resumed;
    ASSERT_TRUE(clock_tens_ink(&run, &resumed));
    EXPECT_GT(ink_likeness(changed, resumed), 0.8) << "the clock's tens digit moved on over the stop";
    ASSERT_TRUE(game_stop(&run));
    EXPECT_EQ(run.exit_status, 0);
}
