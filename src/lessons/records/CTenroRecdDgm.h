#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTENROSEROBJ.h"

// A diagram as recorded in a lesson: id, user, position, marks, note, nickname, level text.
// Throws like the other sequence reads when an item is missing or of another kind.
inline TKZHanvoSmcDgm recd_ReadSmcDgm(const TTENRONETSERSequenceObject &b)
{
    TKZHanvoSmcDgm dgm;
    dgm.sdgm_id = b.get_Str(0);
    dgm.sdgm_usid = b.get_Str(1);
    dgm.sdgm_qpinfo = b.get_Str(2);
    dgm.sdgm_admkinfo = b.get_Str(3);
    dgm.sdgm_note = b.get_Str(4);
    dgm.sdgm_usnick = b.get_Str(5);
    dgm.sdgm_uslvstr = b.get_Str(6);
    return dgm;
}
