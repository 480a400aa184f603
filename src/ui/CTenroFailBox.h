#pragma once
#include <QString>
#include <functional>

// The plain box a program shows when it cannot start or go on: missing or damaged program
// files, a failed start-up check, a fatal error. What failed may be the very skins and language
// dictionary the program's own boxes need, so this one uses neither: it is a system message box
// with its own caption and button texts. Tenro and Pexa both show it.
class TTenroFailBox
{
public:
    // Text, caption, with or without Cancel; true for OK.
    using TBoxHook = std::function<bool(const QString &text, const QString &caption, bool okCancel)>;
    // Replaces the box (tests); an empty function restores it.
    static void set_Hook(TBoxHook hook);
    // Shows the box, or asks the replacement; false without an application to show it in.
    static bool ask(const QString &text, const QString &caption, bool okCancel);

    static QString get_ProductTitle();
    static QString get_OkText();
    static QString get_CancelText();
    // Where the missing-files box sends the user, and its fixed text.
    static QString get_DownloadUrl();
    static QString get_FileBadText();

    // Missing or broken program files, after leadtext; OK opens the download page.
    static void show_FileBad(const QString &leadtext = QString());
    // A warning with OK only.
    static void show_Warn(const QString &text);
    // The same warning without waiting for it: then runs once it is read (at once when no box
    // can be shown). Other windows stay open to a close request while it is up.
    static void show_WarnThen(const QString &text, std::function<void()> then);
};
