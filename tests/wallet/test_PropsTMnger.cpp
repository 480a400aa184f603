/*
 * Drives the props manager through its catalogue, shop lists, own stock and server replies,
 * without a network. Tests call the handlers directly, then compare the manager's lists, the money
 * in env.user, and host.log, where the fake host records refreshes, messages and requests as short
 * texts in call order. Texts absent from env.dic appear as their key in angle brackets, so
 * <STS_FDTLOSE> names the text that was looked up. Stock, money and log carry over between the
 * steps of a test, so moving a step changes the numbers expected later.
 */
#include "CQXPropsTMnger.h"
#include "CTenroImage.h"
#include "WalletTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <limits>

namespace {

// Entries are id=name. 500 and 4200 are here because they have a name but belong to no kind of
// props, which the stock and shop tests rely on.
const QStringList kNames{
    QStringLiteral("1001=Flower"), QStringLiteral("1500=Chip"),      QStringLiteral("2002=Key A"),
    QStringLiteral("2006=Key B"),  QStringLiteral("3001=Face card"), QStringLiteral("3003=Go clear"),
    QStringLiteral("3010=Go up"),  QStringLiteral("500=Odd"),        QStringLiteral("4200=Far")};

// A manager with a catalogue of 1001, 1500, 2002, 2006, 3001, 3003, 3010, 500 and 4200.
class PropsMngerTest : public ::testing::Test
{
protected:
    PropsMngerTest()
    {
        // The ids must be set before ini_SysAllPrps, which builds the catalogue from them; the
        // names alone add no entry.
        mng.prp_ids = {QStringLiteral("1001"), QStringLiteral("1500"), QStringLiteral("2002"),
                       QStringLiteral("2006"), QStringLiteral("3001"), QStringLiteral("3003"),
                       QStringLiteral("3010"), QStringLiteral("500"),  QStringLiteral("4200")};
        // In a hint, %10% becomes a line break followed by two spaces; the tips test below
        // compares the resulting text exactly.
        mng.ini_SysAllPrps(kNames, {QStringLiteral("1001=Give it%10%to a friend")});
        env.dic.texts.insert(QStringLiteral("USGP_MNY_OPEOK"), QStringLiteral("OK"));
        // %1% is the place where the amount or the list of props is put in. The leading comma
        // joins these parts behind the OK text.
        env.dic.texts.insert(QStringLiteral("STS_MSG_CSMCTCP"), QStringLiteral(", spent%1%"));
        env.dic.texts.insert(QStringLiteral("STS_MSG_GETCTCP"), QStringLiteral(", got%1%"));
        env.dic.texts.insert(QStringLiteral("STS_MSG_SYSSDCP"), QStringLiteral(", sent%1%"));
    }

    // Replaces the whole own stock by the list, so a test can restart from a known state halfway
    // through.
    void own(const TQXPropsCtList &list) { mng.ini_SfOwnPrps_WSys(&list); }
    // Gives 0 for an id that is not owned. A test that must prove the entry itself is gone
    // therefore asks get_OnePrpObj_SfOwn for nullptr instead.
    int32_t count(int32_t id) const
    {
        const TQXPropsCtInfo *p = mng.get_OnePrpObj_SfOwn(id);
        return p ? p->prp_count : 0;
    }

    // env and host stand before mng because members are built in this order and destroyed in
    // reverse: the manager holds a pointer to host, which must outlive it.
    WalletEnv env;
    FakePropsHost host;
    TQXPropsTMnger mng{QString(), &host};
};

// Builds one price entry as the server sends it. After the update gold is read back as prp_buygd,
// diamonds as prp_dmdct and copper as prp_rcycp, the recycling price.
TQXPropsNetPtIf net(int32_t id, int32_t gold, int32_t dmd, int32_t copp = 0)
{
    TQXPropsNetPtIf n;
    n.prp_id = id;
    n.prp_pct_gold = gold;
    n.prp_pct_dmd = dmd;
    n.prp_pct_copp = copp;
    return n;
}

} // namespace

TEST_F(PropsMngerTest, CatalogueFromTheLibraryTexts)
{
    TQXPropsTMnger m;
    // Six texts yield two entries: " 1001 " is trimmed, the last 1001 is a duplicate, and "x", the
    // empty text and "12ab" are dropped because they are not whole numbers.
    m.prp_ids = {QStringLiteral(" 1001 "), QStringLiteral("x"),    QString(),
                 QStringLiteral("12ab"),   QStringLiteral("3001"), QStringLiteral("1001")};
    // Lines without a key or without "=" are ignored, so 3001 is catalogued with an empty name
    // rather than left out.
    m.ini_SysAllPrps({QStringLiteral("1001=Flower"), QStringLiteral("junk"), QStringLiteral("=3001")},
                     {QStringLiteral("1001=line one%10%line two"), QStringLiteral("3001")});
    ASSERT_EQ(m.prpif_map.size(), 2u);
    const TQXPropsInfo *f = m.get_OnePrpObj(1001);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->prp_name, QStringLiteral("Flower"));
    EXPECT_EQ(f->prp_hint, QStringLiteral("line one\r\n  line two"));
    EXPECT_EQ(m.get_OnePrpObj(3001)->prp_name, QString());
    // Guards against reading "12ab" as its leading digits.
    EXPECT_EQ(m.get_OnePrpObj(12), nullptr);
    // The name list stays for the name lookups.
    EXPECT_EQ(CQXBetToolsDef::get_PropsName(1001), QStringLiteral("Flower"));

    // A second entry of a catalogued id hands its values to the first.
    TQXPropsInfo again;
    again.prp_id = 1001;
    again.prp_name = QStringLiteral("Rose");
    again.prp_buygd = 20000;
    m.add_OnePrpObj(again);
    EXPECT_EQ(m.prpif_map.size(), 2u);
    // The same address must come back: the entry is updated in place, so pointers handed out
    // earlier stay usable.
    EXPECT_EQ(f, m.get_OnePrpObj(1001));
    EXPECT_EQ(f->prp_name, QStringLiteral("Rose"));
    EXPECT_EQ(f->prp_buygd_str, QStringLiteral("20,000"));
}

TEST_F(PropsMngerTest, PropsListFillsShopAndOwnStock)
{
    // Each pair is id and count. 1001 comes twice and is summed, 2 + 3 = 5; 2002 has count 0; 3 is
    // copper, which is money and not stock.
    TQXPropsCtList ownList{{1001, 2}, {1001, 3}, {2002, 0}, {3, 500}, {4200, 1}, {3001, 1}};
    // 1500 comes twice but is listed once, 1600 is not in the catalogue, and 2002 has no price, so
    // it enters no shop list. 4200 is of no kind and has just a gold price, so it is not sold
    // either.
    QList<TQXPropsNetPtIf> server{net(3001, 10, 0), net(1500, 100, 0),   net(1001, 50, 5, 7), net(500, 9, 9),
                                  net(4200, 9, 0),  net(1600, 100, 100), net(2002, 0, 0),     net(1500, 100, 0)};
    // Index 2 is the entry of 1001. Its extra gift of 1000 copper must arrive in prp_buicud_list.
    server[2].prp_adlst_gd = {{3, 1000}};
    mng.doNet_Rec_SysPropsLst(1, &ownList, &server);

    // The ids come out in ascending order although the server named 1500 before 1001.
    EXPECT_EQ(mng.prpids_bet, (QList<int32_t>{1001, 1500}));
    EXPECT_TRUE(mng.prpids_lck.isEmpty());
    EXPECT_EQ(mng.prpids_inf, (QList<int32_t>{3001}));
    EXPECT_EQ(mng.prpids_dmds, (QList<int32_t>{500, 1001})); // kind none is still sold for diamonds
    // Own stock: counts above 0 only, an id once, no money, no kind none.
    EXPECT_EQ(mng.prpids_self_bet.size(), 1);
    EXPECT_EQ(count(1001), 5);
    EXPECT_TRUE(mng.prpids_self_lck.isEmpty());
    EXPECT_EQ(count(3001), 1);
    EXPECT_EQ(count(4200), 0);
    // Money inside the own list is skipped here: the 500 copper does not reach the user. The reply
    // handlers tested further down do add it.
    EXPECT_EQ(env.user.omny_copp, 0);

    const TQXPropsInfo *f = mng.get_OnePrpObj(1001);
    EXPECT_EQ(f->prp_buygd, 50);
    EXPECT_EQ(f->prp_dmdct, 5);
    EXPECT_EQ(f->prp_rcycp, 7);
    ASSERT_EQ(f->prp_buicud_list.size(), 1);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("all"), QStringLiteral("all"), QStringLiteral("btn:1")}));

    // A later list replaces the shop and the stock; entries it does not name keep their prices.
    TQXPropsCtList ownAgain{{1500, 1}};
    // With gold 0 and diamonds 3, 1500 moves from the gold list to the diamond list. 1001 is not
    // named, so it leaves the shop while its catalogue price of 50 remains.
    QList<TQXPropsNetPtIf> again{net(1500, 0, 3)};
    mng.doNet_Rec_SysPropsLst(1, &ownAgain, &again);
    EXPECT_TRUE(mng.prpids_bet.isEmpty());
    EXPECT_EQ(mng.prpids_dmds, (QList<int32_t>{1500}));
    EXPECT_EQ(count(1001), 0);
    EXPECT_EQ(count(1500), 1);
    EXPECT_EQ(mng.get_OnePrpObj(1001)->prp_buygd, 50);

    // No list at all still enables the wallet button and leaves everything empty.
    host.log.clear();
    mng.doNet_Rec_SysPropsLst(1, nullptr, nullptr);
    EXPECT_TRUE(mng.prpids_dmds.isEmpty());
    EXPECT_TRUE(mng.prpids_self_bet.isEmpty());
    EXPECT_EQ(host.with(QStringLiteral("btn")), QStringList{QStringLiteral("btn:1")});
}

TEST_F(PropsMngerTest, OwnStockArithmetic)
{
    env.user.omny_gold = 10;
    env.user.omny_silv = 10;
    env.user.omny_dmd = 300;
    // Ids 1 to 4 are money: gold, silver, copper and diamonds. The last argument asks for a page
    // refresh, which money ignores.
    mng.doSts_SfOwn_Add(3, 500, true);
    mng.doSts_SfOwn_Add(2, 500, true); // silver never changes here
    // Taking 900 from 300 diamonds stops at 0 instead of going negative.
    mng.doSts_SfOwn_Del(4, 900, true);
    mng.doSts_SfOwn_Add(1, -5, true); // a count below 1 changes nothing
    mng.doSts_SfOwn_Del(1, -5, true);
    EXPECT_EQ(env.user.omny_copp, 500);
    EXPECT_EQ(env.user.omny_silv, 10);
    EXPECT_EQ(env.user.omny_dmd, 0);
    EXPECT_EQ(env.user.omny_gold, 10);
    EXPECT_TRUE(host.log.isEmpty()); // money refreshes no page

    // One below the 64-bit maximum, so adding 1000 would overflow; the sum is held at the maximum.
    env.user.omny_gold = std::numeric_limits<int64_t>::max() - 1;
    mng.doSts_SfOwn_Add(1, 1000, false);
    EXPECT_EQ(env.user.omny_gold, std::numeric_limits<int64_t>::max());

    mng.doSts_SfOwn_Add(2002, 2, true);
    // Props counts are 32-bit and are held in the same way: 2 plus the maximum stays the maximum.
    mng.doSts_SfOwn_Add(2002, std::numeric_limits<int32_t>::max(), false);
    EXPECT_EQ(count(2002), std::numeric_limits<int32_t>::max());
    mng.doSts_SfOwn_Add(4200, 1, true); // kind none
    mng.doSts_SfOwn_Add(1001, 0, true);
    EXPECT_EQ(count(1001), 0);
    // One entry proves three things: adding 2002 with refresh logs its page, adding without
    // refresh logs nothing, and neither the kind-none id nor the count of 0 refreshes.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("self:3")});

    mng.doSts_SfOwn_Add(1001, 2, false);
    mng.doSts_SfOwn_Del(1001, 1, false);
    EXPECT_EQ(count(1001), 1);
    // One is left and five are taken: the entry is removed, not kept at 0 or below.
    mng.doSts_SfOwn_Del(1001, 5, false);
    EXPECT_EQ(mng.get_OnePrpObj_SfOwn(1001), nullptr);
    mng.doSts_SfOwn_Del(1001, 1, true); // not owned: nothing, no refresh
    EXPECT_EQ(host.log.size(), 1);

    // The own-stock notice sets counts absolutely.
    TQXPropsCtList notice{{2002, 0}, {2006, 0}, {1500, 4}, {3, 99}, {4200, 1}};
    mng.dNet_Rec_SelfOwnSts(&notice);
    EXPECT_EQ(mng.get_OnePrpObj_SfOwn(2002), nullptr);
    EXPECT_EQ(mng.get_OnePrpObj_SfOwn(2006), nullptr);
    EXPECT_EQ(count(1500), 4);
    EXPECT_EQ(env.user.omny_copp, 500);
    // mid(1) skips the "self:3" left from the additions above.
    EXPECT_EQ(host.log.mid(1),
              (QStringList{QStringLiteral("self_all:0"), QStringLiteral("lottery"), QStringLiteral("betdlg")}));

    // Spending a bet props takes one; at 0 the entry goes.
    host.log.clear();
    mng.dNet_StsUs_Bet(1500);
    EXPECT_EQ(count(1500), 3);
    mng.dNet_StsUs_Bet(3001); // not a bet props
    mng.dNet_StsUs_Bet(1001); // not owned
    // Three calls but one refresh: a props of another kind and one that is not owned leave both
    // stock and pages alone.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("self:2")});
    own({{1500, 1}});
    mng.dNet_StsUs_Bet(1500);
    EXPECT_TRUE(mng.prpids_self_bet.isEmpty());

    // No wallet: nothing is refreshed.
    host.exists = false;
    host.log.clear();
    mng.doSts_SfOwn_Add(1001, 1, true);
    mng.dNet_StsUs_Bet(1001);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(PropsMngerTest, BuyExchangeAndRecycleReplies)
{
    env.user.omny_gold = 1000;
    // Both lists go into the stock: got holds what was bought, sent what the system adds. Copper
    // inside got is credited to the user, 0 to 500.
    TQXPropsCtList got{{1001, 2}, {3, 500}}, sent{{1500, 1}};
    // The amount arrives as text and is used for the message, where 12000 is shown as 12,000. It
    // exceeds the 1000 gold owned, which shows that nothing is subtracted here.
    mng.dNet_Rec_BuyStsWGold(1, QStringLiteral("12000"), &sent, &got);
    EXPECT_EQ(count(1001), 2);
    EXPECT_EQ(count(1500), 1);
    EXPECT_EQ(env.user.omny_copp, 500);
    EXPECT_EQ(env.user.omny_gold, 1000); // the gold spent is only shown
    const QString msg = QStringLiteral("OK, spent 12,000 gold , got")
                        + QString::fromUtf8(" 『  2 x Flower ; 500 copper 』 ") + QStringLiteral(", sent")
                        + QString::fromUtf8(" 【  1 x Chip 】 ");
    // The stock pages are refreshed and the wait state is ended before the message appears. "mmsg"
    // is logged while the wallet is not visible, "wmsg" once it is.
    EXPECT_EQ(host.log,
              (QStringList{QStringLiteral("cart:1"), QStringLiteral("self_all:1"), QStringLiteral("unwait"),
                           QStringLiteral("mmsg:30:") + msg, QStringLiteral("lottery"), QStringLiteral("betdlg")}));

    // Exchange for diamonds, wallet visible: an empty system list adds no section.
    host.visible = true;
    host.log.clear();
    TQXPropsCtList got2{{2002, 1}};
    // The null list stands for no system gift: the message ends after the "got" part and no empty
    // brackets are left behind.
    mng.dNet_Rec_ChgStsWDmd(1, QStringLiteral("3"), nullptr, &got2);
    EXPECT_EQ(host.log.value(0), QStringLiteral("cart:3"));
    EXPECT_EQ(host.with(QStringLiteral("wmsg")), QStringList{QStringLiteral("wmsg:30:OK, spent 3 diamond , got")
                                                             + QString::fromUtf8(" 『  1 x Key A 』 ")});
    EXPECT_EQ(count(2002), 1);

    // Recycling with no list is a failure that changes no stock.
    host.log.clear();
    TQXPropsCtList empty;
    // An empty list and a null one are both refused. The log check covers the first three entries,
    // those of the empty list.
    mng.dNet_Rec_RcyStsWCop(1, QStringLiteral("70"), &empty);
    mng.dNet_Rec_RcyStsWCop(1, QStringLiteral("70"), nullptr);
    EXPECT_EQ(host.log.mid(0, 3), (QStringList{QStringLiteral("wmsg:20:<STS_FDTLOSE>"), QStringLiteral("cart:2"),
                                               QStringLiteral("unwait")}));
    EXPECT_EQ(count(1001), 2);

    host.log.clear();
    // Exactly what is owned by now, 2 of 1001 and 1 of 1500, so both entries must vanish.
    TQXPropsCtList rcy{{1001, 2}, {1500, 1}};
    mng.dNet_Rec_RcyStsWCop(1, QStringLiteral("70"), &rcy);
    EXPECT_EQ(mng.get_OnePrpObj_SfOwn(1001), nullptr);
    EXPECT_EQ(mng.get_OnePrpObj_SfOwn(1500), nullptr);
    EXPECT_EQ(env.user.omny_copp, 500); // the copper got is only shown
    EXPECT_EQ(host.with(QStringLiteral("wmsg")),
              QStringList{QStringLiteral("wmsg:30:OK, got") + QString::fromUtf8(" 『  70 copper 』 ")
                          + QStringLiteral(", spent") + QString::fromUtf8(" 【  2 x Flower ; 1 x Chip 】 ")});
}

TEST_F(PropsMngerTest, RefusalsShowTheirTextOrNothing)
{
    env.dic.texts.insert(QStringLiteral("MSG_OPE_FAIL"), QStringLiteral("Failed"));
    own({{1001, 1}});
    // Three refusals leave two messages: 19003 and 19004 have a text of their own, while 12345 is
    // unknown and shows none. The last one must show its message even without a wallet.
    mng.dNet_Rec_BuyStsWGold_Err(1, 19003);
    mng.dNet_Rec_RcyStsWCop_Err(1, 12345);
    host.exists = false;
    mng.dNet_Rec_StsUse_Err(19004);
    EXPECT_EQ(host.log,
              (QStringList{
                  QStringLiteral("unwait"),
                  QStringLiteral("mmsg:20:Failed") + QString::fromUtf8(" ！ ") + QStringLiteral("<ERR_CSCT_19003>"),
                  QStringLiteral("unwait"),
                  QStringLiteral("mmsg:20:Failed") + QString::fromUtf8(" ！ ") + QStringLiteral("<ERR_CSCT_19004>")}));
    EXPECT_EQ(count(1001), 1);
}

TEST_F(PropsMngerTest, LockPropsUsedAndRefused)
{
    env.dic.texts.insert(QStringLiteral("STS_FDTNONE"), QStringLiteral("missing%1%"));
    // A lock needs the pair 2002 and 2006. With one half owned, the message names the missing half
    // by its catalogue name.
    own({{2002, 1}});
    mng.doUse_Sts(2002);
    EXPECT_EQ(host.log, QStringList{QStringLiteral("mmsg:20:missing") + QString::fromUtf8(" 『 Key B 』 ")});
    host.log.clear();
    mng.doUse_Sts(2006); // not owned
    EXPECT_EQ(host.log, QStringList{QStringLiteral("mmsg:20:<STS_FDTLOSE>")});

    own({{2002, 1}, {2006, 1}});
    host.visible = true;
    host.log.clear();
    mng.doUse_Sts(2002);
    // The request carries just 2002 although both keys are needed; the reply then lists both as
    // used.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("wait"), QStringLiteral("sndlck:1:2002")}));

    host.log.clear();
    // The used list holds plain ids, and each takes one from the stock. Gold in the got list is
    // credited, so the user goes from 0 to 100.
    const QList<int32_t> used{2002, 2006};
    TQXPropsCtList got{{1500, 3}, {1, 100}};
    mng.dNet_Rec_StUs_Lck(1, &used, &got);
    EXPECT_TRUE(mng.prpids_self_lck.isEmpty());
    EXPECT_EQ(count(1500), 3);
    EXPECT_EQ(env.user.omny_gold, 100);
    EXPECT_EQ(host.log,
              (QStringList{QStringLiteral("self_all:1"), QStringLiteral("unwait"),
                           QStringLiteral("wmsg:30:OK, spent") + QString::fromUtf8(" 【  1 x Key A ; 1 x Key B 】 ")
                               + QStringLiteral(", got") + QString::fromUtf8(" 『  3 x Chip ; 100 gold 』 ")}));
}

TEST_F(PropsMngerTest, ScoreAndLevelProps)
{
    env.dic.texts.insert(QStringLiteral("CAP_CPGO"), QStringLiteral("Go"));
    env.dic.texts.insert(QStringLiteral("STS_FSCNC"), QStringLiteral("no need:%1%"));
    env.dic.texts.insert(QStringLiteral("STS_FLVOF"), QStringLiteral("top:%1%"));
    // Each props is refused for its own reason: 3003 clears a negative score, and 0 is not
    // negative; 3010 raises the level, and 5 already equals the host's limit of 5.
    env.user.usScore_GO = 0;
    env.user.user_level = 5;
    host.levLimit = 5;
    own({{3003, 1}, {3010, 1}});
    mng.doUse_Sts(3003);
    mng.doUse_Sts(3010);
    mng.doUse_Sts(3004); // not owned
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("mmsg:20:no need:") + QString::fromUtf8(" 『 Go 』 "),
                                     QStringLiteral("mmsg:20:top:") + QString::fromUtf8(" 『 Go 』 "),
                                     QStringLiteral("mmsg:20:<STS_FDTLOSE>")}));

    // Now both conditions hold, -30 is below 0 and level 5 is below 6, so each use sends a request
    // with an empty text at its end.
    env.user.usScore_GO = -30;
    host.levLimit = 6;
    host.log.clear();
    mng.doUse_Sts(3003);
    mng.doUse_Sts(3010);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("sndinf:1:3003:"), QStringLiteral("sndinf:1:3010:")}));

    host.log.clear();
    // The text in the reply is the new score, and the props is taken from the stock at this point.
    mng.dNet_Rec_StUs_Inf(1, 3003, QStringLiteral("0"));
    EXPECT_EQ(env.user.usScore_GO, 0);
    EXPECT_EQ(count(3003), 0);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("self_all:1"), QStringLiteral("unwait"), QStringLiteral("row"),
                                     QStringLiteral("mmsg:20:<STS_SSCOK>")}));
    // The reply carries the score but no level, so the manager counts the level up by one itself:
    // 5 to 6 here, then 6 to 7 in the next reply.
    mng.dNet_Rec_StUs_Inf(1, 3010, QStringLiteral("1200"));
    EXPECT_EQ(env.user.user_level, 6);
    EXPECT_EQ(env.user.usScore_GO, 1200);
    // An unreadable score leaves the known one.
    mng.dNet_Rec_StUs_Inf(1, 3010, QStringLiteral("n/a"));
    EXPECT_EQ(env.user.user_level, 7);
    EXPECT_EQ(env.user.usScore_GO, 1200);
    // Other ids change nothing and show nothing.
    host.log.clear();
    mng.dNet_Rec_StUs_Inf(1, 3999, QStringLiteral("5"));
    EXPECT_EQ(host.with(QStringLiteral("mmsg")), QStringList());
}

TEST_F(PropsMngerTest, FaceAndNicknameProps)
{
    env.user.user_nickname = QStringLiteral("old");
    own({{3001, 2}});
    // A face props opens a dialog instead of sending at once, because the user has to choose
    // first.
    mng.doUse_Sts(3001);
    mng.doUse_Sts(3002);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("dlg:3001"), QStringLiteral("mmsg:20:<STS_FDTLOSE>")}));

    host.log.clear();
    mng.dNet_Rec_StUs_Inf(1, 3001, QStringLiteral("U20001")); // no picture: changed silently
    EXPECT_EQ(env.user.user_faceid, QStringLiteral("U20001"));
    EXPECT_EQ(count(3001), 1);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("self_all:1"), QStringLiteral("unwait")}));
    // host.faces names the faces that have a picture. With one, the change is announced by a
    // notice that carries the face id.
    host.faces << QStringLiteral("U20002");
    host.log.clear();
    mng.dNet_Rec_StUs_Inf(1, 3001, QStringLiteral("U20002"));
    EXPECT_EQ(host.log.value(2), QStringLiteral("notice:U20002:20:OK <STS_SFCOK>"));

    env.dic.texts.insert(QStringLiteral("STS_SNKOK"), QStringLiteral("now %1%"));
    host.log.clear();
    // The reply is applied although 3002 is neither owned nor catalogued. The old name must be
    // read before it is overwritten, since the host is told both, "old>new".
    mng.dNet_Rec_StUs_Inf(1, 3002, QStringLiteral("new"));
    EXPECT_EQ(env.user.user_nickname, QStringLiteral("new"));
    EXPECT_EQ(host.log.mid(2), (QStringList{QStringLiteral("nick:old>new"), QStringLiteral("row"),
                                            QStringLiteral("mmsg:20:OK now new")}));
}

TEST_F(PropsMngerTest, SystemRewardAndHints)
{
    mng.dNet_Rec_SysRwdIf(1001, 3, 1);
    mng.dNet_Rec_SysRwdIf(3, 250, 1);
    EXPECT_EQ(count(1001), 3);
    EXPECT_EQ(env.user.omny_copp, 250);
    // Just the props reward refreshes a page; the 250 copper is credited without one.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("self:2")});

    // Price 2,000 gold, no diamonds, recycling 30 copper. upd_Info writes this into the catalogue
    // entry, from which the tips are then built.
    TQXPropsNetPtIf n = net(1001, 2000, 0, 30);
    n.prp_adlst_gd = {{3, 100}, {600, 1}, {1500, 2}}; // 600 has no name: no line
    mng.get_OnePrpObj(1001)->upd_Info(n);
    const QString buy = mng.getProps_TipsInfo(1001, PRPPNL_BUY);
    // The price line, the hint and the gifts each form a section. The gift of 600 is left out
    // because an id without a name would give an unreadable line.
    EXPECT_EQ(buy, QStringLiteral("\r\nFlower\r\n\r\n<STS_DOBUY><STS_SPRIC> : 2,000 gold\r\n"
                                  "  \r\n<STS_PSUSFL> : \r\n  Give it\r\n  to a friend\r\n  \r\n"
                                  "  \r\n<STS_DOBUY><STS_DOCSND> : \r\n  100 copper\r\n  2 x Chip\r\n"
                                  "  \r\n<STS_OPE_US2>  \r\n"));
    // An unknown panel number falls back to the text for buying.
    EXPECT_EQ(mng.getProps_TipsInfo(1001, 7), buy);
    // With a diamond price of 0 the price line is dropped, so the name is followed directly by the
    // hint section.
    EXPECT_TRUE(mng.getProps_TipsInfo(1001, PRPPNL_DMD).startsWith(QStringLiteral("\r\nFlower\r\n  \r\n<STS_PSUSFL>")));
    EXPECT_TRUE(mng.getProps_TipsInfo(1001, PRPPNL_RCY).contains(QStringLiteral("<STS_RETSYSCAP> : 30 copper")));
    EXPECT_EQ(mng.getProps_TipsInfo_FToBet(1001),
              QStringLiteral("\r\nFlower\r\n  \r\n<STS_PSUSFL> : \r\n  Give it\r\n  to a friend\r\n  \r\n"));
    EXPECT_EQ(mng.getProps_TipsInfo(1600, PRPPNL_BUY), QString());
    EXPECT_TRUE(mng.get_OnePrpObj(2002)->can_UseDirt());
    EXPECT_FALSE(mng.get_OnePrpObj(1001)->can_UseDirt());
    EXPECT_EQ(mng.get_PropsLstStrByStr(QStringLiteral("1001=1")), QStringLiteral("1 x Flower"));
}

TEST(PropsPictures, FileOnlyForCataloguedIdsWithAPicture)
{
    WalletEnv env;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The closing slash is needed: the manager puts "other/props/" straight behind the root it is
    // given.
    const QString root = dir.path() + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("other/props"));
    // The size tells which picture was set: 30 for a props file, 48 and 24 for the two
    // placeholders.
    QImage red(30, 30, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(root + QStringLiteral("other/props/1001.png")));
    ASSERT_TRUE(red.save(root + QStringLiteral("other/props/1500.png")));
    ASSERT_TRUE(red.save(root + QStringLiteral("other/props/2003.png")));
    QFile bad(root + QStringLiteral("other/props/3001.png")); // damaged picture
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a png");
    bad.close();
    TQXPropsTMnger m(root);
    m.ptimg_none = QImage(48, 48, QImage::Format_ARGB32);
    m.ptimg_none_s = QImage(24, 24, QImage::Format_ARGB32);
    // 1500 is left out although its file exists, and 2002 is catalogued without a file, so both
    // conditions are tested separately.
    m.prp_ids = {QStringLiteral("1001"), QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("3001")};
    m.ini_SysAllPrps({}, {});
    EXPECT_EQ(m.getProps_ImgFileName(1001), root + QStringLiteral("other/props/1001.png"));
    EXPECT_EQ(m.getProps_ImgFileName(2002), QString()); // no file
    EXPECT_EQ(m.getProps_ImgFileName(1500), QString()); // not catalogued

    TTenroImage img;
    // Here true selects the 48 placeholder and false the 24 one. In doSet_PropsImg_Bet the last
    // argument works the other way round: true gives 24 and false gives 48.
    m.doSet_PropsImg(1001, &img, true);
    EXPECT_EQ(img.Picture.size(), QSize(30, 30));
    m.doSet_PropsImg(2002, &img, true);
    EXPECT_EQ(img.Picture.size(), QSize(48, 48));
    m.doSet_PropsImg(3001, &img, false); // unreadable file: placeholder
    EXPECT_EQ(img.Picture.size(), QSize(24, 24));
    m.doSet_PropsImg_Bet(1001, &img, false);
    EXPECT_EQ(img.Picture.size(), QSize(30, 30));
    m.doSet_PropsImg_Bet(2003, &img, true); // not a bet props: placeholder though it has a file
    EXPECT_EQ(img.Picture.size(), QSize(24, 24));
    m.doSet_PropsImg_Bet(2003, &img, false);
    EXPECT_EQ(img.Picture.size(), QSize(48, 48));
    // This variant shows no placeholder: without a file it hides the image. isHidden is asked
    // because the image was never put on screen, so isVisible would be false either way.
    m.doSet_PropsImg_IVs(2003, &img);
    EXPECT_FALSE(img.isHidden());
    m.doSet_PropsImg_IVs(2002, &img);
    EXPECT_TRUE(img.isHidden());
    // A null image must be accepted without a crash.
    m.doSet_PropsImg(1001, nullptr, true);
    // The result measures 24 although the file measures 30.
    EXPECT_EQ(m.get_PrpsImg_S(1001).size(), QSize(24, 24));
}
