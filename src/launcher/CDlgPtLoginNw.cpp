#include "CDlgPtLoginNw.h"
#include "CDlgKZUsActSel.h"
#include "CDlgMFmMessage.h"
#include "CFmDFPwNt.h"
#include "CFmDoRgs.h"
#include "CKZQPGnrlTrsBean.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "IQPUsActStore.h"
#include "CTENROSettingInfoDic.h"

#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "IDialogHub.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QLineEdit>
#include <QMutexLocker>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace dlg_ptloginnw {
// Text colours on the dialog's white input band: each reads at 4.5 : 1 or more. Palettes and
// fonts, not style sheets: those would cost the first show a style sheet engine.
const QColor TAB_OFF(96, 96, 96); // 6.3 : 1
const QColor TAB_ON(176, 86, 0);  // 5.0 : 1
const QColor TAB_HOT(Qt::black);
const QColor LINK(0x1e, 0x5a, 0xa0); // 6.9 : 1, underlined
const QColor NOTE(192, 0, 0);        // 6.6 : 1, bold

void set_TextColor(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// Only the attribute set is the widget's own: the rest follows the parent's font.
void set_FontBold(QWidget *w)
{
    QFont f;
    f.setBold(true);
    w->setFont(f);
}

void set_FontUnderline(QWidget *w)
{
    QFont f;
    f.setUnderline(true);
    w->setFont(f);
}
} // namespace dlg_ptloginnw

void TDlgLgLdRsThread::run()
{
    if (pdlg)
        pdlg->do_LoadResOther();
}

TDlgPtLoginNw::TDlgPtLoginNw(TQPHall *hall) : TKZDlgRpSkinIntface(true), m_hall(hall)
{
    // The skin is the base's, drawn at the size set here beside the building of the rest.
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    resize(382, SPF_CONT_TOP + BANNER_H + 250);
    prepare_SkinBak();
    QWidget *base = Panel_SPF_ContBase;
    const TTenroUiEnv &ui = tenroUi();

    // The login picture fills the band under the title; the inputs lie below it.
    Img_LgPic = new QLabel(base);
    Img_LgPic->setGeometry(0, 0, TKZLgDlgIf::SHOW_W, BANNER_H);
    // Only the shown size is kept; the start-up worker has cut it to that size already.
    TKZLgDlgIf &lg = m_hall->lgdlgif_obj;
    lg.fit_Pic();
    if (!lg.img_pic.isNull())
        Img_LgPic->setPixmap(QPixmap::fromImage(lg.img_pic));
    // A GIF from the server plays, covering the band as the still picture does (cut at the right
    // and the bottom); the still first frame stays when it cannot.
    if (lg.is_img_vt && !lg.gif_bytes.isEmpty()) {
        auto *movie = new QMovie(Img_LgPic);
        auto *bytes = new QBuffer(movie);
        bytes->setData(lg.gif_bytes);
        bytes->open(QIODevice::ReadOnly);
        movie->setDevice(bytes);
        if (movie->isValid() && movie->frameCount() != 1 && movie->jumpToFrame(0)) {
            QSize sz = movie->currentImage().size();
            sz.scale(TKZLgDlgIf::SHOW_W, BANNER_H, Qt::KeepAspectRatioByExpanding);
            movie->setScaledSize(sz);
            Img_LgPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Img_LgPic->setMovie(movie);
            movie->start();
        } else {
            delete movie;
        }
    }
    Img_LgPic->installEventFilter(this);
    Img_LgPic->setMouseTracking(true);

    // The inputs, tabs and links lie on a white band of their own, whatever the skin's colour.
    Pnl_LgBand = new QWidget(base);
    Pnl_LgBand->setObjectName(QStringLiteral("Pnl_LgBand"));
    Pnl_LgBand->setGeometry(0, BANNER_H, 372, 250);
    QPalette white = Pnl_LgBand->palette();
    white.setColor(QPalette::Window, Qt::white);
    Pnl_LgBand->setPalette(white);
    Pnl_LgBand->setAutoFillBackground(true);
    Pnl_LgBand->lower();
    Lbl_UsQPCap = new TKZClickLabel(base);
    Lbl_UsQPCap->setGeometry(60, BANNER_H + 6, 110, 22);
    Lbl_UsNKCap = new TKZClickLabel(base);
    Lbl_UsNKCap->setGeometry(210, BANNER_H + 6, 110, 22);
    // The marks of the two kinds, each left of its caption; the chosen kind's shows a tick.
    Img_AcSelOk = new QLabel(base);
    Img_AcSelNo = new QLabel(base);
    for (QLabel *m : {Img_AcSelOk, Img_AcSelNo}) {
        m->resize(16, 16);
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Shp_ActSel = new QWidget(base);
    Shp_ActSel->setObjectName(QStringLiteral("Shp_ActSel"));
    Shp_ActSel->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shp_ActSel->hide();
    for (TKZClickLabel *l : {Lbl_UsQPCap, Lbl_UsNKCap})
        l->installEventFilter(this);

    // A white box in a one-pixel frame.
    auto *box = new QFrame(base);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    QPalette boxPal = white;
    boxPal.setColor(QPalette::WindowText, QColor(0x9c, 0xb4, 0xd0));
    box->setPalette(boxPal);
    box->setAutoFillBackground(true);
    Img_UsIptBkBd = box;
    Img_UsIptBkBd->setGeometry(40, BANNER_H + 34, 290, 76);
    Img_UsIptBkBd->setObjectName(QStringLiteral("Img_UsIptBkBd"));
    Edt_UsAct = new QLineEdit(base);
    Edt_UsAct->setGeometry(48, BANNER_H + 40, 240, 30);
    Edt_UsPwd = new QLineEdit(base);
    Edt_UsPwd->setGeometry(48, BANNER_H + 76, 270, 30);
    Edt_UsPwd->setEchoMode(QLineEdit::Password);
    for (QLineEdit *e : {Edt_UsAct, Edt_UsPwd}) {
        e->setFont(ui.SFT_BIG);
        e->setFrame(false);
    }
    SBtn_SelActDw = new TKZImgGdiBitBtn(base);
    SBtn_SelActDw->setGeometry(296, BANNER_H + 42, 28, 26);
    SBtn_SelActDw->set_Caption(QStringLiteral("▼")); // until the arrow picture is loaded
    CBx_SvPwd = new QCheckBox(base);
    CBx_SvPwd->setGeometry(44, BANNER_H + 120, 16, 16);
    Lbl_SvPwd = new TKZClickLabel(base);
    Lbl_SvPwd->setGeometry(62, BANNER_H + 118, 100, 20);
    CBx_AtDLgn = new QCheckBox(base);
    CBx_AtDLgn->setGeometry(190, BANNER_H + 120, 16, 16);
    Lbl_AtDLgn = new TKZClickLabel(base);
    Lbl_AtDLgn->setGeometry(208, BANNER_H + 118, 100, 20);
    Img_IptNt = new QLabel(base);
    Img_IptNt->setGeometry(40, BANNER_H + 146, 16, 16);
    Lbl_IptNote = new QLabel(base);
    Lbl_IptNote->setGeometry(60, BANNER_H + 144, 280, 20);
    dlg_ptloginnw::set_TextColor(Lbl_IptNote, dlg_ptloginnw::NOTE);
    dlg_ptloginnw::set_FontBold(Lbl_IptNote);
    SBtn_ToLogin = new TKZImgGdiBitBtn(base);
    SBtn_ToLogin->setGeometry(40, BANNER_H + 170, 290, 38);
    Lbl_DoRegs = new TKZClickLabel(base);
    Lbl_DoRegs->setGeometry(40, BANNER_H + 216, 120, 20);
    Lbl_DoFgPw = new TKZClickLabel(base);
    Lbl_DoFgPw->setGeometry(250, BANNER_H + 216, 80, 20);
    for (TKZClickLabel *l : {Lbl_DoRegs, Lbl_DoFgPw}) {
        l->setCursor(Qt::PointingHandCursor);
        dlg_ptloginnw::set_TextColor(l, dlg_ptloginnw::LINK);
        dlg_ptloginnw::set_FontUnderline(l);
    }
    Pnl_FgtPwd = new QWidget(base);
    Pnl_DoRgs = new QWidget(base);
    // Both pages take the band under the banner, down to the window's border, and leave the
    // banner whole.
    const int pageH = height() - SPF_CONT_TOP - SPF_CONT_INSET - BANNER_H;
    Pnl_FgtPwd->setGeometry(0, BANNER_H, 372, pageH);
    Pnl_DoRgs->setGeometry(0, BANNER_H, 372, pageH);
    for (QWidget *p : {Pnl_FgtPwd, Pnl_DoRgs}) {
        p->setAutoFillBackground(true);
        p->hide();
    }

    ini_DicRes();

    connect(SBtn_ToLogin, &TKZImgGdiBitBtn::clicked, this, &TDlgPtLoginNw::do_DLogin);
    // A hint about an empty field goes as soon as the field is filled.
    connect(Edt_UsAct, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty() && !act_Hint.isEmpty() && Lbl_IptNote->text() == act_Hint)
            doShow_DLgnNote(QString());
    });
    connect(Edt_UsPwd, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && !pwd_Hint.isEmpty() && Lbl_IptNote->text() == pwd_Hint)
            doShow_DLgnNote(QString());
    });
    connect(SBtn_SelActDw, &TKZImgGdiBitBtn::clicked, this, &TDlgPtLoginNw::doShowDlg_UsActSel);
    connect(Lbl_UsQPCap, &TKZClickLabel::clicked, this, [this] { set_UsAct_Frm(3, true); });
    connect(Lbl_UsNKCap, &TKZClickLabel::clicked, this, [this] { set_UsAct_Frm(2, true); });
    connect(CBx_SvPwd, &QCheckBox::toggled, this, &TDlgPtLoginNw::SvPwd_Toggled);
    connect(CBx_AtDLgn, &QCheckBox::toggled, this, &TDlgPtLoginNw::AtDLgn_Toggled);
    connect(Lbl_SvPwd, &TKZClickLabel::clicked, CBx_SvPwd, &QCheckBox::toggle);
    connect(Lbl_AtDLgn, &TKZClickLabel::clicked, CBx_AtDLgn, &QCheckBox::toggle);
    connect(Lbl_DoRegs, &TKZClickLabel::clicked, this, &TDlgPtLoginNw::do_ShowPg_DRgs);
    connect(Lbl_DoFgPw, &TKZClickLabel::clicked, this, &TDlgPtLoginNw::do_TFndPwd);

    thdrs_obj = new TDlgLgLdRsThread(this);
    connect(thdrs_obj, &QThread::finished, this, &TDlgPtLoginNw::on_LoaderFinished);

    ini_FstShowActInfo();
    CBx_AtDLgn->setChecked(m_hall->SETTING_DIC->INFO_HALL_AUTOLOGIN);
}

TDlgPtLoginNw::~TDlgPtLoginNw()
{
    if (thdrs_obj) {
        thdrs_obj->wait();
        delete thdrs_obj;
    }
    delete dlg_actsel;
}

void TDlgPtLoginNw::ini_DicRes()
{
    const TTENROQPLangDic &l = *m_hall->LANG_DIC;
    const TTenroUiEnv &ui = tenroUi();
    set_S_Title(l.LGS_TITL);
    setWindowTitle(l.LGS_TITL);
    Lbl_UsQPCap->setText(l.LGS_LGQP);
    Lbl_UsNKCap->setText(l.LGS_LGNK);
    pwd_Hint = l.LGS_PWNT;
    Edt_UsPwd->setPlaceholderText(pwd_Hint);
    SBtn_ToLogin->set_Caption(l.LGS_DOLG);
    SBtn_ToLogin->set_S_Font(ui.SFT_XBIG);
    const TKZResHall &h = m_hall->RES_MIX->resAll_Hall;
    if (!h.BtnLg_Nm.isNull()) {
        SBtn_ToLogin->set_S_BKNormPic(h.BtnLg_Nm);
        SBtn_ToLogin->set_S_BKHotPic(h.BtnLg_Hot);
        SBtn_ToLogin->set_S_BKPressPic(h.BtnLg_Prs);
        SBtn_ToLogin->set_S_BKDisablePic(h.BtnLg_Dsb);
    } else if (!m_hall->RES_MIX->BTNBKLGTA_NM.isNull()) {
        SBtn_ToLogin->set_S_BKNormPic(m_hall->RES_MIX->BTNBKLGTA_NM);
        SBtn_ToLogin->set_S_BKHotPic(m_hall->RES_MIX->BTNBKLGTA_HOT);
        SBtn_ToLogin->set_S_BKPressPic(m_hall->RES_MIX->BTNBKLGTA_PRS);
        SBtn_ToLogin->set_S_BKDisablePic(m_hall->RES_MIX->BTNBKIMG_DSB);
    }
    // The account list button wears the skin of the other small buttons.
    if (const TQPResourceMIX *r = m_hall->RES_MIX.get(); r && !r->BTNBKLGTB_NM.isNull()) {
        SBtn_SelActDw->set_S_BKNormPic(r->BTNBKLGTB_NM);
        SBtn_SelActDw->set_S_BKHotPic(r->BTNBKLGTB_HOT);
        SBtn_SelActDw->set_S_BKPressPic(r->BTNBKLGTB_PRS);
        SBtn_SelActDw->set_S_BKDisablePic(r->BTNBKIMG_DSB);
    }
    Lbl_DoRegs->setText(l.LGS_DORG);
    Lbl_DoFgPw->setText(l.LGS_FGPW);
    Lbl_SvPwd->setText(l.LGS_SPWD);
    Lbl_AtDLgn->setText(l.LGS_SALG);
    if (!h.pnglg_arr.isNull()) {
        SBtn_SelActDw->set_Caption(QString());
        SBtn_SelActDw->set_S_ShowPic(h.pnglg_arr);
        SBtn_SelActDw->set_S_DisableShowPic(h.pnglg_arr);
    }
    Img_AcSelOk->setPixmap(QPixmap::fromImage(h.pnglg_acselok));
    Img_AcSelNo->setPixmap(QPixmap::fromImage(h.pnglg_acselno));
    Lbl_IptNote->clear();
    if (!h.pnglg_nt.isNull())
        Img_IptNt->setPixmap(QPixmap::fromImage(h.pnglg_nt));
    Img_IptNt->hide();
}

// ---- account kind and fields -------------------------------------------------------------------

bool TDlgPtLoginNw::is_InLinkBand(int y) const
{
    const TKZLgDlgIf &lg = m_hall->lgdlgif_obj;
    return y > SPF_TITLE_H && y < lg.lgf_avhgt && lg.lgf_durl.size() >= 6;
}

bool TDlgPtLoginNw::eventFilter(QObject *o, QEvent *e)
{
    if (o == Img_LgPic && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)) {
        auto *me = static_cast<QMouseEvent *>(e);
        const QPoint p = Img_LgPic->mapTo(this, me->position().toPoint());
        const bool band = is_InLinkBand(p.y());
        if (e->type() == QEvent::MouseMove) {
            if (band)
                Img_LgPic->setCursor(Qt::PointingHandCursor);
            else
                Img_LgPic->unsetCursor();
        } else if (band && me->button() == Qt::LeftButton) {
            do_NetJump(m_hall->lgdlgif_obj.lgf_durl);
            return true;
        }
    }
    auto *l = qobject_cast<TKZClickLabel *>(o);
    if (l && (l == Lbl_UsQPCap || l == Lbl_UsNKCap)) {
        const bool current = (l == Lbl_UsNKCap) == (usact_frm == 2);
        if (e->type() == QEvent::Enter && !current) {
            dlg_ptloginnw::set_TextColor(l, dlg_ptloginnw::TAB_HOT);
            l->setCursor(Qt::PointingHandCursor);
            // The dotted frame is drawn by a style sheet, set when it is first shown.
            if (Shp_ActSel->styleSheet().isEmpty())
                Shp_ActSel->setStyleSheet(QStringLiteral("#Shp_ActSel{border:1px dotted rgb(114,114,114);}"));
            const QRect g = l->geometry();
            Shp_ActSel->setGeometry(g.left() - 5, g.top(), g.width() + 10, g.height());
            Shp_ActSel->show();
        } else if (e->type() == QEvent::Leave && !current) {
            dlg_ptloginnw::set_TextColor(l, dlg_ptloginnw::TAB_OFF);
            l->unsetCursor();
            Shp_ActSel->hide();
        }
    }
    return TKZDlgRpSkinIntface::eventFilter(o, e);
}

void TDlgPtLoginNw::set_UsAct_Frm(int ufsfm, bool isforce)
{
    Shp_ActSel->hide();
    Lbl_UsQPCap->unsetCursor();
    if (ufsfm != usact_frm || isforce) {
        usact_frm = ufsfm;
        m_hall->USActSet_Mng->set_DftKind(get_LgActMarkByFrm(ufsfm));
        const TTENROQPLangDic &l = *m_hall->LANG_DIC;
        act_Hint = usact_frm == 2 ? l.LGS_NKNT : l.LGS_QPNT;
        Edt_UsAct->setPlaceholderText(act_Hint);
        ini_FstUsInfo();
    }
    const QPoint left(Lbl_UsQPCap->x() - 20, Lbl_UsQPCap->y() + 3), right(Lbl_UsNKCap->x() - 20, Lbl_UsNKCap->y() + 3);
    Img_AcSelOk->move(usact_frm == 2 ? right : left);
    Img_AcSelNo->move(usact_frm == 2 ? left : right);
    const QColor &on = dlg_ptloginnw::TAB_ON, &off = dlg_ptloginnw::TAB_OFF;
    dlg_ptloginnw::set_TextColor(Lbl_UsNKCap, usact_frm == 2 ? on : off);
    dlg_ptloginnw::set_TextColor(Lbl_UsQPCap, usact_frm == 2 ? off : on);
}

void TDlgPtLoginNw::ini_FstShowActInfo()
{
    usact_frm = get_LgActFrmByMark(m_hall->USActSet_Mng->get_DftKind());
    set_UsAct_Frm(usact_frm, true);
}

void TDlgPtLoginNw::ini_FstUsInfo()
{
    set_UsIfByUsAct(m_hall->USActSet_Mng->get_Count() > 0 ? 0 : -1);
}

void TDlgPtLoginNw::set_UsIfByUsAct(int actidx)
{
    QString id, pwd;
    bool sv = false;
    if (actidx >= 0 && m_hall->USActSet_Mng->get_Act(actidx, id, pwd, sv)) {
        Edt_UsAct->setText(id);
        Edt_UsPwd->setText(sv ? pwd : QString());
        CBx_SvPwd->setChecked(sv);
    } else {
        Edt_UsAct->clear();
        Edt_UsPwd->clear();
        CBx_SvPwd->setChecked(true);
    }
}

void TDlgPtLoginNw::SvPwd_Toggled(bool on)
{
    if (!on)
        CBx_AtDLgn->setChecked(false);
}

void TDlgPtLoginNw::AtDLgn_Toggled(bool on)
{
    if (on)
        CBx_SvPwd->setChecked(true);
}

// ---- login ---------------------------------------------------------------------------------------

void TDlgPtLoginNw::do_DLogin()
{
    const QString act = Edt_UsAct->text().trimmed();
    const QString pwd = Edt_UsPwd->text();
    if (act.isEmpty()) {
        doShow_DLgnNote(act_Hint);
        return;
    }
    if (pwd.isEmpty()) {
        doShow_DLgnNote(pwd_Hint);
        return;
    }
    doShow_DLgnNote(QString());
    TQPUserSfInfo &me = m_hall->UserInfo_Self;
    if (usact_frm == 2)
        me.us_nk = act;
    else
        me.us_id = act;
    me.us_pwd = pwd;
    me.us_lgmk = get_UsLoginActMark();
    do_SetCtrlEnable(false);
    m_hall->get_TrsBean()->dSnd_DLogin(me.us_lgmk, act, pwd);
}

void TDlgPtLoginNw::do_SetCtrlEnable(bool isenb)
{
    SBtn_ToLogin->set_S_Enabled(isenb);
    // While a registration is out, its page is not to be changed or left either.
    if (FmDoRgs) {
        FmDoRgs->SBtn_DRgs_Ok->set_S_Enabled(isenb);
        for (QWidget *w :
             std::initializer_list<QWidget *>{FmDoRgs->Lbl_RtLgoin, FmDoRgs->Edt_Rgs_ID, FmDoRgs->Edt_Rgs_NK,
                                              FmDoRgs->Edt_Rgs_PWD, FmDoRgs->Edt_Rgs_RPWD})
            w->setEnabled(isenb);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_DoRegs, Edt_UsAct, Edt_UsPwd, Lbl_SvPwd, CBx_SvPwd,
                                                       CBx_AtDLgn, Lbl_AtDLgn, Lbl_UsQPCap, Lbl_UsNKCap})
        w->setEnabled(isenb);
}

void TDlgPtLoginNw::doShow_DLgnNote(const QString &showstr)
{
    Lbl_IptNote->setText(showstr);
    if (showstr.isEmpty()) {
        Img_IptNt->hide();
        return;
    }
    QApplication::beep();
    Img_IptNt->show();
}

void TDlgPtLoginNw::doShowDlg_Note(const QString &showstr)
{
    qp_ShowMsgBox(TQPBoxKind::Login, showstr, m_hall, SPF_TITLE_H);
}

TDlgKZUsActSel *TDlgPtLoginNw::get_ActSel()
{
    // Built when first opened: its list view is much of the dialog's own building.
    if (dlg_actsel)
        return dlg_actsel;
    dlg_actsel = new TDlgKZUsActSel(nullptr);
    dlg_actsel->set_UsActMng(m_hall->USActSet_Mng.get());
    dlg_actsel->resize(Img_UsIptBkBd->width(), 100);
    connect(dlg_actsel, &TDlgKZUsActSel::sig_ActDeleted, this, [this] {
        // The fields show the first saved account again when theirs is gone.
        QString id, pwd;
        bool sv = false;
        bool still = false;
        IQPUsActStore *st = m_hall->USActSet_Mng.get();
        for (int i = 0; i < st->get_Count(); ++i)
            if (st->get_Act(i, id, pwd, sv) && id == Edt_UsAct->text().trimmed())
                still = true;
        if (!still || st->get_Count() == 0)
            ini_FstUsInfo();
    });
    return dlg_actsel;
}

void TDlgPtLoginNw::doShowDlg_UsActSel()
{
    TDlgKZUsActSel *sel = get_ActSel();
    IQPUsActStore *st = m_hall->USActSet_Mng.get();
    if (sel->usact_setid != st->get_DftKind() || sel->LstVw_UsAct->topLevelItemCount() != st->get_Count())
        sel->ini_UsActData();
    if (!sel->can_ShowDlg())
        return;
    sel->doset_DftUsName(Edt_UsAct->text().trimmed());
    sel->prepare_Show();
    const QPoint at = Img_UsIptBkBd->mapToGlobal(QPoint(0, 0));
    sel->move(at.x(), Edt_UsAct->mapToGlobal(QPoint(0, 0)).y() + Edt_UsAct->height() + 1);
    const int r = sel->ShowModal();
    sel->on_Closed();
    if (r == TKPopupWndBase::mrOk)
        set_UsIfByUsAct(sel->sel_usidx);
}

// ---- pages -------------------------------------------------------------------------------------

void TDlgPtLoginNw::build_Pages()
{
    if (is_LdMRes)
        return;
    is_LdMRes = true;
    FmDFPwNt = new TFmDFPwNt(m_hall, Pnl_FgtPwd);
    FmDFPwNt->setGeometry(Pnl_FgtPwd->rect());
    connect(FmDFPwNt->SBtn_FdPwd, &TKZImgGdiBitBtn::clicked, this, &TDlgPtLoginNw::do_TFndPwd);
    connect(FmDFPwNt->SBtn_Retn, &TKZImgGdiBitBtn::clicked, Pnl_FgtPwd, &QWidget::hide);

    FmDoRgs = new TFmDoRgs(m_hall, Pnl_DoRgs);
    FmDoRgs->setGeometry(Pnl_DoRgs->rect());
    connect(FmDoRgs->Lbl_RtLgoin, &TKZClickLabel::clicked, Pnl_DoRgs, &QWidget::hide);
    FmDoRgs->doRgsClick = [this] { do_SetCtrlEnable(false); };
}

void TDlgPtLoginNw::do_ShowPg_DRgs()
{
    when_LoadRes([this] {
        Pnl_DoRgs->show();
        Pnl_DoRgs->raise();
    });
}

void TDlgPtLoginNw::do_ShowPg_FdPwNt()
{
    when_LoadRes([this] {
        Pnl_FgtPwd->show();
        Pnl_FgtPwd->raise();
    });
}

void TDlgPtLoginNw::do_ShowRgsNtIf(const QString &ntstr)
{
    when_LoadRes([this, ntstr] {
        Pnl_DoRgs->show();
        Pnl_DoRgs->raise();
        FmDoRgs->do_ShowIptNt(ntstr);
    });
}

void TDlgPtLoginNw::do_TFndPwd()
{
    when_LoadRes([this] {
        QString url;
        {
            QMutexLocker lock(&thd_sect_d);
            url = fdpw_Url;
        }
        do_NetJump(url);
    });
}

void TDlgPtLoginNw::do_NetJump(const QString &url)
{
    if (url.size() <= 4)
        return;
    // The hall's opener: web addresses only, and a word when no browser takes it.
    m_hall->open_Url(url);
}

// ---- loader ------------------------------------------------------------------------------------

void TDlgPtLoginNw::do_LoadResOther()
{
    // Worker thread: texts only.
    const QString url = qp_UrlValue(qp_ListValue(m_hall->RES_MIX->LGURL_DIC, QStringLiteral("NTURL_USFDPWD")));
    QMutexLocker lock(&thd_sect_d);
    fdpw_Url = url;
    all_res_load = true;
}

bool TDlgPtLoginNw::get_IsAllResOk() const
{
    QMutexLocker lock(&thd_sect_d);
    return all_res_load;
}

void TDlgPtLoginNw::on_LoaderFinished()
{
    build_Pages();
    m_ldDone = true;
    const auto pending = std::exchange(m_afterLoad, {});
    for (const auto &fn : pending)
        fn();
}

void TDlgPtLoginNw::when_LoadRes(std::function<void()> fn)
{
    if (m_ldDone) {
        fn();
        return;
    }
    m_afterLoad << std::move(fn);
    start_Loader();
}

void TDlgPtLoginNw::start_Loader()
{
    if (!m_ldStarted) {
        m_ldStarted = true;
        thdrs_obj->start();
    }
}

void TDlgPtLoginNw::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    // Once the show is done: a new thread would take the processor from it.
    if (!m_ldStarted)
        QTimer::singleShot(0, this, &TDlgPtLoginNw::start_Loader);
}

void TDlgPtLoginNw::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!e->isAccepted())
        return;
    if (thdrs_obj->isRunning())
        thdrs_obj->wait();
    m_hall->optmsg_FreeNmDlg();
}

void TDlgPtLoginNw::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (Pnl_DoRgs->isVisible()) {
            if (FmDoRgs && FmDoRgs->SBtn_DRgs_Ok->S_Enabled())
                FmDoRgs->do_ToRgs();
        } else if (!Pnl_FgtPwd->isVisible() && SBtn_ToLogin->S_Enabled()) {
            do_DLogin();
        }
        return;
    }
    // Only Enter is a key of this dialog: closing it ends the launcher, which a stray Escape
    // must not do (the base lets Escape pass).
    TKZDlgRpSkinIntface::keyPressEvent(e);
}
