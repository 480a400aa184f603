#pragma once
// Positions written as FEN (xiangqi letters: K advisor A elephant B horse N chariot R cannon C
// soldier P; capitals red, rows from black's back row y=0 down to red's y=9) and moves in the
// engine notation ("h2e2": file a-i, rank 1-10 counted from red's side).
#include "CKZCCBoard.h"
#include "CTenroContext.h"
#include "ILangDic.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace cctest {

inline int32_t kindOfLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'k': return KZCC_ST_KING;
    case 'a': return KZCC_ST_SHI;
    case 'b': return KZCC_ST_XIANG;
    case 'n': return KZCC_ST_MA;
    case 'r': return KZCC_ST_CHE;
    case 'c': return KZCC_ST_PAO;
    case 'p': return KZCC_ST_BING;
    default: return 0;
    }
}

inline QChar letterOfKind(int32_t kind, int32_t col)
{
    static const char letters[] = " kabnrcp";
    if (kind < 1 || kind > 7)
        return QLatin1Char('?');
    const QChar c = QLatin1Char(letters[kind]);
    return col == KZCC_COL_RED ? c.toUpper() : c;
}

struct FenPos
{
    KZCCStoneList stones;
    int32_t toMove = KZCC_COL_RED;
};

// Pieces get ids in reading order, red from 101 and black from 201, so that chases count.
inline std::optional<FenPos> parseFen(const QString &fen)
{
    const QStringList parts = fen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    const QStringList rows = parts[0].split(QLatin1Char('/'));
    if (rows.size() != KZCC_BD_ROWS)
        return std::nullopt;
    FenPos out;
    int32_t nextRed = 101, nextBlack = 201;
    for (int y = 0; y < KZCC_BD_ROWS; ++y) {
        int x = 0;
        for (QChar c : rows[y]) {
            if (c.isDigit()) {
                x += c.digitValue();
                continue;
            }
            const int32_t kind = kindOfLetter(c);
            if (kind == 0 || x >= KZCC_BD_COLS)
                return std::nullopt;
            const int32_t col = c.isUpper() ? KZCC_COL_RED : KZCC_COL_BLACK;
            out.stones.append(CSCCStone(kind, col, col == KZCC_COL_RED ? nextRed++ : nextBlack++, QPoint(x, y)));
            ++x;
        }
        if (x != KZCC_BD_COLS)
            return std::nullopt;
    }
    if (parts.size() > 1)
        out.toMove = parts[1] == QLatin1String("b") ? KZCC_COL_BLACK : KZCC_COL_RED;
    return out;
}

// Loads the position; false for a FEN that does not parse.
inline bool loadFen(TKZCCBoard &bd, const QString &fen, int32_t *toMove = nullptr)
{
    const auto p = parseFen(fen);
    if (!p)
        return false;
    bd.ini_BoardByAddStones(&p->stones);
    if (toMove)
        *toMove = p->toMove;
    return true;
}

inline QString toFen(const TKZCCBoard &bd, int32_t toMove)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y) {
        int empty = 0;
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = bd.get_StoneAt(QPoint(x, y));
            if (!st.is_Occupied()) {
                ++empty;
                continue;
            }
            if (empty)
                s += QString::number(empty);
            empty = 0;
            s += letterOfKind(st.c_type, st.c_col);
        }
        if (empty)
            s += QString::number(empty);
        if (y + 1 < KZCC_BD_ROWS)
            s += QLatin1Char('/');
    }
    s += toMove == KZCC_COL_RED ? QStringLiteral(" w - - 0 1") : QStringLiteral(" b - - 0 1");
    return s;
}

inline QString sqName(const QPoint &p)
{
    return QString(QChar(u'a' + p.x())) + QString::number(KZCC_BD_ROWS - p.y());
}

inline QString moveName(const QPoint &src, const QPoint &dst)
{
    return sqName(src) + sqName(dst);
}

// "h3" -> (7, 7)
inline QPoint sqPoint(const QString &s)
{
    if (s.size() < 2)
        return QPoint(-1, -1);
    bool ok = false;
    const int rank = s.mid(1).toInt(&ok);
    if (!ok)
        return QPoint(-1, -1);
    return QPoint(s.at(0).unicode() - u'a', KZCC_BD_ROWS - rank);
}

// "h3h10" -> two points; the second square may have a two-digit rank.
inline std::pair<QPoint, QPoint> movePoints(const QString &mv)
{
    qsizetype split = 1;
    while (split < mv.size() && mv.at(split).isDigit())
        ++split;
    return {sqPoint(mv.left(split)), sqPoint(mv.mid(split))};
}

// All legal moves of a colour as engine notation.
inline QStringList legalMoves(TKZCCBoard &bd, int32_t col)
{
    QStringList out;
    QList<QPoint> pts;
    bd.get_OneColAllStone(col, &pts);
    for (const QPoint &p : pts)
        for (const QPoint &t : bd.get_StoneCanGoPts(p))
            out << moveName(p, t);
    return out;
}

inline int32_t other(int32_t col)
{
    return col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
}

// Leaf count of the legal move tree, played through go_Stone and taken back each time.
inline quint64 perft(TKZCCBoard &bd, int32_t col, int depth)
{
    QList<QPoint> pts;
    bd.get_OneColAllStone(col, &pts);
    quint64 n = 0;
    for (const QPoint &p : pts) {
        const QList<QPoint> targets = bd.get_StoneCanGoPts(p);
        if (depth <= 1) {
            n += quint64(targets.size());
            continue;
        }
        for (const QPoint &t : targets) {
            if (bd.go_Stone(p, t) < 0)
                return ~quint64(0); // a generated move that does not play: report as a mismatch
            n += perft(bd, other(col), depth - 1);
            bd.go_OneBackSt();
        }
    }
    return n;
}

} // namespace cctest
