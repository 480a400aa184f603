#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CKZLgDlgIf.h"

#include <QMutex>
#include <QThread>

class QCheckBox;
class QLabel;
class QLineEdit;
class TKZClickLabel;
class TKZImgGdiBitBtn;
class TQPHall;
class TDlgKZUsActSel;
class TDlgPtLoginNw;
class TFmDoRgs;
class TFmDFPwNt;

// Reads what the dialog's pages need (data only); the pages are built on the main thread.
class TDlgLgLdRsThread : public QThread
{
    Q_OBJECT
public:
    explicit TDlgLgLdRsThread(TDlgPtLoginNw *dlg) : pdlg(dlg) { }

protected:
    void run() override;

private:
    TDlgPtLoginNw *pdlg;
};

// The login dialog: account by number or nickname, password, the saved accounts of the chosen
// kind, save-password and automatic-login boxes, and the find-password and registration pages.
class TDlgPtLoginNw : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgPtLoginNw(TQPHall *hall);
    ~TDlgPtLoginNw() override;

    TKZImgGdiBitBtn *SBtn_ToLogin = nullptr;
    QLineEdit *Edt_UsAct = nullptr, *Edt_UsPwd = nullptr;
    TKZImgGdiBitBtn *SBtn_SelActDw = nullptr;
    QCheckBox *CBx_SvPwd = nullptr, *CBx_AtDLgn = nullptr;
    TKZClickLabel *Lbl_SvPwd = nullptr, *Lbl_AtDLgn = nullptr;
    TKZClickLabel *Lbl_UsQPCap = nullptr, *Lbl_UsNKCap = nullptr;
    QLabel *Img_AcSelOk = nullptr, *Img_AcSelNo = nullptr; // the account-kind marks
    TKZClickLabel *Lbl_DoRegs = nullptr, *Lbl_DoFgPw = nullptr;
    QLabel *Lbl_IptNote = nullptr, *Img_IptNt = nullptr;
    QWidget *Img_UsIptBkBd = nullptr;
    QWidget *Pnl_FgtPwd = nullptr, *Pnl_DoRgs = nullptr;
    TFmDFPwNt *FmDFPwNt = nullptr; // the pages, built once the loader has finished
    TFmDoRgs *FmDoRgs = nullptr;
    QWidget *Shp_ActSel = nullptr;                      // dotted frame around the hovered kind caption
    QWidget *Pnl_LgBand = nullptr;                      // the white band behind the inputs
    QLabel *Img_LgPic = nullptr;                        // the login picture
    static constexpr int BANNER_H = TKZLgDlgIf::SHOW_H; // the login picture's band
    // The saved accounts' drop-down, built on first use.
    TDlgKZUsActSel *get_ActSel();

    int usact_frm = -1; // 2 by nickname, 3 by number
    int cls_mk = -1;    // -1 not logged in, 0 freed at the end, 1 logged in, 2 profile dialog
    QString act_Hint, pwd_Hint;
    QString fdpw_Url; // the find-password address, read by the loader

    static QString get_LgActMarkByFrm(int frm) { return frm == 3 ? QStringLiteral("brelk") : QStringLiteral("alias"); }
    static int get_LgActFrmByMark(const QString &mk) { return mk == QLatin1String("alias") ? 2 : 3; }

    void do_DLogin();
    void set_UsAct_Frm(int ufsfm, bool isforce);
    void ini_FstShowActInfo();
    void ini_FstUsInfo();
    // Fills the fields from the saved account at an index of the default kind (-1: none).
    void set_UsIfByUsAct(int actidx);
    QString get_UsLoginActMark() const { return get_LgActMarkByFrm(usact_frm); }
    void do_SetCtrlEnable(bool isenb);
    void doShow_DLgnNote(const QString &showstr);
    void doShowDlg_Note(const QString &showstr);
    void doShowDlg_UsActSel();
    void do_ShowPg_DRgs();
    void do_ShowPg_FdPwNt();
    void do_ShowRgsNtIf(const QString &ntstr);
    void do_TFndPwd();
    void do_NetJump(const QString &url);
    // Whether a height (from the dialog's top) lies in the login picture's link band.
    bool is_InLinkBand(int y) const;
    bool get_IsAllResOk() const;
    // Runs fn once the loader has finished (started when it has not been).
    void when_LoadRes(std::function<void()> fn);
    void do_LoadResOther();
    void to_PaintInnerBkImg(bool) override { }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ini_DicRes();
    void build_Pages();
    void SvPwd_Toggled(bool on);
    void AtDLgn_Toggled(bool on);
    void on_LoaderFinished();
    void start_Loader();

    TQPHall *m_hall;
    TDlgLgLdRsThread *thdrs_obj = nullptr;
    TDlgKZUsActSel *dlg_actsel = nullptr;
    mutable QMutex thd_sect_d;
    bool all_res_load = false;
    bool is_LdMRes = false, m_ldStarted = false, m_ldDone = false;
    QList<std::function<void()>> m_afterLoad;
};
