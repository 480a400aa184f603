#pragma once
#include <QString>
#include <functional>

// Qt's accessibility bridge connects to the session bus when the first widget reports a change.
// Where no session bus is known, libdbus forks the process to run dbus-launch and start one; a
// fork of a program this size costs 5-10 ms on the main thread, before the first window shows,
// and where dbus-launch is not installed it cannot succeed. There the bus is marked absent
// beforehand, which is what the fork would have found out.
struct TTenroSessionBus
{
    // What the decision reads; a test passes its own.
    struct Env
    {
        QString busAddress; // DBUS_SESSION_BUS_ADDRESS
        QString runtimeDir; // XDG_RUNTIME_DIR
        QString display;    // DISPLAY
    };
    // True when connecting to the session bus would fork dbus-launch in vain: no address, no
    // per-user bus socket, an X display (libdbus autolaunches only there) and no dbus-launch.
    static bool is_AutolaunchInVain(const Env &env, const std::function<bool(const QString &)> &isFile,
                                    const std::function<bool()> &hasDbusLaunch);

    // Where the fork would be in vain, marks the session bus absent in the environment, so that
    // the bridge's connection fails at once. Called first thing, before the application object
    // and before any other thread; the mark stays for the programs started from here, which
    // could not reach a session bus either.
    static void mark_NoBus();
};
