// The contest button opens the official contest console for contest managers and the
// participants' view for everyone else; both reach the general handler's targets and its sends.
#include "CShellFormEnv.h"

#include "CQXMCntDesk.h"

#include "CDlgQXCntMng.h"
#include "CDlgQXCntOpe.h"
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CQXMDlgMnger.h"
#include "CSerText.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace test_cnt_console {
using namespace shellenv;

// Each test gets a freshly loaded form, a known user shared with the global context, and a
// recorder of outgoing frames. The tests press the contest button, then compare what was sent or
// feed replies in and read the dialog that opened.
class CntConsole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        // A user is made only when the loaded form has none, so an existing one is kept and just
        // renamed.
        if (!f->USER_INFO)
            f->USER_INFO = std::make_unique<TTenroUserInfo>();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("Me");
        // The context holds a plain pointer, and from here it points into this form's user.
        // TearDown puts the old one back before env destroys the form, or the context would be
        // left dangling.
        saved = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = f->USER_INFO.get();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override
    {
        rec.reset();
        tenroCtx().USER_INFO = saved;
    }
    // Returns the frames recorded since the last call and empties the recorder. Called for its
    // effect alone, it discards whatever opening a dialog sent, so the next comparison sees one
    // action only.
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }

    TLoadedForm env;
    TQXMForm *f = nullptr;
    TTenroUserInfo *saved = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;
};

TEST_F(CntConsole, ManagerGetsTheConsoleWhichSwitchesTheScoreContest)
{
    // The user type must be set before the button is pressed, since it decides which dialog opens.
    f->USER_INFO->ustp_ptf = USTPPTF_QXCNTMNG;
    f->m_Tools.doRBtn_Cnt();
    auto *c = qobject_cast<TDlgQXCntMng *>(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTMNG));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(gnrlTargets().cnt_mngdlg, static_cast<IQXCntMngDlg *>(c));
    EXPECT_EQ(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTOPE), nullptr);
    sent();
    c->SBtn_QXScrCtClick(true);
    // Comparing the whole list also proves that the click sent exactly one frame.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("0/3599 1")});
    // The switch's reply stores the flag and the console follows it.
    f->cnt_Desk()->dRec_QXScrCntAtvNow(true);
    EXPECT_TRUE(c->SBtn_QXScrCtStop->S_Enabled());
    EXPECT_FALSE(c->SBtn_QXScrCtStart->S_Enabled());
    // Deleted while the form is still alive, to show that the console withdraws itself from the
    // handler's targets. A pointer left there would dangle.
    delete c;
    EXPECT_EQ(gnrlTargets().cnt_mngdlg, nullptr);
}

TEST_F(CntConsole, PlayerGetsTheViewWhichSearchesUsers)
{
    // The user type stays as loaded here, which leads to the participants' view.
    f->m_Tools.doRBtn_Cnt();
    auto *v = qobject_cast<TDlgQXCntOpe *>(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTOPE));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(gnrlTargets().cnt_opedlg, static_cast<IQXCntOpeDlg *>(v));
    EXPECT_EQ(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTMNG), nullptr);
    sent();
    v->Edit_UserID->setText(QStringLiteral("bob"));
    v->Btn_SearchUserClick();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("0/3517 [F,\"bob\"]")});
    // The handler hands the answer to the registered view.
    IQXCntOpeDlg::TList<TKZQXCntUserJSClrPtInfo> none;
    gnrlTrsBean()->dRec_JSCnt_UsPtpInfo(QStringLiteral("20002"), QStringLiteral("bob"), none);
    EXPECT_EQ(v->srchus_nick, QStringLiteral("bob"));
    EXPECT_TRUE(v->Btn_SearchUser->S_Enabled());
}

TEST_F(CntConsole, AChangedKnockoutLevelRefillsTheOpenView)
{
    f->m_Tools.doRBtn_Cnt();
    auto *v = qobject_cast<TDlgQXCntOpe *>(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTOPE));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    // The view may already list levels, so the check below counts one more row than before instead
    // of a fixed total.
    const int before = v->LstVw_PsIf_UsLstCnt->topLevelItemCount();
    TKZQXContestInfo lv(QStringLiteral("2~7~0~21~2026~7"));
    lv.qxcnt_nowstage = 4;
    lv.qxcnt_Isactive = true;
    f->cnt_Desk()->qxcnt_Rec_UpJSCntInfo_PS(lv, true, true);
    EXPECT_EQ(v->LstVw_PsIf_UsLstCnt->topLevelItemCount(), before + 1);
    // Its player list, once fetched, reaches the view through the contest desk.
    IQXCntArea::TList<TKZQXCsmCntUserInfo> players;
    players.push_back(std::make_unique<TKZQXCsmCntUserInfo>());
    players.back()->csmctuser_nick = QStringLiteral("p1");
    // The player list is sent for the row that is selected. Its id is read back from the item
    // because row 0 need not be the level added above.
    v->LstVw_PsIf_UsLstCnt->setCurrentItem(v->LstVw_PsIf_UsLstCnt->topLevelItem(0));
    const QString shown = v->LstVw_PsIf_UsLstCnt->topLevelItem(0)->data(0, Qt::UserRole + 1).toString();
    f->cnt_Desk()->rec_CntUsListInfo(shown, players);
    ASSERT_EQ(v->LstVw_PJSUsLst->topLevelItemCount(), 1);
    EXPECT_EQ(v->LstVw_PJSUsLst->topLevelItem(0)->text(1), QStringLiteral("p1"));
}
// The manager's player pairings through the real handler: an operation's reply changes the
// statuses in the model and the console's list shows them.
TEST_F(CntConsole, APairingOperationShowsTheNewStatuses)
{
    f->USER_INFO->ustp_ptf = USTPPTF_QXCNTMNG;
    f->m_Tools.doRBtn_Cnt();
    auto *c = qobject_cast<TDlgQXCntMng *>(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTMNG));
    ASSERT_NE(c, nullptr);
    const QString R = "1~1~0~1~2026~1~20260101", L = "2~1~0~21~2026~1";
    // One series R holds one level L with a single pairing g1. The 0 after the T is the pairing's
    // status, shown in column 6 as text QXCNT_VTBST_1.
    const QString body =
        QString(
            R"(["%1","all","stg",F,[["%2",T,"lv",4,3,1,T,T,T,[["g1","u1","n1",0,10,"u2","n2",0,20,T,0,0,"",""]],[]]]])")
            .arg(R, L);
    auto send = [](int head, const QString &text) {
        auto b = ser_FromText(text);
        ASSERT_TRUE(b) << text.toStdString();
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, head, std::move(b)));
    };
    send(3561, body);
    ASSERT_GT(c->LstVw_JSList->topLevelItemCount(), 0);
    // The new series is taken as the last row. The check above keeps the index from becoming -1.
    c->select_Series(c->LstVw_JSList->topLevelItemCount() - 1);
    ASSERT_EQ(c->LstVw_VsTb[0]->topLevelItemCount(), 1);
    EXPECT_EQ(c->LstVw_VsTb[0]->topLevelItem(0)->text(6), tenroText("QXCNT_VTBST_1"));
    // Operation 4 moves g1 from status 0 to 3, so column 6 turns to QXCNT_VTBST_4 and column 7
    // shows the note. The row count stays 1 because the pairing is updated, not added again.
    send(3516, QString(R"(["%1","%2",4,"wait",["g1"]])").arg(R, L));
    ASSERT_EQ(c->LstVw_VsTb[0]->topLevelItemCount(), 1);
    EXPECT_EQ(c->LstVw_VsTb[0]->topLevelItem(0)->text(6), tenroText("QXCNT_VTBST_4"));
    EXPECT_EQ(c->LstVw_VsTb[0]->topLevelItem(0)->text(7), QStringLiteral("wait"));
    delete c;
}
} // namespace test_cnt_console
