// Lesson recordings: the server hands a stored recording out by its id.
#include "CStandinServer.h"
#include "CStandinTable.h"

#include "CTENROSEROBJ.h"

#include <QFile>

namespace standin_lessons {

// No recording of a lesson comes near this.
constexpr qint64 MAX_RecBytes = 64 * 1024 * 1024;

// 0/182 [S id, S password] -> 1/183 the recording's compressed unit as stored: the file that the
// parameter lesson.<id> names; an unknown id gets no bytes.
void lesson_Info(TStandinReq &q)
{
    const QString id = q.msg.get_BdSeq().get_Str(0);
    QByteArray data;
    QFile f(q.srv.cfg.params.value(QStringLiteral("lesson.") + id));
    if (!f.fileName().isEmpty() && f.size() <= MAX_RecBytes && f.open(QIODevice::ReadOnly))
        data = f.readAll();
    q.srv.send(q.conn, 1, 183, ser_Bytes(data));
}

} // namespace standin_lessons

void reg_StandinLessons(TStandinTable &t)
{
    t.add(TStandinRole::Game, 0, 182, &standin_lessons::lesson_Info);
}
