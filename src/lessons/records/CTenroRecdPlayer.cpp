/*
 * Replays the actions of a Go unit on Board. load parses the frames into Msgs, with their time
 * marks in Marks at the same index, and restart applies action 0 and sets the clock before tick 0.
 * From there tick, catch_Up and jump_ToSecond move Tm_Idx and Ac_Idx forward together, Ac_Idx
 * being the next action to apply; going back means a restart first.
 */
#include "CTenroRecdPlayer.h"

#include "CTENROSEROBJ.h"
#include "IClock.h"
#include "IRecdGoBoard.h"
#include "IVoiceCodec.h"

#include <cmath>

TTenroRecdPlayer::TTenroRecdPlayer(IRecdGoBoard &board) : Board(board)
{
}

// Defined here because unique_ptr needs the complete TTENRONETSERMessage, which the header only
// declares.
TTenroRecdPlayer::~TTenroRecdPlayer() = default;

qsizetype TTenroRecdPlayer::frame_Bytes(int sdtype)
{
    switch (sdtype) {
    case TTenroRecdUtils::SDTYPE_GSM: return TTenroRecdUtils::GSM_BytesPerSec;
    case TTenroRecdUtils::SDTYPE_PCM: return TTenroRecdUtils::PCM_FrameBytes;
    case TTenroRecdUtils::SDTYPE_ILBC: return IVoiceCodec::FRAME_BYTES;
    default: return 1;
    }
}

qsizetype TTenroRecdPlayer::bytes_PerSecond(int sdtype)
{
    switch (sdtype) {
    case TTenroRecdUtils::SDTYPE_GSM: return TTenroRecdUtils::GSM_BytesPerSec;
    case TTenroRecdUtils::SDTYPE_PCM: return 16000; // 8000 Hz, 16-bit mono
    case TTenroRecdUtils::SDTYPE_ILBC: return IVoiceCodec::FRAME_BYTES * 8000 / IVoiceCodec::FRAME_SAMPLES;
    default: return 0;
    }
}

qsizetype TTenroRecdPlayer::sound_Offset(int pos, qsizetype len, int sdtype)
{
    if (pos <= 0 || pos >= 100 || len <= 0)
        return 0;
    const qsizetype fb = frame_Bytes(sdtype);
    qsizetype off = qsizetype(std::llround(double(pos) / 100.0 * double(len)));
    // Rounded up to a frame boundary so that the sound does not go on inside a frame: with 38-byte
    // frames, position 50 of 1000 bytes gives 500, then 14 * 38 = 532.
    off = (off + fb - 1) / fb * fb;
    return off >= len ? 0 : off;
}

bool TTenroRecdPlayer::load(const TTenroRecdUnit &unit)
{
    clear();
    for (const QByteArray &f : unit.frames) {
        auto m = std::make_unique<TTENRONETSERMessage>(f);
        if (m->MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED || !m->MSG_Type)
            continue;
        Marks.push_back(m->MSG_Type->get_Value());
        Msgs.push_back(std::move(m));
    }
    if (Msgs.empty())
        return false;
    Sd_Type = unit.sdtype;
    Sd_Len = unit.sound.size();
    qint64 lastMark = 0;
    for (qint32 k : Marks)
        lastMark = qMax<qint64>(lastMark, k);
    const qsizetype bps = bytes_PerSecond(Sd_Type);
    const qint64 sdSecs = bps > 0 ? (qint64(Sd_Len) + bps - 1) / bps : 0;
    // The later end of actions and sound, in seconds. With a last mark of 125 (13 s) and 20 s of
    // sound, a time value of 15 stays, 5 becomes 13, and 0 or 999 becomes 20.
    const qint64 bound = qMax((lastMark + 9) / 10, sdSecs);
    // A time value of 0 would divide by zero, a huge one would run on after everything ended.
    if (unit.tmval < 1 || unit.tmval > bound)
        All_Tm = qint32(bound);
    else
        All_Tm = qint32(qMax<qint64>(unit.tmval, (lastMark + 9) / 10));
    restart();
    return true;
}

void TTenroRecdPlayer::clear()
{
    Msgs.clear();
    Marks.clear();
    All_Tm = 0;
    Tm_Idx = -1;
    Ac_Idx = 0;
    Sd_Type = 0;
    Sd_Len = 0;
}

void TTenroRecdPlayer::apply(int index)
{
    // A malformed action is skipped whole by the replay.
    TTenroRecdUtils::do_ReplayGoAction(Board, *Msgs[size_t(index)]);
}

void TTenroRecdPlayer::restart()
{
    if (Msgs.empty())
        return;
    if (on_Restart)
        on_Restart();
    apply(0);
    Ac_Idx = 1;
    Tm_Idx = -1;
}

bool TTenroRecdPlayer::is_Finished() const
{
    // The test for Tm_Idx >= 0 is needed because -1 / 10 is 0: with All_Tm 0 a replay could end
    // before its first tick.
    return Msgs.empty() || (Ac_Idx >= int(Msgs.size()) && Tm_Idx >= 0 && Tm_Idx / 10 >= All_Tm);
}

bool TTenroRecdPlayer::tick()
{
    if (is_Finished())
        return false;
    ++Tm_Idx;
    const int n = int(Msgs.size());
    while (Ac_Idx < n && Marks[size_t(Ac_Idx)] < Tm_Idx)
        ++Ac_Idx;
    while (Ac_Idx < n && Marks[size_t(Ac_Idx)] == Tm_Idx)
        apply(Ac_Idx++);
    return !is_Finished();
}

bool TTenroRecdPlayer::catch_Up(const IClock &clock)
{
    const qint64 target = qMax<qint64>(clock.get_ElapsedMs(), 0) / 100;
    while (Tm_Idx < target)
        if (!tick())
            return false;
    return !is_Finished();
}

void TTenroRecdPlayer::jump_ToSecond(qint32 sec)
{
    if (Msgs.empty())
        return;
    sec = qBound(0, sec, All_Tm);
    const qint32 target = sec * 10;
    if (target == Tm_Idx)
        return;
    Board.hide_Board(true);
    if (target < Tm_Idx)
        restart();
    // restart leaves Tm_Idx at -1, so the target is set after it; the next tick is then target +
    // 1.
    Tm_Idx = target;
    const int n = int(Msgs.size());
    while (Ac_Idx < n && Marks[size_t(Ac_Idx)] <= target)
        apply(Ac_Idx++);
    Board.hide_Board(false);
}

TTenroRecdPlayer::TSeek TTenroRecdPlayer::seek_Position(int pos)
{
    TSeek s;
    if (Msgs.empty()) {
        s.playing = false;
        return s;
    }
    if (pos <= 1) {
        restart();
        return s;
    }
    if (pos >= 99) {
        jump_ToSecond(All_Tm);
        s.second = All_Tm;
        s.playing = false;
        return s;
    }
    s.second = qint32(std::llround(double(pos) / 100.0 * double(All_Tm)));
    s.offset = sound_Offset(pos, Sd_Len, Sd_Type);
    jump_ToSecond(s.second);
    return s;
}

int TTenroRecdPlayer::get_Progress() const
{
    if (Tm_Idx < 0)
        return 0;
    if (All_Tm <= 0)
        return 100;
    // Whole seconds only, so during play the value changes at most once a second: tick 125 of 50 s
    // gives 12 / 50, that is 24.
    const double p = double(Tm_Idx / 10) / double(All_Tm) * 100.0;
    return qBound(0, int(std::lround(p)), 100);
}
