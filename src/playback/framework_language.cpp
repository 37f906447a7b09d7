#include "playback/framework_language.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

// glibc's counter of catalogue changes: raising it makes gettext forget
// the texts it looked up in the language before.
extern "C" int _nl_msg_cat_cntr;

void SetFrameworkLanguage(bool german) {
    // gettext ignores LANGUAGE in the plain "C" locale; C.UTF-8 differs from
    // it in nothing but that and the character set.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (german && messages && (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // Called on the GUI thread while nothing plays yet or between songs;
    // GStreamer reads it only when it makes an error text.
    setenv("LANGUAGE", german ? "de" : "en", 1);
    ++_nl_msg_cat_cntr;
}
