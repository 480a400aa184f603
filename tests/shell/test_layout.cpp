// Every window at the screen sizes people use (1600 x 1000 and 1024 x 768), for each game kind:
// the main window with its hall and contest zone, every room frame the client of that kind makes
// and the dialogs, shown offscreen and checked for cut text, children outside their parents and
// windows larger than the screen (CLayoutCheck.h).
#include "CShellFormEnv.h"

#include "CKZRoomTabBar.h"
#include "CLayoutCheck.h"
#include "CPexaRoomFactory.h"
#include "CTenroLayerBoardCtrl.h"

#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CFmGOQXCntGmRm.h"
#include "CFramePlayGoRoom.h"
#include "CDialogUserInfo.h"
#include "CDlgCCGmConsult.h"
#include "CDlgCmRtLmtGrpAsg.h"
#include "CDlgCmRtLmtInfo.h"
#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCmRtLmtUIdAsg.h"
#include "CDlgCmRwdIf.h"
#include "CDlgQXGrpMny.h"
#include "CDlgQXUsGrpInfoOpe2.h"
#include "CDlgCrtNewRm.h"
#include "CDlgSdMVolCtrl.h"
#include "CDlgSelfMnyBox.h"
#include "CQXMWalletDesk.h"
#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgCsmCtMngUpdRgsLmt.h"
#include "CDlgCsmVtbMng.h"
#include "CDlgEditGmTime.h"
#include "CDlgICGmConsult.h"
#include "CDlgIChsQPStudy.h"
#include "CFrameICHSPlayRoom.h"
#include "CTenroContext.h"
#include "CDlgMngFnc.h"
#include "CDlgMsgNtInput.h"
#include "CDlgPDGmConsult.h"
#include "CFmPDQXNmGmPlayRm.h"
#include "CFmPDQXCntGmRm.h"
#include "CDlgQXCntOpe.h"
#include "CQXMDlgMnger.h"
#include "CDlgRmBetIfAll.h"
#include "CKZQXRmBetClrInfo.h"
#include "CDlgSendVirMoney.h"
#include "CDlgToSrchUser.h"
#include "dlgfrms/CDialogFaceImgs.h"
#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDialogIptPwdToRm.h"
#include "dlgfrms/CDialogRecShortMsg.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "dlgfrms/CDlgCntRemind.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "dlgfrms/CDlgGrpCtRgsNt.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"
#include "dlgfrms/CDlgSrvLst.h"
#include "dlgfrms/CDlgStrInput.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace layouttest {
using namespace shellenv;

struct TLayoutCase
{
    int kind;
    QSize screen;
};

// The room frames a client of each game kind makes, and those every kind makes.
const QList<TRoomKind> &rooms_Of(int kind)
{
    static const QList<TRoomKind> go = {
        TRoomKind::PlayGo, TRoomKind::SchoolGo,  TRoomKind::SchoolLkOnGo, TRoomKind::CntGmGo, TRoomKind::VRGmGo,
        TRoomKind::BocGo,  TRoomKind::BocLkOnGo, TRoomKind::RecdLkOnGo,   TRoomKind::QPPcGo,  TRoomKind::SGFMaker};
    static const QList<TRoomKind> cc = {TRoomKind::PlayCC,    TRoomKind::SchoolCC,   TRoomKind::SchoolLkOnCC,
                                        TRoomKind::CntGmCC,   TRoomKind::VRGmCC,     TRoomKind::BocCC,
                                        TRoomKind::BocLkOnCC, TRoomKind::RecdLkOnCC, TRoomKind::QPPcCC};
    static const QList<TRoomKind> ic = {TRoomKind::PlayIC,    TRoomKind::SchoolIC,   TRoomKind::SchoolLkOnIC,
                                        TRoomKind::CntGmIC,   TRoomKind::VRGmIC,     TRoomKind::BocIC,
                                        TRoomKind::BocLkOnIC, TRoomKind::RecdLkOnIC, TRoomKind::QPPcIC};
    static const QList<TRoomKind> pd = {TRoomKind::PlayPD, TRoomKind::CntGmPD, TRoomKind::QPPcPD};
    static const QList<TRoomKind> none;
    return kind == 0 ? go : kind == 1 ? cc : kind == 2 ? ic : kind == 3 ? pd : none;
}
const QList<TRoomKind> kEveryKindRooms = {TRoomKind::Lottery, TRoomKind::Reward, TRoomKind::NetBoc};

// In the order of TRoomKind.
QString room_Name(TRoomKind k)
{
    static const char *const names[] = {
        "PlayGo",     "SchoolGo",   "SchoolLkOnGo", "CntGmGo",      "VRGmGo",  "BocGo",  "BocLkOnGo",
        "RecdLkOnGo", "RecdLkOnCC", "RecdLkOnIC",   "QPPcGo",       "QPPcCC",  "QPPcIC", "QPPcPD",
        "SGFMaker",   "PlayCC",     "SchoolCC",     "SchoolLkOnCC", "PlayIC",  "PlayPD", "CntGmPD",
        "CntGmCC",    "VRGmCC",     "BocCC",        "BocLkOnCC",    "CntGmIC", "VRGmIC", "BocIC",
        "BocLkOnIC",  "SchoolIC",   "SchoolLkOnIC", "Lottery",      "Reward",  "NetBoc"};
    return QStringLiteral("room ") + QLatin1String(names[int(k)]);
}

// The dialogs that stand on their own (made without a host), by name.
struct TDlgMaker
{
    const char *name;
    std::function<QWidget *()> make;
};
template <class T> TDlgMaker dlg(const char *name)
{
    return {name, [] { return static_cast<QWidget *>(new T()); }};
}
const QList<TDlgMaker> &dialogs()
{
    static const QList<TDlgMaker> all = {
        dlg<TDialogGameRequest>("GameRequest"),
        dlg<TDialogInvate>("Invitation"),
        dlg<TDialogFaceImgs>("FaceImages"),
        dlg<TDialogIptPwdToRm>("RoomPassword"),
        dlg<TDialogRecShortMsg>("ShortMessage"),
        dlg<TDialogWaitSvInfo>("WaitServer"),
        dlg<TDlgCntRemind>("ContestReminder"),
        dlg<TDlgGmTpSel>("GameTypeChoice"),
        dlg<TDlgGrpCtRgsNt>("ClubContestNote"),
        dlg<TDlgQXCntGuessFst>("GuessFirst"),
        dlg<TDlgSrvLst>("ServerList"),
        dlg<TDlgStrInput>("TextInput"),
        dlg<TDialogSysInfoQuery2>("SystemQuestion2"),
        dlg<TDialogSysInfoQuery3>("SystemQuestion3"),
        dlg<TDlgEditGmTime>("EditGameTime"),
        dlg<TDialogUserInfo>("UserInformation"),
        dlg<TDlgSendVirMoney>("SendMoney"),
        dlg<TDlgMngFnc>("ModeratorFunctions"),
        dlg<TDlgToSrchUser>("SearchUser"),
        dlg<TDlgCCGmConsult>("ChineseChessTerms"),
        dlg<TDlgICGmConsult>("ChessTerms"),
        dlg<TDlgPDGmConsult>("DraughtsTerms"),
        {"RoomBets",
         [] {
             // as a room opens it: with the room's bet information
             auto *d = new TDlgRmBetIfAll();
             d->iniData_BetIf_Copy(TKZQXRmBetClrInfo());
             return static_cast<QWidget *>(d);
         }},
        dlg<TDlgCmRtLmtUIdInfo>("EntryLimitUsers"),
        dlg<TDlgCmRtLmtGrpInfo>("EntryLimitClubs"),
        dlg<TDlgCmRtLmtScrInfo>("EntryLimitScores"),
        dlg<TDlgCmRwdIfFq>("RewardsBestOfN"),
        dlg<TDlgCmRwdIfPdb>("RewardsTwoStage"),
        dlg<TDlgCmRwdIfGdp>("RewardsTeamTwoStage"),
        dlg<TDlgCmRwdIfGpg>("RewardsTeamOrder"),
        {"ClubFund",
         [] {
             // every page button shown, as the club's creator sees them
             auto *d = new TDlgQXGrpMny([] { return static_cast<TKZUserGroup *>(nullptr); }, nullptr);
             return static_cast<QWidget *>(d);
         }},
        {"ClubList",
         [] {
             // the applications page, as a club's manager opens it
             auto *d = new TDlgQXUsGrpInfoOpe2(nullptr, nullptr, nullptr);
             d->PgCtrl->setCurrentIndex(0);
             return static_cast<QWidget *>(d);
         }},
        {"ClubListAll",
         [] {
             // the club list with its details under it
             auto *d = new TDlgQXUsGrpInfoOpe2(nullptr, nullptr, nullptr);
             d->PgCtrl->setCurrentIndex(1);
             return static_cast<QWidget *>(d);
         }},
        dlg<TDlgCsmCtMngUpdRgsLmt>("RegistrationLimit"),
        dlg<TDlgCsmCtGmTmOpe>("ContestGameTimes"),
        dlg<TDlgCmRtLmtGrpAsg>("EntryClubsEdit"),
        dlg<TDlgMsgNtInput>("ContestNote"),
        dlg<TDlgCmRtLmtScrAsg>("EntryScoresEdit"),
        dlg<TDlgCsmVtbMng>("ContestBoard"),
        dlg<TDlgCmRtLmtUIdAsg>("EntryUsersEdit"),
        dlg<TDlgCrtNewRm>("CreateRoom"),
        {"Volumes",
         [] {
             static int mic = 50, wave = 50;
             return static_cast<QWidget *>(new TDlgSdMVolCtrl(&mic, &wave));
         }},
    };
    return all;
}

// A board takes its panel's space: the largest shown layer of each board panel fills three
// quarters of the panel's width or height at least, whatever the room's size. Panels under 300
// pixels high hold the broadcast rooms' live small boards, which keep their small size.
QStringList boards_Small(const QWidget *room)
{
    QHash<const QWidget *, QSize> largest;
    for (const QWidget *w : room->findChildren<QWidget *>()) {
        const auto *l = dynamic_cast<const TTenroBoardLayer *>(w);
        if (!l || !l->isVisible() || !l->parentWidget() || l->parentWidget()->height() < 300)
            continue;
        QSize &b = largest[l->parentWidget()];
        if (l->width() * l->height() > b.width() * b.height())
            b = l->size();
    }
    QStringList out;
    for (auto it = largest.cbegin(); it != largest.cend(); ++it) {
        const QSize p = it.key()->size(), b = it.value();
        if (b.width() * 4 < p.width() * 3 && b.height() * 4 < p.height() * 3)
            out << QStringLiteral("board of %1x%2 in a panel of %3x%4")
                       .arg(b.width())
                       .arg(b.height())
                       .arg(p.width())
                       .arg(p.height());
    }
    return out;
}

// A line edit its parent's layout does not hold sits where it was made, over what the layout
// placed: an empty box nobody can tell the use of.
bool in_Layout(const QLayout *l, const QWidget *w)
{
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem *it = l->itemAt(i);
        if (it->widget() == w || (it->layout() && in_Layout(it->layout(), w)))
            return true;
    }
    return false;
}

QStringList unlaid_Edits(const QWidget *room)
{
    QStringList out;
    for (const QLineEdit *e : room->findChildren<QLineEdit *>()) {
        const QWidget *p = e->parentWidget();
        if (e->isVisible() && p && p->layout() && !in_Layout(p->layout(), e))
            out << QStringLiteral("%1 at %2,%3 outside its parent's layout")
                       .arg(e->objectName().isEmpty() ? QStringLiteral("a line edit") : e->objectName())
                       .arg(e->x())
                       .arg(e->y());
    }
    return out;
}

// A picture label smaller than its picture shows only a part of it (a face cut in half).
QStringList pictures_Cut(const QWidget *room)
{
    QStringList out;
    for (const QLabel *l : room->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->hasScaledContents() || l->pixmap().isNull())
            continue;
        const QSize need = l->pixmap().deviceIndependentSize().toSize(), have = l->contentsRect().size();
        if (need.width() > have.width() || need.height() > have.height())
            out << QStringLiteral("%1: picture of %2x%3 in %4x%5")
                       .arg(l->objectName())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(have.width())
                       .arg(have.height());
    }
    return out;
}

// A button that shows only a picture tells what it does when the pointer rests on it.
QStringList mute_Icons(const QWidget *room)
{
    QStringList out;
    for (const QAbstractButton *b : room->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().trimmed().isEmpty() && b->toolTip().trimmed().isEmpty())
            out << QStringLiteral("%1: a picture without a hint")
                       .arg(b->objectName().isEmpty() ? QStringLiteral("a button") : b->objectName());
    return out;
}

void settle();

// A listener's count-down while the teacher is away (shown here for the room's check): it covers
// neither the teacher's line nor the teacher's pane.
QStringList clock_Covers(QWidget *room)
{
    auto *clock = room->findChild<QLabel *>(QStringLiteral("STmS_OwDisNet"));
    if (!clock)
        return {};
    clock->setText(QStringLiteral("01:53"));
    clock->show();
    settle();
    QStringList out;
    const QRect c(clock->mapTo(room, QPoint(0, 0)), clock->size());
    for (const char *name : {"Label_RmOwnerInfo", "Label_UsRmOwner", "WB_RmOwnerMsg"}) {
        const auto *w = room->findChild<QWidget *>(QLatin1String(name));
        if (w && w->isVisible() && c.intersects(QRect(w->mapTo(room, QPoint(0, 0)), w->size())))
            out << QStringLiteral("the count-down covers ") + QLatin1String(name);
    }
    return out;
}

// Shown children of a panel that cover each other.
QStringList overlapping(const QWidget *panel)
{
    QStringList out;
    QList<const QWidget *> shown;
    for (const QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown << w;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out << shown[i]->objectName() + QStringLiteral(" covers ") + shown[j]->objectName();
    return out;
}

// The room types' colours in the hall's room list, each against the rows it may lie on.
QStringList faint_RoomTypes(TFrameHall *hall)
{
    int num = 800;
    // every type, and every status of the coloured groups (a finished game reads grey)
    for (int type : {1, 3, 4, 5, 11, 21, 22})
        for (int status : {1, 2, 3, 4, 5}) {
            TTenroRoomInfo r;
            r.room_num = ++num;
            r.room_type = type;
            r.room_status = status;
            hall->roomAll_Add(r, false);
        }
    QStringList out;
    const QTreeWidget *v = hall->ListView_RmInfo_All;
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = v->topLevelItem(i);
        for (int col : {1, 8}) {
            const QBrush fg = it->foreground(col), bg = it->background(col);
            for (QPalette::ColorRole row : {QPalette::Base, QPalette::AlternateBase}) {
                if (row == QPalette::AlternateBase && !v->alternatingRowColors())
                    continue;
                const QColor text = fg.style() == Qt::NoBrush ? v->palette().color(QPalette::Text) : fg.color();
                const QColor back = bg.style() == Qt::NoBrush ? v->palette().color(row) : bg.color();
                const double ratio = tenro_Contrast(text.rgb(), back.rgb());
                const QString msg =
                    QStringLiteral("room list: \"%1\" at %2 : 1").arg(it->text(col)).arg(ratio, 0, 'f', 1);
                if (ratio < 4.5 && !out.contains(msg))
                    out << msg;
            }
        }
    }
    return out;
}

// The all-users list shows every column, the activity column its longest text, without scrolling.
QStringList users_Cut(TFrameHall *hall)
{
    QStringList out;
    const QTreeWidget *v = hall->ListView_UsInfo_All;
    if (v->header()->length() > v->viewport()->width())
        out << QStringLiteral("user list: columns of %1 pixels in a list of %2")
                   .arg(v->header()->length())
                   .arg(v->viewport()->width());
    const QString busy = tenroText(QStringLiteral("USER_PSGMING"));
    if (v->fontMetrics().horizontalAdvance(busy) + 8 > v->columnWidth(5))
        out << QStringLiteral("user list: \"%1\" cut in a column of %2").arg(busy).arg(v->columnWidth(5));
    return out;
}

// The room list shows every column without scrolling sideways, the room text's caption whole.
QStringList rooms_Cut(TFrameHall *hall)
{
    QStringList out;
    const QTreeWidget *v = hall->ListView_RmInfo_All;
    if (v->header()->length() > v->viewport()->width())
        out << QStringLiteral("room list: columns of %1 pixels in a list of %2")
                   .arg(v->header()->length())
                   .arg(v->viewport()->width());
    const int last = v->columnCount() - 1;
    if (v->header()->sectionSizeHint(last) > v->columnWidth(last))
        out << QStringLiteral("room list: \"%1\" cut in a column of %2")
                   .arg(v->headerItem()->text(last).trimmed())
                   .arg(v->columnWidth(last));
    return out;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QString report(const QString &window, const QStringList &found)
{
    return window + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "));
}

class WindowLayout : public ::testing::TestWithParam<TLayoutCase>
{ };

TEST_P(WindowLayout, NoTextCutNothingOutsideItsParentNoWindowBeyondTheScreen)
{
    const TLayoutCase c = GetParam();
    TLoadedForm t;
    ASSERT_TRUE(t.load(c.kind));
    TQXMForm *f = t.form.get();
    TPexaRoomFactory rooms(f);
    f->m_Tabs.m_RoomFactory = &rooms;
    // the hall and the zone as a login makes them
    f->crt_FrameHall();
    f->m_Cnt.crt_Zone();
    f->m_Connection.Show_Hall();
    f->showNormal();
    f->setGeometry(QRect(QPoint(0, 0), c.screen));
    settle();

    // With TENRO_LAYOUT_SHOTS naming a folder, each window checked is pictured there to be looked at;
    // a few crowded ones at the small screen are always kept.
    const QString shots = qEnvironmentVariable("TENRO_LAYOUT_SHOTS");
    static const QStringList kept = {QStringLiteral("room SchoolGo"), QStringLiteral("room VRGmGo"),
                                     QStringLiteral("room SchoolCC"), QStringLiteral("room SchoolIC"),
                                     QStringLiteral("SendMoney"),     QStringLiteral("EntryUsersEdit")};
    const bool keep = c.screen.width() < 1600;
    const QString tag = QStringLiteral("%1_%2x%3_").arg(c.kind).arg(c.screen.width()).arg(c.screen.height());
    QStringList failed;
    auto check = [&](const QString &name, QWidget *w) {
        const QStringList found = layoutcheck::problems(w, c.screen);
        if (!found.isEmpty())
            failed << report(name, found);
        QString file = tag + name + QStringLiteral(".png");
        file.replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!shots.isEmpty())
            w->grab().save(shots + QLatin1Char('/') + file);
        if (keep && kept.contains(name)) {
            QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
            EXPECT_TRUE(w->grab().save(QStringLiteral(TENRO_ARTIFACT_DIR "/layout_") + file));
        }
    };
    f->m_Tabs.set_Active(0);
    settle();
    check(QStringLiteral("main window with the hall"), f);
    const QStringList types = faint_RoomTypes(f->m_Session.hall());
    if (!types.isEmpty())
        failed << report(QStringLiteral("hall"), types);
    const QStringList users = users_Cut(f->m_Session.hall());
    if (!users.isEmpty())
        failed << report(QStringLiteral("hall"), users);
    const QStringList roomCols = rooms_Cut(f->m_Session.hall());
    if (!roomCols.isEmpty())
        failed << report(QStringLiteral("hall"), roomCols);
    f->m_Tabs.set_Active(1);
    settle();
    check(QStringLiteral("main window with the contest zone"), f);
    // The call-manager button is greyed outside rooms, and still read.
    if (const auto *cm = f->findChild<TKZImgGdiBitBtn *>(QStringLiteral("SBtn_CallManager"));
        cm && cm->isVisible() && !cm->isEnabled()) {
        const QImage shot = f->grab(QRect(cm->mapTo(f, QPoint(0, 0)), cm->size())).toImage();
        const double ratio = tenro_TextContrast(shot, shot.rect().adjusted(3, 3, -3, -3));
        if (ratio < 4.5)
            failed << QStringLiteral("SBtn_CallManager: greyed caption at %1 : 1").arg(ratio, 0, 'f', 1);
    }

    int roomnum = 900;
    for (TRoomKind k : rooms_Of(c.kind) + kEveryKindRooms) {
        TTenroFrameInterface *frm = f->m_Tabs.open_Tab(k, ++roomnum, QStringLiteral("room"), -1);
        const QString name = room_Name(k);
        if (!frm) {
            failed << name + QStringLiteral(": not made");
            continue;
        }
        settle();
        // (only a listener's room counts down)
        // (the lesson rooms, the record viewer and the courseware maker)
        static const QStringList lessons = {QStringLiteral("School"), QStringLiteral("RecdLkOn"),
                                            QStringLiteral("QPPcGo"), QStringLiteral("SGFMaker")};
        const bool lesson =
            std::any_of(lessons.cbegin(), lessons.cend(), [&](const QString &l) { return name.contains(l); });
        const QStringList unlaid = unlaid_Edits(frm)
                                   + (name.contains(QLatin1String("SchoolLkOn")) ? clock_Covers(frm) : QStringList())
                                   + (lesson ? mute_Icons(frm) : QStringList());
        if (!unlaid.isEmpty())
            failed << report(name, unlaid);
        check(name, f);
        const QStringList small = boards_Small(frm);
        if (!small.isEmpty())
            failed << report(name, small);
        // The chess room's owner has one tool more (the review) than the others.
        if (auto *ic = dynamic_cast<TFrameICHSPlayRoom *>(frm)) {
            ic->set_RMUserOwner(tenroCtx().USER_INFO);
            ic->set_ButtonOpe();
            settle();
            check(name + QStringLiteral(" of its owner"), f);
            const QStringList over = overlapping(ic->Panel_LeftBtomTools);
            if (!over.isEmpty())
                failed << report(name + QStringLiteral(" of its owner"), over);
        }
        // A player's draughts room: the game's buttons under the board.
        if (auto *pd = dynamic_cast<TFmPDQXNmGmPlayRm *>(frm)) {
            pd->setSkin_IsLkOn(false);
            settle();
            check(name + QStringLiteral(" of a player"), f);
        }
        if (auto *cnt = dynamic_cast<TFmGOQXCntGmRm *>(frm)) {
            const QStringList faces = pictures_Cut(frm);
            if (!faces.isEmpty())
                failed << report(name, faces);
            for (int winner : {1, 2}) {
                cnt->doSet_UsIf_GmRst(winner);
                settle();
                const QString after = name + QStringLiteral(" won by player %1").arg(winner);
                check(after, f);
                const QStringList cut = pictures_Cut(frm);
                if (!cut.isEmpty())
                    failed << report(after, cut);
            }
        }
        if (auto *play = dynamic_cast<TFramePlayGoRoom *>(frm)) {
            const QStringList faces = pictures_Cut(frm);
            if (!faces.isEmpty())
                failed << report(name, faces);
            // After a game: the winner's mark under the player's panel, with its face whole.
            for (int winner : {1, 2}) {
                play->doSet_UsIf_GmRst(winner);
                settle();
                const QString after =
                    name + (winner == 1 ? QStringLiteral(" black won") : QStringLiteral(" white won"));
                check(after, f);
                const QStringList cut = pictures_Cut(frm);
                if (!cut.isEmpty())
                    failed << report(after, cut);
            }
        }
        while (f->PageControl_Main->count() > 2) {
            QWidget *page = f->PageControl_Main->widget(2);
            f->PageControl_Main->removeTab(2);
            page->deleteLater();
        }
        settle();
    }

    // The chess study window, as it opens and at its smallest.
    if (c.kind == 2) {
        TDlgIChsQPStudy d(nullptr, f->m_Settings.res());
        d.show();
        settle();
        check(QStringLiteral("ChessStudy"), &d);
        d.resize(d.minimumSize());
        settle();
        check(QStringLiteral("ChessStudy smallest"), &d);
    }

    // The dialogs do not depend on the game kind: they are looked at with the Go client.
    if (c.kind == 0) {
        for (const TDlgMaker &d : dialogs()) {
            std::unique_ptr<QWidget> w(d.make());
            w->show();
            settle();
            check(QLatin1String(d.name), w.get());
        }
        // The wallet is the window's own (it needs the props list, which a loaded window has).
        if (TDlgSelfMnyBox *box = f->wallet_Desk()->crt_WalletBox()) {
            box->show();
            settle();
            check(QStringLiteral("Wallet"), box);
        } else {
            failed << QStringLiteral("Wallet: not made");
        }
        // The contest view as a player opens it, each of its pages.
        f->m_Tools.doRBtn_Cnt();
        if (auto *v = qobject_cast<TDlgQXCntOpe *>(f->QXMDlg_Mnger->get_Dlg(DGTP_QXCNTOPE))) {
            for (int pg = 0; pg < 7; ++pg) {
                v->press_LftBtn(pg);
                settle();
                check(QStringLiteral("ContestView page %1").arg(pg + 1), v);
            }
            v->close();
        } else {
            failed << QStringLiteral("ContestView: not made");
        }
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('\n')).toStdString();
}

std::vector<TLayoutCase> cases()
{
    std::vector<TLayoutCase> v;
    for (const QSize s : {QSize(1600, 1000), QSize(1024, 768)})
        for (int kind = 0; kind < 4; ++kind)
            v.push_back({kind, s});
    return v;
}

std::string case_Name(const ::testing::TestParamInfo<TLayoutCase> &i)
{
    static const char *const kinds[] = {"Go", "ChineseChess", "Chess", "Draughts"};
    return std::string(kinds[i.param.kind]) + "_" + std::to_string(i.param.screen.width()) + "x"
           + std::to_string(i.param.screen.height());
}

INSTANTIATE_TEST_SUITE_P(ScreensAndKinds, WindowLayout, ::testing::ValuesIn(cases()), case_Name);

} // namespace layouttest

namespace layouttest {

// The draughts rooms in a main window of 800 x 600 and up: the player column, the board with its
// side bar and the right column (moves, users, chat) lie side by side, none under another, with
// nothing cut.
TEST(DraughtsRoomLayout, BoardAndMoveListShareTheWidth)
{
    TLoadedForm t;
    ASSERT_TRUE(t.load(3));
    TQXMForm *f = t.form.get();
    TPexaRoomFactory rooms(f);
    f->m_Tabs.m_RoomFactory = &rooms;
    f->crt_FrameHall();
    f->m_Cnt.crt_Zone();
    f->m_Connection.Show_Hall();
    f->showNormal();
    int roomnum = 900;
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1600, 1000)}) {
        f->setGeometry(QRect(QPoint(0, 0), screen));
        settle();
        for (TRoomKind k : {TRoomKind::PlayPD, TRoomKind::CntGmPD}) {
            const QString name = room_Name(k) + QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height());
            TTenroFrameInterface *frm = f->m_Tabs.open_Tab(k, ++roomnum, QStringLiteral("room"), -1);
            ASSERT_NE(frm, nullptr) << name.toStdString();
            if (auto *pd = dynamic_cast<TFmPDQXNmGmPlayRm *>(frm))
                pd->setSkin_IsLkOn(false);
            settle();
            // Where each part lies in the room, in the order they stand from left to right.
            QList<QRect> parts;
            for (const char *part : {"Panel_GMUsBase", "Pnl_BdBase", "Pnl_BdSToolBase", "Pnl_RgtBase"}) {
                const auto *w = frm->findChild<QWidget *>(QLatin1String(part));
                ASSERT_TRUE(w && w->isVisible()) << part;
                parts << QRect(w->mapTo(frm, QPoint()), w->size());
            }
            for (int i = 0; i + 1 < parts.size(); ++i)
                EXPECT_LE(parts[i].right(), parts[i + 1].left() - 1) << name.toStdString() << ": part " << i;
            EXPECT_LE(parts.last().right(), frm->width() - 1) << name.toStdString();
            EXPECT_TRUE(boards_Small(frm).isEmpty()) << name.toStdString();
            const QStringList found = layoutcheck::problems(frm, screen);
            EXPECT_TRUE(found.isEmpty()) << report(name, found).toStdString();
            // After the game: the winner's flag in the place of his clock, whole.
            for (const char *result : {"WT+", "BT+"}) {
                static_cast<TFmPDGmRoomBase *>(frm)->doSet_UsIf_GmRst(QLatin1String(result));
                settle();
                const QString after = name + QStringLiteral(" won ") + QLatin1String(result);
                const QStringList cut = pictures_Cut(frm) + layoutcheck::problems(frm, screen);
                EXPECT_TRUE(cut.isEmpty()) << report(after, cut).toStdString();
            }
            // The contest's ready count-down over the board, as an onlooker of an added game sees it
            // on entering.
            if (auto *cnt = dynamic_cast<TFmPDQXCntGmRm *>(frm)) {
                cnt->dts_RecIniGmNotRm(roomnum, QStringLiteral("c1"), QStringLiteral("c1~1~1~2"),
                                       QStringLiteral("20001"), QStringLiteral("白方棋手"), 5, 0,
                                       QStringLiteral("20002"), QStringLiteral("黑方棋手"), 5, 0, 10, true, false, {});
                settle();
                EXPECT_TRUE(cnt->Pnl_GmReady->isVisible()) << name.toStdString();
                const QStringList ready = layoutcheck::problems(frm, screen);
                EXPECT_TRUE(ready.isEmpty()) << report(name + QStringLiteral(" counting down"), ready).toStdString();
            }
            while (f->PageControl_Main->count() > 2) {
                QWidget *page = f->PageControl_Main->widget(2);
                f->PageControl_Main->removeTab(2);
                page->deleteLater();
            }
            settle();
        }
    }
}

} // namespace layouttest

namespace layouttest {

// The drawn title of a long room title on small screens: on two lines in a smaller type, whole at
// 1024 x 768, before the first title-bar button and within the title bar's rim; on a screen where two
// lines cannot hold it, shortened with an ellipsis and whole in the title bar's tooltip.
TEST(MainWindowTitle, LongRoomTitleOnTwoLinesBeforeTheButtonsAndWholeInTheTooltipWhenShortened)
{
    TLoadedForm t;
    ASSERT_TRUE(t.load(2));
    TQXMForm *f = t.form.get();
    // the hall brings the title bar's settings and volume buttons
    f->crt_FrameHall();
    f->m_Connection.Show_Hall();
    f->showNormal();
    ASSERT_NE(f->Panel_SPF_TitlBase->findChild<QWidget *>(QStringLiteral("SBtn_Mn_Setting")), nullptr);
    const QString title =
        QStringLiteral("天弈棋苑『国际象棋』【 国际象棋一区 】300号国象对局室   棋友乙（8级）【黑方】 VS  "
                       "棋友甲（5级）【白方】   友谊对局   白胜（黑方认输）");
    const auto flat = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // With TENRO_LAYOUT_SHOTS naming a folder, the window at each size is pictured there.
    const QString shots = qEnvironmentVariable("TENRO_LAYOUT_SHOTS");
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600), QSize(640, 480)}) {
        SCOPED_TRACE(screen.width());
        f->setGeometry(QRect(QPoint(0, 0), screen));
        f->set_S_Title(title);
        settle();
        const QLabel *cap = f->Lab_Caption;
        int first = f->Img_Min->x();
        for (const QWidget *w : f->Panel_SPF_TitlBase->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != cap && w != f->Image_TitlBak && w != f->Img_Icon && w->x() > cap->x())
                first = qMin(first, w->x());
        EXPECT_LT(cap->geometry().right(), first);
        EXPECT_LE(cap->sizeHint().width(), cap->width());
        EXPECT_LE(cap->sizeHint().height(), cap->height());
        // Two lines stand clear of the bar's rim, a pixel above and below, where the skin darkens.
        EXPECT_GE(cap->y(), 1);
        EXPECT_LT(cap->geometry().bottom(), f->Panel_SPF_TitlBase->height() - 1);
        EXPECT_EQ(f->windowTitle(), title);
        if (!shots.isEmpty())
            f->grab().save(shots + QStringLiteral("/title_%1x%2.png").arg(screen.width()).arg(screen.height()));
        const QString shown = cap->text();
        if (screen.width() >= 1024) {
            EXPECT_EQ(flat(shown), flat(title)) << shown.toStdString();
            EXPECT_TRUE(f->Panel_SPF_TitlBase->toolTip().isEmpty());
        }
        if (flat(shown) == flat(title)) {
            EXPECT_TRUE(f->Panel_SPF_TitlBase->toolTip().isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(flat(title).startsWith(flat(shown).chopped(1)));
        EXPECT_EQ(f->Panel_SPF_TitlBase->toolTip(), title);
    }
    // What two lines cannot hold is shortened, and the tooltip carries it whole.
    f->setGeometry(0, 0, 640, 480);
    f->set_S_Title(title + title);
    settle();
    EXPECT_TRUE(f->Lab_Caption->text().endsWith(QChar(0x2026))) << f->Lab_Caption->text().toStdString();
    EXPECT_LE(f->Lab_Caption->sizeHint().width(), f->Lab_Caption->width());
    EXPECT_EQ(f->Panel_SPF_TitlBase->toolTip(), title + title);
    // A title that fits is shown whole on one line, without a tooltip; one holding a "<" as well.
    for (const QString &t : {QStringLiteral("天弈棋苑"), QStringLiteral("<b>棋友</b>")}) {
        f->set_S_Title(t);
        settle();
        EXPECT_EQ(f->Lab_Caption->text(), t);
        EXPECT_EQ(f->Lab_Caption->textFormat(), Qt::PlainText);
        EXPECT_TRUE(f->Panel_SPF_TitlBase->toolTip().isEmpty());
    }
}

// The full-screen window of a contest room draws its title the same way.
class TFullScrTitleOnly : public TDlgCtGmFullScrInterface
{
public:
    void upd_AllDlgTitle(const QString &t) override { set_S_Title(t); }
    TTenroFrameInterface *get_GmRmFrame() override { return nullptr; }
};

TEST(MainWindowTitle, FullScreenContestWindowFitsItsTitleToo)
{
    TLoadedForm t;
    ASSERT_TRUE(t.load(0));
    TFullScrTitleOnly d;
    const QString title =
        QStringLiteral("天弈棋苑『围棋』【 围棋一区 】赛区 第3轮 棋友乙（7K）【黑方】 VS 棋友甲（5K）【白方】 "
                       "分先 黑贴 3又3/4子 每方60分钟 读秒3次30秒 白中盘胜");
    d.upd_AllDlgTitle(title);
    d.show();
    d.setGeometry(0, 0, 800, 600);
    settle();
    const QLabel *cap = d.Lab_Caption;
    EXPECT_LT(cap->geometry().right(), d.Img_Close->x());
    EXPECT_LE(cap->sizeHint().width(), cap->width());
    EXPECT_LT(cap->geometry().bottom(), d.Panel_SPF_TitlBase->height());
    QString shown = cap->text().remove(QLatin1Char('\n'));
    EXPECT_EQ(shown.remove(QLatin1Char(' ')), QString(title).remove(QLatin1Char(' ')));
    EXPECT_TRUE(d.Panel_SPF_TitlBase->toolTip().isEmpty());
}

// The room tabs, in an 800 x 600 window and up: each tab holds its game icon and its caption, and no
// tab reaches into the next.
TEST(RoomTabs, IconAndCaptionFitEachTabNoneOverlapsFrom800x600Up)
{
    TLoadedForm t;
    ASSERT_TRUE(t.load(3));
    TQXMForm *f = t.form.get();
    TPexaRoomFactory rooms(f);
    f->m_Tabs.m_RoomFactory = &rooms;
    f->crt_FrameHall();
    f->m_Cnt.crt_Zone();
    f->m_Connection.Show_Hall();
    f->showNormal();
    for (int n : {400, 401, 402})
        ASSERT_NE(f->m_Tabs.open_Tab(TRoomKind::PlayPD, n, QStringLiteral("%1号对局室").arg(n), 2), nullptr);
    const QString shots = qEnvironmentVariable("TENRO_LAYOUT_SHOTS");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(screen.width());
        f->setGeometry(QRect(QPoint(0, 0), screen));
        settle();
        const QTabBar *bar = f->PageControl_Main->tabBar();
        const QList<QImage> &icons = f->m_Tabs.RoomTab_Bar->m_Icons;
        ASSERT_GT(icons.size(), 2);
        // The zone's tab has its picture as well; the rooms' show their game's.
        EXPECT_EQ(bar->tabData(1).toInt(), 5);
        for (int i = 1; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            const int icon = icons.at(bar->tabData(i).toInt()).width();
            const int need = 6 + icon + 4 + bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            EXPECT_LE(need, r.width()) << bar->tabText(i).toStdString();
            EXPECT_GT(r.left(), bar->tabRect(i - 1).right());
        }
        const QStringList found = layoutcheck::problems(f, screen);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        if (!shots.isEmpty())
            f->grab().save(shots + QStringLiteral("/tabs_%1x%2.png").arg(screen.width()).arg(screen.height()));
    }
}

} // namespace layouttest
