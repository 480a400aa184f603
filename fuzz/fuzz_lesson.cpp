// A lesson recording file as downloaded or opened: inflate under a small bound, check, read every
// action and replay the Go ones; the same bytes are also read as an uncompressed unit.
#include "CTenroRecdUtils.h"
#include "IRecdGoBoard.h"
#include "IRecdXQBoard.h"

#include <cstdint>
#include <cstdlib>

namespace {

class TNullBoard : public IRecdGoBoard
{
public:
    void add_Stone(int, int, int) override { }
    void add_CNMark(int, int, QChar) override { }
    void clear_Marks() override { }
    void go_Pres() override { }
    void go_Pres5() override { }
    void go_Start() override { }
    void go_Next() override { }
    void go_Next5() override { }
    void go_ToNum(int n) override
    {
        if (n < 0)
            abort();
    }
    void reset_BoardSize(int) override { }
    void load_SGFString(const QString &) override { }
    void set_ToStudyPlay() override { }
    void set_ToStudyOnly() override { }
    void clear_RMBoard() override { }
    void show_Text(const QString &) override { }
    void add_SmcDgm(const TKZHanvoSmcDgm &) override { }
};

class TNullXQBoard : public IRecdXQBoard
{
public:
    void ini_RoomState(int, const QString &, int, const QList<TRecdPiece> &, const QList<TRecdMark> &,
                       const QList<TRecdMove> &, const QList<TRecdMove> &, const QList<TRecdMark> &) override
    {
    }
    void clear_Board() override { }
    void set_ToEditBoard() override { }
    void add_Piece(int, int, int, int) override { }
    void add_Mark(const QString &admk, int, int) override
    {
        if (admk.isEmpty())
            abort();
    }
    void play_FromSetup() override { }
    void play_FromStart() override { }
    void load_Record(const QString &) override { }
    void go_Next() override { }
    void go_Next5() override { }
    void go_End() override { }
    void go_Back() override { }
    void go_Back5() override { }
    void go_Start() override { }
    void play_Move(const TRecdMove &) override { }
    void clear_Marks() override { }
    void begin_Trial() override { }
    void end_Trial() override { }
    void show_Text(const QString &) override { }
    void add_SmcDgm(const TKZHanvoSmcDgm &) override { }
};

void read_Raw(const QByteArray &unit)
{
    int sdtype = -1;
    const int kind = TTenroRecdUtils::checkDataType(unit, sdtype);
    (void)TTenroRecdUtils::get_SoundData(unit, sdtype);
    QByteArray snd;
    TTenroRecdUtils::set_SoundData2(unit, sdtype, snd, nullptr);
    const qint32 tm = TTenroRecdUtils::get_RecTmVal(unit);
    TNullBoard bd;
    TNullXQBoard xq;
    for (const auto &m : TTenroRecdUtils::get_MSGData(unit)) {
        TTenroRecdUtils::do_ReplayGoAction(bd, *m);
        TTenroRecdUtils::do_ReplayXQAction(xq, 2, *m);
        TTenroRecdUtils::do_ReplayXQAction(xq, 3, *m);
    }

    TTenroRecdUnit rd;
    if (!TTenroRecdUtils::read_RecdUnit(unit, rd))
        return;
    if (kind != rd.chetype || sdtype != rd.sdtype || tm != rd.tmval)
        abort();
    // What was read writes back to a unit that reads the same.
    const QByteArray again =
        TTenroRecdUtils::crt_RawUnit(rd.chetype, rd.sdtype, rd.sound, rd.tmval, rd.get_ActionBytes());
    TTenroRecdUnit rd2;
    if (!TTenroRecdUtils::read_RecdUnit(again, rd2) || rd2.sound != rd.sound || rd2.frames != rd.frames
        || rd2.dropped != 0 || rd2.tmval != rd.tmval || rd2.chetype != rd.chetype)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    read_Raw(in);
    QByteArray unit;
    try {
        unit = TTenroRecdUtils::crt_DeCompsMsgData(in, 1 << 20);
    } catch (const ERecdDamaged &) {
        return 0;
    }
    if (unit.size() > 1 << 20)
        abort();
    read_Raw(unit);
    return 0;
}
