#pragma once
#include "ILangDic.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Lookup over the loader's language list ("NAME=value" lines) and the tables built from it once
// at start-up: the preset chat texts and the record-type captions of Go, Chinese chess and chess.
class TTENROLangDic : public ILangDic
{
public:
    // The list belongs to the resource loader and must outlive the dictionary.
    explicit TTENROLangDic(const QStringList *langList);

    QString get_String(const QString &key) const override;
    QString get_String(const QString &section, const QString &key) const;

    void ini_allIf();

    QString get_RecUNTypeCaption(const QString &typeId) const { return GORCUN_TPCAP.value(typeId); }
    QString get_CCRecUNTypeCaption(const QString &typeId) const { return CCRCUN_TPCAP.value(typeId); }
    QString get_ICRecUNTypeCaption(const QString &typeId) const { return ICRCUN_TPCAP.value(typeId); }

    // [group 1..8][0 caption, 1..6 texts]; row 0 unused.
    QString CHAT_PRMSG[9][7];
    // [category][type 1..8]; column 0 unused.
    int32_t GORCUN_TPKEYLIST[7][9] = {};
    int32_t CCRCUN_TPKEYLIST[5][9] = {};
    int32_t ICRCUN_TPKEYLIST[5][9] = {};

    QList<QStringList> GORCUN_TPTEXTLIST;
    QHash<QString, QString> GORCUN_TPCAP;
    QList<QStringList> CCRCUN_TPTEXTLIST;
    QHash<QString, QString> CCRCUN_TPCAP;
    QList<QStringList> ICRCUN_TPTEXTLIST;
    QHash<QString, QString> ICRCUN_TPCAP;

    QString HDSTR_TENROREC, HDSTR_TENROQPUN;
    QString HDSTR_KZCCREC, HDSTR_KZCCQPUN;
    QString HDSTR_KZICREC, HDSTR_KZICQPUN;

private:
    void buildRecTypes(int categories, int32_t base, const char *lvKey, const char *sdKey, const QString &recPrefix,
                       const QString &qpunPrefix, int32_t (*codes)[9], QList<QStringList> &texts,
                       QHash<QString, QString> &caps) const;

    const QStringList *m_list;
};
