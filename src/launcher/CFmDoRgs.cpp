#include "CFmDoRgs.h"
#include "CKZQPGnrlTrsBean.h"
#include "CQPDrawUtil.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUtils.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace CFmDoRgs {
constexpr int PWD_MINSZ = 6;
}

TFmDoRgs::TFmDoRgs(TQPHall *hall, QWidget *parent) : QFrame(parent), m_hall(hall)
{
    const TTenroUiEnv &ui = tenroUi();
    const TTENROQPLangDic &l = *hall->LANG_DIC;
    setFont(ui.SFT_BIG);
    ImgFmAllBk = new TTenroImage(this);
    ImgFmAllBk->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Row
    {
        QLabel *&lbl;
        QLineEdit *&edt;
        QLineEdit *&hint;
        QWidget *&shp;
        const char *cap;
        const char *nt;
        int maxLen;
        bool pwd;
    };
    Row rows[] = {{Lbl_Rgs_ID, Edt_Rgs_ID, EdtNt_Act, Shp_Act, "LGIN_USID", "LGIN_RNT_UID", 40, false},
                  {Lbl_Rgs_NK, Edt_Rgs_NK, EdtNt_Nk, Shp_Nk, "LGIN_USNK", "LGIN_RNT_UNK", 30, false},
                  {Lbl_Rgs_PWD, Edt_Rgs_PWD, EdtNt_Pwd, Shp_Pwd, "CAP_PWD", "LGIN_RNT_UPD", 16, true},
                  {Lbl_Rgs_RPWD, Edt_Rgs_RPWD, EdtNt_RPwd, Shp_RPwd, "LGIN_REPWD", "LGIN_RNT_RPD", 16, true}};
    int y = 12;
    for (Row &r : rows) {
        r.shp = new QWidget(this);
        r.shp->setObjectName(QStringLiteral("Shp"));
        r.shp->setStyleSheet(QStringLiteral("#Shp{background:white;border:1px solid #9cb4d0;}"));
        r.shp->setGeometry(100, y, 240, 34);
        r.lbl = new QLabel(tenroText(r.cap), this);
        r.lbl->setGeometry(10, y, 86, 34);
        r.lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.edt = new QLineEdit(this);
        r.edt->setFrame(false);
        r.edt->setMaxLength(r.maxLen);
        if (r.pwd)
            r.edt->setEchoMode(QLineEdit::Password);
        r.edt->setGeometry(106, y + 3, 228, 28);
        r.hint = new QLineEdit(tenroText(r.nt), this);
        r.hint->setFrame(false);
        r.hint->setReadOnly(true);
        r.hint->setGeometry(r.edt->geometry());
        r.hint->setStyleSheet(QStringLiteral("color:silver;"));
        r.hint->installEventFilter(this);
        r.edt->installEventFilter(this);
        y += 40;
    }
    Img_IptNt = new QLabel(this);
    Img_IptNt->setGeometry(20, y + 4, 16, 16);
    Img_IptNt->setScaledContents(true);
    if (!hall->RES_MIX->resAll_Hall.pnglg_nt.isNull())
        Img_IptNt->setPixmap(QPixmap::fromImage(hall->RES_MIX->resAll_Hall.pnglg_nt));
    Img_IptNt->hide();
    Lbl_AllNt = new QLabel(this);
    Lbl_AllNt->setGeometry(40, y, 320, 24);
    Lbl_AllNt->setStyleSheet(QStringLiteral("color:red;font-weight:bold;"));
    Lbl_RtLgoin = new TKZClickLabel(l.LGS_RTLG, this);
    Lbl_RtLgoin->setGeometry(20, y + 40, 90, 24);
    TQPDrawUtil::draw_LkLabel(Lbl_RtLgoin, &ui.SFT_BIG);
    SBtn_DRgs_Ok = new TKZImgGdiBitBtn(this);
    SBtn_DRgs_Ok->setObjectName(QStringLiteral("SBtn_DRgs_Ok"));
    SBtn_DRgs_Ok->set_Caption(l.LGS_DORG);
    TQPDrawUtil::set_GdiBtnSkin_Login(SBtn_DRgs_Ok, ui.SFT_XBIG);
    SBtn_DRgs_Ok->setGeometry(120, y + 32, 140, 38);
    connect(SBtn_DRgs_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { do_ToRgs(); });
}

void TFmDoRgs::showEvent(QShowEvent *e)
{
    QFrame::showEvent(e);
    do_ReSetSz();
}

void TFmDoRgs::do_ReSetSz()
{
    if (is_rling)
        return;
    is_rling = true;
    ImgFmAllBk->setGeometry(rect());
    ImgFmAllBk->lower();
    TTenroDrawUtil::draw_BakImg(ImgFmAllBk, m_hall->RES_MIX->resAll_Hall.bmpbk_lgnt);
    // The OK button centred on the background, level with the return link.
    SBtn_DRgs_Ok->move((width() - SBtn_DRgs_Ok->width()) / 2,
                       Lbl_RtLgoin->y() + (Lbl_RtLgoin->height() - SBtn_DRgs_Ok->height()) / 2);
}

bool TFmDoRgs::eventFilter(QObject *o, QEvent *e)
{
    const QList<QLineEdit *> edts{Edt_Rgs_ID, Edt_Rgs_NK, Edt_Rgs_PWD, Edt_Rgs_RPWD};
    const QList<QLineEdit *> hints{EdtNt_Act, EdtNt_Nk, EdtNt_Pwd, EdtNt_RPwd};
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
        const qsizetype i = hints.indexOf(qobject_cast<QLineEdit *>(o));
        if (i >= 0) {
            hints.at(i)->hide();
            edts.at(i)->setFocus();
            return e->type() == QEvent::MouseButtonPress;
        }
    }
    if (e->type() == QEvent::FocusOut) {
        const qsizetype i = edts.indexOf(qobject_cast<QLineEdit *>(o));
        if (i >= 0)
            hints.at(i)->setVisible(edts.at(i)->text().isEmpty());
    }
    return QFrame::eventFilter(o, e);
}

void TFmDoRgs::do_ShowIptNt(const QString &showstr)
{
    Lbl_AllNt->setText(showstr);
    if (showstr.isEmpty()) {
        Img_IptNt->hide();
        return;
    }
    QApplication::beep();
    Img_IptNt->show();
}

bool TFmDoRgs::do_ToRgs()
{
    const QString act = Edt_Rgs_ID->text().trimmed();
    const QString nk = Edt_Rgs_NK->text().trimmed();
    const QString pwd = Edt_Rgs_PWD->text();
    QString msg;
    if (!TTenroUtils::chkUsID_IsVid(act, msg) || !TTenroUtils::chkUsNick_IsVid_QP(nk, msg, m_hall->LANG_DIC->LGS_NKNT)
        || !TTenroUtils::chkUsPwd_IsVid(pwd, msg, CFmDoRgs::PWD_MINSZ)) {
        do_ShowIptNt(msg);
        return false;
    }
    if (Edt_Rgs_RPWD->text() != pwd) {
        do_ShowIptNt(tenroText("LGIN_MSG_PDNE"));
        return false;
    }
    do_ShowIptNt(QString());
    TQPUserSfInfo &me = m_hall->UserInfo_Self;
    me.us_lgmk = QStringLiteral("alias");
    me.us_id = act;
    me.us_nk = nk;
    me.us_pwd = pwd;
    m_hall->get_TrsBean()->dSnd_SckUsDoRgs(act, nk, pwd);
    if (doRgsClick)
        doRgsClick();
    return true;
}
