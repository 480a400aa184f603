#pragma once
#include "CKZICQiPu.h"
#include "CKZICShowManagerInterface.h"
#include "IRecdXQBoard.h"

#include <functional>
#include <memory>

// The pupil's mirror of a teacher's chess demonstration board: every change comes from a teacher
// action, live or read back from a lesson recording. Board modes (fixed: they travel in the room
// state and in recordings): -1 empty, 1 set-up, 2 play from the set-up, 3 study on 2, 4 play from
// the start position, 5 study on 4, 6 loaded record, 7 study on 6.
class TKZICSclLkOnMng : public TKZICShowManagerInterface, public IRecdXQBoard
{
public:
    TKZICSclLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr);
    ~TKZICSclLkOnMng() override;

    bool set_ClrBoardAll();
    bool set_MngModeToAddStart();
    void NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    void NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk);
    bool clear_AddMark();
    bool set_MngModeToCBPlay();
    bool set_NewBoardAll();
    bool doqp_LoadFromString(const QString &qpstr);
    void NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);
    bool doqp_goStart();
    bool doqp_goPres();
    bool doqp_goPres5();
    int32_t doqp_goNext();
    int32_t doqp_goNext5();
    int32_t doqp_goEnd();
    int32_t doqp_goJump(int32_t stdx);
    bool set_ToStudy(bool isstdy);
    void NtIniMng_ALL(int32_t rmmode, const QString &qpinfo, int32_t nowstpidx, const QList<KZIC_Stone> &addstlist,
                      const QList<KZIC_MARK> &admklist, const QList<KZIC_MOVPOS> &stplaymvlist,
                      const QList<KZIC_MOVPOS> &ststdymvlist, const QList<KZIC_MARK> &stdymklist);
    QString get_NowStdyDlgQPString() const;
    void to_PaintAddMark();
    void to_ResizeBdSize();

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
    void play_Move(const TRecdMove &mv) override { NtRec_GOSTEP(mv.srcx, mv.srcy, mv.dstx, mv.dsty, mv.bgchg); }
    void clear_Marks() override { clear_AddMark(); }
    void begin_Trial() override { set_ToStudy(true); }
    void end_Trial() override { set_ToStudy(false); }
    void show_Text(const QString &text) override;
    void add_SmcDgm(const TKZHanvoSmcDgm &dgm) override;

    // Where the room takes what the board does not show: refusals (a piece the board cannot
    // place, a record that does not read) for its message box, loaded records, texts and diagrams.
    std::function<void(const QString &)> on_Note;
    std::function<void()> on_RecordLoaded;
    std::function<void(const QString &)> on_Text;
    std::function<void(const TKZHanvoSmcDgm &)> on_Dgm;

    QList<KZIC_Stone> St_BoardStones;
    QList<KZIC_MOVPOS> St_AddMoves;
    QList<KZIC_MOVPOS> Ply_AddMoves;
    std::unique_ptr<TKZICQiPu> Manul_Chs;
    int32_t Index_QPStep = -1;
    int32_t Index_StdStep = -1;
    QList<KZIC_MARK> Add_Marks;
    int32_t add_mode = -1;
    KZIC_Stone add_stone;

protected:
    // While true a set-up piece the board refuses is dropped without a note (the teacher's own
    // state rebuilt after his come-back).
    bool quiet_SetUp = false;

private:
    int32_t record_Steps() const { return int32_t(Manul_Chs->stone_id.size()); }
    void set_RecordStart();
    bool logic_RecordNext();
    bool is_StudyMode() const { return Mng_Mode == 3 || Mng_Mode == 5 || Mng_Mode == 7; }
    void take_BackStudy();
    void draw_Marks(const QList<KZIC_MARK> &marks);
    void note(const QString &key);
};
