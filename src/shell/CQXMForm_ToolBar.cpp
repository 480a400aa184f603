// The right tool bar: ten buttons, the tool-box menu, the attention flashes of the club and mail
// buttons, the skin redraw and the web pages.
#include "CQXMForm.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CQXMLessonDesk.h"
#include "CKZLangUrlDic.h"
#include "CShellLog.h"

#include "CKZDlgRpSkinIntface.h"
#include "CKZImgGdiBitBtn.h"
#include "CSPanelSkinForm.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroFrameInterface.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qxmform_toolbar_detail {
// Caption keys of buttons 1 to 10.
const char *const kBtnKeys[11] = {nullptr,       "CAP_PTHELP",  "CAP_PTSET", "CAP_SGFCAP", "KZREC_FILESGD", "CAP_SHOP",
                                  "CAP_PTGROUP", "CAP_PTQXCNT", "CAP_PTASS", "CAP_PTBBS",  "UMIL_CAP"};
// Icons of buttons 1 to 9 in the loader's button-icon lists; button 10 takes the mail icon 1.
const int kBtnIcons[10] = {-1, 9, 10, 24, 25, 23, 12, 13, 11, 14};
// A flash starts at 10 and loses one each tick. The tenth tick reaches 0 and the eleventh ends it,
// about 6.6 seconds after the start.
constexpr int kFlashSteps = 10;
constexpr int kFlashMs = 600;
const QColor kHotText = QColor(0xFF, 0xEB, 0xAC); // 0x00ACEBFF as blue-green-red

// An index outside the list gives a null picture instead of an invalid access. set_RightToolTexts
// then leaves the button without an icon.
QImage iconAt(const QList<QImage> &l, int i)
{
    return i >= 0 && i < l.size() ? l.at(i) : QImage();
}
} // namespace qxmform_toolbar_detail

// Creates the widgets with empty captions; set_RightToolTexts fills them and dereferences the
// buttons, so this must run first. Everything made here has a Qt parent that deletes it.
void TQXMForm::build_RightTools()
{
    using namespace qxmform_toolbar_detail;
    Panel_RightTools->setFixedWidth(57);
    auto *lay = new QVBoxLayout(Panel_RightTools);
    lay->setContentsMargins(0, 0, 0, 0);
    Image_RgtToolBk = new TTenroImage(Panel_RightTools);
    Image_RgtToolBk->setObjectName(QStringLiteral("Image_RgtToolBk"));
    lay->addWidget(Image_RgtToolBk);
    // The window is dragged by its tool bar as by its title.
    Image_RgtToolBk->installEventFilter(this);
    // Buttons count from 1, and the same number indexes Btn_BaseTools and the caption keys and
    // selects the case in Btn_BaseToolsClick. Changing the order means changing all of them.
    for (int i = 1; i <= 10; ++i) {
        auto *b = new TKZImgGdiBitBtn(Image_RgtToolBk);
        b->setObjectName(QStringLiteral("Btn_BaseTools_%1").arg(i));
        // A pitch of 52 with a height of 50 leaves 2 pixels between buttons. Button 1 starts at 6
        // and button 10 at 474, ending at 524.
        b->setGeometry(8, 6 + (i - 1) * 52, 45, 50);
        b->set_S_BKTimageCtrl(Image_RgtToolBk);
        b->set_DrawRndRectBoard(true);
        setRgtBtn_Ope(b, true);
        // The number is captured by value, so each button keeps its own; a reference to the loop
        // variable would dangle once the loop is over.
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { Btn_BaseToolsClick(i); });
        Btn_BaseTools[i] = b;
    }
    PMnu_AssTol = new QMenu(this);
    QMenu *mk = PMnu_AssTol->addMenu(QString());
    // The action that stands for the submenu is kept, so that its text and enabled state can be
    // set like those of a plain entry.
    Mnu_CrtSgfMaker = mk->menuAction();
    Mnu_CRTQPJ_GO = mk->addAction(QString());
    connect(Mnu_CRTQPJ_GO, &QAction::triggered, this, &TQXMForm::Mnu_CRTQPJ_GOClick);
    PMnu_AssTol->addSeparator();
    Mnu_UpdSVd = PMnu_AssTol->addAction(QString());
    connect(Mnu_UpdSVd, &QAction::triggered, this, &TQXMForm::opendlg_UpdSvd);

    // The call-manager button sits in the tab strip's corner and follows the room in front.
    // The tab widget sizes its corner by the size hint, which only a layout gives the panel.
    Pnl_CallManager = new QWidget(PageControl_Main);
    auto *cml = new QHBoxLayout(Pnl_CallManager);
    cml->setContentsMargins(0, 0, 0, 0);
    SBtn_CallManager = new TKZImgGdiBitBtn(Pnl_CallManager);
    SBtn_CallManager->setObjectName(QStringLiteral("SBtn_CallManager"));
    SBtn_CallManager->setFixedSize(96, 24);
    cml->addWidget(SBtn_CallManager);
    SBtn_CallManager->set_S_Enabled(false);
    PageControl_Main->setCornerWidget(Pnl_CallManager, Qt::BottomRightCorner);

    Timer_GrpAtten = new QTimer(this);
    // Only the interval is set here. The timer is started by setFsAtn_NewGpInfo and
    // setFsAtn_NewMail and stops itself when both flashes have run out.
    Timer_GrpAtten->setInterval(kFlashMs);
    connect(Timer_GrpAtten, &QTimer::timeout, this, &TQXMForm::Timer_GrpAttenTimer);

    // The browser and the menu are reached through these two function members, so another function
    // can take their place. Their users test them before the call, as either may be empty.
    m_UrlOpener = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    m_MenuPopper = [](QMenu *m, const QPoint &at) { m->popup(at); };
}

// Captions and fonts are set even when no resources are loaded; only the icons are then left out.
void TQXMForm::set_RightToolTexts()
{
    using namespace qxmform_toolbar_detail;
    const TTenroResourceMIX *mix = RES_MIX.get();
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    for (int i = 1; i <= 10; ++i) {
        TKZImgGdiBitBtn *b = Btn_BaseTools[i];
        b->set_Caption(tenroText(kBtnKeys[i]));
        b->set_S_Font(f);
        if (!mix)
            continue;
        // Button 10 must be sorted out before the table is read, as kBtnIcons ends at index 9.
        // Button 1, for example, takes entry 9 of SBtnIcnList.
        const QImage ic = i == 10 ? iconAt(mix->UsMailIcnList, 1) : iconAt(mix->SBtnIcnList, kBtnIcons[i]);
        if (!ic.isNull()) {
            // A narrow bar: the picture over the caption.
            b->set_S_ShowPic(ic);
            b->set_S_IsShowIcon(true);
            b->set_S_ShowPicLayout(blGlyphTop);
            b->set_S_Spacing(2);
        }
    }
    Mnu_CrtSgfMaker->setText(tenroText("USPOS_RMSGFMK"));
    Mnu_CRTQPJ_GO->setText(tenroText("CAP_CPGO"));
    Mnu_UpdSVd->setText(tenroText("CAP_UPLDVID"));
    if (SBtn_CallManager) {
        // Skinned as the other buttons: a clear face would leave its greyed caption to whatever
        // lies behind it.
        TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_CallManager, tenroUi().SFT_BIG, false);
        SBtn_CallManager->set_Caption(tenroText("MENU_CALLPTMNG"));
    }
}

// The numbers are those given to the buttons in build_RightTools; any other number does nothing.
void TQXMForm::Btn_BaseToolsClick(int idx)
{
    switch (idx) {
    case 1: doRBtn_Help(); break;
    case 2: doRBtn_Set(); break;
    case 3: doRBtn_QP(); break;
    case 4: doRBtn_Vid(); break;
    case 5: doRBtn_Shop_BuySts(); break;
    case 6:
        // The attention look ends on the click itself, before the desk is asked and even when
        // there is no desk.
        setFsAtn_NewGpInfo(false);
        if (m_ClubDesk)
            m_ClubDesk->doRBtn_Group();
        break;
    case 7: doRBtn_Cnt(); break;
    case 8: doRBtn_AssTool(); break;
    case 9: doRBtn_BBS(); break;
    case 10:
        if (m_MailDesk)
            m_MailDesk->doRBtn_Mail();
        break;
    default: break;
    }
}

// Without the address dictionary a null string is passed on, and open_WebUrl refuses it because it
// has no host.
void TQXMForm::doRBtn_Help()
{
    doNet_LogAndJump(LGURL_DIC ? LGURL_DIC->NTURL_WBHELP : QString());
}

void TQXMForm::doRBtn_Set()
{
    doShow_SysSetDlg2();
}

// PT_GM_TYPE chooses the study room. A kind without one greys the button on its first click, not
// when the bar is built.
void TQXMForm::doRBtn_QP()
{
    switch (PT_GM_TYPE) {
    case 0: dotrs_CrtQPPcRm_GO(); break;
    case 1: dotrs_CrtQPPcRm_CC(); break;
    case 2: dotrs_CrtQPPcRm_IC(); break;
    case 3: dotrs_CrtQPPcRm_PD(); break;
    default: Btn_BaseTools[3]->set_S_Enabled(false); break;
    }
}

// Kinds 0, 1 and 2 have a record room; kind 3, which doRBtn_QP does serve, falls to the default
// here and greys button 4.
void TQXMForm::doRBtn_Vid()
{
    switch (PT_GM_TYPE) {
    case 0:
        // No list for a room that was refused (a voice room is open).
        if (dotrs_CrtRecoreViewRoom())
            show_GoMaterialDlg(false);
        break;
    case 1: dotrs_CrtCChsRecoreViewRoom(); break;
    case 2: dotrs_CrtIChsRecoreViewRoom(); break;
    default: Btn_BaseTools[4]->set_S_Enabled(false); break;
    }
}

void TQXMForm::doRBtn_Shop_BuySts()
{
    showDlg_UsSelfBox();
}

void TQXMForm::doRBtn_Cnt()
{
    // A contest manager gets the management dialog in place of the user's one. The return stands
    // outside the inner test, so a manager never falls through to the user's dialog when no maker
    // is set.
    if (USER_INFO && USER_INFO->ustype_IsQXCntMng()) {
        if (m_CntDlgMaker)
            opn_RegDlg(DGTP_QXCNTMNG, [this] { return m_CntDlgMaker(DGTP_QXCNTMNG); });
        return;
    }
    m_Cnt.show_OpeDlg();
}

// Both entries are set again at each opening, because the upload right depends on the user logged
// in at that moment; with no user it is greyed.
void TQXMForm::doRBtn_AssTool()
{
    Mnu_CrtSgfMaker->setEnabled(PT_GM_TYPE == 0);
    Mnu_UpdSVd->setEnabled(USER_INFO && USER_INFO->can_UpLoadVod());
    const TKZImgGdiBitBtn *b = Btn_BaseTools[8];
    // The menu opens at a point inside button 8, 4 right and 8 down from its corner, turned into
    // screen coordinates as a popup needs.
    if (m_MenuPopper)
        m_MenuPopper(PMnu_AssTol, b->mapToGlobal(QPoint(4, 8)));
}

void TQXMForm::doRBtn_BBS()
{
    doNet_LogAndJump(LGURL_DIC ? LGURL_DIC->NTURL_USBBS : QString());
}

void TQXMForm::Mnu_CRTQPJ_GOClick()
{
    dotrs_CrtSGFMakerRoom();
}

void TQXMForm::opendlg_UpdSvd()
{
    // The dialog is made by the function handed over, which returns null when there is no lesson
    // desk.
    opn_RegDlg(DGTP_UPDSVD, [this] { return m_LessonDesk ? m_LessonDesk->crt_UpdSvdDlg() : nullptr; });
}

// ---- attention flashes

void TQXMForm::setRgtBtn_Ope(TKZImgGdiBitBtn *sbtn, bool isoristy)
{
    if (!sbtn)
        return;
    sbtn->set_DrawRndRectBoard(true);
    // True gives the resting look, white text on a see-through face. False gives the attention
    // look, black text on a filled face, and a flash alternates between the two.
    if (isoristy) {
        sbtn->set_DrawBoard(true);
        sbtn->set_OnlyBdInHot(true);
        sbtn->set_HotTransParent(true);
        sbtn->set_S_bkTransparent(true);
        sbtn->set_S_FontColor(Qt::white);
        sbtn->set_S_HotFontColor(qxmform_toolbar_detail::kHotText);
    } else {
        sbtn->set_DrawBoard(true);
        sbtn->set_OnlyBdInHot(false);
        sbtn->set_HotTransParent(false);
        sbtn->set_S_bkTransparent(false);
        sbtn->set_S_FontColor(Qt::black);
        sbtn->set_S_HotFontColor(Qt::black);
    }
    sbtn->to_rePaint();
}

// The see-through face serves as the mark of the resting look, so setRgtBtn_Ope must go on setting
// it in one look and clearing it in the other. A null button counts as not normal.
bool TQXMForm::is_RgtBtnNormal(const TKZImgGdiBitBtn *sbtn)
{
    return sbtn && sbtn->S_bkTransparent();
}

void TQXMForm::setRgtBtn_Ope_Grp(bool isoristy)
{
    setRgtBtn_Ope(Btn_BaseTools[6], isoristy);
}

void TQXMForm::setRgtBtn_Ope_Mail(bool normal)
{
    setRgtBtn_Ope(Btn_BaseTools[10], normal);
}

// Starting sets counter, flag and attention look together; stopping clears them together. With the
// flag cleared, the timer's next tick leaves the button in its resting look.
void TQXMForm::setFsAtn_NewGpInfo(bool isstart)
{
    Timer_GrpAtten->stop();
    atten_grp_idx = isstart ? qxmform_toolbar_detail::kFlashSteps : -1;
    // The flag lets the timer tell a flash that has just run out from one that was stopped or
    // never ran, since both have a negative counter.
    istn_grp = isstart;
    setRgtBtn_Ope_Grp(!isstart);
    // Started again either way, so that a running mail flash goes on.
    Timer_GrpAtten->start();
}

// Works as setFsAtn_NewGpInfo does, on the same timer. Restarting begins a fresh 600 ms wait, so a
// club flash under way keeps its counter and only has its next step delayed.
void TQXMForm::setFsAtn_NewMail(bool start)
{
    Timer_GrpAtten->stop();
    atten_mail_idx = start ? qxmform_toolbar_detail::kFlashSteps : -1;
    istn_mail = start;
    setRgtBtn_Ope_Mail(!start);
    Timer_GrpAtten->start();
}

void TQXMForm::Timer_GrpAttenTimer()
{
    // Both counters go down before anything is drawn. A flash set to 10 therefore draws 9, the
    // attention look, on its first tick and 0, the resting look, on its tenth.
    --atten_grp_idx;
    --atten_mail_idx;
    // Counters stop at -2 at most, so that a long idle run never wraps.
    atten_grp_idx = qMax(atten_grp_idx, -2);
    atten_mail_idx = qMax(atten_mail_idx, -2);
    // Stopping here does not skip the drawing below: the tick that brings the last counter to -1
    // still settles its button's look.
    if (atten_grp_idx < 0 && atten_mail_idx < 0)
        Timer_GrpAtten->stop();
    const struct
    {
        // The counter is a copy taken after the limit was applied, while the flag is a pointer, so
        // that the loop can clear the member itself.
        int idx;
        bool *flag;
        int btn;
    } steps[] = {{atten_grp_idx, &istn_grp, 6}, {atten_mail_idx, &istn_mail, 10}};
    for (const auto &s : steps) {
        // Even values show the resting look and odd ones the attention look.
        if (s.idx >= 0) {
            setRgtBtn_Ope(Btn_BaseTools[s.btn], s.idx % 2 == 0);
        } else if (*s.flag) {
            // When the count runs out the button stays in the attention look until the flash is
            // switched off. Clearing the flag makes this happen once, so later ticks for the other
            // button leave it alone.
            setRgtBtn_Ope(Btn_BaseTools[s.btn], false);
            *s.flag = false;
        }
    }
}

// ---- skins

void TQXMForm::reDraw_BkImg(const QImage &skpic)
{
    // An empty picture changes nothing, and the window keeps the skin it has.
    if (skpic.isNull())
        return;
    // A picture 347 pixels wide is taken as a title strip; from 348 on it is stretched.
    const TSPnlSkFmImgDwStyle st = skpic.width() < 348 ? spfdws_title : spfdws_stretch;
    // The window must hold the new picture before the other calls, because the tool bar and the
    // held dialogs read picture and style back from it.
    set_MFormSkinPic(skpic, st);
    reDraw_RightTools();
    PageControl_Main->update();
    reDraw_InMemDlgs();
}

// Cuts the piece of window background behind the bar, draws a tinted frame on it and gives it to
// the bar as its picture. A hidden bar is skipped, so it needs another call once it is visible.
void TQXMForm::reDraw_RightTools()
{
    if (!Panel_RightTools->isVisible() || !Image_RgtToolBk)
        return;
    const int W = Image_RgtToolBk->width(), H = Image_RgtToolBk->height();
    // Below 8 pixels the cut corners of the two frames would run into each other.
    if (W < 8 || H < 8)
        return;
    // The part of the window's background under the tool bar.
    QImage whole(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared for the case that the skin does not
    // cover the whole window.
    whole.fill(Qt::transparent);
    {
        // This painter lives in its own block so that it has finished before the picture is copied
        // from.
        QPainter p(&whole);
        TSPanelSkinForm::draw_SkinPicture(p, S_SkinBakGdiBmp(), width(), height(), S_SBkImgDwStyle());
    }
    // The bar's place is taken in window coordinates, since the picture above was drawn at full
    // window size.
    const QPoint at = Image_RgtToolBk->mapTo(this, QPoint(0, 0));
    QImage img = whole.copy(QRect(at, QSize(W, H)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rectangles with cut corners, the inner one a pixel inside the outer. At a width of 57 the
    // outer runs from x 4 to 56 and the inner from 5 to 55.
    const QPolygon outer{{6, 0},         {4, 2},         {4, H - 3}, {6, H - 1},
                         {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}};
    const QPolygon inner{{7, 1},         {5, 3},         {5, H - 4}, {7, H - 2},
                         {W - 4, H - 2}, {W - 2, H - 4}, {W - 2, 3}, {W - 4, 1}};
    // The fill is about one third black, so the skin still shows through behind the buttons.
    p.setBrush(QColor(0, 0, 0, 88));
    p.setPen(QPen(QColor(0, 0, 0, 108), 1));
    p.drawPolygon(outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 108), 1));
    p.drawPolygon(inner);
    // Painting must end before the picture is handed on, since the painter would otherwise still
    // be active on it.
    p.end();
    Image_RgtToolBk->set_Picture(img);
    for (int i = 1; i <= 10; ++i)
        Btn_BaseTools[i]->reDraw_BkChanged();
}

void TQXMForm::reDraw_InMemDlgs()
{
    // The held skinned dialogs take the new picture; a failure leaves the old one.
    for (QWidget *w : get_FieldDlgs()) {
        // The try stands inside the loop, so a dialog that throws does not stop the rest from
        // being redrawn.
        try {
            // A dialog without the skin interface gives null here and is merely repainted.
            if (auto *sk = qobject_cast<TKZDlgRpSkinIntface *>(w)) {
                sk->set_S_SBkImgDwStyle(S_SBkImgDwStyle());
                sk->set_S_SkinBakImg(S_SkinBakGdiBmp());
                sk->to_PaintInnerBkImg(true);
            }
            w->update();
        } catch (...) {
            qCWarning(lcShell) << "a held dialog kept its old skin";
        }
    }
}

// ---- web pages

bool TQXMForm::open_WebUrl(const QString &url)
{
    // Strict mode rejects malformed text instead of repairing it, so blanks around the address are
    // removed first.
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    // A host is required besides the scheme, so an address typed without http or https is refused,
    // as are file and mail links.
    if (!u.isValid() || u.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCInfo(lcShell) << "not opened, not a web address:" << url.left(200);
        return false;
    }
    // Only a reported success returns true. Otherwise the address goes to the clipboard and the
    // user is told, and the caller still gets false.
    if (m_UrlOpener && m_UrlOpener(u))
        return true;
    // No browser could be started (a bare desktop): the user gets the address to open himself.
    QGuiApplication::clipboard()->setText(u.toString());
    TKZBoxAsk a;
    a.text = tenroText("MSG_NOWEBBS").replace(QLatin1String("%1%"), u.toString());
    a.onlyOk = true;
    a.showTime = -1;
    ask(a);
    return false;
}

void TQXMForm::doNet_QXHomeQPNetPage()
{
    open_WebUrl(LGURL_DIC ? LGURL_DIC->NTURL_HOMEQP : QString());
}

void TQXMForm::doRBtn_Shop()
{
    doNet_LogAndJump(LGURL_DIC ? LGURL_DIC->NTURL_USBUYDMD : QString());
}

void TQXMForm::doNet_LogAndJump(const QString &dircturl)
{
    // The site's login page would take the password; the user logs in there himself.
    open_WebUrl(dircturl);
}
