#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The web addresses of the current language, by key, as the language library lists them
// ("name=value" lines). Legacy lists write dotted addresses with hyphens ("www-example-com");
// a value that already has a dot is an address of its own and keeps its hyphens.
class TKZLangUrlDic
{
public:
    explicit TKZLangUrlDic(const QStringList &lines);

    QString NTURL_HOME, NTURL_HOMEQP, NTURL_USREG, NTURL_USFDPWD, NTURL_USBBS, NTURL_WBBOC, NTURL_WBADV, NTURL_WBHELP,
        NTURL_USUPSGN, NTURL_USBUYMNY, NTURL_USBUYDMD, NTURL_NTBCGO, NTURL_NTBCCC, NTURL_NTBCIC, NTURL_LGFMPG;
    // Width of the login page's web panel; 0 when the list gives no number.
    int32_t lgsz_w = 0;

    static QString trs_UrlDashes(const QString &value);
};
