/*
 * Records sit in a vector indexed from 0 while callers number them from 1, so a number is
 * range-checked and then reduced by one. Saving joins the records into one text and writes it;
 * opening decodes a file, parses it and appends to what is already held, so a caller who wants a
 * fresh list clears it first.
 */
#include "CSgfUnList.h"
#include "CTenroSaveFile.h"

#include "CTenroUtils.h"

#include <QFile>
#include <QStringList>

const TTenroSGFInfo *TSgfUnList::at(int32_t num) const
{
    return num >= 1 && num <= count() ? items[size_t(num - 1)].get() : nullptr;
}

void TSgfUnList::append(std::unique_ptr<TTenroSGFInfo> rec)
{
    if (rec)
        items.push_back(std::move(rec));
}

bool TSgfUnList::update_Loaded(std::unique_ptr<TTenroSGFInfo> rec)
{
    if (!rec || upsgf_index < 1)
        return false;
    // With 3 items and loaded number 5, the record becomes item 4 and the loaded number follows to
    // 4.
    if (upsgf_index > count()) {
        items.push_back(std::move(rec));
        upsgf_index = count();
    } else {
        items[size_t(upsgf_index - 1)] = std::move(rec);
    }
    return true;
}

bool TSgfUnList::remove_Selected()
{
    if (sel_sgfnum < 1 || sel_sgfnum > count())
        return false;
    items.erase(items.begin() + (sel_sgfnum - 1));
    sel_sgfnum = -1;
    upsgf_index = -1;
    return true;
}

bool TSgfUnList::move_Selected(int32_t dir)
{
    // Zero counts as down, since only a negative dir moves up.
    const int32_t to = sel_sgfnum + (dir < 0 ? -1 : 1);
    if (sel_sgfnum < 1 || sel_sgfnum > count() || to < 1 || to > count())
        return false;
    std::swap(items[size_t(sel_sgfnum - 1)], items[size_t(to - 1)]);
    // Selected 2 and loaded 3, moved down: the loaded record now sits at 2.
    if (upsgf_index == sel_sgfnum)
        upsgf_index = to;
    else if (upsgf_index == to)
        upsgf_index = sel_sgfnum;
    sel_sgfnum = to;
    return true;
}

void TSgfUnList::clear()
{
    items.clear();
    sel_sgfnum = -1;
    upsgf_index = -1;
}

QString TSgfUnList::sgn_Text() const
{
    QStringList texts;
    for (const auto &r : items)
        texts << r->create_SgfString();
    return TTenroSGFInfo::get_SGFToSGFUNStr(texts);
}

int32_t TSgfUnList::add_SgnText(const QString &text)
{
    int32_t added = 0;
    for (const QString &one : TTenroSGFInfo::get_SGFUNListSGF(text)) {
        auto rec = std::make_unique<TTenroSGFInfo>();
        // A piece that does not parse is skipped, and the rest still load.
        if (rec->loadFromString(one) != 1)
            continue;
        items.push_back(std::move(rec));
        ++added;
    }
    return added;
}

bool TSgfUnList::write_Text(const QString &path, const QString &text)
{
    return TTenroSaveFile::write_Whole(path, QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8());
}

bool TSgfUnList::read_Text(const QString &path, QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes)
        return false;
    // Asking for one byte above the cap exposes a file that grew after the size check.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (bytes.size() <= 9 || bytes.size() > kMaxFileBytes)
        return false;
    return TTenroUtils::decode_FileText(bytes, text);
}

bool TSgfUnList::save_SgnFile(const QString &path) const
{
    // An empty list returns before writing, leaving any existing file untouched.
    return !items.empty() && write_Text(path, sgn_Text());
}

int32_t TSgfUnList::open_SgnFile(const QString &path)
{
    QString text;
    return read_Text(path, text) ? add_SgnText(text) : 0;
}

bool TSgfUnList::open_SgfFile(const QString &path)
{
    QString text;
    if (!read_Text(path, text))
        return false;
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromString(text, true) != 1)
        return false;
    items.push_back(std::move(rec));
    return true;
}
