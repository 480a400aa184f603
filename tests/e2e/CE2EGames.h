#pragma once
// A game between two real clients started as players start one, for every game kind: the
// invitation to a user the inviter's hall lists, accepted once the invited client shows it; the
// terms, each step taken once its player's terms dialog is up; the room open at both ends; the
// game started once the stand-in told the other player and both rooms show it running; a
// watcher in. Each wait is for the event the next step needs.
#include "CE2EEnv.h"

#include <QList>
#include <QString>

// One step of the terms: the player (0 the inviter, who owns the room; 1 the invited) sets his
// terms dialog by the command; the step is done when the stand-in has the frame it sends.
struct TE2ETermsStep
{
    int by;
    QString line;
    int kind, id;
};

// A game kind as the tests drive it.
struct TE2EGameKind
{
    int kind;
    QString invite, terms, state; // the commands: invitation, terms dialog, the room's state
    QString roomKey;              // the key of the room's number in the state
    QString playing;              // the board mode of a running game in the state
    int roomKind, roomId;         // the frame that gives the inviter the room
    int startId;                  // the start a player sends (kind 0)
    int toldKind, toldId;         // the stand-in's word of it to the other player
    QList<TE2ETermsStep> steps;   // the usual terms: the owner proposes, the other agrees
};
// The game kinds 0 (Go), 1 (Chinese chess), 2 (chess) and 3 (draughts).
const TE2EGameKind &e2e_GameKind(int kind);

// When the start's steps happened (e2e_Now), for the checks of the clocks that began with it.
struct TE2EGameStart
{
    int room = 0;
    qint64 asked = -1;   // the stand-in had the last terms step, on which a player starts
    qint64 started = -1; // it had his start
    qint64 told = -1;    // it told the other player
    qint64 seen = -1;    // both rooms showed the game running
};

class TE2EGameTest : public TE2ETest
{
protected:
    // A (client a) invites B (client b); B accepts once his client shows the invitation; both
    // clients show the room. Call under ASSERT_NO_FATAL_FAILURE.
    void invite_Accepted(int kind, int a, int b, int &room);
    // The terms steps (the kind's usual ones when none are given), each said once its player's
    // terms dialog is up; then the game starts: the stand-in told the other player and both
    // rooms show it running.
    void agree_Terms(int kind, int a, int b, TE2EGameStart &g, const QList<TE2ETermsStep> &steps = {});
    // Both of the above.
    void start_Game(int kind, int a, int b, TE2EGameStart &g, const QList<TE2ETermsStep> &steps = {});
    // A watcher enters the room once his hall has heard of it; done when his room shows it.
    void watch(int kind, int c, int room);
    // A watcher's client of that kind and user started (client c); once the stand-in has let him
    // in, his boxes are answered by the line given (none when empty) and he enters as watch does.
    // Call under ASSERT_NO_FATAL_FAILURE.
    void watcher_Enters(int kind, const QString &uid, int room, int &c, const QString &boxes = QString());
    // True once the client shows the dialog that the command ("answer", "terms", "ccterms",
    // "icterms", "pdterms") acts on.
    bool shows(int who, const QString &cmd, int ms = 30000);
    // The room's state as the client of that game kind prints it; empty when none came.
    TE2EState room_State(int kind, int who);
    bool room_StateIs(int kind, int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000);
};

// Players with nicknames of their own on offscreen screens of one size.
class TE2ESizedTest : public TE2EGameTest
{
protected:
    // The stand-in with those nicknames, and the programs' screen w x h.
    void start_Sized(const QList<QPair<QString, QString>> &nicks, int w, int h);
    // A program of that game kind logged in on that screen, its boxes answered yes.
    int login_Sized(const QString &id, int kind);
    QTemporaryDir cfgDir;
    QString qpa; // the programs' offscreen screen
};
