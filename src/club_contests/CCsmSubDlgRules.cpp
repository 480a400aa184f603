/*
 * Holds the decisions behind the contest sub-dialogs without any widgets: moving registrants
 * between sides, checking level, nickname and club input, and reading the contact form's
 * dictionary. The functions keep no state; they take the dialog's values and hand back results,
 * message texts or message keys. In the manager's editor gpidOk comes first, since mngDecide
 * compares ids that it takes as already checked.
 */
#include "CCsmSubDlgRules.h"

#include "CKZHanvoLogicDef.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"

#include <algorithm>
#include <QHash>

QList<int> csmmove::dstTeams(int origin, int teams)
{
    QList<int> out;
    for (int t = 1; t <= teams; ++t)
        if (t != origin)
            out << t;
    return out;
}

csmmove::Balance csmmove::balance(const QStringList &side1Ids, const QStringList &side2Ids)
{
    Balance b;
    const bool oneLarger = side1Ids.size() > side2Ids.size();
    const QStringList &large = oneLarger ? side1Ids : side2Ids;
    // Integer division drops the remainder, so sides of 7 and 4 give 1 and end as 6 and 5, while 5
    // and 4 give 0 and nobody moves. The sign only says which side is larger.
    const int k = int((side1Ids.size() - side2Ids.size()) / 2);
    const int n = k < 0 ? -k : k;
    if (n == 0)
        return b;
    b.from = oneLarger ? 1 : 2;
    b.to = oneLarger ? 2 : 1;
    // Taken from the end backwards: with 7 against 3, n is 2 and the entries at index 6 and then 5
    // go, which leaves 5 on each side.
    for (int i = int(large.size()) - 1; i >= int(large.size()) - n; --i)
        b.ids << large[i];
    return b;
}

void csmlmt::levelPositions(const TKZQXCsmCntRgsRstnInfo &rec, int &minPos, int &maxPos)
{
    // Starts from the full range; each bound narrows it only if its text is a number from 1 to
    // CNTLEV_COUNT. Entry 1 of the record is the maximum and entry 0 the minimum, both counted
    // from 1, so "3" becomes position 2. A minimum above the maximum is passed on as it is.
    minPos = 0;
    maxPos = CNTLEV_COUNT - 1;
    bool ok = false;
    const int mx = rec.csmctrgs_dsc.value(1).trimmed().toInt(&ok);
    if (ok && mx >= 1 && mx <= CNTLEV_COUNT)
        maxPos = mx - 1;
    const int mn = rec.csmctrgs_dsc.value(0).trimmed().toInt(&ok);
    if (ok && mn >= 1 && mn <= CNTLEV_COUNT)
        minPos = mn - 1;
}

bool csmlmt::addNick(QStringList &nicks, const QString &typed, QString &note)
{
    const QString n = typed.trimmed();
    if (n.isEmpty()) {
        note = tenroText("QXCSMCT_RLM_USIPEMP");
        return false;
    }
    // The comparison is case-sensitive, so names that differ only in case are both accepted.
    if (nicks.contains(n)) {
        note = tenroText("QXCSMCT_RLM_USIPDUB").replace(QStringLiteral("%1%"), n);
        return false;
    }
    nicks << n;
    return true;
}

QStringList csmlmt::uniqueNicks(const QStringList &nicks)
{
    QStringList out;
    for (const QString &n : nicks)
        if (!out.contains(n))
            out << n;
    return out;
}

bool csmlmt::gpidOk(const QString &id1Text, const QString &id2Text, const std::function<QString(int32_t)> &groupName,
                    int32_t &gpid1, int32_t &gpid2, QString names[2], QString &errmsg)
{
    const QString msg = tenroText("QXCSMCT_MNG_GPIDERR");
    const QString fields[2] = {tenroText("QXCSMCT_MNG_IPTGID") + QLatin1Char('1'),
                               tenroText("QXCSMCT_MNG_IPTGID") + QLatin1Char('2')};
    bool ok1 = false, ok2 = false;
    gpid1 = id1Text.trimmed().toInt(&ok1);
    if (!ok1) {
        errmsg = QString(msg).replace(QStringLiteral("%1%"), fields[0]);
        return false;
    }
    gpid2 = id2Text.trimmed().toInt(&ok2);
    if (!ok2) {
        errmsg = QString(msg).replace(QStringLiteral("%1%"), fields[1]);
        return false;
    }
    const int32_t ids[2] = {gpid1, gpid2};
    for (int i = 0; i < 2; ++i) {
        // Without a lookup function every id counts as unknown and is refused. When only the
        // second id fails, names[0] is already filled and both numbers are set.
        const QString name = groupName ? groupName(ids[i]) : QString();
        if (name.isEmpty()) {
            errmsg = QString(msg).replace(QStringLiteral("%1%"), fields[i]);
            return false;
        }
        names[i] = name;
    }
    errmsg.clear();
    return true;
}

QString csmlmt::mngDecide(int32_t oriVdst, int32_t origpid1, int32_t origpid2, int32_t gpid1, int32_t gpid2, bool updVd,
                          int32_t &opmark)
{
    // The no-change test comes first, so an unchanged pair is reported as such even when both ids
    // are equal or updVd is set. Equal clubs are refused only if the mark is being set or was
    // already 1. On a refusal opmark is not written.
    if (gpid1 == origpid1 && gpid2 == origpid2)
        return QStringLiteral("MSG_OP_EQNOCHG");
    if (gpid1 == gpid2 && (updVd || oriVdst == 1))
        return QStringLiteral("QXCSMCT_MNG_VDGPEQ");
    opmark = updVd ? 1 : oriVdst;
    return QString();
}

TQXCtRgsAtIfDic TQXCtRgsAtIfDic::fromLines(const QStringList &lines)
{
    QHash<QString, QString> kv;
    for (const QString &l : lines) {
        // A line needs at least one character before the first '='; further '=' signs belong to
        // the value. Of repeated names the first one wins.
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && !kv.contains(l.left(eq)))
            kv.insert(l.left(eq), l.mid(eq + 1));
    }
    TQXCtRgsAtIfDic d;
    d.CTRGAT_NOTE = kv.value(QStringLiteral("CTRGAT_NOTE"));
    d.CTRGAT_NAME = kv.value(QStringLiteral("CTRGAT_NAME"));
    d.CTRGAT_PHONE = kv.value(QStringLiteral("CTRGAT_PHONE"));
    d.CTRGAT_CDID = kv.value(QStringLiteral("CTRGAT_CDID"));
    d.CTRGAT_SCLEV = kv.value(QStringLiteral("CTRGAT_SCLEV"));
    d.CTRGAT_SPSTR = kv.value(QStringLiteral("CTRGAT_SPSTR"));
    // The order must match the game-kind index that levelList takes.
    static const char *const kinds[5] = {"GO", "CC", "IC", "PD", "WZQ"};
    for (int k = 0; k < 5; ++k) {
        const QString pre = QStringLiteral("CTS_%1_").arg(QLatin1String(kinds[k]));
        bool ok = false;
        int n = kv.value(pre + QStringLiteral("COUNT")).trimmed().toInt(&ok);
        // A missing, unreadable or negative count means an empty list.
        if (!ok || n < 0)
            n = 0;
        n = std::min(n, kMaxEntries);
        // Entries are numbered from 1. A missing one is added as an empty string, so the later
        // ones keep their positions.
        for (int i = 1; i <= n; ++i)
            d.levels[k] << kv.value(pre + QString::number(i));
    }
    return d;
}
