#pragma once
// A feedback e-mail with the device's details, handed to the device's mail application.
#include <string>

class EmailTool {
public:
    EmailTool() = delete;

    // "<product> V<version> <model>"
    static std::string EmailSubject();
    // One "name=value" line per device detail, each after a line break, then a final line break.
    static std::string EmailBody();
    // Escaped for a URL, with blanks as "%20" (mail applications show "+" as it is).
    static std::string EscapeURL(const std::string& url);
    // Opens "mailto:<email>?subject=...&body=..." on the device.
    static void SendEmailCross(const std::string& email, const std::string& subject, const std::string& body);
};
