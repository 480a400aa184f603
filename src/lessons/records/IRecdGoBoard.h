#pragma once

#include <QChar>
#include <QString>

class TKZHanvoSmcDgm;

// The listener-board operations a Go lesson replay drives. The board checks points and sizes
// against its own limits.
class IRecdGoBoard
{
public:
    virtual ~IRecdGoBoard() = default;
    virtual void add_Stone(int posx, int posy, int stcol) = 0;
    virtual void add_CNMark(int posx, int posy, QChar mkchr) = 0;
    virtual void clear_Marks() = 0;
    virtual void go_Pres() = 0;
    virtual void go_Pres5() = 0;
    virtual void go_Start() = 0;
    virtual void go_Next() = 0;
    virtual void go_Next5() = 0;
    // Never called with a negative number.
    virtual void go_ToNum(int stidx) = 0;
    // Clears the board and its record, then sets the size.
    virtual void reset_BoardSize(int bdsize) = 0;
    // Loads the record and shows its players, handicap, move count and result.
    virtual void load_SGFString(const QString &sgf) = 0;
    virtual void set_ToStudyPlay() = 0;
    virtual void set_ToStudyOnly() = 0;
    // Clears the board, its record and the record labels.
    virtual void clear_RMBoard() = 0;
    // A chat line in the room's text pane.
    virtual void show_Text(const QString &text) = 0;
    // Stores the diagram in the room's list and announces it.
    virtual void add_SmcDgm(const TKZHanvoSmcDgm &dgm) = 0;
    // Around a run of many actions (a seek): the board need not be drawn until it is shown again.
    virtual void hide_Board(bool hide) { (void)hide; }
};
