// The club contest pairing tables' rules over any record and any move script, and the contact
// form's attribute lines: nothing crashes and the packages keep the shape the server reads.
#include "CsmTablesDrive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!csmtables_drive::drive(data, size))
        std::abort();
    csmtables_drive::drive_Lines(data, size);
    return 0;
}
