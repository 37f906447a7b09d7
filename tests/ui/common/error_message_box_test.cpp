#include "support/message_boxes.h"
#include "ui/common/error_message_box.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>

namespace {

// Work that ran out of memory or threads on any thread (a job hands its
// failure to the window's thread) is told as such, not as "std::bad_alloc".
TEST(ShowingErrors, AFailureOfMemoryOrThreadsIsToldInWords) {
    struct Case { const char* name; std::function<void()> command; QString text; };
    const Case cases[] = {
        {"allocation", [] { throw std::bad_alloc(); }, QStringLiteral("Out of memory")},
        {"thread start", [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         QStringLiteral("Out of memory (no thread could be started)")},
        {"other", [] { throw std::runtime_error("broken"); }, QStringLiteral("broken")},
    };
    QWidget window;
    for (const Case& c : cases) {
        QString shown;
        CloseMessageBox(&shown);
        ShowingErrors(&window, c.command);
        EXPECT_EQ(shown, c.text) << c.name;
    }
}

}  // namespace
