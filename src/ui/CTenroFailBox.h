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
    // The settings file was damaged and set aside; the defaults are used.
    static QString get_SettingsBadText();

    // Missing or broken program files, after leadtext; OK opens the download page.
    static void show_FileBad(const QString &leadtext = QString());
    // A warning with OK only.
    static void show_Warn(const QString &text);

    // For the programs' test command channels: presses OK (or Cancel) on the box that is shown
    // and answers "<text> | <button captions>", or an empty text when no box is shown.
    static QString press_Shown(bool ok);
};
