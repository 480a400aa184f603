/*
 * Translates between result codes, rule and type numbers and the texts shown to the user.
 * get_GMResultSaveString makes a compact code from a winner and a score, and result_Text turns
 * such a code into a caption, both for get_GMResultString and for the record's own
 * get_ResultString. Captions are fetched by key through tenroText, so wording is not kept here.
 * The last three methods pack several records into one string and split it again with a shared
 * separator.
 */
#include "CTenroSGFInfo.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <cmath>

namespace {
QString key(const char *k)
{
    return tenroText(QString::fromLatin1(k));
}

bool startsWithCode(const QString &upper, const char *code)
{
    return upper.startsWith(QLatin1String(code));
}
} // namespace

// Positive scores are points, and some negative ones are markers for other endings: "B" with "3.5"
// gives "BC+3.5", "W" with "-2" gives "BT-". A winner other than "B" counts as white. Zero and -6
// give codes without a side.
QString TTenroSGFInfo::get_GMResultSaveString(const QString &winner, const QString &winsco)
{
    bool ok = false;
    const double score = winsco.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(score))
        return QStringLiteral("NOUSE");
    const bool black = winner.toUpper() == QLatin1String("B");
    if (score > 0)
        return (black ? QStringLiteral("BC+") : QStringLiteral("BC-")) + winsco;
    if (score == 0)
        return QStringLiteral("ST");
    if (score == -1)
        return black ? QStringLiteral("BM+") : QStringLiteral("BM-");
    if (score == -2)
        return black ? QStringLiteral("BT+") : QStringLiteral("BT-");
    if (score == -3)
        return black ? QStringLiteral("BJ+") : QStringLiteral("BJ-");
    if (score == -6)
        return QStringLiteral("SJT");
    return QStringLiteral("NOUSE");
}

// 1 stands for black and 2 for white, while the two codes without a side give 3 and 9. "BC+" and
// "BJ+" are matched as prefixes because a number may follow; "BC-" and "BJ-" have no branch and
// reach the final 2.
int TTenroSGFInfo::get_GMBKResultInteger(const QString &gmresult)
{
    const QString u = gmresult.toUpper();
    if (u == QLatin1String("ST"))
        return 3;
    if (u == QLatin1String("SJT"))
        return 9;
    if (u == QLatin1String("BM+") || u == QLatin1String("BT+"))
        return 1;
    if (u == QLatin1String("BM-") || u == QLatin1String("BT-"))
        return 2;
    if (startsWithCode(u, "BC+") || startsWithCode(u, "BJ+"))
        return 1;
    return 2;
}

// Text that starts with no known code comes back unchanged, so results written by other programs,
// such as "B+R", are shown as they are.
QString TTenroSGFInfo::result_Text(const QString &gmresult, const QString &ruleWord)
{
    if (gmresult.size() <= 1)
        return gmresult;
    const QString u = gmresult.toUpper();
    if (startsWithCode(u, "BC+") || startsWithCode(u, "BC-")) {
        QString text = key(startsWithCode(u, "BC+") ? "GAME_RES_BKW" : "GAME_RES_WTW");
        // Taken from the original text, not the upper-case copy: "BC+3.5" leaves "3.5". The sign
        // has already chosen the caption.
        const QString number = gmresult.mid(3);
        // Compares translated words, so ruleWord must come from the same text key for the Chinese
        // wording to be used.
        if (TTenroUtils::is_ChineseApp() && ruleWord == key("MSG_GAMEOVERCHN")) {
            text.replace(QLatin1String("%S1%"), get_ChineseResultCaption(number.toFloat()), Qt::CaseInsensitive);
            text.replace(QLatin1String("%S2%"), QString(), Qt::CaseInsensitive);
        } else {
            text.replace(QLatin1String("%S1%"), number, Qt::CaseInsensitive);
            text.replace(QLatin1String("%S2%"), ruleWord, Qt::CaseInsensitive);
        }
        return text;
    }
    static const struct
    {
        const char *code;
        const char *key;
    } table[] = {
        {"ST", "MSG_GAMESTANDOFF"},       {"SJT", "MSG_NTMNGSTANDOFF"}, {"BT+", "MSG_BLACKTIMERWIN"},
        {"BT-", "MSG_BLACKTIMERLOSS"},    {"BM+", "MSG_BLACKMIDWIN"},   {"BM-", "MSG_BLACKMIDLOSS"},
        {"NOUSE", "GAME_RES_NOUSE"},      {"RK", "GAME_RES_NOUSE"},     {"BJ+", "MSG_NTMNGBLACKMIDWIN"},
        {"BJ-", "MSG_NTMNGBLACKMIDLOSS"},
    };
    // No code in the table is the beginning of another, so the order of entries does not matter.
    // Whatever follows the code is ignored.
    for (const auto &e : table)
        if (startsWithCode(u, e.code))
            return key(e.key);
    return gmresult;
}

QString TTenroSGFInfo::get_GMResultString(const QString &gmresult, int gmrule)
{
    return result_Text(gmresult, key(gmrule == 1 ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN"));
}

QString TTenroSGFInfo::get_ChineseResultCaption(float res)
{
    return TTenroUtils::get_ChineseResultCaption(res);
}

QString TTenroSGFInfo::get_CntGmRstShowStr(int gmwn, const QString &rsscr, bool User1_IsFst, bool IsChsRule)
{
    bool ok = false;
    const double score = rsscr.trimmed().toDouble(&ok);
    if (gmwn == 1 || gmwn == 2) {
        if (!ok)
            return key("MSG_GAMEOVER");
        // gmwn names the winning user, not a colour. With gmwn 2 and User1_IsFst false both sides
        // are false, so black wins.
        const bool blackWins = (gmwn == 1) == User1_IsFst;
        if (score > 0) {
            if (IsChsRule)
                return key(blackWins ? "MSG_BLACKWIN" : "MSG_BLACKLOSS")
                       + TTenroUtils::get_ChineseResultCaption(float(score));
            // The Japanese caption receives the score text as it came in, while the Chinese branch
            // formats the number.
            return TTenroUtils::fill_Pmt(key(blackWins ? "MSG_BLACKWINJPN" : "MSG_BLACKLOSSJPN"), 1, rsscr);
        }
        if (score == -1)
            return key(blackWins ? "MSG_BLACKMIDWIN" : "MSG_BLACKMIDLOSS");
        if (score == -2)
            return key(blackWins ? "MSG_BLACKTIMERWIN" : "MSG_BLACKTIMERLOSS");
        if (score == -7)
            return key(blackWins ? "MSG_GMOVESC_BW" : "MSG_GMOVESC_WW");
        if (score == -3)
            return key(blackWins ? "MSG_NTMNGBLACKMIDWIN" : "MSG_NTMNGBLACKMIDLOSS");
        return key("MSG_GAMEOVER");
    }
    // Without a winner the score only chooses between two draw captions; unreadable text gives the
    // ordinary one.
    if (gmwn == 3)
        return key(ok && (score == -6 || score == -3) ? "MSG_NTMNGSTANDOFF" : "MSG_GAMESTANDOFF");
    if (gmwn == 4)
        return key("MSG_GAMINGNOTVLD");
    return key("MSG_GAMEOVER");
}

QString TTenroSGFInfo::get_GMModeString(int gmmode)
{
    static const char *keys[] = {"GAME_RANDOM",     "GAME_YIELDONE",  "GAME_YIELDTWO", "GAME_YIELDTHREE",
                                 "GAME_YIELDFOUR",  "GAME_YIELDFIVE", "GAME_YIELDSIX", "GAME_YIELDSEVEN",
                                 "GAME_YIELDEIGHT", "GAME_YIELDNINE"};
    // The limit must match the ten keys above, or the lookup would run past the array.
    return gmmode >= 0 && gmmode <= 9 ? key(keys[gmmode]) : QString();
}

QString TTenroSGFInfo::get_GmYieldShowStr(int ydcount)
{
    // Builds the key from the number, 3 giving "FMT_YD3", so a wider range needs further texts
    // under that pattern.
    return ydcount >= 0 && ydcount <= 9 ? tenroText(QStringLiteral("FMT_YD") + QString::number(ydcount)) : QString();
}

QString TTenroSGFInfo::get_GMRuleString(int gmrule)
{
    if (gmrule == 1)
        return key("GAME_RULECHN");
    if (gmrule == 2)
        return key("GAME_RULEJP");
    return QString();
}

// Knows the short forms that setBaseInfoByRule stores, in either case. Other rule names from a
// file are shown as written.
QString TTenroSGFInfo::get_GMRuleShowString(const QString &gmrulestr)
{
    const QString l = gmrulestr.toLower();
    if (l == QLatin1String("chn"))
        return key("CAP_RULE_CHN");
    if (l == QLatin1String("jpn"))
        return key("CAP_RULE_JPN");
    return gmrulestr;
}

QString TTenroSGFInfo::get_GMTypeString(int gmtype)
{
    switch (gmtype) {
    case 1: return key("GAME_TPCONT");
    case 2: return key("GAME_TPFDSP");
    case 3: return key("QXCNT_DBUSSCR");
    case 11: return key("QXCNT_SCRCTCAP");
    case 12: return key("QXCNT_JSCTCAP");
    case 13: return key("QXCNT_PSCAP");
    case 14: return key("QXCNT_PSUNTCAP");
    case 15: return key("QXCNT_JSCAP");
    case 16: return key("QXCNT_JSUNTCAP");
    case 20: return key("QXCSMCT_TP_GENRALCAP");
    default: return QString();
    }
}

// Nine control characters in a row, U+0001 to U+0009, which ordinary record text does not contain.
// Records are joined without escaping, so joining and splitting must both use this string.
QString TTenroSGFInfo::get_SGFUNSpitString()
{
    QString s;
    for (char16_t c = 1; c <= 9; ++c)
        s += QChar(c);
    return s;
}

QString TTenroSGFInfo::get_SGFToSGFUNStr(const QStringList &sgfstrs)
{
    return sgfstrs.join(get_SGFUNSpitString());
}

QStringList TTenroSGFInfo::get_SGFUNListSGF(const QString &sgnstr)
{
    return TTenroUtils::to_getStrLstBySplit(sgnstr, get_SGFUNSpitString());
}
