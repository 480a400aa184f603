// An open study window of each game takes the board pictures chosen in the settings at once, as
// the rooms do: what the window shows changes with the board picture.
#include "CShellFormEnv.h"
#include "CQXMCChsDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CTENROSettingInfoDic.h"

#include <QImage>
#include <gtest/gtest.h>

namespace studylooks {
using namespace shellenv;

struct TKindCase
{
    int kind; // 0 Go, 1 Chinese chess, 2 chess, 3 draughts
    const char *name;
};

class StudyLooks : public ::testing::TestWithParam<TKindCase>
{ };

// The settings' board picture of the game kind, flipped to another one.
void flip_Board(TTENROSettingInfoDic &s, int kind)
{
    int32_t &b = kind == 0   ? s.INFO_SKIN_BOARD
                 : kind == 1 ? s.INFO_CCSKIN_BOARD
                 : kind == 2 ? s.INFO_ICSKIN_BOARD
                             : s.INFO_PD_BOARD;
    b = b == 1 ? 0 : 1;
}

TEST_P(StudyLooks, OpenStudyWindowTakesTheNewBoard)
{
    const TKindCase &c = GetParam();
    TLoadedForm env;
    ASSERT_TRUE(env.load(c.kind));
    TQXMForm &f = *env.form;
    f.show();
    const QString go = QStringLiteral("(;GM[1]FF[4]SZ[19];B[dd];W[pp])");
    TKZHanvoSmcDgm dgm;
    dgm.sdgm_chstype = c.kind;
    switch (c.kind) {
    case 0: f.go_Desk()->toShowStudyDlg_Go(go, -1, false, 1); break;
    case 1: f.cchs_Desk()->toShowStudyDlg_CC(dgm, -1, false); break;
    case 2: f.ichs_Desk()->toShowStudyDlg_IC(TKZICQiPu().get_SaveQiPuString(), -1, false, -1); break;
    default: f.pd_Desk()->toShowStudyDlg_PD(dgm, -1, false); break;
    }
    QWidget *dlg = f.m_Records.study_Dlg(c.kind);
    ASSERT_TRUE(dlg);
    dlg->resize(900, 720);
    dlg->show();
    QCoreApplication::processEvents();
    const QImage before = dlg->grab().toImage();

    ASSERT_TRUE(f.SETTING_DIC);
    flip_Board(*f.SETTING_DIC, c.kind);
    f.m_Settings.apply_UserSettings();
    QCoreApplication::processEvents();
    EXPECT_NE(dlg->grab().toImage(), before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, StudyLooks,
                         ::testing::Values(TKindCase{0, "Go"}, TKindCase{1, "CChess"}, TKindCase{2, "Chess"},
                                           TKindCase{3, "Draughts"}),
                         [](const ::testing::TestParamInfo<TKindCase> &i) { return std::string(i.param.name); });

} // namespace studylooks
