/*
 * Sends the requests for contest games and club contests and delivers their replies to rooms and
 * views. Flat lists of text leave through cs_Send, while nested or typed content is built as a
 * sequence and leaves through cs_SendBody, which reports whether the frame was handed over.
 * Contest-game replies find a room by its id and check its type and game kind inside cs_Guarded,
 * except that a room not yet started goes to a wait handler picked by game kind. Club-contest
 * replies go to the contest views, which are looked up on each call; without views they are
 * dropped silently.
 */
#include "CKZGnrlTrsBean.h"
#include "CProtocolLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROTRANSOBJ.h"
#include "IQXCsmCntViews.h"
#include "IRoomRegistry.h"

#include "CDbListStrPkg.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CSharedLog.h"

// Contest games (every game kind) and club-organised contests of the general handler.

namespace gnrl_cntcsm {

// Decimal text without a range check; used for the flat requests only, since cs_SendBody requests
// carry integers as typed items.
QString cs_Num(int v)
{
    return QString::number(v);
}

QString cs_Flag(bool b)
{
    return TTENRONETUtils::crt_SERBooleanStrPmt(b);
}

// Gives no result back. A request whose caller must know that nothing was sent belongs on the
// cs_SendBody route.
void cs_Send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// A request whose body the handler builds; true when its frame went to the main connection.
bool cs_SendBody(int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    // The body is moved into the message, so it is used up even when sending fails, and a retry
    // has to build it again. Exceptions from framing or sending end here as a logged false.
    try {
        const QByteArray frame = ser_Message(0, msgid, std::move(body))->create_NETMessage();
        // Tested before the send so that an empty frame or an absent connection is logged and
        // reported as false instead of being taken for a sent request.
        if (frame.isEmpty() || !TTENRONETUtils::get_MainSocket()) {
            qCWarning(lcProtocol) << "request" << msgid << "was not sent: no frame or no connection";
            return false;
        }
        TTENRONETUtils::do_SendBytes(frame);
        // True means only that the bytes were handed to the sender. It says nothing about the
        // server having received or accepted the request; that is for a later reply to tell.
        return true;
    } catch (...) {
        qCWarning(lcProtocol) << "building request" << msgid << "failed; nothing was sent:" << tenro_ErrWhat();
        return false;
    }
}

// Keeps the list order, so {4, 7} becomes a sequence of the integers 4 and 7. An empty list gives
// an empty sequence and not null, so the enclosing body keeps its number of items.
std::unique_ptr<TTENRONETSERSequenceObject> cs_IntSeq(const QList<int> &vals)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (int v : vals)
        seq->add(ser_Int(v));
    return seq;
}

std::unique_ptr<TTENRONETSERSequenceObject> cs_StrSeq(const QStringList &vals)
{
    return trs_StrListToSERSeq(&vals);
}

// Null when no contest views are registered; each receiver that uses it tests for that.
IQXCsmCntViews *cs_Views()
{
    return gnrlTargets().csm_views;
}

IQXCntGmHost *cs_Host()
{
    return gnrlTargets().cntgm_host;
}

// Runs a contest-room receiver; whatever its room throws goes no further.
template <class F> void cs_Guarded(const char *what, F &&step)
{
    try {
        step();
    } catch (...) {
        qCWarning(lcProtocol) << what << "failed:" << tenro_ErrWhat();
    }
}

} // namespace gnrl_cntcsm

using namespace gnrl_cntcsm;

// ---- contest games: requests ------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_QXGm_GmGusFst(int rmid, bool theans, bool isptqst)
{
    cs_Send(3710, {cs_Num(rmid), cs_Flag(theans), cs_Flag(isptqst)});
}

void TKZGnrlTrsBean::dSnd_IsAgree_DbScrGm(int rmid, const QString &cntid, bool isagree)
{
    cs_Send(3711, {cs_Num(rmid), cntid, cs_Flag(isagree)});
}

// ---- contest games: receivers -----------------------------------------------------------

IRoomFrame *TKZGnrlTrsBean::cntGm_Room(int rmid, int &tbindex)
{
    // Set first, so the index has a defined value even when there is no registry. cntGm_Focus
    // takes a negative index as a sign not to switch pages.
    tbindex = -1;
    IRoomRegistry *rooms = gnrlTargets().rooms;
    if (!rooms)
        return nullptr;
    IRoomFrame *fm = rooms->get_RoomFrame(rmid, tbindex);
    return fm && fm->get_RoomType() == FRMTP_QXCNTGM ? fm : nullptr;
}

// Brings the room's page to the front and restores a minimized window. The two steps are
// independent: with a negative index, or a page that is already active, the window is still
// restored.
void TKZGnrlTrsBean::cntGm_Focus(int tbindex)
{
    IQXCntGmHost *host = cs_Host();
    if (!host)
        return;
    // The page-change update runs only on a real change. With page 2 active, index 2 does nothing
    // here, while index 3 switches the page and then refreshes.
    if (tbindex >= 0 && tbindex != host->get_ActivePageIndex()) {
        host->set_ActivePageIndex(tbindex);
        host->doUpdate_PageChged();
    }
    if (host->is_Minimized())
        host->restore_Window();
}

void TKZGnrlTrsBean::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                         const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                         bool isneedag, const QStringList &uslist)
{
    const int kind = TKZQXGameInfo::get_GmChsType(gmid);
    // The kind is used as an index into cntgm_wait below, so anything outside 0 to 3 has to be
    // turned away before that access.
    if (kind < 0 || kind > 3)
        return;
    // A kind without a registered handler has a null entry, and the message is then dropped.
    if (IQXCntGmRmWait *h = gnrlTargets().cntgm_wait[kind])
        h->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                               dwsdct, iaaddgm, isneedag, uslist);
}

void TKZGnrlTrsBean::dRec_QXGm_GmReady(int rmid, int sctm, bool isaddgm)
{
    cs_Guarded("the ready count-down", [&] {
        IRoomRegistry *rooms = gnrlTargets().rooms;
        int tb = -1;
        // Looks the room up directly instead of through cntGm_Room, because an exception while
        // reading the room type must be told apart from a wrong type: the first still brings the
        // room forward, the second does not.
        IRoomFrame *fm = rooms ? rooms->get_RoomFrame(rmid, tb) : nullptr;
        if (!fm)
            return;
        // A room that cannot tell its type or game kind is still brought forward, and told nothing.
        int kind = -1;
        try {
            // This leaves the whole step, not just the inner try, so a room of another type is
            // neither focused nor told anything.
            if (fm->get_RoomType() != FRMTP_QXCNTGM)
                return;
            kind = fm->get_ChessType();
        } catch (...) {
            qCWarning(lcProtocol) << "room" << rmid
                                  << "does not tell its kind; the count-down is not shown there:" << tenro_ErrWhat();
            kind = -1;
        }
        cntGm_Focus(tb);
        // With kind still at -1 after a failed query, this test fails and the count-down call is
        // skipped, though the page was brought forward above.
        if (kind >= 0 && kind <= 3)
            if (auto *rm = dynamic_cast<IQXCntGmRoom *>(fm))
                rm->dts_RecGmRdyDwCnt(sctm, isaddgm);
    });
}

void TKZGnrlTrsBean::dRec_QXGm_GmGusFst(int rmid, bool isptqst)
{
    cs_Guarded("the first-move guess", [&] {
        int tb = -1;
        IRoomFrame *fm = cntGm_Room(rmid, tb);
        if (!fm)
            return;
        // Focus comes before the kind check, so the page is in front when the dialog opens. A room
        // with a kind outside 0 to 3 is brought forward but shows no dialog.
        cntGm_Focus(tb);
        const int kind = fm->get_ChessType();
        if (kind >= 0 && kind <= 3)
            if (auto *rm = dynamic_cast<IQXCntGmRoom *>(fm))
                rm->showDlg_GuessStone(isptqst);
    });
}

void TKZGnrlTrsBean::dRec_UsRjtGm(int rmid, const QString &ctseqid)
{
    cs_Guarded("the refusal of a game", [&] {
        int tb = -1;
        IRoomFrame *fm = cntGm_Room(rmid, tb);
        if (!fm)
            return;
        // Runs for kind 3 as well; only the notice below is limited to kinds 0 to 2.
        cntGm_Focus(tb);
        // A draughts room is not told.
        const int kind = fm->get_ChessType();
        if (kind >= 0 && kind <= 2)
            if (auto *rm = dynamic_cast<IQXCntGmRoom *>(fm))
                rm->dts_RecUsRjtGm(ctseqid);
    });
}

void TKZGnrlTrsBean::dRec_QXGm_GmStart(int rmid, const QString &gmid, const QString &fstuser, bool isaddgm, int stmall,
                                       int stmstp, int stmsnd, int stmcut)
{
    cs_Guarded("the start of a contest game", [&] {
        int tb = -1;
        IRoomFrame *fm = cntGm_Room(rmid, tb);
        // dynamic_cast on a null pointer gives null, so the single test below covers both a room
        // that was not found and a room without the contest interface. After it, fm is known to be
        // non-null.
        auto *rm = dynamic_cast<IQXCntGmRoom *>(fm);
        if (!rm)
            return;
        const int kind = fm->get_ChessType();
        // Both branches pass the same eight values in the same order; kind 3 merely has its own
        // entry point. Any other kind returns before the reminder. Unlike the receivers above,
        // this one does not bring the page forward.
        if (kind >= 0 && kind <= 2)
            rm->dts_RecQXCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
        else if (kind == 3)
            rm->doGm_Start(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
        else
            return;
        IQXCntGmHost *host = cs_Host();
        // The reminder is only for a user who plays in this game, and only while the host counts
        // no open contest-game dialog. It comes after the room has started, so a start that throws
        // shows no reminder.
        if (!host || !rm->is_SelfGmUser() || host->get_CtGmDlgCount() > 0)
            return;
        // The host may not know a contest for this game id; the game has started all the same,
        // just without a reminder.
        if (const TKZQXContestInfo *cnt = host->get_ContestInfo_WithGmId(gmid))
            host->toRemind_CntStart(rmid, cnt->get_CntTypeStr());
    });
}

// ---- club-organised contests: requests --------------------------------------------------

void TKZGnrlTrsBean::dSnd_CmC_ApClrIf(int reqidx, const QString &cmcseqid)
{
    cs_Send(3800, {cs_Num(reqidx), cmcseqid});
}

void TKZGnrlTrsBean::dSnd_CmC_Ope(const QString &cntid, int opemark)
{
    cs_Send(3801, {cntid, cs_Num(opemark)});
}

void TKZGnrlTrsBean::dSnd_CmC_RgsUsUpd(const QString &cntid, const QStringList &mvuslst)
{
    // The contest id comes first and the users follow from the second parameter on, so users u1
    // and u2 in contest c9 send "c9", "u1", "u2".
    cs_Send(3802, QStringList{cntid} + mvuslst);
}

void TKZGnrlTrsBean::dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QString &rgshdid,
                                     const QStringList &rgsattif)
{
    // An empty list takes the overload without one, which sends just the contest id and the set
    // number. With entries, the same transaction carries them from the third parameter on: set 2
    // with "x" and "y" sends the contest id, "2", "x", "y".
    if (rgsattif.isEmpty()) {
        dSnd_CmC_AppRgs(cntid, rgsset, rgshdid);
        return;
    }
    cs_Send(3803, QStringList{cntid, cs_Num(rgsset)} + rgsattif);
}

void TKZGnrlTrsBean::dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QStringList &rgsattif)
{
    dSnd_CmC_AppRgs(cntid, rgsset, QString(), rgsattif);
}

void TKZGnrlTrsBean::dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QString &)
{
    cs_Send(3803, {cntid, cs_Num(rgsset)});
}

void TKZGnrlTrsBean::dSnd_CmC_AppRgs(const QString &cntid, int rgsset)
{
    dSnd_CmC_AppRgs(cntid, rgsset, QString());
}

void TKZGnrlTrsBean::dSnd_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtcount,
                                     const QString &assigwin)
{
    cs_Send(3804, {cntid, cs_Num(clintmk), ivtcount, assigwin});
}

void TKZGnrlTrsBean::dSnd_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct)
{
    cs_Send(3805, {cntid, assigwin, cs_Num(minvtct)});
}

void TKZGnrlTrsBean::dSnd_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    cs_Send(3807, {cntid, newstgif});
}

void TKZGnrlTrsBean::dSnd_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    // Four ints in a row: a swapped pair would compile and go out unnoticed. dRec_CmC_GmTmUpd
    // hands its values to the views in this same order.
    cs_Send(3808, {cntid, cs_Num(alltm), cs_Num(stptm), cs_Num(sndtm), cs_Num(sdct)});
}

void TKZGnrlTrsBean::dSnd_CmC_GdbNmOver(const QString &cntid)
{
    cs_Send(3809, {cntid});
}

void TKZGnrlTrsBean::dSnd_Cmc_MngPreDel(const QString &cntid, const QString &predelnote)
{
    cs_Send(3810, {cntid, predelnote});
}

void TKZGnrlTrsBean::dSnd_Cmc_MngDestroy(const QString &cntid)
{
    cs_Send(3811, {cntid});
}

void TKZGnrlTrsBean::dSnd_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    // Old set, then new set, then the users. Moving u1 from set 1 to set 2 sends the contest id,
    // "1", "2", "u1".
    cs_Send(3812, QStringList{cntid, cs_Num(oriset), cs_Num(newset)} + mvuslst);
}

void TKZGnrlTrsBean::dSnd_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy)
{
    cs_Send(3814, {cntid, cs_Flag(isdordy)});
}

void TKZGnrlTrsBean::dSnd_Cmc_PlgActvGm(const QString &cntid, bool isdoactv)
{
    cs_Send(3815, {cntid, cs_Flag(isdoactv)});
}

void TKZGnrlTrsBean::dSnd_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst)
{
    cs_Send(3823, {cntid, gtmlst});
}

void TKZGnrlTrsBean::dSnd_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts)
{
    cs_Send(3824, {cntid, cs_Num(dwcts)});
}

// Builds the request to create a contest as one nested sequence: 17 plain items, then the clock,
// the names in dbstnms, the entry limits and the rewards. Items have no labels, so a new field
// must not shift the ones already there. The result is that of cs_SendBody.
bool TKZGnrlTrsBean::dSnd_CmC_AppCrt(const QString &cmcname, int cmctp, int chstp, int stdopmk, int rndcut,
                                     int usrgsmny, int ownoffer, const QString &ownasgwn, bool pmtactmny, int actminct,
                                     bool gpgisrmd, bool isfullscreen, bool gocanjudge, bool rgsadif, int maxct,
                                     const QString &cmcnote, const QString &cmcstgnote,
                                     const TKZHanvoGmTmMng *cmctmruobj, const QStringList &dbstnms,
                                     const std::vector<const TKZQXCsmCntRgsRstnInfo *> &rgslmtlst,
                                     const TKZQXCsmCntRwdMng *rwdmng)
{
    auto body = ser_Seq(ser_Str(cmcname), ser_Int(cmctp), ser_Int(chstp), ser_Int(stdopmk), ser_Int(rndcut),
                        ser_Int(usrgsmny), ser_Int(ownoffer), ser_Str(ownasgwn), ser_Bool(pmtactmny), ser_Int(actminct),
                        ser_Bool(gpgisrmd), ser_Bool(isfullscreen), ser_Bool(gocanjudge), ser_Bool(rgsadif),
                        ser_Int(maxct), ser_Str(cmcnote), ser_Str(cmcstgnote));
    // Without a clock the four times go as 0, so the body keeps its 21 items.
    const TKZHanvoGmTmMng tm0;
    // The reference binds either to the caller's clock or to tm0, which is declared in this scope
    // and so outlives the use below. The caller's object is only read.
    const TKZHanvoGmTmMng &tm = cmctmruobj ? *cmctmruobj : tm0;
    body->add(ser_Seq(ser_Int(tm.tm_all), ser_Int(tm.tm_stp), ser_Int(tm.tm_scnd), ser_Int(tm.tm_scount)));
    body->add(cs_StrSeq(dbstnms));
    auto rstns = std::make_unique<TTENRONETSERSequenceObject>();
    // Null entries are left out and not sent as gaps, so a vector of three with one null gives two
    // restrictions. Each one goes as its mark followed by a sequence of its texts.
    for (const TKZQXCsmCntRgsRstnInfo *r : rgslmtlst)
        if (r)
            rstns->add(ser_Seq(ser_Int(r->csmctrgs_mark), cs_StrSeq(r->csmctrgs_dsc)));
    body->add(std::move(rstns));
    auto entries = std::make_unique<TTENRONETSERSequenceObject>();
    // Without a reward object both flags go as true with an empty entry list, so the last item
    // keeps its three parts either way.
    bool toall = true, vad = true;
    if (rwdmng) {
        toall = rwdmng->Is_RwdToGrpAll;
        vad = rwdmng->Is_RwdRulVad;
        for (const TKZQXCsmCntRwdInfo *e : rwdmng->get_AllRwdInfo())
            if (e)
                entries->add(ser_Seq(ser_Int(e->rwd_seq), ser_Int(e->rwd_cop), ser_Int(e->rwd_dmd)));
    }
    // The entries are moved into the last item; entries must not be touched after this.
    body->add(ser_Seq(ser_Bool(toall), ser_Bool(vad), std::move(entries)));
    return cs_SendBody(3800, std::move(body));
}

// Same request with rgsadif fixed to false. Only the argument count separates the two overloads,
// 20 here against 21, and bool and int convert to each other silently, so a forgotten argument can
// pick this overload without an error.
bool TKZGnrlTrsBean::dSnd_CmC_AppCrt(const QString &cmcname, int cmctp, int chstp, int stdopmk, int rndcut,
                                     int usrgsmny, int ownoffer, const QString &ownasgwn, bool pmtactmny, int actminct,
                                     bool gpgisrmd, bool isfullscreen, bool gocanjudge, int maxct,
                                     const QString &cmcnote, const QString &cmcstgnote,
                                     const TKZHanvoGmTmMng *cmctmruobj, const QStringList &dbstnms,
                                     const std::vector<const TKZQXCsmCntRgsRstnInfo *> &rgslmtlst,
                                     const TKZQXCsmCntRwdMng *rwdmng)
{
    return dSnd_CmC_AppCrt(cmcname, cmctp, chstp, stdopmk, rndcut, usrgsmny, ownoffer, ownasgwn, pmtactmny, actminct,
                           gpgisrmd, isfullscreen, gocanjudge, false, maxct, cmcnote, cmcstgnote, cmctmruobj, dbstnms,
                           rgslmtlst, rwdmng);
}

bool TKZGnrlTrsBean::dSnd_CmC_CsVtbLst(const QString &cntid, int opmark,
                                       const std::vector<const TDbListStrPkg *> &newvtb)
{
    auto rows = std::make_unique<TTENRONETSERSequenceObject>();
    // Null rows are skipped. Each remaining row is a one-item sequence that holds the sequence of
    // its strings, so a row of "a" and "b" is nested one level deeper than a plain string list.
    for (const TDbListStrPkg *row : newvtb)
        if (row)
            rows->add(ser_Seq(cs_StrSeq(row->str_list)));
    return cs_SendBody(3830, ser_Seq(ser_Str(cntid), ser_Int(opmark), std::move(rows)));
}

bool TKZGnrlTrsBean::dSnd_Cmc_MngRmDel(const QString &cntid, const QList<int> &rmidlst)
{
    // An empty room list is not held back: the request then carries the contest id and an empty
    // sequence.
    return cs_SendBody(2020, ser_Seq(ser_Str(cntid), cs_IntSeq(rmidlst)));
}

bool TKZGnrlTrsBean::dSnd_Cmc_MngURgsOpe(const QString &cntid, int rgsset, const QStringList &usnklst)
{
    // An empty list returns false without a log line, so for the caller it looks the same as a
    // request that could not be sent.
    if (usnklst.isEmpty())
        return false;
    return cs_SendBody(3857, ser_Seq(ser_Str(cntid), ser_Int(rgsset), cs_StrSeq(usnklst)));
}

bool TKZGnrlTrsBean::dSnd_Cmc_MngVdCnt(const QString &cntid, int opemark, const QList<int> &gpidlst)
{
    return cs_SendBody(3825, ser_Seq(ser_Str(cntid), ser_Int(opemark), cs_IntSeq(gpidlst)));
}

bool TKZGnrlTrsBean::dSnd_CmC_VtbOpe(const QString &cntid, int opmark, const QString &vtbnote,
                                     const QStringList &gmidlst, bool sysautogm)
{
    // The order in the body differs from the parameter list: sysautogm goes before the note.
    // dRec_CmC_VtbOpe takes its values in the body's order.
    return cs_SendBody(
        3833, ser_Seq(ser_Str(cntid), ser_Int(opmark), ser_Bool(sysautogm), ser_Str(vtbnote), cs_StrSeq(gmidlst)));
}

// ---- club-organised contests: receivers -------------------------------------------------

void TKZGnrlTrsBean::dRec_CmC_AppCrt(const TKZQXContestInfo &cmcobj)
{
    // The contest is passed by reference, and the flag is fixed to true on this path.
    if (IQXCsmCntViews *v = cs_Views())
        v->rec_NewCsmCtBaseInfo(cmcobj, true);
}

void TKZGnrlTrsBean::dRec_CmC_AppCrt_Err(int cnttype, int errcd)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->rec_NewCsmCtCrt_Err(cnttype, errcd);
}

void TKZGnrlTrsBean::dRec_CmC_ApClrIf(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->rec_OneCsmCntClrInfo(reqidx, cmclrobj);
}

void TKZGnrlTrsBean::dRec_CmC_ApClrIf_Err(int reqidx, int errcd)
{
    // The views get the error for any request index, before the test below, so even requests that
    // show no message box are reported to them.
    if (IQXCsmCntViews *v = cs_Views())
        v->rec_OneCsmCntClrInfo_Err(reqidx, errcd);
    // Only the request made under the wait window is answered here.
    if (reqidx != 0)
        return;
    if (IQXCntGmHost *host = cs_Host()) {
        // The wait window is closed before the message is shown, so it is already gone when the
        // box appears. The box text is derived from the error code alone.
        host->do_SysWaitDlg_Close(true);
        host->show_MsgBox(TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(errcd));
    }
}

void TKZGnrlTrsBean::dRec_CmC_Ope(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                  const QString &gpgsetord)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_FSOpeOk(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
}

void TKZGnrlTrsBean::dRec_CmC_OpeError(const QString &cntid, int opemark, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_FSOpeErr(cntid, opemark, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_RgsUsUpd(cntid, opemk, mvuslst);
}

// Only the error code arrives, without a contest id, so the views cannot tell from this call which
// contest was refused. The same holds for the failures of dSnd_CmC_UpdIvt, dSnd_CmC_VtbOpe,
// dSnd_CmC_StgIfUpd, dSnd_CmC_GmTmUpd and dSnd_CmC_RgsUsMove.
void TKZGnrlTrsBean::dRec_CmC_RgsUsUpdErr(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_RgsUsUpdErr(errcode);
}

void TKZGnrlTrsBean::dRec_CmC_AppRgs(const QString &cntid, const QString &usid, const QString &usnick, int rgsset)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset);
}

void TKZGnrlTrsBean::dRec_CmC_AppRgsErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_AppJnCtErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtusid,
                                     const QString &ivtusnick, const QString &ivtcount, const QString &assigwin)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_AddIvtOk(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
}

void TKZGnrlTrsBean::dRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_AddIvtErr(cntid, clintmk, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_UpdIvtOk(cntid, assigwin, minvtct);
}

void TKZGnrlTrsBean::dRec_CmC_UpdIvtErr(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_UpdIvtErr(errcode);
}

// The ids arrive as a std::vector, while the matching request takes a QList; the views get the
// vector as it is.
void TKZGnrlTrsBean::dRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRed_Cmc_MngVdCnt(cntid, opemark, gpidlst);
}

void TKZGnrlTrsBean::dRed_Cmc_MngVdCntErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRed_Cmc_MngVdCntErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                         const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                         const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
{
    // The tables stay owned by the caller's vectors, and a const vector of unique_ptr does not let
    // the views move them out. Views that need a table after this call must copy it, since the
    // objects live only as long as those vectors do.
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_CsVtbLstOk(cntid, opmark, newvtblst, usgmvtlst);
}

void TKZGnrlTrsBean::dRec_CmC_CsVtbLstErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_CsVtbLstErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                                     const QStringList &gmidlst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_VtbOpe(cntid, opmark, issysauto, vtbnote, gmidlst);
}

void TKZGnrlTrsBean::dRec_CmC_VtbOpeErr(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_VtbOpeErr(errcode);
}

void TKZGnrlTrsBean::dRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_StgIfUpd(cntid, newstgif);
}

void TKZGnrlTrsBean::dRec_CmC_StgIfUpd_Err(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_StgIfUpd_Err(errcode);
}

void TKZGnrlTrsBean::dRec_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_GmTmUpdOk(cntid, alltm, stptm, sndtm, sdct);
}

void TKZGnrlTrsBean::dRec_CmC_GmTmUpd_Err(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_GmTmUpdErr(errcode);
}

void TKZGnrlTrsBean::dRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                          int overmark)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr, overmark);
}

void TKZGnrlTrsBean::dRec_CmC_GdbNmOverErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_GdbNmOverErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
}

void TKZGnrlTrsBean::dRec_Cmc_MngPreDelErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_Cmc_MngPreDelErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_Cmc_MngDestroyOk(const QString &cntid)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_Cmc_MngDestroyOk(cntid);
}

void TKZGnrlTrsBean::dRec_Cmc_MngDestroyErr(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_Cmc_MngDestroyErr(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_CmC_CsToNextRnd(const QString &cntid,
                                          const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
{
    // The same ownership rule applies as in dRec_CmC_CsVtbLstOk: the new tables are lent for the
    // call and not handed over.
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_CsToNextRnd(cntid, newvtblst);
}

void TKZGnrlTrsBean::dRec_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                                         const QStringList &unklstfa)
{
    // Nothing here looks at errcode. Both name lists go along with it in every case, so a single
    // reply can report names of both kinds, and weighing the code is up to the views.
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRed_Cmc_MngURgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
}

void TKZGnrlTrsBean::dRec_Cmc_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                      const QStringList &usnklst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_MngURgs(cntid, rgsset, unidlst, usnklst);
}

// Keeps the order of the request, old set before new set. Both are int, so a swap on the way to
// the views would not be caught by the compiler.
void TKZGnrlTrsBean::dRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_RgsUsMove(cntid, oriset, newset, mvuslst);
}

void TKZGnrlTrsBean::dRec_CmC_RgsUsMoveErr(int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_CmC_RgsUsMoveErr(errcode);
}

// There is no separate error receiver for this operation: success and failure both arrive here,
// and the views have to read retcode to tell them apart. dRec_Cmc_PlgActvGm works the same way.
void TKZGnrlTrsBean::dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_PlgRdyOrNotGm(cntid, isdordy, retcode);
}

void TKZGnrlTrsBean::dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_PlgActvGm(cntid, isdordy, retcode);
}

void TKZGnrlTrsBean::dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf,
                                         int ctlev, int usscr, int usseq, int nowstg, int hisstg, int ussts)
{
    // Nine ints follow the two ids, and the compiler cannot notice a swapped pair. Any change to
    // this list must be made in the same position here and in the views' method.
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_PlgUsStChg(cntid, usid, ctwin, ctlos, ctstf, ctlev, usscr, usseq, nowstg, hisstg, ussts);
}

void TKZGnrlTrsBean::dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_MngSpcGtmLst(cntid, gtmlst);
}

void TKZGnrlTrsBean::dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_MngSpcGtmLst_Err(cntid, errcode);
}

void TKZGnrlTrsBean::dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_MngSpcPlgDws(cntid, dwcts);
}

void TKZGnrlTrsBean::dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dRec_Cmc_MngSpcPlgDws_Err(cntid, errcode);
}

// Success and failure share this one call too, told apart by retcode. The reply names only the
// contest, not the rooms that were asked for in dSnd_Cmc_MngRmDel.
void TKZGnrlTrsBean::dRec_Cmc_MngRmDel(const QString &cntid, int retcode)
{
    if (IQXCsmCntViews *v = cs_Views())
        v->dNtRec_Mng_RmDel(cntid, retcode);
}
