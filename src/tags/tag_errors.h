#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// An I/O failure while reading a tag: the device reported an error (not a
// short read). The message names the file and the reason.
class TagReadFailure : public std::runtime_error {
public:
    explicit TagReadFailure(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// Unexpected errors of the ID3 readers go to one reporter: the window shows
// them in a message box captioned "Error", tunebarrow-cli prints them on
// stderr. Without a reporter they go to Qt's warning output.
namespace TagErrors {

using Reporter = std::function<void(const QString& message)>;

void SetReporter(Reporter reporter);
void Report(const QString& message);

}  // namespace TagErrors
