// The study window of every game kind opened from the own record list, then replaced by another
// (a diagram link in the chat): the list stays hidden and waits for the new window, which brings it
// back when it closes.
#include "CShellFormEnv.h"
#include "CKZCCQiPu.h"
#include "ICChsListDlgs.h"
#include "CKZCChsTrsBean.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZIChsTrsBean.h"
#include "CQXMCChsDesk.h"
#include "CQXMForm.h"
#include "IGnrlTradeRelays.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace studyowner {
using namespace shellenv;

struct TKindCase
{
    int kind;
    const char *name;
    // a record of the kind, as the list and the diagram carry it
    QString record;
    // the record the own list asked for arrives
    std::function<void(TQXMForm &, const QString &)> from_List;
};

QString cc_Record()
{
    TKZCCQiPu q;
    q.initial_sgf();
    const KZCCMovPsList mv{CSCCMovPs(QPoint(1, 9), QPoint(2, 7))};
    q.set_StepList(&mv);
    return q.get_SaveQiPuString();
}

QString ic_Record()
{
    TKZICQiPu q;
    q.initial_sgf();
    KZIC_MOVPOS m;
    m.src_pos = QPoint(4, 6);
    m.dst_pos = QPoint(4, 4);
    QList<KZIC_MOVPOS> mv{m};
    q.set_StepList(&mv);
    return q.get_SaveQiPuString();
}

const QList<TKindCase> &cases()
{
    static const QList<TKindCase> c = {
        {0, "Go", QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp])"),
         [](TQXMForm &, const QString &r) { gnrlTargets().record_relay->dotrs_GetRspUserSGFInfoSingle(r); }},
        {1, "ChineseChess", cc_Record(),
         [](TQXMForm &f, const QString &r) {
             ICChsUsQPListDlg *l = f.m_Records.cc_UsQPListDlg();
             l->dlg_Widget()->show();
             f.cchs_Desk()->open_UserQPStudy_CC(r, l);
         }},
        {2, "Chess", ic_Record(), [](TQXMForm &, const QString &r) { ichsTrsBean()->dts_IChsRspUserQPInfo(r); }},
        {3, "Draughts", QStringLiteral("[GameType \"20\"]\n1. 32-28 19-23 *"),
         [](TQXMForm &, const QString &r) { gnrlTargets().record_relay->pd_UsQpInfo(r); }},
    };
    return c;
}

class StudyOwner : public ::testing::TestWithParam<int>
{
protected:
    TLoadedForm env;
};

TEST_P(StudyOwner, AReplacedWindowKeepsTheListHiddenUntilTheNewOneCloses)
{
    const TKindCase &c = cases()[GetParam()];
    ASSERT_TRUE(env.load(c.kind));
    TQXMForm &f = *env.form;
    TQXMRecords &r = f.m_Records;
    c.from_List(f, c.record);
    QPointer<QWidget> first = r.study_Dlg(c.kind);
    ASSERT_TRUE(first);
    QPointer<QWidget> list = r.study_Owner(c.kind);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isVisible());

    // a diagram link of the same game kind replaces the window
    TKZHanvoSmcDgm d;
    d.sdgm_chstype = c.kind;
    d.sdgm_qpinfo = c.record;
    d.sdgm_note = QStringLiteral("look");
    f.show_DgmStudy(d, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    QPointer<QWidget> second = r.study_Dlg(c.kind);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(r.study_Owner(c.kind), list.data());

    // a third window, the list still hidden and still waiting
    f.show_DgmStudy(d, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(second.isNull());
    QPointer<QWidget> third = r.study_Dlg(c.kind);
    ASSERT_TRUE(third);
    EXPECT_FALSE(list->isVisible());

    third->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
}

std::string kind_Name(const ::testing::TestParamInfo<int> &i)
{
    return cases()[i.param].name;
}

INSTANTIATE_TEST_SUITE_P(GameKinds, StudyOwner, ::testing::Values(0, 1, 2, 3), kind_Name);

} // namespace studyowner
