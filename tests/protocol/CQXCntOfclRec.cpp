#include "CQXCntOfclRec.h"

#include <stdexcept>

namespace qxcnt_testbody {

struct TParser
{
    QString t;
    int i = 0;

    void skip()
    {
        while (i < t.size() && t[i].isSpace())
            ++i;
    }
    std::unique_ptr<TTENRONETSERObject> value()
    {
        skip();
        if (i >= t.size())
            throw std::invalid_argument("body text ends early");
        const QChar c = t[i];
        if (c == QLatin1Char('[')) {
            ++i;
            auto seq = std::make_unique<TTENRONETSERSequenceObject>();
            skip();
            if (i < t.size() && t[i] == QLatin1Char(']')) {
                ++i;
                return seq;
            }
            for (;;) {
                seq->add(value());
                skip();
                if (i < t.size() && t[i] == QLatin1Char(',')) {
                    ++i;
                    continue;
                }
                if (i < t.size() && t[i] == QLatin1Char(']')) {
                    ++i;
                    return seq;
                }
                throw std::invalid_argument("bad Sequence in body text");
            }
        }
        if (c == QLatin1Char('"')) {
            const int end = t.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                throw std::invalid_argument("open text in body text");
            const QString s = t.mid(i + 1, end - i - 1);
            i = end + 1;
            return ser_Str(s);
        }
        if (c == QLatin1Char('T') || c == QLatin1Char('F')) {
            ++i;
            return ser_Bool(c == QLatin1Char('T'));
        }
        if (c == QLatin1Char('N')) {
            ++i;
            return ser_Null();
        }
        int j = i;
        if (t[j] == QLatin1Char('-'))
            ++j;
        while (j < t.size() && t[j].isDigit())
            ++j;
        bool ok = false;
        const int v = t.mid(i, j - i).toInt(&ok);
        if (!ok)
            throw std::invalid_argument("bad number in body text");
        i = j;
        return ser_Int(v);
    }
};

} // namespace qxcnt_testbody

std::unique_ptr<TTENRONETSERObject> qx_Body(const QString &text)
{
    qxcnt_testbody::TParser p{text};
    auto v = p.value();
    p.skip();
    if (p.i != text.size())
        throw std::invalid_argument("text after the body");
    return v;
}
