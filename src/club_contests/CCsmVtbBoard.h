#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TKZQXCsmCntClrInfo;

// One registrant as a pairing table saw it when it was loaded.
struct TCsmVtbUser
{
    QString id;
    QString nick;
    int32_t img = -1;

    bool isEmpty() const { return nick.isEmpty(); }
};

// One row of an arrangement: a board (red and blue) or a place in an order (red only).
struct TCsmVtbRow
{
    TCsmVtbUser red;
    TCsmVtbUser blue;
};

// A group, team or (PSITRDT) the whole field: the registrants not yet placed, the arrangement
// rows, the members fixed at the head of the order (GRPPCHG) and who has played (GRPDSDT).
struct TCsmVtbGroup
{
    QString caption;
    std::vector<TCsmVtbUser> source;
    std::vector<TCsmVtbRow> rows;
    std::vector<TCsmVtbUser> fixed;
    QSet<QString> played;
    QMap<QString, TCsmVtbUser> byNick;
};

// What OK finds: a refusal (message key) or a question to confirm first (text); neither: send.
struct TCsmVtbCheck
{
    QString refuseKey;
    QString question;
};

// The rules of the four pairing tables (PSDBSDT 12, GRPDSDT 13, GRPPCHG 14, PSITRDT 15) over
// a snapshot of the contest record taken at load: moving registrants in and out of rows, the
// checks before sending, the packages of user ids and the export columns. The record itself is
// only consulted again, looked up afresh, to compare with the stored arrangement.
class TCsmVtbBoard
{
public:
    int32_t format = 0;
    QString cntId;
    QString cntName;
    bool operable = false;
    std::vector<TCsmVtbGroup> groups;

    // A snapshot of the record; gpodrmd is the summary's order-mode flag (GRPPCHG note).
    static TCsmVtbBoard load(const TKZQXCsmCntClrInfo &rec);
    bool isValid() const { return format >= 12 && format <= 15 && !groups.empty(); }
    bool twoSided() const { return format == 12 || format == 15; }

    // Rating of a row for a move in: two-sided 0 full (or no row), 1 red empty blue filled,
    // 2 red filled blue empty, 3 both empty; one-sided 1 empty, 0 otherwise.
    int canMoveIn(int g, int row) const;
    // Rating for a move out: two-sided 3 both, 1 only red, 2 only blue, 0 none; one-sided 1
    // when the row holds a player who may leave.
    int canMoveOut(int g, int row) const;
    // Moves source row src into the row (side 1 red, 2 blue, 0 as the rating says). Returns the
    // table row to select afterwards, or -1 when nothing was placed.
    int moveIn(int g, int src, int row, int side = 0);
    // Clears one side of the row (0 as the rating says) and gives its registrant back to the
    // source list. False when nothing left.
    bool moveOut(int g, int row, int side = 0);
    // The source row to select after row src was taken away.
    int sourceSelAfterTake(int g, int src) const;

    TCsmVtbCheck check() const;
    // The packages to send, in the wire's order.
    std::vector<QStringList> packages() const;
    // GRPDSDT: the whole board orders (played included) that the stored order is compared with.
    std::vector<QStringList> fullOrders() const;
    // The stored arrangement of the record equals this one.
    bool equalsStored(const TKZQXCsmCntClrInfo &rec) const;
    // Every user id placed is still a registrant of the record, and the record is the same kind.
    bool matches(const TKZQXCsmCntClrInfo &rec) const;

    // Export: columns of nicknames (per format, see the .cpp), and whether there is anything.
    std::vector<QStringList> exportColumns() const;
    bool hasExportData() const;

private:
    QString idOf(int g, const QString &nick) const;
};
