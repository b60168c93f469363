// The music step renders its tunes side by side, one synthesizer each: a tune must come out the
// same bytes whatever is rendered beside it. A program of its own, for its rand() below.
#include "tools/databuild/databuild.h"
#include "tools/databuild/sound/music_scores.h"

#include <gtest/gtest.h>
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

namespace {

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
    std::vector<Bytes> first = music_render(tunes.data(), count);
    std::vector<Bytes> again = music_render(tunes.data(), count);
    for (int k = 0; k < count; k++) {
        std::vector<Bytes> alone = music_render(&tunes[k], 1);
        ASSERT_FALSE(alone[0].empty()) << "tune " << k << " did not render";
        EXPECT_TRUE(first[k] == alone[0]) << "tune " << k << ", first render beside the others";
        EXPECT_TRUE(again[k] == alone[0]) << "tune " << k << ", second render beside the others";
    }
}

}  // namespace
