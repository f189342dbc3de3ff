#include "platform/services/Mail.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using MimePtr = std::unique_ptr<curl_mime, CurlDeleter>;
using ListPtr = std::unique_ptr<curl_slist, CurlDeleter>;

void append(ListPtr& list, const QByteArray& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown) {
        list.release();
        list.reset(grown);
    }
}

QByteArray serverUrl(const QString& server) {
    const QString s = server.trimmed();
    if (s.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive))
        return s.toUtf8();
    return "smtp://" + s.toUtf8();
}

// Header text outside ASCII travels as an RFC 2047 encoded word.
QByteArray headerText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool isReadableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

void addFilePart(curl_mime* mime, const QString& path, const QByteArray& type) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_filedata(part, QFile::encodeName(path).constData());
    curl_mime_type(part, type.constData());
    curl_mime_encoder(part, "base64");
}

class CurlMail final : public MailService {
public:
    QString send(const MailMessage& message) override {
        if (const QString problem = mailMessageProblem(message); !problem.isEmpty())
            return problem;
        static std::once_flag initialised;
        std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

        const CurlPtr curl(curl_easy_init());
        if (!curl)
            return QStringLiteral("The mail library could not be started.");
        char error[CURL_ERROR_SIZE] = {};
        CURL* h = curl.get();
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(h, CURLOPT_URL, serverUrl(message.server).constData());
        // STARTTLS whenever the server offers it, with the certificate checked.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);

        const QByteArray sender = "<" + message.from.toUtf8() + ">";
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, sender.constData());
        ListPtr recipients;
        append(recipients, "<" + message.to.toUtf8() + ">");
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());

        ListPtr headers;
        append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
        append(headers, "From: " + message.from.toUtf8());
        append(headers, "To: " + message.to.toUtf8());
        append(headers, "Subject: " + headerText(message.subject));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

        const MimePtr mime(curl_mime_init(h));
        curl_mimepart* text = curl_mime_addpart(mime.get());
        const QByteArray body = message.body.toUtf8();
        curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
        curl_mime_type(text, "text/plain; charset=UTF-8");
        curl_mime_encoder(text, "quoted-printable");
        addFilePart(mime.get(), message.picturePath, "image/jpeg");
        if (!message.attachmentPath.isEmpty())
            addFilePart(mime.get(), message.attachmentPath,
                        QMimeDatabase().mimeTypeForFile(message.attachmentPath).name().toUtf8());
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

        const CURLcode result = curl_easy_perform(h);
        if (result == CURLE_OK)
            return {};
        return QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
    }
};

} // namespace

template <> MailService& Seam<MailService>::defaultInstance() {
    static CurlMail mail;
    return mail;
}

QString mailMessageProblem(const MailMessage& message) {
    if (holdsLineBreak(message.from))
        return QStringLiteral("The sender's address must be one line.");
    if (holdsLineBreak(message.to))
        return QStringLiteral("The recipient's address must be one line.");
    if (holdsLineBreak(message.subject))
        return QStringLiteral("The subject must be one line.");
    if (!isReadableFile(message.picturePath))
        return QStringLiteral("The picture file cannot be read: '%1'").arg(message.picturePath);
    if (!message.attachmentPath.isEmpty() && !isReadableFile(message.attachmentPath))
        return QStringLiteral("The file to attach cannot be read: '%1'")
            .arg(message.attachmentPath);
    return {};
}
