// Boards with pieces drawn from the default set, kept as artifacts to look at.
#include "ResFixture.h"
#include "CShippedFiles.h"

#include <QFont>
#include <QPainter>

namespace {

// Loads one game kind through all stages. The caller owns the result; a failed stage gives null,
// which the tests catch with ASSERT_TRUE.
TTenroResourceMIX *loadKind(const TProgramDir &dir, int kind)
{
    auto *mix = new TTenroResourceMIX(dir.path(), kind, true);
    if (!runAllStages(*mix)) {
        delete mix;
        return nullptr;
    }
    return mix;
}

bool saveArtifact(const QImage &img, const QString &name)
{
    // QImage::save() does not create folders, so the artifact folder is made first.
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    return img.save(QStringLiteral(TENRO_ARTIFACT_DIR "/") + name, "PNG");
}

// Draws the piece over a soft shadow of its own shape, moved right and down by off pixels.
void drawShadowed(QPainter &p, const QImage &piece, const QRectF &r, double off)
{
    QImage sh = piece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter sp(&sh);
    // SourceIn keeps the alpha of the copy and replaces its colour, so the black fill takes the
    // outline of the piece. Where the piece is opaque the shadow has alpha 90, and where it is
    // clear nothing is drawn.
    sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
    sp.fillRect(sh.rect(), QColor(0, 0, 0, 90));
    // The painter must let go of sh before sh is drawn as a picture itself.
    sp.end();
    p.drawImage(r.translated(off, off), sh);
    p.drawImage(r, piece);
}

} // namespace

TEST(BoardPictures, GoBoardWithStones)
{
    TProgramDir dir;
    std::unique_ptr<TTenroResourceMIX> mix(loadKind(dir, 0));
    ASSERT_TRUE(mix);
    // 19 lines have 18 gaps between them, so the side is 2 * 36 + 18 * 34 = 684 pixels.
    const int n = 19, cell = 34, m = 36, size = 2 * m + (n - 1) * cell;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(img.rect(), mix->get_BoardImg());
    p.setPen(QPen(QColor(40, 26, 10), 1.1));
    for (int i = 0; i < n; ++i) {
        p.drawLine(QPointF(m, m + i * cell), QPointF(m + (n - 1) * cell, m + i * cell));
        p.drawLine(QPointF(m + i * cell, m), QPointF(m + i * cell, m + (n - 1) * cell));
    }
    p.setPen(QPen(QColor(40, 26, 10), 2.2));
    p.drawRect(QRectF(m, m, (n - 1) * cell, (n - 1) * cell));
    p.setBrush(QColor(40, 26, 10));
    // Counted from 0, these are the 4th, 10th and 16th lines, whose crossings give the nine star
    // points.
    for (int x : {3, 9, 15})
        for (int y : {3, 9, 15})
            p.drawEllipse(QPointF(m + x * cell, m + y * cell), 4, 4);
    QFont f;
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(60, 40, 20));
    const QString cols = QStringLiteral("ABCDEFGHJKLMNOPQRST");
    for (int i = 0; i < n; ++i) {
        p.drawText(QRectF(m + i * cell - 10, 4, 20, 20), Qt::AlignCenter, cols.mid(i, 1));
        // Rows are numbered from the bottom: the top line, i = 0, gets 19 and the last one gets 1.
        p.drawText(QRectF(4, m + i * cell - 10, 24, 20), Qt::AlignCenter, QString::number(n - i));
    }
    // An opening with a fight in the corner.
    const int moves[][2] = {{15, 3},  {3, 15},  {16, 15}, {3, 2},   {2, 4},   {5, 3},   {14, 16}, {15, 14},
                            {14, 14}, {16, 16}, {17, 16}, {16, 17}, {15, 16}, {17, 17}, {14, 15}, {2, 14},
                            {3, 13},  {2, 3},   {9, 9},   {13, 2},  {14, 2},  {13, 3},  {14, 5},  {16, 10}};
    const int count = int(sizeof(moves) / sizeof(moves[0]));
    for (int k = 0; k < count; ++k) {
        // Black moves first, so even indexes are black. The list is in playing order, and its last
        // entry also gets the red ring.
        const QImage &st = k % 2 == 0 ? mix->get_BKStoneImg() : mix->get_WTStoneImg();
        // Centres a stone one pixel smaller than the cell on its crossing. For column 15 the
        // crossing is at 36 + 15 * 34 = 546, the stone starts at 529.5 and is 33 wide, so its
        // middle is 546 again.
        const QRectF r(m + moves[k][0] * cell - cell / 2.0 + 0.5, m + moves[k][1] * cell - cell / 2.0 + 0.5, cell - 1,
                       cell - 1);
        drawShadowed(p, st, r, 2);
    }
    const auto &last = moves[count - 1];
    p.setPen(QPen(QColor(220, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(m + last[0] * cell, m + last[1] * cell), 7, 7);
    // Painting has to be finished before the picture is written.
    p.end();
    EXPECT_TRUE(saveArtifact(img, "go_board.png"));
}

TEST(BoardPictures, ChineseChessBoardWithPieces)
{
    TProgramDir dir;
    std::unique_ptr<TTenroResourceMIX> mix(loadKind(dir, 1));
    ASSERT_TRUE(mix);
    // Pieces stand on the crossings: 9 columns and 10 rows make 8 by 9 cells, so the board is 568
    // by 628 pixels.
    const int cell = 60, m = 44, w = 2 * m + 8 * cell, h = 2 * m + 9 * cell;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(img.rect(), mix->img_bg.value(1));
    const QColor ink(70, 36, 12);
    p.setPen(QPen(ink, 1.4));
    // Turns a column and row into pixels. Fractions are allowed, which places the river texts
    // between the lines.
    auto pt = [&](double c, double r) { return QPointF(m + c * cell, m + r * cell); };
    for (int r = 0; r < 10; ++r)
        p.drawLine(pt(0, r), pt(8, r));
    // Only the two edge columns run from top to bottom. The inner ones break between rows 4 and 5,
    // where the river is.
    for (int c = 0; c < 9; ++c) {
        if (c == 0 || c == 8) {
            p.drawLine(pt(c, 0), pt(c, 9));
        } else {
            p.drawLine(pt(c, 0), pt(c, 4));
            p.drawLine(pt(c, 5), pt(c, 9));
        }
    }
    // The palaces span columns 3 to 5, on rows 0 to 2 at the top and 7 to 9 at the bottom; each
    // gets two diagonals.
    for (int top : {0, 7}) {
        p.drawLine(pt(3, top), pt(5, top + 2));
        p.drawLine(pt(5, top), pt(3, top + 2));
    }
    p.setPen(QPen(ink, 3));
    p.drawRect(QRectF(pt(0, 0) - QPointF(5, 5), pt(8, 9) + QPointF(5, 5)));
    // The texts fill the gap from row 4.05 to 4.95. They cover columns 0.6 to 3.4 and 4.6 to 7.4,
    // so they lie evenly on both sides of the middle column.
    p.drawImage(QRectF(pt(0.6, 4.05), QSizeF(cell * 2.8, cell * 0.9)), mix->CC_ChuHe);
    p.drawImage(QRectF(pt(4.6, 4.05), QSizeF(cell * 2.8, cell * 0.9)), mix->CC_HanJie);
    // Start position after a central cannon and a horse: black on top, red below.
    struct Pc
    {
        // Index in the piece set, column and row. In the table, 0 to 6 are the red pieces and 7 to
        // 13 the black ones.
        int i, c, r;
    };
    const Pc pcs[] = {
        {11, 0, 0}, {10, 1, 0}, {9, 2, 0},  {8, 3, 0},  {7, 4, 0},  {8, 5, 0},  {9, 6, 0},  {11, 8, 0},
        {10, 6, 2}, {12, 1, 2}, {12, 7, 2}, {13, 0, 3}, {13, 2, 3}, {13, 4, 3}, {13, 6, 3}, {13, 8, 3},
        {4, 0, 9},  {3, 1, 9},  {2, 2, 9},  {1, 3, 9},  {0, 4, 9},  {1, 5, 9},  {2, 6, 9},  {3, 7, 9},
        {4, 8, 9},  {5, 4, 7},  {5, 7, 7},  {6, 0, 6},  {6, 2, 6},  {6, 4, 6},  {6, 6, 6},  {6, 8, 6},
    };
    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the test.
    const QList<QImage> &set = mix->CC_StoneList.value(0);
    for (const Pc &pc : pcs)
        drawShadowed(p, set.value(pc.i),
                     QRectF(pt(pc.c, pc.r) - QPointF(cell * 0.46, cell * 0.46), QSizeF(cell * 0.92, cell * 0.92)), 3);
    p.end();
    EXPECT_TRUE(saveArtifact(img, "cchess_board.png"));
}

namespace {

// Paints an empty board of n by n squares with a margin m. In a board entry, picture 0 is the
// ground under everything, 1 goes on squares where row + column is even, the top left one
// included, and 2 on the others.
QImage squaresBoard(const TTenroResourceMIX &mix, int boardIndex, int n, int cell, int m)
{
    const QList<QImage> &b = mix.IC_BoardList.value(boardIndex);
    const int size = 2 * m + n * cell;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(img.rect(), b.value(0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            p.drawImage(QRect(m + c * cell, m + r * cell, cell, cell), (r + c) % 2 == 0 ? b.value(1) : b.value(2));
    p.setPen(QPen(QColor(30, 16, 6), 2));
    // The frame runs just outside the squares, so it does not cover their edge pixels.
    p.drawRect(QRect(m - 1, m - 1, n * cell + 2, n * cell + 2));
    return img;
}

} // namespace

TEST(BoardPictures, ChessBoardWithPieces)
{
    TProgramDir dir;
    std::unique_ptr<TTenroResourceMIX> mix(loadKind(dir, 2));
    ASSERT_TRUE(mix);
    const int cell = 72, m = 30;
    QImage img = squaresBoard(*mix, 0, 8, cell, m);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f;
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 235, 200));
    for (int i = 0; i < 8; ++i) {
        p.drawText(QRect(m + i * cell, m + 8 * cell + 4, cell, 22), Qt::AlignCenter, QString(QChar('a' + i)));
        // Row 0 is drawn at the top and is rank 8, so the number counts down as i grows.
        p.drawText(QRect(4, m + i * cell, 22, cell), Qt::AlignCenter, QString::number(8 - i));
    }
    // The Ruy Lopez after 3.Bb5: indices 0-5 white K Q B N R P, 6-11 black.
    const char *rows[8] = {"r.bqkbnr", "pppp.ppp", "..n.....", ".B..p...",
                           "....P...", ".....N..", "PPPP.PPP", "RNBQK..R"};
    // The position of a letter in this string is its index in a piece set: K gives 0, P gives 5
    // and k gives 6.
    const QString order = QStringLiteral("KQBNRPkqbnrp");
    // Last move f1-b5 marked.
    p.drawImage(QRect(m + 5 * cell, m + 7 * cell, cell, cell), mix->IC_LTMARKSRC);
    // Column 1 of row 3 is b5, column 5 of row 7 is f1. Both marks are drawn before the pieces, so
    // the bishop stands on top of its mark.
    p.drawImage(QRect(m + 1 * cell, m + 3 * cell, cell, cell), mix->IC_LTMARKDST);
    const QList<QImage> &set = mix->IC_PtStoneList.value(mix->IC_PtStoneList.size() - 1);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // A dot is not in the order string, so indexOf() gives -1 and the square stays empty.
            const int k = order.indexOf(QLatin1Char(rows[r][c]));
            if (k >= 0)
                p.drawImage(QRect(m + c * cell + 2, m + r * cell + 2, cell - 4, cell - 4), set.value(k));
        }
    p.end();
    EXPECT_TRUE(saveArtifact(img, "chess_board.png"));

    // The relief set on the second board, for comparison.
    QImage img3 = squaresBoard(*mix, 1, 8, cell, m);
    QPainter p3(&img3);
    p3.setRenderHint(QPainter::SmoothPixmapTransform);
    const QList<QImage> &set3 = mix->IC_3DStoneList.value(0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const int k = order.indexOf(QLatin1Char(rows[r][c]));
            if (k < 0)
                continue;
            // The shadow lies at the foot of the square, from 22 pixels above its lower edge to 2
            // below, and must be drawn before the piece that stands on it.
            p3.drawImage(QRect(m + c * cell + 4, m + r * cell + cell - 22, cell - 8, 24), mix->IC_3DSHADOW);
            p3.drawImage(QRect(m + c * cell + 2, m + r * cell + 2, cell - 4, cell - 4), set3.value(k));
        }
    p3.end();
    EXPECT_TRUE(saveArtifact(img3, "chess_board_relief.png"));
}

TEST(BoardPictures, DraughtsBoardWithPieces)
{
    TProgramDir dir;
    std::unique_ptr<TTenroResourceMIX> mix(loadKind(dir, 3));
    ASSERT_TRUE(mix);
    const int cell = 56, m = 24;
    QImage img = squaresBoard(*mix, 0, 10, cell, m);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The loop below uses picture 0 for white and 2 for black.
    const QList<QImage> &set = mix->PD_StnList.value(0);
    // The last move's squares under the pieces.
    p.drawImage(QRect(m + 5 * cell, m + 6 * cell, cell, cell), mix->PD_LSTMV_SRC);
    // Both marked squares fit the position below: row 6, column 5 is left empty and row 4, column
    // 5 holds a white piece.
    p.drawImage(QRect(m + 5 * cell, m + 4 * cell, cell, cell), mix->PD_LSTMV_DST);
    // Dark squares hold the pieces: black on rows 0-3, white on rows 6-9, a few moves played.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // An even sum is a light square, by the same rule as in squaresBoard(), and never
            // holds a piece.
            if ((r + c) % 2 == 0)
                continue;
            // -1 means empty. The later conditions overwrite the earlier ones, so the rows are
            // filled first and single squares are changed after that.
            int k = -1;
            if (r <= 3)
                k = 2;
            if (r >= 6)
                k = 0;
            // Takes away pieces that the row rules have just placed, so it has to follow them.
            if ((r == 3 && c == 4) || (r == 6 && c == 5) || (r == 6 && c == 1))
                k = -1;
            if (r == 4 && (c == 3 || c == 5))
                k = r == 4 && c == 5 ? 0 : 2;
            if (r == 5 && c == 2)
                k = 0;
            if (k >= 0)
                drawShadowed(p, set.value(k), QRectF(m + c * cell + 3, m + r * cell + 3, cell - 6, cell - 6), 2);
        }
    // Pictures 1 and 3 do not occur in the loop. They go on two dark squares it leaves empty, so
    // that all four pictures of the set are seen.
    drawShadowed(p, set.value(1), QRectF(m + 9 * cell + 3, m + 4 * cell + 3, cell - 6, cell - 6), 2);
    drawShadowed(p, set.value(3), QRectF(m + 0 * cell + 3, m + 5 * cell + 3, cell - 6, cell - 6), 2);
    p.end();
    EXPECT_TRUE(saveArtifact(img, "draughts_board.png"));
}

// The room-icon cells masked as the main window masks them, and the title icons, six times enlarged.
TEST(BoardPictures, SmallIconsEnlarged)
{
    auto c = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROC.rcc"));
    auto exe = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROEXE.rcc"));
    ASSERT_TRUE(c && exe);
    // ARGB32 gives the cells an alpha channel, which the masking below needs to clear pixels.
    const QImage strip = QImage::fromData(c->get_Data("BITMAP", 4000)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(strip.size(), QSize(360, 90));
    // Each cell is enlarged to 108 pixels and followed by a gap of 8, so the pitch is 116.
    const int z = 6, pitch = 18 * z + 8;
    QImage img(20 * pitch + 8, 5 * pitch + 20 * z + 16, QImage::Format_RGB32);
    img.fill(QColor(200, 206, 214));
    QPainter p(&img);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (int i = 0; i < 100; ++i) {
        // The strip has 20 cells in a row: cell 23 is column 3 of row 1 and starts at (54, 18).
        QImage cell = strip.copy(18 * (i % 20), 18 * (i / 20), 18, 18);
        // The bottom-left pixel gives the mask colour. It is read before the loop, because the
        // loop clears that pixel too.
        const QRgb key = cell.pixel(0, 17);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                if (cell.pixel(x, y) == key)
                    cell.setPixel(x, y, 0);
        const QRect r(8 + (i % 20) * pitch, 8 + (i / 20) * pitch, 18 * z, 18 * z);
        // The white ground shows through wherever the mask has cleared the cell.
        p.fillRect(r, Qt::white);
        p.drawImage(r, cell);
        p.setPen(QColor(120, 120, 120));
        p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(i));
    }
    for (int k = 0; k < 5; ++k) {
        const QImage ic = QImage::fromData(exe->get_Data("PNG", 7001 + k));
        // The five title icons form a sixth row below the cells, at y = 8 + 5 * 116 = 588. They
        // end at 708, within the picture height of 716.
        const QRect r(8 + k * (20 * z + 8), 8 + 5 * pitch, 20 * z, 20 * z);
        p.fillRect(r, QColor(40, 70, 120));
        p.drawImage(r, ic);
    }
    p.end();
    EXPECT_TRUE(saveArtifact(img, "small_icons.png"));
}
