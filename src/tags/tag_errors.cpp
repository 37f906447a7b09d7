#include "tags/tag_errors.h"

#include <QtGlobal>

TagReadFailure::TagReadFailure(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace TagErrors {
namespace {

Reporter& CurrentReporter() {
    static Reporter reporter;
    return reporter;
}

}  // namespace

void SetReporter(Reporter reporter) { CurrentReporter() = std::move(reporter); }

void Report(const QString& message) {
    if (const Reporter& reporter = CurrentReporter()) {
        reporter(message);
    } else {
        qWarning("%s", qUtf8Printable(message));
    }
}

}  // namespace TagErrors
