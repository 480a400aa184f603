// Test commands of the room tabs and the close sequence.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include <QTimer>

bool TKZUiScript::run_Rooms(const QString &cmd, const QString &arg)
{
    (void)arg;
    if (cmd == QLatin1String("close")) {
        // The questions of the close sequence are answered yes, as the user at the screen would.
        answer_Boxes(1);
        // Queued: the close runs outside the reading of the command file.
        QTimer::singleShot(0, m_Form, [f = m_Form] { f->close(); });
        return true;
    }
    return false;
}
