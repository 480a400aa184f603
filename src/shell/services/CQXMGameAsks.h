#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <list>

class QDialog;
class TQXMBoxes;

// The result codes of one kind of game question: the results its own buttons give as answers,
// and the one any other ending stands for (its cancel: refuse, withdraw, not answered).
struct TQXMAskCodes
{
    QList<int> answers;
    int cancel;
};

// The game questions a player is asked, one rule for the four games: the invitation and the
// terms dialogs. A question ended by anything but one of its answers (the close button, Escape,
// the dialog gone) is its cancel, never a proposal. A question never outlives its asker: it
// closes, and says why, when the other player leaves its room (or, for a question of the hall,
// the hall), and closes when its room closes. A question closed so has nobody to answer: nothing
// is sent for it, not even its cancel; the asking side only undoes its own part.
class TQXMGameAsks
{
public:
    explicit TQXMGameAsks(TQXMBoxes &boxes) : m_Boxes(boxes) { }

    struct Outcome
    {
        int result = 0;
        // closed because the other player or the room went; its cancel is the result
        bool gone = false;
    };
    // Runs the dialog modally; roomid 0 for a question of the hall. othernick names the other
    // player in what the player is told.
    Outcome run(QDialog *dlg, const TQXMAskCodes &codes, int32_t roomid, const QString &otherid,
                const QString &othernick, bool tosetdgs = true);
    // What a game's handler is given for a question closed because the other player or its
    // room went: send nothing.
    static constexpr int kGone = -1;
    static int code_Of(const Outcome &o) { return o.gone ? kGone : o.result; }
    // The invitation's: accepted, refused, lapsed; anything else is not answered (0).
    static const TQXMAskCodes kInvitation;
    // A dialog's result as one of the codes' answers or the cancel.
    static int result_Of(int r, const TQXMAskCodes &codes);

    void user_LeftRoom(int32_t roomid, const QString &usid);
    void user_LeftHall(const QString &usid);
    void room_Closed(int32_t roomid);
    int open_Count() const { return int(m_Open.size()); }

private:
    struct Open
    {
        QPointer<QDialog> dlg;
        int32_t roomid;
        QString otherid, othernick;
        int cancel;
        bool gone = false;
    };
    // Closes the open question as its cancel, telling the player text (none when empty).
    void close_Gone(Open &o, const QString &text);

    TQXMBoxes &m_Boxes;
    // a list: run keeps its entry's address while the dialog runs
    std::list<Open> m_Open;
};
