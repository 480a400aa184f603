/*
 * Shared tools for the resource tests. TProgramDir gives a temporary program folder, makeLib()
 * builds a small library to put into it, and runAllStages() loads a TTenroResourceMIX from it in
 * the order base resources, club logos, second stage. TFakeResHost takes the place of the window
 * and records the skins and skin indexes it is handed. listFiles() takes snapshots of a folder
 * that can be compared before and after a run.
 */
#pragma once
#include "CTenroResLib.h"
#include "CShippedFiles.h"
#include "CTenroResourceMIX.h"
#include "ITenroResHost.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A picture written in a format ("PNG", "JPEG", "BMP").
inline QByteArray encodedImage(const QImage &img, const char *format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return out;
}

// Every library the client loads, as files of the default set.
inline const QStringList &clientLibs()
{
    static const QStringList libs = {"TENROL", "TENROC", "TENROBN", "TENROS", "TENROP", "KZMGP",
                                     "TENROD", "TENROF", "TENROK",  "KZGPC",  "KZBTM",  "KZPTS",
                                     "TENROA", "TENROB", "KZCCS",   "KZICS",  "KZPD",   "TENROEXE"};
    return libs;
}

// A program folder holding a copy of the default set.
class TProgramDir
{
public:
    explicit TProgramDir(bool withDefaultSet = true)
    {
        if (!withDefaultSet)
            return;
        tenro_CopyShipped(m_dir.path());
    }
    // Ends with a slash, because callers append file names to it directly.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    bool remove(const QString &name) const { return QFile::remove(file(name)); }

private:
    // Deletes the folder when the object goes, so a TProgramDir has to outlive the loader that
    // reads from it.
    QTemporaryDir m_dir;
};

// Writes a library of the given entries ("TYPE/ID" -> bytes) with rcc and our header.
inline bool makeLib(const QString &dir, const QString &name, const QList<QPair<QString, QByteArray>> &entries)
{
    QTemporaryDir work;
    QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n";
    for (const auto &e : entries) {
        // The entry name is both the path on disk and the resource path: RCDATA/1100 becomes a
        // file 1100 in a folder RCDATA.
        const QString path = work.filePath(e.first);
        // QFile does not create missing folders, so the type folder must exist before the file is
        // opened.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(e.second);
        qrc += QStringLiteral("<file>%1</file>\n").arg(e.first);
    }
    qrc += "</qresource></RCC>\n";
    QFile q(work.filePath("lib.qrc"));
    if (!q.open(QIODevice::WriteOnly))
        return false;
    q.write(qrc.toUtf8());
    // Closed by hand, since q is still in scope when rcc starts and buffered text would not be on
    // disk yet. The entry files close themselves at the end of each loop turn.
    q.close();
    QProcess rcc;
    rcc.start(QStringLiteral(TENRO_RCC),
              {"--binary", "--no-compress", "-o", work.filePath("lib.bin"), work.filePath("lib.qrc")});
    // A run that does not end within 30 seconds counts as a failure, as does a non-zero exit code.
    if (!rcc.waitForFinished(30000) || rcc.exitCode() != 0)
        return false;
    QFile bin(work.filePath("lib.bin"));
    if (!bin.open(QIODevice::ReadOnly))
        return false;
    // dir must end with a slash, as TProgramDir::path() does.
    QFile out(dir + name + ".rcc");
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    out.write(TTenroResLib::wrap_Payload(bin.readAll()));
    return true;
}

inline QByteArray pngBytes(int w, int h, QColor c = Qt::red)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

inline QByteArray jpgBytes(int w, int h)
{
    // JPEG has no alpha channel, hence RGB32 here and ARGB32 for the PNG.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return out;
}

class TFakeResHost : public ITenroResHost
{
public:
    void set_MFormSkinPic(const QImage &pic, TSPnlSkFmImgDwStyle style) override
    {
        skin = pic;
        this->style = style;
        ++skinCalls;
    }
    void save_SkinIndex(int index) override { saved.append(index); }

    QImage skin;
    TSPnlSkFmImgDwStyle style = spfdws_stretch;
    int skinCalls = 0;
    QList<int> saved;
};

// The second stage on a thread of its own, as the main window runs it.
inline void runSecondStageOnThread(TTenroResourceMIX &mix)
{
    QThread *t = QThread::create([&mix] { mix.load_MnRes(); });
    t->start();
    // The lambda holds mix by reference, and a running QThread must not be deleted, so the thread
    // is waited for first.
    t->wait();
    delete t;
}

// Both stages with the club logos between them; false at the first failure.
inline bool runAllStages(TTenroResourceMIX &mix, int skin = 0)
{
    mix.load_BsRes(skin);
    // Each stage reports through res_OK; stopping here keeps res_err_str at the first failure.
    if (!mix.res_OK)
        return false;
    mix.load_usgrplogos();
    if (!mix.res_OK)
        return false;
    runSecondStageOnThread(mix);
    return mix.res_OK;
}

// Files below a folder, relative, with their sizes and times.
inline QMap<QString, QDateTime> listFiles(const QString &root)
{
    QMap<QString, QDateTime> out;
    // Without QDir::Hidden, files whose names start with a dot are not listed on Unix.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out.insert(QDir(root).relativeFilePath(it.filePath()), it.fileInfo().lastModified());
    }
    return out;
}
