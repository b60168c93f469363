// The story's pages as a player reads them, over every page of every script (the opening
// story, both faction endings, the twelve endings), played with the game's own tables and
// steps: while a line is typed (and from the tick a picture of the opening story or a faction
// ending fades in far enough to show), the figures of the picture it speaks of stand whole inside
// the part of that picture the screen shows, above the narration and below an ending's offer
// band (where the builder says their cast fell, figure-sheets/story-casts.txt), a figure in
// the half of a picture in two that is still to come waiting for it, and of a picture the
// builder frames half-length on purpose (its record says so) the heads alone; and every
// page's words stand complete on the screen for 1.5 s or more before the page clears.
#include "characters/characters.h"
#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/game.h"
#include "story/story.h"
#include "support/data_set.h"
#include "support/draw_fixtures.h"
#include "support/fake_audio.h"
#include "support/story_screens.h"
#include "support/test_paths.h"
#include "tools/databuild/pictures/story_frames.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float TOP_TOGETHER = 0.01f;
constexpr float SLACK = 0.01f;   // of the picture's size: the cast's bounds are a box round its reach

using OnScreen = ShownPicture;

class StoryComposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        casts = story_casts_read();
        ASSERT_FALSE(casts.empty()) << TEST_NO_DATA_SET;
    }

    // The pictures the line now typed speaks of (those on top) stand where they may.
    void judge(const std::string &script, const std::vector<OnScreen> &shown, bool ending)
    {
        float top = 0.0f;
        for (const OnScreen &o : shown)
            top = std::max(top, o.alpha);
        for (const OnScreen &o : shown) {
            if (o.alpha < STORY_SHOWN_ALPHA || o.alpha < top - TOP_TOGETHER || !casts.count(o.entry))
                continue;
            const CastRecord &record = casts[o.entry];
            if (record.cast[1] - record.cast[0] <= 0.0f)   // a picture with no one in it
                continue;
            moments++;
            const char *fault = o.entry == STORY_HALF_LEFT               ? halves_fault(o, record, ending)
                                : record.framing == FRAME_HALF_LENGTH ? heads_fault(o, record, ending)
                                                                      : box_fault(o, record.cast, ending);
            if (fault)
                wrong.insert(script + ": " + o.entry + " under \"" + story_lines[story_line] + "\": its figures run " + fault);
        }
    }

    // The box c (0..1 across and down the picture, `slack` inside its bounds) on the screen.
    static StoryRect box_on_screen(const OnScreen &o, const float *c, float slack = SLACK)
    {
        float w = o.whole.right - o.whole.left, h = o.whole.top - o.whole.bottom;
        return {o.whole.left + (c[0] + slack) * w, o.whole.left + (c[1] - slack) * w, o.whole.top - (c[2] + slack) * h,
                o.whole.top - (c[3] - slack) * h};
    }

    // Where the figures in the box c run out of the part of the picture the screen shows.
    static const char *box_fault(const OnScreen &o, const float *c, bool ending, float slack = SLACK)
    {
        StoryRect lines = story_lines_band(), f = box_on_screen(o, c, slack);
        float ceiling = ending ? std::min(STORY_SCREEN_HALF_H, ending_offer_band().bottom) : STORY_SCREEN_HALF_H;
        return f.left < std::max(o.drawn.left, -STORY_SCREEN_HALF_W)     ? "past the left"
               : f.right > std::min(o.drawn.right, STORY_SCREEN_HALF_W) ? "past the right"
               : f.top > std::min(o.drawn.top, ceiling)                 ? (ending ? "into the offer band" : "past the top")
               : f.bottom < std::max(o.drawn.bottom, lines.top)         ? "into the narration"
                                                                        : nullptr;
    }

    // A picture framed half-length on purpose runs on under the narration: there every head,
    // to its bounds, stands whole in the part the screen shows, above the narration.
    static const char *heads_fault(const OnScreen &o, const CastRecord &record, bool ending)
    {
        for (const CastFigure &c : record.figures)
            if (box_fault(o, c.head, ending, 0.0f))
                return "with a head out of the part shown (half-length)";
        return record.figures.empty() ? "with no figure in its record (half-length)" : nullptr;
    }

    // A picture in two halves, figure by figure: none stands across the join, and one wholly
    // inside a half not shown yet waits for it; the others stand whole in what shows.
    static const char *halves_fault(const OnScreen &o, const CastRecord &record, bool ending)
    {
        if (record.figures.empty())
            return box_fault(o, record.cast, ending);
        float join = (o.whole.left + o.whole.right) * 0.5f;
        for (const CastFigure &c : record.figures) {
            StoryRect f = box_on_screen(o, c.body);
            if (f.left < join && f.right > join)
                return "across the join of its halves";
            if (f.left >= o.drawn.right || f.right <= o.drawn.left)
                continue;
            if (const char *fault = box_fault(o, c.body, ending))
                return fault;
        }
        return nullptr;
    }

    std::map<std::string, CastRecord> casts;
    std::set<std::string> wrong;
    int moments = 0;
};

TEST_F(StoryComposition, WhileALineIsTypedThePicturesFiguresStandWholeOnTheScreen)
{
    for (u8 kind : {STORY_INTRO, STORY_ARES_WON, STORY_HEROES_WON}) {
        const StoryScript &script = story_scripts[kind];
        const char *slots[STORY_SLOTS] = {};
        story_script_begin(kind);
        story_slots_note(&script.scenes[0], slots);
        int last = -1;
        std::map<std::string, float> before;   // each picture's alpha the tick before
        for (int t = 0; t < 30000 && !story_told(); t++) {
            if (story_screen_step()) {
                story_slots_note(&script.scenes[story_scene], slots);
                story_scene_apply();
            }
            std::vector<OnScreen> shown = shown_quads(slots), appearing;
            if (story_line_moment(&last))
                judge(script.name, shown, false);
            // A picture fading in is judged from the tick it shows as well: one that comes in
            // large and draws back (the hall) holds its figures whole from the first.
            std::map<std::string, float> now;
            for (const OnScreen &o : shown) {
                if (before[o.entry] < STORY_SHOWN_ALPHA && o.alpha >= STORY_SHOWN_ALPHA)
                    appearing.push_back(o);
                now[o.entry] = o.alpha;
            }
            before = now;
            if (!appearing.empty())
                judge(std::string(script.name) + " as it shows", appearing, false);
        }
    }
    // An ending's picture coming in is judged where it comes to rest: the slide moves it whole.
    for (int id = 0; id < CHARACTER_COUNT; id++) {
        ending_script_begin(id);
        int last = -1;
        for (int t = 0; t < 30000 && story_end_stamp == 0; t++) {
            if (!ending_wait_step())
                continue;
            if (ending_told())
                break;
            ending_step();
            if (!story_line_moment(&last))
                continue;
            float f = story_picture_fade;
            StoryRect now = ending_quad_rect(story_picture_index), before = ending_prev_quad_rect();
            std::vector<OnScreen> shown = {{ending_scripts[id][ending_texture].entry, now, now, f, 0, false}};
            if (ending_texture > 0)
                shown.push_back({ending_scripts[id][ending_prev_texture].entry, before, before, 1.0f - f, 1, false});
            judge("ending " + std::to_string(id), shown, true);
        }
    }
    EXPECT_GT(moments, 300);
    std::string all;
    for (const std::string &line : wrong)
        all += line + "\n";
    EXPECT_TRUE(wrong.empty()) << all;
}

// Every page's words stand complete for 90 ticks or more before the page clears: the pause
// spaces of a page come after its last word.
TEST(StoryPages, EveryPagesWordsStandOneAndAHalfSecondsBeforeItClears)
{
    constexpr int HOLD_TICKS = 90;
    std::vector<std::pair<std::string, const char *>> texts = {{"intro", intro_narration},
                                                                {"ares-won", faction_ending_text(STORY_ARES_WON)},
                                                                {"heroes-won", faction_ending_text(STORY_HEROES_WON)}};
    for (int id = 0; id < CHARACTER_COUNT; id++)
        texts.push_back({"ending " + std::to_string(id), ending_text(id)});
    std::ostringstream wrong;
    int pages = 0;
    for (const auto &[name, text] : texts) {
        story_text_start(text);
        int last_word = -1;
        for (int tick = 1; tick < 30000 && story_chars_typed < std::strlen(story_text); tick++) {
            u32 before = story_chars_typed;
            bool turned = story_typewriter_step();
            if (turned) {
                pages++;
                if (last_word >= 0 && tick - last_word < HOLD_TICKS)
                    wrong << name << " page " << story_page - 1 << ": its words stand " << tick - last_word << " ticks\n";
                last_word = -1;
            }
            if (story_chars_typed > before && std::strchr(" \n", story_read_ptr[-1]) == nullptr)
                last_word = tick;
        }
    }
    EXPECT_GT(pages, 200);
    EXPECT_TRUE(wrong.str().empty()) << wrong.str();
}

// Every head stands whole where its picture is drawn: inside the picture, and on a picture
// with a ground of its own (figures laid over a picture that fades first: the six heroes'
// tiles, Zeus among the champions), clear of the fall of that ground toward its edges, which
// takes the figures with it (a head there is cut by the tile's edge). Read from the pictures
// themselves, where the builder's record says each head fell.
TEST(StoryHeads, EveryHeadStandsWholeWhereItsPictureIsDrawn)
{
    constexpr float OPAQUE = 0.9f;   // of full alpha, everywhere in a head's box
    std::map<std::string, CastRecord> casts = story_casts_read();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_TRUE(archive && !casts.empty()) << TEST_NO_DATA_SET;
    std::ostringstream wrong;
    int heads = 0;
    for (const auto &[entry, record] : casts) {
        Picture picture = record.ground == STORY_GROUND_OWN ? archive_picture(archive, entry.c_str()) : Picture{};
        for (const CastFigure &f : record.figures) {
            heads++;
            const float *h = f.head;
            if (h[0] < 0.0f || h[1] > 1.0f || h[2] < 0.0f || h[3] > 1.0f) {
                wrong << entry << ": the head of figure " << f.who << " runs past the picture's edge\n";
                continue;
            }
            if (!picture.pixels)
                continue;
            // The box less a pixel round it: its edge is the head's own rounded bounds.
            int x0 = static_cast<int>(h[0] * picture.width) + 1, x1 = static_cast<int>(h[1] * picture.width) - 1;
            int y0 = static_cast<int>(h[2] * picture.height) + 1, y1 = static_cast<int>(h[3] * picture.height) - 1;
            int least = 255;
            for (int y = y0; y <= y1; y++)
                for (int x = x0; x <= x1; x++)
                    least = std::min<int>(least, picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4 + 3]);
            if (least < OPAQUE * 255.0f)
                wrong << entry << ": the head of figure " << f.who << " fades with its ground's edge (alpha " << least
                      << " of 255)\n";
        }
        picture_free(&picture);
    }
    archive_close(archive);
    EXPECT_GT(heads, 100);
    EXPECT_TRUE(wrong.str().empty()) << wrong.str();
}

// A picture that brings only its figures stands over a picture with a ground; where the script
// fades that ground out first, the figures keep a ground of their own and never stand over
// black (the opening story's Zeus among the champions, the six heroes after the forge).
class StoryGrounds : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        casts = story_casts_read();
        archive = archive_open(test_data_archive_path().c_str());
        ASSERT_TRUE(archive && !casts.empty()) << TEST_NO_DATA_SET;
        previous = asset_archive;
        asset_archive = archive;
        fake_audio_install();
    }
    void TearDown() override
    {
        texture_table_delete(screen_textures, SCREEN_TEXTURES);
        fake_audio_remove();
        asset_archive = previous;
        archive_close(archive);
    }
    // The strongest picture with a ground drawn before quad i, under the middle of its rect.
    float ground_alpha(u32 i)
    {
        StoryRect r = story_quad_rect(&story_quads[i]);
        float cx = (r.left + r.right) * 0.5f, cy = (r.top + r.bottom) * 0.5f, best = -1.0f;
        for (u32 j = 0; j < i; j++) {
            const char *entry = story_slot_entries[story_quads[j].texture];
            StoryRect g = story_quad_rect(&story_quads[j]);
            if (entry && casts.count(entry) && casts[entry].ground < STORY_GROUND_NONE && cx > g.left && cx < g.right &&
                cy > g.bottom && cy < g.top)
                best = std::max(best, story_quads[j].alpha);
        }
        return best;
    }
    // How much of quad i's part of the screen above the narration is lit, 0..1: figures alone
    // on black light a part of it, figures on a ground of their own nearly all.
    float lit_share(u32 i)
    {
        constexpr int LIT = 8;   // of 255, any channel
        StoryRect r = story_quad_rect(&story_quads[i]);
        int x0, y0, x1, y1;
        eye_to_pixel(std::max(r.left, -STORY_SCREEN_HALF_W), std::max(r.bottom, story_lines_band().top), -STORY_EYE_DISTANCE,
                     &x0, &y0);
        eye_to_pixel(std::min(r.right, STORY_SCREEN_HALF_W), std::min(r.top, STORY_SCREEN_HALF_H), -STORY_EYE_DISTANCE, &x1,
                     &y1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        story_screen_draw();
        std::vector<u8> pixels = window_pixels();
        int lit = 0, count = 0;
        for (int y = std::max(0, std::min(y0, y1)); y < std::min(GL_TEST_HEIGHT, std::max(y0, y1)); y++)
            for (int x = std::max(0, x0); x < std::min(GL_TEST_WIDTH, x1); x++, count++) {
                const u8 *p = &pixels[(static_cast<size_t>(y) * GL_TEST_WIDTH + x) * 4];
                lit += std::max({p[0], p[1], p[2]}) > LIT;
            }
        return count ? static_cast<float>(lit) / count : 1.0f;
    }
    std::map<std::string, CastRecord> casts;
    ArchiveHandle archive = 0, previous = 0;
};

TEST_F(StoryGrounds, FiguresOverAGroundThatFadesFirstKeepAGroundOfTheirOwn)
{
    constexpr float STRONG = 0.5f, FADED_FIRST = 0.3f;
    constexpr float GROUNDED = 0.5f;   // figures alone light about a third of their part of the screen
    constexpr int EVERY = 20;   // ticks between looks
    ASSERT_EQ(intro_start(), 0);
    int checked = 0;
    for (int t = 0; t < 30000 && game_state == STATE_INTRO; t++) {
        intro_tick();
        for (u32 i = 0; t % EVERY == 0 && i < story_quad_count && i < STORY_QUADS; i++) {
            const char *entry = story_slot_entries[story_quads[i].texture];
            if (!entry || !casts.count(entry) || casts[entry].ground < STORY_GROUND_NONE || story_quads[i].alpha < STRONG)
                continue;
            float ground = ground_alpha(i);
            if (ground < 0.0f || ground > story_quads[i].alpha - FADED_FIRST)
                continue;
            checked++;
            EXPECT_GE(lit_share(i), GROUNDED) << entry << " stands over black at tick " << t;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
