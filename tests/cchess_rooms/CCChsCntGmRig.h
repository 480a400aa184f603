/*
 * Runs a contest room under test through one client, which answers calls from scripted fields and
 * writes down what was asked of it. The client adds contest rooms to the play rooms it inherits,
 * and its room lookup covers both kinds. Contest rooms are made inside its two creating overrides,
 * one for tabs and one for full-screen windows. The pairing struct on top feeds server messages to
 * the handler or straight to the room and moves the clock by hand. Starting a game and ticking use
 * the looked-up room pointer directly, so the room must exist by then.
 */
#pragma once
// Chinese-chess contest rooms on plain parents: one client of the play-room rig, made also the
// contest rooms' main window (room making, full-screen windows, boxes, zone) and its registry.
// Rooms made "full screen" stand in a window of their own in the registry, looked at first.
#include "CCChsRoomRig.h"
#include "CCChsNetStates.h"
#include "CFmCCQXCntGmRm.h"
#include "CKZCCQXCntGmMng.h"
#include "ICChsCntGmRoom.h"
#include "ICChsCntGmRoomHost.h"

#include <QSet>

namespace cccntrig {

using namespace ccroomrig;

// Twenty quiet plies: chariots, horses, soldiers, elephants and advisors, no capture or check.
inline const QList<QPair<QPoint, QPoint>> &quiet_Plies()
{
    // Each entry is a source and a destination point, and the two sides alternate with the side on
    // rows 5 to 9 first. An even index is therefore that side's ply and an odd index the other's:
    // ply 0 is (0,9) to (0,8), ply 1 is (0,0) to (0,1). Later plies start where earlier ones
    // ended, as ply 2 does from (0,8), so the list only makes sense played in order from the
    // opening position.
    static const QList<QPair<QPoint, QPoint>> l{{{0, 9}, {0, 8}}, {{0, 0}, {0, 1}}, {{0, 8}, {0, 7}}, {{0, 1}, {0, 2}},
                                                {{8, 9}, {8, 8}}, {{8, 0}, {8, 1}}, {{8, 8}, {8, 7}}, {{8, 1}, {8, 2}},
                                                {{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}, {{7, 9}, {6, 7}}, {{7, 0}, {6, 2}},
                                                {{0, 6}, {0, 5}}, {{0, 3}, {0, 4}}, {{8, 6}, {8, 5}}, {{8, 3}, {8, 4}},
                                                {{2, 9}, {4, 7}}, {{2, 0}, {4, 2}}, {{3, 9}, {4, 8}}, {{3, 0}, {4, 1}}};
    return l;
}

// Gives the first n plies as a move list. n may be 0, which gives an empty list, but not more than
// 20, because the index into the ply table is not checked.
inline KZCCMovPsList quiet_Moves(int n)
{
    KZCCMovPsList out;
    for (int i = 0; i < n; ++i)
        out.append(CSCCMovPs(quiet_Plies()[i].first, quiet_Plies()[i].second));
    return out;
}

// The play-room host and the contest-room host both declare the call to close a room; the single
// override here serves both, so closings of either kind of room land in the same list.
class TCntClient : public TClient, public ICChsCntGmWnd, public ICChsCntGmRoomHost
{
public:
    // Guarded pointers: an entry turns null once its room is deleted elsewhere, but it keeps its
    // place in the list. The loops below therefore test each entry before using it.
    QList<QPointer<TFmCCQXCntGmRm>> cntRooms;
    // Full-screen state is kept by room number, not by room object. No method of this class takes
    // a number out again, so a later room with the same number still counts as full screen unless
    // the test removes it.
    QSet<int32_t> fullScr;
    std::map<QString, TCCCntGmLook> zone;
    QStringList wnd;        // room making, pages, windows, zone calls
    // Answers are taken from the front, one per question. An empty list means yes, so a test only
    // fills it when a question must be refused or when the order of answers matters.
    QList<bool> cntAnswers; // contest questions (default OK)
    QStringList cntQueries; // their texts
    int32_t guessAnswer = 0;
    bool dbScrAnswer = true;
    bool mainFull = false;
    // Milliseconds. It moves only when a test changes it, so clock results don't depend on how
    // fast the test runs.
    int64_t ms = 0; // the rooms' clock source

    explicit TCntClient(const QString &id) : TClient(id) { bean->set_CntGmWnd(this); }
    // Rooms go here, before the base class is torn down. They hold this object as their host and
    // read its clock, so leaving them to the base's pages would let them outlive both. Deleting a
    // null entry does nothing.
    ~TCntClient() override
    {
        for (auto &r : cntRooms)
            delete r.data();
    }

    TFmCCQXCntGmRm *cnt(int32_t rmid)
    {
        for (auto &r : cntRooms)
            if (r && r->get_RoomNum() == rmid)
                return r.data();
        return nullptr;
    }
    TFmCCQXCntGmRm *mk_Room(int32_t rmid)
    {
        pages.push_back(std::make_unique<QWidget>());
        pages.back()->resize(1000, 760);
        auto *r = new TFmCCQXCntGmRm(pages.back().get(), this, this, &board, res.get());
        r->resize(1000, 760);
        // Steps the room wants to put off run at once, so a test sees their effect without an
        // event loop.
        r->run_Later = [](std::function<void()> step) { step(); };
        r->set_ClockSource([this] { return ms; });
        r->set_RoomNum(rmid);
        cntRooms << r;
        return r;
    }

    // ---- registry: full-screen rooms first, then the tabs (play rooms, then contest rooms)
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        // A room found in the full-screen pass is returned with index -1, since it has no tab. A
        // caller must look at the returned pointer, not the index, to learn whether a room was
        // found.
        tbindex = -1;
        for (auto &r : cntRooms)
            if (r && r->get_RoomNum() == roomid && fullScr.contains(roomid))
                return r.data();
        if (IRoomFrame *f = TClient::get_RoomFrame(roomid, tbindex))
            return f;
        for (int i = 0; i < cntRooms.size(); ++i)
            if (cntRooms[i] && cntRooms[i]->get_RoomNum() == roomid) {
                // Contest tabs count from 100 to stay apart from play-room tabs, which count from
                // 2. The second entry of the list gets 101, and closed rooms still count, so the
                // index of a room doesn't shift when an earlier one goes.
                tbindex = 100 + i;
                return cntRooms[i].data();
            }
        tbindex = -1;
        return nullptr;
    }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l = TClient::get_TabRoomFrames();
        for (auto &r : cntRooms)
            if (r && !fullScr.contains(r->get_RoomNum()))
                l << r.data();
        return l;
    }

    // ---- ICChsCntGmWnd
    void look_CntGame(const QString &gmid, TCCCntGmLook &out) override
    {
        auto it = zone.find(gmid);
        // An unknown game overwrites the caller's structure with a default one, so nothing from an
        // earlier lookup is left in it.
        out = it == zone.end() ? TCCCntGmLook() : it->second;
    }
    ICChsCntGmRoom *crt_CntGmFullScr(int32_t rmid, const QString &) override
    {
        wnd << "fullscr:" + QString::number(rmid);
        fullScr.insert(rmid);
        return mk_Room(rmid);
    }
    void show_CntGmFullScr(int32_t rmid) override { wnd << "showfull:" + QString::number(rmid); }
    ICChsCntGmRoom *crt_CntGmTab(int32_t rmid, const QString &) override
    {
        wnd << "tab:" + QString::number(rmid);
        return mk_Room(rmid);
    }
    void show_CntGmPage(int tbindex) override { wnd << "page:" + QString::number(tbindex); }
    QList<IRoomFrame *> get_FullScrRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &r : cntRooms)
            if (r && fullScr.contains(r->get_RoomNum()))
                l << r.data();
        return l;
    }
    void ask_DbScrGm(const QString &title, const QString &, const QString &, const QString &,
                     std::function<void(bool)> done) override
    {
        wnd << "dbscr:" + title;
        if (during)
            during();
        // The callback runs before this method returns. The answer is read after the hook, so the
        // hook may still change it.
        done(dbScrAnswer);
    }
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override
    {
        wnd << "dbscrover:" + cntid + "," + gmid;
    }

    // ---- ICChsCntGmRoomHost
    bool has_CntFullScrDlg(int32_t rmid) override { return fullScr.contains(rmid); }
    void set_CntFullScrDlg(int32_t rmid, bool full) override
    {
        wnd << QStringLiteral("size:%1,%2").arg(rmid).arg(full ? "full" : "norm");
    }
    bool is_MainFullScreen() const override { return mainFull; }
    bool ask_CntQuery(int32_t, const QString &, const QString &text) override
    {
        cntQueries << text;
        if (during)
            during();
        return cntAnswers.isEmpty() ? true : cntAnswers.takeFirst();
    }
    int32_t ask_CntGuessFst(int32_t, bool) override { return guessAnswer; }
    void show_CntRuleNote(int32_t, const QString &text) override { ruleDlgs << text; }
    void dSnd_QXGm_GmGusFst(int32_t rmid, bool theans, bool isptqst) override
    {
        sent << QStringLiteral("3710:%1,%2,%3").arg(rmid).arg(theans ? 1 : 0).arg(isptqst ? 1 : 0);
    }
    void cancel_HallReadyCC() override { wnd << "hallready"; }
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement) override
    {
        sent << QStringLiteral("3700:%1,%2").arg(rmid).arg(judgement);
    }
    QString get_CntGmShowStr(const QString &gmid) override { return "show " + gmid; }
    QString get_GmStdOffNote(const QString &, bool) override { return {}; }
    QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) override
    {
        wnd << QStringLiteral("over:%1,%2,%3,%4").arg(cntid, gmid).arg(iswin).arg(isdraw);
        return QStringLiteral("next step");
    }

    // Shared by both hosts.
    void post_CloseRoom(int32_t roomnum) override { closed << roomnum; }
};

// A pairing of users "u1" and "u2" in room 30 of contest "c1", game "g1", seen by one client.
struct TCntGame
{
    static constexpr int32_t RM = 30;
    // Declared before the client so that it is built first and destroyed last: the dictionary and
    // frame host are in place for as long as the client and its rooms live.
    TRigEnv env;
    TCntClient c;
    explicit TCntGame(const QString &own) : c(own)
    {
        // The hall gets the other users only. The client's own user is found through its own
        // record, which the user lookup tries first.
        for (const char *id : {"u1", "u2", "w"})
            if (own != QLatin1String(id))
                c.know(QLatin1String(id));
    }
    TFmCCQXCntGmRm *room() { return c.cnt(RM); }
    // n seconds pass, each with its clock tick.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // Time moves before the tick, so the room already sees the new second when its timer
            // runs. The room is looked up afresh on each pass and must still be open.
            c.ms += 1000;
            room()->Timer_CalTimer();
        }
    }
    // The last two flags reach the handler in the opposite order from this signature, so
    // announce(true) sets needag and leaves added false.
    void announce(bool needag = false, int32_t countdown = 0, bool added = false)
    {
        c.bean->dRec_QXGm_GmRmNotSt(RM, "c1", "g1", "u1", "nick_u1", 5, 1200, "u2", "nick_u2", 6, 1300, countdown,
                                    added, needag, {"u1", "u2", "w"});
    }
    // The start: fst moves first; 600 s main time, 10 s per move.
    void start(const QString &fst = "u1", int32_t mainsecs = 600)
    {
        room()->dts_RecQXCntGmStart("g1", fst, false, mainsecs, 10, 0, 0);
    }
    // A move from the server as ply index i of the quiet game, by the player who has it.
    void rec_Ply(int i, const QString &mover, int32_t left = 500)
    {
        // The index must be 0 to 19. The mover is not derived from it: the caller has to name the
        // player whose turn it is, or can name the wrong one on purpose.
        const auto &p = quiet_Plies()[i];
        c.bean->dts_CCQXCntGm_RecStepGo(RM, mover, left, p.first, p.second);
    }
    // Builds a room state with u1 as first player and unequal values for the two sides, 400
    // against 300 seconds and 1 against 2 in the apstct fields, so that swapped sides show up in a
    // test.
    TCCCntGmRmState entry(int32_t status, int moves)
    {
        TCCCntGmRmState st;
        st.rmid = RM;
        st.cntid = "c1";
        st.gmid = "g1";
        st.us1id = "u1";
        st.us1nick = "nick_u1";
        st.us2id = "u2";
        st.us2nick = "nick_u2";
        st.us1isfst = true;
        st.us1lftm = 400;
        st.us2lftm = 300;
        st.us1apstct = 1;
        st.us2apstct = 2;
        st.gmstus = status;
        // Status 3 gives -1 and any other status gives 1, whether or not a winner makes sense for
        // it; a test that needs another value sets it on the returned copy.
        st.gmwiner = status == 3 ? -1 : 1;
        st.winscr = "RL+";
        st.stmall = 600;
        st.stmstp = 10;
        st.strec = quiet_Moves(moves);
        st.uslist = {"u1", "u2", "w"};
        return st;
    }
};

} // namespace cccntrig
