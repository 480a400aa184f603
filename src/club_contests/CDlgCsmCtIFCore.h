#pragma once
#include "CDlgCsmCtIfInterface.h"
#include "CKZCsmCtIfRules.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TKZImgGdiBitBtn;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QWidget;

// The information view of a club contest, one core for all six formats: pages of base
// information, funds, registrants, current and past pairings and the managers' page. What the
// formats differ in (sides, injection target, pairing pages, normal end, validation, league games)
// comes from the kind and the view state of TKZCsmCtIfRules.
class TDlgCsmCtIFCore : public TDlgCsmCtIfInterface
{
    Q_OBJECT
public:
    struct TKind
    {
        int32_t cttype;
        int32_t dlgtype;
        const char *tpkey;    // caption key of the format
        bool nowHisApart;     // current and past pairings on separate pages
        bool refreshOnRgsErr; // a refused registration shows the record again
        bool waitPanel;       // a wait note over the disabled content for every request, no status texts
    };
    enum TPage { PG_BASE, PG_FUND, PG_USER, PG_VTBNOW, PG_VTBHIS, PG_MNG, PG_COUNT };
    static constexpr int MAXSIDES = 4;

    TDlgCsmCtIFCore(ICsmCtIfHost *host, const TKind &kind);
    ~TDlgCsmCtIFCore() override;
    const TKind &kind() const { return m_Kind; }

    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void to_ShowCntClrInfo(const TKZQXCsmCntClrInfo *cntinfo) override;
    void doRefresh_SelCnt() override;
    void doRec_AppRgsCtOk() override;
    void doRec_AppRgsCtErr(int32_t errcode) override;
    void doRec_IjtCtOk(const QString &cntid, const QString &ivtusid, const QString &ivtusnick, const QString &ivtcount,
                       const QString &assigwin) override;
    void doRec_IjtCtErr(const QString &cntid, int32_t errcode) override;
    QString get_CsmCntSeqId() const override { return cnt_seqid; }
    void doRec_Mng_CtPreDelOk(const QString &cntid, const QString &predelnote) override;
    void doRec_Mng_CtPreDelErr(const QString &cntid, int32_t errcode) override;
    void doRec_Mng_CtDestroyOk(const QString &cntid) override;
    void doRec_Mng_CtDestroyErr(const QString &cntid, int32_t errcode) override;
    void doRec_Mng_CtVdOk(const QString &cntid) override;
    void doRec_Mng_CtVdErr(const QString &cntid, int32_t errcode) override;
    void doDel_CsmCtClrIf() override;
    void doRec_Mng_RmDel(const QString &cntid, int32_t retcode) override;
    void doRec_Mng_URgsOpe(const QString &cntid, int32_t rgsset, int32_t errcode, const QStringList &unklstok,
                           const QStringList &unklstfa) override;
    void doRec_Mng_OpeErr(const QString &cntid, int32_t errcode) override;
    void doRec_Mng_OpeOk(int32_t opemark, const QString &cntid, bool opbool) override;
    void doRec_Mng_NmOverOk(const QString &cntid) override;
    void doRec_Mng_NmOverErr(const QString &cntid, int32_t errcode) override;
    void doRec_GmRdyOrCnl(bool isdordy, int32_t retcode) override;
    void dRec_Cmc_PlgActvGm(bool isdoactv, int32_t retcode) override;

    // ---- user operations
    void sel_Page(int page);
    int cur_Page() const;
    void doSnd_AppRgsCt();
    void doSnd_IjtCt();
    void doSnd_GmRdyOrCnl();
    void doSnd_Mng_RmDel(QTreeWidget *view);
    void doSnd_Mng_URgsOpe();
    void doMng_ShowMngPage(bool showrgs);
    void doMng_PreDel();
    void doMng_Destroy();
    void doMng_NmOver();
    void doMng_EdRgs();
    void doMng_Vd(int32_t mark);
    void doMng_PlgActv(bool start);
    void doMng_SpcTimes(bool clear);
    void doMng_DwTns();
    void doShowDlg_RgsLmt(int side);
    void doShowDlg_RwdInfo();
    void setCtrlSk_Enb(bool isenb, const QString &showstr);
    void reFresh_IjtInfo();
    // The number of sides the record lays out (0 for the single-list formats).
    int sides() const { return m_Sides; }
    const TCsmCtIfState &view_State() const { return m_State; }

    // ---- controls
    std::array<TKZImgGdiBitBtn *, 5> SBtn_Lft{};
    TKZImgGdiBitBtn *SBtn_Lft_ReFresh = nullptr, *SBtn_Lft_ToMng = nullptr;
    QStackedWidget *PgCtrl_All = nullptr;
    QLabel *Lbl_SysIf = nullptr;
    QLabel *Img_ChsType = nullptr, *Img_MngVd = nullptr; // game-kind icon; the manager's validation mark
    QLineEdit *Edt_BsIf_CtNm = nullptr, *Edt_BsIf_OwUser = nullptr, *Edt_BsIf_NowStage = nullptr,
              *Edt_BsIf_TmAll = nullptr, *Edt_BsIf_TmStep = nullptr, *Edt_BsIf_TmSnd = nullptr,
              *Edt_BsIf_SOffOpe = nullptr, *LbEdt_MaxNum = nullptr, *Edt_BsIf_CtRdCut = nullptr;
    QLabel *Lbl_CntCrtTime = nullptr, *Lbl_FullScrNote = nullptr, *Lbl_GONoJudge = nullptr, *Lbl_UsRgsAdIf = nullptr,
           *Lbl_StdOffNote = nullptr;
    QPlainTextEdit *Memo_BsIf_Note = nullptr, *Memo_BsIf_StgNote = nullptr;
    std::array<QLineEdit *, MAXSIDES> Edt_BsIf_Set{}, Edt_BsIf_UsLmt{};
    std::array<TKZImgGdiBitBtn *, MAXSIDES> SBtn_BsIf_UsLmt{};
    std::array<QRadioButton *, MAXSIDES> RBtn_Rgs{};
    TKZImgGdiBitBtn *SBtn_BsIf_Rgs = nullptr, *SBtn_BsIf_RdyGm = nullptr, *SBtn_BsIf_RdyGm2 = nullptr;
    QLineEdit *Edt_FdIf_OwMny = nullptr, *Edt_BsIf_RgsMny = nullptr, *Edt_FdIf_IJtMnyMin = nullptr,
              *Edt_FdIf_OwDtWin = nullptr, *Edt_FdIf_IJtCut = nullptr, *Edt_FdIf_SelfDtWin = nullptr;
    QLabel *Lbl_FdIf_PmtIjt = nullptr, *Lbl_FdIf_OwDtWin = nullptr;
    QWidget *Pnl_TshBs_22 = nullptr;
    QComboBox *CBx_FdIf_IjtSet = nullptr;
    TKZImgGdiBitBtn *SBtn_FdIf_IJtMny = nullptr, *SBtn_FdIf_RwdClrIf = nullptr, *SBtn_DtOut_IjtIf = nullptr;
    std::array<QTreeWidget *, MAXSIDES> LstVw_FdIf_IjtIfSet{};
    std::array<QLabel *, MAXSIDES> Lbl_JtMnySum{};
    // The team format shows two injection lists, each of the team its chooser names.
    std::array<QComboBox *, 2> CBx_FdIf_IjtLst{};
    std::array<QTreeWidget *, MAXSIDES> LstVw_UsIf_RgsLst{};
    std::array<QLabel *, MAXSIDES> Lbl_UsTotal{};
    TKZImgGdiBitBtn *SBtn_DtOut_RgsUs = nullptr;
    QTreeWidget *LstVw_VtbIf_Now = nullptr, *LstVw_VtbIf_His = nullptr;
    QCheckBox *ChkBx_GmVtSelAll_Nw = nullptr, *ChkBx_GmVtSelAll_Hs = nullptr;
    TKZImgGdiBitBtn *SBtn_RmDel_Nw = nullptr, *SBtn_RmDel_Hs = nullptr, *SBtn_DtOut_NowVtb = nullptr,
                    *SBtn_DtOut_HisVtb = nullptr;
    QLabel *SLbl_CtResult = nullptr;
    QTabWidget *PgCtrl_Mng = nullptr;
    QWidget *TbSht_MngBase = nullptr, *TbSht_MngUsRgs = nullptr, *TbSht_MngCtSpcf = nullptr;
    QLineEdit *Edt_Cnt_SeqId = nullptr;
    QPlainTextEdit *Memo_CntPreDel = nullptr, *Memo_MUsNkLst = nullptr, *Memo_GTmList = nullptr;
    TKZImgGdiBitBtn *SBtn_CntPreDel = nullptr, *SBtn_CntDestroy = nullptr, *SBtn_GdbNmOver = nullptr,
                    *SBtn_Mng_EdRgs = nullptr, *SBtn_Mng_ToVd = nullptr, *SBtn_Mng_VdOk = nullptr,
                    *SBtn_GmStart = nullptr, *SBtn_GmStop = nullptr, *SBtn_MngUsRgs = nullptr, *SBtn_GTm_Ok = nullptr,
                    *SBtn_GTm_No = nullptr, *SBtn_PlgDwTns = nullptr;
    std::array<QRadioButton *, MAXSIDES> RBtn_MURgs{};
    std::array<QFrame *, MAXSIDES> Shape_MURgs{}; // the frames round the side choices
    QLineEdit *Edt_PlgDwTns = nullptr;
    QLabel *SLbl_GTmNote = nullptr;
    QGroupBox *SGrp_GTmSet = nullptr;
    // The step row's label (byo-yomi seconds or seconds per move), the restriction labels, the
    // league's reward note and players' notes, the double-elimination order-number note.
    QLabel *Lbl_BsIf_CtNm = nullptr, *Lbl_BsIf_TmStep = nullptr, *Lab_RwdNote = nullptr, *Lbl_GTmLstNt = nullptr,
           *Lbl_DwTsNt = nullptr, *Lbl_UsSeqNote = nullptr;
    std::array<QLabel *, MAXSIDES> Lbl_BsIf_UsLmt{};
    // The captions of the two-group formats' side-name fields.
    std::array<QLabel *, MAXSIDES> Lbl_BsIf_Set{};
    TKZImgGdiBitBtn *SBtn_FdIf_Bet = nullptr; // contest betting: shown, never open
    QLabel *Lbl_FdIf_IJtCut = nullptr;        // the caption of the amount to add
    QLabel *Lbl_FdIf_SelfDtWin = nullptr;     // the caption of the player one's money backs

protected:
    void showEvent(QShowEvent *e) override;
    void MnuDt_ToXlsClick() override;
    void MnuDt_ToTxtClick() override;

private:
    const TKZQXCsmCntClrInfo *rec() const;
    TKZQXCsmCntClrInfo *rec_Mut() const;
    void build_Ui();
    void fill_Base(const TKZQXCsmCntClrInfo &r);
    void mngvd_setVdImg(const TKZQXCsmCntClrInfo &r);
    // The subsidy buttons of the management page from the record's stage and validation state.
    void set_MngVdBtns();
    void fill_Funds(const TKZQXCsmCntClrInfo &r);
    void fill_Users(const TKZQXCsmCntClrInfo &r);
    void fill_Pairings(const TKZQXCsmCntClrInfo &r);
    void fill_Mng(const TKZQXCsmCntClrInfo &r);
    void show_PlgNotes(const TKZQXCsmCntClrInfo &r);
    void set_RgsSelEnabled(bool isenb);
    void set_RdyBtnsEnabled(bool isenb);
    void end_RgsWait(const QString &status);
    void set_IjtInputsEnabled(bool isenb);
    void upd_RgsBtn();
    void upd_PlgBtns(const TKZQXCsmCntClrInfo &r);
    void msg(const QString &text);
    void msg_Err(int32_t errcode, bool status = true);
    // A management request leaves: the content waits for its answer.
    void wait_Mng();
    void end_Wait(const QString &status);
    bool mine(const QString &cntid) const { return !cnt_seqid.isEmpty() && cntid == cnt_seqid; }
    bool is_Mng() const;
    int rgs_Side() const;
    // The side chosen for a register-on-behalf request, 0 for the single-list formats.
    int murgs_Side() const;
    void do_Export(bool xls);

    TKind m_Kind;
    QString cnt_seqid;
    bool is_doNmCtOver = false;
    int m_Sides = 0;
    // Teams (from 0) of the two injection lists of the team format.
    std::array<int, 2> m_IjtLstTeam{0, 1};
    TCsmCtIfState m_State;
    QTimer *m_WaitGuard = nullptr;
    QFormLayout *m_BaseForm = nullptr;
};

// The views of the six formats: configured cores, registered under their dialog types.
class TDlgCsmCtIFPsFanQi : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFPsFanQi(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {11, 65, "QXCSMCT_TP_PSFANQI_N", false, true, false})
    {
    }
};
class TDlgCsmCtIFPsDbSetDt : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFPsDbSetDt(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {12, 66, "QXCSMCT_TP_PSDBSDT_N", true, false, false})
    {
    }
};
class TDlgCsmCtIFGrpDbSetDt : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFGrpDbSetDt(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {13, 67, "QXCSMCT_TP_GRPDSDT_N", false, true, false})
    {
    }
};
class TDlgCsmCtIFGrpPsCheg : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFGrpPsCheg(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {14, 68, "QXCSMCT_TP_GRPPCHG_N", false, true, false})
    {
    }
};
class TDlgCsmCtIFPsItRdMt : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFPsItRdMt(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {15, 69, "QXCSMCT_TP_PSITRDT_N", true, false, false})
    {
    }
};
class TDlgCsmCtIFPlg : public TDlgCsmCtIFCore
{
public:
    explicit TDlgCsmCtIFPlg(ICsmCtIfHost *h)
        : TDlgCsmCtIFCore(h, {16, 72, "QXCSMCT_TP_PSPLG_N", false, false, true}) { }
};

// The view registered under a dialog type (65-69, 72); null for other types.
TDlgCsmCtIFCore *make_CsmCtIfView(int32_t dlgtype, ICsmCtIfHost *host);
