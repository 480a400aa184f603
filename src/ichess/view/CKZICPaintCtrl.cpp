/*
 * Paints a chess board into four widget layers and slides a moving piece on a timer.
 * set_BoardCtrlSize works out the square size and the layer places, then Draw_BakImage builds
 * img_bgbmp, the board without pieces, from which the board layer is restored before squares are
 * redrawn. Draw_StoneMove fills the mv_ fields and starts ctl_tm, ctl_tmTimer shifts the sliding
 * layer, and to_StopMoveStone draws the arrival from mv_srcbd. Layout has to come first: while
 * ST_UnitSz is 0 or a layer has no image, the square drawing calls return without effect.
 */
#include "CKZICPaintCtrl.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "IICBoardHost.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int32_t kRightFree = 20; // kept free right of the board
// Largest side of a captured-piece icon in pixels; get_DeadIconRect goes below it on short boards.
constexpr int32_t kDeadIcon = 28;
constexpr int32_t kDeadMax = 15;          // captured pieces of one side at most
constexpr int32_t kCodGap = 4;            // between the rank digits and the squares
constexpr int32_t kAnimDiv = 5;           // ticks per square
const QColor kFramePen(0xB0, 0x7B, 0x1A); // TColor 0x1A7BB0 (BGR)
} // namespace

// ---- painter ----

TKZICPaintCtrl::TKZICPaintCtrl(QWidget *owner, bool isSmallBoard, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TTenroLayerBoardCtrl(owner, isSmallBoard), cc_resmix(resmix), Board_Host(host)
{
    ctl_tm = std::make_unique<QTimer>();
    ctl_tm->setSingleShot(false);
    // The lambda holds this and no context object, so the timer must not tick once destruction has
    // begun; the destructor stops it for that reason.
    QObject::connect(ctl_tm.get(), &QTimer::timeout, [this] { ctl_tmTimer(); });
    ctl_board = add_Layer(LayerOpaque | LayerKeepMouse);
    ctl_chrmarks = add_Layer(LayerKeepMouse);
    ctl_StMKLayer = add_Layer(LayerKeepMouse | LayerTracking);
    ctl_stMoveImg = add_Layer(LayerKeepMouse | LayerClickThrough | LayerTransient);
    mv_srcbd = std::make_unique<TKZICBoard>();
    // (-1, -1) stands for "no move yet"; to_Screen passes it through unmirrored.
    mv_movs.src_pos = mv_movs.dst_pos = QPoint(-1, -1);
    // Comes last because it sizes and paints the four layers created above.
    ini_DrawBoard(true);
}

TKZICPaintCtrl::~TKZICPaintCtrl()
{
    // A slide still under way is dropped here, not finished: no arrival is drawn and no sound is
    // played.
    ctl_tm->stop();
}

bool TKZICPaintCtrl::setting_SelStMv() const
{
    // Without a settings object the extra target marks count as switched off.
    const TTENROSettingInfoDic *s = tenroCtx().SETTING_DIC;
    return s ? s->INFO_ICSKIN_SELSTMV : false;
}

bool TKZICPaintCtrl::setting_DrawDead() const
{
    const TTENROSettingInfoDic *s = tenroCtx().SETTING_DIC;
    return s ? s->INFO_ICSKIN_DWDDSTN : false;
}

// ---- layout ----

void TKZICPaintCtrl::set_BoardCtrlSize()
{
    const int32_t W = ctl_parent ? ctl_parent->width() : 0;
    const int32_t H = ctl_parent ? ctl_parent->height() : 0;
    // The small board is flat whatever the resource says, so the 3-D branches below never meet the
    // 5 pixel margin.
    is_3D = !Is_SmallBoard && cc_resmix && cc_resmix->IC_IsStone3D;
    int32_t u = 0, bw = 0, bh = 0, left = 0, top = 0, mx = 0, my = 0;
    if (Is_SmallBoard) {
        // Ten pixels go to the two 5 pixel margins: a 330 x 330 panel gives u = 320 / 8 = 40 and a
        // board 330 wide. A panel under 10 pixels would give a negative size, hence the lower
        // bound of 0 on the next line.
        u = std::min(H - 10, W - 10) / 8;
        u = std::max(u, 0);
        bw = bh = 8 * u + 10;
        left = (W - bw) / 2;
        top = (H - bh) / 2;
        mx = my = 5;
    } else if (!is_3D) {
        // 80 of the pixels taken off are the two 40 pixel margins of the board itself. A panel of
        // 800 x 690 gives min(600, 700) / 8 = 75, a board of 680 x 680, left = (800 - 20 - 680) /
        // 2 = 50 and top = 5.
        u = std::max(std::min(H - 90, W - 100) / 8, 0);
        bw = bh = 8 * u + 80;
        left = (W - kRightFree - bw) / 2;
        top = (H - bh) / 2;
        mx = my = 40;
    } else {
        // Height is shared by nine rows, since a standing piece in the far row needs one square of
        // room above the board. With 820 x 765 this gives 720 / 9 = 80, a board image of 720 x
        // 760, and squares starting at y = 80 instead of 40, which is why my is u.
        u = std::max(std::min(H - 45, W - 100) / 9, 0);
        bw = 8 * u + 80;
        bh = 9 * u + 40;
        left = (W - kRightFree - bw) / 2;
        top = (H - 5 - bh) / 2;
        mx = 40;
        my = u;
    }
    ST_UnitSz = u;
    if (!ctl_board || !ctl_chrmarks || !ctl_StMKLayer || !ctl_stMoveImg)
        return;
    // The 3D board leaves the room above it clear: the panel shows through there.
    ctl_board->setAttribute(Qt::WA_OpaquePaintEvent, !is_3D);
    place_Layer(ctl_board, QRect(left, top, bw, bh));
    // The two mark layers cover just the 8 x 8 squares, so their drawing code needs no margin:
    // square (sx, sy) starts at (sx * u, sy * u) in flat and 3-D boards alike.
    place_Layer(ctl_chrmarks, QRect(left + mx, top + my, 8 * u, 8 * u));
    place_Layer(ctl_StMKLayer, QRect(left + mx, top + my, 8 * u, 8 * u));
    // The sliding layer is one square, or two stacked squares in 3-D so that a tall piece fits;
    // the lower half then lies over the square the piece stands on.
    ctl_stMoveImg->resize(u, is_3D ? 2 * u : u);
    ctl_stMoveImg->img = new_Image(u, is_3D ? 2 * u : u);
    img_bgbmp = new_Image(bw, bh);
}

void TKZICPaintCtrl::ini_DrawBoard(bool iswtDown)
{
    // The order matters: Draw_BakImage paints into images that set_BoardCtrlSize has just created
    // at the new size.
    set_BoardCtrlSize();
    Draw_BakImage(iswtDown);
}

// Picks one picture of the chosen board set: 0 is the whole board, 1 a light square, 2 a dark
// square. A missing set or entry comes back as a null image, and for the squares Draw_BakImage
// then fills in plain colours.
QImage TKZICPaintCtrl::board_SetImage(int32_t i) const
{
    if (!cc_resmix || cc_resmix->IC_BoardList.isEmpty())
        return QImage();
    const int32_t k = cc_resmix->IC_NowBdImgIdx;
    return cc_resmix->IC_BoardList.value(shown_Entry(k, cc_resmix->IC_BoardList.size())).value(i);
}

void TKZICPaintCtrl::clrDraw_BoardLayer()
{
    const QColor panel = ctl_parent ? ctl_parent->palette().color(QPalette::Window) : QColor(Qt::gray);
    if (!img_bgbmp.isNull())
        img_bgbmp.fill(panel);
    if (ctl_board && !ctl_board->img.isNull()) {
        ctl_board->img.fill(panel);
        update_Layer(ctl_board);
    }
}

// Rebuilds the empty board and drops pieces, text marks and status marks, so the caller has to
// draw those again. The orientation is not needed: mirroring turns x + y into 14 - x - y, which
// keeps its parity, so light squares stay light. Screen square (0, 7) is dark and so is its mirror
// (7, 0).
void TKZICPaintCtrl::Draw_BakImage(bool)
{
    clrDraw_BoardLayer();
    clrDraw_StsMarkLayer();
    clrDraw_ChrNumMarks();
    if (!ctl_board || img_bgbmp.isNull())
        return;
    const int32_t u = ST_UnitSz;
    const int32_t W = img_bgbmp.width(), H = img_bgbmp.height();
    const int32_t sl = sq_Margin(), st = get_SquareTop();
    // The board picture begins 40 pixels above the squares, which start at y = u in 3-D, so the
    // frame is as wide there as on the other sides. u = 80 leaves 40 pixels of clear room; below u
    // = 40 the value is negative and the picture's top edge falls outside the image.
    const int32_t bgTop = is_3D ? u - 40 : 0;
    // The room above the board is only for the far row's standing pieces.
    if (bgTop > 0)
        clear_Rect(img_bgbmp, QRect(0, 0, W, bgTop));
    QPainter p(&img_bgbmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage bg = board_SetImage(0);
    paint_BoardPicture(p, QRect(0, bgTop, W, H - bgTop), bg);
    if (u > 0) {
        const QImage light = board_SetImage(1), dark = board_SetImage(2);
        for (int32_t x = 0; x < 8; ++x)
            for (int32_t y = 0; y < 8; ++y) {
                const QRect r(sl + x * u, st + y * u, u, u);
                const QImage &pic = (x + y) % 2 == 0 ? light : dark;
                if (!pic.isNull())
                    p.drawImage(r, pic);
                else
                    p.fillRect(r, (x + y) % 2 == 0 ? QColor(238, 216, 180) : QColor(170, 120, 80));
            }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kFramePen, 1));
        p.setBrush(Qt::NoBrush);
        // Each pass draws a ring one pixel farther out, so the lines lie in the margin and cover
        // no square.
        for (int32_t i = 1; i <= (Is_SmallBoard ? 2 : 3); ++i)
            p.drawRect(QRect(QPoint(sl - i, st - i), QPoint(sl + 8 * u + i - 1, st + 8 * u + i - 1)));
    }
    if (!Is_SmallBoard) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // A raised edge six pixels deep: light on the top and left, dark on the bottom and right,
        // fading inwards from alpha 120 to 45 and from 150 to 75.
        for (int32_t b = 0; b <= 5; ++b) {
            p.setPen(QColor(255, 255, 255, 120 - 15 * b));
            p.drawLine(b, bgTop + b, W - 1 - b, bgTop + b);
            p.drawLine(b, bgTop + b, b, H - 1 - b);
            p.setPen(QColor(0, 0, 0, 150 - 15 * b));
            p.drawLine(b, H - 1 - b, W - 1 - b, H - 1 - b);
            p.drawLine(W - 1 - b, bgTop + b, W - 1 - b, H - 1 - b);
        }
        p.setPen(QColor(185, 185, 185));
        p.drawLine(0, bgTop, W - 1, bgTop);
        p.drawLine(0, bgTop, 0, H - 1);
    }
    p.end();
    // From here on pieces and marks are painted into the layer's own picture, while img_bgbmp
    // stays free of them and can serve to erase them. The coordinates are added after the copy for
    // the same reason: clnDraw_BoardCod removes them by restoring the background.
    ctl_board->img = img_bgbmp.copy();
    if (!Is_SmallBoard && is_DrawBoardCod)
        Draw_BoardCod();
    update_Layer(ctl_board);
}

// ---- pieces ----

QPoint TKZICPaintCtrl::to_Screen(QPoint p, bool iswtDown)
{
    if (iswtDown || !CKZICLogicDef::is_OnBoard(p))
        return p;
    return QPoint(7 - p.x(), 7 - p.y());
}

// With u = 75 on a flat board, screen square (2, 3) starts at x = 40 + 150 = 190 and y = 40 + 225
// = 265. In 3-D the y part counts from u instead of 40.
QRect TKZICPaintCtrl::get_SquareRect(int32_t sx, int32_t sy) const
{
    const int32_t u = ST_UnitSz;
    return QRect(sq_Margin() + sx * u, get_SquareTop() + sy * u, u, u);
}

KZIC_Stone TKZICPaintCtrl::screen_Stone(const TKZICBoard *board, int32_t sx, int32_t sy, bool iswtDown)
{
    if (!board || !CKZICLogicDef::is_OnBoard(sx, sy))
        return KZIC_Stone();
    const QPoint b = to_Screen(QPoint(sx, sy), iswtDown); // the mirror is its own inverse
    return board->the_borad[b.x()][b.y()];
}

// Finds the picture for a piece, or null for an empty or odd piece and for a missing picture,
// which callers take as "draw nothing". The pointer leads into the resource lists, so it is not
// owned here and must not be kept once those lists may change.
const QImage *TKZICPaintCtrl::piece_Image(const KZIC_Stone &st) const
{
    if (!cc_resmix || st.c_type < KZIC_ST_KING || st.c_type > KZIC_ST_PAWN
        || (st.c_col != KZIC_COL_WHITE && st.c_col != KZIC_COL_BLACK))
        return nullptr;
    // Each set holds the white pieces first and the black ones six places later, so a black piece
    // of type 3 has index 2 + 6 = 8.
    const int32_t idx = st.c_type - 1 + (st.c_col == KZIC_COL_BLACK ? 6 : 0);
    const QList<QList<QImage>> &sets = is_3D ? cc_resmix->IC_3DStoneList : cc_resmix->IC_PtStoneList;
    int32_t k = Is_SmallBoard ? 0 : (is_3D ? cc_resmix->IC_NowStImg3DIdx : cc_resmix->IC_NowStImg2DIdx);
    // A chosen set that does not exist falls back to the first one, so the board still shows
    // pieces.
    if (k < 0 || k >= sets.size())
        k = 0;
    if (sets.isEmpty() || idx >= sets[k].size() || sets[k][idx].isNull())
        return nullptr;
    return &sets[k][idx];
}

QRect TKZICPaintCtrl::piece_Rect3D(int32_t sx, int32_t sy, const QImage &img) const
{
    const int32_t u = ST_UnitSz;
    // Width is fixed to one square and height follows the picture's proportions. With u = 80 a 100
    // x 180 picture becomes 144 high; in row 0 it spans y = 160 - 144 - 8 = 8 to 152, standing 8
    // pixels above the square's lower edge and rising 72 pixels above its top. The product is
    // taken in 64 bits so that large pictures cannot overflow, and a zero width gives an empty
    // rectangle.
    const int32_t e = img.width() > 0 ? int32_t(int64_t(img.height()) * u / img.width()) : 0;
    return QRect(40 + sx * u, (sy + 2) * u - e - u / 10, u, e);
}

void TKZICPaintCtrl::paint_Piece(QPainter &p, int32_t sx, int32_t sy, const KZIC_Stone &st) const
{
    const QImage *img = piece_Image(st);
    if (!img)
        return;
    if (!is_3D) {
        p.drawImage(get_SquareRect(sx, sy), *img);
        return;
    }
    // The shadow goes down first so that the piece covers it; it is scaled and placed by the same
    // rule as the piece.
    if (cc_resmix && !cc_resmix->IC_3DSHADOW.isNull())
        p.drawImage(piece_Rect3D(sx, sy, cc_resmix->IC_3DSHADOW), cc_resmix->IC_3DSHADOW);
    p.drawImage(piece_Rect3D(sx, sy, *img), *img);
}

void TKZICPaintCtrl::restore_Rect(const QRect &r)
{
    restore_Empty(ctl_board, r);
}

// Works on screen squares and erases before it draws, so a move mark painted into the square
// disappears too. In 3-D the neighbours are read from board as well, which therefore has to match
// what is on screen around the square.
void TKZICPaintCtrl::redraw_Square(int32_t sx, int32_t sy, const TKZICBoard *board, bool iswtDown, bool drawOwn)
{
    if (!sq_Ok(sx, sy) || !ctl_board || ctl_board->img.isNull())
        return;
    const int32_t u = ST_UnitSz;
    const QRect own = get_SquareRect(sx, sy);
    if (!is_3D) {
        restore_Rect(own);
        if (drawOwn) {
            QPainter p(&ctl_board->img);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            paint_Piece(p, sx, sy, screen_Stone(board, sx, sy, iswtDown));
        }
        update_Layer(ctl_board);
        return;
    }
    // a tall piece rises into the square behind it: restore the column of both squares
    restore_Rect(QRect(40 + sx * u, sy * u, u, 2 * u));
    QPainter p(&ctl_board->img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (sy > 0) {
        p.save();
        // The piece behind lost only the part inside its own square. The clip keeps its upper part
        // from being painted a second time, which would thicken half-transparent edges and
        // shadows.
        p.setClipRect(get_SquareRect(sx, sy - 1));
        paint_Piece(p, sx, sy - 1, screen_Stone(board, sx, sy - 1, iswtDown));
        p.restore();
    }
    if (drawOwn)
        paint_Piece(p, sx, sy, screen_Stone(board, sx, sy, iswtDown));
    // The piece in front rises into this square and is painted last, because it is nearer to the
    // viewer; the clip limits it to the part that was erased.
    if (sy < 7) {
        p.save();
        p.setClipRect(own);
        paint_Piece(p, sx, sy + 1, screen_Stone(board, sx, sy + 1, iswtDown));
        p.restore();
    }
    update_Layer(ctl_board);
}

// Shows what board holds on the square; if that is nothing, the result is an empty square.
void TKZICPaintCtrl::Draw_Stone(int32_t x, int32_t y, bool iswtDown, const TKZICBoard *board)
{
    const QPoint s = to_Screen(QPoint(x, y), iswtDown);
    redraw_Square(s.x(), s.y(), board, iswtDown, true);
}

// Leaves the square's own piece out even if board still holds it, so the caller need not change
// the position before lifting a piece.
void TKZICPaintCtrl::clrDraw_Stone(int32_t x, int32_t y, bool iswtDown, const TKZICBoard *board)
{
    const QPoint s = to_Screen(QPoint(x, y), iswtDown);
    redraw_Square(s.x(), s.y(), board, iswtDown, false);
}

void TKZICPaintCtrl::Draw_RepaintAll(const TKZICBoard *board, bool iswtDown)
{
    if (!ctl_board || ctl_board->img.isNull())
        return;
    // The whole background is copied over the layer, which also wipes move marks, captured-piece
    // icons and coordinates; they have to be drawn again afterwards. A null board leaves just the
    // empty board.
    copy_Rect(ctl_board->img, img_bgbmp, ctl_board->img.rect());
    if (ST_UnitSz > 0 && board) {
        QPainter p(&ctl_board->img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // rows from the top, so nearer 3-D pieces overlap farther ones
        for (int32_t sy = 0; sy < 8; ++sy)
            for (int32_t sx = 0; sx < 8; ++sx)
                paint_Piece(p, sx, sy, screen_Stone(board, sx, sy, iswtDown));
    }
    update_Layer(ctl_board);
}

// ---- move marks ----

void TKZICPaintCtrl::Draw_MoveMarks(const QList<QPoint> &marks, const TKZICBoard *board, bool iswtDown)
{
    if (Is_SmallBoard || !ctl_board || ctl_board->img.isNull() || !cc_resmix)
        return;
    const bool targets = setting_SelStMv();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (i > 0 && !targets)
            break;
        const QPoint s = to_Screen(marks[i], iswtDown);
        if (!sq_Ok(s.x(), s.y()))
            continue;
        const QImage &mk = i == 0 ? cc_resmix->IC_MOVMARKSRC : cc_resmix->IC_MOVMARK;
        {
            QPainter p(&ctl_board->img);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            if (!mk.isNull())
                p.drawImage(get_SquareRect(s.x(), s.y()), mk);
            if (!is_3D) {
                paint_Piece(p, s.x(), s.y(), screen_Stone(board, s.x(), s.y(), iswtDown));
            } else {
                const QRect own = get_SquareRect(s.x(), s.y());
                // The mark covered this square alone, so repainting is limited to it: the lower
                // part of the own piece and the head of the piece in front.
                p.setClipRect(own);
                paint_Piece(p, s.x(), s.y(), screen_Stone(board, s.x(), s.y(), iswtDown));
                if (s.y() < 7)
                    paint_Piece(p, s.x(), s.y() + 1, screen_Stone(board, s.x(), s.y() + 1, iswtDown));
            }
        }
    }
    update_Layer(ctl_board);
}

// Restores each square in the list without asking the setting, so marks drawn before the setting
// was switched off still go away.
void TKZICPaintCtrl::clrDraw_MoveMarks(const QList<QPoint> &marks, const TKZICBoard *board, bool iswtDown)
{
    if (Is_SmallBoard || !ctl_board || ctl_board->img.isNull())
        return;
    for (const QPoint &m : marks) {
        const QPoint s = to_Screen(m, iswtDown);
        if (!sq_Ok(s.x(), s.y()))
            continue;
        const QRect own = get_SquareRect(s.x(), s.y());
        restore_Rect(own);
        QPainter p(&ctl_board->img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipRect(own);
        paint_Piece(p, s.x(), s.y(), screen_Stone(board, s.x(), s.y(), iswtDown));
        if (is_3D && s.y() < 7)
            paint_Piece(p, s.x(), s.y() + 1, screen_Stone(board, s.x(), s.y() + 1, iswtDown));
    }
    update_Layer(ctl_board);
}

// ---- status and text marks ----

void TKZICPaintCtrl::Draw_MouseMark(int32_t x, int32_t y, int32_t type)
{
    if (!sq_Ok(x, y) || !ctl_StMKLayer || ctl_StMKLayer->img.isNull() || !cc_resmix)
        return;
    const QImage *mk = type == 1   ? &cc_resmix->IC_LTMARKSRC
                       : type == 2 ? &cc_resmix->IC_LTMARKDST
                       : type == 3 ? &cc_resmix->IC_DKMARK
                                   : nullptr;
    if (!mk || mk->isNull())
        return;
    const int32_t u = ST_UnitSz;
    QPainter p(&ctl_StMKLayer->img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(x * u, y * u, u, u), *mk);
    p.end();
    update_Layer(ctl_StMKLayer);
}

void TKZICPaintCtrl::clrDraw_StsMarkLayer()
{
    clear_Layer(ctl_StMKLayer);
}

int32_t TKZICPaintCtrl::get_ChrMarkFontSize() const
{
    // The limits belong to the larger font: a 49 pixel square gets 18 points, 50 gets 28 and 75
    // gets 32.
    return ST_UnitSz < 50 ? 18 : (ST_UnitSz < 75 ? 28 : 32);
}

void TKZICPaintCtrl::Draw_ChrMark(int32_t x, int32_t y, const QString &text)
{
    if (!sq_Ok(x, y) || !ctl_chrmarks || ctl_chrmarks->img.isNull())
        return;
    const int32_t u = ST_UnitSz, size = get_ChrMarkFontSize();
    QPainter p(&ctl_chrmarks->img);
    // Source mode is needed to erase, since transparent colour laid over the old text in the
    // normal mode would change nothing. The normal mode is set back before the text is drawn.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(x * u + 3, y * u + 3), QPoint(x * u + u - 6, y * u + u - 6)), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(size);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    // Places the top left corner so that one character sits near the middle: u = 75 and size 32
    // give an offset of 37 - 16 = 21 across and 37 - 21 = 16 down.
    const QRect r(x * u + u / 2 - size / 2, y * u + u / 2 - size * 2 / 3, 4 * size, 2 * size);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    update_Layer(ctl_chrmarks);
}

void TKZICPaintCtrl::clrDraw_ChrNumMarks()
{
    clear_Layer(ctl_chrmarks);
}

// ---- captured pieces ----

QRect TKZICPaintCtrl::get_DeadIconRect(int32_t col, int32_t index, bool iswtDown) const
{
    if (index < 0 || (col != KZIC_COL_WHITE && col != KZIC_COL_BLACK) || img_bgbmp.isNull())
        return QRect();
    const bool atBottom = (col == KZIC_COL_WHITE) == iswtDown;
    const int32_t W = img_bgbmp.width(), H = img_bgbmp.height();
    // In 3-D the strip begins one pixel below the top of the board picture, not in the clear room
    // above it.
    const int32_t top = is_3D ? std::max(ST_UnitSz - 39, 1) : 1;
    // A side loses 15 pieces at most: the icons shrink until both strips fit inside the frame.
    const int32_t sz = std::clamp((H - top - 1) / kDeadMax, 1, kDeadIcon);
    if (index >= kDeadMax)
        return QRect();
    if (atBottom)
        return QRect(1, top + sz * index, sz, sz);
    return QRect(W - sz - 1, H - sz * (index + 1) - 1, sz, sz);
}

void TKZICPaintCtrl::Draw_NMDeadInBoard(const KZIC_Stone &st, int32_t index, bool iswtDown)
{
    if (Is_SmallBoard || !setting_DrawDead() || !ctl_board || ctl_board->img.isNull() || !cc_resmix)
        return;
    const QRect r = get_DeadIconRect(st.c_col, index, iswtDown);
    if (r.isEmpty() || st.c_type < KZIC_ST_KING || st.c_type > KZIC_ST_PAWN)
        return;
    const QImage icon = cc_resmix->IC_NMStoneList.value(st.c_type - 1 + (st.c_col == KZIC_COL_BLACK ? 6 : 0));
    if (icon.isNull())
        return;
    QPainter p(&ctl_board->img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, icon);
    p.end();
    update_Layer(ctl_board);
}

void TKZICPaintCtrl::Draw_NMDeadInBoard(const QList<KZIC_Stone> &list, bool iswtDown)
{
    // The place in the list is the place in the strip, so a piece that cannot be drawn leaves a
    // gap. A list should hold one colour, as index is not counted per colour.
    for (qsizetype i = 0; i < list.size(); ++i)
        Draw_NMDeadInBoard(list[i], int32_t(i), iswtDown);
}

void TKZICPaintCtrl::Draw_NMDeadInBoard(const QList<KZIC_Stone> &bklist, const QList<KZIC_Stone> &wtlist, bool iswtDown)
{
    Draw_NMDeadInBoard(bklist, iswtDown);
    Draw_NMDeadInBoard(wtlist, iswtDown);
}

// Does not ask the setting, so icons drawn while it was on can still be removed.
void TKZICPaintCtrl::Draw_ClrNMDeadInBoard(int32_t col, int32_t index, bool iswtDown)
{
    const QRect r = get_DeadIconRect(col, index, iswtDown);
    if (r.isEmpty())
        return;
    restore_Rect(r);
    update_Layer(ctl_board);
}

// ---- coordinates ----

void TKZICPaintCtrl::Draw_BoardCod()
{
    if (Is_SmallBoard || !ctl_board || ctl_board->img.isNull() || ST_UnitSz <= 0)
        return;
    const int32_t u = ST_UnitSz, top = get_SquareTop(), H = ctl_board->img.height();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setBold(true);
    QPainter p(&ctl_board->img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(QColor(255, 255, 0));
    // Measured for this image, so the text size agrees with the resolution the painter uses.
    const QFontMetrics fm(f, &ctl_board->img);
    const int32_t a = fm.horizontalAdvance(QLatin1Char('A')), h = fm.height();
    for (int32_t i = 1; i <= 8; ++i) {
        // The top row is i = 1: it reads 8 with white at the bottom and 1 with black there. The
        // files below turn in the same way, starting with A or with H.
        const int32_t rank = white_IsDown ? 9 - i : i;
        // Right-aligned with a gap before the a-file, whatever the font's width.
        p.drawText(QRect(0, (i - 1) * u + top + (u - h) / 2, 40 - kCodGap, h), Qt::AlignRight | Qt::AlignTop,
                   QString::number(rank));
    }
    for (int32_t i = 0; i < 8; ++i) {
        const QChar file(white_IsDown ? 'A' + i : 'H' - i);
        p.drawText(QRect(40 + (u - a) / 2 + i * u, H - 40 + 3, 3 * a, h), Qt::AlignLeft | Qt::AlignTop, QString(file));
    }
    p.end();
    update_Layer(ctl_board);
}

// Restores the left and bottom margins. Captured-piece icons at the left edge are erased with the
// digits and need drawing again; those at the right are untouched, since on a 680 wide board the
// bottom strip ends at x = 639 and full-size icons start at 651.
void TKZICPaintCtrl::clnDraw_BoardCod()
{
    if (!ctl_board || img_bgbmp.isNull())
        return;
    const int32_t W = img_bgbmp.width(), H = img_bgbmp.height();
    restore_Rect(QRect(QPoint(0, 0), QPoint(40, H - 1)));
    restore_Rect(QRect(QPoint(0, H - 40), QPoint(W - 41, H - 1)));
    update_Layer(ctl_board);
}

// ---- animation ----

bool TKZICPaintCtrl::is_Moving() const
{
    // The running timer is the one record of a move in progress; no separate flag has to be kept
    // in step with it.
    return ctl_tm->isActive();
}

void TKZICPaintCtrl::play_Sound(int32_t sound)
{
    if (!is_SdPlay || Is_SmallBoard || !Board_Host || !cc_resmix)
        return;
    // 1 is a plain move, 2 a capture, 3 a check. Other numbers, such as the initial -1 of
    // mv_sound, stay silent.
    if (sound == 1)
        Board_Host->play_ICSound(cc_resmix->WAVEHANDLE_IC_GO);
    else if (sound == 2)
        Board_Host->play_ICSound(cc_resmix->WAVEHANDLE_IC_EAT);
    else if (sound == 3)
        Board_Host->play_ICSound(cc_resmix->WAVEHANDLE_IC_CHK);
}

// Shows a move that board already contains. Without animation the squares are drawn at once;
// otherwise the position during the slide is rebuilt in mv_srcbd, the piece is put on the sliding
// layer and the timer does the rest. marks are the move marks to remove, and sound is played on
// arrival.
void TKZICPaintCtrl::Draw_StoneMove(const KZIC_MOVPOS &mv, const KZIC_Stone &mover, const KZIC_Stone &dead,
                                    const QList<QPoint> &marks, bool iswtDown, const TKZICBoard *board, int32_t sound)
{
    if (!CKZICLogicDef::is_OnBoard(mv.src_pos) || !CKZICLogicDef::is_OnBoard(mv.dst_pos))
        return;
    // An earlier slide is finished first, because it still needs the mv_ fields that are
    // overwritten below. That also draws its status marks, which the next line removes.
    to_StopMoveStone();
    clrDraw_StsMarkLayer();
    clrDraw_Stone(mv.src_pos.x(), mv.src_pos.y(), iswtDown, board);
    const QPoint ss = to_Screen(mv.src_pos, iswtDown), sd = to_Screen(mv.dst_pos, iswtDown);
    // True for a capture whose victim is not on the target square, as in en passant: a pawn going
    // from e5 to d6 takes the one on d5, which must be cleared separately.
    const bool deadElsewhere =
        CKZICLogicDef::is_ValidStone(dead) && CKZICLogicDef::is_OnBoard(dead.c_pos) && dead.c_pos != mv.dst_pos;
    const bool animate = cc_resmix && cc_resmix->IC_StoneMove && !Is_SmallBoard && ST_UnitSz > 0 && ctl_stMoveImg;
    if (!animate) {
        clrDraw_MoveMarks(marks, board, iswtDown);
        if (deadElsewhere)
            clrDraw_Stone(dead.c_pos.x(), dead.c_pos.y(), iswtDown, board);
        Draw_Stone(mv.dst_pos.x(), mv.dst_pos.y(), iswtDown, board);
        play_Sound(sound);
        Draw_MouseMark(ss.x(), ss.y(), 1);
        Draw_MouseMark(sd.x(), sd.y(), 2);
        return;
    }
    const int32_t u = ST_UnitSz;
    // the sliding piece
    clear_Image(ctl_stMoveImg->img);
    if (const QImage *img = piece_Image(mover)) {
        QPainter p(&ctl_stMoveImg->img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (is_3D) {
            const int32_t e = img->width() > 0 ? int32_t(int64_t(img->height()) * u / img->width()) : 0;
            // Same placing as piece_Rect3D, taken within an image two squares high whose lower
            // half is the piece's square.
            const int32_t y0 = 2 * u - e - u / 10;
            if (!cc_resmix->IC_3DSHADOW.isNull()) {
                const QImage &sh = cc_resmix->IC_3DSHADOW;
                const int32_t es = sh.width() > 0 ? int32_t(int64_t(sh.height()) * u / sh.width()) : 0;
                p.drawImage(QRect(0, 2 * u - es - u / 10, u, es), sh);
            }
            p.drawImage(QRect(0, y0, u, e), *img);
        } else {
            p.drawImage(QRect(0, 0, u, u), *img);
        }
    }
    const QPoint origin = ctl_board->pos();
    // In 3-D the layer starts one square above the piece's square: with u = 80, row 3 has its top
    // at y = 320 and the layer is placed at 240.
    ctl_stMoveImg->move(origin.x() + 40 + u * ss.x(), origin.y() + (is_3D ? u * ss.y() : 40 + u * ss.y()));

    // Pixels per tick, rounded down: u = 75 gives 15. What rounding loses does not matter in the
    // end, as the arrived piece is drawn on its exact square.
    const int32_t s = u / kAnimDiv;
    const int32_t dx = std::abs(sd.x() - ss.x()), dy = std::abs(sd.y() - ss.y());
    const int32_t sgx = sd.x() < ss.x() ? -1 : 1, sgy = sd.y() < ss.y() ? -1 : 1;
    if ((dx == 2 && dy == 1) || (dx == 1 && dy == 2)) {
        // A knight takes ten ticks, a full step along the long side and half a step along the
        // short one. With s = 15 it covers 150 pixels, two squares, one way and 10 * 7 = 70 of 75
        // the other.
        mvstep_ct = 2 * kAnimDiv;
        mvstep_x = sgx * (dx == 2 ? s : s / 2);
        mvstep_y = sgy * (dy == 2 ? s : s / 2);
    } else if (dx == 0 || dy == 0) {
        // Three squares along a file take 15 ticks of 15 pixels, 225 in all. Equal squares give 0
        // ticks, and the first timer call then ends the move.
        mvstep_ct = kAnimDiv * (dx + dy);
        mvstep_x = dx ? sgx * s : 0;
        mvstep_y = dy ? sgy * s : 0;
    } else {
        // diagonal; any other shape slides along both axes for the longer distance
        mvstep_ct = kAnimDiv * std::max(dx, dy);
        mvstep_x = sgx * s * dx / std::max(dx, dy);
        mvstep_y = sgy * s * dy / std::max(dx, dy);
    }
    // Longer moves tick faster so that they do not drag: one square takes 5 * 35 = 175 ms, four
    // take 20 * 20 = 400 ms and seven take 35 * 16 = 560 ms.
    ctl_tm->setInterval(mvstep_ct <= 10 ? 35 : (mvstep_ct <= 20 ? 20 : 16));

    mv_movs = mv;
    // Kept as screen squares, which the status marks need at the end; the orientation is stored
    // beside them so that to_StopMoveStone can turn them back.
    mv_movs.src_pos = ss;
    mv_movs.dst_pos = sd;
    mv_sound = sound;
    mv_deadstoen = dead;
    mv_iswtdown = iswtDown;
    // the position as it looks while the piece slides: the captured piece stays until it arrives
    mv_srcbd->copy_OneBoard(board);
    mv_srcbd->the_borad[mv.dst_pos.x()][mv.dst_pos.y()] = KZIC_Stone();
    if (CKZICLogicDef::is_ValidStone(dead) && CKZICLogicDef::is_OnBoard(dead.c_pos))
        mv_srcbd->the_borad[dead.c_pos.x()][dead.c_pos.y()] = dead;
    // The source was already cleared using board, but in 3-D that painted neighbours from the
    // position after the move. This call repaints them as they look during the slide.
    clrDraw_Stone(mv.src_pos.x(), mv.src_pos.y(), iswtDown, mv_srcbd.get());
    clrDraw_MoveMarks(marks, mv_srcbd.get(), iswtDown);
    KZIC_Stone arrived = mover;
    arrived.c_pos = mv.dst_pos;
    // With the squares painted, mv_srcbd becomes the final position, from which to_StopMoveStone
    // draws.
    mv_srcbd->the_borad[mv.dst_pos.x()][mv.dst_pos.y()] = arrived;
    if (deadElsewhere)
        mv_srcbd->the_borad[dead.c_pos.x()][dead.c_pos.y()] = KZIC_Stone();
    ctl_stMoveImg->show();
    ctl_stMoveImg->raise();
    update_Layer(ctl_stMoveImg);
    ctl_tm->start();
}

void TKZICPaintCtrl::ctl_tmTimer()
{
    // One tick more than the number of steps is needed: it finds the counter at 0 and finishes the
    // move.
    if (mvstep_ct <= 0) {
        to_StopMoveStone();
        return;
    }
    if (ctl_stMoveImg)
        ctl_stMoveImg->move(ctl_stMoveImg->pos() + QPoint(mvstep_x, mvstep_y));
    --mvstep_ct;
}

// Completes a slide, whether it has run its course or is cut short, by drawing the final squares
// directly. Without a running timer it does nothing, so repeated calls do not repeat the sound or
// the marks.
void TKZICPaintCtrl::to_StopMoveStone()
{
    if (!ctl_tm->isActive())
        return;
    ctl_tm->stop();
    if (ctl_stMoveImg)
        ctl_stMoveImg->hide();
    // board squares of the kept screen squares, under the orientation the move started with
    const QPoint bd = to_Screen(mv_movs.dst_pos, mv_iswtdown);
    if (CKZICLogicDef::is_ValidStone(mv_deadstoen) && CKZICLogicDef::is_OnBoard(mv_deadstoen.c_pos)
        && mv_deadstoen.c_pos != bd)
        clrDraw_Stone(mv_deadstoen.c_pos.x(), mv_deadstoen.c_pos.y(), mv_iswtdown, mv_srcbd.get());
    Draw_Stone(bd.x(), bd.y(), mv_iswtdown, mv_srcbd.get());
    play_Sound(mv_sound);
    clrDraw_StsMarkLayer();
    Draw_MouseMark(mv_movs.src_pos.x(), mv_movs.src_pos.y(), 1);
    Draw_MouseMark(mv_movs.dst_pos.x(), mv_movs.dst_pos.y(), 2);
}

void TKZICPaintCtrl::clrDraw_MoveStoneImg()
{
    if (!ctl_stMoveImg)
        return;
    // Empties and hides the sliding piece without touching the timer; ending a move is the work of
    // to_StopMoveStone.
    clear_Image(ctl_stMoveImg->img);
    ctl_stMoveImg->hide();
}

void TKZICPaintCtrl::set_Visible(bool val)
{
    set_LayersVisible(val);
    if (!cc_resmix)
        return;
    // a show without a hide before it leaves the shared switch alone
    if (!val && !sdmv_saved) {
        sdmvav_temp = cc_resmix->IC_StoneMove;
        sdmv_saved = true;
        cc_resmix->IC_StoneMove = false;
    } else if (val && sdmv_saved) {
        cc_resmix->IC_StoneMove = sdmvav_temp;
        sdmv_saved = false;
    }
}
