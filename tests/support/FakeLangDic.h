#pragma once
#include "CTenroContext.h"
#include "ILangDic.h"

#include <QHash>

// A dictionary whose texts are "<KEY>" unless set, installed in the context for one test.
class FakeLangDic : public ILangDic
{
public:
    FakeLangDic() : m_prev(tenroCtx().LANG_DIC) { tenroCtx().LANG_DIC = this; }
    ~FakeLangDic() override { tenroCtx().LANG_DIC = m_prev; }
    FakeLangDic(const FakeLangDic &) = delete;
    FakeLangDic &operator=(const FakeLangDic &) = delete;

    QString get_String(const QString &key) const override
    {
        const auto it = texts.constFind(key);
        return it != texts.constEnd() ? *it : QLatin1Char('<') + key + QLatin1Char('>');
    }

    QHash<QString, QString> texts;

private:
    ILangDic *m_prev;
};
