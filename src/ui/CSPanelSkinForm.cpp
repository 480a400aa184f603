/*
 * Gives a frameless dialog its own skin, title bar, window buttons, resizable border and shadow. A
 * resize runs to_ReAlign, which masks the window, places its panels and redraws the background,
 * from which the title bar then takes its part. Title layout runs from set_ToolIconPos through
 * reset_CapTitlePos to limit_CaptionWidth and fit_CaptionText; what needs a shown window is noted
 * in flags and done by showEvent. Presses on the border reach the form and resize it, while
 * presses on the panels come through eventFilter and move it.
 */
#include "CSPanelSkinForm.h"
#include "CFormShadow.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <future>
#include <system_error>
#include <utility>

// Later tests override earlier ones, so the corners, tested last, win over the edges. With a 400 x
// 300 form at (0, 0) and R = 3, the point (2, 100) is HTLEFT, and (10, 10) is HTTOPLEFT, since
// both coordinates are within 3 + 8 = 11. The form must be in the same coordinates as the point;
// the callers here pass global ones.
int calc_SPFHitTest(const QPoint &pt, const QRect &form, bool isMax, bool sizeable, int R)
{
    if (isMax)
        return HTTRANSPARENT;
    int ht = HTNOWHERE;
    if (!sizeable)
        return ht;
    const int x = pt.x(), y = pt.y(), L = form.left(), T = form.top(), W = form.width(), H = form.height();
    if (x <= L + 5)
        ht = HTLEFT;
    if (y <= T + 5)
        ht = HTTOP;
    // Six pixels deep, like the left edge: 394 to 399 on a form 400 wide at 0, against 0 to 5 on
    // the left.
    if (x >= L + W - 6)
        ht = HTRIGHT;
    if (y >= T + H - 6)
        ht = HTBOTTOM;
    if (x >= L + W - R - 8 && y >= T + H - R - 8)
        ht = HTBOTTOMRIGHT;
    if (x <= L + R + 8 && y >= T + H - R - 8)
        ht = HTBOTTOMLEFT;
    if (x <= L + R + 8 && y <= T + R + 8)
        ht = HTTOPLEFT;
    return ht;
}

namespace {
// Codes that name no border, HTNOWHERE and HTTRANSPARENT among them, give no edges, which
// mousePressEvent takes as nothing to resize.
Qt::Edges edgesOf(int ht)
{
    switch (ht) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape cursorOf(int ht)
{
    switch (ht) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}
} // namespace

// Fires on release inside the picture, so sliding off the button before letting go cancels the
// click.
void TSPFTitleImg::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// ---- construction -----------------------------------------------------------------------------------

TSPanelSkinForm::TSPanelSkinForm(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    // Without tracking, moves would arrive only with a button held and the border cursor would not
    // follow the mouse.
    setMouseTracking(true);

    Image_Bak = new TTenroImage(this);
    // The background covers the whole form; letting the mouse through is what brings border
    // presses to the form's own handlers.
    Image_Bak->setAttribute(Qt::WA_TransparentForMouseEvents);

    Panel_SPF_TitlBase = new QWidget(this);
    Image_TitlBak = new TTenroImage(Panel_SPF_TitlBase);
    Img_Icon = new TTenroImage(Panel_SPF_TitlBase);
    Img_Icon->resize(0, 0);
    Lab_Caption = new QLabel(Panel_SPF_TitlBase);
    Lab_Caption->setAttribute(Qt::WA_TranslucentBackground);
    Lab_Caption->setTextFormat(Qt::PlainText);
    // The type that fit_CaptionText starts from on each fit; the label's own font may be a
    // smaller, fitted one.
    cap_Font = Lab_Caption->font();
    Img_Min = new TSPFTitleImg(Panel_SPF_TitlBase);
    Img_Norm = new TSPFTitleImg(Panel_SPF_TitlBase);
    Img_Close = new TSPFTitleImg(Panel_SPF_TitlBase);
    for (TSPFTitleImg *b : {Img_Min, Img_Norm, Img_Close}) {
        b->resize(26, 22);
        b->move(0, 0);
    }
    Panel_SPF_ContBase = new QWidget(this);

    for (QObject *o :
         std::initializer_list<QObject *>{Panel_SPF_TitlBase, Image_TitlBak, Lab_Caption, Img_Icon, Panel_SPF_ContBase})
        o->installEventFilter(this);

    connect(Img_Min, &TSPFTitleImg::clicked, this, &TSPanelSkinForm::Img_MinClick);
    connect(Img_Norm, &TSPFTitleImg::clicked, this, &TSPanelSkinForm::Img_NormClick);
    connect(Img_Close, &TSPFTitleImg::clicked, this, &TSPanelSkinForm::Img_CloseClick);
    // The hover pairs swap pictures only while the button is usable and the wanted picture exists;
    // otherwise the button keeps what it shows.
    connect(Img_Min, &TSPFTitleImg::entered, this, [this] {
        if (FS_BTENB_MIN && Img_Min->isEnabled() && !pics.pminps.isNull())
            show_TitlePic(Img_Min, pics.pminps);
    });
    connect(Img_Min, &TSPFTitleImg::left, this, [this] {
        if (FS_BTENB_MIN && Img_Min->isEnabled() && !pics.pmin.isNull())
            show_TitlePic(Img_Min, pics.pmin);
    });
    connect(Img_Norm, &TSPFTitleImg::entered, this, [this] {
        // Chosen at the time of the event, since one button serves two tasks: pmax and pmaxps are
        // the restore pictures shown while maximised, pnm and pnmps the maximise ones.
        const QImage &p = is_max ? pics.pmaxps : pics.pnmps;
        if (FS_SBoardSizeable && Img_Norm->isEnabled() && !p.isNull())
            show_TitlePic(Img_Norm, p);
    });
    connect(Img_Norm, &TSPFTitleImg::left, this, [this] {
        const QImage &p = is_max ? pics.pmax : pics.pnm;
        if (FS_SBoardSizeable && Img_Norm->isEnabled() && !p.isNull())
            show_TitlePic(Img_Norm, p);
    });
    connect(Img_Close, &TSPFTitleImg::entered, this, [this] {
        if (Img_Close->isEnabled() && !pics.pclsps.isNull())
            show_TitlePic(Img_Close, pics.pclsps);
    });
    connect(Img_Close, &TSPFTitleImg::left, this, [this] {
        if (Img_Close->isEnabled() && !pics.pcls.isNull())
            show_TitlePic(Img_Close, pics.pcls);
    });

    resize(400, 300);
    set_S_Title(QStringLiteral("SPanelSkinForm1"));
    reset_TitleCapPos();
    to_ReAlign();
}

TSPanelSkinForm::~TSPanelSkinForm()
{
    delete shadow_windlg;
}

// ---- properties -------------------------------------------------------------------------------------

void TSPanelSkinForm::set_S_Title(const QString &t)
{
    if (t == s_title)
        return;
    s_title = t;
    setWindowTitle(t);
    // The label must hold the whole title before the fitting, which leaves alone a text that is
    // neither s_title nor cap_Elided.
    Lab_Caption->setText(t);
    reset_CapTitlePos();
    fit_CaptionText();
}

void TSPanelSkinForm::set_S_SBkImgDwStyle(TSPnlSkFmImgDwStyle s)
{
    if (s == FS_SBkImgDwStyle)
        return;
    FS_SBkImgDwStyle = s;
    draw_SkinBakImg();
}

// Switching a button off also hides it, and set_ToolIconPos then closes the gap and gives the room
// to the caption. The picture is put on again when switching on, and before the positions, because
// its size decides them. The other two buttons work the same way.
void TSPanelSkinForm::set_S_WinIconMinEnable(bool e)
{
    if (e == FS_BTENB_MIN)
        return;
    FS_BTENB_MIN = e;
    Img_Min->setEnabled(e);
    Img_Min->setVisible(e);
    if (e)
        show_TitlePic(Img_Min, pics.pmin);
    set_ToolIconPos();
}

void TSPanelSkinForm::set_S_WinIconMaxEnable(bool e)
{
    if (e == FS_BTENB_MAX)
        return;
    FS_BTENB_MAX = e;
    Img_Norm->setEnabled(e);
    Img_Norm->setVisible(e);
    if (e)
        show_TitlePic(Img_Norm, is_max ? pics.pmax : pics.pnm);
    set_ToolIconPos();
}

void TSPanelSkinForm::set_S_WinIconCloseEnable(bool e)
{
    if (e == FS_BTENB_CLOSE)
        return;
    FS_BTENB_CLOSE = e;
    Img_Close->setEnabled(e);
    Img_Close->setVisible(e);
    if (e)
        show_TitlePic(Img_Close, pics.pcls);
    set_ToolIconPos();
}

void TSPanelSkinForm::set_S_SkinBakImg(const QImage &img)
{
    // A null picture keeps the present skin, unlike set_MFormSkinPic, which stores the null.
    if (img.isNull())
        return;
    pic_SkinBakImage = img;
    draw_SkinBakImg();
    update();
}

void TSPanelSkinForm::set_MFormSkinPic(const QImage &pic)
{
    // A null picture is stored but not drawn: the background already on screen stays, and later
    // calls of draw_SkinBakImg return at once.
    pic_SkinBakImage = pic;
    if (!pic.isNull()) {
        draw_SkinBakImg();
        update();
    }
}

void TSPanelSkinForm::apply_MainSkin()
{
    const TTenroUiEnv &env = tenroUi();
    set_S_SkinBakImg(env.S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(env.S_SBkImgDwStyle);
    load_DftIconFromRes(env.TitlePics);
}

void TSPanelSkinForm::apply_MainSkinWhenShown()
{
    // Once shown, fst_show is false and showEvent no longer draws the skin, so a window that was
    // shown and hidden again has to be redrawn here.
    if (isVisible() || !fst_show) {
        apply_MainSkin();
        return;
    }
    const TTenroUiEnv &env = tenroUi();
    // Before the first show the skin is only stored, so that a large background is drawn once, by
    // showEvent, and not here as well.
    if (!env.S_SkinBakGdiBmp.isNull())
        pic_SkinBakImage = env.S_SkinBakGdiBmp;
    FS_SBkImgDwStyle = env.S_SBkImgDwStyle;
    load_DftIconFromRes(env.TitlePics);
}

// ---- title pictures ---------------------------------------------------------------------------------

void TSPanelSkinForm::show_TitlePic(TSPFTitleImg *img, const QImage &pic)
{
    // A null picture leaves the button its size, and so its place in the row.
    img->set_Picture(pic);
    if (!pic.isNull())
        img->resize(pic.size());
}

void TSPanelSkinForm::load_DftIconFromRes(const TSkinTitlePics &p)
{
    pics = p;
    Is_TitleIconRes = false;
    show_TitlePic(Img_Min, pics.pmin);
    show_TitlePic(Img_Norm, is_max ? pics.pmax : pics.pnm);
    show_TitlePic(Img_Close, pics.pcls);
    Img_Icon->set_Picture(pics.icimg);
    // A null icon has size 0 x 0, so the caption moves left into its place.
    Img_Icon->resize(pics.icimg.size());
    // Comes after the pictures, as the positions are reckoned from the button widths they set.
    set_ToolIconPos();
    reset_TitleCapPos();
}

void TSPanelSkinForm::load_DftIconFromRes()
{
    // Works on a copy and fills only the null entries, so pictures a skin brought along win over
    // the built-in ones. Without RES_MIX the present set is simply applied again.
    TSkinTitlePics p = pics;
    if (const IResources *r = tenroUi().RES_MIX) {
        const std::pair<QImage *, int> want[] = {
            {&p.pmin, TTitleResId::MIN_NM},   {&p.pminps, TTitleResId::MIN_PS},   {&p.pnm, TTitleResId::MAX_NM},
            {&p.pnmps, TTitleResId::MAX_PS},  {&p.pmax, TTitleResId::RST_NM},     {&p.pmaxps, TTitleResId::RST_PS},
            {&p.pcls, TTitleResId::CLOSE_NM}, {&p.pclsps, TTitleResId::CLOSE_PS}, {&p.icimg, TTitleResId::TITLE_ICON}};
        for (const auto &[img, id] : want)
            if (img->isNull())
                *img = r->get_ProgramPng(id);
    }
    load_DftIconFromRes(p);
    // Set after the call, because the overload with a parameter clears it.
    Is_TitleIconRes = true;
}

void TSPanelSkinForm::delRes_DftIcon()
{
    pics = TSkinTitlePics();
}

// ---- layout -----------------------------------------------------------------------------------------

void TSPanelSkinForm::set_ToolIconPos()
{
    const int tw = Panel_SPF_TitlBase->width();
    // The row is built from the right, a hidden button passing its neighbour's x on: a bar 398
    // wide with buttons of 26 gives 372, 346 and 320, and with Img_Norm hidden Img_Min goes to
    // 346. isHidden is asked, not isVisible, which is false for all children until the window is
    // shown.
    const int lc = Img_Close->isHidden() ? tw : tw - Img_Close->width();
    Img_Close->move(lc, 0);
    const int ln = Img_Norm->isHidden() ? lc : lc - Img_Norm->width();
    Img_Norm->move(ln, 0);
    const int lm = Img_Min->isHidden() ? ln : ln - Img_Min->width();
    Img_Min->move(lm, 0);
    Img_Close->raise();
    Img_Norm->raise();
    Img_Min->raise();
    reset_CapTitlePos();
}

void TSPanelSkinForm::reset_TitleCapPos()
{
    Img_Icon->move(5, (SPF_TITLE_H - Img_Icon->height()) / 2);
    // Eight pixels in all around the icon: one 16 wide puts the caption at 5 + 16 + 3 = 24.
    Lab_Caption->move(Img_Icon->x() + Img_Icon->width() + 3, Lab_Caption->y());
    // The centring depends on the label's laid-out size, so before the show it is only noted for
    // showEvent.
    if (isVisible())
        center_Caption();
    else
        cap_CenterDue = true;
}

void TSPanelSkinForm::center_Caption()
{
    Lab_Caption->adjustSize();
    Lab_Caption->move(Lab_Caption->x(), qMax(0, (SPF_TITLE_H - Lab_Caption->height()) / 2));
}

void TSPanelSkinForm::reset_CapTitlePos()
{
    if (isVisible()) {
        size_Caption();
        return;
    }
    // Sized again whole when shown, so a centring asked before this one is void.
    cap_SizeDue = true;
    cap_CenterDue = false;
    // The limit needs only positions, not a shown window, so it can be set already.
    limit_CaptionWidth();
}

// The caption's width: up to the first title button shown, or up to a button the window put on
// its title bar after the caption's start.
void TSPanelSkinForm::limit_CaptionWidth()
{
    // With all three buttons hidden, set_ToolIconPos has left Img_Close at the bar's full width,
    // so the caption may use the whole bar. The loop goes from the leftmost button to the right
    // and stops at the first one shown.
    int first = Img_Close->x();
    for (TSPFTitleImg *b : {Img_Min, Img_Norm, Img_Close})
        if (!b->isHidden()) {
            first = b->x();
            break;
        }
    for (QWidget *w : Panel_SPF_TitlBase->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != Lab_Caption && w != Image_TitlBak && w != Img_Icon && w != Img_Min && w != Img_Norm
            && w != Img_Close && w->x() > Lab_Caption->x())
            first = qMin(first, w->x());
    // Leaves a gap of four pixels: a caption at 24 and a first button at 320 give 292. The minimum
    // set next, 290, is the room fit_CaptionText measures against.
    const int A = qMax(0, first - Lab_Caption->x() - 4);
    Lab_Caption->setMinimumWidth(qMax(0, A - 2));
    Lab_Caption->setMaximumWidth(A);
    fit_CaptionText();
}

// A title on two lines keeps this clear above and below: the skin draws the bar's rim there.
constexpr int kCapEdge = 1;

// A title longer than the room the buttons leave goes on two lines, in the largest type of which
// two lines fit the title bar within its rim; only what two lines cannot hold is shortened with an
// ellipsis, never cut under a button, and the title bar then shows it whole as its tooltip.
void TSPanelSkinForm::fit_CaptionText()
{
    if (s_title.isEmpty() || (Lab_Caption->text() != s_title && Lab_Caption->text() != cap_Elided))
        return; // a caption the window set by itself
    // An unlimited maximum means that no room has been worked out yet; the title then stays on one
    // line.
    const int room = Lab_Caption->maximumWidth() == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Lab_Caption->minimumWidth();
    const QFont &base = cap_Font;
    QFont font = base;
    QString shown = s_title;
    bool whole = true;
    if (QFontMetrics(base).horizontalAdvance(s_title) > room) {
        QFont f = base;
        // QFontInfo gives the size in pixels even for a font set in points, whose own pixelSize()
        // is -1.
        int px = QFontInfo(base).pixelSize();
        // Goes down a pixel at a time from the base size and stops at the first size where two
        // lines fit between the rims. CAP_MIN_PX is the floor and is taken without a test.
        for (; px > CAP_MIN_PX; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("X\nX")).height()
                <= SPF_TITLE_H - 2 * kCapEdge)
                break;
        }
        // Needed when the loop ran out without a break: the font then still holds the last size
        // tried, or the base size.
        f.setPixelSize(px);
        const QFontMetrics sm(f);
        qsizetype n = 0;
        // n becomes the number of characters that fit on the first line. If the smaller type holds
        // them all, the second line stays empty and the title is on one line after all.
        while (n < s_title.size() && sm.horizontalAdvance(s_title.left(n + 1)) <= room)
            ++n;
        // The first line ends after a blank when one is near its end, so that a name stays whole.
        const qsizetype blank = s_title.lastIndexOf(QLatin1Char(' '), qMax<qsizetype>(0, n - 1));
        // With 30 characters fitting, a blank at 22 moves the break to 23, as it lies within 12 of
        // the end; a blank at 10 is too far back and the word is split at 30. The trimming below
        // drops the blank at the break.
        if (n < s_title.size() && blank >= n - 12 && blank > 0)
            n = blank + 1;
        const QString first = s_title.left(n).trimmed();
        QString second = s_title.mid(n).trimmed();
        if (sm.horizontalAdvance(second) > room) {
            second = sm.elidedText(second, Qt::ElideRight, room);
            whole = false;
        }
        shown = second.isEmpty() ? first : first + QLatin1Char('\n') + second;
        font = f;
    }
    // Remembered so that the check at the top and size_Caption can tell this text from one the
    // window set itself.
    cap_Elided = shown;
    if (Lab_Caption->font() != font) {
        // setFont sends the label a FontChange, which eventFilter would take for a new base font;
        // the flag prevents that, or each fit would start from the already reduced type.
        cap_Fitting = true;
        Lab_Caption->setFont(font);
        cap_Fitting = false;
    }
    if (Lab_Caption->text() != shown)
        Lab_Caption->setText(shown);
    // An empty tooltip also clears the one left by an earlier, longer title.
    Panel_SPF_TitlBase->setToolTip(whole ? QString() : s_title);
}

void TSPanelSkinForm::size_Caption()
{
    // The whole title and free widths come back first, so that the new fit is not bound by the
    // text and limits of the last one.
    if (Lab_Caption->text() == cap_Elided)
        Lab_Caption->setText(s_title);
    Lab_Caption->setMinimumWidth(0);
    Lab_Caption->setMaximumWidth(QWIDGETSIZE_MAX);
    limit_CaptionWidth();
    Lab_Caption->adjustSize();
    // Centred on the icon, as it shows now: a title on two lines takes the bar's height.
    const int top = qMax(0, (Img_Icon->height() - Lab_Caption->height()) / 2 + Img_Icon->y());
    // Held inside the bar: a caption taller than the icon would otherwise hang out below. Without
    // an icon the height is 0 and its y the bar's middle, so the caption is centred on the bar.
    Lab_Caption->move(Lab_Caption->x(), qMin(top, qMax(0, SPF_TITLE_H - Lab_Caption->height())));
    Lab_Caption->update();
}

// The drawn outer line, its corners cut by two pixels. It ends on the last pixel row and column:
// on a 400 x 300 window the top runs from 2 to 397 and the right side stands at 399.
QPolygon TSPanelSkinForm::outline_Out(int W, int H)
{
    return QPolygon({{2, 0}, {W - 3, 0}, {W - 1, 2}, {W - 1, H - 3}, {W - 3, H - 1}, {2, H - 1}, {0, H - 3}, {0, 2}});
}

// The light line one pixel inside outline_Out, with stepped corners in place of slanted ones.
QPolygon TSPanelSkinForm::outline_In(int W, int H)
{
    return QPolygon({{2, 1},
                     {W - 3, 1},
                     {W - 3, 2},
                     {W - 2, 2},
                     {W - 2, H - 3},
                     {W - 3, H - 3},
                     {W - 3, H - 2},
                     {2, H - 2},
                     {2, H - 3},
                     {1, H - 3},
                     {1, 2},
                     {2, 2}});
}

// For masks rather than drawing: a region made from a polygon leaves out the pixels on its right
// and bottom edges, so those run at W and H, where outline_Out has W - 1 and H - 1.
QPolygon TSPanelSkinForm::outline_Region(int W, int H)
{
    return QPolygon({{2, 0}, {W - 2, 0}, {W, 2}, {W, H - 3}, {W - 3, H}, {2, H}, {0, H - 3}, {0, 2}});
}

void TSPanelSkinForm::to_ReAlign(bool drawBak)
{
    const int W = width(), H = height();
    // Updates are turned back on only if this call turned them off, so a caller that holds them
    // off keeps them off.
    const bool lock = Resize_NeedHide && updatesEnabled();
    if (lock)
        setUpdatesEnabled(false);
    // A maximised window keeps its square corners.
    if (is_max)
        setMask(QRegion(0, 0, W, H));
    else
        setMask(QRegion(outline_Region(W, H), Qt::OddEvenFill));
    Image_Bak->setGeometry(0, 0, W, H);
    Image_Bak->lower();
    if (drawBak)
        draw_SkinBakImg();
    // A new size reaches eventFilter as a Resize, which places the buttons and takes the title
    // picture afresh. That is why it may follow the drawing of the background, which still used
    // the old bar.
    Panel_SPF_TitlBase->setGeometry(1, 1, W - 2, SPF_TITLE_H);
    // A window without its title bar (full screen) gives the whole of itself to the content.
    if (Panel_SPF_TitlBase->isHidden())
        Panel_SPF_ContBase->setGeometry(0, 0, W, H);
    else
        Panel_SPF_ContBase->setGeometry(SPF_CONT_INSET, SPF_CONT_TOP, W - 2 * SPF_CONT_INSET,
                                        H - SPF_CONT_TOP - SPF_CONT_INSET);
    if (shadow_windlg)
        shadow_windlg->set_FormShape(is_max ? QPolygon() : outline_Region(W, H));
    if (lock)
        setUpdatesEnabled(true);
}

void TSPanelSkinForm::draw_SkinPicture(QPainter &p, const QImage &pic, int W, int H, TSPnlSkFmImgDwStyle st)
{
    const int w = pic.width(), h = pic.height();
    if (pic.isNull() || w <= 0 || h <= 0)
        return;
    switch (st) {
    case spfdws_stretch: p.drawImage(QRect(0, 0, W, H), pic); break;
    case spfdws_title:
        // Counting up to and including W / w covers the rest that a whole tile does not fill: 400
        // / 150 is 2, so tiles start at 0, 150 and 300 and the last one is cut by the edge.
        for (int c = 0; c <= W / w; ++c)
            for (int r = 0; r <= H / h; ++r)
                p.drawImage(c * w, r * h, pic);
        break;
    case spfdws_hortitle:
        // Repeated across only, each copy stretched to the full height; spfdws_vertitle does the
        // same downwards over the full width.
        for (int c = 0; c <= W / w; ++c)
            p.drawImage(QRect(c * w, 0, w, H), pic);
        break;
    case spfdws_vertitle:
        for (int r = 0; r <= H / h; ++r)
            p.drawImage(QRect(0, r * h, W, h), pic);
        break;
    }
}

// The black laid over the skin under the title bar: TITLE_SHADE_ALPHA, or more where the skin is
// so light there that the white title would not read on the lighter parts of the band.
int TSPanelSkinForm::title_ShadeAlpha(const QImage &skin, int W, int H, TSPnlSkFmImgDwStyle st)
{
    struct TKey
    {
        qint64 pic;
        int W, H, st;
        bool operator==(const TKey &) const = default;
    };
    // backgrounds are drawn on a thread of their own too
    thread_local TKey last{0, -1, -1, -1};
    thread_local int lastAlpha = TITLE_SHADE_ALPHA;
    // cacheKey stands for the picture's contents without comparing pixels, so redrawing the same
    // skin at the same size skips the sampling. The first key holds sizes of -1, which no real
    // window matches.
    const TKey key{skin.cacheKey(), W, H, int(st)};
    if (key == last)
        return lastAlpha;
    // As high as the strip paint_SkinBak darkens, but drawn with the full H, so a stretched skin
    // shows the same rows here as in the window. A width of at least 1 keeps the sample list from
    // being empty.
    QImage band(qMax(1, W), SPF_TITLE_H + 1, QImage::Format_RGB32);
    // Shows through where the skin is transparent.
    band.fill(Qt::black);
    {
        QPainter bp(&band);
        draw_SkinPicture(bp, skin, W, H, st);
    }
    QVector<QColor> px;
    // Every third column of every second row is enough for a measure of lightness: 134 samples a
    // row at a width of 400.
    for (int y = 0; y < band.height(); y += 2)
        for (int x = 0; x < band.width(); x += 3)
            px << QColor(band.pixel(x, y));
    // the lightest tenth of the band
    const auto light = px.begin() + px.size() * 9 / 10;
    // A full sort is not needed: nth_element puts in place just the sample that nine tenths are no
    // lighter than, index 900 of 1000. Using it rather than the maximum keeps a few bright specks
    // from darkening the whole bar.
    std::nth_element(px.begin(), light, px.end(), [](const QColor &a, const QColor &b) {
        return TTenroDrawUtil::luminance(a) < TTenroDrawUtil::luminance(b);
    });
    // Climbs in steps of 8 until the contrast is reached or alpha is at least 224, so even a white
    // skin keeps a trace of itself under the title.
    int alpha = TITLE_SHADE_ALPHA;
    // Black at alpha a scales each channel by 1 - a / 255: an alpha of 51 leaves 0.8 of it.
    const auto shaded = [c = *light](int a) {
        const float f = 1 - a / 255.0f;
        return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f);
    };
    // 5 : 1, with room for the softened edges of the title's strokes
    while (alpha < 224 && TTenroDrawUtil::contrast(Qt::white, shaded(alpha)) < 5.0)
        alpha += 8;
    last = key;
    lastAlpha = alpha;
    return alpha;
}

void TSPanelSkinForm::paint_SkinBak(QPainter &p) const
{
    paint_SkinBak(p, pic_SkinBakImage, size(), FS_SBkImgDwStyle, is_max);
}

// Takes all it needs as parameters and touches no member, which is what lets draw_BakPicture run
// on another thread.
void TSPanelSkinForm::paint_SkinBak(QPainter &p, const QImage &skin, QSize size, TSPnlSkFmImgDwStyle st, bool isMax)
{
    const int W = size.width(), H = size.height();
    TTenroDrawUtil::draw_InRowBands(p, QRect(0, 0, W, H), [&] {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw_SkinPicture(p, skin, W, H, st);
        // The title bar a shade darker than the skin: the white title reads on light skins too.
        p.fillRect(QRect(0, 0, W, SPF_TITLE_H + 1), QColor(0, 0, 0, title_ShadeAlpha(skin, W, H, st)));
        const QPen outPen(QColor(96, 96, 96, 188), 1), inPen(QColor(232, 232, 232, 98), 1);
        p.setBrush(Qt::NoBrush);
        if (isMax) {
            p.setPen(outPen);
            // A one-pixel outline of width W - 1 ends on column W - 1, the last one; the inner
            // line starts at 1 and ends at W - 2.
            p.drawRect(QRectF(0, 0, W - 1, H - 1));
            p.setPen(inPen);
            p.drawRect(QRectF(1, 1, W - 3, H - 3));
        } else {
            p.setPen(outPen);
            p.drawPolygon(outline_Out(W, H));
            p.setPen(inPen);
            p.drawPolygon(outline_In(W, H));
        }
    });
}

QImage TSPanelSkinForm::draw_BakPicture(const QImage &skin, QSize size, TSPnlSkFmImgDwStyle st, bool isMax)
{
    // At least 1 x 1, since a painter cannot open on an empty image.
    QImage bmp(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    bmp.fill(Qt::transparent);
    QPainter p(&bmp);
    paint_SkinBak(p, skin, size, st, isMax);
    p.end();
    return bmp;
}

// A background being drawn ahead, and what it is drawn from.
struct TSPanelSkinForm::TBakAhead
{
    QImage skin;
    QSize size;
    TSPnlSkFmImgDwStyle st;
    bool isMax;
    std::future<QImage> pic; // waits for the drawing when dropped
};

// Starts drawing the background for the first show on another thread; draw_SkinBakImg collects it.
// Worth it only before that show and when a picture is kept, so the other cases return, as does a
// second call while one is pending.
void TSPanelSkinForm::prepare_SkinBak()
{
    if (pic_SkinBakImage.isNull() || bak_OnDemand || isVisible() || !fst_show || bak_Ahead)
        return;
    // Holds its own QImage, which shares pixels until one side changes, so a skin replaced on the
    // form does not disturb the drawing.
    auto a = std::make_unique<TBakAhead>(TBakAhead{pic_SkinBakImage, size(), FS_SBkImgDwStyle, is_max, {}});
    try {
        // launch::async asks for a real thread; the default policy could put the work off until
        // get() and gain nothing. bak_Ahead is filled only after this succeeds.
        a->pic = std::async(std::launch::async, draw_BakPicture, a->skin, a->size, a->st, a->isMax);
    } catch (const std::system_error &) {
        return; // no thread to be had: drawn at the show as ever
    }
    bak_Ahead = std::move(a);
}

void TSPanelSkinForm::draw_SkinBakImg()
{
    if (pic_SkinBakImage.isNull())
        return;
    // white on the skin's shaded title bar (title_ShadeAlpha), whatever the skin
    QPalette cp = Lab_Caption->palette();
    cp.setColor(QPalette::WindowText, Qt::white);
    Lab_Caption->setPalette(cp);
    // On demand, no window-sized picture is drawn ahead; the skin is painted afresh through the
    // Drawer.
    if (bak_OnDemand) {
        Image_Bak->Picture = QImage();
        Image_Bak->Drawer = [this](QPainter &p) { paint_SkinBak(p); };
        Image_Bak->update();
    } else {
        QImage bmp;
        // Taken out of bak_Ahead whether it fits or not, so it serves once at most. It is used
        // only if size, style, state and skin are still those it was drawn from; get() waits for
        // an unfinished drawing, and so does dropping one that no longer fits.
        if (const std::unique_ptr<TBakAhead> a = std::move(bak_Ahead);
            a && a->size == size() && a->st == FS_SBkImgDwStyle && a->isMax == is_max
            && a->skin.cacheKey() == pic_SkinBakImage.cacheKey())
            bmp = a->pic.get();
        if (bmp.isNull())
            bmp = draw_BakPicture(pic_SkinBakImage, size(), FS_SBkImgDwStyle, is_max);
        Image_Bak->set_Picture(bmp);
    }
    draw_SkinBakImg_Ext();
    to_ReDraw_TitleBak();
}

void TSPanelSkinForm::to_ReDraw_TitleBak()
{
    Image_TitlBak->setGeometry(0, 0, Panel_SPF_TitlBase->width(), Panel_SPF_TitlBase->height());
    Image_TitlBak->lower();
    // Cut from the background at the bar's own place, so the two join without a seam. The
    // background has to be set before this runs.
    Image_TitlBak->set_Picture(Image_Bak->has_Picture() ? Image_Bak->part_At(Panel_SPF_TitlBase->geometry())
                                                        : QImage());
}

// ---- maximise and restore ---------------------------------------------------------------------------

void TSPanelSkinForm::to_TrsMaxNormWindow()
{
    if (!FS_SBoardSizeable || !Img_Norm->isEnabled() || Img_Norm->isHidden())
        return;
    if (is_max)
        to_normWindow();
    else
        to_maxWindow();
}

void TSPanelSkinForm::to_maxWindow()
{
    // Kept only when coming from the normal state; a second call would otherwise overwrite it with
    // the maximised rectangle.
    if (!is_max)
        tpos = geometry();
    // Set before setGeometry, because the resize that causes runs to_ReAlign, which picks mask and
    // frame by it.
    is_max = true;
    set_ShadowActive(false);
    QRect wa;
    if (QGuiApplication::screens().size() < 2) {
        QScreen *s = QGuiApplication::primaryScreen();
        wa = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    } else {
        // With several screens the one the window's top left corner is on counts, not the primary
        // one.
        wa = tenro_WorkArea(frameGeometry().topLeft());
    }
    setGeometry(wa);
    if (FS_BTENB_MAX && !pics.pmax.isNull())
        show_TitlePic(Img_Norm, pics.pmax);
    // Called even after a resize has done it: if the size did not change there was no resize
    // event, and the mask and frame would stay those of the normal state.
    to_ReAlign();
}

void TSPanelSkinForm::to_normWindow()
{
    is_max = false;
    set_ShadowActive(false);
    // Not valid if the window was never maximised; it then stays where it is.
    if (tpos.isValid())
        setGeometry(tpos);
    if (FS_BTENB_MAX && !pics.pnm.isNull())
        show_TitlePic(Img_Norm, pics.pnm);
    to_ReAlign();
    // Switched on last, when the shadow already has its new shape.
    set_ShadowActive(true);
}

void TSPanelSkinForm::set_ShadowActive(bool a)
{
    if (shadow_windlg)
        shadow_windlg->set_Active(a && !is_max);
}

// ---- window buttons ---------------------------------------------------------------------------------

void TSPanelSkinForm::Img_MinClick()
{
    if (!FS_BTENB_MIN || !Img_Min->isEnabled() || Img_Min->isHidden())
        return;
    // changeEvent brings the shadow back once the window is no longer minimised.
    set_ShadowActive(false);
    showMinimized();
}

void TSPanelSkinForm::Img_NormClick()
{
    to_TrsMaxNormWindow();
}

void TSPanelSkinForm::Img_CloseClick()
{
    if (Img_Close->isEnabled())
        close();
}

// ---- events -----------------------------------------------------------------------------------------

void TSPanelSkinForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // What the caption put off while hidden, in the order it was asked.
    if (std::exchange(cap_SizeDue, false))
        size_Caption();
    if (std::exchange(cap_CenterDue, false))
        center_Caption();
    // Does the drawing that to_ReAlign and apply_MainSkinWhenShown put off, or collects what
    // prepare_SkinBak began. Later shows reuse the picture.
    if (fst_show) {
        draw_SkinBakImg();
        fst_show = false;
    }
    // Made at the first show that finds a compositor and kept for later ones; it gets its shape
    // before it is tied to the form.
    if (!shadow_windlg && tenro_HasCompositor()) {
        shadow_windlg = new TFormShadow(this);
        shadow_windlg->set_FormShape(is_max ? QPolygon() : outline_Region(width(), height()));
        shadow_windlg->set_ParentForm(this);
    }
    set_ShadowActive(true);
}

void TSPanelSkinForm::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    // A close that was refused leaves the window open, so its shadow stays too.
    if (e->isAccepted())
        set_ShadowActive(false);
}

void TSPanelSkinForm::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (isMinimized())
        return;
    // The resize sent on the way to the first show is followed by that show's own drawing.
    to_ReAlign(!fst_show || isVisible());
}

void TSPanelSkinForm::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange) {
        s_isactive = isActiveWindow();
        set_ShadowActive(s_isactive);
    } else if (e->type() == QEvent::WindowStateChange && !isMinimized()) {
        // Restored from minimised: the shadow follows the last known activation.
        set_ShadowActive(s_isactive);
    }
    QDialog::changeEvent(e);
}

void TSPanelSkinForm::update_BorderCursor(const QPoint &global)
{
    const int ht = calc_SPFHitTest(global, frameGeometry(), is_max, FS_SBoardSizeable, RndRec_SZ);
    setCursor(cursorOf(ht));
}

void TSPanelSkinForm::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QDialog::mousePressEvent(e);
    const QPoint g = e->globalPosition().toPoint();
    const int ht = calc_SPFHitTest(g, frameGeometry(), is_max, FS_SBoardSizeable, RndRec_SZ);
    const Qt::Edges edges = edgesOf(ht);
    if (!edges)
        return;
    // The window system takes over the resize where it can; the fields below serve the fallback in
    // mouseMoveEvent when it refuses.
    if (windowHandle() && windowHandle()->startSystemResize(edges))
        return;
    drag = DragResize;
    drag_ht = ht;
    drag_start = g;
    drag_geom = geometry();
}

void TSPanelSkinForm::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint g = e->globalPosition().toPoint();
    if (drag != DragResize) {
        update_BorderCursor(g);
        return;
    }
    // Each move is reckoned from the geometry at the press and not from the last step, so rounding
    // and stops at the smallest size do not add up.
    const Qt::Edges ed = edgesOf(drag_ht);
    const QPoint d = g - drag_start;
    QRect r = drag_geom;
    // Never smaller than the title bar, the insets and a little content, even when no minimum size
    // is set.
    const QSize mn = minimumSize().expandedTo(QSize(40, SPF_CONT_TOP + SPF_CONT_INSET + 4));
    // The opposite edge stays put. As QRect's right is left + width - 1, a right edge at 499 and a
    // minimum of 40 stop the left edge at 460.
    if (ed & Qt::LeftEdge)
        r.setLeft(qMin(r.left() + d.x(), r.right() - mn.width() + 1));
    if (ed & Qt::RightEdge)
        r.setRight(qMax(r.right() + d.x(), r.left() + mn.width() - 1));
    if (ed & Qt::TopEdge)
        r.setTop(qMin(r.top() + d.y(), r.bottom() - mn.height() + 1));
    if (ed & Qt::BottomEdge)
        r.setBottom(qMax(r.bottom() + d.y(), r.top() + mn.height() - 1));
    setGeometry(r);
}

void TSPanelSkinForm::mouseReleaseEvent(QMouseEvent *e)
{
    drag = DragNone;
    QDialog::mouseReleaseEvent(e);
}

void TSPanelSkinForm::keyPressEvent(QKeyEvent *e)
{
    // Escape does not close a skinned window by itself; dialogs that want it handle it
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->ignore();
        return;
    }
    // QDialog would press its default button on these keys.
    if (m_NoDefaultBtn && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TSPanelSkinForm::eventFilter(QObject *o, QEvent *e)
{
    // A font given from outside becomes the new base, and the title is fitted again from it.
    if (o == Lab_Caption && e->type() == QEvent::FontChange && !cap_Fitting) {
        cap_Font = Lab_Caption->font();
        fit_CaptionText();
    }
    // The button places and the title picture both depend on the bar's size.
    if (o == Panel_SPF_TitlBase && e->type() == QEvent::Resize) {
        set_ToolIconPos();
        to_ReDraw_TitleBak();
        return false;
    }
    // The content panel's own area moves and maximises the window, not its controls: a click a
    // control leaves unhandled comes up to the panel, and would otherwise restore a maximised
    // window under a double click on a room's board.
    if (o == Panel_SPF_ContBase && (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonPress)
        && Panel_SPF_ContBase->childAt(static_cast<QMouseEvent *>(e)->position().toPoint()))
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton) {
            // Ends the drag begun by the press before, so a small movement after the double click
            // does not shift the window.
            drag = DragNone;
            to_TrsMaxNormWindow();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton) {
            // Only noted here; the move starts with the first mouse move, so a plain click leaves
            // the window where it is.
            drag = DragMove;
            drag_start = me->globalPosition().toPoint();
            drag_geom = geometry();
            drag_ht = 0; // a move loop not asked yet
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (drag == DragMove && (me->buttons() & Qt::LeftButton) && !is_max) {
            // The system move is tried once per press; if it is refused, drag_ht stays 1 and later
            // moves go straight to the fallback.
            if (drag_ht == 0) {
                drag_ht = 1;
                if (windowHandle() && windowHandle()->startSystemMove()) {
                    drag = DragNone;
                    return true;
                }
            }
            // Pressed at (500, 300) with the window at (100, 100), a mouse at (510, 305) puts it
            // at (110, 105).
            move(drag_geom.topLeft() + me->globalPosition().toPoint() - drag_start);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: drag = DragNone; break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

// setFont reaches eventFilter as a FontChange, which stores the bold font as cap_Font and fits the
// title again, so callers need not do so.
void TSPanelSkinForm::set_DlgCaptionFont(const QFont &base)
{
    QFont cf = base;
    cf.setBold(true);
    Lab_Caption->setFont(cf);
    QPalette pal = Lab_Caption->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Lab_Caption->setPalette(pal);
}
