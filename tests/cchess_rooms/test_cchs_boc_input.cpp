// Bad input from the server through the dispatcher into the real handler and rooms: entries
// with long or refused move lists, diagrams without record text, hostile names and notes, and
// bodies of another shape.
#include "CCChsRoomRig.h"
#include "CCChsTrs.h"
#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CKZCCSmallBDMng.h"
#include "CKZCCVRGmBocLkOnMng.h"
#include "CKZCCVRGmBocMng.h"
#include "CKZCCVRGmMng.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "ICChsBocRoomHost.h"
#include "ICChsBocRooms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace ccroomrig;

namespace cchsbocinput_test {

// Each test hands-builds a positional sequence of values and passes it to TInRig::receive, which
// sends it as a message through the static transaction root. The handlers registered there reach
// the client's bean through the global targets, and the bean asks TInClient, its broadcast window,
// to create the room. The test then fetches that room with last and reads its boards, labels and
// HTML. The registrations and targets are process-wide, so a rig has to exist before anything is
// received and clears them again when it ends.
class TInHost : public ICChsBocRoomHost
{
public:
    void close_RoomNoExit(int32_t) override { }
    // With following on, a viewer enters at the commentator's step instead of at the end of the
    // record; the viewer test relies on this when it expects step 1 of a two-move record.
    bool is_BocFollowStudy() const override { return true; }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    // Answers at once, so no modal dialog can block a test.
    int show_ModalDlg(QDialog *) override { return 2; }
    void dts_BocRevokeRm(int32_t, int32_t) override { }
    QStringList studies;
    void show_StudyAtStep(const QString &, int32_t rmid, bool, int32_t stidx) override
    {
        studies << QString::number(rmid) + "@" + QString::number(stidx);
    }
};

// The client with its tabs: the handler opens real rooms on plain pages.
class TInClient : public TClient, public ICChsBocWnd
{
public:
    TInHost host;
    // Declared after host so that the pages are destroyed before it; the rooms built on them were
    // given its address.
    std::vector<std::unique_ptr<QWidget>> tabs;
    // Guarded pointers: an entry turns null when its room is deleted, but stays in the list, so
    // size() counts rooms ever opened.
    QList<QPointer<TTenroFrameInterface>> opened;
    QStringList errors;

    // Without this registration the bean would have no window to ask for a room tab.
    TInClient() : TClient("me", 5) { bean->set_BocWnd(this); }
    template <class R> R *open(int32_t rmid)
    {
        tabs.push_back(std::make_unique<QWidget>());
        auto *r = new R(tabs.back().get(), this, &host, &board, res.get());
        r->set_RoomNum(rmid);
        opened << r;
        return r;
    }
    ICChsVRGmRoom *crt_CCVRGmRoomTab(int32_t rmid, const QString &) override { return open<TFrameCCHSVRGMRm>(rmid); }
    ICChsBocRoom *crt_CCBocRoomTab(int32_t rmid, const QString &) override { return open<TFmCCVRBocRm>(rmid); }
    ICChsBocLkOnRoom *crt_CCBocLkOnRoomTab(int32_t rmid, const QString &) override
    {
        return open<TFmCCVRBocLKOnRm>(rmid);
    }
    void show_ErrorResult(int32_t e) override { errors << QString::number(e); }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &r : opened)
            if (r)
                l << r.data();
        return l;
    }
    // Gives null when nothing was opened, when the newest room is gone or when it is of another
    // type, so the tests assert on it before use.
    template <class R> R *last() const { return opened.isEmpty() ? nullptr : dynamic_cast<R *>(opened.last().data()); }
};

// The destructor body runs before the members are destroyed, so the global targets are reset while
// the bean they point to still exists. Clearing the transactions at both ends keeps registrations
// from leaking between tests.
struct TInRig
{
    TRigEnv env;
    TInClient c;
    TInRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_CChsTrs();
        cchsTargets().vrgame = c.bean.get();
        cchsTargets().boc = c.bean.get();
    }
    ~TInRig()
    {
        cchsTargets().vrgame = nullptr;
        cchsTargets().boc = nullptr;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // Takes ownership of the body, so each call needs a freshly built one. The message is rebuilt
    // from its network form, and dispatch happens within the call, so results can be checked right
    // after it.
    void receive(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        const TTENRONETSERMessage msg(ser_Message(kind, head, std::move(body))->create_NETMessage());
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
};

// Source column and row, then destination column and row: 7,7,4,7 moves from (7,7) to (4,7).
std::unique_ptr<TTENRONETSERObject> in_Move(int a, int b, int c, int d)
{
    return ser_Seq(ser_Int(a), ser_Int(b), ser_Int(c), ser_Int(d));
}

// Two legal moves, a move no board allows, then a thousand more.
std::unique_ptr<TTENRONETSERSequenceObject> in_Moves()
{
    auto s = ser_Seq(in_Move(7, 7, 4, 7), in_Move(7, 0, 6, 2), in_Move(0, 9, 5, 5));
    // The remainders keep every point on the 9 by 10 board: i = 9 gives (0,9) to (3,4). A reader
    // that skipped the refused move and carried on could therefore still find playable ones, and
    // the expected count of 2 would fail.
    for (int i = 0; i < 1000; ++i)
        s->add(in_Move(i % 9, i % 10, (i + 3) % 9, (i + 5) % 10));
    return s;
}

// Appends twelve values whose order matters: seven texts, four numbers, one text. The operator
// test writes the same run by hand after its room number.
void in_GmInfo(TTENRONETSERSequenceObject &s, const QString &name)
{
    for (const QString &t : {name, QString("f"), QString("5"), QString("<script>x</script>"), QString("f"),
                             QString("6"), QString("G & <b>")})
        s.add(ser_Str(t));
    for (int v : {5400, 10, 30, 3})
        s.add(ser_Int(v));
    s.add(ser_Str("<i>other</i>"));
}

} // namespace cchsbocinput_test

using namespace cchsbocinput_test;

TEST(CChsBocInput, OperatorReturnWithRefusedAndLongMoveLists)
{
    TInRig r;
    auto b = ser_Seq(ser_Int(31));
    for (const char *t : {"R", "f", "5", "B", "f", "6", "G"})
        b->add(ser_Str(t));
    for (int v : {5430, 10, 30, 3})
        b->add(ser_Int(v));
    b->add(ser_Str("o"));
    b->add(ser_Int(2));
    b->add(ser_Bool(false));
    b->add(ser_Str(""));
    b->add(ser_Str(""));
    b->add(ser_Seq(ser_Int(100), ser_Int(3)));
    b->add(ser_Seq(ser_Int(90), ser_Int(2)));
    b->add(in_Moves());
    r.receive(1, 21116, std::move(b));
    auto *rm = r.c.last<TFrameCCHSVRGMRm>();
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(rm->manager()->get_HisStoneMVCount(), 2);
    EXPECT_TRUE(rm->manager()->is_RedStTurn());
    // 5430 seconds are 90 minutes and 30 seconds; the field shows whole minutes, so the rest is
    // dropped.
    EXPECT_EQ(rm->Edit_LmtTime->text(), "90");
    // A body of another shape opens nothing.
    r.receive(1, 21116, ser_Seq(ser_Int(32), ser_Str("x")));
    EXPECT_EQ(r.c.opened.size(), 1);
}

TEST(CChsBocInput, ViewerEntryWithHostileTextsAndDiagramsWithoutRecords)
{
    TInRig r;
    r.c.know("boss");
    // The hall entry is dereferenced here, so know has to come first.
    r.c.hall["boss"]->user_nickname = "<img src=x>";
    auto b = ser_Seq(ser_Int(31), ser_Int(41));
    in_GmInfo(*b, "<b>red</b>");
    b->add(ser_Int(2));
    b->add(ser_Str("boss"));
    b->add(ser_Str("<img src=x>"));
    b->add(ser_Int(5));
    b->add(ser_Int(16));
    b->add(ser_Int(1));
    b->add(ser_Seq(in_Move(4, 7, 4, 3), in_Move(0, 0, 8, 8)));
    b->add(ser_Seq(ser_Seq(ser_Str("AB"), ser_Int(1), ser_Int(1))));
    b->add(ser_Seq(ser_Str("boss"), ser_Str("me")));
    b->add(in_Moves());
    b->add(ser_Seq(ser_Seq(ser_Int(1), ser_Str("d1"), ser_Str(""), ser_Str(""), ser_Str("<script>n</script>"))));
    b->add(ser_Seq(ser_Int(100), ser_Int(3)));
    b->add(ser_Seq(ser_Int(90), ser_Int(2)));
    b->add(ser_Str("<u>res</u>"));
    r.receive(1, 21158, std::move(b));
    auto *rm = r.c.last<TFmCCVRBocLKOnRm>();
    ASSERT_NE(rm, nullptr);
    // The record ends at the refused move; the small board stops there too.
    EXPECT_EQ(rm->manager()->get_RecMoveCount(), 2);
    EXPECT_EQ(rm->smallBoard()->get_HisStoneMVCount(), 2);
    // The entry position comes from the single 1 sent just before the variation moves, not from
    // the record's length of 2. The diagram is also tied to step 1, so its note is in the pane
    // checked next.
    EXPECT_EQ(rm->Now_StIdx, 1);
    EXPECT_TRUE(rm->gmVary_Html().contains("&lt;script&gt;n"));
    EXPECT_FALSE(rm->gmVary_Html().contains("<script>"));
    // The diagram has no record text: a click on it opens nothing.
    rm->Show_BocDgmDlg("d1");
    EXPECT_EQ(r.c.study, nullptr);
    // A QLabel left on automatic format would render a nickname that looks like markup.
    EXPECT_EQ(rm->Label_BocMngUserInfo->textFormat(), Qt::PlainText);
    // Had the name been taken as HTML, its tags would be missing from the plain text.
    EXPECT_TRUE(rm->Memo_GmInfo->toPlainText().contains("<b>red</b>"));
    EXPECT_EQ(rm->user_Rows().value(0), "boss");
    // The game ends with a hostile result: the pane shows it as text.
    auto ov = ser_Seq(ser_Int(41), ser_Str("<b>R</b>"), ser_Str("<script>o</script>"));
    r.receive(1, 21152, std::move(ov));
    EXPECT_TRUE(rm->gmVary_Html().contains("&lt;script&gt;o"));
    // The commentator's two-character mark arrives as its first character.
    r.receive(1, 21132, ser_Seq(ser_Int(41), ser_Seq(ser_Str("XY"), ser_Int(2), ser_Int(2))));
    // Stops the test here if no mark arrived, since last() must not be called on an empty list.
    ASSERT_FALSE(rm->manager()->Add_Marks.isEmpty());
    EXPECT_EQ(rm->manager()->Add_Marks.last().mk_val, "X");
}

TEST(CChsBocInput, CommentatorReturnWithLongListsAndEventsForClosedRooms)
{
    TInRig r;
    r.c.know("u1");
    auto b = ser_Seq(ser_Int(31), ser_Int(40));
    in_GmInfo(*b, "R");
    b->add(ser_Int(2));
    b->add(ser_Seq(ser_Str("u1"), ser_Str("nobody")));
    b->add(in_Moves());
    b->add(ser_Seq(ser_Seq(ser_Int(2), ser_Str("d1"), ser_Str(""), ser_Str(""), ser_Str("n"))));
    b->add(ser_Seq(ser_Int(100), ser_Int(3)));
    b->add(ser_Seq(ser_Int(90), ser_Int(2)));
    b->add(ser_Str("res"));
    r.receive(1, 21157, std::move(b));
    auto *rm = r.c.last<TFmCCVRBocRm>();
    ASSERT_NE(rm, nullptr);
    // The commentator enters at the end of the accepted record, after two moves.
    EXPECT_EQ(rm->manager()->Index_QPStep, 2);
    EXPECT_EQ(rm->manager()->Mng_Mode, 14);
    // The own row is present though the list sent did not name it, and "nobody", unknown to the
    // hall, gets none.
    EXPECT_EQ(rm->user_Rows(), (QStringList{"me", "u1"}));
    // The result is the last value of the body, so it arrives intact only if the long lists before
    // it were read in full.
    EXPECT_EQ(rm->Boc_GmInfo.gm_result, "res");
    // A relayed move the boards refuse changes nothing; events for another room are dropped.
    r.receive(
        1, 21124,
        ser_Seq(ser_Int(40), in_Move(0, 9, 5, 5), ser_Seq(ser_Int(1), ser_Int(1)), ser_Seq(ser_Int(1), ser_Int(1))));
    EXPECT_EQ(rm->smallBoard()->get_HisStoneMVCount(), 2);
    EXPECT_EQ(rm->manager()->Index_QPStep, 2);
    // This move is playable in the current position, so only the foreign room number 99 can keep
    // the count at 2.
    r.receive(
        1, 21124,
        ser_Seq(ser_Int(99), in_Move(7, 9, 6, 7), ser_Seq(ser_Int(1), ser_Int(1)), ser_Seq(ser_Int(1), ser_Int(1))));
    EXPECT_EQ(rm->smallBoard()->get_HisStoneMVCount(), 2);
}
