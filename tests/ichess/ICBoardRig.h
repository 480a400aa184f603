#pragma once
#include "CBoardPictures.h"
#include "CKZICShowManagerInterface.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "IChsTestSupport.h"
#include "IICBoardHost.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

// Records what a chess board asks of the program around it.
class TRecICHost : public IICBoardHost
{
public:
    QList<QByteArray> sounds;
    bool has_FullScr = false;
    bool fullScr_Throws = false;
    int32_t fullScr_Type = KZIC_ST_QUEEN;
    int32_t dlg_Type = KZIC_ST_QUEEN;
    int dlg_Asked = 0;
    int fullScr_Asked = 0;
    int32_t asked_Col = 0;
    int dlg_Ended = 0;
    // What happens while the piece is being chosen.
    std::function<void()> during_Dlg;

    void play_ICSound(const QByteArray &wave) override { sounds.append(wave); }
    bool ask_FullScrPawnChange(int32_t, int32_t col, int32_t &type) override
    {
        ++fullScr_Asked;
        asked_Col = col;
        if (fullScr_Throws)
            throw std::runtime_error("window gone");
        if (!has_FullScr)
            return false;
        type = fullScr_Type;
        return true;
    }
    int32_t ask_DlgPawnChange(QWidget *, int32_t col) override
    {
        ++dlg_Asked;
        asked_Col = col;
        if (during_Dlg)
            during_Dlg();
        return dlg_Type;
    }
    void end_PawnChange() override { ++dlg_Ended; }
};

// Colours the pixel checks can tell apart.
inline QColor rigPieceColour(int32_t idx) // idx 0-11 as in the piece sets
{
    return QColor(20 + idx * 18, 230 - idx * 15, idx < 6 ? 60 : 160);
}
inline const QColor kRigLight(236, 220, 190), kRigDark(120, 80, 40), kRigBg(40, 110, 60);
inline const QColor kRigLtSrc(0, 0, 255), kRigLtDst(255, 0, 255), kRigHover(0, 255, 255), kRigMvSrc(255, 255, 0),
    kRigMv(255, 128, 0);

// A piece: its colour inside a clear rim of 12 px at the sides (and top and bottom when flat),
// so that marks under it stay visible at the square's edge.
inline QImage rigPiece(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter(&img).fillRect(QRect(12, h == w ? 12 : 0, w - 24, h == w ? h - 24 : h), c);
    return img;
}

// Settings of the board drawing, put into the context for the test's life.
struct TICSettingsScope
{
    QTemporaryDir dir;
    TTENROSettingInfoDic set{dir.path(), false};
    TTENROSettingInfoDic *old = nullptr;
    TICSettingsScope(bool selTargets, bool dead)
    {
        set.INFO_ICSKIN_SELSTMV = selTargets;
        set.INFO_ICSKIN_DWDDSTN = dead;
        old = tenroCtx().SETTING_DIC;
        tenroCtx().SETTING_DIC = &set;
    }
    ~TICSettingsScope() { tenroCtx().SETTING_DIC = old; }
};

// A panel with a resource object of plain pictures and named sounds.
struct TICBoardRig
{
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    QWidget panel;
    TRecICHost host;

    TICBoardRig(int w, int h, bool stone3d = false)
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 0, false);
        res->IC_BoardList = {{rig_Solid(64, 64, kRigBg), rig_Solid(32, 32, kRigLight), rig_Solid(32, 32, kRigDark)}};
        QList<QImage> flat, tall;
        for (int i = 0; i < 12; ++i) {
            flat.append(rigPiece(64, 64, rigPieceColour(i)));
            tall.append(rigPiece(64, 96, rigPieceColour(i))); // 1.5 squares high
            res->IC_NMStoneList.append(rig_Solid(28, 28, rigPieceColour(i)));
        }
        res->IC_PtStoneList = {flat};
        res->IC_3DStoneList = {tall};
        res->IC_3DSHADOW = rig_Solid(64, 64, QColor(0, 0, 0, 0));
        res->IC_LTMARKSRC = rig_Frame(kRigLtSrc);
        res->IC_LTMARKDST = rig_Frame(kRigLtDst);
        res->IC_DKMARK = rig_Frame(kRigHover);
        res->IC_MOVMARKSRC = rig_Frame(kRigMvSrc);
        res->IC_MOVMARK = rig_Frame(kRigMv);
        res->IC_IsStone3D = stone3d;
        res->IC_StoneMove = false;
        res->WAVEHANDLE_IC_SEL = "sel";
        res->WAVEHANDLE_IC_GO = "go";
        res->WAVEHANDLE_IC_EAT = "eat";
        res->WAVEHANDLE_IC_CHK = "chk";
        panel.resize(w, h);
    }
};

inline int32_t rigIdx(int32_t type, int32_t col)
{
    return type - 1 + (col == KZIC_COL_BLACK ? 6 : 0);
}

inline bool near(QRgb a, QColor b, int tol = 6)
{
    return std::abs(qRed(a) - b.red()) <= tol && std::abs(qGreen(a) - b.green()) <= tol
           && std::abs(qBlue(a) - b.blue()) <= tol;
}

inline KZIC_MOVPOS mv(int sx, int sy, int dx, int dy, int32_t pwn = 0)
{
    KZIC_MOVPOS m;
    m.src_pos = QPoint(sx, sy);
    m.dst_pos = QPoint(dx, dy);
    m.pwn_chg = pwn;
    return m;
}

inline KZIC_MOVPOS mv(const char *from, const char *to, int32_t pwn = 0)
{
    const QPoint a = sq(from), b = sq(to);
    return mv(a.x(), a.y(), b.x(), b.y(), pwn);
}
