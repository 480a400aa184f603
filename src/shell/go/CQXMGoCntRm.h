#pragma once
#include "IGoCntGmRoomHost.h"

class TQXMSession;
class TQXMRoomTabs;
class TQXMChat;
class TQXMContests;
class TQXMGoDesk;

// The Go desk's side of the Go contest game rooms: the contest zone's records of the game and the
// hand-off of its end, the hall's readiness, the guess-first dialog, chat lines and the study
// window following the game. Made with the desk.
class TQXMGoCntRm : public IGoCntGmRoomHost
{
public:
    TQXMGoCntRm(TQXMSession &session, TQXMRoomTabs &tabs, TQXMChat &chat, TQXMContests &cnt, TQXMGoDesk &desk)
        : m_Session(session), m_Tabs(tabs), m_Chat(chat), m_Cnt(cnt), m_Desk(desk)
    {
    }

    QString get_CntGmInfoText(const QString &gmid) override;
    QString get_CntGmStdOffNote(const QString &gmid, bool isaddgm) override;
    bool get_CntGoCanJudge(const QString &gmid) override;
    void doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) override;
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override;
    void cancel_NmGmReady() override;
    int ask_GuessFirst(bool isfst) override;
    void refresh_StudyDlgStep(int32_t posx, int32_t posy, int32_t stcol) override;
    QString get_ShowChatMsg(const QString &usid, const QString &msg) override;
    QString get_ShowChatMsg(const QString &usid, int32_t msgid) override;

private:
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMChat &m_Chat;
    TQXMContests &m_Cnt;
    TQXMGoDesk &m_Desk; // its study window
};
