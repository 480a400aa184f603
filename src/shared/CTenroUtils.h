#pragma once
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

class TKZHanvoSmcDgm;

// What a list view shows, handed over by the window that owns it: columns (caption, width in
// pixels) and items (caption first, then one sub-item per further column).
struct TTenroListViewData
{
    struct Column
    {
        QString caption;
        int32_t width = 0;
    };
    bool ShowColumnHeaders = true;
    QVector<Column> Columns;
    QVector<QStringList> Items;
};

// Shared class operations: texts, times, money, numbers, HTML fragments, list export and
// input checks. No instance is needed; the receive framing lives in the protocol library.
class TTenroUtils
{
public:
    TTenroUtils() = delete;

    // ---- dictionary helpers ----
    // Every "%n%" of the text replaced by the value, placeholder letters compared without case.
    static QString fill_Pmt(const QString &text, int n, const QString &value);
    // Unit-style money texts: true when the dictionary's APP_LV is "1" or "2".
    static bool is_ChineseApp();

    // ---- money (CTenroUtils_Money.cpp) ----
    static QString get_MnyShowDctStr(const QString &amount);
    static QString get_MnyShowDctStr(int32_t amount);
    static QString get_MnyShowDctStr(int64_t amount);
    static QString get_MnyShowDctStr_All(int64_t amount);
    static QString to_splitMoneyStr(const QString &digits);
    static QString to_splitMoneyStr(int32_t amount);
    static QString to_splitMoneyStr(int64_t amount);
    static bool to_GetIntValBySplitMny(const QString &text, int32_t &value);
    static bool to_GetIntValBySplitMny(const QString &text, int64_t &value);
    static void doCalc_RateL(int64_t first, int64_t second, QString &firstOdds, QString &secondOdds);
    static void doGet_BetCtRate_OutP(int64_t first, int64_t second, int32_t &firstShare, int32_t &secondShare);

    // ---- times and dates (CTenroUtils_Time.cpp) ----
    static QString get_TimeShowStr(int32_t seconds);
    static QString get_TimeStringShow(int32_t seconds);
    static QString get_TimeMidSecStringShow(int32_t seconds);
    // A game's main time as its clock caption shows it: seconds under a minute, whole minutes above.
    static QString get_LmtmCaption(int32_t seconds);
    // An id, level or count after a name, in the one style of the dialogs: full-width brackets
    // without inner spaces ("小明（10086）").
    static QString get_ParenStr(const QString &inner);
    // The notes, mails and diagram captions that other users' clients show too keep the platform's
    // own form: ASCII brackets with a blank inside (" ( 10086 )").
    static QString get_BlankParenStr(const QString &inner);
    // The rematch question's title in every game: "MSG_REGM( 7 <room word> )".
    static QString get_ReGmQryTitle(int64_t rmid, const QString &roomWord);
    // Draw offers a player may make in one game, in every game's play and contest rooms.
    static constexpr int32_t STDOFF_MAX = 3;
    // The note after a player's draw offer in those rooms: how many of the offers are left after
    // the used ones, or that none is left.
    static QString get_StdOffNote(int32_t used);
    // Milliseconds on one steady clock of the process, for the rooms' clocks and timings.
    static int64_t get_SteadyMs();
    static int32_t get_TimeStringToIntVal(const QString &text);
    static QString get_NowDatetimeString();
    static QString get_NowDatetimeString(const QDateTime &local);
    // The short date and the long time of the program's locale, "\\" and "/" removed.
    static QString get_LocalDatetimeString(const QDateTime &local);
    static QString get_SysNowDate();
    static QString get_SysNowDate(const QDate &date);
    static QString get_SysYearAndMonthStr();
    static QString get_SysYearAndMonthStr(const QDate &date);
    // The month folder below a record folder ("<root>/<year and month>/"), made when missing;
    // empty when it cannot be made.
    static QString make_MonthFolder(const QString &root);
    // A game record name that could not be saved into root's month folder: the player is told
    // which file, or which folder when it could not be made (name empty; TTenroUserDirs::tell_SaveFailed).
    static void tell_RecordNotSaved(const QString &root, const QString &name = {});
    // The same for a record file the player named, when ok is false; returns ok.
    static bool tell_IfRecordNotSaved(const QString &path, bool ok);
    // A finished game's record saved by itself at path: the game client tells the player where
    // (the hook it installs; without one nothing is said).
    static void tell_RecordSaved(const QString &path);
    static void set_RecordSavedHook(std::function<void(const QString &)> hook);
    static QString get_NowTimeString();
    static QString get_NowTimeString(const QTime &time);
    static int32_t get_NowSec();
    static QString trimDtStr(const QString &text);
    static QString get_ChineseResultCaption(float margin);
    static int32_t get_RandomInt();
    static int32_t get_BoolRandomInt();

    // ---- splitting and lines (CTenroUtils_Numbers.cpp) ----
    static void to_getStrBySplit(const QString &text, const QString &sep, int32_t &count, QStringList &parts);
    static QStringList to_getStrLstBySplit(const QString &text, const QString &sep);
    static QStringList to_getStrLstBySplit(const QString &text);
    // "Text(*.a)|*.a|Text(*.b;*.c)|*.b;*.c", as the record code names its file types, in the form
    // Qt's file dialogs read: "Text (*.a);;Text (*.b *.c)". A text without a bar stays as it is.
    static QString get_QtFileFilter(const QString &filter);
    // Line getters over the lines of a memo or rich edit (the widgets hand over their lines).
    static QString get_MemoLinesString(const QStringList &lines, bool &hasContent);
    static QString get_MemoLinesString2(const QStringList &lines, bool &hasContent);
    static QString get_RchEditLinesString(const QStringList &lines, bool &hasContent)
    {
        return get_MemoLinesString(lines, hasContent);
    }
    static QString get_RchEditLinesString2(const QStringList &lines, bool &hasContent)
    {
        return get_MemoLinesString2(lines, hasContent);
    }
    static QString get_FileNewLineStr() { return QStringLiteral("\r"); }

    // ---- packing and conversions (CTenroUtils_Numbers.cpp) ----
    static int32_t get_GoStoneMsgLongInt(int32_t x, int32_t y, int32_t colour);
    static int32_t get_GoMarkMsgLongInt(int32_t x, int32_t y, int32_t mark);
    static std::array<uint8_t, 3> get_GoStoneMsgInfo(int32_t packed);
    static std::array<uint8_t, 3> get_GoMarkMsgInfo(int32_t packed);
    static void to_getScrIDFromNetStr(const QString &text, int32_t &count, QVector<int32_t> &ids);
    static int32_t TrsBytes_ToInt32(const uint8_t (&bytes)[4]);
    // False (value 0) when fewer than 4 bytes are given.
    static bool TrsBytes_ToInt32(const QByteArray &bytes, int32_t &value);
    static void TrsInt32_ToBytes(int32_t value, uint8_t (&bytes)[4]);
    static QString cvtStringToUTF8String(const QString &text);

    // Stone and mark list texts "x,y,colour;" and "x,y,c;". Lists hold objects or pointers with
    // pos_x/pos_y/st_color (stones) or x/y/adchr (marks). Readers give false, and an empty list,
    // for a malformed number.
    template <class List> static QString to_getStringByStoneList(const List *list)
    {
        QString s;
        if (list)
            for (const auto &e : *list)
                s += listEntry(ref(e).pos_x, ref(e).pos_y, QString::number(ref(e).st_color));
        return s;
    }
    template <class List> static QString to_getStringByMarkList(const List *list)
    {
        QString s;
        if (list)
            for (const auto &e : *list)
                s += listEntry(ref(e).x, ref(e).y, QString(ref(e).adchr));
        return s;
    }
    template <class Stone> static bool to_getStoneListByString(const QString &text, QList<Stone> &out)
    {
        out.clear();
        QVector<TListEntry> es;
        if (!parse_ListEntries(text, true, es))
            return false;
        for (const TListEntry &e : es)
            out << Stone(e.x, e.y, e.value);
        return true;
    }
    template <class Mark> static bool to_getMarkListByString(const QString &text, QList<Mark> &out)
    {
        out.clear();
        QVector<TListEntry> es;
        if (!parse_ListEntries(text, false, es))
            return false;
        for (const TListEntry &e : es) {
            Mark m;
            m.x = e.x;
            m.y = e.y;
            m.adchr = e.chr;
            out << m;
        }
        return true;
    }

    // ---- collections and platform (CTenroUtils_Platform.cpp) ----
    // Free every object held, then clear; a null container is ignored.
    template <class List> static void clr_ListObj(List *list)
    {
        if (!list)
            return;
        for (auto *o : *list)
            delete o;
        list->clear();
    }
    template <class Map> static void clr_MapIntObj(Map *map)
    {
        if (!map)
            return;
        for (auto it = map->begin(); it != map->end(); ++it)
            delete mapValue(it);
        map->clear();
    }
    template <class Map> static void clr_MapStrObj(Map *map) { clr_MapIntObj(map); }
    static bool is_SamePoint(const QPoint &a, const QPoint &b) { return a.x() == b.x() && a.y() == b.y(); }
    static double get_NowOsVersion();
    static bool get_NowOsIsSuperXP();
    static QString get_FileVersion(const QString &fileName);
    // Text of a file from outside: a byte-order mark (UTF-8, UTF-16) decides; otherwise UTF-8 when
    // valid, else the Chinese code page of older files. False when the bytes fit none of them.
    static bool decode_FileText(const QByteArray &bytes, QString &text);
    // The same, never failing: bytes that fit nothing are read as Latin-1.
    static QString decode_FileTextLoose(const QByteArray &bytes);
    // A desktop entry named after the title that runs command (program and arguments) with the
    // icon (a file, or none when empty), in desktopDir (the user's desktop when empty); false when
    // not written.
    static bool create_DesktopShotCut(const QString &title, const QStringList &command, const QString &icon,
                                      const QString &desktopDir = QString());
    // In the program folder, TenroUpGrade.bak replaces TenroUpGrade (first thing at start-up); a
    // folder this user cannot write (an installed copy) is left as it is.
    static bool doUpFile_Replace_Start(const QString &rootPath);
    static bool doUpFile_Replace(const QString &rootPath);

    // ---- chat and notice HTML (CTenroUtils_Html.cpp) ----
    // Values from other users (nicknames, ids, notes, chat texts) are escaped here; texts that a
    // caller marks as not to be escaped are the program's own HTML.
    static QString get_HtmlPageString();
    static QString get_HtmlTextFromMsgString(const QString &text);
    static QString get_HtmlTextFromMsgString_New(const QString &text);
    static QString get_HtmlTextMsgString(const QString &text, bool escape);
    static QString get_HtmlUsTextMsgString(const QString &usid, const QString &nick, const QString &level,
                                           const QString &text, bool escape);
    static QString get_HtmlUsTextMsgString_InGroup(const QString &usid, const QString &nick, const QString &text,
                                                   bool escape);
    static QString get_HtmlUsTextMsgString_New(const QString &usid, const QString &nick, const QString &level,
                                               const QString &text, bool manager, const QString &imgTag, bool escape);
    static QString get_HtmlUsScmDgmMsgString(const QString &dgmid, const QString &usid, const QString &nick,
                                             const QString &level, const QString &note, bool roomOwner);
    static QString get_HtmlUsScmDgmMsgString_New(const QString &dgmid, const QString &usid, const QString &nick,
                                                 const QString &level, const QString &note, const QString &imgTag,
                                                 bool roomOwner);
    static QString get_HtmlUsScmDgmMsgString_InHaGp(const QString &dgmid, const QString &usid, const QString &nick,
                                                    const QString &note, int32_t chstype);
    static QString get_HtmlUsScmDgmMsgString_InHall(const QString &dgmid, const QString &usid, const QString &nick,
                                                    const QString &note, int32_t chstype, const QString &level,
                                                    const QString &imgTag);
    static QString get_HtmlSystemInfoString(const QString &text, const QString &colour);
    static QString get_HtmlSystemInfoClipStr(const QString &text, const QString &colour, bool bold);
    static QString get_HtmlSystemTipsString(const QString &head, const QString &content);
    static QString get_HtmlSplitLineStr();
    static QString get_HtmlOnlyIMGString(const QString &address, bool noBorder);
    static QString get_HtmlBocVYDgmOnlyText(const QString &text);
    static QString get_HtmlBocVYDgmShow(int32_t dgmNumber, const QString &dgmid, const QString &note);
    static QString get_HtmlBocVYDgmNoteCap(int32_t step, int32_t chstype);
    static QString get_HtmlPageString_Boc(int32_t chstype, int32_t step, const QList<TKZHanvoSmcDgm *> *dgms,
                                          bool inputError);
    static QString get_HtmlPageBocRMHeadString();
    static QString get_HtmlPageBocRMBottomString();
    // List entries have vary_text and vary_id (objects or pointers).
    template <class List> static QString get_HtmlTextFromGMVaryInfo(const QString &caption, const List *list)
    {
        QString s = get_HtmlPageBocRMHeadString();
        if (list) {
            int n = 0;
            for (const auto &e : *list)
                s += get_HtmlVaryEntry(caption, ++n, ref(e).vary_text, ref(e).vary_id);
        }
        return s + get_HtmlPageBocRMBottomString();
    }
    // ---- list export (CTenroUtils_Export.cpp) ----
    // Both writers replace the file whole or leave it as it was; false or 0 when not written.
    static bool LstData_ToTxt(const QString &fileName, const TTenroListViewData *lv);
    static int32_t LstData_ToXLSFile(const QString &fileName, const TTenroListViewData *lv);
    static QString LstData_XLSXML_HeaderStr();
    static QString LstData_OneLstWkSheetStr(const QString &sheetName, const TTenroListViewData *lv);
    static QString LstData_XLSXML_EndStr();
    static bool Is_XLSFileExist(const QString &fileName);
    static bool Is_XLSOXFileExist(const QString &fileName, QString &xlsName, QString &xlsxName);
    // The operator's web domain written as the workbook's company (set once by main()).
    static void set_ExportCompany(const QString &company);
    // A new empty file in the folder (with a trailing "/") under the name, else the name with
    // "_2", "_3", ... before its extension; its path, or empty when the folder cannot be written.
    // Both players of a game may save into one folder in the same second, and neither record may
    // replace the other: the file is created exclusively.
    static QString reserve_FreeFile(const QString &folder, const QString &name);

    // ---- input checks and chat commands (CTenroUtils_Checks.cpp) ----
    // 1 when valid (message emptied), 0 with a ready message otherwise.
    static int32_t chkUsNick_IsVid(const QString &nick, QString &msg);
    // The launcher's form: a nickname under two characters gets shortNote + " : " + LGIN_RNT_UNK.
    static int32_t chkUsNick_IsVid_QP(const QString &nick, QString &msg, const QString &shortNote);
    static int32_t chkUsID_IsVid(const QString &usid, QString &msg);
    // minSize: the platform parameter pmt_uspwd_minsz.
    static int32_t chkUsPwd_IsVid(const QString &pwd, QString &msg, int32_t minSize);
    // 1 with a message when the trimmed text of a labelled edit is empty; 0, message untouched.
    static int32_t chkEdtIptData_IsEmpty(const QString &text, const QString &labelCaption, QString &msg);
    static int32_t parse_ChatMsgIsToRoom(const QString &text);
    static int32_t parse_ChatMsgIsCmd(const QString &text);
    static int32_t parse_ChatMsgIsCmd(const QString &text, QString &msgText);
    // The text a money edit shows after a change, grouped again; caret goes behind the last character.
    static QString LbEdt_ValChange(const QString &text, int32_t &caretPos);
    static void get_HtmlSvAddAndPort(const QString &text, QString &address, int32_t &port);

    // Nickname or caption made safe as HTML text; an id made safe inside a link's script call.
    static QString esc_HtmlText(const QString &text);
    static QString esc_HtmlLinkArg(const QString &id);

private:
    struct TListEntry
    {
        int32_t x = 0, y = 0, value = 0;
        QChar chr;
    };
    template <class It> static auto mapValue(const It &it) -> decltype(it->second) { return it->second; }
    template <class It> static auto mapValue(const It &it) -> decltype(it.value()) { return it.value(); }
    template <class T> static const T &ref(const T &v) { return v; }
    template <class T> static const T &ref(T *const &v) { return *v; }
    template <class T> static const T &ref(const T *const &v) { return *v; }
    static QString listEntry(int32_t x, int32_t y, const QString &last);
    static bool parse_ListEntries(const QString &text, bool numericLast, QVector<TListEntry> &out);
    static QString get_HtmlVaryEntry(const QString &caption, int number, const QString &text, const QString &id);
};
