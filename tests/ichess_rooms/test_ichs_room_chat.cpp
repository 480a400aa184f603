#include "ICPlayRoomRig.h"

#include "CKZWebBSUtil.h"
#include "CTENROSettingInfoDic.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace ichs_room_chat_test {
using ichs_play_room_test::TRoomRig;

// The first pane link of a channel ("set_scdg", "set_pm", ...), as the pane holds it.
QUrl paneLink(TRoomRig &r, const QString &channel)
{
    const QRegularExpression re(QStringLiteral("href=\"(tenro://%1/[^\"]*)\"").arg(channel));
    const QRegularExpressionMatch m = re.match(r.room.Web_Chat->toHtml());
    return m.hasMatch() ? QUrl(m.captured(1)) : QUrl();
}

TKZHanvoSmcDgm diagram(const QString &id, const QString &qpinfo)
{
    TKZHanvoSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_usid = QStringLiteral("u1");
    d.sdgm_note = QStringLiteral("a note");
    d.sdgm_qpinfo = qpinfo;
    d.sdgm_chstype = 2;
    return d;
}

// A diagram's chat link opens it in the study window; a diagram held back during the game has no
// link until it is shown; an unknown id or an unreadable position opens nothing.
TEST(ICRoomChat, DiagramLinkOpensStudy)
{
    TRoomRig r;
    TKZICQiPu rec;
    r.room.rec_UsScmDgm(diagram("d1", rec.get_SaveQiPuString()));
    const QUrl link = paneLink(r, "set_scdg");
    ASSERT_TRUE(link.isValid()) << r.room.Web_Chat->toHtml().toStdString();
    r.room.SWeb_ChatInfo->do_LinkClicked(link);
    // In its diagram form, with its note; never as a record, which the window would take for the
    // room's game.
    EXPECT_EQ(r.host.calls, QStringList{"dgm 7 d1"});
    EXPECT_EQ(r.host.studyMoves, -1);

    r.host.calls.clear();
    r.room.Show_UsScmDgmDlg("nope");
    EXPECT_TRUE(r.host.calls.isEmpty());

    TRoomRig g;
    g.start(1, 600);
    g.room.rec_UsScmDgm(diagram("d3", rec.get_SaveQiPuString()));
    EXPECT_FALSE(paneLink(g, "set_scdg").isValid());
    g.room.Show_UsScmDgmDlg("d3");
    EXPECT_TRUE(g.host.calls.filter("dgm").isEmpty());
    g.room.refresh_UsScmDgm();
    ASSERT_TRUE(paneLink(g, "set_scdg").isValid());
    g.room.SWeb_ChatInfo->do_LinkClicked(paneLink(g, "set_scdg"));
    EXPECT_TRUE(g.host.calls.contains(QStringLiteral("dgm %1 d3").arg(g.room.get_RoomNum())))
        << g.host.calls.join('|').toStdString();
}

// The pane's user and room links act in the room; room links stay after the pane is cleared.
TEST(ICRoomChat, UserAndRoomLinks)
{
    TRoomRig r;
    r.room.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/u2")));
    EXPECT_EQ(r.room.USID_SHOW, "u2");
    EXPECT_TRUE(r.host.calls.contains("menu 7 u2"));
    r.room.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
    r.room.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/x12")));
    EXPECT_EQ(r.host.calls.filter("enter").size(), 1);
    EXPECT_TRUE(r.host.calls.contains("enter 12"));

    r.room.add_ChatMsg(QStringLiteral("<b>hello</b>"));
    EXPECT_TRUE(r.room.Web_Chat->toPlainText().contains("hello"));
    r.room.SWeb_ChatInfo->MnWBFontOpe_ClrCnt->trigger();
    EXPECT_FALSE(r.room.Web_Chat->toPlainText().contains("hello"));
    r.room.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/13")));
    EXPECT_TRUE(r.host.calls.contains("enter 13"));
}

// The font menu changes the pane's font size and the default brings it back.
TEST(ICRoomChat, FontMenu)
{
    TRoomRig r;
    TKZWebBSUtil *w = r.room.SWeb_ChatInfo;
    const int dflt = w->ft_Size();
    w->MnWBFontOpe_IncSz->trigger();
    EXPECT_GT(w->ft_Size(), dflt);
    w->MnWBFontOpe_DftSz->trigger();
    EXPECT_EQ(w->ft_Size(), dflt);
    w->MnWBFontOpe_DecSz->trigger();
    EXPECT_LT(w->ft_Size(), dflt);
}

// Emoticons append "///" and the picture's name to the chat line; no choice changes nothing.
// The preset-message button opens the main window's menu for this room.
TEST(ICRoomChat, EmoticonsAndPresetMessages)
{
    TRoomRig r;
    r.room.Edit_Chat->setText("hi");
    r.room.Btn_ChatImgs->Click();
    EXPECT_EQ(r.room.Edit_Chat->text(), "hi");
    r.host.face = "f12";
    r.room.Btn_ChatImgs->Click();
    EXPECT_EQ(r.room.Edit_Chat->text(), "hi///f12");
    EXPECT_EQ(r.room.Edit_Chat->cursorPosition(), 8);
    EXPECT_EQ(r.host.calls.filter("faces").size(), 2);

    r.room.Btn_PreChatMsg->Click();
    EXPECT_TRUE(r.host.calls.contains("prechat 7"));
}

// Chat needs the room's permission and the main window's; the pane tells each change once.
TEST(ICRoomChat, CanChat)
{
    TRoomRig r;
    r.dic.texts.insert("MSG_PERMITMSG_SHOW", "chat allowed");
    r.dic.texts.insert("MSG_FORBIDMSG_SHOW", "chat forbidden");
    const QString permit = "chat allowed", forbid = "chat forbidden";
    r.room.SWeb_ChatInfo->clr_AllWBInfo();
    r.room.Chat_Told = false;
    r.room.set_CanChat(true);
    EXPECT_TRUE(r.room.Edit_Chat->isEnabled());
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count(permit), 1);
    r.room.set_CanChat(true);
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count(permit), 1);
    r.room.set_CanChat(false);
    EXPECT_FALSE(r.room.Edit_Chat->isEnabled());
    EXPECT_FALSE(r.room.Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(r.room.Btn_PreChatMsg->isEnabled());
    EXPECT_FALSE(r.room.is_CanDgmMsg);
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count(forbid), 1);
    r.host.canChatAll = false;
    r.room.set_CanChat(true);
    EXPECT_FALSE(r.room.is_CanChatMsg);
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count(forbid), 1);
    r.host.canChatAll = true;
    r.room.set_CanChat(true);
    EXPECT_TRUE(r.room.Edit_Chat->isEnabled());
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count(permit), 2);
}

// Coming back into a room where the main window holds a mute for the user: the chat line is off
// and the pane says so. The owner, who mutes, is not held by it.
TEST(ICRoomChat, MuteOfTheRoomHoldsOnEntry)
{
    TRoomRig r;
    r.dic.texts.insert("MSG_FORBIDMSG_SHOW", "chat forbidden");
    r.host.mutedIn << 8;
    r.room.set_RoomNum(8);
    EXPECT_FALSE(r.room.Edit_Chat->isEnabled());
    EXPECT_FALSE(r.room.is_CanChatMsg);
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count("chat forbidden"), 1);

    TRoomRig o;
    o.host.mutedIn << 8;
    o.room.set_RMUserOwner(&o.me);
    o.room.set_RoomNum(8);
    EXPECT_TRUE(o.room.Edit_Chat->isEnabled());
}

} // namespace ichs_room_chat_test

namespace ichs_room_chat_test {

// The room-operation tips go into the pane once, at most three, and only when the setting asks;
// a diagram's line carries its sender's level and icon.
TEST(ICRoomChat, OperationTipsAndDiagramSender)
{
    TRoomRig r;
    QTemporaryDir dir;
    TTENROSettingInfoDic settings(dir.path(), false);
    tenroCtx().SETTING_DIC = &settings;
    r.host.tips = QStringList{"tip-one", "tip-two", "tip-three", "tip-four"};
    settings.INFO_USER_IsRmOpeTips = false;
    r.room.add_SysOpeTips();
    EXPECT_FALSE(r.room.Web_Chat->toHtml().contains("tip-one"));
    settings.INFO_USER_IsRmOpeTips = true;
    r.room.add_SysOpeTips();
    r.room.add_SysOpeTips();
    const QString html = r.room.Web_Chat->toHtml();
    EXPECT_EQ(html.count("tip-one"), 1);
    EXPECT_TRUE(html.contains("tip-three"));
    EXPECT_FALSE(html.contains("tip-four"));
    tenroCtx().SETTING_DIC = nullptr;

    TKZICQiPu rec;
    r.room.rec_UsScmDgm(diagram("d9", rec.get_SaveQiPuString()));
    EXPECT_TRUE(r.room.Web_Chat->toHtml().contains("icon-u1.png"));
}

} // namespace ichs_room_chat_test
