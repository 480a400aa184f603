#pragma once
#include "CKZCsmCrtRules.h"
#include "CKZDlgRpSkinIntface.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TKZImgGdiBitBtn;

// The creation wizard of a club contest, one per format (the subclasses below). It checks each
// page when the user moves on, sends one creation request and then waits hidden: the server's
// answer closes it (success) or shows it again with everything typed (refusal).
class TDlgCsmCtCrtBase : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCsmCtCrtBase(int32_t cttype, int32_t chstype);
    ~TDlgCsmCtCrtBase() override;

    int32_t get_CntType() const { return m_CtType; }
    // The register number of the format (60..64, 71).
    static int get_DlgType(int32_t cttype);

    // ---- state
    int opestep_idx = 1;
    std::array<TKZQXCsmCntRgsRstnInfo, 4> rgslmt;
    std::unique_ptr<TKZQXCsmCntRwdMng> rwd_mng;
    int32_t max_plgrnd = -1;

    // ---- controls (absent ones stay null for the format)
    QLineEdit *Edt_FQ_CtNm = nullptr;
    QLabel *Lbl_CtNameSgs = nullptr;
    QPlainTextEdit *Mo_FQ_Note = nullptr;
    QComboBox *Cbx_FQ_TmAll = nullptr, *Cbx_FQ_TmStep = nullptr, *Cbx_FQ_TmSnd = nullptr;
    QLabel *Lbl_FQ_TmStep = nullptr, *Lbl_FQ_TmSnd = nullptr;
    QComboBox *Cbx_FQ_SOffOpe = nullptr;
    QCheckBox *ChkBx_ChsFullScreen = nullptr, *ChkBx_GONoJudge = nullptr;
    std::array<QLineEdit *, 4> Edt_FQ_Set{};
    std::array<QComboBox *, 4> Cbx_FQ_UsLmt{};
    std::array<TKZImgGdiBitBtn *, 4> Btn_FQ_UsLmt{};
    QComboBox *Cbx_FQ_RndTp = nullptr; // PSFANQI series, GRPPCHG team count
    QRadioButton *Rbtn_GpOdRmd = nullptr, *Rbtn_GpOdForm = nullptr;
    QLabel *Lbl_GpOdForm = nullptr;
    QLineEdit *Edt_PrT_CtRdCut = nullptr;
    QCheckBox *ChBox_UsRgsAdIf = nullptr;
    QLineEdit *LbEdt_MaxGmCt = nullptr;
    QLineEdit *Edt_FQ_SfMny = nullptr, *Edt_FQ_RgsMny = nullptr, *Edt_FQ_IJtMny = nullptr;
    QCheckBox *CkBx_FQ_PJtMny = nullptr;
    QWidget *Pnl_IjtBase = nullptr;
    QRadioButton *Rdn_FQ_DtWinA = nullptr, *Rdn_FQ_DtWinB = nullptr, *Rdn_FQ_DtNone = nullptr;
    QComboBox *Cbx_GpG_AsgWin = nullptr;
    std::array<QLineEdit *, 4> Edt_RwdMny{};
    QRadioButton *Rbtn_RwdGp = nullptr, *Rbtn_RwdPs = nullptr;
    QFrame *Shp_RwdGp = nullptr, *Shp_RwdPs = nullptr;
    std::array<QLineEdit *, 2> Edt_RwdGp{}, Edt_RwdPs{};
    QComboBox *Cbx_RwdOrd = nullptr;
    QLineEdit *LbEdt_RwdOrd_Cut = nullptr;
    std::array<TKZImgGdiBitBtn *, 3> SBtn_RwdSet_N{};
    QLineEdit *LbEdt_RwdOrd = nullptr, *LbEdt_RwdCop = nullptr, *LbEdt_RwdDmd = nullptr;
    QCheckBox *ChkBox_RwSetAll = nullptr;
    TKZImgGdiBitBtn *SBtn_RwdSet = nullptr;
    QTreeWidget *LstVw_RwdPrew = nullptr;
    QCheckBox *Chk_RwdFbd = nullptr;
    QLabel *Lab_RwdFbd = nullptr, *Lbl_Status = nullptr;
    QLabel *Lab_RwdNote = nullptr; // the double-elimination reward note
    QStackedWidget *PgCtrl_All = nullptr;
    TKZImgGdiBitBtn *Btn_Pres = nullptr, *Btn_Next = nullptr, *Btn_Cancel = nullptr, *Btn_Help = nullptr;

    // ---- operations
    void Btn_NextClick();
    void Btn_PresClick();
    void Btn_CancelClick();
    void set_OpeStep(int step);
    int page_Count() const;
    // The inputs as typed.
    TKZCsmCrtInput get_Input() const;
    void cvd_UsLmt(int side);
    void ShowDlg_CsmCtRgsAsg(int side);
    void Cbx_FQ_RndTpChange();
    void toSet_RwdInfo(int32_t seq, const QString &amount);
    void to_SetPlgRwd();

    // The server's answer to this dialog's request: shown again with its inputs and the text.
    void rec_CrtRefused(const QString &msg);
    bool is_WaitAnswer() const { return m_Waiting; }

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // Edits the details of an entry limit (the pickers); null leaves the detail buttons disabled.
    using TRgsPicker = std::function<bool(QWidget *owner, int32_t cttype, TKZQXCsmCntRgsRstnInfo &lmt)>;
    static TRgsPicker rgs_Picker;
    // Whether a club contest of that name exists (the zone answers).
    static std::function<bool(const QString &)> name_Taken;
    // Called after the request left: the main window shows its wait box.
    static std::function<void(int32_t cttype)> on_Sent;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void build_Page1(QWidget *pg);
    void build_PageMoney(QWidget *pg);
    void build_PagePrize(QWidget *pg);
    void ini_CtReqData();
    void do_GmChsTpSel();
    void enter_Page(int step);
    bool chk_Page(int step);
    void do_CreateCnt();
    void show_Chk(const TKZCsmChk &c);
    void show_RwdPreview();
    void refill_TopPrizes();
    int side_Count() const;

    int32_t m_CtType;
    int32_t m_ChsType;
    bool m_Waiting = false;
    bool m_Closed = false;
};

class TDlgCsmCtCrtFQ : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtFQ(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_FQ, chstype) { }
};
class TDlgCsmCtCrtPdb : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtPdb(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_PDB, chstype) { }
};
class TDlgCsmCtCrtGdb : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtGdb(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_GDB, chstype) { }
};
class TDlgCsmCtCrtGpg : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtGpg(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_GPG, chstype) { }
};
class TDlgCsmCtCrtPrT : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtPrT(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_PRT, chstype) { }
};
class TDlgCsmCtCrtPlg : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    explicit TDlgCsmCtCrtPlg(int32_t chstype) : TDlgCsmCtCrtBase(CSMCT_PLG, chstype) { }
};

// A new wizard of the format (11-16), or null.
TDlgCsmCtCrtBase *crt_CsmCtCrtDlg(int32_t cttype, int32_t chstype);
