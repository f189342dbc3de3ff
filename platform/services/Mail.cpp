#include "platform/services/Mail.h"
#include "platform/services/LibraryOnDemand.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <curl/curl.h>

#include <memory>

namespace {

// The mail library's functions this sender calls, from the library loaded
// and started at the first message.
struct CurlFunctions {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_mime_init) mime_init = nullptr;
    decltype(&curl_mime_addpart) mime_addpart = nullptr;
    decltype(&curl_mime_data) mime_data = nullptr;
    decltype(&curl_mime_filedata) mime_filedata = nullptr;
    decltype(&curl_mime_type) mime_type = nullptr;
    decltype(&curl_mime_encoder) mime_encoder = nullptr;
    decltype(&curl_mime_free) mime_free = nullptr;
    bool loaded = false;
};

CurlFunctions loadCurl() {
    CurlFunctions f;
    LibraryOnDemand library("curl", 4);
    library.resolve(f.global_init, "curl_global_init");
    library.resolve(f.easy_init, "curl_easy_init");
    library.resolve(f.easy_setopt, "curl_easy_setopt");
    library.resolve(f.easy_perform, "curl_easy_perform");
    library.resolve(f.easy_strerror, "curl_easy_strerror");
    library.resolve(f.easy_cleanup, "curl_easy_cleanup");
    library.resolve(f.slist_append, "curl_slist_append");
    library.resolve(f.slist_free_all, "curl_slist_free_all");
    library.resolve(f.mime_init, "curl_mime_init");
    library.resolve(f.mime_addpart, "curl_mime_addpart");
    library.resolve(f.mime_data, "curl_mime_data");
    library.resolve(f.mime_filedata, "curl_mime_filedata");
    library.resolve(f.mime_type, "curl_mime_type");
    library.resolve(f.mime_encoder, "curl_mime_encoder");
    library.resolve(f.mime_free, "curl_mime_free");
    f.loaded = library.complete();
    if (f.loaded)
        f.global_init(CURL_GLOBAL_DEFAULT);
    return f;
}

const CurlFunctions& curl() {
    static const CurlFunctions functions = loadCurl();
    return functions;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl().easy_cleanup(handle); }
    void operator()(curl_mime* mime) const { curl().mime_free(mime); }
    void operator()(curl_slist* list) const { curl().slist_free_all(list); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using MimePtr = std::unique_ptr<curl_mime, CurlDeleter>;
using ListPtr = std::unique_ptr<curl_slist, CurlDeleter>;

void append(ListPtr& list, const QByteArray& line) {
    curl_slist* grown = curl().slist_append(list.get(), line.constData());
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
    const CurlFunctions& f = curl();
    curl_mimepart* part = f.mime_addpart(mime);
    f.mime_filedata(part, QFile::encodeName(path).constData());
    f.mime_type(part, type.constData());
    f.mime_encoder(part, "base64");
}

class CurlMail final : public MailService {
public:
    QString send(const MailMessage& message) override {
        if (const QString problem = mailMessageProblem(message); !problem.isEmpty())
            return problem;
        const CurlFunctions& f = curl();
        const CurlPtr handle(f.loaded ? f.easy_init() : nullptr);
        if (!handle)
            return QStringLiteral("The mail library could not be started.");
        char error[CURL_ERROR_SIZE] = {};
        CURL* h = handle.get();
        f.easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        f.easy_setopt(h, CURLOPT_URL, serverUrl(message.server).constData());
        // STARTTLS whenever the server offers it, with the certificate checked.
        f.easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        f.easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
        f.easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        f.easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
        f.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);

        const QByteArray sender = "<" + message.from.toUtf8() + ">";
        f.easy_setopt(h, CURLOPT_MAIL_FROM, sender.constData());
        ListPtr recipients;
        append(recipients, "<" + message.to.toUtf8() + ">");
        f.easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());

        ListPtr headers;
        append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
        append(headers, "From: " + message.from.toUtf8());
        append(headers, "To: " + message.to.toUtf8());
        append(headers, "Subject: " + headerText(message.subject));
        f.easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

        const MimePtr mime(f.mime_init(h));
        curl_mimepart* text = f.mime_addpart(mime.get());
        const QByteArray body = message.body.toUtf8();
        f.mime_data(text, body.constData(), static_cast<size_t>(body.size()));
        f.mime_type(text, "text/plain; charset=UTF-8");
        f.mime_encoder(text, "quoted-printable");
        addFilePart(mime.get(), message.picturePath, "image/jpeg");
        if (!message.attachmentPath.isEmpty())
            addFilePart(mime.get(), message.attachmentPath,
                        QMimeDatabase().mimeTypeForFile(message.attachmentPath).name().toUtf8());
        f.easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

        const CURLcode result = f.easy_perform(h);
        if (result == CURLE_OK)
            return {};
        return QString::fromUtf8(error[0] ? error : f.easy_strerror(result));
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
