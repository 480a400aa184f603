#include "../ichess/ICBoardRig.h"
#include "CDialogPawnChange.h"
#include "CDlgICGmConsult.h"

#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ichs_dialogs_test {

// ---- the promotion dialog

TEST(ICPawnChange, QueenUnlessAnotherIsChosenAndNoIdleRedraws)
{
    FakeLangDic dic;
    TDialogPawnChange dlg(nullptr, nullptr);
    EXPECT_EQ(dlg.change_type, 2);
    const int drawn = dlg.m_DrawCount;
    dlg.set_StoneCol(1); // white is shown already
    dlg.choose(2);       // the queen is chosen already
    EXPECT_EQ(dlg.m_DrawCount, drawn);
    dlg.set_StoneCol(2);
    EXPECT_EQ(dlg.img_color, 2);
    EXPECT_EQ(dlg.m_DrawCount, drawn + 1);
    dlg.choose(4);
    EXPECT_EQ(dlg.change_type, 4);
    dlg.choose(9); // no such piece
    EXPECT_EQ(dlg.change_type, 4);
    dlg.Btn_Ok->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.change_type, 4);
}

// The pieces keep their proportions in either set: a flat piece stays square, a tall 3-D piece
// stays tall (the rig's flat piece is a 40 x 40 block, its 3-D piece a 40 x 96 column).
TEST(ICPawnChange, PiecesKeepTheirProportions)
{
    FakeLangDic dic;
    for (const bool stone3d : {false, true}) {
        TICBoardRig rig{400, 400, stone3d};
        TDialogPawnChange dlg(nullptr, rig.res.get());
        const QImage img = dlg.Image_Queen->pixmap().toImage();
        const QRgb body = rigPieceColour(1).rgb();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QRgb px = qUnpremultiply(img.pixel(x, y));
                    qAlpha(px) > 128 && std::abs(qRed(px) - qRed(body)) < 60 && std::abs(qGreen(px) - qGreen(body)) < 60
                    && std::abs(qBlue(px) - qBlue(body)) < 60)
                    box |= QRect(x, y, 1, 1);
        ASSERT_FALSE(box.isEmpty()) << stone3d;
        const double want = stone3d ? 96.0 / 40.0 : 1.0;
        EXPECT_NEAR(double(box.height()) / box.width(), want, 0.08)
            << stone3d << " " << box.width() << "x" << box.height();
    }
}

// The dialog lies on background picture 8, which shows around each piece too.
TEST(ICPawnChange, PiecesStandOnTheDialogsGround)
{
    FakeLangDic dic;
    TICBoardRig rig{400, 400};
    const QColor ground(20, 110, 190);
    rig.res->bak_bmpList.clear();
    for (int i = 0; i < 9; ++i)
        rig.res->bak_bmpList << rig_Solid(16, 16, i == 8 ? ground : QColor(250, 250, 250));
    TDialogPawnChange dlg(nullptr, rig.res.get());
    dlg.adjustSize();
    const QImage shot = dlg.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), ground);
    for (const QLabel *img : {dlg.Image_Queen, dlg.Image_Rook}) {
        // Above the piece, inside its frame.
        const QPoint at = img->geometry().topLeft() + QPoint(img->width() / 2, 7);
        EXPECT_EQ(shot.pixelColor(at), ground) << at.x() << "," << at.y();
    }
}

// ---- the consultation dialog

struct TUsers
{
    TTenroUserInfo self, other;
    TUsers(int mine, int theirs)
    {
        self.us_ichs_level = mine;
        other.us_ichs_level = theirs;
    }
};

TKZIChsGameRuleInfo rule(int base, int step, int gmtp, int reg, int col)
{
    TKZIChsGameRuleInfo r;
    r.time_base = base;
    r.time_step = step;
    r.game_type = gmtp;
    r.regt_count = reg;
    r.stone_col = col;
    return r;
}

struct TConsultCase
{
    const char *name;
    TKZIChsGameRuleInfo proposed;
    // Controls after showing: main time, per move, take-back box, take-back entry, colour.
    int alltm, steptm;
    bool regret;
    int regidx, colidx;
    // The rule stored again from the controls (colour from the local side).
    TKZIChsGameRuleInfo back;
};

// A proposal to answer: values to controls and back, the colour turned to this side.
TEST(ICGmConsult, ProposalValuesToControlsAndBack)
{
    FakeLangDic dic;
    const TConsultCase cases[] = {
        {"white proposal", rule(900, 10, 2, 3, 1), 4, 4, true, 1, 1, rule(900, 10, 2, 3, 2)},
        {"black proposal", rule(60, 0, 2, 0, 2), 0, 0, false, -1, 0, rule(60, 0, 2, 0, 1)},
        {"random stays random", rule(10800, 60, 2, 5, 0), 11, 9, true, 2, 2, rule(10800, 60, 2, 5, 0)},
        {"time outside the table", rule(1000, 7, 2, 4, 0), 0, 0, true, 0, 2, rule(60, 0, 2, 1, 0)},
    };
    for (const TConsultCase &c : cases) {
        TDlgICGmConsult dlg;
        dlg.set_FirstShow(false);
        dlg.set_RuleInfo(&c.proposed);
        dlg.prepare_Show();
        EXPECT_EQ(dlg.CBox_AllTime->currentIndex(), c.alltm) << c.name;
        EXPECT_EQ(dlg.CBox_StepTime->currentIndex(), c.steptm) << c.name;
        EXPECT_EQ(dlg.CkBox_Regret->isChecked(), c.regret) << c.name;
        EXPECT_EQ(dlg.CBox_RegCount->isEnabled(), c.regret) << c.name;
        EXPECT_EQ(dlg.CBox_RegCount->currentIndex(), c.regidx) << c.name;
        EXPECT_EQ(dlg.CBox_StCol->currentIndex(), c.colidx) << c.name;
        EXPECT_FALSE(dlg.CBox_GmType->isEnabled()) << c.name;
        EXPECT_TRUE(dlg.Btn_Edit->isVisibleTo(&dlg)) << c.name;
        dlg.Btn_Edit->click();
        EXPECT_EQ(dlg.result(), TDlgICGmConsult::mrEdit) << c.name;
        const TKZIChsGameRuleInfo &r = dlg.Rule_Info;
        EXPECT_EQ(
            std::tuple(r.time_base, r.time_step, r.time_sec, r.game_type, r.regt_count, r.stone_col),
            std::tuple(c.back.time_base, c.back.time_step, 0, c.back.game_type, c.back.regt_count, c.back.stone_col))
            << c.name;
    }
}

// Agreeing to a proposal keeps the proposal's own rule (the controls are not read).
TEST(ICGmConsult, AgreeingKeepsTheProposal)
{
    FakeLangDic dic;
    TDlgICGmConsult dlg;
    dlg.set_FirstShow(false);
    const TKZIChsGameRuleInfo p = rule(1000, 7, 2, 4, 1);
    dlg.set_RuleInfo(&p);
    dlg.prepare_Show();
    dlg.Btn_Agree->click();
    EXPECT_EQ(dlg.result(), TDlgICGmConsult::mrAgree);
    EXPECT_EQ(dlg.Rule_Info.time_base, 1000);
    EXPECT_EQ(dlg.Rule_Info.stone_col, 2);
}

// The first showing proposes from the controls: defaults of the clock table, take-backs off.
TEST(ICGmConsult, FirstShowingProposesTheControls)
{
    FakeLangDic dic;
    TDlgICGmConsult dlg;
    dlg.GmType_FstShow = 2;
    dlg.prepare_Show();
    EXPECT_FALSE(dlg.Btn_Edit->isVisibleTo(&dlg));
    dlg.CBox_RegCount->setCurrentIndex(2); // ignored while the box is unchecked
    dlg.Btn_Agree->click();
    const TKZIChsGameRuleInfo &r = dlg.Rule_Info;
    EXPECT_EQ(std::tuple(r.time_base, r.time_step, r.game_type, r.regt_count, r.stone_col),
              std::tuple(900, 3, 2, 0, 0));
    TDlgICGmConsult w;
    w.Btn_Cancel->click();
    EXPECT_EQ(w.result(), TDlgICGmConsult::mrRefuse);
}

// Without take-backs both sides see the same (empty) count; ticking them offers 3.
TEST(ICGmConsult, BothSidesSeeTheSameTakeBackCount)
{
    FakeLangDic dic;
    TDlgICGmConsult ask;
    ask.prepare_Show();
    ask.Btn_Agree->click();
    const TKZIChsGameRuleInfo r = ask.Rule_Info;
    EXPECT_EQ(r.regt_count, 0);
    TDlgICGmConsult recv;
    recv.set_FirstShow(false);
    recv.set_RuleInfo(&r);
    recv.prepare_Show();
    EXPECT_FALSE(recv.CkBox_Regret->isChecked());
    EXPECT_EQ(ask.CBox_RegCount->currentText(), recv.CBox_RegCount->currentText());
    EXPECT_EQ(recv.CBox_RegCount->currentText(), QString());
    for (TDlgICGmConsult *d : {&ask, &recv}) {
        d->CkBox_Regret->setChecked(true);
        EXPECT_EQ(d->CBox_RegCount->currentText(), QStringLiteral("3"));
        d->CkBox_Regret->setChecked(false);
        EXPECT_EQ(d->CBox_RegCount->currentText(), QString());
    }
}

// Players one level apart in a contest game: the colour is fixed; further apart it is free. A
// friendly game keeps the suggestion of the levels but lets it be changed.
TEST(ICGmConsult, ColourFixedForLevelsOneApart)
{
    FakeLangDic dic;
    const struct
    {
        int mine, theirs, gmtp;
        bool fixed;
        int colidx;
    } cases[] = {{6, 5, 1, true, 1}, {5, 6, 1, true, 0}, {5, 7, 1, false, 2}, {6, 5, 2, false, 1}};
    for (const auto &c : cases) {
        TUsers us(c.mine, c.theirs);
        TDlgICGmConsult dlg;
        dlg.user_self = &us.self;
        dlg.user_other = &us.other;
        dlg.GmType_FstShow = c.gmtp;
        dlg.prepare_Show();
        EXPECT_EQ(!dlg.CBox_StCol->isEnabled(), c.fixed) << c.mine << " " << c.theirs;
        EXPECT_EQ(dlg.CBox_StCol->currentIndex(), c.colidx) << c.mine << " " << c.theirs;
    }
}

// The title names the proposer in dark red and the answerer right-aligned in blue, both in the
// extra-large program font; the terms below use the large one.
TEST(ICConsult, TitleAndTermsInTheProgramFonts)
{
    FakeLangDic dic;
    const QFont keepX = tenroUi().SFT_XBIG, keepB = tenroUi().SFT_BIG;
    tenroUi().SFT_XBIG.setPointSize(23);
    tenroUi().SFT_BIG.setPointSize(17);
    TDlgICGmConsult dlg;
    tenroUi().SFT_XBIG = keepX;
    tenroUi().SFT_BIG = keepB;
    dlg.set_UserNick(QStringLiteral("lin (3D)"), QStringLiteral("wu (2D)"));
    for (QLabel *l : {dlg.Label_Req, dlg.Label_Acp}) {
        l->ensurePolished();
        EXPECT_EQ(l->font().pointSize(), 23) << l->text().toStdString();
    }
    EXPECT_EQ(dlg.Label_Req->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(dlg.Label_Acp->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(dlg.Label_Acp->alignment() & Qt::AlignRight);
    EXPECT_EQ(dlg.CBox_AllTime->font().pointSize(), 17);
    EXPECT_EQ(dlg.CkBox_Regret->font().pointSize(), 17);
}

} // namespace ichs_dialogs_test
