/*
 * Checks an upload form, writes its information text and sends that text with the file as a
 * two-part HTTP POST. The static functions hold no state: check fills the facts that info_Text
 * later writes, so it has to pass first. post keeps the running reply in Reply, which allows one
 * transfer at a time. The reply's signals are turned into progress and finished, while abort ends
 * a transfer without either.
 */
#include "CSvdUploader.h"

#include "CKZHanvoLogicDef.h"
#include "CLessonsLog.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace svduploader {
// Serves both the line format of the information text and the part header built in file_Part,
// where a line break would start a new header line.
QString one_Line(QString v)
{
    v.remove(QLatin1Char('\r'));
    v.remove(QLatin1Char('\n'));
    return v;
}

// The content type is found from the file name's extension alone, without looking at the data. A
// double quote would end the quoted name in the header early, so it becomes an underscore.
QHttpPart file_Part(const QString &name, const QString &filename, const QByteArray &body)
{
    QHttpPart p;
    const QString mime = QMimeDatabase().mimeTypeForFile(filename, QMimeDatabase::MatchExtension).name();
    p.setHeader(QNetworkRequest::ContentTypeHeader, mime);
    QString fn = filename;
    fn.replace(QLatin1Char('"'), QLatin1Char('_'));
    p.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, one_Line(fn)));
    p.setBody(body);
    return p;
}
} // namespace svduploader

TSvdUploader::TSvdUploader(QObject *parent) : QObject(parent), Net(new QNetworkAccessManager(this))
{
}

TSvdUploader::~TSvdUploader()
{
    abort();
}

// A size equal to the limit still passes: 5242880 bytes for a recording, 1048576 for courseware.
QString TSvdUploader::check_FileSize(bool courseware, qint64 size)
{
    if (size <= 0)
        return QStringLiteral("0");
    return size > (courseware ? MAX_SgnBytes : MAX_RecBytes) ? QStringLiteral("KZREC_FILEUPATEN") : QString();
}

// Stops at the first check that fails, so facts may be partly filled then and count only after an
// empty result. The last name is compared with the trimmed name, the form in which the dialog
// stores it.
QString TSvdUploader::check(const TSvdUploadForm &f, const QString &lastname, TSvdUploadFacts &facts)
{
    facts = {};
    const QString name = f.name.trimmed();
    if (name.isEmpty())
        return tenroText("ERR_NAMECNTEMPTY");
    if (name == lastname)
        return tenroText("ERR_UPFRDEQLNM");
    if (f.lang.trimmed().isEmpty())
        return tenroText("ERR_LGSDCNTEMPTY");
    if (f.path.trimmed().isEmpty())
        return tenroText("ERR_UPFECNTEMPTY");
    if (!f.courseware) {
        // A recording that cannot be read or unpacked is refused as one of another kind is: the
        // user sees why nothing is sent.
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            return tenroText("ERR_VDFILEERROR");
        if (file.size() > MAX_RecBytes)
            return tenroText("KZREC_FILEUPATEN");
        try {
            const QByteArray unit = TTenroRecdUtils::crt_DeCompsMsgData(file.readAll());
            int sdtype = -1;
            const int kind = TTenroRecdUtils::checkDataType(unit, sdtype);
            // The detected kind counts from 1 and the form's from 0, so a Go recording, gmkind 0,
            // must be detected as 1.
            if (!TTenroRecdUtils::Is_SdType_Ok(sdtype) || kind != f.gmkind + 1)
                return tenroText("ERR_VDFILEERROR");
            facts.seconds = qMax(0, TTenroRecdUtils::get_RecTmVal(unit));
        } catch (...) {
            qCWarning(lcLessons) << "the recording" << f.path << "does not read:" << tenro_ErrWhat();
            return tenroText("ERR_VDFILEERROR");
        }
    }
    if (f.fee) {
        facts.mnykind = f.gold ? MNYTP_GOLD : MNYTP_COPPER;
        bool ok = false;
        QString t = f.feetext;
        // The field holds grouped digits: "1,200" becomes 1200. Text that is no number, or one
        // beyond 32 bits, leaves ok false.
        facts.amount = t.remove(QLatin1Char(',')).trimmed().toInt(&ok);
        if (!ok)
            return tenroText("MNY_MNYINPUTERROR");
        QString msg;
        if (!chk_MnyFeeVal(facts.mnykind, facts.amount, msg))
            return msg;
    }
    if (f.pwd && f.password.trimmed().isEmpty())
        return tenroText("MSG_PWDRMIPT");
    return {};
}

// Level and type share one number, a hundred per level above the game's base: gmkind 1, level
// index 2 and type index 3 give 2 * 100 + 3 + 20001 = 20204, set behind the prefix. Negative
// indexes count as 0.
QString TSvdUploader::content_Type(const TSvdUploadForm &f)
{
    const int base = f.gmkind == 1 ? 20001 : f.gmkind == 2 ? 30001 : 10001;
    return f.ctprefix + QString::number(qMax(0, f.lvidx) * 100 + qMax(0, f.tpidx) + base);
}

QByteArray TSvdUploader::info_Text(const TSvdUploadForm &f, const TSvdUploadFacts &facts)
{
    using svduploader::one_Line;
    // One club id serves two fields, the owner of the upload and the club it is limited to; each
    // is 0 unless its own option is set.
    const QString org = QString::number(f.orgid);
    const QList<QPair<const char *, QString>> lines = {
        {"t", f.token},
        {"u_type", f.courseware ? QStringLiteral("1") : QStringLiteral("2")},
        {"u_name", f.name.trimmed()},
        {"u_org_id", f.forgrp ? org : QStringLiteral("0")},
        {"d_currency_type", QString::number(f.fee ? facts.mnykind : 0)},
        {"d_currency", QString::number(f.fee ? facts.amount : 0)},
        {"d_org_id", f.lmtgrp ? org : QStringLiteral("0")},
        {"d_password", f.pwd ? f.password.trimmed() : QString()},
        {"content_type", content_Type(f)},
        {"u_user_id", f.usid},
        {"u_alias", f.alias},
        {"u_lang", f.lang.trimmed()},
        {"u_time", QString::number(f.courseware ? 0 : facts.seconds)},
        {"u_g_type", QString::number(f.gmkind)},
    };
    QByteArray out;
    for (const auto &[k, v] : lines)
        out += QByteArray(k) + '=' + one_Line(v).toUtf8() + '\n';
    return out;
}

QUrl TSvdUploader::upload_Url(const QString &host, const QString &portpath)
{
    return QUrl(QStringLiteral("http://") + host + QLatin1Char(':') + portpath);
}

bool TSvdUploader::post(const QUrl &url, const QByteArray &info, const QString &path)
{
    if (is_Running())
        return false;
    // Opened before anything is created, so a failure returns with no reply pending and no signal
    // to come.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multi->append(svduploader::file_Part(QStringLiteral("u_baseinfo"), QLatin1String(INFO_FileName), info));
    multi->append(svduploader::file_Part(QStringLiteral("u_data"), QFileInfo(path).fileName(), data));
    QNetworkRequest req(url);
    // The upload service was written against this client's own headers; it is given the same.
    req.setRawHeader("Accept", "text/html, */*");
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *r = Net->post(req, multi);
    // The multipart must live as long as the reply that reads from it; as its child it is deleted
    // with it.
    multi->setParent(r);
    Reply = r;
    // Qt reports the position reached, which is already the running total.
    connect(r, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // A total of zero or an unknown one is not passed on.
        if (total > 0)
            Q_EMIT progress(qMin(sent, total), total);
    });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        r->deleteLater();
        // Cleared before finished is emitted, so a receiver finds is_Running false and may start
        // the next upload. The comparison spares a newer reply.
        if (Reply == r)
            Reply.clear();
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString text = QString::fromUtf8(r->readAll());
        // A page that says the server failed is no answer of the upload service.
        if (r->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            // Without an HTTP status, as when no connection was made, Qt's error text is the
            // reason; otherwise it reads like "HTTP 404 Not Found".
            QString reason = r->errorString();
            if (status > 0)
                reason = QStringLiteral("HTTP %1 %2")
                             .arg(status)
                             .arg(r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
            Q_EMIT finished(false, text, reason);
            return;
        }
        Q_EMIT finished(true, text, QString());
    });
    return true;
}

void TSvdUploader::abort()
{
    if (QNetworkReply *r = Reply.data()) {
        Reply.clear();
        // Disconnected first, because aborting a reply makes it emit finished; the handler would
        // otherwise report a failure, even to a form being destroyed. The handler's deleteLater is
        // thus skipped and done here.
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}
