#pragma once
#include "CTenroSGFInfo.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// The courseware being built: records in order, the selected item and the item loaded onto the
// board for updating (both numbered from 1, -1 for none). Moving an item takes the selection and
// the loaded number with it, so that an update writes back to the item that was loaded.
class TSgfUnList
{
public:
    // Local courseware and record files are read up to this size.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    int32_t count() const { return int32_t(items.size()); }
    const TTenroSGFInfo *at(int32_t num) const; // by number from 1; null outside
    void append(std::unique_ptr<TTenroSGFInfo> rec);
    // Puts rec in place of the loaded item (at the end when the list became shorter); false
    // without a loaded item.
    bool update_Loaded(std::unique_ptr<TTenroSGFInfo> rec);
    // Removes the selected item; the loaded one is forgotten.
    bool remove_Selected();
    // The selected item one up (-1) or down (+1).
    bool move_Selected(int32_t dir);
    void clear();

    // The courseware text: every record's SGF joined by the courseware separator.
    QString sgn_Text() const;
    // Appends the records of a courseware text that read; the number appended.
    int32_t add_SgnText(const QString &text);
    // Files: written whole (UTF-8 with a byte-order mark, replaced atomically); read with the
    // file-text decoder and the size cap. False / 0 when nothing was written or read.
    bool save_SgnFile(const QString &path) const;
    int32_t open_SgnFile(const QString &path);
    bool open_SgfFile(const QString &path);
    static bool write_Text(const QString &path, const QString &text);
    static bool read_Text(const QString &path, QString &text);

    int32_t sel_sgfnum = -1;
    int32_t upsgf_index = -1;
    std::vector<std::unique_ptr<TTenroSGFInfo>> items;
};
