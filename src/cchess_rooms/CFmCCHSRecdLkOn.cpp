/*
 * Fits the Chinese-chess board manager into the shared lesson replay base: the constructor builds
 * it on the base's left panel and hooks it in, and the overrides then pass sound, drawing and
 * record requests to it, while study windows are opened through the main window.
 */
#include "CFmCCHSRecdLkOn.h"

#include "CCChsPaneFont.h"

#include "CKZCCSclLkOnMng.h"
#include "CTenroRecdUtils.h"

TFmCCHSRecdLkOn::TFmCCHSRecdLkOn(QWidget *aowner, ICCRecdRoomHost *host, ICCBoardHost *boardhost,
                                 TTenroResourceMIX *resmix)
    : TFmXQRecdLkOnBase(aowner, host, RECD_CC_ROOMID, TTenroRecdUtils::RECD_CCHESS, QStringLiteral("TFmCCHSRecdLkOn")),
      CCHost(host)
{
    Mng_Scl = std::make_unique<TKZCCSclLkOnMng>(Panel_LeftBase, resmix, boardhost);
    Mng_Scl->Room_ID = RECD_CC_ROOMID;
    Mng_Scl->show_Msg = [this](const QString &t) { Show_KZFMsgDlg_Ifc(t); };
    // Must follow the manager's creation, because the hook and later recd_Board() dereference it
    // without a null check.
    hook_Board(*Mng_Scl);
}

// Defined here because the header only forward-declares the manager, and unique_ptr needs the full
// type to delete it.
TFmCCHSRecdLkOn::~TFmCCHSRecdLkOn() = default;

void TFmCCHSRecdLkOn::set_StoneSoundAffect(bool issd)
{
    Mng_Scl->set_StoneSoundAffect(issd);
}

IRecdXQBoard &TFmCCHSRecdLkOn::recd_Board()
{
    return *Mng_Scl;
}

void TFmCCHSRecdLkOn::reset_WebFont()
{
    cc_ResetPaneFont(WBS_ShTxt);
}

void TFmCCHSRecdLkOn::board_Resize()
{
    Mng_Scl->to_ResizeBdSize();
}

void TFmCCHSRecdLkOn::board_PaintCod()
{
    Mng_Scl->to_PaintBoardCod();
}

QStringList TFmCCHSRecdLkOn::record_InfoLines() const
{
    return Mng_Scl->Manul_Chs->get_QPInfoShowStrList();
}

QString TFmCCHSRecdLkOn::study_Text() const
{
    return Mng_Scl->get_NowStdyDlgQPString();
}

void TFmCCHSRecdLkOn::open_Study(const QString &qptext, bool cansddgm)
{
    if (CCHost)
        CCHost->toShowStudyDlg_CC(qptext, get_RoomNum(), cansddgm, -1);
}

void TFmCCHSRecdLkOn::open_Study(const TKZHanvoSmcDgm &dgm, bool cansddgm)
{
    if (CCHost)
        CCHost->toShowStudyDlg_CC(dgm, get_RoomNum(), cansddgm);
}
