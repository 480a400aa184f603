/*
 * Checks how virtual key codes become X11 key symbols, and how hot keys are registered with and
 * without an X11 display. The two registration tests exclude each other by the Qt platform name,
 * so one run covers only one of them.
 */
#include "CTenroHotKeyGrab.h"
#include <QGuiApplication>
#include <gtest/gtest.h>
#if defined(TENRO_HAVE_X11)
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

TEST(TenroHotKeyGrab, VirtualKeysMapToKeySymbols)
{
    const struct
    {
        // Letters give the lower-case symbol ('A' to 0x61), 112 is F1, keypad 101 differs from the
        // digit '5', and a code without a key gives 0.
        uint32_t vk, sym;
    } cases[] = {
        {'A', 0x61},   {'Z', 0x7A},   {'5', 0x35}, {112, 0xFFBE}, {123, 0xFFC9}, {46, 0xFFFF}, {32, 0x20}, {36, 0xFF50},
        {101, 0xFFB5}, {107, 0xFFAB}, {186, 0x3B}, {191, 0x2F},   {220, 0x5C},   {222, 0x27},  {200, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroHotKeyGrab::vkToKeysym(c.vk), c.sym) << c.vk;
}

// Without a display that grabs keys the setting is accepted and does nothing.
TEST(TenroHotKeyGrab, WithoutX11ItIsKeptWithNoEffect)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "running on X11";
    TTenroHotKeyGrab grab;
    EXPECT_FALSE(grab.is_Available());
    EXPECT_TRUE(grab.register_HotKey(1, TTenroHotKeyGrab::MOD_CTRL, 116));
    grab.unregister_HotKey(1);
    // Removing an id that was never registered must be harmless.
    grab.unregister_HotKey(99);
}

#if defined(TENRO_HAVE_X11)
// Run under X11 (QT_QPA_PLATFORM=xcb, e.g. in xvfb-run): a real grab, and a combination that
// another client holds is refused.
TEST(TenroHotKeyGrab, X11GrabAndConflict)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X11 display";
    TTenroHotKeyGrab grab;
    ASSERT_TRUE(grab.is_Available());
    EXPECT_TRUE(grab.register_HotKey(1, TTenroHotKeyGrab::MOD_CTRL | TTenroHotKeyGrab::MOD_ALT, 116));
    EXPECT_FALSE(grab.register_HotKey(2, 0, 200)); // no such key

    Display *other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const KeyCode f9 = XKeysymToKeycode(other, XK_F9);
    XGrabKey(other, f9, ControlMask | ShiftMask, DefaultRootWindow(other), True, GrabModeAsync, GrabModeAsync);
    // The grab may still wait in the client's buffer; the sync makes the server handle it before
    // the next registration competes for the same key, as 120 is F9.
    XSync(other, False);
    EXPECT_FALSE(grab.register_HotKey(3, TTenroHotKeyGrab::MOD_CTRL | TTenroHotKeyGrab::MOD_SHIFT, 120));
    // Closing the connection releases its grabs, so the same registration now succeeds.
    XCloseDisplay(other);
    EXPECT_TRUE(grab.register_HotKey(3, TTenroHotKeyGrab::MOD_CTRL | TTenroHotKeyGrab::MOD_SHIFT, 120));

    grab.unregister_HotKey(1);
    EXPECT_TRUE(grab.register_HotKey(1, TTenroHotKeyGrab::MOD_CTRL | TTenroHotKeyGrab::MOD_ALT, 116));
}
#endif
