/*
 * Runs the mailbox dialog: a page to write mail, a list page for each mailbox and a page that
 * shows one mail. A list row keeps the mail's id, and row_Mail looks the record up in the manager
 * when it is needed. A user action that waits for an answer calls set_Busy(true), sends through
 * net_ and returns; the matching dNtRec_ method ends the waiting, changes the rows and picks the
 * page. One number serves as left button index, stack page index and mailbox number, with 0 for
 * the write page. The place of the shown mail is kept in nmail_lstvwctrl, nmail_idx and
 * nmail_idx_full, which must follow changes to the rows.
 */
#include "CDlgQXUserMail.h"

#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUsMailMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"
#include "IKZMailDlgNet.h"
#include "IResources.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QShowEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
constexpr int DLG_W = 780, DLG_H = 540;
constexpr int LFT_W = 124;
constexpr int PG_W = 640, PG_H = 494;
constexpr int LST_W = 620;
// The mail view is the last page of the stack, behind the pages that have a left button. It is not
// in tbsht_list, so select_Page cannot reach it and it is set on PgCtrl_All directly.
constexpr int PAGE_MAILVIEW = 7;
// Item data role on column 0 under which crt_Row stores the mail id and row_Id reads it back.
constexpr int ROLE_MAILID = Qt::UserRole;
const QColor DARK_RED(128, 0, 0);

QString K(const char *key)
{
    return tenroText(QString::fromLatin1(key));
}

// For keys that already are a QString, such as those of the column layout; K takes literals.
QString keyText(const QString &key)
{
    return tenroText(key);
}
} // namespace

// The order matters: set_AllTexts and ini_ListView work on widgets that crt_Controls makes. Both
// pointers may be null, and the methods test them before use.
TDlgQXUserMail::TDlgQXUserMail(TKZUsMailMng *mng, IKZMailDlgNet *net) : mng_(mng), net_(net)
{
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    resize(DLG_W, DLG_H);
    crt_Controls();
    set_AllTexts();
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box)
        ini_ListView(box);
    nmail_lstvwctrl = nullptr;
    Edt_Sd_Title->setText(K("UMIL_NOTI"));
}

TDlgQXUserMail::~TDlgQXUserMail() = default;

// ---- building the controls

void TDlgQXUserMail::crt_Controls()
{
    QWidget *cont = Panel_SPF_ContBase;
    const QFont f = tenroUi().SFT_NORM;

    Pnl_LftBase = new QWidget(cont);
    Pnl_LftBase->setGeometry(0, 0, LFT_W, PG_H);
    Pnl_LftBase->setAutoFillBackground(true);
    const IResources *res = tenroUi().RES_MIX;
    // Without a resource object the buttons still get a skin, with an empty picture.
    auto icon = [res](const char *list, int i) {
        return res ? res->get_ListPicture(QString::fromLatin1(list), i) : QImage();
    };
    // Button i opens page i. The buttons stand 44 apart, so the seventh starts at 10 + 6 * 44 =
    // 274 and ends at 310, above the check box at 340.
    for (int i = 0; i < 7; ++i) {
        auto *b = new TKZImgGdiBitBtn(Pnl_LftBase);
        b->setGeometry(8, 10 + i * 44, LFT_W - 16, 36);
        if (i == 0)
            TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn_B(b, icon("UsMailIcnList", 0), QImage(), f);
        else if (i == 6)
            TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, icon("UsMailIcnList_A", 5), QImage(), f);
        else
            TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, icon("UsMailIcnList", i), QImage(), f);
        b->set_s_AlowDown(true);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { LftBtnClick(i); });
        lftbt_list << b;
    }
    SBtn_Lft_1 = lftbt_list[0];
    SBtn_Lft_2 = lftbt_list[1];
    SBtn_Lft_3 = lftbt_list[2];
    SBtn_Lft_4 = lftbt_list[3];
    SBtn_Lft_5 = lftbt_list[4];
    SBtn_Lft_6 = lftbt_list[5];
    SBtn_Lft_7 = lftbt_list[6];
    Chk_AutoDlg = new QCheckBox(Pnl_LftBase);
    Chk_AutoDlg->setGeometry(8, 340, 20, 20);
    Lbl_AutoDlg = new TKZClickLabel(Pnl_LftBase);
    Lbl_AutoDlg->setGeometry(28, 334, LFT_W - 32, 60);
    Lbl_AutoDlg->setWordWrap(true);
    Lbl_AutoDlg->setTextFormat(Qt::PlainText);
    // The check box itself has no text; a click on the wrapped label beside it toggles it.
    connect(Lbl_AutoDlg, &TKZClickLabel::clicked, Chk_AutoDlg, &QCheckBox::toggle);

    PgCtrl_All = new QStackedWidget(cont);
    PgCtrl_All->setGeometry(LFT_W + 4, 0, PG_W, PG_H);
    // The filter waits for a paint of the stack, which is when a pending background is drawn.
    PgCtrl_All->installEventFilter(this);
    // All eight pages must exist before the calls below fill them. The first seven go into
    // tbsht_list, the pages select_Page may choose from.
    for (int i = 0; i < 8; ++i) {
        auto *p = new QWidget;
        p->setAutoFillBackground(true);
        Pnl_Tb[size_t(i)] = p;
        PgCtrl_All->addWidget(p);
        if (i < 7)
            tbsht_list << p;
    }
    TbSht_8 = Pnl_Tb[PAGE_MAILVIEW];
    crt_WritePage();
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box)
        crt_BoxPage(box);
    crt_MailView();

    // the waiting cover lies over the content, which is disabled meanwhile
    Pnl_WtInfoBase = new QWidget(this);
    Pnl_WtInfoBase->setGeometry((DLG_W - 300) / 2, (DLG_H - 60) / 2, 300, 60);
    Pnl_WtInfoBase->setAutoFillBackground(true);
    Lbl_WtMsg = new QLabel(Pnl_WtInfoBase);
    Lbl_WtMsg->setGeometry(0, 0, 300, 60);
    Lbl_WtMsg->setAlignment(Qt::AlignCenter);
    Lbl_WtMsg->setTextFormat(Qt::PlainText);
    QPalette wp = Lbl_WtMsg->palette();
    wp.setColor(QPalette::WindowText, DARK_RED);
    Lbl_WtMsg->setPalette(wp);
    Pnl_WtInfoBase->hide();
}

void TDlgQXUserMail::crt_WritePage()
{
    QWidget *p = Pnl_Tb[0];
    const QFont f = tenroUi().SFT_NORM;
    auto label = [p](int x, int y, int w) {
        auto *l = new QLabel(p);
        l->setGeometry(x, y, w, 24);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Lbl_Sd_Us = label(10, 14, 80);
    Edt_Sd_Us = new QLineEdit(p);
    Edt_Sd_Us->setGeometry(92, 14, 200, 24);
    Lbl_Sd_Us_Nt = label(296, 14, 300);
    Lbl_Sd_Title = label(10, 48, 80);
    Edt_Sd_Title = new QLineEdit(p);
    Edt_Sd_Title->setGeometry(92, 48, 300, 24);
    Edt_Sd_Title->setMaxLength(TITLE_MAXLEN);
    Lbl_Sd_Title_Nt = label(396, 48, 230);
    RhEdt_WrtMail = new QTextEdit(p);
    RhEdt_WrtMail->setGeometry(10, 84, LST_W, 340);
    RhEdt_WrtMail->setAcceptRichText(false);
    // QTextEdit has no length limit of its own, so text that is too long is cut after each change,
    // pasted text included. The length counts UTF-16 units.
    connect(RhEdt_WrtMail, &QTextEdit::textChanged, this, [this] {
        const QString t = RhEdt_WrtMail->toPlainText();
        if (t.size() <= CONT_MAXLEN)
            return;
        // setPlainText would emit textChanged again from within this handler.
        const QSignalBlocker block(RhEdt_WrtMail);
        RhEdt_WrtMail->setPlainText(t.left(CONT_MAXLEN));
        // setPlainText puts the cursor back at the start; the user goes on typing at the end.
        RhEdt_WrtMail->moveCursor(QTextCursor::End);
    });
    SBtn_Sd_Clr = new TKZImgGdiBitBtn(p);
    SBtn_Sd_Clr->setGeometry(420, 440, 96, 30);
    SBtn_Sd_Send = new TKZImgGdiBitBtn(p);
    SBtn_Sd_Send->setGeometry(524, 440, 96, 30);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_Sd_Clr, f, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_Sd_Send, f, false);
    connect(SBtn_Sd_Clr, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Sd_ClrClick);
    connect(SBtn_Sd_Send, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Sd_SendClick);
}

void TDlgQXUserMail::crt_BoxPage(int32_t box)
{
    QWidget *p = Pnl_Tb[size_t(box)];
    // Pages are indexed by the mailbox number itself, boxPg by the number less one: mailbox 1 uses
    // Pnl_Tb[1] and boxPg[0].
    TBoxPage &bp = boxPg[size_t(box - 1)];
    const QFont f = tenroUi().SFT_NORM;
    bp.LstVw = new QTreeWidget(p);
    bp.LstVw->setGeometry(10, 10, LST_W, 404);
    bp.LstVw->setRootIsDecorated(false);
    bp.LstVw->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bp.LstVw->setSelectionBehavior(QAbstractItemView::SelectRows);
    bp.LstVw->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bp.LstVw->setUniformRowHeights(true);
    connect(bp.LstVw, &QTreeWidget::itemDoubleClicked, this, [this, box] { LstVwDblClick(box); });
    bp.ChkBx_SelAll = new QCheckBox(p);
    bp.ChkBx_SelAll->setGeometry(12, 424, 20, 24);
    // clicked is emitted for the user's clicks and not for setChecked, so SelAllLabelClick can set
    // the box without running SelAllClick twice.
    connect(bp.ChkBx_SelAll, &QCheckBox::clicked, this, [this, box] { SelAllClick(box); });
    bp.Lbl_SelAll = new TKZClickLabel(p);
    bp.Lbl_SelAll->setGeometry(34, 424, 120, 24);
    bp.Lbl_SelAll->setTextFormat(Qt::PlainText);
    connect(bp.Lbl_SelAll, &TKZClickLabel::clicked, this, [this, box] { SelAllLabelClick(box); });
    auto button = [&](int x) {
        auto *b = new TKZImgGdiBitBtn(p);
        b->setGeometry(x, 422, 96, 28);
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, f, false);
        return b;
    };
    bp.SBtn_DelSel = button(320);
    bp.SBtn_DelAll = button(420);
    bp.SBtn_ReqMore = button(524);
    connect(bp.SBtn_DelSel, &TKZImgGdiBitBtn::clicked, this, [this, box] { DelSelClick(box); });
    connect(bp.SBtn_DelAll, &TKZImgGdiBitBtn::clicked, this, [this, box] { DelAllClick(box); });
    connect(bp.SBtn_ReqMore, &TKZImgGdiBitBtn::clicked, this, [this, box] { ReqMoreClick(box); });
    bp.Lbl_CtNt = new QLabel(p);
    bp.Lbl_CtNt->setGeometry(12, 458, LST_W, 24);
    bp.Lbl_CtNt->setTextFormat(Qt::PlainText);
}

void TDlgQXUserMail::crt_MailView()
{
    QWidget *p = TbSht_8;
    const QFont f = tenroUi().SFT_NORM;
    auto label = [p](int x, int y, int w) {
        auto *l = new QLabel(p);
        l->setGeometry(x, y, w, 24);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto edit = [p](int x, int y, int w) {
        auto *e = new QLineEdit(p);
        e->setGeometry(x, y, w, 24);
        e->setReadOnly(true);
        return e;
    };
    Lbl_Mct_Us = label(10, 14, 80);
    Edt_Mct_Us = edit(92, 14, 200);
    Lbl_Mct_DT = label(310, 14, 90);
    Edt_Mct_DT = edit(402, 14, 160);
    Lbl_Mct_Title = label(10, 48, 80);
    Edt_Mct_Title = edit(92, 48, 307);
    Lbl_Mct_UsRpt = label(10, 82, 80);
    Edt_Mct_UsRpt = edit(92, 82, 200);
    Lbl_Mct_UsRptNt = label(296, 82, 320);
    RhEdt_Mct = new QTextEdit(p);
    RhEdt_Mct->setGeometry(10, 116, LST_W, 310);
    RhEdt_Mct->setReadOnly(true);
    RhEdt_Mct->setAcceptRichText(false);
    RhEdt_Mct->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto button = [&](int x, int y, int w) {
        auto *b = new TKZImgGdiBitBtn(p);
        b->setGeometry(x, y, w, 28);
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, f, false);
        return b;
    };
    // Lies over the right end of the title field at its full width; show_Mail shortens the field
    // when this button is visible.
    SBtn_Mct_Fav = button(334, 46, 70);
    SBtn_Mct_Pres = button(10, 440, 56);
    SBtn_Mct_Next = button(72, 440, 56);
    SBtn_Mct_Del = button(316, 440, 96);
    SBtn_Mct_Rpt = button(420, 440, 96);
    SBtn_Mct_Reply = button(524, 440, 96);
    connect(SBtn_Mct_Pres, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_PresClick);
    connect(SBtn_Mct_Next, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_NextClick);
    connect(SBtn_Mct_Del, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_DelClick);
    connect(SBtn_Mct_Fav, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_FavClick);
    connect(SBtn_Mct_Rpt, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_RptClick);
    connect(SBtn_Mct_Reply, &TKZImgGdiBitBtn::clicked, this, &TDlgQXUserMail::SBtn_Mct_ReplyClick);
}

void TDlgQXUserMail::set_AllTexts()
{
    set_S_Title(K("UMIL_CAP"));
    const QString cols = QStringLiteral(" : ");
    SBtn_Lft_1->set_Caption(K("UMIL_WRTM"));
    SBtn_Lft_2->set_Caption(K("UMIL_BXRC"));
    SBtn_Lft_3->set_Caption(K("SMIL_CAP"));
    SBtn_Lft_4->set_Caption(K("UMIL_BXGP"));
    SBtn_Lft_5->set_Caption(K("UMIL_BXFV"));
    SBtn_Lft_6->set_Caption(K("UMIL_BXSD"));
    SBtn_Lft_7->set_Caption(K("UMIL_BXRP"));
    Lbl_Sd_Us->setText(K("UMIL_SDTO") + cols);
    Lbl_Sd_Title->setText(K("UMIL_TITE") + cols);
    Lbl_Sd_Us_Nt->setText(TTenroUtils::get_ParenStr(K("CAP_USNICK")));
    QFont bold = Lbl_Sd_Us_Nt->font();
    bold.setBold(true);
    Lbl_Sd_Us_Nt->setFont(bold);
    QPalette rp = Lbl_Sd_Us_Nt->palette();
    rp.setColor(QPalette::WindowText, DARK_RED);
    Lbl_Sd_Us_Nt->setPalette(rp);
    // The number comes from the field, so crt_WritePage must have set its maximum length before.
    Lbl_Sd_Title_Nt->setText(TTenroUtils::get_ParenStr(
        K("UMIL_INWD").replace(QStringLiteral("%1%"), QString::number(Edt_Sd_Title->maxLength()))));
    SBtn_Sd_Clr->set_Caption(K("UMIL_CLRC"));
    SBtn_Sd_Send->set_Caption(K("UMIL_SNED"));
    for (TBoxPage &bp : boxPg) {
        bp.Lbl_SelAll->setText(K("CAP_SELALL"));
        bp.SBtn_DelSel->set_Caption(K("SMIL_DELMT"));
        bp.SBtn_DelAll->set_Caption(K("MENU_DELALLSYSMAIL"));
        bp.SBtn_ReqMore->set_Caption(K("USGP_MNY_REQMORE"));
        bp.Lbl_CtNt->clear();
    }
    Lbl_Mct_Us->setText(K("UMIL_SDUS") + cols);
    Lbl_Mct_DT->setText(K("USGP_MNY_DATETIME") + cols);
    Lbl_Mct_Title->setText(K("UMIL_TITE") + cols);
    Lbl_Mct_UsRpt->setText(K("UMIL_RCUS") + cols);
    Lbl_Mct_UsRptNt->setText(QStringLiteral("  ") + K("UMIL_PTNT"));
    // The row for the reported user stays hidden until show_Mail shows a mail of the report box.
    Lbl_Mct_UsRpt->hide();
    Lbl_Mct_UsRptNt->hide();
    Edt_Mct_UsRpt->hide();
    SBtn_Mct_Del->set_Caption(K("QXCSMCT_RLM_UIDDEL"));
    SBtn_Mct_Rpt->set_Caption(K("UMIL_TORP"));
    SBtn_Mct_Fav->set_Caption(K("UMIL_TOFV"));
    SBtn_Mct_Reply->set_Caption(K("UMIL_RWML"));
    SBtn_Mct_Pres->set_Caption(QStringLiteral("<<"));
    SBtn_Mct_Next->set_Caption(QStringLiteral(">>"));
    // Tool tips that look like markup are drawn as rich text, so the texts are escaped.
    SBtn_Mct_Pres->setToolTip(K("UMIL_PRES").toHtmlEscaped());
    SBtn_Mct_Next->setToolTip(K("UMIL_NEXT").toHtmlEscaped());
    Lbl_AutoDlg->setText(K("UMIL_NT_ATDLG"));
    QFont lb = Lbl_AutoDlg->font();
    lb.setBold(true);
    Lbl_AutoDlg->setFont(lb);
    Lbl_WtMsg->setText(K("CAP_WAITMSG_DATAREQ"));
}

void TDlgQXUserMail::ini_ListView(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    const QList<TKZMailColumn> cols = TKZUsMailMng::get_MailListLayout(box, lv->width());
    // Column 0 has no caption and holds the check box. Column i of the layout is therefore column
    // i + 1 of the tree, here and in crt_Row.
    QStringList caps{QString()};
    for (const TKZMailColumn &c : cols)
        caps << keyText(c.key);
    lv->setColumnCount(int(caps.size()));
    lv->setHeaderLabels(caps);
    lv->header()->setDefaultAlignment(Qt::AlignCenter);
    lv->header()->setStretchLastSection(false);
    lv->setColumnWidth(0, 24);
    for (int i = 0; i < cols.size(); ++i)
        lv->setColumnWidth(i + 1, std::max(20, int(cols[i].width)));
    // The date column (the last) fits a whole date and time in the list's font; the title column
    // gives up what it needs.
    const int dateCol = int(cols.size());
    const int need = lv->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 16;
    // If the date needs 150 and has 120, more is 30 and a title column of 260 shrinks to 230, so
    // the total width stays the same. The title keeps at least 40, even if the total then grows.
    // With more at 0 or below the layout's widths stand.
    const int more = need - lv->columnWidth(dateCol);
    for (int i = 0; more > 0 && i < cols.size(); ++i)
        if (cols[i].key == QLatin1String("UMIL_TITE")) {
            lv->setColumnWidth(i + 1, std::max(40, lv->columnWidth(i + 1) - more));
            lv->setColumnWidth(dateCol, need);
        }
}

// Draws one picture as large as the dialog and cuts each widget's part out at its own position, so
// the left column and the pages join without a visible seam. The plain fill shows where there is
// no skin.
void TDlgQXUserMail::to_PaintInnerBkImg(bool rpttsbtns)
{
    // the dialog's skin under the left column and the pages, under a white veil
    const QImage &skin = S_SkinBakGdiBmp();
    QImage full(size(), QImage::Format_ARGB32_Premultiplied);
    full.fill(QColor(240, 236, 228));
    if (!skin.isNull()) {
        QPainter p(&full);
        draw_SkinPicture(p, skin, width(), height(), S_SBkImgDwStyle());
    }
    auto veiled = [&](QWidget *w) {
        const QPoint at = w->mapTo(this, QPoint(0, 0));
        QImage part = full.copy(QRect(at, w->size()));
        QPainter p(&part);
        // An alpha of 208 out of 255 leaves about 18 percent of the skin visible; a black pixel
        // becomes a grey of 208.
        p.fillRect(part.rect(), QColor(255, 255, 255, 208));
        return part;
    };
    auto setBk = [](QWidget *w, const QImage &img) {
        QPalette pal = w->palette();
        // The Window brush shows because these widgets were made with autoFillBackground on.
        pal.setBrush(QPalette::Window, QBrush(img));
        w->setPalette(pal);
    };
    setBk(Pnl_LftBase, veiled(Pnl_LftBase));
    const QImage pg = veiled(PgCtrl_All);
    // All pages share one picture, since each of them fills the same area of the stack.
    for (QWidget *w : Pnl_Tb)
        setBk(w, pg);
    setBk(Pnl_WtInfoBase, pg.copy(QRect(QPoint(0, 0), Pnl_WtInfoBase->size())));
    // Setting the palettes causes further paints; with the flag cleared, eventFilter does not
    // start the work again.
    hs_rwpgctrl = false;
    if (rpttsbtns)
        for (TKZImgGdiBitBtn *b : lftbt_list)
            b->to_rePaint();
}

// ---- helpers

QTreeWidget *TDlgQXUserMail::get_BoxList(int32_t box) const
{
    // Null for a number that is no mailbox. Callers rely on this as their range check before they
    // index boxPg with box - 1, which for 0 would wrap to a huge index.
    return TKZUsMailMng::is_MailBox(box) ? boxPg[size_t(box - 1)].LstVw : nullptr;
}

QWidget *TDlgQXUserMail::get_BoxPage(int32_t box) const
{
    return TKZUsMailMng::is_MailBox(box) ? Pnl_Tb[size_t(box)] : nullptr;
}

QWidget *TDlgQXUserMail::get_ActivePage() const
{
    return PgCtrl_All->currentWidget();
}

// Reverse of get_BoxList. 0 stands for a null or unknown list, which open_Row and
// SBtn_Mct_NextClick test for.
int32_t TDlgQXUserMail::box_OfList(const QTreeWidget *lv) const
{
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box)
        if (lv && boxPg[size_t(box - 1)].LstVw == lv)
            return box;
    return 0;
}

QString TDlgQXUserMail::row_Id(const QTreeWidgetItem *it) const
{
    return it ? it->data(0, ROLE_MAILID).toString() : QString();
}

// Looks the record up by id at each call instead of keeping a pointer in the row, so a row may
// outlive its record and then yields null. The condition before the question mark covers both the
// empty id and the missing manager.
TKZUsMailInfo *TDlgQXUserMail::row_Mail(int32_t box, const QTreeWidgetItem *it) const
{
    const QString id = row_Id(it);
    return id.isEmpty() || !mng_ ? nullptr : mng_->get_Mail(box, id);
}

// topLevelItem gives null for a row out of range, and row_Mail passes that on as null.
TKZUsMailInfo *TDlgQXUserMail::get_RowMail(int32_t box, int row) const
{
    QTreeWidget *lv = get_BoxList(box);
    return lv ? row_Mail(box, lv->topLevelItem(row)) : nullptr;
}

// Sets what depends on the read state: the bold font in all columns and the icon. To be called
// again when is_readed changes, as show_Mail does. The icon goes to column 1, since column 0 holds
// the check box.
void TDlgQXUserMail::set_RowLook(QTreeWidgetItem *it, const TKZUsMailInfo *m) const
{
    const bool bold = TKZUsMailMng::get_MailIsBold(m);
    for (int c = 0; c < it->columnCount(); ++c) {
        QFont f = it->font(c);
        f.setBold(bold);
        it->setFont(c, f);
    }
    it->setIcon(1, net_ ? net_->list_Icon(TKZUsMailMng::get_MailReadImgIdx(m)) : QIcon());
}

// The new item belongs to the caller until it is put into a list. The manager's texts begin at
// column 1, after the empty text for the check box column.
QTreeWidgetItem *TDlgQXUserMail::crt_Row(int32_t box, const TKZUsMailInfo *m) const
{
    QStringList texts{QString()};
    texts << TKZUsMailMng::get_MailRowTexts(box, m);
    auto *it = new QTreeWidgetItem(texts);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(0, Qt::Unchecked);
    it->setData(0, ROLE_MAILID, m->mail_id);
    for (int c = 0; c < texts.size(); ++c)
        it->setTextAlignment(c, Qt::AlignCenter);
    set_RowLook(it, m);
    return it;
}

// A mail without an id is refused, because the id is the row's one link to its record. Duplicates
// are not looked for here: callers clear the list, remove the old row or ask find_Row first.
void TDlgQXUserMail::add_Row(int32_t box, const TKZUsMailInfo *m, bool atTop)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv || !m || m->mail_id.isEmpty())
        return;
    if (atTop)
        lv->insertTopLevelItem(0, crt_Row(box, m));
    else
        lv->addTopLevelItem(crt_Row(box, m));
}

// Gives the first row with the id, or -1 for a null list, an empty id or no match.
int TDlgQXUserMail::find_Row(QTreeWidget *lv, const QString &id) const
{
    if (!lv || id.isEmpty())
        return -1;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (row_Id(lv->topLevelItem(i)) == id)
            return i;
    return -1;
}

void TDlgQXUserMail::remove_RowsOfId(int32_t box, const QString &id)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv)
        return;
    // Goes from the bottom up, so that removing a row does not shift those still to be looked at.
    // takeTopLevelItem hands the item over, so it must be deleted here.
    for (int i = lv->topLevelItemCount() - 1; i >= 0; --i)
        if (row_Id(lv->topLevelItem(i)) == id)
            delete lv->takeTopLevelItem(i);
}

// Brings the count line and two buttons in step with the list. Call it after each change to a
// box's rows; asking for more is turned off once get_IsOvRq holds, and deleting all while there
// are no rows.
void TDlgQXUserMail::refresh_Box(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv || !mng_)
        return;
    TBoxPage &bp = boxPg[size_t(box - 1)];
    const int rows = lv->topLevelItemCount();
    bp.Lbl_CtNt->setText(mng_->get_MailCtReqNote(box, rows));
    bp.SBtn_ReqMore->set_S_Enabled(!mng_->get_IsOvRq(box));
    bp.SBtn_DelAll->set_S_Enabled(rows > 0);
}

// Builds all lists anew from the manager, so check marks and selections of the old rows are gone.
// The button for the report box shows for managers alone.
void TDlgQXUserMail::fill_Lists()
{
    SBtn_Lft_7->setVisible(is_Manager());
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box) {
        QTreeWidget *lv = get_BoxList(box);
        lv->clear();
        if (mng_)
            for (const TKZUsMailInfo *m : mng_->get_BoxMailList(box))
                add_Row(box, m, false);
        refresh_Box(box);
    }
}

// Without a user record the answer is no.
bool TDlgQXUserMail::is_Manager()
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    return u && u->ustype_CanMnyQXCntRm();
}

// A plain flag and not a counter: one call with false ends the waiting, however many calls with
// true came before.
void TDlgQXUserMail::set_Busy(bool b)
{
    busy = b;
    Panel_SPF_ContBase->setEnabled(!b);
    Pnl_WtInfoBase->setVisible(b);
    if (b)
        Pnl_WtInfoBase->raise();
    else
        restore_BtnStates();
}

// Disabling the content turns every image button off for good (and lets it up), so their
// states are set again from what the dialog shows.
void TDlgQXUserMail::restore_BtnStates()
{
    // First all buttons go on, then the lines below turn off those whose action is not possible
    // now. The other order would undo their work.
    for (TKZImgGdiBitBtn *b : Panel_SPF_ContBase->findChildren<TKZImgGdiBitBtn *>())
        b->set_S_Enabled(true);
    for (int32_t box = MAILBOX_REC; box <= MAILBOX_RPT; ++box)
        refresh_Box(box);
    SBtn_Mct_Pres->set_S_Enabled(nmail_idx > 0);
    SBtn_Mct_Next->set_S_Enabled(!nmail_idx_full);
    // Disabling also let the pressed left button up, so the remembered one is put down again.
    press_LftBtn(pressed_lft);
}

void TDlgQXUserMail::show_Msg(const QString &text)
{
    Show_NPMsgDlg(text, MSG_SHOWTM);
}

// Common end of failed requests: the content is enabled again even if the code has no text to
// show.
void TDlgQXUserMail::show_ErrCode(int32_t code)
{
    set_Busy(false);
    const QString t = TKZUsMailMng::get_NtErrMsg(code);
    if (!t.isEmpty())
        show_Msg(t);
}

// ---- showing and closing

void TDlgQXUserMail::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    // a restore from the task bar is no new opening
    if (e->spontaneous())
        return;
    // Lets finish_Close run once for this opening.
    closed_ = false;
    FormShow();
}

bool TDlgQXUserMail::eventFilter(QObject *o, QEvent *e)
{
    if (o != PgCtrl_All)
        return TKZDlgRpSkinIntface::eventFilter(o, e);
    // Draws a pending background just before the stack paints. The result false lets the paint
    // itself go on.
    if (e->type() == QEvent::Paint && hs_rwpgctrl)
        to_PaintInnerBkImg(false);
    return false;
}

void TDlgQXUserMail::FormShow()
{
    set_Busy(false);
    to_PaintInnerBkImg(true);
    // The lists must be filled before show_Mail, which looks up the row of the mail to set the
    // previous and next buttons.
    fill_Lists();
    // A waiting mail goes before a waiting page: it is shown at once, and newMail_Drt counts only
    // without it.
    if (mng_ && mng_->newMail_Obj) {
        show_Mail(mng_->newMail_Obj, true);
    } else {
        const int32_t drt = mng_ ? mng_->newMail_Drt : MAILDRT_NONE;
        if (TKZUsMailMng::is_MailBox(drt)) {
            select_Page(drt);
        } else if (drt == MAILDRT_NEWOBJ) {
            // No button has index -1, so all of them are up while the mail view shows.
            press_LftBtn(-1);
            PgCtrl_All->setCurrentWidget(TbSht_8);
        } else {
            select_Page(0);
        }
    }
    if (mng_) {
        // Both are used up by this opening; left set, they would decide the page of the next one
        // too.
        mng_->newMail_Obj = nullptr;
        mng_->newMail_Drt = MAILDRT_NONE;
        // A manager's report box is requested at opening as long as no page of it has been fetched
        // and more can be had. The reply comes to dNtRec_MoreMailLst.
        if (is_Manager() && mng_->get_PgIdx(MAILBOX_RPT) <= 0 && !mng_->get_IsOvRq(MAILBOX_RPT) && net_) {
            set_Busy(true);
            net_->dSnd_MailReqMore(MAILBOX_RPT, mng_->get_PgIdx(MAILBOX_RPT));
        }
    }
    // Set after to_PaintInnerBkImg, which clears the flag, so the next paint of the stack draws
    // the background once more.
    hs_rwpgctrl = true;
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    Chk_AutoDlg->setChecked(set && set->INFO_SYS_NMAILADLG);
}

void TDlgQXUserMail::closeEvent(QCloseEvent *e)
{
    // The base class may refuse the close; the cleanup runs only if the event stays accepted.
    TKZDlgRpSkinIntface::closeEvent(e);
    if (e->isAccepted())
        finish_Close();
}

// Ends that go through done need the same cleanup. If both paths run for one close, closed_ makes
// the second call of finish_Close do nothing.
void TDlgQXUserMail::done(int r)
{
    TKZDlgRpSkinIntface::done(r);
    finish_Close();
}

void TDlgQXUserMail::finish_Close()
{
    if (closed_)
        return;
    closed_ = true;
    // Saves the settings only if the check box differs from the stored value.
    if (TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
        set && Chk_AutoDlg->isChecked() != set->INFO_SYS_NMAILADLG) {
        set->INFO_SYS_NMAILADLG = Chk_AutoDlg->isChecked();
        set->saveSettingInfo();
    }
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        m->post_DelQXMDlg(DLGTP_USERMAIL);
}

// ---- pages

void TDlgQXUserMail::press_LftBtn(int idx)
{
    // Kept for restore_BtnStates, which must set the same button down after a wait.
    pressed_lft = idx;
    for (int i = 0; i < lftbt_list.size(); ++i)
        lftbt_list[i]->set_Down(i == idx);
}

// Shows the write page or a mailbox list; any other index, the mail view's 7 included, is ignored.
// The left button is set even if the page is already current.
void TDlgQXUserMail::select_Page(int idx)
{
    if (idx < 0 || idx >= tbsht_list.size())
        return;
    if (idx == MAILBOX_REC)
        hs_rwpgctrl = true;
    if (PgCtrl_All->currentWidget() != tbsht_list[idx])
        PgCtrl_All->setCurrentWidget(tbsht_list[idx]);
    press_LftBtn(idx);
}

void TDlgQXUserMail::LftBtnClick(int idx)
{
    select_Page(idx);
}

void TDlgQXUserMail::doShow_WriteToUser(const QString &nick)
{
    doShow_WriteToUser(nick, K("UMIL_NOTI"));
}

// Opens the write page with a new mail: the text typed there before is dropped, and the title is
// cut to the field's maximum length.
void TDlgQXUserMail::doShow_WriteToUser(const QString &nick, const QString &title)
{
    Edt_Sd_Us->setText(nick);
    Edt_Sd_Title->setText(title);
    RhEdt_WrtMail->clear();
    select_Page(0);
}

// ---- box pages

void TDlgQXUserMail::SelAllClick(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv)
        return;
    const Qt::CheckState st = boxPg[size_t(box - 1)].ChkBx_SelAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        lv->topLevelItem(i)->setCheckState(0, st);
}

// setChecked does not emit clicked, so the rows are brought in step by calling SelAllClick here.
void TDlgQXUserMail::SelAllLabelClick(int32_t box)
{
    if (!TKZUsMailMng::is_MailBox(box))
        return;
    QCheckBox *c = boxPg[size_t(box - 1)].ChkBx_SelAll;
    c->setChecked(!c->isChecked());
    SelAllClick(box);
}

void TDlgQXUserMail::DelSelClick(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv || !net_)
        return;
    QStringList ids;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = lv->topLevelItem(i);
        // The check marks decide, not the highlighted rows. A checked row whose record is gone is
        // left out of the request.
        if (it->checkState(0) == Qt::Checked && row_Mail(box, it))
            ids << row_Id(it);
    }
    if (ids.isEmpty()) {
        show_Msg(K("UMIL_NOSE"));
        return;
    }
    set_Busy(true);
    // The rows stay until dNtRec_DelMailSel confirms the deletion; after an error the list is
    // unchanged.
    net_->dSnd_MailBoxSelDel(box, ids);
}

void TDlgQXUserMail::DelAllClick(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv || !net_ || lv->topLevelItemCount() == 0)
        return;
    set_Busy(true);
    net_->dSnd_MailBoxAllDel(box);
}

void TDlgQXUserMail::ReqMoreClick(int32_t box)
{
    if (!TKZUsMailMng::is_MailBox(box) || !net_ || !mng_)
        return;
    set_Busy(true);
    // The page index comes from the manager, so the dialog keeps no paging state of its own.
    net_->dSnd_MailReqMore(box, mng_->get_PgIdx(box));
}

void TDlgQXUserMail::LstVwDblClick(int32_t box)
{
    QTreeWidget *lv = get_BoxList(box);
    if (!lv || lv->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *it = lv->currentItem();
    // With extended selection the current row can be one that is not selected; then the first
    // selected row is opened.
    if (!it || !it->isSelected()) {
        const QList<QTreeWidgetItem *> sel = lv->selectedItems();
        it = sel.isEmpty() ? nullptr : sel.first();
    }
    if (!it || !row_Mail(box, it))
        return;
    open_Row(lv, lv->indexOfTopLevelItem(it));
}

// Opens a row in the mail view and makes it the starting point for previous and next. A mail whose
// content is already here shows at once; otherwise the content is requested and
// dNtRec_MailContInfo shows it later.
void TDlgQXUserMail::open_Row(QTreeWidget *lv, int row)
{
    const int32_t box = box_OfList(lv);
    if (!box || row < 0 || row >= lv->topLevelItemCount())
        return;
    TKZUsMailInfo *m = row_Mail(box, lv->topLevelItem(row));
    if (!m)
        return;
    nmail_lstvwctrl = lv;
    nmail_idx = row;
    nmail_dir = m->mail_drt;
    if (m->is_rccont) {
        // In a list of 5 rows, row 4 is the last and turns the next button off.
        nmail_idx_full = row == lv->topLevelItemCount() - 1;
        show_Mail(m, false);
        return;
    }
    if (!net_)
        return;
    set_Busy(true);
    net_->dSnd_MailClrCont(box, m->mail_id, m->is_readed);
}

// ---- mail view

void TDlgQXUserMail::show_Mail(TKZUsMailInfo *m, bool fromReply)
{
    if (!m)
        return;
    nmail_id = m->mail_id;
    nmail_dir = m->mail_drt;
    // A mail that did not come straight from a row needs its list and row looked up. With false,
    // open_Row has set them already.
    if (fromReply) {
        nmail_lstvwctrl = get_BoxList(nmail_dir);
        nmail_idx = find_Row(nmail_lstvwctrl, nmail_id);
        // A mail without a row has index -1 and counts as last, so both the previous and next
        // buttons go off. The list can be null here, but then the index is -1 and the second test
        // is not reached.
        nmail_idx_full = nmail_idx < 0 || nmail_idx == nmail_lstvwctrl->topLevelItemCount() - 1;
    }
    const bool mgr = is_Manager();
    bool fav = false, rpt = false, reply = false;
    // Received mail can be kept, reported and answered; group mail cannot be answered, system mail
    // can just be kept, and the other boxes offer none of the three. Reporting is not offered to
    // managers or for a mail already reported.
    switch (nmail_dir) {
    case MAILBOX_REC:
        fav = reply = true;
        rpt = !m->is_rpted && !mgr;
        break;
    case MAILBOX_GRP:
        fav = true;
        rpt = !m->is_rpted && !mgr;
        break;
    case MAILBOX_SYS: fav = true; break;
    default: break;
    }
    SBtn_Mct_Fav->setVisible(fav);
    SBtn_Mct_Rpt->setVisible(rpt);
    SBtn_Mct_Reply->setVisible(reply);
    SBtn_Mct_Del->setVisible(true);
    // The field starts at 92 and the favourite button at 334: a width of 236 ends at 328, clear of
    // the button, while 307 reaches 399 and is used when the button is hidden.
    Edt_Mct_Title->resize(fav ? 236 : 307, Edt_Mct_Title->height());

    const bool rptBox = nmail_dir == MAILBOX_RPT;
    Lbl_Mct_UsRpt->setVisible(rptBox);
    Edt_Mct_UsRpt->setVisible(rptBox);
    Lbl_Mct_UsRptNt->setVisible(rptBox);
    if (rptBox)
        Edt_Mct_UsRpt->setText(m->rcus_nk);

    QFont uf = Edt_Mct_Us->font();
    // Taken from the other field, whose palette is not coloured here, so the red of a system mail
    // does not stay for the next mail.
    QPalette up = Edt_Mct_UsRpt->palette();
    if (nmail_dir == MAILBOX_SND) {
        Lbl_Mct_Us->setText(K("UMIL_RCUS") + QStringLiteral(" : "));
        Edt_Mct_Us->setText(m->rcus_nk);
        uf.setBold(false);
    } else {
        Lbl_Mct_Us->setText(K("UMIL_SDUS") + QStringLiteral(" : "));
        Edt_Mct_Us->setText(m->get_MailSdUser());
        uf.setBold(nmail_dir == MAILBOX_SYS);
        if (nmail_dir == MAILBOX_SYS)
            up.setColor(QPalette::Text, DARK_RED);
    }
    Edt_Mct_Us->setFont(uf);
    Edt_Mct_Us->setPalette(up);
    Edt_Mct_DT->setText(m->mail_datetm);
    Edt_Mct_Title->setText(m->mail_title);
    // the content as plain lines: what a user typed is never read as markup
    const QStringList lines = m->mail_cont.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    RhEdt_Mct->setPlainText(lines.join(QLatin1Char('\n')));

    SBtn_Mct_Pres->set_S_Enabled(nmail_idx > 0);
    SBtn_Mct_Next->set_S_Enabled(!nmail_idx_full);
    PgCtrl_All->setCurrentWidget(TbSht_8);
    press_LftBtn(nmail_dir);

    // The first showing reports the mail as read. The record is marked before set_RowLook runs
    // below, so that the row loses its unread look at once.
    if (!m->is_readed) {
        if (net_)
            net_->dSnd_UMailBeRd(nmail_dir, m->mail_id);
        m->is_readed = true;
    }
    if (QTreeWidget *lv = get_BoxList(nmail_dir)) {
        const int r = find_Row(lv, m->mail_id);
        if (r >= 0)
            set_RowLook(lv->topLevelItem(r), m);
    }
}

// Goes one row up in the list of the shown mail, or to the received box if no list is known. An
// index of 0 or -1 has nothing before it.
void TDlgQXUserMail::SBtn_Mct_PresClick()
{
    if (!nmail_lstvwctrl) {
        select_Page(MAILBOX_REC);
        return;
    }
    if (nmail_idx <= 0) {
        SBtn_Mct_Pres->set_S_Enabled(false);
        return;
    }
    open_Row(nmail_lstvwctrl, nmail_idx - 1);
}

void TDlgQXUserMail::SBtn_Mct_NextClick()
{
    if (!nmail_lstvwctrl) {
        select_Page(MAILBOX_REC);
        return;
    }
    if (nmail_idx < nmail_lstvwctrl->topLevelItemCount() - 1) {
        open_Row(nmail_lstvwctrl, nmail_idx + 1);
        return;
    }
    // At the last loaded row the button goes off and a further page is requested if there may be
    // one. dNtRec_MoreMailLst turns it on again when rows were added; the user then clicks once
    // more to move on.
    nmail_idx_full = true;
    SBtn_Mct_Next->set_S_Enabled(false);
    const int32_t box = box_OfList(nmail_lstvwctrl);
    if (mng_ && net_ && box && !mng_->get_IsOvRq(box)) {
        set_Busy(true);
        net_->dSnd_MailReqMore(box, mng_->get_PgIdx(box));
    }
}

void TDlgQXUserMail::SBtn_Mct_DelClick()
{
    if (!net_ || nmail_id.isEmpty() || !TKZUsMailMng::is_MailBox(nmail_dir))
        return;
    set_Busy(true);
    // Uses the request of the list pages with a single id. That single id is what lets
    // dNtRec_DelMailSel move on to a neighbouring mail.
    net_->dSnd_MailBoxSelDel(nmail_dir, QStringList{nmail_id});
}

void TDlgQXUserMail::SBtn_Mct_FavClick()
{
    if (!net_ || nmail_id.isEmpty())
        return;
    set_Busy(true);
    net_->dSnd_MailToFav(nmail_dir, nmail_id);
}

void TDlgQXUserMail::SBtn_Mct_RptClick()
{
    if (!net_ || nmail_id.isEmpty())
        return;
    set_Busy(true);
    net_->dSnd_MailToRpt(nmail_dir, nmail_id);
}

// Takes the receiver from the displayed field. That is the sender, as the reply button shows for
// received mail only.
void TDlgQXUserMail::SBtn_Mct_ReplyClick()
{
    doShow_WriteToUser(Edt_Mct_Us->text(), K("UMIL_RWML") + QStringLiteral(" : ") + Edt_Mct_Title->text());
}

// ---- write page

void TDlgQXUserMail::SBtn_Sd_ClrClick()
{
    // Clears the text alone; receiver and title stay.
    RhEdt_WrtMail->clear();
}

void TDlgQXUserMail::SBtn_Sd_SendClick()
{
    // Names the empty field, in brackets, within the general message for missing input.
    auto missing = [this](const char *key) {
        show_Msg(K("MSG_DATAEP_ERRIPT")
                     .replace(QStringLiteral("%1%"), QStringLiteral("【 ") + K(key) + QStringLiteral(" 】")));
    };
    // The checks run in the order receiver, title, text, and the first that fails ends the sending
    // with its message. Receiver and title are trimmed first, so blanks alone count as empty.
    const QString rcv = Edt_Sd_Us->text().trimmed();
    if (rcv.isEmpty()) {
        missing("UMIL_RCUS");
        return;
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // Mail to oneself is refused; the comparison is exact, including upper and lower case.
    if (me && rcv == me->user_nickname) {
        show_Msg(K("UMIL_SDNT1"));
        return;
    }
    const QString title = Edt_Sd_Title->text().trimmed();
    if (title.isEmpty()) {
        missing("UMIL_TITE");
        return;
    }
    bool hasContent = false;
    const QString cont =
        TTenroUtils::get_RchEditLinesString(RhEdt_WrtMail->toPlainText().split(QLatin1Char('\n')), hasContent);
    if (!hasContent) {
        missing("SMIL_CONT");
        return;
    }
    if (!net_)
        return;
    set_Busy(true);
    // The fields keep what was typed, so after an error the user can send again without retyping.
    net_->dSnd_MailSend(true, rcv, title, cont);
}

// ---- replies

void TDlgQXUserMail::dNtRec_MoreMailLst(int32_t box, const QList<TKZUsMailInfo *> &added)
{
    set_Busy(false);
    QTreeWidget *lv = get_BoxList(box);
    if (!lv)
        return;
    // A mail may already have its row, for example from dNtRec_NewMail, and must not be listed
    // twice.
    for (const TKZUsMailInfo *m : added)
        if (m && find_Row(lv, m->mail_id) < 0)
            add_Row(box, m, false);
    refresh_Box(box);
    if (mng_)
        mng_->newMail_Drt = MAILDRT_NONE;
    // the shown mail was the last row; with rows after it next works again
    if (nmail_lstvwctrl == lv && get_ActivePage() == TbSht_8 && nmail_idx >= 0) {
        // With mail 19 shown as the last of 20 rows, 10 more make 30: 19 is below 29, so next goes
        // on. If nothing was added it stays off.
        nmail_idx_full = nmail_idx >= lv->topLevelItemCount() - 1;
        SBtn_Mct_Next->set_S_Enabled(!nmail_idx_full);
    }
}

// Answer to the request of open_Row. Row and neighbours are looked up again, since the list may
// have changed meanwhile; a null mail just ends the waiting.
void TDlgQXUserMail::dNtRec_MailContInfo(TKZUsMailInfo *mail)
{
    set_Busy(false);
    show_Mail(mail, true);
}

// In these pairs of replies the overload with a code reports failure and leaves the rows as they
// are.
void TDlgQXUserMail::dNtRec_MailContInfo(int32_t code)
{
    show_ErrCode(code);
}

void TDlgQXUserMail::dNtRec_WritMail(TKZUsMailInfo *mail)
{
    set_Busy(false);
    if (!mail)
        return;
    // Removing before adding leaves one row for the id, at the top.
    remove_RowsOfId(MAILBOX_SND, mail->mail_id);
    add_Row(MAILBOX_SND, mail, true);
    refresh_Box(MAILBOX_SND);
    show_Msg(K("MSG_OPE_OK"));
    select_Page(MAILBOX_SND);
}

void TDlgQXUserMail::dNtRec_WritMail(int32_t code)
{
    show_ErrCode(code);
}

// Takes a mail that arrives without a request, so it does not end a wait that is going on. Sent
// and favourite boxes are not accepted. The row is added before show_Mail, which then finds it at
// the top.
void TDlgQXUserMail::dNtRec_NewMail(TKZUsMailInfo *mail)
{
    if (!mail)
        return;
    const int32_t box = mail->mail_drt;
    if (box != MAILBOX_REC && box != MAILBOX_SYS && box != MAILBOX_GRP && box != MAILBOX_RPT)
        return;
    // the model replaced a record of the same id; its old row goes
    remove_RowsOfId(box, mail->mail_id);
    add_Row(box, mail, true);
    refresh_Box(box);
    show_Mail(mail, true);
}

// Expects the row to be removed already. nmail_idx then points at the row that followed it, or is
// pulled back to the last: after row 4 of 5 is removed, 4 rows remain and 4 is clamped to 3. An
// emptied list is shown itself.
void TDlgQXUserMail::show_RowAfterRemove()
{
    QTreeWidget *lv = nmail_lstvwctrl;
    if (!lv)
        return;
    const int rows = lv->topLevelItemCount();
    if (rows == 0) {
        select_Page(box_OfList(lv));
        return;
    }
    open_Row(lv, std::clamp(nmail_idx, 0, rows - 1));
}

void TDlgQXUserMail::dNtRec_FavMail(int32_t srcbox, TKZUsMailInfo *mail)
{
    set_Busy(false);
    if (!mail || srcbox < MAILBOX_REC || srcbox > MAILBOX_GRP)
        return;
    // The mail moves from its source box to the favourites, so both lists change and both are
    // refreshed.
    remove_RowsOfId(srcbox, mail->mail_id);
    refresh_Box(srcbox);
    remove_RowsOfId(MAILBOX_FAV, mail->mail_id);
    add_Row(MAILBOX_FAV, mail, true);
    refresh_Box(MAILBOX_FAV);
    show_Msg(K("MSG_OPE_OK"));
    show_RowAfterRemove();
    // The view goes on with a neighbour from the source box. If that box became empty,
    // show_RowAfterRemove has left the view, and the favourites are shown instead.
    if (get_ActivePage() != TbSht_8)
        select_Page(MAILBOX_FAV);
}

void TDlgQXUserMail::dNtRec_FavMail(int32_t code)
{
    show_ErrCode(code);
}

void TDlgQXUserMail::dNtRec_RptMail(int32_t, TKZUsMailInfo *mail)
{
    set_Busy(false);
    // Showing the mail again sets the buttons anew from its record, so the report button goes once
    // is_rpted is set.
    show_Mail(mail, true);
    show_Msg(K("UMIL_RPOK"));
}

void TDlgQXUserMail::dNtRec_RptMail(int32_t code)
{
    show_ErrCode(code);
}

void TDlgQXUserMail::dNtRec_DelMailSel(int32_t box, const QStringList &ids)
{
    set_Busy(false);
    QTreeWidget *lv = get_BoxList(box);
    if (!lv)
        return;
    for (int i = lv->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *it = lv->topLevelItem(i);
        // Besides the listed ids, rows whose record the manager no longer has go too.
        if (ids.contains(row_Id(it)) || !row_Mail(box, it))
            delete lv->takeTopLevelItem(i);
    }
    refresh_Box(box);
    // A blocked sender's mail goes without the user asking: only an open mailbox says so.
    if (isVisible())
        show_Msg(K("MSG_OPE_OK"));
    // Moves on only if the view shows a mail of this same list and a single mail was deleted;
    // otherwise the page stays.
    if (get_ActivePage() == TbSht_8 && ids.size() == 1 && nmail_lstvwctrl == lv)
        show_RowAfterRemove();
}

void TDlgQXUserMail::dNtRec_DelMailSel(int32_t code)
{
    show_ErrCode(code);
}

void TDlgQXUserMail::dNtRec_DelMailAll(int32_t box)
{
    if (QTreeWidget *lv = get_BoxList(box)) {
        // The rows go in one step, without a list of ids, and refresh_Box then turns the button
        // for deleting all off.
        lv->clear();
        refresh_Box(box);
    }
    set_Busy(false);
    show_Msg(K("MSG_OPE_OK"));
}

// Has a name of its own because the success reply already takes a single int32_t, so an overload
// for the code would have the same signature.
void TDlgQXUserMail::dNtRec_DelMailAllErr(int32_t code)
{
    show_ErrCode(code);
}
