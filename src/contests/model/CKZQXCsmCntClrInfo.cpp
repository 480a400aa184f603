/*
 * Keeps the state of one club contest: settings, registrants, fund injections, restrictions and
 * two lists of pairings, the current ones and the past ones. A state is filled by copying another
 * record, at construction or through an update, and smaller operations then apply single changes
 * such as a registration, a new stage or a game result. Pairings go from the current list to the
 * history when a round or the contest ends. For the types CSMCT_GDB and CSMCT_PRT two parallel
 * lists of user ids are derived from the pairings, which needs the registrants in place first. The
 * logged-in user's own status depends on stage, active flag and registration.
 */
#include "CKZQXCsmCntClrInfo.h"
#include "CDbListStrPkg.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IMainWndLookup.h"
#include "IQXCntEnv.h"

#include <map>

namespace csmstate {
const TTenroUserInfo *me()
{
    return tenroCtx().USER_INFO;
}
} // namespace csmstate

// Both helpers are made here because copy_From writes through qxcsmct_rwdmng without a test; the
// copying constructor delegates here for that reason.
TKZQXCsmCntClrInfo::TKZQXCsmCntClrInfo()
    : qxcsmct_rwdmng(std::make_unique<TKZQXCsmCntRwdMng>()), qxcsmct_tmrule(std::make_unique<TKZHanvoGmTmMng>())
{
}

TKZQXCsmCntClrInfo::TKZQXCsmCntClrInfo(const TKZQXCsmCntClrInfo *csmctif) : TKZQXCsmCntClrInfo()
{
    if (csmctif && csmctif != this)
        copy_From(csmctif, false);
}

TKZQXCsmCntClrInfo::~TKZQXCsmCntClrInfo() = default;

// The lists are emptied first because copy_From appends; otherwise restrictions and pairings would
// be held twice. An update from itself is turned away, as the clearing would empty the source.
void TKZQXCsmCntClrInfo::update_CsmCtInfo(const TKZQXCsmCntClrInfo *csmctif)
{
    if (!csmctif || csmctif == this)
        return;
    clr_rrgslist();
    clr_jnvtlist();
    clr_userlist();
    clr_usordvtlist();
    clr_nowvtlist();
    clr_hisvtlist();
    qxcsmct_gpnmlist.clear();
    copy_From(csmctif, true);
}

// Expects empty lists and a source that is another object. The order of steps counts: the type
// goes in before the reward manager takes it over, stage and round before the pairings are sorted
// by them, and registrants before the order lists that look them up.
void TKZQXCsmCntClrInfo::copy_From(const TKZQXCsmCntClrInfo *s, bool isUpdate)
{
    // Scalars, the organiser's id among them; the cached result text and the own PSPLG status
    // are the copy's own.
    qxcsmct_seqid = s->qxcsmct_seqid;
    qxcsmct_owuserid = s->qxcsmct_owuserid;
    qxcsmct_owusernick = s->qxcsmct_owusernick;
    qxcsmct_owusercty = s->qxcsmct_owusercty;
    qxcsmct_owusergrp = s->qxcsmct_owusergrp;
    qxcsmct_name = s->qxcsmct_name;
    qxcsmct_cttype = s->qxcsmct_cttype;
    qxcsmct_chstype = s->qxcsmct_chstype;
    qxcsmct_setcount = s->qxcsmct_setcount;
    qxcsmct_gporder = s->qxcsmct_gporder;
    qxcsmct_rndcount = s->qxcsmct_rndcount;
    qxcsmct_stdoffopk = s->qxcsmct_stdoffopk;
    qxcsmct_reward = s->qxcsmct_reward;
    qxcsmct_rstfee = s->qxcsmct_rstfee;
    qxcsmct_owusfund = s->qxcsmct_owusfund;
    qxcsmct_owasgwin = s->qxcsmct_owasgwin;
    qxcsmct_pmtjnvnt = s->qxcsmct_pmtjnvnt;
    qxcsmct_injetmin = s->qxcsmct_injetmin;
    qxcsmct_allnote = s->qxcsmct_allnote;
    qxcsmct_stgnote = s->qxcsmct_stgnote;
    qxcsmct_winner = s->qxcsmct_winner;
    qxcsmct_winscr = s->qxcsmct_winscr;
    qxcsmct_ovbystg = s->qxcsmct_ovbystg;
    qxcsmct_nowstage = s->qxcsmct_nowstage;
    qxcsmct_nowround = s->qxcsmct_nowround;
    qxcsmct_stgisactive = s->qxcsmct_stgisactive;
    qxcsmct_gdbrgsstus = s->qxcsmct_gdbrgsstus;
    qxcsmct_mngvdst = s->qxcsmct_mngvdst;
    qxcsmct_NdRgsAttInfo = s->qxcsmct_NdRgsAttInfo;
    qxcsmct_NdIsRTmGm = s->qxcsmct_NdIsRTmGm;
    qxcsmct_plgdwtns = s->qxcsmct_plgdwtns;

    qxcsmct_rwdmng->CsmCt_Type = qxcsmct_cttype;
    qxcsmct_rwdmng->Set_AllRwdInfo(s->qxcsmct_rwdmng.get());
    // Replaces the whole object, so a pointer taken from qxcsmct_tmrule earlier is no longer
    // valid.
    qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>(s->qxcsmct_tmrule.get());

    qxcsmct_gpnmlist = s->qxcsmct_gpnmlist;
    for (const auto &r : s->qxcsmct_rrgslist)
        qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>(r.get()));

    upd_AllIjtInfo(&s->qxcsmct_jnvtmap);
    upd_AllRgsUsInfo(&s->qxcsmct_usermap);
    // At stage 3 this copied order is rebuilt below for CSMCT_GDB and CSMCT_PRT; otherwise it
    // stands as received.
    upd_UsOrdVtInfo(&s->qxcsmct_usgmvtlist);

    // A received record carries every pairing in its history list; a stored state's current
    // pairings follow them, so that a copy of a copy loses none.
    for (const auto *list : {&s->qxcsmct_hisvtlist, &s->qxcsmct_nowvtlist})
        for (const auto &vt : *list) {
            auto c = std::make_unique<TKZQXCntUsVsTableInfo>(vt.get());
            // With current round 3, a pairing of round 3 is current and one of round 2 is history;
            // at stage 99 all go to history. A plain copy of a CSMCT_PLG contest also puts the
            // current round into history, while an update keeps it current.
            const bool now = qxcsmct_nowstage != 99 && c->usvt_ctrnd == qxcsmct_nowround
                             && (isUpdate || qxcsmct_cttype != CSMCT_PLG);
            (now ? qxcsmct_nowvtlist : qxcsmct_hisvtlist).push_back(std::move(c));
        }
    reset_UsGmOrderData();
    // The organiser's id comes from the zone only now: the received injections were compared
    // with the record's own id (none from the decoder), so the server's list is kept whole and
    // its owner fund is not added to a second time.
    if (const IQXCntZone *zone = qxCntEnv().ZONE)
        if (const TKZQXContestInfo *base = zone->get_CsmCntBaseInfo(qxcsmct_seqid))
            qxcsmct_owuserid = base->qxcnt_csm_ownusid;
}

void TKZQXCsmCntClrInfo::clr_usordvtlist()
{
    qxcsmct_usgmvtlist.clear();
}

// Gives nullptr for a null user, an empty id or an id already registered, whose entry stays
// untouched. The map owns the stored copy, so the returned pointer ends with the user's removal.
TKZQXCsmCntUserInfo *TKZQXCsmCntClrInfo::add_OneRgsUsInfo(const TKZQXCsmCntUserInfo *usobj, bool isplgsts)
{
    if (!usobj || usobj->csmctuser_id.isEmpty() || qxcsmct_usermap.contains(usobj->csmctuser_id))
        return nullptr;
    TKZQXCsmCntUserInfo *u = qxcsmct_usermap.insert(usobj->csmctuser_id, std::make_unique<TKZQXCsmCntUserInfo>(usobj));
    const TTenroUserInfo *me = csmstate::me();
    // The same conditions as in ini_Plg_SelfGmStatus, applied when the user being added is the
    // logged-in one and the caller asks for it through isplgsts.
    if (u && isplgsts && qxcsmct_cttype == CSMCT_PLG && me && u->csmctuser_id == me->user_id && qxcsmct_nowstage == 3
        && qxcsmct_stgisactive)
        qxcsmct_plgstatus_self = 1;
    return u;
}

void TKZQXCsmCntClrInfo::del_OneRgsUsInfo(const QString &usid)
{
    const TTenroUserInfo *me = csmstate::me();
    if (me && usid == me->user_id)
        qxcsmct_plgstatus_self = 0;
    qxcsmct_usermap.remove(usid);
}

// In a CSMCT_GDB contest a leaving user also takes his current pairing with him; the history is
// left alone.
void TKZQXCsmCntClrInfo::del_SomeRgsUsInfo(const QStringList &usidlst)
{
    for (const QString &id : usidlst) {
        del_OneRgsUsInfo(id);
        // An empty id must stop here, since it would match a pairing with an empty side.
        if (qxcsmct_cttype != CSMCT_GDB || id.isEmpty())
            continue;
        for (auto it = qxcsmct_nowvtlist.begin(); it != qxcsmct_nowvtlist.end(); ++it)
            if ((*it)->usvt_usid_1 == id || (*it)->usvt_usid_2 == id) {
                // erase invalidates the iterator, so the loop has to end right after it. One
                // pairing per listed id goes at the most.
                qxcsmct_nowvtlist.erase(it);
                break;
            }
    }
}

// Writes the new set whatever the old one was; ids that aren't registered are skipped. The text
// "1" is what reset_UsGmOrderData_Gdb takes as the first side.
void TKZQXCsmCntClrInfo::dorgsus_move(int32_t, int32_t newset, const QStringList &usidlst)
{
    for (const QString &id : usidlst)
        if (TKZQXCsmCntUserInfo *u = qxcsmct_usermap.find(id))
            u->csmctuser_appwhich = QString::number(newset);
}

// Amounts of one user add up in one entry: 300 and then 200 leave a count of 500, with the
// nickname and assigned winner of the later call. The organiser gets no entry; his amount goes to
// the owner fund. That path returns nullptr too, so nullptr doesn't prove that nothing was booked.
TKZQXCsmCntJnVntInfo *TKZQXCsmCntClrInfo::add_OneIjtInfo(const TKZQXCsmCntJnVntInfo *ijtobj)
{
    if (!ijtobj)
        return nullptr;
    if (ijtobj->csmctjvt_userid != qxcsmct_owuserid) {
        if (TKZQXCsmCntJnVntInfo *e = qxcsmct_jnvtmap.find(ijtobj->csmctjvt_userid)) {
            e->csmctjvt_usernick = ijtobj->csmctjvt_usernick;
            e->csmctjvt_asgnwin = ijtobj->csmctjvt_asgnwin;
            e->csmctjvt_count = csmpmt::addSat(e->csmctjvt_count, ijtobj->csmctjvt_count);
            return e;
        }
        if (ijtobj->csmctjvt_userid.isEmpty())
            return nullptr;
        return qxcsmct_jnvtmap.insert(ijtobj->csmctjvt_userid, std::make_unique<TKZQXCsmCntJnVntInfo>(ijtobj));
    }
    qxcsmct_owusfund = csmpmt::addSat(qxcsmct_owusfund, ijtobj->csmctjvt_count);
    qxcsmct_owasgwin = ijtobj->csmctjvt_asgnwin;
    return nullptr;
}

// Sets the organiser's total outright, where add_OneIjtInfo adds to it, so ijtcount must be the
// full amount.
void TKZQXCsmCntClrInfo::upd_CsmOwnerIjtInfo(int64_t ijtcount, const QString &asswin)
{
    qxcsmct_owusfund = ijtcount;
    qxcsmct_owasgwin = asswin;
}

// Stage, round and active flag are stored first because ini_Plg_SelfGmStatus reads stage and flag.
// An opemark other than 1 or 2 leaves qxcsmct_gdbrgsstus as it was.
void TKZQXCsmCntClrInfo::doRfsh_CntStgOpe(int32_t opemark, int32_t ctnowstg, int32_t ctnowtrn, bool stgisactv,
                                          const QString &gpgsetord)
{
    qxcsmct_nowstage = ctnowstg;
    qxcsmct_nowround = ctnowtrn;
    qxcsmct_stgisactive = stgisactv;
    qxcsmct_gporder = gpgsetord;
    if (qxcsmct_cttype == CSMCT_PLG)
        ini_Plg_SelfGmStatus();
    if (qxcsmct_cttype == CSMCT_GDB || qxcsmct_cttype == CSMCT_PLG) {
        if (opemark == 1)
            qxcsmct_gdbrgsstus = 1;
        else if (opemark == 2)
            qxcsmct_gdbrgsstus = 2;
    }
}

// Closes the contest at stage 99. Pairings with status 0 are discarded; the others move to the
// history, marked finished unless they stand at VTBST_SIDEONE.
void TKZQXCsmCntClrInfo::doStgOpe_PreDel()
{
    qxcsmct_nowstage = 99;
    qxcsmct_stgisactive = false;
    for (auto &vt : qxcsmct_nowvtlist) {
        if (vt->usvt_gmstus == 0)
            continue;
        if (vt->usvt_gmstus != VTBST_SIDEONE)
            vt->usvt_gmstus = VTBST_FINISHED;
        qxcsmct_hisvtlist.push_back(std::move(vt));
    }
    // Drops the skipped pairings and the null pointers that the moves left behind.
    qxcsmct_nowvtlist.clear();
}

void TKZQXCsmCntClrInfo::doStgOpe_PreDel(const QString &delnote)
{
    qxcsmct_stgnote = delnote;
    doStgOpe_PreDel();
}

// Replaces the current pairings with copies. lstnew must not be this object's own current list,
// which is emptied before it is read. Null just empties the list and leaves the order lists alone.
void TKZQXCsmCntClrInfo::upd_NowVtbList(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> *lstnew)
{
    clr_nowvtlist();
    if (!lstnew)
        return;
    for (const auto &vt : *lstnew)
        if (vt)
            qxcsmct_nowvtlist.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(vt.get()));
    reset_UsGmOrderData();
}

// Sends the old round to the history, where upd_NowVtbList throws it away. With null the work ends
// after that move.
void TKZQXCsmCntClrInfo::upd_NowVtbList_NextRnd(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> *lstnew)
{
    move_NewVtbToHisVtb();
    if (!lstnew)
        return;
    for (const auto &vt : *lstnew)
        if (vt)
            qxcsmct_nowvtlist.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(vt.get()));
    // An empty list, unlike null, tells a CSMCT_PRT contest that there are no new pairings, so its
    // order lists go too.
    if (qxcsmct_cttype == CSMCT_PRT && lstnew->empty())
        clr_usordvtlist();
}

void TKZQXCsmCntClrInfo::move_NewVtbToHisVtb()
{
    for (auto &vt : qxcsmct_nowvtlist)
        qxcsmct_hisvtlist.push_back(std::move(vt));
    // The moved-from entries are null now, and other loops dereference entries without a test.
    qxcsmct_nowvtlist.clear();
}

void TKZQXCsmCntClrInfo::upd_LstVtInfo(int32_t opemk, const QStringList &gmidlst)
{
    // Status for operations 1 to 6: operation 4 sets 3 and operation 6 sets 4, while 3 and 5 both
    // set 0, the status that doStgOpe_PreDel discards.
    static const int32_t kStatus[] = {1, 2, 0, 3, 0, 4};
    if (opemk < 1 || opemk > 6)
        return;
    for (const QString &id : gmidlst)
        if (TKZQXCntUsVsTableInfo *vt = get_OneVtbInfo_NowVtb(id))
            vt->usvt_gmstus = kStatus[opemk - 1];
}

// A game id that isn't found is ignored without notice.
void TKZQXCsmCntClrInfo::upd_OneVtbInfo(const QString &gmid, int32_t winner, const QString &winscr)
{
    if (TKZQXCntUsVsTableInfo *vt = get_OneVtbInfo_NowVtb(gmid))
        vt->upd_VtbStsWithGmRst(VTBST_FINISHED, winner, winscr);
}

void TKZQXCsmCntClrInfo::upd_UsOrdVtInfo(const TKZCsmPkgList *usgmvtlst)
{
    if (!usgmvtlst || usgmvtlst == &qxcsmct_usgmvtlist)
        return;
    clr_usordvtlist();
    for (const auto &p : *usgmvtlst)
        if (p)
            qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>(p.get()));
}

// Other contest types keep the order that upd_UsOrdVtInfo gave them.
void TKZQXCsmCntClrInfo::reset_UsGmOrderData()
{
    if (qxcsmct_cttype == CSMCT_GDB)
        reset_UsGmOrderData_Gdb();
    else if (qxcsmct_cttype == CSMCT_PRT)
        reset_UsGmOrderData_Prt();
}

// Two pairings with the same order number: the first one met keeps the place.
void TKZQXCsmCntClrInfo::reset_UsGmOrderData_Gdb()
{
    // Returns before the clearing, so outside stage 3 an order received earlier survives.
    if (qxcsmct_nowstage != 3)
        return;
    clr_usordvtlist();
    qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>());
    qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>());
    // The map sorts by order number, and gaps close up in the output: numbers 2, 5 and 7 land at
    // positions 0, 1 and 2.
    std::map<int32_t, std::pair<QString, QString>> order;
    auto look = [&](TKZQXCntUsVsTableInfo *vt) {
        const TKZQXCsmCntUserInfo *a = get_OneRgsUsInfo(vt->usvt_usid_1);
        const TKZQXCsmCntUserInfo *b = get_OneRgsUsInfo(vt->usvt_usid_2);
        if (!a || !b)
            return;
        const bool a1 = a->csmctuser_appwhich == QLatin1String("1");
        const bool b1 = b->csmctuser_appwhich == QLatin1String("1");
        // Two players of the same side, or two outside side "1", make no pair for the two columns.
        if (a1 == b1)
            return;
        const int32_t no = vt->get_GmInCtOdSeqNo();
        if (no < 1)
            return;
        // Side "1" goes first whichever seat it holds in the pairing. emplace doesn't overwrite,
        // so the history, scanned first, wins over a current pairing with the same number.
        order.emplace(no, a1 ? std::make_pair(a->csmctuser_id, b->csmctuser_id)
                             : std::make_pair(b->csmctuser_id, a->csmctuser_id));
    };
    for (const auto &vt : qxcsmct_hisvtlist)
        look(vt.get());
    for (const auto &vt : qxcsmct_nowvtlist)
        look(vt.get());
    for (const auto &[no, ids] : order) {
        qxcsmct_usgmvtlist[0]->str_list << ids.first;
        qxcsmct_usgmvtlist[1]->str_list << ids.second;
    }
}

// Reads the current pairings alone and keeps their seat order, with no regard to sides.
void TKZQXCsmCntClrInfo::reset_UsGmOrderData_Prt()
{
    if (qxcsmct_nowstage != 3)
        return;
    clr_usordvtlist();
    qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>());
    qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>());
    std::map<int32_t, std::pair<QString, QString>> order;
    for (const auto &vt : qxcsmct_nowvtlist) {
        const int32_t no = vt->get_GmInCtOdSeqNo();
        if (no < 1)
            continue;
        if (vt->usvt_usid_1 == vt->usvt_usid_2) {
            // A player against himself: him alone, with an empty partner.
            if (!vt->usvt_usid_1.isEmpty() && get_OneRgsUsInfo(vt->usvt_usid_1))
                order.emplace(no, std::make_pair(vt->usvt_usid_1, QString()));
            continue;
        }
        if (!get_OneRgsUsInfo(vt->usvt_usid_1) || !get_OneRgsUsInfo(vt->usvt_usid_2))
            continue;
        order.emplace(no, std::make_pair(vt->usvt_usid_1, vt->usvt_usid_2));
    }
    // Each number adds one entry to both lists, an empty partner included, so equal positions
    // still mean the same pairing.
    for (const auto &[no, ids] : order) {
        qxcsmct_usgmvtlist[0]->str_list << ids.first;
        qxcsmct_usgmvtlist[1]->str_list << ids.second;
    }
}

void TKZQXCsmCntClrInfo::upd_CsmCtResult(const QString &winner, const QString &winscr)
{
    qxcsmct_winner = winner;
    qxcsmct_winscr = winscr;
    // Takes no arguments, so winner and score must be stored before this call.
    set_CsmCtResult();
}

// Works the status out afresh: it stays 0 unless the type is CSMCT_PLG, the logged-in user is
// registered, the stage is 3 and the stage is active.
void TKZQXCsmCntClrInfo::ini_Plg_SelfGmStatus()
{
    qxcsmct_plgstatus_self = 0;
    const TTenroUserInfo *me = csmstate::me();
    if (qxcsmct_cttype == CSMCT_PLG && me && qxcsmct_usermap.contains(me->user_id) && qxcsmct_nowstage == 3
        && qxcsmct_stgisactive)
        qxcsmct_plgstatus_self = 1;
}

// Tests stage and active flag alone; the caller has to make sure that the type and the user's
// registration fit.
void TKZQXCsmCntClrInfo::upd_Plg_SelfGmStatus()
{
    qxcsmct_plgstatus_self = qxcsmct_nowstage == 3 && qxcsmct_stgisactive ? 1 : 0;
}

void TKZQXCsmCntClrInfo::mngvd_DoUpdRgsLmt(int32_t vdsts, int32_t gpid1, int32_t gpid2)
{
    qxcsmct_mngvdst = vdsts;
    // vdsts is stored in any case, but the restrictions change only when both group ids are above
    // 0.
    if (gpid1 <= 0 || gpid2 <= 0)
        return;
    // A record with fewer than two side restrictions gets them made.
    while (qxcsmct_rrgslist.size() < 2)
        qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    // A list that is long enough may still hold null entries, which the calls below would
    // dereference.
    for (auto &r : qxcsmct_rrgslist)
        if (!r)
            r = std::make_unique<TKZQXCsmCntRgsRstnInfo>();
    qxcsmct_rrgslist[0]->reSet_rgsMark(2);
    qxcsmct_rrgslist[0]->csmctrgs_dsc << QString::number(gpid1);
    qxcsmct_rrgslist[1]->reSet_rgsMark(2);
    qxcsmct_rrgslist[1]->csmctrgs_dsc << QString::number(gpid2);
}

// ---- registrant ----

TKZQXCsmCntUserInfo::TKZQXCsmCntUserInfo(const TKZQXCsmCntUserInfo *s)
{
    if (!s)
        return;
    *this = *s;
    // Raises a value below 1 to 1, so a copy can differ from its source here.
    if (csmctuser_pgnowst <= 0)
        csmctuser_pgnowst = 1;
}

QString TKZQXCsmCntUserInfo::get_UserBeInStr() const
{
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    // Ids below QXGRP_MINID aren't looked up and give an empty name.
    return m && csmctuser_grpid >= QXGRP_MINID ? m->get_GroupName(csmctuser_grpid) : QString();
}

int32_t TKZQXCsmCntUserInfo::get_UserImgIdx() const
{
    return get_VtbUserIconIdx(csmctuser_grpid, csmctuser_ctyid);
}

// Corrects the stored status before showing it: a user outside the hall becomes 4, and a 4 found
// in the hall becomes 1, while other values stay. Without a lookup everyone counts as outside.
QString TKZQXCsmCntUserInfo::get_UsStus_Str()
{
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    const bool inHall = m && m->is_UserInHall(csmctuser_id);
    if (!inHall)
        csmctuser_status = 4;
    else if (csmctuser_status == 4)
        csmctuser_status = 1;
    return TTenroUserInfo::getUsStatus_ShowStr(csmctuser_status);
}

// Uses the status as last stored, so get_UsStus_Str must run first for colour and text to agree.
TKZColor TKZQXCsmCntUserInfo::get_UsStus_Col() const
{
    return TTenroUserInfo::getUsStatus_Color(csmctuser_status);
}
