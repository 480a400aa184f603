#include "CPexaRoomFactory.h"

#include "CDialogServVied.h"
#include "CFMGOQPPc.h"
#include "CFmGOQXCntGmRm.h"
#include "CFMICQPPc.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmNetBoc.h"
#include "CFmICHSRecdLkOn.h"
#include "CFmICQXCntGmRm.h"
#include "CFmICVRBocLKOnRm.h"
#include "CFmICVRBocRm.h"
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
#include "CQXMCChsDesk.h"
#include "CQXMForm.h"
#include "CQXMGoDesk.h"
#include "CQXMForm_IChsCnt.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"

TTenroFrameInterface *TPexaRoomFactory::crt_RoomFrame(TRoomKind kind, QWidget *parent)
{
    // Chinese-chess rooms come from the desk, which is their host; none without it.
    if (TQXMCChsDesk *cc = m_Form->cchs_Desk())
        if (TTenroFrameInterface *frm = cc->crt_RoomFrame(kind, parent))
            return frm;
    // Go rooms only in a Go client: their boards are the Go desk's.
    TQXMGoDesk *go = m_Form->go_Desk();
    switch (kind) {
    case TRoomKind::PlayGo:
    case TRoomKind::CntGmGo:
    case TRoomKind::VRGmGo:
    case TRoomKind::QPPcGo:
    case TRoomKind::SchoolGo:
    case TRoomKind::SchoolLkOnGo:
    case TRoomKind::RecdLkOnGo:
    case TRoomKind::SGFMaker:
    case TRoomKind::BocGo:
    case TRoomKind::BocLkOnGo:
        if (!go)
            return nullptr;
        break;
    default: break;
    }
    switch (kind) {
    case TRoomKind::PlayGo: return new TFramePlayGoRoom(parent, m_Form, go, m_Form->RES_MIX.get());
    case TRoomKind::CntGmGo: return new TFmGOQXCntGmRm(parent, m_Form, go->cntGm_Host(), go, m_Form->RES_MIX.get());
    case TRoomKind::VRGmGo: return new TFrameVitrualGMRoom(parent, m_Form, go, m_Form->RES_MIX.get());
    case TRoomKind::QPPcGo: return new TFMGOQPPc(parent, m_Form, go, m_Form->RES_MIX.get());
    case TRoomKind::SchoolGo:
        return new TFrameSchoolRoom(parent, m_Form, m_Form->get_LectureHost(), go, m_Form->RES_MIX.get());
    case TRoomKind::SchoolLkOnGo:
        return new TFrameStudyLookOn(parent, m_Form, m_Form->get_LectureHost(), go, m_Form->RES_MIX.get());
    case TRoomKind::RecdLkOnGo: {
        auto *rl = new TFrameRecordLookOn(parent, m_Form, go, m_Form->RES_MIX.get(), tenroCtx().AUDIO);
        TQXMForm *f = m_Form;
        rl->show_RecdList = [f]() -> QWidget * {
            f->show_GoMaterialDlg(false);
            return f->get_GoVidDlg(false);
        };
        return rl;
    }
    case TRoomKind::SGFMaker: {
        auto *mk = new TFrameSGFMaker(parent, m_Form, go, m_Form->RES_MIX.get());
        TQXMForm *f = m_Form;
        mk->show_ServerList = [f] { f->show_GoSvSgfDlg(SGFMAKER_ROOMID); };
        return mk;
    }
    case TRoomKind::BocGo: return new TFrameBocRoom(parent, m_Form, go, go, m_Form->RES_MIX.get());
    case TRoomKind::BocLkOnGo: return new TFrameBocLkOnRoom(parent, m_Form, go, go, m_Form->RES_MIX.get());
    case TRoomKind::PlayIC: return new TFrameICHSPlayRoom(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::VRGmIC: return new TFrameICHSVRGMRm(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocIC: return new TFmICVRBocRm(parent, m_Form, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::BocLkOnIC: return new TFmICVRBocLKOnRm(parent, m_Form, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::QPPcIC: return new TFMICQPPc(parent, m_Form->get_IChsQPPcHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::RecdLkOnIC:
        return new TFmICHSRecdLkOn(parent, m_Form->get_IChsRecdRoomHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::CntGmIC:
        return new TFmICQXCntGmRm(parent, m_Form, m_Form->IChsCnt_Links.get(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::SchoolIC:
        return new TFrameICHSSCLRm(parent, m_Form->get_IChsSclRoomHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::SchoolLkOnIC:
        return new TFrameICHSSclLkOnRm(parent, m_Form->get_IChsSclRoomHost(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::PlayPD: return new TFmPDQXNmGmPlayRm(parent, m_Form, m_Form, m_Form->RES_MIX.get());
    case TRoomKind::QPPcPD: return new TFMPDQPPc(parent, m_Form->pdQPPc_Host(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::CntGmPD:
        return new TFmPDQXCntGmRm(parent, m_Form, m_Form->pdCnt_Host(), m_Form, m_Form->RES_MIX.get());
    case TRoomKind::Lottery: return new TFmEntLottery2(parent);
    case TRoomKind::Reward: return new TFmEntRndReward(parent);
    case TRoomKind::NetBoc: return new TFmNetBoc(parent);
    default: return nullptr;
    }
}
