#pragma once

class ILangDic;
class INetMainWnd;
class ISessionRelay;
class IParamTable;
class IMainWndLookup;
class TTenroUserInfo;
class IPropsText;
class TTENROSettingInfoDic;
class IHotKeyHost;
class IDialogHub;
class IDlgMainWnd;
class ITenroAudio;
class IDlgCreator;

// The program's global services. main() fills it once; tests replace it wholesale with fakes.
// Every field may be null until the part of the start-up that makes it has run.
struct TTenroContext
{
    ILangDic *LANG_DIC = nullptr;
    INetMainWnd *NET_MAINWND = nullptr;          // sockets, error display and receive sink of the main window
    ISessionRelay *SESSION_RELAY = nullptr;      // receivers of the login and session replies
    IParamTable *CNTRULE_DIC = nullptr;          // platform parameter table
    TTenroUserInfo *USER_INFO = nullptr;         // the logged-in user, owned by the main window
    IMainWndLookup *MAIN_LOOKUP = nullptr;       // clubs, rooms, props and servers of the main window
    int PT_GM_TYPE = 0;                          // the client's own game kind
    IPropsText *PROPS_TEXT = nullptr;            // props list texts of the wallet
    TTENROSettingInfoDic *SETTING_DIC = nullptr; // the user's settings, owned by the main window
    IHotKeyHost *HOTKEY_HOST = nullptr;          // global hot key of the main window
    IDialogHub *DIALOG_HUB = nullptr;            // message boxes and questions (a script in tests)
    IDlgMainWnd *DLG_MAINWND = nullptr;          // what dialogs, popups and web panes ask of the main window
    ITenroAudio *AUDIO = nullptr;                // sound output; null: no sound
    IDlgCreator *DLG_CREATOR = nullptr;          // dialogs of higher layers opened by the dialog bases
};

TTenroContext &tenroCtx();

// Text of a key through the context's dictionary; empty when there is none yet.
class QString;
QString tenroText(const QString &key);
QString tenroText(const char *key); // a Latin-1 key
