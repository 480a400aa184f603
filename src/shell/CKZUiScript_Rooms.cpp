#include "CKZUiScript.h"
#include "CQXMForm.h"

bool TKZUiScript::run_Rooms(const QString &cmd, const QString &arg)
{
    (void)cmd;
    (void)arg;
    return false;
}
