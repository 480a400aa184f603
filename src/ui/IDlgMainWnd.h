#pragma once
#include <QString>
#include <QVector>
#include <cstdint>

class TQXMDlgMnger;

// A game server as the server-list popup shows it.
struct TDlgSrvItem
{
    int32_t sv_id = 0;
    QString sv_name;
    int32_t sv_usct = 0; // users on it, as the server list holds it
};

// What dialogs, popups and web panes ask of the main window. The main window implements it;
// tests use a recording fake. Every call is on the main thread.
class IDlgMainWnd
{
public:
    virtual ~IDlgMainWnd() = default;

    // ---- click channels of the web panes (values already checked for their kind)
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;      // room link
    virtual void web_UserClick(const QString &usid) = 0;    // user link
    virtual void web_DgmClick(const QString &dgmid) = 0;    // shared diagram link
    virtual void web_CntPlgClick(const QString &cntid) = 0; // club contest invitation link

    // Face markers of a chat text turned into face pictures.
    virtual QString parse_RecChatMsg(const QString &text) const = 0;
    // The program folder with a trailing "/".
    virtual QString RootPath_EXE() const = 0;

    // A dialog asks to be removed and freed later (posted, never synchronously).
    virtual void post_DelMsgDlg(int32_t dlgid) = 0; // from the short-message list
    virtual void post_DelQXMDlg(int32_t dgtp) = 0;  // from the single-instance register

    // ---- short messages and the user lists (kind 2 blocked, 3 friends)
    virtual void dotrs_UserReqSendShortMsg(const QString &usid, const QString &text) = 0;
    virtual void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual void dotrs_ReqDelUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    virtual bool IS_CanChatAll() const = 0;
    virtual int32_t get_FbtMsgDwct() const = 0; // seconds left of a chat ban
    virtual bool is_InWordShield(const QString &text) const = 0;

    // ---- servers
    virtual QVector<TDlgSrvItem> get_ServerList(int32_t &nowIndex) const = 0;
    virtual void set_NowServerUserCount(int32_t count) = 0;
    virtual int32_t get_HallUserCount() const = 0;
    virtual int32_t pmt_srv_maxct() const = 0;
    virtual QString lgurl_LoginPage() const = 0; // NTURL_LGFMPG
    virtual int32_t lgsz_w() const = 0;
    virtual void dts_DSnd_TrsSvKey(int32_t svid) = 0;

    // Opens the page where virtual money is bought.
    virtual void doPageUrl_BuyGold() = 0;

    // ---- the register of single-instance dialogs and the types kept in it
    virtual TQXMDlgMnger *get_QXMDlgMnger() = 0;
    static constexpr int DLGTP_SYSRWDIF = 202;  // the system-reward notice
    virtual int get_RmBetIfDlgType() const = 0; // the room-bet information dialog
};
