#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Collects the entries of every library and writes them with one .qrc per library.
class TResOut
{
public:
    explicit TResOut(const QString &outDir) : m_dir(outDir) { }

    void put(const QString &lib, const QString &type, int id, const QByteArray &bytes);
    void putPng(const QString &lib, int id, const QImage &img) { put(lib, "PNG", id, png(img)); }
    void putString(const QString &lib, int id, const QString &text) { put(lib, "STRING", id, text.toUtf8()); }
    // A file beside the programs (not inside a library).
    void putFile(const QString &name, const QByteArray &bytes);
    bool finish(); // writes the .qrc files; false when a write failed
    bool ok() const { return m_ok; }

    static QByteArray png(const QImage &img);
    static QByteArray jpeg(const QImage &img, int quality = 90);
    static QByteArray bmp(const QImage &img);

private:
    QString m_dir;
    QMap<QString, QStringList> m_entries; // library -> "TYPE/ID"
    bool m_ok = true;
};

// Animated or still GIF with a palette of our own (Qt reads GIF but does not write it).
QByteArray make_Gif(const QVector<QImage> &frames, int delayCs, bool loop = true);
// Windows icon holding PNG pictures.
QByteArray make_Ico(const QVector<QImage> &sizes);
// 16-bit mono WAVE from samples in -1..1.
QByteArray make_Wav(const QVector<float> &samples, int rate);

void gen_GameLibs(TResOut &out); // boards, stones, pieces
void gen_UiLibs(TResOut &out);   // icons, buttons, skins, faces, areas, clubs, bets, props
void gen_Sounds(TResOut &out, const QString &workDir);
void gen_DataFiles(TResOut &out);                        // QXUsGrp.dat, TENRONBM.dat, SQPLGMG.sds
bool gen_Manifests(TResOut &out, const QString &srcDir); // texts and pages from resources/

// Shared drawing helpers.
QImage new_Image(int w, int h, QColor fill = Qt::transparent);
QString font_Cjk();                 // the Chinese font family
QString font_Sans();                // DejaVu Sans
QImage grey_Out(const QImage &img); // the disabled form of a picture

// Pieces, also used for the small icons of the interface.
QImage paint_GoStone(bool black, int set, int size);
QImage paint_CcPiece(int index, int set, int size);   // 0-6 red K A E H R C P, 7-13 black
QImage paint_IcPiece(int index, int style, int size); // 0-5 white K Q B N R P, 6-11 black; style 0/1 flat, 2 relief
QImage paint_PdPiece(int index, int set, int size);   // 0 white man, 1 white king, 2 black man, 3 black king
QImage paint_Wood(int w, int h, QColor base, int seed, double grain = 1.0);
