/*
 * Builds the dialog for moving to another game server and hands the choice to the main window. The
 * constructor places the controls by fixed pixel sums and calls fill_List, which adds one row per
 * server and stores the server's id in the row under ROLE_SERVER. A double click reads that id
 * back from the current row, ends the dialog and then asks for the transfer. The main window
 * supplies the list, the user counts and the page address, so without it the list and the page
 * stay empty.
 */
#include "CDlgSrvLst.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IDlgMainWnd.h"
#include "IResources.h"

#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {
constexpr int ROLE_SERVER = Qt::UserRole + 1; // the server id of a row (absent: no server)
constexpr int MARGIN = 6;

// The mark of the server in use: a dark green tick in a white rim, legible on white and on the
// selection's colour.
QIcon inUse_Mark()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF tick{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)};
    // The same line is drawn twice: white at 4.6 pixels, then green at 2.4 on top, which leaves a
    // rim of 1.1 pixels on either side. In the reverse order the white would cover the green.
    p.setPen(QPen(Qt::white, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick);
    p.setPen(QPen(QColor(0, 110, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick);
    return QIcon(pm);
}
} // namespace

TDlgSrvLst::TDlgSrvLst()
{
    const TTenroUiEnv &env = tenroUi();
    const IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    setFont(env.SFT_NORM);
    // The page is as wide as the main window asks, but at least 120 pixels, and 300 when there is
    // no main window.
    const int webW = m ? qMax(120, m->lgsz_w()) : 300;
    const int listW = 260, top = 36, listH = 340;
    // The sum follows the controls below: with a page of 300 the dialog is 6 + 260 + 18 + 300 + 12
    // = 596 wide, and the page, starting at 290, ends at 590. A change to one of these gaps must
    // be made in both places.
    resize(MARGIN + listW + 3 * MARGIN + webW + 2 * MARGIN, 450);
    Img_BkAll = new TTenroImage(this);
    Img_BkAll->setGeometry(0, 0, width() - 6, height() - 6);
    Img_BkAll->size_PictureToCtrl();
    if (!env.Image_Bak.isNull())
        Img_BkAll->set_Picture(env.Image_Bak.scaled(Img_BkAll->size()));
    TTenroDrawUtil::draw_Image_RecAndMore(Img_BkAll, 218, false);

    Lbl_ChgNote = new QLabel(tenroText(QStringLiteral("CAP_CHG_SERVER_NT")), this);
    QFont nf = env.SFT_NORM;
    nf.setBold(true);
    Lbl_ChgNote->setFont(nf);
    // a pure red reads at 4 : 1 on white only
    Lbl_ChgNote->setStyleSheet(QStringLiteral("color:#c00000"));
    Lbl_ChgNote->setGeometry(2 * MARGIN, 8, listW, 22);

    LstVw_SrvIf_All = new QTreeWidget(this);
    LstVw_SrvIf_All->setGeometry(2 * MARGIN, top, listW, listH);
    LstVw_SrvIf_All->setColumnCount(3);
    LstVw_SrvIf_All->setHeaderHidden(true);
    LstVw_SrvIf_All->setRootIsDecorated(false);
    LstVw_SrvIf_All->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_SrvIf_All->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_SrvIf_All->setFocusPolicy(Qt::NoFocus);
    // The three columns share the list's inside: no sideways scrolling, the counts clear of the edge.
    QHeaderView *head = LstVw_SrvIf_All->header();
    // The style's own minimum may be wider than the 6 pixels wanted for column 0, so the limit is
    // lifted before the widths are set.
    head->setMinimumSectionSize(0);
    head->setStretchLastSection(false);
    LstVw_SrvIf_All->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int inside = listW - 2 * LstVw_SrvIf_All->frameWidth();
    LstVw_SrvIf_All->setColumnWidth(0, 6);
    LstVw_SrvIf_All->setColumnWidth(2, 96);
    // The name column takes what is left, less 6 free pixels at the right edge. With a frame of 1
    // pixel that is 258 - 6 - 96 - 6 = 150.
    LstVw_SrvIf_All->setColumnWidth(1, inside - 6 - 96 - 6);
    connect(LstVw_SrvIf_All, &QTreeWidget::itemDoubleClicked, this, &TDlgSrvLst::LstVw_SrvIf_AllDblClick);

    WBS_SrvBoc = new QTextBrowser(this);
    WBS_SrvBoc->setGeometry(2 * MARGIN + listW + 3 * MARGIN, top, webW, listH);
    auto *web = new TKZWebBSUtil(this, WBS_SrvBoc);
    web->Report_MainWnd = false;

    SBtn_ReFresh = new TKZImgGdiBitBtn(this);
    SBtn_Close = new TKZImgGdiBitBtn(this);
    QFont bf = env.SFT_BIG;
    bf.setBold(true);
    const IResources *r = env.RES_MIX;
    // Without a resource table the buttons get empty images and keep their captions.
    const auto icon = [r](const char *list, int i) {
        return r ? r->get_ListPicture(QLatin1String(list), i) : QImage();
    };
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_ReFresh, icon(TResName::SBtnIcnList, 6), icon(TResName::SBtnIcnAList, 6),
                                          bf, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_Close, icon(TResName::SBtnIcnList, 1), icon(TResName::SBtnIcnAList, 1),
                                          bf, false);
    SBtn_ReFresh->set_Caption(tenroText(QStringLiteral("CAP_REFRESH")));
    SBtn_Close->set_Caption(tenroText(QStringLiteral("CAP_CLOSE")));
    SBtn_ReFresh->resize(110, 32);
    SBtn_Close->resize(110, 32);
    SBtn_ReFresh->hide(); // never shown
    SBtn_Close->move((width() - SBtn_Close->width()) / 2, top + listH + 2 * MARGIN + 10);
    connect(SBtn_Close, &TKZImgGdiBitBtn::clicked, this, [this] { set_ModalResult(mrCancel); });

    fill_List();
    // The platform's page: its address opens in the desktop's browser (only http and https).
    const QString url = m ? m->lgurl_LoginPage() : QString();
    // An empty or one-character address counts as none. It is escaped both as the attribute and as
    // the visible text, so that a quote or an ampersand in it cannot break the markup.
    if (url.size() > 1)
        WBS_SrvBoc->setHtml(QStringLiteral("<p><a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">")
                            + url.toHtmlEscaped() + QStringLiteral("</a></p>"));
}

// Appends rows without clearing the list, so it is meant to run once, from the constructor.
void TDlgSrvLst::fill_List()
{
    IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    if (!m)
        return;
    // A position in the list, not a server id. While it is -1 no row is marked as the one in use.
    int32_t now = -1;
    const QVector<TDlgSrvItem> list = m->get_ServerList(now);
    const QString maxct = QStringLiteral("/") + QString::number(m->pmt_srv_maxct());
    for (int i = 0; i < list.size(); ++i) {
        int count = list[i].sv_usct;
        if (i == now) {
            // the server in use: the hall's list plus the user himself
            count = m->get_HallUserCount() + 1;
            // The corrected figure goes back to the main window as well: 41 users in the hall's
            // list become 42 in both places.
            m->set_NowServerUserCount(count);
        }
        auto *it = new QTreeWidgetItem(LstVw_SrvIf_All, {QString(), list[i].sv_name, QString::number(count) + maxct});
        it->setTextAlignment(0, Qt::AlignCenter);
        it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The id sits on column 0, whose text is empty; the double click looks for it there.
        it->setData(0, ROLE_SERVER, list[i].sv_id);
        if (i == now) {
            it->setIcon(1, inUse_Mark());
            LstVw_SrvIf_All->setCurrentItem(it);
        }
    }
}

void TDlgSrvLst::showEvent(QShowEvent *e)
{
    TKPopupWndBase::showEvent(e);
    domsd = true;
}

void TDlgSrvLst::LstVw_SrvIf_AllDblClick()
{
    // The signal's item is not used: the double click has already made its row the current one.
    QTreeWidgetItem *it = LstVw_SrvIf_All->currentItem();
    if (!it)
        return;
    const QVariant sv = it->data(0, ROLE_SERVER);
    // A row without an id has nothing to transfer to and ends the dialog like the close button.
    if (!sv.isValid()) {
        set_ModalResult(mrCancel);
        return;
    }
    // The result is set and the dialog hidden before the request goes out, so it is off the screen
    // while the main window handles the transfer. With no main window the result is still mrOk,
    // but nothing is sent.
    set_ModalResult(mrOk);
    hide();
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        m->dts_DSnd_TrsSvKey(sv.toInt());
}
