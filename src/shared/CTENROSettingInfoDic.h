#pragma once
#include <QString>
#include <cstdint>

// The user's local settings of both programs, kept in TENRO.INI in the user's configuration
// folder (TTenroUserDirs::config()); a TENRO.INI in the program folder is a first start's default.
// Booleans are stored "1"/"0"; sections and keys are matched without regard to case; keys the
// program does not know are kept when it writes the file.
class TTENROSettingInfoDic
{
public:
    // rootPath: the folder of the file, with or without a trailing separator.
    explicit TTENROSettingInfoDic(const QString &rootPath);
    TTENROSettingInfoDic(const QString &rootPath, bool read);

    static QString fileName() { return QStringLiteral("TENRO.INI"); }
    QString get_FilePath() const;
    // The user's file, or the shipped default before the user has one.
    QString read_Path() const;

    void load_SettingInfo();
    // The skin index the file names, read without touching the file (a missing, damaged or
    // unreadable file gives the default): a guess for work started before the settings load.
    static int32_t peek_SkinIndex(const QString &rootPath);
    // The file was damaged at the last load (over MAX_FILE_SIZE, binary, or cut short before
    // its last line): it was set aside as TENRO.INI.bad and the defaults were written in its
    // place.
    bool file_Damaged = false;
    static constexpr qint64 MAX_FILE_SIZE = 256 * 1024;
    // Point sizes of the program font that still fit the windows.
    static constexpr int32_t MIN_FONT_SIZE = 6, MAX_FONT_SIZE = 24;
    void reset_DefaultInfo();
    // False when the file could not be written; the old file is then left whole.
    bool saveSettingInfo();
    bool saveSettingInfo(const TTENROSettingInfoDic *other);
    void setIfWithSet(const TTENROSettingInfoDic *other);
    bool doSet_DefaultSetting();

    // The desktop's menu font, the default of the program font (set once by main()).
    static void set_SysMenuFont(const QString &name, int32_t charset);

    int32_t INFO_SKIN_BOARD = 3;
    int32_t INFO_SKIN_STONE = 1;
    int32_t INFO_SKIN_SHADOW = 3;
    int32_t INFO_SKIN_BOARD3D = 3;
    int32_t INFO_SKIN_MOUSEDTIMG = 3;
    int32_t INFO_CCSKIN_BOARD = 11;
    int32_t INFO_CCSKIN_STONE = 0;
    int32_t INFO_CCSKIN_SHADOW = 4;
    int32_t INFO_CCSKIN_BOARD3D = 7;
    bool INFO_ICSKIN_STONE3D = true;
    int32_t INFO_ICSKIN_STONE = 0;
    int32_t INFO_ICSKIN_BOARD = 2;
    bool INFO_ICSKIN_STMVAVI = true;
    bool INFO_ICSKIN_SELSTMV = false;
    bool INFO_ICSKIN_DWDDSTN = false;
    int32_t INFO_PD_STONE = 0;
    int32_t INFO_PD_BOARD = 3;
    int32_t INFO_PD_SHADOW = 2;
    bool INFO_PD_STMVAVI = true;
    int32_t INFO_WZQ_BOARD = 3;
    int32_t INFO_WZQ_STONE = 1;
    int32_t INFO_WZQ_SHADOW = 3;
    int32_t INFO_WZQ_BOARD3D = 3;
    int32_t INFO_WZQ_MOUSEDTIMG = 3;
    bool INFO_SYS_MOUSECRT = true;
    bool INFO_SYS_AUTOUSPWD = true;
    int32_t INFO_SYS_AUTOAPPGM = 0;
    // Kept by the server, never in the file.
    bool INFO_USER_IsGmInvate = true;
    bool INFO_USER_CCHSInvate = true;
    bool INFO_USER_ICHSInvate = true;
    bool INFO_USER_PDInvate = true;
    bool INFO_USER_WZQInvate = true;
    bool INFO_USER_IsRMInvate = true;
    bool INFO_USER_IsRMInvate_CChs = true;
    bool INFO_USER_IsRMInvate_IChs = true;
    bool INFO_USER_IsDrtMsg = true;
    bool INFO_USER_IsRcBetMsg = true;
    // Stored again from here on.
    bool INFO_USER_IsFdMsg = true;
    bool INFO_USER_IsOverFlash = false;
    bool INFO_USER_IsWebFontEqPrgFont = true;
    bool INFO_USER_IsRmOpeTips = true;
    bool INFO_USER_IsAcGrpCt = true;
    bool INFO_USER_IsGrpCtRmd = true;
    QString INFO_FONT_NAME;
    int32_t INFO_FONT_CHARSET = 0;
    int32_t INFO_FONT_SIZE = 9;
    int32_t INFO_FONT_HEIGHT = -12;
    int32_t INFO_STSDAFFECT = 3;
    bool INFO_CLOSESNDSD = false;
    int32_t INFO_APPSKIN_BKIMG = 0;
    bool INFO_HTKEY_ISSET = false;
    bool INFO_HTKEY_CTRL = false;
    bool INFO_HTKEY_ALT = false;
    bool INFO_HTKEY_SHIFT = false;
    int32_t INFO_HTKEY_KECHR = 18;
    bool INFO_SYS_CNTSTARTREMIND = true;
    bool INFO_SYS_HDRGSREMIND = false;
    bool INFO_SYS_CGRuNtDlg_CC = true;
    bool INFO_SYS_CGRuNtDlg_IC = true;
    bool INFO_SYS_NMAILADLG = true;
    bool INFO_HALL_AUTOLOGIN = false;

private:
    QString m_rootPath;
};
