// The builder's measure of how much of a figure's head its picture shows (the story's record,
// figure-sheets/story-casts.txt, gives it per figure): on a small fixture of a head and a panel
// before it, what covers the head hides it, what the game draws see-through past it does not,
// and a head that shows no pixel of its own is not seen.
#include "engine/engine.h"
#include "support/draw_fixtures.h"
#include "support/gl_context.h"
#include "tools/databuild/figures/figure_render.h"


namespace {

constexpr int HEAD_BONE = 1;
constexpr f32 HEAD_Z = 18.0f;

// A model of one upright square facing the camera (-y) at y, `half` wide round (x, y, z), on
// `bone`, drawn in `pass` as a surface of `kind` with skin 0.
Model *square_model(u8 pass, u8 kind, f32 x, f32 y, f32 z, f32 half, int bone)
{
    EmdModel source = {};
    const EmdSurface surface = fixture_surface(pass, kind, 0);
    int a = emd_add_vertex(source, bone, {x - half, y, z - half});
    int b = emd_add_vertex(source, bone, {x + half, y, z - half});
    int c = emd_add_vertex(source, bone, {x + half, y, z + half});
    int d = emd_add_vertex(source, bone, {x - half, y, z + half});
    emd_add_quad(source, surface, a, b, c, d);
    return fixture_model(source);
}

class HeadSeenTest : public GlTest {
protected:
    // How much of the head square the measure finds seen, with a panel before it when
    // `panel_pass` is 0 or more (a surface of `panel_kind`, its skin of alpha `panel_alpha`);
    // the head counted by `bone`.
    f32 seen_with(int panel_pass, u8 panel_kind, u8 panel_alpha, int bone = HEAD_BONE, f32 head_x = 0.0f)
    {
        FigureModel head = {square_model(0, 0, head_x, 0, HEAD_Z, 1.0f, HEAD_BONE), {}, {}};
        u8 pass = static_cast<u8>(panel_pass < 0 ? 0 : panel_pass);
        FigureModel panel = {square_model(pass, panel_kind, 0, -5, HEAD_Z, 3.0f, 0), {}, {}};
        head.skins[0] = solid_texture(200, 160, 120);
        panel.skins[0] = solid_texture(90, 90, 200, panel_alpha);
        const FigureInScene items[2] = {{&head, {}, 0.0f}, {&panel, {}, 0.0f}};
        const FigureHeadBones heads[1] = {{0, {bone}, 1}};
        const FigureShot shot = {64, 64, {0, -60, HEAD_Z}, {0, 0, HEAD_Z}, 20.0f, {0, -1, 1}, 0.5f, 0.5f};
        f32 seen = -1.0f;
        figure_render_heads_seen(items, panel_pass < 0 ? 1 : 2, &shot, nullptr, heads, 1, &seen);
        model_free(head.model);
        model_free(panel.model);
        return seen;
    }
};

// A panel before the head, whole or by its texels: opaque; in the masked passes (2) alpha-tested
// (a plain surface) or held back and blended (an unlit one, as fire); blended (4). Texels of
// alpha 110 (0.43) pass the game's alpha test but blend less than half over what is behind.
TEST_F(HeadSeenTest, WhatCoversTheHeadHidesItAndWhatTheGameDrawsSeeThroughDoesNot)
{
    constexpr u8 PLAIN = 0, UNLIT = 2;
    struct Case {
        const char *what;
        int pass;   // -1: no panel
        u8 kind;
        u8 alpha;
        bool hidden;
    } cases[] = {
        {"nothing before it", -1, PLAIN, 255, false},
        {"an opaque panel", 0, PLAIN, 255, true},
        {"an alpha-tested panel of solid texels", 2, PLAIN, 255, true},
        {"an alpha-tested panel of texels past the cut", 2, PLAIN, 110, true},
        {"an alpha-tested panel of cut-out texels", 2, PLAIN, 0, false},
        {"a held-back panel of solid texels", 2, UNLIT, 255, true},
        {"a held-back panel of texels past the cut", 2, UNLIT, 110, false},
        {"a blended panel of opaque texels", 4, PLAIN, 255, true},
        {"a blended panel of faint texels", 4, PLAIN, 60, false},
    };
    for (const Case &c : cases) {
        f32 seen = seen_with(c.pass, c.kind, c.alpha);
        if (c.hidden)
            EXPECT_LT(seen, 0.05f) << c.what;
        else
            EXPECT_GT(seen, 0.95f) << c.what;
    }
}

// A head whose bones move no triangle, or that stands past the picture's edge, has nothing to
// be seen by.
TEST_F(HeadSeenTest, AHeadThatShowsNoPixelOfItsOwnIsNotSeen)
{
    EXPECT_EQ(seen_with(-1, 0, 255, HEAD_BONE + 5), 0.0f) << "bones that move nothing";
    EXPECT_EQ(seen_with(-1, 0, 255, HEAD_BONE, 100.0f), 0.0f) << "past the picture's edge";
}

}  // namespace
