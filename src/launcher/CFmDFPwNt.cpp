#include "CFmDFPwNt.h"
#include "CQPDrawUtil.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"

#include <QLabel>

TFmDFPwNt::TFmDFPwNt(TQPHall *hall, QWidget *parent) : QFrame(parent), m_hall(hall)
{
    const TTenroUiEnv &ui = tenroUi();
    const TTENROQPLangDic &l = *hall->LANG_DIC;
    setFont(ui.SFT_NORM);
    ImgFmAllBk = new TTenroImage(this);
    ImgFmAllBk->setAttribute(Qt::WA_TransparentForMouseEvents);
    Img_Nt = new QLabel(this);
    Img_Nt->setScaledContents(true);
    Img_Nt->resize(16, 16);
    LblNt = new QLabel(l.LGS_FPNT, this);
    LblNt->setWordWrap(true);
    SBtn_FdPwd = new TKZImgGdiBitBtn(this);
    SBtn_FdPwd->setObjectName(QStringLiteral("SBtn_FdPwd"));
    SBtn_FdPwd->set_Caption(l.LGS_DFPW);
    SBtn_Retn = new TKZImgGdiBitBtn(this);
    SBtn_Retn->setObjectName(QStringLiteral("SBtn_Retn"));
    SBtn_Retn->set_Caption(l.LGS_RTLG);
    for (TKZImgGdiBitBtn *b : {SBtn_FdPwd, SBtn_Retn}) {
        TQPDrawUtil::set_GdiBtnSkin_Login(b, ui.SFT_BIG);
        b->resize(130, 36);
    }
}

void TFmDFPwNt::showEvent(QShowEvent *e)
{
    QFrame::showEvent(e);
    do_ReSetSz();
}

void TFmDFPwNt::do_ReSetSz()
{
    if (is_rling)
        return;
    is_rling = true;
    const TKZResHall &h = m_hall->RES_MIX->resAll_Hall;
    ImgFmAllBk->setGeometry(rect());
    ImgFmAllBk->lower();
    TTenroDrawUtil::draw_BakImg(ImgFmAllBk, h.bmpbk_lgnt);
    if (!h.pnglg_nt.isNull())
        Img_Nt->setPixmap(QPixmap::fromImage(h.pnglg_nt));
    const int W = width();
    // The note may take two lines: a refused login says why and what to do.
    const int lw = std::min(LblNt->sizeHint().width(), W - 60);
    LblNt->resize(lw, LblNt->heightForWidth(lw));
    Img_Nt->move(std::max(0, (W - Img_Nt->width() - lw - 4) / 2), 50);
    LblNt->move(Img_Nt->x() + Img_Nt->width() + 4, Img_Nt->y());
    const int gap = 20, total = SBtn_FdPwd->width() + gap + SBtn_Retn->width();
    SBtn_FdPwd->move((W - total) / 2, 120);
    SBtn_Retn->move(SBtn_FdPwd->x() + SBtn_FdPwd->width() + gap, 120);
}
