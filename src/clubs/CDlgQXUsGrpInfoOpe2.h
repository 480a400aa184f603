#pragma once
#include "CSPanelSkinForm.h"
#include "IGrpRelays.h"
#include "IKZGrpWnds.h"

#include <QList>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class TKZQXGroupListMng;
class TKZQXGroupOpeInfoList;
class KZUsGrp_GrpInfo;

// The club list's requests.
class IKZGrpInfoNet
{
public:
    virtual ~IKZGrpInfoNet() = default;
    virtual void dSnd_GnGrp_ToAppTkPIn(int32_t gpid, const QString &usid, const QString &usnick,
                                       const QString &note) = 0;
    virtual void dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool agree) = 0;
};

// The list of all clubs: browsing for everybody, applying for users in no club, answering the
// applications for a club's creator and deputies. Invitations are switched off
// (Is_GrpVteOn). Rows hold club ids and applicants' user ids; records are looked up in the
// main window's lists when used.
class TDlgQXUsGrpInfoOpe2 : public TSPanelSkinForm, public IKZGrpInfoDlg, public IGrpInfoDlgReset
{
    Q_OBJECT
public:
    static constexpr int32_t DLGTP_JUSGRPINFO = 40;
    static constexpr bool Is_GrpVteOn = false;
    static constexpr int ROLE_KEY = Qt::UserRole + 1;

    TDlgQXUsGrpInfoOpe2(TKZQXGroupListMng *clubs, TKZQXGroupOpeInfoList *apps, IKZGrpInfoNet *net);
    ~TDlgQXUsGrpInfoOpe2() override;

    // ---- IKZGrpInfoDlg / IGrpInfoDlgReset
    void add_OneNewAppInfo(const KZUsGrp_AppOrVteInfo *rec) override;
    // Invitations are switched off (Is_GrpVteOn): the main window passes none on.
    void add_OneNewVteInfo(const KZUsGrp_AppOrVteInfo *) override { }
    void set_UserOpeTypeShow(int opetype) override;
    void clrAll_BeVteLstItem() override { }
    void clrAll_BeAppLstItem() override;

    // The operation type of the logged-in user: 0 browse, 1 answer applications, 2 apply.
    static int32_t get_OpeType();
    int32_t ope_Type() const { return m_OpeType; }
    bool top_Visible(int idx) const;
    int cur_Page() const;
    void sel_Page(int idx);
    void ini_QXGroupList();
    void ini_QXGroupAppInfoList();
    // Sorts the club list by a column (1 id, 5 honour, else members).
    void sort_GrpList(int col);
    static bool grp_Less(const KZUsGrp_GrpInfo &a, const KZUsGrp_GrpInfo &b, int col);
    void sel_GrpRow(int row);
    void Btn_Gplist_AppJnClick();
    void answer_App(bool agree);
    void Btn_SchGpInfoClick();
    void Btn_ToAppJnClick();
    static QString get_GrpDscText(const KZUsGrp_GrpInfo &g, bool withCreator);

    std::array<QPushButton *, 3> SBtn_Top{};
    QStackedWidget *PgCtrl = nullptr;
    QTreeWidget *LstVw_BeAppList = nullptr, *LstVw_GrpList = nullptr, *LstVw_GpSrchList = nullptr;
    QLabel *Label_AppGrpSrchRst = nullptr; // the search results' caption
    QTextEdit *Memo_VtOrAppClrInfo = nullptr, *Memo_QXGrpClrInfo = nullptr, *Memo_AppInfo = nullptr,
              *Memo_AppJnItd = nullptr, *Memo_App_GpSchInfo = nullptr;
    QPushButton *Btn_RjctVtOrApp = nullptr, *Btn_AgreeVtOrApp = nullptr, *Btn_Gplist_AppJn = nullptr,
                *Btn_SchGpInfo = nullptr, *Btn_ToAppJn = nullptr;
    QWidget *Pnl_GpIf_Add = nullptr;
    QLabel *Lbl_GpIf_GpNm = nullptr, *SLbl_AppSrNote = nullptr;
    QLabel *Img_GrpIcon = nullptr; // the chosen club's logo
    QLabel *Lbl_GpIf_GpCrter = nullptr, *Lbl_GpIf_GpCtTm = nullptr;
    // The chosen search result: logo, name, id and creator.
    QWidget *Pnl_SrGpIfBase = nullptr;
    QLabel *Img_SrchGrpIcon = nullptr, *Lbl_GpSrch_GpNmShow = nullptr, *Lbl_GpSrch_GpID = nullptr,
           *Lbl_GpSrch_GpCrt = nullptr;
    QLineEdit *Edit_GrpIdOrName = nullptr, *Edt_ApByNm = nullptr;
    QRadioButton *RBtn_SrGp_ID = nullptr, *RBtn_SrGp_Name = nullptr, *RdBtn_ApGpID = nullptr, *RdBtn_ApGpName = nullptr;
    int cmp_srt = 5;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    TKZQXGroupListMng *m_Clubs;
    TKZQXGroupOpeInfoList *m_Apps;
    IKZGrpInfoNet *m_Net;
    int32_t m_OpeType = 0;
    bool m_Closed = false;
    void Show_KZFMsgDlg(const QString &text);
    void appRow(const KZUsGrp_AppOrVteInfo *rec, bool top);
    void sel_SrchRow();
};
