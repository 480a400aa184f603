#pragma once
#include <QByteArray>
#include <QString>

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
// A teacher's connection went: his listeners wait for him (509), then the lecture ends (510).
void standin_LecturerGone(TStandinServer &srv, int srvIdx, const QString &uid);
// A teacher logged in again while his listeners wait: his room comes back to him (1/1026).
void standin_LecturerBack(TStandinReq &q);
