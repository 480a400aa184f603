/*
 * Turns decoded wire Sequences into records and lists, and builds a Sequence from a string list
 * for the way back. Record fields are read by fixed position, so the indexes here are the wire
 * layout and must move together with it. The record converters on keep_Read create their result
 * first and return it even for a null input; those on strict_Read can yield null, which the list
 * converters calling them skip. List converters walk the elements and hand each to its record
 * converter, either returning a new list or adding to the caller's.
 */
#include "CTENROTRANSOBJ.h"

#include "CTENROTRANSOBJ_Read.h"

namespace {

using trsread::keep_Read;
using trsread::seq_Of;
using trsread::strict_Read;

// Property pairs [I number, S value] applied in order.
template <class T> void read_PropPairs(const TTENRONETSERSequenceObject &pairs, T &rec)
{
    // Pairs reach set_prop one at a time, so when pair 2 is malformed and throws, pairs 0 and 1
    // are already applied to rec. A number that occurs twice is passed twice, in wire order.
    for (int i = 0; i < pairs.count(); ++i) {
        const auto &pr = pairs.get_Seq(i);
        const qint32 key = pr.get_Int(0);
        rec.set_prop(key, pr.get_Str(1));
    }
}

} // namespace

// Reads a decimal amount sent as text. Surrounding blanks are ignored, so " 120 " gives 120 and
// "-5" gives -5; an empty text, "12a" or a number too large for 64 bits gives 0, which callers
// cannot tell from a real zero.
qint64 trs_AmountOf(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? v : 0;
}

void trs_SERSeqToStrList(const TTENRONETSERObject *seq, QStringList *strlist)
{
    if (!seq || !strlist)
        return;
    // Cleared before the read, so old entries go even when seq turns out unreadable. If item 2 is
    // not a string, the throw leaves the loop with items 0 and 1 in the list. A null seq returned
    // earlier and leaves the list as it was.
    strlist->clear();
    keep_Read([&] {
        const auto &s = seq_Of(seq);
        for (int i = 0; i < s.count(); ++i)
            strlist->append(s.get_Str(i));
    });
}

// Counterpart of trs_SERSeqToStrList. A null list gives a null pointer, while an empty list gives
// a Sequence with no items; the caller owns the result.
std::unique_ptr<TTENRONETSERSequenceObject> trs_StrListToSERSeq(const QStringList *strlist)
{
    if (!strlist)
        return nullptr;
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    seq->the_value.reserve(size_t(strlist->size()));
    for (const QString &s : *strlist)
        seq->add(ser_Str(s));
    return seq;
}

std::unique_ptr<TTenroUserInfo> trs_SERSeqToUserInfo(const TTENRONETSERObject *obj)
{
    auto u = std::make_unique<TTenroUserInfo>();
    if (!obj)
        return u;
    // Fields are filled straight into the record in wire order, so a throw stops at that position
    // and leaves the later fields at their initial values. A Sequence of 28 items, for example,
    // fills everything up to user_faceid and then throws at item 28, before any usScore field is
    // set.
    keep_Read([&] {
        const auto &s = seq_Of(obj);
        u->user_id = s.get_Str(0);
        u->user_nickname = s.get_Str(1);
        u->user_level = s.get_Int(2);
        u->user_wins = s.get_Int(3);
        u->user_fails = s.get_Int(4);
        u->is_invated = s.get_Bool(5);
        u->us_cchs_level = s.get_Int(6);
        u->us_cchs_wins = s.get_Int(7);
        u->us_cchs_fails = s.get_Int(8);
        u->us_cchs_isinvated = s.get_Bool(9);
        u->us_ichs_level = s.get_Int(10);
        u->us_ichs_wins = s.get_Int(11);
        u->us_ichs_fails = s.get_Int(12);
        u->us_ichs_isinvated = s.get_Bool(13);
        u->us_pd_level = s.get_Int(14);
        u->us_pd_wins = s.get_Int(15);
        u->us_pd_fails = s.get_Int(16);
        u->us_pd_isinvated = s.get_Bool(17);
        u->us_wzq_level = s.get_Int(18);
        u->us_wzq_wins = s.get_Int(19);
        u->us_wzq_fails = s.get_Int(20);
        u->us_wzq_isinvated = s.get_Bool(21);
        u->user_act = s.get_Int(22);
        u->ustp_ptf = s.get_Int(23);
        u->ustp_grp = s.get_Int(24);
        u->user_countryid = s.get_Int(25);
        u->user_orgid = s.get_Int(26);
        u->user_faceid = s.get_Str(27);
        u->usScore_GO = s.get_Int(28);
        u->usScore_CC = s.get_Int(29);
        u->usScore_IC = s.get_Int(30);
        u->usScore_PD = s.get_Int(31);
        u->usScore_WZQ = s.get_Int(32);
    });
    return u;
}

std::unique_ptr<TTenroRoomInfo> trs_SERSeqToRoomInfo(const TTENRONETSERObject *obj)
{
    auto r = std::make_unique<TTenroRoomInfo>();
    if (!obj)
        return r;
    // Positions decide the expected kind as well as the field: both level fields here are strings,
    // unlike the integer levels of a user record, and is_bet is an integer although its neighbours
    // are booleans. Reading one with the wrong getter throws and leaves the fields after it unset.
    keep_Read([&] {
        const auto &s = seq_Of(obj);
        r->room_num = s.get_Int(0);
        r->room_type = s.get_Int(1);
        r->room_users = s.get_Int(2);
        r->chess_type = s.get_Int(3);
        r->rm_fuser_nknm = s.get_Str(4);
        r->rm_fuser_level = s.get_Str(5);
        r->rm_fuser_orgid = s.get_Int(6);
        r->rm_suser_nknm = s.get_Str(7);
        r->rm_suser_level = s.get_Str(8);
        r->rm_suser_orgid = s.get_Int(9);
        r->room_status = s.get_Int(10);
        r->room_msg = s.get_Str(11);
        r->is_sound = s.get_Bool(12);
        r->is_bet = s.get_Int(13);
        r->room_qxcnt_gmid = s.get_Str(14);
        r->is_delpreang = s.get_Bool(15);
        r->is_lock = s.get_Bool(16);
        r->is_csmmny = s.get_Bool(17);
        r->rm_lmtgrp = s.get_Int(18);
    });
    return r;
}

std::unique_ptr<TKZHanvoGmTmMng> trs_SERSeqToGmTmMng(const TTENRONETSERObject *obj)
{
    auto t = std::make_unique<TKZHanvoGmTmMng>();
    if (!obj)
        return t;
    keep_Read([&] {
        const auto &s = seq_Of(obj);
        t->tm_all = s.get_Int(0);
        t->tm_stp = s.get_Int(1);
        t->tm_scnd = s.get_Int(2);
        t->tm_scount = s.get_Int(3);
    });
    return t;
}

// Flattens a Sequence of string groups into one list, losing the group borders: [[a, b], [c]]
// becomes a, b, c.
std::unique_ptr<TDbListStrPkg> trs_SERSeqToDbListStrPkg(const TTENRONETSERObject *obj)
{
    auto pkg = std::make_unique<TDbListStrPkg>();
    if (!obj)
        return pkg;
    keep_Read([&] {
        const auto &s = seq_Of(obj);
        for (int g = 0; g < s.count(); ++g) {
            const TTENRONETSERSequenceObject *grp = nullptr;
            try {
                grp = &s.get_Seq(g);
            } catch (const std::exception &) {
                continue; // a group that cannot be fetched counts as empty
            }
            // This loop is outside the inner try, so a bad string ends the whole read and not just
            // its group. With [[a, b], 7, [c, 5, d], [e]] the 7 is skipped, a, b and c are
            // appended, and the 5 throws before d and e are reached.
            for (int i = 0; i < grp->count(); ++i)
                pkg->str_list.append(grp->get_Str(i));
        }
    });
    return pkg;
}

// Expects [user id, [[number, text], ...]]; the id is set before the pairs are applied.
std::unique_ptr<TTenroUserPropUpd> trs_SERSeqToUserPropUpd(const TTENRONETSERObject *obj)
{
    return strict_Read<TTenroUserPropUpd>(obj, [](const TTENRONETSERSequenceObject &s, TTenroUserPropUpd &p) {
        p.usid = s.get_Str(0);
        read_PropPairs(s.get_Seq(1), p);
    });
}

std::unique_ptr<TTenroRoomPropUpd> trs_SERSeqToRoomPropUpd(const TTENRONETSERObject *obj)
{
    return strict_Read<TTenroRoomPropUpd>(obj, [](const TTENRONETSERSequenceObject &s, TTenroRoomPropUpd &p) {
        p.rmid = s.get_Int(0);
        read_PropPairs(s.get_Seq(1), p);
    });
}

std::unique_ptr<TSQXQPListInfo> trs_SERSeqToQPListInfo(const TTENRONETSERObject *obj)
{
    return strict_Read<TSQXQPListInfo>(obj, [](const TTENRONETSERSequenceObject &s, TSQXQPListInfo &q) {
        q.sqpaif_id = s.get_Str(0);
        q.sqpaif_dt = s.get_Str(1);
        q.sqpaif_fusid = s.get_Str(2);
        q.sqpaif_fusnk = s.get_Str(3);
        q.sqpaif_fuslvl = s.get_Str(4);
        q.sqpaif_susid = s.get_Str(5);
        q.sqpaif_susnk = s.get_Str(6);
        q.sqpaif_suslvl = s.get_Str(7);
        q.sqpaif_gmtype = s.get_Int(8);
        q.sqpaif_gmname = s.get_Str(9);
        q.sqpaif_result = s.get_Str(10);
    });
}

std::unique_ptr<TKZQXNGmConsule> trs_SERSeqToNGmConsule(const TTENRONETSERObject *obj)
{
    return strict_Read<TKZQXNGmConsule>(obj, [](const TTENRONETSERSequenceObject &s, TKZQXNGmConsule &c) {
        c.rmid = s.get_Int(0);
        c.gmtype = s.get_Int(1);
        c.reg_count = s.get_Int(2);
        c.stone_col = s.get_Int(3);
        c.chs_go_rutype = s.get_Int(4);
        c.chs_go_bdsize = s.get_Int(5);
        c.chs_go_komi = s.get_Int(6);
        c.chpst_count = s.get_Int(7);
        c.is_sysjudge = s.get_Bool(8);
        c.is_fullscreen = s.get_Bool(9);
        c.tm_all = s.get_Int(10);
        c.tm_step = s.get_Int(11);
        c.tm_sec = s.get_Int(12);
        c.tm_sct = s.get_Int(13);
    });
}

// The total in rbtbs_allc is not sent; it is worked out here from the three amounts at items 4 to
// 6.
std::unique_ptr<TKZQXRmBetBsInfo> trs_SERSeqToRmBetBsInfo(const TTENRONETSERObject *obj)
{
    return strict_Read<TKZQXRmBetBsInfo>(obj, [](const TTENRONETSERSequenceObject &s, TKZQXRmBetBsInfo &b) {
        b.rbtbs_rmid = s.get_Int(0);
        b.rbtbs_arct = s.get_Int(1);
        b.rbtbs_nowa = s.get_Int(2);
        b.rbtbs_status = s.get_Int(3);
        b.rbtbs_fstc = s.get_Str(4);
        const QString mid = s.get_Str(5); // counted in the total, kept in no field
        b.rbtbs_stfc = s.get_Str(6);
        // Each text counts through trs_AmountOf, so an unreadable one adds 0 instead of failing
        // the record: "100", "x" and "50" give "150". The text fields themselves keep what was
        // sent.
        b.rbtbs_allc = QString::number(trs_AmountOf(b.rbtbs_fstc) + trs_AmountOf(mid) + trs_AmountOf(b.rbtbs_stfc));
    });
}

std::unique_ptr<TKZQXRmBetUsInfo> trs_SERSeqToRmBetUsInfo(const TTENRONETSERObject *obj)
{
    return strict_Read<TKZQXRmBetUsInfo>(obj, [](const TTENRONETSERSequenceObject &s, TKZQXRmBetUsInfo &u) {
        u.rbtus_usid = s.get_Str(0);
        u.rbtus_usnk = s.get_Str(1);
        u.rbtus_chlv = s.get_Int(2);
        // The amount travels as text, which can hold values beyond the 32-bit wire integer.
        u.rbtus_btct = trs_AmountOf(s.get_Str(3));
        u.rbtus_bet_tms = s.get_Int(4);
        u.rbtus_btlv = s.get_Int(5);
        u.rbtus_tool = s.get_Int(6);
    });
}

std::unique_ptr<TKZQXRmBetAreaIf> trs_SERSeqToRmBetAreaIf(const TTENRONETSERObject *obj)
{
    return strict_Read<TKZQXRmBetAreaIf>(obj, [](const TTENRONETSERSequenceObject &s, TKZQXRmBetAreaIf &a) {
        a.rbtar_id = s.get_Int(0);
        // Order matters: sides[k] takes wire item 1 + k, so items 1, 2 and 3 fill rbtar_fst,
        // rbtar_sct and rbtar_eqf.
        TKZRmBetUsMap *sides[3] = {&a.rbtar_fst, &a.rbtar_sct, &a.rbtar_eqf};
        for (int k = 0; k < 3; ++k) {
            const auto &bets = s.get_Seq(1 + k);
            for (int i = 0; i < bets.count(); ++i) {
                // Taken from the_value directly because get_Seq would throw on an empty slot or a
                // value of another kind and end the whole area; this way one bad bet is skipped
                // and the others stay.
                auto bet = trs_SERSeqToRmBetUsInfo(bets.the_value[size_t(i)].get());
                if (!bet)
                    continue;
                // The key is copied out while bet still owns the record, so it does not depend on
                // when emplace moves the pointer.
                const QString id = bet->rbtus_usid;
                sides[k]->emplace(id, std::move(bet)); // a user's first bet on a side stays
            }
        }
    });
}

std::vector<std::unique_ptr<TSQXQPListInfo>> trs_SERSeqToQPList(const TTENRONETSERObject *obj)
{
    std::vector<std::unique_ptr<TSQXQPListInfo>> out;
    // seq_Of runs outside any read wrapper below, so this check is what keeps a value of another
    // kind from reaching it.
    if (!obj || obj->get_Type() != SER_TAG_SEQUENCE)
        return out;
    const auto &s = seq_Of(obj);
    for (const auto &el : s.the_value)
        if (auto q = trs_SERSeqToQPListInfo(el.get()))
            out.push_back(std::move(q));
    return out;
}

// Appends to list without clearing it. Elements that are not Sequences are left out, so positions
// in list may differ from those on the wire; a Sequence with no strings still adds an empty
// package.
void trs_SERSeqToDbListStrPkgList(const TTENRONETSERObject *obj, std::vector<std::unique_ptr<TDbListStrPkg>> *list)
{
    if (!obj || !list || obj->get_Type() != SER_TAG_SEQUENCE)
        return;
    for (const auto &el : seq_Of(obj).the_value)
        if (el && el->get_Type() == SER_TAG_SEQUENCE)
            list->push_back(trs_SERSeqToDbListStrPkg(el.get()));
}

// Merges into the manager's map: a user already there keeps the existing record, and the newly
// read one is dropped, not used as an update.
void trs_SERSeqToUserList(const TTENRONETSERObject *obj, TTenroUserListManager *list)
{
    if (!obj || !list || obj->get_Type() != SER_TAG_SEQUENCE)
        return;
    for (const auto &el : seq_Of(obj).the_value)
        if (el && el->get_Type() == SER_TAG_SEQUENCE) {
            // The fresh record goes in as it is (no password, no raised hand): no copy.
            auto u = trs_SERSeqToUserInfo(el.get());
            // A record without an id has no usable key and is discarded. The lookup also covers
            // repeats within the same Sequence, where the first one wins.
            if (!u->user_id.isEmpty() && !list->User_ListMap.count(u->user_id)) {
                const QString id = u->user_id;
                list->User_ListMap.emplace(id, std::move(u));
            }
        }
}

void trs_SERSeqToRoomList(const TTENRONETSERObject *obj, TTenroRoomListManager *list)
{
    if (!obj || !list || obj->get_Type() != SER_TAG_SEQUENCE)
        return;
    for (const auto &el : seq_Of(obj).the_value)
        if (el && el->get_Type() == SER_TAG_SEQUENCE) {
            auto r = trs_SERSeqToRoomInfo(el.get());
            // r remains the owner and is destroyed at the end of this pass, so add_room must not
            // hold on to the pointer.
            list->add_room(r.get());
        }
}

// ---- mail and props ---------------------------------------------------------------------

std::unique_ptr<TKZUsMailInfo> trs_SERSeqToUsMailInfo(const TTENRONETSERObject *obj)
{
    auto m = std::make_unique<TKZUsMailInfo>();
    if (!obj)
        return m;
    keep_Read([&] {
        const auto &s = seq_Of(obj);
        m->mail_id = s.get_Str(0);
        m->sdus_id = s.get_Str(1);
        m->sdus_nk = s.get_Str(2);
        m->rcus_id = s.get_Str(3);
        m->rcus_nk = s.get_Str(4);
        m->mail_datetm = s.get_Str(5);
        m->mail_title = s.get_Str(6);
        m->mail_drt = s.get_Int(7);
        m->mail_kind = s.get_Int(8);
        m->is_readed = s.get_Bool(9);
        m->is_rpted = s.get_Bool(10);
    });
    return m;
}

// The caller owns the returned records and must delete them, since each is released from its
// unique_ptr.
QList<TKZUsMailInfo *> trs_SERSeqToUsMailList(const TTENRONETSERObject *obj)
{
    QList<TKZUsMailInfo *> list;
    if (!obj || obj->get_Type() != SER_TAG_SEQUENCE)
        return list;
    const auto &s = seq_Of(obj);
    // An upper bound only: skipped elements make the list shorter than the Sequence.
    list.reserve(s.count());
    for (const auto &el : s.the_value) {
        // an element that is no record is not a mail at all
        if (el && el->get_Type() == SER_TAG_SEQUENCE)
            list.append(trs_SERSeqToUsMailInfo(el.get()).release());
    }
    return list;
}

std::unique_ptr<TQXPropsCtInfo> trs_SERSeqToPropsCtInfo(const TTENRONETSERObject *obj)
{
    return strict_Read<TQXPropsCtInfo>(obj, [](const TTENRONETSERSequenceObject &s, TQXPropsCtInfo &p) {
        p.prp_id = s.get_Int(0);
        p.prp_count = s.get_Int(1);
    });
}

// Appends a copy of each entry that could be read to whatever list already holds.
void trs_SERSeqToPropsCtList(const TTENRONETSERObject *obj, TQXPropsCtList *list)
{
    if (!obj || !list || obj->get_Type() != SER_TAG_SEQUENCE)
        return;
    for (const auto &el : seq_Of(obj).the_value)
        if (auto p = trs_SERSeqToPropsCtInfo(el.get()))
            list->append(*p);
}

std::unique_ptr<TQXPropsNetPtIf> trs_SERSeqToPropsNetPtIf(const TTENRONETSERObject *obj)
{
    return strict_Read<TQXPropsNetPtIf>(obj, [](const TTENRONETSERSequenceObject &s, TQXPropsNetPtIf &p) {
        p.prp_id = s.get_Int(0);
        p.prp_pct_gold = s.get_Int(1);
        p.prp_pct_dmd = s.get_Int(2);
        p.prp_pct_copp = s.get_Int(3);
        // Both Sequences are fetched before either list is filled, so a missing item 5 throws
        // while both are still untouched. The references point into s, which owns them. Within a
        // list, an entry that yields no record is skipped without failing the whole.
        const auto &gd = s.get_Seq(4);
        const auto &dmd = s.get_Seq(5);
        trs_SERSeqToPropsCtList(&gd, &p.prp_adlst_gd);
        trs_SERSeqToPropsCtList(&dmd, &p.prp_adlst_dmd);
    });
}
