#include "CKZDblClickOnce.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr char kCovered[] = "kzDblClickOnce";
constexpr char kAsClick[] = "kzDblClickAsClick";

// One filter on the application: it sees the double clicks of push buttons made after a room was
// covered as well, and costs nothing for other events.
class TDblClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick || !o->isWidgetType())
            return false;
        auto *b = qobject_cast<QPushButton *>(o);
        if (!b || static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton || TKZDblClickOnce::DblClickAsClick(b)
            || !TKZDblClickOnce::covers(b))
            return false;
        // Swallowed, the button is not down again, so the release that follows gives no click.
        return true;
    }
};
} // namespace

void TKZDblClickOnce::cover(QWidget *w)
{
    if (!w)
        return;
    static QObject *filter = nullptr;
    if (!filter) {
        filter = new TDblClickFilter(qApp);
        qApp->installEventFilter(filter);
        QObject::connect(filter, &QObject::destroyed, [] { filter = nullptr; });
    }
    w->setProperty(kCovered, true);
}

bool TKZDblClickOnce::covers(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->property(kCovered).toBool())
            return true;
    return false;
}

void TKZDblClickOnce::set_DblClickAsClick(QAbstractButton *b, bool on)
{
    b->setProperty(kAsClick, on);
}

bool TKZDblClickOnce::DblClickAsClick(const QAbstractButton *b)
{
    return b->property(kAsClick).toBool();
}
