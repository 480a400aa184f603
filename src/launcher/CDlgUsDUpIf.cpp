#include "CDlgUsDUpIf.h"
#include "CKZQPGnrlTrsBean.h"
#include "CQPDrawUtil.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "ITenroNet.h"

#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXUSRgsIf.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

std::function<int(TDlgUsFaceSel *)> TDlgUsDUpIf::facePicker_Runner;

TDlgUsDUpIf::TDlgUsDUpIf(TQPHall *hall) : m_hall(hall)
{
    const TTenroUiEnv &ui = tenroUi();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Hgt_DlgTitle = 36;
    QFont capf = ui.SFT_XBIG;
    capf.setBold(true);
    Lab_Caption->setFont(capf);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconCloseEnable(false);
    set_S_BoardSizeable(false);
    resize(370, 575);
    set_S_Title(tenroText("LGIN_IFPT_CAP"));
    setWindowTitle(S_Title());
    QWidget *base = Panel_SPF_ContBase;
    base->setFont(ui.SFT_BIG);
    const int W = width() - 2;

    // Nickname row.
    QFont bold = ui.SFT_XBIG;
    bold.setBold(true);
    Lbl_UPft_Nk = new QLabel(tenroText("LGIN_USNK"), base);
    Lbl_UPft_Nk->setFont(bold);
    Lbl_UPft_Nk->setGeometry(20, 36, 70, 32);
    Shp_UsNk = new QWidget(base);
    Shp_UsNk->setObjectName(QStringLiteral("Shp_UsNk"));
    Shp_UsNk->setStyleSheet(QStringLiteral("#Shp_UsNk{background:white;border:1px solid #9cb4d0;}"));
    Shp_UsNk->setGeometry(96, 34, 240, 36);
    Edt_UPft_Nk = new QLineEdit(base);
    Edt_UPft_Nk->setFrame(false);
    Edt_UPft_Nk->setMaxLength(20);
    Edt_UPft_Nk->setGeometry(102, 38, 228, 26);
    Edt_Nk_Note = new QLineEdit(tenroText("LGIN_RNT_UNK"), base);
    Edt_Nk_Note->setFrame(false);
    Edt_Nk_Note->setReadOnly(true);
    Edt_Nk_Note->setGeometry(Edt_UPft_Nk->geometry());
    Edt_Nk_Note->setStyleSheet(QStringLiteral("color:silver;"));
    Edt_Nk_Note->installEventFilter(this);
    Edt_UPft_Nk->installEventFilter(this);
    Img_Nt = new QLabel(base);
    Img_Nt->setScaledContents(true);
    Img_Nt->setGeometry(24, 10, 16, 16);
    if (!hall->RES_MIX->resAll_Hall.pnglg_nt.isNull())
        Img_Nt->setPixmap(QPixmap::fromImage(hall->RES_MIX->resAll_Hall.pnglg_nt));
    Img_Nt->hide();
    Lbl_UPft_NkNote = new QLabel(base);
    Lbl_UPft_NkNote->setFont(ui.SFT_NORM);
    Lbl_UPft_NkNote->setStyleSheet(QStringLiteral("color:red;font-weight:bold;"));
    Lbl_UPft_NkNote->setGeometry(44, 8, W - 60, 20);

    // The lower panel.
    Pnl_BsOther = new QWidget(base);
    Img_BsOther = new TTenroImage(Pnl_BsOther);
    Img_BsOther->setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget *p = Pnl_BsOther;
    const QFont &nf = ui.SFT_NORM;
    auto cap = [p](const QString &t, int y) {
        auto *l = new QLabel(t, p);
        l->setGeometry(14, y, 110, 24);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    int y = 10;
    Lbl_UPft_Sx = cap(tenroText("LGIN_SEX") + QStringLiteral(":"), y);
    RBtn_Sex_M = new QRadioButton(p);
    RBtn_Sex_M->setGeometry(130, y + 4, 16, 16);
    RBtn_Sex_M->setChecked(true);
    Lbl_UPft_SxM = new TKZClickLabel(QStringLiteral(" ") + tenroText("LGIN_MAN") + QStringLiteral("    "), p);
    Lbl_UPft_SxM->setGeometry(148, y, 60, 24);
    RBtn_Sex_F = new QRadioButton(p);
    RBtn_Sex_F->setGeometry(210, y + 4, 16, 16);
    Lbl_UPft_SxF = new TKZClickLabel(QStringLiteral(" ") + tenroText("LGIN_FMN") + QStringLiteral("    "), p);
    Lbl_UPft_SxF->setGeometry(228, y, 60, 24);
    connect(Lbl_UPft_SxM, &TKZClickLabel::clicked, RBtn_Sex_M, [this] { RBtn_Sex_M->setChecked(true); });
    connect(Lbl_UPft_SxF, &TKZClickLabel::clicked, RBtn_Sex_F, [this] { RBtn_Sex_F->setChecked(true); });
    y += 34;
    Lbl_UPft_Fc = cap(tenroText("LGIN_USFC") + QStringLiteral(":"), y);
    Pnl_UsFace = new QWidget(p);
    Pnl_UsFace->setObjectName(QStringLiteral("Pnl_UsFace"));
    Pnl_UsFace->setStyleSheet(QStringLiteral("#Pnl_UsFace{background:white;border:1px solid #9cb4d0;}"));
    Pnl_UsFace->setGeometry(130, y, 66, 66);
    Img_UsFace = new QLabel(Pnl_UsFace);
    Img_UsFace->setGeometry(1, 1, 64, 64);
    Img_UsFace->setScaledContents(true);
    Img_UsFace->setCursor(Qt::PointingHandCursor);
    Img_UsFace->installEventFilter(this);
    SBtn_ImgFaceSel = new TKZImgGdiBitBtn(p);
    SBtn_ImgFaceSel->set_Caption(tenroText("LGIN_USFC_SEL"));
    SBtn_ImgFaceSel->setGeometry(206, y + 34, 100, 32);
    connect(SBtn_ImgFaceSel, &TKZImgGdiBitBtn::clicked, this, &TDlgUsDUpIf::do_SelFace);
    y += 76;
    Lbl_UPft_Area = cap(tenroText("LGIN_USAREA") + QStringLiteral(":"), y);
    Cbx_UPft_Area = new QComboBox(p);
    Cbx_UPft_Area->setGeometry(130, y, 180, 26);
    y += 36;

    const TKZQXUSRgsIf *rg = hall->USRGSIF_DIC.get();
    static const TKZQXUSRgsIf none;
    const TKZQXUSRgsIf &r = rg ? *rg : none;
    struct Lv
    {
        QLabel *&lbl;
        QComboBox *&cbx;
        QLabel *&nt;
        const char *key;
        const QStringList &items;
        const QString &note;
    };
    Lv lvs[] = {{Lbl_UPft_GO, Cbx_UPft_GO, Lbl_UPF_NGO, "LGIN_USLEV_GO", r.lstss_go, r.lvntstr_go},
                {Lbl_UPft_CC, Cbx_UPft_CC, Lbl_UPF_NCC, "LGIN_USLEV_CC", r.lstss_cc, r.lvntstr_cc},
                {Lbl_UPft_IC, Cbx_UPft_IC, Lbl_UPF_NIC, "LGIN_USLEV_IC", r.lstss_ic, r.lvntstr_ic},
                {Lbl_UPft_PD, Cbx_UPft_PD, Lbl_UPF_NPD, "LGIN_USLEV_PD", r.lstss_ic, r.lvntstr_ic},
                {Lbl_UPft_WZQ, Cbx_UPft_WZQ, Lbl_UPF_NWZQ, "LGIN_USLEV_WZQ", r.lstss_go, r.lvntstr_go}};
    for (Lv &lv : lvs) {
        lv.lbl = cap(tenroText(lv.key) + QStringLiteral(":"), y);
        lv.cbx = new QComboBox(p);
        lv.cbx->setGeometry(130, y, 180, 26);
        lv.cbx->setMaxVisibleItems(12);
        lv.cbx->addItems(lv.items);
        lv.cbx->setCurrentIndex(lv.items.isEmpty() ? -1 : 0);
        lv.nt = new QLabel(lv.note, p);
        lv.nt->setFont(nf);
        lv.nt->setStyleSheet(QStringLiteral("color:rgb(114,114,114);"));
        lv.nt->setGeometry(130, y + 27, W - 140, 18);
        y += 50;
    }
    Cbx_UPft_Area->addItems(r.lstss_area);
    Cbx_UPft_Area->setCurrentIndex(r.lstss_area.isEmpty() ? -1 : 0);

    Img_BtnArea = new TTenroImage(p);
    Img_BtnArea->installEventFilter(this);
    SBtn_UPft_OK = new TKZImgGdiBitBtn(p);
    SBtn_UPft_OK->setObjectName(QStringLiteral("SBtn_UPft_OK"));
    SBtn_UPft_OK->set_Caption(tenroText("CAP_OK"));
    for (TKZImgGdiBitBtn *b : {SBtn_ImgFaceSel, SBtn_UPft_OK})
        TQPDrawUtil::set_GdiBtnSkin_Login(b, ui.SFT_XBIG);
    SBtn_UPft_OK->resize(140, 38);
    const int panelH = y + 60;
    Pnl_BsOther->setGeometry(0, 0, W, panelH);
    Img_BsOther->setGeometry(0, 0, W, panelH);
    Img_BtnArea->setGeometry(0, panelH - 57, W, 56);
    TTenroDrawUtil::draw_BakImg(Img_BtnArea, hall->RES_MIX->resAll_Hall.bmpbk_lgnt);
    SBtn_UPft_OK->move((W - SBtn_UPft_OK->width()) / 2, Img_BtnArea->y() + (56 - SBtn_UPft_OK->height()) / 2);
    connect(SBtn_UPft_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgUsDUpIf::do_SendUpdIf);

    // The loader's first face by default.
    if (!hall->RES_MIX->first_facekey.isEmpty())
        set_Face(hall->RES_MIX->first_facekey);
    set_NeedNk(true);
}

bool TDlgUsDUpIf::set_Face(const QString &faceid)
{
    const QImage img = m_hall->RES_MIX->get_UsFace(faceid);
    if (img.isNull())
        return false;
    Img_UsFace->setPixmap(QPixmap::fromImage(img));
    m_hall->UserInfo_Self.us_fcid = faceid;
    return true;
}

void TDlgUsDUpIf::set_NeedNk(bool isnd)
{
    is_ndNk = isnd;
    is_fstshow = true;
    // Without a nickname the panel covers the note and nickname rows.
    const int top = isnd ? Shp_UsNk->geometry().bottom() + 1 + 2 : Img_Nt->y() - 1;
    Pnl_BsOther->move(0, top);
    Pnl_BsOther->raise();
    resize(width(), Hgt_DlgTitle + Pnl_BsOther->geometry().bottom() + 1 + 1);
    center_OnHall();
}

void TDlgUsDUpIf::center_OnHall()
{
    // The hall is still hidden before the first login: then the screen is the reference.
    if (m_hall->isVisible())
        m_hall->set_DlgInSfFmCenter(this);
    else
        set_DlgInScreenCenter(this);
}

void TDlgUsDUpIf::do_RePaintBk()
{
    if (!is_fstshow)
        return;
    is_fstshow = false;
    // The panel takes the part of the dialog's background under it.
    const QRect r(Pnl_BsOther->mapTo(this, QPoint(0, 0)), Pnl_BsOther->size());
    Img_BsOther->set_Picture(Image_Bak->Picture.isNull() ? QImage() : Image_Bak->Picture.copy(r));
    Img_BsOther->lower();
}

void TDlgUsDUpIf::showEvent(QShowEvent *e)
{
    TDlgImgSkinIntfaceNM::showEvent(e);
    do_RePaintBk();
    Edt_Nk_Note->setVisible(Edt_UPft_Nk->text().isEmpty());
}

void TDlgUsDUpIf::do_ShowDfgNk(const QString &nkstr)
{
    Edt_UPft_Nk->setText(nkstr);
    Edt_Nk_Note->setVisible(nkstr.isEmpty());
}

void TDlgUsDUpIf::do_ShowNkIptStr(const QString &ntstr)
{
    Lbl_UPft_NkNote->setText(ntstr);
    if (ntstr.isEmpty())
        return;
    QApplication::beep();
    Img_Nt->show();
}

bool TDlgUsDUpIf::eventFilter(QObject *o, QEvent *e)
{
    if (o == Edt_Nk_Note && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)) {
        Edt_Nk_Note->hide();
        Edt_UPft_Nk->setFocus();
        return e->type() == QEvent::MouseButtonPress;
    }
    if (o == Edt_UPft_Nk && e->type() == QEvent::FocusOut)
        Edt_Nk_Note->setVisible(Edt_UPft_Nk->text().isEmpty());
    if (o == Img_UsFace && e->type() == QEvent::MouseButtonRelease && Pnl_BsOther->isEnabled())
        do_SelFace();
    if (o == Img_BtnArea && e->type() == QEvent::MouseButtonDblClick) {
        QApplication::beep();
        Img_Nt->show();
        Lbl_UPft_NkNote->show();
    }
    return TDlgImgSkinIntfaceNM::eventFilter(o, e);
}

void TDlgUsDUpIf::do_SelFace()
{
    TDlgUsFaceSel pick(m_hall->RES_MIX->QXUSFaceSel_Html);
    const QRect scr = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    const QRect wa = screen() ? screen()->availableGeometry() : scr;
    const QPoint pnl = Pnl_UsFace->mapToGlobal(QPoint(0, 0));
    bool moved = false;
    if (pnl.x() + pick.width() + Pnl_UsFace->width() > scr.width()) {
        move(std::max(1, (scr.width() - (pnl.x() + pick.width() + Pnl_UsFace->width())) / 2), y());
        moved = true;
    }
    const QPoint at = Pnl_UsFace->mapToGlobal(QPoint(0, 0));
    int top = at.y() - 3;
    if (top + pick.height() > wa.height())
        top = wa.height() - pick.height() - 2;
    pick.move(at.x() + Pnl_UsFace->width() - 1, top);
    pick.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int r = facePicker_Runner ? facePicker_Runner(&pick) : pick.ShowModal();
    if (r == TKPopupWndBase::mrOk && !pick.sel_img.isEmpty())
        set_Face(pick.sel_img);
    if (moved)
        center_OnHall();
}

void TDlgUsDUpIf::do_SendUpdIf()
{
    if (!m_hall->hall_Link().is_Connected()) {
        m_hall->Sts_Now = QPSTS_LOGIN;
        m_hall->do_Socket_ConnectErr();
        return;
    }
    QString nk;
    if (is_ndNk) {
        nk = Edt_UPft_Nk->text().trimmed();
        QString msg;
        if (!TTenroUtils::chkUsNick_IsVid_QP(nk, msg, m_hall->LANG_DIC->LGS_NKNT)) {
            do_ShowNkIptStr(msg);
            return;
        }
        m_hall->UserInfo_Self.us_nk = nk;
    }
    TKZQXUSRgsIf *rg = m_hall->USRGSIF_DIC.get();
    if (!rg)
        return;
    rg->rs_sx = RBtn_Sex_M->isChecked() ? rg->rs_sx_m : rg->rs_sx_f;
    rg->set_arlvids(Cbx_UPft_Area->currentIndex(), Cbx_UPft_GO->currentIndex(), Cbx_UPft_CC->currentIndex(),
                    Cbx_UPft_IC->currentIndex(), Cbx_UPft_PD->currentIndex(), Cbx_UPft_WZQ->currentIndex());
    do_SetCtrlEnb(false);
    m_hall->get_TrsBean()->dSnd_SpUsRgsIf(nk, rg->rs_sx, m_hall->UserInfo_Self.us_fcid, rg->rs_area_id, rg->rs_lv_go,
                                          rg->rs_lv_cc, rg->rs_lv_ic, rg->rs_lv_pd, rg->rs_lv_wzq);
}

void TDlgUsDUpIf::do_SetCtrlEnb(bool isenb)
{
    Pnl_BsOther->setEnabled(isenb);
    SBtn_UPft_OK->set_S_Enabled(isenb);
    SBtn_ImgFaceSel->set_S_Enabled(isenb);
    Edt_UPft_Nk->setReadOnly(!isenb);
}

void TDlgUsDUpIf::do_ClsDlgOk()
{
    can_clos = true;
    do_SetCtrlEnb(true);
    setResult(1);
    close();
    can_clos = false;
}

void TDlgUsDUpIf::closeEvent(QCloseEvent *e)
{
    if (!can_clos) {
        e->ignore();
        return;
    }
    TDlgImgSkinIntfaceNM::closeEvent(e);
    e->accept();
    hide();
}
