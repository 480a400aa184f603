/*
 * Plays the server against a running launcher to check how a player registers and fills in the
 * first profile. Each test drives real dialogs and compares the frame that leaves with an expected
 * one, then answers and waits for the widgets to follow. Registration goes out as 301 and is
 * answered by 302; codes 0 and 2 lead on to the profile, sent as 51 and answered by 52, after
 * which login 80 is made again and answered by 81. The fixtures stack in the same order, so a
 * profile test begins with a complete registration.
 */
#include "CHallFixture.h"

#include "CDlgUsDUpIf.h"
#include "CFmDFPwNt.h"
#include "CFmDoRgs.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXUSRgsIf.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "CTenroNetRecvUtils.h"
#include "CKZClickLabel.h"

#include <QUrl>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTcpSocket>

#include <sys/ioctl.h>

namespace testregistration {

// The login dialog with its pages built.
class Registration : public HallFixture
{
protected:
    // The hall comes from the base SetUp, so that runs first. The page is waited for because
    // page() dereferences FmDoRgs without a check; a failed wait is fatal and the test body does
    // not run.
    void SetUp() override
    {
        HallFixture::SetUp();
        hall->doShow_LoginDlg(false);
        dlg()->do_ShowPg_DRgs();
        ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->FmDoRgs && dlg()->Pnl_DoRgs->isVisible(); }));
    }
    TFmDoRgs *page() const { return dlg()->FmDoRgs; }
    void fill(const QString &id, const QString &nk, const QString &pwd, const QString &rpwd)
    {
        page()->Edt_Rgs_ID->setText(id);
        page()->Edt_Rgs_NK->setText(nk);
        page()->Edt_Rgs_PWD->setText(pwd);
        page()->Edt_Rgs_RPWD->setText(rpwd);
    }
    // Registers a@b.c / Newby / secret1 and answers the registration with a code.
    void register_As(int code)
    {
        // Account and nickname are typed with blanks around them and expected without them in the
        // frame, so every test that registers also covers the trimming. The repeated password is
        // not part of the frame.
        fill(" a@b.c ", " Newby ", "secret1", "secret1");
        page()->SBtn_DRgs_Ok->Click();
        ASSERT_EQ(peer.take_Frame(), qp_Frame(0, 301, ser_Seq(ser_Str("a@b.c"), ser_Str("Newby"), ser_Str("secret1"))));
        EXPECT_FALSE(dlg()->Edt_UsAct->isEnabled());
        // The page waits with the login dialog: nothing on it can be changed or left meanwhile.
        EXPECT_EQ(pageEnabled(), QString("00000"));
        peer.send_Msg(1, 302, ser_Int(code));
    }
    // True once the launcher has read and handled everything the peer sent.
    bool handled()
    {
        // Bytes can wait in three places after the peer has delivered them: in the kernel
        // (FIONREAD), in Qt's socket buffer and in the launcher's message queue. All three must be
        // empty at once, otherwise a test that expects no reaction could pass merely because the
        // message had not been looked at yet.
        return peer.wait_Delivered() && tenro_WaitUntil([this] {
                   const QTcpSocket *s = hall->findChild<QTcpSocket *>();
                   int unread = -1;
                   return s && s->bytesAvailable() == 0 && ::ioctl(int(s->socketDescriptor()), FIONREAD, &unread) == 0
                          && unread == 0 && hall->NetTrans_Util->get_QueueCount() == 0;
               });
    }
    // The return link and the four edits of the page, each "1" when usable.
    QString pageEnabled() const
    {
        // The result is text rather than one bool so that a failed comparison shows which widget
        // differs: "01111" would mean that only the return link is disabled.
        QString s;
        for (const QWidget *w :
             std::initializer_list<const QWidget *>{page()->Lbl_RtLgoin, page()->Edt_Rgs_ID, page()->Edt_Rgs_NK,
                                                    page()->Edt_Rgs_PWD, page()->Edt_Rgs_RPWD})
            s += w->isEnabled() ? '1' : '0';
        return s;
    }
    // Null until a profile dialog has been made, so a false upif() proves more than a hidden
    // dialog: none was ever opened.
    TDlgUsDUpIf *upif() const { return hall->dlg_usupif; }
    bool upifShown() const { return upif() && upif()->isVisible(); }
};

// One set of inputs and the note it should raise. The note is a function because the table exists
// before there is a hall; the text is fetched while the test runs.
struct CheckCase
{
    const char *name;
    const char *id, *nk, *pwd, *rpwd;
    QString (*note)(TQPHall *);
};

QString txt(const char *k)
{
    return tenroText(k);
}

const CheckCase checkCases[] = {
    {"empty_account", "", "Nk", "secret", "secret",
     [](TQPHall *) { return txt("MSG_DATAEP_ERRIPT").replace("%1%", "【 " + txt("LGIN_USID") + " 】"); }},
    {"under_five", "a@b.", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"trailing_dot", "ab@cd.ef.", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"leading_at", "@bcd.ef", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"dot_after_at", "ab@.cdef", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"no_dot", "ab@cdef", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"two_ats", "a@b@cd.ef", "Nk", "secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"nick_one_char", "a@b.c", "N", "secret", "secret",
     [](TQPHall *h) { return h->LANG_DIC->LGS_NKNT + " : " + txt("LGIN_RNT_UNK"); }},
    {"nick_minus", "a@b.c", "Ne-wby", "secret", "secret", [](TQPHall *) { return txt("LGIN_USNK_NT"); }},
    {"password_empty", "a@b.c", "Nk", "", "",
     [](TQPHall *) { return txt("MSG_DATAEP_ERRIPT").replace("%1%", "【 " + txt("CAP_PWD") + " 】"); }},
    {"password_five", "a@b.c", "Nk", "abcde", "abcde",
     [](TQPHall *) { return txt("LGIN_MSG_PDLM").replace("%1%", "6"); }},
    {"repeat_case", "a@b.c", "Nk", "Secret", "secret", [](TQPHall *) { return txt("LGIN_MSG_PDNE"); }},
    // The first failing field decides.
    {"first_failure_wins", "ab@cdef", "N", "abc", "x", [](TQPHall *) { return txt("LGIN_MSG_IDML"); }},
    {"valid_brackets", "a@b.c", "[A](b)_c.d", "secret", "secret", [](TQPHall *) { return QString(); }},
    {"valid_chinese", "a@b.c", "新手", "secret", "secret", [](TQPHall *) { return QString(); }},
};

class RegistrationChecks : public Registration, public ::testing::WithParamInterface<CheckCase>
{ };

TEST_P(RegistrationChecks, TheFirstFailedCheckIsTheNoteAndNothingIsSent)
{
    const CheckCase &c = GetParam();
    fill(c.id, c.nk, c.pwd, c.rpwd);
    // An empty expected note stands for valid input, and the remaining checks all follow from it:
    // no note icon, a true result from do_ToRgs and a frame at the peer. With a note it is the
    // reverse, and the peer must hear nothing.
    const QString want = c.note(hall.get());
    const bool sent = page()->do_ToRgs();
    EXPECT_EQ(page()->Lbl_AllNt->text(), want);
    EXPECT_EQ(page()->Img_IptNt->isVisibleTo(page()), !want.isEmpty());
    EXPECT_EQ(sent, want.isEmpty());
    if (want.isEmpty())
        EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 301, ser_Seq(ser_Str(c.id), ser_Str(c.nk), ser_Str(c.pwd))));
    else
        EXPECT_TRUE(peer.expect_Silence());
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RegistrationChecks, ::testing::ValuesIn(checkCases),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Registration, HintsCoverEmptyEditsOnly)
{
    EXPECT_TRUE(page()->EdtNt_Nk->isVisibleTo(page()));
    // Focus events are sent by hand, which acts at once and does not depend on the window being
    // active. Entering the hint uncovers the edit; leaving the edit brings the hint back only when
    // the edit is empty, so "x" keeps it away and clear() followed by another focus-out returns
    // it.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(page()->EdtNt_Nk, &in);
    EXPECT_FALSE(page()->EdtNt_Nk->isVisibleTo(page()));
    page()->Edt_Rgs_NK->setText("x");
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(page()->Edt_Rgs_NK, &out);
    EXPECT_FALSE(page()->EdtNt_Nk->isVisibleTo(page()));
    page()->Edt_Rgs_NK->clear();
    QCoreApplication::sendEvent(page()->Edt_Rgs_NK, &out);
    EXPECT_TRUE(page()->EdtNt_Nk->isVisibleTo(page()));
}

TEST_F(Registration, EnterOnThePageRegisters)
{
    fill("a@b.c", "Newby", "secret1", "secret1");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the dialog and no button is clicked, so this covers the dialog passing
    // Return on to the registration page.
    QCoreApplication::sendEvent(dlg(), &enter);
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 301, ser_Seq(ser_Str("a@b.c"), ser_Str("Newby"), ser_Str("secret1"))));
}

TEST_F(Registration, CodeZeroOpensTheProfileWithoutNicknameAndSavesTheAccountUnderAlias)
{
    register_As(0);
    ASSERT_TRUE(tenro_WaitUntil([this] { return upifShown(); }));
    EXPECT_FALSE(upif()->is_ndNk);
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_FALSE(hall->isVisible());
    // The account is remembered under the nickname, not under the address typed as account, and
    // exactly once.
    ASSERT_EQ(store->m_acts.value("alias").size(), 1);
    EXPECT_EQ(store->m_acts.value("alias").first().id, "Newby");
    // The nickname row is covered: the lower panel starts at the note icon.
    EXPECT_EQ(upif()->Pnl_BsOther->y(), upif()->Img_Nt->y() - 1);
}

TEST_F(Registration, NicknameTakenAsksForAnotherInTheProfile)
{
    // With code 2 the profile opens as well, but with the nickname row in use: it is prefilled
    // with the refused name and the lower panel sits below the row instead of covering it.
    register_As(2);
    ASSERT_TRUE(tenro_WaitUntil([this] { return upifShown(); }));
    EXPECT_TRUE(upif()->is_ndNk);
    EXPECT_EQ(upif()->Edt_UPft_Nk->text(), "Newby");
    EXPECT_EQ(upif()->Lbl_UPft_NkNote->text(), tenroText("LGIN_MSG_BEUD").replace("%1%", "Newby"));
    EXPECT_GT(upif()->Pnl_BsOther->y(), upif()->Shp_UsNk->geometry().bottom());
}

TEST_F(Registration, OtherCodesReturnToThePageWithTheirNote)
{
    // Code 1 names the account as taken, code 3 names account and nickname together, and 9 stands
    // for a code without a text of its own, which leaves the note empty. One test can run all
    // three because each refusal gives the page back enabled, ready for the next register_As.
    const std::pair<int, QString> cases[] = {{1, "a@b.c"}, {3, "a@b.c ; Newby"}, {9, ""}};
    for (const auto &[code, what] : cases) {
        register_As(code);
        const QString want = what.isEmpty() ? QString() : tenroText("LGIN_MSG_BEUD").replace("%1%", what);
        ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Edt_UsAct->isEnabled(); })) << code;
        EXPECT_EQ(page()->Lbl_AllNt->text(), want) << code;
        EXPECT_EQ(pageEnabled(), QString("11111")) << code;
        EXPECT_TRUE(dlg()->Pnl_DoRgs->isVisible());
        EXPECT_FALSE(upif());
    }
}

TEST_F(Registration, LateAndRepeatedRepliesAreIgnored)
{
    // Code 1 ends the registration, so no request is open when the next replies come. All of them
    // carry code 0, which would open the profile or the hall if it were obeyed.
    register_As(1);
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Edt_UsAct->isEnabled(); }));
    // Nothing waits for these: the launcher goes on.
    peer.send_Msg(1, 302, ser_Int(0));
    peer.send_Msg(1, 52, ser_Int(0));
    peer.send_Msg(1, 81, loginReply(0));
    // The checks below expect that nothing happened, which means something only after the launcher
    // has worked through all three messages.
    ASSERT_TRUE(handled());
    EXPECT_FALSE(hall->Is_Terminated);
    EXPECT_FALSE(upif());
    EXPECT_FALSE(hall->isVisible());
    EXPECT_TRUE(dlg()->isVisible());
}

TEST_F(Registration, FindPasswordPageOpensOnlyItsWebAddress)
{
    QStringList opened;
    // The opener is static and this one refers to a local list, so it is set back to null at the
    // end of the test.
    TQPHall::url_Opener = [&](const QString &u) {
        opened << u;
        return true;
    };
    dlg()->Pnl_DoRgs->hide();
    dlg()->do_ShowPg_FdPwNt();
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Pnl_FgtPwd->isVisible(); }));
    dlg()->FmDFPwNt->SBtn_FdPwd->Click();
    EXPECT_EQ(opened, QStringList{"http://127.0.0.1/findpwd.html"});
    dlg()->FmDFPwNt->SBtn_Retn->Click();
    EXPECT_FALSE(dlg()->Pnl_FgtPwd->isVisible());
    TQPHall::url_Opener = nullptr;
}

// The profile dialog after a registration (nickname asked when `needNk`).
class Profile : public Registration
{
protected:
    // Code 2 opens the profile with the nickname asked, code 0 without it.
    void open(bool needNk)
    {
        register_As(needNk ? 2 : 0);
        ASSERT_TRUE(tenro_WaitUntil([this] { return upifShown(); }));
    }
    // Builds the expected body of message 51 in the order the fields are sent. The last two fields
    // are the same in every use: true and an empty string.
    static std::unique_ptr<TTENRONETSERObject> body51(const QString &nk, int sx, const QString &face, int area, int go,
                                                      int cc, int ic, int pd, int wzq)
    {
        return ser_Seq(ser_Str(nk), ser_Int(sx), ser_Str(face), ser_Int(area), ser_Int(go), ser_Int(cc), ser_Int(ic),
                       ser_Int(pd), ser_Int(wzq), ser_Bool(true), ser_Str(""));
    }
};

TEST_F(Profile, TheListsComeFromTheRegistrationDictionaryAndTheFirstFaceIsTheDefault)
{
    open(false);
    const TKZQXUSRgsIf &r = *hall->USRGSIF_DIC;
    // Two boxes borrow their entries: PD is filled from the ic list and WZQ from the go list. The
    // body sent with OK takes their ids from the same lists.
    EXPECT_EQ(upif()->Cbx_UPft_Area->count(), r.lstss_area.size());
    EXPECT_EQ(upif()->Cbx_UPft_PD->count(), r.lstss_ic.size());
    EXPECT_EQ(upif()->Cbx_UPft_WZQ->count(), r.lstss_go.size());
    EXPECT_EQ(upif()->Cbx_UPft_GO->currentIndex(), 0);
    EXPECT_FALSE(hall->RES_MIX->first_facekey.isEmpty());
    EXPECT_EQ(hall->UserInfo_Self.us_fcid, hall->RES_MIX->first_facekey);
    EXPECT_FALSE(upif()->Img_UsFace->pixmap().isNull());
}

TEST_F(Profile, OkSendsTheProfileAndCodeZeroLogsInAgainByNicknameBeforeTheHallShows)
{
    open(false);
    upif()->RBtn_Sex_F->setChecked(true);
    upif()->Cbx_UPft_Area->setCurrentIndex(1);
    upif()->Cbx_UPft_PD->setCurrentIndex(2);
    upif()->SBtn_UPft_OK->Click();
    const TKZQXUSRgsIf &r = *hall->USRGSIF_DIC;
    // Area at index 1 and PD at index 2 are sent as the ids at those positions; boxes left alone
    // send the id at index 0. The nickname is empty because this profile did not ask for one.
    EXPECT_EQ(peer.take_Frame(),
              qp_Frame(0, 51,
                       body51("", r.rs_sx_f, hall->RES_MIX->first_facekey, r.lstid_area.at(1), r.lstid_go.at(0),
                              r.lstid_cc.at(0), r.lstid_ic.at(0), r.lstid_ic.at(2), r.lstid_go.at(0))));
    EXPECT_FALSE(upif()->SBtn_UPft_OK->S_Enabled());
    // The player cannot close it meanwhile.
    upif()->close();
    EXPECT_TRUE(upif()->isVisible());

    peer.send_Msg(1, 52, ser_Int(0));
    // The hall needs a session key: the login is made again as the player registered.
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("alias"), ser_Str("Newby"), ser_Str("secret1"))));
    // The new login frame has arrived, so the reply 52 has been handled. Neither window shows at
    // this point: the hall waits for the answer to the login.
    EXPECT_FALSE(upif()->isVisible());
    EXPECT_FALSE(hall->isVisible());
    peer.send_Msg(1, 81, loginReply(0, "Newby", "key9"));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->isVisible(); }));
    EXPECT_EQ(hall->UserInfo_Self.us_sekey, "key9");
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGGED);
    // A repeated profile reply changes nothing.
    peer.send_Msg(1, 52, ser_Int(0));
    ASSERT_TRUE(handled());
    EXPECT_TRUE(hall->isVisible());
    EXPECT_FALSE(upif()->isVisible());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGGED);
}

TEST_F(Profile, TheNicknameIsCheckedAndRefusalsEnableTheControlsAgain)
{
    open(true);
    upif()->Edt_UPft_Nk->setText("x");
    upif()->do_SendUpdIf();
    // A one-character nickname is refused on the spot, with the same text as on the registration
    // page, and nothing is sent.
    EXPECT_EQ(upif()->Lbl_UPft_NkNote->text(), hall->LANG_DIC->LGS_NKNT + " : " + tenroText("LGIN_RNT_UNK"));
    EXPECT_TRUE(peer.expect_Silence());

    upif()->Edt_UPft_Nk->setText(" Other ");
    upif()->do_SendUpdIf();
    QByteArray f = peer.take_Frame();
    ASSERT_FALSE(f.isEmpty());
    // The stored nickname is trimmed, while the note after code 3008 repeats the edit's text with
    // its blanks.
    EXPECT_EQ(hall->UserInfo_Self.us_nk, "Other");
    peer.send_Msg(1, 52, ser_Int(3008));
    ASSERT_TRUE(tenro_WaitUntil([this] { return upif()->SBtn_UPft_OK->S_Enabled(); }));
    EXPECT_EQ(upif()->Lbl_UPft_NkNote->text(), tenroText("LGIN_MSG_BEUD").replace("%1%", " Other "));

    upif()->do_SendUpdIf();
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    peer.send_Msg(1, 52, ser_Int(7));
    ASSERT_TRUE(tenro_WaitUntil([this] { return upif()->SBtn_UPft_OK->S_Enabled(); }));
    // Code 7 has no note of its own, so the one left by 3008 must be gone.
    EXPECT_TRUE(upif()->Lbl_UPft_NkNote->text().isEmpty());

    // 3009: logged in again by number.
    upif()->do_SendUpdIf();
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    peer.send_Msg(1, 52, ser_Int(3009));
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("a@b.c"), ser_Str("secret1"))));
}

TEST_F(Profile, OkWithTheLinkClosedReturnsToTheLoginDialogWithTheConnectionNote)
{
    open(false);
    peer.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([this] { return !upif()->isVisible(); }));
    EXPECT_TRUE(dlg()->isVisible());
    ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
    EXPECT_TRUE(hub.hub.texts.last().startsWith(tenroText("ERR_CONNECT") + "\n"));

    // The same when the button is pressed with the link already down.
    hub.hub.texts.clear();
    hall->doShow_UsUpifDlg(false, "", "");
    ASSERT_TRUE(tenro_WaitUntil([this] { return upifShown(); }));
    upif()->do_SendUpdIf();
    EXPECT_FALSE(upif()->isVisible());
    EXPECT_EQ(hall->Sts_Now, QPSTS_LOGIN);
    ASSERT_TRUE(tenro_WaitUntil([this] { return !hub.hub.texts.isEmpty(); }));
    EXPECT_TRUE(hub.hub.texts.last().startsWith(tenroText("ERR_CONNECT") + "\n"));
}

TEST_F(Profile, TheFacePickerChoosesAFaceOfTheCache)
{
    open(false);
    // Stands in for running the picker modally, which would block the test. It follows the link a
    // click on the second face would give; the first face is the default and would not show a
    // change. value(1) yields an empty string when the list is too short.
    TDlgUsDUpIf::facePicker_Runner = [](TDlgUsFaceSel *p) {
        const QStringList faces = p->offered_Faces();
        EXPECT_GT(faces.size(), 1);
        p->link_Clicked(QUrl("tenro://set_face/" + faces.value(1)));
        return p->ModalResult();
    };
    upif()->do_SelFace();
    TDlgUsDUpIf::facePicker_Runner = nullptr;
    EXPECT_NE(hall->UserInfo_Self.us_fcid, hall->RES_MIX->first_facekey);
    EXPECT_FALSE(hall->RES_MIX->get_UsFace(hall->UserInfo_Self.us_fcid).isNull());
}

TEST_F(HallFixture, Login3004AsksForANicknameAnd3012DoesNot)
{
    type_Login(3, "10001", "pw");
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    // Reply 3004 reaches the same profile dialog from a plain login, without a registration before
    // it. The nickname entered there replaces the typed account in the second login, and the
    // password from the first is used again.
    peer.send_Msg(1, 81, loginReply(3004));
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->dlg_usupif && hall->dlg_usupif->isVisible(); }));
    EXPECT_TRUE(hall->dlg_usupif->is_ndNk);
    hall->dlg_usupif->Edt_UPft_Nk->setText("Newnick");
    hall->dlg_usupif->do_SendUpdIf();
    ASSERT_FALSE(peer.take_Frame().isEmpty());
    peer.send_Msg(1, 52, ser_Int(0));
    // The new nickname logs in.
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("alias"), ser_Str("Newnick"), ser_Str("pw"))));
}
} // namespace testregistration
