/*
 * Tests of the mail manager against recording fakes for its dialog, window and network, so that
 * every expectation is a plain string in a log. Each test builds mails with the fixture's list
 * helper, plays the server by calling the manager's dNtRec_ methods directly, and then checks the
 * stored boxes, the page index and the logs. A null dialog pointer in the window fake stands for a
 * closed mailbox, and a set one for an open mailbox. Blocked senders, the logged-in user and the
 * settings are shared state that a test changes before it delivers a mail.
 */
#include "CKZSysMailListMng.h"
#include "CKZUsMailMng.h"
#include "CTENROSettingInfoDic.h"
#include "ClubFakes.h"
#include "IKZMailHost.h"

namespace {
// Each callback appends one string, so a test can check order and arguments together. The
// overloads that take a lone code log an "err" tag, which tells a failure from the success
// overload of the same name.
class FakeMailDlg : public IKZMailDlg
{
public:
    void dNtRec_MoreMailLst(int32_t box, const QList<TKZUsMailInfo *> &added) override
    {
        log << QStringLiteral("more:%1:%2").arg(box).arg(added.size());
    }
    void dNtRec_MailContInfo(TKZUsMailInfo *m) override { log << QStringLiteral("cont:") + m->mail_id; }
    void dNtRec_MailContInfo(int32_t code) override { log << QStringLiteral("conterr:%1").arg(code); }
    void dNtRec_WritMail(TKZUsMailInfo *m) override { log << QStringLiteral("writ:") + m->mail_id; }
    void dNtRec_WritMail(int32_t code) override { log << QStringLiteral("writerr:%1").arg(code); }
    void dNtRec_NewMail(TKZUsMailInfo *m) override { log << QStringLiteral("new:") + m->mail_id; }
    void dNtRec_FavMail(int32_t box, TKZUsMailInfo *m) override
    {
        log << QStringLiteral("fav:%1:").arg(box) + m->mail_id;
    }
    void dNtRec_FavMail(int32_t code) override { log << QStringLiteral("faverr:%1").arg(code); }
    void dNtRec_RptMail(int32_t box, TKZUsMailInfo *m) override
    {
        log << QStringLiteral("rpt:%1:").arg(box) + m->mail_id;
    }
    void dNtRec_RptMail(int32_t code) override { log << QStringLiteral("rpterr:%1").arg(code); }
    void dNtRec_DelMailSel(int32_t box, const QStringList &ids) override
    {
        // The records still exist while the dialog removes its rows.
        int held = 0;
        // Counts how many of the ids the manager can still find while the callback runs. This
        // proves that the dialog is told before the records are dropped: with g0, g1, x, y, z
        // against a box of g0 to g2 the entry is "del:3:5:2".
        for (const QString &id : ids)
            held += mng && mng->get_Mail(box, id) ? 1 : 0;
        log << QStringLiteral("del:%1:%2:%3").arg(box).arg(ids.size()).arg(held);
    }
    void dNtRec_DelMailSel(int32_t code) override { log << QStringLiteral("delerr:%1").arg(code); }
    void dNtRec_DelMailAll(int32_t box) override { log << QStringLiteral("delall:%1").arg(box); }
    // Success already takes a single int32_t, the box, so the failure callback needs a name of its
    // own; an overload could not tell a box from a code.
    void dNtRec_DelMailAllErr(int32_t code) override { log << QStringLiteral("delallerr:%1").arg(code); }
    QStringList log;
    // Set by the fixture. While it is null the delete entry reports 0 held records.
    const TKZUsMailMng *mng = nullptr;
};

// The dialog is handed out exactly as the test set it, so one manager can be driven through the
// closed and the open case in the same test.
class FakeMailWnd : public IKZMailMainWnd
{
public:
    IKZMailDlg *getDlg_QXUserMail() override { return dialog; }
    void setRgtBtn_MailEnb(bool e) override { log << (e ? QStringLiteral("enable") : QStringLiteral("disable")); }
    void setRgtBtn_Ope_Mail(bool normal) override
    {
        log << (normal ? QStringLiteral("normal") : QStringLiteral("highlight"));
    }
    void doRBtn_Mail() override { log << QStringLiteral("open"); }
    void setFsAtn_NewMail(bool start) override { log << (start ? QStringLiteral("flash") : QStringLiteral("noflash")); }
    bool is_OwnGmPlaying() override { return playing; }
    // Not owned. Null by default, so a test that expects dialog callbacks has to set it before the
    // call that triggers them.
    IKZMailDlg *dialog = nullptr;
    bool playing = false;
    QStringList log;
};

// Requests are just recorded and never answered. A test that needs the reply must deliver it
// itself through the manager.
class FakeMailNet : public IKZMailNet
{
public:
    void dSnd_MailFstReq(const QString &usid) override { log << QStringLiteral("fst:") + usid; }
    void dSnd_MailBoxSelDel(int32_t box, const QStringList &ids) override
    {
        log << QStringLiteral("seldel:%1:").arg(box) + ids.join(QLatin1Char(','));
    }
    QStringList log;
};

// A fresh manager and fresh fakes for every test, so logs and page indexes start empty and exact
// log comparisons hold.
class MailTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        ClubCtxFixture::SetUp();
        // Tests switch INFO_SYS_NMAILADLG on this object between two deliveries, so the context
        // has to point at it rather than at a copy.
        tenroCtx().SETTING_DIC = &settings;
        dialog.mng = &mng;
    }

    // n mails "<tag>0".."<tag>n-1" of a box; the first `unread` of them unread.
    QList<TKZUsMailInfo *> list(int32_t box, int n, const QString &tag, int unread = 0, int32_t kind = MAILKD_USER)
    {
        // The result holds raw pointers into `store`, which stay valid until the fixture is
        // destroyed. Calling again with the same tag makes new records with the same ids, which is
        // how the tests produce duplicates.
        QList<TKZUsMailInfo *> out;
        for (int i = 0; i < n; ++i) {
            // Held through unique_ptr so that growth of the vector moves the pointers and not the
            // records; lists handed out earlier stay valid.
            store.push_back(std::make_unique<TKZUsMailInfo>());
            TKZUsMailInfo *m = store.back().get();
            m->mail_id = tag + QString::number(i);
            // The sender depends on the index and not on the tag: blocking "s1" hits r1 as well as
            // y1.
            m->sdus_id = QStringLiteral("s") + QString::number(i);
            m->sdus_nk = QStringLiteral("S") + QString::number(i);
            m->mail_title = QStringLiteral("T");
            m->mail_drt = box;
            m->mail_kind = kind;
            // With n = 3 and unread = 1, mail 0 is unread and mails 1 and 2 are read. The default
            // of 0 makes them all read.
            m->is_readed = i >= unread;
            out.append(m);
        }
        return out;
    }

    TTENROSettingInfoDic settings{QStringLiteral("/nonexistent-clubs-test"), false};
    FakeMailDlg dialog;
    FakeMailWnd wnd;
    FakeMailNet net;
    FakeHall hall;
    // Declared after the three fakes whose addresses it takes, so it is destroyed before them.
    TKZUsMailMng mng{&wnd, &net, &hall};
    std::vector<std::unique_ptr<TKZUsMailInfo>> store;
};
} // namespace

TEST_F(MailTest, InitialStateAndBinding)
{
    // The five boxes start as having nothing more to ask for. The report box starts open, and a
    // code outside the boxes also reads as false, so false alone does not prove that a box exists.
    for (int32_t b = 1; b <= 5; ++b)
        EXPECT_TRUE(mng.get_IsOvRq(b)) << b;
    EXPECT_FALSE(mng.get_IsOvRq(MAILBOX_RPT));
    EXPECT_EQ(mng.newMail_Drt, MAILBOX_REC);
    EXPECT_FALSE(mng.get_IsOvRq(0));
    EXPECT_FALSE(mng.get_IsOvRq(7));

    // Binding the user sends the first request and disables the button until the first lists
    // arrive.
    mng.set_SelfMailUser();
    EXPECT_EQ(net.log, QStringList{"fst:me"});
    EXPECT_EQ(wnd.log, QStringList{"disable"});
    auto l = list(MAILBOX_REC, 3, QStringLiteral("r"));
    // A null list is accepted for a box that has nothing to deliver.
    mng.dNtRec_FstMailLst(&l, nullptr, nullptr, nullptr, nullptr);
    // The same user again only re-enables the button.
    mng.set_SelfMailUser();
    EXPECT_EQ(net.log.size(), 1);
    EXPECT_EQ(wnd.log.last(), QStringLiteral("enable"));
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).size(), 3);
    // Another user empties the boxes and asks again.
    me.user_id = QStringLiteral("other");
    mng.set_SelfMailUser();
    EXPECT_EQ(net.log.last(), QStringLiteral("fst:other"));
    EXPECT_TRUE(mng.get_BoxMailList(MAILBOX_REC).isEmpty());
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 0);
}

TEST_F(MailTest, FirstListsFillBoxesAndMarkUnread)
{
    // 27 is one short of the page size of 28, so this box counts as complete, while the 28 system
    // mails leave theirs open.
    auto rec = list(MAILBOX_REC, 27, QStringLiteral("r"), 1);
    auto sys = list(MAILBOX_SYS, 28, QStringLiteral("y"));
    auto grp = list(MAILBOX_GRP, 2, QStringLiteral("g"), 2, MAILKD_GRP);
    QList<TKZUsMailInfo *> none;
    mng.dNtRec_FstMailLst(&rec, &sys, &grp, &none, nullptr);
    EXPECT_TRUE(mng.get_IsOvRq(MAILBOX_REC));
    EXPECT_FALSE(mng.get_IsOvRq(MAILBOX_SYS)); // exactly 28: more to ask for
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_SYS), 28);
    EXPECT_TRUE(mng.get_IsOvRq(MAILBOX_FAV)); // empty first list: unchanged
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_FAV), 0);
    // Both the received and the group box have unread mail here; the mark ends on the group box.
    EXPECT_EQ(mng.newMail_Drt, MAILBOX_GRP); // the last box with unread mail
    EXPECT_TRUE(mng.isfst_FstNewMail);
    // Two boxes with unread mail still give a single highlight, after the button is enabled.
    EXPECT_EQ(wnd.log, (QStringList{"enable", "highlight"}));
    const QList<TKZUsMailInfo *> r = mng.get_BoxMailList(MAILBOX_REC);
    ASSERT_EQ(r.size(), 27);
    EXPECT_EQ(r.first()->mail_id, QStringLiteral("r0"));
    // The caller keeps its own records, so the manager must not hold on to the pointers it was
    // given.
    EXPECT_NE(r.first(), rec.first()); // stored as copies
}

TEST_F(MailTest, PagesRepeatedIdsAndBlockedSenders)
{
    wnd.dialog = &dialog;
    // Of r0 to r4 this blocks r1 and r3: three are stored, yet the page index moves by the five
    // that the server sent.
    hall.blocked = {QStringLiteral("s1"), QStringLiteral("s3")};
    auto p1 = list(MAILBOX_REC, 5, QStringLiteral("r"));
    mng.dNtRec_MoreMailLst(MAILBOX_REC, &p1);
    // Blocked senders are not stored, but counted, and deleted on the server in one request.
    EXPECT_EQ(net.log, QStringList{"seldel:1:r1,r3"});
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).size(), 3);
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 5);
    EXPECT_EQ(dialog.log, QStringList{"more:1:3"});
    // The same id again: stored once, counted twice.
    auto p2 = list(MAILBOX_REC, 1, QStringLiteral("r"));
    mng.dNtRec_MoreMailLst(MAILBOX_REC, &p2);
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).size(), 3);
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 6);
    // The dialog is told how many rows were really added, here none, and not how many arrived.
    EXPECT_EQ(dialog.log.last(), QStringLiteral("more:1:0"));
    // Blocked senders outside the received box are kept.
    auto s = list(MAILBOX_SYS, 2, QStringLiteral("y"));
    mng.dNtRec_MoreMailLst(MAILBOX_SYS, &s);
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_SYS).size(), 2);
    EXPECT_EQ(net.log.size(), 1);
    // An empty later page ends the box; a page of 28 leaves it open.
    mng.dNtRec_MoreMailLst(MAILBOX_RPT, nullptr);
    EXPECT_TRUE(mng.get_IsOvRq(MAILBOX_RPT));
    auto full = list(MAILBOX_GRP, 28, QStringLiteral("g"));
    mng.dNtRec_MoreMailLst(MAILBOX_GRP, &full);
    EXPECT_FALSE(mng.get_IsOvRq(MAILBOX_GRP));
    // A box code from outside the six is ignored.
    mng.dNtRec_MoreMailLst(9, &full);
    mng.dNtRec_MoreMailLst(0, &full);
    // Two received pages, the system page, the empty report page and the full group page make five
    // entries; the codes 9 and 0 add none.
    EXPECT_EQ(dialog.log.size(), 5);
}

TEST_F(MailTest, NewMailWithAndWithoutTheDialog)
{
    auto one = list(MAILBOX_REC, 1, QStringLiteral("n"));
    // Marked read and given content on purpose: a newly delivered mail must be stored as unread
    // whatever the sender's record says, with its content counted as received.
    one[0]->is_readed = true;
    one[0]->mail_cont = QStringLiteral("hello");

    settings.INFO_SYS_NMAILADLG = false;
    mng.dNtRec_NewMail(one[0]);
    EXPECT_EQ(wnd.log, QStringList{"flash"});
    TKZUsMailInfo *stored = mng.get_Mail(MAILBOX_REC, QStringLiteral("n0"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->is_readed);
    EXPECT_TRUE(stored->is_rccont);
    EXPECT_EQ(mng.newMail_Drt, MAILDRT_NEWOBJ);
    // The pending mark points at the stored copy and not at the record passed in, so it lives only
    // as long as the box keeps that copy.
    EXPECT_EQ(mng.newMail_Obj, stored);
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 1);

    settings.INFO_SYS_NMAILADLG = true;
    auto two = list(MAILBOX_REC, 2, QStringLiteral("m"));
    mng.dNtRec_NewMail(two[1]);
    EXPECT_EQ(wnd.log.last(), QStringLiteral("open"));
    // New mail goes on top, ahead of n0.
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).first()->mail_id, QStringLiteral("m1"));
    // System mail never opens the mailbox by itself.
    auto sys = list(MAILBOX_SYS, 1, QStringLiteral("y"), 0, MAILKD_SYS);
    mng.dNtRec_NewMail(sys[0]);
    EXPECT_EQ(wnd.log.last(), QStringLiteral("flash"));

    // The same id again replaces the stored mail and keeps one row.
    mng.dNtRec_NewMail(one[0]);
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).size(), 2);
    EXPECT_EQ(mng.get_Box(MAILBOX_REC)->ids.count(QStringLiteral("n0")), 1);
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_REC).first()->mail_id, QStringLiteral("n0"));

    // With the dialog open it gets the mail and the pending mark is cleared.
    wnd.dialog = &dialog;
    // An open dialog takes the mail at once, so nothing stays pending and the mark falls back to
    // the received box.
    mng.dNtRec_NewMail(two[0]);
    EXPECT_EQ(dialog.log, QStringList{"new:m0"});
    EXPECT_EQ(mng.newMail_Drt, MAILBOX_REC);
    EXPECT_EQ(mng.newMail_Obj, nullptr);

    // Blocked sender: deleted on the server, nothing stored or shown.
    hall.blocked = {QStringLiteral("s0")};
    // For a newly delivered mail the block also applies in the group box, whereas the paged system
    // mails of a blocked sender are kept.
    auto grp = list(MAILBOX_GRP, 1, QStringLiteral("b"));
    mng.dNtRec_NewMail(grp[0]);
    EXPECT_EQ(net.log, QStringList{"seldel:3:b0"});
    EXPECT_FALSE(mng.get_Mail(MAILBOX_GRP, QStringLiteral("b0")));
    EXPECT_EQ(dialog.log.size(), 1);
    // No box: ignored.
    grp[0]->mail_drt = 12;
    // The block is lifted so that the bad box code 12 is the sole reason for the mail to be
    // ignored.
    hall.blocked.clear();
    mng.dNtRec_NewMail(grp[0]);
    mng.dNtRec_NewMail(nullptr);
    EXPECT_EQ(dialog.log.size(), 1);
}

// A player whose game runs keeps his board: the mail only flashes the button, and opens the
// mailbox again once the game is over.
TEST_F(MailTest, NewMailDuringTheOwnGameFlashesInsteadOfOpening)
{
    // The setting alone would open the mailbox, so the flash below can only come from the running
    // game.
    settings.INFO_SYS_NMAILADLG = true;
    auto mails = list(MAILBOX_REC, 2, QStringLiteral("p"));
    wnd.playing = true;
    mng.dNtRec_NewMail(mails[0]);
    EXPECT_EQ(wnd.log, QStringList{"flash"});
    // Flashing instead of opening still leaves the mail pending.
    EXPECT_EQ(mng.newMail_Obj, mng.get_Mail(MAILBOX_REC, QStringLiteral("p0")));
    wnd.playing = false;
    mng.dNtRec_NewMail(mails[1]);
    EXPECT_EQ(wnd.log, (QStringList{"flash", "open"}));
}

// newMail_Obj points into the boxes, so each path that drops the record has to clear it or it
// would dangle. Three paths are tried: deleting by selection, deleting all, and resetting the
// manager.
TEST_F(MailTest, APendingNewMailIsForgottenWhenItsRecordGoes)
{
    settings.INFO_SYS_NMAILADLG = false;
    auto one = list(MAILBOX_GRP, 1, QStringLiteral("n"));
    mng.dNtRec_NewMail(one[0]);
    ASSERT_TRUE(mng.newMail_Obj);
    const QStringList ids{QStringLiteral("n0")};
    mng.dNtRec_MailBoxSelDel(0, MAILBOX_GRP, &ids);
    EXPECT_EQ(mng.newMail_Obj, nullptr);
    EXPECT_EQ(mng.newMail_Drt, MAILBOX_REC);
    // The same mail is delivered again before each further path, because the previous one has
    // removed both record and mark.
    mng.dNtRec_NewMail(one[0]);
    mng.dNtRec_MailBoxAllDel(0, MAILBOX_GRP);
    EXPECT_EQ(mng.newMail_Obj, nullptr);
    mng.dNtRec_NewMail(one[0]);
    mng.ini_MailMng();
    EXPECT_EQ(mng.newMail_Obj, nullptr);
}

TEST_F(MailTest, ContentSentMailAndReports)
{
    wnd.dialog = &dialog;
    auto rec = list(MAILBOX_REC, 2, QStringLiteral("r"), 2);
    mng.dNtRec_FstMailLst(&rec, nullptr, nullptr, nullptr, nullptr);
    // Both mails arrive unread. Content for r1 stores the body and marks that mail as read.
    mng.dNtRec_MailContInfo(0, MAILBOX_REC, QStringLiteral("r1"), QStringLiteral("body"));
    const TKZUsMailInfo *m = mng.get_Mail(MAILBOX_REC, QStringLiteral("r1"));
    EXPECT_TRUE(m->is_readed && m->is_rccont);
    EXPECT_EQ(m->mail_cont, QStringLiteral("body"));
    // A success code for a mail the box does not hold, or for a box that does not exist, is
    // reported as error 0; a real server code such as 17101 is passed on unchanged.
    mng.dNtRec_MailContInfo(0, MAILBOX_SYS, QStringLiteral("r1"), QString());
    mng.dNtRec_MailContInfo(0, 44, QStringLiteral("r1"), QString());
    mng.dNtRec_MailContInfo(17101, MAILBOX_REC, QStringLiteral("r1"), QString());
    EXPECT_EQ(dialog.log, (QStringList{"cont:r1", "conterr:0", "conterr:0", "conterr:17101"}));

    dialog.log.clear();
    // The sent mail is built locally from the logged-in user as sender and the given receiver,
    // with a date filled in. No list of the sent box has to be loaded first, and its index goes
    // from 0 to 1.
    mng.dNtRec_MailWrite(0, QStringLiteral("w1"), true, QStringLiteral("u9"), QStringLiteral("U9"),
                         QStringLiteral("hi"), QStringLiteral("text"));
    mng.dNtRec_MailWrite(17100, QString(), false, QString(), QString(), QString(), QString());
    EXPECT_EQ(dialog.log, (QStringList{"writ:w1", "writerr:17100"}));
    const TKZUsMailInfo *w = mng.get_Mail(MAILBOX_SND, QStringLiteral("w1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sdus_id, QStringLiteral("me"));
    EXPECT_EQ(w->sdus_nk, QStringLiteral("Me"));
    EXPECT_EQ(w->rcus_nk, QStringLiteral("U9"));
    EXPECT_EQ(w->mail_drt, MAILBOX_SND);
    EXPECT_EQ(w->mail_kind, MAILKD_USER);
    EXPECT_TRUE(w->is_readed && w->is_rccont);
    EXPECT_FALSE(w->mail_datetm.isEmpty());
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_SND), 1);

    dialog.log.clear();
    mng.dNtRec_MailToRpt(0, MAILBOX_REC, QStringLiteral("r0"));
    // The sent mail is held, yet it cannot be reported: the dialog gets error 0 and the record
    // stays unmarked.
    mng.dNtRec_MailToRpt(0, MAILBOX_SND, QStringLiteral("w1"));
    mng.dNtRec_MailToRpt(0, MAILBOX_REC, QStringLiteral("zz"));
    mng.dNtRec_MailToRpt(5, MAILBOX_REC, QStringLiteral("r0"));
    EXPECT_EQ(dialog.log, (QStringList{"rpt:1:r0", "rpterr:0", "rpterr:0", "rpterr:5"}));
    EXPECT_TRUE(mng.get_Mail(MAILBOX_REC, QStringLiteral("r0"))->is_rpted);
    EXPECT_FALSE(mng.get_Mail(MAILBOX_SND, QStringLiteral("w1"))->is_rpted);
}

TEST_F(MailTest, MovingToFavourites)
{
    wnd.dialog = &dialog;
    auto rec = list(MAILBOX_REC, 3, QStringLiteral("r"), 3);
    mng.dNtRec_FstMailLst(&rec, nullptr, nullptr, nullptr, nullptr);
    // The move takes r1 out of the received box and lowers that index from 3 to 2. The index of
    // favourites stays at 0 although it gains a row.
    mng.dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("r1"));
    EXPECT_EQ(dialog.log, QStringList{"fav:1:r1"});
    EXPECT_FALSE(mng.get_Mail(MAILBOX_REC, QStringLiteral("r1")));
    const TKZUsMailInfo *f = mng.get_Mail(MAILBOX_FAV, QStringLiteral("r1"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mail_drt, MAILBOX_FAV);
    // r1 arrived unread and without content; the stored favourite is marked as read and as having
    // its content.
    EXPECT_TRUE(f->is_readed && f->is_rccont);
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 2);
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_FAV), 0);

    // A mail that favourites already hold stays there once, on top.
    auto again = list(MAILBOX_REC, 2, QStringLiteral("r"));
    // r0 is a duplicate and r1 is stored anew, but both count: the index goes from 2 to 4, and the
    // next move brings it to 3.
    mng.dNtRec_MoreMailLst(MAILBOX_REC, &again);
    mng.dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("r1"));
    EXPECT_EQ(mng.get_Box(MAILBOX_FAV)->ids, QStringList{"r1"});
    EXPECT_EQ(mng.get_Box(MAILBOX_FAV)->map.size(), 1u);

    dialog.log.clear();
    mng.dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("zz")); // not held: no change of the index
    mng.dNtRec_MailToFav(0, MAILBOX_SND, QStringLiteral("r0"));
    mng.dNtRec_MailToFav(0, -3, QStringLiteral("r0"));
    mng.dNtRec_MailToFav(17102, MAILBOX_REC, QStringLiteral("r0"));
    EXPECT_EQ(dialog.log, (QStringList{"faverr:0", "faverr:0", "faverr:0", "faverr:17102"}));
    // Still 3: none of the four failed moves touched the index.
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_REC), 3);
    // Many moves never make the offset negative.
    for (int i = 0; i < 5; ++i)
        mng.dNtRec_MailToFav(0, MAILBOX_REC, QStringLiteral("r") + QString::number(i));
    EXPECT_GE(mng.get_PgIdx(MAILBOX_REC), 0);
}

TEST_F(MailTest, DeletingSelectedAndAll)
{
    wnd.dialog = &dialog;
    auto grp = list(MAILBOX_GRP, 3, QStringLiteral("g"));
    mng.dNtRec_FstMailLst(nullptr, nullptr, &grp, nullptr, nullptr);
    const QStringList five{"g0", "g1", "x", "y", "z"};
    mng.dNtRec_MailBoxSelDel(0, MAILBOX_GRP, &five);
    EXPECT_EQ(dialog.log, QStringList{"del:3:5:2"});
    // The index drops by the number of ids in the reply and not by the records found: 3 - 5 would
    // be -2 and is held at 0, although g2 is still stored.
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_GRP), 0);
    EXPECT_EQ(mng.get_BoxMailList(MAILBOX_GRP).size(), 1);
    EXPECT_EQ(mng.get_Box(MAILBOX_GRP)->ids, QStringList{"g2"});
    mng.dNtRec_MailBoxSelDel(0, MAILBOX_GRP, nullptr);
    mng.dNtRec_MailBoxSelDel(3, MAILBOX_GRP, &five);
    mng.dNtRec_MailBoxSelDel(0, 8, &five);
    // The first entry is the successful delete checked above. Missing ids and the unknown box 8
    // report 0, the server's code 3 is passed on.
    EXPECT_EQ(dialog.log.mid(1), (QStringList{"delerr:0", "delerr:3", "delerr:0"}));

    dialog.log.clear();
    // A full page leaves the box open, so the last check shows that deleting all also closes it:
    // nothing is left to ask for.
    auto full = list(MAILBOX_GRP, 28, QStringLiteral("h"));
    mng.dNtRec_MoreMailLst(MAILBOX_GRP, &full);
    mng.dNtRec_MailBoxAllDel(0, MAILBOX_GRP);
    mng.dNtRec_MailBoxAllDel(9, MAILBOX_GRP);
    mng.dNtRec_MailBoxAllDel(0, 0);
    EXPECT_EQ(dialog.log.mid(1), (QStringList{"delall:3", "delallerr:9", "delallerr:0"}));
    EXPECT_TRUE(mng.get_BoxMailList(MAILBOX_GRP).isEmpty());
    EXPECT_EQ(mng.get_PgIdx(MAILBOX_GRP), 0);
    EXPECT_TRUE(mng.get_IsOvRq(MAILBOX_GRP));
}

TEST_F(MailTest, StoredRecordsOfClubAndSystemMail)
{
    TKZUsMailInfo club;
    club.mail_kind = MAILKD_GRP;
    // Club mail packs two names into the sender field, split by character 1. The constructor that
    // takes a pointer separates them: "Stars" stays as the sender and "Ann" appears in the display
    // name. A name without the separator is shown as it is.
    club.sdus_nk = QStringLiteral("Stars") + QChar(0x0001) + QStringLiteral("Ann");
    const TKZUsMailInfo c(&club);
    EXPECT_EQ(c.sdus_nk, QStringLiteral("Stars"));
    EXPECT_EQ(c.get_MailSdUser(), QStringLiteral("Stars < Ann >"));
    club.sdus_nk = QStringLiteral("Plain");
    EXPECT_EQ(TKZUsMailInfo(&club).get_MailSdUser(), QStringLiteral("Plain"));

    TKZUsMailInfo sys;
    sys.mail_kind = MAILKD_SYS;
    sys.mail_title = QStringLiteral("%0001%");
    sys.mail_cont = QStringLiteral("1234567");
    // System mail gets a fixed caption as its sender. The received title is replaced by its
    // display text, and the raw one is kept in mail_systitle.
    const TKZUsMailInfo s(&sys);
    EXPECT_EQ(s.sdus_id, QStringLiteral("<SMIL_CAP>"));
    EXPECT_EQ(s.sdus_nk, QStringLiteral("<SMIL_CAP>"));
    EXPECT_EQ(s.mail_systitle, QStringLiteral("%0001%"));
    EXPECT_EQ(s.mail_title, TKZSysMailListMng::SMail_MTitle(QStringLiteral("%0001%")));
    EXPECT_EQ(s.mail_cont, QStringLiteral("1234567")); // 7 characters: kept as received
    EXPECT_TRUE(s.is_rccont);
    EXPECT_FALSE(s.can_AutoShowDlg());
    const QString longer = QStringLiteral("%0002%") + QChar(1) + QStringLiteral("a") + QChar(1) + QStringLiteral("b");
    TKZUsMailInfo s2(s);
    // The raw title kept from the first conversion is what the content is formatted with; the
    // visible title has been replaced by then and could not serve.
    s2.set_MailCont(longer);
    EXPECT_EQ(s2.mail_cont, TKZSysMailListMng::SMail_MCont(QStringLiteral("%0001%"), longer));

    TKZUsMailInfo user;
    user.mail_kind = MAILKD_USER;
    const TKZUsMailInfo u(&user);
    // User mail without content is left as not received, unlike the system mail above, which
    // counts as complete on arrival.
    EXPECT_FALSE(u.is_rccont);
    EXPECT_TRUE(u.can_AutoShowDlg());
    EXPECT_TRUE(TKZUsMailInfo(nullptr).mail_id.isEmpty());
}

TEST_F(MailTest, NotesErrorsAndListLayouts)
{
    // The received box starts with nothing more to ask for and the report box starts open, so the
    // two notes get different additions. Box 7 does not exist and gets none.
    EXPECT_EQ(mng.get_MailCtReqNote(MAILBOX_REC, 5), QStringLiteral("<UMIL_MLCT>（<UMIL_ALOV>）"));
    EXPECT_EQ(mng.get_MailCtReqNote(MAILBOX_RPT, 0), QStringLiteral("<UMIL_MLCT>（<UMIL_CNMR>）"));
    EXPECT_EQ(mng.get_MailCtReqNote(7, 0), QStringLiteral("<UMIL_MLCT>"));
    struct Dic : ILangDic
    {
        QString get_String(const QString &key) const override
        {
            // The whole "%1%" is the placeholder, closing percent sign included: with 12 the note
            // is "[12]" and not "[12%]".
            return key == QLatin1String("UMIL_MLCT") ? QStringLiteral("[%1%]") : QString();
        }
    } dic2;
    tenroCtx().LANG_DIC = &dic2;
    EXPECT_EQ(mng.get_MailCtReqNote(9, 12), QStringLiteral("[12]")); // the count stays with its unit
    // The dictionary is put back because dic2 is local to this test and the error texts below
    // expect the "<KEY>" form.
    tenroCtx().LANG_DIC = &dic;

    struct ErrCase
    {
        int32_t code;
        // An empty text means the code has no message: this holds for success and for 17103, the
        // first code past the known ones.
        QString text;
    } errs[] = {{0, ""},
                {17100, "<ERR_QXCT_CTPSUSNTEXT>"},
                {17101, "<UMIL_ERR_BEPT>"},
                {17102, "<UMIL_ERR_GPEM>"},
                {17103, ""}};
    for (const auto &e : errs)
        EXPECT_EQ(TKZUsMailMng::get_NtErrMsg(e.code), e.text) << e.code;

    // The widths of each layout add up to 448 for a list 500 wide, for example 90 + 268 + 90 or 80
    // + 80 + 208 + 80. Keep that sum when a column changes. Box 0 has no columns.
    struct LayoutCase
    {
        int32_t box;
        QStringList keys;
        QList<int32_t> widths;
    } layouts[] = {
        {MAILBOX_REC, {"UMIL_SDUS", "UMIL_TITE", "USGP_MNY_DATETIME"}, {90, 268, 90}},
        {MAILBOX_FAV, {"UMIL_SDUS", "UMIL_TITE", "USGP_MNY_DATETIME"}, {90, 268, 90}},
        {MAILBOX_SYS, {"UMIL_TITE", "USGP_MNY_DATETIME"}, {328, 120}},
        {MAILBOX_GRP, {"CAP_PTGROUP", "UMIL_TITE", "USGP_MNY_DATETIME"}, {120, 208, 120}},
        {MAILBOX_SND, {"UMIL_RCUS", "UMIL_TITE", "USGP_MNY_DATETIME"}, {90, 268, 90}},
        {MAILBOX_RPT, {"UMIL_SDUS", "UMIL_RCUS", "UMIL_TITE", "USGP_MNY_DATETIME"}, {80, 80, 208, 80}},
        {0, {}, {}},
    };
    for (const auto &l : layouts) {
        QStringList keys;
        QList<int32_t> widths;
        for (const auto &c : TKZUsMailMng::get_MailListLayout(l.box, 500)) {
            keys << c.key;
            widths << c.width;
        }
        EXPECT_EQ(keys, l.keys) << l.box;
        EXPECT_EQ(widths, l.widths) << l.box;
    }

    TKZUsMailInfo m;
    m.sdus_nk = QStringLiteral("S");
    m.rcus_nk = QStringLiteral("R");
    m.mail_title = QStringLiteral("T");
    m.mail_datetm = QStringLiteral("D");
    // The texts must come in the order of the columns above, or a row would show them under the
    // wrong headings. The system box has no sender column, so its row starts with the title.
    EXPECT_EQ(TKZUsMailMng::get_MailRowTexts(MAILBOX_GRP, &m), (QStringList{"S", "T", "D"}));
    EXPECT_EQ(TKZUsMailMng::get_MailRowTexts(MAILBOX_SYS, &m), (QStringList{"T", "D"}));
    EXPECT_EQ(TKZUsMailMng::get_MailRowTexts(MAILBOX_SND, &m), (QStringList{"R", "T", "D"}));
    EXPECT_EQ(TKZUsMailMng::get_MailRowTexts(MAILBOX_RPT, &m), (QStringList{"S", "R", "T", "D"}));
    EXPECT_TRUE(TKZUsMailMng::get_MailRowTexts(MAILBOX_RPT, nullptr).isEmpty());
    // A new record is unread by default, so the unread image and the bold font are checked before
    // the flag is set.
    EXPECT_EQ(TKZUsMailMng::get_MailReadImgIdx(&m), MAILIMG_UNREAD);
    EXPECT_TRUE(TKZUsMailMng::get_MailIsBold(&m));
    m.is_readed = true;
    EXPECT_EQ(TKZUsMailMng::get_MailReadImgIdx(&m), MAILIMG_READ);
    EXPECT_FALSE(TKZUsMailMng::get_MailIsBold(&m));

    // One output list for each of the six boxes. Just the received box was filled, so the other
    // five must come back empty.
    QList<TKZUsMailInfo *> a, b, c, d, e, f;
    auto rec = list(MAILBOX_REC, 2, QStringLiteral("r"));
    mng.dNtRec_FstMailLst(&rec, nullptr, nullptr, nullptr, nullptr);
    mng.doCrt_MailList(a, b, c, d, e, f);
    EXPECT_EQ(a.size(), 2);
    EXPECT_TRUE(b.isEmpty() && c.isEmpty() && d.isEmpty() && e.isEmpty() && f.isEmpty());
}
