/*
 * Renders recorded frames as short strings that a test can compare: frame_Text parses a frame,
 * then ser_Text walks its body recursively. The window puts itself into the context on
 * construction and restores the previous one on destruction, so instances must be nested.
 */
#include "CFrameRecWnd.h"

#include "CTenroContext.h"

QString ser_Text(const TTENRONETSERObject *obj)
{
    if (!obj)
        return QStringLiteral("?");
    switch (obj->get_Type()) {
    case SER_TAG_INTEGER: return QString::number(obj->to_Int());
    case SER_TAG_STRING: return QLatin1Char('"') + obj->to_Str() + QLatin1Char('"');
    case SER_TAG_BOOLEAN: return obj->to_Bool() ? QStringLiteral("T") : QStringLiteral("F");
    case SER_TAG_NULL: return QStringLiteral("N");
    case SER_TAG_SEQUENCE: {
        QStringList items;
        // A sequence of 5, true and null becomes [5,T,N]; an empty one becomes [].
        for (const auto &it : obj->to_Seq().the_value)
            items << ser_Text(it.get());
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    default: return QStringLiteral("?");
    }
}

QString frame_Text(const QByteArray &frame)
{
    TTENRONETSERMessage msg(frame);
    if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED)
        return QStringLiteral("invalid");
    // The body is filled in last, so that a "%1" inside its text is not taken for a placeholder by
    // a later arg.
    return QStringLiteral("%1/%2 %3")
        .arg(msg.get_MsgKind())
        .arg(msg.get_Head_Operation())
        .arg(ser_Text(msg.MSG_Body.get()));
}

TFrameRecWnd::TFrameRecWnd() : m_Prev(tenroCtx().NET_MAINWND)
{
    tenroCtx().NET_MAINWND = this;
}

TFrameRecWnd::~TFrameRecWnd()
{
    tenroCtx().NET_MAINWND = m_Prev;
}

QStringList TFrameRecWnd::frame_Texts() const
{
    QStringList out;
    for (const QByteArray &f : m_Frames)
        out << frame_Text(f);
    return out;
}
