#pragma once
#include "CKZCCSclBoardBase.h"
#include "IRecdXQBoard.h"

#include <functional>

class QMouseEvent;

// The listener's school board: takes no moves from the user, repeats the teacher's board actions
// one by one as they arrive, or all at once from the snapshot of an entry. Nothing it does is
// sent. A recorded lesson is replayed through the same operations (IRecdXQBoard).
class TKZCCSclLkOnMng : public TKZCCSclBoardBase, public IRecdXQBoard
{
public:
    TKZCCSclLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);
    ~TKZCCSclLkOnMng() override;

    bool set_MngModeToAddStart() { return do_AddStart(); }
    // A piece the board refuses is skipped and logged: a box at every listener helps no one.
    bool NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    bool NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk);
    bool clear_AddMark() { return clear_AddMarkSilent(); }
    bool set_MngModeToCBPlay()
    {
        do_CBPlay();
        return true;
    }
    bool set_NewBoardAll()
    {
        do_NewBoardAll();
        return true;
    }
    bool doqp_LoadFromString(const QString &qpstr);
    bool NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    bool set_ToStudy(bool isstdy) { return isstdy ? do_StudyBegin() : do_StudyEnd(); }
    bool doqp_goNext() { return do_goNext(); }
    bool doqp_goNext5() { return do_goNext5(); }
    bool doqp_goEnd() { return do_goEnd(); }
    bool doqp_goPres() { return do_goPres(); }
    bool doqp_goPres5() { return do_goPres5(); }
    bool doqp_goStart() { return do_goStart(); }
    bool set_ClrBoardAll() { return do_ClrBoardAll(); }
    void NtIniMng_ALL(const TCCSclBoardState &st) { ini_All(st); }

    // The relayed actions by name, as the look-on room receives them; step indexes are carried
    // by the wire and not needed: the board steps by its own.
    void NtRec_CLBD() { set_ClrBoardAll(); }
    void NtRec_CBADMD() { set_MngModeToAddStart(); }
    void NtRec_CBPYMD() { set_MngModeToCBPlay(); }
    void NtRec_NBPYMD() { set_NewBoardAll(); }
    void NtRec_LDQP(const QString &qpstr) { doqp_LoadFromString(qpstr); }
    void NtRec_GONEXT(int32_t) { doqp_goNext(); }
    void NtRec_GONEXT5(int32_t) { doqp_goNext5(); }
    void NtRec_GOEND(int32_t) { doqp_goEnd(); }
    void NtRec_GOPRES(int32_t) { doqp_goPres(); }
    void NtRec_GOPRES5(int32_t) { doqp_goPres5(); }
    void NtRec_GOSTART(int32_t) { doqp_goStart(); }
    void NtRec_CLMK() { clear_AddMark(); }
    void NtRec_STDBG() { set_ToStudy(true); }
    void NtRec_STDED() { set_ToStudy(false); }

    // ---- IRecdXQBoard: recorded lesson actions
    void ini_RoomState(int rmmode, const QString &qpinfo, int nowstpidx, const QList<TRecdPiece> &addstlist,
                       const QList<TRecdMark> &admklist, const QList<TRecdMove> &stplaymvlist,
                       const QList<TRecdMove> &ststdymvlist, const QList<TRecdMark> &stdymklist) override;
    void clear_Board() override { set_ClrBoardAll(); }
    void set_ToEditBoard() override { set_MngModeToAddStart(); }
    void add_Piece(int posx, int posy, int stcol, int sttype) override { NtRec_CBADST(posx, posy, stcol, sttype); }
    void add_Mark(const QString &admk, int posx, int posy) override { NtRec_AdMark(posx, posy, admk); }
    void play_FromSetup() override { set_MngModeToCBPlay(); }
    void play_FromStart() override { set_NewBoardAll(); }
    void load_Record(const QString &qpstr) override;
    void go_Next() override { doqp_goNext(); }
    void go_Next5() override { doqp_goNext5(); }
    void go_End() override { doqp_goEnd(); }
    void go_Back() override { doqp_goPres(); }
    void go_Back5() override { doqp_goPres5(); }
    void go_Start() override { doqp_goStart(); }
    void play_Move(const TRecdMove &mv) override { NtRec_GOSTEP(mv.srcx, mv.srcy, mv.dstx, mv.dsty); }
    void clear_Marks() override { clear_AddMark(); }
    void begin_Trial() override { set_ToStudy(true); }
    void end_Trial() override { set_ToStudy(false); }
    void show_Text(const QString &text) override
    {
        if (on_Text)
            on_Text(text);
    }
    void add_SmcDgm(const TKZHanvoSmcDgm &dgm) override
    {
        if (on_Dgm)
            on_Dgm(dgm);
    }
    void set_StoneSoundAffect(bool issd) { is_playSound = issd; }

    std::function<void()> on_RecordLoaded;
    std::function<void(const QString &)> on_Text;
    std::function<void(const TKZHanvoSmcDgm &)> on_Dgm;

private:
    void ShowCtrl_MarksMouseDown(QMouseEvent *e);
};
