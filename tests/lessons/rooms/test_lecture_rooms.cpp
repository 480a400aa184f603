// The Go lecture rooms: the teacher's tools by mode, listeners following the teacher (also one
// who comes late), the openings, microphone, hands and voice, user order, chat panes, courseware
// limits and leaving.
#include "CLectureRig.h"
#include "CDialogOrbitJudgeShow.h"
#include "CKZWebBSUtil.h"
#include "CLectureRecorder.h"
#include "CSclRoomTools.h"
#include "CTenroRecdPlayer.h"
#include "CTenroRecdUtils.h"
#include "CTenroStudyRMMng.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include "CRoomUserMenu.h"
#include <QRegularExpression>
#include "CTenroUiEnv.h"
#include <gtest/gtest.h>

namespace lecturerooms {

using namespace lecturerig;

// The stand-in's relay: a teacher's request as the listeners' board message.
void relay(TFrameStudyLookOn &l, const QString &msg)
{
    const int id = msg.section(' ', 0, 0).toInt();
    const QStringList a = msg.section(' ', 1).split('|').mid(1);
    auto i = [&](int k) { return a.value(k).toInt(); };
    switch (id) {
    case 1502: l.net_AddStone(i(1), i(2), i(0)); break;
    case 1503: l.net_AddMark(i(1), i(2), a.value(0).isEmpty() ? QChar() : a.value(0).at(0)); break;
    case 1504: l.net_ClrMarks(); break;
    case 1505: l.net_GoPres(); break;
    case 1506: l.net_GoPres5(); break;
    case 1507: l.net_GoStart(); break;
    case 1508: l.net_GoNext(); break;
    case 1509: l.net_GoNext5(); break;
    case 1510: l.net_GoJump(i(0)); break;
    case 1511: l.net_ResetBDSize(i(0)); break;
    case 1512: l.net_LoadSGFString(a.mid(2).join('|')); break;
    case 1513: l.net_SetStudyPlay(); break;
    case 1514: l.net_SetStudyOnly(); break;
    case 1515: l.net_ClrSGF(); break;
    default: break;
    }
}

QString state(const TTenroStudyRMLookOnMng &m)
{
    QString s = QStringLiteral("mode%1 road%2 |").arg(m.Now_Mod).arg(m.Go_Road);
    for (int x = 0; x < m.Go_Road; ++x)
        for (int y = 0; y < m.Go_Road; ++y)
            s += QString::number(qMax(0, m.Logic_Board->get_StoneColor(x, y)));
    for (const Stone_Mark &k : m.cur_Marks())
        s += QStringLiteral("|%1,%2,").arg(k.x).arg(k.y) + k.adchr;
    return s;
}

QString record(int n)
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro]");
    for (int i = 0; i < n; ++i)
        s += QStringLiteral(";%1[%2%3]").arg(i % 2 ? 'W' : 'B').arg(QChar('a' + i / 2)).arg(i % 2 ? 'q' : 'c');
    return s + QLatin1Char(')');
}

void pump(TFrameStudyLookOn &l)
{
    for (const QString &m : TLectureRig::sent())
        relay(l, m);
}

// ---- the teacher's tools

TEST(LectureTeacher, ToolButtonsFollowTheMode)
{
    TLectureRig r;
    auto t = r.teacher();
    struct Row
    {
        int32_t mode;
        bool study, restore, radios, clearsgf, next, stones;
    };
    const auto check = [&](const Row &w) {
        SCOPED_TRACE(w.mode);
        ASSERT_EQ(t->manager()->Now_Mod, w.mode);
        EXPECT_EQ(t->Btn_Study->isEnabled(), w.study);
        EXPECT_EQ(t->Btn_Restore->isEnabled(), w.restore);
        EXPECT_EQ(t->Rbt_BKFirst->isEnabled(), w.radios);
        EXPECT_EQ(t->Btn_ClearSGF->isEnabled(), w.clearsgf);
        EXPECT_TRUE(t->Btn_LoadSGF->isEnabled() && t->Btn_ResetBoard->isEnabled() && t->Btn_goPres->isEnabled());
        for (QWidget *b : std::initializer_list<QWidget *>{t->Btn_goNext, t->Btn_goNext5, t->Btn_goEnd, t->Btn_goJump,
                                                           t->Edit_GoJump})
            EXPECT_EQ(b->isEnabled(), w.next);
        for (QPushButton *b : {t->Btn_BKWTTrs, t->Btn_AddBlack, t->Btn_AddNum, t->Btn_ClearMark})
            EXPECT_EQ(b->isEnabled(), w.stones);
    };
    check({STUDYMOD_FREE, true, false, false, false, false, true});
    t->dotrs_LoadServerSGFString(record(10));
    check({STUDYMOD_REPLAY, true, false, false, true, true, false});
    t->Btn_StudyClick();
    check({STUDYMOD_RECTRIAL, false, true, true, true, false, true});
    t->Btn_RestoreClick();
    t->Btn_ClearSGFClick();
    t->Btn_StudyClick();
    check({STUDYMOD_BOARDTRIAL, false, true, true, true, false, true});
}

TEST(LectureTeacher, OneClickToolStaysPressedAndSetsTheMarkMode)
{
    TLectureRig r;
    auto t = r.teacher();
    t->Btn_AddNum->click();
    EXPECT_EQ(t->manager()->Mark_Mode, STUDYTOOL_DIGITS);
    t->Btn_AddNum->click(); // the pressed one again
    EXPECT_TRUE(t->Btn_AddNum->isChecked());
    EXPECT_EQ(t->manager()->Mark_Mode, STUDYTOOL_DIGITS);
    t->Btn_AddCht->click();
    EXPECT_FALSE(t->Btn_AddNum->isChecked());
    int pressed = 0;
    for (QPushButton *b : {t->Btn_BKWTTrs, t->Btn_AddBlack, t->Btn_AddWhite, t->Btn_AddNum, t->Btn_AddCht})
        pressed += b->isChecked();
    EXPECT_EQ(pressed, 1);
}

TEST(LectureTeacher, BoardSizeClearsThenSendsTheSizeAndServerRecordsSendNothing)
{
    TLectureRig r;
    auto t = r.teacher();
    TLectureRig::sent();
    // the size menu's items read the plain sizes
    QMenu *sizes = t->Btn_ResetBoard->menu();
    ASSERT_TRUE(sizes);
    QStringList captions;
    for (QAction *a : sizes->actions())
        captions << a->text();
    ASSERT_EQ(captions, QStringList({"9", "13", "19"}));
    sizes->actions().at(1)->trigger();
    EXPECT_EQ(TLectureRig::sent(), QStringList({"1515 5001|19", "1511 5001|13"}));
    t->set_BoardSize(1000); // no such board
    EXPECT_TRUE(TLectureRig::sent().isEmpty());
    t->dotrs_LoadServerSGFString(record(6));
    // The server gave the record to the room itself: only the step to its end goes out.
    EXPECT_EQ(TLectureRig::sent(), QStringList({"1510 5001|6"}));
    EXPECT_TRUE(t->sgf_Memo().contains(QStringLiteral("Kuro")));
    // The server's record and courseware lists are the window's.
    r.lec.take();
    t->Mnu_ServerSGF->trigger();
    t->Mnu_ServerSGFUN->trigger();
    EXPECT_EQ(r.lec.take(), QStringList({"svsgf 5001", "svsgfun"}));
}

TEST(LectureTeacher, CoursewareItemIsGreyWhileItsListIsOpen)
{
    TLectureRig r;
    auto t = r.teacher();
    auto *dlg = new QWidget;
    r.lec.sgfun_Dlg = dlg;
    t->Mnu_ServerSGFUN->trigger();
    EXPECT_FALSE(t->Mnu_ServerSGFUN->isEnabled());
    dlg->hide();
    EXPECT_TRUE(t->Mnu_ServerSGFUN->isEnabled());
    // a page of the list shows it again without the item
    dlg->show();
    EXPECT_FALSE(t->Mnu_ServerSGFUN->isEnabled());
    delete dlg;
    r.lec.sgfun_Dlg = nullptr;
    EXPECT_TRUE(t->Mnu_ServerSGFUN->isEnabled());
}

// The record page's caption and the recording clock read in the large program font, the clock
// bold white.
TEST(LectureTeacher, RecordCaptionAndRecordingClockInTheLargeFont)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keep = ui.SFT_BIG;
    ui.SFT_BIG.setPointSize(19);
    TLectureRig r;
    auto t = r.teacher();
    ui.SFT_BIG = keep;
    auto *cap = t->findChild<QLabel *>(QStringLiteral("Label_SGFInfo"));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->text(), tenroText("CAP_SGFINFO"));
    EXPECT_EQ(cap->font().pointSize(), 19);
    t->ShpLabel_RecTime->ensurePolished();
    EXPECT_EQ(t->ShpLabel_RecTime->font().pointSize(), 19);
    EXPECT_TRUE(t->ShpLabel_RecTime->font().bold());
    EXPECT_EQ(t->ShpLabel_RecTime->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// Inside the main window's large font the page control, the turn choice and the bottom
// buttons keep the normal program font.
TEST(LectureTeacher, PagesTurnChoiceAndBottomButtonsInTheNormalFont)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keep = ui.SFT_NORM;
    ui.SFT_NORM.setPointSize(7);
    TLectureRig r;
    QWidget main;
    QFont big = main.font();
    big.setPointSize(19);
    main.setFont(big);
    auto t = r.teacher();
    t->setParent(&main);
    ui.SFT_NORM = keep;
    for (QWidget *w : std::initializer_list<QWidget *>{static_cast<QWidget *>(t->findChild<QTabWidget *>()),
                                                       t->Rbt_BKFirst, t->Btn_RStudy, t->Btn_RExtRoom})
        EXPECT_EQ(w->font().pointSize(), 7) << w->objectName().toStdString();
    t->setParent(nullptr);
}

TEST(LectureRooms, ChatNamesOpenTheUserMenuAndRoomLinksEnterTheRoom)
{
    TLectureRig r;
    auto t = r.teacher();
    auto l = r.listener();
    // the teacher's menu is prepared for the name, as from the chat (not the list)
    t->chat_Pane()->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/10002")));
    EXPECT_EQ(t->UsMenu->user(), QStringLiteral("10002"));
    EXPECT_TRUE(t->UsMenu->menu()->isVisible());
    EXPECT_FALSE(t->Mnu_Scl_SelPw->isEnabled()) << "the microphone is given from the list only";
    t->UsMenu->menu()->hide();
    l->chat_Pane()->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/10002")));
    EXPECT_EQ(l->USID_SHOW, QStringLiteral("10002"));
    EXPECT_TRUE(l->UsOpeMenu->isVisible());
    l->UsOpeMenu->hide();
    for (TGoSclRoomBase *room : std::initializer_list<TGoSclRoomBase *>{t.get(), l.get()}) {
        r.host.calls.clear();
        room->chat_Pane()->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
        // cleared from the pane's menu, the pane still answers room links
        room->chat_Pane()->MnWBFontOpe_ClrCnt->trigger();
        room->chat_Pane()->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/13")));
        EXPECT_EQ(r.host.calls, QStringList({"enter:12", "enter:13"}));
    }
}

// ---- listeners follow the teacher

TEST(LectureRooms, ListenersAndALateOneShowTheTeachersBoard)
{
    TLectureRig r;
    auto t = r.teacher();
    auto l = r.listener();
    l->set_RoomNum(5001);
    TLectureRig::sent();
    QTemporaryDir dir;
    const QString sgf = dir.filePath(QStringLiteral("a.sgf"));
    {
        QFile f(sgf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record(30).toUtf8());
    }
    auto *m = t->manager();
    m->click_Point(Qt::LeftButton, 3, 3);
    m->click_Point(Qt::LeftButton, 15, 15);
    t->press_Tool(STUDYTOOL_LETTERS);
    m->click_Point(Qt::LeftButton, 9, 9);
    pump(*l);
    EXPECT_EQ(state(*l->manager()), state(*m));
    t->load_LocalSGF(sgf);
    pump(*l);
    EXPECT_EQ(state(*l->manager()), state(*m));
    t->Btn_goStartClick();
    t->Btn_goNext5Click();
    t->Btn_goNextClick();
    t->Btn_StudyClick();
    m->click_Point(Qt::LeftButton, 10, 10);
    m->click_Point(Qt::LeftButton, 11, 10);
    t->press_Tool(STUDYTOOL_DIGITS);
    m->click_Point(Qt::LeftButton, 12, 12);
    pump(*l);
    EXPECT_EQ(state(*l->manager()), state(*m));

    // A late listener gets the room's state as the server keeps it: the record at move 6 with the
    // trial on top.
    TGoSclRmState st;
    st.form = 1025;
    st.roomid = 5001;
    st.ownid = QStringLiteral("20001");
    st.micuserid = QStringLiteral("20001");
    st.uslist = QStringList{"20001", "10001"};
    st.sclsts = STUDYMOD_RECTRIAL;
    st.sgfstring = record(30);
    st.sdindex = 6;
    st.stdystlist = {TTenroStone(10, 10, 1), TTenroStone(11, 10, 2)};
    st.stdymklist = {Stone_Mark{12, 12, QChar('1')}};
    auto late = r.listener();
    late->ini_SclRmState(st);
    EXPECT_EQ(state(*late->manager()), state(*m));

    t->set_BoardSize(9);
    pump(*l);
    EXPECT_EQ(state(*l->manager()), state(*m));
}

// ---- openings

TEST(LectureListener, OpeningsDecideWhetherTheLectureRunsAndPlays)
{
    struct Case
    {
        const char *name;
        int form;
        QString teacher, holder;
        QStringList users;
        bool running, sound;
    };
    const Case cases[] = {
        // The free-board opening with its teacher present plays the room's voice.
        {"1020 teacher here", 1020, "20001", "", {"20001", "10001"}, true, true},
        {"1021 teacher here", 1021, "20001", "", {"20001", "10001"}, true, true},
        {"1023 teacher away", 1023, "20001", "", {"10001"}, false, false},
        // A list without the own user still shows his row.
        {"1022 own user not listed", 1022, "20001", "", {"20001"}, true, true},
        {"1025 running", 1025, "20001", "20001", {"20001", "10001"}, true, true},
        {"1025 no holder", 1025, "20001", "", {"20001", "10001"}, false, false},
        {"1025 teacher unknown", 1025, "29999", "29999", {"10001"}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLectureRig r;
        auto l = r.listener();
        TGoSclRmState st;
        st.form = c.form;
        st.roomid = 5001;
        st.issound = true;
        st.ownid = c.teacher;
        st.ownnick = QStringLiteral("T");
        st.micuserid = c.holder;
        st.uslist = c.users;
        st.sclsts = STUDYMOD_FREE;
        st.disnettm = 90;
        st.sgfstring = record(4);
        l->ini_SclRmState(st);
        EXPECT_EQ(l->Is_SclWorking, c.running);
        EXPECT_EQ(l->Rm_IsSound, c.sound);
        EXPECT_EQ(r.lec.voiceRoom, c.sound ? 5001 : 0);
        bool ownRow = false;
        for (int i = 0; i < l->userList()->topLevelItemCount(); ++i)
            ownRow = ownRow || TTenroFrameInterface::doUs_LstVw_getUsid(l->userList()->topLevelItem(i)) == "10001";
        EXPECT_TRUE(ownRow);
        if (!c.running) {
            EXPECT_EQ(l->owner_Line(), QStringLiteral("MSG_USRMOWNEREXIT"));
        }
    }
}

// The study button and a diagram link open the study window as the chat permission allows
// sending diagrams; sending to the room follows the teacher's permission, also in a window already
// open. The teacher's own window always may send to the room.
TEST(LectureListener, StudyWindowSendsToTheRoomAsTheTeacherAllows)
{
    TLectureRig r;
    auto l = r.listener();
    TGoSclRmState st;
    st.form = 1025;
    st.roomid = 5001;
    st.ownid = QStringLiteral("20001");
    st.ownnick = QStringLiteral("T");
    st.micuserid = QStringLiteral("20001");
    st.uslist = QStringList{QStringLiteral("20001"), QStringLiteral("10001")};
    st.sclsts = STUDYMOD_FREE;
    st.sgfstring = record(4);
    st.candgm = true;
    l->ini_SclRmState(st);
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("20001");
    d.sdgm_qpinfo = record(2);
    l->rec_UsScmDgm(d);
    // what each step opened or changed: the window's send flag, then its room flag (set at the
    // opening through the lecture host, later through the Go host)
    const auto step = [&r](const std::function<void()> &act) {
        r.host.studies.clear();
        r.lec.take();
        act();
        QStringList out;
        for (const QString &s : r.host.studies)
            out << s.section(QLatin1Char(':'), 0, 1).section(QLatin1Char(','), 0, 1);
        for (const QString &s : r.lec.take())
            if (s.startsWith(QLatin1String("studyroom ")))
                out << QStringLiteral("toroom:%1,%2")
                           .arg(s.section(QLatin1Char(' '), 1, 1), s.section(QLatin1Char(' '), 2, 2));
        return out.join(QLatin1Char(' '));
    };
    const struct
    {
        const char *what;
        std::function<void()> act;
        const char *want;
    } steps[] = {
        {"study button", [&] { l->Btn_RStudy->click(); }, "sgf:5001,1 toroom:5001,1"},
        {"teacher forbids", [&] { l->dNet_SclRc_PmFtDgm(false); }, "toroom:5001,0"},
        {"study button while forbidden", [&] { l->Btn_RStudy->click(); }, "sgf:5001,1 toroom:5001,0"},
        {"diagram link while forbidden",
         [&] { l->chat_Pane()->do_LinkClicked(QUrl(QStringLiteral("tenro://set_scdg/d1"))); },
         "dgm:5001,1 toroom:5001,0"},
        {"teacher allows", [&] { l->dNet_SclRc_PmFtDgm(true); }, "toroom:5001,1"},
        {"teacher forbids, then leaves",
         [&] {
             l->dNet_SclRc_PmFtDgm(false);
             l->del_user(QStringLiteral("20001"));
         },
         "toroom:5001,0 toroom:5001,1"},
        {"chat forbidden",
         [&] {
             l->set_CanChat(false);
             l->Btn_RStudy->click();
         },
         "sgf:5001,0 toroom:5001,1"},
    };
    for (const auto &s : steps)
        EXPECT_EQ(step(s.act).toStdString(), s.want) << s.what;

    auto t = r.teacher();
    t->dNet_Snd_PmFtDgm(false);
    EXPECT_EQ(step([&] { t->Btn_RStudy->click(); }).toStdString(), "sgf:5001,1 toroom:5001,1");
}

TEST(LectureListener, UnknownTeacherStartsTheCountDownAndHisReturnEndsIt)
{
    TLectureRig r;
    auto l = r.listener();
    TGoSclRmState st;
    st.form = 1025;
    st.roomid = 5001;
    st.issound = true;
    st.ownid = QStringLiteral("20009");
    st.ownnick = QStringLiteral("Sensei");
    st.micuserid = QStringLiteral("20009");
    st.disnettm = 2;
    st.sclsts = STUDYMOD_FREE;
    l->ini_SclRmState(st);
    EXPECT_TRUE(l->count_DownShown());
    EXPECT_EQ(l->count_Down(), 2);
    EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("SCM_PUNT11")));
    l->Timer_OwDsNetTimer();
    l->Timer_OwDsNetTimer();
    l->Timer_OwDsNetTimer();
    EXPECT_EQ(l->count_Down(), 0);
    EXPECT_TRUE(l->count_DownShown()); // stays until he returns or leaves
    r.frameHost.hall["20009"] = TPlayRoomRig::user("20009", "Sensei");
    r.lec.take();
    l->add_user(*r.frameHost.hall["20009"], false);
    EXPECT_FALSE(l->count_DownShown());
    EXPECT_EQ(l->Usid_Mic, QStringLiteral("20009"));
    EXPECT_TRUE(r.lec.take().contains(QStringLiteral("hello")));
    l->dNet_SclRc_OwDsOff();
    EXPECT_FALSE(l->Is_SclWorking);
    EXPECT_EQ(r.lec.voiceRoom, 0);
}

// ---- microphone, hands, voice

TGoSclRmState running(const QStringList &users)
{
    TGoSclRmState st;
    st.form = 1025;
    st.roomid = 5001;
    st.issound = true;
    st.ownid = QStringLiteral("20001");
    st.micuserid = QStringLiteral("20001");
    st.uslist = users;
    st.canhnd = true;
    st.candgm = true;
    st.sclsts = STUDYMOD_FREE;
    return st;
}

// Board messages that do not fit the board change nothing, and a state of an unknown kind opens an
// empty board.
TEST(LectureListener, BadBoardMessagesAndStatesChangeNothing)
{
    TLectureRig r;
    auto l = r.listener();
    l->ini_SclRmState(running({"20001", "10001"}));
    l->net_AddStone(3, 3, 1);
    const QString before = state(*l->manager());
    const std::function<void(TFrameStudyLookOn &)> bad[] = {
        [](TFrameStudyLookOn &x) { x.net_AddStone(19, 3, 1); },
        [](TFrameStudyLookOn &x) { x.net_AddStone(-1, 0, 2); },
        [](TFrameStudyLookOn &x) { x.net_AddStone(3, 3, 2); }, // taken
        [](TFrameStudyLookOn &x) { x.net_AddMark(400, 2, QChar('A')); },
        [](TFrameStudyLookOn &x) { x.net_ResetBDSize(0); },
        [](TFrameStudyLookOn &x) { x.net_ResetBDSize(1000); },
        [](TFrameStudyLookOn &x) { x.net_GoJump(-7); },
        [](TFrameStudyLookOn &x) { x.net_GoNext5(); },
        [](TFrameStudyLookOn &x) { x.net_SetStudyOnly(); },
    };
    int i = 0;
    for (const auto &f : bad) {
        f(*l);
        EXPECT_EQ(state(*l->manager()), before) << "case " << i++;
    }
    auto late = r.listener();
    TGoSclRmState st = running({"20001", "10001"});
    st.sclsts = 99;
    st.bdsize = 1000;
    st.strecd = {TTenroStone(3, 3, 1)};
    late->ini_SclRmState(st);
    EXPECT_EQ(late->manager()->Go_Road, 19);
    EXPECT_LE(late->manager()->Logic_Board->get_StoneColor(3, 3), 0);
}

TEST(LectureListener, MicrophoneGivenCapturesAndSendsVoiceUntilTakenBack)
{
    TLectureRig r;
    auto l = r.listener();
    l->ini_SclRmState(running({"20001", "10001", "10002"}));
    r.lec.take();
    r.speak(); // nobody captures yet
    EXPECT_FALSE(l->capture_Open());
    l->dNet_SclRc_WhoMicPw(QStringLiteral("10001"), 1);
    EXPECT_TRUE(l->capture_Open());
    EXPECT_TRUE(l->SBtn_SdSet_Renp->isEnabled());
    r.speak();
    EXPECT_EQ(r.lec.take(), QStringList({"60 5001 760"}));
    l->dNet_SclRc_WhoMicPw(QStringLiteral("10002"), 1);
    EXPECT_FALSE(l->capture_Open());
    EXPECT_EQ(r.lec.take(), QStringList({"hello"}));
    EXPECT_EQ(l->role_Icon(QStringLiteral("10002")), SCLICON_MIC);
    // The holder leaves: the teacher has it again, with the note of mark 4.
    l->del_user(QStringLiteral("10002"));
    EXPECT_EQ(l->Usid_Mic, QStringLiteral("20001"));
    EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("SCM_PUNT8")));
    // Leaving while holding it gives it back first.
    l->dNet_SclRc_WhoMicPw(QStringLiteral("10001"), 1);
    TLectureRig::sent();
    l->exit_Room();
    EXPECT_EQ(TLectureRig::sent(), QStringList({"201 5001"}));
    EXPECT_EQ(r.host.closed, QList<int32_t>({5001}));
}

// The study copy opens with diagrams allowed as chat is; to the room itself only as the room
// permits them (always for the teacher).
TEST(LectureRooms, StudyCopySendsDiagramsToTheRoomAsItPermits)
{
    struct Case
    {
        const char *what;
        bool listener;
        bool permitted;
        const char *told;
    };
    const Case cases[] = {
        {"teacher", false, true, "studyroom 5001 1"},
        {"listener, diagrams permitted", true, true, "studyroom 5001 1"},
        {"listener, diagrams forbidden", true, false, "studyroom 5001 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TLectureRig r;
        std::unique_ptr<TGoSclRoomBase> room;
        if (c.listener) {
            auto l = r.listener();
            l->ini_SclRmState(running({"20001", "10001"}));
            l->dNet_SclRc_PmFtDgm(c.permitted);
            room = std::move(l);
        } else {
            room = r.teacher();
        }
        r.host.studies.clear();
        r.lec.take();
        room->Btn_RStudyClick();
        ASSERT_EQ(r.host.studies.size(), 1);
        EXPECT_TRUE(r.host.studies[0].startsWith(QStringLiteral("sgf:5001,1,"))) << r.host.studies[0].toStdString();
        EXPECT_EQ(r.lec.take(), QStringList{QString::fromLatin1(c.told)});
    }
}

TEST(LectureListener, HandsGoUpOnlyWhilePermittedAnd506LowersThemAll)
{
    TLectureRig r;
    auto l = r.listener();
    TGoSclRmState st = running({"20001", "10001", "10002"});
    st.ushndlst = {"10002"};
    l->ini_SclRmState(st);
    EXPECT_EQ(l->role_Icon(QStringLiteral("10002")), SCLICON_HAND);
    TLectureRig::sent();
    l->dNet_Snd_ACHnd(true);
    l->dNet_Snd_ACHnd(true); // the same again
    l->dNet_Snd_ACHnd(false);
    EXPECT_EQ(TLectureRig::sent(), QStringList({"204 5001|1", "204 5001|0"}));
    l->dNet_Snd_ACHnd(true);
    l->dNet_SclRc_PmFtHnd(false);
    EXPECT_FALSE(r.me->us_isScl_PHand);
    EXPECT_FALSE(r.frameHost.hall["10002"]->us_isScl_PHand);
    EXPECT_EQ(l->role_Icon(QStringLiteral("10002")), -1);
    TLectureRig::sent();
    l->dNet_Snd_ACHnd(true);
    EXPECT_TRUE(TLectureRig::sent().isEmpty());
    EXPECT_FALSE(l->SBtn_SdSet_PHand->isEnabled());
}

// Two lectures open on one client with the same users: a hand raised in one, the own one too,
// shows only there, and leaving the other leaves it up.
TEST(LectureListener, AHandBelongsToTheRoomItWasRaisedIn)
{
    TLectureRig r;
    auto a = r.listener();
    auto b = r.listener();
    TGoSclRmState st = running({"20001", "10001", "10002", "10003"});
    b->ini_SclRmState(st);
    st.roomid = 5002;
    st.ushndlst = {"10003"};
    a->ini_SclRmState(st);
    a->dNet_SclRc_UsACHnd(QStringLiteral("10002"), true);
    a->dNet_Snd_ACHnd(true);
    b->upd_AllUsView();
    for (const char *id : {"10002", "10003"}) {
        EXPECT_EQ(a->role_Icon(QLatin1String(id)), SCLICON_HAND) << id;
        EXPECT_EQ(b->role_Icon(QLatin1String(id)), -1) << id;
    }
    EXPECT_TRUE(a->SBtn_SdSet_PHand->isChecked());
    EXPECT_FALSE(b->SBtn_SdSet_PHand->isChecked());
    // The own hand goes up in the other room with its first press.
    TLectureRig::sent();
    b->SBtn_SdSet_PHand->click();
    EXPECT_EQ(TLectureRig::sent(), QStringList{"204 5001|1"});
    b.reset();
    a->upd_AllUsView();
    EXPECT_EQ(a->role_Icon(QStringLiteral("10002")), SCLICON_HAND);
    EXPECT_EQ(a->role_Icon(QStringLiteral("10003")), SCLICON_HAND);
    EXPECT_TRUE(a->SBtn_SdSet_PHand->isChecked());
    // The user leaves this room: his hand goes with him.
    a->del_user(QStringLiteral("10002"));
    a->add_user(*r.frameHost.hall["10002"], true);
    EXPECT_EQ(a->role_Icon(QStringLiteral("10002")), -1);
}

TEST(LectureListener, UsersGoTeacherSelfHolderHandsThenTheColumn)
{
    TLectureRig r;
    auto l = r.listener();
    r.frameHost.hall["10002"]->user_wins = 5;
    r.frameHost.hall["10005"]->user_wins = 9;
    TGoSclRmState st = running({"10002", "10003", "10004", "10005", "10001", "20001"});
    st.ushndlst = {"10003"};
    st.micuserid = QStringLiteral("10004");
    l->ini_SclRmState(st);
    // The teacher's row made him the holder again; then he gives it to 10004.
    EXPECT_EQ(l->Usid_Mic, QStringLiteral("20001"));
    l->dNet_SclRc_WhoMicPw(QStringLiteral("10004"), 1);
    EXPECT_EQ(l->user_Order(), QStringList({"20001", "10001", "10004", "10003", "10002", "10005"}));
    // The first click on the wins column sorts it descending, the next ascending.
    emit l->userList()->header()->sectionClicked(2);
    EXPECT_EQ(l->user_Order().mid(4), QStringList({"10005", "10002"}));
    emit l->userList()->header()->sectionClicked(2);
    EXPECT_EQ(l->user_Order().mid(4), QStringList({"10002", "10005"}));
}

TEST(LectureListener, TeacherSpeaksInHisPaneAndHostileTextIsEscaped)
{
    TLectureRig r;
    auto l = r.listener();
    l->ini_SclRmState(running({"20001", "10001", "10005"}));
    l->add_ChatMsgByUsid(QStringLiteral("20001"), QStringLiteral("look at <i>this</i>"));
    l->add_ChatMsgByUsid(QStringLiteral("10005"), QStringLiteral("<script>x</script>"));
    EXPECT_TRUE(l->owner_Text().contains(QStringLiteral("look at <i>this</i>")));
    EXPECT_FALSE(l->chat_Text().contains(QStringLiteral("look at")));
    EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("10005: <script>x</script>")));
    // Under the teacher's line his own lines go without his name; everybody else's name theirs.
    l->add_ChatMsgByUsid(QStringLiteral("20001"), 3);
    EXPECT_TRUE(l->owner_Text().contains(QStringLiteral("#3")));
    EXPECT_FALSE(l->owner_Text().contains(QStringLiteral("20001"))) << l->owner_Text().toStdString();
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("10005");
    d.sdgm_note = QStringLiteral("<img src=x>");
    l->rec_UsScmDgm(d);
    EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("<img src=x>")));
}

// A diagram's line names its sender as he is called: his nickname is escaped once, by the line.
// The chat line's buttons and the room menu of either room go to the main window for this room.
void checkChatTools(TLectureRig &r, TGoSclRoomBase &room)
{
    // the dictionary's caption and the resources' faces picture (its caption without one)
    EXPECT_EQ(room.Btn_PreChatMsg->text(), tenroText("PRECHAT_TITLE"));
    EXPECT_EQ(room.Btn_ChatImgs->text(), room.Btn_ChatImgs->icon().isNull() ? tenroText("CAP_CHATIMGS") : QString());
    // laid out with the room's own buttons
    for (QPushButton *b : {room.Btn_PreChatMsg, room.Btn_ChatImgs, room.Btn_RMenu})
        EXPECT_EQ(b->parentWidget(), room.Btn_RStudy->parentWidget());
    room.Btn_PreChatMsg->click();
    EXPECT_TRUE(r.host.calls.contains(QStringLiteral("prechat:5001")));
    room.Edit_Chat->setText(QStringLiteral("hi"));
    r.host.faceChoice = QStringLiteral("07");
    room.Btn_ChatImgs->click();
    r.host.faceChoice.clear();
    room.Btn_ChatImgs->click();
    EXPECT_EQ(room.Edit_Chat->text(), QStringLiteral("hi///07"));

    room.Tools->Menu_RmImpolite->trigger();
    EXPECT_TRUE(r.host.calls.contains(QStringLiteral("callmng:5001,2")));
    room.Tools->prep_RoomMenu();
    EXPECT_TRUE(room.Tools->Menu_SaveSGF->isEnabled());

    room.set_CanChat(false);
    EXPECT_FALSE(room.Btn_PreChatMsg->isEnabled());
    EXPECT_FALSE(room.Btn_ChatImgs->isEnabled());
    r.host.canChatAll = false;
    room.set_CanChat(true);
    EXPECT_FALSE(room.Btn_ChatImgs->isEnabled());
    r.host.canChatAll = true;
    room.set_CanChat(true);
    EXPECT_TRUE(room.Btn_ChatImgs->isEnabled());
}

TEST(LectureRooms, ChatButtonsAndRoomMenuServeTheRoom)
{
    {
        SCOPED_TRACE("teacher");
        TLectureRig r;
        auto t = r.teacher();
        checkChatTools(r, *t);
        EXPECT_EQ(t->Tools->Menu_At, QPoint(0, 0));
        t->Tools->Menu_SaveSGF->trigger();
        EXPECT_EQ(r.host.records.size(), 1);
    }
    SCOPED_TRACE("listener");
    TLectureRig r;
    auto l = r.listener();
    l->set_RoomNum(5001);
    checkChatTools(r, *l);
    // a listener with a record saves it; a manager calls no manager
    l->net_LoadSGFString(record(3));
    l->Tools->Menu_SaveSGF->trigger();
    ASSERT_EQ(r.host.records.size(), 1);
    EXPECT_TRUE(r.host.records[0].contains(QStringLiteral("PB[Kuro]")));
    l->Tools->prep_RoomMenu();
    EXPECT_TRUE(l->Tools->Menu_CallMng->isEnabled());
    r.me->ustp_ptf = 8;
    l->Tools->prep_RoomMenu();
    EXPECT_FALSE(l->Tools->Menu_CallMng->isEnabled());
}

// ... with his Go score level and his icon, as in every other room kind.
TEST(LectureRooms, DiagramSendersNicknameShownAsWritten)
{
    for (bool teacher : {false, true}) {
        SCOPED_TRACE(teacher);
        TLectureRig r(teacher ? QStringLiteral("20001") : QStringLiteral("10001"));
        r.frameHost.hall["10005"]->user_nickname = QStringLiteral("A&B <x>");
        std::unique_ptr<TTenroFrameInterface> room;
        IGoSchoolRoom *scl = nullptr;
        if (teacher) {
            auto t = r.teacher();
            scl = t.get();
            room = std::move(t);
        } else {
            auto l = r.listener();
            l->ini_SclRmState(running({"20001", "10001", "10005"}));
            scl = l.get();
            room = std::move(l);
        }
        TKZHanvoSmcDgm d;
        d.sdgm_id = QStringLiteral("d1");
        d.sdgm_usid = QStringLiteral("10005");
        d.sdgm_note = QStringLiteral("a & b");
        scl->rec_UsScmDgm(d);
        const auto *pane = room->findChild<QTextBrowser *>(QStringLiteral("WB_ChatInfo"));
        const QString text = pane->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("A&B <x>"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("lv10005k0"))) << text.toStdString();
        EXPECT_TRUE(pane->toHtml().contains(QStringLiteral("ic10005"))) << pane->toHtml().toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("a & b"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("&amp;"))) << text.toStdString();
    }
}

// The microphone notes are notices once: their markup is never shown as text.
TEST(LectureRooms, MicrophoneNotesAreNoticesOnce)
{
    {
        TLectureRig r;
        auto l = r.listener();
        l->ini_SclRmState(running({"20001", "10001", "10002"}));
        l->dNet_SclRc_WhoMicPw(QStringLiteral("10002"), 1);
        l->dNet_SclRc_WhoMicPw(QStringLiteral("20001"), 3);
        EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("SCM_PUNT1")));
        EXPECT_TRUE(l->chat_Text().contains(QStringLiteral("SCM_PUNT3")));
        EXPECT_FALSE(l->chat_Text().contains(QStringLiteral("<"))) << l->chat_Text().toStdString();
    }
    {
        TLectureRig r(QStringLiteral("20001"));
        auto t = r.teacher();
        t->add_userByIP(*r.frameHost.hall["10002"], 4000);
        t->dNet_SclRc_WhoMicPw(QStringLiteral("10002"), 1);
        EXPECT_TRUE(t->chat_Text().contains(QStringLiteral("SCM_PUNT1")));
        EXPECT_FALSE(t->chat_Text().contains(QStringLiteral("<"))) << t->chat_Text().toStdString();
    }
}

TEST(LectureListener, UserMenuByWhoTheUserAndTheOwnUserAre)
{
    struct Row
    {
        const char *name;
        QString usid;
        int ownRole, theirRole;
        bool blocked, friendOf;
        const char *enabled; // items enabled, in menu order: apply info addfd pris msg money
        bool ft;
    };
    const Row rows[] = {
        {"listener", "10002", 0, 0, false, false, "111111", false},
        {"friend", "10002", 0, 0, false, true, "110011", false},
        {"blocked", "10002", 0, 0, true, false, "010001", false},
        {"self", "10001", 0, 0, false, false, "010000", false},
        {"a manager", "10002", 0, 8, false, false, "000010", false},
        {"as contest manager", "10002", 9, 0, false, false, "011110", false},
        {"as platform manager", "10002", 8, 0, false, false, "011110", true},
        {"unknown", "19999", 0, 0, false, false, "000000", false},
    };
    for (const Row &w : rows) {
        SCOPED_TRACE(w.name);
        TLectureRig r;
        auto l = r.listener();
        l->set_RoomNum(5001);
        r.me->ustp_ptf = w.ownRole;
        r.frameHost.hall["10002"]->ustp_ptf = w.theirRole;
        r.frameHost.hall["10002"]->is_invated = true;
        if (w.blocked)
            r.host.blockedIds << "10002";
        if (w.friendOf)
            r.host.friendIds << "10002";
        l->prep_UserMenu(w.usid);
        QString got;
        for (QAction *a : {l->MenuUs_PlayApply, l->MenuUs_Usinfo, l->MenuUs_UsAddFd, l->MenuUs_UsSetPris,
                           l->MenuUs_SdMsg, l->MenuUs_TrsMoney})
            got += a->isEnabled() ? '1' : '0';
        EXPECT_EQ(got, QString::fromLatin1(w.enabled));
        EXPECT_EQ(l->MenuUsMNG_FT->menuAction()->isVisible(), w.ft);
        EXPECT_EQ(l->UsMenu->action(TRoomUserMenu::TickOff), nullptr);
    }
}

// The teacher's user menu: the microphone, information, friend, block, message, money, kick, mute,
// unmute and the moderator's submenu, each sending its request; the microphone only to a raised
// hand in a voice room, from the list.
TEST(LectureTeacher, UserMenuItemsAndTheirRequests)
{
    TLectureRig r("20001");
    auto t = r.teacher();
    QStringList captions;
    for (QAction *a : t->UsMenu->menu()->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"SCM_SELMIC", "MENU_USINFO", "MENU_ADDFD", "MENU_ADDPRS", "MENU_KZDMSG", "MENU_TRSMNY",
                           "MENU_TICKOFFRM", "MENU_FORBIDMSG", "MENU_PERMITMSG", "MENU_MNGOPCP"}));
    r.host.calls.clear();
    for (TRoomUserMenu::Item it : {TRoomUserMenu::UsAddFd, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                                   TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg}) {
        t->UsMenu->popup("10002", QPoint());
        t->UsMenu->menu()->close();
        t->UsMenu->action(it)->trigger();
    }
    EXPECT_EQ(r.host.calls.filter(QRegularExpression("^(?!menurec)")),
              (QStringList{"addlist:3,10002", "mail:10002", "money:10002", "tickoff:5001,10002", "forbid:5001,10002",
                           "permit:5001,10002"}));
    // No raised hand, or not from the list: no microphone.
    t->Rm_IsSound = true;
    t->prep_SclUserMenu("10002", true);
    EXPECT_FALSE(t->Mnu_Scl_SelPw->isEnabled());
    t->dNet_SclRc_UsACHnd(QStringLiteral("10002"), true);
    t->prep_SclUserMenu("10002", false);
    EXPECT_FALSE(t->Mnu_Scl_SelPw->isEnabled());
    t->prep_SclUserMenu("10002", true);
    EXPECT_TRUE(t->Mnu_Scl_SelPw->isEnabled());
    // A moderator teaching: his submenu, the kick from the room by the moderator's request.
    r.me->ustp_ptf = USTPPTF_MNG;
    r.host.calls.clear();
    t->prep_SclUserMenu("10002", true);
    EXPECT_TRUE(t->UsMenu->mngMenu()->menuAction()->isVisible());
    EXPECT_FALSE(t->UsMenu->action(TRoomUserMenu::TickOff)->isEnabled());
    t->UsMenu->action(TRoomUserMenu::MngTickOffRm)->trigger();
    EXPECT_EQ(r.host.calls.filter("mng"), QStringList{"mngtickrm:5001,10002"});
}

// ---- the teacher's voice and microphone

// The sound mark over the tabs is the main window's picture, on both sides, voice on or off.
TEST(LectureRooms, SoundMarkIsThePicture)
{
    TLectureRig r;
    auto t = r.teacher();
    auto l = r.listener();
    TGoSclRmState st;
    st.form = 1025;
    st.roomid = 5001;
    st.issound = true;
    st.ownid = QStringLiteral("20001");
    st.ownnick = QStringLiteral("T");
    st.micuserid = QStringLiteral("20001");
    st.uslist = QStringList{"20001", "10001"};
    st.sclsts = STUDYMOD_FREE;
    st.sgfstring = record(4);
    l->ini_SclRmState(st);
    ASSERT_TRUE(l->Is_SclWorking);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        t->set_IsSound(on);
        l->set_IsSound(on);
        for (QWidget *room : {static_cast<QWidget *>(t.get()), static_cast<QWidget *>(l.get())}) {
            const auto *mark = room->findChild<QLabel *>(QStringLiteral("Image_IsSound"));
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(mark->text().isEmpty()) << mark->text().toStdString();
            EXPECT_FALSE(mark->pixmap().isNull());
        }
    }
}

TEST(LectureTeacher, VoiceGoesOutOnlyWhileHeHoldsItAndIsNotAlone)
{
    TLectureRig r(QStringLiteral("20001"));
    auto t = r.teacher();
    t->set_IsSound(true);
    ASSERT_TRUE(t->capture_Open());
    r.lec.take();
    r.speak();
    EXPECT_TRUE(r.lec.take().isEmpty()); // alone
    t->add_userByIP(*r.frameHost.hall["10002"], 4000);
    r.speak();
    EXPECT_EQ(r.lec.take(), QStringList({"60 5001 760"}));
    t->dNet_SclRc_UsACHnd(QStringLiteral("10002"), true);
    TLectureRig::sent();
    t->dNet_Snd_MicUser(QStringLiteral("10002"));
    EXPECT_EQ(TLectureRig::sent(), QStringList({"200 5001|10002"}));
    EXPECT_EQ(r.lec.take(), QStringList({"hello"}));
    t->dNet_SclRc_WhoMicPw(QStringLiteral("10002"), 1);
    EXPECT_FALSE(r.lec.out.is_Closed()); // his voice plays here
    r.speak();
    EXPECT_TRUE(r.lec.take().filter(QStringLiteral("60 ")).isEmpty());
    t->dNet_SclRc_WhoMicPw(QStringLiteral("20001"), 3);
    EXPECT_TRUE(r.lec.out.is_Closed());
    EXPECT_TRUE(t->chat_Text().contains(QStringLiteral("SCM_PUNT10")));
    // A permission switched to the value it has sends nothing.
    TLectureRig::sent();
    t->dNet_Snd_PmFtDgm(true);
    t->dNet_Snd_PmFtHnd(false);
    t->dNet_Snd_PmFtHnd(false);
    EXPECT_EQ(TLectureRig::sent(), QStringList({"203 5001|0"}));
}

// ---- courseware

// A file that cannot be read as courseware (too short, too large) is told and leaves the list
// already loaded.
TEST(LectureTeacher, CoursewareFilesAreCappedAndBadRecordsSkipped)
{
    TLectureRig r;
    auto t = r.teacher();
    QTemporaryDir dir;
    const auto file = [&](const char *name, const QByteArray &bytes) {
        const QString p = dir.filePath(QLatin1String(name));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    };
    t->load_SgfUnFile(file("nine.sgn", "(;SZ[19])"));
    EXPECT_EQ(t->sgfUn_Count(), 0);
    const QString sep = TTenroSGFInfo::get_SGFUNSpitString();
    const QByteArray two = (record(4) + sep + QStringLiteral("not a record") + sep + record(8)).toUtf8();
    t->load_SgfUnFile(file("two.sgn", two));
    EXPECT_EQ(t->sgfUn_Count(), 2);
    t->load_SgfUnFile(file("big.sgn", QByteArray(1024 * 1024 + 1, '(')));
    t->load_SgfUnFile(file("nine.sgn", "(;SZ[19])"));
    t->load_SgfUnFile(dir.filePath(QStringLiteral("gone.sgn")));
    EXPECT_EQ(t->sgfUn_Count(), 2);
    EXPECT_EQ(r.frameHost.boxes, QStringList({tenroText("ERR_SGFERROR"), tenroText("ERR_SGNTOOBIG"),
                                              tenroText("ERR_SGFERROR"), tenroText("ERR_SGFERROR")}));
    TLectureRig::sent();
    t->load_SgfUnRow(1);
    ASSERT_EQ(TLectureRig::sent().size(), 1); // 1512
    EXPECT_EQ(t->manager()->Now_Mod, STUDYMOD_REPLAY);
    t->load_SgfUnRow(7); // no such row
    EXPECT_TRUE(TLectureRig::sent().isEmpty());
}

// ---- territory judgement

// The judgement's popup is part of the room's page: inside the room at its right edge, gone when
// another tab is in front and back with the room's, moving with the main window.
TEST(LectureListener, TheJudgementPopupLivesInTheRoomsPage)
{
    TLectureRig r;
    auto l = r.listener();
    l->set_RoomNum(5001);
    QTabWidget tabs;
    tabs.resize(1100, 700);
    tabs.addTab(new QWidget, QStringLiteral("hall"));
    tabs.addTab(l.get(), QStringLiteral("room"));
    tabs.setCurrentWidget(l.get());
    tabs.show();
    l->Btn_ROrbit->click();
    auto *pop = l->findChild<TDialogOrbitJudgeShow *>();
    ASSERT_TRUE(pop);
    ASSERT_TRUE(pop->isVisible());
    EXPECT_FALSE(pop->isWindow());
    EXPECT_TRUE(l->rect().contains(pop->geometry()));
    EXPECT_EQ(pop->geometry().right(), l->width() - 3);
    const QPoint at = pop->mapToGlobal(QPoint());
    tabs.move(tabs.pos() + QPoint(40, 30));
    EXPECT_EQ(pop->mapToGlobal(QPoint()), at + QPoint(40, 30));
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(pop->isVisible());
    EXPECT_TRUE(l->manager()->IsOrbit_Judge);
    tabs.setCurrentWidget(l.get());
    EXPECT_TRUE(pop->isVisible());
    // Its close button turns the board's view off.
    pop->Btn_Close->click();
    EXPECT_FALSE(pop->isVisible());
    EXPECT_FALSE(l->manager()->IsOrbit_Judge);
    tabs.removeTab(1);
    l->setParent(nullptr);
}

// ---- leaving

TEST(LectureTeacher, LeavingAsksAndAGoneRoomIgnoresTheAnswer)
{
    TLectureRig r(QStringLiteral("20001"));
    auto t = r.teacher();
    t->exit_Room();
    EXPECT_EQ(r.lec.take(), QStringList({"ask MSG_CTVCD_NT3"}));
    r.lec.pending(false);
    EXPECT_TRUE(r.host.closed.isEmpty());
    t->exit_Room();
    r.lec.pending(true);
    EXPECT_EQ(r.host.closed, QList<int32_t>({5001}));
    t->exit_Room();
    auto answer = r.lec.pending;
    t.reset();
    answer(true); // the room went while the question was open
    EXPECT_EQ(r.host.closed.size(), 1);
}

TEST(LectureTeacher, ComingBackRebuildsTheBoardWithoutSending)
{
    TLectureRig r(QStringLiteral("20001"));
    auto t = r.teacher();
    TLectureRig::sent();
    TGoSclRmState st;
    st.form = 1026;
    st.roomid = 5001;
    st.issound = true;
    st.bdsize = 13;
    st.sclsts = STUDYMOD_BOARDTRIAL;
    st.strecd = {TTenroStone(3, 3, 1), TTenroStone(9, 9, 2)};
    st.stdystlist = {TTenroStone(6, 6, 1)};
    st.uslist = {"20001", "10002", "10003"};
    st.ushndlst = {"10003"};
    st.canhnd = false;
    t->ini_SclRmState(st);
    EXPECT_TRUE(TLectureRig::sent().isEmpty());
    EXPECT_EQ(t->manager()->Now_Mod, STUDYMOD_BOARDTRIAL);
    EXPECT_EQ(t->manager()->Go_Road, 13);
    EXPECT_EQ(t->manager()->Logic_Board->get_StoneColor(6, 6), 1);
    EXPECT_EQ(t->user_Order().first(), QStringLiteral("20001"));
    EXPECT_EQ(t->role_Icon(QStringLiteral("10003")), SCLICON_HAND);
    EXPECT_TRUE(t->Menu_Set_FHnd->isChecked());
    EXPECT_TRUE(t->Btn_Restore->isEnabled());
}

// ---- recording

struct TRecRig
{
    TLectureRig r{QStringLiteral("20001")};
    QTemporaryDir dir;
    std::unique_ptr<TFrameSchoolRoom> t;
    TRecRig()
    {
        r.me->user_level = 30; // may upload, so may record
        r.lec.progDir = dir.path();
        t = r.teacher();
        t->Rec_Clock.manual = 0;
        t->set_IsSound(true);
    }
    void at(qint64 ms)
    {
        t->Rec_Clock.manual = ms;
        t->Timer_RecTimer();
    }
};

// The teacher's recording label counts minutes and seconds, as the other clocks of the room do.
TEST(LectureRecording, TheTimeLabelShowsMinutesAndSeconds)
{
    TRecRig x;
    auto &t = *x.t;
    x.r.lec.textAnswer = QStringLiteral("clock");
    t.Btn_RecStart->click();
    ASSERT_TRUE(t.recorder()->is_Recording());
    EXPECT_FALSE(t.ShpLabel_RecTime->isHidden());
    EXPECT_EQ(t.ShpLabel_RecTime->text(), QStringLiteral("0"));
    x.at(83 * 1000);
    EXPECT_EQ(t.ShpLabel_RecTime->text(), QStringLiteral("01 : 23"));
    x.at((29 * 60 + 59) * 1000);
    EXPECT_EQ(t.ShpLabel_RecTime->text(), QStringLiteral("29 : 59"));
}

TEST(LectureRecording, APastEightMinutesLessonReplaysToTheTeachersLastBoard)
{
    TRecRig x;
    auto &t = *x.t;
    t.manager()->click_Point(Qt::LeftButton, 3, 3); // before: in the first action
    x.r.lec.textAnswer = QStringLiteral("my/lesson");
    ASSERT_TRUE(t.Btn_RecStart->isEnabled());
    t.Btn_RecStart->click();
    ASSERT_TRUE(t.recorder()->is_Recording());
    x.r.lec.take();
    t.exit_Room(); // leaving while recording asks its own question
    EXPECT_EQ(x.r.lec.take(), QStringList({"ask MSG_CTVCD_NT2"}));
    x.r.lec.pending(false);
    x.at(60000);
    t.manager()->click_Point(Qt::LeftButton, 15, 15);
    t.game_goStone(15, 15, 2); // the window message the click posts
    t.Btn_StudyClick();
    x.at(120000);
    t.manager()->click_Point(Qt::LeftButton, 9, 9);
    t.game_goStone(9, 9, 1);
    x.r.speak();
    t.Btn_PauseRecClick();
    x.at(400000); // paused: not counted
    x.r.lec.noteClosed();
    t.Btn_RestoreClick();
    t.set_BoardSize(13);
    t.manager()->click_Point(Qt::LeftButton, 6, 6);
    t.game_goStone(6, 6, 1);
    x.at(280000 + 8 * 60000 + 500); // 8 minutes and a half second of recording, the pause left out
    x.r.lec.take();
    t.Btn_StopRecClick();
    EXPECT_FALSE(t.recorder()->is_Recording());
    const QString file = QDir(x.dir.path()).filePath(QStringLiteral("self/my_lesson.sgd"));
    ASSERT_TRUE(QFile::exists(file));
    const QString saved = x.r.lec.take().first();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("ask QP_VDSVMSG2"))) << saved.toStdString();
    // The teacher may open the folder or close the box, which closes itself after 20 seconds.
    EXPECT_TRUE(saved.endsWith(QStringLiteral(" [QP_OPDIR|CAP_CLOSE] 20s"))) << saved.toStdString();

    TTenroRecdUnit u;
    QString err;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(file, u, &err, TTenroRecdUtils::RECD_GO)) << err.toStdString();
    EXPECT_EQ(u.tmval, 480);
    EXPECT_EQ(u.sound.size(), 760);
    TTenroStudyRMLookOnMng l(&x.r.board.parent, x.r.board.res.get(), 19);
    l.Is_SoundPlay = false;
    TTenroRecdPlayer p(l.recd_Board());
    ASSERT_TRUE(p.load(u));
    p.jump_ToSecond(u.tmval);
    EXPECT_EQ(state(l), state(*t.manager()));
}

TEST(LectureRecording, ShortStopAsksExistingNameOffersItsFolderForcedCloseKeepsLongOnes)
{
    TRecRig x;
    auto &t = *x.t;
    x.r.lec.textAnswer = QStringLiteral("short");
    t.Btn_RecStart->click();
    x.at(4799 * 100 - 100); // mark 4799
    x.r.lec.take();
    t.Btn_StopRecClick();
    EXPECT_EQ(x.r.lec.take(), QStringList({"ask MSG_CTVCD_NT1 [CAP_STPUS_YES|CAP_STPUS_NO] 30s"}));
    x.r.lec.pending(false);
    EXPECT_TRUE(t.recorder()->is_Recording());
    t.Btn_StopRecClick();
    x.r.lec.pending(true); // discarded
    EXPECT_FALSE(t.recorder()->is_Recording());
    EXPECT_FALSE(QFile::exists(QDir(x.dir.path()).filePath(QStringLiteral("self/short.sgd"))));

    // An existing name records nothing and offers its folder.
    ASSERT_TRUE(QDir().mkpath(x.dir.filePath(QStringLiteral("self"))));
    QFile f(x.dir.filePath(QStringLiteral("self/taken.sgd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    x.r.lec.textAnswer = QStringLiteral("taken");
    x.r.lec.take();
    t.Btn_RecStart->click();
    EXPECT_FALSE(t.recorder()->is_Recording());
    EXPECT_EQ(x.r.lec.take(), QStringList({"ask QP_VDSVMSG3 [QP_OPDIR|CAP_CLOSE] 20s"}));
    x.r.lec.pending(true);
    EXPECT_EQ(x.r.lec.take(), QStringList({"folder " + x.dir.filePath(QStringLiteral("self"))}));

    // A forced close (server change) keeps a recording that ran its 8 minutes.
    x.r.lec.textAnswer = QStringLiteral("long");
    t.Btn_RecStart->click();
    x.at(x.t->Rec_Clock.manual + 8 * 60000);
    t.exit_Room_Frc2();
    EXPECT_TRUE(QFile::exists(x.dir.filePath(QStringLiteral("self/long.sgd"))));
    // Thirty minutes stop by themselves and write.
    x.r.lec.textAnswer = QStringLiteral("full");
    t.Btn_RecStart->click();
    x.at(x.t->Rec_Clock.manual + 30 * 60000);
    EXPECT_FALSE(t.recorder()->is_Recording());
    EXPECT_TRUE(QFile::exists(x.dir.filePath(QStringLiteral("self/full.sgd"))));
}

// A lesson whose file cannot be written (a full disk; here a file stands where its folder
// goes) stays with the teacher: each box names the file not written, a save-as that fails or is
// cancelled keeps it, the next recording waits for it, leaving warns that it is lost, and the
// stop button writes it to the file he then gives.
TEST(LectureRecording, AnUnwrittenLessonIsKeptUntilItIsWrittenElsewhere)
{
    TRecRig x;
    auto &t = *x.t;
    x.r.dic.texts.insert(QStringLiteral("ERR_RECSAVE"), QStringLiteral("not saved: %1%"));
    QFile block(x.dir.filePath(QStringLiteral("self")));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    auto told = [&] {
        QStringList all = x.r.frameHost.boxes + x.r.boxes.notices;
        for (const TKZBoxAsk &a : x.r.boxes.asked)
            all << a.text;
        return all.filter(QStringLiteral("not saved: "));
    };
    x.r.lec.textAnswer = QStringLiteral("kept");
    t.Btn_RecStart->click();
    ASSERT_TRUE(t.recorder()->is_Recording());
    x.at(9 * 60000);
    x.r.lec.saveChoice = x.dir.filePath(QStringLiteral("self/other.sgd"));
    t.Btn_StopRecClick();
    ASSERT_EQ(told().size(), 2) << told().join('|').toStdString();
    EXPECT_EQ(told()[0], "not saved: " + x.dir.filePath(QStringLiteral("self/kept.sgd")));
    EXPECT_EQ(told()[1], "not saved: " + x.r.lec.saveChoice);
    EXPECT_TRUE(t.recorder()->has_Unsaved());
    EXPECT_FALSE(t.Btn_RecStart->isEnabled());
    EXPECT_TRUE(t.Btn_RecStop->isEnabled());

    x.r.lec.saveChoice.clear();
    t.Btn_StopRecClick();
    EXPECT_TRUE(t.recorder()->has_Unsaved());
    EXPECT_EQ(told().size(), 2);
    x.r.lec.take();
    t.exit_Room();
    EXPECT_EQ(x.r.lec.take(), QStringList({"ask MSG_CTVCD_NT2"}));
    x.r.lec.pending(false);

    x.r.lec.saveChoice = x.dir.filePath(QStringLiteral("elsewhere.sgd"));
    t.Btn_StopRecClick();
    EXPECT_TRUE(QFile::exists(x.r.lec.saveChoice));
    EXPECT_FALSE(t.recorder()->has_Unsaved());
    EXPECT_TRUE(t.Btn_RecStart->isEnabled());
    const QStringList saved = x.r.lec.take();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith("ask QP_VDSVMSG2")) << saved[0].toStdString();
}

} // namespace lecturerooms
