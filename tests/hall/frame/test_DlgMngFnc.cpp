/*
 * Exercises two dialogs: one that sends notices, mutes and kicks, and one that transfers virtual
 * money. Requests leave through hooks that the tests replace with lambdas writing one line of text
 * into a list, so a test compares the exact request. Replies are fed back by calling dRec_OpRst,
 * and timers are fired by hand instead of being waited for. In the management dialog's arrays slot
 * 0 is the mute page and slot 1 the kick page, shown as pages 1 and 2.
 */
#include "CDlgMngFnc.h"
#include "CDlgSendVirMoney.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"
#include "TitleBarLook.h"
#include "CTextContrast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace test_dlgmngfnc {
class MngFncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Flattens a request to its operation, a space and the arguments joined by bars: a kick
        // with u1, 10800 and 1 becomes "kick u1|10800|1".
        dlg.send_Hook = [this](const QString &op, const QStringList &a) {
            sent << op + QLatin1Char(' ') + a.join(QLatin1Char('|'));
        };
        dlg.nick_Of = [](const QString &id) { return id == QLatin1String("u1") ? QStringLiteral("Uno") : QString(); };
    }
    TDlgEnvGuard env;
    TDlgMngFnc dlg;
    QStringList sent;
};

TEST_F(MngFncTest, NoticeNeedsARoomNumberAndTextAndWaitsTwoSeconds)
{
    dlg.ChkBx_CmRm->setChecked(true);
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("hello"));
    EXPECT_FALSE(dlg.toSnd_SysNtMsg());
    EXPECT_EQ(dlg.last_Msg, env.T("MNGS_RMIDNED"));
    dlg.LbEdt_RmNum->setText(QStringLiteral("12"));
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("  \n \n"));
    EXPECT_FALSE(dlg.toSnd_SysNtMsg());
    EXPECT_EQ(dlg.last_Msg, env.T("MNGS_CNTEMPT"));
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("hello"));
    EXPECT_TRUE(dlg.toSnd_SysNtMsg());
    // Comparing the whole list also proves that the two refused attempts above sent nothing.
    EXPECT_EQ(sent, QStringList{QStringLiteral("notice 0|1|12|hello")});
    EXPECT_FALSE(dlg.Btn_1->S_Enabled());
    EXPECT_TRUE(dlg.Tm_1->isActive());
    EXPECT_EQ(dlg.Tm_1->interval(), 2000);
    // Raises the timer's signal at once, so the button's return is tested without waiting two
    // seconds.
    QMetaObject::invokeMethod(dlg.Tm_1, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(dlg.Btn_1->S_Enabled());
}

TEST_F(MngFncTest, SettingsGroupCaptionIsBlueAndBold)
{
    auto *cap = dlg.findChild<QLabel *>(QStringLiteral("SGrp_Set_RcMsg"));
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->text().contains(env.T("MNGS_SET_RCMSGCAP")));
    cap->ensurePolished();
    EXPECT_TRUE(cap->font().bold());
    EXPECT_EQ(cap->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// On the default set's skin under the pages' veil, the mute and kick pages' captions of the two
// choices read at 4.5 : 1 or more.
TEST(MngFncLook, MuteAndKickChoicesReadOnTheVeil)
{
    // A plain TEST without the fixture: the skin pictures have to be applied before the dialog is
    // built, and the fixture would have built its own already.
    TDlgEnvGuard env;
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    TDlgMngFnc dlg;
    dlg.show();
    for (int k = 0; k < 2; ++k) {
        dlg.PageControl1->setCurrentIndex(1 + k);
        // Lets the newly chosen page be laid out and painted before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        for (QRadioButton *b : {dlg.RBtn_OK[k], dlg.RBtn_NO[k]}) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            // Measures only the caption area, leaving out the round indicator. It is in the
            // button's own coordinates, so it is moved into the dialog's before being looked up in
            // the picture.
            const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
            EXPECT_GE(tenro_TextContrast(shot, text.translated(b->mapTo(&dlg, QPoint()))), 4.5)
                << "page " << k << ": " << b->text().toStdString();
        }
    }
}

// The link goes into the notice as typed (HTML characters escaped); a script link is refused
// with a word why and adds nothing.
TEST_F(MngFncTest, LinkAppendedAsTypedScriptLinksRefusedWithAReason)
{
    // The refused rows vary the letter case, add a leading space or put a tab inside the scheme,
    // so comparing the start of the text as typed would not be enough. The ftp row shows that
    // schemes other than http still pass.
    const struct
    {
        const char *typed;
        const char *line; // empty: refused
    } cases[] = {
        {"www.example.cn", "<a href=\"www.example.cn\"  target=\"_blank\"> www.example.cn </a>"},
        {"http://a.cn/x?q=\"<b>", "<a href=\"http://a.cn/x?q=&quot;&lt;b&gt;\"  target=\"_blank\"> "
                                  "http://a.cn/x?q=&quot;&lt;b&gt; </a>"},
        {"ftp://files.cn/a", "<a href=\"ftp://files.cn/a\"  target=\"_blank\"> ftp://files.cn/a </a>"},
        {"javascript:alert(1)", ""},
        {" JavaScript:alert(1)", ""},
        {"java\tscript:alert(1)", ""},
        {"vbscript:msgbox", ""},
        {"data:text/html,<script>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dlg.Memo_MsgCnt->clear();
        // Both the text and the message are emptied for each row, so a leftover from the previous
        // one cannot satisfy the checks.
        dlg.last_Msg.clear();
        dlg.Edt_Link->setText(QString::fromUtf8(c.typed));
        dlg.Btn_AddUrlLInkClick();
        EXPECT_EQ(dlg.Memo_MsgCnt->toPlainText(), QString::fromUtf8(c.line));
        if (*c.line)
            EXPECT_TRUE(dlg.last_Msg.isEmpty());
        else
            EXPECT_TRUE(!dlg.last_Msg.isEmpty() && dlg.last_Msg == tenroText("MNGS_LINKSCRIPT"))
                << dlg.last_Msg.toStdString();
    }
}

struct PeriodCase
{
    bool apply;
    const char *period;
    int unit;
    const char *want; // sent line, or empty for a refusal
};
class MngPeriodTest : public MngFncTest, public ::testing::WithParamInterface<PeriodCase>
{ };
TEST_P(MngPeriodTest, KickPeriods)
{
    const PeriodCase &c = GetParam();
    dlg.ini_TickOff(QStringLiteral("u1"));
    EXPECT_EQ(dlg.LbEdt_UsNick[1]->text(), QStringLiteral("Uno"));
    (c.apply ? dlg.RBtn_OK[1] : dlg.RBtn_NO[1])->setChecked(true);
    // Lifting a kick has no period, so the field is left alone and the request is expected to
    // carry 0 seconds.
    if (c.apply)
        dlg.LbEdt_OpTm[1]->setText(QString::fromLatin1(c.period));
    dlg.CBx_Tm[1]->setCurrentIndex(c.unit);
    const bool ok = dlg.dSnd_TickOff();
    if (*c.want) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(sent, QStringList{QString::fromLatin1(c.want)});
        EXPECT_FALSE(dlg.Btn_Ok[1]->S_Enabled());
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(dlg.last_Msg, env.T("MSG_OP_OPTMEMPTY"));
        EXPECT_TRUE(sent.isEmpty());
    }
}
// Units 0, 1 and 2 are minutes, hours and days, and the request carries seconds: 3 hours is 10800.
// The limit is a signed 32-bit integer: 24855 days is 2147472000 and fits, 24856 days is
// 2147558400 and is refused. The last row times 86400 would overflow even 64 bits, so the range
// must be checked before multiplying.
INSTANTIATE_TEST_SUITE_P(Periods, MngPeriodTest,
                         ::testing::Values(PeriodCase{true, "3", 1, "kick u1|10800|1"},
                                           PeriodCase{true, "5", 0, "kick u1|300|1"},
                                           PeriodCase{true, "2", 2, "kick u1|172800|1"},
                                           PeriodCase{false, "", 1, "kick u1|0|0"}, PeriodCase{true, "0", 0, ""},
                                           PeriodCase{true, "24856", 2, ""},
                                           PeriodCase{true, "24855", 2, "kick u1|2147472000|1"},
                                           PeriodCase{true, "99999999999999999", 2, ""}));

TEST_F(MngFncTest, ResultsReEnableTheirPage)
{
    dlg.ini_FbtMsg(QStringLiteral("u1"));
    dlg.LbEdt_UsID[0]->clear();
    EXPECT_FALSE(dlg.dSnd_FbtMsg());
    EXPECT_EQ(dlg.last_Msg, env.T("MSG_OP_USIDEMPTY"));
    // Puts the kick page into the state of a pending request without sending one.
    dlg.Btn_Ok[1]->set_S_Enabled(false);
    dlg.dRec_OpRst(1, 3, 0, QString(), QStringLiteral("zz"));
    EXPECT_EQ(dlg.current_Page(), 2);
    EXPECT_TRUE(dlg.Btn_Ok[1]->S_Enabled());
    EXPECT_EQ(dlg.Lbl_Rst[1]->text(), env.T("MSG_RST_USNOIST").replace(QStringLiteral("%1%"), QStringLiteral("zz")));
    dlg.dRec_OpRst(0, 9, 0, QString(), QString()); // unknown operation: nothing
    // Slot 0 would have brought the mute page forward, so staying on page 2 shows that the call
    // was ignored.
    EXPECT_EQ(dlg.current_Page(), 2);
    bool sw = true;
    // The dialog writes the choice straight through this pointer, so ticking No changes sw at
    // once, with no confirming step.
    dlg.rec_Switch = &sw;
    dlg.Rbtn_Set_RcMsgNo->setChecked(true);
    EXPECT_FALSE(sw);
}

// A mute or kick whose result never comes: the page is given back with a word, the way the
// list dialogs give their controls back; a result in time stops the guard.
TEST_F(MngFncTest, LostResultGivesThePageBack)
{
    dlg.ini_FbtMsg(QStringLiteral("u1"));
    dlg.LbEdt_OpTm[0]->setText(QStringLiteral("5"));
    ASSERT_TRUE(dlg.dSnd_FbtMsg());
    EXPECT_FALSE(dlg.Btn_Ok[0]->S_Enabled());
    ASSERT_TRUE(dlg.Timer_Lost[0]->isActive());
    EXPECT_EQ(dlg.Timer_Lost[0]->interval(), TDlgMngFnc::kLostReplyMs);
    QMetaObject::invokeMethod(dlg.Timer_Lost[0], "timeout", Qt::DirectConnection);
    EXPECT_TRUE(dlg.Btn_Ok[0]->S_Enabled());
    EXPECT_EQ(dlg.Lbl_Rst[0]->text(), env.T("USGP_ERR_OPENORESULT").remove(QStringLiteral("%1%")));

    ASSERT_TRUE(dlg.dSnd_FbtMsg());
    // A new request wipes the lost-reply message of the previous one, so old text cannot pass for
    // its result.
    EXPECT_TRUE(dlg.Lbl_Rst[0]->text().isEmpty());
    dlg.dRec_OpRst(0, 1, 300, QStringLiteral("Uno"), QStringLiteral("u1"));
    // Left running, the guard would later replace the real result with the lost-reply message.
    EXPECT_FALSE(dlg.Timer_Lost[0]->isActive());
    EXPECT_TRUE(dlg.Btn_Ok[0]->S_Enabled());
    EXPECT_TRUE(dlg.Lbl_Rst[0]->text().contains(QStringLiteral("Uno"))) << dlg.Lbl_Rst[0]->text().toStdString();
}

struct MnyCase
{
    int kind; // list index: 0 silver, 1 copper
    const char *amount;
    const char *msg; // refusal key, or empty when sent
};
class SendMnyTest : public ::testing::TestWithParam<MnyCase>
{ };
TEST_P(SendMnyTest, Rules)
{
    TDlgEnvGuard env;
    TTenroUserInfo me;
    me.user_id = QStringLiteral("me");
    me.omny_copp = 1000;
    me.omny_silv = 3;
    tenroCtx().USER_INFO = &me;
    TDlgSendVirMoney d;
    QStringList sent;
    d.send_Mny = [&](const QString &f, const QString &t, bool byid, int k, const QString &a) {
        sent << QStringLiteral("%1 %2 %3 %4 %5").arg(f, t).arg(byid).arg(k).arg(a);
    };
    d.ini_ShowInfo(QStringLiteral("you"));
    // Copper is the holding shown before any choice is made, with its thousands grouped.
    EXPECT_EQ(d.Shp_SelfOwner->text(), QStringLiteral("1,000"));
    d.CBox_TrsWtMny->setCurrentIndex(GetParam().kind);
    d.Edit_BtCnt->setText(QString::fromLatin1(GetParam().amount));
    const bool ok = d.SBtn_OKClick();
    // An empty message key marks a row that must be sent, so success is expected exactly when the
    // key is empty.
    EXPECT_EQ(ok, !*GetParam().msg);
    if (*GetParam().msg)
        EXPECT_EQ(d.last_Msg, env.T(GetParam().msg));
    else
        EXPECT_EQ(sent.size(), 1);
}
// Of 1000 copper 500 may go and 501 may not; of 3 silver 1 may go and 2 may not, which fits half
// the holding rounded down. 450 copper is under that limit yet refused with a message of its own.
// "1,000" is read as 1000 and so exceeds the limit, while "x" gets a different message from an
// empty, zero or negative amount.
INSTANTIATE_TEST_SUITE_P(Amounts, SendMnyTest,
                         ::testing::Values(MnyCase{1, "500", ""}, MnyCase{1, "501", "MNY_MNYCPNOTEGH"},
                                           MnyCase{1, "450", "MNY_MNYSENDCPMSTUT"}, MnyCase{0, "1", ""},
                                           MnyCase{0, "2", "MNY_MNYSVNOTEGH"}, MnyCase{1, "0", "MNY_SENDREQERR"},
                                           MnyCase{1, "-5", "MNY_SENDREQERR"}, MnyCase{1, "", "MNY_SENDREQERR"},
                                           MnyCase{1, "1,000", "MNY_MNYCPNOTEGH"},
                                           MnyCase{1, "x", "MNY_MNYINPUTERROR"}));

TEST(SendMny, CommasReadAndRequestCarriesKindAndAmount)
{
    TDlgEnvGuard env;
    TTenroUserInfo me;
    me.user_id = QStringLiteral("me");
    me.omny_copp = 5000;
    tenroCtx().USER_INFO = &me;
    TDlgSendVirMoney d;
    QStringList sent;
    d.send_Mny = [&](const QString &f, const QString &t, bool byid, int k, const QString &a) {
        sent << QStringLiteral("%1 %2 %3 %4 %5").arg(f, t).arg(byid).arg(k).arg(a);
    };
    d.ini_ShowInfo(QStringLiteral("you"));
    d.Edit_BtCnt->setText(QStringLiteral("1,000"));
    EXPECT_TRUE(d.SBtn_OKClick());
    // The comma is gone from the amount, and copper travels as kind 3, not as its list index 1.
    EXPECT_EQ(sent, QStringList{QStringLiteral("me you 1 3 1000")});
    // Changed after the dialog was built and with a form that has just passed, so the account type
    // must be read again at each confirmation.
    me.ustp_ptf = USTPPTF_MNG;
    EXPECT_FALSE(d.SBtn_OKClick());
    EXPECT_EQ(d.last_Msg, env.T("MNY_ERRMNGOPEPMT"));
}
} // namespace test_dlgmngfnc
