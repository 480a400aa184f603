#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;
class TStandinServer;
struct TStandinReq;

// Lectures in the school rooms: each lecture's board for listeners who come late, the microphone,
// hands and permissions, the voice relay, and the teacher's disconnection.

// A lecture room was made: its lecture starts afresh (a room number may come again).
void standin_LectureNew(TStandinServer &srv, int srvIdx, int room, const QString &owner, bool voice);
// A board message relayed to the listeners, kept for late comers.
void standin_LectureLog(TStandinReq &q, int room, int head, const QByteArray &encbody);
// A user entered a room: a listener of a lecture gets its state; true when the room is a lecture.
bool standin_LectureIn(TStandinReq &q, int room);
// A user gave his voice address by UDP: the lectures he is in may send him voice by datagrams
// from now on. An address given before he came into a lecture may be stale by then.
void standin_LectureUdp(TStandinServer &srv, int srvIdx, const QString &uid);
// A user's connection went: a microphone he held as a listener is the teacher's again (502); a
// teacher's listeners wait for him (509), then the lecture ends (510). A teacher who leaves his
// room ends his lecture at once.
void standin_LecturerGone(TStandinServer &srv, int srvIdx, const QString &uid);
// A teacher logged in again while his listeners wait: his room comes back to him (1/1026).
void standin_LecturerBack(TStandinReq &q);

// Another game's lecture (its family keeps the board): the microphone, hands, permissions and
// voice of the room are served here as for Go.
void standin_LectureOpen(TStandinServer &srv, int srvIdx, int room, const QString &owner, bool voice);
struct TStandinLectureVoice
{
    QString mic;
    bool candgm = true, canhnd = true;
    QStringList hands;
    // Seconds still to wait for a teacher whose line went; 0 while he is there.
    int wait = 0;
};
// Whole seconds left on the wait for an away teacher; 0 with no wait running.
int standin_WaitLeft(const QTimer *awaiting);
// The room's microphone holder, permissions and raised hands; false for a room that is no lecture.
bool standin_LectureVoice(TStandinServer &srv, int srvIdx, int room, TStandinLectureVoice &out);
// The teacher's line went: the microphone is his again and the hands go down.
void standin_LectureOwnerAway(TStandinServer &srv, int srvIdx, int room);
// The lecture of a room is over.
void standin_LectureEnd(TStandinServer &srv, int srvIdx, int room);
// The teacher's line went in a lecture whose family keeps the board: he leaves the room's users,
// the microphone is his again, the hands go down and the others wait for him (509 with the
// seconds); when the wait is over the room ends (510) and ended runs.
void standin_LectureAwait(TStandinServer &srv, int srvIdx, int room, std::function<void()> ended);
// The awaited teacher of that room logged in again: he is back in its users (first) and the
// others are told (907). False when the room was not waiting for him.
bool standin_LectureReturn(TStandinReq &q, int room);
