// The default chess pieces as drawn on the default boards: legible on both square colours and
// the bishop told from the pawn at the smallest size.
#include "CTenroResourceMIX.h"
#include "CShippedFiles.h"
#include "CTextContrast.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_default_pieces {

// Mean colour of the opaque pixels of a piece.
QRgb meanBody(const QImage &piece)
{
    const QImage img = piece.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 200)
                continue;
            r += qRed(c), g += qGreen(c), b += qBlue(c), n += 1;
        }
    return n > 0 ? qRgb(int(r / n), int(g / n), int(b / n)) : qRgb(0, 0, 0);
}

QRgb meanOf(const QImage &img)
{
    return meanBody(img.convertToFormat(QImage::Format_RGB32));
}

// The piece drawn on a square of that colour and scaled to side pixels, as the board shows it.
QImage onSquare(const QImage &piece, QRgb square, int side)
{
    QImage img(piece.size(), QImage::Format_RGB32);
    img.fill(square);
    QPainter p(&img);
    p.drawImage(0, 0, piece);
    p.end();
    return img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Share of the pixels in which two small pictures differ clearly.
double difference(const QImage &a, const QImage &b)
{
    int diff = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diff += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return double(diff) / (a.width() * a.height());
}

class DefaultPieces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            QFile::copy(tenro_ShippedDir() + QStringLiteral("KZICS.rcc"), dir.filePath(QStringLiteral("KZICS.rcc"))));
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 0, false);
        res->load_icres();
        ASSERT_TRUE(res->res_OK) << res->res_err_str.toStdString();
        ASSERT_FALSE(res->IC_PtStoneList.isEmpty());
        ASSERT_FALSE(res->IC_BoardList.isEmpty());
    }
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
};

// Names of the twelve pieces: white king to pawn, then black.
const char *const kNames[12] = {"wK", "wQ", "wB", "wN", "wR", "wP", "bK", "bQ", "bB", "bN", "bR", "bP"};

// Share of a piece's edge (its opaque pixels next to a clear one) at 3 : 1 or more against the
// square: the outline that shows the shape.
double edgeShare(const QImage &piece, QRgb square)
{
    const QImage img = piece.convertToFormat(QImage::Format_ARGB32);
    int good = 0, n = 0;
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 1; x + 1 < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 200)
                continue;
            const bool edge = qAlpha(img.pixel(x - 1, y)) < 60 || qAlpha(img.pixel(x + 1, y)) < 60
                              || qAlpha(img.pixel(x, y - 1)) < 60 || qAlpha(img.pixel(x, y + 1)) < 60;
            if (!edge)
                continue;
            ++n;
            good += tenro_Contrast(c | 0xff000000u, square) >= 3.0;
        }
    return n ? double(good) / n : 0;
}

TEST_F(DefaultPieces, EveryPieceStandsOutOnBothSquareColours)
{
    for (qsizetype set = 0; set < res->IC_PtStoneList.size(); ++set)
        for (qsizetype bd = 0; bd < res->IC_BoardList.size(); ++bd) {
            const QRgb light = meanOf(res->IC_BoardList[bd][1]), dark = meanOf(res->IC_BoardList[bd][2]);
            for (int i = 0; i < 12; ++i) {
                const QImage &pc = res->IC_PtStoneList[set][i];
                // The outline shows the shape on either square.
                for (QRgb sq : {light, dark})
                    EXPECT_GE(edgeShare(pc, sq), 0.8) << set << bd << kNames[i] << (sq == light ? " light" : " dark");
                // A dark piece's body is no shade of the dark square: the piece reads as a mass.
                if (i >= 6) {
                    EXPECT_GE(tenro_Contrast(meanBody(pc), dark), 3.0) << set << bd << kNames[i];
                }
            }
        }
}

TEST_F(DefaultPieces, TheBishopIsToldFromThePawnAtTheSmallestSize)
{
    const int smallest = 16; // a square of the smallest board, a captured-piece icon
    QList<QList<QImage>> sets = res->IC_PtStoneList;
    sets.append(res->IC_NMStoneList);
    for (qsizetype set = 0; set < sets.size(); ++set)
        for (qsizetype bd = 0; bd < res->IC_BoardList.size(); ++bd)
            for (int square : {1, 2})
                for (int colour : {0, 6}) {
                    const QRgb sq = meanOf(res->IC_BoardList[bd][square]);
                    const QImage bishop = onSquare(sets[set][2 + colour], sq, smallest);
                    const QImage pawn = onSquare(sets[set][5 + colour], sq, smallest);
                    // A bishop without its slit differed from the pawn in 4 to 9 % of the pixels.
                    EXPECT_GE(difference(bishop, pawn), 0.095) << set << " " << bd << " " << square << " " << colour;
                }
}

} // namespace test_default_pieces
