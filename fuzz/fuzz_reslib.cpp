// Resource library files: whatever the bytes, the check refuses them or Qt reads them safely.
#include "CTenroResLib.h"

#include <QDirIterator>
#include <QResource>
#include <cstddef>
#include <cstdint>

namespace {

void readEverything(const TTenroResLib &lib)
{
    QDirIterator it(QLatin1Char(':') + lib.get_Root(), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QResource r(it.next());
        if (r.data())
            (void)qChecksum(QByteArrayView(reinterpret_cast<const char *>(r.data()), qsizetype(r.size())));
    }
    (void)lib.get_Data(QStringLiteral("PNG"), 1001);
    (void)lib.get_String(100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    // As a whole file: header, length and digest first.
    if (auto lib = TTenroResLib::fromBytes(in))
        readEverything(*lib);
    // As rcc data under a digest made to match: only the tree check stands before Qt's reader.
    if (auto lib = TTenroResLib::fromBytes(TTenroResLib::wrap_Payload(in)))
        readEverything(*lib);
    return 0;
}
