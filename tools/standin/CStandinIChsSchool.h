#pragma once
#include "CStandinTable.h"

#include <QString>

// Chess school rooms: a teacher makes a room (30041), every action of his board goes to the
// pupils in it, and a pupil who enters gets the lesson as it stands (30334).
void reg_StandinIChsSchool(TStandinTable &t);

// A pupil entered a room: answers true when it is a chess school room (the state was sent).
bool standin_IChsSclIn(TStandinReq &q, int room);
// A stored record the teacher of that room asked for (30338, 31404) is the room's: the lesson
// takes it and his pupils load it (1/30313 [room, text]), as after a record he sends himself.
void standin_IChsSclRecord(TStandinReq &q, int room, const QString &text);

class TStandinServer;
// The teacher's line went: his pupils wait (509 with the seconds), then the lesson ends (510).
void standin_IChsTeacherGone(TStandinServer &srv, int srvIdx, const QString &uid);
// The teacher logged in again while his pupils wait: his room comes back to him (1/30335).
void standin_IChsTeacherBack(TStandinReq &q);
