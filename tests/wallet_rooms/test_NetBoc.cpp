/*
 * Drives the web page room form and the message dialog inside BetEnv, whose host records requests
 * as short strings such as "web:", "edit:" or "del:". A test prepares user and dictionary, builds
 * the form, fills it through ini_NtBocRmInfo and acts on it. take() then hands over the recorded
 * requests and empties the list, so a check sees only what came since the previous one.
 */
#include "BetTestEnv.h"
#include "CDlgMsgInput.h"
#include "CFmNetBoc.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(NetBocRoom, TitleByKindAndMessage)
{
    BetEnv env;
    // Only the key of kind 0 gets a text, with %1% becoming room number 8. A key without a text
    // comes back in angle brackets, so the other titles show which key was picked.
    env.dic.texts.insert(QStringLiteral("ROOM_NBCPGO"), QStringLiteral("Go %1%"));
    const struct
    {
        int kind;
        const char *msg, *title;
    } cases[] = {
        {0, "", "Go 8"},          {0, "hi", "Go 8 【 hi 】"}, {1, "", "<ROOM_NBCPCC>"},
        {2, "", "<ROOM_NBCPIC>"}, {3, "", "<ROOM_NBCPIC>"},   {4, "x", "<ROOM_NBCPIC> 【 x 】"},
    };
    for (const auto &c : cases) {
        TFmNetBoc f;
        f.ini_NtBocRmInfo(8, c.kind, QStringLiteral("http://127.0.0.1/p"), QString::fromUtf8(c.msg));
        EXPECT_EQ(f.get_FrameTitleInfo(), QString::fromUtf8(c.title));
        EXPECT_EQ(f.get_RoomType(), 102);
        EXPECT_EQ(f.get_ChessType(), c.kind);
    }
}

TEST(NetBocRoom, OnlyWebAddressesOpenAndMessagesStayPlain)
{
    BetEnv env;
    const struct
    {
        const char *url;
        bool opens;
    } cases[] = {
        {"http://127.0.0.1:8080/boc", true},
        {"https://example.org/a?b=1", true},
        {" HTTP://h/x ", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"", false},
        {"ftp://h/x", false},
        {"tenro://set_pm/1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        TFmNetBoc f;
        f.ini_NtBocRmInfo(8, 0, QString::fromUtf8(c.url), QStringLiteral("<b>bold</b>"));
        EXPECT_EQ(f.ini_WebPage_Boc(), c.opens);
        // A refused address must leave no request behind; taking the list also clears it for the
        // next case.
        EXPECT_EQ(env.host.take().size(), c.opens ? 1 : 0);
        EXPECT_EQ(f.Lbl_Msg->textFormat(), Qt::PlainText);
        EXPECT_EQ(f.Lbl_Msg->text(), QStringLiteral("<b>bold</b>"));
    }
    TFmNetBoc f;
    f.ini_NtBocRmInfo(8, 0, QStringLiteral("http://h/p"), QString());
    f.Btn_Refresh->click();
    EXPECT_EQ(env.host.take(), QStringList{"web:http://h/p"});
}

TEST(NetBocRoom, ManagerButtonsEditAndDelete)
{
    BetEnv env;
    {
        TFmNetBoc f;
        EXPECT_TRUE(f.Pnl_BtnMng->isHidden());
        f.resize(600, 400);
        f.reAlign_UsBtnPnl();
        // QRect::right() is the last column inside, so width - 4 leaves 3 free pixels: columns 597
        // to 599 in a panel 600 wide.
        EXPECT_EQ(f.Pnl_BtnUs->geometry().right(), f.Pnl_LftBase->width() - 4);
        EXPECT_EQ(f.Pnl_BtnUs->geometry().bottom(), f.Pnl_LftBase->height() - 4);
    }
    // Set before the form is built, because the manager panel is checked straight after
    // construction.
    env.user.ustp_ptf = USTPPTF_QXCNTMNG;
    TFmNetBoc f;
    EXPECT_FALSE(f.Pnl_BtnMng->isHidden());
    f.ini_NtBocRmInfo(8, 0, QStringLiteral("http://h/p"), QStringLiteral("old"));
    f.Mnu_UpdMsgClick();
    // editOk is not set yet, so the dialog counts as cancelled and no edit request follows.
    EXPECT_EQ(env.host.take(), QStringList{"editdlg:old"});
    env.host.editOk = true;
    // An accepted empty text is still a change: the request ends right after its second colon.
    env.host.editText = QString();
    f.Mnu_UpdMsgClick();
    EXPECT_EQ(env.host.take(), (QStringList{"editdlg:old", "edit:8:"}));
    EXPECT_EQ(f.rm_msg, QStringLiteral("old")); // changes with the hall's update only
    f.set_NetBocRmMsg(QStringLiteral("new"));
    EXPECT_EQ(f.Lbl_Title->text(), f.get_FrameTitleInfo());
    f.Mnu_DelRmClick();
    EXPECT_EQ(env.host.take(), QStringList{"del:8"});
    f.Btn_RExtRoom2->click();
    EXPECT_EQ(env.host.take(), QStringList{"exit:8"});
}

TEST(DlgMsgInput, BlankLinesGiveTheEmptyText)
{
    BetEnv env;
    TDlgMsgInput d;
    d.set_OriMsg(QStringLiteral("a\r\nb"));
    EXPECT_EQ(d.RchEdt_Msg->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(d.get_NewMsg(), QStringLiteral("a\r\nb"));
    d.RchEdt_Msg->setPlainText(QStringLiteral("  \n\t\n "));
    d.SBtn_OK->click();
    EXPECT_EQ(d.rm_nmsg, QString());
    EXPECT_EQ(d.result(), 1);
    // One visible character keeps the text as typed, spaces and last break included; only the line
    // ends become \r\n.
    d.RchEdt_Msg->setPlainText(QStringLiteral(" x \n"));
    EXPECT_EQ(d.get_NewMsg(), QStringLiteral(" x \r\n"));
}
