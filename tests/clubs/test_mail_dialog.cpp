/*
 * Drives the mail dialog together with the real mail model, with doubles for the main window, the
 * network and the hall. A click in the dialog ends as a text line in the network log, and the test
 * then plays the server by calling the model's dNtRec_ methods, which update the boxes and the
 * open dialog. Between request and answer the dialog is busy, so many tests check that state on
 * both sides of the answer. The fixture owns every mail handed to the model, and the dialog has to
 * be gone before the model it points to.
 */
#include "DlgTestEnv.h"

#include "CDlgQXUserMail.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUsMailMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUserOBJ.h"
#include "ClubFakes.h"
#include "ClubPics.h"
#include "IKZMailDlgNet.h"
#include "TitleBarLook.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <vector>

namespace {
// Stands in for the main window. The model asks it for the open dialog; null means the mailbox is
// closed, and then new mail arrives in the log as "open".
class DlgMailWnd : public IKZMailMainWnd
{
public:
    IKZMailDlg *getDlg_QXUserMail() override { return dialog; }
    void setRgtBtn_MailEnb(bool) override { }
    void setRgtBtn_Ope_Mail(bool) override { }
    void doRBtn_Mail() override { log << QStringLiteral("open"); }
    void setFsAtn_NewMail(bool start) override { log << (start ? QStringLiteral("flash") : QStringLiteral("noflash")); }
    bool is_OwnGmPlaying() override { return false; }
    IKZMailDlg *dialog = nullptr;
    QStringList log;
};

// Records each request as one line with its arguments in call order, such as "more:1:28" for box 1
// from index 28. Nothing is answered here, so a request stays pending until the test calls the
// matching dNtRec_ method.
class DlgMailNet : public IKZMailDlgNet
{
public:
    void dSnd_MailFstReq(const QString &usid) override { log << QStringLiteral("fst:") + usid; }
    void dSnd_MailBoxSelDel(int32_t box, const QStringList &ids) override
    {
        log << QStringLiteral("seldel:%1:").arg(box) + ids.join(QLatin1Char(','));
    }
    void dSnd_MailReqMore(int32_t box, int32_t pgidx) override
    {
        log << QStringLiteral("more:%1:%2").arg(box).arg(pgidx);
    }
    void dSnd_MailClrCont(int32_t box, const QString &id, bool rd) override
    {
        // The read flag is written as 0 or 1, so "cont:1:r0:0" asks for the text of a mail still
        // unread.
        log << QStringLiteral("cont:%1:%2:%3").arg(box).arg(id).arg(int(rd));
    }
    void dSnd_MailSend(bool bynick, const QString &rc, const QString &title, const QString &cont) override
    {
        log << QStringLiteral("send:%1:").arg(int(bynick)) + rc + QLatin1Char(':') + title + QLatin1Char(':') + cont;
    }
    void dSnd_MailToFav(int32_t box, const QString &id) override { log << QStringLiteral("fav:%1:").arg(box) + id; }
    void dSnd_MailToRpt(int32_t box, const QString &id) override { log << QStringLiteral("rpt:%1:").arg(box) + id; }
    void dSnd_MailBoxAllDel(int32_t box) override { log << QStringLiteral("delall:%1").arg(box); }
    void dSnd_UMailBeRd(int32_t box, const QString &id) override { log << QStringLiteral("read:%1:").arg(box) + id; }
    // Each picture tells its own index (ClubPics.h).
    QIcon list_Icon(int32_t idx) const override { return QIcon(QPixmap::fromImage(TGrpPicsRes::pic(idx, 3))); }
    QStringList log;
};

// Common setup: a logged-in user "me", settings in a temporary folder, and a model without a
// dialog. Tests fill the boxes with first() and then call open(), because the dialog picks its
// starting page from what the model holds at that moment.
class MailDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, because the lines below put this test's user and settings into the shared
        // context.
        env = std::make_unique<TDlgEnvGuard>();
        me.user_id = QStringLiteral("me");
        me.user_nickname = QStringLiteral("Me");
        tenroCtx().USER_INFO = &me;
        settings = std::make_unique<TTENROSettingInfoDic>(tmp.path(), false);
        // Set explicitly so that the check box starts checked and the closing test has a value to
        // change.
        settings->INFO_SYS_NMAILADLG = true;
        tenroCtx().SETTING_DIC = settings.get();
        mng = std::make_unique<TKZUsMailMng>(&wnd, &net, &hall);
        mng->set_SelfMailUser();
        // Drops whatever the model sent while its user was set, so a test sees only its own
        // requests.
        net.log.clear();
    }
    // The order matters: the window forgets the dialog before it is destroyed, and the dialog goes
    // before the model whose pointer it was given. The environment goes last.
    void TearDown() override
    {
        wnd.dialog = nullptr;
        dlg.reset();
        mng.reset();
        env.reset();
    }

    // Builds a mail whose texts all derive from its id, so an expected value can be read off: id
    // "r0" gives sender "Sr0", receiver "Rr0" and title "Tr0". By default it is read and has
    // content, so opening it sends nothing.
    TKZUsMailInfo *mk(int32_t box, const QString &id, bool read = true, const QString &cont = QStringLiteral("c"),
                      int32_t kind = MAILKD_USER)
    {
        store.push_back(std::make_unique<TKZUsMailInfo>());
        // The vector holds pointers, so this address stays valid when later mails make it grow.
        TKZUsMailInfo *m = store.back().get();
        m->mail_id = id;
        m->sdus_id = QStringLiteral("u") + id;
        m->sdus_nk = QStringLiteral("S") + id;
        m->rcus_id = QStringLiteral("v") + id;
        m->rcus_nk = QStringLiteral("R") + id;
        m->mail_title = QStringLiteral("T") + id;
        m->mail_datetm = QStringLiteral("2026-12-01 10:00");
        m->mail_drt = box;
        m->mail_kind = kind;
        m->is_readed = read;
        m->mail_cont = cont;
        return m;
    }
    // Makes n mails numbered from the given start: tag "r", n 3 and from 28 give r28, r29 and r30.
    QList<TKZUsMailInfo *> many(int32_t box, const QString &tag, int n, int from = 0)
    {
        QList<TKZUsMailInfo *> l;
        for (int i = from; i < from + n; ++i)
            l << mk(box, tag + QString::number(i));
        return l;
    }
    // Delivers the first lists as the server does after login. The arguments stand for boxes 1 to
    // 5 in order; the report box, 6, is not part of this delivery. The log is cleared afterwards.
    void first(QList<TKZUsMailInfo *> rec, QList<TKZUsMailInfo *> sys = {}, QList<TKZUsMailInfo *> grp = {},
               QList<TKZUsMailInfo *> fav = {}, QList<TKZUsMailInfo *> snd = {})
    {
        mng->dNtRec_FstMailLst(&rec, &sys, &grp, &fav, &snd);
        net.log.clear();
    }
    // The window learns of the dialog before it is shown, so the model can already find it during
    // the first fill. Handling the pending events lets the layout settle before sizes are checked.
    void open()
    {
        dlg = std::make_unique<TDlgQXUserMail>(mng.get(), &net);
        wnd.dialog = dlg.get();
        dlg->show();
        QCoreApplication::processEvents();
    }
    // Double-clicks a row of a box list.
    void openRow(int32_t box, int row)
    {
        QTreeWidget *lv = dlg->get_BoxList(box);
        // The double-click handler gets only the box number, so the row has to be made current
        // first.
        lv->setCurrentItem(lv->topLevelItem(row));
        dlg->LstVwDblClick(box);
    }
    int rows(int32_t box) const { return dlg->get_BoxList(box)->topLevelItemCount(); }
    // Gives an empty id for a row without a mail, so a comparison fails cleanly instead of
    // crashing.
    QString rowId(int32_t box, int row) const
    {
        const TKZUsMailInfo *m = dlg->get_RowMail(box, row);
        return m ? m->mail_id : QString();
    }
    QStringList msgs() const
    {
        QStringList out;
        for (const TKZBoxAsk &a : env->hub.asked)
            out << a.text;
        return out;
    }
    QString lastMsg() const { return env->hub.asked.isEmpty() ? QString() : env->hub.asked.last().text; }
    bool onMailView() const { return dlg->get_ActivePage() == dlg->TbSht_8; }
    // Judged relative to the dialog, so a button on a page that is not in front counts as hidden.
    // Tests open the mail view before asking about its buttons.
    bool shown(QWidget *w) const { return w->isVisibleTo(dlg.get()); }

    // TearDown releases the dialog and the model before any member is destroyed, so the mails in
    // store outlive both.
    std::unique_ptr<TDlgEnvGuard> env;
    TTenroUserInfo me;
    QTemporaryDir tmp;
    std::unique_ptr<TTENROSettingInfoDic> settings;
    DlgMailWnd wnd;
    DlgMailNet net;
    FakeHall hall;
    std::unique_ptr<TKZUsMailMng> mng;
    std::unique_ptr<TDlgQXUserMail> dlg;
    std::vector<std::unique_ptr<TKZUsMailInfo>> store;
};
} // namespace

TEST_F(MailDlgTest, ShowingFillsTheSixBoxesAndOpensWhereTheModelSays)
{
    TKZUsMailInfo *g = mk(MAILBOX_GRP, QStringLiteral("g0"), false, QString(), MAILKD_GRP);
    // Character 1 separates the sender's nickname from the club name; the list shows only the part
    // before it.
    g->sdus_nk = QStringLiteral("Boss") + QChar(1) + QStringLiteral("Rivals");
    first({mk(1, QStringLiteral("r0")), mk(1, QStringLiteral("r1"))}, {}, {g}, {}, {mk(5, QStringLiteral("d0"))});
    open();

    // Boxes count from 1, the array from 0: two received, one club and one sent mail.
    const int expected[6] = {2, 0, 1, 0, 1, 0};
    for (int32_t box = 1; box <= 6; ++box)
        EXPECT_EQ(rows(box), expected[box - 1]) << box;
    // the last box with unread mail in the first lists
    EXPECT_EQ(dlg->get_ActivePage(), dlg->get_BoxPage(MAILBOX_GRP));
    // Button 0 belongs to the write page, so button i matches box i and the club box presses
    // button 3.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg->lftbt_list[i]->Down(), i == 3) << i;
    // Opening uses up the model's note of where new mail lies; otherwise the next opening would
    // land there again.
    EXPECT_EQ(mng->newMail_Drt, MAILDRT_NONE);
    EXPECT_EQ(dlg->get_BoxList(MAILBOX_GRP)->topLevelItem(0)->text(1), QStringLiteral("Boss"));
    EXPECT_TRUE(dlg->get_BoxList(MAILBOX_GRP)->topLevelItem(0)->font(1).bold());
    EXPECT_FALSE(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(0)->font(1).bold());
    // count note and buttons
    EXPECT_EQ(dlg->boxPg[0].Lbl_CtNt->text(), mng->get_MailCtReqNote(MAILBOX_REC, 2));
    // Two mails are less than a full page of 28, so the box is known to be complete and there is
    // nothing more to ask for.
    EXPECT_FALSE(dlg->boxPg[0].SBtn_ReqMore->S_Enabled());
    EXPECT_TRUE(dlg->boxPg[0].SBtn_DelAll->S_Enabled());
    // The system box is empty, so there is nothing to delete.
    EXPECT_FALSE(dlg->boxPg[1].SBtn_DelAll->S_Enabled());
    // no report box for an ordinary user, nothing requested
    EXPECT_FALSE(shown(dlg->SBtn_Lft_7));
    EXPECT_TRUE(net.log.isEmpty());
    EXPECT_TRUE(dlg->Chk_AutoDlg->isChecked());
    EXPECT_EQ(dlg->Edt_Sd_Title->text(), env->T("UMIL_NOTI"));

    // the club mail shows its sender with the club
    openRow(MAILBOX_GRP, 0);
    // The mail came without content, so its text has to be fetched before it can be shown.
    EXPECT_EQ(net.log, QStringList{"cont:3:g0:0"});
    mng->dNtRec_MailContInfo(0, MAILBOX_GRP, QStringLiteral("g0"), QStringLiteral("hi"));
    // The mail view joins both halves of the stored name, unlike the list.
    EXPECT_EQ(dlg->Edt_Mct_Us->text(), QStringLiteral("Boss < Rivals >"));

    // a later opening without news shows the write page
    dlg.reset();
    wnd.dialog = nullptr;
    open();
    EXPECT_EQ(dlg->get_ActivePage(), dlg->Pnl_Tb[0]);
    EXPECT_TRUE(dlg->SBtn_Lft_1->Down());
}

// Every box's date column shows a whole date and time; the title column keeps room.
TEST_F(MailDlgTest, TheDateColumnFitsItsText)
{
    TKZUsMailInfo *a = mk(1, QStringLiteral("m1"));
    // With seconds the text is longer than the default date from mk, so a column measured for the
    // shorter form would cut it off.
    a->mail_datetm = QStringLiteral("2026-12-01 10:00:59");
    first({a}, {}, {}, {}, {});
    open();
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box) {
        QTreeWidget *lv = dlg->get_BoxList(box);
        // The date is the last column in each box, whatever the number of columns.
        const int date = lv->columnCount() - 1;
        // 8 pixels are kept as padding beside the text.
        EXPECT_GE(lv->columnWidth(date), lv->fontMetrics().horizontalAdvance(a->mail_datetm) + 8) << box;
        int sum = 0;
        for (int c = 0; c < lv->columnCount(); ++c) {
            EXPECT_GE(lv->columnWidth(c), 20) << box << " " << c;
            sum += lv->columnWidth(c);
        }
        // Together the columns must fit the list, so a wide date cannot push the others out of
        // view.
        EXPECT_LE(sum, lv->width()) << box;
    }
}

// With the default set's title pictures the title bar shows the icon and a close button that
// stands out from the band, inside the window; the close button closes the box.
TEST_F(MailDlgTest, TitleBarShowsTheIconAndAVisibleCloseButton)
{
    titlebarlook::TDefaultTitlePics real;
    // The test stops here if the pictures do not load, since the pixel counts below would then say
    // nothing about the layout.
    ASSERT_TRUE(real.load());
    real.apply();
    first({}, {}, {}, {}, {});
    open();
    const QImage shot = dlg->grab().toImage();
    QDir().mkpath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    EXPECT_TRUE(shot.save(QStringLiteral(TENRO_BIN_DIR "/../artifacts/mailbox_titlebar.png")));
    for (const QWidget *w : {static_cast<QWidget *>(dlg->Img_Icon), static_cast<QWidget *>(dlg->Img_Close)}) {
        SCOPED_TRACE(w == dlg->Img_Close ? "close" : "icon");
        ASSERT_TRUE(w->isVisible());
        EXPECT_GE(w->width(), 12);
        EXPECT_GE(w->height(), 12);
        // QRect's right() is the last pixel inside, x + width - 1, so the limit is the panel width
        // less one.
        EXPECT_LE(w->geometry().right(), dlg->Panel_SPF_TitlBase->width() - 1);
        EXPECT_LE(w->geometry().bottom(), dlg->Panel_SPF_TitlBase->height() - 1);
        // At least the two strokes of the close glyph stand out (none do without the pictures).
        EXPECT_GE(titlebarlook::visiblePixels(*dlg, shot, w->geometry()), 16);
    }
    EXPECT_LT(dlg->Img_Icon->geometry().right(), dlg->Lab_Caption->x());
    EXPECT_FALSE(dlg->Img_Norm->isVisible());
    // Emits the signal directly, as a click would.
    dlg->Img_Close->clicked();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(MailDlgTest, ManagerSeesTheReportBoxRequestedOnceButNoReportButton)
{
    // Must be set before opening, because the dialog decides then whether the report box is shown
    // and loaded.
    me.ustp_ptf = USTPPTF_MNG;
    first({mk(1, QStringLiteral("r0"))});
    open();
    EXPECT_TRUE(shown(dlg->SBtn_Lft_7));
    // The first lists hold no reported mails, so the dialog asks for box 6 itself, from index 0,
    // and waits.
    EXPECT_EQ(net.log, QStringList{"more:6:0"});
    EXPECT_TRUE(dlg->is_Busy());
    QList<TKZUsMailInfo *> page{mk(MAILBOX_RPT, QStringLiteral("p0"))};
    // The answer both fills the box and ends the busy state.
    mng->dNtRec_MoreMailLst(MAILBOX_RPT, &page);
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(rows(MAILBOX_RPT), 1);

    openRow(MAILBOX_REC, 0);
    EXPECT_TRUE(onMailView());
    EXPECT_FALSE(shown(dlg->SBtn_Mct_Rpt));
    EXPECT_TRUE(shown(dlg->SBtn_Mct_Fav));

    // the report box shows the reported user
    openRow(MAILBOX_RPT, 0);
    EXPECT_TRUE(shown(dlg->Edt_Mct_UsRpt));
    // For a reported mail the receiver's name is shown as the reported user: id "p0" gives "Rp0".
    EXPECT_EQ(dlg->Edt_Mct_UsRpt->text(), QStringLiteral("Rp0"));

    // a second opening does not ask again
    dlg.reset();
    wnd.dialog = nullptr;
    net.log.clear();
    // The loaded box lives in the model, not in the dialog, so a new dialog finds it there.
    open();
    EXPECT_TRUE(net.log.isEmpty());
}

TEST_F(MailDlgTest, MailViewButtonsFollowTheBox)
{
    first({mk(1, QStringLiteral("r0"))}, {mk(2, QStringLiteral("y0"))}, {mk(3, QStringLiteral("g0"))},
          {mk(4, QStringLiteral("f0"))}, {mk(5, QStringLiteral("d0"))});
    open();
    // One row for each box from 1 to 5, with the buttons and the person its mail view must show.
    struct Case
    {
        int32_t box;
        bool fav, rpt, reply;
        const char *person;
        // A sent mail shows its receiver, since the sender is the user; the other boxes show the
        // sender.
        QString shownPerson;
    } cases[] = {
        {1, true, true, true, "UMIL_SDUS", "Sr0"},    {2, true, false, false, "UMIL_SDUS", "Sy0"},
        {3, true, true, false, "UMIL_SDUS", "Sg0"},   {4, false, false, false, "UMIL_SDUS", "Sf0"},
        {5, false, false, false, "UMIL_RCUS", "Rd0"},
    };
    for (const Case &c : cases) {
        openRow(c.box, 0);
        ASSERT_TRUE(onMailView()) << c.box;
        EXPECT_EQ(shown(dlg->SBtn_Mct_Fav), c.fav) << c.box;
        EXPECT_EQ(shown(dlg->SBtn_Mct_Rpt), c.rpt) << c.box;
        EXPECT_EQ(shown(dlg->SBtn_Mct_Reply), c.reply) << c.box;
        EXPECT_TRUE(shown(dlg->SBtn_Mct_Del));
        EXPECT_FALSE(shown(dlg->Edt_Mct_UsRpt));
        // The title field gives up room to the favourite button: 236 pixels with it, 307 without.
        EXPECT_EQ(dlg->Edt_Mct_Title->width(), c.fav ? 236 : 307) << c.box;
        EXPECT_EQ(dlg->Lbl_Mct_Us->text(), env->T(c.person) + QStringLiteral(" : ")) << c.box;
        EXPECT_EQ(dlg->Edt_Mct_Us->text(), c.shownPerson) << c.box;
        // Only a system mail has its sender in bold.
        EXPECT_EQ(dlg->Edt_Mct_Us->font().bold(), c.box == MAILBOX_SYS) << c.box;
        EXPECT_EQ(dlg->lftbt_list[c.box]->Down(), true) << c.box;
    }
    EXPECT_TRUE(net.log.isEmpty()); // all read, all with content
}

TEST_F(MailDlgTest, OpeningReadingAndStepping)
{
    // Only r0 is unread and without text, so it is the one mail whose opening needs the server.
    first({mk(1, QStringLiteral("r0"), false, QString()), mk(1, QStringLiteral("r1")), mk(1, QStringLiteral("r2"))});
    open();
    EXPECT_EQ(dlg->get_ActivePage(), dlg->get_BoxPage(MAILBOX_REC));
    // Unread mail shows the closed envelope, read mail the open one.
    EXPECT_EQ(picOf(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(0)->icon(1)), QStringLiteral("other 22"));
    EXPECT_EQ(picOf(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(1)->icon(1)), QStringLiteral("other 23"));
    openRow(MAILBOX_REC, 0);
    // The view waits for the content; the double-click alone only starts the request.
    EXPECT_TRUE(dlg->is_Busy());
    EXPECT_EQ(net.log, QStringList{"cont:1:r0:0"});
    mng->dNtRec_MailContInfo(0, MAILBOX_REC, QStringLiteral("r0"), QStringLiteral("line1\r\nline2"));
    EXPECT_FALSE(dlg->is_Busy());
    ASSERT_TRUE(onMailView());
    // The server's line ends are CR LF; the text field turns each pair into one newline.
    EXPECT_EQ(dlg->RhEdt_Mct->toPlainText(), QStringLiteral("line1\nline2"));
    EXPECT_EQ(dlg->Edt_Mct_Title->text(), QStringLiteral("Tr0"));
    EXPECT_EQ(dlg->Edt_Mct_DT->text(), QStringLiteral("2026-12-01 10:00"));
    // content and read state are both known now: no read mark is needed
    EXPECT_EQ(net.log.size(), 1);
    EXPECT_FALSE(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(0)->font(1).bold());
    EXPECT_EQ(picOf(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(0)->icon(1)), QStringLiteral("other 23"));
    // Row 0 has nothing before it, so only the way forward is open.
    EXPECT_FALSE(dlg->SBtn_Mct_Pres->S_Enabled());
    EXPECT_TRUE(dlg->SBtn_Mct_Next->S_Enabled());

    // r1 and r2 are read and have content, so stepping to them sends nothing and the log stays at
    // one line.
    dlg->SBtn_Mct_NextClick();
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r1"));
    dlg->SBtn_Mct_NextClick();
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r2"));
    EXPECT_FALSE(dlg->SBtn_Mct_Next->S_Enabled());
    EXPECT_TRUE(dlg->SBtn_Mct_Pres->S_Enabled());
    // last row of a complete box: only next goes off
    dlg->SBtn_Mct_NextClick();
    EXPECT_EQ(net.log.size(), 1);
    EXPECT_FALSE(dlg->is_Busy());
    dlg->SBtn_Mct_PresClick();
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r1"));

    // reply fills the write page
    dlg->SBtn_Mct_ReplyClick();
    EXPECT_EQ(dlg->get_ActivePage(), dlg->Pnl_Tb[0]);
    // The reply goes to the sender of the mail on view, r1, and its title is set after the reply
    // prefix.
    EXPECT_EQ(dlg->Edt_Sd_Us->text(), QStringLiteral("Sr1"));
    EXPECT_EQ(dlg->Edt_Sd_Title->text(), env->T("UMIL_RWML") + QStringLiteral(" : Tr1"));
    EXPECT_TRUE(dlg->RhEdt_WrtMail->toPlainText().isEmpty());
}

TEST_F(MailDlgTest, UnreadMailWithContentIsMarkedReadOnTheServer)
{
    // Here the text is already known, so no content is fetched and only the read mark has to reach
    // the server.
    first({mk(1, QStringLiteral("r0"), false, QStringLiteral("body"))});
    open();
    openRow(MAILBOX_REC, 0);
    EXPECT_EQ(net.log, QStringList{"read:1:r0"});
    EXPECT_TRUE(mng->get_Mail(MAILBOX_REC, QStringLiteral("r0"))->is_readed);
    // The read mark needs no answer, so the dialog must not wait for one.
    EXPECT_FALSE(dlg->is_Busy());
}

TEST_F(MailDlgTest, PagingAndNextOnTheLastLoadedMail)
{
    // Exactly one full page: the model cannot tell yet whether the server has more, so asking
    // stays possible.
    first(many(1, QStringLiteral("r"), MAIL_PAGESIZE));
    open();
    EXPECT_TRUE(dlg->boxPg[0].SBtn_ReqMore->S_Enabled());
    openRow(MAILBOX_REC, MAIL_PAGESIZE - 1);
    // The button looks off on the last loaded row, but its handler is called directly below and,
    // as the box may go on, asks for the next page.
    EXPECT_FALSE(dlg->SBtn_Mct_Next->S_Enabled());
    dlg->SBtn_Mct_NextClick();
    // The index is the number of mails already loaded, 28, held in rows 0 to 27.
    EXPECT_EQ(net.log, QStringList{"more:1:28"});
    EXPECT_TRUE(dlg->is_Busy());
    // Numbering goes on at 28, so the new ids cannot replace loaded ones.
    QList<TKZUsMailInfo *> page = many(1, QStringLiteral("r"), 3, MAIL_PAGESIZE);
    mng->dNtRec_MoreMailLst(MAILBOX_REC, &page);
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(rows(MAILBOX_REC), MAIL_PAGESIZE + 3);
    EXPECT_EQ(rowId(MAILBOX_REC, MAIL_PAGESIZE), QStringLiteral("r28"));
    // still on the shown mail, and next reaches the new rows
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r27"));
    EXPECT_TRUE(dlg->SBtn_Mct_Next->S_Enabled());
    dlg->SBtn_Mct_NextClick();
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r28"));
    // a short page ends the box
    EXPECT_FALSE(dlg->boxPg[0].SBtn_ReqMore->S_Enabled());
    // 28 loaded plus 3 new make 31.
    EXPECT_EQ(dlg->boxPg[0].Lbl_CtNt->text(), mng->get_MailCtReqNote(MAILBOX_REC, 31));

    net.log.clear();
    // The system box is empty, so its request starts at index 0.
    dlg->ReqMoreClick(MAILBOX_SYS);
    EXPECT_EQ(net.log, QStringList{"more:2:0"});
    // the busy state leaves the pressed box button as it was
    QList<TKZUsMailInfo *> none;
    // An empty page is a valid answer too and has to end the waiting.
    mng->dNtRec_MoreMailLst(MAILBOX_SYS, &none);
    EXPECT_TRUE(dlg->SBtn_Lft_2->Down());
    EXPECT_FALSE(dlg->SBtn_Lft_3->Down());
    for (TKZImgGdiBitBtn *b : {dlg->SBtn_Lft_1, dlg->SBtn_Mct_Del, dlg->SBtn_Sd_Send, dlg->boxPg[0].SBtn_DelSel})
        EXPECT_TRUE(b->isEnabled() && b->S_Enabled());
    // Leaving the busy state must not switch on everything: this box is still empty, so its delete
    // button stays off.
    EXPECT_FALSE(dlg->boxPg[1].SBtn_DelAll->isEnabled());
    EXPECT_TRUE(dlg->SBtn_Mct_Pres->isEnabled());
}

TEST_F(MailDlgTest, DeletingSelectedAndAll)
{
    first(many(1, QStringLiteral("r"), 3));
    open();
    // No row is checked, so the user gets a message and the server hears nothing.
    dlg->DelSelClick(MAILBOX_REC);
    EXPECT_EQ(lastMsg(), env->T("UMIL_NOSE"));
    EXPECT_TRUE(net.log.isEmpty());

    QTreeWidget *lv = dlg->get_BoxList(MAILBOX_REC);
    // Rows 0 and 2 are checked with a gap between them, which would reveal a deletion by range.
    lv->topLevelItem(0)->setCheckState(0, Qt::Checked);
    lv->topLevelItem(2)->setCheckState(0, Qt::Checked);
    dlg->DelSelClick(MAILBOX_REC);
    EXPECT_EQ(net.log, QStringList{"seldel:1:r0,r2"});
    EXPECT_TRUE(dlg->is_Busy());
    const QStringList ids{QStringLiteral("r0"), QStringLiteral("r2")};
    // The leading 0 is the success code; the ids then tell the model what to remove.
    mng->dNtRec_MailBoxSelDel(0, MAILBOX_REC, &ids);
    EXPECT_FALSE(dlg->is_Busy());
    ASSERT_EQ(rows(MAILBOX_REC), 1);
    EXPECT_EQ(rowId(MAILBOX_REC, 0), QStringLiteral("r1"));
    EXPECT_EQ(lastMsg(), env->T("MSG_OPE_OK"));

    // select all through its label
    dlg->SelAllLabelClick(MAILBOX_REC);
    EXPECT_TRUE(dlg->boxPg[0].ChkBx_SelAll->isChecked());
    EXPECT_EQ(lv->topLevelItem(0)->checkState(0), Qt::Checked);

    // delete all: an empty box does nothing
    net.log.clear();
    dlg->DelAllClick(MAILBOX_SYS);
    EXPECT_TRUE(net.log.isEmpty());
    // Only the filled box sends a request; the rows are gone once the server confirms.
    dlg->DelAllClick(MAILBOX_REC);
    EXPECT_EQ(net.log, QStringList{"delall:1"});
    mng->dNtRec_MailBoxAllDel(0, MAILBOX_REC);
    EXPECT_EQ(rows(MAILBOX_REC), 0);
    EXPECT_FALSE(dlg->boxPg[0].SBtn_DelAll->S_Enabled());
    EXPECT_FALSE(dlg->is_Busy());
}

TEST_F(MailDlgTest, DeletingTheShownMailShowsTheNextOne)
{
    first(many(1, QStringLiteral("r"), 3));
    open();
    openRow(MAILBOX_REC, 1);
    // Starting at r1 of r0, r1, r2: deleting r1 moves on to r2, and deleting r2, now the last row,
    // falls back to r0.
    const char *expect[] = {"r2", "r0"};
    for (const char *next : expect) {
        net.log.clear();
        dlg->SBtn_Mct_DelClick();
        EXPECT_EQ(net.log, QStringList{QStringLiteral("seldel:1:") + dlg->nmail_id});
        // The id is copied before the answer, because the answer changes nmail_id to the next
        // mail.
        const QStringList ids{dlg->nmail_id};
        mng->dNtRec_MailBoxSelDel(0, MAILBOX_REC, &ids);
        ASSERT_TRUE(onMailView());
        EXPECT_EQ(dlg->nmail_id, QString::fromLatin1(next));
    }
    // r0 is the only mail left, so there is no neighbour to show and the view returns to the empty
    // box.
    const QStringList ids{dlg->nmail_id};
    dlg->SBtn_Mct_DelClick();
    mng->dNtRec_MailBoxSelDel(0, MAILBOX_REC, &ids);
    EXPECT_EQ(dlg->get_ActivePage(), dlg->get_BoxPage(MAILBOX_REC));
    EXPECT_TRUE(mng->get_BoxMailList(MAILBOX_REC).isEmpty());
}

TEST_F(MailDlgTest, SendingChecksInOrderThenSends)
{
    open();
    const QString missing = env->T("MSG_DATAEP_ERRIPT");
    // Builds the expected text by putting the field's name in brackets in place of "%1%". It works
    // on a copy because QString's replace changes the string itself.
    auto miss = [&](const char *key) {
        return QString(missing).replace(QStringLiteral("%1%"),
                                        QStringLiteral("【 ") + env->T(key) + QStringLiteral(" 】"));
    };
    // The rows fix the order of the checks: receiver missing, receiver is the user, title, then
    // text. In the second row title and text are empty as well, yet the message about the own name
    // wins.
    struct Case
    {
        QString rcv, title, cont, msg;
    } cases[] = {
        {"  ", "t", "c", miss("UMIL_RCUS")},
        {" Me ", "", "", env->T("UMIL_SDNT1")},
        {"Bob", "  ", "c", miss("UMIL_TITE")},
        {"Bob", "t", " \n  \n", miss("SMIL_CONT")},
    };
    for (const Case &c : cases) {
        dlg->Edt_Sd_Us->setText(c.rcv);
        dlg->Edt_Sd_Title->setText(c.title);
        dlg->RhEdt_WrtMail->setPlainText(c.cont);
        dlg->SBtn_Sd_SendClick();
        EXPECT_EQ(lastMsg(), c.msg) << c.rcv.toStdString();
    }
    EXPECT_TRUE(net.log.isEmpty());
    // A refused send must leave the dialog usable.
    EXPECT_FALSE(dlg->is_Busy());

    // The spaces around the name and title are cut off before sending, and newlines in the text go
    // out as CR LF.
    dlg->doShow_WriteToUser(QStringLiteral(" Bob "), QStringLiteral(" Hi "));
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("line1\nline2"));
    dlg->SBtn_Sd_SendClick();
    EXPECT_EQ(net.log, QStringList{"send:1:Bob:Hi:line1\r\nline2"});
    EXPECT_TRUE(dlg->is_Busy());
    // On success the mail is filed in the sent box under the id the server gave, n1, and that box
    // comes to the front.
    mng->dNtRec_MailWrite(0, QStringLiteral("n1"), true, QStringLiteral("b"), QStringLiteral("Bob"),
                          QStringLiteral("Hi"), QStringLiteral("line1\r\nline2"));
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(rowId(MAILBOX_SND, 0), QStringLiteral("n1"));
    EXPECT_EQ(dlg->get_ActivePage(), dlg->get_BoxPage(MAILBOX_SND));
    EXPECT_EQ(lastMsg(), env->T("MSG_OPE_OK"));

    // an error code shows its text and leaves the busy state
    dlg->SBtn_Mct_FavClick(); // nothing shown: no mail
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("x"));
    dlg->SBtn_Sd_SendClick();
    // The other arguments stay empty, since a failed send has no mail to file.
    mng->dNtRec_MailWrite(MAILERR_BEPT, {}, true, {}, {}, {}, {});
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(lastMsg(), TKZUsMailMng::get_NtErrMsg(MAILERR_BEPT));
    // The count is kept because an answer for an unknown mail must end the wait without showing
    // another message.
    const auto asked = env->hub.asked.size();
    dlg->ReqMoreClick(MAILBOX_REC);
    mng->dNtRec_MailContInfo(0, MAILBOX_REC, QStringLiteral("none"), QString());
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(env->hub.asked.size(), asked);
}

TEST_F(MailDlgTest, WriteFieldsKeepTheirLimits)
{
    open();
    dlg->doShow_WriteToUser(QStringLiteral("Bob"));
    // Without a title argument the default title is filled in.
    EXPECT_EQ(dlg->Edt_Sd_Title->text(), env->T("UMIL_NOTI"));
    dlg->Edt_Sd_Title->setText(QString(40, QLatin1Char('t')));
    // Longer input is cut, not refused: 40 characters become 30 in the title, and 400 become 300
    // in the text.
    EXPECT_EQ(dlg->Edt_Sd_Title->text().size(), 30);
    dlg->RhEdt_WrtMail->setPlainText(QString(400, QLatin1Char('c')));
    EXPECT_EQ(dlg->RhEdt_WrtMail->toPlainText().size(), 300);
    // Clearing empties the text but keeps the receiver.
    dlg->SBtn_Sd_ClrClick();
    EXPECT_TRUE(dlg->RhEdt_WrtMail->toPlainText().isEmpty());
    EXPECT_EQ(dlg->Edt_Sd_Us->text(), QStringLiteral("Bob"));
}

TEST_F(MailDlgTest, NewMailWhileWritingShowsItOnce)
{
    first({mk(1, QStringLiteral("r0"))});
    open();
    // Goes to the write page, where arriving mail takes over the view.
    dlg->LftBtnClick(0);
    TKZUsMailInfo *n = mk(1, QStringLiteral("n9"), false, QStringLiteral("news"));
    mng->dNtRec_NewMail(n);
    ASSERT_TRUE(onMailView());
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("n9"));
    // New mail is placed on top of its box.
    EXPECT_EQ(rowId(MAILBOX_REC, 0), QStringLiteral("n9"));
    // The mail came with its text, so showing it needs only the read mark.
    EXPECT_EQ(net.log, QStringList{"read:1:n9"});
    EXPECT_EQ(mng->newMail_Drt, MAILBOX_REC);
    // the same id again replaces the row
    mng->dNtRec_NewMail(n);
    EXPECT_EQ(rows(MAILBOX_REC), 2);
    EXPECT_EQ(dlg->get_RowMail(MAILBOX_REC, 0), mng->get_Mail(MAILBOX_REC, QStringLiteral("n9")));
    // sent-box news does not touch the view
    mng->dNtRec_NewMail(mk(5, QStringLiteral("d5")));
    EXPECT_EQ(rows(MAILBOX_SND), 0);
}

TEST_F(MailDlgTest, NewMailWhileClosedOpensOnThatMail)
{
    first({mk(1, QStringLiteral("r0"))});
    // No dialog is registered with the window, so the model asks the window to open the mailbox
    // and keeps the mail for it.
    mng->dNtRec_NewMail(mk(1, QStringLiteral("n1"), false, QStringLiteral("hello")));
    EXPECT_EQ(wnd.log, QStringList{"open"});
    open();
    ASSERT_TRUE(onMailView());
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("n1"));
    // Both notes are used up by the opening, so a later one does not jump to this mail again.
    EXPECT_EQ(mng->newMail_Obj, nullptr);
    EXPECT_EQ(mng->newMail_Drt, MAILDRT_NONE);
}

TEST_F(MailDlgTest, FavouriteAndReport)
{
    first({mk(1, QStringLiteral("r0")), mk(1, QStringLiteral("r1"))});
    open();
    openRow(MAILBOX_REC, 0);
    dlg->SBtn_Mct_FavClick();
    EXPECT_EQ(net.log, QStringList{"fav:1:r0"});
    EXPECT_TRUE(dlg->is_Busy());
    // The mail changes boxes only in this answer; its old box then shows the neighbour r1.
    mng->dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("r0"));
    EXPECT_FALSE(dlg->is_Busy());
    EXPECT_EQ(rows(MAILBOX_REC), 1);
    EXPECT_EQ(rowId(MAILBOX_FAV, 0), QStringLiteral("r0"));
    EXPECT_EQ(lastMsg(), env->T("MSG_OPE_OK"));
    ASSERT_TRUE(onMailView());
    EXPECT_EQ(dlg->nmail_id, QStringLiteral("r1"));

    net.log.clear();
    dlg->SBtn_Mct_RptClick();
    EXPECT_EQ(net.log, QStringList{"rpt:1:r1"});
    mng->dNtRec_MailToRpt(0, MAILBOX_REC, QStringLiteral("r1"));
    EXPECT_EQ(lastMsg(), env->T("UMIL_RPOK"));
    // Once reported, the mail cannot be reported again from this view. It stays in its box, which
    // is why it can still be moved to favourites below.
    EXPECT_FALSE(shown(dlg->SBtn_Mct_Rpt));
    EXPECT_FALSE(dlg->is_Busy());

    // the last mail of a box goes to favourites: the favourites page shows
    dlg->SBtn_Mct_FavClick();
    mng->dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("r1"));
    EXPECT_EQ(rows(MAILBOX_REC), 0);
    EXPECT_EQ(rows(MAILBOX_FAV), 2);
    EXPECT_EQ(dlg->get_ActivePage(), dlg->get_BoxPage(MAILBOX_FAV));
}

TEST_F(MailDlgTest, UserTextIsNeverReadAsMarkup)
{
    // The text holds tags and an entity; each must appear exactly as typed.
    TKZUsMailInfo *m = mk(1, QStringLiteral("x"), true, QStringLiteral("<script>alert(1)</script>\r\n<b>&amp;</b>"));
    m->sdus_nk = QStringLiteral("<i>Eve</i>");
    m->mail_title = QStringLiteral("<img src=x>");
    first({m});
    open();
    EXPECT_EQ(dlg->get_BoxList(MAILBOX_REC)->topLevelItem(0)->text(1), QStringLiteral("<i>Eve</i>"));
    openRow(MAILBOX_REC, 0);
    EXPECT_EQ(dlg->Edt_Mct_Us->text(), QStringLiteral("<i>Eve</i>"));
    EXPECT_EQ(dlg->Edt_Mct_Title->text(), QStringLiteral("<img src=x>"));
    EXPECT_EQ(dlg->RhEdt_Mct->toPlainText(), QStringLiteral("<script>alert(1)</script>\n<b>&amp;</b>"));
    // The HTML form tells escaped text from parsed markup: a typed "&amp;" has to become
    // "&amp;amp;", and a tag's brackets become entities.
    const QString html = dlg->RhEdt_Mct->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&amp;amp;")));
    // Keeps formatted text out when something is pasted into the write field.
    EXPECT_FALSE(dlg->RhEdt_WrtMail->acceptRichText());
    // Labels default to guessing the text format in Qt, so each one in the content area must be
    // fixed to plain text.
    for (QLabel *l : dlg->Panel_SPF_ContBase->findChildren<QLabel *>())
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
}

TEST_F(MailDlgTest, ClosingSavesTheAutoOpenSettingOnlyWhenChanged)
{
    const QString ini = settings->get_FilePath();
    open();
    dlg->close();
    // Nothing was changed, so closing must not even create the settings file.
    EXPECT_FALSE(QFileInfo::exists(ini));
    EXPECT_TRUE(env->mainWnd.calls.contains(QStringLiteral("del2032:100")));

    // The earlier call is dropped so that the count at the end belongs to the second closing
    // alone.
    env->mainWnd.calls.clear();
    dlg.reset();
    open();
    dlg->Chk_AutoDlg->setChecked(false);
    dlg->close();
    EXPECT_TRUE(QFileInfo::exists(ini));
    EXPECT_FALSE(settings->INFO_SYS_NMAILADLG);
    // A second object reads the same folder, which proves the value reached the disk and not just
    // the memory.
    TTENROSettingInfoDic back(tmp.path(), true);
    EXPECT_FALSE(back.INFO_SYS_NMAILADLG);
    EXPECT_EQ(env->mainWnd.calls.count(QStringLiteral("del2032:100")), 1);
}

TEST_F(MailDlgTest, Screenshot)
{
    // The mails mix Chinese names, an unread row and markup-like text, so one picture shows fonts,
    // bold rows and literal tags.
    TKZUsMailInfo *a = mk(1, QStringLiteral("m1"), false, QString());
    a->sdus_nk = QStringLiteral("黑白棋友");
    a->mail_title = QStringLiteral("周末约一盘让子棋？");
    TKZUsMailInfo *b = mk(1, QStringLiteral("m2"));
    b->sdus_nk = QStringLiteral("星位小林");
    b->mail_title = QStringLiteral("复盘的棋谱已发给你");
    TKZUsMailInfo *c = mk(1, QStringLiteral("m3"));
    c->sdus_nk = QStringLiteral("<b>Eve</b>");
    c->mail_title = QStringLiteral("Re: <script>");
    first({a, b, c}, {mk(2, QStringLiteral("y1"))}, {}, {}, {mk(5, QStringLiteral("d1"))});
    open();
    // The received box is chosen explicitly so that the picture does not depend on which page
    // opens first.
    dlg->LftBtnClick(MAILBOX_REC);
    QCoreApplication::processEvents();
    const QString dir = QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    QDir().mkpath(dir);
    const QImage img = dlg->grab().toImage();
    EXPECT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(dir + QStringLiteral("/mailbox.png")));
    // m2 has its content, so the mail view shows at once, without an answer from the server.
    openRow(MAILBOX_REC, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->grab().toImage().save(dir + QStringLiteral("/mailbox_view.png")));
    dlg->SBtn_Mct_ReplyClick();
    dlg->RhEdt_WrtMail->setPlainText(QStringLiteral("好的，周六晚上八点见。"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->grab().toImage().save(dir + QStringLiteral("/mailbox_write.png")));
    // This request is left unanswered on purpose, so the wait panel stays up and the content stays
    // disabled for the last picture.
    dlg->ReqMoreClick(MAILBOX_SYS);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->Pnl_WtInfoBase->isVisible());
    EXPECT_FALSE(dlg->Panel_SPF_ContBase->isEnabled());
    EXPECT_TRUE(dlg->grab().toImage().save(dir + QStringLiteral("/mailbox_busy.png")));
}
