#include "CRoomChatPane.h"

#include "CKZWebBSUtil.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QCursor>
#include <QTextBrowser>

TRoomChatPane::TRoomChatPane(QWidget *owner, QTextBrowser *browser, IRoomUsersChatHost *host, TRoomUserMenu *menu)
    : QObject(owner), Host(host), Menu(menu), Web(new TKZWebBSUtil(owner, browser))
{
    // The room decides what a click means; the main window is not told besides.
    Web->Report_MainWnd = false;
    Web->add_CmimHook();
    // After the pane's own clearing, which drops the hook.
    connect(Web->MnWBFontOpe_ClrCnt, &QAction::triggered, Web, &TKZWebBSUtil::add_CmimHook);
    connect(Web, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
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

bool TRoomChatPane::send_Line(const QString &text)
{
    return send_Filtered(Host, room_Num ? room_Num() : 0, text, [this](const QString &tip) { add_Msg(tip); });
}

bool TRoomChatPane::send_Filtered(IRoomUsersChatHost *host, int32_t rmid, const QString &text,
                                  const std::function<void(const QString &)> &tip)
{
    if (text.isEmpty() || !host)
        return false;
    if (host->is_InWordShield(text)) {
        if (tip)
            tip(host->get_SysTipsWordCivility());
        return false;
    }
    host->dotrs_SendChatTxtMsg(rmid, text);
    return true;
}
