/*
 * Shows two centred panels: a list for picking the server to log in to, and a form for the user's
 * profile. Both are built hidden in the constructor; ini_AllSrvIf brings up the first and
 * doSet_IsLoginFc the second. The results leave through the callbacks on_LoginSv and send_RgsIf,
 * which may be unset. Before either is called the controls are locked, and they stay so until
 * do_SetEnbSvLst or do_RgsErr releases them. The form reads its choices from m_Rgs and writes the
 * answers back to it; without m_Rgs it shows empty boxes and sends nothing.
 */
#include "CFrameLogin.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXUSRgsIf.h"
#include "CKZWordShield.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QTreeWidget>

namespace framelogin_detail {
// The caption gets the same y as its input field, which is what lines up the rows of the form. The
// parent widget owns the label.
QLabel *fieldCap(QWidget *p, const char *key, int y)
{
    auto *l = new QLabel(tenroText(key) + QStringLiteral(":"), p);
    l->setGeometry(16, y, 110, 26);
    return l;
}

// The first entry is preselected, so a filled box has a valid index when the form is sent. An
// empty list leaves the index at -1.
QComboBox *choice(QWidget *p, const QStringList &items, int y)
{
    auto *c = new QComboBox(p);
    c->setGeometry(130, y, 160, 26);
    c->setMaxVisibleItems(12);
    c->addItems(items);
    if (c->count() > 0)
        c->setCurrentIndex(0);
    return c;
}
} // namespace framelogin_detail

TFrameLogin::TFrameLogin(QWidget *parent, TKZQXUSRgsIf *rgsif, const TKZWordShield *shield)
    : QWidget(parent), m_Rgs(rgsif), m_Shield(shield)
{
    setObjectName(QStringLiteral("TFrameLogin"));
    // Both panels must exist before do_ResizeDraw, which moves them without a null check.
    build_SvLst();
    build_RgsPanel();
    do_ResizeDraw();
}

TFrameLogin::~TFrameLogin() = default;

void TFrameLogin::build_SvLst()
{
    PnlSvLstBk = new QWidget(this);
    PnlSvLstBk->setObjectName(QStringLiteral("PnlSvLstBk"));
    PnlSvLstBk->resize(258, 335);
    PnlSvLstBk->setAutoFillBackground(true);
    PnlSvLstBk->hide();
    Lbl_ChgNote = new QLabel(tenroText("CAP_CHG_SERSEL"), PnlSvLstBk);
    Lbl_ChgNote->setGeometry(10, 8, 238, 26);
    Lbl_ChgNote->setAlignment(Qt::AlignCenter);
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    Lbl_ChgNote->setFont(f);
    LstVw_SrvIf_All = new QTreeWidget(PnlSvLstBk);
    LstVw_SrvIf_All->setObjectName(QStringLiteral("LstVw_SrvIf_All"));
    LstVw_SrvIf_All->setGeometry(10, 40, 238, 240);
    LstVw_SrvIf_All->setRootIsDecorated(false);
    LstVw_SrvIf_All->setHeaderHidden(true);
    LstVw_SrvIf_All->setColumnCount(2);
    LstVw_SrvIf_All->setColumnWidth(0, 26);
    LstVw_SrvIf_All->setColumnWidth(1, LstVw_SrvIf_All->width() - 30);
    LstVw_SrvIf_All->setSelectionBehavior(QAbstractItemView::SelectRows);
    SBtn_SvSel = new TKZImgGdiBitBtn(PnlSvLstBk);
    SBtn_SvSel->setObjectName(QStringLiteral("SBtn_SvSel"));
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_SvSel, tenroUi().SFT_BIG, false);
    SBtn_SvSel->set_Caption(tenroText("CAP_OK"));
    SBtn_SvSel->setGeometry(79, 290, 100, 32);
    SBtn_SvSel->set_S_Enabled(false);
    connect(SBtn_SvSel, &TKZImgGdiBitBtn::clicked, this, &TFrameLogin::do_LoginWSelSv);
    // A double click on the button is one more click: the list is disabled by then.
    SBtn_SvSel->set_DblClickAsClick(true);
    // A double click on a row does the same as the button. If both arrive, the second finds the
    // list disabled in do_LoginWSelSv and is dropped.
    connect(LstVw_SrvIf_All, &QTreeWidget::itemDoubleClicked, this, [this] { do_LoginWSelSv(); });
    // Goes over every row, so the row that lost the selection also loses its tick and turns grey.
    // The button needs a selection and an enabled list, which keeps a selection change from
    // unlocking it during a login.
    connect(LstVw_SrvIf_All, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto sel = LstVw_SrvIf_All->selectedItems();
        for (int i = 0; i < LstVw_SrvIf_All->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = LstVw_SrvIf_All->topLevelItem(i);
            const bool on = sel.contains(it);
            it->setText(0, on ? QStringLiteral("✔") : QString());
            it->setForeground(1, on ? palette().text() : QBrush(QColor(82, 82, 82)));
        }
        SBtn_SvSel->set_S_Enabled(!sel.isEmpty() && LstVw_SrvIf_All->isEnabled());
    });
    // A Ctrl click can clear the selection; the first row is then selected again, so a filled list
    // keeps a choice after a click.
    connect(LstVw_SrvIf_All, &QTreeWidget::itemClicked, this, [this] {
        if (LstVw_SrvIf_All->selectedItems().isEmpty() && LstVw_SrvIf_All->topLevelItemCount() > 0)
            LstVw_SrvIf_All->topLevelItem(0)->setSelected(true);
    });
}

void TFrameLogin::build_RgsPanel()
{
    using namespace framelogin_detail;
    Pnl_AddUsIf = new QWidget(this);
    Pnl_AddUsIf->setObjectName(QStringLiteral("Pnl_AddUsIf"));
    Pnl_AddUsIf->resize(367, 541);
    Pnl_AddUsIf->setAutoFillBackground(true);
    Pnl_AddUsIf->hide();
    QWidget *p = Pnl_AddUsIf;
    p->setFont(tenroUi().SFT_BIG);
    Lbl_UsIfPft_Cap = new QLabel(tenroText("LGIN_IFPT_CAP"), p);
    QFont xf = tenroUi().SFT_XBIG;
    xf.setBold(true);
    Lbl_UsIfPft_Cap->setFont(xf);
    Lbl_UsIfPft_Cap->setGeometry(0, 0, 367, 36);
    Lbl_UsIfPft_Cap->setAlignment(Qt::AlignCenter);
    Lbl_UsIfPft_Cap->setStyleSheet(QStringLiteral("background: #4a6a96; color: white;"));
    Lbl_UPft_Nk = fieldCap(p, "LGIN_USNK", 50);
    Edt_UPft_Nk = new QLineEdit(p);
    Edt_UPft_Nk->setObjectName(QStringLiteral("Edt_UPft_Nk"));
    Edt_UPft_Nk->setGeometry(130, 50, 200, 26);
    Edt_UPft_Nk->setMaxLength(20);
    Edt_UPft_Nk->setAlignment(Qt::AlignCenter);
    Img_RgsNt_5 = new QLabel(p);
    Img_RgsNt_5->setGeometry(16, 88, 16, 16);
    // The icon is optional: without resources or with a null image the label stays empty.
    if (IResources *res = tenroUi().RES_MIX) {
        const QImage ic = res->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnList), 29);
        if (!ic.isNull())
            Img_RgsNt_5->setPixmap(QPixmap::fromImage(ic));
    }
    Lbl_UPft_NkNote = new QLabel(tenroText("LGIN_RNT_UNK"), p);
    Lbl_UPft_NkNote->setObjectName(QStringLiteral("Lbl_UPft_NkNote"));
    Lbl_UPft_NkNote->setGeometry(36, 84, 320, 24);
    // The note is read as HTML because do_ShowUpFt_NkNote marks the nickname in it. Text set on
    // this label later must therefore be escaped.
    Lbl_UPft_NkNote->setTextFormat(Qt::RichText);
    fieldCap(p, "LGIN_SEX", 120);
    RBtn_Sex_M = new QRadioButton(QStringLiteral(" ") + tenroText("LGIN_MAN") + QStringLiteral("    "), p);
    RBtn_Sex_M->setGeometry(130, 120, 90, 26);
    // Both buttons have the same parent, so Qt lets only one be checked; with one preset there is
    // always an answer.
    RBtn_Sex_M->setChecked(true);
    RBtn_Sex_F = new QRadioButton(QStringLiteral(" ") + tenroText("LGIN_FMN") + QStringLiteral("    "), p);
    RBtn_Sex_F->setGeometry(220, 120, 90, 26);
    fieldCap(p, "LGIN_USFC", 156);
    Img_UsFace = new QLabel(p);
    Img_UsFace->setGeometry(130, 156, 80, 80);
    Img_UsFace->setScaledContents(true);
    // A plain label has no click signal, so eventFilter turns a mouse release on the picture into
    // SBtn_ImgFaceSelClick.
    Img_UsFace->installEventFilter(this);
    SBtn_ImgFaceSel = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_ImgFaceSel, tenroUi().SFT_BIG, false);
    SBtn_ImgFaceSel->set_Caption(tenroText("LGIN_USFC_SEL"));
    SBtn_ImgFaceSel->setGeometry(224, 206, 110, 30);
    connect(SBtn_ImgFaceSel, &TKZImgGdiBitBtn::clicked, this, &TFrameLogin::SBtn_ImgFaceSelClick);
    const QStringList none;
    fieldCap(p, "LGIN_USAREA", 250);
    Cbx_UPft_Area = choice(p, m_Rgs ? m_Rgs->lstss_area : none, 250);
    fieldCap(p, "LGIN_USLEV_GO", 286);
    Cbx_UPft_GO = choice(p, m_Rgs ? m_Rgs->lstss_go : none, 286);
    fieldCap(p, "LGIN_USLEV_CC", 322);
    Cbx_UPft_CC = choice(p, m_Rgs ? m_Rgs->lstss_cc : none, 322);
    fieldCap(p, "LGIN_USLEV_IC", 358);
    Cbx_UPft_IC = choice(p, m_Rgs ? m_Rgs->lstss_ic : none, 358);
    // Draughts takes the chess levels, gomoku the Go levels.
    fieldCap(p, "LGIN_USLEV_PD", 394);
    Cbx_UPft_PD = choice(p, m_Rgs ? m_Rgs->lstss_ic : none, 394);
    fieldCap(p, "LGIN_USLEV_WZQ", 430);
    Cbx_UPft_WZQ = choice(p, m_Rgs ? m_Rgs->lstss_go : none, 430);
    if (m_Rgs) {
        // The order follows the five level boxes above, with the chess note used again for
        // draughts and the Go note for gomoku, like their entries.
        const QString notes[5] = {m_Rgs->lvntstr_go, m_Rgs->lvntstr_cc, m_Rgs->lvntstr_ic, m_Rgs->lvntstr_ic,
                                  m_Rgs->lvntstr_go};
        for (int i = 0; i < 5; ++i) {
            auto *n = new QLabel(notes[i], p);
            // The 36 pixel step matches the boxes: for i = 2 the label lies at 287 + 72 = 359,
            // beside the chess box at 358.
            n->setGeometry(296, 287 + i * 36, 66, 26);
            n->setToolTip(notes[i]);
            n->setFont(tenroUi().SFT_NORM);
            n->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        }
    }
    SBtn_UPft_OK = new TKZImgGdiBitBtn(p);
    SBtn_UPft_OK->setObjectName(QStringLiteral("SBtn_UPft_OK"));
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_UPft_OK, tenroUi().SFT_BIG, false);
    SBtn_UPft_OK->set_Caption(tenroText("CAP_OK"));
    SBtn_UPft_OK->setGeometry(133, 486, 100, 34);
    connect(SBtn_UPft_OK, &TKZImgGdiBitBtn::clicked, this, &TFrameLogin::doSnd_UsRgsIf);
    if (m_Rgs)
        show_Face(m_Rgs->rs_faceid);
}

void TFrameLogin::show_Face(const QString &faceid)
{
    // Faces come only from a TTenroResourceMIX. Any other resource object, or none, gives a null
    // image, and the picture shown before stays.
    const auto *mix = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    const QImage face = mix ? mix->get_UsFace(faceid) : QImage();
    if (!face.isNull())
        Img_UsFace->setPixmap(QPixmap::fromImage(face));
}

// Fills the list anew and shows the panel. Column 1 shows the second part of each pair; the first
// part, the server id, is kept as data on column 0 for do_LoginWSelSv.
void TFrameLogin::ini_AllSrvIf(const QList<QPair<QString, QString>> &servers)
{
    LstVw_SrvIf_All->clear();
    for (const auto &sv : servers) {
        auto *it = new QTreeWidgetItem(LstVw_SrvIf_All);
        it->setText(1, sv.second);
        it->setData(0, Qt::UserRole, sv.first);
    }
    if (LstVw_SrvIf_All->topLevelItemCount() > 0)
        LstVw_SrvIf_All->setCurrentItem(LstVw_SrvIf_All->topLevelItem(0));
    PnlSvLstBk->show();
    PnlSvLstBk->raise();
    // Comes after the first row was selected, because the button is enabled only if there is a
    // selection.
    do_SetEnbSvLst(true);
}

void TFrameLogin::do_SetEnbSvLst(bool isenb)
{
    PnlSvLstBk->setEnabled(isenb);
    LstVw_SrvIf_All->setEnabled(isenb);
    SBtn_SvSel->set_S_Enabled(isenb && !LstVw_SrvIf_All->selectedItems().isEmpty());
}

void TFrameLogin::do_LoginWSelSv()
{
    // A disabled list means a login is already under way, so further clicks end here.
    if (!LstVw_SrvIf_All->isEnabled())
        return;
    const auto sel = LstVw_SrvIf_All->selectedItems();
    const QString svid = sel.isEmpty() ? QString() : sel.first()->data(0, Qt::UserRole).toString();
    // No selection and a server without an id are treated alike: the caption of the panel is shown
    // as a message and the list stays usable.
    if (svid.isEmpty()) {
        if (show_Msg)
            show_Msg(Lbl_ChgNote->text());
        return;
    }
    // Locked before the callback, so that a callback which fails at once and enables the list
    // again is not overruled.
    do_SetEnbSvLst(false);
    if (on_LoginSv)
        on_LoginSv(svid);
}

// Switches the profile form on or off. With islogfc true the form is only hidden; the server panel
// is left as it is. Otherwise the server panel goes away and the form comes up unlocked.
void TFrameLogin::doSet_IsLoginFc(int rgsmark, bool islogfc)
{
    addrgsif_mark = rgsmark;
    Pnl_AddUsIf->setVisible(!islogfc);
    if (islogfc)
        return;
    PnlSvLstBk->hide();
    Pnl_AddUsIf->raise();
    Lbl_UPft_Nk->setVisible(rgsmark == 1);
    Edt_UPft_Nk->setVisible(rgsmark == 1);
    // Sets the visibility of the nickname field once more, so it has the last word: mark 2 hides
    // and clears it, mark 1 shows it empty with the general hint.
    do_ShowUpFt_NkNote(QString(), rgsmark != 2);
    doSet_UsRgsCtrlEnb(true);
    do_ResizeDraw();
}

// The buttons have their own enabled state and are set apart from the plain widgets. doSnd_UsRgsIf
// reads that state of the OK button as its lock.
void TFrameLogin::doSet_UsRgsCtrlEnb(bool value)
{
    for (QWidget *w :
         {static_cast<QWidget *>(Edt_UPft_Nk), static_cast<QWidget *>(RBtn_Sex_M), static_cast<QWidget *>(RBtn_Sex_F),
          static_cast<QWidget *>(Img_UsFace), static_cast<QWidget *>(Cbx_UPft_Area),
          static_cast<QWidget *>(Cbx_UPft_GO), static_cast<QWidget *>(Cbx_UPft_CC), static_cast<QWidget *>(Cbx_UPft_IC),
          static_cast<QWidget *>(Cbx_UPft_PD), static_cast<QWidget *>(Cbx_UPft_WZQ)})
        w->setEnabled(value);
    SBtn_ImgFaceSel->set_S_Enabled(value);
    SBtn_UPft_OK->set_S_Enabled(value);
}

// Shows or hides the nickname field with its note. Hiding also clears the field, so that no
// earlier nickname is left in it. An empty busnk gives the general hint, a filled one the message
// that names it in red.
void TFrameLogin::do_ShowUpFt_NkNote(const QString &busnk, bool value)
{
    Img_RgsNt_5->setVisible(value);
    Lbl_UPft_NkNote->setVisible(value);
    Edt_UPft_Nk->setVisible(value);
    if (!value) {
        Edt_UPft_Nk->clear();
        return;
    }
    Lbl_UPft_NkNote->setFont(tenroUi().SFT_NORM);
    Edt_UPft_Nk->setText(busnk);
    if (busnk.isEmpty()) {
        Lbl_UPft_NkNote->setText(tenroText("LGIN_RNT_UNK").toHtmlEscaped());
        return;
    }
    // The nickname came from the user: escaped before it goes into the rich text.
    Lbl_UPft_NkNote->setText(tenroText("LGIN_MSG_BEUD")
                                 .toHtmlEscaped()
                                 .replace(QStringLiteral("%1%"), QStringLiteral("<b><font color=\"red\">")
                                                                     + busnk.toHtmlEscaped()
                                                                     + QStringLiteral("</font></b>")));
}

// Each error unlocks the form for another try. Code 3008 also puts the typed nickname into the
// note; other codes leave the note alone.
void TFrameLogin::do_RgsErr(int code)
{
    doSet_UsRgsCtrlEnb(true);
    if (code == 3008)
        do_ShowUpFt_NkNote(Edt_UPft_Nk->text().trimmed(), true);
}

void TFrameLogin::doSnd_UsRgsIf()
{
    // The OK button is disabled while a form is on its way, so a second call sends nothing.
    if (!m_Rgs || !SBtn_UPft_OK->S_Enabled())
        return;
    QString nick;
    // With mark 2 there is no nickname field: the checks are skipped and an empty nickname is
    // sent. Otherwise a failed check shows its message and returns with the form still enabled and
    // m_Rgs unchanged.
    if (addrgsif_mark != 2) {
        nick = Edt_UPft_Nk->text().trimmed();
        QString msg;
        // Any result other than 1 is a refusal, and msg then holds the text to show.
        if (TTenroUtils::chkUsNick_IsVid(nick, msg) != 1) {
            if (show_Msg)
                show_Msg(msg);
            return;
        }
        if (m_Shield && m_Shield->Is_InWordShield(nick)) {
            if (show_Msg)
                show_Msg(tenroText("CAP_SYSWORDCIVILITYPLS"));
            return;
        }
    }
    m_Rgs->rs_usnick = nick;
    m_Rgs->rs_sx = RBtn_Sex_M->isChecked() ? m_Rgs->rs_sx_m : m_Rgs->rs_sx_f;
    // The positions in the boxes are passed, not their texts, so the boxes must keep the order of
    // the lists in m_Rgs they were filled from.
    m_Rgs->set_arlvids(Cbx_UPft_Area->currentIndex(), Cbx_UPft_GO->currentIndex(), Cbx_UPft_CC->currentIndex(),
                       Cbx_UPft_IC->currentIndex(), Cbx_UPft_PD->currentIndex(), Cbx_UPft_WZQ->currentIndex());
    // Locked before sending, so that a do_RgsErr called from within send_RgsIf can unlock the form
    // for good.
    doSet_UsRgsCtrlEnb(false);
    if (send_RgsIf)
        send_RgsIf(*m_Rgs);
}

void TFrameLogin::SBtn_ImgFaceSelClick()
{
    if (!m_Rgs || !pick_Face)
        return;
    const QString id = pick_Face();
    const auto *mix = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    // A face is taken over only if its picture can be loaded. An empty id or an unknown face keeps
    // the earlier choice in m_Rgs.
    if (id.isEmpty() || !mix || mix->get_UsFace(id).isNull())
        return;
    m_Rgs->rs_faceid = id;
    show_Face(id);
}

void TFrameLogin::do_ResizeDraw()
{
    // Centres each panel by halving the spare room: a frame 1000 wide puts the 367 wide form at x
    // = 316. In a smaller frame the offset turns negative and both sides are cut.
    Pnl_AddUsIf->move((width() - Pnl_AddUsIf->width()) / 2, (height() - Pnl_AddUsIf->height()) / 2);
    PnlSvLstBk->move((width() - PnlSvLstBk->width()) / 2, (height() - PnlSvLstBk->height()) / 2);
}

void TFrameLogin::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Hidden panels are moved too, so they are already in place when shown.
    do_ResizeDraw();
}

bool TFrameLogin::eventFilter(QObject *o, QEvent *e)
{
    // The enabled test makes the lock from doSet_UsRgsCtrlEnb count for the picture as well;
    // without it the face could change while the form is being sent.
    if (o == Img_UsFace && e->type() == QEvent::MouseButtonRelease && Img_UsFace->isEnabled()) {
        SBtn_ImgFaceSelClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
