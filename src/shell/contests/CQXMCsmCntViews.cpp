// The club contest information views: made per kind for the dialog register, served by the
// main window, and reached by the club-contest answers after the records have been updated.
#include "CQXMCsmCntViews.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"

#include "CQXMForm.h" // the dialog types and the console interface only

#include "CDlgCsmCtIFCore.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGroupListMng.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICsmCntSubDlgs.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace qxmform_csmviews {

// A view as the main window's openers see it.
template <class V> class TQXMCsmView final : public V, public TQXMClubContests::ICsmCntConsole
{
public:
    // Joins a dialog class V with the interface the openers use. Both have functions of the same
    // names, so the overrides below forward the interface's calls to V's own versions.
    explicit TQXMCsmView(ICsmCtIfHost *h) : V(h) { }
    // The interface passes a reference where V takes a pointer, so a call made this way gives V a
    // non-null record.
    void to_ShowCntClrInfo(const TKZQXCsmCntClrInfo &cntinfo) override { V::to_ShowCntClrInfo(&cntinfo); }
    // The V:: is essential: without it the call would find this override again and recurse without
    // end.
    QString get_CsmCntSeqId() const override { return V::get_CsmCntSeqId(); }
};

} // namespace qxmform_csmviews

TQXMCsmCntViews::TQXMCsmCntViews(TQXMSession *session, TQXMBoxes *boxes, TQXMContests *cnt, TQXMClubContests *clubCnt)
    : m_Session(session), m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt)
{
    // The register has a single maker slot. The maker found in it is kept so that make_View() can
    // pass on the types it does not know and the destructor can restore it. Objects that link
    // themselves in like this have to be destroyed in the reverse order of their creation.
    m_PriorMaker = clubCnt ? clubCnt->dlg_Maker() : nullptr;
    if (clubCnt)
        clubCnt->dlg_Maker() = [this](int dgtp) { return make_View(dgtp); };
    // The contact form and the limit editor are the club contest sub-dialogs' own.
    m_ContactForm = [this](int32_t chstype, QStringList &contacts) {
        // The form fills a local object, and contacts is overwritten only on result 1; after any
        // other result the caller's list is unchanged.
        TCsmCntRgsContact c;
        const int r = m_ClubCnt->contact_Form(chstype, m_ClubCnt->view(CSMCT_PLG, false), c);
        if (r == 1)
            contacts = c.toList();
        return r;
    };
    m_LimitEditor = [this](const QString &cntid) { return m_ClubCnt->limit_Editor(cntid); };
}

TQXMCsmCntViews::~TQXMCsmCntViews()
{
    unhook();
    if (m_Cnt)
        m_ClubCnt->dlg_Maker() = m_PriorMaker;
}

QWidget *TQXMCsmCntViews::make_View(int dgtp)
{
    using namespace qxmform_csmviews;
    // Each view gets this object as its host, so its lookups and requests come back through the
    // methods below. Other types go to the earlier maker, or give null if there was none.
    switch (dgtp) {
    case DGTP_CSMCTIF_FQ: return new TQXMCsmView<TDlgCsmCtIFPsFanQi>(this);
    case DGTP_CSMCTIF_PDB: return new TQXMCsmView<TDlgCsmCtIFPsDbSetDt>(this);
    case DGTP_CSMCTIF_GDB: return new TQXMCsmView<TDlgCsmCtIFGrpDbSetDt>(this);
    case DGTP_CSMCTIF_GPG: return new TQXMCsmView<TDlgCsmCtIFGrpPsCheg>(this);
    case DGTP_CSMCTIF_PRT: return new TQXMCsmView<TDlgCsmCtIFPsItRdMt>(this);
    case DGTP_CSMCTIF_PLG: return new TQXMCsmView<TDlgCsmCtIFPlg>(this);
    default: return m_PriorMaker ? m_PriorMaker(dgtp) : nullptr;
    }
}

// ---- records and the own user

TKZQXCsmCntClrInfo *TQXMCsmCntViews::rec_Mut(const QString &cntid) const
{
    // An empty id is turned away before the records are asked. The record returned can be changed;
    // csm_Record() hands out the same one as const.
    return m_Cnt && m_Cnt->game_Records() && !cntid.isEmpty() ? m_Cnt->game_Records()->get_CsmCntClrInfo(cntid)
                                                              : nullptr;
}

const TKZQXCsmCntClrInfo *TQXMCsmCntViews::csm_Record(const QString &cntid) const
{
    return rec_Mut(cntid);
}

const TKZQXContestInfo *TQXMCsmCntViews::csm_BaseRecord(const QString &cntid) const
{
    return m_Cnt && m_Cnt->game_Records() && !cntid.isEmpty() ? m_Cnt->game_Records()->get_CsmCntBaseInfo(cntid)
                                                              : nullptr;
}

bool TQXMCsmCntViews::own_IsMng() const
{
    // False when there is no own user. The receivers of management answers below use this to
    // decide whether a view is told.
    return m_Cnt && m_Session->own_User() && m_Session->own_User()->ustype_IsQXCntMng();
}

QString TQXMCsmCntViews::own_Id() const
{
    // An empty string means that no user is known. Receivers therefore reject an empty user id
    // before comparing: an answer with usid "" would otherwise equal an own id of "" and pass for
    // the user's own.
    return m_Cnt && m_Session->own_User() ? m_Session->own_User()->user_id : QString();
}

TDlgCsmCtIfInterface *TQXMCsmCntViews::view_ByKindAndId(const QString &cntid, bool tofront) const
{
    // The kind needed to find the view comes from the record, so once the record is gone the view
    // cannot be found here, even if it is still open.
    const TKZQXCsmCntClrInfo *r = csm_Record(cntid);
    if (!r || !m_Cnt)
        return nullptr;
    auto *v = qobject_cast<TDlgCsmCtIfInterface *>(m_ClubCnt->view(r->get_CsmCnt_Type(), false));
    // An answer for another contest of the same kind leaves the shown one alone.
    if (!v || v->get_CsmCntSeqId() != cntid)
        return nullptr;
    // The view is asked for with true only after the ids agree. If the view shows contest A and
    // the answer is for B of the same kind, the method has returned null by now and the window has
    // not been moved.
    if (tofront)
        m_ClubCnt->view(r->get_CsmCnt_Type(), true);
    return v;
}

TDlgCsmCtIfInterface *TQXMCsmCntViews::view_Of(const QString &cntid, bool tofront) const
{
    return view_ByKindAndId(cntid, tofront);
}

// ---- requests

void TQXMCsmCntViews::snd_AppRgs(const QString &cntid, int32_t side, const QStringList &contacts)
{
    // With no bean at hand nothing is sent and nothing is reported to the view; the other snd_
    // methods follow the same rule.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_CmC_AppRgs(cntid, side, contacts);
}

void TQXMCsmCntViews::snd_AddIvt(const QString &cntid, const QString &amount, const QString &target)
{
    // Client mark 0: sent from an information view.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_CmC_AddIvt(cntid, 0, amount, target);
}

void TQXMCsmCntViews::snd_PreDel(const QString &cntid, const QString &note)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngPreDel(cntid, note);
}

void TQXMCsmCntViews::snd_Destroy(const QString &cntid)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngDestroy(cntid);
}

void TQXMCsmCntViews::snd_NmOver(const QString &cntid)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_CmC_GdbNmOver(cntid);
}

void TQXMCsmCntViews::snd_RmDel(const QString &cntid, const QList<int> &rooms)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngRmDel(cntid, rooms);
}

void TQXMCsmCntViews::snd_URgsOpe(const QString &cntid, int32_t side, const QStringList &nicks)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngURgsOpe(cntid, side, nicks);
}

void TQXMCsmCntViews::snd_VdCnt(const QString &cntid, int32_t mark)
{
    // The list argument stays empty: a view sends only the contest and the mark.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngVdCnt(cntid, mark, {});
}

void TQXMCsmCntViews::snd_PlgRdy(const QString &cntid, bool ready)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_PlgRdyOrNotGm(cntid, ready);
}

void TQXMCsmCntViews::snd_PlgActv(const QString &cntid, bool start)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_PlgActvGm(cntid, start);
}

void TQXMCsmCntViews::snd_SpcGtmLst(const QString &cntid, const QString &times)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngSpcGtmLst(cntid, times);
}

void TQXMCsmCntViews::snd_SpcPlgDws(const QString &cntid, int32_t count)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Cmc_MngSpcPlgDws(cntid, count);
}

// ---- main window

QList<int> TQXMCsmCntViews::room_NumsByGmid(const QStringList &gmids) const
{
    QList<int32_t> rooms;
    if (!m_Cnt || !m_Session->hall())
        return rooms;
    // The lookup takes the game ids as map keys, so a repeated id is asked for once: the list a,
    // a, b gives two entries.
    QMap<QString, QString> ids;
    for (const QString &g : gmids)
        ids.insert(g, g);
    // When the lookup reports failure, rooms it may already have added are thrown away, so the
    // caller gets an empty list and not a part of one.
    if (!m_Session->hall()->ListMng_Room_All.get_RoomNumLst_ByGmid(ids, rooms))
        rooms.clear();
    return rooms;
}

const KZUsGrp_GrpInfo *TQXMCsmCntViews::grp_Info(int32_t grpid) const
{
    return m_Cnt ? m_ClubCnt->club(grpid) : nullptr;
}

QString TQXMCsmCntViews::grp_Name(int32_t grpid) const
{
    // An unknown group gives an empty name, so callers need no null check.
    const KZUsGrp_GrpInfo *g = grp_Info(grpid);
    return g ? g->qxgrp_name : QString();
}

void TQXMCsmCntViews::main_Msg(const QString &text)
{
    // An empty text shows nothing. The delayed call below holds copies of the box pointer and the
    // text but not this object, so it does not depend on the views still existing when it runs.
    if (!m_Cnt || text.isEmpty())
        return;
    // After the answer at hand: a box inside it would hold the connection.
    m_Boxes->later([boxes = m_Boxes, text] { boxes->show_Msg(text); });
}

int TQXMCsmCntViews::show_Modal(QDialog *dlg)
{
    // The 0 for a missing dialog is also the value of QDialog::Rejected, so it reads like a
    // cancelled one.
    return m_Cnt && dlg ? m_Boxes->run_Centered(dlg, true) : 0;
}

int TQXMCsmCntViews::open_ContactForm(int32_t chstype, QStringList &contacts)
{
    // Without a form the result is 0, not 1, and contacts stays as it was.
    return m_ContactForm ? m_ContactForm(chstype, contacts) : 0;
}

int TQXMCsmCntViews::open_LimitEditor(const QString &cntid)
{
    return m_LimitEditor ? m_LimitEditor(cntid) : 0;
}

// ---- answers: registration and funds

void TQXMCsmCntViews::dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset)
{
    TQXCsmCntRelay::dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset);
    // The answer names the user who registered, who may be somebody else; only the user's own
    // registration brings the view to the front.
    if (usid.isEmpty() || usid != own_Id())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, true))
        v->doRec_AppRgsCtOk();
}

void TQXMCsmCntViews::dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_AppJnCtErr(cntid, errcode);
    // The refusal carries no user id, so it is taken as meant for this user and the view comes to
    // the front without a check.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, true))
        v->doRec_AppRgsCtErr(errcode);
}

void TQXMCsmCntViews::dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid,
                                          const QString &ivtusnick, const QString &ivtcount, const QString &assigwin)
{
    TQXCsmCntRelay::dNtRec_CmC_AddIvtOk(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
    // The view shows the money once the windows in front of it have had the notice too.
    if (ivtusid.isEmpty() || ivtusid != own_Id())
        return;
    const TKZQXCsmCntClrInfo *r = csm_Record(cntid);
    // An amount the contest's owner put in himself is not reported in the view, and without a
    // record the owner cannot be compared.
    if (!r || ivtusid == r->qxcsmct_owuserid)
        return;
    QPointer<TDlgCsmCtIfInterface> v = view_ByKindAndId(cntid, true);
    if (!v)
        return;
    // Runs on the next pass of the event loop. By then the view may be deleted, which the context
    // object and the QPointer cover, or may show another contest, hence the second check of the
    // id. The strings are captured by value because the references end with this call.
    QTimer::singleShot(0, v, [v, cntid, ivtusid, ivtusnick, ivtcount, assigwin] {
        if (v && v->get_CsmCntSeqId() == cntid)
            v->doRec_IjtCtOk(cntid, ivtusid, ivtusnick, ivtcount, assigwin);
    });
}

void TQXMCsmCntViews::dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_AddIvtErr(cntid, clintmk, errcode);
    // Mark 0 is what snd_AddIvt() sends; refusals with another mark, such as the console's 1, are
    // left to their own sender.
    if (clintmk != 0)
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, true))
        v->doRec_IjtCtErr(cntid, errcode);
}

// ---- answers: management

void TQXMCsmCntViews::dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                             int overmark)
{
    TQXCsmCntRelay::dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr, overmark);
    // With overmark 0 the view is not told at all. Otherwise only a contest manager's view hears
    // of it, and only while it is visible.
    if (overmark == 0 || !own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false); v && v->isVisible())
        v->doRec_Mng_NmOverOk(cntid);
}

void TQXMCsmCntViews::dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_GdbNmOverErr(cntid, errcode);
    if (!own_IsMng())
        return;
    // Unlike the success above, a refusal reaches the view even when it is hidden.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_NmOverErr(cntid, errcode);
}

void TQXMCsmCntViews::dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    TQXCsmCntRelay::dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_CtPreDelOk(cntid, predelnote);
}

void TQXMCsmCntViews::dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_Cmc_MngPreDelErr(cntid, errcode);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_CtPreDelErr(cntid, errcode);
}

void TQXMCsmCntViews::dNtRec_Cmc_MngDestroyOk(const QString &cntid)
{
    // Every user's view of the contest closes before the record goes.
    QPointer<TDlgCsmCtIfInterface> v = view_ByKindAndId(cntid, false);
    // The lookup above has to precede the base call at the end, because view_ByKindAndId() reads
    // the kind from the record; afterwards the view could no longer be found and would stay open.
    if (v)
        v->doDel_CsmCtClrIf();
    TQXCsmCntRelay::dNtRec_Cmc_MngDestroyOk(cntid);
}

void TQXMCsmCntViews::dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_Cmc_MngDestroyErr(cntid, errcode);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_CtDestroyErr(cntid, errcode);
}

void TQXMCsmCntViews::dNtRec_Mng_RmDel(const QString &cntid, int retcode)
{
    TQXCsmCntRelay::dNtRec_Mng_RmDel(cntid, retcode);
    if (!own_IsMng())
        return;
    // There is no separate error receiver for this request: retcode carries success and failure
    // alike, and the view has to tell them apart.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_RmDel(cntid, retcode);
}

void TQXMCsmCntViews::dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                                            const QStringList &unklstfa)
{
    TQXCsmCntRelay::dNtRed_Cmc_MngURgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
    if (!own_IsMng())
        return;
    // One answer carries both name lists and the error code, so the view gets all of them and has
    // to work out the outcome itself.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_URgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
}

void TQXMCsmCntViews::dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst)
{
    TQXCsmCntRelay::dNtRed_Cmc_MngVdCnt(cntid, opemark, gpidlst);
    if (!own_IsMng())
        return;
    // Neither the mark nor the group list is handed on; the view learns only that the request for
    // this contest succeeded.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_CtVdOk(cntid);
}

void TQXMCsmCntViews::dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRed_Cmc_MngVdCntErr(cntid, errcode);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_CtVdErr(cntid, errcode);
}

// ---- answers: league settings, readiness and games

void TQXMCsmCntViews::dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst)
{
    TQXCsmCntRelay::dRec_Cmc_MngSpcGtmLst(cntid, gtmlst);
    if (!own_IsMng())
        return;
    // The first argument tells the setting answers apart: 4 here, 5 for the answer to
    // snd_SpcPlgDws().
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_OpeOk(4, cntid, true);
}

void TQXMCsmCntViews::dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dRec_Cmc_MngSpcGtmLst_Err(cntid, errcode);
    if (!own_IsMng())
        return;
    // Refusals carry no such number: both settings report through doRec_Mng_OpeErr() with the
    // contest and the code only.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_OpeErr(cntid, errcode);
}

void TQXMCsmCntViews::dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts)
{
    TQXCsmCntRelay::dRec_Cmc_MngSpcPlgDws(cntid, dwcts);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_OpeOk(5, cntid, true);
}

void TQXMCsmCntViews::dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dRec_Cmc_MngSpcPlgDws_Err(cntid, errcode);
    if (!own_IsMng())
        return;
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_Mng_OpeErr(cntid, errcode);
}

void TQXMCsmCntViews::dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode)
{
    TQXCsmCntRelay::dRec_Cmc_PlgRdyOrNotGm(cntid, isdordy, retcode);
    // Not limited to managers, unlike the settings above. The view is not brought to the front,
    // and retcode tells it whether the change was accepted.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->doRec_GmRdyOrCnl(isdordy, retcode);
}

void TQXMCsmCntViews::dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode)
{
    TQXCsmCntRelay::dRec_Cmc_PlgActvGm(cntid, isdordy, retcode);
    // As with readiness, this goes to any user whose view shows the contest, and success and
    // failure both arrive through retcode.
    if (TDlgCsmCtIfInterface *v = view_ByKindAndId(cntid, false))
        v->dRec_Cmc_PlgActvGm(isdordy, retcode);
}

// ---- answers the views do not take: on to the receivers behind
