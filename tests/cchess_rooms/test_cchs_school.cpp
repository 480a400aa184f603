// The school board between a teacher and his listeners: seeded random lessons go out as the
// teacher's requests through the real message classes, come back as the server's relay and drive
// the listener's board, which must show what the teacher shows after every action; a late
// listener rebuilt from the room's snapshot shows the same and sends nothing.
#include "CCChsRoomRig.h"
#include "CToolPictures.h"
#include "CCChsTrs.h"
#include "CFrameRecWnd.h"
#include "CKZCCSCLMng.h"
#include "CCChsNetStates.h"
#include "CFrameCCHSSCLRm.h"
#include "CFrameCCHSSclLkOnRm.h"
#include "CKZCCSclLkOnMng.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "ICChsSchoolRelay.h"
#include "ICChsSclRooms.h"
#include "ICChsSclRoomHost.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "CKZCCQiPuSaver.h"
#include "CKZCCQiPu.h"
#include "CTenroUtils.h"
#include "CKZWebBSUtil.h"
#include "CKZGnrlTrsBean.h"
#include "CACMWaveIn.h"
#include "CIlbcVoiceCodec.h"

#include <QRandomGenerator>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextBrowser>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_school {

constexpr int32_t RM = 31;

// The teacher's room as the handler's senders see it: recording calls.
class TTeacherRoom : public IRoomFrame, public ICChsSclRoom
{
public:
    QStringList acts;
    int get_RoomType() const override { return 1; }
    int get_ChessType() const override { return 1; }
    int get_RoomNum() const override { return RM; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void ini_AllRmInfo(const TCCSclRmState &) override { }
    void NtRc_SvSingQP(const QString &) override { }
    void rmAct_SetMdCBDAdd() override { acts << "add"; }
    void rmAct_AddOneStone(int32_t x, int32_t y, int32_t c, int32_t k) override
    {
        acts << QStringLiteral("st %1,%2,%3,%4").arg(x).arg(y).arg(c).arg(k);
    }
    void rmAct_AddMark(int32_t x, int32_t y, const QString &t) override
    {
        acts << QStringLiteral("mk %1,%2,%3").arg(x).arg(y).arg(t);
    }
    void rmAct_SetMdCBDPlay() override { acts << "play"; }
    void rmAct_PlayStep(int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        acts << QStringLiteral("mv %1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
    }
};

// The listener's room: the relayed actions onto its look-on board.
class TListenerRoom : public IRoomFrame, public ICChsSclLkOnRoom
{
public:
    explicit TListenerRoom(TKZCCSclLkOnMng &m) : mng(m) { }
    TKZCCSclLkOnMng &mng;
    int get_RoomType() const override { return 4; }
    int get_ChessType() const override { return 1; }
    int get_RoomNum() const override { return RM; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void NtRec_IniRmInfo(const TCCSclRmState &) override { }
    void NtRc_SvSingQP(const QString &) override { }
    void NtRec_CLBD() override { mng.NtRec_CLBD(); }
    void NtRec_CBADMD() override { mng.NtRec_CBADMD(); }
    void NtRec_CBADST(int32_t x, int32_t y, int32_t c, int32_t k) override { mng.NtRec_CBADST(x, y, c, k); }
    void NtRec_AdMark(int32_t x, int32_t y, const QString &t) override { mng.NtRec_AdMark(x, y, t); }
    void NtRec_CBPYMD() override { mng.NtRec_CBPYMD(); }
    void NtRec_NBPYMD() override { mng.NtRec_NBPYMD(); }
    void NtRec_LDQP(const QString &q) override { mng.NtRec_LDQP(q); }
    void NtRec_GONEXT(int32_t i) override { mng.NtRec_GONEXT(i); }
    void NtRec_GONEXT5(int32_t i) override { mng.NtRec_GONEXT5(i); }
    void NtRec_GOEND(int32_t i) override { mng.NtRec_GOEND(i); }
    void NtRec_GOPRES(int32_t i) override { mng.NtRec_GOPRES(i); }
    void NtRec_GOPRES5(int32_t i) override { mng.NtRec_GOPRES5(i); }
    void NtRec_GOSTART(int32_t i) override { mng.NtRec_GOSTART(i); }
    void NtRec_GOSTEP(int32_t a, int32_t b, int32_t c, int32_t d) override { mng.NtRec_GOSTEP(a, b, c, d); }
    void NtRec_CLMK() override { mng.NtRec_CLMK(); }
    void NtRec_STDBG() override { mng.NtRec_STDBG(); }
    void NtRec_STDED() override { mng.NtRec_STDED(); }
};

class TRooms : public IRoomRegistry
{
public:
    QList<IRoomFrame *> frames;
    IRoomFrame *get_RoomFrame(int, int &tb) override
    {
        tb = -1;
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override { return frames; }
};

// The school family's board notices into the listener's handler.
class TSchoolRelay : public ICChsSchoolRelay
{
public:
    TKZCChsTrsBean *b = nullptr;
    void dts_CChsSclRspCLBD(int32_t r) override { b->dts_CChsSclRspCLBD(r); }
    void dts_CChsSclRspCBADMD(int32_t r) override { b->dts_CChsSclRspCBADMD(r); }
    void dts_CChsSclRspCBADST(int32_t r, int32_t x, int32_t y, int32_t c, int32_t k) override
    {
        b->dts_CChsSclRspCBADST(r, x, y, c, k);
    }
    void dts_CChsSclRspCBADMK(int32_t r, int32_t x, int32_t y, const QString &t) override
    {
        b->dts_CChsSclRspCBADMK(r, x, y, t);
    }
    void dts_CChsSclRspCBPYMD(int32_t r) override { b->dts_CChsSclRspCBPYMD(r); }
    void dts_CChsSclRspNBPYMD(int32_t r) override { b->dts_CChsSclRspNBPYMD(r); }
    void dts_CChsSclRspLDQP(int32_t r, const QString &q) override { b->dts_CChsSclRspLDQP(r, q); }
    void dts_CChsSclRspGONEXT(int32_t r, int32_t i) override { b->dts_CChsSclRspGONEXT(r, i); }
    void dts_CChsSclRspGONEXT5(int32_t r, int32_t i) override { b->dts_CChsSclRspGONEXT5(r, i); }
    void dts_CChsSclRspGOEND(int32_t r, int32_t i) override { b->dts_CChsSclRspGOEND(r, i); }
    void dts_CChsSclRspGOPRES(int32_t r, int32_t i) override { b->dts_CChsSclRspGOPRES(r, i); }
    void dts_CChsSclRspGOPRES5(int32_t r, int32_t i) override { b->dts_CChsSclRspGOPRES5(r, i); }
    void dts_CChsSclRspGOSTART(int32_t r, int32_t i) override { b->dts_CChsSclRspGOSTART(r, i); }
    void dts_CChsSclRspGOSTEP(int32_t r, int32_t a, int32_t c, int32_t d, int32_t e) override
    {
        b->dts_CChsSclRspGOSTEP(r, a, c, d, e);
    }
    void dts_CChsSclRspCLMK(int32_t r) override { b->dts_CChsSclRspCLMK(r); }
    void dts_CChsSclRspSTDBG(int32_t r) override { b->dts_CChsSclRspSTDBG(r); }
    void dts_CChsSclRspSTDED(int32_t r) override { b->dts_CChsSclRspSTDED(r); }
    void dts_CChsSclRspQPLIST(const QString &, int32_t, const QList<KZCChsQPList_Info> &) override { }
    void dts_CChsSclRspQPINFO(int32_t, const QString &) override { }
    void dts_CChsSclRspCMIN(const TCCSclRmState &) override { }
    void dotrs_CChsCrtSCLRm(const TCCSclRmState &) override { }
};

// What a board shows, for comparison.
QString board_Text(const TKZCCSclBoardBase &m)
{
    QStringList parts;
    for (const CSCCStone &s : m.the_board->get_NowBoardStones())
        parts << QStringLiteral("%1%2@%3%4").arg(s.c_col).arg(s.c_type).arg(s.c_pos.x()).arg(s.c_pos.y());
    QStringList marks;
    for (const KZCC_MARK &k : m.Add_Marks)
        marks << QStringLiteral("%1@%2%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
    return QStringLiteral("mode %1 qp %2 std %3 ply %4 st %5 | %6 | %7")
        .arg(m.Mng_Mode)
        .arg(m.Index_QPStep)
        .arg(m.Index_StdStep)
        .arg(m.Ply_AddMoves.size())
        .arg(m.St_AddMoves.size())
        .arg(parts.join(' '), marks.join(' '));
}

// Where the teacher's board could go: every legal move of every piece.
QList<CSCCMovPs> legal_Moves(TKZCCSclBoardBase &m)
{
    QList<CSCCMovPs> out;
    for (int32_t col : {KZCC_COL_RED, KZCC_COL_BLACK}) {
        QList<QPoint> pts;
        m.the_board->get_OneColAllStone(col, &pts);
        for (const QPoint &p : pts)
            for (const QPoint &d : m.the_board->get_StoneCanGoPts(p))
                out << CSCCMovPs(p, d);
    }
    return out;
}

// A record of random legal moves from the opening.
QString random_Record(QRandomGenerator &rng, int plies)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    KZCCMovPsList moves;
    int32_t col = KZCC_COL_RED;
    for (int i = 0; i < plies; ++i) {
        QList<QPoint> pts;
        bd.get_OneColAllStone(col, &pts);
        QList<CSCCMovPs> cand;
        for (const QPoint &p : pts)
            for (const QPoint &d : bd.get_StoneCanGoPts(p))
                cand << CSCCMovPs(p, d);
        if (cand.isEmpty())
            break;
        const CSCCMovPs mv = cand.at(int(rng.bounded(quint32(cand.size()))));
        if (bd.go_Stone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        moves << mv;
        col = col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    }
    TKZCCQiPu qp;
    qp.set_StepList(&moves);
    return qp.get_SaveQiPuString();
}

class CChsSchool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_CChsTrs();
        prevSchool = cchsTargets().school;
        cchsTargets().school = &relay;
        teacherBean = std::make_unique<TKZCChsTrsBean>(&tc, &teacherRooms);
        listenerBean = std::make_unique<TKZCChsTrsBean>(&lc, &listenerRooms);
        relay.b = listenerBean.get();
        teacher = std::make_unique<TKZCCSCLMng>(&tpage, tc.res.get(), teacherBean.get());
        teacher->Room_ID = RM;
        teacher->is_playSound = false;
        teacher->show_Msg = [this](const QString &t) { boxes << t; };
        listener = std::make_unique<TKZCCSclLkOnMng>(&lpage, lc.res.get());
        listener->Room_ID = RM;
        listener->is_playSound = false;
        listener->show_Msg = [this](const QString &t) { boxes << "listener " + t; };
        listenerRoom = std::make_unique<TListenerRoom>(*listener);
        teacherRooms.frames << &teacherRoom;
        listenerRooms.frames << listenerRoom.get();
    }
    void TearDown() override
    {
        cchsTargets().school = prevSchool;
        TTENRONETTransActionRoot::clear_AllTrs();
    }

    // The server's relay: each request the teacher wrote goes to the listener as the notice one
    // above its head; returns the request heads in order.
    QStringList relay_Frames()
    {
        QStringList heads;
        const QList<QByteArray> frames = wnd.m_Frames;
        wnd.m_Frames.clear();
        for (const QByteArray &f : frames) {
            TTENRONETSERMessage out(f);
            heads << QString::number(out.get_Head_Operation());
            auto in = ser_Message(1, out.get_Head_Operation() + 1, std::move(out.MSG_Body));
            const TTENRONETSERMessage msg(in->create_NETMessage());
            TTENRONETTransActionRoot::do_ReceiveTrs(msg);
        }
        return heads;
    }

    TCCSclBoardState snapshot_Of(const TKZCCSclBoardBase &m, const QString &qpinfo) const
    {
        TCCSclBoardState st;
        st.rmmode = m.Mng_Mode;
        st.qpinfo = qpinfo;
        st.nowstpidx = m.Index_QPStep;
        if (m.Mng_Mode == SCLMD_CBADD) {
            st.addstlist = m.the_board->add_stones;
            st.admklist = m.Add_Marks;
        } else {
            st.addstlist = m.Manul_Chs->add_stones;
            st.admklist = m.Manul_Chs->add_marks;
        }
        st.stplaymvlist = m.Ply_AddMoves;
        st.ststdymvlist = m.St_AddMoves;
        if (m.is_StudyMode())
            st.stdymklist = m.Add_Marks;
        return st;
    }

    TRigEnv env;
    TFrameRecWnd wnd;
    TClient tc{"t", 5}, lc{"l", 5};
    TRooms teacherRooms, listenerRooms;
    TTeacherRoom teacherRoom;
    TSchoolRelay relay;
    ICChsSchoolRelay *prevSchool = nullptr;
    QWidget tpage, lpage;
    std::unique_ptr<TKZCChsTrsBean> teacherBean, listenerBean;
    std::unique_ptr<TKZCCSCLMng> teacher;
    std::unique_ptr<TKZCCSclLkOnMng> listener;
    std::unique_ptr<TListenerRoom> listenerRoom;
    QStringList boxes;
    QString lastRecord;

    // One random teacher action, as the room's buttons and clicks would do it.
    void random_Action(QRandomGenerator &rng)
    {
        TKZCCSCLMng &t = *teacher;
        auto pt = [&rng] { return QPoint(int(rng.bounded(9)), int(rng.bounded(10))); };
        // set-up gets most of the actions while it lasts, so that it becomes playable
        quint32 pick = rng.bounded(20);
        if (t.Mng_Mode == SCLMD_CBADD && rng.bounded(4) != 0)
            pick = rng.bounded(4) == 0 ? 3 : 4;
        switch (pick) {
        case 0: t.set_ClrBoardAll(); break;
        case 1: t.set_NewBoardAll(); break;
        case 2: t.set_MoadToAdd(true); break;
        case 3: t.set_MoadToAdd(false); break;
        case 4:
        case 5: {
            CSCCStone st;
            st.c_type = int32_t(rng.bounded(1, 8));
            st.c_col = int32_t(rng.bounded(1, 3));
            t.set_AddToBoardStone(&st);
            t.add_mode = 1;
            // kings mostly into their palaces, so that set-ups become playable
            const QPoint palace(int(rng.bounded(3, 6)),
                                st.c_col == KZCC_COL_RED ? int(rng.bounded(7, 10)) : int(rng.bounded(0, 3)));
            t.click_Point(st.c_type == KZCC_ST_KING ? palace : pt());
            break;
        }
        case 6:
            t.add_mode = 2;
            t.click_Point(pt());
            t.add_mode = -1;
            break;
        case 7: {
            lastRecord = random_Record(rng, int(rng.bounded(0, 16)));
            t.doqp_LoadFromString(lastRecord, true);
            break;
        }
        case 8: t.set_ToStudy(rng.bounded(2) == 0); break;
        case 9: t.clear_AddMark(); break;
        case 10: t.doqp_goNext(); break;
        case 11: t.doqp_goNext5(); break;
        case 12: t.doqp_goEnd(); break;
        case 13: t.doqp_goPres(); break;
        case 14: t.doqp_goPres5(); break;
        case 15: t.doqp_goStart(); break;
        default: {
            const QList<CSCCMovPs> mv = legal_Moves(t);
            if (mv.isEmpty())
                break;
            const CSCCMovPs m = mv.at(int(rng.bounded(quint32(mv.size()))));
            t.add_mode = -1;
            t.sel_pos = QPoint(-1, -1);
            t.click_Point(m.src_pos);
            t.click_Point(m.dst_pos);
            break;
        }
        }
    }
};

TEST_F(CChsSchool, RandomLessonsLeaveTeacherAndListenerAlike)
{
    QSet<int32_t> modes;
    QSet<QString> heads;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator rng(seed);
        teacher->set_ClrBoardAll();
        relay_Frames();
        for (int i = 0; i < 60; ++i) {
            random_Action(rng);
            for (const QString &h : relay_Frames())
                heads << h;
            modes << teacher->Mng_Mode;
            ASSERT_EQ(board_Text(*teacher), board_Text(*listener)) << "after action " << i;
        }
        // a listener who joins now is rebuilt from the room's state and sends nothing
        TKZCCSclLkOnMng late(&lpage, lc.res.get());
        late.is_playSound = false;
        late.NtIniMng_ALL(snapshot_Of(*teacher, lastRecord));
        EXPECT_TRUE(wnd.m_Frames.isEmpty());
        EXPECT_EQ(late.Mng_Mode, teacher->Mng_Mode);
        EXPECT_EQ(late.Index_QPStep, teacher->Index_QPStep);
        if (teacher->is_StudyMode()) {
            EXPECT_EQ(late.Index_StdStep, teacher->Index_StdStep);
        }
        EXPECT_EQ(late.the_board->get_NowBoardStones().size(), teacher->the_board->get_NowBoardStones().size());
        // so is the teacher back in his room: same board, nothing sent
        TKZCCSCLMng back(&tpage, tc.res.get(), teacherBean.get());
        back.is_playSound = false;
        back.NtIni_Mng_ALL(snapshot_Of(*teacher, lastRecord));
        EXPECT_TRUE(wnd.m_Frames.isEmpty());
        EXPECT_EQ(board_Text(late).section('|', 1, 1), board_Text(*teacher).section('|', 1, 1));
        EXPECT_EQ(board_Text(back).section('|', 1, 1), board_Text(*teacher).section('|', 1, 1));
    }
    // the scripts reached every mode and every request
    EXPECT_EQ(modes.size(), 8);
    EXPECT_EQ(heads.size(), 17) << QStringList(heads.values()).join(' ').toStdString();
}

} // namespace test_cchs_school

namespace test_cchs_school {

// The teacher's requests and the recording calls the handler makes, action by action.
TEST_F(CChsSchool, TeacherActionsSendTheirRequests)
{
    QStringList sent;
    teacherBean->send_Trs = [&sent](int32_t id, const QStringList &p) {
        sent << QString::number(id) + ":" + p.join(',');
    };
    TKZCCSCLMng &t = *teacher;
    auto place = [&t](int32_t col, int32_t kind, QPoint p) {
        CSCCStone st;
        st.c_col = col;
        st.c_type = kind;
        t.set_AddToBoardStone(&st);
        t.add_mode = 1;
        t.click_Point(p);
    };
    struct Step
    {
        const char *name;
        std::function<void()> act;
        QStringList sent, acts, boxes;
    };
    const QList<Step> steps{
        {"set-up begins", [&] { t.set_MoadToAdd(true); }, {"20071:31"}, {"add"}, {}},
        {"red king",
         [&] {
             place(1, 1, {4, 9});
         },
         {"20072:31,4,9,1,1"},
         {"st 4,9,1,1"},
         {}},
        {"king outside the palace",
         [&] {
             place(2, 1, {0, 0});
         },
         {},
         {},
         {"ERR_CCHSADSTPOS"}},
        {"only one king", [&] { t.set_MoadToAdd(false); }, {}, {}, {"MSG_CCKINGMUSTBE"}},
        {"black king",
         [&] {
             place(2, 1, {4, 0});
         },
         {"20072:31,4,0,2,1"},
         {"st 4,0,2,1"},
         {}},
        {"second black king",
         [&] {
             place(2, 1, {3, 0});
         },
         {},
         {},
         {"ERR_CCHSADSTPOS"}},
        {"kings face each other", [&] { t.set_MoadToAdd(false); }, {}, {}, {"MSG_CCKINGCNOTFCIN"}},
        {"red chariot between",
         [&] {
             place(1, 5, {4, 5});
         },
         {"20072:31,4,5,1,5"},
         {"st 4,5,1,5"},
         {}},
        {"mark",
         [&] {
             t.add_mode = 2;
             t.click_Point({2, 2});
         },
         {"20073:31,A,2,2"},
         {"mk 2,2,A"},
         {}},
        {"set-up ends", [&] { t.set_MoadToAdd(false); }, {"20074:31"}, {"play"}, {}},
        {"a move clears the marks",
         [&] {
             t.click_Point({4, 5});
             t.click_Point({4, 3});
         },
         {"20083:31,4,5,4,3", "20084:31"},
         {"mv 4,5,4,3"},
         {}},
        {"back one", [&] { t.doqp_goPres(); }, {"20080:31,0"}, {}, {}},
        {"back with nothing to take back", [&] { t.doqp_goPres(); }, {}, {}, {}},
        {"study", [&] { t.set_ToStudy(true); }, {"20085:31"}, {}, {}},
        {"a move and a mark in the study",
         [&] {
             t.add_mode = -1;
             t.click_Point({4, 5});
             t.click_Point({4, 4});
             t.add_mode = 2;
             t.click_Point({1, 1});
         },
         {"20083:31,4,5,4,4", "20073:31,A,1,1"},
         {"mv 4,5,4,4", "mk 1,1,A"},
         {}},
        // the marks a study step clears go out before the step
        {"back one in the study", [&] { t.doqp_goPres(); }, {"20084:31", "20080:31,0"}, {}, {}},
        {"the move and the mark again",
         [&] {
             t.add_mode = -1;
             t.click_Point({4, 5});
             t.click_Point({4, 4});
             t.add_mode = 2;
             t.click_Point({1, 1});
         },
         {"20083:31,4,5,4,4", "20073:31,A,1,1"},
         {"mv 4,5,4,4", "mk 1,1,A"},
         {}},
        {"study ends with its move and marks", [&] { t.set_ToStudy(false); }, {"20084:31", "20086:31"}, {}, {}},
        {"a study without moves keeps its mark",
         [&] {
             t.set_ToStudy(true);
             t.add_mode = 2;
             t.click_Point({2, 2});
             t.set_ToStudy(false);
         },
         {"20085:31", "20073:31,A,2,2", "20086:31"},
         {"mk 2,2,A"},
         {}},
        {"the next study clears it first", [&] { t.set_ToStudy(true); }, {"20084:31", "20085:31"}, {}, {}},
        {"study ends", [&] { t.set_ToStudy(false); }, {"20086:31"}, {}, {}},
        {"new board", [&] { t.set_NewBoardAll(); }, {"20075:31"}, {}, {}},
        {"move in new-board play",
         [&] {
             t.click_Point({1, 9});
             t.click_Point({2, 7});
         },
         {"20083:31,1,9,2,7"},
         {"mv 1,9,2,7"},
         {}},
        {"back in new-board play carries -1", [&] { t.doqp_goPres(); }, {"20080:31,-1"}, {}, {}},
        {"clear board", [&] { t.set_ClrBoardAll(); }, {"20070:31"}, {}, {}},
        {"clear board again", [&] { t.set_ClrBoardAll(); }, {}, {}, {}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        sent.clear();
        teacherRoom.acts.clear();
        boxes.clear();
        s.act();
        EXPECT_EQ(sent, s.sent);
        EXPECT_EQ(teacherRoom.acts, s.acts);
        EXPECT_EQ(boxes, s.boxes);
    }
}

// A record stepped, its refused moves cut at both ends, and the 27th mark refused.
TEST_F(CChsSchool, RecordsAndMarks)
{
    QRandomGenerator rng(7);
    const QString rec = random_Record(rng, 12);
    ASSERT_TRUE(teacher->doqp_LoadFromString(rec, true));
    relay_Frames();
    EXPECT_EQ(teacher->record_Moves(), 12);
    teacher->doqp_goNext5();
    teacher->doqp_goNext();
    relay_Frames();
    EXPECT_EQ(listener->Index_QPStep, 6);
    EXPECT_EQ(board_Text(*teacher), board_Text(*listener));

    // a record whose fourth move the board refuses ends after the third, at both boards
    TKZCCQiPu bad;
    bad.loadFromString(rec);
    bad.stone_id[3] = CSCCMovPs(QPoint(0, 0), QPoint(8, 9));
    teacher->doqp_LoadFromString(bad.get_SaveQiPuString(), true);
    teacher->doqp_goEnd();
    relay_Frames();
    EXPECT_EQ(teacher->Index_QPStep, 3);
    EXPECT_EQ(board_Text(*teacher), board_Text(*listener));

    // text that does not parse: nothing changes, a box, nothing sent
    boxes.clear();
    EXPECT_FALSE(teacher->doqp_LoadFromString(QStringLiteral("<not a record"), true));
    EXPECT_TRUE(relay_Frames().isEmpty());
    EXPECT_EQ(boxes, QStringList{"ERR_SGFERROR"});
    EXPECT_EQ(teacher->Index_QPStep, 3);

    teacher->set_ToStudy(true);
    teacher->add_mode = 2;
    for (int i = 0; i < 30; ++i)
        teacher->click_Point(QPoint(i % 9, i / 9));
    relay_Frames();
    EXPECT_EQ(teacher->Add_Marks.size(), 26);
    EXPECT_EQ(teacher->Add_Marks.last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(board_Text(*teacher), board_Text(*listener));
    teacher->clear_AddMark();
    teacher->click_Point(QPoint(4, 4));
    EXPECT_EQ(teacher->Add_Marks.first().mk_val, QStringLiteral("A"));
    // a branch closed without a move keeps its marks
    teacher->set_ToStudy(false);
    relay_Frames();
    EXPECT_EQ(teacher->Add_Marks.size(), 1);
    EXPECT_EQ(board_Text(*teacher), board_Text(*listener));
}

// Hostile snapshots and relayed actions: dropped or cut, never a crash, never a request; only a
// relayed set-up piece the board refuses is told at the listener.
TEST_F(CChsSchool, BadSnapshotsAndActions)
{
    const QList<TCCSclBoardState> states = [] {
        QList<TCCSclBoardState> l;
        TCCSclBoardState s;
        s.rmmode = 99;
        l << s;
        s.rmmode = SCLMD_QPSTUDY;
        s.qpinfo = QStringLiteral("garbage");
        s.ststdymvlist << CSCCMovPs(QPoint(0, 0), QPoint(5, 5));
        l << s;
        s = {};
        s.rmmode = SCLMD_CBSTUDY;
        CSCCStone off;
        off.c_col = 1;
        off.c_type = 1;
        off.c_pos = QPoint(40, -3);
        s.addstlist << off;
        s.stplaymvlist << CSCCMovPs(QPoint(-1, -1), QPoint(100, 100));
        s.stdymklist << KZCC_MARK{QPoint(77, 77), QStringLiteral("<b>")};
        l << s;
        s = {};
        s.rmmode = SCLMD_QP;
        s.qpinfo = TKZCCQiPu().get_SaveQiPuString();
        s.nowstpidx = 1000000;
        l << s;
        return l;
    }();
    for (const TCCSclBoardState &st : states) {
        listener->NtIniMng_ALL(st);
        teacher->NtIni_Mng_ALL(st);
        EXPECT_TRUE(wnd.m_Frames.isEmpty());
        EXPECT_TRUE(boxes.isEmpty());
    }
    // a piece the board refuses is told; no piece at all and moves that cannot be made are not
    listener->NtRec_CBADST(4, 4, 1, 1); // a king outside his palace
    listener->NtRec_CBADST(4, 4, 9, 9);
    listener->NtRec_GOSTEP(-5, 0, 99, 99);
    listener->NtRec_GONEXT(-7);
    EXPECT_EQ(boxes, QStringList{"listener ERR_CCHSADSTPOS"});
    // a room that is not open drops what comes for it
    listenerBean->dts_CChsSclRspGOSTEP(RM + 1, 0, 0, 0, 1);
}

TEST(CChsSchoolReg, EveryRequestSentHasASendClass)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_CChsTrs();
    // the room's creation, the teacher's board actions and the record list and record
    for (int id = 20070; id <= 20088; ++id)
        EXPECT_TRUE(TTENRONETTransActionRoot::get_CCHSSendTrsBean(id)) << id;
    EXPECT_TRUE(TTENRONETTransActionRoot::get_CCHSSendTrsBean(20041));
    TTENRONETTransActionRoot::clear_AllTrs();
}

// A client whose main window makes the real school rooms on its tabs.
class TSclClient : public TClient
{
public:
    explicit TSclClient(const QString &id) : TClient(id, 5) { }
    QList<QPointer<TFrameCCHSSclRoomBase>> scl;
    ICChsSclRoomHost *sclHost = nullptr;
    std::vector<std::unique_ptr<QWidget>> tabs;
    IRoomFrame *crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &) override
    {
        tabs.push_back(std::make_unique<QWidget>());
        TFrameCCHSSclRoomBase *f =
            rmtype == 1
                ? static_cast<TFrameCCHSSclRoomBase *>(new TFrameCCHSSCLRm(tabs.back().get(), this, &board, res.get()))
                : new TFrameCCHSSclLkOnRm(tabs.back().get(), this, &board, res.get());
        f->set_RoomNum(rmid);
        f->SclHost = sclHost;
        scl << f;
        return f;
    }
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (int i = 0; i < scl.size(); ++i)
            if (scl[i] && scl[i]->get_RoomNum() == roomid) {
                tbindex = i + 2;
                return scl[i].data();
            }
        return TClient::get_RoomFrame(roomid, tbindex);
    }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l = TClient::get_TabRoomFrames();
        for (auto &f : scl)
            if (f)
                l << f.data();
        return l;
    }
};

// The handler opens the teacher's room on creation and the listener's on entry, with the whole
// board; a second entry for an open room is not applied over it; relayed actions and a server
// record reach the open rooms.
// The teacher's add switch has a bold caption.
TEST(CChsSchoolRooms, AddSwitchCaptionIsBold)
{
    TRigEnv env;
    TSclClient t("t");
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    ASSERT_EQ(t.scl.size(), 1);
    auto *tr = dynamic_cast<TFrameCCHSSCLRm *>(t.scl[0].data());
    ASSERT_TRUE(tr);
    EXPECT_TRUE(tr->ChkBox_Add->font().bold());
}

TEST(CChsSchoolRooms, HandlerOpensAndFeedsTheRooms)
{
    TRigEnv env;
    TSclClient t("t"), l("l");
    l.know("t");
    l.know("x");
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    ASSERT_EQ(t.scl.size(), 1);
    EXPECT_EQ(t.scl[0]->get_RoomType(), 1);
    EXPECT_TRUE(t.scl[0]->Rm_IsSound);

    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.owner_nick = "<i>teacher</i>";
    st.micuserid = "t";
    st.rmmode = 5;
    st.uslist = QStringList{"x", "t", "l"};
    st.stplaymvlist << CSCCMovPs(QPoint(1, 9), QPoint(2, 7));
    st.ststdymvlist << CSCCMovPs(QPoint(1, 0), QPoint(2, 2));
    st.stdymklist << KZCC_MARK{QPoint(4, 4), QStringLiteral("A")};
    l.bean->dts_CChsSclRspCMIN(st);
    ASSERT_EQ(l.scl.size(), 1);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl[0].data());
    ASSERT_TRUE(lk);
    TKZCCSclLkOnMng &m = *lk->manager();
    EXPECT_EQ(m.Mng_Mode, SCLMD_NBSTUDY);
    EXPECT_EQ(m.Ply_AddMoves.size(), 1);
    EXPECT_EQ(m.Index_StdStep, 1);
    EXPECT_EQ(m.Add_Marks.size(), 1);
    EXPECT_EQ(lk->user_Ids().value(0), QStringLiteral("t"));
    EXPECT_TRUE(lk->WB_RmOwnerMsg->toHtml().contains(QStringLiteral("&lt;i&gt;teacher")));
    EXPECT_TRUE(l.sent.isEmpty());

    st.rmmode = -1;
    l.bean->dts_CChsSclRspCMIN(st);
    EXPECT_EQ(l.scl.size(), 1);
    EXPECT_EQ(m.Mng_Mode, SCLMD_NBSTUDY);

    l.bean->dts_CChsSclRspSTDED(31);
    EXPECT_EQ(m.Mng_Mode, SCLMD_NBPLAY);
    QRandomGenerator rng(3);
    EXPECT_TRUE(l.bean->school_LoadQP(31, random_Record(rng, 6)));
    EXPECT_EQ(m.Mng_Mode, SCLMD_QP);
    EXPECT_FALSE(lk->Memo_QPInfo->toPlainText().isEmpty());
    // a record without player names shows no empty "( )" for them, in the memo or the title
    EXPECT_FALSE(lk->Memo_QPInfo->toPlainText().contains("GAME_RED"));
    EXPECT_FALSE(lk->Memo_QPInfo->toPlainText().contains("GAME_BLACK"));
    EXPECT_FALSE(lk->get_FrameTitleInfo().contains("CAP_BLACK"));
    EXPECT_TRUE(lk->get_FrameTitleInfo().contains("FMT_SCLQPSTD"));
    EXPECT_FALSE(l.bean->school_LoadQP(32, random_Record(rng, 6)));

    // the teacher back in his room: the board as the server kept it, nothing sent
    st.rmmode = 4;
    t.bean->dotrs_CChsCrtSCLRm(st);
    auto *tr = dynamic_cast<TFrameCCHSSCLRm *>(t.scl[0].data());
    ASSERT_TRUE(tr);
    EXPECT_EQ(t.scl.size(), 1);
    EXPECT_EQ(tr->manager()->Mng_Mode, SCLMD_NBPLAY);
    EXPECT_TRUE(t.sent.isEmpty());

    // the shown record's result ends the listener's title, not the teacher's
    TKZCCQiPu named;
    named.game_red = QStringLiteral("Red");
    named.game_black = QStringLiteral("Black");
    named.game_result = QStringLiteral("RL-");
    const KZCCMovPsList mv{CSCCMovPs(QPoint(1, 9), QPoint(2, 7))};
    named.set_StepList(&mv);
    const QString result = TKZCCQiPu::get_GameOverString(named.game_result);
    ASSERT_FALSE(result.isEmpty());
    ASSERT_TRUE(l.bean->school_LoadQP(31, named.get_SaveQiPuString()));
    ASSERT_TRUE(t.bean->school_LoadQP(31, named.get_SaveQiPuString()));
    EXPECT_TRUE(lk->get_FrameTitleInfo().endsWith(QStringLiteral("   ") + result))
        << lk->get_FrameTitleInfo().toStdString();
    EXPECT_TRUE(tr->get_FrameTitleInfo().contains(QStringLiteral("CAP_BLACK")))
        << tr->get_FrameTitleInfo().toStdString();
    EXPECT_TRUE(tr->get_FrameTitleInfo().endsWith(QStringLiteral("   "))) << tr->get_FrameTitleInfo().toStdString();

    // leaving is posted, not done in the call
    lk->exit_Room();
    EXPECT_EQ(l.closed, QList<int32_t>{31});
    EXPECT_TRUE(l.scl[0]);
}

// Saving records: the save dialog answers with saveAs (empty: cancelled).
class TSclRecordHost : public ICCRecordHost
{
public:
    QString folder, saveAs;
    QStringList boxes;
    QString get_QiPuRtPath_CChs() const override { return folder; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
    {
        return saveAs;
    }
};

// The main window's school services: what the rooms asked of it.
class TSclHostFake : public ICChsSclRoomHost
{
public:
    bool playing = false, fullScreen = false;
    int hellos = 0, reopens = 0;
    QStringList modes, items, friends, blocked;
    // The questions asked; the last one's answer is given by the test.
    QStringList asked;
    std::function<void(bool)> answer;
    TSclRecordHost rec;
    bool is_VoicePlaying() override { return playing; }
    bool open_VoicePlayer() override { return playing = true; }
    void reopen_VoicePlayer() override { ++reopens; }
    void close_VoicePlayer() override { playing = false; }
    void ask_Sure(const QString &text, std::function<void(bool)> a) override
    {
        asked << text;
        answer = std::move(a);
    }
    void ask_Choice(const QString &text, const QString &, const QString &, int, std::function<void(bool)> a) override
    {
        asked << text;
        answer = std::move(a);
    }
    void show_Note(const QString &text, int, std::function<void()>) override { asked << text; }
    void open_Folder(const QString &) override { }
    void leave_FullScreen() override { fullScreen = false; }
    ICCRecordHost *get_CCRecordHost() override { return &rec; }
    // The record file the open dialog gives (empty: cancelled).
    QString openFile;
    QString choose_CCRecordFile(QWidget *) override { return openFile; }
    void show_SvQPListDlg(int32_t) override { }
    QString ask_SaveAsPath(QWidget *, const QString &) override { return QString(); }
    void send_UdpHello() override { ++hellos; }
    void send_RecvByUdp(int32_t rmid, bool udp) override { modes << QStringLiteral("%1 %2").arg(rmid).arg(udp); }
    void show_VolCtrl(QWidget *, bool) override { }
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override
    {
        return QStringLiteral("<div>") + (plain ? "plain " : "full ") + usid.toHtmlEscaped() + ":" + msg.toHtmlEscaped()
               + "</div>";
    }
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override
    {
        return get_ChatLine(usid, QString::number(msgid), plain);
    }
    QString get_RoomNotice(int32_t) override { return QString(); }
};

// The general requests of the rooms (200-204) reach the wire through the real send classes.
class CChsSchoolClass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        TTENRONETTransActionRoot::reg_CoreTrs();
        reg_GnrlTrs();
    }
    void TearDown() override { TTENRONETTransActionRoot::clear_AllTrs(); }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // The listener l let into the room of the state st, with the fake main window's services.
    TFrameCCHSSclLkOnRm *listener(TSclClient &l, const TCCSclRmState &st)
    {
        l.sclHost = &host;
        env.frames.lookup = [&l](const QString &id) { return l.get_UserInfo_InAll(id); };
        l.bean->dts_CChsSclRspCMIN(st);
        return dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    }
    TRigEnv env;
    TFrameRecWnd wnd;
    TSclHostFake host;
};

TEST_F(CChsSchoolClass, TeacherPermissionsHandsAndMicrophone)
{
    TSclClient t("t");
    t.sclHost = &host;
    for (const char *id : {"a", "b", "c"})
        t.know(id);
    env.frames.lookup = [&](const QString &id) { return t.get_UserInfo_InAll(id); };
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    for (const char *id : {"b", "a", "c"})
        rm->add_user(*t.hall[id], true);
    rm->dNet_SclRc_UsACHnd("c", true);
    rm->dNet_SclRc_UsACHnd("a", true);
    rm->dNet_SclRc_UsACHnd("nobody", true);
    rm->upd_AllUsView();
    // the teacher first, then raised hands, then the others
    EXPECT_EQ(rm->user_Ids(), (QStringList{"t", "a", "c", "b"}));
    EXPECT_EQ(rm->role_Icon("a"), TSclClassCtrl::ICON_HAND);
    EXPECT_EQ(rm->role_Icon("b"), TSclClassCtrl::ICON_NONE);

    // the microphone is offered to a raised hand, from the list only
    rm->prep_UserMenu("a", true);
    EXPECT_TRUE(rm->Mnu_Scl_SelPw->isEnabled());
    EXPECT_TRUE(rm->Mnu_Scl_TickOff->isEnabled());
    rm->prep_UserMenu("a", false);
    EXPECT_FALSE(rm->Mnu_Scl_SelPw->isEnabled());
    rm->prep_UserMenu("b", true);
    EXPECT_FALSE(rm->Mnu_Scl_SelPw->isEnabled());
    rm->Mnu_Scl_Usinfo->trigger();
    EXPECT_EQ(env.frames.infos, QStringList{"b:1"});

    // forbidding hands lowers them all here at once; the same choice again sends nothing
    rm->Cls->Menu_Set_FHnd->trigger();
    EXPECT_EQ(rm->role_Icon("a"), TSclClassCtrl::ICON_NONE);
    EXPECT_EQ(rm->role_Icon("c"), TSclClassCtrl::ICON_NONE);
    rm->Cls->Menu_Set_FHnd->trigger();
    rm->Cls->Menu_Set_FDgm->trigger();
    rm->Cls->Menu_Set_PDgm->trigger();
    EXPECT_EQ(sent(), (QStringList{"0/505 [31,F]", "0/503 [31,F]", "0/503 [31,T]"}));
    EXPECT_TRUE(rm->Cls->Menu_Set_FHnd->isChecked());
    EXPECT_FALSE(rm->Cls->Menu_Set_PHnd->isChecked());
    EXPECT_TRUE(rm->Cls->Menu_Set_PDgm->isChecked());
    // the server's notices say so in the chat pane and leave the checks alone
    rm->dNet_SclRc_PmFtHnd(true);
    EXPECT_TRUE(rm->Is_SclPmHnd);
    EXPECT_TRUE(rm->Cls->Menu_Set_FHnd->isChecked());
    EXPECT_TRUE(rm->WB_ChatInfo->toPlainText().contains("SCM_PUNT7"));

    // the microphone to a listener and back when he leaves with it
    rm->dNet_SclRc_UsACHnd("a", true);
    rm->prep_UserMenu("a", true);
    rm->Mnu_Scl_SelPw->trigger();
    EXPECT_EQ(sent(), QStringList{R"(0/500 [31,"a"])"});
    rm->dNet_SclRc_WhoMicPw("a", 1);
    EXPECT_TRUE(rm->SBtn_SdSet_RcPw->isEnabled());
    EXPECT_EQ(rm->role_Icon("a"), TSclClassCtrl::ICON_MIC);
    // his hand is down with it: the microphone is not offered again
    rm->prep_UserMenu("a", true);
    EXPECT_FALSE(rm->Mnu_Scl_SelPw->isEnabled());
    EXPECT_TRUE(host.playing);
    // the note of the operation is a notice once, not its markup shown as text
    EXPECT_TRUE(rm->WB_ChatInfo->toPlainText().contains("SCM_PUNT1"));
    EXPECT_FALSE(rm->WB_ChatInfo->toPlainText().contains("<div"));
    EXPECT_EQ(rm->user_Ids().value(1), QStringLiteral("a"));
    rm->del_user("a");
    EXPECT_EQ(rm->Usid_Mic, QStringLiteral("t"));
    EXPECT_FALSE(rm->SBtn_SdSet_RcPw->isEnabled());
    EXPECT_TRUE(rm->WB_ChatInfo->toPlainText().contains("SCM_PUNT10"));
    // the teacher speaks again: the listener's player is closed, so how voice comes is no choice
    EXPECT_FALSE(host.playing);
    rm->Cls->Menu_SdRc_TCP->trigger();
    EXPECT_TRUE(host.modes.isEmpty());
    EXPECT_TRUE(rm->Cls->Menu_SdRc_UDP->isChecked());

    // another listener speaks: the choice works, and only a change goes out
    rm->dNet_SclRc_WhoMicPw("c", 1);
    EXPECT_TRUE(host.playing);
    rm->Cls->Menu_SdRc_TCP->trigger();
    rm->Cls->Menu_SdRc_TCP->trigger();
    EXPECT_EQ(host.modes, QStringList{"31 0"});
    EXPECT_TRUE(rm->Cls->Menu_SdRc_TCP->isChecked());
    EXPECT_FALSE(rm->Cls->Menu_SdRc_UDP->isChecked());
    // the teacher takes it back with the button: the microphone is his at once, the player
    // goes with the server's notice
    sent();
    rm->SBtn_SdSet_RcPw->click();
    EXPECT_EQ(sent(), QStringList{R"(0/500 [31,"t"])"});
    EXPECT_EQ(rm->Usid_Mic, QStringLiteral("t"));
    EXPECT_FALSE(rm->SBtn_SdSet_RcPw->isEnabled());
    rm->dNet_SclRc_WhoMicPw("t", 3);
    EXPECT_FALSE(host.playing);
    rm->Cls->Menu_SdRc_UDP->trigger();
    EXPECT_EQ(host.modes, QStringList{"31 0"});
    EXPECT_TRUE(rm->Cls->Menu_SdRc_TCP->isChecked());
}

// A listener spoke when the teacher's link broke: back in his room the microphone is the teacher's
// and the listener's voice no longer plays.
TEST_F(CChsSchoolClass, TeacherBackInHisRoomStopsTheListenersVoice)
{
    TSclClient t("t");
    t.sclHost = &host;
    for (const char *id : {"a", "b"})
        t.know(id);
    env.frames.lookup = [&](const QString &id) { return t.get_UserInfo_InAll(id); };
    t.bean->dotrs_CChsCrtSCLRm(RM, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    rm->add_user(*t.hall["a"], true);
    rm->dNet_SclRc_WhoMicPw("a", 1);
    ASSERT_TRUE(host.playing);

    TCCSclRmState st;
    st.rmid = RM;
    st.issound = true;
    st.rmmode = -1;
    st.uslist = QStringList{"t", "a", "b"};
    t.bean->dotrs_CChsCrtSCLRm(st);
    ASSERT_EQ(t.scl.size(), 1);
    EXPECT_EQ(t.scl.value(0).data(), rm);
    EXPECT_EQ(rm->Usid_Mic, QStringLiteral("t"));
    EXPECT_FALSE(host.playing);
    EXPECT_FALSE(rm->SBtn_SdSet_RcPw->isEnabled());
}

// A listener's room freed without leaving (server change, login again) stops the lesson's voice.
TEST_F(CChsSchoolClass, ListenerFreedWithoutLeavingStopsTheVoice)
{
    TSclClient l("l");
    l.know("t");
    TCCSclRmState st;
    st.rmid = 31;
    st.issound = true;
    st.owner_id = "t";
    st.micuserid = "t";
    st.rmmode = -1;
    st.uslist = QStringList{"t", "l"};
    TFrameCCHSSclLkOnRm *lk = listener(l, st);
    ASSERT_TRUE(lk);
    ASSERT_TRUE(host.playing);
    delete lk;
    EXPECT_FALSE(host.playing);
}

TEST_F(CChsSchoolClass, ListenerHandsMicrophoneAndTheTeachersPresence)
{
    TSclClient l("l");
    l.sclHost = &host;
    l.know("t");
    l.know("x");
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.issound = true;
    st.owner_id = "t";
    st.owner_nick = "nick_t";
    st.micuserid = "t";
    st.candgm = st.canhnd = true;
    st.rmmode = -1;
    st.uslist = QStringList{"x", "t", "l"};
    st.ushndlst = QStringList{"x"};
    l.bean->dts_CChsSclRspCMIN(st);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    ASSERT_TRUE(lk);
    EXPECT_TRUE(lk->Label_RmOwnerInfo->text().startsWith("CAP_SCLUSER :  nick_t"));
    // the teacher's Chinese-chess level, not his Go level
    EXPECT_TRUE(lk->Label_RmOwnerInfo->text().endsWith("( " + TTenroUserInfo::getUserCCHSLevelString(5) + " )"));
    EXPECT_EQ(lk->user_Ids(), (QStringList{"t", "l", "x"}));
    EXPECT_EQ(lk->role_Icon("t"), TSclClassCtrl::ICON_TEACHER);
    EXPECT_EQ(lk->role_Icon("x"), TSclClassCtrl::ICON_HAND);
    EXPECT_TRUE(lk->SBtn_SdSet_PHand->isEnabled());
    EXPECT_TRUE(lk->Rm_IsSound);
    EXPECT_TRUE(host.playing);
    EXPECT_GE(host.hellos, 1);
    EXPECT_TRUE(sent().isEmpty());

    // the own hand up and down
    lk->SBtn_SdSet_PHand->click();
    EXPECT_EQ(lk->role_Icon("l"), TSclClassCtrl::ICON_HAND);
    lk->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), (QStringList{"0/507 [31,T]", "0/507 [31,F]"}));
    // hands forbidden: every hand down, the button raised and disabled, nothing goes out
    lk->dNet_SclRc_PmFtHnd(false);
    EXPECT_EQ(lk->role_Icon("x"), TSclClassCtrl::ICON_NONE);
    EXPECT_FALSE(lk->SBtn_SdSet_PHand->isEnabled());
    lk->dNet_Snd_ACHnd(true);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(lk->WB_ChatInfo->toPlainText().contains("SCM_PUNT6"));

    // the microphone to this listener, and given back
    lk->dNet_SclRc_PmFtHnd(true);
    lk->dNet_SclRc_WhoMicPw("l", 1);
    EXPECT_TRUE(lk->SBtn_SdSet_Renp->isEnabled());
    EXPECT_FALSE(lk->SBtn_SdSet_PHand->isEnabled());
    EXPECT_EQ(lk->role_Icon("l"), TSclClassCtrl::ICON_MIC);
    EXPECT_TRUE(lk->WB_ChatInfo->toPlainText().contains("SCM_PUNT9"));
    lk->SBtn_SdSet_Renp->click();
    EXPECT_EQ(sent(), QStringList{"0/501 31"});
    EXPECT_EQ(lk->Usid_Mic, QStringLiteral("t"));
    EXPECT_FALSE(lk->SBtn_SdSet_Renp->isEnabled());

    // the teacher's line drops: his row goes, the count-down runs to 0 and stays there
    lk->dNet_SclRc_OwDisnt(3);
    EXPECT_FALSE(lk->user_Ids().contains("t"));
    EXPECT_EQ(lk->Label_RmOwnerInfo->text(), QStringLiteral("SCM_PUNT11"));
    // a notice naming someone shows his name as it is written, escaped once
    lk->add_Notice(QStringLiteral("<A&B> 已离开"));
    EXPECT_TRUE(lk->WB_ChatInfo->toPlainText().contains(QStringLiteral("<A&B> 已离开")))
        << lk->WB_ChatInfo->toPlainText().toStdString();
    EXPECT_TRUE(lk->Cls->count_DownShown());
    EXPECT_TRUE(lk->Cls->Timer_OwDsNet->isActive());
    EXPECT_EQ(lk->Cls->STmS_OwDisNet->text(), QStringLiteral("00:03")); // minutes and seconds
    EXPECT_FALSE(lk->SBtn_SdSet_PHand->isEnabled());
    for (int i = 0; i < 5; ++i)
        lk->Cls->Timer_OwDsNetTimer();
    EXPECT_EQ(lk->Cls->OwDs_Left, 0);
    EXPECT_FALSE(lk->Cls->Timer_OwDsNet->isActive());
    EXPECT_TRUE(lk->Is_SclWorking);
    // he is back: the count-down goes, he speaks again, hands as permitted
    const int hellos = host.hellos;
    lk->add_user(*l.hall["t"], true);
    EXPECT_FALSE(lk->Cls->count_DownShown());
    EXPECT_EQ(lk->Usid_Mic, QStringLiteral("t"));
    EXPECT_TRUE(lk->SBtn_SdSet_PHand->isEnabled());
    EXPECT_GT(host.hellos, hellos);
    EXPECT_EQ(lk->user_Ids().value(0), QStringLiteral("t"));
    // away again, and gone for good: no lesson any more
    lk->dNet_SclRc_OwDisnt(60);
    lk->dNet_SclRc_OwDsOff();
    EXPECT_FALSE(lk->Cls->count_DownShown());
    EXPECT_FALSE(lk->Is_SclWorking);
    EXPECT_FALSE(lk->Rm_IsSound);
    EXPECT_FALSE(host.playing);
    EXPECT_FALSE(lk->Is_SclPmHnd);
    EXPECT_FALSE(lk->SBtn_SdSet_PHand->isEnabled());
    EXPECT_EQ(lk->Label_RmOwnerInfo->text(), QStringLiteral("MSG_USRMOWNEREXIT"));
    EXPECT_TRUE(sent().isEmpty());
}

// A hand raised in a lesson goes down with the lesson the pupil leaves or is put out of (the tab
// and its room freed): in the next lesson his button is up and his first press raises it; the
// hands others raised there do not follow them either.
TEST_F(CChsSchoolClass, HandsGoDownWithTheRoomTheyWereRaisedIn)
{
    TSclClient l("l");
    l.sclHost = &host;
    l.know("t");
    l.know("x");
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.owner_nick = "nick_t";
    st.micuserid = "t";
    st.candgm = st.canhnd = true;
    st.rmmode = -1;
    st.uslist = QStringList{"x", "t", "l"};
    st.ushndlst = QStringList{"x"};
    l.bean->dts_CChsSclRspCMIN(st);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    ASSERT_TRUE(lk);
    lk->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), QStringList{"0/507 [31,T]"});
    delete lk;

    st.rmid = 32;
    st.ushndlst.clear();
    l.bean->dts_CChsSclRspCMIN(st);
    auto *next = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(1).data());
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->SBtn_SdSet_PHand->isChecked());
    EXPECT_EQ(next->role_Icon("x"), TSclClassCtrl::ICON_NONE);
    next->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), QStringList{"0/507 [32,T]"});
    // a pupil who leaves takes his raised hand with him
    next->dNet_SclRc_UsACHnd("x", true);
    next->del_user("x");
    next->add_user(*l.get_UserInfo_InAll("x"), true);
    EXPECT_EQ(next->role_Icon("x"), TSclClassCtrl::ICON_NONE);
}

// Two lectures open with the same users: a hand raised in one, the own one too, shows only there,
// and leaving the other leaves it up.
TEST_F(CChsSchoolClass, TwoLecturesKeepTheirOwnHands)
{
    TSclClient l("l");
    l.sclHost = &host;
    for (const char *id : {"t", "x", "y", "z"})
        l.know(id);
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.owner_nick = "nick_t";
    st.micuserid = "t";
    st.candgm = st.canhnd = true;
    st.rmmode = -1;
    st.uslist = QStringList{"z", "x", "y", "t", "l"};
    st.ushndlst = QStringList{"y"};
    l.bean->dts_CChsSclRspCMIN(st);
    st.rmid = 32;
    st.ushndlst.clear();
    l.bean->dts_CChsSclRspCMIN(st);
    auto *a = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    auto *b = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(1).data());
    ASSERT_TRUE(a && b);
    a->dNet_SclRc_UsACHnd("x", true);
    a->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), QStringList{"0/507 [31,T]"});
    b->upd_AllUsView();
    a->upd_AllUsView();
    for (const char *id : {"x", "y", "l"}) {
        EXPECT_EQ(a->role_Icon(id), TSclClassCtrl::ICON_HAND) << id;
        EXPECT_EQ(b->role_Icon(id), TSclClassCtrl::ICON_NONE) << id;
    }
    // raised hands come before the others, in this room only
    EXPECT_EQ(a->user_Ids(), (QStringList{"t", "l", "y", "x", "z"}));
    EXPECT_EQ(b->user_Ids(), (QStringList{"t", "l", "z", "x", "y"}));
    EXPECT_TRUE(a->SBtn_SdSet_PHand->isChecked());
    EXPECT_FALSE(b->SBtn_SdSet_PHand->isChecked());
    // the own hand goes up in the other room with its first press
    b->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), QStringList{"0/507 [32,T]"});
    b->dNet_SclRc_UsACHnd("y", true);
    delete b;
    a->upd_AllUsView();
    for (const char *id : {"x", "y", "l"})
        EXPECT_EQ(a->role_Icon(id), TSclClassCtrl::ICON_HAND) << id;
    EXPECT_TRUE(a->SBtn_SdSet_PHand->isChecked());
    // the own hand, still up here, goes down with the next press
    a->SBtn_SdSet_PHand->click();
    EXPECT_EQ(sent(), QStringList{"0/507 [31,F]"});
}

// A listener given the microphone on a computer without a recording device reads so once, not
// again each time the microphone comes back to him.
TEST_F(CChsSchoolClass, NoRecordingDeviceIsSaidOnce)
{
    TSclClient l("l");
    l.know("t");
    TCCSclRmState st;
    st.rmid = 31;
    st.issound = true;
    st.owner_id = "t";
    st.owner_nick = "nick_t";
    st.micuserid = "t";
    st.rmmode = -1;
    st.uslist = QStringList{"t", "l"};
    TFrameCCHSSclLkOnRm *lk = listener(l, st);
    ASSERT_TRUE(lk);
    lk->Voice.crt_WaveIn = [](QObject *) { return std::make_unique<TACMWaveIn>(nullptr, nullptr); };
    lk->Voice.crt_Codec = []() -> std::unique_ptr<IVoiceCodec> { return std::make_unique<TIlbcVoiceCodec>(); };
    for (int i = 0; i < 3; ++i) {
        lk->dNet_SclRc_WhoMicPw("l", 1);
        lk->dNet_SclRc_WhoMicPw("t", 3);
    }
    EXPECT_EQ(lk->WB_ChatInfo->toPlainText().count("SCM_PUNT9"), 3);
    EXPECT_EQ(lk->WB_ChatInfo->toPlainText().count("MSG_NOSDINDEVICE"), 1);
}

TEST_F(CChsSchoolClass, EntryWithoutLessonOrWithTheTeacherAway)
{
    TSclClient l("l");
    l.sclHost = &host;
    l.know("x");
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.issound = true;
    st.owner_id = "t";
    st.owner_nick = "nick_t";
    st.canhnd = true;
    st.rmmode = -1;
    st.uslist = QStringList{"x", "l"};
    // no microphone holder: no lesson, no sound, no hands, whatever the flags say
    l.bean->dts_CChsSclRspCMIN(st);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    ASSERT_TRUE(lk);
    EXPECT_EQ(lk->Label_RmOwnerInfo->text(), QStringLiteral("MSG_USRMOWNEREXIT"));
    EXPECT_FALSE(lk->Rm_IsSound);
    EXPECT_FALSE(lk->SBtn_SdSet_PHand->isEnabled());
    EXPECT_TRUE(lk->Is_SclPmDgm);

    // a lesson whose teacher the hall does not hold: he is awaited
    TSclClient l2("l2");
    l2.sclHost = &host;
    st.micuserid = "t";
    st.disnettm = 90;
    l2.bean->dts_CChsSclRspCMIN(st);
    auto *lk2 = dynamic_cast<TFrameCCHSSclLkOnRm *>(l2.scl.value(0).data());
    ASSERT_TRUE(lk2);
    EXPECT_TRUE(lk2->Cls->count_DownShown());
    EXPECT_EQ(lk2->Cls->OwDs_Left, 90);
    EXPECT_EQ(lk2->Label_RmOwnerInfo->text(), QStringLiteral("SCM_PUNT11"));
    EXPECT_FALSE(lk2->SBtn_SdSet_PHand->isEnabled());

    // a listener who speaks when another comes in keeps the microphone at the newcomer's
    TSclClient l3("l3");
    l3.sclHost = &host;
    l3.know("t");
    l3.know("x");
    st.micuserid = "x";
    st.uslist = QStringList{"t", "x", "l3"};
    l3.bean->dts_CChsSclRspCMIN(st);
    auto *lk3 = dynamic_cast<TFrameCCHSSclLkOnRm *>(l3.scl.value(0).data());
    ASSERT_TRUE(lk3);
    EXPECT_EQ(lk3->Usid_Mic, QStringLiteral("x"));
    EXPECT_EQ(lk3->role_Icon("x"), TSclClassCtrl::ICON_MIC);
    EXPECT_FALSE(lk3->Cls->count_DownShown());
}

TEST_F(CChsSchoolClass, ChatLinesAndDiagramsOpenTheStudyWindow)
{
    TSclClient l("l");
    l.sclHost = &host;
    l.know("t");
    l.know("x");
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.micuserid = "t";
    st.rmmode = -1;
    st.uslist = QStringList{"t", "x", "l"};
    l.bean->dts_CChsSclRspCMIN(st);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    ASSERT_TRUE(lk);
    // the teacher speaks in his pane, the others in the chat pane, escaped
    l.bean->dotrs_ShowChatMsg(31, "t", "<i>look</i>");
    l.bean->dotrs_ShowChatMsg(31, "x", "<b>ok</b>");
    EXPECT_TRUE(lk->WB_RmOwnerMsg->toPlainText().contains("plain t:<i>look</i>"));
    EXPECT_TRUE(lk->WB_ChatInfo->toPlainText().contains("full x:<b>ok</b>"));
    EXPECT_FALSE(lk->WB_ChatInfo->toHtml().contains("<b>ok"));

    QRandomGenerator rng(7);
    TKZHanvoSmcDgm d;
    d.sdgm_id = "77";
    d.sdgm_usid = "x";
    d.sdgm_note = "<script>note</script>";
    d.sdgm_qpinfo = random_Record(rng, 4);
    l.bean->dts_RecSmcDgm(31, d);
    l.bean->dts_RecSmcDgm(31, d);
    EXPECT_EQ(lk->WB_ChatInfo->toPlainText().count("<script>note"), 1);
    EXPECT_FALSE(lk->WB_ChatInfo->toHtml().contains("<script>"));
    // a click on its link opens it in the study window for this room; an unknown id does nothing
    lk->Web_Chat->do_LinkClicked(QUrl("tenro://set_scdg/78"));
    EXPECT_FALSE(l.study);
    lk->Web_Chat->do_LinkClicked(QUrl("tenro://set_scdg/77"));
    ASSERT_TRUE(l.study);
    EXPECT_EQ(l.study->Room_Num, 31);
    // diagrams forbidden: the open study window may no longer send to the room
    lk->dNet_SclRc_PmFtDgm(false);
    EXPECT_FALSE(l.study->Is_CanDgmToRm);
    // a user link opens the user menu on him, without the teacher's items
    lk->prep_UserMenu("x", false);
    EXPECT_FALSE(lk->Mnu_Scl_SelPw->isVisible());
    EXPECT_FALSE(lk->Mnu_Scl_TickOff->isVisible());
    EXPECT_TRUE(lk->Mnu_Scl_SdMsg->isEnabled());
    l.blocked << "x";
    lk->prep_UserMenu("x", false);
    EXPECT_FALSE(lk->Mnu_Scl_SdMsg->isEnabled());
    EXPECT_TRUE(lk->Mnu_Scl_Usinfo->isEnabled());
}

// A moderator's entry is a submenu: platform mute, kick from the room (2200) and platform kick;
// a line with a filtered word never leaves.
TEST_F(CChsSchoolClass, ModeratorSubmenuAndTheWordFilter)
{
    TSclClient l("m");
    l.me->ustp_ptf = USTPPTF_MNG;
    l.sclHost = &host;
    l.know("t");
    l.know("x");
    env.frames.lookup = [&](const QString &id) { return l.get_UserInfo_InAll(id); };
    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.micuserid = "t";
    st.rmmode = -1;
    l.bean->dts_CChsSclRspCMIN(st);
    auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(l.scl.value(0).data());
    ASSERT_TRUE(lk);
    l.take();
    for (QAction *a : lk->Mnu_Scl_FT->actions()) {
        lk->prep_UserMenu("x", true);
        EXPECT_TRUE(lk->Mnu_Scl_FT->menuAction()->isVisible());
        a->trigger();
    }
    EXPECT_EQ(l.take(), (QStringList{"ptmute:x", "mngkick:31,x", "ptkick:x"}));
    // An ordinary listener has no such submenu.
    l.me->ustp_ptf = 0;
    lk->prep_UserMenu("x", true);
    EXPECT_FALSE(lk->Mnu_Scl_FT->menuAction()->isVisible());
    lk->Mnu_Scl_FT->actions().at(1)->trigger();
    EXPECT_EQ(l.take(), QStringList{});

    l.chats.clear();
    lk->send_ChatMsg("badword");
    lk->send_ChatMsg("good");
    EXPECT_EQ(l.chats, QStringList{"good"});
    EXPECT_TRUE(lk->WB_ChatInfo->toPlainText().contains("civility"));
}

// The chat line's preset and face buttons, and the room menu: the moderator called about the
// room, the record saved only while the teacher has one loaded, at the teacher and the listener.
TEST_F(CChsSchoolClass, ChatButtonsAndTheRoomMenu)
{
    TSclClient t("t");
    t.sclHost = &host;
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    TSclRoomTools &tl = *rm->Tools;
    tl.Btn_PreChatMsg->click();
    EXPECT_EQ(t.looks, QStringList{"prechat:31"});
    rm->Edit_Chat->setText("hi");
    tl.Btn_ChatImgs->click();
    EXPECT_EQ(rm->Edit_Chat->text(), QStringLiteral("hi"));
    t.chosenFace = "0012";
    tl.Btn_ChatImgs->click();
    EXPECT_EQ(rm->Edit_Chat->text(), QStringLiteral("hi///0012"));
    rm->set_CanChat(false);
    EXPECT_FALSE(tl.Btn_PreChatMsg->isEnabled());
    EXPECT_FALSE(tl.Btn_ChatImgs->isEnabled());
    rm->set_CanChat(true);
    EXPECT_TRUE(tl.Btn_ChatImgs->isEnabled());

    tl.Menu_RmImpolite->trigger();
    EXPECT_EQ(t.sent, QStringList{"call:31,2"});
    // no record loaded: nothing to save, even when the item is picked all the same
    QTemporaryDir dir;
    host.rec.saveAs = dir.filePath("lesson.ccf");
    tl.prep_RoomMenu();
    EXPECT_FALSE(tl.Menu_SaveSGF->isEnabled());
    tl.Menu_SaveSGF->trigger();
    EXPECT_FALSE(QFileInfo::exists(host.rec.saveAs));
    QRandomGenerator rng(5);
    rm->NtRc_SvSingQP(random_Record(rng, 8));
    ASSERT_EQ(rm->manager()->Mng_Mode, SCLMD_QP);
    tl.prep_RoomMenu();
    EXPECT_TRUE(tl.Menu_SaveSGF->isEnabled());
    tl.Menu_SaveSGF->trigger();
    TKZCCQiPu back;
    ASSERT_EQ(back.loadFromFile(host.rec.saveAs), 1);
    EXPECT_EQ(back.stone_id.size(), rm->manager()->Manul_Chs->stone_id.size());
    EXPECT_TRUE(host.rec.boxes.isEmpty());

    // the listener too saves only the record the teacher has loaded
    TSclClient l("l");
    TCCSclRmState st;
    st.rmid = 31;
    st.rmmode = -1;
    auto *lk = listener(l, st);
    ASSERT_TRUE(lk);
    lk->Tools->prep_RoomMenu();
    EXPECT_FALSE(lk->Tools->Menu_SaveSGF->isEnabled());
    lk->Tools->Menu_SaveSGF->trigger();
    EXPECT_FALSE(QFileInfo::exists(host.rec.saveAs + ".l"));
    EXPECT_TRUE(host.rec.boxes.isEmpty());
    host.rec.saveAs += ".l";
    lk->NtRec_LDQP(random_Record(rng, 6));
    ASSERT_EQ(lk->manager()->Mng_Mode, SCLMD_QP);
    lk->Tools->prep_RoomMenu();
    EXPECT_TRUE(lk->Tools->Menu_SaveSGF->isEnabled());
    lk->Tools->Menu_SaveSGF->trigger();
    ASSERT_EQ(back.loadFromFile(host.rec.saveAs), 1);
    EXPECT_EQ(back.stone_id.size(), lk->manager()->Manul_Chs->stone_id.size());
    // a new board takes the record away again
    lk->NtRec_NBPYMD();
    lk->Tools->prep_RoomMenu();
    EXPECT_FALSE(lk->Tools->Menu_SaveSGF->isEnabled());
    lk->Tools->Menu_RmImpolite->trigger();
    EXPECT_EQ(l.sent, QStringList{"call:31,2"});
    EXPECT_TRUE(lk->Tools->Menu_CallMng->isEnabled());
    // a platform manager listening calls no moderator
    l.me->ustp_ptf = USTPPTF_MNG;
    lk->Tools->prep_RoomMenu();
    EXPECT_FALSE(lk->Tools->Menu_CallMng->isEnabled());
}

// The teacher is asked before he leaves (the recording's loss named while one runs); only a
// "yes" leaves, later and through the main window; an answer after the room went does nothing.
// The listener leaves without a question and gives the microphone back first.
// The chat follows the main window's chat-for-all flag as well as the room's own mute, and the
// room says each time what it allows.
TEST_F(CChsSchoolClass, ChatFollowsTheChatForAllFlagWithATip)
{
    TSclClient t("t");
    t.sclHost = &host;
    t.canChatAll = false;
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    const auto chat = [rm] { return rm->WB_ChatInfo->toPlainText(); };
    EXPECT_FALSE(rm->Edit_Chat->isEnabled());
    EXPECT_FALSE(rm->Tools->Btn_PreChatMsg->isEnabled());
    EXPECT_EQ(chat().count("MSG_FORBIDMSG_SHOW"), 1);
    // the room's mute lifted while all chat stays forbidden
    rm->set_CanChat(true);
    EXPECT_FALSE(rm->Edit_Chat->isEnabled());
    EXPECT_EQ(chat().count("MSG_FORBIDMSG_SHOW"), 2);
    t.canChatAll = true;
    rm->set_CanChat(true);
    EXPECT_TRUE(rm->Edit_Chat->isEnabled() && rm->Tools->Btn_ChatImgs->isEnabled());
    EXPECT_EQ(chat().count("MSG_PERMITMSG_SHOW"), 1);
    rm->Edit_Chat->setText("hello");
    rm->set_CanChat(false);
    emit rm->Edit_Chat->returnPressed();
    EXPECT_TRUE(t.chats.isEmpty());
}

// The teacher's board has the tool-bar button beside full screen and coordinates: it hides and
// shows his tools, its picture and hint following; the listener's board has no tool bar to hide.
TEST_F(CChsSchoolClass, TeacherToolBarButton)
{
    TToolPictures pics;
    TSclClient t("t");
    t.sclHost = &host;
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    ASSERT_TRUE(rm->Btn_ShowTools);
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowTools), 1);
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowCodP), 2);
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_FullScreenP), 3);
    for (TKZImgGdiBitBtn *b : {rm->Btn_ShowTools, rm->Btn_ShowCodP, rm->Btn_FullScreenP})
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << b->objectName().toStdString();
    rm->Panel_LeftTopBase->resize(500, 480);
    rm->Corner_Btns->place(); // the resize event waits for the room to be shown
    EXPECT_EQ(rm->Btn_ShowTools->pos(), QPoint(480, 460));
    EXPECT_EQ(rm->Btn_ShowCodP->pos(), QPoint(480, 435));
    EXPECT_FALSE(rm->Panel_Tools->isHidden());
    rm->Btn_ShowTools->Click();
    EXPECT_TRUE(rm->Panel_Tools->isHidden());
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowTools), 0);
    EXPECT_EQ(rm->Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    rm->Btn_ShowTools->Click();
    EXPECT_FALSE(rm->Panel_Tools->isHidden());
    EXPECT_EQ(rm->Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));
    rm->Btn_FullScreenP->Click();
    EXPECT_TRUE(t.fullScreen);

    TSclClient l("l");
    l.know("t");
    TCCSclRmState st;
    st.rmid = 31;
    st.owner_id = "t";
    st.uslist = QStringList{"t", "l"};
    TFrameCCHSSclLkOnRm *lk = listener(l, st);
    ASSERT_TRUE(lk);
    EXPECT_FALSE(lk->Btn_ShowTools);
    EXPECT_TRUE(lk->Panel_Tools->isHidden());
}

// The study window opened from set-up play takes the letter marks the board shows: the set-up's
// before the first move, none after it.
TEST_F(CChsSchoolClass, TeachersStudyWindowTakesTheMarksOnTheBoard)
{
    TSclClient t("t");
    t.sclHost = &host;
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    TKZCCSCLMng &m = *rm->manager();
    m.is_playSound = false;
    rm->ChkBox_Add->click();
    ASSERT_EQ(m.Mng_Mode, SCLMD_CBADD);
    const auto place = [&](QMenu *menu, const char *item, QPoint p) {
        menu->findChild<QAction *>(QLatin1String(item))->trigger();
        m.click_Point(p);
    };
    place(rm->PPMenu_AddRdSt, "MN_Rd_King", {4, 9});
    place(rm->PPMenu_AddBkSt, "MN_BK_King", {3, 0});
    place(rm->PPMenu_AddRdSt, "MN_Rd_Che", {0, 9});
    rm->Btn_AddCht->click();
    m.click_Point({0, 5});
    rm->ChkBox_Add->click();
    ASSERT_EQ(m.Mng_Mode, SCLMD_CBPLAY);
    const auto studyMarks = [&] {
        t.study.reset();
        rm->Btn_RStudy->click();
        QStringList l;
        if (t.study)
            for (const KZCC_MARK &k : t.study->manager()->Manul_Chs->add_marks)
                l << k.mk_val;
        return l;
    };
    EXPECT_EQ(studyMarks(), QStringList{"A"});
    m.click_Point({0, 9});
    m.click_Point({0, 5});
    ASSERT_EQ(m.Ply_AddMoves.size(), 1);
    EXPECT_EQ(studyMarks(), QStringList{});
    ASSERT_TRUE(t.study);
    EXPECT_EQ(t.study->manager()->record_Moves(), 1);
}

TEST_F(CChsSchoolClass, LeavingTheRoom)
{
    TSclClient t("t");
    t.sclHost = &host;
    t.know("l");
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    QTemporaryDir dir;
    rm->Rec_Folder = dir.path();
    rm->add_user(*t.hall["l"], true);
    rm->dNet_SclRc_WhoMicPw("l", 1);
    ASSERT_TRUE(host.playing);
    struct Case
    {
        bool recording, yes;
        const char *question;
    };
    for (const Case &c :
         {Case{false, false, "MSG_CTVCD_NT3"}, Case{true, false, "MSG_CTVCD_NT2"}, Case{true, true, "MSG_CTVCD_NT2"}}) {
        SCOPED_TRACE(c.question);
        if (c.recording && !rm->Rec.is_inrecing) {
            ASSERT_TRUE(rm->do_StartRec(QStringLiteral("lesson")));
        }
        host.asked.clear();
        host.fullScreen = true;
        rm->Btn_RExtRoom->click();
        EXPECT_EQ(host.asked, QStringList{c.question});
        EXPECT_TRUE(t.closed.isEmpty());
        ASSERT_TRUE(host.answer);
        host.answer(c.yes);
        EXPECT_EQ(t.closed, c.yes ? QList<int32_t>{31} : QList<int32_t>{});
        EXPECT_EQ(rm->Rec.is_inrecing, c.recording && !c.yes);
        EXPECT_EQ(host.playing, !c.yes);
        EXPECT_EQ(host.fullScreen, !c.yes);
    }
    // the recording left with the room is not written
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(t.scl[0]);

    // the room went while the question was open
    t.closed.clear();
    rm->Btn_RExtRoom->click();
    delete rm;
    host.answer(true);
    EXPECT_TRUE(t.closed.isEmpty());

    TSclClient l("l");
    l.know("t");
    TCCSclRmState st;
    st.rmid = 31;
    st.issound = true;
    st.owner_id = "t";
    st.micuserid = "t";
    st.rmmode = -1;
    st.uslist = QStringList{"t", "l"};
    auto *lk = listener(l, st);
    ASSERT_TRUE(lk);
    lk->dNet_SclRc_WhoMicPw("l", 1);
    sent();
    host.asked.clear();
    host.fullScreen = true;
    ASSERT_TRUE(host.playing);
    lk->Btn_RExtRoom->click();
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_EQ(sent(), QStringList{"0/501 31"});
    EXPECT_EQ(lk->Usid_Mic, QStringLiteral("t"));
    EXPECT_EQ(l.closed, QList<int32_t>{31});
    EXPECT_FALSE(host.playing);
    EXPECT_FALSE(host.fullScreen);
    EXPECT_TRUE(l.scl[0]);
    // the room freed later sends no second give-back
    delete lk;
    EXPECT_TRUE(sent().isEmpty());
}

// A record the teacher fetched from the server's list that does not read is told to him in a box,
// as a bad file is, not as a room notice that scrolls away; the board stays and nothing is sent.
TEST_F(CChsSchoolClass, ServerRecordThatDoesNotReadIsToldInABox)
{
    TSclClient t("t");
    t.sclHost = &host;
    t.bean->dotrs_CChsCrtSCLRm(31, true);
    auto *rm = dynamic_cast<TFrameCCHSSCLRm *>(t.scl.value(0).data());
    ASSERT_TRUE(rm);
    const int32_t mode = rm->manager()->Mng_Mode;
    sent();
    t.boxes.clear();
    EXPECT_TRUE(t.bean->school_LoadQP(31, QStringLiteral("<not a record")));
    EXPECT_EQ(t.boxes, QStringList{"ERR_SGFERROR"});
    EXPECT_FALSE(rm->WB_RmOwnerMsg->toPlainText().contains(QStringLiteral("ERR_SGFERROR")));
    EXPECT_EQ(rm->manager()->Mng_Mode, mode);
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace test_cchs_school
