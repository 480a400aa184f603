#include "CKZLoginRules.h"
#include "CKZShellTexts.h"

#include "CTenroUtils.h"
#include "ILangDic.h"

#include <QHostAddress>

namespace CKZLoginRules {
TKZLoginRstAct get_LoginRstAct(int lgrst)
{
    switch (lgrst) {
    case 0: return TKZLoginRstAct::FirstOk;
    case 3011: return TKZLoginRstAct::NextSrv;
    case 3004: return TKZLoginRstAct::RgsIf1;
    case 3012: return TKZLoginRstAct::RgsIf2;
    case 3006: return TKZLoginRstAct::ChatBan;
    case 3007: return TKZLoginRstAct::Kicked;
    default: return TKZLoginRstAct::Refused;
    }
}

QString get_LoginFailText(const ILangDic *dic, int lgrst, int rstpmt)
{
    if (lgrst == 3007) {
        const QString t = dic ? dic->get_String(QStringLiteral("MSG_TICKOFF_SHOW")) : QString();
        return QString(t).replace(QStringLiteral("%1%"), TTenroUtils::get_TimeShowStr(rstpmt), Qt::CaseInsensitive);
    }
    // Every server of the game kind answered "full".
    if (lgrst == 3011)
        return dic ? dic->get_String(QStringLiteral("ERR_LOGIN_SRVFULL")) : QString();
    // The account is in use elsewhere: the error display's text, not a bare code.
    if (lgrst == 3001)
        return dic ? dic->get_String(QStringLiteral("ERR_LOGINED")) : QString();
    // A refusal without a text of its own still says why the client ends.
    return get_ErrorResultString(dic, lgrst);
}

bool is_UdpVoiceAccepted(const QHostAddress &sender, const QHostAddress &server, qsizetype size)
{
    if (size < UDP_MINVOICE || size > UDP_BUFSIZE || server.isNull())
        return false;
    return sender.isEqual(server, QHostAddress::TolerantConversion);
}

bool step_RwdRmDwCt(int32_t &count)
{
    if (count < 0)
        return false;
    --count;
    return true;
}
} // namespace CKZLoginRules
