/*
 * Opens broadcast room tabs from server messages and hands the server's record lists and record
 * texts to the window that waits for them. A room message is turned into a game info block, a tab
 * is made through the main window, the frame is filled, and then its page is activated. Record
 * answers are routed by room number: the two negative local ids reach the replay room and the
 * record maker, other numbers go through the room registry. List answers and class room loads
 * share the one server record dialog, which is enabled again when an answer for it comes in. No
 * state is kept here between calls.
 */
#include "CTenroTrsBean.h"

#include "CTenroBoard.h"
#include "CTenroFrameInterface.h"
#include "CTenroSGFInfo.h"
#include "CTenroVaryListMng.h"
#include "IGoRooms.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"

// Receivers that open broadcast rooms, and the server's record answers.

using namespace GoTrs;

namespace {

// Without withresult the result text stays empty even if the message carries one. Board size and
// handicap are fixed at 19 and 0, since the message texts have no fields for them.
TENRO_GAMEINFO crt_GameInfo(const TGoBocGmTexts &gm, bool withresult)
{
    TENRO_GAMEINFO gi;
    gi.bk_name = gm.bknick;
    gi.bk_faceid = gm.bkfaceid;
    gi.bk_level = gm.bklevel;
    gi.wt_name = gm.wtnick;
    gi.wt_faceid = gm.wtfaceid;
    gi.wt_level = gm.wtlevel;
    gi.gm_name = gm.gmname;
    gi.gm_lmttm = gm.gmlmtm;
    gi.gm_lmtsec = gm.gmlmsec;
    gi.gm_lmtsecct = gm.gmsecct;
    gi.gm_bkyet = gm.bkyet;
    gi.gm_otherinfo = gm.gmotherinfo;
    gi.gm_result = withresult ? gm.gmrstinfo : QString();
    gi.gm_road = 19;
    gi.gm_hdcap = 0;
    return gi;
}

// Puts the room number in place of the %1% marker, so room 12 gets "12" there.
QString boc_Caption(int32_t rmid)
{
    return tenroText("ROOM_GOBDRM").replace(QStringLiteral("%1%"), QString::number(rmid));
}

} // namespace

// ---- broadcast rooms

void TTenroTrsBean::dts_GOCrtVRBocRoom(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                                       const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                                       int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    IGoTrsMainWnd *wnd = mainWnd();
    if (!wnd)
        return;
    auto *rm = dynamic_cast<IGoBocMngRoom *>(wnd->crt_RoomTab(TGoRoomKind::Boc, rmid, boc_Caption(rmid), 0));
    // Null covers both a tab that was not made and a frame lacking the broadcast interface.
    if (!rm)
        return;
    rm->ini_FstSetInfo(rlyrmid, rmid, crt_GameInfo(gm, false), gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct,
                       bcsdgmlist);
    // The new tab is the last one: with 4 pages its index is 3. The room is filled first, so the
    // page becomes active with its game already set.
    activate_Page(wnd->get_PageCount() - 1);
}

// Works like dts_GOCrtVRBocRoom, but passes the game's result on and adds the users already in the
// room once the frame is initialised.
void TTenroTrsBean::dts_GORspBocMngCnBoc(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                                         const QStringList &uslist, const QList<TTenroStone> &strec, int32_t bklftm,
                                         int32_t bksct, int32_t wtlftm, int32_t wtsct,
                                         const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    IGoTrsMainWnd *wnd = mainWnd();
    if (!wnd)
        return;
    auto *rm = dynamic_cast<IGoBocMngRoom *>(wnd->crt_RoomTab(TGoRoomKind::Boc, rmid, boc_Caption(rmid), 0));
    if (!rm)
        return;
    rm->ini_FstSetInfo(rlyrmid, rmid, crt_GameInfo(gm, true), gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct,
                       bcsdgmlist);
    rm->add_userList(uslist);
    activate_Page(wnd->get_PageCount() - 1);
}

void TTenroTrsBean::dts_GOCrtVRBocLkOnRoom(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                                           const TGoBocMngInfo &mnginfo, const QStringList &uslist,
                                           const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct,
                                           int32_t wtlftm, int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    IGoTrsMainWnd *wnd = mainWnd();
    if (!wnd)
        return;
    auto *rm = dynamic_cast<IGoBocLkOnIni *>(wnd->crt_RoomTab(TGoRoomKind::BocLkOn, rmid, boc_Caption(rmid), 0));
    if (!rm)
        return;
    // The look-on room takes the user list and the commentator's state in this same call, so no
    // separate add_userList follows.
    rm->ini_FstSetInfo(rlyrmid, rmid, crt_GameInfo(gm, true), gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct,
                       bcsdgmlist, uslist, mnginfo);
    activate_Page(wnd->get_PageCount() - 1);
}

// ---- server record answers

IGoSvSgfDlg *TTenroTrsBean::enable_SvSgfDlg()
{
    // An answer has arrived, so the controls that waited for it are released. Returns null without
    // a main window or before the dialog exists, which callers must allow for.
    IGoTrsMainWnd *wnd = mainWnd();
    IGoSvSgfDlg *dlg = wnd ? wnd->get_SvSgfDlg() : nullptr;
    if (dlg)
        dlg->set_OpeCtrlEnable(true);
    return dlg;
}

bool TTenroTrsBean::list_ToDlg(int32_t rmid)
{
    // Enabling comes before the room check, so the dialog is usable again even when the list
    // itself is dropped.
    IGoSvSgfDlg *dlg = enable_SvSgfDlg();
    IRoomRegistry *reg = goTargets().rooms;
    if (!dlg || !reg)
        return false;
    int tb = -1;
    // A list for a room closed meanwhile is dropped.
    if (!reg->get_RoomFrame(rmid, tb))
        return false;
    dlg->set_RoomID(rmid);
    return true;
}

// For the replay room (-102) the list goes straight to that room and the dialog is left alone.
// Otherwise list_ToDlg must return true first: this proves that the main window and the dialog
// exist, which is why both are used below without null checks.
void TTenroTrsBean::dts_GOSclRspQPLIST(const QString &usid, int32_t rmid, const QList<TenroSGF_Info> &sgflist)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_QXGmQPListInfo(usid, sgflist);
        return;
    }
    if (!list_ToDlg(rmid))
        return;
    IGoSvSgfDlg *dlg = mainWnd()->get_SvSgfDlg();
    dlg->add_SgfListInfo(usid, sgflist);
    // A dialog already on screen just receives the new list and is not centred again.
    if (!dlg->is_Visible())
        mainWnd()->showDlg_InCenter(dlg);
}

void TTenroTrsBean::dts_GORspVRGmQPList(int32_t rmid, const QList<TenroVRGmQPList_Info> &sgflist)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_VRGmQPListInfo(sgflist);
        return;
    }
    if (!list_ToDlg(rmid))
        return;
    IGoSvSgfDlg *dlg = mainWnd()->get_SvSgfDlg();
    dlg->add_VRGmQPListInfo(sgflist);
    if (!dlg->is_Visible())
        mainWnd()->showDlg_InCenter(dlg);
}

void TTenroTrsBean::dts_GORspBocQPList(int32_t rmid, const QList<TenroVRGmQPList_Info> &sgflist)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_BocQPListInfo(sgflist);
        return;
    }
    if (!list_ToDlg(rmid))
        return;
    IGoSvSgfDlg *dlg = mainWnd()->get_SvSgfDlg();
    dlg->add_BocQPListInfo(sgflist);
    if (!dlg->is_Visible())
        mainWnd()->showDlg_InCenter(dlg);
}

void TTenroTrsBean::load_SchoolSGF(int32_t rmid, const QString &qpinfo)
{
    // Only a record that reads cleanly reaches the teacher's board.
    TTenroSGFInfo probe;
    // Any return value but 1 drops the record. The probe is only a test; the room is given the
    // original text.
    if (probe.loadFromString(qpinfo, false) != 1)
        return;
    IRoomRegistry *reg = goTargets().rooms;
    if (!reg)
        return;
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(rmid, tb);
    // The number alone is not enough: the frame must be a class room and of the Go chess type (0),
    // or the record is dropped.
    if (!rm || rm->get_RoomType() != FRMTP_CLASS || rm->get_ChessType() != GO_CHSTYPE)
        return;
    if (auto *scl = dynamic_cast<IGoSchoolRoom *>(rm))
        scl->dotrs_LoadServerSGFString(qpinfo);
}

namespace {

// Accepts null, so the result of enable_SvSgfDlg can be passed in directly.
void hide_Dlg(IGoSvSgfDlg *dlg)
{
    if (dlg)
        dlg->hide_Dlg();
}

} // namespace

// Room -102 gets the record in the replay room, -101 in the record maker, and any other number is
// tried as a class room by load_SchoolSGF.
void TTenroTrsBean::dts_GOSclRspQPINFO(int32_t rmid, const QString &qpinfo)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_QXGmQPInfo(qpinfo);
        return;
    }
    // The dialog closes before the record is loaded, so it is gone even if the text is then
    // rejected.
    hide_Dlg(enable_SvSgfDlg());
    if (rmid == RMID_SGFMAKER) {
        if (IGoSgfMakerRoom *rm = get_GoQPMakRm())
            rm->load_SingleServerSGF(qpinfo);
        return;
    }
    load_SchoolSGF(rmid, qpinfo);
}

void TTenroTrsBean::dts_GORspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_VRGmQPInfo(qpinfo, bcsdgmlist);
        return;
    }
    // Lets positive room numbers and the record maker's -101 through; 0 or -5 ends here with the
    // dialog untouched.
    if (rmid <= 0 && rmid != RMID_SGFMAKER)
        return;
    hide_Dlg(enable_SvSgfDlg());
    if (rmid == RMID_SGFMAKER) {
        if (IGoSgfMakerRoom *rm = get_GoQPMakRm())
            rm->load_SingleServerSGF(qpinfo);
        return;
    }
    // The diagrams in bcsdgmlist go to the replay room alone; a class room receives just the
    // record text.
    load_SchoolSGF(rmid, qpinfo);
}

void TTenroTrsBean::dts_GORspBocQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    if (rmid == RMID_QPREPLAY) {
        if (IGoQPPcRoom *rm = get_GoQPPcRm())
            rm->rec_BocQPInfo(qpinfo, bcsdgmlist);
        return;
    }
    if (rmid == RMID_SGFMAKER) {
        if (IGoSgfMakerRoom *rm = get_GoQPMakRm())
            rm->load_SingleServerSGF(qpinfo);
        return;
    }
    // Both local ids are handled above, so what is left at 0 or below names no room, and the
    // dialog stays as it is.
    if (rmid <= 0)
        return;
    hide_Dlg(enable_SvSgfDlg());
    load_SchoolSGF(rmid, qpinfo);
}
