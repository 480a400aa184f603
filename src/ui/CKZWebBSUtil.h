#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAction;
class QMenu;
class QTextBrowser;
class QWidget;

// One chat or notice pane: a text browser holding a growing page. Fragments are appended at the
// end and scrolled to; the text size can be changed and the pane cleared from its menu. The click
// channels of the fragments (user, diagram, room and club-contest links) become links
// "tenro://set_pm/<value>" and reach the main window; only http and https addresses are opened,
// in the desktop's browser. The pane keeps the most recent WEB_MAX_LINES lines.
class TKZWebBSUtil : public QObject
{
    Q_OBJECT
public:
    static constexpr int WEB_MAX_LINES = 1000;
    static constexpr int DFT_FT_SIZE = 12; // pixels
    static constexpr int MAX_FT_SIZE = 21, MIN_FT_SIZE = 9;

    TKZWebBSUtil(QWidget *owner, QTextBrowser *browser);
    ~TKZWebBSUtil() override;

    QMenu *PopMenu_WBFontOpe = nullptr;
    QPointer<QTextBrowser> WebBs_SShow;
    QAction *MnWBFontOpe_IncSz = nullptr, *MnWBFontOpe_DecSz = nullptr, *MnWBFontOpe_DftSz = nullptr,
            *MnWBFontOpe_ClrCnt = nullptr;
    // The separator above the clearing entry.
    QAction *MnSplit_N3 = nullptr;

    void add_WebShowMsg(const QString &html);
    void scroll_AutoToBottom();
    void inc_WbFtSize();
    void dec_WbFtSize();
    void dft_WbFtSize();
    void clr_AllWBInfo();
    void reset_WebFont();
    // The font family of a pane's text by the setting: the program's normal font, or the pane's own.
    static void reset_WebFontFamily(QTextBrowser *browser);
    // Room links ask to enter the room from now on (until the pane is cleared).
    void add_CmimHook();
    // The same, and again after every clearing, as each load of the page hooks them.
    void keep_CmimHook();
    // A pane whose text cannot be brought back: its menu has the font entries only.
    void hide_ClrCnt();

    // Off for panes whose clicks mean something else (the face grid): only the signals then.
    bool Report_MainWnd = true;
    // The pane whose link the main window is being told of (null outside that call): the window
    // acts only on the panes it owns.
    static const TKZWebBSUtil *reporting_Pane();

    int ft_Size() const { return ftsize; }
    bool is_CmimHooked() const { return cmrm_hooked; }

    // The fragments' script calls onclick=set_xx("value") on anchors and pictures turned into links.
    static QString trs_ClickChannels(const QString &html);
    // The messages' pure red reads 3.8 : 1 on the pane's light face; shown a darker red instead.
    static QString readable_Colours(const QString &html);
    // Channel ("set_pm", "set_scdg", "set_cmrm", "set_ct_plg") and decoded value of a pane link.
    static bool parse_ClickUrl(const QUrl &url, QString &channel, QString &value);
    // Where a clicked link goes (also called by the browser's anchor signal).
    void do_LinkClicked(const QUrl &url);

signals:
    void userClicked(const QString &usid);
    void dgmClicked(const QString &dgmid);
    void roomClicked(int rmid);
    void cntPlgClicked(const QString &cntid);

private:
    static const TKZWebBSUtil *s_Reporting;
    void load_Skeleton();
    void apply_Font();

    QPointer<QWidget> Parnt_Owner;
    bool cmrm_hooked = false;
    bool cmrm_keep = false;
    bool has_body = false;
    int ftsize = DFT_FT_SIZE;
};
