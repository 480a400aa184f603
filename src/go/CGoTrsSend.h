#pragma once

#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

#include <QList>
#include <QStringList>

class IGoGameRelay;
class TTENROGameRuleInfo;
class TTenroStone;
class TKZHanvoSmcDgm;
struct Stone_Mark;

// Helpers of the Go message classes for building requests and reading bodies.

// What a receiver answers for a body it cannot read.
inline constexpr int RES_BADBODY = 1001;

// Typed values from request parameters; an Integer that is not decimal throws ENetConvertError.
inline std::unique_ptr<TTENRONETSERObject> go_PI(const QString &v)
{
    return TTENRONETUtils::crt_TypedValue(v, NET_VT_INTEGER);
}
inline std::unique_ptr<TTENRONETSERObject> go_PB(const QString &v)
{
    return TTENRONETUtils::crt_TypedValue(v, NET_VT_BOOLEAN);
}
inline std::unique_ptr<TTENRONETSERObject> go_PS(const QString &v)
{
    return TTENRONETUtils::crt_TypedValue(v, NET_VT_STRING);
}

// Writes one request of that kind and head with a body built by the class.
inline void go_SendBody(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    TTENRONETUtils::do_SendBytes(ser_Message(kind, msgid, std::move(body))->create_NETMessage());
}

// A point in a room, 0/msgid [room, [first, x, y]] from room, first, x, y: first is a colour
// (a number) or, with textfirst, a mark's text. Needs at least four parameters.
inline void go_SendRoomPoint(int msgid, const QStringList &p, bool textfirst = false)
{
    if (p.size() < 4)
        return;
    auto room = go_PI(p[0]);
    auto pt = ser_Seq(textfirst ? go_PS(p[1]) : go_PI(p[1]), go_PI(p[2]), go_PI(p[3]));
    go_SendBody(0, msgid, ser_Seq(std::move(room), std::move(pt)));
}

// A flat body typed by the kinds; needs at least as many parameters, extra ones are ignored.
inline void go_SendAtLeast(int kind, int msgid, const QStringList &p, const QList<int> &kinds)
{
    if (p.size() < kinds.size())
        return;
    TTENRONETUtils::do_SendMsg(kind, msgid, p.mid(0, kinds.size()), kinds);
}

// A flat body that needs exactly as many parameters as kinds.
inline void go_SendExactly(int kind, int msgid, const QStringList &p, const QList<int> &kinds)
{
    if (p.size() != kinds.size())
        return;
    TTENRONETUtils::do_SendMsg(kind, msgid, p, kinds);
}

// A body of one value, the first parameter.
inline void go_SendOne(int kind, int msgid, const QStringList &p, int valtype)
{
    if (p.isEmpty())
        return;
    TTENRONETUtils::do_SendMsg(kind, msgid, p.first(), valtype);
}

// The main window's Go game receivers, or null.
IGoGameRelay *go_GameRelay();

// The rule group: [main time, byo-yomi seconds, byo-yomi count] at `at`, then
// [game type, rule, board size, handicap, take-backs, referee counting, compensation, colour].
void go_ReadRuleGroup(const TTENRONETSERSequenceObject &bd, int at, TTENROGameRuleInfo &rule);
// The same two Sequences built from twelve parameters beginning at `at` (room first, not included).
void go_AddRuleGroup(TTENRONETSERSequenceObject &seq, const QStringList &p, int at);

// Registration of the two families.
void reg_GoGameTrs();
void reg_GoCalcTrs();
void reg_GoRoomTrs();
// Look-on openers and copies; review steps and openers.
void reg_GoLkOnTrs();
void reg_GoReviewTrs();
void reg_GoSchoolTrs();

// Lists of the Go bodies, read whole before anything is handed on: stones [colour, x, y]; user
// ids; marks [text, x, y] (a mark without text has no character to draw: false, and left out of
// lists); diagrams [move, id, record, marks, note].
QList<TTenroStone> gotrs_ReadStoneList(const TTENRONETSERSequenceObject &seq);
QStringList gotrs_ReadUserList(const TTENRONETSERSequenceObject &seq);
bool gotrs_ReadMark(const TTENRONETSERSequenceObject &it, Stone_Mark &mk);
QList<Stone_Mark> gotrs_ReadMarkList(const TTENRONETSERSequenceObject &seq);
QList<TKZHanvoSmcDgm> gotrs_ReadDgmList(const TTENRONETSERSequenceObject &seq);
void reg_GoVRTrs();
void reg_GoBocTrs();
