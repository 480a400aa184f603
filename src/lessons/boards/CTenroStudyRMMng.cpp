/*
 * Carries out the teacher's actions on the local board and tells the room about them. As a rule an
 * operation lets the inherited one do the work and sends its message once that has taken effect,
 * so a refused action stays silent. Clicks arrive through the board layer's handlers, are turned
 * into a board point and end in place_Stone or place_Mark. Is_BlackTurn holds the side to move and
 * is corrected here after steps back and at the start of a trial. ini_AllMng calls inherited
 * operations by their qualified names, because the ones declared here would send.
 */
#include "CTenroStudyRMMng.h"

#include "CTENRONETTransActionRoot.h"
#include "IGoBoardHost.h"

#include <QMouseEvent>

namespace studyrmmng {
QString num(int32_t v)
{
    return QString::number(v);
}
} // namespace studyrmmng

TTenroStudyRMMng::TTenroStudyRMMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host)
    : TTenroStudyRMLookOnMng(Owner, resmix, goroad, host)
{
    // Without a board layer no handler is set, and the board answers only to direct calls.
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseLeave = [this] { clear_HoverPoint(); };
        // Qt reports mouse moves without a pressed button only while tracking is on; the hover
        // stone depends on them.
        top->setMouseTracking(true);
    }
}

void TTenroStudyRMMng::send(int32_t trsid, const QStringList &params)
{
    // The room id leads the parameters, so callers pass only what follows it: a jump to move 30 in
    // room 7 goes out as "7", "30".
    QStringList p{studyrmmng::num(Room_ID)};
    p += params;
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

// ---------------------------------------------------------------- stepping

int32_t TTenroStudyRMMng::go_Next(bool ntsd)
{
    if (step_Next() != 1)
        return 0;
    if (ntsd)
        send(1508);
    return 1;
}

int32_t TTenroStudyRMMng::go_Next5()
{
    const bool sound = Is_SoundPlay;
    // Four steps run muted and the caller's setting is back for the fifth, so five moves make at
    // most one sound.
    Is_SoundPlay = false;
    int32_t moved = 0;
    for (int i = 0; i < 4; ++i)
        moved |= step_Next();
    Is_SoundPlay = sound;
    moved |= step_Next();
    if (moved)
        send(1509);
    return moved;
}

int32_t TTenroStudyRMMng::go_Pres(bool ntsd)
{
    // Marks on a free board without stones are left alone, since there is no stone to step back
    // over.
    const bool hadMarks =
        Now_Mod == STUDYMOD_FREE && !SgPlay_Marks.isEmpty() && !Logic_Board->get_History().stone_id.empty();
    if (hadMarks) // the free board's step back clears its marks first, with their message
        clear_Marks(true);
    if (step_Pres() != 1)
        return 0;
    // Outside a replay the step took back a stone placed by hand, so the turn goes to the other
    // side.
    if (Now_Mod != STUDYMOD_REPLAY)
        Is_BlackTurn = !Is_BlackTurn;
    if (ntsd)
        send(1505);
    return 1;
}

int32_t TTenroStudyRMMng::go_Pres5()
{
    int32_t moved = 0;
    // The single steps are told not to send, as one 1506 stands for all of them; a mark clear
    // inside go_Pres still sends its own 1504.
    for (int i = 0; i < 5; ++i)
        moved |= go_Pres(false);
    if (moved)
        send(1506);
    return moved;
}

int32_t TTenroStudyRMMng::go_Start(bool ntsd)
{
    // What counts as a change depends on the mode: shown moves or a set-up position in a replay,
    // stones in the history on a free board, the trial's own stones otherwise.
    bool changes = false;
    switch (Now_Mod) {
    case STUDYMOD_REPLAY: changes = St_Index > 0 || Yd_index == 1; break;
    case STUDYMOD_FREE: changes = !Logic_Board->get_History().stone_id.empty(); break;
    default: changes = Play_Index > 0; break;
    }
    if (!changes)
        return 0;
    if (Now_Mod == STUDYMOD_FREE)
        clear_Marks(true);
    // Read before the inherited call, because the turn depends on how many stones the trial had:
    // after three alternating stones the turn flips, after four it stays.
    const int32_t trial = Play_Index;
    TTenroStudyRMLookOnMng::go_Start();
    if (Now_Mod == STUDYMOD_FREE)
        Is_BlackTurn = true;
    else if (Now_Mod != STUDYMOD_REPLAY && trial % 2 == 1)
        Is_BlackTurn = !Is_BlackTurn; // back to the side that was to move when the trial began
    if (ntsd)
        send(1507);
    return 1;
}

int32_t TTenroStudyRMMng::go_End()
{
    if (Now_Mod != STUDYMOD_REPLAY || SGF_Info->stone_id.isEmpty())
        return 0;
    const int32_t n = int32_t(SGF_Info->stone_id.size());
    // At the last move already, the board is not redrawn, but the sound and the message still
    // follow.
    if (St_Index < n)
        TTenroStudyRMLookOnMng::go_ToNum(n);
    if (Is_SoundPlay)
        PlaySoundOfGo();
    send(1510, {studyrmmng::num(St_Index)});
    return 1;
}

int32_t TTenroStudyRMMng::go_ToNum(int32_t num)
{
    if (Now_Mod != STUDYMOD_REPLAY || SGF_Info->stone_id.isEmpty() || num < 1)
        return 0;
    // The limit is applied before the comparison with St_Index: in a record of 120 moves a request
    // for 300 becomes 120, and counts as no change if move 120 is already shown.
    num = qMin(num, int32_t(SGF_Info->stone_id.size()));
    if (num == St_Index)
        return 0;
    TTenroStudyRMLookOnMng::go_ToNum(num);
    if (Is_SoundPlay)
        PlaySoundOfGo();
    send(1510, {studyrmmng::num(num)});
    return 1;
}

// ---------------------------------------------------------------- trials, marks, board

int32_t TTenroStudyRMMng::set_ToStudyPlay()
{
    if (Now_Mod != STUDYMOD_REPLAY && Now_Mod != STUDYMOD_FREE)
        return 0;
    send(1513);
    TTenroStudyRMLookOnMng::set_ToStudyPlay();
    const auto &h = Logic_Board->get_History().stone_id;
    // The mode is read after the switch. A trial from a free board goes by parity, so five stones
    // leave White to move. A trial from a record gives White the move after a black stone, or at
    // move 0 when the set-up position is on the board; otherwise Black moves.
    if (Now_Mod == STUDYMOD_BOARDTRIAL)
        Is_BlackTurn = h.size() % 2 == 0;
    else
        Is_BlackTurn =
            !((St_Index > 0 && !h.empty() && h.back().st_color == STONE_BLACK) || (St_Index == 0 && Yd_index == 1));
    return 1;
}

int32_t TTenroStudyRMMng::set_ToStudyOnly()
{
    if (Now_Mod != STUDYMOD_RECTRIAL && Now_Mod != STUDYMOD_BOARDTRIAL)
        return 0;
    TTenroStudyRMLookOnMng::set_ToStudyOnly();
    send(1514);
    return 1;
}

int32_t TTenroStudyRMMng::clear_Marks(bool ntsd)
{
    // cur_Marks picks the list by mode, so marks kept in the other list neither count here nor
    // cause a message.
    if (cur_Marks().isEmpty())
        return 0;
    TTenroStudyRMLookOnMng::clear_Marks();
    if (ntsd)
        send(1504);
    return 1;
}

int32_t TTenroStudyRMMng::clear_RMBoard(bool ntsd)
{
    // The free board's marks go with their own message first, as a mark clear would send them.
    const bool hadMarks = !SgPlay_Marks.isEmpty();
    // hadMarks has to be taken before this call, which clears the board.
    TTenroStudyRMLookOnMng::clear_RMBoard();
    if (!ntsd)
        return 1;
    if (hadMarks)
        send(1504);
    send(1515, {studyrmmng::num(Go_Road)});
    return 1;
}

int32_t TTenroStudyRMMng::send_Load()
{
    // The first value tells whether the record starts from placed stones. The text is written anew
    // from the loaded record, not passed on as it was read.
    const bool setup = !SGF_Info->yield_stones.isEmpty() || !SGF_Info->add_stones.isEmpty();
    send(1512, {QString::fromLatin1(setup ? "1" : "0"), studyrmmng::num(int32_t(SGF_Info->stone_id.size())),
                SGF_Info->create_SgfString()});
    return 1;
}

int32_t TTenroStudyRMMng::load_SGFFile(const QString &filname)
{
    if (TTenroStudyRMLookOnMng::load_SGFFile(filname) != 1)
        return -1;
    return send_Load();
}

int32_t TTenroStudyRMMng::load_SGFObject(const TTenroSGFInfo *sgfobj)
{
    // The record is passed on as text, and a refused one leaves the board as it was with nothing
    // sent.
    if (!sgfobj || try_LoadSGFText(sgfobj->create_SgfString()) != 1)
        return -1;
    return send_Load();
}

int32_t TTenroStudyRMMng::load_SingleSGFString(const QString &sgfstr)
{
    // Accepted only on a free board; the mode is tested first, so in other modes the text is not
    // even read.
    if (Now_Mod != STUDYMOD_FREE || try_LoadSGFText(sgfstr) != 1)
        return -1;
    return send_Load();
}

// ---------------------------------------------------------------- clicks

bool TTenroStudyRMMng::place_Stone(int32_t posx, int32_t posy, int32_t stcol, bool turnpasses, bool tellroom)
{
    const bool hadMarks = !cur_Marks().isEmpty();
    const int32_t before = Play_Index;
    // The listener's placement clears the marks quietly; the teacher's says so first.
    add_Stone(posx, posy, stcol, !turnpasses);
    // add_Stone returns nothing, so an unchanged Play_Index is the sign that the stone was
    // refused. Both values taken above must therefore be read before the call.
    if (Play_Index == before)
        return false;
    if (hadMarks)
        send(1504);
    if (!tellroom)
        return true;
    send(1502, {studyrmmng::num(stcol), studyrmmng::num(posx), studyrmmng::num(posy)});
    if (Board_Host)
        Board_Host->send_WndMessage(2025, Room_ID, pack_Point(posx, posy, stcol));
    return true;
}

bool TTenroStudyRMMng::place_Mark(int32_t posx, int32_t posy)
{
    const QChar c = Char_Add;
    const bool digit = Mark_Mode == STUDYTOOL_DIGITS;
    // An unset character or the end sign set below fails both ranges, so the click does nothing.
    // Otherwise the character moves on by one, from C to D.
    if (digit ? (c < QLatin1Char('1') || c > QLatin1Char('9')) : (c < QLatin1Char('A') || c > QLatin1Char('Z')))
        return false;
    add_CNMark(posx, posy, c);
    // After "9" or "Z" nothing more until the tool is chosen again.
    Char_Add = (c == QLatin1Char('9') || c == QLatin1Char('Z')) ? QChar(u'\x7f') : QChar(c.unicode() + 1);
    send(1503, {QString(c), studyrmmng::num(posx), studyrmmng::num(posy)});
    if (Board_Host)
        Board_Host->send_WndMessage(2026, Room_ID, pack_Point(posx, posy, c.unicode() % 256));
    return true;
}

void TTenroStudyRMMng::click_Point(Qt::MouseButton Button, int32_t posx, int32_t posy)
{
    if (Button == Qt::RightButton || !Logic_Board->is_OnBoard(posx, posy))
        return;
    if (Now_Mod != STUDYMOD_RECTRIAL && Now_Mod != STUDYMOD_FREE && Now_Mod != STUDYMOD_BOARDTRIAL)
        return;
    switch (Mark_Mode) {
    // Only this tool passes the turn; the black and white tools place their colour and leave
    // Is_BlackTurn as it is.
    case STUDYTOOL_ALTERNATE:
        if (place_Stone(posx, posy, Is_BlackTurn ? STONE_BLACK : STONE_WHITE, true, true))
            clear_HoverPoint(); // the stone stands where the hover stone was
        break;
    case STUDYTOOL_BLACK: place_Stone(posx, posy, STONE_BLACK, false, true); break;
    case STUDYTOOL_WHITE: place_Stone(posx, posy, STONE_WHITE, false, true); break;
    case STUDYTOOL_DIGITS:
    case STUDYTOOL_LETTERS: place_Mark(posx, posy); break;
    default: break;
    }
}

void TTenroStudyRMMng::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    // A negative x stands for a mouse position off the board.
    if (p.x() < 0) {
        set_LayerCursor(5);
        clear_HoverPoint();
        return;
    }
    if (Label_Hint && !Label_Hint->isHidden())
        show_PointHint(p, X, Y);
    if (Now_Mod != STUDYMOD_RECTRIAL && Now_Mod != STUDYMOD_FREE && Now_Mod != STUDYMOD_BOARDTRIAL) {
        set_LayerCursor(5);
        clear_HoverPoint();
    } else if (Mark_Mode != STUDYTOOL_ALTERNATE) {
        set_LayerCursor(0);
        clear_HoverPoint();
    } else {
        hover_Stone(p.x(), p.y());
    }
}

void TTenroStudyRMMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    if (Button == Qt::RightButton) {
        TTenroStudyRMLookOnMng::ShowCtrl_MouseDown(Button, X, Y);
        return;
    }
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() >= 0)
        click_Point(Button, p.x(), p.y());
}

// ---------------------------------------------------------------- restoring the room

void TTenroStudyRMMng::ini_AllMng(int32_t nowsts, const QString &sgfstring, int32_t sdindex,
                                  const QList<TTenroStone> &strecd, const QList<TTenroStone> &stdystlist,
                                  const QList<Stone_Mark> &mkrecd, const QList<Stone_Mark> &stdymklist)
{
    hide_Board(true);
    TTenroStudyRMLookOnMng::clear_RMBoard();
    // The base position is rebuilt before the trial on top of it. Within each part the marks come
    // after the stones, because placing a stone clears the marks. Stones are placed with the turn
    // passing, so the side to move is right afterwards.
    if (nowsts == STUDYMOD_FREE || nowsts == STUDYMOD_BOARDTRIAL) {
        for (const TTenroStone &s : strecd)
            place_Stone(s.pos_x, s.pos_y, s.st_color, true, false);
        for (const Stone_Mark &m : mkrecd)
            add_CNMark(m.x, m.y, m.adchr);
    } else if (nowsts == STUDYMOD_REPLAY || nowsts == STUDYMOD_RECTRIAL) {
        // A negative index skips the jump and keeps the position the load left.
        if (load_SGFText(sgfstring) == 1 && sdindex >= 0)
            TTenroStudyRMLookOnMng::go_ToNum(sdindex);
    }
    if (nowsts == STUDYMOD_RECTRIAL || nowsts == STUDYMOD_BOARDTRIAL) {
        TTenroStudyRMLookOnMng::set_ToStudyPlay();
        for (const TTenroStone &s : stdystlist)
            place_Stone(s.pos_x, s.pos_y, s.st_color, true, false);
        for (const Stone_Mark &m : stdymklist)
            add_CNMark(m.x, m.y, m.adchr);
    }
    hide_Board(false);
}
