// The Chinese-chess study window: following a room's running game with its take-backs, the
// control states of its modes, the set-up checks, diagrams and the list it was opened from.
#include "CCChsRoomRig.h"
#include "CKZCCQPStudyMng.h"
#include "CKZCCQiPuSaver.h"

#include <QCheckBox>
#include <QTextBrowser>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_studydlg {

// b plays red, a black, in room 7.
struct Game : TwoClients
{
    Game()
    {
        agree();
        a.take();
        b.take();
    }
    void move(TClient &c, QPoint from, QPoint to)
    {
        TClient &o = &c == &a ? b : a;
        c.room(RM)->manager()->click_Point(from);
        c.room(RM)->manager()->click_Point(to);
        c.take();
        o.bean->dotrs_CChsGMGoStoneByOther(c.me->user_id, RM, 600, from, to);
    }
    void takeBack()
    {
        b.room(RM)->Btn_RegretClick();
        a.bean->dotrs_CChsRecRegApp(RM);
        b.bean->dotrs_CChsRecRegRst(RM, true);
        a.take();
        b.take();
    }
};

class TListDlg : public ICChsUsQPListDlg
{
public:
    QWidget w;
    int enabled = 0;
    void set_ListEnable(bool on) override { enabled += on; }
    void set_UserID(const QString &) override { }
    void set_UserNick(const QString &) override { }
    void set_PageIndex(int32_t) override { }
    void clr_allList() override { }
    void add_SgfListInToLv(const QList<KZCChsQPList_Info> &) override { }
    QWidget *dlg_Widget() override { return &w; }
    bool end_EmptyPage() override { return false; }
};

struct Solo
{
    TRigEnv env;
    TClient c{"c"};
    std::unique_ptr<TDlgCChsQPStudy> dlg;
    Solo()
    {
        c.studyHost.res = c.res.get();
        dlg = std::make_unique<TDlgCChsQPStudy>(&c.studyHost);
    }
    TKZCCQPStudyMng &m() { return *dlg->manager(); }
};

QString enabledSet(TDlgCChsQPStudy &d)
{
    QStringList on;
    const std::pair<const char *, QWidget *> ws[] = {
        {"start", d.Btn_goStart},   {"pres5", d.Btn_goPres5},       {"pres", d.Btn_goPres},
        {"next", d.Btn_goNext},     {"next5", d.Btn_goNext5},       {"end", d.Btn_goEnd},
        {"study", d.Btn_Study},     {"restore", d.Btn_Restore},     {"save", d.Btn_SaveSGF},
        {"clear", d.Btn_ClearSGF},  {"clrmk", d.Btn_ClearMark},     {"add", d.ChkBox_Add},
        {"red", d.Btn_AddRedStone}, {"black", d.Btn_AddBlackStone}, {"cht", d.Btn_AddCht},
        {"send", d.Btn_SdScmDgm}};
    for (const auto &[name, w] : ws)
        if (w->isEnabled())
            on << QString::fromLatin1(name);
    return on.join(' ');
}

} // namespace test_cchs_studydlg

using namespace test_cchs_studydlg;

// A watcher's window opened during the game follows the room's moves without moving its board,
// and an agreed take-back cuts the record and the board.
TEST(CChsStudyDlg, FollowsMovesAndTakeBack)
{
    Game g;
    g.move(g.b, {1, 9}, {2, 7});
    TClient w("w");
    w.know(*g.a.me);
    w.know(*g.b.me);
    w.bean->dotrs_CChsCrtLkOnGmRmSAT(Game::RM, rule(600, 5, 1), {CSCCMovPs(QPoint(1, 9), QPoint(2, 7))}, {"a", "b"},
                                     "a", "b", "nick_b", "nick_a", 5, 5, false, 550, 560);
    ASSERT_TRUE(w.room(Game::RM));
    // each move reaches the watcher too
    const auto move = [&](TClient &c, QPoint from, QPoint to) {
        g.move(c, from, to);
        w.bean->dotrs_CChsGMGoStoneByOther(c.me->user_id, Game::RM, 600, from, to);
    };
    w.room(Game::RM)->Btn_RStudy->click();
    TDlgCChsQPStudy *d = w.study.get();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Room_Num, Game::RM);
    EXPECT_EQ(d->manager()->record_Moves(), 1);
    EXPECT_EQ(d->manager()->Index_QPStep, 1);
    move(g.a, {1, 0}, {2, 2});
    move(g.b, {7, 9}, {6, 7});
    EXPECT_EQ(d->manager()->record_Moves(), 3);
    EXPECT_EQ(d->manager()->Index_QPStep, 1); // the board waits for the user
    d->Btn_goEnd->click();
    EXPECT_EQ(d->manager()->Index_QPStep, 3);
    move(g.a, {7, 0}, {6, 2});
    g.takeBack();
    w.bean->dotrs_CChsRecRegRst(Game::RM, "a", true);
    EXPECT_EQ(d->manager()->record_Moves(), 2);
    EXPECT_EQ(d->manager()->Index_QPStep, 2);
    // a window on another room's game does not follow
    d->Room_Num = 99;
    move(g.b, {7, 9}, {6, 7});
    EXPECT_EQ(d->manager()->record_Moves(), 2);
}

// A take-back during a study waits for the study's end; two cut to the smaller count.
TEST(CChsStudyDlg, TakeBackDuringStudyWaitsForRestore)
{
    Solo s;
    TKZCCQiPu rec;
    const KZCCMovPsList moves = {CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2}), CSCCMovPs({7, 9}, {6, 7}),
                                 CSCCMovPs({7, 0}, {6, 2}), CSCCMovPs({0, 9}, {1, 9}), CSCCMovPs({0, 0}, {1, 0})};
    rec.set_StepList(&moves);
    s.dlg->ini_QUInfo(&rec, true);
    s.dlg->Btn_StudyClick();
    s.dlg->doRfsh_RegRet();
    s.dlg->doRfsh_RegRet();
    EXPECT_EQ(s.m().record_Moves(), 2);
    EXPECT_EQ(s.m().Mng_Mode, KZCC_QPMODE_STUDY);
    s.dlg->Btn_RestoreClick();
    EXPECT_EQ(s.m().Index_QPStep, 2);
    EXPECT_FALSE(s.dlg->Is_HsRgt);
    EXPECT_EQ(s.dlg->Cut_RgtIdx, -1);
}

// Which controls each mode offers.
TEST(CChsStudyDlg, ControlStatesByMode)
{
    Solo s;
    EXPECT_EQ(enabledSet(*s.dlg), QString());
    TKZCCQiPu rec;
    s.dlg->ini_QUInfo(&rec, true);
    EXPECT_EQ(enabledSet(*s.dlg), QStringLiteral("start pres5 pres next next5 end study save clear"));
    s.dlg->Btn_StudyClick();
    EXPECT_EQ(enabledSet(*s.dlg), QStringLiteral("start pres5 pres restore save clear clrmk add send"));
    s.dlg->ChkBox_Add->setChecked(true);
    s.dlg->ChkBox_AddClick();
    EXPECT_TRUE(s.dlg->Btn_AddCht->isEnabled());
    s.dlg->set_CanSdDgm(false);
    EXPECT_FALSE(s.dlg->Btn_SdScmDgm->isEnabled());
    EXPECT_TRUE(s.dlg->Btn_SdScmDgm->isHidden());
    s.dlg->Btn_ClearSGFClick();
    EXPECT_EQ(enabledSet(*s.dlg), QStringLiteral("start pres5 pres study clear clrmk add"));
    s.dlg->ChkBox_Add->setChecked(true);
    s.dlg->ChkBox_AddClick();
    EXPECT_EQ(enabledSet(*s.dlg), QStringLiteral("start pres5 pres study clear clrmk add red black"));
}

// A set-up without both kings or with facing kings blocks the study and leaving the placing.
TEST(CChsStudyDlg, SetUpChecks)
{
    Solo s;
    s.dlg->Btn_ClearSGFClick();
    s.dlg->ChkBox_Add->setChecked(true);
    s.dlg->ChkBox_AddClick();
    s.dlg->choose_AddStone(KZCC_ST_KING, KZCC_COL_RED);
    s.m().click_Point({4, 9});
    s.dlg->ChkBox_Add->setChecked(false);
    s.dlg->ChkBox_AddClick();
    EXPECT_TRUE(s.dlg->ChkBox_Add->isChecked());
    s.dlg->Btn_StudyClick();
    EXPECT_EQ(s.m().Mng_Mode, KZCC_QPMODE_SETUP);
    s.dlg->choose_AddStone(KZCC_ST_KING, KZCC_COL_BLACK);
    s.m().click_Point({4, 0});
    s.dlg->Btn_StudyClick();
    EXPECT_EQ(s.c.studyHost.boxes, (QStringList{"MSG_CCKINGMUSTBE", "MSG_CCKINGMUSTBE", "MSG_CCKINGCNOTFCIN"}));
    s.m().doqp_goPres();
    s.m().click_Point({3, 0});
    s.dlg->Btn_StudyClick();
    EXPECT_EQ(s.m().Mng_Mode, KZCC_QPMODE_STUDY);
}

// Diagrams: note lines joined by CR LF with nothing after the last; room only with a number,
// club only for a member.
TEST(CChsStudyDlg, DiagramNotesAndDestinations)
{
    Solo s;
    TKZCCQiPu rec;
    s.dlg->ini_QUInfo(&rec, true);
    s.dlg->Btn_StudyClick();
    s.dlg->Memo_ScmDgm->setPlainText(QStringLiteral("one\ntwo <b>\nthree\n"));
    const auto dgm = s.dlg->make_Dgm();
    EXPECT_EQ(dgm->sdgm_note, QStringLiteral("one\r\ntwo <b>\r\nthree"));
    EXPECT_EQ(dgm->sdgm_chstype, 1);
    for (int w = 0; w < 3; ++w)
        s.dlg->send_Dgm(w);
    s.dlg->set_RoomNum(12);
    s.c.studyHost.orgid = 401;
    for (int w = 0; w < 3; ++w)
        s.dlg->send_Dgm(w);
    const QString n = QStringLiteral("one\r\ntwo <b>\r\nthree");
    EXPECT_EQ(s.c.studyHost.dgms, (QStringList{"group-1:" + n, "12:" + n, "group-1:" + n, "group401:" + n}));
}

// Closing a window opened from the user-record list brings the list back enabled; a list that
// went first is not touched.
TEST(CChsStudyDlg, OwnerListComesBack)
{
    Solo s;
    TListDlg list;
    s.dlg->set_OwnerDlg(&list);
    s.dlg->close();
    EXPECT_EQ(list.enabled, 1);
    EXPECT_TRUE(list.w.isVisible());
    auto gone = std::make_unique<TListDlg>();
    s.dlg->set_OwnerDlg(gone.get());
    gone.reset();
    s.dlg.reset();
}

// A newer study window may free this one while its save dialog is open: the record is still
// written whole and nothing of the freed window is touched.
TEST(CChsStudyDlg, FreedInsideItsOwnSaveDialog)
{
    struct FRecordHost : ICCRecordHost
    {
        QString root, path;
        std::function<void()> during;
        QString get_QiPuRtPath_CChs() const override { return root; }
        void Show_KZFMsgDlg(const QString &) override { }
        QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
        {
            if (during)
                during();
            return path;
        }
    };
    struct FHost : TStudyHost
    {
        FRecordHost rec;
        ICCRecordHost *get_CCRecordHost() override { return &rec; }
    };
    TRigEnv env;
    TClient c{"c"};
    QTemporaryDir d;
    FHost host;
    host.res = c.res.get();
    host.rec.root = d.path();
    host.rec.path = d.filePath(QStringLiteral("saved.ccf"));
    auto *dlg = new TDlgCChsQPStudy(&host);
    TKZCCQiPu rec;
    const KZCCMovPsList moves = {CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2})};
    rec.set_StepList(&moves);
    dlg->ini_QUInfo(&rec, true);
    host.rec.during = [dlg] { delete dlg; };
    dlg->Btn_SaveSGFClick();
    TKZCCQiPu back;
    ASSERT_EQ(back.loadFromFile(host.rec.path), 1);
    EXPECT_EQ(back.stone_id.size(), 2);
}

// The step and tool buttons take the resource library's pictures; the text becomes the hint, and
// a button whose picture is missing keeps its text.
TEST(CChsStudyDlg, ButtonPicturesFromTheResources)
{
    TRigEnv env;
    TClient c{"c"};
    QImage dot(18, 18, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    c.res->DirectBtnList = QList<QImage>(6, dot);
    c.res->NormToolsBtnList = QList<QImage>(10, dot); // no picture 10
    c.studyHost.res = c.res.get();
    TDlgCChsQPStudy d(&c.studyHost);
    EXPECT_FALSE(d.Btn_goEnd->icon().isNull());
    EXPECT_TRUE(d.Btn_goEnd->text().isEmpty());
    EXPECT_FALSE(d.Btn_goEnd->toolTip().isEmpty());
    EXPECT_FALSE(d.Btn_AddRedStone->icon().isNull());
    EXPECT_EQ(d.Btn_AddRedStone->toolTip(), tenroText("HINT_ADDREDSTONE"));
    EXPECT_TRUE(d.Btn_AddBlackStone->icon().isNull());
    EXPECT_EQ(d.Btn_AddBlackStone->text(), tenroText("HINT_ADDBKSTONE"));
}

// A player who may not chat in his room may not send diagrams into it either: the study window
// he opens there has no send button; allowed again, the next one has it.
TEST(CChsStudyDlg, AMutedPlayersStudyWindowCannotSendDiagrams)
{
    Game g;
    g.move(g.b, {1, 9}, {2, 7});
    g.b.bean->dotrs_CChsRecGmOver(Game::RM, "", "RL+");
    TFrameCCHSPlayRoom *rm = g.b.room(Game::RM);
    rm->set_CanChat(false);
    rm->Btn_RStudy->click();
    ASSERT_TRUE(g.b.study);
    EXPECT_TRUE(g.b.study->Btn_SdScmDgm->isHidden());
    rm->set_CanChat(true);
    rm->Btn_RStudy->click();
    ASSERT_TRUE(g.b.study);
    EXPECT_FALSE(g.b.study->Btn_SdScmDgm->isHidden());
}
