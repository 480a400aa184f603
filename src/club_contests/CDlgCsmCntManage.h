#pragma once
#include "CKZCsmMngRules.h"
#include "CKZDlgRpSkinIntface.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

class ICsmCntMngHost;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// The organiser console: the user's own club contests, their records fetched from the server,
// and page by page the organiser's work on the selected one. It reads the zone's records by id,
// sends through the general handler and redraws from the records when the zone hands it a reply.
class TDlgCsmCntManage : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgCsmCntManage(ICsmCntMngHost *host);
    ~TDlgCsmCntManage() override;

    // ---- state
    QHash<QString, bool> SfOwnCmc_All; // id -> record arrived
    QString sel_id;                    // the selected contest
    bool is_doNmCtOver = false;
    int32_t dt_ope = -1;

    // ---- controls
    QList<TKZImgGdiBitBtn *> tsbtn_list;
    TKZImgGdiBitBtn *SBtn_FreSh = nullptr;
    QTreeWidget *LstVw_SfCmc = nullptr;
    QStackedWidget *PgCtrl_All = nullptr;
    QWidget *Pnl_Content = nullptr;
    QLabel *Lbl_SfNoOwnCsmCt = nullptr;
    // page 1
    TKZImgGdiBitBtn *SBtn_BsMng_RgsStop = nullptr, *SBtn_BsMng_RgsCntn = nullptr, *SBtn_BsMng_CtStart = nullptr,
                    *SBtn_BsMng_RvcCnt = nullptr, *SBtn_GdbNmOver = nullptr, *SBtn_GmMng_UpStgIf = nullptr;
    QPlainTextEdit *Memo_GmMng_VtbLst = nullptr;
    // page 2
    QLineEdit *Edt_BsMng_SfIjt = nullptr, *Edt_BsMng_Addivt = nullptr, *Edt_BsMng_IJtMnyMin = nullptr,
              *Edt_BsMng_AsgWin = nullptr;
    TKZImgGdiBitBtn *SBtn_BsMng_Addivt = nullptr, *SBtn_BsMng_IjtDoUpd = nullptr;
    QCheckBox *CkBx_BsMng_PmtIjtMny = nullptr, *Chk_OwnSigWin = nullptr;
    QWidget *Pnl_BsMng_OthSdMny = nullptr;
    QComboBox *Cbx_BsMng_AsgWin = nullptr;
    QLabel *Lbl_BsMng_SfDtWin = nullptr; // the caption of the team box
    QLabel *Lbl_BsMng_AsgWin = nullptr;  // PSITRDT: the nickname edit's own
    QLabel *Lbl_CtStgInfoCap = nullptr;
    QTreeWidget *LstVw_RwdPrew = nullptr;
    // Who loses the reward by the chess rules; GRPDSDT: whole team or every member.
    QLabel *Lab_RwdFbd = nullptr, *Lab_Gdb_RwdIsGp = nullptr;
    // page 3
    QComboBox *Cbx_RgsMng_RmUsLst = nullptr;
    QTreeWidget *LstVw_RgsMng_OriUsLst = nullptr, *LstVw_RgsMng_RmvUsLst = nullptr;
    TKZImgGdiBitBtn *SBtn_RgsMng_TnRgt = nullptr, *SBtn_RgsMng_TnLft = nullptr, *SBtn_RgsMng_RmUs = nullptr,
                    *SBtn_RgsUs_ReSet = nullptr, *SBtn_DtOut_RgsUs = nullptr;
    QLabel *Lbl_UsTotal = nullptr;
    QLabel *Lbl_RgsMng_RmUsLst = nullptr; // the caption of the registrants marked for removal
    QLabel *Lbl_RgsMng_OriCap = nullptr;  // the registrants' caption where no team box is shown
    // page 4
    QRadioButton *Rbtn_VtbOpe_SysRnd = nullptr, *Rbtn_VtbOpe_SelfOpe = nullptr;
    TKZImgGdiBitBtn *SBtn_SelfOpeUsGmOdr = nullptr, *SBtn_DtOut_NowVtb = nullptr, *SBtn_DtOut_UsScr = nullptr,
                    *SBtn_DtOut_HisVtb = nullptr;
    QTreeWidget *LstVw_VtbIf_OpeRst = nullptr;
    // page 5
    QCheckBox *ChkBx_GmVtSelAll = nullptr;
    QTreeWidget *LstVw_GmMng_VtbLst = nullptr;
    TKZImgGdiBitBtn *SBtn_GmTmUpd = nullptr, *SBtn_GmMng_CrtGmRm = nullptr, *SBtn_GmMng_RvkGmRm = nullptr,
                    *SBtn_GmMng_GmReady = nullptr;
    // page 6, 7
    QComboBox *Cbx_UsScr_UsLst = nullptr;
    QTreeWidget *LstVw_UsScr = nullptr, *LstVw_VtbIf_His = nullptr;
    QMenu *PMnu_DtOut = nullptr;

    // ---- entry points of the zone
    void ini_AllSelfOwnCnt();
    void AddOneSelfCmcBaseIf(const TKZQXContestInfo &sum);
    void rec_OneCsmCntClrInfo(const QString &cntid);
    void addLstVw_CntInfo(const QString &cntid);
    void dRec_OneCntDel(const QString &cntid);
    void do_FreshRgsUsLst(const QString &cntid);
    // A record request of the console was refused: the contest is dropped from the wait.
    void rec_ClrIfRefused(const QString &cntid);

    // ---- replies
    void dNtRec_CmC_Ope(const QString &cntid);
    void dNtRec_CmC_OpeErr(const QString &cntid, int32_t code);
    void dRec_GdpNmOverOk(const QString &cntid);
    void dRec_GdpNmOverErr(const QString &cntid, int32_t code);
    void dRec_CmC_StgIfUpd(const QString &cntid, const QString &text);
    void dRec_CmC_StgIfUpd_Err(int32_t code);
    void dRec_CmC_RgsUsUpd(const QString &cntid);
    void dRec_CmC_RgsUsUpdErr(int32_t code);
    void dRec_CmC_CsVtbLstOk(const QString &cntid, int32_t mode);
    void dRec_CmC_CsVtbLstErr(const QString &cntid, int32_t code);
    void dRec_CmC_VtbOpe(const QString &cntid, int32_t opmark, bool isauto);
    void dRec_CmC_VtbOpeErr(int32_t code);
    void dRec_CmC_GmTmUpd(const QString &cntid);
    void dRec_CmC_GmTmUpd_Err(int32_t code);
    void dRec_CmC_AddIvt(const QString &cntid);
    void dRec_CmC_AddIvtErr(const QString &cntid, int32_t code);
    void dRec_CmC_UpdIvt(const QString &cntid);
    void dRec_CmC_UpdIvtErr(int32_t code);

    // ---- operations
    void doSel_OneCnt(const QString &cntid);
    void doRefresh_SelCnt();
    void sel_LftToolBtn(int page);
    int get_ShownPage() const;
    void dSnd_StgOpe(int32_t opemark);
    void dSnd_GdpNmOver();
    void dSnd_CmC_StgIfUpd();
    void dSnd_CmC_RgsUsUpd();
    void dSnd_CmC_CsVtbLst();
    void doOpeVtb(int32_t opmark);
    void dSnd_CmC_GmTmUpd();
    void dSnd_CmC_AddIvt();
    void dSnd_CmC_UpdIvt();
    void doDtOut_RgsUs(bool xls);
    // The export of the table chosen by dt_ope (1 registrants, 2 results, 3 pairings, 4 history).
    void doDtOut(bool xls);
    void doDtOut_List(QTreeWidget *lv, const char *capKey, bool xls);
    void doSel_RgsUsCbx();
    void doSel_OneGpUsr();
    // The move buttons of the registrant lists follow the chosen rows and the record's stage.
    void upd_RgsMoveBtns();
    void move_RgsUs(bool toRemove);
    void do_SelAllNorNowGmVtb();
    // Game ids of the checked rows of the game list, in row order.
    QStringList get_NowSelGmIds() const;
    // How a cell of the game list is drawn: the pairing's colours and the players' states.
    TKZQXLvCellStyle get_GmCellLook(int row, int col) const;
    bool is_Waiting() const { return m_Waiting; }
    const TKZCsmMngView &view() const { return m_View; }

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // Runs a modal dialog (tests answer it); its result.
    static std::function<int(QDialog *)> modal_Runner;
    // Opens a format's pairing table (the pairing dialogs); -1 when none is there.
    using TVtbDlgOpener = std::function<int(QWidget *owner, const QString &cntid, bool editable)>;
    static TVtbDlgOpener vtb_DlgOpener;
    // Opens the registrant move dialog; -1 when none is there.
    static std::function<int(QWidget *owner, const QString &cntid)> rgs_MoveDlgOpener;
    // How long a request may go unanswered before the console gives up waiting.
    static int wait_GuardMs;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void build_Pages();
    QWidget *page(int i);
    void setCtrlSk_Enb(bool enb, const QString &status);
    void set_Wait();
    void ope_Ok(bool box);
    void ope_Err(int32_t code);
    void show_Msg(const QString &text);
    void fill_Row(QTreeWidgetItem *it, const TKZQXContestInfo &sum);
    QTreeWidgetItem *row_Of(const QString &id) const;
    void select_Row(const QString &id);
    bool all_Arrived() const;
    void fill_Lists(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec);
    // A text export over an existing file asks first.
    bool may_Replace(const QString &file);
    void fill_Money(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec);
    void apply_View(const TKZCsmMngView &v);
    void fill_Pairings(const TKZQXCsmCntClrInfo &rec);
    bool known(const QString &cntid) const { return row_Of(cntid) != nullptr; }
    // The selected summary and record, looked up again; null when gone.
    const TKZQXContestInfo *sel_Base() const;
    TKZQXCsmCntClrInfo *sel_Rec() const;
    int run_Modal(QDialog *d);

    ICsmCntMngHost *m_Host;
    TKZCsmMngView m_View;
    bool m_Waiting = false;
    QTimer *m_WaitGuard = nullptr;
};
