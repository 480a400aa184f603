#pragma once
#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include <gtest/gtest.h>

// Points the user's folders (XDG configuration, data, cache) at a fresh temporary folder while it
// lives, so that a test never reads or writes the settings, accounts and records of whoever runs
// it. The test mains make one for each test process and one for each test (TTestUserDirsEach); a
// test that needs a second fresh set makes its own.
class TTestUserDirs
{
public:
    TTestUserDirs()
    {
        for (size_t i = 0; i < VARS.size(); ++i) {
            m_old[i] = qgetenv(VARS[i]);
            m_had[i] = qEnvironmentVariableIsSet(VARS[i]);
            qputenv(VARS[i], (m_dir.path() + QLatin1Char('/') + QLatin1String(NAMES[i])).toLocal8Bit());
        }
    }
    ~TTestUserDirs()
    {
        for (size_t i = 0; i < VARS.size(); ++i) {
            if (m_had[i])
                qputenv(VARS[i], m_old[i]);
            else
                qunsetenv(VARS[i]);
        }
    }
    TTestUserDirs(const TTestUserDirs &) = delete;
    TTestUserDirs &operator=(const TTestUserDirs &) = delete;
    QString path() const { return m_dir.path(); }

private:
    static constexpr std::array<const char *, 3> VARS{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    static constexpr std::array<const char *, 3> NAMES{"config", "data", "cache"};
    QTemporaryDir m_dir;
    std::array<QByteArray, 3> m_old;
    std::array<bool, 3> m_had{};
};

// Fresh user folders for every test, so that what one test saves (settings, accounts, records)
// never reaches another, whatever their order; HOME is put back as well when a test changed it.
class TTestUserDirsEach : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_home = qgetenv("HOME");
        m_hadHome = qEnvironmentVariableIsSet("HOME");
        m_dirs = std::make_unique<TTestUserDirs>();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        m_dirs.reset();
        if (m_hadHome)
            qputenv("HOME", m_home);
        else
            qunsetenv("HOME");
    }

private:
    std::unique_ptr<TTestUserDirs> m_dirs;
    QByteArray m_home;
    bool m_hadHome = false;
};
