/*
 * Declares a console dialog whose button handlers start operations on contest series and whose
 * callbacks take the replies. The replies meet in a few shared routines: deletion and stage
 * replies rebuild the lists through reLoad_QxJSCntInfo, failures of those operations go to
 * stg_Error, and replies to pairing operations go to vtb_Reply with a page index and an error
 * code. The personal and the club-team pairing pages share their private routines and are told
 * apart by index 0 or 1 into two-element widget arrays. The widget pointers start as null, so the
 * pages have to be built before anything touches them.
 */
#pragma once

#include "CKZDlgRpSkinIntface.h"
#include "IQXCntOfclDlgs.h"

#include <QStringList>
#include <QVector>
#include <functional>

class IQXCntConsoleHost;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TKZQXCntGmMng;
class TKZQXContestInfo;
class TKZQXCsmCntUserInfo;

// The platform contest managers' console of the official knockout series: creation, texts,
// deletion and stage operations, game start and end, pairings and their operations, the
// participants and results of a personal level, the club-team standings, the score contest switch
// and the club-team score registrations. It keeps no contest data: rows hold the ids of the zone's
// records and look them up again, so a record deleted meanwhile is simply not found.
class TDlgQXCntMng : public TKZDlgRpSkinIntface, public IQXCntMngDlg
{
    Q_OBJECT
public:
    explicit TDlgQXCntMng(IQXCntConsoleHost *host);
    ~TDlgQXCntMng() override;

    // Takes the same two values as the private send(): the operation's name and its arguments as
    // strings. It is empty until someone assigns it, and calling an empty std::function throws, so
    // it has to be tested before use.
    std::function<void(const QString &op, const QStringList &args)> send_Hook;
    // The picture of the main window's list images that marks the chosen series and level: the
    // row marker (its first picture is the locked room's padlock).
    static constexpr int32_t MARK_IMG = 20;

    // Called by the zone.
    void dRec_QXScrCntAtvNow(bool scrisactive);
    void ntRec_UsLstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst);
    void ntRec_JsCtGrpVt_ClrUsVtInfoError(int32_t errcode);

    // IQXCntMngDlg
    void reLoad_QxJSCntInfo() override;
    void ntRec_CrtNewPsJsCnt_Error(int32_t errcode) override;
    void ntRec_CrtNewGrpJsCnt_Error(int32_t errcode) override;
    // The ids and both flags are ignored: whatever was deleted, the lists are built anew from the
    // current records instead of having one row removed.
    void ntRec_JSPSCnt_Del(const QString &, const QString &, bool, bool) override { reLoad_QxJSCntInfo(); }
    void ntRec_JSGRPCnt_Del(const QString &, const QString &, bool, bool) override { reLoad_QxJSCntInfo(); }
    // Deletion, stage and game start failures, personal or club-team, all end in stg_Error, so a
    // change there affects every one of these operations.
    void ntRec_JSPSCnt_DelError(int32_t errcode) override { stg_Error(errcode); }
    void ntRec_JSGRPCnt_DelError(int32_t errcode) override { stg_Error(errcode); }
    // The new stage is not taken from the arguments; the reload reads it from the records, which
    // therefore must be up to date before this is called.
    void ntRec_JSPSCnt_StgMng(const QString &, const QString &, int32_t) override { reLoad_QxJSCntInfo(); }
    void ntRec_JSGRPCnt_StgMng(const QString &, const QString &, int32_t) override { reLoad_QxJSCntInfo(); }
    void ntRec_JSPSCnt_StgMngError(int32_t errcode) override { stg_Error(errcode); }
    void ntRec_JSGRPCnt_StgMngError(int32_t errcode) override { stg_Error(errcode); }
    void ntRec_JSPSCnt_GMActive(const QString &, const QString &, int32_t) override;
    void ntRec_JSPSCnt_GMActiveError(int32_t errcode) override { stg_Error(errcode); }
    void dRec_UpdJsCntInfo_OK(const QString &, const QString &, const QString &, const QString &,
                              const QString &) override;
    void ntRec_UpdJsCntInfo_Error(int32_t errcode) override;
    void ntRec_JSPSCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntUsVsTableInfo> &) override;
    void ntRec_JSGRPCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntGrpVsTableInfo> &) override;
    // The first argument picks the page: 0 for personal pairings, 1 for club-team pairings. The
    // other list and operation handlers below keep to the same two values.
    void ntRec_JSPSCnt_VtIfLstError(int32_t errcode) override { vtb_Reply(0, errcode); }
    void ntRec_JSGRPCnt_VtIfLstError(int32_t errcode) override { vtb_Reply(1, errcode); }
    // Reports the success as error code 0, so that success and failure of an operation end in the
    // same routine. The ids and the operation are dropped here.
    void ntRec_JSPSCnt_VtIfOpe(const QString &, const QString &, int32_t, const QString &, const QStringList &) override
    {
        vtb_Reply(0, 0);
    }
    void ntRec_JSGRPCnt_VtIfOpe(const QString &, const QString &, int32_t, const QString &,
                                const QStringList &) override
    {
        vtb_Reply(1, 0);
    }
    void ntRec_JSPSCnt_VtIfOpeError(int32_t errcode) override { vtb_Reply(0, errcode); }
    void ntRec_JSGRPCnt_VtIfOpeError(int32_t errcode) override { vtb_Reply(1, errcode); }
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                     const TList<TKZQXCntUsVsTableInfo> &usvtlst) override;
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst) override;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // ---- user actions (the buttons' handlers)
    void press_LftBtn(int idx);
    void SBtn_CrtOkClick();
    void SBtn_UpdInfoClick();
    void SBtn_Stg_EndAllClick();
    void SBtn_Stg_EndLvClick();
    void SBtn_Stg_GmActiveClick(bool start);
    void SBtn_Stg_StgOpeClick();
    void SBtn_VtbRefhClick(int pg);
    // pg is 0 or 1 as in vtb_Reply, and down gives the direction, so one handler can serve the
    // four move buttons of SBtn_TsDw and SBtn_TsUp.
    void SBtn_VtbMoveClick(int pg, bool down);
    void SBtn_VtbOpeClick(int pg);
    void req_GrpVtUsInfo();
    void SBtn_Sh_PJSUSListClick();
    void SBtn_Sh_PJSRstClick();
    void SBtn_QXScrCtClick(bool start);
    void SBtn_GetGrpScrRgsClick();
    void select_Series(int row);
    void select_Level(int row);

    // The selected records (null for none).
    TKZQXContestInfo *sel_Series() const;
    TKZQXContestInfo *sel_Level() const;

    // ---- controls
    QVector<TKZImgGdiBitBtn *> tsbtn_list;
    QVector<QWidget *> tbsht_list;
    QVector<int32_t> opest_list, usvtope_list, grpvtope_list;
    QStackedWidget *PgCtrl_All = nullptr;
    QTreeWidget *LstVw_JSList = nullptr, *LstVw_CntLvList = nullptr;
    // page 1
    QRadioButton *RdBtn_Chs[3] = {}, *RdBtn_JsPs = nullptr, *RdBtn_JsGrp = nullptr;
    QPlainTextEdit *Memo_CrtNote = nullptr;
    TKZImgGdiBitBtn *SBtn_CrtOk = nullptr;
    // page 2
    QPlainTextEdit *Memo_IfUp_All = nullptr, *Memo_IfUp_Stg = nullptr, *Memo_IfUp_SubCt = nullptr;
    TKZImgGdiBitBtn *SBtn_UpdInfo = nullptr;
    // page 3
    QRadioButton *RdBtn_Stg_LvSel = nullptr, *RdBtn_Stg_LvAll = nullptr;
    TKZImgGdiBitBtn *SBtn_Stg_EndLv = nullptr, *SBtn_Stg_EndAll = nullptr, *SBtn_Stg_GmStart = nullptr,
                    *SBtn_Stg_GmOver = nullptr, *SBtn_Stg_StgOpe = nullptr;
    QComboBox *Cmbox_EndOpe = nullptr;
    QPlainTextEdit *Memo_CtOpe_SubInfo = nullptr;
    // pages 4 [0] and 5 [1]
    QTreeWidget *LstVw_VsTb[2] = {}, *LstVw_VsTb_Ope[2] = {};
    TKZImgGdiBitBtn *SBtn_TsDw[2] = {}, *SBtn_TsUp[2] = {}, *SBtn_VtbOpe[2] = {}, *SBtn_VtbRefh[2] = {};
    QPlainTextEdit *Memo_VtNote[2] = {};
    QComboBox *CmBox_VtbOpe[2] = {};
    // page 6
    QTreeWidget *LstVw_PJSUsLst = nullptr;
    TKZImgGdiBitBtn *SBtn_Sh_PJSUSList = nullptr, *SBtn_Sh_PJSRst = nullptr;
    QLabel *Lbl_PJSNote = nullptr;
    // page 7
    QTreeWidget *LstVw_GrpIf_GrpLst = nullptr;
    // page 8
    TKZImgGdiBitBtn *SBtn_QXScrCtStart = nullptr, *SBtn_QXScrCtStop = nullptr, *SBtn_GetGrpScrRgs = nullptr;
    QTreeWidget *LstVw_GrpScrRgs = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Unlike the widget pointers it has no initializer, so a constructor has to set it before
    // anything reads it.
    IQXCntConsoleHost *m_Host;
    bool m_Closed = false;

    TKZQXCntGmMng *mng() const;
    void send(const QString &op, const QStringList &args);
    void show_Err(int32_t errcode);
    void show_Key(const char *key);
    QWidget *build_Page(int idx);
    void set_Lists(bool on);
    void fill_Page2();
    void fill_Page3Series();
    void fill_Page3Level();
    void lock_Page3();
    void stg_Error(int32_t errcode);
    // Both parameters are references to pointers, so the caller's own pointers can be changed by
    // the call; the returned bool has to be looked at before they are used.
    bool check_Level(TKZQXContestInfo *&series, TKZQXContestInfo *&level);
    void fill_VtbPage(int pg);
    // Receives 0 from the success handlers above and the reported code from the error handlers,
    // for page 0 or 1.
    void vtb_Reply(int pg, int32_t errcode);
    void vtb_Lock(int pg);
    void vtb_RowSelected(int pg, bool opeList);
    void fill_Page6();
    void fill_Page7();
    void add_PJSRows(const std::vector<const TKZQXCsmCntUserInfo *> &uslst);
    void sort_PJS();
    void upd_PJSCaption();
    void mark_Row(QTreeWidget *lv, QTreeWidgetItem *it);
};
