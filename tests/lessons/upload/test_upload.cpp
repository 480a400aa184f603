// The recording upload: the checks in their order, the information file's lines, and the POST
// against a local HTTP server that answers a number, "0", an error page or drops the line.
#include "CDlgUpdSvd.h"
#include "CFakeParamTable.h"
#include "FakeLangDic.h"
#include "CSvdUploader.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroUserOBJ.h"
#include "IUpdSvdHost.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace uploadtest {

using R = TTenroRecdUtils;

// Runs the event loop while waiting, as both the HTTP server and the uploader live in this thread
// and would otherwise make no progress. The condition is tested once more at the end, so one that
// comes true just at the time limit still counts.
bool wait_Until(const std::function<bool()> &pred, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// Reads one request whole, keeps it, and answers as told.
class THttp : public QObject
{
public:
    enum Mode { Text, ErrorPage, Drop };
    QTcpServer srv;
    // Grows with every request and is never emptied here; a test that sends more than one has to
    // clear it in between.
    QByteArray request;
    Mode mode = Text;
    QByteArray reply = "12";
    THttp()
    {
        // No port is given, so the system picks a free one and url() reports it.
        srv.listen(QHostAddress::LocalHost);
        connect(&srv, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = srv.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // A request may arrive in several pieces. Each piece is appended and the answer
                // waits until the blank line and the full body are there.
                request += s->readAll();
                const qsizetype head = request.indexOf("\r\n\r\n");
                if (head < 0)
                    return;
                // Header names are case-insensitive, so the search runs on a lower-case copy; the
                // stored request keeps its spelling for the tests.
                const QByteArray h = request.left(head).toLower();
                const qsizetype at = h.indexOf("content-length:");
                // 15 is the length of "content-length:". Without that header the body counts as
                // empty.
                const qsizetype len = at < 0 ? 0 : h.mid(at + 15, h.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                if (request.size() < head + 4 + len)
                    return;
                if (mode == Drop) {
                    // Breaks the connection with no answer, so the client sees a network error and
                    // not an HTTP status.
                    s->abort();
                    return;
                }
                const QByteArray status = mode == ErrorPage ? "500 Internal Server Error" : "200 OK";
                const QByteArray body = mode == ErrorPage ? "<html>error</html>" : reply;
                s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // Closes only after the pending answer has been sent.
                s->disconnectFromHost();
            });
        });
    }
    // Port and path without scheme or host, the form in which the dialog's host object supplies
    // it; upload_Url completes it.
    QString url() const { return QStringLiteral("%1/up/save").arg(srv.serverPort()); }
    // The body of a named part.
    QByteArray part(const QByteArray &name, QByteArray *headers = nullptr) const
    {
        const qsizetype at = request.indexOf("name=\"" + name + "\"");
        if (at < 0)
            return {};
        // Goes back from the name to the line that opens this part. That line is the delimiter,
        // and the body ends just before its next occurrence, so data that contains line breaks or
        // blank lines is still returned whole.
        const qsizetype lineStart = request.lastIndexOf("\r\n--", at);
        const qsizetype body = request.indexOf("\r\n\r\n", at) + 4;
        const QByteArray boundary = request.mid(lineStart + 2, request.indexOf("\r\n", lineStart + 2) - lineStart - 2);
        if (headers)
            *headers = request.mid(lineStart, body - lineStart);
        return request.mid(body, request.indexOf("\r\n" + boundary, body) - body);
    }
};

// Puts fakes into the global context for the length of one test. The old context is copied before
// the constructor body changes anything, and the destructor restores it while the fakes still
// exist, so the context never points at destroyed members.
struct Rig
{
    TTenroContext saved = tenroCtx();
    TFakeParamTable params;
    FakeLangDic dic;
    TTenroUserInfo me;
    QTemporaryDir dir;
    Rig()
    {
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().LANG_DIC = &dic;
        me.user_id = QStringLiteral("10001");
        me.user_nickname = QStringLiteral("me");
        tenroCtx().USER_INFO = &me;
    }
    ~Rig() { tenroCtx() = saved; }
    // The file is flushed and closed when f goes out of scope, before the caller gets to use the
    // path.
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString p = dir.filePath(QLatin1String(name));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }
    // A small valid unit: 380 bytes of sound, ten voice frames, and a time of 481 seconds that
    // later shows up in the upload facts. The file name is the same for every kind, so a second
    // call overwrites the first file.
    QString recording(int kind = R::RECD_GO)
    {
        return file("a.sgd", R::crt_HanvoRecData(kind, QByteArray(380, 's'), R::crtMsgBts_IniA(19, {}, {}), 481, 380));
    }
    // Passes every check as it stands, so each case has to spoil just one thing. The spaces around
    // the name are there on purpose: surrounding blanks alone are no reason to refuse it.
    TSvdUploadForm form(const QString &path)
    {
        TSvdUploadForm f;
        f.name = QStringLiteral(" Lesson ");
        f.lang = QStringLiteral("Mandarin");
        f.path = path;
        f.usid = me.user_id;
        f.alias = me.user_nickname;
        f.token = QStringLiteral("TnUp7K2q9X");
        f.ctprefix = QStringLiteral("go_rec_");
        return f;
    }
};

TEST(RecdUpload, FileSizeLimitsAreExact)
{
    // 5242880 is 5 * 1024 * 1024 and 1048576 is 1024 * 1024. The limit itself is still allowed and
    // one byte more is not; the flag selects the smaller limit.
    EXPECT_EQ(TSvdUploader::check_FileSize(false, 5242880), QString());
    EXPECT_EQ(TSvdUploader::check_FileSize(false, 5242881), QStringLiteral("KZREC_FILEUPATEN"));
    EXPECT_EQ(TSvdUploader::check_FileSize(true, 1048576), QString());
    EXPECT_EQ(TSvdUploader::check_FileSize(true, 1048577), QStringLiteral("KZREC_FILEUPATEN"));
    // An empty file is refused with a result of its own, "0", and not with the message for files
    // that are too large.
    EXPECT_EQ(TSvdUploader::check_FileSize(true, 0), QStringLiteral("0"));
}

TEST(RecdUpload, ChecksComeInTheirOrder)
{
    Rig r;
    const QString rec = r.recording();
    struct Case
    {
        const char *what;
        std::function<void(TSvdUploadForm &)> change;
        QString expect;
    };
    // An empty expect means that the form passes. The chess case changes only the form, so a valid
    // Go recording is refused because its kind does not match. A fee may contain thousands
    // separators, as "1,000" shows. A damaged file and one that is not there give the same
    // message.
    const Case cases[] = {
        {"ok", [](TSvdUploadForm &) {}, QString()},
        {"no name", [](TSvdUploadForm &f) { f.name = QStringLiteral("  "); }, "ERR_NAMECNTEMPTY"},
        {"last name", [](TSvdUploadForm &f) { f.name = QStringLiteral("last"); }, "ERR_UPFRDEQLNM"},
        {"no language", [](TSvdUploadForm &f) { f.lang.clear(); }, "ERR_LGSDCNTEMPTY"},
        {"no file", [](TSvdUploadForm &f) { f.path.clear(); }, "ERR_UPFECNTEMPTY"},
        {"chess kind", [](TSvdUploadForm &f) { f.gmkind = 1; }, "ERR_VDFILEERROR"},
        {"1000 copper",
         [](TSvdUploadForm &f) {
             f.fee = true, f.gold = false;
             f.feetext = QStringLiteral("1,000");
         },
         QString()},
        {"150 copper",
         [](TSvdUploadForm &f) {
             f.fee = true, f.gold = false;
             f.feetext = QStringLiteral("150");
         },
         "MNY_NOTE2"},
        {"15 gold",
         [](TSvdUploadForm &f) {
             f.fee = true;
             f.feetext = QStringLiteral("15");
         },
         "MNY_NOTE2"},
        {"fee text", [](TSvdUploadForm &f) { f.fee = true, f.feetext = QStringLiteral("ten"); }, "MNY_MNYINPUTERROR"},
        {"no password", [](TSvdUploadForm &f) { f.pwd = true, f.password = QStringLiteral(" "); }, "MSG_PWDRMIPT"},
        {"damaged", [&](TSvdUploadForm &f) { f.path = r.file("bad.sgd", "not zlib"); }, "ERR_VDFILEERROR"},
        {"gone", [&](TSvdUploadForm &f) { f.path = r.dir.filePath(QStringLiteral("gone.sgd")); }, "ERR_VDFILEERROR"},
    };
    for (const Case &c : cases) {
        // A fresh form for each case, so that no change carries over to the next.
        TSvdUploadForm f = r.form(rec);
        c.change(f);
        TSvdUploadFacts facts;
        // The second argument is the name of the last upload, which may not be used again.
        const QString got = TSvdUploader::check(f, QStringLiteral("last"), facts);
        EXPECT_TRUE(c.expect.isEmpty() ? got.isEmpty() : got.contains(c.expect)) << c.what << ": " << got.toStdString();
        if (c.expect.isEmpty()) {
            // The time is read out of the recording during the check; the user does not enter it.
            EXPECT_EQ(facts.seconds, 481) << c.what;
        }
    }
}

TEST(RecdUpload, OnePostOfTwoPartsWithTheLinesInOrder)
{
    Rig r;
    THttp http;
    TSvdUploadForm f = r.form(r.recording());
    // The information file holds one field per line, so a line break inside a value would begin a
    // new field. With the breaks taken out, the name stays one value, "Lessonu_type=9", and the
    // u_type line above it is the only one.
    f.name = QStringLiteral("Les\r\nson\nu_type=9");
    f.lang = QStringLiteral("Man\ndarin");
    f.fee = true, f.gold = false, f.feetext = QStringLiteral("1,000");
    f.lvidx = 2, f.tpidx = 3;
    f.lmtgrp = true, f.orgid = 77;
    TSvdUploadFacts facts;
    // Has to come before info_Text, which takes the facts that this call fills in.
    ASSERT_EQ(TSvdUploader::check(f, QString(), facts), QString());
    TSvdUploader up;
    bool done = false, ok = false;
    QString text;
    qint64 last = -1, total = 0;
    QObject::connect(&up, &TSvdUploader::progress, [&](qint64 s, qint64 t) {
        EXPECT_GE(s, last); // a running total
        last = s, total = t;
    });
    QObject::connect(&up, &TSvdUploader::finished,
                     [&](bool o, const QString &t, const QString &) { done = true, ok = o, text = t; });
    // The same path is used for the check and the post, so the facts belong to the file that is
    // sent.
    ASSERT_TRUE(up.post(TSvdUploader::upload_Url(QStringLiteral("127.0.0.1"), http.url()),
                        TSvdUploader::info_Text(f, facts), f.path));
    ASSERT_TRUE(wait_Until([&] { return done; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QStringLiteral("12"));
    // The last report must reach the total, otherwise a progress bar would stop short of its end.
    EXPECT_EQ(last, total);
    EXPECT_TRUE(http.request.startsWith("POST /up/save HTTP/1.1"));
    // The two extra bytes keep the line end of the last header, so a search with line breaks on
    // both sides finds a header in any position.
    const QByteArray head = http.request.left(http.request.indexOf("\r\n\r\n") + 2);
    EXPECT_TRUE(head.contains("\r\nAccept: text/html, */*\r\n")) << head.toStdString();
    EXPECT_TRUE(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n")) << head.toStdString();
    QByteArray h;
    const QByteArray info = http.part("u_baseinfo", &h);
    EXPECT_TRUE(h.contains("filename=\"upfinfo.tpini\""));
    // The order of the lines is part of what is compared. "1,000" is sent as the plain number
    // 1000, and the password line is present though empty. The club number 77 goes into d_org_id,
    // while u_org_id stays 0.
    EXPECT_EQ(info, QByteArray("t=TnUp7K2q9X\nu_type=2\nu_name=Lessonu_type=9\nu_org_id=0\nd_currency_type=3\n"
                               "d_currency=1000\nd_org_id=77\nd_password=\ncontent_type=go_rec_10204\n"
                               "u_user_id=10001\nu_alias=me\nu_lang=Mandarin\nu_time=481\nu_g_type=0\n"));
    QFile src(f.path);
    src.open(QIODevice::ReadOnly);
    // The recording goes out as the compressed file it is, byte for byte.
    EXPECT_EQ(http.part("u_data", &h), src.readAll());
    EXPECT_TRUE(h.contains("filename=\"a.sgd\""));
    EXPECT_LT(http.request.indexOf("u_baseinfo"), http.request.indexOf("u_data"));
}

TEST(RecdUpload, RepliesAndFailuresAsTheDialogShowsThem)
{
    Rig r;
    // Answers everything the dialog asks of the program around it, and collects the messages in a
    // list so that no message box holds up the test.
    class THost : public IUpdSvdHost
    {
    public:
        QString url;
        QStringList msgs;
        QString upload_Host() override { return QStringLiteral("127.0.0.1"); }
        QString upload_PortPath() override { return url; }
        int32_t game_Kind() override { return 0; }
        QString club_Name() override { return {}; }
        int32_t club_Id() override { return 0; }
        QString choose_File(QWidget *, const QString &, const QString &) override { return {}; }
        void show_Msg(QWidget *, const QString &text) override { msgs << text; }
        QList<QStringList> type_Lists(int32_t) override { return {{"lv1", "tpA", "tpB"}, {"lv2"}}; }
        QString ct_Prefix(int32_t, bool) override { return QStringLiteral("go_rec_"); }
        QString token() override { return QStringLiteral("TnUp7K2q9X"); }
    } host;
    THttp http;
    host.url = http.url();
    TDlgUpdSvd dlg(&host);
    // The dialog is a local variable; with delete-on-close set, closing it would delete an object
    // that was never allocated with new.
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.show();
    TFmUpdSVd &fm = *dlg.updfm;
    // A skinned window as every dialog: no system frame; its title in its own title bar, outside
    // the form.
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
    bool titled = false;
    for (const QLabel *l : dlg.findChildren<QLabel *>())
        titled = titled || (l->text() == QStringLiteral("<CAP_UPLDVID>") && !fm.isAncestorOf(l));
    EXPECT_TRUE(titled);
    // The language field says what it asks for beside it.
    EXPECT_EQ(fm.Label_LGSDDes->text(), QStringLiteral("【 ") + tenroText("KZREC_SDDES") + QStringLiteral(" 】"));
    EXPECT_FALSE(tenroText("KZREC_SDDES").isEmpty());
    fm.Edit_VdName->setText(QStringLiteral("L1"));
    fm.select_File(r.recording());
    // With a name entered and a file chosen the button must be usable, as the clicks below have no
    // effect on a disabled one.
    ASSERT_TRUE(fm.Btn_SureUpLoad->isEnabled());
    struct Case
    {
        THttp::Mode mode;
        QByteArray reply;
        QString rest, num;
        bool again;
    };
    // The success comes last because it leaves the button disabled, and no further click could
    // then start an upload. A reply of "0" arrives with status 200 and is still a failure, so the
    // status alone does not decide.
    const Case cases[] = {
        {THttp::Text, "0", "<KZREC_MSGUPFAIL>", "", true},
        {THttp::ErrorPage, "", "<KZREC_MSGUPFAIL>", "HTTP 500 Internal Server Error", true},
        {THttp::Drop, "", "<KZREC_MSGUPFAIL>", "", true},
        {THttp::Text, "12", "<KZREC_MSGUPOK>", "12", false},
    };
    for (const Case &c : cases) {
        // The server appends to request, so it is emptied before each upload; otherwise the end of
        // the headers would be found in the previous request.
        http.mode = c.mode, http.reply = c.reply, http.request.clear();
        fm.Btn_SureUpLoad->click();
        // Checked directly after the click, while the upload is still running: a second click must
        // not start another.
        EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled());
        ASSERT_TRUE(wait_Until([&] { return !fm.uploader()->is_Running(); }));
        EXPECT_EQ(fm.Label_RestShow->text(), c.rest) << c.reply.constData();
        if (!c.num.isEmpty()) {
            EXPECT_EQ(fm.Label_SucNum->text(), c.num);
        } else {
            // Without an expected text it is enough that the number of a successful upload is not
            // shown.
            EXPECT_NE(fm.Label_SucNum->text(), QStringLiteral("12"));
        }
        // After a failure the same file can be tried again; after a success it cannot.
        EXPECT_EQ(fm.Btn_SureUpLoad->isEnabled(), c.again);
    }
    // The same name again is refused; the same file does not enable the button.
    fm.select_File(fm.lst_upfnm);
    EXPECT_FALSE(fm.Btn_SureUpLoad->isEnabled());
    // Called directly because the button is disabled; the check on the last used name has to
    // refuse the upload on this way in too.
    fm.to_UpLoadVDFileToServer();
    EXPECT_EQ(host.msgs, QStringList({"<ERR_UPFRDEQLNM>"}));

    // A damaged recording under a new name: OK says why, and nothing is sent.
    host.msgs.clear(), http.request.clear();
    fm.Edit_VdName->setText(QStringLiteral("L2"));
    fm.select_File(r.file("bad.sgd", "not zlib"));
    // Choosing a file does not look into it, so the damaged one also enables the button and is
    // found out only on the click.
    ASSERT_TRUE(fm.Btn_SureUpLoad->isEnabled());
    fm.Btn_SureUpLoad->click();
    EXPECT_EQ(host.msgs, QStringList({"<ERR_VDFILEERROR>"}));
    EXPECT_FALSE(fm.uploader()->is_Running());
    // The button remains usable, so the user can go on after reading the message.
    EXPECT_TRUE(fm.Btn_SureUpLoad->isEnabled());
    EXPECT_TRUE(fm.Label_UpDesc->text().isEmpty());
}

} // namespace uploadtest
