/*
 * Runs the teacher's side of a lesson board: each operation is first carried out locally by a do_
 * method and then reported to the server through Trs_Bean under Room_ID. An operation that fails
 * locally returns before its report, so the server does not hear of it. Without a Trs_Bean the
 * board still works, just silently. Mouse presses are turned into board points and go to
 * click_Point, which sets marks, places stones or moves pieces according to Mng_Mode and add_mode.
 * Operations that may wipe the letter marks note beforehand whether there were any, so that
 * send_ClrMark reports only a real clearing.
 */
#include "CKZCCSCLMng.h"
#include "CCChessLog.h"

#include "CKZCChsTrsBean.h"

#include <QFile>
#include <QMouseEvent>

TKZCCSCLMng::TKZCCSCLMng(QWidget *owner, TTenroResourceMIX *resmix, TKZCChsTrsBean *trs, ICCBoardHost *host)
    : TKZCCSclBoardBase(owner, resmix, host), Trs_Bean(trs)
{
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MarksMouseDown(e); };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) { ShowCtrl_MarksMouseMove(e); };
    }
}

TKZCCSCLMng::~TKZCCSCLMng()
{
    // The handlers hold this object's pointer; a mouse event arriving after its destruction would
    // otherwise call into freed memory.
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
        paint_ctrl->ctl_marks->on_MouseMove = nullptr;
    }
}

void TKZCCSCLMng::send_ClrMark(bool had)
{
    if (had && Trs_Bean)
        Trs_Bean->dts_CChsSclAppCLMK(Room_ID);
}

bool TKZCCSCLMng::set_MoadToAdd(bool isadd)
{
    if (isadd) {
        // Only a board with no mode yet starts the set-up and tells the server. In a study the
        // call succeeds without sending anything.
        if (Mng_Mode == SCLMD_NONE) {
            do_AddStart();
            if (Trs_Bean)
                Trs_Bean->dts_CChsSclAppCBADMD(Room_ID);
            return true;
        }
        return is_StudyMode();
    }
    if (Mng_Mode == SCLMD_CBADD) {
        set_CBToPlay();
        // set_CBToPlay returns nothing, so its success is read from the mode, which a refused
        // position leaves at SCLMD_CBADD.
        return Mng_Mode == SCLMD_CBPLAY;
    }
    if (is_StudyMode()) {
        add_mode = -1;
        return true;
    }
    return false;
}

void TKZCCSCLMng::set_CBToPlay()
{
    const int32_t v = the_board->is_ValidAddStones();
    // Both codes refuse the position, each with its own message; the mode is kept and nothing is
    // sent.
    if (v == -2 || v == -1) {
        msg(v == -2 ? "MSG_CCKINGMUSTBE" : "MSG_CCKINGCNOTFCIN");
        return;
    }
    do_CBPlay();
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppCBPYMD(Room_ID);
}

bool TKZCCSCLMng::set_ClrBoardAll()
{
    if (!do_ClrBoardAll())
        return false;
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppCLBD(Room_ID);
    return true;
}

bool TKZCCSCLMng::set_NewBoardAll()
{
    do_NewBoardAll();
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppNBPYMD(Room_ID);
    return true;
}

bool TKZCCSCLMng::set_ToStudy(bool isstdy)
{
    // Taken before the switch, since that may clear the marks. The clearing is sent only if marks
    // existed and none are left, and it goes out ahead of the study message.
    const bool hadmarks = !Add_Marks.isEmpty();
    if (isstdy ? !do_StudyBegin() : !do_StudyEnd())
        return false;
    send_ClrMark(hadmarks && Add_Marks.isEmpty());
    if (Trs_Bean) {
        if (isstdy)
            Trs_Bean->dts_CChsSclAppSTDBG(Room_ID);
        else
            Trs_Bean->dts_CChsSclAppSTDED(Room_ID);
    }
    return true;
}

bool TKZCCSCLMng::clear_AddMark()
{
    if (!clear_AddMarkSilent())
        return false;
    send_ClrMark(true);
    return true;
}

// A step back in a study (and five or all back in a record) clears the letter marks, which the
// server hears of before the step; one step back in a record only rubs them off the board.
#define TKZCCSCLMNG_NAV(op, base, sender, clearsmarks)                                                                 \
    bool TKZCCSCLMng::op()                                                                                             \
    {                                                                                                                  \
        const bool hadmarks = !Add_Marks.isEmpty() && (clearsmarks);                                                   \
        if (!base())                                                                                                   \
            return false;                                                                                              \
        send_ClrMark(hadmarks &&Add_Marks.isEmpty());                                                                  \
        if (Trs_Bean)                                                                                                  \
            Trs_Bean->sender(Room_ID, Index_QPStep);                                                                   \
        return true;                                                                                                   \
    }

// In all six the mark test runs before the step and Index_QPStep is read after it, so the server
// gets the index the board has reached. For doqp_goPres in SCLMD_QP the test is false, so no
// clearing is sent even if the marks are gone.
TKZCCSCLMNG_NAV(doqp_goNext, do_goNext, dts_CChsSclAppGONEXT, true)
TKZCCSCLMNG_NAV(doqp_goNext5, do_goNext5, dts_CChsSclAppGONEXT5, true)
TKZCCSCLMNG_NAV(doqp_goEnd, do_goEnd, dts_CChsSclAppGOEND, true)
TKZCCSCLMNG_NAV(doqp_goPres, do_goPres, dts_CChsSclAppGOPRES, Mng_Mode != SCLMD_QP)
TKZCCSCLMNG_NAV(doqp_goPres5, do_goPres5, dts_CChsSclAppGOPRES5, true)
TKZCCSCLMNG_NAV(doqp_goStart, do_goStart, dts_CChsSclAppGOSTART, true)

#undef TKZCCSCLMNG_NAV

bool TKZCCSCLMng::doqp_LoadFromFile(const QString &path)
{
    QFile f(path);
    QString text;
    // The tests run in this order so that a file of the wrong size is turned down before it is
    // read; the smallest size let through is ten bytes.
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 9 || f.size() > TKZCCQiPu::MAX_FILE_BYTES
        || !TKZCCQiPu::decode_FileBytes(f.readAll(), text)) {
        msg("ERR_SGFERROR");
        return false;
    }
    return doqp_LoadFromString(text, true);
}

bool TKZCCSCLMng::doqp_LoadFromString(const QString &qpstr, bool issend)
{
    if (!do_LoadQP(qpstr)) {
        // The teacher picked this record, from a file or from the server's list: one that does
        // not read is told in a box, not in a room notice that scrolls away.
        msg("ERR_SGFERROR");
        return false;
    }
    // The text is sent just as it was loaded, and only after the local board has accepted it.
    if (issend && Trs_Bean)
        Trs_Bean->dts_CChsSclAppLDQP(Room_ID, qpstr);
    return true;
}

// ---- clicks ----

void TKZCCSCLMng::do_AddMark(const QPoint &bp)
{
    if (Add_Marks.size() >= MAX_MARKS)
        return;
    // The letter follows from the number of marks already set: none gives A, two give C. It is
    // worked out before do_PutMark, which may change that number.
    const QString letter(QChar(u'A' + int(Add_Marks.size())));
    do_PutMark(bp, letter);
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppCBADMK(Room_ID, bp.x(), bp.y(), letter);
}

void TKZCCSCLMng::do_AddStone(const QPoint &bp)
{
    // With no valid stone chosen the click is ignored silently; a point that the board refuses
    // gets a message instead.
    if (add_stone.c_type <= 0 || (add_stone.c_col != KZCC_COL_RED && add_stone.c_col != KZCC_COL_BLACK))
        return;
    if (!do_PlaceStone(bp.x(), bp.y(), add_stone.c_col, add_stone.c_type)) {
        msg("ERR_CCHSADSTPOS");
        return;
    }
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppCBADST(Room_ID, bp.x(), bp.y(), add_stone.c_col, add_stone.c_type);
}

void TKZCCSCLMng::click_Point(const QPoint &bp)
{
    if (!kzcc_OnBoard(bp) || Mng_Mode == SCLMD_NONE || Mng_Mode == SCLMD_QP)
        return;
    if (Mng_Mode == SCLMD_CBADD) {
        if (add_mode == 2)
            do_AddMark(bp);
        else if (add_mode == 1)
            do_AddStone(bp);
        // While a position is being set up, a click never goes on to move a piece, whatever
        // add_mode holds.
        return;
    }
    if (is_StudyMode() && add_mode == 2) {
        do_AddMark(bp);
        return;
    }
    if (sel_pos.x() < 0 || sel_pos.y() < 0) {
        // Pieces of either colour can be picked up; neither side nor turn is checked at this
        // point.
        if (the_board->get_StoneAt(bp).is_Occupied()) {
            sel_pos = bp;
            if (is_playSound)
                PlaySoundOfSel();
            repaint_Mark();
        }
        return;
    }
    const QPoint src = sel_pos;
    const bool hadmarks = !Add_Marks.isEmpty();
    const int32_t rst = do_Step(src, bp);
    // The selection is dropped whether or not the step was accepted, so after a refused move the
    // piece has to be picked again.
    sel_pos = QPoint(-1, -1);
    if (rst == KZCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    if (Trs_Bean)
        Trs_Bean->dts_CChsSclAppGOSTEP(Room_ID, src.x(), src.y(), bp.x(), bp.y());
    // Here the step is reported before the clearing of the marks, the reverse of the navigation
    // methods.
    send_ClrMark(hadmarks);
    // Both results belong to a step already made and reported; they only add a message.
    if (rst == KZCC_MV_NOREPLY)
        msg("MSG_CHSKINGBEDD");
    else if (rst == KZCC_MV_KILLKING)
        msg("MSG_CHSKILLKING");
}

void TKZCCSCLMng::ShowCtrl_MarksMouseDown(QMouseEvent *e)
{
    QPoint cell;
    transClickPosToLogicPos(int32_t(e->position().x()), int32_t(e->position().y()), cell);
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QPoint bp = to_Cell(cell);
    if (e->button() == Qt::RightButton) {
        show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), bp);
        return;
    }
    click_Point(bp);
}

void TKZCCSCLMng::ShowCtrl_MarksMouseMove(QMouseEvent *e)
{
    // Pointer tracking is off in the modes where a click cannot move a piece.
    if (Mng_Mode != SCLMD_NONE && Mng_Mode != SCLMD_CBADD && Mng_Mode != SCLMD_QP)
        to_Paint_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
}
