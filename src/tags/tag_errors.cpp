#include "tags/tag_errors.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

TagReadFailure::TagReadFailure(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace TagErrors {
namespace {

// The living scopes, oldest first.
std::vector<const ReporterScope*>& Scopes() {
    static std::vector<const ReporterScope*> scopes;
    return scopes;
}

}  // namespace

ReporterScope::ReporterScope(Reporter reporter) : reporter_(std::move(reporter)) { Scopes().push_back(this); }

ReporterScope::~ReporterScope() {
    std::vector<const ReporterScope*>& scopes = Scopes();
    scopes.erase(std::find(scopes.begin(), scopes.end(), this));
}

void Report(const QString& message) {
    // A copy: a message box runs an event loop, in which the scope may end.
    const Reporter reporter = Scopes().empty() ? Reporter() : Scopes().back()->reporter_;
    if (reporter) {
        reporter(message);
    } else {
        qWarning("%s", qUtf8Printable(message));
    }
}

}  // namespace TagErrors
