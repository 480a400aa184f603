#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "IKZGrpWnds.h"

#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <set>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKZUserGroup;
class IKZGrpSetNet;

// The club settings: deputy managers (page 1), removals (2), units (3), unit members (4), unit
// leaders (5), unit names (6) and the mass mail (7), shown by the user's club role. Its maps
// and rows hold user ids and unit ids only; records are looked up in the club model when used,
// so a member the model has dropped is simply skipped.
class TDlgQXGrpSetting2 : public TKZDlgRpSkinIntface, public IKZGrpSetDlg
{
    Q_OBJECT
public:
    static constexpr int32_t DLGTP_GRPSET = 41;
    static constexpr int32_t MAX_DPMNG = 5, MAX_UNITS = 5, MAX_UNITUSERS = 9, MAX_UNITLEADERS = 1;
    static constexpr int ROLE_USID = Qt::UserRole + 1;

    TDlgQXGrpSetting2(std::function<TKZUserGroup *()> model, IKZGrpSetNet *net);
    ~TDlgQXGrpSetting2() override;

    void to_PaintInnerBkImg(bool) override { }

    // ---- IKZGrpSetDlg
    void bch_AddOne(const KZUsGrp_GUnit *unit) override;
    void bch_DelOne(int32_t bchid) override;
    void bch_DelOne_Ok() override;
    void bch_BchReName(int32_t bchid, const QString &name) override;
    void bch_BchUsMoveToOther(const QStringList &ids, int32_t from, int32_t to) override;
    void bch_BchAdminSet(int32_t bchid, const QString &oldmng, const QString &newmng) override;
    void usNewUser_ComIn(const QString &usid) override;
    void usNewUser_DoDel(const QString &usid) override;
    void usUser_Delete(const QStringList &ids) override;
    void usTypeSet_DpMng(const QStringList &ids, bool appoint) override;
    void to_SetShow() override;
    void dNtRec_GpMailRst(int32_t retcode, int32_t csmcount) override;
    void setEnabled_BchAddOrDel(bool on) override;
    void setEnabled_BchAdminSet(bool on) override;
    void setEnabled_BchReNMSet(bool on) override;
    void setEnabled_BchUserSet(bool on) override;
    void setEnabled_DpMnySet(bool on) override;
    void setEnabled_UserSet(bool on) override;
    void Show_NPMsgDlg(const QString &text, int32_t seconds) override;

    // Fills the maps and lists from the club model (at every show).
    void load_All();
    void sel_Page(int idx); // 0..6
    int cur_Page() const;
    bool page_BtnVisible(int idx) const;
    void usNorm_Chg_Set();
    void bhInfo_Chg_Set();
    void bhUser_Chg_Set();
    void bhUser_SelfBchAdmin_Show();
    void bhus_UnitChange(int pos);
    void bmg_UnitChange();
    // Search on one of the three "all" lists; true when something matched.
    bool do_SearchUser(QTreeWidget *list, const QString &text);
    void dNtSnd_MultMail();
    // A refusal: a 20-second box with OK only.
    void Show_KZFMsgDlg(const QString &text);

    // The page actions (the buttons' handlers).
    void SBtn_DpMng_AddClick();
    void SBtn_DpMng_DelClick();
    void SBtn_TickOffUserClick();
    void SBtn_Bch_AddClick();
    void SBtn_Bch_DelClick();
    // A click on a column header of the unit list: the other direction by that column.
    void sort_BchList(int col);
    void SBtn_BhRenM_SetClick();
    void SBtn_BhUser_AddClick();
    void SBtn_BhUser_DelClick();
    void SBtn_BhAdmin_SetClick();
    // Arrows: the selected row of src to dst, with the page's own checks.
    void SBtn_DpMng_TrsRightClick();
    void SBtn_BHUS_TrsRightClick();
    void SBtn_BMG_TrsBtmClick();

    std::set<QString> SMap_NormUser, SMap_DpMng, SMap_BchUser, SMap_BchMng;
    std::set<int32_t> SMap_BnchInfo;
    bool Sort_FQ = true; // the unit list ascending; a click turns it first
    int Comp_Sort = -1;  // the unit list's sort column, none before a click
    QList<int32_t> SList_CBoxItems;

    std::array<QPushButton *, 7> SBtn_Lft{};
    QStackedWidget *PgCtrl = nullptr;
    QTreeWidget *LstVw_DM_AllUs = nullptr, *LstVw_DM_Add = nullptr, *LstVw_DM_Ndm = nullptr, *LstVw_DM_Del = nullptr,
                *LstVw_US_AllUs = nullptr, *LstVw_US_Del = nullptr, *LstVw_BAD_All = nullptr, *LstVw_BHUS_All = nullptr,
                *LstVw_BHUS_Add = nullptr, *LstVw_BHUS_Ndm = nullptr, *LstVw_BHUS_Del = nullptr,
                *LstVw_BMG_NUsList = nullptr, *LstVw_BMG_NAdm = nullptr;
    QPushButton *SBtn_DpMng_TrsRight = nullptr, *SBtn_DpMng_TrsLeft = nullptr, *SBtn_DpMng_TrsBtm = nullptr,
                *SBtn_DpMng_TrsUp = nullptr, *SBtn_DpMng_Add = nullptr, *SBtn_DpMng_Del = nullptr,
                *SBtn_UsSet_TrsRight = nullptr, *SBtn_UsSet_TrsLeft = nullptr, *SBtn_TickOffUser = nullptr,
                *SBtn_Bch_Add = nullptr, *SBtn_Bch_Del = nullptr, *SBtn_BHUS_TrsRight = nullptr,
                *SBtn_BHUS_TrsLeft = nullptr, *SBtn_BHUS_TrsBtm = nullptr, *SBtn_BHUS_TrsUp = nullptr,
                *SBtn_BhUser_Add = nullptr, *SBtn_BhUser_Del = nullptr, *SBtn_BMG_TrsBtm = nullptr,
                *SBtn_BMG_TrsUp = nullptr, *SBtn_BhAdmin_Set = nullptr, *SBtn_BhRenM_Set = nullptr,
                *SBtn_MsgGpSd = nullptr, *SBtn_SUser_Mng = nullptr, *SBtn_SUser_Nrm = nullptr,
                *SBtn_SUser_Brh = nullptr;
    QLineEdit *LbEdt_SUser_Mng = nullptr, *LbEdt_SUser_Nrm = nullptr, *LbEdt_SUser_Brh = nullptr,
              *Edit_BAD_Name = nullptr, *Edit_BHNM_NewM = nullptr, *Edt_Sd_Title = nullptr;
    QComboBox *CBox_BAD_ChsTp = nullptr, *CBox_BAD_Level = nullptr, *CBox_BHUS_Sel = nullptr, *CBox_BMG_Sel = nullptr,
              *CBox_BHNM_Sel = nullptr;
    // The captions of the lists and fields, page by page.
    QLabel *Label_Dp_AllUser = nullptr, *Label_Dp_Add = nullptr, *Label_Dp_Ndm = nullptr, *Label_Dp_Del = nullptr,
           *Label_DpMngSet_Note = nullptr, *Label_US_AllUs = nullptr, *Label_US_Del = nullptr, *Label_BAD_All = nullptr,
           *Label_BAD_Add = nullptr, *Label_BAD_ChsTp = nullptr, *Label_BAD_Level = nullptr, *Label_BHUS_Sel = nullptr,
           *Label_BHUS_All = nullptr, *Label_BHUS_Add = nullptr, *Label_BHUS_NDm = nullptr, *Label_BHUS_Del = nullptr,
           *Label_BMG_Sel = nullptr, *Label_BMG_NUsList = nullptr, *Label_BMG_NAdm = nullptr, *Label_BHNM_Sel = nullptr,
           *Label_BHNM_NewM = nullptr;
    QLabel *Label_BchAddOrDel_Note = nullptr, *Label_BHUS_ScoreNote = nullptr, *Label_BchAdminSet_Note = nullptr,
           *Label_BHNo_BAdmSet = nullptr, *Lbl_MsgGpSd_Nt = nullptr, *Lbl_WtMsg = nullptr;
    std::array<QWidget *, 3> Pnl_UnitPages{}; // pages 4, 5, 6 without units
    std::array<QLabel *, 3> Lbl_NoUnits{};
    QTextEdit *RhEdt_MsgGpSd = nullptr;
    QCheckBox *Chk_MailSdCur = nullptr;
    QWidget *Pnl_Content = nullptr, *Pnl_WtInfoBase = nullptr;
    QString gpmail_sdnt_val, bhus_scnotrng_str, gpsel_chstype_str;
    int32_t gpsel_levscore_min = -1, gpsel_levscore_max = -1, gpsel_chstype_int = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    std::function<TKZUserGroup *()> m_Model;
    IKZGrpSetNet *m_Net;
    std::array<bool, 7> m_BtnHidden{};
    bool m_Closed = false;

    TKZUserGroup *model() const { return m_Model ? m_Model() : nullptr; }
    int32_t ownRole() const;
    QString ownId() const;
    KZUsGrp_GUser *userOf(const QString &usid) const;
    KZUsGrp_GUnit *unitOf(int32_t id) const;
    int32_t unitAt(const QComboBox *box) const;
    QString unitCaption(const KZUsGrp_GUnit *u, bool withRange) const;
    bool userQualifies(const KZUsGrp_GUser *u) const;
    int32_t userScore(const KZUsGrp_GUser *u) const;
    int unitCount() const;
    void unitScoreState();
    void wireSelection();
    // The members of a picks list when all are plain members (else the error of roleErrKey);
    // false when there is nothing to send.
    bool plainPicks(QTreeWidget *picks, QPushButton *action, const char *roleErrKey, QStringList &ids);
    // The arrow moves the selected row of from to to; the action button follows whether counted
    // still holds rows.
    void wireArrow(QPushButton *arrow, QTreeWidget *from, QTreeWidget *to, QPushButton *action, QTreeWidget *counted);
    void bhus_FillUnitMembers(int32_t unitid);
    void unitRow(const KZUsGrp_GUnit *u);
    QWidget *buildPage(int idx);
};
