#pragma once
#include "CTenroRecdUtils.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

class IClock;
class IRecdGoBoard;
class TTENRONETSERMessage;

// The timed replay of a Go lesson recording, without widgets: the actions of a unit applied to a
// listener's board at their time marks (ticks of 100 ms), the initial state first. The room asks
// it to catch up with its clock once per timer event; it ticks one tick at a time, so that no
// action is jumped over, and tells when the full length is reached.
class TTenroRecdPlayer
{
public:
    explicit TTenroRecdPlayer(IRecdGoBoard &board);
    ~TTenroRecdPlayer();

    // Takes the actions and the lengths of a checked Go unit and applies its initial state; false
    // when it holds no action (then nothing is held and replay and seek do nothing).
    bool load(const TTenroRecdUnit &unit);
    void clear();
    bool has_Actions() const { return !Msgs.empty(); }

    // The initial state again, the clock before its first tick.
    void restart();
    // One tick: skips actions marked before it, applies those marked at it in file order. False
    // once every action is applied and the full length is reached (the timer stops).
    bool tick();
    // Ticks up to the clock's time; false when finished.
    bool catch_Up(const IClock &clock);
    // The board at a second: forwards from here, or rebuilt from the initial state for a second
    // before the clock.
    void jump_ToSecond(qint32 sec);

    struct TSeek
    {
        qint32 second = 0;    // where the board now is
        qsizetype offset = 0; // where the sound goes on, in whole frames of the sound type
        bool playing = true;  // false after a jump to the end: playback stays stopped
    };
    // A release of the progress bar's thumb at a position 0-100: up to 1 starts over, from 99 on
    // the end.
    TSeek seek_Position(int pos);

    // The full length in seconds: the unit's time value, or, when that is below 1 or beyond any
    // action and the sound, the later of the last time mark and the sound's end.
    qint32 get_AllSeconds() const { return All_Tm; }
    qint32 get_Tick() const { return Tm_Idx; }
    int get_ActionIndex() const { return Ac_Idx; }
    int get_ActionCount() const { return int(Msgs.size()); }
    // The progress bar's play position, 0-100.
    int get_Progress() const;
    bool is_Finished() const;

    static qsizetype frame_Bytes(int sdtype);
    static qsizetype bytes_PerSecond(int sdtype);
    // The offset of a position in a sound of len bytes, moved up to a whole frame; 0 at or past its end.
    static qsizetype sound_Offset(int pos, qsizetype len, int sdtype);

    // Before the initial state is applied again (a backward seek or a replay): the room reloads its
    // empty text page so that texts are not shown twice.
    std::function<void()> on_Restart;

private:
    void apply(int index);

    IRecdGoBoard &Board;
    std::vector<std::unique_ptr<TTENRONETSERMessage>> Msgs;
    std::vector<qint32> Marks;
    qint32 All_Tm = 0;
    qint32 Tm_Idx = -1;
    int Ac_Idx = 0;
    int Sd_Type = 0;
    qsizetype Sd_Len = 0;
};
