// The hall window's look: fonts, top and game buttons, menus, the web pane and the painting.
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroImage.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

// Creates the hall's top buttons, menus and web pane, dresses them from the loaded resources and
// paints the translucent layers between the skin picture and the controls. build_Look has to run
// before the rest, because layout, captions and painting work on the widgets it makes. A new skin,
// a resize or a show leads to reDraw_HallBkImg, which lays out the panels, takes the piece of skin
// under a layer, draws on it and hands it to that layer. Addresses from buttons, menus and links
// in the pane all leave through open_Url.
std::function<bool(const QString &)> TQPHall::url_Opener;

namespace CQPHall_Look {
// Pixels. The browser is made BORDER_W narrower than its panel, so the painted right border stays
// visible beside it.
constexpr int TOP_H = 86, GM_W = 236, GAP = 6, BORDER_W = 6;
} // namespace CQPHall_Look

void TQPHall::ini_QPFonts(const QString &name, int size, int height, TTenroUiEnv &ui)
{
    // A more negative height is a larger font, so the height steps run against the size steps.
    // With size 10 and height -13 the four fonts get 13, 12, 15 and 17 pixels; with height 0 they
    // get 10, 9, 11 and 12 points.
    auto mk = [&](int dsize, int dheight) {
        QFont f(name);
        // Qt refuses point sizes of 0 or less, which the small font would reach from size 1.
        f.setPointSize(std::max(1, size + dsize));
        // Heights are negative pixel heights and decide when given.
        const int h = height + dheight;
        // Both tests are needed: height 0 with a step of -2 would otherwise give a 2-pixel font,
        // and height -1 with a step of 1 gives 0, which is no valid pixel size. A pixel size set
        // here replaces the point size.
        if (height < 0 && h < 0)
            f.setPixelSize(-h);
        return f;
    };
    ui.SFT_NORM = mk(0, 0);
    ui.SFT_SMALL = mk(-1, 1);
    ui.SFT_BIG = mk(1, -2);
    ui.SFT_XBIG = mk(2, -4);
}

void TQPHall::open_Url(const QString &url)
{
    const QUrl u(url);
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
        return;
    if (url_Opener ? url_Opener(url) : QDesktopServices::openUrl(u))
        return;
    QGuiApplication::clipboard()->setText(url);
    Show_KZFMsgDlg(tenroText("MSG_NOWEBBS").replace(QLatin1String("%1%"), url));
}

void TQPHall::build_Look()
{
    Img_HallTpBak = new TTenroImage(Pnl_HallTop);
    Img_HallTpBak->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new child widget is stacked on top, so without this the backdrop would cover what the
    // panel already holds, such as the face.
    Img_HallTpBak->lower();
    Img_UsFace_Bak = new QLabel(Pnl_HallTop);
    // Three pixels larger on each side, which leaves a frame around the face. The geometry is read
    // once, so Img_UsFace must exist and be in place by now.
    Img_UsFace_Bak->setGeometry(Img_UsFace->geometry().adjusted(-3, -3, 3, 3));
    Img_UsFace_Bak->setStyleSheet(
        QStringLiteral("background:rgba(255,255,255,90);border:1px solid rgba(255,255,255,140);"));
    Img_UsFace_Bak->stackUnder(Img_UsFace);
    Img_GmListBak = new TTenroImage(Pnl_HallGmList);
    Img_GmListBak->setAttribute(Qt::WA_TransparentForMouseEvents);
    Img_GmListBak->lower();
    Img_WebRBdBak = new TTenroImage(Pnl_HallWebBs);
    Img_WebRBdBak->setAttribute(Qt::WA_TransparentForMouseEvents);
    Img_WebRBdBak->lower();

    // Top buttons: home page, forum, phone hall, the two menus, settings.
    const char *const caps[] = {"主页", "论坛", "手机大厅", "直播", "棋谱", "设置"};
    // The position in btnlst_top is what ties a button to its caption, its SBtn_Top_ member and
    // its picture in bticlst_top; a change of order has to be made in all of them.
    for (int i = 0; i < 6; ++i) {
        auto *b = new TKZImgGdiBitBtn(Pnl_HallTop);
        b->setObjectName(QStringLiteral("SBtn_Top_%1").arg(i + 1));
        b->set_Caption(QString::fromUtf8(caps[i]));
        b->resize(64, 64);
        btnlst_top << b;
    }
    SBtn_Top_1 = btnlst_top.at(0);
    SBtn_Top_2 = btnlst_top.at(1);
    SBtn_Top_3 = btnlst_top.at(2);
    SBtn_Top_4 = btnlst_top.at(3);
    SBtn_Top_5 = btnlst_top.at(4);
    SBtn_Top_6 = btnlst_top.at(5);
    // The addresses are read from LANG_DIC at the click, not here, so values loaded after the
    // controls were built are used.
    connect(SBtn_Top_1, &TKZImgGdiBitBtn::clicked, this, [this] { open_Url(LANG_DIC->URL_HMPAGE); });
    connect(SBtn_Top_2, &TKZImgGdiBitBtn::clicked, this, [this] { open_Url(LANG_DIC->URL_QPBBS); });
    connect(SBtn_Top_3, &TKZImgGdiBitBtn::clicked, this, [this] { open_Url(LANG_DIC->URL_PHONE); });
    connect(SBtn_Top_6, &TKZImgGdiBitBtn::clicked, this, [this] { doShow_SetDlg(); });

    PopMnu_Boc = new QMenu(this);
    PopMnu_QP = new QMenu(this);
    const char *const names[] = {"GO", "CC", "IC", "PD", "WZQ"};
    // The index i is the game index: doGoNet_Boc, doGoNet_QP and the caption, icon and address
    // arrays of load_DefaultBtnPic use the same order. The entries stay without text until that
    // method fills them.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            PopMnu_Boc->addSeparator();
            PopMnu_QP->addSeparator();
        }
        QAction *b = PopMnu_Boc->addAction(QString());
        b->setObjectName(QStringLiteral("MnuBoc_%1").arg(QLatin1String(names[i])));
        connect(b, &QAction::triggered, this, [this, i] { doGoNet_Boc(i); });
        mnulst_Boc << b;
        QAction *q = PopMnu_QP->addAction(QString());
        q->setObjectName(QStringLiteral("MnuQP_%1").arg(QLatin1String(names[i])));
        connect(q, &QAction::triggered, this, [this, i] { doGoNet_QP(i); });
        mnulst_QP << q;
    }
    // The menus open at the button's left edge, 5 pixels above its bottom.
    const auto popAt = [](QMenu *m, QWidget *btn) { m->popup(btn->mapToGlobal(QPoint(0, btn->height() - 5))); };
    // popAt is captured by value because the local lambda is gone when the button is clicked.
    connect(SBtn_Top_4, &TKZImgGdiBitBtn::clicked, this, [this, popAt] { popAt(PopMnu_Boc, SBtn_Top_4); });
    connect(SBtn_Top_5, &TKZImgGdiBitBtn::clicked, this, [this, popAt] { popAt(PopMnu_QP, SBtn_Top_5); });

    WBsw_HallInfo = new QTextBrowser(Pnl_HallWebBs);
    WBsw_HallInfo->setObjectName(QStringLiteral("WBsw_HallInfo"));
    // Keeps the browser from loading a clicked link into the pane; anchorClicked still comes and
    // passes the address to open_Url.
    WBsw_HallInfo->setOpenLinks(false);
    WBsw_HallInfo->setContextMenuPolicy(Qt::NoContextMenu);
    WBsw_HallInfo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    // The visible area is a viewport widget with events of its own, so the filter sits on both to
    // catch F5 and the context menu wherever they arrive.
    WBsw_HallInfo->installEventFilter(this);
    WBsw_HallInfo->viewport()->installEventFilter(this);
    connect(WBsw_HallInfo, &QTextBrowser::anchorClicked, this, [this](const QUrl &u) { open_Url(u.toString()); });
}

// Needs the controls, RES_MIX and LANG_DIC in place. Pictures are matched to buttons by index, and
// a missing one is skipped, so a button without a picture still gets its font, layout and colours.
void TQPHall::load_DefaultBtnPic()
{
    const TTenroUiEnv &ui = tenroUi();
    const TKZResHall &h = RES_MIX->resAll_Hall;
    for (int i = 0; i < btnlst_top.size(); ++i) {
        TKZImgGdiBitBtn *b = btnlst_top.at(i);
        if (!RES_MIX->BTPTTS_HOT.isNull())
            b->set_S_BKHotPic(RES_MIX->BTPTTS_HOT);
        if (!RES_MIX->BTPTTS_PRS.isNull())
            b->set_S_BKPressPic(RES_MIX->BTPTTS_PRS);
        // The list may be shorter than the row of buttons or hold null pictures, so the bound is
        // tested before the element.
        if (i < h.bticlst_top.size() && !h.bticlst_top.at(i).isNull()) {
            b->set_S_ShowPic(h.bticlst_top.at(i));
            b->set_S_DisableShowPic(h.bticlst_top.at(i));
        }
        b->set_S_ShowPicLayout(blGlyphTop);
        b->set_S_Spacing(2);
        b->set_S_Font(ui.SFT_NORM);
        b->set_S_FontColor(Qt::white);
        b->set_S_HotFontColor(QColor(255, 255, 0));
        b->set_S_bkTransparent(true);
    }
    const QString caps[] = {tenroText("CAP_CPGO"), tenroText("CAP_CPCCHS"), tenroText("CAP_CPICHS"),
                            tenroText("CAP_CPPD"), tenroText("CAP_CPWZQ")};
    // caps has five entries and is indexed by the button's position, so btnlst_gm must not grow
    // beyond five without more captions.
    for (int i = 0; i < btnlst_gm.size(); ++i) {
        TKZImgGdiBitBtn *b = btnlst_gm.at(i);
        b->set_Caption(caps[i]);
        b->set_S_ShowPicLayout(blGlyphTop);
        b->set_S_Spacing(2);
        b->set_S_Font(ui.SFT_BIG);
        b->set_S_bkTransparent(true);
        if (!RES_MIX->BTPTGM_HOT.isNull())
            b->set_S_BKHotPic(RES_MIX->BTPTGM_HOT);
        if (!RES_MIX->BTPTGM_PRS.isNull())
            b->set_S_BKPressPic(RES_MIX->BTPTGM_PRS);
        if (i < h.bticlst_gm.size() && !h.bticlst_gm.at(i).isNull()) {
            b->set_S_ShowPic(h.bticlst_gm.at(i));
            b->set_S_DisableShowPic(h.bticlst_gm.at(i));
        }
    }
    const QString boc[] = {LANG_DIC->URL_BOC_GO, LANG_DIC->URL_BOC_CC, LANG_DIC->URL_BOC_IC, LANG_DIC->URL_BOC_PD,
                           LANG_DIC->URL_BOC_WZQ};
    const QString qp[] = {LANG_DIC->URL_QP_GO, LANG_DIC->URL_QP_CC, LANG_DIC->URL_QP_IC, LANG_DIC->URL_QP_PD,
                          LANG_DIC->URL_QP_WZQ};
    for (int i = 0; i < 5; ++i) {
        for (QAction *a : {mnulst_Boc.at(i), mnulst_QP.at(i)}) {
            a->setText(caps[i]);
            if (i < h.bticlst_gm.size() && !h.bticlst_gm.at(i).isNull())
                a->setIcon(QIcon(QPixmap::fromImage(h.bticlst_gm.at(i))));
        }
        // A test of length alone: "http:" with 5 characters disables the entry. Whether the scheme
        // is acceptable is decided by open_Url at the click.
        mnulst_Boc.at(i)->setEnabled(boc[i].size() >= MENU_URL_MIN);
        mnulst_QP.at(i)->setEnabled(qp[i].size() >= MENU_URL_MIN);
    }
    do_SetTopBtnsPos();
}

// Chains the row from the first button, which must be placed beforehand. With it at x 210 and
// widths of 64, the others land at 290, 370, 450, 530 and 610. Only x changes; do_LayoutHall sets
// y.
void TQPHall::do_SetTopBtnsPos()
{
    int x = SBtn_Top_1->x() + SBtn_Top_1->width() + 16;
    for (int i = 1; i < btnlst_top.size(); ++i) {
        TKZImgGdiBitBtn *b = btnlst_top.at(i);
        b->move(x, b->y());
        x += b->width() + 16;
    }
}

void TQPHall::doGoNet_QP(int chstp)
{
    const QString urls[] = {LANG_DIC->URL_QP_GO, LANG_DIC->URL_QP_CC, LANG_DIC->URL_QP_IC, LANG_DIC->URL_QP_PD,
                            LANG_DIC->URL_QP_WZQ};
    // An index outside 0 to 4 is ignored, which also protects the array access.
    if (chstp >= 0 && chstp < 5)
        open_Url(urls[chstp]);
}

void TQPHall::doGoNet_Boc(int chstp)
{
    const QString urls[] = {LANG_DIC->URL_BOC_GO, LANG_DIC->URL_BOC_CC, LANG_DIC->URL_BOC_IC, LANG_DIC->URL_BOC_PD,
                            LANG_DIC->URL_BOC_WZQ};
    if (chstp >= 0 && chstp < 5)
        open_Url(urls[chstp]);
}

void TQPHall::reRefsh_WebPage_Boc()
{
    // WBsw_HallInfo is null until the controls are built, and showEvent can get here before that.
    ensure_HallCtrls();
    // The remote hall page needs a web engine: the pane shows our own page that opens it in the
    // desktop's browser.
    ++webReload_Count;
    // Escaped because it goes into both an attribute and the text, where a quote or an ampersand
    // would break the markup.
    const QString url = LANG_DIC->URL_QPHALL.toHtmlEscaped();
    // The arguments go in through one arg() call, which replaces the markers in a single pass.
    // Chained calls would take a percent code inside the address, such as %20, for another marker.
    WBsw_HallInfo->setHtml(
        QStringLiteral(
            "<html><body style='font-size:14px'><h3>%1</h3><p>%2</p><p><a href=\"%3\">%3</a></p></body></html>")
            .arg(LANG_DIC->CAP_TITLE.toHtmlEscaped(),
                 tenroText("CAP_CPGO") + QStringLiteral(" · ") + tenroText("CAP_CPCCHS") + QStringLiteral(" · ")
                     + tenroText("CAP_CPICHS") + QStringLiteral(" · ") + tenroText("CAP_CPPD"),
                 url));
}

// Serves two watched objects: the login dialog's native window, until its first expose, and the
// web pane. True swallows an event; whatever is not handled here goes to the base form.
bool TQPHall::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Expose && dlg_dlogin && o == dlg_dlogin->windowHandle()) {
        // The login dialog is on screen (its drawing is done when this event has been handled):
        // the hall's loader and controls follow in the next turn of the loop.
        o->removeEventFilter(this);
        QTimer::singleShot(0, this, &TQPHall::on_LoginDlgOnScreen);
        return false;
    }
    // The filter already runs for the login dialog while the web pane may not exist, hence the
    // null test.
    if (WBsw_HallInfo && (o == WBsw_HallInfo || o == WBsw_HallInfo->viewport())) {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Press and release are both swallowed so the browser sees no half of the key. A held
            // key repeats its press, and the auto-repeat test limits that to one reload.
            if (k->key() == Qt::Key_F5) {
                if (e->type() == QEvent::KeyPress && !k->isAutoRepeat())
                    reRefsh_WebPage_Boc();
                return true;
            }
        }
        if (e->type() == QEvent::ContextMenu)
            return true;
    }
    return TSPanelSkinForm::eventFilter(o, e);
}

// ---- layout and painting ---------------------------------------------------------------------

void TQPHall::do_LayoutHall()
{
    using namespace CQPHall_Look;
    // Example for a base of 1000 x 700: the list lies at (0, 92) with 236 x 608, the web panel at
    // (242, 92) with 758 x 608, and the browser in it is 752 wide. The max() calls stop sizes from
    // going negative in a small window.
    QWidget *base = Panel_SPF_ContBase;
    const int W = base->width(), H = base->height();
    Pnl_HallTop->setGeometry(0, 0, W, TOP_H);
    Img_HallTpBak->setGeometry(Pnl_HallTop->rect());
    for (TKZImgGdiBitBtn *b : btnlst_top)
        b->move(b->x(), (TOP_H - b->height()) / 2);
    // Aligns the row to the right: at W 1000 it starts at 1000 - 6 * 80 = 520 and ends 16 pixels
    // before the edge. Below W 690 it stays at 210, clear of the top box that ends at x 192. The 6
    // is the number of buttons.
    SBtn_Top_1->move(std::max(210, W - 6 * (SBtn_Top_1->width() + 16)), SBtn_Top_1->y());
    do_SetTopBtnsPos();
    Pnl_HallGmList->setGeometry(0, TOP_H + GAP, GM_W, std::max(0, H - TOP_H - GAP));
    Img_GmListBak->setGeometry(Pnl_HallGmList->rect());
    // A step of 104 is the 92-pixel button plus a gap of 12, so the buttons start at y 16, 120,
    // 224 and so on.
    for (int i = 0; i < btnlst_gm.size(); ++i)
        btnlst_gm.at(i)->setGeometry(18, 16 + i * 104, GM_W - 36, 92);
    Pnl_HallWebBs->setGeometry(GM_W + GAP, TOP_H + GAP, std::max(0, W - GM_W - GAP), std::max(0, H - TOP_H - GAP));
    Img_WebRBdBak->setGeometry(Pnl_HallWebBs->rect());
    WBsw_HallInfo->setGeometry(0, 0, std::max(0, Pnl_HallWebBs->width() - BORDER_W), Pnl_HallWebBs->height());
}

// Lays a white or black veil over img in place, its opacity running from a1 at the top to a2 at
// the bottom (0 to 255). The left corners are rounded by 6 pixels, while the right edge stays
// straight.
void TQPHall::draw_GmListVeil(QImage &img, int a1, int a2, bool light)
{
    if (img.isNull())
        return;
    const int v = light ? 255 : 0, w = img.width(), h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const qreal r = 6;
    path.moveTo(w, 0);
    path.lineTo(r, 0);
    path.quadTo(0, 0, 0, r);
    path.lineTo(0, h - r);
    path.quadTo(0, h, r, h);
    path.lineTo(w, h);
    path.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(v, v, v, a1));
    g.setColorAt(1, QColor(v, v, v, a2));
    p.fillPath(path, g);
}

// Draws in place a faint dark box with cut corners. Its width is fixed at x 8 to 192, and its
// bottom follows the image: a height of 86 puts it at y 80.
void TQPHall::draw_TopBox(QImage &img)
{
    if (img.isNull() || img.height() < 16)
        return;
    const int a = img.height() - 6;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon box({{10, 6}, {8, 8}, {8, a - 3}, {10, a}, {189, a}, {192, a - 3}, {192, 8}, {190, 6}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawPolygon(box);
    // A column one pixel wide whose white fades from alpha t to alpha b; y1 itself is not painted.
    auto vline = [&p](int x, int y0, int y1, int t, int b) {
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, QColor(255, 255, 255, t));
        g.setColorAt(1, QColor(255, 255, 255, b));
        p.fillRect(QRect(x, y0, 1, y1 - y0), g);
    };
    vline(8, 8, a - 3, 68, 38);
    vline(191, 8, a - 3, 88, 58);
    QLinearGradient hb(9, 0, 189, 0);
    hb.setColorAt(0, QColor(255, 255, 255, 88));
    hb.setColorAt(1, QColor(255, 255, 255, 58));
    p.fillRect(QRect(9, a - 1, 180, 1), hb);
    p.setPen(QColor(255, 255, 255, 78));
    p.drawLine(189, a - 3, 191, a - 1);
    p.setPen(QColor(255, 255, 255, 48));
    p.drawLine(8, a - 1, 10, a - 3);
}

void TQPHall::draw_RightBorder(QImage &img)
{
    // The smallest size for which the offsets below, such as w - 3 and h - 5, stay inside the
    // image.
    if (img.isNull() || img.width() < 4 || img.height() < 6)
        return;
    const int w = img.width() - 1, h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White fills the whole shape, but the browser covers all except the rightmost strip, so what
    // shows is the strip with its two cut corners.
    p.drawPolygon(QPolygon({{0, 0}, {w - 2, 0}, {w, 2}, {w, h - 5}, {w - 2, h - 1}, {0, h - 1}}));
    p.setPen(QColor(255, 255, 255, 138));
    p.drawLine(w - 2, 2, w, 0);
    p.drawLine(w - 3, h - 3, w - 1, h - 1);
}

void TQPHall::draw_SkinBakImg_Ext()
{
    // Is_SkinOriBk leaves the skin as it is. Otherwise the strip is drawn into the form's
    // background picture itself, not into a copy.
    if (Is_SkinOriBk || Image_Bak->Picture.isNull())
        return;
    // The gradient strip under the title.
    QImage &bk = Image_Bak->Picture;
    const int t = SPF_CONT_TOP - 1, w = bk.width(), h = bk.height();
    const int c = IsLgt_Main ? 255 : 0;
    QPainter p(&bk);
    QLinearGradient g(0, t + 1, 0, t + 1 + (h - t) / 2);
    g.setColorAt(0, QColor(c, c, c, Alpha_M_1));
    g.setColorAt(1, QColor(c, c, c, Alpha_M_2));
    // Two pixels stay free at either side: the strip covers x 2 to w - 3, as does the dark line
    // above it.
    p.fillRect(QRect(2, t + 1, w - 4, (h - t) / 2), g);
    p.setPen(QColor(0, 0, 0, 56));
    p.drawLine(2, t + 1, w - 3, t + 1);
}

void TQPHall::reDraw_HallBkImg()
{
    // Resize and show events can come before build_Look has made the layers.
    if (!Img_HallTpBak || Image_Bak->Picture.isNull())
        return;
    // Layout comes first, because the pieces of skin are taken by the layers' current geometry.
    do_LayoutHall();
    QImage top = Image_Bak->part_Under(Img_HallTpBak);
    draw_TopBox(top);
    Img_HallTpBak->set_Picture(top);
    if (!IsLft_CpAllBk) {
        QImage gl = Image_Bak->part_Under(Img_GmListBak);
        draw_GmListVeil(gl, Alpha_L_1, Alpha_L_2, IsLgt_Lft);
        Img_GmListBak->set_Picture(gl);
    }
    // A panel squeezed to zero size would give a null image, which cannot be painted on, so at
    // least 1 x 1 is used. The transparent fill lets the skin show through the cut corners.
    QImage rb(Img_WebRBdBak->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    rb.fill(Qt::transparent);
    draw_RightBorder(rb);
    Img_WebRBdBak->set_Picture(rb);
    for (TKZImgGdiBitBtn *b : btnlst_top + btnlst_gm)
        b->update();
}

void TQPHall::reDraw_BkImg(const QImage &img)
{
    if (img.isNull())
        return;
    set_S_SBkImgDwStyle(img.width() < SKIN_STRETCH_W ? spfdws_title : spfdws_stretch);
    set_MFormSkinPic(img);
    // The layers hold their own pieces of the skin and would go on showing the old picture without
    // this.
    reDraw_HallBkImg();
}

void TQPHall::resizeEvent(QResizeEvent *e)
{
    // The base form handles the new size first, so that the layout measures its content panel
    // afterwards.
    TSPanelSkinForm::resizeEvent(e);
    reDraw_HallBkImg();
}

void TQPHall::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    reDraw_HallBkImg();
    // Builds the controls if they are still missing, in which case the redraw above did nothing,
    // and sets the page anew at every show event.
    reRefsh_WebPage_Boc();
}
