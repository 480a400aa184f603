// Stored records, record lists and recordings: the requests and where their answers go. The
// server hands back the room number a record request carried: a negative one is the record
// viewer, any other a teacher's school room.
#include "CIChessLog.h"
#include "CKZIChsTrsBean.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICSgfUnInfo.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"

#include <QWidget>

namespace ichstrs_records {
// Read afresh on each call, not cached, so a change of target takes effect at once. The result can
// be null, and each caller here tests it before use.
IICRecordWnds *wnds()
{
    return ichsWndTargets().records;
}

QString num(int32_t v)
{
    return QString::number(v);
}

// A dialog already on screen keeps its place and is just raised; a hidden one is centred first. A
// null dlg is ignored, so callers can pass dlg_Widget() straight in.
void show_Unless_Visible(IICRecordWnds *w, QWidget *dlg)
{
    if (!dlg)
        return;
    if (dlg->isVisible())
        dlg->raise();
    else
        w->showDlg_InCenter(dlg);
}
} // namespace ichstrs_records

using ichstrs_records::num;
using ichstrs_records::wnds;

// ---- senders

void TKZIChsTrsBean::dts_IChsAppUserQPList(const QString &usid, const QString &usnick, int32_t pgidx)
{
    // The dialog is told whose records are coming before the request goes out, because the answer
    // brings just the records and no user id or nick.
    if (IICRecordWnds *w = wnds())
        if (IICUsQPListDlg *l = w->get_UsQPListDlg()) {
            l->set_UserID(usid);
            l->set_UserNick(usnick);
            // A request for page 0 starts the list over. For any other page, say 3, the dialog's
            // own page index is left as it stands.
            if (pgidx == 0)
                l->set_PageIndex(0);
        }
    // Outside the ifs on purpose: the request is sent even when there is no list dialog to
    // prepare.
    TTENRONETTransActionRoot::do_SendTrs(30060, {usid, num(pgidx)});
}

void TKZIChsTrsBean::dts_IChsAppUserQPInfo(const QString &sgfnum)
{
    TTENRONETTransActionRoot::do_SendTrs(30061, {sgfnum});
}

void TKZIChsTrsBean::dts_IChsSclAppQPLIST(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    // The fields go by position: search key, search text, room, page. The room number decides who
    // gets the answer in dts_IChsSclRspQPLIST().
    TTENRONETTransActionRoot::do_SendTrs(30087, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppQPINFO(int32_t rmid, const QString &qpnum)
{
    // The sign picks the request: -1 sends 30153, while 0 or 12 sends 30088. The number itself
    // still goes out as the first field in both cases.
    TTENRONETTransActionRoot::do_SendTrs(rmid < 0 ? 30153 : 30088, {num(rmid), qpnum});
}

void TKZIChsTrsBean::dts_ICAppVRGmQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    TTENRONETTransActionRoot::do_SendTrs(30150, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

void TKZIChsTrsBean::dts_ICAppVRGmQPInfo(int32_t rmid, const QString &qpnum)
{
    TTENRONETTransActionRoot::do_SendTrs(rmid < 0 ? 30154 : 30152, {num(rmid), qpnum});
}

void TKZIChsTrsBean::dts_ICAppBocQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    TTENRONETTransActionRoot::do_SendTrs(30151, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

// With a room number of 0 or more nothing is sent, so no answer follows such a call.
void TKZIChsTrsBean::dts_ICAppBocQPInfo(int32_t rmid, const QString &qpnum)
{
    // Broadcast records open only in the record viewer.
    if (rmid < 0)
        TTENRONETTransActionRoot::do_SendTrs(30155, {num(rmid), qpnum});
}

void TKZIChsTrsBean::dts_ICReqVIDLIST(int32_t srchkey, const QString &srchdata, int32_t schgrpid, int32_t schopmark,
                                      int32_t pageindex)
{
    // The page index goes before the group and the mark, unlike in the parameter list. Group 7,
    // mark 1, page 2 leave as 2, 7, 1 after the search fields.
    TTENRONETTransActionRoot::do_SendTrs(30102,
                                         {num(srchkey), srchdata, num(pageindex), num(schgrpid), num(schopmark)});
}

void TKZIChsTrsBean::dts_ICReqVIDINFO(const QString &seqid, const QString &pwd)
{
    TTENRONETTransActionRoot::do_SendTrs(30103, {seqid, pwd});
}

// ---- receivers

void TKZIChsTrsBean::dts_IChsRspUserQPList(const QList<KZIChsQPList_Info> &sgflist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    IICUsQPListDlg *l = w->get_UsQPListDlg();
    // No records and no dialog end up here together. Without a dialog the message is shown each
    // time; with one, a true result from end_EmptyPage() suppresses it.
    if (sgflist.isEmpty() || !l) {
        // Only an empty first page is news; a later one just ends the paging.
        if (!l || !l->end_EmptyPage())
            w->Show_KZFMsgDlg(tenroText("MSG_NOQPLISTINFO"));
        return;
    }
    QWidget *dlg = l->dlg_Widget();
    // Taken once, before the list is touched, since it decides both whether the old rows are
    // cleared and whether the dialog must be shown at the end.
    const bool visible = dlg && dlg->isVisible();
    // A list brought up again starts empty; an open one grows page by page.
    if (!visible)
        l->clr_allList();
    l->add_SgfListInToLv(sgflist);
    if (!visible && dlg)
        w->showDlg_InCenter(dlg);
}

void TKZIChsTrsBean::dts_IChsRspUserQPInfo(const QString &sgfinfo)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    IICUsQPListDlg *l = w->get_UsQPListDlg();
    if (l)
        l->set_ListEnable(true);
    // l may be null here. The record is opened all the same; there is then just no dialog to
    // enable or hide.
    w->show_UserRecordStudy(sgfinfo, l);
    if (l)
        if (QWidget *dlg = l->dlg_Widget())
            dlg->hide();
}

void TKZIChsTrsBean::dts_IChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZIChsQPList_Info> &sgflist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    // The return stands outside the viewer test, so a negative number never reaches the room code
    // below, even when no viewer exists.
    if (rmid < 0) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_QXGmQPListInfo(usid, sgflist);
        return;
    }
    IICSvQPListDlg *l = w->get_SvQPListDlg();
    if (!l)
        return;
    // Done before the room is checked, so an answer for a room closed in the meantime still leaves
    // the dialog usable.
    l->set_OpeCtrlEnable(true);
    if (!w->get_SclTeacherRoom(rmid))
        return;
    // The dialog learns its room before it gets the rows, and is brought up last, when both are in
    // place.
    l->set_RoomID(rmid);
    l->add_SgfListInfo(usid, sgflist);
    ichstrs_records::show_Unless_Visible(w, l->dlg_Widget());
}

void TKZIChsTrsBean::dts_IChsSclRspQPINFO(int32_t rmid, const QString &qpinfo)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    if (rmid < 0) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_QXGmQPInfo(qpinfo);
        return;
    }
    // The dialog is optional here, as the record goes to the room without it. It is also enabled
    // and hidden when the teacher's room turns out to be gone.
    if (IICSvQPListDlg *l = w->get_SvQPListDlg()) {
        l->set_OpeCtrlEnable(true);
        if (QWidget *dlg = l->dlg_Widget())
            dlg->hide();
    }
    if (IICSclTeacherRoom *r = w->get_SclTeacherRoom(rmid))
        r->NtRc_SvSingQP(qpinfo);
}

void TKZIChsTrsBean::dts_ICRspSGFUNLIST(int32_t, int32_t, int32_t, const QList<TKZICSgfUnInfo> &)
{
}

void TKZIChsTrsBean::dts_ICRspSGFUNINFO(const QString &)
{
}

void TKZIChsTrsBean::dts_ICRspVIDLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                                      const QList<TKZICVidInfo> &vidlist)
{
    // This answer names no room, so it goes to the one recordings dialog, or is dropped if there
    // is none.
    if (IICRecordWnds *w = wnds())
        if (IICRcdListDlg *l = w->get_RcdListDlg())
            l->add_UnListInfoToList(srchkey, sgrpid, sopemark, vidlist);
}

void TKZIChsTrsBean::dts_ICRspVIDINFO(const QByteArray &vidinfo)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    if (w->get_RcdListDlg())
        w->close_RcdListDlg();
    // The answer holds the data without a sequence id, so it loads into whichever room
    // get_RecdRoomOnTab() returns at this moment. The dialog has been closed by then, even if no
    // such room is found.
    if (IICRecdRoom *r = w->get_RecdRoomOnTab())
        r->Load_RecData(vidinfo);
}

void TKZIChsTrsBean::dts_ICRspVRGmQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    if (rmid < 0) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_VRGmQPListInfo(sgflist);
        return;
    }
    IICSvQPListDlg *l = w->get_SvQPListDlg();
    if (!l)
        return;
    l->set_OpeCtrlEnable(true);
    // Asks has_Room(), where the school list asks for a teacher's room. The controls are enabled
    // first, so a missing room costs the rows but not the dialog's use.
    if (!w->has_Room(rmid))
        return;
    l->set_RoomID(rmid);
    l->add_VRGmQPListInfo(sgflist);
    ichstrs_records::show_Unless_Visible(w, l->dlg_Widget());
}

void TKZIChsTrsBean::dts_ICRspBocQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    if (rmid < 0) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_BocQPListInfo(sgflist);
        return;
    }
    IICSvQPListDlg *l = w->get_SvQPListDlg();
    if (!l)
        return;
    l->set_OpeCtrlEnable(true);
    if (!w->has_Room(rmid))
        return;
    l->set_RoomID(rmid);
    // Apart from this call and the viewer's, the path is the same as in dts_ICRspVRGmQPList(); a
    // change to one usually belongs in both.
    l->add_BocQPListInfo(sgflist);
    ichstrs_records::show_Unless_Visible(w, l->dlg_Widget());
}

void TKZIChsTrsBean::dts_ICRspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    // Both -1 and 0 go to the viewer here; a teacher's room is looked up from 1 upwards.
    if (rmid < 1) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_VRGmQPInfo(qpinfo, bcsdgmlist);
        return;
    }
    // The room is checked before the dialog is touched, so with no such room the dialog stays as
    // it is, neither enabled nor hidden.
    IICSclTeacherRoom *r = w->get_SclTeacherRoom(rmid);
    if (!r)
        return;
    if (IICSvQPListDlg *l = w->get_SvQPListDlg()) {
        l->set_OpeCtrlEnable(true);
        if (QWidget *dlg = l->dlg_Widget())
            dlg->hide();
    }
    // The room gets the record text alone; bcsdgmlist is passed on just in the viewer's branch.
    r->NtRc_SvSingQP(qpinfo);
}

void TKZIChsTrsBean::dts_ICRspBocQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist)
{
    IICRecordWnds *w = wnds();
    if (!w)
        return;
    // Same split as for dts_ICRspVRGmQPInfo(): below 1 the viewer takes the record with its
    // bcsdgmlist, otherwise the teacher's room takes the text alone.
    if (rmid < 1) {
        if (IICQPViewer *v = w->get_QPViewer())
            v->rec_BocQPInfo(qpinfo, bcsdgmlist);
        return;
    }
    IICSclTeacherRoom *r = w->get_SclTeacherRoom(rmid);
    if (!r)
        return;
    if (IICSvQPListDlg *l = w->get_SvQPListDlg()) {
        l->set_OpeCtrlEnable(true);
        if (QWidget *dlg = l->dlg_Widget())
            dlg->hide();
    }
    r->NtRc_SvSingQP(qpinfo);
}
