#pragma once
#include "CTenroContext.h"
#include "ILangDic.h"
#include <QHash>

// A dictionary that answers "<KEY>" for every key unless a text is given, so that
// results show which keys were used and where.
class FakeLangDic : public ILangDic
{
public:
    QHash<QString, QString> texts;
    bool echoKeys = true;
    QString get_String(const QString &key) const override
    {
        auto it = texts.constFind(key);
        if (it != texts.constEnd())
            return *it;
        return echoKeys ? QLatin1Char('<') + key + QLatin1Char('>') : QString();
    }
};

// Installs a fake dictionary in the global context for one test.
class ScopedLangDic
{
public:
    FakeLangDic dic;
    ScopedLangDic() : old(tenroCtx().LANG_DIC) { tenroCtx().LANG_DIC = &dic; }
    ~ScopedLangDic() { tenroCtx().LANG_DIC = old; }
private:
    ILangDic *old;
};
