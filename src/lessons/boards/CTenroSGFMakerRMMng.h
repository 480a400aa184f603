#pragma once
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>

// Modes of the courseware maker's board.
constexpr int32_t SGFMK_REPLAY = 10;
constexpr int32_t SGFMK_TRIAL = 11;
constexpr int32_t SGFMK_EDIT = 12;

// The courseware maker's board: positions composed stone by stone with number and letter labels
// (edit), records replayed (replay) and variations tried from any position (trial); the board of
// each mode gives back a record to save. It talks to no server.
class TTenroSGFMakerRMMng : public TTenroShowManager
{
public:
    TTenroSGFMakerRMMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);
    ~TTenroSGFMakerRMMng();

    // ---- tools and modes (1 when something changed)
    void set_MarkMode(int32_t mkmd);
    void set_IsBlackFirst(bool isbk);
    int32_t set_ToStudyPlay();
    int32_t set_ToStudyOnly();
    int32_t clear_Marks(bool ntsd = false);
    int32_t clear_RMBoard(bool ntsd = false);

    // ---- navigation
    int32_t go_Start(bool ntsd = false);
    int32_t go_Pres(bool ntsd = false);
    int32_t go_Next(bool ntsd = false);
    int32_t go_Pres5();
    int32_t go_Next5();
    int32_t go_End();
    int32_t go_ToNum(int32_t num);

    // ---- records: 1 loaded (replay mode), -1 not
    int32_t load_SGFFile(const QString &filname);
    int32_t load_SGFString(const QString &sgftext);
    int32_t load_SGFObject(const TTenroSGFInfo *sgfobj);
    // The record of the current mode (replay: the loaded record as it is); null in none.
    std::unique_ptr<TTenroSGFInfo> get_SaveSGFObj(const QString &name, const QString &result) const;
    QString get_SaveSGFString(const QString &name, const QString &result) const;

    // A left click's work on a board point in edit or trial mode: true when something was added.
    bool click_Point(int32_t posx, int32_t posy);
    void show_PointHint(const QPoint &p, int32_t X, int32_t Y);
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    // The cursor and the stone that follow the mouse; the point's name follows it while shown.
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);
    void ShowCtrl_MNGMouseUp();
    void to_Repaint();
    void to_paintNum();

    // A record that does not read (the room shows it).
    std::function<void(const QString &)> on_Error;

    int32_t move_Count() const { return int32_t(SGF_Info->stone_id.size()); }

    std::unique_ptr<TTenroSGFInfo> SGF_Info;
    QList<TTenroStone> St_AddStones;       // the trial's stones
    QList<TTenroStone> Study_IniStoneList; // the position the trial began at
    QList<Stone_Mark> St_Marks;
    int32_t Mark_Mode = 20;
    QChar Char_Add;
    int32_t stdy_tempmod = SGFMK_EDIT;
    int32_t St_Index = 0;     // record moves shown
    int32_t Play_Index = 0;   // trial stones played
    bool Setup_Shown = false; // the record's set-up is on the board

private:
    int32_t take_Record(std::unique_ptr<TTenroSGFInfo> rec, bool withmarks);
    // The record's position after n moves, with or without its set-up, drawn once.
    void show_At(int32_t n, bool setup);
    void put_SetUp();
    void draw_Marks();
    QList<TTenroStone> board_Stones() const;
    // The edit stones still standing, in the order they were placed.
    QList<TTenroStone> edit_Stones() const;
};
