#pragma once
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QTimer;
class TKZImgGdiBitBtn;
class TQXMForm;
class TTenroImage;

// The window's right tool bar: its ten buttons and their attention flashes, the tool-box menu,
// the window's skin redrawn on it, and the web pages it opens.
class TQXMToolBar
{
public:
    explicit TQXMToolBar(TQXMForm &form) : m_F(form) { }

    // Made once with the window (with the call-manager button of the tab strip); the captions
    // and icons once the language and resources are loaded.
    void build_RightTools();
    void set_RightToolTexts();
    // Buttons 1 to 10: help, settings, records, recordings, shop, club, contests, tool box,
    // forum, mail.
    TKZImgGdiBitBtn *btn(int idx) const;
    void Btn_BaseToolsClick(int idx);
    void doRBtn_Vid();
    void doRBtn_Cnt();
    void opendlg_UpdSvd();

    // The mail button: enabled, drawn normal (or highlighted), its flash started or stopped.
    void mail_Enable(bool on);
    void mail_Normal(bool normal);
    void mail_Flash(bool on);
    void club_Enable(bool on);
    void club_Flash(bool on);
    // A flash is counting down or has left its button lit.
    bool mail_Flashing() const;
    bool club_Flashing() const;
    // Both marks off and both buttons drawn normal: a new login starts without them.
    void reset_Atten();
    // One step of the flashes (the timer's tick).
    void Timer_GrpAttenTimer();
    // true: the normal look; false: highlighted.
    static bool is_RgtBtnNormal(const TKZImgGdiBitBtn *sbtn);
    // The tool bar's button look (the title bar's change-server button takes it too).
    void setRgtBtn_Ope(TKZImgGdiBitBtn *sbtn, bool isoristy);

    // A new window skin: the window, the tool bar and the held dialogs take it.
    void reDraw_BkImg(const QImage &skpic);
    void reDraw_RightTools();

    // The shop button, which opens the wallet in this client; the shop's and gold's pages.
    TKZImgGdiBitBtn *wallet_Btn();
    void open_BuyGold();
    void open_Shop();
    void doNet_QXHomeQPNetPage();
    // Only http and https addresses leave the program; false for anything else, and when no
    // browser started (the user is given the address).
    bool open_WebUrl(const QString &url);

    // Opens an address in the desktop's browser (tests watch it here).
    std::function<bool(const QUrl &)> m_UrlOpener; // false: no browser could be started
    // Where the tool-box menu pops up (tests answer it instead of a menu loop).
    std::function<void(QMenu *, const QPoint &)> m_MenuPopper;

private:
    void doRBtn_Help();
    void doRBtn_Set();
    void doRBtn_QP();
    void doRBtn_Shop_BuySts();
    void doRBtn_AssTool();
    void doRBtn_BBS();
    void Mnu_CRTQPJ_GOClick();
    void setRgtBtn_Ope_Grp(bool isoristy);
    void reDraw_InMemDlgs();
    // Without a web engine the target opens in the desktop's browser; the password never goes
    // into a page.
    void doNet_LogAndJump(const QString &dircturl);

    TQXMForm &m_F;
    TTenroImage *Image_RgtToolBk = nullptr;
    TKZImgGdiBitBtn *Btn_BaseTools[11] = {};
    QMenu *PMnu_AssTol = nullptr;
    QAction *Mnu_CrtSgfMaker = nullptr, *Mnu_CRTQPJ_GO = nullptr, *Mnu_UpdSVd = nullptr;
    QTimer *Timer_GrpAtten = nullptr;
    int atten_grp_idx = -1, atten_mail_idx = -1;
    bool istn_grp = false, istn_mail = false;
};
