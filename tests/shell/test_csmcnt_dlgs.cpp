// The club-contest wizards and the organiser console in the real main window: the hall's menu
// makes them, the creation answer reaches the waiting wizard, and the console hears its contests.
#include "CShellFormEnv.h"

#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtCrtBase.h"
#include "CFrameHall.h"
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CQXMDlgMnger.h"
#include "CQXMCsmCntDlgs.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_csmcnt_dlgs {
using namespace shellenv;

class CsmCntDlgs : public ::testing::Test
{
protected:
    // A failed load returns from here and the test body is then skipped, so the tests can use f
    // without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->crt_FrameHall();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("Me");
        f->USER_INFO->omny_copp = 1000000;
        // The context is shared by the process and outlives the fixture, so the user it held is
        // kept for TearDown. Left in place, the pointer to this window's user would dangle once
        // env is gone.
        saved = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = f->USER_INFO.get();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override
    {
        // The recorder goes while the window is still alive; env is destroyed only after TearDown.
        rec.reset();
        tenroCtx().USER_INFO = saved;
    }
    // Finds a menu entry by its object name, and gives null when the menu or the entry is missing.
    QAction *action(const QString &name) const
    {
        QMenu *m = f->QXCsmCntDlgs_Links->crt_Menu();
        return m ? m->findChild<QAction *>(name) : nullptr;
    }
    // A summary owned by the user id SetUp assigns, so the dialogs treat it as the user's own
    // contest. A test for somebody else's contest replaces the owner afterwards.
    TKZQXContestInfo own(const QString &id, int32_t kind) const
    {
        TKZQXContestInfo c;
        c.qxcnt_seqid = id;
        c.qxcnt_type = kind;
        c.qxcnt_name = QStringLiteral("Cup");
        c.qxcnt_nowstage = 2;
        c.qxcnt_csm_ownusid = QStringLiteral("10001");
        c.qxcnt_csm_ownusnick = QStringLiteral("Me");
        return c;
    }

    TLoadedForm env;
    // Borrowed from env, which owns the window; saved is not owned either.
    TQXMForm *f = nullptr;
    TTenroUserInfo *saved = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;
};

TEST_F(CsmCntDlgs, MenuMakesTheWizardAndTheAnswerReachesIt)
{
    QAction *a = action(QStringLiteral("Mn_CrtCt_13"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    // A guarded pointer, because the test has to tell a hidden wizard from a deleted one: it turns
    // null on deletion.
    QPointer<TDlgCsmCtCrtBase> d = qobject_cast<TDlgCsmCtCrtBase *>(f->m_ClubCnt.crt_Dlg(13));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_CntType(), 13);
    EXPECT_TRUE(d->isVisible());
    d->Edt_FQ_CtNm->setText(QStringLiteral("Cup"));
    d->Mo_FQ_Note->setPlainText(QStringLiteral("note"));
    d->Edt_FQ_Set[0]->setText(QStringLiteral("Red"));
    d->Edt_FQ_Set[1]->setText(QStringLiteral("Blue"));
    // The two clicks together send one frame, after which the wizard hides and waits for the
    // answer.
    d->Btn_NextClick();
    d->Btn_NextClick();
    ASSERT_EQ(rec->m_Frames.size(), 1);
    EXPECT_FALSE(d->isVisible());
    // A refusal comes back to the same wizard with its inputs.
    gnrlTargets().csm_views->rec_NewCsmCtCrt_Err(13, 1);
    // The refusal must not delete the wizard, and this stops the test before a null d is used.
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Edt_FQ_CtNm->text(), QStringLiteral("Cup"));
    // Sent again and accepted: the wizard goes, the console lists the contest.
    d->Btn_NextClick();
    // One click is enough after the refusal, as the wizard kept its inputs.
    EXPECT_EQ(rec->m_Frames.size(), 2);
    // The console is opened before the acceptance, so its list can be seen to go from 0 to 1.
    f->toShowDlg_CsmCntManage();
    TDlgCsmCntManage *c = f->QXCsmCntDlgs_Links->console();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->LstVw_SfCmc->topLevelItemCount(), 0);
    // Both the owner and kind 13 match the waiting wizard, which makes this the answer to its
    // request.
    const TKZQXContestInfo sum = own(QStringLiteral("c9"), 13);
    gnrlTargets().csm_views->rec_NewCsmCtBaseInfo(sum, true);
    // An object given up with deleteLater goes only when events are handled, so they run before d
    // is checked.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d);
    EXPECT_EQ(f->m_ClubCnt.crt_Dlg(13), nullptr);
    EXPECT_EQ(c->LstVw_SfCmc->topLevelItemCount(), 1);
    // The acceptance also makes the window ask for the new contest's state, with the contest id in
    // the request.
    EXPECT_TRUE(rec->frame_Texts().last().startsWith(QStringLiteral("0/3803 [1,\"c9\"]")));
    // Reopening starts from the defaults.
    a->trigger();
    auto *again = qobject_cast<TDlgCsmCtCrtBase *>(f->m_ClubCnt.crt_Dlg(13));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Edt_FQ_CtNm->text().isEmpty());
}

TEST_F(CsmCntDlgs, ConsoleFollowsStageAnswersOfItsContests)
{
    const TKZQXContestInfo sum = own(QStringLiteral("c1"), 12);
    // Both records are stored before the console opens, so that it finds c1 and selects it.
    f->QXCntGm_Mng->add_NewCsmCtBaseInfo(&sum, true);
    TKZQXCsmCntClrInfo r;
    r.qxcsmct_seqid = QStringLiteral("c1");
    r.qxcsmct_cttype = 12;
    r.qxcsmct_nowstage = 2;
    r.qxcsmct_owuserid = QStringLiteral("10001");
    f->QXCntGm_Mng->add_OneCsmCntClrInfo(&r);
    QAction *m = action(QStringLiteral("Mn_CsmCt_Mng"));
    ASSERT_NE(m, nullptr);
    m->trigger();
    TDlgCsmCntManage *c = f->QXCsmCntDlgs_Links->console();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sel_id, QStringLiteral("c1"));
    // Called on the front of the chain without decoding a message. The base record moving from
    // stage 2 to 3 shows that the answer is handed on to the record keeper and doesn't stop at the
    // console.
    gnrlTargets().csm_views->dNtRec_CmC_FSOpeOk(QStringLiteral("c1"), 3, 3, 1, false, QString());
    EXPECT_EQ(f->QXCntGm_Mng->get_CsmCntBaseInfo(QStringLiteral("c1"))->qxcnt_nowstage, 3);
    EXPECT_TRUE(c->SBtn_GmTmUpd->S_Enabled());
    // A removed contest leaves the console.
    gnrlTargets().csm_views->dNtRec_Cmc_MngDestroyOk(QStringLiteral("c1"));
    EXPECT_EQ(c->LstVw_SfCmc->topLevelItemCount(), 0);
}

// A creation answer that never comes ends the wait: the wizard is shown again with its inputs.
TEST_F(CsmCntDlgs, LostCreationAnswerBringsTheWizardBack)
{
    f->m_ClubCnt.show_CrtDlg(11);
    QPointer<TDlgCsmCtCrtBase> d = qobject_cast<TDlgCsmCtCrtBase *>(f->m_ClubCnt.crt_Dlg(11));
    ASSERT_NE(d, nullptr);
    d->Edt_FQ_CtNm->setText(QStringLiteral("Lost"));
    d->Mo_FQ_Note->setPlainText(QStringLiteral("note"));
    d->Btn_NextClick();
    d->Btn_NextClick();
    ASSERT_EQ(rec->m_Frames.size(), 1);
    ASSERT_FALSE(d->isVisible());
    // Called directly, so the test doesn't have to wait for an answer to time out.
    f->QXCsmCntDlgs_Links->crt_WaitLost();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->is_WaitAnswer());
    EXPECT_EQ(d->Edt_FQ_CtNm->text(), QStringLiteral("Lost"));
    // Another user's new contest leaves the wizard alone.
    TKZQXContestInfo other = own(QStringLiteral("c5"), 11);
    // The kind is still 11, like the open wizard's, so only the owner tells this contest from the
    // one it was creating.
    other.qxcnt_csm_ownusid = QStringLiteral("20002");
    gnrlTargets().csm_views->rec_NewCsmCtBaseInfo(other, true);
    // Lets a wrongly posted deletion take effect; without it d would still be set and the check
    // would prove nothing.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(d);
}

} // namespace test_csmcnt_dlgs
