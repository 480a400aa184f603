#pragma once
#include "CTENRONETTransActionRoot.h"

#include <QString>
#include <QStringList>

// Stand-ins for the message classes of request ids: each records the request id and the
// parameter list it gets instead of writing a frame ("<id> <p1>|<p2>|...").
namespace go_send_rec {

inline QStringList &sent()
{
    static QStringList s;
    return s;
}

template <int Id> class TRecSend : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { sent() << QStringLiteral("%1 %2").arg(Id).arg(p.join('|')); }
};

template <int... Ids> void reg_Recorders()
{
    (TTENRONETTransActionRoot::reg_SendTrs<TRecSend<Ids>>(Ids), ...);
}

} // namespace go_send_rec
