// The session survives the ways a game is ended from outside: the X server lost under it, a
// hang-up, a second copy started on the same folder; and a damaged start-up picture ends the
// start-up with the data-error box instead of a silent exit.
#include "support/data_set.h"
#include "support/test_paths.h"
#include "support/xvfb_game.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

constexpr u32 MIDAS_CREDITS = 99999;
constexpr int DISPLAY_LOST_STATUS = 1;   // the game's status when its display or window is lost
// A lost display ends the game at once: well under a second on a quiet machine. The limit only
// tells "at once" from a hang, with room for a machine loaded to twice its cores.
constexpr double DISPLAY_LOST_SECONDS = 5.0;

static u32 saved_credits(const GameRun *run)
{
    Bytes settings = game_settings(run);
    return settings.size() == 169u ? settings_u32(settings, SETTINGS_CREDITS) : 0;
}

static void sleep_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// From the title into a fight: START, the Minotaur picked, his load logged, the intro cut.
static ::testing::AssertionResult enter_fight(GameRun *run)
{
    ::testing::AssertionResult step = game_key_hold(run, "Return", 300);
    if (step)
        step = game_wait_settled(run, FADE_WAIT_MS);
    if (step)
        step = game_key_hold(run, "z", 300);
    if (step)
        step = game_wait_log(run, "blur ok!\n");
    if (step)
        step = game_wait_settled(run, PICK_WAIT_MS);
    if (step)
        step = game_key_hold(run, "z", 300);
    return step;
}

// Starts the game, to the title when `playing`, with no core file of it in the test's folder:
// how a signal ends it is what is checked.
static ::testing::AssertionResult game_start_without_core(GameRun *run, bool playing,
                                                         const std::vector<std::string> &args = {})
{
    struct rlimit saved, none = {0, 0};
    if (getrlimit(RLIMIT_CORE, &saved) != 0)
        return ::testing::AssertionFailure() << "no core limit to read";
    none.rlim_max = saved.rlim_max;
    if (setrlimit(RLIMIT_CORE, &none) != 0)
        return ::testing::AssertionFailure() << "no core limit to set";
    ::testing::AssertionResult started = playing ? game_start_playing(run, args) : game_start(run, args);
    setrlimit(RLIMIT_CORE, &saved);
    return started;
}

struct DisplayLoss {
    const char *name;
    bool in_fight;   // else at the title
    bool sigterm;    // the game told to quit as its server goes, as a logout does
};

static const DisplayLoss display_losses[] = {
    {"at the title", false, false},
    {"in a fight", true, false},
    {"with a quit signal at the same moment", false, true},
};

TEST(Session, ALostXServerEndsTheGameAtOnceWithTheSessionSaved)
{
    for (const DisplayLoss &test : display_losses) {
        SCOPED_TRACE(test.name);
        OwnDisplay display;
        ASSERT_TRUE(own_display_start(&display));
        GameRun run;
        ASSERT_TRUE(game_prepare(&run, "display-lost"));
        ASSERT_TRUE(game_start_playing(&run, {"-midastouch"}));
        if (test.in_fight) {
            ASSERT_TRUE(enter_fight(&run));
        }
        if (test.sigterm)
            kill(run.pid, SIGTERM);
        own_display_kill(&display);
        auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(game_wait_exit(&run, GAME_TIMEOUT_SECONDS));
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LE(seconds, DISPLAY_LOST_SECONDS);
        // No hang, and no crash: an exit status, never a signal.
        EXPECT_TRUE(run.exit_status == 0 || run.exit_status == 1) << run.exit_status;
        EXPECT_EQ(saved_credits(&run), MIDAS_CREDITS) << "the session's credits are on disk";
        std::string err = game_read_text(&run, "stderr.txt");
        EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
    }
}

// The wait for an end that comes at once: room for a machine loaded to twice its cores; a game
// that hangs runs it out.
constexpr double WINDOW_LOST_WAIT_SECONDS = 15.0;

enum WindowPlaceId { PLACE_TITLE, PLACE_CHARACTER_SELECT, PLACE_STAGE_SELECT, PLACE_FIGHT };

struct WindowPlace {
    const char *name;
    WindowPlaceId id;
};

static const WindowPlace window_places[] = {
    {"at the title", PLACE_TITLE},
    {"at the character select", PLACE_CHARACTER_SELECT},
    {"at the stage select", PLACE_STAGE_SELECT},
    {"in a fight", PLACE_FIGHT},
};

// From the title to the place.
static ::testing::AssertionResult window_place_reach(GameRun *run, WindowPlaceId place)
{
    switch (place) {
    case PLACE_TITLE:
        return ::testing::AssertionSuccess();
    case PLACE_CHARACTER_SELECT: {
        ::testing::AssertionResult step = game_key_hold(run, "Return", 300);
        return step ? game_wait_settled(run, FADE_WAIT_MS) : step;
    }
    case PLACE_STAGE_SELECT: {
        ::testing::AssertionResult step = game_versus_picks(run);
        return step ? game_wait_settled(run, 2 * SCREEN_WAIT_MS) : step;
    }
    case PLACE_FIGHT:
        return enter_fight(run);
    }
    return ::testing::AssertionFailure() << "no such place";
}

// Another program destroys the game's window (a tool, or a window manager that destroys rather
// than asks to close): the game ends at once with status 1, the session saved and one line
// in the log saying why. The GL library left to itself crashes drawing to the window that is
// gone, or hangs waiting for its renderer threads; a hang runs the wait out.
TEST(Session, AWindowDestroyedByAnotherProgramEndsTheGameAtOnceWithTheSessionSaved)
{
    const std::string line = "\n -The window was destroyed by another program: settings saved, closing at once\n";
    for (const WindowPlace &place : window_places) {
        SCOPED_TRACE(place.name);
        GameRun run;
        ASSERT_TRUE(game_prepare(&run, "window-destroyed"));
        ASSERT_TRUE(game_start_playing(&run, {"-midastouch"}));
        ASSERT_TRUE(window_place_reach(&run, place.id));
        ASSERT_TRUE(game_window_end(&run, WINDOW_END_DESTROY));
        // Each place tells its own outcome: a hang here does not hide the next place's.
        ::testing::AssertionResult ended = game_wait_exit(&run, WINDOW_LOST_WAIT_SECONDS);
        EXPECT_TRUE(ended);
        if (!ended)
            continue;
        EXPECT_EQ(run.exit_status, DISPLAY_LOST_STATUS);
        EXPECT_EQ(saved_credits(&run), MIDAS_CREDITS) << "the session's credits are on disk";
        std::string log = game_read_text(&run, "data/initlog.txt");
        EXPECT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(line), log.rfind(line)) << log;
        EXPECT_EQ(game_read_text(&run, "stderr.txt"), "");
    }
}

// The id of a thread of the process by its name, or -1.
static pid_t thread_named(pid_t pid, const std::string &name)
{
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    pid_t found = -1;
    while (dirent *entry = readdir(dir)) {
        std::string comm = test_read_text(tasks + "/" + entry->d_name + "/comm");
        if (comm == name + "\n")
            found = atoi(entry->d_name);
    }
    closedir(dir);
    return found;
}

// A crash of the game's own, while its window stands, is no window destroyed from outside: the
// game library's crash handler closing the window must not end the game as a lost window
// does. That handler can hang of itself (run in a renderer thread, its closing of the display
// waits for the renderer threads): the game is then killed, and what was written is checked.
TEST(Session, ACrashOfTheGamesOwnIsNotTakenForADestroyedWindow)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "own-crash"));
    ASSERT_TRUE(game_start_without_core(&run, true));
    // To a renderer thread, where a crash in the GL library comes.
    pid_t renderer = thread_named(run.pid, "llvmpipe-0");
    ASSERT_GT(renderer, 0);
    ASSERT_EQ(syscall(SYS_tgkill, run.pid, renderer, SIGSEGV), 0);
    if (!game_wait_exit(&run, WINDOW_LOST_WAIT_SECONDS)) {
        ASSERT_TRUE(game_signal_stop(&run, SIGKILL));
    }
    EXPECT_NE(run.exit_status, DISPLAY_LOST_STATUS);
    EXPECT_EQ(game_read_text(&run, "data/initlog.txt").find("destroyed"), std::string::npos);
}

enum LauncherEnd { LAUNCHER_END_DESTROY, LAUNCHER_END_KILL, LAUNCHER_END_SERVER, LAUNCHER_END_CORE };

struct LauncherEndCase {
    const char *name;
    LauncherEnd how;
    int status;
};

static const LauncherEndCase launcher_ends[] = {
    {"its window destroyed by another program", LAUNCHER_END_DESTROY, DISPLAY_LOST_STATUS},
    {"its X connection cut", LAUNCHER_END_KILL, DISPLAY_LOST_STATUS},
    {"the X server lost", LAUNCHER_END_SERVER, DISPLAY_LOST_STATUS},
    {"a quit with a core (SIGQUIT)", LAUNCHER_END_CORE, 128 + SIGQUIT},
};

// A run ended from outside at the launcher has started no session, as one the player closed
// has not: the last session's log stays as it was, byte for byte, and the settings are saved
// (a resolution the start sets back shows it). It ends at once, never hangs.
TEST(Session, ARunEndedFromOutsideAtTheLauncherLeavesTheLastLogAndSavesTheSettings)
{
    const std::string earlier = "\n -QORN engine v.1.0 start.\n -Log started at 20:15 12-12-2026\nglow buffers off\n"
                                "\n\n -Closing system\n -QORN successfully closed!\n -Log ended at 20:47 12-12-2026\n";
    for (const LauncherEndCase &test : launcher_ends) {
        SCOPED_TRACE(test.name);
        OwnDisplay display;
        ASSERT_TRUE(own_display_start(&display));
        GameRun run;
        ASSERT_TRUE(game_prepare(&run, "launcher-ended"));
        ASSERT_TRUE(file_write(game_path(&run, "data/initlog.txt").c_str(), Bytes(earlier.begin(), earlier.end())));
        ASSERT_TRUE(game_settings_patch(&run, SETTINGS_RESOLUTION, 109));
        ASSERT_TRUE(game_start_without_core(&run, false));
        ASSERT_TRUE(game_focus(&run));
        if (test.how == LAUNCHER_END_DESTROY || test.how == LAUNCHER_END_KILL) {
            ASSERT_TRUE(game_window_end(&run, test.how == LAUNCHER_END_DESTROY ? WINDOW_END_DESTROY : WINDOW_END_KILL));
        } else if (test.how == LAUNCHER_END_SERVER) {
            own_display_kill(&display);
        } else {
            kill(run.pid, SIGQUIT);
        }
        ASSERT_TRUE(game_wait_exit(&run, WINDOW_LOST_WAIT_SECONDS));
        EXPECT_EQ(run.exit_status, test.status);
        EXPECT_EQ(game_read_text(&run, "data/initlog.txt"), earlier);
        Bytes settings = game_settings(&run);
        ASSERT_EQ(settings.size(), 169u);
        EXPECT_EQ(settings[SETTINGS_RESOLUTION], 0);
        EXPECT_EQ(game_read_text(&run, "stderr.txt").find("X Error"), std::string::npos)
            << game_read_text(&run, "stderr.txt");
    }
}

// A closed terminal: the ordered shutdown, as SIGTERM gets. And a second copy on the same
// data folder, from the same folder or from another one whose data/ is a link to it, ends at
// once with a box saying why, before it touches the first one's log or settings.
TEST(Session, ASecondCopyEndsAtOnceAndAHangUpSavesTheFirstOnesSession)
{
    GameRun first;
    ASSERT_TRUE(game_prepare(&first, "hang-up"));
    ASSERT_TRUE(game_start_playing(&first, {"-midastouch"}));
    std::string log_before = game_read_text(&first, "data/initlog.txt");

    GameRun elsewhere;
    ASSERT_TRUE(game_prepare(&elsewhere, "hang-up-linked"));
    std::string linked_data = game_path(&elsewhere, "data");
    ASSERT_EQ(system(("rm -rf '" + linked_data + "'").c_str()), 0);
    ASSERT_EQ(symlink(game_path(&first, "data").c_str(), linked_data.c_str()), 0);
    for (const std::string &dir : {first.dir, elsewhere.dir}) {
        SCOPED_TRACE(dir == first.dir ? "the same folder" : "a folder whose data/ is a link");
        GameRun second;
        second.dir = dir;
        ASSERT_TRUE(game_start(&second));
        ASSERT_TRUE(game_answer_message_box(&second, 15.0));
        ASSERT_TRUE(game_wait_exit(&second, 5.0));
        EXPECT_EQ(second.exit_status, 1);
        // Both copies may write stderr.txt of the same folder: the second's is the file now.
        EXPECT_NE(game_read_text(&second, "stderr.txt").find("already running"), std::string::npos);
        EXPECT_EQ(game_read_text(&first, "data/initlog.txt").compare(0, log_before.size(), log_before), 0)
            << "the first copy's log is kept";
    }

    ASSERT_TRUE(game_signal_stop(&first, SIGHUP));
    EXPECT_EQ(first.exit_status, 0);
    EXPECT_EQ(saved_credits(&first), MIDAS_CREDITS);
    std::string log = game_read_text(&first, "data/initlog.txt");
    EXPECT_TRUE(texts_in_order(log, {"\n -QORN successfully initialized!", "archivo config guardado\n",
                                     "\n -QORN successfully closed!"}));
    EXPECT_EQ(log.find("TAVROSK V."), log.rfind("TAVROSK V.")) << "one banner: one start wrote this log";
}

// Ctrl+Backslash (SIGQUIT) still ends the game by its signal, with the core it asks for, but the
// session's settings are on disk first.
TEST(Session, AQuitWithACoreSavesTheSessionFirst)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "quit-core"));
    ASSERT_TRUE(game_start_without_core(&run, true, {"-midastouch"}));
    ASSERT_TRUE(game_signal_stop(&run, SIGQUIT));
    EXPECT_EQ(run.exit_status, 128 + SIGQUIT);
    EXPECT_EQ(saved_credits(&run), MIDAS_CREDITS);
    EXPECT_NE(game_read_text(&run, "data/initlog.txt").find("(SIGQUIT): settings saved"), std::string::npos);
}

// A changed byte inside a start-up picture: the data-error box, the entry in the log, and a
// failed start reported as one. The box is answered, or the game told to quit while it shows:
// then it goes with the game instead of staying on the screen.
TEST(Session, ADamagedStartUpPictureEndsInTheDataErrorBox)
{
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "box answered" : "quit while the box shows");
        GameRun run;
        ASSERT_TRUE(game_prepare(&run, "damaged-picture"));
        ASSERT_TRUE(data_set_damage_entry(run.dir, "misc/sombra.jpg"));
        ASSERT_TRUE(game_start(&run));
        ASSERT_TRUE(game_keys(&run, {"Return"}));
        if (answered) {
            ASSERT_TRUE(game_answer_message_box(&run));
            ASSERT_TRUE(game_wait_exit(&run));
        } else {
            ASSERT_TRUE(game_wait_message_box(&run));
            ASSERT_TRUE(game_stop(&run));
            EXPECT_FALSE(game_wait_message_box(&run, 1.0)) << "the box was left on the screen";
        }
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_NE(game_read_text(&run, "stderr.txt").find("Corrupt or missing datafiles!"), std::string::npos);
        std::string log = game_read_text(&run, "data/initlog.txt");
        EXPECT_TRUE(texts_in_order(log, {"\n       -misc/sombra.jpg: ", "\n     -misc/sombra.jpg failed!"}));
    }
}

// The Minotaur's first opponent's model is damaged (every other hero's, whichever the ladder
// draws): the fight load fails, the data-error box shows, and the run ends with status 1 as a
// failed start does, the entry named in the log and every shutdown line before its end.
TEST(Session, ADamagedFighterModelAtAFightLoadEndsWithStatusOne)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "damaged-model"));
    for (const char *entry : {"jason/jason.emd", "odiseo/odiseo.emd", "atalanta/atalanta.emd", "perseo/perseo.emd",
                              "hipolita/hipolita.emd", "polifemo/polifemo.emd"})
        ASSERT_TRUE(data_set_damage_entry(run.dir, entry));
    ASSERT_TRUE(game_start_playing(&run));
    ASSERT_TRUE(game_key_hold(&run, "Return", 300));
    sleep_ms(FADE_WAIT_MS);
    ASSERT_TRUE(game_key_hold(&run, "z", 300));
    ASSERT_TRUE(game_answer_message_box(&run));
    ASSERT_TRUE(game_wait_exit(&run));
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(game_read_text(&run, "stderr.txt").find("Corrupt or missing datafiles!"), std::string::npos);
    std::string log = game_read_text(&run, "data/initlog.txt");
    EXPECT_TRUE(texts_in_order(log, {".emd: ", "\n       -model_load: cannot read ", "JGL off!\n",
                                     "\n -QORN successfully closed!\n -Log ended at "}))
        << log;
}

// A skeleton whose bone count is damaged loads with no bones; the fighter it should move then
// cannot be posed: the fight load ends in the data-error box and status 1, the entry logged.
TEST(Session, AFighterWhoseSkeletonLostItsBonesEndsTheFightLoadWithStatusOne)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "boneless-skeleton"));
    // The header of a skeleton with a bone count of -3610 and nothing after it.
    const Bytes header = {0, 0, 0, 0, 0, 0xE6, 0xF1};
    ASSERT_TRUE(data_set_replace_entry(run.dir, "minotauro/minotauro.esq", header));
    ASSERT_TRUE(game_start_playing(&run));
    ASSERT_TRUE(game_key_hold(&run, "Return", 300));
    ASSERT_TRUE(game_wait_settled(&run, FADE_WAIT_MS));
    ASSERT_TRUE(game_key_hold(&run, "z", 300));
    ASSERT_TRUE(game_answer_message_box(&run));
    ASSERT_TRUE(game_wait_exit(&run));
    EXPECT_EQ(run.exit_status, 1);
    std::string log = game_read_text(&run, "data/initlog.txt");
    EXPECT_TRUE(texts_in_order(log, {"minotauro/minotauro.esq has a bone count of -3610, loaded with no bones",
                                     "minotauro/minotauro.esq has 0 bones, but minotauro/minotauro.emd is moved by bone",
                                     "JGL off!\n"}))
        << log;
}

// A FIFO where a fighter's tuning file should be: the fight loads and plays on the built-in
// values (the open never waits for a writer), and the log names the file.
TEST(Session, AFifoForATuningFileNeitherHangsTheFightLoadNorStopsTheFight)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "fifo-tuning"));
    std::string tuning = game_path(&run, "data/minotaur.txt");
    ASSERT_EQ(remove(tuning.c_str()), 0);
    ASSERT_EQ(mkfifo(tuning.c_str(), 0644), 0);
    ASSERT_TRUE(game_start_playing(&run));
    ASSERT_TRUE(enter_fight(&run));
    ASSERT_TRUE(game_wait_log(&run, tuning + ": not a regular file", 20.0));
    ASSERT_TRUE(game_wait_settled(&run, PICK_WAIT_MS));
    ASSERT_TRUE(game_stop(&run));
    EXPECT_EQ(run.exit_status, 0);
}

// Waits until the run's stderr holds text.
static bool stderr_shows(const GameRun *run, const std::string &text)
{
    for (double waited = 0; waited < GAME_TIMEOUT_SECONDS; waited += 0.1) {
        if (game_read_text(run, "stderr.txt").find(text) != std::string::npos)
            return true;
        sleep_ms(100);
    }
    return false;
}

// A FIFO where the log belongs (a trap in a shared folder) would hang the start beyond the
// reach of any signal: the game plays without a log instead, and a quit ends it as ever. The
// FIFO goes once the game has passed it, since a failure report reads the log; no log comes
// back in its place.
TEST(Session, AFifoForTheLogLeavesTheGamePlayableWithoutALog)
{
    GameRun run;
    ASSERT_TRUE(game_prepare(&run, "fifo-log"));
    std::string log_path = game_path(&run, "data/initlog.txt");
    remove(log_path.c_str());
    ASSERT_EQ(mkfifo(log_path.c_str(), 0644), 0);
    ASSERT_TRUE(game_start(&run));
    ASSERT_TRUE(game_keys(&run, {"Return"}));
    bool passed = stderr_shows(&run, "data/initlog.txt is not a plain file, playing without a log");
    remove(log_path.c_str());
    ASSERT_TRUE(passed) << game_read_text(&run, "stderr.txt");
    sleep_ms(SCREEN_WAIT_MS);
    ASSERT_TRUE(game_focus(&run));
    EXPECT_FALSE(game_wait_exit(&run, 1.0)) << "the game stopped without its log";
    ASSERT_TRUE(game_stop(&run));
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(access(log_path.c_str(), F_OK), 0) << "a log was made after all";
    EXPECT_EQ(game_settings(&run).size(), 169u);
}
