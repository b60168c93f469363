#include "platform/platform_local.h"

#include <X11/Xlib.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

static volatile sig_atomic_t quit_signal_flag;

int executable_path(char *out, size_t size)
{
    if (size == 0)
        return 0;
    ssize_t n = readlink("/proc/self/exe", out, size - 1);
    if (n <= 0 || static_cast<size_t>(n) >= size - 1) {
        out[0] = '\0';
        return 0;
    }
    out[n] = '\0';
    return 1;
}

static void quit_signal_handler(int)
{
    quit_signal_flag = 1;
}

static void (*core_quit_save)();

// SIGQUIT (Ctrl+Backslash) asks for a core at once, often of a game that hangs, so it cannot
// wait for the main loop: the session is saved here, then the signal is raised again and, the
// handler having reset itself, the core is written. The save is not safe from inside every
// call a signal can interrupt (the log allocates); should it ever wait, a second
// Ctrl+Backslash dumps at once.
static void core_quit_handler(int signal_number)
{
    int error = errno;
    if (core_quit_save)
        core_quit_save();
    errno = error;
    raise(signal_number);
}

void core_quit_save_set(void (*save)())
{
    core_quit_save = save;
}

void quit_signals_install()
{
    struct sigaction action = {};
    action.sa_handler = quit_signal_handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A closed terminal or a logout: the session is saved as on any other quit.
    sigaction(SIGHUP, &action, nullptr);
    struct sigaction core = {};
    core.sa_handler = core_quit_handler;
    core.sa_flags = SA_RESETHAND;
    sigemptyset(&core.sa_mask);
    sigaction(SIGQUIT, &core, nullptr);
}

int quit_signalled()
{
    return quit_signal_flag != 0;
}

// ---- one copy per folder -------------------------------------------------------------------

// Open for the whole run; closed by the kernel with the process, which lets the lock go even
// when the game dies.
static int folder_lock_fd = -1;

FolderLock folder_lock_take(const char *dir)
{
    if (folder_lock_fd >= 0)
        return FOLDER_LOCK_TAKEN;
    // Close-on-exec: a message box's helper program must not carry the lock on past the game.
    int fd = open(dir[0] ? dir : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FOLDER_LOCK_UNAVAILABLE;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? FOLDER_LOCK_HELD : FOLDER_LOCK_UNAVAILABLE;
    }
    folder_lock_fd = fd;
    return FOLDER_LOCK_TAKEN;
}

// ---- a lost X server or window ---------------------------------------------------------

static void (*display_lost_save)(const char *why);
static void (*x_error_note)(const char *text);
static std::atomic<int> display_lost_seen;

// Reached from Xlib in whichever thread first meets the dead connection or the error (the main
// thread in a swap, the game library's input thread in its poll, the window watch), with that
// connection locked. Xlib's own handlers call exit(), whose exit handlers then run in two
// threads at once and deadlock or crash; so the first thread here saves and ends the process
// with _exit, and any other waits for it.
void display_lost_end(DisplayLoss loss)
{
    if (display_lost_seen.exchange(1) != 0)
        for (;;)
            pause();
    if (display_lost_save)
        display_lost_save(loss == DISPLAY_LOSS_WINDOW ? "The window was destroyed by another program"
                                                      : "Lost the X display");
    _exit(DISPLAY_LOST_EXIT_STATUS);
}

static int display_lost_handler(Display *)
{
    display_lost_end(DISPLAY_LOSS_CONNECTION);
}

// Errors noted in the log before the rest pass in silence: one repeated every frame would
// otherwise grow the log by sixty lines a second.
constexpr int X_ERRORS_NOTED_MAX = 8;
static std::atomic<int> x_errors_noted;

// A window or drawable that no longer exists, when it is one of the game's windows, means
// another program destroyed the game's window: the GL library would crash or hang drawing to
// it, so the game ends as on a lost display. Any other error is noted and passed over, where
// Xlib's own handler would end the game.
static int x_error_handler(Display *, XErrorEvent *error)
{
    bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && window_is_games(error->resourceid))
        display_lost_end(DISPLAY_LOSS_WINDOW);
    int noted = x_errors_noted.fetch_add(1);
    if (!x_error_note || noted > X_ERRORS_NOTED_MAX)
        return 0;
    char text[128];
    if (noted == X_ERRORS_NOTED_MAX)
        snprintf(text, sizeof text, "X errors after these go unnoted");
    else
        snprintf(text, sizeof text, "X error %d (request %d.%d) on 0x%lx, passed over", error->error_code,
                 error->request_code, error->minor_code, error->resourceid);
    x_error_note(text);
    return 0;
}

void display_lost_handler_install(void (*save)(const char *why), void (*note)(const char *text))
{
    display_lost_save = save;
    x_error_note = note;
    x_errors_noted = 0;
    XSetIOErrorHandler(display_lost_handler);
    XSetErrorHandler(x_error_handler);
}
