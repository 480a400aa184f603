#pragma once

#include "CTenroRecdUtils.h"

#include <QList>
#include <QString>

class TKZHanvoSmcDgm;

// The lecture-board operations a Chinese-chess or chess lesson replay drives. Stepping is
// relative to the board's own position; the board checks points and pieces against its rules.
class IRecdXQBoard
{
public:
    virtual ~IRecdXQBoard() = default;
    // Rebuilds the whole board state of the room mode (-1 cleared, 1 set-up editing, 2-5 play or
    // trial from the set-up or the start position, 6 record replay, 7 record trial).
    virtual void ini_RoomState(int rmmode, const QString &qpinfo, int nowstpidx, const QList<TRecdPiece> &addstlist,
                               const QList<TRecdMark> &admklist, const QList<TRecdMove> &stplaymvlist,
                               const QList<TRecdMove> &ststdymvlist, const QList<TRecdMark> &stdymklist) = 0;
    virtual void clear_Board() = 0;
    virtual void set_ToEditBoard() = 0;
    virtual void add_Piece(int posx, int posy, int stcol, int sttype) = 0;
    virtual void add_Mark(const QString &admk, int posx, int posy) = 0;
    virtual void play_FromSetup() = 0;
    virtual void play_FromStart() = 0;
    // Loads the game record and shows its information.
    virtual void load_Record(const QString &qpstr) = 0;
    virtual void go_Next() = 0;
    virtual void go_Next5() = 0;
    virtual void go_End() = 0;
    virtual void go_Back() = 0;
    virtual void go_Back5() = 0;
    virtual void go_Start() = 0;
    // bgchg is the promotion value of a chess move, 0 in Chinese chess.
    virtual void play_Move(const TRecdMove &mv) = 0;
    virtual void clear_Marks() = 0;
    virtual void begin_Trial() = 0;
    virtual void end_Trial() = 0;
    virtual void show_Text(const QString &text) = 0;
    virtual void add_SmcDgm(const TKZHanvoSmcDgm &dgm) = 0;
};
