// The contest and club record layouts, read and written: every reader against the stand-in's
// writer of the same layout, whole, cut at every length and with a wrong kind at every position.
#include "CFrameRecWnd.h"
#include "CKZGpFundMnger.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCsmUsSort.h"
#include "CKZQXGroupListMng.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZUserGroup.h"
#include "CStandinCntRecords.h"
#include "CTENROTRANSOBJ.h"
#include "CTENROTRANSOBJ_Clubs.h"
#include "CTENROTRANSOBJ_Contests.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace test_cntrecords {

using namespace standin_cnt;
using TRw = std::function<TSeqPtr(const TTENRONETSERObject *)>;

// One layout: its item kinds, one letter a position:
//  I Integer, S String, B Boolean, A 64-bit amount as text, X String the reader skips,
//  R one record of the next sub-layout, L a list of it, T a list of texts, P a list of rows.
struct TLay
{
    const char *name;
    const char *kinds;
    // Holds one entry for each R or L position, taken in order from left to right, so a sub-layout
    // used three times is listed three times, as in PsScr. A missing entry would make the samples
    // index past the end.
    std::vector<const TLay *> subs;
    TRw rw;                       // reader, then the writer of what it returned
    std::function<TSeqPtr()> def; // the writer of the default record
    std::set<int> first = {};     // fetched before the others: one missing fails them all
    std::set<int> whole = {};     // applied only when every item was read
    // A strict reader returns no record at all when an item is missing or of the wrong kind. The
    // others return a record that keeps what was read and leaves the rest at its defaults.
    bool strict = false;
};

// T has to be named by the caller because it appears in no parameter; the reader and writer types
// are deduced. The record type disappears behind two std::function members, which lets one loop
// handle every layout.
template <class T, class R, class W>
TLay lay(const char *name, const char *kinds, std::vector<const TLay *> subs, R reader, W writer,
         std::set<int> first = {}, std::set<int> whole = {})
{
    TLay l{name, kinds, std::move(subs), nullptr, nullptr, std::move(first), std::move(whole)};
    // A null from the reader is passed on as null, so a test can tell a dropped record from a
    // default one. Otherwise the result is judged only by what the writer makes of it: a field the
    // writer left out would go unnoticed here.
    l.rw = [reader, writer](const TTENRONETSERObject *o) -> TSeqPtr {
        auto r = reader(o);
        return r ? writer(*r) : nullptr;
    };
    // Writing a freshly constructed record gives the value each item must show when it was not
    // read. expected() takes its unread items from here, so no defaults are spelled out by hand.
    l.def = [writer] {
        T t;
        return writer(t);
    };
    return l;
}

// ---- the layouts, leaves first ----

const TLay UsVs =
    lay<TKZQXCntUsVsTableInfo>("UsVsTableInfo", "SSSIISSIIBIISS", {}, trs_SERSeqToUsVsTableInfo, wr_UsVsTableInfo);
const TLay UntJs = lay<TKZQXCntUntJSGrpInfo>("UntJSGrpInfo", "ISISII", {}, trs_SERSeqToUntJSGrpInfo, wr_UntJSGrpInfo);
const TLay GrpVs =
    lay<TKZQXCntGrpVsTableInfo>("GrpVsTableInfo", "SIISSIISSIIISS", {}, trs_SERSeqToGrpVsTableInfo, wr_GrpVsTableInfo);
const TLay PsVtb =
    lay<TKZQXContestInfo>("PsCntVtbInfo", "SBSIIIBBBL", {&UsVs}, trs_SERSeqToPsCntVtbInfo, wr_PsCntVtbInfo);
// Positions 9 and 10 are the two lists at the end. Cut to 10 items, the record still has its first
// list but lacks the second, so the whole record is expected at its defaults, not just the second
// list.
const TLay GrpVtb = lay<TKZQXContestInfo>("GrpCntVtbInfo", "SBSIIIBBBLL", {&UntJs, &GrpVs}, trs_SERSeqToGrpCntVtbInfo,
                                          wr_GrpCntVtbInfo, {9, 10});
const TLay PsJs = lay<TKZQXCntData_PSJSCnt>("PSJSCntData", "SSSBL", {&PsVtb}, trs_SERSeqToPSJSCntData, wr_PSJSCntData);
const TLay GrpJs =
    lay<TKZQXCntData_GrpJSCnt>("GrpJSCntData", "SSSBL", {&GrpVtb}, trs_SERSeqToGrpJSCntData, wr_GrpJSCntData);
const TLay UsJsClr = lay<TKZQXCntUserJSClrPtInfo>("UserJSClrPtInfo", "SSSSIIIIIIIIIBIR", {&UsVs},
                                                  trs_SERSeqToUserJSClrPtInfo, wr_UserJSClrPtInfo);
const TLay ScrGm = lay<TKZQXGameInfo>("ScrGameInfo", "SISSIIISSIIIBIIS", {}, trs_SERSeqToScrGameInfo, wr_ScrGameInfo);
// Takes the layout by value and returns the changed copy, so it can wrap a lay() call inside the
// initialiser of a const object.
TLay strict(TLay l)
{
    l.strict = true;
    return l;
}
// There are 19 positions, and the X at 0 is the one where a wrong kind does no harm. It must still
// be present, since a cut at any length yields no record.
const TLay QXGm =
    strict(lay<TKZQXGameInfo>("QXGameInfo", "XSSISSIIISSIIIBIISS", {}, trs_SERSeqToQXGameInfo, wr_QXGameInfo));
const TLay PsScr = lay<TKZQXCntData_PSScrCnt>("PSScrCntData", "SILLL", {&ScrGm, &ScrGm, &ScrGm},
                                              trs_SERSeqToPSScrCntData, wr_PSScrCntData, {2, 3, 4});
const TLay DbScr =
    lay<TKZQXCntData_DBScrCnt>("DBScrCntData", "SSISSIIISSIIIBIIS", {}, trs_SERSeqToDBScrCntData, wr_DBScrCntData);
const TLay GrpPt =
    lay<TKZQXCntGroupPtInfo>("CntGroupPtInfo", "SISISISISIL", {&ScrGm}, trs_SERSeqToCntGroupPtInfo, wr_CntGroupPtInfo);
const TLay GrpScr = lay<TKZQXCntData_GRPScrCnt>("GRPScrCntData", "SIBLL", {&GrpPt, &GrpPt}, trs_SERSeqToGRPScrCntData,
                                                wr_GRPScrCntData, {3, 4});
const TLay CsmUs =
    lay<TKZQXCsmCntUserInfo>("CsmCntUserInfo", "SSIIII", {}, trs_SERSeqToCsmCntUserInfo, wr_CsmCntUserInfo);
const TLay RgsSts = lay<TQxCtRgsStsInfo>("CtRgsStsInfo", "III", {}, trs_SERSeqToCtRgsStsInfo, wr_CtRgsStsInfo);
const TLay GrpPtP =
    lay<TKZQXCntGroupPtPInfo>("CntGroupPtPInfo", "SSIIIIT", {}, trs_SERSeqToCntGroupPtPInfo, wr_CntGroupPtPInfo);
const TLay CsmCnt = lay<TKZQXContestInfo>("CsmContestInfo", "SSSIISSIIBBBIISSBIIBBB", {}, trs_SERSeqToCsmContestInfo,
                                          wr_CsmContestInfo);
const TLay GmTm = lay<TKZHanvoGmTmMng>("GmTmMng", "IIII", {}, trs_SERSeqToGmTmMng, wr_GmTmMng);
const TLay Rwd = lay<TKZQXCsmCntRwdInfo>("CsmCntRwdInfo", "III", {}, trs_SERSeqToCsmCntRwdInfo, wr_CsmCntRwdInfo);
const TLay RwdMng = lay<TKZQXCsmCntRwdMng>("CsmCntRwdMng", "BBL", {&Rwd}, trs_SERSeqToCsmCntRwdMng, wr_CsmCntRwdMng);
const TLay Rstn =
    lay<TKZQXCsmCntRgsRstnInfo>("CsmCntRgsRstnInfo", "IT", {}, trs_SERSeqToCsmCntRgsRstnInfo, wr_CsmCntRgsRstnInfo);
const TLay JnVnt =
    lay<TKZQXCsmCntJnVntInfo>("CsmCntJnVntInfo", "SSIS", {}, trs_SERSeqToCsmCntJnVntInfo, wr_CsmCntJnVntInfo);
const TLay RgsUs = lay<TKZQXCsmCntUserInfo>("CsmCntRgsUserInfo", "SSSIIIIIIIIIII", {}, trs_SERSeqToCsmCntRgsUserInfo,
                                            wr_CsmCntRgsUserInfo);
const TLay CsmVs = lay<TKZQXCntUsVsTableInfo>("CsmUsVsTableInfo", "SISSIISSIIBIISS", {}, trs_SERSeqToCsmUsVsTableInfo,
                                              wr_CsmUsVsTableInfo);
// There are 37 positions. The amount is at 12, the two single records at 29 and 30, the text list
// at 31, the four record lists at 32 to 35 and the rows at 36. The tests below address items 12
// and 33 directly and cut at 35, so inserting a position here means changing them too.
const TLay CsmClr = lay<TKZQXCsmCntClrInfo>("CsmCntClrInfo", "SSIISIIIISIIASBISSSSBIIBIIBSIRRTLLLLP",
                                            {&GmTm, &RwdMng, &Rstn, &JnVnt, &RgsUs, &CsmVs}, trs_SERSeqToCsmCntClrInfo,
                                            wr_CsmCntClrInfo, {}, {33, 34});

const TLay GrpInfo = lay<KZUsGrp_GrpInfo>("GrpInfo", "ISSSSIIIISI", {}, trs_SERSeqToGrpInfo, wr_GrpInfo);
const TLay Chmp = lay<KZUsGrp_ChmpObj>("GrpChmpObj", "III", {}, trs_SERSeqToGrpChmpObj, wr_GrpChmpObj);
const TLay GrpInfoC =
    lay<KZUsGrp_GrpInfo>("GrpInfoWithChmp", "ISSSSISIL", {&Chmp}, trs_SERSeqToGrpInfoWithChmp, wr_GrpInfoWithChmp);
// Position 5 is a single record and position 6 a list of the same sub-layout, hence the two equal
// entries. Both are fetched first, so a unit that ends after item 5 comes back as a default one.
const TLay Unit = lay<KZUsGrp_GUnit>("GrpUnit", "ISSIIRL", {&GrpPtP, &GrpPtP}, trs_SERSeqToGrpUnit, wr_GrpUnit, {5, 6});
const TLay GUser = lay<KZUsGrp_GUser>("GrpUser", "SSIIIIIIB", {}, trs_SERSeqToGrpUser, wr_GrpUser);
const TLay AppVte = lay<KZUsGrp_AppOrVteInfo>("GrpAppOrVte", "ISSSS", {}, trs_SERSeqToGrpAppOrVte, wr_GrpAppOrVte);
const TLay DspMny = lay<TKZQXGroupDspMnyObj>("GrpDspMnyObj", "ISSSSST", {}, trs_SERSeqToGrpDspMnyObj, wr_GrpDspMnyObj);
const TLay BchUsGm = lay<TKZBchUsGmInfo>("BchUsGmInfo", "SSSSSIS", {}, trs_SERSeqToBchUsGmInfo, wr_BchUsGmInfo);
const TLay BchRnd =
    lay<TKZBchCntGmInfo>("BchCntGmInfo", "ISIIL", {&BchUsGm}, trs_SERSeqToBchCntGmInfo, wr_BchCntGmInfo);
const TLay BchClr = lay<TKZGrpBchCntClrInfo>("GrpBchCntClrInfo", "SISIIL", {&BchRnd}, trs_SERSeqToGrpBchCntClrInfo,
                                             wr_GrpBchCntClrInfo);
const TLay BchHis = lay<TKZBnchCntScrHisInfo>("BnchCntScrHisInfo", "ISSSIIIIIIIIIIIIII", {},
                                              trs_SERSeqToBnchCntScrHisInfo, wr_BnchCntScrHisInfo);
const TLay GrpHis =
    lay<TKZGrpCntHisInfo>("GrpCntHisInfo", "IIIIIIIIIIL", {&BchHis}, trs_SERSeqToGrpCntHisInfo, wr_GrpCntHisInfo);

const std::vector<const TLay *> &layouts()
{
    // Both the layout test and the corpus replay walk this list. A layout that is defined above
    // but not entered here is tested by neither, unless another layout contains it.
    static const std::vector<const TLay *> all = {
        &UsVs,   &UntJs,  &GrpVs,  &PsVtb,   &GrpVtb, &PsJs,   &GrpJs,   &UsJsClr, &ScrGm,    &QXGm,
        &PsScr,  &DbScr,  &GrpPt,  &GrpScr,  &CsmUs,  &RgsSts, &GrpPtP,  &CsmCnt,  &GmTm,     &Rwd,
        &RwdMng, &Rstn,   &JnVnt,  &RgsUs,   &CsmVs,  &CsmClr, &GrpInfo, &Chmp,    &GrpInfoC, &Unit,
        &GUser,  &AppVte, &DspMny, &BchUsGm, &BchRnd, &BchClr, &BchHis,  &GrpHis};
    return all;
}

// ---- samples: every item differs from the default record's, list keys rise ----

int g_seed = 0;

// The seed is padded to five digits so that text order follows seed order: s00009_0 sorts before
// s00010_0, whereas s9_0 would sort after s10_0. Records held in a map by a text key are then
// written back in the order they were read.
QString txt(int seed, int i)
{
    return QStringLiteral("s%1_%2").arg(seed, 5, 10, QLatin1Char('0')).arg(i);
}

// Declared ahead because sample_Item and sample call each other for nested records.
TSeqPtr sample(const TLay &l);

// Returns the item wrapped in a Sequence of one, which gives every kind the same return type;
// sample() unwraps it. sub is the caller's running index into l.subs and moves on only for R and
// L.
TSeqPtr sample_Item(const TLay &l, int i, const TTENRONETSERObject &def, size_t &sub, int seed)
{
    switch (l.kinds[i]) {
    // Seeds start at 1 and no layout reaches 99 positions, so each seed has its own block of a
    // hundred: seed 12 at position 4 gives 1205. Two items that were swapped therefore show up as
    // different numbers.
    case 'I': return ser_Seq(ser_Int(seed * 100 + i + 1));
    case 'S': return ser_Seq(ser_Str(txt(seed, i)));
    // The reader drops this item, so the sample must already hold what the writer puts there, or
    // the round trip would not compare equal.
    case 'X': return ser_Seq(ser_Str(QString()));
    // A Boolean has only two values, so the sample takes the opposite of the default. A fixed true
    // would hide an unread item whose default is true.
    case 'B': return ser_Seq(ser_Bool(!def.to_Bool()));
    // The base lies beyond 32 bits, so an amount squeezed through an int would come back changed.
    // Seed 12 at position 12 gives 5000001212.
    case 'A': return ser_Seq(ser_Str(QString::number(5'000'000'000LL + seed * 100 + i)));
    case 'T': return ser_Seq(ser_Seq(ser_Str(txt(seed, i)), ser_Str(txt(seed, i + 50))));
    case 'P':
        // Inside the outer wrapper is a list of two rows, the first with two texts and the second
        // with one, so a reader that assumed rows of equal length would be caught.
        return ser_Seq(ser_Seq(ser_Seq(ser_Seq(ser_Str(txt(seed, i)), ser_Str(txt(seed, i + 50)))),
                               ser_Seq(ser_Seq(ser_Str(txt(seed, i + 60))))));
    case 'R': return ser_Seq(sample(*l.subs[sub++]));
    case 'L': {
        const TLay &el = *l.subs[sub++];
        // The two samples are made in separate statements because C++ leaves the order of function
        // arguments open. Made inside the ser_Seq call, the second could get the lower seed, and a
        // reader that sorts by key would return them the other way round.
        auto a = sample(el);
        auto b = sample(el);
        return ser_Seq(ser_Seq(std::move(a), std::move(b)));
    }
    }
    // A letter with no case fails the test and still yields a wrapped Null, because the caller
    // takes element 0 without checking.
    ADD_FAILURE() << l.name << ": kind " << l.kinds[i];
    return ser_Seq(ser_Null());
}

TSeqPtr sample(const TLay &l)
{
    // The seed is taken before any nested sample is made, so nested records get higher seeds than
    // their parent. The counter is never reset, so no two samples in a run share their numbers or
    // texts.
    const int seed = ++g_seed;
    const auto def = l.def();
    auto s = ser_Seq();
    size_t sub = 0;
    const int n = int(strlen(l.kinds));
    for (int i = 0; i < n; ++i) {
        auto one = sample_Item(l, i, def->item(i), sub, seed);
        s->add(std::move(one->the_value[0]));
    }
    return s;
}

// ---- building variants ----

std::unique_ptr<TTENRONETSERObject> clone(const TTENRONETSERObject &v)
{
    // Values are held by unique_ptr and are copied here by encoding and decoding them again.
    return TTENRONETSERCodeUtils::decodeSEROBJ(v.get_Encoded());
}

// n must not exceed the item count. Called with the full count, it serves as a deep copy that a
// test may then alter without touching the original.
TSeqPtr cut(const TTENRONETSERSequenceObject &s, int n)
{
    auto q = ser_Seq();
    for (int i = 0; i < n; ++i)
        q->add(clone(s.item(i)));
    return q;
}

std::unique_ptr<TTENRONETSERObject> other_Kind(const TTENRONETSERObject &v)
{
    // The replacement must differ in kind, not just in value. Booleans and Sequences both fall to
    // the default case and become Integer 1, so a reader that accepted 1 as true would be caught.
    switch (v.get_Type()) {
    case SER_TAG_INTEGER: return ser_Str(QStringLiteral("x"));
    case SER_TAG_STRING: return ser_Int(7);
    default: return ser_Int(1);
    }
}

TSeqPtr wrong_At(const TTENRONETSERSequenceObject &s, int at)
{
    auto q = cut(s, s.count());
    q->the_value[size_t(at)] = other_Kind(s.item(at));
    return q;
}

// What a keep reader should hand back when it read the first k items.
TSeqPtr expected(const TLay &l, const TTENRONETSERSequenceObject &full, int k)
{
    const auto def = l.def();
    const int n = full.count();
    auto q = ser_Seq();
    for (int i = 0; i < n; ++i) {
        // For the club contest with 37 items and k = 35, items 0 to 32 come from the full record.
        // Items 33 and 34 were present but count as unread, because they are applied only when k
        // equals n, and the last two were never reached.
        const bool read = i < k && (k == n || !l.whole.count(i));
        q->add(clone(read ? full.item(i) : def->item(i)));
    }
    return q;
}

// Items read before a cut at n: none when an item fetched first is missing.
int kept_BeforeCut(const TLay &l, int n)
{
    // Any single missing item is enough: with 9 and 10 fetched first, a cut at 10 finds 9 but not
    // 10 and returns 0.
    for (int f : l.first)
        if (f >= n)
            return 0;
    return n;
}

// Items read before a wrong kind at w: none when it is one of the items fetched first.
int kept_BeforeWrong(const TLay &l, int w)
{
    // When w is not fetched first, reading stops at it and keeps items 0 to w - 1. Lists fetched
    // early but placed after w are still expected at their defaults, since fetching them does not
    // yet apply them.
    return l.first.count(w) ? 0 : w;
}

// The items that differ, for the failure message.
std::string diff(const TTENRONETSERSequenceObject *got, const TTENRONETSERSequenceObject &want)
{
    if (!got)
        return "no record";
    std::string out;
    for (int i = 0; i < std::max(got->count(), want.count()); ++i) {
        const QString a = i < got->count() ? ser_Text(&got->item(i)) : QStringLiteral("-");
        const QString b = i < want.count() ? ser_Text(&want.item(i)) : QStringLiteral("-");
        if (a != b)
            out += QStringLiteral(" [%1] %2 != %3").arg(i).arg(a, b).toStdString();
    }
    return out;
}

bool same(const TTENRONETSERSequenceObject *got, const TTENRONETSERSequenceObject &want)
{
    // Comparing the encoded bytes checks kind, value, order and count at every depth in one step.
    // A missing record is never the same as anything.
    return got && got->get_Encoded() == want.get_Encoded();
}

// A copy of the Sequence with a stray Integer and a Null added to every list of records.
TSeqPtr with_StrayElements(const TLay &l, const TTENRONETSERSequenceObject &full)
{
    auto q = cut(full, full.count());
    size_t sub = 0;
    for (int i = 0; i < full.count(); ++i) {
        const char k = l.kinds[i];
        if (k == 'R' || k == 'L') {
            const TLay &el = *l.subs[sub++];
            auto *item = static_cast<TTENRONETSERSequenceObject *>(q->the_value[size_t(i)].get());
            if (k == 'R') {
                // The argument is read before the assignment replaces the old Sequence. After it,
                // item points to a destroyed object, hence the continue.
                q->the_value[size_t(i)] = with_StrayElements(el, *item);
                continue;
            }
            // The genuine records are handled before the strays go in, because the cast assumes
            // that every element is a Sequence, which the Integer and the Null are not.
            for (auto &e : item->the_value)
                e = with_StrayElements(el, static_cast<const TTENRONETSERSequenceObject &>(*e));
            item->the_value.insert(item->the_value.begin(), ser_Int(3));
            item->add(ser_Null());
        } else if (k == 'P') {
            auto *item = static_cast<TTENRONETSERSequenceObject *>(q->the_value[size_t(i)].get());
            // Placed between the two sample rows, so a reader that stops at the stray loses the
            // second row. This needs at least one row in the list.
            item->the_value.insert(item->the_value.begin() + 1, ser_Str(QStringLiteral("stray")));
        }
    }
    return q;
}

} // namespace test_cntrecords

using namespace test_cntrecords;

// Every layout: the writer and the reader agree on the whole record; a record cut short or with
// an item of the wrong kind keeps what came before (keep) or is dropped (strict); elements of
// lists that are no record are skipped.
TEST(CntRecords, EveryLayoutRoundTripsCutAndWrongKind)
{
    for (const TLay *lp : layouts()) {
        const TLay &l = *lp;
        SCOPED_TRACE(l.name);
        const auto full = sample(l);
        const int n = full->count();
        // This stops the test at once, since the loops below index the sample and the default
        // record by the same positions.
        ASSERT_EQ(l.def()->count(), n) << "writer length";

        auto got = l.rw(full.get());
        ASSERT_TRUE(same(got.get(), *full)) << diff(got.get(), *full);

        EXPECT_TRUE(same(l.rw(with_StrayElements(l, *full).get()).get(), *full)) << "stray list elements";

        for (int c = 0; c < n; ++c) {
            SCOPED_TRACE(testing::Message() << "cut at " << c);
            auto r = l.rw(cut(*full, c).get());
            if (l.strict) {
                EXPECT_EQ(r, nullptr);
                continue;
            }
            const auto want = expected(l, *full, kept_BeforeCut(l, c));
            EXPECT_TRUE(same(r.get(), *want)) << diff(r.get(), *want);
        }
        for (int w = 0; w < n; ++w) {
            SCOPED_TRACE(testing::Message() << "wrong kind at " << w);
            auto r = l.rw(wrong_At(*full, w).get());
            // A skipped item is never looked at, so the full record must come back even though the
            // layout is strict; the check therefore comes before the one for strict.
            if (l.kinds[w] == 'X') {
                EXPECT_TRUE(same(r.get(), *full)) << diff(r.get(), *full);
                continue;
            }
            if (l.strict) {
                EXPECT_EQ(r, nullptr);
                continue;
            }
            const auto want = expected(l, *full, kept_BeforeWrong(l, w));
            EXPECT_TRUE(same(r.get(), *want)) << diff(r.get(), *want);
        }
        // Null, a value of another kind, an empty Sequence: the default record, or none.
        std::vector<std::unique_ptr<TTENRONETSERObject>> bads;
        bads.push_back(nullptr);
        bads.push_back(ser_Int(4));
        bads.push_back(ser_Seq());
        for (const auto &bad : bads) {
            auto r = l.rw(bad.get());
            if (l.strict)
                EXPECT_EQ(r, nullptr);
            else
                EXPECT_TRUE(same(r.get(), *l.def())) << diff(r.get(), *l.def());
        }
    }
}

// The list routines: a wrong element is skipped, a record cut short is kept as far as it goes
// (keep) or skipped (strict), and the others stay in order.
TEST(CntRecords, ListRoutinesSkipWhatIsNoRecord)
{
    struct TCase
    {
        const TLay *el;
        std::function<std::vector<TSeqPtr>(const TTENRONETSERObject *)> list;
    };
    // Each list routine returns its own record type, so this generic lambda turns routine and
    // writer into one function that gives written Sequences, which a single loop can compare.
    auto via = [](auto routine, auto writer) {
        return [routine, writer](const TTENRONETSERObject *o) {
            std::vector<TSeqPtr> out;
            for (const auto &r : routine(o))
                out.push_back(writer(*r));
            return out;
        };
    };
    const std::vector<TCase> cases = {
        {&Rstn, via(trs_SERSeqToCsmCntRgsRstnList, wr_CsmCntRgsRstnInfo)},
        {&JnVnt, via(trs_SERSeqToCsmCntJnVntList, wr_CsmCntJnVntInfo)},
        {&CsmCnt, via(trs_SERSeqToCsmContestList, wr_CsmContestInfo)},
        {&QXGm, via(trs_SERSeqToQXGameList, wr_QXGameInfo)},
        {&RgsUs, via(trs_SERSeqToCsmCntRgsUserList, wr_CsmCntRgsUserInfo)},
        {&CsmVs, via(trs_SERSeqToUsVsTableList, wr_CsmUsVsTableInfo)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.el->name);
        const auto a = sample(*c.el);
        const auto b = sample(*c.el);
        // The shortened record has the same first item as the last one. Both are expected back, so
        // a routine that merged elements with equal first items would fail here.
        auto list = ser_Seq(clone(*a), ser_Int(1), cut(*b, 1), ser_Null(), ser_Str(QStringLiteral("x")), clone(*b));
        const auto got = c.list(list.get());
        const auto partial = expected(*c.el, *b, 1);
        std::vector<const TTENRONETSERSequenceObject *> want = {a.get(), partial.get(), b.get()};
        // The one-item record is too short for a strict reader and drops out, leaving only the two
        // whole ones.
        if (c.el->strict)
            want = {a.get(), b.get()};
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(same(got[i].get(), *want[i])) << i << diff(got[i].get(), *want[i]);
        EXPECT_TRUE(c.list(nullptr).empty());
        EXPECT_TRUE(c.list(ser_Int(2).get()).empty());
    }
}

TEST(CntRecords, ContestGameOf18ItemsIsNoneAndScoreGameOf10KeepsTheFirstPlayer)
{
    const auto qx = sample(QXGm);
    // One item short of the full 19 is already enough to lose the record.
    EXPECT_EQ(trs_SERSeqToQXGameInfo(cut(*qx, 18).get()), nullptr);
    EXPECT_NE(trs_SERSeqToQXGameInfo(qx.get()), nullptr);

    // Ten of the 16 items end right after the second player's score, so his country, his group and
    // everything later must show their defaults.
    auto g = trs_SERSeqToScrGameInfo(ser_Seq(ser_Str("g1"), ser_Int(12), ser_Str("u1"), ser_Str("n1"), ser_Int(1500),
                                             ser_Int(101), ser_Int(401), ser_Str("u2"), ser_Str("n2"), ser_Int(1600))
                                         .get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->qxgm_seqid, "g1");
    EXPECT_EQ(g->qxgm_rmid, 12);
    EXPECT_EQ(g->qxgm_fstusid, "u1");
    EXPECT_EQ(g->qxgm_fstusnick, "n1");
    EXPECT_EQ(g->qxgm_fstusscore, 1500);
    EXPECT_EQ(g->qxgm_fstusctry, 101);
    EXPECT_EQ(g->qxgm_fstusgroup, 401);
    EXPECT_EQ(g->qxgm_sctusid, "u2");
    EXPECT_EQ(g->qxgm_sctusnick, "n2");
    EXPECT_EQ(g->qxgm_sctusscore, 1600);
    EXPECT_EQ(g->qxgm_sctusctry, 0);
    EXPECT_EQ(g->qxgm_sctusgroup, 0);
    EXPECT_FALSE(g->qxgm_us1IsFirst);
    EXPECT_EQ(g->qxgm_status, 0);
    EXPECT_EQ(g->qxgm_winscore, "");
}

// A club contest cut after item 34: its settings and lists to item 32 stay; the injections and
// registrants it did carry are not applied.
TEST(CntRecords, ClubContestEndingAfterItem34AddsNoInjectionOrRegistrant)
{
    const auto full = sample(CsmClr);
    auto whole = trs_SERSeqToCsmCntClrInfo(full.get());
    // Proves that the sample carries two injections and two registrants. Without this, the empty
    // maps expected below could just mean there was nothing to read.
    ASSERT_EQ(whole->qxcsmct_jnvtmap.size(), 2u);
    ASSERT_EQ(whole->qxcsmct_usermap.size(), 2u);

    // Keeps items 0 to 34, so the lists at 33 and 34 are complete in the input and only 35 and 36
    // are missing.
    auto c = trs_SERSeqToCsmCntClrInfo(cut(*full, 35).get());
    EXPECT_EQ(c->qxcsmct_seqid, whole->qxcsmct_seqid);
    EXPECT_GT(whole->qxcsmct_owusfund, 5'000'000'000LL);
    EXPECT_EQ(c->qxcsmct_owusfund, whole->qxcsmct_owusfund);
    EXPECT_EQ(c->qxcsmct_plgdwtns, whole->qxcsmct_plgdwtns);
    EXPECT_EQ(c->qxcsmct_tmrule->tm_all, whole->qxcsmct_tmrule->tm_all);
    EXPECT_EQ(c->qxcsmct_rwdmng->Rwd_ListMap.size(), 2u);
    EXPECT_EQ(c->qxcsmct_rwdmng->CsmCt_Type, c->qxcsmct_cttype);
    EXPECT_EQ(c->qxcsmct_gpnmlist.size(), 2);
    EXPECT_EQ(c->qxcsmct_rrgslist.size(), 2u);
    EXPECT_TRUE(c->qxcsmct_jnvtmap.empty());
    EXPECT_TRUE(c->qxcsmct_usermap.empty());
    EXPECT_TRUE(c->qxcsmct_hisvtlist.empty());
}

// An injection record cut before its user id names nobody: it must not be taken for the
// organiser's own and clear his assigned side or change his fund.
TEST(CntRecords, ClubContestInjectionWithoutUserIsDropped)
{
    const auto full = sample(CsmClr);
    auto q = cut(*full, full->count());
    auto &ijts = static_cast<TTENRONETSERSequenceObject &>(*q->the_value[33]);
    // Two ways to end up without a user id: an empty record, and one whose first item is an
    // Integer where a String belongs. In the second, reading stops at once, so the nick, the 900
    // and the 2 behind it must have no effect.
    ijts.add(ser_Seq());
    ijts.add(ser_Seq(ser_Int(5), ser_Str("nick"), ser_Int(900), ser_Str("2")));
    const auto want = trs_SERSeqToCsmCntClrInfo(full.get());
    const auto got = trs_SERSeqToCsmCntClrInfo(q.get());
    // The assigned side must be set to begin with; if it were empty, the next comparison would
    // hold even after it had been cleared.
    EXPECT_FALSE(want->qxcsmct_owasgwin.isEmpty());
    EXPECT_EQ(got->qxcsmct_owasgwin, want->qxcsmct_owasgwin);
    EXPECT_EQ(got->qxcsmct_owusfund, want->qxcsmct_owusfund);
    EXPECT_EQ(got->qxcsmct_jnvtmap.size(), 2u);
}

TEST(CntRecords, AmountsAreDecimalTextAndZeroWhenNotANumber)
{
    const auto full = sample(CsmClr);
    struct
    {
        // The first value is 2^53 + 1, which a double cannot hold, so a conversion through
        // floating point would change it. In 12x the leading digits do not count: the text is a
        // number as a whole or it gives 0.
        const char *text;
        qint64 want;
    } cases[] = {{"9007199254740993", 9007199254740993LL}, {"-25", -25}, {"abc", 0}, {"", 0}, {"12x", 0}};
    for (const auto &c : cases) {
        auto q = cut(*full, full->count());
        q->the_value[12] = ser_Str(QString::fromLatin1(c.text));
        auto r = trs_SERSeqToCsmCntClrInfo(q.get());
        EXPECT_EQ(r->qxcsmct_owusfund, c.want) << c.text;
        // not a number is no failure: the reading goes on
        EXPECT_EQ(r->qxcsmct_usermap.size(), 2u) << c.text;
    }
}

TEST(CntRecords, UnitOfSixItemsIsTheDefaultUnitAndMemberFlags)
{
    const auto unit = sample(Unit);
    // Items 0 to 5 are all present, yet id and name stay at their defaults because the list at
    // item 6 is missing.
    auto u = trs_SERSeqToGrpUnit(cut(*unit, 6).get());
    EXPECT_EQ(u->gunit_id, 0);
    EXPECT_TRUE(u->gunit_name.isEmpty());
    EXPECT_TRUE(u->gunit_cnt_scr.ctgrp_ctid_clrct.isEmpty());
    EXPECT_TRUE(u->gunit_cnt_jsmap.empty());
    auto u7 = trs_SERSeqToGrpUnit(unit.get());
    EXPECT_NE(u7->gunit_id, 0);
    EXPECT_EQ(u7->gunit_cnt_jsmap.size(), 2u);

    // Builds a nine-item member and cuts it to n. With 8 items the last score is there, which sets
    // guser_scoreIni, and the absent flag counts as true. With 9 the flag's own false is used, and
    // with 7 neither the last score nor guser_scoreIni is set.
    auto member = [](int n, bool flag) {
        auto s = ser_Seq(ser_Str("u1"), ser_Str("n1"), ser_Int(3), ser_Int(5), ser_Int(1), ser_Int(1800), ser_Int(1700),
                         ser_Int(1600), ser_Bool(flag));
        return trs_SERSeqToGrpUser(cut(*s, n).get());
    };
    auto m8 = member(8, false);
    EXPECT_TRUE(m8->guser_scoreIni);
    EXPECT_TRUE(m8->guser_acgrpct);
    EXPECT_EQ(m8->guser_scoreIC, 1600);
    auto m9 = member(9, false);
    EXPECT_TRUE(m9->guser_scoreIni);
    EXPECT_FALSE(m9->guser_acgrpct);
    auto m7 = member(7, false);
    EXPECT_FALSE(m7->guser_scoreIni);
    EXPECT_EQ(m7->guser_scoreCC, 1700);
    EXPECT_EQ(m7->guser_scoreIC, 0);
}

// The reader fuzzer's inputs (byte 0 picks a reader, the rest is the value), replayed through
// every layout: a keep reader gives a record, and what it gives reads back the same once written.
TEST(CntRecords, FuzzCorpusReplays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_cntrec"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // An empty or missing directory would leave the loop with nothing to do and the test would
    // pass without checking anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll().mid(1);
        const auto v = TTENRONETSERCodeUtils::decodeSEROBJ(in);
        for (const TLay *l : layouts()) {
            SCOPED_TRACE(l->name);
            // The input may be damaged or meant for another layout, so it is not compared with the
            // result. The first pass brings it into the writer's form, and only from there must a
            // second pass change nothing.
            const auto once = l->rw(v.get());
            if (!once) {
                EXPECT_TRUE(l->strict);
                continue;
            }
            const auto twice = l->rw(once.get());
            EXPECT_TRUE(same(twice.get(), *once)) << diff(twice.get(), *once);
        }
    }
}
