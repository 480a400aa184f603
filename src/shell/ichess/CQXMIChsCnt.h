#pragma once

#include "CKZIChsTrsBean.h"
#include "IICCntGmRoomHost.h"
#include "IQXCsmCntViews.h"

class TQXMSession;
class TQXMRoomTabs;
class TQXMBoxes;
class TQXMContests;
class TQXMSettings;
class TDlgCtGmFullScrIC;
class TQXMIChsDesk;

// The chess desk's side of contest games: it hands the room-waiting notice of game kind 2 to
// the chess handler, makes the rooms on tabs or in full-screen windows held in the window's
// register, and gives the rooms the contest zone and the boxes over their window. Puts itself
// in the chess handler's and the general handler's targets while it lives.
class TQXMIChsCnt : public IICCntMainWnd, public IICCntGmRoomHost, public IQXCntGmRmWait
{
public:
    TQXMIChsCnt(TQXMIChsDesk &desk, TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMContests &cnt,
                TQXMSettings &settings);
    ~TQXMIChsCnt() override;
    TQXMIChsCnt(const TQXMIChsCnt &) = delete;
    TQXMIChsCnt &operator=(const TQXMIChsCnt &) = delete;

    // The chess full-screen window of that room, or null.
    TDlgCtGmFullScrIC *get_ICFullScrDlg(int32_t rmid) const;

    // IQXCntGmRmWait
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override;

    // IICCntMainWnd
    TICCntGmLook look_CntGame(const QString &gmid) override;
    IRoomFrame *get_ICFullScrRoom(int32_t rmid) override;
    IRoomFrame *crt_ICFullScrRoom(int32_t rmid, const QString &gmid) override;
    void show_ICFullScrDlg(int32_t rmid) override;
    IRoomFrame *crt_ICCntRoomTab(int32_t rmid, const QString &caption) override;
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override;
    void post_CloseRoom_IC(int32_t rmid, bool sendExit) override;
    QList<IRoomFrame *> get_ICFullScrRooms() override;
    void ask_CntQuery(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        ask_CntBox(rmid, title, text, std::move(done));
    }

    // IICCntGmRoomHost
    QString get_CntGmInfo(const QString &gmid) override;
    QString get_CntGmStdOffNote(const QString &gmid, bool isaddgm) override;
    QString doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                            bool isstdoff) override;
    bool is_SelfCntMng() override;
    bool is_UserCntMng(const QString &usid) override;
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement) override;
    void cancel_GmReady_IC() override;
    void ask_CntBox(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override;
    void show_CntRuleNote(int32_t rmid, const QString &text) override;
    void ask_CntGuess(int32_t rmid, bool isfst, std::function<void(int32_t)> done) override;
    void restore_CntFullScr(int32_t rmid, bool full) override;
    bool has_CntFullScr(int32_t rmid) override;

private:
    TQXMIChsDesk &m_Desk;
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
};
