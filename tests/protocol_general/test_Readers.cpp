/*
 * Checks the functions that turn received Sequences into records and lists, against a table of
 * record layouts. Each layout pairs value factories with a reader that flattens the resulting
 * record into texts, so one generic test can compare whole records by list equality. That test
 * feeds full, overlong, cut and wrongly typed Sequences built from the same table, and derives the
 * expected result from the full and the default record. The remaining tests pin down single
 * values, the skipping of bad list elements, text lists and the parsing of amounts.
 */
#include "CGnrlFakes.h"
#include "CTENROTRANSOBJ.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

using TItem = std::function<std::unique_ptr<TTENRONETSERObject>()>;
using TItems = std::vector<TItem>;

// The item helpers return factories, not values: a Sequence takes ownership of what is added to
// it, and the same layout is built many times, so each build needs fresh values.
TItem I(int v)
{
    return [v] { return ser_Int(v); };
}
TItem S(const QString &v)
{
    return [v] { return ser_Str(v); };
}
TItem B(bool v)
{
    return [v] { return ser_Bool(v); };
}
// The nested items are captured by copy and the inner Sequence is rebuilt on each call, so layouts
// can nest to any depth without sharing values between builds.
TItem Q(TItems items)
{
    return [items] {
        auto q = std::make_unique<TTENRONETSERSequenceObject>();
        for (const TItem &it : items)
            q->add(it());
        return std::unique_ptr<TTENRONETSERObject>(std::move(q));
    };
}

// A value of another kind than the one at that position.
std::unique_ptr<TTENRONETSERObject> other_Kind(const TTENRONETSERObject &v)
{
    // Only a text is replaced by a number; numbers, Booleans and nested Sequences all become the
    // text "x". The result therefore never has the kind of the value it stands in for.
    return v.get_Type() == SER_TAG_STRING ? ser_Int(7) : ser_Str(QStringLiteral("x"));
}

// Builds the first n items, with the value at wrongAt swapped for another kind; the default -1
// matches no index. n must not exceed items.size(), as the index is not checked.
std::unique_ptr<TTENRONETSERSequenceObject> build(const TItems &items, int n, int wrongAt = -1)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < n; ++i) {
        auto v = items[size_t(i)]();
        // other_Kind only looks at v, which must still be owned here; v is moved from only in the
        // other branch.
        q->add(i == wrongAt ? other_Kind(*v) : std::move(v));
    }
    return q;
}

// Booleans passed here widen to 1 or 0, which is the form item_Texts produces for them.
QString t(qint64 v)
{
    return QString::number(v);
}

// How a reader treats a damaged record. Keep returns a record with the fields read before the
// damage and defaults for the rest, even for null input; Strict returns no record at all.
enum class TDisc { Keep, Strict };

// One record layout: its items in order and a reader that gives the record's fields, one
// text per layout position, or nothing for a null record.
struct TLayout
{
    const char *name;
    TDisc disc;
    TItems items;
    std::function<std::optional<QStringList>(const TTENRONETSERObject *)> read;
    // Field texts of the full record where they are not the items' own texts.
    QStringList expect = {};
};

// The items as the fields should hold them: numbers, texts, 1/0 for Booleans.
QStringList item_Texts(const TItems &items)
{
    QStringList out;
    for (const TItem &it : items) {
        auto v = it();
        // Texts are taken directly because ser_Text puts quotes around them, and because the T and
        // F replacement would damage a text such as "Top". The replacement is meant for Booleans
        // only.
        out << (v->get_Type() == SER_TAG_STRING ? v->to_Str() : ser_Text(v.get()).replace('T', '1').replace('F', '0'));
    }
    return out;
}

// Separates "no record" from "a record with default fields": a null pointer becomes nullopt, which
// is how the test tells Strict readers from Keep readers.
template <class Rec> std::optional<QStringList> fp_Of(const std::unique_ptr<Rec> &rec, QStringList (*f)(const Rec &))
{
    if (!rec)
        return std::nullopt;
    return f(*rec);
}

// The order here must follow the user layout in layouts() position by position, since the cut test
// splits this list at an item index. Both have 33 entries; a field added to one needs its item in
// the other. The same holds for the other fp_ functions.
QStringList fp_User(const TTenroUserInfo &u)
{
    return {u.user_id,          u.user_nickname,        t(u.user_level),    t(u.user_wins),
            t(u.user_fails),    t(u.is_invated),        t(u.us_cchs_level), t(u.us_cchs_wins),
            t(u.us_cchs_fails), t(u.us_cchs_isinvated), t(u.us_ichs_level), t(u.us_ichs_wins),
            t(u.us_ichs_fails), t(u.us_ichs_isinvated), t(u.us_pd_level),   t(u.us_pd_wins),
            t(u.us_pd_fails),   t(u.us_pd_isinvated),   t(u.us_wzq_level),  t(u.us_wzq_wins),
            t(u.us_wzq_fails),  t(u.us_wzq_isinvated),  t(u.user_act),      t(u.ustp_ptf),
            t(u.ustp_grp),      t(u.user_countryid),    t(u.user_orgid),    u.user_faceid,
            t(u.usScore_GO),    t(u.usScore_CC),        t(u.usScore_IC),    t(u.usScore_PD),
            t(u.usScore_WZQ)};
}

QStringList fp_Room(const TTenroRoomInfo &r)
{
    return {t(r.room_num),     t(r.room_type),      t(r.room_users), t(r.chess_type),  r.rm_fuser_nknm,
            r.rm_fuser_level,  t(r.rm_fuser_orgid), r.rm_suser_nknm, r.rm_suser_level, t(r.rm_suser_orgid),
            t(r.room_status),  r.room_msg,          t(r.is_sound),   t(r.is_bet),      r.room_qxcnt_gmid,
            t(r.is_delpreang), t(r.is_lock),        t(r.is_csmmny),  t(r.rm_lmtgrp)};
}

QStringList fp_GmTm(const TKZHanvoGmTmMng &m)
{
    return {t(m.tm_all), t(m.tm_stp), t(m.tm_scnd), t(m.tm_scount)};
}

QStringList fp_QP(const TSQXQPListInfo &q)
{
    return {q.sqpaif_id,    q.sqpaif_dt,     q.sqpaif_fusid,     q.sqpaif_fusnk,  q.sqpaif_fuslvl, q.sqpaif_susid,
            q.sqpaif_susnk, q.sqpaif_suslvl, t(q.sqpaif_gmtype), q.sqpaif_gmname, q.sqpaif_result};
}

QStringList fp_Consule(const TKZQXNGmConsule &c)
{
    return {t(c.rmid),          t(c.gmtype),      t(c.reg_count),   t(c.stone_col),   t(c.chs_go_rutype),
            t(c.chs_go_bdsize), t(c.chs_go_komi), t(c.chpst_count), t(c.is_sysjudge), t(c.is_fullscreen),
            t(c.tm_all),        t(c.tm_step),     t(c.tm_sec),      t(c.tm_sct)};
}

QStringList fp_BetBs(const TKZQXRmBetBsInfo &b)
{
    // The sixth text is the record's total, not the sixth item. With "100", "x" and "250" it reads
    // "350", because the unreadable amount adds nothing, so this layout needs its own expect list.
    return {t(b.rbtbs_rmid), t(b.rbtbs_arct), t(b.rbtbs_nowa), t(b.rbtbs_status),
            b.rbtbs_fstc,    b.rbtbs_allc,    b.rbtbs_stfc};
}

QStringList fp_BetUs(const TKZQXRmBetUsInfo &u)
{
    return {u.rbtus_usid,       u.rbtus_usnk,    t(u.rbtus_chlv), t(u.rbtus_btct),
            t(u.rbtus_bet_tms), t(u.rbtus_btlv), t(u.rbtus_tool)};
}

// Gives the bets of one side as id=amount pairs in the map's order, for example "a=10 b=20"; an
// empty side gives an empty text.
QString bets_Text(const TKZRmBetUsMap &m)
{
    QStringList out;
    for (const auto &[id, b] : m)
        out << id + QLatin1Char('=') + t(b->rbtus_btct);
    return out.join(QLatin1Char(' '));
}

QStringList fp_Area(const TKZQXRmBetAreaIf &a)
{
    return {t(a.rbtar_id), bets_Text(a.rbtar_fst), bets_Text(a.rbtar_sct), bets_Text(a.rbtar_eqf)};
}

// Works on maps whose iterators offer key() and value(), so one template serves user and room
// properties. Keys 3 and 9 with values x and y give "3=x 9=y".
template <class M> QString props_Text(const M &m)
{
    QStringList out;
    for (auto it = m.begin(); it != m.end(); ++it)
        out << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return out.join(QLatin1Char(' '));
}

QStringList fp_UsProp(const TTenroUserPropUpd &p)
{
    return {p.usid, props_Text(p.prop_map)};
}

QStringList fp_RmProp(const TTenroRoomPropUpd &p)
{
    return {t(p.rmid), props_Text(p.prop_map)};
}

// A nested bet with the same seven item kinds as the "user bet" layout; the amount is the fourth
// item and travels as text.
TItem bet(const QString &id, const QString &amount)
{
    return Q({S(id), S(QStringLiteral("nick-") + id), I(3), S(amount), I(2), I(5), I(9)});
}

// The order of the entries matters: ValuesOfTheFullRecords picks layouts by index (0 user, 5 bet
// summary, 6 user bet, 7 bet area), so new layouts belong at the end.
std::vector<TLayout> layouts()
{
    const QString zh = QString::fromUtf8("棋手甲");
    return {
        {"user",
         TDisc::Keep,
         {S("10086"), S(zh), I(12),   I(30), I(4),  B(true),    I(5),    I(6),    I(7),    B(true), I(8),
          I(9),       I(10), B(true), I(11), I(12), I(13),      B(true), I(14),   I(15),   I(16),   B(true),
          I(3),       I(8),  I(6),    I(86), I(77), S("face9"), I(2100), I(2200), I(2300), I(2400), I(2500)},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToUserInfo(o), fp_User); }},
        {"room",
         TDisc::Keep,
         {I(301), I(3), I(12), I(1), S(zh), S("5D"), I(44), S("b"), S("3K"), I(45), I(2), S("msg"), B(true), I(1),
          S("gm-1"), B(true), B(true), B(true), I(9)},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToRoomInfo(o), fp_Room); }},
        {"time rule",
         TDisc::Keep,
         {I(1800), I(30), I(30), I(3)},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToGmTmMng(o), fp_GmTm); }},
        {"game list entry",
         TDisc::Strict,
         {S("q1"), S("2026-01-02"), S("u1"), S("n1"), S("5D"), S("u2"), S("n2"), S("4D"), I(2), S("g"), S("B+R")},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToQPListInfo(o), fp_QP); }},
        {"game terms",
         TDisc::Strict,
         {I(77), I(1), I(2), I(1), I(2), I(13), I(7), I(3), B(false), B(true), I(600), I(30), I(20), I(3)},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToNGmConsule(o), fp_Consule); }},
        {"bet summary",
         TDisc::Strict,
         {I(5), I(2), I(1), I(3), S("100"), S("x"), S("250")},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToRmBetBsInfo(o), fp_BetBs); },
         {"5", "2", "1", "3", "100", "350", "250"}},
        {"user bet",
         TDisc::Strict,
         {S("u1"), S("n1"), I(3), S("9000000000"), I(2), I(5), I(9)},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToRmBetUsInfo(o), fp_BetUs); }},
        {"bet area",
         TDisc::Strict,
         {I(4), Q({bet("a", "10"), bet("a", "99"), bet("b", "20")}), Q({bet("c", "30")}), Q({})},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToRmBetAreaIf(o), fp_Area); },
         {"4", "a=10 b=20", "c=30", ""}},
        {"user properties",
         TDisc::Strict,
         {S("u1"), Q({Q({I(3), S("x")}), Q({I(9), S("y")})})},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToUserPropUpd(o), fp_UsProp); },
         {"u1", "3=x 9=y"}},
        {"room properties",
         TDisc::Strict,
         {I(301), Q({Q({I(1), S("2")})})},
         [](const TTENRONETSERObject *o) { return fp_Of(trs_SERSeqToRoomPropUpd(o), fp_RmProp); },
         {"301", "1=2"}},
    };
}

} // namespace

// Every layout cut at every length, and with a value of the wrong kind at every position.
TEST(Readers, EveryLayoutCutAtEveryLengthAndWrongKinds)
{
    for (const TLayout &l : layouts()) {
        SCOPED_TRACE(l.name);
        const int len = int(l.items.size());
        const auto full = l.read(build(l.items, len).get());
        ASSERT_TRUE(full);
        ASSERT_EQ(*full, l.expect.isEmpty() ? item_Texts(l.items) : l.expect);
        // The null result doubles as the source of default field texts for Keep layouts and as the
        // expected "nothing" for Strict ones.
        const auto dflt = l.read(nullptr);
        if (l.disc == TDisc::Keep) {
            ASSERT_TRUE(dflt);
        } else {
            EXPECT_FALSE(dflt);
        }
        // Items after the layout are ignored.
        TItems longer = l.items;
        longer.push_back(S(QStringLiteral("extra")));
        EXPECT_EQ(l.read(build(longer, len + 1).get()), full);
        // A value that is no Sequence at all.
        const auto notSeq = ser_Int(5);
        EXPECT_EQ(l.read(notSeq.get()), dflt);

        for (int n = 0; n < len; ++n) {
            SCOPED_TRACE(n);
            // Stays empty for Strict layouts, where one missing or wrong item must cost the whole
            // record.
            std::optional<QStringList> want;
            // For the time rule with n = 2 this is 1800 and 30 from the full record, then the
            // defaults of the last two fields.
            if (l.disc == TDisc::Keep)
                want = full->mid(0, n) + dflt->mid(n);
            EXPECT_EQ(l.read(build(l.items, n).get()), want) << "cut";
            // The items after position n are valid here, yet defaults are expected for them:
            // reading must stop at the first wrong value and not resume. For the time rule with n
            // = 1, only 1800 survives.
            EXPECT_EQ(l.read(build(l.items, len, n).get()), want) << "wrong kind";
        }
    }
}

TEST(Readers, ValuesOfTheFullRecords)
{
    auto bs = trs_SERSeqToRmBetBsInfo(build(layouts()[5].items, 7).get());
    ASSERT_TRUE(bs);
    EXPECT_EQ(bs->rbtbs_allc, QStringLiteral("350")); // "100" + "x" + "250"

    auto us = trs_SERSeqToRmBetUsInfo(build(layouts()[6].items, 7).get());
    ASSERT_TRUE(us);
    // The amount does not fit into 32 bits, so a narrower field or conversion on the way would
    // show here.
    EXPECT_EQ(us->rbtus_btct, 9000000000LL);

    // A user's second bet on the same side is dropped; the first stays.
    auto area = trs_SERSeqToRmBetAreaIf(build(layouts()[7].items, 4).get());
    ASSERT_TRUE(area);
    EXPECT_EQ(bets_Text(area->rbtar_fst), QStringLiteral("a=10 b=20"));

    // 28 items end exactly with the face id at index 27, so the first score, at index 28, keeps
    // its default 0. The pointer is used unchecked because a user record is of the Keep kind.
    auto u = trs_SERSeqToUserInfo(build(layouts()[0].items, 28).get());
    EXPECT_EQ(u->user_faceid, QStringLiteral("face9"));
    EXPECT_EQ(u->usScore_GO, 0);
}

// Bad elements of a bet side are skipped without failing the area.
TEST(Readers, BetAreaSkipsBadBets)
{
    // The first side holds a number, a good bet and a bet with one item. Only the good one may
    // remain, and the strict failure of a single bet must not spread to the area.
    const TItems items{I(1), Q({I(3), bet("a", "5"), Q({S("short")})}), Q({}), Q({})};
    auto area = trs_SERSeqToRmBetAreaIf(build(items, 4).get());
    ASSERT_TRUE(area);
    EXPECT_EQ(bets_Text(area->rbtar_fst), QStringLiteral("a=5"));
}

TEST(Readers, ListsSkipFailedElements)
{
    const TItems qp{S("q1"), S("d"), S("u1"), S("n1"), S("l"), S("u2"), S("n2"), S("l"), I(1), S("g"), S("r")};
    TItems shortQp(qp.begin(), qp.begin() + 10);
    // The ten-item record and the number are dropped, leaving two. Both survivors have the id q1,
    // so this list, unlike the user list below, does not merge equal ids.
    auto list = build({Q(qp), Q(shortQp), I(3), Q(qp)}, 4);
    auto out = trs_SERSeqToQPList(list.get());
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(trs_SERSeqToQPList(nullptr).empty());

    // Users of a list: non-records are skipped, a repeated id keeps the first.
    TTenroUserListManager users;
    // The record with only an id still counts as a user, since user records tolerate missing
    // items. That leaves u1 and u2 from four elements.
    auto ul = build({Q({S("u1"), S("one")}), I(9), Q({S("u2")}), Q({S("u1"), S("again")})}, 4);
    trs_SERSeqToUserList(ul.get(), &users);
    ASSERT_EQ(users.get_size(), 2);
    EXPECT_EQ(users.get_user(QStringLiteral("u1"))->user_nickname, QStringLiteral("one"));

    TTenroRoomListManager rooms;
    trs_SERSeqToRoomList(build({Q({I(5)}), S("x"), Q({I(6), I(3)})}, 3).get(), &rooms);
    EXPECT_EQ(rooms.get_size(), 2);
}

TEST(Readers, TextListsBothWays)
{
    QStringList out{QStringLiteral("old")};
    // A Sequence replaces the old content, and reading ends at the number, so "d" is not reached.
    // The null call below, by contrast, leaves the list as it was.
    trs_SERSeqToStrList(build({S("a"), S("b"), I(3), S("d")}, 4).get(), &out);
    EXPECT_EQ(out, (QStringList{"a", "b"}));
    trs_SERSeqToStrList(nullptr, &out);
    EXPECT_EQ(out.size(), 2);

    const QStringList texts{QString::fromUtf8("甲"), QString(), QStringLiteral("c")};
    auto seq = trs_StrListToSERSeq(&texts);
    // A null QString is written as an empty text and keeps its place in the Sequence.
    EXPECT_EQ(ser_Text(seq.get()), QString::fromUtf8("[\"甲\",\"\",\"c\"]"));
    EXPECT_FALSE(trs_StrListToSERSeq(nullptr));
}

// Rows of text groups: a group that is no Sequence counts as empty, a text that is not one ends the row.
TEST(Readers, TextRowGroups)
{
    // The number in second place is passed over, but the 2 inside the third group ends everything:
    // neither "d" nor the later group with "e" is read.
    auto row =
        trs_SERSeqToDbListStrPkg(build({Q({S("a"), S("b")}), I(1), Q({S("c"), I(2), S("d")}), Q({S("e")})}, 4).get());
    EXPECT_EQ(row->str_list, (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(trs_SERSeqToDbListStrPkg(nullptr)->str_list.isEmpty());

    std::vector<std::unique_ptr<TDbListStrPkg>> rows;
    // The text "bad" gives no row, while the empty Sequence does give one, hence two rows from
    // three elements.
    trs_SERSeqToDbListStrPkgList(build({Q({Q({S("x")})}), S("bad"), Q({})}, 3).get(), &rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->str_list, QStringList{"x"});
}

TEST(Readers, AmountTexts)
{
    EXPECT_EQ(trs_AmountOf(QStringLiteral("-12")), -12);
    EXPECT_EQ(trs_AmountOf(QStringLiteral("9223372036854775807")), 9223372036854775807LL);
    // One above the largest 64-bit value gives 0, not the maximum; text with an exponent and an
    // empty text give 0 as well.
    EXPECT_EQ(trs_AmountOf(QStringLiteral("9223372036854775808")), 0);
    EXPECT_EQ(trs_AmountOf(QStringLiteral("1e3")), 0);
    EXPECT_EQ(trs_AmountOf(QString()), 0);
}
