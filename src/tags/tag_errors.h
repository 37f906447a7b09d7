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
//
// Tags are read on the GUI thread only; reporters are installed, and errors
// reported, there and nowhere else (nothing here is guarded by a lock).
namespace TagErrors {

using Reporter = std::function<void(const QString& message)>;

// Sends the errors to its reporter while it lives. When it ends, the
// reporter installed before it takes over again, even if a later scope is
// still alive: a scope only ever removes its own reporter, so closing one
// window cannot clear another one's.
class ReporterScope {
public:
    explicit ReporterScope(Reporter reporter);
    ~ReporterScope();
    ReporterScope(const ReporterScope&) = delete;
    ReporterScope& operator=(const ReporterScope&) = delete;

private:
    friend void Report(const QString& message);
    Reporter reporter_;
};

// To the reporter of the newest scope still alive.
void Report(const QString& message);

}  // namespace TagErrors
