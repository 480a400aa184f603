/*
 * Joins three interfaces in one object, so that the handler, the rooms and the sender of waiting
 * notices reach the same desk, tabs and contests. The handler's calls create and show rooms, and
 * the rooms then call back with their room number, from which the private look-up finds a
 * full-screen window if there is one. The object keeps no list of rooms or games itself; it asks
 * the tabs and the contests each time.
 */
#pragma once

#include "ICChsCntGmRoom.h"
#include "ICChsCntGmRoomHost.h"
#include "IQXCsmCntViews.h"

class TQXMRoomTabs;
class TQXMBoxes;
class TQXMContests;
class TQXMSettings;
class TQXMCChsDesk;
class TDlgCtGmFullScrInterface;

// The Chinese-chess desk's side of contest rooms: the handler's room making (tabs and
// full-screen windows) and double-score question, the rooms' full-screen boxes, general
// requests and zone look-ups, and the room-waiting notices of Chinese-chess contest games.
// Puts itself in the general handler's targets while it lives.
class TCChsDeskCntGm : public ICChsCntGmWnd, public ICChsCntGmRoomHost, public IQXCntGmRmWait
{
public:
    explicit TCChsDeskCntGm(TQXMCChsDesk &desk);
    ~TCChsDeskCntGm() override;
    // Copying is barred because the shared targets hold this object's address: a copy would not be
    // registered there, yet it would look like a second receiver.
    TCChsDeskCntGm(const TCChsDeskCntGm &) = delete;
    TCChsDeskCntGm &operator=(const TCChsDeskCntGm &) = delete;

    // ICChsCntGmWnd
    void look_CntGame(const QString &gmid, TCCCntGmLook &out) override;
    ICChsCntGmRoom *crt_CntGmFullScr(int32_t rmid, const QString &gmid) override;
    void show_CntGmFullScr(int32_t rmid) override;
    // Null when the opened tab's room is not a contest room of this type.
    ICChsCntGmRoom *crt_CntGmTab(int32_t rmid, const QString &caption) override;
    void show_CntGmPage(int tbindex) override;
    QList<IRoomFrame *> get_FullScrRoomFrames() override;
    void ask_DbScrGm(const QString &title, const QString &text, const QString &yes, const QString &no,
                     std::function<void(bool)> done) override;
    void post_CloseRoom(int32_t rmid) override;

    // ICChsCntGmRoomHost
    bool has_CntFullScrDlg(int32_t rmid) override;
    void set_CntFullScrDlg(int32_t rmid, bool fullscr) override;
    bool is_MainFullScreen() const override;
    bool ask_CntQuery(int32_t rmid, const QString &caption, const QString &text) override;
    // Gives -1 when the main-window dialog cannot be made or disappears while it runs; otherwise
    // the index comes from the dialog, so callers must handle a negative result.
    int32_t ask_CntGuessFst(int32_t rmid, bool isptqst) override;
    void show_CntRuleNote(int32_t rmid, const QString &text) override;
    void dSnd_QXGm_GmGusFst(int32_t rmid, bool theans, bool isptqst) override;
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement) override;
    void cancel_HallReadyCC() override;
    QString get_CntGmShowStr(const QString &gmid) override;
    QString get_GmStdOffNote(const QString &gmid, bool isaddgm) override;
    QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) override;
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override;

    // IQXCntGmRmWait
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override;

private:
    // The desk and the four parts taken from it are held by reference, so they must outlive every
    // call made here.
    TQXMCChsDesk &m_Desk;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
    // Looked up afresh on each use; no window pointer is stored, so none is left behind when a
    // window closes.
    TDlgCtGmFullScrInterface *dlg(int32_t rmid) const;
};
