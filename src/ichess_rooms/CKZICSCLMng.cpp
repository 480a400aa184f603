/*
 * Runs the teacher's side of a school-room board: each change is first made on the local board,
 * mostly by the base class method of the same name, and a request with Room_ID goes out through
 * scl_Bean() only once that has succeeded. A refused change therefore sends nothing, and without a
 * bean the board still works locally. Mouse events arrive from the marks layer and end in
 * click_Square, which places a piece or mark, selects a piece or plays a move, depending on
 * Mng_Mode and add_mode. Marks cleared as a side effect need their own request, so several methods
 * note whether there were any before they call the base.
 */
#include "CKZICSCLMng.h"

#include "CKZICPaintCtrl.h"
#include "CKZIChsTrsBean.h"
#include "CTenroLayerBoardCtrl.h"
#include "CTenroRecdUtils.h"

#include <QFile>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStringDecoder>

namespace kzicsclmng {
// The study modes have no names here: each is its base mode plus one, so 2, 4 and 6 become 3, 5
// and 7.
enum : int32_t {
    SM_EMPTY = -1,
    SM_SETUP = 1,
    SM_PLAYSET = 2,
    SM_PLAYNEW = 4,
    SM_RECORD = 6,
};
// Marks are lettered by their count, so 26 is as far as A to Z reaches.
constexpr int32_t SM_MAXMARKS = 26;

bool scl_IsStudy(int32_t md)
{
    return md == 3 || md == 5 || md == 7;
}

TKZIChsTrsBean *scl_Bean()
{
    return ichsTrsBean();
}
} // namespace kzicsclmng

using namespace kzicsclmng;

// The handlers capture this, so they must not outlive the object; the destructor takes them off
// the layer again.
TKZICSCLMng::TKZICSCLMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICSclLkOnMng(owner, resmix, host)
{
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = [this](QMouseEvent *e) { MkLayer_MouseDown(int(e->position().x()), int(e->position().y())); };
        l->on_MouseMove = [this](QMouseEvent *e) { MkLayer_MouseMove(int(e->position().x()), int(e->position().y())); };
        l->on_MouseLeave = [this] { MkLayer_MouseLeave(); };
    }
}

TKZICSCLMng::~TKZICSCLMng()
{
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
        l->on_MouseLeave = nullptr;
    }
}

void TKZICSCLMng::box(const char *key)
{
    if (on_Box)
        on_Box(QString::fromLatin1(key));
}

// had must be read before the base call that empties Add_Marks; afterwards the list can no longer
// tell.
void TKZICSCLMng::send_ClrMarksIf(bool had)
{
    if (had && scl_Bean())
        scl_Bean()->dts_IChsSclAppCLMK(Room_ID);
}

bool TKZICSCLMng::set_AddToBoardStone(const KZIC_Stone &st)
{
    // An unknown type or colour leaves the piece chosen before and add_mode as they were.
    if (st.c_type <= 0 || st.c_type > KZIC_ST_PAWN || (st.c_col != KZIC_COL_WHITE && st.c_col != KZIC_COL_BLACK))
        return false;
    add_stone.c_type = st.c_type;
    add_stone.c_col = st.c_col;
    add_mode = 1;
    return true;
}

// ---- modes

bool TKZICSCLMng::set_MoadToAdd(bool on)
{
    // In a study branch the switch is local: off resets add_mode, on changes nothing, and no
    // request is sent.
    if (scl_IsStudy(Mng_Mode)) {
        if (!on)
            add_mode = -1;
        return true;
    }
    if (on) {
        // The base accepts this from the empty mode only, so a board in use must be cleared first.
        if (!TKZICSclLkOnMng::set_MngModeToAddStart())
            return false;
        if (scl_Bean())
            scl_Bean()->dts_IChsSclAppCBADMD(Room_ID);
        return true;
    }
    if (Mng_Mode != SM_SETUP)
        return false;
    // Only the result -2 keeps the board in set-up. The test comes before the mode change, because
    // that change copies the pieces into the record as its opening position.
    if (the_board->is_ValidAddStones() == -2) {
        box("MSG_ICKINGMUSTBE");
        return false;
    }
    TKZICSclLkOnMng::set_MngModeToCBPlay();
    // The base call leaves add_mode alone, so it is reset here; otherwise a piece or mark tool
    // picked in set-up would stay chosen.
    add_mode = -1;
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppCBPYMD(Room_ID);
    return true;
}

bool TKZICSCLMng::set_ToStudy(bool on)
{
    // Entering and leaving study both empty Add_Marks, so their state is taken first. The clear
    // request then goes out ahead of the one for the study mode.
    const bool had = !Add_Marks.isEmpty();
    if (!TKZICSclLkOnMng::set_ToStudy(on))
        return false;
    send_ClrMarksIf(had);
    if (scl_Bean()) {
        if (on)
            scl_Bean()->dts_IChsSclAppSTDBG(Room_ID);
        else
            scl_Bean()->dts_IChsSclAppSTDED(Room_ID);
    }
    return true;
}

bool TKZICSCLMng::set_NewBoardAll()
{
    TKZICSclLkOnMng::set_NewBoardAll();
    set_Resize();
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppNBPYMD(Room_ID);
    return true;
}

bool TKZICSCLMng::set_ClrBoardAll()
{
    // The base refuses when the board is already in the empty mode, so clearing twice sends one
    // request.
    if (!TKZICSclLkOnMng::set_ClrBoardAll())
        return false;
    set_Resize();
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppCLBD(Room_ID);
    return true;
}

bool TKZICSCLMng::clear_AddMark()
{
    // False means that the list held no marks; nothing is sent then, though the drawn marks are
    // wiped all the same.
    if (!TKZICSclLkOnMng::clear_AddMark())
        return false;
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppCLMK(Room_ID);
    return true;
}

// ---- navigation: the step index sent is the record step after the move

bool TKZICSCLMng::doqp_goStart()
{
    // Stepping back empties Add_Marks in a study branch only. In set-up and play the marks survive
    // the step, so they must not lead to a clear request.
    const bool had = scl_IsStudy(Mng_Mode) && !Add_Marks.isEmpty();
    if (!TKZICSclLkOnMng::doqp_goStart())
        return false;
    send_ClrMarksIf(had);
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGOSTART(Room_ID, Index_QPStep);
    return true;
}

bool TKZICSCLMng::doqp_goPres5()
{
    const bool had = scl_IsStudy(Mng_Mode) && !Add_Marks.isEmpty();
    if (!TKZICSclLkOnMng::doqp_goPres5())
        return false;
    send_ClrMarksIf(had);
    // Index_QPStep already holds the new step: a record at step 7 sends 2, and one at step 3 sends
    // 0.
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGOPRES5(Room_ID, Index_QPStep);
    return true;
}

bool TKZICSCLMng::doqp_goPres()
{
    const bool had = scl_IsStudy(Mng_Mode) && !Add_Marks.isEmpty();
    if (!TKZICSclLkOnMng::doqp_goPres())
        return false;
    send_ClrMarksIf(had);
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGOPRES(Room_ID, Index_QPStep);
    return true;
}

bool TKZICSCLMng::doqp_goNext()
{
    // Going forward works in record mode only and leaves Add_Marks alone, so no clear request is
    // needed. At the record's end the base returns 0 and nothing is sent.
    if (!TKZICSclLkOnMng::doqp_goNext())
        return false;
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGONEXT(Room_ID, Index_QPStep);
    return true;
}

bool TKZICSCLMng::doqp_goNext5()
{
    if (!TKZICSclLkOnMng::doqp_goNext5())
        return false;
    // Fewer than five moves may be left: from step 18 of 20 the index sent is 20.
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGONEXT5(Room_ID, Index_QPStep);
    return true;
}

bool TKZICSCLMng::doqp_goEnd()
{
    if (!TKZICSclLkOnMng::doqp_goEnd())
        return false;
    // When the board refuses a move of the record, the index sent is the step reached, not the
    // number of moves.
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGOEND(Room_ID, Index_QPStep);
    return true;
}

// ---- records

bool TKZICSCLMng::doqp_LoadFromFile(const QString &path)
{
    QFile f(path);
    // A record is a few kilobytes; anything far larger is not one and is not read whole.
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 9 || f.size() > MAX_QPFILE) {
        box("ERR_SGFERROR");
        return false;
    }
    const QByteArray raw = f.readAll();
    // An encoding is found when the bytes give it away, as a byte order mark does; otherwise the
    // text is read in the system's local encoding.
    auto enc = QStringConverter::encodingForData(raw);
    QString text;
    if (enc) {
        QStringDecoder dec(*enc);
        text = dec(raw);
    } else {
        text = QString::fromLocal8Bit(raw);
    }
    // A byte order mark left after decoding would stand before the record's first character.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return doqp_LoadFromString(text, true);
}

bool TKZICSCLMng::doqp_LoadFromString(const QString &qpstr, bool announce)
{
    // The teacher picked this record: one that does not read is told in a box, as a bad file is,
    // not in a room notice that scrolls away.
    if (TKZICQiPu().loadFromString(qpstr) < 0) {
        box("ERR_SGFERROR");
        return false;
    }
    // The text is parsed a second time here: the trial above used a throw-away record and left the
    // board untouched, while this call replaces the record and the mode.
    if (!TKZICSclLkOnMng::doqp_LoadFromString(qpstr))
        return false;
    set_Resize();
    to_PaintAddMark();
    // The request carries the whole text; with announce false the record is loaded on this board
    // alone.
    if (announce && scl_Bean())
        scl_Bean()->dts_IChsSclAppLDQP(Room_ID, qpstr);
    return true;
}

void TKZICSCLMng::NtIni_Mng_ALL(int32_t rmmode, const QString &qpinfo, int32_t nowstpidx,
                                const QList<KZIC_Stone> &addstlist, const QList<KZIC_MARK> &admklist,
                                const QList<KZIC_MOVPOS> &stplaymvlist, const QList<KZIC_MOVPOS> &ststdymvlist,
                                const QList<KZIC_MARK> &stdymklist)
{
    // The pupils' logic without a request: the marks a replayed move clears are cleared here only.
    // A kept piece the board refuses is skipped without a word: the teacher placed nothing.
    const QScopedValueRollback<bool> quiet(quiet_SetUp, true);
    // quiet_SetUp gets its former value back when this method ends, by whatever path, so refused
    // pieces are reported again afterwards.
    NtIniMng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    set_Resize();
    to_PaintAddMark();
}

// ---- the mouse

bool TKZICSCLMng::add_MarkAt(int32_t bx, int32_t by)
{
    if (Add_Marks.size() >= SM_MAXMARKS)
        return false;
    // The count picks the letter: no marks yet gives A, two give C, and 25 give Z.
    const QString letter(QChar(char16_t(u'A' + Add_Marks.size())));
    NtRec_AdMark(bx, by, letter);
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppCBADMK(Room_ID, bx, by, letter);
    return true;
}

bool TKZICSCLMng::add_StoneAt(int32_t bx, int32_t by)
{
    // No piece has been chosen yet, so the click has nothing to place.
    if (add_stone.c_type <= 0 || (add_stone.c_col != KZIC_COL_WHITE && add_stone.c_col != KZIC_COL_BLACK))
        return false;
    // The position goes into a copy, so add_stone stays the chosen kind for the next click.
    KZIC_Stone st = add_stone;
    st.c_pos = QPoint(bx, by);
    if (!the_board->add_OneStoneInBD(st, QPoint(bx, by))) {
        box("ERR_ICHSADSTPOS");
        return false;
    }
    paint_ctrl->Draw_Stone(bx, by, is_WhiteDown, the_board.get());
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppCBADST(Room_ID, bx, by, st.c_col, st.c_type);
    return true;
}

// Plays the selected piece from sel_pos to dst. The local board judges the move first; an illegal
// one is neither sent nor kept. The order after that matters: the move request goes out, then
// clear_AddMark sends its own request if there were marks, and the move is put in the list of the
// current mode.
void TKZICSCLMng::play_Self(QPoint dst)
{
    KZIC_MOVPOS m;
    m.src_pos = sel_pos;
    m.dst_pos = dst;
    // -1 stands for no promotion; the value is read again after the move has been played.
    int32_t pawnChange = -1;
    const int32_t r = dotrs_GoStoneSelf(m, pawnChange);
    if (r == KZIC_MV_ILLEGAL)
        return;
    if (scl_Bean())
        scl_Bean()->dts_IChsSclAppGOSTEP(Room_ID, m.src_pos.x(), m.src_pos.y(), dst.x(), dst.y(), pawnChange);
    clear_AddMark();
    // The promotion and castling fields must be filled before the move is appended, since the
    // lists keep it for recordings and for the study window.
    m.pwn_chg = pawnChange;
    m.is_kcmv = r == KZIC_MV_CASTLE;
    if (Mng_Mode == SM_PLAYSET || Mng_Mode == SM_PLAYNEW) {
        Ply_AddMoves.append(m);
    } else if (scl_IsStudy(Mng_Mode)) {
        // List and counter grow together, so that stepping back knows how many moves belong to the
        // branch.
        St_AddMoves.append(m);
        ++Index_StdStep;
    }
    // These results are legal moves as well, already sent and kept by now; the box only tells how
    // the game stands.
    if (r == KZIC_MV_KILLKING)
        box("MSG_CHSKILLKING");
    else if (r == KZIC_MV_MATE)
        box("MSG_CHSKINGBEDD");
    else if (r == KZIC_MV_STALEMATE)
        box("MSG_CHSBIHE");
}

void TKZICSCLMng::click_Square(int32_t bx, int32_t by)
{
    if (!CKZICLogicDef::is_OnBoard(bx, by) || Mng_Mode == SM_EMPTY)
        return;
    // In set-up a click never selects or plays: add_mode 2 places a mark, 1 places a piece, and
    // other values ignore it.
    if (Mng_Mode == SM_SETUP) {
        if (add_mode == 2)
            add_MarkAt(bx, by);
        else if (add_mode == 1)
            add_StoneAt(bx, by);
        return;
    }
    // A loaded record is only stepped through; the teacher plays in a study branch.
    if (Mng_Mode == SM_RECORD || paint_ctrl->is_Moving() || is_GentShowing())
        return;
    if (scl_IsStudy(Mng_Mode) && add_mode == 2) {
        add_MarkAt(bx, by);
        return;
    }
    const QPoint b(bx, by);
    // sel_pos is compared as a board square, while do_selStone takes the square as seen on the
    // screen, so both forms are needed.
    const QPoint s = TKZICPaintCtrl::to_Screen(b, is_WhiteDown);
    const int32_t col = get_StoneCol(b);
    // A negative x means that nothing is selected; the first click must then hit a piece.
    if (sel_pos.x() < 0) {
        if (col > 0)
            do_selStone(s.x(), s.y());
        return;
    }
    if (b == sel_pos)
        return;
    // A second piece of the same colour replaces the selection instead of being taken as a target.
    // The old selection and its marks go first.
    if (col > 0 && col == get_StoneCol(sel_pos)) {
        sel_pos = QPoint(-1, -1);
        to_clrMoveMark(true);
        do_selStone(s.x(), s.y());
        return;
    }
    // play_Self reads sel_pos as the source, so the selection is dropped only afterwards. It is
    // dropped after an illegal move too, and the piece must be picked again.
    play_Self(b);
    sel_pos = QPoint(-1, -1);
}

void TKZICSCLMng::MkLayer_MouseDown(int32_t x, int32_t y)
{
    const QPoint s = transClickPosToLogicPos(x, y);
    if (s.x() < 0 || s.y() < 0 || !CKZICLogicDef::is_OnBoard(s))
        return;
    // to_Screen serves here to get from the screen back to the board, which relies on turning the
    // board twice giving the first square again.
    const QPoint b = TKZICPaintCtrl::to_Screen(s, is_WhiteDown);
    click_Square(b.x(), b.y());
}

void TKZICSCLMng::MkLayer_MouseMove(int32_t x, int32_t y)
{
    if ((Mng_Mode >= 2 && Mng_Mode <= 5) || Mng_Mode == 7)
        to_Paint_MouseMove(x, y);
}

void TKZICSCLMng::MkLayer_MouseLeave()
{
    if (Mng_Mode >= 2 && Mng_Mode <= 5)
        to_Paint_MouseMove(-1, -1);
}

// ---- recording

QByteArray TKZICSCLMng::crt_IniAction() const
{
    // Which lists are filled depends on the mode. Mode 3 gives pieces, set-up marks, play moves,
    // study moves and study marks; mode 7 gives the record text, its step, study moves and study
    // marks.
    QList<TRecdPiece> pcs;
    QList<TRecdMark> setmk, stdmk;
    QList<TRecdMove> play, study;
    const auto mark = [](const KZIC_MARK &m) { return TRecdMark{m.mk_val, m.mk_pos.x(), m.mk_pos.y()}; };
    const auto move = [](const KZIC_MOVPOS &m) {
        return TRecdMove{m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg};
    };
    // Modes 4 and 5 begin from the normal start position, so they need no pieces or set-up marks.
    const bool setup = Mng_Mode >= 1 && Mng_Mode <= 3;
    // In set-up mode the pieces stand on the board only; from play on the record holds them.
    const QList<KZIC_Stone> &stones = Mng_Mode == SM_SETUP ? the_board->add_stones : Manul_Chs->add_stones;
    // Once play has begun, Add_Marks may hold study marks instead, so the set-up marks are read
    // from the record's copy.
    const QList<KZIC_MARK> &setmarks = Mng_Mode == SM_SETUP ? Add_Marks : Manul_Chs->add_marks;
    if (setup) {
        for (const KZIC_Stone &st : stones)
            pcs.append({st.c_pos.x(), st.c_pos.y(), st.c_col, st.c_type});
        for (const KZIC_MARK &m : setmarks)
            setmk.append(mark(m));
    }
    // Study modes 3 and 5 include the play moves as well, because the branch starts from the
    // position after them.
    if (Mng_Mode >= 2 && Mng_Mode <= 5)
        for (const KZIC_MOVPOS &m : Ply_AddMoves)
            play.append(move(m));
    if (scl_IsStudy(Mng_Mode)) {
        for (const KZIC_MOVPOS &m : St_AddMoves)
            study.append(move(m));
        for (const KZIC_MARK &m : Add_Marks)
            stdmk.append(mark(m));
    }
    const bool rec = Mng_Mode == SM_RECORD || Mng_Mode == 7;
    return TTenroRecdUtils::crtMB_IC_INI(Mng_Mode, rec ? Manul_Chs->get_SaveQiPuString() : QString(),
                                         rec ? Index_QPStep : 0, pcs, setmk, play, study, stdmk);
}
