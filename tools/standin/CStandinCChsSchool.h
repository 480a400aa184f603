#pragma once

#include <QString>

struct TStandinReq;
class TStandinServer;

// Chinese-chess school rooms (CStandinCChsSchool.cpp): 0/20210 makes a room whose creator is its
// teacher (1/20211 [room, sound]); the teacher's board actions 0/20300-0/20332 go to everyone else
// in the room as 1/20301-1/20333, their bodies unchanged, and are kept as the room's board, so
// that a listener who comes in gets the whole room (1/20334). The microphone, hands, permissions
// and voice are the lecture's (CStandinLecture.cpp), made with the room. The server's game
// records (0/20336 list, 0/20338 one record) come from games/<id>.ccf of param cchs_records. True
// when the request was taken, or the room is a Chinese-chess school room.
bool standin_CChsSchool(TStandinReq &q);
bool standin_CChsSchoolIn(TStandinReq &q, int room);
// The room was removed: its school record goes with it, so that a later room of that number is
// not taken for a school room.
void standin_CChsSchoolGone(TStandinServer &srv, int srvIdx, int room);
// The teacher's line went: his listeners wait for him (509), then the lesson ends (510).
void standin_CChsTeacherGone(TStandinServer &srv, int srvIdx, const QString &uid);
// The teacher logged in again while his listeners wait: his room comes back to him with the
// board as the stand-in kept it (1/20335) and the listeners see him enter.
void standin_CChsTeacherBack(TStandinReq &q);
