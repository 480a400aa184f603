#pragma once
#include "CFmEntRoomBase.h"

class QLabel;
class QMenu;
class QAction;

// A web-broadcast room: a room whose content is an outside web page. Without a web engine the
// tab shows the title, the room message and the address, and opens the page in the desktop's
// browser on entry and on Refresh (http and https addresses only). Managers may change the room
// message or delete the room.
class TFmNetBoc : public TFmEntRoomBase
{
public:
    explicit TFmNetBoc(QWidget *owner = nullptr);

    int32_t rm_chstp = 0;
    QString rm_nturl;
    QString rm_msg;

    QWidget *Pnl_LftBase = nullptr, *Pnl_BtnUs = nullptr, *Pnl_BtnMng = nullptr;
    QLabel *Lbl_Title = nullptr, *Lbl_Msg = nullptr, *Lbl_Url = nullptr;
    QPushButton *Btn_Refresh = nullptr, *Btn_RExtRoom2 = nullptr, *Btn_MngOpe = nullptr;
    QMenu *PMnu_MngOpe = nullptr;
    QAction *Mnu_UpdMsg = nullptr, *Mnu_DelRm = nullptr;

    int get_RoomType() const override { return 102; }
    int get_ChessType() const override { return rm_chstp; }
    QString get_FrameTitleInfo() override;
    void set_NetBocRmMsg(const QString &rmmsg) override;

    void ini_NtBocRmInfo(int32_t rmid, int32_t chstype, const QString &neturl, const QString &rmmsg);
    QString get_NetBocUrl() const { return rm_nturl; }
    // Opens the page; false (and a note in place of the page) for an address that is not http(s).
    bool ini_WebPage_Boc();
    bool reRefsh_WebPage_Boc() { return ini_WebPage_Boc(); }
    void reAlign_UsBtnPnl();
    void Mnu_UpdMsgClick();
    void Mnu_DelRmClick();

    // Only absolute http and https addresses with a host are opened.
    static bool is_SafeWebUrl(const QString &url);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void show_Info();
};
