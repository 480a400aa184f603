/*
 * Checks the betting panels one by one and then the dialog that joins them. Most tests create a
 * BetEnv first, set balance, limits or pictures on it, build the widget, fill it and click its
 * real buttons. Results are read from the widget's public members, from grabbed pixels or from the
 * host's log. The order counts: the environment has to exist before the widget and outlive it, and
 * limits are set before the filling call. Tables of cases build a fresh environment where one case
 * could affect the next.
 */
#include "BetTestEnv.h"
#include "CDlgRmBetIfAll.h"
#include "CFmBetAreaIf.h"
#include "CFmBetRate.h"
#include "CFmBetToBet.h"
#include "CFmListViewSf.h"
#include "CKZQXRmBetClrInfo.h"
#include "CTenroContext.h"
#include "CWidgetContrast.h"
#include "TitleBarLook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The enabled amount buttons as letters W S B Q Y H A in that order.
QString enabledBtns(const TFmBetToBet &f)
{
    // The letters follow the order of sbtn_list, so a button added or moved there needs the same
    // change here. The zero button has no letter and is checked separately.
    static const char names[] = "WSBQYHA";
    QString s;
    for (int i = 0; i < f.sbtn_list.size(); ++i)
        if (f.sbtn_list[i]->isEnabled())
            s += QLatin1Char(names[i]);
    return s;
}

// One row of the stake table: balance and limits first, then the clicks, then what must result.
// Where the steps are empty, the row describes the panel just after filling.
struct TStakeCase
{
    const char *label;
    int64_t copper;
    // Smallest stake and the step to which stakes are rounded.
    int32_t min, unit;
    // The cap covers the whole area, so earlier stakes use it up: a max of 100000 with 90000
    // already bet leaves room for 10000.
    int64_t max, already;
    const char *steps; // W S B Q Y H A Z, in order
    // Expected stake and remaining balance. Together they give the starting copper, as in 80000 +
    // 70000 = 150000.
    int64_t stake, left;
    const char *enabled;
};

} // namespace

TEST(BetToBet, StakeRulesKeepTheStakeWithinBalanceAndCap)
{
    // Half of 150000 is 75000, which goes up to 80000 in units of 10000; "all" then adds the other
    // 70000. With 15000, half is off because two minimum stakes would need 20000, and "all" takes
    // 10000 and leaves 5000. With a unit of 0 the odd 15001 can be staked whole.
    const TStakeCase cases[] = {
        {"start", 150000, 10000, 10000, 1000000000, 0, "", 0, 150000, "WSHA"},
        {"half rounds up to the unit", 150000, 10000, 10000, 1000000000, 0, "H", 80000, 70000, "WHA"},
        {"then all", 150000, 10000, 10000, 1000000000, 0, "HA", 150000, 0, ""},
        {"half needs twice the minimum", 15000, 10000, 10000, 1000000000, 0, "", 0, 15000, "WA"},
        {"all leaves the odd rest", 15000, 10000, 10000, 1000000000, 0, "A", 10000, 5000, ""},
        {"cap: the excess returns", 150000, 10000, 10000, 100000, 0, "SW", 100000, 50000, ""},
        {"cap left after earlier bets", 150000, 10000, 10000, 100000, 70000, "W", 10000, 140000, "WSHA"},
        {"cap reached", 150000, 10000, 10000, 100000, 90000, "W", 10000, 140000, ""},
        {"W with a small minimum stays within copper", 6000, 1000, 1000, 1000000000, 0, "W", 6000, 0, ""},
        {"zero starts over", 150000, 10000, 10000, 1000000000, 0, "SHZ", 0, 150000, "WSHA"},
        {"unit 0 is read as 1", 15001, 10000, 0, 1000000000, 0, "A", 15001, 0, ""},
        {"rich user", 250000000, 10000, 10000, 1000000000, 0, "", 0, 250000000, "WSBQYHA"},
    };
    for (const TStakeCase &c : cases) {
        SCOPED_TRACE(c.label);
        // A new environment per row, so balance and limits from one case cannot reach the next.
        BetEnv env;
        env.user.omny_copp = c.copper;
        env.params.v.bet_btc_min = c.min;
        env.params.v.bet_btc_unit = c.unit;
        env.params.v.bet_btc_max = c.max;
        TFmBetToBet f;
        // The second argument is what the user has already bet in the area; the first, a props id
        // used there, is 0 for none.
        f.do_IniAllData(0, c.already);
        // Real clicks are used, so a disabled button ignores its step just as it would for a user.
        for (const char *s = c.steps; *s; ++s) {
            switch (*s) {
            case 'W': f.SBtn_ToBet_W->click(); break;
            case 'S': f.SBtn_ToBet_SW->click(); break;
            case 'H': f.SBtn_ToBet_HALF->click(); break;
            case 'A': f.SBtn_ToBet_ALL->click(); break;
            case 'Z': f.SBtn_ToBet_ZERO->click(); break;
            default: f.do_ToBet(100000000);
            }
        }
        EXPECT_EQ(f.self_betct, c.stake);
        EXPECT_EQ(f.self_owntp, c.left);
        EXPECT_EQ(enabledBtns(f), QString::fromLatin1(c.enabled));
        // Zero has to stay usable when the amount buttons are all off, or a full stake could not
        // be taken back.
        EXPECT_TRUE(f.SBtn_ToBet_ZERO->isEnabled());
        EXPECT_LE(f.self_betct, c.copper);
    }
}

// The balance label is filled on construction, with thousands separators, while the amount buttons
// wait for do_IniAllData().
TEST(BetToBet, NewPanelHasNoAmountUntilFilled)
{
    BetEnv env;
    env.user.omny_copp = 150000;
    TFmBetToBet f;
    EXPECT_EQ(enabledBtns(f), QString());
    EXPECT_EQ(f.Lbl_SfOwner->text(), QStringLiteral("150,000"));
}

// The stake box points to the chosen side: the notch darkens the strip above the box only on
// that side.
TEST(BetToBet, StakeBoxPointsToTheChosenSide)
{
    BetEnv env;
    TFmBetToBet f;
    // An opaque white background makes any darker pixel the work of the stake box.
    f.setAutoFillBackground(true);
    QPalette pal = f.palette();
    pal.setColor(QPalette::Window, Qt::white);
    f.setPalette(pal);
    f.resize(560, 400);
    f.show();
    // The sampled row lies inside the strip where the notch is drawn, and the two columns are
    // equally far from the left and right edges, so they differ only through the chosen side.
    const int y = TFmBetToBet::NOTCH_H - 4;
    const int l = TFmBetToBet::NOTCH_X, r = f.width() - TFmBetToBet::NOTCH_X;
    // Grabs the panel anew on each call, so every comparison sees the state after the latest
    // selection.
    const auto grey = [&](int x) { return qGray(f.grab().toImage().pixel(x, y)); };
    EXPECT_EQ(grey(l), grey(r)); // no side yet: nothing drawn
    f.doBet_SelUs(true);
    EXPECT_LT(grey(l), grey(r));
    f.doBet_SelUs(false);
    EXPECT_GT(grey(l), grey(r));
    // The box lies under the rows and the amount buttons.
    const QPoint under = f.Lbl_SfOwner->geometry().center() + QPoint(f.Lbl_SfOwner->width() / 2 + 20, 0);
    // The sample lies 20 pixels right of the balance label, held inside the panel by the width
    // limit. A grey below 250 means that something other than the white background was painted
    // there.
    EXPECT_LT(qGray(f.grab().toImage().pixel(std::min(under.x(), f.width() - 10), under.y())), 250);
}

TEST(BetToBet, PropsSlotsPageByFiveAndChooseOne)
{
    BetEnv env;
    // Seven props fill one page with 1001 to 1005 and leave 1006 and 1007 for the second.
    env.own_BetProps(7);
    TFmBetToBet f;
    f.do_IniAllData(0, 0);
    EXPECT_TRUE(f.Pnl_StsBs->isEnabled());
    EXPECT_TRUE(f.SBtn_VTools_Next->isEnabled());
    EXPECT_FALSE(f.SBtn_VTools_Pres->isEnabled());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(f.stsckbx_list[i]->isEnabled()) << i;
    f.stsckbx_list[2]->click();
    EXPECT_EQ(f.bet_stsid, 1003);
    // Choosing by picture acts like the check box: slot 4 holds 1005, and the earlier choice in
    // slot 2 is released.
    f.doClick_StsImg(4);
    EXPECT_EQ(f.bet_stsid, 1005);
    EXPECT_FALSE(f.stsckbx_list[2]->isChecked());
    // Turning the page drops the choice, since the slots now stand for other props.
    f.SBtn_VTools_Next->click();
    EXPECT_EQ(f.bet_stsid, 0);
    EXPECT_FALSE(f.SBtn_VTools_Next->isEnabled());
    EXPECT_TRUE(f.SBtn_VTools_Pres->isEnabled());
    EXPECT_TRUE(f.stsckbx_list[1]->isEnabled());
    EXPECT_FALSE(f.stsckbx_list[2]->isEnabled());
    f.stsckbx_list[1]->click();
    EXPECT_EQ(f.bet_stsid, 1007);
    // A second click on the chosen slot takes the choice back, so betting without props stays
    // possible.
    f.stsckbx_list[1]->click();
    EXPECT_EQ(f.bet_stsid, 0);

    // A list that shrank after the page was drawn selects nothing new.
    f.stsckbx_list[0]->click();
    EXPECT_EQ(f.bet_stsid, 1006);
    env.own_BetProps(5);
    // Slot 1 of the second page stands for entry 6 counted from zero, which a list of five no
    // longer has. The earlier choice must survive and nothing beyond the list may be read.
    f.do_SelOne_Sts(1, true);
    EXPECT_EQ(f.bet_stsid, 1006);

    // A bet props already used in the area, or none owned: the panel is off.
    f.do_IniAllData(1002, 0);
    EXPECT_FALSE(f.Pnl_StsBs->isEnabled());
    env.own_BetProps(0);
    f.do_IniAllData(0, 0);
    EXPECT_FALSE(f.Pnl_StsBs->isEnabled());
}

// The split follows the first share of the width: 30 percent of 200 pixels is 60. With no bets it
// sits in the middle at 100, and at the extremes it stops at 1 and 199, so a sliver of either side
// remains. Negative shares are treated like zero.
TEST(BetRate, SplitAndLabels)
{
    const struct
    {
        int fst, sct;
        const char *a, *b;
        int x;
    } cases[] = {
        {0, 0, "0", "0", 100},      {0, 100, "0", "100%", 1}, {30, 70, "30%", "70%", 60},
        {100, 0, "100%", "0", 199}, {-5, -5, "0", "0", 100},
    };
    TFmBetRate r;
    // The split is given in pixels, so the width must be fixed before drawing.
    r.resize(200, 22);
    for (const auto &c : cases) {
        r.do_ReDrawAll(c.fst, c.sct);
        EXPECT_EQ(r.LblBt_Fst->text(), QLatin1String(c.a));
        EXPECT_EQ(r.LblBt_Sct->text(), QLatin1String(c.b));
        EXPECT_EQ(r.split_x, c.x);
    }
}

// The own-bets list over a red background: rows in their colours, below them the background
// under a white veil (light) or a black one (dark); without a veil the background itself.
TEST(ListViewSf, RowsOverTheVeiledBackground)
{
    BetEnv env;
    QWidget back;
    back.setAutoFillBackground(true);
    QPalette pal = back.palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    back.setPalette(pal);
    back.resize(300, 200);
    TFmListViewSf f(&back);
    f.setGeometry(0, 0, 300, 200);
    f.LstVw_Ctrl->setHeaderLabels({"a", "b"});
    for (int i = 0; i < 2; ++i)
        (new QTreeWidgetItem(f.LstVw_Ctrl))->setText(1, QString::number(i));
    back.show();
    // Mark 0 makes no veil call, 1 asks for the light veil and 2 for the dark one. Over pure red,
    // white lifts green and blue from 0 to 208, and black lowers red from 255 to 157.
    const struct
    {
        int mark;
        QColor empty;
    } cases[] = {{0, QColor(255, 0, 0)}, {1, QColor(255, 208, 208)}, {2, QColor(157, 0, 0)}};
    // The same list is reused, so the case without a veil has to come first.
    for (const auto &c : cases) {
        if (c.mark)
            f.do_SetDraw_DkLgt(c.mark == 1);
        // The parent is grabbed, not the list, because the colour below the rows comes from the
        // parent's background showing through the veil.
        const QImage shot = back.grab().toImage();
        QTreeWidget *lv = f.LstVw_Ctrl;
        auto at = [&](const QPoint &vp) { return shot.pixelColor(lv->viewport()->mapTo(&back, vp)); };
        const QRect r0 = lv->visualItemRect(lv->topLevelItem(0)), r1 = lv->visualItemRect(lv->topLevelItem(1));
        // Sampled near the right edge, clear of the short text. The expected row colours are the
        // same for all three marks, so the veil must not tint the rows.
        EXPECT_EQ(at(QPoint(r0.right() - 10, r0.center().y() - 4)), QColor(238, 241, 253)) << c.mark;
        EXPECT_EQ(at(QPoint(r1.right() - 10, r1.center().y() - 4)), QColor(255, 240, 240)) << c.mark;
        const QColor e = at(QPoint(r1.center().x(), r1.bottom() + 30));
        // A tolerance of 2 allows for rounding when the veil is blended.
        EXPECT_NEAR(e.red(), c.empty.red(), 2) << c.mark;
        EXPECT_NEAR(e.green(), c.empty.green(), 2) << c.mark;
        EXPECT_NEAR(e.blue(), c.empty.blue(), 2) << c.mark;
        EXPECT_EQ(shot.pixelColor(1, 1), e) << "the frame's edge carries the same veil";
    }
}

TEST(BetAreaIf, FillingOddsAndOwnBetFirst)
{
    BetEnv env;
    TFmBetAreaIf f;
    EXPECT_EQ(f.Lbl_BetRt_Fst->text(), QStringLiteral("0"));
    TKZQXRmBetAreaIf a;
    // All four bets go to side 2. The own one, recognised by the id 10086, is added second and is
    // the smallest, so neither order of arrival nor amount could put it at the top of the list.
    a.rbtar_id = 1;
    a.do_RmBet_BsIfChg("u1", "big", 2, "3000", 0, 5);
    a.do_RmBet_BsIfChg("10086", "me", 2, "1000", 1001, 5);
    a.do_RmBet_BsIfChg("u2", "mid", 2, "2000", 0, 5);
    // A nickname that looks like markup must appear letter for letter.
    a.do_RmBet_BsIfChg("u3", "<b>x</b>", 2, "1500", 0, 5);
    f.set_BetAreaInfo("A(1)", "B(2)", &a, 1);
    // The whole 3000 + 1000 + 2000 + 1500 = 7500 lies on the second side, so its odds read 1.0,
    // while the side without a stake shows "*" instead of a number.
    EXPECT_EQ(f.Lbl_BetRt_Fst->text(), QStringLiteral("*"));
    EXPECT_EQ(f.Lbl_BetRt_Sct->text(), QStringLiteral("1.0"));
    EXPECT_EQ(f.Lbl_BetCt_Sct->text(), QStringLiteral("7,500"));
    EXPECT_EQ(f.Lbl_BetUs_Fst->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Lbl_BetUs_Sct->text(), QStringLiteral("4"));
    QStringList order;
    for (int i = 0; i < f.LstVw_Ctrl_Sct->topLevelItemCount(); ++i)
        order << f.LstVw_Ctrl_Sct->topLevelItem(i)->text(1);
    EXPECT_EQ(order, (QStringList{"me", "big", "mid", "<b>x</b>"}));
    EXPECT_EQ(f.Lbl_Bet_UsFst->textFormat(), Qt::PlainText);
    // Without an area only the players change.
    f.set_BetAreaInfo("C", "D", nullptr, 0);
    EXPECT_EQ(f.Lbl_Bet_UsFst->text(), QStringLiteral("C"));
    EXPECT_EQ(f.Lbl_BetCt_Sct->text(), QStringLiteral("7,500"));
    // Page switching.
    f.SBtn_ShowSct->click();
    EXPECT_EQ(f.Pages->currentWidget(), f.Pnl_Sct);
    f.SBtn_Ret_Sct->click();
    EXPECT_EQ(f.Pages->currentWidget(), f.Pnl_BtAll);
}

// The side picture between the players and each side's stone by game kind; a kind without its
// pictures names the side in words on the show button and keeps "VS".
TEST(BetAreaIf, SidePicturesAndStonesByGameKind)
{
    BetEnv env;
    NamedPictures pics({});
    // Widely spaced hues make a picture taken from a wrong index fail the comparison.
    const auto pic = [](int hue) { return NamedPictures::solid(QColor::fromHsv(hue, 200, 200), 16); };
    QList<QImage> sides;
    for (int i = 0; i < 8; ++i)
        sides << pic(i * 40);
    pics.lists.insert(QStringLiteral("QXBet_BtCtCpList"), sides);
    // The stones sit at index 2 for the first side and 3 for the second; the two null images in
    // front make a lookup from index 0 fail.
    pics.lists.insert(QStringLiteral("StoneIconList_GO"), {QImage(), QImage(), pic(10), pic(20)});
    pics.lists.insert(QStringLiteral("StoneIconList_CC"), {QImage(), QImage(), pic(30), pic(50)});
    // QImage's comparison also looks at the pixel format, which may change on the way through a
    // pixmap, so both sides are brought to one format first.
    const auto same = [](const QImage &a, const QImage &b) {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    };
    const struct
    {
        int kind, sidePic;
        const char *stones;
    } cases[] = {{0, 4, "StoneIconList_GO"}, {4, 4, "StoneIconList_GO"}, {1, 5, "StoneIconList_CC"}};
    // Kinds 0 and 4 share the side picture at index 4 and the same stones, while kind 1 has its
    // own of both.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        TFmBetAreaIf f;
        f.set_BetAreaInfo("A(1)", "B(2)", nullptr, c.kind);
        EXPECT_TRUE(same(f.Img_Bet_UsVs->pixmap().toImage(), sides[c.sidePic]));
        const QList<QImage> st = pics.lists.value(QLatin1String(c.stones));
        EXPECT_EQ(f.SBtn_ShowFst->text(), tenroText("CAP_BETUSERINFO"));
        EXPECT_EQ(f.SBtn_ShowSct->text(), tenroText("CAP_BETUSERINFO"));
        EXPECT_TRUE(same(f.SBtn_ShowFst->icon().pixmap(16, 16).toImage(), st[2]));
        EXPECT_TRUE(same(f.SBtn_ShowSct->icon().pixmap(16, 16).toImage(), st[3]));
        EXPECT_TRUE(same(f.Img_Side_Fst->pixmap().toImage(), st[2]));
        EXPECT_TRUE(same(f.Img_Side_Sct->pixmap().toImage(), st[3]));
        // The caption on the side's own page names the side in words even where the stones are
        // available.
        EXPECT_EQ(f.Lbl_BtClr_Sct->text(), TFmBetAreaIf::get_SideCaption(c.kind, false) + tenroText("CAP_BETUSERINFO"));
    }
    // Chess has no stones here; without the side pictures the players stand around "VS".
    TFmBetAreaIf f;
    f.set_ChsType(2);
    EXPECT_TRUE(same(f.Img_Bet_UsVs->pixmap().toImage(), sides[6]));
    EXPECT_TRUE(f.SBtn_ShowFst->icon().isNull());
    EXPECT_EQ(f.SBtn_ShowFst->text(), TFmBetAreaIf::get_SideCaption(2, true) + tenroText("CAP_BETUSERINFO"));
    EXPECT_TRUE(f.Img_Side_Fst->isHidden());
    // The list is removed before another kind is set, so the next lookup finds a null image and
    // the label has to fall back on text.
    pics.lists.remove(QStringLiteral("QXBet_BtCtCpList"));
    f.set_ChsType(3);
    EXPECT_EQ(f.Img_Bet_UsVs->text(), QStringLiteral("VS"));
}

// ---- the betting dialog ---------------------------------------------------------------------

namespace {

// A record of room 12 with areas 1..n, game kind Go, players "A" and "B".
std::unique_ptr<TKZQXRmBetClrInfo> rec(int status, int arct, int nowa, int areas)
{
    // The announced area count and the number of area entries are separate arguments, so that a
    // test can make them disagree.
    auto r = std::make_unique<TKZQXRmBetClrInfo>();
    r->rbtcrf_rmid = 12;
    r->rbtcrf_status = status;
    r->rbtcrf_arct = arct;
    r->rbtcrf_nowa = nowa;
    r->rbtcrf_fstnk = QStringLiteral("A");
    r->rbtcrf_sctnk = QStringLiteral("B");
    r->rbtcrf_fstlv = QStringLiteral("x");
    r->rbtcrf_sctlv = QStringLiteral("y");
    r->rbtcrf_gmct = 10;
    // One digit per result. Four digits leave places empty on the first side, and thirty on the
    // second exceed the twenty that are drawn.
    r->rbtcrf_fstsc = QStringLiteral("2102");
    r->rbtcrf_sctsc = QString(30, QLatin1Char('2'));
    for (int i = 1; i <= areas; ++i) {
        auto a = std::make_unique<TKZQXRmBetAreaIf>();
        a->rbtar_id = i;
        // The record takes ownership of the area; its key is the same as its id, counted from 1.
        r->rbtcrf_arclif[i] = std::move(a);
    }
    return r;
}

// Counts by isHidden() because the dialog is not shown in some tests, and isVisible() is false for
// children of a window that is not shown.
int visibleAreas(const TDlgRmBetIfAll &d)
{
    int n = 0;
    for (QPushButton *b : d.btnlist_area)
        n += b->isHidden() ? 0 : 1;
    return n;
}

} // namespace

TEST(DlgRmBetIfAll, FillingByStatus)
{
    // Announced count, current area and existing entries go in; the rest is what the dialog must
    // show for them.
    struct TFillCase
    {
        const char *label;
        int status, arct, nowa;
        int areas, listed, enabledAreas;
        bool betEnabled;
        const char *note; // "" when the note panel is hidden
        const char *stats;
    };
    // An open room lists its announced areas, held between 0 and 5: a count of 9 lists five and -3
    // none. With status 3 or 4 the list ends at the current area, so count 5 with current area 3
    // lists three. Buttons are enabled up to the current area, which is why 0 leaves five listed
    // but none usable.
    const TFillCase cases[] = {
        {"open", 2, 5, 2, 5, 5, 2, true, "", ""},
        {"over lists up to the current", 3, 5, 3, 5, 3, 3, false, "    <BET_TBT_NONE>", "<ROOM_BETOVER>"},
        {"void", 4, 5, 2, 5, 2, 2, false, "    <BET_TBT_NONE>", "<BET_BTCAP_NOVAD>"},
        {"area count above five", 2, 9, 3, 3, 5, 3, true, "", ""},
        {"current area nine", 2, 5, 9, 5, 5, 5, true, "", ""},
        {"current area zero", 2, 5, 0, 5, 5, 0, false, "<BET_TBT_NONE>", ""},
        {"negative counts", 2, -3, -2, 0, 0, 0, false, "<BET_TBT_NONE>", ""},
    };
    for (const TFillCase &c : cases) {
        SCOPED_TRACE(c.label);
        BetEnv env;
        env.user.omny_copp = 100000;
        TDlgRmBetIfAll d;
        auto r = rec(c.status, c.arct, c.nowa, c.areas);
        d.iniData_BetIf(*r);
        EXPECT_EQ(d.fm_sfbtif->LstVw_Ctrl->topLevelItemCount(), c.listed);
        EXPECT_EQ(visibleAreas(d), c.listed);
        int en = 0;
        for (QPushButton *b : d.btnlist_area)
            en += b->isEnabled() && !b->isHidden() ? 1 : 0;
        EXPECT_EQ(en, c.enabledAreas);
        EXPECT_EQ(d.SBtn_ToBet->isEnabled(), c.betEnabled);
        // The leading spaces are part of the expected note. The names in angle brackets are text
        // keys for which the environment inserts no wording.
        if (*c.note) {
            EXPECT_FALSE(d.Pnl_Note->isHidden());
            EXPECT_EQ(d.Lbl_Note->text(), QString::fromUtf8(c.note));
        } else {
            EXPECT_TRUE(d.Pnl_Note->isHidden());
        }
        EXPECT_EQ(d.Lbl_BetStats->text(), QString::fromUtf8(c.stats));
        EXPECT_EQ(d.bet_rmid, 12);
    }
}

// On the default set's skin the bet page's area caption and both players' names, the chosen one
// and the other, read at 4.5 : 1 or more.
TEST(DlgRmBetIfAll, BetPageCaptionsReadOnTheSkin)
{
    BetEnv env;
    // Saves the whole UI environment by value. Its destructor also runs when an ASSERT leaves the
    // test early, so the skin cannot leak into later tests.
    struct UiBack
    {
        TTenroUiEnv saved = tenroUi();
        ~UiBack() { tenroUi() = saved; }
    } back;
    // Declared before the dialog, so the pictures outlive the widgets that draw with them.
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    tenroUi().RES_MIX = real.mix.get();
    env.user.omny_copp = 100000;
    TDlgRmBetIfAll d;
    auto r = rec(2, 3, 2, 3);
    d.iniData_BetIf(*r);
    d.show();
    // Lets pending layout and paint work finish before colours are measured; the same is needed
    // after each click below.
    QCoreApplication::processEvents();
    // An empty caption would leave no text whose contrast could be measured.
    ASSERT_FALSE(d.Lbl_Bet_Area->text().isEmpty());
    // Choosing each side in turn measures both names once as the chosen one and once as the other.
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        (side == 1 ? d.SBtn_Bet_Fst : d.SBtn_Bet_Sct)->click();
        QCoreApplication::processEvents();
        for (QLabel *l : {d.Lbl_Bet_Area, d.Lbl_Bet_UsFst, d.Lbl_Bet_UsSct})
            EXPECT_GE(tenro_WidgetTextContrast(&d, l), 4.5) << l->text().toStdString();
    }
}

// ">>" links the area buttons: one arrow for two areas, up to three for four or more, never one
// before the whole-room button.
TEST(DlgRmBetIfAll, ArrowsLinkTheAreasOnly)
{
    // The count grows by one per area until four; the fifth area adds no arrow.
    for (const auto &[areas, arrows] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}) {
        SCOPED_TRACE(areas);
        BetEnv env;
        TDlgRmBetIfAll d;
        auto r = rec(2, areas, 1, areas);
        d.iniData_BetIf(*r);
        int shown = 0;
        for (int i = 0; i < d.lbllist_arrow.size(); ++i)
            if (!d.lbllist_arrow[i]->isHidden()) {
                ++shown;
                // Arrow i leads to area i + 2, counted from one, so the bound keeps out the arrow
                // to the last area.
                EXPECT_LT(i + 2, TDlgRmBetIfAll::MAX_AREAS); // never before the last button
            }
        EXPECT_EQ(shown, arrows);
    }
}

TEST(DlgRmBetIfAll, DecisionOrder)
{
    BetEnv env;
    // Low limits bring each rule within reach of two bets. The blocks share this environment, so a
    // block that changes the user has to set it back.
    env.params.v.bet_area_maxct = 2;
    env.params.v.bet_btc_max = 50000;
    env.params.v.bet_btc_max_str = QStringLiteral("50,000");
    {
        SCOPED_TRACE("bet count reached");
        TDlgRmBetIfAll d;
        auto r = rec(2, 3, 1, 3);
        // Two bets of 100 reach the count limit of 2, but their sum of 200 stays far below the
        // amount limit, so the count alone decides the note.
        r->rbtcrf_arclif[1]->do_RmBet_BsIfChg("10086", "me", 1, "100", 0, 0);
        r->rbtcrf_arclif[1]->do_RmBet_BsIfChg("10086", "me", 1, "100", 0, 0);
        d.iniData_BetIf(*r);
        EXPECT_EQ(d.Lbl_Note->text(), QStringLiteral("    <BET_BTMSG_CTOVF>"));
        EXPECT_FALSE(d.SBtn_ToBet->isEnabled());
        // The own row adds up both bets and shows the placeholder where no props was used.
        EXPECT_EQ(d.get_SelfBetRow(1), (QStringList{"<CAP_BLACK>", "200", "<CAP_MSIMGNONE>"}));
    }
    {
        SCOPED_TRACE("max amount before bet count");
        TDlgRmBetIfAll d;
        auto r = rec(2, 3, 1, 3);
        // 50000 and 1 pass the amount limit and also make two bets, so both rules apply and the
        // amount note has to win.
        r->rbtcrf_arclif[1]->do_RmBet_BsIfChg("10086", "me", 1, "50000", 0, 0);
        r->rbtcrf_arclif[1]->do_RmBet_BsIfChg("10086", "me", 1, "1", 0, 0);
        d.iniData_BetIf(*r);
        EXPECT_EQ(d.Lbl_Note->text(), QStringLiteral("    <BET_BTMSG_MXOVF>"));
    }
    {
        SCOPED_TRACE("manager first of all");
        env.user.ustp_ptf = USTPPTF_MNG;
        TDlgRmBetIfAll d;
        // Status 3 would by itself give the note of a finished betting round; the manager's note
        // must come before it.
        auto r = rec(3, 3, 1, 3);
        d.iniData_BetIf(*r);
        EXPECT_EQ(d.Lbl_Note->text(), QStringLiteral("    <BET_MNGBETERR>"));
        env.user.ustp_ptf = 0;
    }
    {
        SCOPED_TRACE("a player backs only himself");
        // The nickname equals the record's second player, so side 2 is chosen in advance and the
        // panel for choosing a side is locked.
        env.user.user_nickname = QStringLiteral("B");
        TDlgRmBetIfAll d;
        auto r = rec(2, 3, 1, 3);
        d.iniData_BetIf(*r);
        EXPECT_TRUE(d.SBtn_ToBet->isEnabled());
        EXPECT_EQ(d.fm_tobet->self_betdrt, 2);
        EXPECT_FALSE(d.Pnl_Top->isEnabled());
        EXPECT_FALSE(d.Pnl_Bet_ToBet->isHidden());
        env.user.user_nickname = QStringLiteral("me");
    }
    {
        SCOPED_TRACE("an onlooker chooses");
        TDlgRmBetIfAll d;
        auto r = rec(2, 3, 1, 3);
        d.iniData_BetIf(*r);
        EXPECT_TRUE(d.Pnl_Top->isEnabled());
        EXPECT_FALSE(d.Pnl_Prompt->isHidden());
        // Without an own bet the row holds placeholders and a zero sum.
        EXPECT_EQ(d.get_SelfBetRow(1), (QStringList{"<CAP_MSIMGNONE>", "0", "<CAP_MSIMGNONE>"}));
    }
}

TEST(DlgRmBetIfAll, BetSendsOrSaysWhy)
{
    BetEnv env;
    env.user.omny_copp = 150000;
    env.host.hallRooms = {12};
    TDlgRmBetIfAll d;
    auto r = rec(2, 3, 1, 3);
    d.iniData_BetIf(*r);
    d.show();

    // Bet on another page only switches to the bet page.
    d.do_ShowPg_BetClrIf();
    d.SBtn_ToBet->click();
    EXPECT_EQ(d.Notebook->currentIndex(), 0);
    EXPECT_TRUE(env.host.take().isEmpty());

    // No side yet, then no stake: the dialog stays open and says what to do.
    d.SBtn_ToBet->click();
    EXPECT_EQ(env.host.take(), QStringList{"msg:<BET_SEL_SLNT>"});
    EXPECT_TRUE(d.isVisible());
    d.SBtn_Bet_Sct->click();
    // With a side chosen but no stake, the same message must come again and the dialog must stay
    // open.
    d.SBtn_ToBet->click();
    EXPECT_EQ(env.host.take(), QStringList{"msg:<BET_SEL_SLNT>"});
    EXPECT_TRUE(d.isVisible());

    // Half of 150000 rounds up to 80000, the amount in the bet entry that follows. The host hears
    // of the bet first and of the closing after it.
    d.fm_tobet->SBtn_ToBet_HALF->click();
    d.SBtn_ToBet->click();
    EXPECT_EQ(env.host.take(), (QStringList{"bet:12:2:80000:0", "closed:110"}));
    EXPECT_FALSE(d.isVisible());

    // The room left the hall: said, closed, nothing sent.
    env.host.hallRooms.clear();
    d.show();
    d.fm_tobet->SBtn_ToBet_W->click();
    d.SBtn_ToBet->click();
    EXPECT_EQ(env.host.take(), (QStringList{"msg:<BET_RM_GONE>", "closed:110"}));
}

TEST(DlgRmBetIfAll, ManagerBetDisablesAndStaysOpen)
{
    BetEnv env;
    env.user.ustp_ptf = USTPPTF_MNG;
    env.host.hallRooms = {12};
    TDlgRmBetIfAll d;
    d.is_GloblDlg = true;
    auto r = rec(2, 3, 1, 3);
    d.iniData_BetIf(*r);
    d.show();
    // A click on a disabled button does nothing in Qt, so the button is forced on to reach the
    // check inside the bet handler, which must refuse a manager by itself.
    d.SBtn_ToBet->setEnabled(true);
    d.SBtn_ToBet->click();
    EXPECT_FALSE(d.SBtn_ToBet->isEnabled());
    EXPECT_TRUE(d.isVisible());
    // An empty log shows that neither a bet nor a closing reached the host.
    EXPECT_TRUE(env.host.take().isEmpty());
}

TEST(DlgRmBetIfAll, ResultsDrawnUpToTwenty)
{
    BetEnv env;
    TDlgRmBetIfAll d;
    auto r = rec(2, 3, 1, 3);
    d.iniData_BetIf(*r);
    // The digits of "2102" become the first four values, and -1 marks the first place after the
    // last result.
    EXPECT_EQ(d.usscr_fst.mid(0, 5), (QVector<int32_t>{2, 1, 0, 2, -1}));
    // Thirty digits were recorded; the ones past the twentieth are dropped.
    EXPECT_EQ(d.usscr_sct, QVector<int32_t>(20, 2));
}

TEST(DlgRmBetIfAll, ResultsShowTheWinLossAndOtherPictures)
{
    BetEnv env;
    // Three different colours, so that swapped pictures cannot pass.
    const QImage win = NamedPictures::solid(Qt::red, 18), fail = NamedPictures::solid(Qt::blue, 18),
                 other = NamedPictures::solid(Qt::gray, 18);
    NamedPictures pics({{QStringLiteral("uscrimg_win"), win},
                        {QStringLiteral("uscrimg_fail"), fail},
                        {QStringLiteral("uscrimg_stdoff"), other}});
    TDlgRmBetIfAll d;
    auto r = rec(2, 3, 1, 3); // first player "2102"
    d.iniData_BetIf(*r);
    // The picture is converted to the format of the expected ones, since image comparison depends
    // on it.
    auto shown = [&](int i) {
        return d.imgusscrlist_fst[i]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The results 2, 1, 0, 2 map to win, loss, other and win again.
    EXPECT_EQ(shown(0), win);
    EXPECT_EQ(shown(1), fail);
    EXPECT_EQ(shown(2), other);
    EXPECT_EQ(shown(3), win);
    // After the last result: an empty box, a grey square on a clear ground.
    const QImage empty = shown(4);
    // The size is asserted first because the samples below need those coordinates to exist. Points
    // (6, 6) and (19, 19) lie on the outline, (12, 12) inside it, and (2, 2) and (20, 20) outside,
    // where the ground must stay fully transparent.
    ASSERT_EQ(empty.size(), QSize(22, 22));
    EXPECT_EQ(empty.pixelColor(6, 6), QColor(128, 128, 128));
    EXPECT_EQ(empty.pixelColor(19, 19), QColor(128, 128, 128));
    EXPECT_EQ(empty.pixelColor(20, 20).alpha(), 0);
    EXPECT_EQ(empty.pixelColor(12, 12).alpha(), 0);
    EXPECT_EQ(empty.pixelColor(2, 2).alpha(), 0);
}
