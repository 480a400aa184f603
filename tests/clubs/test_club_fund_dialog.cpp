/*
 * Drives the club fund dialog against a real group model and reads what it sends, shows or
 * complains about. open() sets the current user and role, builds the dialog, asks for the first
 * history pages and shows it; a test then fills fields and clicks. Page requests go through the
 * model's fund manager to one fake net, gifts, payouts and appointments to another, and message
 * boxes land in the environment's hub. An answer is played back by updating the model or its fund
 * manager first and then telling the dialog, which reads its state from them.
 */
#include "DlgTestEnv.h"

#include "CDlgQXGrpMny.h"
#include "CKZGpFundMnger.h"
#include "CKZUserGroup.h"
#include "CTenroUtils.h"
#include "ClubFakes.h"
#include "ClubPics.h"
#include "IKZGrpMnyNet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include "CKZImgGdiBitBtn.h"
#include "CTextContrast.h"
#include "IResources.h"
#include "CTenroUiEnv.h"
#include <QLabel>

namespace clubfunddlg_test {

// Logs each request as a number followed by its arguments joined with commas, so one string
// comparison covers them all. An empty argument still shows as a gap: a payout without a note
// reads "2621 100,,b1+b2+b3".
class FakeMnyNet : public IKZGrpMnyNet
{
public:
    void dReq_GnGrp_SdMnyToGroup(int32_t tp, const QString &c, const QString &n, int32_t g, int32_t mark) override
    {
        sent << QStringLiteral("2615 %1,%2,%3,%4,%5").arg(tp).arg(c, n).arg(g).arg(mark);
    }
    void dReq_GnGrp_DspMnyToUser(const QString &c, const QString &n, const QStringList &ids) override
    {
        sent << QStringLiteral("2621 %1,%2,%3").arg(c, n, ids.join('+'));
    }
    void dSnd_GnGrp_DspMnyOthUs(bool isid, const QString &t, int32_t a, const QString &n) override
    {
        // The flag prints as 0 or 1, so an entry starting "2263 1" names the payee by user id and
        // "2263 0" by nickname.
        sent << QStringLiteral("2263 %1,%2,%3,%4").arg(isid).arg(t).arg(a).arg(n);
    }
    void dReq_GnGrp_VdMnyOpeUser(const QString &id) override { sent << QStringLiteral("2622 ") + id; }
    QStringList sent;
};

KZUsGrp_GUser fm(const QString &id, int32_t type = GUSTP_NORMAL)
{
    KZUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_type = type;
    return u;
}

// Club 500 "A": me, the creator crt, the deputy dep and members b1..b3; the fund manager is dep.
class FundDlgTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        ClubCtxFixture::SetUp();
        env = std::make_unique<TDlgEnvGuard>();
        tenroCtx().CNTRULE_DIC = &params;
        // The context points at the fixture's own user object, so changing its fields in open() or
        // in a test changes who the dialog takes the user to be.
        tenroCtx().USER_INFO = &me;
        members = {fm(QStringLiteral("me")),
                   fm(QStringLiteral("crt"), GUSTP_CRT),
                   fm(QStringLiteral("dep"), GUSTP_DPMNG),
                   fm(QStringLiteral("b1")),
                   fm(QStringLiteral("b2")),
                   fm(QStringLiteral("b3"))};
        // Pointers into the member vector, taken once it is complete; the vector must not grow
        // while the group is in use.
        QList<KZUsGrp_GUser *> ml;
        for (auto &m : members)
            ml.append(&m);
        QList<KZUsGrp_GUnit *> ul;
        QString cap;
        grp.IniKZGroup(nullptr, cap, &ml, &ul, 1, QStringLiteral("A"), 500);
        grp.group_mnyopeusid = QStringLiteral("dep");
        grp.group_mnycount = QStringLiteral("300");
    }
    void TearDown() override
    {
        // The dialog is destroyed before the environment it was built in, and that before the base
        // fixture's set-up.
        dlg.reset();
        env.reset();
        ClubCtxFixture::TearDown();
    }
    // The user and the role are set before the dialog is built. A second call in the same test
    // replaces the dialog: the new one is constructed first, then the old one is destroyed. The
    // club is passed as a function that the dialog can call again, not as a fixed pointer.
    void open(const QString &asId, int32_t role)
    {
        me.user_id = asId;
        me.ustp_grp = role;
        dlg = std::make_unique<TDlgQXGrpMny>([this] { return &grp; }, &net);
        dlg->dReq_AllHisRcdFirst();
        dlg->show();
    }
    // Gives the visible pages as digits counted from 1, so indices 0, 2 and 4 read "135".
    QString pages() const
    {
        QString s;
        for (int i = 0; i < 9; ++i)
            if (dlg->page_Visible(i))
                s += QString::number(i + 1);
        return s;
    }
    // Moves the named members to the payee list one at a time, by selecting the row and calling
    // the move. The break matters, because the move changes the list being searched. An id without
    // a row is passed over silently.
    void pay(const QStringList &ids)
    {
        for (const QString &id : ids)
            for (int i = 0; i < dlg->LstVw_GpUsLst->topLevelItemCount(); ++i)
                if (dlg->LstVw_GpUsLst->topLevelItem(i)->data(0, TDlgQXGrpMny::ROLE_USID).toString() == id) {
                    dlg->LstVw_GpUsLst->topLevelItem(i)->setSelected(true);
                    dlg->SBtn_DsMny_TrsRightClick();
                    break;
                }
    }
    // The text of the latest message box, or a null string if none was asked for.
    QString lastBox() const { return env->hub.asked.isEmpty() ? QString() : env->hub.asked.last().text; }

    // Declared before the dialog, so it would outlive the dialog even without the explicit resets.
    std::unique_ptr<TDlgEnvGuard> env;
    FakeHall hall;
    FakeFundNet fnet;
    TKZUserGroup grp{&hall, &fnet};
    FakeMnyNet net;
    std::vector<KZUsGrp_GUser> members;
    std::unique_ptr<TDlgQXGrpMny> dlg;
};

// Pages 7 and 8 go with being fund manager, which is dep here; the creator lacks them until
// appointed, as a later test shows. Page 9 is open to the creator and not to the deputy, and a
// plain member gets three pages and no fund panel.
TEST_F(FundDlgTest, RolesSeeTheirPages)
{
    open(QStringLiteral("b1"), USTPGRP_MEMBER);
    EXPECT_EQ(pages(), QStringLiteral("135"));
    EXPECT_FALSE(dlg->Panel_GrpMnyShow->isVisible());
    open(QStringLiteral("crt"), USTPGRP_CRT);
    EXPECT_EQ(pages(), QStringLiteral("1234569"));
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    EXPECT_EQ(pages(), QStringLiteral("12345678"));
    EXPECT_EQ(dlg->LbEdt_GpNowOwn->text(), QStringLiteral("300"));
}

struct GiftCase
{
    const char *amount;
    int64_t copper;
    bool sent;
};

class FundGift : public FundDlgTest, public ::testing::WithParamInterface<GiftCase>
{ };

// The accepted cases share one amount, so one expected request serves them: the separators are
// gone, the note is empty and the club is 500. The button goes off after sending, which keeps a
// second click from repeating the gift.
TEST_P(FundGift, AmountsFollowMinimumUnitAndTheOwnCopper)
{
    me.omny_copp = GetParam().copper;
    open(QStringLiteral("b1"), USTPGRP_MEMBER);
    dlg->LbEdt_SdGpCount->setText(QLatin1String(GetParam().amount));
    dlg->dReq_SdMnyToGrp();
    if (GetParam().sent) {
        ASSERT_EQ(net.sent.size(), 1);
        EXPECT_EQ(net.sent[0], QStringLiteral("2615 3,10000000,,500,1"));
        EXPECT_FALSE(dlg->SBtn_SdMnyToGrp->isEnabled());
    } else {
        EXPECT_TRUE(net.sent.isEmpty());
        EXPECT_FALSE(lastBox().isEmpty());
    }
}

// The first two amounts are refused although the copper would cover them, so the amount itself is
// at fault. With 10,000,000 the whole balance may be given, and one copper less is refused. The
// last text has 20 digits and does not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FundGift,
    ::testing::Values(GiftCase{"10,500,000", 99999999, false}, GiftCase{"9,000,000", 99999999, false},
                      GiftCase{"10,000,000", 10500000, true}, GiftCase{"10,000,000", 10000000, true},
                      GiftCase{"10,000,000", 9999999, false}, GiftCase{"99999999999999999999", 99999999, false}));

TEST_F(FundDlgTest, HistoriesAskOnceAndAShortPageEndsThem)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    EXPECT_EQ(fnet.sent, (QStringList{"rcm:500:0", "wct:500:0", "bet:500:0", "cum:500:0", "drp:500:0"}));
    dlg->dReq_MoreHis(TDlgQXGrpMny::HIS_RCM); // still pending: not asked again
    EXPECT_EQ(fnet.sent.size(), 5);
    TKZQXGroupRcMnyObj r;
    r.sdmy_usernick = QStringLiteral("<i>B</i>");
    r.sdmy_count = QStringLiteral("1000000");
    QList<TKZQXGroupRcMnyObj *> page{&r};
    // The fund manager takes the page before the dialog does, because it decides whether the
    // history is complete and the dialog shows that. One record is a short page, so the note says
    // full and the button for more goes off.
    grp.GpFnd_Mnger->dRec_HisRcMnyRcd(&page);
    dlg->dRec_HisRcMnyRcd(page);
    ASSERT_EQ(dlg->LstVw_His[0]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_His[0]->topLevelItem(0)->text(2), QStringLiteral("1,000,000"));
    EXPECT_EQ(dlg->Label_HisReqing[0]->text(), tenroText("USGP_MNY_HISDATAFULL"));
    EXPECT_FALSE(dlg->SBtn_HisMore[0]->isEnabled());
    // An empty page leaves the history open.
    QList<TKZQXGroupBetObj *> none;
    grp.GpFnd_Mnger->dRec_HisBetRsRcd(&none);
    dlg->dRec_HisBetRsRcd(none);
    EXPECT_TRUE(dlg->SBtn_HisMore[2]->isEnabled());
}

// A received page is read whole: the date and time, the names and the notes fit their columns.
TEST_F(FundDlgTest, HistoryColumnsShowTheirTextsWhole)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    // The page with this list has to be the current one, or its columns would not be laid out for
    // measuring.
    dlg->sel_Page(1);
    TKZQXGroupRcMnyObj r;
    r.sdmy_usernick = QStringLiteral("捐赠者");
    r.sdmy_mytp = 1;
    r.sdmy_count = QStringLiteral("1000000");
    r.sdmy_dttm = QStringLiteral("2026-01-01 12:34:56");
    r.sdmy_note = QStringLiteral("for the new season");
    QList<TKZQXGroupRcMnyObj *> page{&r};
    grp.GpFnd_Mnger->dRec_HisRcMnyRcd(&page);
    dlg->dRec_HisRcMnyRcd(page);
    QTreeWidget *l = dlg->LstVw_His[TDlgQXGrpMny::HIS_RCM];
    ASSERT_EQ(l->topLevelItemCount(), 1);
    QCoreApplication::processEvents(); // the list lays its rows out
    const QFontMetrics cells(l->font());
    // The header may use another font than the cells, so captions and cell texts are measured
    // separately, each with 2 pixels to spare.
    const QFontMetrics caps(l->header()->font());
    for (int c = 0; c < l->columnCount(); ++c) {
        const QString cap = l->headerItem()->text(c);
        const QString cell = l->topLevelItem(0)->text(c);
        EXPECT_GE(l->header()->sectionSize(c), caps.horizontalAdvance(cap) + 2) << cap.toStdString();
        EXPECT_GE(l->header()->sectionSize(c), cells.horizontalAdvance(cell) + 2) << cell.toStdString();
    }
}

// The status notes are large and in a red that reads on the light veil.
TEST_F(FundDlgTest, StatusNotesLargeAndReadableRed)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    auto *mk = dlg->findChild<QLabel *>(QStringLiteral("Label_VdMnyMk"));
    ASSERT_NE(mk, nullptr);
    for (QLabel *l : {dlg->Label_HisReqing[0], dlg->Label_DspMnyOpeNote, dlg->Label_VdMnyMngNote, mk}) {
        // A style sheet's colour and font reach the label only when it is polished; reading them
        // earlier could give the defaults.
        l->ensurePolished();
        const QColor ink = l->palette().color(QPalette::WindowText);
        // The strongest of the other two channels must stay below a third of the red one, which
        // rules out pinks and oranges that would pass on contrast alone.
        EXPECT_GT(ink.red(), 3 * std::max(ink.green(), ink.blue())) << l->text().toStdString();
        EXPECT_GE(tenro_Contrast(ink.rgb(), qRgb(255, 255, 255)), 4.5) << l->text().toStdString();
        EXPECT_EQ(l->font().pointSizeF(), tenroUi().SFT_BIG.pointSizeF()) << l->text().toStdString();
    }
}

// The dialog takes the program's large font, its pages and left buttons the normal one (the skinned
// base alone would leave them in its small caption font).
TEST_F(FundDlgTest, PagesInTheNormalFontDialogInTheLarge)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    // Both size and family are compared, since either could be inherited from the base while the
    // other is right.
    EXPECT_EQ(dlg->font().pointSizeF(), tenroUi().SFT_BIG.pointSizeF());
    EXPECT_EQ(dlg->font().family(), tenroUi().SFT_BIG.family());
    ASSERT_NE(dlg->LbEdt_GpNowOwn, nullptr);
    EXPECT_EQ(dlg->LbEdt_GpNowOwn->font().pointSizeF(), tenroUi().SFT_NORM.pointSizeF());
    EXPECT_EQ(dlg->LbEdt_GpNowOwn->font().family(), tenroUi().SFT_NORM.family());
}

// The buttons wear the platform's skins: the page buttons the tool skin, the action buttons light
// skin A, the move buttons small skin A with their arrows, the outside payout light skin B with the
// OK icon.
TEST_F(FundDlgTest, ButtonsWearTheSkins)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    const TDlgFakeRes &res = env->res;
    const QImage lightA = res.get_Picture(TResName::BTNBKLGTA_NM), lightB = res.get_Picture(TResName::BTNBKLGTB_NM);
    for (TKZImgGdiBitBtn *b : dlg->SBtn) {
        ASSERT_NE(b, nullptr);
        // The page buttons must be able to stay down, because the button held down marks the
        // current page.
        EXPECT_TRUE(b->s_AlowDown());
    }
    EXPECT_EQ(dlg->SBtn[0]->Caption(), tenroText("USGP_MNY_SENDMNY"));
    for (TKZImgGdiBitBtn *b : {dlg->SBtn_SdMnyToGrp, dlg->SBtn_HisMore[0], dlg->SBtn_AuthMnyMng, dlg->SBtn_DspMny})
        EXPECT_EQ(b->S_BKNormPic(), lightA) << b->Caption().toStdString();
    EXPECT_EQ(dlg->SBtn_DMyOtUs->S_BKNormPic(), lightB);
    EXPECT_EQ(dlg->SBtn_DMyOtUs->S_ShowPic(), res.get_ListPicture(TResName::SBtnIcnList, 0));
    EXPECT_EQ(dlg->SBtn_DsMny_TrsLeft->S_ShowPic(), res.get_ListPicture(QStringLiteral("QXGrpOpeBtnIc_List"), 0));
    EXPECT_EQ(dlg->SBtn_OpMny_TsRight->S_ShowPic(), res.get_ListPicture(QStringLiteral("QXGrpOpeBtnIc_List"), 1));
    // The page shown is the one whose button is down.
    dlg->SBtn[2]->Click();
    EXPECT_EQ(dlg->cur_Page(), 2);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dlg->SBtn[size_t(i)]->Down(), i == 2) << i;
}

// The payout page: the member search is a framed button with its picture, and the member lists
// show three members whole.
TEST_F(FundDlgTest, PayoutPageSearchIsAButtonAndListsHoldThreeMembers)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    // The payout page is open to the fund manager alone, so the creator is made manager in the
    // model and the dialog is told before button 6 is clicked.
    grp.group_mnyopeusid = QStringLiteral("crt");
    dlg->dRec_VdMnyOpeUser(QStringLiteral("crt"));
    const TDlgFakeRes &res = env->res;
    dlg->ini_GrpUserListData();
    dlg->SBtn[6]->Click();
    ASSERT_EQ(dlg->cur_Page(), 6);
    QCoreApplication::processEvents();
    TKZImgGdiBitBtn *srch = dlg->SBtn_SUser_DpMny;
    EXPECT_EQ(srch->S_BKNormPic(), res.get_Picture(TResName::BTNBKLGTA_NM));
    EXPECT_FALSE(srch->S_IsNmTransParent());
    for (const QTreeWidget *l : {dlg->LstVw_GpUsLst, dlg->LstVw_DspUsLst}) {
        // The row height comes from the member list for both, because no payee has been chosen yet
        // and an empty list reports a height of -1.
        ASSERT_GT(dlg->LstVw_GpUsLst->topLevelItemCount(), 0);
        EXPECT_GE(l->viewport()->height(), 3 * dlg->LstVw_GpUsLst->sizeHintForRow(0)) << l->viewport()->height();
    }
}

TEST_F(FundDlgTest, AnotherClubEmptiesTheHistoriesAndAsksAgain)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    TKZQXGroupRcMnyObj r;
    QList<TKZQXGroupRcMnyObj *> page{&r};
    dlg->dRec_HisRcMnyRcd(page);
    ASSERT_EQ(dlg->LstVw_His[0]->topLevelItemCount(), 1);
    fnet.sent.clear();
    QList<KZUsGrp_GUser *> ml{&members[0], &members[1]};
    QList<KZUsGrp_GUnit *> ul;
    QString cap;
    // The group is emptied before it takes the new club with id 600. Hiding and showing the dialog
    // is what makes it notice the change, drop the old rows and ask from page 0 again.
    grp.ini_AllInfo();
    grp.IniKZGroup(nullptr, cap, &ml, &ul, 1, QStringLiteral("B"), 600);
    dlg->hide();
    dlg->show();
    EXPECT_EQ(dlg->LstVw_His[0]->topLevelItemCount(), 0);
    EXPECT_TRUE(fnet.sent.contains(QStringLiteral("rcm:600:0")));
}

// The number of payees, the amount for each, the fund, and the key of the message expected, if
// there is one.
struct PayCase
{
    int payees;
    const char *amount;
    const char *fund;
    const char *box; // empty: sent
};

class FundPayout : public FundDlgTest, public ::testing::WithParamInterface<PayCase>
{ };

TEST_P(FundPayout, AmountsAndTheFundBoundPayouts)
{
    // The fund is set before the dialog opens, so what the dialog shows and what it checks agree.
    grp.group_mnycount = QLatin1String(GetParam().fund);
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    // mid(0, n) takes the first n names, and with 0 nobody is moved to the payee list.
    pay(QStringList{"b1", "b2", "b3"}.mid(0, GetParam().payees));
    dlg->Edit_DspMnyCt->setText(QLatin1String(GetParam().amount));
    dlg->dReq_DspMnyToUser();
    if (*GetParam().box) {
        EXPECT_TRUE(net.sent.isEmpty());
        EXPECT_EQ(lastBox(), tenroText(GetParam().box));
    } else {
        ASSERT_EQ(net.sent.size(), 1);
        EXPECT_TRUE(net.sent[0].startsWith(QStringLiteral("2621 100,,b1+b2+b3")));
    }
}

// Taken in turn: 150 is refused although 3 x 150 = 450 is far below the fund; 3 x 200 = 600
// exceeds 500; 3 x 100 = 300 uses up the fund exactly and is sent; nobody chosen is an error of
// its own. In the last case one share fits the fund, but three times 9000000000000000000 overflows
// 64 bits and is reported like a fund that is too small.
INSTANTIATE_TEST_SUITE_P(
    Cases, FundPayout,
    ::testing::Values(PayCase{3, "150", "999999", "USGP_MNY_ERRDSPMYNOTFT"},
                      PayCase{3, "200", "500", "USGP_MNY_ERRDSPMOVFLOW"}, PayCase{3, "100", "300", ""},
                      PayCase{0, "100", "300", "USGP_MNY_ERRDSPNOUSER"},
                      PayCase{3, "9000000000000000000", "9223372036854775807", "USGP_MNY_ERRDSPMOVFLOW"}));

TEST_F(FundDlgTest, ARefusedPayoutIsTold)
{
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    dlg->dRec_DspMnyOpeResult(false, 13013);
    EXPECT_FALSE(dlg->Label_DspMnyOpeNote->text().isEmpty());
    // isHidden is asked because isVisible would also be false when the note merely sits on a page
    // that is not current.
    EXPECT_FALSE(dlg->Label_DspMnyOpeNote->isHidden());
}

TEST_F(FundDlgTest, OutsidePayoutAddsTheCommissionHalvesToEven)
{
    // 5 % of 50 is 2.5 and goes down to 2, 5 % of 70 is 3.5 and goes up to 4; both halves end on
    // the even number.
    EXPECT_EQ(TDlgQXGrpMny::get_Commission(50, 0.05), 2);
    EXPECT_EQ(TDlgQXGrpMny::get_Commission(70, 0.05), 4);
    EXPECT_EQ(TDlgQXGrpMny::get_Commission(2000000, 0.05), 100000);
    // One short of the 2,100,000 needed for 2,000,000 plus the 100,000 commission. The box must
    // name both the total and the commission.
    grp.group_mnycount = QStringLiteral("2099999");
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    dlg->Edt_DMyOtUs_NK->setText(QStringLiteral("out"));
    dlg->LbEdt_DMyOtUs_Cut->setText(QStringLiteral("2,000,000"));
    dlg->dReq_DspMnyToOthUs();
    EXPECT_TRUE(net.sent.isEmpty());
    EXPECT_TRUE(lastBox().contains(QStringLiteral("2,100,000")));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("100,000")));
    // With its commission this comes to 1,575,000, which the fund would cover, so the refusal is
    // about the amount itself.
    dlg->LbEdt_DMyOtUs_Cut->setText(QStringLiteral("1,500,000"));
    dlg->dReq_DspMnyToOthUs();
    EXPECT_TRUE(net.sent.isEmpty());
    grp.group_mnycount = QStringLiteral("2100000");
    dlg->LbEdt_DMyOtUs_Cut->setText(QStringLiteral("2,000,000"));
    dlg->dReq_DspMnyToOthUs();
    // The request carries the amount without the commission, although the fund was checked with
    // it.
    EXPECT_EQ(net.sent, QStringList{"2263 0,out,2000000,"});
    // Each code, including the plain 1, has to leave a note and turn the button back on, or the
    // user could not try again.
    for (int code : {13001, 13013, 13020, 13021, 1}) {
        dlg->dRec_DspMnyToOthUs_ERR(code);
        EXPECT_FALSE(dlg->SLbl_DMyOtUs_Note->text().isEmpty()) << code;
        EXPECT_TRUE(dlg->SBtn_DMyOtUs->isEnabled());
    }
}

TEST_F(FundDlgTest, FundManagerChoiceAndItsPages)
{
    open(QStringLiteral("crt"), USTPGRP_CRT);
    ASSERT_EQ(dlg->LstVw_MnyMngUs->topLevelItemCount(), 1); // dep
    // The current fund manager cannot be appointed again.
    dlg->LstVw_MnyMngUs->topLevelItem(0)->setSelected(true);
    dlg->findChild<QPushButton *>(); // keep the tree alive
    // Moves dep out of the manager list. Then crt is picked from the candidates and moved in, so
    // the choice differs from the current manager and the appointing button turns on.
    dlg->SBtn_OpMny_TsLeft->Click();
    for (int i = 0; i < dlg->LstVw_DpMngLst->topLevelItemCount(); ++i)
        if (dlg->LstVw_DpMngLst->topLevelItem(i)->data(0, TDlgQXGrpMny::ROLE_USID).toString() == "crt")
            dlg->LstVw_DpMngLst->topLevelItem(i)->setSelected(true);
    dlg->SBtn_OpMny_TsRightClick();
    EXPECT_TRUE(dlg->SBtn_AuthMnyMng->isEnabled());
    dlg->dReq_ChgFndMnger();
    EXPECT_EQ(net.sent, QStringList{"2622 crt"});
    // Plays the server's answer: the model takes the new manager first, then the dialog hears of
    // it and opens pages 7 and 8 to the creator.
    grp.group_mnyopeusid = QStringLiteral("crt");
    dlg->dRec_VdMnyOpeUser(QStringLiteral("crt"));
    EXPECT_TRUE(dlg->page_Visible(6));
    EXPECT_TRUE(dlg->page_Visible(7));
}

// The payout page's member search: hits by part of a nickname (case counts) move to the top;
// an empty search and a search without a hit say so; 3 rows or fewer are left alone.
TEST_F(FundDlgTest, MemberSearchMovesHitsToTheTop)
{
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    QTreeWidget *l = dlg->LstVw_GpUsLst;
    ASSERT_EQ(l->topLevelItemCount(), 6);
    auto rows = [l] {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r << l->topLevelItem(i)->text(0);
        return r;
    };
    // The spaces around the text are cut off, so this looks for B and hits B1, B2 and B3 among the
    // six members.
    dlg->LbEdt_SUser_DpMny->setText(QStringLiteral(" B "));
    dlg->SBtn_SUser_DpMny->Click();
    QStringList top = rows().mid(0, 3);
    // Sorted because the test asks that the hits come first, not in which order.
    top.sort();
    EXPECT_EQ(top, (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(l->currentItem(), l->topLevelItem(0));
    env->hub.asked.clear();
    const QStringList before = rows();
    // The lower-case b hits nothing and its message quotes the text searched for; blanks alone
    // count as an empty search. Neither may move a row.
    for (const char *t : {"b", "  "}) {
        dlg->LbEdt_SUser_DpMny->setText(QLatin1String(t));
        dlg->SBtn_SUser_DpMny->Click();
    }
    EXPECT_EQ(rows(), before);
    ASSERT_EQ(env->hub.asked.size(), 2);
    EXPECT_EQ(env->hub.asked[0].text, TTenroUtils::fill_Pmt(tenroText("USGP_MSG_SRUSNUL"), 1, QStringLiteral("b")));
    EXPECT_EQ(env->hub.asked[1].text, tenroText("USGP_MSG_SRUSEMP"));
    // Three rows: nothing moves, nothing is said.
    delete l->topLevelItem(0);
    delete l->topLevelItem(0);
    delete l->topLevelItem(0);
    env->hub.asked.clear();
    const QStringList three = rows();
    // Looks for the last of the three rows, a real hit that would move up in a longer list, so the
    // unchanged order shows that the search did not run.
    dlg->LbEdt_SUser_DpMny->setText(three.last());
    EXPECT_FALSE(dlg->SBtn_SUser_DpMnyClick());
    EXPECT_EQ(rows(), three);
    EXPECT_TRUE(env->hub.asked.isEmpty());
}

// The own copper shown in the dialog follows the wallet.
TEST_F(FundDlgTest, OwnMoneyFollowsTheWallet)
{
    open(QStringLiteral("b1"), USTPGRP_MEMBER);
    dlg->set_SelfOwnMny(1234567);
    EXPECT_EQ(dlg->LbEdt_SelfNowOwn->text(), QStringLiteral("1,234,567"));
}

// The outside user is named by nickname or, with the other radio button, by user id: the request
// says which, the field of the other mode is off, and an empty field names what is missing. The
// radios and the user-id row are hidden, so a player pays by nickname.
TEST_F(FundDlgTest, OutsidePayoutByNicknameOrByUserId)
{
    grp.group_mnycount = QStringLiteral("9000000");
    open(QStringLiteral("dep"), USTPGRP_DPMNG);
    EXPECT_TRUE(dlg->Rbn_DMyOtUs_NK->isChecked());
    EXPECT_TRUE(dlg->Rbn_DMyOtUs_NK->isHidden());
    EXPECT_TRUE(dlg->Rbn_DMyOtUs_ID->isHidden());
    EXPECT_TRUE(dlg->Edt_DMyOtUs_ID->isHidden());
    EXPECT_FALSE(dlg->Edt_DMyOtUs_NK->isHidden());
    EXPECT_TRUE(dlg->Edt_DMyOtUs_NK->isEnabled());
    EXPECT_FALSE(dlg->Edt_DMyOtUs_ID->isEnabled());
    // click() also works on a hidden button, so the user-id mode can be tested although the radio
    // is not shown.
    dlg->Rbn_DMyOtUs_ID->click();
    EXPECT_FALSE(dlg->Edt_DMyOtUs_NK->isEnabled());
    EXPECT_TRUE(dlg->Edt_DMyOtUs_ID->isEnabled());
    // The nickname is filled in while the user-id mode is on. The box must still ask for the user
    // id, which shows that the field of the other mode is not used as a substitute.
    dlg->Edt_DMyOtUs_NK->setText(QStringLiteral("out"));
    dlg->LbEdt_DMyOtUs_Cut->setText(QStringLiteral("2,000,000"));
    dlg->SBtn_DMyOtUs->Click();
    EXPECT_TRUE(net.sent.isEmpty());
    EXPECT_EQ(lastBox(), TTenroUtils::fill_Pmt(env->T("MSG_DATAEP_ERRIPT"), 1,
                                               QStringLiteral("『 ") + env->T("CAP_USERID") + QStringLiteral(" 』")));
    dlg->Edt_DMyOtUs_ID->setText(QStringLiteral(" 10005 "));
    dlg->SBtn_DMyOtUs->Click();
    EXPECT_EQ(net.sent, QStringList{"2263 1,10005,2000000,"});
    // The first payout is still waiting for its answer; the error answer turns the button on
    // again, so the next click gets through. The nickname typed earlier has survived the change of
    // mode.
    dlg->dRec_DspMnyToOthUs_ERR(1);
    dlg->Rbn_DMyOtUs_NK->click();
    dlg->SBtn_DMyOtUs->Click();
    EXPECT_EQ(net.sent.last(), QStringLiteral("2263 0,out,2000000,"));
}

// The member lists of the payout and fund-manager pages show each member's picture.
TEST_F(FundDlgTest, MemberListsShowTheMembersPictures)
{
    const TGrpPicsGuard pics;
    // Presence and sex are set before the dialog opens, so the lists are filled from the changed
    // records.
    grp.getUserRcd(QStringLiteral("b2"))->guser_iscnt = true;
    grp.getUserRcd(QStringLiteral("b2"))->guser_sex = 1;
    open(QStringLiteral("crt"), USTPGRP_CRT);
    grp.group_mnyopeusid = QStringLiteral("crt");
    dlg->dRec_VdMnyOpeUser(QStringLiteral("crt"));
    // A missing member gives "no row" in place of a picture name, so the failure tells an absent
    // row from a wrong icon.
    auto pic = [](const QTreeWidget *l, const QString &id) {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->data(0, TDlgQXGrpMny::ROLE_USID).toString() == id)
                return picOf(l->topLevelItem(i)->icon(0));
        return QStringLiteral("no row");
    };
    dlg->ini_GrpUserListData();
    EXPECT_EQ(pic(dlg->LstVw_GpUsLst, "b2"), "tree 12");
    EXPECT_EQ(pic(dlg->LstVw_GpUsLst, "b1"), "tree 16");
    EXPECT_EQ(pic(dlg->LstVw_MnyMngUs, "crt"), "tree 13");
    // With crt as the fund manager, dep is back among the candidates, so each of the two lists is
    // checked with the member it should now hold.
    EXPECT_EQ(pic(dlg->LstVw_DpMngLst, "dep"), "tree 14");
}

} // namespace clubfunddlg_test
