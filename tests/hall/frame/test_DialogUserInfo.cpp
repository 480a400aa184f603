/*
 * Checks the user card dialog by feeding it a filled card record and reading its widgets back.
 * Most of the work goes through set_UsAllInfo, which is called again and again on one dialog, so
 * the tests also show that a new card replaces what the last one left. The fixture supplies the
 * own user and a fake environment whose main window notes the requests that button clicks send.
 * Resources and lookups are reached through global pointers, so a test that swaps in its own
 * picture source has to put the environment's back before that local object dies.
 */
#include "CDialogUserInfo.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroResourceMIX.h"
#include "DlgTestEnv.h"
#include "IGnrlRelays.h"
#include "IMainWndLookup.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_dialoguserinfo {
class DialogUserInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        me.user_id = QStringLiteral("me");
        me.user_nickname = QStringLiteral("Me");
        // Differs from the 55 points on every test card, so a balance that was taken over can be
        // told from one left alone.
        me.omny_dmd = 7;
        tenroCtx().USER_INFO = &me;
        tenroCtx().PT_GM_TYPE = 0;
        // Built after the context is set, so the dialog finds the own user from its first moment.
        dlg = std::make_unique<TDialogUserInfo>();
    }
    // Only the first game gets data; the rest keep their defaults. The results text holds four
    // games while the maximum count is 10, which leaves six boxes empty.
    TKZUserClrInfo card(const QString &id, const QString &nick)
    {
        TKZUserClrInfo c;
        c.usid = id;
        c.usnick = nick;
        c.qxgv_points = 55;
        c.gm[0].maxct = 10;
        c.gm[0].nowsc = QStringLiteral("2102");
        c.gm[0].ctsc = QStringLiteral("10-3-2-1");
        c.gm[0].fdsc = QStringLiteral("5-1-1-0");
        return c;
    }
    // Members are destroyed in reverse order, so the dialog goes before the user and the
    // environment it works with.
    TDlgEnvGuard env;
    TTenroUserInfo me;
    std::unique_ptr<TDialogUserInfo> dlg;
};

TEST_F(DialogUserInfoTest, OwnCardShowsIdAndTakesDiamondsOtherCardDoesNeither)
{
    dlg->set_UsAllInfo(card(QStringLiteral("other"), QStringLiteral("Other")));
    // The dialog is not shown in these tests, so isVisible would be false for every child.
    // isHidden tells whether the field itself was switched off.
    EXPECT_TRUE(dlg->Edit_UsId->isHidden());
    EXPECT_EQ(me.omny_dmd, 7);
    dlg->set_UsAllInfo(card(QStringLiteral("me"), QStringLiteral("Me")));
    EXPECT_FALSE(dlg->Edit_UsId->isHidden());
    EXPECT_EQ(me.omny_dmd, 55);
    // A manager sees every id.
    me.ustp_ptf = USTPPTF_QXCNTMNG;
    dlg->set_UsAllInfo(card(QStringLiteral("other"), QStringLiteral("Other")));
    EXPECT_FALSE(dlg->Edit_UsId->isHidden());
    EXPECT_EQ(dlg->Edit_UsId->text(), QStringLiteral("other"));
}

TEST_F(DialogUserInfoTest, ResultStripShowsResultsThenEmptyBoxesUpToMaxCount)
{
    dlg->set_UsAllInfo(card(QStringLiteral("other"), QStringLiteral("Other")));
    // The digits of "2102" come first, then 3 for the empty boxes 4 to 9, since the maximum count
    // is 10, and -1 from there on.
    const int want[] = {2, 1, 0, 2, 3, 3, 3, 3, 3, 3, -1, -1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dlg->strip_State(0, i), want[i]) << i;
    auto c = card(QStringLiteral("other"), QStringLiteral("Other"));
    // With 25 results and a maximum count of 10, results go past the maximum but stop at 20 boxes:
    // 19 is still filled and 20 is not there.
    c.gm[0].nowsc = QString(25, QLatin1Char('2'));
    dlg->set_UsAllInfo(c);
    EXPECT_EQ(dlg->strip_State(0, 19), 2);
    EXPECT_EQ(dlg->strip_State(0, 20), -1);
}

TEST_F(DialogUserInfoTest, ResultPicturesStayInTheirOwnSlots)
{
    dlg->set_UsAllInfo(card(QStringLiteral("other"), QStringLiteral("Other")));
    for (int i = 0; i < 4; ++i) {
        const QLabel *slot = dlg->Img_Scr[0][i];
        ASSERT_FALSE(slot->pixmap().isNull()) << i;
        // A label clips or spreads nothing by itself here, so the picture must be no larger than
        // its slot.
        EXPECT_LE(slot->pixmap().width(), slot->width()) << i;
        EXPECT_LE(slot->pixmap().height(), slot->height()) << i;
    }
}

TEST_F(DialogUserInfoTest, ScoreTableSumsRowsAndReadsBadTextsAsZero)
{
    auto c = card(QStringLiteral("other"), QStringLiteral("Other"));
    // A short text fills the columns from the left and the missing ones read as 0, so this row
    // shows 1, 2, 0.
    c.gm[0].scrctscr = QStringLiteral("1-2");
    c.gm[0].jsctscr = QStringLiteral("x");
    dlg->set_UsAllInfo(c);
    QTreeWidget *t = dlg->LstVw_Scr[0];
    EXPECT_EQ(t->topLevelItem(1)->text(2), QStringLiteral("1"));
    EXPECT_EQ(t->topLevelItem(1)->text(3), QStringLiteral("2"));
    EXPECT_EQ(t->topLevelItem(1)->text(4), QStringLiteral("0"));
    EXPECT_EQ(t->topLevelItem(2)->text(2), QStringLiteral("0"));
    // The last row adds up the columns: 10 + 5 + 1 + 0 = 16 here and 3 + 1 + 2 + 0 = 6 in the
    // next, with the unreadable text counting as 0.
    EXPECT_EQ(t->topLevelItem(5)->text(2), QStringLiteral("16"));
    EXPECT_EQ(t->topLevelItem(5)->text(3), QStringLiteral("6"));
}

struct ScrCase
{
    const char *text;
    std::array<int, 4> want;
};
class ScoreTextTest : public ::testing::TestWithParam<ScrCase>
{ };
TEST_P(ScoreTextTest, ReadsTolerantly)
{
    // The parser is static, so these cases need neither a dialog nor the fixture's context.
    EXPECT_EQ(TDialogUserInfo::parse_ScrText(QString::fromLatin1(GetParam().text)), GetParam().want);
}
// A leading minus belongs to the first number, while later ones separate. An unreadable part
// becomes 0 but keeps its place, and a fifth part is dropped, so "1-a-3-4-9" gives 1, 0, 3, 4.
INSTANTIATE_TEST_SUITE_P(Texts, ScoreTextTest,
                         ::testing::Values(ScrCase{"10-3-2-1", {10, 3, 2, 1}}, ScrCase{"1-2", {1, 2, 0, 0}},
                                           ScrCase{"x", {0, 0, 0, 0}}, ScrCase{"", {0, 0, 0, 0}},
                                           ScrCase{"-5-1-2-0", {-5, 1, 2, 0}}, ScrCase{"1-a-3-4-9", {1, 0, 3, 4}}));

TEST_F(DialogUserInfoTest, FriendAndBlockedButtonsOffForListedUsersAndOneself)
{
    env.mainWnd.friends << QStringLiteral("pal");
    dlg->set_UsAllInfo(card(QStringLiteral("pal"), QStringLiteral("Pal")));
    EXPECT_FALSE(dlg->SBtn_ReqMkFriend->S_Enabled());
    dlg->set_UsAllInfo(card(QStringLiteral("me"), QStringLiteral("Me")));
    EXPECT_FALSE(dlg->SBtn_ReqPrison->S_Enabled());
    dlg->set_UsAllInfo(card(QStringLiteral("stranger"), QStringLiteral("S")));
    // The button must be on before the click, otherwise the request checked below would say
    // nothing about a permitted click.
    ASSERT_TRUE(dlg->SBtn_ReqMkFriend->S_Enabled());
    dlg->SBtn_ReqMkFriendClick();
    EXPECT_EQ(env.mainWnd.calls.last(), QStringLiteral("add3:stranger"));
    // Sending the friend request also leaves the blocked-list button off for this user.
    EXPECT_FALSE(dlg->SBtn_ReqPrison->S_Enabled());
}

TEST_F(DialogUserInfoTest, FlagOnlyForCountries100To399AndPositionRows)
{
    auto c = card(QStringLiteral("other"), QStringLiteral("Other"));
    // The values lie on both sides of each limit, so a limit moved by one is noticed.
    for (int cty : {99, 400, 100, 399}) {
        c.cuntyid = cty;
        dlg->set_UsAllInfo(c);
        const bool shown = dlg->Img_Cty->pixmap().isNull() == false;
        EXPECT_EQ(shown, cty == 100 || cty == 399) << cty;
    }
    // The first number of a row is its room. Column 1 keeps a number under Qt::UserRole, which is
    // -1 for the first row and 18 for the second.
    c.posinfo = {{12, 3, 5, 3}, {13, 0, 21, 1}};
    c.usposid = QStringLiteral("9");
    dlg->set_UsAllInfo(c);
    ASSERT_EQ(dlg->ListView_UsPos->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->ListView_UsPos->topLevelItem(0)->data(1, Qt::UserRole).toInt(), -1);
    EXPECT_EQ(dlg->ListView_UsPos->topLevelItem(1)->data(1, Qt::UserRole).toInt(), 18);
    EXPECT_EQ(dlg->Edit_UsPos->text(), env.T("USER_PSNOT"));
    dlg->to_ShowUsPosDrt();
    EXPECT_EQ(dlg->current_Page(), TDialogUserInfo::PAGE_POS);
    // The request takes its room from the selected row, so row 0 has to be selected before the
    // click; it then asks for room 12.
    dlg->ListView_UsPos->topLevelItem(0)->setSelected(true);
    dlg->SBtn_ReqCmRmClick();
    EXPECT_EQ(env.mainWnd.calls.last(), QStringLiteral("room:12"));
}

// Club 45 has logo number 3, which the main icon list holds at 402; club 46 has a name and no
// logo; any other club is unknown.
class TClubLookup : public IMainWndLookup
{
public:
    // -1 stands for no logo, so the dialog must not turn it into a picture index.
    int32_t get_GroupLogoImgidx(int32_t grpid) const override { return grpid == 45 ? 402 : -1; }
    // Club 46 is known by name only, which separates a missing logo from an unknown club, for
    // which the name is empty.
    QString get_GroupName(int32_t grpid) const override
    {
        return grpid == 45 ? QStringLiteral("Two") : grpid == 46 ? QStringLiteral("Plain") : QString();
    }
    int32_t get_RoomChessType(int32_t) const override { return 0; }
    QString get_PropsNameOrNone(int32_t) const override { return {}; }
    bool get_NowServerName(QString &) const override { return false; }
};

// Pictures that tell the list and the place they were taken from.
class TListRes : public TDlgFakeRes
{
public:
    // Mutable because the overridden getter is const but still has to note each request.
    mutable QStringList asked;
    QImage get_ListPicture(const QString &list, int i) const override
    {
        asked << list + QLatin1Char(':') + QString::number(i);
        return TDlgFakeRes::get_ListPicture(list, i);
    }
};

// The card shows the club's name and its logo number 3, the third picture of the club logo list;
// a club without a logo shows its name only; an unknown club shows neither.
TEST_F(DialogUserInfoTest, ClubLogoComesFromTheClubLogoList)
{
    TClubLookup clubs;
    TListRes res;
    tenroCtx().MAIN_LOOKUP = &clubs;
    tenroUi().RES_MIX = &res;
    auto c = card(QStringLiteral("other"), QStringLiteral("Other"));
    c.grpid = 45;
    dlg->set_UsAllInfo(c);
    // Main list index 402 becomes index 2, because the logo list counts from 0. Comparing the
    // whole joined list also shows that filling the card asked for no other list picture.
    EXPECT_EQ(res.asked.join(QLatin1Char(',')).toStdString(), "ListBmp_UsGrpLogo:2");
    EXPECT_FALSE(dlg->Img_GpIcon->isHidden());
    // The qualified call goes straight to the base class, so this comparison adds no entry to
    // asked.
    EXPECT_EQ(dlg->Img_GpIcon->pixmap().toImage().pixel(5, 5), res.TDlgFakeRes::get_ListPicture({}, 2).pixel(5, 5));
    EXPECT_EQ(dlg->Edit_GpName->text().toStdString(), "Two");
    EXPECT_FALSE(dlg->Edit_GpName->isHidden());

    // Earlier requests are dropped, so the emptiness check below speaks for club 46 alone.
    res.asked.clear();
    c.grpid = 46;
    dlg->set_UsAllInfo(c);
    EXPECT_TRUE(res.asked.isEmpty());
    EXPECT_TRUE(dlg->Img_GpIcon->isHidden());
    EXPECT_EQ(dlg->Edit_GpName->text().toStdString(), "Plain");
    EXPECT_FALSE(dlg->Edit_GpName->isHidden());

    // The name field is still showing from club 46, so this card must hide it again.
    c.grpid = 47;
    dlg->set_UsAllInfo(c);
    EXPECT_TRUE(dlg->Img_GpIcon->isHidden());
    EXPECT_TRUE(dlg->Edit_GpName->isHidden());
    tenroUi().RES_MIX = &env.res;
}

// Icon i of a list is i + 1 pixels wide, in a colour of the list's own, so a button's picture
// tells where it came from.
class TNamedListRes : public TDlgFakeRes
{
public:
    QImage get_ListPicture(const QString &list, int i) const override
    {
        // The hash can leave any value in the alpha bits, so they are forced to opaque. The extra
        // pixel keeps picture 0 from having no width, and gives neighbouring indexes different
        // sizes.
        return solid(QColor::fromRgb(QRgb(qHash(list)) | 0xFF000000u), i + 1, 4);
    }
};

// The page buttons carry their game's stone pictures (gomoku Go's, draughts its menu icon), the
// records page and the request buttons their small-button icons.
TEST_F(DialogUserInfoTest, PageAndRequestButtonsCarryTheirIcons)
{
    TNamedListRes res;
    tenroUi().RES_MIX = &res;
    // A second dialog is needed because the buttons get their pictures during construction, and
    // the fixture's dialog was built before this source was set.
    TDialogUserInfo d;
    // A game's pictures: 4 normal, 5 disabled.
    auto same = [&](const TKZImgGdiBitBtn *b, const char *list, int i) {
        return b->S_IsShowIcon() && b->S_ShowPic() == res.get_ListPicture(QString::fromLatin1(list), i)
               && b->S_DisableShowPic() == res.get_ListPicture(QString::fromLatin1(list), i + 1);
    };
    using namespace TResName;
    // Null marks the game without a stone list, and the first and last entries share one list.
    const char *const stones[5] = {StoneIconList_GO, StoneIconList_CC, StoneIconList_IC, nullptr, StoneIconList_GO};
    // Five game pages plus the records page; a different count would make the indexing below
    // unsound, so the test stops here.
    ASSERT_EQ(d.tsbtn_list.size(), 6);
    for (int g = 0; g < 5; ++g) {
        if (!stones[g]) {
            // Draughts: menu icon 11, the same in both states.
            const QImage menu = res.get_ListPicture(QString::fromLatin1(SMenuIconList), 11);
            for (const TKZImgGdiBitBtn *b : {d.tsbtn_list[g], d.SBtn_ReqRec[size_t(g)]}) {
                EXPECT_TRUE(b->S_IsShowIcon());
                EXPECT_EQ(b->S_ShowPic(), menu);
                EXPECT_EQ(b->S_DisableShowPic(), menu);
            }
            EXPECT_EQ(d.tsbtn_list[g]->S_IconMargin(), 12);
            continue;
        }
        EXPECT_TRUE(same(d.tsbtn_list[g], stones[g], 4)) << g;
        EXPECT_EQ(d.tsbtn_list[g]->S_IconMargin(), 12);
        EXPECT_TRUE(same(d.SBtn_ReqRec[size_t(g)], stones[g], 4)) << g;
    }
    EXPECT_TRUE(d.tsbtn_list[5]->S_IsShowIcon());
    EXPECT_EQ(d.tsbtn_list[5]->S_ShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnList), 16));
    // Small icons keep one index for both states and change the list, whereas stone pictures keep
    // the list and move one index up.
    EXPECT_EQ(d.tsbtn_list[5]->S_DisableShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnAList), 16));
    EXPECT_EQ(d.SBtn_ReqCmRm->S_ShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnList), 7));
    EXPECT_EQ(d.SBtn_ReqMkFriend->S_ShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnList), 17));
    EXPECT_EQ(d.SBtn_ReqPrison->S_ShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnList), 18));
    EXPECT_EQ(d.SBtn_ReqPrison->S_DisableShowPic(), res.get_ListPicture(QString::fromLatin1(SBtnIcnAList), 18));
    tenroUi().RES_MIX = &env.res;
}

TEST_F(DialogUserInfoTest, FaceIdsWithPathPartsAreNotLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("other/usfaces")));
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.path() + QStringLiteral("/other/usfaces/U10002.png"), "PNG"));
    // A real picture one folder above the faces, so "../secret" would find something if the id
    // were simply joined to the path.
    ASSERT_TRUE(img.save(dir.path() + QStringLiteral("/other/secret.png"), "PNG"));
    TTenroResourceMIX mix(dir.path() + QLatin1Char('/'), 0, true);
    mix.file_path = dir.path() + QLatin1Char('/');
    tenroUi().RES_MIX = &mix;
    auto c = card(QStringLiteral("other"), QStringLiteral("Other"));
    c.faceid = QStringLiteral("U10002");
    dlg->set_UsAllInfo(c);
    // The plain id must load first. It proves that the folder layout is right, and it leaves a
    // face that the first bad id has to clear.
    EXPECT_FALSE(dlg->Image_UsFace->pixmap().isNull());
    for (const char *bad : {"../secret", "..", "", "a/b", "U1 0"}) {
        c.faceid = QString::fromLatin1(bad);
        dlg->set_UsAllInfo(c);
        EXPECT_TRUE(dlg->Image_UsFace->pixmap().isNull()) << bad;
    }
    // Asks the resource object directly, so the refusal has to hold there too and not just in the
    // dialog.
    EXPECT_TRUE(mix.get_UsFace(QStringLiteral("../secret")).isNull());
    tenroUi().RES_MIX = &env.res;
}
} // namespace test_dialoguserinfo
