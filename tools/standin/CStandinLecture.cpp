// Lectures in the school rooms beyond the relayed board steps: late comers get the board (the
// room's state, then the steps since the last full reset), the microphone passes between teacher
// and listeners, hands and permissions are told to the room, the holder's voice reaches the
// others by TCP (1/62) or UDP, and a teacher whose line drops is awaited before the lecture ends.
#include "CStandinLecture.h"
#include "CStandinServer.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>

namespace standinlecture_detail {
using TSrv = TStandinServer::TSrvState;

// The steps kept for late comers; an endless lecture keeps its last ones.
constexpr int MAX_LogSteps = 20000;
// Coded voice of one capture buffer is well under this.
constexpr int MAX_VoiceBytes = 64 * 1024;

struct TLecture
{
    QString owner, ownerNick;
    bool voice = false;
    int bdsize = 19;
    QString mic;
    bool candgm = true, canhnd = true;
    QStringList hands;
    QStringList tcp; // listeners who receive the voice by TCP
    // Users who gave their voice address while in the lecture: only they get datagrams.
    QSet<QString> udpHere;
    QList<QPair<int, QByteArray>> log;
    // The board as the teacher gets it back: mode 10-13, record and step, stones and marks of
    // the free board and of the trial (each item as its message carried it).
    int mode = 12, step = -1;
    QString sgf;
    QList<QByteArray> stones, marks, trial, trialMarks;
    bool away = false;
    std::shared_ptr<QTimer> awaiting;
    // Go lectures keep their board here; other games' families keep their own and use only
    // the microphone, hands and voice.
    bool goBoard = true;
};

QString key(const TStandinServer &srv, int srvIdx, int room)
{
    return QStringLiteral("%1.%2.%3").arg(quintptr(&srv)).arg(srvIdx).arg(room);
}

QHash<QString, TLecture> &lectures()
{
    static QHash<QString, TLecture> l;
    return l;
}

QString owner_Key(int srvIdx, int room)
{
    return QStringLiteral("school.%1.%2").arg(srvIdx).arg(room);
}

// The lecture of a room, made on first use from the school family's owner record; null for a
// room that is no lecture.
TLecture *lecture(TStandinServer &srv, int srvIdx, int room)
{
    if (srvIdx < 0)
        return nullptr;
    const auto other = lectures().find(key(srv, srvIdx, room));
    if (other != lectures().end() && !other->goBoard)
        return &other.value();
    const QString owner = srv.cfg.params.value(owner_Key(srvIdx, room));
    if (owner.isEmpty())
        return nullptr;
    TLecture &l = lectures()[key(srv, srvIdx, room)];
    if (l.owner.isEmpty()) {
        l.owner = owner;
        l.mic = owner;
        l.voice = srv.cfg.params.value(owner_Key(srvIdx, room) + QStringLiteral(".voice")) == QStringLiteral("1");
    }
    return &l;
}

TSrv &srv_Of(TStandinServer &srv, int srvIdx)
{
    return *srv.srv_States[size_t(srvIdx)];
}

bool in_Room(TStandinReq &q, int room)
{
    return q.conn.srvIdx >= 0 && srv_Of(q.srv, q.conn.srvIdx).rooms.value(room).users.contains(q.conn.uid);
}

void to_Room(TStandinServer &srv, int srvIdx, int room, int head, const TTENRONETSERObject &body,
             const QString &except = {})
{
    const TSrv &st = srv_Of(srv, srvIdx);
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid != except && u != st.users.cend() && u->conn)
            srv.send(*u->conn, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

std::unique_ptr<TTENRONETSERSequenceObject> enc_List(const QList<QByteArray> &l)
{
    auto s = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QByteArray &v : l)
        s->add(TTENRONETSERCodeUtils::decodeSEROBJ(v));
    return s;
}

// Follows one step on the kept board. Steps back and forth in a record are counted without the
// record's length: the teacher's own board keeps them in range.
void follow(TLecture &l, int head, const TTENRONETSERObject &body)
{
    const bool trial = l.mode == 11 || l.mode == 13;
    const auto back = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (trial && !l.trial.isEmpty())
                l.trial.removeLast();
            else if (l.mode == 12 && !l.stones.isEmpty())
                l.stones.removeLast();
            else if (l.mode == 10 && l.step > 0)
                --l.step;
        }
    };
    switch (head) {
    case 1002: (trial ? l.trial : l.stones) << body.to_Seq().get_Seq(1).get_Encoded(); break;
    case 1003: (trial ? l.trialMarks : l.marks) << body.to_Seq().get_Seq(1).get_Encoded(); break;
    case 1004: (trial ? l.trialMarks : l.marks).clear(); break;
    case 1005: back(1); break;
    case 1006: back(5); break;
    case 1007:
        if (trial)
            l.trial.clear();
        else if (l.mode == 10)
            l.step = 0;
        break;
    case 1008:
    case 1009:
        if (l.mode == 10)
            l.step = qMax(0, l.step) + (head == 1008 ? 1 : 5);
        break;
    case 1010:
        if (l.mode == 10)
            l.step = body.to_Seq().get_Int(1);
        break;
    case 1012:
        l.mode = 10, l.step = -1, l.sgf = body.to_Seq().get_Str(1);
        l.stones.clear(), l.marks.clear(), l.trial.clear(), l.trialMarks.clear();
        break;
    case 1013:
        if (l.mode == 10 || l.mode == 12)
            ++l.mode;
        l.trial.clear(), l.trialMarks.clear();
        break;
    case 1014:
        if (trial)
            --l.mode;
        l.trial.clear(), l.trialMarks.clear();
        if (l.mode == 10)
            l.step = 0;
        break;
    case 1011:
    case 1015:
        l.mode = 12, l.step = -1, l.sgf.clear();
        l.stones.clear(), l.marks.clear(), l.trial.clear(), l.trialMarks.clear();
        break;
    default: break;
    }
}

std::unique_ptr<TTENRONETSERSequenceObject> str_List(const QStringList &l)
{
    auto s = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QString &v : l)
        s->add(ser_Str(v));
    return s;
}

// 0/500 [room, user]: the teacher gives the microphone (to himself: takes it back).
void mic_Select(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString to = bd.get_Str(1);
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || l->owner != q.conn.uid || !in_Room(q, room))
        return;
    if (to != l->owner && !srv_Of(q.srv, q.conn.srvIdx).rooms.value(room).users.contains(to))
        return;
    l->mic = to;
    l->hands.removeAll(to);
    to_Room(q.srv, q.conn.srvIdx, room, 502, *ser_Seq(ser_Int(room), ser_Str(to), ser_Int(to == l->owner ? 3 : 1)));
}

// 0/501 room: the holder gives it back.
void mic_Return(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || l->mic != q.conn.uid || q.conn.uid == l->owner)
        return;
    l->mic = l->owner;
    to_Room(q.srv, q.conn.srvIdx, room, 502, *ser_Seq(ser_Int(room), ser_Str(l->owner), ser_Int(4)));
}

// 0/503 and 0/505 [room, on] from the teacher -> 1/504 and 1/506 to the room.
template <int Head> void permit(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool on = bd.get_Bool(1);
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || l->owner != q.conn.uid)
        return;
    if (Head == 504) {
        l->candgm = on;
    } else {
        l->canhnd = on;
        l->hands.clear();
    }
    to_Room(q.srv, q.conn.srvIdx, room, Head, *ser_Seq(ser_Int(room), ser_Bool(on)));
}

// 0/507 [room, up] from a listener while hands are allowed -> 1/508 [room, user, up].
void hand(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool up = bd.get_Bool(1);
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || !l->canhnd || q.conn.uid == l->owner || !in_Room(q, room))
        return;
    l->hands.removeAll(q.conn.uid);
    if (up)
        l->hands << q.conn.uid;
    to_Room(q.srv, q.conn.srvIdx, room, 508, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(up)));
}

// 0/61 [room, by UDP]: how this listener takes the voice.
void recv_Mode(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool udp = bd.get_Bool(1);
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l)
        return;
    l->tcp.removeAll(q.conn.uid);
    if (!udp)
        l->tcp << q.conn.uid;
}

// 0/60 [room, coded voice] from the holder -> 1/62 [room, voice] or the bare voice by UDP to
// everyone else in the room.
void voice(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QByteArray data = bd.get_Bytes(1);
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || l->mic != q.conn.uid || data.isEmpty() || data.size() > MAX_VoiceBytes || !in_Room(q, room))
        return;
    TSrv &st = srv_Of(q.srv, q.conn.srvIdx);
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid == q.conn.uid || u == st.users.cend() || !u->conn)
            continue;
        // Datagrams of 99 bytes or fewer are registrations, never voice: such voice goes by TCP.
        // A client that takes voice by UDP but gave no address in the lecture gets none.
        if (l->tcp.contains(uid) || data.size() <= 99)
            q.srv.send(*u->conn, 1, 62, ser_Seq(ser_Int(room), ser_Bytes(data)));
        else if (l->udpHere.contains(uid) && u->udpPort && st.udp)
            st.udp->writeDatagram(data, QHostAddress::LocalHost, u->udpPort);
    }
}

// The room's state as a late listener gets it: the free board of the room's size, then the
// steps since.
std::unique_ptr<TTENRONETSERObject> full_State(TStandinServer &srv, int srvIdx, int room, const TLecture &l,
                                               int waitsec)
{
    const TSrv &st = srv_Of(srv, srvIdx);
    return ser_Seq(ser_Int(room), ser_Bool(l.voice), ser_Str(l.owner), ser_Str(l.ownerNick), ser_Int(l.bdsize),
                   ser_Str(l.mic), ser_Int(waitsec), ser_Bool(l.candgm), ser_Bool(l.canhnd), ser_Int(12),
                   ser_Str(QString()), ser_Int(-1), str_List(st.rooms.value(room).users), str_List(l.hands), ser_Seq(),
                   ser_Seq(), ser_Seq(), ser_Seq());
}

void replay_Log(TStandinServer &srv, TStandinConn &c, const TLecture &l)
{
    for (const auto &[head, enc] : l.log)
        srv.send(c, 0, head, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
}

// A listener leaves or his line goes: his hand goes down and a microphone he held is the
// teacher's again, told to the room as a holder's giving back is, before the room hears him go.
void listener_Out(TStandinServer &srv, int srvIdx, int room, TLecture &l, const QString &uid)
{
    l.hands.removeAll(uid);
    l.tcp.removeAll(uid);
    l.udpHere.remove(uid);
    if (l.mic != uid || uid == l.owner)
        return;
    l.mic = l.owner;
    to_Room(srv, srvIdx, room, 502, *ser_Seq(ser_Int(room), ser_Str(l.owner), ser_Int(4)), uid);
}

// The lecture is over: its owner record and its entry go, and its room leaves the room lists.
void lecture_Over(TStandinServer &srv, int srvIdx, int room)
{
    srv.cfg.params.remove(owner_Key(srvIdx, room));
    srv.cfg.params.remove(owner_Key(srvIdx, room) + QStringLiteral(".voice"));
    const auto it = lectures().constFind(key(srv, srvIdx, room));
    if (it != lectures().cend()) {
        // The end may come from the lecture's own wait timer: it lives until its signal is done.
        if (it->awaiting)
            QMetaObject::invokeMethod(
                &srv, [keep = it->awaiting] {}, Qt::QueuedConnection);
        lectures().erase(it);
    }
    srv.remove_Room(srvIdx, room);
}

// The lectures of one server, with their room numbers.
template <class F> void each_Lecture(TStandinServer &srv, int srvIdx, F f)
{
    const QString prefix = key(srv, srvIdx, 0).chopped(1);
    for (auto it = lectures().begin(); it != lectures().end(); ++it)
        if (it.key().startsWith(prefix))
            f(it.key().section(QLatin1Char('.'), 2).toInt(), it.value());
}

TStandinHandler exit_Before = nullptr;

// 0/990 [room, user]: the room family's leaving. A listener's microphone goes back first; a
// teacher who leaves ends his lecture (his listeners saw him go), as a line that never comes
// back does.
void lecture_Exit(TStandinReq &q)
{
    const int room = q.msg.get_BdSeq().get_Int(0);
    TLecture *l = in_Room(q, room) ? lecture(q.srv, q.conn.srvIdx, room) : nullptr;
    const bool owner = l && l->owner == q.conn.uid;
    if (l && !owner)
        listener_Out(q.srv, q.conn.srvIdx, room, *l, q.conn.uid);
    if (exit_Before)
        exit_Before(q);
    if (owner) {
        q.srv.note(QStringLiteral("lecture: %1 left room %2, the lecture ends").arg(q.conn.uid).arg(room));
        lecture_Over(q.srv, q.conn.srvIdx, room);
    }
}

} // namespace standinlecture_detail

void standin_LectureNew(TStandinServer &srv, int srvIdx, int room, const QString &owner, bool voice)
{
    using namespace standinlecture_detail;
    TLecture &l = lectures()[key(srv, srvIdx, room)];
    l = TLecture();
    l.owner = owner;
    l.mic = owner;
    l.voice = voice;
}

void standin_LectureLog(TStandinReq &q, int room, int head, const QByteArray &encbody)
{
    using namespace standinlecture_detail;
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l)
        return;
    if (const auto body = TTENRONETSERCodeUtils::decodeSEROBJ(encbody))
        follow(*l, head, *body);
    // A new board or record starts the steps anew.
    if (head == 1011 || head == 1015) {
        l->log.clear();
        if (head == 1011)
            l->bdsize = TTENRONETSERCodeUtils::decodeSEROBJ(encbody)->to_Seq().get_Int(1);
        else
            l->log.append({head, encbody});
        return;
    }
    if (head == 1012)
        l->log.clear();
    l->log.append({head, encbody});
    while (l->log.size() > MAX_LogSteps)
        l->log.removeFirst();
}

bool standin_LectureIn(TStandinReq &q, int room)
{
    using namespace standinlecture_detail;
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || !l->goBoard)
        return false;
    if (q.conn.uid == l->owner)
        return true;
    // One who comes while the teacher is away counts down what is left of the wait.
    q.srv.send(q.conn, 1, 1025,
               full_State(q.srv, q.conn.srvIdx, room, *l, l->away ? standin_WaitLeft(l->awaiting.get()) : 0));
    replay_Log(q.srv, q.conn, *l);
    // The teacher learns the listener's voice address.
    const TSrv &st = srv_Of(q.srv, q.conn.srvIdx);
    const auto t = st.users.constFind(l->owner);
    const auto me = st.users.constFind(q.conn.uid);
    if (t != st.users.cend() && t->conn)
        q.srv.send(*t->conn, 1, 1016,
                   ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(me != st.users.cend() ? me->udpPort : 0)));
    return true;
}

void standin_LectureUdp(TStandinServer &srv, int srvIdx, const QString &uid)
{
    using namespace standinlecture_detail;
    const TSrv &st = srv_Of(srv, srvIdx);
    each_Lecture(srv, srvIdx, [&](int room, TLecture &l) {
        if (uid == l.owner || st.rooms.value(room).users.contains(uid))
            l.udpHere.insert(uid);
    });
}

void standin_LecturerGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    using namespace standinlecture_detail;
    const int wait = srv.cfg.param_Int(QStringLiteral("school_wait"), 120);
    each_Lecture(srv, srvIdx, [&](int room, TLecture &l) {
        if (l.owner != uid) {
            listener_Out(srv, srvIdx, room, l, uid);
            return;
        }
        TSrv &st = srv_Of(srv, srvIdx);
        if (!l.goBoard || !st.rooms.contains(room))
            return;
        l.away = true;
        // The microphone is his again; the raised hands stay up for him to see when he is back.
        l.mic = l.owner;
        st.rooms[room].users.removeAll(uid);
        // every hall counts the teacher out while he is awaited, and in again when he is back
        srv.send_ToSrv(srvIdx, 1, 119, *ser_Seq(srv.rec_RoomUsers(room, int(st.rooms[room].users.size()))));
        to_Room(srv, srvIdx, room, 509, *ser_Seq(ser_Int(room), ser_Int(wait)));
        l.awaiting = std::make_shared<QTimer>();
        l.awaiting->setSingleShot(true);
        QPointer<TStandinServer> sp(&srv);
        QObject::connect(l.awaiting.get(), &QTimer::timeout, &srv, [sp, srvIdx, room] {
            if (!sp)
                return;
            to_Room(*sp, srvIdx, room, 510, *ser_Int(room));
            lecture_Over(*sp, srvIdx, room);
        });
        l.awaiting->start(wait * 1000);
    });
}

void standin_LecturerBack(TStandinReq &q)
{
    using namespace standinlecture_detail;
    if (q.conn.srvIdx < 0)
        return;
    for (auto it = lectures().begin(); it != lectures().end(); ++it) {
        TLecture &l = it.value();
        if (l.owner != q.conn.uid || !l.away || !l.goBoard
            || !it.key().startsWith(key(q.srv, q.conn.srvIdx, 0).chopped(1)))
            continue;
        const int room = it.key().section(QLatin1Char('.'), 2).toInt();
        TSrv &st = srv_Of(q.srv, q.conn.srvIdx);
        if (!st.rooms.contains(room))
            continue;
        l.away = false;
        l.awaiting.reset();
        st.rooms[room].users.prepend(q.conn.uid);
        q.srv.send(q.conn, 1, 1026,
                   ser_Seq(ser_Int(room), ser_Bool(l.voice), ser_Int(l.bdsize), ser_Bool(l.candgm), ser_Bool(l.canhnd),
                           ser_Int(l.mode), ser_Str(l.sgf), ser_Int(l.step), str_List(st.rooms[room].users),
                           str_List(l.hands), enc_List(l.stones), enc_List(l.marks), enc_List(l.trial),
                           enc_List(l.trialMarks)));
        to_Room(q.srv, q.conn.srvIdx, room, 907, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)), q.conn.uid);
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(st.rooms[room].users.size()))));
    }
}

void standin_LectureOpen(TStandinServer &srv, int srvIdx, int room, const QString &owner, bool voice)
{
    using namespace standinlecture_detail;
    standin_LectureNew(srv, srvIdx, room, owner, voice);
    lectures()[key(srv, srvIdx, room)].goBoard = false;
}

bool standin_LectureVoice(TStandinServer &srv, int srvIdx, int room, TStandinLectureVoice &out)
{
    using namespace standinlecture_detail;
    const TLecture *l = lecture(srv, srvIdx, room);
    if (!l)
        return false;
    out.mic = l->mic;
    out.candgm = l->candgm;
    out.canhnd = l->canhnd;
    out.hands = l->hands;
    out.wait = l->away ? standin_WaitLeft(l->awaiting.get()) : 0;
    return true;
}

int standin_WaitLeft(const QTimer *awaiting)
{
    return awaiting && awaiting->isActive() ? std::max(0, awaiting->remainingTime() / 1000) : 0;
}

void standin_LectureOwnerAway(TStandinServer &srv, int srvIdx, int room)
{
    using namespace standinlecture_detail;
    if (TLecture *l = lecture(srv, srvIdx, room)) {
        // The raised hands stay up for him to see when he is back.
        l->mic = l->owner;
    }
}

void standin_LectureEnd(TStandinServer &srv, int srvIdx, int room)
{
    using namespace standinlecture_detail;
    lectures().remove(key(srv, srvIdx, room));
}

void standin_LectureAwait(TStandinServer &srv, int srvIdx, int room, std::function<void()> ended)
{
    using namespace standinlecture_detail;
    TLecture *l = lecture(srv, srvIdx, room);
    TSrv &st = srv_Of(srv, srvIdx);
    if (!l || l->away || !st.rooms.contains(room))
        return;
    const int wait = srv.cfg.param_Int(QStringLiteral("school_wait"), 120);
    l->away = true;
    // The raised hands stay up for him to see when he is back.
    l->mic = l->owner;
    st.rooms[room].users.removeAll(l->owner);
    to_Room(srv, srvIdx, room, 509, *ser_Seq(ser_Int(room), ser_Int(wait)));
    l->awaiting = std::make_shared<QTimer>();
    l->awaiting->setSingleShot(true);
    QPointer<TStandinServer> sp(&srv);
    QObject::connect(l->awaiting.get(), &QTimer::timeout, &srv, [sp, srvIdx, room, ended] {
        if (!sp)
            return;
        to_Room(*sp, srvIdx, room, 510, *ser_Int(room));
        lecture_Over(*sp, srvIdx, room);
        if (ended)
            ended();
    });
    l->awaiting->start(wait * 1000);
}

bool standin_LectureReturn(TStandinReq &q, int room)
{
    using namespace standinlecture_detail;
    TLecture *l = lecture(q.srv, q.conn.srvIdx, room);
    if (!l || !l->away || l->owner != q.conn.uid)
        return false;
    TSrv &st = srv_Of(q.srv, q.conn.srvIdx);
    if (!st.rooms.contains(room))
        return false;
    l->away = false;
    l->awaiting.reset();
    st.rooms[room].users.prepend(q.conn.uid);
    to_Room(q.srv, q.conn.srvIdx, room, 907, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)), q.conn.uid);
    return true;
}

void reg_StandinLecture(TStandinTable &t)
{
    using namespace standinlecture_detail;
    const auto g = TStandinRole::Game;
    t.add(g, 0, 500, &mic_Select);
    t.add(g, 0, 501, &mic_Return);
    t.add(g, 0, 503, &permit<504>);
    t.add(g, 0, 505, &permit<506>);
    t.add(g, 0, 507, &hand);
    t.add(g, 0, 61, &recv_Mode);
    t.add(g, 0, 60, &voice);
    // After the room family: its leaving runs within.
    if (const TStandinHandler h = t.find(g, 0, 990); h && h != &lecture_Exit)
        exit_Before = h;
    t.add(g, 0, 990, &lecture_Exit);
}
