#include "../ichess/CICTrsFakes.h"
#include "../ichess/ICBoardRig.h"
#include "ICPlayRoomRig.h"
#include "CDlgIChsQPStudy.h"
#include "CKZICQiPuSaver.h"
#include "CFrameICHSSCLRm.h"
#include "IICStudyHost.h"
#include "CFrameICHSSclLkOnRm.h"
#include "CSclRoomTools.h"
#include "CKZICSCLMng.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"

#include "CFmICHSRecdLkOn.h"
#include "CFrameRecWnd.h"
#include "CSilentAudio.h"
#include "CACMWaveIn.h"
#include "CKZGnrlTrsBean.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroVoiceFrames.h"
#include "CSclClassCtrl.h"
#include "IVoiceCodec.h"
#include "CTenroRecdUtils.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"
#include "CKZIChsMsgCodec.h"
#include "CKZICQiPu.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "FakeLangDic.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <cmath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "CToolPictures.h"

#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include <gtest/gtest.h>

namespace ichs_school_test {

using SerP = std::unique_ptr<TTENRONETSERObject>;

SerP pieces(const QList<KZIC_Stone> &l)
{
    auto s = ser_Seq();
    for (const KZIC_Stone &p : l)
        s->add(ser_Seq(ser_Int(p.c_pos.x()), ser_Int(p.c_pos.y()), ser_Int(p.c_col), ser_Int(p.c_type)));
    return s;
}

SerP marks(const QList<KZIC_MARK> &l)
{
    auto s = ser_Seq();
    for (const KZIC_MARK &m : l)
        s->add(ser_Seq(ser_Str(m.mk_val), ser_Int(m.mk_pos.x()), ser_Int(m.mk_pos.y())));
    return s;
}

SerP moves(const QList<KZIC_MOVPOS> &l)
{
    auto s = ser_Seq();
    for (const KZIC_MOVPOS &m : l)
        s->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()), ser_Int(m.dst_pos.y()),
                       ser_Int(m.pwn_chg)));
    return s;
}

SerP ids(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &id : l)
        s->add(ser_Str(id));
    return s;
}

// The lesson state as the server keeps it from the teacher's actions.
struct TLesson
{
    int mode = -1;
    QString qp;
    int idx = 0;
    QList<KZIC_Stone> setup;
    QList<KZIC_MARK> setupMarks;
    QList<KZIC_MOVPOS> play, study;
    QList<KZIC_MARK> studyMarks;
};

TLesson lesson_Of(const TKZICSCLMng &m)
{
    TLesson l;
    l.mode = m.Mng_Mode;
    switch (m.Mng_Mode) {
    case 1:
        l.setup = m.the_board->add_stones;
        l.setupMarks = m.Add_Marks;
        break;
    case 2:
    case 3:
        l.setup = m.Manul_Chs->add_stones;
        l.setupMarks = m.Manul_Chs->add_marks;
        l.play = m.Ply_AddMoves;
        break;
    case 4:
    case 5: l.play = m.Ply_AddMoves; break;
    case 6:
    case 7:
        l.qp = m.Manul_Chs->get_SaveQiPuString();
        l.idx = m.Index_QPStep;
        break;
    default: break;
    }
    if (m.Mng_Mode == 3 || m.Mng_Mode == 5 || m.Mng_Mode == 7) {
        l.study = m.St_AddMoves;
        l.studyMarks = m.Add_Marks;
    }
    return l;
}

// Where the handler opens real school rooms; everything else as the play-room fakes.
class TSclMain : public TFakeICMain, public IICSclRoomHost
{
public:
    TICBoardRig rig{400, 400};
    std::vector<std::unique_ptr<TTenroFrameInterface>> rooms;
    TTenroUserInfo me;
    QStringList boxes;
    QStringList closed;
    // Chat lines as a pane shows them: the sender's id and the escaped text.
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t) override
    {
        return QStringLiteral("<div>%1: %2</div>").arg(userid.toHtmlEscaped(), msg.toHtmlEscaped());
    }
    // The plain line says so, to tell it from the line with the sender's picture and level.
    QString get_ShowChatMsg(const QString &userid, const QString &msg) override
    {
        return QStringLiteral("<div>plain %1: %2</div>").arg(userid.toHtmlEscaped(), msg.toHtmlEscaped());
    }

    TSclMain()
    {
        me.user_id = QStringLiteral("10001");
        me.us_ichs_level = 14; // may record lessons
    }

    IRoomFrame *crt_IChsSclRoomTab(int32_t roomid, const QString &, bool teacher) override
    {
        if (teacher)
            rooms.push_back(std::make_unique<TFrameICHSSCLRm>(nullptr, this, &rig.host, rig.res.get()));
        else
            rooms.push_back(std::make_unique<TFrameICHSSclLkOnRm>(nullptr, this, &rig.host, rig.res.get()));
        rooms.back()->resize(800, 600);
        calls << QStringLiteral("newtab %1 %2").arg(roomid).arg(teacher);
        return rooms.back().get();
    }
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i]->get_RoomNum() == roomid) {
                tbindex = int(i) + 2;
                return rooms[i].get();
            }
        return TFakeICMain::get_RoomFrame(roomid, tbindex);
    }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l = TFakeICMain::get_TabRoomFrames();
        for (auto &r : rooms)
            l << r.get();
        return l;
    }
    int32_t get_PageCount() override { return int32_t(rooms.size()) + 2; }

    // IICSclRoomHost
    void post_CloseRoom(int32_t roomnum) override { closed << QString::number(roomnum); }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    QString choose_ICRecordFile(QWidget *) override { return {}; }
    const TTenroUserInfo *get_OwnUser() override { return &me; }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        return TFakeICMain::get_UserInfo_InAll(usid);
    }
    QStringList studies;
    // The study window the main window opens, as it opens it: a new one each time.
    class TStudyHost : public IICStudyDlgHost, public IICRecordHost, public IICStudyHost
    {
    public:
        TRecICHost board;
        void Show_KZFMsgDlg(const QString &) override { }
        int32_t get_OwnClubId() const override { return 500; }
        void snd_DgmToRoom(int32_t, const TKZHanvoSmcDgm &) override { }
        void snd_DgmToHallOrClub(int32_t, const TKZHanvoSmcDgm &) override { }
        IICRecordHost *record_Host() override { return this; }
        IICBoardHost *board_Host() override { return &board; }
        IICStudyHost *study_Host() override { return this; }
        QString get_QiPuRtPath_IChs() const override { return {}; }
        int32_t Show_KZFMsgDlg_UsSure(const QString &, int32_t) override { return 1; }
        QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
        {
            return {};
        }
        void show_StudyNote(int32_t, const QString &) override { }
    } studyHost;
    std::unique_ptr<TDlgIChsQPStudy> studyDlg;
    void toShowStudyDlg_IC(const QString &qp, int32_t rmid, bool cansd, int32_t) override
    {
        studies << QStringLiteral("%1 %2 ").arg(rmid).arg(cansd) + qp;
        roomHost.study = nullptr;
        studyDlg = std::make_unique<TDlgIChsQPStudy>(&studyHost, rig.res.get());
        studyDlg->set_RoomNum(rmid);
        studyDlg->ini_QUInfo(qp, true);
        studyDlg->set_CanSdDgm(cansd);
        roomHost.study = studyDlg.get();
    }
    void update_FormCaption() override { }
    QString recdir;
    QStringList asked;
    bool sure = true;
    QString saveas;
    QString get_RecdDir() override { return recdir; }
    QString ask_RecName(QWidget *) override { return QStringLiteral("lesson"); }
    bool ask_Sure(const QString &text, int seconds) override
    {
        return asked << text + QStringLiteral(" %1s").arg(seconds), sure;
    }
    // The notices with count-downs: the test answers or closes the last one.
    QStringList notes, folders;
    std::function<void(bool)> answer;
    std::function<void()> closedNote;
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> a) override
    {
        notes << QStringLiteral("%1 [%2|%3] %4s").arg(text, okcap, clscap).arg(seconds);
        answer = std::move(a);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> closed) override
    {
        notes << QStringLiteral("%1 %2s").arg(text).arg(seconds);
        closedNote = std::move(closed);
    }
    void open_Folder(const QString &path) override { folders << path; }
    QString ask_SaveAsPath(QWidget *, const QString &) override { return saveas; }
    int hellos = 0;
    QList<QByteArray> voice;
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *) override { return nullptr; }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override { return nullptr; }
    void send_Voice(int32_t, const QByteArray &coded) override { voice << coded; }
    void send_UdpHello() override { ++hellos; }
    bool playing = false;
    int reopens = 0;
    bool is_VoicePlaying() override { return playing; }
    bool open_VoicePlayer() override { return playing = true; }
    void reopen_VoicePlayer() override { ++reopens; }
    void close_VoicePlayer() override { playing = false; }
    IICRecordHost *record_Host() override { return nullptr; }
    QStringList recvModes;
    void send_RecvByUdp(int32_t rmid, bool udp) override { recvModes << QStringLiteral("%1 %2").arg(rmid).arg(udp); }
    QStringList chats;
    void send_ChatText(int32_t rmid, const QString &text) override { chats << QString::number(rmid) + " " + text; }
    QString get_RoomNotice(int32_t) override { return QString(); }
    QStringList vols;
    void show_VolCtrl(QWidget *btn, bool mic) override { vols << btn->objectName() + (mic ? " mic" : " wave"); }
    void show_SvQPListDlg(int32_t rmid) override { svlists << rmid; }
    QList<int32_t> svlists;
    // chat filter, faces, preset lines and the user menu's requests
    ichs_play_room_test::TFakeRoomHost roomHost;
    IICPlayRoomHost *room_Host() override { return &roomHost; }
};

// The main window as the room-frame base sees it: the fake main window's hall, set while it lives.
class TSclFrameHost : public IRoomFrameHost
{
public:
    explicit TSclFrameHost(TFakeICMain &m) : main(m), saved(TTenroFrameInterface::get_FrameHost())
    {
        TTenroFrameInterface::set_FrameHost(this);
    }
    ~TSclFrameHost() override { TTenroFrameInterface::set_FrameHost(saved); }
    TFakeICMain &main;
    IRoomFrameHost *saved;
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &) override { }
    void dotrs_ReqUserInfo(const QString &, int32_t) override { }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return main.get_UserInfo_InAll(usid); }
    QIcon get_ListIcon(int32_t) override { return {}; }
    void close_RmBetDlgs(int32_t) override { }
    void showDlg_RmBetIf(int32_t, const TKZQXRmBetClrInfo &) override { }
    void dNet_StsUs_Bet(int32_t) override { }
    QString get_PropsName(int32_t) override { return {}; }
    void dSnd_NwBet_BsClrIf(int32_t, int32_t) override { }
    int32_t get_bet_area_maxct() override { return 0; }
    IRmBetOvew *crt_RmBetOvew(QWidget *) override { return nullptr; }
};

class ICSchool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &main.me;
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &main;
    }
    void TearDown() override
    {
        ichsWndTargets() = {};
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    void feed(int kind, int head, SerP body)
    {
        auto msg = ser_Message(kind, head, std::move(body));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // Hands every board action sent so far to the pupils, as the server relays it; the frames.
    // Each pupil stands for another client: the one of room 8 gets room 7's relays as its own.
    QStringList relay()
    {
        const QList<QByteArray> frames = wnd.m_Frames;
        const QStringList texts = sent();
        for (int rm : {7, 8})
            for (const QByteArray &f : frames) {
                TTENRONETSERMessage msg(f);
                const int head = msg.get_Head_Operation();
                if (head < 30300 || head > 30332 || head % 2 != 0 || !msg.MSG_Body)
                    continue;
                if (msg.MSG_Body->get_Type() == SER_TAG_SEQUENCE)
                    const_cast<TTENRONETSERSequenceObject &>(msg.MSG_Body->to_Seq()).the_value[0] = ser_Int(rm);
                else
                    msg.MSG_Body = ser_Int(rm);
                feed(1, head + 1, std::move(msg.MSG_Body));
            }
        return texts;
    }
    TFrameICHSSCLRm *teacher(int rm = 7)
    {
        feed(1, 30211, ser_Seq(ser_Int(rm), ser_Bool(true)));
        return dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
    }
    TFrameICHSSclLkOnRm *pupil(const TLesson &l, int rm = 7, const QString &mic = QStringLiteral("t1"),
                               const QStringList &users = {"t1", "u2", "u3"})
    {
        feed(1, 30334,
             ser_Seq(ser_Int(rm), ser_Bool(true), ser_Str("t1"), ser_Str("Teacher"), ser_Int(3), ser_Str(mic),
                     ser_Int(90), ser_Bool(true), ser_Bool(true), ser_Int(l.mode), ser_Str(l.qp), ser_Int(l.idx),
                     ids(users), ids({"u3"}), pieces(l.setup), marks(l.setupMarks), moves(l.play), moves(l.study),
                     marks(l.studyMarks)));
        return dynamic_cast<TFrameICHSSclLkOnRm *>(main.rooms.back().get());
    }
    static QString placement(const TKZICSclLkOnMng *m)
    {
        return m->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0);
    }
    static QString marksOf(const TKZICSclLkOnMng *m)
    {
        QStringList out;
        for (const KZIC_MARK &k : m->Add_Marks)
            out << QStringLiteral("%1%2%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
        return out.join(u',');
    }
    void expect_Same(const TKZICSCLMng *t, const TKZICSclLkOnMng *p, const char *step)
    {
        EXPECT_EQ(placement(p), placement(t)) << step;
        EXPECT_EQ(p->Mng_Mode, t->Mng_Mode) << step;
        EXPECT_EQ(marksOf(p), marksOf(t)) << step;
        EXPECT_EQ(p->Index_QPStep, t->Index_QPStep) << step;
    }

    FakeLangDic dic;
    TFrameRecWnd wnd;
    TTenroUserInfo *prev = nullptr;
    TSclMain main;
    TKZIChsTrsBean bean;
};

QString gameRecord()
{
    TKZICQiPu q;
    const QList<KZIC_MOVPOS> g = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6"),
                                  mv("f1", "c4"), mv("g8", "f6"), mv("d2", "d3")};
    q.set_StepList(&g);
    return q.get_SaveQiPuString();
}

void click(TKZICSCLMng *m, const char *square)
{
    const QPoint p = sq(square);
    m->click_Square(p.x(), p.y());
}

// A lesson through every board mode: after every step the relayed pupils' boards (one there
// from the start, one entering late from the room state) equal the teacher's.
TEST_F(ICSchool, PupilsBoardsFollowTheTeacherThroughEveryMode)
{
    TFrameICHSSCLRm *t = teacher();
    ASSERT_TRUE(t);
    TKZICSCLMng *m = t->manager();
    EXPECT_EQ(t->get_RoomNum(), 7);
    EXPECT_EQ(t->user_Ids(), QStringList{"10001"});
    TFrameICHSSclLkOnRm *early = pupil(lesson_Of(*m));
    TFrameICHSSclLkOnRm *late = nullptr;
    sent();

    struct TStep
    {
        const char *name;
        std::function<void()> act;
    };
    const std::vector<TStep> steps = {
        {"set-up on", [&] { t->ChkBox_AddClick(true); }},
        {"white king", [&] { t->choose_Piece(1, KZIC_ST_KING), click(m, "e1"); }},
        {"white rook", [&] { t->choose_Piece(1, KZIC_ST_ROOK), click(m, "a1"); }},
        {"no black king", [&] { t->ChkBox_AddClick(false); }},
        {"black king", [&] { t->choose_Piece(2, KZIC_ST_KING), click(m, "e8"); }},
        {"mark", [&] { t->choose_MarkTool(), click(m, "d4"); }},
        {"play", [&] { t->ChkBox_AddClick(false); }},
        {"move", [&] { click(m, "a1"), click(m, "a7"); }},
        {"reply", [&] { click(m, "e8"), click(m, "d8"); }},
        {"back", [&] { m->doqp_goPres(); }},
        {"study", [&] { m->set_ToStudy(true); }},
        {"study move", [&] { click(m, "e1"), click(m, "d1"); }},
        {"study mark", [&] { t->choose_MarkTool(), click(m, "c3"); }},
        {"study back", [&] { m->doqp_goPres(); }},
        {"restore", [&] { m->set_ToStudy(false); }},
        {"new board", [&] { m->set_NewBoardAll(); }},
        {"e4", [&] { click(m, "e2"), click(m, "e4"); }},
        {"e5", [&] { click(m, "e7"), click(m, "e5"); }},
        {"nb study", [&] { m->set_ToStudy(true); }},
        {"nb study move", [&] { click(m, "g1"), click(m, "f3"); }},
        {"record", [&] { m->doqp_LoadFromString(gameRecord(), true); }},
        {"next", [&] { m->doqp_goNext(); }},
        {"next5", [&] { m->doqp_goNext5(); }},
        {"back5", [&] { m->doqp_goPres5(); }},
        {"end", [&] { m->doqp_goEnd(); }},
        {"record study", [&] { m->set_ToStudy(true); }},
        {"record study move", [&] { click(m, "e8"), click(m, "g8"); }},
        {"clear", [&] { m->set_ClrBoardAll(); }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        relay();
        expect_Same(m, early->manager(), steps[i].name);
        if (late)
            expect_Same(m, late->manager(), steps[i].name);
        // The late pupil comes once the lesson is well under way, and again in each mode.
        if (i == 8 || i == 12 || i == 19 || i == 23 || i == 26) {
            for (auto it = main.rooms.begin(); it != main.rooms.end(); ++it)
                if (it->get() == late) {
                    main.rooms.erase(it);
                    break;
                }
            late = pupil(lesson_Of(*m), 8);
            expect_Same(m, late->manager(), steps[i].name);
        }
    }
    EXPECT_EQ(main.boxes, QStringList{"<MSG_ICKINGMUSTBE>"});
}

// Exact parameters of every request the teacher's board sends, in order.
TEST_F(ICSchool, TeacherActionsSendTheirRequests)
{
    TFrameICHSSCLRm *t = teacher();
    TKZICSCLMng *m = t->manager();
    sent();
    m->set_ClrBoardAll();
    EXPECT_TRUE(sent().isEmpty()) << "clearing an idle board";
    t->ChkBox_AddClick(true);
    t->choose_Piece(2, KZIC_ST_PAWN);
    click(m, "c8"); // a pawn on the last row is refused
    t->choose_Piece(2, KZIC_ST_QUEEN);
    click(m, "c7");
    t->choose_MarkTool();
    click(m, "b2");
    EXPECT_EQ(sent(), (QStringList{"0/30302 7", "0/30304 [7,[2,1,2,2]]", R"(0/30306 [7,["A",1,6]])"}));
    EXPECT_EQ(main.boxes, QStringList{"<ERR_ICHSADSTPOS>"});
    m->doqp_goPres5();
    EXPECT_EQ(sent(), QStringList{"0/30322 [7,-1]"}) << "five back after one piece still sends";
    m->clear_AddMark();
    EXPECT_EQ(sent(), QStringList{"0/30328 7"});
    m->set_NewBoardAll();
    click(m, "e2");
    click(m, "e4");
    EXPECT_EQ(sent(), (QStringList{"0/30310 7", "0/30326 [7,[4,6,4,4,-1]]"}));
    m->doqp_LoadFromString(gameRecord(), true);
    EXPECT_EQ(sent().first().left(10), "0/30312 [7");
    m->doqp_goNext();
    m->doqp_goEnd();
    m->doqp_goStart();
    EXPECT_EQ(sent(), (QStringList{"0/30314 [7,1]", "0/30318 [7,7]", "0/30324 [7,0]"}));
    click(m, "e2");
    click(m, "e4");
    EXPECT_TRUE(sent().isEmpty()) << "a click on a loaded record does nothing";
    m->set_ToStudy(true);
    m->set_ToStudy(false);
    EXPECT_EQ(sent(), (QStringList{"0/30330 7", "0/30332 7"}));
    // The create-room dialog's request.
    bean.dotrs_IChsAppCrtSCLRM("desc", true, "pw", 3, 1, 50);
    EXPECT_EQ(sent(), QStringList{R"(0/30210 ["desc",T,"pw",3,1,50])"});
}

// A record from the server's list is loaded at the teacher's without being sent again (the
// server hands it to the room) and followed to its end; teacher and pupil then read its game in
// the title and its information on the record page, which a new board and a cleared board empty.
TEST_F(ICSchool, LoadedRecordNamesTheGameAndFillsTheRecordPage)
{
    TFrameICHSSCLRm *t = teacher();
    TLesson l;
    l.mode = 4;
    TFrameICHSSclLkOnRm *p = pupil(l);
    const QString plain = t->get_FrameTitleInfo();
    for (TFrameICHSSclBase *r : std::initializer_list<TFrameICHSSclBase *>{t, p}) {
        EXPECT_FALSE(r->get_FrameTitleInfo().contains("FMT_SCLQPSTD"));
        EXPECT_TRUE(r->Memo_QPInfo->toPlainText().isEmpty());
        EXPECT_EQ(r->PageControl1->count(), 2);
        EXPECT_EQ(r->PageControl1->widget(1), r->Memo_QPInfo);
    }
    TKZICQiPu q;
    q.game_white = "Whitey";
    q.game_whitelevel = "5";
    q.game_black = "Blacky";
    q.game_blacklevel = "6";
    q.game_name = "2";
    q.game_result = "WL+";
    const QList<KZIC_MOVPOS> g = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")};
    q.set_StepList(&g);
    const QString rec = q.get_SaveQiPuString();
    for (int round = 0; round < 2; ++round) {
        sent();
        t->NtRc_SvSingQP(rec);
        EXPECT_EQ(sent(), QStringList{"0/30318 [7,3]"}) << "the record is not sent again";
        // the server's delivery to the room, then the teacher's step to the end
        feed(1, 30313, ser_Seq(ser_Int(7), ser_Str(rec)));
        feed(1, 30319, ser_Seq(ser_Int(7), ser_Int(3)));
        const QStringList simple = q.get_QPInfoShowStrListSimple();
        const QString game = plain + "  <FMT_SCLQPSTD> >> " + simple.at(1) + "【<CAP_BLACK>】 VS  " + simple.at(0)
                             + "【<CAP_WHITE>】   " + simple.at(2) + "   ";
        const QString info =
            QStringLiteral("=============\n") + q.get_QPInfoShowStrList().join('\n') + "\n=============";
        for (TFrameICHSSclBase *r : std::initializer_list<TFrameICHSSclBase *>{t, p}) {
            EXPECT_EQ(r->board()->Index_QPStep, 3);
            EXPECT_EQ(r->get_FrameTitleInfo(), game) << r->get_RoomType();
            EXPECT_EQ(r->Memo_QPInfo->toPlainText(), info) << r->get_RoomType();
            // the chat keeps to the chat
            EXPECT_FALSE(r->pane_Html().contains("Whitey")) << r->get_RoomType();
        }
        // A new board, then a cleared board: the page is empty and the title the room's.
        (round == 0 ? t->Btn_NewBoard : t->Btn_ClearSGF)->click();
        relay();
        for (TFrameICHSSclBase *r : std::initializer_list<TFrameICHSSclBase *>{t, p}) {
            EXPECT_TRUE(r->Memo_QPInfo->toPlainText().isEmpty()) << round << " " << r->get_RoomType();
            EXPECT_EQ(r->get_FrameTitleInfo(), plain) << round << " " << r->get_RoomType();
        }
    }
}

// Letters run A-Z and start again after a clear; the 27th is refused.
// The teacher's board has the tool-bar button beside full screen and coordinates: it hides and
// shows his tools, its picture and hint following; his step buttons show the step pictures.
TEST_F(ICSchool, TeacherToolBarButton)
{
    TToolPictures pics;
    TFrameICHSSCLRm *t = teacher();
    ASSERT_TRUE(t->Btn_ShowTools);
    EXPECT_EQ(TToolPictures::toolOf(t->Btn_ShowTools), 1);
    EXPECT_EQ(TToolPictures::toolOf(t->Btn_FullScreenP), 3);
    for (TKZImgGdiBitBtn *b : {t->Btn_ShowTools, t->Btn_ShowCodP, t->Btn_FullScreenP})
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << b->objectName().toStdString();
    int i = 0;
    for (QPushButton *b : {t->Btn_goStart, t->Btn_goPres5, t->Btn_goPres, t->Btn_goNext, t->Btn_goNext5, t->Btn_goEnd})
        EXPECT_EQ(TToolPictures::stepOf(b), i++) << b->objectName().toStdString();
    EXPECT_FALSE(t->Panel_Tools->isHidden());
    t->Btn_ShowTools->Click();
    EXPECT_TRUE(t->Panel_Tools->isHidden());
    EXPECT_EQ(TToolPictures::toolOf(t->Btn_ShowTools), 0);
    EXPECT_EQ(t->Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    t->Btn_ShowTools->Click();
    EXPECT_FALSE(t->Panel_Tools->isHidden());
    EXPECT_EQ(t->Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));
    t->Btn_FullScreenP->Click();
    EXPECT_EQ(main.roomHost.calls.last(), "fullscreen");
}

// The recording clock reads as large bold white figures on a dark plate.
TEST_F(ICSchool, RecordingClockIsBoldWhiteOnDark)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keep = ui.SFT_BIG;
    ui.SFT_BIG.setPointSize(19);
    TFrameICHSSCLRm *t = teacher();
    ui.SFT_BIG = keep;
    QLabel *clk = t->ShpLabel_RecTime;
    clk->ensurePolished();
    EXPECT_EQ(clk->font().pointSize(), 19);
    EXPECT_TRUE(clk->font().bold());
    EXPECT_EQ(clk->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_LT(clk->palette().color(clk->backgroundRole()).lightness(), 80);
}

// The teacher's pages and panels are in the normal font, his record text and chat line in the large
// one; the pupil's room keeps its own.
TEST_F(ICSchool, TeacherPagesInTheNormalFontRecordAndChatLarge)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keepN = ui.SFT_NORM, keepB = ui.SFT_BIG;
    ui.SFT_NORM.setPointSize(7);
    ui.SFT_BIG.setPointSize(19);
    TFrameICHSSCLRm *t = teacher();
    ui.SFT_NORM = keepN;
    ui.SFT_BIG = keepB;
    EXPECT_EQ(t->PageControl1->font().pointSize(), 7);
    EXPECT_EQ(t->ListView_UserAll->font().pointSize(), 7);
    EXPECT_EQ(t->Label_RmOwnerInfo->font().pointSize(), 7);
    EXPECT_EQ(t->ChkBox_Add->font().pointSize(), 7);
    EXPECT_EQ(t->Memo_QPInfo->font().pointSize(), 19);
    EXPECT_EQ(t->Edt_Chat->font().pointSize(), 19);
}

// The add switch's caption is bold.
TEST_F(ICSchool, AddSwitchCaptionIsBold)
{
    EXPECT_TRUE(teacher()->ChkBox_Add->font().bold());
}

TEST_F(ICSchool, MarksRunFromAToZ)
{
    TFrameICHSSCLRm *t = teacher();
    TKZICSCLMng *m = t->manager();
    t->ChkBox_AddClick(true);
    t->choose_MarkTool();
    for (int i = 0; i < 27; ++i)
        m->click_Square(i % 8, i / 8);
    ASSERT_EQ(m->Add_Marks.size(), 26);
    EXPECT_EQ(m->Add_Marks.last().mk_val, "Z");
    m->clear_AddMark();
    m->click_Square(0, 0);
    EXPECT_EQ(m->Add_Marks.first().mk_val, "A");
}

// A loaded file ends at the last move and sends GOEND; an oversized, tiny or unreadable record is
// refused in a box.
TEST_F(ICSchool, LocalRecordLoadsToItsEnd)
{
    TFrameICHSSCLRm *t = teacher();
    QTemporaryDir dir;
    const auto write = [&](const char *name, const QByteArray &b) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(b);
        return f.fileName();
    };
    sent();
    t->load_LocalFile(write("big.icf", QByteArray(TKZICSCLMng::MAX_QPFILE + 1, 'x')));
    t->load_LocalFile(write("tiny.icf", "<qipu/>"));
    // a readable file that is not a chess record, and a server record that does not read: a
    // box as for the bad files, the board left as it was
    t->load_LocalFile(write("cchess.icf", "<?xml version=\"1.0\"?><qipu type=\"1\"></qipu>"));
    t->NtRc_SvSingQP(QStringLiteral("no record at all"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(main.boxes, QStringList(4, "<ERR_SGFERROR>"));
    EXPECT_EQ(t->manager()->Mng_Mode, -1);
    EXPECT_FALSE(t->pane_Html().contains("ERR_SGFERROR"));
    t->load_LocalFile(write("game.icf", gameRecord().toUtf8()));
    const QStringList f = sent();
    ASSERT_EQ(f.size(), 2);
    EXPECT_TRUE(f[0].startsWith("0/30312 [7,"));
    EXPECT_EQ(f[1], "0/30318 [7,7]");
    EXPECT_EQ(t->manager()->Index_QPStep, 7);
}

// The teacher's come-back rebuilds board and mode in every mode and sends nothing, even with
// marks that the replayed moves clear.
TEST_F(ICSchool, ComeBackRebuildsAndSendsNothing)
{
    const QList<KZIC_Stone> setup = {
        {KZIC_ST_KING, sq("e1"), 1}, {KZIC_ST_KING, sq("e8"), 2}, {KZIC_ST_ROOK, sq("a1"), 1}};
    const QList<KZIC_MARK> mks = {{sq("d4"), "A"}};
    for (int mode = -1; mode <= 7; ++mode) {
        if (mode == 0)
            continue;
        const QList<KZIC_MOVPOS> play =
            mode == 4 || mode == 5 ? QList<KZIC_MOVPOS>{mv("e2", "e4")} : QList<KZIC_MOVPOS>{mv("a1", "a5")};
        const int rm = 20 + mode;
        feed(1, 30335,
             ser_Seq(ser_Int(rm), ser_Bool(false), ser_Bool(true), ser_Bool(true), ser_Int(mode),
                     ser_Str(mode >= 6 ? gameRecord() : QString()), ser_Int(3), ids({"u2"}), ids({}), pieces(setup),
                     marks(mks), moves(play), moves({mv("e8", "d8")}), marks({{sq("c3"), "A"}})));
        auto *t = dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
        ASSERT_TRUE(t && t->get_RoomNum() == rm) << mode;
        EXPECT_EQ(t->manager()->Mng_Mode, mode) << mode;
        EXPECT_TRUE(sent().isEmpty()) << mode;
        EXPECT_EQ(t->user_Ids(), (QStringList{"10001", "u2"}));
        EXPECT_TRUE(t->Cls->Menu_Set_PDgm->isChecked() && !t->Cls->Menu_Set_FDgm->isChecked()) << mode;
        EXPECT_TRUE(t->Cls->Menu_Set_PHnd->isChecked() && !t->Cls->Menu_Set_FHnd->isChecked()) << mode;
        if (mode == 6) {
            EXPECT_EQ(t->manager()->Index_QPStep, 3);
        }
    }
}

// A kept set-up piece the board refuses (a second piece on a taken square) is skipped without a
// note on the teacher's come-back; the rest of the set-up stands.
TEST_F(ICSchool, ComeBackSkipsARefusedSetUpPieceSilently)
{
    const QList<KZIC_Stone> setup = {{KZIC_ST_KING, sq("e1"), 1},
                                     {KZIC_ST_KING, sq("e8"), 2},
                                     {KZIC_ST_ROOK, sq("e1"), 1},
                                     {KZIC_ST_ROOK, sq("a1"), 1}};
    feed(1, 30335,
         ser_Seq(ser_Int(31), ser_Bool(false), ser_Bool(true), ser_Bool(true), ser_Int(1), ser_Str(QString()),
                 ser_Int(0), ids({}), ids({}), pieces(setup), marks({}), moves({}), moves({}), marks({})));
    auto *t = dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
    ASSERT_TRUE(t && t->get_RoomNum() == 31);
    EXPECT_EQ(t->manager()->Mng_Mode, 1);
    EXPECT_EQ(t->manager()->the_board->add_stones.size(), 3);
    EXPECT_FALSE(t->WB_ChatInfo->toPlainText().contains("ERR_ICHSADSTPOS"))
        << t->WB_ChatInfo->toPlainText().toStdString();
    EXPECT_TRUE(sent().isEmpty());
}

// A teacher back in a room whose diagrams and hands he had forbidden sees both forbidding items
// checked in his settings menu: picking the allowing ones turns them on again, picking them once
// more sends nothing.
TEST_F(ICSchool, ComeBackShowsTheKeptPermissions)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    feed(1, 30335,
         ser_Seq(ser_Int(30), ser_Bool(false), ser_Bool(false), ser_Bool(false), ser_Int(-1), ser_Str(QString()),
                 ser_Int(0), ids({"u2"}), ids({}), pieces({}), marks({}), moves({}), moves({}), marks({})));
    auto *t = dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Cls->Menu_Set_FDgm->isChecked() && !t->Cls->Menu_Set_PDgm->isChecked());
    EXPECT_TRUE(t->Cls->Menu_Set_FHnd->isChecked() && !t->Cls->Menu_Set_PHnd->isChecked());
    sent();
    for (int i = 0; i < 2; ++i) {
        t->Cls->Menu_Set_PDgm->trigger();
        t->Cls->Menu_Set_PHnd->trigger();
    }
    EXPECT_EQ(sent(), (QStringList{"0/503 [30,T]", "0/505 [30,T]"}));
    EXPECT_TRUE(t->Cls->Menu_Set_PDgm->isChecked() && !t->Cls->Menu_Set_FDgm->isChecked());
    EXPECT_TRUE(t->Cls->Menu_Set_PHnd->isChecked() && !t->Cls->Menu_Set_FHnd->isChecked());
    // forbidding hands takes down those raised
    t->dNet_SclRc_UsACHnd("u2", true);
    EXPECT_EQ(t->role_Icon("u2"), TSclClassCtrl::ICON_HAND);
    t->Cls->Menu_Set_FHnd->trigger();
    EXPECT_EQ(sent(), QStringList{"0/505 [30,F]"});
    EXPECT_EQ(t->role_Icon("u2"), TSclClassCtrl::ICON_NONE);
}

// Relays reach pupils' rooms only, and bad relays change nothing.
TEST_F(ICSchool, BadRelaysAreDropped)
{
    TFrameICHSSCLRm *t = teacher();
    TKZICSCLMng *m = t->manager();
    m->set_NewBoardAll();
    sent();
    feed(1, 30327, ser_Seq(ser_Int(7), ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(4), ser_Int(-1))));
    EXPECT_EQ(m->the_board->play_history.stone_movs.size(), 0u) << "the teacher's own room takes no relay";

    TFrameICHSSclLkOnRm *p = pupil(lesson_Of(*m));
    const QString before = placement(p->manager());
    struct TBad
    {
        int head;
        std::function<SerP()> body;
    };
    const TBad bad[] = {
        {30327,
         [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(9), ser_Int(-1))); }},
        {30327,
         [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(4), ser_Int(4), ser_Int(4), ser_Int(3), ser_Int(-1))); }},
        {30327,
         [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(4), ser_Int(7))); }},
        {30327, [] { return ser_Seq(ser_Int(7)); }},
        {30305, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(0), ser_Int(0), ser_Int(1), ser_Int(1))); }},
        {30307, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Str("A"), ser_Int(8), ser_Int(0))); }},
        {30313, [] { return ser_Seq(ser_Int(7), ser_Str("<qipu type=\"2\"><broken")); }},
        {30315, [] { return ser_Seq(ser_Int(7), ser_Str("x")); }},
        {30311, [] { return ser_Seq(ser_Int(8)); }},
        {30301, [] { return ser_Str("7"); }},
    };
    for (const TBad &b : bad)
        feed(1, b.head, b.body());
    EXPECT_EQ(placement(p->manager()), before);
    EXPECT_EQ(p->manager()->Mng_Mode, 4);
    EXPECT_TRUE(sent().isEmpty());

    // A room state with a move off the board is dropped whole; states that do not replay
    // (unknown modes, a move without its piece, a record that does not read) open the room with
    // what could be applied.
    const size_t rooms = main.rooms.size();
    const auto state = [&](int rm, int mode, QList<KZIC_MOVPOS> play) {
        feed(1, 30334,
             ser_Seq(ser_Int(rm), ser_Bool(true), ser_Str("t1"), ser_Str("<b>T</b>"), ser_Int(3), ser_Str(""),
                     ser_Int(0), ser_Bool(true), ser_Bool(false), ser_Int(mode), ser_Str("junk"), ser_Int(99),
                     ids({"u2"}), ids({}), pieces({}), marks({}), moves(play), moves({}), marks({})));
    };
    state(30, 4, {mv(9, 9, 10, 10)});
    EXPECT_EQ(main.rooms.size(), rooms);
    for (int mode : {0, 8, -5, 6}) {
        state(40 + mode, mode, {mv("a1", "a5")});
        auto *r = dynamic_cast<TFrameICHSSclLkOnRm *>(main.rooms.back().get());
        ASSERT_TRUE(r && r->get_RoomNum() == 40 + mode) << mode;
        EXPECT_EQ(r->manager()->Mng_Mode, -1) << mode;
        EXPECT_EQ(placement(r->manager()), "8/8/8/8/8/8/8/8") << mode;
    }
    state(50, 4, {mv("a1", "a5"), mv("e2", "e4")});
    EXPECT_EQ(dynamic_cast<TFrameICHSSclLkOnRm *>(main.rooms.back().get())->manager()->Ply_AddMoves.size(), 1);
}

// A pupil: the teacher away counts down from the server's seconds, comes back, then leaves.
TEST_F(ICSchool, PupilFollowsTheTeacherAwayBackAndGone)
{
    TLesson l;
    l.mode = 4;
    l.play = {mv("e2", "e4")};
    // The teacher holds the microphone but is not in the hall: the lesson runs, he is away.
    TFrameICHSSclLkOnRm *p = pupil(l, 7, "x9");
    p->UsId_Owner = "x9";
    p->dNet_SclRc_OwDisnt(3);
    EXPECT_TRUE(p->Is_SclWorking);
    EXPECT_EQ(p->owDisNet_Secs(), 3);
    for (int i = 0; i < 5; ++i)
        p->Timer_OwDsNetTimer();
    EXPECT_EQ(p->owDisNet_Secs(), 0);
    EXPECT_FALSE(p->Cls->Timer_OwDsNet->isActive());
    TTenroUserInfo t;
    t.user_id = "x9";
    t.user_nickname = "Teach";
    p->dNet_SclRc_OwDisnt(60);
    p->add_user(t, true);
    EXPECT_FALSE(p->Cls->Timer_OwDsNet->isActive());
    EXPECT_EQ(p->Usid_Mic, "x9");
    EXPECT_TRUE(p->user_Ids().contains("x9"));
    p->dNet_SclRc_OwDsOff();
    EXPECT_FALSE(p->Is_SclWorking);
    EXPECT_TRUE(p->Usid_Mic.isEmpty());
    EXPECT_FALSE(p->user_Ids().contains("x9"));
    EXPECT_FALSE(p->can_SaveSGF());
    EXPECT_FALSE(p->Menu_SaveSGFClick());
    EXPECT_EQ(main.boxes, QStringList{"<ERR_NOSGFINFOTOSAVE>"});
    // the room menu offers the save item in the record modes only
    p->Tools->prep_RoomMenu();
    EXPECT_FALSE(p->Menu_SaveSGF->isEnabled());
    EXPECT_TRUE(p->Tools->Menu_CallMng->isEnabled());
    p->Tools->Menu_RmImpolite->trigger();
    EXPECT_EQ(main.roomHost.calls.last(), "callmng 7 2");
    p->NtRec_LDQP(gameRecord());
    EXPECT_TRUE(p->can_SaveSGF());
    p->Tools->prep_RoomMenu();
    ASSERT_TRUE(p->Menu_SaveSGF->isEnabled());
    p->Menu_SaveSGF->trigger();
    EXPECT_EQ(main.boxes.size(), 1);
    p->exit_Room();
    EXPECT_EQ(main.closed, QStringList{"7"});
}

// A study window opened from a school room sends diagrams as the chat permission allows, and to
// the room only while the teacher allows diagrams: it follows his changes and his departure while
// open. The teacher's own window always may; a window of another room is left alone.
TEST_F(ICSchool, StudyWindowFollowsTheDiagramPermission)
{
    TLesson l;
    l.mode = 4;
    l.play = {mv("e2", "e4")};
    TFrameICHSSclLkOnRm *p = pupil(l, 7, "t1");
    const auto state = [&] {
        TDlgIChsQPStudy *d = main.studyDlg.get();
        if (!d)
            return QStringLiteral("none");
        d->prepare_SendMenu();
        return QStringLiteral("room=%1 send=%2 toroom=%3")
            .arg(d->Room_Num)
            .arg(d->Btn_SdScmDgm->isHidden() ? 0 : 1)
            .arg(d->PMenu_ToRoom->isEnabled() ? 1 : 0);
    };
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d7";
    d.sdgm_usid = "u2";
    d.sdgm_qpinfo = gameRecord();
    p->rec_UsScmDgm(d);
    const struct
    {
        const char *what;
        std::function<void()> act;
        const char *want;
    } steps[] = {
        {"study button", [&] { p->Btn_RStudy->click(); }, "room=7 send=1 toroom=1"},
        {"teacher forbids", [&] { p->dNet_SclRc_PmFtDgm(false); }, "room=7 send=1 toroom=0"},
        {"study button while forbidden", [&] { p->Btn_RStudy->click(); }, "room=7 send=1 toroom=0"},
        {"diagram link while forbidden", [&] { p->Show_UsScmDgmDlg("d7"); }, "room=7 send=1 toroom=0"},
        {"teacher allows", [&] { p->dNet_SclRc_PmFtDgm(true); }, "room=7 send=1 toroom=1"},
        {"teacher forbids again", [&] { p->dNet_SclRc_PmFtDgm(false); }, "room=7 send=1 toroom=0"},
        {"teacher leaves", [&] { p->del_user("t1"); }, "room=7 send=1 toroom=1"},
        {"another room's window",
         [&] {
             main.studyDlg->set_RoomNum(8);
             p->dNet_SclRc_PmFtDgm(false);
         },
         "room=8 send=1 toroom=1"},
        {"chat forbidden",
         [&] {
             p->set_CanChat(false);
             p->Btn_RStudy->click();
         },
         "room=7 send=0 toroom=0"},
    };
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(state().toStdString(), s.want) << s.what;
    }
    EXPECT_TRUE(p->pane_Html().contains("&lt;SCM_PUNT5&gt;") || p->pane_Html().contains("<SCM_PUNT5>"))
        << "the pupil is told diagrams are allowed once the teacher is gone";
    // as a room notice, with the notice picture
    EXPECT_TRUE(p->pane_Html().contains("gmnt_2.gif")) << p->pane_Html().toStdString();

    TFrameICHSSCLRm *t = teacher(9);
    t->Btn_RStudy->click();
    t->dNet_SclRc_PmFtDgm(false);
    EXPECT_EQ(state().toStdString(), "room=9 send=1 toroom=1");
}

// Entering without a microphone holder: no lesson, the sound off.
TEST_F(ICSchool, EnteringAnIdleRoomSetsNoLesson)
{
    TFrameICHSSclLkOnRm *p = pupil({}, 7, QString());
    EXPECT_FALSE(p->Is_SclWorking);
    EXPECT_FALSE(p->Rm_IsSound);
    EXPECT_TRUE(p->Is_SclPmDgm);
    EXPECT_EQ(p->user_Ids(), (QStringList{"10001", "t1", "u2", "u3"}));
    // The level column sorts by the chess score, each click turning the order; the own row stays
    // on top; the level shows in its score's colour.
    TSclFrameHost fh(main);
    main.user("t1")->usScore_IC = 2500;
    main.user("u2")->usScore_IC = 100;
    main.user("u3")->usScore_IC = 1800;
    p->upd_AllUsView();
    emit p->ListView_UserAll->header()->sectionClicked(1);
    EXPECT_EQ(p->user_Ids(), (QStringList{"10001", "t1", "u3", "u2"}));
    emit p->ListView_UserAll->header()->sectionClicked(1);
    EXPECT_EQ(p->user_Ids(), (QStringList{"10001", "u2", "u3", "t1"}));
    const TKZColor c = TTenroUserInfo::getUsScrLevelColor_ByChess(2500, 2);
    if (c != CLR_DEFAULT) {
        EXPECT_EQ(p->ListView_UserAll->topLevelItem(3)->foreground(1).color(), QColor::fromRgba(c));
    }
    p->del_user("u2");
    emit p->ListView_UserAll->header()->sectionClicked(1);
    EXPECT_EQ(p->user_Ids(), (QStringList{"10001", "u3", "t1"})) << "three rows are not sorted";
}

// A lesson's user list takes only the users the hall knows, for a pupil entering and for the
// teacher coming back: no row captioned with a bare id, the count that of the users shown.
TEST_F(ICSchool, UsersTheHallDoesNotKnowGetNoRow)
{
    TFrameICHSSclLkOnRm *p = pupil({}, 7, QStringLiteral("t1"), {"t1", "x9", "u2"});
    QStringList pupils = p->user_Ids();
    pupils.sort();
    EXPECT_EQ(pupils, (QStringList{"10001", "t1", "u2"}));
    EXPECT_EQ(p->ListView_UserAll->headerItem()->text(0),
              tenroText("USER_ROOMUSER") + TTenroUtils::get_ParenStr(QStringLiteral("3")));

    feed(1, 30335,
         ser_Seq(ser_Int(30), ser_Bool(false), ser_Bool(true), ser_Bool(true), ser_Int(-1), ser_Str(QString()),
                 ser_Int(0), ids({"x9", "u2"}), ids({}), pieces({}), marks({}), moves({}), moves({}), marks({})));
    auto *t = dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
    ASSERT_TRUE(t && t->get_RoomNum() == 30);
    EXPECT_EQ(t->user_Ids(), (QStringList{"10001", "u2"}));
    EXPECT_EQ(t->ListView_UserAll->headerItem()->text(0),
              tenroText("USER_ROOMUSER") + TTenroUtils::get_ParenStr(QStringLiteral("2")));
}

// Microphone, hands and permissions through the general notices; the list keeps the own row,
// the speaker and raised hands on top; chat lines go to the teacher's pane or the chat pane.
TEST_F(ICSchool, MicrophoneHandsUsersAndPanes)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    TLesson l;
    l.mode = 4;
    TFrameICHSSclLkOnRm *p = pupil(l, 7, QStringLiteral("u2"));
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u2", "u3"}));
    EXPECT_TRUE(p->Btn_Hand->isEnabled());
    sent();

    EXPECT_TRUE(p->do_Hand(true));
    EXPECT_EQ(sent(), QStringList{"0/507 [7,T]"});
    general.doRsp_Scl_UsDoHnd(7, "10001", true);
    general.doRsp_Scl_UsDoHnd(7, "t1", true);
    // a raised hand changes the row's picture, not the order
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_HAND);
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u2", "u3"}));
    // hands allowed once more: every hand goes down, the pupil's own too, and he may raise it again
    general.doRsp_Scl_UsDoHnd(7, "u3", true);
    general.doRsp_Scl_OnOffHnd(7, true);
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_NONE);
    EXPECT_EQ(p->role_Icon("u3"), TSclClassCtrl::ICON_NONE);
    EXPECT_FALSE(p->Btn_Hand->isChecked());
    EXPECT_TRUE(p->Btn_Hand->isEnabled());
    EXPECT_TRUE(p->do_Hand(true));
    EXPECT_EQ(sent(), QStringList{"0/507 [7,T]"});
    general.doRsp_Scl_UsDoHnd(7, "10001", true);
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_HAND);
    general.doRsp_Scl_OnOffHnd(7, false);
    EXPECT_FALSE(p->Btn_Hand->isEnabled());
    EXPECT_FALSE(p->do_Hand(true)) << "no hand while hands are not allowed";
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u2", "u3"}));
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_NONE);

    // The microphone to the pupil; leaving returns it before the exit.
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    EXPECT_EQ(p->Usid_Mic, "10001");
    p->exit_Room();
    EXPECT_EQ(sent(), QStringList{"0/501 7"});
    EXPECT_EQ(p->Usid_Mic, "t1");
    EXPECT_EQ(main.closed, QStringList{"7"});

    // Chat: the teacher's lines in the owner pane, others' in the chat pane.
    bean.dotrs_ShowChatMsg(7, "t1", "<b>lesson</b>");
    bean.dotrs_ShowChatMsg(7, "u2", "hello");
    EXPECT_TRUE(p->owner_Html().contains("t1"));
    EXPECT_FALSE(p->owner_Html().contains("u2"));
    EXPECT_TRUE(p->pane_Html().contains("u2"));
    // the teacher's line plain, the others' with picture and level
    EXPECT_TRUE(p->owner_Html().contains("plain t1")) << p->owner_Html().toStdString();
    EXPECT_FALSE(p->pane_Html().contains("plain u2"));

    // Diagrams: listed once with the first arrival's content, every arrival shown; notes and
    // nicknames escaped, the teacher's in his pane.
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    d.sdgm_usid = "u3";
    d.sdgm_usnick = "<img src=x>";
    d.sdgm_uslvstr = "<b>";
    d.sdgm_note = "<script>alert(1)</script>";
    bean.dts_RecSmcDgm(7, d);
    TKZHanvoSmcDgm again = d;
    again.sdgm_note = "second";
    bean.dts_RecSmcDgm(7, again);
    EXPECT_EQ(p->List_ShowDgm.SmcDgm_ListMap.size(), 1u);
    EXPECT_TRUE(p->pane_Html().contains("second"));
    EXPECT_NE(p->List_ShowDgm.SmcDgm_ListMap.begin()->second->sdgm_note, "second");
    EXPECT_FALSE(p->pane_Html().contains("<script>"));
    EXPECT_FALSE(p->pane_Html().contains("<img src=x>"));
    EXPECT_FALSE(p->pane_Html().contains("<b>"));
    // a user's line carries his picture and score level from the main window
    EXPECT_TRUE(p->pane_Html().contains("icon-u3.png")) << p->pane_Html().toStdString();
    EXPECT_TRUE(p->pane_Html().contains("lv2"));
    d.sdgm_id = "d2";
    d.sdgm_usid = "t1";
    bean.dts_RecSmcDgm(7, d);
    EXPECT_TRUE(p->owner_Html().contains("d2"));

    // The title reads the record's players only when it has them.
    EXPECT_FALSE(p->get_FrameTitleInfo().contains("FMT_SCLQPSTD"));
    p->NtRec_LDQP(gameRecord());
    EXPECT_TRUE(p->get_FrameTitleInfo().contains("FMT_SCLQPSTD"));

    // The teacher's switches and microphone requests: a permission already in force is not sent.
    TFrameICHSSCLRm *t = teacher(9);
    sent();
    t->dNet_Snd_PmFtHnd(false);
    t->dNet_Snd_PmFtDgm(true);
    t->dNet_Snd_PmFtDgm(false);
    t->dNet_Snd_MicUser("u2");
    EXPECT_EQ(sent(), (QStringList{"0/505 [9,F]", "0/503 [9,F]", R"(0/500 [9,"u2"])"}));
    gnrlTargets().rooms = nullptr;
}

// The pupil's own controls: the teacher on top with his chess level, the role pictures, the
// microphone given to the pupil and given back, the volume buttons, the filtered chat with faces
// and preset lines, and the user menu with the invitation only for an invitable user.
TEST_F(ICSchool, PupilGivesTheMicrophoneBackAndUsesTheRoomControls)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    TTenroUserInfo *tu = main.user("t1");
    tu->user_nickname = "Teacher";
    tu->user_level = 3;
    tu->us_ichs_level = 14;
    TLesson l;
    l.mode = 4;
    TFrameICHSSclLkOnRm *p = pupil(l, 7, "t1");
    EXPECT_EQ(p->Label_RmOwnerInfo->text(),
              tenroText("CAP_SCLUSER") + " :  Teacher ( " + TTenroUserInfo::getUserICHSLevelString(14) + " )");
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u3", "u2"}));
    EXPECT_EQ(p->role_Icon("t1"), TSclClassCtrl::ICON_TEACHER);
    EXPECT_EQ(p->role_Icon("u3"), TSclClassCtrl::ICON_HAND);
    EXPECT_EQ(p->role_Icon("u2"), TSclClassCtrl::ICON_NONE);
    EXPECT_FALSE(p->SBtn_SdSet_Renp->isEnabled());
    sent();

    // The microphone to the pupil: he speaks, his hand is down, he may give it back.
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    EXPECT_TRUE(p->SBtn_SdSet_Renp->isEnabled());
    EXPECT_FALSE(p->Btn_Hand->isEnabled());
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_MIC);
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u3", "u2"}));
    p->SBtn_SdSet_Renp->click();
    EXPECT_EQ(sent(), QStringList{"0/501 7"});
    EXPECT_FALSE(p->SBtn_SdSet_Renp->isEnabled());
    EXPECT_EQ(p->Usid_Mic, "t1");
    EXPECT_EQ(p->role_Icon("10001"), TSclClassCtrl::ICON_NONE);
    p->SBtn_SdSet_Renp->click();
    EXPECT_TRUE(sent().isEmpty()) << "given back once";
    general.doRsp_Scl_NowMicUser(7, "t1", 4);
    EXPECT_TRUE(p->Btn_Hand->isEnabled());
    EXPECT_EQ(p->role_Icon("t1"), TSclClassCtrl::ICON_TEACHER) << "the teacher's picture, not the microphone's";

    // Another pupil who leaves with the microphone leaves it to the teacher.
    general.doRsp_Scl_NowMicUser(7, "u2", 1);
    EXPECT_EQ(p->role_Icon("u2"), TSclClassCtrl::ICON_MIC);
    EXPECT_EQ(p->user_Ids(), (QStringList{"t1", "10001", "u2", "u3"}));
    p->del_user("u2");
    EXPECT_EQ(p->Usid_Mic, "t1");

    p->SBtn_SdSet_WvVol->click();
    p->SBtn_SdSet_Mic->click();
    EXPECT_EQ(main.vols, (QStringList{"SBtn_SdSet_WvVol wave", "SBtn_SdSet_Mic mic"}));

    // Chat: the word filter keeps a text back with the civility tip; faces and preset lines.
    ichs_play_room_test::TFakeRoomHost &rh = main.roomHost;
    p->Edt_Chat->setText("a badword here");
    EXPECT_FALSE(p->send_Chat());
    EXPECT_TRUE(main.chats.isEmpty());
    EXPECT_TRUE(p->pane_Html().contains("be civil"));
    p->Edt_Chat->setText("hello");
    EXPECT_TRUE(p->send_Chat());
    EXPECT_EQ(main.chats, QStringList{"7 hello"});
    rh.face = "05";
    p->Edt_Chat->setText("hi");
    p->Tools->Btn_ChatImgs->click();
    EXPECT_EQ(p->Edt_Chat->text(), "hi///05");
    p->Tools->Btn_PreChatMsg->click();
    EXPECT_TRUE(rh.calls.contains("prechat 7"));
    rh.canChatAll = false;
    p->set_CanChat(true);
    EXPECT_FALSE(p->Edt_Chat->isEnabled());
    EXPECT_FALSE(p->Tools->Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(p->Tools->Btn_PreChatMsg->isEnabled());
    p->Edt_Chat->setText("muted");
    EXPECT_FALSE(p->send_Chat());
    rh.canChatAll = true;
    p->set_CanChat(true);
    EXPECT_TRUE(p->Edt_Chat->isEnabled());

    // The user menu: the invitation follows whether the user may be invited to a chess game.
    TTenroUserInfo *u3 = main.user("u3");
    u3->user_act = USACT_WAIT;
    u3->us_ichs_isinvated = false;
    p->prep_UserMenu("u3", true);
    EXPECT_TRUE(p->MenuUs_Usinfo->isEnabled());
    EXPECT_TRUE(p->MenuUs_SdMsg->isEnabled());
    EXPECT_FALSE(p->MenuUs_PlayApply->isEnabled());
    EXPECT_FALSE(p->MenuUs_TickOff->isVisible()) << "kicking is the teacher's";
    u3->us_ichs_isinvated = true;
    p->prep_UserMenu("u3", true);
    ASSERT_TRUE(p->MenuUs_PlayApply->isEnabled());
    p->MenuUs_PlayApply->trigger();
    EXPECT_TRUE(rh.calls.contains("apply 2 u3"));
    rh.blocked << "u3";
    p->prep_UserMenu("u3", true);
    EXPECT_FALSE(p->MenuUs_SdMsg->isEnabled());
    EXPECT_FALSE(p->MenuUs_PlayApply->isEnabled());
    p->prep_UserMenu("10001", true);
    EXPECT_TRUE(p->MenuUs_Usinfo->isEnabled());
    EXPECT_FALSE(p->MenuUs_TrsMoney->isEnabled()) << "no money to oneself";
    // A moderator's entry is a submenu: platform mute, kick from the room, platform kick.
    EXPECT_FALSE(p->MenuUsMNG_FT->menuAction()->isVisible());
    main.me.ustp_ptf = USTPPTF_MNG;
    rh.calls.clear();
    for (QAction *a : p->MenuUsMNG_FT->actions()) {
        p->prep_UserMenu("u3", true);
        EXPECT_TRUE(p->MenuUsMNG_FT->menuAction()->isVisible());
        a->trigger();
    }
    EXPECT_EQ(rh.calls.filter("mng"), (QStringList{"mngforbid u3", "mngtickoff u3", "mngkick u3"}));
    main.me.ustp_ptf = 0;

    // Links in the chat pane: a user's name opens his menu, a diagram the study window.
    const auto link = [&](const char *channel) {
        const QRegularExpression re(QStringLiteral("href=\"([^\"]*%1[^\"]*)\"").arg(QLatin1String(channel)));
        QRegularExpressionMatchIterator it = re.globalMatch(p->pane_Html());
        QString last;
        while (it.hasNext())
            last = it.next().captured(1);
        return QUrl(last);
    };
    // a chat line as the main window builds it: the name calls the page's user function
    p->add_ChatMsg(R"(<div><a style=cursor:hand onclick=set_pm("u2")>Nu2</a> : look</div>)");
    ASSERT_FALSE(link("set_pm").isEmpty()) << p->pane_Html().toStdString();
    p->Pane_Chat->web()->do_LinkClicked(link("set_pm"));
    EXPECT_EQ(p->USID_SHOW, "u2");
    p->UsOpeMenu->hide();
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d7";
    d.sdgm_usid = "u2";
    d.sdgm_qpinfo = gameRecord();
    bean.dts_RecSmcDgm(7, d);
    ASSERT_FALSE(link("set_scdg").isEmpty());
    p->Pane_Chat->web()->do_LinkClicked(link("set_scdg"));
    ASSERT_EQ(main.studies.size(), 1);
    EXPECT_TRUE(main.studies[0].startsWith("7 1 ")) << main.studies[0].toStdString();
    EXPECT_TRUE(main.studies[0].endsWith(gameRecord()));
    EXPECT_FALSE(p->Show_UsScmDgmDlg("nosuch"));
    gnrlTargets().rooms = nullptr;
}

// The teacher leaves only on a yes to the timed question, which names a running recording.
TEST_F(ICSchool, TeacherLeavesOnlyOnYes)
{
    QTemporaryDir dir;
    main.recdir = dir.path();
    main.me.us_ichs_level = 14;
    TFrameICHSSCLRm *t = teacher();
    t->set_IsSound(true);
    main.sure = false;
    t->Btn_RExtRoom->click();
    EXPECT_EQ(main.asked, QStringList{"<MSG_CTVCD_NT3> 20s"});
    EXPECT_TRUE(main.closed.isEmpty());
    qint64 ms = 0;
    t->Rec.clock_Ms = [&] { return ms; };
    ASSERT_TRUE(t->start_Recording(QStringLiteral("talk")));
    t->Btn_RExtRoom->click();
    EXPECT_EQ(main.asked.last(), "<MSG_CTVCD_NT2> 20s");
    EXPECT_TRUE(main.closed.isEmpty());
    EXPECT_TRUE(t->Rec.is_Recording());
    // a yes leaves and the lesson goes unrecorded, however long it ran
    ms = 9 * 60 * 1000;
    main.sure = true;
    t->Btn_RExtRoom->click();
    EXPECT_EQ(main.closed, QStringList{"7"});
    EXPECT_FALSE(t->Rec.is_Recording());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A teacher's room freed while a pupil speaks (a new login, the program closing) stops playing
// his voice.
TEST_F(ICSchool, TeacherRoomFreedWhileAPupilSpeaksStopsHisVoice)
{
    TFrameICHSSCLRm *t = teacher(9);
    t->add_user(*main.user("u2"), true);
    t->set_IsSound(true);
    t->dNet_SclRc_WhoMicPw("u2", 1);
    ASSERT_TRUE(main.playing);
    main.rooms.pop_back();
    EXPECT_FALSE(main.playing);
}

// A pupil's room freed with the microphone in his hands (the program closing) gives it back;
// one without it sends nothing.
TEST_F(ICSchool, PupilRoomFreedWithTheMicrophoneGivesItBack)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    TLesson l;
    l.mode = 4;
    pupil(l, 7, "t1");
    pupil(l, 8, "t1");
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    sent();
    main.rooms.pop_back();
    EXPECT_TRUE(sent().isEmpty()) << "room 8 did not hold it";
    main.rooms.pop_back();
    EXPECT_EQ(sent(), QStringList{"0/501 7"});
    gnrlTargets().rooms = nullptr;
}

// A pupil's room freed without leaving (a server change, a new login) stops the lesson's voice.
TEST_F(ICSchool, PupilRoomFreedWithoutLeavingStopsTheLessonsVoice)
{
    TLesson l;
    l.mode = 4;
    pupil(l, 7, "t1");
    ASSERT_TRUE(main.playing);
    main.rooms.pop_back();
    EXPECT_FALSE(main.playing);
}

// A coder that writes each frame's first sample into 38 bytes.
class TFakeCodec : public IVoiceCodec
{
public:
    bool ilbc_init() override { return true; }
    int32_t ilbc_encoder(const int16_t *pcm, uint8_t *frame) override
    {
        std::fill(frame, frame + FRAME_BYTES, uint8_t(pcm[0] & 0xff));
        return FRAME_BYTES;
    }
    void ilbc_decoder(const uint8_t *, int16_t *pcm) override { std::fill(pcm, pcm + FRAME_SAMPLES, 0); }
};

// A pupil given the microphone without an input device reads first that it is his, then that
// nothing can record him, once.
TEST_F(ICSchool, PupilGivenTheMicrophoneWithoutAnInputDeviceIsToldAfterward)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    TLesson l;
    l.mode = 4;
    TFrameICHSSclLkOnRm *p = pupil(l, 7, "t1");
    p->ACWave_In = std::make_unique<TACMWaveIn>(nullptr, nullptr);
    p->Codec = std::make_unique<TFakeCodec>();
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    const QString pane = p->WB_ChatInfo->toPlainText();
    const qsizetype yours = pane.indexOf("SCM_PUNT9"), none = pane.indexOf("MSG_NOSDINDEVICE");
    ASSERT_GE(yours, 0) << pane.toStdString();
    ASSERT_GE(none, 0) << pane.toStdString();
    EXPECT_LT(yours, none) << pane.toStdString();
    // once: the microphone back with him later says nothing more of it
    general.doRsp_Scl_NowMicUser(7, "t1", 3);
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    EXPECT_EQ(p->WB_ChatInfo->toPlainText().count("SCM_PUNT9"), 2);
    EXPECT_EQ(p->WB_ChatInfo->toPlainText().count("MSG_NOSDINDEVICE"), 1);
    gnrlTargets().rooms = nullptr;
}

// The teacher's switches and the microphone reach the chat pane as the room's notices, each line
// led by the notice picture, at the pupil and at the teacher alike.
TEST_F(ICSchool, SwitchAndMicrophoneNoticesAreRoomNotices)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    const auto notices = [](const QTextBrowser *pane) {
        QStringList lines;
        for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextCharFormat f = it.fragment().charFormat();
                    f.isImageFormat() && f.toImageFormat().name().endsWith(QLatin1String("gmnt_2.gif"))) {
                    lines << b.text().trimmed().remove(QChar::ObjectReplacementCharacter).trimmed();
                    break;
                }
        return lines;
    };
    TLesson l;
    l.mode = 4;
    TFrameICHSSclLkOnRm *p = pupil(l, 7, "t1");
    p->WB_ChatInfo->clear();
    general.doRsp_Scl_OnOffDgm(7, false);
    general.doRsp_Scl_OnOffDgm(7, true);
    general.doRsp_Scl_OnOffHnd(7, false);
    general.doRsp_Scl_OnOffHnd(7, true);
    general.doRsp_Scl_NowMicUser(7, "10001", 1);
    EXPECT_EQ(notices(p->WB_ChatInfo),
              (QStringList{"<SCM_PUNT4>", "<SCM_PUNT5>", "<SCM_PUNT6>", "<SCM_PUNT7>", "<SCM_PUNT9>"}))
        << p->pane_Html().toStdString();

    TFrameICHSSCLRm *t = teacher(9);
    t->WB_ChatInfo->clear();
    t->dNet_SclRc_PmFtDgm(false);
    t->dNet_SclRc_PmFtHnd(true);
    t->dNet_SclRc_WhoMicPw("10001", 3);
    EXPECT_EQ(notices(t->WB_ChatInfo), (QStringList{"<SCM_PUNT4>", "<SCM_PUNT7>", "<SCM_PUNT10>"}))
        << t->pane_Html().toStdString();
    gnrlTargets().rooms = nullptr;
}

// The holder of the microphone sends one coded message per filled buffer, and only when
// someone hears it; the teacher's recording keeps his voice; pupils say hello by UDP.
TEST_F(ICSchool, VoiceGoesOutFromTheMicrophoneHolder)
{
    TFrameICHSSCLRm *t = teacher();
    t->Codec = std::make_unique<TFakeCodec>();
    const QByteArray buf(20 * 320, '\x05');
    t->ACMWaveIn1Data(buf, int(buf.size()));
    EXPECT_TRUE(main.voice.isEmpty()) << "alone in the room";
    TTenroUserInfo u2;
    u2.user_id = "u2";
    u2.user_nickname = "Pupil";
    t->add_user(u2, true);
    t->ACMWaveIn1Data(buf, int(buf.size()));
    ASSERT_EQ(main.voice.size(), 1);
    EXPECT_EQ(main.voice[0].size(), 20 * 38);
    t->dNet_SclRc_WhoMicPw("u2", 1);
    EXPECT_EQ(t->user_Ids(), (QStringList{"10001", "u2"}));
    t->ACMWaveIn1Data(buf, int(buf.size()));
    EXPECT_EQ(main.voice.size(), 1) << "the pupil speaks now";
    QTemporaryDir dir;
    main.recdir = dir.path();
    ASSERT_TRUE(t->start_Recording("v"));
    t->ACMWaveIn1Data(buf, int(buf.size()));
    EXPECT_EQ(t->Rec.sound().size(), 20 * 38);
    EXPECT_EQ(main.voice.size(), 1);
    // The teacher's own chat goes to the room and into the recording; an empty one nowhere.
    const qsizetype acts = t->Rec.actions().size();
    t->Edt_Chat->setText("  ");
    EXPECT_FALSE(t->send_Chat());
    t->Edt_Chat->setText(" look at e4 ");
    EXPECT_TRUE(t->send_Chat());
    EXPECT_EQ(main.chats, QStringList{"7 look at e4"});
    EXPECT_GT(t->Rec.actions().size(), acts);
}

// The teacher offers the microphone only to a raised hand in a room with voice; it is the
// pupil's at once and the server learns by a datagram where to send his voice, which plays here
// (by UDP or TCP as chosen) until the teacher takes it back; the note names the pupil.
TEST_F(ICSchool, TeacherGivesTheMicrophoneToARaisedHandAndTakesItBack)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean general;
    gnrlTargets().rooms = &main;
    TFrameICHSSCLRm *t = teacher(9);
    for (const char *id : {"u2", "u3"})
        t->add_user(*main.user(id), true);
    sent();
    // the user menu as a right click on his row opens it
    const auto offered = [t](const char *id) {
        t->prep_UserMenu(id, true);
        return t->Mnu_Scl_SelPw->isVisible() && t->Mnu_Scl_SelPw->isEnabled();
    };
    EXPECT_FALSE(t->SBtn_SdSet_RcPw->isEnabled()) << "the teacher holds it";
    // the microphone's picture marks a pupil who holds it, never the teacher's own row
    EXPECT_EQ(t->role_Icon("10001"), TSclClassCtrl::ICON_NONE);
    EXPECT_FALSE(offered("u2")) << "no raised hand";
    t->dNet_SclRc_UsACHnd("u2", true);
    EXPECT_TRUE(offered("u2"));
    t->prep_UserMenu("u2", false);
    EXPECT_FALSE(t->Mnu_Scl_SelPw->isEnabled()) << "not from a name in the chat";
    t->set_IsSound(false);
    EXPECT_FALSE(offered("u2")) << "no voice";
    t->Mnu_Scl_SelPw->trigger();
    EXPECT_TRUE(sent().isEmpty());
    t->set_IsSound(true);
    EXPECT_FALSE(offered("u3"));
    EXPECT_FALSE(offered("10001"));

    const int hellos = main.hellos;
    ASSERT_TRUE(offered("u2"));
    t->Mnu_Scl_SelPw->trigger();
    EXPECT_EQ(sent(), QStringList{R"(0/500 [9,"u2"])"});
    EXPECT_EQ(main.hellos, hellos + 1);
    EXPECT_EQ(t->Usid_Mic, "u2");
    EXPECT_TRUE(t->SBtn_SdSet_RcPw->isEnabled());
    EXPECT_EQ(t->role_Icon("u2"), TSclClassCtrl::ICON_MIC);
    EXPECT_FALSE(t->choose_RecvMode(false)) << "nothing plays yet";
    // the server names him: his voice plays here, the note says who speaks
    t->dNet_SclRc_WhoMicPw("u2", 1);
    EXPECT_EQ(main.hellos, hellos + 1);
    EXPECT_TRUE(main.playing);
    EXPECT_TRUE(t->pane_Html().contains("SCM_PUNT1")) << t->pane_Html().toStdString();
    EXPECT_FALSE(t->Us_Hands.contains("u2"));
    EXPECT_TRUE(t->choose_RecvMode(false));
    EXPECT_FALSE(t->choose_RecvMode(false));
    EXPECT_EQ(main.recvModes, QStringList{"9 0"});
    EXPECT_EQ(main.reopens, 0);
    // another pupil named while one speaks: no datagram
    t->dNet_SclRc_WhoMicPw("u3", 1);
    EXPECT_EQ(main.hellos, hellos + 1);
    t->dNet_SclRc_WhoMicPw("u2", 1);

    // taken back: his at once, the player goes with the server's word, the choice with it
    t->SBtn_SdSet_RcPw->click();
    EXPECT_EQ(sent(), QStringList{R"(0/500 [9,"10001"])"});
    EXPECT_EQ(t->Usid_Mic, "10001");
    EXPECT_FALSE(t->SBtn_SdSet_RcPw->isEnabled());
    t->dNet_SclRc_WhoMicPw("10001", 3);
    EXPECT_EQ(t->role_Icon("10001"), TSclClassCtrl::ICON_NONE);
    EXPECT_EQ(t->role_Icon("u2"), TSclClassCtrl::ICON_NONE);
    EXPECT_FALSE(main.playing);
    EXPECT_TRUE(t->pane_Html().contains("SCM_PUNT10"));
    EXPECT_FALSE(t->choose_RecvMode(true));
    EXPECT_EQ(main.recvModes, QStringList{"9 0"});
    // a holder who leaves gives it back
    t->dNet_SclRc_WhoMicPw("u3", 1);
    EXPECT_TRUE(main.playing);
    t->del_user("u3");
    EXPECT_EQ(t->Usid_Mic, "10001");
    EXPECT_FALSE(main.playing);
    EXPECT_FALSE(t->SBtn_SdSet_RcPw->isEnabled());
    gnrlTargets().rooms = nullptr;
}

// A pupil in a lesson with voice plays it and tells the server where he is; how it comes is a
// choice only while it plays: TCP starts the player afresh, UDP too after a new registration.
TEST_F(ICSchool, PupilChoosesHowTheVoiceComesWhileItPlays)
{
    TLesson l;
    l.mode = 4;
    const int hellos = main.hellos;
    TFrameICHSSclLkOnRm *p = pupil(l, 8, "t1");
    EXPECT_TRUE(main.playing);
    EXPECT_TRUE(p->Rm_IsSound);
    EXPECT_EQ(main.hellos, hellos + 1);
    const auto settings = [p] {
        p->SBtn_SdSet_Set->click();
        p->Cls->PMnu_SclSet->close();
    };
    settings();
    EXPECT_TRUE(p->Cls->Menu_SdRcCap->isEnabled());
    EXPECT_TRUE(p->Menu_SdRc_UDP->isChecked());
    p->Menu_SdRc_UDP->trigger();
    p->Menu_SdRc_TCP->trigger();
    EXPECT_EQ(main.reopens, 1);
    EXPECT_EQ(main.hellos, hellos + 1);
    p->Menu_SdRc_UDP->trigger();
    EXPECT_EQ(main.recvModes, (QStringList{"8 0", "8 1"}));
    EXPECT_EQ(main.reopens, 2);
    EXPECT_EQ(main.hellos, hellos + 2);
    EXPECT_TRUE(p->Menu_SdRc_UDP->isChecked());

    // the teacher gone: no voice, no player, no choice; the list's caption counts one less
    const int rows = p->ListView_UserAll->topLevelItemCount();
    p->del_user("t1");
    EXPECT_TRUE(p->ListView_UserAll->headerItem()->text(0).endsWith(QStringLiteral("（%1）").arg(rows - 1)))
        << p->ListView_UserAll->headerItem()->text(0).toStdString();
    EXPECT_FALSE(main.playing);
    EXPECT_FALSE(p->Rm_IsSound);
    settings();
    EXPECT_FALSE(p->Cls->Menu_SdRcCap->isEnabled());
    EXPECT_FALSE(p->choose_RecvMode(false));
    EXPECT_EQ(main.recvModes, (QStringList{"8 0", "8 1"}));
}

// A tone spoken at the teacher's capture comes out of a pupil's decoder as the same tone: judged
// by its energy and its best correlation with the original over the coder's delay, not bytes.
TEST_F(ICSchool, ToneCapturedAtTheTeacherIsHeardAtThePupil)
{
    TFrameICHSSCLRm *t = teacher();
    auto enc = std::make_unique<TIlbcVoiceCodec>();
    if (!enc->ilbc_init())
        GTEST_SKIP() << "no voice coder in this build";
    t->Codec = std::move(enc);
    TTenroUserInfo u2;
    u2.user_id = "u2";
    t->add_user(u2, true);
    const int frames = 20, buffers = 5;
    QByteArray all;
    for (int b = 0; b < buffers; ++b) {
        QByteArray pcm(frames * TTenroVoiceFrames::PCM_FrameBytes, '\0');
        auto *smp = reinterpret_cast<int16_t *>(pcm.data());
        for (int k = 0; k < pcm.size() / 2; ++k) {
            const int n = b * frames * 160 + k;
            smp[k] = int16_t(6000 * std::sin(2 * M_PI * 440 * n / 8000.0));
        }
        all += pcm;
        t->ACMWaveIn1Data(pcm, int(pcm.size()));
    }
    ASSERT_EQ(main.voice.size(), buffers);
    TIlbcVoiceCodec dec;
    ASSERT_TRUE(dec.ilbc_init());
    QByteArray heard;
    for (const QByteArray &v : main.voice) {
        qsizetype n = 0;
        heard += TTenroVoiceFrames::ilbc_DecodeFrames(dec, v, v.size(), n).left(n);
    }
    ASSERT_EQ(heard.size(), all.size());
    const auto *x = reinterpret_cast<const int16_t *>(all.constData());
    const auto *y = reinterpret_cast<const int16_t *>(heard.constData());
    const int n = int(all.size() / 2);
    double ey = 0;
    for (int k = n / 2; k < n; ++k)
        ey += double(y[k]) * y[k];
    EXPECT_GT(std::sqrt(ey / (n / 2)), 1000.0) << "the tone is heard";
    double best = 0;
    for (int lag = 0; lag < 400; ++lag) {
        double sxy = 0, sxx = 0, syy = 0;
        for (int k = n / 2; k + lag < n; ++k) {
            sxy += double(x[k]) * y[k + lag];
            sxx += double(x[k]) * x[k];
            syy += double(y[k + lag]) * y[k + lag];
        }
        if (sxx > 0 && syy > 0)
            best = std::max(best, sxy / std::sqrt(sxx * syy));
    }
    EXPECT_GT(best, 0.7);
}

// ---- lesson recording

TEST(ICSclLessonRec, MarksSoundCapAndNames)
{
    qint64 ms = 0;
    TICSclLessonRec r;
    r.clock_Ms = [&] { return ms; };
    r.start(QStringLiteral("/nonexistent"), QByteArray("ini"));
    EXPECT_EQ(r.tm_mark(), 1);
    ms = 250;
    EXPECT_EQ(r.tm_mark(), 3);
    r.set_Pause(true);
    ms = 90000;
    EXPECT_EQ(r.tm_mark(), 3) << "paused time keeps one mark";
    EXPECT_TRUE(r.add_Sound(QByteArray(10, 'x')));
    EXPECT_TRUE(r.sound().isEmpty()) << "no sound while paused";
    r.set_Pause(false);
    ms = 90100;
    EXPECT_EQ(r.tm_mark(), 4);
    EXPECT_TRUE(r.add_Sound(QByteArray(TICSclLessonRec::MAX_SOUND - 4, 'x')));
    EXPECT_FALSE(r.add_Sound(QByteArray(10, 'y')));
    EXPECT_EQ(r.sound().size(), TICSclLessonRec::MAX_SOUND) << "nothing past the buffer";

    const std::pair<const char *, const char *> names[] = {
        {"lesson 1", "lesson 1"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"a:b*c?", "a_b_c_"},
        {"  ..hidden ", "hidden"},
        {"///", ""},
        {"", ""},
    };
    for (const auto &n : names)
        EXPECT_EQ(TICSclLessonRec::safe_Name(QString::fromUtf8(n.first)), QString::fromUtf8(n.second)) << n.first;
    EXPECT_EQ(TICSclLessonRec::safe_Name(QString(200, u'x')).size(), 60);
}

// What the replay room needs to play a recording back, silently.
class TSilentRecdHost : public IICRecdRoomHost, public IVoiceEnv
{
public:
    void post_CloseRoom(int32_t) override { }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    void Show_KZFMsgDlg(const QString &) override { }
    void show_RcdListDlg() override { }
    void close_RcdListDlg() override { }
    QString choose_RecdFile(QWidget *) override { return {}; }
    void toShowStudyDlg_IC(const QString &, int32_t, bool, int32_t) override { }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &, int32_t, bool) override { }
    void dotrs_AppComInRoom(int32_t) override { }
    QString get_ShowChatMsg(const QString &text) override { return text.toHtmlEscaped(); }
    bool can_ChatAll() override { return true; }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return nullptr; }
    void show_VolCtrl(QWidget *, TACMWaveOut *) override { }
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

// A recorded lesson, started in the middle of a set-up, ends in the replay room on the
// teacher's board; its first action is the whole board.
TEST_F(ICSchool, RecordedLessonReplaysToTheSameBoard)
{
    QTemporaryDir dir;
    main.recdir = dir.path();
    TFrameICHSSCLRm *t = teacher();
    TKZICSCLMng *m = t->manager();
    qint64 ms = 0;
    t->Rec.clock_Ms = [&] { return ms; };
    t->ChkBox_AddClick(true);
    t->choose_Piece(1, KZIC_ST_KING), click(m, "e1");
    t->choose_Piece(2, KZIC_ST_KING), click(m, "e8");
    ASSERT_TRUE(t->start_Recording(QStringLiteral("a/b:lesson")));
    EXPECT_FALSE(t->start_Recording(QStringLiteral("again"))) << "one recording at a time";
    const auto at = [&](qint64 t) { ms = t; };
    at(1000), t->choose_Piece(1, KZIC_ST_ROOK), click(m, "a1");
    at(2000), t->ChkBox_AddClick(false);
    at(3000), click(m, "a1"), click(m, "a7");
    at(4000), t->Btn_Study->click();
    at(5000), click(m, "e8"), click(m, "d8");
    at(6000), t->Btn_Restore->click();
    at(7000), t->Btn_NewBoard->click();
    at(8000), click(m, "e2"), click(m, "e4");
    at(9000), t->load_LocalFile([&] {
        const QString p = dir.filePath("g.icf");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(gameRecord().toUtf8());
        return p;
    }());
    at(10000), t->Btn_goPres->click();
    at(11000), t->Btn_Study->click();
    at(12000), click(m, "e8"), click(m, "e7");

    // Short: asked; "no" keeps recording.
    main.sure = false;
    t->stop_LessonRec();
    EXPECT_TRUE(t->Rec.is_Recording());
    ASSERT_EQ(main.asked.size(), 1);
    // The automatic stop at 30 minutes writes without asking.
    at(1800 * 1000);
    t->Timer_RecTimer();
    EXPECT_FALSE(t->Rec.is_Recording());
    EXPECT_EQ(main.asked.size(), 1);
    const QString path = dir.filePath("a_b_lesson.igd");
    ASSERT_TRUE(QFile::exists(path)) << main.boxes.join('|').toStdString();

    TTenroRecdUnit unit;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(TTenroRecdUtils::load_RecdData(f.readAll(), unit, nullptr, 3));
    TSilentRecdHost rh;
    TSilentAudio audio;
    struct TSwap
    {
        ITenroAudio *old;
        ~TSwap() { tenroCtx().AUDIO = old; }
    } swap{tenroCtx().AUDIO};
    tenroCtx().AUDIO = &audio;
    TFmICHSRecdLkOn replay(nullptr, &rh, &main.rig.host, main.rig.res.get());
    replay.resize(800, 600);
    f.seek(0);
    ASSERT_TRUE(replay.load_Recording(f.readAll()));
    replay.seek_ToPercent(100);
    EXPECT_EQ(placement(replay.manager()), placement(m));
    EXPECT_EQ(replay.manager()->Mng_Mode, m->Mng_Mode);
    EXPECT_EQ(replay.length_Seconds(), 1800);
}

// Recording takes voice and the chess upload right; a used name and a written file offer their
// folder with a 20-second count-down; the pause lasts as long as its self-closing notice.
TEST_F(ICSchool, RecordingRightNoticesAndPause)
{
    QTemporaryDir dir;
    main.recdir = dir.path();
    struct Right
    {
        int32_t level;
        bool sound, can;
    };
    for (const Right r : {Right{13, true, false}, Right{14, true, true}, Right{20, false, false}}) {
        main.me.us_ichs_level = r.level;
        TFrameICHSSCLRm *t = teacher(20 + r.level);
        t->set_IsSound(r.sound);
        EXPECT_EQ(t->Btn_StartRec->isEnabled(), r.can) << r.level << " " << r.sound;
        t->Btn_StartRec->click();
        EXPECT_EQ(t->Rec.is_Recording(), r.can) << r.level;
        t->Rec.discard();
    }
    main.me.us_ichs_level = 14;
    TFrameICHSSCLRm *t = teacher();
    qint64 ms = 0;
    t->Rec.clock_Ms = [&] { return ms; };

    QFile used(QDir(dir.path()).filePath(QStringLiteral("used.igd")));
    ASSERT_TRUE(used.open(QIODevice::WriteOnly));
    used.close();
    EXPECT_FALSE(t->start_Recording(QStringLiteral("used")));
    ASSERT_FALSE(main.notes.isEmpty());
    EXPECT_EQ(main.notes.takeLast(), QStringLiteral("<QP_VDSVMSG3> [<QP_OPDIR>|<CAP_CLOSE>] 20s"));
    main.answer(true);
    EXPECT_EQ(main.folders.takeLast(), QDir(dir.path()).absolutePath());

    ASSERT_TRUE(t->start_Recording(QStringLiteral("talk")));
    EXPECT_FALSE(t->Btn_StartRec->isEnabled());
    ms = 1000;
    t->Btn_PauseRec->click();
    EXPECT_EQ(main.notes.takeLast(), QStringLiteral("<MSG_RECPAUSENOTE> 20s"));
    EXPECT_TRUE(t->Rec.is_Paused());
    EXPECT_FALSE(t->Btn_PauseRec->isEnabled());
    ms = 30000; // the clock stands while the notice is open
    const int32_t mark = t->Rec.tm_mark();
    main.closedNote();
    EXPECT_FALSE(t->Rec.is_Paused());
    EXPECT_TRUE(t->Btn_PauseRec->isEnabled());
    EXPECT_EQ(t->Rec.tm_mark(), mark);
    // The label counts minutes and seconds of what was recorded, the pause left out.
    ms = 29000 + 83 * 1000;
    t->Timer_RecTimer();
    EXPECT_EQ(t->ShpLabel_RecTime->text(), QStringLiteral("01 : 23"));

    ms = 30000 + 480 * 1000;
    t->stop_LessonRec();
    EXPECT_FALSE(t->Rec.is_Recording());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("talk.igd"));
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_FALSE(main.notes.isEmpty());
    EXPECT_TRUE(main.notes.last().endsWith(QStringLiteral(" [<QP_OPDIR>|<CAP_CLOSE>] 20s")))
        << main.notes.last().toStdString();
    main.answer(false);
    EXPECT_TRUE(main.folders.isEmpty());
    EXPECT_TRUE(t->Btn_StartRec->isEnabled());
}

// A failed write says so, keeps the lesson and writes it elsewhere; a short lesson is discarded
// only when the teacher agrees.
TEST_F(ICSchool, FailedWriteKeepsTheLessonForSaveAs)
{
    QTemporaryDir dir;
    dic.texts.insert("ERR_RECSAVE", "not saved: %1%");
    main.recdir = dir.filePath("file-not-folder");
    QFile block(main.recdir);
    block.open(QIODevice::WriteOnly);
    block.write("x");
    block.close();
    TFrameICHSSCLRm *t = teacher();
    qint64 ms = 0;
    t->Rec.clock_Ms = [&] { return ms; };
    ASSERT_TRUE(t->start_Recording("x"));
    t->manager()->set_NewBoardAll();
    ms = 600 * 1000;
    // The save-as goes onto the same blocked folder: told with that file, and kept.
    main.saveas = main.recdir + "/other.igd";
    main.boxes.clear();
    t->stop_LessonRec();
    EXPECT_TRUE(main.asked.isEmpty()) << "ten minutes need no question";
    ASSERT_EQ(main.boxes.size(), 2) << main.boxes.join('|').toStdString();
    EXPECT_TRUE(main.boxes[0].contains(main.recdir + "/x.igd")) << main.boxes[0].toStdString();
    EXPECT_TRUE(main.boxes[1].contains(main.saveas)) << main.boxes[1].toStdString();
    EXPECT_TRUE(t->Rec.has_Kept());
    // Kept, not replaced: no new recording, the stop button offers another file; a cancelled
    // dialog keeps it too.
    EXPECT_FALSE(t->Btn_StartRec->isEnabled());
    EXPECT_FALSE(t->start_Recording("next"));
    EXPECT_TRUE(t->Btn_StopRec->isEnabled());
    main.saveas.clear();
    t->Btn_StopRec->click();
    EXPECT_TRUE(t->Rec.has_Kept());
    EXPECT_EQ(main.boxes.size(), 2);
    // Leaving now would lose it: the question says so.
    main.sure = false;
    t->exit_Room();
    ASSERT_FALSE(main.asked.isEmpty());
    EXPECT_TRUE(main.asked.last().startsWith("<MSG_CTVCD_NT2>")) << main.asked.last().toStdString();
    EXPECT_TRUE(t->Rec.has_Kept());
    main.sure = true;
    main.asked.clear();
    main.saveas = dir.filePath("saved.igd");
    t->Btn_StopRec->click();
    EXPECT_TRUE(QFile::exists(main.saveas));
    EXPECT_FALSE(t->Rec.has_Kept());
    EXPECT_FALSE(t->Btn_StopRec->isEnabled());
    EXPECT_TRUE(t->Btn_StartRec->isEnabled());

    ASSERT_TRUE(t->start_Recording("short"));
    main.sure = true;
    t->stop_LessonRec();
    EXPECT_FALSE(t->Rec.is_Recording());
    EXPECT_FALSE(t->Rec.has_Kept());
}

// The teacher's own room names him as the teacher, on a new room and on coming back to one.
// The teacher's own lines go plain into his pane; a pupil's carry picture and level in the chat pane.
TEST_F(ICSchool, TeacherSpeaksPlainInHisOwnPane)
{
    TFrameICHSSCLRm *t = teacher();
    ASSERT_TRUE(t);
    bean.dotrs_ShowChatMsg(7, "10001", "<b>today</b>");
    bean.dotrs_ShowChatMsg(7, "u2", "hello");
    EXPECT_TRUE(t->owner_Html().contains("plain 10001")) << t->owner_Html().toStdString();
    EXPECT_FALSE(t->owner_Html().contains("<b>today"));
    EXPECT_FALSE(t->owner_Html().contains("u2"));
    EXPECT_TRUE(t->pane_Html().contains("u2"));
    EXPECT_FALSE(t->pane_Html().contains("plain"));
}

// A user who comes again while listed keeps one row, showing his record as it is now.
TEST_F(ICSchool, AUserComingAgainShowsHisRecordAsItIsNow)
{
    TFrameICHSSCLRm *t = teacher();
    ASSERT_TRUE(t);
    TTenroUserInfo u;
    u.user_id = QStringLiteral("u9");
    u.user_nickname = QStringLiteral("Before");
    t->add_user(u, true);
    u.user_nickname = QStringLiteral("After");
    t->add_user(u, true);
    EXPECT_EQ(t->user_Ids().count("u9"), 1);
    QTreeWidgetItem *row = t->doUs_LstVw_GetUsItem(t->ListView_UserAll, "u9");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), QStringLiteral("After"));
}

TEST_F(ICSchool, TeacherLineNamesTheTeacherHimself)
{
    main.me.user_nickname = QStringLiteral("Teach");
    main.me.us_ichs_level = 12;
    main.me.user_level = 3;
    const QString line = tenroText("CAP_SCLUSER") + QStringLiteral(" :  Teach ( ")
                         + TTenroUserInfo::getUserICHSLevelString(12) + QStringLiteral(" )");
    auto label = [](QWidget *room) { return room->findChild<QLabel *>(QStringLiteral("Label_RmOwnerInfo")); };
    TFrameICHSSCLRm *t = teacher();
    ASSERT_TRUE(t && label(t));
    EXPECT_EQ(label(t)->text(), line);
    feed(1, 30335,
         ser_Seq(ser_Int(30), ser_Bool(false), ser_Bool(true), ser_Bool(true), ser_Int(-1), ser_Str(QString()),
                 ser_Int(0), ids({"u2"}), ids({}), pieces({}), marks({}), moves({}), moves({}), marks({})));
    auto *back = dynamic_cast<TFrameICHSSCLRm *>(main.rooms.back().get());
    ASSERT_TRUE(back && back != t && label(back));
    EXPECT_EQ(label(back)->text(), line);
}

} // namespace ichs_school_test
