// X errors: one saying the game's window is gone (another program destroyed it) ends the game
// as a lost display does, the session saved first; any other is noted, the first few only, and
// the game plays on, where Xlib's own handler would end it through exit().
#include "platform/platform.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>
// After the test library: X's None would stand in for a name of its own.
#include <X11/Xlib.h>
#include <allegro.h>
#include <xalleg.h>

constexpr unsigned char GET_GEOMETRY_REQUEST = 14;   // what the GL library asks of a window

static std::vector<std::string> x_notes;

static void note_keep(const char *text)
{
    x_notes.push_back(text);
}

static void save_tell(const char *why)
{
    fprintf(stderr, "saved: %s\n", why);
}

static XErrorEvent x_error(unsigned char code, unsigned long resource)
{
    XErrorEvent error = {};
    error.type = 0;
    error.error_code = code;
    error.request_code = GET_GEOMETRY_REQUEST;
    error.resourceid = resource;
    return error;
}

class XErrorTest : public ::testing::Test {
protected:
    static constexpr unsigned long GAME_WINDOW = 0x2000012, OTHER_WINDOW = 0x5000001;
    XErrorHandler handler = nullptr, before = nullptr;
    XIOErrorHandler io_before = nullptr;
    Window window_before = 0;
    void SetUp() override
    {
        before = XSetErrorHandler(nullptr);
        io_before = XSetIOErrorHandler(nullptr);
        display_lost_handler_install(save_tell, note_keep);
        handler = XSetErrorHandler(nullptr);
        window_before = _xwin.window;
        _xwin.window = GAME_WINDOW;
        x_notes.clear();
    }
    void TearDown() override
    {
        _xwin.window = window_before;
        XSetErrorHandler(before);
        XSetIOErrorHandler(io_before);
    }
    int handle(unsigned char code, unsigned long resource)
    {
        XErrorEvent error = x_error(code, resource);
        return handler(nullptr, &error);
    }
};

TEST_F(XErrorTest, TheGameWindowGoneEndsTheGameWithTheSessionSaved)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_NE(handler, nullptr);
    for (unsigned char code : {BadWindow, BadDrawable}) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EXIT(handle(code, GAME_WINDOW), ::testing::ExitedWithCode(DISPLAY_LOST_EXIT_STATUS),
                    "saved: The window was destroyed by another program");
    }
}

TEST_F(XErrorTest, AnyOtherErrorIsNotedAndPassedOverTheFirstFewOnly)
{
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handle(BadWindow, OTHER_WINDOW), 0);
    EXPECT_EQ(handle(BadValue, GAME_WINDOW), 0);
    EXPECT_EQ(handle(BadWindow, 0), 0);
    ASSERT_EQ(x_notes.size(), 3u);
    EXPECT_EQ(x_notes[0], "X error 3 (request 14.0) on 0x5000001, passed over");
    EXPECT_EQ(x_notes[1], "X error 2 (request 14.0) on 0x2000012, passed over");
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(handle(BadAccess, OTHER_WINDOW), 0);
    ASSERT_EQ(x_notes.size(), 9u) << "eight noted, then one line that the rest go unnoted";
    EXPECT_EQ(x_notes.back(), "X errors after these go unnoted");
}
