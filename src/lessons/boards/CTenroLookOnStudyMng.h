#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"
#include "CTenroVaryListMng.h"

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>

// Modes of the study board.
constexpr int32_t LKSTUDY_NONE = -1;
constexpr int32_t LKSTUDY_REPLAY = 10;
constexpr int32_t LKSTUDY_TRIAL = 11;
constexpr int32_t LKSTUDY_CALC = 3;

// Chinese counting gives white back 3.75 stones without handicap, Japanese counting 6.5 points.
constexpr float LKSTUDY_KOMI_CHN = 3.75f;
constexpr float LKSTUDY_KOMI_JPN = 6.5f;

// One game record studied alone: replayed move by move, a trial from any position, the position
// counted (dead groups and shared points) under Chinese and Japanese counting, and a trial turned
// into a diagram. It talks to no server.
class TTenroLookOnStudyMng : public TTenroShowManager
{
public:
    TTenroLookOnStudyMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);
    ~TTenroLookOnStudyMng();

    // ---- loading: mode 10 at the set-up position, or at the end
    void ini_StonesInfo(const QString &sgfstring, bool jumptoend);
    void ini_StonesInfo(const TTenroSGFInfo &sgfobj, bool jumptoend);
    void ini_StonesInfo(const TKZHanvoSmcDgm &scminfo);
    // A watched game: board size, handicap and moves, shown at its end.
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids);
    bool load_SGFFile(const QString &filname);

    // ---- replay and trial
    void go_Next();
    void go_Next5();
    void go_Pres();
    void go_Pres5();
    void go_Start();
    void go_End();
    void go_ToNum(int32_t num);
    void set_ToStudyPlay();
    void set_ToStudyOnly();
    void set_MarkMode(int32_t mkmd);
    void to_ClearAddMks();
    // A trial stone (the click's work): false when the rules refuse it.
    bool add_TrialStone(int32_t posx, int32_t posy, int32_t stcol, bool turnpasses);
    // The next letter mark of the trial: false past "Z" or before the tool was chosen.
    bool add_TrialMark(int32_t posx, int32_t posy);

    // ---- counting
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    // 1 done, -1 nothing to mark.
    int32_t game_markDead(int32_t posx, int32_t posy);
    int32_t game_markDBLive(int32_t posx, int32_t posy);
    void show_DeadCalc();
    // R (Chinese, stones), J (Japanese, points), B, W, b, w in single precision.
    QList<float> game_calcResult() const;
    // The same from the counted totals, for a board of size n with handicap h and s set-up stones.
    static QList<float> calc_FromTotals(float B, float W, float b, float w, int32_t n, int32_t h, int32_t s);

    // The current trial as a diagram (note and game kind are the caller's).
    TKZHanvoSmcDgm get_NowScmDgm() const;

    void to_Repaint();
    void to_paintNum();
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    // The cursor and the trial stone that follow the mouse; the point's name follows it while shown.
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);
    void ShowCtrl_MNGMouseUp();

    int32_t setup_Count() const;
    bool at_RecordEnd() const { return St_Index >= SGF_Info->stone_id.size(); }

    QList<Stone_Mark> St_Marks;
    QList<TTenroStone> St_AddStones;
    QList<TTenroStone> St_BoardStones;
    int32_t temp_mod = LKSTUDY_NONE;
    std::unique_ptr<TTenroSGFInfo> SGF_Info;
    int32_t Yd_index = 0;
    int32_t St_Index = 0;
    int32_t Play_Index = 0;
    int32_t Mark_Mode = 20;
    QChar Char_Add;

private:
    void take_Record(std::unique_ptr<TTenroSGFInfo> rec, bool toend);
    void put_SetUp();
    void play_RecordMove(int32_t index);
    void show_Step(int32_t num);
};
