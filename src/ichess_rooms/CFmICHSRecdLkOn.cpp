/*
 * Fits a chess board manager into the shared lesson replay frame. The overrides pass board, record
 * and study requests on to Mng_Scl or to the main window.
 */
#include "CFmICHSRecdLkOn.h"

#include "CKZICSclLkOnMng.h"
#include "CTenroRecdUtils.h"

TFmICHSRecdLkOn::TFmICHSRecdLkOn(QWidget *aowner, IICRecdRoomHost *host, IICBoardHost *boardhost,
                                 TTenroResourceMIX *resmix)
    : TFmXQRecdLkOnBase(aowner, host, RECD_IC_ROOMID, TTenroRecdUtils::RECD_ICHESS, QStringLiteral("TFmICHSRecdLkOn")),
      ICHost(host)
{
    Mng_Scl = std::make_unique<TKZICSclLkOnMng>(Panel_LeftBase, resmix, boardhost);
    Mng_Scl->Room_ID = RECD_IC_ROOMID;
    Mng_Scl->on_Note = [this](const QString &t) { Show_KZFMsgDlg_Ifc(t); };
    // Comes last, once the manager has its room number and note callback.
    hook_Board(*Mng_Scl);
}

// Defined here because unique_ptr needs the complete TKZICSclLkOnMng to delete it, and the header
// only forward-declares that class.
TFmICHSRecdLkOn::~TFmICHSRecdLkOn() = default;

void TFmICHSRecdLkOn::set_StoneSoundAffect(bool issd)
{
    Mng_Scl->set_StoneSoundAffect(issd);
}

IRecdXQBoard &TFmICHSRecdLkOn::recd_Board()
{
    return *Mng_Scl;
}

void TFmICHSRecdLkOn::board_Resize()
{
    Mng_Scl->to_ResizeBdSize();
}

void TFmICHSRecdLkOn::board_PaintCod()
{
    Mng_Scl->to_PaintBoardCod();
}

QStringList TFmICHSRecdLkOn::record_InfoLines() const
{
    return Mng_Scl->Manul_Chs->get_QPInfoShowStrList();
}

QString TFmICHSRecdLkOn::study_Text() const
{
    return Mng_Scl->get_NowStdyDlgQPString();
}

void TFmICHSRecdLkOn::open_Study(const QString &qptext, bool cansddgm)
{
    // With a null host the request is dropped silently.
    if (ICHost)
        ICHost->toShowStudyDlg_IC(qptext, get_RoomNum(), cansddgm, -1);
}

void TFmICHSRecdLkOn::open_Study(const TKZHanvoSmcDgm &dgm, bool cansddgm)
{
    if (ICHost)
        ICHost->toShowStudyDlg_IC(dgm, get_RoomNum(), cansddgm);
}
