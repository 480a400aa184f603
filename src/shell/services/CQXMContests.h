#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class IQXCntArea;
class IRoomFrame;
class TDlgCtGmFullScrInterface;
class TDlgSelfMnyBox;
class TFmQXArea;
class TKZGmFullScrDlgMng;
class TKZQXCntGmMng;
class TKZQXCntZoneCore;
class TQXMForm;

// The contest model and zone: the zone's records and tab, double-score games, contest games in
// full-screen windows, and the money a contest asks for.
class TQXMContests
{
public:
    explicit TQXMContests(TQXMForm &form) : m_F(form) { }

    // The zone's records and tab (null before the zone exists), the contest model, the games'
    // records, the contest desk's receivers of the zone's notices.
    TKZQXCntZoneCore *zone();
    TFmQXArea *zone_Tab();
    TKZQXCntGmMng *model();
    TKZQXCntGmMng *game_Records();
    IQXCntArea *area();
    // The official score contest takes registrations: the zone's flag, which every new zone
    // starts set until the server's notice says otherwise.
    bool can_RgsScrCnt();
    // The zone tab, made with every hall (after it, on page 1) and freed with it; the records
    // outlive it.
    void crt_Zone();
    void free_Zone();
    // The official contests' dialog of a player.
    void show_OpeDlg();
    // Double-score games: may one be offered now, a waiting registration cancelled, the own one
    // refused.
    bool can_AppDbScrGo();
    bool can_AppDbScr(int32_t chstype);
    void cancel_DbScr(int32_t chstype);
    void self_DbScrOver(const QString &cntid, const QString &gmid);
    void game_Over(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin, bool isdraw);
    // A Go contest room's game ended with that winner.
    void go_RoomGameOver(int32_t rmid, int32_t winner);
    // Contest games in full-screen windows: the register, their rooms, one by room, a new one.
    TKZGmFullScrDlgMng *fullScr_Dlgs();
    QList<IRoomFrame *> fullScr_Rooms();
    TDlgCtGmFullScrInterface *fullScr_Dlg(int32_t rmid);
    bool add_FullScrDlg(TDlgCtGmFullScrInterface *dlg);
    // Buying money (no kind named), buying gold, the open wallet box (null when none).
    void buy_Money();
    void buy_Gold();
    TDlgSelfMnyBox *money_Box();

    // The zone allows a double-score Go game (no zone yet: never); tests set their own.
    std::function<bool()> m_CanAppDbScrGo;

private:
    TQXMForm &m_F;
};
