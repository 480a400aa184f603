// The loaded window's club contest information views: made per kind into the dialog register,
// reached by the club-contest answers only for the contest they show, closed for every user when
// the contest is destroyed, and freed after their close.
#include "CShellFormEnv.h"

#include "CDlgCsmCtIFCore.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CQXMCsmCntDlgs.h"
#include "CQXMCsmCntViews.h"
#include "CTenroContext.h"

#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace csmcntviews_shell {

using namespace shellenv;

void addContest(TKZQXCntGmMng &m, const QString &id, int32_t kind)
{
    TKZQXContestInfo b;
    b.qxcnt_seqid = id;
    b.qxcnt_type = kind;
    b.qxcnt_nowstage = 2;
    m.add_NewCsmCtBaseInfo(&b, false);
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_seqid = id;
    c.qxcsmct_cttype = kind;
    c.qxcsmct_nowstage = 2;
    c.qxcsmct_gdbrgsstus = 1;
    c.qxcsmct_name = QStringLiteral("Cup ") + id;
    c.qxcsmct_owuserid = QStringLiteral("m");
    c.qxcsmct_owusernick = QStringLiteral("Boss");
    c.qxcsmct_gpnmlist = {QStringLiteral("Red"), QStringLiteral("Blue")};
    c.qxcsmct_pmtjnvnt = true;
    for (int i = 0; i < 2; ++i)
        c.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    m.add_OneCsmCntClrInfo(&c);
}

TEST(CsmCntViewsWindow, AnswersReachTheViewOfTheShownContestOnly)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->QXCsmCntViews_Links);
    f->m_Cnt.crt_Zone();
    ASSERT_TRUE(f->QXCntGm_Mng);
    IQXCsmCntViews *in = gnrlTargets().csm_views;
    // The club-contest dialogs stand in front of the views and hand every answer on.
    EXPECT_EQ(in, static_cast<IQXCsmCntViews *>(f->QXCsmCntDlgs_Links.get()));
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;
    addContest(m, QStringLiteral("G1"), CSMCT_GDB);
    addContest(m, QStringLiteral("G2"), CSMCT_GDB);
    const QString me = f->USER_INFO->user_id;

    const TKZQXCsmCntClrInfo *g1 = m.get_CsmCntClrInfo(QStringLiteral("G1"));
    ASSERT_TRUE(g1);
    f->m_ClubCnt.show_Info(*g1);
    QPointer<TDlgCsmCtIFCore> v = qobject_cast<TDlgCsmCtIFCore *>(f->m_ClubCnt.view(CSMCT_GDB, false));
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->dlg_Type(), 67);
    EXPECT_EQ(f->m_ClubCnt.view_Of(QStringLiteral("G1"), false), v.data());
    EXPECT_EQ(f->m_ClubCnt.view_Of(QStringLiteral("G2"), false), nullptr);

    // A refusal for the other contest of the kind leaves the shown one alone.
    in->dNtRec_CmC_AppJnCtErr(QStringLiteral("G2"), 17003);
    EXPECT_TRUE(v->Lbl_SysIf->text().isEmpty());
    // The own registration: the record first, then the view.
    in->dNtRec_CmC_AppJnCtOk(QStringLiteral("G1"), me, QStringLiteral("me"), 2);
    ASSERT_TRUE(m.get_CsmCntClrInfo(QStringLiteral("G1"))->get_OneRgsUsInfo(me));
    EXPECT_EQ(m.get_CsmCntBaseInfo(QStringLiteral("G1"))->qxcnt_usercount, 1);
    EXPECT_EQ(v->Lbl_SysIf->text(), tenroText("USGP_MNY_OPEOK"));
    // Another user's injection lands in the record; amounts of one user add up.
    in->dNtRec_CmC_AddIvtOk(QStringLiteral("G1"), 0, QStringLiteral("c"), QStringLiteral("Cee"),
                            QStringLiteral("20000"), QStringLiteral("2"));
    in->dNtRec_CmC_AddIvtOk(QStringLiteral("G1"), 0, QStringLiteral("c"), QStringLiteral("Cee"),
                            QStringLiteral("10000"), QStringLiteral("2"));
    const TKZQXCsmCntJnVntInfo *e = m.get_CsmCntClrInfo(QStringLiteral("G1"))->get_OneIjtInfo(QStringLiteral("c"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->csmctjvt_count, 30000);
    v->doRefresh_SelCnt();
    EXPECT_EQ(v->LstVw_FdIf_IjtIfSet[1]->topLevelItemCount(), 1);
    EXPECT_EQ(v->LstVw_UsIf_RgsLst[1]->topLevelItemCount(), 1);
    // Management answers are for managers only.
    in->dNtRec_Cmc_MngPreDelErr(QStringLiteral("G1"), 17003);
    EXPECT_TRUE(v->Lbl_SysIf->text().isEmpty());

    // Destroyed: the view closes, the main window tells, the register frees the view.
    const int asked = int(env.asks.size());
    in->dNtRec_Cmc_MngDestroyOk(QStringLiteral("G1"));
    EXPECT_FALSE(m.get_CsmCntClrInfo(QStringLiteral("G1")));
    EXPECT_TRUE(tenro_WaitUntil([&] { return v.isNull(); }));
    EXPECT_EQ(f->m_ClubCnt.view(CSMCT_GDB, false), nullptr);
    bool told = false;
    for (int i = asked; i < env.asks.size(); ++i)
        told = told || env.asks.at(i).text == tenroText("QXCSMCT_MSG_CTDEL");
    EXPECT_TRUE(told);
    // A later answer for the kind finds no view and is dropped.
    in->dNtRec_CmC_AppJnCtErr(QStringLiteral("G2"), 17003);
}

} // namespace csmcntviews_shell
