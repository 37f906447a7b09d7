// The registration window in a home of its own.
#include "text/language.h"
#include "ui/windows/teinstshortcuts.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Points the home and XDG directory variables at a temporary directory, so the clicks on the
// window's buttons write their entries there and not into the home of whoever runs the tests.
class TeinstshortcutsTest : public ::testing::Test {
protected:
    // An invalid temporary directory ends the setup before a variable is touched. The body is then
    // skipped, but TearDown still runs and finds nothing saved to put back.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The old values are read before the first qputenv. qgetenv gives a null QByteArray for a
        // variable that was not set, which TearDown relies on.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    // A null value means the variable did not exist, so it is unset again. One that was set but
    // empty is put back as empty.
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
        Language::SetCode(QStringLiteral("en"));
    }
    // Reports a missing control without ending the test, because a function that returns a value
    // cannot use ASSERT. The caller then gets null and has to stop by itself where it matters.
    template <typename Control>
    static Control* Find(QWidget& window, const char* name) {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }

    QTemporaryDir home;
    // The names are string literals, so keeping the bare pointers until TearDown is enough.
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(TeinstshortcutsTest, EachRegisterShowsActiveAndEachRemoveNotActive) {
    // A user's places, whoever runs the test.
    const auto userLocations = [] { return ShellLocations::For(1000, QProcessEnvironment::systemEnvironment()); };
    // One register button, one remove button and one status label for each group. The label's text
    // is the only sign of the state that the loop reads.
    const struct {
        const char* on;
        const char* off;
        const char* status;
    } groups[] = {{"KonfigAn", "KonfigAus", "ver_konfig"},
                  {"SendenAnAn", "SendenAnAus", "ver_sendenan"},
                  {"OrdnerAn", "OrdnerAus", "ver_ordner"},
                  {"AlleDateienAn", "AlleDateienAus", "ver_alledateien"}};
    // The second round starts from "Not activated" again because the first one removed everything
    // it registered.
    for (const auto& [code, active, inactive] : {std::tuple{"de", u"Aktiv", u"Nicht aktiv"}, std::tuple{"en", u"Activated", u"Not activated"}}) {
        Language::SetCode(QString::fromLatin1(code));
        Teinstshortcuts window(nullptr, userLocations);
        for (const auto& group : groups) {
            SCOPED_TRACE(std::string(code) + " " + group.status);
            QLabel* status = Find<QLabel>(window, group.status);
            ASSERT_TRUE(status);
            // The same label is read before and after both clicks, so a click has to refresh the
            // text before it returns.
            EXPECT_EQ(status->text(), QStringView(inactive));
            Find<QPushButton>(window, group.on)->click();
            EXPECT_EQ(status->text(), QStringView(active));
            Find<QPushButton>(window, group.off)->click();
            EXPECT_EQ(status->text(), QStringView(inactive));
        }
    }
    // Every entry removed leaves no file behind.
    QStringList left;
    // Files whose names start with a dot count only with QDir::Hidden, so one left behind would
    // otherwise go unnoticed.
    for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) left << it.next();
    // The desktop's own databases stay, where the tools that keep them are installed, but name none of the entries.
    left.removeIf([](const QString& file) {
        const bool database = file.endsWith(u"mimeapps.list") || file.endsWith(u"mimeinfo.cache") || file.contains(u"/mime/");
        // Only the cache is searched for the entries' "QVR". The other databases are passed over
        // by their path alone.
        if (database && file.endsWith(u"mimeinfo.cache")) {
            QFile cache(file);
            EXPECT_TRUE(cache.open(QIODevice::ReadOnly));
            EXPECT_FALSE(cache.readAll().contains("QVR")) << file.toStdString();
        }
        return database;
    });
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(TeinstshortcutsTest, TheAdministratorLineFollowsTheEffectiveUser) {
    for (const char* code : {"de", "en"}) {
        Language::SetCode(QString::fromLatin1(code));
        Teinstshortcuts window(nullptr);
        // The expected sentence follows the user running the test, so one run covers either the
        // administrator's text or the other one, in both languages.
        const bool root = geteuid() == 0;
        const bool german = Language::IsGerman();
        const QString expected = root ? (german ? QStringLiteral("Das Programm wird gerade als Administrator ausgeführt.")
                                                : QStringLiteral("The Program is running as an Administrator."))
                                      : (german ? QStringLiteral("Das Programm wird gerade nicht als Administrator ausgeführt.")
                                                : QStringLiteral("The Program is not running as an Administrator."));
        EXPECT_EQ(Find<QLabel>(window, "Label9")->text(), expected);
        QPushButton* restart = Find<QPushButton>(window, "AlsAdminStarten");
        // Without pkexec the button says why it cannot act.
        if (restart->isEnabled()) EXPECT_FALSE(root);
        else EXPECT_TRUE(root || !restart->toolTip().isEmpty());
        EXPECT_EQ(Find<QPushButton>(window, "KonfigAn")->text(), german ? u"Verknüpfen" : u"Register");
        EXPECT_EQ(window.windowTitle(), german ? u"Verknüpfungen" : u"Shortcuts");
    }
}

}  // namespace

TEST_F(TeinstshortcutsTest, TheHelpLinkAsksForTheProgramsOwnHelpNotAWebPage) {
    Teinstshortcuts window(nullptr);
    QLabel* link = Find<QLabel>(window, "Label70");
    EXPECT_FALSE(link->openExternalLinks());
    EXPECT_FALSE(link->text().contains(u"http"));
    bool wanted = false;
    QObject::connect(&window, &Teinstshortcuts::HelpWanted, [&wanted] { wanted = true; });
    // Emitting the label's own signal stands for a click on the link. The lambda has run by the
    // time the emit returns.
    Q_EMIT link->linkActivated(QStringLiteral("help"));
    EXPECT_TRUE(wanted);
}
