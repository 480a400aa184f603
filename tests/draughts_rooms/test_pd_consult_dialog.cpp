/*
 * Checks the dialog in which two players settle the time, increment, take-backs and colour of a
 * draughts game. Each test fills it through ini_DlgInfo with a rule set, then reads the controls
 * or works them, and finally clicks a button and compares result() and Rule_Info. The rule goes in
 * as values, becomes list indexes in the controls and comes back as values, so most checks follow
 * that round trip. The environment guard is declared before the dialogs, so it is destroyed after
 * them, and it also supplies the expected captions. A small fake hall stands in where nicknames
 * are looked up.
 */
#include "DlgTestEnv.h"

#include "CDlgPDGmConsult.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"
#include "CTenroUserOBJ.h"
#include "IHallLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace test_pd_consult_dialog {

// The hall's list of all users, as far as the dialog reads it.
class THallUsers : public IHallLookup
{
public:
    void user_updprops(const QList<TTenroUserPropUpd> &) override { }
    void roomall_updprops(const QList<TTenroRoomPropUpd> &) override { }
    void dRec_GmApplyAnswer(bool) override { }
    std::map<QString, TTenroUserInfo> users;
    // Adding an id a second time overwrites its nickname, since the map creates the entry only
    // when it is absent.
    void add(const QString &id, const QString &nick)
    {
        users[id].user_id = id;
        users[id].user_nickname = nick;
    }
    // Gives a pointer into the map, or null for an unknown id. Map nodes do not move, so a pointer
    // stays valid while further users are added.
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) const override
    {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : &it->second;
    }
    void user_Add(int, const TTenroUserInfo &, bool) override { }
    void user_Add(int, const TTenroUserListManager &) override { }
    void user_Delete(int, const QString &) override { }
    bool user_IsInPS(const QString &) const override { return false; }
    void roomAll_Add(const TTenroRoomInfo &, bool) override { }
    void roomAll_Add(const TTenroRoomListManager &) override { }
    void roomAll_Delete(int) override { }
    const TTenroRoomInfo *get_RoomInfo_InAll(int) const override { return nullptr; }
    void usnote_UpdUsCt(int, int, bool) override { }
    void dShowMngDlg_Rst(int, int, const QString &, const QString &, int) override { }
    void add_HallInfo(const QString &, bool) override { }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { }
    void doSetBtnEnb_SrchUser(bool) override { }
};

// Sends press and release straight to the widget and returns after both are handled, so the caller
// can check the effect at once. Both fall on the same inner point, because a release outside the
// widget may not count as a click. The release names the left button as its cause but reports no
// button still held.
void clickOn(QWidget *w)
{
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &release);
}

TKZPDGmRuleIf rule(int32_t tm, int32_t adsec, int32_t regt, int32_t col, int32_t gmtp = 0)
{
    TKZPDGmRuleIf r;
    r.time_base = tm;
    r.time_adsec = adsec;
    r.regt_count = regt;
    r.stone_col = col;
    r.game_type = gmtp;
    return r;
}

// Packs the five fields into a tuple so that one EXPECT_EQ compares them together; other members
// of the rule are not looked at.
auto values(const TKZPDGmRuleIf &r)
{
    return std::tuple(r.time_base, r.time_adsec, r.regt_count, r.stone_col, r.game_type);
}

struct ShowCase
{
    const char *name;
    TKZPDGmRuleIf in;
    int alltm, adsec; // indexes shown
    bool regt;
    // Positions in the lists, not values: take-back counts 1, 3 and 5 sit at 0, 1 and 2, and
    // stone_col 1, 2 and 0 at 0, 1 and 2. The take-back position is checked even when the box is
    // unticked.
    int regidx, colidx;
    TKZPDGmRuleIf back; // what agreeing gives
};

// A received proposal is shown as it came and agreeing gives it back unchanged; only values no
// list can hold (not positive) fall back to the first entry.
TEST(PDGmConsult, ReceivedProposalShownAndAgreedUnchanged)
{
    TDlgEnvGuard env;
    // The fixed lists hold 12 times, 10 increments and 3 take-back counts, so a value they lack
    // shows at index 12, 10 or 3. A time of 1000 is therefore expected at 12 and comes back as
    // 1000, while -5 falls to index 0 and comes back as 60. Colour 9 likewise ends at index 0,
    // which gives 1.
    const ShowCase cases[] = {
        {"defaults of a new game", rule(900, 3, 0, 0), 4, 2, false, 0, 2, rule(900, 3, 0, 0)},
        {"45 seconds a move", rule(600, 45, 3, 1), 3, 8, true, 1, 0, rule(600, 45, 3, 1)},
        {"black, five take-backs", rule(10800, 60, 5, 2), 11, 9, true, 2, 1, rule(10800, 60, 5, 2)},
        {"main time no choice has", rule(1000, 3, 0, 0), 12, 2, false, 0, 2, rule(1000, 3, 0, 0)},
        {"increment no choice has", rule(60, 7, 0, 1), 0, 10, false, 0, 0, rule(60, 7, 0, 1)},
        {"take-back count no choice has", rule(300, 0, 2, 0), 2, 0, true, 3, 2, rule(300, 0, 2, 0)},
        {"negative times fall back", rule(-5, -1, -2, 9), 0, 0, false, 0, 0, rule(60, 0, 0, 1)},
        {"game type kept", rule(180, 1, 1, 0, 10), 1, 1, true, 0, 2, rule(180, 1, 1, 0, 10)},
    };
    for (const ShowCase &c : cases) {
        // A new dialog for each row keeps an extra entry of one case out of the next.
        TDlgPDGmConsult dlg;
        dlg.ini_DlgInfo(QStringLiteral("o1"), QStringLiteral("c1"), c.in, false);
        EXPECT_EQ(dlg.CBox_AllTime->currentIndex(), c.alltm) << c.name;
        EXPECT_EQ(dlg.CBox_StepAdSnd->currentIndex(), c.adsec) << c.name;
        EXPECT_EQ(dlg.ChkBox_CanRegt->isChecked(), c.regt) << c.name;
        EXPECT_EQ(dlg.CmBox_RegCt->isEnabled(), c.regt) << c.name;
        EXPECT_EQ(dlg.CmBox_RegCt->currentIndex(), c.regidx) << c.name;
        EXPECT_EQ(dlg.CBox_StCol->currentIndex(), c.colidx) << c.name;
        dlg.Btn_Agree->Click();
        EXPECT_EQ(dlg.result(), TDlgPDGmConsult::mrAgree) << c.name;
        EXPECT_EQ(values(dlg.Rule_Info), values(c.back)) << c.name;
    }
}

TEST(PDGmConsult, ExtraEntryReadsLikeTheOthers)
{
    TDlgEnvGuard env;
    TDlgPDGmConsult dlg;
    // None of the three values is in the fixed lists, so each list grows by one. The time is shown
    // in minutes: 5400 seconds read as 90.
    dlg.ini_DlgInfo({}, {}, rule(5400, 7, 2, 0), false);
    EXPECT_EQ(dlg.CBox_AllTime->count(), 13);
    EXPECT_EQ(dlg.CBox_AllTime->currentText(), env.T("GAME_TMMINCAP").replace(QStringLiteral("%1%"), "90"));
    EXPECT_EQ(dlg.CBox_StepAdSnd->currentText(), env.T("GAME_TMSNDCAP").replace(QStringLiteral("%1%"), "7"));
    EXPECT_EQ(dlg.CmBox_RegCt->currentText(), QStringLiteral("2"));
    // Filled again with listed values: the extra entries go, nothing piles up.
    dlg.ini_DlgInfo({}, {}, rule(7200, 0, 1, 0), false);
    EXPECT_EQ(dlg.CBox_AllTime->count(), 12);
    EXPECT_EQ(dlg.CBox_StepAdSnd->count(), 10);
    EXPECT_EQ(dlg.CmBox_RegCt->count(), 3);
    EXPECT_EQ(dlg.get_AllTimeVal(dlg.CBox_AllTime->currentIndex()), 7200);
    // An index beyond the list yields -1 and not some entry's time.
    EXPECT_EQ(dlg.get_AllTimeVal(99), -1);
    // The user may still pick a fixed choice instead of the received one.
    dlg.ini_DlgInfo({}, {}, rule(1000, 3, 0, 0), false);
    // The received 1000 sat at the extra index 12; choosing index 5 must make agreeing return that
    // entry's 1200.
    dlg.CBox_AllTime->setCurrentIndex(5);
    dlg.Btn_Agree->Click();
    EXPECT_EQ(dlg.Rule_Info.time_base, 1200);
}

TEST(PDGmConsult, ButtonsOfFirstAndReceivedProposals)
{
    TDlgEnvGuard env;
    TDlgPDGmConsult first;
    TKZPDGmRuleIf dft;
    dft.ini_NGmInfo(0);
    first.ini_DlgInfo({}, {}, dft, true);
    EXPECT_EQ(first.Btn_Agree->Caption(), env.T("GAME_REQ"));
    EXPECT_EQ(first.Btn_Cancel->Caption(), env.T("GAME_CANCEL"));
    // The dialog is never shown here, so isVisible would be false for every button; isVisibleTo
    // tells whether this one was hidden explicitly.
    EXPECT_FALSE(first.Btn_Edit->isVisibleTo(&first));
    EXPECT_EQ(first.CBox_AllTime->currentIndex(), 4);
    EXPECT_EQ(first.CBox_StepAdSnd->currentIndex(), 2);
    EXPECT_FALSE(first.CmBox_RegCt->isEnabled());
    EXPECT_EQ(first.CBox_StCol->currentText(), env.T("GAME_RANDOM"));

    TDlgPDGmConsult recv;
    recv.ini_DlgInfo({}, {}, dft, false);
    EXPECT_EQ(recv.Btn_Agree->Caption(), env.T("GAME_AGREE"));
    EXPECT_EQ(recv.Btn_Edit->Caption(), env.T("GAME_REREQ"));
    EXPECT_TRUE(recv.Btn_Edit->isVisibleTo(&recv));
}

TEST(PDGmConsult, EditReadsTheControlsCancelReadsNothing)
{
    TDlgEnvGuard env;
    TDlgPDGmConsult dlg;
    dlg.ini_DlgInfo({}, {}, rule(600, 5, 3, 1), false);
    // Time, colour and take-backs are changed and the increment is left alone, so the result mixes
    // both: 60, 5 and 5 with colour 0.
    dlg.CBox_AllTime->setCurrentIndex(0);
    dlg.CBox_StCol->setCurrentIndex(2);
    dlg.CmBox_RegCt->setCurrentIndex(2);
    dlg.Btn_Edit->Click();
    EXPECT_EQ(dlg.result(), TDlgPDGmConsult::mrEdit);
    EXPECT_EQ(values(dlg.Rule_Info), values(rule(60, 5, 5, 0)));

    TDlgPDGmConsult off;
    off.ini_DlgInfo({}, {}, rule(600, 5, 3, 1), false);
    off.CBox_AllTime->setCurrentIndex(0);
    off.ChkBox_CanRegt->setChecked(false);
    EXPECT_FALSE(off.CmBox_RegCt->isEnabled());
    off.Btn_Cancel->Click();
    EXPECT_EQ(off.result(), TDlgPDGmConsult::mrCancel);
    EXPECT_EQ(values(off.Rule_Info), values(rule(600, 5, 3, 1))) << "cancel keeps what was filled in";
    // Agreeing on the same dialog after the cancel shows that the controls kept their edits: the
    // list still has an entry selected, but the unticked box decides and the count is 0.
    off.Btn_Agree->Click();
    EXPECT_EQ(off.Rule_Info.regt_count, 0) << "an unticked box gives no take-backs whatever the list shows";
}

TEST(PDGmConsult, LabelClickTogglesTakeBacks)
{
    TDlgEnvGuard env;
    TDlgPDGmConsult dlg;
    // Zero take-backs start the box unticked, so the first click must tick it and the second
    // untick it, with the count list following each time.
    dlg.ini_DlgInfo({}, {}, rule(600, 5, 0, 1), false);
    clickOn(dlg.Lbl_CanRgt);
    EXPECT_TRUE(dlg.ChkBox_CanRegt->isChecked());
    EXPECT_TRUE(dlg.CmBox_RegCt->isEnabled());
    clickOn(dlg.Lbl_CanRgt);
    EXPECT_FALSE(dlg.CmBox_RegCt->isEnabled());
}

TEST(PDGmConsult, NicknamesFromTheHallAsPlainText)
{
    TDlgEnvGuard env;
    THallUsers hall;
    hall.add(QStringLiteral("o1"), QStringLiteral("<b>owner</b>"));
    TDlgPDGmConsult dlg;
    // Only the first id is in the hall; the second makes the lookup return null, which must leave
    // its label empty.
    dlg.ini_DlgInfo(QStringLiteral("o1"), QStringLiteral("gone"), rule(600, 5, 0, 1), false, &hall);
    EXPECT_EQ(dlg.Label_Req->text(), QStringLiteral("<b>owner</b>"));
    EXPECT_EQ(dlg.Label_Req->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dlg.Label_Acp->text().isEmpty()) << "a user not in the hall shows no name";
}

// Shown for real (offscreen): painted without trouble; closing the window is a cancel.
TEST(PDGmConsult, ShowsAndCloses)
{
    TDlgEnvGuard env;
    TDlgPDGmConsult dlg;
    dlg.ini_DlgInfo({}, {}, rule(1000, 3, 2, 0), false);
    dlg.show();
    // The title picture is awaited together with visibility, since the checks below need both.
    ASSERT_TRUE(tenro_WaitUntil([&] { return dlg.isVisible() && !dlg.Img_Title->Picture.isNull(); }, 5000));
    EXPECT_FALSE(dlg.Img_Title->Picture.isNull());
    EXPECT_EQ(dlg.size(), QSize(474, 386));
    // reject is virtual, so the call through the base class still reaches an override in the
    // dialog.
    static_cast<QDialog &>(dlg).reject(); // a close of the window manager

    EXPECT_EQ(dlg.result(), TDlgPDGmConsult::mrCancel);
}

} // namespace test_pd_consult_dialog
