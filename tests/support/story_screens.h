// story_screens.h: the story screens as the tests read them: the builder's record of where each
// story picture's figures fell (figure-sheets/story-casts.txt) and what the screen shows of a
// running quad script's pictures; used by the tests of the story's pictures.
#pragma once

#include "story/story.h"
#include "tools/databuild/pictures/story_frames.h"

#include <map>
#include <string>
#include <vector>

// One figure of a picture: who it is (the builder's SceneWho), where it and its head fell,
// u0 u1 v0 v1 (0..1 across and down the picture), and the share of its head that nothing else
// in the picture stands in front of.
struct CastFigure {
    int who;
    float body[4];
    float head[4];
    float head_seen;
};
// A picture: its size, the window its cast was framed into, where the cast fell, its ground
// (the builder's StoryGround, STORY_GROUND_*), how much of its cast it frames (the builder's
// SceneFraming: FRAME_HALF_LENGTH runs on past the window's foot on purpose) and its figures.
struct CastRecord {
    int width, height;
    float window[4];
    float cast[4];
    int ground;
    int framing;
    std::vector<CastFigure> figures;
};

// The record by entry; empty when the data set has none.
std::map<std::string, CastRecord> story_casts_read();

// A picture on the screen: its whole rectangle (both halves of a picture in two), the part of
// it drawn, its alpha and its drawing order (later ones over earlier ones).
struct ShownPicture {
    std::string entry;
    StoryRect whole, drawn;
    float alpha;
    int order;
    bool coming_in;   // still fading in or sliding into place
};

// What the screen shows of the running quad script (the slots as story_slots_note keeps them),
// the halves of one picture as one.
std::vector<ShownPicture> shown_quads(const char *const slots[]);
// What the screen shows of the running character ending `id`: its current picture, and the
// one before it fading out over it.
std::vector<ShownPicture> shown_ending(int id);
