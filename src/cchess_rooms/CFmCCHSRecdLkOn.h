#pragma once
#include "CFmXQRecdLkOnBase.h"

#include <memory>

class ICCBoardHost;
class TKZCCSclLkOnMng;

// Room number of the Chinese-chess lesson replay room.
constexpr int32_t RECD_CC_ROOMID = -200;

// What the Chinese-chess lesson replay room needs of the main window.
class ICCRecdRoomHost : public IXQRecdRoomHost
{
public:
    virtual void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) = 0;
    virtual void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
};

// Replays a recorded Chinese-chess lesson on the listener's school board.
class TFmCCHSRecdLkOn : public TFmXQRecdLkOnBase
{
public:
    TFmCCHSRecdLkOn(QWidget *aowner, ICCRecdRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFmCCHSRecdLkOn() override;

    int get_RoomType() const override { return 40; }
    int get_ChessType() const override { return 1; }
    void set_StoneSoundAffect(bool issd) override;
    void reset_WebFont() override;

    TKZCCSclLkOnMng *manager() const { return Mng_Scl.get(); }

    std::unique_ptr<TKZCCSclLkOnMng> Mng_Scl;

protected:
    IRecdXQBoard &recd_Board() override;
    void board_Resize() override;
    void board_PaintCod() override;
    QStringList record_InfoLines() const override;
    QString study_Text() const override;
    void open_Study(const QString &qptext, bool cansddgm) override;
    void open_Study(const TKZHanvoSmcDgm &dgm, bool cansddgm) override;

private:
    ICCRecdRoomHost *CCHost = nullptr;
};
