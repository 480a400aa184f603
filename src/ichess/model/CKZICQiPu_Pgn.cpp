#include "CKZICQiPu.h"

#include "CTenroContext.h"
#include "CTenroStrUtils.h"

namespace {
const QString kPgnEol = QStringLiteral("\r\n");

QString trimRight(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    s.truncate(n);
    return s;
}

QString pgnTag(const char *name, const QString &value)
{
    return QLatin1Char('[') + QLatin1String(name) + QStringLiteral(" \"") + value + QStringLiteral("\"]") + kPgnEol;
}
} // namespace

QString TKZICQiPu::get_QPDate_Pgn() const
{
    return get_QPDate().replace(QLatin1Char('-'), QLatin1Char('.'));
}

int32_t TKZICQiPu::get_PgnRstItVal(QString &display) const
{
    const int32_t rst = get_GMPgnResultInteger(game_result);
    const QString over = get_GameOverString(game_result);
    // A code outside the table shows itself; get_GameOverString gives it back unchanged.
    display = game_result.isEmpty() && over.isEmpty() ? QString() : QLatin1Char('{') + over + QLatin1Char('}');
    return rst;
}

QString TKZICQiPu::get_PgnLstMvRstStr(const QString &last, const QString &display, int32_t rst)
{
    QString t;
    if (last.contains(QLatin1Char('{'))) {
        t = last;
    } else {
        t = last;
        for (const char *mark : {"*", "1-0", "0-1", "1/2-1/2"}) {
            const qsizetype at = last.indexOf(QLatin1String(mark));
            if (at >= 0) {
                t = last.left(at);
                break;
            }
        }
        t = trimRight(t) + display;
    }
    for (const char *mark : {"1/2-1/2", "1-0", "0-1", "*"})
        t.remove(QLatin1String(mark), Qt::CaseInsensitive);
    return trimRight(t) + QStringLiteral("  ") + CKZICLogicDef::get_PgnResultStr(rst);
}

QString TKZICQiPu::PgnFile_CrtMvStr(TKZICPgnMovList *movs, const QString &display, bool whiteFirst, int32_t rst,
                                    bool rewriteLast)
{
    if (!movs || movs->isEmpty())
        return QString();
    const qsizetype n = movs->size(), last = n - 1;
    for (KZIC_PGNMOV *m : *movs)
        if (!m)
            return QString();
    if (rewriteLast)
        movs->at(last)->pgn_dsc = get_PgnLstMvRstStr(movs->at(last)->pgn_dsc, display, rst);
    auto txt = [&](qsizetype i) { return movs->at(i)->pgn_dsc; };
    QString s;
    if (whiteFirst) {
        for (qsizetype i = 0; i < last; i += 2) {
            s += QString::number(i / 2 + 1) + QStringLiteral(". ") + txt(i) + QLatin1Char(' ');
            if (i + 1 < last)
                s += txt(i + 1);
            s += QLatin1Char(' ');
        }
        if (last % 2 == 0)
            s += QString::number(last / 2 + 1) + QStringLiteral(". ") + txt(last);
        else
            s += txt(last);
        return s;
    }
    s = QStringLiteral("1... ") + txt(0);
    if (n == 1)
        return s;
    s += QLatin1Char(' ');
    for (qsizetype i = 1; i < last; i += 2) {
        s += QString::number((i + 1) / 2 + 1) + QStringLiteral(". ") + txt(i) + QLatin1Char(' ');
        if (i + 1 < last)
            s += txt(i + 1);
        s += QLatin1Char(' ');
    }
    if (last % 2 == 1)
        s += QString::number((last + 1) / 2 + 1) + QStringLiteral(". ") + txt(last);
    else
        s += txt(last);
    return s;
}

QString TKZICQiPu::boc_ResultToken() const
{
    const QString t = game_result.trimmed();
    for (const char *tok : {"1/2-1/2", "1-0", "0-1"})
        if (t.startsWith(QLatin1String(tok)))
            return QString::fromLatin1(tok);
    return QStringLiteral("*");
}

QString TKZICQiPu::pgn_Header(bool boc, const QString &fen, int32_t plies, int32_t rst) const
{
    QString h = pgnTag("Event", get_QPSvStr_GmName());
    const QString date = get_QPDate_Pgn();
    if (!date.isEmpty())
        h += pgnTag("Date", date);
    if (!game_location.isEmpty())
        h += pgnTag("Site", game_location);
    const QString wl = boc ? game_whitelevel : get_QPSvStr_UsLev(game_whitelevel);
    const QString bl = boc ? game_blacklevel : get_QPSvStr_UsLev(game_blacklevel);
    h += pgnTag("White", game_white + QStringLiteral(" (") + wl + QLatin1Char(')'));
    h += pgnTag("Black", game_black + QStringLiteral(" (") + bl + QLatin1Char(')'));
    h += pgnTag("PlyCount", QString::number(plies));
    h += pgnTag("Result", boc ? boc_ResultToken() : CKZICLogicDef::get_PgnResultStr(rst));
    if (!boc && fen.size() > 1)
        h += pgnTag("FEN", fen);
    return h;
}

void TKZICQiPu::PgnFile_DoCreate(TKZICPgnMovList *movs, bool whiteFirst)
{
    PgnFile_DoCreate(QString(), movs, whiteFirst);
}

void TKZICQiPu::PgnFile_DoCreate(const QString &fen, TKZICPgnMovList *movs, bool whiteFirst)
{
    QString display;
    const int32_t rst = get_PgnRstItVal(display);
    const QString moves = PgnFile_CrtMvStr(movs, display, whiteFirst, rst);
    pgn_filecont = pgn_Header(false, fen, movs ? int32_t(movs->size()) : 0, rst) + moves;
}

void TKZICQiPu::PgnFile_DoCreate(const QString &placement, const QString &side, bool whiteFirst, TKZICPgnMovList *movs,
                                 const QString &castling)
{
    if (placement.isEmpty()) {
        PgnFile_DoCreate(movs, whiteFirst);
        return;
    }
    // An empty castling field is written "-": a FEN with two blanks there is unreadable to
    // other programs. The move number counts the plies of the whole game, as always.
    const qsizetype plies = movs ? movs->size() : 0;
    const QString fen = placement + side + (castling.isEmpty() ? QStringLiteral("-") : castling)
                        + QStringLiteral(" - 0 ") + QString::number(plies / 2 + 1);
    PgnFile_DoCreate(fen, movs, whiteFirst);
}

void TKZICQiPu::PgnFile_DoCreate_Boc(TKZICPgnMovList *movs)
{
    if (!movs || movs->isEmpty())
        return;
    QString moves = PgnFile_CrtMvStr(movs, QString(), true, -1, false);
    QString text = game_result;
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    if (!text.isEmpty())
        moves += QLatin1Char('{') + text + QLatin1Char('}');
    // The operator's result is free text: the tag and the game's end take the result it starts
    // with, or "*" when it names none, so that the file stays readable PGN.
    moves += QLatin1Char(' ') + boc_ResultToken();
    pgn_filecont = pgn_Header(true, QString(), int32_t(movs->size()), -1) + moves;
}

void TKZICQiPu::PgnFile_ChgRstClrDsc(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    t = t.trimmed();
    QString out;
    CTenroStrUtils::rep_StrAtPos(pgn_filecont, t, QLatin1Char('{'), QLatin1Char('}'), !t.isEmpty(), out);
    pgn_filecont = out;
}
