/*
 * Declares a paged window that takes contest data through its ntRec_ methods and offers requests
 * to its owner as an operation name plus string arguments. The zone calls in with lists of players
 * or results, while answers about pairings and knockout records arrive through the IQXCntOpeDlg
 * overrides. Knockout records are owned by a map inside the window; the other lists are passed in
 * by reference or as pointers. The widget base has to stay first in the base list, because moc
 * requires the QObject side of a multiple inheritance to lead.
 */
#pragma once

#include "CKZDlgRpSkinIntface.h"
#include "CKZQXCntSelfInfo.h"
#include "IQXCntOfclDlgs.h"

#include <QString>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

// Pointers and references are all this header needs of these types, so forward declarations are
// enough. A source file that calls into them must include their own headers.
class IQXCntConsoleHost;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TKZQXCntGmMng;
class TKZQXCntGrpVsTableInfo;
class TKZQXContestInfo;
class TKZQXCsmCntUserInfo;

// The ordinary players' window on the platform's official contests: personal and team contests,
// their pairing tables, the player and result lists of a personal knockout contest, the own
// knockout records and another user's records found by id or nickname. It only reads and asks.
class TDlgQXCntOpe : public TKZDlgRpSkinIntface, public IQXCntOpeDlg
{
    Q_OBJECT
public:
    explicit TDlgQXCntOpe(IQXCntConsoleHost *host);
    ~TDlgQXCntOpe() override;

    // May be empty, and calling an empty std::function throws std::bad_function_call, so test it
    // before use.
    std::function<void(const QString &op, const QStringList &args)> send_Hook;

    // Called by the zone.
    void ini_Data();
    // The entries are pointers to const: the rows can be read through them but not changed.
    void ntRec_UsLstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst);
    void ntRec_CntRstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst);
    // Carries only a code and no contest id, so the arguments alone don't tell which request
    // failed.
    void ntRec_JsCtGrpVt_ClrUsVtInfoError(int32_t errcode);

    // IQXCntOpeDlg
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                     const TList<TKZQXCntUsVsTableInfo> &usvtlst) override;
    void ntRec_ClrJSCntIfLst(const QString &usid, const QString &usnick,
                             const TList<TKZQXCntUserJSClrPtInfo> &ciflst) override;
    void ntRec_ClrJSCntIfLstError(int32_t errcode) override;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void press_LftBtn(int idx);
    int current_Page() const;
    void Btn_SearchUserClick();
    void SBtn_Sh_PJSUSListClick();
    void SBtn_Sh_PJSRstClick();
    void req_GrpVtUsInfo();
    // The team pairing chosen on page 4, when its contest is chosen too.
    const TKZQXCntGrpVsTableInfo *sel_GrpVt() const;
    void iniData_SelfScr();
    // Destroys the records themselves, since the map owns them. Raw pointers taken from the map,
    // such as a list built for fill_OwnList, dangle afterwards. Being inline, it also needs the
    // full record type wherever this header is used.
    void clr_userinfmap() { user_clrifmap.clear(); }
    void show_CntRow(int page, QTreeWidgetItem *it);

    // Both vectors hold plain pointers, so clearing them deletes no widget.
    QVector<TKZImgGdiBitBtn *> tsbtn_list;
    QVector<QWidget *> tbsht_list;
    std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> user_clrifmap;
    QString srchus_id, srchus_nick;

    QStackedWidget *PgCtrl_All = nullptr;
    // page 1..4
    QTreeWidget *LstVw_PsIf_CntLevLst = nullptr, *LstVw_GrpIf_CntLst = nullptr, *LstVw_GrpIf_GrpLst = nullptr,
                *LstVw_GrpIf_GrpScrLst = nullptr, *LstVw_PsVtb_Cnt = nullptr, *LstVw_PsVtb_TbLst = nullptr,
                *LstVw_GrpVtb_Cnt = nullptr, *LstVw_GrpVtb_TbLst = nullptr;
    QMenu *PMnu_ReqGpCrVtf = nullptr;
    QAction *Mnu_ReqClrGpVtIf = nullptr;
    QPlainTextEdit *Memo_PsIf_CntLev = nullptr, *Memo_GpIf_GrpIF = nullptr, *Memo_PsVtb_TbInfo = nullptr,
                   *Memo_GrpVtb_TbInfo = nullptr;
    // pages 5 [0] and 6 [1]
    QTreeWidget *LstVw_If_CtLst[2] = {}, *LstVw_If_CtScr[2] = {}, *LstVw_If_VsTbl[2] = {};
    // The empty braces set both entries to null, matching the nullptr defaults of the single
    // widgets.
    QLabel *Lbl_If_CnsOwScr[2] = {}, *Lbl_If_CnsOwSeq[2] = {};
    QPlainTextEdit *Memo_If_Info[2] = {};
    QComboBox *CBox_LgIdx = nullptr;
    QLineEdit *Edit_UserID = nullptr;
    TKZImgGdiBitBtn *Btn_SearchUser = nullptr;
    QLabel *Lbl_SchUser = nullptr;
    // page 7
    QTreeWidget *LstVw_PsIf_UsLstCnt = nullptr, *LstVw_PJSUsLst = nullptr;
    TKZImgGdiBitBtn *SBtn_Sh_PJSUSList = nullptr, *SBtn_Sh_PJSRst = nullptr;
    QLabel *Lbl_PSJSUsList_Note = nullptr, *Lbl_PSJSScr_Note = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    IQXCntConsoleHost *m_Host;
    bool m_Closed = false;

    // Const only for the window: the manager it returns can still be changed by the caller.
    TKZQXCntGmMng *mng() const;
    void send(const QString &op, const QStringList &args);
    QWidget *build_Page(int idx);
    TKZQXContestInfo *row_Cnt(const QTreeWidgetItem *it) const;
    void add_CntRow(QTreeWidget *lv, const TKZQXContestInfo *c);
    void sort_CntList(QTreeWidget *lv);
    void select_First(QTreeWidget *lv);
    void show_GrpCnt(const TKZQXContestInfo *c);
    void show_PsVtb(const TKZQXContestInfo *c);
    void show_GrpVtb(const TKZQXContestInfo *c);
    void show_PJS(const TKZQXContestInfo *c);
    bool add_PJSRows(const std::vector<const TKZQXCsmCntUserInfo *> &uslst);
    void upd_PJSCaption();
    void sort_PJS();
    void fill_OwnList(const std::vector<const TKZQXCntUserJSClrPtInfo *> &lst);
    void show_Record(int k, const TKZQXContestInfo *c);
    bool add_VtbRow(QTreeWidget *lv, const TKZQXCntUsVsTableInfo *v, const QString &seenFrom);
    void pjs_Answer(const std::vector<const TKZQXCsmCntUserInfo *> &uslst, bool results);
};
