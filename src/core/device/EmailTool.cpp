/*
 * Builds a mailto link and opens it through the device. EmailSubject and EmailBody return plain
 * text, and SendEmailCross escapes the subject and body it is given, so callers must not escape
 * them first. The address is inserted as it stands.
 */
#include "core/device/EmailTool.h"

#include "library/DeviceInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"

#include <cctype>

namespace {

// Form-style escaping as web requests do it: letters, digits and "-_.~" stay, a blank becomes
// "+", every other byte "%XX".
std::string WebEscape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, because isalnum must not get a negative value and the shift below must
    // give an index from 0 to 15.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first, then low: a line break, byte 0x0A, becomes "%0A".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string EmailTool::EmailSubject() {
    return Application::productName() + " V" + Application::version() + " " + DeviceInfo::deviceModel();
}

std::string EmailTool::EmailBody() {
    std::string body;
    body += "\nApp version=" + Application::version();
    body += "\nDevice type=" + EnumToString(DeviceInfo::deviceType());
    body += "\nDevice model=" + DeviceInfo::deviceModel();
    body += "\nDevice os=" + DeviceInfo::operatingSystem();
    body += "\nDevice id=" + DeviceInfo::deviceUniqueIdentifier();
    body += "\nScreen=" + std::to_string(Screen::width()) + "*" + std::to_string(Screen::height());
    body += "\nLauguage=" + EnumToString(DeviceInfo::systemLanguage());
    body += "\n";
    return body;
}

std::string EmailTool::EscapeURL(const std::string& url) {
    std::string escaped = WebEscape(url);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        // A "+" here can only stand for a blank, as a real plus is already "%2B". So "a b+c" ends
        // as "a%20b%2Bc".
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

void EmailTool::SendEmailCross(const std::string& email, const std::string& subject, const std::string& body) {
    DeviceInfo::OpenURL("mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body));
}
