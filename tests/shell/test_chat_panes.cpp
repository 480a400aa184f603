// Every room's chat pane as the real window makes it, for each game kind: the chat line sends on
// Enter and on a double click (one line each); a line that may not chat sends nothing; every pane
// menu has the font entries, and offers clearing only where the text could be brought back; the
// platform's chat ban reaches the Chinese-chess contest and broadcast rooms; the room-operation
// tips go into the rooms that show them.
#include "CShellFormEnv.h"

#include "CFrameRecWnd.h"
#include "CQXMHallDesk.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CPexaRoomFactory.h"
#include "CRoomChatPane.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUiEnv.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace chatpanes {
using namespace shellenv;

// The rooms of a client of each game kind that have a chat line (the entertainment rooms, which
// every kind has, with Go's).
const QList<std::pair<TRoomKind, const char *>> &chat_Rooms(int kind)
{
    using K = TRoomKind;
    static const QList<std::pair<TRoomKind, const char *>> go = {
        {K::PlayGo, "PlayGo"}, {K::SchoolGo, "SchoolGo"},   {K::SchoolLkOnGo, "SchoolLkOnGo"}, {K::CntGmGo, "CntGmGo"},
        {K::BocGo, "BocGo"},   {K::BocLkOnGo, "BocLkOnGo"}, {K::Lottery, "Lottery"},           {K::Reward, "Reward"}};
    static const QList<std::pair<TRoomKind, const char *>> cc = {
        {K::PlayCC, "PlayCC"},   {K::SchoolCC, "SchoolCC"}, {K::SchoolLkOnCC, "SchoolLkOnCC"},
        {K::CntGmCC, "CntGmCC"}, {K::BocCC, "BocCC"},       {K::BocLkOnCC, "BocLkOnCC"}};
    static const QList<std::pair<TRoomKind, const char *>> ic = {
        {K::PlayIC, "PlayIC"},   {K::SchoolIC, "SchoolIC"}, {K::SchoolLkOnIC, "SchoolLkOnIC"},
        {K::CntGmIC, "CntGmIC"}, {K::BocIC, "BocIC"},       {K::BocLkOnIC, "BocLkOnIC"}};
    static const QList<std::pair<TRoomKind, const char *>> pd = {{K::PlayPD, "PlayPD"}, {K::CntGmPD, "CntGmPD"}};
    static const QList<std::pair<TRoomKind, const char *>> none;
    return kind == 0 ? go : kind == 1 ? cc : kind == 2 ? ic : kind == 3 ? pd : none;
}

// A double click as the mouse gives it: press, release, double click, release.
void dbl_Click(QWidget *w)
{
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    const QPointF g = w->mapToGlobal(c);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, c, g, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void press_Enter(QWidget *w)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

// What a right click on the pane shows: the visible entries of the menu that pops up, "-" for a
// separator; empty when nothing pops up.
QStringList pane_Menu(QTextBrowser *b)
{
    Q_EMIT b->customContextMenuRequested(QPoint(5, 5));
    QMenu *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList out;
    if (!m)
        return out;
    for (QAction *a : m->actions())
        if (a->isVisible())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    m->close();
    return out;
}

// The chat pane of a room that has the chat line.
TRoomChatPane *line_Pane(QObject *room)
{
    for (TRoomChatPane *p : room->findChildren<TRoomChatPane *>())
        if (p->entry())
            return p;
    return nullptr;
}

// A loaded window of a game kind with its hall, making real rooms; the frames it sends are kept.
class ChatPanesEnv : public ::testing::Test
{
protected:
    void load(int kind)
    {
        ASSERT_TRUE(env.load(kind));
        f = env.form.get();
        rooms = std::make_unique<TPexaRoomFactory>(f);
        f->m_Tabs.m_RoomFactory = rooms.get();
        // the hall as a login makes it, unlocked once the initial data are in
        f->crt_FrameHall();
        f->m_Connection.Show_Hall();
        f->Hall_UnLock();
        f->show();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { close_Rooms(); }
    TTenroFrameInterface *open(TRoomKind k, int rmid)
    {
        TTenroFrameInterface *frm = f->m_Tabs.open_Tab(k, rmid, QStringLiteral("room"), -1);
        QApplication::processEvents();
        return frm;
    }
    void close_Rooms()
    {
        while (f && f->PageControl_Main->count() > 2) {
            QWidget *page = f->PageControl_Main->widget(2);
            f->PageControl_Main->removeTab(2);
            delete page;
        }
    }
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    QString text(const char *key) const { return f->LANG_DIC->get_String(QLatin1String(key)); }

    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TPexaRoomFactory> rooms;
    std::unique_ptr<TFrameRecWnd> rec;
};

class ChatPanes : public ChatPanesEnv, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override { load(GetParam()); }
};

class ChatPanesCChs : public ChatPanesEnv
{
protected:
    void SetUp() override { load(1); }
};

class ChatPanesChess : public ChatPanesEnv
{
protected:
    void SetUp() override { load(2); }
};

TEST_P(ChatPanes, EveryRoomsChatLineSendsOneLineOnEnterAndOnADoubleClick)
{
    int rmid = 700;
    for (const auto &[kind, name] : chat_Rooms(GetParam())) {
        SCOPED_TRACE(name);
        TTenroFrameInterface *frm = open(kind, ++rmid);
        ASSERT_TRUE(frm);
        TRoomChatPane *pane = line_Pane(frm);
        ASSERT_TRUE(pane) << "no chat line";
        QLineEdit *line = pane->entry();
        ASSERT_TRUE(line->isEnabled());
        sent();
        const auto chats = [&] { return sent().filter(QStringLiteral("/902 [%1,").arg(rmid)); };

        line->setText(QStringLiteral("by double click"));
        dbl_Click(line);
        QStringList one = chats();
        ASSERT_EQ(one.size(), 1) << one.join('\n').toStdString();
        EXPECT_TRUE(one[0].contains(QStringLiteral("by double click")));
        EXPECT_TRUE(line->text().isEmpty());

        line->setText(QStringLiteral("by enter"));
        line->setFocus();
        press_Enter(line);
        EXPECT_EQ(line->window()->focusWidget(), line) << "the line keeps the focus";
        one = chats();
        ASSERT_EQ(one.size(), 1) << one.join('\n').toStdString();
        EXPECT_TRUE(one[0].contains(QStringLiteral("by enter")));
        EXPECT_TRUE(line->text().isEmpty());
        EXPECT_TRUE(line->isEnabled());

        // An empty line sends nothing; muted in the room, nothing goes either.
        dbl_Click(line);
        press_Enter(line);
        f->hall_Desk()->dotrs_UserRecForbidMsg(rmid, false);
        line->setText(QStringLiteral("muted"));
        dbl_Click(line);
        press_Enter(line);
        EXPECT_TRUE(chats().isEmpty());
        close_Rooms();
    }
}

TEST_P(ChatPanes, PaneMenusHaveTheFontEntriesAndClearOnlyWhatCanBeBroughtBack)
{
    // The panes that show a page of their own: the broadcast rooms' commentary and the record
    // viewers' text.
    const QStringList pages = {QStringLiteral("BocGo/Web_GmVaryInfo"), QStringLiteral("BocLkOnGo/Web_GmVaryInfo"),
                               QStringLiteral("BocCC/WB_GMVaryMsg"),   QStringLiteral("BocLkOnCC/WB_GMVaryMsg"),
                               QStringLiteral("BocIC/WB_GMVaryMsg"),   QStringLiteral("BocLkOnIC/WB_GMVaryMsg"),
                               QStringLiteral("QPPcGo/WB_GMVaryMsg"),  QStringLiteral("QPPcCC/WB_GMVaryMsg"),
                               QStringLiteral("QPPcIC/WB_GMVaryMsg")};
    const QString clear = text("MENU_CLRWBINFO");
    const QStringList fonts = {text("MENU_INCFTSIZE"), text("MENU_DECFTSIZE"), text("MENU_DFTFTSIZE")};
    using K = TRoomKind;
    QList<std::pair<TRoomKind, const char *>> all = chat_Rooms(GetParam());
    if (GetParam() == 0)
        all << std::pair{K::QPPcGo, "QPPcGo"} << std::pair{K::RecdLkOnGo, "RecdLkOnGo"};
    if (GetParam() == 1)
        all << std::pair{K::QPPcCC, "QPPcCC"} << std::pair{K::RecdLkOnCC, "RecdLkOnCC"};
    if (GetParam() == 2)
        all << std::pair{K::QPPcIC, "QPPcIC"} << std::pair{K::RecdLkOnIC, "RecdLkOnIC"};
    int rmid = 800;
    int seen = 0;
    for (const auto &[kind, name] : all) {
        TTenroFrameInterface *frm = open(kind, ++rmid);
        ASSERT_TRUE(frm) << name;
        for (QTextBrowser *b : frm->findChildren<QTextBrowser *>()) {
            if (b->contextMenuPolicy() != Qt::CustomContextMenu)
                continue;
            const QString where = QLatin1String(name) + QLatin1Char('/') + b->objectName();
            const QStringList menu = pane_Menu(b);
            for (const QString &e : fonts)
                EXPECT_TRUE(menu.contains(e)) << where.toStdString() << ": " << menu.join(',').toStdString();
            EXPECT_EQ(menu.contains(clear), !pages.contains(where))
                << where.toStdString() << ": " << menu.join(',').toStdString();
            EXPECT_NE(menu.value(menu.size() - 1), QStringLiteral("-"))
                << where.toStdString() << " ends in a separator";
            ++seen;
        }
        close_Rooms();
    }
    EXPECT_GE(seen, all.size());
}

// The chess school's panes: the font menu changes the pane's text and the web-font setting
// reaches both panes.
TEST_F(ChatPanesChess, TheChessSchoolPanesFollowTheFontMenuAndTheSetting)
{
    int rmid = 850;
    for (TRoomKind k : {TRoomKind::SchoolIC, TRoomKind::SchoolLkOnIC}) {
        TTenroFrameInterface *frm = open(k, ++rmid);
        ASSERT_TRUE(frm);
        for (const char *pane : {"WB_ChatInfo", "WB_RmOwnerMsg"}) {
            auto *b = frm->findChild<QTextBrowser *>(QLatin1String(pane));
            ASSERT_TRUE(b) << pane;
            Q_EMIT b->customContextMenuRequested(QPoint(5, 5));
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(m) << pane;
            m->actions().value(0)->trigger();
            m->close();
            EXPECT_EQ(b->document()->defaultFont().pixelSize(), TKZWebBSUtil::DFT_FT_SIZE + 1) << pane;
        }
        // The panes' own face differs from the program's, so that the two can be told apart.
        const QList<QTextBrowser *> panes = {frm->findChild<QTextBrowser *>(QStringLiteral("WB_ChatInfo")),
                                             frm->findChild<QTextBrowser *>(QStringLiteral("WB_RmOwnerMsg"))};
        for (QTextBrowser *b : panes)
            b->setFont(QFont(QStringLiteral("Tenro Pane Face")));
        for (bool program : {true, false}) {
            f->SETTING_DIC->INFO_USER_IsWebFontEqPrgFont = program;
            f->m_Settings.apply_UserSettings();
            for (QTextBrowser *b : panes)
                EXPECT_EQ(b->document()->defaultFont().family(),
                          program ? tenroUi().SFT_NORM.family() : QStringLiteral("Tenro Pane Face"))
                    << b->objectName().toStdString();
        }
        close_Rooms();
    }
}

// A user the platform has muted sees a disabled chat line, face and preset buttons and the forbid
// line in the contest and broadcast rooms, and his double click sends nothing; when the server
// ends the ban the open room gives them back with the permit line.
class ChatPanesBanned : public ChatPanesEnv, public ::testing::WithParamInterface<std::pair<int, TRoomKind>>
{
protected:
    void SetUp() override { load(GetParam().first); }
    // The server's word on the platform-wide ban (1/2005: user, seconds, muted, by a manager).
    static void ban(int seconds, bool muted)
    {
        TTENRONETTransActionRoot::do_ReceiveTrs(
            *ser_Message(1, 2005, ser_Seq(ser_Str("10001"), ser_Int(seconds), ser_Bool(muted), ser_Bool(false))));
    }
};

TEST_P(ChatPanesBanned, APlatformBannedUserGetsADisabledLineUntilTheBanEnds)
{
    const QString forbid = text("MSG_FORBIDMSG_SHOW");
    const QString permit = text("MSG_PERMITMSG_SHOW");
    ban(600, true);
    ASSERT_FALSE(f->IS_CanChatAll());
    TTenroFrameInterface *frm = open(GetParam().second, 901);
    ASSERT_TRUE(frm);
    TRoomChatPane *pane = line_Pane(frm);
    ASSERT_TRUE(pane);
    auto takesClick = [frm](const char *name) {
        QWidget *w = frm->findChild<QWidget *>(QLatin1String(name));
        if (auto *b = dynamic_cast<TKZImgGdiBitBtn *>(w))
            return b->S_Enabled();
        return w && w->isEnabled();
    };
    for (bool banned : {true, false}) {
        SCOPED_TRACE(banned);
        if (!banned)
            ban(0, false);
        const QString shown = pane->web()->WebBs_SShow->toPlainText();
        EXPECT_EQ(pane->entry()->isEnabled(), !banned);
        for (const char *b : {"Btn_ChatImgs", "Btn_PreChatMsg"})
            EXPECT_EQ(takesClick(b), !banned) << b;
        // The tip is told once, though creation and the room number both set the permission.
        EXPECT_EQ(shown.count(forbid), 1) << shown.toStdString();
        EXPECT_EQ(shown.count(permit), banned ? 0 : 1) << shown.toStdString();
        sent();
        pane->entry()->setText(QStringLiteral("let me"));
        dbl_Click(pane->entry());
        pane->entry()->setText(QStringLiteral("let me"));
        press_Enter(pane->entry());
        EXPECT_EQ(sent().filter(QStringLiteral("let me")).size(), banned ? 0 : 2);
    }
}

// The room-operation tips: in the rooms whose pane shows them, once per pane, only with the
// setting on (the Chinese-chess play room shows the first one only).
TEST_P(ChatPanes, RoomOperationTipsGoIntoTheRoomsThatShowThem)
{
    using K = TRoomKind;
    const QMap<TRoomKind, int> tips = {{K::PlayGo, 3}, {K::CntGmGo, 3}, {K::SchoolGo, 3}, {K::SchoolLkOnGo, 3},
                                       {K::PlayCC, 1}, {K::CntGmCC, 3}, {K::SchoolCC, 3}, {K::SchoolLkOnCC, 3},
                                       {K::PlayIC, 3}, {K::CntGmIC, 3}, {K::SchoolIC, 3}, {K::SchoolLkOnIC, 3},
                                       {K::PlayPD, 3}, {K::CntGmPD, 3}};
    // The tips' own words (the first names the full-screen button, the others the board's corner).
    const QStringList words = {text("MSG_SHTORMAXFSN"), text("MSG_SHTORSHOWCOD"), text("MSG_SHTORSHOWTPANEL")};
    int rmid = 950;
    for (bool on : {true, false}) {
        f->SETTING_DIC->INFO_USER_IsRmOpeTips = on;
        for (const auto &[kind, name] : chat_Rooms(GetParam())) {
            TTenroFrameInterface *frm = open(kind, ++rmid);
            ASSERT_TRUE(frm) << name;
            const int want = on ? tips.value(kind, 0) : 0;
            for (TRoomChatPane *p : frm->findChildren<TRoomChatPane *>()) {
                const QString shown = p->web()->WebBs_SShow->toPlainText();
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(shown.count(words[i]), i < want ? 1 : 0)
                        << name << " " << p->web()->WebBs_SShow->objectName().toStdString() << " tip " << i;
            }
            close_Rooms();
        }
    }
}

// A room link in the hall's club pane brings that room to the front, also after the pane was
// cleared from its menu.
TEST_F(ChatPanesCChs, RoomLinksInTheHallsClubPaneEnterTheRoom)
{
    TTenroFrameInterface *frm = open(TRoomKind::Lottery, 12);
    ASSERT_TRUE(frm);
    TKZWebBSUtil *club = f->frame_hall->SWebBws_GrpInfo.get();
    for (bool cleared : {false, true}) {
        if (cleared)
            club->MnWBFontOpe_ClrCnt->trigger();
        f->m_Tabs.set_Active(0);
        club->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
        int idx = -1;
        ASSERT_TRUE(f->m_Tabs.frame(12, idx));
        EXPECT_EQ(f->PageControl_Main->currentIndex(), idx) << "cleared " << cleared;
    }
}

// The hall's chat line and club chat line send on a double click as on Enter.
TEST_F(ChatPanesCChs, TheHallsChatLinesSendOnADoubleClick)
{
    TFrameHall *h = f->frame_hall;
    sent();
    h->Edit_Chat->setText(QStringLiteral("hall line"));
    dbl_Click(h->Edit_Chat);
    const QStringList one = sent();
    ASSERT_EQ(one.size(), 1) << one.join('\n').toStdString();
    EXPECT_TRUE(one[0].contains(QStringLiteral("[-1,")) && one[0].contains(QStringLiteral("hall line")));
    EXPECT_TRUE(h->Edit_Chat->text().isEmpty());
    // The club line sends to the club (-2) once the user has one; without, nothing goes.
    h->Edit_Chat_Grp->setText(QStringLiteral("club line"));
    dbl_Click(h->Edit_Chat_Grp);
    EXPECT_TRUE(h->Edit_Chat_Grp->text().isEmpty());
    for (const QString &l : sent())
        EXPECT_TRUE(l.contains(QStringLiteral("[-2,"))) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rooms, ChatPanesBanned,
                         ::testing::Values(std::pair{1, TRoomKind::CntGmCC}, std::pair{1, TRoomKind::BocCC},
                                           std::pair{1, TRoomKind::BocLkOnCC}, std::pair{0, TRoomKind::CntGmGo},
                                           std::pair{0, TRoomKind::BocGo}, std::pair{0, TRoomKind::BocLkOnGo},
                                           std::pair{2, TRoomKind::CntGmIC}, std::pair{2, TRoomKind::BocIC},
                                           std::pair{2, TRoomKind::BocLkOnIC}, std::pair{0, TRoomKind::PlayGo},
                                           std::pair{1, TRoomKind::PlayCC}, std::pair{2, TRoomKind::PlayIC},
                                           std::pair{3, TRoomKind::PlayPD}, std::pair{3, TRoomKind::CntGmPD},
                                           std::pair{0, TRoomKind::SchoolLkOnGo}, std::pair{1, TRoomKind::SchoolLkOnCC},
                                           std::pair{2, TRoomKind::SchoolLkOnIC}));

// A listener's room shows the hall's notice of the room at the head of the teacher's pane, once; a
// blank notice shows nothing and the teacher's own room none.
struct TLessonRooms
{
    int kind;
    TRoomKind listener, teacher;
};

class ChatPanesNotice : public ChatPanesEnv, public ::testing::WithParamInterface<TLessonRooms>
{
protected:
    void SetUp() override { load(GetParam().kind); }
};

TEST_P(ChatPanesNotice, AListenersRoomShowsTheHallsNoticeInTheTeachersPane)
{
    const QString notice = QStringLiteral("Lesson <b>one</b> at eight");
    for (int rmid : {31, 32, 33}) {
        TTenroRoomInfo r;
        r.room_num = rmid;
        r.room_type = 1;
        r.room_msg = rmid == 32 ? QStringLiteral("   ") : notice;
        f->frame_hall->roomAll_Add(r, false);
    }
    const auto ownerPane = [](QObject *room) {
        auto *b = room->findChild<QTextBrowser *>(QStringLiteral("WB_RmOwnerMsg"));
        return b ? b->toPlainText() : QStringLiteral("(no pane)");
    };
    TTenroFrameInterface *frm = open(GetParam().listener, 31);
    ASSERT_TRUE(frm);
    // the entry sets the number again
    frm->set_RoomNum(31);
    EXPECT_EQ(ownerPane(frm).count(notice), 1) << ownerPane(frm).toStdString();
    close_Rooms();
    frm = open(GetParam().listener, 32);
    ASSERT_TRUE(frm);
    EXPECT_TRUE(ownerPane(frm).trimmed().isEmpty()) << ownerPane(frm).toStdString();
    close_Rooms();
    frm = open(GetParam().teacher, 33);
    ASSERT_TRUE(frm);
    EXPECT_FALSE(ownerPane(frm).contains(notice)) << ownerPane(frm).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lessons, ChatPanesNotice,
                         ::testing::Values(TLessonRooms{0, TRoomKind::SchoolLkOnGo, TRoomKind::SchoolGo},
                                           TLessonRooms{1, TRoomKind::SchoolLkOnCC, TRoomKind::SchoolCC},
                                           TLessonRooms{2, TRoomKind::SchoolLkOnIC, TRoomKind::SchoolIC}));

std::string kind_Name(const ::testing::TestParamInfo<int> &i)
{
    static const char *const kinds[] = {"Go", "ChineseChess", "Chess", "Draughts"};
    return kinds[i.param];
}

INSTANTIATE_TEST_SUITE_P(GameKinds, ChatPanes, ::testing::Values(0, 1, 2, 3), kind_Name);

} // namespace chatpanes
