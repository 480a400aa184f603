#pragma once
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"
#include "CTenroVaryListMng.h"
#include "IRecdGoBoard.h"

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>

// Board modes of the lecture boards; the same codes are a school room's state.
constexpr int32_t STUDYMOD_REPLAY = 10;     // a record shown move by move
constexpr int32_t STUDYMOD_RECTRIAL = 11;   // a trial from a record position
constexpr int32_t STUDYMOD_FREE = 12;       // stones placed by hand on an empty board
constexpr int32_t STUDYMOD_BOARDTRIAL = 13; // a trial from a free-board position

// Click tools.
constexpr int32_t STUDYTOOL_ALTERNATE = 20;
constexpr int32_t STUDYTOOL_BLACK = 21;
constexpr int32_t STUDYTOOL_WHITE = 22;
constexpr int32_t STUDYTOOL_DIGITS = 23;
constexpr int32_t STUDYTOOL_LETTERS = 24;

// Board sizes a lecture board takes; anything else received is dropped.
constexpr int32_t STUDY_MINROAD = 9;
constexpr int32_t STUDY_MAXROAD = 19;

// The listener's lecture board: it only applies operations that arrive from the teacher (relayed
// board messages) or from a lesson recording, so that it follows the teacher's board. It sends
// nothing. Steps are relative to its own position; what does not fit the mode is ignored. A lesson
// replay drives it through recd_Board().
class TTenroStudyRMLookOnMng : public TTenroShowManager
{
public:
    TTenroStudyRMLookOnMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);
    ~TTenroStudyRMLookOnMng();

    // The board as a lesson replay drives it.
    IRecdGoBoard &recd_Board() { return Recd_Board; }

    // ---- the received operations
    // A received stone; the turn passes only when isadd is false (received stones carry their colour).
    void add_Stone(int32_t posx, int32_t posy, int32_t stcol) { add_Stone(posx, posy, stcol, true); }
    void add_Stone(int32_t posx, int32_t posy, int32_t stcol, bool isadd);
    void add_CNMark(int32_t posx, int32_t posy, QChar addchr);
    void clear_Marks();
    void go_Pres() { step_Pres(); }
    void go_Pres5();
    void go_Start();
    void go_Next() { step_Next(); }
    void go_Next5();
    void go_ToNum(int32_t num);
    // Clears the board and takes the new size (9 to 19; another size changes nothing).
    void reset_BoardSize(int32_t bdsize);
    void load_SGFString(const QString &sgf) { load_SGFText(sgf); }
    void set_ToStudyPlay();
    void set_ToStudyOnly();
    void clear_RMBoard();
    void show_Text(const QString &text);
    void add_SmcDgm(const TKZHanvoSmcDgm &dgm);
    // While hidden nothing is drawn and no sound plays; showing again draws the whole board once.
    void hide_Board(bool hide);

    // One step; 1 when the board moved, else 0.
    int32_t step_Next();
    int32_t step_Pres();
    void go_End();
    // 1 loaded, -1 refused (the board is cleared and the error shown): a relayed or replayed
    // record that does not load leaves the board as the teacher's was left.
    int32_t load_SGFText(const QString &sgf);
    // The same, but a refused record leaves the board as it was: what the teacher opens.
    int32_t try_LoadSGFText(const QString &sgf);
    int32_t load_SGFFile(const QString &filname);
    void set_MarkMode(int32_t mkmd);
    // A new record of what the board shows, for the study dialog; null outside modes 10-13.
    std::unique_ptr<TTenroSGFInfo> get_NowStudyDlgSgfObj() const;

    void to_Repaint();
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    void ShowCtrl_MNGMouseUp();
    // The point's name beside the mouse: " A , 1  " for the upper left point.
    void show_PointHint(const QPoint &p, int32_t X, int32_t Y);

    // The room around the board: its text pane, its diagram list and its error box.
    std::function<void(const QString &)> on_Text;
    std::function<void(const TKZHanvoSmcDgm &)> on_SmcDgm;
    std::function<void(const QString &)> on_Error;
    // The record behind the room's record labels was loaded or cleared.
    std::function<void()> on_RecordInfo;

    std::unique_ptr<TTenroSGFInfo> SGF_Info;
    int32_t Yd_index = 0;   // 1 when the record's set-up position is on the board
    int32_t St_Index = 0;   // record moves shown
    int32_t Play_Index = 0; // stones placed by hand (in a trial: the trial's moves)
    QList<Stone_Mark> St_Marks;
    int32_t Mark_Mode = STUDYTOOL_ALTERNATE;
    QChar Char_Add;
    QList<Stone_Mark> SgPlay_Marks;
    QList<TTenroStone> St_AddStones;
    QList<TTenroStone> NowBdStones;

    // The marks of the current mode.
    QList<Stone_Mark> &cur_Marks() { return Now_Mod == STUDYMOD_FREE ? SgPlay_Marks : St_Marks; }
    const QList<Stone_Mark> &cur_Marks() const { return Now_Mod == STUDYMOD_FREE ? SgPlay_Marks : St_Marks; }

private:
    // A lesson replay's view of this board: every action onto the operations above.
    class TRecdBoard : public IRecdGoBoard
    {
    public:
        explicit TRecdBoard(TTenroStudyRMLookOnMng &m) : M(m) { }
        void add_Stone(int posx, int posy, int stcol) override { M.add_Stone(posx, posy, stcol, true); }
        void add_CNMark(int posx, int posy, QChar mkchr) override { M.add_CNMark(posx, posy, mkchr); }
        void clear_Marks() override { M.clear_Marks(); }
        void go_Pres() override { M.step_Pres(); }
        void go_Pres5() override { M.go_Pres5(); }
        void go_Start() override { M.go_Start(); }
        void go_Next() override { M.step_Next(); }
        void go_Next5() override { M.go_Next5(); }
        void go_ToNum(int stidx) override { M.go_ToNum(stidx); }
        void reset_BoardSize(int bdsize) override { M.reset_BoardSize(bdsize); }
        void load_SGFString(const QString &sgf) override { M.load_SGFText(sgf); }
        void set_ToStudyPlay() override { M.set_ToStudyPlay(); }
        void set_ToStudyOnly() override { M.set_ToStudyOnly(); }
        void clear_RMBoard() override { M.clear_RMBoard(); }
        void show_Text(const QString &text) override { M.show_Text(text); }
        void add_SmcDgm(const TKZHanvoSmcDgm &dgm) override { M.add_SmcDgm(dgm); }
        void hide_Board(bool hide) override { M.hide_Board(hide); }

    private:
        TTenroStudyRMLookOnMng &M;
    };
    TRecdBoard Recd_Board{*this};
    bool has_SetUp() const;
    bool has_SetUpOrMarks() const;
    bool Is_Hidden = false;
    bool Sound_Kept = true;
    bool Road_Dirty = false;
    void reset_Road(int32_t road);
    bool play_Stone(int32_t posx, int32_t posy, int32_t stcol);
    void take_Back();
    void put_SetUp(bool draw);
    void show_RecordMarks();
    void reset_ToRecord();
    // The record at its set-up position plus num moves, on the rule board and the picture.
    void show_RecordStep(int32_t num);
    void play_RecordMove(int32_t index);
};
