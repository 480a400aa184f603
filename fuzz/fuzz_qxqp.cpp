// Saved-accounts files from anywhere: reading never crashes, what was read writes out to a text
// that reads back whole, and writing that again changes nothing.
#include "CKZUsActMng.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A folder that does not exist: the stores read no file.
    static const QString nowhere = QStringLiteral("/nonexistent/fuzz_qxqp");
    TUsActSetMng read(nowhere);
    read.ini_UsActFrmBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString once = read.crt_SvFileString();
    TUsActSetMng again(nowhere);
    if (!again.ini_UsActFrmString(once))
        std::abort();
    const QString twice = again.crt_SvFileString();
    TUsActSetMng third(nowhere);
    if (!third.ini_UsActFrmString(twice) || third.crt_SvFileString() != twice)
        std::abort();
    return 0;
}
