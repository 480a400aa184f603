// Started by the launch-library tests as "Pexa" or "TenroUpGrade" in a program folder. Writes
// what it was given to <name>-run.txt there (written to a temporary name and renamed, so the test
// never reads half a file). As Pexa it also takes the password behind its ticket, twice, and
// holds the single-instance object of its game kind until the file "release" appears, or leaves
// it behind by dying when the user id is "crash".
#include "CTenroLaunchLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList args = QCoreApplication::arguments().mid(1);
    TTenroLaunchLib lib(folder);

    QStringList out;
    out << "cwd=" + QDir::currentPath();
    for (const QString &a : args)
        out << "arg=" + a;
    const bool isClient = name == "Pexa" && args.size() == 5;
    if (isClient) {
        out << "token_ok=" + QString(args[0] == lib.Get_StExePmt_PEXA() ? "1" : "0");
        out << "password=" + lib.take_StartPassword(folder, args[4]);
        out << "again=" + lib.take_StartPassword(folder, args[4]);
        lib.doCrtMutxObj_OChs(args[1].toInt());
    }
    const QString file = folder + "/" + name + "-run.txt";
    {
        QFile f(file + ".tmp");
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(out.join('\n').toUtf8() + "\n");
    }
    QFile::rename(file + ".tmp", file);
    if (!isClient)
        return 0;
    if (args[2] == "crash")
        std::_Exit(3); // the lock file stays, its holder is gone
    for (int i = 0; i < 600 && !QFileInfo::exists(folder + "/release"); ++i)
        QThread::msleep(25);
    lib.doDelMutxObj_OChs(args[1].toInt());
    return 0;
}
