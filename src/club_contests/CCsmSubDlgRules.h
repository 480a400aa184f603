#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TKZQXCsmCntClrInfo;
class TKZQXCsmCntRgsRstnInfo;

// Side and team moves: which team an entry of the destination chooser means, and the balancing
// move of the two-sided formats.
namespace csmmove {
// Team of entry d (from 0) of the destination chooser with origin team o.
inline int dstTeam(int origin, int entry)
{
    return entry + 1 < origin ? entry + 1 : entry + 2;
}
// The other teams in team order, as the destination chooser lists them.
QList<int> dstTeams(int origin, int teams);
// Balancing is offered when the sides differ by more than one.
inline bool canBalance(int a, int b)
{
    return a - b > 1 || b - a > 1;
}
struct Balance
{
    int from = 0;
    int to = 0;
    QStringList ids; // who goes, last of the larger side first
};
// The last |a-b|/2 of the larger side go to the smaller one. Unlike a move by hand, the money
// they put behind a side is not checked: the sides are evened out as they stand.
Balance balance(const QStringList &side1Ids, const QStringList &side2Ids);
} // namespace csmmove

// The registration-limit pickers and the manager's editor.
namespace csmlmt {
// Level picker: positions (0..13) of the minimum and maximum from a record of any kind.
void levelPositions(const TKZQXCsmCntRgsRstnInfo &rec, int &minPos, int &maxPos);
inline bool levelRangeOk(int minPos, int maxPos)
{
    return maxPos >= minPos;
}
// User picker: adds a nickname (trimmed); empty or an exact duplicate gives the note's text.
bool addNick(QStringList &nicks, const QString &typed, QString &note);
// The listed nicknames of a user record without repeats, in order.
QStringList uniqueNicks(const QStringList &nicks);
// Editor: both ids integers naming clubs; names receives the club names found so far.
bool gpidOk(const QString &id1Text, const QString &id2Text, const std::function<QString(int32_t)> &groupName,
            int32_t &gpid1, int32_t &gpid2, QString names[2], QString &errmsg);
// Editor's OK after a good id check: a message key to refuse with, or empty with the mark to send.
QString mngDecide(int32_t oriVdst, int32_t origpid1, int32_t origpid2, int32_t gpid1, int32_t gpid2, bool updVd,
                  int32_t &opmark);
} // namespace csmlmt

// The registration-attribute dictionary: the contact form's note, captions and level lists per
// game kind, from the name=value lines of the language library's resource 610.
class TQXCtRgsAtIfDic
{
public:
    // Counts above this are read as this many entries.
    static constexpr int kMaxEntries = 500;

    QString CTRGAT_NOTE, CTRGAT_NAME, CTRGAT_PHONE, CTRGAT_CDID, CTRGAT_SCLEV, CTRGAT_SPSTR;
    // Go, Chinese chess, chess, draughts, gomoku.
    QStringList levels[5];

    static TQXCtRgsAtIfDic fromLines(const QStringList &lines);
    const QStringList *levelList(int32_t chstype) const
    {
        return chstype >= 0 && chstype < 5 ? &levels[chstype] : nullptr;
    }
};
