#pragma once
#include <QString>
#include <cstdint>
#include <memory>

// The one system-wide key combination that hides and shows the client's windows: its display
// text, its registration through the main window and its place in the settings file.
class TKZHotKeySetting
{
public:
    // Modifier flags of a registration.
    static constexpr uint32_t HKMOD_ALT = 1;
    static constexpr uint32_t HKMOD_CTRL = 2;
    static constexpr uint32_t HKMOD_SHIFT = 4;
    // Shift-state bits of a key press in the editor.
    static constexpr uint32_t SS_SHIFT = 1;
    static constexpr uint32_t SS_ALT = 2;
    static constexpr uint32_t SS_CTRL = 4;
    // Key value meaning "no key" (the Alt key alone).
    static constexpr uint32_t KEY_NONE = 18;

    TKZHotKeySetting();

    int32_t FHotKeyId = 0;
    int32_t gbatom_hkey = 0;
    bool hkyis_ctrl = false;
    bool hkyis_alt = false;
    bool hkyis_shift = false;
    bool hky_issetted = false;
    uint32_t hky_setass = 0;
    uint32_t hky_setchr = KEY_NONE;
    QString hkey_showstr;

    void set_ShowStr();
    void do_RgsHotkey();
    void do_UnRgsHotKey();
    void ini_HtKeyObj(bool isSet, bool ctrl, bool alt, bool shift, uint32_t key);
    // Applies another setting and stores it in the settings file; nil only unregisters.
    void set_HtKeyObj(const TKZHotKeySetting *other);
    static std::unique_ptr<TKZHotKeySetting> get_HtKeyObj_ByEditDown(uint16_t key, uint32_t shiftState);
    void do_DelHtkeyAtom();
};
