#pragma once
// Raised when a design table does not have the shape its records declare. Message() is the fixed
// text of the failure (usually empty); File(), Path() and Reason() say where and why, so broken
// data can be found: "ConfigSerializationError in Configs/tbegg at [2].price: expected an object".
#include "platform/lang/Exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace cfg {

class ConfigSerializationError : public Exception {
public:
    ConfigSerializationError() : Exception("") { Compose(); }
    explicit ConfigSerializationError(std::string message)
        : Exception(message), message_(std::move(message)) {
        Compose();
    }

    // A failure without the fixed message, with a note on what was wrong.
    static ConfigSerializationError Because(std::string reason) {
        ConfigSerializationError e;
        e.reason_ = std::move(reason);
        e.Compose();
        return e;
    }

    const std::string& Message() const { return message_; }
    const std::string& File() const { return file_; }
    // Where in the file: "[2].lst_level_data[0].egg_price" (indices from 0).
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

    void AddField(std::string_view key) { Prefix(std::string(key)); }
    void AddIndex(std::size_t index) { Prefix("[" + std::to_string(index) + "]"); }
    void SetFile(std::string_view file) {
        file_ = file;
        Compose();
    }
    void SetReason(std::string reason) {
        reason_ = std::move(reason);
        Compose();
    }

    const char* what() const noexcept override { return text_.c_str(); }

private:
    void Prefix(std::string part) {
        if (!path_.empty() && path_.front() != '[') part += '.';
        path_ = part + path_;
        Compose();
    }
    void Compose() {
        text_ = message_.empty() ? "ConfigSerializationError" : message_;
        if (!file_.empty()) text_ += " in Configs/" + file_;
        if (!path_.empty()) text_ += " at " + path_;
        if (!reason_.empty()) text_ += ": " + reason_;
    }

    std::string message_;
    std::string file_;
    std::string path_;
    std::string reason_;
    std::string text_;
};

} // namespace cfg
