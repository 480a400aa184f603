#include "CHallFixture.h"
#include "CFmDFPwNt.h"
#include "CTenroUserDirs.h"
#include "CTestUserDirs.h"
#include "ITenroNet.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQPGnrlTrsBean.h"

#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>

namespace {
TEST_F(HallFixture, LoginByNumberShowsTheHallRecordsTheAccountAndKeepsTheSession)
{
    login();
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(dlg()->cls_mk, 1);
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGGED);
    EXPECT_EQ(hall->UserInfo_Self.us_sekey, "sk1");
    EXPECT_EQ(hall->UserInfo_Self.us_nk, "nick");
    ASSERT_EQ(hall->GmCtIf_Dic.svct_list.size(), 1u);
    EXPECT_EQ(hall->GmCtIf_Dic.svct_list.front().srv_id, 1001);
    // By number the account is the number as typed (trimmed), kind "brelk".
    ASSERT_EQ(store->m_acts.value("brelk").size(), 1);
    EXPECT_EQ(store->m_acts.value("brelk").first().id, "10001");
    EXPECT_EQ(store->m_acts.value("brelk").first().pwd, " pw ");

    // Session-key messages at the constants' interval; a session reply replaces the key.
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 82, ser_Seq(ser_Str("10001"), ser_Str("sk1"))));
    peer.send_Msg(1, 83, ser_Seq(ser_Int(0), ser_Str("sk2"), ser_Seq()));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->UserInfo_Self.us_sekey == "sk2"; }));
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 82, ser_Seq(ser_Str("10001"), ser_Str("sk2"))));
    EXPECT_TRUE(hall->GmCtIf_Dic.svct_list.empty());
    EXPECT_TRUE(hub.hub.texts.isEmpty());
}

TEST_F(HallFixture, LoginByNicknameSavesTheReturnedNickname)
{
    type_Login(2, "nk", "pw");
    ASSERT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("alias"), ser_Str("nk"), ser_Str("pw"))));
    peer.send_Msg(1, 81, loginReply(0, "Nk2"));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->isVisible(); }));
    ASSERT_EQ(store->m_acts.value("alias").size(), 1);
    EXPECT_EQ(store->m_acts.value("alias").first().id, "Nk2");
    EXPECT_EQ(store->get_DftKind(), "alias");
}

TEST_F(HallFixture, RefusedLoginShowsTheDialogAgainWithTheFindPasswordPage)
{
    type_Login(3, "10001", "bad");
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    EXPECT_FALSE(dlg()->Edt_UsAct->isEnabled());
    peer.send_Msg(1, 81, loginReply(3002));
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Pnl_FgtPwd->isVisible(); }));
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_TRUE(dlg()->Edt_UsAct->isEnabled());
    EXPECT_FALSE(hall->isVisible());
    EXPECT_TRUE(store->m_acts.isEmpty());
    // The player reads why, whole, and the banner stays in view.
    const QLabel *note = dlg()->FmDFPwNt->LblNt;
    EXPECT_TRUE(note->text().contains(QStringLiteral("密码不正确"))) << note->text().toStdString();
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_LE(note->geometry().right(), dlg()->FmDFPwNt->width());
    EXPECT_GE(dlg()->Pnl_FgtPwd->y(), TDlgPtLoginNw::BANNER_H);
}

// A refusal that is not about the password says its own reason on the login page, whole, and does
// not send the player to find a password that was right.
TEST_F(HallFixture, RefusalsOtherThanAWrongPasswordSayTheirOwnReason)
{
    const struct
    {
        int code;
        const char *says;
    } cases[] = {{3001, "已经在别处登录"}, {3005, "只有管理员"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        type_Login(3, "10001", "pw");
        ASSERT_FALSE(peer.take_Frame().isEmpty());
        peer.send_Msg(1, 81, loginReply(c.code));
        ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Edt_UsAct->isEnabled(); }));
        EXPECT_TRUE(dlg()->isVisible());
        EXPECT_FALSE(dlg()->Pnl_FgtPwd->isVisible());
        const QLabel *note = dlg()->Lbl_IptNote;
        EXPECT_TRUE(note->text().contains(QString::fromUtf8(c.says))) << note->text().toStdString();
        EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());
        EXPECT_TRUE(store->m_acts.isEmpty());
    }
}

TEST_F(HallFixture, Reply3012RecordsTheNicknameUnderAlias)
{
    type_Login(3, "10001", "pw");
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    peer.send_Msg(1, 81, loginReply(3012, "Nk"));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->upif_Asked; }));
    EXPECT_FALSE(hall->upif_IsNdNk);
    EXPECT_EQ(store->m_acts.value("alias").first().id, "Nk");
    EXPECT_FALSE(hall->isVisible());
}

TEST_F(HallFixture, AServerThatCannotBeReachedLeadsBackToTheLoginDialogWithANote)
{
    {
        TScriptedPeer gone;
        ASSERT_TRUE(gone.start());
        hall->SERVLIST_DIC->Srv_Hall_PORT = gone.port();
    }
    type_Login(3, "10001", "pw");
    ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
    // The note names the address tried: "check the network" alone is not the only clue.
    const QString addr = "127.0.0.1:" + QString::number(hall->SERVLIST_DIC->Srv_Hall_PORT);
    EXPECT_EQ(hub.hub.texts,
              QStringList{tenroText("ERR_CONNECT") + "\n" + tenroText("ERR_CONNECT_ADDR").replace("%1%", addr)});
    EXPECT_FALSE(tenroText("ERR_CONNECT").isEmpty());
    EXPECT_FALSE(tenroText("ERR_CONNECT_ADDR").isEmpty());
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_TRUE(dlg()->Edt_UsAct->isEnabled());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
}

TEST_F(HallFixture, ARefusedSessionGoesBackToTheLoginDialog)
{
    login();
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    peer.send_Msg(1, 83, ser_Seq(ser_Int(7), ser_Str(""), ser_Seq()));
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->isVisible() && !hub.hub.texts.isEmpty(); }));
    EXPECT_FALSE(hall->isVisible());
    EXPECT_FALSE(hall->Tm_HrtBeart->isActive());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
}

TEST_F(HallFixture, AClosedLinkIsReopenedSilentlyByTheNextRequest)
{
    login();
    hall->Tm_HrtBeart->stop();
    peer.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->hall_Link().is_Unconnected(); }));
    hall->Tm_HrtBeart->start(50);
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 82, ser_Seq(ser_Str("10001"), ser_Str("sk1"))));
    EXPECT_TRUE(hall->isVisible());
    EXPECT_TRUE(hub.hub.texts.isEmpty());
}

TEST_F(HallFixture, AReplyFollowedByTheServerClosingIsStillHandled)
{
    login();
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    hall->Tm_HrtBeart->stop();
    peer.send_Msg(1, 83, ser_Seq(ser_Int(0), ser_Str("sk9"), ser_Seq()));
    peer.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->UserInfo_Self.us_sekey == "sk9"; }));
}

TEST_F(HallFixture, AGameButtonAsksForAKeyAndStartsTheClientWithIt)
{
    login();
    hall->Tm_HrtBeart->stop();
    hall->do_ChkGm(1);
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 84, ser_Seq(ser_Int(1), ser_Str("10001"), ser_Str("sk1"))));
    EXPECT_FALSE(hall->SBtn_Gm_CC->isEnabled());
    EXPECT_TRUE(hall->tmctrl_gm.at(1)->isActive());
    // A second click while the button is disabled does nothing.
    const QPointF c(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, c, hall->SBtn_Gm_CC->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c, hall->SBtn_Gm_CC->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(hall->SBtn_Gm_CC, &press);
    QApplication::sendEvent(hall->SBtn_Gm_CC, &release);
    EXPECT_TRUE(peer.expect_Silence());

    peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(1), ser_Str("gk")));
    const QString start = QString("start:%1/|1|10001|gk| pw ").arg(dir.path());
    ASSERT_TRUE(tenro_WaitUntil([this, start] { return lib.st.calls.contains(start); }));
    EXPECT_TRUE(lib.st.calls.contains("pexaToken"));
    // The button comes back when its timer fires.
    hall->Tm_GmBtn_GOTimer(hall->tmctrl_gm.at(1));
    EXPECT_TRUE(hall->SBtn_Gm_CC->isEnabled());
    EXPECT_FALSE(hall->tmctrl_gm.at(1)->isActive());
}

// A password ticket the runtime folder cannot take starts no game and names that file: the
// program itself is whole, so nobody is sent to reinstall it.
TEST_F(HallFixture, AGameWhosePasswordTicketCannotBeWrittenNamesTheFile)
{
    login();
    hall->Tm_HrtBeart->stop();
    lib.st.clientOk = false;
    lib.st.ticketFile = "/run/user/1000/tenro/pwd-0a1b";
    hall->do_ChkGm(1);
    peer.take_Frame();
    peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(1), ser_Str("gk")));
    ASSERT_TRUE(tenro_WaitUntil([this] { return !failBoxes.texts.isEmpty(); }));
    ASSERT_EQ(failBoxes.texts.size(), 1);
    EXPECT_TRUE(failBoxes.texts[0].endsWith("\n/run/user/1000/tenro/pwd-0a1b（no room）"))
        << failBoxes.texts[0].toStdString();
    EXPECT_FALSE(failBoxes.texts[0].contains(TTenroFailBox::get_FileBadText())) << failBoxes.texts[0].toStdString();

    // A client that cannot be started at all still is a damaged installation.
    failBoxes.texts.clear();
    lib.st.ticketFile.clear();
    hall->Tm_GmBtn_GOTimer(hall->tmctrl_gm.at(1));
    hall->do_ChkGm(1);
    peer.take_Frame();
    peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(1), ser_Str("gk")));
    ASSERT_TRUE(tenro_WaitUntil([this] { return !failBoxes.texts.isEmpty(); }));
    EXPECT_TRUE(failBoxes.texts[0].contains(TTenroFailBox::get_FileBadText())) << failBoxes.texts[0].toStdString();
}

TEST_F(HallFixture, NoKeyIsAskedForWhileAClientOfTheKindRunsOrWithoutTheClientProgram)
{
    login();
    hall->Tm_HrtBeart->stop();
    lib.st.running << 2;
    hall->do_ChkGm(2);
    EXPECT_TRUE(peer.expect_Silence());
    EXPECT_TRUE(hall->SBtn_Gm_IC->isEnabled());
    EXPECT_TRUE(hub.hub.texts.isEmpty());

    QFile::remove(dir.filePath("Pexa"));
    hall->do_ChkGm(0);
    EXPECT_TRUE(peer.expect_Silence());
    ASSERT_EQ(failBoxes.texts.size(), 1);
    EXPECT_TRUE(hall->SBtn_Gm_Go->isEnabled());
}

// Keys nobody asked for, however many, start nothing and end nothing: only the one asked for
// starts its client, once.
TEST_F(HallFixture, OnlyTheGameKeyAskedForStartsAClient)
{
    login();
    hall->Tm_HrtBeart->stop();
    hall->do_ChkGm(0);
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 84, ser_Seq(ser_Int(0), ser_Str("10001"), ser_Str("sk1"))));
    for (int i = 0; i < 100; ++i)
        peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(i % 5 == 4 ? 9 : 1 + i % 4), ser_Str("x")));
    peer.send_Msg(1, 85, ser_Seq(ser_Int(7), ser_Int(2), ser_Str("")));
    peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(0), ser_Str("gk0")));
    for (int i = 0; i < 100; ++i)
        peer.send_Msg(1, 85, ser_Seq(ser_Int(0), ser_Int(0), ser_Str("again")));
    // A session reply after the flood: once it is read, the flood has been.
    peer.send_Msg(1, 83, ser_Seq(ser_Int(0), ser_Str("sk2"), ser_Seq()));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->UserInfo_Self.us_sekey == "sk2"; }));
    ASSERT_EQ(lib.st.calls.filter("start:").size(), 1) << lib.st.calls.join('\n').toStdString();
    EXPECT_TRUE(lib.st.calls.filter("start:").first().contains("|0|10001|gk0|"));
    EXPECT_TRUE(hall->isVisible());
    EXPECT_FALSE(dlg() && dlg()->isVisible());

    // A refusal of the key asked for is a failed link, as before.
    hall->do_ChkGm(3);
    peer.take_Frame();
    peer.send_Msg(1, 85, ser_Seq(ser_Int(7), ser_Int(3), ser_Str("")));
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg() && dlg()->isVisible(); }));
    EXPECT_EQ(lib.st.calls.filter("start:").size(), 1);
}

TEST_F(HallFixture, ClosingWhileLoggedInAsksThenWritesTheLogoutAndEnds)
{
    login();
    hall->Tm_HrtBeart->stop();
    hub.hub.answer = 2;
    hall->close();
    EXPECT_TRUE(hall->isVisible());
    EXPECT_FALSE(hall->Is_Terminated);
    EXPECT_TRUE(peer.expect_Silence());

    hub.hub.answer = 1;
    hall->close();
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 86, ser_Seq(ser_Str("10001"), ser_Str("sk1"))));
    EXPECT_TRUE(hall->Is_Terminated);
    EXPECT_EQ(hub.hub.texts.size(), 2);
}

TEST_F(HallFixture, ClosingIsRefusedWhileAGameClientRuns)
{
    login();
    hall->Tm_HrtBeart->stop();
    lib.st.running << 1 << 3;
    hall->close();
    EXPECT_TRUE(hall->isVisible());
    EXPECT_FALSE(hall->Is_Terminated);
    ASSERT_EQ(hub.hub.texts.size(), 1);
    EXPECT_TRUE(lib.st.calls.contains("running?1/1"));
    EXPECT_FALSE(lib.st.calls.contains("running?3/0"));
}

TEST_F(HallFixture, ALogoutThatCannotBeSentEndsTheProgramToo)
{
    login();
    hall->Tm_HrtBeart->stop();
    hall->hall_Link().abort();
    hall->SERVLIST_DIC->Srv_Hall_PORT = 1; // nothing listens there
    hub.hub.answer = 1;
    hall->close();
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->Is_Terminated; }));
}

TEST_F(HallFixture, ClosingTheLoginDialogBeforeALoginEndsTheProgram)
{
    hall->doShow_LoginDlg(true);
    dlg()->close();
    EXPECT_TRUE(hall->Is_Terminated);
}

TEST_F(HallFixture, AutomaticLoginLogsInWithTheSavedAccount)
{
    store->set_LstLoginAct("brelk", "20002", true, "spw");
    hall.reset();
    QTemporaryDir d2;
    ASSERT_TRUE(tenro_MakeProgramFolder(d2, true));
    {
        TTENROSettingInfoDic set(TTenroUserDirs::config(), true);
        set.INFO_HALL_AUTOLOGIN = true;
        ASSERT_TRUE(set.saveSettingInfo());
    }
    auto st = std::make_unique<TQPUsActMemStore>();
    st->set_LstLoginAct("brelk", "20002", true, "spw");
    hall = std::make_unique<TQPHall>(d2.path() + "/", std::move(st));
    hall->SERVLIST_DIC->Srv_Hall_IP = "127.0.0.1";
    hall->SERVLIST_DIC->Srv_Hall_PORT = peer.port();
    hall->doShow_LoginDlg(true);
    EXPECT_TRUE(dlg()->CBx_AtDLgn->isChecked());
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("20002"), ser_Str("spw"))));
}
} // namespace

#include "CKZUsActMng.h"

namespace {
TEST_F(HallFixture, WithoutAGivenStoreTheLoginIsWrittenToTheSharedAccountsFile)
{
    hall.reset();
    hall = std::make_unique<TQPHall>(dir.path() + "/");
    hall->SERVLIST_DIC->Srv_Hall_IP = "127.0.0.1";
    hall->SERVLIST_DIC->Srv_Hall_PORT = peer.port();
    login();
    TUsActSetMng saved(TTenroUserDirs::config(), TUsActSetMng::UsAct_Client);
    EXPECT_EQ(saved.get_LoadErr(), USACT_OK);
    EXPECT_EQ(saved.uslg_seqid, "brelk");
    ASSERT_NE(saved.get_OneActObj(0), nullptr);
    EXPECT_EQ(saved.get_OneActObj(0)->usact_id, "10001");
}
} // namespace

namespace {
TEST_F(HallFixture, ABrokenStreamFromTheServerEndsTheLinkLikeAConnectionError)
{
    login();
    hall->Tm_HrtBeart->stop();
    // A frame that does not decode is dropped and the link stays.
    peer.send_Raw(QByteArray("\x00\x00\x00\x05"
                             "junk!",
                             9));
    peer.send_Msg(1, 83, ser_Seq(ser_Int(0), ser_Str("sk3"), ser_Seq()));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->UserInfo_Self.us_sekey == "sk3"; }));
    EXPECT_TRUE(hall->isVisible());
    // A length no frame can have breaks the stream.
    peer.send_Raw(QByteArray("\x7f\xff\xff\xff", 4));
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->isVisible() && !hub.hub.texts.isEmpty(); }));
    // One broken link, one box: the link's own close must not bring a second.
    tenro_WaitUntil([] { return false; }, 300);
    ASSERT_EQ(hub.hub.texts.size(), 1);
    EXPECT_TRUE(hub.hub.texts[0].startsWith(tenroText("ERR_CONNECT") + "\n"));
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
    EXPECT_FALSE(hall->isVisible());
}

// A configuration folder that cannot be written (here a file stands where it should be): the
// player is told what was not saved and where, and the login goes on.
TEST_F(HallFixture, SettingsAndAccountsThatCannotBeSavedAreToldWithTheirFiles)
{
    TTestUserDirs user;
    {
        QFile blocker(user.path() + "/config");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    hall.reset();
    hall = std::make_unique<TQPHall>(dir.path() + "/");
    hall->SERVLIST_DIC->Srv_Hall_IP = "127.0.0.1";
    hall->SERVLIST_DIC->Srv_Hall_PORT = peer.port();
    const QString folder = TTenroUserDirs::config();
    ASSERT_TRUE(tenro_WaitUntil([this] { return !failBoxes.texts.isEmpty(); }));
    ASSERT_EQ(failBoxes.texts.size(), 1);
    EXPECT_EQ(failBoxes.texts[0], TTenroFailBox::get_SaveFailText("设置") + "\n" + folder + "TENRO.INI");
    login();
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGGED);
    ASSERT_TRUE(tenro_WaitUntil([this] { return failBoxes.texts.size() > 1; }));
    ASSERT_EQ(failBoxes.texts.size(), 2);
    EXPECT_EQ(failBoxes.texts[1], TTenroFailBox::get_SaveFailText("登录账号") + "\n" + folder + "QXQp.dat");
}

// A saved-login file and a settings file that were damaged (cut short, overwritten by other
// bytes): the launcher tells the player of each at its start, keeps a copy of each at once and
// goes on to the login.
TEST_F(HallFixture, DamagedAccountsAndSettingsFilesAreToldAndKeptAside)
{
    QByteArray garbled(4096, 0);
    for (int i = 0; i < garbled.size(); ++i)
        garbled[i] = char((i * 131 + 7) % 256);
    for (const QByteArray &damage : {QByteArray("[SKIN]\r\nBOARD=3\r\n[SY"), garbled}) {
        TTestUserDirs user;
        const QString folder = TTenroUserDirs::config();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const char *name : {"QXQp.dat", "TENRO.INI"}) {
            QFile f(folder + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(damage);
        }
        failBoxes.texts.clear();
        hall.reset();
        hall = std::make_unique<TQPHall>(dir.path() + "/");
        ASSERT_TRUE(tenro_WaitUntil([this] { return failBoxes.texts.size() >= 2; }))
            << failBoxes.texts.join('|').toStdString();
        EXPECT_EQ(failBoxes.texts,
                  QStringList({TTenroFailBox::get_SettingsBadText(), TTenroFailBox::get_AccountsBadText()}));
        for (const char *name : {"QXQp.dat.bad", "TENRO.INI.bad"}) {
            QFile f(folder + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            EXPECT_EQ(f.readAll(), damage) << name;
        }
        hall->SERVLIST_DIC->Srv_Hall_IP = "127.0.0.1";
        hall->SERVLIST_DIC->Srv_Hall_PORT = peer.port();
        login();
        EXPECT_EQ(hall->Sts_Now, QPSTS_LOGGED);
    }
}

// A reply that breaks the stream while the login waits: the broken stream and the link's own
// close both end the wait, and the player reads one note.
TEST_F(HallFixture, ABrokenLoginReplyShowsOneNote)
{
    const QByteArray cases[] = {
        QByteArray("\x80\x00\x00\x00", 4),
        QByteArray("\xff\xff\xff\xff", 4),
        QByteArray("\xa7\x13\x5c\xe0\x01\x99\x42\x07\xfe\x00\x31\x8b", 12),
    };
    for (const QByteArray &reply : cases) {
        SCOPED_TRACE(reply.toHex().toStdString());
        hub.hub.texts.clear();
        type_Login(3, "10001", "pw");
        ASSERT_FALSE(peer.take_Frame().isEmpty());
        peer.send_Raw(reply);
        ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
        // A second note would have been posted along with the first.
        QCoreApplication::processEvents();
        EXPECT_EQ(hub.hub.texts.size(), 1);
        EXPECT_TRUE(dlg()->isVisible());
        EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
        ASSERT_TRUE(peer.wait_Disconnected());
    }
}

// A link that closes in the middle of a message after the login has lost what the server sent:
// the player is told and logs in again.
TEST_F(HallFixture, ALinkClosedInTheMiddleOfAMessageShowsItsNote)
{
    login();
    hall->Tm_HrtBeart->stop();
    peer.send_Raw(QByteArray("\x00\x00\x00\x40\x00\x00\x00\x01", 8));
    peer.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(hub.hub.texts.size(), 1);
    EXPECT_TRUE(hub.hub.texts[0].startsWith(tenroText("ERR_CONNECT") + "\n"));
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_FALSE(hall->isVisible());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
}

// The application's quit closes every shown window; an ending hall must not refuse it.
TEST_F(HallFixture, AShownHallClosesOnceTheLauncherEnds)
{
    login();
    ASSERT_TRUE(hall->isVisible());
    hall->to_TerminateApp(true);
    EXPECT_TRUE(hall->close());
}

TEST_F(HallFixture, TheSessionEndLogsOutWithoutAskingAndEndsTheGameClients)
{
    login();
    lib.st.running = {0, 2};
    hall->do_SessionEnd();
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 86, ser_Seq(ser_Str("10001"), ser_Str("sk1"))));
    EXPECT_TRUE(hall->Is_Terminated);
    EXPECT_TRUE(hub.hub.texts.isEmpty());
    EXPECT_TRUE(lib.st.calls.contains("endGames")) << lib.st.calls.join(' ').toStdString();
}
// The hall's own controls are not built before the login dialog shows: they come once it is on
// screen, or sooner where something needs them.
TEST_F(HallFixture, TheHallsControlsAreBuiltOnceTheLoginDialogIsShown)
{
    EXPECT_FALSE(hall->has_HallCtrls());
    hall->doShow_LoginDlg(false);
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_FALSE(hall->has_HallCtrls());
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->has_HallCtrls(); }));
    EXPECT_EQ(hall->btnlst_gm.size(), 4);
    EXPECT_EQ(hall->tmctrl_gm.size(), 4);
    EXPECT_EQ(hall->btnlst_top.size(), 6);
    EXPECT_NE(hall->WBsw_HallInfo, nullptr);
}

// The hall window starts centred on the screen's work area, and the login dialog centred on it:
// the dialog stands in the middle of the screen whatever its size.
TEST_F(HallFixture, TheLoginDialogStandsInTheMiddleOfTheScreen)
{
    hall->doShow_LoginDlg(false);
    ASSERT_TRUE(dlg()->isVisible());
    const QRect wa = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint mid = dlg()->frameGeometry().center();
    EXPECT_LE(qAbs(mid.x() - wa.center().x()), 1) << mid.x() << " " << wa.width();
    EXPECT_LE(qAbs(mid.y() - wa.center().y()), 1) << mid.y() << " " << wa.height();
}

TEST_F(HallFixture, ALoginReplyBeforeTheControlsExistShowsAWholeHallAndOpensTheAskedGame)
{
    hall->open_GmAfterLogin = 1;
    hall->doShow_LoginDlg(false);
    ASSERT_FALSE(hall->has_HallCtrls());
    hall->UserInfo_Self.us_lgmk = "brelk";
    hall->UserInfo_Self.us_id = "10001";
    hall->UserInfo_Self.us_pwd = "pw";
    hall->set_StsNow(QPSTS_LOGIN);
    hall->doNtRec_DLogin(0, "10001", "nick", "sk1", "U10001", {});
    hall->Tm_HrtBeart->stop();
    ASSERT_TRUE(hall->has_HallCtrls());
    EXPECT_EQ(hall->Lbl_SelfNick->text(), "nick");
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->isVisible(); }));
    const QStringList caps{tenroText("CAP_CPGO"), tenroText("CAP_CPCCHS"), tenroText("CAP_CPICHS"),
                           tenroText("CAP_CPPD")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(hall->btnlst_gm.at(i)->isVisible()) << i;
        EXPECT_EQ(hall->btnlst_gm.at(i)->Caption(), caps.at(i));
    }
    EXPECT_TRUE(hall->Lbl_SelfNick->isVisible());
    EXPECT_TRUE(hall->WBsw_HallInfo->isVisible());
    EXPECT_TRUE(hall->WBsw_HallInfo->toHtml().contains(hall->LANG_DIC->URL_QPHALL));
    // The game the desktop link asked for: its key is asked for as if its button were pressed.
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 84, ser_Seq(ser_Int(1), ser_Str("10001"), ser_Str("sk1"))));
    EXPECT_FALSE(hall->SBtn_Gm_CC->isEnabled());
}

TEST_F(HallFixture, AConnectionErrorBeforeTheControlsExistShowsItsNoteOnTheLoginDialog)
{
    hall->doShow_LoginDlg(false);
    ASSERT_FALSE(hall->has_HallCtrls());
    hall->do_Socket_ConnectErr();
    ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
    EXPECT_TRUE(hub.hub.texts[0].startsWith(tenroText("ERR_CONNECT") + "\n"));
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_FALSE(hall->isVisible());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->has_HallCtrls(); }));
}
} // namespace
