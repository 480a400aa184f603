#include "CStandinCChsSchool.h"
#include "CStandinLecture.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include "CKZCCQiPu.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <map>

namespace standincchsschool_detail {

struct TPiece
{
    int x, y, col, kind;
};
struct TMark
{
    QString text;
    int x, y;
};
struct TMove
{
    int fx, fy, tx, ty;
};

// The teacher's board as the actions left it, in the shape the entry carries.
struct TSclRoom
{
    QString teacher;
    bool sound = false;
    int mode = -1;
    QString record;
    int step = 0;
    QList<TPiece> pieces;
    QList<TMark> marks, studyMarks;
    QList<TMove> moves, studyMoves;

    bool study() const { return mode == 3 || mode == 5 || mode == 7; }
    void clear_Study()
    {
        studyMoves.clear();
        studyMarks.clear();
    }
    // A fresh board for the same teacher and sound setting.
    void restart()
    {
        TSclRoom fresh;
        fresh.teacher = teacher;
        fresh.sound = sound;
        *this = fresh;
    }
};

class TSclRooms : public QObject
{
public:
    explicit TSclRooms(QObject *parent) : QObject(parent) { setObjectName(name()); }
    static QString name() { return QStringLiteral("standin-cchs-school"); }
    std::map<std::pair<int, int>, TSclRoom> rooms; // (server index, room)
};

TSclRooms &rooms_Of(TStandinServer &srv)
{
    if (QObject *g = srv.findChild<QObject *>(TSclRooms::name(), Qt::FindDirectChildrenOnly))
        return *static_cast<TSclRooms *>(g);
    return *new TSclRooms(&srv);
}

TSclRoom *room_Of(TStandinServer &srv, int idx, int room)
{
    auto &r = rooms_Of(srv).rooms;
    const auto it = r.find({idx, room});
    return it == r.end() ? nullptr : &it->second;
}

void send_To(TStandinServer &srv, int idx, const QStringList &to, int kind, int head, const TTENRONETSERObject &body)
{
    const auto &users = srv.srv_States[size_t(idx)]->users;
    for (const QString &uid : to) {
        const auto u = users.constFind(uid);
        if (u != users.cend() && u->conn)
            srv.send(*u->conn, kind, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
    }
}

QString nick_Of(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

void take_Back(QList<TMove> &l, int n)
{
    for (int i = 0; i < n && !l.isEmpty(); ++i)
        l.removeLast();
}

// One action on the kept board; the body is [room] or [room, item].
void apply(TSclRoom &r, int head, const TTENRONETSERObject &bd)
{
    const bool seq = bd.get_Type() == SER_TAG_SEQUENCE;
    const auto item = [&bd]() -> const TTENRONETSERSequenceObject & { return bd.to_Seq().get_Seq(1); };
    const int back = head == 20320 ? 1 : head == 20322 ? 5 : 1000000;
    switch (head) {
    case 20300: r.restart(); break;
    case 20302:
        r.mode = 1;
        r.pieces.clear();
        r.marks.clear();
        r.moves.clear();
        r.clear_Study();
        break;
    case 20304: r.pieces << TPiece{item().get_Int(0), item().get_Int(1), item().get_Int(2), item().get_Int(3)}; break;
    case 20306:
        (r.study() ? r.studyMarks : r.marks) << TMark{item().get_Str(0), item().get_Int(1), item().get_Int(2)};
        break;
    case 20308:
        r.mode = 2;
        r.moves.clear();
        r.step = 0;
        break;
    case 20310:
        r.restart();
        r.mode = 4;
        break;
    case 20312:
        r.restart();
        r.mode = 6;
        r.record = seq ? bd.to_Seq().get_Str(1) : QString();
        break;
    case 20314:
    case 20316:
    case 20318: r.step = bd.to_Seq().get_Int(1); break;
    case 20320:
    case 20322:
    case 20324:
        if (r.mode == 1) {
            for (int i = 0; i < back && !r.pieces.isEmpty(); ++i)
                r.pieces.removeLast();
        } else if (r.mode == 2 || r.mode == 4) {
            take_Back(r.moves, back);
        } else if (r.mode == 6) {
            r.step = bd.to_Seq().get_Int(1);
        } else if (r.study()) {
            take_Back(r.studyMoves, back);
            r.studyMarks.clear();
        }
        break;
    case 20326: {
        const TMove m{item().get_Int(0), item().get_Int(1), item().get_Int(2), item().get_Int(3)};
        if (r.mode == 2 || r.mode == 4)
            r.moves << m;
        else if (r.study())
            r.studyMoves << m;
        // the set-up marks stay in the room's record; only the study's are wiped by a move
        r.studyMarks.clear();
        break;
    }
    case 20328:
        r.studyMarks.clear();
        if (r.mode == 1)
            r.marks.clear();
        break;
    case 20330:
        if (r.mode == 2 || r.mode == 4 || r.mode == 6) {
            ++r.mode;
            r.clear_Study();
        }
        break;
    case 20332:
        if (r.study()) {
            // a branch without moves keeps its marks on the board, but they are no longer the study's
            --r.mode;
            r.clear_Study();
        }
        break;
    default: break;
    }
}

std::unique_ptr<TTENRONETSERSequenceObject> ids(const QStringList &l)
{
    auto s = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QString &u : l)
        s->add(ser_Str(u));
    return s;
}

std::unique_ptr<TTENRONETSERSequenceObject> marks(const QList<TMark> &l)
{
    auto s = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TMark &m : l)
        s->add(ser_Seq(ser_Str(m.text), ser_Int(m.x), ser_Int(m.y)));
    return s;
}

std::unique_ptr<TTENRONETSERSequenceObject> moves(const QList<TMove> &l)
{
    auto s = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TMove &m : l)
        s->add(ser_Seq(ser_Int(m.fx), ser_Int(m.fy), ser_Int(m.tx), ser_Int(m.ty)));
    return s;
}

// The board part of the entry and of the teacher's return: mode, record, step, users, hands,
// set-up pieces and marks, play and study moves, study marks.
void add_Board(TTENRONETSERSequenceObject &body, const TSclRoom &r, const QStringList &users, const QStringList &hands)
{
    auto pieces = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TPiece &p : r.pieces)
        pieces->add(ser_Seq(ser_Int(p.x), ser_Int(p.y), ser_Int(p.col), ser_Int(p.kind)));
    body.add(ser_Int(r.mode));
    body.add(ser_Str(r.record));
    body.add(ser_Int(r.step));
    body.add(ids(users));
    body.add(ids(hands));
    body.add(std::move(pieces));
    body.add(marks(r.marks));
    body.add(moves(r.moves));
    body.add(moves(r.studyMoves));
    body.add(marks(r.studyMarks));
}

// The platform's game records a school room may load: games/<id>.ccf in the folder of param
// cchs_records.
QString games_Dir(const TStandinServer &srv)
{
    const QString base = srv.cfg.params.value(QStringLiteral("cchs_records"));
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("games"));
}

QString game_Text(const TStandinServer &srv, const QString &id)
{
    // ids come from the client: only plain names reach the folder
    const QString dir = games_Dir(srv);
    if (dir.isEmpty() || id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))
        || id.startsWith(QLatin1Char('.')))
        return {};
    QFile f(QDir(dir).filePath(id + QStringLiteral(".ccf")));
    if (!f.open(QIODevice::ReadOnly) || f.size() > TKZCCQiPu::MAX_FILE_BYTES)
        return {};
    return QString::fromUtf8(f.readAll());
}

// 0/20336 [I key, S text, I room, I page] -> 1/20337 [S user, I room, Q of entries]: id, date, red
// id, nick and level, black id, nick and level, game type, result. Key 1001 lists the games of the
// user whose id is the text (the players' names stand for their ids here); pages of 28.
void scl_List(TStandinReq &q, const TTENRONETSERSequenceObject &bd)
{
    constexpr int PAGE = 28;
    const int key = bd.get_Int(0), page = bd.get_Int(3);
    const QString text = bd.get_Str(1), dir = games_Dir(q.srv);
    auto list = ser_Seq();
    int n = 0;
    const QFileInfoList files =
        dir.isEmpty() ? QFileInfoList() : QDir(dir).entryInfoList({QStringLiteral("*.ccf")}, QDir::Files, QDir::Name);
    for (const QFileInfo &f : files) {
        TKZCCQiPu r;
        if (r.loadFromString(game_Text(q.srv, f.completeBaseName())) < 0)
            continue;
        if (key == 1001 && r.game_red != text && r.game_black != text)
            continue;
        if (n++ / PAGE != page)
            continue;
        list->add(ser_Seq(ser_Str(f.completeBaseName()), ser_Str(r.game_datetime), ser_Str(r.game_red),
                          ser_Str(r.game_red), ser_Int(r.game_redlevel.toInt()), ser_Str(r.game_black),
                          ser_Str(r.game_black), ser_Int(r.game_blacklevel.toInt()), ser_Int(2),
                          ser_Str(r.game_result)));
    }
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20337,
            *ser_Seq(ser_Str(text), ser_Int(bd.get_Int(2)), std::move(list)));
}

// 0/20338 [I room, S id] -> 1/20339 [I room, S text] to the teacher; the room's board takes the
// record and the listeners get it as the teacher's record load (1/20313).
void scl_Record(TStandinReq &q, const TTENRONETSERSequenceObject &bd)
{
    const int room = bd.get_Int(0);
    const QString text = game_Text(q.srv, bd.get_Str(1));
    const auto body = ser_Seq(ser_Int(room), ser_Str(text));
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20339, *body);
    TSclRoom *r = room_Of(q.srv, q.conn.srvIdx, room);
    if (!r || r->teacher != q.conn.uid || text.isEmpty())
        return;
    apply(*r, 20312, *body);
    QStringList others = q.srv.room_Users(q.conn.srvIdx, room);
    others.removeAll(q.conn.uid);
    send_To(q.srv, q.conn.srvIdx, others, 1, 20313, *body);
}

} // namespace standincchsschool_detail

using namespace standincchsschool_detail;

bool standin_CChsSchool(TStandinReq &q)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0 || q.msg.get_MsgKind() != 0)
        return false;
    const int head = q.msg.get_Head_Operation();
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    if (head == 20210) {
        auto &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
        int num = 600;
        while (st.rooms.contains(num))
            ++num;
        TStandinRoom room;
        room.kind = st.info.kind;
        room.num = num;
        room.type = 1;
        room.desc = bd.to_Seq().get_Str(0);
        if (bd.to_Seq().count() > 5)
            standin_SetMakerFee(q.srv, room, bd.to_Seq().get_Int(4), bd.to_Seq().get_Int(5), q.conn.uid);
        // the hall lists the room with its teacher in it
        st.rooms[num].users = QStringList{q.conn.uid};
        q.srv.announce_Room(q.conn.srvIdx, room);
        TSclRoom &r = rooms_Of(q.srv).rooms[{q.conn.srvIdx, num}];
        r = TSclRoom{};
        r.teacher = q.conn.uid;
        r.sound = bd.to_Seq().get_Bool(1);
        // the lecture's owner record, as the school family keeps it
        const QString owner = QStringLiteral("school.%1.%2").arg(q.conn.srvIdx).arg(num);
        q.srv.cfg.params.insert(owner, q.conn.uid);
        q.srv.cfg.params.insert(owner + QStringLiteral(".voice"), r.sound ? QStringLiteral("1") : QStringLiteral("0"));
        standin_LectureOpen(q.srv, q.conn.srvIdx, num, q.conn.uid, r.sound);
        q.srv.note(QStringLiteral("cchess school %1: teacher %2").arg(num).arg(q.conn.uid));
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20211, *ser_Seq(ser_Int(num), ser_Bool(r.sound)));
        return true;
    }
    if (head == 20336 || head == 20338) {
        if (head == 20336)
            scl_List(q, bd.to_Seq());
        else
            scl_Record(q, bd.to_Seq());
        return true;
    }
    if (head < 20300 || head > 20332 || head % 2 != 0)
        return false;
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    TSclRoom *r = room_Of(q.srv, q.conn.srvIdx, room);
    if (!r || r->teacher != q.conn.uid) {
        q.srv.note(
            QStringLiteral("cchess school %1: board action %2 of %3 refused").arg(room).arg(head).arg(q.conn.uid));
        return true;
    }
    apply(*r, head, bd);
    QStringList others = q.srv.room_Users(q.conn.srvIdx, room);
    others.removeAll(q.conn.uid);
    send_To(q.srv, q.conn.srvIdx, others, 1, head + 1, bd);
    return true;
}

bool standin_CChsSchoolIn(TStandinReq &q, int room)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return false;
    const TSclRoom *r = room_Of(q.srv, q.conn.srvIdx, room);
    if (!r)
        return false;
    if (r->teacher == q.conn.uid)
        return true;
    // the microphone, permissions and hands as the lecture keeps them
    TStandinLectureVoice v;
    v.mic = r->teacher;
    standin_LectureVoice(q.srv, q.conn.srvIdx, room, v);
    const QStringList users = q.srv.room_Users(q.conn.srvIdx, room);
    auto body = ser_Seq(ser_Int(room), ser_Bool(r->sound), ser_Str(r->teacher), ser_Str(nick_Of(q.srv, r->teacher)),
                        ser_Int(0), ser_Str(v.mic), ser_Int(v.wait), ser_Bool(v.candgm), ser_Bool(v.canhnd));
    add_Board(*body, *r, users, v.hands);
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20334, *body);
    return true;
}

void standin_CChsSchoolGone(TStandinServer &srv, int srvIdx, int room)
{
    // no record made for a server without school rooms
    if (QObject *g = srv.findChild<QObject *>(TSclRooms::name(), Qt::FindDirectChildrenOnly))
        static_cast<TSclRooms *>(g)->rooms.erase({srvIdx, room});
}

void standin_CChsTeacherGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    // the lesson's end removes the room, and the room's record with it
    for (const auto &[key, r] : rooms_Of(srv).rooms)
        if (key.first == srvIdx && r.teacher == uid)
            standin_LectureAwait(srv, srvIdx, key.second, nullptr);
}

void standin_CChsTeacherBack(TStandinReq &q)
{
    if (q.conn.srvIdx < 0)
        return;
    for (const auto &[key, r] : rooms_Of(q.srv).rooms) {
        if (key.first != q.conn.srvIdx || r.teacher != q.conn.uid || !standin_LectureReturn(q, key.second))
            continue;
        TStandinLectureVoice v;
        standin_LectureVoice(q.srv, q.conn.srvIdx, key.second, v);
        auto body = ser_Seq(ser_Int(key.second), ser_Bool(r.sound), ser_Bool(v.candgm), ser_Bool(v.canhnd));
        add_Board(*body, r, q.srv.room_Users(q.conn.srvIdx, key.second), v.hands);
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20335, *body);
        q.srv.note(QStringLiteral("cchess school %1: teacher %2 back").arg(key.second).arg(q.conn.uid));
    }
}
