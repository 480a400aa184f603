#pragma once
#include "CFmXQRecdLkOnBase.h"
#include "IIChsRecordDlgs.h"

#include <memory>

class IICBoardHost;
class TKZICSclLkOnMng;

// Room number of the chess lesson replay room.
constexpr int32_t RECD_IC_ROOMID = -300;

// What the chess lesson replay room needs of the main window.
class IICRecdRoomHost : public IXQRecdRoomHost
{
public:
    virtual void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) = 0;
    virtual void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
};

// Replays a recorded chess lesson on the pupil's lesson board.
class TFmICHSRecdLkOn : public TFmXQRecdLkOnBase, public IICRecdRoom
{
public:
    TFmICHSRecdLkOn(QWidget *aowner, IICRecdRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFmICHSRecdLkOn() override;

    int get_RoomType() const override { return 42; }
    int get_ChessType() const override { return 2; }
    void set_StoneSoundAffect(bool issd) override;
    // ---- IICRecdRoom: a recording's file bytes
    void Load_RecData(const QByteArray &vddata) override { TFmXQRecdLkOnBase::Load_RecData(vddata); }

    TKZICSclLkOnMng *manager() const { return Mng_Scl.get(); }

    std::unique_ptr<TKZICSclLkOnMng> Mng_Scl;

protected:
    IRecdXQBoard &recd_Board() override;
    void board_Resize() override;
    void board_PaintCod() override;
    QStringList record_InfoLines() const override;
    QString study_Text() const override;
    void open_Study(const QString &qptext, bool cansddgm) override;
    void open_Study(const TKZHanvoSmcDgm &dgm, bool cansddgm) override;

private:
    IICRecdRoomHost *ICHost = nullptr;
};
