#pragma once
#include "CTenroStudyRMLookOnMng.h"

#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>

// The teacher's lecture board. Every change is sent at once as a school-room board message, which
// the server relays to the listeners' boards (TTenroStudyRMLookOnMng applies the same operation);
// a stone or mark placed by mouse also goes to the main window as window message 2025 or 2026
// before the click returns, so that the room records it. It shares the listener's board state and
// adds the teacher's turn keeping, clicks and messages.
class TTenroStudyRMMng : public TTenroStudyRMLookOnMng
{
public:
    TTenroStudyRMMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);

    // ---- record stepping: 1 when the board changed
    int32_t go_Next(bool ntsd);
    int32_t go_Next5();
    int32_t go_Pres(bool ntsd);
    int32_t go_Pres5();
    int32_t go_Start(bool ntsd);
    int32_t go_End();
    int32_t go_ToNum(int32_t num);

    // ---- trials, marks, board
    int32_t set_ToStudyPlay();
    int32_t set_ToStudyOnly();
    int32_t clear_Marks(bool ntsd);
    int32_t clear_RMBoard(bool ntsd);
    int32_t load_SGFFile(const QString &filname);
    int32_t load_SGFObject(const TTenroSGFInfo *sgfobj);
    int32_t load_SingleSGFString(const QString &sgfstr);

    // A left (or other) click on a point by the chosen tool, as the mouse gives it.
    void click_Point(Qt::MouseButton Button, int32_t posx, int32_t posy);
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    // The cursor and the stone that follow the mouse; the point's name follows it while shown.
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);

    // The room state the server keeps, rebuilt without sending anything.
    void ini_AllMng(int32_t nowsts, const QString &sgfstring, int32_t sdindex, const QList<TTenroStone> &strecd,
                    const QList<TTenroStone> &stdystlist, const QList<Stone_Mark> &mkrecd,
                    const QList<Stone_Mark> &stdymklist);

private:
    void send(int32_t trsid, const QStringList &params = {});
    int32_t send_Load();
    bool place_Stone(int32_t posx, int32_t posy, int32_t stcol, bool turnpasses, bool tellroom);
    bool place_Mark(int32_t posx, int32_t posy);
};
