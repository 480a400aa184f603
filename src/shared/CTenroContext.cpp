/*
 * Holds the single context, created on first use, and looks up texts through its current
 * dictionary.
 */
#include "CTenroContext.h"
#include "ILangDic.h"

TTenroContext &tenroCtx()
{
    static TTenroContext ctx;
    return ctx;
}

QString tenroText(const QString &key)
{
    const ILangDic *dic = tenroCtx().LANG_DIC;
    return dic ? dic->get_String(key) : QString();
}

QString tenroText(const char *key)
{
    return tenroText(QString::fromLatin1(key));
}
