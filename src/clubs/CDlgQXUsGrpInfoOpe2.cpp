// The club list dialog: all clubs, applying and answering applications.
#include "CDlgQXUsGrpInfoOpe2.h"

#include "CKZGrpPics.h"
#include "CKZQXGroupListMng.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserOBJ.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace grpinfodlg_detail {

// A short name for the text lookup. The keys passed here are message ids, and the user sees
// whatever text comes back for them.
QString gtxt(const char *key)
{
    return tenroText(key);
}

// Builds a flat table with the given column heads. Single selection is relied on elsewhere: the
// handlers take the first selected item as the whole choice and treat an empty selection as no
// choice.
QTreeWidget *glist(QWidget *p, const QStringList &cols)
{
    auto *l = new QTreeWidget(p);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(cols);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// Reads a number held as text, such as a club's honour count. Outer blanks are dropped, so " 12 "
// gives 12; blank, non-numeric or overflowing text gives 0, which puts such a club among those
// with no honour when sorting.
int64_t num(const QString &s)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The note typed in a memo: its lines joined, empty when every line is blank.
QString noteOf(const QTextEdit *m)
{
    bool has = false;
    const QString t = TTenroUtils::get_MemoLinesString(m->toPlainText().split(QLatin1Char('\n')), has);
    return has && !t.trimmed().isEmpty() ? t : QString();
}

// A club's logo at its own size into a picture label; hidden when the club has none.
void put_Logo(QLabel *img, const KZUsGrp_GrpInfo *g)
{
    // A null club leaves the icon null. A null icon reports no sizes, so a missing club and a club
    // without a logo both end in the hiding branch.
    const QIcon logo = g ? TKZGrpPics::logo_Icon(g->qxgrp_imgidx) : QIcon();
    if (const QList<QSize> sizes = logo.availableSizes(); !sizes.isEmpty()) {
        img->setPixmap(logo.pixmap(sizes.first()));
        img->show();
    } else {
        img->clear();
        img->hide();
    }
}

// Plain format makes the label show club and creator names letter for letter. With the default
// automatic format, a name that looks like markup would be rendered as rich text.
QLabel *plain(QWidget *p, const QString &text = QString())
{
    auto *l = new QLabel(text, p);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace grpinfodlg_detail

using namespace grpinfodlg_detail;

// Builds the three pages and wires their signals; the lists are filled later, when the dialog is
// shown. The three pointers are kept but not deleted here, so the objects must outlive the dialog.
// Either list may be null, since it is tested before use, but net is called without a test and
// must be valid.
TDlgQXUsGrpInfoOpe2::TDlgQXUsGrpInfoOpe2(TKZQXGroupListMng *clubs, TKZQXGroupOpeInfoList *apps, IKZGrpInfoNet *net)
    : m_Clubs(clubs), m_Apps(apps), m_Net(net)
{
    setObjectName(QStringLiteral("DlgQXUsGrpInfoOpe2"));
    resize(650, 520);
    apply_MainSkin();
    // The skinned base leaves its small caption font: the dialog and all its pages take the large one.
    setFont(tenroUi().SFT_BIG);
    // The captions and the chosen club's details are dark: they read on a light veil, not on the
    // blue skin.
    Panel_SPF_ContBase->setAutoFillBackground(true);
    // The palette is copied and just its window colour changed, so the panel keeps its other
    // colours. A plain widget paints that colour only with auto fill switched on, as done above.
    QPalette veil = Panel_SPF_ContBase->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    Panel_SPF_ContBase->setPalette(veil);
    set_S_Title(gtxt("USGP_LISTOPECAP"));
    auto *root = new QVBoxLayout(Panel_SPF_ContBase);
    auto *top = new QHBoxLayout;
    // The order of the captions fixes the page numbers used throughout: 0 applications, 1 all
    // clubs, 2 search and apply. The pages must be added to the stack in the same order.
    const char *caps[] = {"USGP_TBAPPLSTCAP", "USGP_TBLISTCAP", "USGP_TBAPPCAP"};
    for (int i = 0; i < 3; ++i) {
        SBtn_Top[size_t(i)] = new QPushButton(gtxt(caps[i]), this);
        SBtn_Top[size_t(i)]->setCheckable(true);
        top->addWidget(SBtn_Top[size_t(i)]);
        // The index is captured by value, so each button keeps its own page number after the loop
        // has ended.
        connect(SBtn_Top[size_t(i)], &QPushButton::clicked, this, [this, i] { sel_Page(i); });
    }
    top->addStretch(1);
    root->addLayout(top);
    PgCtrl = new QStackedWidget(this);
    root->addWidget(PgCtrl, 1);

    // page 1: applications
    auto *p1 = new QWidget;
    auto *g1 = new QGridLayout(p1);
    LstVw_BeAppList = glist(p1, {gtxt("USGP_JNVT_APPUSNICK"), gtxt("USGP_JNVT_DTM")});
    Memo_VtOrAppClrInfo = new QTextEdit(p1);
    Memo_VtOrAppClrInfo->setReadOnly(true);
    Memo_VtOrAppClrInfo->setAcceptRichText(false);
    Btn_RjctVtOrApp = new QPushButton(gtxt("USGP_BTNDSGAPP"), p1);
    Btn_AgreeVtOrApp = new QPushButton(gtxt("USGP_BTNAGREEAPP"), p1);
    g1->addWidget(LstVw_BeAppList, 0, 0, 1, 2);
    g1->addWidget(new QLabel(gtxt("USGP_VTJNCLRIFCAP"), p1), 1, 0, 1, 2);
    g1->addWidget(Memo_VtOrAppClrInfo, 2, 0, 1, 2);
    g1->addWidget(Btn_RjctVtOrApp, 3, 0);
    g1->addWidget(Btn_AgreeVtOrApp, 3, 1);
    PgCtrl->addWidget(p1);
    // Looks the record up again by the row's key instead of keeping a pointer in the row. With no
    // selection, or a record no longer in the list, the memo is left empty and both answer buttons
    // go off.
    connect(LstVw_BeAppList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto s = LstVw_BeAppList->selectedItems();
        const KZUsGrp_AppOrVteInfo *r =
            s.isEmpty() || !m_Apps ? nullptr : m_Apps->get_GroupOpeInfo(s.first()->data(0, ROLE_KEY).toString());
        Memo_VtOrAppClrInfo->clear();
        if (r)
            Memo_VtOrAppClrInfo->setPlainText(gtxt("USGP_JNVT_APPUSNICK") + QStringLiteral(" : ") + r->qxapvt_user_nick
                                              + QLatin1Char('\n') + gtxt("USGP_NOTE_APPCAP") + QStringLiteral(" : ")
                                              + r->qxapvt_ope_desc);
        Btn_RjctVtOrApp->setEnabled(r);
        Btn_AgreeVtOrApp->setEnabled(r);
    });
    connect(Btn_AgreeVtOrApp, &QPushButton::clicked, this, [this] { answer_App(true); });
    connect(Btn_RjctVtOrApp, &QPushButton::clicked, this, [this] { answer_App(false); });

    // page 2: all clubs
    auto *p2 = new QWidget;
    auto *g2 = new QGridLayout(p2);
    LstVw_GrpList = glist(p2, {gtxt("USGP_GP_IDCAP"), gtxt("USGP_GP_NAMECAP"), gtxt("USGP_GP_LOGOCAP"),
                               gtxt("USGP_GP_USCOUNTCAP"), gtxt("USGP_GP_HONORCT"), gtxt("USGP_GP_CRTUSNICICAP")});
    LstVw_GrpList->header()->setSectionsClickable(true);
    for (int c = 1; c < LstVw_GrpList->columnCount(); ++c)
        LstVw_GrpList->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    Lbl_GpIf_GpNm = new QLabel(p2);
    Lbl_GpIf_GpNm->setTextFormat(Qt::PlainText);
    Img_GrpIcon = new QLabel(p2);
    Img_GrpIcon->hide();
    Memo_QXGrpClrInfo = new QTextEdit(p2);
    Memo_QXGrpClrInfo->setReadOnly(true);
    Memo_QXGrpClrInfo->setAcceptRichText(false);
    Pnl_GpIf_Add = new QWidget(p2);
    auto *ga = new QHBoxLayout(Pnl_GpIf_Add);
    Memo_AppInfo = new QTextEdit(Pnl_GpIf_Add);
    Memo_AppInfo->setAcceptRichText(false);
    Memo_AppInfo->setPlainText(gtxt("USGP_APPITDCLRCAP"));
    Btn_Gplist_AppJn = new QPushButton(gtxt("USGP_OPEAPPIN"), Pnl_GpIf_Add);
    // The button stays off until sel_GrpRow shows a club that was found in the list.
    Btn_Gplist_AppJn->setEnabled(false);
    ga->addWidget(Memo_AppInfo, 1);
    ga->addWidget(Btn_Gplist_AppJn);
    g2->addWidget(LstVw_GrpList, 0, 0);
    g2->addWidget(Pnl_GpIf_Add, 1, 0);
    Lbl_GpIf_GpCrter = plain(p2);
    Lbl_GpIf_GpCtTm = plain(p2);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(Img_GrpIcon);
    nameRow->addWidget(Lbl_GpIf_GpNm, 1);
    nameRow->addWidget(plain(p2, gtxt("USGP_GP_CRTUSNICICAP") + QStringLiteral(" : ")));
    nameRow->addWidget(Lbl_GpIf_GpCrter, 1);
    nameRow->addWidget(plain(p2, gtxt("USGP_GP_CRTDATECAP") + QStringLiteral(" : ")));
    nameRow->addWidget(Lbl_GpIf_GpCtTm, 1);
    g2->addLayout(nameRow, 2, 0);
    g2->addWidget(Memo_QXGrpClrInfo, 3, 0);
    PgCtrl->addWidget(p2);
    // Header sections count from 0 while the sort columns count from 1. A click on the id section
    // (0) sorts by column 1, and one on the honour section (4) by column 5.
    connect(LstVw_GrpList->header(), &QHeaderView::sectionClicked, this, [this](int c) { sort_GrpList(c + 1); });
    // Turns the selection into a row index. An empty selection becomes -1, which makes sel_GrpRow
    // show the hint to choose a club.
    connect(LstVw_GrpList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto s = LstVw_GrpList->selectedItems();
        sel_GrpRow(s.isEmpty() ? -1 : LstVw_GrpList->indexOfTopLevelItem(s.first()));
    });
    connect(Btn_Gplist_AppJn, &QPushButton::clicked, this, &TDlgQXUsGrpInfoOpe2::Btn_Gplist_AppJnClick);

    // page 3: search and apply
    auto *p3 = new QWidget;
    auto *g3 = new QGridLayout(p3);
    Edit_GrpIdOrName = new QLineEdit(p3);
    RBtn_SrGp_ID = new QRadioButton(gtxt("USGP_JNVT_VTGPID"), p3);
    RBtn_SrGp_Name = new QRadioButton(gtxt("USGP_JNVT_VTGPNAME"), p3);
    RBtn_SrGp_Name->setChecked(true);
    Btn_SchGpInfo = new QPushButton(gtxt("USGP_APPGPSRCHCAP"), p3);
    LstVw_GpSrchList = glist(p3, {gtxt("USGP_GP_IDCAP"), gtxt("USGP_GP_LOGOCAP"), gtxt("USGP_GP_NAMECAP")});
    Label_AppGrpSrchRst = new QLabel(gtxt("USGP_APPGPRST"), p3);
    SLbl_AppSrNote = new QLabel(p3);
    SLbl_AppSrNote->setTextFormat(Qt::PlainText);
    Memo_App_GpSchInfo = new QTextEdit(p3);
    Memo_App_GpSchInfo->setReadOnly(true);
    Memo_App_GpSchInfo->setAcceptRichText(false);
    // This pair of radio buttons needs a parent of its own. Radio buttons with the same parent
    // exclude one another, so placed directly on the page these would form one group of four with
    // the search pair.
    auto *apGrp = new QWidget(p3);
    auto *al = new QHBoxLayout(apGrp);
    RdBtn_ApGpID = new QRadioButton(gtxt("USGP_JNVT_VTGPID"), apGrp);
    RdBtn_ApGpName = new QRadioButton(gtxt("USGP_JNVT_VTGPNAME"), apGrp);
    RdBtn_ApGpName->setChecked(true);
    al->addWidget(RdBtn_ApGpID);
    al->addWidget(RdBtn_ApGpName);
    Edt_ApByNm = new QLineEdit(p3);
    Memo_AppJnItd = new QTextEdit(p3);
    Memo_AppJnItd->setAcceptRichText(false);
    // An application note takes at most 100 characters.
    connect(Memo_AppJnItd, &QTextEdit::textChanged, this, [this] {
        // The check runs after the text has changed, so pasted text is cut as well: 130 characters
        // become the first 100.
        const QString t = Memo_AppJnItd->toPlainText();
        if (t.size() <= 100)
            return;
        // Replacing the text would emit textChanged again and re-enter this handler, so the memo's
        // signals are held back until the block ends.
        const QSignalBlocker block(Memo_AppJnItd);
        Memo_AppJnItd->setPlainText(t.left(100));
        // Setting the text puts the cursor back at the start; without this move, further typing
        // would go in front of the note.
        Memo_AppJnItd->moveCursor(QTextCursor::End);
    });
    Btn_ToAppJn = new QPushButton(gtxt("USGP_OPEAPPIN"), p3);
    g3->addWidget(Edit_GrpIdOrName, 0, 0);
    g3->addWidget(RBtn_SrGp_ID, 0, 1);
    g3->addWidget(RBtn_SrGp_Name, 0, 2);
    g3->addWidget(Btn_SchGpInfo, 0, 3);
    g3->addWidget(Label_AppGrpSrchRst, 1, 0, 1, 2);
    g3->addWidget(LstVw_GpSrchList, 2, 0, 1, 2);
    g3->addWidget(Memo_App_GpSchInfo, 2, 2, 1, 2);
    Pnl_SrGpIfBase = new QWidget(p3);
    auto *sr = new QHBoxLayout(Pnl_SrGpIfBase);
    sr->setContentsMargins(0, 0, 0, 0);
    Img_SrchGrpIcon = new QLabel(Pnl_SrGpIfBase);
    Lbl_GpSrch_GpNmShow = plain(Pnl_SrGpIfBase);
    Lbl_GpSrch_GpID = plain(Pnl_SrGpIfBase);
    Lbl_GpSrch_GpCrt = plain(Pnl_SrGpIfBase);
    sr->addWidget(Img_SrchGrpIcon);
    sr->addWidget(Lbl_GpSrch_GpNmShow, 1);
    sr->addWidget(plain(Pnl_SrGpIfBase, gtxt("USGP_GP_IDCAP") + QChar(0xFF1A)));
    sr->addWidget(Lbl_GpSrch_GpID, 1);
    sr->addWidget(plain(Pnl_SrGpIfBase, gtxt("USGP_GP_CRTUSNICICAP") + QChar(0xFF1A)));
    sr->addWidget(Lbl_GpSrch_GpCrt, 1);
    // The result panel stays hidden until sel_SrchRow has a club to show in it.
    Pnl_SrGpIfBase->hide();
    g3->addWidget(Pnl_SrGpIfBase, 1, 2, 1, 2);
    g3->addWidget(SLbl_AppSrNote, 3, 0, 1, 4);
    g3->addWidget(apGrp, 4, 0, 1, 2);
    g3->addWidget(Edt_ApByNm, 4, 2, 1, 2);
    g3->addWidget(new QLabel(gtxt("USGP_APPITDCLRCAP") + QStringLiteral(" : "), p3), 5, 0);
    g3->addWidget(Memo_AppJnItd, 6, 0, 1, 4);
    g3->addWidget(Btn_ToAppJn, 7, 3);
    PgCtrl->addWidget(p3);
    connect(Btn_SchGpInfo, &QPushButton::clicked, this, &TDlgQXUsGrpInfoOpe2::Btn_SchGpInfoClick);
    connect(Btn_ToAppJn, &QPushButton::clicked, this, &TDlgQXUsGrpInfoOpe2::Btn_ToAppJnClick);
    connect(LstVw_GpSrchList, &QTreeWidget::itemSelectionChanged, this, &TDlgQXUsGrpInfoOpe2::sel_SrchRow);
}

void TDlgQXUsGrpInfoOpe2::sel_SrchRow()
{
    // Everything about the previous choice is emptied first, so a lost selection or an unknown id
    // leaves no stale details and no stale club in the apply field.
    Pnl_SrGpIfBase->hide();
    Memo_App_GpSchInfo->clear();
    Edt_ApByNm->clear();
    const auto s = LstVw_GpSrchList->selectedItems();
    const KZUsGrp_GrpInfo *g =
        s.isEmpty() || !m_Clubs ? nullptr : m_Clubs->get_GroupInfo(s.first()->data(0, ROLE_KEY).toInt());
    if (!g)
        return;
    Memo_App_GpSchInfo->setPlainText(get_GrpDscText(*g, true));
    // Each field is filled in the form its own radio pair asks for. For club 12 named "Pine", the
    // apply field gets "12" when applying by id, which Btn_ToAppJnClick can parse, and "Pine" when
    // applying by name. The search field below follows the search pair, so a partial name typed
    // there is replaced by the full one.
    Edt_ApByNm->setText(RdBtn_ApGpID->isChecked() ? QString::number(g->qxgrp_id) : g->qxgrp_name);
    Edit_GrpIdOrName->setText(RBtn_SrGp_ID->isChecked() ? QString::number(g->qxgrp_id) : g->qxgrp_name);
    Lbl_GpSrch_GpNmShow->setText(g->qxgrp_name);
    Lbl_GpSrch_GpID->setText(QString::number(g->qxgrp_id));
    Lbl_GpSrch_GpCrt->setText(g->qxgrp_crtusname);
    put_Logo(Img_SrchGrpIcon, g);
    Pnl_SrGpIfBase->show();
}

TDlgQXUsGrpInfoOpe2::~TDlgQXUsGrpInfoOpe2() = default;

void TDlgQXUsGrpInfoOpe2::Show_KZFMsgDlg(const QString &text)
{
    TKZBoxAsk a;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    tenro_AskBox(a);
}

// The order of the tests decides the result. A missing user or one with ustype_CanMnyQXCntRm
// browses, even if that user also runs a club. Creators and deputies must be tested before plain
// membership, or they could fall into the browsing case. Of the rest, a club member gets 0 and a
// user in no club gets 2.
int32_t TDlgQXUsGrpInfoOpe2::get_OpeType()
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    if (!u || u->ustype_CanMnyQXCntRm())
        return 0;
    if (u->ustype_IsQXGroupCrt() || u->ustype_IsQXGroupMng())
        return 1;
    return u->ustype_IsInQXGroup() ? 0 : 2;
}

void TDlgQXUsGrpInfoOpe2::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    // The user type comes first because it decides which page buttons are visible, and the
    // selection step at the end depends on that. It is read anew at each show, so a changed role
    // takes effect the next time the dialog appears.
    set_UserOpeTypeShow(get_OpeType());
    ini_QXGroupList();
    // Emptied here because ini_QXGroupAppInfoList returns without touching the rows when there are
    // no applications, which would leave the ones from the last show.
    LstVw_BeAppList->clear();
    ini_QXGroupAppInfoList();
    if (top_Visible(0)) {
        // Selecting the first row runs the selection handler, which fills the memo and enables the
        // buttons. With no rows that signal may not come, and the buttons are created enabled, so
        // the empty state is set by hand.
        if (LstVw_BeAppList->topLevelItemCount() > 0)
            LstVw_BeAppList->topLevelItem(0)->setSelected(true);
        else {
            Memo_VtOrAppClrInfo->clear();
            Btn_RjctVtOrApp->setEnabled(false);
            Btn_AgreeVtOrApp->setEnabled(false);
        }
    }
}

void TDlgQXUsGrpInfoOpe2::closeEvent(QCloseEvent *e)
{
    // The base class handles the event first, since it may refuse the close; the acceptance tested
    // below is its decision.
    TSPanelSkinForm::closeEvent(e);
    if (e->isAccepted() && !m_Closed) {
        // The flag makes the main window get the removal request once, even if a second close
        // event follows.
        m_Closed = true;
        if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
            m->post_DelQXMDlg(DLGTP_JUSGRPINFO);
    }
}

// Shows the buttons that fit the user type and opens the first visible page. Type 1 opens the
// applications (0); types 0 and 2 open the club list (1), with the search page (2) one click away
// for type 2. The club list button is not hidden here, so the loop has a page to find.
void TDlgQXUsGrpInfoOpe2::set_UserOpeTypeShow(int opetype)
{
    m_OpeType = opetype;
    SBtn_Top[0]->setVisible(opetype == 1);
    SBtn_Top[2]->setVisible(opetype == 2);
    Pnl_GpIf_Add->setVisible(opetype == 2);
    for (int i = 0; i < 3; ++i)
        if (top_Visible(i)) {
            sel_Page(i);
            break;
        }
}

bool TDlgQXUsGrpInfoOpe2::top_Visible(int idx) const
{
    // isHidden reports an explicit hide, whereas isVisible would also be false while the dialog
    // itself is not yet on screen. That keeps the answer right before the first show. An index
    // outside 0 to 2 counts as not visible.
    return idx >= 0 && idx < 3 && !SBtn_Top[size_t(idx)]->isHidden();
}

int TDlgQXUsGrpInfoOpe2::cur_Page() const
{
    return PgCtrl->currentIndex();
}

// Ignores a page whose button is hidden, so callers can't open a page the user type does not
// allow.
void TDlgQXUsGrpInfoOpe2::sel_Page(int idx)
{
    if (!top_Visible(idx))
        return;
    PgCtrl->setCurrentIndex(idx);
    // A click has already toggled the checkable button, so clicking the current page's button
    // would leave it unchecked. Setting all three keeps exactly the current one pressed.
    for (int i = 0; i < 3; ++i)
        SBtn_Top[size_t(i)]->setChecked(i == idx);
}

// ---- the club list ----------------------------------------------------------------------------------------

bool TDlgQXUsGrpInfoOpe2::grp_Less(const KZUsGrp_GrpInfo &a, const KZUsGrp_GrpInfo &b, int col)
{
    // Ids sort upwards, while honour and member counts sort with the largest first.
    if (col == 1)
        return a.qxgrp_id < b.qxgrp_id;
    // Honour is text in the record and is compared as a number; as text, "9" would rank above
    // "10".
    const int64_t ha = num(a.qxgrp_Honor_Ct), hb = num(b.qxgrp_Honor_Ct);
    // Equal honour makes neither club less, so the stable sort in sort_GrpList leaves such clubs
    // in the order they already had.
    if (col == 5)
        return ha > hb;
    // Other columns, the name included, sort by members, then honour, then id. With 30 members
    // each, a club with honour 9 and id 12 comes before one with honour 5 and id 8; if the honour
    // were equal too, id 8 would come first.
    if (a.qxgrp_usercount != b.qxgrp_usercount)
        return a.qxgrp_usercount > b.qxgrp_usercount;
    if (ha != hb)
        return ha > hb;
    return a.qxgrp_id < b.qxgrp_id;
}

void TDlgQXUsGrpInfoOpe2::ini_QXGroupList()
{
    const QList<KZUsGrp_GrpInfo *> all = m_Clubs ? m_Clubs->get_GroupList() : QList<KZUsGrp_GrpInfo *>();
    // An empty or missing club list leaves the rows already shown in place.
    if (all.isEmpty())
        return;
    LstVw_GrpList->clear();
    for (const KZUsGrp_GrpInfo *g : all) {
        auto *it = new QTreeWidgetItem(QStringList{QString::number(g->qxgrp_id), g->qxgrp_name, QString(),
                                                   QString::number(g->qxgrp_usercount), g->qxgrp_Honor_Ct,
                                                   g->qxgrp_crtusname});
        // The row carries the id, not the record's address. Sorting, selecting and applying look
        // the club up again by this id, so column 0's text is for display.
        it->setData(0, ROLE_KEY, g->qxgrp_id);
        it->setIcon(2, TKZGrpPics::logo_Icon(g->qxgrp_imgidx));
        // The id keeps to the left, the other columns are centred.
        for (int c = 1; c < it->columnCount(); ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
        LstVw_GrpList->addTopLevelItem(it);
    }
    // Refilling keeps the column the user last chose, or honour if none has been chosen. The
    // details then go back to the hint, as the rebuilt list has no selection.
    sort_GrpList(cmp_srt);
    sel_GrpRow(-1);
}

void TDlgQXUsGrpInfoOpe2::sort_GrpList(int col)
{
    // Remembered before the early return, so a column picked while there is little or nothing to
    // sort applies at the next filling.
    cmp_srt = col;
    const int n = LstVw_GrpList->topLevelItemCount();
    if (n <= 2 || !m_Clubs)
        return;
    // Taking the items out hands them to this list, and adding them back returns them to the tree.
    // The same items are reused, so icons, alignment and ids survive, but the selection does not
    // and must be made again.
    QList<QTreeWidgetItem *> rows;
    while (LstVw_GrpList->topLevelItemCount() > 0)
        rows << LstVw_GrpList->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [this, col](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const KZUsGrp_GrpInfo *a = m_Clubs->get_GroupInfo(x->data(0, ROLE_KEY).toInt());
        const KZUsGrp_GrpInfo *b = m_Clubs->get_GroupInfo(y->data(0, ROLE_KEY).toInt());
        // A row whose club is no longer in the list goes after those that have one, and two such
        // rows count as equal. This keeps the comparison consistent, which the sort requires.
        if (!a || !b)
            return a && !b;
        return grp_Less(*a, *b, col);
    });
    LstVw_GrpList->addTopLevelItems(rows);
}

// Builds the description shown on both club pages. Creator and date are optional because the club
// list page has labels of its own for them, while the search page passes true.
QString TDlgQXUsGrpInfoOpe2::get_GrpDscText(const KZUsGrp_GrpInfo &g, bool withCreator)
{
    QStringList l;
    l << gtxt("USGP_GP_NAMECAP") + QStringLiteral(" : ") + g.qxgrp_name;
    if (withCreator) {
        l << gtxt("USGP_GP_CRTUSNICICAP") + QStringLiteral(" : ") + g.qxgrp_crtusname;
        l << gtxt("USGP_GP_CRTDATECAP") + QStringLiteral(" : ") + g.qxgrp_crtdate;
    }
    l << gtxt("USGP_GP_DSCNOTECAP") + QStringLiteral(" : ") + g.qxgrp_note;
    l << QString();
    // A heading's text key with its four counts; the count at index i belongs to the level at
    // index i below.
    struct TGroup
    {
        const char *head;
        std::array<int32_t, 4> ct;
    };
    const TGroup groups[] = {
        {"USGP_GP_GOCPTSCRCAP", {g.qxgrp_govct_scr_1, g.qxgrp_govct_scr_2, g.qxgrp_govct_scr_3, g.qxgrp_govct_scr_4}},
        {"USGP_GP_GOCPTUNTCAP", {g.qxgrp_govct_ls_1, g.qxgrp_govct_ls_2, g.qxgrp_govct_ls_3, g.qxgrp_govct_ls_4}},
        {"USGP_GP_CCCPTSCRCAP", {g.qxgrp_ccvct_scr_1, g.qxgrp_ccvct_scr_2, g.qxgrp_ccvct_scr_3, g.qxgrp_ccvct_scr_4}},
        {"USGP_GP_CCCPTUNTCAP", {g.qxgrp_ccvct_ls_1, g.qxgrp_ccvct_ls_2, g.qxgrp_ccvct_ls_3, g.qxgrp_ccvct_ls_4}},
        {"USGP_GP_ICCPTSCRCAP", {g.qxgrp_icvct_scr_1, g.qxgrp_icvct_scr_2, g.qxgrp_icvct_scr_3, g.qxgrp_icvct_scr_4}},
        {"USGP_GP_ICCPTUNTCAP", {g.qxgrp_icvct_ls_1, g.qxgrp_icvct_ls_2, g.qxgrp_icvct_ls_3, g.qxgrp_icvct_ls_4}}};
    const char *lev[] = {"USGP_LEVEL_1", "USGP_LEVEL_2", "USGP_LEVEL_3", "USGP_LEVEL_4"};
    for (const TGroup &gr : groups) {
        // A heading with no positive count is left out, so a club without results gets no empty
        // sections.
        if (std::none_of(gr.ct.begin(), gr.ct.end(), [](int32_t c) { return c > 0; }))
            continue;
        l << gtxt(gr.head);
        // Runs from the fourth level down to the first and skips zeros. Counts of 2, 0, 1, 0 give
        // the heading, then level 3 with 1, then level 1 with 2.
        for (int i = 3; i >= 0; --i)
            if (gr.ct[size_t(i)] > 0)
                l << gtxt(lev[i]) + QStringLiteral(" : ") + QString::number(gr.ct[size_t(i)]);
    }
    return l.join(QLatin1Char('\n'));
}

// Fills the details below the list but does not select the row itself. A negative row means no
// choice; a row past the end or one whose club is gone gives a null club.
void TDlgQXUsGrpInfoOpe2::sel_GrpRow(int row)
{
    QTreeWidgetItem *it = row >= 0 ? LstVw_GrpList->topLevelItem(row) : nullptr;
    const KZUsGrp_GrpInfo *g = it && m_Clubs ? m_Clubs->get_GroupInfo(it->data(0, ROLE_KEY).toInt()) : nullptr;
    Lbl_GpIf_GpNm->setText(g ? g->qxgrp_name : QString());
    Lbl_GpIf_GpCrter->setText(g ? g->qxgrp_crtusname : QString());
    Lbl_GpIf_GpCtTm->setText(g ? g->qxgrp_crtdate : QString());
    put_Logo(Img_GrpIcon, g);
    Btn_Gplist_AppJn->setEnabled(g != nullptr);
    // The hint to choose a club stands out, large, bold and dark red; a description reads plain.
    const bool hint = !g && row < 0;
    QFont f = tenroUi().SFT_NORM;
    if (hint) {
        f = tenroUi().SFT_BIG;
        f.setBold(true);
    }
    Memo_QXGrpClrInfo->setFont(f);
    // Font and colour are set on both paths, so the hint's style does not stay on when a
    // description follows. The plain colour comes from the dialog's palette, since the memo's own
    // may still be red.
    QPalette pal = Memo_QXGrpClrInfo->palette();
    pal.setColor(QPalette::Text, hint ? QColor(128, 0, 0) : palette().color(QPalette::Text));
    Memo_QXGrpClrInfo->setPalette(pal);
    Memo_QXGrpClrInfo->setPlainText(g ? get_GrpDscText(*g, false)
                                      : (hint ? QStringLiteral("\n    ") + gtxt("USGP_MSG_SELGPTOCMIN") : QString()));
}

void TDlgQXUsGrpInfoOpe2::Btn_Gplist_AppJnClick()
{
    const auto s = LstVw_GrpList->selectedItems();
    if (s.isEmpty())
        return;
    // The note is checked before anything is sent; one made of blank lines counts as empty and
    // brings up the message.
    const QString note = noteOf(Memo_AppInfo);
    if (note.isEmpty()) {
        Show_KZFMsgDlg(gtxt("USGP_ERR_APPNOTEEMP"));
        return;
    }
    const KZUsGrp_GrpInfo *g = m_Clubs ? m_Clubs->get_GroupInfo(s.first()->data(0, ROLE_KEY).toInt()) : nullptr;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!g || !me)
        return;
    m_Net->dSnd_GnGrp_ToAppTkPIn(g->qxgrp_id, me->user_id, me->user_nickname, note);
    // A second click can't send the same application again. Selecting a club enables the button
    // once more through sel_GrpRow.
    Btn_Gplist_AppJn->setEnabled(false);
    // The confirmation is added below the description and lasts until the next selection replaces
    // the memo's text. The club is named with its id first, as in "12 - Pine - ".
    Memo_QXGrpClrInfo->append(QString());
    Memo_QXGrpClrInfo->append(QStringLiteral("===  ") + TTenroUtils::get_NowDatetimeString() + QStringLiteral("  ==="));
    Memo_QXGrpClrInfo->append(TTenroUtils::fill_Pmt(gtxt("USGP_MSG_APPINFOBESEND"), 1,
                                                    QString::number(g->qxgrp_id) + QStringLiteral(" - ") + g->qxgrp_name
                                                        + QStringLiteral(" - ")));
    // The lines just written stay in view below a long description.
    Memo_QXGrpClrInfo->verticalScrollBar()->setValue(Memo_QXGrpClrInfo->verticalScrollBar()->maximum());
}

// ---- applications -------------------------------------------------------------------------------------------

void TDlgQXUsGrpInfoOpe2::appRow(const KZUsGrp_AppOrVteInfo *rec, bool top)
{
    if (!rec)
        return;
    // The list keeps one row per applicant. A row matches if its key is the same, or if the record
    // behind its key belongs to the same user, so a repeated application updates the old row where
    // it stands; top matters for new rows alone.
    const QString key = rec->get_InfoKey();
    for (int i = 0; i < LstVw_BeAppList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = LstVw_BeAppList->topLevelItem(i);
        const KZUsGrp_AppOrVteInfo *o = m_Apps ? m_Apps->get_GroupOpeInfo(it->data(0, ROLE_KEY).toString()) : nullptr;
        if (it->data(0, ROLE_KEY).toString() == key || (o && o->qxapvt_user_id == rec->qxapvt_user_id)) {
            it->setText(0, rec->qxapvt_user_nick);
            it->setText(1, rec->qxapvt_opedate);
            // The key has to follow the newer application, because selecting and answering the row
            // look the record up by it.
            it->setData(0, ROLE_KEY, key);
            return;
        }
    }
    auto *it = new QTreeWidgetItem(QStringList{rec->qxapvt_user_nick, rec->qxapvt_opedate});
    it->setData(0, ROLE_KEY, key);
    if (top)
        LstVw_BeAppList->insertTopLevelItem(0, it);
    else
        LstVw_BeAppList->addTopLevelItem(it);
}

void TDlgQXUsGrpInfoOpe2::ini_QXGroupAppInfoList()
{
    // With nothing to show, the rows are left as they are; a caller that wants an empty list must
    // clear it first, as showEvent does.
    if (!m_Apps || m_Apps->get_GpOpeIf_Count() == 0)
        return;
    LstVw_BeAppList->clear();
    // Going through appRow merges several applications from one user into a single row, and adding
    // at the end keeps the order of the records.
    for (const KZUsGrp_AppOrVteInfo *r : m_Apps->get_GroupOpeInfoList())
        appRow(r, false);
}

void TDlgQXUsGrpInfoOpe2::add_OneNewAppInfo(const KZUsGrp_AppOrVteInfo *rec)
{
    // An application that arrives while the dialog exists goes to the top, unless its applicant
    // already has a row.
    appRow(rec, true);
}

void TDlgQXUsGrpInfoOpe2::clrAll_BeAppLstItem()
{
    LstVw_BeAppList->clear();
}

void TDlgQXUsGrpInfoOpe2::answer_App(bool agree)
{
    // Both buttons go off before anything else, so one choice can't be answered twice. The
    // selection handler enables them again for a row with a record.
    Btn_RjctVtOrApp->setEnabled(false);
    Btn_AgreeVtOrApp->setEnabled(false);
    const auto s = LstVw_BeAppList->selectedItems();
    if (s.isEmpty())
        return;
    const QString key = s.first()->data(0, ROLE_KEY).toString();
    const KZUsGrp_AppOrVteInfo *r = m_Apps ? m_Apps->get_GroupOpeInfo(key) : nullptr;
    if (r) {
        // The user id is copied first because the record must not be read once it has been removed
        // from the list.
        const QString usid = r->qxapvt_user_id;
        // The answered application goes before the server replies.
        m_Apps->del_OneGroupOpeInfo(key);
        m_Net->dSnd_GnGrp_ToOpeRecOrJctApp(usid, agree);
    }
    // Deleting the item also takes it out of the tree. The row goes even when its record was
    // already missing, so nothing unanswerable stays behind.
    delete s.first();
    // Removing the selected row can make the view select a neighbour. Clearing that runs the
    // selection handler, which empties the memo and disables the buttons, so the next answer needs
    // a deliberate choice.
    LstVw_BeAppList->clearSelection();
}

// ---- search and apply --------------------------------------------------------------------------------------

void TDlgQXUsGrpInfoOpe2::Btn_SchGpInfoClick()
{
    // Errors of the search appear in the note label, not in a message box. A failed search leaves
    // the earlier result rows in place and hides just the panel of the chosen club.
    Pnl_SrGpIfBase->hide();
    const QString t = Edit_GrpIdOrName->text().trimmed();
    const bool byId = RBtn_SrGp_ID->isChecked();
    if (t.isEmpty()) {
        SLbl_AppSrNote->setText(gtxt(byId ? "USGP_ERR_GPIDSRCHEMP" : "USGP_ERR_GPNAMESRCHEMP"));
        return;
    }
    QList<KZUsGrp_GrpInfo *> found;
    if (byId) {
        bool ok = false;
        const int id = t.toInt(&ok);
        // Text such as "12a" and numbers too large for an int, such as 3000000000, both end here.
        if (!ok) {
            SLbl_AppSrNote->setText(gtxt("USGP_ERR_GPIDNMPT"));
            return;
        }
        if (KZUsGrp_GrpInfo *g = m_Clubs ? m_Clubs->get_GroupInfo(id) : nullptr)
            found << g;
    } else if (m_Clubs) {
        // A name may bring several clubs, whereas an id gives one at most.
        found = m_Clubs->get_GrpList_BySrName(t);
    }
    if (found.isEmpty()) {
        SLbl_AppSrNote->setText(
            TTenroUtils::fill_Pmt(gtxt(byId ? "USGP_ERR_GPIDNOTEXT" : "USGP_ERR_GPNAMENOTEXT"), 1, t));
        return;
    }
    // Clearing and selecting run sel_SrchRow, which rewrites the search field. That is harmless
    // here, as the typed text and the clubs found are already held in local variables.
    LstVw_GpSrchList->clear();
    for (const KZUsGrp_GrpInfo *g : found) {
        auto *it = new QTreeWidgetItem(QStringList{QString::number(g->qxgrp_id), QString(), g->qxgrp_name});
        it->setIcon(1, TKZGrpPics::logo_Icon(g->qxgrp_imgidx));
        it->setData(0, ROLE_KEY, g->qxgrp_id);
        LstVw_GpSrchList->addTopLevelItem(it);
    }
    // At least one row exists, since an empty result has returned above. Selecting it fills the
    // details and the apply field at once.
    LstVw_GpSrchList->topLevelItem(0)->setSelected(true);
}

// Applies to the club written in the apply field, not to the selected result row, so a club can
// also be typed in without searching. Id and name each have their own error messages, shown in a
// box.
void TDlgQXUsGrpInfoOpe2::Btn_ToAppJnClick()
{
    const QString t = Edt_ApByNm->text().trimmed();
    const KZUsGrp_GrpInfo *g = nullptr;
    if (RdBtn_ApGpID->isChecked()) {
        bool ok = false;
        const int id = t.toInt(&ok);
        // Empty text also fails to parse as a number, so it has to be tested first to get its own
        // message.
        if (t.isEmpty()) {
            Show_KZFMsgDlg(gtxt("USGP_ERR_GPIDEMP"));
            return;
        }
        if (!ok) {
            Show_KZFMsgDlg(gtxt("USGP_ERR_GPIDNMPT"));
            return;
        }
        g = m_Clubs ? m_Clubs->get_GroupInfo(id) : nullptr;
        if (!g) {
            Show_KZFMsgDlg(TTenroUtils::fill_Pmt(gtxt("USGP_ERR_GPIDNOTEXT"), 1, t));
            return;
        }
    } else {
        if (t.isEmpty()) {
            Show_KZFMsgDlg(gtxt("USGP_ERR_GPNMPT"));
            return;
        }
        g = m_Clubs ? m_Clubs->get_GroupInfoByName(t) : nullptr;
        if (!g) {
            Show_KZFMsgDlg(TTenroUtils::fill_Pmt(gtxt("USGP_ERR_GPNAMENOTEXT"), 1, t));
            return;
        }
    }
    // Reached with a club found in either way; the note is the last input checked before sending.
    // The length limit is already applied while typing.
    const QString note = noteOf(Memo_AppJnItd);
    if (note.isEmpty()) {
        Show_KZFMsgDlg(gtxt("USGP_ERR_APPNOTEEMP"));
        return;
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me)
        return;
    // The id sent is the one from the record found, so applying by name and by id lead to the same
    // request.
    m_Net->dSnd_GnGrp_ToAppTkPIn(g->qxgrp_id, me->user_id, me->user_nickname, note);
    SLbl_AppSrNote->setText(TTenroUtils::fill_Pmt(gtxt("USGP_MSG_APPINFOBESEND"), 1,
                                                  QString::number(g->qxgrp_id) + QStringLiteral(" - ") + g->qxgrp_name
                                                      + QStringLiteral(" - ")));
}
