/*
 * Turns hot key settings into X11 key grabs on the root window and reports a matching press as a
 * signal with the caller's id. Registering maps the virtual-key code to a keysym and then a
 * keycode, grabs it once per lock-key state and stores it in m_grabs; the native event filter
 * compares key presses with that table. Without an X11 display the table stays empty. The
 * application object must exist before construction, since the display and the filter depend on
 * it.
 */
#include "CTenroHotKeyGrab.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(TENRO_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#endif

// Ranges shift by a fixed distance: 'Q' (81) gives 0x71, F11 (122) gives 0xFFC8, keypad 5 (101)
// gives 0xFFB5. On an X11 display, register_HotKey answers a 0 from here with false.
uint32_t TTenroHotKeyGrab::vkToKeysym(uint32_t vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return vk - 'A' + 0x61; // lower-case letter keysyms
    if (vk >= '0' && vk <= '9')
        return vk;
    if (vk >= 112 && vk <= 123)
        return 0xFFBE + (vk - 112); // F1 ... F12
    if (vk >= 96 && vk <= 105)
        return 0xFFB0 + (vk - 96); // keypad digits
    switch (vk) {
    case 8: return 0xFF08;   // backspace
    case 9: return 0xFF09;   // tab
    case 13: return 0xFF0D;  // return
    case 18: return 0xFFE9;  // alt
    case 19: return 0xFF13;  // pause
    case 27: return 0xFF1B;  // escape
    case 32: return 0x20;    // space
    case 33: return 0xFF55;  // page up
    case 34: return 0xFF56;  // page down
    case 35: return 0xFF57;  // end
    case 36: return 0xFF50;  // home
    case 37: return 0xFF51;  // left
    case 38: return 0xFF52;  // up
    case 39: return 0xFF53;  // right
    case 40: return 0xFF54;  // down
    case 45: return 0xFF63;  // insert
    case 46: return 0xFFFF;  // delete
    case 106: return 0xFFAA; // keypad *
    case 107: return 0xFFAB; // keypad +
    case 109: return 0xFFAD; // keypad -
    case 110: return 0xFFAE; // keypad .
    case 111: return 0xFFAF; // keypad /
    case 186: return 0x3B;   // ;
    case 187: return 0x3D;   // =
    case 188: return 0x2C;   // ,
    case 189: return 0x2D;   // -
    case 190: return 0x2E;   // .
    case 191: return 0x2F;   // /
    case 192: return 0x60;   // `
    case 219: return 0x5B;   // [
    case 220: return 0x5C;   // backslash
    case 221: return 0x5D;   // ]
    case 222: return 0x27;   // '
    default: return 0;
    }
}

#if defined(TENRO_HAVE_X11)
namespace {
bool g_grabFailed = false;

// Installed only while register_HotKey grabs. BadAccess is the server's answer when another client
// already holds the combination.
int onGrabError(Display *, XErrorEvent *e)
{
    if (e->error_code == BadAccess)
        g_grabFailed = true;
    return 0;
}

// Caps Lock and Num Lock must not keep the key from working.
const unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

Display *x11Display()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}
} // namespace
#endif

TTenroHotKeyGrab::TTenroHotKeyGrab(QObject *parent) : QObject(parent)
{
#if defined(TENRO_HAVE_X11)
    m_display = x11Display();
    if (m_display)
        QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

TTenroHotKeyGrab::~TTenroHotKeyGrab()
{
    // A copy of the keys, since unregister_HotKey erases from m_grabs during the loop.
    const auto ids = m_grabs.keys();
    for (int32_t id : ids)
        unregister_HotKey(id);
    if (m_display && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TTenroHotKeyGrab::is_Available() const
{
    return m_display != nullptr;
}

bool TTenroHotKeyGrab::register_HotKey(int32_t id, uint32_t modifiers, uint32_t vkey)
{
    // An earlier grab under this id goes first, so after a false result the id has no grab at all.
    unregister_HotKey(id);
    if (!m_display)
        return true;
#if defined(TENRO_HAVE_X11)
    Display *dpy = static_cast<Display *>(m_display);
    const uint32_t sym = vkToKeysym(vkey);
    const KeyCode code = sym ? XKeysymToKeycode(dpy, sym) : 0;
    if (!code)
        return false;
    unsigned xmods = 0;
    if (modifiers & MOD_ALT)
        xmods |= Mod1Mask;
    if (modifiers & MOD_CTRL)
        xmods |= ControlMask;
    if (modifiers & MOD_SHIFT)
        xmods |= ShiftMask;
    const Window root = DefaultRootWindow(dpy);
    // Errors of earlier requests reach the old handler here, before the flag is cleared.
    XSync(dpy, False);
    g_grabFailed = false;
    XErrorHandler old = XSetErrorHandler(onGrabError);
    // Ctrl+Alt gives xmods 12 (4 + 8), so the four grabs use 12, 14, 28 and 30.
    for (unsigned lock : kLockVariants)
        XGrabKey(dpy, code, xmods | lock, root, True, GrabModeAsync, GrabModeAsync);
    // Grab requests are only queued; this round trip brings their errors in while onGrabError is
    // still installed.
    XSync(dpy, False);
    XSetErrorHandler(old);
    if (g_grabFailed) {
        // Some of the four may have succeeded, so all are released.
        for (unsigned lock : kLockVariants)
            XUngrabKey(dpy, code, xmods | lock, root);
        XSync(dpy, False);
        return false;
    }
    m_grabs.insert(id, Grab{code, xmods});
    return true;
#else
    Q_UNUSED(modifiers);
    Q_UNUSED(vkey);
    return true;
#endif
}

void TTenroHotKeyGrab::unregister_HotKey(int32_t id)
{
    auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
#if defined(TENRO_HAVE_X11)
    if (m_display) {
        Display *dpy = static_cast<Display *>(m_display);
        for (unsigned lock : kLockVariants)
            XUngrabKey(dpy, it->keycode, it->xmods | lock, DefaultRootWindow(dpy));
        // Xlib buffers requests; without the flush the key could stay grabbed until later traffic.
        XFlush(dpy);
    }
#endif
    m_grabs.erase(it);
}

bool TTenroHotKeyGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#if defined(TENRO_HAVE_X11)
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto *ev = static_cast<xcb_generic_event_t *>(message);
    if ((ev->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(ev);
    // Lock keys and mouse buttons are masked out: with Num Lock on, Ctrl+Alt arrives as 28 and
    // compares as 12.
    const uint32_t mods = key->state & (ShiftMask | ControlMask | Mod1Mask);
    for (auto it = m_grabs.constBegin(); it != m_grabs.constEnd(); ++it)
        if (it->keycode == key->detail && it->xmods == mods) {
            // Returning right after the signal leaves the iterator unused, so a slot may change
            // m_grabs.
            emit hotKeyPressed(it.key());
            return true;
        }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}
