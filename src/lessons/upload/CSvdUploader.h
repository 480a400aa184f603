#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;

// What the upload dialog filled in.
struct TSvdUploadForm
{
    bool courseware = false;
    int32_t gmkind = 0; // 0 Go, 1 Chinese chess, 2 chess
    QString name, lang, path;
    int32_t lvidx = 0, tpidx = 0; // 0-based choices of the level and type lists
    bool fee = false, gold = true;
    QString feetext; // as typed, with separators
    bool pwd = false;
    QString password;
    bool lmtgrp = false, forgrp = false;
    int32_t orgid = 0;
    QString usid, alias;
    QString token;    // the upload service's fixed token
    QString ctprefix; // the dictionary text of the content-type key for the game and kind
};

// What the checks found out for the request.
struct TSvdUploadFacts
{
    qint32 seconds = 0;
    int32_t mnykind = 0, amount = 0;
};

// One recording or courseware upload: the checks in their order, the information file and the
// POST of its two parts. The POST runs on the event loop; progress is the running total sent.
class TSvdUploader : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 MAX_RecBytes = 5 * 1024 * 1024;
    static constexpr qint64 MAX_SgnBytes = 1024 * 1024;
    static constexpr const char *INFO_FileName = "upfinfo.tpini";

    explicit TSvdUploader(QObject *parent = nullptr);
    ~TSvdUploader() override;

    // "" when a chosen file of that size may be uploaded, else the message key (0: nothing).
    static QString check_FileSize(bool courseware, qint64 size);
    // The checks before sending; "" when they pass (facts filled), else the text to show. A
    // recording that cannot be read or unpacked is refused as one of another game kind is.
    static QString check(const TSvdUploadForm &f, const QString &lastname, TSvdUploadFacts &facts);
    // The information file: one "key=value" line per field in the service's order, LF only;
    // CR and LF inside a value are dropped so that no value makes lines of its own.
    static QByteArray info_Text(const TSvdUploadForm &f, const TSvdUploadFacts &facts);
    static QString content_Type(const TSvdUploadForm &f);
    // "http://<host>:<port and path>".
    static QUrl upload_Url(const QString &host, const QString &portpath);

    // Starts the POST; false when one runs or the file cannot be read.
    bool post(const QUrl &url, const QByteArray &info, const QString &path);
    bool is_Running() const { return !Reply.isNull(); }
    void abort();

Q_SIGNALS:
    // Bytes sent so far of all.
    void progress(qint64 sent, qint64 total);
    // ok: a 2xx reply arrived (text is its body); else reason tells why it failed.
    void finished(bool ok, const QString &text, const QString &reason);

private:
    QNetworkAccessManager *Net = nullptr;
    QPointer<QNetworkReply> Reply;
};
