#pragma once
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

// What the chess and draughts desks do alike: the hall's side of their handler (blocked list,
// hall lines, automatic pairing, readiness), the invitation and game-type questions, and the
// check that a room is one of the desk's game kind. A question queued for the event loop dies
// with the desk.
class TQXMGameDesk : public QObject
{
public:
    TQXMGameDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, int kind)
        : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Kind(kind)
    {
    }
    ~TQXMGameDesk() override = default;

    // The room of that number is open and of the desk's game kind.
    bool is_KindRoom(int32_t rmid);

protected:
    bool hall_UserInPS(const QString &usid);
    void hall_AddInfo(const QString &html);
    void hall_AutoAppStop();
    void hall_AutoAppContinue();
    // The hall's ready state of the desk's game kind cleared, the cancellation sent.
    void hall_ReadyCancel();
    // The invitation: 0 accepted, 1 refused, 2 not answered (at once while the window is hidden),
    // -1 the inviter went while it was open (nobody to answer).
    void ask_Invitation(const QString &usid, const QString &desc, std::function<void(int32_t)> done);
    // The main window's application line for that user (HTML).
    QString apply_WebStr(const TTenroUserInfo *usinfo) const;
    // Double-score (1) or friendly (2) game with that opponent.
    void ask_GameType(const QString &nick, int32_t score, std::function<void(int32_t)> done);
    // Questions run from the event loop, not inside the message that asked them.
    void ask_Later(std::function<void()> fn);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    const int m_Kind;
};
