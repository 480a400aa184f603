#pragma once
#include "CTenroBoard.h"
#include "CTenroShowLayerCtrl.h"
#include "CTenroVaryListMng.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QLabel>
#include <cstdint>
#include <memory>

class IGoBoardHost;
class QWidget;
class TTenroResourceMIX;

// Last-move mark styles.
constexpr int32_t MARKLAST_POLY = 0;    // a small triangle on the last stone
constexpr int32_t MARKLAST_ALLNUM = 1;  // move numbers on every stone, the last in red
constexpr int32_t MARKLAST_LASTNUM = 2; // the move number on the last stone only

// Base of every Go board manager: joins the rule board to the layered painter on a control of the
// room frame and gives the rooms the common steps (a stone with its captures, sound and mark,
// handicap, mouse pixels to points, the territory judgement, resizing and re-skinning).
class TTenroShowManager
{
public:
    TTenroShowManager(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);
    TTenroShowManager(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, bool smallboard,
                      IGoBoardHost *host = nullptr);
    ~TTenroShowManager();
    TTenroShowManager(const TTenroShowManager &) = delete;
    TTenroShowManager &operator=(const TTenroShowManager &) = delete;

    // Plays a stone under the rules and draws it: 1 played, -1 refused (nothing drawn).
    int32_t game_StepOne(int32_t posx, int32_t posy, int32_t stcol);
    // Takes the last move back and draws it: 1 taken back, -1 when there is no move.
    int32_t game_StepBack();
    // Plays a variation's moves from the current position and writes its labels.
    void show_VaryObj(const TTenroVaryObj &vary);
    // Redraws stones and marks from the rule board, and a judgement that is shown.
    void to_RepaintAll();
    void game_resetRoad(int32_t gamroad);
    void game_setYieldStone(int32_t i);
    int32_t get_NowStoneIndex() const;
    void to_paintNum();
    QList<int32_t> orbit_calc();
    void orbit_cancel();
    // The judgement tells about the position it was made for: once the board changes it goes.
    void drop_Orbit();
    void draw_orbit();
    void PlaySoundOfGo();
    void PlaySoundOfPass();
    void PlaySoundOfEatOne();
    void PlaySoundOfEatMore();
    void reset_GoImg(TTenroResourceMIX *resmix);
    void set_Resize();
    void set_Visible(bool isvis);
    void draw_boardcod();
    int32_t get_BoardImgLeft() const;
    int32_t get_BoardImgWidth() const;

    // Stone and mark messages of the room to the main window (room number in the low 16 bits).
    void send_GoStoneMsg(int32_t posx, int32_t posy, int32_t stcol);
    void send_GoMarkMsg(int32_t posx, int32_t posy, QChar mark);
    // x, y and a third value packed into the 32 bits of a window message.
    static int32_t pack_Point(int32_t posx, int32_t posy, int32_t third);

    // ---- for the descendants
    QPoint trans_MouseToBoardPos(int32_t X, int32_t Y) const;
    // The top layer's cursor: 0 default, 3 black stone, 4 white stone, 5 no move, 6 the pointing hand.
    void set_LayerCursor(int32_t kind);
    // The stone of the side to move follows the mouse over an empty point (its cursor too); an
    // occupied point shows the no-move cursor and no stone.
    void hover_Stone(int32_t posx, int32_t posy);
    void clear_HoverPoint();
    void add_ShowStone(int32_t posx, int32_t posy, int32_t stcol);
    void del_ShowStone(int32_t posx, int32_t posy);
    void put_ShowStone(int32_t posx, int32_t posy, int32_t stcol);
    void put_YieldStone(int32_t posx, int32_t posy) { put_ShowStone(posx, posy, STONE_BLACK); }

    QWidget *ctl_parent = nullptr;
    int32_t mouse_X = -1;
    int32_t mouse_Y = -1;
    std::unique_ptr<TTenroBoard> Logic_Board;
    std::unique_ptr<TTenroShowLayerCtrl> Ctrl_Show;
    TTenroResourceMIX *Resource_Mix = nullptr;
    bool Is_SoundPlay = true;
    int32_t Mark_Last = MARKLAST_POLY;
    bool Is_BlackTurn = true;
    QPointer<QLabel> Label_Hint;
    int32_t Go_Road = 19;
    int32_t Now_Mod = 0;
    QList<int32_t> BK_Oribt;
    bool IsOrbit_Judge = false;
    bool Is_MouseCrt = false;
    int32_t Room_ID = 0;
    IGoBoardHost *Board_Host = nullptr;

private:
    void repaint_Neighbours(int32_t posx, int32_t posy);
    void paint_CodLayer(QPainter &p);
    void play_Wave(const QByteArray *wave);
};
