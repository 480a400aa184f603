#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

// One user's bet on one side of a game.
struct UserBet_Record
{
    QString usid; // also the key of the entry
    QString usnick;
    QString usmoney; // amount, a decimal integer text
};

// One settlement line of a side.
struct UserSCor_Record
{
    QString us_nick;
    QString gm_result;
};

using TTENROBetList = QList<UserBet_Record>;

// The betting state of one game between a black and a white player: one bet per user and side,
// and each side's settlement lines. Amounts are 64-bit; a text that is not a decimal integer, or
// a sum that would leave the 64-bit range, is refused and changes nothing.
class TTENROBetInfo
{
public:
    std::map<QString, UserBet_Record> black_BetInfo;
    std::map<QString, UserBet_Record> white_BetInfo;
    int32_t bk_rank = 0;
    int32_t bk_score = 0;
    int32_t wt_rank = 0;
    int32_t wt_score = 0;
    QString bk_curlevscr;
    QString bk_totalscr;
    QString wt_curlevscr;
    QString wt_totalscr;
    QList<UserSCor_Record> bk_ClrScore;
    QList<UserSCor_Record> wt_ClrScore;

    // False (nothing changed) when an amount is not a decimal integer or the sum overflows.
    bool add_BkBetMoney(const UserBet_Record &bkbt);
    bool add_WtBetMoney(const UserBet_Record &wtbt);
    // Null when the side has no bet; else a copy of every entry in key order.
    std::unique_ptr<TTENROBetList> get_BkBetList() const;
    std::unique_ptr<TTENROBetList> get_WtBetList() const;
    // Empties the bets and the settlement lines; ranks, scores and score lines stay.
    void clear_AllInfo();
    // Sums; ok (when given) is false, and the result 0, when a sum would overflow.
    int64_t get_BkBetTotal(bool *ok = nullptr) const;
    int64_t get_WtBetTotal(bool *ok = nullptr) const;
    int64_t get_UserBkBetMoney(const QString &userid, bool *ok = nullptr) const;
    int64_t get_UserWtBetMoney(const QString &userid, bool *ok = nullptr) const;
    void set_BetInfo(const TTENROBetInfo &usbet_info);

    // A decimal 64-bit integer text; false for anything else.
    static bool parse_Amount(const QString &text, int64_t &value);

private:
    static bool addBet(std::map<QString, UserBet_Record> &side, const UserBet_Record &bet);
    static int64_t sum(const std::map<QString, UserBet_Record> &side, const QString *userid, bool *ok);
};
