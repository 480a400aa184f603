// Makes the default resource libraries: "gen <sources> <out>" draws and synthesises every entry
// and writes one .qrc per library; "pack <rcc data> <library>" puts our header in front.
#include "CResGen.h"
#include "CTenroSaveFile.h"
#include "CTenroResLib.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// Returns 0 on success, 1 when the work fails and 2 for a wrong command line.
int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "pack") {
        QFile in(QString::fromLocal8Bit(argv[2]));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "resgen: cannot read %s\n", argv[2]);
            return 1;
        }
        const QByteArray payload = in.readAll();
        // Checked before wrapping, so a rejected payload leaves an existing library untouched.
        if (!TTenroResLib::check_Payload(payload)) {
            std::fprintf(stderr, "resgen: %s is not uncompressed rcc data\n", argv[2]);
            return 1;
        }
        if (!TTenroSaveFile::write_Whole(QString::fromLocal8Bit(argv[3]), TTenroResLib::wrap_Payload(payload))) {
            std::fprintf(stderr, "resgen: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (argc != 4 || QByteArray(argv[1]) != "gen") {
        std::fprintf(stderr, "usage: resgen gen <sources> <out> | resgen pack <rcc data> <library>\n");
        return 2;
    }
    // Must be set before QGuiApplication is built, which picks its platform then; offscreen lets
    // drawing work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString src = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    TResOut out(outDir);
    // Runs first, so a failure here ends the run before the drawing and before any .qrc is
    // written.
    if (!gen_Manifests(out, src))
        return 1;
    gen_UiLibs(out);
    gen_GameLibs(out);
    // The work directory lies inside the output but enters no .qrc, because those list only
    // entries passed to put().
    gen_Sounds(out, outDir + QStringLiteral("/work"));
    gen_DataFiles(out);
    // Also reports writes that failed in the generators above, which return nothing themselves.
    if (!out.finish())
        return 1;
    return 0;
}
