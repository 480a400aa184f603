#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "IKZGrpWnds.h"

#include <QList>
#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class TKZUserGroup;
class IKZGrpMnyNet;

// The own club's fund: giving copper to it (page 1), its five histories (2-6), payouts to
// members (7) and to an outside user (8), and the choice of the fund manager (9), shown by
// role. Member rows hold user ids; records are looked up in the club model when used. The
// dialog follows the club: when the model's club id changes it drops what it showed and
// starts the histories again.
class TDlgQXGrpMny : public TKZDlgRpSkinIntface, public IKZGrpMnyDlg
{
    Q_OBJECT
public:
    static constexpr int32_t DLGTP_GRPMNY = 42;
    static constexpr int ROLE_USID = Qt::UserRole + 1;
    enum THis { HIS_RCM, HIS_WCT, HIS_BET, HIS_CUM, HIS_DRP, HIS_COUNT };

    TDlgQXGrpMny(std::function<TKZUserGroup *()> model, IKZGrpMnyNet *net);
    ~TDlgQXGrpMny() override;
    void to_PaintInnerBkImg(bool) override { }

    // ---- IKZGrpMnyDlg
    void set_GrpMnyCunt(const QString &fund) override;
    void dRec_SdMnyToGrp(const TKZQXGroupRcMnyObj *rec, const QString &fund) override;
    void dRec_SdMnyToGrp_Err(int32_t code) override;
    void dRec_DspMnyOpeOK(const TKZQXGroupDspMnyObj *rec) override;
    void dRec_DspMnyOpeResult(bool ok, int32_t code) override;
    void dRec_DspMnyToOthUs_OK(const TKZQXGroupDspMnyObj *rec) override;
    void dRec_DspMnyToOthUs_ERR(int32_t code) override;
    void dRec_VdMnyOpeUser(const QString &usid) override;
    void dRec_VdMnyOpeUser_Err(int32_t code) override;
    void dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &page) override;
    void dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &page) override;
    void addNew_WnCnt(const TKZQXGroupWinCntObj &rec) override;
    void dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &page) override;
    void dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &page) override;
    void dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &page) override;
    void ini_GrpUserListData() override;
    void ini_GrpMngUsListData() override;

    void iniData_ToShow();
    void dReq_AllHisRcdFirst();
    void dReq_MoreHis(int his);
    void sel_Page(int idx); // 0..8
    int cur_Page() const;
    bool page_Visible(int idx) const;
    void dReq_SdMnyToGrp();
    void dReq_DspMnyToUser();
    void dReq_DspMnyToOthUs();
    void dReq_ChgFndMnger();
    void CmBox_UsLstSelChange(int idx);
    void SBtn_DsMny_TrsRightClick();
    void SBtn_OpMny_TsRightClick();
    // The member search of the payout page; true on a hit.
    bool SBtn_SUser_DpMnyClick();
    void Show_KZFMsgDlg(const QString &text);
    // The own copper, as the wallet's balance changes.
    void set_SelfOwnMny(int64_t copper);
    // Commission of an amount at a rate, rounded to the nearest integer, ties to even.
    static int64_t get_Commission(int64_t amount, double rate);

    std::array<TKZImgGdiBitBtn *, 9> SBtn{};
    QStackedWidget *PgCtrl_All = nullptr;
    QWidget *Panel_GrpMnyShow = nullptr;
    QLineEdit *LbEdt_GpNowOwn = nullptr, *LbEdt_SelfNowOwn = nullptr, *LbEdt_SdGpCount = nullptr,
              *LbEdt_SdGrpNote = nullptr, *Edit_DspMnyCt = nullptr, *LbEdt_DspRemark = nullptr,
              *Edt_DMyOtUs_NK = nullptr, *Edt_DMyOtUs_ID = nullptr, *LbEdt_DMyOtUs_Cut = nullptr,
              *LbEdt_DMyOtUs_Note = nullptr, *LbEdt_SUser_DpMny = nullptr;
    // Page 8: the outside user is named by nickname or by user id.
    QRadioButton *Rbn_DMyOtUs_NK = nullptr, *Rbn_DMyOtUs_ID = nullptr;
    TKZImgGdiBitBtn *SBtn_SdMnyToGrp = nullptr, *SBtn_DsMny_TrsRight = nullptr, *SBtn_DsMny_TrsLeft = nullptr,
                    *SBtn_DspMny = nullptr, *SBtn_DMyOtUs = nullptr, *SBtn_OpMny_TsRight = nullptr,
                    *SBtn_OpMny_TsLeft = nullptr, *SBtn_AuthMnyMng = nullptr, *SBtn_SUser_DpMny = nullptr;
    QTextEdit *Memo_SdMnyRcd = nullptr;
    std::array<QTreeWidget *, HIS_COUNT> LstVw_His{};
    std::array<TKZImgGdiBitBtn *, HIS_COUNT> SBtn_HisMore{};
    std::array<QLabel *, HIS_COUNT> Label_HisReqing{};
    QComboBox *CmBox_UsLstSel = nullptr;
    QTreeWidget *LstVw_GpUsLst = nullptr, *LstVw_DspUsLst = nullptr, *LstVw_DpMngLst = nullptr,
                *LstVw_MnyMngUs = nullptr;
    QLabel *Label_DspMnyOpeNote = nullptr, *SLbl_DMyOtUs_Note = nullptr, *Label_VdMnyMngNote = nullptr;
    QList<int32_t> gpallbh_list;

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::function<TKZUserGroup *()> m_Model;
    IKZGrpMnyNet *m_Net;
    int32_t m_GrpId = 0;
    bool m_HisAsked = false;

    TKZUserGroup *model() const { return m_Model ? m_Model() : nullptr; }
    QWidget *buildPage(int idx);
    void follow_Club();
    void his_Page(int his, int added);
    void add_Log(const QString &text);
    void setPageShown(int idx, bool on);
    void fill_Users(QTreeWidget *l, const QStringList &ids, bool sort);
};
