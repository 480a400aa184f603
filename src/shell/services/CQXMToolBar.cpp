/*
 * Builds and runs the window's tool bar of ten buttons, the flashing of its club and mail buttons,
 * the window's skin and the opening of web pages. build_RightTools must run first, because the
 * caption, flash and redraw methods work on the widgets it makes. A click travels by button number
 * through Btn_BaseToolsClick to a handler, which mostly passes the work to another part of the
 * form. Both flashes share one timer and keep a counter and a flag each. The bar shows a cut-out
 * of the window's picture, so a new skin or size means cutting it again.
 */
#include "CQXMToolBar.h"
#include "CQXMForm.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMCsmCntDlgs.h"
#include "CKZLangUrlDic.h"
#include "CShellLog.h"

#include "CDlgCsmCntManage.h"
#include "CDlgSelfMnyBox.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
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
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace toolbar_detail {
// Caption keys of buttons 1 to 10.
const char *const kBtnKeys[11] = {nullptr,       "CAP_PTHELP",  "CAP_PTSET", "CAP_SGFCAP", "KZREC_FILESGD", "CAP_SHOP",
                                  "CAP_PTGROUP", "CAP_PTQXCNT", "CAP_PTASS", "CAP_PTBBS",  "UMIL_CAP"};
// Icons of buttons 1 to 9 in the loader's button-icon lists; button 10 takes the mail icon 1.
const int kBtnIcons[10] = {-1, 9, 10, 24, 25, 23, 12, 13, 11, 14};
// Counted down to 0 and one tick beyond: a flash ends on the 11th tick, 11 * 600 ms = 6.6 s after
// its start.
constexpr int kFlashSteps = 10;
constexpr int kFlashMs = 600;
const QColor kHotText = QColor(0xFF, 0xEB, 0xAC); // 0x00ACEBFF as blue-green-red

// The highlighted face: light and opaque, so that its black caption reads on the dark bar.
QImage attention_Face(const QColor &c)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Gives a null image for an index outside the list, so a shorter icon list costs a button its
// picture and nothing more.
QImage iconAt(const QList<QImage> &l, int i)
{
    return i >= 0 && i < l.size() ? l.at(i) : QImage();
}

// Runs its function once after any number of resizes of what it watches, when the layouts have
// placed everything anew.
class TResizeWatch : public QObject
{
public:
    // The parent owns the watch, so nobody has to delete it.
    TResizeWatch(QObject *parent, std::function<void()> fn) : QObject(parent), m_Fn(std::move(fn)) { }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // While a call is waiting, further resizes add none: the window and the bar resized in one
        // pass lead to one redraw.
        if (e->type() == QEvent::Resize && !m_Posted) {
            m_Posted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the function runs, so that a resize caused by the function
                    // itself is queued again and not lost.
                    m_Posted = false;
                    m_Fn();
                },
                Qt::QueuedConnection);
        }
        // False lets the event go on to the watched widget, which still has to handle its own
        // resize.
        return false;
    }

private:
    std::function<void()> m_Fn;
    bool m_Posted = false;
};
} // namespace toolbar_detail

// Makes the widgets and connections once, without captions. set_RightToolTexts fills those in and
// can be called again when texts or pictures change.
void TQXMToolBar::build_RightTools()
{
    using namespace toolbar_detail;
    m_F.Panel_RightTools->setFixedWidth(57);
    auto *lay = new QVBoxLayout(m_F.Panel_RightTools);
    lay->setContentsMargins(0, 0, 0, 0);
    Image_RgtToolBk = new TTenroImage(m_F.Panel_RightTools);
    Image_RgtToolBk->setObjectName(QStringLiteral("Image_RgtToolBk"));
    lay->addWidget(Image_RgtToolBk);
    // The window is dragged by its tool bar as by its title.
    Image_RgtToolBk->installEventFilter(&m_F);
    for (int i = 1; i <= 10; ++i) {
        auto *b = new TKZImgGdiBitBtn(Image_RgtToolBk);
        b->setObjectName(QStringLiteral("Btn_BaseTools_%1").arg(i));
        // Fixed places, no layout: the buttons are 50 high at steps of 52, so button 1 starts at 6
        // and button 10 at 6 + 9 * 52 = 474, ending at 524. In width they take 8 to 53 of the
        // bar's 57.
        b->setGeometry(8, 6 + (i - 1) * 52, 45, 50);
        b->set_S_BKTimageCtrl(Image_RgtToolBk);
        b->set_DrawRndRectBoard(true);
        setRgtBtn_Ope(b, true);
        // The number is captured by value, since the loop variable is gone by the time of a click.
        QObject::connect(b, &TKZImgGdiBitBtn::clicked, &m_F, [this, i] { Btn_BaseToolsClick(i); });
        Btn_BaseTools[i] = b;
    }
    PMnu_AssTol = new QMenu(&m_F);
    QMenu *mk = PMnu_AssTol->addMenu(QString());
    Mnu_CrtSgfMaker = mk->menuAction();
    Mnu_CRTQPJ_GO = mk->addAction(QString());
    QObject::connect(Mnu_CRTQPJ_GO, &QAction::triggered, &m_F, [this] { Mnu_CRTQPJ_GOClick(); });
    PMnu_AssTol->addSeparator();
    Mnu_UpdSVd = PMnu_AssTol->addAction(QString());
    QObject::connect(Mnu_UpdSVd, &QAction::triggered, &m_F, [this] { opendlg_UpdSvd(); });

    // The call-manager button sits in the tab strip's corner and follows the room in front.
    // The tab widget sizes its corner by the size hint, which only a layout gives the panel.
    m_F.Pnl_CallManager = new QWidget(m_F.PageControl_Main);
    auto *cml = new QHBoxLayout(m_F.Pnl_CallManager);
    cml->setContentsMargins(0, 0, 0, 0);
    m_F.SBtn_CallManager = new TKZImgGdiBitBtn(m_F.Pnl_CallManager);
    m_F.SBtn_CallManager->setObjectName(QStringLiteral("SBtn_CallManager"));
    m_F.SBtn_CallManager->setFixedSize(96, 24);
    cml->addWidget(m_F.SBtn_CallManager);
    m_F.SBtn_CallManager->set_S_Enabled(false);
    QObject::connect(m_F.SBtn_CallManager, &TKZImgGdiBitBtn::clicked, &m_F,
                     [this] { m_F.m_Mod.SBtn_CallManagerClick(); });
    m_F.PageControl_Main->setCornerWidget(m_F.Pnl_CallManager, Qt::BottomRightCorner);

    Timer_GrpAtten = new QTimer(&m_F);
    Timer_GrpAtten->setObjectName(QStringLiteral("Timer_GrpAtten"));
    Timer_GrpAtten->setInterval(kFlashMs);
    QObject::connect(Timer_GrpAtten, &QTimer::timeout, &m_F, [this] { Timer_GrpAttenTimer(); });

    // The window's picture is stretched over it: a new size puts another part under the bar.
    auto *watch = new TResizeWatch(&m_F, [this] {
        if (!m_F.isMinimized())
            reDraw_RightTools();
    });
    // One watch serves both, because either the window or the bar may change size without the
    // other.
    m_F.installEventFilter(watch);
    Image_RgtToolBk->installEventFilter(watch);

    // Both actions are held as replaceable functions. The places that use them test for an empty
    // one first.
    m_UrlOpener = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    // popup returns at once, where exec would hold the caller until the menu closes.
    m_MenuPopper = [](QMenu *m, const QPoint &at) { m->popup(at); };
}

// Without loaded resources only the captions and fonts are set, so it has to be called again after
// loading for the pictures to appear.
void TQXMToolBar::set_RightToolTexts()
{
    using namespace toolbar_detail;
    const TTenroResourceMIX *mix = m_F.RES_MIX.get();
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    for (int i = 1; i <= 10; ++i) {
        TKZImgGdiBitBtn *b = Btn_BaseTools[i];
        b->set_Caption(tenroText(kBtnKeys[i]));
        b->set_S_Font(f);
        if (!mix)
            continue;
        // Button 10 must be told apart here: kBtnIcons has entries only up to index 9.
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
    // The maker opens a Go room: its item wears the Go picture of the menu icons.
    if (mix)
        Mnu_CRTQPJ_GO->setIcon(QIcon(QPixmap::fromImage(iconAt(mix->SMenuIconList, 0))));
    Mnu_UpdSVd->setText(tenroText("CAP_UPLDVID"));
    if (m_F.SBtn_CallManager) {
        // Skinned as the other buttons: a clear face would leave its greyed caption to whatever
        // lies behind it.
        TTenroDrawUtil::set_GdiBtnSkin_LightB(m_F.SBtn_CallManager, tenroUi().SFT_BIG, false);
        m_F.SBtn_CallManager->set_Caption(tenroText("MENU_CALLPTMNG"));
    }
}

// Buttons count from 1 and slot 0 is unused; a number outside 1 to 10 gives null, which the caller
// has to test.
TKZImgGdiBitBtn *TQXMToolBar::btn(int idx) const
{
    return idx >= 1 && idx <= 10 ? Btn_BaseTools[idx] : nullptr;
}

TKZImgGdiBitBtn *TQXMToolBar::wallet_Btn()
{
    return Btn_BaseTools[5];
}

// The numbers are those given in build_RightTools, and kBtnKeys and kBtnIcons follow the same
// order. Moving a button means changing all of them, and also the fixed slots 3, 4, 5, 6, 8 and 10
// used elsewhere in this class.
void TQXMToolBar::Btn_BaseToolsClick(int idx)
{
    switch (idx) {
    case 1: doRBtn_Help(); break;
    case 2: doRBtn_Set(); break;
    case 3: doRBtn_QP(); break;
    case 4: doRBtn_Vid(); break;
    case 5: doRBtn_Shop_BuySts(); break;
    case 6:
        // A click counts as having noticed the club's call, so the flash ends even when there is
        // no desk to open. The mail case does not end its own flash here.
        club_Flash(false);
        if (m_F.m_ClubDesk)
            m_F.m_ClubDesk->doRBtn_Group();
        break;
    case 7: doRBtn_Cnt(); break;
    case 8: doRBtn_AssTool(); break;
    case 9: doRBtn_BBS(); break;
    case 10:
        if (m_F.m_MailDesk)
            m_F.m_MailDesk->doRBtn_Mail();
        break;
    default: break;
    }
}

void TQXMToolBar::doRBtn_Help()
{
    doNet_LogAndJump(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_WBHELP : QString());
}

void TQXMToolBar::doRBtn_Set()
{
    m_F.m_HallDlgs.show_Settings();
}

// Types 0 to 3 each have their own record room. With another type the first click opens nothing
// and greys the button.
void TQXMToolBar::doRBtn_QP()
{
    switch (m_F.PT_GM_TYPE) {
    case 0: m_F.m_Entry.open_PcGo(); break;
    case 1: m_F.m_Entry.open_PcCC(); break;
    case 2: m_F.m_Entry.open_PcIC(); break;
    case 3: m_F.m_Entry.open_PcPD(); break;
    default: Btn_BaseTools[3]->set_S_Enabled(false); break;
    }
}

// Covers types 0 to 2 only, so type 3 has a record room in doRBtn_QP but greys this button.
void TQXMToolBar::doRBtn_Vid()
{
    switch (m_F.PT_GM_TYPE) {
    case 0:
        // No list for a room that was refused (a voice room is open).
        if (m_F.m_Entry.open_RecdGo())
            m_F.m_Records.show_GoMaterial(false);
        break;
    case 1: m_F.m_Entry.open_RecdReplay(); break;
    case 2: m_F.m_Entry.open_RecdIChs(); break;
    default: Btn_BaseTools[4]->set_S_Enabled(false); break;
    }
}

void TQXMToolBar::doRBtn_Shop_BuySts()
{
    // The shop button opens the wallet where props are bought, whichever page it was left on.
    m_F.showDlg_UsSelfBox();
    if (TDlgSelfMnyBox *box = m_F.getDlg_Sts_SelfBox())
        box->doShowPage_BuySt();
}

void TQXMToolBar::doRBtn_Cnt()
{
    // A contest manager gets the managing dialog in place of the ordinary one. Without a maker the
    // click does nothing, because the return stands outside the inner test. A missing user record
    // counts as an ordinary user.
    if (m_F.USER_INFO && m_F.USER_INFO->ustype_IsQXCntMng()) {
        if (m_F.m_CntDlgMaker)
            m_F.m_Boxes.open_RegDlg(DGTP_QXCNTMNG, [this] { return m_F.m_CntDlgMaker(DGTP_QXCNTMNG); });
        return;
    }
    m_F.m_Cnt.show_OpeDlg();
}

void TQXMToolBar::doRBtn_AssTool()
{
    // Worked out at each click, since the game type and the user's rights can differ from those at
    // the time the menu was built.
    Mnu_CrtSgfMaker->setEnabled(m_F.PT_GM_TYPE == 0);
    Mnu_UpdSVd->setEnabled(m_F.USER_INFO && m_F.USER_INFO->can_UpLoadVod());
    const TKZImgGdiBitBtn *b = Btn_BaseTools[8];
    if (m_MenuPopper)
        m_MenuPopper(PMnu_AssTol, b->mapToGlobal(QPoint(4, 8)));
}

void TQXMToolBar::doRBtn_BBS()
{
    doNet_LogAndJump(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_USBBS : QString());
}

void TQXMToolBar::Mnu_CRTQPJ_GOClick()
{
    m_F.m_Entry.open_SGFMaker();
}

void TQXMToolBar::opendlg_UpdSvd()
{
    // The function hands back null when there is no lesson desk, so open_RegDlg may receive no
    // dialog from it.
    m_F.m_Boxes.open_RegDlg(DGTP_UPDSVD,
                            [this] { return m_F.m_LessonDesk ? m_F.m_LessonDesk->crt_UpdSvdDlg() : nullptr; });
}

// ---- attention flashes

void TQXMToolBar::setRgtBtn_Ope(TKZImgGdiBitBtn *sbtn, bool isoristy)
{
    if (!sbtn)
        return;
    sbtn->set_DrawRndRectBoard(true);
    // The same button switches between these two faces again and again, so a property changed in
    // one branch must be set in the other too. The three face pictures are the exception: they
    // stay set, and the normal face only turns the transparent background on again.
    if (isoristy) {
        sbtn->set_DrawBoard(true);
        sbtn->set_OnlyBdInHot(true);
        sbtn->set_HotTransParent(true);
        sbtn->set_S_bkTransparent(true);
        sbtn->set_S_FontColor(Qt::white);
        sbtn->set_S_HotFontColor(toolbar_detail::kHotText);
    } else {
        sbtn->set_DrawBoard(true);
        sbtn->set_OnlyBdInHot(false);
        sbtn->set_HotTransParent(false);
        sbtn->set_S_bkTransparent(false);
        sbtn->set_S_BKNormPic(toolbar_detail::attention_Face(QColor(0xFF, 0xF4, 0xC8)));
        sbtn->set_S_BKHotPic(toolbar_detail::attention_Face(QColor(0xFF, 0xFA, 0xE6)));
        sbtn->set_S_BKPressPic(toolbar_detail::attention_Face(QColor(0xF0, 0xE0, 0xA8)));
        sbtn->set_S_FontColor(Qt::black);
        sbtn->set_S_HotFontColor(Qt::black);
    }
    sbtn->to_rePaint();
}

// The state is read back from the background flag that setRgtBtn_Ope sets, so only the normal face
// may be transparent. A null button counts as not normal.
bool TQXMToolBar::is_RgtBtnNormal(const TKZImgGdiBitBtn *sbtn)
{
    return sbtn && sbtn->S_bkTransparent();
}

void TQXMToolBar::setRgtBtn_Ope_Grp(bool isoristy)
{
    setRgtBtn_Ope(Btn_BaseTools[6], isoristy);
}

void TQXMToolBar::mail_Normal(bool normal)
{
    setRgtBtn_Ope(Btn_BaseTools[10], normal);
}

// The slot is used without a test, so the buttons must have been built.
void TQXMToolBar::mail_Enable(bool on)
{
    Btn_BaseTools[10]->set_S_Enabled(on);
}

void TQXMToolBar::club_Enable(bool on)
{
    if (Btn_BaseTools[6])
        Btn_BaseTools[6]->setEnabled(on);
}

// Turns false on the tick that leaves the button highlighted for good. False therefore does not
// mean the normal face; is_RgtBtnNormal answers that.
bool TQXMToolBar::mail_Flashing() const
{
    return istn_mail || atten_mail_idx >= 0;
}

bool TQXMToolBar::club_Flashing() const
{
    return istn_grp || atten_grp_idx >= 0;
}

// Starting sets the highlighted face at once and the counter to 10; stopping brings the normal
// face back and sets the counter to -1, so the next tick has nothing to draw for it. Restarting
// the shared timer can delay a running mail flash by up to one interval.
void TQXMToolBar::club_Flash(bool isstart)
{
    Timer_GrpAtten->stop();
    atten_grp_idx = isstart ? toolbar_detail::kFlashSteps : -1;
    istn_grp = isstart;
    setRgtBtn_Ope_Grp(!isstart);
    // Started again either way, so that a running mail flash goes on.
    Timer_GrpAtten->start();
}

void TQXMToolBar::mail_Flash(bool start)
{
    Timer_GrpAtten->stop();
    atten_mail_idx = start ? toolbar_detail::kFlashSteps : -1;
    istn_mail = start;
    mail_Normal(!start);
    Timer_GrpAtten->start();
}

// Ends both flashes and also removes the highlight that a finished flash leaves behind.
void TQXMToolBar::reset_Atten()
{
    if (Timer_GrpAtten)
        Timer_GrpAtten->stop();
    atten_grp_idx = atten_mail_idx = -1;
    istn_grp = istn_mail = false;
    setRgtBtn_Ope(Btn_BaseTools[6], true);
    setRgtBtn_Ope(Btn_BaseTools[10], true);
}

// One step of both flashes. From 10 the first tick gives 9, odd and highlighted, the next 8, even
// and normal, down to 0, which is normal. The tick after that gives -1 and sets the highlight that
// stays until a click or a reset.
void TQXMToolBar::Timer_GrpAttenTimer()
{
    --atten_grp_idx;
    --atten_mail_idx;
    // Counters stop at -2 at most, so that a long idle run never wraps.
    atten_grp_idx = qMax(atten_grp_idx, -2);
    atten_mail_idx = qMax(atten_mail_idx, -2);
    // Stopping here does not cut off the end of a flash: the loop below still runs for this tick
    // and draws the last face.
    if (atten_grp_idx < 0 && atten_mail_idx < 0)
        Timer_GrpAtten->stop();
    // The counters are copied after the countdown, while the flags go in by pointer because the
    // loop clears them.
    const struct
    {
        int idx;
        bool *flag;
        int btn;
    } steps[] = {{atten_grp_idx, &istn_grp, 6}, {atten_mail_idx, &istn_mail, 10}};
    for (const auto &s : steps) {
        if (s.idx >= 0) {
            setRgtBtn_Ope(Btn_BaseTools[s.btn], s.idx % 2 == 0);
        } else if (*s.flag) {
            // The flag lets this happen once. Without it each tick of a mail flash would highlight
            // a club button that is not flashing at all.
            setRgtBtn_Ope(Btn_BaseTools[s.btn], false);
            *s.flag = false;
        }
    }
}

// ---- skins

void TQXMToolBar::reDraw_BkImg(const QImage &skpic)
{
    // A null picture leaves the present skin in place.
    if (skpic.isNull())
        return;
    // The width alone decides: 347 pixels gives the title style, 348 the stretched one.
    const TSPnlSkFmImgDwStyle st = skpic.width() < 348 ? spfdws_title : spfdws_stretch;
    // Must come before the redraws, since reDraw_RightTools and reDraw_InMemDlgs read the picture
    // and its style back from the window.
    m_F.set_MFormSkinPic(skpic, st);
    reDraw_RightTools();
    if (m_F.frame_area)
        m_F.frame_area->reDraw_SkinImg();
    if (m_F.frame_hall)
        m_F.frame_hall->reDraw_SkinImg();
    // The tab strip draws its part of the window's picture when it paints.
    m_F.PageControl_Main->update();
    m_F.PageControl_Main->tabBar()->update();
    reDraw_InMemDlgs();
}

void TQXMToolBar::reDraw_RightTools()
{
    if (!m_F.Panel_RightTools->isVisible() || !Image_RgtToolBk)
        return;
    const int W = Image_RgtToolBk->width(), H = Image_RgtToolBk->height();
    // A bar that is not laid out yet can have almost no size, and a painter cannot work on an
    // empty image.
    if (W < 8 || H < 8)
        return;
    // The part of the window's background under the tool bar.
    QImage whole(m_F.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter p(&whole);
        // Drawn at the full window size and cut afterwards, so that a stretched picture meets the
        // rest of the window without a visible step.
        TSPanelSkinForm::draw_SkinPicture(p, m_F.S_SkinBakGdiBmp(), m_F.width(), m_F.height(), m_F.S_SBkImgDwStyle());
    }
    // The bar's place within the window picks the cut: at x 943 in a window 1000 wide, a bar 57
    // wide takes columns 943 to 999.
    const QPoint at = Image_RgtToolBk->mapTo(&m_F, QPoint(0, 0));
    QImage img = whole.copy(QRect(at, QSize(W, H)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // An eight-sided outline with its corners cut by 2 pixels and a strip of 4 left free on the
    // left. The inner one runs 1 pixel inside it: at W = 57 the right edges lie at 56 and 55.
    const QPolygon outer{{6, 0},         {4, 2},         {4, H - 3}, {6, H - 1},
                         {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}};
    const QPolygon inner{{7, 1},         {5, 3},         {5, H - 4}, {7, H - 2},
                         {W - 4, H - 2}, {W - 2, H - 4}, {W - 2, 3}, {W - 4, 1}};
    p.setBrush(QColor(0, 0, 0, 88));
    p.setPen(QPen(QColor(0, 0, 0, 108), 1));
    p.drawPolygon(outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 108), 1));
    p.drawPolygon(inner);
    // Ended before the image is handed on, because an active painter still holds it.
    p.end();
    Image_RgtToolBk->set_Picture(img);
    // Comes after set_Picture: the buttons are see-through and take their background from the
    // bar's new picture.
    for (int i = 1; i <= 10; ++i)
        Btn_BaseTools[i]->reDraw_BkChanged();
}

void TQXMToolBar::reDraw_InMemDlgs()
{
    // The held skinned dialogs take the new picture; a failure leaves the old one.
    for (QWidget *w : m_F.m_Boxes.held_Dlgs()) {
        // Tried for each dialog by itself, so that one failure does not keep the others from the
        // new skin.
        try {
            if (auto *sk = qobject_cast<TKZDlgRpSkinIntface *>(w)) {
                sk->set_S_SBkImgDwStyle(m_F.S_SBkImgDwStyle());
                sk->set_S_SkinBakImg(m_F.S_SkinBakGdiBmp());
                sk->to_PaintInnerBkImg(true);
            }
            w->update();
        } catch (...) {
            qCWarning(lcShell) << "a held dialog kept its old skin";
        }
    }
}

// ---- web pages

bool TQXMToolBar::open_WebUrl(const QString &url)
{
    // Strict parsing makes a malformed address invalid where the default mode would try to repair
    // it.
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    // Only http and https with a host pass. File paths, other schemes and the empty text that
    // callers send when the address dictionary is missing end here with a log entry and no message
    // to the user.
    if (!u.isValid() || u.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCInfo(lcShell) << "not opened, not a web address:" << url.left(200);
        return false;
    }
    if (m_UrlOpener && m_UrlOpener(u))
        return true;
    // No browser could be started (a bare desktop): the user gets the address to open himself.
    QGuiApplication::clipboard()->setText(u.toString());
    TKZBoxAsk a;
    // Replaced as plain text: QString::arg would take "%1" as its mark and leave the second "%"
    // standing.
    a.text = tenroText("MSG_NOWEBBS").replace(QLatin1String("%1%"), u.toString());
    a.onlyOk = true;
    a.showTime = -1;
    m_F.ask(a);
    return false;
}

void TQXMToolBar::doNet_QXHomeQPNetPage()
{
    open_WebUrl(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_HOMEQP : QString());
}

void TQXMToolBar::open_Shop()
{
    doNet_LogAndJump(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_USBUYDMD : QString());
}

void TQXMToolBar::open_BuyGold()
{
    doNet_LogAndJump(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_USBUYMNY : QString());
}

// The result of open_WebUrl is dropped, so callers do not learn whether a page opened.
void TQXMToolBar::doNet_LogAndJump(const QString &dircturl)
{
    // The site's login page would take the password; the user logs in there himself.
    open_WebUrl(dircturl);
}
