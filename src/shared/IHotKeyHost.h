#pragma once
#include <QString>
#include <cstdint>

// What the hot-key setting needs of the main window: the system-wide key grab and a warning.
class IHotKeyHost
{
public:
    virtual ~IHotKeyHost() = default;
    // Modifier flags: Alt 1, Ctrl 2, Shift 4; key: a virtual-key code. False when refused
    // (another program holds the combination).
    virtual bool register_HotKey(int32_t id, uint32_t modifiers, uint32_t key) = 0;
    virtual void unregister_HotKey(int32_t id) = 0;
    // No warning is shown over the wait dialog.
    virtual bool is_WaitDlgVisible() const = 0;
    virtual void show_Warning(const QString &text) = 0;
};
