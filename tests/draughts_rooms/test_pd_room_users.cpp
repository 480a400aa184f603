#include "PDCntRoomRig.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXRmBetClrInfo.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QBoxLayout>
#include <QMenu>

namespace pd_play_room_test {

namespace {
QStringList enabledItems(TFmPDQXNmGmPlayRm &rm)
{
    QStringList on;
    const std::pair<QAction *, const char *> items[] = {
        {rm.MenuUs_PlayApply, "apply"}, {rm.MenuUs_Usinfo, "info"},    {rm.MenuUs_UsAddFd, "friend"},
        {rm.MenuUs_UsSetPris, "block"}, {rm.MenuUs_SdMsg, "mail"},     {rm.MenuUs_TrsMoney, "money"},
        {rm.MenuUs_TickOff, "kick"},    {rm.MenuUs_ForbidMsg, "mute"}, {rm.MenuUs_PermitMsg, "unmute"},
        {rm.MenuUs_UsDisOwner, "give"}};
    for (const auto &[a, n] : items)
        if (a->isEnabled() && a->isVisible())
            on << QLatin1String(n);
    return on;
}
} // namespace

// The user menu: the owner may put out anybody but the challenger; the challenger and watchers
// see no such items; the own row gives the information only; a manager's own row nothing.
TEST(PDPlayRoomUsers, MenuRules)
{
    TPDRoomRig o;
    o.r().ini_RmInfo(7, 2, kMe, kOther);
    o.host.user(kOther)->us_pd_isinvated = true;
    o.r().USID_SHOW = QStringLiteral("u3");
    o.r().ini_UserMenu();
    EXPECT_TRUE(enabledItems(o.r()).contains("kick"));
    o.r().USID_SHOW = kOther;
    o.r().ini_UserMenu();
    EXPECT_FALSE(enabledItems(o.r()).contains("kick"));
    EXPECT_FALSE(o.r().MenuUs_TickOff->isVisible());
    // Even a stale menu never puts the challenger out.
    o.r().MenuUs_TickOff->setEnabled(true);
    o.r().MenuUs_TickOff->trigger();
    EXPECT_FALSE(o.host.calls.contains("tickoff u1"));
    o.r().USID_SHOW = kMe;
    o.r().ini_UserMenu();
    EXPECT_EQ(enabledItems(o.r()), QStringList{"info"});

    TPDRoomRig c;
    c.r().ini_RmInfo(7, 2, kOther, kMe);
    c.r().USID_SHOW = QStringLiteral("u3");
    c.r().ini_UserMenu();
    EXPECT_FALSE(c.r().MenuUs_TickOff->isVisible());
    EXPECT_TRUE(enabledItems(c.r()).contains("mail"));
    EXPECT_TRUE(c.r().ini_MngMenu());
    EXPECT_TRUE(c.r().Menu_CallMng->menuAction()->isVisible());
    EXPECT_FALSE(c.r().Menu_MngJdgGmRes->menuAction()->isVisible());

    TPDRoomRig m;
    m.me.ustp_ptf = USTPPTF_MNG;
    m.r().USID_SHOW = kMe;
    m.r().ini_UserMenu();
    EXPECT_TRUE(enabledItems(m.r()).isEmpty());
    // The moderator menu: a manager judges only a running game; others call a moderator.
    EXPECT_FALSE(m.r().ini_MngMenu());
    m.start(true);
    EXPECT_TRUE(m.r().ini_MngMenu());
    EXPECT_TRUE(m.r().Menu_MngJdgGmRes->menuAction()->isVisible());
    m.r().Menu_MngJdgBKWin->trigger();
    EXPECT_TRUE(m.host.calls.contains("judge 7 2"));
}

// Diagrams held during a game come after it, in order, each id once; outside texts stay text.
TEST(PDPlayRoomUsers, DiagramsHeldAndEscaped)
{
    TPDRoomRig r;
    r.start(true);
    auto dgm = [](const char *id, const char *note) {
        TKZHanvoSmcDgm d;
        d.sdgm_id = QLatin1String(id);
        d.sdgm_usid = QStringLiteral("u3");
        d.sdgm_note = QLatin1String(note);
        return d;
    };
    r.r().rec_UsScmDgm(dgm("d1", "first <b>bold</b> & more"));
    r.r().rec_UsScmDgm(dgm("d2", "second"));
    r.r().rec_UsScmDgm(dgm("d1", "again"));
    EXPECT_FALSE(r.r().chat_Text().contains("first"));
    r.r().doGm_Over(QString(), QStringLiteral("WL+"));
    const QString t = r.r().chat_Text();
    EXPECT_TRUE(t.contains("first <b>bold</b> & more"));
    EXPECT_LT(t.indexOf("first"), t.indexOf("second"));
    EXPECT_FALSE(t.contains("again"));
    EXPECT_FALSE(r.r().Wbw_LkOnChat->toHtml().contains("<b>bold"));
    EXPECT_EQ(r.r().List_ShowDgm->get_size(), 2);
    // Another game: nothing shown twice.
    r.start(true);
    r.r().doGm_Over(QString(), QStringLiteral("WL+"));
    EXPECT_EQ(r.r().chat_Text().count("second"), 1);
}

// Nicknames from outside go into notices as text.
TEST(PDPlayRoomUsers, HostileNicknamesStayText)
{
    TPDRoomRig r;
    r.host.user(kOther)->user_nickname = QStringLiteral("<img src=x>&amp;");
    r.start(true);
    r.r().dts_SOneDisConnect(kOther, QString());
    EXPECT_TRUE(r.r().chat_Text().contains("<img src=x>&amp;"));
    EXPECT_FALSE(r.r().Wbw_LkOnChat->toHtml().contains("<img src=x>"));
}

// Chat: Enter sends a filled line and empties it; an empty one sends nothing; the word filter
// keeps a line back. The operation tips come once.
TEST(PDPlayRoomUsers, ChatLineAndTips)
{
    TPDRoomRig r;
    r.r().Edit_ChatReturn();
    EXPECT_TRUE(r.host.calls.filter("chat").isEmpty());
    r.r().Edit_Chat->setText("hello");
    r.r().Edit_ChatReturn();
    r.r().Edit_Chat->setText("a badword");
    r.r().Edit_ChatReturn();
    EXPECT_EQ(r.host.calls.filter("chat"), QStringList{"chat 7 hello"});
    r.r().Edit_Chat->setText("twice");
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(r.r().Edit_Chat, &dbl);
    EXPECT_TRUE(r.host.calls.contains("chat 7 twice"));
    EXPECT_TRUE(r.r().chat_Text().contains("be civil"));
    r.r().add_SysTipsOnce();
    EXPECT_EQ(r.r().chat_Text().count("<MSG_PD_ONLYRD>"), 1);
    EXPECT_EQ(r.r().chat_Text().count("tip0"), 1);
}

} // namespace pd_play_room_test

namespace pd_play_room_test {

// The player whose pieces are at the bottom of the board has his panel at the bottom.
TEST(PDPlayRoomUsers, PanelOrderFollowsTheBoard)
{
    TPDRoomRig r;
    r.start(false);
    auto *col = qobject_cast<QBoxLayout *>(r.r().Panel_FstUser->parentWidget()->layout());
    ASSERT_TRUE(col);
    EXPECT_LT(col->indexOf(r.r().Panel_FstUser), col->indexOf(r.r().Panel_SctUser));
    r.r().Btn_TrsBoard->Click();
    EXPECT_GT(col->indexOf(r.r().Panel_FstUser), col->indexOf(r.r().Panel_SctUser));
}

// The picture buttons beside the board name what they do.
TEST(PDPlayRoomUsers, BoardButtonsHaveHints)
{
    TPDRoomRig r;
    for (TKZImgGdiBitBtn *b : {r.r().Btn_FullScreenP, r.r().Btn_TrsBoard, r.r().Btn_ShowCodP, r.r().Btn_ShowTools})
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
}

} // namespace pd_play_room_test

// Both draughts rooms carry the room-bet panel under the move list, hidden until the server
// reports bets on the room and hidden again when they are gone.
TEST(PDPlayRoomUsers, BetPanelShowsWhileTheRoomHasBets)
{
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    pd_play_room_test::TPDRoomRig play;
    pd_cnt_room_test::TPDCntRig cnt;
    for (TFmPDGmRoomBase *f : {static_cast<TFmPDGmRoomBase *>(&play.r()), static_cast<TFmPDGmRoomBase *>(&cnt.r())}) {
        ASSERT_TRUE(f->Panel_Bet);
        EXPECT_TRUE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(open);
        EXPECT_FALSE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
        EXPECT_TRUE(f->Panel_Bet->isHidden());
    }
}
