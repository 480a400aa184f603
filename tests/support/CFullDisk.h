#pragma once

// A small file system of the test's own that the test fills, for saves on a full or nearly full
// disk. A child process mounts a tmpfs in a mount namespace of its own (inside a user namespace
// when the test is not root), so no root is needed and nothing stays mounted after the test: the
// mount dies with the child. This process and the programs it starts reach the tmpfs through
// /proc/<child>/root, without entering the namespace.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

class TFullDisk
{
public:
    explicit TFullDisk(int kib = 256)
    {
        if (!m_host.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        int ready[2], hold[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) {
            m_why = QStringLiteral("no pipe");
            return;
        }
        const QByteArray dir = QFile::encodeName(m_host.path());
        const QByteArray opts = "size=" + QByteArray::number(kib) + "k,mode=0777";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            holder(ready[1], hold[0], dir.constData(), opts.constData());
        }
        ::close(ready[1]);
        ::close(hold[0]);
        m_hold = hold[1];
        char buf[200] = {};
        const ssize_t n = m_pid > 0 ? ::read(ready[0], buf, sizeof buf - 1) : -1;
        ::close(ready[0]);
        if (n == 2 && std::strncmp(buf, "OK", 2) == 0) {
            m_root = QStringLiteral("/proc/%1/root%2").arg(m_pid).arg(m_host.path());
            return;
        }
        m_why = QStringLiteral("no tmpfs of the test's own (namespaces unavailable here): ")
                + QString::fromLocal8Bit(buf, n > 0 ? int(n) : 0);
    }

    ~TFullDisk()
    {
        if (m_hold >= 0)
            ::close(m_hold);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }

    TFullDisk(const TFullDisk &) = delete;
    TFullDisk &operator=(const TFullDisk &) = delete;

    bool ok() const { return !m_root.isEmpty(); }
    QString why() const { return m_why; }
    // The tmpfs's root, as this process and the programs it starts see it.
    QString path() const { return m_root; }
    QString path(const QString &rel) const { return m_root + QLatin1Char('/') + rel; }

    qint64 free_Bytes() const
    {
        struct statvfs st
        { };
        if (::statvfs(QFile::encodeName(m_root).constData(), &st) != 0)
            return -1;
        return qint64(st.f_bavail) * qint64(st.f_frsize);
    }

    // Fills the disk until only leave bytes are free (0: full to the last byte).
    bool fill(qint64 leave = 0)
    {
        const QByteArray name = QFile::encodeName(path(QStringLiteral("filler%1").arg(++m_fillers)));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(4096, 'x');
        qint64 want = leave > 0 ? free_Bytes() - leave : -1;
        for (;;) {
            const qint64 n = want < 0 ? chunk.size() : std::min<qint64>(want, chunk.size());
            if (want == 0 || n == 0)
                break;
            const ssize_t w = ::write(fd, chunk.constData(), size_t(n));
            if (w <= 0)
                break;
            if (want > 0)
                want -= w;
        }
        ::close(fd);
        return leave > 0 ? free_Bytes() <= leave : free_Bytes() == 0;
    }

private:
    [[noreturn]] static void holder(int ready, int hold, const char *dir, const char *opts)
    {
        const auto fail = [ready](const char *step) {
            const char *err = std::strerror(errno);
            (void)!::write(ready, step, std::strlen(step));
            (void)!::write(ready, ": ", 2);
            (void)!::write(ready, err, std::strlen(err));
            ::_exit(1);
        };
        const auto put = [](const char *file, const char *text) {
            const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ::write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace of our own, mapping our ids to themselves.
            char uid[64], gid[64];
            const auto line = [](char *out, unsigned id) {
                char digits[16];
                int n = 0;
                do
                    digits[n++] = char('0' + id % 10);
                while ((id /= 10) != 0);
                int k = 0;
                for (int pass = 0; pass < 2; ++pass) {
                    for (int i = n - 1; i >= 0; --i)
                        out[k++] = digits[i];
                    out[k++] = ' ';
                }
                out[k++] = '1';
                out[k] = '\0';
            };
            line(uid, ::getuid());
            line(gid, ::getgid());
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                fail("unshare");
            if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", uid)
                || !put("/proc/self/gid_map", gid))
                fail("id map");
        }
        // Nothing mounted here reaches the rest of the machine.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            fail("private mounts");
        if (::mount("tenrofull", dir, "tmpfs", MS_NOSUID | MS_NODEV, opts) != 0)
            fail("mount tmpfs");
        (void)!::write(ready, "OK", 2);
        ::close(ready);
        char c;
        while (::read(hold, &c, 1) > 0) { }
        ::_exit(0);
    }

    QTemporaryDir m_host;
    QString m_root;
    QString m_why;
    pid_t m_pid = -1;
    int m_hold = -1;
    int m_fillers = 0;
};

// A test that needs the full disk skips, with the reason, where no namespace can be made.
#define TENRO_NEED_FULLDISK(disk)                                                                                      \
    do {                                                                                                               \
        if (!(disk).ok())                                                                                              \
            GTEST_SKIP() << (disk).why().toStdString();                                                                \
    } while (0)
