// The story screens as the tests read them (story_screens.h).
#include "support/story_screens.h"

#include "support/test_paths.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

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
            r.cast[1] >> r.cast[2] >> r.cast[3] >> r.ground >> count;
        if (!fields)
            continue;
        for (int i = 0; i < count; i++) {
            CastFigure f;
            fields >> f.who;
            for (float &v : f.body)
                fields >> v;
            for (float &v : f.head)
                fields >> v;
            if (!fields)
                break;
            r.figures.push_back(f);
        }
        out[entry] = r;
    }
    return out;
}

void shown_slots_note(const StoryScene &scene, const char *slots[])
{
    for (int slot = 0; slot < 16; slot++)
        if (scene.release_mask & (1u << slot))
            slots[slot] = nullptr;
    for (const StoryPicture &p : scene.loads)
        if (p.slot >= 0 && p.entry)
            slots[p.slot] = p.entry;
}

std::vector<ShownPicture> shown_quads(const char *const slots[])
{
    std::vector<ShownPicture> shown;
    for (u32 i = 0; i < story_quad_count && i < STORY_QUADS; i++) {
        const StoryQuad &q = story_quads[i];
        const char *entry = q.texture < 16 ? slots[q.texture] : nullptr;
        if (!entry)
            continue;
        StoryRect drawn = story_quad_rect(&q), whole = drawn;
        float w = drawn.right - drawn.left;
        bool left = std::strcmp(entry, STORY_HALF_LEFT_ENTRY) == 0, right = std::strcmp(entry, STORY_HALF_RIGHT_ENTRY) == 0;
        if (left)
            whole.right += w;
        if (right)
            whole.left -= w, entry = STORY_HALF_LEFT_ENTRY;
        bool coming_in = (q.flags & QUAD_FADE) && q.alpha_step > 0.0f && q.alpha < 1.0f;
        auto same = std::find_if(shown.begin(), shown.end(), [&](const ShownPicture &o) { return o.entry == entry; });
        if (same == shown.end()) {
            shown.push_back({entry, whole, drawn, q.alpha, static_cast<int>(i), coming_in});
            continue;
        }
        if (q.alpha >= SHOWN_PICTURE_ALPHA && same->alpha >= SHOWN_PICTURE_ALPHA)
            same->drawn = {std::min(same->drawn.left, drawn.left), std::max(same->drawn.right, drawn.right), same->drawn.top,
                           same->drawn.bottom};
        else if (q.alpha >= SHOWN_PICTURE_ALPHA)
            same->drawn = drawn;
        same->alpha = std::max(same->alpha, q.alpha);
        same->coming_in = same->coming_in || coming_in;
    }
    return shown;
}

std::vector<ShownPicture> shown_ending(int id)
{
    std::vector<ShownPicture> shown;
    float f = story_picture_fade;
    // The first picture fades in; a later one is opaque, uncovered by the one before it
    // fading out over it.
    if (ending_texture < ENDING_PICTURES && ending_scripts[id][ending_texture].entry) {
        StoryRect now = ending_current_rect();
        shown.push_back({ending_scripts[id][ending_texture].entry, now, now, ending_texture == 0 ? f : 1.0f, 0, f < 1.0f});
    }
    if (ending_texture > 0 && ending_prev_texture < ENDING_PICTURES && ending_scripts[id][ending_prev_texture].entry)
        shown.push_back({ending_scripts[id][ending_prev_texture].entry, ending_prev_rect, ending_prev_rect, 1.0f - f, 1, false});
    return shown;
}
