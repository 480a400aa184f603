#include "CBocPaneTexts.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

QString BocPaneTexts::title(const char *roomkey, int32_t rmid, const QString &gmname, const QString &name1,
                            const char *colour1, const QString &name2, const char *colour2, const QString &result)
{
    QString s = tenroText(roomkey).replace(QStringLiteral("%1%"), QString::number(rmid));
    if (!gmname.isEmpty())
        s += QStringLiteral("  ") + gmname + QStringLiteral("  ");
    if (!name1.isEmpty() && !name2.isEmpty())
        s += name1 + QStringLiteral("【") + tenroText(colour1) + QStringLiteral("】 VS  ") + name2
             + QStringLiteral("【") + tenroText(colour2) + QStringLiteral("】   ");
    if (result.size() > 1)
        s += result;
    return s;
}

QString BocPaneTexts::sideLine(const char *colourkey, const QString &name, const QString &level)
{
    return tenroText(colourkey) + QStringLiteral(" : ") + name + QStringLiteral(" , ") + level;
}

QStringList BocPaneTexts::clockLines(int32_t lmttm, int32_t lmtsec, int32_t lmtsecct, bool hasstep, int32_t stptm)
{
    QStringList l;
    l << tenroText("BOC_GMLMTM").replace(QStringLiteral("%1%"), TTenroUtils::get_TimeStringShow(lmttm));
    if (hasstep)
        l << tenroText("BOC_GMLMSTPTM").replace(QStringLiteral("%1%"), QString::number(stptm));
    l << tenroText("BOC_GMLMSEC").replace(QStringLiteral("%1%"), QString::number(lmtsec))
      << tenroText("BOC_GMLMSCT").replace(QStringLiteral("%1%"), QString::number(lmtsecct));
    return l;
}

QString BocPaneTexts::infoText(const QString &gmname, const QStringList &lines, const QString &other,
                               const QString &result)
{
    QStringList l;
    l << QStringLiteral("============") << gmname << lines << other;
    if (result.size() > 1)
        l << result;
    l << QStringLiteral("============");
    return l.join(QLatin1Char('\n'));
}
