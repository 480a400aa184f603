#pragma once
#include <QString>
#include <cstdint>

class TKZHanvoSmcDgm;
class TTenroResourceMIX;
class IGoBoardHost;

// What the Go study dialog asks of the program. The Go desk implements it; tests give a fake.
class IGoStudyDlgHost
{
public:
    virtual ~IGoStudyDlgHost() = default;
    virtual TTenroResourceMIX *get_ResMix() = 0;
    virtual IGoBoardHost *get_GoBoardHost() = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The own club's id; 0 without a club.
    virtual int32_t get_OwnOrgId() const = 0;
    // A diagram to a room, and to the hall (-1) or a club.
    virtual void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) = 0;
    virtual void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) = 0;
    // Where records are saved and what the user chose there; empty when cancelled.
    virtual QString choose_SaveSgfFile(QWidget *parent, const QString &name) = 0;
};
