#pragma once
// Web pages and e-mail through the desktop's URL handler. Only http, https and mailto targets are
// opened, and never through a shell command line, so a target cannot run anything.

// Qt
#include <QUrl>

// std
#include <functional>
#include <string>

// Result codes in the manner of the shell: above 32 means opened.
inline constexpr int ShellOpenDone = 33;
inline constexpr int ShellOpenRefused = 2;

// Opens an http, https or mailto URL (the file argument) with the hourglass pointer meanwhile;
// parameters, folder and show mode have no meaning for a URL and are ignored. Anything else is
// refused.
int ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder, int showMode);
// kind "EMAIL" (any case): a mail to the target ("address" or "address?subject=...&body=..."),
// every part URL-encoded. kind "HTTP": the target, with "http://" put in front unless it begins
// with "http://" or "https://". Any other kind shows "Error in parameters". True when opened.
bool OpenLink(const std::string& kind, const std::string& target);

// The mailto URL for a target, as OpenLink builds it.
QUrl MailtoUrl(const std::string& target);
// A mail to one address with a subject taken whole as one field: every character of the subject
// that means something in a URL ("&", "=", "?", "#", "%"...) is encoded, so the text cannot add
// fields (a body, an attachment, more recipients) to the message.
QUrl MailtoUrlWithSubject(const std::string& address, const std::string& subject);
// Opens that mail with the hourglass pointer meanwhile; true when opened.
bool OpenMail(const std::string& address, const std::string& subject);

// What opens a URL; the default is QDesktopServices::openUrl. Tests install a recorder; nullptr
// puts the default back.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
