// Chess school rooms. The stand-in keeps each lesson as the lists the late comers replay (board
// mode, record and step, set-up pieces and marks, play and study moves, current marks), updated
// from the teacher's actions exactly as the pupils' boards update; every action is read against
// its layout first and passed on rebuilt from what was read.
#include "CStandinIChsSchool.h"
#include "CStandinIChess.h"
#include "CStandinLecture.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

namespace standinichess_detail {
// A teacher's request opens a room and a lesson entry in one shared map. His later actions go
// through a single handler that finds his lesson, changes it and relays the same body to the
// pupils, so the stored lists keep step with what the pupils were sent. One who enters gets those
// lists in one message, and so does a teacher who logs in again after a break. While he is away, a
// timer held by the lesson decides between his return and the end of the room.
void ichs_Request(TStandinReq &q);
}

namespace standinichsschool_detail {

// apply() fills this by position from the 30304 item and pieces() writes the fields back by name,
// so reordering them would swap values for late comers.
struct TPiece
{
    int x, y, c, t;
};
struct TMark
{
    QString v;
    int x, y;
};
struct TMove
{
    int sx, sy, dx, dy, p;
};

struct TLesson
{
    QString teacher;
    bool voice = false;
    // -1 is an empty board, 1 a position being set up, 2 play from that position, 4 play without
    // one, 6 a loaded record. Study adds one to 2, 4 or 6, so subtracting one leads back: 4
    // becomes 5, then 4 again.
    int mode = -1;
    QString qp;
    // Step within the record, followed only in mode 6.
    int idx = 0;
    QList<TPiece> setup;
    // setupMarks is the copy taken when the set-up ends; marks goes on changing and is emptied by
    // the next accepted move.
    QList<TMark> setupMarks, marks;
    QList<TMove> play, study;
    bool away = false;
    std::shared_ptr<QTimer> awaiting;

    bool studying() const { return mode == 3 || mode == 5 || mode == 7; }
    // Clears the board only. Teacher, voice, away and the timer stay, because a new board does not
    // end the lesson.
    void reset(int md)
    {
        mode = md;
        qp.clear();
        idx = 0;
        setup.clear();
        setupMarks.clear();
        marks.clear();
        play.clear();
        study.clear();
    }
};

// The key is server index and room, so room 6001 on two servers means two lessons. Map nodes do
// not move, so a TLesson pointer stays valid until its own entry is erased.
std::map<std::pair<int, int>, TLesson> &lessons()
{
    static std::map<std::pair<int, int>, TLesson> l;
    return l;
}

// Lessons are stored only under a server index of 0 or more, so a connection with index -1 finds
// nothing and returns before srv_States is indexed.
TLesson *lesson_Of(TStandinReq &q, int room)
{
    auto it = lessons().find({q.conn.srvIdx, room});
    if (it == lessons().end())
        return nullptr;
    // A teacher who left his room ended the lecture and the room went with it.
    if (!q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms.contains(room)) {
        lessons().erase(it);
        return nullptr;
    }
    return &it->second;
}

// The teacher's own lesson, or null for anyone else.
TLesson *teacher_Lesson(TStandinReq &q, int room)
{
    TLesson *l = lesson_Of(q, room);
    return l && !q.conn.uid.isEmpty() && l->teacher == q.conn.uid ? l : nullptr;
}

// 0/30210 [description, voice, password, club, money kind, fee] -> 1/30211 [room, voice].
void scl_Create(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    const bool voice = bd.get_Bool(1);
    const QString pwd = bd.get_Str(2);
    // The fee pair counts only when both values are present; a body of five items or fewer makes a
    // free room.
    const int feeKind = bd.count() > 5 ? bd.get_Int(4) : 0, fee = bd.count() > 5 ? bd.get_Int(5) : 0;
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    // Takes the first free number from the configured start: with 6001 and 6002 in use, the new
    // room is 6003.
    int room = q.srv.cfg.param_Int(QStringLiteral("ichs_school_first"), 6001);
    while (st.rooms.contains(room))
        ++room;
    TStandinRoom cfg;
    cfg.kind = st.info.kind;
    cfg.num = room;
    cfg.type = 1;
    cfg.pwd = pwd;
    cfg.desc = desc;
    standin_SetMakerFee(q.srv, cfg, feeKind, fee, q.conn.uid);
    // the hall lists the room with its teacher in it
    st.rooms[room].users << q.conn.uid;
    q.srv.announce_Room(q.conn.srvIdx, cfg);
    TLesson &l = lessons()[{q.conn.srvIdx, room}];
    // An entry left from an earlier room with this number may still be here. Assigning a fresh
    // lesson also drops its away flag and timer, which reset() would keep.
    l = TLesson();
    l.teacher = q.conn.uid;
    l.voice = voice;
    standin_LectureOpen(q.srv, q.conn.srvIdx, room, q.conn.uid, voice);
    q.srv.note(QStringLiteral("chess: %1 teaches in room %2").arg(q.conn.uid).arg(room));
    q.srv.send(q.conn, 1, 30211, ser_Seq(ser_Int(room), ser_Bool(voice)));
}

void take_Back(QList<TMove> &l, int n)
{
    for (int i = 0; i < n && !l.isEmpty(); ++i)
        l.removeLast();
}

// The lesson as the pupils' boards change with one action.
void apply(TLesson &l, int head, const TTENRONETSERObject &bd)
{
    // Item 0 of an action body is the room, so the nested piece, mark or move is item 1.
    const auto seqItem = [&](int i) -> const TTENRONETSERSequenceObject & { return bd.to_Seq().get_Seq(i); };
    switch (head) {
    case 30300: l.reset(-1); break;
    case 30302:
        if (l.mode == -1)
            l.mode = 1;
        break;
    case 30304:
        if (l.mode == 1) {
            const auto &s = seqItem(1);
            l.setup << TPiece{s.get_Int(0), s.get_Int(1), s.get_Int(2), s.get_Int(3)};
        }
        break;
    case 30306: {
        const auto &s = seqItem(1);
        l.marks << TMark{s.get_Str(0), s.get_Int(1), s.get_Int(2)};
        break;
    }
    case 30308:
        if (l.mode == 1) {
            l.mode = 2;
            // Copied now because the first move empties marks, while late comers in modes 2 and 3
            // still need those of the starting position.
            l.setupMarks = l.marks;
        }
        break;
    case 30310: l.reset(4); break;
    case 30312: {
        const QString qp = bd.to_Seq().get_Str(1);
        l.reset(6);
        // Must follow reset(), which empties qp.
        l.qp = qp;
        break;
    }
    case 30314:
    case 30316:
    case 30318:
    case 30320:
    case 30322:
    case 30324: {
        const int idx = bd.to_Seq().get_Int(1);
        // 30320 takes back one, 30322 five, 30324 everything in practice, as the removal stops at
        // an empty list; the other three heads give 0 and matter only in mode 6. With seven moves
        // played, 30322 leaves two.
        const int n = head == 30320 ? 1 : head == 30322 ? 5 : head == 30324 ? 1 << 20 : 0;
        if (l.mode == 6) {
            l.idx = idx;
        } else if (l.mode == 1 && n) {
            for (int i = 0; i < n && !l.setup.isEmpty(); ++i)
                l.setup.removeLast();
        } else if ((l.mode == 2 || l.mode == 4) && n) {
            take_Back(l.play, n);
        } else if (l.studying() && n) {
            take_Back(l.study, n);
            l.marks.clear();
        }
        break;
    }
    case 30326: {
        const auto &s = seqItem(1);
        const TMove m{s.get_Int(0), s.get_Int(1), s.get_Int(2), s.get_Int(3), s.get_Int(4)};
        if (l.mode == 2 || l.mode == 4)
            l.play << m;
        else if (l.studying())
            l.study << m;
        else
            break;
        // Reached only when the move was stored: in modes -1, 1 and 6 the break above leaves the
        // switch, and the marks stay.
        l.marks.clear();
        break;
    }
    case 30328: l.marks.clear(); break;
    case 30330:
        if (l.mode == 2 || l.mode == 4 || l.mode == 6) {
            // The play list and the record step are kept, so the study branches from the position
            // reached and 30332 can return to it.
            ++l.mode;
            l.study.clear();
            l.marks.clear();
        }
        break;
    case 30332:
        if (l.studying()) {
            --l.mode;
            l.study.clear();
            l.marks.clear();
        }
        break;
    default: break;
    }
}

// 0/30300-30332 [room, ...] from the teacher -> 1/(head + 1) with the same values to the pupils.
void scl_Action(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    const int head = q.msg.get_Head_Operation();
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    // Some actions carry only the room as a bare integer, others a sequence that starts with it.
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    TLesson *l = teacher_Lesson(q, room);
    if (!l)
        return;
    apply(*l, head, bd);
    const TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    // Encoded once and decoded for each pupil, so that every send gets an object of its own.
    const QByteArray enc = bd.get_Encoded();
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid != q.conn.uid && u != st.users.cend() && u->conn)
            q.srv.send(*u->conn, 1, head + 1, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

std::unique_ptr<TTENRONETSERObject> pieces(const QList<TPiece> &l)
{
    auto s = ser_Seq();
    for (const TPiece &p : l)
        s->add(ser_Seq(ser_Int(p.x), ser_Int(p.y), ser_Int(p.c), ser_Int(p.t)));
    return s;
}

std::unique_ptr<TTENRONETSERObject> marks(const QList<TMark> &l)
{
    auto s = ser_Seq();
    for (const TMark &m : l)
        s->add(ser_Seq(ser_Str(m.v), ser_Int(m.x), ser_Int(m.y)));
    return s;
}

std::unique_ptr<TTENRONETSERObject> moves(const QList<TMove> &l)
{
    auto s = ser_Seq();
    for (const TMove &m : l)
        s->add(ser_Seq(ser_Int(m.sx), ser_Int(m.sy), ser_Int(m.dx), ser_Int(m.dy), ser_Int(m.p)));
    return s;
}

std::unique_ptr<TTENRONETSERObject> str_List(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &v : l)
        s->add(ser_Str(v));
    return s;
}

// Skips listed users without a connection but does not leave out the teacher; a caller who wants
// that must take him off the room's list first.
void to_Pupils(TStandinServer &srv, int srvIdx, int room, int head, const TTENRONETSERObject &body)
{
    const TStandinServer::TSrvState &st = *srv.srv_States[size_t(srvIdx)];
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (u != st.users.cend() && u->conn)
            srv.send(*u->conn, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

} // namespace standinichsschool_detail

void reg_StandinIChsSchool(TStandinTable &t)
{
    using namespace standinichsschool_detail;
    t.add(TStandinRole::Game, 0, 30210, &scl_Create);
    // Requests have even heads and the pupils' copies the odd one after, hence the step of 2:
    // 30326 goes out as 30327.
    for (int head = 30300; head <= 30332; head += 2)
        t.add(TStandinRole::Game, 0, head, &scl_Action);
}

// The teacher also gets true, but no state is sent to him here.
bool standin_IChsSclIn(TStandinReq &q, int room)
{
    using namespace standinichsschool_detail;
    const TLesson *l = lesson_Of(q, room);
    if (!l || l->teacher == q.conn.uid)
        return l != nullptr;
    const TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    const TStandinAccount *t = q.srv.cfg.find_ById(l->teacher);
    auto uids = ser_Seq();
    for (const QString &uid : st.rooms.value(room).users)
        uids->add(ser_Str(uid));
    // Only modes 1 to 3 start from a set-up position; in the others the pieces and their marks go
    // out as empty lists.
    const bool setup = l->mode >= 1 && l->mode <= 3;
    TStandinLectureVoice v;
    v.mic = l->teacher;
    standin_LectureVoice(q.srv, q.conn.srvIdx, room, v);
    // In mode 1 no copy of the marks exists yet, so the current ones are sent as set-up marks. The
    // last list carries current marks only during study. The wait is 0 unless the teacher is away.
    q.srv.send(q.conn, 1, 30334,
               ser_Seq(ser_Int(room), ser_Bool(l->voice), ser_Str(l->teacher), ser_Str(t ? t->nick : l->teacher),
                       ser_Int(t ? t->level : 0), ser_Str(v.mic),
                       ser_Int(l->away ? standin_WaitLeft(l->awaiting.get()) : 0), ser_Bool(v.candgm),
                       ser_Bool(v.canhnd), ser_Int(l->mode), ser_Str(l->qp), ser_Int(l->idx), std::move(uids),
                       str_List(v.hands), pieces(setup ? l->setup : QList<TPiece>{}),
                       marks(l->mode == 1 ? l->marks
                             : setup      ? l->setupMarks
                                          : QList<TMark>{}),
                       moves(l->play), moves(l->study), marks(l->studying() ? l->marks : QList<TMark>{})));
    return true;
}

// An empty text, the answer for a record not found, leaves the lesson as it was. The teacher is
// skipped below since the request's own reply already brought him the text.
void standin_IChsSclRecord(TStandinReq &q, int room, const QString &text)
{
    using namespace standinichsschool_detail;
    TLesson *l = teacher_Lesson(q, room);
    if (!l || text.isEmpty())
        return;
    const auto body = [&] { return ser_Seq(ser_Int(room), ser_Str(text)); };
    apply(*l, 30312, *body());
    const TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid != q.conn.uid && u != st.users.cend() && u->conn)
            q.srv.send(*u->conn, 1, 30313, body());
    }
}

void standin_IChsTeacherGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    using namespace standinichsschool_detail;
    const int wait = srv.cfg.param_Int(QStringLiteral("school_wait"), 120);
    for (auto &[key, l] : lessons()) {
        // The away test keeps a second call from restarting a wait that is already running.
        if (key.first != srvIdx || l.teacher != uid || l.away)
            continue;
        const int room = key.second;
        TStandinServer::TSrvState &st = *srv.srv_States[size_t(srvIdx)];
        if (!st.rooms.contains(room))
            continue;
        l.away = true;
        // Done before the count is announced and before 509 goes out, so the hall sees the smaller
        // number and the absent teacher is not addressed.
        st.rooms[room].users.removeAll(uid);
        srv.send_ToSrv(srvIdx, 1, 119, *ser_Seq(srv.rec_RoomUsers(room, int(st.rooms[room].users.size()))));
        standin_LectureOwnerAway(srv, srvIdx, room);
        to_Pupils(srv, srvIdx, room, 509, *ser_Seq(ser_Int(room), ser_Int(wait)));
        l.awaiting = std::make_shared<QTimer>();
        l.awaiting->setSingleShot(true);
        QPointer<TStandinServer> sp(&srv);
        // A copy, because the callback runs after this loop has ended and erases the map entry
        // that holds the original key.
        const auto k = key;
        QObject::connect(l.awaiting.get(), &QTimer::timeout, &srv, [sp, k] {
            if (!sp)
                return;
            // Pupils are told first: the recipients come from the room's user list, which is gone
            // once the room is removed.
            to_Pupils(*sp, k.first, k.second, 510, *ser_Int(k.second));
            sp->remove_Room(k.first, k.second);
            standin_LectureEnd(*sp, k.first, k.second);
            lessons().erase(k);
        });
        l.awaiting->start(wait * 1000);
    }
}

void standin_IChsTeacherBack(TStandinReq &q)
{
    using namespace standinichsschool_detail;
    if (q.conn.srvIdx < 0)
        return;
    for (auto &[key, l] : lessons()) {
        if (key.first != q.conn.srvIdx || l.teacher != q.conn.uid || !l.away)
            continue;
        const int room = key.second;
        TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
        if (!st.rooms.contains(room))
            continue;
        l.away = false;
        // Releasing the timer cancels the wait; otherwise it would still run out and close the
        // room under the returned teacher.
        l.awaiting.reset();
        st.rooms[room].users.prepend(q.conn.uid);
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(st.rooms[room].users.size()))));
        auto uids = ser_Seq();
        for (const QString &uid : st.rooms.value(room).users)
            uids->add(ser_Str(uid));
        const bool setup = l.mode >= 1 && l.mode <= 3;
        TStandinLectureVoice v;
        standin_LectureVoice(q.srv, q.conn.srvIdx, room, v);
        // The same lesson state as 30334, without the teacher's id, name and level, the microphone
        // holder and the wait.
        q.srv.send(q.conn, 1, 30335,
                   ser_Seq(ser_Int(room), ser_Bool(l.voice), ser_Bool(v.candgm), ser_Bool(v.canhnd), ser_Int(l.mode),
                           ser_Str(l.qp), ser_Int(l.idx), std::move(uids), str_List(v.hands),
                           pieces(setup ? l.setup : QList<TPiece>{}),
                           marks(l.mode == 1 ? l.marks
                                 : setup     ? l.setupMarks
                                             : QList<TMark>{}),
                           moves(l.play), moves(l.study), marks(l.studying() ? l.marks : QList<TMark>{})));
        // Tells the pupils that the wait announced by 509 is over.
        const auto back = ser_Seq(ser_Int(room), ser_Str(q.conn.uid));
        const QByteArray enc = back->get_Encoded();
        for (const QString &uid : st.rooms.value(room).users) {
            const auto u = st.users.constFind(uid);
            if (uid != q.conn.uid && u != st.users.cend() && u->conn)
                q.srv.send(*u->conn, 1, 907, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
        }
    }
}
