/*
 * Declares a dialog that keeps its pages in a QStackedWidget, with one slot in a button array for
 * each TPage value. Answers arrive through the ntRec_ methods, with a matching Error method for
 * each application or cancellation. The club itself is not stored: model() asks a callback for it,
 * and the result can be null. The two pages where members are picked share the pick_ helpers,
 * which receive their widgets and limits in a TPicks value.
 */
#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "IQXCntOfclDlgs.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class KZUsGrp_GUnit;
class TKZQXContestInfo;
class KZUsGrp_GUser;
class TKZUserGroup;
class IKZGrpCntHost;

// The own club's contest dialog: registering a unit with five members for the club-team score
// contest and cancelling it (page 1), and the club's contest history (page 6). Plain members see
// the history only. Rows hold unit and user ids; records are looked up in the club model when used.
class TDlgQXGrpJnCnt : public TKZDlgRpSkinIntface, public IQXGrpCntDlg
{
    Q_OBJECT
public:
    static constexpr int32_t DLGTP_GRPCNT = 43;
    static constexpr int SCR_MEMBERS = 5;
    // Qt leaves the roles from Qt::UserRole upwards to the application, so a value under this role
    // cannot clash with an item's text, icon or other built-in data.
    static constexpr int ROLE_ID = Qt::UserRole + 1;
    // The values count from 0, while the comments in this class count pages from 1: page 3 is
    // PG_VTB with value 2, page 5 is PG_NOW with value 4. PG_COUNT must stay last, since it gives
    // the number of pages, 6, and sizes SBtn_Lft.
    enum TPage { PG_SCR, PG_JS, PG_VTB, PG_OTH, PG_NOW, PG_HIS, PG_COUNT };

    TDlgQXGrpJnCnt(std::function<TKZUserGroup *()> model, IKZGrpCntHost *host);
    ~TDlgQXGrpJnCnt() override;
    // The empty body replaces the base class's painting of the inner background, so nothing is
    // drawn there for this dialog.
    void to_PaintInnerBkImg(bool) override { }

    // ---- replies
    void ntRec_AppScrPtp(int32_t bchid, const QStringList &ids);
    void ntRec_CancelScrPtp(int32_t bchid);
    void ntRec_AppScrPtpError(int32_t errcode) override;
    void ntRec_CancelScrPtpError(int32_t errcode) override;
    void ntRec_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override;
    void ntRec_AppJSPtpError(int32_t errcode) override;
    void ntRec_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                        const QStringList &usidlst) override;
    void ntRec_AppUsVtpError(int32_t errcode) override;
    void ntRec_GrpHisInfo(const TKZGrpCntHisInfo &grphisinfo) override;
    void ntRec_GrpNowScrLst(const TList<TKZGrpBchCntClrInfo> &grpnwlst) override;

    void ini_DlgData();
    void ini_DlgData_ScrApp();
    void sel_Page(int idx);
    int cur_Page() const;
    bool page_Visible(int idx) const;
    void sel_Unit(int32_t bchid);
    void sel_Member(const QString &usid);
    void sel_Entry(const QString &usid);
    void doMvUs_ScrGp_ToCt();
    void doMvUs_ScrGp_ToOri();
    void doBtn_AppScrPtp();
    void doBtn_CancelScrPtp();
    void Show_KZFMsgDlg(const QString &text);
    int reqmark_HisIf() const { return reqmark_hisif; }
    int reqmark_NowScr() const { return reqmark_nowscr; }
    void ini_DlgData_NowScr();
    void ini_DlgData_JSApp();
    void sel_JSCnt(const QString &cntid);
    void doBtn_AppJSPtp();
    static constexpr int VTB_PLAYERS = 6;
    void ini_DlgData_JSVtb();
    void sel_VtbCnt(const QString &cntid);
    void sel_VtbMember(const QString &usid);
    void sel_VtbPlayer(const QString &usid);
    void doMvUs_UtCtGp_ToCt();
    void doMvUs_UtCtGp_ToOri();
    void doBtn_AppUsVtp();
    void sel_NowCnt(const QString &cntid);
    void sel_NowRnd(int32_t rnd);

    // Indexed by TPage. The braces set every entry to null until a button is put in.
    std::array<QPushButton *, PG_COUNT> SBtn_Lft{};
    QStackedWidget *PgCtrl = nullptr;
    QTreeWidget *LstVw_BchLst = nullptr, *LstVw_BhScrCtUsLst = nullptr, *LstVw_BhScrCtUsApp = nullptr;
    QPushButton *SBtn_ScrCt_TsRgt = nullptr, *SBtn_ScrCt_TsLft = nullptr, *SBtn_JnUtScr = nullptr,
                *SBtn_CancelScrCnt = nullptr;
    QLabel *Lbl_BchScrRnge = nullptr, *Lbl_ScrApp_UsScr = nullptr, *Lbl_ScrApp_UsNote = nullptr,
           *Lbl_SctStNote = nullptr, *Lbl_HisScr_Note = nullptr;
    QTreeWidget *LstVw_CntLst_NwScr = nullptr, *LstVw_BhScr_Now = nullptr, *LstVw_BhUsrScr_Now = nullptr;
    QTextEdit *Memo_NowScrNote = nullptr;
    QTreeWidget *LstVw_CntLst = nullptr, *LstVw_BchLst_JSAP = nullptr;
    QPushButton *SBtn_JnCntSel = nullptr;
    QLabel *Lbl_JSApp_Note = nullptr;
    QTreeWidget *LstVw_CntLst_Vtb = nullptr, *LstVw_BhUsApp_UsLst = nullptr, *LstVw_BhUsApp_UsCnt = nullptr;
    QTextEdit *Memo_VtbInfo = nullptr;
    QPushButton *SBtn_BHUst_TsRgt = nullptr, *SBtn_BHUst_TsLft = nullptr, *SBtn_BhUstApp = nullptr;
    QLabel *Lbl_JSVtbApp_UsNote = nullptr;
    QTreeWidget *LstVw_HisScr_GrpSts = nullptr, *LstVw_HisScr_BhLst = nullptr, *LstVw_HisScr_BhStitcs = nullptr,
                *LstVw_HisScr_BhClrScr = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // A callback rather than a pointer, so that each call of model() gets the club as it is at
    // that moment.
    std::function<TKZUserGroup *()> m_Model;
    IKZGrpCntHost *m_Host;
    int reqmark_nowscr = 0;
    int reqmark_hisif = 0;
    TKZGrpCntHisInfo GrScr_HisIf;
    TKZGrpJSCntClrInfo GrScr_NowCnt;
    QString m_NowCntId;    // the contest page 5 shows
    // Starts at -1, before any contest has been looked at.
    int32_t m_VtbBch = -1; // the club's unit registered in the contest page 3 shows
    QString jsvtprgsus_note;

    // Null both when no callback was given and when the callback has no club, so callers must test
    // the result before using it.
    TKZUserGroup *model() const { return m_Model ? m_Model() : nullptr; }
    bool isPlainMember() const;
    QWidget *buildScrPage();
    QWidget *buildHisPage();
    QWidget *buildNowPage();
    QWidget *buildJSPage();
    QWidget *buildVtbPage();
    const TKZQXContestInfo *vtbCnt() const;
    void vtbNote(const char *key);
    // One of the two pick pages: the club's members, the picks, their arrows, the apply button
    // and the note; the apply needs need picks (exactly, or at least).
    struct TPicks
    {
        // The pointers are only borrowed from the dialog's own members. scrPicks() and vtbPicks()
        // return the struct by value, so a copy owns nothing and can be dropped freely.
        QTreeWidget *from;
        QTreeWidget *to;
        QPushButton *right;
        QPushButton *left;
        QPushButton *apply;
        QLabel *note;
        // With need 5, a list of six picks passes if exact is false and fails if it is true; four
        // picks fail either way.
        int need;
        bool exact;
    };
    const TKZQXContestInfo *cntOf(const QTreeWidget *l) const;
    TPicks scrPicks() const;
    TPicks vtbPicks() const;
    void pick_Entry(const TPicks &p, const QString &usid);
    void pick_Note(const TPicks &p, const QString &text);
    void pick_ApplyState(const TPicks &p);
    void pick_ToRight(const TPicks &p, const KZUsGrp_GUnit *u);
    void pick_ToLeft(const TPicks &p);
    // Moves the row it (member m) from one list to the other without their signals.
    void moveRow(QTreeWidget *from, QTreeWidget *to, QTreeWidgetItem *it, const KZUsGrp_GUser *m);
    const TKZQXContestInfo *jsCnt() const;
    void listJSUnits();
    void updJSBtn();
    void memoNote(const char *key);
    KZUsGrp_GUnit *selUnit() const;
    KZUsGrp_GUser *selUser(QTreeWidget *l) const;
    void showUnit();
    void setScrLists(bool on);
    void addUser(QTreeWidget *l, const KZUsGrp_GUser *u);
    void showHisUnit(int32_t bchid);
};
