// The record and recording lists: requests for pages and single records, and answers routed to
// the window that asked. A negative room id means the record viewer; 0 or more a school room.
#include "CKZCChsTrsBean.h"

#include "CTenroContext.h"
#include "ICChsListDlgs.h"

namespace cchstrsbean_lists {

// Sends the requests for lists and single records as text fields under a message number, and
// places the answers in the dialog or viewer that shows them. List_Wnd supplies those windows and
// is asked again for each answer, so one closed in the meantime is simply not found. A school
// room's record and a recording are accepted only while their dialog says it is fetching, which
// keeps unrequested data off the screen. The two kinds of relay record share one list helper and
// one record helper, told apart by the boc flag.
QString ls_Num(int32_t v)
{
    return QString::number(v);
}

} // namespace cchstrsbean_lists

using namespace cchstrsbean_lists;

// ---- requests

void TKZCChsTrsBean::dts_CChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx)
{
    // The answer to this request carries no user id, so the dialog is told whose records are
    // coming before the request leaves. The request is sent even when there is no dialog.
    if (ICChsUsQPListDlg *dlg = List_Wnd ? List_Wnd->get_UsQPListDlg() : nullptr) {
        dlg->set_UserID(usid);
        dlg->set_UserNick(nick);
        // Page 0 starts a new listing and resets the dialog's page; a request for a later page
        // leaves the dialog's own index alone.
        if (pageidx == 0)
            dlg->set_PageIndex(0);
    }
    send(20060, {usid, ls_Num(pageidx)});
}

void TKZCChsTrsBean::dts_CChsAppUserQPInfo(const QString &qpid)
{
    send(20061, {qpid});
}

void TKZCChsTrsBean::dts_CChsSclAppQPLIST(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx)
{
    send(20087, {ls_Num(srchkey), srchtxt, ls_Num(rmid), ls_Num(pageidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppQPINFO(int32_t rmid, const QString &qpid)
{
    // The viewer and the school rooms use different message numbers. A room id of -1 sends 20153
    // and room 5 sends 20088; the id goes along in both cases.
    send(rmid < 0 ? 20153 : 20088, {ls_Num(rmid), qpid});
}

void TKZCChsTrsBean::dts_CCAppVRGmQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx)
{
    send(20150, {ls_Num(srchkey), srchtxt, ls_Num(rmid), ls_Num(pageidx)});
}

void TKZCChsTrsBean::dts_CCAppBocQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx)
{
    send(20151, {ls_Num(srchkey), srchtxt, ls_Num(rmid), ls_Num(pageidx)});
}

void TKZCChsTrsBean::dts_CCAppVRGmQPInfo(int32_t rmid, const QString &qpid)
{
    // The same split as for the server records: a negative id selects 20154, any other 20152.
    send(rmid < 0 ? 20154 : 20152, {ls_Num(rmid), qpid});
}

void TKZCChsTrsBean::dts_CCAppBocQPInfo(int32_t rmid, const QString &qpid)
{
    // A school room does not ask for a single broadcast record.
    if (rmid < 0)
        send(20155, {ls_Num(rmid), qpid});
}

void TKZCChsTrsBean::dts_CCReqVIDLIST(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                                      int32_t pageidx)
{
    // the page index goes before the club id
    send(20102, {ls_Num(srchkey), srchtxt, ls_Num(pageidx), ls_Num(grpid), ls_Num(opemark)});
}

void TKZCChsTrsBean::dts_CCReqVIDINFO(const QString &vidid, const QString &pwd)
{
    send(20103, {vidid, pwd});
}

// ---- answers

void TKZCChsTrsBean::dts_CChsRspUserQPList(const QList<KZCChsQPList_Info> &sgflist)
{
    ICChsUsQPListDlg *dlg = List_Wnd ? List_Wnd->get_UsQPListDlg() : nullptr;
    // Emptiness is tested before the dialog, because the message has to appear even when there is
    // no dialog. When end_EmptyPage() returns true, the message is left out.
    if (sgflist.isEmpty()) {
        // Only an empty first page is news; a later one just ends the paging.
        if (Wnd && (!dlg || !dlg->end_EmptyPage()))
            Wnd->Show_KZFMsgDlg(tenroText("MSG_NOQPLISTINFO"));
        return;
    }
    if (!dlg)
        return;
    // Visibility is read once, before anything changes. A hidden dialog begins a new listing, so
    // its old rows are cleared first; a visible one is being paged, so its rows stay and the new
    // page is added.
    const bool shown = List_Wnd->is_DlgShown(dlg->dlg_Widget());
    if (!shown)
        dlg->clr_allList();
    dlg->add_SgfListInToLv(sgflist);
    if (!shown && dlg->dlg_Widget())
        List_Wnd->showDlg_InCenter(dlg->dlg_Widget());
}

void TKZCChsTrsBean::dts_CChsRspUserQPInfo(const QString &sgfinfo)
{
    // The list is enabled again before the record opens, so the user can pick another one. The
    // dialog pointer is passed on even when it is null.
    ICChsUsQPListDlg *dlg = List_Wnd ? List_Wnd->get_UsQPListDlg() : nullptr;
    if (dlg)
        dlg->set_ListEnable(true);
    if (List_Wnd)
        List_Wnd->open_UserQPStudy(sgfinfo, dlg);
}

void TKZCChsTrsBean::dts_CChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZCChsQPList_Info> &sgflist)
{
    if (!List_Wnd)
        return;
    // The viewer shows its own lists, so nothing below, neither the shared dialog nor the
    // open-room test, applies to it.
    if (rmid < 0) {
        if (ICChsQPViewer *v = List_Wnd->get_CCQPPcRm())
            v->rec_QXGmQPListInfo(usid, sgflist);
        return;
    }
    ICChsSvQPListDlg *dlg = List_Wnd->get_SvQPListDlg();
    if (!dlg)
        return;
    // The controls are freed before the room is checked. If the room was closed while the answer
    // was on its way, the rows are dropped but the dialog stays usable.
    dlg->set_OpeCtrlEnable(true);
    if (!List_Wnd->is_AnyRoomOpen(rmid))
        return;
    // The dialog is fetched without a room id, so it has to be told which room these rows belong
    // to before they go in.
    dlg->set_RoomID(rmid);
    dlg->add_SgfListInfo(usid, sgflist);
    if (!List_Wnd->is_DlgShown(dlg->dlg_Widget()) && dlg->dlg_Widget())
        List_Wnd->showDlg_InCenter(dlg->dlg_Widget());
}

void TKZCChsTrsBean::dts_CChsSclRspQPINFO(int32_t rmid, const QString &qpinfo)
{
    if (!List_Wnd)
        return;
    if (rmid < 0) {
        if (ICChsQPViewer *v = List_Wnd->get_CCQPPcRm())
            v->rec_QXGmQPInfo(qpinfo);
        return;
    }
    // A school room's record comes only as the answer to its server-record list.
    ICChsSvQPListDlg *dlg = List_Wnd->get_SvQPListDlg();
    if (!dlg || !dlg->is_Fetching(rmid))
        return;
    dlg->set_OpeCtrlEnable(true);
    // The list is taken off the screen before the record goes to the room's board.
    if (QWidget *w = dlg->dlg_Widget())
        List_Wnd->hide_Dlg(w);
    List_Wnd->school_LoadQP(rmid, qpinfo);
}

// Works like dts_CChsSclRspQPLIST, except that the rows come without a user id and boc chooses
// between the two methods of the viewer or dialog.
void TKZCChsTrsBean::rsp_RelayList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist, bool boc)
{
    if (!List_Wnd)
        return;
    if (rmid < 0) {
        if (ICChsQPViewer *v = List_Wnd->get_CCQPPcRm())
            boc ? v->rec_BocQPListInfo(sgflist) : v->rec_VRGmQPListInfo(sgflist);
        return;
    }
    ICChsSvQPListDlg *dlg = List_Wnd->get_SvQPListDlg();
    if (!dlg)
        return;
    dlg->set_OpeCtrlEnable(true);
    if (!List_Wnd->is_AnyRoomOpen(rmid))
        return;
    dlg->set_RoomID(rmid);
    boc ? dlg->add_BocQPListInfo(sgflist) : dlg->add_VRGmQPListInfo(sgflist);
    if (!List_Wnd->is_DlgShown(dlg->dlg_Widget()) && dlg->dlg_Widget())
        List_Wnd->showDlg_InCenter(dlg->dlg_Widget());
}

void TKZCChsTrsBean::rsp_RelayInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms, bool boc)
{
    if (!List_Wnd)
        return;
    if (rmid <= 0) {
        if (ICChsQPViewer *v = List_Wnd->get_CCQPPcRm())
            boc ? v->rec_BocQPInfo(qpinfo, dgms) : v->rec_VRGmQPInfo(qpinfo, dgms);
        return;
    }
    // A school room's record, asked for through the server-record list: the diagrams are not used.
    ICChsSvQPListDlg *dlg = List_Wnd->get_SvQPListDlg();
    // All three conditions are tested before anything is touched. A record that this room did not
    // ask for therefore neither hides the dialog nor replaces what is on the board.
    if (!List_Wnd->is_AnyRoomOpen(rmid) || !dlg || !dlg->is_Fetching(rmid))
        return;
    dlg->set_OpeCtrlEnable(true);
    if (QWidget *w = dlg->dlg_Widget())
        List_Wnd->hide_Dlg(w);
    List_Wnd->school_LoadQP(rmid, qpinfo);
}

// The four methods from here on only fix the boc flag, false for VRGm and true for Boc, and leave
// the routing to the shared helpers.
void TKZCChsTrsBean::dts_CCRspVRGmQPList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist)
{
    rsp_RelayList(rmid, sgflist, false);
}

void TKZCChsTrsBean::dts_CCRspBocQPList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist)
{
    rsp_RelayList(rmid, sgflist, true);
}

void TKZCChsTrsBean::dts_CCRspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    rsp_RelayInfo(rmid, qpinfo, bcsdgmlist, false);
}

void TKZCChsTrsBean::dts_CCRspBocQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    rsp_RelayInfo(rmid, qpinfo, bcsdgmlist, true);
}

void TKZCChsTrsBean::dts_CCRspVIDLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                                      const QList<TKZCCVidInfo> &vidlist)
{
    // The search values from the answer are handed on together with the rows. They are not
    // compared with anything here.
    if (ICChsRcdListDlg *dlg = List_Wnd ? List_Wnd->get_RcdListDlg() : nullptr)
        dlg->add_UnListInfoToList(srchkey, sgrpid, sopemark, vidlist);
}

void TKZCChsTrsBean::dts_CCRspVIDINFO(const QByteArray &vidinfo)
{
    if (!List_Wnd)
        return;
    // Only a recording the list asked for plays; any other is dropped.
    ICChsRcdListDlg *dlg = List_Wnd->get_RcdListDlg();
    if (!dlg || !dlg->is_Fetching())
        return;
    // The list closes first, and only then does the replay receive the recording, as raw bytes.
    dlg->close_Dlg();
    List_Wnd->replay_LoadRecData(vidinfo);
}
