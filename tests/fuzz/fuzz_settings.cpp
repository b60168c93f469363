// Arbitrary bytes as data/qx.cfg, the file a player damages most: the reader, the code that
// reads each of its fields, then the save. The reader brings back the options, keys and
// credits the game could not have set, so a whole file must come back from the save byte for
// byte but for those, and they must come back as the game can leave them.
#include "engine/engine.h"
#include "game/game.h"
#include "platform/platform.h"
#include "support/test_paths.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

constexpr size_t SETTINGS_RESOLUTION = 0;
constexpr size_t SETTINGS_COLOUR_DEPTH = 1;
constexpr size_t SETTINGS_BRIGHTNESS = 8;   // four bytes
// The audio and game options and both players' devices and keys: what the reader may set back.
constexpr size_t SETTINGS_OPTIONS_FIRST = 13;
constexpr size_t SETTINGS_KEYS_1_END = 63;    // past player 1's last key
constexpr size_t SETTINGS_DEVICE_2 = 87;
constexpr size_t SETTINGS_KEYS_2_END = 120;   // past player 2's last key
constexpr size_t SETTINGS_CREDITS = 146;      // four bytes
constexpr size_t SETTINGS_PROFILES = 156;     // twelve bytes, one biography each
// One global stored twice: the save writes both from the value read last.
constexpr size_t SETTINGS_ARES_FIRST = 151;
constexpr size_t SETTINGS_ARES_AGAIN = 154;

static bool settings_may_change(size_t offset)
{
    return offset == SETTINGS_RESOLUTION || (offset >= SETTINGS_OPTIONS_FIRST && offset < SETTINGS_KEYS_1_END) ||
           (offset >= SETTINGS_DEVICE_2 && offset < SETTINGS_KEYS_2_END) ||
           (offset >= SETTINGS_CREDITS && offset < SETTINGS_CREDITS + 4);
}

// The options, keys, credits and biographies as the game can leave them.
static void settings_offered()
{
    if (resolution_index >= RESOLUTION_COUNT || credits > CREDITS_CAP)
        abort();
    if (effects_volume > 64 || music_volume > 128 || rounds_to_win < 1 || rounds_to_win > 3 ||
        round_time_option > 2 || difficulty < 1 || difficulty == 3 || difficulty > 5)
        abort();
    for (int p = 0; p < 2; p++)
        if (input_device[p] > 1 || bind_key_start[p] == 0 || bind_key_hard_swing[p] == 0)
            abort();
    for (int c = 0; c < CHARACTER_COUNT; c++)
        if (*profile_byte(c) > PROFILE_BOUGHT)
            abort();
}

// Every reader of a field that indexes a table or sizes something.
static void settings_consumers()
{
    u8 selection[VIDEO_LIST_COUNT];
    launcher_selection_from_settings(selection);
    for (int list = 0; list < VIDEO_LIST_COUNT; list++)
        if (selection[list] >= video_list_sizes[list])
            abort();
    screen_size_from_resolution();
    if (screen_width == 0 || screen_height == 0)
        abort();
    u16 ramp[GAMMA_RAMP_SIZE];
    gamma_ramp_build(brightness, ramp);
    if (!std::isfinite(brightness))
        abort();
    round_length_seconds();
    for (int p = 0; p < 2; p++) {
        input_read_keyboard(p);
        input_read_joystick(p);
        const i32 keys[] = {bind_key_up[p],         bind_key_down[p],      bind_key_left[p], bind_key_right[p],
                            bind_key_hard_swing[p], bind_key_low_swing[p], bind_key_kick[p], bind_key_start[p]};
        // KEY_MAX itself is a stored name ("KEY_MAX"); the readers of key[] stop below it.
        for (i32 stored : keys) {
            int library = scancode_to_library(stored);
            if (library < 0 || library > KEY_MAX)
                abort();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    base_dir[0] = '\0';   // the log goes nowhere unless ./data/ exists
    std::string path = test_fuzz_file("settings", data, size);
    if (path.empty())
        return 0;
    config_load(path.c_str());
    settings_consumers();
    settings_offered();
    if (!config_save(path.c_str()))
        abort();
    // A file of another size is kept beside it before the save: gone again for the next input.
    remove((path + ".old").c_str());
    std::string saved = test_read_file(path);
    if (saved.size() != CONFIG_FILE_SIZE)
        abort();
    if (size != CONFIG_FILE_SIZE)
        return 0;
    for (size_t i = 0; i < CONFIG_FILE_SIZE; i++) {
        u8 was = data[i], now = static_cast<u8>(saved[i]);
        if (i == SETTINGS_COLOUR_DEPTH) {
            if (now != (was == 32 ? 32 : 16))
                abort();
        } else if (i >= SETTINGS_BRIGHTNESS && i < SETTINGS_BRIGHTNESS + 4) {
            continue;   // checked whole below
        } else if (settings_may_change(i)) {
            continue;   // checked as values by settings_offered
        } else if (i >= SETTINGS_PROFILES && i < SETTINGS_PROFILES + CHARACTER_COUNT) {
            if (now != (was <= PROFILE_BOUGHT ? was : PROFILE_NOT_OFFERED))
                abort();
        } else if (i == SETTINGS_ARES_FIRST) {
            if (now != data[SETTINGS_ARES_AGAIN])
                abort();
        } else if (now != was) {
            abort();
        }
    }
    f32 stored, kept;
    memcpy(&stored, data + SETTINGS_BRIGHTNESS, 4);
    memcpy(&kept, saved.data() + SETTINGS_BRIGHTNESS, 4);
    bool in_range = std::isfinite(stored) && stored >= 0.5f && stored <= 2.5f;
    if (in_range ? memcmp(&stored, &kept, 4) != 0 : kept != 1.0f)
        abort();
    return 0;
}
