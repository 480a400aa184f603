#pragma once

#include <QByteArray>
#include <QMessageLogContext>
#include <QStringList>
#include <QtGlobal>
#include <cstring>

// Collects the messages of one log category while it lives; the others go on to the handler
// that was installed before. Main thread only, one at a time.
class TLogCapture
{
public:
    explicit TLogCapture(const char *category) : m_Category(category), m_Prev(qInstallMessageHandler(&handler))
    {
        s_Active = this;
    }
    ~TLogCapture()
    {
        qInstallMessageHandler(m_Prev);
        s_Active = nullptr;
    }
    TLogCapture(const TLogCapture &) = delete;
    TLogCapture &operator=(const TLogCapture &) = delete;

    QStringList m_Lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        TLogCapture *self = s_Active;
        if (self && ctx.category && std::strcmp(ctx.category, self->m_Category.constData()) == 0)
            self->m_Lines << msg;
        else if (self && self->m_Prev)
            self->m_Prev(type, ctx, msg);
    }

    QByteArray m_Category;
    QtMessageHandler m_Prev;
    static inline TLogCapture *s_Active = nullptr;
};
