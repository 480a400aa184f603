#pragma once
#include "CKZICSclLkOnMng.h"

// The teacher's demonstration board of a chess school room. It keeps the same eight board modes
// as the pupils' board (and so reuses its logic), and sends every change the pupils must see as
// a school request. Rebuilding from the room state after a come-back (NtIni_Mng_ALL) sends
// nothing: the pupils already hold that state.
class TKZICSCLMng : public TKZICSclLkOnMng
{
public:
    TKZICSCLMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr);
    ~TKZICSCLMng() override;

    // Largest local record file read.
    static constexpr qint64 MAX_QPFILE = 4 * 1024 * 1024;

    bool set_AddToBoardStone(const KZIC_Stone &st);
    bool set_MoadToAdd(bool on);
    bool set_ToStudy(bool on);
    bool set_NewBoardAll();
    bool set_ClrBoardAll();
    bool clear_AddMark();
    bool doqp_goStart();
    bool doqp_goPres5();
    bool doqp_goPres();
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_LoadFromFile(const QString &path);
    bool doqp_LoadFromString(const QString &qpstr, bool announce);
    void NtIni_Mng_ALL(int32_t rmmode, const QString &qpinfo, int32_t nowstpidx, const QList<KZIC_Stone> &addstlist,
                       const QList<KZIC_MARK> &admklist, const QList<KZIC_MOVPOS> &stplaymvlist,
                       const QList<KZIC_MOVPOS> &ststdymvlist, const QList<KZIC_MARK> &stdymklist);

    // The whole board state as the first action of a lesson recording: mode, record and step,
    // set-up pieces and marks, play and study moves, study marks.
    QByteArray crt_IniAction() const;

    // A click on a board square (file 0-7, row 0-7 from black's side), as the mouse gives it.
    void click_Square(int32_t bx, int32_t by);
    void MkLayer_MouseDown(int32_t x, int32_t y);
    void MkLayer_MouseMove(int32_t x, int32_t y);
    void MkLayer_MouseLeave();

    // Boxes of the main window (a key of the language dictionary).
    std::function<void(const QString &)> on_Box;

private:
    bool add_MarkAt(int32_t bx, int32_t by);
    bool add_StoneAt(int32_t bx, int32_t by);
    void play_Self(QPoint dst);
    void send_ClrMarksIf(bool had);
    void box(const char *key);
};
