// Go virtual games and their broadcasts, on the shared relay (CStandinBocRelay.h): a stone is
// colour, x and y; the operator may pass; the commentator's study stones are checked with our Go
// rules on the commented position; a saved game joins the broadcast records as SGF.
#include "CStandinBroadcast.h"
#include "CStandinServer.h"
#include "CTenroBoard.h"

#include <QPoint>

namespace standin_broadcast {
constexpr int Board_Size = 19;

// Whether a study stone is legal on the record's position at the commented move with the study
// stones already placed.
bool study_Legal(const QList<TStandinBocMove> &rec, const TStandinBocRoom &b, const TStandinBocMove &st)
{
    if ((st[0] != 1 && st[0] != 2) || st[1] < 0 || st[1] >= Board_Size || st[2] < 0 || st[2] >= Board_Size)
        return false;
    TTenroBoard board(Board_Size);
    QList<QPoint> ret;
    auto play = [&](const TStandinBocMove &s) {
        if (s[1] < 0)
            board.pass_One(s[0]);
        else if (board.is_OnBoard(s[1], s[2]))
            board.set_Stone(s[1], s[2], s[0], &ret);
        ret.clear();
    };
    for (qsizetype i = 0; i < qMin<qsizetype>(b.idx, rec.size()); ++i)
        play(rec.at(i));
    for (const TStandinBocMove &s : b.study)
        play(s);
    return board.is_LegalMove(st[1], st[2], st[0]);
}

bool mark_Fits(const QString &, int x, int y)
{
    return x >= 0 && x < Board_Size && y >= 0 && y < Board_Size;
}

void save(TStandinReq &q, int room, const TStandinBocGame &g);

const TStandinBocFamily kGo{.tag = "game",
                            .base = 1100,
                            .roomKind = 0,
                            .firstRoom = 700,
                            .moveItems = 3,
                            .info = "IIISS", // main time, byo-yomi seconds and count, black first, other
                            .dgmId = "D",
                            .passes = true,
                            .regretEmpty = true,
                            .noDgmsNull = true,
                            .checked = true,
                            .noneMode = true,
                            .studyBackAtMove = true,
                            .dgmChecked = true,
                            .studyLegal = &study_Legal,
                            .markFits = &mark_Fits,
                            .save = &save};

// The record as the broadcast record lists serve it.
void save(TStandinReq &q, int room, const TStandinBocGame &g)
{
    QList<TStandinBocRecord> &saved = standin_BocSaved(q.srv, kGo, q.conn.srvIdx);
    TStandinBocRecord r = standin_BocRecordOf(g, QStringLiteral("R%1").arg(saved.size() + 1));
    auto esc = [](QString t) {
        return t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char(']'), QLatin1String("\\]"));
    };
    r.text = QStringLiteral("(;GM[1]FF[4]SZ[19]GN[%1]PB[%2]PW[%3]RE[%4]")
                 .arg(esc(r.game), esc(r.first), esc(r.second), esc(r.result));
    for (const TStandinBocMove &st : g.moves) {
        QString at;
        if (st[1] >= 0)
            at = QString(QChar(char16_t(u'a' + st[1]))) + QChar(char16_t(u'a' + st[2]));
        r.text += QStringLiteral(";%1[%2]").arg(st[0] == 2 ? QLatin1Char('W') : QLatin1Char('B')).arg(at);
    }
    r.text += QLatin1Char(')');
    q.srv.note(QStringLiteral("game: saved broadcast record %1 of room %2").arg(r.id).arg(room));
    saved << r;
}
} // namespace standin_broadcast

QList<TStandinBocRecord> standin_BocRecords(const TStandinServer &srv, int srvIdx)
{
    return standin_BocSaved(const_cast<TStandinServer &>(srv), standin_broadcast::kGo, srvIdx);
}

void reg_StandinBroadcast(TStandinTable &t)
{
    standin_BocRegister(t, standin_broadcast::kGo);
}
