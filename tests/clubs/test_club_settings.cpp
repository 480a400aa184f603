/*
 * Drives the club settings dialog against a real club model, a recording network and captured
 * message boxes. A test fills the model, opens the dialog, works its lists and buttons, and then
 * reads what was sent or which message appeared. Requests are not answered by the fake, so a test
 * plays the server's reply itself by changing the model and calling the dialog's matching notice
 * method. The cases cover visible pages by role, limits on deputies, units and members, mass mail,
 * late notices, captions, pictures and sorting.
 */
#include "DlgTestEnv.h"

#include "CDlgQXGrpSetting2.h"
#include "CKZUserGroup.h"
#include "CTenroUtils.h"
#include "ClubFakes.h"
#include "ClubPics.h"
#include "IKZGrpSetNet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <memory>

namespace clubsettings_test {

// Writes each request as one line, a number followed by its arguments, so a test can compare the
// whole traffic with a list of strings. No reply is produced, which leaves the dialog in its
// waiting state until the test acts.
class FakeSetNet : public IKZGrpSetNet
{
public:
    void dSnd_GnGrp_AsDpMng(const QStringList &ids) override { log("2608", ids.join(',')); }
    void dSnd_GnGrp_RvkDpMng(const QStringList &ids) override { log("2609", ids.join(',')); }
    void dSnd_GnGrp_TickOffUser(const QStringList &ids) override { log("2612", ids.join(',')); }
    void dSnd_GnGrp_CrtNewBranch(const QString &n, int32_t c, int32_t l) override
    {
        log("2601", n + ',' + QString::number(c) + ',' + QString::number(l));
    }
    void dSnd_GnGrp_DelBranch(int32_t id) override { log("2602", QString::number(id)); }
    void dSnd_GnGrp_RenBchName(int32_t id, const QString &n) override { log("2611", QString::number(id) + ',' + n); }
    void dSnd_GnGrp_MvUserToBranch(int32_t s, int32_t d, const QStringList &ids) override
    {
        // Written as source>target:ids, so "2607 0>1:cat" moves cat from the default unit to unit
        // 1.
        log("2607", QString::number(s) + '>' + QString::number(d) + ':' + ids.join(','));
    }
    void dSnd_GnGrp_AsOrRvkBchMng(int32_t id, const QString &us) override
    {
        log("2610", QString::number(id) + ',' + us);
    }
    void dSnd_GrpMultMail(const QString &t, const QString &x, const QStringList &ids, const QStringList &nk) override
    {
        // Title, text, ids and nicknames are parted by bars, since the two lists already use
        // commas.
        log("1528", t + '|' + x + '|' + ids.join(',') + '|' + nk.join(','));
    }
    QString mail_ErrText(int32_t code) const override { return QStringLiteral("mailerr ") + QString::number(code); }
    void log(const char *h, const QString &a) { sent << QLatin1String(h) + QLatin1Char(' ') + a; }
    QStringList sent;
};

// The default scores fit both standard units: Go 500 lies in -1..999 and Chinese chess 1500 in
// 1000..1999. A test that wants a refusal by score has to set one.
KZUsGrp_GUser mk(const QString &id, int32_t unitid, int32_t type = GUSTP_NORMAL, int32_t go = 500, int32_t cc = 1500)
{
    KZUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = unitid;
    u.guser_type = type;
    u.guser_scoreIni = true;
    u.guser_scoreGO = go;
    u.guser_scoreCC = cc;
    return u;
}

// Club "A": unit 1 (Go, level 1: -1..999) and unit 2 (Chinese chess, level 2: 1000..1999).
class ClubSettingsTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first; the lines below then point the shared context at this
        // fixture's own data.
        ClubCtxFixture::SetUp();
        env = std::make_unique<TDlgEnvGuard>();
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().USER_INFO = &me;
        // The creator sees all seven pages, so tests that are not about roles can reach any of
        // them.
        me.ustp_grp = USTPGRP_CRT;
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the dialog goes while its environment and the
        // shared context still exist.
        dlg.reset();
        env.reset();
        ClubCtxFixture::TearDown();
    }
    void fill(std::vector<KZUsGrp_GUser> ms, int nunits = 2)
    {
        units.clear();
        for (int i = 1; i <= nunits; ++i) {
            KZUsGrp_GUnit u;
            u.gunit_id = i;
            u.gunit_name = QStringLiteral("U") + QString::number(i);
            // Unit 2 is the Chinese chess unit of level 2; all others are Go units of level 1.
            u.gunit_chstype = i == 2 ? 1 : 0;
            u.gunit_level = i == 2 ? 2 : 1;
            units.push_back(u);
        }
        members = std::move(ms);
        // A leader is noted in two places, so the unit record is given the id of the member whose
        // type says he leads it. Unit ids start at 1 and the vector at 0, and the range test keeps
        // members of no unit or an unknown one from indexing outside it.
        for (const auto &m : members)
            if (m.guser_type == GUSTP_BHMNG && m.guser_gunit >= 1 && m.guser_gunit <= nunits)
                units[size_t(m.guser_gunit - 1)].gunit_mngusid = m.guser_id;
        // Addresses are collected once both vectors are complete, as growing them could move the
        // records.
        QList<KZUsGrp_GUnit *> ul;
        for (auto &u : units)
            ul.append(&u);
        QList<KZUsGrp_GUser *> ml;
        for (auto &m : members)
            ml.append(&m);
        QString cap;
        // No tree view is attached; the dialog has lists of its own.
        grp.IniKZGroup(nullptr, cap, &ml, &ul, 1, QStringLiteral("A"), 500);
    }
    void standard()
    {
        // cat and dan sit on either side of the upper limit of unit 1, 999 and 1000. eve leads
        // that unit, fay is a plain member of it, and deb is a deputy.
        fill({mk(QStringLiteral("me"), 0, GUSTP_CRT), mk(QStringLiteral("ann"), 0), mk(QStringLiteral("bob"), 0),
              mk(QStringLiteral("cat"), 0, GUSTP_NORMAL, 999), mk(QStringLiteral("dan"), 0, GUSTP_NORMAL, 1000),
              mk(QStringLiteral("eve"), 1, GUSTP_BHMNG), mk(QStringLiteral("fay"), 1),
              mk(QStringLiteral("deb"), 0, GUSTP_DPMNG)});
    }
    void open()
    {
        // The dialog receives a function that yields the model, not the model itself. In these
        // tests the club is filled and the role set before this call, because the pages are made
        // from them.
        dlg = std::make_unique<TDlgQXGrpSetting2>([this] { return &grp; }, &net);
        dlg->show();
    }
    // The key of each row in display order. Unit lists carry their id in the same role, so this
    // works for them too.
    static QStringList rows(const QTreeWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString();
        return out;
    }
    // The row becomes both the current one and a selected one, so handlers that look at either
    // will find it.
    static void select(QTreeWidget *l, const QString &id)
    {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString() == id) {
                l->setCurrentItem(l->topLevelItem(i));
                l->topLevelItem(i)->setSelected(true);
                return;
            }
        // This ends the helper but not the test; later checks still run and may fail as a result.
        FAIL() << "no row " << id.toStdString();
    }
    // Texts of the message boxes raised so far, oldest first. Tests clear env->hub.asked when they
    // want to look at new ones alone.
    QStringList boxes() const
    {
        QStringList out;
        for (const auto &a : env->hub.asked)
            out << a.text;
        return out;
    }
    QString lang(const char *k) const { return tenroText(k); }

    std::unique_ptr<TDlgEnvGuard> env;
    FakeHall hall;
    FakeFundNet fnet;
    TKZUserGroup grp{&hall, &fnet};
    FakeSetNet net;
    std::vector<KZUsGrp_GUnit> units;
    std::vector<KZUsGrp_GUser> members;
    // Held by pointer, so that a test can drop the dialog and open a new one on another club.
    std::unique_ptr<TDlgQXGrpSetting2> dlg;
};

// Digits in buttons count pages from 1, while page is the index from 0 that cur_Page returns.
struct RoleCase
{
    int32_t role;
    bool stays;
    const char *buttons; // visible page buttons
    int page;
};

class SettingsRoles : public ClubSettingsTest, public ::testing::WithParamInterface<RoleCase>
{ };

TEST_P(SettingsRoles, PagesFollowTheRole)
{
    standard();
    // Set after standard and before open, as the choice of pages is made when the dialog opens.
    me.ustp_grp = GetParam().role;
    if (GetParam().role == USTPGRP_BRCHMNG)
        grp.getUserRcd(QStringLiteral("me"))->guser_gunit = 2;
    open();
    // A plain member has no business here: the dialog is already closed again after show.
    EXPECT_EQ(dlg->isVisible(), GetParam().stays);
    if (!GetParam().stays)
        return;
    QString vis;
    for (int i = 0; i < 7; ++i)
        if (dlg->page_BtnVisible(i))
            vis += QString::number(i + 1);
    // Comparing the whole string catches a page too many as well as one missing.
    EXPECT_EQ(vis, QLatin1String(GetParam().buttons));
    EXPECT_EQ(dlg->cur_Page(), GetParam().page);
    if (GetParam().role == USTPGRP_BRCHMNG) {
        // A unit leader is tied to his own unit. The box lists the units without the default one,
        // so unit 2 stands at index 1.
        EXPECT_FALSE(dlg->CBox_BHUS_Sel->isEnabled());
        EXPECT_EQ(dlg->CBox_BHUS_Sel->currentIndex(), 1); // his own unit 2
    }
}

// The dialog starts on the first page the role may see: a leader with button 4 on index 3, a
// deputy with 3, 4, 5 and 7 on index 2, the creator on index 0.
INSTANTIATE_TEST_SUITE_P(Roles, SettingsRoles,
                         ::testing::Values(RoleCase{USTPGRP_MEMBER, false, "", 0},
                                           RoleCase{USTPGRP_BRCHMNG, true, "4", 3},
                                           RoleCase{USTPGRP_DPMNG, true, "3457", 2},
                                           RoleCase{USTPGRP_CRT, true, "1234567", 0}));

// A member's nickname is centred in the member lists.
TEST_F(ClubSettingsTest, MemberNamesCentred)
{
    standard();
    open();
    // Without rows the loop below would check nothing and still pass.
    ASSERT_GT(dlg->LstVw_DM_AllUs->topLevelItemCount(), 0);
    for (int i = 0; i < dlg->LstVw_DM_AllUs->topLevelItemCount(); ++i)
        EXPECT_EQ(dlg->LstVw_DM_AllUs->topLevelItem(i)->textAlignment(0), int(Qt::AlignCenter)) << i;
}

TEST_F(ClubSettingsTest, SearchMovesHitsOnTopLastFirstAndLeavesShortListsAlone)
{
    standard();
    open();
    // Plain members: ann, bob, cat, dan, fay (all offline, map order).
    ASSERT_EQ(rows(dlg->LstVw_DM_AllUs), (QStringList{"ann", "bob", "cat", "dan", "fay"}));
    // The search text is trimmed and compared without regard to case. ann, cat, dan and fay
    // contain an "a"; each hit in turn is put on top, so the last one found, fay, ends up first
    // and bob, who does not match, last.
    EXPECT_TRUE(dlg->do_SearchUser(dlg->LstVw_DM_AllUs, QStringLiteral(" A ")));
    EXPECT_EQ(rows(dlg->LstVw_DM_AllUs), (QStringList{"fay", "dan", "cat", "ann", "bob"}));
    EXPECT_EQ(dlg->LstVw_DM_AllUs->currentItem(), dlg->LstVw_DM_AllUs->topLevelItem(0));
    EXPECT_FALSE(dlg->do_SearchUser(dlg->LstVw_DM_AllUs, QStringLiteral("zz")));
    EXPECT_FALSE(dlg->do_SearchUser(dlg->LstVw_DM_AllUs, QStringLiteral("  ")));
    // A search without a hit names the text in its message; a blank search has a message of its
    // own.
    EXPECT_EQ(boxes(), (QStringList{TTenroUtils::fill_Pmt(lang("USGP_MSG_SRUSNUL"), 1, QStringLiteral("zz")),
                                    lang("USGP_MSG_SRUSEMP")}));
    // Three rows or fewer: nothing moves, nothing is said, even on a hit.
    env->hub.asked.clear();
    dlg->LstVw_DM_AllUs->takeTopLevelItem(0);
    dlg->LstVw_DM_AllUs->takeTopLevelItem(0);
    // Three of the five rows are left, bob among them, so the search below would have a hit to
    // move.
    const QStringList before = rows(dlg->LstVw_DM_AllUs);
    EXPECT_FALSE(dlg->do_SearchUser(dlg->LstVw_DM_AllUs, QStringLiteral("BOB")));
    EXPECT_EQ(rows(dlg->LstVw_DM_AllUs), before);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ClubSettingsTest, DeputiesStopAtFiveAndAPickListWithALeaderIsRefusedWhole)
{
    standard();
    open();
    // ann is still a plain member at this point, so the arrow accepts her.
    select(dlg->LstVw_DM_AllUs, QStringLiteral("ann"));
    dlg->SBtn_DpMng_TrsRightClick();
    // A leader slips into the picks (the lists are a view; the model decides).
    grp.getUserRcd(QStringLiteral("ann"))->guser_type = GUSTP_BHMNG;
    select(dlg->LstVw_DM_AllUs, QStringLiteral("bob"));
    dlg->SBtn_DpMng_TrsRightClick();
    ASSERT_EQ(rows(dlg->LstVw_DM_Add), (QStringList{"ann", "bob"}));
    dlg->SBtn_DpMng_AddClick();
    EXPECT_TRUE(net.sent.isEmpty());
    // bob alone would have been allowed, but the list is refused as a whole, so nobody is
    // appointed by half.
    EXPECT_EQ(boxes(), QStringList{lang("USGP_ERR_DPMNGNOTBHMNG")});
    EXPECT_TRUE(dlg->LstVw_DM_Add->isEnabled()) << "nothing sent: the page stays usable";
    grp.getUserRcd(QStringLiteral("ann"))->guser_type = GUSTP_NORMAL;
    dlg->SBtn_DpMng_AddClick();
    EXPECT_EQ(net.sent, QStringList{"2608 ann,bob"});
    // The page is locked while the request is under way, so the picks cannot change before the
    // answer.
    EXPECT_FALSE(dlg->LstVw_DM_Add->isEnabled());
    // A refusal from the server gives the page back with the picks still there.
    dlg->setEnabled_DpMnySet(true);
    EXPECT_TRUE(dlg->LstVw_DM_Add->isEnabled());
    EXPECT_TRUE(dlg->SBtn_DpMng_Add->isEnabled());
    EXPECT_EQ(rows(dlg->LstVw_DM_Add), (QStringList{"ann", "bob"}));
    // Locks the page again, to play the other outcome of the same request.
    dlg->setEnabled_DpMnySet(false);
    // The answer moves them to the deputies and empties the picks.
    const QStringList picked{"ann", "bob"};
    // The model is changed before the dialog is told, since the dialog fills its lists from the
    // model's records.
    grp.usTypeSet_DpMng(&picked, true);
    dlg->usTypeSet_DpMng({QStringLiteral("ann"), QStringLiteral("bob")}, true);
    EXPECT_EQ(rows(dlg->LstVw_DM_Ndm), (QStringList{"ann", "bob", "deb"}));
    EXPECT_TRUE(rows(dlg->LstVw_DM_Add).isEmpty());
    EXPECT_FALSE(rows(dlg->LstVw_DM_AllUs).contains(QStringLiteral("ann")));
    // Two more make five: selecting a candidate then leaves the arrow disabled.
    for (const char *id : {"cat", "dan"}) {
        select(dlg->LstVw_DM_AllUs, QLatin1String(id));
        dlg->SBtn_DpMng_TrsRightClick();
    }
    // Deputies ann, bob and deb plus the picks cat and dan make five, so fay would be the sixth.
    select(dlg->LstVw_DM_AllUs, QStringLiteral("fay"));
    EXPECT_FALSE(dlg->SBtn_DpMng_TrsRight->isEnabled());
    env->hub.asked.clear();
    // Calling the handler directly goes round the disabled button; the limit has to hold there too
    // and is explained with the number 5.
    dlg->SBtn_DpMng_TrsRightClick();
    EXPECT_EQ(boxes(), QStringList{TTenroUtils::fill_Pmt(lang("USGP_ST_DMNOTE"), 1, QStringLiteral("5"))});
    EXPECT_EQ(rows(dlg->LstVw_DM_Add), (QStringList{"cat", "dan"}));
}

TEST_F(ClubSettingsTest, RemovalsRefuseRolesAndSendPlainMembers)
{
    standard();
    open();
    // fay belongs to unit 1 but holds no role, and that is enough for her to be removed.
    select(dlg->LstVw_US_AllUs, QStringLiteral("fay"));
    dlg->SBtn_UsSet_TrsRight->click();
    dlg->SBtn_TickOffUserClick();
    EXPECT_EQ(net.sent, QStringList{"2612 fay"});
    const QStringList gone{"fay"};
    // The reply in two parts: first the model forgets her, then the dialog cleans its lists and is
    // usable again.
    grp.DelUsList(&gone);
    dlg->usUser_Delete({QStringLiteral("fay")});
    EXPECT_FALSE(rows(dlg->LstVw_US_AllUs).contains(QStringLiteral("fay")));
    EXPECT_TRUE(dlg->LstVw_US_AllUs->isEnabled());
}

// One attempt to create a unit: the name typed in, the number of units the club already has, and
// the expected refusal.
struct UnitNameCase
{
    const char *name;
    int units;
    const char *box; // key of the refusal; empty: sent
};

class UnitCreation : public ClubSettingsTest, public ::testing::WithParamInterface<UnitNameCase>
{ };

TEST_P(UnitCreation, RefusesBlankDuplicateAndSixth)
{
    standard();
    // Replaces the standard club by one with the wanted number of units and the user as sole
    // member.
    fill({mk(QStringLiteral("me"), 0, GUSTP_CRT)}, GetParam().units);
    open();
    dlg->sel_Page(2);
    dlg->Edit_BAD_Name->setText(QLatin1String(GetParam().name));
    // Index 1 is game kind 1 and index 2 is level 3, because levels start at 1. This gives the
    // ",1,3" in the request.
    dlg->CBox_BAD_ChsTp->setCurrentIndex(1);
    dlg->CBox_BAD_Level->setCurrentIndex(2);
    dlg->SBtn_Bch_AddClick();
    if (*GetParam().box) {
        EXPECT_TRUE(net.sent.isEmpty());
        ASSERT_EQ(env->hub.asked.size(), 1);
        // Only the first four characters are compared, so values filled in further along do not
        // matter.
        EXPECT_TRUE(env->hub.asked[0].text.startsWith(lang(GetParam().box).left(4)));
        // A refusal leaves the button usable for another try; after a request has been sent it
        // stays disabled.
        EXPECT_TRUE(dlg->SBtn_Bch_Add->isEnabled());
    } else {
        // The name is sent without the blanks around it.
        EXPECT_EQ(net.sent,
                  QStringList{QStringLiteral("2601 ") + QString::fromUtf8(GetParam().name).trimmed() + ",1,3"});
        EXPECT_FALSE(dlg->SBtn_Bch_Add->isEnabled());
    }
}

// "u1" is accepted next to "U1", so names are compared with regard to case. With four units a
// fifth may be added; with five the next one is refused.
INSTANTIATE_TEST_SUITE_P(Names, UnitCreation,
                         ::testing::Values(UnitNameCase{"   ", 2, "USGP_ERR_GPBCHNAMEEMP"},
                                           UnitNameCase{"U1", 2, "USGP_ERR_GPBCHDUPNM"}, UnitNameCase{"u1", 2, ""},
                                           UnitNameCase{" New ", 4, ""},
                                           UnitNameCase{"New", 5, "USGP_MSG_BCHNMCTLMT"}));

TEST_F(ClubSettingsTest, RegisteredUnitsAreNotDeleted)
{
    standard();
    open();
    // A unit waiting for a contest must not vanish, so its registration state is looked up in the
    // model at the moment of deletion.
    grp.getUnitRcd(1)->gunit_cnt_scr.ctgrp_cntstus = GRPCTST_WAIT;
    for (int i = 0; i < dlg->LstVw_BAD_All->topLevelItemCount(); ++i)
        if (dlg->LstVw_BAD_All->topLevelItem(i)->text(0) == QLatin1String("1"))
            dlg->LstVw_BAD_All->topLevelItem(i)->setSelected(true);
    dlg->SBtn_Bch_DelClick();
    EXPECT_EQ(boxes(), QStringList{lang("USGP_MSG_BCHRGSSCR")});
    grp.getUnitRcd(1)->gunit_cnt_scr.ctgrp_cntstus = GRPCTST_NULL;
    // The row is still selected after the refusal; the changed state alone lets the request
    // through.
    dlg->SBtn_Bch_DelClick();
    EXPECT_EQ(net.sent, QStringList{"2602 1"});
}

TEST_F(ClubSettingsTest, UnitMembersNeedTheScoreRangeInclusiveAlsoOnDoubleClick)
{
    standard();
    open();
    dlg->sel_Page(3);
    ASSERT_EQ(dlg->CBox_BHUS_Sel->currentIndex(), 0);   // unit 1: Go -1..999
    select(dlg->LstVw_BHUS_All, QStringLiteral("cat")); // 999: qualifies
    EXPECT_TRUE(dlg->SBtn_BHUS_TrsRight->isEnabled());
    dlg->SBtn_BHUS_TrsRightClick();
    // At 1000 dan is one above the inclusive limit, while cat at 999 was accepted.
    select(dlg->LstVw_BHUS_All, QStringLiteral("dan")); // 1000: one point out
    EXPECT_FALSE(dlg->SBtn_BHUS_TrsRight->isEnabled());
    // A double click goes straight to the move: the range is checked there too.
    emit dlg->LstVw_BHUS_All->itemDoubleClicked(dlg->LstVw_BHUS_All->currentItem(), 0);
    ASSERT_EQ(env->hub.asked.size(), 1);
    // The message gives the nickname, not the id "dan".
    EXPECT_TRUE(env->hub.asked[0].text.contains(QStringLiteral("DAN")));
    EXPECT_EQ(rows(dlg->LstVw_BHUS_Add), QStringList{"cat"});
    dlg->SBtn_BhUser_AddClick();
    EXPECT_EQ(net.sent, QStringList{"2607 0>1:cat"});
    // The answer: cat is in unit 1 now.
    grp.MoveUserToUnit(QStringLiteral("cat"), 1);
    dlg->bch_BchUsMoveToOther({QStringLiteral("cat")}, 0, 1);
    EXPECT_TRUE(rows(dlg->LstVw_BHUS_Ndm).contains(QStringLiteral("cat")));
    EXPECT_FALSE(rows(dlg->LstVw_BHUS_All).contains(QStringLiteral("cat")));
    // The leader cannot be moved out.
    select(dlg->LstVw_BHUS_Ndm, QStringLiteral("eve"));
    // Picking the leader is still possible; the refusal comes when the removal is to be sent.
    dlg->SBtn_BHUS_TrsBtm->click();
    dlg->SBtn_BhUser_DelClick();
    // Still the one request from the move of cat.
    EXPECT_EQ(net.sent.size(), 1);
    EXPECT_EQ(env->hub.asked.last().text, lang("USGP_ERR_BHADMINNOTMV"));
}

TEST_F(ClubSettingsTest, AUnitHoldsAtMostNineMembers)
{
    std::vector<KZUsGrp_GUser> ms{mk(QStringLiteral("me"), 0, GUSTP_CRT), mk(QStringLiteral("x1"), 0),
                                  mk(QStringLiteral("x2"), 0)};
    // Eight members in unit 1, so with x1 picked the ninth place is taken. All have the default
    // scores, which leaves the limit as the only ground for refusing x2.
    for (int i = 0; i < 8; ++i)
        ms.push_back(mk(QStringLiteral("m%1").arg(i), 1));
    fill(ms);
    open();
    dlg->sel_Page(3);
    select(dlg->LstVw_BHUS_All, QStringLiteral("x1"));
    EXPECT_TRUE(dlg->SBtn_BHUS_TrsRight->isEnabled());
    dlg->SBtn_BHUS_TrsRightClick();
    select(dlg->LstVw_BHUS_All, QStringLiteral("x2"));
    EXPECT_FALSE(dlg->SBtn_BHUS_TrsRight->isEnabled());
    // The handler is called despite the disabled button and must keep the limit by itself.
    dlg->SBtn_BHUS_TrsRightClick();
    EXPECT_EQ(rows(dlg->LstVw_BHUS_Add), QStringList{"x1"});
}

TEST_F(ClubSettingsTest, LeaderIsRemovedWithAnEmptyIdAndAnExistingLeaderRefused)
{
    standard();
    open();
    dlg->sel_Page(4);
    ASSERT_EQ(rows(dlg->LstVw_BMG_NAdm), QStringList{"eve"});
    // The box still shows the present leader, so there is nothing to set; the message names her by
    // id.
    dlg->SBtn_BhAdmin_SetClick(); // eve leads already
    EXPECT_EQ(boxes(), QStringList{TTenroUtils::fill_Pmt(lang("USGP_MSG_BCHADMINSETPMTDP"), 1, QStringLiteral("eve"))});
    select(dlg->LstVw_BMG_NAdm, QStringLiteral("eve"));
    // Takes eve out of the leader box. Setting an empty box then means "no leader", which is sent
    // as an empty id after the unit number.
    dlg->SBtn_BMG_TrsUp->click();
    dlg->SBtn_BhAdmin_SetClick();
    EXPECT_EQ(net.sent, QStringList{"2610 1,"});
    // The answer: fay becomes the leader; page 5 shows her and the note.
    grp.bhAdmin_set(1, QStringLiteral("fay"));
    dlg->bch_BchAdminSet(1, QStringLiteral("eve"), QStringLiteral("fay"));
    EXPECT_EQ(rows(dlg->LstVw_BMG_NAdm), QStringList{"fay"});
    EXPECT_EQ(dlg->Label_BchAdminSet_Note->text(), lang("USGP_MSG_BCHADMINSETOK"));
    // No longer a leader, eve counts as a plain member and can be picked as a deputy again.
    EXPECT_TRUE(rows(dlg->LstVw_DM_AllUs).contains(QStringLiteral("eve")));
}

// The mass-mail page: the title's caption and the online box bold, the cost note bold dark red.
TEST_F(ClubSettingsTest, MassMailCaptionsAndNoteLooks)
{
    standard();
    open();
    dlg->sel_Page(6);
    auto *title = dlg->findChild<QLabel *>(QStringLiteral("Lbl_Sd_Title"));
    ASSERT_NE(title, nullptr);
    for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(dlg->Chk_MailSdCur),
                       static_cast<QWidget *>(dlg->Lbl_MsgGpSd_Nt)}) {
        // Fonts from a style sheet reach a widget only when it is polished, which for a page not
        // yet painted may still be ahead.
        w->ensurePolished();
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
    }
    EXPECT_EQ(dlg->Lbl_MsgGpSd_Nt->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

TEST_F(ClubSettingsTest, MassMailChecksTheFundAboveTheAllowanceOnly)
{
    // Four other members, all online.
    standard();
    // Replaces the standard club, so that the number of recipients is known exactly.
    fill({mk(QStringLiteral("me"), 0, GUSTP_CRT), mk(QStringLiteral("a1"), 0), mk(QStringLiteral("a2"), 0),
          mk(QStringLiteral("a3"), 0), mk(QStringLiteral("a4"), 0)});
    // a4 receives no notice and stays offline. The user is online but is not a recipient of his
    // own mail, which leaves three.
    for (const char *id : {"me", "a1", "a2", "a3"})
        grp.InCome_GrpUser(QLatin1String(id));
    grp.group_mnycount = QStringLiteral("0");
    open();
    dlg->sel_Page(6);
    dlg->RhEdt_MsgGpSd->setPlainText(QStringLiteral("hi"));
    dlg->dNtSnd_MultMail(); // three online: free
    ASSERT_EQ(net.sent.size(), 1);
    // With no title typed in, the standard text is used. Ids and nicknames are sent as two lists
    // in the same order.
    EXPECT_EQ(net.sent[0], QStringLiteral("1528 ") + lang("UMIL_NOTI") + QStringLiteral("|hi|a1,a2,a3|A1,A2,A3"));
    // 0 reports success. The figure is shown with a thousands separator, and the page accepts the
    // next mail.
    dlg->dNtRec_GpMailRst(0, 4000);
    EXPECT_TRUE(dlg->Lbl_MsgGpSd_Nt->text().contains(QStringLiteral("4,000")));
    // Without the online box a4 is included as well. Four recipients are no longer free, and 3,999
    // is one short of the price.
    dlg->Chk_MailSdCur->setChecked(false); // four: 4,000 needed
    grp.group_mnycount = QStringLiteral("3999");
    dlg->dNtSnd_MultMail();
    EXPECT_EQ(net.sent.size(), 1);
    EXPECT_TRUE(boxes().last().contains(QStringLiteral("4,000")));
    // The fund is now just enough, so the blank title alone can stop the next attempt.
    grp.group_mnycount = QStringLiteral("4000");
    dlg->Edt_Sd_Title->setText(QStringLiteral("   "));
    dlg->dNtSnd_MultMail();
    EXPECT_EQ(net.sent.size(), 1) << "blank title";
    dlg->Edt_Sd_Title->setText(QStringLiteral("T"));
    // Line breaks and blanks by themselves do not count as text.
    dlg->RhEdt_MsgGpSd->setPlainText(QStringLiteral("\n  \n"));
    dlg->dNtSnd_MultMail();
    EXPECT_EQ(net.sent.size(), 1) << "blank text";
    // The text takes at most 200 characters.
    dlg->RhEdt_MsgGpSd->setPlainText(QString(250, QLatin1Char('x')));
    // 250 characters go in and 200 remain; the surplus is cut in the field itself, so the request
    // carries the same 200.
    EXPECT_EQ(dlg->RhEdt_MsgGpSd->toPlainText().size(), 200);
    dlg->dNtSnd_MultMail();
    ASSERT_EQ(net.sent.size(), 2);
    EXPECT_TRUE(net.sent[1].contains(QLatin1Char('|') + QString(200, QLatin1Char('x')) + QLatin1Char('|')))
        << net.sent[1].toStdString();
    // The waiting panel covers the time until the answer. isVisibleTo asks about the panel
    // relative to the dialog, whatever the state of the dialog's own window.
    EXPECT_TRUE(dlg->Pnl_WtInfoBase->isVisibleTo(dlg.get()));
    // An error code other than 0 shows the text the network object has for it and ends the
    // waiting.
    dlg->dNtRec_GpMailRst(7, 0);
    EXPECT_EQ(dlg->Lbl_MsgGpSd_Nt->text(), QStringLiteral("mailerr 7"));
    EXPECT_FALSE(dlg->Pnl_WtInfoBase->isVisibleTo(dlg.get()));
}

TEST_F(ClubSettingsTest, NoticesForMembersTheListsShowLeaveNothingStale)
{
    standard();
    open();
    select(dlg->LstVw_US_AllUs, QStringLiteral("bob"));
    dlg->SBtn_UsSet_TrsRight->click();
    // bob leaves while picked; the model drops him right after the dialog heard it.
    dlg->usNewUser_DoDel(QStringLiteral("bob"));
    grp.DelOneUser(QStringLiteral("bob"));
    // The pick list US_Del is among them: a member left there would be sent with the next removal
    // although he is gone.
    for (QTreeWidget *l : {dlg->LstVw_DM_AllUs, dlg->LstVw_US_AllUs, dlg->LstVw_US_Del, dlg->LstVw_BHUS_All})
        EXPECT_FALSE(rows(l).contains(QStringLiteral("bob")));
    // Ids the model does not know are skipped, not shown.
    dlg->usNewUser_ComIn(QStringLiteral("ghost"));
    dlg->usTypeSet_DpMng({QStringLiteral("ghost")}, true);
    dlg->bch_BchUsMoveToOther({QStringLiteral("ghost")}, 1, 0);
    // Neither unit 99 nor the two members exist; the calls must return without looking into a
    // missing record.
    dlg->bch_BchAdminSet(99, QStringLiteral("ghost"), QStringLiteral("ghost2"));
    dlg->bch_DelOne(99);
    // The markup would matter only if the name were shown; for an unknown unit nothing is.
    dlg->bch_BchReName(99, QStringLiteral("<b>x</b>"));
    EXPECT_FALSE(rows(dlg->LstVw_BHUS_All).contains(QStringLiteral("ghost")));
    EXPECT_FALSE(rows(dlg->LstVw_DM_Ndm).contains(QStringLiteral("ghost")));
    // The user himself leaving closes the dialog.
    dlg->usNewUser_DoDel(QStringLiteral("me"));
    EXPECT_FALSE(dlg->isVisible());
}

// Every list and field of the pages says what it holds: the four lists of the deputy page
// differ, and a field's caption ends with " : ".
TEST_F(ClubSettingsTest, ListsAndFieldsCarryTheirCaptions)
{
    standard();
    open();
    // field marks the captions that stand before an input and therefore end with a colon; list
    // captions are compared as they are.
    struct Cap
    {
        const QLabel *label;
        const char *key;
        bool field;
    };
    const Cap caps[] = {
        {dlg->Label_Dp_AllUser, "USGP_ST_DMALLOTHER", false}, {dlg->Label_Dp_Add, "USGP_ST_DMADDLB", false},
        {dlg->Label_Dp_Ndm, "USGP_ST_DMNDMLB", false},        {dlg->Label_Dp_Del, "USGP_ST_DMDELLB", false},
        {dlg->Label_US_AllUs, "USGP_ST_USALLLB", false},      {dlg->Label_US_Del, "USGP_ST_USDELLB", false},
        {dlg->Label_BAD_All, "USGP_ST_BHAODALL", false},      {dlg->Label_BAD_Add, "USGP_ST_BHAODADDLB", true},
        {dlg->Label_BAD_ChsTp, "USGP_ST_BHAODCHSTP", true},   {dlg->Label_BAD_Level, "USGP_ST_BHAODLEVEL", true},
        {dlg->Label_BHUS_Sel, "USGP_ST_BHUSSEL", true},       {dlg->Label_BHUS_All, "USGP_ST_BHUSALLLB", false},
        {dlg->Label_BHUS_Add, "USGP_ST_BHUSADDLB", false},    {dlg->Label_BHUS_NDm, "USGP_ST_BHUSNMD", false},
        {dlg->Label_BHUS_Del, "USGP_ST_BHUSDELLB", false},    {dlg->Label_BMG_Sel, "USGP_ST_BHUSSEL", true},
        {dlg->Label_BMG_NUsList, "USGP_ST_BHUSNMD", false},   {dlg->Label_BMG_NAdm, "USGP_ST_BHADMCP", false},
        {dlg->Label_BHNM_Sel, "USGP_ST_BHUSSEL", true},       {dlg->Label_BHNM_NewM, "USGP_ST_BHNNMLB", true}};
    for (const Cap &c : caps) {
        ASSERT_NE(c.label, nullptr) << c.key;
        // A missing text would otherwise pass unnoticed, since an empty label equals an empty
        // text.
        ASSERT_FALSE(env->T(c.key).isEmpty()) << c.key;
        EXPECT_EQ(c.label->text(), env->T(c.key) + (c.field ? QStringLiteral(" : ") : QString())) << c.key;
    }
    // A set keeps equal texts once, so a size of 4 means that no two of the four captions are
    // alike.
    const QSet<QString> deputyPage{dlg->Label_Dp_AllUser->text(), dlg->Label_Dp_Add->text(), dlg->Label_Dp_Ndm->text(),
                                   dlg->Label_Dp_Del->text()};
    EXPECT_EQ(deputyPage.size(), 4);
    EXPECT_EQ(dlg->Label_DpMngSet_Note->text(), TTenroUtils::fill_Pmt(env->T("USGP_ST_DMNOTE"), 1, "5"));
}

// Member rows show the member's picture by role, sex and presence; the unit list shows the game
// kind as a picture only.
TEST_F(ClubSettingsTest, MemberRowsAndUnitsShowTheirPictures)
{
    // In place before the dialog opens, because the rows take their icons when they are filled.
    const TGrpPicsGuard pics;
    standard();
    hall.online = {QStringLiteral("me"), QStringLiteral("bob")};
    // standard has already loaded the model, and the hall's new list alone does not alter records
    // that exist. The flags are therefore set by hand.
    grp.getUserRcd(QStringLiteral("me"))->guser_iscnt = true;
    grp.getUserRcd(QStringLiteral("bob"))->guser_iscnt = true;
    grp.getUserRcd(QStringLiteral("bob"))->guser_sex = 1;
    grp.getUserRcd(QStringLiteral("deb"))->guser_sex = 1;
    open();
    // Looks a row up by its id and names its picture; a missing row gives a text of its own
    // instead of an empty name.
    auto pic = [](const QTreeWidget *l, const QString &id) {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString() == id)
                return picOf(l->topLevelItem(i)->icon(0));
        return QStringLiteral("no row");
    };
    // The numbering is the one checked in PictureIndexes: bob has 5 + 3 for a plain member + 4 for
    // his sex = 12.
    EXPECT_EQ(pic(dlg->LstVw_DM_AllUs, "bob"), "tree 12"); // online, other sex, plain member
    EXPECT_EQ(pic(dlg->LstVw_DM_AllUs, "ann"), "tree 16"); // offline, plain member
    // A deputy has 5 + 1, plus 4 for the sex and 8 for being offline: 18.
    EXPECT_EQ(pic(dlg->LstVw_DM_Ndm, "deb"), "tree 18");   // offline, other sex, deputy
    EXPECT_EQ(pic(dlg->LstVw_US_AllUs, "ann"), "tree 16");
    EXPECT_EQ(pic(dlg->LstVw_BHUS_All, "me"), "tree 5"); // online creator in no unit
    dlg->sel_Page(4);
    // 5 + 2 for a leader + 8 for being offline = 15.
    EXPECT_EQ(pic(dlg->LstVw_BMG_NAdm, "eve"), "tree 15"); // offline unit leader
    // A picked member keeps his picture.
    select(dlg->LstVw_DM_AllUs, QStringLiteral("bob"));
    dlg->SBtn_DpMng_TrsRight->click();
    EXPECT_EQ(pic(dlg->LstVw_DM_Add, "bob"), "tree 12");
    ASSERT_EQ(dlg->LstVw_BAD_All->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem *u = dlg->LstVw_BAD_All->topLevelItem(i);
        // The game kind stands in the column as an icon alone; a text beside it would show it
        // twice.
        EXPECT_TRUE(u->text(2).isEmpty());
        EXPECT_EQ(picOf(u->icon(2)), u->text(0) == "2" ? "tree 3" : "tree 2"); // Chinese chess, Go
    }
}

// A click on a unit list header sorts by that column, the other way each time (descending first),
// ties keeping their order, and clears the selection; a list of one row is left alone.
TEST_F(ClubSettingsTest, UnitListHeaderSortsByTheClickedColumn)
{
    // the mouse pressed and released on a column's header
    auto clickHeader = [](QTreeWidget *l, int col) {
        QCoreApplication::processEvents(); // the page just shown is laid out
        QHeaderView *h = l->header();
        const QPointF at(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
        // Makes sure that the point lies in the wanted column; otherwise the click would sort by a
        // neighbour and mislead.
        ASSERT_EQ(h->logicalIndexAt(at.toPoint()), col);
        // The second value is the set of buttons still held down after the event: the left one
        // after the press, none after the release.
        for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                      std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
            QMouseEvent e(t, at, h->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(h->viewport(), &e);
        }
    };
    // The rows expected after the first and the second click. Kinds are 0, 1, 0, 2, so descending
    // gives 4, 2, 1, 3 and ascending 1, 3, 2, 4: units 1 and 3 tie and keep their order both
    // times. In the name column a comparison by letter case would put beta before Delta in
    // descending order.
    struct
    {
        int col;
        QStringList first, second;
    } cases[] = {
        {0, {"4", "3", "2", "1"}, {"1", "2", "3", "4"}}, // id
        {1, {"3", "4", "1", "2"}, {"2", "1", "4", "3"}}, // name, case-insensitive
        {2, {"4", "2", "1", "3"}, {"1", "3", "2", "4"}}, // game kind
        {3, {"3", "2", "1", "4"}, {"1", "4", "2", "3"}}, // level
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        // A new dialog for each column, so no sort direction is carried over, and the old one is
        // gone before its club is replaced.
        dlg.reset();
        fill({mk(QStringLiteral("me"), 0, GUSTP_CRT)}, 4);
        const char *names[] = {"beta", "Alpha", "gamma", "Delta"};
        const int kinds[] = {0, 1, 0, 2}, levels[] = {1, 2, 3, 1};
        for (int i = 0; i < 4; ++i) {
            // The names, kinds and levels are written into the model's records, since fill gives
            // all but unit 2 the same kind and level.
            KZUsGrp_GUnit *u = grp.getUnitRcd(i + 1);
            u->gunit_name = QLatin1String(names[i]);
            u->gunit_chstype = kinds[i];
            u->gunit_level = levels[i];
        }
        open();
        dlg->sel_Page(2);
        QTreeWidget *l = dlg->LstVw_BAD_All;
        // The list starts by id, which is what the stable order of ties below builds on.
        ASSERT_EQ(rows(l), QStringList({"1", "2", "3", "4"}));
        // Something has to be selected, or the check for a cleared selection would prove nothing.
        select(l, QStringLiteral("2"));
        clickHeader(l, c.col);
        EXPECT_EQ(rows(l), c.first);
        EXPECT_TRUE(l->selectedItems().isEmpty());
        // With the selection gone there is no unit to delete.
        EXPECT_FALSE(dlg->SBtn_Bch_Del->isEnabled());
        clickHeader(l, c.col);
        EXPECT_EQ(rows(l), c.second);
    }
    dlg.reset();
    fill({mk(QStringLiteral("me"), 0, GUSTP_CRT)}, 1);
    open();
    dlg->sel_Page(2);
    select(dlg->LstVw_BAD_All, QStringLiteral("1"));
    clickHeader(dlg->LstVw_BAD_All, 0);
    // A single row needs no sorting, and the selection that survives shows that the click was
    // ignored.
    EXPECT_EQ(dlg->LstVw_BAD_All->selectedItems().size(), 1);
}

} // namespace clubsettings_test
