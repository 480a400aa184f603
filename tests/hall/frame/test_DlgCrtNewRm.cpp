/*
 * Fills in the new-room dialog as a player would, calls to_CrtRmOK, and checks either the c_
 * fields it leaves for the caller or the refusal in last_Msg. The account decides what the dialog
 * offers, so the tests write the user record first and build the dialog through make() afterwards.
 * A refused form stays usable, so several tests correct it and confirm again. Outside the password
 * test the dialog is not shown, so visibility is read with isHidden, which reports an explicit
 * hide.
 */
#include "CDlgCrtNewRm.h"

#include "CFakeParamTable.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"
#include "IMainWndLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolTip>
#include <gtest/gtest.h>

#include <initializer_list>

namespace test_dlgcrtnewrm {
class CrtNewRmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        me.user_id = QStringLiteral("me");
        tenroCtx().USER_INFO = &me;
    }
    // Call this only once the account and the room list are filled in, since the page and the
    // relayed rooms follow from them. Chess type 0 is also what a relayed room must have to be
    // listed.
    std::unique_ptr<TDlgCrtNewRm> make()
    {
        auto d = std::make_unique<TDlgCrtNewRm>(&vr);
        d->set_ChsType(0);
        d->choose_Page();
        return d;
    }
    TDlgEnvGuard env;
    TTenroUserInfo me;
    TTenroRoomListManager vr;
};

// Guessing, password, address, fee and voice speak in the large bold font; guessing, fee and voice
// are drawn in red.
TEST_F(CrtNewRmTest, MarkedFieldsTakeTheLargeBoldFontAndRed)
{
    auto d = make();
    const QFont xbig = tenroUi().SFT_XBIG;
    for (QWidget *w : std::initializer_list<QWidget *>{d->CkBox_PrGuess, d->Edit_Pwd, d->Edt_NtBcUrl, d->Edt_Scl_Fee,
                                                       d->CkBox_IsSound}) {
        // Fonts set through the style reach a widget when it is polished, normally at its first
        // show. These widgets are not shown, so it is asked for here.
        w->ensurePolished();
        EXPECT_TRUE(w->font().bold()) << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSize(), xbig.pointSize()) << w->metaObject()->className();
        EXPECT_GE(w->height(), w->sizeHint().height()) << w->metaObject()->className();
    }
    // Red ink where the caption or amount is drawn.
    auto redInk = [](QWidget *w) {
        w->resize(w->size());
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Adds 1 for each strongly red pixel. Pure red (255, 0, 0) counts, while a pale
                // edge such as (255, 120, 120) does not, so the caller needs only a small
                // threshold.
                n += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    d->Edt_Scl_Fee->setText(QStringLiteral("88"));
    for (QWidget *w : std::initializer_list<QWidget *>{d->CkBox_PrGuess, d->Edt_Scl_Fee, d->CkBox_IsSound})
        EXPECT_GT(redInk(w), 5) << w->metaObject()->className();
    // The password field shares the large font but not the colour, so not one red pixel is
    // allowed.
    EXPECT_EQ(redInk(d->Edit_Pwd), 0);
}

TEST_F(CrtNewRmTest, ManagerWebBroadcastNeedsAnAddressOfTwelveCharacters)
{
    // Set before make(), because this account type is what opens page 1 instead of page 0.
    me.ustp_ptf = USTPPTF_MNG;
    auto d = make();
    ASSERT_EQ(d->NtBook->currentIndex(), 1);
    d->RdBtn_CRm_NtBoc->setChecked(true);
    d->Edt_NtBcUrl->setText(QStringLiteral("  http://a.b  ")); // 10 after trimming
    EXPECT_FALSE(d->to_CrtRmOK());
    d->Edt_NtBcUrl->setText(QStringLiteral("http://a.bc")); // 11
    EXPECT_FALSE(d->to_CrtRmOK());
    EXPECT_EQ(d->last_Msg, env.T("ROOM_NTURLC"));
    d->Edt_NtBcUrl->setText(QStringLiteral("http://a.bcd")); // 12
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_EQ(d->c_rmtp, 24);
    EXPECT_TRUE(d->c_ismnger);
    // A relayed game of a manager may go without a name.
    d->RdBtn_CRm_VrGm->setChecked(true);
    d->CkBox_PrGuess->setChecked(true);
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_EQ(d->c_rmtp, 9);
    EXPECT_TRUE(d->c_isbcogs);
}

TEST_F(CrtNewRmTest, PasswordRules)
{
    auto d = make();
    ASSERT_EQ(d->NtBook->currentIndex(), 0);
    d->CkBox_Pwd->setChecked(true);
    // Only digits are taken, and the dialog says so: before typing and when a letter is refused.
    EXPECT_EQ(d->Edit_Pwd->placeholderText(), env.T("CAP_PWDDIGITS"));
    d->show();
    d->Edit_Pwd->setFocus();
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(d->Edit_Pwd, &letter);
    EXPECT_TRUE(d->Edit_Pwd->text().isEmpty());
    EXPECT_EQ(QToolTip::text(), env.T("MSG_PWDDIGITS"));
    QToolTip::hideText();
    d->hide();
    // setText does not pass through key handling, so blanks still reach the field although typing
    // takes digits only. The check on OK has to refuse them itself.
    d->Edit_Pwd->setText(QStringLiteral("   "));
    EXPECT_FALSE(d->to_CrtRmOK());
    EXPECT_EQ(d->last_Msg, env.T("MSG_PWDRMIPT"));
    d->Edit_Pwd->setText(QStringLiteral("1234"));
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_EQ(d->c_rmtp, 3);
    EXPECT_TRUE(d->c_islock);
    EXPECT_EQ(d->c_pwd, QStringLiteral("1234"));
    // Unchecking empties the password: an open room.
    d->CkBox_Pwd->setChecked(false);
    // The same dialog is confirmed a second time, so the lock flag and password of the first
    // success must be overwritten, not left standing.
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_FALSE(d->c_islock);
    EXPECT_TRUE(d->c_pwd.isEmpty());
}

TEST_F(CrtNewRmTest, PasswordTypedInTwoGoesIsKeptWholeAndShownWhileEdited)
{
    auto d = make();
    d->CkBox_Pwd->setChecked(true);
    // One visit to the field: focus in, one key press per digit, focus out. Events are sent
    // directly, so the test needs no active window.
    auto type = [&](const QString &digits) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(d->Edit_Pwd, &in);
        for (QChar c : digits) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(d->Edit_Pwd, &k);
        }
        EXPECT_EQ(d->Edit_Pwd->displayText(), d->Edit_Pwd->text()) << "shown while typed";
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(d->Edit_Pwd, &out);
    };
    type(QStringLiteral("12"));
    EXPECT_NE(d->Edit_Pwd->displayText(), QStringLiteral("12")) << "hidden afterwards";
    // The second visit must add to the first. Qt's own PasswordEchoOnEdit mode empties the field
    // at the first key of a new edit, which would leave 34 instead of 1234.
    type(QStringLiteral("34"));
    EXPECT_EQ(d->Edit_Pwd->text(), QStringLiteral("1234"));
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_EQ(d->c_pwd, QStringLiteral("1234"));
}

// One filled-in fee form and its outcome. kind and count are compared only when ok is true, so
// they mean nothing in a refused row.
struct FeeCase
{
    bool sound;
    bool feeBox;
    const char *amount;
    bool ok;
    int kind, count;
};
class SchoolFeeTest : public CrtNewRmTest, public ::testing::WithParamInterface<FeeCase>
{ };
TEST_P(SchoolFeeTest, FeeTakenOnlyWithVoice)
{
    // Declared before the dialog, so the table is still alive when the dialog is destroyed.
    TFakeParamTable params;
    tenroCtx().CNTRULE_DIC = &params;
    const FeeCase &c = GetParam();
    auto d = make();
    d->RdBtn_RmCls->setChecked(true);
    d->CkBox_IsSound->setChecked(c.sound);
    d->ChkBx_Scl_Fee->setChecked(c.feeBox);
    d->Rdb_Scl_Copp->setChecked(true);
    d->Edt_Scl_Fee->setText(QString::fromLatin1(c.amount));
    EXPECT_EQ(d->to_CrtRmOK(), c.ok) << d->last_Msg.toStdString();
    if (c.ok) {
        EXPECT_EQ(d->c_rmtp, 1);
        EXPECT_EQ(d->c_issound, c.sound);
        EXPECT_EQ(d->c_mnytp, c.kind);
        EXPECT_EQ(d->c_mnyct, c.count);
    }
}
// With voice and fee both ticked, "1,000" copper gives kind 3 and count 1000. An amount of 0, or
// either box left unticked, still creates the room but with kind 0 and count 0, whatever was
// typed. Text that is no number refuses the room when both boxes are ticked.
INSTANTIATE_TEST_SUITE_P(Fees, SchoolFeeTest,
                         ::testing::Values(FeeCase{true, true, "1,000", true, 3, 1000},
                                           FeeCase{true, true, "0", true, 0, 0},
                                           FeeCase{false, true, "1,000", true, 0, 0},
                                           FeeCase{true, false, "1,000", true, 0, 0},
                                           FeeCase{true, true, "abc", false, 0, 0}));

TEST_F(CrtNewRmTest, ClubLimitOnlyFromClubId400)
{
    me.ustp_grp = USTPGRP_MEMBER;
    for (int grp : {399, 400}) {
        me.user_orgid = grp;
        auto d = make();
        d->RdBtn_RmCls->setChecked(true);
        ASSERT_FALSE(d->ChkBx_Scl_LmtGrp->isHidden());
        d->ChkBx_Scl_LmtGrp->setChecked(true);
        ASSERT_TRUE(d->to_CrtRmOK());
        // Club 399 is not refused: the room is created with group 0, so the ticked limit has no
        // effect. Club 400 is passed on as 400.
        EXPECT_EQ(d->c_grpid, grp >= 400 ? grp : 0) << grp;
    }
    me.ustp_grp = 0;
    auto d = make();
    EXPECT_TRUE(d->ChkBx_Scl_LmtGrp->isHidden());
}

// The club limit names the member's club; a club no list names yet gets no empty brackets.
class ClubNames : public IMainWndLookup
{
public:
    QString name;
    int32_t get_GroupLogoImgidx(int32_t) const override { return -1; }
    QString get_GroupName(int32_t) const override { return name; }
    int32_t get_RoomChessType(int32_t) const override { return 0; }
    QString get_PropsNameOrNone(int32_t) const override { return {}; }
    bool get_NowServerName(QString &) const override { return false; }
};

TEST_F(CrtNewRmTest, ClubLimitNamesTheClubOrNothing)
{
    ClubNames clubs;
    IMainWndLookup *was = tenroCtx().MAIN_LOOKUP;
    tenroCtx().MAIN_LOOKUP = &clubs;
    me.ustp_grp = USTPGRP_MEMBER;
    me.user_orgid = 500;
    const QString text = tenroText("MNY_GRPONCM");
    // The blank name " " must behave like the empty one: both leave the caption with its %1% mark
    // removed and no brackets around nothing.
    for (const QString &name : {QStringLiteral("棋友会"), QString(), QStringLiteral(" ")}) {
        clubs.name = name;
        auto d = make();
        const QString shown = d->Lbl_Scl_LmtGrp->text();
        if (name.trimmed().isEmpty())
            EXPECT_EQ(shown, QString(text).replace(QStringLiteral("%1%"), QString())) << shown.toStdString();
        else
            EXPECT_TRUE(shown.contains(QStringLiteral("【 棋友会 】"))) << shown.toStdString();
    }
    me.ustp_grp = 0;
    // clubs is local to this test, so the context must not keep pointing at it.
    tenroCtx().MAIN_LOOKUP = was;
}

TEST_F(CrtNewRmTest, BroadcasterNeedsANameAndRelayedRoomsListed)
{
    me.ustp_ptf = USTPPTF_BOC;
    TTenroRoomInfo a;
    a.room_num = 7;
    a.chess_type = 0;
    a.room_msg = QStringLiteral("final");
    TTenroRoomInfo b;
    b.room_num = 8;
    b.chess_type = 1;
    vr.add_room(&a);
    vr.add_room(&b);
    auto d = make();
    // Room 8 has chess_type 1 while the dialog was built for type 0, so only room 7 is offered.
    EXPECT_EQ(d->VRRm_List, QList<int>{7});
    EXPECT_EQ(d->get_SelVRGmRmNum(), -1);
    // Both lists carry their caption, and go with it: no choice offered shows them.
    for (QLabel *l : {d->Lbl_VRRm_1, d->Lbl_VRRm_2}) {
        EXPECT_EQ(l->text(), env.T("VRGM_GMBOCSELCAP"));
        EXPECT_TRUE(l->isHidden());
    }
    d->RdBtn_Boc_Vip->setChecked(true);
    // No room name has been entered yet. This account must give one, whereas the manager's relayed
    // game of the same type 9 passes without.
    EXPECT_FALSE(d->to_CrtRmOK());
    EXPECT_TRUE(d->last_Msg.contains(env.T("VRGM_NAME")));
    d->REdt_RmMsg_1->setPlainText(QStringLiteral("cup"));
    EXPECT_TRUE(d->to_CrtRmOK());
    EXPECT_EQ(d->c_rmtp, 9);
    EXPECT_EQ(d->c_rmmsg, QStringLiteral("cup"));
}
} // namespace test_dlgcrtnewrm
