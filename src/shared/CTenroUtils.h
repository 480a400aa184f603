#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>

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
    static int32_t get_TimeStringToIntVal(const QString &text);
    static QString get_NowDatetimeString();
    static QString get_NowDatetimeString(const QDateTime &local);
    static QString get_SysNowDate();
    static QString get_SysNowDate(const QDate &date);
    static QString get_SysYearAndMonthStr();
    static QString get_SysYearAndMonthStr(const QDate &date);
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
    // Line getters over the lines of a memo or rich edit (the widgets hand over their lines).
    static QString get_MemoLinesString(const QStringList &lines, bool &hasContent);
    static QString get_MemoLinesString2(const QStringList &lines, bool &hasContent);
    static QString get_RchEditLinesString(const QStringList &lines, bool &hasContent) { return get_MemoLinesString(lines, hasContent); }
    static QString get_RchEditLinesString2(const QStringList &lines, bool &hasContent) { return get_MemoLinesString2(lines, hasContent); }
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
};
