/*
 * Shows the player pairings of one team pairing in a modal list. show_For covers the whole life of
 * the dialog: it constructs it, sets the title from the model, fills the rows, lets the host run
 * it and deletes it. add_VtbLst works out the two clubs while it goes through the pairings and
 * then places their names and logos beside the right player. Rows are plain text copies, so the
 * pairings are needed only during the fill.
 */
#include "CDlgCntUsVtbClrInfo.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "IQXCntConsoleHost.h"

#include <QPixmap>
#include <QPointer>
#include <QHeaderView>
#include <QTreeWidget>

TDlgCntUsVtbClrInfo::TDlgCntUsVtbClrInfo(IQXCntConsoleHost *host, QWidget *owner) : m_Host(host)
{
    // The flags are passed again because setParent alone would reset them and embed the dialog in
    // its owner instead of keeping it a window.
    if (owner)
        setParent(owner, windowFlags());
    setFont(tenroUi().SFT_NORM);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    QWidget *base = Panel_SPF_ContBase;
    LstVw_UsVtb = new QTreeWidget(base);
    LstVw_UsVtb->setGeometry(6, 6, 600, 300);
    LstVw_UsVtb->setRootIsDecorated(false);
    LstVw_UsVtb->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsVtb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList caps{QString(),
                           tenroText("QXCNT_LVCLM_CTSET"),
                           tenroText("QXCNT_LVCLM_SETNM"),
                           tenroText("CAP_USNICK"),
                           tenroText("USGP_CAP"),
                           tenroText("CAP_USNICK"),
                           tenroText("USGP_CAP"),
                           tenroText("CAP_SGFRESULT")};
    LstVw_UsVtb->setHeaderLabels(caps);
    LstVw_UsVtb->header()->setDefaultAlignment(Qt::AlignCenter);
    // The columns add up to 571 of the 600 pixels, 441 for the first seven and 130 for the result,
    // which leaves room for a scroll bar.
    const int w[8] = {1, 50, 50, 90, 80, 90, 80, 600 - 470};
    for (int i = 0; i < 8; ++i)
        LstVw_UsVtb->setColumnWidth(i, w[i]);
    Btn_Close = new TKZImgGdiBitBtn(base);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_Close, tenroUi().SFT_NORM, false);
    Btn_Close->set_Caption(tenroText("CAP_CLOSE"));
    Btn_Close->setGeometry(506, 312, 100, 28);
    connect(Btn_Close, &TKZImgGdiBitBtn::clicked, this, &TDlgCntUsVtbClrInfo::Btn_CloseClick);
    resize(614, 380);
}

TDlgCntUsVtbClrInfo::~TDlgCntUsVtbClrInfo() = default;

void TDlgCntUsVtbClrInfo::Btn_CloseClick()
{
    done(1);
}

void TDlgCntUsVtbClrInfo::add_VtbLst(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> *vtlst)
{
    if (!vtlst)
        return;
    gpnm1.clear();
    gpnm2.clear();
    // find stops as soon as an index is set, so a second fill would keep the clubs of the first
    // one without this reset.
    gpidx1 = gpidx2 = gpimg1 = gpimg2 = -1;
    LstVw_UsVtb->clear();
    // The first club with a known name wins for its side. An id without a name leaves the index at
    // -1, so a later pairing can still supply it.
    auto find = [this](int32_t grpid, int32_t &idx, QString &nm, int32_t &img) {
        if (idx >= 0 || !m_Host)
            return;
        const QString n = m_Host->grp_Name(grpid);
        if (n.isEmpty())
            return;
        idx = grpid;
        nm = n;
        img = m_Host->grp_LogoIdx(grpid);
    };
    for (const auto &v : *vtlst) {
        if (!v)
            continue;
        find(v->usvt_usgrpid_1, gpidx1, gpnm1, gpimg1);
        find(v->usvt_usgrpid_2, gpidx2, gpnm2, gpimg2);
        QString set, rnd;
        CKZQXContestOBJ::get_GmIdGroupLetter(v->usvt_gmid, set, rnd);
        // Player 1 sits beside the first club only when he belongs to it.
        const bool first = gpidx1 >= 0 && v->usvt_usgrpid_1 == gpidx1;
        // With club 7 found for side 1, a pairing whose first player belongs to 7 shows gpnm1
        // beside him; if he belongs to 9, both names change places, and the logos below follow the
        // same test.
        auto *it = new QTreeWidgetItem(LstVw_UsVtb, {QString(), set, rnd, v->usvt_usnick_1, first ? gpnm1 : gpnm2,
                                                     v->usvt_usnick_2, first ? gpnm2 : gpnm1, v->get_rstShowString()});
        for (int c = 0; c < LstVw_UsVtb->columnCount(); ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
        set_CellIcon(it, 4, m_Host, first ? gpimg1 : gpimg2);
        set_CellIcon(it, 6, m_Host, first ? gpimg2 : gpimg1);
    }
}

void TDlgCntUsVtbClrInfo::set_CellIcon(QTreeWidgetItem *it, int col, const IQXCntConsoleHost *host, int32_t idx)
{
    if (!it || !host || idx < 0)
        return;
    const QImage img = host->icon_Img(idx);
    if (!img.isNull())
        it->setIcon(col, QPixmap::fromImage(img));
}

// The records are looked up step by step from the host; a null at any step ends in an empty title.
QString TDlgCntUsVtbClrInfo::get_Title(IQXCntConsoleHost *host, const QString &cntid, const QString &gpvtbid)
{
    TKZQXCntGmMng *m = host ? host->cnt_Mng() : nullptr;
    const TKZQXContestInfo *c = m ? m->get_ContestInfo(cntid) : nullptr;
    const TKZQXCntGrpVsTableInfo *v = c ? c->get_OneGRPVtInfo(gpvtbid) : nullptr;
    if (!v)
        return {};
    return v->gpvt_grpname_1 + QStringLiteral("【 ") + v->gpvt_bchname_1 + QStringLiteral(" 】")
           + QStringLiteral(" VS ") + v->gpvt_grpname_2 + QStringLiteral("【 ") + v->gpvt_bchname_2
           + QStringLiteral(" 】");
}

void TDlgCntUsVtbClrInfo::show_For(QWidget *owner, IQXCntConsoleHost *host, const QString &cntid,
                                   const QString &gpvtbid,
                                   const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &vtlst)
{
    // The owner may be destroyed while the modal loop runs and take the dialog with it. The
    // pointer is then null and the delete below does nothing.
    QPointer<TDlgCntUsVtbClrInfo> dlg = new TDlgCntUsVtbClrInfo(host, owner);
    dlg->set_S_Title(get_Title(host, cntid, gpvtbid));
    dlg->add_VtbLst(&vtlst);
    if (host)
        host->show_Modal(dlg);
    delete dlg.data();
}
