/*
 * Flips board points for a viewer on black's side, writes a point as text and turns rule judgement
 * codes into message texts. The flip overloads all end in trs_XYToRevPos, so the board test stands
 * in one place. get_MvRulePmtString wraps what get_MvRuleRstString returns, and a code without a
 * text stays empty in both.
 */
#include "CKZCCLogicDef.h"

#include "CTenroContext.h"

void free_StoneList(KZCCStoneList *lst)
{
    if (lst)
        lst->clear();
}

void free_MovPsList(KZCCMovPsList *lst)
{
    if (lst)
        lst->clear();
}

QPoint trs_XYToRevPos(int32_t x, int32_t y)
{
    if (!kzcc_OnBoard(x, y))
        return QPoint(-1, -1);
    // Flipping twice gives the first point back: (1, 9) becomes (7, 0), which becomes (1, 9)
    // again.
    return QPoint(KZCC_BD_COLS - 1 - x, KZCC_BD_ROWS - 1 - y);
}

QPoint trs_PosToRevPos(const QPoint &pos)
{
    return trs_XYToRevPos(pos.x(), pos.y());
}

void trs_PosToRevCod(int32_t x, int32_t y, int32_t &rx, int32_t &ry)
{
    const QPoint r = trs_XYToRevPos(x, y);
    rx = r.x();
    ry = r.y();
}

void trs_PosToRevCod(const QPoint &pos, int32_t &rx, int32_t &ry)
{
    trs_PosToRevCod(pos.x(), pos.y(), rx, ry);
}

bool is_ValidStoneId(int32_t id)
{
    return id >= KZCC_ID_MIN && id <= KZCC_ID_MAX;
}

QString get_PosShowStr(const QPoint &pos)
{
    if (!kzcc_OnBoard(pos))
        return QString();
    // Row 0 shows as 10, so (0, 0) gives "A10"; the test above keeps the letter within A to I.
    return QString(QChar(u'A' + pos.x())) + QString::number(KZCC_BD_ROWS - pos.y());
}

QString get_MvRuleRstString(int32_t code)
{
    switch (code) {
    case KZCC_JDG_DPLP:
    case KZCC_JDG_DPLP2: return tenroText(QStringLiteral("CGR_DPLP_E"));
    case KZCC_JDG_ALRD:
        return tenroText(QStringLiteral("CGR_ALRD_E"))
            .replace(QStringLiteral("%1%"), QString::number(KZCC_NOEAT_SHOWNUM));
    case KZCC_JDG_DPGT: return tenroText(QStringLiteral("CGR_DPGT_E"));
    case KZCC_JDG_DPAK: return tenroText(QStringLiteral("CGR_DPAK_E"));
    case KZCC_JDG_LPGT: return tenroText(QStringLiteral("CGR_LPGT_F"));
    case KZCC_JDG_LHGT: return tenroText(QStringLiteral("CGR_LHGT_F"));
    case KZCC_JDG_LAST: return tenroText(QStringLiteral("CGR_LAST_F"));
    default: return QString();
    }
}

QString get_MvRulePmtString(int32_t code)
{
    const QString rst = get_MvRuleRstString(code);
    if (rst.isEmpty())
        return QString();
    // Relies on the numeric order of the codes: losses start at KZCC_JDG_LPGT (2000), and all
    // draws lie below it.
    const QString head =
        code >= KZCC_JDG_LPGT ? tenroText(QStringLiteral("CGR_NOTE_F")) : tenroText(QStringLiteral("CGR_NOTE_E"));
    return head + QStringLiteral(" ( ") + tenroText(QStringLiteral("CGR_NOTE_CAP")) + QStringLiteral(" : ") + rst
           + QStringLiteral(" )");
}
