#pragma once
#include "ICChsListDlgs.h"

#include <QString>
#include <cstdint>

class ICCBoardHost;
class ICCRecordHost;
class ICCStudyHost;
class TKZHanvoSmcDgm;
class TTenroResourceMIX;

// What the Chinese-chess study dialog asks of the main window: its resources, boxes, the record
// folder and where diagrams go. The main window implements it; tests give a fake.
class ICChsStudyDlgHost
{
public:
    virtual ~ICChsStudyDlgHost() = default;
    virtual TTenroResourceMIX *get_ResMix() = 0;
    virtual ICCBoardHost *get_CCBoardHost() = 0;
    virtual ICCStudyHost *get_CCStudyHost() = 0;
    virtual ICCRecordHost *get_CCRecordHost() = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The own club id (0 for none).
    virtual int32_t get_OwnOrgId() const = 0;
    // Through the main window to the room (1403).
    virtual void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) = 0;
    // To the hall (-1) or a club (its id).
    virtual void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) = 0;
};
