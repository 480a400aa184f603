#include "CTenroSessionBus.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
const char *const BUS_VAR = "DBUS_SESSION_BUS_ADDRESS";
} // namespace

bool TTenroSessionBus::is_AutolaunchInVain(const Env &env, const std::function<bool(const QString &)> &isFile,
                                           const std::function<bool()> &hasDbusLaunch)
{
    if (!env.busAddress.isEmpty() || env.display.isEmpty())
        return false;
    if (!env.runtimeDir.isEmpty() && isFile(env.runtimeDir + QStringLiteral("/bus")))
        return false;
    return !hasDbusLaunch();
}

void TTenroSessionBus::mark_NoBus()
{
    const Env env{qEnvironmentVariable(BUS_VAR), qEnvironmentVariable("XDG_RUNTIME_DIR"),
                  qEnvironmentVariable("DISPLAY")};
    const auto exists = [](const QString &path) { return QFileInfo::exists(path); };
    // libdbus runs its own build's copy first, then the one on the search path.
    const auto hasLaunch = [] {
        return QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable()
               || !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
    };
    if (!is_AutolaunchInVain(env, exists, hasLaunch))
        return;
    // An address no transport takes: the connection fails at once. Set while the program has
    // no other thread that might read the environment; it stays for the programs started from
    // here, which could not reach a session bus either.
    qputenv(BUS_VAR, "disabled:");
}
