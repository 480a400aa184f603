#pragma once
// One club contest pairing table driven by bytes: a record (format, stage, registrants with
// their sides and nicknames, pairings, stored orders) and a script of moves, then OK's checks,
// packages, comparison with the stored order and the export columns. Shared by the fuzz target
// and the unit test that replays its corpus; returns false when an invariant breaks.
#include "CCsmSubDlgRules.h"
#include "CCsmVtbBoard.h"
#include "CDbListStrPkg.h"
#include "CKZQXCsmCntClrInfo.h"

#include <cstddef>
#include <cstdint>

namespace csmtables_drive {

struct TBytes
{
    const uint8_t *p;
    size_t n, at = 0;
    uint8_t next() { return at < n ? p[at++] : 0; }
    bool more() const { return at < n; }
};

inline QString nickOf(TBytes &b)
{
    static const char16_t chars[] = u"ab<>\t &\"棋";
    QString s;
    const int len = b.next() % 4;
    for (int i = 0; i < len; ++i)
        s += QChar(chars[b.next() % 10]);
    return s;
}

inline bool drive(const uint8_t *data, size_t size)
{
    TBytes b{data, size};
    TKZQXCsmCntClrInfo rec;
    rec.qxcsmct_seqid = QStringLiteral("c");
    rec.qxcsmct_cttype = 12 + b.next() % 4;
    rec.qxcsmct_nowstage = b.next() % 2 ? 3 : 2;
    rec.qxcsmct_nowround = b.next() % 3;
    rec.qxcsmct_setcount = b.next() % 6;
    const int users = b.next() % 12;
    QStringList ids;
    for (int i = 0; i < users; ++i) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QStringLiteral("u%1").arg(i);
        u.csmctuser_nick = nickOf(b);
        u.csmctuser_appwhich = QString::number(b.next() % 5);
        rec.add_OneRgsUsInfo(&u, false);
        ids << u.csmctuser_id;
    }
    auto anId = [&]() { return b.next() % 8 == 0 ? QStringLiteral("ghost") : ids.value(b.next() % 12); };
    for (int i = 0, n = b.next() % 6; i < n; ++i) {
        auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
        v->usvt_gmid = QStringLiteral("c~%1").arg(b.next() % 4);
        v->usvt_usid_1 = anId();
        v->usvt_usid_2 = anId();
        v->usvt_gmstus = b.next() % 10;
        (b.next() % 2 ? rec.qxcsmct_nowvtlist : rec.qxcsmct_hisvtlist).push_back(std::move(v));
    }
    for (int i = 0, n = b.next() % 5; i < n; ++i) {
        auto p = std::make_unique<TDbListStrPkg>();
        for (int k = 0, m = b.next() % 7; k < m; ++k)
            p->str_list << (b.next() % 5 == 0 ? QString() : anId());
        rec.qxcsmct_usgmvtlist.push_back(std::move(p));
    }
    TCsmVtbBoard board = TCsmVtbBoard::load(rec);
    if (!board.isValid())
        return true;
    while (b.more()) {
        const uint8_t op = b.next();
        const int g = b.next() % 5 - 1, x = b.next() % 10 - 1, y = b.next() % 10 - 1, side = op % 3;
        if (op & 0x80)
            board.moveOut(g, x, side);
        else
            board.moveIn(g, x, y, side);
        board.sourceSelAfterTake(g, x);
    }
    board.check();
    const std::vector<QStringList> pkgs = board.packages();
    board.equalsStored(rec);
    board.matches(rec);
    board.exportColumns();
    board.hasExportData();
    // The packages' shape per format: what the server reads must stay what it expects.
    switch (board.format) {
    case 12: return pkgs.size() == 4 && pkgs[0].size() == pkgs[1].size() && pkgs[2].size() == pkgs[3].size();
    case 13: return pkgs.size() == 2;
    case 14: return pkgs.size() == board.groups.size() && pkgs.size() >= 2 && pkgs.size() <= 4;
    case 15: return pkgs.size() == 2 && pkgs[0].size() == pkgs[1].size();
    default: return false;
    }
}

// The contact form's attribute lines from the same bytes.
inline void drive_Lines(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TQXCtRgsAtIfDic::fromLines(text.split(QLatin1Char('\n')));
}

} // namespace csmtables_drive
