// The consultation dialog: the receiver's colour, the colour lock for levels one apart in a
// double-score game, values outside the choices, and what a proposal reads back.
#include "CCChsRoomRig.h"
#include "CDlgCCGmConsult.h"
#include "CTenroUiEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_consult_dlg {

TEST(CChsConsultDlg, ColourLockForLevelsOneApart)
{
    TRigEnv env;
    struct Case
    {
        int32_t self, other, gmtype;
        int colourIdx; // -1: free
    };
    for (const Case &k :
         {Case{11, 10, 1, 1}, Case{10, 11, 1, 0}, Case{10, 11, 2, -1}, Case{10, 10, 1, -1}, Case{10, 12, 1, -1}}) {
        auto me = TClient::mk_User("me", k.self), other = TClient::mk_User("o", k.other);
        TDlgCCGmConsult d;
        d.user_self = me.get();
        d.user_other = other.get();
        d.GmType_FstShow = k.gmtype;
        d.prepare();
        EXPECT_EQ(d.CBox_StCol->isEnabled(), k.colourIdx < 0) << k.self << "/" << k.other << "/" << k.gmtype;
        if (k.colourIdx >= 0) {
            EXPECT_EQ(d.CBox_StCol->currentIndex(), k.colourIdx);
        }
    }
}

TEST(CChsConsultDlg, ReceivedProposalAndReadBack)
{
    TRigEnv env;
    TDlgCCGmConsult d;
    d.set_FirstShow(false);
    TKZCChsGameRuleInfo r = rule(1234, 3, 1, 2, 5);
    r.time_sec = 30;
    d.set_RuleInfo(&r);
    d.prepare();
    // Red for the proposer is black here; a main time outside the choices shows the first one,
    // but stays in the rule unless the user counter-proposes.
    EXPECT_EQ(d.CBox_StCol->currentIndex(), 1);
    EXPECT_EQ(d.CBox_AllTime->currentIndex(), 0);
    EXPECT_EQ(d.Rule_Info.time_base, 1234);
    EXPECT_TRUE(d.CkBox_Regret->isChecked());
    EXPECT_EQ(d.CBox_RegCount->currentIndex(), 2);
    EXPECT_TRUE(d.Btn_Edit->isVisibleTo(&d));
    d.read_Controls();
    EXPECT_EQ(d.Rule_Info.time_base, 60);
    EXPECT_EQ(d.Rule_Info.time_step, 3);
    EXPECT_EQ(d.Rule_Info.time_sec, 0);
    EXPECT_EQ(d.Rule_Info.regt_count, 5);
    EXPECT_EQ(d.Rule_Info.stone_col, 2);
    EXPECT_EQ(d.Rule_Info.game_type, 2);
    // Random stays random.
    TKZCChsGameRuleInfo rnd = rule(900, 3, 0);
    d.set_RuleInfo(&rnd);
    EXPECT_EQ(d.Rule_Info.stone_col, 0);
    d.set_RuleInfo(nullptr);
    EXPECT_EQ(d.Rule_Info.stone_col, 0);
}

// Without take-backs both sides see the same (empty) count; ticking them offers 3.
TEST(CChsConsultDlg, BothSidesSeeTheSameTakeBackCount)
{
    TRigEnv env;
    TDlgCCGmConsult ask;
    ask.prepare();
    ask.read_Controls();
    TKZCChsGameRuleInfo r = ask.Rule_Info;
    EXPECT_EQ(r.regt_count, 0);
    TDlgCCGmConsult recv;
    recv.set_FirstShow(false);
    recv.set_RuleInfo(&r);
    recv.prepare();
    EXPECT_FALSE(ask.CkBox_Regret->isChecked());
    EXPECT_FALSE(recv.CkBox_Regret->isChecked());
    EXPECT_EQ(ask.CBox_RegCount->currentText(), recv.CBox_RegCount->currentText());
    EXPECT_EQ(recv.CBox_RegCount->currentText(), QString());
    for (TDlgCCGmConsult *d : {&ask, &recv}) {
        d->CkBox_Regret->setChecked(true);
        EXPECT_EQ(d->CBox_RegCount->currentText(), QStringLiteral("3"));
        d->read_Controls();
        EXPECT_EQ(d->Rule_Info.regt_count, 3);
        d->CkBox_Regret->setChecked(false);
        EXPECT_EQ(d->CBox_RegCount->currentText(), QString());
    }
}

// Every choice stands beside its caption: main time, increment, colour and game type (the rig's
// texts are the dictionary keys).
TEST(CChsConsultDlg, EveryChoiceHasItsCaption)
{
    TRigEnv env;
    TDlgCCGmConsult d;
    d.prepare();
    auto captionOf = [&](QWidget *field) -> QString {
        for (QFormLayout *f : d.findChildren<QFormLayout *>())
            if (auto *l = qobject_cast<QLabel *>(f->labelForField(field)))
                return l->text();
        return {};
    };
    EXPECT_EQ(captionOf(d.CBox_AllTime), QStringLiteral("GAME_TIMEBASE :"));
    EXPECT_EQ(captionOf(d.CBox_StepTime), QStringLiteral("GAME_ONESTEPADSEC :"));
    EXPECT_EQ(captionOf(d.CBox_StCol), QStringLiteral("GAME_STSELECT :"));
    EXPECT_EQ(captionOf(d.CBox_GmType), QStringLiteral("CAP_GMTYPE :"));
    EXPECT_EQ(d.CkBox_Regret->text(), QStringLiteral("GAME_PMTREGRET :"));
    EXPECT_TRUE(d.windowTitle().contains(QStringLiteral("CAP_CPCCHS")));
}

// The title shows the proposer on the left in dark red and the answerer right-aligned in blue,
// both in the extra-large program font.
TEST(CChsConsultDlg, TitleShowsBothPlayersInTheirColours)
{
    TRigEnv env;
    const QFont keep = tenroUi().SFT_XBIG;
    tenroUi().SFT_XBIG.setPointSize(23);
    TDlgCCGmConsult d;
    tenroUi().SFT_XBIG = keep;
    d.set_UserNick(QStringLiteral("lin (3D)"), QStringLiteral("wu (2D)"));
    d.ensurePolished();
    for (QLabel *l : {d.Label_Req, d.Label_Acp}) {
        l->ensurePolished();
        EXPECT_EQ(l->font().pointSize(), 23) << l->text().toStdString();
    }
    EXPECT_EQ(d.Label_Req->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(d.Label_Acp->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(d.Label_Acp->alignment() & Qt::AlignRight);
    EXPECT_FALSE(d.Label_Req->alignment() & Qt::AlignRight);
}

} // namespace test_cchs_consult_dlg
