// The club contest state reply (3804) with 64 registrants and 500 pairings: the frame parsed,
// dispatched to its class, the state read and handed to the receiver.
#include "CQXCntTrs.h"
#include "CStandinCntRecords.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "../tests/protocol/CQXCntOfclNone.h"

#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"

#include <benchmark/benchmark.h>

namespace bench_cntcsm {

// The receiver at the end of the dispatch. Its one override with a body is dRec_CmC_ApClrIf, whose
// sum the benchmark compares with the expected number once the loop is over; the other overrides
// do nothing, so they add no work of their own.
class TCountRecv : public TQXCntOfclNone
{
public:
    // Summed over all passes: three whole states of 64 registrants make 192. It is 64 bits wide
    // because the library chooses the number of passes.
    int64_t users = 0;
    // Takes only the size of the registrants' map and keeps no reference to the state after the
    // call. The pairings do not enter the sum.
    void dRec_CmC_ApClrIf(int, const TKZQXCsmCntClrInfo &c) override { users += int64_t(c.qxcsmct_usermap.size()); }
    // Only the records are counted.
    void dRec_QXGm_GmReady(int rmid, int sctm, bool isaddgm) override { }
    void dRec_QXGm_GmGusFst(int rmid, bool isptqst) override { }
    void dRec_QXGm_GmStart(int rmid, const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                           int stmsnd, int stmcut) override
    {
    }
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override
    {
    }
    void dRec_UsRjtGm(int rmid, const QString &ctseqid) override { }
    void dRec_CmC_AppCrt(const TKZQXContestInfo &cmcobj) override { }
    void dRec_CmC_AppCrt_Err(int cnttype, int errcd) override { }
    void dRec_CmC_ApClrIf_Err(int reqidx, int errcd) override { }
    void dRec_CmC_Ope(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                      const QString &gpgsetord) override
    {
    }
    void dRec_CmC_OpeError(const QString &cntid, int opemark, int errcode) override { }
    void dRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override { }
    void dRec_CmC_RgsUsUpdErr(int errcode) override { }
    void dRec_CmC_AppRgs(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override { }
    void dRec_CmC_AppRgsErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                         const QString &ivtcount, const QString &assigwin) override
    {
    }
    void dRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override { }
    void dRec_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct) override { }
    void dRec_CmC_UpdIvtErr(int errcode) override { }
    void dRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override { }
    void dRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                             const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                             const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override
    {
    }
    void dRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                         const QStringList &gmidlst) override
    {
    }
    void dRec_CmC_VtbOpeErr(int errcode) override { }
    void dRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override { }
    void dRec_CmC_StgIfUpd_Err(int errcode) override { }
    void dRec_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override { }
    void dRec_CmC_GmTmUpd_Err(int errcode) override { }
    void dRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr, int overmark) override
    {
    }
    void dRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override { }
    void dRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngDestroyOk(const QString &cntid) override { }
    void dRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_CsToNextRnd(const QString &cntid,
                              const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override
    {
    }
    void dRec_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                             const QStringList &unklstfa) override
    {
    }
    void dRec_Cmc_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                          const QStringList &usnklst) override
    {
    }
    void dRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override { }
    void dRec_CmC_RgsUsMoveErr(int errcode) override { }
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override { }
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override { }
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override
    {
    }
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override { }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override { }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngRmDel(const QString &cntid, int retcode) override { }
};

QByteArray stateFrame()
{
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_seqid = QStringLiteral("2~x~0~91~u9~0501~t");
    c.qxcsmct_name = QStringLiteral("Cup");
    c.qxcsmct_cttype = CSMCT_GPG;
    // Four group names, in step with the four values, 1 to 4, that the registrants'
    // csmctuser_appwhich takes below.
    c.qxcsmct_gpnmlist = QStringList{"A", "B", "C", "D"};
    // The number 64 is repeated in the check after the timing loop and in the remainders of the
    // pairings; change them together. The ids user0 to user63 are all different, so no two
    // registrants share one.
    for (int i = 0; i < 64; ++i) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QStringLiteral("user%1").arg(i);
        u.csmctuser_nick = QStringLiteral("nick%1").arg(i);
        // Goes round 1, 2, 3, 4: user0 gets "1", user3 gets "4" and user4 gets "1" again, which
        // makes 16 registrants for each value.
        u.csmctuser_appwhich = QString::number(i % 4 + 1);
        c.add_OneRgsUsInfo(&u, false);
    }
    for (int i = 0; i < 500; ++i) {
        // A new object for every pairing, since the list holds owning pointers.
        auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
        // The contest's own id with the pairing's number behind it, so the ids differ within the
        // list.
        v->usvt_gmid = c.qxcsmct_seqid + QStringLiteral("~%1").arg(i);
        // Integer division puts 100 pairings in each round: 0 to 99 are round 1, and 400 to 499
        // are round 5.
        v->usvt_ctrnd = i / 100 + 1;
        v->usvt_usid_1 = QStringLiteral("user%1").arg(i % 64);
        v->usvt_usnick_1 = QStringLiteral("nick%1").arg(i % 64);
        // The opponent is the next registrant, wrapping at the end: pairing 62 is user62 against
        // user63, and pairing 63 is user63 against user0. Nobody meets himself, and both names
        // exist among the registrants above.
        v->usvt_usid_2 = QStringLiteral("user%1").arg((i + 1) % 64);
        v->usvt_usnick_2 = QStringLiteral("nick%1").arg((i + 1) % 64);
        // Ownership passes to the list and v is null afterwards, so every field has to be set
        // before this line.
        c.qxcsmct_hisvtlist.push_back(std::move(v));
    }
    // The state is the second element of the body, behind an integer 0.
    return ser_Message(1, 3804, ser_Seq(ser_Int(0), standin_cnt::wr_CsmCntClrInfo(c)))->create_NETMessage();
}

void BM_ClubContestState_Dispatch(benchmark::State &state)
{
    // Both tables are emptied before the contest classes are registered, so the run starts from
    // the same registrations whatever ran earlier in the process.
    TTENRONETTransActionRoot::clear_AllTrs();
    qxcnt_ClearRows();
    reg_QXCntCsmTrs();
    TCountRecv recv;
    // The receiver is shared by the whole process, so the earlier one is kept to be put back at
    // the end.
    IQXCntGnrlRecv *prev = set_QXCntRecv(&recv);
    // Encoding happens once, outside the loop; the passes share these bytes.
    const QByteArray frame = stateFrame();
    // The size of one frame, set as a plain counter and not as a rate.
    state.counters["bytes"] = double(frame.size());
    for (auto _ : state) {
        // Parsing is part of the measurement, so the message is rebuilt from the frame in each
        // pass.
        TTENRONETSERMessage m(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(m);
    }
    // Every pass must add exactly 64, so 1,000 passes have to give 64,000; a lost reply or a
    // shortened registrant list changes the total and turns the result into an error. The sum is
    // read right after the loop and no event loop runs here, so the receiver has to be called
    // before do_ReceiveTrs returns.
    if (recv.users != 64 * int64_t(state.iterations()))
        state.SkipWithError("the state did not arrive whole");
    // recv is a local object, so the shared pointer must stop referring to it before the function
    // ends. SkipWithError does not leave the function, so this line is reached after a failed
    // check too.
    set_QXCntRecv(prev);
}
BENCHMARK(BM_ClubContestState_Dispatch)->Unit(benchmark::kMicrosecond);

} // namespace bench_cntcsm
