// PDN text from anywhere: reading never crashes; a record read and written again reads back to
// the same moves and set-up, and its text is settled after one round; its moves replay on a
// board without harm.
#include "CKZPDBoard.h"
#include "CKZPDQiPu.h"

#include <cstdint>
#include <cstdlib>

namespace {
QString rewrite(const TKZPDQiPu &rec)
{
    TKZPDQiPu copy;
    copy.ini_alldata(&rec);
    copy.qp_note.clear();
    QString text, err;
    if (!copy.do_SaveQP_ToStriFnc(text, err))
        return QString();
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TKZPDQiPu::decode_PdnBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    TKZPDQiPu rec;
    if (rec.Load_QPPdn(text) != 0)
        return 0;

    TKZPDBoard board;
    if (board.ini_StoneByQiPu(rec) >= 0 && !board.play_history.mvhis_lst.isEmpty())
        std::abort();
    while (board.doMvStn_BackOne()) { }

    const QString once = rewrite(rec);
    if (once.isEmpty())
        return 0;
    TKZPDQiPu again;
    if (again.Load_QPPdn(once) != 0)
        std::abort();
    if (again.stone_id.size() != rec.stone_id.size() || again.add_stones != rec.add_stones)
        std::abort();
    for (qsizetype i = 0; i < rec.stone_id.size(); ++i)
        if (again.stone_id.at(i).pdn_dsc_all != rec.stone_id.at(i).pdn_dsc_all)
            std::abort();
    if (!rec.add_stones.isEmpty() && again.isfst_wt != rec.isfst_wt)
        std::abort();
    const QString twice = rewrite(again);
    TKZPDQiPu third;
    if (third.Load_QPPdn(twice) != 0 || rewrite(third) != twice)
        std::abort();
    return 0;
}
