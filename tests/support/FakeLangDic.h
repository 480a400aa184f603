#pragma once
#include "CTenroContext.h"
#include "ILangDic.h"

#include <QHash>

// A dictionary whose texts are "<KEY>" unless set (or empty with echoKeys off), so that results
// show which keys were used; installed in the context while it lives.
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
        if (it != texts.constEnd())
            return *it;
        return echoKeys ? QLatin1Char('<') + key + QLatin1Char('>') : QString();
    }

    QHash<QString, QString> texts;
    bool echoKeys = true;

private:
    ILangDic *m_prev;
};
