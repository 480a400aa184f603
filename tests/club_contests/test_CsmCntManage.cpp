#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgMsgNtInput.h"
#include "CKZCsmMngRules.h"
#include "ICsmCntMngHost.h"

#include "CFrameRecWnd.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "DlgTestEnv.h"
#include "CTextContrast.h"
#include "../ui/skin/FakeResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QSet>
#include <QMouseEvent>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The organiser console: loading the own contests, the selection rules, and the operations with
// their requests and replies.
namespace test_csmcntmanage {

// The zone's records as the console sees them.
class TFakeMngHost : public ICsmCntMngHost
{
public:
    std::vector<const TKZQXContestInfo *> own_Contests() const override
    {
        std::vector<const TKZQXContestInfo *> v;
        for (const QString &id : order)
            if (auto f = sums.find(id); f != sums.end())
                v.push_back(f->second.get());
        return v;
    }
    const TKZQXContestInfo *get_CntBase(const QString &id) const override
    {
        auto f = sums.find(id);
        return f != sums.end() ? f->second.get() : nullptr;
    }
    TKZQXCsmCntClrInfo *get_CntRecord(const QString &id) const override
    {
        auto f = recs.find(id);
        return f != recs.end() ? f->second.get() : nullptr;
    }
    QString self_Id() const override { return QStringLiteral("me1"); }
    bool is_SelfOwn(const TKZQXContestInfo &sum) const override { return sum.qxcnt_csm_ownusid == self_Id(); }
    bool is_UserOnline(const QString &usid) const override { return !offline.contains(usid); }
    int32_t user_Act(const QString &usid) const override { return offline.contains(usid) ? -1 : acts.value(usid, 1); }

    // A contest of a format and stage; with or without its record.
    TKZQXCsmCntClrInfo *add(const QString &id, int32_t kind, int32_t stage, bool withRec = true, bool rgsopen = false)
    {
        auto s = std::make_unique<TKZQXContestInfo>();
        s->qxcnt_seqid = id;
        s->qxcnt_type = kind;
        s->qxcnt_name = QStringLiteral("Cup ") + id;
        s->qxcnt_nowstage = stage;
        s->qxcnt_stg_Isactive = rgsopen;
        s->qxcnt_csm_ownusid = QStringLiteral("me1");
        s->qxcnt_csm_maxct = 10;
        sums[id] = std::move(s);
        order << id;
        if (withRec)
            return addRec(id, kind, stage, rgsopen);
        return nullptr;
    }
    TKZQXCsmCntClrInfo *addRec(const QString &id, int32_t kind, int32_t stage, bool rgsopen = false)
    {
        auto r = std::make_unique<TKZQXCsmCntClrInfo>();
        r->qxcsmct_seqid = id;
        r->qxcsmct_cttype = kind;
        r->qxcsmct_nowstage = stage;
        r->qxcsmct_stgisactive = rgsopen;
        r->qxcsmct_owuserid = QStringLiteral("me1");
        r->qxcsmct_gpnmlist = {QStringLiteral("Red"), QStringLiteral("Blue")};
        r->qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
        r->qxcsmct_tmrule->tm_all = 1800;
        r->qxcsmct_tmrule->tm_stp = 1800;
        r->qxcsmct_tmrule->tm_scnd = 60;
        r->qxcsmct_tmrule->tm_scount = 5;
        r->qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>(kind);
        TKZQXCsmCntClrInfo *p = r.get();
        recs[id] = std::move(r);
        return p;
    }
    void drop(const QString &id)
    {
        sums.erase(id);
        recs.erase(id);
        order.removeAll(id);
    }

    std::map<QString, std::unique_ptr<TKZQXContestInfo>> sums;
    std::map<QString, std::unique_ptr<TKZQXCsmCntClrInfo>> recs;
    QStringList order, offline;
    QHash<QString, int32_t> acts;
};

void addVt(TKZQXCsmCntClrInfo &r, const QString &gm, int32_t st)
{
    auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
    v->usvt_gmid = gm;
    v->usvt_gmstus = st;
    v->usvt_usid_1 = gm + QStringLiteral("a");
    v->usvt_usnick_1 = QStringLiteral("A") + gm;
    v->usvt_usid_2 = gm + QStringLiteral("b");
    v->usvt_usnick_2 = QStringLiteral("B") + gm;
    r.qxcsmct_nowvtlist.push_back(std::move(v));
}

class CsmCntManage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user.user_id = QStringLiteral("me1");
        user.omny_copp = 50000;
        tenroCtx().USER_INFO = &user;
        TTENRONETTransActionRoot::clear_AllTrs();
        qxcnt_ClearRows();
        reg_QXCntCsmTrs();
    }
    void TearDown() override
    {
        TDlgCsmCntManage::modal_Runner = nullptr;
        TTENRONETTransActionRoot::clear_AllTrs();
        qxcnt_ClearRows();
    }
    void make()
    {
        dlg = std::make_unique<TDlgCsmCntManage>(&host);
        dlg->show();
    }
    QString T(const char *k) const { return env.T(k); }
    QStringList sent() const { return net.frame_Texts(); }
    QString lastBox() const { return env.hub.asked.isEmpty() ? QString() : env.hub.asked.last().text; }
    // Checks the game rows with these game ids (the others unchecked).
    void check(const QStringList &gms)
    {
        QTreeWidget *l = dlg->LstVw_GmMng_VtbLst;
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = l->topLevelItem(i);
            it->setCheckState(0, gms.contains(it->data(0, Qt::UserRole + 1).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }

    TDlgEnvGuard env;
    TFrameRecWnd net;
    TKZGnrlTrsBean bean;
    TTenroUserInfo user;
    TFakeMngHost host;
    std::unique_ptr<TDlgCsmCntManage> dlg;
};

// The selection rules as one table: format, stage, registration flag, pairing edits, manager
// decision -> reachable pages, shown page and the buttons that matter.
TEST(CsmMngRules, SelectionTable)
{
    struct TCase
    {
        int32_t kind, stage;
        bool rgsopen, canvtb, mngvd;
        const char *pages;
        int shown;
        const char *buttons; // s stop, c continue, t start, r revoke, n normal end, g game ops, a arrange, o radios
    };
    const std::vector<TCase> cases = {
        {CSMCT_FQ, 2, true, false, false, "1110000", 1, "sr"},
        {CSMCT_FQ, 2, false, false, false, "1110000", 1, "ctr"},
        {CSMCT_FQ, 3, false, true, false, "1100111", 5, "ga"},
        {CSMCT_PDB, 3, false, true, false, "1101111", 4, "gao"},
        {CSMCT_PDB, 3, false, false, false, "1101111", 5, "ga"},
        {CSMCT_PRT, 3, false, true, false, "1101111", 4, "nga"},
        {CSMCT_GPG, 99, false, false, false, "0100011", 6, ""},
        {CSMCT_GDB, 2, true, false, false, "1110000", 1, "str"},
        {CSMCT_GDB, 3, false, true, false, "1111111", 4, "ngao"},
        {CSMCT_GDB, 3, false, true, true, "1111111", 4, "nga"},
        // A league starts from registration, open or stopped.
        {CSMCT_PLG, 2, true, false, false, "1110000", 1, "str"},
        {CSMCT_PLG, 2, false, false, false, "1110000", 1, "ctr"},
        {CSMCT_PLG, 3, false, false, false, "1110111", 1, "n"},
        {CSMCT_PLG, 99, false, false, false, "0000011", 6, ""},
        // Not open yet: nothing of the previous contest stays usable.
        {CSMCT_GDB, 1, false, true, false, "1000000", 1, ""},
    };
    for (const TCase &c : cases) {
        TKZCsmMngSel s;
        s.cttype = c.kind;
        s.stage = c.stage;
        s.rgsopen = c.rgsopen;
        s.canopevtb = c.canvtb;
        s.mngvd = c.mngvd;
        s.cannmover = true;
        const TKZCsmMngView v = TKZCsmMngRules::get_View(s);
        QString pages;
        for (bool p : v.pages)
            pages += p ? QLatin1Char('1') : QLatin1Char('0');
        QString btns;
        if (v.stop)
            btns += 's';
        if (v.cont)
            btns += 'c';
        if (v.start)
            btns += 't';
        if (v.revoke && v.revokeVisible)
            btns += 'r';
        if (v.nmOver && v.nmOverVisible)
            btns += 'n';
        if (v.gameOps)
            btns += 'g';
        if (v.arrange)
            btns += 'a';
        if (v.radios)
            btns += 'o';
        const QString what =
            QStringLiteral("%1/%2/%3%4%5").arg(c.kind).arg(c.stage).arg(c.rgsopen).arg(c.canvtb).arg(c.mngvd);
        EXPECT_EQ(pages, QString::fromLatin1(c.pages)) << what.toStdString();
        EXPECT_EQ(v.shown, c.shown) << what.toStdString();
        EXPECT_EQ(btns, QString::fromLatin1(c.buttons)) << what.toStdString();
    }
    // A GRPDSDT decision forces the server's draw; a PSITRDT contest is arranged by the organiser.
    TKZCsmMngSel g;
    g.cttype = CSMCT_GDB;
    g.stage = 3;
    g.mngvd = true;
    EXPECT_EQ(TKZCsmMngRules::get_View(g).radioChecked, 1);
    g.cttype = CSMCT_PRT;
    g.mngvd = false;
    EXPECT_EQ(TKZCsmMngRules::get_View(g).radioChecked, 2);
}

TEST(CsmMngRules, GameOperationsTakeTheirStatuses)
{
    const std::vector<std::pair<int32_t, QString>> rows = {{3, "a"}, {0, "b"}, {3, "c"}, {4, "d"}, {2, "e"}};
    EXPECT_EQ(TKZCsmMngRules::pick_GmIds(4, rows), (QStringList{"b", "e"}));
    // Early-opened rooms are revoked up to the first checked game that is not one.
    EXPECT_EQ(TKZCsmMngRules::pick_GmIds(5, rows), (QStringList{"a"}));
    EXPECT_EQ(TKZCsmMngRules::pick_GmIds(5, {{3, "a"}, {3, "c"}, {0, "b"}}), (QStringList{"a", "c"}));
    EXPECT_TRUE(TKZCsmMngRules::pick_GmIds(5, {{0, "b"}, {3, "a"}}).isEmpty());
    EXPECT_EQ(TKZCsmMngRules::pick_GmIds(6, rows), (QStringList{"a", "b", "c", "e"}));
    for (int32_t st : {4, 5, 8})
        EXPECT_FALSE(TKZCsmMngRules::is_Checkable(st));
}

TEST_F(CsmCntManage, AddedMoneyLimitsAndCopper)
{
    user.omny_copp = 2000000000;
    struct TCase
    {
        const char *text;
        const char *key;
    };
    for (const TCase &c : std::vector<TCase>{{"10000", ""},
                                             {"2,000,000,000", ""},
                                             {"0", "QXCSMCT_FD_CHKFAS"},
                                             {"9999", "QXCSMCT_FD_CHKFAS"},
                                             {"15000", "QXCSMCT_FD_CHKFAS"},
                                             {"2000010000", "QXCSMCT_FD_CHKFAS"},
                                             {"abc", "QXCSMCT_FD_CHKFAS"},
                                             {"99999999999", "QXCSMCT_FD_CHKFAS"}}) {
        int64_t a = 0;
        QString msg;
        bool buy = false;
        EXPECT_EQ(TKZCsmMngRules::chk_AddIvt(QString::fromLatin1(c.text), a, msg, buy), QString::fromLatin1(c.key))
            << c.text;
    }
    user.omny_copp = 20000;
    int64_t a = 0;
    QString msg;
    bool buy = false;
    EXPECT_TRUE(TKZCsmMngRules::chk_AddIvt(QStringLiteral("20,000"), a, msg, buy).isEmpty());
    EXPECT_EQ(TKZCsmMngRules::chk_AddIvt(QStringLiteral("30,000"), a, msg, buy), QStringLiteral("MSG_SUGS_MNYNTEGH"));
    EXPECT_TRUE(buy);
    QString asg;
    EXPECT_TRUE(TKZCsmMngRules::get_UpdIvtAsg(CSMCT_GPG, false, {}, 2, 3, asg).isEmpty());
    EXPECT_EQ(asg, QStringLiteral("0"));
    TKZCsmMngRules::get_UpdIvtAsg(CSMCT_GDB, false, {}, 1, 3, asg);
    EXPECT_EQ(asg, QStringLiteral("2"));
    EXPECT_EQ(TKZCsmMngRules::get_UpdIvtAsg(CSMCT_PRT, true, QStringLiteral(" "), 0, 0, asg),
              QStringLiteral("QXCSMCT_MSG_ASWEMPT"));
}

// Missing records are asked for with index 1; the content waits until all have arrived.
TEST_F(CsmCntManage, LoadsOwnContestsAndWaitsForRecords)
{
    make();
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), T("QXCSMCT_SEFNOANYCSM"));
    EXPECT_TRUE(dlg->PgCtrl_All->isHidden());
    dlg->hide();
    host.add("c1", CSMCT_GDB, 2, false);
    host.add("c2", CSMCT_FQ, 2, false);
    dlg->show();
    EXPECT_EQ(sent(), (QStringList{"0/3803 [1,\"c1\"]", "0/3803 [1,\"c2\"]"}));
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), T("CAP_WAITMSG_DATAREQ"));
    host.addRec("c1", CSMCT_GDB, 2);
    dlg->rec_OneCsmCntClrInfo("c1");
    dlg->rec_OneCsmCntClrInfo("zz"); // not listed: nothing
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    host.addRec("c2", CSMCT_FQ, 2);
    dlg->rec_OneCsmCntClrInfo("c2");
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(dlg->sel_id, QStringLiteral("c1"));
    // The organiser's choice stays when another record arrives.
    dlg->LstVw_SfCmc->setCurrentItem(dlg->LstVw_SfCmc->topLevelItem(1));
    EXPECT_EQ(dlg->sel_id, QStringLiteral("c2"));
    host.add("c3", CSMCT_PDB, 2, false);
    dlg->AddOneSelfCmcBaseIf(*host.get_CntBase("c3"));
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    host.addRec("c3", CSMCT_PDB, 2);
    dlg->rec_OneCsmCntClrInfo("c3");
    EXPECT_EQ(dlg->sel_id, QStringLiteral("c2"));
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
}

// Each contest row carries the picture of its game kind from the main window's list icons.
TEST_F(CsmCntManage, ContestRowsShowTheGameKind)
{
    struct IconsBack
    {
        ~IconsBack() { TKZQXCsmCntTreeBinding::set_IconSource({}); }
    } back;
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
        QImage i(18, 18, QImage::Format_ARGB32);
        i.fill(qRgb(idx, 0, 9));
        return QIcon(QPixmap::fromImage(i));
    });
    host.add("c1", CSMCT_GDB, 2);
    host.add("c2", CSMCT_FQ, 2);
    host.sums["c2"]->qxcnt_chstype = 1;
    make();
    ASSERT_EQ(dlg->LstVw_SfCmc->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QIcon ic = dlg->LstVw_SfCmc->topLevelItem(i)->icon(1);
        ASSERT_FALSE(ic.isNull()) << i;
        EXPECT_EQ(qRed(ic.pixmap(18, 18).toImage().pixel(0, 0)), get_ChessTypeImgIdx(i)) << i;
    }
}

// Opened on a contest, the console draws no focus frame in the contest list: the chosen row's
// empty first cell is all one colour, before and after a click on the row.
TEST_F(CsmCntManage, ContestListDrawsNoFocusFrame)
{
    host.add("c1", CSMCT_GDB, 2);
    host.add("c2", CSMCT_FQ, 2);
    make();
    dlg->activateWindow();
    QApplication::setActiveWindow(dlg.get());
    QCoreApplication::processEvents();
    QTreeWidget *lv = dlg->LstVw_SfCmc;
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    const auto plainFirstCell = [lv] {
        QTreeWidgetItem *cur = lv->currentItem();
        if (!cur)
            return false;
        const QImage img = lv->viewport()->grab().toImage();
        const QRect cell = lv->visualRect(lv->model()->index(lv->indexOfTopLevelItem(cur), 0));
        QSet<QRgb> seen;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                seen.insert(img.pixel(x, y));
        return seen.size() == 1;
    };
    EXPECT_TRUE(plainFirstCell()) << "opened";
    const QPoint at = lv->visualItemRect(lv->topLevelItem(1)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, lv->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, lv->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(lv->viewport(), &down);
    QApplication::sendEvent(lv->viewport(), &up);
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg->sel_id, QStringLiteral("c2"));
    EXPECT_TRUE(plainFirstCell()) << "clicked";
}

// A contest deleted while its record was pending no longer blocks the console.
TEST_F(CsmCntManage, DeletedPendingContestIsDropped)
{
    host.add("c1", CSMCT_GDB, 2);
    host.add("c2", CSMCT_FQ, 2, false);
    make();
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    host.drop("c2");
    dlg->dRec_OneCntDel("c2");
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(dlg->LstVw_SfCmc->topLevelItemCount(), 1);
    // Deleting the last one leaves the choose text.
    host.drop("c1");
    dlg->dRec_OneCntDel("c1");
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), T("QXCSMCT_SELCTWMNG"));
}

// A contest in play after one not yet open: the stage buttons follow the new contest, and a
// contest not open after one in play leaves none enabled.
TEST_F(CsmCntManage, StageOneLeavesNothingEnabledAndRefreshKeepsThePage)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_PDB, 3);
    addVt(*r, "g1", 0);
    host.add("c2", CSMCT_GDB, 1);
    make();
    EXPECT_EQ(dlg->get_ShownPage(), 4);
    EXPECT_TRUE(dlg->SBtn_GmMng_GmReady->S_Enabled());
    dlg->sel_LftToolBtn(6);
    dlg->doRefresh_SelCnt();
    EXPECT_EQ(dlg->get_ShownPage(), 6);
    dlg->LstVw_SfCmc->setCurrentItem(dlg->LstVw_SfCmc->topLevelItem(1));
    EXPECT_FALSE(dlg->SBtn_GmMng_GmReady->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_BsMng_CtStart->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_GmTmUpd->S_Enabled());
    EXPECT_FALSE(dlg->tsbtn_list[4]->S_Enabled());
    EXPECT_EQ(dlg->get_ShownPage(), 1);
}

// Stage operations: codes 1-4, revoking asks first; the answer redraws.
TEST_F(CsmCntManage, StageOperationsAndTheirAnswers)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_FQ, 2, true, true);
    r->qxcsmct_setcount = 2;
    make();
    dlg->dSnd_StgOpe(4);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(dlg->SBtn_BsMng_RvcCnt->S_Enabled());
    env.hub.answers = {1};
    dlg->dSnd_StgOpe(4);
    EXPECT_EQ(sent(), QStringList{"0/3810 [\"c1\",4]"});
    EXPECT_TRUE(dlg->is_Waiting());
    dlg->dNtRec_CmC_OpeErr("other", 3); // another contest: nothing
    EXPECT_TRUE(dlg->is_Waiting());
    dlg->dNtRec_CmC_OpeErr("c1", 999999);
    EXPECT_FALSE(dlg->is_Waiting());
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), T("USGP_MNY_OPEFAIL"));
    net.m_Frames.clear();
    dlg->dSnd_StgOpe(2);
    EXPECT_EQ(sent(), QStringList{"0/3810 [\"c1\",2]"});
    r->qxcsmct_stgisactive = false;
    host.sums["c1"]->qxcnt_stg_Isactive = false;
    dlg->dNtRec_CmC_Ope("c1");
    EXPECT_EQ(lastBox(), T("USGP_MNY_OPEOK"));
    EXPECT_FALSE(dlg->is_Waiting());
    EXPECT_TRUE(dlg->SBtn_BsMng_RgsCntn->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_BsMng_RgsStop->S_Enabled());
}

// Game operations: the statuses they accept, the note dialog, the question naming offline players.
TEST_F(CsmCntManage, GameOperations)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    for (auto [g, st] : std::vector<std::pair<QString, int>>{{"g1", 3}, {"g2", 0}, {"g3", 3}, {"g4", 4}, {"g5", 8}})
        addVt(*r, g, st);
    make();
    // Rows in play, finished or without a second side are never checked, also not by select all.
    dlg->ChkBx_GmVtSelAll->setChecked(true);
    dlg->do_SelAllNorNowGmVtb();
    EXPECT_EQ(dlg->get_NowSelGmIds(), (QStringList{"g2", "g1", "g3"}));
    check({"g4"});
    EXPECT_TRUE(dlg->get_NowSelGmIds().isEmpty());

    check({"g1", "g3"});
    dlg->doOpeVtb(5);
    EXPECT_EQ(sent(), QStringList{"0/3833 [\"c1\",5,F,\"\",[\"g1\",\"g3\"]]"});
    dlg->dRec_CmC_VtbOpe("c1", 5, false);
    EXPECT_FALSE(dlg->is_Waiting());
    // Revoking stops at the first checked game whose room is not open early, as the statuses
    // stand now: rows of 3, 0, 3 send the first game only.
    net.m_Frames.clear();
    r->get_OneVtbInfo_NowVtb("g2")->usvt_gmstus = 3;
    r->get_OneVtbInfo_NowVtb("g1")->usvt_gmstus = 0;
    check({"g1", "g2", "g3"});
    dlg->doOpeVtb(5);
    EXPECT_EQ(sent(), QStringList{"0/3833 [\"c1\",5,F,\"\",[\"g2\"]]"});
    r->get_OneVtbInfo_NowVtb("g2")->usvt_gmstus = 0;
    r->get_OneVtbInfo_NowVtb("g1")->usvt_gmstus = 3;
    dlg->dRec_CmC_VtbOpe("c1", 5, false);

    net.m_Frames.clear();
    TDlgCsmCntManage::modal_Runner = [](QDialog *d) {
        auto *n = qobject_cast<TDlgMsgNtInput *>(d);
        n->Memo_Msg->setPlainText(QStringLiteral("early"));
        n->ChkBox_SysAutoGm->setChecked(false);
        n->done(1);
        return 1;
    };
    check({"g1", "g2"});
    dlg->doOpeVtb(4);
    EXPECT_EQ(sent(), QStringList{"0/3833 [\"c1\",4,F,\"early\",[\"g2\"]]"});
    dlg->dRec_CmC_VtbOpeErr(5);

    net.m_Frames.clear();
    host.offline << QStringLiteral("g2b");
    check({"g2"});
    dlg->doOpeVtb(6); // declined
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(lastBox().contains(QStringLiteral("【Bg2】"))) << lastBox().toStdString();
    env.hub.answers = {1};
    dlg->doOpeVtb(6);
    EXPECT_EQ(sent(), QStringList{"0/3833 [\"c1\",6,F,\"\",[\"g2\"]]"});
    dlg->dRec_CmC_VtbOpeErr(0);

    net.m_Frames.clear();
    check({"g4"});
    dlg->doOpeVtb(4);
    EXPECT_EQ(lastBox(), T("QXCSMCT_MSG_VTNOTSEL"));
    EXPECT_TRUE(sent().isEmpty());
}

// Registrants and both players of a game show their flag or club logo from the main window's
// icons; a player without either shows none.
TEST_F(CsmCntManage, RegistrantsAndPlayersShowTheirPictures)
{
    struct IconsBack
    {
        ~IconsBack() { TKZQXCsmCntTreeBinding::set_IconSource({}); }
    } back;
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
        QImage i(18, 18, QImage::Format_ARGB32);
        i.fill(qRgb(idx % 256, idx / 256, 9));
        return QIcon(QPixmap::fromImage(i));
    });
    const auto idxOf = [](const QIcon &ic) {
        const QRgb px = ic.pixmap(18, 18).toImage().pixel(0, 0);
        return qRed(px) + 256 * qGreen(px);
    };
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 2);
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u1");
    u.csmctuser_nick = QStringLiteral("Ann");
    u.csmctuser_appwhich = QStringLiteral("1");
    u.csmctuser_ctyid = 156;
    r->add_OneRgsUsInfo(&u, false);
    u.csmctuser_id = QStringLiteral("u2");
    u.csmctuser_nick = QStringLiteral("Bob");
    u.csmctuser_ctyid = 0;
    r->add_OneRgsUsInfo(&u, false);
    addVt(*r, "g1", 0);
    r->qxcsmct_nowvtlist.back()->usvt_usctyid_1 = 156;
    r->qxcsmct_nowvtlist.back()->usvt_usctyid_2 = 200;
    make();
    QTreeWidget *rgs = dlg->LstVw_RgsMng_OriUsLst;
    ASSERT_EQ(rgs->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem *it = rgs->topLevelItem(i);
        if (it->text(1) == "Ann")
            EXPECT_EQ(idxOf(it->icon(0)), 156);
        else
            EXPECT_TRUE(it->icon(0).isNull());
    }
    const QTreeWidgetItem *g = dlg->LstVw_GmMng_VtbLst->topLevelItem(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(idxOf(g->icon(TKZCsmMngRules::GMCLM_USA)), 156);
    EXPECT_EQ(idxOf(g->icon(TKZCsmMngRules::GMCLM_USB)), 200);
}

// The registrant lists show the picture and the nickname only, in the width of the list.
TEST_F(CsmCntManage, RegistrantListsShowNicknamesOnly)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 2);
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u1");
    u.csmctuser_nick = QStringLiteral("Ann");
    u.csmctuser_appwhich = QStringLiteral("1");
    r->add_OneRgsUsInfo(&u, false);
    make();
    dlg->sel_LftToolBtn(3);
    QApplication::processEvents();
    QTreeWidget *rgs = dlg->LstVw_RgsMng_OriUsLst;
    ASSERT_EQ(rgs->topLevelItemCount(), 1);
    QStringList shown;
    for (int c = 0; c < rgs->columnCount(); ++c)
        if (!rgs->isColumnHidden(c))
            shown << rgs->topLevelItem(0)->text(c);
    EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("Ann")}));
    EXPECT_NEAR(rgs->header()->length(), rgs->viewport()->width(), 2);
}

// Both registrant lists have their caption right above them: in a round robin, with no team box,
// the left one is captioned too.
TEST_F(CsmCntManage, RegistrantListsAreCaptionedRightAboveThem)
{
    host.add("c1", CSMCT_PRT, 2);
    make();
    dlg->sel_LftToolBtn(3);
    QApplication::processEvents();
    const std::pair<QLabel *, QTreeWidget *> pairs[] = {{dlg->Lbl_RgsMng_OriCap, dlg->LstVw_RgsMng_OriUsLst},
                                                        {dlg->Lbl_RgsMng_RmUsLst, dlg->LstVw_RgsMng_RmvUsLst}};
    for (const auto &[cap, list] : pairs) {
        ASSERT_TRUE(cap->isVisible()) << cap->text().toStdString();
        const int gap = list->geometry().top() - cap->geometry().bottom();
        EXPECT_GE(gap, 0) << cap->text().toStdString();
        EXPECT_LE(gap, 12) << cap->text().toStdString();
        EXPECT_LT(std::abs(cap->geometry().left() - list->geometry().left()), 8) << cap->text().toStdString();
    }
    EXPECT_EQ(dlg->Lbl_RgsMng_OriCap->text(), T("QXCSMCT_MNG_RGST"));
}

// The games list keeps a narrow box and round column and shares the rest equally between the two
// players and the status.
TEST_F(CsmCntManage, GameListColumnsShareTheWidth)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    addVt(*r, "g1", 0);
    make();
    dlg->sel_LftToolBtn(5);
    QApplication::processEvents();
    const QHeaderView *h = dlg->LstVw_GmMng_VtbLst->header();
    EXPECT_EQ(h->sectionSize(0), 20);
    EXPECT_EQ(h->sectionSize(1), 36);
    EXPECT_NEAR(h->sectionSize(2), h->sectionSize(4), 1);
    EXPECT_NEAR(h->sectionSize(3), h->sectionSize(4), 1);
    EXPECT_NEAR(h->length(), dlg->LstVw_GmMng_VtbLst->viewport()->width(), 2);
}

// The game list draws each pairing in the colours of its status and its players: who is not
// online is faded (player B greyer), who plays elsewhere red and bold unless this game already
// runs; finished or one-sided pairings are faded throughout. The look follows the hall at once.
TEST_F(CsmCntManage, GameListColoursFollowStatusesAndPlayers)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    for (auto [g, st] : std::vector<std::pair<QString, int>>{{"g0", 0}, {"g3", 3}, {"g4", 4}, {"g5", 5}, {"g8", 8}})
        addVt(*r, g, st);
    host.offline << QStringLiteral("g3a") << QStringLiteral("g3b");
    host.acts.insert(QStringLiteral("g0b"), 3);
    host.acts.insert(QStringLiteral("g4a"), 3);
    host.acts.insert(QStringLiteral("g5a"), 3);
    make();
    const TKZColor faded = kzRgb(0x4A6F96), grey = kzRgb(0x5F5F5F), red = kzRgb(0xD00000);
    struct Want
    {
        TKZColor a;
        bool aBold;
        TKZColor b;
        bool bBold;
        TKZColor st;
    };
    const std::map<QString, Want> want{
        {"g0", {CLR_DEFAULT, false, red, true, CLR_BLUE}},     {"g3", {faded, false, grey, false, kzRgb(0x008000)}},
        {"g4", {CLR_DEFAULT, false, CLR_DEFAULT, false, red}}, {"g5", {red, true, faded, false, faded}},
        {"g8", {faded, false, faded, false, faded}},
    };
    QTreeWidget *l = dlg->LstVw_GmMng_VtbLst;
    ASSERT_EQ(l->topLevelItemCount(), 5);
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QString gm = l->topLevelItem(i)->data(0, Qt::UserRole + 1).toString();
        const Want &w = want.at(gm);
        const TKZQXLvCellStyle a = dlg->get_GmCellLook(i, TKZCsmMngRules::GMCLM_USA),
                               b = dlg->get_GmCellLook(i, TKZCsmMngRules::GMCLM_USB),
                               st = dlg->get_GmCellLook(i, TKZCsmMngRules::GMCLM_STATUS),
                               rnd = dlg->get_GmCellLook(i, TKZCsmMngRules::GMCLM_ROUND);
        EXPECT_EQ(a.font, w.a) << gm.toStdString();
        EXPECT_EQ(a.bold, w.aBold) << gm.toStdString();
        EXPECT_EQ(b.font, w.b) << gm.toStdString();
        EXPECT_EQ(b.bold, w.bBold) << gm.toStdString();
        EXPECT_EQ(st.font, w.st) << gm.toStdString();
        EXPECT_FALSE(st.bold);
        EXPECT_EQ(rnd.font, gm == "g5" || gm == "g8" ? faded : CLR_DEFAULT) << gm.toStdString();
    }
    // The colours read on the white rows.
    for (TKZColor c : {faded, grey, red, kzRgb(0x008000), CLR_BLUE}) {
        const auto lum = [](TKZColor v) {
            double sum = 0;
            const double w[3] = {0.2126, 0.7152, 0.0722};
            for (int k = 0; k < 3; ++k) {
                const double x = ((v >> (16 - 8 * k)) & 0xFF) / 255.0;
                sum += w[k] * (x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4));
            }
            return sum;
        };
        EXPECT_GE(1.05 / (lum(c) + 0.05), 4.5) << std::hex << c;
    }
    // The player of the first game leaves his other game: drawn plain again without a refill.
    host.acts.insert(QStringLiteral("g0b"), 1);
    int row0 = 0;
    while (l->topLevelItem(row0)->data(0, Qt::UserRole + 1).toString() != "g0")
        ++row0;
    EXPECT_EQ(dlg->get_GmCellLook(row0, TKZCsmMngRules::GMCLM_USB).font, CLR_DEFAULT);
}

// The normal end asks first; declined, nothing leaves.
TEST_F(CsmCntManage, NormalEndAsksFirst)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    make();
    QString why;
    if (!r->can_GdbNmOver(why))
        GTEST_SKIP() << why.toStdString();
    dlg->dSnd_GdpNmOver();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(lastBox(), T("QXCSMCT_NMOVCNT") + " ! " + T("QXCNT_OPE_SUREOPE") + " ? ");
    env.hub.answers = {1};
    dlg->dSnd_GdpNmOver();
    EXPECT_EQ(sent(), QStringList{"0/3844 \"c1\""});
    EXPECT_TRUE(dlg->is_doNmCtOver);
    dlg->dRec_GdpNmOverOk("c1");
    EXPECT_FALSE(dlg->is_Waiting());
    EXPECT_FALSE(dlg->is_doNmCtOver);
}

// A request under way outlives hiding the console: shown again meanwhile, the console keeps
// waiting, and the normal end's success is still told as its own.
TEST_F(CsmCntManage, NormalEndAnsweredAfterTheConsoleIsShownAgain)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    make();
    QString why;
    if (!r->can_GdbNmOver(why))
        GTEST_SKIP() << why.toStdString();
    env.hub.answers = {1};
    dlg->dSnd_GdpNmOver();
    ASSERT_EQ(sent(), QStringList{"0/3844 \"c1\""});
    dlg->hide();
    dlg->show();
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), T("CAP_WAITMSG_DATAUPD"));
    const qsizetype boxes = env.hub.asked.size();
    dlg->dRec_GdpNmOverOk("c1");
    EXPECT_FALSE(dlg->is_Waiting());
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(env.hub.asked.size(), boxes + 1);
    EXPECT_EQ(lastBox(), T("USGP_MNY_OPEOK"));
}

// The server's draw only while the round has no pairings.
TEST_F(CsmCntManage, ServerDrawNeedsAnEmptyRound)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_PDB, 3);
    make();
    dlg->dSnd_CmC_CsVtbLst();
    if (r->can_OpeVtbInfo()) {
        EXPECT_EQ(sent(), QStringList{"0/3830 [\"c1\",2,[]]"});
        dlg->dRec_CmC_CsVtbLstOk("c1", 2);
        addVt(*r, "g1", 0);
        net.m_Frames.clear();
        dlg->dSnd_CmC_CsVtbLst();
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(lastBox(), T("QXGM_VT_SRMDBED"));
    }
}

// Game time: the lists start at the contest's values; unchanged values send nothing; a contest
// gone during the dialog is reported.
TEST_F(CsmCntManage, GameTime)
{
    host.add("c1", CSMCT_GDB, 3);
    make();
    // Untouched, the lists hold the default choices, not the contest's 1800/60/5.
    int lists = 0;
    TDlgCsmCntManage::modal_Runner = [&lists](QDialog *d) {
        auto *t = qobject_cast<TDlgCsmCtGmTmOpe *>(d);
        lists = t->Cbx_TmSct->isHidden() ? 2 : 3;
        t->Btn_OkClick();
        return 1;
    };
    dlg->dSnd_CmC_GmTmUpd();
    EXPECT_EQ(lists, 3);
    EXPECT_EQ(sent(), QStringList{"0/3839 [\"c1\",900,1800,30,3]"});
    dlg->dRec_CmC_GmTmUpd("c1");
    net.m_Frames.clear();
    // The same four values as before are no change.
    TDlgCsmCntManage::modal_Runner = [](QDialog *d) {
        auto *t = qobject_cast<TDlgCsmCtGmTmOpe *>(d);
        t->Cbx_TmAll->setCurrentIndex(6);
        t->Cbx_TmSnd->setCurrentIndex(4);
        t->Cbx_TmSct->setCurrentIndex(2);
        t->Btn_OkClick();
        return 1;
    };
    dlg->dSnd_CmC_GmTmUpd();
    EXPECT_EQ(lastBox(), T("QXCSMCT_MSG_TMEQORI"));
    EXPECT_TRUE(sent().isEmpty());
    TDlgCsmCntManage::modal_Runner = [this](QDialog *d) {
        host.drop("c1");
        qobject_cast<TDlgCsmCtGmTmOpe *>(d)->Cbx_TmAll->setCurrentIndex(3);
        qobject_cast<TDlgCsmCtGmTmOpe *>(d)->Btn_OkClick();
        return 1;
    };
    dlg->dSnd_CmC_GmTmUpd();
    EXPECT_EQ(lastBox(), T("USGP_CNT_SCRDATALOSE"));
    EXPECT_TRUE(sent().isEmpty());

    // Chess: two lists at the defaults, the contest's values on the right, a duration text for
    // seconds per move that are no choice.
    TDlgCsmCtGmTmOpe cc;
    cc.ini_GmTmRule(1, 1200, 0, 0, 7);
    EXPECT_TRUE(cc.Cbx_TmSct->isHidden());
    EXPECT_EQ(cc.Cbx_TmAll->currentIndex(), 4);
    EXPECT_EQ(cc.Cbx_TmSnd->currentIndex(), 2);
    EXPECT_EQ(cc.Lbl_OriTmAll->text(), cc.Cbx_TmAll->itemText(5));
    EXPECT_EQ(cc.Lbl_OriTmSnd->text(), TTenroUtils::get_TimeShowStr(7));
    cc.Btn_OkClick();
    EXPECT_EQ(cc.gm_oritmall, 900);
    EXPECT_EQ(cc.gm_oritmstp, 3);
}

// Funds: added money with client mark 1; conditions with the team box's last entry as "0".
TEST_F(CsmCntManage, FundsAndConditions)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 2);
    make();
    // The team box says whose team the organiser's money backs.
    EXPECT_EQ(dlg->Lbl_BsMng_SfDtWin->text(), tenroText("QXCSMCT_SEFMNYCHG"));
    EXPECT_FALSE(tenroText("QXCSMCT_SEFMNYCHG").isEmpty());
    EXPECT_FALSE(dlg->Lbl_BsMng_SfDtWin->isHidden());
    EXPECT_EQ(dlg->Lbl_BsMng_SfDtWin->isEnabled(), dlg->Cbx_BsMng_AsgWin->isEnabled());
    dlg->Edt_BsMng_Addivt->setText(QStringLiteral("10,000"));
    dlg->dSnd_CmC_AddIvt();
    EXPECT_EQ(sent(), QStringList{"0/3819 [\"c1\",1,\"10000\",\"\"]"});
    r->qxcsmct_owusfund = 110000;
    dlg->dRec_CmC_AddIvt("c1");
    EXPECT_EQ(dlg->Edt_BsMng_SfIjt->text(), QStringLiteral("110,000"));
    net.m_Frames.clear();
    dlg->Cbx_BsMng_AsgWin->setCurrentIndex(dlg->Cbx_BsMng_AsgWin->count() - 1);
    dlg->dSnd_CmC_UpdIvt();
    EXPECT_EQ(sent(), QStringList{"0/3822 [\"c1\",\"0\",10000]"});
    dlg->dRec_CmC_UpdIvtErr(1);
    EXPECT_FALSE(dlg->is_Waiting());
    // A reply about a contest that is not listed changes nothing.
    dlg->Edt_BsMng_Addivt->setText(QStringLiteral("20,000"));
    dlg->dRec_CmC_AddIvt("zz");
    EXPECT_EQ(dlg->Edt_BsMng_Addivt->text(), QStringLiteral("20,000"));
}

// Page 2's reward preview speaks in the format's terms: whether a GRPDSDT team or every member is
// paid and who forfeits the reward, PSDBSDT's lost rounds by number, the league's diamonds.
TEST_F(CsmCntManage, RewardPreviewFollowsTheFormat)
{
    TKZQXCsmCntClrInfo *g = host.add("g", CSMCT_GDB, 2);
    g->qxcsmct_chstype = 1;
    g->qxcsmct_rwdmng->Is_RwdToGrpAll = false;
    g->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(1, 30000, 0).get());
    TKZQXCsmCntClrInfo *d = host.add("d", CSMCT_PDB, 2);
    d->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(-1, 20000, 0).get());
    TKZQXCsmCntClrInfo *l = host.add("l", CSMCT_PLG, 2);
    l->qxcsmct_rwdmng->ini_PlgAllRwdInfo(2);
    l->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(2, 10000, 7).get());
    make();
    auto *fbd = dlg->findChild<QLabel *>(QStringLiteral("Lab_RwdFbd"));
    auto *isgp = dlg->findChild<QLabel *>(QStringLiteral("Lab_Gdb_RwdIsGp"));
    ASSERT_TRUE(fbd && isgp);
    QTreeWidget *lv = dlg->LstVw_RwdPrew;
    auto row = [lv](int i) {
        QStringList t;
        for (int c = 1; c < lv->columnCount(); ++c)
            t << lv->topLevelItem(i)->text(c);
        return t;
    };

    ASSERT_EQ(dlg->sel_id, QStringLiteral("g"));
    EXPECT_FALSE(isgp->isHidden());
    EXPECT_EQ(isgp->text(), T("QXCSMCT_CAP_RWSGM"));
    EXPECT_FALSE(fbd->isHidden());
    EXPECT_EQ(fbd->text(), T("QXCSMCT_RWDFBD_CC"));
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    EXPECT_EQ(row(0), (QStringList{T("QXCSMCT_CAP_RWSGM1"), g->qxcsmct_rwdmng->get_OneRwdInfo_ShowStr(1)}));
    EXPECT_EQ(row(1).first(), T("QXCSMCT_CAP_RWSGM2"));
    // A table the rules no longer hold to has no forfeit note.
    g->qxcsmct_rwdmng->Is_RwdRulVad = false;
    dlg->doRefresh_SelCnt();
    EXPECT_TRUE(fbd->isHidden());

    dlg->LstVw_SfCmc->setCurrentItem(dlg->LstVw_SfCmc->topLevelItem(1));
    ASSERT_EQ(dlg->sel_id, QStringLiteral("d"));
    EXPECT_TRUE(isgp->isHidden());
    EXPECT_EQ(fbd->text(), T("QXCSMCT_RWDFBD_GO"));
    EXPECT_EQ(lv->headerItem()->text(1), T("QXCNT_LVCLM_RNDCAP"));
    bool round1 = false;
    for (int i = 2; i < lv->topLevelItemCount(); ++i)
        round1 = round1 || row(i) == QStringList{QStringLiteral("1"), QStringLiteral("20,000")};
    EXPECT_TRUE(round1);

    dlg->LstVw_SfCmc->setCurrentItem(dlg->LstVw_SfCmc->topLevelItem(2));
    ASSERT_EQ(dlg->sel_id, QStringLiteral("l"));
    EXPECT_TRUE(fbd->isHidden());
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("2"), QStringLiteral("10,000"), QStringLiteral("7")}));
}

// The smallest amount for others takes 11 characters as typed, separators included; both amount
// boxes keep digits only, whatever else is typed.
TEST_F(CsmCntManage, SmallestInjectionTakesElevenCharacters)
{
    host.add("c1", CSMCT_GDB, 2);
    make();
    const auto type = [](QLineEdit *e, const QString &text) {
        e->clear();
        for (const QChar c : text) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &k);
        }
        return e->text();
    };
    QLineEdit *e = dlg->Edt_BsMng_IJtMnyMin;
    ASSERT_TRUE(e->isEnabled());
    EXPECT_EQ(type(e, QStringLiteral("1234567890")), QStringLiteral("123,456,789"));
    EXPECT_EQ(type(e, QStringLiteral("x5,00-0")), QStringLiteral("5,000"));
    EXPECT_EQ(type(dlg->Edt_BsMng_Addivt, QStringLiteral("1a0b000")), QStringLiteral("10,000"));
}

// Registrants move between the two lists by the arrows or by a double click on a chosen row,
// only while the registration stage is stopped; the arrows follow the chosen rows.
TEST_F(CsmCntManage, RegistrantsMoveByArrowOrDoubleClickWhileTheListMayBeEdited)
{
    for (const bool editable : {true, false}) {
        SCOPED_TRACE(editable);
        dlg.reset();
        host.sums.clear();
        host.recs.clear();
        host.order.clear();
        TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_PLG, 2, true, !editable);
        for (const char *id : {"u1", "u2"}) {
            TKZQXCsmCntUserInfo u;
            u.csmctuser_id = QLatin1String(id);
            u.csmctuser_nick = QLatin1String(id);
            r->add_OneRgsUsInfo(&u, false);
        }
        make();
        QTreeWidget *ori = dlg->LstVw_RgsMng_OriUsLst, *rmv = dlg->LstVw_RgsMng_RmvUsLst;
        ASSERT_EQ(ori->topLevelItemCount(), 2);
        EXPECT_FALSE(dlg->SBtn_RgsMng_TnRgt->S_Enabled());
        ori->setCurrentItem(ori->topLevelItem(0));
        EXPECT_EQ(dlg->SBtn_RgsMng_TnRgt->S_Enabled(), editable);
        emit ori->itemDoubleClicked(ori->topLevelItem(0), 1);
        EXPECT_EQ(rmv->topLevelItemCount(), editable ? 1 : 0);
        EXPECT_EQ(dlg->SBtn_RgsMng_RmUs->S_Enabled(), editable);
        EXPECT_FALSE(dlg->SBtn_RgsMng_TnRgt->S_Enabled());
        if (!editable)
            continue;
        EXPECT_TRUE(ori->selectedItems().isEmpty());
        EXPECT_TRUE(rmv->selectedItems().isEmpty());
        // and back: the arrow once chosen, a double click on the removal list
        rmv->setCurrentItem(rmv->topLevelItem(0));
        EXPECT_TRUE(dlg->SBtn_RgsMng_TnLft->S_Enabled());
        emit rmv->itemDoubleClicked(rmv->topLevelItem(0), 1);
        EXPECT_EQ(rmv->topLevelItemCount(), 0);
        EXPECT_EQ(ori->topLevelItemCount(), 2);
        EXPECT_FALSE(dlg->SBtn_RgsMng_RmUs->S_Enabled());
        ori->setCurrentItem(ori->topLevelItem(1));
        dlg->SBtn_RgsMng_TnRgt->Click();
        EXPECT_EQ(rmv->topLevelItemCount(), 1);
        EXPECT_FALSE(dlg->SBtn_RgsMng_TnRgt->S_Enabled());
    }
}

// The stage caption reads bold dark red; the registrant move buttons show the group-operation
// icons (1 over, 0 back) in place of a caption.
TEST_F(CsmCntManage, StageCaptionAndMoveButtonsLook)
{
    TSkinEnvGuard skin;
    for (const char *l : {"QXGrpOpeBtnIc_List", "QXGrpOpeBtnIc_List_A"})
        for (int i = 0; i < 2; ++i) {
            QImage img(24, 24, QImage::Format_ARGB32);
            img.fill(qRgb(10 + i, 200, 0));
            skin.res.lists[QLatin1String(l)].append(img);
        }
    host.add("c1", CSMCT_PDB, 3);
    make();
    QLabel *cap = nullptr;
    for (QLabel *l : dlg->findChildren<QLabel *>())
        if (l->text() == T("QXCNT_STGIF_CAPNOTE"))
            cap = l;
    ASSERT_TRUE(cap);
    cap->ensurePolished();
    EXPECT_EQ(cap->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(cap->font().bold());
    EXPECT_TRUE(dlg->SBtn_RgsMng_TnRgt->Caption().isEmpty());
    EXPECT_TRUE(dlg->SBtn_RgsMng_TnLft->Caption().isEmpty());
    EXPECT_EQ(qRed(dlg->SBtn_RgsMng_TnRgt->S_ShowPic().pixel(0, 0)), 11);
    EXPECT_EQ(qRed(dlg->SBtn_RgsMng_TnLft->S_ShowPic().pixel(0, 0)), 10);
}

// On the dark blue skin every text on every page reads at 4.5 : 1 against what is drawn behind it:
// the captions and notes in their own colours, the plain labels, boxes and choices.
TEST_F(CsmCntManage, EveryTextOnEveryPageReadsOnTheSkin)
{
    QImage blue(320, 240, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(7, 66, 124));
    tenroUi().S_SkinBakGdiBmp = blue;
    TKZQXCsmCntClrInfo *r = host.add("g1", CSMCT_GDB, 2);
    r->qxcsmct_pmtjnvnt = true;
    make();
    QStringList seen;
    for (int page = 1; page <= 7; ++page) {
        dlg->sel_LftToolBtn(page);
        QCoreApplication::sendPostedEvents();
        const QImage shot = dlg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<QWidget *> texts = dlg->PgCtrl_All->currentWidget()->findChildren<QWidget *>();
        texts << dlg->Lbl_SfNoOwnCsmCt;
        for (QWidget *w : texts) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w);
                     b && (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)))
                text = b->text();
            if (text.isEmpty() || !w->isVisibleTo(dlg.get()))
                continue;
            // What lies behind the text: the most frequent colour of its box.
            QHash<QRgb, int> count;
            const QRect box = QRect(w->mapTo(dlg.get(), QPoint()), w->size()).intersected(shot.rect());
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ++count[shot.pixel(x, y)];
            ASSERT_FALSE(count.isEmpty()) << text.toStdString();
            QRgb ground = count.cbegin().key();
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                if (it.value() > count.value(ground))
                    ground = it.key();
            const QColor ink =
                w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
            EXPECT_GE(tenro_Contrast(ink.rgb(), ground), 4.5)
                << "page " << page << ": " << text.toStdString() << " " << ink.name().toStdString() << " on "
                << QColor(ground).name().toStdString();
            seen << text;
        }
    }
    for (const char *k : {"QXCNT_STGIF_CAPNOTE", "QXCSMCT_NOWINJTCUT", "QXCSMCT_PMTTHDIJT", "QXCSMCT_RMRGSLST",
                          "QXGM_VT_SYSRD", "QXCSMCT_NWRDVTBIF", "CAP_SELALL"})
        EXPECT_TRUE(seen.contains(T(k))) << k;
    EXPECT_TRUE(seen.contains(dlg->Lab_Gdb_RwdIsGp->text())); // the team format's reward note
}

// PSITRDT names whose share the organiser's money is by a nickname: the edit has its label, shown
// and hidden with it.
TEST_F(CsmCntManage, NicknameEditHasItsLabel)
{
    host.add("p1", CSMCT_PRT, 2);
    host.add("g1", CSMCT_GDB, 2);
    make();
    const QString cap = T("CAP_USNICK") + QStringLiteral(" : ");
    QLabel *lbl = nullptr;
    for (QLabel *l : dlg->Pnl_BsMng_OthSdMny->findChildren<QLabel *>())
        if (l->text() == cap)
            lbl = l;
    ASSERT_TRUE(lbl);
    EXPECT_EQ(lbl->buddy(), dlg->Edt_BsMng_AsgWin);
    QStringList seen;
    for (int i = 0; i < 2; ++i) {
        dlg->LstVw_SfCmc->setCurrentItem(dlg->LstVw_SfCmc->topLevelItem(i));
        SCOPED_TRACE(dlg->sel_id.toStdString());
        seen << dlg->sel_id;
        EXPECT_EQ(lbl->isHidden(), dlg->Edt_BsMng_AsgWin->isHidden());
        EXPECT_EQ(lbl->isHidden(), dlg->sel_id != QLatin1String("p1"));
    }
    EXPECT_TRUE(seen.contains("p1") && seen.contains("g1"));
}

// Once others may add money, the round format's assignment is shown locked: the nickname edit
// too, though its box is ticked.
TEST_F(CsmCntManage, AllowedInjectionLocksTheNickname)
{
    TKZQXCsmCntClrInfo *r = host.add("p1", CSMCT_PRT, 2);
    r->qxcsmct_pmtjnvnt = true;
    r->qxcsmct_owasgwin = QStringLiteral("Ann");
    make();
    dlg->sel_LftToolBtn(2);
    EXPECT_TRUE(dlg->Chk_OwnSigWin->isChecked());
    EXPECT_FALSE(dlg->Chk_OwnSigWin->isEnabled());
    EXPECT_EQ(dlg->Edt_BsMng_AsgWin->text(), QStringLiteral("Ann"));
    EXPECT_FALSE(dlg->Edt_BsMng_AsgWin->isEnabled());
}

// The export menu's two entries carry their own 24-pixel pictures, told apart.
TEST_F(CsmCntManage, ExportMenuItemsCarryTheirPictures)
{
    host.add("c1", CSMCT_PDB, 3);
    make();
    QList<QIcon> icons;
    for (const QAction *a : dlg->PMnu_DtOut->actions())
        if (!a->isSeparator())
            icons << a->icon();
    ASSERT_EQ(icons.size(), 2);
    for (const QIcon &ic : icons) {
        ASSERT_FALSE(ic.isNull());
        EXPECT_EQ(ic.availableSizes().value(0), QSize(24, 24));
    }
    EXPECT_NE(icons[0].pixmap(24, 24).toImage(), icons[1].pixmap(24, 24).toImage());
}

// The current pairings and the registrants exported to files; an empty table is refused.
TEST_F(CsmCntManage, ExportsTablesToFiles)
{
    TKZQXCsmCntClrInfo *r = host.add("c1", CSMCT_GDB, 3);
    r->qxcsmct_name = QStringLiteral("Cup");
    addVt(*r, "g1", 0);
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u7");
    u.csmctuser_nick = QStringLiteral("Seven");
    u.csmctuser_appwhich = QStringLiteral("1");
    r->add_OneRgsUsInfo(&u, false);
    make();
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("pairs.txt"));
    const auto saved = TKZDlgRpSkinIntface::file_Picker;
    TKZDlgRpSkinIntface::file_Picker = [&file](QWidget *, bool, const QString &, const QString &, const QString &,
                                               const QString &) { return file; };
    // The results page shows everyone or one side.
    EXPECT_EQ(dlg->LstVw_UsScr->topLevelItemCount(), 1);
    dlg->Cbx_UsScr_UsLst->setCurrentIndex(2);
    EXPECT_EQ(dlg->LstVw_UsScr->topLevelItemCount(), 0);
    dlg->Cbx_UsScr_UsLst->setCurrentIndex(1);
    EXPECT_EQ(dlg->LstVw_UsScr->topLevelItemCount(), 1);
    dlg->dt_ope = 3;
    dlg->doDtOut(false);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Ag1")));
    EXPECT_EQ(lastBox(), T("MSG_OPE_OK"));
    file = dir.filePath(QStringLiteral("rgs.xls"));
    dlg->dt_ope = 1;
    dlg->doDtOut(true);
    EXPECT_TRUE(QFile::exists(file));
    // A text export over an existing file asks first; refused, the old file stays.
    for (const int table : {3, 1}) {
        file = dir.filePath(QStringLiteral("kept%1.txt").arg(table));
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        dlg->dt_ope = table;
        dlg->doDtOut(false);
        EXPECT_EQ(lastBox(), T("DTT_MSG_FRPSE"));
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
    }
    // A text file that cannot be written is told, and the old one stays. The writer's temporary
    // name is one the file system refuses; the old file's own name it takes.
    file = dir.filePath(QString(250, QLatin1Char('x')));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    dlg->dt_ope = 3;
    env.hub.answers = {1};
    env.dic.texts.insert("DTT_MSG_NOTSAVED", "not saved: %1%");
    dlg->doDtOut(false);
    EXPECT_EQ(lastBox(), T("DTT_MSG_XLSET") + "\nnot saved: " + file);
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
    }
    // Nothing in the history: nothing written.
    file = dir.filePath(QStringLiteral("his.txt"));
    dlg->dt_ope = 4;
    dlg->doDtOut(false);
    EXPECT_EQ(lastBox(), T("DTT_MSG_NODTT"));
    EXPECT_FALSE(QFile::exists(file));
    TKZDlgRpSkinIntface::file_Picker = saved;
}

} // namespace test_csmcntmanage
