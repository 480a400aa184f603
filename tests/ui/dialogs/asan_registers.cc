// Built with AddressSanitizer: the registers free each dialog exactly once, also when a dialog
// reports its own closing back into the register while the register frees all dialogs.
#include "CKZDlgListMng.h"
#include "CQXMDlgMnger.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <cstdio>
#include <cstdlib>

namespace {
int g_destroyed = 0;

class TReportingDlg : public QDialog
{
public:
    TReportingDlg(TKZDlgListMng *reg) : reg(reg) { }
    ~TReportingDlg() override { ++g_destroyed; }
    int dlg_id = -1;
    TKZDlgListMng *reg;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // what the short-message window's close does: report its number to the register
        reg->del_Dlg(dlg_id);
        QDialog::closeEvent(e);
    }
};

int fail(const char *what)
{
    std::fprintf(stderr, "FAILED: %s\n", what);
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    {
        TKZDlgListMng reg;
        for (int i = 0; i < 3; ++i) {
            auto *d = new TReportingDlg(&reg);
            d->dlg_id = reg.add_Dlg(d);
            d->show();
        }
        reg.del_AllDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (g_destroyed != 3)
            return fail("del_AllDlg did not free each dialog once");
        if (reg.count() != 0)
            return fail("register not empty");
    }

    // A dialog closed by the user reports itself; it is freed once, after its close handling.
    g_destroyed = 0;
    {
        TKZDlgListMng reg;
        auto *d = new TReportingDlg(&reg);
        d->dlg_id = reg.add_Dlg(d);
        d->show();
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (g_destroyed != 1)
            return fail("closing dialog not freed once");
        reg.del_AllDlg();
    }
    if (g_destroyed != 1)
        return fail("register destructor freed a dialog again");

    // Replacing a single-instance dialog frees the old one once; destroying the register the rest.
    g_destroyed = 0;
    {
        TQXMDlgMnger mng;
        TKZDlgListMng dummy;
        mng.add_Dlg(7, new TReportingDlg(&dummy), false);
        mng.add_Dlg(7, new TReportingDlg(&dummy), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (g_destroyed != 1)
            return fail("replaced dialog not freed once");
    }
    if (g_destroyed != 2)
        return fail("register destructor did not free the listed dialog");
    std::puts("ok");
    return 0;
}
