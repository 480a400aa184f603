#pragma once
#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <cstdint>

// The system-wide hot key: an X11 key grab on the root window where the display offers one.
// Elsewhere (offscreen, Wayland) a registration is accepted and has no effect.
// Main thread only.
class TTenroHotKeyGrab : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Modifier flags as the setting gives them.
    static constexpr uint32_t MOD_ALT = 1;
    static constexpr uint32_t MOD_CTRL = 2;
    static constexpr uint32_t MOD_SHIFT = 4;

    explicit TTenroHotKeyGrab(QObject *parent = nullptr);
    ~TTenroHotKeyGrab() override;

    bool is_Available() const;
    // False when another program holds the combination or the key has no X11 equivalent.
    bool register_HotKey(int32_t id, uint32_t modifiers, uint32_t vkey);
    void unregister_HotKey(int32_t id);

    // X11 key symbol of a virtual-key code; 0 when there is none.
    static uint32_t vkToKeysym(uint32_t vkey);

signals:
    void hotKeyPressed(int id);

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab
    {
        uint32_t keycode = 0;
        uint32_t xmods = 0;
    };
    QHash<int32_t, Grab> m_grabs;
    void *m_display = nullptr;
};
