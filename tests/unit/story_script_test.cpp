// The story's scripts as tables: the opening story, both faction endings and the twelve
// character endings, run tick by tick without their pictures, give the quads and pictures they
// were written to give at every tick. A fingerprint of every tick's state stands for the whole
// run: a moved quad, a changed step, a cue or a page turn a tick early changes it.
#include "game/game.h"
#include "story/story.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Fingerprint {
    unsigned long long hash = 1469598103934665603ull;
    void mix(const void *data, size_t size)
    {
        const unsigned char *bytes = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; i++)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    // The quads on show and where the script stands (not how far the typing is into a page:
    // the texts may move pause spaces within a page).
    void mix_quads()
    {
        mix(&story_quad_count, sizeof story_quad_count);
        mix(story_quads, sizeof(StoryQuad) * story_quad_count);
        mix(&story_scene, sizeof story_scene);
        mix(&story_page, sizeof story_page);
    }
    void mix_ending()
    {
        mix(&story_picture_fade, sizeof story_picture_fade);
        mix(&story_picture_index, sizeof story_picture_index);
        mix(&ending_texture, sizeof ending_texture);
        mix(&ending_prev_texture, sizeof ending_prev_texture);
        mix(&ending_draw_mode, sizeof ending_draw_mode);
        mix(&story_page, sizeof story_page);
        mix(&story_end_stamp, sizeof story_end_stamp);
    }
};

struct ScriptRun {
    int ticks;
    unsigned long long hash;
};

TEST(StoryScripts, TheQuadScriptsGiveTheirQuadsAtEveryTick)
{
    // By StoryKind: Ares' ending, the heroes', the opening story. Ares' ending's pages turn where
    // its words need them: the first holds "That is why he lost." and a line of pause, the fifth
    // speaks of his champions, the blank fourth and last pages are shorter by as much.
    const ScriptRun expected[] = {{6616, 0x19d3b7afbb3b4bd5ull}, {3636, 0xb427904508f9af5bull}, {11891, 0xc6b27b343f140c48ull}};
    for (u8 kind = STORY_ARES_WON; kind <= STORY_INTRO; kind++) {
        Fingerprint print;
        story_script_begin(kind);
        print.mix_quads();
        int ticks = 0;
        for (; !story_told() && ticks < 30000; ticks++) {
            if (story_screen_step())
                story_scene_apply();
            print.mix_quads();
        }
        EXPECT_EQ(ticks, expected[kind].ticks) << story_scripts[kind].name;
        EXPECT_EQ(print.hash, expected[kind].hash) << story_scripts[kind].name;
    }
}

TEST(StoryScripts, TheEndingsGiveTheirPicturesAtEveryTick)
{
    const ScriptRun expected[CHARACTER_COUNT] = {
        {3457, 0xbdb8140a605cfcbcull},   {8117, 0x3eccbfa36b5477e8ull}, {5862, 0x400802e643c76748ull},
        {9787, 0x69383230a0aa0d56ull},  {5867, 0x837a2f45b70c4edull},  {6777, 0x547ee4e994e06129ull},
        {6137, 0x8b3498905e959321ull},  {4567, 0x0214121ea4b643b2ull}, {3597, 0xc2b9706b9fc5592full},
        {2857, 0x514b258843384a23ull},  {3467, 0x16ff17d3f38cf5f5ull}, {2924, 0xfd2f6ff7f169b860ull},
    };
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        Fingerprint print;
        ending_script_begin(id);
        print.mix_ending();
        int ticks = 0;
        for (; story_end_stamp == 0 && ticks < 30000; ticks++) {
            if (ending_wait_step()) {
                if (ending_told())
                    story_end_stamp = story_ticks;
                else
                    ending_step();
            }
            print.mix_ending();
        }
        EXPECT_EQ(ticks, expected[id].ticks) << "ending " << id;
        EXPECT_EQ(print.hash, expected[id].hash) << "ending " << id;
    }
}

}  // namespace
