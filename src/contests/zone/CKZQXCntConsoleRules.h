#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

// The widget-free rules of the official contest console and the participants' view: how rows
// sort, how a pairing's game id reads as set and round, which request a series root takes.
namespace CKZQXCntConsoleRules {

// Two cell texts: as numbers when both are numbers, else as texts without regard to case.
int cmp_NumOrText(const QString &a, const QString &b);
// Knockout player rows (order text, score text): by order when both have one, else by score.
// Ascending for the console's participants and the view's player list.
bool less_ByOrderThenScore(const QString &seqA, const QString &scrA, const QString &seqB, const QString &scrB);
// The console's club-team standings: the same keys, larger first.
bool less_ByOrderThenScoreDesc(const QString &seqA, const QString &scrA, const QString &seqB, const QString &scrB);
// The console's set and round columns of a player pairing: with at least seven "~" parts the
// sixth part (as a letter when it is a number) and the seventh; else both empty.
void get_ConsoleSetRound(const QString &gmid, QString &set, QString &round);
// Statuses of the pairings chosen for one operation; any operation but the first needs equal ones.
bool can_ApplyVtbOpe(const QVector<int32_t> &statuses, int opeidx);
// The request family of a series root: 1 personal, 2 club-team, 0 none.
int get_RootFamily(int32_t roottype);
// Team pairings in these statuses are not moved into the operation list.
bool is_GrpVtbMovable(int32_t status);
// Participant (true) and result (false) buttons of a personal knockout level by its stage, for
// the console (participants from stage 1) and for the view (from stage 4).
bool can_AskUsList(int32_t stage, bool console);
bool can_AskRstList(int32_t stage);

} // namespace CKZQXCntConsoleRules
