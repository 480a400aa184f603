#pragma once

#include <QCheckBox>
#include <QComboBox>

#include <cstdint>

// The terms dialogs' take-back choice: a check box and the count box of counts 1, 3 and 5. Both
// sides show the same terms: an empty count while take-backs are off, 3 once they are ticked.
namespace regretchoice {

inline constexpr int32_t kCounts[] = {1, 3, 5};

inline void link(QCheckBox *on, QComboBox *count)
{
    QObject::connect(on, &QCheckBox::toggled, count, [count](bool ticked) {
        count->setEnabled(ticked);
        if (!ticked)
            count->setCurrentIndex(-1);
        else if (count->currentIndex() < 0)
            count->setCurrentIndex(1);
    });
}

// The rule's count shown (0: no take-backs; a count not offered shows 1).
inline void show(QCheckBox *on, QComboBox *count, int32_t regt)
{
    on->setChecked(false);
    count->setCurrentIndex(-1);
    count->setEnabled(false);
    if (regt <= 0)
        return;
    on->setChecked(true);
    count->setEnabled(true);
    count->setCurrentIndex(0);
    for (int i = 0; i < 3; ++i)
        if (kCounts[i] == regt)
            count->setCurrentIndex(i);
}

// The count chosen; 0 while take-backs are off.
inline int32_t chosen(const QCheckBox *on, const QComboBox *count)
{
    const int i = count->currentIndex();
    return on->isChecked() ? kCounts[i >= 0 && i < 3 ? i : 0] : 0;
}

} // namespace regretchoice
