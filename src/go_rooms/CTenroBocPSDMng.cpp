#include "CTenroBocPSDMng.h"

#include "CKZHanvoSmcDgm.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroShowLayerCtrl.h"

#include <QMouseEvent>

namespace bocpsdmng_detail {
constexpr int32_t TRS_CHGSTS = 2021;
constexpr int32_t TRS_GOSTEP = 2022;
constexpr int32_t TRS_ADDMARK = 2023;
constexpr int32_t TRS_CLRMARK = 2024;
constexpr int32_t TRS_BKONE = 2025;
constexpr int32_t TRS_BK5 = 2026;
constexpr int32_t TRS_BKST = 2027;
constexpr int32_t TRS_GNONE = 2028;
constexpr int32_t TRS_GN5 = 2029;
constexpr int32_t TRS_JUMP = 2031;

bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace bocpsdmng_detail

namespace bpm = bocpsdmng_detail;

TTenroBocPSDMng::TTenroBocPSDMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host)
    : TTenroBocBoardMng(Owner, goroad, resmix, host)
{
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            if (e->button() == Qt::RightButton) {
                show_PosHint(e);
                return;
            }
            if (Now_Mod != BOCMOD_STUDY)
                return;
            const QPoint p = trans_MouseToBoardPos(int32_t(e->position().x()), int32_t(e->position().y()));
            if (Mark_Mode == BOCMARK_LETTER)
                add_StudyMark(p.x(), p.y());
            else
                go_StudyStone(p.x(), p.y());
        };
        top->on_MouseUp = [this](QMouseEvent *) { hide_PosHint(); };
    }
}

void TTenroBocPSDMng::send(int32_t trsid, const QStringList &more)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, QStringList{QString::number(Room_ID)} + more);
}

void TTenroBocPSDMng::send_Mode()
{
    send(bpm::TRS_CHGSTS, {QString::number(Now_Mod), QString::number(St_Index)});
}

// ---------------------------------------------------------------- the relayed game

void TTenroBocPSDMng::clear_RMBoard(bool isretroad)
{
    Now_Mod = BOCMOD_NONE;
    Mark_Mode = BOCMARK_STONE;
    SGF_Info.stone_id.clear();
    SGF_Info.yield_stones.clear();
    SGF_Info.add_stones.clear();
    St_AddStones.clear();
    St_BoardStones.clear();
    Char_Add = QChar();
    clear_StudyMarks(true);
    Is_BlackTurn = true;
    Yd_index = 0;
    St_Index = 0;
    if (isretroad)
        game_resetRoad(Go_Road);
}

void TTenroBocPSDMng::ini_StonesInfo(int32_t gmmode, int32_t gmroad, const QList<TTenroStone> &stids, int32_t ydsize)
{
    VRGM_REGCT = 0;
    gm_now_mode = gmmode;
    if (gmmode == 1) {
        Now_Mod = BOCMOD_NONE;
        return;
    }
    clear_RMBoard(false);
    if (gmroad < 5 || gmroad > 19)
        gmroad = 19;
    game_resetRoad(gmroad);
    SGF_Info.game_road = gmroad;
    SGF_Info.game_hate = ydsize > 1 ? ydsize : 0;
    for (const TTenroStone &s : stids) {
        if (!bpm::isColour(s.st_color))
            continue;
        if (s.pos_x == -1 && s.pos_y == -1)
            SGF_Info.stone_id.append(TTenroStone(-1, -1, s.st_color));
        else if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
            SGF_Info.stone_id.append(TTenroStone(s.pos_x, s.pos_y, s.st_color));
    }
    put_Setup();
    Now_Mod = BOCMOD_GAME;
    if (go_End() < 0)
        to_Repaint();
}

void TTenroBocPSDMng::net_RmGoStart(const TTENROGameRuleInfo &ruleinfo)
{
    Game_Rule = ruleinfo;
    ini_StonesInfo(2, ruleinfo.game_road > 0 ? ruleinfo.game_road : Go_Road, {}, ruleinfo.yield_count);
}

bool TTenroBocPSDMng::net_RmGoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (Now_Mod == BOCMOD_NONE || !bpm::isColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return false;
    SGF_Info.stone_id.append(TTenroStone(posx, posy, stcol));
    if (Now_Mod == BOCMOD_GAME)
        go_Next();
    return true;
}

void TTenroBocPSDMng::net_RmGoPass()
{
    if (Now_Mod == BOCMOD_NONE)
        return;
    // The side to move passes; with a handicap white moves first.
    SGF_Info.stone_id.append(TTenroStone(-1, -1, rec_SideToMove()));
    if (Now_Mod == BOCMOD_GAME)
        go_Next();
}

void TTenroBocPSDMng::net_RmRegret()
{
    if (Now_Mod == BOCMOD_NONE || SGF_Info.stone_id.isEmpty())
        return;
    SGF_Info.stone_id.removeLast();
    const int32_t m = rec_Count();
    if (Now_Mod == BOCMOD_GAME) {
        if (St_Index > m)
            go_Pres();
        St_Index = m;
        VRGM_REGCT = 0;
    } else if (Now_Mod == BOCMOD_RECORD) {
        VRGM_REGCT = 0;
        if (St_Index < m)
            return;
        // On the move that remains the board keeps its place; on the removed one it steps back.
        if (St_Index > m)
            go_Pres();
        St_Index = m;
        Now_Mod = BOCMOD_GAME;
        send_Mode();
    } else if (Now_Mod == BOCMOD_STUDY) {
        ++VRGM_REGCT;
    }
}

// ---------------------------------------------------------------- navigation

int32_t TTenroBocPSDMng::rmw_go_Next()
{
    if (Now_Mod != BOCMOD_RECORD || St_Index >= rec_Count())
        return -1;
    go_Next();
    if (St_Index < rec_Count()) {
        send(bpm::TRS_GNONE, {QString::number(St_Index)});
    } else {
        Now_Mod = BOCMOD_GAME;
        send_Mode();
    }
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_Next5()
{
    if (Now_Mod != BOCMOD_RECORD || St_Index >= rec_Count())
        return -1;
    go_Next5();
    if (St_Index < rec_Count()) {
        send(bpm::TRS_GN5, {QString::number(St_Index)});
    } else {
        Now_Mod = BOCMOD_GAME;
        send_Mode();
    }
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_End()
{
    if (Now_Mod != BOCMOD_RECORD || St_Index >= rec_Count())
        return -1;
    go_End();
    Now_Mod = BOCMOD_GAME;
    send_Mode();
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_ToNum(int32_t num)
{
    if ((Now_Mod != BOCMOD_GAME && Now_Mod != BOCMOD_RECORD) || SGF_Info.stone_id.isEmpty() || num <= 0)
        return -1;
    num = qMin(num, rec_Count());
    if (num == St_Index || go_ToNum(num) < 0)
        return -1;
    if (Now_Mod == BOCMOD_RECORD && St_Index == rec_Count()) {
        Now_Mod = BOCMOD_GAME;
        send_Mode();
        return St_Index;
    }
    if (Now_Mod == BOCMOD_GAME) {
        Now_Mod = BOCMOD_RECORD;
        send_Mode();
    }
    send(bpm::TRS_JUMP, {QString::number(St_Index)});
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_Pres()
{
    if (Now_Mod == BOCMOD_STUDY) {
        if (St_AddStones.isEmpty())
            return -1;
        clear_StudyMarks(false);
        takeBack_Study(1);
        send(bpm::TRS_BKONE, {QString::number(St_Index)});
        return -1;
    }
    if ((Now_Mod != BOCMOD_GAME && Now_Mod != BOCMOD_RECORD) || go_Pres() < 0)
        return -1;
    if (Now_Mod == BOCMOD_GAME) {
        Now_Mod = BOCMOD_RECORD;
        send_Mode();
    }
    send(bpm::TRS_BKONE, {QString::number(St_Index)});
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_Pres5()
{
    if (Now_Mod == BOCMOD_STUDY) {
        // Up to five study stones: all of them go, as back to the start.
        if (St_AddStones.size() <= 5)
            return rmw_go_Start();
        takeBack_Study(5);
        to_RepaintNum();
        send(bpm::TRS_BK5, {QString::number(St_Index)});
        return -1;
    }
    if (Now_Mod != BOCMOD_GAME && Now_Mod != BOCMOD_RECORD)
        return -1;
    const int32_t from = St_Index;
    for (int k = 0; k < 5; ++k)
        go_Pres();
    // Already at the start: the viewers' boards stay as they are.
    if (St_Index == from)
        return -1;
    if (Now_Mod == BOCMOD_GAME) {
        Now_Mod = BOCMOD_RECORD;
        send_Mode();
    }
    send(bpm::TRS_BK5, {QString::number(St_Index)});
    return St_Index;
}

int32_t TTenroBocPSDMng::rmw_go_Start()
{
    if (Now_Mod == BOCMOD_STUDY) {
        if (St_AddStones.isEmpty()) {
            clear_StudyMarks(true);
            return -1;
        }
        takeBack_Study(int32_t(St_AddStones.size()));
        clear_StudyMarks(false);
        send(bpm::TRS_BKST);
        return -1;
    }
    if ((Now_Mod != BOCMOD_GAME && Now_Mod != BOCMOD_RECORD) || go_Start() < 0)
        return -1;
    if (Now_Mod == BOCMOD_GAME) {
        Now_Mod = BOCMOD_RECORD;
        send_Mode();
    }
    send(bpm::TRS_BKST);
    return St_Index;
}

// ---------------------------------------------------------------- study

// The last study stones come off the board; the side to move stays as it was.
void TTenroBocPSDMng::takeBack_Study(int32_t count)
{
    for (int k = 0; k < count && !St_AddStones.isEmpty(); ++k) {
        go_Regret();
        St_AddStones.removeLast();
    }
    to_RepaintNum();
}

void TTenroBocPSDMng::set_Mode_ToStudy()
{
    if (Now_Mod != BOCMOD_GAME && Now_Mod != BOCMOD_RECORD)
        return;
    Now_Mod = BOCMOD_STUDY;
    St_Marks.clear();
    St_AddStones.clear();
    St_BoardStones = Logic_Board->get_NowBoardStones();
    Mark_Mode = BOCMARK_STONE;
    Char_Add = QChar();
    VRGM_REGCT = 0;
    send_Mode();
    const auto &h = Logic_Board->get_History().stone_id;
    if (!h.empty())
        Is_BlackTurn = h.back().st_color != STONE_BLACK;
    else
        Is_BlackTurn = SGF_Info.game_hate < 2;
    to_RepaintNum();
}

void TTenroBocPSDMng::set_Mode_ToStudyOver()
{
    if (Now_Mod != BOCMOD_STUDY)
        return;
    takeBack_Study(int32_t(St_AddStones.size()));
    clear_StudyMarks(false);
    Mark_Mode = BOCMARK_STONE;
    const int32_t target = qMin(St_Index, rec_Count());
    if (VRGM_REGCT > 0) {
        // The record changed under the study: the position is built again from the start.
        reset_ToStart();
        VRGM_REGCT = 0;
    }
    play_ToIndex(target);
    Now_Mod = St_Index < rec_Count() ? BOCMOD_RECORD : BOCMOD_GAME;
    to_Repaint();
    send_Mode();
}

void TTenroBocPSDMng::set_MarkMode(bool ison)
{
    if (ison && Now_Mod == BOCMOD_STUDY) {
        if (Mark_Mode != BOCMARK_LETTER)
            Char_Add = QLatin1Char('A');
        Mark_Mode = BOCMARK_LETTER;
        return;
    }
    Mark_Mode = BOCMARK_STONE;
}

void TTenroBocPSDMng::rmw_clrAllMark()
{
    if (Now_Mod == BOCMOD_STUDY)
        clear_StudyMarks(true);
}

void TTenroBocPSDMng::clear_StudyMarks(bool issend)
{
    if (St_Marks.isEmpty())
        return;
    St_Marks.clear();
    // Letters only come back once the letter mode is switched on again.
    Char_Add = QChar();
    if (Now_Mod == BOCMOD_STUDY)
        Mark_Mode = BOCMARK_STONE;
    if (Now_Mod == BOCMOD_STUDY)
        to_RepaintNum();
    else
        Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    if (issend)
        send(bpm::TRS_CLRMARK);
}

bool TTenroBocPSDMng::go_StudyStone(int32_t posx, int32_t posy)
{
    if (Now_Mod != BOCMOD_STUDY || !Logic_Board->is_OnBoard(posx, posy))
        return false;
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    if (game_StepOne(posx, posy, col) != 1)
        return false;
    St_AddStones.append(TTenroStone(posx, posy, col));
    Is_BlackTurn = !Is_BlackTurn;
    to_RepaintNum();
    send(bpm::TRS_GOSTEP, {QString::number(col), QString::number(posx), QString::number(posy)});
    return true;
}

bool TTenroBocPSDMng::add_StudyMark(int32_t posx, int32_t posy)
{
    if (Now_Mod != BOCMOD_STUDY || Mark_Mode != BOCMARK_LETTER || !Logic_Board->is_OnBoard(posx, posy))
        return false;
    // 26 letters a study: after "Z" clicks put no mark.
    if (Char_Add < QLatin1Char('A') || Char_Add > QLatin1Char('Z'))
        return false;
    Stone_Mark m;
    m.x = posx;
    m.y = posy;
    m.adchr = Char_Add;
    m.imgindex = -1;
    St_Marks.append(m);
    Ctrl_Show->Draw_AddChrt(posx, posy, Char_Add);
    const QChar sent = Char_Add;
    Char_Add = QChar(Char_Add.unicode() + 1);
    send(bpm::TRS_ADDMARK, {QString(sent), QString::number(posx), QString::number(posy)});
    return true;
}

std::unique_ptr<TKZHanvoSmcDgm> TTenroBocPSDMng::get_NowScmDgm(const QString &usid) const
{
    if (Now_Mod != BOCMOD_STUDY)
        return nullptr;
    auto d = std::make_unique<TKZHanvoSmcDgm>();
    d->sdgm_usid = usid;
    d->sdgm_stdidx = St_Index;
    d->sdgm_chstype = 0;
    if (St_AddStones.isEmpty() && St_Marks.isEmpty())
        return d;
    TTenroSGFInfo rec;
    rec.setSGFObjBaseInfo(&SGF_Info);
    rec.game_road = Logic_Board->get_BoardRoad();
    rec.game_hate = 0;
    rec.add_stones = St_BoardStones;
    rec.stone_id = St_AddStones;
    rec.add_marks = St_Marks;
    d->sdgm_qpinfo = rec.create_SgfString();
    d->sdgm_admkinfo = TTenroSGFInfo::create_AdMkSgfString(&St_Marks);
    return d;
}
