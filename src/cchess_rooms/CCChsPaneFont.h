#pragma once
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QTextBrowser>

// The font family of a room's text pane by the user setting: the program's font, else the
// pane's own; the size stays as the pane has it.
inline void cc_ResetPaneFont(QTextBrowser *pane)
{
    if (!pane)
        return;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    QFont f = pane->document()->defaultFont();
    f.setFamily(st && st->INFO_USER_IsWebFontEqPrgFont ? tenroUi().SFT_NORM.family() : pane->font().family());
    pane->document()->setDefaultFont(f);
}
