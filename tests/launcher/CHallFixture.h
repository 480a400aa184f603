/*
 * Gives tests a real TQPHall in a scripted world: a local peer plays the hall server, a fake
 * library starts the clients and a hub answers the boxes. SetUp builds folder, peer and hall in
 * that order, because the hall needs the folder's files and the peer's port. login() then drives
 * the dialog through request 80 and reply 81 until the hall is visible, and qp_Frame builds the
 * bytes that sent frames are compared with.
 */
#pragma once
#include "CLauncherFakes.h"

#include "CDlgPtLoginNw.h"
#include "CFailBoxRecorder.h"
#include "CHallSetDic.h"
#include "CTenroServerListDic.h"
#include "CQPHall.h"
#include "CQPUsActMemStore.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

inline QByteArray qp_Frame(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(kind, head, std::move(body))->create_NETMessage();
}

// A hall window in a program folder of its own, linked to a scripted hall server.
class HallFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    TFakeQPLibGuard lib;
    TScriptHubGuard hub;
    TFailBoxRecorder failBoxes;
    TScriptedPeer peer;
    // Ownership goes to the hall in SetUp, so this pointer must not be used after a test resets
    // the hall.
    TQPUsActMemStore *store = nullptr;
    std::unique_ptr<TQPHall> hall;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(tenro_MakeProgramFolder(dir, true));
        ASSERT_TRUE(peer.start());
        auto st = std::make_unique<TQPUsActMemStore>();
        store = st.get();
        hall = std::make_unique<TQPHall>(dir.path() + "/", std::move(st));
        ASSERT_FALSE(hall->Is_Terminated);
        hall->SERVLIST_DIC->Srv_Hall_IP = "127.0.0.1";
        hall->SERVLIST_DIC->Srv_Hall_PORT = peer.port();
        hall->HallSet_Dic->hrt_tm = 150;
    }
    void TearDown() override
    {
        // The hall is null when SetUp failed early, since gtest runs TearDown even then.
        if (hall)
            hall->Tm_HrtBeart->stop();
        hall.reset();
    }

    TDlgPtLoginNw *dlg() const { return hall->dlg_dlogin; }

    // Fills the login dialog and presses the login button; kind 3 by number, 2 by nickname.
    void type_Login(int kind, const QString &act, const QString &pwd)
    {
        hall->doShow_LoginDlg(false);
        dlg()->set_UsAct_Frm(kind, true);
        dlg()->Edt_UsAct->setText(act);
        dlg()->Edt_UsPwd->setText(pwd);
        dlg()->do_DLogin();
    }

    static std::unique_ptr<TTENRONETSERObject> loginReply(int code, const QString &nick = "nick",
                                                          const QString &key = "sk1")
    {
        // Of the two closing pairs the hall keeps (1001, 5) in svct_list and drops (-1, 9).
        return ser_Seq(ser_Int(code), ser_Str("10001"), ser_Str(nick), ser_Str(key), ser_Str("U10001"),
                       ser_Seq(ser_Seq(ser_Int(1001), ser_Int(5)), ser_Seq(ser_Int(-1), ser_Int(9))));
    }

    // Logs in by number as 10001 with password " pw ".
    void login()
    {
        type_Login(3, " 10001 ", " pw ");
        // The account arrives trimmed to "10001" while the password keeps its spaces. A failed
        // ASSERT leaves only login(), not the calling test.
        ASSERT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str(" pw "))));
        peer.send_Msg(1, 81, loginReply(0));
        ASSERT_TRUE(tenro_WaitUntil([this] { return hall->isVisible(); }));
    }
};
