/*
 * Tests what rooms of different game kinds share: the user list, voice notes, message boxes and
 * the betting panel. A bare room subclass supplies the game kind, a recording host stands behind
 * the frame and logs its requests, and a dictionary returns keys as texts, so results can be
 * compared without a server or real dialogs. The fixture installs host, dictionary and own user
 * before each test and restores the context afterwards. Betting checks follow a record from the
 * room into a recording overview, and button clicks back out to the host.
 */
#include "CTenroFrameInterface.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ILangDic.h"

#include <QHeaderView>
#include <QMap>
#include <QPixmap>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {
// A room of one game kind that does nothing of its own.
class TTestRoom : public TTenroFrameInterface
{
public:
    // Tests change this between calls to switch the game kind the base class sees through
    // get_ChessType.
    int kind = 0;
    void reset_GoImg(TTenroResourceMIX *) override { }
    void reset_WebFont() override { }
    int get_RoomType() const override { return FRMTP_PLAY; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return kind; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override { }
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool) override { }
    QString get_FrameTitleInfo() override { return {}; }
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
};

class TRecOvew : public QWidget, public IRmBetOvew
{
public:
    explicit TRecOvew(QWidget *parent) : QWidget(parent) { }
    // A kind of -1 means ini_BetIf has not been called yet; the counters tell a full set-up from a
    // mere update.
    int inis = 0, upds = 0, kind = -1;
    bool toBet = true, betInfo = true;
    // The callbacks are kept so that a test can press a button by calling them, without a real
    // button or mouse event.
    std::function<void()> clickToBet, clickBetInfo;
    QWidget *get_Widget() override { return this; }
    void reSet_Size() override { }
    void ini_BetIf(int32_t chesstype, const TKZQXRmBetBsInfo &) override { ++inis, kind = chesstype; }
    void upd_BetIf(const TKZQXRmBetBsInfo &) override { ++upds; }
    void set_BtnClicks(std::function<void()> a, std::function<void()> b) override { clickToBet = a, clickBetInfo = b; }
    void set_ToBetEnabled(bool e) override { toBet = e; }
    void set_BetInfoEnabled(bool e) override { betInfo = e; }
};

class TRecFrameHost : public IRoomFrameHost
{
public:
    // Users are held by pointer, so the address given to the frame stays valid while further users
    // are added to the map.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> hall;
    QStringList boxes, userReqs;
    QList<int32_t> icons, closedBets, usedTools;
    QList<std::pair<int32_t, int32_t>> betReqs;
    QList<int32_t> shownBetDlgs;
    int ovews = 0;
    // Points to the latest overview without owning it; the widget is created with the parent the
    // room passes in.
    TRecOvew *ovew = nullptr;

    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override
    {
        userReqs << usid + "/" + QString::number(kind);
    }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : it->second.get();
    }
    QIcon get_ListIcon(int32_t index) override
    {
        icons << index;
        // A filled pixmap makes the icon non-null, which lets the tests tell a player's row from a
        // row without an icon.
        QPixmap pm(16, 16);
        pm.fill(Qt::red);
        return QIcon(pm);
    }
    void close_RmBetDlgs(int32_t roomnum) override { closedBets << roomnum; }
    void showDlg_RmBetIf(int32_t opemark, const TKZQXRmBetClrInfo &) override { shownBetDlgs << opemark; }
    void dNet_StsUs_Bet(int32_t toolid) override { usedTools << toolid; }
    // Only id 7 has a name here. Other ids return an empty string, which the bet note with tool 3
    // makes use of.
    QString get_PropsName(int32_t propsid) override { return propsid == 7 ? QStringLiteral("Flower") : QString(); }
    void dSnd_NwBet_BsClrIf(int32_t roomnum, int32_t opemark) override { betReqs << std::make_pair(roomnum, opemark); }
    int32_t get_bet_area_maxct() override { return 5; }
    IRmBetOvew *crt_RmBetOvew(QWidget *parent) override
    {
        ++ovews;
        ovew = new TRecOvew(parent);
        return ovew;
    }
};

// Texts are their keys, but for a few templates the checks read.
class TKeyDic : public ILangDic
{
public:
    QMap<QString, QString> texts{{"BET_RMBETOK", "R%1%|%2%|%3%"},  {"SMAIL_RWD_COP", "C%1%"},
                                 {"STS_STUNT_CAP", "T%1%%2%"},     {"BET_BTMSG_CTOVF", "max %1%"},
                                 {"QXGM_WINNAME_CNT", "%1% wins"}, {"SCM_PUNT1", "mic to %1%"}};
    // An unknown key comes back unchanged, so an expected text such as BET_TBT_NONE names the very
    // key the frame looked up.
    QString get_String(const QString &key) const override { return texts.value(key, key); }
};

class RoomFrame : public ::testing::Test
{
protected:
    TRecFrameHost host;
    TKeyDic dic;
    TTenroUserInfo self;
    // Copied while the fixture is constructed, before SetUp changes the context, so TearDown can
    // put back the earlier state whole.
    TTenroContext saved = tenroCtx();
    TTestRoom room;

    void SetUp() override
    {
        // The host is set for the class, not for one room, so it also serves rooms that a test
        // creates itself. TearDown has to clear it, since the host dies with the fixture.
        TTenroFrameInterface::set_FrameHost(&host);
        tenroCtx().LANG_DIC = &dic;
        self.user_id = "100";
        self.user_nickname = "me";
        tenroCtx().USER_INFO = &self;
        room.set_RoomNum(12);
    }
    void TearDown() override
    {
        TTenroFrameInterface::set_FrameHost(nullptr);
        tenroCtx() = saved;
    }
    // Calling this again for the same id reuses the object and overwrites the fields set below,
    // including country and club, which fall back to 0. Other fields, such as ustp_ptf, keep their
    // value.
    TTenroUserInfo &user(const QString &id, int level, int wins, int country = 0, int org = 0)
    {
        auto &slot = host.hall[id];
        if (!slot)
            slot = std::make_unique<TTenroUserInfo>();
        TTenroUserInfo &u = *slot;
        u.user_id = id;
        u.user_nickname = "n" + id;
        u.user_level = level;
        u.user_wins = wins;
        u.user_countryid = country;
        u.user_orgid = org;
        return u;
    }
    static QStringList order(QTreeWidget &lst)
    {
        QStringList ids;
        for (int i = 0; i < lst.topLevelItemCount(); ++i)
            ids << TTenroFrameInterface::doUs_LstVw_getUsid(lst.topLevelItem(i));
        return ids;
    }
    // Columns must be set up before rows are added. Each id must already be in the hall, because
    // operator[] would otherwise create an empty entry and pass a null user.
    void fill(QTreeWidget &lst, const QStringList &ids)
    {
        room.doUs_LstVw_IniAllColumns(&lst);
        for (const QString &id : ids)
            room.doUs_LstVw_AddNew(&lst, host.hall[id].get());
    }
};

TEST_F(RoomFrame, CreatedEmpty)
{
    TTestRoom r;
    EXPECT_TRUE(r.Is_recSound_Udp);
    EXPECT_NE(r.RmBetIf_Base, nullptr);
    EXPECT_EQ(r.RmBetIf_Clr, nullptr);
    EXPECT_EQ(r.fm_betovew, nullptr);
    EXPECT_EQ(r.UsComp_Sort, 0);
    EXPECT_FALSE(r.Sort_FQ);
    EXPECT_FALSE(r.can_CallManager());
    EXPECT_EQ(r.size(), QSize(320, 240));
    EXPECT_EQ(room.get_RoomNum(), 12);
    IRoomFrame *asHandlerSees = &room; // the general handler reaches rooms through this
    EXPECT_EQ(asHandlerSees->get_RoomNum(), 12);
}

TEST_F(RoomFrame, UserRowsAndPlayerIcons)
{
    user("1", 20, 7).user_fails = 3;
    // The second counter belongs to another game kind. It differs from user_wins so that the later
    // check can tell which of the two was read.
    user("2", 5, 1).us_cchs_wins = 9;
    user("3", 5, 1);
    room.gmusid_fst = "1";
    room.gmusid_sct = "2";
    QTreeWidget lst;
    fill(lst, {"1", "2"});
    EXPECT_EQ(lst.columnCount(), 5);
    // The hidden fifth column carries the user id, by which rows are found again; nicknames are
    // only for display.
    EXPECT_TRUE(lst.isColumnHidden(4));
    EXPECT_EQ(lst.columnWidth(0), 120);
    EXPECT_EQ(lst.headerItem()->text(0), QStringLiteral("USER_ROOMUSER（2）"));
    EXPECT_EQ(lst.headerItem()->text(1), "USER_LEVEL");
    QTreeWidgetItem *row = room.doUs_LstVw_GetUsItem(&lst, "1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), "n1");
    EXPECT_EQ(row->text(1), host.hall["1"]->get_UsLevelStr_InLstVw(0));
    EXPECT_EQ(row->text(2), "7");
    EXPECT_EQ(row->text(3), "3");
    EXPECT_EQ(row->text(4), "1");
    EXPECT_TRUE(host.icons.contains(31));
    EXPECT_TRUE(host.icons.contains(32));
    EXPECT_FALSE(row->icon(0).isNull());
    EXPECT_EQ(room.doUs_LstVw_GetUsItem(&lst, "9"), nullptr);
    EXPECT_EQ(TTenroFrameInterface::doUs_LstVw_getUsid(nullptr), QString());
    // A null user is ignored by both calls: no row is added and none is changed.
    room.doUs_LstVw_AddNew(&lst, nullptr);
    room.doUs_LstVw_Update(&lst, nullptr);
    EXPECT_EQ(lst.topLevelItemCount(), 2);

    // the players change: icons follow on the redraw
    room.gmusid_fst = "2";
    // User 2 moves to the first seat and the second is empty, so user 1 must lose the icon while
    // user 2 keeps one.
    room.gmusid_sct.clear();
    room.doUs_LstVw_ReDrawAll(&lst);
    EXPECT_TRUE(room.doUs_LstVw_GetUsItem(&lst, "1")->icon(0).isNull());
    EXPECT_FALSE(room.doUs_LstVw_GetUsItem(&lst, "2")->icon(0).isNull());

    // the counters of the room's game kind
    room.kind = 1;
    host.hall["2"]->user_wins = 4;
    // With game kind 1 the win column reads us_cchs_wins, hence 9 and not the 4 just stored in
    // user_wins.
    room.doUs_LstVw_Update(&lst, host.hall["2"].get());
    EXPECT_EQ(room.doUs_LstVw_GetUsItem(&lst, "2")->text(2), "9");
    struct IconCase
    {
        int kind, fst, sct;
    };
    // Kinds 0 to 3 use the pairs starting at 31 + 2 * kind, so kind 2 gives 35 and 36. Kinds 4 and
    // 9 fall back to the pair of kind 0.
    for (const IconCase c : {IconCase{0, 31, 32}, {1, 33, 34}, {2, 35, 36}, {3, 37, 38}, {4, 31, 32}, {9, 31, 32}}) {
        room.kind = c.kind;
        EXPECT_EQ(room.doUs_LstVw_GmUsIconIdx(true), c.fst) << c.kind;
        EXPECT_EQ(room.doUs_LstVw_GmUsIconIdx(false), c.sct) << c.kind;
    }
}

TEST_F(RoomFrame, SortOrderOfTheUserList)
{
    user("1", 10, 0, 5);
    user("2", 25, 0, 3);
    user("3", 15, 0, 9);
    user("4", 12, 0, 1);
    QTreeWidget two;
    fill(two, {"3", "4"});
    room.doUs_LstVw_AllColumnClick(&two, 1); // fewer than three rows: nothing changes
    EXPECT_EQ(room.UsComp_Sort, 0);
    EXPECT_FALSE(room.Sort_FQ);

    room.gmusid_fst = "1";
    room.gmusid_sct = "2";
    QTreeWidget lst;
    fill(lst, {"3", "2", "4", "1"});
    room.doUs_LstVw_AllColumnClick(&lst, 1); // by level, ascending
    EXPECT_EQ(room.UsComp_Sort, 1);
    EXPECT_TRUE(room.Sort_FQ);
    // Users 1 and 2 lead as players whatever their levels 10 and 25. The level orders only the
    // rest: 12 for user 4, then 15 for user 3.
    EXPECT_EQ(order(lst), (QStringList{"1", "2", "4", "3"}));
    room.doUs_LstVw_AllColumnClick(&lst, 1); // and the other way; the players stay on top
    EXPECT_EQ(order(lst), (QStringList{"1", "2", "3", "4"}));

    // managers, then the user himself, before the rest
    room.gmusid_fst.clear();
    room.gmusid_sct.clear();
    // This row is a separate object from self; the two share the id 100, which marks the row as
    // the user's own. Its country 50 would otherwise put it last.
    user("100", 1, 0, 50);
    host.hall["4"]->ustp_ptf = USTPPTF_MNG;
    room.doUs_LstVw_AddNew(&lst, host.hall["100"].get());
    room.doUs_LstVw_AllColumnClick(&lst, 0); // first column, ascending: by country
    EXPECT_TRUE(room.Sort_FQ);
    // After the manager and the user himself the countries decide: 3 for user 2, 5 for user 1 and
    // 9 for user 3.
    EXPECT_EQ(order(lst), (QStringList{"4", "100", "2", "1", "3"}));

    // a club member sees his club first, then the rest by club or country
    self.user_orgid = 450;
    host.hall["2"]->user_orgid = 450;
    host.hall["3"]->user_orgid = 400;
    // Each accepted click has flipped Sort_FQ, so this fourth one sorts downwards. The club number
    // stands in for the country where a user has one, which puts 400 ahead of 5.
    room.doUs_LstVw_AllColumnClick(&lst, 0); // descending: club 400 before country 5
    EXPECT_EQ(order(lst), (QStringList{"4", "100", "2", "3", "1"}));
}

TEST_F(RoomFrame, DoubleClickAsksForTheUserAndPausesTheList)
{
    user("1", 10, 0);
    user("2", 10, 0);
    QTreeWidget lst;
    fill(lst, {"1", "2"});
    room.ListView_UsInfo_AllDblClick(&lst); // nothing selected
    EXPECT_TRUE(host.userReqs.isEmpty());
    lst.setCurrentItem(room.doUs_LstVw_GetUsItem(&lst, "2"));
    room.ListView_UsInfo_AllDblClick(&lst);
    // The entry reads as user id, slash, request kind.
    EXPECT_EQ(host.userReqs, QStringList{"2/1"});
    EXPECT_FALSE(lst.isEnabled());
}

TEST_F(RoomFrame, VoiceNotesAndMessageRoute)
{
    const QString n1 = room.get_SdOpeNoteStr(1, "<b>bob</b>");
    // The name is escaped before it goes into the note. Otherwise a nickname containing tags would
    // be shown as markup.
    EXPECT_TRUE(n1.contains("mic to &lt;b&gt;bob&lt;/b&gt;")) << n1.toStdString();
    EXPECT_FALSE(n1.contains("<b>bob"));
    EXPECT_TRUE(room.get_SdOpeNoteStr(3).contains("SCM_PUNT3"));
    EXPECT_TRUE(room.get_SdOpeNoteStr(4).contains("SCM_PUNT8"));
    // Codes 2 and 5 have no note and give an empty string, even when a name is passed.
    EXPECT_EQ(room.get_SdOpeNoteStr(2), QString());
    EXPECT_EQ(room.get_SdOpeNoteStr(5, "x"), QString());
    // An empty text opens no box, so callers can pass on a lookup result without testing it first.
    room.Show_KZFMsgDlg_Ifc(QString());
    EXPECT_TRUE(host.boxes.isEmpty());
    room.Show_KZFMsgDlg_Ifc("hello");
    EXPECT_EQ(host.boxes, QStringList{"hello"});
}

TEST_F(RoomFrame, BetErrorsAndSides)
{
    struct ErrCase
    {
        int code;
        QString text;
    };
    // Code 12007 puts the host's area limit of 5 into its template. Codes 12009 and 0 have no
    // message and yield an empty text.
    for (const ErrCase &c : {ErrCase{12001, "BET_TBT_NONE"},
                             {12003, "MSG_OPE_FAIL ！ ERR_CSCT_12003"},
                             {12004, "BET_ERRBYNTEGH"},
                             {12007, "max 5"},
                             {12008, "BET_ERRMSTBETSF"},
                             {19004, "MSG_OPE_FAIL ！ ERR_CSCT_19004"},
                             {12009, ""},
                             {0, ""}})
        EXPECT_EQ(TTenroFrameInterface::get_RmBetErr_ShowMsg(c.code), c.text) << c.code;
    // An unlisted code must not open an empty box.
    room.do_RmBet_RecToBetErr(777);
    EXPECT_TRUE(host.boxes.isEmpty());
    room.do_RmBet_RecToBetErr(12007);
    EXPECT_EQ(host.boxes, QStringList{"max 5"});

    struct SideCase
    {
        int kind, side;
        QString text;
    };
    // The colour named for a side depends on the game kind: side 1 is black for kinds 0 and 4, red
    // for kind 1 and white for kind 2. A side other than 1 or 2 gives an empty text.
    for (const SideCase &c : {SideCase{0, 1, "【 VRGM_RESTBKWIN 】"},
                              {0, 2, "【 VRGM_RESTWTWIN 】"},
                              {4, 1, "【 VRGM_RESTBKWIN 】"},
                              {1, 1, "【 VRGM_RESTRDWIN 】"},
                              {1, 2, "【 VRGM_RESTBKWIN 】"},
                              {2, 1, "【 VRGM_RESTWTWIN 】"},
                              {3, 2, "【 VRGM_RESTBKWIN 】"},
                              {0, 3, ""}}) {
        room.kind = c.kind;
        EXPECT_EQ(room.get_BetDrt_ShowStr(c.side), c.text) << c.kind << "/" << c.side;
    }
    // Once a settlement record is held, its nicknames replace the colours, so side 2 becomes "ben
    // wins".
    room.RmBetIf_Clr = std::make_unique<TKZQXRmBetClrInfo>();
    room.RmBetIf_Clr->rbtcrf_fstnk = "ann";
    room.RmBetIf_Clr->rbtcrf_sctnk = "ben";
    EXPECT_EQ(room.get_BetDrt_ShowStr(2), "ben wins");
}

TEST_F(RoomFrame, BetPanelFollowsTheBaseRecord)
{
    TKZQXRmBetBsInfo none;
    room.do_RmBet_RcBsIf(none); // no panel yet: only the record is kept
    room.do_RmBet_BsIfChg(1, 2, "5", "other", 1, "100", 0);
    // The change by 100 that came before the panel existed has not been added to the total.
    EXPECT_EQ(room.RmBetIf_Base->rbtbs_allc, "0");

    QWidget panel(&room), split(&room);
    panel.resize(200, 40);
    split.setGeometry(0, 150, 300, 20);
    // A missing panel leaves the controls uninitialised, whereas other tests pass a null splitter
    // and still get a working panel.
    room.do_RmBet_IniCtrl(nullptr, &split);
    EXPECT_FALSE(room.Is_IniBetCtrl);
    room.do_RmBet_IniCtrl(&panel, &split);
    EXPECT_TRUE(room.Is_IniBetCtrl);
    room.do_RmBet_RcBsIf(none);
    // isHidden is used because the room itself is never shown; isVisible would be false for its
    // children in either state.
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(split.height(), 6);

    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    room.kind = 0;
    room.do_RmBet_RcBsIf(open);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.height(), 76);
    EXPECT_EQ(split.height(), 76);
    // The panel is placed at the splitter's right end, one pixel short of it: 300 - 200 - 1 = 99,
    // at the splitter's top of 150.
    EXPECT_EQ(panel.pos(), QPoint(300 - 200 - 1, 150));
    ASSERT_NE(host.ovew, nullptr);
    EXPECT_EQ(host.ovew->inis, 1);
    room.do_RmBet_RcBsIf(open);
    EXPECT_EQ(host.ovews, 1); // made once
    EXPECT_EQ(host.ovew->inis, 2);

    // without a settlement record a button asks the server and waits with both buttons off
    host.ovew->clickToBet();
    // The request carries the room number 12 and mark 1 for the bet button. Both buttons stay off
    // until the answer arrives, so a second click cannot send another request.
    EXPECT_EQ(host.betReqs, (QList<std::pair<int32_t, int32_t>>{{12, 1}}));
    EXPECT_FALSE(host.ovew->toBet);
    EXPECT_FALSE(host.ovew->betInfo);
    TKZQXRmBetClrInfo clr;
    clr.rbtcrf_status = 2;
    clr.rbtcrf_fstnk = "ann";
    room.do_RmBet_RecClrIf(1, clr);
    ASSERT_NE(room.RmBetIf_Clr, nullptr);
    EXPECT_TRUE(host.ovew->toBet);
    EXPECT_TRUE(host.ovew->betInfo);
    host.ovew->clickBetInfo();
    // With the record at hand the info button opens the dialog directly, with mark 2. The list
    // holds nothing else, so the arrival of the record opened no dialog here.
    EXPECT_EQ(host.shownBetDlgs, QList<int32_t>{2});

    // betting opens again: the settlement record and its dialogs go
    room.do_RmBet_RcBsIf(open);
    EXPECT_EQ(room.RmBetIf_Clr, nullptr);
    // A single entry shows that the earlier base records, which came while no settlement record
    // was held, closed nothing.
    EXPECT_EQ(host.closedBets, QList<int32_t>{12});
}

TEST_F(RoomFrame, BetNotesOnlyForTheUsersOwnBets)
{
    QWidget panel(&room);
    room.do_RmBet_IniCtrl(&panel, nullptr);
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 1;
    open.rbtbs_status = 2;
    room.do_RmBet_RcBsIf(open);

    // Another user's bet raises the total and the first side and refreshes the overview, but gives
    // no note and reports no used tool, although tool 7 is passed.
    room.do_RmBet_BsIfChg(1, 2, "5", "other", 1, "100", 7);
    EXPECT_EQ(room.RmBetIf_Base->rbtbs_allc, "100");
    EXPECT_EQ(room.RmBetIf_Base->rbtbs_fstc, "100");
    EXPECT_EQ(host.ovew->upds, 1);
    EXPECT_TRUE(host.boxes.isEmpty());
    EXPECT_TRUE(host.usedTools.isEmpty());

    // The expected amount comes from the program's own formatter, so the check does not depend on
    // how digits are grouped.
    const QString money = TTenroUtils::to_splitMoneyStr(int64_t(2500));
    struct NoteCase
    {
        QString amount;
        int tool;
        QString note;
    };
    // The note is built from room, side and stake. An amount that is zero or not a number drops
    // the C part, tool 0 drops the T part, and with neither the brackets vanish too. Tool 3, for
    // which the host has no name, shows its money kind caption.
    for (const NoteCase &c : {NoteCase{"2500", 7, "R12|【 VRGM_RESTBKWIN 】| 『 C" + money + " ；T1 Flower 』"},
                              {"2500", 0, "R12|【 VRGM_RESTBKWIN 】| 『 C" + money + "  』"},
                              {"x", 7, "R12|【 VRGM_RESTBKWIN 】| 『 T1 Flower 』"},
                              {"0", 0, "R12|【 VRGM_RESTBKWIN 】|"},
                              {"10", 3, "R12|【 VRGM_RESTBKWIN 】| 『 C10 ；T1 " + get_MnyKindCaption(3) + " 』"}}) {
        host.boxes.clear();
        room.do_RmBet_BsIfChg(1, 2, "100", "me", 1, c.amount, c.tool);
        EXPECT_EQ(host.boxes, QStringList{c.note}) << c.amount.toStdString() << " " << c.tool;
        // Neighbouring cases use different tools, so a missing report would leave the previous
        // number here and be noticed. Tool 0 is reported as well.
        EXPECT_EQ(host.usedTools.last(), c.tool);
    }
    host.boxes.clear();
    room.do_RmBet_BsIfChg(0, 2, "100", "me", 1, "10", 7); // area 0: no note
    EXPECT_TRUE(host.boxes.isEmpty());
}
} // namespace

namespace {
TEST_F(RoomFrame, RoomFreedWithItsBetPanel)
{
    // Room and panel are on the heap because deleting the room also deletes its child widgets. An
    // overview still owned by both the room and the panel at that point would be freed twice; the
    // test passes if the delete returns normally.
    auto *r = new TTestRoom;
    auto *panel = new QWidget(r);
    r->do_RmBet_IniCtrl(panel, nullptr);
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 1;
    r->do_RmBet_RcBsIf(open);
    ASSERT_NE(r->fm_betovew, nullptr);
    delete r; // the overview goes before the panel that holds it
    SUCCEED();
}
} // namespace

// The general handler reaches a room's bet slots through the bet interface.
TEST_F(RoomFrame, BetNoticesThroughTheHandlersInterface)
{
    QWidget panel(&room);
    room.do_RmBet_IniCtrl(&panel, nullptr);
    // Calls through this reference use the interface's own signatures, where the base record is
    // passed as a pointer and may be null.
    IBetRoomSlots &bets = room;
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 1;
    open.rbtbs_status = 2;
    // A null record is ignored; the next call still finds a working room and stores its status.
    bets.do_RmBet_RcBsIf(nullptr);
    bets.do_RmBet_RcBsIf(&open);
    ASSERT_TRUE(room.RmBetIf_Base);
    EXPECT_EQ(room.RmBetIf_Base->rbtbs_status, 2);
    bets.do_RmBet_BsIfChg(1, 2, "5", "other", 1, "100", 7);
    EXPECT_EQ(room.RmBetIf_Base->rbtbs_fstc, "100");
    // The error takes the same path to the host's message box as a direct call on the room.
    bets.do_RmBet_RecToBetErr(12007);
    EXPECT_EQ(host.boxes, QStringList{"max 5"});
}
