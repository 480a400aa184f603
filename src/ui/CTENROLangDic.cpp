/*
 * Finds values by name in a list of text lines and builds the chat and record-type tables from
 * them. get_String scans the whole list on each call, while ini_allIf does its lookups in one go
 * and keeps the results in members. The captions can be read only after ini_allIf has run;
 * buildRecTypes fills them once for each of the three games.
 */
#include "CTENROLangDic.h"

#include <QStringView>

TTENROLangDic::TTENROLangDic(const QStringList *langList) : m_list(langList)
{
}

QString TTENROLangDic::get_String(const QString &key) const
{
    // A name never holds "=", so such a key matches no line.
    if (!m_list || key.contains(QLatin1Char('=')))
        return QString();
    const qsizetype n = key.size();
    bool first = true;
    for (const QString &line : *m_list) {
        QStringView v(line);
        if (first) {
            first = false;
            // A byte order mark can stand only at the start of the list; left there, it would
            // become part of the first name.
            if (v.startsWith(QChar(0xFEFF)))
                v = v.mid(1);
        }
        // The size test makes at(n) valid, and "=" exactly there means the name is as long as the
        // key. Key "CAP" finds "cap=Menu" but not "CAPTION=x"; the first matching line wins.
        if (v.size() > n && v.at(n) == QLatin1Char('=') && v.left(n).compare(key, Qt::CaseInsensitive) == 0)
            return v.mid(n + 1).toString();
    }
    return QString();
}

QString TTENROLangDic::get_String(const QString &, const QString &key) const
{
    // The section is ignored: all names share one list.
    return get_String(key);
}

void TTENROLangDic::ini_allIf()
{
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            CHAT_PRMSG[g][i] = get_String(QStringLiteral("CHAT_%1_%2").arg(g).arg(i));

    // Cleared because buildRecTypes appends rows and keeps some existing captions, so a second run
    // would mix old and new.
    GORCUN_TPTEXTLIST.clear();
    CCRCUN_TPTEXTLIST.clear();
    ICRCUN_TPTEXTLIST.clear();
    GORCUN_TPCAP.clear();
    CCRCUN_TPCAP.clear();
    ICRCUN_TPCAP.clear();

    // The prefixes must be read before the builds below, which make them part of the caption keys.
    HDSTR_TENROREC = get_String(QStringLiteral("TENRO_RECSL_KEY"));
    HDSTR_TENROQPUN = get_String(QStringLiteral("TENRO_QPUNSL_KEY"));
    HDSTR_KZCCREC = get_String(QStringLiteral("KZCC_RECSL_KEY"));
    HDSTR_KZCCQPUN = get_String(QStringLiteral("KZCC_QPUNSL_KEY"));
    HDSTR_KZICREC = get_String(QStringLiteral("KZIC_RECSL_KEY"));
    HDSTR_KZICQPUN = get_String(QStringLiteral("KZIC_QPUNSL_KEY"));

    // The category count must not exceed the rows of the code table passed with it, here 7, as
    // buildRecTypes cannot check it.
    buildRecTypes(7, 10000, "TENRO_RECLV_", "TENRO_RECSD_", HDSTR_TENROREC, HDSTR_TENROQPUN, GORCUN_TPKEYLIST,
                  GORCUN_TPTEXTLIST, GORCUN_TPCAP);
    buildRecTypes(5, 20000, "KZCC_RECLV_", "KZCC_RECSD_", HDSTR_KZCCREC, HDSTR_KZCCQPUN, CCRCUN_TPKEYLIST,
                  CCRCUN_TPTEXTLIST, CCRCUN_TPCAP);
    buildRecTypes(5, 30000, "KZIC_RECLV_", "KZIC_RECSD_", HDSTR_KZICREC, HDSTR_KZICQPUN, ICRCUN_TPKEYLIST,
                  ICRCUN_TPTEXTLIST, ICRCUN_TPCAP);
}

void TTENROLangDic::buildRecTypes(int categories, int32_t base, const char *lvKey, const char *sdKey,
                                  const QString &recPrefix, const QString &qpunPrefix, int32_t (*codes)[9],
                                  QList<QStringList> &texts, QHash<QString, QString> &caps) const
{
    for (int c = 0; c < categories; ++c) {
        const QString cat = get_String(QString::fromLatin1(lvKey) + QString::number(c + 1));
        QStringList inner{cat};
        for (int t = 1; t <= 8; ++t) {
            // Categories count from 0 in the code but from 1 in the text names: base 10000, c 2
            // and t 3 give 10203, with the category text from TENRO_RECLV_3.
            const int32_t code = base + 100 * c + t;
            codes[c][t] = code;
            const QString type = get_String(QString::fromLatin1(sdKey) + QString::number(t));
            inner << type;
            const QString caption = cat + QLatin1Char('-') + type;
            // Equal or empty prefixes give the same key twice: the first entry stays.
            caps.insert(recPrefix + QString::number(code), caption);
            const QString qpKey = qpunPrefix + QString::number(code);
            if (!caps.contains(qpKey))
                caps.insert(qpKey, caption);
        }
        texts << inner;
    }
}
