/*
 * Gives draughts board tests a surrounding program made of fakes: a host that records sounds and
 * messages, pictures in plain colours and settings without shadow or animation. A test creates the
 * rig, sets a position with pdSetup() and compares pixels of the composed board with the colours
 * below. The rig replaces the global settings while it lives, so it must outlast the managers that
 * read them.
 */
#pragma once
#include "CBoardPictures.h"
#include "CKZPDPaintCtrl.h"
#include "CKZPDSMngItfc.h"
#include "DraughtsTestUtil.h"
#include "IPDBoardHost.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "FakeLangDic.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

// Records what a board manager asks of the program around it.
class TRecPDHost : public IPDBoardHost
{
public:
    QList<QByteArray> sounds;
    QStringList msgs;
    QStringList asked;
    QString answer;
    QString folder = QStringLiteral("/records/pd/");

    void play_PDSound(const QByteArray &wave) override { sounds.append(wave); }
    void Show_KZFMsgDlg(const QString &text) override { msgs.append(text); }
    int Show_KZFMsgDlg_UsSure(const QString &text, int) override
    {
        msgs.append(text);
        // The question is recorded like a plain message and answered with 2 at once, so no test
        // waits for a dialog.
        return 2;
    }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    QString get_QiPuRtPath_PD() const override { return folder; }
    QString ask_OpenFileName(const QString &filter, const QString &dir) override
    {
        // Each call adds two entries, the filter and then the folder, so the second call starts at
        // index 2.
        asked << filter << dir;
        return answer;
    }
    QString get_OwnUserId() const override { return QStringLiteral("u77"); }
};

// Plain colours the pixel checks can tell apart.
inline const QColor kPdBg(90, 60, 30), kPdLight(230, 220, 200), kPdDark(60, 110, 60);
// Colours must differ by more than pdNear's tolerance in at least one channel. The closest pair to
// watch is the white man and the light square: 15, 25 and 45 apart, against a tolerance of 12.
inline const QColor kPdWM(245, 245, 245), kPdWK(245, 200, 40), kPdBM(15, 15, 15), kPdBK(150, 20, 20);
inline const QColor kPdSel(0, 0, 255), kPdCmv(0, 255, 0), kPdSrc(255, 0, 255), kPdDst(0, 255, 255);

// A panel, plain pictures, named sounds, settings (no shadow, no animation) and a key dictionary.
struct TPDBoardRig
{
    // Declared before res, so the folder is removed only after the resources built on it are gone.
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    TTENROSettingInfoDic set{QStringLiteral("/nonexistent"), false};
    FakeLangDic dic;
    TTENROSettingInfoDic *old_set = nullptr;
    QWidget parent;

    explicit TPDBoardRig(int w = 500, int h = 500)
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 3, false);
        QImage bg(64, 64, QImage::Format_RGB32);
        bg.fill(kPdBg);
        res->IC_BoardList = {{bg, rig_Solid(32, 32, kPdLight), rig_Solid(32, 32, kPdDark)}};
        res->PD_StnList = {{rig_Disc(kPdWM), rig_Disc(kPdWK), rig_Disc(kPdBM), rig_Disc(kPdBK)}};
        res->PD_STN_SEL = rig_Frame(kPdSel);
        res->PD_STN_CMV = rig_Frame(kPdCmv);
        res->PD_LSTMV_SRC = rig_Frame(kPdSrc);
        res->PD_LSTMV_DST = rig_Frame(kPdDst);
        res->PD_SD_Sel = "sel";
        res->PD_SD_Mv = "mv";
        res->PD_SD_EtO = "eto";
        res->PD_SD_EtM = "etm";
        set.INFO_PD_SHADOW = 0;
        set.INFO_PD_STMVAVI = false;
        // The former settings are kept for the destructor. Rigs alive at the same time must end in
        // reverse order, or an outdated pointer would be put back.
        old_set = tenroCtx().SETTING_DIC;
        tenroCtx().SETTING_DIC = &set;
        parent.resize(w, h);
    }
    // This runs before the members are destroyed, so the global pointer never refers to a
    // destroyed set.
    ~TPDBoardRig() { tenroCtx().SETTING_DIC = old_set; }
};

// Pixels of the composed board at a cell: its centre and a point near its top-left corner.
inline QRgb pdCentre(const TKZPDPaintCtrl &pc, const QImage &img, const QPoint &bd)
{
    const QRect r = pc.get_CellRect(bd);
    return img.pixel(r.x() + r.width() / 2, r.y() + r.height() / 2);
}

inline QRgb pdCorner(const TKZPDPaintCtrl &pc, const QImage &img, const QPoint &bd)
{
    const QRect r = pc.get_CellRect(bd);
    // QImage::pixel needs a position inside the image, so the cell must lie fully on the composed
    // board.
    return img.pixel(r.x() + 2, r.y() + 2);
}

inline bool pdNear(QRgb px, QColor c, int tol = 12)
{
    // All three channels must be within the tolerance, the limit included: 12 off still matches,
    // 13 does not.
    return std::abs(qRed(px) - c.red()) <= tol && std::abs(qGreen(px) - c.green()) <= tol
           && std::abs(qBlue(px) - c.blue()) <= tol;
}

// Sets up a position from a FEN value on a manager's model and analyses the side to move.
inline void pdSetup(TKZPDSMngItfc &m, const QString &fen, int32_t mode = PDMNG_ADDSTN_BD)
{
    TKZPdPdnParser p;
    p.parse_PdnString(QStringLiteral("[FEN \"%1\"]").arg(fen));
    // The stones go in before the repaint and the analysis, as both work on the position the board
    // holds at that moment.
    m.the_board->ini_StoneToBoard(&p.pdn_addstn_list, p.is_wfst);
    m.Mng_Mode = mode;
    m.to_RePaintAll();
    m.doParse_NowBd();
}
