#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class QTreeWidget;
class TKZQXCsmCntRwdMng;

// Read-only reward table of a club contest, one window per format: two places (PSFANQI,
// GRPDSDT), two to four teams (GRPPCHG) or the whole table as a list (PSDBSDT, PSITRDT, PSPLG).
class TDlgCmRwdIf : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    enum TLook { FQ, PDB, GDP, GPG, PRT };
    explicit TDlgCmRwdIf(TLook look);
    // The window of a contest kind; null for an unknown kind.
    static TDlgCmRwdIf *make_ForKind(int32_t cttype);

    void to_PaintInnerBkImg(bool) override { update(); }
    // Game kind, number of teams (GRPPCHG) and the table; nothing for a null table.
    void set_RwdInfo(int32_t chstype, int32_t gpcut, const TKZQXCsmCntRwdMng *rwdmng);
    TLook look() const { return m_Look; }

    QLabel *Lab_RwdFbd = nullptr, *Lab_Gdb_RwdIsGp = nullptr;
    std::array<QLabel *, 4> Lbl_RwdMny{};
    std::array<QLineEdit *, 4> Edt_RwdMny{};
    QTreeWidget *LstVw_RwdPrew = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr;

private:
    TLook m_Look;
};

class TDlgCmRwdIfFq : public TDlgCmRwdIf
{
public:
    TDlgCmRwdIfFq() : TDlgCmRwdIf(FQ) { }
};
class TDlgCmRwdIfPdb : public TDlgCmRwdIf
{
public:
    TDlgCmRwdIfPdb() : TDlgCmRwdIf(PDB) { }
};
class TDlgCmRwdIfGdp : public TDlgCmRwdIf
{
public:
    TDlgCmRwdIfGdp() : TDlgCmRwdIf(GDP) { }
};
class TDlgCmRwdIfGpg : public TDlgCmRwdIf
{
public:
    TDlgCmRwdIfGpg() : TDlgCmRwdIf(GPG) { }
};
class TDlgCmRwdIfPrt : public TDlgCmRwdIf
{
public:
    TDlgCmRwdIfPrt() : TDlgCmRwdIf(PRT) { }
};
