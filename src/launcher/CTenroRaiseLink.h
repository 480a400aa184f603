#pragma once
#include <QString>
#include <functional>
#include <memory>

class QObject;
class ITenroLocalServer;

// A second launcher started while one runs asks the running one to show its window, then ends:
// the user who double-clicks again sees the open launcher come forward instead of nothing.
// The running launcher listens on a local socket in its program folder's private runtime folder
// (or, when that folder is not private, one named after the program folder).
class TTenroRaiseLink
{
public:
    // The socket's path or name for a program folder (one per installation and user).
    static QString get_LinkName(const QString &folder);

    // Listens for the request; onRaise runs on the main thread for each one.
    TTenroRaiseLink(const QString &folder, std::function<void()> onRaise);
    ~TTenroRaiseLink();
    bool is_Listening() const;

    // Asks the running launcher of folder to come forward; done(true) once the request was
    // written, done(false) when nobody listens or after timeoutMs. Needs the event loop.
    static void ask_Raise(const QString &folder, QObject *ctx, std::function<void(bool)> done, int timeoutMs = 3000);

private:
    std::unique_ptr<ITenroLocalServer> m_server;
};
