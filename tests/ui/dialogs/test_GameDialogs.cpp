#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgCntRemind.h"
#include "dlgfrms/CDlgGrpCtRgsNt.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroAudio.h"
#include "CTenroResourceMIX.h"
#include "CWaveData.h"
#include "DlgTestEnv.h"
#include "ITenroAudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include "CTenroImage.h"
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct TFastInvite
{
    int saved = TDialogInvate::tick_IntervalMs;
    explicit TFastInvite(int ms) { TDialogInvate::tick_IntervalMs = ms; }
    ~TFastInvite() { TDialogInvate::tick_IntervalMs = saved; }
};

class TRecAudio : public ITenroAudio
{
public:
    QList<QByteArray> played;
    bool play_WaveData(const QByteArray &w) override
    {
        played << w;
        return true;
    }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return nullptr; }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

// A resource loader holding only the invitation sounds.
struct TSoundRes
{
    QTemporaryDir dir;
    TTenroResourceMIX res{dir.path(), 0, true};
    TSoundRes()
    {
        res.WAVEHANDLE_REQ = "go";
        res.WAVEHANDLE_CCREQ = "cc";
        res.WAVEHANDLE_ICREQ = "ic";
        res.WAVEHANDLE_PD = "pd";
        res.WAVEHANDLE_WZQ = "wzq";
    }
};
} // namespace

TEST(Invitation, LapsesWithThreeAfterAHundredSteps)
{
    TDlgEnvGuard env;
    TFastInvite fast(1);
    TDialogInvate d;
    d.set_UserInfo(QStringLiteral("10086"), QStringLiteral("小明 邀请你下棋"));
    int steps = 0;
    QObject::connect(d.Timer1, &QTimer::timeout, &d, [&] { ++steps; });
    TFinishSpy fin(&d);
    d.open();
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_EQ(fin.results.first(), 3);
    EXPECT_EQ(steps, 101);
    EXPECT_EQ(d.PB1->value(), 100);
    EXPECT_FALSE(d.Timer1->isActive());
    EXPECT_EQ(d.userid, QStringLiteral("10086"));
}

TEST(Invitation, EnterAcceptsEscapeRefuses)
{
    TDlgEnvGuard env;
    for (const auto &[key, want] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
        TDialogInvate d;
        TFinishSpy fin(&d);
        d.open();
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &k);
        ASSERT_EQ(fin.size(), 1);
        EXPECT_EQ(fin.results.first(), want);
        EXPECT_FALSE(d.Timer1->isActive());
    }
}

TEST(Invitation, KindPictureCaptionAndSound)
{
    TDlgEnvGuard env;
    TSoundRes snd;
    TRecAudio audio;
    tenroUi().RES_MIX = &snd.res;
    tenroCtx().AUDIO = &audio;
    TDialogInvate d;
    d.set_InvateType(2);
    EXPECT_EQ(d.windowTitle(), env.T("GAME_REQCAP") + "  --  " + env.T("CAP_CPICHS"));
    d.show();
    d.set_InvateType(7);
    EXPECT_EQ(d.windowTitle(), env.T("GAME_REQCAP") + "  --  " + env.T("CAP_CPGO"));
    d.hide();
    d.show();
    EXPECT_EQ(audio.played, (QList<QByteArray>{"ic"})) << "a kind outside 0-4 plays nothing";
    EXPECT_EQ(TDialogInvate::get_InvateSound(0), QByteArray("go"));
    EXPECT_EQ(TDialogInvate::get_InvateSound(4), QByteArray("wzq"));
}

TEST(Invitation, WithoutASoundDeviceGoesOnSilently)
{
    TDlgEnvGuard env;
    TSoundRes snd;
    snd.res.WAVEHANDLE_REQ = TWaveData::make16(QByteArray(1600, '\0'), 8000, 1); // 100 ms of silence
    TTenroAudio audio;
    tenroUi().RES_MIX = &snd.res;
    tenroCtx().AUDIO = &audio;
    TDialogInvate d;
    TFinishSpy fin(&d);
    d.open();
    EXPECT_TRUE(d.Timer1->isActive());
    emit d.But_OK->clicked();
    EXPECT_EQ(fin.results, QVector<int>{1});
}

// The contest-start reminder: its text in the title and indented in the window, a button that says
// it takes the player into the room, the "not again" box, and its sound each time it shows.
TEST(ContestReminder, CaptionsAndSoundOnShow)
{
    TDlgEnvGuard env;
    TSoundRes snd;
    snd.res.WAVEHANDLE_QZY = "qzy";
    TRecAudio audio;
    tenroUi().RES_MIX = &snd.res;
    tenroCtx().AUDIO = &audio;
    TDlgCntRemind d;
    EXPECT_EQ(d.Btn_OK->Caption(), env.T("MENU_CMINROOM"));
    EXPECT_EQ(d.ChkBx_NotRmd->text(), env.T("QXCNT_MSG_SETCTSTRMDNOT"));
    EXPECT_FALSE(d.ChkBx_NotRmd->isChecked());
    EXPECT_TRUE(audio.played.isEmpty());
    d.set_ShowInfo("game 5 began");
    EXPECT_EQ(d.windowTitle(), "game 5 began");
    EXPECT_EQ(d.Lbl_Info->text(), "    game 5 began");
    d.show();
    EXPECT_EQ(audio.played, QList<QByteArray>{"qzy"});
    d.hide();
    d.show();
    EXPECT_EQ(audio.played.size(), 2);
    TFinishSpy fin(&d);
    emit d.Btn_OK->clicked();
    EXPECT_EQ(fin.results, QVector<int>{1});
}

// The reminder and the club-team registration note are skinned windows like the other dialogs:
// no system frame, the skin's title bar with the window's title.
TEST(ContestReminder, BothNotesAreSkinnedWindows)
{
    TDlgEnvGuard env;
    TDlgCntRemind r;
    r.set_ShowInfo("game 5 began");
    TDlgGrpCtRgsNt n;
    for (QDialog *d : {static_cast<QDialog *>(&r), static_cast<QDialog *>(&n)}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        EXPECT_TRUE(d->inherits("TSPanelSkinForm"));
        EXPECT_TRUE(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        bool titled = false;
        for (const QLabel *l : d->findChildren<QLabel *>())
            titled = titled || (l->isVisible() && l->text() == d->windowTitle() && !l->text().isEmpty());
        EXPECT_TRUE(titled) << "the title shows in the window itself";
        d->hide();
    }
}

// The registration note counts down on its button and closes by itself with the cancel result;
// OK passes on both boxes.
TEST(ClubContestNote, CountDownAndAnswer)
{
    TDlgEnvGuard env;
    TDlgGrpCtRgsNt n;
    n.show();
    EXPECT_EQ(n.SBtn_Ok->Caption(), env.T("CAP_CLOSE") + " (  30  )");
    TFinishSpy fin(&n);
    for (int i = 0; i < 30; ++i)
        n.Timer1Timer();
    EXPECT_EQ(n.SBtn_Ok->Caption(), env.T("CAP_CLOSE") + " (  0  )");
    EXPECT_TRUE(fin.results.isEmpty());
    n.Timer1Timer();
    EXPECT_EQ(fin.results, QVector<int>{2});
    EXPECT_TRUE(n.act_note && n.act_gpct);

    TDlgGrpCtRgsNt k;
    k.show();
    TFinishSpy ok(&k);
    k.Chk_NoRgs->setChecked(true);
    emit k.SBtn_Ok->clicked();
    EXPECT_EQ(ok.results, QVector<int>{1});
    EXPECT_TRUE(k.act_note);
    EXPECT_FALSE(k.act_gpct);
    EXPECT_FALSE(k.Timer1->isActive());
}

// ---- game request ----------------------------------------------------------------------------------

namespace {
TTENROGameRuleInfo rule(int type, int rl, int tb, int ts, int tc, int col, int regt, bool orbit, int road, int yield,
                        int wy)
{
    TTENROGameRuleInfo r;
    r.game_type = type;
    r.game_rule = rl;
    r.time_base = tb;
    r.time_sec = ts;
    r.time_count = tc;
    r.stone_col = col;
    r.regt_count = regt;
    r.perm_regt = regt > 0 ? 1 : 2;
    r.orbit_judge = orbit;
    r.game_road = road;
    r.yield_count = yield;
    r.white_yield = wy;
    return r;
}
} // namespace

TEST(GameRequest, RulesShownAndReadBackAsATable)
{
    TDlgEnvGuard env;
    // proposal -> what this side sends back after agreeing without a change
    const struct
    {
        TTENROGameRuleInfo in;
        TTENROGameRuleInfo out;
    } cases[] = {
        // friendly, Japanese, handicap 3 on 19, white's compensation kept, proposer white -> we are black
        {rule(2, 2, 30, 60, 5, 2, 3, true, 13, 3, 0), rule(2, 2, 30, 60, 5, 1, 3, true, 19, 3, 0)},
        // unlisted times fall back: 25 minutes -> 20, 45 s -> 60, 4 periods -> 5; take-back count 2 keeps 3
        {rule(2, 1, 25, 45, 4, 0, 2, false, 9, 0, 7), rule(2, 1, 20, 60, 5, 0, 3, false, 9, 0, 7)},
        // contest page: board 19, no take-backs, black proposal -> white
        {rule(1, 1, 60, 10, 1, 1, 0, true, 13, 0, 0), rule(1, 1, 60, 10, 1, 2, 0, true, 19, 0, 0)},
    };
    for (const auto &c : cases) {
        TDialogGameRequest d;
        d.set_FirstShow(false);
        d.set_Rule(c.in);
        EXPECT_EQ(d.Rule_Info.stone_col, c.out.stone_col) << "opposite colour before the pages are filled";
        d.set_PageOnly(c.in.game_type == 1 ? 1 : 2);
        d.show();
        TFinishSpy fin(&d);
        emit d.Btn_Agree->clicked();
        ASSERT_EQ(fin.results, QVector<int>{1});
        const TTENROGameRuleInfo &r = d.Rule_Info;
        EXPECT_EQ(r.game_type, c.out.game_type);
        EXPECT_EQ(r.game_rule, c.out.game_rule);
        EXPECT_EQ(r.time_base, c.out.time_base);
        EXPECT_EQ(r.time_sec, c.out.time_sec);
        EXPECT_EQ(r.time_count, c.out.time_count);
        EXPECT_EQ(r.stone_col, c.out.stone_col);
        EXPECT_EQ(r.regt_count, c.out.regt_count);
        EXPECT_EQ(r.perm_regt, c.out.perm_regt);
        EXPECT_EQ(r.orbit_judge, c.out.orbit_judge);
        EXPECT_EQ(r.game_road, c.out.game_road);
        EXPECT_EQ(r.yield_count, c.out.yield_count);
        EXPECT_EQ(r.white_yield, c.out.white_yield);
        EXPECT_EQ(r.req_mod, 1);
    }
}

TEST(GameRequest, FirstShowingComposesFromTheDefaults)
{
    TDlgEnvGuard env;
    TDialogGameRequest d;
    d.set_FirstShow(true);
    EXPECT_TRUE(d.Btn_Edit->isHidden());
    EXPECT_EQ(d.Btn_Agree->Caption(), env.T("GAME_REQ"));
    d.show();
    const auto &p = d.TbSht_FriendShip;
    EXPECT_EQ(d.PageControl1->currentIndex(), 1);
    EXPECT_FALSE(p.regret_count->isEnabled());
    p.CkBox_Regret->setChecked(true);
    EXPECT_TRUE(p.regret_count->isEnabled());
    p.ChkBox_Yield->setChecked(true);
    EXPECT_FALSE(p.game_road->isEnabled());
    EXPECT_TRUE(p.ComBox_Yield->isEnabled());
    p.ChkBox_Yield->setChecked(false);
    p.Edit_WY->setText(QStringLiteral("300"));
    TFinishSpy fin(&d);
    emit d.Btn_Agree->clicked();
    EXPECT_EQ(d.Rule_Info.white_yield, 150);
    EXPECT_EQ(d.Rule_Info.time_base, 20);
    EXPECT_EQ(d.Rule_Info.time_sec, 30);
    EXPECT_EQ(d.Rule_Info.time_count, 3);
    EXPECT_EQ(d.Rule_Info.regt_count, 3);
    EXPECT_EQ(d.Rule_Info.stone_col, 0);
    EXPECT_TRUE(d.Rule_Info.orbit_judge);
    TDialogGameRequest e;
    e.set_FirstShow(true);
    e.TbSht_FriendShip.Edit_WY->clear();
    TFinishSpy fe(&e);
    emit e.Btn_Edit->clicked();
    EXPECT_EQ(fe.results, QVector<int>{4});
    EXPECT_EQ(e.Rule_Info.white_yield, 0);
    TDialogGameRequest c;
    TFinishSpy fc(&c);
    emit c.Btn_Cancel->clicked();
    EXPECT_EQ(fc.results, QVector<int>{2});
}

// What the inviter composed is what the invitee's dialog shows, field by field: the compensation
// field, the take-backs and their count (none shown where none are allowed), the line under the
// field and the rest.
TEST(GameRequest, BothSidesShowTheSameTerms)
{
    TDlgEnvGuard env;
    const auto shown = [](const TDialogGameRequest::TRulePage &p) {
        return QStringList{p.game_rule->currentText(),
                           p.game_road->currentText(),
                           p.time_base->currentText(),
                           p.time_sec->currentText(),
                           p.time_count->currentText(),
                           p.CkBox_Regret->isChecked() ? QStringLiteral("regret on") : QStringLiteral("regret off"),
                           p.regret_count->currentText(),
                           p.ChkBox_Yield->isChecked() ? p.ComBox_Yield->currentText() : QStringLiteral("no handicap"),
                           p.Edit_WY->text(),
                           p.Label_Komi->text(),
                           p.ChkBox_Orbit->isChecked() ? QStringLiteral("judge on") : QStringLiteral("judge off")};
    };
    struct Case
    {
        int regret;       // the count picked, 0: the box ticked, the count picked, then unticked again
        const char *komi; // typed into the field, null: left as it was
    };
    for (const Case c : {Case{0, nullptr}, Case{5, nullptr}, Case{1, "3"}}) {
        TDialogGameRequest inviter;
        inviter.set_FirstShow(true);
        inviter.set_PageOnly(2);
        inviter.show();
        const auto &p = inviter.TbSht_FriendShip;
        p.game_road->setCurrentIndex(0);
        p.time_base->setCurrentIndex(1);
        p.CkBox_Regret->setChecked(true);
        p.regret_count->setCurrentIndex(p.regret_count->findText(QString::number(c.regret ? c.regret : 1)));
        if (!c.regret)
            p.CkBox_Regret->setChecked(false);
        if (c.komi)
            p.Edit_WY->setText(QLatin1String(c.komi));
        const QStringList composed = shown(p);
        emit inviter.Btn_Agree->clicked();

        TDialogGameRequest invitee;
        invitee.set_FirstShow(false);
        invitee.set_Rule(inviter.Rule_Info);
        invitee.set_PageOnly(2);
        invitee.show();
        EXPECT_EQ(shown(invitee.TbSht_FriendShip).join(QStringLiteral(" | ")).toStdString(),
                  composed.join(QStringLiteral(" | ")).toStdString());
    }
}

// Terms without a compensation from white, as the inviter composes them and as the invitee
// receives them: the field stays empty beside the line that names black's compensation, and a
// compensation of white's own stands in both.
TEST(GameRequest, FieldAndLineOfTheCompensationAgree)
{
    TDlgEnvGuard env;
    struct Case
    {
        const char *typed; // into the inviter's field, null: left untouched
        const char *field; // what both fields then show
        const char *line;  // key of the text the line begins with
    };
    for (const Case c : {Case{nullptr, "", "FMT_BKDB"}, Case{"0", "0", "FMT_BKDB"}, Case{"7", "7", "FMT_WTDB"}}) {
        TDialogGameRequest inviter;
        inviter.set_FirstShow(true);
        inviter.set_PageOnly(2);
        inviter.show();
        const auto &p = inviter.TbSht_FriendShip;
        if (c.typed)
            p.Edit_WY->setText(QLatin1String(c.typed));
        EXPECT_EQ(p.Edit_WY->text(), QLatin1String(c.field));
        EXPECT_TRUE(p.Label_Komi->text().startsWith(env.T(c.line))) << p.Label_Komi->text().toStdString();
        emit inviter.Btn_Agree->clicked();

        TDialogGameRequest invitee;
        invitee.set_FirstShow(false);
        invitee.set_Rule(inviter.Rule_Info);
        invitee.set_PageOnly(2);
        invitee.show();
        const auto &q = invitee.TbSht_FriendShip;
        // a "0" typed by the inviter arrives as no compensation
        EXPECT_EQ(q.Edit_WY->text(), QLatin1String(c.line == QLatin1String("FMT_BKDB") ? "" : c.field))
            << (c.typed ? c.typed : "untouched");
        EXPECT_TRUE(q.Label_Komi->text().startsWith(env.T(c.line))) << q.Label_Komi->text().toStdString();
    }
}

TEST(GameRequest, OnlyColourOfAContestGame)
{
    TDlgEnvGuard env;
    TDialogGameRequest d;
    d.set_OnlyCol(2);
    EXPECT_FALSE(d.TbSht_Contest.stone_col->isEnabled());
    EXPECT_EQ(d.TbSht_Contest.stone_col->currentIndex(), 1);
    EXPECT_EQ(d.Rule_Info.stone_col, 2);
    EXPECT_EQ(d.Label_CG_HINT->text(), env.T("MSG_CONTYIELDGAMEHINT"));
    d.set_OnlyCol(0);
    EXPECT_TRUE(d.TbSht_Contest.stone_col->isEnabled());
    EXPECT_EQ(d.Label_CG_HINT->text(), env.T("MSG_CONTGAMEHINT"));
}

// The friendly page says what compensation the game will count, also when the field is empty.
TEST(GameRequest, CompensationOfTheFriendlyPageShown)
{
    TDlgEnvGuard env;
    struct Case
    {
        int rule; // rule item: 0 Chinese, 1 Japanese
        bool handicap;
        const char *field;
        const char *starts; // key of the text the line begins with
        const char *has;    // key of a text the line holds, or null
    };
    const Case cases[] = {
        {0, false, "", "FMT_BKDB", nullptr},
        {0, false, "0", "FMT_BKDB", nullptr},
        {1, false, "", "FMT_BKDB", "MSG_GAMEOVERJPN"},
        {0, false, "3", "FMT_WTDB", nullptr},
        {1, false, "3", "FMT_WTDB", "MSG_GAMEOVERJPN"},
        {0, true, "", "FMT_NODBT", nullptr},
    };
    for (const Case &c : cases) {
        TDialogGameRequest d;
        const auto &p = d.TbSht_FriendShip;
        p.game_rule->setCurrentIndex(c.rule);
        p.ChkBox_Yield->setChecked(c.handicap);
        p.Edit_WY->setText(QLatin1String(c.field));
        const QString line = p.Label_Komi->text();
        EXPECT_TRUE(line.startsWith(env.T(c.starts))) << c.rule << c.field << line.toStdString();
        if (c.has) {
            EXPECT_TRUE(line.contains(env.T(c.has))) << line.toStdString();
        }
        // black's three and three quarter stones of the Chinese rule
        const bool standard = !c.handicap && c.rule == 0 && QLatin1String(c.field) != QLatin1String("3");
        EXPECT_EQ(line.contains(QStringLiteral("3/4")), standard) << line.toStdString();
    }
}
