/*
 * Picks the language text for one of four refusal commands and puts the user's nickname and id
 * into it.
 */
#include "CKZMsgNoteCmd.h"
#include "CTenroUtils.h"
#include "ILangDic.h"

#include "CTenroContext.h"
#include "CTenroLangKey.h"

namespace CKZMsgNoteCmd {
QString get_UsPsNoteStr(const QString &usid, const QString &usnick, const QString &cmd, const ILangDic *dic)
{
    static const struct
    {
        const char *cmd, *key;
    } notes[] = {{"ps_01", LANG_KEY("MSG_USPS_NOTSDMSG")},
                 {"ps_02", LANG_KEY("MSG_USPS_NOTRCMSG")},
                 {"ps_03", LANG_KEY("MSG_USPS_NOTSDGMAPP")},
                 {"ps_04", LANG_KEY("MSG_USPS_NOTRCGMAPP")}};
    // Without a dictionary from the caller the shared context's is used; that may be null too, and
    // the note is then empty.
    if (!dic)
        dic = tenroCtx().LANG_DIC;
    QString tmpl;
    for (const auto &n : notes)
        if (cmd == QLatin1String(n.cmd)) {
            tmpl = dic ? dic->get_String(QLatin1String(n.key)) : QString();
            break;
        }
    const QString who = usnick + TTenroUtils::get_BlankParenStr(usid);
    // An unknown command leaves the template empty, so there is nothing to replace and the result
    // is empty.
    return tmpl.replace(QStringLiteral("%1%"), who, Qt::CaseInsensitive);
}
} // namespace CKZMsgNoteCmd
