#pragma once
#include <QString>
#include <functional>

// Where the programs find their files. The program folder holds what ships (programs, resource
// libraries, default data) and is read-only once installed; what a user's use creates lives in
// that user's XDG folders under the names the program folder once held:
// - config() ~/.config/tenro/: settings (TENRO.INI) and saved accounts (QXQp.dat);
// - data() ~/.local/share/tenro/: records, lesson recordings, downloaded faces and props;
// - cache() ~/.cache/tenro/: what can be made again from the resource libraries.
// Locks and sockets go to the runtime folder (the launch layer). Every folder path ends in "/".
class TTenroUserDirs
{
public:
    // The folder of the running executable (from /proc/self/exe, else argv0).
    static QString exe_Folder(const char *argv0);
    // The program folder as main sets it; empty in tests, which give every class its folder.
    static void set_Program(const QString &folder);
    static QString program();

    static QString config();
    static QString data();
    static QString cache();

    // The folder below which a root keeps its pictures (other/, TENRO.ico): the user's data
    // folder keeps them in the cache folder, as they are made or fetched again when gone; any
    // other root (a program folder, a test's) keeps them itself.
    static QString pictures(const QString &root);

    // A shipped file: the one in root when it is there, else the program folder's.
    static QString shipped(const QString &root, const QString &name);
    // root/name of a user's file, or the program folder's shipped default when the user has none.
    static QString user_OrShipped(const QString &userDir, const QString &name);

    // What an older run left in a writable program folder (a development checkout) moves to the
    // user folders, once: the program folder keeps nothing of it afterwards. Where the user
    // folder has a file of the same name already, it stays and the older one is kept beside it
    // as "<name>.old" (".old2", ...). Answers how many files moved.
    // Pictures an earlier version kept in the data folder (other/, TENRO.ico) move to the cache
    // folder the same way.
    static int move_OldFiles(const QString &programFolder);

    // A save of a user's file failed: what names the data ("设置"), path the file. Handed to the
    // program's hook, which tells the player; without one it is only logged.
    using TSaveFailHook = std::function<void(const QString &what, const QString &path)>;
    static void set_SaveFailHook(TSaveFailHook hook);
    static void tell_SaveFailed(const QString &what, const QString &path);

    // Whole temporary copies "<name>.XXXXXX" that a save killed before its rename left in folder;
    // those older than a minute (no save still under way) are removed. Answers how many.
    static int remove_SaveLeftovers(const QString &folder, const QString &name);
};
