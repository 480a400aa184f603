#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <cstdint>
#include <QIcon>
#include <QList>
#include <QPair>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class QTreeWidget;
class TKZQXCsmCntClrInfo;
class TKZQXCsmCntRgsRstnInfo;

// Read-only explanation of one side's registration restriction and whether the user passes it:
// a level range (kind 1), allowed clubs (2) or allowed users (3).
class TDlgCmRtLmtInfo : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgCmRtLmtInfo(int32_t kind);
    // The dialog of a restriction kind; null for kind 0 or an unknown kind.
    static TDlgCmRtLmtInfo *make_ForKind(int32_t kind);

    void to_PaintInnerBkImg(bool) override { update(); }
    // Fills the dialog when the restriction is of its kind; else it stays as created.
    virtual void to_ShowData(const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj) = 0;
    int32_t kind() const { return m_Kind; }
    // Whether the verdict says the user passes.
    bool passes() const { return m_Pass; }

    QLabel *Lbl_Note = nullptr;
    TKZImgGdiBitBtn *SBtnOK = nullptr;

protected:
    // The grids share the list's width once it is laid out.
    void showEvent(QShowEvent *e) override;
    void set_Verdict(bool pass, const char *inkey, const char *outkey);
    // Three entries a row; the first column is an empty sliver.
    static void ini_Grid(QTreeWidget *view, const QString &caption);
    static void fit_Grid(QTreeWidget *view);
    int32_t m_Kind;
    bool m_Pass = false;
};

class TDlgCmRtLmtUIdInfo : public TDlgCmRtLmtInfo
{
    Q_OBJECT
public:
    TDlgCmRtLmtUIdInfo();
    void to_ShowData(const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj) override;
    bool addGpLst_ToLstVw(const QStringList &unicklst);
    QLabel *Lbl_UsLst = nullptr;
    QTreeWidget *LstVw_UsLst = nullptr;
};

class TDlgCmRtLmtGrpInfo : public TDlgCmRtLmtInfo
{
    Q_OBJECT
public:
    TDlgCmRtLmtGrpInfo();
    void to_ShowData(const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj) override;
    // Clubs as (id, name), in order.
    bool addGpLst_ToLstVw(const QList<QPair<int32_t, QString>> &gplst);
    QLabel *Lbl_GpLst = nullptr;
    QTreeWidget *LstVw_GpLst = nullptr;
    // A club's name by id, empty for a club the list of all clubs lacks (the main window's by default).
    std::function<QString(int32_t)> grp_Name;
    // A club's logo by id, none for a club without one (the main window's by default).
    std::function<QIcon(int32_t)> grp_Logo;
};

class TDlgCmRtLmtScrInfo : public TDlgCmRtLmtInfo
{
    Q_OBJECT
public:
    TDlgCmRtLmtScrInfo();
    void to_ShowData(const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj) override;
    QLineEdit *LbEdt_MinLev = nullptr, *LbEdt_MaxLev = nullptr, *LbEdt_Self = nullptr;
};

// The dialog of the restriction's kind over the contest, centred, on top and modal; nothing for
// kind 0. It works on copies: the records may change while it is open.
void show_CmRtLmtInfo(int32_t kind, const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj);
