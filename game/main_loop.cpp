#include "game/game.h"

#include "engine/engine.h"
#include "platform/platform.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>

u8 nomask;

// Mouse motion is scaled to the 640 x 480 screen the menus were laid out for.
constexpr float MOUSE_SCALE_WIDTH = 640.0f;
constexpr float MOUSE_SCALE_HEIGHT = 480.0f;
constexpr int MAIN_LOOP_IDLE_MS = 1;   // a pass with nothing owed yields instead of spinning
constexpr int SWITCH_ARGUMENTS_MAX = 4;
constexpr u32 MIDAS_CREDITS = 99999;

struct SwitchName {
    const char *name;
    CommandSwitch bit;
};
static const SwitchName switch_names[] = {
    {"-blood", SWITCH_BLOOD},
    {"-nomask", SWITCH_NOMASK},
    {"-midastouch", SWITCH_MIDASTOUCH},
    {"-ulock_profiles", SWITCH_ULOCK_PROFILES},
};

u32 switches_read(int argc, const char *const *argv)
{
    u32 found = 0;
    if (argc < 2 || argc > SWITCH_ARGUMENTS_MAX + 1)
        return 0;
    for (int i = 1; i < argc; i++)
        for (const SwitchName &entry : switch_names)
            if (argv[i] && strcmp(argv[i], entry.name) == 0)
                found |= entry.bit;
    return found;
}

void switches_apply(u32 switches)
{
    if (switches & SWITCH_BLOOD)
        blood = 255;
    if (switches & SWITCH_NOMASK)
        nomask = 255;
    if (switches & SWITCH_MIDASTOUCH)
        credits = MIDAS_CREDITS;
    if (!(switches & SWITCH_ULOCK_PROFILES))
        return;
    for (int character = 0; character < CHARACTER_COUNT; character++)
        profile_offer(character);
}

int base_dir_from_path(const char *path, char *out, size_t size)
{
    if (size == 0)
        return 0;
    out[0] = '\0';
    const char *slash = strrchr(path, '/');
    if (!slash)
        return 1;   // a bare name: the current directory
    size_t length = static_cast<size_t>(slash - path) + 1;
    if (length >= size)
        return 0;
    memcpy(out, path, length);
    out[length] = '\0';
    return 1;
}

void base_dir_set(const char *argv0)
{
    char path[BASE_DIR_SIZE];
    if (!executable_path(path, sizeof path))
        snprintf(path, sizeof path, "%s", argv0 ? argv0 : "");
    base_dir_from_path(path, base_dir, sizeof base_dir);
}

void logic_ticks_owed_bound()
{
    int excess = logic_ticks_pending - LOGIC_TICKS_CATCH_UP_MAX;
    // Taken off rather than stored over: a tick the timer owes meanwhile is kept.
    if (excess > 0)
        logic_ticks_pending -= excess;
}

// Runs the owed ticks, each after a fresh read of the joysticks and the mouse. Returns 0 when
// a tick asked to quit: the loop then ends at once, without a frame.
static int main_loop_ticks(bool *frame_due)
{
    // Bounded before every tick: a stop can come in the middle of a pass's ticks too.
    for (logic_ticks_owed_bound(); logic_ticks_pending > 0; logic_ticks_owed_bound()) {
        poll_joystick();
        int mickey_x = 0, mickey_y = 0;
        get_mouse_mickeys(&mickey_x, &mickey_y);
        mouse_move_x = 2.0f * mickey_x * MOUSE_SCALE_WIDTH / screen_width;
        mouse_move_y = 2.0f * mickey_y * MOUSE_SCALE_HEIGHT / screen_height;
        game_tick();
        if (quit_request)
            return 0;
        *frame_due = true;
        logic_ticks_pending--;
    }
    return 1;
}

// One screenshot per press of F1, taken after the frame of that pass.
static void screenshot_key_check(bool *latch)
{
    if (!key[KEY_F1]) {
        *latch = false;
        return;
    }
    if (*latch)
        return;
    screenshot_save();
    *latch = true;
}

void main_loop_run()
{
    three_finger_flag = 0;   // no Ctrl+Alt+End abort: quitting goes through the shutdown
    bool frame_due = true;   // the first active pass draws at once
    bool screenshot_latch = false;
    while (!quit_request) {
        // The quit signal stands for the desktop's quit message.
        if (quit_signalled()) {
            quit_request = 1;
            break;
        }
        if (window_active == 0) {
            rest(MAIN_LOOP_IDLE_MS);
            continue;
        }
        if (!main_loop_ticks(&frame_due))
            break;
        if (frame_due) {
            draw_frame();
            frame_due = false;
        }
        screenshot_key_check(&screenshot_latch);
        if (logic_ticks_pending <= 0)
            rest(MAIN_LOOP_IDLE_MS);
    }
}

int game_folder_lock_take()
{
    // The data folder is what two copies must not share: a copy started elsewhere whose data/
    // leads to this one's would empty its log and save over its progress. Without a data
    // folder the program's own is locked (that start fails on the missing data anyway).
    char data_dir[BASE_DIR_SIZE + 8];
    FolderLock lock = FOLDER_LOCK_UNAVAILABLE;
    if (base_path(data_dir, sizeof data_dir, "data/"))
        lock = folder_lock_take(data_dir);
    if (lock == FOLDER_LOCK_UNAVAILABLE)
        lock = folder_lock_take(base_dir);
    if (lock != FOLDER_LOCK_HELD)
        return 1;
    // Before the library starts: the box must not wait for a window of the game's own.
    message_box_show_unstarted("Tavrosk", "Tavrosk is already running with this data folder.");
    return 0;
}

// The settings saved with no X call, the log told why the game ends at once.
void session_save_without_display(const char *why)
{
    // Before the start-up has read the settings there are none to save, only zeros to write
    // over the player's file.
    if (!settings_read)
        return;
    // Before the save, as in the ordered shutdown.
    input_devices_restore_for_saving();
    if (settings_save())
        log_printf("\n -%s: settings saved, closing at once\n", why);
    else
        log_printf("\n -%s: the settings could not be saved, closing at once\n", why);
}

void session_save_before_core()
{
    session_save_without_display("Quit with a core dump (SIGQUIT)");
}

void x_error_log(const char *text)
{
    log_printf("\n -%s", text);
}

// The data-error box comes after the window has gone, so a full-screen desktop has its own
// mode back when the player reads it.
static void window_close()
{
    gl_window_kill();
    if (load_error)
        message_box("Tavrosk", "Corrupt or missing datafiles!");
}

void shutdown_ordered()
{
    sfx_bank_unload();
    log_printf("sndfx off\n");
    shadow_buffers_free();
    log_printf("shadow buffers off\n");
    // Before engine_shutdown: it saves the settings.
    input_devices_restore_for_saving();
    engine_shutdown();
    log_printf("liberar engine\n");
    sound_shutdown();
    log_printf("allegro cerrado\n");
    free_game_data();
    log_printf("liberar memoria\n");
    window_close();
    log_printf("JGL off!\n");
    if (allegro_started) {
        remove_keyboard();
        remove_mouse();
        allegro_exit();
    }
    log_close();
}

// The closing lines go last, as in the ordered shutdown: every step's line stands before them.
void shutdown_after_failed_start()
{
    sound_shutdown();
    sfx_bank_unload();   // the bank may have loaded before the step that failed
    free_game_data();
    engine_shutdown();
    window_close();
    log_close();
}
