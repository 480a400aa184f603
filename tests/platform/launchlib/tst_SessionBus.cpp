// When connecting to the session bus would fork dbus-launch for nothing, and that the programs
// started later see the environment unchanged.
#include "CTenroSessionBus.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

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
        if (!c.env.runtimeDir.isEmpty() && c.env.busAddress.isEmpty() && !c.env.display.isEmpty()) {
            EXPECT_EQ(asked, c.env.runtimeDir + "/bus") << c.what;
        }
    }
}

// The mark goes into the environment only where the fork would be in vain, and an address
// already given is never touched.
TEST(SessionBus, MarksTheBusAbsentOnlyWhereNoneCanBeHad)
{
    QTemporaryDir runtime, emptyPath;
    const char *vars[] = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR", "PATH"};
    QList<std::optional<QByteArray>> saved;
    for (const char *v : vars)
        saved << (qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt);
    qputenv("DISPLAY", ":9999");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("PATH", emptyPath.path().toLocal8Bit());

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/bus");
    TTenroSessionBus::mark_NoBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/somewhere/bus");

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TTenroSessionBus::mark_NoBus();
    // Nothing on the search path; libdbus's own copy may still be installed.
    const bool launchable = QFileInfo("/usr/bin/dbus-launch").isExecutable();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), launchable ? QByteArray() : QByteArray("disabled:"));

    for (int i = 0; i < saved.size(); ++i)
        saved[i] ? qputenv(vars[i], *saved[i]) : qunsetenv(vars[i]);
}
