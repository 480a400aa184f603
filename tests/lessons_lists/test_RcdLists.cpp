// The recording lists with a fake host: searches, type searches, paging and clubs, opening with
// password, fee and club checks, the price question and the progress label.
#include "CDbListStrPkg.h"
#include "CDlgChsRcdLists.h"
#include "CFmSchLmtGrp.h"
#include "CKZCCSgfUnInfo.h"
#include "CKZHanvoLogicDef.h"
#include "CKZPagedListView.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"
#include "CTextContrast.h"
#include "TitleBarLook.h"
#include "IMainWndLookup.h"
#include "IRcdListHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_rcdlists {

class FRcdHost : public IRcdListHost
{
public:
    QStringList sent;
    void snd_VidList(int32_t c, int32_t k, const QString &t, int32_t g, int32_t m, int32_t p) override
    {
        sent << QStringLiteral("list%1:%2,%3,%4,%5,%6").arg(c).arg(k).arg(t).arg(g).arg(m).arg(p);
    }
    void snd_VidInfo(int32_t c, const QString &id, const QString &pwd) override
    {
        sent << QStringLiteral("info%1:%2,%3").arg(c).arg(id, pwd);
    }
    void snd_GrpOwnList(int32_t r, int32_t c) override { sent << QStringLiteral("2102:%1,%2").arg(r).arg(c); }
    void doSnd_UsCms_Qry(int a, int b, int c, int d, const QString &k, const QString &o) override
    {
        sent << QStringLiteral("2408:%1,%2,%3,%4,%5,%6").arg(a).arg(b).arg(c).arg(d).arg(k, o);
    }
    QStringList take()
    {
        QStringList s = sent;
        sent.clear();
        return s;
    }
};

// Club names for the club frame.
class FLookup : public IMainWndLookup
{
public:
    int32_t get_GroupLogoImgidx(int32_t g) const override { return g == 401 ? 400 : -1; }
    QString get_GroupName(int32_t g) const override
    {
        return g == 401 ? QStringLiteral("ClubA") : g == 402 ? QStringLiteral("ClubB") : QString();
    }
    int32_t get_RoomChessType(int32_t) const override { return 0; }
    QString get_PropsNameOrNone(int32_t) const override { return QString(); }
    bool get_NowServerName(QString &) const override { return false; }
};

TKZCCVidInfo vid(const QString &id, bool lock = false, bool fee = false, int32_t grp = 0)
{
    TKZCCVidInfo v;
    v.vid_id = id;
    v.vid_name = "n" + id;
    v.vid_tmlength = 125;
    v.vid_islock = lock;
    v.vid_iscsmf = fee;
    v.vid_grpid = grp;
    return v;
}

QList<TKZCCVidInfo> vids(int first, int n)
{
    QList<TKZCCVidInfo> l;
    for (int i = 0; i < n; ++i)
        l << vid(QString::number(first + i));
    return l;
}

struct RcdRig
{
    TDlgEnvGuard env;
    FLookup lookup;
    TTenroUserInfo me;
    FRcdHost host;
    TDlgCChsRcdList dlg{&host};
    QVector<TDlgRcdListBase::TPwdAnswer> pwds;
    QVector<bool> askedFee;
    RcdRig()
    {
        tenroCtx().MAIN_LOOKUP = &lookup;
        tenroCtx().USER_INFO = &me;
        me.user_orgid = 0;
        dlg.ask_Pwd = [this](bool fee) {
            askedFee << fee;
            return pwds.isEmpty() ? TDlgRcdListBase::TPwdAnswer{} : pwds.takeFirst();
        };
        TRcdTypeTable t;
        t.texts = {{"Openings", "Central", "Flank"}};
        t.keys = {{20101, 20102}};
        t.prefix = "CCREC";
        dlg.set_TypeTable(t);
    }
    void search(int key, const QString &text)
    {
        dlg.ComboBox_SchKey->setCurrentIndex(key);
        dlg.Edit_SchText->setText(text);
        dlg.do_BtnSearch();
    }
};

} // namespace test_rcdlists

using namespace test_rcdlists;

// The first show asks for the clubs and lists everything; searches need a text except "all";
// the same search with the same club sends nothing, another club starts again at page 0.
TEST(RcdLists, SearchesAndClubs)
{
    RcdRig r;
    r.dlg.show();
    EXPECT_EQ(r.host.take(), (QStringList{"2102:2,1", "list1:1003,,0,1,0"}));
    r.dlg.add_UnListInfoToList(1003, 0, 1, vids(0, 28));
    EXPECT_EQ(r.dlg.LstView_ScrResult->row_Count(), 28);
    EXPECT_EQ(r.dlg.PgCtrl->currentWidget(), r.dlg.LstView_ScrResult);
    r.search(1, "");
    EXPECT_TRUE(r.host.take().isEmpty());
    ASSERT_EQ(r.env.hub.asked.size(), 1);
    EXPECT_EQ(r.env.hub.asked[0].text, r.env.T("MSG_SRCHDATA_NOTEMPTY"));
    r.search(0, "");
    EXPECT_TRUE(r.host.take().isEmpty()) << "the same search, the same club";
    // clubs arrive; ticking the box changes the selection: the same search goes out again
    std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> clubs;
    for (int g : {401, 999, 402}) {
        auto c = std::make_unique<TKZGrpOwnRdUnCut>();
        c->grp_id = g;
        c->own_count = 3;
        clubs.push_back(std::move(c));
    }
    r.dlg.do_RecGpOwnIfLst(clubs);
    EXPECT_EQ(r.dlg.fm_lmtgp->LstVw_Grps->topLevelItemCount(), 2) << "an unknown club is left out";
    EXPECT_EQ(r.dlg.fm_lmtgp->get_GrpSel(), 0) << "not ticked";
    r.dlg.fm_lmtgp->ChkBox_LmGrp->setChecked(true);
    r.dlg.fm_lmtgp->do_ReSelGps(true);
    EXPECT_EQ(r.dlg.fm_lmtgp->get_GrpSel(), 401);
    r.search(0, "");
    EXPECT_EQ(r.host.take(), QStringList{"list1:1003,,401,1,0"});
    r.dlg.add_UnListInfoToList(1003, 401, 1, vids(100, 28));
    // paging with the same club goes on; with another club it starts over
    r.dlg.fm_lmtgp->do_SrchGps("ClubB");
    EXPECT_EQ(r.dlg.fm_lmtgp->get_GrpSel(), 402);
    TKZPagedListView *lv = r.dlg.LstView_ScrResult;
    lv->resize(600, 200);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    lv->chk_NeedMore(); // the rows may all fit: the last row is in view
    EXPECT_EQ(r.host.take(), QStringList{"list1:1003,,402,1,0"});
    EXPECT_EQ(lv->row_Count(), 0);
    r.dlg.add_UnListInfoToList(1003, 402, 1, vids(200, 28));
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    lv->chk_NeedMore(); // the rows may all fit: the last row is in view
    EXPECT_EQ(r.host.take(), QStringList{"list1:1003,,402,1,1"});
    r.dlg.add_UnListInfoToList(1003, 402, 1, vids(228, 27));
    EXPECT_TRUE(lv->is_Enough());
    r.dlg.add_UnListInfoToList(1004, 402, 1, {});
    EXPECT_TRUE(r.dlg.ctrl_On()) << "an empty reply only gives the controls back";
}

// The club rows show the club's logo from the main window's icons, and the chosen row the check
// picture; choosing another row moves the check.
TEST(RcdLists, ClubRowsShowLogosAndTheChosenOnesCheck)
{
    RcdRig r;
    QList<QImage> icons;
    for (int i = 0; i < 402; ++i) {
        QImage cell(18, 18, QImage::Format_ARGB32);
        cell.fill(QColor(i % 256, i / 256, 7));
        icons << cell;
    }
    tenroUi().IMGLIST_ICONS = icons;
    auto colourOf = [](const QIcon &ic) { return ic.pixmap(18, 18).toImage().pixelColor(9, 9); };
    std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> clubs;
    for (int g : {401, 402}) {
        auto c = std::make_unique<TKZGrpOwnRdUnCut>();
        c->grp_id = g;
        clubs.push_back(std::move(c));
    }
    r.dlg.do_RecGpOwnIfLst(clubs);
    QTreeWidget *lv = r.dlg.fm_lmtgp->LstVw_Grps;
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    EXPECT_EQ(colourOf(lv->topLevelItem(0)->icon(1)), icons.at(400).pixelColor(9, 9)) << "ClubA's logo";
    EXPECT_TRUE(lv->topLevelItem(1)->icon(1).isNull()) << "ClubB has no logo";
    EXPECT_EQ(colourOf(lv->topLevelItem(0)->icon(0)), icons.at(20).pixelColor(9, 9));
    EXPECT_TRUE(lv->topLevelItem(1)->icon(0).isNull());
    r.dlg.fm_lmtgp->do_SrchGps("ClubB");
    EXPECT_TRUE(lv->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(colourOf(lv->topLevelItem(1)->icon(0)), icons.at(20).pixelColor(9, 9));
}

// With clubs listed the club panel opens only while its box is ticked; unticked it keeps just
// its first row and the type tree takes the room.
TEST(RcdLists, ClubPanelOpensOnlyWhileTicked)
{
    RcdRig r;
    r.dlg.resize(900, 600);
    r.dlg.show();
    std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> clubs;
    for (int g : {401, 402}) {
        auto c = std::make_unique<TKZGrpOwnRdUnCut>();
        c->grp_id = g;
        clubs.push_back(std::move(c));
    }
    r.dlg.do_RecGpOwnIfLst(clubs);
    TFmSchLmtGrp *f = r.dlg.fm_lmtgp;
    ASSERT_TRUE(f->Is_ShowGpList());
    EXPECT_EQ(f->height(), f->hgt_min) << "listed, not ticked";
    EXPECT_LT(r.dlg.Tvw_Tips->y(), f->hgt_min + 12);
    f->ChkBox_LmGrp->click();
    EXPECT_EQ(f->height(), 168);
    EXPECT_GE(r.dlg.Tvw_Tips->y(), f->geometry().bottom());
    // the club list fills the opened panel
    EXPECT_EQ(f->LstVw_Grps->mapTo(f, QPoint(0, f->LstVw_Grps->height())).y(), 168 - 2);
    EXPECT_EQ(f->LstVw_Grps->width(), f->width() - 4);
    f->ChkBox_LmGrp->click();
    EXPECT_EQ(f->height(), f->hgt_min);
}

// The club-name row is a caption of its own, left of the edit and whole, not a hint inside the edit
// that vanishes once the player types.
TEST(RcdLists, ClubNameRowHasItsOwnCaption)
{
    RcdRig r;
    r.dlg.resize(900, 600);
    r.dlg.show();
    std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> clubs;
    auto c = std::make_unique<TKZGrpOwnRdUnCut>();
    c->grp_id = 401;
    clubs.push_back(std::move(c));
    r.dlg.do_RecGpOwnIfLst(clubs);
    TFmSchLmtGrp *f = r.dlg.fm_lmtgp;
    f->ChkBox_LmGrp->click();
    QLabel *lbl = f->findChild<QLabel *>(QStringLiteral("Lbl_GpName"));
    ASSERT_NE(lbl, nullptr);
    ASSERT_TRUE(lbl->isVisible());
    EXPECT_EQ(lbl->text(), tenroText(QStringLiteral("CAP_SGFUTNAME")));
    EXPECT_EQ(lbl->font(), tenroUi().SFT_NORM);
    EXPECT_GE(lbl->width(), lbl->sizeHint().width()) << "caption cut";
    EXPECT_LT(lbl->geometry().right(), f->Edt_GpName->x());
    EXPECT_EQ(lbl->y(), f->Edt_GpName->y());
    EXPECT_TRUE(f->Edt_GpName->placeholderText().isEmpty());
    EXPECT_LT(f->Edt_GpName->geometry().right(), f->Btn_SrchGrp->x());
}

// On the default set's skin the club box's caption reads at 4.5 : 1 or more, ticked (bold, in
// its red) and not.
TEST(RcdLists, ClubBoxCaptionReadsOnTheSkin)
{
    RcdRig r;
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    r.dlg.apply_MainSkin();
    r.dlg.resize(900, 600);
    r.dlg.show();
    std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> clubs;
    auto c = std::make_unique<TKZGrpOwnRdUnCut>();
    c->grp_id = 401;
    clubs.push_back(std::move(c));
    r.dlg.do_RecGpOwnIfLst(clubs);
    QCheckBox *box = r.dlg.fm_lmtgp->ChkBox_LmGrp;
    ASSERT_TRUE(box->isVisible());
    for (bool ticked : {true, false}) {
        box->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(box->isChecked(), ticked);
        QStyleOptionButton o;
        o.initFrom(box);
        o.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, box);
        EXPECT_GE(tenro_TextContrast(r.dlg.grab().toImage(), text.translated(box->mapTo(&r.dlg, QPoint()))), 4.5)
            << (ticked ? "ticked" : "not ticked");
    }
}

// A type search sends the dictionary's prefix and the type number as they are.
TEST(RcdLists, TypeSearch)
{
    RcdRig r;
    QTreeWidgetItem *type = r.dlg.Tvw_Tips->topLevelItem(0)->child(1);
    r.dlg.Tvw_Tips->setCurrentItem(type);
    emit r.dlg.Tvw_Tips->itemDoubleClicked(type, 0);
    EXPECT_EQ(r.host.take(), QStringList{"list1:1000,CCREC20102,0,1,0"});
    r.dlg.add_UnListInfoToList(1000, 0, 1, vids(0, 28));
    emit r.dlg.Tvw_Tips->itemDoubleClicked(type, 0);
    EXPECT_TRUE(r.host.take().isEmpty()) << "the same type again";
    TKZPagedListView *lv = r.dlg.LstView_All;
    lv->resize(600, 200);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    lv->chk_NeedMore(); // the rows may all fit: the last row is in view
    EXPECT_EQ(r.host.take(), QStringList{"list1:1000,CCREC20102,0,1,1"});
    QTreeWidgetItem *group = r.dlg.Tvw_Tips->topLevelItem(0);
    r.dlg.set_SrchCtrlEnable(true);
    r.dlg.Tvw_Tips->setCurrentItem(group);
    emit r.dlg.Tvw_Tips->itemDoubleClicked(group, 0);
    EXPECT_TRUE(r.host.take().isEmpty()) << "a group is no type";
}

// A full page followed by an empty one: the next page is asked without the wait, once; the empty
// page completes its listing, so scrolling to the end again asks for nothing more; the other
// listing pages on as before.
TEST(RcdLists, EmptyNextPageCompletesItsListing)
{
    struct Case
    {
        const char *what;
        int32_t key;
        const char *page1;
    };
    const Case cases[] = {
        {"type listing", 1000, "list1:1000,CCREC20102,0,1,1"},
        {"search listing", 1003, "list1:1003,,0,1,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RcdRig r;
        r.dlg.show();
        r.host.take();
        r.dlg.add_UnListInfoToList(1003, 0, 1, vids(0, 28));
        QTreeWidgetItem *type = r.dlg.Tvw_Tips->topLevelItem(0)->child(1);
        r.dlg.Tvw_Tips->setCurrentItem(type);
        emit r.dlg.Tvw_Tips->itemDoubleClicked(type, 0);
        r.host.take();
        r.dlg.add_UnListInfoToList(1000, 0, 1, vids(100, 28));
        TKZPagedListView *lv = c.key == 1000 ? r.dlg.LstView_All : r.dlg.LstView_ScrResult;
        TKZPagedListView *other = c.key == 1000 ? r.dlg.LstView_ScrResult : r.dlg.LstView_All;
        lv->resize(600, 200);
        other->resize(600, 200);
        auto toEnd = [](TKZPagedListView *l) {
            l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
            l->chk_NeedMore(); // the rows may all fit: the last row is in view
        };
        toEnd(lv);
        EXPECT_EQ(r.host.take(), QStringList{QString::fromLatin1(c.page1)});
        // The next page comes while the list stays in use, and is asked once.
        EXPECT_TRUE(r.dlg.ctrl_On());
        EXPECT_TRUE(lv->isEnabled() && r.dlg.Tvw_Tips->isEnabled() && r.dlg.SBtn_ToSearch->isEnabled());
        toEnd(lv);
        EXPECT_TRUE(r.host.take().isEmpty()) << "the page is on its way";
        r.dlg.add_UnListInfoToList(c.key, 0, 1, {});
        EXPECT_TRUE(r.dlg.ctrl_On());
        EXPECT_TRUE(lv->is_Enough());
        EXPECT_EQ(lv->row_Count(), 28);
        toEnd(lv);
        EXPECT_TRUE(r.host.take().isEmpty()) << "the listing is complete";
        EXPECT_FALSE(other->is_Enough());
        toEnd(other);
        EXPECT_EQ(r.host.take().size(), 1) << "the other listing still pages";
    }
}

// Opening: free at once; a club's free recording is refused with its note; password boxes
// whose cancel sends nothing (also for a paid one).
TEST(RcdLists, OpeningChecks)
{
    RcdRig r;
    r.dlg.show();
    r.host.take();
    r.dlg.add_UnListInfoToList(1003, 0, 1,
                               {vid("free"), vid("club", false, false, 402), vid("pwd", true), vid("paid", true, true),
                                vid("fee", false, true)});
    struct Case
    {
        const char *id;
        QVector<TDlgRcdListBase::TPwdAnswer> answers;
        const char *sent;
        int feeAsked; // -1 none, else the fee flag
        bool note;
    };
    const Case cases[] = {
        {"free", {}, "info1:free,", -1, false},
        {"club", {}, "", -1, true},
        {"pwd", {{true, "s3"}}, "info1:pwd,s3", 0, false},
        {"pwd", {{true, ""}}, "", 0, false},
        {"pwd", {{false, ""}}, "", 0, false},
        {"paid", {{false, "typed"}}, "", 1, false}, // cancelled: nothing, fee or not
        {"paid", {{true, ""}}, "info1:paid,", 1, false},
        {"fee", {}, "info1:fee,", -1, false}, // paid but not locked: no password
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.sent);
        r.pwds = c.answers;
        r.askedFee.clear();
        const int boxes = int(r.env.hub.asked.size());
        r.dlg.open_Recording(c.id);
        EXPECT_EQ(r.host.take().join('|'), QString::fromLatin1(c.sent));
        if (c.feeAsked < 0)
            EXPECT_TRUE(r.askedFee.isEmpty());
        else
            EXPECT_EQ(r.askedFee, QVector<bool>{c.feeAsked == 1});
        EXPECT_EQ(int(r.env.hub.asked.size()) - boxes, c.note ? 1 : 0);
        EXPECT_EQ(r.dlg.Panel_ShowInfo->isVisible(), QString::fromLatin1(c.sent).size() > 0);
        r.dlg.set_SrchCtrlEnable(true);
        r.dlg.Panel_ShowInfo->hide();
    }
}

// The price: confirmed with enough money sends the six values as received; not enough suggests
// buying; refusals 18002 and 18003; the progress label in whole kilobytes.
TEST(RcdLists, PriceAndProgress)
{
    RcdRig r;
    r.dlg.show();
    r.host.take();
    r.me.omny_silv = 5000;
    r.env.hub.answers = {1};
    r.dlg.doRec_UsCms_Qry(5, 1, MNYTP_SILVER, 4500, "key9", "owner");
    EXPECT_EQ(r.host.take(), QStringList{"2408:5,1,2,4500,key9,owner"});
    ASSERT_FALSE(r.env.hub.asked.isEmpty());
    EXPECT_TRUE(r.env.hub.asked.last().text.contains("4,500")) << r.env.hub.asked.last().text.toStdString();
    r.env.hub.answers = {1, 2};
    r.dlg.doRec_UsCms_Qry(5, 1, MNYTP_SILVER, 6000, "key9", "owner");
    EXPECT_TRUE(r.host.take().isEmpty());
    EXPECT_TRUE(r.dlg.ctrl_On());
    r.env.hub.answers = {2};
    r.dlg.set_SrchCtrlEnable(false);
    r.dlg.doRec_UsCms_Qry(5, 1, MNYTP_SILVER, 10, "k", "o");
    EXPECT_TRUE(r.host.take().isEmpty()) << "cancelled";
    EXPECT_TRUE(r.dlg.ctrl_On());
    const int before = int(r.env.hub.asked.size());
    r.dlg.doRec_UsCms_QryErr(5, 1, MNYTP_SILVER, 10, 18002);
    r.dlg.doRec_UsCms_QryErr(5, 1, MNYTP_SILVER, 10, 18003);
    r.dlg.doRec_UsCms_QryErr(5, 1, MNYTP_SILVER, 10, 17000);
    ASSERT_EQ(int(r.env.hub.asked.size()) - before, 2);
    EXPECT_EQ(r.env.hub.asked[before].text, r.env.T("ERR_RMUNPWD"));

    r.dlg.set_UpDateProgess(10240, 2047);
    EXPECT_EQ(r.dlg.Label_ShowInfo->text(), r.env.T("MSG_SDTDOWNING") + " ( 1K / 10K )");
    EXPECT_EQ(r.dlg.ProgressBar1->value(), 20);
    r.dlg.set_UpDateProgess(10240, 10240);
    EXPECT_EQ(r.dlg.ProgressBar1->value(), 100);
    r.dlg.set_UpDateProgess(0, 0);
    EXPECT_EQ(r.dlg.ProgressBar1->value(), 100) << "no size: no division";
}
