#pragma once
#include <QString>

class ILangDic;
class QHostAddress;

// What the client does with a login result.
enum class TKZLoginRstAct {
    FirstOk, // 0: logged in
    NextSrv, // 3011: server full, move to the suggested or next server
    RgsIf1,  // 3004: the profile must be completed (form 1)
    RgsIf2,  // 3012: the same, form 2
    ChatBan, // 3006: logged in, but barred from chatting for a while
    Kicked,  // 3007: sent off the platform for a while
    Refused, // anything else
};

namespace CKZLoginRules {
TKZLoginRstAct get_LoginRstAct(int lgrst);
// The box text before a refused login ends the client.
QString get_LoginFailText(const ILangDic *dic, int lgrst, int rstpmt);

// Datagrams on the client's UDP socket: voice (true) only from the server's address and
// longer than 99 bytes; nothing longer than the listener's 1024-byte buffer.
constexpr int UDP_MINVOICE = 100;
constexpr int UDP_BUFSIZE = 1024;
bool is_UdpVoiceAccepted(const QHostAddress &sender, const QHostAddress &server, qsizetype size);

// One tick of the reward-room countdown: counts down while at 0 or above; false when the
// timer is to stop (the count was already below 0).
bool step_RwdRmDwCt(int32_t &count);
} // namespace CKZLoginRules
