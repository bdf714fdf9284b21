#include "OfficeFolder.h"
#include "TestSupport.h"

#include "app/Config.h"
#include "app/MDI.h"
#include "app/Startup.h"
#include "app/Workspace.h"
#include "app/frmWelcome.h"
#include "cli/CommandLine.h"
#include "data/NewChurch.h"
#include "widgets/Context.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace pw;

namespace {

// Each test gets its own user folders (configuration and data), so nothing
// of the machine's own is read or written.
struct Folders {
    QTemporaryDir dir;
    Folders()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
#ifdef Q_OS_WIN
        // Windows has no such variables: Qt's test folders (under
        // %LOCALAPPDATA%\qttest) stand in for the user's own, emptied of
        // what an earlier test left there.
        QStandardPaths::setTestModeEnabled(true);
        for (const auto where : { QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation })
            QDir(QDir(QStandardPaths::writableLocation(where)).filePath(QStringLiteral("pewlark"))).removeRecursively();
#endif
    }
    QString userConfig() const { return config::places().user; }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// What a test does in the welcome window before it closes.
using Steps = std::function<void(frmWelcome&)>;

struct Started {
    test::FakeMessages* messages = new test::FakeMessages;
    test::FakeClock clock;
    Application app { {}, std::unique_ptr<Messages>(messages), std::unique_ptr<Clock>(new test::FakeClock) };
    QStringList chosen; // what the file chooser answers, in turn
    int code = -1;

    Started(const Folders& folders, const QString& configRead, const Steps& steps, welcome::Jobs jobs = {})
    {
        ctx().fileChooser
            = [this](QWidget*, const FileRequest&) { return chosen.isEmpty() ? QString() : chosen.takeFirst(); };
        app.offerWelcome(std::move(jobs));
        app.setWelcomeRunner([&steps](const QString& configFile, const welcome::Jobs& given) {
            frmWelcome window(configFile, given);
            steps(window);
            return window.result() == QDialog::Accepted;
        });
        Q_UNUSED(folders);
        code = app.start(configRead, QDir(QDir::tempPath()).filePath(QStringLiteral("welcome-test-lock")), false);
    }
};

void click(frmWelcome& w, const char* name) { QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton); }
void type(frmWelcome& w, const char* name, const QString& text) { w.findChild<QLineEdit*>(name)->setText(text); }

void fillNewChurch(frmWelcome& w, const QString& file, const QString& again = QStringLiteral("s3cret"))
{
    click(w, "btnCreate");
    type(w, "txtChurchName", QStringLiteral("Grace Church"));
    type(w, "txtAdminUsername", QStringLiteral("pastor"));
    type(w, "txtPassword", QStringLiteral("s3cret"));
    type(w, "txtPasswordAgain", again);
    type(w, "txtFile", file);
    click(w, "btnCreateChurch");
}

QString newChurchFile(const QString& path)
{
    createEmptyDatabase(path, QStringLiteral("admin"), QStringLiteral("admin"), test::FakeClock());
    return path;
}

welcome::Jobs fakeJobs()
{
    welcome::Jobs jobs;
    jobs.moveIn = [](const QString&, const QString& target, const std::function<void(const QString&)>& progress) {
        progress(QStringLiteral("Copying Member..."));
        newChurchFile(target);
        return welcome::Jobs::Outcome { true, QStringLiteral("Moved in.") };
    };
    jobs.makeDemo = [](const QString& target) {
        newChurchFile(target);
        return QStringLiteral("Log in as admin / admin.");
    };
    return jobs;
}

} // namespace

class TestWelcome : public QObject {
    Q_OBJECT
private slots:
    void searchOrder_data();
    void searchOrder();
    void eachChoiceEndsAtTheLoginWindow_data();
    void eachChoiceEndsAtTheLoginWindow();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void goneChurchFileOffersTheChoices();
    void whereNamesTheFileUsed();
};

void TestWelcome::searchOrder_data()
{
    QTest::addColumn<QString>("present"); // of b(eside), u(ser), o(ffice)
    QTest::addColumn<QString>("found");
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("office only") << "o"
                                 << "o";
    QTest::newRow("user before office") << "uo"
                                        << "u";
    QTest::newRow("beside before all") << "buo"
                                       << "b";
    QTest::newRow("beside before office") << "bo"
                                          << "b";
}

void TestWelcome::searchOrder()
{
    QFETCH(QString, present);
    QFETCH(QString, found);
    QTemporaryDir dir;
    const config::Places where { dir.filePath(QStringLiteral("b/config.txt")),
        dir.filePath(QStringLiteral("u/config.txt")), dir.filePath(QStringLiteral("o/config.txt")) };
    const QMap<QChar, QString> files { { QLatin1Char('b'), where.beside }, { QLatin1Char('u'), where.user },
        { QLatin1Char('o'), where.office } };
    for (const QChar c : present)
        config::save(files.value(c), { QStringLiteral("x.sqlite"), QStringLiteral("p/") });
    QCOMPARE(config::locate(where), found.isEmpty() ? QString() : files.value(found.at(0)));
}

void TestWelcome::eachChoiceEndsAtTheLoginWindow_data()
{
    QTest::addColumn<QString>("choice");
    for (const char* c : { "create", "open", "server", "move in", "demo" })
        QTest::newRow(c) << c;
}

void TestWelcome::eachChoiceEndsAtTheLoginWindow()
{
    QFETCH(QString, choice);
    Folders folders;
    QString expected; // the church the configuration must name
    QStringList chosen;
    Steps steps;
    if (choice == QLatin1String("create")) {
        expected = folders.path(QStringLiteral("office/grace.sqlite"));
        steps = [&](frmWelcome& w) { fillNewChurch(w, expected); };
    } else if (choice == QLatin1String("open")) {
        expected = newChurchFile(folders.path(QStringLiteral("church.sqlite")));
        chosen = { expected };
        steps = [](frmWelcome& w) { click(w, "btnOpen"); };
    } else if (choice == QLatin1String("server")) {
        if (!test::onServer())
            QSKIP("needs the test server (PEWLARK_TEST_POSTGRES)");
        expected = test::emptyServerDatabase(QStringLiteral("welcome"));
        createEmptyDatabase(expected, QStringLiteral("admin"), QStringLiteral("admin"), test::FakeClock());
        steps = [&](frmWelcome& w) {
            click(w, "btnServer");
            type(w, "txtServer", expected);
            click(w, "btnConnect");
        };
    } else if (choice == QLatin1String("move in")) {
        chosen = { folders.path(QStringLiteral("OldChurch.mdb")) };
        expected = QDir(welcome::dataFolder()).filePath(QStringLiteral("OldChurch.sqlite"));
        steps = [](frmWelcome& w) { click(w, "btnMoveIn"); };
    } else {
        expected = QDir(welcome::dataFolder()).filePath(QStringLiteral("demo-church.sqlite"));
        steps = [](frmWelcome& w) { click(w, "btnDemo"); };
    }

    // No configuration anywhere: start-up shows the welcome window.
    Started s(
        folders, folders.userConfig(),
        [&](frmWelcome& w) {
            s.chosen = chosen;
            steps(w);
        },
        fakeJobs());
    QCOMPARE(s.code, 0);
    QVERIFY(s.app.mainWindow()->workspace()->find(QStringLiteral("frmLogin")));
    const ConfigValues written = config::load(folders.userConfig());
    QCOMPARE(written.databasePath, expected);
    QCOMPARE(ctx().settings.databasePath, expected);
}

void TestWelcome::refusalsWriteNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message"); // a part of the one message shown
    QTest::newRow("random bytes") << "random"
                                  << "cannot be used as a Pewlark church";
    QTest::newRow("another program's database") << "foreign"
                                                << "cannot be used as a Pewlark church";
    QTest::newRow("no server location") << "http"
                                        << "postgresql://server/database";
    QTest::newRow("server out of reach") << "unreachable"
                                         << "127.0.0.1";
    QTest::newRow("passwords differ") << "passwords"
                                      << "The two passwords differ";
    QTest::newRow("church file exists") << "exists"
                                        << "already exists";
    QTest::newRow("older church without a column") << "older incomplete"
                                                   << "it lacks the column Member.Notes";
}

void TestWelcome::refusalsWriteNothing()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    Folders folders;
    const QString file = folders.path(QStringLiteral("given.sqlite"));
    QFile bytes(file);
    QByteArray before;
    if (situation == QLatin1String("random") || situation == QLatin1String("exists")) {
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        bytes.write(QByteArray(4096, '\x5a'));
        bytes.close();
    } else if (situation == QLatin1String("older incomplete")) {
        auto db = Database::open(newChurchFile(file), Database::OpenMode::ExistingOnly);
        test::makeVersion1(*db);
        db->exec(QStringLiteral("ALTER TABLE Member DROP COLUMN Notes"));
    } else if (situation == QLatin1String("foreign")) {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(file);
        QVERIFY(other.open());
        other.exec(QStringLiteral("CREATE TABLE Recipe (Name TEXT)"));
        other.close();
    }
    if (bytes.exists()) {
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        before = bytes.readAll();
        bytes.close();
    }

    Started s(folders, folders.userConfig(), [&](frmWelcome& w) {
        if (situation == QLatin1String("random") || situation == QLatin1String("foreign")
            || situation == QLatin1String("older incomplete")) {
            s.chosen = { file };
            click(w, "btnOpen");
        } else if (situation == QLatin1String("http") || situation == QLatin1String("unreachable")) {
            click(w, "btnServer");
            type(w, "txtServer",
                situation == QLatin1String("http") ? QStringLiteral("http://office/church")
                                                   : QStringLiteral("postgresql://127.0.0.1:1/church"));
            click(w, "btnConnect");
        } else {
            fillNewChurch(
                w, file, situation == QLatin1String("passwords") ? QStringLiteral("other") : QStringLiteral("s3cret"));
        }
        QVERIFY(w.result() != QDialog::Accepted);
    });
    QCOMPARE(s.code, Application::kClosedAtWelcome);
    QCOMPARE(s.messages->count(), 1);
    QVERIFY2(s.messages->last().text.contains(message), qPrintable(s.messages->last().text));
    QVERIFY(!QFileInfo::exists(folders.userConfig()));
    if (before.isEmpty()) {
        QVERIFY(!QFileInfo::exists(file));
    } else {
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        QCOMPARE(bytes.readAll(), before);
    }
}

// A configuration whose church file has gone: the usual message, then the
// same choices; the configuration that was read is the one rewritten.
void TestWelcome::goneChurchFileOffersTheChoices()
{
    Folders folders;
    const QString configFile = folders.path(QStringLiteral("config.txt"));
    config::save(configFile, { folders.path(QStringLiteral("gone.sqlite")), folders.path(QStringLiteral("p/")) });
    const QString church = newChurchFile(folders.path(QStringLiteral("found.sqlite")));
    Started s(folders, configFile, [&](frmWelcome& w) {
        s.chosen = { church };
        click(w, "btnOpen");
    });
    QCOMPARE(s.code, 0);
    QCOMPARE(s.messages->count(), 1);
    QVERIFY(s.messages->last().text.contains(QStringLiteral("does not exist")));
    QCOMPARE(config::load(configFile).databasePath, church);
    QVERIFY(!QFileInfo::exists(folders.userConfig()));
}

// pewlark --where: the file used and what it names, or where it looked.
void TestWelcome::whereNamesTheFileUsed()
{
    Folders folders;
    const auto where = [](const QString& config, bool given, int* code) {
        FILE* f = std::tmpfile();
        *code = cli::printWhere(config, given, f);
        QByteArray text(static_cast<int>(std::ftell(f)), '\0');
        std::rewind(f);
        text.resize(static_cast<int>(std::fread(text.data(), 1, static_cast<size_t>(text.size()), f)));
        std::fclose(f);
        return QString::fromUtf8(text);
    };
    int code = -1;
    QVERIFY(where({}, false, &code).startsWith(QStringLiteral("No configuration file was found.")));
    QCOMPARE(code, 1);
    config::save(folders.userConfig(), { QStringLiteral("/srv/church.sqlite"), QStringLiteral("/srv/p/") });
    QCOMPARE(where({}, false, &code),
        QStringLiteral("Configuration: %1 (the user's own)\nDatabase: /srv/church.sqlite\nPictures: /srv/p/\n")
            .arg(QDir::toNativeSeparators(folders.userConfig())));
    QCOMPARE(code, 0);
    // A password written into a server's address is not printed.
    config::save(folders.userConfig(),
        { QStringLiteral("postgresql://office:S3cret@server/church?%70assword=S3cret"), QStringLiteral("/srv/p/") });
    const QString shown = where({}, false, &code);
    QVERIFY2(shown.contains(QStringLiteral("Database: postgresql://office:***@server/church?password=***\n")),
        qPrintable(shown));
}

QTEST_MAIN(TestWelcome)
#include "tst_welcome.moc"
