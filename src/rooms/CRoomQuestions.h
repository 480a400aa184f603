#pragma once
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The questions a game room puts to its own player during a game (the opponent's take-back, draw
// or counting request, the own confirmations): each one open is known with who asked it, so that
// it goes unanswered (its box closed, nothing sent, nothing applied to the board) when the
// opponent's link drops (his questions), when the own link is lost, when the game ends or the
// room closes (all of them).
// And the one rule for the clocks after an answer: they stand while a player is away.
// The answers themselves, what each game sends and does, stay in the rooms.
class TRoomQuestions : public QObject
{
public:
    enum TAnswer { kDropped, kYes, kNo };
    enum TAsker { kOpponent, kSelf };

    explicit TRoomQuestions(QObject *room);
    ~TRoomQuestions() override;

    // A question whose box runs modally in box (true for yes). The opponent's is asked of nobody
    // while a player is away.
    TAnswer ask(TAsker asker, const std::function<bool()> &box);
    // The same with a box a host shows later from the event loop: box gets the function the
    // host calls with the answer; then gets the answer (true for yes) once, unless the question
    // went first.
    void ask_Later(TAsker asker, const std::function<void(std::function<void(bool)>)> &box,
                   std::function<void(bool)> then);

    // A player's link dropped: the opponent's questions go, and the clocks stand until his return.
    void player_Gone(const QString &usid);
    // He is back: the game goes on as it stood, and any question of the opponent still open goes.
    void player_Back(const QString &usid);
    // Everyone is back (a room that counts the absent rather than naming them).
    void players_Back();
    // The game ended, or another begins: every question goes, nobody is away any more.
    void game_Ended();
    // The own link is lost: every room's questions go, and no clock runs again.
    static void link_LostEverywhere();

    bool is_Open() const;
    bool is_Away(const QString &usid) const { return m_Away.contains(usid); }
    // Whether the clocks may run again after an answer or a question's lapse.
    bool may_RunClocks() const { return m_Away.isEmpty() && !m_LinkLost; }

private:
    // One open question: it goes with this object.
    QObject *open(TAsker asker);
    bool may_Ask(TAsker asker) const { return !m_LinkLost && (asker == kSelf || m_Away.isEmpty()); }
    void drop(bool all);

    QSet<QString> m_Away;
    bool m_LinkLost = false;
};
