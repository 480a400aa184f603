/*
 * Converts between compact text or byte forms and the values they carry: separated lists, file
 * filters, board points packed into one integer, and big-endian 32-bit numbers. Packing and
 * unpacking functions come in pairs that must agree on bit positions and byte order, and listEntry
 * writes the form that parse_ListEntries reads. The functions hold no shared state, and results go
 * out through return values or reference parameters.
 */
#include "CTenroUtils.h"

void TTenroUtils::to_getStrBySplit(const QString &text, const QString &sep, int32_t &count, QStringList &parts)
{
    parts = to_getStrLstBySplit(text, sep);
    count = static_cast<int32_t>(parts.size());
}

// Empty pieces at the start and in the middle are kept, but nothing is added after a final
// separator: ";a;;" split at ";" gives "", "a", "".
QStringList TTenroUtils::to_getStrLstBySplit(const QString &text, const QString &sep)
{
    QStringList parts;
    if (text.isEmpty())
        return parts;
    // An empty separator has to be caught here: indexOf would find it at the same position forever
    // and the loop below would not end.
    if (sep.isEmpty() || !text.contains(sep)) {
        parts << text;
        return parts;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(sep, from);
        if (hit < 0)
            break;
        parts << text.mid(from, hit - from);
        from = hit + sep.size();
    }
    if (from < text.size())
        parts << text.mid(from);
    return parts;
}

QStringList TTenroUtils::to_getStrLstBySplit(const QString &text)
{
    return to_getStrLstBySplit(text, QStringLiteral("\n"));
}

// Rewrites text|patterns pairs in Qt's form: "Text (*.txt)|*.txt;*.log|All|*.*" becomes "Text
// (*.txt *.log);;All (*.*)". A last part without a partner is ignored.
QString TTenroUtils::get_QtFileFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The shown text may carry its own "(*.ext)"; Qt takes the patterns from the last brackets.
        QString text = parts[i].trimmed();
        if (text.endsWith(QLatin1Char(')')) && text.contains(QLatin1Char('(')))
            text = text.left(text.lastIndexOf(QLatin1Char('('))).trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        out << (text.isEmpty() ? QString() : text + QLatin1Char(' ')) + QLatin1Char('(') + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

static bool anyContent(const QStringList &lines)
{
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            return true;
    return false;
}

// Lines of blanks alone count as no content and give an empty string. Once one line has content,
// the blank ones are kept in the joined text too.
QString TTenroUtils::get_MemoLinesString(const QStringList &lines, bool &hasContent)
{
    hasContent = anyContent(lines);
    return hasContent ? lines.join(QStringLiteral("\r\n")) : QString();
}

QString TTenroUtils::get_MemoLinesString2(const QStringList &lines, bool &hasContent)
{
    hasContent = anyContent(lines);
    return hasContent ? lines.join(QString()) : QString();
}

// Puts x in bits 16 to 23, y in bits 8 to 15 and colour in the lowest eight: 3, 15, 1 gives
// 0x030F01. Each value must lie in 0 to 255 to survive, since the mask cuts off the rest.
int32_t TTenroUtils::get_GoStoneMsgLongInt(int32_t x, int32_t y, int32_t colour)
{
    return ((x & 0xFF) << 16) | ((y & 0xFF) << 8) | (colour & 0xFF);
}

int32_t TTenroUtils::get_GoMarkMsgLongInt(int32_t x, int32_t y, int32_t mark)
{
    return get_GoStoneMsgLongInt(x, y, mark);
}

std::array<uint8_t, 3> TTenroUtils::get_GoStoneMsgInfo(int32_t packed)
{
    return {uint8_t((packed >> 16) & 0xFF), uint8_t((packed >> 8) & 0xFF), uint8_t(packed & 0xFF)};
}

std::array<uint8_t, 3> TTenroUtils::get_GoMarkMsgInfo(int32_t packed)
{
    return get_GoStoneMsgInfo(packed);
}

// One id per character, with anything but '1' or '2' stored as 0: "102x" gives 1, 0, 2, 0.
void TTenroUtils::to_getScrIDFromNetStr(const QString &text, int32_t &count, QVector<int32_t> &ids)
{
    ids.clear();
    for (QChar c : text)
        ids << ((c == QLatin1Char('1')) ? 1 : (c == QLatin1Char('2')) ? 2 : 0);
    count = static_cast<int32_t>(ids.size());
}

int32_t TTenroUtils::TrsBytes_ToInt32(const uint8_t (&b)[4])
{
    // The bytes are widened to unsigned first, so a high first byte can be shifted into the top
    // bit without signed overflow.
    return static_cast<int32_t>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8)
                                | uint32_t(b[3]));
}

// Bytes after the fourth are ignored; fewer than four return false with value 0.
bool TTenroUtils::TrsBytes_ToInt32(const QByteArray &bytes, int32_t &value)
{
    value = 0;
    if (bytes.size() < 4)
        return false;
    const uint8_t b[4] = {uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3])};
    value = TrsBytes_ToInt32(b);
    return true;
}

void TTenroUtils::TrsInt32_ToBytes(int32_t value, uint8_t (&b)[4])
{
    const uint32_t u = static_cast<uint32_t>(value);
    b[0] = uint8_t(u >> 24);
    b[1] = uint8_t(u >> 16);
    b[2] = uint8_t(u >> 8);
    b[3] = uint8_t(u);
}

QString TTenroUtils::cvtStringToUTF8String(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

// The last field must hold no comma or semicolon, because parse_ListEntries splits on both.
QString TTenroUtils::listEntry(int32_t x, int32_t y, const QString &last)
{
    return QString::number(x) + QLatin1Char(',') + QString::number(y) + QLatin1Char(',') + last + QLatin1Char(';');
}

bool TTenroUtils::parse_ListEntries(const QString &text, bool numericLast, QVector<TListEntry> &out)
{
    out.clear();
    for (const QString &entry : text.split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(QLatin1Char(','));
        // This also passes over the empty piece that split leaves after the closing semicolon.
        if (parts.size() != 3)
            continue;
        TListEntry e;
        bool okx = false, oky = false, okv = true;
        e.x = parts.at(0).toInt(&okx);
        e.y = parts.at(1).toInt(&oky);
        if (numericLast)
            e.value = parts.at(2).toInt(&okv);
        else if (parts.at(2).isEmpty())
            continue; // a mark without its character
        else
            e.chr = parts.at(2).at(0);
        // One bad number rejects the whole list, so a caller does not get a partly filled one.
        if (!okx || !oky || !okv) {
            out.clear();
            return false;
        }
        out << e;
    }
    return true;
}
