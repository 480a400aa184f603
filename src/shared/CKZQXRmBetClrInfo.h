#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

// A room's bet summary.
class TKZQXRmBetBsInfo
{
public:
    int32_t rbtbs_rmid = 0;
    int32_t rbtbs_arct = 0; // bet areas; 0: the room has no betting
    int32_t rbtbs_nowa = 0; // area of the last change
    int32_t rbtbs_status = 0;
    QString rbtbs_allc = QStringLiteral("0");
    QString rbtbs_fstc = QStringLiteral("0");
    QString rbtbs_stfc = QStringLiteral("0");

    TKZQXRmBetBsInfo() = default;
    explicit TKZQXRmBetBsInfo(const TKZQXRmBetBsInfo *other);

    void doSet_BsIf(const TKZQXRmBetBsInfo *other);
    bool is_EsxtBetIf() const { return rbtbs_arct != 0; }
    void btbs_chg(int32_t area, int32_t side, const QString &amount);
    void btbs_chg(int32_t area, int32_t state, int32_t side, const QString &amount);

private:
    void addAmount(int32_t side, const QString &amount);
};

// One user's bet on one side of an area.
class TKZQXRmBetUsInfo
{
public:
    QString rbtus_usid;
    QString rbtus_usnk;
    int32_t rbtus_chlv = 0;
    int64_t rbtus_btct = 0;
    int32_t rbtus_btlv = 0;
    int32_t rbtus_tool = 0; // props id; 0 none
    int32_t rbtus_bet_tms = 0;

    TKZQXRmBetUsInfo() = default;
    explicit TKZQXRmBetUsInfo(const TKZQXRmBetUsInfo *other);

    QString get_UsBetLevelStr() const;
    QString get_UsToolStr() const;
};

using TKZRmBetUsMap = std::map<QString, std::unique_ptr<TKZQXRmBetUsInfo>>;

// One bet area with the bets on each side.
class TKZQXRmBetAreaIf
{
public:
    bool is_iniself = false;
    TKZQXRmBetUsInfo *self_btif = nullptr; // into one of the three maps, not owned
    int32_t self_betdrt = 0;
    int32_t rbtar_id = 0;
    TKZRmBetUsMap rbtar_fst;
    TKZRmBetUsMap rbtar_sct;
    TKZRmBetUsMap rbtar_eqf;

    TKZQXRmBetAreaIf() = default;
    // Deep copy; the own bet is looked up again when first asked for.
    explicit TKZQXRmBetAreaIf(const TKZQXRmBetAreaIf *other);
    TKZQXRmBetAreaIf(const TKZQXRmBetAreaIf &) = delete;
    TKZQXRmBetAreaIf &operator=(const TKZQXRmBetAreaIf &) = delete;

    void clr_alllist();
    void do_IniSelfBetInfo(bool force);
    void do_RmBet_BsIfChg(const QString &usid, const QString &usnick, int32_t side, const QString &amount,
                          int32_t toolid, int32_t level);
    QList<TKZQXRmBetUsInfo *> get_AllBetUsIf(bool isfst) const;
    int64_t get_AllCount_Fst() const;
    int64_t get_AllCount_Sct() const;
    int64_t get_AllCount_Eqf() const;
    void doGet_BetCtRate(int32_t &fstrate, int32_t &sctrate) const;
    void doGet_BetWinRate(QString &fstodds, QString &sctodds) const;
    int32_t get_SelfBet_BtTms();
    int64_t get_SelfBet_Count();
    int32_t get_SelfBet_Drt();
    int32_t get_SelfBet_ToolId();

    // Shares in percent of two totals; the draw side is not counted.
    static void calcShares(int64_t fst, int64_t sct, int32_t &fstrate, int32_t &sctrate);

private:
    TKZRmBetUsMap *sideMap(int32_t side);
    const TKZQXRmBetUsInfo *selfBet();
};

// A room's bet settlement record with its areas.
class TKZQXRmBetClrInfo
{
public:
    // More areas than this from the wire are not filled in.
    static constexpr int32_t MAX_FILLED_AREAS = 1000;

    int32_t rbtcrf_rmid = 0;
    int32_t rbtcrf_chstp = 0;
    int32_t rbtcrf_arct = 0;
    int32_t rbtcrf_nowa = 0;
    int32_t rbtcrf_gmct = 0;
    QString rbtcrf_fstnk, rbtcrf_fstlv, rbtcrf_fstsc;
    QString rbtcrf_sctnk, rbtcrf_sctlv, rbtcrf_sctsc;
    std::map<int32_t, std::unique_ptr<TKZQXRmBetAreaIf>> rbtcrf_arclif;
    int32_t rbtcrf_status = 0;
    int64_t rvtcrf_pv_btctall_fst = 0;
    int64_t rvtcrf_pv_btctall_sct = 0;
    int64_t rvtcrf_pv_btctall_eqf = 0;

    TKZQXRmBetClrInfo() = default;
    explicit TKZQXRmBetClrInfo(const TKZQXRmBetClrInfo *other);
    TKZQXRmBetClrInfo(const TKZQXRmBetClrInfo &) = delete;
    TKZQXRmBetClrInfo &operator=(const TKZQXRmBetClrInfo &) = delete;

    void clr_alllist() { rbtcrf_arclif.clear(); }
    void do_RmBet_BsIfChg(int32_t areaid, int32_t state, const QString &usid, const QString &usnick, int32_t side,
                          const QString &amount, int32_t toolid, int32_t level);
    void do_RmBet_BsIfChg(int32_t areaid, const QString &usid, const QString &usnick, int32_t side,
                          const QString &amount, int32_t toolid, int32_t level);
    void doGet_BetCtRate(int32_t areaid, int32_t &fstrate, int32_t &sctrate) const;
    int64_t get_AllCount_Fst(int32_t areaid) const;
    int64_t get_AllCount_Sct(int32_t areaid) const;
    int64_t get_AllCount_Eqf(int32_t areaid) const;

private:
    TKZQXRmBetAreaIf *area(int32_t areaid) const;
};
