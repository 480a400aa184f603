/*
 * Sorts ids into kinds by number range, looks up their names and builds the texts that show
 * amounts and lists of them. The list texts build on one another: ids or a text of pairs become a
 * count list, get_PropsCtListStr joins its entries, and get_PropsIdCountStr words each one as
 * money, as props or not at all. Props names come from one list shared by the whole program, so
 * set_PropsNameList has to run before they can be found. An empty string means that there is
 * nothing to show.
 */
#include "CQXBetToolsDef.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroStrUtils.h"
#include "CTenroUtils.h"

namespace CQXBetToolsDef {

namespace {
QStringList &nameList()
{
    // A local static is built at the first call, so it is ready even for callers that run during
    // static initialisation. Both accessors hand out this one object: a reference from
    // get_PropsNameList shows the new names after the next set.
    static QStringList names;
    return names;
}

// Decimal 32-bit integer, nothing else.
bool toInt32(const QString &text, int32_t &value)
{
    // A number beyond 32 bits fails like any other bad text, and value is then 0.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    value = ok ? int32_t(v) : 0;
    return ok;
}

QString quoted(const QString &text)
{
    return QString::fromUtf8(" 『 ") + text + QString::fromUtf8(" 』 ");
}
} // namespace

// The bounds are tested in rising order, so each test needs just its upper end: 1999 is a bet
// props, 2000 a lock props, 3999 an info props and 4000 nothing. Below 1000 an id has a kind only
// when is_MnyKind accepts it.
int32_t get_PropsKind(int32_t id)
{
    if (id < 1000)
        return is_MnyKind(id) ? PRPKIND_MNY : PRPKIND_NONE;
    if (id < 2000)
        return PRPKIND_BET;
    if (id < 3000)
        return PRPKIND_LCK;
    if (id < 4000)
        return PRPKIND_INF;
    return PRPKIND_NONE;
}

bool is_BetProps(int32_t id)
{
    return get_PropsKind(id) == PRPKIND_BET;
}

bool is_MnyKindId(int32_t id)
{
    return is_MnyKind(id);
}

bool is_NoTextId(int32_t id)
{
    return id >= 100 && id <= 999;
}

int32_t get_ScrClrChsType(int32_t id)
{
    // The distance from the first id is the game kind: 3003 gives 0 and 3007 gives 4.
    return id >= PRPID_SCRCLR_FST && id <= PRPID_SCRCLR_LST ? id - PRPID_SCRCLR_FST : -1;
}

int32_t get_LevUpChsType(int32_t id)
{
    return id >= PRPID_LEVUP_FST && id <= PRPID_LEVUP_LST ? id - PRPID_LEVUP_FST : -1;
}

int32_t get_LckPartnerId(int32_t id)
{
    // Partners lie four apart and point at each other: 2001 gives 2005 and 2005 gives 2001.
    if (id >= 2001 && id <= 2004)
        return id + 4;
    if (id >= 2005 && id <= 2008)
        return id - 4;
    return 0;
}

void set_PropsNameList(const QStringList &names)
{
    nameList() = names;
}

const QStringList &get_PropsNameList()
{
    return nameList();
}

QString get_ListValue(const QStringList &list, const QString &key)
{
    for (const QString &line : list) {
        // The first equals sign splits the line, so "5=a=b" has the value "a=b". A line that
        // starts with the sign has no name and is passed over. Names are trimmed before the
        // comparison, the key is not.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return QString();
}

QString get_PropsName(int32_t id)
{
    // Money captions never come from the name list, so a line for a money id there has no effect.
    if (is_MnyKind(id))
        return get_MnyKindCaption(id);
    return get_ListValue(nameList(), QString::number(id));
}

QString get_PropsNameOrNone(int32_t id)
{
    const QString name = get_PropsName(id);
    return name.isEmpty() ? tenroText(QStringLiteral("CAP_MSIMGNONE")) : name;
}

QString get_PropsCountStr(const QString &name, int32_t count, bool money)
{
    return get_PropsCountStrT(name, QString::number(count), money);
}

QString get_PropsCountStrT(const QString &name, const QString &count, bool money)
{
    if (name.isEmpty())
        return QString();
    if (money) {
        // An amount that is not a number has no text (it would read as a wrong amount).
        int64_t amount = 0;
        if (!kz_ToInt64(count, amount))
            return QString();
        return TTenroUtils::get_MnyShowDctStr_All(amount) + QLatin1Char(' ') + name;
    }
    QString s = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_STUNT_CAP")), 1, count);
    return TTenroUtils::fill_Pmt(s, 2, QLatin1Char(' ') + name);
}

QString get_PropsIdCountStr(int32_t id, int32_t count)
{
    if (is_NoTextId(id))
        return QString();
    const bool money = is_MnyKind(id);
    // Small amounts are written as plain digits into the caption: 9999 is handled here, while
    // 10000 goes on to the shortened form made by get_MnyShowDctStr_All.
    if (money && count < 10000) {
        const QString caption = get_MnyKindCaption(id);
        // A caption without a place for the amount would drop it: put the amount before it.
        if (caption.contains(QStringLiteral("%1%")))
            return TTenroUtils::fill_Pmt(caption, 1, QString::number(count));
        return caption.isEmpty() ? QString() : QString::number(count) + QLatin1Char(' ') + caption;
    }
    return get_PropsCountStr(get_PropsName(id), count, money);
}

QString get_PropsCtListStr(const TQXPropsCtList *list)
{
    if (!list)
        return QString();
    QString s;
    bool first = true;
    // Entries without text leave no separator behind, at the start or in between: the texts "A",
    // "" and "B" give "A ; B".
    for (const TQXPropsCtInfo &p : *list) {
        const QString one = get_PropsIdCountStr(p.prp_id, p.prp_count);
        if (first)
            s = one;
        else if (!one.isEmpty())
            s = s.isEmpty() ? one : s + QStringLiteral(" ; ") + one;
        first = false;
    }
    return s;
}

QString get_PropsIdListStr(const QList<int32_t> *ids)
{
    if (!ids)
        return QString();
    // Each id stands for one piece. An id given twice stays two entries and is shown twice.
    TQXPropsCtList list;
    for (int32_t id : *ids)
        list << TQXPropsCtInfo(id, 1);
    return get_PropsCtListStr(&list);
}

QString get_PropsLstStrByStr(const QString &text)
{
    TQXPropsCtList list;
    const QStringList parts = TTenroUtils::to_getStrLstBySplit(text, QStringLiteral(";"));
    // A part that does not split, or whose id or count is not an integer, is left out and the rest
    // are still shown.
    for (const QString &part : parts) {
        QString key, value;
        if (!CTenroStrUtils::get_KeyAndValue(part, key, value))
            continue;
        int32_t id = 0, count = 0;
        if (toInt32(key, id) && toInt32(value, count))
            list << TQXPropsCtInfo(id, count);
    }
    return get_PropsCtListStr(&list);
}

// An unknown code gives an empty text, which TQXPropsTMnger::showMsg does not display. Known codes
// get the common failure caption in front.
QString get_PropsErrStr(int32_t code)
{
    QString text;
    switch (code) {
    case 19001:
        text = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_MSG_MNYNOF")), 1, get_MnyKindCaption(MNYTP_GOLD));
        break;
    case 19002:
        text = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_MSG_MNYNOF")), 1, get_MnyKindCaption(MNYTP_DMD));
        break;
    case 19003: text = tenroText(QStringLiteral("ERR_CSCT_19003")); break;
    case 19004: text = tenroText(QStringLiteral("ERR_CSCT_19004")); break;
    case 19005: text = tenroText(QStringLiteral("ERR_CSCT_19005")); break;
    case 19006:
        // No game is named here: the place for it must not show as it stands.
        text = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_FLVOF")), 1, QString());
        break;
    default: return QString();
    }
    return tenroText(QStringLiteral("MSG_OPE_FAIL")) + QString::fromUtf8(" ！ ") + text;
}

QString get_ScrClrOkStr(int32_t id)
{
    // An id outside the range has no game kind and so no text; 3004 names game kind 1.
    const int32_t kind = get_ScrClrChsType(id);
    if (kind < 0)
        return QString();
    return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_SSCOK")), 1, quoted(get_ChessTypeCaption(kind, false)));
}

QString get_LevUpOkStr(int32_t id)
{
    const int32_t kind = get_LevUpChsType(id);
    if (kind < 0)
        return QString();
    return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_SLVOK")), 1, quoted(get_ChessTypeCaption(kind, false)));
}

void clr_PropsCtList(TQXPropsCtList *list)
{
    if (list)
        list->clear();
}

void copy_PropsCtList(const TQXPropsCtList *source, TQXPropsCtList *target)
{
    // With a null source the target keeps its old entries, so a caller who wants it empty must
    // clear it first.
    if (!source || !target || source == target)
        return;
    *target = *source;
}

} // namespace CQXBetToolsDef
