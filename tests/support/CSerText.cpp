/*
 * Reads a compact text into a tree of wire values by recursive descent. ser_FromText holds the
 * cursor, and parse takes one value at it, moves it past what it read and calls itself for list
 * items. A null from any item drops the whole tree.
 */
#include "CSerText.h"

namespace ser_text {

std::unique_ptr<TTENRONETSERObject> parse(const QString &t, qsizetype &i)
{
    while (i < t.size() && t[i] == u' ')
        ++i;
    if (i >= t.size())
        return nullptr;
    const QChar c = t[i];
    if (c == u'[') {
        auto seq = std::make_unique<TTENRONETSERSequenceObject>();
        ++i;
        // Separators may repeat or trail, so [1 2] and [1,,2,] both give two items.
        while (i < t.size() && t[i] != u']') {
            auto v = parse(t, i);
            if (!v)
                return nullptr;
            seq->add(std::move(v));
            while (i < t.size() && (t[i] == u',' || t[i] == u' '))
                ++i;
        }
        if (i >= t.size())
            return nullptr;
        ++i;
        return seq;
    }
    if (c == u'"') {
        const qsizetype end = t.indexOf(u'"', i + 1);
        if (end < 0)
            return nullptr;
        auto v = ser_Str(t.mid(i + 1, end - i - 1));
        i = end + 1;
        return v;
    }
    if (c == u'T' || c == u'F') {
        ++i;
        return ser_Bool(c == u'T');
    }
    if (c == u'N') {
        ++i;
        return ser_Null();
    }
    qsizetype j = i;
    if (j < t.size() && t[j] == u'-')
        ++j;
    while (j < t.size() && t[j].isDigit())
        ++j;
    // A lone "-", a number too big for int and an unknown character (an empty slice) all fail
    // here.
    bool ok = false;
    const int n = t.mid(i, j - i).toInt(&ok);
    if (!ok)
        return nullptr;
    i = j;
    return ser_Int(n);
}

} // namespace ser_text

std::unique_ptr<TTENRONETSERObject> ser_FromText(const QString &text)
{
    qsizetype i = 0;
    auto v = ser_text::parse(text, i);
    while (i < text.size() && text[i] == u' ')
        ++i;
    // Leftover text means failure: "7 8" stops at index 2 of 3.
    return i == text.size() ? std::move(v) : nullptr;
}
