#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QStringList>
#include <cstdint>

class QAction;
class QMenu;
class QTreeWidget;
class ICsmCtIfHost;
class TKZQXCsmCntClrInfo;

// Base of the information views of club-organised contests: the export menu and the reply
// operations through which the contest zone hands the server's answers to the view of a kind.
// A view never keeps the zone's record: it keeps the contest id and looks the record up again.
class TDlgCsmCtIfInterface : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCsmCtIfInterface(ICsmCtIfHost *host, int32_t dlgtype);
    ~TDlgCsmCtIfInterface() override;

    // The dialog-type number under which the main window registers the view.
    int32_t dlg_Type() const { return m_DlgType; }
    ICsmCtIfHost *host() const { return m_Host; }

    // Shows a record (null empties the view and closes it).
    virtual void to_ShowCntClrInfo(const TKZQXCsmCntClrInfo *cntinfo) = 0;

    // ---- reply operations, in the zone's order
    virtual void doRefresh_SelCnt() = 0;
    virtual void doRec_AppRgsCtOk() = 0;
    virtual void doRec_AppRgsCtErr(int32_t errcode) = 0;
    virtual void doRec_IjtCtOk(const QString &cntid, const QString &ivtusid, const QString &ivtusnick,
                               const QString &ivtcount, const QString &assigwin) = 0;
    virtual void doRec_IjtCtErr(const QString &cntid, int32_t errcode) = 0;
    virtual QString get_CsmCntSeqId() const = 0;
    virtual void doRec_Mng_CtPreDelOk(const QString &cntid, const QString &predelnote) = 0;
    virtual void doRec_Mng_CtPreDelErr(const QString &cntid, int32_t errcode) = 0;
    virtual void doRec_Mng_CtDestroyOk(const QString &cntid) = 0;
    virtual void doRec_Mng_CtDestroyErr(const QString &cntid, int32_t errcode) = 0;
    virtual void doRec_Mng_CtVdOk(const QString &cntid) = 0;
    virtual void doRec_Mng_CtVdErr(const QString &cntid, int32_t errcode) = 0;
    virtual void doDel_CsmCtClrIf() = 0;
    virtual void doRec_Mng_RmDel(const QString &cntid, int32_t retcode) = 0;
    virtual void doRec_Mng_URgsOpe(const QString &cntid, int32_t rgsset, int32_t errcode, const QStringList &unklstok,
                                   const QStringList &unklstfa) = 0;
    virtual void doRec_Mng_OpeErr(const QString &cntid, int32_t errcode)
    {
        Q_UNUSED(cntid)
        Q_UNUSED(errcode)
    }
    virtual void doRec_Mng_OpeOk(int32_t opemark, const QString &cntid, bool opbool)
    {
        Q_UNUSED(opemark)
        Q_UNUSED(cntid)
        Q_UNUSED(opbool)
    }
    // Answers the zone hands to some kinds directly (normal end, league readiness and games).
    virtual void doRec_Mng_NmOverOk(const QString &cntid) { Q_UNUSED(cntid) }
    virtual void doRec_Mng_NmOverErr(const QString &cntid, int32_t errcode)
    {
        Q_UNUSED(cntid)
        Q_UNUSED(errcode)
    }
    virtual void doRec_GmRdyOrCnl(bool isdordy, int32_t retcode)
    {
        Q_UNUSED(isdordy)
        Q_UNUSED(retcode)
    }
    virtual void dRec_Cmc_PlgActvGm(bool isdoactv, int32_t retcode)
    {
        Q_UNUSED(isdoactv)
        Q_UNUSED(retcode)
    }

    // The list the next export menu choice writes: -1 none, 1 registrants, 3 current pairings,
    // 4 pairing history, 5 fund injections.
    int32_t dt_ope = -1;
    QMenu *PMnu_DtOut = nullptr;
    QAction *MnuDt_ToXls = nullptr;
    QAction *MnuDt_ToTxt = nullptr;

    // Pops the export menu up below an export button for the list.
    void pop_DtOut(QWidget *btn, int32_t list);
    // A list view's rows as the export writers take them.
    static void lstVw_ToTxtData(const QTreeWidget *view, struct TTenroListViewData &out);

protected:
    void closeEvent(QCloseEvent *e) override;
    virtual void MnuDt_ToXlsClick() = 0;
    virtual void MnuDt_ToTxtClick() = 0;

private:
    ICsmCtIfHost *m_Host;
    int32_t m_DlgType;
};
