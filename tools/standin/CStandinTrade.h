#pragma once
#include "CStandinServer.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <array>
#include <functional>

// Mailboxes, money, props and stored records of the stand-in's accounts. The state lives beside
// the server (one per server object) and is made on first use; accounts start with the
// parameters gold.<id>, silver.<id>, copper.<id>, dmd.<id> (default 1000 gold, the rest 0).

struct TStandinMail
{
    QString id, from, fromNick, to, toNick, date, title, content;
    int box = 1, kind = 1;
    bool read = false, rpt = false;
};

struct TStandinPurse
{
    qint64 gold = 0, silver = 0, copper = 0, dmd = 0;
    QMap<int, int> props;                     // props id -> count
    std::array<QList<TStandinMail>, 6> boxes; // boxes 1-6, newest first
};

struct TStandinTrade
{
    QHash<QString, TStandinPurse> purses;
    QHash<QString, QSet<int>> paidRooms; // by user: rooms whose fee is paid
    QHash<QString, int> feeKeys;         // key -> room
    // Single paid items (a recording): what was asked, of whom, and what follows the payment.
    struct TItemFee
    {
        QString uid;
        int kind = 0, amount = 0;
        std::function<void(TStandinReq &)> then;
    };
    QHash<QString, TItemFee> itemFees; // key -> item
    QSet<QString> sysRewarded;         // accounts that had the system reward of their parameter
    int nextMail = 1;
    int nextKey = 1;
};

TStandinTrade &standin_Trade(TStandinServer &srv);
// The account's purse, made with the starting balances on first use.
TStandinPurse &standin_Purse(TStandinServer &srv, const QString &uid);
// Files a mail in the addressee's received box and tells the addressee when online; the sender
// keeps a copy in the sent box. The new mail's id.
QString standin_DeliverMail(TStandinServer &srv, const QString &from, const QString &to, const QString &title,
                            const QString &content, int kind = 1);
// The system reward of the parameter sysreward.<id>=<props id>:<count>, at the account's first
// game login since the start: the props join his own and he hears 1/3211 [props id, count].
void standin_SysRewardAtLogin(TStandinServer &srv, TStandinConn &conn);
// Sends the holdings 1/3001 to a logged-in user, as after a change made by the server.
void standin_PushHoldings(TStandinServer &srv, const QString &uid);
// A paid room (its maker's fee, or param fee.<room>=<money kind>:<amount>) asks an entrant who has not paid yet;
// true when the fee question went out and the entry must wait.
bool standin_FeeDue(TStandinReq &q, int room);
// A room's maker (a lesson's teacher) asks an entry fee of money kind 1-4, paid to him; an amount
// of 0 or less asks none.
void standin_SetMakerFee(TStandinServer &srv, TStandinRoom &room, int kind, int amount, const QString &maker);
// Lets the requester into the room, as an accepted entry does (after its password and fee).
void standin_RoomAdmit(TStandinReq &q, int room);
// Asks a logged-in user for the fee of a paid room, as on an entry; false when nothing was asked.
bool standin_AskFee(TStandinServer &srv, const QString &uid, int room);
// Asks the requester for the price of a single item (1/3020 of type tp and game kind chstp); on
// the agreed answer the money is taken and then runs with that answer's request.
void standin_AskItemFee(TStandinReq &q, int tp, int chstp, int kind, int amount, const QString &owner,
                        std::function<void(TStandinReq &)> then);
// Ids of the user's blocked list (param blocked.<id>=<id>,<id>).
QStringList standin_Blocked(const TStandinServer &srv, const QString &uid);

void reg_StandinMail(TStandinTable &t);
void reg_StandinMoney(TStandinTable &t);
void reg_StandinShop(TStandinTable &t);
void reg_StandinRecordLists(TStandinTable &t);
void reg_StandinGoLists(TStandinTable &t);
// The SGF text of a user's stored Go record by its number; empty for none.
QString standin_GoUserRecord(const QString &id);
// The length in seconds a lesson recording file states; 0 when it cannot be read.
int standin_RecdSeconds(const QString &path);
