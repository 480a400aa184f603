#include "CTenroFailBox.h"
#include "CShippedFiles.h"
#include "CKZIconList.h"
#include "CPexaApplication.h"
#include "CQXMForm.h"

#include "CDialogSysInfoQuery.h"
#include "CKZDlgListMng.h"
#include "CKZFormStyle.h"
#include "CKZWordShield.h"
#include "CScriptedPeer.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROLangDic.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {
// A program folder with the default resource set, optionally without some of its files.
QString makeRoot(QTemporaryDir &dir, const QStringList &leaveOut = {})
{
    tenro_CopyShipped(dir.path(), leaveOut);
    return dir.path() + "/";
}

class MainWnd : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<TQXMForm> form;
    int terminated = 0;
    QStringList plainBoxes, fatalBoxes;
    QList<TKZBoxAsk> asks;
    int answer = 1;
    int finished = -1; // -1 running, 0 failed, 1 loaded

    void SetUp() override
    {
        qApp->setQuitOnLastWindowClosed(false);
        TTenroFailBox::set_Hook([this](const QString &t, const QString &, bool) {
            plainBoxes << t;
            return false;
        });
    }
    void TearDown() override
    {
        form.reset();
        TTenroFailBox::set_Hook({});
    }
    void make(const QStringList &leaveOut = {})
    {
        form = std::make_unique<TQXMForm>(makeRoot(dir, leaveOut));
        form->m_Terminator = [this] { ++terminated; };
        form->m_BoxRunner = [this](TKZBoxAsk &a) {
            asks << a;
            return answer;
        };
        form->m_FatalBox = [this](const QString &t) { fatalBoxes << t; };
        QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [this](bool ok) { finished = ok ? 1 : 0; });
    }
    bool load(int gmtp = 0, bool issfpt = false)
    {
        make();
        form->do_Set_GmTp(issfpt, gmtp, "10086", "key", "");
        return tenro_WaitUntil([this] { return finished >= 0; }, 20000) && finished == 1;
    }
};
} // namespace

TEST_F(MainWnd, LoadsThroughAllPhasesAndShowsTheWindow)
{
    make();
    form->do_Set_GmTp(false, 1, "10086", "key", "");
    // Phase 1 has run: the window is up, locked, with the wait window over it; phase A works.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Panel_SPF_ContBase->isEnabled());
    EXPECT_TRUE(form->is_WaitDlgShown());
    EXPECT_TRUE(form->Is_StLdRes_A);
    EXPECT_FALSE(form->Is_StLdRes_B);
    // The event loop keeps running while the loader threads work.
    int ticks = 0, ticksWhenDone = -1;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&] { ticksWhenDone = ticks; });
    tick.start(0);
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_GT(ticksWhenDone, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(form->get_IsLoadRes_A());
    EXPECT_TRUE(form->get_IsLoadRes_B());
    EXPECT_FALSE(form->is_Loading());
    EXPECT_TRUE(form->WORDSHIELD_DIC != nullptr);
    ASSERT_TRUE(form->USER_INFO != nullptr);
    EXPECT_EQ(form->USER_INFO->user_id, "test_mainid");
    EXPECT_EQ(form->sdvol_mic, 90);
    EXPECT_EQ(form->sdvol_wave, 80);
    EXPECT_FALSE(form->Is_FstLdMRes);
    EXPECT_EQ(form->Bmp_BtmBak.height(), 36);
    EXPECT_TRUE(form->Panel_SPF_ContBase->isEnabled());
    // Kept in the test's build folder as an artifact, not compared.
    form->grab().save(QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../tests/shell/shell_mainwnd_loaded.png")));
    // Several servers: the login frame is up, filling the content panel in the pages' and the
    // tools' place, and the wait window gone.
    EXPECT_TRUE(form->Panel_FrameLogin->isVisible());
    EXPECT_FALSE(form->Panel_RightTools->isVisible());
    EXPECT_EQ(form->Panel_FrameLogin->geometry(), form->Panel_SPF_ContBase->rect());
    form->resize(form->width() + 40, form->height() + 30);
    ASSERT_TRUE(
        tenro_WaitUntil([this] { return form->Panel_FrameLogin->geometry() == form->Panel_SPF_ContBase->rect(); }));
    EXPECT_FALSE(form->is_WaitDlgShown());
    EXPECT_EQ(form->PT_GM_TITLE.at(0).unicode(), 129);
    EXPECT_TRUE(form->PT_GM_TITLE.contains(form->LANG_DIC->get_String("CAP_CPCCHS")));
    EXPECT_EQ(form->PageControl_Main->tabText(0), form->LANG_DIC->get_String("CAP_HALLNAME"));
    EXPECT_FALSE(form->PageControl_Main->tabText(0).isEmpty());
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(plainBoxes.isEmpty());

    // Phase 2 icons and the per-login preset chat menu.
    const TTenroResourceMIX &res = *form->RES_MIX;
    const int cells = CKZIconList::cut_RoomIcons(res.listbmp_rmic).size();
    EXPECT_EQ(form->IMGLIST_ICONS.size(), cells + res.ListBmp_UsCountry.size() + res.ListBmp_UsGrpLogo.size());
    if (cells == 100) {
        EXPECT_EQ(form->Bmp_SndRm, form->IMGLIST_ICONS.at(6));
        EXPECT_TRUE(QFile::exists(dir.filePath("other/usicon/-1.bmp")));
        EXPECT_TRUE(QFile::exists(dir.filePath("other/usicon/-2.bmp")));
    }
    ASSERT_TRUE(form->m_Chat.preset_Menu());
    QList<QMenu *> groups;
    for (QAction *a : form->m_Chat.preset_Menu()->actions())
        if (a->menu())
            groups << a->menu();
    ASSERT_EQ(groups.size(), 8);
    EXPECT_EQ(groups[2]->title(), form->LANG_DIC->CHAT_PRMSG[3][0]);
    QList<QAction *> items;
    for (QAction *a : groups[2]->actions())
        if (!a->isSeparator())
            items << a;
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[3]->objectName(), "pcmsg_20304");
    int chosen = 0;
    QObject::connect(form.get(), &TQXMForm::sig_PreChatMsg, [&](int c) { chosen = c; });
    items[3]->trigger();
    EXPECT_EQ(chosen, 20304);

    // A new login frees the per-login dialogs and builds the per-login part again.
    form->m_Boxes.open_RegDlg(40, [] { return new QDialog; });
    form->doFree_MainRes();
    EXPECT_TRUE(form->Is_FstLdMRes);
    EXPECT_EQ(form->m_Boxes.reg_Dlg(40), nullptr);
    form->doIni_MainRes_Sct();
    EXPECT_FALSE(form->Is_FstLdMRes);

    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(terminated, 1);
}

TEST_F(MainWnd, MissingLibraryShowsItsTextAndEnds)
{
    make({"TENROL.rcc"});
    form->do_Set_GmTp(true, 0, "10086", "key", "");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(terminated, 1);
    ASSERT_EQ(plainBoxes.size(), 1);
    EXPECT_TRUE(plainBoxes[0].startsWith(QStringLiteral("文件 TENROL.rcc 没有找到!"))) << plainBoxes[0].toStdString();
    EXPECT_TRUE(plainBoxes[0].endsWith(TTenroFailBox::get_FileBadText()));
    EXPECT_FALSE(form->Is_StLdRes_A);
}

TEST_F(MainWnd, LoaderFailureStopsTheLaterPhases)
{
    make({"KZMGP.rcc"});
    form->do_Set_GmTp(true, 0, "10086", "key", "");
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(terminated, 1);
    ASSERT_EQ(plainBoxes.size(), 1);
    EXPECT_TRUE(plainBoxes[0].contains("KZMGP.rcc"));
    EXPECT_TRUE(form->get_IsLoadRes_A());
    EXPECT_FALSE(form->Is_StLdRes_B);
    EXPECT_FALSE(form->get_IsLoadRes_B());
    EXPECT_FALSE(form->is_WaitDlgShown());
}

// The program's own start: the window is up with its title before any picture is read, and
// the rest of the first phase follows from the event loop.
TEST_F(MainWnd, ShowFirstPutsUpTheTitledWindowThenLoadsTheRest)
{
    make();
    form->m_ShowFirst = true;
    form->do_Set_GmTp(false, 2, "10086", "key", "");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowTitle().contains(form->LANG_DIC->get_String("CAP_CPICHS")));
    ASSERT_TRUE(form->RES_MIX);
    EXPECT_TRUE(form->RES_MIX->SBtnIcnList.isEmpty());
    EXPECT_TRUE(form->RES_MIX->skin_Img.isNull());
    EXPECT_TRUE(form->is_Loading());
    EXPECT_FALSE(form->Is_StLdRes_A);
    EXPECT_EQ(finished, -1);

    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(form->RES_MIX->SBtnIcnList.isEmpty());
    EXPECT_FALSE(form->RES_MIX->skin_Img.isNull());
    EXPECT_TRUE(form->Is_TitleIconRes);
    EXPECT_TRUE(form->get_IsLoadRes_B());
    EXPECT_TRUE(form->Panel_SPF_ContBase->isEnabled());
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(plainBoxes.isEmpty());
}

TEST_F(MainWnd, ShowFirstClosedBeforeThePicturesAsksOnceLoaded)
{
    make();
    form->m_ShowFirst = true;
    form->do_Set_GmTp(false, 0, "10086", "key", "");
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(asks.isEmpty());
    ASSERT_TRUE(tenro_WaitUntil([this] { return terminated > 0; }, 20000));
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(asks.size(), 1);
    EXPECT_TRUE(asks[0].text.contains(form->LANG_DIC->get_String("MSG_SUREQUIT")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->is_Loading());
    EXPECT_TRUE(plainBoxes.isEmpty());
    // Nothing more runs from the loop afterwards.
    tenro_WaitUntil([] { return false; }, 100);
    EXPECT_EQ(terminated, 1);
}

TEST_F(MainWnd, ShowFirstWithAPictureLibraryMissingShowsItsTextAndEnds)
{
    make({"TENROBN.rcc"});
    form->m_ShowFirst = true;
    form->do_Set_GmTp(true, 0, "10086", "key", "");
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(terminated, 1);
    ASSERT_EQ(plainBoxes.size(), 1);
    EXPECT_TRUE(plainBoxes[0].startsWith(QStringLiteral("文件 TENROBN.rcc 没有找到!"))) << plainBoxes[0].toStdString();
    EXPECT_FALSE(form->Is_StLdRes_A);
}

TEST_F(MainWnd, WrongGameKindEndsBeforeLoading)
{
    make();
    form->do_Set_GmTp(true, 5, "10086", "key", "");
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(form->RES_MIX == nullptr);
}

// The user's close while a phase runs: the phase finishes, then the quit question decides.
TEST_F(MainWnd, ClosingWhileLoadingAsksOnceTheThreadsAreDone)
{
    make();
    form->do_Set_GmTp(false, 0, "10086", "key", "");
    ASSERT_TRUE(form->is_Loading());
    answer = 2;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(asks.isEmpty()) << "asked before the phase ended";
    ASSERT_TRUE(tenro_WaitUntil([this] { return !asks.isEmpty(); }, 20000));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(form->is_Loading());
    EXPECT_TRUE(asks[0].text.contains(form->LANG_DIC->get_String("MSG_SUREQUIT")));
    EXPECT_TRUE(form->isVisible()) << "refused: the window stays";
    EXPECT_EQ(terminated, 0);
    answer = 1;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(plainBoxes.isEmpty());
}

// Ending (the session ends) while a phase runs: no question, the client ends once it stopped.
TEST_F(MainWnd, EndingWhileLoadingWaitsForTheThreads)
{
    make();
    form->do_Set_GmTp(false, 0, "10086", "key", "");
    ASSERT_TRUE(form->is_Loading());
    form->terminate_Form();
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(form->is_Loading());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(asks.isEmpty());
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_FALSE(form->get_IsLoadRes_B());
}

// The end asked for while loading stands when the login's answer comes before the loader ends.
TEST_F(MainWnd, EndingWhileLoadingOutlastsTheLoginAnswer)
{
    make();
    // As the program starts: the window first, pictures in slices on the loop.
    form->m_ShowFirst = true;
    form->do_Set_GmTp(false, 0, "10086", "key", "");
    ASSERT_TRUE(form->is_Loading());
    form->terminate_Form();
    form->m_Connection.dotrs_LogFstOk(0);
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(asks.isEmpty());
}

// Return in a room's line edit is the line's alone: the window presses no default button with it.
TEST_F(MainWnd, ReturnInALineEditPressesNoRoomButton)
{
    ASSERT_TRUE(load());
    auto *flip = new QPushButton(QStringLiteral("flip"), form->Panel_SPF_ContBase);
    auto *chat = new QLineEdit(form->Panel_SPF_ContBase);
    int flips = 0, sent = 0;
    QObject::connect(flip, &QPushButton::clicked, [&] { ++flips; });
    QObject::connect(chat, &QLineEdit::returnPressed, [&] { ++sent; });
    flip->show();
    chat->show();
    // As the window takes the first button of its focus chain when it is shown.
    flip->setDefault(true);
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(chat, &ret);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(flips, 0);
}

namespace {
class TThrowOutOfRange : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override { throw std::out_of_range("item 9 of 2"); }
};
class TThrowBadAlloc : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override { throw std::bad_alloc(); }
};
int g_Counted = 0;
class TCountMsg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        ++g_Counted;
        return 0;
    }
};
} // namespace

TEST_F(MainWnd, FramesFromThePeerReachTheDispatcherAndErrorsTheHub)
{
    ASSERT_TRUE(load());
    const ILangDic *dic = form->LANG_DIC.get();
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    form->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());

    peer.send_Msg(1, -1, ser_Seq(ser_Int(3001)));
    ASSERT_TRUE(tenro_WaitUntil([this] { return asks.size() == 1; }));
    EXPECT_EQ(asks[0].text, dic->get_String("ERR_LOGINED"));
    EXPECT_EQ(asks[0].kind, TKZBoxAsk::kMain);
    EXPECT_TRUE(asks[0].onlyOk);
    EXPECT_EQ(asks[0].showTime, 20);

    peer.send_Msg(1, -1, ser_Seq(ser_Int(12345)));
    ASSERT_TRUE(tenro_WaitUntil([this] { return asks.size() == 2; }));
    EXPECT_EQ(asks[1].text, QStringLiteral("发生错误，错误码：【 -1 , 12345 】"));

    // A malformed message: the question offers a new login; "no" takes it.
    int relogin = 0;
    QObject::connect(form.get(), &TQXMForm::sig_TransUsidToLoginAbNormal, [&] { ++relogin; });
    answer = 2;
    peer.send_Msg(1, -1, ser_Seq(ser_Int(1001)));
    ASSERT_TRUE(tenro_WaitUntil([this] { return asks.size() == 3; }));
    EXPECT_EQ(asks[2].showTime, -1);
    EXPECT_EQ(asks[2].cancelCaption, dic->get_String("CAP_RELOGIN"));
    EXPECT_EQ(relogin, 1);
    // Hidden by the hot key: no question, and no new login either.
    form->Is_SelfShowWnd = false;
    peer.send_Msg(1, -1, ser_Seq(ser_Int(1001)));
    peer.send_Msg(1, -1, ser_Seq(ser_Int(3002)));
    EXPECT_TRUE(peer.expect_Silence(300));
    EXPECT_EQ(asks.size(), 3);
    EXPECT_EQ(relogin, 1);
    form->Is_SelfShowWnd = true;

    // Exceptions in a handler: an ordinary one is ignored, running out of memory ends the client.
    TTENRONETTransActionRoot::reg_RecTrs<TThrowOutOfRange>(TTrsBeanTable::ANY_KIND, 19990);
    TTENRONETTransActionRoot::reg_RecTrs<TThrowBadAlloc>(TTrsBeanTable::ANY_KIND, 19991);
    peer.send_Msg(1, 19990, ser_Int(1));
    EXPECT_TRUE(peer.expect_Silence(300));
    EXPECT_TRUE(fatalBoxes.isEmpty());
    EXPECT_EQ(terminated, 0);
    peer.send_Msg(1, 19991, ser_Int(1));
    ASSERT_TRUE(tenro_WaitUntil([this] { return !fatalBoxes.isEmpty(); }));
    EXPECT_TRUE(fatalBoxes[0].startsWith(dic->get_String("ERR_OUTOFMEMORY")));
    EXPECT_TRUE(fatalBoxes[0].contains("errhdid= 19991"));
    EXPECT_EQ(terminated, 1);
}

TEST_F(MainWnd, SendPathWritesOnlyToAnOpenSocket)
{
    make();
    const QByteArray frame = TTENRONETUtils::crt_NormMsg(0, 2102, "1", NET_VT_INTEGER);
    ASSERT_FALSE(frame.isEmpty());
    form->net_SendMsg(frame); // closed: nothing, no exception
    form->net_SendMsg(nullptr, frame);

    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    form->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    form->Client_Socket()->net_SendMsg(frame);
    EXPECT_TRUE(peer.expect_Msg(0, 2102) != nullptr);
    form->net_SendMsg(frame);
    EXPECT_EQ(peer.take_Frame(), frame);

    // Before any loading phase has run, received frames already reach the dispatcher.
    TTENRONETTransActionRoot::reg_RecTrs<TCountMsg>(TTrsBeanTable::ANY_KIND, 19992);
    g_Counted = 0;
    peer.send_Msg(1, 19992, ser_Int(1));
    EXPECT_TRUE(tenro_WaitUntil([] { return g_Counted == 1; }));

    // A length no frame can have drops the connection.
    peer.send_Raw(QByteArray::fromHex("7fffffff00"));
    EXPECT_TRUE(peer.wait_Disconnected());
}

// What the server sends after the login's answer while the loading runs (a contest pairing opens a
// room at once) waits for the loading's end, in order, and is all in when the window takes clicks:
// a room made before its pictures shows none.
TEST_F(MainWnd, MessagesAfterTheLoginAnswerWaitForTheLoading)
{
    make();
    TTENRONETTransActionRoot::reg_RecTrs<TCountMsg>(TTrsBeanTable::ANY_KIND, 19993);
    g_Counted = 0;
    form->do_Set_GmTp(false, 0, "10086", "key", "");
    ASSERT_TRUE(form->is_Loading());
    form->m_Connection.dotrs_LogFstOk(0);
    ASSERT_TRUE(form->NetTrans_Util->trs_NetReceive(ser_Message(1, 19993, ser_Int(1))->create_NETMessage()));
    form->NetTrans_Util->opt_NetMsgQueue();
    EXPECT_EQ(g_Counted, 0);
    EXPECT_EQ(form->NetTrans_Util->get_QueueCount(), 1);
    ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 1);
    // In the same turn as the loading's end, before any click of the user's.
    EXPECT_EQ(g_Counted, 1);

    // Once loaded, a later login (a server change) holds nothing.
    form->m_Connection.dotrs_LogFstOk(0);
    ASSERT_TRUE(form->NetTrans_Util->trs_NetReceive(ser_Message(1, 19993, ser_Int(1))->create_NETMessage()));
    form->NetTrans_Util->opt_NetMsgQueue();
    EXPECT_EQ(g_Counted, 2);
}

TEST_F(MainWnd, HubBoxesQuestionsAndRegisteredDialogs)
{
    ASSERT_TRUE(load());
    form->m_Boxes.show_Msg(QString());
    EXPECT_TRUE(asks.isEmpty());
    form->m_Boxes.show_Msg("hello", 5);
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks[0].kind, TKZBoxAsk::kMain);
    EXPECT_EQ(asks[0].showTime, 5);

    answer = 1;
    EXPECT_EQ(form->m_Boxes.ask_Sure("sure?", 10), 1);
    EXPECT_EQ(asks.last().okCaption, form->LANG_DIC->get_String("CAP_STPUS_YES"));
    EXPECT_EQ(asks.last().cancelCaption, form->LANG_DIC->get_String("CAP_STPUS_NO"));

    // A registered dialog: made once, then brought back; a question leaves it on top.
    int made = 0;
    auto maker = [&]() -> QWidget * {
        ++made;
        auto *d = new QDialog;
        d->resize(200, 100);
        return d;
    };
    QWidget *d = form->m_Boxes.open_RegDlg(40, maker);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(form->m_Boxes.reg_Dlg(40), d);
    d->hide();
    EXPECT_EQ(form->m_Boxes.open_RegDlg(40, maker), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(made, 1);
    TKZFormStyle::set_StayOnTop(d, false);
    form->m_Boxes.ask_Sure("again?", 10);
    EXPECT_TRUE(TKZFormStyle::is_StayOnTop(d));

    // Hidden main window: questions answer "no" unasked, new dialogs wait with it.
    form->Is_SelfShowWnd = false;
    const int before = asks.size();
    EXPECT_EQ(form->m_Boxes.ask_Sure("hidden?", 10), 2);
    EXPECT_EQ(asks.size(), before);
    QDialog other;
    form->m_Boxes.show_Centered(&other);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(form->trsdlgshowhd_list.contains(&other));
    form->trsdlgshowhd_list.clear();
    form->Is_SelfShowWnd = true;

    // The wait window locks and unlocks the hall.
    form->m_Boxes.show_Wait("wait", true);
    EXPECT_TRUE(form->is_WaitDlgShown());
    EXPECT_FALSE(form->PageControl_Main->isEnabled());
    form->m_Boxes.close_Wait(true);
    EXPECT_FALSE(form->is_WaitDlgShown());
    EXPECT_TRUE(form->PageControl_Main->isEnabled());
    EXPECT_TRUE(form->Panel_SPF_ContBase->isEnabled());
}

TEST_F(MainWnd, RealBoxCountsDownAndRefusesByItself)
{
    ASSERT_TRUE(load());
    const int saved = TDialogSysInfoQuery::tick_IntervalMs;
    TDialogSysInfoQuery::tick_IntervalMs = 10;
    form->m_BoxRunner = [](TKZBoxAsk &a) { return TDialogSysInfoQuery::ask_Modal(a); };
    EXPECT_EQ(form->m_Boxes.ask_Sure("time runs out", 2), 2);
    TDialogSysInfoQuery::tick_IntervalMs = saved;
}

TEST(PexaApplication, GuardedCallCatchesWhatADeliveryThrows)
{
    std::exception_ptr seen;
    EXPECT_FALSE(tenro_GuardedCall([] { throw std::bad_alloc(); }, [&](std::exception_ptr e) { seen = e; }));
    EXPECT_TRUE(seen != nullptr);
    EXPECT_TRUE(tenro_GuardedCall([] {}, [&](std::exception_ptr) { FAIL(); }));
    // A failing handler stays inside too.
    EXPECT_FALSE(tenro_GuardedCall([] { throw 1; }, [](std::exception_ptr) { throw 2; }));
}

namespace {
// A registered dialog that asks the main window to drop it when it closes.
class TSelfDroppingDlg : public QDialog
{
public:
    TSelfDroppingDlg(TQXMForm *f, int t) : form(f), type(t) { }
    bool stillHere = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        form->m_Boxes.drop_RegDlg(type);
        QDialog::closeEvent(e);
        stillHere = form->m_Boxes.reg_Dlg(type) == this;
    }

private:
    TQXMForm *form;
    int type;
};
} // namespace

TEST_F(MainWnd, ClosingDialogsAreFreedAfterTheirCloseHandling)
{
    ASSERT_TRUE(load());
    QPointer<TSelfDroppingDlg> d = static_cast<TSelfDroppingDlg *>(
        form->m_Boxes.open_RegDlg(100, [this]() -> QWidget * { return new TSelfDroppingDlg(form.get(), 100); }));
    ASSERT_TRUE(d);
    d->close();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->stillHere);
    ASSERT_TRUE(tenro_WaitUntil([&] { return d.isNull(); }));
    EXPECT_EQ(form->m_Boxes.reg_Dlg(100), nullptr);

    QPointer<QDialog> m = new QDialog;
    const int n = form->MsgDlg_List->add_Dlg(m);
    form->m_Boxes.drop_MsgDlg(n);
    EXPECT_TRUE(m);
    ASSERT_TRUE(tenro_WaitUntil([&] { return m.isNull(); }));
    EXPECT_EQ(form->MsgDlg_List->count(), 0);
}

// The hot key hides an open question with every window: that is no answer. It comes back with the
// windows and waits for the player's own.
TEST_F(MainWnd, HotKeyHidesAnOpenQuestionWithoutAnsweringIt)
{
    ASSERT_TRUE(load());
    form->m_BoxRunner = [](TKZBoxAsk &a) { return TDialogSysInfoQuery::ask_Modal(a); };
    QObject ctx;
    QPointer<TDialogSysInfoQuery> box;
    bool hidden = false, back = false;
    QTimer::singleShot(0, &ctx, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                box = d;
        form->to_ShowHideAll();
        QTimer::singleShot(0, &ctx, [&] {
            hidden = box && !box->isVisible();
            form->to_ShowHideAll();
            QTimer::singleShot(0, &ctx, [&] {
                back = box && box->isVisible() && box->isModal();
                if (box)
                    emit box->Btn_OK->clicked();
            });
        });
    });
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = QStringLiteral("对方请求和棋");
    EXPECT_EQ(form->ask(a), 1);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(back);
}
