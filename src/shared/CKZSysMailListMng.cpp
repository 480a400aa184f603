/*
 * Stores system mails by id and turns their coded content into display text. Content starts with a
 * six-character command such as %0001%, followed by fields split at character 1. SMail_MCommand
 * checks and cuts out the command, SMail_MCont picks a text template by its number and fills in
 * the fields, and SMail_MTitle maps the same numbers to titles. Content without a valid command is
 * shown as it stands, while a known command with too few fields gives an empty text.
 */
#include "CKZSysMailListMng.h"
#include "CKZHanvoLogicDef.h"
#include "CKZSelfLotteryStatsInfo.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IPropsText.h"

#include <QStringList>

int32_t TKZSysMailListMng::add_OneSMail(const KZQXSysMail_Info &info)
{
    // An id already present keeps its stored mail, and the result is 0.
    return SMail_Map.emplace(info.smail_id, info).second ? 1 : 0;
}

int32_t TKZSysMailListMng::del_OneSMail(const QString &id)
{
    return SMail_Map.erase(id) ? 1 : 0;
}

KZQXSysMail_Info TKZSysMailListMng::get_SmcDgm(const QString &id) const
{
    // An unknown id gives a default-built mail, so the caller gets a copy in either case and no
    // pointer into the map.
    auto it = SMail_Map.find(id);
    return it == SMail_Map.end() ? KZQXSysMail_Info() : it->second;
}

QString TKZSysMailListMng::SMail_MCommand(const QString &content)
{
    // At least one character must follow the command: %0012%x yields %0012%, but %0012% alone
    // yields -1, the mark for no command.
    if (content.size() <= 6 || content.at(0) != QLatin1Char('%') || content.at(5) != QLatin1Char('%'))
        return QStringLiteral("-1");
    for (int i = 1; i <= 4; ++i)
        if (content.at(i) < QLatin1Char('0') || content.at(i) > QLatin1Char('9'))
            return QStringLiteral("-1");
    return content.left(6);
}

QString TKZSysMailListMng::SMail_MCont(const QString &content)
{
    return SMail_MCont(SMail_MCommand(content), content);
}

namespace {

// All placeholders in one pass: a value that itself holds "%2%" (a nickname, a club name) is
// never filled again.
QString fill(const QString &tmpl, const QStringList &values)
{
    QString out;
    qsizetype i = 0;
    while (i < tmpl.size()) {
        if (tmpl.at(i) == QLatin1Char('%')) {
            qsizetype j = i + 1;
            // isDigit also accepts digits of other scripts; the upper bound keeps the scan to 0 to
            // 9.
            while (j < tmpl.size() && tmpl.at(j).isDigit() && tmpl.at(j).unicode() <= '9')
                ++j;
            if (j > i + 1 && j < tmpl.size() && tmpl.at(j) == QLatin1Char('%')) {
                const int n = tmpl.mid(i + 1, j - i - 1).toInt();
                // A number without a value stays in the text as written. Its closing percent sign
                // may then open the next placeholder: with the single value x, %9%1% becomes %9x.
                if (n >= 1 && n <= values.size()) {
                    out += values.at(n - 1);
                    i = j + 1;
                    continue;
                }
            }
        }
        out += tmpl.at(i++);
    }
    return out;
}

QString money(const QString &p)
{
    return TTenroUtils::to_splitMoneyStr(p);
}

QString kind(const QString &p)
{
    bool ok = false;
    const int k = p.toInt(&ok);
    if (ok && k == MNYTP_GOLD)
        return tenroText("MNY_GOLD");
    if (ok && k == MNYTP_SILVER)
        return tenroText("MNY_SILVER");
    // Copper is the fallback, also for a field that is not a number.
    return tenroText("MNY_COPPER");
}

QString bracket(const QString &x)
{
    return QString::fromUtf8(" 【 ") + x + QString::fromUtf8(" 】");
}

QString props(const QString &p)
{
    const IPropsText *pt = tenroCtx().PROPS_TEXT;
    return pt ? pt->get_PropsLstStrByStr(p) : QString();
}

QString symbol(const QString &p)
{
    bool ok = false;
    const int v = p.toInt(&ok);
    return ok ? TKZSelfLotteryStatsInfo::get_LotteryStone_Name(v) : QString();
}

int64_t num(const QString &p)
{
    bool ok = false;
    const qlonglong v = p.toLongLong(&ok);
    // Unreadable text counts as 0, so the callers that test for an amount above 0 leave that part
    // out.
    return ok ? v : 0;
}

bool isInt(const QString &p)
{
    // toInt gives 0 on failure, so the flag is needed to tell a bad field from a real 0.
    bool ok = false;
    p.toInt(&ok);
    return ok;
}

QString rwdcop(const QString &p)
{
    return TTenroUtils::fill_Pmt(tenroText("SMAIL_RWD_COP"), 1, money(p));
}

QString rwddmd(const QString &p)
{
    return TTenroUtils::fill_Pmt(tenroText("SMAIL_RWD_DMD"), 1, money(p));
}

QString commission(const QString &amountText)
{
    return TTenroUtils::fill_Pmt(tenroText("MNY_COMMSIN"), 1, amountText);
}

QString propsTail(const QString &p, bool withCaption, bool blankAfterMark)
{
    const QString pr = props(p);
    // Without a props text the whole tail is dropped, so no empty brackets appear.
    if (pr.isEmpty())
        return QString();
    const QString open = blankAfterMark ? QString::fromUtf8(" 『 ") : QString::fromUtf8(" 『");
    return open + (withCaption ? tenroText("MNY_SYSRET_CAP") + QLatin1Char(' ') : QString()) + pr
           + QString::fromUtf8(" 』 ！");
}

// Reads up to p[6] without a check, so the caller must first make sure of seven fields, with whole
// numbers in p[4] and p[6].
QString rewardMail(const QString &tmpl, const QStringList &p, const QString &fileKeyText)
{
    // p1, p2, [file sign], p3, reward of kind p4 and amount p5, commission p6.
    QString s = fill(tmpl, {p[1], p[2], fileKeyText, p[3], get_RwdMnyCaption(p[4].toInt(), p[5])});
    if (num(p[6]) > 0)
        s += commission(QString::fromUtf8("『") + money(p[6]) + QString::fromUtf8("』"));
    return s;
}

} // namespace

QString TKZSysMailListMng::SMail_MCont(const QString &command, const QString &content)
{
    if (command == QLatin1String("-1") || content.size() <= 7)
        return content;
    // The templates read from p[1] on. When a separator directly follows the command, p[0] is
    // empty: command %0009% with the fields a and 500 splits into an empty string, a and 500,
    // which is three entries and enough for case 9.
    const QStringList p = content.mid(6).split(QChar(0x0001));
    const int n = static_cast<int>(p.size());
    const int cmd = command.mid(1, 4).toInt();
    // The count includes p[0], so needs(7) makes p[6] the last index that may be read.
    auto needs = [n](int k) { return n >= k; };

    switch (cmd) {
    case 1:
        if (!needs(7))
            return QString();
        return fill(tenroText("MNY_MNYSENDMILINFO"), {p[1], bracket(p[3]), kind(p[4]), money(p[5])})
               + QStringLiteral("  ") + commission(money(p[6]));
    case 2:
        if (!needs(6))
            return QString();
        return fill(tenroText("MNY_MNYRECMILINFO"), {p[1], bracket(p[3]), kind(p[4]), money(p[5])});
    case 3: {
        if (!needs(8))
            return QString();
        QString t;
        // The code in p[4] selects the template; a code other than 0 to 3 gives an empty text.
        if (p[4] == QLatin1String("0"))
            t = tenroText("MNY_MNYBETINFONO");
        else if (p[4] == QLatin1String("1"))
            t = tenroText("MNY_MNYBETINFOOK");
        else if (p[4] == QLatin1String("2"))
            t = tenroText("MNY_MNYBETINFOVD");
        else if (p[4] == QLatin1String("3"))
            t = tenroText("MNY_MNYBETINFONY");
        else
            return QString();
        return fill(t, {p[1], p[2], p[3], kind(p[5]), money(p[7])});
    }
    case 4: {
        if (!needs(4))
            return QString();
        bool ok = false;
        const int back = p[2].toInt(&ok);
        // A positive whole number in p[2] selects the return template and becomes its first value;
        // otherwise p[1] is used with the other template.
        const QString t = (ok && back > 0) ? tenroText("MNY_BTLOTVTRET") : tenroText("MNY_MNYSYSDWRTUS");
        const QString tail = n >= 5 ? propsTail(p[4], true, false) : QString();
        return fill(t, {(ok && back > 0) ? p[2] : p[1], TTenroUtils::get_MnyShowDctStr(p[3]), tail});
    }
    case 5: return needs(4) ? fill(tenroText("USGP_MAIL_USREJTVT"), {p[1], bracket(p[3])}) : QString();
    case 6: return needs(4) ? fill(tenroText("USGP_MAIL_GPREJAPP"), {p[1], p[3], p[2]}) : QString();
    case 7: return needs(4) ? fill(tenroText("USGP_MAIL_PTMNGCNOTBEVT"), {p[1], bracket(p[3])}) : QString();
    case 8: return needs(4) ? fill(tenroText("SMAIL_SYSRTNMNY_PS"), {p[1], money(p[3]), kind(p[2])}) : QString();
    case 9: return needs(3) ? fill(tenroText("SMAIL_SYSRTNMNY_GRP"), {p[1], money(p[2])}) : QString();
    case 10: {
        // Two field layouts share this command. A whole number in p[3] is the amount itself;
        // otherwise p[3] is text and the amount follows in p[4]. The remark in parentheses is
        // added only when it is exactly the last field of its layout.
        if (n >= 4 && isInt(p[3])) {
            QString s = fill(tenroText("USGP_MSG_SEFGETBM_OLD"), {p[1], p[2], money(p[3])});
            if (n == 5 && !p[4].isEmpty())
                s += QStringLiteral(" ( ") + p[4] + QStringLiteral(" )");
            return s;
        }
        if (n >= 5) {
            QString s = fill(tenroText("USGP_MSG_SEFGETBM"), {p[1], p[2], p[3], money(p[4])});
            if (n == 6 && !p[5].isEmpty())
                s += QStringLiteral(" ( ") + p[5] + QStringLiteral(" )");
            return s;
        }
        return QString();
    }
    case 11: {
        if (!needs(4))
            return QString();
        QString s = fill(tenroText("SMAIL_SYSRTNMNY_LOT"), {p[1], money(p[3]), kind(p[2])});
        if (n >= 5)
            s += propsTail(p[4], true, true);
        return s;
    }
    case 15: {
        if (!needs(6))
            return QString();
        QString s = fill(
            tenroText("USGP_SDMNY_MAIL"),
            {p[1], p[3] + TTenroUtils::get_BlankParenStr(tenroText("USGP_JNVT_VTGPID") + QStringLiteral(" : ") + p[2]),
             money(p[4]), tenroText("MNY_COPPER")});
        bool ok = false;
        // Only the success flag matters here: any readable number, 0 included, adds the commission
        // part.
        p[5].toLongLong(&ok);
        if (ok)
            s += commission(money(p[5])) + QStringLiteral(" . ");
        if (n >= 7 && !p[6].isEmpty())
            s += QString::fromUtf8("『 ") + p[6] + QString::fromUtf8(" 』");
        return s;
    }
    case 20: {
        if (!needs(6))
            return QString();
        QString s = fill(tenroText("LTRD_LTMSG_SYSMIL"), {p[1], p[2], symbol(p[3]), money(p[4]), money(p[5])});
        // The props text is tested first because an id may be present and still give no text.
        if (n >= 7 && !props(p[6]).isEmpty())
            s += TTenroUtils::fill_Pmt(tenroText("STS_MSG_GETCTCP"), 1,
                                       QString::fromUtf8(" 『 ") + props(p[6]) + QString::fromUtf8(" 』 ！"));
        return s;
    }
    case 21:
        if (!needs(7))
            return QString();
        // Each reward is left out unless its amount is above 0, and both may be missing; the third
        // value is then empty.
        return fill(
            tenroText("SMAIL_0021"),
            {p[1], p[3], (num(p[5]) > 0 ? rwdcop(p[5]) : QString()) + (num(p[6]) > 0 ? rwddmd(p[6]) : QString())});
    // Unlike cases 21 and 23, both amounts are shown even when they are 0.
    case 22: return needs(6) ? fill(tenroText("SMAIL_0022"), {p[1], p[3], rwdcop(p[4]), rwdcop(p[5])}) : QString();
    case 23:
        if (!needs(6))
            return QString();
        return fill(
            tenroText("SMAIL_0023"),
            {p[1], p[3], (num(p[4]) > 0 ? rwdcop(p[4]) : QString()) + (num(p[5]) > 0 ? rwddmd(p[5]) : QString())});
    case 24: return needs(5) ? fill(tenroText("SMAIL_0024"), {p[1], p[3], rwdcop(p[4])}) : QString();
    case 25: return needs(5) ? fill(tenroText("SMAIL_0025"), {p[1], p[3], rwdcop(p[4])}) : QString();
    case 26: {
        // p[3] and p[5] are read with toInt below, so a field that is not a whole number ends the
        // case with an empty text instead of passing as 0.
        if (!needs(6) || !isInt(p[3]) || !isInt(p[5]))
            return QString();
        QString s = fill(tenroText("SMAIL_0026"), {p[1], p[2], get_RwdMnyCaption(p[3].toInt(), p[4])});
        if (p[5].toInt() > 0)
            s += commission(QString::fromUtf8("『") + money(p[5]) + QString::fromUtf8("』"));
        return s;
    }
    case 27:
    case 28:
        if (!needs(7) || !isInt(p[4]) || !isInt(p[6]))
            return QString();
        return rewardMail(tenroText("SMAIL_0027"), p,
                          cmd == 27 ? tenroText("KZREC_FILESGN") : tenroText("KZREC_FILESGD"));
    case 29: {
        if (!needs(5))
            return QString();
        // The caption follows from comparing the two amounts: 1000 then 1200 gives the win
        // caption, 1200 then 1000 the loss caption, and equal amounts give none.
        const int64_t before = num(p[3]), after = num(p[4]);
        QString fifth = after > before   ? tenroText("SMAIL_RWDCAP_WIN")
                        : after < before ? tenroText("SMAIL_RWDCAP_LOSS")
                                         : QString();
        if (n >= 6)
            fifth += propsTail(p[5], false, true);
        return fill(tenroText("SMAIL_0029"), {p[1], p[2], rwdcop(p[3]), rwdcop(p[4]), fifth});
    }
    case 30:
        if (!needs(5))
            return QString();
        // Only five entries are required, so the sixth is read with value, which returns an empty
        // string when it is missing; num turns that into 0.
        return fill(tenroText("SMAIL_0030"),
                    {p[1], p[2], symbol(p[3]), TTenroUtils::get_MnyShowDctStr_All(num(p.value(5)))});
    // An unknown command returns the content whole, with the command still in front.
    default: return content;
    }
}

QString TKZSysMailListMng::SMail_MTitle(const QString &command)
{
    // Text without the command's shape comes back unchanged, which includes the -1 from
    // SMail_MCommand.
    if (command.size() != 6 || !command.startsWith(QLatin1Char('%')) || !command.endsWith(QLatin1Char('%')))
        return command;
    bool ok = false;
    const int cmd = command.mid(1, 4).toInt(&ok);
    if (!ok)
        return command;
    switch (cmd) {
    case 1: return tenroText("SMIL_CMD_0001");
    case 2: return tenroText("SMIL_CMD_0002");
    case 3: return tenroText("SMIL_CMD_0003");
    case 4: return tenroText("SMIL_CMD_0004");
    case 5: return tenroText("SMIL_CMD_0005");
    case 6: return tenroText("SMIL_CMD_0006");
    case 7: return tenroText("SMIL_CMD_0007");
    case 8: return tenroText("SMIL_CMD_0008");
    case 9: return tenroText("SMIL_CMD_0009");
    case 10: return tenroText("SMIL_CMD_0010");
    case 11: return tenroText("SMIL_CMD_0011");
    case 15: return tenroText("SMIL_CMD_0015");
    case 20: return tenroText("SMIL_CMD_0020");
    case 21: return tenroText("SMIL_CMD_0021");
    case 22: return tenroText("SMIL_CMD_0022");
    case 23: return tenroText("SMIL_CMD_0023");
    case 24: return tenroText("SMIL_CMD_0024");
    case 25: return tenroText("SMIL_CMD_0025");
    case 26:
    case 27:
    case 28: return tenroText("SMIL_CMD_0026");
    // Commands 29 and 30 borrow the titles of 3 and 24, although SMail_MCont gives them templates
    // of their own.
    case 29: return tenroText("SMIL_CMD_0003");
    case 30: return tenroText("SMIL_CMD_0024");
    default: return command;
    }
}
