// The music step renders its tunes side by side, one synthesizer each: a tune must come out the
// same bytes whatever is rendered beside it, and no two synths are made, loaded or deleted at
// once. A program of its own, for its rand() and the library entry points below.
#include "tools/databuild/databuild.h"
#include "tools/databuild/sound/music_scores.h"

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// FluidSynth's first synth fills a table from rand() while it sets up what all synths share.
// Slowed down, that set-up lasts long enough for the other threads to make their synths while
// it runs: a collision that is rare in a build, made the common case.
extern "C" int rand(void)
{
    static volatile unsigned state = 1;
    for (volatile int spin = 0; spin < 1000; spin++) {
    }
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

// The calls that touch what FluidSynth's synths share (their common set-up, the sample cache)
// pass through here on their way to the library, so the test sees how many threads are in
// them at once. Each stays a moment inside, so that calls made unguarded side by side meet.
namespace {
std::atomic<int> synth_library_inside{0}, synth_library_most_inside{0}, synth_library_calls{0};
thread_local int synth_library_depth = 0;   // the library may call its own entry points

struct InSynthLibrary {
    InSynthLibrary()
    {
        if (synth_library_depth++ > 0)
            return;
        synth_library_calls++;
        int now = ++synth_library_inside;
        for (int most = synth_library_most_inside; now > most && !synth_library_most_inside.compare_exchange_weak(most, now);) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ~InSynthLibrary()
    {
        if (--synth_library_depth == 0)
            synth_library_inside--;
    }
};

template <typename F> F synth_library_entry(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" fluid_settings_t *new_fluid_settings(void)
{
    static auto real = synth_library_entry<fluid_settings_t *(*)(void)>("new_fluid_settings");
    InSynthLibrary in;
    return real();
}

extern "C" void delete_fluid_settings(fluid_settings_t *settings)
{
    static auto real = synth_library_entry<void (*)(fluid_settings_t *)>("delete_fluid_settings");
    InSynthLibrary in;
    real(settings);
}

extern "C" fluid_synth_t *new_fluid_synth(fluid_settings_t *settings)
{
    static auto real = synth_library_entry<fluid_synth_t *(*)(fluid_settings_t *)>("new_fluid_synth");
    InSynthLibrary in;
    return real(settings);
}

extern "C" void delete_fluid_synth(fluid_synth_t *synth)
{
    static auto real = synth_library_entry<void (*)(fluid_synth_t *)>("delete_fluid_synth");
    InSynthLibrary in;
    real(synth);
}

extern "C" int fluid_synth_sfload(fluid_synth_t *synth, const char *filename, int reset_presets)
{
    static auto real = synth_library_entry<int (*)(fluid_synth_t *, const char *, int)>("fluid_synth_sfload");
    InSynthLibrary in;
    return real(synth, filename, reset_presets);
}

extern "C" int fluid_synth_program_select(fluid_synth_t *synth, int channel, int font, int bank, int preset)
{
    static auto real = synth_library_entry<int (*)(fluid_synth_t *, int, int, int, int)>("fluid_synth_program_select");
    InSynthLibrary in;
    return real(synth, channel, font, bank, preset);
}

namespace {

// Threads rendering side by side, whatever the machine's cores: on a single core they still
// take turns inside the library's calls (each waits there a moment), so a call left unguarded
// meets another.
constexpr int SIDE_BY_SIDE = 4;

// Short tunes, each on instruments of its own, so that the synthesizers load and drop different
// samples at the same time. The first render of a process is the one beside the others.
std::vector<Tune> short_tunes()
{
    static const u8 programs[][3] = {{0, 48, 32}, {60, 46, 43}, {73, 52, 33}, {24, 89, 38},
                                     {40, 19, 35}, {56, 11, 34}, {68, 95, 39}, {104, 49, 87}};
    std::vector<Tune> tunes;
    for (const u8 *p : programs) {
        Tune t = {"short.ogg", 120, 4, 60, SCALE_MINOR, 0.6f, {}, {}, "0"};
        t.parts[0] = {PART_MELODY, p[0], 0, 90, 50, 60, ""};
        t.parts[1] = {PART_CHORDS, p[1], -1, 70, 80, 70, "x-------x-------"};
        t.parts[2] = {PART_BASS, p[2], -2, 80, 64, 40, "r---r-f-r---o---"};
        t.parts[3] = {PART_DRUMS, 0, 0, 80, 64, 50, ""};
        t.sections[0] = {2, "0 4", "0:4 2:4 4:4 7:4", "", "0123", GROOVE_FIGHT, 1};
        tunes.push_back(t);
    }
    return tunes;
}

TEST(MusicRender, ATuneIsTheSameBytesBesideOtherTunesAsAlone)
{
    std::vector<Tune> tunes = short_tunes();
    const int count = static_cast<int>(tunes.size());
    std::vector<Bytes> first = music_render(tunes.data(), count, SIDE_BY_SIDE);
    std::vector<Bytes> again = music_render(tunes.data(), count, SIDE_BY_SIDE);
    for (int k = 0; k < count; k++) {
        std::vector<Bytes> alone = music_render(&tunes[k], 1, 1);
        ASSERT_FALSE(alone[0].empty()) << "tune " << k << " did not render";
        EXPECT_TRUE(first[k] == alone[0]) << "tune " << k << ", first render beside the others";
        EXPECT_TRUE(again[k] == alone[0]) << "tune " << k << ", second render beside the others";
    }
}

}  // namespace

namespace {

// Only the playing runs side by side: the making of a synth, its font and instruments (which
// load samples into the shared cache) and its deletion (which drops them) are one at a time.
TEST(MusicRender, NoTwoSynthesizersAreMadeLoadedOrDeletedAtOnce)
{
    std::vector<Tune> tunes = short_tunes();
    synth_library_most_inside = 0;
    synth_library_calls = 0;
    std::vector<Bytes> oggs = music_render(tunes.data(), static_cast<int>(tunes.size()), SIDE_BY_SIDE);
    for (size_t k = 0; k < oggs.size(); k++)
        ASSERT_FALSE(oggs[k].empty()) << "tune " << k << " did not render";
    EXPECT_GE(synth_library_calls, 5 * static_cast<int>(tunes.size())) << "the library's calls did not pass the count";
    EXPECT_EQ(synth_library_most_inside, 1) << "threads in the synthesizer library's shared set-up at once";
}

}  // namespace
