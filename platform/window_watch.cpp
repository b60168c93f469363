#include "platform/platform_local.h"

#include <allegro.h>
#include <xalleg.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

// When another program destroys the game's window, the game's own connection may never hear
// of it in time: the GL library's next frame asks for the window's size, gets an error reply
// it keeps to itself, and then crashes in a renderer thread or hangs waiting for one, with the
// game library's input thread locked out behind it. So the window is watched from a thread on
// a connection of its own, which nothing else locks: its DestroyNotify ends the game as a lost
// display does. A crash that beats the watch to it first asks the watch whether the window is
// gone (a round trip brings any DestroyNotify sent before the crash), and only a window still
// there lets the crash run its course.

static Display *watch_display;                     // the watch thread's own; no other thread uses it
static std::atomic<unsigned long> watch_window;    // the window watched, 0 for none
static pthread_t watch_thread;
static bool watch_started;                         // main thread only
// The watch thread waits on both pipes' far ends: WATCH_WAKE wakes it to follow watch_window,
// WATCH_ASK asks it (from a crash) whether the window still stands; it answers on watch_answer.
static int watch_wake[2] = {-1, -1};
static int watch_answer[2] = {-1, -1};
constexpr char WATCH_WAKE = 'w', WATCH_ASK = '?', WATCH_STANDS = 's';

// The signals a crash in the GL library raises; the handlers they had before are kept.
static const int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
static struct sigaction crash_previous[std::size(crash_signals)];

bool window_is_games(unsigned long id)
{
    return id != 0 && (id == watch_window.load() || id == _xwin.window);
}

// Ends the game if a DestroyNotify of the watched window is among the events read.
static void watch_events_read()
{
    while (XPending(watch_display) > 0) {
        XEvent event;
        XNextEvent(watch_display, &event);
        unsigned long watched = watch_window.load();
        if (event.type == DestroyNotify && watched != 0 && event.xdestroywindow.window == watched)
            display_lost_end(DISPLAY_LOSS_WINDOW);
    }
}

// One byte from a pipe, through interruptions; 0 when none came.
static char pipe_byte_read(int fd)
{
    char byte = 0;
    while (read(fd, &byte, 1) < 0 && errno == EINTR) {
    }
    return byte;
}

// One byte into a pipe, through interruptions.
static void pipe_byte_write(int fd, char byte)
{
    while (write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

static void *watch_run(void *)
{
    unsigned long selected = 0;
    pollfd waits[2] = {{ConnectionNumber(watch_display), POLLIN, 0}, {watch_wake[0], POLLIN, 0}};
    for (;;) {
        unsigned long wanted = watch_window.load();
        // A window already gone when it is selected gives a BadWindow on it, which the X error
        // handler takes for the loss it is.
        if (wanted != selected && wanted != 0)
            XSelectInput(watch_display, wanted, StructureNotifyMask);
        selected = wanted;
        XFlush(watch_display);
        watch_events_read();
        if (poll(waits, 2, -1) < 0 || !(waits[1].revents & POLLIN))
            continue;
        if (pipe_byte_read(watch_wake[0]) != WATCH_ASK)
            continue;
        // The round trip brings every event the server sent before it.
        XSync(watch_display, False);
        watch_events_read();
        pipe_byte_write(watch_answer[1], WATCH_STANDS);
    }
    return nullptr;
}

// A crash in any thread but the watch's own: while a window is watched, the watch says whether
// it is gone (and then ends the game there, never answering); otherwise, or once it answers,
// the handler that was there before takes the signal: a fault by running again into it, so
// that handler sees where it happened, a signal that was sent by sending it again.
static void crash_handler(int signal_number, siginfo_t *info, void *)
{
    int error = errno;
    if (watch_window.load() != 0 && !pthread_equal(pthread_self(), watch_thread)) {
        char ask = WATCH_ASK;
        if (write(watch_wake[1], &ask, 1) == 1)
            pipe_byte_read(watch_answer[0]);
    }
    // The crash is the program's own: the game library's crash handler closes the window, and
    // that is no window destroyed from outside.
    watch_window.store(0);
    for (size_t i = 0; i < std::size(crash_signals); i++)
        if (crash_signals[i] == signal_number)
            sigaction(signal_number, &crash_previous[i], nullptr);
    errno = error;
    if (info->si_code <= 0)
        raise(signal_number);
}

// The connection, the pipes, the thread and the crash handlers, once; after the game library,
// whose own crash handlers these pass on to. Returns false when the display cannot be watched.
static bool watch_start()
{
    if (watch_started)
        return watch_display != nullptr;
    watch_started = true;
    if (pipe2(watch_wake, O_CLOEXEC) != 0 || pipe2(watch_answer, O_CLOEXEC) != 0)
        return false;
    watch_display = XOpenDisplay(nullptr);
    if (!watch_display)
        return false;
    if (pthread_create(&watch_thread, nullptr, watch_run, nullptr) != 0) {
        XCloseDisplay(watch_display);
        watch_display = nullptr;
        return false;
    }
    struct sigaction crash = {};
    crash.sa_sigaction = crash_handler;
    crash.sa_flags = SA_SIGINFO;
    sigemptyset(&crash.sa_mask);
    for (size_t i = 0; i < std::size(crash_signals); i++)
        sigaction(crash_signals[i], &crash, &crash_previous[i]);
    return true;
}

void window_watch_begin()
{
    if (!watch_start())
        return;
    // The window the game library draws in: the launcher's lies inside a frame of the library's
    // own, and a frame destroyed takes it along, with a DestroyNotify of its own.
    unsigned long window = _xwin.window;
    watch_window.store(window);
    pipe_byte_write(watch_wake[1], WATCH_WAKE);
}

void window_watch_end()
{
    if (!watch_display)
        return;
    watch_window.store(0);
    pipe_byte_write(watch_wake[1], WATCH_WAKE);
}
