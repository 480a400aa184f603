/*
 * Runs the club frame against a real group model and a fake host, and reads the result from the
 * frame's widgets or the host's log. The fixture fills the model, binds a new frame to it and
 * hands the frame the same club; a test then calls the frame, triggers menu actions or sends mouse
 * events. Presence, blocks, friends and the role live in the host, so a test sets them before the
 * frame works out a menu. The model must be filled before the frame is built, and the frame must
 * go before the host it points to.
 */
#include "CTextContrast.h"
#include "CFrameUsGrp.h"
#include "CKZGrpPics.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZUserGroup.h"
#include "ClubFakes.h"
#include "ClubPics.h"
#include "IKZGrpFrameHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTreeWidget>
#include <memory>

namespace clubframe_test {

// The main window and the hall as the club frame sees them; every request is logged.
class FakeFrameHost : public IKZGrpFrameHost
{
public:
    TKZUserGroup *grp_Model() const override { return model; }
    QString own_UserId() const override { return QStringLiteral("me"); }
    int32_t own_GrpRole() const override { return role; }
    int32_t client_ChsType() const override { return 1; }
    bool hall_InAll(const QString &id) const override { return online.contains(id); }
    bool hall_InPS(const QString &id) const override { return blocked.contains(id); }
    bool hall_InFD(const QString &id) const override { return friends.contains(id); }
    bool hall_CanInvite(const QString &id) const override { return invitable.contains(id); }
    // An id that is not online gives a null string; an online one gives its upper-cased id, the
    // same nickname member() stores, so "c" is "C" from either source.
    QString hall_Nick(const QString &id) const override { return online.contains(id) ? id.toUpper() : QString(); }
    QPixmap grp_Logo(int32_t) const override { return {}; }
    void req_UserInfo(const QString &id, int32_t mark) override { log("info", id + ':' + QString::number(mark)); }
    void add_UserToList(int32_t kind, const QString &id) override { log("list", QString::number(kind) + ':' + id); }
    void write_Mail(const QString &nick) override { log("mail", nick); }
    void send_Money(const QString &id) override { log("money", id); }
    void gm_Apply(int32_t kind, const QString &id) override { log("apply", QString::number(kind) + ':' + id); }
    void send_GrpChat(const QString &text) override { log("chat", text); }
    bool chat_IsShielded(const QString &text) const override { return text.contains(QStringLiteral("bad")); }
    QString civility_Tip() const override { return QStringLiteral("be civil"); }
    // Logs the text and the seconds as "text:secs" and returns the preset answer at once, so a
    // test that asks a question does not wait for a user.
    int ask_Sure(const QString &text, int secs) override
    {
        log("ask", text + ':' + QString::number(secs));
        return answer;
    }
    void send_GrpLeave() override { log("leave", {}); }
    void open_GrpDlg(int32_t dgtp) override { log("dlg", QString::number(dgtp)); }
    void add_HallGrpMsg(const QString &html) override { log("hall", html); }
    void show_StudyDgm(const TKZHanvoSmcDgm &d) override { log("study", d.sdgm_id); }

    // Requests of all kinds share one list as "what=arg", for example "money=c", so comparing the
    // list checks their order as well as their content. The const queries above leave no entry.
    void log(const char *what, const QString &arg) { calls << QLatin1String(what) + QLatin1Char('=') + arg; }
    TKZUserGroup *model = nullptr;
    int32_t role = 4;
    // What ask_Sure returns: 1 is the yes that lets a leave request go out, 0 and 2 send nothing.
    int answer = 0;
    QSet<QString> online, blocked, friends, invitable;
    QStringList calls;
};

// Makes the nickname the upper-cased id, so an assertion can tell which of the two was used: mail
// to c is logged with "C", money with "c".
KZUsGrp_GUser member(const QString &id, int32_t unitid, int32_t type = GUSTP_NORMAL)
{
    KZUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = unitid;
    u.guser_type = type;
    return u;
}

// Club "A" of ten members, three of them online (me, c, d), in the default unit and units 1, 2.
class ClubFrameTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        ClubCtxFixture::SetUp();
        // The model is built on the hall and the frame on the host, so both fakes need the same
        // ids or the two would disagree about who is online.
        hall.online = {QStringLiteral("me"), QStringLiteral("c"), QStringLiteral("d")};
        host.online = hall.online;
        host.model = &grp;
        for (int32_t id : {1, 2}) {
            KZUsGrp_GUnit u;
            u.gunit_id = id;
            u.gunit_name = QStringLiteral("U") + QString::number(id);
            u.gunit_level = 1;
            units.push_back(u);
        }
        // Unit 1 gets a, b, me and c, unit 2 gets d and e, and the default unit 0 gets f, g, h and
        // crt: 4 + 2 + 4 = 10 rows.
        members = {member(QStringLiteral("a"), 1),
                   member(QStringLiteral("b"), 1),
                   member(QStringLiteral("me"), 1),
                   member(QStringLiteral("c"), 1),
                   member(QStringLiteral("d"), 2, GUSTP_BHMNG),
                   member(QStringLiteral("e"), 2),
                   member(QStringLiteral("f"), 0),
                   member(QStringLiteral("g"), 0),
                   member(QStringLiteral("h"), 0, GUSTP_DPMNG),
                   member(QStringLiteral("crt"), 0, GUSTP_CRT)};
        // Addresses are taken after both vectors are full, because a push_back that grows a vector
        // moves its elements and would leave these pointers dangling.
        QList<KZUsGrp_GUnit *> ul;
        for (auto &u : units)
            ul.append(&u);
        QList<KZUsGrp_GUser *> ml;
        for (auto &m : members)
            ml.append(&m);
        QString caption;
        // As the main window does: the model first, then the new frame binds to it.
        grp.IniKZGroup(nullptr, caption, &ml, &ul, 1, QStringLiteral("A"), 500);
        frame = std::make_unique<TFrameUsGrp>(nullptr, &host);
        frame->qxgrp_RecGpSfInfo(500, QStringLiteral("A"), QStringLiteral("0"), QString(), ul, ml);
    }
    void TearDown() override
    {
        // The frame goes first, while the group it is bound to, the host and the base fixture's
        // set-up are still in place.
        frame.reset();
        ClubCtxFixture::TearDown();
    }

    // Lists the member ids under one top-level row, in tree order. An index past the last unit
    // gives a null item, and the test on u in the loop condition turns that into an empty list.
    QStringList rowsOf(int unitidx) const
    {
        QStringList out;
        QTreeWidgetItem *u = frame->TrVw_UsGrpList->topLevelItem(unitidx);
        for (int i = 0; u && i < u->childCount(); ++i)
            out << u->child(i)->data(0, TFrameUsGrp::ROLE_USID).toString();
        return out;
    }

    // Declaration order matters from here on: the group takes the addresses of the hall and the
    // net, and members are destroyed in reverse, so the frame goes before what it uses.
    FakeHall hall;
    FakeFundNet net;
    TKZUserGroup grp{&hall, &net};
    FakeFrameHost host;
    std::vector<KZUsGrp_GUnit> units;
    std::vector<KZUsGrp_GUser> members;
    std::unique_ptr<TFrameUsGrp> frame;
};

// The caption shows online over total members, 3 of 10. The three top-level rows are the default
// unit and units 1 and 2, and their member rows must add up to 10, so a lost or repeated member
// would show.
TEST_F(ClubFrameTest, ClubInformationShowsCaptionAndTheModelsTreeExpanded)
{
    EXPECT_EQ(frame->Label_GpShowCap->text(), QStringLiteral("A（3/10）"));
    EXPECT_EQ(grp.Ctrl_TrVw, frame.get());
    ASSERT_EQ(frame->TrVw_UsGrpList->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(frame->TrVw_UsGrpList->topLevelItem(i)->isExpanded());
    int rows = 0;
    for (int i = 0; i < 3; ++i)
        rows += rowsOf(i).size();
    EXPECT_EQ(rows, 10);
}

// An offline member's grey row reads at 4.5 : 1 at least, measured on the tree as drawn.
TEST_F(ClubFrameTest, OfflineMemberRowsRead)
{
    QTreeWidget *v = frame->TrVw_UsGrpList;
    v->resize(320, 400);
    v->show();
    QCoreApplication::processEvents();
    // The viewport is grabbed, not the whole tree, because visualItemRect gives viewport
    // coordinates.
    const QImage shot = v->viewport()->grab().toImage();
    int measured = 0;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        for (int c = 0; c < v->topLevelItem(i)->childCount(); ++c) {
            QTreeWidgetItem *it = v->topLevelItem(i)->child(c);
            if (hall.online.contains(it->data(0, TFrameUsGrp::ROLE_USID).toString()))
                continue;
            const QRect r = v->visualItemRect(it);
            // One pixel is cut off at the top and the bottom, so the framing lines between rows do
            // not enter the contrast measurement.
            EXPECT_GE(tenro_TextContrast(shot, r.adjusted(0, 1, 0, -1)), 4.5) << it->text(0).toStdString();
            ++measured;
        }
    EXPECT_GT(measured, 0);
}

// Member rows are framed in the shade darker than the tree (lines between members); unit rows
// in the tree's own colour, which leaves them plain.
TEST_F(ClubFrameTest, MemberRowsAreFramedInTheDarkerShade)
{
    QTreeWidget *v = frame->TrVw_UsGrpList;
    v->resize(320, 400);
    v->show();
    QCoreApplication::processEvents();
    const QImage shot = v->viewport()->grab().toImage();
    // The shade is the tree's white with each channel 6 lower.
    const QColor shade(0xF9, 0xF9, 0xF9), tree(Qt::white);
    int members = 0;
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem *unit = v->topLevelItem(i);
        const QRect ur = v->visualItemRect(unit);
        EXPECT_EQ(shot.pixelColor(ur.right() - 2, ur.center().y()), tree) << i;
        for (int c = 0; c < unit->childCount(); ++c) {
            const QRect r = v->visualItemRect(unit->child(c));
            // The upper line is looked for one pixel above the row, on the last pixel line of the
            // row before it; for the first member that is the bottom of the unit's own row.
            EXPECT_EQ(shot.pixelColor(r.right() - 2, r.top() - 1), shade) << unit->child(c)->text(0).toStdString();
            if (c + 1 < unit->childCount()) { // a unit row below frames its own top in the tree's colour
                EXPECT_EQ(shot.pixelColor(r.right() - 2, r.bottom()), shade) << unit->child(c)->text(0).toStdString();
            }
            EXPECT_EQ(shot.pixelColor(r.left(), r.center().y()), shade) << unit->child(c)->text(0).toStdString();
            ++members;
        }
    }
    EXPECT_GT(members, 3);
}

TEST_F(ClubFrameTest, TreeFollowsModelChangesAndKeepsTheSelectionById)
{
    ASSERT_TRUE(frame->sel_TreeUser(QStringLiteral("e")));
    EXPECT_EQ(frame->Sel_UsNick, QStringLiteral("E"));
    // The model frees and refiles records; rows only hold ids.
    ASSERT_TRUE(grp.MoveUserToUnit(QStringLiteral("e"), 1));
    ASSERT_TRUE(grp.DelOneUser(QStringLiteral("a")));
    QStringList all;
    for (int i = 0; i < frame->TrVw_UsGrpList->topLevelItemCount(); ++i)
        all += rowsOf(i);
    EXPECT_FALSE(all.contains(QStringLiteral("a")));
    // The row of e now sits under another unit, so the selection has to be found again by id;
    // keeping its position would not do.
    ASSERT_NE(frame->TrVw_UsGrpList->currentItem(), nullptr);
    EXPECT_EQ(frame->TrVw_UsGrpList->currentItem()->data(0, TFrameUsGrp::ROLE_USID).toString(), QStringLiteral("e"));
    // The caption is refreshed by this call. Removing a, who was offline, lowers the total from 10
    // to 9 and leaves 3 online.
    frame->reUpdate_GrpTitleDscShow();
    EXPECT_EQ(frame->Label_GpShowCap->text(), QStringLiteral("A（3/9）"));
}

// Freeing the frame must clear the model's pointer to it, or the move that follows would draw
// through a dangling pointer. The move also shows that the model works with no tree bound.
TEST_F(ClubFrameTest, AFreedFrameIsNoLongerDrawnByTheModel)
{
    frame.reset();
    EXPECT_EQ(grp.Ctrl_TrVw, nullptr);
    EXPECT_TRUE(grp.MoveUserToUnit(QStringLiteral("b"), 2));
}

// A QLabel on automatic format would take this name as rich text and draw a bold X. The text is
// compared by its start because the member count follows the name.
TEST_F(ClubFrameTest, ClubNamesWithMarkupStayPlainInTheCaption)
{
    grp.group_name = QStringLiteral("<b>X</b>");
    frame->reUpdate_GrpTitleDscShow();
    EXPECT_EQ(frame->Label_GpShowCap->textFormat(), Qt::PlainText);
    EXPECT_TRUE(frame->Label_GpShowCap->text().startsWith(QStringLiteral("<b>X</b>")));
}

struct RoleMenuCase
{
    int32_t role;
    bool set, ext;
};

class ClubMenuByRole : public ClubFrameTest, public ::testing::WithParamInterface<RoleMenuCase>
{ };

TEST_P(ClubMenuByRole, ShowsSettingsAndLeaveByRole)
{
    host.role = GetParam().role;
    frame->reSet_GrpMenuShow();
    EXPECT_EQ(frame->GpMenu_Set->isVisible(), GetParam().set);
    EXPECT_EQ(frame->GpMenu_Ext->isVisible(), GetParam().ext);
    EXPECT_TRUE(frame->GpMenu_Mny->isVisible());
    EXPECT_TRUE(frame->GpMenu_Cnt->isVisible());
}

// Role 4 may leave but gets no settings, 5 and 6 get both, and 7 gets settings without leave, in
// line with the leave test below, where role 7 is not even asked.
INSTANTIATE_TEST_SUITE_P(Roles, ClubMenuByRole,
                         ::testing::Values(RoleMenuCase{4, false, true}, RoleMenuCase{5, true, true},
                                           RoleMenuCase{6, true, true}, RoleMenuCase{7, true, false}));

// An empty usid stands for no member; fromTree tells a choice made in the tree from one made in
// the chat pane.
struct UsMenuCase
{
    const char *name;
    const char *usid;
    bool fromTree;
    int32_t role;
    const char *expect; // the entries shown, in menu order
};

class MemberMenu : public ClubFrameTest, public ::testing::WithParamInterface<UsMenuCase>
{ };

// Joins the set flags with commas in the fixed order of the table, so an expectation must name its
// entries in that order: usinfo, treeope and leave give "info,tree,leave".
QString shown(const TGrpUsMenuShow &s)
{
    QStringList out;
    const std::pair<bool, const char *> e[] = {{s.playapply, "apply"}, {s.usinfo, "info"},  {s.shuspos, "pos"},
                                               {s.addfd, "fd"},        {s.addps, "ps"},     {s.sdmsg, "mail"},
                                               {s.trsmny, "money"},    {s.treeope, "tree"}, {s.leave, "leave"}};
    for (const auto &[on, n] : e)
        if (on)
            out << QLatin1String(n);
    return out.join(QLatin1Char(','));
}

TEST_P(MemberMenu, EntriesFollowTheMember)
{
    const UsMenuCase &c = GetParam();
    host.role = c.role;
    host.blocked = {QStringLiteral("d")};
    host.friends = {QStringLiteral("c")};
    // d is both blocked and invitable, so the blocked case also shows that a block outweighs the
    // invitation: its list has no "apply".
    host.invitable = {QStringLiteral("c"), QStringLiteral("d")};
    if (c.fromTree) {
        // An id that no member has leaves no member selected, which is how the "no member" case is
        // made.
        if (*c.usid)
            ASSERT_TRUE(frame->sel_TreeUser(QLatin1String(c.usid)));
        else
            frame->sel_TreeUser(QStringLiteral("nobody"));
    } else {
        frame->TreeVw_Sel = false;
        frame->Sel_UsID = QLatin1String(c.usid);
        frame->Sel_UsNick.clear();
    }
    const TGrpUsMenuShow s = frame->get_UsMenuShow();
    EXPECT_EQ(shown(s), QLatin1String(c.expect)) << c.name;
    if (s.playapply) {
        EXPECT_EQ(s.apply_chstype, 1);
    }
    frame->set_PopMenu_GpUsOpe();
    EXPECT_EQ(frame->MenuUs_TrsMoney->isVisible(), s.trsmny);
    EXPECT_EQ(frame->Menu_LeaveSelf->isVisible(), s.leave);
}

// Read these against the sets above: c is a friend, so fd and ps are gone; a is offline, so pos is
// gone; d is blocked, so mail and money go as well. The same member a from the chat pane loses
// tree and leave.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberMenu,
    ::testing::Values(UsMenuCase{"self", "me", true, 4, "info,tree,leave"},
                      UsMenuCase{"self as creator", "me", true, 7, "info,tree"},
                      UsMenuCase{"blocked online", "d", true, 4, "info,pos,tree,leave"},
                      UsMenuCase{"friend online invitable", "c", true, 4, "apply,info,pos,mail,money,tree,leave"},
                      UsMenuCase{"offline stranger", "a", true, 4, "info,fd,ps,mail,money,tree,leave"},
                      UsMenuCase{"from the chat pane", "a", false, 4, "info,fd,ps,mail,money"},
                      UsMenuCase{"no member", "", true, 4, "tree,leave"}),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so spaces
        // have to be replaced.
        QString n = QLatin1String(info.param.name);
        n.replace(QLatin1Char(' '), QLatin1Char('_'));
        return n.toStdString();
    });

// Mail is addressed by nickname, the other member requests by id. The expected list follows the
// order of the triggers, since the host keeps one log.
TEST_F(ClubFrameTest, MenuEntriesReachTheHostWithTheSelectedMember)
{
    host.role = 4;
    ASSERT_TRUE(frame->sel_TreeUser(QStringLiteral("c")));
    frame->set_PopMenu_GpUsOpe();
    frame->MenuUs_TrsMoney->trigger();
    frame->MenuUs_SdMsg->trigger();
    frame->MenuUs_ShUsPos->trigger();
    frame->MenuUs_UsSetPris->trigger();
    frame->GpMenu_Mny->trigger();
    frame->GpMenu_Set->trigger();
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("money=c"), QStringLiteral("mail=C"), QStringLiteral("info=c:2"),
                           QStringLiteral("list=2:c"), QStringLiteral("dlg=42"), QStringLiteral("dlg=41")}));
}

TEST_F(ClubFrameTest, LeavingAsksTwentySecondsAndOnlyYesSends)
{
    // The club name A replaces %1%, so with the 20 seconds the question is logged as "leave
    // A?:20".
    dic.texts[QStringLiteral("USGP_MSG_SUREEXTGRP")] = QStringLiteral("leave %1%?");
    for (int answer : {0, 2, 1}) {
        host.calls.clear();
        host.answer = answer;
        frame->qxgrp_toLeaveOff();
        QStringList expect{QStringLiteral("ask=leave A?:20")};
        if (answer == 1)
            expect << QStringLiteral("leave=");
        EXPECT_EQ(host.calls, expect) << answer;
    }
    host.calls.clear();
    // The answer is already yes here, so the empty log shows that role 7 is stopped before the
    // question, not by it.
    host.role = 7;
    host.answer = 1;
    frame->qxgrp_toLeaveOff();
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ClubFrameTest, ChatWithAFilteredWordShowsTheTipHereAndSendsNothing)
{
    frame->qxgrp_Web_SendChatInfo(QStringLiteral("a bad word"));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(frame->WBSw_GrpChatInfo->toPlainText().contains(QStringLiteral("be civil")));
    frame->qxgrp_Web_SendChatInfo(QStringLiteral("hello"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("chat=hello")});
    // A sent line is not echoed into the pane by the frame; a refused one leaves the tip there
    // instead.
    EXPECT_FALSE(frame->WBSw_GrpChatInfo->toPlainText().contains(QStringLiteral("hello")));
}

// Of the three lookups, 9 is not in the list, 8 is there with an empty record, and 7 has a record
// and opens. Both additions reuse the same d, so the list must hold copies, or 7 would have turned
// into 8.
TEST_F(ClubFrameTest, DiagramLinksOpenOnlyKnownDiagramsWithRecords)
{
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("7");
    d.sdgm_chstype = 1;
    d.sdgm_qpinfo = QStringLiteral("rec");
    grp.List_ShowDgm.add_SmcDgm(&d);
    d.sdgm_id = QStringLiteral("8");
    d.sdgm_qpinfo.clear();
    grp.List_ShowDgm.add_SmcDgm(&d);
    frame->Show_UsScmDgmDlg(QStringLiteral("9"));
    frame->Show_UsScmDgmDlg(QStringLiteral("8"));
    frame->Show_UsScmDgmDlg(QStringLiteral("7"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("study=7")});
}

// The tree shows a picture on every row: a member's by role, sex and presence; a unit's open or
// closed folder, which follows the unit being opened and closed, and its game kind after the text.
TEST_F(ClubFrameTest, TreeRowsShowTheirPictures)
{
    const TGrpPicsGuard pics;
    // Writing the record's field directly tells the tree nothing, so the repaint below is what
    // brings the new values into the icons.
    grp.getUserRcd(QStringLiteral("c"))->guser_sex = 1;
    grp.getUserRcd(QStringLiteral("h"))->guser_sex = 2;
    frame->do_RepaintTree();
    QTreeWidget *tv = frame->TrVw_UsGrpList;
    auto row = [tv](const QString &id) -> QTreeWidgetItem * {
        for (int i = 0; i < tv->topLevelItemCount(); ++i)
            for (int j = 0; j < tv->topLevelItem(i)->childCount(); ++j)
                if (tv->topLevelItem(i)->child(j)->data(0, TFrameUsGrp::ROLE_USID).toString() == id)
                    return tv->topLevelItem(i)->child(j);
        return nullptr;
    };
    const struct
    {
        const char *id, *pic;
    } members[] = {{"crt", "tree 13"}, // offline creator
                   {"h", "tree 18"},   // offline deputy, other sex
                   {"d", "tree 7"},    // online unit leader
                   {"c", "tree 12"},   // online plain member, other sex
                   {"me", "tree 8"},   // the user, online
                   {"a", "tree 16"}};  // offline plain member
    for (const auto &m : members) {
        QTreeWidgetItem *it = row(QLatin1String(m.id));
        ASSERT_NE(it, nullptr) << m.id;
        EXPECT_EQ(picOf(it->icon(0)), QLatin1String(m.pic)) << m.id;
    }
    ASSERT_EQ(tv->topLevelItemCount(), 3);
    QTreeWidgetItem *dft = tv->topLevelItem(0), *u1 = tv->topLevelItem(1);
    EXPECT_EQ(picOf(dft->icon(0)), "tree 1"); // open with members
    EXPECT_EQ(dft->data(0, TFrameUsGrp::ROLE_KINDPIC).toInt(), -1);
    EXPECT_EQ(u1->data(0, TFrameUsGrp::ROLE_KINDPIC).toInt(), 2); // a Go unit
    EXPECT_EQ(picOf(TKZGrpPics::tree_Icon(u1->data(0, TFrameUsGrp::ROLE_KINDPIC).toInt())), "tree 2");
    tv->collapseItem(u1);
    EXPECT_EQ(picOf(u1->icon(0)), "tree 0");
    // A repaint keeps the closed unit closed and its picture with it.
    frame->do_RepaintTree();
    // Fetched again because an item from before the repaint may no longer exist.
    u1 = tv->topLevelItem(1);
    EXPECT_FALSE(u1->isExpanded());
    EXPECT_EQ(picOf(u1->icon(0)), "tree 0");
    tv->expandItem(u1);
    EXPECT_EQ(picOf(u1->icon(0)), "tree 1");
}

// A left press on a unit opens or closes it (the tree has no arrows of its own); a press on a
// member or with the right button leaves the unit as it is.
TEST_F(ClubFrameTest, LeftPressOnAUnitOpensOrClosesIt)
{
    QTreeWidget *tv = frame->TrVw_UsGrpList;
    frame->resize(300, 600);
    frame->show();
    QTreeWidgetItem *unit = nullptr;
    for (int i = 0; i < tv->topLevelItemCount() && !unit; ++i)
        if (tv->topLevelItem(i)->childCount() > 0)
            unit = tv->topLevelItem(i);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->isExpanded());
    QCoreApplication::processEvents(); // the frame just shown is laid out
    // Sends a press and a release straight to the viewport, where an item view receives its mouse
    // events. The ASSERT inside returns from the lambda alone, so a missed row fails the test
    // without stopping the presses after it.
    auto press = [&](QTreeWidgetItem *it, Qt::MouseButton b) {
        const QPointF at = tv->visualItemRect(it).center();
        ASSERT_EQ(tv->itemAt(at.toPoint()), it);
        QMouseEvent down(QEvent::MouseButtonPress, at, tv->viewport()->mapToGlobal(at), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(tv->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, tv->viewport()->mapToGlobal(at), b, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(tv->viewport(), &up);
    };
    press(unit, Qt::LeftButton);
    EXPECT_FALSE(unit->isExpanded());
    press(unit, Qt::RightButton);
    EXPECT_FALSE(unit->isExpanded());
    frame->PopMenu_User->hide();
    press(unit, Qt::LeftButton);
    EXPECT_TRUE(unit->isExpanded());
    // The unit has to be open again by now, as a child of a closed unit has no rectangle to press.
    // The press selects the member and leaves the unit alone.
    press(unit->child(0), Qt::LeftButton);
    EXPECT_TRUE(unit->isExpanded());
    EXPECT_EQ(frame->Sel_UsID, unit->child(0)->data(0, TFrameUsGrp::ROLE_USID).toString());
}

} // namespace clubframe_test
