#pragma once
#include <QString>
#include <functional>

// Why a program could not start: each cause has its own text, so that a start from the wrong
// place is not mistaken for a damaged installation.
enum class TTenroStartFault {
    NoStartToken,   // the launcher started without its token and its updater could not be started
    NoClientParams, // the game client started by hand: it is opened by the launcher
    LaunchLibBad,   // the launch layer failed one of its calls
    FileMissing,    // a program file is missing (the file is named)
    FileDamaged,    // a program file is damaged (the file is named)
};

// The plain box a program shows when it cannot start or go on: missing or damaged program
// files, a failed start-up check, a fatal error. What failed may be the very skins and language
// dictionary the program's own boxes need, so this one uses neither: its texts, colours and
// buttons are its own. Tenro and Pexa both show it.
class TTenroFailBox
{
public:
    // Text (with the detail line after a line break, when there is one), caption, with or without
    // Cancel; true for OK.
    using TBoxHook = std::function<bool(const QString &text, const QString &caption, bool okCancel)>;
    // Replaces the box (tests); an empty function restores it.
    static void set_Hook(TBoxHook hook);
    // Shows the box, or asks the replacement; false without an application to show it in. The
    // detail line (smaller, under the text) says what exactly failed: a file, an address.
    static bool ask(const QString &text, const QString &caption, bool okCancel, const QString &detail = QString());

    // What a box says also goes to the log, read there when nobody sits at the screen: every line
    // of the text marked "box: ", so that a search for the mark finds the whole text.
    static void log_Text(const QString &text);

    static QString get_ProductTitle();
    static QString get_OkText();
    static QString get_CancelText();
    // Where the missing-files box sends the user, and its fixed text.
    static QString get_DownloadUrl();
    static QString get_FileBadText();
    // The settings file was damaged and set aside; the defaults are used.
    static QString get_SettingsBadText();
    static QString get_AccountsBadText();
    // A user's file could not be written; the box's detail line is the file's path.
    static QString get_SaveFailText(const QString &what);
    // From now on a failed save of a user's file is told in a box (TTenroUserDirs::tell_SaveFailed).
    static void tell_SaveFailures();
    // The text of a start-up failure; file names the missing or damaged file where there is one.
    static QString get_StartFaultText(TTenroStartFault fault, const QString &file = QString());

    // Missing or broken program files, after leadtext; OK opens the download page.
    static void show_FileBad(const QString &leadtext = QString());
    // A failed start: its own text and, for the missing and damaged files, the download question.
    static void show_StartFault(TTenroStartFault fault, const QString &file = QString(),
                                const QString &detail = QString());
    // A warning with OK only.
    static void show_Warn(const QString &text, const QString &detail = QString());
    // The same warning without waiting for it: then runs once it is read (at once when no box
    // can be shown). Other windows stay open to a close request while it is up.
    static void show_WarnThen(const QString &text, const QString &detail, std::function<void()> then);

    // For the programs' test command channels: presses OK (or Cancel) on the box that is shown
    // and answers "<text> | <button captions>", or an empty text when no box is shown.
    static QString press_Shown(bool ok);
};
