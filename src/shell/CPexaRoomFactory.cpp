/*
 * Turns a room kind into a new room frame under the given parent. The Chinese-chess desk is asked
 * first; then one switch turns the Go kinds away when the window has no Go desk, and a second one
 * builds the frame with the matching desk as its host. The public entry runs the double-click
 * cover over the result before handing it out. Null comes back for a kind without a case and for a
 * kind whose desk is absent, so a caller has to test for it.
 */
#include "CPexaRoomFactory.h"

#include "CDialogServVied.h"
#include "CFMGOQPPc.h"
#include "CKZDblClickOnce.h"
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
#include "CDialogServVied.h"
#include "CQXMCChsDesk.h"
#include "CQXMForm.h"
#include "CDialogServVied.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMPDDesk.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"

TTenroFrameInterface *TPexaRoomFactory::crt_RoomFrame(TRoomKind kind, QWidget *parent)
{
    // Many rooms build their board buttons as push buttons: a double click on them acts once, as
    // on the image buttons, unless the room lets a button take it as a further click.
    TTenroFrameInterface *frm = make_Frame(kind, parent);
    // This step also runs when make_Frame gave null.
    TKZDblClickOnce::cover(frm);
    return frm;
}

// The factory keeps no pointer to what it makes: parent goes into the creating call and the caller
// receives the raw pointer.
TTenroFrameInterface *TPexaRoomFactory::make_Frame(TRoomKind kind, QWidget *parent)
{
    // Chinese-chess rooms come from the desk, which is their host; none without it.
    if (TQXMCChsDesk *cc = m_Form->cchs_Desk())
        if (TTenroFrameInterface *frm = cc->crt_RoomFrame(kind, parent))
            return frm;
    // Go rooms only in a Go client: their boards are the Go desk's.
    TQXMGoDesk *go = m_Form->go_Desk();
    // Either desk may be null; the chess and draughts cases below test theirs one by one, while Go
    // is tested once for all its kinds.
    TQXMIChsDesk *ic = m_Form->ichs_Desk();
    TQXMPDDesk *pd = m_Form->pd_Desk();
    // After this switch the Go cases below use go without a test, so a new Go kind has to be
    // listed in both switches. With no Go desk, PlayGo returns null here, while PlayIC takes the
    // default and goes on.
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
    // The desk is passed once for each role the constructor asks of it. RES_MIX is only lent: the
    // window owns it, and its destructor deletes the room pages before it resets the resources.
    case TRoomKind::PlayGo: return new TFramePlayGoRoom(parent, go, go, m_Form->RES_MIX.get());
    case TRoomKind::CntGmGo: return new TFmGOQXCntGmRm(parent, go, go->cntGm_Host(), go, m_Form->RES_MIX.get());
    case TRoomKind::VRGmGo: return new TFrameVitrualGMRoom(parent, go, go, m_Form->RES_MIX.get());
    case TRoomKind::QPPcGo: return new TFMGOQPPc(parent, go, go, m_Form->RES_MIX.get());
    case TRoomKind::SchoolGo: return new TFrameSchoolRoom(parent, go, m_Form->lesson_Desk(), go, m_Form->RES_MIX.get());
    case TRoomKind::SchoolLkOnGo:
        return new TFrameStudyLookOn(parent, go, m_Form->lesson_Desk(), go, m_Form->RES_MIX.get());
    // The braces give the local variables their own scope; without them the later case labels
    // would jump past their initialisation, which C++ rejects.
    case TRoomKind::RecdLkOnGo: {
        auto *rl = new TFrameRecordLookOn(parent, go, go, m_Form->RES_MIX.get(), tenroCtx().AUDIO,
                                          m_Form->m_Sound.voice_Env());
        // The lambda captures the window pointer instead of this, so the callback depends on the
        // window being alive and not on the factory.
        TQXMForm *f = m_Form;
        rl->show_RecdList = [f]() -> QWidget * {
            f->m_Records.show_GoMaterial(false);
            return f->m_Records.go_VidDlg(false);
        };
        return rl;
    }
    case TRoomKind::SGFMaker: {
        // The two callbacks are set after construction, so the frame's constructor cannot use them
        // yet.
        auto *mk = new TFrameSGFMaker(parent, go, go, m_Form->RES_MIX.get());
        TQXMForm *f = m_Form;
        // The list is requested under the fixed SGFMAKER_ROOMID, not under an id taken from the
        // frame.
        mk->show_ServerList = [f] { f->m_Records.show_GoSvSgfDlg(SGFMAKER_ROOMID); };
        mk->go_RecordFolder = [f] { return f->m_Settings.go_Folder(); };
        return mk;
    }
    case TRoomKind::BocGo: return new TFrameBocRoom(parent, go, go, go, m_Form->RES_MIX.get());
    case TRoomKind::BocLkOnGo: return new TFrameBocLkOnRoom(parent, go, go, go, m_Form->RES_MIX.get());
    // The chess and draughts rooms are their desk's; a client of another game kind has none.
    case TRoomKind::PlayIC: return ic ? new TFrameICHSPlayRoom(parent, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::VRGmIC: return ic ? new TFrameICHSVRGMRm(parent, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::BocIC: return ic ? new TFmICVRBocRm(parent, ic, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::BocLkOnIC: return ic ? new TFmICVRBocLKOnRm(parent, ic, ic, ic, m_Form->RES_MIX.get()) : nullptr;
    // Here the host is an object fetched from the desk. The conditional tests ic before
    // qpPc_Host() is called on it, and the other cases that fetch a host from a desk rely on the
    // same order.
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
    case TRoomKind::QPPcPD: return pd ? new TFMPDQPPc(parent, pd->qpPc_Host(), pd, m_Form->RES_MIX.get()) : nullptr;
    case TRoomKind::CntGmPD:
        return pd ? new TFmPDQXCntGmRm(parent, pd, pd->cnt_Host(), pd, m_Form->RES_MIX.get()) : nullptr;
    // These three kinds need no desk, so the game kind of the client does not stop them from being
    // made.
    case TRoomKind::Lottery: return new TFmEntLottery2(parent);
    case TRoomKind::Reward: return new TFmEntRndReward(parent);
    case TRoomKind::NetBoc: return new TFmNetBoc(parent);
    // Also reached by a kind that only the Chinese-chess desk could have made, when that desk is
    // absent or returned null.
    default: return nullptr;
    }
}
