#pragma once

#include "CTENRONETTransActionRoot.h"

// The extended connection is a program constant that is off: its requests are never written.
constexpr bool NET_EXTCONNECT_ON = false;
// Sent as the launch flag of the login and the profile.
constexpr bool NET_LAUNCH_FLAG = true;

// Login (request 1001, message 0/1), login reply (any kind / 1) and logout (0/2).
class TTENRONTAct_Login : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override;
    // Parameters: user id, user key, launch flag ("1"/"0").
    void do_SendTrs(const QStringList &parmeters) override;
    // Writes the logout frame to the main connection.
    static void do_LogOut();
    static QByteArray crt_LogOutMsg();
};

// Registers the generic error reply, the login and session classes and the port exchange.
void reg_SessionTrs();
