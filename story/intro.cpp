// The opening story: the Moirae tell how Ares challenged Zeus and how the tournament began,
// over 26 scenes of pictures that drift and fade while the narration is typed beneath them.
#include "story/story.h"

#include "story/story_local.h"

#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/game.h"

#include <allegro.h>

#include <iterator>

// Page structure: three blank pages under the logos, the Moirae one per page, two blank pages,
// the tale on pages 8 to 27 (12 blank), the Moirae again, a last blank page. Trailing spaces
// are reading pauses: a space takes as long to type as a letter.
const char intro_narration[] =
    "                                            \n"
    "\n"
    "\n"
    "                                            \n"
    "\n"
    "\n"
    "                                            \n"
    "\n"
    "\n"
    "CLOTHO:\n"
    "\"We are the Moirae, the Fates of gods and men. I am Clotho:\n"
    "I spin the thread of every life.\"                        \n"
    "LACHESIS:         \n"
    "\"I am Lachesis: I measure its length.\"                     \n"
    "\n"
    "ATROPOS:\n"
    "\"And I am Atropos, who cuts it. Hear how the threads\n"
    "of the gods were nearly cut.\"                        \n"
    "                  \n"
    "\n"
    "\n"
    "                  \n"
    "\n"
    "\n"
    "\"It happened once, that Ares, god of war, grew\n"
    "weary of the long peace of his father Zeus.\"               \n"
    "         \n"
    "\"In peace no altar burned for him.\"                        \n"
    "\n"
    "\n"
    "\"Mortals prayed to the other gods, and his fire\n"
    "went out. Alone, Ares turned on his father.\"               \n"
    "       \n"
    "\"So Ares climbed Olympus in his bronze and called\n"
    "his father too old to rule the sky.\"                       \n"
    "\n"
    "         \n"
    "\n"
    "\n"
    "\"Thunder rolled over the mountain.\"                  \n"
    "\n"
    "\n"
    "\"In the hall, Artemis, Apollo and Hades\n"
    "fell still. Ares took the throne.\"                    \n"
    "\n"
    "\"Zeus rose in fury, but a war of gods would\n"
    "burn the earth to ash.\"                  \n"
    "\n"
    "\"Hera spoke: let no god strike a god. Let heroes\n"
    "and monsters fight instead.\"                        \n"
    "\n"
    "\"The last to stand would choose a king.\"                   \n"
    "\n"
    "\n"
    "\"Zeus sent word to the heroes; Ares called\n"
    "the Minotaur, Medusa, the Sphinx, the Hydra.\"          \n"
    "           \n"
    "\"Ares' daughter Hippolyte came too.\"                 \n"
    "\n"
    "\n"
    "\"They all came, heroes and monsters, and\n"
    "in ten arenas they would fight one on one.\"                \n"
    "     \n"
    "\"Beneath the mountain Hephaestus built the\n"
    "arenas, from Athens to Hades' gates.\"                      \n"
    " \n"
    "\"Day and night his hammer rang.\"                     \n"
    "\n"
    "\n"
    "\"His sparks lit up the night.\"                      \n"
    "\n"
    "\n"
    "\"Even Atropos took a side.\"                     \n"
    "\n"
    "\n"
    "\"The crowds of heaven came to watch, and each\n"
    "champion had a god behind him, ready to lend\n"
    "his power.\"                     \n"
    "\"Jason, Odysseus, swift Atalanta, Perseus and\n"
    "the Cyclops; Hippolyte against them.\"                   \n"
    "\n"
    "\"So began the tournament of Tavrosk.\"                      \n"
    "                                     \n"
    "\n"
    "CLOTHO:\n"
    "\"The thread is spun.\"                       \n"
    "\n"
    "LACHESIS:\n"
    "\"Its length is measured.\"                       \n"
    "\n"
    "ATROPOS:\n"
    "\"Now let us see whose thread I cut.\"                       \n"
    "\n"
    "                                         \n"
    "       \n";
static_assert(sizeof intro_narration == 2430, "the narration's pacing is counted in characters");

constexpr int FIRST_SCENE_LOAD_ERROR = 21, LAST_SCENE_LOAD_ERROR = 23;

int intro_next_scene()
{
    if (story_scene == 0 || story_scene >= story_scripts[STORY_INTRO].scene_count)
        return 0;
    if (!story_scene_pictures_load(&story_scripts[STORY_INTRO].scenes[story_scene])) {
        if (story_scene >= FIRST_SCENE_LOAD_ERROR && story_scene <= LAST_SCENE_LOAD_ERROR)
            load_error = 1;
        return 2;
    }
    story_scene_apply();
    return 0;
}

int intro_start()
{
    return story_script_start(STORY_INTRO, "musica/cinematic1.ogg", false, STATE_INTRO);
}

// To the title, fading in from black, with its tune; a tune that fails ends the game.
static void intro_leave(bool skipped)
{
    music_stop();
    // The story's pictures go with it: no later screen counts them as its own.
    for (int slot = 0; slot < SCREEN_TEXTURES; slot++)
        story_slot_release(slot);
    title_menu_enter();
    fade_colour = 0.0f;
    fade_level = 1.0f;
    fade_mode = FADE_IN;
    if (music_play("musica/titulo.ogg") != 0) {
        quit_request = 1;
        if (skipped)
            load_error = 1;
    }
}

void intro_tick()
{
    if (story_scene > INTRO_LAST_SCENE)
        story_scene = INTRO_LAST_SCENE;
    if (key[KEY_ESC] || input_start[0] || input_start[1]) {
        latch_start[0] = latch_start[1] = 1;
        latch_esc = 1;   // the held key is spent here, not on the title
        intro_leave(true);
        return;
    }
    if (story_told()) {
        intro_leave(false);
        return;
    }
    if (story_screen_step() && intro_next_scene() == 2) {
        quit_request = 1;
        load_error = 0xff;
    }
}

// Each logo fades in over 15 typed characters, holds, and fades out 15 before it is gone.
static f32 logo_alpha(u32 n)
{
    constexpr f32 FADE_CHARS = 15.0f;
    f32 a = n < 30 ? static_cast<f32>(n) / FADE_CHARS : 1.0f - static_cast<f32>(n - 30) / FADE_CHARS;
    return a > 1.0f ? 1.0f : a < 0.0f ? 0.0f : a;
}

void intro_logos_draw()
{
    static const f32 maker[4][3] = {{-4.5f, 4.5f, 0}, {-4.5f, -4.5f, 0}, {4.5f, -4.5f, 0}, {4.5f, 4.5f, 0}};
    static const f32 game[4][3] = {{-5, 2.5f, 0}, {-5, -2.5f, 0}, {5, -2.5f, 0}, {5, 2.5f, 0}};
    static const f32 centre[3] = {0, 0, 0};
    u32 n = story_chars_typed;
    if (n <= 59)
        story_picture_draw(INTRO_SLOT_MAKER_LOGO, maker, centre, logo_alpha(n));
    else if (n <= 119)
        story_picture_draw(INTRO_SLOT_GAME_LOGO, game, centre, logo_alpha(n - 60));
}
