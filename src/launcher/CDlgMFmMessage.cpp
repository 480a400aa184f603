#include "CDlgMFmMessage.h"
#include "CTenroFailBox.h"
#include "CKZWrdLabel.h"
#include "CQPDrawUtil.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "IDialogHub.h"

#include <QLabel>

namespace CDlgMFmMessage {
constexpr int NOTE_LEFT = 24, BTN_W = 120, BTN_H = 32;

QLabel *makeNote(QWidget *base, int width)
{
    auto *l = new QLabel(base);
    l->setFont(tenroUi().SFT_BIG);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(NOTE_LEFT, 78, width - 2 * NOTE_LEFT, 20);
    return l;
}

QLabel *makeIcon(QWidget *base)
{
    auto *ic = new QLabel(base);
    ic->setGeometry(NOTE_LEFT, 56, 16, 16);
    ic->setScaledContents(true);
    if (const TQPResourceMIX *r = TQPDrawUtil::get_ResMix(); r && !r->resAll_Hall.pnglg_nt.isNull())
        ic->setPixmap(QPixmap::fromImage(r->resAll_Hall.pnglg_nt));
    return ic;
}

// Places the note beside the icon and returns the bottom of the buttons' row.
int placeNote(QLabel *note, const QLabel *icon, TKZImgGdiBitBtn *ok, const QString &text)
{
    // The six blanks keep the first line clear of the icon.
    note->setText(TKZWrdLabel::break_ForWidth(QStringLiteral("      ") + text, note->fontMetrics(), note->width()));
    note->move(note->x(), icon->y() - 2);
    note->setFixedHeight(note->heightForWidth(note->width()));
    ok->move(ok->x(), note->geometry().bottom() + 1 + 12);
    return ok->geometry().bottom() + 1;
}
} // namespace CDlgMFmMessage

TDlgMFmMessage::TDlgMFmMessage()
{
    using namespace CDlgMFmMessage;
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    resize(439, 225);
    QWidget *base = Panel_SPF_ContBase;
    SLbl_Note = makeNote(base, width());
    Img_Nt = makeIcon(base);
    SBtn_Ok = new TKZImgGdiBitBtn(base);
    SBtn_Cancel = new TKZImgGdiBitBtn(base);
    SBtn_Ok->setObjectName(QStringLiteral("SBtn_Ok"));
    SBtn_Cancel->setObjectName(QStringLiteral("SBtn_Cancel"));
    SBtn_Ok->setGeometry(56, 164 - Hgt_DlgTitle, BTN_W, BTN_H);
    SBtn_Cancel->setGeometry(262, 164 - Hgt_DlgTitle, BTN_W, BTN_H);
    SBtn_Cancel->set_Caption(tenroText("CAP_CANCEL"));
    for (TKZImgGdiBitBtn *b : {SBtn_Ok, SBtn_Cancel})
        TQPDrawUtil::set_GdiBtnSkin_Login(b, tenroUi().SFT_BIG);
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    connect(SBtn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
    setWindowFlag(Qt::WindowStaysOnTopHint);
    do_SetDlgTpSel(false);
}

void TDlgMFmMessage::do_SetDlgTpSel(bool issel)
{
    is_onlybtn = !issel;
    SBtn_Cancel->setVisible(issel);
    SBtn_Ok->set_Caption(tenroText(issel ? "CAP_OK" : "CAP_CLOSE"));
    const int w = width() - 2;
    if (issel) {
        SBtn_Ok->move(52, SBtn_Ok->y());
        SBtn_Cancel->move(w - SBtn_Cancel->width() - 52, SBtn_Ok->y());
    } else {
        SBtn_Ok->move((w - SBtn_Ok->width()) / 2, SBtn_Ok->y());
    }
}

void TDlgMFmMessage::do_SetShowNote(const QString &showstr)
{
    const int btm = CDlgMFmMessage::placeNote(SLbl_Note, Img_Nt, SBtn_Ok, showstr);
    SBtn_Cancel->move(SBtn_Cancel->x(), SBtn_Ok->y());
    resize(width(), Hgt_DlgTitle + btm + 16);
}

TDlgLgMessage::TDlgLgMessage()
{
    using namespace CDlgMFmMessage;
    const TTenroUiEnv &ui = tenroUi();
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    resize(395, 221);
    set_S_Title(qp_LangDic().CAP_TITLE);
    setFont(ui.SFT_NORM);
    QFont cap = ui.SFT_BIG;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    QPalette pal = Lab_Caption->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Lab_Caption->setPalette(pal);
    apply_MainSkin();
    QWidget *base = Panel_SPF_ContBase;
    Img_IfBk = new TTenroImage(base);
    Img_IfBk->setAttribute(Qt::WA_TransparentForMouseEvents);
    SLbl_Note = makeNote(base, width());
    Img_Nt = makeIcon(base);
    SBtn_Ok = new TKZImgGdiBitBtn(base);
    SBtn_Ok->setObjectName(QStringLiteral("SBtn_Ok"));
    SBtn_Ok->setGeometry((width() - 2 - BTN_W) / 2, 148 - Hgt_DlgTitle, BTN_W, BTN_H);
    SBtn_Ok->set_Caption(tenroText("CAP_CLOSE"));
    TQPDrawUtil::set_GdiBtnSkin_Login(SBtn_Ok, ui.SFT_BIG);
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TDlgLgMessage::do_SetShowNote(const QString &showstr)
{
    const int btm = CDlgMFmMessage::placeNote(SLbl_Note, Img_Nt, SBtn_Ok, showstr);
    resize(width(), Hgt_DlgTitle + btm + 16);
}

void TDlgLgMessage::showEvent(QShowEvent *e)
{
    TImgSkinForm::showEvent(e);
    if (!is_fsshow)
        return;
    is_fsshow = false;
    // The note background of the hall resources under the note.
    Img_IfBk->setGeometry(0, 0, Panel_SPF_ContBase->width(), Panel_SPF_ContBase->height() - 2);
    Img_IfBk->lower();
    if (const TQPResourceMIX *r = TQPDrawUtil::get_ResMix())
        TTenroDrawUtil::draw_BakImg(Img_IfBk, r->resAll_Hall.bmpbk_lgnt);
}

int qp_ShowMsgBox(TQPBoxKind kind, const QString &text, QWidget *centerOn, int titleH)
{
    if (text.isEmpty())
        return 2;
    if (IDialogHub *h = tenroCtx().DIALOG_HUB) {
        TKZBoxAsk a;
        a.text = text;
        a.onlyOk = kind != TQPBoxKind::Query;
        a.showTime = -1;
        return h->ask(a);
    }
    TTenroFailBox::log_Text(text);
    auto center = [centerOn](QWidget *box) {
        if (!centerOn)
            return;
        const QRect g = centerOn->frameGeometry();
        box->move(g.left() + std::max(0, (g.width() - box->width()) / 2),
                  g.top() + std::max(0, (g.height() - box->height()) / 2));
    };
    if (kind == TQPBoxKind::Login) {
        TDlgLgMessage box;
        box.Hgt_DlgTitle = titleH;
        box.do_SetShowNote(text);
        center(&box);
        return box.exec() == 1 ? 1 : 2;
    }
    TDlgMFmMessage box;
    box.Hgt_DlgTitle = 28;
    if (kind == TQPBoxKind::Query)
        box.do_SetDlgTpSel(true);
    box.do_SetShowNote(text);
    center(&box);
    return box.exec() == 1 ? 1 : 2;
}
