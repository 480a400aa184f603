/*
 * Decodes file bytes to text, trying the encoding named by a byte order mark, or UTF-8 when there
 * is none, and then GB18030 for unmarked bytes.
 */
#include "CTenroUtils.h"

#include <QStringDecoder>

bool TTenroUtils::decode_FileText(const QByteArray &bytes, QString &text)
{
    text.clear();
    QByteArrayView body(bytes);
    QStringDecoder::Encoding enc = QStringDecoder::Utf8;
    bool bom = true;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        body = body.sliced(3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = QStringDecoder::Utf16LE;
        body = body.sliced(2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = QStringDecoder::Utf16BE;
        body = body.sliced(2);
    } else {
        bom = false;
    }
    QStringDecoder dec(enc, QStringDecoder::Flag::Stateless);
    QString t = dec.decode(body);
    if (!dec.hasError()) {
        text = t;
        return true;
    }
    // A mark settles the encoding, so marked bytes that fail to decode are not retried as GB18030.
    if (bom)
        return false;
    QStringDecoder gb("GB18030");
    if (!gb.isValid())
        return false;
    t = gb.decode(body);
    if (gb.hasError())
        return false;
    text = t;
    return true;
}

// Latin-1 gives each byte a character, so this fallback cannot fail, though the text may be
// unreadable.
QString TTenroUtils::decode_FileTextLoose(const QByteArray &bytes)
{
    QString text;
    if (decode_FileText(bytes, text))
        return text;
    return QString::fromLatin1(bytes);
}
