// own
#include "platform/links.h"
#include "core/services/message_box.h"

// Qt
#include <QDesktopServices>
#include <QGuiApplication>

namespace {

std::function<bool(const QUrl&)> g_urlOpener;

bool OpenUrlNow(const QUrl& url)
{
    if (g_urlOpener)
        return g_urlOpener(url);
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(url);
    if (gui)
        QGuiApplication::restoreOverrideCursor();
    return opened;
}

bool IsOpenableUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return false;
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString LinkTextToQt(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray EncodedMailPart(const std::string& text, const QByteArray& keep = {})
{
    return QUrl::toPercentEncoding(LinkTextToQt(text), keep);
}

}  // namespace

QUrl MailtoUrl(const std::string& target)
{
    const auto question = target.find('?');
    const std::string address = target.substr(0, question);
    QByteArray encoded = "mailto:" + EncodedMailPart(address, "@");
    if (question != std::string::npos) {
        // Each field=value of the query keeps its "=" and "&"; everything inside is encoded.
        const std::string query = target.substr(question + 1);
        QByteArray fields;
        std::size_t start = 0;
        while (start <= query.size()) {
            auto end = query.find('&', start);
            if (end == std::string::npos)
                end = query.size();
            const std::string field = query.substr(start, end - start);
            if (!field.empty()) {
                const auto eq = field.find('=');
                if (!fields.isEmpty())
                    fields += '&';
                fields += EncodedMailPart(field.substr(0, eq));
                if (eq != std::string::npos)
                    fields += "=" + EncodedMailPart(field.substr(eq + 1));
            }
            start = end + 1;
        }
        if (!fields.isEmpty())
            encoded += "?" + fields;
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl MailtoUrlWithSubject(const std::string& address, const std::string& subject)
{
    return QUrl::fromEncoded("mailto:" + EncodedMailPart(address, "@") + "?subject=" + EncodedMailPart(subject),
                             QUrl::StrictMode);
}

bool OpenMail(const std::string& address, const std::string& subject)
{
    const QUrl url = MailtoUrlWithSubject(address, subject);
    return IsOpenableUrl(url) && OpenUrlNow(url);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { g_urlOpener = std::move(opener); }

int ShellOpen(const std::string& file, const std::string&, const std::string&, int)
{
    const QUrl url =
        QUrl::fromEncoded(QUrl::toPercentEncoding(LinkTextToQt(file), "!#$&'()*+,/:;=?@[]~%"), QUrl::StrictMode);
    if (!IsOpenableUrl(url))
        return ShellOpenRefused;
    return OpenUrlNow(url) ? ShellOpenDone : ShellOpenRefused;
}

bool OpenLink(const std::string& kind, const std::string& target)
{
    const QString k = LinkTextToQt(kind).toUpper();
    // Where nothing on this computer takes the link, the player is told and given the address,
    // instead of a click that seems to do nothing.
    if (k == QLatin1String("EMAIL")) {
        const QUrl url = MailtoUrl(target);
        if (IsOpenableUrl(url) && OpenUrlNow(url))
            return true;
        ShowInfo("No mail program answered.\rThe address to write to: " + target.substr(0, target.find('?')));
        return false;
    }
    if (k == QLatin1String("HTTP")) {
        const QString lower = LinkTextToQt(target).toLower();
        const std::string full =
            lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))
                ? target
                : "http://" + target;
        if (ShellOpen(full, "", "", 0) == ShellOpenDone)
            return true;
        ShowInfo("No web browser answered.\rThe page's address, to open in a browser: " + full);
        return false;
    }
    ShowInfo("Error in parameters");
    return false;
}
