#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "IKZMailHost.h"

#include <QList>
#include <QPointer>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKZClickLabel;
class TKZImgGdiBitBtn;
class TKZUsMailMng;
class IKZMailDlgNet;

// The mailbox: a column of box buttons on the left and, on the right, the write form, the six
// box lists and a mail view. It shows what the mail model holds and sends the requests; the
// model reports the replies back through IKZMailDlg. Rows keep the mail id and find their
// record in the model, so a record the model has freed is never touched.
class TDlgQXUserMail : public TKZDlgRpSkinIntface, public IKZMailDlg
{
    Q_OBJECT
public:
    static constexpr int DLGTP_USERMAIL = 100;
    static constexpr int TITLE_MAXLEN = 30;
    static constexpr int CONT_MAXLEN = 300;
    static constexpr int MSG_SHOWTM = 20;

    TDlgQXUserMail(TKZUsMailMng *mng, IKZMailDlgNet *net);
    ~TDlgQXUserMail() override;

    // One set of the controls of a box page (index 0 is the received box).
    struct TBoxPage
    {
        QTreeWidget *LstVw = nullptr;
        QCheckBox *ChkBx_SelAll = nullptr;
        TKZClickLabel *Lbl_SelAll = nullptr;
        TKZImgGdiBitBtn *SBtn_DelSel = nullptr, *SBtn_DelAll = nullptr, *SBtn_ReqMore = nullptr;
        QLabel *Lbl_CtNt = nullptr;
    };

    QWidget *Pnl_LftBase = nullptr;
    TKZImgGdiBitBtn *SBtn_Lft_1 = nullptr, *SBtn_Lft_2 = nullptr, *SBtn_Lft_3 = nullptr, *SBtn_Lft_4 = nullptr,
                    *SBtn_Lft_5 = nullptr, *SBtn_Lft_6 = nullptr, *SBtn_Lft_7 = nullptr;
    TKZClickLabel *Lbl_AutoDlg = nullptr;
    QCheckBox *Chk_AutoDlg = nullptr;
    QStackedWidget *PgCtrl_All = nullptr;
    std::array<QWidget *, 8> Pnl_Tb{}; // TbSht_1 ... TbSht_8
    QWidget *TbSht_8 = nullptr;        // mail view
    // write page
    QLineEdit *Edt_Sd_Us = nullptr, *Edt_Sd_Title = nullptr;
    QTextEdit *RhEdt_WrtMail = nullptr;
    QLabel *Lbl_Sd_Us = nullptr, *Lbl_Sd_Title = nullptr, *Lbl_Sd_Us_Nt = nullptr, *Lbl_Sd_Title_Nt = nullptr;
    TKZImgGdiBitBtn *SBtn_Sd_Clr = nullptr, *SBtn_Sd_Send = nullptr;
    // box pages, boxes 1 to 6
    std::array<TBoxPage, 6> boxPg;
    // mail view
    QLineEdit *Edt_Mct_Us = nullptr, *Edt_Mct_DT = nullptr, *Edt_Mct_Title = nullptr, *Edt_Mct_UsRpt = nullptr;
    QTextEdit *RhEdt_Mct = nullptr;
    QLabel *Lbl_Mct_Us = nullptr, *Lbl_Mct_DT = nullptr, *Lbl_Mct_Title = nullptr, *Lbl_Mct_UsRpt = nullptr,
           *Lbl_Mct_UsRptNt = nullptr;
    TKZImgGdiBitBtn *SBtn_Mct_Pres = nullptr, *SBtn_Mct_Next = nullptr, *SBtn_Mct_Del = nullptr,
                    *SBtn_Mct_Fav = nullptr, *SBtn_Mct_Rpt = nullptr, *SBtn_Mct_Reply = nullptr;
    // waiting cover
    QWidget *Pnl_WtInfoBase = nullptr;
    QLabel *Lbl_WtMsg = nullptr;

    QList<TKZImgGdiBitBtn *> lftbt_list;
    QList<QWidget *> tbsht_list;
    bool hs_rwpgctrl = false;
    QTreeWidget *nmail_lstvwctrl = nullptr;
    int32_t nmail_dir = 0;
    int nmail_idx = -1;
    QString nmail_id;
    bool nmail_idx_full = true;

    // Opening on a user to write to.
    void doShow_WriteToUser(const QString &nick);
    void doShow_WriteToUser(const QString &nick, const QString &title);

    // IKZMailDlg
    void dNtRec_MoreMailLst(int32_t box, const QList<TKZUsMailInfo *> &added) override;
    void dNtRec_MailContInfo(TKZUsMailInfo *mail) override;
    void dNtRec_MailContInfo(int32_t code) override;
    void dNtRec_WritMail(TKZUsMailInfo *mail) override;
    void dNtRec_WritMail(int32_t code) override;
    void dNtRec_NewMail(TKZUsMailInfo *mail) override;
    void dNtRec_FavMail(int32_t srcbox, TKZUsMailInfo *mail) override;
    void dNtRec_FavMail(int32_t code) override;
    void dNtRec_RptMail(int32_t box, TKZUsMailInfo *mail) override;
    void dNtRec_RptMail(int32_t code) override;
    void dNtRec_DelMailSel(int32_t box, const QStringList &ids) override;
    void dNtRec_DelMailSel(int32_t code) override;
    void dNtRec_DelMailAll(int32_t box) override;
    void dNtRec_DelMailAllErr(int32_t code) override;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // Handlers (public so that the program and the tests drive them alike).
    void FormShow();
    void LftBtnClick(int idx); // 0 write ... 6 report
    void SelAllClick(int32_t box);
    void SelAllLabelClick(int32_t box);
    void DelSelClick(int32_t box);
    void DelAllClick(int32_t box);
    void ReqMoreClick(int32_t box);
    void LstVwDblClick(int32_t box);
    void SBtn_Mct_PresClick();
    void SBtn_Mct_NextClick();
    void SBtn_Mct_DelClick();
    void SBtn_Mct_FavClick();
    void SBtn_Mct_RptClick();
    void SBtn_Mct_ReplyClick();
    void SBtn_Sd_ClrClick();
    void SBtn_Sd_SendClick();

    // What the tests look at.
    QTreeWidget *get_BoxList(int32_t box) const;
    TKZUsMailInfo *get_RowMail(int32_t box, int row) const;
    QWidget *get_ActivePage() const;
    QWidget *get_BoxPage(int32_t box) const;
    bool is_Busy() const { return busy; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TKZUsMailMng *mng_;
    IKZMailDlgNet *net_;
    bool busy = false;
    bool closed_ = false;
    int pressed_lft = -1;
    void finish_Close();

    void crt_Controls();
    void crt_BoxPage(int32_t box);
    void crt_MailView();
    void crt_WritePage();
    void set_AllTexts();
    void ini_ListView(int32_t box);

    void set_Busy(bool b);
    void restore_BtnStates();
    void show_Msg(const QString &text);
    void show_ErrCode(int32_t code);
    static bool is_Manager();

    int32_t box_OfList(const QTreeWidget *lv) const;
    QString row_Id(const QTreeWidgetItem *it) const;
    TKZUsMailInfo *row_Mail(int32_t box, const QTreeWidgetItem *it) const;
    QTreeWidgetItem *crt_Row(int32_t box, const TKZUsMailInfo *m) const;
    void set_RowLook(QTreeWidgetItem *it, const TKZUsMailInfo *m) const;
    void add_Row(int32_t box, const TKZUsMailInfo *m, bool atTop);
    void remove_RowsOfId(int32_t box, const QString &id);
    int find_Row(QTreeWidget *lv, const QString &id) const;
    void fill_Lists();
    void refresh_Box(int32_t box);

    void select_Page(int idx); // 0 write, 1..6 boxes
    void select_BoxPage(int32_t box) { select_Page(box); }
    void press_LftBtn(int idx);
    void open_Row(QTreeWidget *lv, int row);
    void show_Mail(TKZUsMailInfo *m, bool fromReply);
    void show_RowAfterRemove();
};
