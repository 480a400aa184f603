#include "CTenroLaunchLib.h"
#include "CLaunchLibLog.h"
#include "CTenroSaveFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <map>
#include <mutex>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const HALL_TOKEN = "TnrHall.7c41e9b2";
const char *const PEXA_TOKEN = "TnrPexa.3d8a05f6";
const qint64 MAX_PASSWORD_FILE = 4096;
const int TICKET_LIFE_SECS = 600;

// Single-instance objects are exclusive flocks on files in the runtime folder, held while the file
// stays open. The kernel lets go of them when the process ends, however it ends, so a dead
// owner's lock is free. The files stay in place: removing one would let two processes lock two
// different files of one name. The holder writes its process id into its file, for people and
// tools that look and for the launcher that asks its clients to end; it is not synced to disk, as nothing depends on it surviving a crash.
// Held locks outlive any launch-library object, as the platform's single-instance objects outlive
// the library that made them.
std::mutex g_lockMutex;
std::map<QString, int> &heldLocks()
{
    static std::map<QString, int> locks;
    return locks;
}

QString cleanFolder(const QString &folder)
{
    QFileInfo fi(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString path = fi.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(fi.absoluteFilePath());
    return path;
}

bool validKind(int32_t kind)
{
    return kind >= 0 && kind < TTenroLaunchLib::GAME_KINDS;
}

QString hallLock(const QString &folder)
{
    return TTenroLaunchLib::runtimeFolder(folder) + "/hall.lock";
}
QString gameLock(const QString &folder, int32_t kind)
{
    return TTenroLaunchLib::runtimeFolder(folder) + QString("/game-%1.lock").arg(kind);
}

int32_t isLocked(const QString &path)
{
    {
        std::lock_guard<std::mutex> g(g_lockMutex);
        if (heldLocks().count(path))
            return 1;
    }
    // Without a file there is no holder.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // lets go of the probe's lock
    return free ? 0 : 1;
}

void takeLock(const QString &path)
{
    std::lock_guard<std::mutex> g(g_lockMutex);
    if (heldLocks().count(path))
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // A short wait rides over another process's running check, which holds the lock briefly.
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= 300) {
            ::close(fd);
            return;
        }
        QThread::msleep(5);
    }
    // The id is only for looking: the lock holds without it. Written at a fixed width over the
    // last holder's, so that the file is not truncated (on ext4 a journal update of its own).
    const QByteArray pid = QByteArray::number(qint64(::getpid())).leftJustified(20) + '\n';
    struct stat st;
    const bool sized = ::fstat(fd, &st) == 0 && st.st_size == pid.size();
    if ((!sized && ::ftruncate(fd, 0) != 0) || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size())
        qCWarning(lcLaunchLib) << "could not write the process id into" << path;
    heldLocks()[path] = fd;
}

void dropLock(const QString &path)
{
    std::lock_guard<std::mutex> g(g_lockMutex);
    const auto it = heldLocks().find(path);
    if (it == heldLocks().end())
        return;
    ::close(it->second);
    heldLocks().erase(it);
}

// Password files go only into a folder that is ours alone: not a link, owned by us, closed to others.
bool isPrivateDir(const QString &dir)
{
    const QFileInfo fi(dir);
    if (!fi.isDir() || fi.isSymLink() || fi.ownerId() != uint(::geteuid()))
        return false;
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (fi.permissions() & others)
        return QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool validTicket(const QString &ticket)
{
    static const QRegularExpression re("^[0-9a-f]{32}$");
    return re.match(ticket).hasMatch();
}

// Password files whose client never came are not kept for long.
void dropOldTickets(const QString &dir)
{
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-TICKET_LIFE_SECS);
    for (const QFileInfo &fi : QDir(dir).entryInfoList({"pwd-*"}, QDir::Files | QDir::Hidden))
        if (fi.lastModified().toUTC() < limit)
            QFile::remove(fi.absoluteFilePath());
}

bool startProgram(const QString &folder, const QString &name, const QStringList &args)
{
    const QString dir = cleanFolder(folder);
    const QString program = dir + "/" + name;
    const QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable())
        return false;
    return QProcess::startDetached(program, args, dir);
}

} // namespace

TTenroLaunchLib::TTenroLaunchLib(const QString &programFolder) : m_folder(cleanFolder(programFolder))
{
}

QString TTenroLaunchLib::runtimeFolder(const QString &folder)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QByteArray digest =
        QCryptographicHash::hash(cleanFolder(folder).toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    const QString dir = base + "/tenro-" + QString::fromLatin1(digest);
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir;
}

QString TTenroLaunchLib::privateRuntimeFolder(const QString &folder)
{
    const QString dir = runtimeFolder(folder);
    return isPrivateDir(dir) ? dir : QString();
}

QString TTenroLaunchLib::Get_StExePmt_Hall()
{
    return QString::fromLatin1(HALL_TOKEN);
}

QString TTenroLaunchLib::Get_StExePmt_PEXA()
{
    return QString::fromLatin1(PEXA_TOKEN);
}

int32_t TTenroLaunchLib::is_SExeBeRuning_Hall(const QString &folder, uint8_t)
{
    return isLocked(hallLock(folder));
}

int32_t TTenroLaunchLib::is_SExeBeRuning_OneGM(int32_t gameKind, const QString &folder, uint8_t)
{
    if (!validKind(gameKind))
        return 1;
    return isLocked(gameLock(folder, gameKind));
}

int32_t TTenroLaunchLib::do_EndApp_AllGm(const QString &folder)
{
    const QString pexa = QFileInfo(cleanFolder(folder) + "/Pexa").canonicalFilePath();
    int32_t asked = 0;
    for (int32_t k = 0; k < GAME_KINDS; ++k) {
        const QString lock = gameLock(folder, k);
        if (!isLocked(lock))
            continue;
        QFile f(lock);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const qint64 pid = f.readLine(64).trimmed().toLongLong();
        // The id in the file is only for looking: it is taken only when it is still this
        // folder's game client, not a process that has its number since.
        if (pid <= 1 || pid == qint64(::getpid()) || pexa.isEmpty()
            || QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath() != pexa)
            continue;
        if (::kill(pid_t(pid), SIGTERM) == 0)
            ++asked;
    }
    return asked;
}

void TTenroLaunchLib::doCrtMutxObj_Hall()
{
    takeLock(hallLock(m_folder));
}

void TTenroLaunchLib::doDelMutxObj_Hall()
{
    dropLock(hallLock(m_folder));
}

void TTenroLaunchLib::doCrtMutxObj_OChs(int32_t gameKind)
{
    if (validKind(gameKind))
        takeLock(gameLock(m_folder, gameKind));
}

void TTenroLaunchLib::doDelMutxObj_OChs(int32_t gameKind)
{
    if (validKind(gameKind))
        dropLock(gameLock(m_folder, gameKind));
}

bool TTenroLaunchLib::do_StartApp_UpGrade(const QString &folder)
{
    return startProgram(folder, "TenroUpGrade", {});
}

bool TTenroLaunchLib::do_StartApp_OneGmPwd(const QString &folder, int32_t gameKind, const QString &userId,
                                           const QString &gameKey, const QString &password, QString *ticketFile,
                                           QString *why)
{
    if (!validKind(gameKind))
        return false;
    const QString dir = privateRuntimeFolder(folder);
    if (dir.isEmpty())
        return false;
    dropOldTickets(dir);
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString ticket = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
    const QString path = dir + "/pwd-" + ticket;
    if (QFileInfo::exists(path))
        return false;
    // A full runtime folder must not hand the client an empty password; the caller says which
    // file could not be written, not that the program is damaged.
    QString failed;
    if (!TTenroSaveFile::write_Whole(path, password.toUtf8(), &failed, QFile::ReadOwner | QFile::WriteOwner,
                                     TTenroSaveFile::NotSynced)) {
        if (ticketFile)
            *ticketFile = path;
        if (why)
            *why = failed;
        return false;
    }
    const QStringList args{Get_StExePmt_PEXA(), QString::number(gameKind), userId, gameKey, ticket};
    if (!startProgram(folder, "Pexa", args)) {
        QFile::remove(path);
        return false;
    }
    return true;
}

QString TTenroLaunchLib::take_StartPassword(const QString &folder, const QString &ticket)
{
    if (!validTicket(ticket))
        return {};
    const QString dir = privateRuntimeFolder(folder);
    if (dir.isEmpty())
        return {};
    const QString path = dir + "/pwd-" + ticket;
    const QFileInfo fi(path);
    if (fi.isSymLink() || !fi.isFile() || fi.size() > MAX_PASSWORD_FILE) {
        QFile::remove(path);
        return {};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.read(MAX_PASSWORD_FILE);
    f.close();
    QFile::remove(path);
    return QString::fromUtf8(bytes);
}
