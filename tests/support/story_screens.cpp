// The story screens as the tests read them (story_screens.h).
#include "support/story_screens.h"

#include "support/test_paths.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

// Reads the record line by line, skipping blank lines and lines starting with '#'; a file that
// does not open gives an empty map.
std::map<std::string, CastRecord> story_casts_read()
{
    std::map<std::string, CastRecord> out;
    std::ifstream in(test_data_set_dir() + "/figure-sheets/story-casts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string entry;
        CastRecord r = {};
        int count = 0;
        fields >> entry >> r.width >> r.height >> r.window[0] >> r.window[1] >> r.window[2] >> r.window[3] >> r.cast[0] >>
            r.cast[1] >> r.cast[2] >> r.cast[3] >> r.ground >> r.framing >> count;
        // A line whose fixed fields do not all parse is dropped whole.
        if (!fields)
            continue;
        for (int i = 0; i < count; i++) {
            CastFigure f;
            fields >> f.who;
            for (float &v : f.body)
                fields >> v;
            for (float &v : f.head)
                fields >> v;
            fields >> f.head_seen;
            // A figure that does not parse fully ends that line's figures; the record keeps the
            // ones read before it.
            if (!fields)
                break;
            r.figures.push_back(f);
        }
        // A later line for the same entry replaces the earlier one.
        out[entry] = r;
    }
    return out;
}

// Whether any quad showing `entry` (the picture in two by its left half) is still fading in.
static bool picture_coming_in(const char *const slots[], const char *entry)
{
    // Bounded by STORY_QUADS as well, so a count past the array is never read.
    for (u32 i = 0; i < story_quad_count && i < STORY_QUADS; i++) {
        const StoryQuad &q = story_quads[i];
        const char *shows = q.texture < STORY_SLOTS ? slots[q.texture] : nullptr;
        // The right half is matched under the left half's name, so either half of a picture in two
        // counts for the picture.
        if (shows && std::strcmp(shows, STORY_HALF_RIGHT) == 0)
            shows = STORY_HALF_LEFT;
        // Fading in means the quad has QUAD_FADE, a positive alpha step and an alpha still below
        // 1.
        if (shows && std::strcmp(shows, entry) == 0 && (q.flags & QUAD_FADE) && q.alpha_step > 0.0f && q.alpha < 1.0f)
            return true;
    }
    return false;
}

std::vector<ShownPicture> shown_quads(const char *const slots[])
{
    StoryShown quads[STORY_QUADS];
    int count = story_quads_shown(slots, quads);
    std::vector<ShownPicture> shown;
    for (int i = 0; i < count; i++)
        shown.push_back({quads[i].entry, quads[i].whole, quads[i].drawn, quads[i].alpha, quads[i].quad,
                         picture_coming_in(slots, quads[i].entry)});
    return shown;
}

std::vector<ShownPicture> shown_ending(int id)
{
    std::vector<ShownPicture> shown;
    // The same fade value sets both pictures' alphas: f for a first picture coming in, 1 - f for
    // the previous one going out, so at f = 0.25 the old one shows at 0.75.
    float f = story_picture_fade;
    // The first picture fades in; a later one is opaque, uncovered by the one before it
    // fading out over it.
    if (ending_texture < ENDING_PICTURES && ending_scripts[id][ending_texture].entry) {
        StoryRect now = ending_current_rect();
        shown.push_back({ending_scripts[id][ending_texture].entry, now, now, ending_texture == 0 ? f : 1.0f, 0, f < 1.0f});
    }
    // A previous picture exists only after the first; it is drawn over the current one (order 1)
    // and is never counted as coming in.
    if (ending_texture > 0 && ending_prev_texture < ENDING_PICTURES && ending_scripts[id][ending_prev_texture].entry) {
        StoryRect before = ending_prev_quad_rect();
        shown.push_back({ending_scripts[id][ending_prev_texture].entry, before, before, 1.0f - f, 1, false});
    }
    return shown;
}
