/*
 * Gives the zone core a single interface for sending requests, reading and updating the user's own
 * figures, showing messages and acting on rooms. The class holds references to the window's
 * services and no data of its own, so what it returns is read at the time of the call. Sends
 * return nothing, and answers to questions come either through a callback or as a return value,
 * depending on the method.
 */
#pragma once

#include "IQXCntZoneHost.h"

// Forward declarations are enough here, because the header uses these types only as references and
// pointers.
class TQXMSession;
class TQXMRoomTabs;
class TQXMRoomEntry;
class TQXMBoxes;
class TQXMContests;
class TQXMClubContests;
class TQXMSettings;
class TTenroUserInfo;

// What the zone tab's core asks of the window around it, each to the window's own operation
// through the window's services. Boxes are modal: they are shown after the reply at hand, so that
// the connection goes on.
class TQXMCntZoneHost : public IQXCntZoneHost
{
public:
    TQXMCntZoneHost(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMContests &cnt,
                    TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMRoomEntry &entry);

    void snd_ScrCntApp(int32_t k, int32_t lv) override;
    void snd_ScrCntCancel(int32_t k) override;
    void snd_DBScrCntApp(int32_t k) override;
    void snd_DBScrCntCancel(int32_t k) override;
    void snd_PlgRdy(const QString &cntid) override;
    void snd_CsmClrIf(const QString &cntid) override;
    void snd_JSApp(const QString &rootid) override;
    void snd_JSRdy(const QString &cntid) override;
    void snd_JSCnlRdy(const QString &cntid) override;

    QString own_Id() const override;
    bool own_IsCntMng() const override;
    bool own_ScoresKnown() const override;
    // k runs from 0 to 4 here and in set_OwnScore; any other value reads as 0 and writes nothing.
    int32_t own_Score(int32_t k) const override;
    void set_OwnScore(int32_t k, int32_t s) override;
    void set_OwnScoresKnown() override;
    // Fills a club member's record, not the user's own, and covers three of the five scores.
    void set_MemberScores(const QString &usid, int32_t go, int32_t cc, int32_t ic) override;
    void set_OwnBalances(const TKZMnyBalances &hold) override;
    void add_OwnDiamonds(int64_t d) override;
    QImage list_Icon(int32_t idx) const override;
    int32_t client_ChsType() const override;
    bool chk_ScrCntFee(int32_t k, int32_t score) override;

    bool can_OpenNewRoom() override;
    QString error_Text(int32_t code) const override;
    // Same as the overload below with 20 seconds.
    void show_Msg(const QString &t) override;
    void show_Msg(const QString &t, int32_t seconds) override;
    QString own_Nick() const override;
    void show_BuyMny() override;
    void write_ZonePane(const QString &html) override;
    void write_HallPane(const QString &html) override;
    void set_HallScrBtn(int32_t k, bool incnt, bool enabled, const QString &caption) override;
    void set_HallRgsCount(int32_t k, int32_t count) override;
    void show_SysNotice(const QString &html) override;
    void wallet_SendFailed(const QString &text) override;
    void wallet_SendOk(const QString &text) override;
    // Returns before the question is shown. The callback may never run, so nothing should depend
    // on it for cleanup.
    void ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                   std::function<void(int32_t)> done) override;
    void show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec) override;
    void set_CsmListsEnabled(bool on) override;
    void show_Wait(const QString &text) override;
    void close_Wait() override;
    // Unlike ask_Query, this one holds the caller until the user has answered.
    int32_t ask_SysQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                         bool autoRefuse) override;
    void buy_Gold() override;
    void btns_Changed() override;

    // Acts for k = 0 only.
    void tell_RoomGameOver(int32_t k, int32_t rmid, int32_t winner) override;
    void ask_PlayAgain(const QString &text, std::function<void(int32_t)> done) override;
    void close_Room(int32_t rmid) override;
    void dotrs_AppComInRoom(int32_t rmid) override;

private:
    // Static because the record sits in the shared context; const getters and setters both reach
    // it through here. May return null.
    static TTenroUserInfo *me();
    // Asks after the reply at hand; the answer reaches the zone only while it still exists.
    void later_Ask(const QString &text, const QString &okCaption, int32_t seconds, std::function<void(int32_t)> done);

    // References can't be rebound, so the host stays tied to one window's services for life. The
    // constructor initialises them in this order.
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    TQXMRoomEntry &m_Entry;
};
