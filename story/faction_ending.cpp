// The faction endings: how the tournament ended for Ares' side or for Zeus' heroes, told by
// Atropos or a narrator over drifting pictures, before the credits roll.
#include "story/story.h"

#include "story/story_local.h"

#include "engine/engine.h"
#include "game/game.h"

#include <cstring>
#include <iterator>

// faction_ending_tick caps story_scene at this value on every tick, before it tests for leaving or
// steps the screen.
constexpr u32 SCENE_CLAMP = 26;

// Atropos tells Ares' win. The typewriter takes as long over a space as over a letter, so the
// trailing spaces and the blank lines are reading pauses. The page breaks fall on the line breaks,
// three lines to a page, so editing this text moves every page and scene cue after the edit.
const char faction_text_ares[] =
    "                                            \n"
    "\n"
    "\n"
    "Zeus never expected this to happen. That is why he lost.                \n"
    "        \n"
    "\n"
    "Ares' champions won, one after another: the throne was\n"
    "his.                     \n"
    "\n"
    "The gods watched in silence as the god of war climbed\n"
    "the steps.                        \n"
    "\n"
    "               \n"
    "\n"
    "\n"
    "Wars broke out in every Greek city, and his champions\n"
    "had never been so happy.                     \n"
    "\n"
    "The other gods' temples fell silent, and the altars of war\n"
    "burned.                   \n"
    "\n"
    "So I, the Fate who cuts, intervened.                         \n"
    "\n"
    "\n"
    "I took my shears up to Olympus, to the new king of the\n"
    "gods.                      \n"
    "\n"
    "ATROPOS:\n"
    "\"Your thread is long, war god. Still, a thread.\"                   \n"
    "\n"
    "ARES:\n"
    "\"You would not dare. I am king of the gods.\"                     \n"
    "\n"
    "ATROPOS:\n"
    "\"Kings come and go. I have cut kings' threads.\"                   \n"
    "\n"
    "ARES:\n"
    "\"What do you want?\"                   \n"
    "\n"
    "ATROPOS:\n"
    "\"Give your father his throne, and I keep my shears closed.\"             \n"
    "       \n"
    "ARES:\n"
    "\"...Very well. The next tournament is mine.\"                     \n"
    "\n"
    "The shears stayed shut; the war god went back to war.                   \n"
    "\n"
    "\n"
    "The world went on, a little more warlike.                       \n"
    "\n"
    "\n"
    "I went back to my sisters, to spin, measure and cut.                   \n"
    "\n"
    "\n"
    "As always.                   \n"
    "\n"
    "\n"
    "            \n"
    "\n"
    "\n";

const char faction_text_heroes[] =
    "                                            \n"
    "\n"
    "\n"
    "Zeus' heroes vanquished Ares' warriors.                     \n"
    "\n"
    "\n"
    "The god of war was defeated and fled Olympus.                         \n"
    "\n"
    "\n"
    "So the tournament ended.                      \n"
    "\n"
    "\n"
    "                                                            \n"
    "\n"
    "\n"
    "Zeus kept his throne,\n"
    "and peace came back to the earth.                     \n"
    "\n"
    "The heroes went home with the wishes he granted,\n"
    "and their names were sung in every city.                    \n"
    "\n"
    "And Ares waited in the dark for his next chance.                    \n"
    "\n"
    "\n"
    "The Moirae spun on,\n"
    "as they always will.                    \n"
    "\n"
    "                                                            \n"
    "\n"
    "\n"
    "                                                            \n"
    "\n"
    "\n";

// Only STORY_ARES_WON selects Ares' text; every other kind, STORY_INTRO included, gets the heroes'
// text.
const char *faction_ending_text(u8 kind)
{
    return kind == STORY_ARES_WON ? faction_text_ares : faction_text_heroes;
}

int faction_ending_next_scene()
{
    // Returns 0 without loading anything when the running script is not a faction ending, when
    // story_scene is 0, or when the scene lies past the script's last.
    if ((story_kind != STORY_ARES_WON && story_kind != STORY_HEROES_WON) || story_scene == 0 ||
        story_scene >= story_scripts[story_kind].scene_count)
        return 0;
    // A failed picture load returns 2 before story_scene_apply runs, so the quads keep the
    // previous scene's settings.
    if (!story_scene_pictures_load(&story_scripts[story_kind].scenes[story_scene]))
        return 2;
    story_scene_apply();
    return 0;
}

// Both starts use the same tune and state; the kind alone picks the text and the scene script.
int faction_ending_start_ares()
{
    return story_script_start(STORY_ARES_WON, "musica/ending.ogg", true, STATE_FACTION_ENDING);
}

int faction_ending_start_heroes()
{
    return story_script_start(STORY_HEROES_WON, "musica/ending.ogg", true, STATE_FACTION_ENDING);
}

static void faction_ending_leave()
{
    // Latching both players' Start means a button still held from skipping this ending cannot also
    // skip the credits.
    latch_start[0] = latch_start[1] = 1;   // the Start that ended this does not end the roll
    // If the credits roll fails to start, the game quits with load_error 1.
    if (credits_roll_start() != 0) {
        quit_request = 1;
        load_error = 1;
    }
}

// The steps run in a fixed order: clamp the scene, then leave on the end wait or a Start press,
// then hold once the story is told, and only otherwise step the screen.
void faction_ending_tick()
{
    if (story_scene > SCENE_CLAMP)
        story_scene = SCENE_CLAMP;
    if (story_end_wait_over() || story_start_pressed()) {
        faction_ending_leave();
        return;
    }
    if (story_told()) {
        // Only the first told tick is stamped: the value 0 means not yet, so the ticks after it
        // leave the stamp alone.
        if (story_end_stamp == 0)
            story_end_stamp = story_ticks;
        return;   // the pictures and the typing stop where they are
    }
    // story_screen_step is true only when a new scene is due, so pictures are loaded once per
    // scene. A failed load quits with load_error 0xff, which sets it apart from the leave path's
    // 1.
    if (story_screen_step() && faction_ending_next_scene() == 2) {
        quit_request = 1;
        load_error = 0xff;
    }
}
