/*
 * Checks the plain helpers that turn codes, exceptions, server lists, commands and rectangles into
 * texts, actions and positions, plus the cutting of one bitmap into room icons. No main window is
 * loaded: each test calls the helpers directly and compares what they return. The text tests share
 * a pattern, a local FakeLangDic that hands back a key it has no text for as the key in angle
 * brackets. An expected string such as <ERR_LOGINED> therefore proves which key was looked up,
 * whatever the real language file says.
 */
#include "CShellFakes.h"

#include "CKZDlgPlace.h"
#include "CKZIconList.h"
#include "CKZMsgNoteCmd.h"
#include "CKZShellTexts.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <system_error>

TEST(OptErrorAct, CodesToActions)
{
    // ERR_NETMSG gets a real text so that the filling of %1% shows: head 5 with code 8013 gives
    // "err【 5 , 8013 】".
    FakeLangDic dic;
    dic.texts["ERR_NETMSG"] = "err%1%";
    // The rows sit on the borders of the rules: 8001 and 8012 give ZoneMoney while 8013 falls
    // through to the general box, and code 1001 does nothing under head 105 but asks for a new
    // login under 106.
    const struct
    {
        int head, code;
        TOptErrKind kind;
        QString text;
    } cases[] = {
        {5, -3, TOptErrKind::Nothing, ""},
        {5, 1000, TOptErrKind::AbnormalDisc, ""},
        {5, 3001, TOptErrKind::Box, "<ERR_LOGINED>"},
        {5, 3002, TOptErrKind::Box, "<ERR_UNPWD>"},
        {5, 9001, TOptErrKind::BoxHallStop, "<ERR_RMFLOW>"},
        {5, 9002, TOptErrKind::Box, "<ERR_RMUserFLOW>"},
        {5, 10001, TOptErrKind::Box, "<ERR_USBEINCNTN>"},
        {5, 2001, TOptErrKind::SearchAndBox, "<ERR_USERNOTEXISTMSG>"},
        {5, 8001, TOptErrKind::ZoneMoney, ""},
        {5, 8012, TOptErrKind::ZoneMoney, ""},
        {5, 8013, TOptErrKind::Box, "err【 5 , 8013 】"},
        {105, 1001, TOptErrKind::Nothing, ""},
        {106, 1001, TOptErrKind::AskRelogin, "err【 106 , 1001 】"},
        {-1, 12345, TOptErrKind::Box, "err【 -1 , 12345 】"},
        {7, 0, TOptErrKind::Box, "err【 7 , 0 】"},
    };
    for (const auto &c : cases) {
        const TOptErrAct a = get_OptErrorAct(&dic, c.head, c.code);
        EXPECT_EQ(a.kind, c.kind) << c.code;
        EXPECT_EQ(a.text, c.text) << c.code;
    }
}

TEST(ShellTexts, ErrorResultStrings)
{
    FakeLangDic dic;
    // The 13014 text is asked for without a value, so %1% becomes empty and the two spaces around
    // it remain.
    dic.texts["ERR_QXCT_GPUSINCT"] = "in %1% contest";
    EXPECT_EQ(get_ErrorResultString(&dic, 15002), "<ERR_QXCT_CTPSJSNOPW>");
    EXPECT_EQ(get_ErrorResultString(&dic, 3013), "<ERR_LOGIN_GMKEYNVD>");
    EXPECT_EQ(get_ErrorResultString(&dic, 13014), "in  contest");
    EXPECT_EQ(get_ErrorResultString(&dic, 17022), "<MSG_OPE_FAIL> : <KZR_SGSXP>");
    EXPECT_EQ(get_ErrorResultString(&dic, 12345), QStringLiteral("发生错误，错误码：12345"));
    EXPECT_EQ(get_ErrorResultString(nullptr, -7), QStringLiteral("发生错误，错误码：-7"));

    EXPECT_EQ(get_ErrRstStr_Loty(&dic, 16003), "<ERR_LOTRM_CTOVFW>");
    EXPECT_EQ(get_ErrRstStr_Loty(&dic, 16008), "<MSG_OPE_FAIL> ！ <ERR_CSCT_12003>");
    // 16009 has no text of its own: the caller's third argument comes back unchanged, or an empty
    // string without one.
    EXPECT_EQ(get_ErrRstStr_Loty(&dic, 16009, "as given"), "as given");
    EXPECT_EQ(get_ErrRstStr_Loty(&dic, 16009), "");
}

TEST(ShellTexts, FatalExceptionsAndTheirText)
{
    QString msg;
    EXPECT_TRUE(is_FatalGlobException(std::make_exception_ptr(std::bad_alloc()), msg));
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_TRUE(is_FatalGlobException(
        std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::too_many_files_open))), msg));
    // An ordinary exception is not fatal, yet its what() text still lands in msg. Neither a thrown
    // int nor a null exception_ptr counts as fatal.
    EXPECT_FALSE(is_FatalGlobException(std::make_exception_ptr(std::out_of_range("index 9")), msg));
    EXPECT_EQ(msg, "index 9");
    EXPECT_FALSE(is_FatalGlobException(std::make_exception_ptr(42), msg));
    EXPECT_FALSE(is_FatalGlobException(nullptr, msg));

    FakeLangDic dic;
    // The handler number is left out when it is -1, and without a dictionary the raw message
    // replaces the translated one.
    EXPECT_EQ(get_GlobExceptionText(&dic, "oom", 701), "<ERR_OUTOFMEMORY> ；( errmsg=oom )  【 errhdid= 701】");
    EXPECT_EQ(get_GlobExceptionText(&dic, "oom", -1), "<ERR_OUTOFMEMORY> ；( errmsg=oom ) ");
    EXPECT_EQ(get_GlobExceptionText(nullptr, "oom", 701), "oom ( errhdid= 701)");
    EXPECT_EQ(get_GlobExceptionText(nullptr, "oom", -1), "oom");
}

TEST(ShellTexts, TitleServersAndAnimations)
{
    FakeLangDic dic;
    const QString t = get_PexaTitle(&dic, 2);
    // The first character is a marker, 128 plus the game kind: kind 2 gives 130.
    EXPECT_EQ(t.at(0).unicode(), 130);
    EXPECT_EQ(t.mid(1), QStringLiteral("<APP_CAP>『 <CAP_CPICHS> 』"));

    EXPECT_EQ(get_ServerCount({"SERVERCOUNT=2", "SERVERID1=1", "SERVERID2=2"}), 2);
    // The declared count is capped by the ids present: 5 declared with one SERVERID gives 1. A
    // count that is not a number gives 0.
    EXPECT_EQ(get_ServerCount({"SERVERCOUNT=5", "SERVERID1=1"}), 1);
    EXPECT_EQ(get_ServerCount({"SERVERCOUNT=x", "SERVERID1=1"}), 0);
    EXPECT_EQ(get_ServerCount({}), 0);

    EXPECT_EQ(get_FlashFileName(1), "bkwin.swf");
    EXPECT_EQ(get_FlashFileName(7), "he.swf");
    EXPECT_TRUE(get_FlashFileName(0).isEmpty());
    EXPECT_TRUE(get_FlashFileName(8).isEmpty());
}

TEST(MsgNoteCmd, CommandsToNotes)
{
    FakeLangDic dic;
    // The placeholder appears twice because both places must be filled. The commands are
    // case-sensitive, so PS_01 gives nothing.
    dic.texts["MSG_USPS_NOTSDMSG"] = "%1% blocks, %1% again";
    dic.texts["MSG_USPS_NOTRCMSG"] = "no placeholder";
    EXPECT_EQ(CKZMsgNoteCmd::get_UsPsNoteStr("77", "Ann", "ps_01", &dic), "Ann ( 77 ) blocks, Ann ( 77 ) again");
    EXPECT_EQ(CKZMsgNoteCmd::get_UsPsNoteStr("77", "Ann", "ps_02", &dic), "no placeholder");
    EXPECT_EQ(CKZMsgNoteCmd::get_UsPsNoteStr("77", "Ann", "ps_04", &dic), "<MSG_USPS_NOTRCGMAPP>");
    EXPECT_TRUE(CKZMsgNoteCmd::get_UsPsNoteStr("77", "Ann", "PS_01", &dic).isEmpty());
    EXPECT_TRUE(CKZMsgNoteCmd::get_UsPsNoteStr("77", "Ann", "ps_05", &dic).isEmpty());
}

TEST(DlgPlace, PlacementArithmetic)
{
    using namespace CKZDlgPlace;
    const QRect main(100, 50, 800, 600);
    EXPECT_EQ(calc_InSFmCenter(main, {200, 100}), QPoint(400, 300));
    // Odd remainders round down: (800 - 201) / 2 is 299, plus the window's left 100 gives 399.
    EXPECT_EQ(calc_InSFmCenter(main, {201, 101}), QPoint(399, 299));
    // Larger than the main window: aligned with its left and top.
    EXPECT_EQ(calc_InSFmCenter(main, {1000, 700}), QPoint(100, 50));
    // Flush with the right edge, 100 + 800 - 200 = 700, and centred vertically.
    EXPECT_EQ(calc_FlashPos(main, {200, 100}), QPoint(700, 300));

    const QRect wa(0, 0, 1024, 740);
    const QSize pop(60, 150);
    EXPECT_EQ(calc_VolCtrlPos({300, 400}, {20, 20}, pop, wa), QPoint(319, 264));
    // The popup is pushed back inside the work area: 1024 - 60 = 964.
    EXPECT_EQ(calc_VolCtrlPos({1000, 400}, {20, 20}, pop, wa), QPoint(964, 264)); // right edge
    EXPECT_EQ(calc_VolCtrlPos({-50, 400}, {20, 20}, pop, wa), QPoint(0, 264));    // left edge
    EXPECT_EQ(calc_VolCtrlPos({300, 10}, {20, 20}, pop, wa), QPoint(319, 0));     // top edge
}

TEST(IconList, CellsAreCutRowByRowAndMasked)
{
    QImage rmic(20 * 18, 5 * 18, QImage::Format_RGB32);
    rmic.fill(Qt::white);
    // Each cell's centre carries its own index as red, so cell 37 must come from row 1, column 17.
    for (int i = 0; i < 100; ++i)
        rmic.setPixel((i % 20) * 18 + 9, (i / 20) * 18 + 9, qRgb(i, 0, 0));
    const QList<QImage> cells = CKZIconList::cut_RoomIcons(rmic);
    ASSERT_EQ(cells.size(), 100);
    EXPECT_EQ(qRed(cells[37].pixel(9, 9)), 37);
    EXPECT_EQ(qAlpha(cells[37].pixel(0, 0)), 0); // the background colour is see-through
    // A short bitmap gives only the cells it holds.
    EXPECT_EQ(CKZIconList::cut_RoomIcons(rmic.copy(0, 0, 40, 20)).size(), 2);
    EXPECT_TRUE(CKZIconList::cut_RoomIcons(QImage()).isEmpty());
    EXPECT_EQ(CKZIconList::to_Cell(QImage(50, 30, QImage::Format_RGB32)).size(), QSize(18, 18));
    const QImage us = CKZIconList::to_UsIcon(cells[5]);
    EXPECT_EQ(us.size(), QSize(22, 22));
    EXPECT_EQ(us.pixel(0, 0), qRgb(255, 255, 255));
}
