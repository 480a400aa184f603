#pragma once
#include <QString>
#include <array>
#include <cstdint>

// One score range of the platform parameter table, both bounds included.
struct TKZScrRange
{
    int32_t low = 0;
    int32_t high = 0;
};

// Every value of the platform parameter table, named as in the parameter list, with its
// built-in value. Texts are the display forms of the amounts of the same name; the table fills them.
struct TKZPmtRuleVals
{
    // SOUND: iLBC voice buffers.
    int32_t SDBFCT_ILBC = 3;
    int32_t SDBFUT_ILBC = 20;

    // NMPMT: general.
    bool pmt_boc_sstdy = false;
    int32_t pmt_lotct = 4;
    int32_t pmt_etipt = 15;
    int32_t pmt_lotft = 2000;
    int32_t pmt_ftmrwd = 3660000;
    int32_t pmt_lotprc = 100;
    int32_t pmt_boxprc = 1000;
    int32_t pmt_nmsdht = 120000;
    int32_t pmt_nmrcht = 480000;
    int32_t pmt_lgnwait = 30000; // the wait for the port and login replies, ms
    int32_t pmt_vtgpmnymin = 10000000;
    int32_t pmt_vtgpmnyunt = 1000000;
    QString pmt_vtgpmnymin_str, pmt_vtgpmnyunt_str;
    int32_t pmt_gpdpmnyothus_max = 100000000;
    int32_t pmt_gpdpmnyothus_unit = 1000000;
    QString pmt_gpdpmnyothus_max_str, pmt_gpdpmnyothus_unit_str;
    int32_t pmt_gmgo_passct = 3;
    int32_t pmt_csmct_maxct = 3;
    int32_t pmt_gpmail_freect = 3;
    int32_t pmt_gpmail_csmfee = 1000;
    QString pmt_gpmail_csmfee_str;
    int32_t pmt_srv_maxct = 5000;
    int32_t pmt_uspwd_minsz = 6;

    // BET
    int32_t bet_area_maxct = 3;
    int32_t bet_btc_unit = 10000;
    int32_t bet_btc_min = 10000;
    QString bet_btc_max_str;
    int64_t bet_btc_max = 1000000000;
    int64_t bet_lot_max = 100000000;
    QString bet_lot_max_str;

    // STS: shop and props.
    int32_t sts_bycmax_osts = 999;
    int32_t sts_bycmax_gold = 1000000000;
    int32_t sts_uplv_go = 24;
    int32_t sts_uplv_cc = 14;
    int32_t sts_uplv_ic = 14;
    int32_t sts_uplv_pd = 14;
    int32_t sts_uplv_wzq = 24;

    // CSMCT: club-contest formats.
    int32_t cmt_plgstg_min = 3;
    int32_t cmt_plgstg_max = 99;
    int32_t cmt_plg_minusr = 8;
    int32_t cmt_prt_rd_min = 5;
    int32_t cmt_prt_rd_max = 99;
    int32_t cmt_spcgtm_stmn = 5;

    // MNYFEE: transfer fee rates and price limits.
    double mnyfe_ustous = 0.1;
    double mnyfe_ustogp = 0.05;
    double mnyfe_gptous = 0.05;
    int32_t mnyfe_gold_min = 10;
    int32_t mnyfe_copp_min = 100;
    int32_t mnyfe_gold_unt = 10;
    int32_t mnyfe_copp_unt = 100;
    int32_t mnyfe_gold_max = 100000;
    int32_t mnyfe_copp_max = 1000000000;
    QString mnyfe_gold_max_str, mnyfe_copp_max_str;

    // CSMCTFEE: club-contest money.
    double csmapp_fee = 0.2;
    int32_t csmrwd_max_sig = 2000000000;
    int32_t csmrwd_min_fq = 10000;
    int32_t csmrwd_min_pdb_1 = 10000;
    int32_t csmrwd_min_pdb_2 = 5000;
    int32_t csmrwd_min_gdb = 1000;
    int32_t csmrwd_min_pcg = 1000;
    int32_t csmrwd_min_prt = 10000;
    int32_t csmrgs_min_fee = 100;
    int32_t csmrgs_unt_fee = 100;
    int32_t csmrwd_min_unt = 1000;
    int32_t csmcrt_min = 100000;
    int32_t csmcrt_unt = 10000;
    int32_t csmcrt_max = 2000000000;
    int32_t csmijt_min = 10000;
    int32_t csmijt_unt = 10000;
    int32_t csmijt_max = 2000000000;
    QString csmrwd_max_sig_str, csmrwd_min_fq_str, csmrwd_min_pdb_1_str, csmrwd_min_pdb_2_str, csmrwd_min_gdb_str,
        csmrwd_min_pcg_str, csmrwd_min_prt_str, csmrgs_min_fee_str, csmrgs_unt_fee_str, csmrwd_min_unt_str,
        csmcrt_min_str, csmcrt_unt_str, csmcrt_max_str, csmijt_min_str, csmijt_unt_str, csmijt_max_str;

    // CSMUSRGS: registrant counts by format.
    int32_t csmus_fq_min = 1;
    int32_t csmus_fq_max = 1;
    int32_t csmus_pdb_min = 4;
    int32_t csmus_pdb_max = 64;
    int32_t csmus_pdb_maxrnd = 6; // knockout rounds for csmus_pdb_max players
    int32_t csmus_gdb_min = 5;
    int32_t csmus_gdb_max = 65;
    int32_t csmus_gpg_min = 3;
    int32_t csmus_gpg_max = 8;
    int32_t csmus_prt_min = 8;
    int32_t csmus_prt_max = 64;
    int32_t csmus_plg_min = 4;
    int32_t csmus_gap_fq = 0;
    int32_t csmus_gap_pdb = 1;
    int32_t csmus_gap_gdb = 0;
    int32_t csmus_gap_gpg = 0;
    int32_t csmus_gap_prt = 0;

    // PSSCR and PSLEV: the platform score contest.
    int32_t psscr_min_go = 4500;
    int32_t psscr_min_cc = 3000;
    int32_t psscr_min_ic = 3000;
    int32_t psscr_min_pd = 3000;
    int32_t psscr_min_wzq = 4500;
    int32_t psscr_go_1 = 6;
    int32_t psscr_go_2 = 9;
    int32_t psscr_go_3 = 12;
    int32_t psscr_go_4 = 99;

    // PSTMTSCR and GPCTSCR: score bands 1-4 (band 3 of the club bands overlaps band 4).
    std::array<TKZScrRange, 4> pstmtscr_range{{{-99999, 2999}, {3000, 6999}, {7000, 10999}, {11000, 99999}}};
    std::array<TKZScrRange, 4> gctscr_range{{{-99999, 2999}, {3000, 6999}, {7000, 50000}, {11000, 99999}}};

    // DFT and ADGM: default clocks of contest games and added games (main, step, seconds, count).
    int32_t dft_tmall_go = 900, dft_tmstp_go = 900, dft_tmscnd_go = 30, dft_tmscount_go = 3;
    int32_t dft_tmall_cc = 900, dft_tmstp_cc = 300, dft_tmscnd_cc = 30, dft_tmscount_cc = 0;
    int32_t dft_tmall_ic = 900, dft_tmstp_ic = 300, dft_tmscnd_ic = 30, dft_tmscount_ic = 0;
    int32_t dft_tmall_pd = 900, dft_tmstp_pd = 3, dft_tmscnd_pd = 0, dft_tmscount_pd = 0;
    int32_t adgm_tmall_go = 60, adgm_tmstp_go = 60, adgm_tmscnd_go = 30, adgm_tmscount_go = 1;
    int32_t adgm_tmall_cc = 60, adgm_tmstp_cc = 60, adgm_tmscnd_cc = 30, adgm_tmscount_cc = 0;
    int32_t adgm_tmall_ic = 60, adgm_tmstp_ic = 60, adgm_tmscnd_ic = 30, adgm_tmscount_ic = 0;
    int32_t adgm_tmall_pd = 60, adgm_tmstp_pd = 1, adgm_tmscnd_pd = 0, adgm_tmscount_pd = 0;

    // PSSCRFEE: personal score-contest fees by level 1-14 (index 0 is level 1), in copper.
    static constexpr std::array<int32_t, 14> PSSCRFEE_DFT{20000,  20000,  20000,  100000, 100000,  100000,  100000,
                                                          400000, 400000, 400000, 400000, 1500000, 1500000, 1500000};
    std::array<int32_t, 14> cntfee_psscr_go = PSSCRFEE_DFT, cntfee_psscr_cc = PSSCRFEE_DFT,
                            cntfee_psscr_ic = PSSCRFEE_DFT, cntfee_psscr_pd = PSSCRFEE_DFT,
                            cntfee_psscr_wzq = PSSCRFEE_DFT;
    // GRPSCRFEE: club-team score-contest fees by level 1-4.
    static constexpr std::array<int32_t, 4> GRPSCRFEE_DFT{400000, 2000000, 8000000, 20000000};
    std::array<int32_t, 4> cntfee_grpscr_go = GRPSCRFEE_DFT, cntfee_grpscr_cc = GRPSCRFEE_DFT,
                           cntfee_grpscr_ic = GRPSCRFEE_DFT, cntfee_grpscr_pd = GRPSCRFEE_DFT,
                           cntfee_grpscr_wzq = GRPSCRFEE_DFT;
    // Double-score fees by level 1-14: the personal Go fees unless the list names them.
    std::array<int32_t, 14> cntfee_dbscr_go = PSSCRFEE_DFT, cntfee_dbscr_cc = PSSCRFEE_DFT,
                            cntfee_dbscr_ic = PSSCRFEE_DFT;

    // Row of the personal fees of a game kind (0 Go, 1 Chinese chess, 2 chess, 3 draughts, 4 gomoku;
    // any other kind Go) and of the club-team fees (1 Chinese chess, 2 chess, every other kind Go).
    const std::array<int32_t, 14> &psscr_Row(int32_t chstype) const
    {
        switch (chstype) {
        case 1: return cntfee_psscr_cc;
        case 2: return cntfee_psscr_ic;
        case 3: return cntfee_psscr_pd;
        case 4: return cntfee_psscr_wzq;
        default: return cntfee_psscr_go;
        }
    }
    const std::array<int32_t, 4> &grpscr_Row(int32_t chstype) const
    {
        return chstype == 1 ? cntfee_grpscr_cc : chstype == 2 ? cntfee_grpscr_ic : cntfee_grpscr_go;
    }
};

// The platform parameter table as the shared records read it.
class IParamTable
{
public:
    virtual ~IParamTable() = default;

    virtual int32_t mnyfe_gold_min() const = 0;
    virtual int32_t mnyfe_gold_unt() const = 0;
    virtual int32_t mnyfe_gold_max() const = 0;
    virtual QString mnyfe_gold_max_str() const = 0;
    virtual int32_t mnyfe_copp_min() const = 0;
    virtual int32_t mnyfe_copp_unt() const = 0;
    virtual int32_t mnyfe_copp_max() const = 0;
    virtual QString mnyfe_copp_max_str() const = 0;

    // Go score thresholds of the four score bands.
    virtual int32_t psscr_go_1() const = 0;
    virtual int32_t psscr_go_2() const = 0;
    virtual int32_t psscr_go_3() const = 0;
    virtual std::array<TKZScrRange, 4> pstmtscr_range() const = 0;
    virtual std::array<TKZScrRange, 4> gctscr_range() const = 0;

    // Keep-alive of the game link: heartbeat interval and the watchdog's wait for an answer (ms).
    virtual int32_t pmt_nmsdht() const = 0;
    virtual int32_t pmt_nmrcht() const = 0;

    // Every value of the table; a table that only answers the getters above gives the built-in values.
    virtual const TKZPmtRuleVals &get_RuleVals() const
    {
        static const TKZPmtRuleVals dft;
        return dft;
    }
};
