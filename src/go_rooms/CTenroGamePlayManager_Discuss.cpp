// The discussion after a game: browsing the record, trial play with stones and labels, and the
// requests that let the other users of the room follow the discussion owner.
#include "CTenroGamePlayManager.h"

#include "CTENRONETTransActionRoot.h"

#include <algorithm>

namespace playmgr_discuss {
bool isStoneColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace playmgr_discuss

using namespace playmgr_discuss;

void TTenroGamePlayManager::send_Discuss(int32_t trsid, const QStringList &more)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, QStringList{QString::number(Room_ID)} + more);
}

void TTenroGamePlayManager::netSD_GoBack()
{
    send_Discuss(2303);
}
void TTenroGamePlayManager::netSD_GoBack5()
{
    send_Discuss(2304);
}
void TTenroGamePlayManager::netSD_GoStart()
{
    send_Discuss(2305);
}
void TTenroGamePlayManager::netSD_GoNext()
{
    send_Discuss(2306);
}
void TTenroGamePlayManager::netSD_GoNext5()
{
    send_Discuss(2307);
}
void TTenroGamePlayManager::netSD_GoJump(int32_t sdnum)
{
    send_Discuss(2308, {QString::number(sdnum)});
}
void TTenroGamePlayManager::netSD_BGStudy()
{
    send_Discuss(2309);
}
void TTenroGamePlayManager::netSD_EndStudy()
{
    send_Discuss(2310);
}
void TTenroGamePlayManager::netSD_GoStone(int32_t posx, int32_t posy, int32_t col)
{
    send_Discuss(2311, {QString::number(col), QString::number(posx), QString::number(posy)});
}
void TTenroGamePlayManager::netSD_GoMark(int32_t posx, int32_t posy, QChar mk)
{
    send_Discuss(2312, {QString(mk), QString::number(posx), QString::number(posy)});
}
void TTenroGamePlayManager::netSD_ClearMark()
{
    send_Discuss(2313);
}

// ---------------------------------------------------------------- record browsing

void TTenroGamePlayManager::reset_ToRecord()
{
    game_resetRoad(SGF_Info.game_road > 0 ? SGF_Info.game_road : Go_Road);
    Yd_index = 0;
    St_Index = 0;
}

// Puts the record's handicap and set-up stones on the board without rules; true when any.
bool TTenroGamePlayManager::put_RecSetup()
{
    bool any = false;
    for (const QPoint &p : std::as_const(SGF_Info.yield_stones))
        if (Logic_Board->is_OnBoard(p.x(), p.y())) {
            put_YieldStone(p.x(), p.y());
            any = true;
        }
    for (const TTenroStone &s : std::as_const(SGF_Info.add_stones))
        if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y) && isStoneColour(s.st_color)) {
            put_ShowStone(s.pos_x, s.pos_y, s.st_color);
            any = true;
        }
    return any;
}

int32_t TTenroGamePlayManager::set_ToDiscuss()
{
    if (SGF_Info.stone_id.isEmpty())
        return 0;
    Now_Mod = PLAYMOD_DISCUSS;
    St_Marks.clear();
    St_AddStones.clear();
    Play_Index = 0;
    reset_ToRecord();
    if (put_RecSetup())
        Yd_index = 1;
    return 1;
}

void TTenroGamePlayManager::set_DiscussOver()
{
    // The board goes back to where the game ended: the result shown beside it is that position's.
    if (Now_Mod == PLAYMOD_STUDYPLAY)
        leave_StudyPlay();
    if (Now_Mod == PLAYMOD_DISCUSS)
        jump_To(int32_t(SGF_Info.stone_id.size()), false);
    Now_Mod = PLAYMOD_NONE;
    Is_DiscussOwner = false;
    IS_INDISCONT = false;
    St_Marks.clear();
    St_AddStones.clear();
    Play_Index = 0;
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
}

// One step forward in the record: 1 when something changed.
int32_t TTenroGamePlayManager::rec_NextOne()
{
    if (Yd_index == 0) {
        Yd_index = 1;
        const bool any = put_RecSetup();
        St_Marks = SGF_Info.add_marks;
        draw_Labels();
        if (any)
            return 1;
    }
    if (St_Index >= SGF_Info.stone_id.size())
        return 0;
    const TTenroStone s = SGF_Info.stone_id[St_Index];
    // A move off the board is a pass; one the rules refuse is kept as a pass too, so that a step
    // back always takes back what the step forward put in the history.
    if (!Logic_Board->is_OnBoard(s.pos_x, s.pos_y) || !isStoneColour(s.st_color)
        || game_StepOne(s.pos_x, s.pos_y, s.st_color) != 1)
        go_PassOne(isStoneColour(s.st_color) ? s.st_color : (St_Index % 2 == 0 ? STONE_BLACK : STONE_WHITE));
    ++St_Index;
    if (!St_Marks.isEmpty()) {
        St_Marks.clear();
        Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    }
    return 1;
}

// One step back in the record: 1 when something changed.
int32_t TTenroGamePlayManager::rec_PresOne()
{
    if (St_Index > 0) {
        game_PlayRegret();
        --St_Index;
        if (St_Index == 0 && Yd_index == 1) {
            St_Marks = SGF_Info.add_marks;
            draw_Labels();
        }
        return 1;
    }
    if (Yd_index == 1) {
        St_Marks.clear();
        reset_ToRecord();
        return 1;
    }
    return 0;
}

int32_t TTenroGamePlayManager::step_Pres()
{
    if (Now_Mod == PLAYMOD_STUDYPLAY)
        return trial_Back();
    if (Now_Mod == PLAYMOD_DISCUSS)
        return rec_PresOne();
    return 0;
}

int32_t TTenroGamePlayManager::go_Next(bool ntsd)
{
    if (Now_Mod != PLAYMOD_DISCUSS || rec_NextOne() == 0)
        return 0;
    if (ntsd)
        netSD_GoNext();
    return 1;
}

int32_t TTenroGamePlayManager::go_RecNext()
{
    return go_Next(false);
}

int32_t TTenroGamePlayManager::go_Next5()
{
    if (Now_Mod != PLAYMOD_DISCUSS)
        return 0;
    const int32_t r = go_RecNext5();
    if (r)
        netSD_GoNext5();
    return r;
}

int32_t TTenroGamePlayManager::go_RecNext5()
{
    if (Now_Mod != PLAYMOD_DISCUSS)
        return 0;
    const bool sound = Is_SoundPlay;
    int32_t any = 0;
    for (int k = 0; k < 5; ++k) {
        Is_SoundPlay = sound && k == 4;
        any |= rec_NextOne();
    }
    Is_SoundPlay = sound;
    return any;
}

int32_t TTenroGamePlayManager::go_Pres(bool ntsd)
{
    const int32_t r = step_Pres();
    if (r && ntsd)
        netSD_GoBack();
    return r;
}

int32_t TTenroGamePlayManager::go_RecPres()
{
    return go_Pres(false);
}

int32_t TTenroGamePlayManager::go_Pres5()
{
    const int32_t r = go_RecPres5();
    if (r)
        netSD_GoBack5();
    return r;
}

int32_t TTenroGamePlayManager::go_RecPres5()
{
    int32_t any = 0;
    for (int k = 0; k < 5; ++k)
        any |= step_Pres();
    return any;
}

int32_t TTenroGamePlayManager::go_Start(bool ntsd)
{
    int32_t r = 0;
    if (Now_Mod == PLAYMOD_STUDYPLAY) {
        r = trial_Clear();
    } else if (Now_Mod == PLAYMOD_DISCUSS && (St_Index > 0 || Yd_index > 0)) {
        St_Marks.clear();
        reset_ToRecord();
        r = 1;
    }
    if (r && ntsd)
        netSD_GoStart();
    return r;
}

int32_t TTenroGamePlayManager::go_RecStart()
{
    return go_Start(false);
}

// Replays or takes back silently to move num, repaints once and sounds once.
int32_t TTenroGamePlayManager::jump_To(int32_t num, bool ntsd)
{
    if (Now_Mod != PLAYMOD_DISCUSS || num <= 0)
        return 0;
    num = std::min<int32_t>(num, int32_t(SGF_Info.stone_id.size()));
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    int32_t any = 0;
    while (St_Index < num && rec_NextOne())
        any = 1;
    while (St_Index > num && rec_PresOne())
        any = 1;
    Is_SoundPlay = sound;
    if (!any)
        return 0;
    to_Repaint();
    if (Is_SoundPlay)
        PlaySoundOfGo();
    if (ntsd)
        netSD_GoJump(St_Index);
    return 1;
}

int32_t TTenroGamePlayManager::go_End()
{
    return jump_To(int32_t(SGF_Info.stone_id.size()), true);
}

int32_t TTenroGamePlayManager::go_ToNum(int32_t num)
{
    return jump_To(num, true);
}

int32_t TTenroGamePlayManager::go_RecJump(int32_t num)
{
    return jump_To(num, false);
}

// ---------------------------------------------------------------- trial play

void TTenroGamePlayManager::enter_StudyPlay()
{
    Now_Mod = PLAYMOD_STUDYPLAY;
    Mark_Mode = MARKMODE_ALTERNATE;
    Is_BlackTurn = true;
    St_AddStones.clear();
    Play_Index = 0;
    St_Marks.clear();
    if (St_Index > 0) {
        Is_BlackTurn = SGF_Info.stone_id[St_Index - 1].st_color != STONE_BLACK;
        Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    } else if (Yd_index == 1) {
        Is_BlackTurn = false;
        Ctrl_Show->ini_MarkLayer();
    }
}

void TTenroGamePlayManager::set_ToStudyPlay()
{
    if (Now_Mod != PLAYMOD_DISCUSS)
        return;
    netSD_BGStudy();
    enter_StudyPlay();
}

void TTenroGamePlayManager::go_RecSetStudyPlay()
{
    if (Now_Mod != PLAYMOD_DISCUSS)
        return;
    enter_StudyPlay();
    Ctrl_Show->ini_MarkRecLayer();
}

void TTenroGamePlayManager::leave_StudyPlay()
{
    trial_Clear();
    St_Marks.clear();
    Now_Mod = PLAYMOD_DISCUSS;
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    if (St_Index == 0 && Yd_index == 1) {
        St_Marks = SGF_Info.add_marks;
        draw_Labels();
    }
}

void TTenroGamePlayManager::set_ToStudyOnly()
{
    if (Now_Mod != PLAYMOD_STUDYPLAY)
        return;
    leave_StudyPlay();
    netSD_EndStudy();
}

void TTenroGamePlayManager::go_RecSetStudyOnly()
{
    if (Now_Mod == PLAYMOD_STUDYPLAY)
        leave_StudyPlay();
}

void TTenroGamePlayManager::set_MarkMode(int32_t mkmd)
{
    if (Now_Mod != PLAYMOD_STUDYPLAY || mkmd < MARKMODE_ALTERNATE || mkmd > MARKMODE_LETTER) {
        Mark_Mode = MARKMODE_ALTERNATE;
        return;
    }
    Mark_Mode = mkmd;
    if (mkmd == MARKMODE_NUMBER)
        Char_Add = QLatin1Char('1');
    else if (mkmd == MARKMODE_LETTER)
        Char_Add = QLatin1Char('A');
}

int32_t TTenroGamePlayManager::add_Stone(int32_t posx, int32_t posy, bool flag, int32_t stcol)
{
    if (!isStoneColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    if (game_StepOne(posx, posy, stcol) != 1)
        return -1;
    if (!flag)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TTenroStone(posx, posy, stcol, Play_Index));
    St_Marks.clear();
    to_RepaintNum();
    netSD_GoStone(posx, posy, stcol);
    return 1;
}

int32_t TTenroGamePlayManager::go_RecAddStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (Now_Mod != PLAYMOD_STUDYPLAY || !isStoneColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    if (game_StepOne(posx, posy, stcol) != 1)
        return -1;
    ++Play_Index;
    St_AddStones.append(TTenroStone(posx, posy, stcol, Play_Index));
    St_Marks.clear();
    to_RepaintNum();
    return 1;
}

int32_t TTenroGamePlayManager::trial_Back()
{
    if (Play_Index <= 0 || St_AddStones.isEmpty())
        return 0;
    game_PlayRegret();
    St_AddStones.removeLast();
    --Play_Index;
    Is_BlackTurn = !Is_BlackTurn;
    to_RepaintNum();
    return 1;
}

int32_t TTenroGamePlayManager::trial_Clear()
{
    int32_t any = 0;
    while (trial_Back())
        any = 1;
    return any;
}

int32_t TTenroGamePlayManager::add_CNMark(int32_t posx, int32_t posy, bool addnum)
{
    if (!Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const char16_t c = Char_Add.unicode();
    const bool inRange = addnum ? (c >= u'1' && c <= u'9') : (c >= u'A' && c <= u'Z');
    if (!inRange)
        return -1;
    const QChar mk = Char_Add;
    St_Marks.append(Stone_Mark{posx, posy, mk, -1});
    Ctrl_Show->Draw_AddChrt(posx, posy, mk);
    Char_Add = QChar(char16_t(c + 1));
    netSD_GoMark(posx, posy, mk);
    return 1;
}

void TTenroGamePlayManager::go_RecAddMark(int32_t posx, int32_t posy, QChar chr)
{
    if (!Logic_Board->is_OnBoard(posx, posy) || chr.isNull())
        return;
    St_Marks.append(Stone_Mark{posx, posy, chr, -1});
    Ctrl_Show->Draw_AddChrt(posx, posy, chr);
}

int32_t TTenroGamePlayManager::clear_Marks(bool ntsd)
{
    if (St_Marks.isEmpty())
        return 0;
    St_Marks.clear();
    // Labels start again where the chosen label mode starts them.
    Char_Add = Mark_Mode == MARKMODE_NUMBER   ? QLatin1Char('1')
               : Mark_Mode == MARKMODE_LETTER ? QLatin1Char('A')
                                              : QChar();
    if (Now_Mod == PLAYMOD_STUDYPLAY)
        to_RepaintNum();
    else
        Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    if (ntsd)
        netSD_ClearMark();
    return 1;
}

void TTenroGamePlayManager::go_RecClrMarks()
{
    clear_Marks(false);
}
