#include "FileConditions.h"
#include "OfficeFolder.h"
#include "TestSupport.h"
#include "data/Clock.h"
#include "data/CopyChurch.h"
#include "data/NewChurch.h"
#include "data/Postgres.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "data/Users.h"
#include "demo/DemoGenerator.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace pw;

namespace {

// Every row of every table as text, in stored order, with Null told apart
// from empty text: equal dumps mean equal churches on either engine.
QStringList dump(Database& db)
{
    QStringList out;
    for (const QString& table : schema::tableNames()) {
        const QStringList columns = schema::columnNames(table);
        const QString key = schema::identifierColumn(table);
        // Tables without an identifier hold their rows in no order of
        // their own that survives a copy on every engine: compare them sorted.
        const QString order = key.isEmpty() ? columns.join(QStringLiteral(", ")) : key;
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns.join(QStringLiteral(", ")), table, order));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < columns.size(); ++i)
                values.append(q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
        if (key.isEmpty())
            rows.sort();
        out.append(table + QStringLiteral(": ") + rows.join(QLatin1Char('\n')));
    }
    return out;
}

QString demoFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("demo.sqlite"));
        demo::DemoOptions options;
        options.people = 2000;
        demo::generate(file, options);
        return file;
    }();
    return path;
}

// The location of a new place for a church: a file name in the folder, or
// an empty database on the test server.
QString newPlace(const QString& kind, const QTemporaryDir& folder, const QString& tag)
{
    if (kind == QLatin1String("server"))
        return test::emptyServerDatabase(tag);
    return folder.filePath(tag + QStringLiteral(".sqlite"));
}

} // namespace

class TestEngines : public QObject {
    Q_OBJECT
private slots:
    void copyRoundTrip_data();
    void copyRoundTrip();
    void copyRefusesAChurch_data();
    void copyRefusesAChurch();
    void failedCopyLeavesNoChurch_data();
    void failedCopyLeavesNoChurch();
    void copyLeavesItsSourceAsItWas_data();
    void copyLeavesItsSourceAsItWas();
    void createWithAdministrator_data();
    void createWithAdministrator();
    void lockHeldByAnotherConnection();
    void serverAddresses_data();
    void serverAddresses();
    void serverThatNeverAnswers();
};

void TestEngines::copyRoundTrip_data()
{
    QTest::addColumn<QString>("between"); // where the church goes before it comes back
    QTest::newRow("file to file") << "file";
    QTest::newRow("file to server and back") << "server";
}

// The 2,000-person demo copied away and back holds the same rows in every
// table; identifiers continue after the highest one on the way.
void TestEngines::copyRoundTrip()
{
    QFETCH(QString, between);
    if (between == QLatin1String("server") && !test::onServer())
        QSKIP("no test server (PEWLARK_TEST_POSTGRES)");
    QTemporaryDir folder;
    const QString middle = newPlace(between, folder, QStringLiteral("middle"));
    const QString back = folder.filePath(QStringLiteral("back.sqlite"));
    Users::recordLoginFailure(*Database::open(demoFile(), Database::OpenMode::ExistingOnly), QStringLiteral("pastor"),
        QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
    Database::open(demoFile(), Database::OpenMode::ExistingOnly)
        ->exec(QStringLiteral("INSERT INTO Member_Merge (Removed_Member_ID, Kept_Member_ID) VALUES (9999, 1)"));
    // Giving, which the demo does not write: a reversed gift of a fund, a
    // pledge, an envelope and a reopened batch go along too (added once).
    auto source = Database::open(demoFile(), Database::OpenMode::ExistingOnly);
    const char* const giving[] = { "INSERT INTO Fund (Name, Tax_Deductible) VALUES ('General', 1)",
        "INSERT INTO Gift_Batch (Batch_Date, Control_Cents, Closed) VALUES ('2026-03-15', 30, 1)",
        "INSERT INTO Gift_Batch_Reopening (Batch_ID, Reason) VALUES (1, 'Miscounted')",
        "INSERT INTO Gift (Batch_ID, Member_ID, Gift_Date, Method) VALUES (1, 1, '2026-03-15', 'Check')",
        "INSERT INTO Gift (Batch_ID, Member_ID, Gift_Date, Method, Reverses_Gift_ID) VALUES (1, 1, '2026-03-20', "
        "'Check', 1)",
        "INSERT INTO Gift_Line (Gift_ID, Fund_ID, Amount_Cents) VALUES (1, 1, 30), (2, 1, -30)",
        "INSERT INTO Pledge (Member_ID, Fund_ID, Start_Date, End_Date, Amount_Cents) VALUES (1, 1, '2026-01-01', "
        "'2028-12-31', 300000)",
        "INSERT INTO Giver (Member_ID, Envelope, Statement_Unit) VALUES (1, 17, 'Alone')" };
    if (!source->exists(QStringLiteral("SELECT 1 FROM Fund")))
        for (const char* statement : giving)
            source->exec(QString::fromLatin1(statement));
    source.reset();

    const copying::CopyResult there = copying::copyChurch(demoFile(), middle);
    QCOMPARE(there.tables.size(), schema::tableNames().size());
    for (const copying::TableCount& count : there.tables)
        QCOMPARE(count.to, count.from);
    QVERIFY(there.tables.at(1).from >= 2000); // Member
    copying::copyChurch(middle, back);

    auto original = Database::open(demoFile(), Database::OpenMode::ExistingOnly);
    auto copy = Database::open(back, Database::OpenMode::ExistingOnly);
    const QStringList expected = dump(*original);
    const QStringList got = dump(*copy);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(got.at(i) == expected.at(i), qPrintable(schema::tableNames().at(i)));

    // The next person on the middle database gets the next identifier.
    auto middleDb = Database::open(middle, Database::OpenMode::ExistingOnly);
    const qint64 highest = middleDb->scalar(QStringLiteral("SELECT MAX(ID) FROM Member")).toLongLong();
    const qint64 next = middleDb->insert(QStringLiteral("INSERT INTO Member (Status, First_Name, Last_Name) VALUES "
                                                        "('Member', 'New', 'Person')")
        + sql::returningId());
    QCOMPARE(next, highest + 1);
}

void TestEngines::copyRefusesAChurch_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("file") << "file";
    QTest::newRow("server database") << "server";
    QTest::newRow("server database another copy is filling") << "filling";
}

// A target that holds a church, or that another copy is filling at this
// moment, is left exactly as it was.
void TestEngines::copyRefusesAChurch()
{
    QFETCH(QString, target);
    if (target != QLatin1String("file") && !test::onServer())
        QSKIP("no test server (PEWLARK_TEST_POSTGRES)");
    QTemporaryDir folder;
    const QString place = newPlace(target == QLatin1String("file") ? target : QStringLiteral("server"), folder,
        QStringLiteral("taken"));
    std::unique_ptr<Database> filling;
    qint64 admin = 0;
    if (target == QLatin1String("filling"))
        filling = Database::open(place, Database::OpenMode::CreateNewPending);
    else
        admin = createEmptyDatabase(place, QStringLiteral("pastor"), QStringLiteral("secret"), SystemClock());
    QString error;
    try {
        copying::copyChurch(demoFile(), place);
    } catch (const DbError& e) {
        error = e.text();
    }
    QVERIFY2(error.contains(QLatin1String("left unchanged")), qPrintable(error));
    if (filling)
        return;
    auto db = Database::open(place, Database::OpenMode::ExistingOnly);
    QCOMPARE(db->ids(QStringLiteral("SELECT ID FROM Member")), QList<qint64> { admin });
}

void TestEngines::failedCopyLeavesNoChurch_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("file") << "file";
    QTest::newRow("server database") << "server";
}

// A table that cannot be read halfway through the copy: the error names
// it, and the target holds no church (no file; an empty server database).
void TestEngines::failedCopyLeavesNoChurch()
{
    QFETCH(QString, target);
    if (target == QLatin1String("server") && !test::onServer())
        QSKIP("no test server (PEWLARK_TEST_POSTGRES)");
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("broken.sqlite"));
    QVERIFY(QFile::copy(demoFile(), source));
    Database::open(source, Database::OpenMode::ExistingOnly)->exec(QStringLiteral("DROP TABLE Care_Group"));
    const QString place = newPlace(target, folder, QStringLiteral("unfinished"));

    QString error;
    try {
        copying::copyChurch(source, place);
    } catch (const DbError& e) {
        error = e.text();
    }
    QVERIFY2(error.contains(QLatin1String("lacks the table Care_Group")), qPrintable(error));
    if (target == QLatin1String("file")) {
        QVERIFY(!QFileInfo::exists(place));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "broken.sqlite" });
    } else {
        QString refusal;
        try {
            Database::open(place, Database::OpenMode::ExistingOnly);
        } catch (const DbError& e) {
            refusal = e.text();
        }
        QVERIFY2(refusal.endsWith(QLatin1String("is not a Pewlark database.")), qPrintable(refusal));
        // Empty still: a second copy goes through.
        copying::copyChurch(demoFile(), place);
    }
}

void TestEngines::copyLeavesItsSourceAsItWas_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("an older schema") << "older";
    QTest::newRow("a write-ahead log") << "wal";
    QTest::newRow("an unfinished change beside it") << "unfinished";
}

// The source of a copy is only read: not upgraded, its journal mode and an
// unfinished change left as they are; the copy is a whole current church.
// The working copy it is read through lies beside it, no more readable than
// it, where the next copy removes what a killed one left.
void TestEngines::copyLeavesItsSourceAsItWas()
{
    QFETCH(QString, source);
    QTemporaryDir folder;
    const QString from = folder.filePath(QStringLiteral("from.sqlite"));
    QVERIFY(QFile::copy(demoFile(), from));
    QVERIFY(QFile::setPermissions(from, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (source == QLatin1String("older"))
        test::makeVersion1(*Database::open(from, Database::OpenMode::ExistingOnly));
    if (source == QLatin1String("unfinished"))
        test::leaveUnfinishedChange(from);
    if (source == QLatin1String("wal")) {
        sqlite3* h = nullptr;
        sqlite3_open(QFile::encodeName(from).constData(), &h);
        sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    const auto state = [&] {
        return test::fileHash(from) + test::fileHash(from + QStringLiteral("-journal"))
            + QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(',')).toUtf8();
    };
    const QByteArray before = state();
    const QString killed
        = folder.filePath(QStringLiteral(".from.sqlite-source.partial-%1").arg(test::endedProcessId()));
    QVERIFY(QFile(killed).open(QIODevice::WriteOnly));
    QTemporaryDir elsewhere;
    const QString to = elsewhere.filePath(QStringLiteral("to.sqlite"));
    const QString working
        = folder.filePath(QStringLiteral(".from.sqlite-source.partial-%1").arg(QCoreApplication::applicationPid()));
    QFile::Permissions workingPermissions;
    copying::copyChurch(from, to, [&](const QString&) { workingPermissions = QFile::permissions(working); });
    QCOMPARE(workingPermissions, QFile::permissions(from));
    {
        auto copy = Database::open(to, Database::OpenMode::ReadOnly);
        QCOMPARE(schema::version(*copy), schema::kCurrentVersion);
        const QString people = QStringLiteral("SELECT COUNT(*) FROM Member WHERE Last_Name <> 'Half'");
        QCOMPARE(copy->scalar(people), Database::open(demoFile(), Database::OpenMode::ReadOnly)->scalar(people));
    }
    QCOMPARE(state(), before);
}

void TestEngines::createWithAdministrator_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("file") << "file";
    QTest::newRow("server database") << "server";
}

// A new church holds the seed values and exactly one account, the Admin,
// whose password works; a second creation on it is refused.
void TestEngines::createWithAdministrator()
{
    QFETCH(QString, target);
    if (target == QLatin1String("server") && !test::onServer())
        QSKIP("no test server (PEWLARK_TEST_POSTGRES)");
    QTemporaryDir folder;
    const QString place = newPlace(target, folder, QStringLiteral("created"));
    createEmptyDatabase(place, QStringLiteral(" pastor "), QStringLiteral("Secret 1"), SystemClock());
    QVERIFY_THROWS_EXCEPTION(
        DbError, createEmptyDatabase(place, QStringLiteral("other"), QStringLiteral("x"), SystemClock()));
    auto db = Database::open(place, Database::OpenMode::ExistingOnly);
    QCOMPARE(db->texts(QStringLiteral("SELECT Username FROM \"User\"")), QStringList { "pastor" });
    QCOMPARE(db->texts(QStringLiteral("SELECT Type FROM \"User\"")), QStringList { "Admin" });
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Permission")).toInt(), 18);
    QCOMPARE(schema::version(*db), schema::kCurrentVersion);
}

// Another workstation holds a person's row in an unfinished change: a
// change of the same row waits the limit, then fails as locked with the
// message the screens show, and goes through once the other is done.
void TestEngines::lockHeldByAnotherConnection()
{
    test::TestEnv env;
    const qint64 id = env.addMember(QStringLiteral("Ruth"), QStringLiteral("Baker"));
    auto other = Database::open(env.db().path(), Database::OpenMode::ExistingOnly);
    auto held = std::make_unique<Transaction>(*other);
    other->exec(QStringLiteral("UPDATE Member SET City = 'Elsewhere' WHERE ID = ?"), { id });

    env.db().setLockWaitLimit(300);
    const auto change = [&] {
        env.db().exec(QStringLiteral("UPDATE Member SET City = 'Here' WHERE ID = ?"), { id });
    };
    QElapsedTimer timer;
    timer.start();
    try {
        change();
        QFAIL("the change went through beside the other workstation's lock");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Locked);
        QVERIFY2(e.message().endsWith(QLatin1String(" is in use: another program or workstation is writing to it. "
                                                     "Wait a moment, then try again.")),
            qPrintable(e.message()));
    }
    QVERIFY(timer.elapsed() >= 250);
    held->commit();
    held.reset();
    change();
    QCOMPARE(env.db().scalar(QStringLiteral("SELECT City FROM Member WHERE ID = ?"), { id }).toString(),
        QStringLiteral("Here"));
}

void TestEngines::serverAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected"); // the options as configured, or the refusal
    const QString base = QStringLiteral("postgresql://office@server.local/church?");
    QTest::newRow("known options") << base + "sslmode=require&application_name=Front%20Office"
                                   << "sslmode='require';application_name='Front Office';connect_timeout=10";
    QTest::newRow("password smuggled in a value") << base + "application_name=x%20password%3DS3cret"
                                                  << "\"application_name\" the value \"x password=***\"";
    QTest::newRow("an option Pewlark does not use") << base + "passfile=/tmp/p"
                                                    << "holds the option \"passfile\"";
    QTest::newRow("invalid address with a password") << "postgresql://office:S3cret@server.local:99999/church"
                                                     << "\"postgresql://office:***@server.local:99999/church\" is not";
    QTest::newRow("password option spelt in escapes") << base + "sslmode=prefer&pass%77ord=S3cret"
                                                      << "church?sslmode=prefer&password=***\" holds a password";
    QTest::newRow("password option's first letter escaped") << base + "%70assword=S3cret"
                                                            << "church?password=***\" holds a password";
    QTest::newRow("password option with a blank") << base + "password%20=S3cret"
                                                  << "church?password=***\" holds the option \"password\"";
}

void TestEngines::serverAddresses() // what reaches libpq, what is refused, what a message prints
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QString got;
    try {
        got = postgres::connectOptions(postgres::parse(address));
    } catch (const DbError& e) {
        got = e.text();
    }
    QVERIFY2(got.contains(expected) && !got.contains(QStringLiteral("S3cret")), qPrintable(got));
}

void TestEngines::serverThatNeverAnswers() // one that takes the connection and never replies, in libpq's words
{
    const QString libpq = QStringLiteral("connection to server at \"10.1.1.9\", port 5432 failed: timeout expired");
    const DbError e = postgres::error(QSqlError(libpq, libpq), QStringLiteral("the database \"church\""));
    QVERIFY2(e.message().startsWith(QStringLiteral("The database \"church\" did not answer")) && e.detail() == libpq,
        qPrintable(e.text()));
}

QTEST_GUILESS_MAIN(TestEngines)
#include "tst_engines.moc"
