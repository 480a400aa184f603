#include "CKZLangUrlDic.h"

#include <QHash>

namespace kzlangurldic_detail {
QHash<QString, QString> parse_Lines(const QStringList &lines)
{
    QHash<QString, QString> m;
    for (const QString &l : lines) {
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = l.left(eq).trimmed();
        if (!m.contains(key))
            m.insert(key, l.mid(eq + 1).trimmed());
    }
    return m;
}
} // namespace kzlangurldic_detail

QString TKZLangUrlDic::trs_UrlDashes(const QString &value)
{
    if (value.contains(QLatin1Char('.')))
        return value;
    QString s = value;
    return s.replace(QLatin1Char('-'), QLatin1Char('.'));
}

TKZLangUrlDic::TKZLangUrlDic(const QStringList &lines)
{
    const QHash<QString, QString> m = kzlangurldic_detail::parse_Lines(lines);
    const std::pair<QString *, const char *> fields[] = {
        {&NTURL_HOME, "NTURL_HOME"},         {&NTURL_HOMEQP, "NTURL_HOMEQP"},     {&NTURL_USREG, "NTURL_USREG"},
        {&NTURL_USFDPWD, "NTURL_USFDPWD"},   {&NTURL_USBBS, "NTURL_USBBS"},       {&NTURL_WBBOC, "NTURL_WBBOC"},
        {&NTURL_WBADV, "NTURL_WBADV"},       {&NTURL_WBHELP, "NTURL_WBHELP"},     {&NTURL_USUPSGN, "NTURL_USUPSGN"},
        {&NTURL_USBUYMNY, "NTURL_USBUYMNY"}, {&NTURL_USBUYDMD, "NTURL_USBUYDMD"}, {&NTURL_NTBCGO, "NTURL_NTBCGO"},
        {&NTURL_NTBCCC, "NTURL_NTBCCC"},     {&NTURL_NTBCIC, "NTURL_NTBCIC"},     {&NTURL_LGFMPG, "NTURL_LGFMPG"}};
    for (const auto &[field, key] : fields)
        *field = trs_UrlDashes(m.value(QLatin1String(key)));
    bool ok = false;
    // Older lists name the width by its field.
    QString w = m.value(QStringLiteral("PGSZ_W_LGFMPG"));
    if (w.isEmpty())
        w = m.value(QStringLiteral("lgsz_w"));
    const int v = w.toInt(&ok);
    lgsz_w = ok ? v : 0;
}
