// Whoever a line of the story names is on the screen while the line stands there, from the
// tick its last word is typed until its page clears: over every page of the fifteen scripts
// (the opening story, both faction endings, the twelve character endings), played with the
// game's own tables and steps, each figure a line names stands in the part of a picture the
// screen shows (above the narration, below an ending's offer band), not hidden under a picture
// drawn over it nor, within its own picture, behind a prop or another figure, its head at least
// 12 pixels tall at 640 x 480. While a picture is still coming in only the page's last tick is
// judged. Once every picture has come to rest, each figure a line names stands at least 105
// pixels tall (or, where the screen shows only a strip of its picture, most of the strip's
// height), large enough to read who it is and what it does (a figure small on a wide floor is
// only a mark). Where the figures fell, and how much of each head the rest of its picture
// leaves seen, is the builder's record, figure-sheets/story-casts.txt.
#include "characters/characters.h"
#include "story/story.h"
#include "support/story_screens.h"
#include "support/test_paths.h"
#include "tools/databuild/pictures/scene.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The names the texts use, and the figures that stand for each in the pictures.
struct NamedFigure {
    const char *name;
    int who[2];   // -1: no second figure
};
const NamedFigure NAMES[] = {
    {"Zeus", {WHO_ZEUS, -1}},           {"Hera", {WHO_HERA, -1}},
    {"Apollo", {WHO_APOLLO, -1}},       {"Artemis", {WHO_ARTEMIS, -1}},
    {"Hades", {WHO_HADES, -1}},         {"Hermes", {WHO_HERMES, -1}},
    {"Hephaestus", {WHO_HEPHAESTUS, -1}}, {"Athena", {WHO_ATHENA, -1}},
    {"Poseidon", {WHO_POSEIDON, -1}},   {"Clotho", {WHO_CLOTHO, -1}},
    {"Lachesis", {WHO_LACHESIS, -1}},   {"Penelope", {WHO_PENELOPE, -1}},
    {"Andromeda", {WHO_ANDROMEDA, -1}}, {"Galatea", {WHO_GALATEA, -1}},
    {"Medea", {WHO_MEDEA, -1}},         {"Jason", {CHARACTER_JASON, -1}},
    {"Odysseus", {CHARACTER_ODYSSEUS, WHO_BEGGAR}}, {"Atalanta", {CHARACTER_ATALANTA, -1}},
    {"Perseus", {CHARACTER_PERSEUS, -1}}, {"Hippolyte", {CHARACTER_HIPPOLYTE, -1}},
    {"Polyphemus", {CHARACTER_POLYPHEMUS, -1}}, {"Cyclops", {CHARACTER_POLYPHEMUS, -1}},
    {"Minotaur", {CHARACTER_MINOTAUR, -1}}, {"Medusa", {CHARACTER_MEDUSA, WHO_MEDUSA_FREED}},
    {"Sphinx", {CHARACTER_SPHINX, -1}}, {"Hydra", {CHARACTER_HYDRA, -1}},
    {"Ares", {CHARACTER_ARES, -1}},     {"Atropos", {CHARACTER_ATROPOS, -1}},
};
// Words that name a place or a thing, not someone in the picture.
const char *const NOT_SOMEONE[] = {"Hades' gates", "from Hades", "to Hades", "to Argos", "Poseidon's temple"};

constexpr float HEAD_PIXELS = 12.0f;
constexpr float SCREEN_H_PIXELS = 480.0f;
constexpr float BODY_SHOWN = 0.5f;   // of a figure's box inside the part shown
constexpr float HIDES = 0.7f;        // a picture with a ground this strong hides what lies under it
constexpr float HEAD_SEEN = 0.75f;   // of a head, what its own picture's props and figures must leave seen
constexpr float BODY_AT_REST_PIXELS = 105.0f;   // a named figure's height on the screen once nothing moves in,
constexpr float BODY_OF_STRIP = 0.65f;           // or this much of a strip of its picture, where that is less

bool word_at(const std::string &text, size_t at, size_t length)
{
    auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    return (at == 0 || !letter(at - 1)) && (at + length >= text.size() || !letter(at + length));
}

// The names in the text on the screen, whatever their case (a speaker's name stands in capitals).
std::vector<const NamedFigure *> names_in(std::string text)
{
    for (const char *phrase : NOT_SOMEONE)
        for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase))
            text.replace(at, std::strlen(phrase), std::strlen(phrase), ' ');
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<const NamedFigure *> out;
    for (const NamedFigure &n : NAMES) {
        std::string name = n.name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1))
            if (word_at(lower, at, name.size())) {
                out.push_back(&n);
                break;
            }
    }
    return out;
}

StoryRect on_screen(const ShownPicture &o, const float *box)
{
    float w = o.whole.right - o.whole.left, h = o.whole.top - o.whole.bottom;
    return {o.whole.left + box[0] * w, o.whole.left + box[1] * w, o.whole.top - box[2] * h, o.whole.top - box[3] * h};
}

float area(const StoryRect &r)
{
    return std::max(0.0f, r.right - r.left) * std::max(0.0f, r.top - r.bottom);
}

StoryRect meet(const StoryRect &a, const StoryRect &b)
{
    return {std::max(a.left, b.left), std::min(a.right, b.right), std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

class StoryNamedFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        casts = story_casts_read();
        ASSERT_FALSE(casts.empty()) << TEST_NO_DATA_SET;
    }

    // Why no picture shows figure `n` as a reader needs it, or null when one does.
    std::string fault_of(const NamedFigure &n, const std::vector<ShownPicture> &shown, bool ending)
    {
        StoryRect lines = story_lines_band();
        float ceiling = ending ? std::min(STORY_SCREEN_HALF_H, ending_offer_band().bottom) : STORY_SCREEN_HALF_H;
        const StoryRect screen = {-STORY_SCREEN_HALF_W, STORY_SCREEN_HALF_W, ceiling, lines.top};
        std::string why = "in no picture shown";
        for (const ShownPicture &o : shown) {
            if (o.alpha < STORY_SHOWN_ALPHA || !casts.count(o.entry))
                continue;
            for (const CastFigure &f : casts[o.entry].figures) {
                if (f.who != n.who[0] && f.who != n.who[1])
                    continue;
                StoryRect head = on_screen(o, f.head), body = on_screen(o, f.body), part = meet(o.drawn, screen);
                float pixels = (head.top - head.bottom) * SCREEN_H_PIXELS / (2.0f * STORY_SCREEN_HALF_H);
                float tall = (body.top - body.bottom) * SCREEN_H_PIXELS / (2.0f * STORY_SCREEN_HALF_H);
                char text[160];
                if (area(meet(head, part)) < area(head) * 0.99f || area(meet(body, part)) < area(body) * BODY_SHOWN) {
                    snprintf(text, sizeof text, "out of the part shown in %s", o.entry.c_str());
                    why = text;
                } else if (hidden(o, head, shown)) {
                    why = "under a picture drawn over " + o.entry;
                } else if (f.head_seen < HEAD_SEEN) {
                    snprintf(text, sizeof text, "its head %.0f%% seen behind what stands before it in %s", f.head_seen * 100.0f,
                             o.entry.c_str());
                    why = text;
                } else if (pixels < HEAD_PIXELS) {
                    snprintf(text, sizeof text, "its head %.1f pixels tall in %s", pixels, o.entry.c_str());
                    why = text;
                } else if (tall < std::min(least_tall, BODY_OF_STRIP * (part.top - part.bottom) * SCREEN_H_PIXELS /
                                                                            (2.0f * STORY_SCREEN_HALF_H))) {
                    snprintf(text, sizeof text, "%.0f pixels tall at rest in %s", tall, o.entry.c_str());
                    why = text;
                } else {
                    return "";
                }
            }
        }
        return why;
    }

    bool hidden(const ShownPicture &o, const StoryRect &head, const std::vector<ShownPicture> &shown)
    {
        float x = (head.left + head.right) * 0.5f, y = (head.top + head.bottom) * 0.5f;
        for (const ShownPicture &over : shown)
            if (over.order > o.order && over.alpha >= HIDES && casts.count(over.entry) &&
                casts[over.entry].ground != STORY_GROUND_NONE && x > over.drawn.left && x < over.drawn.right &&
                y > over.drawn.bottom && y < over.drawn.top)
                return true;
        return false;
    }

    // The lines of the page a reader has whole: those ended, and the one typed up to its pauses.
    static std::string lines_read()
    {
        std::string text;
        for (u32 i = 0; i < std::min<u32>(story_line, 3); i++)
            text += std::string(story_lines[i]) + "\n";
        const char *rest = story_read_ptr + std::strspn(story_read_ptr, " ");
        if (story_line < 3 && (*rest == '\n' || *rest == '\0'))
            text += story_lines[story_line];
        return text;
    }

    // Judges the lines read whole against what the screen shows now; `settled`: nothing is still
    // coming in, or the page is about to clear (what shows then is what the page was read over).
    void judge(const std::string &script, const std::vector<ShownPicture> &shown, bool ending, bool settled)
    {
        bool coming_in = std::any_of(shown.begin(), shown.end(), [](const ShownPicture &o) { return o.coming_in; });
        if (coming_in && (!settled || least_tall > 0.0f))
            return;
        std::string text = lines_read();
        for (const NamedFigure *n : names_in(text)) {
            std::string key = script + " page " + std::to_string(story_page) + ": " + n->name;
            if (judged.count(key))
                continue;
            std::string why = fault_of(*n, shown, ending);
            moments++;
            if (least_tall > 0.0f)   // a size is judged as the page first stands whole, not as a picture draws back
                judged.insert(key);
            if (!why.empty()) {
                judged.insert(key);
                std::string line = text;
                std::replace(line.begin(), line.end(), '\n', '/');
                wrong += key + " " + why + ", under \"" + line + "\"\n";
            }
        }
    }

    // Plays the opening story and both faction endings, then the twelve character endings,
    // judging every page.
    void walk_quad_scripts()
    {
        for (u8 kind : {STORY_INTRO, STORY_ARES_WON, STORY_HEROES_WON}) {
            const StoryScript &script = story_scripts[kind];
            const char *slots[STORY_SLOTS] = {};
            story_script_begin(kind);
            story_slots_note(&script.scenes[0], slots);
            for (int t = 0; t < 30000 && !story_told(); t++) {
                if (story_screen_step()) {
                    story_slots_note(&script.scenes[story_scene], slots);
                    story_scene_apply();
                }
                judge(script.name, shown_quads(slots), false, page_clears_next() || story_told());
            }
        }
    }

    void walk_endings()
    {
        for (int id = 0; id < CHARACTER_COUNT; id++) {
            ending_script_begin(id);
            for (int t = 0; t < 30000; t++) {
                if (!ending_wait_step())
                    continue;
                if (ending_told())
                    break;
                ending_step();
                judge("ending " + std::to_string(id), shown_ending(id), true, page_clears_next() || ending_told());
            }
        }
    }

    // Whether the next typing step clears the page: it is full and its last break is in.
    static bool page_clears_next()
    {
        return story_line >= 3 && story_chars_typed < std::strlen(story_text);
    }

    float least_tall = 0.0f;   // the height a named figure needs, judged only at rest (0: none)
    std::map<std::string, CastRecord> casts;
    std::set<std::string> judged;
    std::string wrong;
    int moments = 0;
};

TEST_F(StoryNamedFigures, TheOpeningStoryAndTheFactionEndingsShowWhoeverTheirLinesName)
{
    walk_quad_scripts();
    EXPECT_GT(moments, 50);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

TEST_F(StoryNamedFigures, TheCharacterEndingsShowWhoeverTheirLinesName)
{
    walk_endings();
    EXPECT_GT(moments, 50);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

TEST_F(StoryNamedFigures, AtRestTheFiguresALineNamesStandLargeEnoughToAct)
{
    least_tall = BODY_AT_REST_PIXELS;
    walk_quad_scripts();
    walk_endings();
    EXPECT_GT(moments, 100);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

}  // namespace
