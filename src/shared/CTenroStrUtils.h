/*
 * Declares the stateless text routines, which hand their results back through reference arguments
 * and answer whether they succeeded. The counting and position functions answer 0 when there is
 * nothing to find. After a false answer the key and split functions leave their outputs as they
 * were, whereas the list functions have already replaced the list and may have filled it. A move
 * text goes through get_NumberedPartLst first and each of its entries through get_MovePair.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// Free routines that cut and rewrite texts (record tag lines, numbered move texts, name=value
// lists). Positions are 1-based; "trimmed" strips blanks and control characters at both ends.
namespace CTenroStrUtils {
QString trim_Ctl(const QString &text);

int32_t get_SubStrCount(const QString &text, const QString &part);
int32_t get_LastStrPos(const QString &text, const QString &part);
int32_t get_LastChrPos(const QString &text, QChar ch);
int32_t get_NumberedMarkCount(const QString &text, const QString &suffix);
bool is_TimeHHMMStr(const QString &text);

bool get_KeyAndValue(const QString &text, QString &key, QString &value);
// keep leaves the separator at the head of rest; without it the separator is dropped.
bool split_StrAtFirst(const QString &text, const QString &sep, bool keep, QString &rest, QString &left);
bool split_StrAtLastChr(const QString &text, QChar ch, QString &left, QString &rest);
void get_StrBetween(const QString &text, const QString &first, const QString &second, QString &result);
bool get_SplitStrLst(const QString &text, QChar sep, bool keep, QStringList &list);
bool get_SplitStrLst_NoEmpty(const QString &text, QChar sep, bool keep, QStringList &list);
bool get_TagKeyValue(const QString &line, QString &key, QString &value);
bool get_NumberedPartLst(const QString &moves, QStringList &list);
bool get_MovePair(const QString &entry, QString &first, QString &second);

void rep_StrAtPos(const QString &text, const QString &repl, QChar open, QChar close, bool keep, QString &result);
// start and next are both 1-based, and next is -1 once no opening character is left from start on.
void rep_BracketAt(const QString &text, const QString &repl, QChar open, QChar close, bool keep, int32_t start,
                   QString &result, int32_t &next);
void rep_AllStr(const QString &text, const QString &repl, QChar open, QChar close, bool keep, QString &result);
bool get_WordBeforeChr(const QString &text, QChar first, QChar second, QString &result);
bool get_WordBeforeChr2(const QString &text, QChar first, QChar second, QString &result);
void get_DigitsOnly(const QString &text, QString &result);

// def is returned for a missing name as well as for an unreadable value.
int32_t get_StrLstIntVal(const QStringList &list, const QString &key, int32_t def);
int32_t get_StrLstBoolVal(const QStringList &list, const QString &key, int32_t def);
double get_StrLstFloatVal(const QStringList &list, const QString &key, double def);
} // namespace CTenroStrUtils
