/*
 * Connects a text browser and an input line to a room. Clicked links go to the user menu, the host
 * or the pane's own signal, and typed lines reach the host after a word filter. Tips and the
 * filter's notice appear in the pane through add_Msg.
 */
#include "CRoomChatPane.h"

#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CRoomUserMenu.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "IRoomUsersChatHost.h"

#include <QCursor>
#include <QLineEdit>
#include <QTextBrowser>

TRoomChatPane::TRoomChatPane(QWidget *owner, QTextBrowser *browser, IRoomUsersChatHost *host, TRoomUserMenu *menu)
    : QObject(owner), Host(host), Menu(menu), Web(new TKZWebBSUtil(owner, browser))
{
    // The room decides what a click means; the main window is not told besides.
    Web->Report_MainWnd = false;
    Web->keep_CmimHook();
    if (browser)
        TKZChatPaneGuard::install(nullptr, {}, browser);
    connect(Web, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
        // Menu is read at the click, so set_Menu may still supply it after construction.
        if (Menu)
            Menu->popup(usid, QCursor::pos());
    });
    connect(Web, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });
    connect(Web, &TKZWebBSUtil::dgmClicked, this, &TRoomChatPane::dgmClicked);
}

void TRoomChatPane::add_Msg(const QString &html)
{
    Web->add_WebShowMsg(html);
}

void TRoomChatPane::reset_WebFont()
{
    Web->reset_WebFont();
}

void TRoomChatPane::set_Entry(QLineEdit *edit, std::function<void()> send)
{
    if (!edit || !send)
        return;
    Entry = edit;
    connect(edit, &QLineEdit::returnPressed, this, [edit, send] {
        if (edit->isEnabled())
            send();
    });
    // The lambda above holds its own copy of send, so it must be made before send is moved away
    // here.
    TKZChatPaneGuard::install(edit, std::move(send), nullptr);
}

bool TRoomChatPane::add_RmOpeTips(int count)
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (Tips_Added || !st || !st->INFO_USER_IsRmOpeTips || !Host)
        return false;
    // Set only after the tests, so a call made while the setting is off does not use up the one
    // showing.
    Tips_Added = true;
    const QStringList tips = Host->get_SysOpeTipInfo_RmOpe();
    for (int i = 0; i < tips.size() && i < count; ++i)
        add_Msg(tips[i]);
    return true;
}

bool TRoomChatPane::send_Line(const QString &text)
{
    // Without room_Num the line goes out under room number 0.
    return send_Filtered(Host, room_Num ? room_Num() : 0, text, [this](const QString &tip) { add_Msg(tip); });
}

bool TRoomChatPane::send_Filtered(IRoomUsersChatHost *host, int32_t rmid, const QString &text,
                                  const std::function<void(const QString &)> &tip)
{
    if (text.isEmpty() || !host)
        return false;
    // Tested before sending: a held line never reaches the host, and false lets the caller keep
    // the text.
    if (host->is_InWordShield(text)) {
        if (tip)
            tip(host->get_SysTipsWordCivility());
        return false;
    }
    host->dotrs_SendChatTxtMsg(rmid, text);
    return true;
}
