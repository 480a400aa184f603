// Record files from anywhere: reading never crashes; a record read, written and read again
// writes the same text, and its moves replay on a rules board without harm.
#include "CKZCCBoard.h"
#include "CKZCCQiPu.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text;
    if (!TKZCCQiPu::decode_FileBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), text))
        return 0;
    TKZCCQiPu rec;
    if (rec.loadFromString(text) != 1)
        return 0;

    TKZCCBoard board;
    if (rec.add_stones.isEmpty())
        board.ini_StoneToBoard();
    else
        board.ini_BoardByAddStones(&rec.add_stones);
    for (const CSCCMovPs &mv : std::as_const(rec.stone_id))
        if (board.go_Stone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL)
            break;
    while (board.go_OneBackSt()) { }

    const QString once = rec.get_SaveQiPuString();
    TKZCCQiPu again;
    if (again.loadFromString(once) != 1)
        std::abort();
    if (again.stone_id.size() != rec.stone_id.size() || again.add_stones.size() != rec.add_stones.size())
        std::abort();
    for (qsizetype i = 0; i < rec.stone_id.size(); ++i)
        if (again.stone_id.at(i).stp_note != rec.stone_id.at(i).stp_note)
            std::abort();
    if (again.get_SaveQiPuString() != once)
        std::abort();
    return 0;
}
