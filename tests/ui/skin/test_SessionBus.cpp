// When connecting to the session bus would fork dbus-launch for nothing, and that the programs
// started later see the environment unchanged.
#include "CTenroSessionBus.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A table feeds is_AutolaunchInVain with made-up environments and answers for the socket and
// dbus-launch checks, so the results do not depend on the machine. A second test calls
// open_AccessBridge in an altered real environment and checks what it leaves behind.
TEST(SessionBus, ForksInVainOnlyWithoutAnyBusAndWithoutDbusLaunch)
{
    const struct
    {
        const char *what;
        TTenroSessionBus::Env env;
        bool busSocket;
        bool dbusLaunch;
        bool inVain;
    } cases[] = {
        {"no bus known, X display, no dbus-launch", {"", "/run/user/1", ":0"}, false, false, true},
        {"no runtime folder at all", {"", "", ":0"}, false, false, true},
        {"dbus-launch installed", {"", "/run/user/1", ":0"}, false, true, false},
        {"address given", {"unix:path=/run/user/1/bus", "/run/user/1", ":0"}, false, false, false},
        {"per-user bus socket", {"", "/run/user/1", ":0"}, true, false, false},
        {"no X display: libdbus does not fork", {"", "/run/user/1", ""}, false, false, false},
    };
    for (const auto &c : cases) {
        QString asked;
        const bool got = TTenroSessionBus::is_AutolaunchInVain(
            c.env,
            [&](const QString &path) {
                asked = path;
                return c.busSocket;
            },
            [&] { return c.dbusLaunch; });
        EXPECT_EQ(got, c.inVain) << c.what;
        // With no address but a display and the folder /run/user/1, the socket asked for must be
        // /run/user/1/bus.
        if (!c.env.runtimeDir.isEmpty() && c.env.busAddress.isEmpty() && !c.env.display.isEmpty())
            EXPECT_EQ(asked, c.env.runtimeDir + "/bus") << c.what;
    }
}

TEST(SessionBus, LeavesTheEnvironmentAsItWas)
{
    QTemporaryDir runtime;
    const QByteArray oldDisplay = qgetenv("DISPLAY"), oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // No bus address, an unlikely display and an empty runtime folder: an address left behind by
    // the call would show.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DISPLAY", ":9999");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    TTenroSessionBus::open_AccessBridge();
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_EQ(qgetenv("DISPLAY"), QByteArray(":9999"));

    if (hadBus)
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
    // qgetenv gives a null array for an unset variable, so unset and empty are restored
    // differently.
    oldDisplay.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", oldDisplay);
    oldRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", oldRuntime);
}
