// SGF text from anywhere: reading never crashes, and whatever was read writes out to a text
// that reads back to the same record.
#include "CTenroSGFInfo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TTenroSGFInfo rec;
    if (rec.loadFromString(text) != 1)
        return 0;
    const QString once = rec.create_SgfString();
    TTenroSGFInfo again;
    if (again.loadFromString(once) != 1)
        std::abort();
    if (again.create_SgfString() != once)
        std::abort();
    (void)TTenroSGFInfo::get_AddMkByMkSgfString(text);
    return 0;
}
