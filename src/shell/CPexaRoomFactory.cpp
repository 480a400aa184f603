#include "CPexaRoomFactory.h"

#include "CFMCCQPPc.h"
#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CQXMForm_CChsBoc.h"
#include "CFMGOQPPc.h"
#include "CFmCCQXCntGmRm.h"
#include "CFmGOQXCntGmRm.h"
#include "CFMICQPPc.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmNetBoc.h"
#include "CFmICHSRecdLkOn.h"
#include "CFmICQXCntGmRm.h"
#include "CFmICVRBocLKOnRm.h"
#include "CFmICVRBocRm.h"
#include "CFrameCCHSPlayRoom.h"
#include "CFrameCCHSSCLRm.h"
#include "CFrameCCHSSclLkOnRm.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFrameBocLkOnRoom.h"
#include "CFrameBocRoom.h"
#include "CFrameICHSPlayRoom.h"
#include "CFrameICHSVRGMRm.h"
#include "CFrameICHSSCLRm.h"
#include "CFrameICHSSclLkOnRm.h"
#include "CFrameRecordLookOn.h"
#include "CFrameSchoolRoom.h"
#include "CFrameStudyLookOn.h"
#include "CFrameSGFMaker.h"
#include "CFMPDQPPc.h"
#include "CFmPDQXCntGmRm.h"
#include "CFmPDQXNmGmPlayRm.h"
#include "CFramePlayGoRoom.h"
#include "CFrameVitrualGMRoom.h"
#include "CQXMForm.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"

TTenroFrameInterface *TPexaRoomFactory::crt_RoomFrame(TRoomKind kind, QWidget *parent)
{
    TQXMIChsDesk *ic = m_Form->ichs_Desk();
    TQXMPDDesk *pd = m_Form->pd_Desk();
    switch (kind) {
    case TRoomKind::PlayGo: return new TFramePlayGoRoom(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::CntGmGo:
        return new TFmGOQXCntGmRm(parent, m_Form, m_Form->get_GoCntGmRoomHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::VRGmGo: return new TFrameVitrualGMRoom(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::QPPcGo: return new TFMGOQPPc(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::SchoolGo:
        return new TFrameSchoolRoom(parent, m_Form, m_Form->get_LectureHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::SchoolLkOnGo:
        return new TFrameStudyLookOn(parent, m_Form, m_Form->get_LectureHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::RecdLkOnGo:
        return new TFrameRecordLookOn(parent, m_Form, m_Form, m_Form->RES_MIX.get(), tenroCtx().AUDIO);
    case TRoomKind::SGFMaker: {
        auto *mk = new TFrameSGFMaker(parent, m_Form, m_Form, m_Form->RES_MIX.get());
        TQXMForm *f = m_Form;
        mk->show_ServerList = [f] { f->show_GoSvSgfDlg(SGFMAKER_ROOMID); };
        return mk;
    }
    case TRoomKind::PlayCC: return new TFrameCCHSPlayRoom(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::QPPcCC: return new TFMCCQPPc(parent, m_Form->cchs_ViewerHost());
    case TRoomKind::VRGmCC:
        return new TFrameCCHSVRGMRm(parent, m_Form, m_Form->cchs_BocLinks(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocCC:
        return new TFmCCVRBocRm(parent, m_Form, m_Form->cchs_BocLinks(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocLkOnCC:
        return new TFmCCVRBocLKOnRm(parent, m_Form, m_Form->cchs_BocLinks(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::SchoolCC: {
        auto *rm = new TFrameCCHSSCLRm(parent, m_Form, m_Form, m_Form->RES_MIX.get());
        rm->Rec_Folder = TTenroRecdUtils::get_RecdFolder(m_Form->RootPath_EXE());
        rm->Voice = m_Form->cchs_SclVoice();
        rm->SclHost = m_Form->get_CChsSclHost();
        return rm;
    }
    case TRoomKind::SchoolLkOnCC: {
        auto *rm = new TFrameCCHSSclLkOnRm(parent, m_Form, m_Form, m_Form->RES_MIX.get());
        rm->Voice = m_Form->cchs_SclVoice();
        rm->SclHost = m_Form->get_CChsSclHost();
        return rm;
    }
    case TRoomKind::RecdLkOnCC:
        return new TFmCCHSRecdLkOn(parent, m_Form->get_CChsRecdRoomHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocGo: return new TFrameBocRoom(parent, m_Form, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocLkOnGo: return new TFrameBocLkOnRoom(parent, m_Form, m_Form, m_Form, m_Form->RES_MIX.get());
    // The chess and draughts rooms are their desk's; a client of another game kind has none.
    case TRoomKind::PlayIC: return ic ? new TFrameICHSPlayRoom(parent, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::VRGmIC: return ic ? new TFrameICHSVRGMRm(parent, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::BocIC: return ic ? new TFmICVRBocRm(parent, ic, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::BocLkOnIC: return ic ? new TFmICVRBocLKOnRm(parent, ic, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::QPPcIC: return ic ? new TFMICQPPc(parent, ic->qpPc_Host(), ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::RecdLkOnIC:
        return ic ? new TFmICHSRecdLkOn(parent, ic->recdRoom_Host(), ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::CntGmIC:
        return ic ? new TFmICQXCntGmRm(parent, ic, ic->cnt_Links(), ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::SchoolIC:
        return ic ? new TFrameICHSSCLRm(parent, ic->scl_Host(), ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::SchoolLkOnIC:
        return ic ? new TFrameICHSSclLkOnRm(parent, ic->scl_Host(), ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::PlayPD: return pd ? new TFmPDQXNmGmPlayRm(parent, pd, pd, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::CntGmCC:
        return new TFmCCQXCntGmRm(parent, m_Form, m_Form->cchs_CntGmHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::QPPcPD: return pd ? new TFMPDQPPc(parent, pd->qpPc_Host(), pd, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::CntGmPD:
        return pd ? new TFmPDQXCntGmRm(parent, pd, pd->cnt_Host(), pd, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::Lottery: return new TFmEntLottery2(parent);
    case TRoomKind::Reward: return new TFmEntRndReward(parent);
    case TRoomKind::NetBoc: return new TFmNetBoc(parent);
    default: return nullptr;
    }
}
